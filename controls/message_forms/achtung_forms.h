/*
 * Declares a shared form that holds the button, the fitting values and the filling from a record,
 * and two thin subclasses that add only their constructors. The shared constructor is protected,
 * so just subclasses can be created.
 */
#pragma once
// The attention forms: a heading, a text and a "&Weiter" button.

#include "controls/message_forms/message_form.h"
#include "foundation/messages/message_records.h"

class TAchtungWinCtrl;

namespace qy {

class AttentionForm : public MessageForm {
 public:
  TvqBitBtn* vqBitBtn1 = nullptr;
  TAchtungWinCtrl* Ctrl;

  void DatenInForm(const TAchtungWinRec& R);

 protected:
  AttentionForm(TComponent* aowner, TAchtungWinCtrl* ctrl, const MessageFormLook& look, const MessageFit& fit);

 private:
  // Kept from construction because the fitting happens later, in DatenInForm.
  MessageFit fit_;
};

}  // namespace qy

class TAchtungForm : public qy::AttentionForm {
 public:
  TAchtungForm(TComponent* aowner, TAchtungWinCtrl* Ctrl);
};

class TAchtungFormBlinde : public qy::AttentionForm {
 public:
  TAchtungFormBlinde(TComponent* aowner, TAchtungWinCtrl* Ctrl);
};
