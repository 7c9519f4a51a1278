#pragma once
// The log window as the benchmark programs drive it: the contest-module
// facade on a log of the contest file, the window's model opened and
// closed as an operator opens and closes the window, contacts saved and
// deleted through it, and the file a log stands in.

#include <sqlite3.h>

#include <QFile>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "bench/raw_statement.h"
#include "contest/tables/db_contest.h"
#include "dialogs/configuration/contest_module_access.h"
#include "foundation/dates/vqdates.h"
#include "foundation/messages/message_presenter.h"
#include "logwindow/model/contest_log_model.h"
#include "platform/hook.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbtreiber.h"

namespace qy::bench {

using namespace Qt::StringLiterals;

class Facade : public qy::ContestModuleAccess {
 public:
  TContestRec& AktContestRec() override { return rec; }
  TdbContest& aktdbContestKopf() override { return header; }
  TdbContest& aktdbContestKopfZus() override { return extra; }
  QString ImportDateiname() override { return QString(); }
  TContestRec rec;
  TdbContest header{eContestKopf, 0};
  TdbContest extra{eContestKopfZus, 0};
};

// The operator answers every question with yes (the deletion's safety
// question among them).
struct YesToAll : qy::MessagePresenter {
  qy::MessageAnswer present(const qy::MessageRequest& request) override {
    qy::MessageAnswer a;
    if (request.isQuestion()) a.modalResult = 6;
    return a;
  }
};

// The file and table of a log.
struct LogTable {
  QString path, table;
};

inline LogTable logTable(Facade& facade, int log) {
  TdbContest probe(facade.header.GetQSOTyp(), log);
  TdbTreiber* driver = probe.getDB();
  return {driver->sqlite()->database()->path(), driver->sqlite()->tableName()};
}

// Removes the judge's mark table and triggers from the file, as a tool
// that copies only the logs' tables, or an older program's file, has none.
inline void withoutJudgeMarks(const QString& path) {
  sqlite3* db = nullptr;
  sqlite3_open(QFile::encodeName(path).constData(), &db);
  sqlite3_busy_timeout(db, 30000);
  QStringList triggers;
  {
    qy::bench::Raw list(db, "SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'qy\\_judge\\_%' "
                            "ESCAPE '\\'");
    while (sqlite3_step(list.stmt) == SQLITE_ROW)
      triggers << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list.stmt, 0)));
  }
  QString sql = u"BEGIN IMMEDIATE;"_s;
  for (const QString& t : triggers) sql += u"DROP TRIGGER \""_s + t + u"\";"_s;
  sql += u"DROP TABLE IF EXISTS qy_judge; COMMIT;"_s;
  if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
    std::fprintf(stderr, "the judge's marks stay: %s\n", sqlite3_errmsg(db));
  sqlite3_close(db);
}

// The window on the facade's current log: created, its creation handler
// and show procedure run (the opening an operator waits for).
inline std::unique_ptr<qy::ContestLogModel> openWindow() {
  auto m = std::make_unique<qy::ContestLogModel>(0, nullptr);
  m->FormCreate(1080);
  m->DoOnFormShow();
  return m;
}

inline void closeWindow(std::unique_ptr<qy::ContestLogModel>& m) {
  m->PreFormDestroy();
  m.reset();
}

// Types and saves a contact of the given date and "hh:mm" time.
inline void save(qy::ContestLogModel& m, const QString& callsign, std::int32_t date, std::int32_t seconds) {
  m.setText(qy::Control::eCall, callsign);
  m.setText(qy::Control::eDatumD, oDates->DateToDateString(date, DefaultDatePicture));
  m.setText(qy::Control::eZeitD, oDates->TimeToTimeString(seconds, u"hh:mm"_s));
  m.btnSpeichernaClick();
}

// The deletion of a contact through the window, its safety question
// answered yes.
inline void deleteThroughWindow(qy::ContestLogModel& m, int ref) {
  YesToAll yes;
  qy::Hook<qy::MessagePresenter>::Scope answering{&yes};
  m.LoeschenPrim(ref);
}

}  // namespace qy::bench
