#pragma once
// The notes editor "Notizen": shows a text (with its lines) or a file,
// plain or rich, lets the operator edit it and, as the caller allows,
// save it as a file, print it and send it by mail. OK writes a shown plain
// text file back (rich files keep their formatting: they are not written
// back). Runs through TToolsFkt::EingabeMemo (tools_fkt.h); the print and
// mail routines are oToolsMemoFkt's.

#include <QString>
#include <QStringList>
#include <functional>

#include "contest/notes/memo_editor.h"
#include "foundation/forms/vqform.h"
#include "foundation/text/text_file_coding.h"

class QTextDocument;
class TLabel;
class TMemo;
class TPopupMenu;
class TRichEdit;
class TvqBitBtn;
class TvqPanel;
class TToolsMemoCtrl;

using PPosition = qy::WindowRect*;

struct TToolsMemoCtrlRec {
  QString caption_s;
  QStringList lines;
  QString text_s;
  bool Drucken_en = false;
  bool Speichern_en = false;
  bool EMail_en = false;
  QString Dateiname_s;
  QString hinweistext;
};

class TToolsMemoForm : public TvqForm {
 public:
  TToolsMemoForm(TComponent* aowner, TToolsMemoCtrl* Ctrl);

  // False when the file to show cannot be read.
  bool DatenInForm(const TToolsMemoCtrlRec& R);
  void DatenAusForm(TToolsMemoCtrlRec& R);
  // The lines of the editor shown.
  QStringList sichtbareZeilen() const;

  TToolsMemoCtrl* Ctrl;
  TvqPanel* panelbuttonsqy4 = nullptr;
  TvqPanel* panelschalter = nullptr;
  TvqBitBtn* btnabbruchqy4 = nullptr;
  TvqBitBtn* btnEndeqy4 = nullptr;
  TvqBitBtn* bkEMailQy4 = nullptr;
  TvqBitBtn* btndruckqy4 = nullptr;
  TvqBitBtn* btnSpeichernQy4 = nullptr;
  TvqPanel* Panel1 = nullptr;
  TLabel* lhinweistext = nullptr;
  TMemo* memo1 = nullptr;
  TRichEdit* richedit1 = nullptr;
  TPopupMenu* menue = nullptr;
  // The file the save and mail buttons start from: the file shown.
  QString DateiName;

 private:
  void btnEndeqy4Click();
  void btndruckqy3Click();
  void Memo1KeyPress(QChar& Key);
};

class TToolsMemoCtrl {
 public:
  TToolsMemoCtrl(TComponent* aowner, const QString& caption, const QStringList* lines, const QString& text,
                 const QString& Dateiname, bool MitSpeichern, bool MitDrucken, bool MitEMail,
                 const QString& EMailAdresse, PPosition Position, const QString& hinweistext);

  // True on OK; Lines and Text then hold the editor's.
  bool Execute();

  void RecVorbereiten(TToolsMemoCtrlRec& R) const;
  void RecUebernehmen(const TToolsMemoCtrlRec& R);

  // Button actions; false when writing failed (with a message).
  bool SpeichereDatei(const QStringList& ts);
  void SpeichereAlsDatei(const QStringList& ts, const QString& idateiname);
  void SendeAlsEMail(const QStringList& ts, const QString& idateiname);
  void Drucke(const QTextDocument& re, const QString& datname);

  TComponent* aowner;
  QString caption;
  bool MitSpeichern;
  bool MitDrucken;
  bool MitEMail;
  QString EMailAdresse;
  QString Dateiname;
  PPosition Position;
  QStringList TSSpeichern;
  QString hinweistext;
  QStringList Lines;
  QString Text;
  QString speicherDateiname;
  // Whether Dateiname is a plain text file that OK may write back, and
  // the encoding it was read in.
  bool dateiIstText = false;
  qy::textfile::Encoding kodierung = qy::textfile::Encoding::Ansi;

 private:
  bool SchreibeSpeicherliste(const QString& datei);
  void SpeichereUndFrageEMail(const QString& datei);
  bool FrageEMailArt() const;
  void SendeEMailArt(bool mitAnhang);
  // The own call sign made safe for a file name.
  static QString dateiCall();
};

class TToolsMemoFkt {
 public:
  // Asks the print settings and prints the document on as many pages as
  // it needs, inside the margins just confirmed, titled datname.
  void Drucke(const QTextDocument& re, const QString& datname);
  // Asks the address and hands the file to the mail program; the plain
  // mail link asks to attach it by hand.
  void SendeEMailMitAnhang(const QString& Dateiname, const QString& EMailAdresse, bool Ordneroffen);
  void SendeEMailEinfach(const QString& Dateiname, const QString& EMailAdresse, bool Ordneroffen);

 private:
  // Asks the address (proposing EMailAdresse), opens the file's folder
  // when asked and hands the full file name and the address to weg; the
  // current folder is kept.
  void sende(const QString& Dateiname, const QString& EMailAdresse, bool Ordneroffen,
             const std::function<void(const QString& voll, const QString& adresse)>& weg);
};

extern TToolsMemoFkt* oToolsMemoFkt;

namespace qy {
// The notes editor as the contest folder's MemoEditor.
class ToolsMemoEditor : public MemoEditor {
 public:
  bool EingabeMemo(const QString& caption, QStringList* lines, QString& text, const QString& Dateiname,
                   bool MitSpeichern, bool MitDrucken, bool MitEMail, const QString& EMailAdresse,
                   WindowRect* Position, const QString& hinweistext) const override;
};
}  // namespace qy
