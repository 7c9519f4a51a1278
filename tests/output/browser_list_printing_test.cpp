// Printing the list of the record browser's list panel bound to a log
// book: the columns of its header and its rows in the list's key order.

#include "browser/vqbrow_panel.h"
#include "foundation/strings/vqstrings.h"
#include "tests/output/list_printing_fixture.h"

namespace qy::test {
namespace {

using BrowserListPrinting = ListPrintingTest;

TEST_F(BrowserListPrinting, TheListPrintsTheColumnsOfItsHeaderAndItsRows) {
  toPdf(300);
  for (const QString& call : {u"DC1CC"_s, u"DA1AA"_s, u"DB1BB"_s}) add(call, u"02.05.2024"_s, u"SSB"_s);
  TdbQSO log(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
  TdbQSO rows(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
  auto* panel = new TvqBrowPanel(host);
  panel->brLayout = ebrLayoutLang;
  panel->InitBrowser(47, &log, log.Schluessel2key(eKCall), false, TKeyStr{}, TKeyStr{}, false,
                     nullptr, true, false, false, true);
  panel->lwHeader = u"Datum;Call;Mode"_s;
  panel->OnBuildRow = [&rows](RowRec& RR) {
    RR.Row = rows.FindByRef(RR.Ref) ? rows.LbGet(1) + u';' + rows.LbGet(2) + u';' + rows.LbGet(16) : QString();
  };
  panel->OnBrowColWidths = [](int i) { return i == 2 ? 120 : 90; };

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
  EXPECT_GT(call, oToolsListeDruckFkt->Spaltenbreite[1]);
  EXPECT_GT(oToolsListeDruckFkt->Spaltenbreite[3], 0);
  EXPECT_EQ(oToolsListeDruckFkt->Spaltenbreite[4], 0);
  z.reset();
  panel->OnBuildRow = nullptr;
}

}  // namespace
}  // namespace qy::test
