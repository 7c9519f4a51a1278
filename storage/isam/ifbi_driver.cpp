/*
 * Carries out a driver's table operations by calling the ISAM engine, repeating calls that meet a
 * lock and turning the engine's error number into a class, 0 for success. A record is read into
 * TempBuffer, or straight into WorkBuffer with MitMem, and CopyTempBuffer then brings WorkBuffer,
 * SaveBuffer and their numbers and lengths into step; writes and key building start from
 * WorkBuffer. Opening checks the driver's description first and compares it with the table
 * afterwards. A rebuild reports its progress through one shared record, so it serves one driver at
 * a time.
 */
#include "storage/isam/ifbi_driver.h"

#include <algorithm>
#include <cstring>
#include <random>

#include "foundation/services/window_services.h"
#include "foundation/strings/vqstrings.h"
#include "storage/isam/isam_locks.h"
#include "storage/isam/isam_rebuild.h"
#include "storage/isam/operation_frame.h"
#include "storage/isam/var_records.h"

std::uint16_t RetryCounter = 0;
std::int32_t RetryDelayBase = 30;

namespace {

constexpr std::int32_t kRecordDeleted = 12289;
constexpr std::int32_t kNoKeyWithPrefix = 12292;
constexpr std::int32_t kRecordLockRefused = 24578;
constexpr std::int32_t kMismatchNotClosed = 24590;
constexpr std::int32_t kRecordLengthDiffers = 24591;
constexpr std::int32_t kKeysDiffer = 24653;
constexpr std::int32_t kEmptyVariableRecord = 28743;
constexpr std::int32_t kNestedCall = 28770;
constexpr std::int32_t kFirstShellNumber = 12288;
constexpr int kMaxDriverName = 40;
constexpr std::uint16_t kMaxVariableRead = 65520;
constexpr unsigned kRebuildProgressMessage = 33232;

std::mt19937& retryRandom() {
  static std::mt19937 random{std::random_device{}()};
  return random;
}

// The driver being rebuilt, for the engine's progress calls.
struct RebuildReport {
  ProcReXUserType proc = nullptr;
  IFDriverName name;
};

// The engine's progress hook is a plain function without a driver argument, so the procedure and
// the name wait here between iStartReXUserProc and iStopReXUserProc.
RebuildReport& rebuildReport() {
  static RebuildReport report;
  return report;
}

void forwardRebuildProgress(std::int32_t keyNr, std::int32_t recsRead, std::int32_t keysAdded,
                            const void* record, std::uint16_t recLen) {
  const RebuildReport& r = rebuildReport();
  if (r.proc) r.proc(r.name, ReXPerform, keyNr, recsRead, keysAdded, record, recLen);
}

// Copied byte by byte because a record buffer need not be aligned for a 32-bit number.
std::int32_t firstLong(const void* buffer) {
  std::int32_t head = 0;
  std::memcpy(&head, buffer, sizeof head);
  return head;
}

// Records the error and returns its class in one step, so that a check made by the shell fails in
// the same way as an engine call.
std::int32_t failedClass(std::int32_t nr) {
  fail(nr);
  return ErrorClassOf();
}

}  // namespace

// Runs operation at least once and again for as long as IsLockError says so; start is the value
// RetryCounter has before the first attempt. The operation must therefore bear repeating and hand
// its results out through captured references. The class returned is that of the last attempt.
template <class Operation>
std::int32_t IFbiDriver::retried(std::uint16_t start, Operation operation) {
  RetryCounter = start;
  do {
    operation();
  } while (IsLockError());
  return ErrorClassOf();
}

std::int32_t IFbiDriver::keyStep(KeyStep step, std::uint16_t KeyNr, std::int32_t& UserDatRef,
                                 IFDKeyStr& UserKey) {
  return retried(0, [&] { step(FileBlockPtr, KeyNr, UserDatRef, UserKey); });
}

