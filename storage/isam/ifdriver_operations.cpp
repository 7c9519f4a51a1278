// The public operations of IFDriver, each in its call frame with its
// function code (the code's top bits choose how much the entry step
// prepares: nothing, the driver check, the open file, the noted lock state,
// the reset link results).

#include <cstring>

#include "storage/isam/ifdriver.h"
#include "storage/isam/shell_errors.h"

using namespace qy::isam;

// ---- Keys and settings ----

void IFDriver::IFDDefineKey(std::uint16_t PKeyNr, std::uint16_t PKeyLen, bool PAllowDupKey) {
  // Code 4137 is 4096 + 41, so its top part is 1: the entry step checks the driver but does not
  // open the file, which lets keys be described before a file exists. Codes from 8192, 12288 and
  // 16384 ask for more preparation, so a new operation needs a code from the range that matches
  // what its body relies on.
  run(4137, [&] {
    // Key numbers start at 1 while KeyDescr and keyNames_ start at 0. Key 1 uses slot 0, and a key
    // number of 0 has to be refused because it would index slot -1.
    if (PKeyNr < 1 || PKeyNr > NrOfKeys) return Push(-1, shell::kKeyNumberTooHigh, PKeyNr, 0, 1);
    // The length checks come before the descriptor is touched, so a refused definition leaves the
    // earlier one as it was.
    if (PKeyLen > shell::kMaxKeyLength) return PushErrorSelfM100(shell::kKeyTooLong, 2);
    if (PKeyLen == 0) return PushErrorSelfM100(shell::kKeyLengthZero, 2);
    KeyDescriptorDef& d = KeyDescr[PKeyNr - 1];
    // The whole descriptor is replaced, so defining a key again drops its name pointer, auto key
    // field and auto values. Those settings have to be made after this call.
    d = KeyDescriptorDef{};
    d.Initialized = true;
    // The cast keeps eight bits, so it relies on the check against kMaxKeyLength above.
    d.KeyLen = std::uint8_t(PKeyLen);
    d.AllowDupKey = PAllowDupKey;
    d.Initial = 1;
    d.Increment = 1;
    // The owned name is freed after the descriptor that pointed to it has been replaced, so no
    // descriptor is left with a pointer to a deleted string.
    keyNames_[PKeyNr - 1].reset();
  });
}

void IFDriver::IFDSetKeyName(std::uint16_t PKeyNr, const QString& PKeyName) {
  run(4231, [&] {
    if (PKeyNr < 1 || PKeyNr > NrOfKeys) return Push(-1, shell::kKeyNumberTooHigh, PKeyNr, 0, 1);
    // keyNames_ owns the string and the descriptor holds a plain pointer to it. This assignment
    // destroys the previous name, so KeyNamePtr has to be set again straight afterwards or it
    // would point to freed memory.
    keyNames_[PKeyNr - 1] = std::make_unique<QString>(PKeyName);
    KeyDescr[PKeyNr - 1].KeyNamePtr = keyNames_[PKeyNr - 1].get();
  });
}

QString IFDriver::IFDGetKeyName(std::uint16_t PKeyNr) {
  return call(4232, QString(), [&] {
    if (PKeyNr < 1 || PKeyNr > NrOfKeys) {
      Push(-1, shell::kKeyNumberTooHigh, PKeyNr, 0, 1);
      return QString();
    }
    // A key without a name gives an empty string, the same result as a refused key number; the
    // pushed error tells the two apart. The name is returned as a copy, so a later redefinition
    // does not affect it.
    const QString* name = KeyDescr[PKeyNr - 1].KeyNamePtr;
    return name ? *name : QString();
  });
}

void IFDriver::IFDSetAutoKey(std::uint16_t AutoKeyNr, AutoKeyFieldPtr AutoKey) {
  run(4138, [&] { SetAutoKeyPrim(AutoKeyNr, AutoKey); });
}

void IFDriver::IFDSetAutoValues(std::uint16_t AutoKeyNr, std::int32_t InitValue,
                                std::int32_t IncValue) {
  run(4187, [&] {
    if (!KeyValid(AutoKeyNr)) return Push(-1, shell::kKeyNumberTooHigh, AutoKeyNr, 0, 1);
    KeyDescriptorDef& d = KeyDescr[AutoKeyNr - 1];
    // Start value and step belong to an auto key, so the descriptor must already have its AutoKey
    // field. The order of calls is IFDDefineKey, IFDSetAutoKey, then this one.
    if (!d.AutoKey) return PushErrorSelfM100(shell::kNoAutoKey, 2);
    // Both values must be at least 1. They are checked before either is stored, so a valid start
    // with a step of 0 changes nothing.
    if (InitValue <= 0) return PushErrorSelfM100(shell::kInitValue, 3);
    if (IncValue <= 0) return PushErrorSelfM100(shell::kIncValue, 4);
    d.Initial = InitValue;
    d.Increment = IncValue;
  });
}

