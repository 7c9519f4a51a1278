// The list panel's command layer: keys handed to the active view, the
// footer's navigation, the wheel, the SQL grid's scroll bar and deleting the
// current record after the safety question.

#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/vqbrow_panel.h"
#include "controls/edits/vqedit.h"
#include "platform/widgets/speed_button.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/program_hooks.h"
#include "layout/suchpanel/vqsuchpanel.h"
#include "platform/widgets/timer.h"
#include "storage/table/dbtreiber.h"

// ---- Keys

void TvqBrowPanel::BrowGridOnKeyDown(TObject*, TKeyCode& Key, TShiftState Shift) {
  inkeydown = true;
  qy::traceLine(QStringLiteral("TvqBrow.BrowGridOnKeyDown ") + QString::number(Key));
  BrowKeyDown(Key, Shift);
}

void TvqBrowPanel::BrowGridOnKeyUp(TObject*, TKeyCode& Key, TShiftState) {
  inkeydown = false;
  qy::traceLine(QStringLiteral("TvqBrow.BrowGridOnKeyUp ") + QString::number(Key));
}

void TvqBrowPanel::BrowKeyDown(TKeyCode& Key, TShiftState Shift) {
  if (Key != 0 && iProcessPostCommand(Shift, Key, false)) Key = 0;
}

bool TvqBrowPanel::iProcessPostCommand(TShiftState BS, TKeyCode BK, bool Status) {
  if (getBrowTyp() == eBrowTypListView) return false;
  return ActiveView()->iProcessPostCommand(BS, BK, Status);
}

bool TvqBrowPanel::ProcessPostCommand() {
  return PBrowser && events().OnProcessPostCommand ? events().OnProcessPostCommand() : false;
}

bool TvqBrowPanel::ViewEnterOrDelete(TKeyCode BK, bool gridFocused, bool& clearSearch) {
  const bool searchFocused = footer().eFooterSuchFeld && footer().eFooterSuchFeld->Focused();
  if (BK == VK_RETURN) {
    if (gridFocused && events().OnBrowEnter) {
      events().OnBrowEnter();
      return true;
    }
    if (searchFocused && events().OnBrowSuchfeldEnter) {
      events().OnBrowSuchfeldEnter();
      clearSearch = false;
      return true;
    }
    if (searchFocused && events().OnBrowEnter) {
      events().OnBrowEnter();
      return true;
    }
    return ProcessPostCommand();
  }
  if (gridFocused || searchFocused) {
    iLoeschen_Datensatz();
    return true;
  }
  clearSearch = false;
  return ProcessPostCommand();
}

// ---- Navigation

void TvqBrowPanel::FirstPage() {
  if (!EditorModus()) ActiveView()->FirstPage();
}

void TvqBrowPanel::LastPage() {
  if (!EditorModus()) ActiveView()->LastPage();
}

void TvqBrowPanel::PageDown() {
  if (!EditorModus()) ActiveView()->PageDown();
}

void TvqBrowPanel::PageUp() {
  if (!EditorModus()) ActiveView()->PageUp();
}

void TvqBrowPanel::lwLineDown() {
  if (!EditorModus()) ActiveView()->LineDown();
}

void TvqBrowPanel::lwLineUp() {
  if (!EditorModus()) ActiveView()->LineUp();
}

namespace {

// A footer command: nothing in editor mode, else OnBrowScroll, then the move.
void footerCommand(TvqBrowPanel& p, void (TvqBrowPanel::*move)()) {
  if (p.EditorModus()) return;
  if (p.events().OnBrowScroll) p.events().OnBrowScroll(&p);
  (p.*move)();
}

}  // namespace

void TvqBrowPanel::ErsterDatensatzKlick(TObject*) { footerCommand(*this, &TvqBrowPanel::FirstPage); }
void TvqBrowPanel::LetzterDatensatzKlick(TObject*) { footerCommand(*this, &TvqBrowPanel::LastPage); }
void TvqBrowPanel::NaechsteSeiteKlick(TObject*) { footerCommand(*this, &TvqBrowPanel::PageDown); }
void TvqBrowPanel::VorigeSeiteKlick(TObject*) { footerCommand(*this, &TvqBrowPanel::PageUp); }
void TvqBrowPanel::VorigerDatensatzKlick(TObject*) { footerCommand(*this, &TvqBrowPanel::lwLineUp); }
void TvqBrowPanel::NaechsterDatensatzKlick(TObject*) { footerCommand(*this, &TvqBrowPanel::lwLineDown); }

// ---- Wheel and scroll bar

void TvqBrowPanel::BrowMouseWheelDown(TObject* Sender, TShiftState, QPoint, bool& Handled) {
  if (!Handled) NaechsterDatensatzKlick(Sender);
  Handled = true;
}

void TvqBrowPanel::BrowMouseWheelUp(TObject* Sender, TShiftState, QPoint, bool& Handled) {
  if (!Handled) VorigerDatensatzKlick(Sender);
  Handled = true;
}

void TvqBrowPanel::BrowMouseWheel(TObject* Sender, TShiftState Shift, int WheelDelta, QPoint MousePos,
                                  bool& Handled) {
  if (WheelDelta <= 0)
    BrowMouseWheelDown(Sender, Shift, MousePos, Handled);
  else
    BrowMouseWheelUp(Sender, Shift, MousePos, Handled);
}

