// Every window that can list files, taken to the folder of an open
// database: the program's choosers, the print dialog's chooser beside its
// output file and that file's completer. Each must leave the database to
// SQLite alone: closing any descriptor of a file drops every lock the
// process holds on it, and another program could then take the
// database's journal away. Nor may a chooser or the print dialog take the
// database as the file to read or write.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <unistd.h>

#include "platform/sqlite/connection.h"
#include "platform/widgets/printer.h"
#include "platform/widgets/standard_dialogs.h"
#include "tests/fixtures/file_locks.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

const QStringList databaseNames{u"usercontest.db"_s, u"usercontest.db-wal"_s, u"usercontest.db-shm"_s};

// A database in WAL mode in a folder of its own, opened for one window:
// a window that took the locks away would leave them taken for the next.
struct OpenDatabase {
  OpenDatabase() {
    EXPECT_TRUE(folder.isValid());
    EXPECT_TRUE(db.open(path)) << db.lastError().toStdString();
    EXPECT_TRUE(db.exec(u"CREATE TABLE QYKK(a); INSERT INTO QYKK VALUES(1)"_s)) << db.lastError().toStdString();
    for (const QString& name : databaseNames)
      EXPECT_TRUE(QFileInfo::exists(folder.filePath(name))) << name.toStdString();
    contents = stamp();
  }
  QStringList files() const {
    QStringList paths;
    for (const QString& name : databaseNames) paths << folder.filePath(name);
    return paths;
  }
  // The files' sizes and times, told without opening them: a descriptor
  // of the test's own would drop the locks it checks.
  QStringList stamp() const {
    QStringList s;
    for (const QString& file : files())
      s << QString::number(QFileInfo(file).size()) + u' ' + QFileInfo(file).lastModified().toString(Qt::ISODateWithMs);
    return s;
  }

  QTemporaryDir folder;
  QString path = folder.filePath(u"usercontest.db"_s);
  qy::sqlite::Connection db;
  QStringList contents;
};

// Types the text into the window as the operator's keys arrive: to its
// focused widget, or to a popup that shows ("\r" is Return).
void typeKeys(QWidget* window, const QString& text) {
  for (const QChar c : text) {
    const int key = c == u'\r' ? int(Qt::Key_Return) : int(c.toUpper().unicode());
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
      QCoreApplication::postEvent(window->windowHandle(), new QKeyEvent(type, key, Qt::NoModifier, QString(c)));
  }
  QCoreApplication::processEvents();
}

// Waits until the model has listed the folder with each entry's type (the
// toolkit tells it once a thread of its own has looked at the entry); a
// moment more for what comes after.
QStringList waitForListing(QFileSystemModel* model, const QString& folder) {
  QStringList listed;
  processEventsUntil([&] {
    const QModelIndex root = model->index(folder);
    listed.clear();
    for (int row = 0; row < model->rowCount(root); ++row) {
      const QString type = model->index(row, 2, root).data().toString();
      if (!type.isEmpty()) listed << model->index(row, 0, root).data().toString() + u": "_s + type;
    }
    return listed.size() >= 3;
  });
  processEventsFor(300);
  return listed;
}

// Puts the text into the chooser's name, as pasted there, and presses
// Return; waits until done holds. Typed key by key, the text would show
// the completer's list of names, which the offscreen platform leaves
// holding the keyboard once it has gone.
void enterName(QWidget* chooser, const QString& text, const std::function<bool()>& done) {
  auto* name = chooser->findChild<QLineEdit*>(u"fileNameEdit"_s);
  ASSERT_NE(name, nullptr) << "the chooser has no edit for the name";
  name->setText(text);
  pressKey(name, Qt::Key_Return);
  processEventsUntil(done);
}

// The chooser's folder as the operator takes it there: its path put into
// the name, then Return.
void goToFolder(QWidget* chooser, const QString& folder) {
  auto* dialog = qobject_cast<QFileDialog*>(chooser);
  ASSERT_NE(dialog, nullptr);
  const auto there = [&] { return dialog->directory() == QDir(folder); };
  enterName(chooser, folder + u'/', there);
  EXPECT_TRUE(there()) << "the chooser stays in " << dialog->directory().path().toStdString();
}

