// The log field catalogue and the lists built from a project's field
// definitions, on a project that uses the default definitions.

#include <gtest/gtest.h>

#include <memory>

#include "settings/projects/current_projects.h"
#include "settings/projects/project.h"
#include "tests/settings/project_fixture.h"

namespace qy::test {
namespace {

using Options = enumsetProjectFeldOptions;

// Runs each test on a type 9 log of QUILLORY6 with one stored project. The catalogue calls read
// log->neuRecProject, so the tests switch to another kind of log by changing that record in place,
// without storing it again.
class FieldCatalogue : public ProjectTables {
 protected:
  FieldCatalogue() {
    log = std::make_unique<TdbProject>(eProjectProjectTemp, 0, eDBFlushNein, eTreiberSQLite);
    setLog(9, "QUILLORY6");
    // A stored project with the default definitions.
    log->InitProjectQY3();
    // EXPECT_TRUE, because the ASSERT macros return from the function and can't be used in a
    // constructor.
    EXPECT_TRUE(log->Add(QStringLiteral("test")));
    ToSetupWeitere& weitere = *oSetups->getWeitere();
    // Changes the ADIF name of field 7 only; its SQL name stays DOK.
    weitere.DOK = QStringLiteral("DOK_ADIF");
    ToSetupZusatzfelder& extra = *oSetups->getZusatzfelderP();
    // The fourth value decides whether an L field is shown: L1 appears under its name as field 60,
    // while L2 leaves field 61 without a caption.
    extra.L[1] = {QStringLiteral("Über-öl_x"), {}, false, true, 0, false, false};
    extra.L[2] = {QStringLiteral("Verborgen"), {}, false, false, 0, false, false};
    extra.M[1] = {QStringLiteral("Club"), {}, false, false, 0, false, false};
  }
  void setLog(int type, const char* program) {
    log->neuRecProject.LL.DateiTyp = std::uint8_t(type);
    setShortText(log->neuRecProject.LL.Logbuchprogramm, QString::fromLatin1(program));
  }
  // i counts columns from 1, DBBlock from 0. typ is a letter such as D, T or C, and anz is the
  // width that later sets the padding and the format.
  void setColumn(int i, const char* name, char typ, int anz, const char* format = "") {
    DBFeld& f = log->neuRecProject.LL.DBBlock[i - 1];
    setShortText(f.s, QString::fromLatin1(name));
    f.typ = typ;
    f.anz = std::uint8_t(anz);
    setShortText(f.Format, QString::fromLatin1(format));
  }
  // Without options this gives the caption; eProjectFeldADIF and eProjectFeldSQL select the
  // external names instead.
  QString name(int n, const Options& e = {}, bool dazivezi = false) {
    return log->GlobCNr2Feldname(n, dazivezi, e, false, true);
  }

