// The duplicate check of one typed call (all six checks in the log
// window's order, rule "same station on the same band") in logs of 1,000
// and 50,000 QSOs, against one indexed lookup of the call in plain SQLite;
// and the first check after a contact was stored.

#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/bench_util.h"
#include "contest/contest_layer.h"
#include "contest/log/cont_log_alle.h"
#include "contest/log/duplicate_sequence.h"
#include "contest/tables/db_contest.h"
#include "foundation/foundation_layer.h"
#include "foundation/paths/data_folder.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "storage/storage_layer.h"

namespace {

const QChar bands[] = {u'b', u'c', u'e', u'g', u'i', u'k'};
const QString modes[] = {QStringLiteral("CW"), QStringLiteral("SSB"), QStringLiteral("RTTY")};

// Station i of a log: distinct calls, every 16th one logged portable.
QString stationCall(int i) {
  QString call = QStringLiteral("DL") + QChar(u'0' + i % 10);
  for (int n = i / 10, k = 0; k < 4; ++k, n /= 26) call += QChar(u'A' + n % 26);
  return i % 16 == 0 ? call + QStringLiteral("/P") : call;
}

void fillLog(int logNummer, int qsos) {
  TdbContest t(eContestQSOVar, logNummer);
  t.StartCache(false);
  for (int i = 0; i < qsos; ++i) {
    t.Clear();
    t.setclCALL(stationCall(i / 2));  // each station twice, on two bands
    t.setclBandcode(bands[(i + i / 2) % 6]);
    t.setclMode(modes[i % 3]);
    t.setclDatum(154000 + i / 20000);
    t.setclZeit((i * 7) % 86400);
    t.setcllfdNummer(i + 1);
    t.Add();
  }
  t.EndCache(true);
}

template <class Body>
double medianMicroseconds(int runs, Body&& body) {
  std::vector<double> times;
  times.reserve(std::size_t(runs));
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    body(i);
    const std::chrono::duration<double, std::micro> elapsed =
        std::chrono::steady_clock::now() - start;
    times.push_back(elapsed.count());
  }
  std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
  return times[std::size_t(runs / 2)];
}

// One indexed lookup of a call, reading the record, in plain SQLite.
double rawLookup(const QString& path, const QString& table, int stations) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  const QByteArray sql = ("SELECT Rec FROM " + table + " WHERE Call=?").toUtf8();
  sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
  const double us = medianMicroseconds(20000, [&](int i) {
    const QString call = stationCall((i * 7919) % stations);
    sqlite3_bind_text16(stmt, 1, call.utf16(), int(call.size() * 2), SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) == SQLITE_ROW) qy::bench::keep(sqlite3_column_bytes(stmt, 0));
    sqlite3_reset(stmt);
  });
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return us;
}

void measure(const std::string& name, int logNummer, int qsos, bool afterAdd) {
  fillLog(logNummer, qsos);
  TdbContest window(eContestQSOVar, logNummer);
  TContLogAlle log(eContestQSOVar, logNummer);
  TContestRec rec;
  rec.Callbegrenzung = CallBand;
  const int stations = qsos / 2;
  // Logged stations in the plain and the portable form, and new ones.
  const auto typed = [&](int i) {
    const QString call = stationCall((i * 7919) % stations);
    switch (i % 3) {
      case 0: return call;
      case 1: return call.section(u'/', 0, 0) + QStringLiteral("/QRP");
      default: return QStringLiteral("OK") + call.mid(2);
    }
  };
  const double check = medianMicroseconds(5000, [&](int i) {
    window.Clear();
    const QChar band = bands[i % 6];
    window.setclBandcode(band);
    qy::bench::keep(qy::checkDuplicate(log, typed(i), band, modes[i % 3], 154000, &rec, &window,
                                       u'x')
                        .refused);
  });
  TdbTreiber* treiber = window.getDB();
  const double raw = rawLookup(treiber->SqLiteTreiber->FDConnection->path(),
                               treiber->SqLiteTreiber->TabelleName, stations);
  qy::bench::report(name, check, "us", raw);
  if (!afterAdd) return;
  TdbContest adder(eContestQSOVar, logNummer);
  std::vector<double> times;
  for (int i = 0; i < 25; ++i) {
    adder.Clear();
    adder.setclCALL(stationCall(stations + i));
    adder.setclBandcode(u'e');
    adder.Add();
    times.push_back(medianMicroseconds(1, [&](int) {
      window.Clear();
      window.setclBandcode(u'e');
      qy::bench::keep(
          qy::checkDuplicate(log, typed(i), u'e', modes[0], 154000, &rec, &window, u'x').refused);
    }));
  }
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  const double first = times[times.size() / 2];
  qy::bench::report(name + "_after_add", first, "us", raw);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QTemporaryDir dir;
  qy::setDataFolder(dir.path());
  qy::services::ServicesScope services({&qy::foundationLayer, &qy::storageLayer, &qy::refdataLayer,
                                        &qy::settingsLayer, &qy::contestLayer});
  oSetups->getContest()->MeldungenUnterdruecken = true;  // no dialogs while timing
  measure("contest.dupe_check_1k", 1, 1000, false);
  measure("contest.dupe_check_50k", 2, 50000, true);
}
