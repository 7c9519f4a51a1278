// The window test driver: a form built with the builder and driven through
// the driver as an operator would, and waits for modal windows that fail
// in time and leave nothing behind.

#include <gtest/gtest-spi.h>

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include "platform/widgets/builder.h"
#include "platform/widgets/button.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_box.h"
#include "platform/widgets/tool_bar.h"
#include "tests/fixtures/platform/qt_print.h"
#include "tests/fixtures/windows/picture_checks.h"
#include "tests/platform/layer_fixture.h"

namespace {

using namespace qy::test;

// A small entry form of the kind the log window is made of.
class EntryForm : public TForm {
 public:
  explicit EntryForm(TComponent* owner, QStringList* log) : TForm(owner), log_(log) {
    SetName("EntryForm");
    SetCaption("Eingabe");
    SetClientWidth(460);
    SetClientHeight(300);
    auto* bar = qy::build<TToolBar>(this, "ToolBar1", this, {0, 0, 0, 26}, alTop);
    bar->SetShowCaptions(true);
    bar->SetButtonWidth(70);
    auto* save = qy::build<TToolButton>(this, "tbSpeichern", bar, {}, "Speichern");
    save->OnClick = note("tool button");
    auto* pages = qy::build<TPageControl>(this, "PageControl1", this, {}, alClient);
    auto* entry = qy::build<TTabSheet>(this, "tsEingabe", nullptr, {}, "Eingabe");
    entry->SetPageControl(pages);
    auto* list = qy::build<TTabSheet>(this, "tsListe", nullptr, {}, "Liste");
    list->SetPageControl(pages);
    pages->OnChange = note("sheet changed");
    qy::build<TLabel>(this, "lCall", entry, {8, 12, 0, 0}, "Rufzeichen");
    eCall = qy::build<TEdit>(this, "eCall", entry, {90, 8, 120, 0});
    eCall->SetCharCase(ecUpperCase);
    eCall->OnChange = [this](TObject*) { *log_ << "call " + eCall->Text(); };
    qy::build<TLabel>(this, "lBand", entry, {8, 44, 0, 0}, "Band");
    cbBand = qy::build<TComboBox>(this, "cbBand", entry, {90, 40, 120, 0});
    cbBand->SetStyle(csDropDownList);
    cbBand->Items()->SetText("80m\n40m\n20m");
    cbBand->OnChange = [this](TObject*) { *log_ << "band " + cbBand->Text(); };
    grid = qy::build<TStringGrid>(this, "GridLog", list, {8, 8, 300, 150});
    grid->SetColCount(3);
    grid->SetRowCount(4);
    grid->SetDefaultRowHeight(20);
    grid->SetOptions(grid->Options() | goRowSelect);
    for (int col = 0; col < 3; ++col) grid->SetCells(col, 0, QStringList({"Zeit", "Call", "Band"}).at(col));
    grid->SetCells(1, 1, "DL1ABC");
    grid->SetCells(1, 2, "OK2XY");
    grid->OnClick = [this](TObject*) { *log_ << QStringLiteral("row %1").arg(grid->Row()); };
    menu = new TPopupMenu(this);
    auto* remove = new TMenuItem(this);
    remove->SetName("mnLoeschen");
    remove->SetCaption("&Löschen");
    remove->OnClick = note("menu item");
    menu->Items()->Add(remove);
    grid->SetPopupMenu(menu);
  }

  TNotifyEvent note(const char* what) {
    return [this, what](TObject*) { *log_ << QString::fromLatin1(what); };
  }

  TEdit* eCall;
  TComboBox* cbBand;
  TStringGrid* grid;
  TPopupMenu* menu;

