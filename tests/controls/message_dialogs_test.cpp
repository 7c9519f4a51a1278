// The message dialogs as the operator meets them through oMessages: keys and
// buttons give the answers, titles and headings in both languages, the
// check box, the sizes the forms take for their texts, the screen-reader
// forms and the info button of the error dialog.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>

#include "controls/message_forms/fehler_forms.h"
#include "controls/message_forms/message_controllers.h"
#include "foundation/messages/vqmessage.h"
#include "platform/desktop/desktop_handoff.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/label.h"
#include "platform/widgets/static_text.h"
#include "tests/controls/dialog_fixture.h"
#include "tests/fixtures/platform/qt_print.h"
#include "tests/fixtures/recording_opener.h"

namespace {

using qy::test::button;
using qy::test::click;
using qy::test::closeWindow;
using qy::test::pressKey;
using qy::test::whenDialogShows;
using MessageDialogs = qy::test::DialogFixture;

// The metrics of the messages' text: Arial of 12 pixels.
QFontMetrics messageTextMetrics() {
  TFont f;
  f.SetName("Arial");
  f.SetHeight(-12);
  return QFontMetrics(f.qfont());
}

enum class Act { Enter, Escape, CloseBox, ClickYes, ClickNo, ClickCancel };

struct QuestionCase {
  bool mitCancel;
  bool vorgabe;
  bool blinde;
  Act act;
  int expected;  // modal result
};

TEST_F(MessageDialogs, QuestionsAnswerByKeysButtonsAndCloseBox) {
  const QuestionCase cases[] = {
      {false, true, false, Act::Enter, 6},        {false, false, false, Act::Enter, 7},
      {false, true, false, Act::Escape, 2},       {false, true, false, Act::CloseBox, 2},
      {false, true, false, Act::ClickNo, 7},      {false, false, false, Act::ClickYes, 6},
      {true, true, false, Act::Escape, 2},        {true, true, false, Act::CloseBox, 2},
      {true, true, false, Act::ClickCancel, 2},   {true, false, false, Act::Enter, 7},
      {true, true, false, Act::Enter, 6},         {false, false, true, Act::Enter, 7},
      {false, true, true, Act::Escape, 7},        {true, true, true, Act::Escape, 2},
      {true, false, true, Act::ClickYes, 6},
  };
  for (const QuestionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "cancel " << c.mitCancel << " vorgabe " << c.vorgabe << " blinde "
                                    << c.blinde << " act " << static_cast<int>(c.act));
    settings.blinde = c.blinde;
    whenDialogShows([&c](qy::MessageForm* form) {
      switch (c.act) {
        case Act::Enter: pressKey(form, Qt::Key_Return); break;
        case Act::Escape: pressKey(form, Qt::Key_Escape); break;
        case Act::CloseBox: closeWindow(form); break;
        case Act::ClickYes: click(button(form, "vqBitBtn1")); break;
        case Act::ClickNo: click(button(form, "vqBitBtn2")); break;
        case Act::ClickCancel: click(button(form, "vqBitBtn3")); break;
      }
    });
    if (c.mitCancel)
      EXPECT_EQ(oMessages->vqJaNeinAbbruchFrage("", "Speichern?", "Änderungen speichern?", c.vorgabe), c.expected);
    else
      EXPECT_EQ(oMessages->vqJaNeinFrage("", "Löschen?", "Den Eintrag löschen?", c.vorgabe), c.expected == 6);
  }
}

struct Seen {
  QString title, heading, text, objectName;
  QStringList buttons;
  bool checkVisible = false;
};

Seen seenOn(qy::MessageForm* form) {
  Seen seen{form->Caption(), form->Label1->Caption(), form->Label2->Caption(), form->Name(), {}, false};
  for (int i = 0; i < form->ComponentCount(); ++i)
    if (auto* b = dynamic_cast<TButton*>(form->Components(i)); b && b->Visible()) seen.buttons << b->Caption();
  if (auto* box = dynamic_cast<TCheckBox*>(form->FindComponent(QStringLiteral("ccheck"))))
    seen.checkVisible = box->Visible();
  return seen;
}

