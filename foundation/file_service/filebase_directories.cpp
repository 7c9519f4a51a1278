// Folders of the file service: the current folder, creating and removing
// folders, directory searches and counting files by extension.

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "foundation/files/file_transfer.h"
#include "foundation/file_service/filebaseoop.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/trace/language.h"
#include "platform/widgets/application.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"

namespace {

void reportFolderError(const QString& s) {
  oMessages->vqFehler(TextDeutsch(QStringLiteral("Fehler beim Erstellen des Ordners")) + QLatin1Char('\r') + s);
}

// The name ends in ending and holds it nowhere before (compared in capitals).
bool endsOnlyIn(const QString& name, const QString& ending) {
  // Only the name is raised, so ending must arrive in capitals. With ".TMP", "a.tmp" is found at 1
  // = 5 - 4 and accepted; "a.tmp.tmp" is found at 1 but would need 9 - 4 = 5, so it is refused.
  const QString upper = name.toUpper();
  const qsizetype at = upper.indexOf(ending);
  return !ending.isEmpty() && at >= 0 && at == upper.size() - ending.size();
}

}  // namespace

QString TFileBaseSS::GetDir() { return QDir::currentPath(); }

// Without erstellen a missing folder gives false silently. With it, missing parents are created
// too, and success is judged by whether the folder is there afterwards.
bool TFileBaseSS::ChDir(const QString& s, bool erstellen) {
  if (s.isEmpty()) return false;
  if (erstellen && !directoryexists(s)) {
    QDir().mkpath(s);
    if (!directoryexists(s)) reportFolderError(s);
  }
  return directoryexists(s) && QDir::setCurrent(s);
}

// mkdir creates one level only, so a missing parent ends in the error dialog; ForceDirectories is
// the one that creates the whole path.
bool TFileBaseSS::MkDir(const QString& s) {
  if (s.isEmpty()) return false;
  if (directoryexists(s)) return true;
  if (QDir().mkdir(s) && directoryexists(s)) return true;
  reportFolderError(s);
  return false;
}

bool TFileBaseSS::CreateDir(const QString& s) { return directoryexists(s) || (!s.isEmpty() && QDir().mkdir(s)); }

void TFileBaseSS::ForceDirectories(const QString& Dir) {
  if (Dir.isEmpty()) return;
  QString dir = Dir;
  // One trailing separator is cut off, but a lone "/" stays, as it would otherwise become an empty
  // path.
  if (dir.size() > 1 && (dir.endsWith(QLatin1Char('/')) || dir.endsWith(QLatin1Char('\\')))) dir.chop(1);
  if (QDir().mkpath(dir)) return;
  oMessages->vqFehler(TextDeutsch(QStringLiteral("Verzeichnis konnte nicht erstellt werden.")) +
                      QStringLiteral("\r\n") + Dir);
}

bool TFileBaseSS::RemoveDir(const QString& s) { return !s.isEmpty() && QDir().rmdir(s); }

// Only the recursive way passes the rule in deleteTree. The plain rmdir needs none, as it fails on
// a folder that still holds something.
bool TFileBaseSS::LoescheVerzeichnis(const QString& v, bool rekursiv) {
  if (!directoryexists(v)) return false;
  return rekursiv ? deleteTree(v) : QDir().rmdir(v);
}

// ---- Directory searches

int TFileBaseSS::FindFirst(const QString& Path, int Attr, TSearchRec& F) {
  // Resetting F drops whatever is left of an earlier search in the same record.
  F = TSearchRec();
  const qsizetype cut = std::max(Path.lastIndexOf(QLatin1Char('/')), Path.lastIndexOf(QLatin1Char('\\')));
  F.folder_ = cut < 0 ? QStringLiteral(".") : Path.left(std::max<qsizetype>(cut, 1));
  const QString pattern = Path.mid(cut + 1);
  QDir::Filters filters = QDir::Files | QDir::NoDotAndDotDot;
  if (Attr & faDirectory) filters |= QDir::Dirs;
  // Either of the two bits admits hidden and system entries together.
  if (Attr & (faHidden | faSysFile)) filters |= QDir::Hidden | QDir::System;
  QDir folder(F.folder_);
  folder.setNameFilters({pattern.isEmpty() ? QStringLiteral("*") : pattern});
  folder.setFilter(filters);
  folder.setSorting(QDir::Name | QDir::IgnoreCase);
  // All names are read at once, so files may be deleted or added during the search without
  // disturbing it.
  F.rest_ = folder.entryList();
  // An empty search returns 2 here but 18 from FindNext; compare with 0 only.
  return FindNext(F) == 0 ? 0 : 2;
}

