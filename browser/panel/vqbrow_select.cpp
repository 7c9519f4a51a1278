/*
 * Keeps the marks of a record browser's rows, answers what is marked, and turns clicks, key ranges
 * and mouse drags into marks. The string grid and the SQL list keep their marks as record
 * references in internselectarray_, where 0 is a free slot; the SQL grid holds its own selection,
 * so the methods branch on the active view. A click goes through the panel to AddSelectRow_Current
 * and ends in markiere_Current or a range walk. A drag starts with ErstelleImg, is resized by
 * ImgSetBounds, marks through MarkiereUnterMaus and ends with LoescheImg. Reading the marks begins
 * with erste, then alternates getDBFeld and naechste.
 */
#include "browser/panel/vqbrow_select.h"

#include <algorithm>

#include "browser/data/brow_dataset.h"
#include "browser/grids/brow_dbgrid.h"
#include "browser/grids/vqbrow_strgrid.h"
#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/vqbrow_panel.h"
#include "controls/grids/vqpaintdbcgrids.h"
#include "controls/vqgrafik.h"
#include "foundation/program_hooks.h"
#include "foundation/strings/vqstrings.h"
#include "storage/table/dbbase.h"

namespace {

// Composes one trace line, such as "TvqBrowSelect.markiere_Current in 17 Mode:2"; a negative mode
// leaves the last part out.
void selectTrace(const char* method, const char* inOut, int value, int mode = -1) {
  QString line = QStringLiteral("TvqBrowSelect.") + QString::fromLatin1(method) + u' ' +
                 QString::fromLatin1(inOut) + u' ' + QString::number(value);
  if (mode >= 0) line += QStringLiteral(" Mode:") + QString::number(mode);
  qy::traceLine(line);
}

}  // namespace

// ---- Where the marks live

bool TvqBrowSelect::internalList() const {
  // These two views share internselectarray_; the SQL grid is left out because its control holds
  // the selection itself.
  const enumBrowTyp t = owner->getBrowTyp();
  return t == eBrowTypStringgrid || t == eBrowTypDBliste;
}

// Includes the check that the control exists, so code behind a true answer may use grid() without
// a null test.
bool TvqBrowSelect::sqlGrid() const { return owner->getBrowTyp() == eBrowTypDBGrid && grid(); }

TBrowDBGrid* TvqBrowSelect::grid() const { return dynamic_cast<TBrowDBGrid*>(owner->BrowDBGrid); }

// The data set comes from the SQL list's control even while the SQL grid is the active view, so
// moving it for one moves it for both.
TBrowDataSet* TvqBrowSelect::dataSet() const {
  TvqBrowDBListeCtrl* list = owner->BrowDBListeCtrl();
  return list ? list->GetDataSet() : nullptr;
}

void TvqBrowSelect::fireInternselect() {
  if (owner->events().OnInternselect) owner->events().OnInternselect();
}

// Unmarking writes 0 into a slot instead of erasing it, so an array of nothing but zeros can build
// up; it is emptied here.
bool TvqBrowSelect::anyMark() {
  const bool any = std::any_of(internselectarray_.begin(), internselectarray_.end(), [](int r) { return r > 0; });
  if (!any) internselectarray_.clear();
  return any;
}

// ---- Counting and walking

int TvqBrowSelect::anzmarkiert() {
  if (internalList())
    return int(std::count_if(internselectarray_.begin(), internselectarray_.end(), [](int r) { return r > 0; }));
  return sqlGrid() ? grid()->SelectedCount() : 0;
}

// Tells whether the marks amount to more than the current row. Two or more marks do; a single mark
// does so in the list and the string grid when it lies on another record than the current one,
// while in the SQL grid one selected row is not enough.
bool TvqBrowSelect::markiert() {
  if (sqlGrid()) return grid()->SelectedCount() > 1;
  if (!internalList()) return false;
  const int n = anzmarkiert();
  if (n == 0) {
    internselectarray_.clear();
    return false;
  }
  if (n > 1) return true;
  // Exactly one positive entry exists here, so the search has a hit and its result can be
  // dereferenced.
  const int only = *std::find_if(internselectarray_.begin(), internselectarray_.end(), [](int r) { return r > 0; });
  if (owner->getBrowTyp() == eBrowTypDBliste) {
    TBrowDataSet* ds = dataSet();
    return !ds || ds->RowId() != only;
  }
  TdbBase* t = owner->dbFeld;
  // Without a table or a readable current record there is nothing to compare with, so the single
  // mark counts as a marking.
  if (!t || owner->GetCurrentRec() != 0) return true;
  t->reload_(false, true, false);
  return t->getWorkRefNr() != only;
}