// Shows a message through fn, notes what the dialog shows and closes it.
Seen show(const std::function<void()>& fn) {
  Seen seen;
  whenDialogShows([&seen](qy::MessageForm* form) {
    seen = seenOn(form);
    closeWindow(form);
  });
  fn();
  return seen;
}

TEST_F(MessageDialogs, TitlesHeadingsAndButtonsInBothLanguages) {
  struct Case {
    std::uint8_t sprache;
    std::function<void()> message;
    QString title, heading;
    QStringList buttons;
  };
  settings.blinde = true;  // the screen-reader question form keeps its own title and heading
  const Case cases[] = {
      {1, [] { oMessages->vqJaNeinAbbruchFrage("", "", "Frage", true); }, "Abfrage", "Abfrage:",
       {"&Ja", "&Nein", "Abbrechen"}},
      {2, [] { oMessages->vqJaNeinAbbruchFrage("", "", "Question", true); }, "Query", "Query:",
       {"&Yes", "&No", "Cancel"}},
      {1, [] { oMessages->vqHinweis("", "", "Text", false); }, "Hinweis", "Hinweis:", {"&Schließen"}},
      {2, [] { oMessages->vqHinweis("", "", "Text", false); }, "Note", "Note:", {"&Close"}},
      {1, [] { oMessages->vqAchtung("", "Text"); }, "Achtung", "Achtung:", {"&Weiter"}},
      {2, [] { oMessages->vqAchtung("", "Text"); }, "Attention", "Attention:", {"&Continue"}},
      {1, [] { oMessages->vqFehler("Text"); }, "Fehler", "Fehlermeldung:", {"&Abbrechen"}},
      {2, [] { oMessages->vqFehler("Text"); }, "Error", "Error message:", {"&Cancel"}},
  };
  for (const Case& c : cases) {
    Sprache = c.sprache;
    const Seen seen = show(c.message);
    EXPECT_EQ(seen.title, c.title);
    EXPECT_EQ(seen.heading, c.heading);
    EXPECT_EQ(seen.buttons, c.buttons) << qPrintable(c.title);
  }

  // Given texts: the title gets three blanks in front. The normal question
  // form shows no title and no heading of its own.
  Sprache = 1;
  Seen seen = show([] { oMessages->vqAchtung(oMessages->caEingabe, "Es fehlt das Rufzeichen."); });
  EXPECT_EQ(seen.heading, "Eingabedaten unvollständig!");
  EXPECT_EQ(seen.text, "Es fehlt das Rufzeichen.");
  settings.blinde = false;
  seen = show([] { oMessages->vqJaNeinFrage("Logbuch", "Löschen?", "Wirklich?", true); });
  EXPECT_EQ(seen.title, "   Logbuch");
  EXPECT_EQ(seen.heading, "Löschen?");
  seen = show([] { oMessages->vqJaNeinFrage("", "", "Wirklich?", true); });
  EXPECT_EQ(seen.title, "");
  EXPECT_EQ(seen.heading, "");
}

TEST_F(MessageDialogs, HintCheckBoxContinueAndDone) {
  // The box shows only when asked for and gives back its state.
  whenDialogShows([](qy::MessageForm* form) {
    auto* box = dynamic_cast<TCheckBox*>(form->FindComponent(QStringLiteral("ccheck")));
    ASSERT_TRUE(box && box->Visible());
    EXPECT_EQ(box->Caption(), "Meldung nicht mehr anzeigen");
    EXPECT_GT(button(form, "vqBitBtn1")->Left(), box->Left() + box->Width());  // side by side
    click(box);  // the box has the focus now: Enter would click no button
    click(button(form, "vqBitBtn1"));
  });
  EXPECT_TRUE(oMessages->vqHinweis("Import", "Fertig", "Alles übernommen.", true));

  Seen seen;
  whenDialogShows([&seen](qy::MessageForm* form) {
    seen = seenOn(form);
    pressKey(form, Qt::Key_Escape);
  });
  EXPECT_FALSE(oMessages->vqHinweis("", "", "Kurz.", false));
  EXPECT_FALSE(seen.checkVisible);

  seen = show([] { EXPECT_FALSE(oMessages->vqWeiter("Start", "Willkommen", "Weiter geht's.", false)); });
  EXPECT_EQ(seen.buttons, QStringList{"&Weiter"});
  EXPECT_EQ(seen.title, "   Start");

  seen = show([] { oMessages->vqFertig("Export", "Die Datei ist geschrieben."); });
  EXPECT_EQ(seen.title, "Hinweis");
  EXPECT_EQ(seen.heading, "Export");
  EXPECT_FALSE(seen.checkVisible);
  EXPECT_EQ(seen.buttons, QStringList{"&Schließen"});
}

