#pragma once
// Starting another program of the desktop (a mail program, a viewer) with
// an argument list: no shell ever sees the arguments, so no text in them
// can make it run something else. The start goes to the installed starter:
// the real one unless a test installs one that records instead.

#include <QString>
#include <QStringList>

#include "platform/hook.h"

namespace qy {

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Starts program detached from this one; true when it started.
  virtual bool start(const QString& program, const QStringList& arguments) const;
};

// Hands program and arguments to the installed starter; false for an empty
// program name.
bool startProgram(const QString& program, const QStringList& arguments);

}  // namespace qy
