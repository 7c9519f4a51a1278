#pragma once
// The insert question: a contact being inserted exists already in the
// target log; the operator chooses overwrite, skip or add (each for this
// one or for all) or stops. Answers 1 to 7 in the buttons' order; closing
// the window answers 7, "abbrechen", so that nothing is overwritten.

#include <QString>

#include "foundation/forms/vqform.h"

class TLabel;
class TvqBitBtn;
class TToolsFrageEinfuegenCtrl;

struct TToolsFrageEinfuegenCtrlRec {
  QString l1_s;
};

class TToolsFrageEinfuegenForm : public TvqForm {
 public:
  TToolsFrageEinfuegenForm(TComponent* aowner, TToolsFrageEinfuegenCtrl* Ctrl);

  void DatenInForm(const QString& Frage);
  void DatenAusForm(TToolsFrageEinfuegenCtrlRec& R);
  // The chosen answer; 7 until a button is clicked.
  int Antwort() const { return antwort_; }

  TToolsFrageEinfuegenCtrl* Ctrl;
  TLabel* Label2 = nullptr;
  TLabel* Label1 = nullptr;
  TvqBitBtn* BitBtn[7] = {};

 private:
  int antwort_ = 7;
};

class TToolsFrageEinfuegenCtrl {
 public:
  TToolsFrageEinfuegenCtrl(TComponent* aowner, const QString& Frage) : aowner(aowner), Frage(Frage) {}
  // 1 to 7; 0 when the dialog fails.
  int Execute();

  TComponent* aowner;
  QString Frage;
};
