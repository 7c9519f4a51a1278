// The SQL list view's moves, keys, scroll bar, hit test, hints and the
// panel sizes of its layouts.

#include <QScopeGuard>
#include <cmath>

#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/brow_window_lock.h"
#include "browser/panel/vqbrow_panel.h"
#include "browser/panel/vqbrow_select.h"
#include "controls/edits/vqedit.h"
#include "controls/grids/vqpaintdbcgrids.h"
#include "foundation/forms/vqform.h"
#include "foundation/program_hooks.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/timer.h"

namespace {

// Under the default rounding mode nearbyint sends ties to the even number: 2.5 gives 2, 3.5 gives
// 4, 25.5 gives 26.
int navRound(double x) { return int(std::nearbyint(x)); }

}  // namespace

// ---- Moves

void TvqBrowDBListeCtrl::moveBy(int rows) {
  // nutzecache is up only while the data set moves. It must be down again before DataChanged,
  // which makes the grid take over the new position.
  nutzecache = true;
  dataSet_.MoveBy(rows);
  nutzecache = false;
  if (DBControl) DBControl->DataChanged();
}

void TvqBrowDBListeCtrl::FirstPage() {
  dataSet_.First();
  if (DBControl) DBControl->DataChanged();
}

void TvqBrowDBListeCtrl::LastPage() {
  dataSet_.Last();
  if (DBControl) DBControl->DataChanged();
}

void TvqBrowDBListeCtrl::PageDown() {
  // A page is one line of panels less than the grid shows, so one line stays in view: 10 rows of 3
  // columns move 27 records. Moving by whole lines also keeps the cursor in its column.
  if (DBControl) moveBy((DBControl->RowCount() - 1) * DBControl->ColCount());
}

void TvqBrowDBListeCtrl::PageUp() {
  if (DBControl) moveBy(-(DBControl->RowCount() - 1) * DBControl->ColCount());
}

void TvqBrowDBListeCtrl::LineDown() {
  // One line down is ColCount records on, which is the panel straight below when the rows are
  // filled across.
  if (DBControl) moveBy(DBControl->ColCount());
}

void TvqBrowDBListeCtrl::LineUp() {
  if (DBControl) moveBy(-DBControl->ColCount());
}

bool TvqBrowDBListeCtrl::ListeNachLinks() {
  // linksstart is the x at which the rows begin: 0 unshifted, negative once shifted. At 0 there is
  // nothing hidden on the left, and the false result lets PageLeft move the record instead.
  if (owner->brLayout != ebrLayoutListe1 || paging_.linksstart >= 0) return false;
  // The cap at 0 shortens the last step: with a step of 200, -150 goes to 0 and not to 50, which
  // would leave a gap before the first field.
  paging_.linksstart = std::min(0, paging_.linksstart + scaled(200));
  afterColumnPaging();
  return true;
}

bool TvqBrowDBListeCtrl::ListeNachRechts() {
  // linksstart + Alltextwidth is where the text ends in the grid. With 800 in view, a start of
  // -200 and a text of 1000 the end is exactly in view, so there is no further step.
  if (owner->brLayout != ebrLayoutListe1 || !DBControl ||
      DBControl->ClientWidth() >= paging_.linksstart + paging_.Alltextwidth)
    return false;
  paging_.linksstart -= scaled(200);
  afterColumnPaging();
  return true;
}

void TvqBrowDBListeCtrl::afterColumnPaging() {
  // The lock lives to the end of the method, so it spans the header, the position, the footer
  // buttons and the grid's repaint.
  TBrowWindowLock lock(owner, QStringLiteral("TvqBrowDBListeCtrl.Spaltenblaettern"));
  // The header paints its sections from linksstart on.
  if (header_.DBListeHeaderPanel) header_.DBListeHeaderPanel->Invalidate();
  refresh_Position(false);
  SetLinksRechtsVisible();
  Neuzeichnen();
}

namespace {
// What the footer's paging buttons show: visible, the right one enabled,
// the left one enabled.
struct PagingButtons {
  bool visible, right, left;
  // pagingButtonsAfterPaint compares the buttons' present state with the wanted one through this.
  bool operator==(const PagingButtons&) const = default;
};

// The rows' width in view: the grid's less its scroll bar, which would
// cover the end of a row running under it.
PagingButtons pagingButtonsFor(bool liste1, int width, const TBrowListPaging& paging) {
  // The text runs on past the right edge: 800 in view, a start of -200 and a text of 1100 end at
  // 900, so there is more.
  const bool more = liste1 && width < paging.linksstart + paging.Alltextwidth;
  // Both buttons share one visibility. At either end the button that leads nowhere stays in place
  // but is disabled, so the pair does not jump while paging.
  return {more || paging.linksstart < 0, more, liste1 && paging.linksstart < 0};
}
}  // namespace