// Retries 80 gives 70, so lock calls start an eighth of Retries below the full number. Below 8 the
// integer division yields 0 and the start equals Retries.
std::uint16_t IFbiDriver::lockStart() const { return std::uint16_t(Retries - Retries / 8); }

// The list has kMaxKeys entries whatever NrOfKeys is; those beyond it keep their default values.
// KeyDescr counts from 0 while the engine counts keys from 1, so KeyDescr[0] describes key 1. With
// no keys KeyDescr is not read and may be null.
std::vector<IsamKeyDef> IFbiDriver::engineKeys() const {
  std::vector<IsamKeyDef> keys(qy::isam::kMaxKeys);
  for (int k = 0; k < NrOfKeys && k < qy::isam::kMaxKeys; ++k)
    keys[std::size_t(k)] = {KeyDescr[k].KeyLen, std::uint8_t(KeyDescr[k].AllowDupKey ? 1 : 0)};
  return keys;
}

IFDKeyStr IFbiDriver::BuildKey(const void* DatS, std::uint16_t KeyNr) {
  if (!UserBuildKey) return {};
  return KeyStrOf(UserBuildKey(DatS, KeyNr));
}

IFDKeyStr KeyStrOf(const QString& key) {
  const TKeyStr k = oStrings->Str2KeyStr(key);
  // The bytes are copied out of the local k, and a longer key is cut to kMaxKeyLen.
  return QByteArray(reinterpret_cast<const char*>(k.s), std::min(k.laenge, qy::isam::kMaxKeyLen));
}

// Returns nothing, so the outcome has to be read from the engine's error state. The progress calls
// are ended whether or not the rebuild succeeded; otherwise the hook would stay set for the next
// one.
void IFbiDriver::biRebuild() {
  const std::vector<IsamKeyDef> keys = engineKeys();
  iStartReXUserProc();
  RetryCounter = 0;
  retried(0, [&] {
    IsamRebuildFileBlock(
        FileName, DatSLen, NrOfKeys, keys,
        [this](const void* record, int keyNr) { return BuildKey(record, std::uint16_t(keyNr)); },
        VarRec);
  });
  iStopReXUserProc();
}

void IFbiDriver::biFlushBuffer() {
  retried(0, [&] { IsamFlushFileBlock(FileBlockPtr); });
}

std::int32_t IFbiDriver::biFileLen(std::int32_t& FL) {
  return retried(0, [&] { FL = IsamFileLen(FileBlockPtr); });
}

std::int32_t IFbiDriver::biFindKey(std::uint16_t KeyNr, std::int32_t& UserDatRef,
                                   IFDKeyStr& UserKey) {
  return retried(0, [&] { IsamFindKey(FileBlockPtr, KeyNr, UserDatRef, UserKey); });
}

std::int32_t IFbiDriver::biSearchKey(std::uint16_t KeyNr, std::int32_t& UserDatRef,
                                     IFDKeyStr& UserKey) {
  return keyStep(&IsamSearchKey, KeyNr, UserDatRef, UserKey);
}

std::int32_t IFbiDriver::biFindKeyAndRef(std::uint16_t KeyNr, std::int32_t& UserDatRef,
                                         IFDKeyStr& UserKey, int NotFoundSearchDirection) {
  return retried(0, [&] {
    IsamFindKeyAndRef(FileBlockPtr, KeyNr, UserDatRef, UserKey, NotFoundSearchDirection);
  });
}

std::int32_t IFbiDriver::biSearchKeyAndRef(std::uint16_t KeyNr, std::int32_t& UserDatRef,
                                           IFDKeyStr& UserKey) {
  return keyStep(&IsamSearchKeyAndRef, KeyNr, UserDatRef, UserKey);
}

std::int32_t IFbiDriver::biNextKey(std::uint16_t KeyNr, std::int32_t& UserDatRef,
                                   IFDKeyStr& UserKey) {
  return keyStep(&IsamNextKey, KeyNr, UserDatRef, UserKey);
}

