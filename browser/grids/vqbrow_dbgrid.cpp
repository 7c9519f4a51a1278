/*
 * Runs a grid whose rows and cursor belong to the SQL list's data set. A request for new heads or
 * a new position goes through SetHeaderFooterPrim2: it rebuilds the columns if the heads changed,
 * lets SetDataQuery reopen the statement and name each column's field, and hands spare width to
 * the last column. Moves by key or scroll bar change the data set first and finish in rowsChanged,
 * which brings grid, scroll position and column widths in line with it. Marking goes through the
 * panel's Browinternselect.
 */
#include "browser/grids/vqbrow_dbgrid.h"

#include <cmath>

#include "browser/data/brow_dataset.h"
#include "browser/data/dbliste_query.h"
#include "browser/grids/brow_dbgrid.h"
#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/vqbrow_panel.h"
#include "browser/panel/vqbrow_select.h"
#include "controls/vqgrafik.h"
#include "foundation/program_hooks.h"
#include "layout/vqlayout.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/menus.h"
#include "settings/setups.h"

namespace {

void gridTrace(const QString& line) { qy::traceLine(QStringLiteral("TvqBrowDBGridCtrl.") + line); }

// Rounds halves to even, as the scroll bar's arithmetic does.
int roundEven(double v) { return int(std::nearbyint(v)); }

}  // namespace

// The grid is built hidden on the panel's GridUntergrund. The handlers set below capture this
// object, so they must not outlive it; the destructor takes them off again.
TvqBrowDBGridCtrl::TvqBrowDBGridCtrl(TvqBrowPanel* aowner) : owner(aowner) {
  DBControl = qy::build<TBrowDBGrid>(owner, QStringLiteral("BrowDBGrid"), owner->GridUntergrund, QRect(), alClient);
  DBControl->SetVisible(false);
  DBControl->SetParentFont(true);
  DBControl->SetColor(clWhite);
  DBControl->SetFixedColor(clBtnFace);
  DBControl->SetGridLineWidth(1);
  // Titles from white down to the entry windows' background, lightened.
  const TColor entry = oSetups ? TColor(oSetups->getLayout()->HGColorEingFenster_gc) : clBtnFace;
  DBControl->SetGradientTitles(oGrafik ? oGrafik->GetColorProzent_gc(entry, 100) : clWhite,
                               oGrafik ? oGrafik->GetColorProzent_gc(entry, 60) : entry);
  DBControl->SetOptions(dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgRowSelect |
                        dgAlwaysShowSelection | dgConfirmDelete | dgCancelOnExit | dgMultiSelect | dgTitleClick |
                        dgTitleHotTrack);
  DBControl->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
    BrowGridMouseDown(b, s, x, y);
  };
  DBControl->OnMouseMove = [this](TObject*, TShiftState s, int x, int y) { BrowGridMouseMove(s, x, y); };
  // A release ends the drag; with Shift held it marks up to the row under
  // the mouse.
  DBControl->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
    owner->Browinternselect->LoescheImg();
    int col = -1, row = -1;
    DBControl->MouseToCell(x, y, col, row);
    if ((s & ssShift) && row >= DBControl->FixedRows()) owner->Browinternselect->MarkiereAktuelleZeile(row, col, b, s);
  };
  DBControl->OnDrawColumnCell = [this](TObject*, QRect r, int c, TColumn* col, TGridDrawState st) {
    BrowGridOnDrawColumnCell(r, c, col, st);
  };
  // Scrolling brings rows into view that have not been measured yet, so the widths are checked
  // again.
  DBControl->OnTopLeftChanged = [this](TObject*) { widenColumnsToRows(); };
  owner->BrowDBGrid = DBControl;
}

// The handlers capture this view, so a grid that lives on would call into a deleted object if they
// stayed set. A grid already being destroyed is left alone.
TvqBrowDBGridCtrl::~TvqBrowDBGridCtrl() {
  // The grid is the panel's and may outlive the view.
  if (DBControl && !DBControl->Destroying()) {
    DBControl->SetRowSource(nullptr);
    DBControl->OnMouseDown = nullptr;
    DBControl->OnMouseMove = nullptr;
    DBControl->OnMouseUp = nullptr;
    DBControl->OnDrawColumnCell = nullptr;
    DBControl->OnTopLeftChanged = nullptr;
  }
}

