/*
 * Forwards the storage layer's start and end calls to the process-wide ISAM shell and holds the
 * one error stack that the shell is pointed at.
 */
#include "storage/isam/shell_service.h"

#include "storage/isam/file_manager.h"
#include "storage/isam/special_debug_stack.h"

namespace qy::isam {

namespace {

// The program's error stack lives as long as the process: the exit
// procedure dumps it.
SpecialDebugStack& programStack() {
  static SpecialDebugStack stack;
  return stack;
}

}  // namespace

bool ShellService::installErrorStack() {
  programStack().Init();
  IFDDebugStack = &programStack();
  return true;
}

// The name goes to the stack in use, so a call before installErrorStack would name the file of
// another stack.
void ShellService::setErrorFileName(const QString& path) { IFDDebugStack->SetErrorFileName(path); }

void ShellService::initFileManager(int netMode, int pageBuffers, int openFiles) {
  IFDInitFileManager(std::uint8_t(netMode), pageBuffers, std::uint16_t(openFiles));
}

int ShellService::errorClass() const { return IFDErrorClass; }

void ShellService::setDefaultUserYesNo(FuncUserYesNo question) { IFDSetDefaultUserYesNo(question); }

QString ShellService::exitFileManager() {
  QString first;
  if (!IFDFileManagerIsActive()) return first;
  // Set before the exit call, or drivers still registered could keep the file manager from ending.
  IFDForceExit = true;
  IFDExitFileManager(first);
  return first;
}

}  // namespace qy::isam
