#pragma once
// The locator calculator "Locatorberechnungen": the distance and beam
// between two locators, the coordinates of a locator and the locator of
// coordinates, each in three notations (degrees, minutes and seconds;
// degrees and decimal minutes; decimal degrees). The arithmetic is the
// locator service's (refdata/locator); TToolKalkLocFkt converts between
// the notations.
//
// The controller keeps its form between runs (the tools facade keeps the
// controller until the general settings change identity). Without a host
// panel the calculator is its own window (TToolsKalklocForm); with one it
// is the card layout (TToolsKalklocFormQY7) whose close buttons close the
// host panel.

#include <QChar>
#include <QString>
#include <functional>

#include "foundation/forms/vqform.h"

class TComboBox;
class TGroupBox;
class TLabel;
class TvqBitBtn;
class TvqEdit;
class TvqPanel;
class TToolsKalklocCtrl;

class TToolKalkLocFkt {
 public:
  // The coordinates of a locator's centre as magnitudes with their
  // direction letters; true also for an empty locator (nothing set), false
  // (all 0, directions blank) for one that is no locator.
  bool GetKoordinatenGMS(const QString& loc, int& breite_g, int& breite_m, int& breite_s, int& laenge_g,
                         int& laenge_m, int& laenge_s, QChar& breite_richt, QChar& laenge_richt) const;
  bool GetKoordinatenGM(const QString& loc, int& breite_g, double& breite_m, int& laenge_g, double& laenge_m,
                        QChar& breite_richt, QChar& laenge_richt) const;
  bool GetKoordinatenG(const QString& loc, double& breite_g, double& laenge_g, QChar& breite_richt,
                       QChar& laenge_richt) const;
  // The locator of coordinates; empty when every number is 0.
  QString GetLocFromGMS(int breite_g, int breite_m, int breite_s, QChar breite_richt, int laenge_g, int laenge_m,
                        int laenge_s, QChar laenge_richt) const;
  QString GetLocFromGM(int breite_g, double breite_m, QChar breite_richt, int laenge_g, double laenge_m,
                       QChar laenge_richt) const;
  QString GetLocFromG(double breite_g, QChar breite_richt, double laenge_g, QChar laenge_richt) const;
};

extern TToolKalkLocFkt* oToolKalkLocFkt;

struct TToolsKalklocCtrlRec {
  QString eLoc1_s, eLoc2_s, lQRB_s, lBeam_s;
  QString eKLoc1_s;
  QString lKBgrad1_s, lKBmin1_s, lKBsec1_s, lKLgrad1_s, lKLmin1_s, lKLsec1_s;
  QString llricht1_s, lbricht1_s;
  QString eKLoc2_s;
  QString lKBgrad2_s, lKBmin2_s, lKLgrad2_s, lKLmin2_s;
  QString llricht2_s, lbricht2_s;
  QString eKLoc3_s;
  QString lKBgrad3_s, lKLgrad3_s;
  QString llricht3_s, lbricht3_s;
  int esbgrad1_i = 0, esbmin1_i = 0, esbsec1_i = 0;
  int eslgrad1_i = 0, eslmin1_i = 0, eslsec1_i = 0;
  int eSBRicht1_i = 0, eSLRicht1_i = 0;
  QString lsloc1_s;
  int esbgrad2_i = 0;
  double esbmin2_d = 0;
  int eslgrad2_i = 0;
  double eslmin2_d = 0;
  int eSBRicht2_i = 0, eSLRicht2_i = 0;
  QString lsloc2_s, lsloc3_s;
  double esbgrad3_d = 0, eslgrad3_d = 0;
  int eSBRicht3_i = 0, eSLRicht3_i = 0;
  QString loc1_s;
};

// The controls of one notation: the coordinates shown for a locator
// ("Suche Koordinaten") and the coordinates typed for a locator ("Suche
// Locator"). Notation 2 has no seconds, notation 3 no minutes.
struct KalklocKoordinaten {
  TGroupBox* box = nullptr;
  TvqEdit* eKLoc = nullptr;
  TvqBitBtn* btn = nullptr;
  TLabel* lKBgrad = nullptr;
  TLabel* lKBmin = nullptr;
  TLabel* lKBsec = nullptr;
  TLabel* lbricht = nullptr;
  TLabel* lKLgrad = nullptr;
  TLabel* lKLmin = nullptr;
  TLabel* lKLsec = nullptr;
  TLabel* llricht = nullptr;
};
struct KalklocSuche {
  TGroupBox* box = nullptr;
  TvqEdit* eSBgrad = nullptr;
  TvqEdit* eSBmin = nullptr;
  TvqEdit* eSBsec = nullptr;
  TvqEdit* eSLgrad = nullptr;
  TvqEdit* eSLmin = nullptr;
  TvqEdit* eSLsec = nullptr;
  TComboBox* eSBRicht = nullptr;
  TComboBox* eSLRicht = nullptr;
  TvqBitBtn* btn = nullptr;
  TLabel* lsloc = nullptr;
};

