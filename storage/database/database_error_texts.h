#pragma once
// The program's words for the failures of a database an operator can
// meet: a file that is no database or is damaged, a full disk, a
// write-protected file, a database another program holds locked, a
// failed read or write. They follow the name of the file or table that
// failed.

#include "platform/sqlite/error_texts.h"

namespace qy {

class DatabaseErrorTexts : public sqlite::ErrorTexts {
 public:
  QString text(sqlite::Failure failure, const QString& libraryMessage) const override;
};

}  // namespace qy
