#pragma once
// TEingContestStdForm: the configuration window of the classic layout. It
// shows the start and end times and gives the program options of the log
// ("Programm- Einstellungen") their own check boxes. Its accept step asks
// about a missing region before it names the other gaps.

#include "dialogs/configuration_window/configuration_window.h"

class TEingContestStdForm : public ConfigurationWindow {
 public:
  TEingContestStdForm(TComponent* AOwner, std::uint8_t wie, bool BeimEnde, TEingContStdCtrl* Ctrl);

  void DatenInForm(const TEingContStdCtrlRec& R) override;
  void DatenAusForm(TEingContStdCtrlRec& R) override;

 private:
  bool acceptStep(bool pruefen, bool vonDruck, bool vonStart) override;
  // The QSL presets in one row, each text clear of the one before it at
  // whatever width the desktop's font gives it.
  void placeQslPresets();

  TGroupBox* groupProgramm = nullptr;
  TvqEdit* eqslw = nullptr;
  TvqEdit* eqslr = nullptr;
  TvqCheckBox* edatumauto = nullptr;
  TvqCheckBox* ezeitauto = nullptr;
  TvqCheckBox* eaktrsts = nullptr;
  TvqCheckBox* eaktrstr = nullptr;
  TvqCheckBox* eBandauto = nullptr;
  TvqCheckBox* crstsnichtsperren = nullptr;
  TvqCheckBox* cdoppelqso = nullptr;
  TvqCheckBox* cPrefixmenue = nullptr;
  TvqCheckBox* cwebabfrageLoc = nullptr;
  TvqCheckBox* cwebabfrageName = nullptr;
  TvqCheckBox* clfdnummerauto = nullptr;
  TvqEdit* elfdNummer = nullptr;
  TvqCheckBox* cmeldungen = nullptr;
  TvqBitBtn* btnAbbrechen = nullptr;
  bool sperreHinweise = false;
};
