/*
 * Starts the legacy file manager, ends it together with the database connections, and words the
 * questions the shell puts to the operator. The start runs in a fixed order: error stack, first
 * error file, file manager, second error file, question callback; a failure on the way ends it
 * with false. From then on the shell calls back into DBUserJaNein, which either answers by itself
 * or sends a text to the message object.
 */
#include "storage/table/dbfkt.h"

#include <exception>

#include "foundation/messages/vqmessage.h"
#include "foundation/paths/data_folder.h"
#include "foundation/trace/language.h"
#include "storage/database/sqlite_driver_liste.h"

ToDBFkt* oDBFkt = nullptr;

namespace {

qy::IsamShell& isamShell() { return qy::Hook<qy::IsamShell>::get(); }

// The parts of the shell's question after the driver name, German and
// English. They begin and end with a blank, so that two blanks follow the
// colon.
struct QuestionText {
  const char16_t* deutsch;
  const char16_t* englisch;
};

QuestionText questionText(IFDUserMsgType Msg) {
  switch (Msg) {
    case IULockViolation:
      return {u" Record oder Datei gelockt. Noch einmal versuchen? ",
              u" Record or file locked. Retry ? "};
    case IULockRec:
      return {u" LockRec gescheitert. Noch einmal versuchen? ", u" LockRec failed. Retry ? "};
    case IULockFile:
      return {u" LockFileBlock gescheitert. Noch einmal versuchen? ",
              u" LockFileBlock failed. Retry ? "};
    case IURecDeleted:
      // The suite has always shown the "ö" of "gelöscht" in this coding.
      return {u" Satz bereits gel\u201Dscht. Neuanlegen? ", u" Record already deleted. New add ? "};
    case IUDriveNotReady:
      return {u" Laufwerk nicht bereit. Noch einmal versuchen? ", u" Drive not ready. Retry ? "};
    // These four share the general text after the switch. Two of them, IUIndexDefect and
    // IUFileNotExist, do not get here through DBUserJaNein, which answers them before it looks for
    // a text.
    case IUNone:
    case IUNoPathOrDriveNotReady:
    case IUIndexDefect:
    case IUFileNotExist:
      break;
  }
  return {u" undefinierter Fehler. Noch einmal versuchen? ", u" undefined Error. Retry ? "};
}

}  // namespace

ToDBFkt::ToDBFkt() : DummyTreiber(std::make_unique<TdbTreiber>()) { DummyTreiber->istDummy = true; }

ToDBFkt::~ToDBFkt() = default;

bool ToDBFkt::Initialisiere_Datenbanken() {
  qy::IsamShell& shell = isamShell();
  // An exception counts as a failed start, just like the answer false.
  try {
    if (!shell.installErrorStack()) return false;
  } catch (const std::exception&) {
    return false;
  }
  shell.setErrorFileName(qy::dataFolder() + QStringLiteral("VQ.ERR"));
  shell.initFileManager(2, 160, 32);
  // initFileManager returns nothing, so its outcome is read from the error class, before another
  // shell call can change it.
  if (shell.errorClass() != 0) {
    if (oMessages)
      oMessages->vqFehler(TextDeutschEnglisch(
          QStringLiteral("Dateiverwaltung konnte nicht initialisiert werden"),
          QStringLiteral("Error initializising file manager")));
    return false;
  }
  shell.setErrorFileName(qy::dataFolder() + QStringLiteral("IFD.ERR"));
  shell.setDefaultUserYesNo(&ToDBFkt::DBUserJaNein);
  return true;
}

void ToDBFkt::Schliesse_Datenbanken(QString& openfilename) {
  openfilename = isamShell().exitFileManager();
  if (oSQLiteDriverListe) oSQLiteDriverListe->SchliesseConnections(false, false);
}

bool ToDBFkt::DBUserJaNein(const QString& DrName, IFDUserMsgType Msg) {
  if (Msg == IUIndexDefect || Msg == IUFileNotExist) return true;
  if (!oMessages) return false;  // nobody to ask: do not retry
  const QuestionText text = questionText(Msg);
  // "KUNDEN" with IULockRec in English becomes "KUNDEN:  LockRec failed. Retry ? "; names of up to
  // 40 characters stay whole.
  const QString frage = DrName.left(40) + QStringLiteral(": ") +
                        TextDeutschEnglisch(QString::fromUtf16(text.deutsch),
                                            QString::fromUtf16(text.englisch));
  return oMessages->vqJaNeinFrage(QString(), QString(), frage, true);
}
