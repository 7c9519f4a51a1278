/*
 * Starts a program through the hook, by default as a detached process.
 */
#include "platform/desktop/program_start.h"

#include <QProcess>

namespace qy {
bool ProgramStarter::start(const QString& program, const QStringList& arguments) const {
  return QProcess::startDetached(program, arguments);
}

bool startProgram(const QString& program, const QStringList& arguments) {
  // Trimmed only for this check: the starter gets program unchanged.
  if (program.trimmed().isEmpty()) return false;
  return Hook<ProgramStarter>::get().start(program, arguments);
}

}  // namespace qy
