/*
 * Shows a text or a file in a modal window, lets the operator edit it, and saves, prints or mails
 * the result. The controller packs its fields into a record, the form fills its controls from it,
 * and after OK the record carries the edited lines and text back. Text without a file name is
 * edited in memo1, a file in richedit1, and the visibility of memo1 decides which of the two later
 * steps read. The save and mail buttons hand the visible lines to the controller, which writes
 * them through the shared list TSSpeichern; printing and mailing end in oToolsMemoFkt.
 */
#include "output/tools/memo_editor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTextDocument>
#include <QUrl>
#include <QUrlQuery>
#include <exception>

#include "contest/notes/text_file_lines.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqpanel.h"
#include "foundation/file_service/filebaseoop.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/web_access.h"
#include "layout/vqlayout.h"
#include "output/printing/print_ss.h"
#include "output/tools/rtf_reader.h"
#include "output/tools/tool_form_parts.h"
#include "output/tools/tools_fkt.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/label.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/rich_edit.h"
#include "settings/setups.h"

using namespace Qt::StringLiterals;

// The controller calls through this pointer without a check, so it must be set before a print or
// mail button can be used.
TToolsMemoFkt* oToolsMemoFkt = nullptr;

namespace {

// Compared with the window's caption: on an exact match, saving and mailing build the file name
// from dateiCall() instead of from the file shown.
const QString kCFD = u"CFD-Datei"_s;

}  // namespace

// ---- The form