IFDKeyStr IFDriver::IFDBuildKeyWithNumber(std::uint16_t KeyNr) {
  return call(4159, IFDKeyStr(), [&] {
    if (KeyNr < 1 || KeyNr > NrOfKeys) {
      Push(-1, shell::kKeyNumberTooHigh, KeyNr, 0, 1);
      return IFDKeyStr();
    }
    // The key is built from what WorkBuffer holds now, including changes the caller has not yet
    // written to the file.
    return KeyOf(WorkBuffer, KeyNr);
  });
}

void IFDriver::IFDSetActiveKeyNr(std::uint16_t KeyNr) {
  run(4200, [&] {
    // Zero is accepted here, unlike in IFDDefineKey. With three keys, 0 to 3 pass and 4 pushes the
    // error.
    if (KeyNr > NrOfKeys) return Push(-1, shell::kKeyNumberTooHigh, KeyNr, 0, 1);
    ActiveKeyNr = KeyNr;
    // The remembered key and reference belong to the key that was active before. Both are dropped
    // together, and the zero reference makes IFDGetLastUserKey return an empty key.
    LastUserKey.clear();
    LastKeyRef = 0;
  });
}

std::uint16_t IFDriver::IFDGetActiveKeyNr() {
  return call(4214, std::uint16_t(0), [&] { return ActiveKeyNr; });
}

void IFDriver::IFDSetUserCompare(BufferCompareFunc ProcCompare) {
  run(4141, [&] { ProcCompBuffers = ProcCompare; });
}

void IFDriver::IFDResetUserCompare() {
  run(4142, [&] {
    // The default compares bytes and answers true for equal buffers. A replacement given to
    // IFDSetUserCompare must follow the same sense, which is the reverse of memcmp's zero for
    // equal.
    ProcCompBuffers = [](const void* a, const void* b, std::uint16_t count) {
      return std::memcmp(a, b, count) == 0;
    };
  });
}

void IFDriver::IFDSetRetries(std::uint16_t NrOfRetries) {
  // This is the same Retries field that IFDSetLockRetries sets, so the later call wins. The user
  // question stored by that function stays in place here.
  run(4143, [&] { Retries = NrOfRetries; });
}

void IFDriver::IFDSetLockRetries(std::uint16_t IDNrRetries, FuncUserYesNo IDUserAnswer) {
  run(4169, [&] {
    Retries = IDNrRetries;
    FuncYesNoRequest = IDUserAnswer;
  });
}

void IFDriver::IFDGetLockRetries(std::uint16_t& IDNrRetries, FuncUserYesNo& IDUserAnswer) {
  run(4170, [&] {
    IDNrRetries = Retries;
    IDUserAnswer = FuncYesNoRequest;
  });
}

void IFDriver::IFDSetReadOnlyMode(bool IDReadOnly, bool IDAllReadOnly) {
  run(4223, [&] {
    // The mode change closes the file, so it is refused while a lock is still held. The test comes
    // first, so a refusal leaves the file open and both flags unchanged.
    if (LockIsLeft()) return PushErrorSelfM100(shell::kLocksHeld, 1);
    // The files open again with the new mode at the next call.
    CloseFilePrim(-1);
    AllReadOnly = IDAllReadOnly;
    // AllReadOnly implies ReadOnly. The arguments false and true set both flags, while true and
    // false set ReadOnly alone.
    ReadOnly = IDReadOnly || IDAllReadOnly;
  });
}

// Builds a setter and getter pair for a boolean field by pasting the field's name into the method
// names. CheckRelations, for example, yields IFDSetCheckRelations with code 4216 and
// IFDGetCheckRelations with code 4217.
#define QY_FLAG(Field, setCode, getCode)                \
  void IFDriver::IFDSet##Field(bool b) {                \
    run(setCode, [&] { Field = b; });                   \
  }                                                     \
  bool IFDriver::IFDGet##Field() {                      \
    return call(getCode, false, [&] { return Field; }); \
  }

QY_FLAG(ActBuffersOnDataChange, 4201, 4202)
QY_FLAG(CheckRelations, 4216, 4217)
#undef QY_FLAG

void IFDriver::IFDSetFlushAfterWrite_(bool b) {
  run(4204, [&] { FlushAfterWrite = b; });
}

bool IFDriver::IFDGetFlushAfterWrite_() {
  return call(4205, false, [&] { return FlushAfterWrite; });
}

void IFDriver::IFDSetCheckDepExOnDelete(bool Check) {
  run(4220, [&] {
    // The derived keys are needed just for switching the check on, so switching it off skips this
    // test. On failure the old setting stays.
    if (Check && !DerivedKeyExForAllDep()) return PushErrorSelfM100(shell::kDerivedKeyMissing, 1);
    CheckDepExOnDelete = Check;
  });
}

bool IFDriver::IFDGetCheckDepExOnDelete() {
  return call(4221, false, [&] { return CheckDepExOnDelete; });
}

