/*
 * Shows a hint with one button and, on request, a check box whose state can be read back. A closed
 * form is only hidden and may be filled again, so DatenInForm sets texts, check box visibility and
 * button kind on each call. The box and the button share one panel, and Panel2Resize keeps them
 * apart.
 */
#include "controls/message_forms/hinweis_forms.h"

#include "foundation/forms/winskal.h"
#include "foundation/forms/layout_access.h"
#include "foundation/trace/language.h"

namespace qy {
namespace {

MessageFormLook hintLook(const char* name, bool screenReader, bool onTop, bool escapeCancels) {
  return {name,
          screenReader,
          MessagePicture::Hint,
          TextDeutschEnglisch(QStringLiteral("Hinweis"), QStringLiteral("Note")),
          TextDeutschEnglisch(QStringLiteral("Hinweis:"), QStringLiteral("Note:")),
          onTop,
          escapeCancels};
}

}  // namespace

HintForm::HintForm(TComponent* aowner, THinweisWinCtrl* ctrl, const MessageFormLook& look,
                   const MessageFit& fit)
    : MessageForm(aowner, look), Ctrl(ctrl), fit_(fit) {
  vqBitBtn1 = addButton(QStringLiteral("vqBitBtn1"), bkClose, 0, 105);
  ccheck = new TCheckBox(this);
  ccheck->SetName(QStringLiteral("ccheck"));
  ccheck->SetParent(Panel2);
  ccheck->SetBounds(16, 40, 185, 17);
  ccheck->SetCaption(TextDeutschEnglisch(QStringLiteral("Meldung nicht mehr anzeigen"),
                                         QStringLiteral("Do not show this message again")));
  ccheck->SetAutoSize(true);
  ccheck->SetVisible(false);
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
  buttonsBuilt();
}

void HintForm::DatenInForm(const THinweisWinRec& R) {
  setTitle(R.caption_text, false);
  setHeading(R.ueberschrift_text, false);
  Label2->SetCaption(R.hinweis_text);
  // Set before the fitting and placing below, since Panel2Resize reads this visibility.
  ccheck->SetVisible(R.check_visible);
  fitToText(fit_, false, true, false);
  if (R.check_visible) {
    // Room for the box and the button beside it.
    const int room = checkBoxRight() + vqBitBtn1->Width() + Wert2ScreenX(16, eFontFaktorWidth);
    // The form is only widened. Unscaled, a box 185 wide at 16 ends at 209 with its gap; a button
    // of 105 and a margin of 16 make 330, so a form 300 wide grows to 330 and one of 400 stays.
    if (ClientWidth() < room) SetClientWidth(room);
  }
  // Called directly because the box may have appeared or gone without the panel changing its size.
  Panel2Resize(Panel2);
  if (R.weiter) {
    setButtonKind(vqBitBtn1, bkWeiter);
    Hook<LayoutAccess>::get().AnpassungButtonsQy5(this, GetSkalForm());
  } else if (vqBitBtn1->vqKind() == bkWeiter) {  // a kept form
    // A form filled before with weiter would otherwise keep that button for a plain hint.
    setButtonKind(vqBitBtn1, bkClose);
  }
}

int HintForm::checkBoxRight() {
  // Computed at each call, as the box sizes itself to its caption.
  return ccheck->Left() + ccheck->Width() + Wert2ScreenX(8, eFontFaktorWidth);
}

void HintForm::Panel2Resize(TObject* Sender) {
  // The base places the button first, then the box may push it to the right but never to the left:
  // with the box ending at 209, a button at 150 moves to 209 and one at 250 stays.
  MessageForm::Panel2Resize(Sender);
  if (ccheck->Visible()) vqBitBtn1->SetLeft(std::max(vqBitBtn1->Left(), checkBoxRight()));
}

void HintForm::DatenAusForm(THinweisWinRec& R) const { R.check_checked = ccheck->Checked(); }

// Hiding keeps the form alive, so DatenAusForm can still read the check box after closing; the
// controller frees the form later.
void HintForm::FormClose(TObject*, TCloseAction& Action) { Action = caHide; }

}  // namespace qy

namespace {
using Extra = qy::MessageFit::Extra;
}

THinweisForm::THinweisForm(TComponent* aowner, THinweisWinCtrl* Ctrl)
    : HintForm(aowner, Ctrl, qy::hintLook("HinweisForm", false, true, true),
               {true, false, eFontFaktorWidth, eFontFaktorHeight, 40, eFontFaktorHeight,
                Extra::ScaledTwoCaptionsFramePlus10}) {}

THinweisFormBlinde::THinweisFormBlinde(TComponent* aowner, THinweisWinCtrl* Ctrl)
    : HintForm(aowner, Ctrl, qy::hintLook("HinweisFormBlinde", true, true, true),
               {false, false, eFontFaktorWidth, eFontFaktorWidth, 40, eFontFaktorWidth,
                Extra::CaptionFramePlus10}) {}

// The only hint form that is neither on top nor has escapeCancels set.
THinweisFormNichtOnTop::THinweisFormNichtOnTop(TComponent* aowner, THinweisWinCtrl* Ctrl)
    : HintForm(aowner, Ctrl, qy::hintLook("HinweisFormNichtOnTop", false, false, false),
               {true, false, eFontFaktorWidth, eFontFaktorHeight, 40, eFontFaktorHeight,
                Extra::CaptionFramePlus10}) {}

void THinweisFormNichtOnTop::FormCreate(TObject*) {
  // Replaces the base's creation handler without calling it; the scaling is left out when there is
  // no oWinskal.
  if (oWinskal) SetScaled(oWinskal->Skal10(this, false));
  qy::Hook<qy::LayoutAccess>::get().FormQy4(this, true, true, true, nullptr);
}
