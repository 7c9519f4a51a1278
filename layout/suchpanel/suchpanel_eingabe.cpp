// How the search bar answers the operator: typing fills the suggestion
// list and restarts the search timer; Enter, the magnifier, a pick and the
// timer's tick run the search through the owner's routine; Escape and the
// reset button end it.

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/panels/vqbrow.h"
#include "foundation/forms/vqform.h"
#include "foundation/program_hooks.h"
#include "foundation/strings/vqstrings.h"
#include "layout/suchpanel/vqsuchpanel.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/virtual_image.h"

namespace {

// For the trace lines only: Enter appears as 13, the down arrow as 40.
QString suchKeyText(TKeyCode key) { return QString::number(key); }

}  // namespace

// May be called repeatedly: an existing list is kept and at most gets its parent back, so its
// handlers are set once.
void TvqSuchPanel::createSuggestionList() {
  if (TListBox* list = ListBoxSuche.get()) {
    if (!list->Parent()) list->SetParent(hauptpanel.get());
    return;
  }
  auto* list = new TListBox(Owner());
  list->SetName(QStringLiteral("ListBoxSuche"));
  list->SetVisible(false);
  list->SetParent(hauptpanel.get());
  list->SetItemHeight(wy(13));
  list->SetTabOrder(1);
  list->OnClick = [this](TObject* sender) { OnlistboxsucheClick(sender); };
  list->OnDblClick = [this](TObject* sender) { OnlistboxsucheDblClick(sender); };
  list->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
    qy::traceLine(QStringLiteral("TvqSuchPanel.OnlistboxsucheMouseDown"));
    // Lets OnlistboxsucheClick tell a pick by mouse from a move by the arrow keys. The flag stays
    // set until a search, a reset or Escape in the list clears it.
    listboxsuche_clickvonmaus = true;
  };
  list->OnKeyDown = [this](TObject* sender, TKeyCode& key, TShiftState shift) {
    OnListboxSucheKeyDown(sender, key, shift);
  };
  ListBoxSuche = list;
}

void TvqSuchPanel::SetEingabe(const QString& s) {
  qy::traceLine(QStringLiteral("TvqSuchPanel.SetEingabe in (") + s + u')');
  esuche->SetText(s);
  qy::traceLine(QStringLiteral("TvqSuchPanel.SetEingabe out"));
}

// With no sender the search runs as if the magnifier was clicked, but the focus does not jump into
// the data list.
void TvqSuchPanel::DoSuche() { OnbtnsucheClick(nullptr); }

void TvqSuchPanel::restartSearchTimer() {
  if (!timersuche) return;
  // Switching off first makes the interval start anew, so quick typing leads to one search after
  // the last key rather than one per key.
  timersuche->SetEnabled(false);
  timersuche->SetEnabled(true);
}

void TvqSuchPanel::hideSuggestions() {
  if (TListBox* list = ListBoxSuche.get()) {
    list->Clear();
    list->Hide();
  }
}

// ---- Typing

void TvqSuchPanel::OnesucheChange(TObject*) {
  const QString text = esuche->Text();
  qy::traceLine(QStringLiteral("TvqSuchPanel.OnesucheChange in (") + text + u')');
  // Stopped while typing goes on; DoOnTimersuche starts it again after the search.
  if (TimerlFrueher) TimerlFrueher->SetEnabled(false);
  // The term goes in first, because the next call passes only the list to be filled.
  RegelMgr->SetSuchbegriff(text);
  QStringList suggestions;
  RegelMgr->SetSuchvorschlagListe(suggestions);
  if (TListBox* list = ListBoxSuche.get()) {
    list->Show();
    list->BringToFront();
    list->Items()->Assign(suggestions);
    // One row more than there are entries: 4 suggestions at 13 each give 65. With listboxMaxHeight
    // at 50 the list is cut to 50; a limit of 0 or less means none.
    int height = (int(suggestions.size()) + 1) * list->ItemHeight();
    if (listboxMaxHeight > 0) height = std::min(height, listboxMaxHeight);
    list->SetHeight(height);
    if (suggestions.isEmpty()) list->Hide();
  }
  restartSearchTimer();
  imgsuche->SetEnabled(!text.isEmpty());
  lsucheAnzahl->SetCaption(QString());
  qy::traceLine(QStringLiteral("TvqSuchPanel.OnesucheChange out (%1/SB:%2)")
                    .arg(QString::number(suggestions.size()), RegelMgr->GetSuchbegriff()));
}

