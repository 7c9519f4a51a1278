/*
 * Shows the page of records that the engine object PBrowser holds: one grid row per record in the
 * detail layout, one cell per record in the short list and the thumbnails. Keys, mouse and scroll
 * bar either move the engine's current row within the page or have the engine build another one;
 * repaint then copies the rows into the cells through DisplayRow and WriteStringOut. DSRow2RowCol
 * and RowCol2DSRow_ translate between page rows and cells. Reinit must have fitted grid and page
 * to the window first, since repaint runs over lwFullPage rows.
 */
#include "browser/grids/vqbrow_strgrid.h"

#include "platform/widgets/menus.h"

#include <algorithm>
#include <cmath>

#include "browser/panel/vqbrow_panel.h"
#include "browser/panel/vqbrow_select.h"
#include "layout/vqlayout.h"
#include "platform/widgets/builder.h"
#include "storage/table/dbtreiber.h"

// ---- Key commands

std::uint16_t KeyToCommand(TShiftState kind, TKeyCode key) {
  // Letters and commands run in parallel, so both tables must keep the same order and length of
  // 22. C, J, X and Y are missing from the letters and give 0. Example: D is the third letter, so
  // Ctrl+D gives 184 and D alone 1003.
  const auto letter = [key](const char* letters, const std::uint16_t* commands) -> std::uint16_t {
    for (int i = 0; letters[i]; ++i)
      if (key == TKeyCode(letters[i])) return commands[i];
    return 0;
  };
  switch (kind & (ssShift | ssAlt | ssCtrl)) {
    case ssCtrl: {
      static const std::uint16_t c[] = {183, 182, 184, 149, 189, 145, 143, 180, 193, 181, 191, 146,
                                        147, 194, 199, 190, 195, 148, 196, 142, 192, 185};
      // Ctrl with F1 to F10 gives 169 to 178.
      if (key >= VK_F1 && key <= VK_F1 + 9) return std::uint16_t(169 + key - VK_F1);
      return letter("ABDEFGHIKLMNOPQRSTUVWZ", c);
    }
    case ssShift:
      if (key == VK_F1) return 141;
      if (key == VK_F1 + 3) return 140;
      return 0;
    case 0: {
      static const std::uint16_t c[] = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1010, 1011, 1012,
                                        1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1025};
      // These keys are tested before the function keys and letters; what none of the three finds
      // ends as 0.
      switch (key) {
        case VK_TAB: return 179;
        case VK_RETURN: return 3;
        case VK_ESCAPE: return 4;
        case VK_PRIOR: return 14;
        case VK_NEXT: return 15;
        case VK_UP: return 12;
        case VK_DOWN: return 13;
        case VK_INSERT: return 187;
        case VK_DELETE: return 188;
        case 107: return 197;  // numeric +
        case 109: return 198;  // numeric -
        default: break;
      }
      // F2 to F10 give 150 to 158. F1 alone is not in the range and ends as 0.
      if (key >= VK_F1 + 1 && key <= VK_F1 + 9) return std::uint16_t(150 + key - VK_F1 - 1);
      return letter("ABDEFGHIKLMNOPQRSTUVWZ", c);
    }
    // Alt, and two or more of the three keys together, have no command.
    default: return 0;
  }
}

// ---- The view

TvqBrowStringGridCtrl::TvqBrowStringGridCtrl(TvqBrowPanel* aowner) : owner(aowner) {
  DBControl = qy::build<TStringGrid>(owner, QStringLiteral("BrowStringGrid"), owner->GridUntergrund, QRect(),
                                     alClient);
  DBControl->SetVisible(false);
  DBControl->SetParentFont(true);
  DBControl->SetColCount(10);
  DBControl->SetColor(clWhite);
  DBControl->SetFixedCols(0);
  DBControl->SetLeftCol(0);
  DBControl->SetCol(0);
  DBControl->SetFixedRows(1);
  DBControl->SetRowCount(20);
  // The grid has no bars of its own; the panel's scroll bar reaches the view through OnScroll.
  DBControl->SetScrollBars(ssNone);
  DBControl->SetGridLineWidth(1);
  // Follows the font: a text height of 15 gives rows of 18. BerechneAnzRows divides the window by
  // this height.
  DBControl->SetDefaultRowHeight(
      int(std::nearbyint(DBControl->Canvas()->TextHeight(QStringLiteral("X")) * 1.2)));
  DBControl->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goDrawFocusSelected |
                        goColSizing | goRowSelect | goThumbTracking);
  DBControl->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    BrowGridMouseDown(s, b, sh, x, y);
  };
  DBControl->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { BrowGridMouseMove(s, sh, x, y); };
  DBControl->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
    owner->Browinternselect->LoescheImg();
  };
  DBControl->OnTopLeftChanged = [this](TObject*) { BrowGridTopLeftChanged(); };
  // With default drawing on, BrowGridOnDrawCell would return at once, so the two belong together.
  DBControl->SetDefaultDrawing(false);
  DBControl->OnDrawCell = [this](TObject*, int c, int r, QRect rect, TGridDrawState st) { BrowGridOnDrawCell(c, r, rect, st); };
  owner->BrowStringGrid = DBControl;
}