TWinControl* TvqBrowDBGridCtrl::control() { return DBControl; }

// Null while the panel has no SQL list; the methods here test the result before they use it.
TvqBrowDBListeCtrl* TvqBrowDBGridCtrl::query() const { return owner->BrowDBListeCtrl(); }

TBrowDataSet* TvqBrowDBGridCtrl::GetDataSet() const {
  TvqBrowDBListeCtrl* q = query();
  return q ? q->GetDataSet() : nullptr;
}

namespace {

// Calls are written bold in their column when the settings say so.
bool boldColumn(const TColumn* column) {
  // Compares the bound field, not the head's caption, so a column without a field name is plain.
  // Measuring and painting both ask here, which keeps a bold text within the width measured for
  // it.
  return column && column->FieldName() == QStringLiteral("Call.") && oSetups && oSetups->getWeitere()->Callfett;
}

}  // namespace

// The data set must already stand on its new row. The grid follows first, because the widening at
// the end works from the grid's top row and its number of visible rows.
void TvqBrowDBGridCtrl::rowsChanged() {
  if (!DBControl) return;
  DBControl->DataChanged();
  DataSourceDBDataChange();
  widenColumnsToRows();
}

// Columns grow here but do not shrink: a text of 52 pixels needs 57 and widens a column of 40,
// while a column of 80 stays as it is. Measuring just the rows in view keeps the cost independent
// of the table's size.
void TvqBrowDBGridCtrl::widenColumnsToRows() {
  TBrowDataSet* ds = GetDataSet();
  if (!ds || !ds->Active()) return;
  TCanvas* c = DBControl->Canvas();
  c->Font()->Assign(*DBControl->Font());
  // Record numbers start at 0 below the fixed rows. With TopRow 21, one fixed row and 10 visible
  // rows, records 20 to 30 are measured: the visible ones and one more for a row cut off at the
  // bottom, as far as the data set reaches.
  const int first = std::max(0, DBControl->TopRow() - DBControl->FixedRows());
  const int end = std::min(ds->RecordCount(), first + DBControl->VisibleRowCount() + 1);
  for (int i = 0; i < DBControl->ColumnCount(); ++i) {
    TColumn* column = DBControl->Columns(i);
    const int field = column->Field();
    // Columns without a field have no text to measure, and one set to width 0 stays closed instead
    // of being opened again by its texts.
    if (field < 0 || !column->Visible() || column->Width() <= 0) continue;
    // Bold text is wider, so each column is measured in the style it is painted in.
    c->Font()->SetStyle(boldColumn(column) ? TFontStyles{fsBold} : TFontStyles{});
    int needed = 0;
    // The text and the cell's margins of two pixels each side, and one.
    for (int r = first; r < end; ++r) needed = std::max(needed, c->TextWidth(ds->Text(r, field)) + 5);
    if (needed > column->Width()) column->SetWidth(needed);
  }
  // The canvas is the grid's own, so the bold style must not stay behind on it.
  c->Font()->SetStyle(TFontStyles{});
}

// ---- Binding and columns

void TvqBrowDBGridCtrl::InitDataSource(bool reinit) {
  // Fields are set up again before the data set is bound. Forgetting colHeader_ makes the next
  // start with a header build the columns anew even if the heads are the same, and the selected
  // row ids are dropped since they belong to the rows shown before.
  if (TvqBrowDBListeCtrl* q = query(); q && reinit) q->ReinitFields();
  colHeader_.clear();
  DBControl->ClearSelection();
  DBControl->SetRowSource(GetDataSet());
}

// Needs an open browser with a driver, otherwise nothing changes, not even the stored header.
// Blanks are taken out of the field map, and the current key and record are handed on so that a
// requery aims at the same record.
void TvqBrowDBGridCtrl::SetHeaderFooterPrim(const QString& AHeader, const QString& AFooter, bool start,
                                            const QString& sFelder, bool updateerzwingen, bool aktualisierebrowser) {
  if (!owner->PBrowser || !owner->PBrowser->UsedDriver) return;
  owner->texts().lwHeader = AHeader;
  owner->query().FDFelder = QString(sFelder).remove(u' ');
  owner->query().FDHeader = owner->texts().lwHeader;
  SetHeaderFooterPrim2(start, owner->GetCurrentKeyStr(), owner->GetCurrentDatRef(), eBrowRefExakt, updateerzwingen,
                       aktualisierebrowser);
  owner->texts().setFooter(AFooter);
}

