/*
 * Builds a window that registers itself as the receiver of trace lines and withdraws when
 * destroyed. Each line must pass the visibility and checkbox tests, then gets a time stamp and
 * lands in the memo or the pending text. The file step writes the memo alone.
 */
#include "controls/progress/sql_monitor_form.h"

#include <QSaveFile>
#include <QTime>

#include "foundation/dates/clock.h"
#include "foundation/paths/data_folder.h"
#include "foundation/text/cp1252.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/memo.h"

TFormSQLMonitor::TFormSQLMonitor(TComponent* AOwner) : TvqForm(AOwner) {
  SetName(QStringLiteral("FormSQLMonitor"));
  SetCaption(QStringLiteral("SQL-Monitor"));
  SetBounds(0, 0, 600, 400);
  canzeigen = qy::build<TCheckBox>(this, QStringLiteral("canzeigen"), this, {8, 8, 100, 17}, QStringLiteral("Anzeigen"));
  chintergrund =
      qy::build<TCheckBox>(this, QStringLiteral("chintergrund"), this, {116, 8, 100, 17}, QStringLiteral("Hintergrund"));
  chintergrund->SetChecked(true);
  CheckBoxDatei = qy::build<TCheckBox>(this, QStringLiteral("CheckBoxDatei"), this, {224, 8, 100, 17}, QStringLiteral("Datei"));
  Memo_ = qy::build<TMemo>(this, QStringLiteral("Memo_"), this, {8, 32, 0, 0}, alBottom);
  Memo_->SetHeight(ClientHeight() - 32);
  qy::Hook<qy::TraceMonitor>::install(this);
}

TFormSQLMonitor::~TFormSQLMonitor() {
  // Another monitor may have taken the hook since; only an entry still pointing here is cleared.
  if (qy::Hook<qy::TraceMonitor>::installed() == this) qy::Hook<qy::TraceMonitor>::install(nullptr);
}

void TFormSQLMonitor::SchreibeZeile(const QString& s) {
  if (!Visible() || !canzeigen->Checked()) return;
  const QTime now = qy::readClock().time();
  // The numbers are not padded: 9:05:03.007 gives "9:5:3:7 ". Adding s after the arg calls keeps a
  // %1 inside it untouched.
  const QString line = QStringLiteral("%1:%2:%3:%4 ").arg(now.hour()).arg(now.minute()).arg(now.second()).arg(now.msec()) + s;
  if (chintergrund->Checked())
    pending_ += QStringLiteral("\r\n") + line;
  else
    Memo_->Lines()->Insert(0, line);
  if (!CheckBoxDatei->Checked()) return;
  // The whole memo is rewritten for each line; the old file stays until commit succeeds.
  QSaveFile file(qy::dataFolder() + QStringLiteral("SQLMonitor.txt"));
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(qy::cp1252::encode(Memo_->Text() + QStringLiteral("\r\n")));
  file.commit();
}