void IFDriver::IFDSetWriteWorkLen(std::uint16_t Len) {
  run(4147, [&] {
    // Without variable-length records the call does nothing and pushes no error, so callers may
    // use it for both kinds of file.
    if (!VarRec) return;
    // The accepted range is 5 to BufferSize. With a buffer of 100 bytes, 5 and 100 pass while 4
    // and 101 are refused.
    if (Len > BufferSize) return PushErrorSelfM100(shell::kWriteLenTooLong, 1);
    if (Len <= 4) return PushErrorSelfM100(shell::kWriteLenTooShort, 2);
    // The current length changes along with the write length, so IFDGetWorkLen and
    // IFDClearWorkBufferUnused see the new value at once.
    WriteWorkLen = WorkLen = Len;
  });
}

void IFDriver::IFDSetReadWorkLen(std::uint16_t Len) {
  run(4171, [&] {
    if (!VarRec) return;
    // A read length of 4 is accepted, one less than the smallest write length. The call sets
    // ReadWorkLen and leaves the current WorkLen alone.
    if (Len < 4) return PushErrorSelfM100(shell::kReadLenTooShort, 1);
    ReadWorkLen = Len;
  });
}

std::uint16_t IFDriver::IFDGetWorkLen() {
  return call(4146, std::uint16_t(0), [&] { return WorkLen; });
}

std::uint16_t IFDriver::IFDGetTempLen() {
  return call(4173, std::uint16_t(0), [&] { return TempLen; });
}

std::uint16_t IFDriver::IFDGetSaveLen() {
  return call(4189, std::uint16_t(0), [&] { return SaveLen; });
}

std::int32_t IFDriver::IFDGetWorkRefNr() {
  return call(4158, std::int32_t(-1), [&] { return WorkRefNr; });
}

std::int32_t IFDriver::IFDGetLastKeyRef() {
  return call(4145, std::int32_t(0), [&] { return LastKeyRef; });
}

void* IFDriver::IFDGetWorkBufferAddress() {
  // The caller gets the driver's own buffer, not a copy. Writing through the pointer changes what
  // IFDBuildKeyWithNumber and other users of WorkBuffer see.
  return call(4186, static_cast<void*>(nullptr), [&] { return WorkBuffer; });
}

void* IFDriver::IFDGetTempBufferAddress() {
  return call(4157, static_cast<void*>(nullptr), [&] { return TempBuffer; });
}

void* IFDriver::IFDGetSaveBufferAddress() {
  return call(4188, static_cast<void*>(nullptr), [&] { return SaveBuffer; });
}

QString IFDriver::IFDGetDriverName() {
  return call(4196, QString(), [&] { return DriverName; });
}

IFDKeyStr IFDriver::IFDGetLastUserKey() {
  // LastUserKey counts as valid only with a positive LastKeyRef; otherwise the caller gets an
  // empty key rather than a stale one.
  return call(4144, IFDKeyStr(), [&] { return LastKeyRef > 0 ? LastUserKey : IFDKeyStr(); });
}

void IFDriver::IFDRestoreWorkBuffer() {
  run(4152, [&] { RestoreWorkBuffer(); });
}

void IFDriver::IFDClearWorkBuffer() {
  run(4148, [&] { std::memset(WorkBuffer, 0, BufferSize); });
}

void IFDriver::IFDClearWorkBufferUnused() {
  run(4149, [&] {
    // With a BufferSize of 100 and a WorkLen of 60, bytes 60 to 99 are cleared. The guard also
    // keeps the difference from going below zero, which memset would take as a huge size.
    if (WorkLen < BufferSize)
      std::memset(static_cast<char*>(WorkBuffer) + WorkLen, 0, BufferSize - WorkLen);
  });
}

void IFDriver::IFDSetReXUserProc(ProcReXUserType IDReXUserProc) {
  run(4198, [&] { ProcReXUser = IDReXUserProc; });
}

void IFDriver::IFDNoReXUserProc() {
  run(4199, [&] { ProcReXUser = nullptr; });
}

void IFDriver::IFDCreateFile() {
  run(4119, [&] { CreateFilePrim(); });
}

void IFDriver::IFDRebuildIndex() {
  run(4120, [&] {
    // A rebuild writes to the file, so read-only mode is refused here before RebuildPrim starts.
    if (ReadOnly) return PushErrorSelfM100(shell::kRebuildReadOnly, 1);
    RebuildPrim();
  });
}

void IFDriver::IFDCloseFile() {
  run(4122, [&] { CloseFilePrim(-1); });
}

void IFDriver::IFDDeleteFile() {
  run(4178, [&] { DeleteFilePrim(); });
}

void IFDriver::IFDSaveDriverStatus(std::uint16_t KeyNr, DStat& DS) {
  // Saving runs with a 4096-range code and so does not open the file, whereas
  // IFDRestoreDriverStatus runs at the level of the record calls.
  run(4166, [&] { SaveDriverStatusPrim(KeyNr, DS); });
}

// ---- Files, locks and sizes ----

