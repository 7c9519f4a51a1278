// The print settings dialog "Druckabfrage", opened offscreen through the
// tools facade and driven as the operator would: proposed and locked
// margins, the font shown, the printer chosen through the print dialog,
// OK and cancel, and the form kept between calls.

#include <QFontDialog>

#include "controls/buttons/vqbitbtn.h"
#include "controls/buttons/zevbtn.h"
#include "controls/edits/vqedit.h"
#include "platform/widgets/component_ref.h"
#include "output/tools/druck_dialog.h"
#include "output/tools/tools_fkt.h"
#include "platform/widgets/label.h"
#include "tests/fixtures/windows/window_driver.h"
#include "tests/output/printing_fixture.h"

namespace qy::test {
namespace {

class PrintSettingsDialog : public PrintingTest {
 protected:
  // One run of the dialog; look runs while it shows, then answer closes it
  // with OK (true) or Cancel.
  bool run(int links, int rechts, int oben, int unten, const QString& fname, int fsize, TFontStyles fstyle,
           const std::function<void(TToolsDruckDialogForm*)>& look, bool answer) {
    whenFormShows<TToolsDruckDialogForm>([&](TToolsDruckDialogForm* form) {
      look(form);
      click(answer ? static_cast<TControl*>(form->btnEndeqy4) : form->btnabbruchqy4);
    });
    return oToolsFkt->DoDruckDialog(22, links, rechts, oben, unten, false, fname, fsize, 0, fstyle);
  }