// Columns are rebuilt if start is set and the heads differ from those they were built for; the
// query runs if aktualisierebrowser is set. The two are independent, so a call can do either, both
// or neither, and the grid is brought up to date in each case.
void TvqBrowDBGridCtrl::SetHeaderFooterPrim2(bool start, const QString& NewKeyStr, int NewRef,
                                             enumBrowRefMode RefMode, bool updateerzwingen,
                                             bool aktualisierebrowser) {
  DBControl->nAnpassungDefaultrowheight = true;
  const bool newColumns = owner->query().FDHeader != colHeader_ && start;
  if (newColumns) {
    colHeader_ = owner->query().FDHeader;
    // The grid is unbound while its columns are replaced and bound again once they have widths.
    // The new columns have no field names yet; SetDataQuery assigns them through setFieldNames.
    DBControl->SetRowSource(nullptr);
    const QStringList heads = owner->query().FDHeader.split(u';');
    DBControl->ClearColumns();
    for (const QString& head : heads) DBControl->AddColumn(QString())->Title.Caption = head.trimmed();
    GridResetColwidths();
    DBControl->SetRowSource(GetDataSet());
  }
  if (aktualisierebrowser) {
    try {
      SetDataQuery(updateerzwingen, NewKeyStr, NewRef, RefMode);
    } catch (...) {
      // A failed requery leaves the grid as it was.
    }
  }
  // The flag covers the rebuild and the query, and is cleared before the rows are measured.
  DBControl->nAnpassungDefaultrowheight = false;
  rowsChanged();
  // The last column takes the rest of the grid's width, once the columns
  // have the widths of their heads and rows.
  if (newColumns && DBControl->ColumnCount() > 0) {
    // Example: a client width of 600 and columns of 100 and 200 with lines of 1 give 5 + 101 + 201
    // = 307. The last column grows by 600 - 307 - 5 = 288 to 488, so that columns and lines take
    // 590 and a small rest stays free.
    int total = 5;
    for (int i = 0; i < DBControl->ColumnCount(); ++i)
      total += DBControl->Columns(i)->Width() + DBControl->GridLineWidth();
    const int client = DBControl->ClientRect().width();
    TColumn* last = DBControl->Columns(DBControl->ColumnCount() - 1);
    if (total < client) last->SetWidth(last->Width() + client - total - 5);
  }
}

// A handler's width comes first, the Ex form before the plain one, and 0 from it means no opinion.
// Then the head decides: "Name" at a character width of 8 gets (4 + 1) * 8 = 40. A stored width
// replaces this where no handler is set.
void TvqBrowDBGridCtrl::GridResetColwidths() {
  const int w = owner->brzBreite();
  const QStringList heads = owner->query().FDHeader.split(u';');
  // An FScale of 0 counts as 1, as otherwise every stored width would shrink to nothing.
  const double scale = (oSetups ? oSetups->getFontSkalFaktor() : 1.0) * (owner->FScale == 0 ? 1.0 : owner->FScale);
  QString widths;
  for (int i = 1; i <= heads.size() && i <= DBControl->ColumnCount(); ++i) {
    const QString& head = heads[i - 1];
    int width = 0;
    const bool handler = owner->events().OnBrowColWidthsEx || owner->events().OnBrowColWidths;
    if (owner->events().OnBrowColWidthsEx)
      width = owner->events().OnBrowColWidthsEx(i, head);
    else if (owner->events().OnBrowColWidths)
      width = owner->events().OnBrowColWidths(i);
    // Handlers and StoredColWidth count columns from 1, the grid from 0. The stored width is
    // compared with the grid's width before scaling: 60 at a scale of 1.25 becomes 75.
    if (width == 0) width = w * int(head.size() + 1);
    // The width the operator left the column at under this key.
    if (const int stored = handler ? 0 : owner->columnLayout().StoredColWidth(i); stored > 0 && stored < DBControl->Width())
      width = int(std::nearbyint(stored * scale));
    DBControl->Columns(i - 1)->SetWidth(width);
    widths += QString::number(width) + u';';
  }
  gridTrace(QStringLiteral("GRC ") + QString::number(owner->BrowID) + u':' + widths);
}

