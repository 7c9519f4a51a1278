#include "settings/projects/project_tables.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "foundation/strings/vqstrings.h"
#include "settings/directories.h"
#include "settings/projects/project_record.h"
#include "settings/projects/side_records.h"
#include "tests/settings/project_fixture.h"

namespace qy::test {
namespace {

// Counts the repair passes the binder asks for; may open a table from
// inside a pass, change the program path or fail.
struct CountingRepair : LabelRepair {
  void repair(enumProject kind, std::uint8_t pass, enumTreiberTyp typ) const override {
    // Noted before the nested open, so that a second pass started by it would appear as a further
    // entry behind this one.
    calls.append({kind, pass});
    if (nestedOpen) {
      std::unique_ptr<TdbTreiber> local;
      oDatProject->Open(enumsetProject{*nestedOpen}, local, 0, typ);
      oDatProject->Close(enumsetProject{*nestedOpen}, false, local, typ);
    }
    // The path is changed before the throw, so a failing pass leaves a wrong path behind for Open
    // to put right.
    if (changePath) ProgrammPfad = QStringLiteral("/elsewhere/");
    if (fail) throw std::runtime_error("repair failed");
  }
  struct Call {
    enumProject kind;
    int pass;
    bool operator==(const Call&) const = default;
  };
  // Mutable because repair is const in the interface but has to record its calls.
  mutable QList<Call> calls;
  std::optional<enumProject> nestedOpen;
  bool changePath = false;
  bool fail = false;
};

// Close runs after a failed open too, so the result is kept first and returned at the end.
bool openAndClose(enumProject kind, int nr = 0) {
  std::unique_ptr<TdbTreiber> local;
  const bool opened = oDatProject->Open(enumsetProject{kind}, local, nr, eTreiberSQLite);
  oDatProject->Close(enumsetProject{kind}, false, local, eTreiberSQLite);
  return opened;
}

TEST_F(ProjectTables, NamesAndColumnsOfEveryKind) {
  const QStringList project{"autore:longint:KEY", "Name:string:KEY", "LL_Importdatei:string:KEY",
                            "Bemerkung:string:KEY", "Rec:BLOB:"};
  const QStringList label{"lfdNummer:longint:KEY", "Gruppe:string:KEY", "Name:string:KEY",
                          "Rec:BLOB:"};
  const QStringList note{"autore:longint:KEY", "Rec:BLOB:"};
  const struct {
    enumProject kind;
    const char* name;
    QStringList columns;
    // sizeRec is the fixed part plus the largest block: 14699 + 40000 = 54699 for projects, 3317 +
    // 60000 = 63317 for labels and 1016 + 60000 = 61016 for notes. Evaluations have no block, so
    // both numbers are 20098.
    int sizeRec, fixed;
    enumDBKonvertTyp konvert;
  } cases[] = {
      {eProjectProject, "QY6PRO", project, 54699, 14699, eTreiberKonvertNo},
      {eProjectProjectQy2, "QYPRO", {"autore:longint:KEY", "Name:string:KEY", "Rec:BLOB:"}, 54699,
       14699, eTreiberKonvertAutokey},
      {eProjectAuswertung, "QYDIPA",
       {"autore:longint:KEY", "Name:string:KEY", "mark:ansichar:KEY", "Kennz:ansichar:KEY",
        "Ergebnis:byte:KEY", "RefLBProject:longint:KEY", "Bemerkung:string", "Rec:BLOB:"},
       20098, 20098, eTreiberKonvertAutokey},
      {eProjectLabel, "QYLABELS", label, 63317, 3317, eTreiberKonvertStd},
      {eProjectLabelVorlage, "QYLABELV", label, 63317, 3317, eTreiberKonvertStd},
      {eProjectLabelVorlage2, "QYLABELV2", label, 63317, 3317, eTreiberKonvertStd},
      {eProjectLabelBsp, "QYLABELB", label, 63317, 3317, eTreiberKonvertStd},
      {eProjectLabelTemp, "QYLTEMP", label, 63317, 3317, eTreiberKonvertNo},
      {eProjectLabelNotiz, "QYLABELN", note, 61016, 1016, eTreiberKonvertAutokey},
      {eProjectVorlageNotiz, "QYLABENV", note, 61016, 1016, eTreiberKonvertAutokey},
      {eProjectAuswertungNotiz, "QYDIPAN", note, 61016, 1016, eTreiberKonvertAutokey},
      {eProjectProjectTemp, "QY6PRO", project, 54699, 14699, eTreiberKonvertNo},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToDatProject::GetDatName(c.kind), QString::fromLatin1(c.name));
    const TableDefinition& def = projectTableDefinition(c.kind);
    EXPECT_EQ(def.columns, c.columns);
    EXPECT_EQ(def.sizeRec, c.sizeRec);
    EXPECT_EQ(def.sizeVarRec, c.fixed);
    EXPECT_EQ(def.konvert, c.konvert);
    EXPECT_FALSE(def.netz);
  }
  // A number outside the kinds listed above gives an empty name.
  EXPECT_TRUE(ToDatProject::GetDatName(enumProject(12)).isEmpty());
  // Writes each key as its length, a + if duplicates are allowed or a ! if not, and its SQL
  // columns: 20+Name is a key of 20 characters that may repeat.
  const auto keys = [](enumProject kind) {
    QStringList sql;
    for (const TRecKey& key : projectTableDefinition(kind).keys)
      sql << QString::number(key.len) + (key.dup ? u'+' : u'!') + key.sql;
    return sql;
  };
  EXPECT_EQ(keys(eProjectProject),
            (QStringList{"5!autore AUTOKEY", "20+Name", "8+LL_Importdatei", "20+Bemerkung"}));
  EXPECT_EQ(keys(eProjectAuswertung),
            (QStringList{"5!autore AUTOKEY", "30+Name", "31+mark,Name", "31+Kennz,Name",
                         "3+Ergebnis DESC", "5+RefLBProject"}));
  // The 35 characters are 10 for the group, 20 for the name and 5 for the number, so equal names
  // in one group stay apart by their number.
  EXPECT_EQ(keys(eProjectLabelTemp), QStringList{"35!Gruppe,Name,lfdNummer"});
  EXPECT_EQ(keys(eProjectVorlageNotiz), QStringList{"5!autore AUTOKEY"});
}

TEST_F(ProjectTables, KeyBuildersOfTheIsamForm) {
  auto evaluation = std::make_unique<TAuswertung>();
  zeroRecord(*evaluation);
  const FuncBuildKey evaluationKey = projectTableDefinition(eProjectAuswertung).keyFunc;
  // ISAM keys sort upwards as text, so the result is stored as 100 minus its value in three
  // digits: 100 gives 000 and 7 gives 093, which puts the best result first.
  evaluation->ergebnis = 100;
  EXPECT_EQ(evaluationKey(evaluation.get(), 5), QStringLiteral("000"));
  evaluation->ergebnis = 7;
  EXPECT_EQ(evaluationKey(evaluation.get(), 5), QStringLiteral("093"));
  evaluation->Mark = 'M';
  setShortText(evaluation->Name, QStringLiteral("DLD"));
  // One character of mark plus the name padded to 30 gives the 31 of the definition. Without the
  // padding the key parts would not line up for comparison.
  EXPECT_EQ(evaluationKey(evaluation.get(), 3), QStringLiteral("M") + QStringLiteral("DLD").leftJustified(30));
  // Key numbers count from 1 and evaluations have six keys, so 7 gives an empty key.
  EXPECT_TRUE(evaluationKey(evaluation.get(), 7).isEmpty());

  auto label = std::make_unique<TRecLabel>();
  zeroRecord(*label);
  setShortText(label->Gruppe, QStringLiteral("QSL"));
  setShortText(label->Name, QStringLiteral("Standard"));
  label->lfdNummer = 3;
  const QString key = projectTableDefinition(eProjectLabel).keyFunc(label.get(), 1);
  EXPECT_EQ(key, QStringLiteral("QSL").leftJustified(10) + QStringLiteral("Standard").leftJustified(20) +
                     oStrings->int2link(3, true));
  EXPECT_EQ(key.size(), 35);
  EXPECT_TRUE(projectTableDefinition(eProjectLabel).keyFunc(label.get(), 2).isEmpty());

  auto rec = std::make_unique<TRecProject>();
  zeroRecord(*rec);
  setShortText(rec->LL.ImportDatei, QStringLiteral("LB600001.DAT"));
  // The key holds eight characters, which drops the extension from the file name.
  EXPECT_EQ(projectTableDefinition(eProjectProject).keyFunc(rec.get(), 3), QStringLiteral("LB600001"));
  EXPECT_TRUE(projectTableDefinition(eProjectProjectQy2).keyFunc(rec.get(), 3).isEmpty());
}

TEST_F(ProjectTables, LogProjectsLiveInTheLogBookDatabaseOrInMemory) {
  // The in-memory table leaves the log-book database unmade.
  std::unique_ptr<TdbTreiber> temp;
  ASSERT_TRUE(oDatProject->Open(enumsetProject{eProjectProjectTemp}, temp, 0, eTreiberSQLite));
  EXPECT_EQ(column(eTreiberTabUserTempMem,
                   QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name='QY6PRO'")),
            QVariantList{"QY6PRO"});
  const QString logbook = oSetups->getDirs().DirLogbuch + tableGroupFileName(eTreiberTabUserLogbuch);
  EXPECT_FALSE(QFileInfo::exists(logbook));

  // The first open of the log-book group places its file in DirLogbuch,
  // readable by its owner only: the records hold service passwords.
  std::unique_ptr<TdbTreiber> local;
  ASSERT_TRUE(oDatProject->Open(enumsetProject{eProjectProject}, local, 0, eTreiberSQLite));
  ASSERT_TRUE(QFileInfo::exists(logbook));
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(logbook).constData(), &info), 0);
  // The mask removes the file type bits that st_mode also carries, leaving the permissions.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // For SQLite the caller's own driver is returned, so each caller has its own position in the
  // table.
  EXPECT_EQ(oDatProject->GetDB(eProjectProject, eTreiberSQLite, local.get()), local.get());