std::int32_t IFbiDriver::biPrevKey(std::uint16_t KeyNr, std::int32_t& UserDatRef,
                                   IFDKeyStr& UserKey) {
  return keyStep(&IsamPrevKey, KeyNr, UserDatRef, UserKey);
}

std::int32_t IFbiDriver::biNextDiffKey(std::uint16_t KeyNr, std::int32_t& UserDatRef,
                                       IFDKeyStr& UserKey) {
  return keyStep(&IsamNextDiffKey, KeyNr, UserDatRef, UserKey);
}

std::int32_t IFbiDriver::biPrevDiffKey(std::uint16_t KeyNr, std::int32_t& UserDatRef,
                                       IFDKeyStr& UserKey) {
  return keyStep(&IsamPrevDiffKey, KeyNr, UserDatRef, UserKey);
}

std::int32_t IFbiDriver::biClearKey(std::uint16_t KeyNr) {
  return retried(0, [&] { IsamClearKey(FileBlockPtr, KeyNr); });
}

std::int32_t IFbiDriver::biDeleteKey(std::uint16_t KeyNr, std::int32_t& UserDatRef,
                                     IFDKeyStr& UserKey) {
  return retried(0, [&] { IsamDeleteKey(FileBlockPtr, KeyNr, UserDatRef, UserKey); });
}

std::int32_t IFbiDriver::biDeleteAllKeys(std::uint16_t KeyNr) {
  return retried(0, [&] { IsamDeleteAllKeys(FileBlockPtr, KeyNr); });
}

std::int32_t IFbiDriver::biAddKey(std::uint16_t KeyNr, std::int32_t& UserDatRef,
                                  IFDKeyStr& UserKey) {
  return retried(0, [&] { IsamAddKey(FileBlockPtr, KeyNr, UserDatRef, UserKey); });
}

// Reads one record and rejects deleted ones. WorkBuffer is touched here only with MitMem;
// otherwise the record waits in TempBuffer until CopyTempBuffer takes it over, so a failed read
// does not spoil the current record.
std::int32_t IFbiDriver::biGetRec(std::int32_t RefNr) {
  TempRefNr = RefNr;
  RetryCounter = 0;
  // Holding a lock of the table, a record another station locks is read
  // without its first four bytes.
  const bool locked = biFileBlockIsReadLocked(true) || biFileBlockIsLocked(true);
  void* target = MitMem ? WorkBuffer : TempBuffer;
  retried(0, [&] {
    if (VarRec) {
      // Set anew for each attempt. With BufferSize 2000 and the default ReadWorkLen of 65520 the
      // limit is 2000, so the read never asks for more than the buffer holds.
      TempLen = std::min(BufferSize, ReadWorkLen);
      IsamGetVarRec(FileBlockPtr, RefNr, target, TempLen, locked);
    } else if (locked) {
      IsamGetRecLockedHead(FileBlockPtr, RefNr, TempBuffer);
    } else {
      IsamGetRec(FileBlockPtr, RefNr, target, true);
    }
  });
  // 10205 counts as a good read that lacks the first four bytes. They are set to zero in
  // TempBuffer, the value of a record in use, so that bytes of an earlier read are not taken for a
  // deletion mark.
  if (IsamErrorNr == 10205) {
    ClearEngineError();
    std::memset(TempBuffer, 0, sizeof(std::int32_t));
  }
  if (IsamSuccess) {
    if (MitMem) WorkRefNr = TempRefNr;
    // A record in use starts with four zero bytes. A freed slot starts with the number of the next
    // free slot, or -1 at the end of the chain, so any other value than 0 means deleted.
    if (firstLong(MitMem ? WorkBuffer : TempBuffer) != 0) fail(kRecordDeleted);
  }
  return ErrorClassOf();
}