// Calculated fields stand behind the table's own, so cutting their number off the end leaves the
// real columns for headFields to match. This has to follow the query, as the fields are read from
// the data set.
void TvqBrowDBGridCtrl::setFieldNames() {
  TBrowDataSet* ds = GetDataSet();
  if (!ds) return;
  QStringList tableColumns;
  for (int f = 0; f < ds->FieldCount() - int(ds->CalcFields().size()); ++f) tableColumns << ds->FieldName(f);
  const QStringList fields = qy::browser::headFields(owner->query().FDHeader, owner->query().FDFelder, tableColumns);
  // A column that already shows the right field is not touched, so a mere requery does not set it
  // again.
  for (int c = 0; c < DBControl->ColumnCount() && c < fields.size(); ++c)
    if (DBControl->Columns(c)->FieldName() != fields[c]) DBControl->Columns(c)->SetFieldName(fields[c]);
}

// Marks go before the rows change. Start is passed as true, so changed heads rebuild the columns
// here too, while StartOhneAktualisierung holds back just the query.
void TvqBrowDBGridCtrl::SetAndUpdateBrowserEx(const QString& NewKeyStr, int NewRef, enumBrowRefMode RefMode,
                                              bool updateerzwingen) {
  owner->internselect_LoescheAlleMarker();
  SetHeaderFooterPrim2(true, NewKeyStr, NewRef, RefMode, updateerzwingen, !owner->holds().StartOhneAktualisierung);
}

// The statement, its reopening and the positioning are the SQL list's,
// on the one data set both views show.
void TvqBrowDBGridCtrl::SetDataQuery(bool updateerzwingen, const QString& NewKeyStr, int NewRef,
                                     enumBrowRefMode RefMode) {
  // The fields are named after the statement is open and before rowsChanged measures the texts. An
  // exception from the list skips both steps; SetHeaderFooterPrim2 catches it, a direct caller
  // gets it.
  TvqBrowDBListeCtrl* q = query();
  if (!q) return;
  q->SetDataQuery(updateerzwingen, NewKeyStr, NewRef, RefMode);
  setFieldNames();
  rowsChanged();
}

// ---- Refresh

// Reads anew (neueinlesen) and keeps the current row, and its place on
// the screen; true when the row stayed the same.
bool TvqBrowDBGridCtrl::refresh_Position(bool neueinlesen) {
  TvqBrowDBListeCtrl* q = query();
  TBrowDataSet* ds = GetDataSet();
  if (!q || !ds) return true;
  // With fewer than two records there is no place on the screen to keep, so a plain refresh is
  // enough and counts as the same row.
  if (ds->RecordCount() < 2) {
    ds->Refresh();
    rowsChanged();
    return true;
  }
  // The distance from the top row is taken before reading. Example: row 15 under top row 10 gives
  // 5; if the record is then found in row 18, the top row becomes 13.
  const int screenLine = DBControl->Row() - DBControl->TopRow();
  // The list does the comparing, so it gets this view's flag before each refresh.
  q->bookmarkvergleichgesperrt = bookmarkvergleichgesperrt;
  const bool same = neueinlesen ? q->refresh_Position(true) : true;
  rowsChanged();
  const int top = DBControl->Row() - screenLine;
  // A record now too near the start, such as row 3 with a distance of 5, would need a top row of
  // -2; the grid then keeps the position it chose itself.
  if (top >= DBControl->FixedRows()) DBControl->SetTopRow(top);
  return same;
}

// Unlike refresh_Position, this does not put the row back on its old screen line.
void TvqBrowDBGridCtrl::refresh_Position2() {
  if (TvqBrowDBListeCtrl* q = query()) q->refresh_Position2();
  rowsChanged();
}

int TvqBrowDBGridCtrl::GetCurrentDatRef() {
  TvqBrowDBListeCtrl* q = query();
  return q ? q->GetCurrentDatRef() : 0;
}

int TvqBrowDBGridCtrl::GetCurrentRec() {
  TvqBrowDBListeCtrl* q = query();
  return q ? q->GetCurrentRec() : 1;
}

// ---- Moving

