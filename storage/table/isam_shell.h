#pragma once
// What the start and the end of storage ask of the legacy ISAM shell: its
// fatal error stack and that stack's error file, the file manager, and the
// question the shell puts to the operator when a lock cannot be had or a
// record or file is not as expected.
//
// The shell installs its implementation with qy::Hook<qy::IsamShell>::install.
// Until it does, the defaults below answer for a program without ISAM
// storage: there is nothing to start or end, the error class stays 0, so the
// start of storage succeeds, and every ISAM open answers 2 (see ToDatBase).

#include <QString>
#include <cstdint>

#include "platform/hook.h"

// The occasion of the shell's question.
enum IFDUserMsgType : std::uint8_t {
  IUNone,
  IULockViolation,
  IULockRec,
  IULockFile,
  IURecDeleted,
  IUIndexDefect,
  IUFileNotExist,
  IUDriveNotReady,
  IUNoPathOrDriveNotReady
};

// The shell's question for a driver (its name, at most 40 characters): true
// means try again, for IURecDeleted add the record anew.
using FuncUserYesNo = bool (*)(const QString& DrName, IFDUserMsgType Msg);

namespace qy {

class IsamShell {
 public:
  virtual ~IsamShell() = default;
  // Creates the program's fatal error stack and makes it the shell's; false
  // when it could not be created.
  virtual bool installErrorStack() { return true; }
  // The file the error stack writes to (a path in the data folder).
  virtual void setErrorFileName(const QString& /*path*/) {}
  // Starts the file manager: net mode, page buffers, open file handles.
  virtual void initFileManager(int /*netMode*/, int /*pageBuffers*/, int /*openFiles*/) {}
  // The error class of the last shell call: 0 none, 1 record or key
  // condition, 2 lock conflict, above 2 hard error.
  virtual int errorClass() const { return 0; }
  // The question every driver asks from now on.
  virtual void setDefaultUserYesNo(FuncUserYesNo /*question*/) {}
  // Ends the file manager although drivers may still be registered, closing
  // every ISAM file; the name of the first driver that was still
  // registered, empty when there was none.
  virtual QString exitFileManager() { return QString(); }
};

}  // namespace qy
