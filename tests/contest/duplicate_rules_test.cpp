/*
 * Checks the duplicate rules by themselves, without a log. ruleOf turns the kind set for a contest
 * into a check, a result and a dialog setting. dialogWanted then decides whether a message
 * appears, and dialogText builds it from the rule, the calls and the short description made by
 * meldungKurz. The language is a global value, so the tests that switch it put the old one back.
 */
#include <gtest/gtest.h>

#include "contest/log/duplicate_rules.h"
#include "foundation/dates/vqdates.h"
#include "foundation/foundation_layer.h"
#include "foundation/trace/language.h"
#include "refdata/refdata_layer.h"

namespace {

using namespace Qt::StringLiterals;
using namespace qy::duplicates;

class DuplicateRules : public ::testing::Test {
 protected:
  // Keeps the base services and the reference data running for the length of one test. The date
  // functions behind oDates are among what the tests use from them.
  qy::services::ServicesScope scope{{&qy::foundationLayer, &qy::refdataLayer}};
};

TEST_F(DuplicateRules, EachKindHasItsCheckResultAndDialog) {
  struct Case {
    enumCallBegrenzung kind;
    Check check;
    std::uint8_t result;
    Dialog dialog;
  };
  // Kinds that share a check differ in result and dialog. Refusing goes with a dialog every time
  // and marking quietly with none. Plain marking shows one unless the contact is already marked,
  // except for CallBandKeineMeldung, which marks without any dialog. CallBandTag has no check and
  // so never finds anything.
  const Case cases[] = {
      {CallBegrenzungKeine, Check::None, kNotFound, Dialog::None},
      {CallBandMode, Check::BandMode, kRefuse, Dialog::Always},
      {CallBand, Check::Band, kRefuse, Dialog::Always},
      {CallModeCWSSBDigi, Check::ModeGroup, kRefuse, Dialog::Always},
      {CallSpecial, Check::BandDay, kRefuse, Dialog::Always},
      {CallNichtDoppelt, Check::Anywhere, kRefuse, Dialog::Always},
      {CallBandTag, Check::None, kNotFound, Dialog::None},
      {CallBandModeHinweis, Check::BandMode, kMarkQuietly, Dialog::None},
      {CallBandModeNurMeldung, Check::BandMode, kMark, Dialog::UnlessMarked},
      {CallBandNurMeldung, Check::Band, kMark, Dialog::UnlessMarked},
      {CallNichtDoppeltNurMeldung, Check::Anywhere, kMark, Dialog::UnlessMarked},
      {CallTag, Check::Day, kRefuse, Dialog::Always},
      {CallTagHinweis, Check::Day, kMarkQuietly, Dialog::None},
      {CallTagNurMeldung, Check::Day, kMark, Dialog::UnlessMarked},
      {CallModeTagNurMeldung, Check::Day, kMark, Dialog::UnlessMarked},
      {CallBandKeineMeldung, Check::Band, kMark, Dialog::None},
      {CallBandModeTagNurMeldung, Check::Day, kMark, Dialog::UnlessMarked},
  };
  for (const Case& c : cases) {
    const Rule r = ruleOf(c.kind);
    SCOPED_TRACE(int(c.kind));
    EXPECT_EQ(r.check, c.check);
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.dialog, c.dialog);
  }
  // A number without a rule of its own must be treated as no check.
  EXPECT_EQ(ruleOf(enumCallBegrenzung(17)).check, Check::None);
}

TEST_F(DuplicateRules, SuppressedMessagesAndAnEarlierMarkHideOnlyTheDialog) {
  const Rule refuse = ruleOf(CallBandMode);
  const Rule mark = ruleOf(CallTagNurMeldung);
  const Rule quiet = ruleOf(CallTagHinweis);
  // The second argument suppresses messages and the third tells that the contact is already
  // marked. An earlier mark does not silence a refusal, but suppression does.
  EXPECT_TRUE(dialogWanted(refuse, false, true));
  EXPECT_FALSE(dialogWanted(refuse, true, false));
  EXPECT_TRUE(dialogWanted(mark, false, false));
  EXPECT_FALSE(dialogWanted(mark, false, true));
  EXPECT_FALSE(dialogWanted(mark, true, false));
  EXPECT_FALSE(dialogWanted(quiet, false, false));
}

