// The contest log window on a 50,000-contact log of a DOK and DXCC contest
// with a band-and-mode duplicate rule and no serial numbers: opening the
// window (the one full count), the call check of a typed call, the save of
// a contact, a late entry and the correction of a stored contact, each
// with the log judged as the judge leaves it.

#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>

#include "bench/bench_start.h"
#include "bench/bench_util.h"
#include "contest/contest_layer.h"
#include "contest/records/call_begrenzung.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "dialogs/configuration/contest_module_access.h"
#include "foundation/dates/vqdates.h"
#include "foundation/foundation_layer.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/storage_layer.h"
#include "storage/table/dbtreiber.h"

namespace {

using namespace Qt::StringLiterals;
using qy::Control;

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

const QChar bands[] = {u'b', u'c', u'e', u'g', u'i', u'k'};
const QString countries[] = {u"DL"_s, u"F"_s, u"G"_s, u"I"_s, u"OK"_s, u"SP"_s, u"EA"_s, u"ON"_s};

QString call(int i) { return u"DL"_s + QString::number(i % 10) + QString::number(i, 36).toUpper(); }
QString dok(int i) { return QString(QChar(u'A' + i % 26)) + QString::number(10 + i % 90); }

// The median time in microseconds of running sql on the log's file, each
// run binding the call of its number when the statement takes one.
double rawMicroseconds(const QString& path, const QString& sql, int runs) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr);
  const double us = qy::bench::medianMicroseconds(runs, [&](int i) {
    if (sqlite3_bind_parameter_count(stmt) > 0) {
      const QByteArray c = call(i * 7919 % 60000).toUtf8();
      sqlite3_bind_text(stmt, 1, c.constData(), -1, SQLITE_TRANSIENT);
    }
    long n = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) ++n;
    qy::bench::keep(n);
    sqlite3_reset(stmt);
  });
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return us;
}

}  // namespace

