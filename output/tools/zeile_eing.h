#pragma once
// The one-line entry dialog: a prompt, one line to type (optionally with a
// length limit and a choice list kept in the data folder) and, for a mail
// address or an address file, a button that hands it to the desktop.
// Escape anywhere cancels. It carries a web panel that lies hidden and
// loads nothing.
//
// Runs through TToolsFkt::EingabeZeile (tools_fkt.h).

#include <QString>

#include "foundation/forms/vqform.h"

class TLabel;
class TTimer;
class TvqBitBtn;
class TvqEdit;
class TvqPanel;
class TvqWebbrow;
class TToolsZeileEingCtrl;

struct TToolsZeileEingCtrlRec {
  QString caption_s;
  QString lcaption_s;
  QString ezeile_s;
  QString lUntereingabe_s;
  bool mitschalteremail_b = false;
  int maxzeichen_i = 0;
  QString CallFuerEMail_s;
  QString auswahlkennung_s;
};

class TToolsZeileEingForm : public TvqForm {
 public:
  TToolsZeileEingForm(TComponent* aowner, TToolsZeileEingCtrl* Ctrl);

  void DatenInForm(const TToolsZeileEingCtrlRec& R);
  void DatenAusForm(TToolsZeileEingCtrlRec& R);

  TToolsZeileEingCtrl* Ctrl;
  TLabel* lcaption = nullptr;
  TvqEdit* eZeile = nullptr;
  TLabel* lUntereingabe = nullptr;
  TvqPanel* paneluntenqy4 = nullptr;
  TvqPanel* panelschalter = nullptr;
  TvqBitBtn* btnabbruch = nullptr;
  TvqBitBtn* btnOK = nullptr;
  TvqBitBtn* btnemail = nullptr;
  TvqPanel* panelwebbrowparse = nullptr;
  TvqWebbrow* vqWebbrowParse = nullptr;
  TTimer* timerwebbrowparse = nullptr;

 private:
  void FormKeyDown(TObject* Sender, TKeyCode& Key, TShiftState Shift);
  // The choice list's file in the data folder.
  QString auswahlDatei(const QString& kennung) const;
};

class TToolsZeileEingCtrl {
 public:
  TToolsZeileEingCtrl(TComponent* aowner, const QString& caption, const QString& aufforderung, const QString& text,
                      const QString& SchalterEMailDatei, int maxZeichen, const QString& AuswahlKennung);

  // True on OK; text then holds the line.
  bool Execute();
  // Hands SchalterEMailDatei to the desktop: a mail address to the mail
  // program, an address file to the program that shows it.
  void EMailDatei();
  void AddKeyerCh(QChar ch) { keyers += ch; }
  // The keyer takes nothing here.
  void SendeKeyer() {}

  void RecVorbereiten(TToolsZeileEingCtrlRec& R) const;
  void RecUebernehmen(const TToolsZeileEingCtrlRec& R);

  TComponent* aowner;
  QString caption;
  QString aufforderung;
  QString SchalterEMailDatei;
  QString keyers;
  int maxzeichen;
  QString auswahlkennung;
  QString text;
  bool SendeZeichenKeyer = false;
  std::uint8_t KeyerSchema = 0;
  QString lUntereingabetext;
};

// The one-line entry's hand-offs.
class TToolsZeileEingFkt {
 public:
  // A mail address opens the mail program; an absolute path (an address
  // file) opens the file.
  void SendeEMail(const QString& Adresse);
  // The keyer takes nothing here.
  void SendeKeyer(const QString&, int) {}
};

extern TToolsZeileEingFkt* oToolsZeileEingFkt;
