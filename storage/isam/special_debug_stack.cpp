/*
 * Turns a recorded hard error into a short dump in the error file and a message for the operator,
 * then cleans up. ErrorDump drives it: it appends the stack's entries to the file, picks one entry
 * of the stack in use, builds its text through FatalMessage and the cause table, and shows it in
 * the program's message window or on stderr. After the message come the deletion of a defective
 * index, the user's exit procedure and the closing of all files, in that order.
 */
#include "storage/isam/special_debug_stack.h"

#include <QStringList>
#include <cstdio>

#include "foundation/files/fileoop.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/settings_access.h"
#include "foundation/trace/language.h"
#include "storage/isam/file_manager.h"
#include "storage/isam/ifdriver.h"
#include "storage/isam/isam_file.h"
#include "storage/isam/isam_names.h"
#include "storage/isam/shell_errors.h"

using namespace qy::isam;

namespace {

struct Texts {
  QString deutsch[6];
  QString englisch[6];
};

// Texts 3 to 6 of the message by error number (10141 reads as 10140).
struct CauseText {
  std::int32_t n;
  // The place in the message counted from 1, so 3 lands in element 2 of the text arrays.
  int text;
  const char16_t* deutsch;
  const char16_t* englisch;
};

constexpr char16_t kIndexDefectRestart[] =
    u" Beim Neustart des Programms bauen diese sich wieder auf. Es gehen keine Daten verloren."
    u"\rTritt der Fehler dann immer noch auf, nehmen Sie bitte mit der Hotline Kontakt auf.";

// One number has several rows, one per text. A text without a row stays empty, and numbers that
// are not listed get only the first two texts of the message.
constexpr CauseText kCauseTexts[] = {
    {shell::kTooFewHandles, 3, u"Mögliche Fehlerursache: zu wenig Filehandle",
     u"Possible error cause: not enough filehandle"},
    {shell::kTooFewHandles, 4, u"Mögliche Fehlerbehebung: Erhöhen Sie den Wert",
     u"Possible error correction:Increase FILES in "},
    {shell::kTooFewHandles, 5, u"in der Datei CONFIG.SYS auf 100.", u"the file CONFIG.SYS to 100."},
    {shell::kAccessDenied, 3,
     u"Mögliche Ursachen: Programmpfad zu lang (>250) oder Vista-Zugriffsschutz oder "
     u"Schreibschutz auf Datei oder anderes Orvo-Programm aktiv.",
     u"Possible error cause: TESSGRID always activ."},
    {shell::kAccessDenied, 4, u" ", u""},
    {shell::kAccessDenied, 5,
     u"Mögliche Behebung: Programm in Ordner \"Programme\" installieren oder bei Vista Programm "
     u"als Administrator starten (siehe Schalter unten) oder Schreibschutz auf Dateien des "
     u"Programms entfernen oder anderes Orvo-Programm beenden!",
     u""},
    {shell::kDiskFull, 3, u"Mögliche Fehlerursache: Zu wenig Plattenspeicher.",
     u"Possible error cause: Not enough disk space."},
    // The suite's older text showed a wrongly coded "ö" here.
    {shell::kDiskFull, 4, u"Mögliche Fehlerbehebung: Erhöhen Sie den freien",
     u"Possible error correction: Increase free space"},
    {shell::kDiskFull, 5, u"Festplattenspeicher.", u"on hard disk."},
    {shell::kIndexDefect, 3, u"Mögliche Fehlerursache: Indexdatei defekt.",
     u"Possible error cause: incorrect index file."},
    {shell::kIndexDefect, 4, u"Mögliche Fehlerbehebung: Tritt dieser Fehler nach",
     u"Possible error correction: Restart the program."},
    {shell::kIndexDefect, 5,
     u"Neustart wieder auf: Löschen Sie alle Dateien mit der Endung .IX im Programmordner.",
     u"If error continues: Inform the hotline."},
    {shell::kIndexDefect, 6, kIndexDefectRestart, kIndexDefectRestart},
    {shell::kReorganisationFailed, 3, u"Mögliche Fehlerursache: Reorg. fehlgeschlagen.",
     u"Possible error cause: Reorganisation failure."},
    {shell::kReorganisationFailed, 4, u"Mögliche Fehlerbehebung: Tritt gleicher Fehler",
     u"Possible error correction: Restart the program."},
    {shell::kReorganisationFailed, 5, u"nach Neustart wieder auf: Benennen Sie .SAV-",
     u"If error continues: Rename .SAV-files"},
    {shell::kReorganisationFailed, 6, u"Dateien in .DAT-Dateien um.", u"to .DAT-files."},
};

// Runs through the whole table instead of stopping at the first hit, because the texts of one
// number are spread over several rows.
void causeTexts(std::int32_t n, Texts& t) {
  if (n == shell::kAccessDeniedToo) n = shell::kAccessDenied;
  for (const CauseText& c : kCauseTexts) {
    if (c.n != n) continue;
    t.deutsch[c.text - 1] = QString::fromUtf16(c.deutsch);
    t.englisch[c.text - 1] = QString::fromUtf16(c.englisch);
  }
}

}  // namespace

