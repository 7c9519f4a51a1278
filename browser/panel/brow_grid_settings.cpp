// The list panel's grid settings: the fonts and row heights it hands to its
// views, the row height factor of the settings, column widths for the
// window scaling, and the cell under the mouse.

#include <cmath>

#include "browser/grids/brow_dbgrid.h"
#include "browser/grids/vqbrow_dbgrid.h"
#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/vqbrow_panel.h"
#include "foundation/forms/winskal.h"
#include "controls/grids/vqpaintdbcgrids.h"
#include "controls/panels/browser_data_grid.h"
#include "controls/vqgrafik.h"
#include "layout/vqlayout.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "settings/setups.h"
#include "storage/table/dbbase.h"

namespace {

int settingsRound(double x) { return int(std::nearbyint(x)); }

// The lists of the new look that keep narrow rows.
constexpr int kNarrowRowLists[] = {25, 26, 28, 33, 34, 35, 36, 37, 38, 39, 41, 42, 43, 45, 47, 66, 67, 68};

}  // namespace

// ---- Row heights

bool TBrowRowSpacing::BrowHatEngeZeilen() const {
  // A layout that is not Qy5 makes every list narrow, whatever its id. Without a layout object the
  // id table alone decides.
  if (oLayout && !oLayout->layoutQy5()) return true;
  for (int id : kNarrowRowLists)
    if (id == browID_) return true;
  return false;
}

// The step counts on two scales: narrow lists return the stored low byte, the others only 0 or 1.
// Compare steps only between lists of the same kind.
int TBrowRowSpacing::Zeilenabstandsstufe() const {
  if (!oSetups) return 0;
  if (BrowHatEngeZeilen()) return oSetups->getLayout()->zeilenabstandAltUndLog & 0xFF;
  return oSetups->getLayout()->zeilenabstandgrossAllg ? 1 : 0;
}

// The same step does not mean the same factor in both kinds of list: a wide list at step 1 gets
// 1.7, a narrow one at step 1 gets 1.4 and reaches 1.7 only at step 2.
double TBrowRowSpacing::GetRowHeightFaktor() const {
  if (!oSetups) return 1.25;
  if (BrowHatEngeZeilen()) {
    switch (oSetups->getLayout()->zeilenabstandAltUndLog & 0xFF) {
      case 0: return 1.25;
      case 1: return 1.4;
      case 2: return 1.7;
      case 3: return 2.2;
      // The mask leaves 0 to 255, so values from 4 up end here, with rows tighter than those of
      // step 0.
      default: return 1.0;
    }
  }
  return oSetups->getLayout()->zeilenabstandgrossAllg ? 1.7 : 1.25;
}

bool TBrowRowSpacing::GrosserZeilenabstand() const {
  if (!oSetups) return false;
  if (BrowHatEngeZeilen()) return (oSetups->getLayout()->zeilenabstandAltUndLog & 0xFF) != 0;
  return oSetups->getLayout()->zeilenabstandgrossAllg;
}

// ---- Fonts

int TvqBrowPanel::brzBreite() {
  // The canvas measures with its own font, so the panel's font has to be copied to it first.
  Canvas()->Font()->Assign(*Font());
  const int x = Canvas()->TextWidth(QStringLiteral("X"));
  return std::max(1, oWinskal ? oWinskal->Wert2ScreenX(x, GetSkalForm(), false, eFontFaktorWidth, nullptr) : x);
}

QString TvqBrowPanel::ListFontName(const QString& fname) {
  return fname.toUpper() == QStringLiteral("COURIER") ? QStringLiteral("Courier New") : fname;
}

void TvqBrowPanel::GridSetFontSettingsX(TFont* font, int size, TFontStyles style) {
  GridSetFontSettingsX(font ? font->Name() : QString(), size, style);
}

// Special values choose the source: size 0 takes the size of the settings and -1 the present one;
// an empty name takes the name of the settings and "-" the present one. Fonts are set first, then
// the row height is derived from them.
void TvqBrowPanel::GridSetFontSettingsX(const QString& fname, int fsize, TFontStyles) {
  // FScale is a divisor below, so zero is replaced by 1, the unscaled state.
  if (FScale == 0) FScale = 1;
  TWinControl* list = View(eBrowTypDBliste)->control();
  QString name = fname;
  int size = fsize;
  if (size == 0) size = oSetups ? oSetups->GetFontsize() : 9;
  // The font in use is already scaled and GridSetFontSettingsalt multiplies again, so the scale is
  // taken out here: 15 at scale 1.5 becomes 10, then 15 again.
  if (size == -1) size = settingsRound((list ? list->Font()->Size() : Font()->Size()) / FScale);
  if (name.isEmpty()) name = oSetups ? oSetups->GetFontName() : Font()->Name();
  if (name == QStringLiteral("-")) name = BrowDBGrid ? BrowDBGrid->Font()->Name() : (list ? list->Font()->Name() : Font()->Name());
  // The list fonts are always regular: a style asked for is not applied.
  GridSetFontSettingsalt(ListFontName(name), size, FScale, TFontStyles{});
  TWinControl* measure = list ? list : this;
  // This measures the font just applied, so it must follow GridSetFontSettingsalt. The scale is
  // divided out because the next call multiplies it in: 24 pixels at 1.5 give 16, and with factor
  // 1.25 a row of 30.
  const int h = settingsRound(measure->Canvas()->TextHeight(QStringLiteral("X")) / FScale);
  GridSetDefaultRowHeightalt(h, FScale);
}

