// The free-text search of a list: each worked example of the contest log
// list analysed to its WHERE text, against one comparison written by the
// field conditions for the same column and value; and "letzte 10 QSOs mit
// N0CALL" analysed and run over a log book of 50,000 contacts (its last ten
// rows), against the same WHERE and limit run as one prepared statement of
// plain SQLite.

#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>

#include "bench/bench_start.h"
#include "bench/bench_util.h"
#include "foundation/foundation_layer.h"
#include "foundation/strings/vqstrings.h"
#include "logbook/logbook_layer.h"
#include "logbook/match/match_qso.h"
#include "logbook/search/such_regel_manager.h"
#include "logbook/store/db_qso.h"
#include "logbook/tables/dat_qso.h"
#include "refdata/refdata_layer.h"
#include "settings/projects/project.h"
#include "settings/settings_layer.h"
#include "storage/database/sql_query.h"
#include "storage/storage_layer.h"

namespace {

// Times the phrase analyser alone and then together with a database query, each beside a cheaper
// reference. Both measurements drive a TvqSuchRegelManager the same way: set the phrase, register
// the one searchable column, then execute, which returns the WHERE text and fills a limit. The log
// book run leaves its last WHERE and limit behind, and the plain SQLite statement is built from
// them, so it can only be prepared afterwards.
const QString nouns = QStringLiteral("Call,Rufzeichen,QSO,QSOs");

// Called in every timed run, so the fields are reset before the column is added again to the same
// manager.
void registerLogList(TvqSuchRegelManager& m) {
  m.ResetFelder();
  m.AddFeld(0, QStringLiteral("Call"), eMatchBeginntMit, eStrCall, false, QString(), false);
}

void measurePhrases() {
  TvqSuchRegelManager manager(nullptr, true);
  const QString examples[] = {QStringLiteral("letzte 10 QSOs mit N0CALL"),
                              QStringLiteral("Rufzeichen leer"),
                              QStringLiteral("N0CALL oder nicht N1CALL"),
                              QStringLiteral("davon N0CALL oder nicht N1CALL")};
  // The run number modulo 4 rotates through the phrases, so the median covers a mix of them rather
  // than a single one.
  const double us = qy::bench::medianMicroseconds(2000, [&](int i) {
    manager.SetSuchbegriff(examples[i % 4]);
    registerLogList(manager);
    std::int32_t limit = 0;
    qy::bench::keep(manager.execute(nouns, limit, QStringLiteral("F")).size());
  });
  const double one = qy::bench::medianMicroseconds(2000, [&](int) {
    qy::bench::keep(oMatchQSO
                        ->ErstelleSQL(0, QStringLiteral("Call"), eMatchBeginntMit,
                                      QStringLiteral("N0CALL"), true, eStrCall)
                        .size());
  });
  qy::bench::report("logbook.search_phrase", us, "us", one);
}

// Station i: distinct calls, every 500th one N0CALL.
QString stationCall(int i) {
  // Remainder 7 occurs once in each 500 numbers, so 50,000 contacts hold 100 matches, the last at
  // i = 49507.
  if (i % 500 == 7) return QStringLiteral("N0CALL");
  QString call = QStringLiteral("DL") + QChar(u'0' + i % 10);
  // Writes i / 10 as three base-26 letters, lowest first: i = 1234 gives digit 4, then 123 becomes
  // T, E, A, so DL4TEA. Calls would repeat only from i = 175,760 on.
  for (int n = i / 10, k = 0; k < 3; ++k, n /= 26) call += QChar(u'A' + n % 26);
  return call;
}

// UCASE for the plain connection, as the program's database registers it.
void ucase(sqlite3_context* context, int, sqlite3_value** values) {
  if (sqlite3_value_type(values[0]) == SQLITE_NULL) return sqlite3_result_null(context);
  const QString text = QString::fromUtf8(
      reinterpret_cast<const char*>(sqlite3_value_text(values[0])), sqlite3_value_bytes(values[0]));
  const QByteArray upper = oStrings->AnsiUpperCase(text).toUtf8();
  // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because upper is destroyed on
  // return.
  sqlite3_result_text(context, upper.constData(), int(upper.size()), SQLITE_TRANSIENT);
}

void measureLogBook() {
  TdbProject project(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
  project.Clear();
  project.InitProjectQY3();
  project.setName(QStringLiteral("Bench"));
  project.neuRecProject.LL.DateiTyp = 9;
  qy::setShortText(project.neuRecProject.LL.Logbuchprogramm, QStringLiteral("QUILLORY7"));
  project.Add(QStringLiteral("bench"));
  TdbQSO log(&project, eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
  log.StartCache(false);
  for (int i = 0; i < 50000; ++i) {
    log.Clear();
    log.LbSet(2, stationCall(i));
    // The day stays within 1 to 28, so it is valid in every month, and the month advances every
    // 5,000 contacts: i = 12345 gives 26.03.2024.
    log.LbSet(1, QStringLiteral("%1.%2.2024").arg(1 + i % 28, 2, 10, QChar(u'0')).arg(1 + i / 5000 % 12, 2, 10, QChar(u'0')));
    log.LbSet(28, QStringLiteral("%1:%2").arg(i / 60 % 24, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0')));
    log.LbSet(16, QStringLiteral("CW"));
    log.Add(eDBAddFast, false);
  }
  log.EndCache(true);

  TSqLiteDriver* driver = log.getDB()->sqlite();
  const QString table = driver->tableName();
  // The sign of the limit carries the direction: -10 becomes ORDER BY hrowID DESC LIMIT 10, while
  // 10 takes the lowest row ids in ascending order.
  const auto selectOf = [&](const QString& where, std::int32_t limit) {
    return QStringLiteral("SELECT Rec FROM ") + table + QStringLiteral(" WHERE ") + where +
           QStringLiteral(" ORDER BY hrowID ") + (limit < 0 ? QStringLiteral("DESC") : QStringLiteral("ASC")) +
           QStringLiteral(" LIMIT ") + QString::number(std::abs(limit));
  };
  TvqSuchRegelManager manager(nullptr, true);
  QString lastWhere;
  std::int32_t lastLimit = 0;
  const double ms = qy::bench::medianMicroseconds(50, [&](int) {
    manager.SetSuchbegriff(QStringLiteral("letzte 10 QSOs mit N0CALL"));
    registerLogList(manager);
    lastWhere = manager.execute(nouns, lastLimit, QString());
    // The query object is local to the run, so preparing the statement is part of every timed
    // pass, unlike the plain reference below.
    qy::SqlQuery q(driver->database());
    if (q.prepare(selectOf(lastWhere, lastLimit)) && q.bind({}) && q.open())
      qy::bench::keep(q.recordCount());
  }) / 1000.0;

  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(driver->database()->path()).constData(), &db,
                  SQLITE_OPEN_READONLY, nullptr);
  // SQL functions belong to one connection, so UCASE has to be registered here before a statement
  // that uses it is prepared.
  sqlite3_create_function(db, "UCASE", 1, SQLITE_UTF8, nullptr, &ucase, nullptr, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, selectOf(lastWhere, lastLimit).toUtf8().constData(), -1, &stmt, nullptr);
  const double raw = qy::bench::medianMicroseconds(50, [&](int) {
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) rows += sqlite3_column_bytes(stmt, 0) > 0;
    qy::bench::keep(rows);
    // Rewinds the statement so that the next run steps through the rows from the start without
    // preparing again.
    sqlite3_reset(stmt);
  }) / 1000.0;
  // Finalized before the close, since sqlite3_close refuses a connection that still has open
  // statements.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  qy::bench::report("logbook.search_50k", ms, "ms", raw);
}

}  // namespace

int main(int argc, char** argv) {
  qy::bench::Start<QCoreApplication> program(
      argc, argv, {&qy::foundationLayer, &qy::storageLayer, &qy::refdataLayer, &qy::settingsLayer, &qy::logbookLayer});
  measurePhrases();
  measureLogBook();
}