TToolsMemoForm::TToolsMemoForm(TComponent* aowner, TToolsMemoCtrl* ctrl) : TvqForm(aowner), Ctrl(ctrl) {
  using qy::build;
  SetName(u"ToolsMemoForm"_s);
  SetCaption(u"Notizen"_s);
  SetPosition(poScreenCenter);
  Font()->SetName(u"Arial"_s);
  Font()->SetHeight(-12);
  SetClientWidth(610);
  SetClientHeight(423);

  const qy::ToolButtonBar bar =
      qy::toolButtonBar(this, this, u"panelbuttonsqy4"_s, 48, u"btnabbruchqy4"_s, u"btnEndeqy4"_s);
  panelbuttonsqy4 = bar.bar;
  panelschalter = bar.schalter;
  btnabbruchqy4 = bar.abbruch;
  btnEndeqy4 = bar.ok;
  bkEMailQy4 = build<TvqBitBtn>(this, u"bkEMailQy4"_s, panelbuttonsqy4, {8, 5, 110, 38}, u"per EMail|versenden"_s);
  btndruckqy4 = build<TvqBitBtn>(this, u"btndruckqy4"_s, panelbuttonsqy4, {124, 5, 100, 38});
  btndruckqy4->SetvqKind(bkDruck);
  btnSpeichernQy4 =
      build<TvqBitBtn>(this, u"btnSpeichernQy4"_s, panelbuttonsqy4, {230, 5, 110, 38}, u"als Datei|speichern"_s);

  Panel1 = qy::toolPanel(this, u"Panel1"_s, this, QRect(), alClient);
  lhinweistext = build<TLabel>(this, u"lhinweistext"_s, Panel1, {0, 0, 0, 40}, alTop);
  // As high as its lines, wrapped at the window's width, also when the
  // window is made narrower: a hint of several lines shows whole.
  lhinweistext->SetWordWrap(true);
  Panel1->OnResize = [this](TObject*) { lhinweistext->SetAutoSize(true); };
  lhinweistext->SetTransparent(false);
  lhinweistext->SetColor(RGB(255, 255, 225));
  lhinweistext->Font()->SetHeight(-13);
  lhinweistext->Font()->SetStyle(fsBold);
  lhinweistext->SetAlignWithMargins(true);
  lhinweistext->SetMargins(QMargins(6, 4, 6, 4));
  lhinweistext->SetVisible(false);
  // memo1 and richedit1 both fill the rest of Panel1, so just one of them may be visible. The form
  // starts with memo1; DatenInForm swaps them once a file is loaded.
  memo1 = build<TMemo>(this, u"memo1"_s, Panel1, QRect(), alClient);
  memo1->Font()->SetName(u"Courier New"_s);
  memo1->Font()->SetHeight(-13);
  memo1->SetScrollBars(ssBoth);
  memo1->SetWordWrap(false);
  richedit1 = build<TRichEdit>(this, u"richedit1"_s, Panel1, QRect(), alClient);
  richedit1->Font()->SetName(u"Courier New"_s);
  richedit1->Font()->SetHeight(-13);
  richedit1->SetScrollBars(ssBoth);
  richedit1->SetVisible(false);

  // The editing menu of the rich edit, drawn by the layout object; it is
  // attached to no control.
  menue = new TPopupMenu(this);
  menue->SetName(u"menue"_s);
  menue->SetOwnerDraw(true);
  // Adds one entry to the menu. Without an aktion the entry gets no click handler, as with the
  // first two below. The draw and measure handlers are needed on each entry because the menu is
  // owner-drawn.
  const auto eintrag = [this](const QString& text, std::function<void()> aktion) {
    auto* item = new TMenuItem(menue);
    item->SetCaption(text);
    if (aktion) item->OnClick = [aktion](TObject*) { aktion(); };
    item->OnDrawItem = [this](TObject* s, TCanvas* c, QRect r, bool sel) {
      oLayout->menuItems().GlobPopupDrawItem(s, c, r, sel, this);
    };
    item->OnMeasureItem = [this](TObject* s, TCanvas* c, int& w, int& h) {
      oLayout->menuItems().GlobPopupMeasureItem(s, c, w, h, this);
    };
    menue->Items()->Add(item);
  };
  // With nothing selected, copy and cut act on the whole text, so cutting then empties the editor.
  const auto oderAlles = [this] {
    if (richedit1->SelText().isEmpty()) richedit1->SelectAll();
  };
  eintrag(u"zurück"_s, nullptr);
  eintrag(u"-"_s, nullptr);
  eintrag(u"Kopieren"_s, [this, oderAlles] {
    oderAlles();
    richedit1->CopyToClipboard();
  });
  eintrag(u"Ausschneiden"_s, [this, oderAlles] {
    oderAlles();
    richedit1->CutToClipboard();
  });
  eintrag(u"Einfügen"_s, [this] { richedit1->PasteFromClipboard(); });
  eintrag(u"Rückgängig"_s, [this] { richedit1->Undo(); });

  btnEndeqy4->OnClick = [this](TObject*) { btnEndeqy4Click(); };
  // The lines are fetched at the click, so the current edits are saved and not the text first
  // loaded. DateiName just supplies the folder and name to propose.
  btnSpeichernQy4->OnClick = [this](TObject*) { Ctrl->SpeichereAlsDatei(sichtbareZeilen(), DateiName); };
  bkEMailQy4->OnClick = [this](TObject*) { Ctrl->SendeAlsEMail(sichtbareZeilen(), DateiName); };
  btndruckqy4->OnClick = [this](TObject*) { btndruckqy3Click(); };
  memo1->OnKeyPress = [this](TObject*, QChar& k) { Memo1KeyPress(k); };
  OnCreate = [this](TObject*) { qy::Hook<qy::LayoutAccess>::get().FormQy4(this, false, true, false, nullptr); };
}

// Besides filling the controls, this sets dateiIstText and kodierung in the controller, which
// later decide whether and how OK writes the file back. The editors are swapped at the very end,
// after the file was read; on false, Execute does not show the window.
bool TToolsMemoForm::DatenInForm(const TToolsMemoCtrlRec& R) {
  bkEMailQy4->SetVisible(R.EMail_en);
  btndruckqy4->SetVisible(R.Drucken_en);
  btnSpeichernQy4->SetVisible(R.Speichern_en);
  SetCaption(R.caption_s);
  lhinweistext->SetCaption(R.hinweistext);
  lhinweistext->SetVisible(!R.hinweistext.isEmpty());
  DateiName = R.Dateiname_s;
  if (R.Dateiname_s.isEmpty()) {
    // A non-empty text_s wins; the lines are used just when it is empty.
    memo1->SetText(R.text_s.isEmpty() ? R.lines.join(u"\r\n"_s) : R.text_s);
    SetActiveControl(memo1);
    return true;
  }
  // A file: rich text as it is formatted, other files as their lines.
  QFile f(R.Dateiname_s);
  if (!f.open(QIODevice::ReadOnly)) return false;
  // Reading stops at the limit. The bytes serve to recognise rich text and the encoding, and for a
  // rich file they are also the content shown.
  const QByteArray bytes = f.read(qy::kTextFileReadLimit);
  f.close();
  if (qy::isRtf(bytes)) {
    QTextDocument doc;
    // The RTF reader's formats carry weight and slant but no typeface, so the font of the text
    // comes from this default.
    doc.setDefaultFont(QFont(u"Courier New"_s));
    qy::readRtf(bytes, doc);
    richedit1->SetDocument(doc);
    Ctrl->dateiIstText = false;
  } else {
    QStringList lines;
    if (!qy::readTextFileLines(R.Dateiname_s, lines)) return false;
    // Called for its second argument: the decoded text is dropped, but the encoding found is kept
    // so that the file is written back in the same one.
    qy::textfile::decode(bytes, &Ctrl->kodierung);
    richedit1->SetText(lines.join(u'\n'));
    Ctrl->dateiIstText = true;
  }
  // The text handed in with a file is the line its caller put first (the
  // stamp of a note): what the operator types follows it.
  if (const QString first = richedit1->Lines().value(0); !R.text_s.isEmpty() && first.trimmed() == R.text_s.trimmed())
    richedit1->SetSelStart(int(first.size()));
  memo1->SetVisible(false);
  richedit1->SetVisible(true);
  SetActiveControl(richedit1);
  return true;
}