int TvqBrowDBGridCtrl::pageRows() const {
  // A height of 200 with rows of 20 gives 10 - 1 = 9 rows. The inner limit prevents a division by
  // zero, the outer one makes a page move at least one row in a very low grid.
  return std::max(1, DBControl->ClientRect().height() / std::max(1, DBControl->DefaultRowHeight()) - 1);
}

void TvqBrowDBGridCtrl::moveBy(int rows) {
  if (TBrowDataSet* ds = GetDataSet()) ds->MoveBy(rows);
  rowsChanged();
}

void TvqBrowDBGridCtrl::FirstPage() {
  gridTrace(QStringLiteral("dataquery first in"));
  if (TBrowDataSet* ds = GetDataSet()) ds->First();
  rowsChanged();
}

void TvqBrowDBGridCtrl::LastPage() {
  gridTrace(QStringLiteral("dataquery last in"));
  if (TBrowDataSet* ds = GetDataSet()) ds->Last();
  rowsChanged();
}

void TvqBrowDBGridCtrl::PageDown() {
  gridTrace(QStringLiteral("MoveBy Pgdwn in (") + QString::number(pageRows()) + u')');
  moveBy(pageRows());
}

void TvqBrowDBGridCtrl::PageUp() {
  gridTrace(QStringLiteral("MoveBy Pgup in (") + QString::number(pageRows()) + u')');
  moveBy(-pageRows());
}

void TvqBrowDBGridCtrl::LineDown() { moveBy(1); }
void TvqBrowDBGridCtrl::LineUp() { moveBy(-1); }

// Plain moves clear the marks, move, and mark the new row; moves with Shift keep the marks and add
// to them, with mode 2 for pages and ends and mode 3 for single lines. Other keys go to the
// panel's commands.
bool TvqBrowDBGridCtrl::iProcessPostCommand(TShiftState BS, TKeyCode BK, bool /*Status*/) {
  if (!owner->PBrowser) return false;
  // Drops all other bits, such as pressed mouse buttons, which would make the comparisons below
  // fail.
  const TShiftState kind = BS & (ssShift | ssAlt | ssCtrl);
  // Runs after the move, since it takes the row the data set then stands on. In the
  // eInternSelectdbSelect mode no row is marked, its record is just remembered.
  const auto afterMove = [this] {
    if (owner->Browinternselect->marksInternally())
      owner->AddSelectRow_Current(3);
    else if (owner->Browinternselect->internselect == eInternSelectdbSelect)
      owner->Browinternselect->lastaktref = GetCurrentDatRef();
  };
  const auto clearMarks = [this] { owner->internselect_LoescheAlleMarker(); };
  const auto post = [this] { return owner->commands().ProcessPostCommand(); };
  // A key the grid used empties the search field, unless Return took the
  // field's own entry.
  bool clearSearch = true;
  bool handled = true;
  if (kind == 0) {
    switch (BK) {
      case VK_PRIOR: clearMarks(); PageUp(); afterMove(); break;
      case VK_NEXT: clearMarks(); PageDown(); afterMove(); break;
      case VK_UP: clearMarks(); LineUp(); afterMove(); break;
      case VK_DOWN: clearMarks(); LineDown(); afterMove(); break;
      case VK_LEFT:
      case VK_RIGHT:
        // Without the focus the key is left to others, and returning at once also leaves the
        // search field's text alone.
        if (!DBControl->Focused()) return false;
        // The first scrollable column is 1. At either end nothing scrolls, but the key still
        // counts as handled.
        if (BK == VK_LEFT && DBControl->LeftCol() > 1) DBControl->SetLeftCol(DBControl->LeftCol() - 1);
        if (BK == VK_RIGHT && DBControl->LeftCol() < DBControl->ColCount() - 1)
          DBControl->SetLeftCol(DBControl->LeftCol() + 1);
        break;
      case VK_RETURN:
      case VK_DELETE: handled = owner->commands().ViewEnterOrDelete(BK, DBControl->Focused(), clearSearch); break;
      default: handled = post();
    }
  } else if (kind == ssCtrl && (BK == VK_PRIOR || BK == VK_HOME)) {
    clearMarks();
    FirstPage();
  } else if (kind == ssCtrl && (BK == VK_NEXT || BK == VK_END)) {
    clearMarks();
    LastPage();
  } else if (kind == ssShift) {
    switch (BK) {
      case VK_PRIOR: PageUp(); owner->AddSelectRow_Current(2); break;
      case VK_NEXT: PageDown(); owner->AddSelectRow_Current(2); break;
      case VK_HOME: FirstPage(); owner->AddSelectRow_Current(2); break;
      case VK_END: LastPage(); owner->AddSelectRow_Current(2); break;
      case VK_UP: LineUp(); owner->AddSelectRow_Current(3); break;
      case VK_DOWN: LineDown(); owner->AddSelectRow_Current(3); break;
      // The command runs, but the key is reported as not handled, so the search field keeps its
      // text.
      default: post(); handled = false;
    }
  } else {
    handled = post();
  }
  if (handled && clearSearch) owner->footer().LeereSuchfeld();
  return handled;
}