int main(int argc, char** argv) {
  qy::bench::Start<QCoreApplication> program(
      argc, argv, {&qy::foundationLayer, &qy::storageLayer, &qy::refdataLayer, &qy::settingsLayer, &qy::contestLayer});
  oSetups->getContest()->MeldungenUnterdruecken = true;
  Facade facade;
  qy::Hook<qy::ContestModuleAccess>::Scope scope{&facade};
  facade.header.Clear();
  TContestKopf k = facade.header.getRecKopf();
  k.typ = 'x';
  facade.header.setRec(k);
  facade.header.Add();
  const int log = facade.header.getRecKopf().Nummer;
  facade.extra.Clear();
  for (int i = 0; i < 6; ++i) facade.rec.BandArray[i + 1] = bands[i];
  facade.rec.ModeArray[1] = u"CW"_s;
  facade.rec.ModeArray[2] = u"SSB"_s;
  facade.rec.MultiSet.include(qy::multiTyp::dok);
  facade.rec.MultiSet.include(qy::multiTyp::dxcc);
  facade.rec.Callbegrenzung = CallBandMode;
  // The day of the stored contacts.
  const std::int32_t day = 739000;
  {
    TdbContest q(facade.header.GetQSOTyp(), log);
    q.StartCache(false);
    for (int i = 0; i < 50000; ++i) {
      q.Clear();
      q.setclCALL(call(i));
      q.setclBandcode(bands[i % 6]);
      q.setclMode(i % 3 ? u"CW"_s : u"SSB"_s);
      q.setclDXCC(countries[i % 8]);
      q.setclDOK(dok(i), dok(i)[0]);
      q.setcllfdNummer(i + 1);
      q.setclDatum(day);
      q.setclZeit(i % 86400);
      q.Add(eDBAddStd);
    }
    q.EndCache(true);
  }
  TdbContest probe(facade.header.GetQSOTyp(), log);
  TdbTreiber* driver = probe.getDB();
  const QString path = driver->sqlite()->database()->path();
  const QString table = driver->sqlite()->tableName();
  const double scan = rawMicroseconds(path, u"SELECT * FROM "_s + table, 5) / 1000.0;

  std::unique_ptr<qy::ContestLogModel> m;
  const double openUs = qy::bench::medianMicroseconds(3, [&](int) {
    m.reset();
    m = std::make_unique<qy::ContestLogModel>(0, nullptr);
    m->FormCreate(1080);
    m->DoOnFormShow();
  });
  qy::bench::report("logwindow.open_50k", openUs / 1000.0, "ms", scan);

  m->useCallTimer(false);
  const double checkUs = qy::bench::medianMicroseconds(300, [&](int i) {
    m->setText(Control::eCall, call((i * 7919) % 60000));
    m->wagPost_Edit(Control::eCall);
  });
  qy::bench::report("logwindow.call_check_50k", checkUs, "us",
                    rawMicroseconds(path, u"SELECT * FROM "_s + table + u" WHERE Call = ?"_s, 2000));

  // Each saved contact comes after the stored ones (the day after them,
  // a minute of its own), as typed during the contest.
  const QString dayAfter = oDates->DateToDateString(day + 1, DefaultDatePicture);
  const auto save = [&](int i, const QString& date) {
    m->setText(Control::eCall, u"F"_s + QString::number(i) + u"XYZ"_s);
    m->setText(Control::eDatumD, date);
    m->setText(Control::eZeitD, u"%1:%2"_s.arg(i / 60, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0')));
    m->btnSpeichernaClick();
  };
  const double saveUs = qy::bench::medianMicroseconds(200, [&](int i) { save(i, dayAfter); });

  // A late entry: a contact the operator forgot, made ten minutes before
  // the last stored one; the contacts after it move on by one number. And
  // one made before every stored contact, which moves every number.
  const std::int32_t lastMinute = (200 - 1) * 60;
  const double lateUs = qy::bench::medianMicroseconds(5, [&](int i) {
    m->setText(Control::eCall, u"G"_s + QString::number(i) + u"LATE"_s);
    m->setText(Control::eDatumD, dayAfter);
    m->setText(Control::eZeitD, oDates->TimeToTimeString(lastMinute - 10 * 60 + i, u"hh:mm"_s));
    m->btnSpeichernaClick();
  });
  const QString dayBefore = oDates->DateToDateString(day - 1, DefaultDatePicture);
  const double lateFirstUs = qy::bench::medianMicroseconds(3, [&](int i) { save(300 + i, dayBefore); });

  // A correction that turns a contact into a duplicate of an earlier one,
  // and back: the contact loaded as the log list loads it, its call
  // changed and stored through the judge as the QSO edit dialog does, and
  // the window following. The yardstick of these and of the save is the
  // full recount of the log.
  TdbContest& q = *m->dbContestQSO;
  QList<int> refs;
  q.Erste(qy::keyNummer, eDBLimitCache);
  for (int n = 0; n < 121; ++n, q.Naechste(true, true))
    if (n >= 100) refs.append(q.getWorkRefNr());
  const double correctUs = qy::bench::medianMicroseconds(21, [&](int i) {
    m->LadeKontakt(refs[i]);
    q.setclCALL(i % 2 ? call(6) : call(0));
    m->speichereKorrektur(true);
    m->NachAendern(true);
    q.Clear();
  });
  const double fullUs = qy::bench::medianMicroseconds(3, [&](int) {
    m->NeuNummerierung(true, true);
    m->countAllAnew();
    m->BerechneAlleMultiesUndAnzQSO();
  });
  qy::bench::report("logwindow.save_50k", saveUs, "us", fullUs);
  qy::bench::report("logwindow.correct_50k", correctUs / 1000.0, "ms", fullUs / 1000.0);
  qy::bench::report("logwindow.late_entry_50k", lateUs / 1000.0, "ms", fullUs / 1000.0);
  qy::bench::report("logwindow.late_entry_first_50k", lateFirstUs / 1000.0, "ms", fullUs / 1000.0);
  m->PreFormDestroy();
}
