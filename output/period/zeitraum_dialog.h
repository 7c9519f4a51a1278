#pragma once
// The scoring-period dialog "Zeitangabe" of the Europatag der
// Schulstationen, whose score counts one hour chosen by the station. While
// it opens it adds up the points of every one-hour window starting between
// 08:00 and 17:00 (in steps of one minute), lists them and proposes the
// best one; the operator keeps or changes the proposal and confirms.

#include <QString>
#include <cstdint>

#include "contest/records/enum_contest.h"
#include "foundation/file_service/filebaseoop.h"
#include "foundation/forms/vqform.h"

class TButton;
class TLabel;
class TMemo;
class TProgressBar;
class TvqEdit;
class TzeitraumeutagCtrl;

struct TzeitraumeutagCtrlRec {
  QString evon_s;
  QString ebis_s;
};

class TzeitraumeutagForm : public TvqForm {
 public:
  TzeitraumeutagForm(TComponent* aowner, TzeitraumeutagCtrl* Ctrl);

  void DatenInForm(const TzeitraumeutagCtrlRec& R);
  void DatenAusForm(TzeitraumeutagCtrlRec& R) const;
  void FormShow(TObject* Sender);
  void OnFortschritt(enumKopieFortschritt mode, std::int32_t aktuellakt, std::int32_t aktuellges,
                     const QString& aktuelltext, std::int32_t gesamtakt, std::int32_t gesamtges,
                     const QString& gesamttext, bool& abbruchangefordert);

  TLabel* Label1 = nullptr;
  TvqEdit* evon = nullptr;
  TLabel* Label2 = nullptr;
  TvqEdit* ebis = nullptr;
  TLabel* Label3 = nullptr;
  TButton* Button1 = nullptr;
  TLabel* Label4 = nullptr;
  TProgressBar* ProgressBar1 = nullptr;
  TMemo* Memo1 = nullptr;
  TzeitraumeutagCtrl* Ctrl = nullptr;

 private:
  // OK takes only times that read as "hh:mm:ss" or "hh:mm".
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

class TzeitraumeutagCtrl {
 public:
  // The log's QSO record kind and number.
  TzeitraumeutagCtrl(TComponent* aowner, enumContest QSOTyp, std::int32_t Nummer);

  // Shows the dialog; true when confirmed with OK, the texts then in
  // ErgebnisVon and ErgebnisBis.
  bool Execute();
  // The decision help: the points of each window, reported through the
  // callback when one is given.
  void Berechne(const PFortschrittKopie& OnFortschritt);

  TComponent* aowner;
  std::int32_t Nummer;
  enumContest QSOTyp;
  QString ErgebnisVon;
  QString ErgebnisBis;
};
