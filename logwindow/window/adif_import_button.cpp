// The log window's import of an ADIF file: the dialog, then every record
// of the file through the entry and save of a typed contact, then one
// message that counts what was stored and what was refused.

#include "dialogs/configuration/contest_module_access.h"
#include "foundation/messages/vqmessage.h"
#include "logwindow/window/adif_import_form.h"
#include "logwindow/window/contest_log_std.h"
#include "platform/widgets/application.h"
#include "platform/widgets/timer.h"

void TContestLogStd::btnadifimportClick(TObject*) {
  TContestAdifimportCtrl ctrl(Application, qy::Hook<qy::ContestModuleAccess>::installed()->AktContestRec());
  if (!ctrl.Execute()) return;
  // The clock must not tick into a record while a message of the check is
  // shown; the model brings it back as it was.
  auto* waitCursor = dynamic_cast<TTimer*>(FindComponent(QStringLiteral("timerzeit")));
  waitCursor->SetEnabled(false);
  qy::AdifImportCounts counts;
  inModel([&] {
    counts = qy::importAdif(*model_, *ctrl.tsadifdatei, ctrl.tsadiffelder, ctrl.modebandcheck, ctrl.datumzeitcheck);
  });
  oMessages->vqHinweis(QString(), QString(), counts.message(), false);
}
