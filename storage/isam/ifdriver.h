#pragma once
// IFDriver: one legacy ISAM table (data file and index file) behind one
// driver object, identified by its upper-case name.
//
// Every public operation (IFD...) runs in one call frame: the entry step
// resets the error environment, refuses a call while another runs (28770),
// checks the driver and, for most operations, opens its files within the
// file manager's budget (file_manager.h); the body is one of the
// primitives below; the exit step raises EDBError for a hard error
// (class above 2) or, after a successful record read, follows the driver's
// automatic relations. Every other outcome is left in IFDErrorClass (0
// success, 1 a record or key condition, 2 a lock conflict), which callers
// read after every call; on an error an operation answers its "nothing"
// value (false, 0, -1, an empty key, nullptr).
//
// Lock conflicts are retried (IsLockError): Retries times with a short
// random wait, then the driver's question (FuncYesNoRequest) is asked,
// unless this station holds a lock elsewhere. Writes keep every key in step
// with the record: a failed add removes the keys and the record it wrote, a
// failed change undoes its key changes. Each primitive gives the lock state
// back to the one the call began with.
//
// Creating a driver needs the running file manager:
//
//   auto* d = new IFDriver;
//   d->InitEMS(d, "ADRESSEN", folder + "ADRESSEN", false, false, false, true,
//              sizeof rec, 2, &rec, sizeof rec, &buildKey, 32);
//   d->IFDDefineKey(1, 15, false);
//   ...
//   d->IFDFindRec(1, key);  if (IFDErrorClass == 0) ...
//   d->Destroy();  delete d;

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "storage/isam/debug_stack.h"
#include "storage/isam/shell_state.h"

// Whether two records are the same.
using BufferCompareFunc = bool (*)(const void* a, const void* b, std::uint16_t count);

// A relation of a dependent driver to a related one: the 32-bit link field
// in the dependent's work buffer names the related record whose key
// RelationAutoKeyNr is that number alone (LongToKey).
struct RelationDescRec {
  IFDriverPtr RelationDPtr = nullptr;
  std::uint16_t RelationAutoKeyNr = 0;
  LinkTypePtr DerivedKey = nullptr;
  std::uint16_t DerivedKeyNr = 0;
  LinkTypePtr SecondaryLink = nullptr;
  std::uint16_t SecDerivedKeyNr = 0;
  bool AutomaticLink = false;
  std::uint8_t LinkOptionByte = 0;
};

class IFDriverLow : public IFbiDriver {
 public:
  static constexpr std::uint32_t kSignature = 0x11915158;

  IFDriverLow();
  // A driver still registered is released without a frame: its files are
  // closed and every relation naming it is removed.
  ~IFDriverLow() override;
  IFDriverLow(const IFDriverLow&) = delete;
  IFDriverLow& operator=(const IFDriverLow&) = delete;

  // ---- Creation and release ----

  // The creation body (frame 39 is the caller's). False with the error
  // pushed; nothing stays allocated.
  bool CreatePrim(const QString& IDDriverName, const QString& IDFileName, bool IDSave, bool IDNet,
                  bool IDVarRec, bool IDCreateOnFail, std::uint16_t IDDatSLen,
                  std::uint16_t IDNrOfKeys, void* IDWorkBuffer, std::uint16_t IDBufferSize,
                  FuncBuildKey IDProcKeyBuild, std::uint16_t IDRetries);
  // The release body; false when refused (the driver stays registered).
  bool ReleasePrim();

  // ---- Call frame ----

  void InitFunction(std::uint16_t ActFunc);
  void ExitFunction(bool LinkReq);
  // The end of every frame: no initial driver, no active function, and the
  // next call may begin.
  static void CloseFrame();
  // The frame of a related driver while relations are followed.
  void InitFunctionGetRelation();
  void ExitFunctionGetRelation(bool LinkReq);
  bool CheckIFD(std::uint16_t SubNr);
  bool IFDValid() const;
  void PushErrorSelfM100(std::int32_t Err, std::uint16_t SubNr);
  void PushErrorSelfM1IE00(std::uint16_t SubNr);
  // Pushes Err for this driver (ErrClass below 0: the class of Err).
  void Push(std::int32_t ErrClass, std::int32_t Err, std::int32_t KeyNr, std::int32_t RefNr,
            std::int32_t SubNr);
  // Pushes the engine's current error.
  void PushEngine(std::int32_t ErrClass, std::int32_t KeyNr, std::int32_t RefNr,
                  std::int32_t SubNr);

