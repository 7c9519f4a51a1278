#pragma once
// The ISAM shell behind the start and the end of storage (qy::IsamShell):
// the storage layer installs it, so that ToDBFkt starts the file manager
// under the program's SpecialDebugStack and ends it again.

#include "storage/table/isam_shell.h"

namespace qy::isam {

class ShellService : public IsamShell {
 public:
  bool installErrorStack() override;
  void setErrorFileName(const QString& path) override;
  void initFileManager(int netMode, int pageBuffers, int openFiles) override;
  int errorClass() const override;
  void setDefaultUserYesNo(FuncUserYesNo question) override;
  // Ends the file manager with IFDForceExit; nothing when it does not run.
  QString exitFileManager() override;
};

}  // namespace qy::isam
