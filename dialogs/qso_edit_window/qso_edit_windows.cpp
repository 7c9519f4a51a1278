/*
 * Connects the edit controller to its window and to the prefix list through two hooks. Once
 * started, the installed factory answers a request for a form with a wrapper that passes records
 * and the modal call on to a new window. Stopping undoes the start in reverse, so both hooks are
 * cleared before the shared entry helper is destroyed.
 */
#include "dialogs/qso_edit_window/qso_edit_windows.h"

#include <memory>

#include "dialogs/qso_edit/qso_edit_form.h"
#include "dialogs/qso_edit_window/contest_eingabe_std2_form.h"
#include "dialogs/lists/daten_prefix_fkt.h"
#include "dialogs/qso_edit_window/eingcont2alle.h"
#include "platform/widgets/application.h"

namespace qy {
namespace {

// The controller's view of the window, which it frees at the end of its
// run.
class QsoEditWindow : public QsoEditForm {
 public:
  explicit QsoEditWindow(TContestEingabeStd2Form* window) : window_(window) {}
  // The wrapper ends the window's life, so the window must not be used after it.
  ~QsoEditWindow() override { window_->Free(); }
  void DatenInForm(const TContestEingabeStd2CtrlRec& R) override { window_->DatenInForm(R); }
  void DatenAusForm(TContestEingabeStd2CtrlRec& R) override { window_->DatenAusForm(R); }
  int ShowTransparentModal() override { return window_->ShowTransparentModal(); }

 private:
  TContestEingabeStd2Form* window_;
};

class QsoEditWindowFactory : public QsoEditFormFactory {
 public:
  std::unique_ptr<QsoEditForm> create(TContestEingabeStd2Ctrl& ctrl) override {
    return std::make_unique<QsoEditWindow>(createForm<TContestEingabeStd2Form>(Application, &ctrl));
  }
};

// The DXCC button picks from the prefix list.
class PrefixListPick : public PrefixPick {
 public:
  QString HoleDXCC(const QString& aktuell) override {
    QString prefix, dxcc;
    // Only the DXCC is handed back; the picked prefix is dropped.
    pickPrefixDXCC(prefix, dxcc, aktuell);
    return dxcc;
  }
};

// The hooks are given the bare addresses of these two objects, which therefore live at namespace
// scope.
QsoEditWindowFactory qsoEditWindowFactory;
PrefixListPick prefixListPick;
std::unique_ptr<Teingcont2alle> eingcont2alle;

}  // namespace

void startQsoEditWindows() {
  eingcont2alle = std::make_unique<Teingcont2alle>();
  oeingcont2alle = eingcont2alle.get();
  Hook<QsoEditFormFactory>::install(&qsoEditWindowFactory);
  Hook<PrefixPick>::install(&prefixListPick);
}

void stopQsoEditWindows() {
  Hook<PrefixPick>::install(nullptr);
  Hook<QsoEditFormFactory>::install(nullptr);
  // Cleared before the reset, so the global pointer never refers to a destroyed helper.
  oeingcont2alle = nullptr;
  eingcont2alle.reset();
}

}  // namespace qy
