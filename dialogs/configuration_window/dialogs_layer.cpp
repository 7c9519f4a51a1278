/*
 * Creates the configuration window that the layout settings ask for and hands it out wrapped as
 * the form of the contest configuration. The factory builds the window, the wrapper passes calls
 * on to it and frees it when the wrapper is destroyed. The service layer at the end publishes the
 * factory and the DXCC choice through hooks, so their users need not know the window classes.
 */
#include "dialogs/configuration_window/dialogs_layer.h"

#include "contest/rules/contest_fkt.h"
#include "controls/bildressourcen_contest.h"
#include "dialogs/configuration/configuration_form.h"
#include "dialogs/configuration_window/eing_contest_std_form.h"
#include "dialogs/configuration_window/eing_contest_std_form_qy7.h"
#include "dialogs/dxcc_choice/pref_auswahl.h"
#include "dialogs/lists/daten_prefix_fkt.h"
#include "dialogs/qso_edit_window/qso_edit_windows.h"
#include "foundation/forms/layout_access.h"
#include "platform/widgets/application.h"

namespace qy {
namespace {

// The controller's view of a configuration window, which it frees at the
// end of its run.
class WindowForm : public ConfigurationForm {
 public:
  explicit WindowForm(ConfigurationWindow* window) : window_(window) {}
  ~WindowForm() override { window_->Free(); }
  void DatenInForm(const TEingContStdCtrlRec& R) override { window_->DatenInForm(R); }
  void DatenAusForm(TEingContStdCtrlRec& R) override { window_->DatenAusForm(R); }
  void DatenInFormZusatz(const TEingContStdCtrlZusatzRec& RZ) override { window_->DatenInFormZusatz(RZ); }
  void DatenAusFormZusatz(TEingContStdCtrlZusatzRec& RZ) override { window_->DatenAusFormZusatz(RZ); }
  int ShowTransparentModal() override { return window_->ShowTransparentModal(); }
  void markControl(const QString& name, std::int32_t colour) override { window_->markControl(name, colour); }
  // The answer comes from the type of the wrapped window, not from the layout setting, so it stays
  // right for this window even if the setting changes while it is open.
  bool isNewLayout() const override { return dynamic_cast<TEingContestStdFormQY7*>(window_) != nullptr; }

 private:
  ConfigurationWindow* window_;
};

class WindowFormFactory : public ConfigurationFormFactory {
 public:
  std::unique_ptr<ConfigurationForm> create(std::uint8_t wie, TEingContStdCtrl& ctrl, bool beimEnde) override {
    // The window shows the contest picture from the contest picture store.
    if (!oFormBildressourcenContest) new TFormBildressourcenContest(Application, TContestFkt::ListeBildNamen());
    // The two arms yield pointers to unrelated window classes; casting one to the base gives the
    // conditional a common type.
    ConfigurationWindow* window =
        Hook<LayoutAccess>::get().layoutQy5()
            ? static_cast<ConfigurationWindow*>(createForm<TEingContestStdFormQY7>(Application, wie, beimEnde, &ctrl))
            : createForm<TEingContestStdForm>(Application, wie, beimEnde, &ctrl);
    return std::make_unique<WindowForm>(window);
  }
};

// These objects have static storage because the layer below takes their addresses, which must stay
// valid for the whole run.
WindowFormFactory windowFormFactory;
DialogPrefixChoice dialogPrefixChoice;

}  // namespace

using namespace services;

const ServiceLayer dialogsLayer{"dialogs",
                                {hooked<ConfigurationFormFactory>(&windowFormFactory),
                                 hooked<PrefixChoice>(&dialogPrefixChoice),
                                 owned<TDatenPrefixFkt>(oDatenPrefixFkt),
                                 {&startQsoEditWindows, &stopQsoEditWindows}}};
}  // namespace qy
