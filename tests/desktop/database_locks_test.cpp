// Another program beside the running one. The program keeps its locks on
// its database files, whatever window the operator opens and wherever it
// is taken (closing any descriptor of a file drops every lock the process
// holds on it), so that another program never takes its journal away:
// the sqlite3 shell reading the log's file as an operator's script would
// sees every contact, also one stored after the read, and a second
// program on the same data folder that ends loses the first one nothing.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>

#include "tests/desktop/log_session.h"
#include "tests/fixtures/desktop/screen_text.h"
#include "tests/fixtures/file_locks.h"
#include "tests/fixtures/platform/qt_print.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

// What the sqlite3 shell prints for the query on the database, trimmed;
// "<failed: ...>" when it does not run through.
QString shellRead(const QString& database, const QString& sql) {
  QProcess shell;
  shell.start(u"sqlite3"_s, {database, sql});
  if (!shell.waitForFinished(ProgramSession::patienceMs) || shell.exitStatus() != QProcess::NormalExit ||
      shell.exitCode() != 0)
    return u"<failed: "_s + shell.errorString() + u' ' + QString::fromUtf8(shell.readAllStandardError()) + u'>';
  return QString::fromUtf8(shell.readAllStandardOutput()).trimmed();
}

TEST(DatabaseLocks, AReaderBesideTheProgramAfterAnImportSeesEveryContact) {
  Road road = brisvaleRoad();
  road.imported = otherStations(0, 300);
  LogSession log(road, u"locks_after_import"_s);
  ASSERT_TRUE(log.begin()) << log.error();
  OperatorRoad& o = log.road();
  // Both checks ticked, as an operator importing another logger's file
  // of a contest's hours does.
  const QString message = o.importFile(o.writeAdif(road.imported, 20, u"three_hundred.adi"_s), true, true,
                                       [](const QString& text) { return numberBefore(text, u"QSOs"_s) == 300; });
  ASSERT_EQ(numberBefore(message, u"QSOs"_s), 300) << message.toStdString();

  const QString database = log.session().dataFolder() + u"usercontest.db"_s;
  const pid_t program = log.session().pid();
  const QStringList locks{u"database"_s, u"WAL index"_s};
  EXPECT_EQ(databaseLocks(database, program), locks) << "the program's locks on its log's file";
  const QString table = u"QYLK%1"_s.arg(shellRead(database, u"SELECT hrowID FROM QYKK"_s).toInt(), 4, 10, QChar(u'0'));
  EXPECT_TRUE(QFileInfo::exists(database + u"-wal"_s)) << "the read took the program's journal away";
  EXPECT_EQ(databaseLocks(database, program), locks);
  EXPECT_EQ(shellRead(database, u"SELECT count(*) FROM "_s + table), u"300"_s);

  // The contact typed after the read reaches the reader.
  log.waitForKeyboard();
  log.typeContact(u"DL1AA"_s, u"1"_s, u"1000"_s);
  QString seen;
  for (QDeadlineTimer limit(ProgramSession::patienceMs); !limit.hasExpired() && seen != u"301"_s;) {
    seen = shellRead(database, u"SELECT count(*) FROM "_s + table);
    log.x().settle(200);
  }
  EXPECT_EQ(seen, u"301"_s) << "the reader does not see the contact stored after its read";
  log.session().picture(u"typed_after_the_read"_s);
  EXPECT_EQ(log.closeAndReadStored().size(), 301);
}

// The program's database files in its data folder and its locks on them,
// as /proc/locks lists them, one a line.
struct ProgramDatabases {
  ProgramDatabases(const QString& folder, pid_t program) : program(program), paths(databaseFiles(folder)) {
    for (const QString& path : paths) names << QFileInfo(path).fileName();
  }
  std::string locks() const { return procLocks(paths, program).join(u'\n').toStdString(); }

  pid_t program;
  QStringList paths, names;
};

// Presses Escape until no window's title matches; false when one stays.
bool escapeFrom(ProgramSession& s, const QString& title) {
  for (int i = 0; i < 3 && !s.x().windows(QRegularExpression(title)).isEmpty(); ++i) {
    s.x().keys(u"{Escape}"_s);
    s.x().waitForNoWindow(QRegularExpression(title), 5000);
  }
  return s.waitGone(title);
}

const QString printChooser = u"^\\s*In Datei drucken"_s;

// Opens the print dialog's chooser with the "..." at the end of its
// output file, and takes it to the data folder by its path typed; the
// chooser's area, once the screen shows the log's database in it (empty,
// failing the test, when it does not).
QRect printChooserInDataFolder(LogSession& log, const OperatorRoad::PrintDialog& print) {
  ProgramSession& s = log.session();
  log.x().click(print.outputFile);
  log.x().keys(u"{End}{Tab}{space}"_s);
  const WindowId chooser = s.waitFor(printChooser);
  EXPECT_TRUE(chooser) << s.error().toStdString();
  if (!chooser) return QRect();
  log.x().keys(u"{Ctrl+a}"_s + s.dataFolder() + u"{Return}"_s);
  const QString shown =
      readUntil(log.x(), s.area(chooser), [](const QString& text) { return text.contains(u"usercontest"_s); });
  const QString picture = s.picture(u"print_dialog_chooser"_s);
  EXPECT_TRUE(shown.contains(u"usercontest"_s)) << "the print dialog's chooser does not list the data folder ("
                                                << picture.toStdString() << "): " << shown.toStdString();
  return shown.contains(u"usercontest"_s) ? s.area(chooser) : QRect();
}

