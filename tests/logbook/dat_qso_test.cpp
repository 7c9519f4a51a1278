// The log-book table binder: table names, keys and columns, slots, opening
// and closing, the record buffer, and what the drivers call back (column
// values and ISAM key texts).

#include <gtest/gtest.h>

#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "logbook/tables/dat_qso.h"
#include "logbook/tables/qso_columns.h"
#include "logbook/tables/log_correction.h"
#include "refdata/prefix/call_analyser.h"
#include "settings/projects/current_projects.h"
#include "tests/logbook/logbook_fixture.h"

namespace qy::test {
namespace {

using namespace qy::logbook;

// open hands the driver to the caller's local pointer, while oDatQSO notes the project in one of
// the slots that all projects share. close has to be given the same project, kind and pointer to
// free that slot.
class DatQSO : public LogbookTest {
 protected:
  QString sql(int n) { return project->GlobCNr2Feldname(n, true, sqlNames, true, true).trimmed(); }
  bool open(TdbProject* p, enumQSO kind, std::unique_ptr<TdbTreiber>& local) {
    return oDatQSO->Open(p, enumsetQSO{kind}, local, QString(), eTreiberSQLite, true);
  }
  void close(TdbProject* p, enumQSO kind, std::unique_ptr<TdbTreiber>& local) {
    oDatQSO->Close(p, enumsetQSO{kind}, true, local, eTreiberSQLite, true);
  }
  // The column values the log's driver would write for the record.
  TSqliteFelder columnsOf(TLogbuchHl& r, enumQSO kind, TSqLiteDriver* driver) {
    TSqliteFelder f = driver->fields();
    qsoColumnFiller(kind)(&r, &f, false, driver);
    return f;
  }
};

TEST_F(DatQSO, TableNames) {
  project->neuRecProject.autore = 42;
  // The project number is padded to five digits behind the table's prefix: 42 becomes 00042.
  EXPECT_EQ(qsoTableName(eQSOLQY3, project.get()), u"LB600042"_s);
  EXPECT_EQ(qsoTableName(eQSOQQY3, project.get()), u"QSO00042"_s);
  EXPECT_EQ(qsoTableName(eQSOQQy3_2, project.get()), u"QO200042"_s);
  // This name ends in four digits that do not come from the 42.
  EXPECT_EQ(qsoTableName(eQSOQY2000, project.get()), u"HQSO20000001"_s);
  setShortText(project->neuRecProject.LL.ImportDatei, u"C:\\Logs\\ALTLOG.DAT"_s);
  EXPECT_EQ(qsoTableName(eQSOLY2000, project.get()), u"ALTLOG"_s);

  const char* plain[] = {"LB6", "QSO", "LB99", "", "LBDXCCAW", "LBUNDO",
                         "HQSO2000", "QYQSLVIA", "QYLNOTE", "", "", "QO2"};
  // The list is in enum order, and kinds 3, 9 and 10 have no name of their own.
  for (int kind = 0; kind < 12; ++kind)
    EXPECT_EQ(ToDatQSO::GetDatName(enumQSO(kind)), QString::fromLatin1(plain[kind])) << kind;
}

TEST_F(DatQSO, ColumnsAndKeysOfTheOwnFormat) {
  prepareKeyCount(project.get(), eQSOLQY3);
  EXPECT_EQ(project->getLL_().LBIndexe, 36);
  QStringList names;
  project->getSortItems(names, nullptr, false, sqlNames, false);
  QStringList expected;
  for (const QString& n : names) expected << n.trimmed() + u":string:KEY"_s;
  // These nine fields follow the sort fields in the order given, not by number, and one that
  // already sorts is not listed a second time.
  for (int n : {44, 12, 19, 18, 16, 13, 29, 15, 14})
    if (!names.contains(sql(n))) expected << sql(n) + u":string:KEY"_s;
  expected << u"autore:longint:KEY"_s << u"Rec:BLOB:"_s;
  EXPECT_EQ(mainTableColumns(project.get()), expected);

  const QList<TRecKey> keys = mainTableKeys(eQSOLQY3, project.get(), eTreiberSQLite);
  ASSERT_GE(keys.size(), 5);
  EXPECT_EQ(keys[0].sql, u"autore AUTOKEY"_s);
  EXPECT_EQ(keys[0].len, 5);
  EXPECT_EQ(keys[1].sql, QStringList({sql(3), sql(12), sql(15), sql(16), sql(1)}).join(u','));
  EXPECT_EQ(keys[1].len, 13);
  EXPECT_TRUE(keys[1].dup);
  // The QSO table's main key names the bare column, without the AUTOKEY mark that the log's has.
  EXPECT_EQ(mainTableKeys(eQSOQQY3, project.get(), eTreiberSQLite)[0].sql, u"autore"_s);
  // Key 5 is the first field definition with a key: the call with date and time.
  EXPECT_EQ(keys[4].sql, QStringList({sql(2), sql(1), sql(44)}).join(u','));
  // The call takes its own key length, and the date and time columns after it add 8 together.
  EXPECT_EQ(keys[4].len, project->getKeyLen(2, false) + 8);
}

TEST_F(DatQSO, ImportedColumnNamesMustBeSqlNames) {
  auto imported = newProject(7, "OTHERLOG", u"Fremd"_s);
  TLLogbuch LL = imported->getLL_();
  setShortText(LL.DBBlock[0].s, u"CALL"_s);
  // Not a usable column name: its bracket and semicolon would end the column list if the text went
  // into the SQL statement as it stands.
  setShortText(LL.DBBlock[1].s, u"x); DROP"_s);
  setShortText(LL.DBBlock[2].s, u"QSO_DATE"_s);
  for (int i = 0; i < 3; ++i) LL.DBBlock[i].anz = 10;
  imported->setLL(LL);
  std::unique_ptr<TdbTreiber> local;
  ASSERT_TRUE(open(imported.get(), eQSOLQY3, local));
  const QString table = qsoTableName(eQSOLQY3, imported.get());
  EXPECT_EQ(columnNames(eTreiberTabUserLogbuch, table),
            (QStringList{u"hrowID"_s, u"CALL"_s, u"QSO_DATE"_s, u"Rec"_s, u"RecSize"_s}));
  // The key of the refused column stands on the main key's column.
  const TLLogbuch after = imported->getLL_();
  // Three fields plus the main key make 4, so the refused one still counts and the key numbers of
  // the fields after it do not shift.
  EXPECT_EQ(after.LBIndexe, 4);
  EXPECT_EQ(local->sqlite()->sortKeys().value(2), u"hrowID"_s);
  close(imported.get(), eQSOLQY3, local);
}

TEST_F(DatQSO, OpeningPreparesTheKeyCount) {
  auto old = newProject(0, "OTHERLOG", u"Alt"_s);
  std::unique_ptr<TdbTreiber> local;
  ASSERT_TRUE(open(old.get(), eQSOLQY3, local));
  EXPECT_EQ(old->getLL_().DateiTyp, 6);
  EXPECT_EQ(old->getLL_().LBIndexe, 50);
  EXPECT_EQ(local->sqlite()->sortKeys().size(), 51);
  close(old.get(), eQSOLQY3, local);

  auto list = newProject(5, "OTHERLOG", u"Liste"_s);
  TLLogbuch LL = list->getLL_();
  // Opening overwrites this 150 with 1, and the driver gets that one sort key.
  LL.QSOIndexe = 150;
  list->setLL(LL);
  ASSERT_TRUE(open(list.get(), eQSOQQY3, local));
  EXPECT_EQ(local->sqlite()->sortKeys().size(), 1);
  EXPECT_EQ(list->getLL_().QSOIndexe, 1);
  close(list.get(), eQSOQQY3, local);
}

TEST_F(DatQSO, SlotsPerProject) {
  auto second = newProject(9, "QUILLORY7", u"Zweites"_s);
  std::unique_ptr<TdbTreiber> a, b, c;
  ASSERT_TRUE(open(project.get(), eQSOQQY3, a));
  ASSERT_TRUE(open(second.get(), eQSOQQY3, b));
  // Slot numbers count from 1 while the array counts from 0, so slot 2 is arrTreiberQSOHl[1]. A
  // slot number of 0 means that the project has none.
  EXPECT_EQ(project->getQsoitemindex(), 1);
  EXPECT_EQ(second->getQsoitemindex(), 2);
  EXPECT_EQ(oDatQSO->arrTreiberQSOHl[1].ProjectNr, second->autore());
  close(project.get(), eQSOQQY3, a);
  EXPECT_EQ(oDatQSO->arrTreiberQSOHl[0].ProjectNr, -1);
  auto third = newProject(9, "QUILLORY7", u"Drittes"_s);
  ASSERT_TRUE(open(third.get(), eQSOQQY3, c));
  // The lowest free slot is given out again: slot 1, which the closed project left, although slot
  // 2 is still in use.
  EXPECT_EQ(third->getQsoitemindex(), 1);

  // With every slot taken a project gets none, and no slot changes.
  for (int i = 2; i < logDriverSlots; ++i) oDatQSO->arrTreiberQSOHl[i].ProjectNr = 1000 + i;
  auto fourth = newProject(9, "QUILLORY7", u"Viertes"_s);
  std::unique_ptr<TdbTreiber> d;
  EXPECT_FALSE(open(fourth.get(), eQSOQQY3, d));
  EXPECT_EQ(fourth->getQsoitemindex(), 0);
  EXPECT_EQ(oDatQSO->arrTreiberQSOHl[0].ProjectNr, third->autore());
  // The made-up holders are taken out again, so these slots count as free afterwards.
  for (int i = 2; i < logDriverSlots; ++i) oDatQSO->arrTreiberQSOHl[i].ProjectNr = -1;
}

TEST_F(DatQSO, AProjectWithoutNumberKeepsItsSlotInTheObject) {
  auto unsaved = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
  unsaved->Clear();
  unsaved->InitProjectQY3();
  unsaved->neuRecProject.LL.DateiTyp = 9;
  std::unique_ptr<TdbTreiber> other, local;
  // With another project in slot 1 the unsaved one lands in slot 2, so a lookup that fell back on
  // the first slot would show.
  ASSERT_TRUE(open(project.get(), eQSOLQY3, other));
  ASSERT_TRUE(open(unsaved.get(), eQSOLQY3, local));
  EXPECT_EQ(unsaved->getLogitemindex(), 2);
  // A driver passed in wins; with an empty pointer, as below, the lookup goes to the slot that the
  // project object remembers.
  EXPECT_EQ(oDatQSO->getDat(unsaved.get(), eQSOLQY3, eTreiberSQLite, local, false), local.get());
  std::unique_ptr<TdbTreiber> none;
  EXPECT_EQ(oDatQSO->getDat(unsaved.get(), eQSOLQY3, eTreiberSQLite, none, false),
            oDatQSO->arrTreiberLogbuchHl[1].Treiber.get());
  close(unsaved.get(), eQSOLQY3, local);
  EXPECT_EQ(oDatQSO->arrTreiberLogbuchHl[1].ProjectNr, -1);
  EXPECT_EQ(oDatQSO->arrTreiberLogbuchHl[0].ProjectNr, project->autore());
  close(project.get(), eQSOLQY3, other);
}

TEST_F(DatQSO, RecordBufferOfASlot) {
  std::unique_ptr<TdbTreiber> none;
  // No table open: the hint, and no buffer.
  EXPECT_EQ(oDatQSO->getRecLogbuchHl(project.get(), eLbLog, eTreiberSQLite, none), nullptr);
  ASSERT_EQ(presenter.messages.size(), 1);
  EXPECT_EQ(presenter.messages[0].caption, u"Datenbank"_s);
  EXPECT_EQ(presenter.messages[0].ueberschrift, u"QSOR"_s);
  EXPECT_EQ(presenter.messages[0].text,
            u"Datenbank nicht initialisiert (0 "_s + QString::number(project->autore()) + u')');

  // An award evaluation reads the slot it remembers, whoever holds it.
  std::unique_ptr<TdbTreiber> local;
  ASSERT_TRUE(open(project.get(), eQSOLQY3, local));
  LogDriverItem& seven = oDatQSO->arrTreiberLogbuchHl[6];
  // A number that is not the evaluation's own: slot 7, at index 6, is found through the index
  // stored in the evaluation and not by its holder.
  seven.ProjectNr = 4711;
  // Fetched before the move, after which local is empty.
  void* const buffer = local->sqlite()->getPRec(false);
  seven.Treiber = std::move(local);
  TdbProject evaluation(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
  evaluation.setLogitemindex(7);
  EXPECT_EQ(oDatQSO->getRecLogbuchHl(&evaluation, eLbLog, eTreiberSQLite, none), buffer);
  // The driver goes back to local, so that the close below is handed it again, and slot 7 is then
  // marked free.
  local = std::move(seven.Treiber);
  seven.ProjectNr = -1;
  close(project.get(), eQSOLQY3, local);
}

TEST_F(DatQSO, CorrectionRunsOncePerProjectWhenTheLogOpens) {
  struct Recorder : LogCorrection {
    void run(TdbProject* p, enumTreiberTyp) const override { names << p->Name(); }
    mutable QStringList names;
  } recorder;
  Hook<LogCorrection>::Scope scope(&recorder);
  std::unique_ptr<TdbTreiber> local;
  ASSERT_TRUE(open(project.get(), eQSOLQY3, local));
  close(project.get(), eQSOLQY3, local);
  ASSERT_TRUE(open(project.get(), eQSOLQY3, local));  // the last one corrected
  close(project.get(), eQSOLQY3, local);
  ASSERT_TRUE(open(project.get(), eQSOQQY3, local));  // no log
  close(project.get(), eQSOQQY3, local);
  // Of the three opens just the first adds a name: the second meets the project that was the last
  // one corrected, and the third opens no log.
  EXPECT_EQ(recorder.names, QStringList{project->Name()});
}

TEST_F(DatQSO, ColumnValuesOfTheOwnFormat) {
  std::unique_ptr<TdbTreiber> local;
  ASSERT_TRUE(open(project.get(), eQSOLQY3, local));
  TLogbuchHl r = record({{1, u"24.12.2025"_s},
                         {2, u"PA/DL1ABC/P"_s},
                         {44, u"09:05:00"_s},
                         {12, u"J"_s},
                         {20, u"Kassel"_s}});
  r.autore = 17;
  TSqliteFelder f = columnsOf(r, eQSOLQY3, local->sqlite());
  // Year first, so that sorting the column as text sorts it by date.
  EXPECT_EQ(f.getWert(sql(1)), u"20251224"_s);
  EXPECT_EQ(f.getWert(sql(2)), oPrefix->CallAusCall(u"PA/DL1ABC/P"_s, false, nullptr));
  // The line above compares with the call parser's own result; this one pins the text itself, the
  // home call without the country in front and the /P behind.
  EXPECT_EQ(f.getWert(sql(2)), u"DL1ABC"_s);
  EXPECT_EQ(f.getWert(sql(44)), u"0905"_s);  // the start time column holds hhmm
  EXPECT_EQ(f.getWert(sql(12)), u"J"_s);
  // The text was entered as field 20 but is expected in the column of field 47.
  EXPECT_EQ(f.getWert(sql(47)), u"Kassel"_s);
  ASSERT_FALSE(sql(83).isEmpty());
  EXPECT_EQ(f.getWert(sql(83)), oDates->GetDatumESC(u"24.12.2025"_s, u"09:05"_s));
  EXPECT_EQ(f.getWert(u"RecSize"_s), QString::number(r.LBLaenge + 23));
  EXPECT_EQ(f.getWert(u"autore"_s), u"17"_s);
  close(project.get(), eQSOLQY3, local);
}

TEST_F(DatQSO, AwardColumnsMarkConfirmedQSOs) {
  // A letter of the QSL field that is in this set counts as a confirmation: "NE" passes through
  // its E, while "N" alone does not.
  project->setDXCCSetupQSLr(u"JE"_s);
  std::unique_ptr<TdbTreiber> local;
  ASSERT_TRUE(open(project.get(), eQSOLDXAW, local));
  const struct {
    const char* qsl;
    const char* qslc;
  } cases[] = {{"NE", "J"}, {"J", "J"}, {"N", ""}, {"", ""}};
  for (const auto& c : cases) {
    TLogbuchHl r = record({{12, QString::fromLatin1(c.qsl)}, {3, u"DL"_s}, {16, u"CW"_s}});
    const TSqliteFelder f = columnsOf(r, eQSOLDXAW, local->sqlite());
    EXPECT_EQ(f.getWert(u"QSLc"_s), QString::fromLatin1(c.qslc)) << c.qsl;
    EXPECT_EQ(f.getWert(u"DXCC_PFX"_s), u"DL"_s);
    EXPECT_EQ(f.getWert(u"MODEc"_s), u"2"_s);
  }
  close(project.get(), eQSOLDXAW, local);
}

TEST_F(DatQSO, IsamKeyTextsOfTheOlderRecord) {
  TLogBuchY2000 r;
  zeroRecord(r);
  setShortText(r.amCall, u"OE/DL1ABC"_s);
  r.amDatum = oDates->DMYtoDate(1, 2, 1999);
  r.amUTCf = 3600;
  const QString dateKey = oDates->DateToSortString(r.amDatum, true);
  const QString timeKey = oDates->TimeToSortString(r.amUTCf, true);
  EXPECT_EQ(dateKey.size(), 4);
  // The bare call is padded to 14 characters, then 4 for the date and 4 for the time make 22. The
  // fixed width keeps the date from sliding into the call's place when keys are compared as text.
  EXPECT_EQ(olderKeyText(r, 2), u"DL1ABC        "_s + dateKey + timeKey);
  EXPECT_EQ(olderKeyText(r, 2).size(), 22);
  EXPECT_EQ(olderKeyText(r, 1), dateKey + timeKey);
  // Key 14 keeps the call as logged, prefix included, in the same 14 characters, and adds the date
  // alone.
  EXPECT_EQ(olderKeyText(r, 14), u"OE/DL1ABC     "_s + dateKey);
}

}  // namespace
}  // namespace qy::test
