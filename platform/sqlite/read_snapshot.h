#pragma once
// Holds a connection's reads at one state of its database: a read
// transaction begun and read at once, so that until it ends no commit of
// another connection becomes visible, and caches kept on the connection
// need not ask whether one happened (no PRAGMA data_version per lookup).
// For a run of lookups in reference data, such as an import's.
//
// A write through the connection meanwhile joins the read transaction and
// is committed when the snapshot ends. On a connection that is already in
// a transaction the snapshot does nothing.

#include <QtGlobal>

namespace qy::sqlite {

class Connection;

class ReadSnapshot {
 public:
  explicit ReadSnapshot(Connection& connection);
  // Ends the read transaction (with its commit), unless another end came
  // first.
  ~ReadSnapshot();
  ReadSnapshot(const ReadSnapshot&) = delete;
  ReadSnapshot& operator=(const ReadSnapshot&) = delete;

  bool isHeld() const;

 private:
  Connection& connection_;
  // The connection's transaction serial of the snapshot; 0 when none was
  // begun here.
  quint64 serial_ = 0;
};

}  // namespace qy::sqlite