  // The mapping fills the key columns from the record and reads autore back.
  TdbTreiber& pair = *local;
  // The record is filled in place in the driver's buffer; trAdd stores that buffer and writes the
  // new number back into it, which is why rec can be read afterwards without a search.
  auto* rec = static_cast<TRecProject*>(pair.trGetPRec(false));
  setShortText(rec->Name, QStringLiteral("Hauptlog"));
  setShortText(rec->LL.ImportDatei, QStringLiteral("LB600001.DAT"));
  setShortText(rec->Bemerkung, QStringLiteral("seit 2020"));
  ASSERT_TRUE(pair.trAdd(eDBAddStd, 0));
  EXPECT_EQ(std::int32_t{rec->autore}, 1);
  EXPECT_EQ(column(eTreiberTabUserLogbuch,
                   QStringLiteral("SELECT Name||'/'||LL_Importdatei||'/'||Bemerkung FROM QY6PRO")),
            QVariantList{"Hauptlog/LB600001.DAT/seit 2020"});
  oDatProject->Close(enumsetProject{eProjectProject}, false, local, eTreiberSQLite);
  oDatProject->Close(enumsetProject{eProjectProjectTemp}, false, temp, eTreiberSQLite);
  // After the close GetDB gives null for the same arguments that returned the driver before.
  EXPECT_FALSE(oDatProject->GetDB(eProjectProject, eTreiberSQLite, local.get()));
}