void IFDriver::IFDOpenFile() {
  // The body is empty because the entry step does the work: 8217 is 2 * 4096 + 25, the level at
  // which the file is opened before the body runs.
  run(8217, [] {});
}

void IFDriver::IFDLockRec(std::int32_t Rec) {
  run(8193, [&] {
    // The engine calls return a positive value on failure, which is then pushed as an engine
    // error. The record number goes along here; the calls that concern the whole file pass 0
    // instead.
    if (biLockRec(Rec) > 0) PushEngine(-1, 0, Rec, 1);
  });
}

void IFDriver::IFDUnlockRec(std::int32_t Rec) {
  run(8194, [&] {
    if (biUnLockRec(Rec) > 0) PushEngine(-1, 0, Rec, 1);
  });
}

void IFDriver::IFDUnLockAllRecs() {
  run(8325, [&] {
    if (biUnLockAllRecs() > 0) PushEngine(-1, 0, 0, 1);
  });
}

void IFDriver::IFDLockFileBlock() {
  run(8195, [&] {
    if (biLockFileBlock() > 0) PushEngine(-1, 0, 0, 1);
  });
}

void IFDriver::IFDReadLockFileBlock() {
  run(8196, [&] {
    if (biReadLockFileBlock() > 0) PushEngine(-1, 0, 0, 1);
  });
}

void IFDriver::IFDUnLockFileBlock() {
  run(8197, [&] {
    if (biUnLockFileBlock() > 0) PushEngine(-1, 0, 0, 1);
  });
}

namespace {

// An engine size; the engine error is pushed after a failure.
template <class Query>
std::int32_t engineSize(IFDriverLow& d, Query query) {
  // The number itself does not show whether the query worked, so IsamSuccess is read directly
  // afterwards, before another engine call can change it. A failure becomes -1, which cannot be
  // mistaken for a size.
  const std::int32_t n = query();
  if (IsamSuccess) return n;
  d.PushEngine(-1, 0, 0, 1);
  return -1;
}

}  // namespace

std::int32_t IFDriver::IFDMinimumDatKeys(std::int32_t Space) {
  return call(8289, std::int32_t(-1),
              [&] { return engineSize(*this, [&] { return biMinimumDatKeys(Space, false); }); });
}

std::int32_t IFDriver::IFDKeyRecordSize() {
  return call(8290, std::int32_t(-1),
              [&] { return engineSize(*this, [&] { return biKeyRecordSize(false); }); });
}

std::int32_t IFDriver::IFDDatRecordSize() {
  return call(8291, std::int32_t(-1),
              [&] { return engineSize(*this, [&] { return biDatRecordSize(false); }); });
}

std::uint16_t IFDriver::IFDGetInternalDialogID() {
  return call(8326, std::uint16_t(0), [&] { return biGetInternalDialogID(); });
}

// ---- Keys without records ----

void IFDriver::IFDClearKey(std::uint16_t KeyNr) {
  run(12317, [&] { ClearKeyPrim(KeyNr); });
}

void IFDriver::IFDNextKey(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey) {
  run(12318, [&] { NextKeyPrim(KeyNr, UserDatRef, UserKey); });
}

void IFDriver::IFDPrevKey(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey) {
  run(12319, [&] { PrevKeyPrim(KeyNr, UserDatRef, UserKey); });
}

void IFDriver::IFDSearchKey(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey) {
  run(12320, [&] { SearchKeyPrim(KeyNr, UserDatRef, UserKey); });
}

void IFDriver::IFDFindKey(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr UserKey) {
  // UserKey is taken by value, so the caller's key stays as given. IFDFindKeyandRef and
  // IFDSearchKeyandRef take it by reference and can hand back a different key.
  run(12321, [&] { FindKeyPrim(KeyNr, UserDatRef, UserKey); });
}

void IFDriver::IFDFindKeyandRef(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey,
                                int NotFoundSearchDirection) {
  run(12322, [&] { FindKeyAndRefPrim(KeyNr, UserDatRef, UserKey, NotFoundSearchDirection); });
}

void IFDriver::IFDSearchKeyandRef(std::uint16_t KeyNr, std::int32_t& UserDatRef,
                                  IFDKeyStr& UserKey) {
  run(12323, [&] { SearchKeyAndRefPrim(KeyNr, UserDatRef, UserKey); });
}

void IFDriver::IFDNextDiffKey(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey) {
  run(12324, [&] { NextDiffKeyPrim(KeyNr, UserDatRef, UserKey); });
}

void IFDriver::IFDPrevDiffKey(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey) {
  run(12325, [&] { PrevDiffKeyPrim(KeyNr, UserDatRef, UserKey); });
}

void IFDriver::IFDAddKey(std::uint16_t KeyNr, std::int32_t UserDatRef, IFDKeyStr UserKey) {
  // Adding, deleting and changing keys go through the PrimLock functions, while the lookups above
  // use the plain ones. The caller supplies both key and reference, so keeping them in step with
  // the record is the caller's task.
  run(12299, [&] { AddKeyPrimLock(KeyNr, UserDatRef, UserKey); });
}

