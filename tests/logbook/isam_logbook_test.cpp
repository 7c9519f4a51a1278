// Log books kept as ISAM tables: opening, numbering, key searches, the
// binding to the log's record buffer, and the one-time conversion of old
// ISAM log books into SQLite.

#include <gtest/gtest.h>

#include "foundation/dates/vqdates.h"
#include "logbook/records/foreign_fields.h"
#include "logbook/store/db_qso.h"
#include "logbook/tables/dat_qso.h"
#include "tests/fixtures/isam_shell_fixture.h"
#include "tests/logbook/logbook_fixture.h"

namespace qy::test {
namespace {

using namespace qy::logbook;

// Access to the copies of a record object and to its bound record.
struct IsamProbe : TdbQSO {
  using TdbQSO::getAktRec;
  using TdbQSO::TdbQSO;
  TLogbuchHl& edited() { return neuRecQy3; }
  TLogbuchHl& read() { return iRecQy3; }
  TLogBuchY2000& older() { return neuRecY2000; }
  TLogBuchY2000& olderRead() { return iRecY2000; }
};

class IsamLogbook : public LogbookTest {
 protected:
  IsamShellScope shell;

  static void add(TdbQSO& q, const QString& call, const QString& date, const QString& time) {
    q.Clear();
    ASSERT_TRUE(q.LbSet(2, call));
    ASSERT_TRUE(q.LbSet(1, date));
    ASSERT_TRUE(q.LbSet(28, time));
    ASSERT_TRUE(q.Add(eDBAddStd, false)) << qPrintable(call);
  }
  static QStringList calls(TdbQSO& q) {
    QStringList found;
    for (bool ok = q.Erste(eKAll, eDBLimitAll); ok; ok = q.Naechste(false, true))
      found << q.LbGet(2);
    return found;
  }
  // The names of the files in folder whose names begin with prefix.
  static QStringList files(const QString& folder, const QString& prefix) {
    QStringList found = QDir(folder).entryList({prefix + u'*'}, QDir::Files);
    found.sort();
    return found;
  }
};

TEST_F(IsamLogbook, AnIsamLogNumbersItsContactsAndFindsThemByKey) {
  TdbQSO log(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberIsam, false);
  ASSERT_TRUE(log.getDB());
  add(log, u"OE1XYZ"_s, u"21.05.2024"_s, u"12:00"_s);
  EXPECT_EQ(log.getAutore(), 1);
  add(log, u"DL1ABC"_s, u"20.05.2024"_s, u"23:58"_s);
  add(log, u"DL1ABC"_s, u"21.05.2024"_s, u"00:03"_s);
  EXPECT_EQ(log.getAutore(), 3);
  EXPECT_EQ(calls(log), (QStringList{u"OE1XYZ"_s, u"DL1ABC"_s, u"DL1ABC"_s}));

  ASSERT_TRUE(log.FindeCallDatumUTC(u"DL1ABC"_s, u"21.05.2024"_s, u"00:03"_s));
  EXPECT_EQ(log.getAutore(), 3);
  EXPECT_FALSE(log.FindeCallDatumUTC(u"DL1ABC"_s, u"21.05.2024"_s, u"00:04"_s));
  ASSERT_TRUE(log.SearchCallDatum(u"DL1ABC"_s, u"20.05.2024"_s, eDBLimit1, eDBSearchAlle));
  EXPECT_EQ(log.LbGet(28), u"23:58"_s);
  ASSERT_TRUE(log.SearchDatum(oDates->DMYtoDate(21, 5, 2024), 0, eDBLimit1, eDBSearchAlle));
  EXPECT_EQ(log.LbGet(1), u"21.05.2024"_s);
  ASSERT_TRUE(log.FindeNr(1));
  EXPECT_EQ(log.LbGet(2), u"OE1XYZ"_s);

  // Each object finds its own contact again before it changes it.
  TdbQSO other(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberIsam, false);
  ASSERT_TRUE(other.FindeNr(3));
  ASSERT_TRUE(log.LbSet(16, u"CW"_s));
  ASSERT_TRUE(log.Change(eDBChangeStd));
  ASSERT_TRUE(other.FindeNr(1));
  EXPECT_EQ(other.LbGet(16), u"CW"_s);
  EXPECT_EQ(other.LbGet(2), u"OE1XYZ"_s);
}

TEST_F(IsamLogbook, ABoundObjectWorksOnTheLogsRecordBuffer) {
  IsamProbe log(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberIsam, false);
  add(log, u"DL1ABC"_s, u"20.05.2024"_s, u"12:00"_s);
  add(log, u"OE1XYZ"_s, u"21.05.2024"_s, u"13:00"_s);
  IsamProbe bound(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberIsam, false);
  bound.LockDB(true);
  ASSERT_TRUE(log.FindeNr(2));
  EXPECT_EQ(bound.getAktRec().autore, 2);
  EXPECT_EQ(&bound.getAktRec(), bound.getPRec(false));
  // A write of the bound object stores what the buffer holds.
  bound.getAktRec().LBLaenge = log.getAktRec().LBLaenge;
  ASSERT_TRUE(bound.Add(eDBAddStd, false));
  EXPECT_EQ(bound.getAktRec().autore, 3);
  ASSERT_TRUE(log.FindeNr(3));
  EXPECT_EQ(log.LbGet(2), u"OE1XYZ"_s);
}

TEST_F(IsamLogbook, OldLogBooksAreConvertedOnceIntoSqlite) {
  // A log book of the earlier format, and one of the program before it.
  auto tagged = newProject(6, "QUILLORY7", u"Alt"_s);
  auto older = newProject(0, "QUILLORY", u"Aelter"_s);
  setShortText(older->neuRecProject.LL.ImportDatei, u"C:\\QY\\ALTLOG.DAT"_s);
  ASSERT_TRUE(older->Change(eDBChangeStd, QString()));
  {
    IsamProbe log(tagged.get(), eLbLog, eDBFlushNein, QString(), eTreiberIsam, false);
    ASSERT_TRUE(log.getDB());
    for (const QString& call : {u"DL1ABC"_s, u"OE1XYZ"_s}) {
      log.Clear();
      writeEntries(log.edited(), {u"20.05.2024"_s, call}, 2);
      ASSERT_TRUE(log.Add(eDBAddStd, false));
    }
    IsamProbe old(older.get(), eLbLog, eDBFlushNein, QString(), eTreiberIsam, false);
    ASSERT_TRUE(old.getDB());
    for (int i = 0; i < 3; ++i) {
      old.Clear();
      setShortText(old.older().amCall, u"DL%1AA"_s.arg(3 - i));
      old.older().amDatum = oDates->DMYtoDate(1, 1, 1999) + i;
      old.older().amUTCf = 600 * i;
      ASSERT_TRUE(old.Add(eDBAddStd, false));
    }
  }
  const QString logFolder = oSetups->getDirs().DirLogbuch;
  const QString importFolder = oSetups->getDirs().DirImport;
  const QString logTable = qsoTableName(eQSOLQY3, tagged.get());
  ASSERT_EQ(files(logFolder, logTable), (QStringList{logTable + u".DAT"_s, logTable + u".IX"_s}));
  ASSERT_EQ(files(importFolder, u"ALTLOG"_s), (QStringList{u"ALTLOG.DAT"_s, u"ALTLOG.IX"_s}));

  {
    IsamProbe log(tagged.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
    EXPECT_EQ(log.wurdeKonvertiert(), 1);
    ASSERT_TRUE(log.FindeNr(2));
    EXPECT_EQ(entriesOf(log.read()).mid(0, 2), (QStringList{u"20.05.2024"_s, u"OE1XYZ"_s}));
    EXPECT_EQ(log.UsedRecs(), 2);
    IsamProbe old(older.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
    EXPECT_EQ(old.wurdeKonvertiert(), 1);
    EXPECT_EQ(old.UsedRecs(), 3);
    // In the order of the old file's first key: date and time.
    ASSERT_TRUE(old.Erste(eKAll, eDBLimit1));
    EXPECT_EQ(shortText(old.olderRead().amCall), u"DL3AA"_s);
  }
  EXPECT_TRUE(files(logFolder, logTable).isEmpty());
  EXPECT_EQ(files(logFolder + u"QYOLD/"_s, logTable),
            (QStringList{logTable + u".DAT"_s, logTable + u".IX"_s}));
  EXPECT_EQ(files(importFolder + u"QYOLD/"_s, u"ALTLOG"_s),
            (QStringList{u"ALTLOG.DAT"_s, u"ALTLOG.IX"_s}));
  // Nothing of a conversion is left with the project holder.
  EXPECT_EQ(oProjecte->IsamProject, nullptr);
}

}  // namespace
}  // namespace qy::test