void TvqSuchPanel::placeSuggestions() {
  TListBox* list = ListBoxSuche.get();
  if (!list || !list->Parent()) return;
  // Goes by way of screen coordinates because the input panel and the list can have different
  // parents. The point is the input panel's lower left corner.
  const QPoint below =
      list->Parent()->ScreenToClient(paneleingabe->ClientToScreen(QPoint(0, paneleingabe->Height())));
  // Only position and width are set here; the height stays as OnesucheChange worked it out.
  list->SetBounds(below.x() + pimgsucheug->Width(), below.y(), paneleingabe->Width(), list->Height());
}

void TvqSuchPanel::OnesucheKeyDown(TObject* Sender, TKeyCode& Key, TShiftState) {
  // Kept for the closing trace line, since Key is set to 0 once handled.
  const TKeyCode key = Key;
  qy::traceLine(QStringLiteral("TvqSuchPanel.OnesucheKeyDown in ") + suchKeyText(key));
  TvqForm* f = skalForm();
  TListBox* list = ListBoxSuche.get();
  if (f && list) {
    placeSuggestions();
    if (Key == VK_DOWN && Sender == esuche) {
      // Has to be set before the focus moves: OnesucheExit then returns early and leaves the list
      // and the buttons showing.
      sucheoffen = true;
      if (list->Count() > 0) {
        list->SetItemIndex(0);
        // The first entry becomes the term at once while the field keeps the typed text; the
        // restarted timer then searches for it.
        RegelMgr->SetSuchbegriff(list->Items()->Strings(0));
        if (list->CanFocus()) f->SetActiveControl(list);
        sucheoffen = false;
        Key = 0;
        restartSearchTimer();
      } else {
        // Nothing to choose from, so the down arrow leads into the data list instead. Key is not
        // cleared on this path.
        TWinControl* data = Brow ? Brow->GetDBControl() : nullptr;
        if (data && data->CanFocus()) f->SetActiveControl(data);
        sucheoffen = false;
      }
    } else if (Key == VK_ESCAPE) {
      // Only hides the list: the entries, the typed text and the term remain.
      list->Hide();
      Key = 0;
    } else if (Key == VK_RETURN && esuche->CanFocus()) {
      Key = 0;
      OnbtnsucheClick(Sender);
    }
  }
  qy::traceLine(QStringLiteral("TvqSuchPanel.OnesucheKeyDown out %1/SB:%2").arg(suchKeyText(key), RegelMgr->GetSuchbegriff()));
}

// The list's handler goes first. If it takes Enter or Escape it sets Key to 0, and the field's
// handler then finds no key to act on, so one Enter does not search twice. With the list hidden,
// the first call does nothing and the second decides.
void TvqSuchPanel::OnSucheKeyDown(TObject* Sender, TKeyCode& Key, TShiftState Shift) {
  const TKeyCode key = Key;
  qy::traceLine(QStringLiteral("TvqSuchPanel.OnsucheKeyDown in ") + suchKeyText(key));
  OnListboxSucheKeyDown(Sender, Key, Shift);
  OnesucheKeyDown(Sender, Key, Shift);
  qy::traceLine(QStringLiteral("TvqSuchPanel.OnsucheKeyDown out ") + suchKeyText(key));
}

