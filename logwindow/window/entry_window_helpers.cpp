/*
 * Marks entry labels by colour, moves the focus between entry fields, filters keys of the call
 * field and carries window and column sizes to and from the log header. Nothing is kept here
 * between calls: the font colour of a label is itself the record of its mark, which the next call
 * reads back. One group of marking functions finds labels through the owning form and resets them
 * to black, the other finds them on the entry panel and resets them to a colour fetched for that
 * panel. Enter is passed on by calling the focused control's key-down handler directly.
 */
#include "logwindow/window/entry_window_helpers.h"

#include <QStringList>
#include <cmath>

#include "contest/log/cont_log_alle.h"
#include "contest/tables/db_contest.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/panels/vqbrow.h"
#include "controls/vqgrafik.h"
#include "foundation/forms/vqform.h"
#include "foundation/forms/winskal.h"
#include "foundation/strings/stored_call.h"
#include "foundation/strings/vqstrings.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/keys.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/speed_button.h"
#include "settings/setups.h"

namespace qy {

using namespace Qt::StringLiterals;

namespace {

// Only feldLabels tests this limit; panelLabels takes labels whatever their Tag is.
constexpr int unmarked = 9999;

// The labels among the controls owned by owner that are the caption of a
// field and take part in the marking.
QList<TLabel*> feldLabels(const TComponent* owner) {
  // The search goes by ownership, so labels are found on whichever panel of the form they lie.
  QList<TLabel*> labels;
  for (int i = 0; i < owner->ComponentCount(); ++i)
    if (auto* l = dynamic_cast<TLabel*>(owner->Components(i)); l && l->FocusControl() && l->Tag() < unmarked)
      labels.append(l);
  return labels;
}

QList<TLabel*> panelLabels(const TPanel* panel) {
  QList<TLabel*> labels;
  for (TControl* c : panel->controls())
    if (auto* l = dynamic_cast<TLabel*>(c); l && l->FocusControl()) labels.append(l);
  return labels;
}

// Null when there is no form, no scaling form or no active control. A label that passed the
// FocusControl test never matches null, so Reseteffekte then spares none.
TWinControl* focused(TvqForm* aktivForm) {
  TvqForm* form = aktivForm ? aktivForm->GetSkalForm() : nullptr;
  return form ? form->ActiveControl() : nullptr;
}

// The resting colour for the panel functions. It is fetched at each use, so it follows the panel
// as it is at that moment.
TColor contrast(const TPanel* panel) { return oGrafik->GetColorSchwarzWeiss_gc(panel); }

}  // namespace

void Reseteffekte(TForm* OwnerForm, TvqForm* aktivForm) {
  const TWinControl* active = focused(aktivForm);
  for (TLabel* l : feldLabels(OwnerForm)) {
    // Black is set only over the two marking colours; a label in some other colour keeps it.
    const TColor colour = l->Font()->Color();
    if ((colour == clMaroon || colour == clRed) && l->FocusControl() != active) l->Font()->SetColor(clBlack);
  }
}

// The reset goes by the form's active control, not by sender. While the form still reports another
// control as active, the label of that one keeps its colour next to the new red one.
void SetRedAktControl(TForm* OwnerForm, TvqForm* aktivform, TObject* sender) {
  Reseteffekte(OwnerForm, aktivform);
  for (TLabel* l : feldLabels(OwnerForm))
    if (l->FocusControl() == sender) l->Font()->SetColor(clRed);
}

void SetMaroonMouseControl(TForm* OwnerForm, TvqForm* aktivform, TObject* sender) {
  Reseteffekte(OwnerForm, aktivform);
  // This test comes after the reset: moving onto the focused field clears a maroon label left
  // elsewhere, but its own label stays as it is.
  if (sender == focused(aktivform)) return;
  for (TLabel* l : feldLabels(OwnerForm))
    if (l->FocusControl() == sender && l->Font()->Color() != clMaroon) l->Font()->SetColor(clMaroon);
}

void SetMaroonMouseLabel(TForm* OwnerForm, TvqForm* aktivform, TObject* sender) {
  Reseteffekte(OwnerForm, aktivform);
  auto* l = dynamic_cast<TLabel*>(sender);
  if (l && l->FocusControl() && l->FocusControl() != focused(aktivform)) l->Font()->SetColor(clMaroon);
}

void SetLabelColorEditMouseEnter(TPanel* paneleingabe, TObject* Sender) {
  // One pass both marks and clears, so maroon left on another field's label goes even if no leave
  // event came for it. Red is recognised by colour alone, without asking for the focus.
  for (TLabel* l : panelLabels(paneleingabe)) {
    if (l->FocusControl() == Sender) {
      if (l->Font()->Color() != clRed) l->Font()->SetColor(clMaroon);
    } else if (l->Font()->Color() == clMaroon) {
      l->Font()->SetColor(contrast(paneleingabe));
    }
  }
}

void SetLabelColorEditMouseLeave(TPanel* paneleingabe, TObject* Sender) {
  for (TLabel* l : panelLabels(paneleingabe))
    if (l->FocusControl() == Sender && l->Font()->Color() != clRed) l->Font()->SetColor(contrast(paneleingabe));
}

void SetLabelColorMouseEnter(TPanel* paneleingabe, TObject* Sender) {
  for (TLabel* l : panelLabels(paneleingabe))
    if (l->Font()->Color() == clMaroon) l->Font()->SetColor(contrast(paneleingabe));
  auto* l = dynamic_cast<TLabel*>(Sender);
  // The loop above may just have cleared this same label, so it is marked afterwards. A label
  // whose field is hidden gets no mark.
  if (l && l->FocusControl() && l->FocusControl()->Visible() && l->Font()->Color() != clRed)
    l->Font()->SetColor(clMaroon);
}

void SetLabelColorMouseLeave(TPanel* paneleingabe, TObject* Sender) {
  auto* l = dynamic_cast<TLabel*>(Sender);
  if (l && l->FocusControl() && l->Font()->Color() != clRed) l->Font()->SetColor(contrast(paneleingabe));
}

void btnDefaultClick_(TvqForm* aktivform) {
  TWinControl* active = focused(aktivform);
  // With nothing focused both casts give null, so the function returns before active is
  // dereferenced.
  const bool field = dynamic_cast<TvqEdit*>(active) || dynamic_cast<TListBox*>(active);
  if (!field || !active->OnKeyDown) return;
  // The handler takes the key by reference and may change it; the local variable absorbs that.
  TKeyCode key = VK_RETURN;
  active->OnKeyDown(active, key, TShiftState{});
}

void CallKeyPress(TvqEdit* Sender, QChar& Key, TForm* AktivForm) {
  // A zero shows as the settings ask, also one typed slashed (a key of
  // Nordic keyboards): the call holds the digit either way.
  if (qy::storedCall(QString(Key)) == u"0"_s)
    Key = Sender->MitNull && oSetups->getWeitere()->MitNull ? qy::kSlashedZero : u'0';
  // Other keys and other edits end here, with a zero already replaced above. What follows is for
  // "#" in the call field.
  if (Key != u'#' || Sender->Name() != u"eCall") return;
  // The edit shows capitals: "/P" counts as "/p".
  if (!Sender->Text().contains(u"/p"_s, Qt::CaseInsensitive)) Sender->SetText(Sender->Text() + u"/p"_s);
  // The caret goes behind the text, whether or not "/p" was just added.
  Sender->SetSelStart(int(Sender->Text().size()));
  // Replacing the key keeps "#" out of the edit. The handler that runs next belongs to the form's
  // focused control, not necessarily to Sender; if AktivForm is no TvqForm, none runs.
  Key = QChar(VK_RETURN);
  btnDefaultClick_(dynamic_cast<TvqForm*>(AktivForm));
}

void eCallKeyDownPrim(TObject* Sender, TForm* OwnerForm, TvqForm* aktivform, TPanel* paneleingabe,
                      TPanel* panel2, TvqEdit* eMode) {
  // Slots are compared and sorted as text, so numeric order depends on equal width: "010" sorts
  // after "009", while "10" would sort before "9".
  const auto tabSlot = [](const TWinControl* c) { return oStrings->NullStr(c->TabOrder(), 3); };
  const bool modeExtra = eMode && eMode->CanFocus() && eMode->Parent() != paneleingabe;
  QStringList order;
  for (int i = 0; i < OwnerForm->ComponentCount(); ++i) {
    auto* e = dynamic_cast<TvqEdit*>(OwnerForm->Components(i));
    if (e && e->CanFocus() && e->TabStop() && e->Parent() == paneleingabe && !order.contains(tabSlot(e)))
      order.append(tabSlot(e));
  }
  // A number that eMode shares with a panel edit stays a single slot, and the target search below
  // then picks eMode.
  if (modeExtra && !order.contains(tabSlot(eMode))) order.append(tabSlot(eMode));
  order.sort();
  if (order.isEmpty()) return;
  auto* sender = dynamic_cast<TWinControl*>(Sender);
  QString nextSlot;
  // With slots 001, 002 and 004, a sender on 004 has index 2; value(3) is out of range and yields
  // the first slot, 001. A sender outside the list moves on only if it is an edit on panel2, and
  // then to the first slot.
  if (const qsizetype i = sender ? order.indexOf(tabSlot(sender)) : -1; i >= 0)
    nextSlot = order.value(i + 1, order.first());
  else if (dynamic_cast<TvqEdit*>(Sender) && sender->Parent() == panel2)
    nextSlot = order.first();
  if (nextSlot.isEmpty()) return;
  TWinControl* target = nullptr;
  if (modeExtra && tabSlot(eMode) == nextSlot) {
    target = eMode;
  } else {
    for (TControl* c : paneleingabe->controls())
      if (auto* e = dynamic_cast<TvqEdit*>(c); e && tabSlot(e) == nextSlot) {
        target = e;
        break;
      }
  }
  if (target && aktivform) aktivform->GetSkalForm()->SetActiveControl(target);
}

bool NaechstesEingabeFeld(TObject* sender, TvqEdit* eRSTr4, TvqEdit* eRSTr3, TvqEdit* eRSTr2, TvqEdit* eRSTr1,
                          bool swlmode, TvqEdit* eqth, TvqEdit* ezeit, TvqEdit* edatum, TvqForm* aktivForm) {
  TvqEdit* next = nullptr;
  // With eqth hidden, the last exchange field in use leads to the time: eRSTr4, or eRSTr3 if
  // eRSTr4 is hidden, or eRSTr2 if eRSTr3 is hidden; in swlmode it is eRSTr1. With eqth visible,
  // only eqth leads there.
  if (!eqth->Visible()) {
    if ((sender == eRSTr4 && !swlmode) || (sender == eRSTr3 && !swlmode && eRSTr4 && !eRSTr4->Visible()) ||
        (sender == eRSTr2 && !swlmode && eRSTr3 && !eRSTr3->Visible()) || (sender == eRSTr1 && swlmode))
      next = ezeit;
  } else if (sender == eqth) {
    next = ezeit;
  }
  if (sender == ezeit) next = edatum;
  // False means the focus was left alone, also when the chosen field cannot take it.
  if (!next || !next->CanFocus()) return false;
  aktivForm->GetSkalForm()->SetActiveControl(next);
  return true;
}

void EnableButtonsOben(bool en, TPanel* panelButtonsObena, TPanel* panelButtonsObenb, TPanel* panelButtonsUnten,
                       TLabel* lBrowCaption) {
  // With en false the buttons stay as they are and only the caption changes.
  if (en) {
    for (TPanel* bar : {panelButtonsObena, panelButtonsObenb})
      for (TControl* c : bar->controls())
        if (dynamic_cast<TSpeedButton*>(c)) c->SetEnabled(true);
    for (TControl* c : panelButtonsUnten->controls())
      if (dynamic_cast<TSpeedButton*>(c) || dynamic_cast<TvqBitBtn*>(c) || dynamic_cast<TBitBtn*>(c))
        c->SetEnabled(false);
  }
  lBrowCaption->SetCaption(TContLogAlle::listenCaption(lBrowCaption->Caption(), en));
}

void ShowKorrekturWindow(TContLogAlle& log, TvqForm* KorrForm, TdbContest& dbContestKopf) {
  // Read before the window opens, so that the header table can be set back to this record whatever
  // happens meanwhile.
  const int ref = dbContestKopf.getWorkRefNr();
  const TContLogAlle::FensterPosition before = log.korrekturPosition();
  if (before.width > 0) {
    // The client size is kept: the frame the window gets when it shows
    // must not add to it on every opening.
    KorrForm->SetPosition(poDesigned);
    KorrForm->SetLeft(before.left);
    KorrForm->SetTop(before.top);
    KorrForm->SetClientWidth(before.width);
    KorrForm->SetClientHeight(before.height);
  }
  KorrForm->ShowTransparentModal();
  // The modal call has returned by now, and the form still exists, so its final place can be read.
  log.merkeKorrekturPosition({KorrForm->Left(), KorrForm->Top(), KorrForm->ClientWidth(), KorrForm->ClientHeight()});
  dbContestKopf.reloadRef(ref);
}

int GetLogSpalten(int i, TvqBrow* brow, TdbContest& dbContestKopf, bool formskaliert) {
  const int stored = TContLogAlle::gespeicherteLogSpalte(dbContestKopf.getRecKopf(), i);
  const double scale = brow->FScale > 0 ? brow->FScale : 1.0;
  // If the conversion gives 80, a font factor of 1.25 and a list scale of 1.5 make 150. A list
  // scale of zero or less counts as 1, as it would otherwise wipe out the width.
  const int width = int(std::nearbyint(oWinskal->Wert2Screenalt(formskaliert, stored, brow->GetSkalForm()) *
                                       oSetups->getFontSkalFaktor() * scale));
  return width <= 1 ? 100 : width;
}

void speicherLogSpalten(TvqBrow* brow, TdbContest& dbContestKopf, bool formskaliert) {
  // Fixed columns are skipped, so the first entry belongs to the first movable column. Without a
  // grid the list is passed on empty.
  QList<int> widths;
  // The columns of the list's grid view, once the record browser made it.
  if (const TStringGrid* grid = brow->BrowStringGrid)
    for (int c = grid->FixedCols(); c < grid->ColCount(); ++c)
      widths.append(formskaliert ? oWinskal->Screen2Wertalt(true, grid->ColWidths(c), brow->GetSkalForm())
                                 : grid->ColWidths(c));
  TContLogAlle::speicherLogSpalten(widths, brow->brLayout != ebrLayoutLang, false, dbContestKopf);
}

}  // namespace qy
