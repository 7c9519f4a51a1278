#pragma once
// The process-wide state of the ISAM object shell: the outcome of the last
// shell call (IFDErrorClass and the kind of its error), the call-frame
// switches, and the types that the driver object (ifdriver.h), the error
// stack (debug_stack.h) and the table layer share.
//
// Error classes: 0 success; 1 a record or key condition (not found, end of
// key, key exists, record changed or deleted by another station, a nested
// call); 2 a lock conflict or a drive not ready, retries used up or
// declined; 3 and above hard errors, which the shell raises as EDBError.
// Error numbers from 12288 on are the shell's own and carry their class in
// their top four bits; those below are the engine's.

#include <cstdint>

#include "storage/isam/ifbi_driver.h"

class IFDriverLow;
class DebugStack;

// The driver by which a call, an error entry or a relation names a driver.
using IFDriverPtr = IFDriverLow*;

// The result of following a relation, in order of severity.
enum LastLinkResult : std::uint8_t {
  LinkUnDef,
  LinkOk,
  LinkNotReq,
  LinkSecondaryLockError,
  LinkLockError,
  LinkSecondaryFailed,
  LinkFailed,
  LinkSecondaryHardError,
  LinkHardError
};

// Where a delete leaves the driver.
enum IFDPositions : std::uint8_t { IPNone, IPEOF, IPBOF, IPNextRec, IPPrevRec };

// How a saved position is found again when its record is gone.
enum IFDStatusRestoreOption : std::uint8_t {
  ISNoAlternativ,
  ISPreferForward,
  ISOnlyForward,
  ISPreferBackward,
  ISOnlyBackward
};

// A saved position: key number (0: by record number), record number, key
// and the driver that saved it.
struct DStat {
  std::uint16_t SaveSKeyNr = 0;
  std::int32_t SaveSRefNr = 0;
  IFDKeyStr SaveSKey;
  IFDriverPtr SaveSDriverPtr = nullptr;
};

// Entry and exit kinds of the trace calls.
enum FunctionType : std::uint8_t { InitF, ExitF, InitSubF, ExitSubF, InitU, ExitU };

// The highest class pushed since the current frame began.
extern std::int32_t IFDErrorClass;
// True from the entry step of a shell call until its exit step.
extern bool IFDInFunction;
// A class above 2 raises EDBError (in a global routine: ends the program).
extern bool IFDRaiseOnHardError;
// Calls are traced through the error stack's CallTrace.
extern bool IFDTraceOn;
// Successful record reads follow the automatic relations.
extern bool IFDFollowRelations;
// The worst link result of the current call.
extern LastLinkResult IFDMaxLinkOp;
// Set while the record of a secondary link is read.
extern bool IFDSecondaryFetch;
// The question every new driver receives.
extern FuncUserYesNo IFDDefaultUserYesNo;
// Lets the file manager end although drivers are still registered.
extern bool IFDForceExit;
// The error stack in use, and the shell's own one, in use until the
// start-up installs the program's.
extern DebugStack* IFDDebugStack;
DebugStack* IFDOwnDebugStack();

// The question that always answers no.
bool IFDAnswerNo(const QString& DrName, IFDUserMsgType Msg);

// The kind of the last call's error as user messages name it: 0 none, 1 a
// class other than 1, else by the first error of class 1: 3 key exists,
// 4 record changed meanwhile, 5 record deleted meanwhile, 6 related record
// missing, 7 relation check failed on a lock, 8 file does not exist, 9
// dependent records exist, 2 any other.
std::uint8_t IFDLastErrorKind();
