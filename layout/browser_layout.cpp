// The look of a list panel (lines, fonts, the owner-drawn sort and view
// menus on its footer buttons, header and footer sizes, the rounded frame),
// and the brackets around an operation that takes the operator out of a
// window part and back.

#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/browser_data_grid.h"
#include "controls/panels/vqbrow.h"
#include "foundation/forms/vqform.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/language.h"
#include "layout/vqlayout.h"
#include "platform/widgets/form.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menus.h"
#include "settings/setups.h"

namespace {

// A popup menu of the panel's, with the captions' own access keys.
TPopupMenu* newBrowserMenu(TvqBrow* brow, bool ownerDraw) {
  auto* menu = new TPopupMenu(brow);
  menu->SetAutoHotkeys(maManual);
  menu->SetOwnerDraw(ownerDraw);
  return menu;
}

// Entries of a grouped sort list read "Name (Gruppe)".
void fillSortMenu(TvqBrow* brow) {
  for (const QString& entry : brow->menus().tsSortList) {
    const qsizetype open = entry.indexOf(QLatin1Char('('));
    if (brow->menus().SortListIstGruppiert && open >= 0) {
      const qsizetype close = entry.indexOf(QLatin1Char(')'), open);
      brow->SortlistItemsadd2(oStrings->trim(entry.left(open)),
                              entry.mid(open + 1, close < 0 ? -1 : close - open - 1));
    } else {
      brow->SortlistItemsadd2(entry, QString());
    }
  }
}

// The view entries as radio items, ten to a column.
void fillViewMenu(TvqBrow* brow, TPopupMenu* menu) {
  for (int i = 0; i < brow->menus().tsAnsicht.size(); ++i) {
    auto* item = new TMenuItem(menu);
    item->SetCaption(brow->menus().tsAnsicht[i]);
    item->SetRadioItem(true);
    item->SetChecked(i == brow->menus().tsansichtindex);
    const int count = menu->Items()->Count();
    if (count > 0 && count % 10 == 0) item->SetBreak(mbBarBreak);
    item->OnClick = [brow](TObject* sender) { brow->AnsichtChange(sender); };
    item->OnDrawItem = [brow](TObject* sender, TCanvas* canvas, QRect rect, bool selected) {
      brow->MenuItemallgDrawItem(sender, canvas, rect, selected);
    };
    item->OnMeasureItem = [brow](TObject* sender, TCanvas* canvas, int& width, int& height) {
      brow->MenuItemallgMeasureItem(sender, canvas, width, height);
    };
    menu->Items()->Add(item);
  }
}

// Selects the first of the first 101 sort entries whose key number is the
// panel's current key number (16-bit); none when no entry has it.
void selectSortEntryOfCurrentKey(TvqBrow* brow) {
  for (int i = 0; i <= 100; ++i) {
    TKeyStr low, high;
    brow->menus().SortList2KeyOhneAction = true;
    const int key = brow->menus().SortList2Key(i, low, high);
    brow->menus().SortList2KeyOhneAction = false;
    if (quint16(key) == quint16(brow->GetCurrentKeyNr())) {
      brow->SetSortlistItemIndex(i);
      return;
    }
  }
}

// A part the panel has not made (a scroll bar it leaves to its views) is
// passed over.
void alignWithMargins(TControl* control, int left, int top, int right, int bottom) {
  if (!control) return;
  control->SetAlignWithMargins(true);
  control->SetMargins(QMargins(left, top, right, bottom));
}

}  // namespace

void ToLayoutBasis::BrowserQy4(TvqBrow* brow) const { browserLayout(brow, true); }

void ToLayoutBasis::BrowserQy4ohneKey(TvqBrow* brow) const {
  browserLayout(brow, false);
  brow->GridSetFontSettingsX(nullptr, 0, 0);
}

