/*
 * Keeps no state of its own: each method works on the controls its caller passes in. setRST and
 * eFreq2Combobox read them, ask the qy entry rules and write the answer back, while autosel and
 * keydown deal with selection and focus. The global pointer starts out null and is set elsewhere.
 */
#include "dialogs/qso_edit_window/eingcont2alle.h"

#include <climits>

#include "controls/edits/vqedit.h"
#include "dialogs/qso_edit/qso_entry_rules.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/form.h"

Teingcont2alle* oeingcont2alle = nullptr;

void Teingcont2alle::autosel(TvqEdit* edit) {
  edit->SetSelStart(0);
  edit->SetSelLength(10);
}

void Teingcont2alle::keydown(TForm* form, TObject* sender, TKeyCode& key) {
  if (key != VK_RETURN) return;
  key = 0;
  const auto* from = dynamic_cast<TWinControl*>(sender);
  const int own = from ? from->TabOrder() : -1;
  TWinControl* next = nullptr;
  TWinControl* first = nullptr;
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* c = dynamic_cast<TWinControl*>(form->Components(i));
    if (!c || c == from || !c->TabStop() || !c->CanFocus()) continue;
    const int order = c->TabOrder();
    // One pass finds both targets whatever the component order: from tab order 3 with candidates
    // 5, 1 and 4, next goes from 5 to 4 and first ends at 1.
    if (!first || order < first->TabOrder()) first = c;
    if (order > own && (!next || order < next->TabOrder())) next = c;
  }
  if (!next) next = first;
  if (next) form->SetActiveControl(next);
}

void Teingcont2alle::setRST(bool cw, TvqEdit* rsts, TvqEdit* rstr) {
  for (TvqEdit* e : {rsts, rstr}) {
    const QString s = qy::reportForMode(e->Text(), cw);
    if (s != e->Text()) e->SetText(s);
  }
}

void Teingcont2alle::eFreq2Combobox(TComboBox* band, TvqEdit* freq, bool& inchange) {
  double typed = 0;
  freq->GetValueX(typed);
  QStringList bands;
  for (int i = 0; i < band->Items()->Count(); ++i) bands.append(band->Items()->Strings(i));
  const qy::FrequencyAndBand r = qy::frequencyLeft(typed, bands, band->ItemIndex());
  // A negative index leaves the band list as it is; the frequency is written back either way.
  if (r.bandIndex >= 0) {
    inchange = true;
    band->SetItemIndex(r.bandIndex);
    inchange = false;
  }
  freq->SetValue(r.mhz);
}
