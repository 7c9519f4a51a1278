#pragma once
// Fixture of the main window's tests: the services up to the main
// window's folder in a fresh data folder, a filled prefix table, a
// recording stand-in for the contest-module facade, and contest logs
// added to the header table.

#include <gtest/gtest.h>

#include <functional>

#include "contest/contest_layer.h"
#include "contest/records/contest_kopf.h"
#include "contest/tables/db_contest.h"
#include "controls/controls_layer.h"
#include "foundation/dates/vqdates.h"
#include "foundation/foundation_layer.h"
#include "foundation/records/record_types.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "layout/layout_layer.h"
#include "logbook/logbook_layer.h"
#include "mainwindow/contestbrow/contest_module.h"
#include "mainwindow/first_start/start_prefixes.h"
#include "mainwindow/mainwindow_layer.h"
#include "mainwindow/windows/mainwindow_windows_layer.h"
#include "platform/widgets/screen.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/test_support.h"

namespace qy::test {

// The facade's part: it records what the main window asks of it; the
// configuration answers configAnswer (0: cancelled).
class ModuleRecorder : public ContestModule {
 public:
  void ZeigeContLog(TvqForm*) override { logWindows << aktKopfNummer(); }
  int ZeigeKonfigurationsfensterConteste(QChar typ, std::uint8_t ewie, bool ende) override {
    dialogs << QStringLiteral("%1/%2/%3").arg(typ.unicode()).arg(ewie).arg(ende);
    return configAnswer ? configAnswer() : 0;
  }
  QList<int> logWindows;  // header numbers the log window opened on
  QStringList dialogs;    // "type/wie/ende" of each configuration
  std::function<int()> configAnswer;
};

class ContestBrowTest : public ::testing::Test {
 protected:
  ContestBrowTest() {
    Screen->SimulateMonitors({TMonitor(0, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), 96, true)});
  }
  // Fills the prefix table from the small country file of the fixtures.
  static void fillPrefixes() { ASSERT_TRUE(installStartPrefixes(fixturePath(QStringLiteral("cty_excerpt.dat")))); }

  // Adds a log of contest type typ; von and bis as day, month, year (0:
  // no date). Answers its record reference.
  int addLog(char typ, const QString& name, int vonTag = 0, int vonMonat = 0, int vonJahr = 0) {
    TdbContest kopf(eContestKopf, 0);
    kopf.Clear();
    TContestKopf k = kopf.getRecKopf();
    k.typ = typ;
    setShortText(k.Name, name);
    k.DatumVon = vonTag > 0 ? oDates->DMYtoDate(vonTag, vonMonat, vonJahr) : 0;
    k.DatumBis = vonTag > 0 ? oDates->DMYtoDate(vonTag + 1, vonMonat, vonJahr) : 0;
    kopf.setRec(k);
    EXPECT_TRUE(kopf.Add());
    return kopf.getWorkRefNr();
  }

  TempDataFolder data;
  services::ServicesScope scope{{&foundationLayer, &foundationWindowsLayer, &controlsLayer, &storageLayer,
                                 &refdataLayer, &settingsLayer, &contestLayer, &logbookLayer, &layoutLayer,
                                 &mainwindowLayer, &mainwindowWindowsLayer}};
  ModuleRecorder module;
  Hook<ContestModule>::Scope moduleScope{&module};
};

}  // namespace qy::test
