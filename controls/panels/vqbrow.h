#pragma once
// TvqBrow: the list panel of every list window. The record browser builds
// its parts and overrides its operations; the control library declares what
// the controls and the layout object reach of it: the window whose scaling
// it follows, its parts and view grids, its sort and view lists and menus,
// the footer sizes, the cell buffers of its string grid, and the operations
// of its sort and view selectors, grids and menus, and what printing a list
// asks of it: its table, columns, marked rows and the text of a row. Until
// the record browser overrides them the operations do nothing and answer as
// an empty panel (the grid questions from the string grid when the panel
// has one).

#include <QStringList>

#include "controls/panels/vqbrow_grid_paint.h"
#include "controls/panels/vqbrow_menus.h"
#include "controls/panels/vqpanel.h"
#include "foundation/forms/vqform.h"
#include "foundation/records/record_types.h"
#include "platform/widgets/component_ref.h"

class BrowserDataGrid;
class TdbBase;
class TLabel;
class TPopupMenu;
class TStringGrid;
class TvqBitBtn;

// The active view of the panel.
enum enumBrowTyp { eBrowTypStringgrid, eBrowTypDBGrid, eBrowTypListView, eBrowTypDBliste };
// What the rows show: the detailed table, the short list, thumbnails or a
// named list layout.
enum enumbrLayoutInhalt {
  ebrLayoutLang,
  ebrLayoutKurz,
  ebrLayoutIcons,
  ebrLayoutListe1,
  ebrLayoutListe2,
  ebrLayoutListe3
};

// What the active view reads through: no SQL data set (the string-grid
// view), a query, or a whole table.
enum enumBrowDataSet { eBrowDataSetNone, eBrowDataSetQuery, eBrowDataSetTable };

// One row of the list: its key string, the reference of its record, its
// state and its text (cells separated by ";").
struct RowRec {
  QString IKS;
  std::int32_t Ref = 0;
  std::int32_t Status = 0;
  bool RowModified = false;
  bool RowBuilt = false;
  QString Row;
};

class TvqBrow : public TvqPaintPanel {
 public:
  explicit TvqBrow(TComponent* AOwner) : TvqPaintPanel(AOwner) {}

  // The scaling window given to the panel, else its owner when that is a
  // window of the program.
  TvqForm* GetSkalForm() const;
  void SetSkalForm(TvqForm* form) { skalForm_.reset(form); }

  // ---- Parts, made and owned by the panel (nullptr until then)
  TvqMousePanel* HeadPanel = nullptr;
  TvqPaintPanel* CaptionPanel = nullptr;
  TvqPaintPanel* FooterPanel = nullptr;
  TvqPaintPanel* GridUntergrund = nullptr;  // holds the views and the scroll bars
  TControl* VertScrollBar = nullptr;
  TControl* HorizScrollBar = nullptr;
  TLabel* SortLabel = nullptr;
  TvqBitBtn* btnFooterSortListNeu = nullptr;
  TvqBitBtn* btnFooterAnsichtNeu = nullptr;
  // The controls of the three views: the string grid, the data grid and
  // the data list.
  TStringGrid* BrowStringGrid = nullptr;
  BrowserDataGrid* BrowDBGrid = nullptr;
  TWinControl* BrowDBListe = nullptr;

  // The sort and view menus with their entries.
  TBrowMenus& menus() { return menus_; }
  const TBrowMenus& menus() const { return menus_; }

  // ---- State
  bool browmax = false;  // maximised
  bool qy5layout = false;
  bool freeohnespalten = false;
  bool brAbgerundet = false;  // rounded corners
  int footerpanelheight = 0;
  int footerpanelobrand = 0;
  enumbrLayoutInhalt brLayout = ebrLayoutLang;
  double FScale = 0;  // 0 counts as 1
  // The grids' cell buffers and the rows under the pointer.
  TBrowGridPaint& gridPaint() { return gridPaint_; }

