#pragma once
// TContestEingabeStd2Form: the window "QSO ändern". It shows the record of
// its controller, reads it back and reacts to the operator: a changed call
// refreshes the multiplier field, the mode list brings the reports to the
// mode, band list and frequency follow each other, the DXCC button picks
// an entity from the prefix list, Return moves on and every way of closing
// (Escape, "Beenden [ESC]", the close box) closes with modal result 1, so
// that a changed contact is stored.

#include "foundation/forms/vqform.h"

class TComboBox;
class TLabel;
class TvqBitBtn;
class TvqEdit;
class TContestEingabeStd2Ctrl;
struct TContestEingabeStd2CtrlRec;

class TContestEingabeStd2Form : public TvqForm {
 public:
  TContestEingabeStd2Form(TComponent* AOwner, TContestEingabeStd2Ctrl* Ctrl);

  void DatenInForm(const TContestEingabeStd2CtrlRec& R);
  void DatenAusForm(TContestEingabeStd2CtrlRec& R);

  bool combobandinchange = false;
  bool inDateninform = false;
  TContestEingabeStd2Ctrl* Ctrl;

  TLabel* lnummer = nullptr;
  TLabel* lCall = nullptr;
  TvqEdit* eCall = nullptr;
  TLabel* lcall2 = nullptr;
  TvqEdit* eCall2 = nullptr;
  TLabel* lersts = nullptr;
  TvqEdit* eRSTs1 = nullptr;
  TvqEdit* eRSTs2 = nullptr;
  TvqEdit* eRSTs3 = nullptr;
  TvqEdit* eRSTs4 = nullptr;
  TLabel* lerstr = nullptr;
  TvqEdit* eRSTr1 = nullptr;
  TvqEdit* eRSTr2 = nullptr;
  TvqEdit* eRSTr3 = nullptr;
  TvqEdit* eRSTr4 = nullptr;
  TLabel* leMode = nullptr;
  TComboBox* combomode = nullptr;
  TvqEdit* emode = nullptr;
  TLabel* Label2 = nullptr;
  TComboBox* comboband = nullptr;
  TLabel* leDatum = nullptr;
  TvqEdit* eDatum = nullptr;
  TLabel* lezeit = nullptr;
  TvqEdit* ezeit = nullptr;
  TLabel* leqslw = nullptr;
  TvqEdit* eQSLw = nullptr;
  TLabel* leqslr = nullptr;
  TvqEdit* eqslr = nullptr;
  TLabel* lemulti = nullptr;
  TvqEdit* eMulti = nullptr;
  TvqBitBtn* btnHoleDXCC = nullptr;
  TLabel* Label4 = nullptr;
  TvqEdit* eName = nullptr;
  TLabel* Label5 = nullptr;
  TvqEdit* eQTH = nullptr;
  TLabel* Label6 = nullptr;
  TvqEdit* eFreq = nullptr;
  TvqBitBtn* BitBtn1 = nullptr;

 private:
  TvqEdit* edit(const char* name, int left, int top, int width, int maxLength, bool upper);
  TLabel* label(const char* name, int left, int top, const QString& caption);
  void FormCreate();
  void FormKeyDown(TKeyCode& Key);
  void eCallChange();
  void combomodeChange();
  void combobandChange();
  void eFreqExit();
  void btnHoleDXCCClick();
  // The DXCC button only beside the label "DXCC".
  void zeigeDXCCKnopf();
};
