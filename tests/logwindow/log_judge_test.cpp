// The judge of the log on the operator's roads: a change cut off between
// its write and its re-judge, a log written without its verdicts, a scratch
// table of the log tables' own name in the contest file, a late entry, a
// second program holding the log, and the rules where the roads used to
// disagree (the band-and-day rule, district multipliers, the exchange typed
// before the call). After each step the log equals a recount of the same
// contacts in a fresh log.

#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <numeric>
#include <thread>

#include "contest/log/log_judge.h"
#include "contest/records/call_begrenzung.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "dialogs/qso_edit/contest_eingabe_std2_ctrl.h"
#include "logwindow/model/adif_import.h"
#include "logwindow/model/adif_import_reader.h"
#include "platform/sqlite/connection.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbtreiber.h"
#include "tests/fixtures/contest/test_doubles.h"
#include "tests/fixtures/dialogs/qso_edit_fixture.h"
#include "tests/fixtures/logwindow/log_model_fixture.h"
#include "tests/fixtures/prefix_fixture.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;

// DOK and prefix multipliers per band and mode, duplicates marked per band
// and mode, on three bands; without serial numbers, so the numbers follow
// the order of time.
TContestRec dokRules() {
  TContestRec r;
  const QString bands = u"bce"_s;
  for (int i = 0; i < 3; ++i) r.BandArray[i + 1] = bands[i];
  r.ModeArray[1] = u"CW"_s;
  r.ModeArray[2] = u"SSB"_s;
  r.MultiProAbweichendMulti4 = 4;
  dokAndPrefixRules(r);
  return r;
}

const QString someCalls[] = {u"DL1AA"_s, u"DL2BB"_s, u"DK3CC"_s, u"F5DD"_s, u"DL1AA"_s,
                             u"G4EE"_s,  u"DK3CC"_s, u"OK1FF"_s, u"DL2BB"_s, u"DL7GG"_s};
const QString someDoks[] = {u"A01"_s, u"B02"_s, u"A01"_s, u"C03"_s, u"A01"_s};

