#pragma once
// TEingContestStdFormQY7: the configuration window of the newer layout. Its
// accept step marks every missing field and names them in one message.

#include "dialogs/configuration_window/configuration_window.h"

class TEingContestStdFormQY7 : public ConfigurationWindow {
 public:
  TEingContestStdFormQY7(TComponent* AOwner, std::uint8_t wie, bool BeimEnde, TEingContStdCtrl* Ctrl);

 private:
  bool acceptStep(bool pruefen, bool vonDruck, bool vonStart) override;
  bool PruefeUndUebernimm(bool pruefen, bool vonDruck, bool vonStart);
};
