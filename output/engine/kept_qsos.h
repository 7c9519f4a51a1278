#pragma once
// The contacts of one walk over a log, kept in the order walked, so that a
// second walk in the same order visits them without reading the table
// again: a list sizes its columns over the whole log before it writes a
// line, and then walks the log once more (once per band for band lists).

#include <QByteArray>
#include <vector>

#include "contest/tables/db_contest.h"

namespace qy {

class KeptQsos {
 public:
  // Appends the contact the table object stands on.
  void keep(const TdbContest& q);

  // Sets each kept contact in turn into q, as if a walk had read it, and
  // visits it.
  template <class Visit>
  void walk(TdbContest& q, Visit&& visit) const {
    for (const QByteArray& record : records_) {
      restore(q, record);
      visit();
    }
  }

 private:
  void restore(TdbContest& q, const QByteArray& record) const;

  // Each record's bytes in a block of its own: a log's records back to back
  // in one block would be copied again each time the block grows.
  std::vector<QByteArray> records_;
};

}  // namespace qy