class LogJudgeTest : public LogModelTest {
 protected:
  // The stored verdicts spoilt, as an older program leaves them: marks,
  // multipliers, points and the header's total.
  void spoilVerdicts() {
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    int i = 0;
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true), ++i) {
      t.setclistdoppelt(i % 3 == 0);
      t.setclMulti(i % 2 ? u"Z99"_s : QString());
      t.setclPkt(std::uint16_t(7 * i));
      ASSERT_TRUE(t.Change(eDBChangeStd));
    }
    TdbContest header(eContestKopf, 0);
    ASSERT_TRUE(header.FindeNr(logNumber));
    TContestKopf k = header.getRecKopf();
    k.wagKopf1[0] = 999;
    header.setRec(k);
    ASSERT_TRUE(header.Change(eDBChangeStd));
  }
  // A fresh log of the rules, its messages kept quiet.
  void openQuiet(char16_t contestType, const TContestRec& r) {
    rec = r;
    type = contestType;
    oSetups->getContest()->MeldungenUnterdruecken = true;
    open(contestType, r);
    model->useCallTimer(false);
  }
  // One contact as the operator types it: band, call, the exchange parts
  // received (each into its edit), Enter; then the clock moves on a minute.
  bool typeExchange(const QString& call, QChar band, const QList<std::pair<Control, QString>>& exchange) {
    if (model->bandMode().aktBand != band) model->WechsleBand(band, true);
    model->setText(Control::eDatumD, now.date().toString(u"dd.MM.yyyy"_s));
    model->setText(Control::eZeitD, now.time().toString(u"hh:mm"_s));
    model->setText(Control::eCall, call);
    model->wagPost_Edit(Control::eCall);
    for (const auto& [part, text] : exchange) {
      if (text.isEmpty()) continue;
      model->setText(part, text);
      model->wagPost_Edit(part);
    }
    const bool stored = model->PruefeVorSpeichern() && model->btnSpeichernaClick();
    model->btnCleara1Click(true);
    now = now.addSecs(60);
    return stored;
  }
  // The DOK received as the exchange's first part.
  bool typeCall(const QString& call, QChar band, const QString& dok) {
    return typeExchange(call, band, {{Control::eRSTr2, dok}});
  }
  void typeSome(int n) {
    for (int i = 0; i < n; ++i) typeCall(someCalls[i % 10], u"bce"_s[i % 3], someDoks[i % 5]);
  }
  // "QSO ändern" on the contact of reference ref, as the log list runs it.
  bool changeContact(int ref, std::function<void(TContestEingabeStd2CtrlRec&)> change) {
    if (!model->LadeKontakt(ref)) return false;
    QsoFormScript script;
    script.edit = std::move(change);
    const ScriptedQsoForms forms{script};
    TContestEingabeStd2Ctrl ctrl(*model->dbContestQSO, true, true, true, *model->contlogalle, model->punkteFunktion());
    ctrl.store = [this](bool dosetze) { return model->speichereKorrektur(dosetze); };
    const bool stored = ctrl.Execute();
    if (stored) model->NachAendern(ctrl.dosetze);
    model->dbContestQSO->Clear();
    model->preeingabe(0, false);
    return stored;
  }
  QList<int> refs() const {
    QList<int> r;
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true)) r << t.getWorkRefNr();
    return r;
  }
  // The log, the counters and the header equal a recount of the same
  // contacts in a fresh log.
  void equalsARecount(const QString& stage) {
    SCOPED_TRACE(stage.toStdString());
    const Figures actual = figures(logNumber, *model, true);
    const Figures should = recounted(rec, type, true, headerFill);
    EXPECT_EQ(actual.listedRows, should.listedRows);
    EXPECT_EQ(actual.wagQSO, numberOfTheNextContact(logNumber, module.kopf.GetQSOTyp()));
    EXPECT_EQ(actual.score, should.score);
    EXPECT_EQ(actual.header, should.header);
  }
  // What the operator typed into the log, without the judge's verdicts.
  QStringList typedFields() const {
    QStringList z;
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true))
      z << QStringList{t.clCALL(), QString(t.clBandcode()), t.clMode(), t.clRSTr(), t.clRSTs(), t.clDOK(),
                       QString::number(t.clDatum()), QString::number(t.clZeit()), t.clName()}
               .join(u'|');
    return z;
  }
  TSqLiteDriver& logTable() const { return *qso().getDB()->sqlite(); }

  TContestRec rec;
  char16_t type = u'x';
  // What the contest's rules set in the header, for the recount's header.
  std::function<void(TContestKopf&)> headerFill;
  RecordingProgress progress;
  Hook<ProgressWindows>::Scope progressScope{&progress};
};

