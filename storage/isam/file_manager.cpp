// The file manager's global routines, the list of registered drivers and
// the exit procedure.

#include "storage/isam/file_manager.h"

#include <QFileInfo>
#include <cstdlib>

#include "foundation/files/file_in_folder.h"
#include "storage/isam/ifdriver.h"
#include "storage/isam/isam_file.h"
#include "storage/isam/isam_names.h"
#include "storage/isam/shell_errors.h"
#include "storage/isam/shell_internals.h"

using namespace qy::isam;

namespace {

const QString kShellVersion = QStringLiteral("05.53");

// Callers get no result back and look at IFDErrorClass instead. SubNr tells apart the places where
// one routine can fail.
void pushGlobal(std::int32_t Err, std::int32_t SubNr, IFDriverPtr driver = nullptr) {
  IFDDebugStack->PushError(driver, -1, Err, 0, 0, SubNr);
}

// EndProgramAfterHardError calls IFDExitProc directly and then std::exit, which reaches it again
// through atexit; this flag makes the second call return at once.
bool exitProcDone = false;

// The static lets atexit run once per process, so starting the file manager again after ending it
// adds no second handler.
void registerExitProc() {
  // Registered after the engine's own, so that it runs before it.
  static const bool registered = std::atexit(&IFDExitProc) == 0;
  (void)registered;
}

// The path of an existing file whatever the case of its name; empty when
// there is none.
QString existing(const QString& name) {
  // "x/A.DAT" gives the folder "x", and "/A.DAT" gives "/" because one character is kept for the
  // root. For "A.DAT" slash is -1, so the folder is "." and mid(0) takes the whole name.
  const qsizetype slash = name.lastIndexOf(u'/');
  return qy::fileInFolder(slash < 0 ? QStringLiteral(".") : name.left(slash == 0 ? 1 : slash),
                          name.mid(slash + 1));
}

}  // namespace

namespace qy::isam {

IFDriverPtr IFDFirstDriver = nullptr;

FileManagerState& fileManager() {
  static FileManagerState state;
  return state;
}

void EndProgramAfterHardError() {
  IFDExitProc();
  std::exit(1);
}

}  // namespace qy::isam

// ---- The global frame ----

void InitGlobalFunction(std::uint16_t ActFunc) {
  IFDMaxLinkOp = LinkUnDef;
  if (IFDDebugStack) {
    IFDDebugStack->ResetSubFunction(0);
    IFDDebugStack->SetActiveFunction(ActFunc);
    IFDDebugStack->InitErrorEnv();
  }
  // An error here does not return early: the routines test IFDErrorClass after this call, skip
  // their work and still go through ExitGlobalFunction. The init function is exempt because it
  // runs before the manager is active.
  if (!fileManager().active && ActFunc != shell::kInitFunction)
    pushGlobal(shell::kManagerInactive, 1);
  if (IFDInFunction)
    pushGlobal(shell::kNestedCall, 2);
  else
    IFDInFunction = true;
  if (IFDTraceOn && IFDDebugStack) IFDDebugStack->CallTrace(InitF, nullptr);
}

void ExitGlobalFunction(FunctionType FType) {
  if (IFDDebugStack && IFDTraceOn) IFDDebugStack->CallTrace(FType, nullptr);
  // With IFDRaiseOnHardError set, a class above 2 ends the program here, and the caller of the
  // global routine never gets control back.
  if (IFDErrorClass > 2 && IFDRaiseOnHardError) EndProgramAfterHardError();
  if (IFDDebugStack) IFDDebugStack->SetActiveFunction(0);
  IFDInFunction = false;
}

// ---- Global routines ----

void IFDInitFileManager(std::uint8_t NetMode, std::int32_t PageBuffers,
                        std::uint16_t HandleBudget) {
  InitGlobalFunction(shell::kInitFunction);
  if (IFDErrorClass == 0) {
    SubFunction sub(nullptr, 191);
    FileManagerState& m = fileManager();
    if (m.active) {
      pushGlobal(shell::kStartedTwice, 1);
    } else if (EngineVersion() != kShellVersion) {
      pushGlobal(shell::kVersionsDiffer, 2);
    } else if (HandleBudget < shell::kSmallestBudget) {
      pushGlobal(shell::kBudgetTooSmall, 3);
    } else if (StartEngine(NetMode, PageBuffers) == 0) {
      pushGlobal(IsamErrorNr == 10310 ? shell::kEngineNetMode : shell::kEngineDidNotStart,
                 IsamErrorNr == 10310 ? 5 : 6);
    } else {
      m.handleBudget = HandleBudget;
      m.usedHandles = 0;
      m.ring.assign(HandleBudget, OpenDriverEntry{});
      // Links the entries into a closed ring. With a budget of 7, entry 0 gets Prev 6 and Next 1,
      // and entry 6 gets Prev 5 and Next 0. Adding HandleBudget before subtracting 1 keeps the
      // remainder from going negative.
      for (int i = 0; i < int(HandleBudget); ++i) {
        m.ring[std::size_t(i)].Prev = (i + HandleBudget - 1) % HandleBudget;
        m.ring[std::size_t(i)].Next = (i + 1) % HandleBudget;
      }
      m.openList = 0;
      m.forcingDriver = nullptr;
      m.backwards = false;
      IFDDebugStack->MakeErrorFileName();
      m.active = true;
      IFDInFunction = false;
      registerExitProc();
    }
  }
  ExitGlobalFunction(ExitF);
}