  // The search bar that serves the panel; it enters itself when it is
  // attached (nullptr without one).
  qy::ComponentRef<TvqPaintPanel> ExternSuchpanel;

  // ---- Operations of the record browser
  virtual int GetCurrentKeyNr() { return 0; }
  // The kind of data set of the active view.
  virtual enumBrowDataSet GetDataSet() { return eBrowDataSetNone; }
  // The control of the active view, nullptr without one.
  virtual TWinControl* GetDBControl() { return nullptr; }
  virtual enumBrowTyp getBrowTyp() { return eBrowTypStringgrid; }
  // Adds a sort entry, under a heading of its group when one is given.
  virtual void SortlistItemsadd2(const QString& /*s*/, const QString& /*group*/) {}
  virtual void SetSortlistItemIndex(int /*i*/) {}
  virtual void SetSortlistVisible(bool /*b*/) {}
  virtual void SetAnsichtVisible(bool /*b*/) {}
  // Click handlers of the sort label and of the view menu's items.
  virtual void SortListNeuOnClick(TObject* /*Sender*/) {}
  virtual void AnsichtChange(TObject* /*Sender*/) {}
  virtual void Wechsle_Sortierung(bool /*b*/) {}
  // Creates or refreshes the footer's buttons and label.
  virtual void InitFooterElemente(bool /*b*/) {}
  // Lays the panel's parts out again.
  virtual void Resize() {}
  virtual void GridSetDefaultdrawing(bool /*b*/) {}
  // No font and zero values stand for the settings' font.
  virtual void GridSetFontSettingsX(TFont* /*font*/, int /*size*/, TFontStyles /*style*/) {}
  virtual void GridSetBorderstyle(TBorderStyle /*style*/) {}
  // Direct editing in the grid.
  virtual void SetEditorModus(bool /*b*/) {}
  // Draws the marking image of a marked row into the cell.
  virtual void internselect_ZeichneImg(TCanvas* /*acanvas*/, const QRect& /*LeftTop*/) {}
  // The owner-draw handlers of the panel's menu items.
  virtual void MenuItemallgDrawItem(TObject* /*Sender*/, TCanvas* /*ACanvas*/, QRect /*ARect*/, bool /*Selected*/) {}
  virtual void MenuItemallgMeasureItem(TObject* /*Sender*/, TCanvas* /*ACanvas*/, int& /*Width*/, int& /*Height*/) {}
  // Sets the column widths, fonts and header size anew for the scale.
  virtual void ScaleBrow(double /*scale*/) {}
  // The rows' height from a text height in pixels and a factor.
  virtual void GridSetDefaultRowHeightalt(int /*texthoehe*/, double /*faktor*/) {}

  // ---- What printing a list asks
  TdbBase* dbFeld = nullptr;  // the list's table object
  // The columns of the active grid (column 0 is the row marker's), their
  // widths in screen pixels, their titles (the string grid's row 0) and
  // the grid's font size in points.
  virtual int GridColCount();
  virtual int GridColWidths(int index, bool fuerSpeichern, bool formskaliert);
  virtual QString GridColTitle(int index);
  virtual int GridFontSize();
  // Rows are marked; dbFeld on the first / next marked row's record
  // (false when there is none); the marking lives in the table's own
  // selection field.
  virtual bool internselect_markiert() { return false; }
  virtual bool internselect_erste() { return false; }
  virtual bool internselect_naechste() { return false; }
  virtual bool internselect_getDBFeld() { return false; }
  // The text of the row of record RR.Ref, as the string grid shows it.
  virtual void BuildRow(RowRec& /*RR*/) {}
  // Redraws the rows shown.
  virtual void UpdateBrowserScreen() {}

 private:
  qy::ComponentRef<TvqForm> skalForm_;
  TBrowMenus menus_;
  TBrowGridPaint gridPaint_;
};
