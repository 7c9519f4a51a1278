// The list panel's command layer: keys handed to the active view, the
// footer's navigation, the wheel, the SQL grid's scroll bar and deleting the
// current record after the safety question.

#include "browser/panel/brow_commands.h"

#include "browser/panel/vqbrow_panel.h"
#include "controls/edits/vqedit.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/program_hooks.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/timer.h"
#include "storage/table/dbtreiber.h"

// ---- Keys

void TBrowCommands::BrowGridOnKeyDown(TObject*, TKeyCode& Key, TShiftState Shift) {
  // Set before the key is handled, so that whatever the key triggers already sees it; it stays set
  // until the key is released.
  inkeydown = true;
  qy::traceLine(QStringLiteral("TvqBrow.BrowGridOnKeyDown ") + QString::number(Key));
  BrowKeyDown(Key, Shift);
}

void TBrowCommands::BrowGridOnKeyUp(TObject*, TKeyCode& Key, TShiftState) {
  inkeydown = false;
  qy::traceLine(QStringLiteral("TvqBrow.BrowGridOnKeyUp ") + QString::number(Key));
}

void TBrowCommands::BrowKeyDown(TKeyCode& Key, TShiftState Shift) {
  // A key the view has used is set to 0, which tells the caller that nothing is left to handle.
  if (Key != 0 && iProcessPostCommand(Shift, Key, false)) Key = 0;
}

bool TBrowCommands::iProcessPostCommand(TShiftState BS, TKeyCode BK, bool Status) {
  if (panel_.getBrowTyp() == eBrowTypListView) return false;
  return panel_.ActiveView()->iProcessPostCommand(BS, BK, Status);
}

bool TBrowCommands::ProcessPostCommand() {
  return panel_.PBrowser && panel_.events().OnProcessPostCommand ? panel_.events().OnProcessPostCommand() : false;
}

// BK must be Enter or Delete, because everything other than VK_RETURN takes the delete path.
// clearSearch is only ever set to false here, so the caller gives it its starting value.
bool TBrowCommands::ViewEnterOrDelete(TKeyCode BK, bool gridFocused, bool& clearSearch) {
  const bool searchFocused = panel_.footer().eFooterSuchFeld && panel_.footer().eFooterSuchFeld->Focused();
  if (BK == VK_RETURN) {
    if (gridFocused && panel_.events().OnBrowEnter) {
      panel_.events().OnBrowEnter();
      return true;
    }
    // Must come before the general Enter event: with the search field focused, its own handler
    // wins and the search text is kept.
    if (searchFocused && panel_.events().OnBrowSuchfeldEnter) {
      panel_.events().OnBrowSuchfeldEnter();
      clearSearch = false;
      return true;
    }
    if (searchFocused && panel_.events().OnBrowEnter) {
      panel_.events().OnBrowEnter();
      return true;
    }
    return ProcessPostCommand();
  }
  if (gridFocused || searchFocused) {
    // The key counts as used even when the operator declines the question or there is no current
    // record.
    iLoeschen_Datensatz();
    return true;
  }
  clearSearch = false;
  return ProcessPostCommand();
}

// ---- Navigation

void TBrowCommands::FirstPage() {
  if (!EditorModus()) panel_.ActiveView()->FirstPage();
}

void TBrowCommands::LastPage() {
  if (!EditorModus()) panel_.ActiveView()->LastPage();
}

void TBrowCommands::PageDown() {
  if (!EditorModus()) panel_.ActiveView()->PageDown();
}

void TBrowCommands::PageUp() {
  if (!EditorModus()) panel_.ActiveView()->PageUp();
}

void TBrowCommands::lwLineDown() {
  if (!EditorModus()) panel_.ActiveView()->LineDown();
}

void TBrowCommands::lwLineUp() {
  if (!EditorModus()) panel_.ActiveView()->LineUp();
}

// Shared by the footer buttons and the wheel. EditorModus() is checked first so that OnBrowScroll
// is not raised for a move that will not happen. The event comes before the move, and the move
// checks EditorModus() again, so a handler that changes the mode can still stop it.
void TBrowCommands::footerCommand(void (TBrowCommands::*move)()) {
  if (EditorModus()) return;
  if (panel_.events().OnBrowScroll) panel_.events().OnBrowScroll(&panel_);
  (this->*move)();
}

