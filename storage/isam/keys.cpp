// The key operations of the engine: the B-tree operations inside the frame
// of an operation.

#include "storage/isam/btree.h"
#include "storage/isam/isam_engine.h"
#include "storage/isam/operation_frame.h"

using namespace qy::isam;

// The body dereferences fb only after the frame has accepted it, so a rejected table or a keyNr
// outside 1..NrOfKeys leaves ref untouched and the answer is false. kKeyRead also makes the frame
// take a read lock where a shared table needs one.
bool IsamFindKey(IsamFileBlockPtr fb, int keyNr, std::int32_t& ref, const QByteArray& key) {
  return framed(fb, kKeyRead, keyNr, [&] { findKey(*fb, keyNr, ref, key); });
}

bool IsamSearchKey(IsamFileBlockPtr fb, int keyNr, std::int32_t& ref, QByteArray& key) {
  return framed(fb, kKeyRead, keyNr, [&] { searchKey(*fb, keyNr, ref, key); });
}

bool IsamFindKeyAndRef(IsamFileBlockPtr fb, int keyNr, std::int32_t& ref, QByteArray& key,
                       int direction) {
  return framed(fb, kKeyRead, keyNr, [&] { findKeyAndRef(*fb, keyNr, ref, key, direction); });
}

bool IsamSearchKeyAndRef(IsamFileBlockPtr fb, int keyNr, std::int32_t& ref, QByteArray& key) {
  return framed(fb, kKeyRead, keyNr, [&] { searchKeyAndRef(*fb, keyNr, ref, key); });
}

bool IsamNextKey(IsamFileBlockPtr fb, int keyNr, std::int32_t& ref, QByteArray& key) {
  return framed(fb, kKeyRead, keyNr, [&] { nextKey(*fb, keyNr, ref, key); });
}

bool IsamPrevKey(IsamFileBlockPtr fb, int keyNr, std::int32_t& ref, QByteArray& key) {
  return framed(fb, kKeyRead, keyNr, [&] { prevKey(*fb, keyNr, ref, key); });
}

bool IsamNextDiffKey(IsamFileBlockPtr fb, int keyNr, std::int32_t& ref, QByteArray& key) {
  return framed(fb, kKeyRead, keyNr, [&] { nextDiffKey(*fb, keyNr, ref, key); });
}

bool IsamPrevDiffKey(IsamFileBlockPtr fb, int keyNr, std::int32_t& ref, QByteArray& key) {
  return framed(fb, kKeyRead, keyNr, [&] { prevDiffKey(*fb, keyNr, ref, key); });
}

// False stands for a missing entry and for a failed operation alike, since framedQuery falls back
// to its none value once IsamSuccess is false. A caller that must tell them apart has to look at
// IsamSuccess.
bool IsamKeyExists(IsamFileBlockPtr fb, int keyNr, std::int32_t ref, const QByteArray& key) {
  return framedQuery<bool>(fb, kKeyRead, keyNr, false,
                           [&] { return keyExists(*fb, keyNr, ref, key); });
}

// Runs with the read flags rather than kKeyChange, so it is accepted on a read-only table and
// begins no change.
bool IsamClearKey(IsamFileBlockPtr fb, int keyNr) {
  return framed(fb, kKeyRead, keyNr, [&] { clearKey(*fb, keyNr); });
}

// The result of addKey travels through runChange to endChange, which settles the change by it;
// framed ignores it and answers IsamSuccess. A failing body therefore has to return false and
// record an error as well.
bool IsamAddKey(IsamFileBlockPtr fb, int keyNr, std::int32_t ref, const QByteArray& key) {
  return framed(fb, kKeyChange, keyNr, [&] {
    runChange(*fb, ChangeKind::AddKey, keyNr, [&] { return addKey(*fb, keyNr, ref, key); });
  });
}

bool IsamDeleteKey(IsamFileBlockPtr fb, int keyNr, std::int32_t ref, const QByteArray& key) {
  return framed(fb, kKeyChange, keyNr, [&] {
    runChange(*fb, ChangeKind::DeleteKey, keyNr, [&] { return deleteKey(*fb, keyNr, ref, key); });
  });
}

// The kind has to name the same operation as the body, because the save-mode ending reports a
// rollback by it, here as 10005.
bool IsamDeleteAllKeys(IsamFileBlockPtr fb, int keyNr) {
  return framed(fb, kKeyChange, keyNr, [&] {
    runChange(*fb, ChangeKind::DeleteAllKeys, keyNr, [&] { return deleteAllKeys(*fb, keyNr); });
  });
}

bool IsamGetApprRelPos(IsamFileBlockPtr fb, int keyNr, std::uint16_t& relPos, std::uint16_t scale,
                       const QByteArray& key, std::int32_t ref) {
  return framed(fb, kKeyRead, keyNr, [&] { getApprRelPos(*fb, keyNr, relPos, scale, key, ref); });
}

bool IsamGetApprKeyAndRef(IsamFileBlockPtr fb, int keyNr, std::uint16_t relPos, std::uint16_t scale,
                          QByteArray& key, std::int32_t& ref) {
  return framed(fb, kKeyRead, keyNr,
                [&] { getApprKeyAndRef(*fb, keyNr, relPos, scale, key, ref); });
}
