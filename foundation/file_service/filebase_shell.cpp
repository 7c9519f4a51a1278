// Copying, moving, renaming and deleting files and folder trees. An
// existing target is replaced only through a complete new copy (see
// file_transfer.h); with overwrite other than 0 the operator is asked first.

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

#include "foundation/files/file_transfer.h"
#include "foundation/file_service/filebaseoop.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/trace/language.h"

namespace {
// Removes a tree of folders that holds no files any more, deepest first.
bool removeEmptyFolders(const QString& dir) {
  QStringList folders;
  QDirIterator it(dir, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) folders << it.next();
  std::sort(folders.begin(), folders.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  for (const QString& folder : folders) QDir().rmdir(folder);
  return QDir().rmdir(dir);
}
}  // namespace

bool TFileBaseSS::RenameDirXP(const QString& DirFrom, const QString& DirTo) {
  if (!directoryexists(DirFrom) || QFileInfo::exists(DirTo)) return false;
  return QDir().rename(DirFrom, DirTo);
}

bool TFileBaseSS::transferFile(const QString& fromFile, const QString& toFile, std::uint8_t overwrite, bool move) {
  if (!fileexists(fromFile)) return false;
  // A folder as target takes the file under its own name.
  const QString target = directoryexists(toFile) ? AddBackSlash(toFile) + ExtractFileName(fromFile) : toFile;
  if (QFileInfo(target) == QFileInfo(fromFile)) return true;
  if (!mayReplace(target, overwrite)) return false;
  return move ? qy::moveFileReplacing(fromFile, target)
              : qy::copyFileReplacing(fromFile, target) == qy::CopyResult::Done;
}

bool TFileBaseSS::CopyFileXP(const QString& fromFile, const QString& toFile, const QString&, std::uint8_t overwrite,
                             TWinControl*) {
  return transferFile(fromFile, toFile, overwrite, false);
}

bool TFileBaseSS::MoveFileXP(const QString& fromFile, const QString& toFile, const QString&, std::uint8_t overwrite,
                             TWinControl*) {
  return transferFile(fromFile, toFile, overwrite, true);
}

bool TFileBaseSS::transferDir(const QString& fromDir, const QString& toDir, bool komplett, std::uint8_t overwrite,
                              bool move) {
  if (!directoryexists(fromDir)) return false;
  // A whole tree to a new place on the same file system is one rename.
  if (move && komplett && !QFileInfo::exists(toDir) && QDir().rename(fromDir, toDir)) return true;
  const QDir source(fromDir);
  bool ok = QDir().mkpath(toDir);
  QDirIterator it(fromDir, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  komplett ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
  while (ok && it.hasNext()) {
    const QString file = it.next();
    const QString target = QDir(toDir).filePath(source.relativeFilePath(file));
    ok = QDir().mkpath(QFileInfo(target).path()) && transferFile(file, target, overwrite, move);
  }
  // A complete move leaves the emptied source folders behind.
  if (ok && move && komplett) ok = removeEmptyFolders(fromDir);
  return ok;
}

bool TFileBaseSS::CopyDirXP(const QString& fromDir, const QString& toDir, bool komplett, std::uint8_t overwrite,
                            TWinControl*) {
  return transferDir(fromDir, toDir, komplett, overwrite, false);
}

bool TFileBaseSS::MoveDirXP(const QString& fromDir, const QString& toDir, bool komplett, std::uint8_t overwrite,
                            TWinControl*) {
  return transferDir(fromDir, toDir, komplett, overwrite, true);
}

bool TFileBaseSS::DelDirXP(const QString& dir, bool still, TWinControl*) {
  if (!directoryexists(dir)) return false;
  if (!still &&
      !oMessages->vqJaNeinFrage(
          QString(), TextDeutschEnglisch(QStringLiteral("Ordner löschen?"), QStringLiteral("Delete folder?")),
          TextDeutschEnglisch(QStringLiteral("Der Ordner wird mit allem Inhalt gelöscht:"),
                              QStringLiteral("The folder is deleted with everything in it:")) +
              QLatin1Char('\r') + dir,
          false))
    return false;
  return deleteTree(dir);
}
