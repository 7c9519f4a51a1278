#pragma once
// TDatenPrefixListeCtrl: the list controller of the prefix list ("Präfix",
// abbreviation "liPref"), sorted by DXCC from the start.

#include "dialogs/lists/daten_liste_ctrl.h"

class TDatenPrefixListeCtrl : public TDatenListeCtrl {
 public:
  TDatenPrefixListeCtrl(TComponent* AOwner, bool MitUebernahme, const QString& VonLoc, int Keynr, bool Karte,
                        TvqPanel* Aufpanel, bool klein);
  void ErstelleBrowCtrl() override;

  QString VonLoc;
  int KeyNr = 14;
  bool Karte = false;
  // The entity whose main record the list stands on when it opens.
  QString StartDXCC;
};