void TvqBrowDBListeCtrl::SetLinksRechtsVisible() {
  TSpeedButton* left = owner->footer().btnFooternachlinks;
  TSpeedButton* right = owner->footer().btnFooternachrechts;
  if (!left || !right || !DBControl) return;
  // OnGetueberschrift runs before the widths are read below. If it leads back into this method,
  // the flag makes the inner call skip the callback and just set the buttons, which stops an
  // endless recursion.
  if (!inPagingHeads_ && owner->brLayout == ebrLayoutListe1 && painting().OnGetueberschrift) {
    inPagingHeads_ = true;
    // Lowers the flag on an exception as well; left up, it would keep the callback from being
    // called here again.
    const auto done = qScopeGuard([this] { inPagingHeads_ = false; });
    painting().OnGetueberschrift();
  }
  const PagingButtons b = pagingButtonsFor(owner->brLayout == ebrLayoutListe1, DBControl->ClientWidth(), paging_);
  // Read before the change: the footer is stacked anew only when the buttons appear or vanish, not
  // when they are merely enabled or disabled. The right button speaks for both, since they are
  // shown together.
  const bool shown = right->Visible();
  right->SetVisible(b.visible);
  left->SetVisible(b.visible);
  right->SetEnabled(b.right);
  left->SetEnabled(b.left);
  if (shown != b.visible) owner->stackFooterButtons();
}

void TvqBrowDBListeCtrl::pagingButtonsAfterPaint() {
  TSpeedButton* left = owner->footer().btnFooternachlinks;
  TSpeedButton* right = owner->footer().btnFooternachrechts;
  if (!left || !right || !DBControl) return;
  // The order must match the fields of PagingButtons: visible, right, left.
  const PagingButtons shown{right->Visible(), right->Enabled(), left->Enabled()};
  if (shown == pagingButtonsFor(owner->brLayout == ebrLayoutListe1, DBControl->ClientWidth(), paging_)) return;
  // A difference is not corrected here but by a timer 1 ms later, outside the current call. The
  // timer is made on first need and then reused.
  if (!pagingButtonsTimer_) {
    pagingButtonsTimer_ = new TTimer(owner);
    pagingButtonsTimer_->SetInterval(1);
    pagingButtonsTimer_->OnTimer = [this](TObject*) {
      // The timer is switched off first, so each start gives a single run.
      pagingButtonsTimer_->SetEnabled(false);
      SetLinksRechtsVisible();
    };
  }
  // Further calls before it fires lead to the same single correction, as SetLinksRechtsVisible
  // works the state out afresh.
  pagingButtonsTimer_->SetEnabled(true);
}

void TvqBrowDBListeCtrl::PageLeft() {
  // Outside the icons the rows are shifted sideways first, which succeeds just in list layout 1.
  // When there is nothing more to uncover, or in another layout, the key moves one record.
  if (owner->brLayout != ebrLayoutIcons && ListeNachLinks()) return;
  moveBy(-1);
}

void TvqBrowDBListeCtrl::PageRight() {
  if (owner->brLayout != ebrLayoutIcons && ListeNachRechts()) return;
  moveBy(1);
}

// ---- Keys

