/*
 * Shows a stretch of a row source's records as equal panels and keeps the current record in view.
 * topRecord_, the record in panel 0, is the state the rest hangs on: mouse, keys and wheel go
 * through moveCurrent(), which sets the source's record number, and DataChanged() then works out
 * topRecord_ afresh, sets the scroll bar to match and asks for a repaint. Paint() maps panels back
 * to records through RecordOfPanel(). The grid does not own the source.
 */
#include "platform/widgets/db_ctrl_grid.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/widgets/qt_access.h"
#include "platform/widgets/widget_bridge.h"

// The grid's scroll bar: a child of its widget that moves the view a line
// of panels at a time.
class CtrlGridScrollBar : public QScrollBar {
 public:
  explicit CtrlGridScrollBar(TDBCtrlGrid* grid, QWidget* parent) : QScrollBar(parent), grid_(grid) {
    connect(this, &QScrollBar::valueChanged, this, [this](int value) {
      // setRange() and setValue() in follow() can emit valueChanged too; without this test the bar
      // would call scrollToLine(), whose DataChanged() calls follow() again.
      if (following_) return;
      qy::guarded([this, value] { grid_->scrollToLine(value); });
    });
  }
  // Shows the view's place without moving it again.
  void follow(int value, int maximum) {
    following_ = true;
    setRange(0, std::max(0, maximum));
    setValue(value);
    following_ = false;
  }

 private:
  TDBCtrlGrid* grid_;
  bool following_ = false;
};

namespace {
CtrlGridScrollBar* ctrlGridBar(const TDBCtrlGrid* grid) {
  return qy::qtWidget(grid)->findChild<CtrlGridScrollBar*>(QString(), Qt::FindDirectChildrenOnly);
}
// Ceiling of a / b for positive b.
int panelLines(int count, int perLine) { return (count + perLine - 1) / perLine; }
}  // namespace

TDBCtrlGrid::TDBCtrlGrid(TComponent* AOwner) : TWinControl(AOwner, new qy::Bridge<QWidget>(qy::PaintsOnCanvas)) {
  // No member holds the bar: its Qt parent owns it and ctrlGridBar() finds it among the widget's
  // direct children. It has to exist before placeScrollBar() or DataChanged() runs.
  new CtrlGridScrollBar(this, qy::qtWidget(this));
  SetTabStop(true);
  SetColor(clBtnFace);
  // Room for the default single column of three panels: 200 plus the bar across, 3 * 72 = 216
  // down.
  SetBounds(0, 0, 200 + ScrollBarSize(), 216);
  placeScrollBar();
}

int TDBCtrlGrid::ScrollBarSize() const { return qy::mulDiv(17, PixelsPerInch(), 96); }

void TDBCtrlGrid::SetColCount(int count) {
  // At least 1, because the counts are divisors in GetPanelBounds() and, as the line length, in
  // DataChanged().
  colCount_ = std::max(1, count);
  DataChanged();
}

void TDBCtrlGrid::SetRowCount(int count) {
  rowCount_ = std::max(1, count);
  DataChanged();
}

void TDBCtrlGrid::SetPanelWidth(int width) {
  panelWidth_ = std::max(1, width);
  // A panel's size does not affect which records are shown, so a repaint is enough here.
  Invalidate();
}

void TDBCtrlGrid::SetPanelHeight(int height) {
  panelHeight_ = std::max(1, height);
  Invalidate();
}

void TDBCtrlGrid::SetOrientation(TDBCtrlGridOrientation orientation) {
  orientation_ = orientation;
  placeScrollBar();
  // A line now holds a different number of panels, so the top record has to be aligned again.
  DataChanged();
}

void TDBCtrlGrid::SetPanelBorder(TDBCtrlGridBorder border) {
  panelBorder_ = border;
  Invalidate();
}

void TDBCtrlGrid::SetShowFocus(bool on) {
  showFocus_ = on;
  Invalidate();
}

QSize TDBCtrlGrid::clientAreaSize() const {
  const QSize size = qy::qtWidget(this)->size();
  return orientation_ == goVertical ? QSize(std::max(0, size.width() - ScrollBarSize()), size.height())
                                    : QSize(size.width(), std::max(0, size.height() - ScrollBarSize()));
}

void TDBCtrlGrid::placeScrollBar() {
  CtrlGridScrollBar* bar = ctrlGridBar(this);
  const int size = ScrollBarSize();
  if (orientation_ == goVertical) {
    bar->setOrientation(Qt::Vertical);
    bar->setGeometry(std::max(0, Width() - size), 0, size, Height());
  } else {
    bar->setOrientation(Qt::Horizontal);
    bar->setGeometry(0, std::max(0, Height() - size), Width(), size);
  }
}

void TDBCtrlGrid::Resized() {
  placeScrollBar();
  TWinControl::Resized();
}

// ---- Records and panels

void TDBCtrlGrid::SetRowSource(qy::RowSource* source) {
  source_ = source;
  topRecord_ = 0;
  DataChanged();
}

int TDBCtrlGrid::RecordOfPanel(int index) const {
  if (!source_ || index < 0 || index >= PanelCount()) return -1;
  // The last line may be part empty: with 7 records, 6 panels and top record 2, panel 4 shows
  // record 6 and panel 5 gives -1.
  const int record = topRecord_ + index;
  return record < source_->RecordCount() ? record : -1;
}

int TDBCtrlGrid::PanelIndex() const {
  if (!source_) return -1;
  const int index = source_->RecNo() - topRecord_;
  return index >= 0 && index < PanelCount() && source_->RecNo() >= 0 ? index : -1;
}

void TDBCtrlGrid::SetPanelIndex(int index) {
  const int record = RecordOfPanel(index);
  if (record >= 0) moveCurrent(record);
}

