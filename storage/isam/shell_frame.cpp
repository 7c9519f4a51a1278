// The call frame of the shell's operations, its error classes, lock
// retries and lock helpers.

#include <algorithm>

#include "storage/isam/debug_stack.h"
#include "storage/isam/ifdriver.h"
#include "storage/isam/shell_errors.h"
#include "storage/isam/shell_internals.h"

using namespace qy::isam;

// 0 is success, 1 and 2 are failures left to the caller; from 3 on ExitFunction throws if
// IFDRaiseOnHardError is set.
std::int32_t IFDErrorClass = 0;
bool IFDInFunction = false;
bool IFDRaiseOnHardError = true;
bool IFDTraceOn = false;
bool IFDFollowRelations = true;
LastLinkResult IFDMaxLinkOp = LinkUnDef;
bool IFDSecondaryFetch = false;
FuncUserYesNo IFDDefaultUserYesNo = &IFDAnswerNo;
bool IFDForceExit = false;

namespace {

DebugStack& stack() { return *IFDDebugStack; }

// The stack of the module itself, in use until the start-up installs the
// program's.
DebugStack& ownDebugStack() {
  // Made at the first call, so it exists when IFDDebugStack is initialised, whatever the order in
  // which source files are set up.
  static DebugStack own;
  return own;
}

}  // namespace

DebugStack* IFDDebugStack = &ownDebugStack();

DebugStack* IFDOwnDebugStack() { return &ownDebugStack(); }

bool IFDAnswerNo(const QString&, IFDUserMsgType) { return false; }

// 0 is no error, 1 a class above 1, 2 a class 1 error without a kind of its own. 3 to 9 come from
// the first entry, so a later follow-up error does not hide the cause.
std::uint8_t IFDLastErrorKind() {
  if (IFDErrorClass == 0) return 0;
  if (IFDErrorClass != 1) return 1;
  ErrorEntry first;
  stack().GetErrorEntry(1, first);
  switch (first.Error) {
    case 10230:
      return 3;
    case 12309:
      return 4;
    case 12289:
      return 5;
    case 12372:
      return 6;
    case 12373:
      return 7;
    case 12323:
    case 12328:
      return 8;
    case 12353:
      return 9;
    default:
      return 2;
  }
}

namespace qy::isam {

// Holds the sub-function number for the life of the object and then restores the one before, so
// nested scopes unwind on each return.
SubFunction::SubFunction(IFDriverPtr driver, std::uint16_t nr)
    : driver_(driver), previous_(EnterSubFunction(driver, nr)) {}

SubFunction::~SubFunction() { LeaveSubFunction(driver_, previous_); }

std::uint16_t EnterSubFunction(IFDriverPtr driver, std::uint16_t nr) {
  const std::uint16_t previous = stack().SetSubFunction(nr);
  if (IFDTraceOn) stack().CallTrace(InitSubF, driver);
  return previous;
}

void LeaveSubFunction(IFDriverPtr driver, std::uint16_t previous) {
  if (IFDTraceOn) stack().CallTrace(ExitSubF, driver);
  stack().ResetSubFunction(previous);
}

}  // namespace qy::isam

// ---- The frame ----

void IFDriverLow::InitFunction(std::uint16_t ActFunc) {
  DebugStack& ds = stack();
  ds.ResetSubFunction(0);
  ds.SetActiveFunction(ActFunc);
  ds.InitErrorEnv();
  ds.SetInitialDriver(IFDAdresse);
  ResetExternLockData();
  if (IFDInFunction)
    PushErrorSelfM100(shell::kNestedCall, 1);
  else
    IFDInFunction = true;
  // Each group adds to those below: 1 checks the driver, 2 opens it, 3 notes the caller's locks, 4
  // resets the link results. 4136 >> 12 is 1; anything above 4 counts as 4.
  const int group = std::min(ActFunc >> 12, 4);
  if (group >= 1 && IFDErrorClass == 0) CheckIFD(std::uint16_t(group + 1));
  // Comes before OpenIFD, so the flags tell what was locked when the call began.
  if (group >= 3 && IFDErrorClass == 0) SetExternLockData();
  if (group >= 2 && IFDErrorClass == 0) OpenIFD(false);
  if (group >= 4 && IFDErrorClass == 0) {
    for (IFDriverPtr d = IFDFirstDriver; d; d = d->Next_) d->LastLinkOp = LinkUnDef;
    IFDMaxLinkOp = LinkUnDef;
  }
  if (IFDTraceOn) ds.CallTrace(InitF, IFDAdresse);
}

