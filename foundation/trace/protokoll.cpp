/*
 * Holds the language and trace states and appends the trace lines; the first call that finds the
 * settings installed decides for the run, until resetLanguageAndTrace opens the decision again.
 */
#include "foundation/trace/protokoll.h"

#include <QFile>

#include "foundation/dates/vqdates.h"
#include "foundation/files/fileoop.h"
#include "foundation/paths/data_folder.h"
#include "foundation/settings_access.h"
#include "foundation/trace/language.h"

using namespace Qt::StringLiterals;

std::uint8_t Sprache = 1;
std::uint8_t ProtokollStatus = 0;

namespace qy {
QString protokollPath() { return dataFolder() + u"protokoll.dat"_s; }

void resetLanguageAndTrace() {
  Sprache = 1;
  ProtokollStatus = 0;
}
}  // namespace qy

void Protokoll(const QString& s) {
  // Leaves ProtokollStatus at 0, so a call made this early does not settle whether tracing is on.
  if (!qy::Hook<qy::SettingsAccess>::installed()) return;
  if (ProtokollStatus == 0) {
    const QString path = qy::protokollPath();
    ProtokollStatus = QFile::exists(path) ? 1 : 2;
    if (ProtokollStatus == 1) QFile::remove(path);
  }
  // Without oDates the line is dropped, even if this call has just switched tracing on.
  if (ProtokollStatus != 1 || !oDates) return;

  std::int32_t datum = BadDate, zeit = BadTime;
  oDates->CurrentDateAndTime(datum, zeit);
  TFileSS file(qy::protokollPath(), eFileText, false, false, 1);
  if (file.open_append())
    file.SetLn(u' ' + oDates->DateToDateString(datum, u"dd.mm"_s) + u' ' +
                   oDates->TimeToTimeString(zeit, u"hh:mm:ss"_s) + u' ' + s,
               -1, false);
}
