#pragma once
// The error forms: "Fehlermeldung:", the error text and a "&Abbrechen"
// button. TFehlerInfoForm adds a second button that opens a web or mail
// address (infoziel) and leaves the dialog open.

#include <QByteArray>

#include "controls/message_forms/message_form.h"
#include "foundation/messages/message_records.h"

class TFehlerWinCtrl;
class TFehlerInfoWinCtrl;

namespace qy {

class ErrorForm : public MessageForm {
 public:
  TvqBitBtn* vqBitBtn1 = nullptr;

  void DatenInForm(const TFehlerWinRec& R);

 protected:
  ErrorForm(TComponent* aowner, const MessageFormLook& look, const MessageFit& fit);

 private:
  MessageFit fit_;
};

}  // namespace qy

class TFehlerForm : public qy::ErrorForm {
 public:
  TFehlerForm(TComponent* aowner, TFehlerWinCtrl* Ctrl);
  TFehlerWinCtrl* Ctrl;
};

class TFehlerFormBlinde : public qy::ErrorForm {
 public:
  TFehlerFormBlinde(TComponent* aowner, TFehlerWinCtrl* Ctrl);
  TFehlerWinCtrl* Ctrl;
};

class TFehlerInfoForm : public qy::ErrorForm {
 public:
  TFehlerInfoForm(TComponent* aowner, TFehlerInfoWinCtrl* Ctrl);
  void DatenInForm(const TFehlerInfoWinRec& R);

  TvqBitBtn* vqBitBtn2 = nullptr;
  TFehlerInfoWinCtrl* Ctrl;
  // The address the info button opens, in the system code page.
  QByteArray infoziel;

 protected:
  void Panel2Resize(TObject* Sender) override;

 private:
  void vqBitBtn2Click(TObject* Sender);
};
