// The judge of a contest log on its own, on a log file without the window:
// each road a change of the log takes (a save, a late entry, a correction,
// a band change, a deletion, an import batch, the full recount) leaves the
// marks that the contest's rules give the contacts in the order they were
// made, as the tables below spell them out, and numbers the contacts as a
// contact keeps its row: a new contact takes the next number, a deleted
// one leaves its gap until the full road numbers the log anew.
//
// The rules: bands 80 m (b) and 40 m (c), DOK and country multipliers per
// band in the first and second multiplier column, a call worked again on
// the same band marked as a duplicate, no serial numbers.

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "contest/log/cont_log_alle.h"
#include "contest/log/contact_identity.h"
#include "contest/log/log_judge.h"
#include "contest/records/call_begrenzung.h"
#include "contest/records/multi_typ.h"
#include "contest/rules/contest_fkt.h"
#include "contest/tables/contest_keys.h"
#include "foundation/dates/vqdates.h"
#include "platform/sqlite/connection.h"
#include "storage/database/sql_database.h"
#include "storage/database/sqlite_driver_liste.h"
#include "tests/fixtures/contest/contest_tables_fixture.h"
#include "tests/fixtures/contest/test_doubles.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;

std::string lines(const QStringList& rows) { return rows.join(u'\n').toStdString(); }

class JudgeRoads : public ContestTablesTest {
 public:
  JudgeRoads() {
    newLog();
    rec.BandArray[1] = u'b';
    rec.BandArray[2] = u'c';
    rec.ModeArray[1] = u"CW"_s;
    rec.MultiSet.include(mt::dok);
    rec.MultiSet.include(mt::dxcc);
    rec.MultiProAbweichendMulti4 = 4;
    rec.cMultiName = u"DOK"_s;
    rec.cmulti2name = u"DXCC"_s;
    rec.Callbegrenzung = CallBandKeineMeldung;
    rules.emplace(kopf.GetQSOTyp(), log);
    judge.emplace(*rules, rec, kopf, kopfZus);
  }
  ~JudgeRoads() override {
    judge.reset();
    rules.reset();
  }

  // A new log of contest type typ in the header table, on which the judge
  // stands (once rules are set).
  void newLog(char typ = 'x') {
    judge.reset();
    rules.reset();
    TContestKopf k{};
    k.typ = typ;
    setShortText(k.Name, u"Richter"_s);
    kopf.Clear();
    kopf.setRec(k);
    EXPECT_TRUE(kopf.Add());
    log = kopf.getRecKopf().Nummer;
    auto z = std::make_unique<TContestKopfZus>();
    z->Nummer = log;
    kopfZus.Clear();
    kopfZus.setRec(*z);
    EXPECT_TRUE(kopfZus.Add());
  }

  // A contact at hh:mm of the contest day, its fields as the entry leaves
  // them.
  void fill(TdbContest& q, const QString& call, QChar band, const QString& time, const QString& dok,
            const QString& country) const {
    q.setclCALL(call);
    q.setclBandcode(band);
    q.setclMode(u"CW"_s);
    q.setclDatum(day);
    q.setclZeit(oDates->TimeStringToTime(time, u"hh:mm"_s));
    q.setclRSTs(u"599"_s);
    q.setclRSTr(u"599"_s + dok);
    q.setclDOK(dok, u'1');
    q.setclDXCC(country);
  }
  bool save(const QString& call, QChar band, const QString& time, const QString& dok, const QString& country,
            const std::function<void(TdbContest&)>& more = {}) {
    TdbContest q(kopf.GetQSOTyp(), log);
    q.Clear();
    fill(q, call, band, time, dok, country);
    if (more) more(q);
    StoreRequest request;
    request.imported = true;
    std::int32_t points = 0;
    return judge->store(q, request, points);
  }
  // The row of the contact of that call and time.
  int rowOf(const QString& call, const QString& time) const {
    TdbContest t(kopf.GetQSOTyp(), log);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true))
      if (t.clCALL() == call && oDates->TimeToTimeString(t.clZeit(), u"hh:mm"_s) == time) return t.getWorkRefNr();
    return 0;
  }
  // "QSO ändern": the contact read, changed and stored.
  bool correct(const QString& call, const QString& time, const std::function<void(TdbContest&)>& change) {
    const int ref = rowOf(call, time);
    if (!judge->noteBefore(ref)) return false;
    TdbContest q(kopf.GetQSOTyp(), log);
    if (!q.reloadRef(ref)) return false;
    change(q);
    return judge->correct(q, true);
  }
  bool remove(const QString& call, const QString& time) {
    const int ref = rowOf(call, time);
    return judge->noteBefore(ref) && judge->remove(ref);
  }

  // The log in the order of time: number, call, band, duplicate mark and
  // the two multiplier columns.
  std::string marks() const {
    QStringList rows;
    TdbContest t(kopf.GetQSOTyp(), log);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true))
      rows << u"%1 %2 %3 %4 %5 %6"_s.arg(t.clNummer())
                  .arg(t.clCALL(), oDates->TimeToTimeString(t.clZeit(), u"hh:mm"_s), QString(t.clBandcode()),
                       t.clistdoppelt() ? u"D"_s : u"-"_s, (t.clMulti() + u'/' + t.clmulti2()));
    return lines(rows);
  }
  // The contacts and multipliers the header keeps for bands b and c.
  std::string header() const {
    TdbContest h(eContestKopf, 0);
    EXPECT_TRUE(h.FindeNr(log));
    const TContestKopf k = h.getRecKopf();
    return u"b %1/%2 c %3/%4"_s.arg(k.wagKopf1[0]).arg(k.wagKopf1[5]).arg(k.wagKopf1[1]).arg(k.wagKopf1[6])
        .toStdString();
  }
  // Marks spoilt as another program leaves them, which writes no verdicts.
  void spoil() {
    TdbContest t(kopf.GetQSOTyp(), log);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true)) {
      t.setclistdoppelt(!t.clistdoppelt());
      t.setclMulti(u"X"_s);
      t.setclmulti2(QString());
      ASSERT_TRUE(t.Change(eDBChangeStd));
    }
  }

  // A judge opened anew saves a contact, corrects it and deletes it, each
  // without a word to the operator.
  void takesContactsAsBefore() {
    judge.reset();
    judge.emplace(*rules, rec, kopf, kopfZus);
    presenter.messages.clear();
    ASSERT_TRUE(judge->open());
    ASSERT_TRUE(save(u"OE1XY"_s, u'c', u"10:10"_s, QString(), u"OE"_s));
    ASSERT_TRUE(correct(u"OE1XY"_s, u"10:10"_s, [](TdbContest& q) { q.setclCALL(u"OE1XZ"_s); }));
    ASSERT_TRUE(remove(u"OE1XZ"_s, u"10:10"_s));
    EXPECT_TRUE(presenter.messages.isEmpty()) << presenter.messages.value(0).text.toStdString();
  }

  // The counts the judge shows are those a count of the whole log gives.
  void expectCountsOfACount() {
    const LogCounts taken = judge->counts();
    judge->forgetCounts();
    const LogCounts counted = judge->counts();
    EXPECT_EQ(taken.qso, counted.qso);
    EXPECT_EQ(taken.multipliers, counted.multipliers);
    EXPECT_EQ(taken.points, counted.points);
    EXPECT_EQ(taken.contacts, counted.contacts);
  }

  RecordingProgress progress;
  Hook<ProgressWindows>::Scope progressScope{&progress};
  const std::int32_t day = oDates->DMYtoDate(7, 3, 2024);
  TdbContest kopf{eContestKopf, 0};
  TdbContest kopfZus{eContestKopfZus, 0};
  TContestRec rec;
  std::int32_t log = 0;
  std::optional<TContLogAlle> rules;
  std::optional<LogJudge> judge;
};

