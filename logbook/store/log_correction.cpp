// The correction a project's log gets when its table opens: the DXCC
// prefix "Z6" of contacts before 21 January 2018 is cleared, and once per
// log book every record is stored again so that columns new to its table
// are filled.

#include "foundation/dates/vqdates.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/progress_window.h"
#include "foundation/strings/vqstrings.h"
#include "logbook/match/match_qso.h"
#include "logbook/store/db_qso.h"
#include "logbook/tables/dat_qso.h"
#include "logbook/tables/log_correction.h"
#include "settings/projects/project.h"
#include "storage/table/table_transaction.h"

namespace qy {

void LogCorrection::run(TdbProject* p, enumTreiberTyp TreiberTyp) const {
  TdbQSO log(p, eQSOLQY3, eDBFlushNein, QString(), TreiberTyp, false);
  log.Korrektur();
}

}  // namespace qy

namespace {

// The registry value that tells that a log book's data check ran.
QString checkedValueName(TdbProject* p) {
  return QStringLiteral("Datenpruefung_") + qy::logbook::qsoTableName(eQSOLQY3, p);
}

bool checkedBefore(TdbProject* p) {
  QString value;
  return oStrings->LeseRegistryString(QStringLiteral("QY"), QStringLiteral("6"),
                                      checkedValueName(p), value) &&
         value == u"1";
}

}  // namespace

// Clears or changes the DXCC prefix alt of the contacts before datum, in
// the order of the DXCC key; a hint when something changed.
static bool reassignDXCC(TdbQSO& log, TdbProject* p, const QString& alt, const QString& neu,
                         const QString& datum, bool mitMeldung) {
  const QString picture = QStringLiteral("dd.mm.yyyy");
  const std::int32_t limit = oDates->DateStringToDate(datum, picture);
  bool changed = false;
  bool found = log.SearchDXCC(alt, eDBLimit1, eDBSearchCheckedGleich, {});
  while (found && log.LbGet(3) == alt) {
    if (oDates->DateStringToDate(log.LbGet(1), picture) >= limit) break;
    log.LbSet(3, neu);
    // A record that cannot be stored would be found again at once.
    if (!log.Change(eDBChangeFast)) break;
    changed = true;
    found = log.SearchDXCC(alt, eDBLimit1, eDBSearchCheckedGleich, {});
  }
  if (mitMeldung && changed)
    oMessages->vqHinweis(
        QStringLiteral("Quillory"), QStringLiteral("Logbuch ") + p->Name(),
        alt + QStringLiteral(": Die DXCC-Zuordnung wurde im aktuellen Log geändert. Bauen Sie "
                             "über den Menüpunkt \"Statistik\" die Statistik neu auf."),
        false);
  return changed;
}

void TdbQSO::Korrektur() {
  if (GetTyp() != eQSOLQY3 || !dbProjectFest) return;
  reassignDXCC(*this, dbProjectFest, QStringLiteral("Z6"), QString(), QStringLiteral("21.01.2018"),
               true);

  // The data check, once per log book.
  if (checkedBefore(dbProjectFest) || Zaehle({}, QStringLiteral("*")) == 0) return;
  const auto filled = [this](int field) {
    const QString condition =
        oMatchQSO->ErstelleSQL(field, eMatchNichtLeer, QString(), dbProjectFest, false, eStrNoTest);
    const QString column =
        dbProjectFest->GlobCNr2Feldname(field, true, {eProjectFeldSQL}, true, true).trimmed();
    // A column the table lacks has no filled record.
    TdbTreiber* db = getDB();
    if (condition.isEmpty() || !db || !db->sqlite() ||
        db->sqlite()->fields().indexOf(column) == 0)
      return 0;
    return TdbBase::Zaehle(qy::SqlFragment{condition, {}}, QStringLiteral("*"));
  };
  const int selected = filled(47);
  if (filled(45) != 0) return;
  if (oDatQSO && !oDatQSO->checkNoticeShown) {
    const QString lines =
        selected <= 0
            ? QStringLiteral("Die Überprüfung findet nach dem letzten Update einmalig für jedes "
                             "Logbuch statt.")
            : QStringLiteral("Diese Wiederholungs-Überprüfung findet jetzt noch einmal für jedes "
                             "Logbuch statt.");
    oMessages->vqWeiter(QStringLiteral("Datenüberprüfung"),
                        QStringLiteral("Das aktuelle Logbuch wird jetzt geprüft."),
                        lines + QStringLiteral("\r\nFalls dabei Fehler gemeldet werden, nehmen Sie "
                                               "bitte mit der Hotline Kontakt auf."),
                        false);
    oDatQSO->checkNoticeShown = true;
  }
  PostNeueFelder();
  oStrings->SchreibeRegistryString(QStringLiteral("QY"), QStringLiteral("6"),
                                   checkedValueName(dbProjectFest), QStringLiteral("1"), 0);
}

void TdbQSO::PostNeueFelder() {
  TdbQSO reader(dbProjectFest, GetTyp(), eDBFlushNein, QString(), eTreiberSQLite, false);
  TdbTreiber* db = reader.getDB();
  if (!db || !db->sqlite()) return;
  TSqLiteDriver& driver = *db->sqlite();
  driver.InitQuery(1);
  const int n = reader.getAnzQSO();
  qy::ProgressSetup setup;
  setup.Caption = QStringLiteral("Überprüfe Logbuch ") + dbProjectFest->Name() + QStringLiteral(" ...");
  setup.Progressmax = n;
  const auto progress = qy::Hook<qy::ProgressWindows>::get().Init(setup);
  progress->Execute();
  // Every record written again in one transaction.
  qy::TableTransaction transaction(reader);
  if (transaction.failed()) return;
  driver.setAktFDQuery(0);
  bool found = reader.Erste(eKAll, eDBLimitAll);
  int count = 0;
  while (found) {
    if (++count % 100 == 0) {
      bool cancel = false;
      progress->UpdateAnzeige(QString(), count, cancel, 0);
    }
    // Written through the second slot, by row id, so that the reading
    // selection of the first stays where it is.
    driver.setAktFDQuery(1);
    reader.Change(eDBChangeFastChecked);
    driver.setAktFDQuery(0);
    found = reader.Naechste(false, true);
  }
  static_cast<void>(transaction.commit());
}
