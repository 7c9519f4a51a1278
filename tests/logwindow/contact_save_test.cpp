// Saving a contact: the stored row, its serial numbers and padded
// exchange, the clock, the callsign database and member lists, the pre-save
// check, a failed save, and the window's keys.

#include "contest/log/cont_log_alle.h"
#include "contest/log/log_judge.h"
#include "contest/records/multi_typ.h"
#include "refdata/callbook/call_lookup.h"
#include "platform/sqlite/connection.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbtreiber.h"
#include "tests/fixtures/prefix_fixture.h"
#include "tests/logwindow/multiplier_test_fixture.h"
#include "logwindow/model/adif_import.h"
#include "logwindow/model/adif_import_reader.h"

#include <QRegularExpression>
#include <QSet>

namespace qy::test {
namespace {

namespace mt = multiTyp;

class ContactSaveTest : public MultiplierTest {
 protected:
  ContactSaveTest() { EXPECT_TRUE(loadPrefixFixture()); }

  // A contact typed into the entry.
  void typeCall(const QString& call, const QString& rstr2 = {}, const QString& rstr3 = {}) {
    model->setText(Control::eDatumD, u"15.01.2024"_s);
    model->setText(Control::eZeitD, u"10:05"_s);
    model->setText(Control::eCall, call);
    // The hold's timer ticks, as in the window after the first key.
    model->holdTimerTick();
    if (!rstr2.isEmpty()) model->setText(Control::eRSTr2, rstr2);
    if (!rstr3.isEmpty()) model->setText(Control::eRSTr3, rstr3);
    model->TimerCallChangeTimer();
  }
  // The stored contact numbered number.
  std::unique_ptr<TdbContest> saved(std::int32_t number) {
    auto t = std::make_unique<TdbContest>(module.kopf.GetQSOTyp(), logNumber);
    EXPECT_TRUE(goTo(*t, number)) << number;
    return t;
  }
  int listedRows() const { return TdbContest(module.kopf.GetQSOTyp(), logNumber).UsedRecs(); }
  // Every stored contact's number is its row's and no two are the same;
  // the counter names the contact after the stored ones.
  void expectConsistentLog(const ContestLogModel& m, const std::string& testCase, bool withCounter = true) {
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    QSet<std::int32_t> numbers;
    for (bool f = t.Erste(keyNummer, eDBLimitCache); f; f = t.Naechste(true, true)) {
      EXPECT_EQ(t.clNummer(), t.getWorkRefNr()) << testCase;
      numbers.insert(t.clNummer());
    }
    EXPECT_EQ(numbers.size(), listedRows()) << testCase;
    if (withCounter) {
      EXPECT_EQ(m.multipliers().wagQSO, listedRows() + 1) << testCase;
    }
  }
};

// One row with its numbers, QSL flag and points; the preset number serves
// one contact.
TEST_F(ContactSaveTest, ASaveAddsOneRow) {
  TContestRec r = rules(u"b"_s, {mt::dxcc});
  r.ZweitRSTs = mt::serialOverLog;
  open(u'x', r, [](TContestKopf& k) { k.kqslw = 'Y'; });
  oSetups->getContest()->NaechsteLfdNr = 41;
  model.reset();
  ContestLogModel& n = create(0);
  EXPECT_EQ(n.contact().aktlfdnummer, 41);
  typeCall(u"F5ABC"_s);
  ASSERT_TRUE(n.btnSpeichernaClick());
  EXPECT_EQ(listedRows(), 1);
  auto t = saved(1);
  EXPECT_EQ(t->cllfdNummer(), 41);
  EXPECT_EQ(t->clRSTs(), u"599041"_s);
  EXPECT_EQ(t->clqsls(), u'Y');
  EXPECT_EQ(t->clDXCC(), u"F"_s);
  EXPECT_EQ(oSetups->getContest()->NaechsteLfdNr, 0);
  EXPECT_EQ(n.contact().aktlfdnummer, 42);
  EXPECT_EQ(n.multipliers().arrQSO[u'b'], 1);
  EXPECT_EQ(n.multipliers().arrMulties[u'b'], 1);
  EXPECT_EQ(c(Control::eCall).text, QString());
}

// Received serial numbers: padded ("#" the number sign), "NM" kept, or
// "000" where the contest enters missing numbers so, but a number typed
// with a separator kept for the operator to mend; a number in part 3
// padded whatever part 2 holds; digits typed into the sent number become
// the running number.
TEST_F(ContactSaveTest, SerialNumbers) {
  struct Case {
    bool lfdNr000;
    QString typed;
    QString stored;
  };
  for (const Case& f : {Case{false, u"7"_s, u"007"_s}, Case{false, u"NM"_s, u"NM"_s}, Case{true, u"NM"_s, u"000"_s},
                        Case{true, u"ABC"_s, u"000"_s}, Case{false, u"1234"_s, u"1234"_s},
                        Case{true, u"#5"_s, u"005"_s}, Case{true, u"12,"_s, u"12,"_s}}) {
    TContestRec r = rules(u"b"_s, {});
    r.ZweitRSTr = mt::serialOverLog;
    r.ZweitRSTs = mt::serialOverLog;
    r.LfdNr000 = f.lfdNr000;
    ContestLogModel& m = open(u'x', r);
    typeCall(u"F5ABC"_s, f.typed);
    ASSERT_TRUE(m.btnSpeichernaClick());
    QString s1, s2, s3, s4;
    TContLogAlle::ZerlegeRST(saved(1)->clRSTr(), s1, s2, s3, s4);
    EXPECT_EQ(s2, f.stored) << f.typed.toStdString();
    model.reset();
  }

  TContestRec r = rules(u"b"_s, {});
  r.ZweitRSTr = mt::dok;
  r.DrittRSTr = mt::serialOverLog;
  r.ZweitRSTs = mt::serialOverLog;
  ContestLogModel& m = open(u'x', r);
  typeCall(u"F5ABC"_s, u"B36"_s, u"5"_s);
  m.c(Control::eRSTs2).visible = true;
  m.setText(Control::eRSTs2, u"17"_s);
  ASSERT_TRUE(m.btnSpeichernaClick());
  auto t = saved(1);
  QString s1, s2, s3, s4;
  TContLogAlle::ZerlegeRST(t->clRSTr(), s1, s2, s3, s4);
  EXPECT_EQ(s3, u"005"_s);
  EXPECT_EQ(t->cllfdNummer(), 17);
  EXPECT_EQ(m.contact().aktlfdnummer, 18);
}

// Another program stores a contact while the entry is empty: the entry
// shows no number, neither in lNummer nor in the sent part, until it holds
// one, which the first key in a call begins; then both show the next free
// number, 3, and the contact is stored with it. Saved before its hold, the
// contact is stored with the free number the save takes, which its sent
// exchange then holds.
TEST_F(ContactSaveTest, TheSentSerialFollowsAnotherProgramsSave) {
  const struct {
    const char* what;
    std::uint8_t kind;
    bool sentShown;
    bool tick;
    bool held = true;
  } cases[] = {{"over the log", mt::serialOverLog, false, true},
               {"over the log, the sent part shown", mt::serialOverLog, true, true},
               {"on the band", mt::serialPerBand, false, true},
               {"over the log, the sent part shown, saved before the tick", mt::serialOverLog, true, false},
               {"over the log, the sent part shown, saved before the hold", mt::serialOverLog, true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TContestRec r = rules(u"b"_s, {});
    r.ZweitRSTr = mt::serialOverLog;
    r.ZweitRSTs = c.kind;
    ContestLogModel& m = open(u'x', r);
    m.c(Control::eRSTs2).visible = c.sentShown;
    EXPECT_EQ(m.c(Control::eRSTs2).text, u""_s);
    typeCall(u"F5ABC"_s, u"1"_s);
    EXPECT_EQ(m.c(Control::lNummer).text, u"1"_s);
    EXPECT_EQ(m.c(Control::eRSTs2).text, u"001"_s);
    ASSERT_TRUE(m.btnSpeichernaClick());
    EXPECT_EQ(m.c(Control::lNummer).text, u""_s);
    EXPECT_EQ(m.c(Control::eRSTs2).text, u""_s);
    addContact(u"G4OTH"_s, u'b', u"CW"_s, 2);
    if (c.tick) {
      m.clockTick();
      EXPECT_EQ(m.c(Control::lNummer).text, u""_s);
      EXPECT_EQ(m.c(Control::eRSTs2).text, u""_s);
    }
    if (c.held) {
      typeCall(u"DL1XYZ"_s, u"2"_s);
      EXPECT_EQ(m.c(Control::lNummer).text, u"3"_s);
      EXPECT_EQ(m.c(Control::eRSTs2).text, u"003"_s);
    } else {
      m.setText(Control::eCall, u"DL1XYZ"_s);
      m.setText(Control::eRSTr2, u"2"_s);
      EXPECT_EQ(m.c(Control::eRSTs2).text, u""_s);
    }
    ASSERT_TRUE(m.btnSpeichernaClick());
    auto t = saved(3);
    QString s1, s2, s3, s4;
    TContLogAlle::ZerlegeRST(t->clRSTs(), s1, s2, s3, s4);
    EXPECT_EQ(s2, u"003"_s);
    EXPECT_EQ(c.kind == mt::serialPerBand ? t->clNrAufBand() : t->cllfdNummer(), 3);
    model.reset();
  }
}

// With the header's automatic time a typed contact gets the save's UTC
// time; an imported one keeps its own.
TEST_F(ContactSaveTest, TheClockOfTheSave) {
  ContestLogModel& m = open(u'x', rules(u"b"_s, {}), [](TContestKopf& k) { k.ZeitAuto.set(true); });
  typeCall(u"F5ABC"_s);
  m.setText(Control::eZeitD, u"10:05"_s);
  ASSERT_TRUE(m.btnSpeichernaClick());
  EXPECT_EQ(saved(1)->clZeit(), oDates->HMStoTime(12, 34, 56));
  typeCall(u"G4ABC"_s);
  m.setText(Control::eZeitD, u"10:05"_s);
  ASSERT_TRUE(m.btnSpeichernaClick(true));
  // Made before the typed one, the imported contact comes first in the
  // log's order of time, with the next number.
  EXPECT_EQ(saved(2)->clCALL(), u"G4ABC"_s);
  EXPECT_EQ(saved(2)->clZeit(), oDates->HMStoTime(10, 5, 0));
  const QStringList rows = LogModelTest::listedRows(logNumber, module.kopf.GetQSOTyp());
  ASSERT_EQ(rows.size(), 2);
  EXPECT_TRUE(rows[0].startsWith(u"G4ABC|"_s));
  EXPECT_TRUE(rows[1].startsWith(u"F5ABC|"_s));
}

// The callsign database holds the station with what the contest asks; the
// member list of the contest has it in memory.
TEST_F(ContactSaveTest, CallsignDatabaseAndMemberLists) {
  struct Case {
    char16_t contestType;
    int secondary;
    int third;
    QString part2;
    QString part3;
    std::function<QString(TdbCall&)> field;
    QString wanted;
  };
  const Case cases[] = {
      {u'x', mt::dok, 0, u"B36"_s, {}, [](TdbCall& cb) { return cb.DOK(); }, u"B36"_s},
      {u'A', mt::dok, 0, u"B36"_s, {}, [](TdbCall& cb) { return cb.LDK(); }, u"B36"_s},
      {u'f', mt::freeText, mt::freeText, u"X"_s, u"3001"_s, [](TdbCall& cb) { return cb.AGCW(); }, u"3001"_s},
  };
  for (const Case& f : cases) {
    TContestRec r = rules(u"b"_s, {});
    r.ZweitRSTr = f.secondary;
    r.DrittRSTr = f.third;
    ContestLogModel& m = open(f.contestType, r);
    typeCall(u"DL7XYZ/P"_s, f.part2, f.part3);
    if (f.secondary == mt::dok) qso().setclDOK(f.part2, u'B');
    ASSERT_TRUE(m.btnSpeichernaClick()) << char(f.contestType);
    TdbCall cb(eCallCB);
    ASSERT_TRUE(cb.FindeCall(u"DL7XYZ"_s)) << char(f.contestType);
    EXPECT_EQ(f.field(cb), f.wanted) << char(f.contestType);
    model.reset();
  }

  TContestRec r = rules(u"b"_s, {});
  r.ZweitRSTr = mt::freeText;
  ContestLogModel& m = open(u'k', r);
  typeCall(u"W1AW"_s, u"12345"_s);
  ASSERT_TRUE(m.btnSpeichernaClick());
  const int row = m.contlogalle->SucheInMitgliederliste(u"qcwa.csv"_s, u"W1AW"_s, 1);
  ASSERT_GE(row, 0);
  EXPECT_EQ(m.contlogalle->MitgliederlistenSpalte(3, row, 1), u"12345"_s);
}

// The pre-save check: silent refusals, the district hint, midnight.
TEST_F(ContactSaveTest, PreSaveCheck) {
  ContestLogModel& m = open(u'x', rules(u"b"_s, {}));
  const auto check = [&](const QString& call, std::int32_t dateValue, std::int32_t clockTime) {
    qso().setclCALL(call);
    qso().setclDatum(dateValue);
    qso().setclZeit(clockTime);
    return m.PruefeVorSpeichern();
  };
  const std::int32_t day = oDates->DMYtoDate(15, 1, 2024);
  EXPECT_TRUE(check(u"F5ABC"_s, day, 0));  // 00:00:00 UTC
  EXPECT_FALSE(check(u"F5ABC"_s, -1, 0));
  EXPECT_FALSE(check(u"F5ABC"_s, day, -1));
  EXPECT_FALSE(check(u"F5"_s, day, 100));
  EXPECT_TRUE(presenter.messages.isEmpty());
  model.reset();

  TContestRec swl = rules(u"b"_s, {});
  swl.SWLMode = true;
  ContestLogModel& l = open(u'x', swl);
  qso().setclCall2(QString());
  qso().setclCALL(u"F5ABC"_s);
  qso().setclDatum(day);
  qso().setclZeit(100);
  EXPECT_FALSE(l.PruefeVorSpeichern());
  model.reset();

  TContestRec d = rules(u"b"_s, {});
  d.DOKErlaubtArray[1] = u"B36"_s;
  d.DistriktErlaubtArray[1] = u'B';
  ContestLogModel& k = open(u'x', d);
  qso().setclCALL(u"DL1ABC"_s);
  qso().setclDatum(day);
  qso().setclZeit(100);
  EXPECT_FALSE(k.PruefeVorSpeichern());
  EXPECT_TRUE(presenter.messages.isEmpty());
  qso().setclDOK(u"C01"_s, u'C');
  EXPECT_FALSE(k.PruefeVorSpeichern());
  ASSERT_EQ(presenter.messages.size(), 1);
  EXPECT_EQ(presenter.messages.front().ueberschrift, u"DOK-Check"_s);
  EXPECT_EQ(presenter.messages.front().text, u"Station muß aus Distrikt B sein. Bitte Kontestregeln beachten."_s);
  qso().setclDOK(u"B01"_s, u'B');
  EXPECT_TRUE(k.PruefeVorSpeichern());
}

// A save whose add fails stores nothing: an error, the contact still in
// the entry, the totals and numbers unchanged.
TEST_F(ContactSaveTest, AFailedSaveKeepsTheContact) {
  ContestLogModel& m = open(u'x', rules(u"b"_s, {mt::dxcc}));
  TSqLiteDriver* sqlite = qso().getDB()->sqlite();
  ASSERT_TRUE(sqlite->database()->connection().exec(
      u"CREATE TRIGGER abweisen BEFORE INSERT ON "_s + sqlite->tableName() +
      u" WHEN NEW.Call = 'F5BAD' BEGIN SELECT RAISE(ABORT, 'abgewiesen'); END;"_s));
  typeCall(u"F5BAD"_s);
  presenter.messages.clear();
  EXPECT_FALSE(m.btnSpeichernaClick());
  EXPECT_EQ(listedRows(), 0);
  EXPECT_EQ(c(Control::eCall).text, u"F5BAD"_s);
  EXPECT_EQ(m.multipliers().arrQSO[u'b'], 0);
  EXPECT_EQ(m.multipliers().arrMulties[u'b'], 0);
  EXPECT_EQ(m.multipliers().wagQSO, 1);
  ASSERT_FALSE(presenter.messages.isEmpty());
  EXPECT_EQ(presenter.messages.back().kind, MessageRequest::Kind::Error);
  // The next attempt works.
  m.setText(Control::eCall, u"F5ABC"_s);
  EXPECT_TRUE(m.btnSpeichernaClick());
  EXPECT_EQ(saved(1)->cllfdNummer(), 1);
}

// A member number of contest type 102 is stored in the column the count
// reads: two numbers on 80 m are two multipliers, live and recounted.
TEST_F(ContactSaveTest, MemberNumbersReachTheCount) {
  TContestRec r = rules(u"b"_s, {mt::memberOrZone});
  r.cMultiName = u"AGCW"_s;
  r.MultiProAbweichendMulti4 = 1;
  ContestLogModel& m = open(u'f', r);
  for (const auto& [call, clubNumber] : {std::pair{u"DL1AAA"_s, u"3001"_s}, std::pair{u"DL2BBB"_s, u"3002"_s}}) {
    typeCall(call);
    m.setText(Control::eCall2, clubNumber);
    ASSERT_TRUE(m.btnSpeichernaClick());
  }
  EXPECT_EQ(saved(1)->clMulti().trimmed(), u"3001"_s);
  EXPECT_EQ(m.multipliers().arrMulties[u'b'], 2);
  model.reset();
  create(0);
  EXPECT_EQ(model->multipliers().arrMulties[u'b'], 2);
}

// The keys of the window.
TEST_F(ContactSaveTest, Keys) {
  ContestLogModel& m = open(u'x', rules(u"bc"_s, {}), [](TContestKopf& k) { k.kqslw = 'N'; });
  m.setText(Control::eCall, u"F5ABC"_s);
  m.focus().active = Control::eCall;
  EXPECT_TRUE(m.FormKeyDown(Qt::Key_F8, false, false));
  EXPECT_TRUE(c(Control::listband).visible);
  EXPECT_TRUE(m.FormKeyDown(Qt::Key_Escape, false, false));
  EXPECT_FALSE(c(Control::listband).visible);
  EXPECT_EQ(c(Control::eCall).text, u"F5ABC"_s);
  EXPECT_TRUE(m.FormKeyDown(Qt::Key_Escape, false, false));
  EXPECT_EQ(c(Control::eCall).text, QString());
  EXPECT_TRUE(m.FormKeyDown(Qt::Key_F7, false, false));
  EXPECT_TRUE(c(Control::listmode).visible);

  EXPECT_TRUE(m.FormKeyDown(Qt::Key_Q, true, false));
  EXPECT_EQ(c(Control::lQSLs).text, u"&QSL senden: ja"_s);
  EXPECT_TRUE(m.FormKeyDown(Qt::Key_Q, true, false));
  EXPECT_EQ(c(Control::lQSLs).text, u"&QSL senden: nein"_s);
  EXPECT_FALSE(m.FormKeyDown(Qt::Key_Q, false, false));

  m.c(Control::eRSTr2).visible = true;
  EXPECT_TRUE(m.FormKeyDown(Qt::Key_1, true, true));
  EXPECT_EQ(view.focused.last(), Control::eRSTr2);

  // The keys of the window's tools: the keyer bar takes all of them but
  // F3; F11 opens an evaluation only in the party contests.
  using Tool = ContestLogView::Tool;
  const auto toolsOpened = [&] {
    view.tools.clear();
    for (const int key : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F11})
      EXPECT_TRUE(m.FormKeyDown(key, false, false));
    return view.tools;
  };
  EXPECT_EQ(toolsOpened(), (QList<Tool>{Tool::bandLog, Tool::callSearch, Tool::logList, Tool::notes}));
  m.c(Control::panelButtonsC).visible = true;
  EXPECT_EQ(toolsOpened(), QList<Tool>{Tool::bandLog});
}

// Two contacts in the same second are both stored.
TEST_F(ContactSaveTest, TwoContactsInTheSameSecond) {
  ContestLogModel& m = open(u'x', rules(u"b"_s, {}));
  typeCall(u"F5ABC"_s);
  ASSERT_TRUE(m.btnSpeichernaClick());
  typeCall(u"G4ABC"_s);
  ASSERT_TRUE(m.btnSpeichernaClick());
  EXPECT_EQ(listedRows(), 2);
  EXPECT_EQ(saved(2)->clZeit(), saved(1)->clZeit());
}

// A save that waits longer than the busy timeout for another writer is
// reported and not counted; once the other writer is done it works.
TEST_F(ContactSaveTest, ASaveThatCannotGetTheLogIsReported) {
  ContestLogModel& m = open(u'x', rules(u"b"_s, {}));
  // Held until the test lets go: the save need not wait its full patience.
  m.judge().patienceMs = 500;
  sqlite::Connection other;
  ASSERT_TRUE(other.open(qso().getDB()->sqlite()->database()->path()));
  ASSERT_TRUE(other.setBusyTimeout(10));
  ASSERT_TRUE(other.exec(u"BEGIN IMMEDIATE"_s));
  presenter.writesWaitForNoOne = false;
  typeCall(u"F5ABC"_s);
  presenter.messages.clear();
  EXPECT_FALSE(m.btnSpeichernaClick());
  EXPECT_EQ(c(Control::eCall).text, u"F5ABC"_s);
  EXPECT_EQ(m.multipliers().wagQSO, 1);
  ASSERT_FALSE(presenter.messages.isEmpty());
  EXPECT_EQ(presenter.messages.back().kind, MessageRequest::Kind::Error);
  ASSERT_TRUE(other.exec(u"ROLLBACK"_s));
  EXPECT_TRUE(m.btnSpeichernaClick());
  EXPECT_EQ(listedRows(), 1);
}

// Rows another program commits are seen by the next save, which counts
// the log anew; the own saves before and after it are not taken for such
// a change.
TEST_F(ContactSaveTest, ASaveCountsAgainAfterAnotherProgramChangedTheLog) {
  ContestLogModel& m = open(u'x', rules(u"b"_s, {mt::dxcc}));
  typeCall(u"F5ABC"_s);
  ASSERT_TRUE(m.btnSpeichernaClick());
  typeCall(u"DL1ABC"_s);
  ASSERT_TRUE(m.btnSpeichernaClick());
  EXPECT_EQ(m.multipliers().arrQSO[u'b'], 2);
  sqlite::Connection other;
  TSqLiteDriver& treiber = *qso().getDB()->sqlite();
  ASSERT_TRUE(other.open(treiber.database()->path()));
  ASSERT_TRUE(other.exec(u"DELETE FROM \""_s + treiber.tableName() + u"\""_s));
  typeCall(u"G4ABC"_s);
  ASSERT_TRUE(m.btnSpeichernaClick());
  EXPECT_EQ(listedRows(), 1);
  EXPECT_EQ(m.multipliers().arrQSO[u'b'], 1);
  EXPECT_EQ(m.multipliers().arrMulties[u'b'], 1);
  // France, gone with the deleted row, counts as new again.
  typeCall(u"F5XYZ"_s);
  ASSERT_TRUE(m.btnSpeichernaClick());
  EXPECT_EQ(m.multipliers().arrQSO[u'b'], 2);
  EXPECT_EQ(m.multipliers().arrMulties[u'b'], 2);
}

// Whatever number the entry's record still carries, or however far the
// counter has drifted, the table numbers the new row: the save and every
// save after it succeed, and the counter follows the stored contacts.
TEST_F(ContactSaveTest, ANewContactTakesTheRowTheTableGivesIt) {
  struct Case {
    const char* what;
    bool imported;
    std::function<void(ContestLogModel&)> before;
  };
  const Case cases[] = {
      {"the number of a stored contact", false, [this](ContestLogModel&) { qso().setclNummer(2); }},
      {"the same, imported", true, [this](ContestLogModel&) { qso().setclNummer(3); }},
      {"a stored contact loaded for a change", false, [](ContestLogModel& m) { ASSERT_TRUE(m.LadeKontakt(1)); }},
      {"a counter out of step, its number in the record", false,
       [this](ContestLogModel& m) {
         ModelProbe::multipliers(m).wagQSO = 2;
         qso().setclNummer(m.multipliers().wagQSO);
       }},
  };
  for (const Case& f : cases) {
    ContestLogModel& m = open(u'x', rules(u"b"_s, {mt::dxcc}));
    for (const QString& call : {u"F5ABC"_s, u"G4ABC"_s, u"DL1XX"_s}) {
      typeCall(call);
      ASSERT_TRUE(m.btnSpeichernaClick()) << f.what;
    }
    typeCall(u"F6XYZ"_s);
    f.before(m);
    presenter.messages.clear();
    EXPECT_TRUE(m.btnSpeichernaClick(f.imported)) << f.what;
    typeCall(u"G3XYZ"_s);
    EXPECT_TRUE(m.btnSpeichernaClick()) << f.what;
    EXPECT_TRUE(presenter.messages.isEmpty()) << f.what;
    EXPECT_EQ(listedRows(), 5) << f.what;
    EXPECT_EQ(saved(5)->clCALL(), u"G3XYZ"_s) << f.what;
    expectConsistentLog(m, f.what, &f != &cases[3]);
    model.reset();
  }
}

// A contact stored with no date and time (as the QSO edit stored an
// impossible one) and the log re-judged; two imports, the second before a
// typed contact, in a log with serial numbers and in one without: the next
// saves succeed and the counter follows the stored contacts.
TEST_F(ContactSaveTest, TheLogTakesTheNextContactAfterAnEditOrAnImport) {
  const QStringList fields =
      adifFieldNames(rules(u"b"_s, {})).replaceInStrings(QRegularExpression(u"^(.*)$"_s), u"\\1 (\\1)"_s);
  const auto adifFile = [](const QString& time1, const QString& time2, const QString& stem) {
    return adifRecords(u"<EOH>\n<CALL:5>"_s + stem + u"A<QSO_DATE:8>20240115<TIME_ON:4>"_s + time1 +
                       u"<MODE:2>CW<BAND:3>80M<EOR>\n<CALL:5>"_s + stem + u"B<QSO_DATE:8>20240115<TIME_ON:4>"_s +
                       time2 + u"<MODE:2>CW<BAND:3>80M<EOR>\n"_s);
  };
  for (const bool numbers : {false, true}) {
    TContestRec r = rules(u"b"_s, {mt::dxcc});
    if (numbers) r.ZweitRSTs = r.ZweitRSTr = mt::serialOverLog;
    const std::string testCase = numbers ? "serial numbers" : "no serial numbers";
    ContestLogModel& m = open(u'x', r);
    for (const QString& call : {u"F5ABC"_s, u"G4ABC"_s, u"DL1XX"_s}) {
      typeCall(call);
      ASSERT_TRUE(m.btnSpeichernaClick()) << testCase;
    }
    ASSERT_TRUE(m.LadeKontakt(2));
    qso().setclDatum(oDates->DateStringToDate(u"31.02.2026"_s, DefaultDatePicture));
    qso().setclZeit(oDates->TimeStringToTime(u"25:61"_s, u"hh:mm"_s));
    ASSERT_TRUE(qso().Change(eDBChangeStd));
    m.NachAendern(true);
    expectConsistentLog(m, testCase + ", edited");
    typeCall(u"F6XYZ"_s);
    ASSERT_TRUE(m.btnSpeichernaClick()) << testCase;
    expectConsistentLog(m, testCase + ", saved after the edit");

    EXPECT_EQ(importAdif(m, adifFile(u"1300"_s, u"1301"_s, u"G4AA"_s), fields, false, false).imported, 2) << testCase;
    typeCall(u"G3XYZ"_s);
    ASSERT_TRUE(m.btnSpeichernaClick()) << testCase;
    EXPECT_EQ(importAdif(m, adifFile(u"0900"_s, u"0901"_s, u"G4BB"_s), fields, false, false).imported, 2) << testCase;
    expectConsistentLog(m, testCase + ", imported");
    // The window's rebuild on a resize or a notes edit.
    m.InitContLogPrim(true);
    m.AktualisiereMultiesUndPunkteImEditor(true);
    m.preeingabe(0, false);
    typeCall(u"DL2XYZ"_s);
    ASSERT_TRUE(m.btnSpeichernaClick()) << testCase;
    EXPECT_EQ(listedRows(), 10) << testCase;
    expectConsistentLog(m, testCase + ", saved after the imports");
    model.reset();
  }
}

}  // namespace
}  // namespace qy::test