void IFDriver::IFDDeleteKey(std::uint16_t KeyNr, std::int32_t UserDatRef, IFDKeyStr UserKey) {
  run(12303, [&] { DeleteKeyPrimLock(KeyNr, UserDatRef, UserKey); });
}

void IFDriver::IFDChangeKey(std::uint16_t KeyNr, std::int32_t UserDatRef, IFDKeyStr OldKey,
                            IFDKeyStr NewKey) {
  run(12294, [&] { ChangeKeyPrimLock(KeyNr, UserDatRef, OldKey, NewKey); });
}

void IFDriver::IFDDeleteAllKeys(std::uint16_t KeyNr) {
  run(12395, [&] { DeleteAllKeysPrimLock(KeyNr); });
}

bool IFDriver::IFDKeyExists(std::uint16_t KeyNr, std::int32_t UserDatRef, IFDKeyStr UserKey) {
  return call(12305, false, [&] { return KeyExistsPrim(KeyNr, UserDatRef, UserKey); });
}

bool IFDriver::IFDSubKeyExists(std::uint16_t KeyNr, IFDKeyStr UserKey) {
  return call(12360, false, [&] { return SubKeyExistsPrim(KeyNr, UserKey); });
}

std::int32_t IFDriver::IFDCountKeys(std::uint16_t KeyNr, IFDKeyStr LowKey, IFDKeyStr HighKey,
                                    std::int32_t MaxCount) {
  return call(12364, std::int32_t(-1),
              [&] { return CountKeysPrim(KeyNr, LowKey, HighKey, MaxCount); });
}

void IFDriver::IFDCreateAutoKey(std::uint16_t KeyNr, IFDKeyStr MainLink, std::int32_t& AutoKey,
                                std::int32_t InitValue, std::int32_t IncValue) {
  run(12300, [&] {
    // Start value and step come from the arguments; the pair stored by IFDSetAutoValues is not
    // consulted in this body. The same rule holds for both ways: each must be at least 1.
    if (InitValue <= 0) return PushErrorSelfM100(shell::kInitValue, 1);
    if (IncValue <= 0) return PushErrorSelfM100(shell::kIncValue, 2);
    CreateAKPrim(KeyNr, MainLink, AutoKey, InitValue, IncValue);
  });
}

void IFDriver::IFDGetApprRelPos(std::uint16_t KeyNr, std::uint16_t& RelPos, std::uint16_t Scale,
                                IFDKeyStr UserKey, std::int32_t UserDatRef) {
  run(12399, [&] {
    if (biGetApprRelPos(KeyNr, RelPos, Scale, UserKey, UserDatRef) > 0)
      PushEngine(-1, KeyNr, UserDatRef, 1);
  });
}

void IFDriver::IFDGetApprKeyAndRef(std::uint16_t KeyNr, std::uint16_t RelPos, std::uint16_t Scale,
                                   IFDKeyStr& UserKey, std::int32_t& UserDatRef) {
  run(12400, [&] {
    // The error carries reference 0 because UserDatRef is an output here and has no dependable
    // value after a failure. IFDGetApprRelPos receives the reference as input and can report it.
    if (biGetApprKeyAndRef(KeyNr, RelPos, Scale, UserKey, UserDatRef) > 0)
      PushEngine(-1, KeyNr, 0, 1);
  });
}

std::int32_t IFDriver::IFDUsedRecs() {
  return call(12342, std::int32_t(-1), [&] { return UsedRecsPrim(); });
}

std::int32_t IFDriver::IFDFreeRecs() {
  return call(12343, std::int32_t(-1), [&] { return FreeRecsPrim(); });
}

std::int32_t IFDriver::IFDUsedKeys(std::uint16_t KeyNr) {
  return call(12411, std::int32_t(-1), [&] { return UsedKeysPrim(KeyNr); });
}

std::int32_t IFDriver::IFDFileLen() {
  return call(12372, std::int32_t(-1), [&] { return FileLenPrim(); });
}

// ---- Records ----

void IFDriver::IFDAddRec() {
  run(16398, [&] { AddPrim(); });
}

void IFDriver::IFDChangeRec() {
  run(16391, [&] { ChangePrim(); });
}

void IFDriver::IFDDeleteRec(IFDPositions Position) {
  // The last argument is true in the calls that read a record, so that the exit step can follow
  // relations. Here it depends on Position: with IPNone no new position is asked for, and
  // relations are not followed.
  run(
      16397, [&] { DeletePrim(Position); }, Position != IPNone);
}

void IFDriver::IFDGetRecByRefNr(std::int32_t RefNr) {
  // The closing true lets the exit step fetch the related records once this one is loaded.
  // IFDAddRec and IFDChangeRec leave it out.
  run(
      16392,
      [&] {
        if (hbiGetRec(RefNr) > 0) PushEngine(-1, 0, RefNr, 1);
      },
      true);
}

