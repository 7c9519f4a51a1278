#pragma once
// Fixture of the update tests: a fresh data folder (also the update and
// temporary folder), the services up to the main-window folder, the local
// HTTP server as the suite's web server, a fixed clock, recorded messages,
// and zip packages made on the spot.

#include <sys/stat.h>
#include <zip.h>

#include <QDateTime>

#include "foundation/dates/clock.h"
#include "foundation/dates/vqdates.h"
#include "mainwindow/update/update_ctrl.h"
#include "mainwindow/update/update_fkt.h"
#include "mainwindow/web/weboop.h"
#include "refdata/callbook/call_lookup.h"
#include "refdata/prefix/db_prefix.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "storage/storage_layer.h"
#include "tests/mainwindow/web_fixture.h"

namespace qy::test {

// One entry of a zip made for a test: a file, or a link pointing at data.
struct ZipEntry {
  QString name;
  QByteArray data;
  bool link = false;
};

inline QByteArray makeZip(const QList<ZipEntry>& entries) {
  QTemporaryDir dir;
  const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("p.zip")));
  int error = 0;
  zip_t* z = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  for (const ZipEntry& e : entries) {
    zip_source_t* source = zip_source_buffer(z, e.data.constData(), zip_uint64_t(e.data.size()), 0);
    const zip_int64_t i = zip_file_add(z, e.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (e.link) zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
  }
  zip_close(z);
  return readAll(QFile::decodeName(path));
}

class UpdateTest : public ::testing::Test {
 protected:
  UpdateTest() {
    setClockSource([] { return QDateTime(QDate(2024, 3, 10), QTime(12, 0)); });
    oSetups->setDomainHTTPS(server.base() + u'/');
  }
  ~UpdateTest() override { setClockSource({}); }

  static int day(const char* date) { return oDates->DateStringToDate(QString::fromLatin1(date), DefaultDatePicture); }
  static ToSetupWeitereUpd& upd() { return oSetups->getWeitere()->Upd; }
  QString file(const QString& name) const { return data.path() + name; }
  // Serves the update information and, for the call data, the count file.
  void serveInfo(const QByteArray& info, const QByteArray& counts = {}) {
    server.answer(u"/download/updinfoqy6-.txt"_s, info);
    server.answer(u"/getCalldaten.htm?f=d&lDatum="_s, counts);
  }
  // The record after loading the information afresh.
  TUpdateCtrlRec info() {
    oWebSS->lastineturl.clear();
    TUpdateCtrlRec r;
    TUpdateCtrl().InfoLaden(r, nullptr, nullptr);
    return r;
  }
  QStringList texts() const {
    QStringList t;
    for (const MessageRequest& m : messages.messages) t << m.text;
    return t;
  }

  TempDataFolder data;
  services::ServicesScope scope{
      {&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &mainwindowLayer}};
  RecordingPresenter messages;
  RecordingBroadcast windows;
  Hook<WindowServices>::Scope windowsScope{&windows};
  LocalHttpServer server;
};

}  // namespace qy::test