bool TvqBrowDBListeCtrl::iProcessPostCommand(TShiftState BS, TKeyCode BK, bool) {
  if (!owner->PBrowser) return false;
  // Other bits of the shift state, such as mouse buttons, are dropped, so the comparisons below
  // see the three modifier keys alone.
  const TShiftState mods = BS & (ssShift | ssCtrl | ssAlt);
  // Set before any dispatch, so the commands run below already find it: 3 for a plain Return, 0
  // for every other key.
  owner->commands().brLastComm = BK == VK_RETURN && mods == 0 ? 3 : 0;
  bool clearSearch = true;
  bool result = false;
  const auto clearMarks = [this] { owner->internselect_LoescheAlleMarker(); };
  const auto markCurrent = [this](int mode) {
    owner->AddSelectRow_Current(mode);
    Neuzeichnen();
  };
  // The panel marks the row a move reached when it marks rows itself.
  const auto afterMove = [this] { owner->AddSelectRow_Current(3); };
  const auto post = [this] { return owner->commands().ProcessPostCommand(); };
  const bool gridFocused = DBControl && DBControl->Focused();

  if (mods == 0) {
    switch (BK) {
      case VK_PRIOR:
      case VK_NEXT:
      case VK_UP:
      case VK_DOWN:
        // Clearing comes before the move, because afterMove may mark the row reached and that mark
        // has to survive.
        clearMarks();
        if (BK == VK_PRIOR) PageUp();
        if (BK == VK_NEXT) PageDown();
        if (BK == VK_UP) LineUp();
        if (BK == VK_DOWN) LineDown();
        afterMove();
        result = true;
        break;
      case VK_LEFT:
      case VK_RIGHT:
        clearMarks();
        if (BK == VK_LEFT) PageLeft(); else PageRight();
        afterMove();
        result = true;
        break;
      case VK_RETURN:
      case VK_DELETE: result = owner->commands().ViewEnterOrDelete(BK, gridFocused, clearSearch); break;
      default: result = post();
    }
  } else if (mods == ssCtrl) {
    // With Ctrl, page and end keys both go to the first or last record. The marks are cleared, but
    // unlike the plain keys these moves do not call afterMove.
    switch (BK) {
      case VK_PRIOR:
      case VK_HOME: clearMarks(); FirstPage(); result = true; break;
      case VK_NEXT:
      case VK_END: clearMarks(); LastPage(); result = true; break;
      case VK_LEFT: clearMarks(); PageLeft(); result = true; break;
      case VK_RIGHT: clearMarks(); PageRight(); result = true; break;
      default: result = post();
    }
  } else if (mods == ssShift || mods == (ssShift | ssCtrl)) {
    // Nothing is cleared here, so the marks grow with the moves. The move comes first, since
    // AddSelectRow_Current works on the row that is then current. Single steps pass mode 3, the
    // longer jumps mode 2.
    switch (BK) {
      case VK_PRIOR: PageUp(); markCurrent(2); result = true; break;
      case VK_NEXT: PageDown(); markCurrent(2); result = true; break;
      case VK_HOME: FirstPage(); markCurrent(2); result = true; break;
      case VK_END: LastPage(); markCurrent(2); result = true; break;
      case VK_UP: LineUp(); markCurrent(3); result = true; break;
      case VK_DOWN: LineDown(); markCurrent(3); result = true; break;
      case VK_LEFT: PageLeft(); markCurrent(3); result = true; break;
      case VK_RIGHT: PageRight(); markCurrent(3); result = true; break;
      // The command runs, but the key is reported as not handled, so the search field keeps its
      // text.
      default: post(); result = false;
    }
  } else {
    // Every combination with Alt, and no other, ends up here.
    result = post();
  }

  if (result && clearSearch) owner->footer().LeereSuchfeld();
  // An Escape nobody took goes to the key handler of the window that owns the panel. A handler
  // that sets the key to 0 has used it up. This comes after the search field's step, so such an
  // Escape does not empty the field.
  if (BK == VK_ESCAPE && !result) {
    if (auto* form = dynamic_cast<TWinControl*>(owner->Owner()); form && form->OnKeyDown) {
      TKeyCode key = BK;
      form->OnKeyDown(DBControl, key, BS);
      result = key == 0;
    }
  }
  return result;
}

// ---- Scroll bar

void TvqBrowDBListeCtrl::OnScroll(TScrollCode ScrollCode, int& ScrollPos, int Max) {
  if (owner->events().OnBrowScroll) owner->events().OnBrowScroll(owner);
  switch (ScrollCode) {
    // ScrollPos is a reference: the thumb is put where the record reached belongs, not where the
    // bar would have moved it.
    case scLineUp: LineUp(); ScrollPos = ScrollPosOfRow(Max); return;
    case scLineDown: LineDown(); ScrollPos = ScrollPosOfRow(Max); return;
    case scEndScroll: return;
    case scPageUp:
    case scPageDown:
      // In the icons a page is one unit of the bar: 500 records on a bar up to 100 move by 5.
      // Other layouts leave the switch and go by ScrollPos like a dragged thumb.
      if (owner->brLayout == ebrLayoutIcons && Max > 0) {
        const int n = navRound(double(FilterCount) / Max);
        moveBy(ScrollCode == scPageUp ? -n : n);
        return;
      }
      break;
    default: break;
  }
  // Both values are divisors below.
  if (FilterCount <= 0 || Max <= 0) return;
  // The bar position of the current record, the measure ScrollPos is compared with.
  const int a = navRound(double(std::int32_t(dataSet_.RecNo() * Max)) / FilterCount);
  owner->holds().sperrecalcfields = true;
  // Positions within 5 units of an end snap to that end when the cursor comes from more than 10
  // units away; from nearer they count exactly. Otherwise the distance is turned into records:
  // with 1000 records, Max 100 and the cursor at 500, a is 50, and a thumb at 70 moves 200 records
  // on.
  if (ScrollPos == 0 || (a > 10 && ScrollPos < 5))
    dataSet_.First();
  else if (ScrollPos == Max || (a < Max - 10 && ScrollPos > Max - 5))
    dataSet_.Last();
  else if (a != ScrollPos)
    moveBy(navRound(double(ScrollPos - a) * FilterCount / Max));
  owner->holds().sperrecalcfields = false;
  // After First or Last this is the first word the grid gets. moveBy has told it already, but with
  // sperrecalcfields still up, so it is told again with the flag down.
  if (DBControl) DBControl->DataChanged();
}

