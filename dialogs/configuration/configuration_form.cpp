/*
 * Supplies the default form, which ignores the records given to it and ends its modal call at once
 * with the cancelled result.
 */
#include "dialogs/configuration/configuration_form.h"

namespace qy {
namespace {

// The form without a window: it keeps nothing and closes unconfirmed.
class ClosedConfigurationForm : public ConfigurationForm {
 public:
  void DatenInForm(const TEingContStdCtrlRec&) override {}
  void DatenAusForm(TEingContStdCtrlRec&) override {}
  void DatenInFormZusatz(const TEingContStdCtrlZusatzRec&) override {}
  void DatenAusFormZusatz(TEingContStdCtrlZusatzRec&) override {}
  // With this result execute returns before it reads the records back, so the empty DatenAusForm
  // there never leads to a save.
  int ShowTransparentModal() override { return configurationCancelled; }
  void markControl(const QString&, std::int32_t) override {}
  bool isNewLayout() const override { return true; }
};

}  // namespace

std::unique_ptr<ConfigurationForm> ConfigurationFormFactory::create(std::uint8_t, TEingContStdCtrl&,
                                                                    bool) {
  return std::make_unique<ClosedConfigurationForm>();
}

}  // namespace qy