// ---- The scroll bar

void TvqBrowDBGridCtrl::OnScroll(TScrollCode ScrollCode, int& ScrollPos, int Max) {
  // Max is kept because DataSourceDBDataChange later maps the row onto the same range without
  // being given it.
  TBrowDataSet* ds = GetDataSet();
  VertScrollMax = Max;
  const int max = Max;
  if (ScrollCode == scLineUp || ScrollCode == scLineDown) {
    ScrollCode == scLineUp ? LineUp() : LineDown();
    // The line step ended in rowsChanged, which worked out VertScrollPos anew; handing it back
    // puts the bar where the row really is.
    ScrollPos = VertScrollPos;
    return;
  }
  const int count = ds ? ds->RecordCount() : 0;
  // No records or an empty range would mean a division by zero below.
  if (ScrollCode == scEndScroll || count <= 0 || max <= 0) return;
  // Example: record 50 of 200 with a range of 100 stands at 25. Moving the bar to 40 gives 200 *
  // 15 / 100 = 30 rows, which leads to record 80, and that is position 40.
  const int aktpos = roundEven(double(ds->RecNo()) * max / count);
  owner->holds().sperrecalcfields = true;
  // Close to an end the bar snaps to the first or last record, provided the row was more than 10
  // positions away from it. From position 8 a move to 3 is still proportional, so short steps near
  // the ends remain possible.
  if (ScrollPos == 0 || (aktpos > 10 && ScrollPos < 5))
    ds->First();
  else if (ScrollPos == max || (aktpos < max - 10 && ScrollPos > max - 5))
    ds->Last();
  else if (ScrollPos != aktpos)
    ds->MoveBy(roundEven(double(count) * (ScrollPos - aktpos) / max));
  owner->holds().sperrecalcfields = false;
  rowsChanged();
}

// Record 25 of 200 in a range of 100 is 12.5 and becomes 12. Without records the old position
// stays.
void TvqBrowDBGridCtrl::DataSourceDBDataChange() {
  TBrowDataSet* ds = GetDataSet();
  if (ds && ds->RecordCount() > 0) VertScrollPos = roundEven(double(ds->RecNo()) * VertScrollMax / ds->RecordCount());
}

// Reads the ids by row number, so the data set's cursor does not move. The result counts the rows;
// SetSelected skips ids that are not positive. Without an hrowID column nothing is selected and
// the result is 0.
int TvqBrowDBGridCtrl::GridSelectAll() {
  TBrowDataSet* ds = GetDataSet();
  if (!ds || !ds->Active()) return 0;
  int column = 0;
  while (column < ds->FieldCount() && ds->FieldName(column).compare(u"hrowID", Qt::CaseInsensitive) != 0) ++column;
  if (column == ds->FieldCount()) return 0;
  const int n = ds->RecordCount();
  for (int r = 0; r < n; ++r) DBControl->SetSelected(ds->Text(r, column).toLongLong(), true);
  return n;
}

// ---- Mouse

