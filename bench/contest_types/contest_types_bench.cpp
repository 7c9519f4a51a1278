// Every contest type of the rule set, each in a log of 5,000 and of 50,000
// contacts with the prefixes a new data folder takes from the installed
// country file (as the program at its first start): the log window's first
// opening of a log no judge has seen, its opening again, the save of a
// contact made before every stored one, and the closing after it. Each
// contest type's figure is printed, by the clock and by the process's CPU
// time, and for each road and size the slowest type beside the cheapest
// (by either), and the largest growth from 5,000 to 50,000 beside n log n. bench/README.md says what each figure times and
// its goal. Contest type codes given as arguments run those types alone,
// and "5k" or "50k" among them that size alone.

#include <QApplication>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_start.h"
#include "bench/bench_util.h"
#include "bench/log_window_session.h"
#include "contest/contest_layer.h"
#include "contest/rules/contest_blocks.h"
#include "contest/rules/contest_fkt.h"
#include "contest/tables/contest_keys.h"
#include "controls/controls_layer.h"
#include "foundation/foundation_layer.h"
#include "foundation/records/record_types.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "layout/layout_layer.h"
#include "mainwindow/first_start/start_prefixes.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "storage/storage_layer.h"

namespace {

using namespace Qt::StringLiterals;
using namespace qy::bench;

// Stations of many countries: the prefix, its DXCC entity and continent,
// and what the station sends where an exchange asks for a state, a zone
// or a district.
struct Country {
  const char16_t* prefix;
  const char16_t* dxcc;
  const char16_t* continent;
  const char16_t* sends;
};
const Country countries[] = {
    {u"DL1", u"DL", u"EU", u"14"}, {u"DK5", u"DL", u"EU", u"14"}, {u"F5", u"F", u"EU", u"14"},
    {u"G4", u"G", u"EU", u"14"},   {u"I2", u"I", u"EU", u"15"},   {u"OK1", u"OK", u"EU", u"15"},
    {u"SP5", u"SP", u"EU", u"15"}, {u"EA3", u"EA", u"EU", u"14"}, {u"ON4", u"ON", u"EU", u"14"},
    {u"W1", u"K", u"NA", u"MA"},   {u"K3", u"K", u"NA", u"PA"},   {u"W6", u"K", u"NA", u"CA"},
    {u"N4", u"K", u"NA", u"FL"},   {u"VE3", u"VE", u"NA", u"ON"}, {u"XE1", u"XE", u"NA", u"DF"},
    {u"JA1", u"JA", u"AS", u"25"}, {u"VK2", u"VK", u"OC", u"30"}, {u"ZS6", u"ZS", u"AF", u"38"},
    {u"PY2", u"PY", u"SA", u"11"}, {u"UA3", u"UA", u"EU", u"16"}, {u"OH2", u"OH", u"EU", u"15"},
    {u"HA5", u"HA", u"EU", u"15"}, {u"S5", u"S5", u"EU", u"15"},  {u"OE1", u"OE", u"EU", u"15"},
};

// A new log of the contest type with count contacts made in its period,
// two seconds apart, as another tool leaves it: numbered in time order,
// nothing of the judge's. It is the facade's current log, with the rules
// of the contest; answers its number.
int newLog(Facade& facade, char16_t typ, int count) {
  facade.header.Clear();
  TContestKopf k = facade.header.getRecKopf();
  k.typ = std::uint8_t(typ);
  qy::setShortText(k.Name, u"Bench"_s);
  qy::setShortText(k.Call, u"DL1ABC"_s);
  qy::setShortText(k.DOK, u"D01"_s);
  qy::setShortText(k.MLOC, u"JO62QM"_s);
  k.Teilnahmeart = 1;
  k.kqslw = 'N';
  k.NutzeZus.setRaw(255);
  facade.header.setRec(k);
  facade.header.Add();
  const int log = facade.header.getRecKopf().Nummer;
  facade.extra.Clear();
  auto z = std::make_unique<TContestKopfZus>(facade.extra.getRecKopfZus());
  z->Nummer = log;
  facade.extra.setRec(*z);
  facade.extra.Add();
  facade.rec = TContestRec();
  oContestFkt->InitContestRec(facade.rec, facade.header, QChar(typ), false, 1);
  const TContestRec& rec = facade.rec;
  QList<QChar> bands;
  for (int i = 1; i <= 100; ++i)
    if (!rec.BandArray[i].isNull()) bands << rec.BandArray[i];
  QStringList modes;
  for (int i = 1; i <= 100; ++i)
    if (!rec.ModeArray[i].isEmpty()) modes << rec.ModeArray[i];
  if (bands.isEmpty()) bands << u'e';
  if (modes.isEmpty()) modes << u"CW"_s;
  std::int32_t start = oDates->DateStringToDate(rec.DatumVon, DefaultDatePicture);
  if (start <= 0) start = 739000;
  TdbContest q(facade.header.GetQSOTyp(), log);
  q.StartCache(false);
  for (int i = 0; i < count; ++i) {
    const Country& c = countries[i % std::size(countries)];
    const QString sends = QString::fromUtf16(c.sends);
    const QString call = QString::fromUtf16(c.prefix) + QString::number(i, 36).toUpper();
    q.Clear();
    q.setclCALL(call);
    q.setclPrefix(QString::fromUtf16(c.prefix));
    q.setclDXCC(QString::fromUtf16(c.dxcc));
    q.setclCont(QString::fromUtf16(c.continent));
    q.setclBandcode(bands[i % bands.size()]);
    q.setclMode(modes[(i / bands.size()) % modes.size()]);
    q.setclDOK(QChar(u'A' + i % 26) + QString::number(10 + i % 40).rightJustified(2, u'0'), QChar(u'A' + i % 26));
    q.setclLOC(u"J"_s + QChar(u'L' + i % 4) + QString::number(40 + i % 20) + QChar(u'A' + i % 24) +
               QChar(u'A' + i / 24 % 24));
    q.setclCall2(sends);
    q.setclWAZ(sends);
    q.setclRSTs(u"599"_s + QString::number(i + 1).rightJustified(3, u'0'));
    q.setclRSTr(u"599"_s + sends);
    q.setcllfdNummer(i + 1);
    q.setclDatum(start + 2 * i / 86400);
    q.setclZeit(2 * i % 86400);
    q.Add(eDBAddStd);
  }
  q.EndCache(true);
  return log;
}

// The roads timed, in milliseconds, of one contest type at one size: by
// the clock, and the process's CPU time (what the road cost whatever else
// the machine runs).
struct Roads {
  double open = 0, reopen = 0, late = 0, close = 0;
  double openCpu = 0, reopenCpu = 0, lateCpu = 0, closeCpu = 0;
};

// Runs body once, its wall and CPU milliseconds into wall and cpu.
template <class Body>
void timed(double& wall, double& cpu, Body&& body) {
  const WallAndCpu t = wallAndCpuOnce(body);
  wall = t.wallUs / 1000.0;
  cpu = t.cpuUs / 1000.0;
}

Roads roadsOf(Facade& facade, char16_t typ, int count) {
  const int log = newLog(facade, typ, count);
  withoutJudgeMarks(logTable(facade, log).path);
  Roads r;
  std::unique_ptr<qy::ContestLogModel> m;
  timed(r.open, r.openCpu, [&] { m = openWindow(); });
  closeWindow(m);
  timed(r.reopen, r.reopenCpu, [&] { m = openWindow(); });
  TdbContest& q = *m->dbContestQSO;
  const bool found = q.Erste(qy::keyDatumZeit, eDBLimit1);
  const std::int32_t first = found ? q.clDatum() : 739000;
  q.Clear();
  timed(r.late, r.lateCpu, [&] { save(*m, u"DL9LATE"_s, first - 1, 3600); });
  timed(r.close, r.closeCpu, [&] { closeWindow(m); });
  // The log goes again, so that the next type's log finds the file as
  // small as this one did.
  const LogTable table = logTable(facade, log);
  sqlite3* db = nullptr;
  sqlite3_open(QFile::encodeName(table.path).constData(), &db);
  sqlite3_busy_timeout(db, 30000);
  if (sqlite3_exec(db, ("DROP TABLE " + table.table).toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
    std::fprintf(stderr, "the log stays: %s\n", sqlite3_errmsg(db));
  sqlite3_close(db);
  return r;
}

const char* const roadNames[] = {"open", "reopen", "late_entry", "close"};
double roadTime(const Roads& r, int road) {
  const double times[] = {r.open, r.reopen, r.late, r.close};
  return times[road];
}
double roadCpu(const Roads& r, int road) {
  const double times[] = {r.openCpu, r.reopenCpu, r.lateCpu, r.closeCpu};
  return times[road];
}

}  // namespace

int main(int argc, char** argv) {
  Start<QApplication> program(argc, argv,
                              {&qy::foundationLayer, &qy::storageLayer, &qy::refdataLayer, &qy::settingsLayer,
                               &qy::contestLayer, &qy::foundationWindowsLayer, &qy::controlsLayer,
                               &qy::layoutLayer});
  oSetups->getContest()->MeldungenUnterdruecken = true;
  if (!qy::installStartPrefixes(qy::installedCountryFile()))
    std::fprintf(stderr, "no prefixes from the country file: the calls resolve to nothing\n");
  Facade facade;
  qy::Hook<qy::ContestModuleAccess>::Scope scope{&facade};
  // Codes given as arguments: those types alone (to look at one of them);
  // a size given: that size alone.
  std::vector<char16_t> types;
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "5k" || a == "50k")
      sizes.push_back(std::atoi(argv[i]) * 1000);
    else
      types.push_back(char16_t(std::atoi(argv[i])));
  }
  if (types.empty()) types = qy::contestBlockCodes();
  if (sizes.empty()) sizes = {5000, 50000};
  std::map<std::pair<int, char16_t>, Roads> roads;
  for (const int size : sizes) {
    const std::string n = std::to_string(size / 1000) + "k";
    for (const char16_t typ : types) {
      const Roads r = roadsOf(facade, typ, size);
      roads[{size, typ}] = r;
      for (int road = 0; road < 4; ++road) {
        const std::string type = ".type_" + std::to_string(int(typ));
        report("contest_types." + std::string(roadNames[road]) + "_" + n + type, roadTime(r, road), "ms");
        report("contest_types." + std::string(roadNames[road]) + "_cpu_" + n + type, roadCpu(r, road), "ms");
      }
    }
    // The slowest type beside the cheapest, by the clock and by CPU time.
    for (int road = 0; road < 4; ++road) {
      for (const bool cpu : {false, true}) {
        const auto time = [&](char16_t typ) {
          return cpu ? roadCpu(roads[{size, typ}], road) : roadTime(roads[{size, typ}], road);
        };
        double slowest = 0, cheapest = 1e300;
        for (const char16_t typ : types) {
          slowest = std::max(slowest, time(typ));
          cheapest = std::min(cheapest, time(typ));
        }
        report("contest_types." + std::string(roadNames[road]) + (cpu ? "_cpu_" : "_") + n + "_slowest", slowest,
               "ms", cheapest);
      }
    }
  }
  // The largest growth from 5,000 to 50,000 beside n log n's.
  if (sizes.size() < 2) return 0;
  const double nLogN = 50000.0 * std::log(50000.0) / (5000.0 * std::log(5000.0));
  for (int road = 0; road < 4; ++road) {
    double growth = 0;
    for (const char16_t typ : types)
      growth = std::max(growth, roadTime(roads[{50000, typ}], road) / roadTime(roads[{5000, typ}], road));
    report("contest_types." + std::string(roadNames[road]) + "_growth", growth, "times", nLogN);
  }
}
