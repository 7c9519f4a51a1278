/*
 * Rebuilds a table in two stages. The first moves the data file aside as a save file, creates a
 * new table and copies the records in use into it; the second creates a new index file and walks
 * the data once for each key, adding the keys that the caller's function builds. The stages run in
 * this order because the copy gives records new numbers, and the keys must refer to those.
 * Failures travel as a false result together with the shared IsamSuccess and IsamErrorNr, so
 * cleanup steps must not overwrite these.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "storage/isam/isam_names.h"
#include "storage/isam/isam_rebuild.h"
#include "storage/isam/operation_frame.h"
#include "storage/isam/rebuild_io.h"
#include "storage/isam/table_files.h"
#include "storage/isam/var_records.h"

// Called for the records read, with key number 0 while they are copied and 1 upwards while keys
// are added. A callback that leaves IsamSuccess false ends the rebuild with 10460.
IsamRebuildProgressProc IsamRebuildProgress = nullptr;

using namespace qy::isam;

namespace {

constexpr std::int32_t kMaxFixedSlot = 65535;
constexpr std::int32_t kMaxVariableSlot = 65520;
// A write error in the rejection log: 9500 plus the old run-time's number
// for a failed write.
constexpr std::int32_t kLogWriteError = 9500 + 101;

bool failRebuild(std::int32_t nr) {
  fail(nr);
  return false;
}

// Runs steps that undo a failure, keeping the failure's error.
template <class Undo>
bool undoKeepingError(Undo undo) {
  // The undo steps make file calls that set the same two globals, so the values are taken first
  // and put back last.
  const bool success = IsamSuccess;
  const std::int32_t nr = IsamErrorNr;
  undo();
  IsamSuccess = success;
  IsamErrorNr = nr;
  return false;
}

bool reportProgress(std::int32_t keyNr, std::int32_t read, std::int32_t written,
                    const std::vector<char>& record) {
  if (!IsamRebuildProgress) return true;
  IsamRebuildProgress(keyNr, read, written, record.data(), std::uint16_t(record.size()));
  return IsamSuccess || failRebuild(10460);
}

// Both upper limits fit into 16 bits, which the callers' casts to std::uint16_t rely on; check the
// length before casting it.
bool slotLengthAllowed(std::int32_t length, bool variable) {
  return length <= (variable ? kMaxVariableSlot : kMaxFixedSlot);
}

// A record is in use when its first four bytes are 0. Bytes missing from a shorter record count as
// 0.
bool inUse(const std::vector<char>& record) {
  std::int32_t head = 0;
  std::memcpy(&head, record.data(), std::min(record.size(), sizeof head));
  return head == 0;
}

// Moves the data file aside as the save file; leftover tells that a save
// file of an unfinished reorganisation is the source instead.
bool moveAside(const TableFileNames& names, bool& leftover) {
  leftover = false;
  if (renameFile(names.data, names.save)) return true;
  // This error ends the attempt at once; the other rename errors go on to the fallbacks below.
  if (IsamErrorNr == 10140) return failRebuild(10399);
  clearError();
  // A save file without a data file means the rename was done earlier, so the copy can start from
  // it.
  if (fileExists(names.save) && !fileExists(names.data)) {
    leftover = true;
    return true;
  }
  if (!names.separateSave) return failRebuild(10410);
  // The error is cleared afterwards because a missing index file must not stop the copy that
  // replaces the rename.
  deleteFile(names.index);
  clearError();
  return copyFile(names.data, names.save, true);
}

// Copies every record in use of the save file into the new table.
bool copyRecords(IsamFileBlock& table, IsamFile& source, std::int32_t oldLength,
                 std::int32_t newLength, bool variable) {
  SlotReader reader(source, oldLength);
  SlotWriter writer(table);
  std::vector<char> record;
  std::int32_t read = 0;
  std::int32_t written = 0;
  // at starts at 0 and is advanced before each read, so slot 0, the data header, is passed over.
  for (std::int32_t at = 0;;) {
    const NextRecord next = readNextRecord(reader, variable, false, at, record);
    if (next == NextRecord::End) break;
    if (next == NextRecord::Failed) return false;
    // at already stands on the broken chain's head, so the next call goes on with the slot after
    // it.
    if (next == NextRecord::Broken) continue;
    ++read;
    if (inUse(record)) {
      std::vector<char> target = record;
      // A longer new slot is padded with zeros and a shorter one cuts the record. Variable records
      // keep their length here, as appendRecord splits them into sections.
      if (!variable) target.resize(std::size_t(newLength), '\0');
      if (!appendRecord(writer, newLength, variable, target)) return false;
      ++written;
    }
    if (!reportProgress(0, read, written, record)) return false;
  }
  // Without this flush the last slots would stay in the buffer and be left out of HighestNr.
  return writer.flush();
}

}  // namespace

namespace qy::isam {

bool reorganise(const QString& name, std::int32_t length, bool variable) {
  const TableFileNames names = tableFileNames(name);
  if (!slotLengthAllowed(length, variable)) return failRebuild(10412);
  // Tested before any file is touched, since only one of the two can be the source of the copy.
  if (fileExists(names.save) && fileExists(names.data)) return failRebuild(10465);
  clearError();
  if (variable && !IsamEnsureVRecBuffer(std::uint16_t(length))) return failRebuild(10411);
  bool leftover = false;
  if (!moveAside(names, leftover)) return false;
  // The new table starts with no keys, so the copy has none to maintain; rebuildIndex sets the key
  // count later.
  if (!IsamCreateFileBlock(name, length, 0, {})) return false;
  IsamFileBlockPtr table = nullptr;
  IsamFile source;
  source.assignName(names.save);
  bool ok = IsamOpenFileBlock(table, name, false, false, false, false, false);
  ok = ok && source.open(true) && copyRecords(*table, source, length, length, variable);
  if (ok) {
    // The save file goes only after both closes succeed; until then it still holds the records.
    ok = IsamCloseFileBlock(table) && source.close();
    return ok && deleteFile(names.save);
  }
  // The new files go; the data waits in the save file or goes back.
  return undoKeepingError([&] {
    // Deleting the new table frees the data file's name for the rename. A leftover save file stays
    // in place, where moveAside finds it on the next call.
    source.close();
    if (table) IsamCloseFileBlock(table);
    IsamDeleteFileBlock(name);
    if (!leftover && !renameFile(names.save, names.data)) copyFile(names.save, names.data, true);
  });
}

}  // namespace qy::isam

namespace {

// The data header is that of a sound data file of slotLen slots.
bool checkDataHeader(const TableFileNames& names, std::int32_t& slotLen) {
  IsamFile data;
  data.assignName(names.data);
  if (!data.open(true)) return false;
  DataHeader h{};
  const std::int64_t size = data.size();
  // The header takes up slot 0, so the file must be one slot longer than HighestNr. With SlotLen
  // 100 and HighestNr 9 the size has to be 1000: 1000 / 100 = 10 = 9 + 1.
  bool sound = size >= 0 && data.read(0, sizeof h, &h) && h.SlotLen > 0 && size % h.SlotLen == 0 &&
               size / h.SlotLen == std::int64_t(h.HighestNr) + 1;
  if (sound && h.FirstFree != -1) {
    // The first free slot must carry the number of the next one.
    std::int32_t link = 0;
    // A link of 0 would mark the slot as a record in use, which cannot stand on the free chain.
    sound = h.FirstFree >= 1 &&
            data.read(std::int64_t(h.FirstFree) * h.SlotLen, sizeof link, &link) && link != 0;
  }
  data.close();
  slotLen = h.SlotLen;
  return sound || failRebuild(10215);
}

// Sets the key count of the data header and marks it closed properly.
bool prepareDataHeader(const TableFileNames& names, int keyCount) {
  IsamFile data;
  data.assignName(names.data);
  const std::int32_t keys = keyCount;
  const std::uint8_t status = 0;
  const bool ok = data.open(false) &&
                  data.write(offsetof(DataHeader, NrOfKeys), sizeof keys, &keys) &&
                  data.write(offsetof(DataHeader, DataStatus), sizeof status, &status);
  // close() comes first in the condition so that it also runs after a failed write.
  return data.close() && ok;
}

// The rejection log, made anew at the first rejection of a rebuild.
class RejectionLog {
 public:
  explicit RejectionLog(const QString& name) { file_.assignName(name); }
  ~RejectionLog() { file_.close(); }

  bool write(const QByteArray& text) {
    if (!file_.isOpen() && !file_.create()) return failRebuild(kLogWriteError);
    if (!file_.write(pos_, text.size(), text.constData())) return failRebuild(kLogWriteError);
    pos_ += text.size();
    return true;
  }

 private:
  IsamFile file_;
  std::int64_t pos_ = 0;
};

// The record at ref refuses key k: it is logged and, with its keys of the
// passes before, deleted.
bool reject(IsamFileBlockPtr table, SlotReader& reader, RejectionLog& log,
            const IsamKeyBuilder& buildKey, bool variable, int k, std::int32_t ref,
            const QByteArray& key, const std::vector<char>& record) {
  // Drops the 10230 of the refused key; otherwise the steps below would run with an old failure
  // still set.
  clearError();
  const QByteArray line = "Key:<" + key + ">" + " KeyNr: " + QByteArray::number(k) +
                          " Ref: " + QByteArray::number(ref) + " not added\r\n";
  // At most one slot length is dumped, so a variable record spread over several sections is cut
  // here.
  const QByteArray dump(record.data(), qsizetype(std::min<std::size_t>(
                                           record.size(), std::size_t(reader.slotLen()))));
  // The log comes before the deletion: if it cannot be written, the rebuild ends with the record
  // still in the table.
  if (!log.write(line) || !log.write("Data record deleted - Dump follows\r\n" + dump + "\r\n\r\n"))
    return false;
  // Each pass adds one key, so a record refused in pass 3 has its keys 1 and 2 to remove. They are
  // built and cut exactly as addKeys did, to match the stored entries.
  for (int j = 1; j < k; ++j) {
    const QByteArray earlier = buildKey(record.data(), j).left(kMaxKeyLen);
    if (!IsamSuccess) return failRebuild(10470);
    if (!IsamDeleteKey(table, j, ref, earlier)) return false;
  }
  if (!(variable ? IsamDeleteVarRec(table, ref) : IsamDeleteRec(table, ref))) return false;
  reader.markDeleted(ref);
  return true;
}

bool addKeys(IsamFileBlockPtr table, RejectionLog& log, const IsamKeyBuilder& buildKey,
             int keyCount, bool variable, std::int32_t slotLen) {
  SlotReader reader(table->DatF, slotLen);
  std::vector<char> record;
  for (int k = 1; k <= keyCount; ++k) {
    // Every key gets its own pass from slot 1, so records rejected in an earlier pass are skipped
    // in the later ones.
    reader.rewind();
    std::int32_t read = 0;
    std::int32_t added = 0;
    for (std::int32_t at = 0;;) {
      const NextRecord next = readNextRecord(reader, variable, true, at, record);
      if (next == NextRecord::End) break;
      if (next == NextRecord::Failed) return false;
      if (next == NextRecord::Broken) continue;
      ++read;
      const QByteArray key = buildKey(record.data(), k).left(kMaxKeyLen);
      // The key function has no result for failure; it reports one through IsamSuccess.
      if (!IsamSuccess) return failRebuild(10470);
      // Error 10230 costs only this record, which reject removes; any other error ends the
      // rebuild. A rejected record counts as read but not as added.
      if (IsamAddKey(table, k, at, key))
        ++added;
      else if (IsamErrorNr != 10230 ||
               !reject(table, reader, log, buildKey, variable, k, at, key, record))
        return false;
      if (!reportProgress(k, read, added, record)) return false;
    }
  }
  return true;
}

}  // namespace

namespace qy::isam {

bool rebuildIndex(const QString& name, int keyCount, std::span<const IsamKeyDef> keys,
                  const IsamKeyBuilder& buildKey, bool variable) {
  const TableFileNames names = tableFileNames(name);
  std::int32_t slotLen = 0;
  // The slot length comes from the file itself, so nothing that depends on it may run before this
  // check succeeds.
  if (!checkDataHeader(names, slotLen)) return false;
  if (!slotLengthAllowed(slotLen, variable)) return failRebuild(10412);
  if (variable && !IsamEnsureVRecBuffer(std::uint16_t(slotLen))) return failRebuild(10411);
  if (!createIndexFile(names.index, keyCount, keys) || !prepareDataHeader(names, keyCount))
    return false;
  IsamFileBlockPtr table = nullptr;
  if (!IsamOpenFileBlock(table, name, false, false, false, false, false)) return false;
  RejectionLog log(names.message);
  const bool ok = addKeys(table, log, buildKey, keyCount, variable, slotLen);
  // Closing is all that is undone: records already rejected stay deleted.
  if (!ok) return undoKeepingError([&] { IsamCloseFileBlock(table); });
  return IsamCloseFileBlock(table);
}

}  // namespace qy::isam

bool IsamRebuildFileBlock(const QString& name, std::int32_t recordLength, int keyCount,
                          std::span<const IsamKeyDef> keys, const IsamKeyBuilder& buildKey,
                          bool variable) {
  {
    // The inner block ends the frame before the two stages begin, so it serves only as a check on
    // entry.
    Frame frame;
    if (!frame.ok()) return false;
  }
  if (!reorganise(name, recordLength, variable)) return false;
  // Without keys the table is finished after the copy, and no index file is made here.
  return keyCount == 0 || rebuildIndex(name, keyCount, keys, buildKey, variable);
}
