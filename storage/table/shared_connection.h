#pragma once
// The database connection through which two table objects write, for
// writes to both that must take effect together (qy::sqlite::Transaction).

class TdbBase;

namespace qy {

namespace sqlite {
class Connection;
}

// The connection of both objects' SQLite tables; null when either table is
// not open or the two lie in different database files.
sqlite::Connection* sharedConnection(TdbBase& a, TdbBase& b);

}  // namespace qy
