#pragma once
// The shipped reference data (prefixes, call lists) and the in-memory
// tables built from them, held at one state while an object of this class
// lives: a read snapshot of each of their databases, so that a run of
// lookups (an import, a road over a whole log) neither takes a lock per
// statement nor asks per lookup whether another connection committed. Not
// the operator's own data, which another program of the suite may write
// meanwhile. A database in a transaction already is left as it is.

#include <memory>
#include <vector>

namespace qy {

class SqlDatabase;
namespace sqlite {
class ReadSnapshot;
}

class ReferenceDataHold {
 public:
  ReferenceDataHold();
  ~ReferenceDataHold();
  ReferenceDataHold(const ReferenceDataHold&) = delete;
  ReferenceDataHold& operator=(const ReferenceDataHold&) = delete;

 private:
  std::vector<std::shared_ptr<SqlDatabase>> databases_;
  std::vector<std::unique_ptr<sqlite::ReadSnapshot>> snapshots_;
};

}  // namespace qy
