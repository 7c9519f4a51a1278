// The fixed hints of the contest configuration, and the hand-offs to the
// maker's programs window and web site.

#include "contest/hints/programs_window.h"
#include "contest/rules/contest_fkt.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/web_access.h"
#include "settings/setups.h"

namespace {

// Common path of the three hints below: they share the window title "Contest" and differ only in
// heading and text.
void showHint(const QString& ueberschrift, const QString& text) {
  oMessages->vqHinweis(QStringLiteral("Contest"), ueberschrift, text, false);
}

}  // namespace

// Only informs: the number is neither read nor changed here. The text also advises unticking the
// fixed 59(9) report when contacts are entered later.
void TContestFkt::HinweisLfdNrAuto() {
  showHint(QStringLiteral("lfd.Nummer"),
          QStringLiteral("Die hier eingetragene lfd.Nummer wird bis zum Beenden des Contestes bei jedem "
                         "weiteren QSO automatisch hochgezählt.\nWenn man QSOs nachträgt, entfernt man zum "
                         "Eintragen der lfd.Nummer besser weiter oben den Haken bei \"RST sent mit 59(9) fest "
                         "vorgeben\"."));
}

void TContestFkt::HinweisWebAbfrage() {
  showHint(QStringLiteral("Webabfrage"),
          QStringLiteral("Die Abfrage von Webdaten kann u.U. zu Verzögerungen bei der QSO-Eingabe führen."));
}

void TContestFkt::HinweisDirektAbfrage() {
  showHint(QStringLiteral("QSOs sofort versenden"),
          QStringLiteral("Das Versenden der QSOs kann u.U. zu Verzögerungen bei der QSO-Eingabe führen."));
}

// The window is fetched from the hook at each call, so one installed after start-up is picked up
// without this folder depending on the main-window folder.
void TContestFkt::InfoFensterProgramme() { qy::Hook<qy::ProgramsWindow>::get().showPrograms(); }

// The address is asked of the settings services at each call, so oSetups must exist by then.
void TContestFkt::AufrufInternet() { qy::Hook<qy::WebAccess>::get().Go2Internet(oSetups->DomainHTTPS(true, false)); }