// Puts internselect_zaehler on the first mark, or on -1 when there is none. For the SQL grid it
// also takes a snapshot of the selection in gridWalk_, which naechste and getDBFeld then read, so
// it has to run before them.
bool TvqBrowSelect::erste() {
  if (internalList()) {
    const auto at = std::find_if(internselectarray_.begin(), internselectarray_.end(), [](int r) { return r > 0; });
    internselect_zaehler = at == internselectarray_.end() ? -1 : int(at - internselectarray_.begin());
  } else if (sqlGrid()) {
    // The walk follows the list's order, whatever the rows' hrowIDs.
    gridWalk_.clear();
    TBrowDataSet* ds = dataSet();
    std::vector<std::pair<int, qint64>> byPlace;
    const qint64 current = ds ? ds->RowId() : 0;
    // Locate moves the data set to find each row's place. A row no longer found gets a place
    // behind the last record, in selection order: with 100 records the third selected row (i = 2)
    // gets 102.
    for (int i = 0; ds && i < grid()->SelectedCount(); ++i) {
      const qint64 id = grid()->SelectedAt(i);
      byPlace.emplace_back(ds->Locate(id) ? ds->RecNo() : ds->RecordCount() + i, id);
    }
    // Returns to the row that was current before the places were looked up.
    if (ds && current > 0) ds->Locate(current);
    std::sort(byPlace.begin(), byPlace.end());
    for (const auto& [place, id] : byPlace) gridWalk_.push_back(id);
    internselect_zaehler = gridWalk_.empty() ? -1 : 0;
  } else {
    return false;
  }
  return internselect_zaehler != -1;
}

bool TvqBrowSelect::naechste() {
  if (internalList()) {
    // Skips the zero slots of removed marks. When no mark follows, the counter stays where it is,
    // so getDBFeld still refers to the last one.
    for (int i = internselect_zaehler + 1; i < int(internselectarray_.size()); ++i)
      if (internselectarray_[std::size_t(i)] > 0) {
        internselect_zaehler = i;
        return true;
      }
    return false;
  }
  if (sqlGrid() && internselect_zaehler + 1 < int(gridWalk_.size())) {
    ++internselect_zaehler;
    return true;
  }
  return false;
}

// Loads the record of the mark under the counter into the bound table. In the SQL grid the data
// set moves to that row as well, so a walk changes the visible position. False means no walk
// position, no table or a record not found.
bool TvqBrowSelect::getDBFeld() {
  if (internselect_zaehler == -1 || !owner->dbFeld) return false;
  if (internalList()) {
    if (internselect_zaehler >= int(internselectarray_.size())) return false;
    const int ref = internselectarray_[std::size_t(internselect_zaehler)];
    return ref != 0 && owner->dbFeld->FindByRef(ref);
  }
  if (sqlGrid() && internselect_zaehler < int(gridWalk_.size())) {
    const qint64 id = gridWalk_[std::size_t(internselect_zaehler)];
    if (TBrowDataSet* ds = dataSet(); ds && ds->GotoBookmark(id)) grid()->DataChanged();
    return owner->dbFeld->FindByRef(int(id));
  }
  return false;
}

// Sets the counter to -1 along with removing the marks, so getDBFeld answers false until a new
// walk starts.
void TvqBrowSelect::LoescheAlleMarker() {
  selectTrace("LoescheAlleMarker", "in", 0);
  internselect_zaehler = -1;
  if (internalList()) internselectarray_.clear();
  if (sqlGrid()) grid()->ClearSelection();
  selectTrace("LoescheAlleMarker", "out", 0);
}

// ---- One mark

