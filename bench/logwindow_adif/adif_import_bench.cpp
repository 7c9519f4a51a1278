// The ADIF import of a 2,000-record file of another log book (a contest
// logger's: CR LF, a record a line, APP_ tags, STX, SRX and SRX_STRING,
// names with umlauts in UTF-8, a second radio's records a little out of
// time order) into a new log of a DOK contest, without duplicates and so
// without questions: the seconds it takes, and its contacts per second
// against the floor of the stored layout (below). The seconds after the
// last record (the batch's commit, the re-judge of the log where records
// came out of order, the counts) are reported apart, with their share of
// the whole. Two yardsticks: reading the file and inserting its rows with
// one prepared SQLite statement in one transaction, and the stored-rows
// floor: the rows the import stored, inserted again contact by contact
// into empty copies of the log and call-book tables with all their keys
// and triggers. Then the same logger's files of 10,000 and 50,000 contacts,
// each what a record costs against the 2,000-record file's.

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_start.h"
#include "bench/bench_util.h"
#include "bench/raw_statement.h"
#include "contest/contest_layer.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/dat_contest.h"
#include "contest/tables/db_contest.h"
#include "dialogs/configuration/contest_module_access.h"
#include "foundation/dates/vqdates.h"
#include "foundation/foundation_layer.h"
#include "logwindow/model/adif_import.h"
#include "logwindow/model/adif_import_reader.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "storage/database/table_groups.h"
#include "storage/storage_layer.h"