TEST_F(DuplicateRules, DialogTextNamesTheBaseCallInGermanAndTheEarlierContact) {
  // Seconds are cut off, not rounded: 13:05:59 is shown as 13:05.
  const QString kurz = meldungKurz(oDates->DMYtoDate(7, 3, 2024), 13 * 3600 + 5 * 60 + 59, u'e',
                                   u"CW"_s);
  EXPECT_EQ(kurz, u"07.03.2024 13:05 20 m CW"_s);
  // The last argument shortens the text to date and time.
  EXPECT_EQ(meldungKurz(oDates->DMYtoDate(7, 3, 2024), 13 * 3600 + 5 * 60, u'e', u"CW"_s, true),
            u"07.03.2024 13:05"_s);

  const std::uint8_t sprache = Sprache;
  Sprache = 1;
  // The two calls may differ: the first line names the base call, the second the call as it was
  // stored.
  EXPECT_EQ(dialogText(ruleOf(CallBandMode), u"DL1ABC"_s, u"DL1ABC/P"_s, kurz),
            u"Call bereits auf Band/Mode vorhanden: DL1ABC\r\nDL1ABC/P 07.03.2024 13:05 20 m CW"_s);
  EXPECT_EQ(dialogText(ruleOf(CallBandModeTagNurMeldung), u"DL1ABC"_s, u"DL1ABC"_s, kurz),
            u"Call bereits an diesem Tag in gleicher Betriebsart/Band vorhanden: DL1ABC\r\n"
            u"DL1ABC 07.03.2024 13:05 20 m CW"_s);
  Sprache = 2;
  EXPECT_EQ(dialogText(ruleOf(CallModeCWSSBDigi), u"DL1ABC"_s, u"DL1ABC"_s, kurz),
            u"Call already exists on mode\r\nDL1ABC 07.03.2024 13:05 20 m CW"_s);
  Sprache = sprache;
}

TEST_F(DuplicateRules, EachCheckHasItsGermanAndEnglishText) {
  // In German each of the three day rules has its own text, while in English they share one.
  const struct {
    enumCallBegrenzung kind;
    const char16_t* german;
    const char16_t* english;
  } cases[] = {
      {CallBandModeNurMeldung, u"Call bereits auf Band/Mode vorhanden",
       u"Call already exists on band/mode"},
      {CallBandNurMeldung, u"Call bereits auf Band vorhanden", u"Call already exists on band"},
      {CallModeCWSSBDigi, u"Call bereits in Betriebsart vorhanden", u"Call already exists on mode"},
      {CallSpecial, u"Call bereits in Band und Tag vorhanden",
       u"Call already exists on band and day"},
      {CallNichtDoppeltNurMeldung, u"Call bereits vorhanden", u"Call already exists"},
      {CallTag, u"Call bereits an diesem Tag vorhanden", u"Call already exists on day"},
      {CallModeTagNurMeldung, u"Call bereits an diesem Tag in gleicher Betriebsart vorhanden",
       u"Call already exists on day"},
      {CallBandModeTagNurMeldung,
       u"Call bereits an diesem Tag in gleicher Betriebsart/Band vorhanden",
       u"Call already exists on day"},
  };
  const std::uint8_t sprache = Sprache;
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.kind));
    const Rule r = ruleOf(c.kind);
    Sprache = 1;
    EXPECT_EQ(dialogText(r, u"DL1ABC"_s, u"DL1ABC/P"_s, u"kurz"_s),
              QString::fromUtf16(c.german) + u": DL1ABC\r\nDL1ABC/P kurz"_s);
    // Language 0 gives the English text too, so German appears only when it is asked for.
    Sprache = 0;
    EXPECT_EQ(dialogText(r, u"DL1ABC"_s, u"DL1ABC/P"_s, u"kurz"_s),
              QString::fromUtf16(c.english) + u"\r\nDL1ABC/P kurz"_s);
  }
  Sprache = sprache;
}

TEST_F(DuplicateRules, ModeTextsFallIntoThreeGroups) {
  for (const char* m : {"SSB", "USB", "LSB", "FM", "AM"})
    EXPECT_EQ(modeGroupOf(QString::fromUtf8(m)), ModeGroup::Phone) << m;
  EXPECT_EQ(modeGroupOf(u"CW"_s), ModeGroup::Cw);
  // Digital takes whatever is neither CW nor one of the phone modes, including an empty text. CWR
  // lands here because CW has to match in full.
  for (const char* m : {"RTTY", "PSK31", "FT8", "", "CWR"})
    EXPECT_EQ(modeGroupOf(QString::fromUtf8(m)), ModeGroup::Digital) << m;
}

}  // namespace
