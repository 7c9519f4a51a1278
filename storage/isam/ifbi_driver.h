#pragma once
// IFbiDriver: one legacy table as the engine sees it, in the form of an
// object: the file block, the file and driver names, the record length and
// key table, the record buffers the caller provides, and the callbacks that
// build keys, decide about lock retries and hear of rebuild progress.
//
// Each bi... method performs one engine operation inside a retry loop: it
// calls the engine, asks IsLockError whether to try again, and returns the
// error class of the outcome (ErrorClassOf; 0 after success). The hbi...
// methods keep the buffers in step on top. IsLockError is left to the
// layers above; they decide how long to retry and whom to ask.
//
// The module's routines classify errors, wait between retries, start and
// stop the engine and tell its version.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "storage/dbbase_type.h"
#include "storage/isam/isam_engine.h"
#include "storage/table/isam_shell.h"

// A key string (at most 50 characters, in the key strings' byte coding).
using IFDKeyStr = QByteArray;
// A driver name (at most 40 characters, upper case).
using IFDriverName = QString;
using LinkTypePtr = std::int32_t*;
// The 32-bit number field of a record buffer that a key numbers itself;
// records are packed, so it may lie at any byte.
using AutoKeyFieldPtr = void*;

enum ReXCallType : std::uint8_t { ReXFirst, ReXPerform, ReXFinal };

// The rebuild progress of a driver.
using ProcReXUserType = void (*)(const IFDriverName& DriverName, ReXCallType CallType,
                                 std::int32_t KeyNr, std::int32_t RecsRead, std::int32_t KeysAdded,
                                 const void* Buffer, std::uint16_t RecLen);

struct KeyDescriptorDef {
  bool Initialized = false;
  std::uint8_t KeyLen = 0;
  bool AllowDupKey = false;
  AutoKeyFieldPtr AutoKey = nullptr;
  std::int32_t Initial = 0;
  std::int32_t Increment = 0;
  std::uint16_t PCodeLen = 0;
  void* PCodePtr = nullptr;
  QString* KeyNamePtr = nullptr;
};
using KeyDescriptor = std::array<KeyDescriptorDef, qy::isam::kMaxKeys>;

// Retries spent on the current engine call (read and advanced by
// IsLockError) and the base of the wait between retries in milliseconds.
extern std::uint16_t RetryCounter;
extern std::int32_t RetryDelayBase;

class IFbiDriver {
 public:
  virtual ~IFbiDriver() = default;
  // Whether the engine call that just failed is tried again.
  virtual bool IsLockError() = 0;
  // Key KeyNr of a record: UserBuildKey's key, cut to 50 characters.
  virtual IFDKeyStr BuildKey(const void* DatS, std::uint16_t KeyNr);
  // Rebuilds the table (its outcome is the engine's error state).
  virtual void biRebuild();

  bool Init() { return true; }

