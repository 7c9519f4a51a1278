#pragma once
// The station data form of the EDI file: the participant, the responsible
// operator, the operators of a multi-operator station, the station and
// the remarks, shown before the EDI head is written.

#include "foundation/forms/vqform.h"
#include "output/entry_controls.h"

class TButton;
class TComboBox;
class TGroupBox;
class TMemo;

class Tuhfteilnehmer : public TvqForm {
 public:
  explicit Tuhfteilnehmer(TComponent* AOwner);

  // Participant.
  qy::EntryEdit* pcall = nullptr;
  qy::EntryEdit* ploc = nullptr;
  qy::EntryEdit* padr1 = nullptr;
  qy::EntryEdit* padr2 = nullptr;
  TComboBox* psect = nullptr;
  TComboBox* pband = nullptr;
  qy::EntryEdit* pclub1 = nullptr;
  qy::EntryEdit* pclub2 = nullptr;
  qy::EntryEdit* remail = nullptr;
  // Responsible operator.
  qy::EntryEdit* radr1 = nullptr;
  qy::EntryEdit* radr2 = nullptr;
  qy::EntryEdit* rname = nullptr;
  qy::EntryEdit* rpoco = nullptr;
  qy::EntryEdit* rcity = nullptr;
  qy::EntryEdit* rcoun = nullptr;
  // Multi-operator.
  qy::EntryEdit* mope1 = nullptr;
  qy::EntryEdit* mope2 = nullptr;
  // Station.
  qy::EntryEdit* rtrx = nullptr;
  qy::EntryEdit* rant = nullptr;
  qy::EntryEdit* rpower = nullptr;
  TMemo* rremarks = nullptr;
  qy::EntryCheckBox* cspeichern = nullptr;
  qy::EntryCheckBox* CheckBoxDOK = nullptr;
  TButton* btnok = nullptr;

 private:
  void FormCreate(TObject* Sender);
  TGroupBox* group(const char* name, const QString& caption, const QRect& bounds);
  // An edit with its label in front.
  qy::EntryEdit* edit(const char* name, TWinControl* parent, const QString& label, int labelLeft, int left, int top,
                      int width);
};
