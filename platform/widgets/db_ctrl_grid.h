#pragma once
// A control grid: the records of a row source shown as panels of
// PanelWidth x PanelHeight, ColCount across and RowCount down, each painted
// by OnPaintPanel on the grid's canvas with the panel's top left corner at
// 0, 0 (clipped to the panel). With goVertical the panels fill a row left
// to right, then the next row, and a vertical scroll bar at the right edge
// moves through the records a row of panels at a time; with goHorizontal
// they fill a column top to bottom, and the scroll bar lies along the
// bottom. The scroll bar always takes its room (ScrollBarSize).
//
// The panel of the source's current record is PanelIndex; a press on a
// panel makes its record the current one, and the arrow keys, Page Up and
// Down and the wheel move it, the view following. The grid draws a raised
// border around each panel (PanelBorder gbRaised) and a dotted focus frame
// around the current one while it has the focus (ShowFocus).

#include <functional>

#include "platform/widgets/control.h"
#include "platform/widgets/row_source.h"

enum TDBCtrlGridOrientation { goVertical, goHorizontal };
enum TDBCtrlGridBorder { gbNone, gbRaised };

class TDBCtrlGrid;
using TPaintPanelEvent = std::function<void(TDBCtrlGrid* DBCtrlGrid, int Index)>;

class TDBCtrlGrid : public TWinControl {
 public:
  explicit TDBCtrlGrid(TComponent* AOwner);

  int ColCount() const { return colCount_; }
  void SetColCount(int count);
  int RowCount() const { return rowCount_; }
  void SetRowCount(int count);
  int PanelWidth() const { return panelWidth_; }
  void SetPanelWidth(int width);
  int PanelHeight() const { return panelHeight_; }
  void SetPanelHeight(int height);
  TDBCtrlGridOrientation Orientation() const { return orientation_; }
  void SetOrientation(TDBCtrlGridOrientation orientation);
  TDBCtrlGridBorder PanelBorder() const { return panelBorder_; }
  void SetPanelBorder(TDBCtrlGridBorder border);
  bool ShowFocus() const { return showFocus_; }
  void SetShowFocus(bool on);
  // The width of the vertical (the height of the horizontal) scroll bar:
  // the classic 17 pixels at 96 pixels per inch, for the grid's pixels per
  // inch.
  int ScrollBarSize() const;

  int PanelCount() const { return colCount_ * rowCount_; }
  // The panel of the current record, -1 without one in view.
  int PanelIndex() const;
  // Makes the record of that panel the current one.
  void SetPanelIndex(int index);
  // The record a panel shows, -1 for a panel without one.
  int RecordOfPanel(int index) const;
  // The panel's rectangle in client pixels.
  QRect GetPanelBounds(int index) const;
  // The panel at a client point, -1 outside the panels.
  int PanelAt(int x, int y) const;
  // Paints the panel again later; with erase its background first (the
  // grid always fills a panel before it paints it).
  void InvalidatePanel(int index, bool erase = true);

  qy::RowSource* RowSource() const { return source_; }
  void SetRowSource(qy::RowSource* source);
  // The source's rows or current record changed: the view follows.
  void DataChanged();

  TPaintPanelEvent OnPaintPanel;

 protected:
  // Paints one panel: fires OnPaintPanel.
  virtual void PaintPanel(int index);
  void Paint() override;
  void Resized() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(TKeyCode& key, TShiftState shift) override;
  bool MouseWheel(TShiftState shift, int delta, QPoint mousePos) override;
  QSize clientAreaSize() const override;

 private:
  friend class CtrlGridScrollBar;
  // Panels in a line of the scroll direction (a row for goVertical).
  int lineLength() const { return orientation_ == goVertical ? colCount_ : rowCount_; }
  int linesInView() const { return orientation_ == goVertical ? rowCount_ : colCount_; }
  void moveCurrent(int record);
  void scrollToLine(int line);
  void placeScrollBar();

  int colCount_ = 1;
  int rowCount_ = 3;
  int panelWidth_ = 200;
  int panelHeight_ = 72;
  TDBCtrlGridOrientation orientation_ = goVertical;
  TDBCtrlGridBorder panelBorder_ = gbRaised;
  bool showFocus_ = true;
  int topRecord_ = 0;
  qy::RowSource* source_ = nullptr;
};