  // ---- One engine operation each (retried while IsLockError says so) ----
  void biFlushBuffer();
  std::int32_t biFileLen(std::int32_t& FL);
  std::int32_t biFindKey(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  std::int32_t biSearchKey(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  std::int32_t biFindKeyAndRef(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey,
                               int NotFoundSearchDirection);
  std::int32_t biSearchKeyAndRef(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  std::int32_t biNextKey(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  std::int32_t biPrevKey(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  std::int32_t biNextDiffKey(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  std::int32_t biPrevDiffKey(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  std::int32_t biClearKey(std::uint16_t KeyNr);
  std::int32_t biDeleteKey(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  std::int32_t biDeleteAllKeys(std::uint16_t KeyNr);
  std::int32_t biAddKey(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  // Reads record RefNr: a record whose first four bytes are not 0 is
  // deleted (12289).
  std::int32_t biGetRec(std::int32_t RefNr);
  // Adds or writes the work buffer (variable records: WriteWorkLen bytes;
  // 0 refuses with 28743) at WorkRefNr.
  std::int32_t biAddRec();
  std::int32_t biPutRec();
  std::int32_t biDeleteRec();
  std::int32_t biLockFileBlock();
  std::int32_t biReadLockFileBlock();
  std::int32_t biUnLockFileBlock();
  std::int32_t biLockRec(std::int32_t Rec);
  std::int32_t biUnLockRec(std::int32_t Rec);
  std::int32_t biUnLockAllRecs();
  std::int32_t biUsedRecs(std::int32_t& UR);
  std::int32_t biFreeRecs(std::int32_t& FR);
  std::int32_t biUsedKeys(std::int32_t& UK, std::uint16_t KeyNr);
  std::int32_t biKeyExists(std::uint16_t KeyNr, std::int32_t UserDatRef, IFDKeyStr& UserKey,
                           bool& Found);
  // Found when a key begins with UserKey (else 12292).
  std::int32_t biSubKeyExists(std::uint16_t KeyNr, IFDKeyStr& UserKey, bool& Found);
  std::int32_t biGetApprRelPos(std::uint16_t KeyNr, std::uint16_t& RelPos, std::uint16_t Scale,
                               const IFDKeyStr& UserKey, std::int32_t UserDatRef);
  std::int32_t biGetApprKeyAndRef(std::uint16_t KeyNr, std::uint16_t RelPos, std::uint16_t Scale,
                                  IFDKeyStr& UserKey, std::int32_t& UserDatRef);
  std::int32_t biCloseFileBlock();
  // Opens the file block and checks that the files match the driver's
  // record length (else 24591) and keys (else 24653); a mismatch leaves it
  // closed.
  std::int32_t biOpenFileBlock();
  std::int32_t biCreateFileBlock();
  std::int32_t biDeleteFileBlock();

  // ---- The engine's answers, without retries ----
  bool biRecIsLocked(std::int32_t Rec, bool Peek);
  bool biaRecIsLocked(bool Peek);
  bool biFileBlockIsLocked(bool Peek);
  bool biFileBlockIsReadLocked(bool Peek);
  std::int32_t biMinimumDatKeys(std::int32_t Space, bool Peek);
  std::int32_t biKeyRecordSize(bool Peek);
  std::int32_t biDatRecordSize(bool Peek);
  std::uint16_t biGetInternalDialogID();

  // ---- Buffers ----
  void ResetUserWorkLen();
  void SaveWorkBuffer();
  // Makes the record last read the current one.
  void CopyTempBuffer();
  // The first four bytes of record RefNr into Buf; the engine's error
  // number (10070 past the last record, with the error state cleared).
  std::int32_t iGetStartingLongInt(std::int32_t RefNr, std::int32_t& Buf);
  bool iThisRecIsValid(std::int32_t NRef);
  bool iFindNextValidRec(std::int32_t& NRef);
  bool iFindPrevValidRec(std::int32_t& PRef);
  std::int32_t hbiGetRec(std::int32_t RefNr);
  std::int32_t hbiDeleteRec();
  std::int32_t hbiAddKey(std::uint16_t KeyNr);
  std::int32_t hbiDeleteKey(std::uint16_t KeyNr);
  // 0, or the first fault of the driver's definition.
  std::int32_t CheckIFDriver();
  void iStartReXUserProc();
  void iStopReXUserProc();

  IsamFileBlockPtr FileBlockPtr = nullptr;
  QString FileName;
  IFDriverName DriverName;
  bool Save = false;
  bool Net = false;
  bool ReadOnly = false;
  bool AllReadOnly = false;
  bool VarRec = false;
  std::uint16_t DatSLen = 0;
  std::uint16_t NrOfKeys = 0;
  KeyDescriptorDef* KeyDescr = nullptr;  // element k - 1 describes key k
  void* WorkBuffer = nullptr;
  void* TempBuffer = nullptr;
  void* SaveBuffer = nullptr;
  std::uint16_t BufferSize = 0;
  std::int32_t WorkRefNr = -1;
  std::int32_t TempRefNr = -1;
  std::int32_t SaveRefNr = -1;
  std::uint16_t ReadWorkLen = 65520;
  std::uint16_t WriteWorkLen = 0;
  std::uint16_t WorkLen = 0;
  std::uint16_t TempLen = 0;
  std::uint16_t SaveLen = 0;
  FuncUserYesNo FuncYesNoRequest = nullptr;
  FuncBuildKey UserBuildKey = nullptr;
  ProcReXUserType ProcReXUser = nullptr;
  std::uint16_t Retries = 0;
  bool MitMem = false;
  // Set by the driver layer for one read: hbiGetRec leaves the work buffer
  // as it is.
  bool KeepWorkBufferOnce = false;

 private:
  template <class Operation>
  std::int32_t retried(std::uint16_t start, Operation operation);
  // An engine operation that moves along a key from (UserDatRef, UserKey).
  using KeyStep = bool (*)(IsamFileBlockPtr, int, std::int32_t&, QByteArray&);
  std::int32_t keyStep(KeyStep step, std::uint16_t KeyNr, std::int32_t& UserDatRef,
                       IFDKeyStr& UserKey);
  std::uint16_t lockStart() const;
  std::vector<IsamKeyDef> engineKeys() const;
  bool filesMatch(std::int32_t& mismatch) const;
};

// A key text as a key string: the low byte of each character, cut to 50.
IFDKeyStr KeyStrOf(const QString& key);

// The class of the engine's current error number: the engine's own numbers
// (below 12288) by IsamErrorClass, the shell's by their top four bits
// (1..5, else 99).
std::int32_t ErrorClassOf();
// The number shown to users.
std::int32_t ErrorNumberOf(std::int32_t n);
// A shell function code without its class bits.
std::int32_t FunctionNumberOf(std::int32_t n);
// Waits before the next retry: 1..30 ms when Percent is below 0, else
// 1..90 ms (with the base of 30).
void RetryDelay(std::int32_t Percent);
void ClearEngineError();
bool AllocVarRecBuffer(std::uint16_t Size);
void ReleaseVarRecBuffer();
bool NetQuery(bool Peek);
std::int32_t StartEngine(std::uint8_t NetMode, std::int32_t Pages);
bool StopEngine();
QString EngineVersion();

namespace qy::isam {

// The pause between two retries (Hook<RetryPause>); tests install one that
// notes the waits instead of sleeping.
class RetryPause {
 public:
  virtual ~RetryPause() = default;
  virtual void pause(int milliseconds);
};

// The wait RetryDelay chooses for a random number.
int retryDelayMs(std::int32_t percent, std::uint32_t random);

// The rebuild progress procedure of the table layer: tells every window
// (message 33232) which table is rebuilt and how far it is.
void rebuildProgressToWindows(const IFDriverName& DriverName, ReXCallType CallType,
                              std::int32_t KeyNr, std::int32_t RecsRead, std::int32_t KeysAdded,
                              const void* Buffer, std::uint16_t RecLen);

}  // namespace qy::isam
