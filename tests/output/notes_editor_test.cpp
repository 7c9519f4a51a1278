// The notes editor "Notizen", opened offscreen through the tools facade
// (and through the contest services' notes editor) and driven as the
// operator would: text and file modes, writing back, saving, mailing and
// printing; and the reader of rich-text files.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrlQuery>

#include "controls/buttons/vqbitbtn.h"
#include "controls/buttons/zevbtn.h"
#include "contest/notes/note_file.h"
#include "contest/notes/show_note.h"
#include "contest/notes/text_file_lines.h"
#include "controls/edits/vqedit.h"
#include "output/tools/druck_dialog.h"
#include "output/tools/memo_editor.h"
#include "output/tools/rtf_reader.h"
#include "output/tools/tools_fkt.h"
#include "output/tools/zeile_eing.h"
#include "platform/widgets/label.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/rich_edit.h"
#include "tests/fixtures/windows/test_clock.h"
#include "tests/fixtures/windows/window_driver.h"
#include "tests/output/tools_fixture.h"

namespace qy::test {
namespace {

// Runs the notes editor in its two modes and checks what reaches the caller, the disk, the mail
// and the printer. With an empty file name the editor shows a text or a list of lines in memo1;
// with a file name it shows the file in richedit1. The helper run arms a callback for the window
// and then calls EingabeMemo, so the callback has to close the window for the call to return.
// Dialogs opened from the editor get a callback of their own, armed before the click that opens
// them. The RTF reader is tested without a window.
class NotesEditor : public ToolsTest {
 protected:
  QString datei(const QString& name, const QByteArray& bytes) {
    // The file is opened without text translation, so line ends land on disk exactly as given. It
    // is closed when f goes out of scope, before the caller uses the path.
    const QString path = folder.path() + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  static QByteArray inhalt(const QString& path) {
    QFile f(path);
    // The marker keeps a missing file apart from an empty one in a failed comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
  }
  // One run over a file with the given buttons; look drives the window.
  bool run(const QString& caption, const QString& file, bool speichern, bool drucken, bool email,
           const std::function<void(TToolsMemoForm*)>& look, QString* text = nullptr, WindowRect* pos = nullptr) {
    // Has to come before EingabeMemo, which returns only after the window has closed. Capturing
    // look by reference is fine because the callback runs within this call.
    whenFormShows<TToolsMemoForm>([&](TToolsMemoForm* f) { look(f); });
    // Works on a copy, so a caller may pass no text; otherwise the result is copied back whether
    // the window was confirmed or cancelled. That lets tests check that a cancel left the text as
    // it was.
    QString t = text ? *text : QString();
    const bool ok = oToolsFkt->EingabeMemo(caption, nullptr, t, file, speichern, drucken, email,
                                           u"dl1abc@example.org"_s, pos, QString());
    if (text) *text = t;
    return ok;
  }
};

TEST_F(NotesEditor, TextModeShowsTheTextOrTheLines) {
  // Both sources are filled, with different content: a text that is not empty wins over the lines.
  QStringList lines{u"Zeile 1"_s, u"Zeile 2"_s};
  QString text = u"Der Text"_s;
  whenFormShows<TToolsMemoForm>([](TToolsMemoForm* f) {
    EXPECT_EQ(f->Caption(), u"Notizen"_s);
    EXPECT_EQ(f->ClientWidth(), 610);
    EXPECT_EQ(f->ClientHeight(), 423);
    EXPECT_EQ(f->memo1->Text(), u"Der Text"_s);
    EXPECT_FALSE(f->richedit1->Visible());
    // The three flags passed as false below hide the buttons for saving, printing and mailing.
    EXPECT_FALSE(f->bkEMailQy4->Visible() || f->btndruckqy4->Visible() || f->btnSpeichernQy4->Visible());
    f->memo1->SetText(u"Neu\r\nzweite"_s);
    click(f->btnEndeqy4);
  });
  ASSERT_TRUE(oToolsFkt->EingabeMemo(QString(), &lines, text, QString(), false, false, false, QString(), nullptr,
                                     QString()));
  EXPECT_EQ(text, u"Neu\r\nzweite"_s);
  // OK fills both results from the one memo: the text keeps its CR LF, and the list gets one entry
  // for each line.
  EXPECT_EQ(lines, (QStringList{u"Neu"_s, u"zweite"_s}));

  // An empty text shows the lines; a hint stands above them, every line
  // of it whole (the picture's check fails on a text cut).
  text.clear();
  const QString hinweis =
      u"Bitte beachten:\r\nDas Log ist bitte spätestens 5 Tage nach dem Contest per E-Mail einzusenden.\r\nBitte die Kategorie prüfen."_s;
  whenFormShows<TToolsMemoForm>([&](TToolsMemoForm* f) {
    EXPECT_EQ(f->memo1->Lines()->toStringList(), (QStringList{u"Neu"_s, u"zweite"_s}));
    EXPECT_TRUE(f->lhinweistext->Visible());
    EXPECT_EQ(f->lhinweistext->Caption(), hinweis);
    EXPECT_TRUE(f->btnSpeichernQy4->Visible() && f->btndruckqy4->Visible() && f->bkEMailQy4->Visible());
    EXPECT_FALSE(saveScreen(f, u"output_notizen_text"_s).isEmpty());
    // Narrowed, the hint wraps into more lines and still shows whole.
    f->SetClientWidth(560);
    EXPECT_FALSE(saveScreen(f, u"output_notizen_text_narrow"_s).isEmpty());
    click(f->btnabbruchqy4);
  });
  // Cancelling returns false.
  EXPECT_FALSE(
      oToolsFkt->EingabeMemo(u"Contest-Log"_s, &lines, text, QString(), true, true, true, QString(), nullptr, hinweis));
}

TEST_F(NotesEditor, ThePositionPlacesTheWindowAndComesBackAlsoOnEscape) {
  WindowRect pos{0, 0, 0, 0};  // bottom 0: centred
  QString text = u"x"_s;
  EXPECT_FALSE(run(u"Notiz"_s, QString(), true, true, false, [](TToolsMemoForm* f) {
    EXPECT_EQ(f->Caption(), u"Notiz"_s);
    // Centred on the 1920 x 1040 work area.
    EXPECT_NEAR(f->Left() + f->Width() / 2, 960, 2);
    pressKey(f->memo1, Qt::Key_Escape);
  }, &text, &pos));
  // The rectangle is written back although Escape cancelled the dialog, so bottom is no longer the
  // 0 that asked for centring.
  EXPECT_GT(pos.bottom, 0);
  const WindowRect zentriert = pos;

  // Right and bottom are the last pixels inside the window: 100 to 799 is a width of 700, and 80
  // to 579 a height of 500.
  pos = {100, 80, 799, 579};
  EXPECT_FALSE(run(u"Notiz"_s, QString(), true, true, false, [](TToolsMemoForm* f) {
    EXPECT_EQ(f->Left(), 100);
    EXPECT_EQ(f->Top(), 80);
    f->SetBounds(120, 90, 700, 500);
    click(f->btnabbruchqy4);
  }, &text, &pos));
  EXPECT_EQ(pos.left, 120);
  EXPECT_EQ(pos.top, 90);
  // 120 + 700 - 1 = 819, and below it 90 + 500 - 1 = 589. Dropping the 1 would make the window
  // grow by a pixel each time it is stored and opened again.
  EXPECT_EQ(pos.right, 819);
  EXPECT_EQ(pos.bottom, 589);
  EXPECT_NE(zentriert.left, 120);
  EXPECT_EQ(text, u"x"_s);
}

TEST_F(NotesEditor, APlainFileIsWrittenBackOnOkEvenWithoutTheSaveButton) {
  const QString notiz = datei(u"notiz.txt"_s, "Erste Zeile\nzweite Zeile\n");
  ASSERT_TRUE(run(u"Notiz"_s, notiz, false, false, false, [](TToolsMemoForm* f) {
    EXPECT_TRUE(f->richedit1->Visible());
    EXPECT_FALSE(f->memo1->Visible());
    EXPECT_EQ(f->richedit1->Lines(), (QStringList{u"Erste Zeile"_s, u"zweite Zeile"_s}));
    f->richedit1->SetText(u"Erste Zeile\nÄnderung"_s);
    EXPECT_FALSE(saveScreen(f, u"output_notizen_datei"_s).isEmpty());
    click(f->btnEndeqy4);
  }));
  // Writing back turns the bare line feeds into CR LF, ends the last line too, and stores the
  // umlaut as the single Latin-1 byte C4, not as UTF-8.
  EXPECT_EQ(inhalt(notiz), QByteArray("Erste Zeile\r\n\xC4nderung\r\n"));

  // A file that cannot be read: no window, false.
  QString text;
  // No window callback is armed for this call, since it must return before an editor is shown.
  EXPECT_FALSE(oToolsFkt->EingabeMemo(u"Notiz"_s, nullptr, text, folder.path() + u"fehlt.txt"_s, true, true, false,
                                      QString(), nullptr, QString()));
  EXPECT_EQ(pendingModalWaits(), 0);
}

TEST_F(NotesEditor, ARichFileShowsFormattedAndKeepsItsFormatting) {
  const QByteArray rtf =
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
      "{\\*\\generator Writer;}\\f0\\fs20 {\\b Contestregeln}\\par "
      "Punkte je QSO: {\\i zwei}\\par Gr\\'fc\\'dfe \\u8364? Euro\\par}";
  const QString regeln = datei(u"regeln.rtf"_s, rtf);
  ASSERT_TRUE(run(u"Contestregeln"_s, regeln, true, true, false, [](TToolsMemoForm* f) {
    EXPECT_EQ(f->richedit1->Lines(),
              (QStringList{u"Contestregeln"_s, u"Punkte je QSO: zwei"_s, u"Grüße € Euro"_s}));
    const QTextDocument& doc = f->richedit1->Document();
    EXPECT_EQ(doc.begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
    const QTextBlock zweite = doc.begin().next();
    bool kursiv = false;
    // A change of format starts a new fragment, so the italic word stands alone in one and can be
    // found by its exact text.
    for (auto it = zweite.begin(); !it.atEnd(); ++it)
      if (it.fragment().text() == u"zwei"_s) kursiv = it.fragment().charFormat().fontItalic();
    EXPECT_TRUE(kursiv);
    EXPECT_FALSE(saveScreen(f, u"output_notizen_rtf"_s).isEmpty());
    click(f->btnEndeqy4);
  }));
  // Compared byte for byte: OK on an unchanged rich file must not replace the source with newly
  // generated RTF, which would lose parts such as the generator group.
  EXPECT_EQ(inhalt(regeln), rtf);
}

TEST_F(NotesEditor, SavingProposesTheShownFileWhichStaysTheTargetOfOk) {
  const QString notiz = datei(u"notiz.txt"_s, "alt\r\n");
  const QString kopie = folder.path() + u"kopie.txt"_s;
  // The file chooser answers with this path without opening a dialog.
  chooser.answer = kopie;
  ASSERT_TRUE(run(u"Notiz"_s, notiz, true, true, false, [](TToolsMemoForm* f) {
    f->richedit1->SetText(u"neu"_s);
    click(f->btnSpeichernQy4);
    click(f->btnEndeqy4);
  }));
  ASSERT_EQ(chooser.fileRequests.size(), 1);
  // The note lies in the data folder, where no dialog opens: its name is
  // proposed in the operator's folder.
  EXPECT_EQ(chooser.fileRequests[0].fileName, QFileInfo(notiz).fileName());
  EXPECT_EQ(chooser.fileRequests[0].initialDir, QDir::homePath());
  EXPECT_EQ(inhalt(kopie), QByteArray("neu\r\n"));
  // The save button wrote the copy, and OK still wrote to the file the editor was opened with.
  // After mailing it is different: there OK follows the new file.
  EXPECT_EQ(inhalt(notiz), QByteArray("neu\r\n"));
}

TEST_F(NotesEditor, MailingWithAttachmentThenOkWritesTheMailedFile) {
  // The slash tests both uses of the call: the subject has it replaced by an underscore, while the
  // mail text keeps it.
  oSetups->GlobCall_ = u"DL1ABC/P"_s;
  const QString log = datei(u"log.cbr"_s, "START-OF-LOG: 3.0\r\n");
  const QString gemailt = folder.path() + u"gemailt.cbr"_s;
  chooser.answer = gemailt;
  ASSERT_TRUE(run(u"Contest-Log"_s, log, true, true, true, [&](TToolsMemoForm* f) {
    // Armed inside the editor's callback and before the mail button is clicked, because the
    // address dialog opens during that click.
    whenFormShows<TToolsZeileEingForm>([](TToolsZeileEingForm* z) {
      EXPECT_EQ(z->Caption(), u"Datei mit EMail versenden"_s);
      EXPECT_EQ(z->lcaption->Caption(), u"An welche EMail-Adresse soll die Datei verschickt werden?"_s);
      EXPECT_EQ(z->eZeile->Text(), u"dl1abc@example.org"_s);
      z->eZeile->SetText(u"logs@contest.example"_s);
      EXPECT_FALSE(saveScreen(z, u"output_notizen_mailadresse"_s).isEmpty());
      click(z->btnOK);
    });
    click(f->bkEMailQy4);
    // Changed after the mail has gone, so that the contents of the two files show which one OK
    // wrote to.
    f->richedit1->SetText(u"nach dem Versand"_s);
    click(f->btnEndeqy4);
  }));
  // Two questions came up, first whether to mail and then whether to attach. No answers are
  // scripted here, and the default ones lead to a mail with attachment.
  ASSERT_EQ(presenter.messages.size(), 2);
  EXPECT_EQ(presenter.messages[0].caption, u"Dateiexport"_s);
  EXPECT_EQ(presenter.messages[0].ueberschrift, u"E-Mail-Versand"_s);
  EXPECT_EQ(presenter.messages[0].text, u"Datei per EMail versenden?"_s);
  EXPECT_EQ(presenter.messages[1].ueberschrift, u"Datei als Anhang versenden?"_s);
  ASSERT_EQ(web.mails.size(), 1);
  const RecordingWebAccess::Mail& m = web.mails[0];
  EXPECT_EQ(m.subject, u"Datei DL1ABC_P"_s);
  EXPECT_EQ(m.text, u"In der Anlage dieser EMail befindet sich die Datei von DL1ABC/P."_s);
  EXPECT_EQ(m.toName, u"logs@contest.example"_s);
  EXPECT_EQ(m.toAddress, u"SMTP:logs@contest.example"_s);
  EXPECT_EQ(m.attachment, gemailt);
  // The mailed file holds what was shown; OK then wrote to it, not to the log.
  EXPECT_EQ(inhalt(gemailt), QByteArray("nach dem Versand\r\n"));
  EXPECT_EQ(inhalt(log), QByteArray("START-OF-LOG: 3.0\r\n"));
}

TEST_F(NotesEditor, TheMailLinkCarriesItsPartsEncoded) {
  oSetups->GlobCall_ = u"DL1ABC"_s;
  // Scripted answers are used in the order they are queued, so these two must match the order of
  // the questions.
  presenter.scriptResult(6);  // mail it
  presenter.scriptResult(7);  // as a link
  QString text = u"Liste"_s;
  EXPECT_FALSE(run(u"CFD-Datei"_s, QString(), true, true, true, [&](TToolsMemoForm* f) {
    whenFormShows<TToolsZeileEingForm>([](TToolsZeileEingForm* z) {
      // The address carries characters that divide a link. Put in unencoded, it would add a cc and
      // a second body to the mail.
      z->eZeile->SetText(u"a@b.example?cc=x@y.example&body=z"_s);
      click(z->btnOK);
    });
    click(f->bkEMailQy4);
    click(f->btnabbruchqy4);
  }, &text));
  // The file goes to the temporary folder under the own call, asked nowhere.
  EXPECT_TRUE(chooser.fileRequests.isEmpty());
  const QString cfd = oSetups->DirTemp() + u"DL1ABC.CFD"_s;
  // A text without a file is written to disk for the mail, with a line end added.
  EXPECT_EQ(inhalt(cfd), QByteArray("Liste\r\n"));
  ASSERT_EQ(desktop.opened.size(), 1);
  const QUrl link(desktop.opened[0]);
  EXPECT_EQ(link.scheme(), u"mailto"_s);
  // The whole input comes back as the path, question mark and ampersand included, so it stayed one
  // address.
  EXPECT_EQ(link.path(), u"a@b.example?cc=x@y.example&body=z"_s);
  const QUrlQuery query(link);
  // Just subject and body: nothing from the typed address became a query item.
  EXPECT_EQ(query.queryItems().size(), 2);
  EXPECT_EQ(query.queryItemValue(u"subject"_s, QUrl::FullyDecoded), u"Datei von DL1ABC"_s);
  EXPECT_EQ(query.queryItemValue(u"body"_s, QUrl::FullyDecoded),
            u"Fuegen Sie jetzt als EMail-Anlage die folgende Datei ein: "_s + cfd);
}

TEST_F(NotesEditor, PrintingAsksTheSettingsAndPrintsInsideTheirMargins) {
  SKIP_WITHOUT_POPPLER();
  toPdf(150);
  QStringList zeilen;
  // 120 lines are too many for one page, which forces a page break.
  for (int i = 1; i <= 120; ++i) zeilen << u"Notizzeile %1 des Contests"_s.arg(i);
  QString text = zeilen.join(u"\r\n"_s);
  const QString pdf = printerDialogs.pdfFile;

  // Cancelled: nothing printed.
  run(u"Notiz"_s, QString(), true, true, false, [](TToolsMemoForm* f) {
    // The print dialog opens during the click on the print button, so its callback must be armed
    // first.
    whenFormShows<TToolsDruckDialogForm>([](TToolsDruckDialogForm* d) {
      EXPECT_EQ(d->elinks->Text(), u"15"_s);
      EXPECT_EQ(d->eoben->Text(), u"20"_s);
      // Right margin, bottom margin and font are locked when a note is printed; left and top can
      // be changed.
      EXPECT_FALSE(d->erechts->Enabled() || d->eunten->Enabled() || d->btnschrift->Enabled());
      click(d->btnabbruchqy4);
    });
    click(f->btndruckqy4);
    click(f->btnabbruchqy4);
  }, &text);
  EXPECT_FALSE(QFile::exists(pdf));

  run(u"Notiz"_s, QString(), true, true, false, [](TToolsMemoForm* f) {
    whenFormShows<TToolsDruckDialogForm>([](TToolsDruckDialogForm* d) {
      d->elinks->SetText(u"40"_s);
      click(d->btnEndeqy4);
    });
    click(f->btndruckqy4);
    click(f->btnabbruchqy4);
  }, &text);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString seite1 = pdfPageText(pdf, 1);
  const QString seite2 = pdfPageText(pdf, 2);
  EXPECT_TRUE(seite1.contains(u"Notizzeile 1 des Contests"_s));
  EXPECT_TRUE(seite2.contains(u"Notizzeile"_s));
  EXPECT_FALSE(seite2.contains(u"Notizzeile 1 des"_s));
  // Where the last line falls depends on the line height, so page 2 and page 3 are both accepted.
  EXPECT_TRUE(pdfPageText(pdf, 3).contains(u"Notizzeile 120 des Contests"_s) ||
              seite2.contains(u"Notizzeile 120 des Contests"_s));
  // The left margin of 40 mm confirmed in the dialog (113 points, beyond
  // the paper's unprintable 5 mm), not the 15 mm proposed.
  const QString woerter = poppler(u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, u"-"_s});
  const QRegularExpressionMatch erstes = QRegularExpression(u"<word xMin=\"([0-9.]+)\""_s).match(woerter);
  ASSERT_TRUE(erstes.hasMatch());
  // The 40 mm count from the printable area, which starts 5 mm inside the paper: 45 x 72 / 25.4 =
  // 127.6 points. The proposed 15 mm would give 56.7, far outside the tolerance of 4.
  EXPECT_NEAR(erstes.captured(1).toDouble(), (40 + 5) * 72 / 25.4, 4);
  savePdfPicture(pdf, u"output_notizen_druck"_s);
}

// A Cabrillo log of the output engine's shape, shown in the editor's file
// view as the engine shows a written log ("Contest-Log") and printed:
// every line of the file stands on a page, none falls between two, and
// each at the size the program's printed lists have (Courier New of 9 to
// 10 points: a QSO line of 90 characters some 16 to 17 cm wide), whatever
// the printer's resolution.
TEST_F(NotesEditor, APrintedLogHoldsEveryLineAtAReadableSize) {
  SKIP_WITHOUT_POPPLER();
  // Log length and resolution grow together, from one page at 300 dpi to many pages at 1200 dpi,
  // so an error in scaling or in the page break shows up in at least one round.
  for (const auto& [qsos, resolution] : {std::pair{3, 300}, std::pair{1500, 600}, std::pair{6002, 1200}}) {
    SCOPED_TRACE(std::to_string(qsos) + " QSOs at " + std::to_string(resolution) + " dpi");
    toPdf(resolution);
    QStringList lines{u"START-OF-LOG: 3.0"_s, u"CONTEST: AGCW BVL"_s, u"CALLSIGN: DL1ABC"_s,
                      u"CLAIMED-SCORE: %1"_s.arg(qsos)};
    for (int i = 1; i <= qsos; ++i)
      lines << u"QSO:  3512 CW 2025-01-01 %1 DL1ABC        599 %2 1811   DL%3ABC        599 %4 %5"_s
                   .arg(900 + i % 60, 4, 10, QChar(u'0'))
                   .arg(i, 3, 10, QChar(u'0'))
                   .arg(i % 10)
                   .arg(i, 4, 10, QChar(u'0'))
                   .arg(1000 + i);
    lines << u"END-OF-LOG:"_s;
    const QString log = datei(u"DL1ABC.CBR"_s, lines.join(u"\r\n"_s).toLatin1() + "\r\n");
    const QString pdf = printerDialogs.pdfFile;
    // The previous round may have left a PDF at this path, and the check that the file exists
    // would then pass without anything printed.
    QFile::remove(pdf);
    run(u"Contest-Log"_s, log, true, true, true, [](TToolsMemoForm* f) {
      EXPECT_TRUE(f->richedit1->Visible());
      whenFormShows<TToolsDruckDialogForm>([](TToolsDruckDialogForm* d) { click(d->btnEndeqy4); });
      click(f->btndruckqy4);
      click(f->btnabbruchqy4);
    });
    ASSERT_TRUE(QFile::exists(pdf));
    QStringList printed;
    // pdftotext puts a form feed at each page change, in front of the next page's first line. That
    // line is kept without the form feed; blank lines are dropped. Runs of spaces are collapsed
    // because the tool's layout does not reproduce them exactly.
    for (const QString& line : poppler(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).split(u'\n'))
      if (!line.trimmed().isEmpty() && !line.startsWith(u'\f')) printed << line.trimmed().simplified();
      else if (line.startsWith(u'\f') && !line.mid(1).trimmed().isEmpty()) printed << line.mid(1).trimmed().simplified();
    QStringList wanted;
    for (const QString& line : lines) wanted << line.simplified();
    // Comparing the full lists also catches lines printed twice or in the wrong order, not just
    // lost ones.
    EXPECT_EQ(printed, wanted);
    // The widest line's width on the paper, in points: from the first
    // word's left to the last word's right; and no line runs past the
    // printable part of the A4 paper (5 mm from its edges), where the PDF
    // keeps text that no paper shows.
    const QString boxes = poppler(u"pdftotext"_s, {u"-bbox-layout"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, u"-"_s});
    const QRegularExpression lineBox(
        u"<line xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\""_s);
    // Keyed by the top edge in whole points: the tool may split one printed line at its wide gaps,
    // and pieces at the same height are joined here into one span from left to right.
    QMap<int, std::pair<double, double>> spans;
    for (const QRegularExpressionMatch& m : lineBox.globalMatch(boxes)) {
      // A4 is 210 x 297 mm, so the limits are 205 x 72 / 25.4 = 581.1 points across and 292 x 72 /
      // 25.4 = 827.7 down.
      EXPECT_LE(m.captured(3).toDouble(), (210 - 5) * 72 / 25.4);
      EXPECT_LE(m.captured(4).toDouble(), (297 - 5) * 72 / 25.4);
      auto& span = spans[int(m.captured(2).toDouble())];
      // A right edge of 0 marks an entry that the map has just created; taking the minimum with
      // its left value of 0 would stretch the span to the paper's edge.
      span = span.second == 0 ? std::pair{m.captured(1).toDouble(), m.captured(3).toDouble()}
                              : std::pair{std::min(span.first, m.captured(1).toDouble()),
                                          std::max(span.second, m.captured(3).toDouble())};
    }
    double widest = 0;
    for (const auto& [left, right] : spans) widest = std::max(widest, right - left);
    const double mm = widest * 25.4 / 72;
    // A QSO line has about 86 characters, and a Courier character is 0.6 of the font size wide. At
    // 9 points that makes 464 points or 164 mm, at 10 points 182 mm. 8 points (146 mm) and 11
    // points (200 mm) fall outside the limits.
    EXPECT_GT(mm, 150) << "the widest line is " << mm << " mm wide";
    EXPECT_LT(mm, 185) << "the widest line is " << mm << " mm wide";
    if (qsos == 3) savePdfPicture(pdf, u"output_cabrillo_druck"_s);
  }
}

TEST_F(NotesEditor, TheContestServicesOpenTheEditor) {
  const QString notiz = datei(u"n.txt"_s, "Notiz\r\n");
  QString text;
  WindowRect pos{};
  whenFormShows<TToolsMemoForm>([](TToolsMemoForm* f) {
    EXPECT_EQ(f->Caption(), u"Notiz"_s);
    click(f->btnEndeqy4);
  });
  // Goes through the hook the contest code uses instead of the tools facade, and must reach the
  // same form.
  EXPECT_TRUE(Hook<MemoEditor>::get().EingabeMemo(u"Notiz"_s, nullptr, text, notiz, true, true, false, QString(), &pos,
                                                   QString()));
  // In file mode the text is filled as well, with the content shown and without the final line
  // end.
  EXPECT_EQ(text, u"Notiz"_s);
}

// The note of a log opens with the stamp line on top; what the operator
// types follows the stamp, not the other way round.
TEST_F(NotesEditor, TypedTextFollowsTheStampOfANote) {
  // Holds the time still, because the stamp line contains date and minute.
  TestClock clock(QDateTime(QDate(2024, 3, 7), QTime(10, 34), Qt::UTC));
  const QString path = noteFilePath(u"TEST.TXT"_s);
  // Removes a note left over from before, so that the file holds exactly the one old line when the
  // editor opens.
  QFile(path).remove();
  ASSERT_TRUE(prependNoteLine(path, u"alte Notiz"_s));
  TContestKopf kopf{};
  whenFormShows<TToolsMemoForm>([](TToolsMemoForm* f) {
    EXPECT_EQ(f->Caption(), u"Notiz"_s);
    // Typed without placing the cursor first: where the text lands shows where the editor put it
    // on opening.
    typeText(f->richedit1, u"QSB"_s);
    saveScreen(f, u"output_notiz_stamp"_s);
    click(f->btnEndeqy4);
  });
  showContestNote(u"TEST.TXT"_s, kopf, u"DL1ABC"_s);
  QStringList lines;
  ASSERT_TRUE(readTextFileLines(path, lines));
  EXPECT_EQ(lines, (QStringList{u"07.03.2024 10:34 DL1ABC     > QSB"_s, u"alte Notiz"_s}));
}

TEST(RtfReader, TextParagraphsAndWhatIsSkipped) {
  const struct {
    QByteArray rtf;
    QString text;
  } cases[] = {
      {"{\\rtf1 a\\par b}", u"a\nb"_s},
      {"{\\rtf1 \\\\ \\{x\\} \\'e4}", u"\\ {x} ä"_s},
      {"{\\rtf1{\\*\\unbekannt verborgen}{\\info{\\title T}}sichtbar\\tab x}", u"sichtbar\tx"_s},
      {"{\\rtf1 \\foo12 \\bar a\\line b}", u"a\nb"_s},
      {"{\\rtf1 \\uc2\\u-4064??x}", QString(QChar(char16_t(61472))) + u"x"_s},
      {"{\\rtf1 ende ohne Klammer", u"ende ohne Klammer"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rtf.toStdString());
    QTextDocument doc;
    EXPECT_TRUE(isRtf(c.rtf));
    readRtf(c.rtf, doc);
    EXPECT_EQ(doc.toPlainText(), c.text);
  }
  EXPECT_FALSE(isRtf("Text"));
  // Nesting without end stops reading instead of growing without bound.
  QTextDocument doc;
  readRtf(QByteArray("{\\rtf1 ") + QByteArray(100000, '{') + "x", doc);
  // Empty means that the x behind the 100,000 open braces was never reached.
  EXPECT_TRUE(doc.toPlainText().isEmpty());
}

}  // namespace
}  // namespace qy::test
