#pragma once
// Shared set-up of the browser tests: a fresh data folder, the services of
// the layers up to the layout object, a recording message presenter, and a
// small SQLite table of the sample family whose first key is the call.

#include <gtest/gtest.h>

#include <QStringList>
#include <initializer_list>
#include <memory>
#include <ostream>

#include "controls/controls_layer.h"
#include "foundation/program_hooks.h"
#include "foundation/foundation_layer.h"
#include "foundation/services/service_layers.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "layout/layout_layer.h"
#include "logbook/logbook_layer.h"
#include "settings/settings_layer.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/recording_presenter.h"
#include "tests/fixtures/sample_table_family.h"
#include "tests/fixtures/test_support.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace qy::test {

// Keeps the trace lines.
struct TraceLines : TraceMonitor {
  TraceLines() : scope(this) {}
  void SchreibeZeile(const QString& s) override { lines << s; }
  int count(const QString& text) const {
    int n = 0;
    for (const QString& l : lines) n += l.contains(text) ? 1 : 0;
    return n;
  }
  QStringList lines;
  Hook<TraceMonitor>::Scope scope;
};

class BrowserTest : public ::testing::Test {
 protected:
  // Adds a record per call; their references are 1, 2, ... in this order.
  void addCalls(std::initializer_list<const char*> calls) {
    for (const char* call : calls) {
      table->set(QString::fromLatin1(call), QStringLiteral("Name ") + QString::fromLatin1(call));
      ASSERT_TRUE(table->Add());
    }
  }
  // The reference of the record of a call, 0 when there is none.
  int refOf(const QString& call) {
    TdbSample probe(binder);
    return probe.FindWithHauptKeyStr(call) ? probe.getWorkRefNr() : 0;
  }
  void erase(const QString& call) {
    TdbSample probe(binder);
    ASSERT_TRUE(probe.FindeLoesche(call));
  }
  QStringList messages() const {
    QStringList texts;
    for (const MessageRequest& m : presenter.messages) texts.append(m.text);
    return texts;
  }

  TempDataFolder folder;
  services::ServicesScope services{&foundationLayer, &foundationWindowsLayer, &storageLayer, &settingsLayer,
                                   &logbookLayer,    &controlsLayer, &layoutLayer};
  RecordingPresenter presenter;
  ToDatSample binder;
  std::unique_ptr<TdbSample> table = std::make_unique<TdbSample>(binder);
};

}  // namespace qy::test
