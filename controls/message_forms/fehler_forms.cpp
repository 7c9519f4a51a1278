/*
 * Builds the error dialogs on one shared form with a cancel button, and a variant whose second
 * button opens an address. Each subclass constructor hands over its look and fitting values and
 * calls buttonsBuilt after its last button. DatenInForm then puts in the text and fits the form,
 * which must happen before showing. The info variant keeps the address in infoziel until its
 * button is clicked.
 */
#include "controls/message_forms/fehler_forms.h"

#include <algorithm>

#include "foundation/text/cp1252.h"
#include "foundation/trace/language.h"
#include "foundation/web_access.h"

namespace qy {
namespace {

MessageFormLook errorLook(const char* name, bool screenReader, bool onTop) {
  return {name,
          screenReader,
          MessagePicture::Error,
          TextDeutschEnglisch(QStringLiteral("Fehler"), QStringLiteral("Error")),
          TextDeutschEnglisch(QStringLiteral("Fehlermeldung:"), QStringLiteral("Error message:")),
          onTop,
          false};
}

using Extra = MessageFit::Extra;
const MessageFit kFehler{true, false, eFontFaktorWidth, eFontFaktorHeight, 40, eFontFaktorHeight,
                         Extra::CaptionFramePlus10};
const MessageFit kFehlerBlinde{false, false, eFontFaktorWidth, eFontFaktorHeight, 20, eFontFaktorHeight,
                               Extra::CaptionFramePlus10};
const MessageFit kFehlerInfo{true, false, eFontFaktorWidth, eFontFaktorHeight, 20, eFontFaktorHeight,
                             Extra::CaptionFramePlus10};

}  // namespace

ErrorForm::ErrorForm(TComponent* aowner, const MessageFormLook& look, const MessageFit& fit)
    : MessageForm(aowner, look), fit_(fit) {
  // buttonsBuilt is left to the subclasses, because the info form still has a button to add.
  vqBitBtn1 = addButton(QStringLiteral("vqBitBtn1"), bkCancel, 0, 113);
  vqBitBtn1->SetCaption(TextDeutschEnglisch(QStringLiteral("&Abbrechen"), QStringLiteral("&Cancel")));
}

void ErrorForm::DatenInForm(const TFehlerWinRec& R) {
  // Only the text changes here; title and heading stay as the form was built.
  Label2->SetCaption(R.hinweis_text);
  fitToText(fit_, false, true, false);
}

}  // namespace qy

TFehlerForm::TFehlerForm(TComponent* aowner, TFehlerWinCtrl* Ctrl)
    : ErrorForm(aowner, qy::errorLook("FehlerForm", false, true), qy::kFehler), Ctrl(Ctrl) {
  buttonsBuilt();
}

TFehlerFormBlinde::TFehlerFormBlinde(TComponent* aowner, TFehlerWinCtrl* Ctrl)
    : ErrorForm(aowner, qy::errorLook("FehlerFormBlinde", true, false), qy::kFehlerBlinde), Ctrl(Ctrl) {
  buttonsBuilt();
}

TFehlerInfoForm::TFehlerInfoForm(TComponent* aowner, TFehlerInfoWinCtrl* Ctrl)
    : ErrorForm(aowner, qy::errorLook("FehlerInfoForm", false, false), qy::kFehlerInfo), Ctrl(Ctrl) {
  // A starting place only: Panel2Resize computes the left edge of both buttons from the panel's
  // width.
  vqBitBtn1->SetLeft(40);
  vqBitBtn2 = addButton(QStringLiteral("vqBitBtn2"), bkGAmpelgelb, 176, 265);
  vqBitBtn2->SetTop(24);
  vqBitBtn2->OnClick = [this](TObject* sender) { vqBitBtn2Click(sender); };
  buttonsBuilt();
}

void TFehlerInfoForm::DatenInForm(const TFehlerInfoWinRec& R) {
  vqBitBtn2->SetCaption(R.btnInfo_text);
  // Encoded here and decoded in vqBitBtn2Click, so an address arrives whole only when its
  // characters exist in that code page.
  infoziel = qy::cp1252::encode(R.Infoziel_text);
  ErrorForm::DatenInForm(TFehlerWinRec{R.hinweis_text});
}

void TFehlerInfoForm::Panel2Resize(TObject*) {
  // Replaces the base layout without calling it, so the bevel's width has to be set here too.
  const int W = Panel2->ClientWidth();
  Bevel1->SetWidth(W);
  const int gap = Wert2ScreenX(5, eFontFaktorWidth);
  vqBitBtn2->SetLeft(W - vqBitBtn2->Width() - gap);
  // Cancel sits in the middle of the room left of the info button, never
  // outside the window.
  vqBitBtn1->SetLeft(std::max(gap, vqBitBtn2->Left() / 2 - vqBitBtn1->Width() / 2));
}

void TFehlerInfoForm::vqBitBtn2Click(TObject*) {
  qy::Hook<qy::WebAccess>::get().Go2Internet(qy::cp1252::decode(infoziel));
}