  // ---- Locks ----

  bool IsNet() const { return Net; }
  bool IsLocked() const;
  bool IsReadLocked() const;
  bool LockIsLeft() const;
  static bool ThisStationHoldsNoLock();
  void SetExternLockData();
  void ResetExternLockData();
  std::int32_t LockFileBlockAndCheck();
  std::int32_t ReadLockFileBlockAndCheck();
  std::int32_t ResetLockStatus();
  bool RLFBInitSF(bool& RL, std::uint16_t& SF, std::uint16_t ActSF);
  void LeaveRLExitSub(bool ReadLocked, std::uint16_t SF);
  void LockFBAndRec(bool LockFB, bool& FBLocked, std::int32_t LockRec, std::int32_t& RecLocked);
  void DepUnLockFBAndRec(bool& FBLocked, std::int32_t& RecLocked);
  bool IsLockError() override;

  // ---- Buffers ----

  bool CompareWorkSave();
  bool CompareSaveTemp();
  bool CompareWorkTemp();
  void RestoreWorkBuffer();
  void CopyTempToSecBuffer();
  bool KeyValid(std::uint16_t KeyNr) const;
  bool FieldInBuffer(const void* Field) const;
  virtual void DisposeKeyDescr();

  // ---- Key primitives ----

  void ClearKeyPrim(std::uint16_t KeyNr);
  void NextKeyPrim(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  void PrevKeyPrim(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  void SearchKeyPrim(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  void FindKeyPrim(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  void FindKeyAndRefPrim(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey,
                         int NotFoundSearchDirection);
  void SearchKeyAndRefPrim(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  void NextDiffKeyPrim(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  void PrevDiffKeyPrim(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  bool KeyExistsPrim(std::uint16_t KeyNr, std::int32_t UserDatRef, IFDKeyStr UserKey);
  bool SubKeyExistsPrim(std::uint16_t KeyNr, IFDKeyStr UserKey);
  void AddKeyPrim(std::uint16_t KeyNr, std::int32_t UserDatRef, IFDKeyStr UserKey);
  void DeleteKeyPrim(std::uint16_t KeyNr, std::int32_t UserDatRef, IFDKeyStr UserKey);
  void ChangeKeyPrim(std::uint16_t KeyNr, std::int32_t UserDatRef, const IFDKeyStr& OldKey,
                     const IFDKeyStr& NewKey);
  void AddKeyPrimLock(std::uint16_t KeyNr, std::int32_t UserDatRef, const IFDKeyStr& UserKey);
  void DeleteKeyPrimLock(std::uint16_t KeyNr, std::int32_t UserDatRef, const IFDKeyStr& UserKey);
  void ChangeKeyPrimLock(std::uint16_t KeyNr, std::int32_t UserDatRef, const IFDKeyStr& OldKey,
                         const IFDKeyStr& NewKey);
  void DeleteAllKeysPrimLock(std::uint16_t KeyNr);
  std::int32_t CountKeysPrim(std::uint16_t KeyNr, const IFDKeyStr& LowKey, const IFDKeyStr& HighKey,
                             std::int32_t MaxCount);

  // ---- Record primitives ----

  void GetRecAndSetKeyInfo(std::uint16_t KeyNr, std::int32_t RefNr, const IFDKeyStr& UserKey);
  void SearchPrim(std::uint16_t KeyNr, IFDKeyStr& UserKey);
  void FindPrim(std::uint16_t KeyNr, IFDKeyStr& UserKey);
  void FindKeyAndRefRecPrim(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey,
                            int NotFoundSearchDirection);
  void SearchKeyAndRefRecPrim(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  void NextDiffPrim(std::uint16_t KeyNr, IFDKeyStr& UserKey);
  void PrevDiffPrim(std::uint16_t KeyNr, IFDKeyStr& UserKey);
  void FirstRecPrim(std::uint16_t KeyNr);
  void LastRecPrim(std::uint16_t KeyNr);
  void NextPrim(std::uint16_t KeyNr);
  void PrevPrim(std::uint16_t KeyNr);
  void GetFirstSequRecPrim();
  void GetLastSequRecPrim();
  void GetPrevSequRecPrim();
  void GetNextSequRecPrim();
  void GetSequRecPrim(std::int32_t RefNr, int NFSD);
  bool FindSequRecStartPrim(std::int32_t& FoundRecRef, int NFSD, bool TryOtherDir);
  std::int32_t FileLenPrim();
  void AddPrim();
  void ChangePrim();
  void DeletePrim(IFDPositions Position);
  void CreateAKPrim(std::uint16_t KeyNr, IFDKeyStr MainLink, std::int32_t& AutoKey,
                    std::int32_t InitValue, std::int32_t IncValue);
  void SetAutoKeyPrim(std::uint16_t AutoKeyNr, AutoKeyFieldPtr AutoKey);
  bool KeyChanged(std::uint16_t KeyNr);
  void SaveDriverStatusPrim(std::uint16_t KeyNr, DStat& DS);
  void RestoreDriverStatusPrim(DStat& DS, IFDStatusRestoreOption SR);
  std::int32_t UsedRecsPrim();
  std::int32_t FreeRecsPrim();
  std::int32_t UsedKeysPrim(std::uint16_t KeyNr);
  // Memory mode (nothing in this program switches it on): the files are
  // read from a copy in memory, the station works alone. Answers the
  // previous Net.
  bool WechselZuMem();
  void WechselZuFile(bool altnet, bool mitspeichern);

  // ---- Files within the budget ----

  void OpenIFD(bool RelinkInProgress);
  void OpenFilePrim();
  void CloseFilePrim(int SPtr);
  void CreateFilePrim();
  void DeleteFilePrim();
  void RebuildPrim();
  // The ring entry of this driver, -1 when its files are closed.
  int IsInOpenList() const;
  bool FileIsClosedPrim() const { return FileBlockPtr == nullptr; }
  // File handles the driver holds when open.
  std::uint16_t HandlesNeeded() const;
  void RegisterIFDriver();
  void RemoveIFDriverFromList();

  // ---- Relations ----

  void SetRelationDriverPrim(IFDriverPtr RelationDPtr, std::uint16_t RelationAutoKeyNr,
                             LinkTypePtr DerivedKey, std::uint16_t DerivedKeyNr,
                             bool AutomaticLink);
  void RemoveRelationDriverPrim(IFDriverPtr RelationDPtr);
  RelationDescRec* FindRelationDescrInList(IFDriverPtr RelationDPtr);
  RelationDescRec* CheckAndFindRelationDescrInList(IFDriverPtr RelationDPtr);
  bool IsRelatedPrim(IFDriverPtr R, std::vector<IFDriverPtr>& visited) const;
  bool DriverIsRelationDriver(IFDriverPtr R) const;
  IFDriverPtr CutAutoRelationPrim(IFDriverPtr R);
  IFDriverPtr GetNextDependentDriverPrim(IFDriverPtr DependentDPtr) const;
  bool DerivedKeyExForAllDep() const;
  static bool CheckDoubleLink();
  bool CheckLinkOkPrim(IFDriverPtr RelationDPtr, bool UseSecond);
  bool CheckRelationKeyExistance();
  IFDriverPtr DependentExistPrim();
  void GetRelationData();
  void RemoveRelationDriverList() { RelationListPtr.clear(); }
  // Reads R's record whose key RelationAutoKeyNr is the number Link.
  void ReadRelated(const RelationDescRec& rel, std::int32_t Link);

  // ---- Fields ----

  std::uint32_t Signature = 0;
  IFDriverPtr Next_ = nullptr;
  bool ExternLock = false;
  bool ExternReadLock = false;
  bool CreateOnFail = false;
  std::uint16_t ActiveKeyNr = 0;
  IFDKeyStr LastUserKey;
  std::int32_t LastKeyRef = 0;
  bool WorkBufferAllocated = false;
  bool ActBuffersOnDataChange = true;
  bool CheckRelations = false;
  bool CheckDepExOnDelete = false;
  bool FlushAfterWrite = false;
  void* SecondaryLinkBuffer = nullptr;
  std::uint16_t SecondaryLinkLen = 0;
  BufferCompareFunc ProcCompBuffers = nullptr;
  std::vector<RelationDescRec> RelationListPtr;
  bool LinkFlag = false;
  LastLinkResult LastLinkOp = LinkUnDef;
  IFDriverPtr IFDAdresse = nullptr;

  // ---- Helpers of the primitives ----

  // A key built from a buffer.
  IFDKeyStr KeyOf(const void* buffer, std::uint16_t KeyNr) { return BuildKey(buffer, KeyNr); }
  std::uint16_t RecordLength(std::uint16_t len) const { return VarRec ? len : DatSLen; }
  // Reads the record for a key step: the engine's position (ref, key)
  // found with class 0, else the engine error pushed with sub-number 2.
  void ReadFoundKey(std::int32_t cls, std::uint16_t KeyNr, std::int32_t Ref, const IFDKeyStr& Key);
  void UndoAddedKeys(std::uint16_t upTo);
  void AfterWrite(bool& FBLocked, std::int32_t& RecLocked);

 private:
  std::unique_ptr<char[]> ownWork_;
  std::unique_ptr<char[]> save_;
  std::unique_ptr<char[]> temp_;
  std::vector<KeyDescriptorDef> keyTable_;
  std::vector<std::unique_ptr<QString>> keyNames_;
  // The read-only views of the files in memory mode.
  struct FileView {
    void* MapPointer = nullptr;
    std::size_t MapFSize = 0;
    std::int64_t MapPosition = 0;
  };
  FileView indexView_;
  FileView dataView_;
  // Loads the file into memory and maps it read-only.
  void mapFile(IsamFile& f, FileView& view);
  static void unmapView(FileView& view);
  friend class IFDriver;
};

class IFDriver : public IFDriverLow {
 public:
  // ---- Creation and release ----

  // The table layer's creation: a bare file name goes into the data folder
  // first; an empty ".DAT" beside an ".ALT" is replaced by it.
  bool InitEMS(IFDriverPtr aIFDAdresse, const QString& IDDriverName, const QString& IDFileName,
               bool IDSave, bool IDNet, bool IDVarRec, bool IDCreateOnFail, std::uint16_t IDDatSLen,
               std::uint16_t IDNrOfKeys, void* IDWorkBuffer, std::uint16_t IDBufferSize,
               FuncBuildKey IDProcKeyBuild, std::uint16_t IDRetries);
  bool Init(IFDriverPtr aIFDAdresse, const QString& IDDriverName, const QString& IDFileName,
            bool IDSave, bool IDNet, bool IDVarRec, bool IDCreateOnFail, std::uint16_t IDDatSLen,
            std::uint16_t IDNrOfKeys, void* IDWorkBuffer, std::uint16_t IDBufferSize,
            FuncBuildKey IDProcKeyBuild, std::uint16_t IDRetries);
  // Closes the files and unregisters the driver; the object stays to be
  // deleted. Refused (28723, raised) while another driver relates to it.
  bool Destroy();

  // How many more table objects share the driver.
  std::uint16_t ifdAnzahl = 0;

  // ---- Keys and settings ----

  void IFDDefineKey(std::uint16_t PKeyNr, std::uint16_t PKeyLen, bool PAllowDupKey);
  void IFDSetKeyName(std::uint16_t PKeyNr, const QString& PKeyName);
  QString IFDGetKeyName(std::uint16_t PKeyNr);
  // AutoKey is the number field in the work buffer that key AutoKeyNr ends
  // with; each add writes the new number into it.
  void IFDSetAutoKey(std::uint16_t AutoKeyNr, AutoKeyFieldPtr AutoKey);
  void IFDSetAutoValues(std::uint16_t AutoKeyNr, std::int32_t InitValue, std::int32_t IncValue);
  IFDKeyStr IFDBuildKeyWithNumber(std::uint16_t KeyNr);
  void IFDSetActiveKeyNr(std::uint16_t KeyNr);
  std::uint16_t IFDGetActiveKeyNr();
  void IFDSetUserCompare(BufferCompareFunc ProcCompare);
  void IFDResetUserCompare();
  void IFDSetRetries(std::uint16_t NrOfRetries);
  void IFDSetLockRetries(std::uint16_t IDNrRetries, FuncUserYesNo IDUserAnswer);
  void IFDGetLockRetries(std::uint16_t& IDNrRetries, FuncUserYesNo& IDUserAnswer);
  void IFDSetReadOnlyMode(bool IDReadOnly, bool IDAllReadOnly);
  void IFDSetActBuffersOnDataChange(bool b);
  bool IFDGetActBuffersOnDataChange();
  void IFDSetCheckRelations(bool b);
  bool IFDGetCheckRelations();
  void IFDSetFlushAfterWrite_(bool b);
  bool IFDGetFlushAfterWrite_();
  void IFDSetCheckDepExOnDelete(bool Check);
  bool IFDGetCheckDepExOnDelete();
  void IFDSetWriteWorkLen(std::uint16_t Len);
  void IFDSetReadWorkLen(std::uint16_t Len);
  std::uint16_t IFDGetWorkLen();
  std::uint16_t IFDGetTempLen();
  std::uint16_t IFDGetSaveLen();
  std::int32_t IFDGetWorkRefNr();
  std::int32_t IFDGetLastKeyRef();
  void* IFDGetWorkBufferAddress();
  void* IFDGetTempBufferAddress();
  void* IFDGetSaveBufferAddress();
  QString IFDGetDriverName();
  IFDKeyStr IFDGetLastUserKey();
  void IFDRestoreWorkBuffer();
  void IFDClearWorkBuffer();
  void IFDClearWorkBufferUnused();
  void IFDSetReXUserProc(ProcReXUserType IDReXUserProc);
  void IFDNoReXUserProc();
  void IFDCreateFile();
  void IFDRebuildIndex();
  void IFDCloseFile();
  void IFDDeleteFile();
  void IFDSaveDriverStatus(std::uint16_t KeyNr, DStat& DS);

  // ---- Files, locks, sizes ----

  void IFDOpenFile();
  void IFDLockRec(std::int32_t Rec);
  void IFDUnlockRec(std::int32_t Rec);
  void IFDUnLockAllRecs();
  void IFDLockFileBlock();
  void IFDReadLockFileBlock();
  void IFDUnLockFileBlock();
  std::int32_t IFDMinimumDatKeys(std::int32_t Space);
  std::int32_t IFDKeyRecordSize();
  std::int32_t IFDDatRecordSize();
  std::uint16_t IFDGetInternalDialogID();

  // ---- Keys without records ----

  void IFDClearKey(std::uint16_t KeyNr);
  void IFDNextKey(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  void IFDPrevKey(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  void IFDSearchKey(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  void IFDFindKey(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr UserKey);
  void IFDFindKeyandRef(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey,
                        int NotFoundSearchDirection);
  void IFDSearchKeyandRef(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  void IFDNextDiffKey(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  void IFDPrevDiffKey(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey);
  void IFDAddKey(std::uint16_t KeyNr, std::int32_t UserDatRef, IFDKeyStr UserKey);
  void IFDDeleteKey(std::uint16_t KeyNr, std::int32_t UserDatRef, IFDKeyStr UserKey);
  void IFDChangeKey(std::uint16_t KeyNr, std::int32_t UserDatRef, IFDKeyStr OldKey,
                    IFDKeyStr NewKey);
  void IFDDeleteAllKeys(std::uint16_t KeyNr);
  bool IFDKeyExists(std::uint16_t KeyNr, std::int32_t UserDatRef, IFDKeyStr UserKey);
  bool IFDSubKeyExists(std::uint16_t KeyNr, IFDKeyStr UserKey);
  std::int32_t IFDCountKeys(std::uint16_t KeyNr, IFDKeyStr LowKey, IFDKeyStr HighKey,
                            std::int32_t MaxCount);
  void IFDCreateAutoKey(std::uint16_t KeyNr, IFDKeyStr MainLink, std::int32_t& AutoKey,
                        std::int32_t InitValue, std::int32_t IncValue);
  void IFDGetApprRelPos(std::uint16_t KeyNr, std::uint16_t& RelPos, std::uint16_t Scale,
                        IFDKeyStr UserKey, std::int32_t UserDatRef);
  void IFDGetApprKeyAndRef(std::uint16_t KeyNr, std::uint16_t RelPos, std::uint16_t Scale,
                           IFDKeyStr& UserKey, std::int32_t& UserDatRef);
  std::int32_t IFDUsedRecs();
  std::int32_t IFDFreeRecs();
  std::int32_t IFDUsedKeys(std::uint16_t KeyNr);
  std::int32_t IFDFileLen();

  // ---- Records ----

  void IFDAddRec();
  void IFDChangeRec();
  void IFDDeleteRec(IFDPositions Position);
  void IFDGetRecByRefNr(std::int32_t RefNr);
  void IFDNextRec(std::uint16_t KeyNr);
  void IFDPrevRec(std::uint16_t KeyNr);
  void IFDSearchRec(std::uint16_t KeyNr, IFDKeyStr UserKey);
  void IFDFindRec(std::uint16_t KeyNr, IFDKeyStr UserKey);
  void IFDFindKeyAndRefRec(std::uint16_t KeyNr, std::int32_t UserDatRef, IFDKeyStr UserKey,
                           int NotFoundSearchDirection);
  void IFDSearchKeyAndRefRec(std::uint16_t KeyNr, std::int32_t UserDatRef, IFDKeyStr UserKey);
  void IFDNextDiffRec(std::uint16_t KeyNr, IFDKeyStr UserKey);
  void IFDPrevDiffRec(std::uint16_t KeyNr, IFDKeyStr UserKey);
  void IFDFirstRec(std::uint16_t KeyNr);
  void IFDLastRec(std::uint16_t KeyNr);
  void IFDGetFirstSequRec();
  void IFDGetLastSequRec();
  void IFDGetPrevSequRec();
  void IFDGetNextSequRec();
  void IFDGetSequRec(std::int32_t RefNr, int NFSD);
  void IFDRestoreDriverStatus(DStat& DS, IFDStatusRestoreOption SR);

  // ---- Relations ----

  void IFDSetRelationDriver(IFDriverPtr RelationDPtr, std::uint16_t RelationAutoKeyNr,
                            std::int32_t& DerivedKey, std::uint16_t DerivedKeyNr,
                            bool AutomaticLink);
  void IFDRemoveRelationDriver(IFDriverPtr RelationDPtr);
  void IFDSetSecondaryRelation(IFDriverPtr RelationDPtr, std::int32_t& ISecondaryLink,
                               std::uint16_t ISecDerivedKeyNr);
  void IFDSetRelationDriverLinkOption(IFDriverPtr RelationDPtr, bool DoLink);
  bool IFDGetRelationDriverLinkOption(IFDriverPtr RelationDPtr);
  void IFDSetLinkOptionByte(IFDriverPtr RelationDPtr, std::uint8_t Option);
  std::uint8_t IFDGetLinkOptionByte(IFDriverPtr RelationDPtr);
  void IFDGetRelationDescrRec(IFDriverPtr RelationDPtr, RelationDescRec& RelDRec);
  std::uint16_t IFDGetRelationKeyNr(IFDriverPtr RelationDPtr);
  std::uint16_t IFDGetDerivedKeyNr(IFDriverPtr RelationDPtr);
  void IFDGetDerivedKeyAndNr(IFDriverPtr RelationDPtr, IFDKeyStr& KeyStr, std::uint16_t& KeyNr);
  IFDriverPtr IFDGetNextRelationDriver(IFDriverPtr RelationDPtr);
  IFDriverPtr IFDGetNextDependentDriver(IFDriverPtr DependentDPtr);
  bool IFDIsRelated(IFDriverPtr RelationDPtr);
  bool IFDIsRootDriver();
  IFDriverPtr IFDCutAutoRelation(IFDriverPtr RelationDPtr);
  bool IFDCheckLinkOk(IFDriverPtr RelationDPtr, bool UseSecond);
  LastLinkResult IFDGetLastLinkOp();
  void* IFDGetSecondaryLinkBuffer();
  void IFDSetSecondaryLinkBuffer(void* Buffer);
  void IFDResetSecondaryLinkBuffer();
  std::uint16_t IFDGetSecondaryLinkLen();
  void IFDGetRelations();
  void IFDGetRelationTo(IFDriverPtr RelationDPtr, bool UseSecond);
  IFDriverPtr IFDDependentExist();

 private:
  // One operation in its frame: body runs when the entry step left no
  // error; its answer, else none.
  template <class T, class Body>
  T call(std::uint16_t code, T none, Body body, bool linkReq = false);
  template <class Body>
  void run(std::uint16_t code, Body body, bool linkReq = false);
};

// The driver is registered and valid.
bool IFDIsValid(IFDriverPtr IFDPtr);
// The registered drivers in registration order.
std::vector<IFDriverPtr> IFDRegisteredDrivers();
// Upper case of a driver name: a..z and the OEM characters 132 and 148
// (to 142 and 153); nothing else changes.
QString UpCaseDriverName(const QString& name);

template <class T, class Body>
T IFDriver::call(std::uint16_t code, T none, Body body, bool linkReq) {
  InitFunction(code);
  T result = none;
  if (IFDErrorClass == 0) {
    // An exception of a callback (a key builder, a question) must not
    // leave the frame open for the next call.
    try {
      result = body();
    } catch (...) {
      CloseFrame();
      throw;
    }
    if (IFDErrorClass != 0) result = none;
  }
  ExitFunction(linkReq);
  return result;
}

template <class Body>
void IFDriver::run(std::uint16_t code, Body body, bool linkReq) {
  call(
      code, 0,
      [&] {
        body();
        return 0;
      },
      linkReq);
}