void IFDriver::IFDNextRec(std::uint16_t KeyNr) {
  run(
      16393, [&] { NextPrim(KeyNr); }, true);
}

void IFDriver::IFDPrevRec(std::uint16_t KeyNr) {
  run(
      16394, [&] { PrevPrim(KeyNr); }, true);
}

void IFDriver::IFDSearchRec(std::uint16_t KeyNr, IFDKeyStr UserKey) {
  run(
      16400, [&] { SearchPrim(KeyNr, UserKey); }, true);
}

void IFDriver::IFDFindRec(std::uint16_t KeyNr, IFDKeyStr UserKey) {
  run(
      16402, [&] { FindPrim(KeyNr, UserKey); }, true);
}

void IFDriver::IFDFindKeyAndRefRec(std::uint16_t KeyNr, std::int32_t UserDatRef, IFDKeyStr UserKey,
                                   int NotFoundSearchDirection) {
  run(
      16403, [&] { FindKeyAndRefRecPrim(KeyNr, UserDatRef, UserKey, NotFoundSearchDirection); },
      true);
}

void IFDriver::IFDSearchKeyAndRefRec(std::uint16_t KeyNr, std::int32_t UserDatRef,
                                     IFDKeyStr UserKey) {
  run(
      16404, [&] { SearchKeyAndRefRecPrim(KeyNr, UserDatRef, UserKey); }, true);
}

void IFDriver::IFDNextDiffRec(std::uint16_t KeyNr, IFDKeyStr UserKey) {
  run(
      16405, [&] { NextDiffPrim(KeyNr, UserKey); }, true);
}

void IFDriver::IFDPrevDiffRec(std::uint16_t KeyNr, IFDKeyStr UserKey) {
  run(
      16406, [&] { PrevDiffPrim(KeyNr, UserKey); }, true);
}

void IFDriver::IFDFirstRec(std::uint16_t KeyNr) {
  run(
      16411, [&] { FirstRecPrim(KeyNr); }, true);
}

void IFDriver::IFDLastRec(std::uint16_t KeyNr) {
  run(
      16412, [&] { LastRecPrim(KeyNr); }, true);
}

void IFDriver::IFDGetFirstSequRec() {
  run(
      16469, [&] { GetFirstSequRecPrim(); }, true);
}

void IFDriver::IFDGetLastSequRec() {
  run(
      16470, [&] { GetLastSequRecPrim(); }, true);
}

void IFDriver::IFDGetPrevSequRec() {
  run(
      16471, [&] { GetPrevSequRecPrim(); }, true);
}

void IFDriver::IFDGetNextSequRec() {
  run(
      16472, [&] { GetNextSequRecPrim(); }, true);
}

void IFDriver::IFDGetSequRec(std::int32_t RefNr, int NFSD) {
  run(
      16473, [&] { GetSequRecPrim(RefNr, NFSD); }, true);
}

void IFDriver::IFDRestoreDriverStatus(DStat& DS, IFDStatusRestoreOption SR) {
  // Restoring can change the current record, so it uses a code from the 16384 range and passes
  // true like the reading calls, letting relations follow the restored record.
  run(
      16455, [&] { RestoreDriverStatusPrim(DS, SR); }, true);
}

// ---- Relations ----

void IFDriver::IFDSetRelationDriver(IFDriverPtr RelationDPtr, std::uint16_t RelationAutoKeyNr,
                                    std::int32_t& DerivedKey, std::uint16_t DerivedKeyNr,
                                    bool AutomaticLink) {
  run(4139, [&] {
    // The address of DerivedKey is handed on, not its value. IFDGetRelationTo later reads the link
    // through the stored pointer, so the field has to live as long as the relation does.
    SetRelationDriverPrim(RelationDPtr, RelationAutoKeyNr, &DerivedKey, DerivedKeyNr,
                          AutomaticLink);
  });
}

void IFDriver::IFDRemoveRelationDriver(IFDriverPtr RelationDPtr) {
  run(4155, [&] {
    // The lookup decides whether there is something to remove; for a driver that is not in the
    // relation list the list stays as it is.
    if (CheckAndFindRelationDescrInList(RelationDPtr)) RemoveRelationDriverPrim(RelationDPtr);
  });
}

void IFDriver::IFDSetSecondaryRelation(IFDriverPtr RelationDPtr, std::int32_t& ISecondaryLink,
                                       std::uint16_t ISecDerivedKeyNr) {
  run(4156, [&] {
    RelationDescRec* rel = CheckAndFindRelationDescrInList(RelationDPtr);
    if (!rel) return;
    // The link is kept as a pointer and read again at each fetch, so it must lie inside the record
    // buffer, where it changes with the loaded record. A variable outside is refused before the
    // relation is altered.
    if (!FieldInBuffer(&ISecondaryLink)) return PushErrorSelfM100(shell::kLinkOutsideBuffer, 3);
    rel->SecondaryLink = &ISecondaryLink;
    rel->SecDerivedKeyNr = ISecDerivedKeyNr;
  });
}