// The title row and the cells through the layout object: the title of the
// current sort key's column pressed, the current row (the current cell in
// the short list and thumbnails) and the one under the mouse highlighted.
void TvqBrowStringGridCtrl::BrowGridOnDrawCell(int ACol, int ARow, QRect Rect, TGridDrawState) {
  if (!oLayout || !owner->PBrowser || DBControl->DefaultDrawing()) return;
  TBrowGridPaint& paint = owner->gridPaint();
  if (ARow < DBControl->FixedRows()) {
    // Heads without a key give a negative number. Testing for that first keeps them from looking
    // pressed when the sort index is negative too.
    const bool down = owner->brLayout == ebrLayoutLang && owner->GetCol2KeyVis(ACol - DBControl->FixedCols()) >= 0 &&
                      owner->GetCol2KeyVis(ACol - DBControl->FixedCols()) == owner->sorting().tssortlistindex;
    oLayout->gridRows().ZeichneStringGridHeader(DBControl, Rect, ACol, owner->FScale, down, &paint.FBitmap,
                                                &paint.vbitmap, false);
    return;
  }
  // With one record per cell the row alone would highlight a whole line of records, so the column
  // has to match as well.
  const bool current = ARow == DBControl->Row() && (!cellLayout() || ACol == DBControl->Col());
  const bool mouseover = ARow == paint.MouseRow && (!cellLayout() || ACol == mouseCol_);
  oLayout->gridRows().ZeichneStringGridRow(DBControl, Rect, ARow, ACol, &paint.FBitmap, &paint.vbitmap, current,
                                           mouseover, false);
}

TvqBrowStringGridCtrl::~TvqBrowStringGridCtrl() {
  if (DBControl && !DBControl->Destroying()) {
    DBControl->OnMouseDown = nullptr;
    DBControl->OnMouseMove = nullptr;
    DBControl->OnMouseUp = nullptr;
    DBControl->OnTopLeftChanged = nullptr;
  }
}

TWinControl* TvqBrowStringGridCtrl::control() { return DBControl; }

// The two layouts where a cell holds a whole record. In the others a record is spread over the
// columns of a row.
bool TvqBrowStringGridCtrl::cellLayout() const {
  return owner->brLayout == ebrLayoutKurz || owner->brLayout == ebrLayoutIcons;
}

bool TvqBrowStringGridCtrl::canCall() const { return owner->CanCallLowBrowser() && DBControl; }

// ---- Cells and screen rows (16-bit arithmetic, as the rows are)

TbrRowCol TvqBrowStringGridCtrl::DSRow2RowCol(int r) const {
  // Page rows count from 1. The short list fills columns downwards: with 10 data rows, one fixed
  // row and no fixed column, row 12 lands in grid row 2, column 1. Thumbnails fill rows from the
  // left: with 4 across, row 6 lands in grid row 2, column 1. The lower limit of 1 prevents a
  // division by zero.
  const int fr = DBControl->FixedRows(), fc = DBControl->FixedCols();
  TbrRowCol rc;
  rc.Col = std::uint16_t(DBControl->Col());
  if (owner->brLayout == ebrLayoutKurz) {
    const int h = std::max(1, DBControl->RowCount() - fr);
    rc.Row = std::uint16_t((r - 1) % h + fr);
    rc.Col = std::uint16_t((r - 1) / h + fc);
  } else if (owner->brLayout == ebrLayoutIcons) {
    const int w = std::max(1, DBControl->ColCount() - fc);
    rc.Row = std::uint16_t((r - 1) / w + fr);
    rc.Col = std::uint16_t((r - 1) % w + fc);
  } else {
    // The detail layout has one record per grid row, so the column stays the grid's current one.
    rc.Row = std::uint16_t(r + fr - 1);
  }
  return rc;
}

int TvqBrowStringGridCtrl::RowCol2DSRow_(int col, int row) const {
  // The inverse of DSRow2RowCol: in the short list column 1, row 2 with 10 data rows gives 1 * 10
  // + 2 - 1 + 1 = 12, and the thumbnail in column 1, row 2 with 4 across gives 6. The title row of
  // the detail layout gives 0, which is no page row.
  const int fr = DBControl->FixedRows(), fc = DBControl->FixedCols();
  if (owner->brLayout == ebrLayoutKurz) return std::uint16_t((col - fc) * (DBControl->RowCount() - fr) + row - fr + 1);
  if (owner->brLayout == ebrLayoutIcons) return std::uint16_t((row - fr) * (DBControl->ColCount() - fc) + col - fc + 1);
  return std::uint16_t(row - fr + 1);
}

// ---- Page size