// What a window does to the database's locks and files from its start
// on; checked when it has gone.
class DatabaseWatch {
 public:
  explicit DatabaseWatch(const OpenDatabase& db) : db_(db), before_(procLocks(db.files(), ::getpid())) {
    EXPECT_EQ(before_.size(), 2) << "SQLite's locks on a database in WAL mode: " << before_.join(u", "_s).toStdString();
  }
  // The window shows what it was taken to.
  void shown() { whileShown_ = procLocks(db_.files(), ::getpid()); }
  void expectUntouched() {
    EXPECT_EQ(opens_.opened(databaseNames), QStringList()) << "opened beside SQLite";
    EXPECT_EQ(whileShown_, before_) << "the locks while the window showed";
    EXPECT_EQ(procLocks(db_.files(), ::getpid()), before_);
    EXPECT_EQ(databaseLocks(db_.path, ::getpid()), QStringList({u"database"_s, u"WAL index"_s}));
    EXPECT_EQ(db_.stamp(), db_.contents) << "the database's files changed";
  }

 private:
  const OpenDatabase& db_;
  QStringList before_, whileShown_;
  FileOpenWatch opens_{db_.folder.path()};
};

// Opens the window: open(db, listed) runs it and hands listed the model
// through which it lists the database's folder, once it has taken it
// there.
void expectLocksKept(const char* what,
                     const std::function<void(OpenDatabase&, const std::function<void(QFileSystemModel*)>&)>& open) {
  SCOPED_TRACE(what);
  OpenDatabase db;
  DatabaseWatch watch(db);
  QStringList listed;
  open(db, [&](QFileSystemModel* model) {
    ASSERT_NE(model, nullptr) << "the window lists no files";
    listed = waitForListing(model, db.folder.path());
    watch.shown();
  });
  EXPECT_GE(listed.size(), 3) << "the window did not list the folder: " << listed.join(u", "_s).toStdString();
  watch.expectUntouched();
}

QFileSystemModel* modelOf(QWidget* window) { return window->findChild<QFileSystemModel*>(); }

// The print dialog's own parts by the names the toolkit gives them: its
// output file and the "..." beside it.
QLineEdit* outputFile(QWidget* printDialog) { return printDialog->findChild<QLineEdit*>(u"filename"_s); }
QAbstractButton* chooseOutputFile(QWidget* printDialog) {
  return printDialog->findChild<QAbstractButton*>(u"fileBrowser"_s);
}

TEST(FileListingBesideDatabase, EveryWindowThatListsFilesLeavesTheLocksInPlace) {
  WindowLayerScope layer;
  const auto closeOnceListed = [](const auto& listed) {
    return [&listed](QWidget* chooser) {
      listed(modelOf(chooser));
      chooser->close();
    };
  };
  expectLocksKept("the open chooser", [&](OpenDatabase& db, const auto& listed) {
    whenModalShows(closeOnceListed(listed));
    runFileDialog({true, {}, db.folder.path(), {}, u"Alle Dateien|*"_s, {}, true});
  });
  expectLocksKept("the save chooser", [&](OpenDatabase& db, const auto& listed) {
    whenModalShows(closeOnceListed(listed));
    runFileDialog({false, {}, db.folder.path(), {}, u"Alle Dateien|*"_s, {}, false});
  });
  expectLocksKept("the folder chooser", [&](OpenDatabase& db, const auto& listed) {
    whenModalShows(closeOnceListed(listed));
    runFolderDialog({}, db.folder.path(), true, false);
  });
  // The print dialog's "..." beside its output file: its chooser taken to
  // the folder.
  expectLocksKept("the print dialog's chooser", [&](OpenDatabase& db, const auto& listed) {
    TPrinter printer;
    whenModalShows([&](QWidget* print) {
      QAbstractButton* more = chooseOutputFile(print);
      ASSERT_NE(more, nullptr) << "the print dialog has no \"...\" beside its output file";
      whenModalShows([&](QWidget* chooser) {
        goToFolder(chooser, db.folder.path());
        listed(modelOf(chooser));
        savePicture(grabShown(chooser), u"print_dialog_chooser_in_database_folder"_s);
        chooser->close();
      });
      more->click();
      print->close();
    });
    EXPECT_FALSE(printer.PrintDialog());
  });
  // The output file's completer, as the folder's path is typed into it.
  expectLocksKept("the print dialog's completer", [&](OpenDatabase& db, const auto& listed) {
    TPrinter printer;
    whenModalShows([&](QWidget* print) {
      QLineEdit* file = outputFile(print);
      ASSERT_NE(file, nullptr) << "the print dialog has no output file";
      file->setFocus();
      file->selectAll();
      typeKeys(print, db.folder.path() + u"/u"_s);
      QCompleter* completer = file->completer();
      listed(completer ? qobject_cast<QFileSystemModel*>(completer->model()) : nullptr);
      print->close();
    });
    EXPECT_FALSE(printer.PrintDialog());
  });
}

