#pragma once
// TQYModulContestFkt, the contest module's facade (one instance,
// oQYModulContestFkt, while the log window's layer runs): it holds the
// current contest for the whole run and opens the two big modal windows,
// the contest configuration (TEingContStdCtrl with its form) and the
// contest log window (TContestLogStd). The main window reaches it as
// qy::ContestModule; the configuration, the log window and the output
// writers read it as qy::ContestModuleAccess.

#include "dialogs/configuration/contest_module_access.h"
#include "mainwindow/contestbrow/contest_module.h"

class TContestLogStd;

class TQYModulContestFkt : public qy::ContestModule, public qy::ContestModuleAccess {
 public:
  void ZeigeContLog(TvqForm* VonForm) override;
  int ZeigeKonfigurationsfensterConteste(QChar ContestTyp, std::uint8_t ewie, bool ende) override;
  // The dialog run itself: the reference of the saved header, 0 when
  // nothing was saved to start.
  int DoEingabeContestStd(std::uint8_t wie, bool beimEnde, QChar contesttyp);

  // ---- What the configuration and the log window read
  TContestRec& AktContestRec() override { return ContestModule::AktContestRec; }
  // Both table objects are created when missing.
  TdbContest& aktdbContestKopf() override;
  TdbContest& aktdbContestKopfZus() override;
  QString ImportDateiname() override { return ContestModule::ImportDateiname; }
  void ZeigeHilfe(int context) override;

  // The log window while it is shown modally; nullptr otherwise.
  TContestLogStd* ContestLogStd = nullptr;
};

extern TQYModulContestFkt* oQYModulContestFkt;