// The five contacts every road starts from.
void typeFive(JudgeRoads& t) {
  ASSERT_TRUE(t.save(u"DL1AA"_s, u'b', u"10:00"_s, u"A01"_s, u"DL"_s));
  ASSERT_TRUE(t.save(u"DL2BB"_s, u'b', u"10:01"_s, u"A01"_s, u"DL"_s));
  ASSERT_TRUE(t.save(u"F5CC"_s, u'b', u"10:02"_s, QString(), u"F"_s));
  ASSERT_TRUE(t.save(u"DL1AA"_s, u'b', u"10:03"_s, u"A01"_s, u"DL"_s));
  ASSERT_TRUE(t.save(u"DL1AA"_s, u'c', u"10:04"_s, u"A01"_s, u"DL"_s));
}

TEST_F(JudgeRoads, EachRoadLeavesTheMarksOfTheRules) {
  ASSERT_TRUE(judge->open());
  typeFive(*this);
  // The first DOK and country on each band carry the multiplier (a German
  // station brings its DOK, not its country); a call worked again on the
  // band is a duplicate and carries none.
  EXPECT_EQ(marks(), lines({u"1 DL1AA 10:00 b - A01/"_s, u"2 DL2BB 10:01 b - /"_s, u"3 F5CC 10:02 b - /F"_s,
                            u"4 DL1AA 10:03 b D /"_s, u"5 DL1AA 10:04 c - A01/"_s}));
  EXPECT_EQ(header(), "b 4/2 c 1/1");

  // A late entry takes the next number and a new DOK, and makes DL2BB's
  // later contact a duplicate.
  ASSERT_TRUE(save(u"DL2BB"_s, u'b', u"09:58"_s, u"B02"_s, u"DL"_s));
  EXPECT_EQ(marks(), lines({u"6 DL2BB 09:58 b - B02/"_s, u"1 DL1AA 10:00 b - A01/"_s, u"2 DL2BB 10:01 b D /"_s,
                            u"3 F5CC 10:02 b - /F"_s, u"4 DL1AA 10:03 b D /"_s, u"5 DL1AA 10:04 c - A01/"_s}));
  EXPECT_EQ(header(), "b 5/3 c 1/1");

  // A correction of the late contact's call: DL2BB's contact counts again.
  ASSERT_TRUE(correct(u"DL2BB"_s, u"09:58"_s, [](TdbContest& q) { q.setclCALL(u"DL9ZZ"_s); }));
  EXPECT_EQ(marks(), lines({u"6 DL9ZZ 09:58 b - B02/"_s, u"1 DL1AA 10:00 b - A01/"_s, u"2 DL2BB 10:01 b - /"_s,
                            u"3 F5CC 10:02 b - /F"_s, u"4 DL1AA 10:03 b D /"_s, u"5 DL1AA 10:04 c - A01/"_s}));
  EXPECT_EQ(header(), "b 5/3 c 1/1");

  // A band change: F5CC moves to 40 m, where F is new, and 80 m loses F.
  ASSERT_TRUE(correct(u"F5CC"_s, u"10:02"_s, [](TdbContest& q) { q.setclBandcode(u'c'); }));
  EXPECT_EQ(marks(), lines({u"6 DL9ZZ 09:58 b - B02/"_s, u"1 DL1AA 10:00 b - A01/"_s, u"2 DL2BB 10:01 b - /"_s,
                            u"3 F5CC 10:02 c - /F"_s, u"4 DL1AA 10:03 b D /"_s, u"5 DL1AA 10:04 c - A01/"_s}));
  EXPECT_EQ(header(), "b 4/2 c 2/2");

  // A time correction that moves the last contact before all others: it
  // keeps its row, and its place in the order of time.
  ASSERT_TRUE(correct(u"DL1AA"_s, u"10:04"_s,
                      [&](TdbContest& q) { q.setclZeit(oDates->TimeStringToTime(u"09:00"_s, u"hh:mm"_s)); }));
  EXPECT_EQ(marks(), lines({u"5 DL1AA 09:00 c - A01/"_s, u"6 DL9ZZ 09:58 b - B02/"_s, u"1 DL1AA 10:00 b - A01/"_s,
                            u"2 DL2BB 10:01 b - /"_s, u"3 F5CC 10:02 c - /F"_s, u"4 DL1AA 10:03 b D /"_s}));
  EXPECT_EQ(header(), "b 4/2 c 2/2");

  // A deletion: B02 goes from 80 m, and the number leaves a gap.
  ASSERT_TRUE(remove(u"DL9ZZ"_s, u"09:58"_s));
  EXPECT_EQ(marks(), lines({u"5 DL1AA 09:00 c - A01/"_s, u"1 DL1AA 10:00 b - A01/"_s, u"2 DL2BB 10:01 b - /"_s,
                            u"3 F5CC 10:02 c - /F"_s, u"4 DL1AA 10:03 b D /"_s}));
  EXPECT_EQ(header(), "b 3/1 c 2/2");

  // Another program writes without verdicts; the full road judges the log
  // again and numbers it in the order of time.
  spoil();
  ASSERT_TRUE(judge->recount());
  EXPECT_EQ(marks(), lines({u"1 DL1AA 09:00 c - A01/"_s, u"2 DL1AA 10:00 b - A01/"_s, u"3 DL2BB 10:01 b - /"_s,
                            u"4 F5CC 10:02 c - /F"_s, u"5 DL1AA 10:03 b D /"_s}));
  EXPECT_EQ(header(), "b 3/1 c 2/2");
}