bool TvqBrowStringGridCtrl::BerechneAnzRows(std::uint16_t& FullPage, int& aRowProPage, int& aColProPage,
                                            int& AHeight, int& AWidth) {
  // Works out how much fits and changes no grid property. AHeight and AWidth come in as the
  // present size and are enlarged if not even one row or column has room.
  TStringGrid* g = DBControl;
  if (!g) return false;
  const int hline = g->Options() & goHorzLine ? 1 : 0;
  const int vline = g->Options() & goVertLine ? 1 : 0;
  const QSize client = g->ClientRect().size();
  // Example: a height of 400, lines of 1, a title row of 20 and rows of 19 give (400 - 1 - 20) /
  // 20 = 18 rows.
  aRowProPage = (client.height() - hline - g->RowHeights(0) * g->FixedRows()) / (g->DefaultRowHeight() + hline);
  if (cellLayout()) {
    const int fc = g->FixedCols();
    // A fixed column has its own width, so it is taken off before dividing and counted in again;
    // the subtraction of fc further down leaves just the record columns.
    if (fc == 1)
      aColProPage = (client.width() + vline - g->ColWidths(0)) / (g->ColWidths(fc) + vline) + fc;
    else
      aColProPage = (client.width() - vline) / (g->ColWidths(0) + vline);
    // The short list also uses a column that is partly cut off: a width of 500 with columns of 120
    // gives 4, which cover 484 of 499 pixels, so a fifth is added.
    if (owner->brLayout == ebrLayoutKurz && aColProPage * (g->ColWidths(fc) + vline) < client.width() - vline)
      ++aColProPage;
    if (aColProPage > 0) aColProPage -= fc;
  }
  lwFirstRow = lwFirstCol = 1;
  // Not one row fits: the page still gets one, and the caller learns the height needed for it.
  // Reinit applies that height, while ResizeBrow drops its copy and leaves the matter to Reinit.
  if (aRowProPage <= 0) {
    aRowProPage = 1;
    AHeight += g->DefaultRowHeight();
  }
  // Outside the cell layouts aColProPage was not calculated and still has the caller's value;
  // Reinit uses the enlarged width in the cell layouts alone.
  if (aColProPage <= 0) {
    aColProPage = 1;
    AWidth += g->DefaultColWidth();
  }
  // FullPage has 16 bits, so a count near or beyond that range falls back to a single row.
  if (aRowProPage > 65520) aRowProPage = 1;
  if (owner->brLayout == ebrLayoutLang)
    FullPage = std::uint16_t(aRowProPage);
  else if (cellLayout())
    FullPage = std::uint16_t(aColProPage * aRowProPage);
  return true;
}

// Measures the window, agrees the page length with the engine and sizes the grid to match. Page
// length, engine rows and grid rows must agree, because repaint and DSRow2RowCol rely on it.
void TvqBrowStringGridCtrl::Reinit() {
  if (!owner->PBrowser || !DBControl) return;
  int height = owner->Height(), width = owner->Width();
  int full = 0;
  BerechneAnzRows(lwFullPage, RowProPage, ColProPage, height, width);
  full = lwFullPage;
  // The engine has its say on the length first; the value after this call is the one stored in
  // lwFullPage and set as the number of rows.
  owner->PBrowser->AdjustNrOfDSRows(full);
  lwFullPage = std::uint16_t(full);
  owner->PBrowser->SetNrOfDSRows(full);
  if (cellLayout()) {
    DBControl->SetRowCount(RowProPage + DBControl->FixedRows());
    DBControl->SetColCount(ColProPage + DBControl->FixedCols());
    // Record columns share one width, that of the first; BerechneAnzRows divided by it.
    for (int c = DBControl->FixedCols() + 1; c < DBControl->ColCount(); ++c)
      DBControl->SetColWidths(c, DBControl->ColWidths(DBControl->FixedCols()));
  } else {
    DBControl->SetRowCount(lwFullPage + DBControl->FixedRows());
  }
  // The height differs here if there was no room for a single row, so the panel is normally not
  // resized.
  if (height != owner->Height()) owner->SetHeight(height);
  if (cellLayout() && width != owner->Width()) owner->SetWidth(width);
  DBControl->Invalidate();
}

// ---- Header and rows