namespace {

// The number of contacts of the main file.
constexpr int kQsos = 2000;

// The facade's part: the rule record and the header tables of the log.
struct Facade : qy::ContestModuleAccess {
  TContestRec& AktContestRec() override { return rec; }
  TdbContest& aktdbContestKopf() override { return header; }
  TdbContest& aktdbContestKopfZus() override { return extra; }
  QString ImportDateiname() override { return {}; }
  TContestRec rec;
  TdbContest header{eContestKopf, 0};
  TdbContest extra{eContestKopfZus, 0};
};

QByteArray field(const char* tag, const QByteArray& value) {
  return QByteArray("<") + tag + ':' + QByteArray::number(value.size()) + '>' + value + ' ';
}

// The seconds between two contacts of the files.
constexpr qint64 kSpacing = 40;

// A contest logger's file of `records` contacts from 14.03.2026 14:00,
// kSpacing seconds apart, 40 contacts a band in turn, CW and a few SSB;
// every lateEvery-th contact made lateBy seconds before the one logged
// before it (on a second radio, or by a second station whose log was
// merged in).
QString writeAdifFile(const QString& path, int records, int lateEvery, int lateBy) {
  const char* bands[][2] = {{"80M", "3.5"}, {"40M", "7.0"}, {"20M", "14.0"}, {"15M", "21.0"}, {"10M", "28.0"}};
  const char* names[] = {"Jürgen", "Björn", "Käthe", "Uwe", "Jörg", "Hans", "Günter", "Rüdiger"};
  QByteArray text = "FieldLog 4.2 ADIF export\r\n" + field("ADIF_VER", "3.1.4") + field("PROGRAMID", "FieldLog") +
                    "\r\n<USERDEF1:12:N>FIELDLOG_PTS\r\n<EOH>\r\n";
  const qint64 start = 14 * 3600;
  for (int i = 0; i < records; ++i) {
    QByteArray call = QByteArray(i % 3 == 0 ? "DK" : "DL") + QByteArray::number(i % 10);
    for (int n = i / 10, j = 0; j < 3; ++j, n /= 26) call += char('A' + n % 26);
    const auto& band = bands[i / 40 % 5];
    const bool late = i % lateEvery == lateEvery - 1 && qint64(i) * kSpacing >= lateBy;
    const qint64 second = start + qint64(i) * kSpacing - (late ? lateBy : 0);
    const qint64 day = second / 86400, inDay = second % 86400;
    const QByteArray timeOn = QByteArray::number(inDay / 3600).rightJustified(2, '0') +
                              QByteArray::number(inDay / 60 % 60).rightJustified(2, '0') +
                              QByteArray::number(inDay % 60).rightJustified(2, '0');
    const bool ssb = i % 7 == 3;
    const QByteArray dok = QByteArray(1, char('A' + i % 26)) + QByteArray::number(i % 40).rightJustified(2, '0');
    text += field("CALL", call) + field("BAND", band[0]) + field("FREQ", QByteArray(band[1]) + "2" +
                                                                    QByteArray::number(i % 90).rightJustified(2, '0')) +
            field("MODE", ssb ? "SSB" : "CW") + field("QSO_DATE", QDate(2026, 3, 14).addDays(day).toString(u"yyyyMMdd").toLatin1()) +
            field("TIME_ON", timeOn) + field("TIME_OFF", timeOn) + field("RST_SENT", ssb ? "59" : "599") +
            field("RST_RCVD", ssb ? "59" : "599") + field("STX", QByteArray::number(i + 1)) +
            field("SRX", QByteArray::number(i * 7 % 500 + 1)) + field("SRX_STRING", dok) +
            field("NAME", names[i % 8]) + field("APP_FIELDLOG_RADIO", late ? "2" : "1") +
            field("FIELDLOG_PTS", "1") + "<EOR>\r\n";
  }
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(text);
  return path;
}

// The baseline: the file read and its rows inserted with one statement in
// one transaction; seconds taken.
double rawInsert(const QString& adifFile, const QString& dbPath) {
  const auto start = std::chrono::steady_clock::now();
  QFile f(adifFile);
  f.open(QIODevice::ReadOnly);
  const std::vector<qy::AdifRecord> records = qy::readAdifFile(f.readAll()).records;
  sqlite3* db = nullptr;
  sqlite3_open(dbPath.toUtf8().constData(), &db);
  sqlite3_exec(
      db,
      "CREATE TABLE qso(call TEXT, qso_date TEXT, time_on TEXT, mode TEXT, band TEXT, stx TEXT, srx TEXT, dok TEXT)",
      nullptr, nullptr, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  {
    qy::bench::Raw insert(db, "INSERT INTO qso VALUES(?,?,?,?,?,?,?,?)");
    const char* tags[] = {"CALL", "QSO_DATE", "TIME_ON", "MODE", "BAND", "STX", "SRX", "SRX_STRING"};
    for (const qy::AdifRecord& record : records) {
      for (int i = 0; i < 8; ++i) qy::bench::bindText(insert.stmt, i + 1, record.value(QString::fromLatin1(tags[i])));
      sqlite3_step(insert.stmt);
      sqlite3_reset(insert.stmt);
    }
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The rows of a table in row order, copied out of the statement.
std::vector<std::vector<sqlite3_value*>> tableRows(sqlite3* db, const QString& table) {
  std::vector<std::vector<sqlite3_value*>> z;
  qy::bench::Raw read(db, ("SELECT * FROM " + table + " ORDER BY rowid").toUtf8().constData());
  while (sqlite3_step(read.stmt) == SQLITE_ROW) {
    z.emplace_back();
    for (int c = 0; c < sqlite3_column_count(read.stmt); ++c)
      z.back().push_back(sqlite3_value_dup(sqlite3_column_value(read.stmt, c)));
  }
  return z;
}

// The floor of the stored layout: each contact's log row and call-book row,
// as the import stored them, inserted again into empty copies of both tables
// with all their keys and triggers, one statement run per row as a save runs it, in a
// transaction committed every 1 000 contacts as the import's batch does. No
// check and no savepoint: the least that storing contact by contact costs.
// Contacts per second.
double storedRowsPerSecond(const QString& folder, const QString& logTable, const QString& dbPath) {
  struct Source {
    QString file, table;
  };
  const Source sources[] = {
      {qy::tableGroupFileName(eTreiberTabUserContest), logTable},
      {qy::tableGroupFileName(eTreiberTabUserCalls), QStringLiteral("QY6CBUCH")},
  };
  sqlite3* db = nullptr;
  sqlite3_open(dbPath.toUtf8().constData(), &db);
  // The program's connection settings.
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA cache_size=-32768; PRAGMA temp_store=MEMORY", nullptr,
               nullptr, nullptr);
  std::vector<std::vector<std::vector<sqlite3_value*>>> rows;
  for (const Source& q : sources) {
    sqlite3* source = nullptr;
    sqlite3_open_v2((folder + u'/' + q.file).toUtf8().constData(), &source, SQLITE_OPEN_READONLY, nullptr);
    {
      // The table with its keys and triggers, and the program's own tables
      // beside it ("qy_..."), which the triggers write to, with theirs:
      // every table before any trigger.
      qy::bench::Raw schema(source,
                            "SELECT sql FROM sqlite_master WHERE (tbl_name=? OR tbl_name LIKE 'qy\\_%' ESCAPE '\\') "
                            "AND sql IS NOT NULL ORDER BY type='trigger'");
      qy::bench::bindText(schema.stmt, 1, q.table);
      while (sqlite3_step(schema.stmt) == SQLITE_ROW)
        sqlite3_exec(db, reinterpret_cast<const char*>(sqlite3_column_text(schema.stmt, 0)), nullptr, nullptr,
                     nullptr);
    }
    rows.push_back(tableRows(source, q.table));
    sqlite3_close(source);
  }
  const std::size_t contacts = std::min(rows[0].size(), rows[1].size());
  double perSecond = 0;
  if (contacts > 0) {
    std::vector<std::unique_ptr<qy::bench::Raw>> inserts;
    for (std::size_t t = 0; t < rows.size(); ++t) {
      const QString placeholders = QStringLiteral("?,").repeated(qsizetype(rows[t][0].size())).chopped(1);
      const QString sql = QStringLiteral("INSERT INTO %1 VALUES(%2)").arg(sources[t].table, placeholders);
      inserts.push_back(std::make_unique<qy::bench::Raw>(db, sql.toUtf8().constData()));
    }
    const auto start = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (std::size_t k = 0; k < contacts; ++k) {
      for (std::size_t t = 0; t < rows.size(); ++t) {
        sqlite3_stmt* stmt = inserts[t]->stmt;
        for (std::size_t c = 0; c < rows[t][k].size(); ++c) sqlite3_bind_value(stmt, int(c) + 1, rows[t][k][c]);
        if (sqlite3_step(stmt) != SQLITE_DONE) {
          // A floor that stores nothing measures nothing.
          std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
          std::exit(1);
        }
        sqlite3_reset(stmt);
      }
      if (k % 1000 == 999) sqlite3_exec(db, "COMMIT; BEGIN", nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    perSecond = double(contacts) / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  for (auto& table : rows)
    for (auto& row : table)
      for (sqlite3_value* v : row) sqlite3_value_free(v);
  sqlite3_close(db);
  return perSecond;
}

// What one import took: the contacts stored, the seconds in all and those
// after the last record.
struct Import {
  int stored = 0;
  double seconds = 0;
  double afterLastRecord = 0;
};

// Imports the file of `records` contacts, with both checks, into a new log
// of the facade's contest, which the facade then holds. The contest lasts
// from 14.03.2026 14:00 for the whole days the file's contacts take, so
// that every record lies inside it: a record the import does not store
// makes the figures worthless, and the program ends.
Import importInto(Facade& facade, const QString& adifFile, int records) {
  {
    TdbContest t(eContestKopf, 0);
    t.Clear();
    TContestKopf k = t.getRecKopf();
    k.typ = 'x';
    qy::setShortText(k.Name, QStringLiteral("DOK-Contest"));
    const int days = int((qint64(records - 1) * kSpacing + 60) / 86400) + 1;
    k.DatumVon = oDates->DMYtoDate(14, 3, 2026);
    k.DatumBis = k.DatumVon + days;
    k.ZeitVon = 14 * 3600;
    k.ZeitBis = 13 * 3600 + 59 * 60;
    t.setRec(k);
    t.Add();
    TdbContest z(eContestKopfZus, 0);
    z.Clear();
    auto extra = std::make_unique<TContestKopfZus>(z.getRecKopfZus());
    extra->Nummer = t.getRecKopf().Nummer;
    z.setRec(*extra);
    z.Add();
    facade.header.FindeNr(t.getRecKopf().Nummer);
    if (!facade.extra.FindeNr(t.getRecKopf().Nummer)) facade.extra.Clear();
  }
  qy::ContestLogModel model(0, nullptr);
  model.FormCreate(1080);
  model.DoOnFormShow();
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  qy::AdifImportFile reader(facade.rec, model.GetTyp());
  QStringList left, right;
  reader.LadeListeLinks(adifFile, left, right);
  Clock::time_point lastRecord = start;
  const qy::AdifImportCounts z =
      qy::importAdif(model, *reader.tsadifdatei, right, true, true, [&](int done, int total) {
        if (done == total) lastRecord = Clock::now();
        return true;
      });
  const auto end = Clock::now();
  model.PreFormDestroy();
  if (z.imported != records) {
    std::fprintf(stderr, "bench_logwindow_adif: %d of %d records stored, the figures measure another case\n%s\n",
                 z.imported, records, qPrintable(z.message().left(2000)));
    std::exit(1);
  }
  return {z.imported, std::chrono::duration<double>(end - start).count(),
          std::chrono::duration<double>(end - lastRecord).count()};
}

// An import of a file of `records` contacts: its contacts a second, and
// its microseconds per record with their ratio to perRecordBase (those of
// the smallest file); answers its microseconds per record.
double reportFileSize(const Import& imported, int records, double perRecordBase) {
  const std::string name = "logwindow.adif_import_records_" + std::to_string(records);
  const double perRecord = imported.seconds * 1e6 / records;
  qy::bench::report(name, double(imported.stored) / imported.seconds, "contacts/s");
  if (perRecordBase > 0)
    qy::bench::report(name + "_per_record", perRecord, "us", perRecordBase);
  else
    qy::bench::report(name + "_per_record", perRecord, "us");
  return perRecord;
}

}  // namespace

int main(int argc, char** argv) {
  qy::bench::Start<QCoreApplication> program(
      argc, argv, {&qy::foundationLayer, &qy::storageLayer, &qy::refdataLayer, &qy::settingsLayer, &qy::contestLayer});
  // A profiler run names the number of records as its first argument: the
  // import of that file alone.
  const int profiled = argc > 1 ? std::max(1, std::atoi(argv[1])) : 0;
  oSetups->GlobCall_ = QStringLiteral("DL1ABC");
  Facade facade;
  qy::Hook<qy::ContestModuleAccess>::Scope facadeScope(&facade);

  namespace mt = qy::multiTyp;
  TContestRec& r = facade.rec;
  const QChar bands[] = {u'b', u'c', u'e', u'g', u'i'};
  for (int i = 0; i < 5; ++i) r.BandArray[i + 1] = bands[i];
  r.ModeArray[1] = QStringLiteral("CW");
  r.ModeArray[2] = QStringLiteral("SSB");
  r.RST2caption = QStringLiteral("Nr");
  r.RST3caption = QStringLiteral("DOK");
  r.ZweitRSTs = mt::serialOverLog;
  r.ZweitRSTr = mt::serialOverLog;
  r.DrittRSTr = mt::dok;
  r.MultiSet.include(mt::dok);
  r.Callbegrenzung = CallBand;
  const auto file = [&](const char* name, int records, int lateEvery, int lateBy) {
    return writeAdifFile(program.path() + u'/' + QLatin1StringView(name), records, lateEvery, lateBy);
  };
  if (profiled > 0) {
    reportFileSize(importInto(facade, file("log.adi", profiled, 50, 120), profiled), profiled, 0);
    return 0;
  }
  const QString adifFile = file("log.adi", kQsos, 50, 120);
  const double raw = rawInsert(adifFile, program.path() + QStringLiteral("/raw.db"));
  const Import imported = importInto(facade, adifFile, kQsos);
  const double floor =
      storedRowsPerSecond(program.path(), qy::contestTableName(eContestQSO, facade.header.getRecKopf().Nummer),
                          program.path() + QStringLiteral("/stored.db"));
  qy::bench::report("logwindow.adif_import_raw_insert", double(kQsos) / raw, "contacts/s");
  qy::bench::report("logwindow.adif_import_stored_rows", floor, "contacts/s");
  qy::bench::report("logwindow.adif_import", double(imported.stored) / imported.seconds, "contacts/s", floor);
  qy::bench::report("logwindow.adif_import_" + std::to_string(kQsos), imported.seconds, "s");
  qy::bench::report("logwindow.adif_import_after_last_record", imported.afterLastRecord, "s", imported.seconds);
  // A second station's log merged in: every tenth contact two hours early,
  // which moves first multipliers and so has the whole log judged again.
  const Import merged = importInto(facade, file("merged.adi", kQsos, 10, 7200), kQsos);
  qy::bench::report("logwindow.adif_import_merged_" + std::to_string(kQsos), merged.seconds, "s");
  qy::bench::report("logwindow.adif_import_merged_after_last_record", merged.afterLastRecord, "s", merged.seconds);
  // The same logger's files of 2,000, 10,000 and 50,000 contacts, each
  // into a new log: what a record costs must not grow with the file.
  const double base = reportFileSize(imported, kQsos, 0);
  for (const int records : {10000, 50000})
    reportFileSize(importInto(facade, file("large.adi", records, 50, 120), records), records, base);
  return 0;
}
