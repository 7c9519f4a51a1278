#pragma once
// Teingcont2alle: the entry helpers shared by the edits of "QSO ändern":
// selecting a mark's text, Return moving on in tab order, the reports
// brought to the chosen mode and the coupling of frequency and band list.
// One process-wide instance, oeingcont2alle, made by the dialogs' service
// layer.

#include "platform/widgets/basic_types.h"

class TComboBox;
class TForm;
class TObject;
class TvqEdit;

class Teingcont2alle {
 public:
  // Selects the edit's first 10 characters.
  void autosel(TvqEdit* edit);
  // Return (taken) moves the focus from sender to the focusable tab stop of
  // form with the next higher tab order, after the last one to the first.
  // Other keys pass.
  void keydown(TForm* form, TObject* sender, TKeyCode& key);
  // Both report edits brought to CW (cw) or phone.
  void setRST(bool cw, TvqEdit* rsts, TvqEdit* rstr);
  // The frequency edit left: the frequency normalised, or the selected
  // band's default when it lies in no band; the band list follows a
  // frequency of another band (with inchange set meanwhile).
  void eFreq2Combobox(TComboBox* band, TvqEdit* freq, bool& inchange);
};

extern Teingcont2alle* oeingcont2alle;
