#pragma once
// Shared set-up of the storage tests: a fresh data folder, the foundation and
// storage services, a recording message presenter and the driver's trace
// lines, and helpers that open tables.

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <ostream>

#include "foundation/foundation_layer.h"
#include "foundation/services/service_layers.h"
#include "storage/sqlite/sql_monitor.h"
#include "storage/storage_layer.h"
#include "storage/table/datbase.h"
#include "tests/fixtures/recording_presenter.h"
#include "tests/fixtures/sample_table_family.h"
#include "tests/fixtures/test_support.h"

// The state of a driver's slots and record buffer that the storage tests
// look at.
struct TSqLiteDriverProbe {
  explicit TSqLiteDriverProbe(TSqLiteDriver& d)
      : aktqref(d.aktqref),
        arrwhere(d.arrwhere),
        FDQuery(d.FDQuery),
        aktFDQuery(d.aktFDQuery),
        varrec(d.varrec),
        WorkBuffer(d.WorkBuffer),
        WorkBufferGelesen(d.WorkBufferGelesen),
        Locatestattselect(d.Locatestattselect) {}

  decltype(TSqLiteDriver::aktqref)& aktqref;
  decltype(TSqLiteDriver::arrwhere)& arrwhere;
  decltype(TSqLiteDriver::FDQuery)& FDQuery;
  decltype(TSqLiteDriver::aktFDQuery)& aktFDQuery;
  decltype(TSqLiteDriver::varrec)& varrec;
  decltype(TSqLiteDriver::WorkBuffer)& WorkBuffer;
  decltype(TSqLiteDriver::WorkBufferGelesen)& WorkBufferGelesen;
  decltype(TSqLiteDriver::Locatestattselect)& Locatestattselect;
};

// Readable values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace qy::test {

inline TSqLiteDriverProbe inside(TSqLiteDriver& d) { return TSqLiteDriverProbe(d); }

class StorageTest : public ::testing::Test {
 protected:
  StorageTest() {
    setSqlMonitorListener([this](const QString& line) { trace.append(line); });
    sampleReads = 0;
    sampleWrites = 0;
  }
  ~StorageTest() override { setSqlMonitorListener({}); }

  // Trace lines containing text.
  int traced(const QString& text) const {
    int n = 0;
    for (const QString& line : trace) n += line.contains(text) ? 1 : 0;
    return n;
  }
  // Texts of the errors reported so far.
  QStringList errors() const {
    QStringList texts;
    for (const MessageRequest& m : presenter.messages)
      if (m.kind == MessageRequest::Kind::Error) texts.append(m.text);
    return texts;
  }

  // Opens a table through a binder into a pair of its own.
  std::unique_ptr<TdbTreiber> open(const QString& name, const QStringList& columns,
                                   const QStringList& keys, FelderZuordnenProc zuordnen = nullptr,
                                   int sizeRec = 216, bool varrec = false,
                                   enumTreiberTabelleGruppe group = eTreiberTabUserDaten) {
    ToKeys keyList;
    for (const QString& key : keys) keyList.add(10, true, key);
    std::unique_ptr<TdbTreiber> pair;
    const auto result =
        ToDatBase().initTreiberSQLite(pair, group, name, folder.path() + name, sizeRec, columns,
                                      zuordnen, &keyList, varrec, nullptr);
    EXPECT_EQ(result, 0) << errors().join(u'\n').toStdString();
    return pair;
  }
  // The sample family's table as a bare driver pair.
  std::unique_ptr<TdbTreiber> openSample(const QString& name = QStringLiteral("QYSAMPLE")) {
    const TableDefinition def = sampleTable(name);
    QStringList keys;
    for (const TRecKey& key : def.keys) keys.append(key.sql);
    return open(name, def.columns, keys, def.zuordnen, def.sizeRec);
  }

  TempDataFolder folder;
  services::ServicesScope services{&foundationLayer, &storageLayer};
  RecordingPresenter presenter;
  QStringList trace;
};

// Fills a sample record into the driver's buffer.
inline void putSample(TSqLiteDriver& d, const QString& call, const QString& name = QString(),
                      int dxcc = 0, const QString& prefix = QString()) {
  d.Clear();
  auto* rec = static_cast<SampleRec*>(d.getPRec(false));
  setShortText(rec->Call, call);
  setShortText(rec->Name, name);
  rec->DXCC = dxcc;
  setShortText(rec->Prefix, prefix);
  for (std::size_t i = 0; i < sizeof rec->Rest; ++i)
    rec->Rest[i] = static_cast<unsigned char>(i * 7 + call.size());
}

inline QString sampleCall(TSqLiteDriver& d) {
  return shortText(static_cast<const SampleRec*>(d.getPRec(false))->Call);
}

}  // namespace qy::test
