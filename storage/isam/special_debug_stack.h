#pragma once
// SpecialDebugStack: the error stack the program uses for the ISAM shell
// (the database start-up makes it the shell's). Its dump, written when the
// process ends with a hard error recorded, is short: the error file in the
// data folder gets the date, each failing file and its error number; then
// the operator is told the probable cause and remedy in German or English,
// a defective index is deleted (it is rebuilt at the next open) and every
// file is closed.

#include <QString>

#include "storage/isam/debug_stack.h"

using TSpecialExitProc = void (*)();

class SpecialDebugStack : public DebugStack {
 public:
  SpecialDebugStack() { Init(); }

  void Init();
  void SetUserSpecialExitProc(TSpecialExitProc ESP) { UserSpecialExitProc = ESP; }
  // ScreenOut is not used.
  void ErrorDump(bool ScreenOut, bool FileOut) override;

  // The message for the error number n: six texts joined by CR.
  static QString FatalMessage(std::int32_t n);

  TSpecialExitProc UserSpecialExitProc = nullptr;
  std::int32_t StationNummer = 0;

 private:
  void writeDumpFile();
};