  static QString shown(TvqEdit* edit) { return edit->Text(); }
};

TEST_F(PrintSettingsDialog, ProposedMarginsAndLockedOnes) {
  printers.list = {u"Office Laser"_s};
  ASSERT_TRUE(run(15, -1, 20, -1, QString(), 0, 0,
                  [](TToolsDruckDialogForm* f) {
                    EXPECT_EQ(f->Caption(), u"Druckabfrage"_s);
                    EXPECT_EQ(f->lCaption1->Caption(), u"Druckeinstellungen"_s);
                    EXPECT_EQ(f->lCaption2->Caption(), u"Drucker und Druckoptionen"_s);
                    EXPECT_EQ(f->ldrucker->Caption(), u"Office Laser"_s);
                    EXPECT_EQ(shown(f->elinks), u"15"_s);
                    EXPECT_EQ(shown(f->erechts), u"20"_s);
                    EXPECT_EQ(shown(f->eoben), u"20"_s);
                    EXPECT_EQ(shown(f->eunten), u"20"_s);
                    EXPECT_TRUE(f->elinks->Enabled() && f->llinks->Enabled());
                    EXPECT_TRUE(f->eoben->Enabled() && f->loben->Enabled());
                    EXPECT_FALSE(f->erechts->Enabled() || f->lrechts->Enabled());
                    EXPECT_FALSE(f->eunten->Enabled() || f->lunten->Enabled());
                    EXPECT_EQ(f->ActiveControl(), f->elinks);
                    // A size of 0 keeps the default font, which cannot be changed.
                    EXPECT_EQ(f->lschrift->Caption(), u"Arial  10pt"_s);
                    EXPECT_FALSE(f->btnschrift->Enabled());
                    EXPECT_FALSE(saveScreen(f, u"output_druckabfrage"_s).isEmpty());
                  },
                  true));
  EXPECT_EQ(oPrintSS->setup().DruckLRandmm, 15);
  EXPECT_EQ(oPrintSS->setup().DruckRRandmm, 20);
  EXPECT_EQ(oPrintSS->setup().DruckORandmm, 20);
  EXPECT_EQ(oPrintSS->setup().DruckURandmm, 20);
}

TEST_F(PrintSettingsDialog, TypedMarginsFontAndTheKeptForm) {
  TToolsDruckDialogForm* first = nullptr;
  ASSERT_TRUE(run(10, 10, 10, 10, u"Courier New"_s, 12, fsBold | fsItalic,
                  [&](TToolsDruckDialogForm* f) {
                    first = f;
                    EXPECT_EQ(f->lschrift->Caption(), u"Courier New  12pt fett kursiv"_s);
                    EXPECT_TRUE(f->btnschrift->Enabled());
                    f->eoben->SetText(QString());
                    typeText(f->eoben, u"12"_s);
                    f->eunten->SetText(u"x"_s);  // no number: read as 0, without a message
                  },
                  true));
  EXPECT_EQ(oPrintSS->setup().DruckORandmm, 12);
  EXPECT_EQ(oPrintSS->setup().DruckURandmm, 0);
  EXPECT_EQ(oPrintSS->setup().DruckFName, u"Courier New"_s);
  // The printer now has the print font.
  EXPECT_EQ(oPrintSS->getCanvas()->Font()->Name(), u"Courier New"_s);
  EXPECT_EQ(oPrintSS->getCanvas()->Font()->Size(), 12);
  EXPECT_TRUE(presenter.messages.isEmpty());

  // The same settings: the same form, filled anew; cancel changes nothing
  // but the defaults it started from.
  EXPECT_FALSE(run(-1, -1, -1, -1, u"Courier New"_s, 9, fsItalic,
                   [&](TToolsDruckDialogForm* f) {
                     EXPECT_EQ(f, first);
                     EXPECT_EQ(shown(f->eoben), u"25"_s);
                     EXPECT_FALSE(f->elinks->Enabled());
                     EXPECT_EQ(f->lschrift->Caption(), u"Courier New  9pt kursiv"_s);
                   },
                   false));
  EXPECT_EQ(oPrintSS->setup().DruckORandmm, 25);

  // Settings of another identity: the kept form is freed, a new one shows.
  oToolsFkt->ToolsDruckDialogCtrl->setupid = -7;
  ComponentRef<TToolsDruckDialogForm> kept(first);
  EXPECT_TRUE(run(-1, -1, -1, -1, QString(), 0, 0,
                  [&](TToolsDruckDialogForm* f) {
                    EXPECT_EQ(kept.get(), nullptr);
                    EXPECT_EQ(f->lschrift->Caption(), u"Arial  10pt"_s);
                  },
                  true));
}

TEST_F(PrintSettingsDialog, PrinterChosenInThePrintDialog) {
  printers.list = {u"Office Laser"_s, u"Label Printer"_s};
  printerDialogs.choose = u"Label Printer"_s;
  EXPECT_FALSE(run(15, 15, 15, 15, QString(), 0, 0,
                   [&](TToolsDruckDialogForm* f) {
                     EXPECT_EQ(f->ldrucker->Caption(), u"Office Laser"_s);
                     printerDialogs.confirm = false;
                     click(f->ZevBtn1);
                     EXPECT_EQ(f->ldrucker->Caption(), u"Office Laser"_s);
                     printerDialogs.confirm = true;
                     click(f->ZevBtn1);
                     EXPECT_EQ(printerDialogs.shown, 2);
                     EXPECT_EQ(f->ldrucker->Caption(), u"Label Printer"_s);
                     EXPECT_EQ(shown(f->elinks), u"15"_s);  // the rest of the form stays
                   },
                   false));
  // Cancelled: the printer stays chosen.
  EXPECT_EQ(oPrintSS->printerChoice().getAktPrinterName(), u"Label Printer"_s);
}

TEST_F(PrintSettingsDialog, FontChosenInTheFontDialog) {
  EXPECT_FALSE(run(10, 10, 10, 10, u"DejaVu Sans"_s, 11, 0,
                   [&](TToolsDruckDialogForm* f) {
                     whenModalShows([](QWidget* dialog) { pressKey(dialog, Qt::Key_Escape); });
                     click(f->btnschrift);
                     EXPECT_EQ(f->lschrift->Caption(), u"DejaVu Sans  11pt"_s);  // cancelled
                     whenModalShows([](QWidget* dialog) {
                       auto* fonts = qobject_cast<QFontDialog*>(dialog);
                       ASSERT_NE(fonts, nullptr);
                       EXPECT_EQ(fonts->currentFont().family(), u"DejaVu Sans"_s);
                       EXPECT_EQ(fonts->currentFont().pointSize(), 11);
                       // The operator picks the family's own style from
                       // the list (the dialog names styles in German).
                       QFont font(u"DejaVu Serif"_s);
                       font.setPointSize(14);
                       font.setStyleName(u"Bold"_s);
                       fonts->setCurrentFont(font);
                       fonts->accept();
                     });
                     click(f->btnschrift);
                     EXPECT_EQ(f->lschrift->Caption(), u"DejaVu Serif  14pt fett"_s);
                     EXPECT_EQ(shown(f->elinks), u"10"_s);
                   },
                   false));
  // The font went to the printing layer at once; cancel keeps it.
  EXPECT_EQ(oPrintSS->setup().DruckFName, u"DejaVu Serif"_s);
  EXPECT_EQ(oPrintSS->setup().DruckFSize, 14);
  EXPECT_EQ(oPrintSS->setup().DruckFStyle, fsBold);
}

}  // namespace
}  // namespace qy::test
