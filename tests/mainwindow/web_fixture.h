#pragma once
// Fixture of the download and web tests: a fresh data folder, the
// foundation and main-window services, a local HTTP server, and recorders
// in place of the message dialogs, the desktop and the window broadcast.

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <ostream>

#include "foundation/foundation_layer.h"
#include "foundation/services/window_services.h"
#include "mainwindow/mainwindow_layer.h"
#include "mainwindow/web/progress_views.h"
#include "tests/fixtures/recording_opener.h"
#include "tests/fixtures/recording_presenter.h"
#include "tests/fixtures/test_support.h"
#include "tests/mainwindow/local_http_server.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace qy::test {

using namespace Qt::StringLiterals;

// Every broadcast as "<message> <word parameter>".
struct RecordingBroadcast : WindowServices {
  void broadcast(unsigned msg, unsigned wParam, qintptr, const QString&) const override {
    sent << QStringLiteral("%1 %2").arg(msg).arg(wParam);
  }
  mutable QStringList sent;
};

struct RecordingText : ProgressText {
  void setText(const QString& text) override { texts << text; }
  QStringList texts;
};

struct RecordingBar : ProgressBar {
  void setMax(qint64 m) override { max_ = m; }
  qint64 max() const override { return max_; }
  void setPosition(qint64 p) override { positions << p; }
  qint64 max_ = 0;
  QList<qint64> positions;
};

inline QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

inline void writeAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(bytes);
}

class WebTest : public ::testing::Test {
 protected:
  QString file(const QString& name) const { return data.path() + name; }

  TempDataFolder data;
  services::ServicesScope scope{{&foundationLayer, &mainwindowLayer}};
  RecordingPresenter messages;
  RecordingOpener desktop;
  RecordingBroadcast windows;
  Hook<WindowServices>::Scope windowsScope{&windows};
  LocalHttpServer server;
};

}  // namespace qy::test