// A correction, a deletion and a late entry cut off after the change is
// written and before the log is judged again (as by a program killed
// there): nothing of it is kept, the log opens again equal to a recount.
TEST_F(LogJudgeTest, AChangeCutBeforeItsRejudgeLeavesNothing) {
  openQuiet(u'x', dokRules());
  typeSome(9);
  const QStringList before = typedFields();
  const auto cut = [this] {
    model->judge().faultBeforeRejudge = [] { return false; };
  };
  struct Road {
    const char* name;
    std::function<bool()> run;
  };
  const Road roads[] = {
      {"correction", [&] { return changeContact(refs()[2], [](auto& R) { R.eCall_s = u"DL1AA"_s; }); }},
      {"deletion",
       [&] {
         presenter.scriptResult(6);
         return model->LoeschenPrim(refs()[1]);
       }},
      {"late entry",
       [&] {
         now = now.addSecs(-3600);
         return typeCall(u"DL1AA"_s, u'b', u"A01"_s);
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    cut();
    EXPECT_FALSE(road.run());
    EXPECT_EQ(typedFields(), before);
    model.reset();
    create(0);
    model->useCallTimer(false);
    EXPECT_EQ(typedFields(), before);
    equalsARecount(QString::fromLatin1(road.name));
  }
}

// A log written without its verdicts (an older program's file, a run
// killed in its middle: marks, points, numbers and header that disagree
// with the contacts) is judged again when it opens; nothing of a contact
// changes but its marks, points and number.
TEST_F(LogJudgeTest, OpeningJudgesALogWrittenWithoutItsVerdicts) {
  openQuiet(u'x', dokRules());
  typeSome(10);
  model.reset();
  spoilVerdicts();
  const QStringList typed = typedFields();
  create(0);
  EXPECT_EQ(typedFields(), typed);
  equalsARecount(u"opened"_s);
  // A log the judge left opens without being judged again.
  progress.setups.clear();
  model.reset();
  create(0);
  for (const ProgressSetup& p : progress.setups) EXPECT_NE(p.Zeile, u"Neunummerierung"_s);
}

// Rows another program writes without their verdicts while the log is open
// here: counting the log and closing it judge nothing, so the log is
// judged again when it opens next.
TEST_F(LogJudgeTest, CountingLeavesALogOthersWroteToBeJudged) {
  openQuiet(u'x', dokRules());
  typeSome(10);
  spoilVerdicts();
  model->countAllAnew();
  model.reset();
  create(0);
  equalsARecount(u"opened after others wrote"_s);
}

// The contest file holds a table of the name the log tables have for log
// number 0, with rows, or a view of that name: corrections that judge the
// duplicate rule again neither touch it nor fail on it.
TEST_F(LogJudgeTest, TheScratchLogIsTheJudgesOwn) {
  for (const bool view : {false, true}) {
    SCOPED_TRACE(view ? "view" : "table");
    openQuiet(u'x', dokRules());
    typeSome(8);
    sqlite::Connection& c = logTable().database()->connection();
    ASSERT_TRUE(c.exec(view ? u"DROP TABLE QYLK0000; CREATE VIEW QYLK0000 AS SELECT 1 AS eins, 'kept' AS was;"_s
                            : u"CREATE TABLE QYLK0000 (eins INTEGER, was TEXT); "
                              u"INSERT INTO QYLK0000 VALUES (1, 'kept'), (2, 'kept');"_s));
    presenter.messages.clear();
    EXPECT_TRUE(changeContact(refs()[3], [](auto& R) { R.eCall_s = u"DL2BB"_s; }));
    EXPECT_TRUE(changeContact(refs()[0], [](auto& R) { R.eCall_s = u"DK3CC"_s; }));
    presenter.scriptResult(6);
    EXPECT_TRUE(model->LoeschenPrim(refs()[1]));
    for (const MessageRequest& m : presenter.messages) EXPECT_NE(m.kind, MessageRequest::Kind::Error) << m.text.toStdString();
    SqlQuery q(logTable().database());
    ASSERT_TRUE(q.prepare(u"SELECT COUNT(*) FROM QYLK0000 WHERE was = 'kept'"_s) && q.bind({}) && q.open());
    EXPECT_EQ(q.valueAt(0, 0).toInt(), view ? 1 : 2);
    q.close();
    equalsARecount(u"corrected"_s);
    model.reset();
  }
}

// A contact made before stored ones in a log without serial numbers takes
// the next number, and no other row moves: the rows other programs hold for
// their contacts stay theirs. The log is judged in the order of time, and
// the full road numbers it in that order when it is closed or opened.
TEST_F(LogJudgeTest, ALateEntryTakesTheNextNumber) {
  openQuiet(u'x', dokRules());
  typeSome(8);
  progress.setups.clear();
  now = now.addSecs(-5 * 60 - 30);
  ASSERT_TRUE(typeCall(u"DK3CC"_s, u'e', u"A01"_s));
  for (const ProgressSetup& p : progress.setups) EXPECT_NE(p.Zeile, u"Neunummerierung"_s);
  const QStringList rows = listedRows(logNumber, module.kopf.GetQSOTyp());
  ASSERT_EQ(rows.size(), 9);
  EXPECT_TRUE(rows[4].startsWith(u"DK3CC|e|"_s)) << rows.join(u'\n').toStdString();
  EXPECT_EQ(numbersInTimeOrder(logNumber, module.kopf.GetQSOTyp()), (QList<std::int32_t>{1, 2, 3, 4, 9, 5, 6, 7, 8}));
  equalsARecount(u"late entry"_s);

  // Closed and opened again, the numbers run in the order of time; a
  // deletion's gap stays until the log is closed.
  model.reset();
  create(0);
  EXPECT_EQ(numbersInTimeOrder(logNumber, module.kopf.GetQSOTyp()), (QList<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  ASSERT_TRUE(model->LoeschenPrim(2));
  EXPECT_EQ(numbersInTimeOrder(logNumber, module.kopf.GetQSOTyp()), (QList<std::int32_t>{1, 3, 4, 5, 6, 7, 8, 9}));
  equalsARecount(u"deleted"_s);
  model.reset();
  create(0);
  EXPECT_EQ(numbersInTimeOrder(logNumber, module.kopf.GetQSOTyp()), (QList<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  equalsARecount(u"renumbered"_s);
}

// Closing the log after a late entry, or after a deletion in the middle of
// its numbers, numbers it 1, 2, 3 ... in the order of time anew, and the
// log equals a recount of its contacts: in a DOK contest, and in the
// Cologne-Aachen contest, where a station of the own DOK counts once, for
// the contact the log numbers first, so that its points follow the
// numbers.
TEST_F(LogJudgeTest, ClosingAfterALateEntryOrADeletionEqualsARecount) {
  struct Contest {
    const char* name;
    std::function<void()> open;
    // Contact i typed: the calls and DOKs of typeSome, on one band.
    std::function<bool(const QString& call, const QString& dok, int i)> type;
  };
  const Contest contests[] = {
      {"DOK contest", [this] { openQuiet(u'x', dokRules()); },
       [this](const QString& call, const QString& dok, int) { return typeCall(call, u'b', dok); }},
      {"own DOK once",
       [this] {
         oSetups->getContest()->MeldungenUnterdruecken = true;
         // The contest keeps its counts in the header's extra record.
         headerFill = [](TContestKopf& k) {
           setShortText(k.DOK, u"A01"_s);
           k.NutzeZus.setRaw(255);
         };
         openWithRules(75, headerFill);
         rec = module.rec;
         type = 75;
         model->useCallTimer(false);
       },
       // A serial number on the band, then the DOK.
       [this](const QString& call, const QString& dok, int i) {
         const QString serial = QString::number(i + 1).rightJustified(3, u'0');
         return typeExchange(call, rec.BandArray[1], {{Control::eRSTr2, serial}, {Control::eRSTr3, dok}});
       }},
  };
  struct Road {
    const char* name;
    std::function<bool(const Contest&)> change;
  };
  // After eight contacts typed a minute apart; the late contact brings the
  // own DOK.
  const Road roads[] = {
      {"a late entry before every contact",
       [this](const Contest& c) {
         now = now.addSecs(-10 * 60);
         return c.type(u"DL4DD"_s, u"A01"_s, 8);
       }},
      {"a late entry in the middle",
       [this](const Contest& c) {
         now = now.addSecs(-5 * 60 - 30);
         return c.type(u"DL4DD"_s, u"A01"_s, 8);
       }},
      {"the contact in the middle of the numbers deleted",
       [this](const Contest&) {
         presenter.scriptResult(6);
         return model->LoeschenPrim(refs()[3]);
       }},
      {"the first contact deleted",
       [this](const Contest&) {
         presenter.scriptResult(6);
         return model->LoeschenPrim(refs()[0]);
       }},
  };
  for (const Contest& contest : contests) {
    for (const Road& road : roads) {
      SCOPED_TRACE(std::string(contest.name) + ", " + road.name);
      contest.open();
      for (int i = 0; i < 8; ++i) ASSERT_TRUE(contest.type(someCalls[i], someDoks[i % 5], i));
      ASSERT_TRUE(road.change(contest));
      // The window closed as the operator closes it.
      progress.setups.clear();
      model->PreFormDestroy();
      model.reset();
      EXPECT_TRUE(std::any_of(progress.setups.begin(), progress.setups.end(),
                              [](const ProgressSetup& p) { return p.Zeile == u"Neunummerierung"_s; }));
      const QList<std::int32_t> numbers = numbersInTimeOrder(logNumber, module.kopf.GetQSOTyp());
      QList<std::int32_t> inOrder(numbers.size());
      std::iota(inOrder.begin(), inOrder.end(), 1);
      EXPECT_EQ(numbers, inOrder);
      // What the closing stored (the points, the header), before an
      // opening counts the log again.
      const Figures should = recounted(rec, type, true, headerFill);
      EXPECT_EQ(listedRows(logNumber, module.kopf.GetQSOTyp()), should.listedRows);
      EXPECT_EQ(headerFigures(logNumber), should.header);
      create(0);
      model->useCallTimer(false);
      equalsARecount(u"closed and opened"_s);
      headerFill = {};
      model.reset();
    }
  }
}

// Another tool adds thousands of contacts to a closed log, all at one date
// and time (that of a typed contact in the middle of the log), many of
// them of a few stations: the log opens numbered 1, 2, 3 ... in the order
// of time, the contacts of one moment in the order they were stored, each
// station's first contact on a band, in a mode group or on the day no
// duplicate and every later one a duplicate, and equal to a recount.
TEST_F(LogJudgeTest, ManyContactsAtOneMomentOpenInOrder) {
  struct Rule {
    enumCallBegrenzung rule;
    // What makes two contacts of a station each other's duplicates.
    std::function<QString(const QString& band, const QString& mode)> same;
  };
  const Rule rules[] = {
      {CallBand, [](const QString& band, const QString&) { return band; }},
      {CallModeCWSSBDigi, [](const QString&, const QString& mode) { return mode == u"CW"_s ? mode : u"Fone"_s; }},
      {CallTag, [](const QString&, const QString&) { return QString(); }},
  };
  const QString stations[] = {u"DL9ZZ"_s, u"DK3CC"_s, u"F5DD"_s, u"OK1FF"_s};
  for (const Rule& rule : rules) {
    SCOPED_TRACE(int(rule.rule));
    TContestRec r = dokRules();
    r.Callbegrenzung = rule.rule;
    openQuiet(u'x', r);
    typeSome(10);
    const QList<int> typed = refs();
    model.reset();
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    ASSERT_TRUE(t.FindByRef(typed[typed.size() / 2]));
    const std::int32_t datum = t.clDatum(), zeit = t.clZeit();
    const QString middle = t.clCALL();
    QStringList added;
    t.StartCache(false);
    for (int i = 0; i < 2000; ++i) {
      // Mostly one station; every tenth contact in CW among the phone ones.
      added << (i % 8 ? stations[0] : stations[i / 8 % 4]);
      addQSO(t, [&](TdbContest& q) {
        q.setclCALL(added.last());
        q.setclBandcode(u"bce"_s[i % 3]);
        q.setclMode(i % 10 == 9 ? u"CW"_s : u"SSB"_s);
        q.setclDOK(someDoks[i % 5], u'A');
        q.setclRSTr(u"599"_s + someDoks[i % 5]);
        q.setclDatum(datum);
        q.setclZeit(zeit);
      });
    }
    t.EndCache(true);
    create(0);
    model->useCallTimer(false);
    QList<std::int32_t> inOrder(typed.size() + 2000);
    std::iota(inOrder.begin(), inOrder.end(), 1);
    EXPECT_EQ(numbersInTimeOrder(logNumber, module.kopf.GetQSOTyp()), inOrder);
    QStringList atTheMoment;
    QSet<QString> worked;
    int duplicates = 0, expected = 0;
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true)) {
      if (t.clDatum() == datum && t.clZeit() == zeit) atTheMoment << t.clCALL();
      duplicates += t.clistdoppelt();
      const QString key = t.clCALL() + u'|' + rule.same(QString(t.clBandcode()), t.clMode());
      expected += worked.contains(key);
      worked.insert(key);
    }
    EXPECT_EQ(atTheMoment, QStringList{middle} + added);
    EXPECT_EQ(duplicates, expected);
    equalsARecount(u"opened"_s);
    model.reset();
  }
}

// Another program holds the log for longer than a database waits for a
// lock (its late entry judged again): a correction here waits for it
// instead of failing, and stores the change with the re-judged log and
// its header.
TEST_F(LogJudgeTest, ACorrectionWaitsForAnotherProgramsWrite) {
  openQuiet(u'x', dokRules());
  typeSome(8);
  sqlite::Connection& mine = logTable().database()->connection();
  ASSERT_TRUE(mine.setBusyTimeout(100));
  sqlite::Connection other;
  ASSERT_TRUE(other.open(logTable().database()->path()));
  ASSERT_TRUE(other.exec(u"BEGIN IMMEDIATE; UPDATE QYKK SET _InArbeit = _InArbeit;"_s));
  std::thread releases([&other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    static_cast<void>(other.exec(u"COMMIT"_s));
  });
  presenter.messages.clear();
  const bool stored = changeContact(refs()[4], [](auto& R) { R.eCall_s = u"DL7GG"_s; });
  releases.join();
  EXPECT_TRUE(stored);
  EXPECT_TRUE(presenter.messages.isEmpty());
  ASSERT_TRUE(mine.setBusyTimeout(sqlite::Connection::defaultBusyTimeoutMs));
  equalsARecount(u"corrected while held"_s);
}

// Another program holds the log longer than a database waits for a lock
// while the window counts a change it must write (points and header): the
// window keeps its counts and tells nothing, and counts once the other is
// done.
TEST_F(LogJudgeTest, ACountWaitsWhileAnotherProgramHoldsTheLog) {
  openQuiet(u'x', dokRules());
  typeSome(8);
  const auto counted = model->multipliers().arrPunkte;
  sqlite::Connection& mine = logTable().database()->connection();
  ASSERT_TRUE(mine.setBusyTimeout(100));
  spoilVerdicts();
  sqlite::Connection other;
  ASSERT_TRUE(other.open(logTable().database()->path()));
  ASSERT_TRUE(other.exec(u"BEGIN IMMEDIATE; UPDATE QYKK SET _InArbeit = _InArbeit;"_s));
  presenter.messages.clear();
  model->countAllAnew();
  EXPECT_TRUE(presenter.messages.isEmpty());
  EXPECT_TRUE(model->multipliers().arrPunkte == counted);
  ASSERT_TRUE(other.exec(u"COMMIT"_s));
  ASSERT_TRUE(mine.setBusyTimeout(sqlite::Connection::defaultBusyTimeoutMs));
  model->countAllAnew();
  EXPECT_TRUE(presenter.messages.isEmpty());
  EXPECT_TRUE(model->multipliers().arrPunkte == counted);
}

// The band-and-day rule: a repeat on the same band and day is new on
// every road, while it is typed and when the log is judged again.
TEST_F(LogJudgeTest, TheBandAndDayRuleMarksNoRepeat) {
  TContestRec r = dokRules();
  r.Callbegrenzung = CallBandTag;
  openQuiet(u'x', r);
  ASSERT_TRUE(typeCall(u"DL1AA"_s, u'b', u"A01"_s));
  ASSERT_TRUE(typeCall(u"DL2BB"_s, u'b', u"B02"_s));
  ASSERT_TRUE(typeCall(u"DL1AA"_s, u'b', u"A01"_s));
  EXPECT_TRUE(changeContact(refs()[1], [](auto& R) { R.eCall_s = u"DK3CC"_s; }));
  for (const QString& row : listedRows(logNumber, module.kopf.GetQSOTyp())) EXPECT_TRUE(row.contains(u"|-|"_s));
  equalsARecount(u"corrected"_s);
}

// Typed into the exchange before the call, a DOK is tested for multipliers
// at once, under the placeholder call "DL0" that never reaches the stored
// contact.
TEST_F(LogJudgeTest, TheExchangeTypedFirstIsTested) {
  openQuiet(u'x', dokRules());
  ASSERT_TRUE(typeCall(u"DL1AA"_s, u'b', u"A01"_s));
  model->setText(Control::eRSTr2, u"B02"_s);
  EXPECT_EQ(c(Control::leinmulti).text, u"neuer Multi:  B02"_s);
  EXPECT_EQ(qso().clCALL(), QString());
  model->setText(Control::eRSTr2, u"A01"_s);
  EXPECT_EQ(c(Control::leinmulti).text, u"Multi bereits vorhanden:  A01"_s);
  model->setText(Control::eDatumD, now.date().toString(u"dd.MM.yyyy"_s));
  model->setText(Control::eZeitD, now.time().toString(u"hh:mm"_s));
  model->setText(Control::eCall, u"DL2BB"_s);
  model->wagPost_Edit(Control::eCall);
  ASSERT_TRUE(model->PruefeVorSpeichern() && model->btnSpeichernaClick());
  TdbContest t(module.kopf.GetQSOTyp(), logNumber);
  for (bool f = t.Erste(keyNummer, eDBLimitAll); f; f = t.Naechste(true, true)) EXPECT_NE(t.clCALL(), u"DL0"_s);
  equalsARecount(u"stored"_s);
}

// District multipliers (contest type 117): a new district is told while
// the DOK is typed, as the count of the log takes it; the score panel, the
// header and the files agree; the "Distrikt" column (the first multiplier
// column) carries the district on the contact that brought it.
TEST_F(LogJudgeTest, DistrictMultipliersCountWhileTyping) {
  ASSERT_TRUE(loadPrefixFixture());
  oSetups->getContest()->MeldungenUnterdruecken = true;
  openWithRules(117);
  rec = module.rec;
  type = 117;
  model->useCallTimer(false);
  struct Typed {
    const char16_t* call;
    const char16_t* dok;
    const char16_t* newDistrict;
  };
  const Typed typed[] = {{u"DL1AA", u"A01", u"A"}, {u"DL2BB", u"A05", u""}, {u"DK3CC", u"B02", u"B"},
                         {u"DL4DD", u"Z99", u"Z"}, {u"DL5EE", u"B17", u""}};
  const QChar band = model->bandMode().aktBand;
  for (const Typed& t : typed) {
    SCOPED_TRACE(QString::fromUtf16(t.call).toStdString());
    model->setText(Control::eDatumD, now.date().toString(u"dd.MM.yyyy"_s));
    model->setText(Control::eZeitD, now.time().toString(u"hh:mm"_s));
    model->setText(Control::eCall, QString::fromUtf16(t.call));
    model->wagPost_Edit(Control::eCall);
    model->setText(Control::eRSTr2, QString::fromUtf16(t.dok));
    EXPECT_EQ(model->multipliers().NeuMulties[mt::district].trimmed(), QString::fromUtf16(t.newDistrict));
    model->wagPost_Edit(Control::eRSTr2);
    ASSERT_TRUE(model->PruefeVorSpeichern() && model->btnSpeichernaClick());
    now = now.addSecs(60);
  }
  // The "Distrikt" column of the list and the files: every contact's district.
  QStringList districts, column;
  TdbContest t(module.kopf.GetQSOTyp(), logNumber);
  for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true)) {
    districts << t.clMulti();
    column << QString(t.clDistrikt());
  }
  EXPECT_EQ(districts, (QStringList{u"A"_s, {}, u"B"_s, u"Z"_s, {}}));
  EXPECT_EQ(column, (QStringList{u"A"_s, u"A"_s, u"B"_s, u"Z"_s, u"B"_s}));
  EXPECT_EQ(model->bandMode().aktBand, band);
  // The country and three districts, in the header's extra record as the
  // contest keeps its counts there, and on the panel.
  model->BerechneAlleMultiesUndAnzQSO();
  EXPECT_EQ(storedExtras(logNumber)->datzusMulti[0], 4);
  EXPECT_EQ(c(Control::ltotalmulti).text, u"4 Multi x"_s);
  headerFill = [](TContestKopf& k) { k.NutzeZus.setRaw(255); };
  equalsARecount(u"typed"_s);
}

// After an import with repeats on two bands, a frequency of a third band
// typed into the entry changes the band: the counts of the other bands
// stay as the import left them, which is what a recount gives.
TEST_F(LogJudgeTest, ABandChangeLeavesTheOtherBands) {
  TContestRec r = dokRules();
  r.MultiSet.include(mt::dxcc);
  r.MultiPro = 0;
  openQuiet(u'x', r);
  QString adif = u"<EOH>\n"_s;
  const QString calls[] = {u"DL1AA"_s, u"F5DD"_s, u"DL1AA"_s, u"G4EE"_s, u"F5DD"_s, u"DK3CC"_s};
  for (int i = 0; i < 12; ++i) {
    const QString call = calls[i % 6];
    const QString band = i % 2 ? u"40M"_s : u"80M"_s;
    const QString time = QTime(10, i).toString(u"hhmmss"_s);
    const QString dok = someDoks[i % 5];
    adif += u"<CALL:%1>%2<QSO_DATE:8>20240307<TIME_ON:6>%3<MODE:2>CW<BAND:3>%4<RST_RCVD:3>599<SRX_STRING:3>%5<EOR>\n"_s
                .arg(int(call.size()))
                .arg(call, time, band, dok);
  }
  const QStringList fields =
      adifFieldNames(rec).replaceInStrings(QRegularExpression(u"^(.*)$"_s), u"\\1 (\\1)"_s);
  EXPECT_GT(importAdif(*model, adifRecords(adif), fields, true, false).imported, 8);
  model->preeingabe(0, false);
  const auto bandRows = [this] {
    QStringList rows;
    for (int n = 1; n <= 2; ++n)
      rows << c(rowControl(Control::leQSO1_, n)).text + c(rowControl(Control::leMulti1_, n)).text +
                  c(rowControl(Control::lePunkte1_, n)).text;
    return rows;
  };
  const QStringList imported = bandRows();
  model->setText(Control::eFreq, u"14,020"_s);
  model->wagPost_Edit(Control::eFreq);
  EXPECT_EQ(model->bandMode().aktBand, u'e');
  EXPECT_EQ(bandRows(), imported);
  equalsARecount(u"band changed"_s);
}

}  // namespace
}  // namespace qy::test
