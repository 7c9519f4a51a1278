/*
 * Builds the list panel from simple controls and notes requests in calls or in fields, so a test
 * can check what was asked and what came of it. The constructor makes the panels and grids,
 * InitFooterElemente adds the footer buttons, and SortlistItemsadd2 fills the sort menu if there
 * is one. Painting runs the other way: the string grid's cells and the menu items pass their
 * canvas back to oLayout, which draws them.
 */
#include "tests/layout/list_panel_stand_in.h"

#include "controls/buttons/vqbitbtn.h"
#include "foundation/forms/vqform.h"
#include "layout/vqlayout.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menus.h"

namespace qy::test {

StandInListPanel::StandInListPanel(TvqForm* form) : TvqBrow(form) {
  placeControl(this, QStringLiteral("brow"), form, QRect(8, 8, 480, 300), alNone, QString());
  SetBevelOuter(bvNone);
  SetShowCaption(false);
  CaptionPanel = build<TvqPaintPanel>(this, "CaptionPanel", this, {0, 0, 0, 24}, alTop, "QSO-Liste");
  FooterPanel = build<TvqPaintPanel>(this, "FooterPanel", this, {0, 0, 0, 38}, alBottom);
  FooterPanel->SetShowCaption(false);
  SortLabel = build<TLabel>(this, "SortLabel", FooterPanel, {6, 12, 0, 0});
  // Takes what the caption and footer leave: 300 - 24 - 38 = 238 pixels of height.
  GridUntergrund = build<TvqPaintPanel>(this, "GridUntergrund", this, {}, alClient);
  GridUntergrund->SetShowCaption(false);
  VertScrollBar = build<TPanel>(this, "VertScrollBar", GridUntergrund, {0, 0, 16, 0}, alRight);
  HorizScrollBar = build<TPanel>(this, "HorizScrollBar", GridUntergrund, {0, 0, 0, 16}, alBottom);
  auto* dataGrid = build<StandInDataGrid>(this, "DBGrid", GridUntergrund, {}, alClient);
  // The data grid, the list and the string grid all fill the same area. The first two are hidden,
  // so the string grid is the one seen.
  dataGrid->SetVisible(false);
  BrowDBGrid = dataGrid;
  BrowDBListe = build<TPanel>(this, "DBListe", GridUntergrund, {}, alClient);
  BrowDBListe->SetVisible(false);

  TStringGrid* grid = build<TStringGrid>(this, "StringGrid", GridUntergrund, {}, alClient);
  BrowStringGrid = grid;
  grid->SetColCount(4);
  grid->SetRowCount(8);
  grid->SetFixedCols(1);
  grid->SetDefaultColWidth(110);
  grid->SetColWidths(0, 24);
  grid->SetDefaultRowHeight(20);
  grid->SetScrollBars(ssNone);
  // Sort column, hot row and alignment are read at each paint, so a test can change them and
  // repaint. The two bitmaps belong to gridPaint() and are shared by all cells.
  grid->OnDrawCell = [this, grid](TObject*, int col, int row, QRect rect, TGridDrawState) {
    TBrowGridPaint& paint = gridPaint();
    if (row == 0)
      oLayout->gridRows().ZeichneStringGridHeader(grid, rect, col, 1, col == sortKeyColumn, &paint.FBitmap,
                                                  &paint.vbitmap, true);
    else
      oLayout->gridRows().ZeichneStringGridRow(grid, rect, row, col, &paint.FBitmap, &paint.vbitmap, row == grid->Row(),
                                               row == paint.hotindex, rightAligned);
  };
}

void StandInListPanel::bindMenuDrawing(TMenuItem* item) {
  item->OnDrawItem = [this](TObject* sender, TCanvas* canvas, QRect rect, bool selected) {
    MenuItemallgDrawItem(sender, canvas, rect, selected);
  };
  item->OnMeasureItem = [this](TObject* sender, TCanvas* canvas, int& width, int& height) {
    MenuItemallgMeasureItem(sender, canvas, width, height);
  };
}

void StandInListPanel::SortlistItemsadd2(const QString& s, const QString& group) {
  calls << QStringLiteral("SortlistItemsadd2 %1 | %2").arg(s, group);
  // Without a menu the request is still noted, but no entry is made and no tag is used up.
  if (!menus().SortlistMenu) return;
  TMenuItem* items = menus().SortlistMenu->Items();
  // Only a change of group makes a heading. Groups A, A, B give heading, entry 0, entry 1,
  // heading, entry 2; an empty group adds its entry under the last heading.
  if (!group.isEmpty() && group != lastGroup_) {
    auto* heading = new TMenuItem(menus().SortlistMenu);
    heading->SetCaption(QStringLiteral("<h>") + group);
    heading->SetEnabled(false);
    // Each heading after the first starts a new menu column.
    if (items->Count() > 0) heading->SetBreak(mbBarBreak);
    bindMenuDrawing(heading);
    items->Add(heading);
    lastGroup_ = group;
  }
  auto* entry = new TMenuItem(menus().SortlistMenu);
  entry->SetCaption(s);
  entry->SetRadioItem(true);
  // Tags count the entries alone, so they match the index SetSortlistItemIndex is given, whatever
  // headings stand between.
  entry->SetTag(entries_++);
  entry->OnClick = [this](TObject* sender) { chosenSort = static_cast<TMenuItem*>(sender)->Tag(); };
  bindMenuDrawing(entry);
  items->Add(entry);
}

void StandInListPanel::SetSortlistItemIndex(int i) {
  sortIndex = i;
  if (!menus().SortlistMenu) return;
  TMenuItem* items = menus().SortlistMenu->Items();
  // Headings are passed over by being disabled. Their tag is never set, so a comparison by tag
  // alone could take one for entry 0.
  for (int k = 0; k < items->Count(); ++k)
    if (items->Items(k)->Enabled()) items->Items(k)->SetChecked(items->Items(k)->Tag() == i);
}

void StandInListPanel::AnsichtChange(TObject* sender) {
  calls << QStringLiteral("AnsichtChange ") + static_cast<TMenuItem*>(sender)->Caption();
}

void StandInListPanel::InitFooterElemente(bool) {
  calls << QStringLiteral("InitFooterElemente");
  btnFooterSortListNeu = build<TvqBitBtn>(this, "btnFooterSortListNeu", FooterPanel, {90, 6, 140, 26}, "Sortieren");
  btnFooterAnsichtNeu = build<TvqBitBtn>(this, "btnFooterAnsichtNeu", FooterPanel, {240, 6, 100, 26}, "Ansicht");
}

void StandInListPanel::GridSetDefaultdrawing(bool b) {
  calls << QStringLiteral("GridSetDefaultdrawing");
  BrowStringGrid->SetDefaultDrawing(b);
}

void StandInListPanel::MenuItemallgDrawItem(TObject* Sender, TCanvas* ACanvas, QRect ARect, bool Selected) {
  oLayout->menuItems().GlobPopupDrawItemallg(Sender, ACanvas, ARect, Selected, GetSkalForm(), menus().DatumZeichen);
}

void StandInListPanel::MenuItemallgMeasureItem(TObject* Sender, TCanvas* ACanvas, int& Width, int& Height) {
  oLayout->menuItems().GlobPopupMeasureItemallg(Sender, ACanvas, Width, Height, GetSkalForm());
}

}  // namespace qy::test
