/*
 * Builds the browser of the prefix list and, when StartDXCC names an entity, moves it to that
 * entity's record; StartDXCC therefore has to be set before ErstelleBrowCtrl runs.
 */
#include "dialogs/lists/daten_prefix_liste_ctrl.h"

#include "browser/panel/vqbrow_panel.h"
#include "dialogs/lists/daten_liste_form.h"
#include "dialogs/lists/daten_prefix_brow_ctrl.h"
#include "dialogs/lists/daten_prefix_fkt.h"
#include "refdata/prefix/db_prefix.h"

TDatenPrefixListeCtrl::TDatenPrefixListeCtrl(TComponent* AOwner, bool MitUebernahme, const QString& aVonLoc, int Keynr,
                                             bool aKarte, TvqPanel* Aufpanel, bool klein)
    : TDatenListeCtrl(AOwner, klein, Aufpanel, QStringLiteral("liPref"), MitUebernahme,
                      new TdbPrefix(ePrefix, eTreiberSQLite), oDatenPrefixFkt),
      VonLoc(aVonLoc),
      KeyNr(Keynr),
      Karte(aKarte) {
  HelpIndex = 300060001;
  Caption = QStringLiteral("Präfix");
}

void TDatenPrefixListeCtrl::ErstelleBrowCtrl() {
  BrowCtrl = std::make_unique<TDatenPrefixBrowCtrl>(DatenListeForm->Brow, MitUebernahme, VonLoc, KeyNr, Karte,
                                                    browdbfeld.get(), DatenListeForm, ebrLayoutLang, klein);
  const QString dxcc = StartDXCC.trimmed().toUpper();
  if (dxcc.isEmpty()) return;
  TdbPrefix entity(ePrefix, eTreiberSQLite);
  // The search joins "H" with the entity under key 14, the key the pick also opens the list with;
  // a StartDXCC of " dl" looks for "H" and "DL". Without a hit the browser stays where it opened.
  if (entity.Finde(qy::KeyParts{QStringLiteral("H"), dxcc}, 14, true, eDBLimit1))
    DatenListeForm->Brow->SetAndUpdateBrowser(entity.getWorkRefNr(), eBrowRefExakt, true, QString());
}