void TvqBrowStringGridCtrl::SetHeaderFooterPrim(const QString& AHeader, const QString& AFooter, bool start,
                                                const QString& sFelder) {
  // With start, columns and widths are set up; without it just titles and footer are written and
  // the widths stay. Blanks in the field list become commas.
  if (!owner->PBrowser || !owner->PBrowser->UsedDriver || !DBControl) return;
  owner->query().FDFelder = QString(sFelder).replace(u' ', u',');
  owner->texts().lwHeader = AHeader;
  const QStringList parts = AHeader.split(u';');
  const int fc = DBControl->FixedCols();
  // Even an empty header leaves one column beside the fixed ones.
  if (start) DBControl->SetColCount(std::max(fc + int(parts.size()), fc + 1));
  const bool detail = owner->brLayout == ebrLayoutLang;
  const int x = owner->brzBreite();
  int sum = 5;
  for (int i = 0; i < parts.size() && fc + i < DBControl->ColCount(); ++i) {
    const int c = fc + i;
    if (start) {
      // In the detail layout a handler's width goes first; 0 or less falls back to the head, where
      // "QTH" at a character width of 8 gives (3 + 1) * 8 = 32. A stored width counts if no
      // handler is set and it is narrower than the grid.
      int w = 0;
      if (detail && owner->events().OnBrowColWidths) w = owner->events().OnBrowColWidths(i + 1);
      if (w <= 0) w = int(parts[i].size() + 1) * x;
      // The width the operator left the column at under this key.
      if (const int stored = detail && !owner->events().OnBrowColWidths ? owner->columnLayout().StoredColWidth(c) : 0;
          stored > 0 && stored < DBControl->Width())
        w = stored;
      DBControl->SetColWidths(c, w);
    }
    DBControl->SetCells(c, 0, parts[i]);
    sum += DBControl->ColWidths(c) + DBControl->GridLineWidth();
  }
  const int client = DBControl->ClientRect().width();
  // Example: columns of 100 and 200 with lines of 1 make a sum of 307; in a client width of 600
  // the last column grows by 293 to 493.
  if (start && detail && sum < client) {
    const int last = DBControl->ColCount() - 1;
    DBControl->SetColWidths(last, DBControl->ColWidths(last) + client - sum);
  }
  owner->texts().setFooter(AFooter);
}

// Page rows outside 1 to MaxRows are ignored. Inverse moves the grid's cursor to the row before
// its text is written.
void TvqBrowStringGridCtrl::DisplayRow(int I, bool Inverse) {
  if (!owner->PBrowser || !DBControl || I < 1 || I > TKBrowser::MaxRows) return;
  if (Inverse) selectCell(I);
  WriteStringOut(owner->PBrowser->Row(I).Row, I);
}

int TvqBrowStringGridCtrl::WriteStringOut(const QString& S, int LineNr) {
  if (!DBControl || !owner->PBrowser || LineNr == 0) return 0;
  const TbrRowCol rc = DSRow2RowCol(LineNr);
  // A page row that has no place in the grid, for instance before Reinit has enlarged it, is
  // skipped.
  if (rc.Row >= DBControl->RowCount() || (cellLayout() && rc.Col >= DBControl->ColCount())) return 0;
  // The marker object of a written cell tells the painting whether the
  // row's record is marked.
  const int ref = LineNr <= TKBrowser::MaxRows ? owner->PBrowser->Row(LineNr).Ref : 0;
  const qintptr marked = !S.isEmpty() && ref > 0 && owner->Browinternselect->istmarkiert_(ref) ? 1 : 0;
  // Text is set if it differs, which spares needless cell changes, while the mark is written each
  // time because it can change under the same text.
  const auto put = [this, marked](int c, int r, const QString& text) {
    if (DBControl->Cells(c, r) != text) DBControl->SetCells(c, r, text);
    DBControl->SetObjects(c, r, marked);
  };
  const int last = DBControl->ColCount() - 1;
  const bool detail = owner->brLayout == ebrLayoutLang;
  // An empty record blanks its whole line, so that a short page does not keep texts of the page
  // before.
  if (S.isEmpty() && (detail || !cellLayout())) {
    for (int c = 0; c <= last; ++c) put(c, rc.Row, QString());
    return 0;
  }
  if (!detail) {
    // The semicolons stay in the text here, as the record is not split over columns.
    put(rc.Col, rc.Row, S);
    return 0;
  }
  put(last, rc.Row, QString());
  const QStringList parts = S.split(u';');
  // Parts beyond the last column are dropped.
  for (int i = 0; i < parts.size() && DBControl->FixedCols() + i <= last; ++i)
    put(DBControl->FixedCols() + i, rc.Row, parts[i]);
  return 0;
}

// Writes the full page, including rows without a record, whose empty text clears their cells. The
// grid's cursor is set when the loop reaches the engine's current row.
void TvqBrowStringGridCtrl::repaint() {
  if (!owner->PBrowser) return;
  for (int i = 1; i <= lwFullPage; ++i) DisplayRow(i, i == owner->PBrowser->CurDSRow());
  DBControl->Invalidate();
}

// A target outside the grid leaves the cursor where it is. The column is set in the cell layouts
// alone, so the detail layout keeps its own.
void TvqBrowStringGridCtrl::selectCell(int r) {
  const TbrRowCol rc = DSRow2RowCol(r);
  if (rc.Row < DBControl->RowCount()) DBControl->SetRow(rc.Row);
  if (cellLayout() && rc.Col < DBControl->ColCount()) DBControl->SetCol(rc.Col);
}

void TvqBrowStringGridCtrl::followCurrent() { selectCell(owner->PBrowser->CurDSRow()); }

// ---- Vertical moves

