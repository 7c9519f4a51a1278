// Two copies of the program starting at the same moment on a new data
// folder: each creates the database files it finds missing, and neither may
// fail because the other created one first.

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>

#include "foundation/paths/data_folder.h"
#include "storage/database/sqlite_driver_liste.h"
#include "tests/storage/storage_test_support.h"

namespace qy::test {
namespace {

// The table groups kept in files of their own (the Extern groups open the
// files of their base groups).
QList<enumTreiberTabelleGruppe> fileGroups() {
  QList<enumTreiberTabelleGruppe> groups;
  for (int g = 0; g < tableGroupCount; ++g) {
    const auto group = enumTreiberTabelleGruppe(g);
    if (!isInMemoryGroup(group) && !isExternGroup(group)) groups.append(group);
  }
  return groups;
}

// One copy: starts its services, then for each database file says it is
// ready, waits for the go and opens a table there and adds a row to it, so
// that the two copies reach each file at the same moment. Answers the
// number of failures (0: every table opened and written, nothing reported).
int startCopy(int ready, int go, char name) {
  services::ServicesScope services{&foundationLayer, &storageLayer};
  RecordingPresenter presenter;
  int failures = 0;
  const TableDefinition def = sampleTable(QStringLiteral("QYTWO"));
  ToKeys keys;
  for (const TRecKey& key : def.keys) keys.add(key.len, key.dup, key.sql);
  for (const enumTreiberTabelleGruppe group : fileGroups()) {
    char byte = 'r';
    if (write(ready, &byte, 1) != 1 || read(go, &byte, 1) != 1) return 100;
    std::unique_ptr<TdbTreiber> pair;
    const auto opened =
        ToDatBase().initTreiberSQLite(pair, group, def.name, dataFolder() + def.name, def.sizeRec,
                                      def.columns, def.zuordnen, &keys, false, nullptr);
    if (opened != 0 || !pair->sqlite()) {
      ++failures;
      continue;
    }
    putSample(*pair->sqlite(), QString(QChar(name)) + QString::number(group));
    if (!pair->sqlite()->Add(0, false)) ++failures;
  }
  for (const MessageRequest& m : presenter.messages) {
    std::fprintf(stderr, "copy %c: %s\n", name, qPrintable(m.text));
    ++failures;
  }
  return std::min(failures, 99);
}

TEST(TwoCopies, StartingTogetherOnANewDataFolderBothOpenEveryTable) {
  TempDataFolder folder;
  int ready[2], go[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(go), 0);
  std::array<pid_t, 2> copies{};
  for (std::size_t i = 0; i < copies.size(); ++i) {
    copies[i] = fork();
    ASSERT_GE(copies[i], 0);
    if (copies[i] == 0) {
      close(ready[0]);
      close(go[1]);
      _exit(startCopy(ready[1], go[0], char('A' + i)));
    }
  }
  close(ready[1]);
  close(go[0]);

  // Each file: both copies ready, then both go. A copy that ends early
  // closes its end, and a copy that hangs is given a minute.
  bool together = true;
  for (qsizetype file = 0; together && file < fileGroups().size(); ++file) {
    for (int copy = 0; together && copy < 2; ++copy) {
      pollfd wait{ready[0], POLLIN, 0};
      char byte = 0;
      together = poll(&wait, 1, 60000) == 1 && read(ready[0], &byte, 1) == 1;
    }
    const char both[2] = {'g', 'g'};
    together = together && write(go[1], both, 2) == 2;
  }
  EXPECT_TRUE(together);
  close(go[1]);
  close(ready[0]);

  for (std::size_t i = 0; i < copies.size(); ++i) {
    if (!together) kill(copies[i], SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(copies[i], &status, 0), copies[i]);
    EXPECT_TRUE(WIFEXITED(status)) << i;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "copy " << char('A' + i);
  }

  // Every file holds the table with the row of each copy.
  services::ServicesScope services{&foundationLayer, &storageLayer};
  for (const enumTreiberTabelleGruppe group : fileGroups()) {
    const auto database = oSQLiteDriverListe->InitConnection(group, QString());
    ASSERT_TRUE(database) << int(group);
    SqlQuery q(database);
    ASSERT_TRUE(q.prepare(QStringLiteral("SELECT Call FROM QYTWO ORDER BY Call")) && q.bind({}) &&
                q.open())
        << int(group);
    ASSERT_EQ(q.recordCount(), 2) << int(group);
    EXPECT_EQ(q.valueAt(0, 0).toString(), QStringLiteral("A") + QString::number(group));
    EXPECT_EQ(q.valueAt(1, 0).toString(), QStringLiteral("B") + QString::number(group));
  }
}

}  // namespace
}  // namespace qy::test