void IFDriverLow::ExitFunction(bool LinkReq) {
  DebugStack& ds = stack();
  if (IFDTraceOn) ds.CallTrace(ExitF, IFDAdresse);
  if (IFDValid()) ResetExternLockData();
  if (IFDErrorClass > 2 && IFDRaiseOnHardError) {
    ErrorEntry worst;
    // Index 0 means there is no entry; the number is then empty.
    const std::uint8_t index = ds.GetMaxErrorIndex();
    ds.GetErrorEntry(index, worst);
    const QString number = index == 0 ? QString() : QString::number(ErrorNumberOf(worst.Error));
    // The frame is closed before raising, so that the next call works; the
    // entries stay readable until it begins.
    CloseFrame();
    throw EDBError(IFDErrorClass, number, DriverName);
  }
  if (IFDErrorClass == 0 && LinkReq && IFDFollowRelations) GetRelationData();
  CloseFrame();
}

void IFDriverLow::CloseFrame() {
  IFDDebugStack->ResetInitialDriver();
  IFDDebugStack->SetActiveFunction(0);
  IFDInFunction = false;
}

// Runs inside the frame of the read, so it leaves the error entries, the active function and
// IFDInFunction alone.
void IFDriverLow::InitFunctionGetRelation() {
  if (CheckIFD(1)) OpenIFD(true);
  if (IFDErrorClass == 0) SetExternLockData();
  if (IFDTraceOn) stack().CallTrace(InitF, IFDAdresse);
}

void IFDriverLow::ExitFunctionGetRelation(bool LinkReq) {
  if (IFDTraceOn) stack().CallTrace(ExitF, IFDAdresse);
  if (IFDValid()) ResetExternLockData();
  if (IFDErrorClass > 2 && IFDRaiseOnHardError) EndProgramAfterHardError();
  // Goes one level deeper; SetRelationDriverPrim refuses automatic links that meet twice, so the
  // descent ends.
  if (IFDErrorClass == 0 && LinkReq) GetRelationData();
}

bool IFDriverLow::IFDValid() const { return IFDAdresse && Signature == kSignature; }

bool IFDriverLow::CheckIFD(std::uint16_t SubNr) {
  if (IFDValid()) return true;
  PushErrorSelfM100(shell::kInvalidDriver, SubNr);
  return false;
}

void IFDriverLow::PushErrorSelfM100(std::int32_t Err, std::uint16_t SubNr) {
  Push(-1, Err, 0, 0, SubNr);
}

void IFDriverLow::PushErrorSelfM1IE00(std::uint16_t SubNr) { PushEngine(-1, 0, 0, SubNr); }

void IFDriverLow::Push(std::int32_t ErrClass, std::int32_t Err, std::int32_t KeyNr,
                       std::int32_t RefNr, std::int32_t SubNr) {
  stack().PushError(IFDAdresse ? IFDAdresse : this, ErrClass, Err, KeyNr, RefNr, SubNr);
}

// Takes IsamErrorNr as it stands now, so it must run before the next engine call.
void IFDriverLow::PushEngine(std::int32_t ErrClass, std::int32_t KeyNr, std::int32_t RefNr,
                             std::int32_t SubNr) {
  Push(ErrClass, IsamErrorNr, KeyNr, RefNr, SubNr);
}

// ---- Locks ----

bool IFDriverLow::IsLocked() const {
  return FileBlockPtr && FileBlockPtr->NSP && FileBlockPtr->NSP->Locked;
}

bool IFDriverLow::IsReadLocked() const {
  return FileBlockPtr && FileBlockPtr->NSP && FileBlockPtr->NSP->ReadLocked;
}

bool IFDriverLow::LockIsLeft() const {
  if (!FileBlockPtr || !FileBlockPtr->NSP) return false;
  const IsamNetSupport& n = *FileBlockPtr->NSP;
  return n.Locked || n.ReadLocked || n.LockEntryRec.Count > 0;
}

bool IFDriverLow::ThisStationHoldsNoLock() {
  for (const OpenDriverEntry& e : fileManager().ring)
    if (e.DPtr_ && e.DPtr_->LockIsLeft()) return false;
  return true;
}

void IFDriverLow::SetExternLockData() {
  ExternLock = false;
  ExternReadLock = false;
  if (FileBlockPtr && Net) {
    ExternLock = IsLocked();
    ExternReadLock = IsReadLocked();
  }
}

void IFDriverLow::ResetExternLockData() {
  ExternLock = false;
  ExternReadLock = false;
}

// -1 means there was nothing to lock (no net, or locked already), 0 that the lock was taken, above
// 0 the class of the failure. Only a 0 obliges the caller to unlock.
std::int32_t IFDriverLow::LockFileBlockAndCheck() {
  if (!Net || IsLocked()) return -1;
  return biLockFileBlock();
}

