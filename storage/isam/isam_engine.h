#pragma once
// The legacy ISAM engine as its callers see it. A table is a data file of
// fixed-length records with up to 110 B-tree keys in an index file (layout
// in isam_layout.h); an open table is an IsamFileBlock.
//
// Every operation resets the engine's error state when it begins and
// reports through it (isam_error.h): operations answer IsamSuccess, queries
// answer their value (0 after a failure). Nothing throws. The engine runs
// on one thread; it must be started before any other call, and at the end
// of the process every table still open is closed.
//
// Key strings are bytes (at most 50; a key's own length limits what may be
// added). Record numbers start at 1; a record buffer holds the data file's
// record length.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>

#include "storage/isam/isam_block.h"
#include "storage/isam/isam_error.h"

// ---- The engine ----

// Starts the engine in net mode 0 (one station) or 2 (stations share
// tables through byte-range locks) with a page cache of pageBuffers
// buffers (at least 8); answers the number of buffers, 0 after a failure.
std::int32_t IsamInitEngine(std::uint8_t netMode, std::int32_t pageBuffers);
// Closes every open table (keeping the first error; the engine stays
// started when one fails), frees the cache and stops the engine.
bool IsamExitEngine();
// Closes every open table when the engine runs. Runs at every normal end
// of the process.
void IsamExitProc();
// Always false. With peek the error state stays as it was.
bool IsamNetQuery(bool peek = false);

// ---- Tables ----

struct IsamKeyDef {
  std::uint8_t KeyLen = 0;  // 1..50
  std::uint8_t AllowDups = 0;
};

// Creates the files of a new, empty table (replacing any of the name) and
// leaves it closed. Record length below 21: 10020; more than 110 keys:
// 10050; a key length of 0 or above 50: 10055.
bool IsamCreateFileBlock(const QString& name, std::int32_t recordLength, std::int16_t keyCount,
                         std::span<const IsamKeyDef> keys);
// Opens a table. A table that was not closed properly, or whose index
// cannot be opened, fails with 10010 and must be rebuilt.
bool IsamOpenFileBlock(IsamFileBlockPtr& fb, const QString& name, bool readOnly,
                       bool allStationsReadOnly, bool saveMode, bool net, bool keepInMemory);
// Writes what is pending, closes the files and frees the block (also when
// something failed: 10160); fb becomes null. A block that is not open:
// 10080.
bool IsamCloseFileBlock(IsamFileBlockPtr& fb);
// Deletes the index, dialog and data file of a table; the result is that
// of the data file (9903 when it does not exist).
bool IsamDeleteFileBlock(const QString& name);
// Writes every pending change and marks the table as properly closed.
bool IsamFlushFileBlock(IsamFileBlockPtr fb);

// ---- Records ----

bool IsamAddRec(IsamFileBlockPtr fb, std::int32_t& ref, void* record);
bool IsamGetRec(IsamFileBlockPtr fb, std::int32_t ref, void* record, bool noReadLock = false);
// As IsamGetRec; a record whose first four bytes another station locks is
// read without them and fails with 10205.
bool IsamGetRecLockedHead(IsamFileBlockPtr fb, std::int32_t ref, void* record);
bool IsamGetRecHead(IsamFileBlockPtr fb, std::int32_t ref, std::int32_t& head);
bool IsamPutRec(IsamFileBlockPtr fb, std::int32_t ref, void* record, bool noExclusiveLock = false);
bool IsamDeleteRec(IsamFileBlockPtr fb, std::int32_t ref);

std::int32_t IsamUsedRecs(IsamFileBlockPtr fb);
std::int32_t IsamFreeRecs(IsamFileBlockPtr fb);
// Slots of the data file including the header slot.
std::int32_t IsamFileLen(IsamFileBlockPtr fb);
std::int32_t IsamUsedKeys(IsamFileBlockPtr fb, int keyNr);
// With peek, a successful query leaves the error state as it was.
std::int32_t IsamDatRecordSize(IsamFileBlockPtr fb, bool peek = false);
std::int32_t IsamKeyRecordSize(IsamFileBlockPtr fb, bool peek = false);
// How many records (with their keys) fit into space bytes.
std::int32_t IsamMinimumDatKeys(IsamFileBlockPtr fb, std::int32_t space, bool peek = false);
// The highest record number of the data file (for the rebuild).
std::int32_t* IsamRecCountPtr(IsamFileBlockPtr fb);

// ---- Keys (btree.h describes them) ----

bool IsamFindKey(IsamFileBlockPtr fb, int keyNr, std::int32_t& ref, const QByteArray& key);
bool IsamSearchKey(IsamFileBlockPtr fb, int keyNr, std::int32_t& ref, QByteArray& key);
bool IsamFindKeyAndRef(IsamFileBlockPtr fb, int keyNr, std::int32_t& ref, QByteArray& key,
                       int direction);
bool IsamSearchKeyAndRef(IsamFileBlockPtr fb, int keyNr, std::int32_t& ref, QByteArray& key);
bool IsamNextKey(IsamFileBlockPtr fb, int keyNr, std::int32_t& ref, QByteArray& key);
bool IsamPrevKey(IsamFileBlockPtr fb, int keyNr, std::int32_t& ref, QByteArray& key);
bool IsamNextDiffKey(IsamFileBlockPtr fb, int keyNr, std::int32_t& ref, QByteArray& key);
bool IsamPrevDiffKey(IsamFileBlockPtr fb, int keyNr, std::int32_t& ref, QByteArray& key);
bool IsamKeyExists(IsamFileBlockPtr fb, int keyNr, std::int32_t ref, const QByteArray& key);
bool IsamClearKey(IsamFileBlockPtr fb, int keyNr);
bool IsamAddKey(IsamFileBlockPtr fb, int keyNr, std::int32_t ref, const QByteArray& key);
bool IsamDeleteKey(IsamFileBlockPtr fb, int keyNr, std::int32_t ref, const QByteArray& key);
bool IsamDeleteAllKeys(IsamFileBlockPtr fb, int keyNr);
bool IsamGetApprRelPos(IsamFileBlockPtr fb, int keyNr, std::uint16_t& relPos, std::uint16_t scale,
                       const QByteArray& key, std::int32_t ref);
bool IsamGetApprKeyAndRef(IsamFileBlockPtr fb, int keyNr, std::uint16_t relPos, std::uint16_t scale,
                          QByteArray& key, std::int32_t& ref);