void TBrowCommands::ErsterDatensatzKlick(TObject*) { footerCommand(&TBrowCommands::FirstPage); }
void TBrowCommands::LetzterDatensatzKlick(TObject*) { footerCommand(&TBrowCommands::LastPage); }
void TBrowCommands::NaechsteSeiteKlick(TObject*) { footerCommand(&TBrowCommands::PageDown); }
void TBrowCommands::VorigeSeiteKlick(TObject*) { footerCommand(&TBrowCommands::PageUp); }
void TBrowCommands::VorigerDatensatzKlick(TObject*) { footerCommand(&TBrowCommands::lwLineUp); }
void TBrowCommands::NaechsterDatensatzKlick(TObject*) { footerCommand(&TBrowCommands::lwLineDown); }

// ---- Wheel and scroll bar

void TBrowCommands::BrowMouseWheelDown(TObject* Sender, TShiftState, QPoint, bool& Handled) {
  // An event already handled elsewhere does not move the list a second time.
  if (!Handled) NaechsterDatensatzKlick(Sender);
  Handled = true;
}

void TBrowCommands::BrowMouseWheelUp(TObject* Sender, TShiftState, QPoint, bool& Handled) {
  if (!Handled) VorigerDatensatzKlick(Sender);
  Handled = true;
}

void TBrowCommands::BrowMouseWheel(TObject* Sender, TShiftState Shift, int WheelDelta, QPoint MousePos, bool& Handled) {
  // Only the sign of WheelDelta counts: each event moves one row, however large the delta, and 0
  // moves down.
  if (WheelDelta <= 0)
    BrowMouseWheelDown(Sender, Shift, MousePos, Handled);
  else
    BrowMouseWheelUp(Sender, Shift, MousePos, Handled);
}

void TBrowCommands::ScrollBarVScroll(TObject*, TScrollCode ScrollCode, int& ScrollPos) {
  TBrowScrolling& s = scrolling();
  switch (panel_.getBrowTyp()) {
    case eBrowTypStringgrid:
      panel_.ActiveView()->OnScroll(ScrollCode, ScrollPos, s.ScrollBarMax);
      break;
    case eBrowTypDBGrid:
      // Scrolling the SQL grid is delayed until the thumb has rested for 100 ms. The timer is
      // created on the first event and belongs to the panel. Its handler reads scrolling() when it
      // fires, so it applies the latest event, not the one that created it.
      if (!s.scrollvtimer) {
        s.scrollvtimer = new TTimer(&panel_);
        s.scrollvtimer->SetEnabled(false);
        s.scrollvtimer->SetInterval(100);
        s.scrollvtimer->OnTimer = [this](TObject*) {
          TBrowScrolling& last = scrolling();
          // Switched off first, so that each pause in scrolling gives one OnScroll.
          last.scrollvtimer->SetEnabled(false);
          // OnScroll takes the position by reference; the copy keeps its changes out of the stored
          // position.
          int pos = last.ScrollVScrollPos;
          panel_.View(eBrowTypDBGrid)->OnScroll(last.ScrollVScrollCode, pos, last.ScrollBarMax);
        };
      }
      // The end event overwrites a track event still waiting, so it is passed on as scTrack and
      // its final position is applied like any other.
      s.ScrollVScrollCode = ScrollCode == scEndScroll ? scTrack : ScrollCode;
      s.ScrollVScrollPos = ScrollPos;
      // Switching off and on restarts the wait: events at 0, 60 and 120 ms lead to a single
      // OnScroll at about 220 ms.
      s.scrollvtimer->SetEnabled(false);
      s.scrollvtimer->SetEnabled(true);
      break;
    default:
      break;  // the SQL list hides its scroll bars
  }
}

// ---- Deletion

bool TBrowCommands::Before_Loesch() {
  // Without a handler the deletion is allowed.
  return panel_.events().OnBefore_Loesch ? panel_.events().OnBefore_Loesch() : true;
}

