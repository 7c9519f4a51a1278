#pragma once
// How the contest configuration controller reaches its form. The window
// library installs a factory that builds the real form; until it does, the
// form of the default factory shows nothing and closes at once as if the
// operator had cancelled, so that nothing is changed.

#include <QString>
#include <cstdint>
#include <memory>

#include "dialogs/configuration/configuration_records.h"
#include "platform/hook.h"

class TEingContStdCtrl;

namespace qy {

// The modal results of the configuration form, numbered as the window
// layer numbers them.
inline constexpr int configurationStart = 1;      // "Contest starten": save and start
inline constexpr int configurationCancelled = 2;  // Escape, "Nein" or closed: nothing saved
inline constexpr int configurationSaved = 6;      // "Beenden" / "Schließen": save only

// The colour with which a control is marked as missing input (0x00BBGGRR).
inline constexpr std::int32_t missingInputColour = 0x8080FF;

class ConfigurationForm {
 public:
  virtual ~ConfigurationForm() = default;

  // Record to controls and back.
  virtual void DatenInForm(const TEingContStdCtrlRec& R) = 0;
  virtual void DatenAusForm(TEingContStdCtrlRec& R) = 0;
  virtual void DatenInFormZusatz(const TEingContStdCtrlZusatzRec& RZ) = 0;
  virtual void DatenAusFormZusatz(TEingContStdCtrlZusatzRec& RZ) = 0;
  // Shows the form modally; its modal result.
  virtual int ShowTransparentModal() = 0;
  // Marks the control of that name as missing input: its own colour
  // shows, set to colour where the control has one.
  virtual void markControl(const QString& name, std::int32_t colour) = 0;
  // Whether the form is the new layout (only that one is refilled after
  // an early save).
  virtual bool isNewLayout() const = 0;
};

class ConfigurationFormFactory {
 public:
  virtual ~ConfigurationFormFactory() = default;
  // The form for a new (wie 0) or changed log, driven by ctrl; beimEnde:
  // shown while the log window closes.
  virtual std::unique_ptr<ConfigurationForm> create(std::uint8_t wie, TEingContStdCtrl& ctrl,
                                                    bool beimEnde);
};

}  // namespace qy
