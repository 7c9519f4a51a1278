#pragma once
// Rebuilding a damaged or bloated table. The data file is first
// reorganised: every record in use is copied, in slot order, into a fresh
// data file, which drops deleted slots, orphaned sections and the free
// chain; the old data file waits as name.SAV meanwhile and is erased when
// the copy is complete. Then every key is built anew from the records. A
// record whose key a key without duplicates refuses is logged in name.MSG
// and deleted together with its keys built so far.
//
// The tables must be closed; the rebuild opens and closes them itself and
// reads and writes the data files directly in blocks of up to 32 KB.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>

#include "storage/isam/isam_engine.h"

// Told after each record of the reorganisation (keyNr 0) and of each key's
// pass: the records read and the records (keys) written so far in it. A
// failure the engine reports after the call ends the rebuild (10460).
using IsamRebuildProgressProc = void (*)(std::int32_t keyNr, std::int32_t recsRead,
                                         std::int32_t keysAdded, const void* record,
                                         std::uint16_t recLen);
extern IsamRebuildProgressProc IsamRebuildProgress;

// Key keyNr of a record, as bytes; a failure the engine reports after the
// call ends the rebuild (10470).
using IsamKeyBuilder = std::function<QByteArray(const void* record, int keyNr)>;

// Rebuilds a table of fixed records of recordLength bytes, or (variable) of
// records kept as chains of sections of that slot length. A save file left
// by an unfinished rebuild next to the data file refuses (10465) and
// changes nothing; a save file without a data file is taken as the source.
bool IsamRebuildFileBlock(const QString& name, std::int32_t recordLength, int keyCount,
                          std::span<const IsamKeyDef> keys, const IsamKeyBuilder& buildKey,
                          bool variable);

namespace qy::isam {

// The two halves of the rebuild. reorganise copies the records in use into
// a fresh data file of slot length length (no index). rebuildIndex makes a
// new index of empty trees and adds every key of every record in use; the
// data file's header must be sound (10215), a free chain included.
bool reorganise(const QString& name, std::int32_t length, bool variable);
bool rebuildIndex(const QString& name, int keyCount, std::span<const IsamKeyDef> keys,
                  const IsamKeyBuilder& buildKey, bool variable);

}  // namespace qy::isam