void TvqBrowPanel::GridSetFontSettingsalt(const QString& fname, int fsize, double fskal, TFontStyles fstyle) {
  const int size = std::max(settingsRound(fsize * fskal), 1);
  const auto apply = [&](TWinControl* c) {
    if (!c) return;
    if (c->Font()->Name() != fname) c->Font()->SetName(fname);
    if (c->Font()->Size() != size) c->Font()->SetSize(size);
    c->Font()->SetStyle(fstyle);
    // The canvas gets the font as well, because GridSetFontSettingsX measures the text height on
    // it right afterwards.
    c->Canvas()->Font()->SetName(fname);
    c->Canvas()->Font()->SetSize(size);
    c->Canvas()->Font()->SetStyle(fstyle);
  };
  apply(BrowDBGrid);
  apply(BrowStringGrid);
  apply(View(eBrowTypDBliste)->control());
}

void TvqBrowPanel::GridSetDefaultRowHeightalt(int ZH_skaliert, double SkalFaktor) {
  const double factor = rowSpacing().GetRowHeightFaktor();
  int a = settingsRound(SkalFaktor * factor * ZH_skaliert);
  // A height of 0 means no measurement: the string grid keeps its present row height.
  if (ZH_skaliert == 0 && BrowStringGrid) a = BrowStringGrid->DefaultRowHeight();
  if (BrowStringGrid && a > 0) BrowStringGrid->SetDefaultRowHeight(a);
  if (TvqBrowDBListeCtrl* list = BrowDBListeCtrl();
      list && (brLayout == ebrLayoutKurz || brLayout >= ebrLayoutListe1)) {
    TvqForm* f = GetSkalForm();
    TLabel probe(nullptr);
    probe.Font()->SetSize(list->DBControl ? list->DBControl->Font()->Size() : Font()->Size());
    if (oSetups) probe.Font()->SetName(oSetups->GetFontNameUI());
    const int th = probe.Canvas()->TextHeight(QStringLiteral("X"));
    // The measured height is turned back into unscaled units where a form is known; scale and row
    // factor travel separately instead of being multiplied in.
    list->SetDefaultRowHeightFaktor(f ? f->Screen2WertX(th, eFontFaktorHeight) : th, SkalFaktor, factor);
  }
}

void TvqBrowPanel::ScaleBrow(double ascale) {
  // Everything below reads FScale, so it is stored before the fonts are set.
  FScale = ascale;
  // The grid's columns widen and narrow with its text.
  if (TvqBrowDBGridCtrl* grid = BrowDBGridCtrl(); grid && grid->DBControl->ColumnCount() > 0)
    grid->GridResetColwidths();
  // Size 0 starts again from the size of the settings, so repeated scaling does not build up.
  // Without a data grid the empty name takes the font of the settings too.
  GridSetFontSettingsX(BrowDBGrid ? BrowDBGrid->Font()->Name() : QString(), 0, TFontStyles{});
  // The list header keeps its kind and takes the height of the new scale.
  if (TvqBrowDBListeCtrl* list = BrowDBListeCtrl(); list && getBrowTyp() == eBrowTypDBliste) {
    // Reinit_ is called only if the header call did not report a change of size through this flag.
    bool resized = false;
    list->SetDBListeHeaderPanelGroesse(!list->header().headpanelklein, resized);
    if (!resized) list->Reinit_();
  }
}

// ---- Columns

void TvqBrowPanel::GridSetColwidths(int index, int width, bool, bool) {
  // Only the string grid is served; an index at or past its column count is ignored.
  if (BrowStringGrid && index < BrowStringGrid->ColCount()) BrowStringGrid->SetColWidths(index, width);
}

void TvqBrowPanel::ScaleDataGridKeepingRows(int M, int D) {
  if (!BrowDBGrid || D == 0) return;
  const int size = BrowDBGrid->Font()->Size();
  BrowDBGrid->ScaleBy(M, D);
  // ScaleBy may alter the font as well; putting the old size back keeps the text, and the rows
  // that follow it, as they were.
  BrowDBGrid->Font()->SetSize(size);
}

// Both results stay -1 where no cell can be told, as with the data grid. In the list view the
// column is 0 and arow receives a record reference, not a row index.
void TvqBrowPanel::GridMouseToCell(int x, int y, int& acol, int& arow) {
  acol = -1;
  arow = -1;
  if (getBrowTyp() == eBrowTypDBliste) {
    acol = 0;
    if (TvqBrowDBListeCtrl* list = BrowDBListeCtrl()) arow = list->getRefFromXY(x, y);
    return;
  }
  if (getBrowTyp() == eBrowTypStringgrid && BrowStringGrid) BrowStringGrid->MouseToCell(x, y, acol, arow);
}
