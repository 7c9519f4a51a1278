#pragma once
// The yes/no question forms: "&Ja" (6), "&Nein" (7) and, when the
// controller asks for it (mitcancel), "Abbrechen" (2). The default answer
// (vorgabe) decides which button Enter answers. Escape and closing the
// window answer 2 in the normal form.

#include "controls/message_forms/message_form.h"
#include "foundation/messages/message_records.h"

class TJaNeinFrageWinCtrl;

namespace qy {

class QuestionForm : public MessageForm {
 public:
  TvqBitBtn* vqBitBtn1 = nullptr;  // bkYes
  TvqBitBtn* vqBitBtn2 = nullptr;  // bkNo
  TvqBitBtn* vqBitBtn3 = nullptr;  // bkCancel, shown with mitcancel
  TJaNeinFrageWinCtrl* Ctrl;

 protected:
  QuestionForm(TComponent* aowner, TJaNeinFrageWinCtrl* ctrl, const MessageFormLook& look);
  bool mitcancel() const;
  // Default button and focus by vorgabe.
  void applyVorgabe(bool vorgabe);
  void FormCreate(TObject* Sender) override;
  void Panel2Resize(TObject* Sender) override;
};

}  // namespace qy

class TJaNeinFrageForm : public qy::QuestionForm {
 public:
  // The controller is known before the creation handler runs.
  TJaNeinFrageForm(TComponent* aowner, TJaNeinFrageWinCtrl* Ctrl);
  void DatenInForm(const TJaNeinFrageWinRec& R);
  // Escape reaches the form's key handler before the No button, which is a
  // cancel button too, could take it.
  bool DialogKey(TKeyCode key, TShiftState shift) override;

 private:
  // Lays the form out again when it is shown.
  void FormShow(TObject* Sender);
  void vqBitBtn1Click(TObject* Sender);

  int label2Top_ = -1;  // Label2's place before FormShow moved it up
};

class TJaNeinFrageFormBlinde : public qy::QuestionForm {
 public:
  TJaNeinFrageFormBlinde(TComponent* aowner, TJaNeinFrageWinCtrl* Ctrl);
  void DatenInForm(const TJaNeinFrageWinRec& R);
};