// Clears the exit procedure too, and installErrorStack calls this. A procedure set before the
// installation is therefore lost and has to be set after it.
void SpecialDebugStack::Init() {
  DebugStack::Init();
  UserSpecialExitProc = nullptr;
  StationNummer = 0;
}

QString SpecialDebugStack::FatalMessage(std::int32_t n) {
  Texts t;
  if (n == shell::kAccessDenied) {
    t.deutsch[0] = QStringLiteral("Datenbankzugriff verweigert!");
    t.englisch[0] = QStringLiteral("No data access!");
  } else {
    t.deutsch[0] = QStringLiteral("Fehlercode: ") + QString::number(n);
    t.englisch[0] = QStringLiteral("errorcode: ") + QString::number(n);
  }
  t.deutsch[1] = QStringLiteral("Das Programm wird abgebrochen. ");
  t.englisch[1] = QStringLiteral("The program will be cancled. ");
  causeTexts(n, t);
  QStringList parts;
  // Empty texts are joined as well, so the message has six parts for every number and each text
  // keeps its position.
  for (int i = 0; i < 6; ++i) parts.append(TextDeutschEnglisch(t.deutsch[i], t.englisch[i]));
  return parts.join(u'\r');
}

// Appends, so earlier dumps stay in the file. When the file cannot be opened the dump is dropped
// silently, and ErrorDump still goes on to tell the operator.
void SpecialDebugStack::writeDumpFile() {
  TFileSS file(ErrorFilePath(), eFileText, false, false, 1);
  if (!file.open_append()) return;
  // The leading empty string sets this dump apart from the one before it.
  QStringList lines{QString(), QStringLiteral("*->  ") +
                                   NowText(QStringLiteral("dd/mm/yyyy"), QStringLiteral("hh:mm"))};
  if (InitialDriverLineDue())
    lines.append(QStringLiteral("     InitialFileblock  ") + InitialDriver->FileName);
  for (int i = 0; i < ErrorStackPointer; ++i) {
    const ErrorEntry& e = ErrorStack[i];
    QString line;
    // The driver of an entry may be gone by the time of the dump, so its name is read only after
    // this check. The error number is written either way.
    if (IFDIsValid(e.ErrorDriverPtr))
      line =
          QStringLiteral("     Fileblock  ") + e.ErrorDriverPtr->FileName + QStringLiteral("\r\n");
    lines.append(line + QStringLiteral("     - Err: ") + QString::number(ErrorNumberOf(e.Error)));
  }
  // The first failed write ends the dump; the file is still closed below.
  for (const QString& line : lines)
    if (!file.SetLn(line, -1, false)) break;
  file.close();
}

// Two separate conditions apply: the file is written by the class of the last call, IFDErrorClass,
// while the message and all that follows depend on the class of the entry fetched below.
void SpecialDebugStack::ErrorDump(bool, bool FileOut) {
  if (IFDErrorClass > 2 && FileOut) writeDumpFile();
  // The message is taken from the stack the shell is using, which may be another object than this
  // one; writeDumpFile lists this object's own entries.
  DebugStack& inUse = IFDDebugStack ? *IFDDebugStack : *this;
  ErrorEntry e;
  inUse.GetErrorEntry(inUse.GetMaxErrorIndex(), e);
  if (e.ErrorClass <= 2) return;
  const std::int32_t n = ErrorNumberOf(e.Error);
  const QString message = FatalMessage(n);
  // Without a message window the text goes to stderr, where the CR separators have to become line
  // feeds to show as lines.
  if (oMessages) {
    if (n == shell::kAccessDenied || n == shell::kAccessDeniedToo)
      oMessages->vqFehlerInfo(
          message, QStringLiteral("wichtiger Installationshinweis bei Vista"),
          qy::Hook<qy::SettingsAccess>::get().DirEtc() + QStringLiteral("qy4v.htm"));
    else
      oMessages->vqFehler(message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(QString(message).replace(u'\r', u'\n')));
  }
  // The index of the table that reported the defect goes; it is rebuilt
  // when the table is opened next.
  if (n == shell::kIndexDefect && IFDIsValid(e.ErrorDriverPtr))
    qy::isam::deleteFile(qy::isam::tableFileNames(e.ErrorDriverPtr->FileName).index);
  // Runs while the tables are still open, since the files are closed only after it.
  if (UserSpecialExitProc) UserSpecialExitProc();
  if (IFDFileManagerIsActive()) IFDCloseAllFiles();
}