// An older version stored a call as its entry showed it, its zeros
// slashed; another program the same station with the digit. Opened, the
// log holds every call with the digit, and a station's second contact on a
// band is a duplicate in whichever form either came; so is one stored now.
TEST_F(JudgeRoads, AnOlderLogsSlashedZerosAreTheDigit) {
  const auto older = [&](const QString& call, QChar band, const QString& time, const QString& dok) {
    TdbContest q(kopf.GetQSOTyp(), log);
    q.Clear();
    fill(q, call, band, time, dok, u"DL"_s);
    EXPECT_TRUE(q.Add());
  };
  older(u"DLØGTH"_s, u'b', u"10:00"_s, u"A01"_s);
  older(u"DK0NA/P"_s, u'b', u"10:01"_s, u"B02"_s);
  older(u"DL0GTH"_s, u'b', u"10:02"_s, u"A01"_s);
  older(u"DKØNA"_s, u'b', u"10:03"_s, u"B02"_s);
  older(u"DKØNA"_s, u'c', u"10:04"_s, u"B02"_s);
  ASSERT_TRUE(judge->open());
  ASSERT_TRUE(save(u"DL0GTH"_s, u'c', u"10:05"_s, u"A01"_s, u"DL"_s));
  ASSERT_TRUE(save(u"DK0NA"_s, u'c', u"10:06"_s, u"B02"_s, u"DL"_s));
  EXPECT_EQ(marks(), lines({u"1 DL0GTH 10:00 b - A01/"_s, u"2 DK0NA/P 10:01 b - B02/"_s, u"3 DL0GTH 10:02 b D /"_s,
                            u"4 DK0NA 10:03 b D /"_s, u"5 DK0NA 10:04 c - B02/"_s, u"6 DL0GTH 10:05 c - A01/"_s,
                            u"7 DK0NA 10:06 c D /"_s}));
  EXPECT_EQ(header(), "b 4/2 c 3/2");
}

// A duplicate carries no multiplier, whatever value it brings: the header
// counts the multipliers its contacts are marked with. Its first contact
// deleted, the second is no duplicate and brings its DOK.
TEST_F(JudgeRoads, ADuplicateBringsNoMultiplier) {
  ASSERT_TRUE(judge->open());
  ASSERT_TRUE(save(u"DL1AA"_s, u'b', u"10:00"_s, u"A01"_s, u"DL"_s));
  ASSERT_TRUE(save(u"DL1AA"_s, u'b', u"10:01"_s, u"B36"_s, u"DL"_s));
  EXPECT_EQ(marks(), lines({u"1 DL1AA 10:00 b - A01/"_s, u"2 DL1AA 10:01 b D /"_s}));
  EXPECT_EQ(header(), "b 2/1 c 0/0");
  ASSERT_TRUE(remove(u"DL1AA"_s, u"10:00"_s));
  EXPECT_EQ(marks(), lines({u"2 DL1AA 10:01 b - B36/"_s}));
  EXPECT_EQ(header(), "b 1/1 c 0/0");
}

// Every kind of multiplier counted per band and once over all bands: the
// header and the lists of the multiplier grid hold the values the contacts
// are marked with, and no value only a duplicate brings; after a deletion
// that makes a duplicate count, and after the full road, too.
TEST_F(JudgeRoads, EveryMultiplierCountEqualsTheMarks) {
  const struct {
    const char* kind;
    std::uint8_t code;
    QString column;
    // The field of a contact set to value i, and value i as its mark shows.
    std::function<void(TdbContest&, int)> value;
    QStringList shown;
  } kinds[] = {
      {"DOK", mt::dok, u"DOK"_s, [](TdbContest& q, int i) { q.setclDOK(u"ABCD"_s.mid(i, 1) + u"01"_s, u'1'); },
       {u"A01"_s, u"B01"_s, u"C01"_s, u"D01"_s}},
      {"DXCC", mt::dxcc, u"DXCC"_s,
       [](TdbContest& q, int i) { q.setclDXCC(QStringList{u"F"_s, u"G"_s, u"OK"_s, u"SP"_s}[i]); },
       {u"F"_s, u"G"_s, u"OK"_s, u"SP"_s}},
      {"prefix", mt::prefix, u"Prefix"_s,
       [](TdbContest& q, int i) { q.setclPrefix(QStringList{u"F5"_s, u"G4"_s, u"OK1"_s, u"SP9"_s}[i]); },
       {u"F5"_s, u"G4"_s, u"OK1"_s, u"SP9"_s}},
      {"locator field", mt::locator4, u"Loc"_s,
       [](TdbContest& q, int i) { q.setclLOC(QStringList{u"JO62QM"_s, u"JO31AB"_s, u"IO91WM"_s, u"KN08AA"_s}[i]); },
       {u"JO62"_s, u"JO31"_s, u"IO91"_s, u"KN08"_s}},
      {"district", mt::district, u"Distrikt"_s,
       [](TdbContest& q, int i) { q.setclDOK(u"ABCD"_s.mid(i, 1) + u"01"_s, u'1'); }, {u"A"_s, u"B"_s, u"C"_s, u"D"_s}},
  };
  // Call, band, time and value of each contact; the duplicates (the same
  // call on the band) at 10:01, 10:05 and 10:07, the last two with values
  // no other contact on their band carries.
  const struct {
    QString call;
    QChar band;
    QString time;
    int value;
  } contacts[] = {{u"DL1AA"_s, u'b', u"10:00"_s, 0}, {u"DL1AA"_s, u'b', u"10:01"_s, 1},
                  {u"DL1AA"_s, u'c', u"10:02"_s, 1}, {u"DL2BB"_s, u'b', u"10:03"_s, 0},
                  {u"DL3CC"_s, u'c', u"10:04"_s, 2}, {u"DL3CC"_s, u'c', u"10:05"_s, 3},
                  {u"DL4DD"_s, u'b', u"10:06"_s, 1}, {u"DL2BB"_s, u'b', u"10:07"_s, 2}};
  // The values marked, by contact (-1: none): per band and once over all
  // bands; before and after the deletion of DL2BB's first contact.
  const QList<int> marked[2][2] = {{{0, -1, 1, -1, 2, -1, 1, -1}, {0, -1, 1, 2, -1, 1, 2}},
                                   {{0, -1, 1, -1, 2, -1, -1, -1}, {0, -1, 1, 2, -1, -1, -1}}};
  for (const auto& k : kinds) {
    for (const std::uint8_t pro : {0, 1}) {
      SCOPED_TRACE(std::string(k.kind) + (pro == 0 ? " per band" : " once"));
      newLog();
      rec.MultiSet = {k.code};
      rec.MultiPro = pro;
      rec.cMultiName = k.column;
      rec.cmulti2name.clear();
      for (int i = 0; i < 4; ++i)
        rec.DistriktMultiErlaubtArray[i + 1] = k.code == mt::district ? u"ABCD"_s[i] : QChar();
      rules.emplace(kopf.GetQSOTyp(), log);
      judge.emplace(*rules, rec, kopf, kopfZus);
      ASSERT_TRUE(judge->open());
      for (const auto& c : contacts)
        ASSERT_TRUE(save(c.call, c.band, c.time, QString(), u"DL"_s, [&](TdbContest& q) { k.value(q, c.value); }));
      const auto check = [&](const QList<int>& expected, const char* stage) {
        SCOPED_TRACE(stage);
        // The marks of the contacts in the order of time, and the values
        // marked on each band.
        QList<int> marks;
        std::map<QChar, QStringList> onBand;
        TdbContest t(kopf.GetQSOTyp(), log);
        for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true)) {
          marks << int(k.shown.indexOf(t.clMulti()));
          if (!t.clMulti().isEmpty()) onBand[pro == 0 ? t.clBandcode() : u'b'] << t.clMulti();
        }
        EXPECT_EQ(marks, expected);
        TdbContest h(eContestKopf, 0);
        ASSERT_TRUE(h.FindeNr(log));
        const TContestKopf head = h.getRecKopf();
        EXPECT_EQ(qsizetype(head.wagKopf1[5]), onBand[u'b'].size());
        EXPECT_EQ(qsizetype(head.wagKopf1[6]), pro == 0 ? onBand[u'c'].size() : 0);
        for (const QChar band : {u'b', u'c'}) {
          auto lists = std::make_unique<TMultiesArray>();
          judge->fillLists(band, u"a"_s, *lists);
          QStringList listed;
          for (int i = 1; i <= multiesPerKind; ++i)
            if (const QString v = (*lists)[multiesEntry(k.code, i)].s.trimmed(); !v.isEmpty()) listed << v;
          QStringList shown = onBand[pro == 0 ? band : u'b'];
          shown.sort();
          EXPECT_EQ(listed.join(u' ').toStdString(), shown.join(u' ').toStdString())
              << "lists of band " << char(band.unicode());
        }
      };
      check(marked[pro][0], "saved");
      ASSERT_TRUE(remove(u"DL2BB"_s, u"10:03"_s));
      check(marked[pro][1], "DL2BB's first contact deleted");
      ASSERT_TRUE(judge->recount());
      check(marked[pro][1], "the full road");
    }
  }
}

