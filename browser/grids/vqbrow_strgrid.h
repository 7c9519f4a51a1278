#pragma once
// TvqBrowStringGridCtrl: the view of the list panel that shows the page
// engine's screen rows in a string grid and turns keys, mouse actions and
// scroll-bar moves into engine operations. The panel shows it for tables of
// the ISAM driver.
//
// How screen rows (1-based) map to cells depends on the layout: the short
// list fills the record cells column by column, thumbnails row by row, and
// every other layout shows one record per grid row, its text split at ";"
// into the columns.
//
// KeyToCommand gives the command number the program records for a key.

#include <QString>
#include <cstdint>

#include "browser/panel/brow_view.h"
#include "platform/widgets/basic_types.h"
#include "platform/widgets/grid.h"

class TvqBrowPanel;

// A grid cell.
struct TbrRowCol {
  std::uint16_t Row = 0;
  std::uint16_t Col = 0;
};

// The command of a key with shift state kind (1 Shift, 2 Alt, 4 Ctrl, 0
// none; combinations give none); 0 when the key has none.
std::uint16_t KeyToCommand(TShiftState kind, TKeyCode key);

class TvqBrowStringGridCtrl : public TvqBrowView {
 public:
  explicit TvqBrowStringGridCtrl(TvqBrowPanel* aowner);
  ~TvqBrowStringGridCtrl() override;

  // ---- Layout of the page
  TbrRowCol DSRow2RowCol(int r) const;
  int RowCol2DSRow_(int col, int row) const;
  // Records, rows and record columns per page for the grid's size; a grid
  // too small for one gets one, and AHeight (AWidth) grows by a row height
  // (a column width) to ask the panel for room. False without a grid.
  bool BerechneAnzRows(std::uint16_t& FullPage, int& aRowProPage, int& aColProPage, int& AHeight,
                       int& AWidth);
  void Reinit() override;
  void SetHeaderFooterPrim(const QString& AHeader, const QString& AFooter, bool start,
                           const QString& sFelder);
  void DisplayRow(int I, bool Inverse);
  int WriteStringOut(const QString& S, int LineNr);

  // ---- Moving
  void FirstPage() override;
  void LastPage() override;
  void PageDown() override;
  void PageUp() override;
  void LineDown() override;
  void LineUp() override;
  void LineRight();
  void LineLeft();
  void LeftHome();
  void RightHome();
  void SetAndUpdateBrowserEx(const QString& NewKeyStr, int NewRef, enumBrowRefMode RefMode,
                             bool updateerzwingen) override;
  void UpdateBrowserScreen();
  int GetCurrentRec() override;
  int GetCurrentDatRef() override;
  // The vertical scroll bar's maximum for a number of records.
  static std::uint16_t VertScale(int records);
  void UpdateVertScrollBar();
  // The page size for the grid's size again: the engine's screen shrinks
  // or grows to it.
  void ResizeBrow();
  // The vertical scroll bar: lines and, in the thumbnails, pages move the
  // cursor; a thumb position goes to the record at that share of the table.
  void OnScroll(TScrollCode ScrollCode, int& ScrollPos, int Max) override;
  void MoveToVertPos(int Pos);
  // The detail layout scrolled sideways: the header follows.
  void BrowGridTopLeftChanged();

  // ---- Input
  // A key the panel received; true when handled.
  bool iProcessPostCommand(TShiftState BS, TKeyCode BK, bool Status) override;
  void BrowGridMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void BrowGridMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void BrowGridOnDrawCell(int ACol, int ARow, QRect Rect, TGridDrawState State);
  TWinControl* control() override;

  TStringGrid* DBControl = nullptr;
  std::uint16_t lwFullPage = 0;
  int LastLeftCol = 0;
  std::uint16_t lwFirstRow = 1, lwFirstCol = 1;
  int ColProPage = 0;
  int RowProPage = 0;
  std::uint16_t lwVertScale = 0;

 private:
  bool cellLayout() const;
  bool canCall() const;
  void repaint();
  // The grid's current cell onto a screen row, the engine's current one.
  void selectCell(int r);
  void followCurrent();
  void toEnd(bool last);
  void page(bool down);
  void line(bool down);
  void sideways(bool right);
  int lineRecords() const;

  TvqBrowPanel* owner;
  int mouseCol_ = -1;  // the column under the mouse
};