// The windows that list files, each taken to the data folder by its path
// typed: the print dialog's chooser beside its output file, that file's
// completer, and the program's own chooser of an export; the print dialog
// and the chooser, given the database as their file, refuse it in the
// program's error form. While each shows and after it, the program keeps
// its locks on its database files, and nothing but SQLite opened them; an
// outside read then keeps the WAL, and a contact typed afterwards reaches
// it.
TEST(DatabaseLocks, EveryWindowThatListsTheDataFolderLeavesItsDatabasesToSqlite) {
  LogSession log(brisvaleRoad(), u"locks_listing_windows"_s);
  ASSERT_TRUE(log.begin()) << log.error();
  OperatorRoad& o = log.road();
  ProgramSession& s = log.session();
  XDisplay& x = log.x();
  log.typeContact(u"DL1AA"_s, u"1"_s, u"1000"_s);
  ASSERT_TRUE(log.waitForStored(1));
  o.closeLog();
  ASSERT_TRUE(o.openConfiguration());

  const QString folder = s.dataFolder();
  const ProgramDatabases databases(folder, s.pid());
  const std::string locks = databases.locks();
  ASSERT_GE(std::count(locks.begin(), locks.end(), '\n'), 1)
      << "the program's locks on " << databases.names.join(u", "_s).toStdString() << ":\n" << locks;
  FileOpenWatch opens(folder);
  // The screen shows the database in the area; then the locks stand.
  const auto expectLocksWhileShown = [&](const QRect& area, const QString& what) {
    const QString shown = readUntil(x, area, [](const QString& text) { return text.contains(u"usercontest"_s); });
    const QString picture = s.picture(what);
    EXPECT_TRUE(shown.contains(u"usercontest"_s)) << what.toStdString() << " does not list the data folder ("
                                                  << picture.toStdString() << "): " << shown.toStdString();
    EXPECT_EQ(databases.locks(), locks) << "while " << what.toStdString() << " lists the data folder";
  };
  const auto expectUntouched = [&](const char* after) {
    EXPECT_EQ(opens.opened(databases.names).join(u", "_s).toStdString(), "") << "opened beside SQLite " << after;
    EXPECT_EQ(databases.locks(), locks) << after;
  };

  // The print dialog's chooser beside its output file.
  const OperatorRoad::PrintDialog print = o.openPrintDialog();
  ASSERT_TRUE(print.window);
  ASSERT_FALSE(printChooserInDataFolder(log, print).isEmpty());
  EXPECT_EQ(databases.locks(), locks) << "while the print dialog's chooser lists the data folder";
  ASSERT_TRUE(escapeFrom(s, printChooser)) << s.error().toStdString();
  // The output file's completer.
  const QList<QRect> popups = x.popups();
  x.click(print.outputFile);
  x.keys(u"{Ctrl+a}"_s + folder + u"u"_s);
  const QRect names = x.waitForPopupOfInput(popups, ProgramSession::patienceMs);
  EXPECT_FALSE(names.isEmpty()) << "the output file shows no names to complete ("
                                << s.picture(u"no_completer"_s).toStdString() << ")";
  if (!names.isEmpty()) expectLocksWhileShown(names, u"print_dialog_completer"_s);
  // The database as the output file, confirmed: the program's own error
  // form says that the file cannot be taken, and the dialog stays. (The
  // first Return takes the completer's list away.)
  x.keys(u"sercontest.db"_s);
  const QRect listed = x.waitForPopupOfInput(popups, ProgramSession::patienceMs);
  x.keys(u"{Return}"_s);
  if (!listed.isEmpty()) {
    EXPECT_TRUE(x.waitForPopupGone(listed, ProgramSession::patienceMs));
    x.keys(u"{Return}"_s);
  }
  const WindowId held = s.waitFor(u"^\\s*Fehler"_s);
  ASSERT_TRUE(held) << s.error().toStdString() << " (" << s.picture(u"print_dialog_without_refusal"_s).toStdString()
                    << ")";
  const QString told = readUntil(x, s.area(held), [](const QString& t) { return t.contains(u"kann hier nicht"_s); });
  const QString picture = s.picture(u"print_dialog_refuses_the_database"_s);
  EXPECT_TRUE(told.contains(u"Fehlermeldung"_s) && told.contains(u"kann hier nicht"_s))
      << "the refusal (" << picture.toStdString() << ") reads:\n" << told.toStdString();
  x.keys(u"{Return}"_s);
  ASSERT_TRUE(s.waitGone(u"^\\s*Fehler"_s)) << s.error().toStdString();
  EXPECT_FALSE(x.windows(QRegularExpression(OperatorRoad::PrintDialog::title)).isEmpty()) << "the print dialog went with the refusal";
  ASSERT_TRUE(escapeFrom(s, OperatorRoad::PrintDialog::title)) << s.error().toStdString();
  expectUntouched("after the print dialog");
  // The program's own chooser of an export, given the log's database as
  // the file to write: it says that it cannot take it, and stays.
  const QString exportChooser = u"^\\s*Speichern unter"_s;
  ASSERT_TRUE(o.openExportChooser(u"CBR"_s, u"Cabrillo-Datei"_s));
  x.keys(u"{Ctrl+a}"_s + folder + u"usercontest.db{Return}"_s);
  const WindowId refusal = s.waitFor(LogSession::notices());
  ASSERT_TRUE(refusal) << s.error().toStdString() << " ("
                       << s.picture(u"export_chooser_without_refusal"_s).toStdString() << ")";
  expectLocksWhileShown(s.area(refusal), u"export_chooser_refuses_the_database"_s);
  x.keys(u"{Return}"_s);
  ASSERT_TRUE(s.waitGone(LogSession::notices())) << s.error().toStdString();
  EXPECT_FALSE(x.windows(QRegularExpression(exportChooser)).isEmpty()) << "the chooser went with the notice";
  ASSERT_TRUE(escapeFrom(s, exportChooser)) << s.error().toStdString();
  expectUntouched("after the export's chooser");

  // An outside read keeps the WAL, and sees a contact typed afterwards.
  ASSERT_TRUE(o.startLog());
  const QString database = folder + u"usercontest.db"_s;
  const QString table = u"QYLK%1"_s.arg(shellRead(database, u"SELECT hrowID FROM QYKK"_s).toInt(), 4, 10, QChar(u'0'));
  EXPECT_EQ(shellRead(database, u"SELECT count(*) FROM "_s + table), u"1"_s);
  EXPECT_TRUE(QFileInfo::exists(database + u"-wal"_s)) << "the read took the program's journal away";
  log.waitForKeyboard();
  log.typeContact(u"DL2BB"_s, u"2"_s, u"1001"_s);
  QString seen;
  for (QDeadlineTimer limit(ProgramSession::patienceMs); !limit.hasExpired() && seen != u"2"_s;) {
    seen = shellRead(database, u"SELECT count(*) FROM "_s + table);
    x.settle(200);
  }
  EXPECT_EQ(seen, u"2"_s) << "the reader does not see the contact stored after its read";
  EXPECT_EQ(log.closeAndReadStored().size(), 2);
}