std::int32_t IFbiDriver::biAddRec() {
  std::int32_t result = 0;
  // A variable record needs WriteWorkLen set before each write, because ResetUserWorkLen puts it
  // back to 0 after every call. A forgotten length fails here before the engine is called.
  if (VarRec && WriteWorkLen == 0) {
    result = failedClass(kEmptyVariableRecord);
  } else {
    result = retried(0, [&] {
      if (VarRec)
        IsamAddVarRec(FileBlockPtr, WorkRefNr, WorkBuffer, WriteWorkLen);
      else
        IsamAddRec(FileBlockPtr, WorkRefNr, WorkBuffer);
    });
    if (VarRec) WorkLen = WriteWorkLen;
  }
  // After a failure WorkRefNr must not go on naming an earlier record, or a following put or
  // delete would hit that one.
  if (result > 0) WorkRefNr = -1;
  ResetUserWorkLen();
  return result;
}

// Writes WorkBuffer back to record WorkRefNr under the same length rule as biAddRec, but a failure
// leaves WorkRefNr standing, since the record still exists.
std::int32_t IFbiDriver::biPutRec() {
  std::int32_t result = 0;
  if (VarRec && WriteWorkLen == 0) {
    result = failedClass(kEmptyVariableRecord);
  } else {
    result = retried(0, [&] {
      if (VarRec)
        IsamPutVarRec(FileBlockPtr, WorkRefNr, WorkBuffer, WriteWorkLen);
      else
        IsamPutRec(FileBlockPtr, WorkRefNr, WorkBuffer, true);
    });
    if (VarRec) WorkLen = WriteWorkLen;
  }
  ResetUserWorkLen();
  return result;
}

std::int32_t IFbiDriver::biDeleteRec() {
  const std::int32_t result = retried(0, [&] {
    if (VarRec)
      IsamDeleteVarRec(FileBlockPtr, WorkRefNr);
    else
      IsamDeleteRec(FileBlockPtr, WorkRefNr);
  });
  ResetUserWorkLen();
  return result;
}

std::int32_t IFbiDriver::biLockFileBlock() {
  return retried(lockStart(), [&] { IsamLockFileBlock(FileBlockPtr); });
}

std::int32_t IFbiDriver::biReadLockFileBlock() {
  return retried(lockStart(), [&] { IsamReadLockFileBlock(FileBlockPtr); });
}

std::int32_t IFbiDriver::biUnLockFileBlock() {
  // Without Net the engine is not called, and the result is 0 even if an earlier error is still
  // recorded.
  if (!Net) return 0;
  IsamUnLockFileBlock(FileBlockPtr);
  return ErrorClassOf();
}

std::int32_t IFbiDriver::biLockRec(std::int32_t Rec) {
  retried(lockStart(), [&] { IsamLockRec(FileBlockPtr, Rec); });
  // The engine's 10337 is replaced by the shell's own number, which moves the result to class 4.
  if (IsamErrorNr == 10337) fail(kRecordLockRefused);
  return ErrorClassOf();
}

std::int32_t IFbiDriver::biUnLockRec(std::int32_t Rec) {
  IsamUnLockRec(FileBlockPtr, Rec);
  return ErrorClassOf();
}

std::int32_t IFbiDriver::biUnLockAllRecs() {
  IsamUnLockAllRecs(FileBlockPtr);
  return ErrorClassOf();
}

std::int32_t IFbiDriver::biUsedRecs(std::int32_t& UR) {
  return retried(0, [&] { UR = IsamUsedRecs(FileBlockPtr); });
}

std::int32_t IFbiDriver::biFreeRecs(std::int32_t& FR) {
  return retried(0, [&] { FR = IsamFreeRecs(FileBlockPtr); });
}

std::int32_t IFbiDriver::biUsedKeys(std::int32_t& UK, std::uint16_t KeyNr) {
  return retried(0, [&] { UK = IsamUsedKeys(FileBlockPtr, KeyNr); });
}

std::int32_t IFbiDriver::biKeyExists(std::uint16_t KeyNr, std::int32_t UserDatRef,
                                     IFDKeyStr& UserKey, bool& Found) {
  return retried(0, [&] { Found = IsamKeyExists(FileBlockPtr, KeyNr, UserDatRef, UserKey); });
}