// Saving, mailing, OK and DatenAusForm all take their lines from here, so they agree on the
// content. It relies on DatenInForm hiding memo1 when a file is shown.
QStringList TToolsMemoForm::sichtbareZeilen() const {
  return memo1->Visible() ? memo1->Lines()->toStringList() : richedit1->Lines();
}

// Dateiname_s and hinweistext stay as they were in R, since the operator cannot change them here.
void TToolsMemoForm::DatenAusForm(TToolsMemoCtrlRec& R) {
  R.lines = sichtbareZeilen();
  R.text_s = memo1->Visible() ? memo1->Text() : richedit1->Text();
  R.caption_s = Caption();
  R.EMail_en = bkEMailQy4->Visible();
  R.Drucken_en = btndruckqy4->Visible();
  R.Speichern_en = btnSpeichernQy4->Visible();
}

// The window closes only if the write succeeded or nothing had to be written. After a failed write
// it stays open with the edits intact, and the controller has already shown the message.
void TToolsMemoForm::btnEndeqy4Click() {
  if (Ctrl->SpeichereDatei(sichtbareZeilen())) SetModalResult(mrOk);
}

void TToolsMemoForm::btndruckqy3Click() {
  // The buttons rest while printing, also when it fails.
  oLayout->AusForm(panelbuttonsqy4, nullptr);
  const auto zurueck = qScopeGuard([this] { oLayout->InForm(panelbuttonsqy4, nullptr); });
  try {
    if (memo1->Visible()) {
      // The text in the memo's font at 10 points.
      QTextDocument doc;
      doc.setDefaultFont(QFont(memo1->Font()->Name(), 10));
      doc.setPlainText(memo1->Lines()->toStringList().join(u'\n'));
      Ctrl->Drucke(doc, Caption());
    } else {
      // The rich edit's own document is passed on, so the formatting of a rich file reaches the
      // printer.
      Ctrl->Drucke(richedit1->Document(), DateiName.isEmpty() ? Caption() : DateiName);
    }
  } catch (const std::exception& e) {
    oMessages->vqFehler(QString::fromLocal8Bit(e.what()));
  }
}

void TToolsMemoForm::Memo1KeyPress(QChar& Key) {
  if (Key != QChar(VK_ESCAPE)) return;
  // Key is a reference: clearing it marks the keystroke as used up, so the memo does not handle
  // Escape as well.
  Key = QChar();
  SetModalResult(mrCancel);
}

// ---- The controller

TToolsMemoCtrl::TToolsMemoCtrl(TComponent* owner, const QString& caption_, const QStringList* lines,
                               const QString& text, const QString& Dateiname_, bool MitSpeichern_,
                               bool MitDrucken_, bool MitEMail_, const QString& EMailAdresse_, PPosition Position_,
                               const QString& hinweistext_)
    : aowner(owner),
      caption(caption_),
      MitSpeichern(MitSpeichern_),
      MitDrucken(MitDrucken_),
      MitEMail(MitEMail_),
      EMailAdresse(EMailAdresse_),
      Dateiname(Dateiname_),
      Position(Position_),
      hinweistext(hinweistext_),
      Lines(lines ? *lines : QStringList()),
      Text(text) {}