std::int32_t IFDriverLow::ReadLockFileBlockAndCheck() {
  if (!Net || IsLocked() || IsReadLocked()) return -1;
  return biReadLockFileBlock();
}

// Goes back to the lock the caller held at the start rather than simply unlocking. If that was a
// read lock and the call took the full one, IsLocked is true and the block is read-locked again;
// with none it is unlocked.
std::int32_t IFDriverLow::ResetLockStatus() {
  if (ExternLock) return IsLocked() ? 0 : biLockFileBlock();
  if (ExternReadLock) return IsReadLocked() && !IsLocked() ? 0 : biReadLockFileBlock();
  return IsLocked() || IsReadLocked() ? biUnLockFileBlock() : 0;
}

// On false the sub-function has been left already; on true the caller must end with
// LeaveRLExitSub(RL, SF), where RL says whether a lock was taken here.
bool IFDriverLow::RLFBInitSF(bool& RL, std::uint16_t& SF, std::uint16_t ActSF) {
  SF = EnterSubFunction(this, ActSF);
  const std::int32_t cls = ReadLockFileBlockAndCheck();
  if (cls > 0) {
    PushEngine(-1, 0, 0, 1);
    LeaveRLExitSub(false, SF);
    return false;
  }
  RL = cls == 0;
  return true;
}

void IFDriverLow::LeaveRLExitSub(bool ReadLocked, std::uint16_t SF) {
  {
    SubFunction sub(this, shell::kLeaveReadLock);
    if (ReadLocked && ResetLockStatus() > 0) PushEngine(4, 0, 0, 1);
  }
  LeaveSubFunction(this, SF);
}

// If the record lock fails, FBLocked may already be true, so the caller must run DepUnLockFBAndRec
// even after an error.
void IFDriverLow::LockFBAndRec(bool LockFB, bool& FBLocked, std::int32_t LockRec,
                               std::int32_t& RecLocked) {
  SubFunction sub(this, shell::kLockFileBlockAndRecord);
  FBLocked = false;
  RecLocked = 0;
  if (LockFB) {
    const std::int32_t cls = LockFileBlockAndCheck();
    if (cls > 0) {
      PushEngine(-1, 0, 0, 1);
      return;
    }
    FBLocked = cls == 0;
  }
  // A record locked already leaves RecLocked at 0, so the later unlock does not touch it.
  if (LockRec > 0 && Net && !biRecIsLocked(LockRec, true)) {
    if (biLockRec(LockRec) == 0)
      RecLocked = LockRec;
    else
      PushEngine(-1, 0, LockRec, 2);
  }
}

// The flags are cleared as the locks go, so a second call does nothing.
void IFDriverLow::DepUnLockFBAndRec(bool& FBLocked, std::int32_t& RecLocked) {
  SubFunction sub(this, shell::kUnlockFileBlockAndRecord);
  if (FBLocked) {
    if (ResetLockStatus() > 0) PushEngine(4, 0, 0, 1);
    FBLocked = false;
  }
  if (RecLocked > 0) {
    if (biUnLockRec(RecLocked) > 0) PushEngine(4, 0, RecLocked, 2);
    RecLocked = 0;
  }
}

// True asks the caller to repeat the engine call; success and errors of a class other than 2 give
// false.
bool IFDriverLow::IsLockError() {
  if (IsamSuccess) return false;
  if (Retries != shell::kEndlessRetries) ++RetryCounter;
  if (ErrorClassOf() != 2) return false;
  IFDUserMsgType kind = IULockViolation;
  switch (IsamErrorNr) {
    case 10110:
      kind = IUDriveNotReady;
      // Skips the silent retries and goes straight to the question.
      RetryCounter = Retries;
      break;
    case 9900:
      kind = IUNoPathOrDriveNotReady;
      RetryCounter = Retries;
      break;
    case 10335:
      kind = IULockRec;
      break;
    case 10330:
    case 10332:
      kind = IULockFile;
      break;
    default:
      break;
  }
  // With 10 retries the argument is 80 at the first failure, 0 at the fifth and -100 at the tenth.
  // The test keeps a Retries of 0 out of the division.
  if (Retries > 0)
    RetryDelay((std::int32_t(Retries) - 2 * std::int32_t(RetryCounter)) * 100 /
               std::int32_t(Retries));
  // With 10 retries, nine failures are repeated without a question.
  if (RetryCounter < Retries) return true;
  const bool driveNotReady = kind == IUDriveNotReady || kind == IUNoPathOrDriveNotReady;
  // A station that holds locks never waits on the operator.
  if (!driveNotReady && !ThisStationHoldsNoLock()) return false;
  if (FuncYesNoRequest && FuncYesNoRequest(DriverName.left(40), kind)) {
    RetryCounter = 0;
    return true;
  }
  return false;
}
