#pragma once
// Fixture of the tests of the contest services around a log (rules, notes,
// hints): a fresh data folder (also the contest folder), the foundation
// services, a clock at 10 May 2026 23:59:30 UTC, and recorders in place of
// the message dialogs, the desktop and the notes editor.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

#include "foundation/dates/clock.h"
#include "foundation/foundation_layer.h"
#include "foundation/services/service_layers.h"
#include "tests/fixtures/recording_memo_editor.h"
#include "tests/fixtures/recording_opener.h"
#include "tests/fixtures/recording_presenter.h"
#include "tests/fixtures/test_support.h"

namespace qy::test {

class ContestServicesTest : public ::testing::Test {
 protected:
  ContestServicesTest() {
    setClockSource([] { return QDateTime(QDate(2026, 5, 11), QTime(1, 59, 30), Qt::OffsetFromUTC, 7200); });
  }
  ~ContestServicesTest() override { setClockSource({}); }

  void writeFile(const QString& name, const QByteArray& bytes) { ASSERT_TRUE(data.write(name, bytes)); }

  QByteArray readFile(const QString& name) {
    QFile file(data.path() + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  TempDataFolder data;
  services::ServicesScope scope{{&foundationLayer}};
  RecordingPresenter messages;
  RecordingOpener desktop;
  RecordingMemoEditor editor;
};

}  // namespace qy::test
