// Creating and releasing drivers, their buffers and key table, and the
// memory mode.

#include "storage/isam/ifdriver.h"

#include <sys/mman.h>

#include <QDir>
#include <cstring>

#include "foundation/paths/data_folder.h"
#include "storage/isam/file_manager.h"
#include "storage/isam/shell_errors.h"
#include "storage/isam/shell_internals.h"
#include "storage/isam/var_records.h"

using namespace qy::isam;

namespace {

// Compares byte for byte, so padding or stale bytes behind a short text inside a record count as a
// difference. A driver uses this until another function is put into ProcCompBuffers.
bool sameBytes(const void* a, const void* b, std::uint16_t count) {
  return std::memcmp(a, b, count) == 0;
}

// The trailing () fills the block with zeros. Size 0 still allocates one byte.
std::unique_ptr<char[]> zeroed(std::uint16_t size) {
  return std::unique_ptr<char[]>(new char[std::max<std::size_t>(size, 1)]());
}

}  // namespace

IFDriverLow::IFDriverLow() { ProcCompBuffers = &sameBytes; }

// Does the work of ReleasePrim without a frame and without its power to refuse: relations of other
// drivers to this one are cut instead of blocking the release. After a successful ReleasePrim the
// driver is no longer registered, so only the views are unmapped here.
IFDriverLow::~IFDriverLow() {
  unmapView(indexView_);
  unmapView(dataView_);
  if (!IFDIsValid(this)) return;
  // Released without a frame: nothing may keep a pointer to it.
  if (FileBlockPtr) IsamCloseFileBlock(FileBlockPtr);
  FileBlockPtr = nullptr;
  FileManagerState& m = fileManager();
  if (const int e = IsInOpenList(); e >= 0) {
    // The entry's handles are taken off the total before the entry is zeroed; the other way round,
    // the budget would go on counting them.
    m.usedHandles = std::uint16_t(m.usedHandles - m.ring[std::size_t(e)].UsedHandles);
    m.ring[std::size_t(e)].DPtr_ = nullptr;
    m.ring[std::size_t(e)].UsedHandles = 0;
  }
  if (m.forcingDriver == this) m.forcingDriver = nullptr;
  // This driver is still in the list here, so a relation to itself is removed as well.
  for (IFDriverPtr d = IFDFirstDriver; d; d = d->Next_)
    std::erase_if(d->RelationListPtr,
                  [this](const RelationDescRec& rel) { return rel.RelationDPtr == this; });
  RemoveIFDriverFromList();
  Signature = 0;
  ClearEngineError();
}

// ---- Buffers ----

bool IFDriverLow::CompareWorkSave() {
  // Variable records must agree in length before any byte is compared; fixed ones are compared
  // over DatSLen.
  if (VarRec) return WorkLen == SaveLen && ProcCompBuffers(WorkBuffer, SaveBuffer, WorkLen);
  return ProcCompBuffers(WorkBuffer, SaveBuffer, DatSLen);
}

bool IFDriverLow::CompareSaveTemp() {
  if (VarRec) return SaveLen == TempLen && ProcCompBuffers(SaveBuffer, TempBuffer, SaveLen);
  return ProcCompBuffers(SaveBuffer, TempBuffer, DatSLen);
}

bool IFDriverLow::CompareWorkTemp() {
  if (VarRec) return WorkLen == TempLen && ProcCompBuffers(WorkBuffer, TempBuffer, WorkLen);
  return ProcCompBuffers(WorkBuffer, TempBuffer, DatSLen);
}

// Brings back the bytes, the length and the record number together, so that a later write goes to
// the record the saved bytes came from.
void IFDriverLow::RestoreWorkBuffer() {
  std::memcpy(WorkBuffer, SaveBuffer, RecordLength(SaveLen));
  WorkLen = SaveLen;
  WorkRefNr = SaveRefNr;
}