int TvqBrowDBListeCtrl::ScrollPosOfRow(int Max) const {
  if (FilterCount <= 0) return 0;
  // A negative record number counts as 0. Record 250 of 1000 on a bar up to 100 stands at 25.
  return navRound(double(std::max(dataSet_.RecNo(), 0)) * Max / FilterCount);
}

// ---- Mouse and hints

int TvqBrowDBListeCtrl::getRefFromXY(int x, int y) {
  if (!DBControl) return -1;
  // At least 1, because the panel sizes are divisors below.
  const int pw = std::max(DBControl->PanelWidth(), 1);
  const int ph = std::max(DBControl->PanelHeight(), 1);
  // Columns and rows count from 1 and are rounded up: with panels 100 wide, x 250 lies in column 3
  // and x 200 still in column 2.
  const int col = x / pw + (x % pw > 0 ? 1 : 0);
  const int row = y / ph + (y % ph > 0 ? 1 : 0);
  // The index counts from 0 in the grid's filling direction. Vertically with 4 columns, row 2 and
  // column 3 give 1 * 4 + 3 - 1 = 6.
  const int i = DBControl->Orientation() == goVertical ? (row - 1) * DBControl->ColCount() + col - 1
                                                       : (col - 1) * DBControl->RowCount() + row - 1;
  // Stored even when no cell has this index. BrowGridMouseMove depends on this side effect to
  // learn which panel the mouse is over.
  LastIndexMouseover = i;
  if (arrZellen.isEmpty()) return -1;
  for (const TZellenArrayCtrl& z : arrZellen)
    if (z.index == i) return z.hrowID;
  // A point beyond the filled panels counts as the last row; -1 comes back just without a grid or
  // without cells.
  return arrZellen.last().hrowID;
}

QString TvqBrowDBListeCtrl::GetText(int x, int ref) {
  for (const TZellenArrayCtrl& z : arrZellen) {
    if (z.hrowID != ref) continue;
    QString result;
    // The row's text is a list of entries parted by ";", each a text followed by "{" and its left
    // edge. For "Anna{10,0;Berlin{120,0" an x of 60 gives "Anna" and 130 gives "Berlin".
    for (const QString& entry : z.text.split(u';')) {
      const qsizetype open = entry.indexOf(u'{');
      if (open < 0) continue;
      const int left = entry.mid(open + 1).section(u',', 0, 0).toInt();
      // The search stops at the first entry that begins right of x, so the entries have to stand
      // in ascending order of their left edges.
      if (left > x) break;
      result = entry.left(open);
      // The hint's point moves along with each entry accepted, so it ends at the one returned. If
      // none fits, the old point stays.
      hint_.lastHintX = left;
      hint_.lastHintY = z.index * (DBControl ? DBControl->PanelHeight() : 0);
    }
    return result;
  }
  return QString();
}

void TvqBrowDBListeCtrl::ShowHint(bool vis) {
  // Stopped in both cases: a hint still waiting must not appear after it was hidden.
  if (hint_.TimerHint) hint_.TimerHint->SetEnabled(false);
  // Hiding works in every layout, so a hint left over from list layout 1 also goes after a switch;
  // showing is kept to that layout.
  if (!vis || owner->brLayout == ebrLayoutListe1) owner->rowHint().ShowRowHint(vis);
}

void TvqBrowDBListeCtrl::TimerHintTimer() { ShowHint(true); }

void TvqBrowDBListeCtrl::BrowGridMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (!owner->PBrowser || owner->PBrowser->SperreNachUebernahme || !DBControl) return;
  inMousedown = true;
  if (DBControl->CanFocus()) DBControl->SetFocus();
  const int ref = getRefFromXY(X, Y);
  TvqBrowSelect& select = *owner->Browinternselect;
  const bool editor = owner->commands().EditorModus();
  if (select.marksInternally() && !editor) {
    // A press on an unmarked row (or a double click) starts afresh; either
    // way a rectangle dragged from here marks the rows it covers.
    if (Button == mbLeft && !(Shift & (ssAlt | ssCtrl)) && ((Shift & ssDouble) || !select.istmarkiert_FindRef(ref)))
      owner->internselect_LoescheAlleMarker();
    select.ErstelleImg(X, Y, Shift);
  }
  TPopupMenu* menu = owner->brRowMenue;
  // A right press on a grid with a popup menu of its own leaves the marks as they are.
  if (ref >= 0 && !editor && !(Button == mbRight && DBControl->PopupMenu())) {
    select.MarkiereAktuelleZeile(ref, 0, Button, Shift);
    Neuzeichnen();
  }
  if (ref >= 0 && Button == mbRight && menu && menu->Items()->Count() > 0) {
    // The row has been marked above before its menu opens. Popup takes screen coordinates, the
    // mouse event gives the grid's.
    const QPoint at = DBControl->ClientToScreen(QPoint(X, Y));
    menu->Popup(at.x(), at.y());
  }
  inMousedown = false;
}

