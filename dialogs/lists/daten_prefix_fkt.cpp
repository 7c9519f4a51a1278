/*
 * Deletes prefix records, lets the operator pick one from the prefix list and writes the table out
 * as text. A pick takes two steps: HolePrefixPrefix opens the list, and HolePrefixPrefixErgebnis
 * turns the chosen record number into prefix and entity. A modal pick leaves that number in
 * HoleRef and destroys its list at once, while a list on a host panel stays alive and is asked for
 * its number when the result is fetched. StartDXCC reaches the modal list alone.
 */
#include "dialogs/lists/daten_prefix_fkt.h"

#include <QFile>

#include "controls/panels/vqpanel.h"
#include "dialogs/lists/daten_prefix_brow_ctrl.h"
#include "dialogs/lists/daten_prefix_liste_ctrl.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/paths/data_folder.h"
#include "foundation/text/cp1252.h"
#include "platform/widgets/application.h"
#include "refdata/prefix/db_prefix.h"

TDatenPrefixFkt* oDatenPrefixFkt = nullptr;

TDatenPrefixFkt::TDatenPrefixFkt() = default;
TDatenPrefixFkt::~TDatenPrefixFkt() = default;

bool TDatenPrefixFkt::Loeschen(const QStringList& TS) {
  if (TS.isEmpty()) return false;
  const QString caption = QStringLiteral("Löschen");
  const QString heading = QStringLiteral("Sicherheitsabfrage");
  if (TS.size() >= 2) {
    if (!oMessages->vqJaNeinFrage(caption, heading, QStringLiteral("alle selektierten Einträge löschen?"), true))
      return false;
  } else {
    TdbPrefix one(ePrefix, eTreiberSQLite);
    // A record that cannot be found leaves the name empty, yet the question is still asked.
    const QString prefix = one.FindByRef(TS.front().toInt()) ? one.Prefix() : QString();
    if (!oMessages->vqJaNeinFrage(caption, heading, prefix + QStringLiteral(": ") + QStringLiteral("Präfix löschen?"),
                                  true))
      return false;
  }
  TdbPrefix table(ePrefix, eTreiberSQLite);
  // References that find no record are skipped and the result is still true: it tells that the
  // operator agreed, not how many records went.
  for (const QString& ref : TS)
    if (table.FindByRef(ref.toInt())) table.Loesche();
  return true;
}

void TDatenPrefixFkt::HolePrefixPrefix(const QString& vloc, TvqPanel* AufPanel, TControl* RefControl,
                                       TNotifyEvent FktUebernahme, bool klein) {
  if (AufPanel) {
    if (AufPanel->Visible()) {
      AufPanel->AnimClose();
      return;
    }
    DatenPrefixListeCtrl = std::make_unique<TDatenPrefixListeCtrl>(Application, true, vloc, 14, false, AufPanel, klein);
    DatenPrefixListeCtrl->ErstelleUndShowForm(false, std::move(FktUebernahme));
    AufPanel->SetMinHoeheBreite(300, 500);
    AufPanel->AnimOpen(eAnimRichtungNachUnten, RefControl);
    return;
  }
  // The old controller goes first; the assignment alone would build the new one while the old one
  // still exists.
  DatenPrefixListeCtrl.reset();
  DatenPrefixListeCtrl = std::make_unique<TDatenPrefixListeCtrl>(Application, true, vloc, 14, false, nullptr, klein);
  DatenPrefixListeCtrl->StartDXCC = StartDXCC;
  // Cancelling stores 0, so the number of an earlier pick cannot come back as the result.
  HoleRef = DatenPrefixListeCtrl->Execute() ? DatenPrefixListeCtrl->UebernahmeRef : 0;
  BeendeHolePrefixPrefix();
}

QString TDatenPrefixFkt::HolePrefixPrefixErgebnis(QString& dxcc) {
  dxcc.clear();
  // After a modal pick no controller is left, and HoleRef stands as it was set there.
  if (DatenPrefixListeCtrl) HoleRef = DatenPrefixListeCtrl->UebernahmeRef;
  if (HoleRef <= 0) return QString();
  TdbPrefix table(ePrefix, eTreiberSQLite);
  if (!table.FindByRef(HoleRef)) return QString();
  dxcc = table.DXCC();
  return table.Prefix();
}

void TDatenPrefixFkt::BeendeHolePrefixPrefix() { DatenPrefixListeCtrl.reset(); }

bool TDatenPrefixFkt::ExportAlle() {
  if (!qy::istHerstellerCall()) return false;
  QFile file(qy::dataFolder() + QStringLiteral("/RI6VUVAVI.DUR"));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  TdbPrefix table(ePrefix, eTreiberSQLite);
  for (bool more = table.Erste(1, eDBLimitCache); more; more = table.Naechste(false, true)) {
    const QStringList fields{table.Prefix(),    table.DXCC(),      table.DXCC2(),  table.DXCC3(),
                             table.wiePref(),   table.Country(),   table.Loc(),    table.Continent(),
                             table.WAZ(),       table.ITU(),       table.WAE(),    table.Menue(),
                             table.QSLBureau(), table.Bemerk(),    QString::number(table.ADIFNr()),
                             QString(table.VonChar()), QString(table.Sel()), QString(table.IstPref()),
                             QString::number(table.seit()), QString::number(table.bis())};
    file.write(qy::cp1252::encode(fields.join(u';')) + "\r\n");
  }
  // QFile buffers what is written, so a full disk may show only at the flush; the success message
  // has to wait for it.
  if (!file.flush()) return false;
  file.close();
  oMessages->vqFertig(QString(), QStringLiteral("Export beendet"));
  return true;
}

namespace qy {

bool pickPrefixDXCC(QString& prefix, QString& dxcc, const QString& startDXCC) {
  oDatenPrefixFkt->StartDXCC = startDXCC;
  oDatenPrefixFkt->HolePrefixPrefix(QString(), nullptr, nullptr, nullptr, false);
  // The modal call has returned by now; clearing the entity keeps it from steering a later pick.
  oDatenPrefixFkt->StartDXCC.clear();
  prefix = oDatenPrefixFkt->HolePrefixPrefixErgebnis(dxcc);
  return !prefix.isEmpty();
}

}  // namespace qy