struct Layout {
  QSize client;
  QRect label2;
  TFont font;
};

Layout layoutOf(const std::function<void()>& message) {
  Layout layout;
  whenDialogShows([&layout](qy::MessageForm* form) {
    layout.client = QSize(form->ClientWidth(), form->ClientHeight());
    layout.label2 = form->Label2->BoundsRect();
    layout.font.Assign(*form->Label2->Font());
    closeWindow(form);
  });
  message();
  return layout;
}

// The test screen has 96 pixels per inch, so design units are pixels. The
// extra height over the content is e less the caption bar (23) and the
// frame above and below (2 x 3): 59 - 29 for the hint form, 36 - 29 for the
// error and attention forms, 49 - 29 for the shown question form.
TEST_F(MessageDialogs, ShortTextsTakeTheMinimumWidthAndThePictureRow) {
  const int pictureRow = 16 + 64 + 66;    // question and hint pictures
  const int trianglesRow = 16 + 61 + 66;  // attention and error pictures
  struct Case {
    std::function<void()> message;
    QSize client;
  };
  const Case cases[] = {
      {[] { oMessages->vqHinweis("", "", "Kurz.", false); }, {320, pictureRow + 30}},
      {[] { oMessages->vqFehler("Kurz."); }, {320, trianglesRow + 7}},
      {[] { oMessages->vqAchtung("", "Kurz."); }, {320, trianglesRow + 7}},
      {[] { oMessages->vqJaNeinFrage("", "Frage", "Kurz?", true); }, {320, pictureRow + 20}},
      {[] { oMessages->vqJaNeinAbbruchFrage("", "Frage", "Kurz?", true); }, {420, pictureRow + 20}},
  };
  for (const Case& c : cases) EXPECT_EQ(layoutOf(c.message).client, c.client);

  // A heading wider than the minimum widens a form with the heading rule.
  const QString heading(60, QLatin1Char('W'));
  const Layout wide = layoutOf([&] { oMessages->vqAchtung(heading, "Kurz."); });
  EXPECT_GT(wide.client.width(), 320);
}

TEST_F(MessageDialogs, LongTextsWrapAt580WithALineForEachLineBreak) {
  // A text whose one-line width lies well inside a multiple of 580 pixels.
  QString sentence = QStringLiteral("Die Verbindung zum Cluster wurde unterbrochen und wird neu aufgebaut. ");
  QString text;
  int width = 0;
  const QFontMetrics arial = messageTextMetrics();
  while (width < 1160 + 150) {
    text += sentence;
    width = arial.boundingRect(QRect(0, 0, 100000, 100000), Qt::TextShowMnemonic, text).width();
  }
  ASSERT_GT(width % 580, 40);
  ASSERT_LT(width % 580, 540);
  const int n = width / 580;

  // Hint: a = 40; error: a = 40; screen-reader error: a = 20.
  Layout hint = layoutOf([&] { oMessages->vqHinweis("", "", text, false); });
  EXPECT_EQ(hint.label2, QRect(128, 48, 580, (n + 1) * 15 + 40));
  EXPECT_EQ(hint.client, QSize(20 + 128 + 580, 48 + (n + 1) * 15 + 40 + 66 + 30));

  settings.blinde = true;
  Layout blind = layoutOf([&] { oMessages->vqFehler(text + "\r\n" + "Bitte später erneut.\rDanke."); });
  EXPECT_EQ(blind.label2, QRect(128, 48, 580, (n + 1) * 15 + 2 * 15 + 20));
  EXPECT_EQ(blind.client.width(), 728);
}

