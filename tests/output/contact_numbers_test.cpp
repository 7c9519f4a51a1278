// The numbers of a log's contacts on the operator's road: contacts typed,
// one typed late, one in the middle and the last deleted, the log closed
// and opened again. After every step the number the entry shows is the
// number the next contact is stored with, the log list's "Nr" column in
// the order of time is what the contest's kind of numbering gives, and the
// organiser's files hold every contact once, with every sent serial number
// once. A log without serial numbers stands 1, 2, 3 ... in the order of
// time after closing, numbered anew (the progress window "Neunummerierung")
// only where a number moves; a log with serial numbers keeps every
// contact's number.

#include <algorithm>
#include <span>

#include "logwindow/model/log_list_rows.h"
#include "settings/setups.h"
#include "tests/fixtures/contest/test_doubles.h"
#include "tests/fixtures/output/format_readers.h"
#include "tests/output/operator_road_fixture.h"

namespace qy::test {
namespace {

namespace rd = readers;

struct Step {
  enum Kind { typed, late, deleted, reopened } kind;
  QString call = {};  // the contact typed or deleted
  int minute = 0;     // typed: the minute after the first contact
  // deleted: the deleted last contact's serial number is given to the next
  // contact (the operator answers yes; the default answer is no).
  bool numberFreed = false;
};

// Five contacts typed, one of them late, one in the middle and the last
// deleted, with closings between.
const Step lateAndDeleted[] = {
    {Step::typed, u"DL1AA"_s, 0}, {Step::typed, u"DL2BB"_s, 2}, {Step::typed, u"F5CC"_s, 4},
    {Step::typed, u"G4DD"_s, 6},  {Step::typed, u"OK1EE"_s, 8}, {Step::late, u"SP9LL"_s, 3},
    {Step::reopened},             {Step::deleted, u"F5CC"_s},   {Step::typed, u"ON4FF"_s, 10},
    {Step::deleted, u"ON4FF"_s},  {Step::reopened},             {Step::typed, u"PA3GG"_s, 12}};
// Only the last contacts deleted.
const Step lastDeleted[] = {
    {Step::typed, u"DL1AA"_s, 0}, {Step::typed, u"DL2BB"_s, 2}, {Step::typed, u"F5CC"_s, 4},
    {Step::typed, u"G4DD"_s, 6},  {Step::typed, u"OK1EE"_s, 8}, {Step::deleted, u"OK1EE"_s},
    {Step::deleted, u"G4DD"_s},   {Step::reopened},             {Step::typed, u"ON4FF"_s, 10},
    {Step::deleted, u"ON4FF"_s},  {Step::reopened},             {Step::typed, u"PA3GG"_s, 12}};
// The last contact deleted and its serial number given to the next one.
const Step lastNumberFreed[] = {
    {Step::typed, u"DL1AA"_s, 0},  {Step::typed, u"DL2BB"_s, 2}, {Step::typed, u"F5CC"_s, 4},
    {Step::typed, u"G4DD"_s, 6},   {Step::typed, u"OK1EE"_s, 8}, {Step::deleted, u"OK1EE"_s, 0, true},
    {Step::typed, u"ON4FF"_s, 10}, {Step::reopened},             {Step::deleted, u"ON4FF"_s, 0, true},
    {Step::reopened},              {Step::typed, u"PA3GG"_s, 12}};

struct Road {
  const char* name;
  char16_t typ;
  QString day;
  QTime start;
  bool serials;
  std::span<const Step> steps;
  // After each step of the road, in the order of time: the list's numbers;
  // and what the entry shows for the next contact.
  QList<QList<int>> numbers;
  QList<int> entry;
};

// The Christmas contest: DOK and prefix multipliers, no serial numbers.
const char16_t christmas = 88;
// The prefix contest: a serial number over the log.
const char16_t prefixes = 5;

const Road roads[] = {
    // The late contact takes the next number until the log is closed; a
    // deleted contact leaves its gap, and the next contact takes the number
    // after the highest one the log gave.
    {"without serial numbers", christmas, u"26.12.2024"_s, QTime(8, 31), false, lateAndDeleted,
     {{1}, {1, 2}, {1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3, 4, 5}, {1, 2, 6, 3, 4, 5}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 5, 6},
      {1, 2, 3, 5, 6, 7}, {1, 2, 3, 5, 6}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}},
     {2, 3, 4, 5, 6, 7, 7, 7, 8, 8, 6, 7}},
    // The deleted last number is not given again (the default answer).
    {"with serial numbers", prefixes, u"25.05.2024"_s, QTime(10, 0), true, lateAndDeleted,
     {{1}, {1, 2}, {1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3, 4, 5}, {1, 2, 6, 3, 4, 5}, {1, 2, 6, 3, 4, 5}, {1, 2, 6, 4, 5},
      {1, 2, 6, 4, 5, 7}, {1, 2, 6, 4, 5}, {1, 2, 6, 4, 5}, {1, 2, 6, 4, 5, 8}},
     {2, 3, 4, 5, 6, 7, 7, 7, 8, 8, 8, 9}},
    // The numbers stand in time order: closing moves no row, and the next
    // contact takes the number after the last again.
    {"without serial numbers, the last contacts deleted", christmas, u"26.12.2024"_s, QTime(8, 31), false,
     lastDeleted,
     {{1}, {1, 2}, {1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3, 4, 5}, {1, 2, 3, 4}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3, 4},
      {1, 2, 3}, {1, 2, 3}, {1, 2, 3, 4}},
     {2, 3, 4, 5, 6, 6, 6, 4, 5, 5, 4, 5}},
    // The next contact sends the freed serial number and is stored with it.
    {"with serial numbers, the last number given again", prefixes, u"25.05.2024"_s, QTime(10, 0), true,
     lastNumberFreed,
     {{1}, {1, 2}, {1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3, 4, 5}, {1, 2, 3, 4}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5},
      {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4, 5}},
     {2, 3, 4, 5, 6, 5, 6, 6, 5, 5, 6}},
};

