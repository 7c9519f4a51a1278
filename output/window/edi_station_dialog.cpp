/*
 * Lets the operator check the station data: the record is copied into the controls of
 * Tuhfteilnehmer, the form runs modally, and its contents are copied back. intoForm and fromForm
 * mirror each other, so a new field needs a line in both, or it is not shown or its edits are
 * lost.
 */
#include "output/window/edi_station_dialog.h"

#include "controls/edits/vqedit.h"
#include "output/window/edi_station_form.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/memo.h"

namespace qy {
namespace {

// The items of a combo box, then its text.
void setChoice(TComboBox* box, const QStringList& items, const QString& text) {
  // Clearing drops the items the form brought itself, such as the six of psect, so that only the
  // record's list is offered. The text goes in last, after the changes to the list.
  box->Items()->Clear();
  box->Items()->AddStrings(items);
  box->SetText(text);
}

void intoForm(const EdiStation& s, Tuhfteilnehmer& f) {
  f.SetCaption(s.caption);
  f.pcall->SetText(s.pcall);
  f.ploc->SetText(s.ploc);
  f.padr1->SetText(s.padr1);
  f.padr2->SetText(s.padr2);
  setChoice(f.psect, s.psectItems, s.psect);
  setChoice(f.pband, s.pbandItems, s.pband);
  f.pclub1->SetText(s.pclub1);
  f.pclub2->SetText(s.pclub2);
  f.remail->SetText(s.remail);
  f.rname->SetText(s.rname);
  f.radr1->SetText(s.radr1);
  f.radr2->SetText(s.radr2);
  f.rpoco->SetText(s.rpoco);
  f.rcity->SetText(s.rcity);
  f.rcoun->SetText(s.rcoun);
  f.mope1->SetText(s.mope1);
  f.mope2->SetText(s.mope2);
  f.rtrx->SetText(s.rtrx);
  f.rant->SetText(s.rant);
  f.rpower->SetText(s.rpower);
  f.rremarks->SetText(s.rremarks);
  f.cspeichern->SetChecked(s.cspeichern);
  f.CheckBoxDOK->SetChecked(s.CheckBoxDOK);
}

// The caption and the item lists are not read back, since they only feed the form.
void fromForm(const Tuhfteilnehmer& f, EdiStation& s) {
  s.pcall = f.pcall->Text();
  s.ploc = f.ploc->Text();
  s.padr1 = f.padr1->Text();
  s.padr2 = f.padr2->Text();
  s.psect = f.psect->Text();
  s.pband = f.pband->Text();
  s.pclub1 = f.pclub1->Text();
  s.pclub2 = f.pclub2->Text();
  s.remail = f.remail->Text();
  s.rname = f.rname->Text();
  s.radr1 = f.radr1->Text();
  s.radr2 = f.radr2->Text();
  s.rpoco = f.rpoco->Text();
  s.rcity = f.rcity->Text();
  s.rcoun = f.rcoun->Text();
  s.mope1 = f.mope1->Text();
  s.mope2 = f.mope2->Text();
  s.rtrx = f.rtrx->Text();
  s.rant = f.rant->Text();
  s.rpower = f.rpower->Text();
  s.rremarks = f.rremarks->Text();
  s.cspeichern = f.cspeichern->Checked();
  s.CheckBoxDOK = f.CheckBoxDOK->Checked();
}

}  // namespace

bool EdiStationForm::check(EdiStation& station) const {
  bool confirmed = false;
  runModal(createForm<Tuhfteilnehmer>(nullptr), [&](Tuhfteilnehmer& f) {
    intoForm(station, f);
    confirmed = f.ShowTransparentModal() == mrOk;
    // The copy back does not depend on the button: after a false result station also holds what
    // stood in the form. A caller that needs the old values has to keep its own copy.
    fromForm(f, station);
    return 0;
  });
  return confirmed;
}

}  // namespace qy
