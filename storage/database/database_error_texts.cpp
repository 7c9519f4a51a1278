/*
 * Turns a kind of database failure into a sentence for the operator, in German or English as
 * TextDeutschEnglisch decides. Failures without wording of their own keep the message of the
 * database library.
 */
#include "storage/database/database_error_texts.h"

#include "foundation/trace/language.h"

namespace qy {

QString DatabaseErrorTexts::text(sqlite::Failure failure, const QString& libraryMessage) const {
  using sqlite::Failure;
  // The switch has no default label, so a compiler that checks enum switches can point out a
  // Failure value added later without a case. At run time such a value would end at the library
  // message.
  switch (failure) {
    case Failure::NotADatabase:
      // Each text starts with a verb in lower case because the caller puts the file or table name
      // in front, as in "X is damaged: ...". Keep this form in new texts, German first, then
      // English.
      return TextDeutschEnglisch(QStringLiteral("ist keine Datenbank des Programms oder ist beschädigt."),
                                 QStringLiteral("is not a database of the program or is damaged."));
    case Failure::Damaged:
      return TextDeutschEnglisch(QStringLiteral("ist beschädigt: die Datenbank kann nicht gelesen werden."),
                                 QStringLiteral("is damaged: the database cannot be read."));
    case Failure::DiskFull:
      return TextDeutschEnglisch(QStringLiteral("kann nicht geschrieben werden: der Datenträger ist voll."),
                                 QStringLiteral("cannot be written: the disk is full."));
    case Failure::WriteProtected:
      return TextDeutschEnglisch(QStringLiteral("ist schreibgeschützt: die Daten können nicht geändert werden."),
                                 QStringLiteral("is write-protected: its data cannot be changed."));
    case Failure::Locked:
      return TextDeutschEnglisch(
          QStringLiteral("ist gesperrt: ein anderes Programm arbeitet gerade damit. Bitte später noch einmal versuchen."),
          QStringLiteral("is locked: another program is working with it. Please try again later."));
    case Failure::InputOutput:
      return TextDeutschEnglisch(QStringLiteral("kann nicht gelesen oder geschrieben werden (Ein-/Ausgabefehler)."),
                                 QStringLiteral("cannot be read or written (input/output error)."));
    case Failure::CannotOpen:
      return TextDeutschEnglisch(QStringLiteral("kann nicht geöffnet werden."), QStringLiteral("cannot be opened."));
    case Failure::Other:
      break;
  }
  return libraryMessage;
}

}  // namespace qy
