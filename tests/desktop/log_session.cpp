/*
 * Carries a test through one log: keys go to the program's display, and what they cause is awaited
 * by polling the window title or the log file until a time limit. The road member does the opening
 * and closing, so begin comes before any typing or waiting. The reading at the end happens in the
 * test's own process, after the program has been closed, with the program's layers started on the
 * same data folder.
 */
#include "tests/desktop/log_session.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>

#include "contest/contest_layer.h"
#include "contest/records/contest_kopf.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "foundation/foundation_layer.h"
#include "foundation/paths/data_folder.h"
#include "foundation/records/record_types.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "storage/storage_layer.h"

namespace qy::test::desktop {

namespace {

Road named(Road road, const QString& name) {
  road.name = name;
  return road;
}

}  // namespace

LogSession::LogSession(Road road, const QString& name) : road_(named(std::move(road), name)) {}

bool LogSession::begin() { return road_.begin(); }

// Failures are added with ADD_FAILURE because gtest's ASSERT macros cannot be used in a function
// that returns a value.
bool LogSession::beginWithAContact() {
  if (!begin()) {
    ADD_FAILURE() << error();
    return false;
  }
  typeContact(QStringLiteral("DL1AA"), QStringLiteral("1"), QStringLiteral("1000"));
  return waitForStored(1);
}

// Running out of time is not reported; the caller simply goes on.
void LogSession::waitForKeyboard() {
  for (QDeadlineTimer limit(ProgramSession::patienceMs);
       !limit.hasExpired() && !x().activeTitle().contains(QStringLiteral("Contest-Logbuch"));)
    x().settle(50);
}

bool LogSession::waitForStored(int contacts) {
  // The count must match exactly: with 3 contacts stored, a wait for 2 fails as well.
  if (stored().waitUntil([&](const QStringList& calls) { return calls.size() == contacts; },
                         ProgramSession::patienceMs))
    return true;
  ADD_FAILURE() << "the log file does not come to " << contacts << " contacts: " << stored().error().toStdString();
  return false;
}

void LogSession::typeContact(const QString& call, const QString& serial, const QString& member) {
  x().keys(call + QStringLiteral("{Return}") + serial + QStringLiteral("{Return}") + member + QStringLiteral("{Return}"));
}

void LogSession::close() {
  road_.closeLog();
  road_.quit();
}

QStringList LogSession::closeAndRead(const std::function<void(QStringList&)>& read) {
  const QString folder = session().dataFolder();
  close();
  setDataFolder(folder);
  QStringList lines;
  {
    // The layers live only inside this block, so they start after the folder is set and end before
    // it is reset.
    services::ServicesScope scope{{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer}};
    read(lines);
  }
  setDataFolder(QString());
  return lines;
}

QStringList LogSession::closeAndReadStored() {
  return closeAndRead([](QStringList& contacts) {
    TdbContest kopf(eContestKopf, 0);
    for (bool log = kopf.Erste(qy::keyNummer, eDBLimitCache); log; log = kopf.Naechste(true, true)) {
      // Each head supplies the contact type and log number that select its own contacts.
      TdbContest qso(kopf.GetQSOTyp(), kopf.getRecKopf().Nummer);
      for (bool ok = qso.Erste(qy::keyNummer, eDBLimitCache); ok; ok = qso.Naechste(true, true))
        contacts << qso.clCALL() + u'|' + qso.clRSTr();
    }
  });
}

QStringList LogSession::closeAndReadHeads() {
  return closeAndRead([](QStringList& heads) {
    TdbContest kopf(eContestKopf, 0);
    for (bool log = kopf.Erste(qy::keyNummer, eDBLimitCache); log; log = kopf.Naechste(true, true)) {
      const TContestKopf& k = kopf.getRecKopf();
      heads << QStringList{shortText(k.Name).trimmed(), shortText(k.Call).trimmed(), QString::number(k.ODX)}.join(u'|');
    }
  });
}

}  // namespace qy::test::desktop