void IFDriverLow::CopyTempToSecBuffer() {
  SecondaryLinkLen = RecordLength(TempLen);
  // By default the secondary buffer is the temp buffer itself. Then only the length is noted, as
  // memcpy must not be given overlapping areas.
  if (SecondaryLinkBuffer != TempBuffer)
    std::memcpy(SecondaryLinkBuffer, TempBuffer, SecondaryLinkLen);
}

bool IFDriverLow::KeyValid(std::uint16_t KeyNr) const {
  // Keys count from 1 while the table counts from 0, so the range test has to come before the
  // lookup. The KeyDescr test also covers the time after DisposeKeyDescr, which leaves NrOfKeys as
  // it was.
  return KeyNr >= 1 && KeyNr <= NrOfKeys && KeyDescr && KeyDescr[KeyNr - 1].Initialized;
}

// Compares addresses as integers, since the field may belong to an unrelated object. With a
// BufferSize of 100 the last offset accepted is 96.
bool IFDriverLow::FieldInBuffer(const void* Field) const {
  const auto field = reinterpret_cast<std::uintptr_t>(Field);
  const auto start = reinterpret_cast<std::uintptr_t>(WorkBuffer);
  // The whole 32-bit field lies in the buffer.
  return WorkBuffer && field >= start && field + sizeof(std::int32_t) <= start + BufferSize;
}

void IFDriverLow::DisposeKeyDescr() {
  keyNames_.clear();
  keyTable_.clear();
  KeyDescr = nullptr;
}

// ---- Creation and release ----

bool IFDriverLow::CreatePrim(const QString& IDDriverName, const QString& IDFileName, bool IDSave,
                             bool IDNet, bool IDVarRec, bool IDCreateOnFail,
                             std::uint16_t IDDatSLen, std::uint16_t IDNrOfKeys, void* IDWorkBuffer,
                             std::uint16_t IDBufferSize, FuncBuildKey IDProcKeyBuild,
                             std::uint16_t IDRetries) {
  SubFunction sub(this, 197);
  if (!IFDFileManagerIsActive()) {
    PushErrorSelfM100(28675, 1);
    return false;
  }
  // The name is cut before it is compared, so two names that differ only beyond the limit count as
  // duplicates.
  const QString name = UpCaseDriverName(IDDriverName.left(shell::kMaxDriverName));
  std::int32_t fault = 0;
  // The first fault found is the one reported. A variable record needs a buffer larger than its
  // slot (slot 128, buffer at least 129), a fixed one a buffer of exactly the slot length.
  if (IDDriverName.isEmpty())
    fault = 28761;
  else if (std::ranges::any_of(IFDRegisteredDrivers(), [&](IFDriverPtr d) {
             return UpCaseDriverName(d->DriverName) == name;
           }))
    fault = 28728;
  else if (IDFileName.isEmpty())
    fault = 28677;
  else if (IDDatSLen < kMinSlotLen)
    fault = 28682;
  else if (IDNrOfKeys > kMaxKeys)
    fault = 28683;
  else if (!IDProcKeyBuild && IDNrOfKeys > 0)
    fault = 28727;
  else if (IDVarRec && IDDatSLen >= IDBufferSize)
    fault = 28754;
  else if (!IDVarRec && IDDatSLen != IDBufferSize)
    fault = 28718;
  // Up to here no member has been changed, so a refused creation leaves the object as it was.
  if (fault != 0) {
    PushErrorSelfM100(fault, 2);
    return false;
  }
  if (IDVarRec && !IsamEnsureVRecBuffer(IDDatSLen)) {
    PushErrorSelfM100(24610, 7);
    return false;
  }
  // Without a buffer from the caller the driver owns a zeroed one. A caller's buffer is used in
  // place, is never freed here and must outlive the driver's use of it.
  WorkBufferAllocated = IDWorkBuffer == nullptr;
  if (WorkBufferAllocated) ownWork_ = zeroed(IDBufferSize);
  WorkBuffer = WorkBufferAllocated ? ownWork_.get() : IDWorkBuffer;
  save_ = zeroed(IDBufferSize);
  temp_ = zeroed(IDBufferSize);
  SaveBuffer = save_.get();
  TempBuffer = temp_.get();
  NrOfKeys = IDNrOfKeys;
  keyTable_.assign(IDNrOfKeys, KeyDescriptorDef{});
  // Points into keyTable_, so the table must not be resized while KeyDescr is in use.
  KeyDescr = keyTable_.empty() ? nullptr : keyTable_.data();
  keyNames_.clear();
  keyNames_.resize(IDNrOfKeys);
  RegisterIFDriver();
  Signature = kSignature;
  FileBlockPtr = nullptr;
  FileName = IDFileName;
  DriverName = name;
  Save = IDSave;
  Net = IDNet;
  VarRec = IDVarRec;
  CreateOnFail = IDCreateOnFail;
  DatSLen = IDDatSLen;
  BufferSize = IDBufferSize;
  Retries = IDRetries;
  ReadOnly = AllReadOnly = false;
  WorkRefNr = TempRefNr = SaveRefNr = -1;
  WriteWorkLen = 0;
  ReadWorkLen = 65520;
  // A fixed record always fills its buffer; a variable one has no length until a record is read or
  // written.
  WorkLen = TempLen = SaveLen = IDVarRec ? 0 : IDBufferSize;
  UserBuildKey = IDProcKeyBuild;
  FuncYesNoRequest = IFDDefaultUserYesNo;
  ActiveKeyNr = 0;
  LastUserKey.clear();
  LastKeyRef = 0;
  ActBuffersOnDataChange = true;
  CheckRelations = CheckDepExOnDelete = FlushAfterWrite = false;
  SecondaryLinkBuffer = TempBuffer;
  SecondaryLinkLen = 0;
  ProcCompBuffers = &sameBytes;
  RelationListPtr.clear();
  LastLinkOp = LinkUnDef;
  return true;
}