void TvqBrowStringGridCtrl::toEnd(bool last) {
  // The engine builds the page and sets its current row; the view then copies the result, whatever
  // the changed flag says.
  if (!canCall()) return;
  bool changed = false;
  if (last)
    owner->PBrowser->HBuildLastPage(owner, changed);
  else
    owner->PBrowser->HBuildFirstPage(owner, changed);
  repaint();
  UpdateVertScrollBar();
}

void TvqBrowStringGridCtrl::FirstPage() { toEnd(false); }
void TvqBrowStringGridCtrl::LastPage() { toEnd(true); }

// A page on (down) or back. Thumbnails first go to the same column of the
// last (first) grid row; turning the page keeps one grid row of them.
void TvqBrowStringGridCtrl::page(bool down) {
  // In the thumbnails a first press moves within the page and a further one, from the edge row,
  // turns it. The other layouts turn the page at once.
  if (!canCall()) return;
  TKBrowser& b = *owner->PBrowser;
  const int across = DBControl->ColCount() - DBControl->FixedCols();
  const bool icons = owner->brLayout == ebrLayoutIcons;
  if (icons && down && DBControl->Row() < DBControl->RowCount() - 1) {
    // Example: 4 across, last row 20 and column 1 give 20 - 4 + 1 + 1 = 18, the same column in the
    // last grid row. The limit holds the result at the last record.
    b.SetCurDSRow(std::min<int>(b.LastDSRow(), b.LastDSRow() - across + DBControl->Col() + 1));
    followCurrent();
  } else if (icons && !down && DBControl->Row() > DBControl->FixedRows()) {
    b.SetCurDSRow(DBControl->Col() + b.FirstDSRow() - DBControl->FixedCols());
    followCurrent();
  } else {
    int moved = 0;
    bool changed = false;
    // With 20 thumbnails, 4 across, the page moves by 16, so one grid row remains visible.
    const int nr = icons ? lwFullPage - across : lwFullPage;
    if (down)
      b.HBuildNextPage(owner, nr, moved, true, 1, changed);
    else
      b.HBuildPrevPage(owner, nr, moved, true, 1, changed);
  }
  repaint();
  UpdateVertScrollBar();
}

void TvqBrowStringGridCtrl::PageDown() { page(true); }
void TvqBrowStringGridCtrl::PageUp() { page(false); }

// The records the engine adds at a page's edge for a line step: a record
// column in the short list, a grid row of thumbnails, else one.
int TvqBrowStringGridCtrl::lineRecords() const {
  // With 10 data rows in the short list an edge step brings 10 records, so whole columns move and
  // the records keep their grid rows.
  if (owner->brLayout == ebrLayoutKurz) return DBControl->RowCount() - DBControl->FixedRows();
  if (owner->brLayout == ebrLayoutIcons) return DBControl->ColCount() - DBControl->FixedCols();
  return 1;
}

// One line down or up: within the page the current row moves (a grid row
// of thumbnails), at its edge the engine adds records. The grid keeps its
// scroll position.
void TvqBrowStringGridCtrl::line(bool down) {
  // Setting the grid's cursor can scroll the grid, so the scroll position is noted before and put
  // back after followCurrent.
  if (!canCall()) return;
  TKBrowser& b = *owner->PBrowser;
  const int leftCol = DBControl->LeftCol(), topRow = DBControl->TopRow();
  const bool icons = owner->brLayout == ebrLayoutIcons;
  const int step = icons ? DBControl->ColCount() - DBControl->FixedCols() : 1;
  // For thumbnails the edge is the first or last grid row, not the first or last record, since a
  // step there covers a whole grid row.
  const bool atEdge = down ? b.CurDSRow() >= b.LastDSRow() || (icons && DBControl->Row() >= DBControl->RowCount() - 1)
                           : icons ? DBControl->Row() <= DBControl->FixedRows() : b.CurDSRow() <= b.FirstDSRow();
  if (!atEdge) {
    // A step is cut off at the page's ends: from row 15 with 4 across and a last row of 18 it goes
    // to 18, not 19.
    b.SetCurDSRow(down ? std::min<int>(b.LastDSRow(), b.CurDSRow() + step)
                       : std::max<int>(b.FirstDSRow(), b.CurDSRow() - step));
  } else {
    int moved = 0;
    bool changed = false;
    if (down) {
      b.HBuildNextPage(owner, lineRecords(), moved, true, 0, changed);
      // A screen that was not full takes the record and the row moves on.
      if (moved == 1 && b.CurDSRow() < b.LastDSRow() && b.LastDSRow() < lwFullPage)
        b.SetCurDSRow(b.CurDSRow() + step);
    } else {
      b.HBuildPrevPage(owner, lineRecords(), moved, true, 0, changed);
    }
  }
  followCurrent();
  if (owner->brLayout == ebrLayoutLang) DBControl->SetLeftCol(leftCol);
  if (owner->brLayout == ebrLayoutKurz) DBControl->SetTopRow(topRow);
  repaint();
  UpdateVertScrollBar();
}