int TFileBaseSS::FindNext(TSearchRec& F) {
  if (F.rest_.isEmpty()) return 18;
  F.Name = F.rest_.takeFirst();
  // Size and attributes are read now, not when the search began. A writable normal file gets 0x20,
  // a read-only one 0x21; one deleted meanwhile still comes with its name and Size 0.
  const QFileInfo entry(QDir(F.folder_).filePath(F.Name));
  F.Size = entry.isFile() ? entry.size() : 0;
  F.Attr = (entry.isDir() ? faDirectory : faArchive) | (entry.isWritable() ? 0 : faReadOnly) |
           (entry.isHidden() ? faHidden : 0);
  return 0;
}

// The fields of the last entry stay readable, and a later FindNext returns 18.
void TFileBaseSS::FindClose(TSearchRec& F) { F.rest_.clear(); }

std::int64_t TFileBaseSS::OrdnerGroesse(const QString& Verzeichnis) {
  std::int64_t total = 0;
  // Links to folders are not followed, so a link back up the tree cannot cause an endless walk. A
  // missing folder yields 0.
  QDirIterator it(Verzeichnis, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) total += it.nextFileInfo().size();
  return total;
}

namespace {
// The files of the folder in search order.
QStringList filesOf(const QString& ordner) {
  return QDir(ordner).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}
}  // namespace

int TFileBaseSS::AnzDateienImOrdner(const QString& ordner, const QString& endungen) {
  const QString wanted = endungen.toUpper();
  int count = 0;
  for (const QString& name : filesOf(ordner)) {
    const QString extension = JustExtension(name);
    // JustExtension gives three characters at most: "bild.jpeg" becomes ".JPE", which still occurs
    // in "*.JPEG".
    if (!extension.isEmpty() && wanted.contains(QLatin1Char('.') + extension.toUpper())) ++count;
  }
  return count;
}

// Uses the same list and test as AnzDateienImOrdner, so numbers from 1 to that count find a file
// as long as the folder does not change. 0 and negative numbers find none.
QString TFileBaseSS::DateiImOrdner(const QString& ordner, int adirbildnr, const QString& endungen) {
  const QString wanted = endungen.toUpper();
  int count = 0;
  for (const QString& name : filesOf(ordner)) {
    const QString extension = JustExtension(name);
    if (!extension.isEmpty() && wanted.contains(QLatin1Char('.') + extension.toUpper()) && ++count == adirbildnr)
      return name;
  }
  return QString();
}

// Names are collected first and deleted afterwards, so the bar knows its maximum before the first
// step.
void TFileBaseSS::LoescheDateien(const QString& Verzeichnis, const QString& Endung, TLabel* lgefunden,
                                 TProgressBar* progress) {
  const QString folder = AddBackSlash(Verzeichnis);
  QStringList doomed;
  TSearchRec found;
  for (int r = FindFirst(folder + QLatin1Char('*') + Endung, faAnyFile & ~faDirectory, found); r == 0;
       r = FindNext(found))
    if (endsOnlyIn(found.Name, Endung)) doomed << found.Name;
  FindClose(found);
  if (progress) {
    progress->SetMax(static_cast<int>(doomed.size()));
    progress->SetPosition(0);
  }
  // With nothing to delete, the "*.SAV" step at the end is not reached either.
  if (doomed.isEmpty()) return;
  for (const QString& name : doomed) {
    if (lgefunden) lgefunden->SetCaption(folder + name);
    QFile::remove(folder + name);
    if (progress) progress->StepBy(1);
    // Lets the label and the bar repaint between two files.
    if (Application) Application->ProcessMessages();
  }
  // A saved copy goes back in place of its data file.
  if (FindFirst(folder + QStringLiteral("*.SAV"), faAnyFile & ~faDirectory, found) == 0) {
    // The name is kept up to and including its first dot: "KUNDEN.SAV" gives "KUNDEN." and so
    // "KUNDEN.DAT". Only the first match in name order is handled.
    const QString base = found.Name.left(found.Name.indexOf(QLatin1Char('.')) + 1);
    qy::moveFileReplacing(folder + found.Name, folder + base + QStringLiteral("DAT"));
  }
  FindClose(found);
}
