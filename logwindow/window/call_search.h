#pragma once
// The small call search: a dialog that bounds a list of contacts to the
// calls beginning with the typed call's base call and places the list on
// the contact of the typed call. One dialog is kept between uses and made
// anew when the settings' setup number changed.

#include "foundation/forms/vqform.h"

class TLabel;
class TdbProject;
class TvqBitBtn;
class TvqBrowPanel;
class TvqEdit;
class TvqPanel;

class TSucheQE_ : public TvqForm {
 public:
  TSucheQE_(TComponent* aowner, TdbProject* dbProject, TvqBrowPanel* brow);
  void initMitDaten(TvqBrowPanel* brow, TdbProject* dbProject);
  void btnendeqy3Click(TObject* Sender);
  void FormKeyDown(TObject* Sender, TKeyCode& Key, TShiftState Shift);

  TvqEdit* eSuche = nullptr;
  TLabel* Label2 = nullptr;
  TvqBitBtn* btnAbbruchqy4 = nullptr;
  TvqBitBtn* btnendeqy4 = nullptr;
  TvqPanel* Panel1 = nullptr;
  TdbProject* dbProject = nullptr;
  TvqBrowPanel* brow = nullptr;
  // The list is sorted by key 5 (a log-book list) instead of 6 (a
  // contest list).
  bool qe_ = false;
  // The setup number the dialog was made for.
  int setupid = 0;
};

// Shows the small call search over brow; contest: brow lists contacts of
// a contest log, else of the suite's log book of dbProject.
void ZeigeSucheKlein(TvqBrowPanel* brow, TdbProject* dbProject, bool contest);
// The dialog kept between uses, or nullptr.
TSucheQE_* keptSmallSearch();
// Frees the kept dialog.
void removeSmallSearch();
