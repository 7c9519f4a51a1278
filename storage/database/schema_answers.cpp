// Answers about a database's schema kept until the schema changes: the
// judge and the holds of the entry's numbers ask for the state of their
// tables at every save, and reading the schema's table and a table's
// columns costs more than the save's own look-ups.

#include "storage/database/sql_database.h"

namespace qy {

bool SqlDatabase::readSchemaVersion(qint64& version) {
  if (!connection_.isOpen()) return false;
  if (!schemaVersionQuery_.isPrepared() || schemaVersionPreparedIn_ != generation_) {
    if (!schemaVersionQuery_.prepare(connection_, QStringLiteral("PRAGMA schema_version"))) return false;
    schemaVersionPreparedIn_ = generation_;
  }
  const bool read = schemaVersionQuery_.step() == sqlite::StepResult::Row;
  if (read) version = schemaVersionQuery_.columnInt64(0);
  schemaVersionQuery_.reset();
  return read;
}

int SqlDatabase::schemaAnswer(const QString& question, const std::function<int()>& read) {
  qint64 version = 0;
  if (!readSchemaVersion(version)) {
    schemaAnswers_.remove(question);
    return read();
  }
  const auto kept = schemaAnswers_.constFind(question);
  if (kept != schemaAnswers_.constEnd() && kept->first == version) return kept->second;
  const int answer = read();
  schemaAnswers_.insert(question, {version, answer});
  return answer;
}

}  // namespace qy
