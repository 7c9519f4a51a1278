#pragma once
// TDatenListeCtrl: the controller of a list window. It owns the window,
// the table object shown in the window's list panel and the browser
// controller over it, and points to the table's data functions. A
// descendant per table supplies the browser controller, the caption, the
// help number and the list's abbreviation (used in trace lines and as the
// name of the stored window position).
//
// The list runs as a modal window (Execute), or in panel mode on a host
// panel of another window (ErstelleUndShowForm), whose frame edges the
// operator drags to size it.

#include <QString>
#include <memory>

#include "dialogs/lists/daten_fkt.h"
#include "platform/widgets/basic_types.h"

class TComponent;
class TDatenBrowCtrl;
class TDatenListeForm;
class TdbBase;
class TvqPanel;

class TDatenListeCtrl {
 public:
  // dbFeld (owned from now on) is the list's table object, Fkt (not owned)
  // its data functions; Kuerzel gets "k" appended for the small variant.
  TDatenListeCtrl(TComponent* AOwner, bool klein, TvqPanel* AufPanel, const QString& Kuerzel, bool MitUebernahme,
                  TdbBase* dbFeld, TDatenFkt* Fkt);
  virtual ~TDatenListeCtrl();
  TDatenListeCtrl(const TDatenListeCtrl&) = delete;
  TDatenListeCtrl& operator=(const TDatenListeCtrl&) = delete;

  // Builds the window, shows it modally and destroys it: true when it
  // closed with OK. A failure on the way is reported and answers false.
  bool Execute();
  // Builds the window once; FktUebernahme is called when a record is taken
  // over (panel mode).
  void ErstelleForm(bool gross, TNotifyEvent FktUebernahme);
  void DestroyForm();
  // Panel mode: the list moves into the host panel with its frame edges.
  void ErstelleUndShowForm(bool gross, TNotifyEvent FktUebernahme);
  void showform();
  bool hideform();
  void LinkUnterSchalternClick();

  virtual void ErstelleBrowCtrl() {}
  virtual void PostCreate();
  virtual void PostShow(bool /*ok*/) {}
  virtual void Neu();
  virtual void Aendern();
  virtual void Suche();
  virtual void Loeschen();
  virtual void Drucken();
  virtual bool Uebernahme();
  virtual bool ListeZusatzfunktion1() { return false; }
  virtual bool ListeZusatzfunktion2() { return false; }
  virtual void StartePreloads() {}
  virtual void EntfernePreloads() {}

  // The trace line "DLCtrl <abbreviation> <step>".
  void trace(int step) const;

  std::unique_ptr<TdbBase> browdbfeld;
  bool MitUebernahme = false;
  TComponent* AOwner = nullptr;
  int HelpIndex = 0;
  QString Caption;
  TDatenListeForm* DatenListeForm = nullptr;
  bool MitNeu = true, MitAendern = true, MitLoeschen = true, MitSuche = false, MitDruck = true;
  bool MitZusatzfunktion1 = false, MitZusatzfunktion2 = false;
  QString Zusatzfunktion1caption, Zusatzfunktion2caption;
  QString ListeKuerzel;
  TvqPanel* aufpanel = nullptr;
  bool klein = false;
  TDatenFkt* DatenFkt = nullptr;
  std::unique_ptr<TDatenBrowCtrl> BrowCtrl;
  int UebernahmeRef = 0;
  PFortschrittDatenListeForm OnFortschritt;
  bool InZusatzFunktion = false;
  QString HinweisUnterSchaltern, LinkUnterSchaltern;
  bool Aktiv = false;

 private:
  void takeOverLook();
};