void TvqBrowSelect::markiere_Current(int aref, int wie) {
  // The way wie is 0 to remove, 1 to set and 2 to toggle. The SQL grid ignores aref and works on
  // its current row, so the caller must position the data set first. OnInternselect is called when
  // a mark changes, not when the row already has the wanted state.
  selectTrace("markiere_Current", "in", aref, wie);
  if (sqlGrid()) {
    TBrowDBGrid* g = grid();
    const bool on = g->CurrentRowSelected();
    if ((wie == 0 || wie == 2) && on) {
      g->SetCurrentRowSelected(false);
      fireInternselect();
    } else if (wie != 0 && !on) {
      g->SetCurrentRowSelected(true);
      fireInternselect();
    }
  } else if (internalList()) {
    bool any = false;
    bool done = false;
    for (int& r : internselectarray_) {
      any = any || r > 0;
      if (r != aref) continue;
      // Toggling or removing frees the slot; with wie 1 the existing mark stays and no second
      // entry is made.
      if (wie != 1 && wie <= 2) {
        r = 0;
        fireInternselect();
      }
      done = true;
      break;
    }
    if (!done) {
      // The loop ran through the whole array without a match, so any is complete here and an array
      // of free slots can be dropped.
      if (!any) internselectarray_.clear();
      if (wie != 0) {
        // A freed slot is used before the array grows: marking 7 in 5, 0, 9 gives 5, 7, 9. The
        // array is therefore not in order of marking.
        const auto freeSlot = std::find(internselectarray_.begin(), internselectarray_.end(), 0);
        if (freeSlot != internselectarray_.end())
          *freeSlot = aref;
        else
          internselectarray_.push_back(aref);
        fireInternselect();
      }
    }
  }
  selectTrace("markiere_Current", "out", aref, wie);
}

void TvqBrowSelect::markiere_FindRef(int aref, int wie) {
  selectTrace("markiere_FindRef", "in", aref, wie);
  if (sqlGrid()) {
    // The grid marks its current row, so the data set has to stand on aref first; it stays there
    // afterwards. A reference that is not found marks nothing.
    if (TBrowDataSet* ds = dataSet(); ds && ds->Locate(aref)) markiere_Current(aref, wie);
  } else {
    markiere_Current(aref, wie);
  }
  selectTrace("markiere_FindRef", "out", aref, wie);
}

// For the SQL grid the answer concerns the current row, whatever aref is. The other views answer
// from the array, and only while the panel marks internally.
bool TvqBrowSelect::istmarkiert_(int aref) {
  if (sqlGrid()) return grid()->CurrentRowSelected();
  if (!internalList() || !marksInternally()) return false;
  // The test for a positive aref keeps reference 0 from matching a freed slot.
  if (std::find(internselectarray_.begin(), internselectarray_.end(), aref) != internselectarray_.end() && aref > 0)
    return true;
  anyMark();
  return false;
}

bool TvqBrowSelect::istmarkiert_FindRef(int aref) {
  if (sqlGrid()) {
    TBrowDataSet* ds = dataSet();
    return ds && ds->Locate(aref) && grid()->CurrentRowSelected();
  }
  return istmarkiert_(aref);
}

// Answers for a grid cell. In the SQL grid this moves the data set to the asked row and leaves it
// there.
bool TvqBrowSelect::istmarkiert_ColRow(int acol, int arow) {
  if (owner->getBrowTyp() == eBrowTypStringgrid) {
    TvqBrowStringGridCtrl* sg = owner->BrowStringGridCtrl();
    const int r = sg ? sg->RowCol2DSRow_(acol, arow) : 0;
    // Page rows count from 1, and 0 stands for a cell without a record.
    if (r < 1 || r > 255 || !owner->PBrowser || r > owner->PBrowser->NrOfDSRows()) return false;
    return istmarkiert_(owner->PBrowser->Row(r).Ref);
  }
  if (sqlGrid() && arow > 0 && acol > 0) {
    TBrowDataSet* ds = dataSet();
    if (!ds || arow - grid()->FixedRows() >= ds->RecordCount()) return false;
    // Records count from 0 below the fixed rows: with one fixed row, grid row 3 is record 2.
    ds->SetRecNo(arow - grid()->FixedRows());
    return grid()->CurrentRowSelected();
  }
  return false;
}

// ---- The current row and ranges