// A text taller than the screen leaves room for scrolls in a box beside
// its scroll bar: the form lies inside the room the desktop's panels
// leave, its button in sight, and the box reaches the text's last line. A
// kept form shows a short text after it as any form does.
TEST_F(MessageDialogs, TextsTallerThanTheScreenScroll) {
  const QRect room(0, 40, 1024, 728);
  useMonitors({TMonitor(0, QRect(0, 0, 1024, 768), room, 96, true)});
  QStringList lines;
  for (int i = 1; i <= 80; ++i) lines << QStringLiteral("Zeile %1 eines langen Hinweises").arg(i);
  const QString tall = lines.join("\r\n");
  for (const bool blinde : {false, true}) {
    settings.blinde = blinde;
    whenDialogShows([&](qy::MessageForm* form) {
      EXPECT_TRUE(room.contains(form->BoundsRect())) << form->Top() << " " << form->Height();
      ASSERT_TRUE(form->textBox && form->textBox->Visible());
      EXPECT_EQ(form->Label2->Parent(), form->textBox);
      TControlScrollBar* bar = form->textBox->VertScrollBar();
      EXPECT_GE(bar->Range(), form->Label2->Height());
      // The wheel turned over the text moves it, down and back.
      qy::test::turnWheel(form->Label2, -120);
      const int down = bar->Position();
      EXPECT_GT(down, 0) << "the wheel over the text does not scroll it";
      qy::test::turnWheel(form->Label2, 120);
      EXPECT_LT(bar->Position(), down);
      bar->SetPosition(0);
      const QString name = blinde ? QStringLiteral("hint_scrolled_screen_reader") : QStringLiteral("hint_scrolled");
      qy::test::saveScreen(form, name);
      bar->SetPosition(bar->Range());
      qy::test::saveScreen(form, name + "_end");
      closeWindow(form);
    });
    oMessages->vqHinweis("", "", tall, false);
  }

  settings.blinde = false;
  THinweisWinCtrl kept("", "", tall, false, false);
  whenDialogShows([](qy::MessageForm* form) { pressKey(form, Qt::Key_Return); });
  kept.Execute(true, false);
  kept.InitMitDaten("", "", "Kurz.", false, false);
  Layout shortText;
  whenDialogShows([&](qy::MessageForm* form) {
    EXPECT_FALSE(form->textBox->Visible());
    EXPECT_EQ(form->Label2->Parent(), form->Panel1);
    shortText.client = QSize(form->ClientWidth(), form->ClientHeight());
    shortText.label2 = form->Label2->BoundsRect();
    pressKey(form, Qt::Key_Return);
  });
  kept.Execute(true, false);
  EXPECT_EQ(shortText.client, QSize(320, 16 + 64 + 66 + 30));
  EXPECT_EQ(shortText.label2.topLeft(), QPoint(128, 48));

  // A question without heading scrolls from the heading's line; asked
  // again with a heading, its text stands below the heading.
  TJaNeinFrageWinCtrl question("", "", tall, true, false);
  whenDialogShows([&](qy::MessageForm* form) {
    EXPECT_TRUE(room.contains(form->BoundsRect())) << form->Top() << " " << form->Height();
    ASSERT_TRUE(form->textBox && form->textBox->Visible());
    EXPECT_EQ(form->textBox->Top(), form->Label1->Top());
    pressKey(form, Qt::Key_Escape);
  });
  question.Execute();
  question.InitMitDaten("", "Frage", "Kurz?", true, false);
  whenDialogShows([&](qy::MessageForm* form) {
    EXPECT_FALSE(form->textBox->Visible());
    shortText.label2 = form->Label2->BoundsRect();
    pressKey(form, Qt::Key_Escape);
  });
  question.Execute();
  EXPECT_EQ(shortText.label2.topLeft(), QPoint(128, 48));
}