  // Destroyed before the ProjectTables base, so what the base sets up outlives the table.
  std::unique_ptr<TdbProject> log;
};

TEST_F(FieldCatalogue, GlobalNumbering) {
  const struct {
    int nr;
    const char* caption;
    const char* adif;
    const char* sql;
    const char* format;
    // A group letter and two digits. Fields can share a rank, as Band and Freq1 do with A09, so it
    // doesn't identify a field.
    const char* rank;
  } cases[] = {
      {1, "Datum", "QSO_DATE", "QSO_DATE", "dd.mm.yyyy", "A04"},
      {2, "Call", "CALL            ", "CALL            ", "cccccccccccccccc", "A02"},
      {7, "DOK", "DOK_ADIF", "DOK", "cccccccc", "C05"},
      {17, "Band", "Band", "Band", "cccc", "A09"},
      {18, "Freq1", "FREQ", "FREQ", "9999999.9999", "A09"},
      {28, "UTC", "TIME_ON", "TIME_ON", "hh:mm", "A06"},
      {44, "UTC", "TIME_ON", "TIME_ON", "hh:mm", "A06"},
      {46, "", "", "", "cccccc", ""},
      {47, "", "", "SEL", "", ""},
      {60, "Über-öl_x", "Über-öl_x", "L1", "cccccccccc", "B01"},
      {61, "", "", "L2", "cccccccccc", "B02"},
      {58, "", "", "", "c", ""},
      {71, "Bestätigt", "CONFIRMED", "CONFIRMED", "", "E06"},
      {39, "", "", "", "", ""},
      {43, "", "", "", "", ""},
      {84, "", "", "", "", ""},
      {85, "", "", "", "", ""},
  };
  for (const auto& c : cases) {
    // Adds the field number to the message of whichever of the checks below fails.
    SCOPED_TRACE(c.nr);
    EXPECT_EQ(name(c.nr), QString::fromUtf8(c.caption));
    // Trimmed on both sides, so padding with blanks isn't tested here.
    EXPECT_EQ(name(c.nr, {eProjectFeldADIF}).trimmed(), QString::fromUtf8(c.adif).trimmed());
    EXPECT_EQ(name(c.nr, {eProjectFeldSQL}).trimmed(), QString::fromUtf8(c.sql).trimmed());
    EXPECT_EQ(log->getFormatString(c.nr), QString::fromLatin1(c.format));
    EXPECT_EQ(log->GlobCNr2Feldrang(c.nr, false), QString::fromLatin1(c.rank));
  }
  // leftJustified(4) adds nothing to four letters, so the name must come back without the blanks
  // that the loop above ignores.
  EXPECT_EQ(name(2, {eProjectFeldADIF}), QStringLiteral("CALL").leftJustified(4));
  // Field 46 has a caption and a rank only when the dazivezi flag is set; the table above expects
  // both empty without it.
  EXPECT_EQ(name(46, {}, true), QStringLiteral("DazIvezi"));
  EXPECT_EQ(log->GlobCNr2Feldrang(46, true), QStringLiteral("A01"));
  EXPECT_EQ(name(58, {eProjectFeldSpalten}), QStringLiteral("CN"));
  EXPECT_EQ(name(17, {eProjectFeldMitPunkt, eProjectFeldKlein}), QStringLiteral("Band"));
  EXPECT_EQ(log->GlobCNr2Feldindex(42), 42);
}

TEST_F(FieldCatalogue, Shaping) {
  // The dots fill the name up to the field's width: 4 letters and 10 dots make 14, for Name 4 and
  // 46 make 50.
  EXPECT_EQ(name(2, {eProjectFeldMitPunkt}), QStringLiteral("Call") + QString(10, u'.'));
  EXPECT_EQ(name(19, {eProjectFeldMitPunkt}), QStringLiteral("Name") + QString(46, u'.'));
  // eProjectFeldKlein lowers the letters except at the start and after an underscore, so QSO_DATE
  // becomes Qso_Date.
  EXPECT_EQ(name(1, {eProjectFeldKlein, eProjectFeldADIF}), QStringLiteral("Qso_Date"));
  EXPECT_EQ(name(3, {eProjectFeldKlein, eProjectFeldADIF}), QStringLiteral("Dxcc_Pfx"));
  // The x after the underscore is raised, but the leading umlaut comes out small, unlike the Q of
  // Qso_Date.
  EXPECT_EQ(name(60, {eProjectFeldKlein}), QStringLiteral("über-öl_X"));
}

TEST_F(FieldCatalogue, OlderAndImportedLogs) {
  // This log has its own numbering, in which 1 is the call and 2 the date, the reverse of the type
  // 9 log.
  setLog(5, "QUILLORY");
  EXPECT_EQ(name(1), QStringLiteral("Call"));
  EXPECT_EQ(name(2, {eProjectFeldADIF}), QStringLiteral("QSO_DATE"));
  EXPECT_EQ(name(6), QStringLiteral("RSTs"));
  // With swlmode set, number 6 stands for another field, WKD instead of RSTs.
  log->neuRecProject.LogVorgabe.swlmode.setRaw(255);
  EXPECT_EQ(name(6, {eProjectFeldADIF}), QStringLiteral("WKD"));
  EXPECT_EQ(name(38), QStringLiteral("Club"));  // M1, shown or not
  EXPECT_EQ(log->getFormatString(2), QStringLiteral("dd.mm.yyyy"));
  // Number and index differ here, while in the type 9 log 42 stays 42.
  EXPECT_EQ(log->GlobCNr2Feldindex(19), 8);
  EXPECT_TRUE(log->GlobCNr2Feldrang(2, true).isEmpty());
  // The program name matters as well as the type: still type 5, but field 2 now has the
  // sixteen-character format of the call, and a name such as ANDERES gives no format at all.
  setLog(5, "QUILLORY4");
  EXPECT_TRUE(name(1).isEmpty());
  EXPECT_EQ(log->getFormatString(2), QString(16, u'c'));  // global numbering
  setLog(5, "ANDERES");
  EXPECT_TRUE(log->getFormatString(2).isEmpty());

  // For an imported log the fields come from the columns described in DBBlock, set here one by
  // one.
  setLog(7, "CSV");
  setColumn(1, "datum", 'D', 10);
  setColumn(2, "zeit", 'T', 8);
  setColumn(3, "rufzeichen_lang", 'C', 6);
  setColumn(4, "own_gridsqu", 'C', 6);
  setColumn(5, "qth", 'C', 3);
  // With the last flag false, n is the column of the file; name() passes true and so takes a
  // catalogue number.
  const auto column = [this](int n) {
    return log->GlobCNr2Feldname(n, false, {eProjectFeldMitPunkt}, false, false);
  };
  // Five letters in a column of width 10 leave five dots; qth fills its width of 3 and gets none.
  EXPECT_EQ(column(1), QStringLiteral("datum....."));
  EXPECT_EQ(column(3), QStringLiteral("rufzeichen_"));  // the stored name, longer than its width
  EXPECT_EQ(column(5), QStringLiteral("qth"));
  EXPECT_EQ(log->getFormatString(1), QStringLiteral("dd.mm.yyyy"));
  EXPECT_EQ(log->getFormatString(2), QStringLiteral("hh:mm:ss"));
  EXPECT_EQ(log->getFormatString(5), QStringLiteral("ccc"));
  // Column 1 stays a date of width 10 throughout, so the file type alone decides the date picture.
  for (const auto& [type, format] : {std::pair{14, "yyyy-mm-dd"}, {15, "yyyymmdd"}, {16, "yymmdd"}}) {
    log->neuRecProject.LL.DateiTyp = std::uint8_t(type);
    EXPECT_EQ(log->getFormatString(1), QString::fromLatin1(format)) << type;
  }
  // Back to type 7 before the fields are looked up by catalogue number.
  log->neuRecProject.LL.DateiTyp = 7;
  // Catalogue field 42 is found in column 4, the one named own_gridsqu.
  EXPECT_EQ(log->GlobCNr2Feldindex(42), 4);
  EXPECT_EQ(name(42), QStringLiteral("own_gridsqu"));
  // RufZNr names the column that holds the call, so catalogue field 2 now leads to column 5, qth.
  log->neuRecProject.LL.RufZNr = 5;
  EXPECT_EQ(name(2), QStringLiteral("qth"));
  EXPECT_TRUE(log->GlobCNr2Feldrang(2, true).isEmpty());
}

TEST_F(FieldCatalogue, KeysOfTheDefaultDefinitions) {
  EXPECT_EQ(log->GlobCNr2KeyNr_neu(2, false), 5);
  EXPECT_EQ(log->GlobCNr2KeyNr_neu(1, false), 6);
  EXPECT_EQ(log->GlobCNr2KeyNr_neu(16, false), -1);  // Mode has no key
  EXPECT_EQ(log->KeyNr2GlobCNr(5), 2);
  // Key 200 leads to field 1, not to -1 as the field without a key does.
  EXPECT_EQ(log->KeyNr2GlobCNr(200), 1);
  // Field 1, position 1 of the sort list and key 6 all mean the date, and the conversions between
  // them must agree.
  EXPECT_EQ(log->GlobCNr2SortListIndex(1, false, false), 1);
  EXPECT_EQ(log->SortlistIndex2KeyNr(1, false, false), 6);
  EXPECT_EQ(log->GlobCNr2KeyNr_(1, eLbQSO, false), 6);
  EXPECT_EQ(log->SortlistIndex2GlobCNr_(1, {}, false, false), 1);
  EXPECT_EQ(log->GlobCNr2Internindex(44), 3);
  EXPECT_EQ(log->getKeyLen(2, false), 14);

  setLog(5, "QUILLORY");
  EXPECT_EQ(log->GlobCNr2KeyNr_neu(2, false), 4);
  // The keys by position in the older log's sort list. Position and key are different numbers:
  // position 3 has key 17, and Key2SortlistIndex must lead from 17 back to 3.
  const int keys[] = {1, 2, 4, 17, 5};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(log->SortlistIndex2KeyNr(i, false, false), keys[i]) << i;
  EXPECT_EQ(log->Key2SortlistIndex(4, false, {}, false), 2);
  EXPECT_EQ(log->Key2SortlistIndex(17, false, {}, false), 3);
  EXPECT_EQ(log->getSortStringmin(3), QStringLiteral("DOK_ADIF"));
}

TEST_F(FieldCatalogue, SortLists) {
  QStringList ts, tsi;
  log->getSortItems(ts, &tsi, false, {}, false);
  // tsi runs parallel to ts: each entry holds the group letter and the position the field had
  // before sorting.
  ASSERT_EQ(ts.size(), tsi.size());
  ASSERT_FALSE(ts.isEmpty());
  EXPECT_EQ(ts.first(), QStringLiteral("Call"));
  // Only the letters are compared, because the digits are old positions and need not ascend.
  QStringList lettersInOrder;
  for (const QString& t : tsi) lettersInOrder << t.left(1);
  EXPECT_TRUE(std::is_sorted(lettersInOrder.begin(), lettersInOrder.end()));
  EXPECT_TRUE(tsi.contains(QStringLiteral("A00")));  // "Call" was the first before sorting
  EXPECT_TRUE(tsi.contains(QStringLiteral("A01")));  // "Datum" the second
  EXPECT_LT(ts.indexOf(QStringLiteral("Call")), ts.indexOf(QStringLiteral("Datum")));
  EXPECT_LT(ts.indexOf(QStringLiteral("Datum")), ts.indexOf(QStringLiteral("DXCC")));  // A before C
  QStringList numbered;
  log->getSortItems(numbered, nullptr, false, {eProjectFeldMitNr}, false);
  // The number shown is not the field number, which is 2 for the call in this log.
  EXPECT_EQ(numbered.first(), QStringLiteral("(01)  Call"));

  setLog(5, "QUILLORY");
  log->getSortItems(ts, nullptr, false, {}, false);
  EXPECT_EQ(ts, (QStringList{"Datum", "Call", "DOK", "DXCC"}));
  log->getSortItems(ts, nullptr, true, {}, false);
  EXPECT_EQ(ts.last(), QStringLiteral("Zusatz"));
}

// A combo box holding the list given.
struct Choices : ChoiceBox {
  QStringList list;
  // -1 means nothing is selected, so the check for 0 or more below fails if no entry was found.
  int index = -1;
  QStringList items() const override { return list; }
  int itemIndex() const override { return index; }
  void setItemIndex(int i) override { index = i; }
};

TEST_F(FieldCatalogue, SearchableFieldsGrouped) {
  QStringList ts;
  log->getMatchItems(ts, false, {eProjectFeldMitGruppen}, false, false);
  ASSERT_FALSE(ts.isEmpty());
  EXPECT_EQ(ts.first(), QStringLiteral("Hauptfelder"));
  EXPECT_TRUE(ts.contains(QStringLiteral("Gegenstation")));
  QStringList numbered;
  // Rebuilds the list at each call, since swlmode changes in between, and looks for the padded
  // number, "(02)" for 2. The last list stays in numbered and later fills the combo box.
  const auto showsNumber = [&numbered, this](int n) {
    log->getMatchItems(numbered, false, {eProjectFeldMitGruppen, eProjectFeldMitNr}, false, false);
    for (const QString& t : numbered)
      if (t.startsWith(u'(' + QString::number(n).rightJustified(2, u'0') + u')')) return true;
    return false;
  };
  // Fields 28 and 44 are both UTC; only 28 is offered, and 44 stays hidden even with swlmode set,
  // unlike 45 and 48.
  for (int hidden : {44, 83, 45, 48}) EXPECT_FALSE(showsNumber(hidden)) << hidden;
  EXPECT_TRUE(showsNumber(28));
  EXPECT_TRUE(showsNumber(2));
  log->neuRecProject.LogVorgabe.swlmode.setRaw(255);
  EXPECT_TRUE(showsNumber(45));
  EXPECT_TRUE(showsNumber(48));
  EXPECT_FALSE(showsNumber(44));
  log->getMatchItems(ts, false, {eProjectFeldMitGruppen}, false, false);

  // Each entry's number counts as the search list does.
  for (const QString& t : ts) {
    // Group headings carry no number and are passed over.
    if (!t.startsWith(u'(')) continue;
    // An entry is a bracketed two-digit number, two blanks and the name, so the digits start at 1
    // and the name at 6. The number is one less than the position Matchliste2GlobCNr expects,
    // hence c + 1.
    const int c = t.mid(1, 2).toInt();
    EXPECT_EQ(log->GlobCNr2Feldname(log->Matchliste2GlobCNr(c + 1, false, false), false, {}, false,
                                    false),
              t.mid(6))
        << t.toStdString();
  }

  Choices box;
  box.list = numbered;
  // Selects by field number, not by position: headings and hidden fields shift the entries of the
  // list.
  log->SetGruppenFeldItemIndex(box, 19);
  ASSERT_GE(box.index, 0);
  EXPECT_EQ(box.list[box.index], QStringLiteral("(19)  Name"));
  EXPECT_EQ(log->GetGruppenFeldItemIndex(box), 19);
  EXPECT_EQ(log->GetGruppenFeldCaption(box, 19), QStringLiteral("Name"));
  box.index = 0;  // a heading
  EXPECT_EQ(log->GetGruppenFeldItemIndex(box), -1);

  // A bracket in a field's name ends the collection, without a message.
  oSetups->getZusatzfelderP()->L[1].Name = QStringLiteral("Zone (a)");
  log->getMatchItems(ts, false, {eProjectFeldMitGruppen}, false, false);
  // numbered still holds the complete list of the last showsNumber call and serves as the measure.
  EXPECT_LT(ts.size(), numbered.size());
  EXPECT_TRUE(presenter.messages.isEmpty());
}

TEST_F(FieldCatalogue, ListColumns) {
  // In the QSO list the first column is DazIvezi, field 46.
  EXPECT_EQ(log->SpaltenNr2GlobCNr(1, eLbQSO), 46);
  EXPECT_EQ(log->SpaltenNr2GlobCNr(2, eLbLog), 44);
  EXPECT_EQ(log->SpaltenNr2GlobCNr(40, eLbLog), 40);
  setLog(5, "QUILLORY");
  EXPECT_EQ(log->SpaltenNr2GlobCNr(25, eLbLog), 19);
  EXPECT_EQ(log->SpaltenNr2GlobCNr(26, eLbQSO), 20);  // 46 first, then 24 entries, then past 19
  setLog(9, "QUILLORY6");

  // A reference into the record, so the columns set here are what log reads, and what
  // LoescheSpalten clears can be seen here.
  TLLogbuch& LL = log->neuRecProject.LL;
  LL.LBSpaltenIndexe[0] = 7;
  LL.LBSpaltenIndexe[1] = 2;
  // The arrays count from 0, so column 2 is the second entry; it now gives field 2 instead of the
  // default 44.
  EXPECT_EQ(log->SpaltenNr2GlobCNr(2, eLbLog), 2);
  LL.ExportSpaltenIndexe[0] = 1;
  LL.ExportSpaltenIndexe2[0] = 66;
  // Column 53 is read from the first entry of ExportSpaltenIndexe2.
  EXPECT_EQ(log->SpaltenNr2GlobCNr(53, eLbExpLog), 66);
  log->LoescheSpalten(eLbExpLog);
  EXPECT_EQ(LL.ExportSpaltenIndexe[0], 0);
  EXPECT_EQ(LL.ExportSpaltenIndexe2[0], 66);

  // The label columns are kept in the layout setup, not in the project record, so LoescheSpalten
  // must reach there too.
  oSetups->getLayout()->spalten.LabelLinksSpaltenIndexe[0] = 5;
  EXPECT_EQ(log->SpaltenNr2GlobCNr(1, eLbLabelLog), 5);
  log->LoescheSpalten(eLbLabelLog);
  EXPECT_EQ(oSetups->getLayout()->spalten.LabelLinksSpaltenIndexe[0], 0);

  QStringList columns;
  log->getMatchItemsFromIndex(columns, eLbQSO, true, {});
  EXPECT_EQ(columns.first(), QStringLiteral("(46)  DazIvezi"));

  EXPECT_TRUE(log->IstSQLFeld(60));
  EXPECT_TRUE(log->IstSQLFeld(29));
  TLBFeld* felder = log->getLBFelderP(false);
  // Changes the log's own field table, so it comes last. Without a key length field 60 no longer
  // counts as an SQL field, while field 29 does not depend on it.
  for (int i = 0; i < 100; ++i) felder[i].keylen = 0;
  EXPECT_TRUE(log->IstSQLFeld(29));
  EXPECT_FALSE(log->IstSQLFeld(60));
}

}  // namespace
}  // namespace qy::test
