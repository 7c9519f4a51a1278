/*
 * Tests how a slashed call is split into the call proper and the part that decides its entity, and
 * how doubtful suffixes are settled. CallAusCall and PrefAusCall take the same text and give the
 * two halves of the answer. For a suffix that could be a location indicator, a line in the special
 * calls file decides; without one the operator may be asked through the presenter, and the answer
 * is written to that file for later calls. The remaining tests cover the suffix table, prefix
 * extraction and ADIF entity numbers.
 */
#include <QDir>
#include <QFile>

#include "foundation/paths/data_folder.h"
#include "foundation/text/text_file_coding.h"
#include "refdata/prefix/call_analyser.h"
#include "tests/refdata/prefix_test_support.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// Gives the tests the analyser as P and access to the special calls file in the data folder, so
// that they can prepare decisions and read back what the analyser stored.
class CallAnalyser : public PrefixTablesTest {
 protected:
  // Bound once, after the base class is constructed; if oPrefix were pointed at another object
  // later, P would still refer to the old one.
  ToPrefix& P = *oPrefix;

  static QString specialCallsPath() { return QDir(dataFolder()).filePath(u"specialcalls.txt"_s); }
  // Replaces the whole file. It returns void because ASSERT_TRUE needs that, and a failure leaves
  // only this helper, not the calling test. The file is closed on return, so the analyser can read
  // the lines.
  static void writeSpecialCalls(const QStringList& lines) {
    QFile f(specialCallsPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(textfile::encodeLines(lines, textfile::Encoding::Ansi));
  }
  // A missing file reads as an empty list, the same as an empty one.
  static QStringList readSpecialCalls() {
    QFile f(specialCallsPath());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return textfile::splitLines(textfile::decode(f.readAll()));
  }
};

// C = QX1ABC: two letters that are no entity prefix, a digit, three letters.
TEST_F(CallAnalyser, CallAndEntityPartOfSlashedCalls) {
  // In each row the call is what CallAusCall gives and the prefix what PrefAusCall gives; they
  // differ only where another part names the entity. QX1ABC/M stays whole, but in QA/QX1ABC/M the
  // M is dropped, as QA already settles the entity.
  const struct {
    QString text, call, prefix;
  } cases[] = {
      // Marks behind the call.
      {u"QX1ABC/P"_s, u"QX1ABC"_s, u"QX1ABC"_s},
      {u"QX1ABC/A"_s, u"QX1ABC"_s, u"QX1ABC"_s},
      {u"QX1ABC/MM"_s, u"QX1ABC"_s, u"QX1ABC"_s},
      {u"QX1ABC/AM"_s, u"QX1ABC"_s, u"QX1ABC"_s},
      {u"QX1ABC/QRP"_s, u"QX1ABC"_s, u"QX1ABC"_s},
      // A single letter keeps the call whole before the suffix table is asked.
      {u"QX1ABC/M"_s, u"QX1ABC/M"_s, u"QX1ABC/M"_s},
      {u"QX1ABC/R"_s, u"QX1ABC/R"_s, u"QX1ABC/R"_s},
      {u"QA/QX1ABC/M"_s, u"QX1ABC"_s, u"QA"_s},
      // Foreign prefix in front or behind.
      {u"QA/QX1ABC"_s, u"QX1ABC"_s, u"QA"_s},
      {u"QX1ABC/QA"_s, u"QX1ABC"_s, u"QA"_s},
      // An entity prefix stays the entity part even where it is the longer
      // part's equal.
      {u"QX1/KL7"_s, u"QX1"_s, u"KL7"_s},
      // Island entities of their own.
      {u"FR5AB/G"_s, u"FR5AB/G"_s, u"FR5AB/G"_s},
      {u"VK9AB/X"_s, u"VK9AB/X"_s, u"VK9AB/X"_s},
      // Numbers and two whole calls.
      {u"QX1ABC/4"_s, u"QX1ABC/4"_s, u"QX1ABC/4"_s},
      {u"QX1ABC/123"_s, u"QX1ABC/123"_s, u"QX1ABC/123"_s},
      {u"QX3ABC/QX1ABC"_s, u"QX3ABC/QX1ABC"_s, u"QX3ABC/QX1ABC"_s},
      // Normalising: case, runs of separators, trailing separators, slashed
      // zeros; a leading separator stays.
      {u"qx1abc//p/"_s, u"QX1ABC"_s, u"QX1ABC"_s},
      {u"qx1abc//m/"_s, u"QX1ABC/M"_s, u"QX1ABC/M"_s},
      {u"QX1ØBC"_s, u"QX10BC"_s, u"QX10BC"_s},
      {u"/QX1ABC"_s, u"/QX1ABC"_s, u"/QX1ABC"_s},
      {u""_s, u""_s, u""_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(P.CallAusCall(c.text, false, nullptr), c.call);
    EXPECT_EQ(P.PrefAusCall(c.text, false, nullptr), c.prefix);
  }
  // Only a separate entity part counts as a prefix; a mark such as P does not.
  EXPECT_TRUE(P.CallhatPrefix(u"QA/QX1ABC"_s));
  EXPECT_FALSE(P.CallhatPrefix(u"QX1ABC/P"_s));
  EXPECT_FALSE(P.CallhatPrefix(u"QX1ABC"_s));
}

TEST_F(CallAnalyser, SpecialCallsAndTheirEntityPrefixLength) {
  // laenge is how many leading characters of c1 form the entity part: 2 for FR5AB, 3 for VK9AB,
  // and 6, the whole call, for QX1ABC. It is 0 when the pair is not special. With vorne set, even
  // the M pair is not special.
  const struct {
    QString c1, c2;
    bool vorne, special;
    int laenge;
  } cases[] = {
      {u"FR5AB"_s, u"G"_s, false, true, 2},   {u"VK9AB"_s, u"X"_s, false, true, 3},
      {u"GM3AB"_s, u"SH"_s, false, true, 2},  {u"QX1ABC"_s, u"M"_s, false, true, 6},
      {u"QX1ABC"_s, u"M"_s, true, false, 0},  {u"QX1ABC"_s, u"P"_s, false, false, 0},
      {u"QX1ABC"_s, u"XP"_s, false, true, 6}, {u"QX1ABC"_s, u"12A"_s, false, true, 6},
      {u"QX1ABC"_s, u"1A"_s, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.c1 + u'/' + c.c2).toStdString());
    // No row expects 99, so the check also proves that laenge is written when the answer is false.
    std::uint8_t laenge = 99;
    EXPECT_EQ(P.SpecialCall(c.c1, c.c2, laenge, c.vorne), c.special);
    EXPECT_EQ(laenge, c.laenge);
  }
}

TEST_F(CallAnalyser, LocationIndicatorsFromTheSpecialCallsFile) {
  // A line holds the call with its suffix, the prefix in question and a sign. Minus means the
  // suffix is no location indicator and the call stays whole; plus makes KH6 the entity part. The
  // second line is in lower case to show that case does not matter.
  writeSpecialCalls({u"QX1ABC/KH6-KH6-"_s, u"qx2abc/kh6-kh6+"_s});
  EXPECT_EQ(P.CallAusCall(u"QX1ABC/KH6"_s, false, nullptr), u"QX1ABC/KH6"_s);
  EXPECT_EQ(P.PrefAusCall(u"QX1ABC/KH6"_s, false, nullptr), u"QX1ABC/KH6"_s);
  EXPECT_EQ(P.CallAusCall(u"QX2ABC/KH6"_s, false, nullptr), u"QX2ABC"_s);
  EXPECT_EQ(P.PrefAusCall(u"QX2ABC/KH6"_s, false, nullptr), u"KH6"_s);
  // Without a line the part counts as a location indicator when asking is
  // not allowed or the dialog switch is off; nothing is written.
  EXPECT_EQ(P.PrefAusCall(u"QX3ABC/KH6"_s, false, nullptr), u"KH6"_s);
  // Switched off, this overrides the true passed below, so no question may appear.
  oPrefix->GlobPrefixMenue = false;
  EXPECT_EQ(P.PrefAusCall(u"QX3ABC/KH6"_s, true, nullptr), u"KH6"_s);
  EXPECT_TRUE(presenter.messages.isEmpty());
  EXPECT_EQ(readSpecialCalls().size(), 2);
}

// Supplies the contact details quoted at the end of the question; every other field is empty.
class ContactStub : public ContactFields {
 public:
  QString LbGet(std::uint8_t Wert) const override {
    switch (Wert) {
      case Date:
        return u"01.03.2024"_s;
      case Dxcc:
        return u"DL"_s;
      case Qth:
        return u"Bonn"_s;
      default:
        return QString();
    }
  }
};

TEST_F(CallAnalyser, TheOperatorIsAskedOnceAndTheAnswerIsKept) {
  ASSERT_TRUE(loadPrefixFixture());
  const ContactStub contact;
  // The answer has to be scripted before the call that raises the question.
  presenter.scriptResult(7);  // No
  EXPECT_EQ(P.PrefAusCall(u"qx1abc/kh6"_s, true, &contact), u"QX1ABC/KH6"_s);
  ASSERT_EQ(presenter.messages.size(), 1);
  // This refers into the message list, so it is read before the next call that could add a
  // message.
  const MessageRequest& asked = presenter.messages.front();
  EXPECT_EQ(asked.caption, u"Präfixermittlung"_s);
  EXPECT_EQ(asked.ueberschrift, u"Suffix als Ortskenner?"_s);
  EXPECT_EQ(asked.text,
            u"Der Suffix \"KH6\" im Rufzeichen \"QX1ABC/KH6\" könnte ein Ortskenner für "
            "\"KH6/Hawaii\" sein. Soll er für dieses Rufzeichen zur DXCC-Ermittlung genutzt "
            "werden?\nWeitere Infos zum QSO: Datum:01.03.2024 QTH:Bonn DXCC (bisher):DL/Fed. "
            "Rep. of Germany"_s);
  EXPECT_FALSE(asked.vorgabe);
  // Asking is still allowed here, but the stored answer is found first and the message count stays
  // at 1.
  EXPECT_EQ(P.CallAusCall(u"QX1ABC/KH6"_s, true, &contact), u"QX1ABC/KH6"_s);
  EXPECT_EQ(presenter.messages.size(), 1);
  // A part that is no known prefix is not one, without a question.
  EXPECT_EQ(P.PrefAusCall(u"QX1ABC/QQ"_s, true, nullptr), u"QX1ABC/QQ"_s);
  EXPECT_EQ(presenter.messages.size(), 1);
  // The No was stored as a minus line in upper case, although the call was typed in lower case. QQ
  // got its own minus line without any question.
  EXPECT_EQ(readSpecialCalls(), (QStringList{u"QX1ABC/KH6-KH6-"_s, u"QX1ABC/QQ-QQ-"_s}));
}

TEST_F(CallAnalyser, SuffixTableAndItsCodes) {
  // D is the code that GetCallSuffixNoStat returns for this suffix, 7 here.
  TCallSuffix qro{};
  setShortText(qro.C, u"QRO"_s);
  qro.D = 7;
  P.setCallSuffix(10, qro);
  P.setCallSuffix(19, qro);  // ignored
  EXPECT_EQ(shortText(P.getCallSuffix(10).C), u"QRO"_s);
  EXPECT_EQ(shortText(P.getCallSuffix(0).C), u""_s);
  // Reading past the end falls back to the last slot, 18.
  EXPECT_EQ(P.getCallSuffix(19).D, P.getCallSuffix(18).D);
  EXPECT_EQ(P.CallAusCall(u"QX1ABC/QRO"_s, false, nullptr), u"QX1ABC"_s);
  EXPECT_EQ(P.GetCallSuffixNoStat(u"QX1ABC/QRO"_s), 7);
  EXPECT_EQ(P.GetCallSuffixNoStat(u"QX1ABC/MM"_s), 0);
  // 255 means no code. P gets it too, although the analyser knows it as a mark and drops it from
  // the call.
  EXPECT_EQ(P.GetCallSuffixNoStat(u"QX1ABC/P"_s), 255);
  EXPECT_EQ(P.GetCallSuffixNoStat(u"QX1ABC"_s), 255);
  // After the reset QRO is unknown again, so the call is no longer shortened.
  P.resetCallSuffix();
  EXPECT_EQ(P.CallAusCall(u"QX1ABC/QRO"_s, false, nullptr), u"QX1ABC/QRO"_s);
}

TEST_F(CallAnalyser, WpxPrefixAndEntities) {
  // With wpx set the whole run of digits belongs to the prefix (QX10ABC gives QX10), otherwise
  // only its first digit (QX1). A digit in front, as in 9Q1ABC, does not end the prefix, and a
  // call without digits comes back whole.
  const struct {
    QString call;
    bool wpx;
    QString prefix;
  } cases[] = {{u"QX1ABC"_s, true, u"QX1"_s},  {u"QX10ABC"_s, true, u"QX10"_s},
               {u"QX10ABC"_s, false, u"QX1"_s}, {u"Q1ABC"_s, false, u"Q1"_s},
               {u"9Q1ABC"_s, false, u"9Q1"_s},  {u"9Q10ABC"_s, true, u"9Q10"_s},
               {u"QXABC"_s, true, u"QXABC"_s},  {u""_s, true, u""_s},
               // A zero written slashed is the digit.
               {u"QXØABC"_s, true, u"QX0"_s},   {u"2EØABC"_s, false, u"2E0"_s}};
  for (const auto& c : cases)
    EXPECT_EQ(P.HolePrefixAusCall(c.call, c.wpx), c.prefix) << c.call.toStdString();

  EXPECT_EQ(P.DXCC2ADIFNr(u"Z6"_s), 522);
  EXPECT_EQ(P.DXCC2ADIFNr(u" DL "_s), 230);
  EXPECT_EQ(P.DXCC2ADIFNr(u""_s), 0);
  // The reverse table is indexed by ADIF number and holds prefixes padded to five characters; a
  // number without an entity, such as 73, holds five blanks.
  EXPECT_EQ(P.AdifNr[230], u"DL   "_s);
  EXPECT_EQ(P.AdifNr[73], u"     "_s);
  EXPECT_TRUE(P.HatStateCounty(u"KH6"_s));
  EXPECT_FALSE(P.HatStateCounty(u"KH7"_s));
}

}  // namespace
}  // namespace qy::test