void TvqBrowPanel::ScrollBarVScroll(TObject*, TScrollCode ScrollCode, int& ScrollPos) {
  TBrowScrolling& s = scrolling();
  switch (getBrowTyp()) {
    case eBrowTypStringgrid:
      ActiveView()->OnScroll(ScrollCode, ScrollPos, s.ScrollBarMax);
      break;
    case eBrowTypDBGrid:
      if (!s.scrollvtimer) {
        s.scrollvtimer = new TTimer(this);
        s.scrollvtimer->SetEnabled(false);
        s.scrollvtimer->SetInterval(100);
        s.scrollvtimer->OnTimer = [this](TObject*) {
          TBrowScrolling& last = scrolling();
          last.scrollvtimer->SetEnabled(false);
          int pos = last.ScrollVScrollPos;
          View(eBrowTypDBGrid)->OnScroll(last.ScrollVScrollCode, pos, last.ScrollBarMax);
        };
      }
      s.ScrollVScrollCode = ScrollCode == scEndScroll ? scTrack : ScrollCode;
      s.ScrollVScrollPos = ScrollPos;
      s.scrollvtimer->SetEnabled(false);
      s.scrollvtimer->SetEnabled(true);
      break;
    default: break;  // the SQL list hides its scroll bars
  }
}

// ---- Maximising

void TvqBrowPanel::BrowMaxKlick(TObject*) {
  browmax = footer().btnFooterbrowmax->Down();
  followMaximised();
  if (events().OnDoBrowMax) events().OnDoBrowMax(this);
}

void TvqBrowPanel::Setbrowmax() {
  footer().btnFooterbrowmax->SetDown(true);
  browmax = true;
  followMaximised();
}

void TvqBrowPanel::followMaximised() {
  if (brLayout != ebrLayoutLang)
    if (TvqBrowDBListeCtrl* list = BrowDBListeCtrl()) list->Reinit_();
  // The search bar above the list keeps only its input row while the list
  // is maximised.
  if (auto* bar = dynamic_cast<TvqSuchPanel*>(ExternSuchpanel.get())) bar->AnpassungMaxMin();
}

// ---- Deletion

bool TvqBrowPanel::Before_Loesch() { return events().OnBefore_Loesch ? events().OnBefore_Loesch() : true; }

QString TvqBrowPanel::Loesch_Feld() {
  QString name = QStringLiteral("Datensatz");
  if (events().OnLoesch_Feld) events().OnLoesch_Feld(name);
  return name;
}

bool TvqBrowPanel::Datensatz_Loeschen() {
  if (events().OnDatensatz_Loeschen) return events().OnDatensatz_Loeschen();
  TdbTreiber* driver = PBrowser ? PBrowser->UsedDriver : nullptr;
  if (!driver) return false;
  // The SQL views stand on a row of their own: the driver reads to it in
  // key order, so that deleting moves on to the row that follows it.
  if (getBrowTyp() != eBrowTypStringgrid) {
    const int ref = GetCurrentDatRef();
    if (!driver->trFindByRef(ref)) return false;
    const QString key = driver->trBuildkeywithnumber(PBrowser->KeyNr);
    bool on = driver->trSearch(PBrowser->KeyNr, key, eDBLimitCache, eDBSearchGleich);
    while (on && driver->trGetWorkRefNr() != ref && driver->trBuildkeywithnumber(PBrowser->KeyNr) == key)
      on = driver->trNaechste(PBrowser->KeyNr);
    if (!on || driver->trGetWorkRefNr() != ref) {
      if (!driver->trFindByRef(ref)) return false;
    }
  }
  return driver->trLoesche(true, PBrowser->KeyNr);
}

void TvqBrowPanel::iLoeschen_Datensatz() {
  if (!iAktueller() || !Before_Loesch()) return;
  if (events().OnDatensatz_Loeschen) {
    events().OnDatensatz_Loeschen();
    return;
  }
  if (oMessages && oMessages->vqJaNeinFrage(QStringLiteral("Löschen"), QStringLiteral("Sicherheitsabfrage"),
                                            QStringLiteral("Löschen \"") + Loesch_Feld() + u'"', true))
    LoeschenNachFrage(6);
}

void TvqBrowPanel::LoeschenNachFrage(int ModalResult) {
  if (ModalResult != 6) return;
  const int ref = GetCurrentDatRef();
  if (!Datensatz_Loeschen()) {
    // The last row went without one to follow it: the list ends on the
    // row before it.
    TdbTreiber* driver = PBrowser ? PBrowser->UsedDriver : nullptr;
    if (driver && getBrowTyp() != eBrowTypStringgrid && ref > 0 && !driver->trFindByRef(ref)) {
      SetAndUpdateBrowser(0, eBrowRefLetzte, true, QString());
      Invalidate();
    }
    return;
  }
  TdbTreiber* driver = PBrowser->UsedDriver;
  SetAndUpdateBrowserEx(driver->trBuildkeywithnumber(PBrowser->KeyNr), driver->trGetWorkRefNr(),
                        eBrowRefExakt, true);
  UpdateBrowserScreen();
  Invalidate();
}