// The database chosen in a chooser, or typed as the print dialog's output
// file and confirmed: the window says it cannot take that file and stays,
// without opening it (the print dialog would open it to see whether it
// can write it, and then write over it).
TEST(FileListingBesideDatabase, NoWindowTakesTheDatabaseAsItsFile) {
  WindowLayerScope layer;
  // Answers the notice the window shows over itself, which must be the
  // one that refuses the file, and closes the window.
  const auto refusedAndClosed = [](DatabaseWatch& watch, QWidget* window, const QString& picture) {
    whenModalShows([&watch, window, picture](QWidget* notice) {
      watch.shown();
      savePicture(grabShown(notice), picture);
      EXPECT_EQ(notice->objectName(), u"heldOpenNotice"_s) << "another window showed: "
                                                           << notice->windowTitle().toStdString();
      notice->close();
      processEventsUntil([&] { return QApplication::activeModalWidget() == window; });
      EXPECT_TRUE(window->isVisible()) << "the window went with the notice";
      window->close();
    });
  };
  for (const bool open : {true, false}) {
    SCOPED_TRACE(open ? "the open chooser" : "the save chooser");
    OpenDatabase db;
    DatabaseWatch watch(db);
    // The database's name in the chooser, then Return. (The chooser has
    // the focus in its name by now: a file selected from outside would no
    // longer show there.)
    whenModalShows([&](QWidget* chooser) {
      refusedAndClosed(watch, chooser, open ? u"open_chooser_refuses_database"_s : u"save_chooser_refuses_database"_s);
      enterName(chooser, u"usercontest.db"_s, [chooser] { return !chooser->isVisible(); });
    });
    EXPECT_EQ(runFileDialog({open, {}, db.folder.path(), {}, u"Alle Dateien|*"_s, {}, open}), QString());
    watch.expectUntouched();
  }
  {
    SCOPED_TRACE("the print dialog");
    OpenDatabase db;
    DatabaseWatch watch(db);
    TPrinter printer;
    whenModalShows([&](QWidget* print) {
      QLineEdit* file = outputFile(print);
      ASSERT_NE(file, nullptr);
      file->setText(db.path);
      refusedAndClosed(watch, print, u"print_dialog_refuses_database"_s);
      print->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_FALSE(printer.PrintDialog());
    watch.expectUntouched();
  }
}

// The print dialog's "..." opens the program's chooser; the file chosen
// there is the file the dialog prints into.
TEST(FileListingBesideDatabase, ThePrintDialogsChooserGivesItsOutputFile) {
  WindowLayerScope layer;
  QTemporaryDir folder;
  const QString pdf = folder.filePath(u"log.pdf"_s);
  TPrinter printer;
  QString shown;
  whenModalShows([&](QWidget* print) {
    whenModalShows([&](QWidget* chooser) {
      EXPECT_EQ(chooser->objectName(), u"fileDialog"_s) << "not the program's chooser";
      enterName(chooser, pdf, [chooser] { return !chooser->isVisible(); });
    });
    chooseOutputFile(print)->click();
    shown = outputFile(print)->text();
    print->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  EXPECT_TRUE(printer.PrintDialog());
  EXPECT_EQ(shown, pdf);
  EXPECT_EQ(printer.qprinter().outputFileName(), pdf);
}

}  // namespace
}  // namespace qy::test