void TToolsMemoCtrl::RecVorbereiten(TToolsMemoCtrlRec& R) const {
  R.caption_s = caption.isEmpty() ? u"Notizen"_s : caption;
  R.text_s = Text;
  R.Drucken_en = MitDrucken;
  R.Speichern_en = MitSpeichern;
  R.EMail_en = MitEMail;
  R.lines = Lines;
  R.Dateiname_s = Dateiname;
  R.hinweistext = hinweistext;
}

// Called only after OK; on cancel Lines and Text keep the values from the constructor.
void TToolsMemoCtrl::RecUebernehmen(const TToolsMemoCtrlRec& R) {
  Lines = R.lines;
  Text = R.text_s;
}

// Filling, showing and reading back all happen inside the callback, where the form is at hand.
// False stands for cancel, for a file that cannot be read, and for an exception thrown before OK
// was recorded.
bool TToolsMemoCtrl::Execute() {
  bool ok = false;
  try {
    qy::runModal(qy::createForm<TToolsMemoForm>(aowner, this), [&](TToolsMemoForm& form) {
      TToolsMemoCtrlRec R;
      RecVorbereiten(R);
      if (!form.DatenInForm(R)) return 0;
      // A bottom of 0 means that no place has been stored yet, and the form keeps its centred
      // position.
      if (Position && Position->bottom > 0) {
        form.SetPosition(poDesigned);
        // Right and bottom are inclusive, hence the + 1: left 100 and right 709 give a width of
        // 610. Storing below reverses it, 100 + 610 - 1 = 709, so the window does not grow or
        // shrink from one call to the next.
        form.SetBounds(Position->left, Position->top, Position->right - Position->left + 1,
                       Position->bottom - Position->top + 1);
      }
      ok = form.ShowTransparentModal() == mrOk;
      if (ok) {
        form.DatenAusForm(R);
        RecUebernehmen(R);
      }
      // The place is stored after cancel too, but not when loading failed, because the callback
      // has returned by then.
      if (Position)
        *Position = {form.Left(), form.Top(), form.Left() + form.Width() - 1, form.Top() + form.Height() - 1};
      return 0;
    });
  } catch (const std::exception&) {
  }
  return ok;
}

// Writes TSSpeichern, which the caller must fill just before, and empties it whether or not the
// write succeeded. The encoding is that of the plain file shown, or the default Ansi if none was
// read, so a copy under a new name keeps the encoding of its source.
bool TToolsMemoCtrl::SchreibeSpeicherliste(const QString& datei) {
  const bool ok = qy::writeTextFileLines(datei, TSSpeichern, kodierung);
  TSSpeichern.clear();
  if (!ok) {
    oMessages->vqFehler(u"Die Datei kann nicht geschrieben werden: "_s + datei);
    return false;
  }
  speicherDateiname = datei;
  return true;
}

// True also when there is nothing to write, which is what lets OK close the window for a text
// without a file.
bool TToolsMemoCtrl::SpeichereDatei(const QStringList& ts) {
  // Only plain text goes back: a rich file keeps its formatting.
  if (Dateiname.isEmpty() || !dateiIstText) return true;
  TSSpeichern = ts;
  return SchreibeSpeicherliste(Dateiname);
}

QString TToolsMemoCtrl::dateiCall() { return oSetups->GetGlobCall(false, true); }

void TToolsMemoCtrl::SpeichereAlsDatei(const QStringList& ts, const QString& idateiname) {
  QString vorschlag = idateiname;
  QString ext;
  // For this caption the name shown is ignored: the dialog proposes the call sign with .CFD and
  // also gets CFD as the extension.
  if (caption == kCFD) {
    vorschlag = dateiCall() + u".CFD"_s;
    ext = u"CFD"_s;
  }
  TSSpeichern = ts;
  // The proposal is split for the dialog: "C:/log/a.txt" gives the folder "C:/log" and the name
  // "a.txt", while a bare name gives the folder ".".
  const QString datei = oFileBaseSS->SaveDateinameDlg(u"Datei speichern"_s, QFileInfo(vorschlag).path(),
                                                       QFileInfo(vorschlag).fileName(), QString(), ext);
  // An empty name means the dialog was cancelled; the list is dropped so that no stale lines stay
  // behind.
  if (datei.isEmpty()) {
    TSSpeichern.clear();
    return;
  }
  // Unlike mailing, this leaves Dateiname alone, so OK still writes to the file shown.
  SchreibeSpeicherliste(datei);
}

