#include "mainwindow/update/replaced_files.h"

#include <QDir>
#include <QFile>

#include "foundation/files/file_transfer.h"

namespace qy {
namespace {

// The file of folder named name in any letter case; empty when none.
QString fileIgnoringCase(const QString& folder, const QString& name) {
  const QDir dir(folder);
  if (dir.exists(name)) return dir.filePath(name);
  for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
  return QString();
}

}  // namespace

ReplacedTableFiles::ReplacedTableFiles(const QString& folder, const QString& temp, const QString& name)
    : folder_(folder) {
  // ".DAT" and ".DB" share their backup name; the later one replaces the
  // earlier, so only the last is brought back.
  for (const auto& [ext, alt] : {std::pair{".DAT", ".DALT"}, std::pair{".DB", ".DALT"}, std::pair{".CSV", ".CALT"}}) {
    const QString original = name + QString::fromLatin1(ext);
    const QString file = fileIgnoringCase(folder, original);
    if (file.isEmpty()) continue;
    const QString backup = QDir(temp).filePath(name + QString::fromLatin1(alt));
    if (!moveFileReplacing(file, backup)) continue;
    moved_.removeIf([&](const Moved& m) { return m.backup == backup; });
    moved_.append({original, backup});
  }
  if (const QString index = fileIgnoringCase(folder, name + QStringLiteral(".IX")); !index.isEmpty())
    QFile::remove(index);
}

QStringList ReplacedTableFiles::restoreMissing() const {
  QStringList restored;
  for (const Moved& m : moved_) {
    if (!fileIgnoringCase(folder_, m.original).isEmpty() || !QFile::exists(m.backup)) continue;
    if (moveFileReplacing(m.backup, QDir(folder_).filePath(m.original))) restored << m.original;
  }
  return restored;
}

}  // namespace qy