void TvqBrowDBListeCtrl::BrowGridMouseMove(TShiftState Shift, int X, int Y) {
  // A move event without a change of place is dropped; it would otherwise restart the hint's
  // waiting time under a resting mouse.
  if (!DBControl || (X == hint_.lastMouseX && Y == hint_.lastMouseY)) return;
  hint_.lastMouseX = X;
  hint_.lastMouseY = Y;
  // Must be read before getRefFromXY, which overwrites it with the panel now under the mouse.
  const int i0 = LastIndexMouseover;
  const int ref = getRefFromXY(X, Y);
  if (Shift & ssLeft) {
    // A rectangle dragged with the left button marks the rows it covers.
    TvqBrowSelect& select = *owner->Browinternselect;
    int cl = 0, rt = 0, cr = 0, rb = 0;
    select.ImgSetBounds(X, Y, cl, rt, cr, rb);
    if (ref >= 0) {
      select.MarkiereUnterMaus(cl, rt, cr, rb);
      Neuzeichnen();
    }
    // While dragging there is neither a hint nor a mouse-over repaint.
    return;
  }
  if (!hint_.TimerHint) {
    hint_.TimerHint = new TTimer(owner);
    hint_.TimerHint->SetEnabled(false);
    hint_.TimerHint->SetInterval(1000);
    hint_.TimerHint->OnTimer = [this](TObject*) { TimerHintTimer(); };
  }
  // Another row hides the old hint at once; movement within the same row leaves it standing.
  if (ref != hint_.HintRef) ShowHint(false);
  hint_.HintRef = ref;
  // Off and on again starts the second anew, so the hint waits until the mouse rests.
  hint_.TimerHint->SetEnabled(false);
  hint_.TimerHint->SetEnabled(true);
  // Mouse-over: the panel now under the mouse, the one before and the one
  // painted hot are repainted at once, the whole grid a little later.
  auto* grid = dynamic_cast<TvqPaintDBCtrlGrid*>(DBControl);
  if (!grid || !grid->Focused()) return;
  const int i1 = LastIndexMouseover;
  // Still on the panel that is already painted hot: nothing to draw now, just the late repaint put
  // off by another second.
  if (i1 == i0 && i1 == grid->hotindex) {
    restartInvalidateTimer(1000);
  } else if (grid->CanDrawZeileUnterMouse(X, Y)) {
    // The panels have to be noted before DrawZeileUnterMouse is called. An index of -1 stands for
    // no panel and is not added.
    grid->AddDrawIndex(i1);
    if (i0 >= 0) grid->AddDrawIndex(i0);
    if (grid->hotindex >= 0) grid->AddDrawIndex(grid->hotindex);
    grid->DrawZeileUnterMouse(X, Y);
    restartInvalidateTimer(10);
  }
}

void TvqBrowDBListeCtrl::BrowGridMouseLeave() {
  ShowHint(false);
  if (LastIndexMouseover < 0) return;
  // With -1 the next mouse move finds no previous panel to repaint.
  LastIndexMouseover = -1;
  restartInvalidateTimer(10);
}

void TvqBrowDBListeCtrl::restartInvalidateTimer(int ms) {
  if (!timerinvalidate) return;
  // One timer serves all callers, so a new request replaces a waiting one: 10 ms after a change
  // cuts short a pending second.
  timerinvalidate->SetEnabled(false);
  timerinvalidate->SetInterval(ms);
  timerinvalidate->SetEnabled(true);
}

void TvqBrowDBListeCtrl::timerinvalidatetimer() {
  // Switched off first, so a request repaints the grid once and not at every interval.
  if (timerinvalidate) timerinvalidate->SetEnabled(false);
  if (DBControl) {
    DBControl->Invalidate();
    DBControl->Update();
  }
}

