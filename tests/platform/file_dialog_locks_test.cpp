// The file dialogs beside an open database: a dialog that lists the
// database's folder must leave the file to SQLite alone. Closing any
// descriptor of a file drops every lock the process holds on it, and
// another program could then take the database's journal away.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <unistd.h>

#include "platform/sqlite/connection.h"
#include "platform/widgets/standard_dialogs.h"
#include "tests/fixtures/file_locks.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// Each dialog lists the folder of an open database, with the database,
// its WAL and its index among its entries, until it has told each entry's
// type; another process sees SQLite's locks on them before, while the
// dialog shows and after it has gone.
TEST(FileDialogBesideDatabase, LeavesTheDatabaseLocksInPlace) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString database = folder.filePath(u"usercontest.db"_s);
  const struct {
    const char* what;
    std::function<void()> open;
  } dialogs[] = {
      {"open", [&] { runFileDialog({true, {}, folder.path(), {}, u"Alle Dateien|*"_s, {}, true}); }},
      {"save", [&] { runFileDialog({false, {}, folder.path(), {}, u"Alle Dateien|*"_s, {}, false}); }},
      {"folder", [&] { runFolderDialog({}, folder.path(), true, false); }},
  };
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.what);
    // Opened anew for each dialog: a dialog that took the locks away
    // leaves them taken for the next.
    qy::sqlite::Connection db;
    ASSERT_TRUE(db.open(database)) << db.lastError().toStdString();
    ASSERT_TRUE(db.exec(u"CREATE TABLE IF NOT EXISTS QYKK(a); INSERT INTO QYKK VALUES(1)"_s))
        << db.lastError().toStdString();
    for (const char* file : {"usercontest.db-wal", "usercontest.db-shm"})
      ASSERT_TRUE(QFileInfo::exists(folder.filePath(QString::fromLatin1(file)))) << file;
    const QStringList before = databaseLocks(database, ::getpid());
    ASSERT_EQ(before, QStringList({u"database"_s, u"WAL index"_s})) << "SQLite's locks on a database in WAL mode";
    QStringList whileShown;
    QStringList types;
    whenModalShows([&](QWidget* dialog) {
      auto* model = dialog->findChild<QFileSystemModel*>();
      ASSERT_NE(model, nullptr);
      // The dialog's model tells the type of each entry once its own
      // thread has looked at it; the picture shows what the operator sees.
      processEventsUntil(
          [&] {
            const QModelIndex root = model->index(folder.path());
            types.clear();
            for (int row = 0; row < model->rowCount(root); ++row)
              types << model->index(row, 0, root).data().toString() + u": "_s +
                           model->index(row, 2, root).data().toString();
            return types.size() >= 3;
          });
      processEventsFor(300);
      whileShown = databaseLocks(database, ::getpid());
      dialog->close();
    });
    d.open();
    EXPECT_GE(types.size(), 3) << types.join(u", "_s).toStdString();
    EXPECT_EQ(whileShown, before);
    EXPECT_EQ(databaseLocks(database, ::getpid()), before);
  }
}

}  // namespace
}  // namespace qy::test
