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
#include <memory>

namespace qy::sqlite {

class Connection;
namespace detail {
struct ConnectionState;
}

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
  // The connection's state and transaction serial when the snapshot began
  // (none when it was not begun here): a connection closed and opened again
  // meanwhile has another state.
  std::shared_ptr<detail::ConnectionState> state_;
  quint64 serial_ = 0;
};

}  // namespace qy::sqlite