void IFDExitFileManager(QString& FileName) {
  InitGlobalFunction(shell::kExitFunction);
  if (IFDErrorClass == 0) {
    FileName.clear();
    if (IFDFirstDriver) {
      // Without IFDForceExit the pushed error makes the next test skip the shutdown, so the engine
      // keeps running for its drivers.
      if (IFDForceExit)
        FileName = IFDFirstDriver->FileName;
      else
        pushGlobal(shell::kDriversRegistered, 1, IFDFirstDriver);
    }
    if (IFDErrorClass == 0) {
      // Drivers still registered keep no file block of the stopped engine.
      for (IFDriverPtr d = IFDFirstDriver; d; d = d->Next_) {
        if (d->FileBlockPtr) IsamCloseFileBlock(d->FileBlockPtr);
        d->FileBlockPtr = nullptr;
        d->ActiveKeyNr = 0;
      }
      FileManagerState& m = fileManager();
      m.active = false;
      m.ring.clear();
      m.usedHandles = 0;
      // The buffer is released and the file blocks are closed while the engine still runs; an
      // engine error these steps leave is cleared at the end.
      ReleaseVarRecBuffer();
      StopEngine();
      ClearEngineError();
    }
  }
  ExitGlobalFunction(ExitF);
}

void IFDCloseAllFiles() {
  InitGlobalFunction(shell::kCloseAllFunction);
  if (IFDErrorClass == 0) CloseAllFilesPrim(nullptr);
  ExitGlobalFunction(ExitF);
}

IFDriverPtr IFDFindDriver(const QString& Name) {
  InitGlobalFunction(shell::kFindFunction);
  IFDriverPtr found = nullptr;
  if (IFDErrorClass == 0) {
    const QString wanted = UpCaseDriverName(Name);
    for (IFDriverPtr d = IFDFirstDriver; d && !found; d = d->Next_)
      if (UpCaseDriverName(d->DriverName) == wanted) found = d;
    if (!found) pushGlobal(shell::kNoSuchDriver, 1);
  }
  ExitGlobalFunction(ExitF);
  return found;
}

bool IFDFileManagerIsActive() { return fileManager().active; }

void IFDSetDefaultUserYesNo(FuncUserYesNo Question) { IFDDefaultUserYesNo = Question; }

void IFDSetFollowRelations(bool Follow) { IFDFollowRelations = Follow; }

bool IFDGetFollowRelations() { return IFDFollowRelations; }

void IFDExitProc() {
  if (exitProcDone) return;
  exitProcDone = true;
  // Nothing from here on ends the program a second time.
  IFDRaiseOnHardError = false;
  if (IFDDebugStack) IFDDebugStack->ErrorDump(true, true);
  for (IFDriverPtr d = IFDFirstDriver; d; d = d->Next_) {
    if (d->FileBlockPtr) IsamCloseFileBlock(d->FileBlockPtr);
    d->FileBlockPtr = nullptr;
  }
}

void RepairEmptyDataFile(const QString& name) {
  QString base = name;
  const qsizetype dat = base.indexOf(QStringLiteral(".DAT"));
  if (dat >= 0) base.truncate(dat);
  const TableFileNames names = tableFileNames(base);
  const QString data = existing(names.data);
  // A missing or non-empty data file is left as it is. An empty one is deleted even when there is
  // no ALT file to take its place.
  if (data.isEmpty() || QFileInfo(data).size() != 0) return;
  deleteFile(data);
  const QString alt = existing(withExtension(names.data, QStringLiteral("ALT")));
  // The index is deleted only after the rename succeeded, since it belongs to the former data
  // file.
  if (!alt.isEmpty() && renameFile(alt, names.data)) deleteFile(names.index);
  ClearEngineError();
}

// ---- The list of drivers ----

void IFDriverLow::RegisterIFDriver() {
  // Appends at the end, so the list keeps the order of registration. The driver must not be in the
  // list yet: a second call would link it to itself and the walks over the list would not end.
  Next_ = nullptr;
  if (!IFDFirstDriver) {
    IFDFirstDriver = this;
    return;
  }
  IFDriverPtr last = IFDFirstDriver;
  while (last->Next_) last = last->Next_;
  last->Next_ = this;
}

void IFDriverLow::RemoveIFDriverFromList() {
  if (IFDFirstDriver == this) {
    IFDFirstDriver = Next_;
  } else {
    for (IFDriverPtr d = IFDFirstDriver; d; d = d->Next_) {
      if (d->Next_ == this) {
        d->Next_ = Next_;
        break;
      }
    }
  }
  Next_ = nullptr;
}

// Compares addresses first and reads Signature only of a driver found in the list, so a pointer to
// a destroyed driver that has left the list is answered without being followed.
bool IFDIsValid(IFDriverPtr IFDPtr) {
  if (!IFDPtr) return false;
  for (IFDriverPtr d = IFDFirstDriver; d; d = d->Next_)
    if (d == IFDPtr) return d->Signature == IFDriverLow::kSignature;
  return false;
}

std::vector<IFDriverPtr> IFDRegisteredDrivers() {
  std::vector<IFDriverPtr> drivers;
  // The result is a copy, so a caller may register or remove drivers while going through it.
  for (IFDriverPtr d = IFDFirstDriver; d; d = d->Next_) drivers.push_back(d);
  return drivers;
}

QString UpCaseDriverName(const QString& name) {
  QString up = name;
  for (QChar& c : up) {
    // Only a to z and the codes 132 and 148 are changed; every other character stays as it is.
    // Names compare correctly only when both sides went through this routine.
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
      c = QChar(char16_t(u - 32));
    else if (u == 132)
      c = QChar(char16_t(142));
    else if (u == 148)
      c = QChar(char16_t(153));
  }
  return up;
}
