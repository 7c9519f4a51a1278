// Two copies of the program adding contacts to one contest log at the same
// time (two operators sharing the data folder): no serial number twice,
// nothing lost, the database intact, and each window's counters follow
// what the other added.

#include <sys/wait.h>
#include <unistd.h>

#include <QSet>
#include <array>
#include <chrono>
#include <cstdio>
#include <thread>

#include "contest/contest_layer.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "foundation/foundation_layer.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/storage_layer.h"
#include "storage/table/dbtreiber.h"
#include "tests/fixtures/dialogs/configuration_fixture.h"
#include "tests/logwindow/hold_timer.h"
#include "tests/logwindow/stored_log.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// One copy of the program: opens the log's window model and saves anzahl
// contacts through the save road, pauseMs apart; then waits for the other
// copy (when warte is a pipe) and checks that a band change brings its
// counters to a full recount. Answers the number of failures.
int copy(std::int32_t log, char name, int howMany, int pauseMs, int waitFor) {
  // Opened in the child itself: twoCopies closes its own services before it forks, because an
  // SQLite connection must not be carried across a fork.
  services::ServicesScope services{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer};
  RecordingPresenter presenter;
  ModuleDouble module;
  Hook<ContestModuleAccess>::Scope moduleScope{&module};
  // 90 stands apart from the failure count, which is capped at 89 below.
  if (!module.kopf.FindeNr(log)) return 90;
  if (!module.zus.FindeNr(log)) module.zus.Clear();
  module.rec = serialNumberContest();
  int error = 0;
  {
    ContestLogModel m(0, nullptr);
    m.FormCreate(1080);
    m.DoOnFormShow();
    static const QStringList countries{u"F"_s, u"G"_s, u"I"_s, u"EA"_s, u"OK"_s};
    for (int i = 0; i < howMany; ++i) {
      // The copy's letter keeps the calls of the two apart: AL0X to AL299X against BL0X to BL299X.
      // The times run one a minute, so i = 75 gives 11:15 and the last contact 14:59.
      beginContact(m, QString(QChar(name)) + u"L"_s + QString::number(i) + u"X"_s);
      m.setText(Control::eDatumD, u"15.01.2024"_s);
      m.setText(Control::eZeitD, QString::asprintf("%02d:%02d", 10 + i / 60, i % 60));
      m.QSOausEditor();
      // Written straight into the record before the save; five countries in turn, so from the
      // sixth contact on a copy repeats its own.
      m.dbContestQSO->setclDXCC(countries[i % countries.size()]);
      if (!m.btnSpeichernaClick()) ++error;
      if (pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    // Blocks until the parent has reaped the other copy and sends its byte. A pipe closed without
    // one makes read return 0, which counts as a failure.
    if (waitFor >= 0) {
      char byte = 0;
      if (read(waitFor, &byte, 1) != 1) ++error;
      m.WechsleBand(u'c', true);
      m.WechsleBand(u'b', true);
      ContestLogModel freshModel(0, nullptr);
      freshModel.FormCreate(1080);
      freshModel.DoOnFormShow();
      // The counters are compared on one band, so the fresh model has to stand on 80 m like m.
      if (freshModel.bandMode().aktBand != u'b') freshModel.WechsleBand(u'b', true);
      if (!(m.multipliers().arrQSO == freshModel.multipliers().arrQSO) ||
          !(m.multipliers().arrMulties == freshModel.multipliers().arrMulties) ||
          m.multipliers().wagMulti != freshModel.multipliers().wagMulti ||
          m.multipliers().score != freshModel.multipliers().score ||
          m.multipliers().wagQSO != freshModel.multipliers().wagQSO) {
        std::fprintf(stderr, "copy %c: counters differ from a recount\n", name);
        ++error;
      }
    }
  }
  // Both models are destroyed by now, so a message raised while they close counts as well.
  for (const MessageRequest& r : presenter.messages) {
    std::fprintf(stderr, "copy %c: %s\n", name, qPrintable(r.text));
    ++error;
  }
  // An exit status keeps only eight bits: 256 failures would arrive as 0 and pass for success.
  return std::min(error, 89);
}

// Stores an empty log, forks copies A and B onto it, and afterwards reads the table in the parent.
// B is reaped before A gets its byte, so A compares its counters when all of B's contacts are in.
void twoCopies(int pauseMs) {
  TempDataFolder folder;
  std::int32_t log = 0;
  {
    services::ServicesScope services{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer};
    log = storeLog();
    ASSERT_GT(log, 0);
  }
  int done[2];
  ASSERT_EQ(pipe(done), 0);
  std::array<pid_t, 2> copies{};
  for (std::size_t i = 0; i < copies.size(); ++i) {
    copies[i] = fork();
    ASSERT_GE(copies[i], 0);
    if (copies[i] == 0) {
      // With its own write end open, the child's read could never see the end of the pipe.
      close(done[1]);
      // _exit keeps the child from returning into the test, where it would run the destructor of
      // folder and the remaining tests.
      _exit(copy(log, char('A' + i), 300, pauseMs, i == 0 ? done[0] : -1));
    }
  }
  close(done[0]);
  int status = 0;
  ASSERT_EQ(waitpid(copies[1], &status, 0), copies[1]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "copy B " << WEXITSTATUS(status);
  const char go = 'g';
  EXPECT_EQ(write(done[1], &go, 1), 1);
  close(done[1]);
  ASSERT_EQ(waitpid(copies[0], &status, 0), copies[0]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "copy A " << WEXITSTATUS(status);

  services::ServicesScope services{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer};
  TdbContest header(eContestKopf, 0);
  ASSERT_TRUE(header.FindeNr(log));
  TdbContest qso(header.GetQSOTyp(), log);
  EXPECT_EQ(qso.UsedRecs(), 600);
  QSet<std::int32_t> numbers;
  int duplicate = 0;
  for (bool f = qso.Erste(keyNummer, eDBLimitCache); f; f = qso.Naechste(true, true))
    if (numbers.contains(qso.cllfdNummer()))
      ++duplicate;
    else
      numbers.insert(qso.cllfdNummer());
  EXPECT_EQ(duplicate, 0);
  EXPECT_EQ(numbers.size(), 600);
  // Distinct numbers alone could still leave a gap, such as 1 to 599 and 601; this loop demands an
  // unbroken 1 to 600.
  for (std::int32_t n = 1; n <= 600; ++n) EXPECT_TRUE(numbers.contains(n)) << n;
  SqlQuery checking(qso.getDB()->sqlite()->database());
  // SQLite answers a single row "ok" when it finds no damage.
  ASSERT_TRUE(checking.prepare(u"PRAGMA integrity_check"_s) && checking.bind({}) && checking.open());
  EXPECT_EQ(checking.valueAt(0, 0).toString(), u"ok"_s);
}

TEST(TwoInstances, AsFastAsTheyCan) { twoCopies(0); }

// The pauses add at least 0.6 s to each copy's 300 saves.
TEST(TwoInstances, TwoMillisecondsApart) { twoCopies(2); }

}  // namespace
}  // namespace qy::test
