#pragma once
// The hint forms: a text with a close button ("&Schließen", or "&Weiter"
// for a hint that leads on) and an optional check box "Meldung nicht mehr
// anzeigen", whose state DatenAusForm gives back. A closed hint form is only
// hidden, so its controller can show it again.

#include "controls/message_forms/message_form.h"
#include "foundation/messages/message_records.h"
#include "platform/widgets/check_box.h"

class THinweisWinCtrl;

namespace qy {

class HintForm : public MessageForm {
 public:
  TvqBitBtn* vqBitBtn1 = nullptr;
  TCheckBox* ccheck = nullptr;
  THinweisWinCtrl* Ctrl;

  void DatenInForm(const THinweisWinRec& R);
  void DatenAusForm(THinweisWinRec& R) const;

 protected:
  HintForm(TComponent* aowner, THinweisWinCtrl* ctrl, const MessageFormLook& look, const MessageFit& fit);
  // The close button stays clear of the check box.
  void Panel2Resize(TObject* Sender) override;

 private:
  void FormClose(TObject* Sender, TCloseAction& Action);
  // Where the check box ends, with a small gap.
  int checkBoxRight();

  MessageFit fit_;
};

}  // namespace qy

class THinweisForm : public qy::HintForm {
 public:
  THinweisForm(TComponent* aowner, THinweisWinCtrl* Ctrl);
};

class THinweisFormBlinde : public qy::HintForm {
 public:
  THinweisFormBlinde(TComponent* aowner, THinweisWinCtrl* Ctrl);
};

// Not on top of other windows, and laid out with the suite's fonts.
class THinweisFormNichtOnTop : public qy::HintForm {
 public:
  THinweisFormNichtOnTop(TComponent* aowner, THinweisWinCtrl* Ctrl);

 protected:
  void FormCreate(TObject* Sender) override;
};