void IFDriver::IFDSetRelationDriverLinkOption(IFDriverPtr RelationDPtr, bool DoLink) {
  run(4140, [&] {
    RelationDescRec* rel = CheckAndFindRelationDescrInList(RelationDPtr);
    if (!rel) return;
    const bool before = rel->AutomaticLink;
    // CheckDoubleLink takes no arguments and examines the stored relations, so the new option has
    // to be set before the check. If switching from off to on creates a double link, the option
    // goes back to off and the error is pushed. A relation that was already on needs no new check.
    rel->AutomaticLink = DoLink;
    if (DoLink && !before && CheckDoubleLink()) {
      rel->AutomaticLink = before;
      PushErrorSelfM100(shell::kDoubleLink, 3);
    }
  });
}

bool IFDriver::IFDGetRelationDriverLinkOption(IFDriverPtr RelationDPtr) {
  return call(4163, false, [&] {
    const RelationDescRec* rel = CheckAndFindRelationDescrInList(RelationDPtr);
    // An unknown relation gives false, the same answer as a relation with automatic linking
    // switched off.
    return rel && rel->AutomaticLink;
  });
}

void IFDriver::IFDSetLinkOptionByte(IFDriverPtr RelationDPtr, std::uint8_t Option) {
  run(4209, [&] {
    if (RelationDescRec* rel = CheckAndFindRelationDescrInList(RelationDPtr))
      rel->LinkOptionByte = Option;
  });
}

std::uint8_t IFDriver::IFDGetLinkOptionByte(IFDriverPtr RelationDPtr) {
  return call(4210, std::uint8_t(0), [&] {
    const RelationDescRec* rel = CheckAndFindRelationDescrInList(RelationDPtr);
    return rel ? rel->LinkOptionByte : std::uint8_t(0);
  });
}

void IFDriver::IFDGetRelationDescrRec(IFDriverPtr RelationDPtr, RelationDescRec& RelDRec) {
  run(4213, [&] {
    // If the relation is not found, RelDRec keeps what the caller had put in it, so it should not
    // be read as a result without checking for an error.
    if (const RelationDescRec* rel = CheckAndFindRelationDescrInList(RelationDPtr)) RelDRec = *rel;
  });
}

std::uint16_t IFDriver::IFDGetRelationKeyNr(IFDriverPtr RelationDPtr) {
  return call(4160, std::uint16_t(0), [&] {
    const RelationDescRec* rel = FindRelationDescrInList(RelationDPtr);
    // Zero stands both for a missing relation and for one without a key on the related side;
    // IFDGetDerivedKeyAndNr treats a zero key number in the same way.
    return rel ? rel->RelationAutoKeyNr : std::uint16_t(0);
  });
}

std::uint16_t IFDriver::IFDGetDerivedKeyNr(IFDriverPtr RelationDPtr) {
  return call(4161, std::uint16_t(0), [&] {
    const RelationDescRec* rel = FindRelationDescrInList(RelationDPtr);
    return rel ? rel->DerivedKeyNr : std::uint16_t(0);
  });
}

void IFDriver::IFDGetDerivedKeyAndNr(IFDriverPtr RelationDPtr, IFDKeyStr& KeyStr,
                                     std::uint16_t& KeyNr) {
  run(4212, [&] {
    const RelationDescRec* rel = CheckAndFindRelationDescrInList(RelationDPtr);
    if (!rel) return;
    // Both key numbers must be set before a key can be built. A missing one is pushed on this
    // driver and on the related one, so the problem can be seen from either side, and KeyStr and
    // KeyNr stay unchanged.
    if (rel->RelationAutoKeyNr == 0) {
      PushErrorSelfM100(shell::kDependentKeyMissing, 3);
      return RelationDPtr->PushErrorSelfM100(shell::kRelatedKeyMissing, 3);
    }
    if (rel->DerivedKeyNr == 0) {
      PushErrorSelfM100(shell::kDerivedKeyNeeded, 4);
      return RelationDPtr->PushErrorSelfM100(shell::kDerivedKeyMissing, 4);
    }
    // The key text comes from the related driver's current buffer, while KeyNr names a key of this
    // driver. Together they can be used to search this driver for the records that belong to the
    // related record.
    KeyStr = RelationDPtr->BuildKey(RelationDPtr->WorkBuffer, rel->RelationAutoKeyNr);
    KeyNr = rel->DerivedKeyNr;
  });
}

