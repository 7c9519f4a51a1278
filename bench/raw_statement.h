#pragma once
// The baselines' side of the benchmarks: prepared statements of the SQLite
// C library, used directly.

#include <sqlite3.h>

#include <QString>
#include <cstdio>

namespace qy::bench {

// A prepared statement, finalized at the end.
struct Raw {
  Raw(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
      std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
  }
  ~Raw() { sqlite3_finalize(stmt); }
  Raw(const Raw&) = delete;
  Raw& operator=(const Raw&) = delete;
  sqlite3_stmt* stmt = nullptr;
};

inline void bindText(sqlite3_stmt* stmt, int index, const QString& text) {
  sqlite3_bind_text16(stmt, index, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
}

}  // namespace qy::bench