void TvqBrowSelect::AddSelectRow_Current(int Mode) {
  // Carries out a click mode on the current row: 0 does nothing, 1 toggles, 3 sets, 4 removes, and
  // other values such as 2 mark the range from the anchor. For the SQL grid target stays 0, since
  // its marking goes by the current row.
  const enumBrowTyp t = owner->getBrowTyp();
  TdbBase* table = owner->dbFeld;
  int target = 0;
  QString targetKey, oldAnchor;
  if (t == eBrowTypStringgrid) {
    if (!table || owner->GetCurrentRec() != 0) return;
    table->reloadRef(table->getWorkRefNr());
    // Key and reference are read now because a range walk moves the table to other records.
    targetKey = table->getCurrentKeyStr(std::uint8_t(owner->GetCurrentKeyNr()));
    target = table->getWorkRefNr();
    // The old anchor is saved before the current row replaces it. The replacement happens in every
    // mode, so in the string grid a second range starts where the first one ended.
    oldAnchor = oStrings->KeyStr2Str(internSelectkeystr_);
    internSelectkeystr_ = oStrings->Str2KeyStr(table->getHauptKeyStr());
  } else if (t == eBrowTypDBliste) {
    TBrowDataSet* ds = dataSet();
    if (!table || !ds) return;
    target = int(ds->RowId());
  } else if (t != eBrowTypDBGrid) {
    return;
  }
  switch (Mode) {
    case 0: return;
    case 1: markiere_Current(target, 2); return;
    case 3: markiere_Current(target, 1); return;
    case 4: markiere_Current(target, 0); return;
    default: break;
  }
  if (t == eBrowTypStringgrid)
    rangeStringGrid(oldAnchor, targetKey, target);
  else
    rangeSql();
}

// Marks every row from the anchor to the current row. The walk steps one
// row at a time and also stops at either end of the data set, so an anchor
// that left the data set (a re-read) cannot make it run on.
void TvqBrowSelect::rangeSql() {
  TBrowDataSet* ds = dataSet();
  if (!ds || ds->RecordCount() == 0) return;
  const qint64 current = ds->RowId();
  const int currentNo = ds->RecNo();
  // The first range without an anchor sets one and marks nothing. Later ranges keep it, so
  // repeated ranges start from the same row until MarkiereAktuelleZeile moves it.
  if (internselectbookmark == 0) {
    internselectbookmark = current;
    return;
  }
  const bool grid_ = sqlGrid();
  const auto mark = [&] {
    if (grid_)
      grid()->SetCurrentRowSelected(true);
    else
      markiere_FindRef(int(ds->RowId()), 1);
  };
  // The after-scroll lock is held while the walk moves the data set row by row. The old value is
  // put back below the catch, so an exception cannot leave it set.
  const bool savedLock = owner->holds().sperreafterscroll;
  owner->holds().sperreafterscroll = true;
  try {
    if (ds->GotoBookmark(internselectbookmark)) {
      // With the anchor at record 4 and the current row at 10 the step is 1: the loop marks 4 to 9
      // and the call after it marks 10. An anchor below the current row walks upwards.
      const int step = ds->RecNo() < currentNo ? 1 : -1;
      while (ds->RowId() != current) {
        mark();
        if (!ds->MoveBy(step)) break;
      }
    }
    // Runs even when the anchor is not found; then the current row alone gets marked.
    ds->SetRecNo(currentNo);
    mark();
  } catch (...) {
    // The marks made up to here stay.
  }
  owner->holds().sperreafterscroll = savedLock;
  if (grid_) {
    if (TvqBrowView* v = owner->View(eBrowTypDBGrid)) v->refresh_Position(false);
  } else if (TvqBrowDBListeCtrl* list = owner->BrowDBListeCtrl(); list && list->DBControl) {
    list->DBControl->DataChanged();
  }
}

void TvqBrowSelect::rangeStringGrid(const QString& oldAnchor, const QString& targetKey, int targetRef) {
  TdbBase* t = owner->dbFeld;
  const auto key = std::uint8_t(owner->GetCurrentKeyNr());
  // Finding the anchor also makes it the table's current record, from which the walk below steps.
  // If it is not found, nothing is marked.
  if (!t || !t->FindWithHauptKeyStr(oldAnchor)) return;
  markiere_Current(t->getWorkRefNr(), 1);
  const QString anchorKey = t->getCurrentKeyStr(key);
  if (anchorKey == targetKey) return;
  // The keys of the current sort decide the direction, and the walk steps along the same key
  // number, so the range follows the displayed sort.
  const bool forward = anchorKey < targetKey;
  // Ends at the target's reference rather than its key, since several records can share a key, or
  // when the table has no further record.
  while (forward ? t->NaechstePrim(key) : t->VorigePrim(key)) {
    markiere_Current(t->getWorkRefNr(), 1);
    if (t->getWorkRefNr() == targetRef) break;
  }
}

