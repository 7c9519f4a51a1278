/*
 * Adds only an accept step to the shared configuration window: it reads the form into fresh
 * records, has them checked if asked, and takes them over unless the check fails.
 */
#include "dialogs/configuration_window/eing_contest_std_form_qy7.h"

#include "dialogs/configuration/eing_cont_std_ctrl.h"

TEingContestStdFormQY7::TEingContestStdFormQY7(TComponent* AOwner, std::uint8_t wie_, bool BeimEnde_,
                                               TEingContStdCtrl* Ctrl_)
    : ConfigurationWindow(AOwner, wie_, BeimEnde_, Ctrl_) {
  SetName(QStringLiteral("EingContestStdFormQY7"));
}

bool TEingContestStdFormQY7::acceptStep(bool pruefen, bool vonDruck, bool vonStart) {
  return PruefeUndUebernimm(pruefen, vonDruck, vonStart);
}

bool TEingContestStdFormQY7::PruefeUndUebernimm(bool pruefen, bool vonDruck, bool vonStart) {
  TEingContStdCtrlRec R;
  TEingContStdCtrlZusatzRec RZ;
  DatenAusForm(R);
  DatenAusFormZusatz(RZ);
  if (pruefen) {
    Ctrl->CheckEingabe(R, RZ, vonDruck, vonStart, BeimEnde);
    Ctrl->CheckEingabeZusatz(R, RZ);
    // The second argument is false only for BeimEnde without vonDruck; with both set, or without
    // BeimEnde, it is true.
    if (!pruefeWerte(R, !BeimEnde || vonDruck)) return false;
  }
  return Uebernommen(vonDruck, vonStart);
}