// Searches with a copy cut to kMaxKeyLen, so UserKey stays unchanged. For "MEI" a hit on "MEIER"
// counts as found, while landing on "MOLL" gives 12292 and result 1. An empty UserKey matches
// whatever key the search returns. Found is false after other errors too; result tells them apart.
std::int32_t IFbiDriver::biSubKeyExists(std::uint16_t KeyNr, IFDKeyStr& UserKey, bool& Found) {
  IFDKeyStr key = UserKey.left(qy::isam::kMaxKeyLen);
  std::int32_t ref = 0;
  std::int32_t result = biFindKeyAndRef(KeyNr, ref, key, 1);
  if (result == 0 && !key.startsWith(UserKey)) {
    fail(kNoKeyWithPrefix);
    result = 1;
  }
  Found = result == 0;
  return result;
}

std::int32_t IFbiDriver::biGetApprRelPos(std::uint16_t KeyNr, std::uint16_t& RelPos,
                                         std::uint16_t Scale, const IFDKeyStr& UserKey,
                                         std::int32_t UserDatRef) {
  const IFDKeyStr key = UserKey.left(qy::isam::kMaxKeyLen);
  return retried(0,
                 [&] { IsamGetApprRelPos(FileBlockPtr, KeyNr, RelPos, Scale, key, UserDatRef); });
}

std::int32_t IFbiDriver::biGetApprKeyAndRef(std::uint16_t KeyNr, std::uint16_t RelPos,
                                            std::uint16_t Scale, IFDKeyStr& UserKey,
                                            std::int32_t& UserDatRef) {
  return retried(
      0, [&] { IsamGetApprKeyAndRef(FileBlockPtr, KeyNr, RelPos, Scale, UserKey, UserDatRef); });
}

std::int32_t IFbiDriver::biCloseFileBlock() {
  return retried(0, [&] { IsamCloseFileBlock(FileBlockPtr); });
}

// Entry 0 of DIDPtr is the data file and entries from 1 on are the keys. The key counts are
// compared first, and the loop does not start when they differ, so no entry beyond the table's own
// keys is read. mismatch is set only when the result is false.
bool IFbiDriver::filesMatch(std::int32_t& mismatch) const {
  const IsamFileBlock& fb = *FileBlockPtr;
  if (fb.DIDPtr[0].SlotLen != DatSLen) {
    mismatch = kRecordLengthDiffers;
    return false;
  }
  bool same = fb.NrOfKeys == NrOfKeys;
  for (int k = 1; same && k <= NrOfKeys; ++k) {
    const IsamIndexDescr& d = fb.DIDPtr[std::size_t(k)];
    same = d.KeyLen == KeyDescr[k - 1].KeyLen && bool(d.AllowDups) == KeyDescr[k - 1].AllowDupKey;
  }
  if (!same) mismatch = kKeysDiffer;
  return same;
}

std::int32_t IFbiDriver::biOpenFileBlock() {
  // An incomplete description is refused before any file is touched.
  if (const std::int32_t c = CheckIFDriver(); c > 0) return failedClass(c);
  const std::int32_t result = retried(lockStart(), [&] {
    IsamOpenFileBlock(FileBlockPtr, FileName, ReadOnly, AllReadOnly, Save, Net, MitMem);
  });
  if (result != 0) return result;
  std::int32_t mismatch = 0;
  if (filesMatch(mismatch)) return 0;
  // A table that does not match is closed again, so a failed open leaves no files open. The
  // mismatch is recorded after the close, so that the outcome of the close does not replace it; if
  // the close itself fails, 24590 is reported.
  return failedClass(biCloseFileBlock() == 0 ? mismatch : kMismatchNotClosed);
}