// Sets (3) or removes (4) the mark of one cell's row; other modes change nothing. For the SQL list
// ARow is the row's hrowID, not a line number.
void TvqBrowSelect::AddSelectRow_ColRow(int Mode, int ACol, int ARow) {
  selectTrace("AddSelectRow_ColRow", "in", ARow, Mode);
  const enumBrowTyp t = owner->getBrowTyp();
  if (t == eBrowTypStringgrid) {
    TvqBrowStringGridCtrl* sg = owner->BrowStringGridCtrl();
    const int r = sg ? sg->RowCol2DSRow_(ACol, ARow) : 0;
    if (r >= 1 && r <= 255 && owner->PBrowser && r <= owner->PBrowser->NrOfDSRows()) {
      const RowRec& row = owner->PBrowser->Row(r);
      const bool on = istmarkiert_(row.Ref);
      if ((Mode == 3 && !on) || (Mode == 4 && on)) {
        markiere_Current(row.Ref, Mode == 3 ? 1 : 0);
        sg->WriteStringOut(row.Row, r);
      }
    }
  } else if (Mode == 3 || Mode == 4) {
    bool go = true;
    if (ACol >= 0 && ACol <= MausFeldMax && ARow >= 0 && ARow <= MausFeldMax) {
      // MausFeld remembers the last mode applied to a cell during a drag. A second 3 on the same
      // cell is skipped, while a 4 after it acts again. Cells outside the field are not remembered
      // and are handled on each call.
      std::uint8_t& seen = MausFeld[std::size_t(ARow)][std::size_t(ACol)];
      go = seen != Mode;
      seen = std::uint8_t(Mode);
    }
    if (go && t == eBrowTypDBliste) {
      markiere_Current(ARow, Mode == 3 ? 1 : 0);
    } else if (go && sqlGrid()) {
      TBrowDataSet* ds = dataSet();
      const int record = ARow - grid()->FixedRows();
      if (ds && record >= 0 && record < ds->RecordCount()) {
        ds->SetRecNo(record);
        // The reference 0 is a filler: the SQL grid marks the record that SetRecNo has just made
        // current.
        markiere_Current(0, Mode == 3 ? 1 : 0);
      }
    }
  }
  selectTrace("AddSelectRow_ColRow", "out", ARow, Mode);
}

// Moves to the clicked row, updates the range anchor and derives the marking mode from button and
// shift keys. The position has to be set first, because the marking works on the current row.
void TvqBrowSelect::MarkiereAktuelleZeile(int arow, int acol, TMouseButton Button, TShiftState Shift) {
  selectTrace("MarkiereAktuelleZeile", "in", arow);
  const enumBrowTyp t = owner->getBrowTyp();
  const bool intern = marksInternally();
  if (t == eBrowTypStringgrid) {
    if (TvqBrowStringGridCtrl* sg = owner->BrowStringGridCtrl(); sg && sg->DBControl) {
      sg->DBControl->SetRow(arow);
      if (owner->brLayout == ebrLayoutKurz || owner->brLayout == ebrLayoutIcons) sg->DBControl->SetCol(acol);
    }
  } else if (t == eBrowTypDBGrid) {
    // A Ctrl click in an internally marking SQL grid ends here, before position, anchor or marks
    // are touched.
    if ((Shift & ssCtrl) && intern) {
      selectTrace("MarkiereAktuelleZeile", "out", arow);
      return;
    }
    TBrowDataSet* ds = dataSet();
    if (ds && grid() && arow >= grid()->FixedRows() && arow - grid()->FixedRows() < ds->RecordCount()) {
      ds->SetRecNo(arow - grid()->FixedRows());
      grid()->DataChanged();
    }
    // A Shift click keeps the old anchor, which the range needs as its other end.
    if (!(Shift & ssShift) && ds) internselectbookmark = ds->Bookmark();
  } else if (t == eBrowTypDBliste) {
    if (TBrowDataSet* ds = dataSet(); ds && !(Shift & ssShift)) internselectbookmark = ds->Bookmark();
  }
  if (t == eBrowTypStringgrid) {
    TvqBrowStringGridCtrl* sg = owner->BrowStringGridCtrl();
    const int r = sg ? sg->RowCol2DSRow_(acol, arow) : 0;
    if (owner->PBrowser) owner->PBrowser->SetCurDSRow(r);
    // A click on a cell without a record marks nothing, though the page engine's current row has
    // already been set to 0.
    if (r == 0) {
      selectTrace("MarkiereAktuelleZeile", "out", arow);
      return;
    }
  }
  int mode = 0;
  // Ctrl goes before Shift, so both together toggle. A plain left click sets the mark when marking
  // internally, otherwise the mode is 0. A plain right click toggles without internal marking;
  // with it, it sets the mark in the string grid and does nothing in the SQL views.
  if ((Shift & ssCtrl) || (Button == mbRight && !intern))
    mode = 1;
  else if (Shift & ssShift)
    mode = 2;
  else if (intern && (Button != mbRight || t == eBrowTypStringgrid))
    mode = 3;
  // Goes through the panel, not straight to this object's method, so that an assigned
  // OnAddSelectRow can take the marking over.
  owner->AddSelectRow_Current(mode);
  if (t == eBrowTypStringgrid) {
    if (TvqBrowStringGridCtrl* sg = owner->BrowStringGridCtrl(); sg && owner->PBrowser)
      sg->DisplayRow(owner->PBrowser->CurDSRow(), true);
  }
  selectTrace("MarkiereAktuelleZeile", "out", arow);
}

