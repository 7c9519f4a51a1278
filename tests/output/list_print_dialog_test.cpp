// The range dialog of list printing, opened offscreen through the tools
// facade: the range shown by its kind, the print settings it offers, and a
// log-book list printed from it over two pages into a PDF file that is read
// back.

#include <QImage>
#include <QTimer>
#include <QRegularExpression>

#include "controls/buttons/vqbitbtn.h"
#include "controls/buttons/zevbtn.h"
#include "controls/edits/vqdatum.h"
#include "controls/edits/vqedit.h"
#include "output/printing/liste_druck_dialog.h"
#include "output/tools/druck_dialog.h"
#include "output/tools/tools_fkt.h"
#include "platform/widgets/label.h"
#include "platform/widgets/up_down.h"
#include "tests/fixtures/windows/window_driver.h"
#include "tests/output/list_printing_fixture.h"

namespace qy::test {
namespace {

using ListPrintDialog = ListPrintingTest;

// Opens the dialog for each kind of range and cancels it, so everything checked on the range
// object afterwards was set by showing the dialog, not by printing. LogBookOnPaper further down
// goes on to print through the same DoListeDruck call.
TEST_F(ListPrintDialog, TheRangeByItsKind) {
  // The marked rows use the same kind as the texts: MitSelect overrides the kind, hides the bounds
  // and shows a fixed line instead.
  const struct {
    const char* name;
    enumVonBis kind;
    bool markiert;
    bool datum, text;  // bounds shown
    QString alle;
  } cases[] = {
      {"dates", eVonBisDate, false, true, false, QString()},
      {"texts", eVonBisString, false, false, true, QString()},
      {"marked rows", eVonBisString, true, false, false, u"Druck der selektierten Einträge"_s},
      {"the whole list", eVonBisNone, false, false, false, u"Druck der angezeigten Liste"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto z = range(c.kind, 1, u"Datum"_s);
    z->MitSelect = c.markiert;
    z->VStr = u"02.05.2024"_s;
    z->BStr = u"14.05.2024"_s;
    // Both start as true, so the checks after the loop can tell whether the dialog cleared them.
    z->VonSprung = z->BisAbbruch = true;
    // The object z is kept between the runs. If the prefix were stored again, the second caption
    // would read "Auswahlbereich : Auswahlbereich : Datum".
    for (int run = 0; run < 2; ++run) {  // the same range twice: one prefix
      whenFormShows<TToolsListeDruckForm>([&](TToolsListeDruckForm* f) {
        EXPECT_EQ(f->Caption(), u"Druckeinstellungen"_s);
        EXPECT_EQ(f->lCaption1->Caption(), u"Druckeinstellungen"_s);
        EXPECT_EQ(f->ldruckbereich->Caption(), u"Auswahlbereich : Datum"_s);
        EXPECT_EQ(f->dvon->Visible(), c.datum);
        EXPECT_EQ(f->dbis->Visible(), c.datum);
        EXPECT_EQ(f->eVon->Visible(), c.text);
        EXPECT_EQ(f->eBis->Visible(), c.text);
        EXPECT_EQ(f->lvon->Visible(), c.datum || c.text);
        EXPECT_EQ(f->lalle->Visible(), !c.alle.isEmpty());
        if (c.datum) {
          EXPECT_EQ(f->dvon->Text(), u"02.05.2024"_s);
          EXPECT_EQ(f->dbis->Text(), u"14.05.2024"_s);
          // The label has to point at the edit that is visible for this kind, since date and text
          // bounds have separate edits.
          EXPECT_EQ(f->lvon->FocusControl(), f->dvon);
        }
        if (c.text) {
          EXPECT_EQ(f->eVon->Text(), u"02.05.2024"_s);
          EXPECT_EQ(f->lbis->FocusControl(), f->eBis);
        }
        if (!c.alle.isEmpty()) {
          EXPECT_EQ(f->lalle->Caption(), c.alle);
        }
        EXPECT_FALSE(f->lmeldung->Visible());
        if (run == 0 && (c.datum || c.markiert))
          saveScreen(f, c.datum ? u"output_druckbereich_datum"_s : u"output_druckbereich_markiert"_s);
        click(f->btnabbruchqy4);
      });
      oToolsFkt->DoListeDruck(7, z.get());
    }
    // Ten is the length of a full date such as 02.05.2024; for the other kinds the length stays 0.
    EXPECT_EQ(z->Laenge, c.kind == eVonBisDate ? 10 : 0);
    // Without bounds in the dialog, the range neither jumps nor stops.
    EXPECT_EQ(z->VonSprung, c.datum || c.text);
    EXPECT_EQ(z->BisAbbruch, c.datum || c.text);
  }
}

TEST_F(ListPrintDialog, SettingsOfTheListPrint) {
  auto z = range(eVonBisNone, 0, u"Liste"_s);
  whenFormShows<TToolsListeDruckForm>([&](TToolsListeDruckForm* f) {
    // The settings dialog opens inside the click on btnEinstellungen, so its callback must be in
    // place before that click. It closes first, then the range dialog is cancelled.
    whenFormShows<TToolsDruckDialogForm>([](TToolsDruckDialogForm* d) {
      for (TvqEdit* e : {d->elinks, d->erechts, d->eoben, d->eunten}) {
        EXPECT_EQ(e->Text(), u"10"_s);
        EXPECT_TRUE(e->Enabled());
      }
      EXPECT_EQ(d->lschrift->Caption(), u"Arial  9pt"_s);
      EXPECT_TRUE(d->btnschrift->Enabled());
      click(d->btnEndeqy4);
    });
    click(f->btnEinstellungen);
    click(f->btnabbruchqy4);
  });
  oToolsFkt->DoListeDruck(7, z.get());
  // The number 7 given to DoListeDruck is passed on to the settings dialog.
  EXPECT_EQ(oToolsFkt->ToolsDruckDialogCtrl->Nr, 7);
  EXPECT_EQ(oPrintSS->setup().DruckLRandmm, 10);
  EXPECT_EQ(oPrintSS->setup().DruckURandmm, 10);
  EXPECT_EQ(oPrintSS->setup().DruckFSize, 9);
  EXPECT_FALSE(oPrintSS->setup().DruckQuer);
}

class LogBookOnPaper : public ListPrintDialog {
 protected:
  // The resolution of 300 matches the one pdftoppm uses further down, so pixel positions taken
  // from the print measures can be looked up directly in the picture.
  LogBookOnPaper() {
    toPdf(300);
    // Six contacts a day from the first to the fifteenth of May.
    list->log().StartCache(false);
    // Gives 90 contacts with distinct calls. Day 2 with i = 1, for example, is DK2XB on 02.05.2024
    // in SSB.
    for (int day = 1; day <= 15; ++day)
      for (int i = 0; i < 6; ++i)
        add(u"DK%1X%2"_s.arg(day).arg(QChar(u'A' + i)), u"%1.05.2024"_s.arg(day, 2, 10, QChar(u'0')),
            i % 2 ? u"SSB"_s : u"CW"_s);
    EXPECT_TRUE(list->log().EndCache(true));
  }
};

TEST_F(LogBookOnPaper, TwoPagesFromTheDialog) {
  SKIP_WITHOUT_POPPLER();
  auto z = range(eVonBisDate, 1, u"Datum"_s);
  z->VonSprung = z->BisAbbruch = true;
  whenFormShows<TToolsListeDruckForm>([&](TToolsListeDruckForm* f) {
    // A short date is completed as the field is left; the upper bound is
    // stepped back a day by the field's lower arrow.
    focus(f->dvon);
    typeText(f->dvon, u"2.5.24"_s);
    focus(f->dbis);
    typeText(f->dbis, u"15.05.2024"_s);
    EXPECT_EQ(f->dvon->Text(), u"02.05.2024"_s);
    click(f->dbis->UpDown, QPoint(7, f->dbis->UpDown->Height() - 3));
    EXPECT_EQ(f->dbis->Text(), u"14.05.2024"_s);
    // Turns on the vertical lines that are measured in the picture at the end.
    click(f->eSenkrecht);
    click(f->btnendeqy4);  // prints, then closes
  });
  oToolsFkt->DoListeDruck(7, z.get());
  // The bounds typed into the form come back in the range object as dates.
  EXPECT_EQ(z->VDate, oDates->DMYtoDate(2, 5, 2024));
  EXPECT_EQ(z->BDate, oDates->DMYtoDate(14, 5, 2024));
  // Looked at after the print: the message is hidden again and the print button can be used once
  // more.
  TToolsListeDruckForm* f = oToolsFkt->ToolsListeDruckCtrl->getForm();
  EXPECT_FALSE(f->lmeldung->Visible());
  EXPECT_TRUE(f->btnendeqy4->Enabled());

  const QString pdf = printerDialogs.pdfFile;
  ASSERT_TRUE(poppler(u"pdfinfo"_s, {pdf}).contains(QRegularExpression(u"Pages:\\s+2\\n"_s)));
  const QString page1 = pdfPageText(pdf, 1), page2 = pdfPageText(pdf, 2);
  const QString both = page1 + page2;
  // The list title and the column heads are repeated on both pages. The text is simplified first
  // because the gaps between columns come out as runs of blanks.
  for (const QString& page : {page1, page2}) {
    EXPECT_TRUE(page.simplified().contains(u"Logbuch (DL1ABC)"_s)) << page.toStdString();
    EXPECT_TRUE(page.simplified().contains(u"Datum Call Mode"_s)) << page.toStdString();
  }
  EXPECT_TRUE(page1.contains(u"Seite :1"_s));
  EXPECT_TRUE(page2.contains(u"Seite :2"_s));
  EXPECT_TRUE(page1.simplified().contains(u"Auswahlbereich : Datum 02.05.2024-14.05.2024"_s)) << page1.toStdString();
  // The range is printed on the first page only.
  EXPECT_FALSE(page2.contains(u"Auswahlbereich"_s));
  // The 78 contacts of the range, each once, and none outside it.
  for (int day = 1; day <= 15; ++day)
    for (int i = 0; i < 6; ++i) {
      const QString call = u"DK%1X%2"_s.arg(day).arg(QChar(u'A' + i));
      // Both bounds belong to the range: days 2 to 14 are 13 days of 6 contacts, 78 in all, while
      // days 1 and 15 must be missing. Counting over both pages together also catches a contact
      // repeated at the page break.
      EXPECT_EQ(both.count(QRegularExpression(u"\\b"_s + call + u"\\b"_s)), day >= 2 && day <= 14 ? 1 : 0)
          << call.toStdString();
    }
  EXPECT_TRUE(page1.simplified().contains(u"02.05.2024 DK2XB SSB"_s)) << page1.toStdString();

  // The vertical lines: one after each column, 5 pixels before the next.
  savePdfPicture(pdf, u"output_list_print"_s);
  // Given without an ending, because pdftoppm with -singlefile adds ".png" itself and no page
  // number.
  const QString png = folder.path() + u"seite1"_s;
  poppler(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"300"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-singlefile"_s, pdf, png});
  const QImage page(png + u".png"_s);
  ASSERT_FALSE(page.isNull());
  const int left = oPrintSS->measures().getLeftMarginpix() + oPrintSS->measures().getLRandPix();
  const int* w = oToolsListeDruckFkt->Spaltenbreite.data();
  // 1000 pixels at 300 dpi are about 85 mm below the upper edge of the print area.
  const int y = oPrintSS->measures().getTopMarginpix() + oPrintSS->measures().getORandPix() + 1000;
  // Takes the darkest of three neighbouring pixels, so a line that rounding shifts by one pixel is
  // still found.
  const auto darkest = [&](int x) {
    return std::min({page.pixelColor(x - 1, y).lightness(), page.pixelColor(x, y).lightness(),
                     page.pixelColor(x + 1, y).lightness()});
  };
  // Columns stand 10 pixels apart with the line in the middle of the gap. The third position is
  // w[1] + 10 + w[2] + 10 + w[3] + 5, written as the three widths plus 25.
  for (const int x : {left + w[1] + 5, left + w[1] + 10 + w[2] + 5, left + w[1] + w[2] + w[3] + 25})
    EXPECT_LT(darkest(x), 128) << x;
  // Three pixels before the first line the paper must be light, so a dark area cannot pass for a
  // line.
  EXPECT_GT(page.pixelColor(left + w[1] + 2, y).lightness(), 200);
}

TEST_F(LogBookOnPaper, CancelWhilePrinting) {
  SKIP_WITHOUT_POPPLER();
  // Without bounds the whole log would be printed, so missing contacts can only come from the
  // cancel.
  auto z = range(eVonBisNone, 0, u"Datum"_s);
  whenFormShows<TToolsListeDruckForm>([&](TToolsListeDruckForm* f) {
    // The operator cancels as soon as the print shows its progress.
    QTimer::singleShot(0, [f] { click(f->btnabbruchqy4); });
    // The print runs inside this click. The cancel was queued before it, since no later statement
    // here would run until the print is over.
    click(f->btnendeqy4);
  });
  oToolsFkt->DoListeDruck(7, z.get());
  EXPECT_FALSE(oToolsFkt->ToolsListeDruckCtrl->InDruck);
  // The cancel takes effect after the column heads and before the first contact. The calls all
  // begin with DK, which the title's DL1ABC does not contain.
  const QString page1 = pdfPageText(printerDialogs.pdfFile, 1);
  EXPECT_TRUE(page1.simplified().contains(u"Datum Call Mode"_s)) << page1.toStdString();
  EXPECT_FALSE(page1.contains(u"DK"_s)) << page1.toStdString();
}

}  // namespace
}  // namespace qy::test