void TvqSuchPanel::OnesucheEnter(TObject* Sender) {
  // Shown on entry even if the field is empty; OnesucheExit hides both again unless text was
  // entered.
  btnreset->Show();
  btninfo->Show();
  highlight();
  if (OnEditEnter) OnEditEnter(Sender);
}

void TvqSuchPanel::OnesucheExit(TObject*) {
  // The focus is on its way into the suggestion list.
  if (sucheoffen) return;
  TvqForm* f = skalForm();
  if (!f) return;
  const bool withText = !esuche->Text().isEmpty();
  btninfo->SetVisible(withText);
  btnreset->SetVisible(withText);
  // The list stays open if it is the control that now has the focus.
  if (TListBox* list = ListBoxSuche.get(); list && f->ActiveControl() != list) list->Hide();
  endHighlight();
}

// ---- The suggestion list

void TvqSuchPanel::OnlistboxsucheClick(TObject*) {
  qy::traceLine(QStringLiteral("TvqSuchPanel.OnlistboxsucheClick in"));
  TListBox* list = ListBoxSuche.get();
  if (list && list->ItemIndex() >= 0) {
    // Held as a copy, because a search started below may clear the list.
    const QString entry = list->Items()->Strings(list->ItemIndex());
    RegelMgr->SetSuchbegriff(entry);
    if (listboxsuche_clickvonmaus) {
      esuche->SetText(entry);
      btnsuche->Click();
    } else {
      // Moved there by the keys: the entry is searched, the field keeps
      // what was typed.
      DoOnBtnSuchePrim();
      AktualisiereFrueher();
    }
  }
  qy::traceLine(QStringLiteral("TvqSuchPanel.OnlistboxsucheClick out /SB:") + RegelMgr->GetSuchbegriff());
}

void TvqSuchPanel::OnlistboxsucheDblClick(TObject* Sender) {
  qy::traceLine(QStringLiteral("TvqSuchPanel.OnlistboxsucheDblClick in"));
  TListBox* list = ListBoxSuche.get();
  if (list && list->ItemIndex() >= 0) {
    esuche->SetText(list->Items()->Strings(list->ItemIndex()));
    // The sender is passed on, so the focus moves to the data list only if that sender is the
    // field.
    OnbtnsucheClick(Sender);
  }
  qy::traceLine(QStringLiteral("TvqSuchPanel.OnlistboxsucheDblClick out"));
}

void TvqSuchPanel::OnListboxSucheKeyDown(TObject* Sender, TKeyCode& Key, TShiftState) {
  TListBox* list = ListBoxSuche.get();
  if (!list || !list->Visible()) return;
  const TKeyCode key = Key;
  qy::traceLine(QStringLiteral("TvqSuchPanel.OnListboxSucheKeyDown in ") + suchKeyText(key));
  if (Key == VK_RETURN) {
    Key = 0;
    // Enter without a selection takes the first entry. With no entries at all, the text in the
    // field is searched as typed.
    if (list->Count() > 0 && list->ItemIndex() < 0) list->SetItemIndex(0);
    if (list->ItemIndex() >= 0) esuche->SetText(list->Items()->Strings(list->ItemIndex()));
    OnbtnsucheClick(Sender);
  } else if (Key == VK_ESCAPE) {
    Key = 0;
    listboxsuche_clickvonmaus = false;
    // Unlike Escape in the field, this also empties the list.
    hideSuggestions();
  }
  qy::traceLine(QStringLiteral("TvqSuchPanel.OnListboxSucheKeyDown out %1/SB:%2")
                    .arg(suchKeyText(key), RegelMgr->GetSuchbegriff()));
}

// ---- The search

