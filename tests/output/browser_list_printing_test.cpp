// Printing the list of the record browser's list panel bound to a log
// book: the columns of its header and its rows in the list's key order.

#include "browser/data/brow_dataset.h"
#include "browser/grids/vqbrow_dbgrid.h"
#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/vqbrow_panel.h"
#include "foundation/strings/vqstrings.h"
#include "tests/output/list_printing_fixture.h"

namespace qy::test {
namespace {

using BrowserListPrinting = ListPrintingTest;

// Prints one list twice through the same panel, before and after its data grid has columns. Rows
// come from the OnBuildRow handler as text joined by semicolons, and the print callback collects
// them for comparison. The first pass takes its columns from the header text and prints every row;
// the second has two records marked and MitSelect set, and must print just those.
TEST_F(BrowserListPrinting, TheListPrintsTheColumnsOfItsHeaderAndItsRows) {
  toPdf(300);
  // Added out of call order, so the sorted output can only come from the call key.
  for (const QString& call : {u"DC1CC"_s, u"DA1AA"_s, u"DB1BB"_s}) add(call, u"02.05.2024"_s, u"SSB"_s);
  TdbQSO log(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
  // A second table object for the handler's lookups, so that FindByRef does not move the position
  // of log, which the panel browses.
  TdbQSO rows(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
  auto* panel = new TvqBrowPanel(host);
  panel->brLayout = ebrLayoutLang;
  panel->InitBrowser(47, &log, log.Schluessel2key(eKCall), false, TKeyStr{}, TKeyStr{}, false,
                     nullptr, true, false, false, true);
  panel->texts().lwHeader = u"Datum;Call;Mode"_s;
  panel->events().OnBuildRow = [&rows](RowRec& RR) {
    // Fields 1, 2 and 16 follow the header's order Datum, Call, Mode; a reference that is not
    // found gives an empty row.
    RR.Row = rows.FindByRef(RR.Ref) ? rows.LbGet(1) + u';' + rows.LbGet(2) + u';' + rows.LbGet(16) : QString();
  };
  panel->events().OnBrowColWidths = [](int i) { return i == 2 ? 120 : 90; };

  // Three titles give four columns: titles count from 1, so Call is column 2.
  EXPECT_EQ(panel->GridColCount(), 4);
  EXPECT_EQ(panel->GridColTitle(2), u"Call"_s);
  QStringList printed;
  auto z = std::make_unique<TZDVonBis>(panel, project.get(), &log, u"Logbuch"_s);
  z->VBTyp = eVonBisNone;
  ASSERT_TRUE(oToolsListeDruckFkt->DruckeListe(
      z.get(),
      [&](enumListendruckFortschritt mode, const QString& zeile, bool&) {
        if (mode == eListendruckFProgress2) printed << zeile;
      },
      true));
  EXPECT_EQ(printed, QStringList({u"02.05.2024;DA1AA;SSB"_s, u"02.05.2024;DB1BB;SSB"_s,
                                  u"02.05.2024;DC1CC;SSB"_s}));
  const int call = oToolsListeDruckFkt->Spaltenbreite[2];
  // Call got 120 from the width handler and column 1 got 90.
  EXPECT_GT(call, oToolsListeDruckFkt->Spaltenbreite[1]);
  EXPECT_GT(oToolsListeDruckFkt->Spaltenbreite[3], 0);
  EXPECT_EQ(oToolsListeDruckFkt->Spaltenbreite[4], 0);
  z.reset();

  // The data grid's columns once built, and only the rows marked in it.
  panel->Browinternselect->internselect = eInternSelectIntern;
  panel->BrowDBGridCtrl()->SetHeaderFooterPrim(u"Call;Mode"_s, QString(), true, QString(), false, true);
  EXPECT_EQ(panel->GridColCount(), 3);
  EXPECT_EQ(panel->GridColTitle(2), u"Mode"_s);
  EXPECT_EQ(panel->GridColWidths(1, false, false), 90);
  TBrowDataSet* data = panel->BrowDBListeCtrl()->GetDataSet();
  // In key order records 0 and 2 are DA1AA and DC1CC, which leaves DB1BB unmarked between them.
  for (int recNo : {0, 2}) {
    data->SetRecNo(recNo);
    panel->Browinternselect->markiere_Current(0, 1);
  }
  printed.clear();
  z = std::make_unique<TZDVonBis>(panel, project.get(), &log, u"Logbuch"_s);
  z->VBTyp = eVonBisNone;
  z->MitSelect = true;
  ASSERT_TRUE(oToolsListeDruckFkt->DruckeListe(
      z.get(),
      [&](enumListendruckFortschritt mode, const QString& zeile, bool&) {
        if (mode == eListendruckFProgress2) printed << zeile;
      },
      true));
  EXPECT_EQ(printed, QStringList({u"02.05.2024;DA1AA;SSB"_s, u"02.05.2024;DC1CC;SSB"_s}));
  z.reset();
  // The handler captures rows by reference, and the panel, created with host as its owner, can
  // outlive that local.
  panel->events().OnBuildRow = nullptr;
}

}  // namespace
}  // namespace qy::test
