/*
 * Builds the two attention dialogs from one shared form, which gets its look and its fitting
 * values from the subclass constructors and adds the single button itself. DatenInForm has to run
 * before the form is shown, because it puts in heading and text and fits the form to them.
 */
#include "controls/message_forms/achtung_forms.h"

#include "foundation/trace/language.h"

namespace qy {
namespace {

// The last value stands where hintLook passes escapeCancels; it is on for both attention forms.
MessageFormLook attentionLook(const char* name, bool screenReader, bool onTop) {
  return {name,
          screenReader,
          MessagePicture::Attention,
          TextDeutschEnglisch(QStringLiteral("Achtung"), QStringLiteral("Attention")),
          TextDeutschEnglisch(QStringLiteral("Achtung:"), QStringLiteral("Attention:")),
          onTop,
          true};
}

}  // namespace

AttentionForm::AttentionForm(TComponent* aowner, TAchtungWinCtrl* ctrl, const MessageFormLook& look,
                             const MessageFit& fit)
    : MessageForm(aowner, look), Ctrl(ctrl), fit_(fit) {
  vqBitBtn1 = addButton(QStringLiteral("vqBitBtn1"), bkWeiter, 0, 105);
  buttonsBuilt();
}

void AttentionForm::DatenInForm(const TAchtungWinRec& R) {
  setHeading(R.ueberschrift_text, false);
  Label2->SetCaption(R.hinweis_text);
  // Has to follow the captions it fits the form to.
  fitToText(fit_, false, true, false);
}

}  // namespace qy

namespace {
using Extra = qy::MessageFit::Extra;
}

TAchtungForm::TAchtungForm(TComponent* aowner, TAchtungWinCtrl* Ctrl)
    : AttentionForm(aowner, Ctrl, qy::attentionLook("AchtungForm", false, true),
                    {true, false, eFontFaktorWidth, eFontFaktorHeight, 40, eFontFaktorWidth,
                     Extra::ScaledCaptionFramePlus10}) {}

// Unlike the normal form, this one has the screen-reader look and is not kept on top.
TAchtungFormBlinde::TAchtungFormBlinde(TComponent* aowner, TAchtungWinCtrl* Ctrl)
    : AttentionForm(aowner, Ctrl, qy::attentionLook("AchtungFormBlinde", true, false),
                    {false, false, eFontFaktorWidth, eFontFaktorHeight, 40, eFontFaktorHeight,
                     Extra::CaptionFramePlus10}) {}