void TvqBrowStringGridCtrl::LineDown() { line(true); }
void TvqBrowStringGridCtrl::LineUp() { line(false); }

// ---- Horizontal moves

// One column right or left: the short list moves by a record column and
// turns the page at its edge, thumbnails move by a record, other layouts
// scroll the grid by a column.
void TvqBrowStringGridCtrl::sideways(bool right) {
  // Page rows change in the short list and the thumbnails; elsewhere just the visible columns
  // shift and the current record stays.
  if (!canCall()) return;
  TKBrowser& b = *owner->PBrowser;
  int moved = 0;
  bool changed = false;
  const auto addRecords = [&](int n) {
    if (right)
      b.HBuildNextPage(owner, n, moved, true, 0, changed);
    else
      b.HBuildPrevPage(owner, n, moved, true, 0, changed);
  };
  // Needs a first row not greater than the last, as std::clamp is undefined otherwise.
  const auto clampTo = [&](int r) { b.SetCurDSRow(std::clamp<int>(r, b.FirstDSRow(), b.LastDSRow())); };
  const int sign = right ? 1 : -1;
  if (owner->brLayout == ebrLayoutKurz) {
    const bool inside = right ? DBControl->Col() < DBControl->ColCount() - 1 : DBControl->Col() > DBControl->FixedCols();
    if (inside) {
      // One record column further is as many records as there are rows below the title: with 11
      // grid rows, row 3 goes to 13 in the same grid row.
      clampTo(b.CurDSRow() + sign * (DBControl->RowCount() - 1));
      followCurrent();
    } else {
      addRecords(lineRecords());
      repaint();
    }
  } else if (owner->brLayout == ebrLayoutIcons) {
    const int across = DBControl->ColCount() - DBControl->FixedCols();
    if (right ? b.CurDSRow() < b.LastDSRow() : b.CurDSRow() > b.FirstDSRow()) {
      b.SetCurDSRow(b.CurDSRow() + sign);
    } else {
      addRecords(across);
      // Example: 4 across, at row 20 of 20. After 4 more records the old one has moved up to 16;
      // if the engine left the current row at 20, going back 3 gives 17, the record right after
      // it.
      if (changed) clampTo(b.CurDSRow() - sign * (across - 1));
    }
    followCurrent();
    if (changed) repaint();
  } else if (right ? DBControl->LeftCol() < DBControl->ColCount() - 1 : DBControl->LeftCol() > DBControl->FixedCols()) {
    DBControl->SetLeftCol(DBControl->LeftCol() + sign);
  }
}

void TvqBrowStringGridCtrl::LineRight() { sideways(true); }
void TvqBrowStringGridCtrl::LineLeft() { sideways(false); }

// Home and End work across the columns, but thumbnails have none to scroll, so there they go to
// the first or last page.
void TvqBrowStringGridCtrl::LeftHome() {
  if (owner->brLayout == ebrLayoutIcons)
    FirstPage();
  else if (DBControl)
    DBControl->SetLeftCol(DBControl->FixedCols());
}

void TvqBrowStringGridCtrl::RightHome() {
  if (owner->brLayout == ebrLayoutIcons)
    LastPage();
  else if (DBControl)
    DBControl->SetLeftCol(DBControl->ColCount() - 1);
}

// ---- Positioning

void TvqBrowStringGridCtrl::SetAndUpdateBrowserEx(const QString& NewKeyStr, int NewRef, enumBrowRefMode,
                                                  bool) {
  if (!canCall()) return;
  TKBrowser& b = *owner->PBrowser;
  // The current row number and the page length are passed along, so the record can appear at the
  // same height on the screen.
  b.HBuildNewPage(owner, b.KeyNr, NewKeyStr, NewRef, b.CurDSRow(), b.NrOfDSRows());
  repaint();
  // The repaint above has already written the marker objects from the old marks, so after clearing
  // them the page is built and written again. If building failed, the marks stay.
  if (b.StatusOK && owner->internselect_markiert()) {
    owner->internselect_LoescheAlleMarker();
    UpdateBrowserScreen();
  }
  UpdateVertScrollBar();
}

void TvqBrowStringGridCtrl::UpdateBrowserScreen() {
  if (!canCall()) return;
  bool changed = false;
  // Reads the same page anew, for instance after marks or records changed. The cells are written
  // in any case, the scale is renewed only on success.
  owner->PBrowser->HBuildThisPage(owner, changed);
  repaint();
  if (owner->PBrowser->StatusOK) UpdateVertScrollBar();
}

int TvqBrowStringGridCtrl::GetCurrentRec() {
  if (!canCall()) return 5;
  TKBrowser& b = *owner->PBrowser;
  bool match = false;
  return b.GetRowMatchingRec(owner, b.Row(b.CurDSRow()), true, true, match);
}