std::int32_t IFbiDriver::biCreateFileBlock() {
  if (const std::int32_t c = CheckIFDriver(); c > 0) return failedClass(c);
  const std::vector<IsamKeyDef> keys = engineKeys();
  return retried(0, [&] { IsamCreateFileBlock(FileName, DatSLen, std::int16_t(NrOfKeys), keys); });
}

std::int32_t IFbiDriver::biDeleteFileBlock() {
  return retried(0, [&] { IsamDeleteFileBlock(FileName); });
}

bool IFbiDriver::biRecIsLocked(std::int32_t Rec, bool Peek) {
  return IsamRecIsLocked(FileBlockPtr, Rec, Peek);
}

bool IFbiDriver::biaRecIsLocked(bool Peek) { return IsamAnyRecLocked(FileBlockPtr, Peek); }

bool IFbiDriver::biFileBlockIsLocked(bool Peek) {
  return IsamFileBlockIsLocked(FileBlockPtr, Peek);
}

bool IFbiDriver::biFileBlockIsReadLocked(bool Peek) {
  return IsamFileBlockIsReadLocked(FileBlockPtr, Peek);
}

std::int32_t IFbiDriver::biMinimumDatKeys(std::int32_t Space, bool Peek) {
  return IsamMinimumDatKeys(FileBlockPtr, Space, Peek);
}

std::int32_t IFbiDriver::biKeyRecordSize(bool Peek) {
  return IsamKeyRecordSize(FileBlockPtr, Peek);
}

std::int32_t IFbiDriver::biDatRecordSize(bool Peek) {
  return IsamDatRecordSize(FileBlockPtr, Peek);
}

std::uint16_t IFbiDriver::biGetInternalDialogID() { return IsamGetDialogID(FileBlockPtr); }

// Both lengths hold for a single call. The zero forces the caller to name a length before the next
// variable write, and the large read length leaves BufferSize as the limit.
void IFbiDriver::ResetUserWorkLen() {
  WriteWorkLen = 0;
  ReadWorkLen = kMaxVariableRead;
}

void IFbiDriver::SaveWorkBuffer() {
  SaveRefNr = WorkRefNr;
  if (VarRec) SaveLen = WorkLen;
  // WorkLen must match the content of WorkBuffer for a variable record; a fixed one is copied in
  // its full DatSLen.
  std::memcpy(SaveBuffer, WorkBuffer, VarRec ? WorkLen : DatSLen);
}

// Makes the record just read the current one: WorkBuffer and SaveBuffer end up equal, with the
// same record number. With MitMem the record is already in WorkBuffer, so TempBuffer is not used
// and only the save copy is made.
void IFbiDriver::CopyTempBuffer() {
  const std::size_t length = VarRec ? TempLen : DatSLen;
  if (MitMem) {
    WorkLen = TempLen;
    WorkRefNr = SaveRefNr = TempRefNr;
    if (VarRec) SaveLen = TempLen;
    std::memcpy(SaveBuffer, WorkBuffer, length);
    return;
  }
  if (VarRec) WorkLen = SaveLen = TempLen;
  WorkRefNr = TempRefNr;
  std::memcpy(WorkBuffer, TempBuffer, length);
  SaveRefNr = TempRefNr;
  std::memcpy(SaveBuffer, TempBuffer, length);
}

// Returns the engine's error number, not its class. 10070 is cleared but still returned, so the
// searches below stop at it without leaving an error behind.
std::int32_t IFbiDriver::iGetStartingLongInt(std::int32_t RefNr, std::int32_t& Buf) {
  retried(0, [&] { IsamGetRecHead(FileBlockPtr, RefNr, Buf); });
  const std::int32_t nr = IsamErrorNr;
  if (nr == 10070) ClearEngineError();
  return nr;
}

bool IFbiDriver::iThisRecIsValid(std::int32_t NRef) {
  ClearEngineError();
  std::int32_t head = -1;
  return iGetStartingLongInt(NRef, head) == 0 && head == 0;
}

