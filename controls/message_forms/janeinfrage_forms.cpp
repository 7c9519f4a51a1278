/*
 * Asks a yes/no question with an optional cancel button and answers through the modal result. The
 * forms read mitcancel from their controller, both at creation and when they are filled, so the
 * controller must outlive them. Filling sets the texts, fits the form and picks the default
 * button; the normal form fits once more when shown. That form is kept and reused, so its
 * DatenInForm first undoes what the last showing changed.
 */
#include "controls/message_forms/janeinfrage_forms.h"

#include "controls/message_forms/message_controllers.h"
#include "foundation/trace/language.h"

namespace qy {
namespace {

// Escape cancels only in the normal form: the last value is the opposite of screenReader.
MessageFormLook questionLook(const char* name, bool screenReader) {
  return {name,
          screenReader,
          MessagePicture::Question,
          TextDeutschEnglisch(QStringLiteral("Abfrage"), QStringLiteral("Query")),
          TextDeutschEnglisch(QStringLiteral("Abfrage:"), QStringLiteral("Query:")),
          true,
          !screenReader};
}

}  // namespace

QuestionForm::QuestionForm(TComponent* aowner, TJaNeinFrageWinCtrl* ctrl, const MessageFormLook& look)
    : MessageForm(aowner, look), Ctrl(ctrl) {
  vqBitBtn1 = addButton(QStringLiteral("vqBitBtn1"), bkYes, 0, 81);
  vqBitBtn2 = addButton(QStringLiteral("vqBitBtn2"), bkNo, 0, 81);
  vqBitBtn3 = addButton(QStringLiteral("vqBitBtn3"), bkCancel, 0, 116);
  // Built for every question but hidden at first; FormCreate decides whether it shows, and
  // Panel2Resize chooses the layout by that.
  vqBitBtn3->SetVisible(false);
  for (TvqBitBtn* button : buttons) button->SetWordWrap(true);
  buttonsBuilt();
}

bool QuestionForm::mitcancel() const { return Ctrl && Ctrl->mitcancel; }

void QuestionForm::FormCreate(TObject* Sender) {
  MessageForm::FormCreate(Sender);
  vqBitBtn3->SetVisible(mitcancel());
  // With a cancel button, Escape belongs to it alone: the No button stops
  // being a cancel button, so Escape cannot answer No.
  vqBitBtn2->SetCancel(!mitcancel());
  // Needed because the third button's visibility, just set, changes the arrangement.
  Panel2Resize(Panel2);
}

void QuestionForm::applyVorgabe(bool vorgabe) {
  vqBitBtn1->SetDefault(vorgabe);
  vqBitBtn2->SetDefault(!vorgabe);
  // Focus follows the default, since a focused button takes Enter itself. With Yes as default,
  // focus is moved only when it is on No; otherwise it stays where it is.
  if (!vorgabe)
    SetActiveControl(vqBitBtn2);
  else if (ActiveControl() == vqBitBtn2)  // a kept form that answered No before
    SetActiveControl(vqBitBtn1);
}

void QuestionForm::Panel2Resize(TObject*) {
  const int W = Panel2->ClientWidth();
  Bevel1->SetWidth(W);
  const int gap = Wert2ScreenX(5, eFontFaktorWidth);
  // Unscaled, with W 400, a gap of 5 and Yes and No 81 wide: with Cancel, No is centred at 159,
  // Yes goes to 73 and Cancel to 245. Without it, Yes goes to 114 and ends at 195, and No starts
  // at 206.
  if (vqBitBtn3->Visible()) {
    vqBitBtn2->SetLeft((W - vqBitBtn2->Width()) / 2);
    vqBitBtn1->SetLeft(vqBitBtn2->Left() - gap - vqBitBtn1->Width());
    vqBitBtn3->SetLeft(vqBitBtn2->Left() + vqBitBtn2->Width() + gap);
  } else {
    vqBitBtn1->SetLeft(W / 2 - vqBitBtn1->Width() - gap);
    vqBitBtn2->SetLeft(W / 2 + Wert2ScreenX(6, eFontFaktorWidth));
  }
}

}  // namespace qy