bool IFDriverLow::ReleasePrim() {
  SubFunction sub(this, 198);
  CloseFilePrim(-1);
  // A failed close ends the release while the buffers, the key table and the registration are
  // still intact.
  if (IFDErrorClass > 0) return false;
  // The files are already closed when this refuses, but the driver stays registered with its
  // buffers. A relation of the driver to itself does not count.
  for (IFDriverPtr d = IFDFirstDriver; d; d = d->Next_) {
    if (d != this && d->DriverIsRelationDriver(this)) {
      PushErrorSelfM100(28723, 1);
      return false;
    }
  }
  RemoveIFDriverFromList();
  RelationListPtr.clear();
  DisposeKeyDescr();
  ownWork_.reset();
  save_.reset();
  temp_.reset();
  WorkBuffer = SaveBuffer = TempBuffer = SecondaryLinkBuffer = nullptr;
  Signature = 0;
  // The variable record buffer is shared by the drivers, so it shrinks to the largest slot still
  // needed. With a buffer of 800 and remaining slots of 300 and 500, it is freed and allocated
  // again with 500; with no variable driver left it is only freed. This driver has to be off the
  // list by now, or its own slot would count.
  if (VarRec) {
    std::uint16_t largest = 0;
    for (IFDriverPtr d = IFDFirstDriver; d; d = d->Next_)
      if (d->VarRec) largest = std::max(largest, d->DatSLen);
    if (largest < VRecBufferSize) {
      IsamFreeVRecBuffer();
      if (largest > 0) IsamAllocVRecBuffer(largest);
    }
  }
  FileName.clear();
  return true;
}

bool IFDriver::InitEMS(IFDriverPtr aIFDAdresse, const QString& IDDriverName,
                       const QString& IDFileName, bool IDSave, bool IDNet, bool IDVarRec,
                       bool IDCreateOnFail, std::uint16_t IDDatSLen, std::uint16_t IDNrOfKeys,
                       void* IDWorkBuffer, std::uint16_t IDBufferSize, FuncBuildKey IDProcKeyBuild,
                       std::uint16_t IDRetries) {
  // A bare name lies in the data folder; the repair looks there too.
  QString name = IDFileName;
  // A name with a colon, such as one with a drive letter, counts as complete although Qt may call
  // it relative. The folder is joined without a separator, so dataFolder() has to end with one.
  if (QDir::isRelativePath(name) && !name.contains(u':')) name = qy::dataFolder() + name;
  RepairEmptyDataFile(name);
  return Init(aIFDAdresse, IDDriverName, name, IDSave, IDNet, IDVarRec, IDCreateOnFail, IDDatSLen,
              IDNrOfKeys, IDWorkBuffer, IDBufferSize, IDProcKeyBuild, IDRetries);
}