// ---- Dragging

void TvqBrowSelect::ErstelleImg(int x, int y, TShiftState shift) {
  internselect_img_ = false;
  internselect_img_rect = QRect();
  internselect_rect_vis = false;
  // A double click starts no drag; the flags cleared above stay false and the later drag steps
  // return early.
  if (shift & ssDouble) return;
  if (owner->getBrowTyp() == eBrowTypDBliste) {
    // The SQL list has its own rectangle and flag, and altimg_ holds the previous rectangle for
    // comparison. The grids use internselect_img_ instead, so at most one of the two flags is set.
    internselect_rect = QRect(x, y, 1, 1);
    internselect_rect_vis = true;
    altimg_ = internselect_rect;
  } else {
    internselect_img_ = true;
    internselect_img_rect = QRect(x, y, 1, 1);
  }
  internselect_img_x = x;
  internselect_img_y = y;
  // A new drag must not inherit cells seen by the last one, or their first marking would be
  // skipped.
  for (auto& row : MausFeld) row.fill(0);
}

void TvqBrowSelect::mouseToCell(int x, int y, int& col, int& row) const {
  // Both stay -1 for the SQL list, which has no cells, and when the grid's control is missing.
  col = row = -1;
  const enumBrowTyp t = owner->getBrowTyp();
  TDrawGrid* g = nullptr;
  if (t == eBrowTypDBGrid)
    g = grid();
  else if (t == eBrowTypStringgrid && owner->BrowStringGridCtrl())
    g = owner->BrowStringGridCtrl()->DBControl;
  if (g) g->MouseToCell(x, y, col, row);
}

void TvqBrowSelect::cellsOf(const QRect& r, int& colLeft, int& rowTop, int& colRight, int& rowBottom) const {
  mouseToCell(r.left(), r.top(), colLeft, rowTop);
  // Left plus width lies one pixel beyond QRect::right(), so the far corner is taken just past the
  // rectangle's last pixel.
  mouseToCell(r.left() + r.width(), r.top() + r.height(), colRight, rowBottom);
}

void TvqBrowSelect::ImgSetBounds(int x, int y, int& acolleft, int& arowtop, int& acolright, int& arowbottom) {
  const bool list = owner->getBrowTyp() == eBrowTypDBliste;
  if (list ? !internselect_rect_vis : !internselect_img_) return;
  QRect& r = list ? internselect_rect : internselect_img_rect;
  // The cells of the old rectangle are handed out before it changes; MarkiereUnterMaus needs them
  // to remove marks the drag has left. Without a running drag the arguments stay untouched.
  cellsOf(r, acolleft, arowtop, acolright, arowbottom);
  // Keeps the starting pixel inside when dragging left or up: from 100 to 60 gives left 61 and
  // width 40, thus 61 to 100. From 100 to 130 gives 100 to 129.
  const int left = x < internselect_img_x ? x + 1 : internselect_img_x;
  const int top = y < internselect_img_y ? y + 1 : internselect_img_y;
  r = QRect(left, top, std::abs(x - internselect_img_x), std::abs(y - internselect_img_y));
}