// Starts behind NRef, so 0 begins at record 1. If records 4 and 5 start with 9 and -1 and record 6
// with 0, a search from 3 ends at 6. The loop has no limit of its own and relies on a failing read
// to stop; NRef then names the record that could not be read.
bool IFbiDriver::iFindNextValidRec(std::int32_t& NRef) {
  ClearEngineError();
  std::int32_t head = -1;
  do {
    ++NRef;
    if (iGetStartingLongInt(NRef, head) != 0) return false;
  } while (head != 0);
  return true;
}

// Record numbers start at 1, and PRef is tested for 0 before the read so that slot 0 is never
// fetched. On failure PRef is 0 or the number that could not be read; a start at 0 or below is
// left unchanged.
bool IFbiDriver::iFindPrevValidRec(std::int32_t& PRef) {
  ClearEngineError();
  if (PRef <= 0) return false;
  std::int32_t head = -1;
  do {
    --PRef;
    if (PRef == 0 || iGetStartingLongInt(PRef, head) != 0) return false;
  } while (head != 0);
  return true;
}

// The current record is replaced only after a successful read. KeepWorkBufferOnce suppresses the
// copy for a single call and is used up even when that call fails.
std::int32_t IFbiDriver::hbiGetRec(std::int32_t RefNr) {
  const std::int32_t result = biGetRec(RefNr);
  if (result == 0 && !KeepWorkBufferOnce) CopyTempBuffer();
  ResetUserWorkLen();
  KeepWorkBufferOnce = false;
  return result;
}

std::int32_t IFbiDriver::hbiDeleteRec() {
  const std::int32_t result = biDeleteRec();
  // Done after the delete, which needs the number, and also when the delete failed: a new read has
  // to set a record before the next write.
  WorkRefNr = -1;
  return result;
}

std::int32_t IFbiDriver::hbiAddKey(std::uint16_t KeyNr) {
  IFDKeyStr key = BuildKey(WorkBuffer, KeyNr);
  // The engine takes the reference as a variable, so a copy protects WorkRefNr.
  std::int32_t ref = WorkRefNr;
  return biAddKey(KeyNr, ref, key);
}

std::int32_t IFbiDriver::hbiDeleteKey(std::uint16_t KeyNr) {
  // The key is built from WorkBuffer, which must still hold the content the stored key was made
  // from; otherwise the engine looks for a different key.
  IFDKeyStr key = BuildKey(WorkBuffer, KeyNr);
  return biDeleteKey(KeyNr, WorkRefNr, key);
}

// Returns the number of the first thing wrong, or 0, and records nothing itself; biOpenFileBlock
// and biCreateFileBlock pass it to failedClass. KeyDescr is tested before the loop that reads it,
// and may be null when there are no keys.
std::int32_t IFbiDriver::CheckIFDriver() {
  if (FileName.isEmpty()) return 28677;
  if (!WorkBuffer) return 28679;
  if (!TempBuffer) return 28680;
  if (!SaveBuffer) return 28681;
  if (DatSLen <= qy::isam::kMinSlotLen) return 28682;
  if (NrOfKeys > qy::isam::kMaxKeys) return 28683;
  if (NrOfKeys > 0 && !KeyDescr) return 28678;
  for (int k = 0; k < NrOfKeys; ++k) {
    if (!KeyDescr[k].Initialized) return 28710;
    if (KeyDescr[k].KeyLen == 0) return 28717;
    if (KeyDescr[k].KeyLen > qy::isam::kMaxKeyLen) return 28685;
  }
  return 0;
}

void IFbiDriver::iStartReXUserProc() {
  if (!ProcReXUser) return;
  RebuildReport& r = rebuildReport();
  r.proc = ProcReXUser;
  r.name = DriverName.left(kMaxDriverName);
  IsamRebuildProgress = &forwardRebuildProgress;
  ProcReXUser(r.name, ReXFirst, 0, 0, 0, WorkBuffer, 0);
}

