#pragma once
// The operations on one key's B-tree, without the engine's entry and exit
// steps (isam_engine.h wraps each of them). Entries are pairs of a key
// string (bytes, at most the key's length) and a record number; search
// strings longer than 50 bytes are cut to 50.
//
// Each key keeps a position (Path) between calls, from which next and
// previous step. A position lost by a change of the tree is found again
// from the caller's current key string and record number. Failures leave
// IsamSuccess false with the engine's error number (isam_error.h).

#include <QByteArray>
#include <cstdint>

#include "storage/isam/isam_block.h"

namespace qy::isam {

// The entry (key, ref); with duplicates allowed, the first entry of key.
// Not found: 10200.
bool findKey(IsamFileBlock& fb, int keyNr, std::int32_t& ref, const QByteArray& key);
// The first entry not below key. None: 10210.
bool searchKey(IsamFileBlock& fb, int keyNr, std::int32_t& ref, QByteArray& key);
// The entry (key, ref); when it is missing, the next entry (direction > 0),
// the previous one (< 0, else 10260), or 10270 (0).
bool findKeyAndRef(IsamFileBlock& fb, int keyNr, std::int32_t& ref, QByteArray& key, int direction);
// The first entry not below (key, ref), else the last entry of the key.
bool searchKeyAndRef(IsamFileBlock& fb, int keyNr, std::int32_t& ref, QByteArray& key);
// The entry after / before the position (first / last from a cleared one).
// None: 10250 / 10260, and the position is cleared.
bool nextKey(IsamFileBlock& fb, int keyNr, std::int32_t& ref, QByteArray& key);
bool prevKey(IsamFileBlock& fb, int keyNr, std::int32_t& ref, QByteArray& key);
// The first entry whose key string is above key (none: 10240) / the last
// one below it (none: 10245).
bool nextDiffKey(IsamFileBlock& fb, int keyNr, std::int32_t& ref, QByteArray& key);
bool prevDiffKey(IsamFileBlock& fb, int keyNr, std::int32_t& ref, QByteArray& key);
// Whether (key, ref) is in the tree; record numbers count only when ref is
// not 0. The position stays.
bool keyExists(IsamFileBlock& fb, int keyNr, std::int32_t ref, const QByteArray& key);
void clearKey(IsamFileBlock& fb, int keyNr);

// Adds (key, ref): present already 10230, key longer than KeyLen 10125.
bool addKey(IsamFileBlock& fb, int keyNr, std::int32_t ref, const QByteArray& key);
// Deletes (key, ref): not present 10220.
bool deleteKey(IsamFileBlock& fb, int keyNr, std::int32_t ref, const QByteArray& key);
// Empties the key; its old pages are reused from page 1 on.
bool deleteAllKeys(IsamFileBlock& fb, int keyNr);

// The approximate position 0..scale of (key, ref) in the key, for scroll
// bars. Scale 0: 10425; an empty key: 10285.
bool getApprRelPos(IsamFileBlock& fb, int keyNr, std::uint16_t& relPos, std::uint16_t scale,
                   const QByteArray& key, std::int32_t ref);
// An entry near position relPos of 0..scale. Scale 0 or relPos above it:
// 10420; an empty key: 10280.
bool getApprKeyAndRef(IsamFileBlock& fb, int keyNr, std::uint16_t relPos, std::uint16_t scale,
                      QByteArray& key, std::int32_t& ref);

}  // namespace qy::isam