// Lines a little wider than the wrap width each break in two, more often
// than the line count of the wrap assumes: the text still shows whole.
TEST_F(MessageDialogs, LinesBrokenInTwoShowWhole) {
  const QFontMetrics arial = messageTextMetrics();
  QString line;
  while (arial.horizontalAdvance(line) < 620) line += QStringLiteral("Rufzeichen ");
  QStringList lines;
  for (int i = 0; i < 30; ++i) lines << line.trimmed();
  const QString text = lines.join("\r\n");
  const int wrapped = arial.boundingRect(QRect(0, 0, 580, 100000), Qt::TextWordWrap, lines.join("\n")).height();
  whenDialogShows([&](qy::MessageForm* form) {
    EXPECT_EQ(form->Label2->Width(), 580);
    EXPECT_GE(form->Label2->Height(), wrapped);
    qy::test::saveScreen(form, QStringLiteral("hint_lines_broken_in_two"));
    pressKey(form, Qt::Key_Return);
  });
  oMessages->vqHinweis("", "", text, false);
}

// A long text of wide lines, which the form wraps and scrolls: turned to
// its end, the box shows the last line at its foot, with no more than a
// line's room after it.
TEST_F(MessageDialogs, AWrappedTextScrollsToItsLastLineAndNoFurther) {
  useMonitors({TMonitor(0, QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 728), 96, true)});
  const QFontMetrics arial = messageTextMetrics();
  QStringList lines;
  for (int i = 1; i <= 300; ++i)
    lines << QStringLiteral("Datensatz %1 (DL%1ABC) „JZ12AB“, Datensatz %2 (DL%2ABC) „JZ12AB“,").arg(i).arg(i + 300);
  const int wrapped = arial.boundingRect(QRect(0, 0, 580, 1000000), Qt::TextWordWrap, lines.join("\n")).height();
  whenDialogShows([&](qy::MessageForm* form) {
    ASSERT_TRUE(form->textBox && form->textBox->Visible());
    EXPECT_GE(form->Label2->Height(), wrapped);
    EXPECT_LE(form->Label2->Height(), wrapped + arial.lineSpacing());
    TControlScrollBar* bar = form->textBox->VertScrollBar();
    bar->SetPosition(bar->Range());
    qy::test::saveScreen(form, QStringLiteral("hint_wrapped_scrolled_end"));
    pressKey(form, Qt::Key_Return);
  });
  oMessages->vqHinweis("", "", lines.join("\r\n"), false);
}

TEST_F(MessageDialogs, QuestionWithoutHeadingMovesItsTextToTheHeadingLine) {
  const Layout layout = layoutOf([] { oMessages->vqJaNeinFrage("", "", "Beenden?", true); });
  EXPECT_EQ(layout.font.Height(), -13);
  EXPECT_TRUE(layout.font.Style() & fsBold);
  EXPECT_LT(layout.label2.height(), 64);
  EXPECT_EQ(layout.label2.top(), 16 + (64 - layout.label2.height()) / 2);
}

TEST_F(MessageDialogs, ScreenReaderSettingSelectsTheFocusableForms) {
  struct Case {
    std::function<void()> message;
    const char* normal;
    const char* screenReader;
  };
  const Case cases[] = {
      {[] { oMessages->vqJaNeinFrage("", "", "F", true); }, "JaNeinFrageForm", "JaNeinFrageFormBlinde"},
      {[] { oMessages->vqHinweis("", "", "H", false); }, "HinweisForm", "HinweisFormBlinde"},
      {[] { oMessages->vqAchtung("", "A"); }, "AchtungForm", "AchtungFormBlinde"},
      {[] { oMessages->vqFehler("F"); }, "FehlerForm", "FehlerFormBlinde"},
      {[] { oMessages->vqFehlerInfo("F", "Info", "https://example.org/"); }, "FehlerInfoForm", "FehlerInfoForm"},
  };
  for (const Case& c : cases) {
    for (bool blinde : {false, true}) {
      settings.blinde = blinde;
      bool staticTexts = false;
      QString name;
      whenDialogShows([&](qy::MessageForm* form) {
        name = form->Name();
        auto* text = dynamic_cast<TStaticText*>(form->Label2);
        staticTexts = text && text->TabStop() && dynamic_cast<TStaticText*>(form->Label1);
        closeWindow(form);
      });
      c.message();
      const bool expectStatic = blinde && QString::fromLatin1(c.screenReader).endsWith("Blinde");
      EXPECT_EQ(name, QString::fromLatin1(blinde ? c.screenReader : c.normal));
      EXPECT_EQ(staticTexts, expectStatic) << qPrintable(name);
    }
  }
}