// The index runs along a line first. For goHorizontal with 3 rows, panel 4 is in column 4 / 3 = 1
// and row 4 % 3 = 1.
QRect TDBCtrlGrid::GetPanelBounds(int index) const {
  const int col = orientation_ == goVertical ? index % colCount_ : index / rowCount_;
  const int row = orientation_ == goVertical ? index / colCount_ : index % rowCount_;
  return QRect(col * panelWidth_, row * panelHeight_, panelWidth_, panelHeight_);
}

int TDBCtrlGrid::PanelAt(int x, int y) const {
  for (int i = 0; i < PanelCount(); ++i)
    if (GetPanelBounds(i).contains(x, y)) return i;
  return -1;
}

void TDBCtrlGrid::InvalidatePanel(int index, bool) {
  if (index >= 0 && index < PanelCount()) qy::qtWidget(this)->update(GetPanelBounds(index));
}

void TDBCtrlGrid::DataChanged() {
  const int count = source_ ? source_->RecordCount() : 0;
  const int perLine = lineLength();
  // The last allowed top starts a line: 20 records at 2 per line make 10 lines, so with 3 in view
  // it is (10 - 3) * 2 = 14. Records that all fit give 0.
  const int lastTop = std::max(0, panelLines(count, perLine) - linesInView()) * perLine;
  // Rounds down to the start of a line, since a changed count or orientation can leave the old top
  // in the middle of one.
  int top = std::clamp(topRecord_ - topRecord_ % perLine, 0, lastTop);
  if (const int current = source_ ? source_->RecNo() : -1; current >= 0) {
    if (current < top) top = current - current % perLine;
    // Puts the current record's line last in view. With 2 per line, 3 lines and top 4 the view
    // ends at record 9; for record 11 the top becomes (5 - 3 + 1) * 2 = 6.
    if (current >= top + PanelCount()) top = (current / perLine - linesInView() + 1) * perLine;
  }
  topRecord_ = std::clamp(top, 0, lastTop);
  ctrlGridBar(this)->follow(topRecord_ / perLine, lastTop / perLine);
  Invalidate();
}

void TDBCtrlGrid::scrollToLine(int line) {
  topRecord_ = line * lineLength();
  DataChanged();
}

void TDBCtrlGrid::moveCurrent(int record) {
  // An empty source has to leave here, as the clamp below would get an upper bound of -1.
  if (!source_ || source_->RecordCount() == 0) return;
  record = std::clamp(record, 0, source_->RecordCount() - 1);
  if (record != source_->RecNo()) source_->SetRecNo(record);
  DataChanged();
}

// ---- Operator

void TDBCtrlGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    if (CanFocus()) SetFocus();
    // A press outside the panels gives -1, for which SetPanelIndex() finds no record, so the
    // current one stays.
    SetPanelIndex(PanelAt(x, y));
  }
  TWinControl::MouseDown(button, shift, x, y);
}

void TDBCtrlGrid::KeyDown(TKeyCode& key, TShiftState shift) {
  // Runs first, so that a key it sets to 0 falls to the default case below and moves nothing.
  TWinControl::KeyDown(key, shift);
  if (!source_) return;
  const int current = source_->RecNo();
  // Steps in records: for goHorizontal with 3 rows, Right adds 3 and Down adds 1; for goVertical
  // Right adds 1 and Down a whole row.
  const int across = orientation_ == goVertical ? 1 : rowCount_;
  const int down = orientation_ == goVertical ? colCount_ : 1;
  switch (key) {
    case VK_UP: moveCurrent(current - down); break;
    case VK_DOWN: moveCurrent(current + down); break;
    case VK_LEFT: moveCurrent(current - across); break;
    case VK_RIGHT: moveCurrent(current + across); break;
    case VK_PRIOR: moveCurrent(current - PanelCount()); break;
    case VK_NEXT: moveCurrent(current + PanelCount()); break;
    default: return;
  }
  // 0 marks the key as taken, which ControlEvents::keyDown() reads on return.
  key = 0;
}

bool TDBCtrlGrid::MouseWheel(TShiftState shift, int delta, QPoint mousePos) {
  if (TWinControl::MouseWheel(shift, delta, mousePos)) return true;
  if (source_) moveCurrent(source_->RecNo() + (delta < 0 ? lineLength() : -lineLength()));
  return true;
}

// ---- Painting

void TDBCtrlGrid::Paint() {
  TCanvas* canvas = Canvas();
  QPainter* painter = canvas->painter();
  painter->fillRect(ClientRect(), qy::toQColor(Color()));
  const int current = PanelIndex();
  for (int i = 0; i < PanelCount(); ++i) {
    if (RecordOfPanel(i) < 0) continue;
    const QRect r = GetPanelBounds(i);
    if (!r.intersects(ClientRect())) continue;
    painter->save();
    painter->translate(r.topLeft());
    painter->setClipRect(QRect(0, 0, r.width(), r.height()));
    // Set again for each panel, so that what one panel's handler does to the canvas font or brush
    // does not carry over to the next.
    canvas->Font()->Assign(*Font());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Color());
    PaintPanel(i);
    painter->restore();
    if (panelBorder_ == gbRaised) qy::drawEdge(canvas, r, false);
    if (showFocus_ && i == current && Focused()) {
      painter->save();
      painter->setPen(QPen(qy::toQColor(clWindowText), 1, Qt::DotLine));
      // A one pixel pen draws one pixel beyond the rectangle at the right and bottom, so -3 there
      // leaves the same 2 pixel margin as at the left and top.
      painter->drawRect(r.adjusted(2, 2, -3, -3));
      painter->restore();
    }
  }
}

void TDBCtrlGrid::PaintPanel(int index) {
  if (OnPaintPanel && !Destroying()) OnPaintPanel(this, index);
}
