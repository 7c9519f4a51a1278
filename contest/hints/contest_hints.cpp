#include "contest/hints/contest_hints.h"

#include "foundation/messages/vqmessage.h"

namespace qy {
namespace {

void hinweis(const QString& ueberschrift, const QString& text) {
  oMessages->vqHinweis(QStringLiteral("Contest"), ueberschrift, text, false);
}

}  // namespace

void hinweisLfdNrAuto() {
  hinweis(QStringLiteral("lfd.Nummer"),
          QStringLiteral("Die hier eingetragene lfd.Nummer wird bis zum Beenden des Contestes bei jedem "
                         "weiteren QSO automatisch hochgezählt.\nWenn man QSOs nachträgt, entfernt man zum "
                         "Eintragen der lfd.Nummer besser weiter oben den Haken bei \"RST sent mit 59(9) fest "
                         "vorgeben\"."));
}

void hinweisWebAbfrage() {
  hinweis(QStringLiteral("Webabfrage"),
          QStringLiteral("Die Abfrage von Webdaten kann u.U. zu Verzögerungen bei der QSO-Eingabe führen."));
}

void hinweisDirektAbfrage() {
  hinweis(QStringLiteral("QSOs sofort versenden"),
          QStringLiteral("Das Versenden der QSOs kann u.U. zu Verzögerungen bei der QSO-Eingabe führen."));
}

}  // namespace qy