using qy::test::RecordingOpener;

TEST_F(MessageDialogs, InfoButtonOpensTheAddressAndTheDialogStaysOpen) {
  RecordingOpener desktop;
  bool openAfterClick = false;
  QString infoCaption;
  QRect cancelAt, infoAt;
  int rowWidth = 0;
  whenDialogShows([&](qy::MessageForm* form) {
    TControl* info = button(form, "vqBitBtn2");
    infoCaption = info->Caption();
    // A short message leaves the dialog at its least width.
    cancelAt = button(form, "vqBitBtn1")->BoundsRect();
    infoAt = info->BoundsRect();
    rowWidth = form->Panel2->ClientWidth();
    qy::test::saveScreen(form, QStringLiteral("error_info_dialog"));
    click(info);
    openAfterClick = form->Showing();
    pressKey(form, Qt::Key_Escape);
  });
  oMessages->vqFehlerInfo("Keine Verbindung zum Server.", "Hilfe im Netz", "dl1abc@example.org");
  EXPECT_EQ(infoCaption, "Hilfe im Netz");
  EXPECT_GE(cancelAt.left(), 0);
  EXPECT_LE(cancelAt.right(), infoAt.left());
  EXPECT_LE(infoAt.left() + infoAt.width(), rowWidth);
  EXPECT_TRUE(openAfterClick);
  EXPECT_EQ(desktop.opened, QStringList{"mailto:dl1abc@example.org"});
}

TEST_F(MessageDialogs, OnlyWebMailAndLocalFilesAndFoldersReachTheDesktop) {
  RecordingOpener desktop;
  QTemporaryDir dir;
  const QString file = dir.filePath("log.txt");
  QFile(file).open(QIODevice::WriteOnly);
  const struct {
    QUrl url;
    bool handed;
  } cases[] = {
      {QUrl("https://example.org/hilfe"), true},
      {QUrl("http://example.org"), true},
      {QUrl("mailto:dl1abc@example.org"), true},
      {QUrl::fromLocalFile(file), true},
      {QUrl::fromLocalFile(dir.filePath("fehlt.txt")), false},
      {QUrl::fromLocalFile(dir.path()), true},
      {QUrl("javascript:alert(1)"), false},
      {QUrl("smb://server/share"), false},
      {QUrl("ftp://example.org/x"), false},
      {QUrl("https://"), false},
  };
  for (const auto& c : cases) EXPECT_EQ(qy::openWithDesktop(c.url), c.handed) << qPrintable(c.url.toString());
  EXPECT_EQ(desktop.opened.size(), 5);
}

TEST_F(MessageDialogs, PlainQuestionBoxAtItsPosition) {
  for (auto [key, expected] : {std::pair{Qt::Key_Return, true}, {Qt::Key_Escape, false}}) {
    QPoint at;
    qy::test::whenModalShows([&at, key = key](QWidget* box) {
      at = box->pos();
      pressKey(box, key);
    });
    EXPECT_EQ(oMessages->vqJaNeinFragePos("Programm beenden?", 100, 120), expected);
    EXPECT_EQ(at, QPoint(100, 120));
  }
}

// Keeps a picture of the question dialog in the screens folder for a look
// by eye.
TEST_F(MessageDialogs, QuestionDialogPicture) {
  QImage image;
  QSize client;
  whenDialogShows([&](qy::MessageForm* form) {
    image = qy::test::grab(form);
    qy::test::saveScreen(form, QStringLiteral("question_dialog"));
    client = QSize(form->ClientWidth(), form->ClientHeight());
    pressKey(form, Qt::Key_Escape);
  });
  oMessages->vqJaNeinAbbruchFrage("Logbuch", "Änderungen speichern?",
                                  "Das Logbuch wurde geändert.\rSollen die Änderungen gespeichert werden?", true);
  ASSERT_EQ(image.size(), client);
  EXPECT_GE(image.width(), 420);
  EXPECT_EQ(image.pixelColor(30, 70), QColor(0, 103, 192));  // the blue square of the picture
}

}  // namespace
