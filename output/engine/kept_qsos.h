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
    for (std::size_t i = 0; i < starts_.size(); ++i) {
      restore(q, i);
      visit();
    }
  }

 private:
  void restore(TdbContest& q, std::size_t i) const;

  QByteArray bytes_;                // the records back to back
  std::vector<qsizetype> starts_;  // where each record starts in bytes_
};

}  // namespace qy