// A value that did not count for the contact that carried it (its kind
// refused it for that contact) is no value worked: the next contact that
// carries it and counts brings it. So on every road: saved in the order
// made, the refused one stored late (before the one that counts), the
// one that counts corrected, and the full road; the header counts what the
// marks show.
TEST_F(JudgeRoads, AValueThatDidNotCountIsNoValueWorked) {
  const struct {
    const char* what;
    char typ;
    std::uint8_t kind;
    QString column;
    // The refused contact's fields and the counting one's.
    std::function<void(TdbContest&)> refused, counting;
    QString mark;
  } cases[] = {
      // A district counts by the contact's whole DOK: "B123" is no DOK of
      // district B (at most three characters).
      {"a district refused by its DOK", 'x', mt::district, u"Distrikt"_s,
       [](TdbContest& q) { q.setclDOK(u"B123"_s, u'B'); }, [](TdbContest& q) { q.setclDOK(u"B02"_s, u'B'); },
       u"B"_s},
      // In the IPARC contest a station that sends a state brings the
      // state, not its country; one that sends none brings the country.
      {"a country of a station sending a state", 'Z', mt::dxcc, u"DXCC"_s,
       [](TdbContest& q) { q.setclWAZ(u"NY"_s); }, [](TdbContest& q) { q.setclWAZ(QString()); }, u"K"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto setUp = [&] {
      newLog(c.typ);
      rec.MultiSet = {c.kind};
      rec.MultiPro = 0;
      rec.Callbegrenzung = CallBandKeineMeldung;
      rec.KennwortInRSTrMulti.clear();
      rec.cMultiName = c.column;
      rec.cmulti2name.clear();
      rec.DistriktMultiErlaubtArray[1] = u'B';
      rules.emplace(kopf.GetQSOTyp(), log);
      judge.emplace(*rules, rec, kopf, kopfZus);
      ASSERT_TRUE(judge->open());
    };
    const auto contact = [&](const QString& call, const QString& time, const std::function<void(TdbContest&)>& f) {
      return save(call, u'b', time, QString(), u"K"_s, [&](TdbContest& q) {
        q.setclCALL(call);
        f(q);
      });
    };
    const std::string counted =
        lines({u"1 W1AW 10:00 b - /"_s, u"2 W2AW 10:01 b - "_s + c.mark + u'/', u"3 W3AW 10:02 b - /"_s});
    const std::string header = "b 3/1 c 0/0";
    setUp();
    ASSERT_TRUE(contact(u"W1AW"_s, u"10:00"_s, c.refused));
    ASSERT_TRUE(contact(u"W2AW"_s, u"10:01"_s, c.counting));
    ASSERT_TRUE(contact(u"W3AW"_s, u"10:02"_s, c.counting));
    EXPECT_EQ(marks(), counted);
    EXPECT_EQ(this->header(), header);
    ASSERT_TRUE(correct(u"W2AW"_s, u"10:01"_s, [](TdbContest& q) { q.setclMode(u"CW"_s); }));
    EXPECT_EQ(marks(), counted);
    EXPECT_EQ(this->header(), header);
    ASSERT_TRUE(judge->recount());
    EXPECT_EQ(marks(), counted);
    EXPECT_EQ(this->header(), header);
    // The refused contact stored after the others, made before them.
    setUp();
    ASSERT_TRUE(contact(u"W2AW"_s, u"10:01"_s, c.counting));
    ASSERT_TRUE(contact(u"W3AW"_s, u"10:02"_s, c.counting));
    ASSERT_TRUE(contact(u"W1AW"_s, u"10:00"_s, c.refused));
    EXPECT_EQ(marks(), lines({u"3 W1AW 10:00 b - /"_s, u"1 W2AW 10:01 b - "_s + c.mark + u'/', u"2 W3AW 10:02 b - /"_s}));
    EXPECT_EQ(this->header(), header);
  }
}

// An import stores its records in one batch, some made before contacts of
// the log and before each other; the batch leaves the marks of the rules.
TEST_F(JudgeRoads, AnImportBatchLeavesTheMarksOfTheRules) {
  ASSERT_TRUE(judge->open());
  typeFive(*this);
  ASSERT_TRUE(judge->beginBatch());
  for (const auto& [call, band, time, dok, country] :
       {std::tuple{u"G4DD"_s, u'b', u"10:05"_s, QString(), u"G"_s},
        std::tuple{u"DL2BB"_s, u'c', u"09:30"_s, u"B02"_s, u"DL"_s},
        std::tuple{u"DL1AA"_s, u'b', u"09:40"_s, u"A01"_s, u"DL"_s}}) {
    ASSERT_TRUE(save(call, band, time, dok, country));
    ASSERT_TRUE(judge->storedInBatch());
  }
  ASSERT_TRUE(judge->endBatch());
  EXPECT_EQ(marks(), lines({u"7 DL2BB 09:30 c - B02/"_s, u"8 DL1AA 09:40 b - A01/"_s, u"1 DL1AA 10:00 b D /"_s,
                            u"2 DL2BB 10:01 b - /"_s, u"3 F5CC 10:02 b - /F"_s, u"4 DL1AA 10:03 b D /"_s,
                            u"5 DL1AA 10:04 c - A01/"_s, u"6 G4DD 10:05 b - /G"_s}));
  EXPECT_EQ(header(), "b 6/3 c 2/2");
}

// A log of the generic VHF contest keeps in its header what it worked, as
// each road leaves the log: the km, locator fields, countries and number
// of its contacts that are no duplicates, and the distance of the farthest.
// A contact another program stored past the judge counts once the log
// opens again.
TEST_F(JudgeRoads, ADistanceLogKeepsWhatItWorkedInItsHeader) {
  newLog('0');
  rules.emplace(kopf.GetQSOTyp(), log);
  judge.emplace(*rules, rec, kopf, kopfZus);
  const auto summary = [&] {
    TdbContest h(eContestKopf, 0);
    EXPECT_TRUE(h.FindeNr(log));
    const TContestKopf k = h.getRecKopf();
    return u"%1 km, %2 squares, %3 countries, %4 contacts, ODX %5"_s.arg(k.GesKm)
        .arg(k.GrossF)
        .arg(k.Laender)
        .arg(k.Verbindg)
        .arg(k.ODX)
        .toStdString();
  };
  const auto at = [](const QString& locator, std::int32_t km) {
    return [=](TdbContest& q) {
      q.setclLOC(locator);
      q.setclkm(km);
    };
  };
  ASSERT_TRUE(judge->open());
  EXPECT_EQ(summary(), "0 km, 0 squares, 0 countries, 0 contacts, ODX 0");

  // Typed: DL1AA again on 80 m is a duplicate and brings nothing.
  ASSERT_TRUE(save(u"DL1AA"_s, u'b', u"10:00"_s, QString(), u"DL"_s, at(u"JO31AA"_s, 312)));
  ASSERT_TRUE(save(u"F5CC"_s, u'b', u"10:01"_s, QString(), u"F"_s, at(u"JN18AA"_s, 700)));
  ASSERT_TRUE(save(u"DL1AA"_s, u'b', u"10:02"_s, QString(), u"DL"_s, at(u"JO31AA"_s, 312)));
  ASSERT_TRUE(save(u"OK1FF"_s, u'c', u"10:03"_s, QString(), u"OK"_s, at(u"JO70AA"_s, 250)));
  EXPECT_EQ(summary(), "1262 km, 3 squares, 3 countries, 3 contacts, ODX 700");

  // Imported, one of them before the others, in a square worked already.
  ASSERT_TRUE(judge->beginBatch());
  ASSERT_TRUE(save(u"G4DD"_s, u'b', u"10:04"_s, QString(), u"G"_s, at(u"IO91AA"_s, 900)));
  ASSERT_TRUE(judge->storedInBatch());
  ASSERT_TRUE(save(u"DL2BB"_s, u'b', u"09:59"_s, QString(), u"DL"_s, at(u"jo31bb"_s, 310)));
  ASSERT_TRUE(judge->storedInBatch());
  ASSERT_TRUE(judge->endBatch());
  EXPECT_EQ(summary(), "2472 km, 4 squares, 4 countries, 5 contacts, ODX 900");

  // Corrected: F5CC's locator; then the call of DL2BB's contact, which
  // makes the later DL1AA the duplicate, and deleted: G4DD.
  ASSERT_TRUE(correct(u"F5CC"_s, u"10:01"_s, at(u"JN19AA"_s, 650)));
  EXPECT_EQ(summary(), "2422 km, 4 squares, 4 countries, 5 contacts, ODX 900");
  ASSERT_TRUE(correct(u"DL2BB"_s, u"09:59"_s, [](TdbContest& q) { q.setclCALL(u"DL1AA"_s); }));
  EXPECT_EQ(summary(), "2110 km, 4 squares, 4 countries, 4 contacts, ODX 900");
  ASSERT_TRUE(remove(u"G4DD"_s, u"10:04"_s));
  EXPECT_EQ(summary(), "1210 km, 3 squares, 3 countries, 3 contacts, ODX 650");

  // Another program's contact, and the log opened again.
  TdbContest t(kopf.GetQSOTyp(), log);
  t.Clear();
  fill(t, u"SP9HH"_s, u'c', u"10:05"_s, QString(), u"SP"_s);
  at(u"JO90AA"_s, 480)(t);
  ASSERT_TRUE(t.Add());
  judge.reset();
  judge.emplace(*rules, rec, kopf, kopfZus);
  ASSERT_TRUE(judge->open());
  EXPECT_EQ(summary(), "1690 km, 4 squares, 4 countries, 4 contacts, ODX 650");
}

// The full road on opening: a log whose verdicts were never written (a
// file of another program) is judged; one with a gap is numbered anew; one
// the judge left is only counted.
TEST_F(JudgeRoads, OpeningJudgesWhatTheJudgeDidNotLeave) {
  ASSERT_TRUE(judge->open());
  typeFive(*this);
  const std::string judged = marks();
  spoil();
  progress.setups.clear();
  ASSERT_TRUE(judge->open());
  EXPECT_EQ(marks(), judged);
  ASSERT_TRUE(remove(u"DL2BB"_s, u"10:01"_s));
  ASSERT_TRUE(judge->open());
  EXPECT_EQ(marks(), lines({u"1 DL1AA 10:00 b - A01/"_s, u"2 F5CC 10:02 b - /F"_s, u"3 DL1AA 10:03 b D /"_s,
                            u"4 DL1AA 10:04 c - A01/"_s}));
  progress.setups.clear();
  ASSERT_TRUE(judge->open());
  for (const ProgressSetup& p : progress.setups) EXPECT_NE(p.Zeile, u"Neunummerierung"_s);
}

// A file another tool wrote: rows deleted and renumbered out of the order
// of time, marks spoilt. It opens, is judged and numbered anew, and takes
// contacts; of its contacts nothing changes but marks and numbers.
TEST_F(JudgeRoads, AFileAnotherToolWroteOpensAndTakesContacts) {
  ASSERT_TRUE(judge->open());
  typeFive(*this);
  const QString table = contestTableName(kopf.GetQSOTyp(), log);
  exec(eTreiberTabUserContest, u"DELETE FROM "_s + table + u" WHERE hrowID = 3"_s);
  exec(eTreiberTabUserContest, u"UPDATE "_s + table + u" SET hrowID = 40 WHERE hrowID = 1"_s);
  spoil();
  const auto identities = [&] {
    QStringList all;
    TdbContest t(kopf.GetQSOTyp(), log);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true)) all << contactIdentity(t);
    return all;
  };
  const QStringList before = identities();
  judge.reset();
  judge.emplace(*rules, rec, kopf, kopfZus);
  ASSERT_TRUE(judge->open());
  EXPECT_EQ(identities(), before);
  EXPECT_EQ(marks(), lines({u"1 DL1AA 10:00 b - A01/"_s, u"2 DL2BB 10:01 b - /"_s, u"3 DL1AA 10:03 b D /"_s,
                            u"4 DL1AA 10:04 c - A01/"_s}));
  ASSERT_TRUE(save(u"G4DD"_s, u'b', u"10:05"_s, QString(), u"G"_s));
  EXPECT_TRUE(presenter.messages.isEmpty());
}

