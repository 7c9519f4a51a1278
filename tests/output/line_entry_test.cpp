// The one-line entry dialog and the insert question, opened offscreen
// through the tools facade and answered as the operator would.

#include <QFile>
#include <QUrl>

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/panels/vqwebbrow.h"
#include "output/tools/frage_einfuegen.h"
#include "output/tools/tools_fkt.h"
#include "output/tools/zeile_eing.h"
#include "platform/widgets/label.h"
#include "platform/widgets/timer.h"
#include "tests/fixtures/windows/window_driver.h"
#include "tests/output/tools_fixture.h"

namespace qy::test {
namespace {

// Drives two dialogs, the one-line entry and the insert question, from the call that opens them to
// the value it returns. Each test hands over a callback that acts on the form while it shows, and
// the facade call comes back once that callback has closed the form. The checks after it look at
// what is left behind: the text passed by reference, the returned number, the choice list on disk,
// or what was handed to the desktop.
class LineEntry : public ToolsTest {
 protected:
  // One run; look drives the dialog while it shows.
  bool run(const QString& caption, const QString& prompt, QString& text, const QString& datei, bool keyer,
           int limit, const QString& auswahl, const std::function<void(TToolsZeileEingForm*)>& look) {
    // Registered before the dialog opens, because EingabeZeile returns only after it is closed. So
    // look has to end by closing it, with a button or Escape.
    whenFormShows<TToolsZeileEingForm>([&](TToolsZeileEingForm* f) { look(f); });
    return oToolsFkt->EingabeZeile(caption, prompt, text, datei, keyer, 0, limit, auswahl);
  }
};

TEST_F(LineEntry, DefaultsTypingAndOk) {
  // The text goes both ways: "DL" fills the edit at the start and the result is written back into
  // the same variable.
  QString text = u"DL"_s;
  ASSERT_TRUE(run(QString(), QString(), text, QString(), false, 0, QString(), [](TToolsZeileEingForm* f) {
    // An empty caption and prompt are replaced by the dialog's own defaults.
    EXPECT_EQ(f->Caption(), u"QUILLORY"_s);
    EXPECT_EQ(f->lcaption->Caption(), u"Eingabe Text:"_s);
    EXPECT_EQ(f->ClientWidth(), 419);
    EXPECT_EQ(f->ClientHeight(), 107);
    EXPECT_FALSE(f->btnemail->Visible());
    EXPECT_TRUE(f->lUntereingabe->Caption().isEmpty());
    // The line given is selected in the focused edit; End goes behind it.
    // Without a limit the line takes more than five characters.
    pressKey(f->eZeile, Qt::Key_End);
    typeText(f->eZeile, u"1ABCDEFG"_s);
    EXPECT_FALSE(saveScreen(f, u"output_eingabezeile"_s).isEmpty());
    click(f->btnOK);
  }));
  // "DL" and the eight typed characters make ten, all kept because a limit of 0 means none.
  EXPECT_EQ(text, u"DL1ABCDEFG"_s);
}

TEST_F(LineEntry, LimitKeyerAddressFileAndEscape) {
  QString text;
  const QString datei = folder.path() + u"adressen.txt"_s;
  // Passing a file name makes the address button visible, and the keyer flag fills the line below
  // the edit with the operating characters.
  EXPECT_FALSE(run(u"Datei mit EMail versenden"_s, u"An welche Adresse?"_s, text, datei, true, 5, QString(),
                   [&](TToolsZeileEingForm* f) {
                     EXPECT_EQ(f->Caption(), u"Datei mit EMail versenden"_s);
                     EXPECT_EQ(f->lcaption->Caption(), u"An welche Adresse?"_s);
                     EXPECT_EQ(f->lUntereingabe->Caption(), u"Betriebszeichen: - = Bindestrich | + = Ende"_s);
                     EXPECT_TRUE(f->btnemail->Visible());
                     typeText(f->eZeile, u"abcdefgh"_s);
                     // Eight characters are typed but the limit is 5, so "fgh" never enters the
                     // edit.
                     EXPECT_EQ(f->eZeile->Text(), u"abcde"_s);
                     EXPECT_FALSE(saveScreen(f, u"output_eingabezeile_keyer"_s).isEmpty());
                     // Escape on any control cancels.
                     pressKey(f->btnemail, Qt::Key_Escape);
                   }));
  // The edit held "abcde" when Escape was pressed, yet the caller's text stays as it was.
  EXPECT_TRUE(text.isEmpty());
}

TEST_F(LineEntry, TheAddressButtonHandsAMailAddressOrAnAddressFileToTheDesktop) {
  const QString datei = folder.path() + u"adressen.txt"_s;
  {
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("dl1abc@example.org\r\n");
  }
  // A mail address becomes a mailto: link, while a path to an existing file is opened as a file
  // URL; the address inside the file is not used.
  for (const auto& [adresse, geoeffnet] : {std::pair{u"dl1abc@example.org"_s, u"mailto:dl1abc@example.org"_s},
                                           std::pair{datei, QUrl::fromLocalFile(datei).toString()}}) {
    // Emptied for each pass, since the check below compares the whole list and would also see the
    // entry of the pass before.
    desktop.opened.clear();
    QString text;
    run(QString(), QString(), text, adresse, false, 0, QString(), [](TToolsZeileEingForm* f) {
      // The address button leaves the dialog open, so the cancel button has to end the run.
      click(f->btnemail);
      click(f->btnabbruch);
    });
    EXPECT_EQ(desktop.opened, QStringList{geoeffnet});
  }
}

TEST_F(LineEntry, TheChoiceListIsKeptInTheDataFolder) {
  // The name "orte" given to the dialog below stands for orte.txt in the data folder.
  const QString liste = oSetups->DirDaten() + u"orte.txt"_s;
  {
    QFile f(liste);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Bonn\r\nKoeln\r\n");
  }
  // Aachen is not in the file yet, so finding it there afterwards shows that OK added it.
  QString text = u"Aachen"_s;
  ASSERT_TRUE(run(u"Ort"_s, QString(), text, QString(), false, 0, u"orte"_s, [](TToolsZeileEingForm* f) {
    EXPECT_EQ(f->eZeile->Text(), u"Aachen"_s);
    EXPECT_TRUE(f->eZeile->AuswahlEintraege().contains(u"Bonn"_s));
    click(f->btnOK);
  }));
  // Read only after the dialog has closed: the new entry is saved and an old one is still there.
  QFile f(liste);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString gespeichert = QString::fromLatin1(f.readAll());
  EXPECT_TRUE(gespeichert.contains(u"Aachen"_s));
  EXPECT_TRUE(gespeichert.contains(u"Bonn"_s));
}

TEST_F(LineEntry, TheWebPanelLiesHiddenAndLoadsNothing) {
  QString text;
  run(QString(), QString(), text, QString(), false, 0, QString(), [](TToolsZeileEingForm* f) {
    TvqWebbrow* web = f->vqWebbrowParse;
    // The panel lies wholly outside the visible area, its right and lower edges still about 400
    // pixels short of the origin.
    EXPECT_EQ(f->panelwebbrowparse->BoundsRect(), QRect(-500, -500, 100, 100));
    EXPECT_FALSE(f->panelwebbrowparse->Enabled());
    EXPECT_FALSE(web->ShowTitel() || web->ShowButtons() || web->ShowBtnSchliessen());
    const bool aus[] = {web->ShowBtnEinstellungen(), web->ShowBtnFavoriten(), web->ShowBtnEdit(),
                        web->ShowBtnReset(),         web->ShowBtnVorwaerts(), web->ShowBtnzurueck(),
                        web->ShoweWebbrowser(),      web->ShowBtnAbbruch(),   web->ShowBtnExtern()};
    for (bool b : aus) EXPECT_FALSE(b);
    EXPECT_FALSE(f->timerwebbrowparse->Enabled());
    EXPECT_TRUE(web->getURL().isEmpty());
    click(f->btnabbruch);
  });
  EXPECT_TRUE(desktop.opened.isEmpty());
}

class InsertQuestion : public ToolsTest {};

TEST_F(InsertQuestion, EveryButtonAnswersItsNumberAndClosingStops) {
  // The number n is both the button and the expected answer. BitBtn counts from 0, so n = 3 clicks
  // BitBtn[2] and must return 3. The texts and sizes are checked on the first pass only.
  for (int n = 1; n <= 7; ++n) {
    SCOPED_TRACE(n);
    whenFormShows<TToolsFrageEinfuegenForm>([n](TToolsFrageEinfuegenForm* f) {
      if (n == 1) {
        EXPECT_EQ(f->Caption(), u"Einfügen von QSOs"_s);
        EXPECT_EQ(f->Label2->Caption(), u"QSO existiert bereits im Ziellogbuch"_s);
        EXPECT_EQ(f->Label1->Caption(), u"DL1ABC 14.02.2026 12:00 überschreiben?"_s);
        EXPECT_EQ(f->ClientWidth(), 385);
        EXPECT_EQ(f->ClientHeight(), 153);
        EXPECT_EQ(f->BitBtn[5]->Caption(), u"alle hinzufügen"_s);
        EXPECT_FALSE(saveScreen(f, u"output_frage_einfuegen"_s).isEmpty());
      }
      click(f->BitBtn[n - 1]);
    });
    EXPECT_EQ(oToolsFkt->FrageEinfuegen(u"DL1ABC 14.02.2026 12:00 überschreiben?"_s), n);
  }
  // Closing the window overwrites nothing.
  whenFormShows<TToolsFrageEinfuegenForm>([](TToolsFrageEinfuegenForm* f) { closeWindow(f); });
  // Closing gives the same answer as the last button, BitBtn[6].
  EXPECT_EQ(oToolsFkt->FrageEinfuegen(u"?"_s), 7);
}

}  // namespace
}  // namespace qy::test
