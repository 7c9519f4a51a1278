#pragma once
// The file manager of the ISAM shell: it starts and ends the engine, keeps
// the list of registered drivers and holds their files open within a
// budget of file handles. A driver's files are opened by its next call
// (OpenIFD); when the budget is spent, the files of the least recently
// used drivers are closed, never those of a driver this station holds a
// lock on. Each global routine runs in the global frame: a hard error in
// one ends the program after the error dump.

#include <QString>
#include <cstdint>
#include <vector>

#include "storage/isam/shell_state.h"

// Starts the engine (net mode, page buffers) with a budget of handles
// (above 6). Twice: 28744; budget 6 or less: 28698.
void IFDInitFileManager(std::uint8_t NetMode, std::int32_t PageBuffers, std::uint16_t HandleBudget);
// Ends the engine. With drivers still registered: 28724, unless
// IFDForceExit, when it ends and FileName names the first of them.
void IFDExitFileManager(QString& FileName);
// Closes the files of every driver that holds some.
void IFDCloseAllFiles();
// The registered driver of that name in any letter case; none: 12364.
IFDriverPtr IFDFindDriver(const QString& Name);
bool IFDFileManagerIsActive();
void IFDSetDefaultUserYesNo(FuncUserYesNo Question);
void IFDSetFollowRelations(bool Follow);
bool IFDGetFollowRelations();

// Runs when the program ends: the error dump (only when a hard error is
// recorded) and closing every registered driver's files. Runs once.
void IFDExitProc();

// The global frame of the routines above.
void InitGlobalFunction(std::uint16_t ActFunc);
void ExitGlobalFunction(FunctionType FType);

// Before a driver is created: an empty "name.DAT" is replaced by
// "name.ALT" when there is one, and its index deleted (rebuilt at the
// next open). A ".DAT" in the name is cut off.
void RepairEmptyDataFile(const QString& name);

namespace qy::isam {

// The drivers whose files are open, least recently used first.
std::vector<IFDriverPtr> openDriversByUse();
// Handles the open drivers hold.
std::uint16_t usedHandles();

}  // namespace qy::isam
