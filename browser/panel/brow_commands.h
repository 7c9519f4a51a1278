#pragma once
// TBrowCommands: what a list panel does with keys, the wheel, the SQL
// grid's scroll bar, the footer's navigation and deletion. Keys go to the
// active view; those it does not use reach the window as a command. The
// panel owns it and hands it out through commands().

#include <QPoint>
#include <QString>

#include "browser/panel/brow_scrolling.h"
#include "browser/panel/brow_view.h"

class TObject;
class TvqBrowPanel;

class TBrowCommands {
 public:
  explicit TBrowCommands(TvqBrowPanel& panel) : panel_(panel) {}
  TBrowCommands(const TBrowCommands&) = delete;
  TBrowCommands& operator=(const TBrowCommands&) = delete;

  // ---- Keys
  // The views' key handlers: the key entry with the key down flag.
  void BrowGridOnKeyDown(TObject* Sender, TKeyCode& Key, TShiftState Shift);
  void BrowGridOnKeyUp(TObject* Sender, TKeyCode& Key, TShiftState Shift);
  // A key the active view uses becomes 0.
  void BrowKeyDown(TKeyCode& Key, TShiftState Shift);
  // The window's command event for keys the views do not use.
  bool ProcessPostCommand();
  // Return and Delete in a view: Return takes the row (or the search
  // field's entry), Delete removes the current record; elsewhere the key is
  // posted on. clearSearch turns false where the field keeps its text.
  bool ViewEnterOrDelete(TKeyCode BK, bool gridFocused, bool& clearSearch);
  bool EditorModus() const { return false; }
  // The command of the last key a view handled.
  TKeyCode brLastComm = 0;

  // ---- The footer's buttons and menu items: OnBrowScroll first.
  void ErsterDatensatzKlick(TObject* Sender);
  void LetzterDatensatzKlick(TObject* Sender);
  void NaechsteSeiteKlick(TObject* Sender);
  void VorigeSeiteKlick(TObject* Sender);
  void VorigerDatensatzKlick(TObject* Sender);
  void NaechsterDatensatzKlick(TObject* Sender);

  // ---- Wheel and scroll bar
  // A wheel event already handled is not acted on; each ends handled.
  void BrowMouseWheelDown(TObject* Sender, TShiftState Shift, QPoint MousePos, bool& Handled);
  void BrowMouseWheelUp(TObject* Sender, TShiftState Shift, QPoint MousePos, bool& Handled);
  void BrowMouseWheel(TObject* Sender, TShiftState Shift, int WheelDelta, QPoint MousePos, bool& Handled);
  // The vertical scroll bar of the SQL grid reaches its view once, 100 ms
  // after the last of a quick series of events.
  void ScrollBarVScroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos);
  TBrowScrolling& scrolling() { return scrolling_; }

  // ---- Deletion
  // Deletes the current record after the safety question.
  void iLoeschen_Datensatz();

 private:
  bool iProcessPostCommand(TShiftState BS, TKeyCode BK, bool Status);
  void FirstPage();
  void LastPage();
  void PageDown();
  void PageUp();
  void lwLineDown();
  void lwLineUp();
  // Nothing in editor mode, else OnBrowScroll, then the move.
  void footerCommand(void (TBrowCommands::*move)());
  bool Before_Loesch();
  QString Loesch_Feld();
  bool Datensatz_Loeschen();
  void LoeschenNachFrage(int ModalResult);

  TvqBrowPanel& panel_;
  bool inkeydown = false;
  TBrowScrolling scrolling_;
};