// Files another tool left with numbers out of order: two rows that took
// each other's numbers (no gap), the first number gone, a serial number
// sent twice. Each opens; without serial numbers it stands 1, 2, 3 ... in
// the order of time, with serial numbers every contact keeps its number;
// of its contacts nothing changes but numbers and marks, and the next
// contact takes the number after the highest.
TEST_F(JudgeRoads, AFileWithNumbersOutOfOrderOpensInOrderOrKept) {
  const QString table = contestTableName(kopf.GetQSOTyp(), log);
  const auto move = [&](int from, int to) {
    exec(eTreiberTabUserContest, u"UPDATE %1 SET hrowID = %2 WHERE hrowID = %3"_s.arg(table).arg(to).arg(from));
  };
  const struct {
    const char* what;
    std::function<void()> damage;
    QList<int> kept;  // the numbers in the order of time, where they are kept
  } files[] = {
      {"two rows swapped", [&] {
         move(2, 99);
         move(4, 2);
         move(99, 4);
       }, {1, 4, 3, 2, 5}},
      {"the first number gone", [&] { move(1, 6); }, {6, 2, 3, 4, 5}},
      {"a serial number twice",
       [&] {
         TdbContest t(kopf.GetQSOTyp(), log);
         ASSERT_TRUE(t.FindByRef(3));
         t.setcllfdNummer(2);
         ASSERT_TRUE(t.Change(eDBChangeStd));
       },
       {1, 2, 3, 4, 5}},
  };
  // The verdicts the rules give the five contacts, numbered.
  const auto judged = [](const QList<int>& n) {
    return lines({u"%1 DL1AA 10:00 b - A01/"_s.arg(n[0]), u"%1 DL2BB 10:01 b - /"_s.arg(n[1]),
                  u"%1 F5CC 10:02 b - /F"_s.arg(n[2]), u"%1 DL1AA 10:03 b D /"_s.arg(n[3]),
                  u"%1 DL1AA 10:04 c - A01/"_s.arg(n[4])});
  };
  const auto identities = [&] {
    QStringList all;
    TdbContest t(kopf.GetQSOTyp(), log);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true)) all << contactIdentity(t);
    return all;
  };
  for (const bool serials : {false, true}) {
    rec.ZweitRSTs = serials ? mt::serialOverLog : 0;
    for (const auto& file : files) {
      SCOPED_TRACE(std::string(serials ? "serial numbers, " : "") + file.what);
      exec(eTreiberTabUserContest, u"DELETE FROM "_s + table);
      exec(eTreiberTabUserContest, u"DELETE FROM sqlite_sequence WHERE name = '"_s + table + u"'"_s);
      judge.reset();
      judge.emplace(*rules, rec, kopf, kopfZus);
      ASSERT_TRUE(judge->open());
      typeFive(*this);
      file.damage();
      spoil();
      const QStringList before = identities();
      judge.reset();
      judge.emplace(*rules, rec, kopf, kopfZus);
      ASSERT_TRUE(judge->open());
      EXPECT_EQ(identities(), before);
      const QList<int> numbers = serials ? file.kept : QList<int>{1, 2, 3, 4, 5};
      EXPECT_EQ(marks(), judged(numbers));
      ASSERT_TRUE(save(u"G4DD"_s, u'b', u"10:05"_s, QString(), u"G"_s));
      EXPECT_EQ(rowOf(u"G4DD"_s, u"10:05"_s), *std::max_element(numbers.begin(), numbers.end()) + 1);
    }
  }
}

