// The runs over the whole log: renumbering in time order and the counts per
// band in the contest header.

#include "contest/records/multi_typ.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbtreiber.h"
#include "tests/fixtures/contest/test_doubles.h"
#include "tests/logwindow/multiplier_test_fixture.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;

class RecountTest : public MultiplierTest {
 protected:
  // Numbers and calls of the log in number order.
  QStringList log() const {
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    QStringList listedRows;
    for (bool f = t.Erste(keyNummer, eDBLimitCache); f; f = t.Naechste(true, true))
      listedRows << QString::number(t.clNummer()) + u' ' + t.clCALL();
    return listedRows;
  }
  // Deletes the contact numbered number.
  void deleteContact(std::int32_t number) {
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    ASSERT_TRUE(goTo(t, number));
    ASSERT_TRUE(t.Loesche());
  }
  QStringList listedRows() const {
    QStringList z;
    for (const ProgressSetup& s : progress.setups) z << s.Zeile;
    return z;
  }

  RecordingProgress progress;
  Hook<ProgressWindows>::Scope progressScope{&progress};
};

// A gap, a log starting above 1 or a contact out of the order of time is
// rebuilt in time order when the log opens; a log numbered in that order
// is left alone.
TEST_F(RecountTest, RenumberingOnOpening) {
  open(u'x', rules(u"b"_s, {}));
  store({{u"C"_s, u'b', u"CW"_s, {}, {}, {}, 300}, {u"A"_s, u'b', u"CW"_s, {}, {}, {}, 100},
             {u"B"_s, u'b', u"CW"_s, {}, {}, {}, 200}, {u"D"_s, u'b', u"CW"_s, {}, {}, {}, 400}});
  deleteContact(3);
  model.reset();
  create(0);
  EXPECT_EQ(log(), (QStringList{u"1 A"_s, u"2 C"_s, u"3 D"_s}));
  EXPECT_TRUE(listedRows().contains(u"Neunummerierung"_s));

  deleteContact(1);
  model.reset();
  create(0);
  EXPECT_EQ(log(), (QStringList{u"1 C"_s, u"2 D"_s}));

  // A log the judge left in time order is not rebuilt; a contact made
  // before the others takes its place in time order when the log closes.
  progress.setups.clear();
  model.reset();
  create(0);
  EXPECT_FALSE(listedRows().contains(u"Neunummerierung"_s));
  store({{u"B"_s, u'b', u"CW"_s, {}, {}, {}, 50}});
  EXPECT_EQ(log(), (QStringList{u"1 C"_s, u"2 D"_s, u"3 B"_s}));
  model->PreFormDestroy();
  EXPECT_EQ(log(), (QStringList{u"1 B"_s, u"2 C"_s, u"3 D"_s}));
  EXPECT_TRUE(listedRows().contains(u"Neunummerierung"_s));
}

// A log with serial numbers is rebuilt only when forced, and keeps its
// numbers; a log of contest type 7 has none and is numbered in time order.
TEST_F(RecountTest, SerialNumberLogs) {
  TContestRec r = rules(u"b"_s, {});
  r.ZweitRSTs = mt::serialOverLog;
  open(u'x', r);
  store({{u"B"_s, u'b', u"CW"_s, {}, {}, {}, 200}, {u"A"_s, u'b', u"CW"_s, {}, {}, {}, 100},
             {u"C"_s, u'b', u"CW"_s, {}, {}, {}, 300}});
  deleteContact(2);
  model.reset();
  create(0);
  EXPECT_EQ(log(), (QStringList{u"1 B"_s, u"3 C"_s}));
  EXPECT_TRUE(model->NeuNummerierung(true, true));
  EXPECT_EQ(log(), (QStringList{u"1 B"_s, u"3 C"_s}));

  // Emptied without a progress window.
  model.reset();
  open(u'x', r);
  progress.setups.clear();
  EXPECT_TRUE(model->NeuNummerierung(true, false));
  EXPECT_FALSE(listedRows().contains(u"Neunummerierung"_s));
  model.reset();

  open(QChar(7).unicode(), rules(u"b"_s, {}));
  store({{u"B"_s, u'b', u"CW"_s, {}, {}, {}, 200}, {u"A"_s, u'b', u"CW"_s, {}, {}, {}, 100}});
  model.reset();
  create(0);
  EXPECT_EQ(log(), (QStringList{u"1 A"_s, u"2 B"_s}));
}