void TToolsMemoCtrl::SendeAlsEMail(const QStringList& ts, const QString& idateiname) {
  TSSpeichern = ts;
  QString datei;
  if (caption == kCFD) {
    // Goes to the temporary folder without a dialog. The name is appended directly, so DirTemp()
    // has to bring its own trailing separator.
    datei = oSetups->DirTemp() + dateiCall() + u".CFD"_s;
  } else {
    datei = oFileBaseSS->SaveDateinameDlg(u"Datei speichern"_s, QFileInfo(idateiname).path(),
                                          QFileInfo(idateiname).fileName(), QString(), QString());
    if (datei.isEmpty()) {
      TSSpeichern.clear();
      return;
    }
  }
  SpeichereUndFrageEMail(datei);
}

// The file is written before the question because both ways of mailing need it on disk. Answering
// no therefore still leaves the file written and Dateiname changed.
void TToolsMemoCtrl::SpeichereUndFrageEMail(const QString& datei) {
  if (!SchreibeSpeicherliste(datei)) return;
  // From now on OK writes to the mailed file, which holds plain text.
  Dateiname = datei;
  dateiIstText = true;
  if (!oMessages->vqJaNeinFrage(u"Dateiexport"_s, u"E-Mail-Versand"_s, u"Datei per EMail versenden?"_s, true)) return;
  SendeEMailArt(FrageEMailArt());
}

// Yes selects sending with an attachment, no selects the plain mail link.
bool TToolsMemoCtrl::FrageEMailArt() const {
  return oMessages->vqJaNeinFrage(u"Dateiexport"_s, u"Datei als Anhang versenden?"_s,
                                  u"Empfohlen \"JA\", aber: Falls diese Versandart beim ersten Versuch nicht "
                                  u"funktioniert, drücken Sie hier beim nächsten Mal auf \"NEIN\""_s,
                                  true);
}

// Both ways mail Dateiname, which SpeichereUndFrageEMail has just pointed at the file it wrote.
void TToolsMemoCtrl::SendeEMailArt(bool mitAnhang) {
  if (mitAnhang)
    oToolsMemoFkt->SendeEMailMitAnhang(Dateiname, EMailAdresse, false);
  else
    oToolsMemoFkt->SendeEMailEinfach(Dateiname, EMailAdresse, false);
}

void TToolsMemoCtrl::Drucke(const QTextDocument& re, const QString& datname) { oToolsMemoFkt->Drucke(re, datname); }

// ---- Print and mail

void TToolsMemoFkt::Drucke(const QTextDocument& re, const QString& datname) {
  // Must come first: the dialog sets the margins that are read from p.setup() below. If it is
  // declined, no print document has been started.
  if (!oToolsFkt->DoDruckDialog(22, 15, -1, 20, -1, false, QString(), 0, 0, 0)) return;
  TPrintSS& p = *oPrintSS;
  // Inside the margins just confirmed.
  const QRect seite(
      QPoint(p.konvmm2Pix(p.setup().DruckLRandmm, true, true), p.konvmm2Pix(p.setup().DruckORandmm, false, true)),
      QPoint(p.measures().getPageWidthPix() - p.konvmm2Pix(p.setup().DruckRRandmm, true, true),
             p.measures().getPageHeightPix() - p.konvmm2Pix(p.setup().DruckURandmm, false, true)));
  // The type of the program's printed lists at the smallest: a log of
  // lines wider than the page prints each line whole on a line of its own.
  constexpr qreal kleinstePunkte = 8;
  // The result is a separate document, so fitting the type to the page does not alter the text in
  // the editor.
  const std::unique_ptr<QTextDocument> gedruckt = p.printerChoice().fittedToWidth(re, seite.width(), kleinstePunkte);
  // characterCount() includes the final paragraph separator: "abc" counts 4, so the text ends at
  // position 3.
  const int ende = gedruckt->characterCount() - 1;
  p.BegindocPrim(datname);
  // Set up after the document was begun, so Enddoc matches a started one, and runs even if a page
  // throws.
  const auto fertig = qScopeGuard([&p] { p.Enddoc(); });
  int pos = 0;
  // Each pass prints one page and gets back the position where the next begins. With ende at 5000
  // and returns of 2100, 4300 and 5000, three pages are printed with two calls of newpage; none
  // follows the last page, so no blank sheet comes out.
  while (true) {
    const int weiter = p.printerChoice().PrintRichEditIntoRect(*gedruckt, seite, 0, pos, -1);
    // A page that takes nothing would never end.
    if (weiter >= ende || weiter <= pos) break;
    pos = weiter;
    p.newpage();
  }
}