class ContactNumbers : public OperatorRoadTest {
 protected:
  // The hold's timer run on the contact begun: the number the entry then
  // shows.
  QString heldNumber() {
    while (!model->numbersHeld()) model->holdTimerTick();
    return c(Control::lNummer).text;
  }
  // The entry's number, the contact typed and stored; one made late is
  // typed a minute after the last.
  void type(const Road& road, const Step& s) {
    const QDate day = QDate::fromString(road.day, u"dd.MM.yyyy"_s);
    now = QDateTime(day, road.start.addSecs(60 * (s.kind == Step::late ? 9 : s.minute)), Qt::UTC);
    model->setText(Control::eDatumD, road.day);
    model->setText(Control::eZeitD, road.start.addSecs(60 * s.minute).toString(u"hh:mm"_s));
    model->setText(Control::eCall, s.call);
    const QString shown = heldNumber();
    model->wagPost_Edit(Control::eCall);
    // A German station sends its DOK, any other a number.
    model->setText(Control::eRSTr2, s.call.startsWith(u'D') ? u"A01"_s : QString::number(s.minute + 1));
    model->wagPost_Edit(Control::eRSTr2);
    ASSERT_TRUE(model->PruefeVorSpeichern() && model->btnSpeichernaClick()) << s.call.toStdString();
    model->btnCleara1Click(true);
    const Stored stored = contact(s.call);
    EXPECT_EQ(QString::number(road.serials ? stored.serial : stored.number), shown)
        << "the entry showed another number than " << s.call.toStdString() << " was stored with";
  }
  // The log closed and opened again: numbered anew only where a number
  // moves.
  void reopen() {
    const QList<int> before = listNumbers();
    RecordingProgress progress;
    Hook<ProgressWindows>::Scope recording{&progress};
    model->PreFormDestroy();
    model.reset();
    openLog(logNumber);
    create(0);
    model->useCallTimer(false);
    const bool renumbered = std::any_of(progress.setups.begin(), progress.setups.end(),
                                        [](const ProgressSetup& p) { return p.Zeile == u"Neunummerierung"_s; });
    EXPECT_EQ(renumbered, listNumbers() != before) << "the log was numbered anew where no number moves, or not anew";
  }
  struct Stored {
    int ref = 0, number = 0, serial = 0;
  };
  Stored contact(const QString& call) const {
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true))
      if (t.clCALL() == call) return {t.getWorkRefNr(), t.clNummer(), t.cllfdNummer()};
    ADD_FAILURE() << call.toStdString() << " is not in the log";
    return {};
  }
  // The log list's "Nr" column and the sent serial numbers, in the order
  // of time.
  QList<int> listNumbers() {
    QList<int> numbers;
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true))
      numbers << logListCalcField(u"Nr"_s, t, module.rec, model->GetTyp(), &module.kopf).trimmed().toInt();
    return numbers;
  }
  QList<int> sentSerials() const {
    QList<int> numbers;
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true)) numbers << t.cllfdNummer();
    return numbers;
  }
  // Each file holds every contact once; the serial numbers it sends are
  // those stored, each once.
  void checkFiles(const Road& road) {
    const QList<int> serials = sentSerials();
    const auto sorted = [](QList<int> l) {
      std::sort(l.begin(), l.end());
      return l;
    };
    const rd::Cabrillo cbr = rd::readCabrillo(exportiere(eDruckContest_Cabrillo, u"log.CBR"_s));
    EXPECT_EQ(cbr.faults, QStringList());
    EXPECT_EQ(cbr.qsos.size(), serials.size()) << "Cabrillo";
    const rd::Adif adif = rd::readAdif(exportiere(eDruckContest_ADIF, u"log.ADI"_s));
    EXPECT_EQ(adif.records.size(), serials.size()) << "ADIF";
    const QList<QStringList> csv = rd::readCsv(exportiere(eDruckContest_CSV, u"log.CSV"_s));
    EXPECT_EQ(csv.size() - 1, serials.size()) << "CSV";
    if (!road.serials) return;
    QList<int> cbrSerials, adifSerials;
    // Frequency, mode, date, time, then the sent call and exchange (the
    // serial number last) and the received half alike.
    for (const QStringList& q : cbr.qsos) cbrSerials << q.value(4 + (q.size() - 4) / 2 - 1).toInt();
    for (const rd::Adif::Record& r : adif.records) adifSerials << rd::Adif::value(r, u"STX"_s).toInt();
    EXPECT_EQ(sorted(cbrSerials), sorted(serials)) << "Cabrillo";
    EXPECT_EQ(sorted(adifSerials), sorted(serials)) << "ADIF";
    const QList<int> once = sorted(serials);
    EXPECT_EQ(std::adjacent_find(once.begin(), once.end()), once.end()) << "a serial number sent twice";
  }
};

