// The ADIF import of 20,000 contacts into a new log of a DOK contest, in
// contacts per second, against reading the same file and inserting its
// rows with one prepared SQLite statement in one transaction. A second
// yardstick shows what the stored layout costs by itself: the rows the
// import stored, inserted again contact by contact into empty copies of the
// log and call-book tables with all their keys.

#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "bench/bench_start.h"
#include "bench/bench_util.h"
#include "bench/raw_statement.h"
#include "contest/contest_layer.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/dat_contest.h"
#include "contest/tables/db_contest.h"
#include "dialogs/configuration/contest_module_access.h"
#include "foundation/foundation_layer.h"
#include "logwindow/model/adif_import.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "storage/database/table_groups.h"
#include "storage/storage_layer.h"

namespace {

// The number of contacts; a profiler run may ask for fewer as its first
// argument.
int kQsos = 20000;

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

QString writeAdifFile(const QString& path) {
  const char* bands[] = {"80M", "40M", "20M", "15M", "10M"};
  QByteArray text = "generated\n<ADIF_VER:5>3.1.0 <EOH>\n";
  for (int i = 0; i < kQsos; ++i) {
    QByteArray call = "DL" + QByteArray::number(i % 10);
    for (int n = i / 10, j = 0; j < 4; ++j, n /= 26) call += char('A' + n % 26);
    const QByteArray timeOn =
        QByteArray::number(i % 1440 / 60).rightJustified(2, '0') + QByteArray::number(i % 60).rightJustified(2, '0');
    const QByteArray dok = "B" + QByteArray::number(i % 40).rightJustified(2, '0');
    text += "<CALL:" + QByteArray::number(call.size()) + ">" + call + " <QSO_DATE:8>2026030" +
            QByteArray::number(7 + i / 1440 % 2) + " <TIME_ON:4>" + timeOn + " <MODE:2>CW <BAND:3>" + bands[i % 5] +
            " <RST_SENT:3>599 <RST_RCVD:3>599 <DARC_DOK:3>" + dok + " <EOR>\n";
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
  const std::vector<qy::AdifRecord> records = qy::adifRecords(QString::fromLatin1(f.readAll()));
  sqlite3* db = nullptr;
  sqlite3_open(dbPath.toUtf8().constData(), &db);
  sqlite3_exec(
      db,
      "CREATE TABLE qso(call TEXT, qso_date TEXT, time_on TEXT, mode TEXT, band TEXT, rsts TEXT, rstr TEXT, dok TEXT)",
      nullptr, nullptr, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  {
    qy::bench::Raw insert(db, "INSERT INTO qso VALUES(?,?,?,?,?,?,?,?)");
    const char* tags[] = {"CALL", "QSO_DATE", "TIME_ON", "MODE", "BAND", "RST_SENT", "RST_RCVD", "DARC_DOK"};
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
// with all their keys, one statement run per row as a save runs it, in a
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
      qy::bench::Raw schema(source, "SELECT sql FROM sqlite_master WHERE tbl_name=? AND sql IS NOT NULL");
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
        if (sqlite3_step(stmt) != SQLITE_DONE) std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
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

}  // namespace

int main(int argc, char** argv) {
  qy::bench::Start<QCoreApplication> program(
      argc, argv, {&qy::foundationLayer, &qy::storageLayer, &qy::refdataLayer, &qy::settingsLayer, &qy::contestLayer});
  if (argc > 1) kQsos = std::max(1, std::atoi(argv[1]));
  oSetups->GlobCall_ = QStringLiteral("DL1ABC");
  Facade facade;
  qy::Hook<qy::ContestModuleAccess>::Scope facadeScope(&facade);

  namespace mt = qy::multiTyp;
  TContestRec& r = facade.rec;
  const QChar bands[] = {u'b', u'c', u'e', u'g', u'i'};
  for (int i = 0; i < 5; ++i) r.BandArray[i + 1] = bands[i];
  r.ModeArray[1] = QStringLiteral("CW");
  r.RST2caption = QStringLiteral("DOK");
  r.ZweitRSTr = mt::dok;
  r.ZweitRSTs = mt::serialOverLog;
  r.MultiSet.include(mt::dok);
  {
    TdbContest t(eContestKopf, 0);
    t.Clear();
    TContestKopf k = t.getRecKopf();
    k.typ = 'x';
    qy::setShortText(k.Name, QStringLiteral("DOK-Contest"));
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

  const QString adifFile = writeAdifFile(program.path() + QStringLiteral("/log.adi"));
  const double raw = rawInsert(adifFile, program.path() + QStringLiteral("/raw.db"));

  qy::ContestLogModel model(0, nullptr);
  model.FormCreate(1080);
  model.DoOnFormShow();
  const auto start = std::chrono::steady_clock::now();
  qy::AdifImportFile reader(r);
  QStringList left, right;
  reader.LadeListeLinks(adifFile, left, right);
  const qy::AdifImportCounts z = qy::importAdif(model, *reader.tsadifdatei, right, true, true);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (z.imported != kQsos) std::fprintf(stderr, "%s\n", qPrintable(z.message()));
  qy::bench::report("logwindow.adif_import_raw_insert", double(kQsos) / raw, "contacts/s");
  qy::bench::report("logwindow.adif_import", double(z.imported) / seconds, "contacts/s", double(kQsos) / raw);
  qy::bench::report(
      "logwindow.adif_import_stored_rows",
      storedRowsPerSecond(program.path(), qy::contestTableName(eContestQSO, facade.header.getRecKopf().Nummer),
                          program.path() + QStringLiteral("/stored.db")),
      "contacts/s");
  return 0;
}