void ToLayoutBasis::browserLayout(TvqBrow* brow, bool mitKey) const {
  TvqForm* f = brow->GetSkalForm();
  const auto across = [f](int n) { return f->Wert2ScreenX(n, eFontFaktorWidth); };
  const auto down = [f](int n) { return f->Wert2ScreenX(n, eFontFaktorHeight); };
  const bool neu = layoutQy5();
  TStringGrid* stringGrid = brow->BrowStringGrid;
  BrowserDataGrid* dataGrid = brow->BrowDBGrid;

  // Lines, fonts and drawing of the views.
  brow->qy5layout = neu;
  if (neu) {
    if (stringGrid->Options() & goHorzLine)
      stringGrid->SetOptions(stringGrid->Options() & ~(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine));
    if (dataGrid->Options() & dgRowLines) dataGrid->SetOptions(dataGrid->Options() & ~(dgColLines | dgRowLines));
  }
  brow->CaptionPanel->SetBevelOuter(bvNone);
  brow->GridSetDefaultdrawing(false);
  brow->GridSetFontSettingsX(nullptr, 0, 0);
  stringGrid->SetParentFont(false);
  dataGrid->SetParentFont(false);
  brow->BrowDBListe->SetParentFont(false);
  for (int i = 0; i < brow->ComponentCount(); ++i)
    if (auto* button = dynamic_cast<TvqBitBtn*>(brow->Components(i))) button->SetParentFont(true);

  TLabel* label = brow->SortLabel;
  label->SetParentFont(false);
  if (const QString name = oSetups->GetFontName(); !name.isEmpty()) label->Font()->SetName(name);
  CheckStyleKontrast(label->Font());
  label->Font()->SetSize(f->RemFontX(1, nullptr));
  label->SetCaption(TextDeutsch(QStringLiteral("S&ortierung:")));

  // The sort and view menus, made once.
  if (!brow->menus().SortlistMenu) {
    brow->menus().SortlistMenu = newBrowserMenu(brow, true);
    fillSortMenu(brow);
  }
  if (!brow->btnFooterSortListNeu) brow->InitFooterElemente(false);
  if (brow->btnFooterSortListNeu) brow->btnFooterSortListNeu->SetvqMenue(brow->menus().SortlistMenu);
  if (mitKey) selectSortEntryOfCurrentKey(brow);
  if (!brow->menus().AnsichtMenu) {
    brow->menus().AnsichtMenu = newBrowserMenu(brow, !UseThemes());
    fillViewMenu(brow, brow->menus().AnsichtMenu);
  }
  if (brow->btnFooterAnsichtNeu) brow->btnFooterAnsichtNeu->SetvqMenue(brow->menus().AnsichtMenu);
  brow->SetAnsichtVisible(brow->menus().tsAnsicht.size() > 1);

  // Header, borders and footer.
  if (neu && stringGrid->RowHeights(0) != down(32)) stringGrid->SetRowHeights(0, down(32));
  brow->GridSetBorderstyle(bsNone);
  brow->GridUntergrund->SetBevelOuter(bvNone);
  brow->footerpanelheight = down(38);
  brow->SetSortlistVisible(brow->menus().tsSortList.size() > 1);
  label->OnClick = [brow](TObject* sender) { brow->SortListNeuOnClick(sender); };
  brow->footerpanelobrand = down(6);
  brow->SetDoubleBuffered(false);
  stringGrid->SetDoubleBuffered(true);
  dataGrid->SetDoubleBuffered(true);

  // The rounded frame: the views keep a pixel free at its edges.
  if (brow->brAbgerundet && !UseThemes()) {
    brow->SetBorderStyle(bsNone);
    alignWithMargins(dataGrid, across(1), down(1), 0, 0);
    alignWithMargins(brow->VertScrollBar, 0, down(1), across(1), 0);
    alignWithMargins(brow->HorizScrollBar, across(1), 0, across(1), 0);
    alignWithMargins(brow->BrowDBListe, 0, down(2), 0, 0);
    brow->GridUntergrund->Muster = ePaintPSeitenAbgerundetO;
    alignWithMargins(brow->FooterPanel, 0, 0, 0, 0);
    brow->FooterPanel->Muster = ePaintPSeitenAbgerundetU;
    brow->FooterPanel->SetBevelInner(bvNone);
    brow->FooterPanel->SetBevelOuter(bvNone);
  }

  brow->Resize();
  if (brow->getBrowTyp() == eBrowTypStringgrid) brow->Wechsle_Sortierung(true);
}

void ToLayoutBasis::AusForm(TWinControl* /*p*/, TvqBrow* b) const {
  if (b) b->SetEditorModus(false);
}

void ToLayoutBasis::InForm(TWinControl* /*p*/, TWinControl* akt) const {
  if (!akt || !akt->CanFocus()) return;
  if (TForm* form = GetParentForm(akt)) form->SetActiveControl(akt);
}
