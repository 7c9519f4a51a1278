#pragma once
// The controllers of the message dialogs. A controller keeps the texts and
// switches of one dialog; each run copies them into the form's record,
// creates (or reuses) the form, fills it and shows it modally over the main
// window. The screen-reader setting (Blinde) is read at every run and picks
// the screen-reader form where the dialog has one.
//
//   TJaNeinFrageWinCtrl ctrl(caption, heading, question, true, false);
//   if (ctrl.Execute() == mrYes) ...
//
// A question or hint controller keeps its normal form for the next run and
// frees it when it goes; the attention and error controllers build a form
// per run.

#include <QString>

#include "controls/message_forms/achtung_forms.h"
#include "controls/message_forms/fehler_forms.h"
#include "controls/message_forms/hinweis_forms.h"
#include "controls/message_forms/janeinfrage_forms.h"
#include "platform/widgets/component_ref.h"

class TJaNeinFrageWinCtrl : public TObject {
 public:
  // InitDirekt: stores the texts; creates no form.
  TJaNeinFrageWinCtrl(const QString& caption, const QString& ueberschrift, const QString& frage, bool vorgabe,
                      bool MitCancel);
  ~TJaNeinFrageWinCtrl() override;
  TJaNeinFrageWinCtrl(const TJaNeinFrageWinCtrl&) = delete;
  TJaNeinFrageWinCtrl& operator=(const TJaNeinFrageWinCtrl&) = delete;

  void InitMitDaten(const QString& caption, const QString& ueberschrift, const QString& frage, bool vorgabe,
                    bool MitCancel);
  // The form's modal result: 6 Yes, 7 No, 2 Cancel.
  int Execute();

  int setupid = 0;
  bool mitcancel = false;  // read by the forms

 private:
  void DatenInRec(TJaNeinFrageWinRec& R) const;

  QString Ueberschrift;
  QString Frage;
  QString Caption;
  bool vorgabe = false;
  qy::ComponentRef<TvqForm> Form;  // the normal form kept for the next run
};

class THinweisWinCtrl : public TObject {
 public:
  // InitDirekt
  THinweisWinCtrl(const QString& caption, const QString& ueberschrift, const QString& hinweis, bool weiter,
                  bool check);
  ~THinweisWinCtrl() override;
  THinweisWinCtrl(const THinweisWinCtrl&) = delete;
  THinweisWinCtrl& operator=(const THinweisWinCtrl&) = delete;

  void InitMitDaten(const QString& caption, const QString& ueberschrift, const QString& hinweis, bool weiter,
                    bool check);
  // Modal: the state of the check box when the dialog closed. Not modal:
  // shows the form and returns at once (true when it shows a kept form
  // again, else false).
  bool Execute(bool modal, bool nichtontop);

  int setupid = 0;

 private:
  void DatenInRec(THinweisWinRec& R) const;
  qy::HintForm* createForm(bool nichtontop);

  QString caption;
  QString ueberschrift;
  QString hinweis;
  bool weiter = false;
  bool check = false;
  qy::ComponentRef<qy::HintForm> FormNonModal;
  qy::ComponentRef<qy::HintForm> FormModal;
};

class TAchtungWinCtrl : public TObject {
 public:
  // Init
  TAchtungWinCtrl(const QString& Ueberschrift, const QString& Hinweis);
  // Always true.
  bool Execute();

 private:
  void DatenInRec(TAchtungWinRec& R) const;

  QString Ueberschrift;
  QString Hinweis;
};

class TFehlerWinCtrl : public TObject {
 public:
  // Init
  explicit TFehlerWinCtrl(const QString& Fehler);
  // Always true.
  bool Execute();

 private:
  void DatenInRec(TFehlerWinRec& R) const;

  QString Fehler;
};

// The error dialog with an info button; it has no screen-reader form.
class TFehlerInfoWinCtrl : public TObject {
 public:
  // Init
  TFehlerInfoWinCtrl(const QString& Fehler, const QString& Infobtn, const QString& Infoziel);
  // Always true.
  bool Execute();

 private:
  void DatenInRec(TFehlerInfoWinRec& R) const;

  QString Fehler;
  QString Infobtn;
  QString Infoziel;
};