void IFbiDriver::iStopReXUserProc() {
  RebuildReport& r = rebuildReport();
  // The final call comes before the reset because it still needs the stored name.
  if (ProcReXUser) ProcReXUser(r.name, ReXFinal, 0, 0, 0, WorkBuffer, 0);
  IsamRebuildProgress = nullptr;
  r = RebuildReport{};
}

// Numbers below 12288 belong to the engine, which classes them itself. Shell numbers carry the
// class in bits 12 to 15, raised by 2: 24578 & 61440 is 24576, shifted it is 6, so the class is 4;
// 12289 gives 1. Nested calls would come out as 5 but count as 1, and values outside 1 to 5 become
// 99.
std::int32_t ErrorClassOf() {
  const std::int32_t n = IsamErrorNr;
  if (n < kFirstShellNumber) return IsamErrorClass();
  if (n == kNestedCall) return 1;
  const std::int32_t k = ((n & 61440) >> 12) - 2;
  return k >= 1 && k <= 5 ? k : 99;
}

// Engine numbers stay whole; a shell number loses its class bits, so 24578 becomes 2.
std::int32_t ErrorNumberOf(std::int32_t n) { return n < kFirstShellNumber ? n : n & 4095; }

std::int32_t FunctionNumberOf(std::int32_t n) { return n & 4095; }

void RetryDelay(std::int32_t Percent) {
  qy::Hook<qy::isam::RetryPause>::get().pause(
      qy::isam::retryDelayMs(Percent, std::uint32_t(retryRandom()())));
}

void ClearEngineError() { qy::isam::clearError(); }

bool AllocVarRecBuffer(std::uint16_t Size) {
  qy::isam::Frame frame;
  return frame.ok() && IsamAllocVRecBuffer(Size);
}

void ReleaseVarRecBuffer() {
  qy::isam::Frame frame;
  if (frame.ok()) IsamFreeVRecBuffer();
}

bool NetQuery(bool Peek) { return IsamNetQuery(Peek); }

std::int32_t StartEngine(std::uint8_t NetMode, std::int32_t Pages) {
  return IsamInitEngine(NetMode, Pages);
}

bool StopEngine() { return IsamExitEngine(); }

QString EngineVersion() { return QStringLiteral("05.53"); }

namespace qy::isam {

void RetryPause::pause(int milliseconds) { IsamSleep(milliseconds); }

// Only the sign of percent matters. With RetryDelayBase 30 a negative value gives 1 to 30 ms and
// any other 1 to 90: percent 0 and random 100 leave 100 % 90 = 10, so 80 ms. The pause is never 0,
// and the lower bound of 1 for the base prevents a division by zero.
int retryDelayMs(std::int32_t percent, std::uint32_t random) {
  const std::int32_t base = std::max(RetryDelayBase, 1) * (percent < 0 ? 1 : 3);
  return int(base - std::int32_t(random % std::uint32_t(base)));
}

void rebuildProgressToWindows(const IFDriverName& DriverName, ReXCallType CallType, std::int32_t,
                              std::int32_t RecsRead, std::int32_t, const void*, std::uint16_t) {
  const WindowServices& windows = Hook<WindowServices>::get();
  switch (CallType) {
    case ReXFirst: {
      // The fixed text has 20 characters, so a name of 40 just fits into the 60; the closing blank
      // makes 61.
      const QString text = (QStringLiteral(" Indexaufbau Datei: ") + DriverName).left(60) + u' ';
      windows.sendToAll(kRebuildProgressMessage, 1, 0, text.left(61));
      break;
    }
    case ReXPerform:
      // Each call is passed on for the first 499 records, then only every thousandth. The count is
      // sent modulo 10000, so 12000 arrives as 2000.
      if (RecsRead % 1000 == 0 || RecsRead < 500)
        windows.sendToAll(kRebuildProgressMessage, 2, RecsRead % 10000, QString());
      break;
    case ReXFinal:
      windows.sendToAll(kRebuildProgressMessage, 3, 0, QString());
      break;
  }
}

}  // namespace qy::isam
