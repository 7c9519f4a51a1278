/*
 * Each wrapper runs a table's primitive between the browser controller's before and after hooks,
 * and also works when no controller is given.
 */
#include "dialogs/lists/daten_fkt.h"

#include "browser/panel/daten_brow_ctrl.h"

bool TDatenFkt::Aendern(TComponent* aowner, TDatenBrowCtrl* BrowCtrl, int ref) {
  // A refusal here ends the call without NachAendern, and so does a ref that is still negative
  // after the hook.
  if (BrowCtrl && !BrowCtrl->VorAendern(ref)) return false;
  if (ref < 0) return false;
  const bool ok = Aendern(ref, aowner);
  if (BrowCtrl) BrowCtrl->NachAendern(ok, ref);
  return ok;
}

bool TDatenFkt::Neu(TComponent* aowner, TDatenBrowCtrl* BrowCtrl) {
  if (BrowCtrl && !BrowCtrl->VorNeu()) return false;
  int ref = 0;
  const bool ok = Neu(ref, aowner);
  if (BrowCtrl) BrowCtrl->NachNeu(ok, ref);
  return ok;
}

bool TDatenFkt::Loeschen(TDatenBrowCtrl* BrowCtrl, int ref) {
  QStringList TS;
  bool ok = false;
  if (!BrowCtrl) {
    TS << QString::number(ref);
    ok = Loeschen(TS);
  } else {
    if (BrowCtrl->VorLoeschen(TS)) ok = Loeschen(TS);
    BrowCtrl->NachLoeschen(ok);
  }
  return ok;
}