QList<TZellenArrayCtrl> TvqBrowDBListeCtrl::ErstelleArrMarkierungImBereich(int maxleft, int maxtop, int maxright,
                                                                           int maxbottom, int aktleft, int akttop,
                                                                           int aktright, int aktbottom) {
  QList<TZellenArrayCtrl> cells;
  if (!DBControl) return cells;
  const int pw = DBControl->PanelWidth();
  const int ph = DBControl->PanelHeight();
  const int cols = std::max(DBControl->ColCount(), 1);
  const int rows = std::max(DBControl->RowCount(), 1);
  const bool vertical = DBControl->Orientation() == goVertical;
  // Returns copies of the cells that touch either rectangle. Those in the second one carry mark
  // true; those touched by the first alone come back with mark false, which tells the caller which
  // rows the current rectangle leaves out.
  for (const TZellenArrayCtrl& z : arrZellen) {
    // Back from index to column and row, both from 1: vertically with 3 columns, index 7 is column
    // 2, row 3. With panels 100 wide that column spans 101 to 200.
    const int c = vertical ? z.index % cols + 1 : z.index / rows + 1;
    const int r = vertical ? z.index / cols + 1 : z.index % rows + 1;
    const int left = (c - 1) * pw + 1, right = c * pw;
    const int top = (r - 1) * ph + 1, bottom = r * ph;
    // The edges belong to the panel, so a rectangle that just touches one counts as covering it.
    const auto overlaps = [&](int l, int t, int rt, int b) { return rt >= left && l <= right && b >= top && t <= bottom; };
    const bool inCurrent = overlaps(aktleft, akttop, aktright, aktbottom);
    if (!inCurrent && !overlaps(maxleft, maxtop, maxright, maxbottom)) continue;
    // The mark is set on a copy; arrZellen itself stays unchanged.
    TZellenArrayCtrl copy = z;
    copy.mark = inCurrent;
    cells.append(copy);
  }
  return cells;
}

void TvqBrowDBListeCtrl::DataSourceDataChange() {
  // The grid's own scroll bar shows the line of panels of the record.
  if (owner->holds().sperreafterscroll || !DBControl) return;
  // Taken before DataChanged, which may shift the panels to other records.
  const int topBefore = DBControl->RecordOfPanel(0);
  DBControl->DataChanged();
  // The rows moved under a resting pointer: a hint shown or waiting is for
  // the row that stood there, and would stand over another row's place.
  if (DBControl->RecordOfPanel(0) != topBefore) ShowHint(false);
}

int TvqBrowDBListeCtrl::HeaderSectionAt(int x) const {
  // Starting at linksstart keeps the hit test in step with the sideways paging. With a start of
  // -200 and widths 150 and 300 the second section covers -50 to 249, so x 100 hits it.
  int left = paging_.linksstart;
  for (std::size_t i = 0; i < header_.Ueberschriften.size(); ++i) {
    const TdbListeUeberschrift& u = header_.Ueberschriften[i];
    // Inactive columns take no room but keep their place in the array: the result is the array
    // index, not a count of visible sections.
    if (!u.aktiv) continue;
    if (x >= left && x < left + u.width) return int(i);
    left += u.width;
  }
  return -1;
}

void TvqBrowDBListeCtrl::HeaderSectionClick(int x) {
  header_.HeaderMouseOverIndex = 0;
  header_.HeaderMouseOverLastIndex = 0;
  const int i = HeaderSectionAt(x);
  // Columns without a key index do not sort; a click on them just repaints the header.
  if (i >= 0 && header_.Ueberschriften[std::size_t(i)].schluesselindex >= 0)
    owner->sorting().sortByHead(header_.Ueberschriften[std::size_t(i)].schluesselindex, false);
  // HeaderMouseMove counts this down by one per call.
  unterdrueckeinvalidaterect = 3;
  if (header_.DBListeHeaderPanel) header_.DBListeHeaderPanel->Invalidate();
}

void TvqBrowDBListeCtrl::HeaderMouseMove(int x) {
  // Less than 5 pixels is not yet a drag; headerMouseUp uses the same limit, and the two should
  // stay equal so the cursor matches what the release does.
  if (headerDragFrom_ >= 0 && std::abs(x - headerDragX_) >= 5 && header_.DBListeHeaderPanel)
    header_.DBListeHeaderPanel->SetCursor(crDrag);
  // One more than the array index, so that 0 can mean no section.
  const int now = HeaderSectionAt(x) + 1;
  if (unterdrueckeinvalidaterect > 0) --unterdrueckeinvalidaterect;
  // Without this every mouse move would repaint the header.
  if (now == header_.HeaderMouseOverIndex) return;
  header_.HeaderMouseOverLastIndex = header_.HeaderMouseOverIndex;
  header_.HeaderMouseOverIndex = now;
  if (header_.DBListeHeaderPanel) header_.DBListeHeaderPanel->Invalidate();
}

void TvqBrowDBListeCtrl::HeaderMouseLeave() {
  header_.HeaderMouseOverIndex = 0;
  header_.HeaderMouseOverLastIndex = 0;
  if (header_.DBListeHeaderPanel) header_.DBListeHeaderPanel->Invalidate();
}

