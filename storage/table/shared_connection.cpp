/*
 * Two tables share a connection only when their drivers' database handles compare equal; the
 * caller gets a pointer it does not own.
 */
#include "storage/table/shared_connection.h"

#include "storage/table/dbbase.h"

namespace qy {

sqlite::Connection* sharedConnection(TdbBase& a, TdbBase& b) {
  TdbTreiber* first = a.getDB();
  TdbTreiber* second = b.getDB();
  if (!first || !second || !first->SqLiteTreiber || !second->SqLiteTreiber) return nullptr;
  auto& database = first->SqLiteTreiber->connection();
  if (!database || database != second->SqLiteTreiber->connection()) return nullptr;
  return &database->connection();
}

}  // namespace qy