QString TBrowCommands::Loesch_Feld() {
  QString name = QStringLiteral("Datensatz");
  if (panel_.events().OnLoesch_Feld) panel_.events().OnLoesch_Feld(name);
  return name;
}

bool TBrowCommands::Datensatz_Loeschen() {
  // A handler replaces the driver's deletion completely, and its result is passed on unchanged.
  if (panel_.events().OnDatensatz_Loeschen) return panel_.events().OnDatensatz_Loeschen();
  TdbTreiber* driver = panel_.PBrowser ? panel_.PBrowser->UsedDriver : nullptr;
  if (!driver) return false;
  // The SQL views stand on a row of their own: the driver reads to it in
  // key order, so that deleting moves on to the row that follows it.
  if (panel_.getBrowTyp() != eBrowTypStringgrid) {
    const int ref = panel_.GetCurrentDatRef();
    // The record is read by its reference first, because its key has to be built from the row's
    // fields.
    if (!driver->trFindByRef(ref)) return false;
    const QString key = driver->trBuildkeywithnumber(panel_.PBrowser->KeyNr);
    bool on = driver->trSearch(panel_.PBrowser->KeyNr, key, eDBLimitCache, eDBSearchGleich);
    // Several rows can share a key, so the walk goes on until the reference matches or the key
    // changes. If refs 4, 9 and 12 share a key, 9 is wanted and the search lands on 4, one step
    // reaches it.
    while (on && driver->trGetWorkRefNr() != ref && driver->trBuildkeywithnumber(panel_.PBrowser->KeyNr) == key)
      on = driver->trNaechste(panel_.PBrowser->KeyNr);
    // When the walk misses the row, it is fetched by reference again, so that no neighbouring row
    // is deleted in its place.
    if (!on || driver->trGetWorkRefNr() != ref) {
      if (!driver->trFindByRef(ref)) return false;
    }
  }
  return driver->trLoesche(true, panel_.PBrowser->KeyNr);
}

void TBrowCommands::iLoeschen_Datensatz() {
  // Before_Loesch() is asked only when there is a current record.
  if (!panel_.iAktueller() || !Before_Loesch()) return;
  // With a handler, neither the question nor the repositioning in LoeschenNachFrage runs here.
  if (panel_.events().OnDatensatz_Loeschen) {
    panel_.events().OnDatensatz_Loeschen();
    return;
  }
  // Without a message object no question can be asked, and nothing is deleted.
  if (oMessages && oMessages->vqJaNeinFrage(QStringLiteral("Löschen"), QStringLiteral("Sicherheitsabfrage"),
                                            QStringLiteral("Löschen \"") + Loesch_Feld() + u'"', true))
    LoeschenNachFrage(6);
}

void TBrowCommands::LoeschenNachFrage(int ModalResult) {
  if (ModalResult != 6) return;
  // Read before the deletion, because afterwards the reference is needed to tell a deleted row
  // from a failed deletion.
  const int ref = panel_.GetCurrentDatRef();
  if (!Datensatz_Loeschen()) {
    // The last row went without one to follow it: the list ends on the
    // row before it.
    TdbTreiber* driver = panel_.PBrowser ? panel_.PBrowser->UsedDriver : nullptr;
    // If the reference can still be found, the row was not deleted and the list stays as it is.
    if (driver && panel_.getBrowTyp() != eBrowTypStringgrid && ref > 0 && !driver->trFindByRef(ref)) {
      panel_.SetAndUpdateBrowser(0, eBrowRefLetzte, true, QString());
      panel_.Invalidate();
    }
    return;
  }
  TdbTreiber* driver = panel_.PBrowser->UsedDriver;
  // The key and reference come from the row the driver stands on after the deletion, and the list
  // is positioned exactly there.
  panel_.SetAndUpdateBrowserEx(driver->trBuildkeywithnumber(panel_.PBrowser->KeyNr), driver->trGetWorkRefNr(),
                               eBrowRefExakt, true);
  panel_.UpdateBrowserScreen();
  panel_.Invalidate();
}
