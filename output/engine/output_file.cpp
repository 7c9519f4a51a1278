// The file of a file run: its name, the dialog and the folder it starts in,
// creating the file, storing it at the end of the run and the completion
// message.

#include <QFileInfo>
#include <QSaveFile>

#include "contest/notes/memo_editor.h"
#include "contest/records/contest_rec.h"
#include "contest/tables/db_contest.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/strings/vqstrings.h"
#include "output/engine/alle_rout.h"
#include "output/engine/output_jobs.h"
#include "refdata/bands/baender.h"
#include "refdata/prefix/db_prefix.h"
#include "settings/setups.h"

namespace {

const QString kDateiausgabe = QStringLiteral("Dateiausgabe:");

// A category's part of a file name: "-" in front, ":" dropped, "." as "-",
// "/", "\" and "," as "_".
QString cleanedFilePart(const QString& part) {
  if (part.isEmpty()) return part;
  QString r = QStringLiteral("-");
  for (const QChar c : part) {
    if (c == u':') continue;
    if (c == u'.')
      r += u'-';
    else if (c == u'/' || c == u'\\' || c == u',')
      r += u'_';
    else
      r += c;
  }
  return r;
}

// A proposed name that stays in the folder the operator chooses: no control
// characters, no folder separators, no "..".
QString safeFileName(const QString& name) {
  QString r;
  for (const QChar c : name)
    if (c.unicode() >= 0x20 && c.unicode() != 0x7F && c != u'/' && c != u'\\') r += c;
  while (r.contains(QStringLiteral(".."))) r.replace(QStringLiteral(".."), QStringLiteral("."));
  return r;
}

// The jobs whose file is shown to the operator when it is written.
bool showsWrittenFile(enumDruckContest job) {
  return job == eDruckContest_ELogDeckblatt || job == eDruckContest_EListe || job == eDruckContest_STF ||
         job == eDruckContest_Cabrillo || job == eDruckContest_EDI;
}

}  // namespace

bool TAlleRout::InitDatei(enumDruckContest job, TdbContest* dbContestKopf, const TContestRec& contestRec, QChar band) {
  const qy::OutputJob* j = qy::outputJob(job);
  if (!j || j->target == ePrinterContest_Papier || job == eDruckContest_EGesamtFunkertag) return true;
  const QString title = QString::fromUtf16(j->title);
  const QString ext = QString::fromUtf16(j->ext);
  const QString bandText = band.isNull() ? QString() : u' ' + oBaender->BandCode2Freqname(band);
  // The own call as part of a file name (folder separators and ":" as "_").
  const QString fileCall = oSetups->GetGlobCall(false, true);
  const QString bandName = fileCall + bandText + u'.' + ext;

  if (!target_.englisch)
    oMessages->vqHinweis(QString(), kDateiausgabe,
                         QStringLiteral("Geben Sie im folgenden Dialog an, wohin die Datei gespeichert werden soll: ") +
                             title + u' ' + bandName,
                         false);

  const QString ownCall = oSetups->GetGlobCall(false, false);
  const int kategorie = dbContestKopf ? dbContestKopf->getRecKopf().Teilnahmeart : 0;
  QString proposal;
  if (kategorie >= 1 && kategorie <= 20) {
    const QString& sdatei = contestRec.Kategorien[kategorie].sdatei;
    proposal = (!ownCall.isEmpty() && sdatei.contains(ownCall)) ? sdatei + u'.' + ext
                                                                  : fileCall + cleanedFilePart(sdatei) + u'.' + ext;
  } else {
    proposal = bandName;
  }
  const QString filter = title + QStringLiteral("(*.") + ext + QStringLiteral(")|") + bandName;

  const qy::OutputFileDialog* dialog = qy::Hook<qy::OutputFileDialog>::installed();
  const QString chosen = dialog ? dialog->saveFileName(startFolder(job), safeFileName(proposal), filter, ext) : QString();
  if (chosen.isEmpty()) return false;
  target_.DateiName = chosen;
  storeFailed_ = false;
  auto file = std::make_unique<QSaveFile>(target_.DateiName);
  if (!file->open(QIODevice::WriteOnly)) {
    Datei.reset();
    oMessages->vqFehler(QStringLiteral("Die Datei konnte nicht erstellt werden: ") + target_.DateiName);
    return false;
  }
  Datei = std::move(file);
  lastFolder_ = lastFolders_[job] = QFileInfo(target_.DateiName).absolutePath();
  return true;
}

QString TAlleRout::startFolder(enumDruckContest job) const {
  return lastFolders_[job].isEmpty() ? lastFolder_ : lastFolders_[job];
}

void TAlleRout::Entferne_Datei(const TContestRec& contestRec) {
  adifPrefix_.reset();  // the prefix table of an ADIF run ends with it
  if (!Datei) return;
  // Buffered lines are written first, so that every write error is known
  // before the file replaces the one of that name.
  const bool stored = Datei->flush() && Datei->commit();
  Datei.reset();
  if (!stored) {
    storeFailed_ = true;
    oMessages->vqFehler(QStringLiteral("Die Datei konnte nicht erstellt werden: ") + target_.DateiName);
    return;
  }
  if (!showsWrittenFile(target_.wasdrucken)) return;
  const QString hinweis = contestRec.CabrilloHinweis.isEmpty()
                              ? QString()
                              : QStringLiteral("Bitte beachten:\r\n") + contestRec.CabrilloHinweis;
  QString text;
  qy::Hook<qy::MemoEditor>::get().EingabeMemo(QStringLiteral("Contest-Log"), nullptr, text, target_.DateiName, true,
                                              true, true, QString(), nullptr, hinweis);
}

void TAlleRout::FertigMeldung() {
  if (storeFailed_) return;
  oMessages->vqHinweis(QString(), kDateiausgabe, QStringLiteral("Datei wurde erstellt: ") + target_.DateiName, false);
}