int TvqBrowStringGridCtrl::GetCurrentDatRef() { return canCall() ? owner->PBrowser->GetCurrentDatRef_() : 0; }

// Below 3000 records each one has its own position, so 200 records give 199; from 3000 on the
// scale is a fixed 247. None or one record gives 0.
std::uint16_t TvqBrowStringGridCtrl::VertScale(int records) {
  if (records <= 0) return 0;
  return records >= 3000 ? 247 : std::uint16_t(records - 1);
}

void TvqBrowStringGridCtrl::ResizeBrow() {
  if (owner->resizing().keinresize || !canCall() || !DBControl) return;
  int height = owner->Height(), width = owner->Width();
  std::uint16_t full = 0;
  int rows = 0, cols = 0;
  // A trial into local variables, so that the new length can be compared with the engine's present
  // one.
  if (!BerechneAnzRows(full, rows, cols, height, width)) return;
  TKBrowser& b = *owner->PBrowser;
  const int before = b.NrOfDSRows();
  // The engine has to shrink or extend its page before Reinit, which sets the new number of rows;
  // afterwards the difference would no longer show.
  if (full < before)
    b.HShrinkPage(owner, full);
  else if (full > before)
    b.HExpandPage(owner, full);
  Reinit();
  if (full != before) repaint();
}

void TvqBrowStringGridCtrl::OnScroll(TScrollCode ScrollCode, int& ScrollPos, int) {
  // The panel's handler is told before the view moves, for every scroll code, the end of scrolling
  // included.
  if (owner->events().OnBrowScroll) owner->events().OnBrowScroll(owner);
  switch (ScrollCode) {
    case scLineUp: LineUp(); break;
    case scLineDown: LineDown(); break;
    case scPageUp:
    case scPageDown:
      // Thumbnails turn by whole pages, which keeps the grid rows complete; the other layouts go
      // to the bar's position.
      if (owner->brLayout == ebrLayoutIcons) {
        if (ScrollCode == scPageUp) PageUp(); else PageDown();
      } else {
        MoveToVertPos(ScrollPos);
      }
      break;
    case scEndScroll: break;
    default: MoveToVertPos(ScrollPos);
  }
}

// The position is meant on the scale that UpdateVertScrollBar stored, so it must be current. The
// engine answers with an approximate key and record, and the page is built there; negative
// positions count as 0.
void TvqBrowStringGridCtrl::MoveToVertPos(int Pos) {
  if (!canCall()) return;
  QString key;
  std::int32_t ref = 0;
  owner->PBrowser->HGetApprKeyAndRef(owner, std::uint16_t(std::max(Pos, 0)), lwVertScale, key, ref);
  SetAndUpdateBrowserEx(key, ref, eBrowRefExakt, false);
}

void TvqBrowStringGridCtrl::BrowGridTopLeftChanged() {
  if (!DBControl) return;
  // Scrolling sideways writes titles and footer again without start, so the widths remain. A
  // purely vertical scroll is recognised by the unchanged left column and skipped.
  if (owner->brLayout == ebrLayoutLang && DBControl->LeftCol() != LastLeftCol)
    SetHeaderFooterPrim(owner->texts().lwHeader, owner->texts().lwFooter, false, owner->query().FDFelder);
  LastLeftCol = DBControl->LeftCol();
}

// Renews just the scale from the number of records; moves that can change this number call it at
// their end.
void TvqBrowStringGridCtrl::UpdateVertScrollBar() {
  if (!canCall() || !owner->PBrowser->UsedDriver) return;
  lwVertScale = VertScale(owner->PBrowser->UsedDriver->trUsedRecs());
}

// ---- Keys

bool TvqBrowStringGridCtrl::iProcessPostCommand(TShiftState BS, TKeyCode BK, bool /*Status*/) {
  if (!owner->PBrowser) return false;
  // Noted before any key is carried out, so it is already set when ProcessPostCommand runs; a key
  // without a command stores 0.
  owner->commands().brLastComm = KeyToCommand(BS, BK);
  const TShiftState kind = BS & (ssShift | ssAlt | ssCtrl);
  const auto markNew = [this] {
    if (owner->Browinternselect->marksInternally()) owner->AddSelectRow_Current(3);
  };
  const auto clearMarks = [this] { owner->internselect_LoescheAlleMarker(); };
  // Vertical moves clear the marks and mark the new row if the panel marks internally. Sideways
  // keys leave the marks untouched.
  if (kind == 0) {
    switch (BK) {
      case VK_PRIOR: clearMarks(); PageUp(); markNew(); return true;
      case VK_NEXT: clearMarks(); PageDown(); markNew(); return true;
      case VK_UP: clearMarks(); LineUp(); markNew(); return true;
      case VK_DOWN: clearMarks(); LineDown(); markNew(); return true;
      case VK_END: RightHome(); return true;
      case VK_HOME: LeftHome(); return true;
      case VK_LEFT: LineLeft(); return true;
      case VK_RIGHT: LineRight(); return true;
      default: return owner->commands().ProcessPostCommand();
    }
  }
  if (kind == ssCtrl) {
    switch (BK) {
      case VK_PRIOR:
      case VK_HOME: clearMarks(); FirstPage(); return true;
      case VK_NEXT:
      case VK_END: clearMarks(); LastPage(); return true;
      case VK_LEFT: LineLeft(); return true;
      case VK_RIGHT: LineRight(); return true;
      default: return owner->commands().ProcessPostCommand();
    }
  }
  if (kind == ssShift) {
    switch (BK) {
      case VK_PRIOR: PageUp(); owner->AddSelectRow_Current(2); return true;
      case VK_NEXT: PageDown(); owner->AddSelectRow_Current(2); return true;
      case VK_HOME: FirstPage(); owner->AddSelectRow_Current(2); return true;
      case VK_END: LastPage(); owner->AddSelectRow_Current(2); return true;
      case VK_UP: LineUp(); owner->AddSelectRow_Current(3); return true;
      case VK_DOWN: LineDown(); owner->AddSelectRow_Current(3); return true;
      // The command runs, yet the key is reported as not handled.
      default: owner->commands().ProcessPostCommand(); return false;
    }
  }
  return owner->commands().ProcessPostCommand();
}

