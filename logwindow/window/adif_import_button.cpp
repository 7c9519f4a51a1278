// The log window's import of an ADIF file, refused while the entry holds a
// contact the operator began: the dialog, then every record
// of the file through the entry and save of a typed contact while the
// progress window shows how far it got and offers to stop, then one
// message that counts what was read, refused and stored, and names each
// record refused or stored other than the file gives it.

#include <QElapsedTimer>

#include "dialogs/configuration/contest_module_access.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/progress_window.h"
#include "logwindow/window/adif_import_form.h"
#include "logwindow/window/contest_log_std.h"
#include "platform/widgets/application.h"
#include "platform/widgets/timer.h"

namespace {

// The progress shows about this often; each showing lets the windows
// answer (a paint, a click on "Abbrechen").
constexpr qint64 progressEveryMs = 100;

QString progressLine(int done, int total) {
  return QStringLiteral("Datensatz %1 von %2").arg(done).arg(total);
}

}  // namespace

void TContestLogStd::btnadifimportClick(TObject*) {
  // The records go through the entry: a contact the operator began stays
  // his, and the import waits until it is saved or cleared.
  if (const QString refusal = model_->importRefusal(); !refusal.isEmpty()) {
    oMessages->vqHinweis(QString(), QString(), refusal, false);
    return;
  }
  TContestAdifimportCtrl ctrl(Application, qy::Hook<qy::ContestModuleAccess>::installed()->AktContestRec());
  if (!ctrl.Execute()) return;
  // The clock must not tick into a record while a message of the check is
  // shown; the model brings it back as it was.
  dynamic_cast<TTimer*>(FindComponent(QStringLiteral("timerzeit")))->SetEnabled(false);
  const int total = int(ctrl.tsadifdatei->size());
  std::unique_ptr<qy::ProgressWindow> progress = qy::Hook<qy::ProgressWindows>::get().Init(
      {QStringLiteral("ADIF-Import"), progressLine(0, total), total, true, false, true});
  progress->Execute();
  QElapsedTimer shown;
  shown.start();
  // Shown after the first record, then now and then, and after the last.
  // In between the record next in hand is noted: should it show a notice,
  // the window beside the notice names that record. A stop counts after
  // every record: "Abbrechen" clicked beside a notice of the record in
  // hand, or while an update let the events be handled, ends the import
  // before the next record can ask anything.
  const qy::AdifProgress step = [&](int done, int all) {
    if (done == 1 || done == all || shown.elapsed() >= progressEveryMs) {
      shown.restart();
      bool cancel = false;
      progress->UpdateAnzeige(progressLine(done, all), done, cancel, 0);
      if (cancel) return false;
    }
    if (done < all) progress->noteProgress(progressLine(done + 1, all), done);
    return !progress->cancelAsked();
  };
  qy::AdifImportCounts counts;
  inModel([&] {
    counts = qy::importAdif(*model_, *ctrl.tsadifdatei, ctrl.tsadiffelder, ctrl.modebandcheck, ctrl.datumzeitcheck,
                            step);
  });
  progress.reset();
  counts.cutRecord = ctrl.cutRecord;
  oMessages->vqHinweis(QString(), QString(), counts.message(), false);
}