IFDriverPtr IFDriver::IFDGetNextRelationDriver(IFDriverPtr RelationDPtr) {
  // Code 94 lies below 4096, so the entry step prepares nothing, and walking the list does not
  // need the driver check that the other relation calls ask for.
  return call(94, static_cast<IFDriverPtr>(nullptr), [&]() -> IFDriverPtr {
    auto it = RelationListPtr.begin();
    // Null starts at the front; otherwise the walk goes on after the given driver. For a list of A
    // and B, null gives A, A gives B, and B gives null.
    if (RelationDPtr) {
      while (it != RelationListPtr.end() && it->RelationDPtr != RelationDPtr) ++it;
      // A driver that is not in the list leaves the iterator at the end. Stepping on from there
      // would be undefined, so the guard holds it and the result is null.
      if (it != RelationListPtr.end()) ++it;
    }
    return it == RelationListPtr.end() ? nullptr : it->RelationDPtr;
  });
}

IFDriverPtr IFDriver::IFDGetNextDependentDriver(IFDriverPtr DependentDPtr) {
  return call(4211, static_cast<IFDriverPtr>(nullptr),
              [&] { return GetNextDependentDriverPrim(DependentDPtr); });
}

bool IFDriver::IFDIsRelated(IFDriverPtr RelationDPtr) {
  return call(4206, false, [&] {
    // The list starts empty for each query, so drivers seen in an earlier search cannot affect
    // this one.
    std::vector<IFDriverPtr> visited;
    return IsRelatedPrim(RelationDPtr, visited);
  });
}

bool IFDriver::IFDIsRootDriver() {
  // Null asks for the first dependent driver, so true means that at least one driver depends on
  // this one. Whether this driver has relations of its own is not considered.
  return call(4235, false, [&] { return GetNextDependentDriverPrim(nullptr) != nullptr; });
}

IFDriverPtr IFDriver::IFDCutAutoRelation(IFDriverPtr RelationDPtr) {
  return call(4162, static_cast<IFDriverPtr>(nullptr),
              [&] { return CutAutoRelationPrim(RelationDPtr); });
}

bool IFDriver::IFDCheckLinkOk(IFDriverPtr RelationDPtr, bool UseSecond) {
  return call(4153, false, [&] { return CheckLinkOkPrim(RelationDPtr, UseSecond); });
}

LastLinkResult IFDriver::IFDGetLastLinkOp() {
  // The code has to stay below the 16384 range, since entry steps at that level reset the link
  // results and the value asked for would be lost.
  return call(4154, LinkHardError, [&] { return LastLinkOp; });
}

void* IFDriver::IFDGetSecondaryLinkBuffer() {
  return call(4174, static_cast<void*>(nullptr), [&] { return SecondaryLinkBuffer; });
}

void IFDriver::IFDSetSecondaryLinkBuffer(void* Buffer) {
  // The pointer is stored as given, so the caller's buffer has to remain valid until another one
  // is set or IFDResetSecondaryLinkBuffer goes back to TempBuffer.
  run(4175, [&] { SecondaryLinkBuffer = Buffer; });
}

void IFDriver::IFDResetSecondaryLinkBuffer() {
  run(4176, [&] { SecondaryLinkBuffer = TempBuffer; });
}

std::uint16_t IFDriver::IFDGetSecondaryLinkLen() {
  return call(4177, std::uint16_t(0), [&] { return SecondaryLinkLen; });
}

void IFDriver::IFDGetRelations() {
  run(
      16467,
      [&] {
        // A current record has a positive reference number; without one the link fields in the
        // buffer belong to no record. Fetching here is limited to the case where following is off,
        // since otherwise the relations would be read twice.
        if (WorkRefNr <= 0) return PushErrorSelfM100(shell::kNoCurrentRecord, 1);
        // With relation following on, the exit step follows them.
        if (!IFDFollowRelations) GetRelationData();
      },
      true);
}

void IFDriver::IFDGetRelationTo(IFDriverPtr RelationDPtr, bool UseSecond) {
  run(16503, [&] {
    // Unlike IFDGetRelations, this call does not pass the closing true, so it reads the one
    // relation asked for and leaves the others alone.
    if (WorkRefNr <= 0) return PushErrorSelfM100(shell::kNoCurrentRecord, 1);
    const RelationDescRec* rel = CheckAndFindRelationDescrInList(RelationDPtr);
    if (!rel) return;
    // SecondaryLink stays null until IFDSetSecondaryRelation sets it, and it is dereferenced
    // below, so a request for the second link has to stop here.
    if (UseSecond && !rel->SecondaryLink) return PushErrorSelfM100(shell::kNoSecondLink, 2);
    // The related driver has its own file, which the entry step of this driver does not open. A
    // failure shows in IFDErrorClass, and the return then comes before the fetch flag is set.
    RelationDPtr->OpenIFD(true);
    if (IFDErrorClass > 0) return;
    // The flag marks the fetch as one through the second link while ReadRelated runs. It is
    // cleared right afterwards, so that later fetches do not count as secondary ones.
    IFDSecondaryFetch = UseSecond;
    ReadRelated(*rel, UseSecond ? *rel->SecondaryLink : *rel->DerivedKey);
    IFDSecondaryFetch = false;
  });
}

IFDriverPtr IFDriver::IFDDependentExist() {
  return call(4165, static_cast<IFDriverPtr>(nullptr), [&] { return DependentExistPrim(); });
}
