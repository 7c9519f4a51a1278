/*
 * Runs a press of either update button through one common sequence, with an UpdateKind supplying
 * the texts, date field and tables that differ. run keeps a second press out, calls update and
 * sets the final caption from its answer. update loads the server's information, compares dates
 * and, only when the server's is newer, loads the data. It then removes a leftover file and stores
 * the settings, whether or not everything loaded.
 */
#include "mainwindow/update/update_buttons.h"

#include <QFile>
#include <QUrl>
#include <memory>

#include "foundation/dates/vqdates.h"
#include "foundation/errors.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/paths/data_folder.h"
#include "mainwindow/update/update_ctrl.h"
#include "mainwindow/update/update_fkt.h"
#include "refdata/callbook/call_tables.h"
#include "refdata/prefix/dat_prefix.h"
#include "settings/setup_load_store.h"
#include "settings/setups.h"

namespace {

// What makes the two buttons differ.
struct UpdateKind {
  const char16_t* title;
  const char16_t* intro;  // after "ein Update der "
  const char16_t* idle;
  const char16_t* current;
  enumUpdate entry;
  // A pointer to member lets one comparison in update read the stored date of whichever button was
  // pressed.
  int ToSetupWeitereUpd::*lastUpdate;
  void (*closeTables)();
  // The call tables close after loading: their complete close repairs the
  // call data, the data just loaded included.
  bool closeAfterLoading;
  const char16_t* leftover;  // file of the data folder removed after loading
};

// Does nothing while oDatCall does not exist; closePrefixTables treats oDatPrefix the same way.
void closeCallTables() {
  std::unique_ptr<TdbTreiber> local;
  if (oDatCall) oDatCall->Close(enumsetCall{eCallHG, eCallCB, eCallCBNotiz}, true, local, eTreiberSQLite);
}

void closePrefixTables() {
  std::unique_ptr<TdbTreiber> local;
  if (oDatPrefix)
    oDatPrefix->Close({ePrefix, ePrefixEig, ePrefixSpecial, ePrefixCty, ePrefixPos, ePrefixADIFFarbe}, true, local,
                      eTreiberSQLite);
}

const UpdateKind callKind{u"Update Call-Datei",
                          u"Call-Datei. Dieser Vorgang kann einige Minuten dauern.\r\n\r\nAnmerkung: Um diese "
                          u"Datei und die Downloadzeit nicht übermäßig groß zu gestalten, enthält diese "
                          u"Call-Datei nur Rufzeichen der aktivsten OM/YL.",
                          u"Calldatei aktualisieren",
                          u"Calldatei ist aktuell",
                          UCall,
                          &ToSetupWeitereUpd::UpdLetztCall,
                          &closeCallTables,
                          true,
                          u"qy6callupd.csv"};

const UpdateKind prefixKind{u"Update Präfix-Datei",     u"Präfix-Datei.",
                            u"Präfixdatei aktualisieren", u"Präfixdatei ist aktuell",
                            UPrefix,                    &ToSetupWeitereUpd::UpdLetztPrefix,
                            &closePrefixTables,         false,
                            u"qy6prefix-.zip"};

// Marks the update service busy for the lifetime of the scope.
class BusyScope {
 public:
  // The destructor clears the flag on every way out, early returns and exceptions included. Both
  // ends use oUpdateFkt unchecked, so run tests the pointer before it creates the scope.
  BusyScope() { oUpdateFkt->busy = true; }
  ~BusyScope() { oUpdateFkt->busy = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
};

void hint(const UpdateKind& kind, const QString& text) {
  oMessages->vqHinweis(QStringLiteral("Contest"), QString::fromUtf16(kind.title), text, false);
}

// The run of one press; false when the update did not get through.
bool update(const UpdateKind& kind, qy::UpdateButton& button) {
  const QString host = QUrl(oSetups->DomainHTTPS(true, false)).host();
  oMessages->vqWeiter(QStringLiteral("Contest"), QString::fromUtf16(kind.title),
                      QStringLiteral("Das Programm lädt jetzt von ") + host + QStringLiteral(" ein Update der ") +
                          QString::fromUtf16(kind.intro),
                      false);
  TUpdateCtrl ctrl;
  TUpdateCtrlRec r;
  // This call has to come first: it clears r and fills in the names and stored dates that the
  // service's own InfoLaden below works with.
  if (!ctrl.InfoLaden(r, nullptr, nullptr)) return false;
  button.setCaption(QStringLiteral("Lade Daten ..."));
  // Loads nothing again: the web service's memo has the file.
  if (!oUpdateFkt->InfoLaden(r, nullptr, nullptr)) return false;
  const int server = oDates->DateStringToDate(r.U[kind.entry].aktuellesDatum, DefaultDatePicture);
  // Equal dates count as current: with 500 stored, a server date of 500 loads nothing and 501
  // starts the load. The answer true makes run show the "ist aktuell" caption.
  if (oSetups->getWeitere()->Upd.*kind.lastUpdate >= server) {
    hint(kind, QStringLiteral("Kein neues Update vorhanden."));
    return true;
  }
  // Exactly one of the two close calls runs in a load: this one for the prefix tables, the later
  // one for the call tables. When there is nothing new, neither is reached and the tables stay
  // open.
  if (!kind.closeAfterLoading) kind.closeTables();
  button.setCaption(QStringLiteral("Speichere Daten ..."));
  const bool done = ctrl.LadeDateien(r, nullptr, nullptr);
  if (kind.closeAfterLoading) kind.closeTables();
  if (done) {
    button.setCaption(QString::fromUtf16(kind.current));
    hint(kind, QStringLiteral("Update beendet."));
  }
  // Also reached after a failed load; a file that does not exist is no problem, as remove then
  // merely answers false.
  QFile::remove(qy::dataFolder() + QString::fromUtf16(kind.leftover));
  // The dates of what was loaded, also when something else failed.
  SpeichereSetup(false);
  return done;
}

void run(const UpdateKind& kind, qy::UpdateButton& button) {
  // The test must come before BusyScope: a second press that created a scope of its own would
  // clear the flag at its end while the first update was still running.
  if (!oUpdateFkt || oUpdateFkt->busy) return;
  const BusyScope busy;
  bool done = false;
  try {
    // When a conversion error leaves update, done keeps its false, so after the message the button
    // returns to its idle caption and can be pressed again.
    done = update(kind, button);
  } catch (const qy::ConversionError& e) {
    oMessages->vqFehler(e.message());
  }
  button.setCaption(QString::fromUtf16(done ? kind.current : kind.idle));
}

}  // namespace

namespace qy {
void runCallUpdate(UpdateButton& button) { run(callKind, button); }
void runPrefixUpdate(UpdateButton& button) { run(prefixKind, button); }
}  // namespace qy