void TvqBrowDBGridCtrl::BrowGridMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (!owner->PBrowser || owner->PBrowser->SperreNachUebernahme) return;
  inMousedown = true;
  int col = -1, row = -1;
  DBControl->MouseToCell(X, Y, col, row);
  TvqBrowSelect& select = *owner->Browinternselect;
  // A plain left click on an unmarked cell, or a double click, starts over without marks. A click
  // on a marked cell keeps them, so a marked group survives the press.
  if (select.marksInternally()) {
    if (Button == mbLeft && !(Shift & (ssAlt | ssCtrl)) &&
        ((Shift & ssDouble) || !select.istmarkiert_ColRow(col, row)))
      owner->internselect_LoescheAlleMarker();
    select.ErstelleImg(X, Y, Shift);
  }
  if (row == 0 && col >= DBControl->IndicatorOffset()) {
    // A click on a head, not on its border, sorts by that column's key.
    int left = -1, right = -1, r = -1;
    // Looks 5 pixels to either side: with a border at 100, a click at 97 finds the next column at
    // 102 and does not sort, which leaves the border free for resizing.
    DBControl->MouseToCell(X - 5, Y, left, r);
    DBControl->MouseToCell(X + 5, Y, right, r);
    if (left == col && right == col) owner->sorting().sortByHead(owner->GetCol2KeyVis(col), true);
  } else if (row >= DBControl->FixedRows() && row < DBControl->RowCount() && !(Shift & ssShift)) {
    // Presses with Shift do not come here; the mouse-up handler marks for them. The row is marked
    // before the menu opens, so the menu's commands meet the clicked row.
    select.MarkiereAktuelleZeile(row, col, Button, Shift);
    if (Button == mbRight && owner->brRowMenue && owner->brRowMenue->Items()->Count() > 0) {
      // The menu opens at the mouse on the screen.
      LastRowMenuAt = DBControl->ClientToScreen(QPoint(X, Y));
      owner->brRowMenue->Popup(LastRowMenuAt.x(), LastRowMenuAt.y());
    }
    DBControl->Invalidate();
  }
  inMousedown = false;
}

void TvqBrowDBGridCtrl::BrowGridMouseMove(TShiftState Shift, int X, int Y) {
  // Repeated events at an unchanged position are dropped before they cost a repaint or extend the
  // marks.
  if (!GetDataSet() || (X == DBControl->LastMouseX && Y == DBControl->LastMouseY)) return;
  DBControl->LastMouseX = X;
  DBControl->LastMouseY = Y;
  int col = -1, row = -1;
  DBControl->MouseToCell(X, Y, col, row);
  if (row > 0 && col > 0 && row != DBControl->MouseRow) {
    DBControl->MouseRow = row;
    DBControl->Invalidate();
  }
  TvqBrowSelect& select = *owner->Browinternselect;
  int cl = 0, rt = 0, cr = 0, rb = 0;
  // The bounds stay 0 unless the left button is held, and MarkiereUnterMaus is called under that
  // same condition.
  if (Shift & ssLeft) select.ImgSetBounds(X, Y, cl, rt, cr, rb);
  if (row == 0) {
    DBControl->SetCursor(owner->GetCol2KeyVis(col) >= 0 ? crHandPoint : crDefault);
    return;
  }
  DBControl->SetCursor(crDefault);
  if (row > 0 && col >= 0 && (Shift & ssLeft)) select.MarkiereUnterMaus(cl, rt, cr, rb);
}

// ---- Painting

// The row's background by the layout, then the field's text, bold in a
// "Call." column when the settings ask for bold calls.
void TvqBrowDBGridCtrl::BrowGridOnDrawColumnCell(QRect Rect, int, TColumn* Column, TGridDrawState State) {
  if (!DBControl->Visible() || !oLayout) return;
  const bool fett = boldColumn(Column);
  TBrowGridPaint& paint = owner->gridPaint();
  oLayout->gridRows().ZeichneDBGridRow(DBControl, Rect, &paint.FBitmap, &paint.vbitmap,
                                       State & (gdSelected | gdRowSelected), State & gdHotTrack, State, false, fett,
                                       false, false, clWhite, clWhite, clWhite, owner->texts().Suchmarkierung);
  // The grid has the data set on the row it paints.
  TBrowDataSet* ds = GetDataSet();
  // Fields are read by name from the record that TBrowDBGrid::DrawCell has made active; a column
  // without a field keeps just its background.
  if (ds && Column && Column->Field() >= 0) {
    TCanvas* c = DBControl->Canvas();
    c->Font()->SetStyle(fett ? TFontStyles{fsBold} : TFontStyles{});
    // The offset of 2 pixels is the left margin that widenColumnsToRows allows for.
    c->TextRect(Rect, Rect.left() + 2, Rect.top() + 2, ds->FieldText(Column->FieldName()));
  }
  // Comes last, so that background and text do not cover the drag image.
  owner->internselect_ZeichneImg(DBControl->Canvas(), Rect);
}