 private:
  QStringList* log_;
};

using Driver = LayerTest;

TEST_F(Driver, DrivesABuiltFormAsTheOperatorWouldAndKeepsItsPicture) {
  auto* form = qy::createForm<EntryForm>(Application, &log);
  showForm(form);
  focus(find<TEdit>(form, "ECALL"));  // found by name, letter case ignored
  typeText(form->eCall, "dl1");
  chooseItem(find<TComboBox>(form, "cbBand"), 1);
  click(find<TToolButton>(form, "tbSpeichern"));
  showsNothingByDesign(find<TControl>(form, "tsEingabe"));  // two fields are all the test needs
  const QString entryPicture = saveScreen(form, QStringLiteral("driver_entry_form"));
  clickTab(find<TPageControl>(form, "PageControl1"), 1);
  clickCell(form->grid, 1, 2);
  rightClick(form->grid, form->grid->CellRect(1, 2).center());
  const QString listPicture = saveScreen(form, QStringLiteral("driver_list_sheet"));
  ASSERT_TRUE(chooseMenuItem(find<TMenuItem>(form, "mnLoeschen")));
  EXPECT_EQ(log, QStringList({"call D", "call DL", "call DL1", "band 40m", "tool button", "sheet changed", "row 2",
                              "menu item"}));
  EXPECT_TRUE(QFileInfo(entryPicture).isFile());
  EXPECT_TRUE(QFileInfo(listPicture).isFile());
  EXPECT_EQ(QImage(entryPicture).size(), QSize(460, 300));
}

// A modal window that never shows fails the test at the end of the wait,
// and the wait is gone.
TEST_F(Driver, AModalWindowThatNeverShowsFailsWithinTheTimeout) {
  EXPECT_NONFATAL_FAILURE(
      {
        qy::test::whenModalShows([](QWidget*) { ADD_FAILURE() << "served a window that never showed"; }, 30);
        qy::test::processEventsUntil([] { return qy::test::pendingModalWaits() == 0; });
      },
      "no modal window showed within 30 ms");
  EXPECT_EQ(pendingModalWaits(), 0);
}

// The next test is unaffected: its own modal form is served by its own wait,
// and a wait that a test leaves behind goes without acting.
TEST_F(Driver, AfterAFailedWaitTheNextModalFormIsServedByItsOwnWait) {
  auto* dialog = qy::createForm<TForm>(Application);
  int served = 0;
  whenFormShows<TForm>([&](TForm* shown) {
    ++served;
    EXPECT_EQ(shown, dialog);
    shown->SetModalResult(mrOk);
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_EQ(served, 1);

  whenModalShows([&](QWidget*) { ++served; });
  EXPECT_EQ(cancelModalWaits(), 1);  // what the end of a test does
  processEventsFor(20);              // time for a cancelled wait to serve, which it must not
  EXPECT_EQ(served, 1);
}

// The text-fit check names each caption cut by its control and leaves alone
// what fits, what wraps into its room and what is hidden.
TEST_F(Driver, TheTextFitCheckListsEveryCutCaptionAndNothingElse) {
  auto* form = qy::createForm<TForm>(Application);
  form->SetClientWidth(400);
  form->SetClientHeight(200);
  qy::build<TLabel>(form, "lFits", form, {8, 8, 0, 0}, "Rufzeichen");
  auto* cut = qy::build<TLabel>(form, "lCut", form, {8, 30, 0, 0}, "Fed. Rep. of Germany");
  cut->SetAutoSize(false);
  cut->SetWidth(40);
  auto* wrapped = qy::build<TLabel>(form, "lWrapped", form, {8, 50, 0, 0}, "ein langer Satz, der umbricht");
  wrapped->SetAutoSize(false);
  wrapped->SetWordWrap(true);
  wrapped->SetBounds(8, 50, 120, 60);
  qy::build<TButton>(form, "btnCut", form, {200, 8, 40, 25}, "Abbrechen");
  qy::build<TButton>(form, "btnFits", form, {200, 40, 120, 25}, "Abbrechen");
  qy::build<TCheckBox>(form, "cbCut", form, {200, 80, 30, 20}, "nur eigene");
  auto* hidden = qy::build<TButton>(form, "btnHidden", form, {200, 120, 20, 25}, "Verborgen");
  hidden->SetVisible(false);
  showForm(form);

  QStringList cutControls;
  for (const QString& overflow : textOverflows(form)) cutControls << overflow.section(u':', 0, 0);
  cutControls.sort();
  EXPECT_EQ(cutControls, QStringList({"btnCut", "cbCut", "lCut"}));
  EXPECT_NONFATAL_FAILURE(saveScreen(form, "driver_text_fit"), "btnCut: \"Abbrechen\" needs");
  delete form;
}

// A text that fits its control is still cut when the control's parent is
// too small for it or the control lies outside its parent, and a label or
// edit over a sibling's text hides it; what a scroll box pages away, labels
// that touch without covering each other and a lettering raised by its
// shadow are left alone.
TEST_F(Driver, TheTextFitCheckListsTextsCutByParentsAndCoveredTexts) {
  auto* form = qy::createForm<TForm>(Application);
  form->SetClientWidth(400);
  form->SetClientHeight(200);
  auto* narrow = qy::build<TPanel>(form, "pNarrow", form, {8, 8, 60, 30});
  qy::build<TLabel>(form, "lInNarrow", narrow, {4, 4, 0, 0}, "Rufzeichen und Name");
  qy::build<TLabel>(form, "lOutside", narrow, {4, 34, 0, 0}, "Band");
  qy::build<TButton>(form, "btnOutside", narrow, {20, 24, 60, 25}, "OK");
  auto* wide = qy::build<TPanel>(form, "pWide", form, {8, 50, 200, 30});
  auto* band = qy::build<TLabel>(form, "lBand", wide, {4, 4, 0, 0}, "Band:");
  qy::build<TLabel>(form, "lBandWert", wide, {4 + band->Width(), 4, 0, 0}, "80m");
  qy::build<TLabel>(form, "lUnder", form, {220, 8, 0, 0}, "QSO / lfd.Nr");
  qy::build<TEdit>(form, "eOver", form, {240, 4, 60, 21});
  qy::build<TLabel>(form, "lLand", form, {220, 50, 0, 0}, "Land:");
  qy::build<TLabel>(form, "lLandOver", form, {230, 52, 0, 0}, "Deutschland");
  // A lettering raised by its shadow: one text drawn twice, a pixel apart.
  for (const int i : {0, 1}) {
    auto* lettering = qy::build<TLabel>(form, QStringLiteral("lCall%1").arg(i), form, {220 + i, 100 + i, 0, 0}, "DL1ABC");
    lettering->SetTransparent(true);
  }
  auto* box = qy::build<TScrollBox>(form, "sbPages", form, {8, 100, 150, 60});
  qy::build<TLabel>(form, "lPaged", box, {8, 200, 0, 0}, "weiter unten");
  showForm(form);

  QStringList found = textsCutOrCovered(form);
  found.replaceInStrings(QRegularExpression(" by \\d+x\\d+$"), QString());
  found.sort();
  EXPECT_EQ(found, QStringList({"btnOutside: \"OK\" cut by pNarrow", "lInNarrow: \"Rufzeichen und Name\" cut by pNarrow",
                                "lLand: over the text of lLandOver", "lOutside: \"Band\" cut by pNarrow",
                                "lUnder: over the text of eOver"}));
  delete form;
}

}  // namespace