TEST_F(ProjectTables, TemporaryLabelTablesAreNumbered) {
  // The number is appended to the table name with four digits, 12 becoming 0012, so several
  // temporary label tables can exist side by side.
  ASSERT_TRUE(openAndClose(eProjectLabelTemp, 12));
  EXPECT_EQ(column(eTreiberTabUserTempMem,
                   QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name LIKE 'QYLTEMP%'")),
            QVariantList{"QYLTEMP0012"});
  // The fixture names this folder without creating it, unlike the others.
  EXPECT_TRUE(QFileInfo(oSetups->getDirs().DirTemp).isDir());
}

TEST_F(ProjectTables, OpenStopsAtTheFirstTableThatFails) {
  // The award folder lies below a plain file: its database cannot be made.
  QFile blocker(data.path() + QStringLiteral("blocker"));
  // A folder cannot be created below a plain file, which makes the open fail whatever rights the
  // user running the test has.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  ToSetupDirs dirs = oSetups->getDirs();
  dirs.DirDiplom = blocker.fileName() + QStringLiteral("/diplom/");
  oSetups->setDirs(dirs);

  std::unique_ptr<TdbTreiber> local;
  // The award table comes first and fails. Had the loop gone on, the database of the label
  // templates would be connected below.
  EXPECT_FALSE(oDatProject->Open(enumsetProject{eProjectAuswertung, eProjectLabelVorlage}, local,
                                 0, eTreiberSQLite));
  EXPECT_FALSE(presenter.messages.isEmpty());
  EXPECT_FALSE(oSQLiteDriverListe->connection(eTreiberTabLabel));
  EXPECT_FALSE(oDatProject->GetDB(eProjectAuswertung, eTreiberSQLite, local.get()));
}

TEST_F(ProjectTables, PairsOfEachDriverType) {
  // Before the open the caller's pair holds nothing: the record object opens.
  std::unique_ptr<TdbTreiber> local;
  EXPECT_FALSE(oDatProject->GetDB(eProjectAuswertung, eTreiberSQLite, local.get()));
  // Without the ISAM file manager the open fails and a close changes nothing.
  EXPECT_FALSE(oDatProject->Open(enumsetProject{eProjectAuswertung}, local, 0, eTreiberIsam));
  // The shared driver object exists even after the failed open, so its presence does not mean the
  // table is open; GetDB still gives null.
  ASSERT_TRUE(oDatProject->dbTreiberAuswertung);
  EXPECT_FALSE(oDatProject->GetDB(eProjectAuswertung, eTreiberIsam, nullptr));
  oDatProject->Close(enumsetProject{eProjectAuswertung}, true, local, eTreiberIsam);
  EXPECT_TRUE(oDatProject->dbTreiberAuswertung);
  EXPECT_FALSE(oDatProject->GetDB(enumProject(12), eTreiberSQLite, local.get()));
}

TEST_F(ProjectTables, LabelTablesRunTheirRepairs) {
  CountingRepair repair;
  const Hook<LabelRepair>::Scope installed(&repair);
  using Call = CountingRepair::Call;

  ASSERT_TRUE(openAndClose(eProjectLabel));
  ASSERT_TRUE(openAndClose(eProjectLabel));  // once per run only
  EXPECT_EQ(repair.calls, (QList<Call>{Call{eProjectLabel, 1}}));

  repair.calls.clear();
  // Unlike eProjectLabel, these two kinds run pass 1 at each open, so two rounds give four
  // entries. The opens of eProjectLabelVorlage2 and of the notes add none.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(openAndClose(eProjectLabelVorlage));
    ASSERT_TRUE(openAndClose(eProjectLabelBsp));
  }
  ASSERT_TRUE(openAndClose(eProjectLabelVorlage2));
  ASSERT_TRUE(openAndClose(eProjectLabelNotiz));
  EXPECT_EQ(repair.calls, (QList<Call>{{eProjectLabelVorlage, 1},
                                       {eProjectLabelBsp, 1},
                                       {eProjectLabelVorlage, 1},
                                       {eProjectLabelBsp, 1}}));

  // A pass that opens a label table itself starts no second pass.
  repair.calls.clear();
  // The pass opens the very table being repaired. inKorrektur keeps that open from starting
  // another pass, which would otherwise repeat without end, and has to be false again afterwards.
  repair.nestedOpen = eProjectLabelBsp;
  ASSERT_TRUE(openAndClose(eProjectLabelBsp));
  EXPECT_EQ(repair.calls, (QList<Call>{Call{eProjectLabelBsp, 1}}));
  EXPECT_FALSE(oDatProject->inKorrektur);

  // The close and update occasions run pass 2 of the labels every time.
  repair.calls.clear();
  repair.nestedOpen.reset();
  oDatProject->Korrektur(eDBKorrekturClose, enumsetProject{eProjectLabel}, eTreiberSQLite);
  oDatProject->Korrektur(eDBKorrekturUpdate, enumsetProject{eProjectLabel}, eTreiberSQLite);
  // This occasion asks for no repair of either kind, so the list below has two entries and not
  // more.
  oDatProject->Korrektur(eDBKorrekturStartPrim, enumsetProject{eProjectLabel, eProjectLabelBsp},
                         eTreiberSQLite);
  EXPECT_EQ(repair.calls, (QList<Call>{{eProjectLabel, 2}, {eProjectLabel, 2}}));
}

TEST_F(ProjectTables, LabelOpensPutTheProgramPathBack) {
  CountingRepair repair;
  repair.changePath = true;
  const Hook<LabelRepair>::Scope installed(&repair);
  // A copy taken before the first open, since the pass overwrites the global itself.
  const QString path = ProgrammPfad;

  ASSERT_TRUE(openAndClose(eProjectLabelVorlage));
  EXPECT_EQ(ProgrammPfad, path);

  repair.fail = true;
  std::unique_ptr<TdbTreiber> local;
  // The exception reaches the caller, but the path and inKorrektur are restored on the way out. A
  // flag left set would suppress the repairs of later opens.
  EXPECT_THROW(oDatProject->Open(enumsetProject{eProjectLabelBsp}, local, 0, eTreiberSQLite),
               std::runtime_error);
  EXPECT_EQ(ProgrammPfad, path);
  EXPECT_FALSE(oDatProject->inKorrektur);
}

}  // namespace
}  // namespace qy::test
