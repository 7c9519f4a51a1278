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
#include "tests/dialogs/configuration_fixture.h"
#include "tests/logwindow/stored_log.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

TContestRec regeln() {
  TContestRec r;
  r.BandArray[1] = u'b';
  r.BandArray[2] = u'c';
  r.ModeArray[1] = u"CW"_s;
  r.ZweitRSTs = multiTyp::serialOverLog;
  r.MultiSet.include(multiTyp::dxcc);
  r.MultiProAbweichendMulti4 = 4;
  return r;
}

// One copy of the program: opens the log's window model and saves anzahl
// contacts through the save road, pauseMs apart; then waits for the other
// copy (when warte is a pipe) and checks that a band change brings its
// counters to a full recount. Answers the number of failures.
int kopie(std::int32_t log, char name, int anzahl, int pauseMs, int warte) {
  services::ServicesScope services{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer};
  RecordingPresenter presenter;
  ModuleDouble module;
  Hook<ContestModuleAccess>::Scope moduleScope{&module};
  if (!module.kopf.FindeNr(log)) return 90;
  if (!module.zus.FindeNr(log)) module.zus.Clear();
  module.rec = regeln();
  int fehler = 0;
  {
    ContestLogModel m(0, nullptr);
    m.FormCreate(1080);
    m.DoOnFormShow();
    static const QStringList laender{u"F"_s, u"G"_s, u"I"_s, u"EA"_s, u"OK"_s};
    for (int i = 0; i < anzahl; ++i) {
      m.setText(Control::eCall, QString(QChar(name)) + u"L"_s + QString::number(i) + u"X"_s);
      m.setText(Control::eDatumD, u"15.01.2024"_s);
      m.setText(Control::eZeitD, QString::asprintf("%02d:%02d", 10 + i / 60, i % 60));
      m.QSOausEditor();
      m.dbContestQSO->setclDXCC(laender[i % laender.size()]);
      if (!m.btnSpeichernaClick()) ++fehler;
      if (pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    if (warte >= 0) {
      char byte = 0;
      if (read(warte, &byte, 1) != 1) ++fehler;
      m.WechsleBand(u'c', true);
      m.WechsleBand(u'b', true);
      ContestLogModel neu(0, nullptr);
      neu.FormCreate(1080);
      neu.DoOnFormShow();
      if (neu.aktBand != u'b') neu.WechsleBand(u'b', true);
      if (!(m.multipliers().arrQSO == neu.multipliers().arrQSO) ||
          !(m.multipliers().arrMulties == neu.multipliers().arrMulties) ||
          m.multipliers().wagMulti != neu.multipliers().wagMulti || m.multipliers().score != neu.multipliers().score ||
          m.multipliers().wagQSO != neu.multipliers().wagQSO) {
        std::fprintf(stderr, "copy %c: counters differ from a recount\n", name);
        ++fehler;
      }
    }
  }
  for (const MessageRequest& r : presenter.messages) {
    std::fprintf(stderr, "copy %c: %s\n", name, qPrintable(r.text));
    ++fehler;
  }
  return std::min(fehler, 89);
}

void zweiKopien(int pauseMs) {
  TempDataFolder folder;
  std::int32_t log = 0;
  {
    services::ServicesScope services{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer};
    log = storeLog();
    ASSERT_GT(log, 0);
  }
  int fertig[2];
  ASSERT_EQ(pipe(fertig), 0);
  std::array<pid_t, 2> kopien{};
  for (std::size_t i = 0; i < kopien.size(); ++i) {
    kopien[i] = fork();
    ASSERT_GE(kopien[i], 0);
    if (kopien[i] == 0) {
      close(fertig[1]);
      _exit(kopie(log, char('A' + i), 300, pauseMs, i == 0 ? fertig[0] : -1));
    }
  }
  close(fertig[0]);
  int status = 0;
  ASSERT_EQ(waitpid(kopien[1], &status, 0), kopien[1]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "copy B " << WEXITSTATUS(status);
  const char los = 'g';
  EXPECT_EQ(write(fertig[1], &los, 1), 1);
  close(fertig[1]);
  ASSERT_EQ(waitpid(kopien[0], &status, 0), kopien[0]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "copy A " << WEXITSTATUS(status);

  services::ServicesScope services{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer};
  TdbContest kopf(eContestKopf, 0);
  ASSERT_TRUE(kopf.FindeNr(log));
  TdbContest qso(kopf.GetQSOTyp(), log);
  EXPECT_EQ(qso.UsedRecs(), 600);
  QSet<std::int32_t> nummern;
  int doppelt = 0;
  for (bool f = qso.Erste(keyNummer, eDBLimitCache); f; f = qso.Naechste(true, true))
    if (nummern.contains(qso.cllfdNummer()))
      ++doppelt;
    else
      nummern.insert(qso.cllfdNummer());
  EXPECT_EQ(doppelt, 0);
  EXPECT_EQ(nummern.size(), 600);
  for (std::int32_t n = 1; n <= 600; ++n) EXPECT_TRUE(nummern.contains(n)) << n;
  SqlQuery pruefung(qso.getDB()->sqlite()->database());
  ASSERT_TRUE(pruefung.prepare(u"PRAGMA integrity_check"_s) && pruefung.bind({}) && pruefung.open());
  EXPECT_EQ(pruefung.valueAt(0, 0).toString(), u"ok"_s);
}

TEST(TwoInstances, AsFastAsTheyCan) { zweiKopien(0); }

TEST(TwoInstances, TwoMillisecondsApart) { zweiKopien(2); }

}  // namespace
}  // namespace qy::test