void TvqBrowSelect::markUnderListRectangle() {
  TvqBrowDBListeCtrl* list = owner->BrowDBListeCtrl();
  if (!internselect_rect_vis || !list) return;
  // The panels the rectangle covers now are set, those only the previous
  // one covered are removed.
  const QRect& r = internselect_rect;
  // Must be formed before altimg_ takes the new rectangle, otherwise panels the drag has left
  // would not be visited.
  const QRect both = r.united(altimg_);
  const QList<TZellenArrayCtrl> cells =
      list->ErstelleArrMarkierungImBereich(both.left(), both.top(), both.left() + both.width(),
                                           both.top() + both.height(), r.left(), r.top(), r.left() + r.width(),
                                           r.top() + r.height());
  altimg_ = r;
  for (const TZellenArrayCtrl& z : cells) AddSelectRow_ColRow(z.mark ? 3 : 4, 1, z.hrowID);
}

void TvqBrowSelect::MarkiereUnterMaus(int acolleft, int arowtop, int acolright, int arowbottom) {
  if (owner->getBrowTyp() == eBrowTypDBliste) {
    markUnderListRectangle();
    return;
  }
  if (!internselect_img_) return;
  selectTrace("MarkiereUnterMaus", "in", arowtop);
  int cl, rt, cr, rb;
  cellsOf(internselect_img_rect, cl, rt, cr, rb);
  // Visits the old and the new cells together: if the drag shrinks from rows 3 to 6 down to 3 to
  // 4, rows 3 and 4 are set and 5 and 6 are removed.
  const int left = std::min(acolleft, cl), right = std::max(acolright, cr);
  const int top = std::min(arowtop, rt), bottom = std::max(arowbottom, rb);
  // In these two layouts a row of the grid holds several records, so columns count too; elsewhere
  // column 1 stands for the whole row.
  const bool cells = owner->getBrowTyp() == eBrowTypStringgrid &&
                     (owner->brLayout == ebrLayoutKurz || owner->brLayout == ebrLayoutIcons);
  const auto inside = [&](int c, int r) { return r >= rt && r <= rb && (!cells || (c >= cl && c <= cr)); };
  TDrawGrid* g = owner->getBrowTyp() == eBrowTypDBGrid ? static_cast<TDrawGrid*>(grid())
                 : owner->BrowStringGridCtrl() ? owner->BrowStringGridCtrl()->DBControl
                                               : nullptr;
  for (int r = top; r <= bottom; ++r) {
    if (r < 0) continue;
    if (cells) {
      for (int c = left; c <= right; ++c) AddSelectRow_ColRow(inside(c, r) ? 3 : 4, c, r);
    } else {
      AddSelectRow_ColRow(inside(1, r) ? 3 : 4, 1, r);
    }
  }
  if (g) g->Invalidate();
  selectTrace("MarkiereUnterMaus", "out", arowbottom);
}

// Ends the drag and keeps the marks made by it. The grid is redrawn so that the tint of the
// rectangle disappears.
void TvqBrowSelect::LoescheImg() {
  if (internselect_img_) {
    internselect_img_ = false;
    internselect_img_rect = QRect();
    if (TWinControl* c = owner->GetDBControl()) c->Invalidate();
    for (auto& row : MausFeld) row.fill(0);
  }
  internselect_rect_vis = false;
}

// Tints the part of the drag rectangle that falls into the given area. It does nothing for the SQL
// list, whose drag does not set internselect_img_.
void TvqBrowSelect::ZeichneImg(TCanvas* acanvas, const QRect& LeftTop) {
  if (!internselect_img_ || !acanvas || !oGrafik) return;
  try {
    const QRect& d = internselect_img_rect;
    const int left = std::max(LeftTop.left(), d.left());
    const int top = std::max(LeftTop.top(), d.top());
    // Edges are inclusive, hence the -1: an area from 0 to 49 and a drag from 40 with width 30 (40
    // to 69) overlap in 40 to 49. Without an overlap right falls below left and nothing is drawn.
    const int right = std::min(LeftTop.right(), d.left() + d.width() - 1);
    const int bottom = std::min(LeftTop.bottom(), d.top() + d.height() - 1);
    if (right >= left && bottom >= top)
      oGrafik->RectTransparent(acanvas, QRect(QPoint(left, top), QPoint(right, bottom)), DragColor, DragOpacity);
  } catch (...) {
    // A cell that cannot be tinted keeps its colours.
  }
}