bool IFDriver::Init(IFDriverPtr aIFDAdresse, const QString& IDDriverName, const QString& IDFileName,
                    bool IDSave, bool IDNet, bool IDVarRec, bool IDCreateOnFail,
                    std::uint16_t IDDatSLen, std::uint16_t IDNrOfKeys, void* IDWorkBuffer,
                    std::uint16_t IDBufferSize, FuncBuildKey IDProcKeyBuild,
                    std::uint16_t IDRetries) {
  IFDAdresse = aIFDAdresse;
  ifdAnzahl = 0;
  // CreatePrim runs inside the frame, so a fault it pushes makes the answer false and the exit
  // step can raise it.
  return call(shell::kCreateFunction, false, [&] {
    return CreatePrim(IDDriverName, IDFileName, IDSave, IDNet, IDVarRec, IDCreateOnFail, IDDatSLen,
                      IDNrOfKeys, IDWorkBuffer, IDBufferSize, IDProcKeyBuild, IDRetries);
  });
}

bool IFDriver::Destroy() {
  return call(shell::kDestroyFunction, false, [&] { return ReleasePrim(); });
}

// ---- Memory mode ----

void IFDriverLow::mapFile(IsamFile& f, FileView& view) {
  if (!f.isOpen()) return;
  if (!f.mitmem_) {
    const std::int64_t size = f.size();
    QByteArray copy(qsizetype(std::max<std::int64_t>(size, 0)), '\0');
    // After a short read the file stays in file mode, with neither copy nor view.
    if (size > 0 && f.readSome(0, size, copy.data()) != size) return;
    f.mem = copy;
    f.mitmem_ = true;
  }
  if (view.MapPointer) return;
  view.MapFSize = std::size_t(f.mem.size());
  // mmap refuses a length of 0, so an empty file has a copy but no view.
  if (view.MapFSize == 0) return;
  void* p = ::mmap(nullptr, view.MapFSize, PROT_READ, MAP_SHARED, f.Handle_, 0);
  // mmap reports failure with MAP_FAILED, which is not null. Turning it into null keeps unmapView
  // from unmapping an invalid address.
  view.MapPointer = p == MAP_FAILED ? nullptr : p;
  view.MapPosition = 0;
}

// Resetting the view makes a second call harmless, which the destructor relies on after
// WechselZuFile.
void IFDriverLow::unmapView(FileView& view) {
  if (view.MapPointer) ::munmap(view.MapPointer, view.MapFSize);
  view = FileView{};
}

bool IFDriverLow::WechselZuMem() {
  if (MitMem) return Net;
  const bool previous = Net;
  MitMem = true;
  Net = false;
  if (FileBlockPtr) {
    // A table without keys has no index to load.
    if (FileBlockPtr->NrOfKeys > 0) mapFile(FileBlockPtr->IndF, indexView_);
    mapFile(FileBlockPtr->DatF, dataView_);
  }
  return previous;
}

// Takes the Net value to return to from the caller, normally the answer of WechselZuMem.
void IFDriverLow::WechselZuFile(bool altnet, bool mitspeichern) {
  if (!MitMem) return;
  // The flush has to come while memory mode is still on and the copies exist; they are dropped
  // below.
  if (mitspeichern && FileBlockPtr) biFlushBuffer();
  MitMem = false;
  Net = altnet;
  unmapView(indexView_);
  unmapView(dataView_);
  if (FileBlockPtr) {
    for (IsamFile* f : {&FileBlockPtr->IndF, &FileBlockPtr->DatF}) {
      f->mem.clear();
      f->mitmem_ = false;
    }
  }
}