// What both layouts share: the controls by notation, the record in and
// out, the field check of minutes and seconds.
class TToolsKalklocFormBasis : public TvqForm {
 public:
  TToolsKalklocFormBasis(TComponent* aowner, TToolsKalklocCtrl* Ctrl);

  virtual void DatenInForm(const TToolsKalklocCtrlRec& R);
  void DatenAusForm(TToolsKalklocCtrlRec& R);

  TToolsKalklocCtrl* Ctrl;
  TvqEdit* eLoc1 = nullptr;
  TvqEdit* eLoc2 = nullptr;
  TvqBitBtn* btnEntfernung = nullptr;
  TLabel* lQRB = nullptr;
  TLabel* lBeam = nullptr;
  KalklocKoordinaten Koordinaten[3];
  KalklocSuche Suchen[3];
  TvqBitBtn* btnuebernahme = nullptr;
  TvqBitBtn* btnEndeQy4 = nullptr;

 protected:
  // The distance controls at top on parent.
  void buildEntfernung(TWinControl* parent, int top, int width);
  // The group boxes of notation n (0 to 2) on parent, at top.
  void buildKoordinaten(int n, TWinControl* parent, const QRect& bounds, TvqEdit* gemeinsamesLoc);
  void buildSuchen(int n, TWinControl* parent, const QRect& bounds, bool mitKnopf);
  // Reads the controls, runs calc on the record and shows it again.
  void rechne(const std::function<void(TToolsKalklocCtrlRec&)>& calc);
  // The minute and second fields accept 0 to 60.
  void pruefeMinuten(TvqEdit* e);
};

class TToolsKalklocForm : public TToolsKalklocFormBasis {
 public:
  TToolsKalklocForm(TComponent* aowner, TToolsKalklocCtrl* Ctrl);

  TComboBox* eGradauswahl = nullptr;
  // Shows the group boxes of the notation chosen.
  void eGradauswahlChange();
};

class TToolsKalklocFormQY7 : public TToolsKalklocFormBasis {
 public:
  TToolsKalklocFormQY7(TComponent* aowner, TToolsKalklocCtrl* Ctrl, TNotifyEvent Fktuebernahme);

  void DatenInForm(const TToolsKalklocCtrlRec& R) override;
  // The locator shown for the notation chosen.
  QString getResult() const;
  void zeigeKarte(TvqPanel* karte);

  TvqPanel* panelAllgemein = nullptr;
  TvqPanel* CardPanelAlle = nullptr;
  TvqPanel* CardWas = nullptr;
  TvqPanel* CardGradLoc = nullptr;
  TvqPanel* CardLocGrad = nullptr;
  TvqPanel* CardLocLoc = nullptr;
  TLabel* lKoordLoc = nullptr;
  TLabel* lLocKoord = nullptr;
  TLabel* lLocLoc = nullptr;
  TComboBox* eGradauswahl1 = nullptr;
  TComboBox* eGradauswahl2 = nullptr;
  TLabel* lSLoc3 = nullptr;

 private:
  int notation() const;
  void notationChanged(TComboBox* von);
  void schliessen();
  // A card of CardPanelAlle; with a back button of that name unless empty.
  TvqPanel* card(const QString& name, const QString& caption, const QString& zurueckName);
};

class TToolsKalklocCtrl {
 public:
  explicit TToolsKalklocCtrl(TvqPanel* Aufpanel);
  ~TToolsKalklocCtrl();
  TToolsKalklocCtrl(const TToolsKalklocCtrl&) = delete;
  TToolsKalklocCtrl& operator=(const TToolsKalklocCtrl&) = delete;

  // Runs the calculator modally; true when a locator was taken over (then
  // in suebernahme).
  bool Execute();
  void ErstelleForm(TNotifyEvent Fktuebernahme);
  void DestroyForm();
  // Puts the form's panel into the host panel, or back.
  void showform();
  bool hideform();
  QString GetErgebnis() const;

  void BerechneEntfernung(TToolsKalklocCtrlRec& R);
  void Koordinaten1(TToolsKalklocCtrlRec& R);
  void Koordinaten2(TToolsKalklocCtrlRec& R);
  void Koordinaten3(TToolsKalklocCtrlRec& R);
  void GetLoc1(TToolsKalklocCtrlRec& R);
  void GetLoc2(TToolsKalklocCtrlRec& R);
  void GetLoc3(TToolsKalklocCtrlRec& R);

  TToolsKalklocFormBasis* Form = nullptr;
  QString suebernahme;
  int setupID = 0;
  bool aktiv = false;
  TvqPanel* aufpanel = nullptr;
};