void TvqBrowDBListeCtrl::SpaltenverschiebenErlaubt() { spaltenverschieben = true; }

void TvqBrowDBListeCtrl::headerMouseUp(int x) {
  // Taken out and cleared first, so whatever the drop or the sort sets off finds no drag under
  // way.
  const int from = headerDragFrom_;
  headerDragFrom_ = -1;
  if (header_.DBListeHeaderPanel) header_.DBListeHeaderPanel->SetCursor(crDefault);
  const int to = HeaderSectionAt(x);
  // A drag that ends on its own section or beside the sections changes nothing, yet does not sort
  // either. A shorter move, or one while moving columns is not allowed, counts as a click.
  if (spaltenverschieben && from >= 0 && std::abs(x - headerDragX_) >= 5) {
    // The sections stay; the controller decides on the new order.
    if (HeaderDragDrop && to >= 0 && to != from) HeaderDragDrop(from, to);
    HeaderSectionEndDrag();
    return;
  }
  HeaderSectionClick(x);
}

void TvqBrowDBListeCtrl::HeaderSectionEndDrag() {
  header_.HeaderMouseOverIndex = 0;
  header_.HeaderMouseOverLastIndex = 0;
  uebS_.clear();
  AnpassungUeberschriften();
}

void TvqBrowDBListeCtrl::SetDBListeHeaderPanelGroesse(bool grossklein, bool& resized) {
  header_.headpanelklein = !grossklein;
  TvqForm* f = owner->GetSkalForm();
  const auto high = [f](int n) { return f ? f->Wert2ScreenX(n, eFontFaktorHeight) : n; };
  int h = high(grossklein ? 40 : 30);
  // The small header follows the row height: 20 * 1.5 with both factors at 1 gives 30, with a
  // scale of 1.2 it gives 36. A scale up to 0.1 counts as not set.
  if (!grossklein && DefaultrowheightUnskaliert > 0) {
    double v = DefaultrowheightUnskaliert * 1.5 * LiRowheightfaktor;
    if (RowheightScale > 0.1) v *= RowheightScale;
    h = high(navRound(v));
  }
  // Here resized stays untouched, so the caller has to set it to false beforehand.
  if (!header_.DBListeHeaderPanel || header_.DBListeHeaderPanel->Height() == h) return;
  header_.DBListeHeaderPanel->SetHeight(h);
  resized = true;
  ResizeBrow();
}

void TvqBrowDBListeCtrl::Neuzeichnen() {
  if (!DBControl) return;
  DBControl->Invalidate();
}

// ---- Panel sizes

void TvqBrowDBListeCtrl::SetDefaultRowHeightFaktor(int h_unskaliert, double FScale,
                                                   double Rowheightfaktor) {
  // Zero or a negative scale counts as 1.
  const double scale = (FScale > 0 ? FScale : 1.0);
  if (h_unskaliert == DefaultrowheightUnskaliert && Rowheightfaktor == LiRowheightfaktor &&
      scale == RowheightScale)
    return;
  LiRowheightfaktor = Rowheightfaktor;
  RowheightScale = scale;
  DefaultrowheightUnskaliert = h_unskaliert;
  // With the large header the values are just stored here and nothing is laid out.
  if (!header_.headpanelklein) return;
  bool resized = false;
  SetDBListeHeaderPanelGroesse(false, resized);
  // A changed header height has already run ResizeBrow; this covers the case where it stayed the
  // same.
  if (!resized) ResizeBrow();
}

