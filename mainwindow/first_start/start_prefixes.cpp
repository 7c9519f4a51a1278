/*
 * Fills an empty prefix table from a country file by turning that file into a temporary prefix
 * package and importing it. installStartPrefixes tests its conditions first, converts the text,
 * writes both package files and hands their folder to the update service. Each step runs only when
 * the one before it succeeded.
 */
#include "mainwindow/first_start/start_prefixes.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "foundation/text/cp1252.h"
#include "foundation/text/text_file_coding.h"
#include "mainwindow/first_start/country_file.h"
#include "mainwindow/update/update_fkt.h"
#include "platform/session_signal.h"
#include "refdata/prefix/db_prefix.h"

namespace {

bool writeLines(const QString& path, const QStringList& lines) {
  QFile f(path);
  // The flush pushes buffered data out before the answer, so a write error that shows only then
  // still counts as failure.
  return f.open(QIODevice::WriteOnly) &&
         f.write(qy::cp1252::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))) >= 0 &&
         f.flush();
}

bool prefixTableEmpty() { return TdbPrefix(ePrefix, eTreiberSQLite).UsedRecs() == 0; }

}  // namespace

namespace qy {

QString installedCountryFile() {
  return QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("hamradio-files/cty.dat"));
}

bool installStartPrefixes(const QString& ctyFile) {
  if (ctyFile.isEmpty() || sessionEndAsked() || !prefixTableEmpty()) return false;
  QFile file(ctyFile);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const PrefixPackageLines lines = convertCountryFile(textfile::decode(file.readAll()));
  // The folder is deleted on return, so the import has to finish reading within this call.
  QTemporaryDir dir;
  return !lines.prefixes.isEmpty() && dir.isValid() &&
         writeLines(dir.filePath(TUpdateFkt::PrefixDatei()), lines.prefixes) &&
         writeLines(dir.filePath(TUpdateFkt::PrefixSpecialDatei()), lines.specials) &&
         oUpdateFkt->ImportierePrefixe(dir.path());
}

}  // namespace qy
