#pragma once
// How the storage layer tells the operator about a database error: at once,
// through the message entry, and then it goes on with a failure result. No
// database error is raised to the caller.

#include <QString>
#include <QStringList>

namespace qy {

// Shows text as an error (oMessages->vqFehler); without the message entry
// (a test or tool that did not start the foundation) it goes to the
// warning log instead.
void reportDatabaseError(const QString& text);
// Tells the operator that a database opened for reading only, as an
// attention message (to the warning log without the message entry).
void reportReadOnlyDatabase(const QString& text);

// Holds the errors reported while it lives and tells them when it ends:
// made before a transaction, so that the operator reads them once the
// transaction is rolled back, with no other program waiting on the
// database meanwhile. Within another one, the outer one tells them.
class HeldDatabaseErrors {
 public:
  HeldDatabaseErrors();
  ~HeldDatabaseErrors();
  HeldDatabaseErrors(const HeldDatabaseErrors&) = delete;
  HeldDatabaseErrors& operator=(const HeldDatabaseErrors&) = delete;

 private:
  bool outermost_;
  QStringList held_;
  friend void reportDatabaseError(const QString& text);
};

}  // namespace qy