void TvqBrowDBListeCtrl::Reinit_() {
  // Reinit_ and ResizeBrow call each other. ResizeBrow called from outside comes here first; the
  // call further down finds inreinit set and goes on to fit the panels, so the recursion ends
  // after one round.
  if (inreinit) return;
  inreinit = true;
  TvqForm* f = owner->GetSkalForm();
  const auto mult = [f](int n, enumFontFaktor e) { return f ? f->MultFontFaktor(n, e) : n; };
  const int L = owner->rowSpacing().Zeilenabstandsstufe();
  const bool narrow = owner->rowSpacing().BrowHatEngeZeilen();
  const int D = DefaultrowheightUnskaliert;
  // The present sizes are the starting point, so ebrLayoutLang, which sets none, keeps them.
  int w = AktListeItemWidth;
  int h = AktListeItemHeight;
  // Later steps override earlier ones. A base of 40 gives 34 at level 0, then 26 with the narrow
  // step unless the rows are narrow already, 48 at level 2 and 64 at level 3. With the small
  // header and a default row height the result is replaced by that height times its factor, so the
  // level no longer counts. browmax replaces everything by 24.
  const auto listHeight = [&](int base, bool withNarrowStep) {
    int v = base;
    if (L == 0) {
      v = navRound(v * 0.85);
      if (withNarrowStep && !narrow) v = navRound(v * 0.75);
    } else if (L == 2) {
      v = navRound(v * 1.2);
    } else if (L == 3) {
      v = navRound(v * 1.6);
    }
    if (header_.headpanelklein && D > 0) v = D;
    if (header_.headpanelklein && LiRowheightfaktor > 0 && D > 0) v = navRound(LiRowheightfaktor * D);
    if (RowheightScale > 0.1) v = navRound(RowheightScale * v);
    return owner->browmax ? mult(24, eFontFaktorHeight) : mult(v, eFontFaktorHeight);
  };
  try {
    switch (owner->brLayout) {
      case ebrLayoutKurz: {
        w = mult(350, eFontFaktorWidth);
        h = L == 0 ? 30 : L == 2 ? 50 : L == 3 ? 70 : 40;
        h = mult(h, eFontFaktorHeight);
        if (header_.headpanelklein && D > 0) h = navRound(D * LiRowheightfaktor);
        if (RowheightScale > 0.1) h = navRound(RowheightScale * h);
        h = owner->browmax ? mult(24, eFontFaktorHeight) : mult(h, eFontFaktorHeight);
        break;
      }
      case ebrLayoutIcons:
        // No font factor is applied to the icons here; fitPanels still puts the size through
        // scaled().
        w = 310;
        h = 220;
        break;
      case ebrLayoutListe1:
        w = mult(owner->layouts().brLayoutListe1ItemWidth, eFontFaktorWidth);
        h = listHeight(owner->layouts().brLayoutListe1ItemHeight, true);
        break;
      case ebrLayoutListe2:
        w = owner->layouts().brLayoutListe2ItemWidth;
        h = listHeight(owner->layouts().brLayoutListe2ItemHeight, false);
        break;
      case ebrLayoutListe3:
        w = owner->layouts().brLayoutListe3ItemWidth;
        h = listHeight(owner->layouts().brLayoutListe3ItemHeight, false);
        break;
      case ebrLayoutLang: break;
    }
    AktListeItemWidth = w;
    AktListeItemHeight = h;
    if (DBControl) DBControl->SetOrientation(goVertical);
    ResizeBrow();
    owner->AnpassungPanels();
  } catch (...) {
    // Left up, the flag would make every later Reinit_ return at once.
    inreinit = false;
    throw;
  }
  inreinit = false;
}

void TvqBrowDBListeCtrl::ResizeBrow() {
  if (owner->resizing().keinresize || !DBControl) return;
  if (!inreinit) {
    Reinit_();
    return;
  }
  // This layout has its sizes left alone: neither panel size nor counts are set for it.
  if (owner->brLayout == ebrLayoutLang) return;
  fitPanels();
}

void TvqBrowDBListeCtrl::gridResized() {
  // fitPanels sets the grid's bounds, which can report a new size; inGridResized_ keeps that from
  // starting another round.
  if (inGridResized_ || owner->resizing().keinresize || !DBControl || owner->brLayout == ebrLayoutLang) return;
  inGridResized_ = true;
  const auto done = qScopeGuard([this] { inGridResized_ = false; });
  // The first size works the layout's panel size out; later ones only fit
  // the panels, the panel's deferred resize arranges the rest.
  if (CellcountsInitialisiert || inreinit)
    fitPanels();
  else
    ResizeBrow();
  // Whether the rows reach past the right edge changes with the width.
  SetLinksRechtsVisible();
}

void TvqBrowDBListeCtrl::fitPanels() {
  // The minimum of 1 here and below keeps the divisions valid for a grid without height or an item
  // without size.
  const int room = std::max(DBControl->ClientHeight(), 1);
  const int h = std::max(scaled(AktListeItemHeight), 1);
  const int width = std::max(scaled(AktListeItemWidth), 1);
  // The scroll bar's width is taken off first, so no column is counted that would lie partly under
  // it.
  const int across = DBControl->Width() - DBControl->ScrollBarSize();
  // Just whole columns count: 984 across and 350 wide gives 2. An item width below 1 asks for a
  // single column at any grid width.
  DBControl->SetColCount(AktListeItemWidth < 1 ? 1 : std::max(1, across / width));
  DBControl->SetPanelHeight(h);
  // A partly visible row is not counted: a height of 500 with panels of 48 gives 10.
  DBControl->SetRowCount(std::max(1, room / h));
  // The grid's bounds share its width among the columns.
  const QRect r = DBControl->BoundsRect();
  DBControl->SetBounds(r.left(), r.top(), r.width(), r.height());
  // From now on gridResized fits the panels directly and no longer goes through Reinit_.
  CellcountsInitialisiert = true;
}
