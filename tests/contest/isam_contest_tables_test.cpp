// Contest tables kept as ISAM files: the numbering of their records, writing
// through, the one-time conversion of old files into SQLite, and searches
// that must check what they land on.

#include <tuple>

#include "tests/fixtures/contest/contest_tables_fixture.h"
#include "tests/fixtures/isam_shell_fixture.h"

namespace qy::test {
namespace {

constexpr int kLog = 7;

class IsamContestTables : public ContestTablesTest {
 protected:
  // Adds record i of the object's kind: a header named after i, the extra
  // of log i, or a QSO with a call of i.
  static void add(TdbContest& t, int i) {
    t.Clear();
    switch (t.GetTyp()) {
      case eContestKopf: {
        TContestKopf k = t.getRecKopf();
        setShortText(k.Name, u"Log %1"_s.arg(i));
        t.setRec(k);
        break;
      }
      case eContestKopfZus: {
        TContestKopfZus z = t.getRecKopfZus();
        z.Nummer = i;
        t.setRec(z);
        break;
      }
      default:
        t.setclCALL(u"DL%1ABC"_s.arg(i));
        t.setclDatum(45000 + i);
        break;
    }
    ASSERT_TRUE(t.Add()) << i;
  }
  // The number and the text (name or call) of the object's edited record.
  static QString shown(const TdbContest& t) {
    switch (t.GetTyp()) {
      case eContestKopf:
        return QString::number(t.getRecKopf().Nummer) + u' ' + shortText(t.getRecKopf().Name);
      case eContestKopfZus:
        return QString::number(t.getRecKopfZus().Nummer);
      default:
        return QString::number(t.clNummer()) + u' ' + t.clCALL();
    }
  }
  // Every record in the order of the main key.
  static QStringList records(TdbContest& t) {
    QStringList found;
    for (bool ok = t.Erste(t.getHauptKeyNr(), eDBLimitAll); ok; ok = t.Naechste(false, true))
      found << shown(t);
    return found;
  }

  IsamShellScope shell;
};

// The tagged kinds have no key texts for an ISAM file and do not open as one.
// Numbering goes on from the highest number stored when the file is opened
// again.
TEST_F(IsamContestTables, FixedKindsNumberTheirRecordsAndWriteThrough) {
  const struct {
    enumContest kind;
    QStringList numbered;  // after adding records 3 and 1, then 2 after opening again
  } cases[] = {
      {eContestKopf, {u"1 Log 3"_s, u"2 Log 1"_s, u"3 Log 2"_s}},
      {eContestKopfZus, {u"1"_s, u"2"_s, u"3"_s}},  // numbered as their headers
      {eContestQSO, {u"1 DL3ABC"_s, u"2 DL1ABC"_s, u"3 DL2ABC"_s}},
      {eContestQSOTemp, {u"1 DL3ABC"_s, u"2 DL1ABC"_s, u"3 DL2ABC"_s}},
      {eContestQSO99, {u"1 DL3ABC"_s, u"2 DL1ABC"_s, u"3 DL2ABC"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.kind));
    {
      TdbContest t(c.kind, kLog, eTreiberIsam);
      ASSERT_NE(t.getDB(), nullptr);
      for (int i : {3, 1}) add(t, i);
    }
    // The last object closed the file.
    ASSERT_EQ(oDatContest->GetDB(c.kind, eTreiberIsam, nullptr), nullptr);
    TdbContest t(c.kind, kLog, eTreiberIsam);
    EXPECT_EQ(t.getFlushPrim(nullptr), eDBFlushJa);
    add(t, 2);
    EXPECT_EQ(records(t), c.numbered);
  }
  EXPECT_TRUE(presenter.messages.isEmpty());
}

TEST_F(IsamContestTables, OldFilesAreConvertedOnceIntoSqlite) {
  // Records 3, 1 and 2 written as numbers 1, 2 and 3. Headers keep their
  // numbers, which name their logs' tables; the QSOs are numbered anew in
  // the order of key 1, date and time.
  const struct {
    enumContest kind;
    QStringList converted;
  } cases[] = {
      {eContestKopf, {u"1 Log 3"_s, u"2 Log 1"_s, u"3 Log 2"_s}},
      {eContestKopfZus, {u"1"_s, u"2"_s, u"3"_s}},
      {eContestQSO, {u"1 DL1ABC"_s, u"2 DL2ABC"_s, u"3 DL3ABC"_s}},
      {eContestQSO99, {u"1 DL1ABC"_s, u"2 DL2ABC"_s, u"3 DL3ABC"_s}},
  };
  for (const auto& [kind, converted] : cases) {
    SCOPED_TRACE(int(kind));
    const QString name = contestTableName(kind, kLog);
    const QString folder = contestTableFolder(kind);
    const QStringList legacy{name + u".DAT"_s, name + u".IX"_s};
    {
      TdbContest t(kind, kLog, eTreiberIsam);
      for (int i : {3, 1, 2}) add(t, i);
    }
    ASSERT_EQ(tableFiles(folder, name), legacy);

    TdbContest t(kind, kLog, eTreiberSQLite);
    EXPECT_EQ(t.wurdeKonvertiert(), 1);
    EXPECT_EQ(records(t), converted);
    EXPECT_TRUE(tableFiles(folder, name).isEmpty());
    EXPECT_EQ(tableFiles(folder + u"QYOLD/"_s, name), legacy);
  }
  EXPECT_TRUE(presenter.messages.isEmpty());
}

// An ISAM file ignores the search's condition and lands on the first key
// not below the call and day: only a contact of that call, day and band
// counts. Its mode is not compared there.
TEST_F(IsamContestTables, ACallOnTheDayCountsOnlyForThatCallDayAndBand) {
  TdbContest log(eContestQSO, kLog, eTreiberIsam);
  for (const auto& [call, day, band] : {std::tuple{u"DL1ABC"_s, 45000, u'e'}, std::tuple{u"DL1ABC"_s, 45002, u'e'},
                                        std::tuple{u"DL2XY"_s, 45000, u'f'}}) {
    log.Clear();
    log.setclCALL(call);
    log.setclDatum(day);
    log.setclBandcode(QChar(band));
    log.setclMode(u"CW"_s);
    ASSERT_TRUE(log.Add());
  }
  const struct {
    QString call;
    int day;
    QChar band;
    QString mode;
    bool found;
  } cases[] = {
      {u"DL1ABC"_s, 45000, QChar(), QString(), true},
      {u"DL1ABC"_s, 45000, u'e', u"SSB"_s, true},   // the mode is not compared
      {u"DL1AB"_s, 45000, QChar(), QString(), false},  // lands on DL1ABC
      {u"DL1ABC"_s, 45001, QChar(), QString(), false}, // lands on the next day
      {u"DL1ABC"_s, 45000, u'f', QString(), false},    // another band
      {u"DL2X"_s, 45000, u'f', QString(), false},
      {u"DL2XY"_s, 45000, u'f', QString(), true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(log.SearchCallTag(c.call, c.day, c.band, c.mode), c.found)
        << c.call.toStdString() << ' ' << c.day << ' ' << c.band.toLatin1();
}

}  // namespace
}  // namespace qy::test
