#pragma once
// Fixture of the settings load and store tests: a fresh data folder, every
// service up to the settings, a recording message presenter, window
// services of its own (the font-scaling switch), and the first rows of the
// two settings tables as bytes.

#include <gtest/gtest.h>

#include <QByteArray>
#include <memory>

#include "foundation/foundation_layer.h"
#include "foundation/services/service_layers.h"
#include "foundation/services/window_services.h"
#include "refdata/refdata_layer.h"
#include "settings/db_setup.h"
#include "settings/settings_layer.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/recording_presenter.h"
#include "tests/fixtures/test_support.h"

namespace qy::test {

template <class Rec>
QByteArray bytesOf(const Rec& rec) {
  return QByteArray(reinterpret_cast<const char*>(&rec), int(sizeof rec));
}

class SetupRowsTest : public ::testing::Test {
 protected:
  // Stops and starts every service: a fresh settings object, prefix
  // analyser and mode table over the same data folder.
  static void restartServices() {
    services::stopAllLayers();
    services::startLayers({&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer});
  }

  // The first row of the kind as stored; zero-filled when there is none.
  static TSetupQy storedMain() {
    TdbSetup row(eSetupQy, eTreiberSQLite);
    row.Erste(0, eDBLimitAll);
    return row.getRecQY();
  }
  static std::unique_ptr<TSetupQyZus> storedExtra() {
    TdbSetup row(eSetupQyZus, eTreiberSQLite);
    row.Erste(0, eDBLimitAll);
    return std::make_unique<TSetupQyZus>(row.getRecQYZus());
  }
  // Writes rec over the first row of its kind, or adds it as the first.
  template <class Rec>
  static void storeRow(enumSetup kind, const Rec& rec) {
    TdbSetup row(kind, eTreiberSQLite);
    const bool exists = row.Erste(0, eDBLimitAll);
    row.setRec(rec);
    ASSERT_TRUE(exists ? row.Change(eDBChangeStd) : row.Add());
  }
  static int rowCount(enumSetup kind) {
    TdbSetup row(kind, eTreiberSQLite);
    return row.Zaehle({}, QStringLiteral("*"));
  }

  TempDataFolder data;
  services::ServicesScope scope{{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer}};
  RecordingPresenter presenter;
  WindowServices windowServices;
  Hook<WindowServices>::Scope windows{&windowServices};
};

}  // namespace qy::test