// A large log numbered anew (its first contact deleted by another tool):
// every contact takes its number in the order of time, and the table keeps
// every index it had.
TEST_F(JudgeRoads, ALargeLogNumberedAnewKeepsItsIndexes) {
  ASSERT_TRUE(judge->open());
  constexpr int contacts = 1200;
  for (int i = 0; i < contacts; ++i)
    ASSERT_TRUE(save(u"DL%1X"_s.arg(i), u"bc"_s[i % 2], u"%1:%2"_s.arg(i / 60, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0')),
                     QString(), u"DL"_s));
  const QString table = contestTableName(kopf.GetQSOTyp(), log);
  const auto indexes = [&] {
    return rows(eTreiberTabUserContest,
                u"SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = '"_s + table + u"' ORDER BY name"_s);
  };
  const auto before = indexes();
  ASSERT_FALSE(before.isEmpty());
  exec(eTreiberTabUserContest, u"DELETE FROM "_s + table + u" WHERE hrowID = 1"_s);
  judge.reset();
  judge.emplace(*rules, rec, kopf, kopfZus);
  ASSERT_TRUE(judge->open());
  const auto numbersInTimeOrder = [&](const QString& first) {
    TdbContest t(kopf.GetQSOTyp(), log);
    int number = 0;
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true)) {
      ++number;
      EXPECT_EQ(t.clNummer(), number);
      EXPECT_EQ(t.clCALL(), number == 1 && !first.isEmpty() ? first : u"DL%1X"_s.arg(number - !first.isEmpty()));
      if (HasFailure()) break;
    }
    return number;
  };
  EXPECT_EQ(indexes(), before);
  EXPECT_EQ(numbersInTimeOrder(QString()), contacts - 1);
  // A late entry before every contact takes the next number; numbered
  // anew, the contacts take each other's numbers in a ring.
  ASSERT_TRUE(save(u"G4DD"_s, u'b', u"00:00"_s, QString(), u"G"_s));
  EXPECT_EQ(rowOf(u"G4DD"_s, u"00:00"_s), contacts);
  ASSERT_TRUE(judge->recount(true));
  EXPECT_EQ(indexes(), before);
  EXPECT_EQ(numbersInTimeOrder(u"G4DD"_s), contacts);
}