void TToolsMemoFkt::sende(const QString& Dateiname, const QString& EMailAdresse, bool Ordneroffen,
                          const std::function<void(const QString& voll, const QString& adresse)>& weg) {
  const QString verzeichnis = QDir::currentPath();
  // Restores the current folder on each way out, also when the address dialog is cancelled or weg
  // throws.
  const auto zurueck = qScopeGuard([verzeichnis] { QDir::setCurrent(verzeichnis); });
  // Resolved before the dialog and weg run, so a change of the current folder in between cannot
  // make a relative name point elsewhere.
  const QString voll = QFileInfo(Dateiname).isAbsolute() ? Dateiname : QDir::current().absoluteFilePath(Dateiname);
  QString adresse = EMailAdresse;
  if (!oToolsFkt->EingabeZeile(u"Datei mit EMail versenden"_s,
                               u"An welche EMail-Adresse soll die Datei verschickt werden?"_s, adresse, QString(),
                               false, 0, 0, QString()))
    return;
  if (Ordneroffen) qy::Hook<qy::WebAccess>::get().Go2Internet(QUrl::fromLocalFile(QFileInfo(voll).path()).toString());
  weg(voll, adresse);
}

void TToolsMemoFkt::SendeEMailMitAnhang(const QString& Dateiname, const QString& EMailAdresse, bool Ordneroffen) {
  sende(Dateiname, EMailAdresse, Ordneroffen, [Ordneroffen](const QString& voll, const QString& adresse) {
    qy::Hook<qy::WebAccess>::get().SendMail(
        u"Datei "_s + oSetups->GetGlobCall(false, true),
        u"In der Anlage dieser EMail befindet sich die Datei von "_s + oSetups->GetGlobCall(false, false) + u"."_s,
        QString(), QString(), adresse, u"SMTP:"_s + adresse, voll, voll, QString(), QString(), true, Ordneroffen);
  });
}

void TToolsMemoFkt::SendeEMailEinfach(const QString& Dateiname, const QString& EMailAdresse, bool Ordneroffen) {
  // A mailto link carries no attachment, so the body names the full path for the operator to
  // attach the file by hand.
  sende(Dateiname, EMailAdresse, Ordneroffen, [](const QString& voll, const QString& adresse) {
    // Every part encoded, so that no text can add to the link.
    QUrl link;
    link.setScheme(u"mailto"_s);
    link.setPath(adresse.trimmed(), QUrl::DecodedMode);
    // Encodes the separators as well: "R&D.txt" becomes "R%26D.txt", so the body is not cut off at
    // the "&".
    const auto wert = [](const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); };
    QUrlQuery query;
    query.addQueryItem(u"subject"_s, wert(u"Datei von "_s + oSetups->GetGlobCall(false, false)));
    query.addQueryItem(u"body"_s, wert(u"Fuegen Sie jetzt als EMail-Anlage die folgende Datei ein: "_s + voll));
    link.setQuery(query);
    qy::Hook<qy::WebAccess>::get().Go2Internet(link.toString(QUrl::FullyEncoded));
  });
}

// ---- The contest folder's notes editor

namespace qy {
// Without oToolsFkt the result is false, just as after a cancel, and lines and text stay
// untouched.
bool ToolsMemoEditor::EingabeMemo(const QString& caption, QStringList* lines, QString& text,
                                  const QString& Dateiname, bool MitSpeichern, bool MitDrucken, bool MitEMail,
                                  const QString& EMailAdresse, WindowRect* Position,
                                  const QString& hinweistext) const {
  return oToolsFkt && oToolsFkt->EingabeMemo(caption, lines, text, Dateiname, MitSpeichern, MitDrucken, MitEMail,
                                             EMailAdresse, Position, hinweistext);
}
}  // namespace qy