// A write that fails while the log is rebuilt rolls the whole rebuild back
// before an error is shown: the log stays as it was.
TEST_F(RecountTest, AFailedRebuildLeavesTheLog) {
  open(u'x', rules(u"b"_s, {}));
  // Stored meanwhile by another program, out of the order of time.
  store({{u"C"_s, u'b', u"CW"_s, {}, {}, {}, 300}, {u"BAD"_s, u'b', u"CW"_s, {}, {}, {}, 100},
             {u"A"_s, u'b', u"CW"_s, {}, {}, {}, 200}});
  TSqLiteDriver* sqlite = qso().getDB()->sqlite();
  const QString table = sqlite->tableName();
  ASSERT_TRUE(sqlite->database()->connection().exec(
      u"CREATE TRIGGER abweisen BEFORE UPDATE ON "_s + table +
      u" WHEN NEW.Call = 'BAD' BEGIN SELECT RAISE(ABORT, 'abgewiesen'); END;"_s));
  presenter.messages.clear();
  // Rolled back before the window's message, which would hold others on
  // the log while it is shown.
  bool openWhileShown = false;
  presenter.onPresent = [&](const MessageRequest& m) {
    if (m.text.contains(u"bleibt, wie es war"_s))
      openWhileShown = openWhileShown || sqlite->database()->connection().inTransaction();
  };
  const QStringList before = log();
  EXPECT_FALSE(model->NeuNummerierung(true, true));
  presenter.onPresent = {};
  EXPECT_FALSE(openWhileShown);
  EXPECT_EQ(log(), before);
  // The storage layer names the failed write; the window says what became
  // of the log.
  ASSERT_FALSE(presenter.messages.isEmpty());
  EXPECT_EQ(presenter.messages.back().kind, MessageRequest::Kind::Error);
  EXPECT_TRUE(presenter.messages.back().text.contains(u"bleibt, wie es war"_s));
}

// The header: without NutzeZus bands 1 to 7 of the band list; counted once
// over all bands, word 6 holds the log's multipliers; with NutzeZus the
// extra record's tables.
TEST_F(RecountTest, HeaderCounts) {
  const auto storedContacts = {Contact{u"G4A"_s, u'b', u"CW"_s, u"G"_s}, Contact{u"F5A"_s, u'b', u"CW"_s, u"F"_s},
                               Contact{u"G4B"_s, u'c', u"CW"_s, u"G"_s}, Contact{u"I1A"_s, u'k', u"CW"_s, u"I"_s}};
  openWith(u'x', rules(u"bcdefghk"_s, {mt::dxcc}), storedContacts);
  model->BerechneAlleMultiesUndAnzQSO();
  TContestKopf k = storedHeader(logNumber);
  EXPECT_EQ(k.wagKopf1[0], 2);
  EXPECT_EQ(k.wagKopf1[1], 1);
  EXPECT_EQ(k.wagKopf1[5], 2);
  EXPECT_EQ(k.wagKopf1[6], 1);
  EXPECT_EQ(k.wagKopf1_7_1, 0);  // band 8 does not reach the header
  EXPECT_TRUE(listedRows().contains(u"Neuberechnung"_s));
  model.reset();

  openWith(u'x', rules(u"bc"_s, {mt::dxcc}, 1), storedContacts);
  model->BerechneAlleMultiesUndAnzQSO();
  k = storedHeader(logNumber);
  EXPECT_EQ(k.wagKopf1[0], 2);
  EXPECT_EQ(k.wagKopf1[1], 1);
  EXPECT_EQ(k.wagKopf1[5], 3);
  EXPECT_EQ(model->contestRec().MultiPro, 1);
  model.reset();

  openWith(u'x', rules(u"bcdefghk"_s, {mt::dxcc}), storedContacts, [](TContestKopf& h) { h.NutzeZus.set(true); });
  model->BerechneAlleMultiesUndAnzQSO();
  const auto zus = storedExtras(logNumber);
  EXPECT_EQ(zus->datzusQSO[0], 2);
  EXPECT_EQ(zus->datzusQSO[7], 1);
  EXPECT_EQ(zus->datzusMulti[7], 1);
}

}  // namespace
}  // namespace qy::test