// A correction of a contact's name in the build's own contest (serial and
// member numbers, members counted per band) writes that contact and no
// other: every other row keeps every stored byte.
TEST_F(JudgeRoads, ACorrectionWritesOnlyTheContactsItChanges) {
  TContestKopf k = kopf.getRecKopf();
  k.typ = 'f';
  kopf.setRec(k);
  ASSERT_TRUE(kopf.Change(eDBChangeStd));
  oContestFkt->InitContestRec(rec, kopf, QChar(u'f'), false, 1);
  judge.reset();
  judge.emplace(*rules, rec, kopf, kopfZus);
  ASSERT_TRUE(judge->open());
  for (int i = 1; i <= 33; ++i) {
    TdbContest q(kopf.GetQSOTyp(), log);
    q.Clear();
    fill(q, u"DL"_s + QString::number(i % 10) + QChar(u'A' + i) + u"X"_s, u"bce"_s[i % 3],
         u"09:%1"_s.arg(i, 2, 10, QChar(u'0')), QString(), u"DL"_s);
    const QString member = QString::number(100 + i % 11);
    q.setclRSTr(u"599"_s + QString::number(i).rightJustified(3, u'0') + u'/' + member);
    q.setclCall2(member);
    StoreRequest request;
    request.imported = true;
    std::int32_t points = 0;
    ASSERT_TRUE(judge->store(q, request, points));
  }
  const QStringList before = storedContacts(kopf.GetQSOTyp(), log);
  ASSERT_TRUE(correct(u"DL0KX"_s, u"09:10"_s, [](TdbContest& q) { q.setclName(u"Jan"_s); }));
  const QStringList after = storedContacts(kopf.GetQSOTyp(), log);
  ASSERT_EQ(after.size(), before.size());
  QStringList written;
  for (qsizetype i = 0; i < after.size(); ++i)
    if (after[i] != before[i]) written << after[i].section(u'|', 3, 3);
  EXPECT_EQ(written, QStringList{u"DL0KX"_s});
}

// The judge's own table of marks, as another tool may leave it after the
// judge made it and its triggers on the log: dropped, replaced by a view,
// or by a table of another layout. The log takes contacts, corrections and
// deletions as before; a dropped table is made again, and nothing of a
// table or view that is not the judge's is touched.
TEST_F(JudgeRoads, TheMarkTableOfAnyShapeNeverStopsTheLog) {
  const QString table = contestTableName(kopf.GetQSOTyp(), log);
  const struct {
    const char* shape;
    QStringList sql;
  } shapes[] = {
      {"dropped", {u"DROP TABLE qy_judge"_s}},
      {"a view", {u"DROP TABLE qy_judge"_s, u"CREATE VIEW qy_judge AS SELECT 'x' AS tabelle, 'y' AS regeln"_s}},
      {"another layout",
       {u"DROP TABLE qy_judge"_s, u"CREATE TABLE qy_judge (wer TEXT, was INTEGER)"_s,
        u"INSERT INTO qy_judge VALUES ('fremd', 7)"_s}},
  };
  ASSERT_TRUE(judge->open());
  typeFive(*this);
  for (const auto& [shape, sql] : shapes) {
    SCOPED_TRACE(shape);
    const auto objects = [] {
      return rows(eTreiberTabUserContest, u"SELECT type, name, sql FROM sqlite_master WHERE name = 'qy_judge'"_s);
    };
    const auto foreignRows = [&] {
      return objects().value(0).value(0) == u"table"_s ? rows(eTreiberTabUserContest, u"SELECT * FROM qy_judge"_s)
                                                        : QList<QVariantList>{};
    };
    // The judge made its table and triggers; the tool changes the table.
    const QString left = objects().value(0).value(0).toString();
    if (!left.isEmpty()) exec(eTreiberTabUserContest, u"DROP "_s + left + u" qy_judge"_s);
    judge.reset();
    judge.emplace(*rules, rec, kopf, kopfZus);
    ASSERT_TRUE(judge->open());
    ASSERT_EQ(rows(eTreiberTabUserContest,
                   u"SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = '"_s + table + u"'"_s)
                  .size(),
              3);
    for (const QString& statement : sql) exec(eTreiberTabUserContest, statement);
    const bool foreign = QString::fromLatin1(shape) != u"dropped"_s;
    const auto before = objects();
    const auto beforeRows = foreignRows();

    takesContactsAsBefore();
    // The log's triggers stay: they write nothing of the mark's table.
    EXPECT_EQ(rows(eTreiberTabUserContest,
                   u"SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = '"_s + table + u"'"_s)
                  .size(),
              3);
    if (foreign) {
      EXPECT_EQ(objects(), before);
      EXPECT_EQ(foreignRows(), beforeRows);
    } else {
      EXPECT_EQ(objects().value(0).value(0), u"table"_s);
    }
  }
}

// The table where the judge leaves the log's counts, as another tool may
// leave it: dropped, replaced by a view, or by a table of another
// layout. The log takes contacts, corrections and deletions as before,
// and its counts are those of a count of the log; a dropped table is made
// again.
TEST_F(JudgeRoads, TheCountsTableOfAnyShapeNeverStopsTheLog) {
  const struct {
    const char* shape;
    QStringList sql;
    const char* left;
  } shapes[] = {
      {"dropped", {u"DROP TABLE qy_counts"_s}, "table"},
      {"a view", {u"DROP TABLE qy_counts"_s, u"CREATE VIEW qy_counts AS SELECT 1 AS tabelle"_s}, "view"},
      {"another layout", {u"DROP TABLE qy_counts"_s, u"CREATE TABLE qy_counts (wer TEXT)"_s}, "table"},
  };
  ASSERT_TRUE(judge->open());
  typeFive(*this);
  for (const auto& [shape, sql, left] : shapes) {
    SCOPED_TRACE(shape);
    const QList<QVariantList> kind = rows(eTreiberTabUserContest, u"SELECT type FROM sqlite_master WHERE name = 'qy_counts'"_s);
    if (!kind.isEmpty()) exec(eTreiberTabUserContest, u"DROP "_s + kind.value(0).value(0).toString() + u" qy_counts"_s);
    judge.reset();
    judge.emplace(*rules, rec, kopf, kopfZus);
    ASSERT_TRUE(judge->open());
    ASSERT_TRUE(save(u"OE1XW"_s, u'c', u"10:05"_s, QString(), u"OE"_s));
    for (const QString& statement : sql) exec(eTreiberTabUserContest, statement);

    takesContactsAsBefore();
    expectCountsOfACount();
    EXPECT_EQ(rows(eTreiberTabUserContest, u"SELECT type FROM sqlite_master WHERE name = 'qy_counts'"_s)
                  .value(0)
                  .value(0)
                  .toString()
                  .toStdString(),
              left);
  }
}