// ---- Mouse

void TvqBrowStringGridCtrl::BrowGridMouseDown(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (!canCall() || owner->PBrowser->SperreNachUebernahme) return;
  int col = -1, row = -1;
  DBControl->MouseToCell(X, Y, col, row);
  // The click hit no cell.
  if (col < 0 || row < 0) return;
  TvqBrowSelect& select = *owner->Browinternselect;
  // A plain left click on an unmarked cell, or a double click, drops the marks; on a marked cell
  // they stay. This has to happen before the clicked row is marked below.
  if (select.marksInternally() && Button == mbLeft && !(Shift & (ssAlt | ssCtrl)) &&
      ((Shift & ssDouble) || !select.istmarkiert_ColRow(col, row)))
    owner->internselect_LoescheAlleMarker();
  select.ErstelleImg(X, Y, Shift);
  if (row >= DBControl->FixedRows()) {
    select.MarkiereAktuelleZeile(row, col, Button, Shift);
    UpdateVertScrollBar();
    // Opened after the row was marked, so the menu's commands refer to the row under the mouse.
    if (TPopupMenu* menu = owner->brRowMenue; Button == mbRight && menu && menu->Items()->Count() > 0) {
      const QPoint at = DBControl->ClientToScreen(QPoint(X, Y));
      menu->Popup(at.x(), at.y());
    }
    DBControl->Invalidate();
  } else if (col >= DBControl->FixedCols()) {
    // Keys are counted from the first column after the fixed ones, unlike the grid's columns.
    owner->sorting().sortByHead(owner->GetCol2KeyVis(col - DBControl->FixedCols()), false);
  }
}

void TvqBrowStringGridCtrl::BrowGridMouseMove(TObject*, TShiftState Shift, int X, int Y) {
  if (!canCall()) return;
  int col = -1, row = -1;
  DBControl->MouseToCell(X, Y, col, row);
  // Switched off first, so that no hint from the last cell lingers over heads or outside the
  // cells.
  DBControl->SetShowHint(false);
  // A head that sorts shows the hand; a cell whose text is cut shows the
  // whole text as its hint (the detail layout only).
  const bool sortingHead = row == 0 && col >= DBControl->FixedCols() && owner->brLayout == ebrLayoutLang &&
                           owner->GetCol2KeyVis(col - DBControl->FixedCols()) >= 0;
  DBControl->SetCursor(sortingHead ? crHandPoint : crDefault);
  if (sortingHead) return;
  if (row >= DBControl->FixedRows() && col >= 0) {
    const QString text = DBControl->Cells(col, row);
    DBControl->SetHint(text);
    // The width depends on the canvas's font, which painting may have left different from the
    // grid's.
    DBControl->Canvas()->Font()->Assign(*DBControl->Font());
    DBControl->SetShowHint(owner->brLayout == ebrLayoutLang &&
                           DBControl->Canvas()->TextWidth(text) > DBControl->ColWidths(col));
  }
  // A repaint is asked for when the mouse enters another cell, not at every pixel. Outside the
  // cells row and column are -1, which removes the highlight.
  if (row != owner->gridPaint().MouseRow || col != mouseCol_) {
    owner->gridPaint().MouseRow = row;
    mouseCol_ = col;
    DBControl->Invalidate();
  }
  TvqBrowSelect& select = *owner->Browinternselect;
  if (!(Shift & ssLeft)) return;
  int cl = 0, rt = 0, cr = 0, rb = 0;
  // The bounds come from the drag so far and the mouse position; the rows they cover are then
  // marked.
  select.ImgSetBounds(X, Y, cl, rt, cr, rb);
  select.MarkiereUnterMaus(cl, rt, cr, rb);
}
