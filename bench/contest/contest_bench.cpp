// The duplicate check of one typed call (all six checks in the log
// window's order, rule "same station on the same band") in logs of 1,000
// and 50,000 QSOs, against one indexed lookup of the call in plain SQLite;
// and the first check after a contact was stored.
//
// In a DOK contest log of 50,000 QSOs: the judge's full count (new points
// for every contact, then every multiplier kind counted per band over the
// rows read once, the header), against one plain SQLite scan of the same
// table; and the multiplier tests of one typed contact (DOK and district:
// may the value count, and was it worked on the band already).

#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <vector>

#include "bench/bench_start.h"
#include "bench/bench_util.h"
#include "contest/contest_layer.h"
#include "contest/log/cont_log_alle.h"
#include "contest/log/duplicate_sequence.h"
#include "contest/log/log_judge.h"
#include "contest/multipliers/multi_arrays.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "foundation/foundation_layer.h"
#include "foundation/records/record_types.h"
#include "refdata/modes/modi.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "storage/storage_layer.h"
#include "storage/table/table_transaction.h"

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

// One indexed lookup of a call, reading the record, in plain SQLite.
double rawLookup(const QString& path, const QString& table, int stations) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  const QByteArray sql = ("SELECT Rec FROM " + table + " WHERE Call=?").toUtf8();
  sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
  const double us = qy::bench::medianMicroseconds(20000, [&](int i) {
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
  const double check = qy::bench::medianMicroseconds(5000, [&](int i) {
    window.Clear();
    const QChar band = bands[i % 6];
    window.setclBandcode(band);
    qy::bench::keep(qy::checkDuplicate(log, typed(i), band, modes[i % 3], 154000, &rec, &window,
                                       u'x')
                        .refused);
  });
  TdbTreiber* treiber = window.getDB();
  const double raw = rawLookup(treiber->sqlite()->database()->path(),
                               treiber->sqlite()->tableName(), stations);
  qy::bench::report(name, check, "us", raw);
  if (!afterAdd) return;
  TdbContest adder(eContestQSOVar, logNummer);
  std::vector<double> times;
  for (int i = 0; i < 25; ++i) {
    adder.Clear();
    adder.setclCALL(stationCall(stations + i));
    adder.setclBandcode(u'e');
    adder.Add();
    times.push_back(qy::bench::medianMicroseconds(1, [&](int) {
      window.Clear();
      window.setclBandcode(u'e');
      qy::bench::keep(
          qy::checkDuplicate(log, typed(i), u'e', modes[0], 154000, &rec, &window, u'x').refused);
    }));
  }
  qy::bench::report(name + "_after_add", qy::bench::median(times), "us", raw);
}

// One plain scan of a table, reading every record, in milliseconds.
double rawScanMilliseconds(const QString& path, const QString& table) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  const QByteArray sql = ("SELECT Rec FROM " + table).toUtf8();
  sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
  const double us = qy::bench::medianMicroseconds(5, [&](int) {
    long bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) bytes += sqlite3_column_bytes(stmt, 0);
    qy::bench::keep(bytes);
    sqlite3_reset(stmt);
  });
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return us / 1000.0;
}

// The DOK of station i: ordinary DOKs of 26 districts, every 50th station
// a special DOK.
QString stationDok(int i) {
  if (i % 50 == 0) return QStringLiteral("JUBILAEUM") + QString::number(i % 7);
  return QChar(u'A' + i % 26) + QStringLiteral("%1").arg(i / 26 % 40, 2, 10, QChar(u'0'));
}

void fillDokLog(int logNummer, int qsos) {
  TdbContest t(eContestQSOVar, logNummer);
  qy::TableTransaction transaction(t);
  for (int i = 0; i < qsos; ++i) {
    const int station = i / 2;
    const QString dok = stationDok(station);
    t.Clear();
    t.setclCALL(stationCall(station));
    t.setclBandcode(bands[(i + station) % 6]);
    t.setclMode(modes[i % 2]);
    t.setclDOK(dok, dok[0]);
    t.setclPrefix(stationCall(station).left(3));
    t.setclDXCC(QStringLiteral("DL"));
    t.setclDatum(154000);
    t.setclZeit((i * 7) % 86400);
    t.setcllfdNummer(i + 1);
    t.Add();
  }
  static_cast<void>(transaction.commit());
}