// The tables and triggers the judge keeps in an operator's file, dropped
// or emptied by another tool on its own connection: that tool's inserts,
// updates and deletions of contacts never fail, and the next opening
// judges the log (the copied contact a duplicate) and counts it as a
// count of the whole log does.
TEST_F(JudgeRoads, AnotherToolsWritesNeverFailOverTheJudgesBookkeeping) {
  const QString table = contestTableName(kopf.GetQSOTyp(), log);
  const QString path = oSQLiteDriverListe->connection(eTreiberTabUserContest)->path();
  const QString damages[] = {
      u"DROP TABLE qy_judge"_s,
      u"DELETE FROM qy_judge"_s,
      u"DROP TABLE qy_counts"_s,
      u"DELETE FROM qy_counts"_s,
      u"DROP TABLE IF EXISTS qy_serials"_s,
      u"DELETE FROM sqlite_sequence"_s,
      u"DROP TRIGGER \"qy_judge_"_s + table + u"_u\""_s,
  };
  ASSERT_TRUE(judge->open());
  typeFive(*this);
  int copies = 0;
  for (const QString& damage : damages) {
    SCOPED_TRACE(damage.toStdString());
    // The judge keeps its bookkeeping as a change leaves it.
    judge.reset();
    judge.emplace(*rules, rec, kopf, kopfZus);
    ASSERT_TRUE(judge->open());
    ASSERT_TRUE(save(u"OE%1XY"_s.arg(copies), u'c', u"11:%1"_s.arg(copies, 2, 10, QChar(u'0')), QString(),
                     u"OE"_s));
    {
      sqlite::Connection tool;
      ASSERT_TRUE(tool.open(path));
      ASSERT_TRUE(tool.exec(damage)) << tool.lastError().toStdString();
      // A copy of DL2BB's first contact, a row rewritten as it is, a
      // contact deleted.
      EXPECT_TRUE(tool.exec(u"INSERT INTO "_s + table + u" (Datum, Zeit, Call, Bandcode, Mode, DOK1, DOK2, Rec, "
                                                        u"RecSize) SELECT Datum, Zeit + 1, Call, Bandcode, Mode, DOK1, "
                                                        u"DOK2, Rec, RecSize FROM "_s +
                            table + u" WHERE Call = 'DL2BB' ORDER BY Datum, Zeit LIMIT 1"_s))
          << tool.lastError().toStdString();
      EXPECT_TRUE(tool.exec(u"UPDATE "_s + table + u" SET Rec = Rec WHERE Call = 'F5CC'"_s))
          << tool.lastError().toStdString();
      EXPECT_TRUE(tool.exec(u"DELETE FROM "_s + table + u" WHERE Call = 'OE%1XY'"_s.arg(copies)))
          << tool.lastError().toStdString();
    }
    ++copies;
    judge.reset();
    judge.emplace(*rules, rec, kopf, kopfZus);
    ASSERT_TRUE(judge->open());
    int duplicates = 0;
    TdbContest t(kopf.GetQSOTyp(), log);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true))
      if (t.clCALL() == u"DL2BB"_s) duplicates += t.clistdoppelt() ? 1 : 0;
    EXPECT_EQ(duplicates, copies);
    expectCountsOfACount();
  }
}

// The counts the judge leaves beside the log are taken only where the log
// agrees with what they were counted from. Another tool writes back the
// counts (and the mark) of an earlier state of the same log, valid bytes
// all, or counts that miss a contact at the log's write count as it
// stands: a program opening the log counts it anew, and shows what a
// count of the whole log gives.
TEST_F(JudgeRoads, CountsThatDoNotAgreeWithTheLogAreCountedAnew) {
  const QString table = contestTableName(kopf.GetQSOTyp(), log);
  const QString path = oSQLiteDriverListe->connection(eTreiberTabUserContest)->path();
  struct Earlier {
    QByteArray counts;
    QString mark;
  };
  const auto earlier = [&] {
    return Earlier{value(eTreiberTabUserContest, u"SELECT zaehlung FROM qy_counts"_s).toByteArray(),
                   value(eTreiberTabUserContest, u"SELECT regeln FROM qy_judge"_s).toString()};
  };
  // The counts' write count stands after their form's number (a 32-bit
  // number), a 64-bit number in the stream's byte order.
  const auto atWrites = [](QByteArray counts, qint64 writes) {
    for (int i = 0; i < 8; ++i) counts[4 + i] = char(writes >> (8 * (7 - i)));
    return counts;
  };
  const struct {
    const char* what;
    bool withMark;
    bool atTheLogsWrites;
  } writtenBack[] = {{"the counts", false, false}, {"the counts and the mark", true, false},
                     {"counts a contact short", false, true}};
  ASSERT_TRUE(judge->open());
  typeFive(*this);
  int extra = 0;
  for (const auto& [what, withMark, atTheLogsWrites] : writtenBack) {
    SCOPED_TRACE(what);
    const Earlier before = earlier();
    ASSERT_FALSE(before.counts.isEmpty());
    ASSERT_TRUE(save(u"OK%1AB"_s.arg(extra), u'b', u"12:%1"_s.arg(extra, 2, 10, QChar(u'0')), u"C%1"_s.arg(10 + extra),
                     u"OK"_s));
    ++extra;
    const std::string counted = header();
    {
      sqlite::Connection tool;
      ASSERT_TRUE(tool.open(path));
      const qint64 writes =
          value(eTreiberTabUserContest, u"SELECT seq FROM sqlite_sequence WHERE name = 'qy_judge "_s + table + u"'"_s)
              .toLongLong();
      sqlite::Statement counts(tool, u"UPDATE qy_counts SET zaehlung = ?"_s);
      ASSERT_TRUE(counts.bindBlob(1, atTheLogsWrites ? atWrites(before.counts, writes) : before.counts));
      EXPECT_TRUE(counts.execute()) << counts.errorText().toStdString();
      if (withMark) {
        sqlite::Statement mark(tool, u"UPDATE qy_judge SET regeln = ?"_s);
        ASSERT_TRUE(mark.bindText(1, before.mark));
        EXPECT_TRUE(mark.execute()) << mark.errorText().toStdString();
      }
    }
    judge.reset();
    judge.emplace(*rules, rec, kopf, kopfZus);
    ASSERT_TRUE(judge->open());
    EXPECT_EQ(judge->counts().contacts, 5 + extra);
    EXPECT_EQ(header(), counted);
    expectCountsOfACount();
  }
}

}  // namespace
}  // namespace qy::test
