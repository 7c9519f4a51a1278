#pragma once
// Fixture of the prefix list and DXCC choice tests: the services up to the
// dialogs' windows on a fresh data folder holding the small prefix
// database, recorded messages and trace lines, and the own station in
// Berlin.

#include <gtest/gtest.h>

#include <QStringList>

#include "controls/controls_layer.h"
#include "dialogs/configuration_window/dialogs_layer.h"
#include "foundation/foundation_layer.h"
#include "foundation/program_hooks.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "layout/layout_layer.h"
#include "logbook/logbook_layer.h"
#include "refdata/prefix/db_prefix.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/prefix_fixture.h"
#include "tests/fixtures/recording_presenter.h"
#include "tests/fixtures/test_support.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {

struct KeptTraceLines : TraceMonitor {
  KeptTraceLines() : scope(this) {}
  void SchreibeZeile(const QString& s) override { lines << s; }
  QStringList lines;
  Hook<TraceMonitor>::Scope scope;
};

class PrefixWindowTest : public ::testing::Test {
 protected:
  PrefixWindowTest() {
    EXPECT_TRUE(loadPrefixFixture());
    oSetups->getEigDaten()->EigLoc = QStringLiteral("JO62QM");
    oSetups->GlobCall_ = QStringLiteral("DL1ABC");
  }
  // Adds a main-table record from "Field=value" items.
  static void addPrefix(const QStringList& items) {
    TdbPrefix t(ePrefix, eTreiberSQLite);
    t.Clear();
    for (const QString& item : items) {
      const qsizetype eq = item.indexOf(u'=');
      ASSERT_TRUE(setPrefixField(t, item.left(eq), item.mid(eq + 1))) << item.toStdString();
    }
    ASSERT_TRUE(t.Add(eDBAddStd));
  }
  // The reference of the first main record of a prefix, 0 when none.
  static int refOfPrefix(const QString& prefix) {
    TdbPrefix t(ePrefix, eTreiberSQLite);
    return t.FindePrefixPrim(prefix) ? t.getWorkRefNr() : 0;
  }
  QStringList messageTexts() const {
    QStringList texts;
    for (const MessageRequest& m : presenter.messages) texts << m.text;
    return texts;
  }

  TempDataFolder folder;
  services::ServicesScope services{{&foundationLayer, &foundationWindowsLayer, &storageLayer, &refdataLayer,
                                    &settingsLayer, &logbookLayer, &controlsLayer, &layoutLayer, &dialogsLayer}};
  RecordingPresenter presenter;
  KeptTraceLines trace;
};

}  // namespace qy::test
