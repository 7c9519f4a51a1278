// Copying a file with progress: a label and a bar, or a callback. The
// progress runs in 27 steps.

#include <QFileInfo>
#include <cmath>

#include "foundation/files/file_transfer.h"
#include "foundation/file_service/filebaseoop.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/trace/language.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"

namespace {

constexpr int kSteps = 27;

int stepOf(qint64 copied, qint64 size) {
  if (size <= 0) return 0;
  return std::min(kSteps, static_cast<int>(std::nearbyint(static_cast<double>(copied) / size * kSteps)));
}

// Copies and reports: opened() once both files are open, position(p) after
// each block. An empty or unreadable source and an unwritable target are
// shown in the error dialog.
bool copyReporting(const QString& source, const QString& dest, const std::function<void()>& opened,
                   const std::function<void(int)>& position) {
  if (QFileInfo(source).size() <= 0) {
    oMessages->vqFehler(TextDeutsch(QStringLiteral("Fehler beim Öffnen von")) + QLatin1Char('\r') + source);
    return false;
  }
  const qy::CopyResult result = qy::copyFileReplacing(source, dest, [&](qint64 copied, qint64 size) {
    if (copied == 0)
      opened();
    else
      position(stepOf(copied, size));
  });
  switch (result) {
    case qy::CopyResult::Done: return true;
    case qy::CopyResult::SourceUnreadable:
      oMessages->vqFehler(TextDeutsch(QStringLiteral("Fehler beim Öffnen von")) + QLatin1Char('\r') + source);
      return false;
    case qy::CopyResult::TargetUnwritable:
      oMessages->vqFehler(TextDeutsch(QStringLiteral("Fehler beim Kopieren von")) + QLatin1Char('\r') + source);
      return false;
  }
  return false;
}

}  // namespace

bool TFileBaseSS::kopiere(const QString& source, const QString& dest, const QString& sourcekurz, TLabel* lprogress,
                          TProgressBar* progressbar) {
  if (lprogress) lprogress->SetCaption(source);
  return copyReporting(
      source, dest, [&] { if (lprogress) lprogress->SetCaption(sourcekurz); },
      [&](int p) {
        if (!progressbar) return;
        progressbar->SetMax(kSteps);
        progressbar->SetPosition(p);
      });
}

bool TFileBaseSS::Kopiere(const QString& source, const QString& dest, const QString& sourcekurz,
                          const PFortschrittKopie& OnFortschritt) {
  bool abbruch = false;  // offered to the callback; the copy does not stop for it
  const auto report = [&](enumKopieFortschritt mode, int akt, int ges, const QString& text) {
    if (OnFortschritt) OnFortschritt(mode, akt, ges, text, 0, 0, QString(), abbruch);
  };
  report(eKopieFInit, 0, kSteps, source);
  const bool ok = copyReporting(
      source, dest, [&] { report(eKopieFInit, 0, kSteps, sourcekurz); },
      [&](int p) { report(eKopieFProgress, p, 0, QString()); });
  report(eKopieFEnd, 0, 0, QString());
  return ok;
}