// Every contact's points set to zero, so that a recount writes each record:
// the recount after a change of the rules.
void clearPoints(int logNummer) {
  TdbContest t(eContestQSOVar, logNummer);
  qy::TableTransaction transaction(t);
  for (bool f = t.Erste(qy::keyNummer, eDBLimitCache); f; f = t.Naechste(true, true)) {
    t.setclPkt(0);
    t.Change(eDBChangeStd);
  }
  static_cast<void>(transaction.commit());
}

void measureDokContest(int qsos) {
  // A DOK contest whose stations of the own DOK score once; DOK and
  // district multipliers per band. Its header is stored, and names the log.
  const QChar typ = u'K';
  TdbContest kopf(eContestKopf, 0);
  kopf.Clear();
  TContestKopf k = kopf.getRecKopf();
  k.typ = char(typ.unicode());
  k.QSOStruktur = 1;
  qy::setShortText(k.DOK, QStringLiteral("K01"));
  kopf.setRec(k);
  kopf.Add();
  const int logNummer = kopf.getRecKopf().Nummer;
  TdbContest zus(eContestKopfZus, 0);
  zus.Clear();
  fillDokLog(logNummer, qsos);
  TContestRec rec;
  rec.MultiSet = {4, 18};
  rec.MultiPro = 0;
  for (int i = 0; i < 6; ++i) rec.BandArray[i + 1] = bands[i];
  for (int i = 1; i <= 26; ++i) rec.DistriktMultiErlaubtArray[i] = QChar(u'A' + i - 1);
  rec.cMultiName = QStringLiteral("DOK");
  rec.cmulti2name = QStringLiteral("Distrikt");

  TdbContest window(eContestQSOVar, logNummer);
  TContLogAlle log(eContestQSOVar, logNummer);
  qy::LogJudge judge(log, rec, kopf, zus);

  // The judge's full count: every contact's points anew (each written),
  // the contacts and every multiplier kind per band, the header.
  std::vector<double> times;
  for (int run = 0; run < 3; ++run) {
    clearPoints(logNummer);
    times.push_back(qy::bench::medianMicroseconds(1, [&](int) {
      judge.forgetCounts();
      qy::bench::keep(judge.counts().bandMulti[1]);
    }));
  }
  TdbTreiber* treiber = window.getDB();
  const double scan = rawScanMilliseconds(treiber->sqlite()->database()->path(),
                                          treiber->sqlite()->tableName());
  qy::bench::report("contest.recount_50k", qy::bench::median(times) / 1000.0, "ms", scan);
  auto multies = std::make_unique<TMultiesArray>();

  // The contact being typed: a logged or a new station on some band.
  TdbContest entry(eContestQSOVar, logNummer);
  const int stations = qsos / 2;
  const double testUs = qy::bench::medianMicroseconds(5000, [&](int i) {
    const int station = (i * 7919) % (stations + stations / 4);
    const QString dok = stationDok(station);
    const QChar band = bands[i % 6];
    entry.Clear();
    entry.setclCALL(stationCall(station));
    entry.setclBandcode(band);
    entry.setclMode(modes[i % 2]);
    entry.setclDOK(dok, dok[0]);
    const QString mode(oModi->GetModeCode(modes[i % 2]));
    std::int32_t neue = 0;
    std::int32_t unused = 0;
    std::int16_t m1 = 0, m2 = 0, m3 = 0;
    const std::pair<std::uint8_t, QString> values[] = {{4, dok}, {18, dok[0]}};
    for (const auto& [kind, value] : values) {
      if (!log.TestMulti(kind, kind == 18 ? dok : value, QString(), &rec, QString(), false, &kopf, &entry))
        continue;
      if (log._prim_Zaehle_Multi_auf_Band(kind, band, unused, m1, m2, m3, false, false, &rec, *multies, value,
                                          mode, &kopf, &window, nullptr) == 0)
        neue += log.ZusatzMultiPunkte(kind, &entry, &kopf, &rec) + 1;
    }
    qy::bench::keep(neue);
  });
  qy::bench::report("contest.testmulti_50k", testUs, "us");
}

}  // namespace

int main(int argc, char** argv) {
  qy::bench::Start<QCoreApplication> program(
      argc, argv, {&qy::foundationLayer, &qy::storageLayer, &qy::refdataLayer, &qy::settingsLayer, &qy::contestLayer});
  oSetups->getContest()->MeldungenUnterdruecken = true;  // no dialogs while timing
  // Logs without a header; the DOK contest's log is named by its header.
  measure("contest.dupe_check_1k", 101, 1000, false);
  measure("contest.dupe_check_50k", 102, 50000, true);
  measureDokContest(50000);
}
