/*
 * Handles single files and volumes, and decides for the other operations whether a file may be
 * replaced or a tree deleted. Renaming and copying go to the replacing functions of
 * file_transfer.h, while size and date are read through a short-lived TFileSS. The copying and
 * moving operations call mayReplace before they touch a target, and recursive deletions end in
 * deleteTree. That one depends on chosenFolders_, which the folder dialog fills.
 */
#include "foundation/file_service/filebaseoop.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QUrl>

#include "foundation/files/file_transfer.h"
#include "foundation/files/fileoop.h"
#include "foundation/files/folder_safety.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/trace/language.h"
#include "platform/desktop/desktop_handoff.h"

// Starts as nullptr, and fileToWrite uses it untested, so it must be set before the first dialog.
TFileBaseSS* oFileBaseSS = nullptr;

// A folder of that name gives false; a link is judged by what it points to.
bool TFileBaseSS::fileexists(const QString& name) { return !name.isEmpty() && QFileInfo(name).isFile(); }

bool TFileBaseSS::directoryexists(const QString& name) { return !name.isEmpty() && QFileInfo(name).isDir(); }

bool TFileBaseSS::RenameDat(const QString& altname, const QString& neuname) {
  // Nothing is moved onto itself; the result then only tells whether the file is there.
  if (altname == neuname) return fileexists(altname);
  return qy::moveFileReplacing(altname, neuname);
}

// A folder of this name is not a file: it stays, and the result is true.
bool TFileBaseSS::EraseDat(const QString& name) { return !fileexists(name) || QFile::remove(name); }

std::int64_t TFileBaseSS::SizeDat(const QString& name) {
  TFileSS file(name, eFileFile, false, true, 1);
  return file.size();
}

bool TFileBaseSS::CopyFile(const QString& source, const QString& dest) {
  return qy::copyFileReplacing(source, dest) == qy::CopyResult::Done;
}

std::int32_t TFileBaseSS::FileDatum(const QString& dateiname) {
  TFileSS file(dateiname, eFileFile, false, true, 1);
  return oDates->DateTimeToDate(file.getFileDateDT());
}

QString TFileBaseSS::FileAge(const QString& dateiname) {
  TFileSS file(dateiname, eFileFile, false, true, 1);
  if (!file.Exists()) return QString();
  const TDateTime when = file.getFileDateDT();
  return oDates->DateToDateString(oDates->DateTimeToDate(when), DefaultDatePicture) + QLatin1Char(' ') +
         oDates->TimeToTimeString(oDates->DateTimeToTime(when), DefaultTimePicture);
}

bool TFileBaseSS::MimeAusfuehren(const QString& Dateiname) {
  const QUrl address(Dateiname);
  const QString scheme = address.scheme().toLower();
  // Any other scheme is treated as a local name, made absolute from the current folder.
  // "brief.pdf" has no scheme and takes that way too.
  if (scheme == QStringLiteral("http") || scheme == QStringLiteral("https") || scheme == QStringLiteral("mailto"))
    return qy::openWithDesktop(address);
  return qy::openWithDesktop(QUrl::fromLocalFile(QFileInfo(Dateiname).absoluteFilePath()));
}

namespace {
// The volume of drive 0, the current folder's; drive letters do not exist.
QStorageInfo volumeOf(std::uint8_t drive) {
  // A default QStorageInfo is not valid, which is what turns every drive but 0 into -1 below.
  return drive == 0 ? QStorageInfo(QDir::currentPath()) : QStorageInfo();
}
}  // namespace

std::int64_t TFileBaseSS::DiskSize(std::uint8_t Drive) {
  const QStorageInfo volume = volumeOf(Drive);
  return volume.isValid() ? volume.bytesTotal() : -1;
}

std::int64_t TFileBaseSS::DiskFree(std::uint8_t Drive) {
  const QStorageInfo volume = volumeOf(Drive);
  // bytesAvailable counts what the current user may fill, which can be less than all free bytes.
  return volume.isValid() ? volume.bytesAvailable() : -1;
}

// ---- Shared by the copying and moving operations

bool TFileBaseSS::mayReplace(const QString& target, std::uint8_t overwrite) {
  // The operator is asked only when both hold: overwrite is not 0 and the target exists. A folder
  // tree copied this way asks once for each such file.
  if (overwrite == 0 || !QFileInfo::exists(target)) return true;
  return oMessages->vqJaNeinFrage(
      QString(), TextDeutschEnglisch(QStringLiteral("Datei ersetzen?"), QStringLiteral("Replace file?")),
      TextDeutschEnglisch(QStringLiteral("Die Datei existiert bereits:"), QStringLiteral("The file exists already:")) +
          QLatin1Char('\r') + target,
      false);
}

bool TFileBaseSS::deleteTree(const QString& dir) {
  // The rule is tested here, after any question to the operator, so a confirmed deletion can still
  // be refused.
  if (!qy::mayDeleteFolderTree(dir, chosenFolders_)) return false;
  // False can mean partly deleted: removeRecursively goes on past an entry it cannot remove.
  return QDir(dir).removeRecursively();
}