// ---- TJaNeinFrageForm

namespace {
// Used when the form is filled; FormShow fits with kFrageShow instead.
const qy::MessageFit kFrageDaten{true, false, eFontFaktorHeight, eFontFaktorHeight, 40, eFontFaktorHeight,
                                 qy::MessageFit::Extra::ScaledCaptionFramePlus10};
const qy::MessageFit kFrageShow{false, true, eFontFaktorWidth, eFontFaktorHeight, 40, eFontFaktorHeight,
                                qy::MessageFit::Extra::TwoCaptionsFrame};
const qy::MessageFit kFrageBlinde{false, true, eFontFaktorWidth, eFontFaktorWidth, 40, eFontFaktorHeight,
                                  qy::MessageFit::Extra::CaptionFramePlus10};
}  // namespace

TJaNeinFrageForm::TJaNeinFrageForm(TComponent* aowner, TJaNeinFrageWinCtrl* Ctrl)
    : QuestionForm(aowner, Ctrl, qy::questionLook("JaNeinFrageForm", false)) {
  swallowsEscape = true;
  SetClientWidth(440);
  SetClientHeight(204);
  vqBitBtn1->OnClick = [this](TObject* sender) { vqBitBtn1Click(sender); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

bool TJaNeinFrageForm::DialogKey(TKeyCode key, TShiftState shift) {
  if (key == VK_ESCAPE) {
    // FormKeyDown gets a copy it can change; a 0 coming back means the key is used up, and only
    // then does Escape stop here.
    TKeyCode k = key;
    FormKeyDown(this, k, shift);
    if (k == 0) return true;
  }
  return QuestionForm::DialogKey(key, shift);
}

void TJaNeinFrageForm::DatenInForm(const TJaNeinFrageWinRec& R) {
  // Scrolling and a moved label may be left from the last showing and must be undone before the
  // new text is fitted.
  unscrollText();
  if (label2Top_ >= 0) {
    // A kept form: the text goes back below the heading in the form's font.
    Label2->SetTop(label2Top_);
    Label2->SetParentFont(true);
    label2Top_ = -1;
  }
  setTitle(R.caption_text, true);
  setHeading(R.ueberschrift_text, true);
  Label2->SetCaption(R.frage_text);
  fitToText(kFrageDaten, mitcancel(), true, false);
  applyVorgabe(R.vorgabe);
}

void TJaNeinFrageForm::FormShow(TObject*) {
  unscrollText();
  // Without a heading the text takes over its place, height and style. The old top is stored
  // first: with Label1 at 16 and Label2 at 40, label2Top_ becomes 40, the text moves to 16, and
  // the next DatenInForm puts it back at 40.
  if (Label1->Caption().isEmpty()) {
    label2Top_ = Label2->Top();
    Label2->SetTop(Label1->Top());
    Label2->Font()->SetHeight(Label1->Font()->Height());
    Label2->Font()->SetStyle(Label1->Font()->Style());
  }
  // Fitted again because the text's place and font may have changed since DatenInForm.
  fitToText(kFrageShow, mitcancel(), false, true);
  UnterdrueckeFlackern(false);
  RescaleZweiterMonitor();
}

void TJaNeinFrageForm::vqBitBtn1Click(TObject*) { SetModalResult(mrYes); }

// ---- TJaNeinFrageFormBlinde

TJaNeinFrageFormBlinde::TJaNeinFrageFormBlinde(TComponent* aowner, TJaNeinFrageWinCtrl* Ctrl)
    : QuestionForm(aowner, Ctrl, qy::questionLook("JaNeinFrageFormBlinde", true)) {
  SetClientWidth(442);
  SetClientHeight(197);
}

void TJaNeinFrageFormBlinde::DatenInForm(const TJaNeinFrageWinRec& R) {
  // Nothing has to be undone first, as the controller makes a new form of this type for each
  // question.
  setTitle(R.caption_text, false);
  setHeading(R.ueberschrift_text, false);
  Label2->SetCaption(R.frage_text);
  fitToText(kFrageBlinde, mitcancel(), true, false);
  applyVorgabe(R.vorgabe);
}