void TvqSuchPanel::OnbtnsucheClick(TObject* Sender) {
  qy::traceLine(QStringLiteral("TvqSuchPanel.OnbtnsucheClick in"));
  // Cleared so that the next move by arrow keys is not taken for a mouse pick.
  listboxsuche_clickvonmaus = false;
  hideSuggestions();
  // Only the term is put in capitals; the field keeps the operator's spelling.
  RegelMgr->SetSuchbegriff(oStrings->AnsiUpperCase(esuche->Text()));
  qy::traceLine(QStringLiteral("TvqSuchPanel.OnbtnsucheClick /SB:") + RegelMgr->GetSuchbegriff());
  DoOnBtnSuchePrim();
  // Enter in the field goes on into the list.
  if (Sender == esuche && Brow) {
    TWinControl* data = Brow->GetDBControl();
    TvqForm* f = skalForm();
    if (data && f && data->CanFocus()) f->SetActiveControl(data);
  }
  AktualisiereFrueher();
  qy::traceLine(QStringLiteral("TvqSuchPanel.OnbtnsucheClick out /SB:") + RegelMgr->GetSuchbegriff());
}

// The one place where the owner's search routine is called; button, list, timer and reset all end
// up here. The term must already be set in RegelMgr.
void TvqSuchPanel::DoOnBtnSuchePrim() {
  qy::traceLine(QStringLiteral("TvqSuchPanel.DoOnBtnSuchePrim in"));
  // A search still waiting on the timer would otherwise repeat this one.
  if (timersuche) timersuche->SetEnabled(false);
  const TCursor previous = Screen ? Screen->Cursor() : crDefault;
  if (Screen) Screen->SetCursor(crHourGlass);
  // The owner's errors end its search, not the bar's.
  try {
    if (DoOnBtnSuche) DoOnBtnSuche(this);
  } catch (...) {
  }
  // Reached after an error too, since the catch above lets nothing through; otherwise the
  // hourglass would stay.
  if (Screen) Screen->SetCursor(previous);
  qy::traceLine(QStringLiteral("TvqSuchPanel.DoOnBtnSuchePrim out"));
}

void TvqSuchPanel::DoOnTimersuche(TObject*) {
  qy::traceLine(QStringLiteral("TvqSuchPanel.DoOnTimersuche in"));
  // Makes each start of the timer good for one tick only.
  if (timersuche) timersuche->SetEnabled(false);
  DoOnBtnSuchePrim();
  if (TimerlFrueher) {
    // Restarted after the search, so its interval counts from the end of it. A click calls
    // AktualisiereFrueher directly instead.
    TimerlFrueher->SetEnabled(false);
    TimerlFrueher->SetEnabled(true);
  }
  qy::traceLine(QStringLiteral("TvqSuchPanel.DoOnTimersuche out"));
}

// ---- Ending the search

void TvqSuchPanel::Reset() {
  qy::traceLine(QStringLiteral("TvqSuchPanel.OnbtnresetClick in"));
  listboxsuche_clickvonmaus = false;
  hideSuggestions();
  esuche->SetText(QString());
  RegelMgr->SetSuchbegriff(QString());
  // The owner searches once more, now with an empty term. This also stops the timer if clearing
  // the text has started it.
  DoOnBtnSuchePrim();
  if (TvqForm* f = skalForm()) f->SetActiveControl(nullptr);
  qy::traceLine(QStringLiteral("TvqSuchPanel.OnbtnresetClick out /SB:") + RegelMgr->GetSuchbegriff());
}

// Closes one stage per call: an open list first, then the search itself. False means there was
// nothing to close, because the focus is not in the field or both the text and the term are empty.
bool TvqSuchPanel::CloseSuche() {
  if (TListBox* list = ListBoxSuche.get(); list && list->Visible()) {
    list->Hide();
    return true;
  }
  TvqForm* f = skalForm();
  if (!f || f->ActiveControl() != esuche) return false;
  if (RegelMgr->GetSuchbegriff().isEmpty() && esuche->Text().isEmpty()) return false;
  Reset();
  f->SetActiveControl(nullptr);
  return true;
}
