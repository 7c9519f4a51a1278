// A batch of saves: an import stores its contacts in transactions of many
// rows and refreshes the lists, marks, grid and score panel once at the
// end instead of after every contact.

#include "contest/tables/db_contest.h"
#include "foundation/messages/vqmessage.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/callbook/call_lookup.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbtreiber.h"

namespace qy {

namespace {

// Contacts stored between two commits of a batch: a crash loses at most
// these, and other programs on the log see the import grow in steps.
constexpr int stapelGroesse = 1000;

}  // namespace

ContestLogModel::SpeicherStapel::SpeicherStapel(ContestLogModel& m) : m_(m) {
  // Without a transaction of its own the batch stays off and every save
  // commits by itself, as when typed.
  m_.imStapel_ = m_.stapelBeginnen();
  m_.stapelUngesichert_ = 0;
}

ContestLogModel::SpeicherStapel::~SpeicherStapel() {
  if (!m_.imStapel_) return;
  m_.stapelSichern();
  m_.imStapel_ = false;
  // The tentative values of a contact left in the entry are tested again
  // on the lists counted anew.
  const bool offen = std::any_of(m_.NeuMulties.begin(), m_.NeuMulties.end(),
                                 [](const QString& v) { return !v.trimmed().isEmpty(); });
  m_.multiesFuer_.clear();
  if (m_.ausserReihe_) {
    m_.ausserReihe_ = false;
    m_.NachLogAenderung();
  }
  m_.ZaehleAktMulties();
  if (offen)
    m_.CheckMulti();
  else
    m_.AktualisiereMultiesUndPunkteImEditor(false);
  m_.view().zeigeLetzteZeile();
}

bool ContestLogModel::stapelBeginnen() {
  TdbTreiber* db = dbContestQSO ? dbContestQSO->getDB() : nullptr;
  if (!db || !db->SqLiteTreiber || db->SqLiteTreiber->inTransaction()) return false;
  if (!db->trStartCache(false)) return false;
  callDatenbank().StartCache(false);
  return true;
}

void ContestLogModel::stapelSichern() {
  const int ungesichert = stapelUngesichert_;
  stapelUngesichert_ = 0;
  const bool log = dbContestQSO->EndCache(true);
  callDatenbank().EndCache(true);
  if (log) return;
  // The commit failed and took the contacts since the last one back: the
  // counters, which had taken them, are counted anew from the log.
  MultiesInitialisiert = false;
  oMessages->vqFehler(QString::number(ungesichert) +
                      QStringLiteral(" QSOs konnten nicht gespeichert werden."));
}

void ContestLogModel::imStapelGespeichert() {
  if (++stapelUngesichert_ < stapelGroesse) return;
  stapelSichern();
  if (!stapelBeginnen()) imStapel_ = false;
}

void ContestLogModel::zeigeLetzteZeile() {
  if (!imStapel_) view().zeigeLetzteZeile();
}

}  // namespace qy
