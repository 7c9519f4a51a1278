#pragma once
// How a failure of SQLite is told. The library's messages are English
// and name the failure as its developers see it ("file is not a
// database"); the program installs texts of its own for the failures an
// operator can meet (Hook<sqlite::ErrorTexts>), and the library's message
// stands for the rest.

#include <QString>

namespace qy::sqlite {

// The kinds of failure an operator can meet, told apart by the library's
// result code.
enum class Failure { NotADatabase, Damaged, DiskFull, WriteProtected, Locked, InputOutput, CannotOpen, Other };

class ErrorTexts {
 public:
  virtual ~ErrorTexts() = default;
  // The text for a failure of the kind, which the library tells with its
  // message.
  virtual QString text(Failure failure, const QString& libraryMessage) const {
    (void)failure;
    return libraryMessage;
  }
};

}  // namespace qy::sqlite