TEST_F(ContactNumbers, StandInTimeOrderOrKeptOverLateEntriesDeletionsAndOpenings) {
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    oSetups->getContest()->MeldungenUnterdruecken = true;
    openWithRules(road.typ, [](TContestKopf& k) {
      setShortText(k.Call, u"DL1ABC"_s);
      k.Teilnahmeart = 1;
    });
    model->useCallTimer(false);
    for (int n = 0; n < int(road.steps.size()); ++n) {
      const Step& s = road.steps[n];
      SCOPED_TRACE(u"step %1"_s.arg(n + 1).toStdString());
      switch (s.kind) {
        case Step::typed:
        case Step::late: type(road, s); break;
        case Step::deleted:
          if (s.numberFreed) {
            presenter.scriptResult(mrYes);  // "Eintrag löschen"
            presenter.scriptResult(mrYes);  // "lfd.Nummer beibehalten?"
          }
          ASSERT_TRUE(model->LoeschenPrim(contact(s.call).ref));
          break;
        case Step::reopened: reopen(); break;
      }
      if (HasFatalFailure()) return;
      model->preeingabe(0, false);
      EXPECT_EQ(listNumbers(), road.numbers[n]);
      // The empty entry shows no number but one the operator kept for the
      // next contact; its next contact holds this one.
      EXPECT_EQ(c(Control::lNummer).text,
                oSetups->getContest()->NaechsteLfdNr > 0 ? QString::number(road.entry[n]) : QString());
      model->setText(Control::eCall, u"X"_s);
      EXPECT_EQ(heldNumber(), QString::number(road.entry[n]));
      model->btnCleara1Click(true);
      if (road.serials) {
        EXPECT_EQ(sentSerials(), road.numbers[n]);
      }
      checkFiles(road);
      if (HasFailure()) return;
    }
    model.reset();
  }
}

}  // namespace
}  // namespace qy::test