// Two programs on one data folder. The first takes its print dialog's
// chooser to the data folder and goes back to its log; the second ends,
// which would take the journal away under a program that had lost its
// locks. The contacts the first types afterwards reach the log's file, as
// a reader beside the program sees it, and stay there once it has ended.
TEST(DatabaseLocks, TwoProgramsOnOneDataFolderLoseNothing) {
  LogSession first(brisvaleRoad(), u"locks_first_program"_s);
  ASSERT_TRUE(first.begin()) << first.error();
  OperatorRoad& o = first.road();
  first.typeContact(u"DL1AA"_s, u"1"_s, u"1000"_s);
  first.typeContact(u"DL2BB"_s, u"2"_s, u"1001"_s);
  ASSERT_TRUE(first.waitForStored(2));

  ProgramSession second(u"locks_second_program"_s, first.session().clock(), &first.session());
  ASSERT_TRUE(second.start(QRegularExpression(u"^Quillory Contest"_s))) << second.error().toStdString();
  const WindowId secondMain = second.waitFor(u"^Quillory Contest"_s);
  ASSERT_TRUE(secondMain) << second.error().toStdString();
  second.picture(u"beside_the_first"_s);

  o.closeLog();
  ASSERT_TRUE(o.openConfiguration());
  const OperatorRoad::PrintDialog print = first.road().openPrintDialog();
  ASSERT_TRUE(print.window);
  ASSERT_FALSE(printChooserInDataFolder(first, print).isEmpty());
  ASSERT_TRUE(escapeFrom(first.session(), OperatorRoad::PrintDialog::title)) << first.session().error().toStdString();
  ASSERT_TRUE(o.startLog());

  quitFromMainWindow(second, secondMain);
  const QString database = first.session().dataFolder() + u"usercontest.db"_s;
  EXPECT_TRUE(QFileInfo::exists(database + u"-wal"_s)) << "the second program took the first one's journal away";

  first.waitForKeyboard();
  const QStringList calls{u"DL3CC"_s, u"DL4DD"_s, u"DL5EE"_s, u"DL6FF"_s, u"DL7GG"_s, u"DL8HH"_s};
  for (int i = 0; i < calls.size(); ++i) {
    first.typeContact(calls[i], QString::number(3 + i), QString::number(1002 + i));
    ASSERT_TRUE(first.waitForStored(3 + i)) << calls[i].toStdString() << " does not reach the log's file";
  }
  // What the window shows is what the file holds, also once it has ended.
  o.expectLogWindowShows(2 + int(calls.size()), u"typed_after_the_second_ended"_s);
  EXPECT_EQ(first.closeAndReadStored().size(), 2 + calls.size());
}

}  // namespace
}  // namespace qy::test::desktop
