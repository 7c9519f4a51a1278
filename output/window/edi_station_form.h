#pragma once
// The station data form of the EDI file: the participant, the responsible
// operator, the operators of a multi-operator station, the station and
// the remarks, shown before the EDI head is written.

#include "foundation/forms/vqform.h"

class TButton;
class TComboBox;
class TGroupBox;
class TMemo;
class TvqCheckBox;
class TvqEdit;

class Tuhfteilnehmer : public TvqForm {
 public:
  explicit Tuhfteilnehmer(TComponent* AOwner);

  // Participant.
  TvqEdit* pcall = nullptr;
  TvqEdit* ploc = nullptr;
  TvqEdit* padr1 = nullptr;
  TvqEdit* padr2 = nullptr;
  TComboBox* psect = nullptr;
  TComboBox* pband = nullptr;
  TvqEdit* pclub1 = nullptr;
  TvqEdit* pclub2 = nullptr;
  TvqEdit* remail = nullptr;
  // Responsible operator.
  TvqEdit* radr1 = nullptr;
  TvqEdit* radr2 = nullptr;
  TvqEdit* rname = nullptr;
  TvqEdit* rpoco = nullptr;
  TvqEdit* rcity = nullptr;
  TvqEdit* rcoun = nullptr;
  // Multi-operator.
  TvqEdit* mope1 = nullptr;
  TvqEdit* mope2 = nullptr;
  // Station.
  TvqEdit* rtrx = nullptr;
  TvqEdit* rant = nullptr;
  TvqEdit* rpower = nullptr;
  TMemo* rremarks = nullptr;
  TvqCheckBox* cspeichern = nullptr;
  TvqCheckBox* CheckBoxDOK = nullptr;
  TButton* btnok = nullptr;

 private:
  void FormCreate(TObject* Sender);
  TGroupBox* group(const char* name, const QString& caption, const QRect& bounds);
  // An edit with its label in front.
  TvqEdit* edit(const char* name, TWinControl* parent, const QString& label, int labelLeft, int left, int top,
                      int width);
};
