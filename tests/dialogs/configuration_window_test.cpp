// The configuration window in both layouts, opened offscreen through the
// controller as the main window opens it, driven by keys and clicks. A
// picture of each window goes to <build>/screens/.

#include <QFile>
#include <QTemporaryDir>

#include "controls/bildressourcen_contest.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqdatum.h"
#include "controls/edits/vqedit.h"
#include "dialogs/configuration_window/eing_contest_std_form.h"
#include "dialogs/configuration_window/eing_contest_std_form_qy7.h"
#include "foundation/dates/vqdates.h"
#include "foundation/text/cp1252.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/label.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/virtual_image.h"
#include "refdata/callbook/call_lookup.h"
#include "tests/dialogs/configuration_window_fixture.h"
#include "tests/fixtures/prefix_fixture.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// Counts in days from today: 30 lies thirty days ahead, -1 is yesterday. Tests build their dates
// this way so that they hold on whatever day they run.
QString dayText(int offset) { return oDates->DateToDateString(oDates->Today() + offset, QStringLiteral("dd.mm.yyyy")); }

// The lambda drives the open window while run is still inside execute; the checks after run then
// look at what the closed dialog left in the store. The category button with index 1 is the second
// one, hence Teilnahmeart 2 in the stored header.
TEST_F(ConfigurationWindowTest, ANewLogStartsWithTheSecondCategoryOnUtcAndIsStored) {
  layout(true);
  const bool started = run<TEingContestStdFormQY7>(102, [&](TEingContestStdFormQY7* f) {
    EXPECT_EQ(find<TLabel>(f, u"lCaption1"_s)->Caption(), u"Konfiguration für "_s + module.rec.Druckcaption);
    EXPECT_TRUE(module.rec.Druckcaption.startsWith(u"Brisvale-Contest"_s));
    EXPECT_EQ(find<TvqBitBtn>(f, u"btnstart"_s)->Caption(), u"Contest starten"_s);
    EXPECT_EQ(find<TGroupBox>(f, u"grouputc"_s)->Caption(), u"PC läuft mit"_s);
    EXPECT_EQ(find<TGroupBox>(f, u"groupLogFuehrung"_s)->Caption(), u"Log-Führung"_s);
    EXPECT_EQ(find<TvqBitBtn>(f, u"btnDruck"_s)->Caption(), u"Log-Datei für Auswerter erstellen / drucken"_s);
    // Checked before the click further down, which needs the button on screen. A failed ASSERT_ in
    // here leaves the lambda, not the test.
    ASSERT_TRUE(categoryButton(f, 1)->Visible());
    // The organiser's picture comes from the contest picture store.
    ASSERT_NE(oFormBildressourcenContest, nullptr);
    auto* picture = find<TVirtualImage>(f, u"VirtualImageAuswertung"_s);
    EXPECT_TRUE(picture->Visible());
    EXPECT_EQ(picture->ImageName(), u"AGCW"_s);
    // The name is typed and the category and clock are chosen before the start button is clicked,
    // as a start with gaps is refused with a message and leaves the dialog open.
    typeText(find<TvqEdit>(f, u"eName"_s), u"AGCW Test"_s);
    click(categoryButton(f, 1));
    click(find<TRadioButton>(f, u"rZeitUTC"_s));
    // The clock's group keeps the colour of the groups beside it.
    EXPECT_EQ(find<TGroupBox>(f, u"grouputc"_s)->Color(), find<TGroupBox>(f, u"groupLogFuehrung"_s)->Color());
    saveScreen(f, u"configuration_qy7_standard"_s);
    click(find<TvqBitBtn>(f, u"btnstart"_s));
  });
  EXPECT_TRUE(started);
  ASSERT_EQ(headerCount(), 1);
  // run cleared module.kopf before it opened the dialog, so the number found here belongs to the
  // log just stored.
  const TContestKopf stored = storedHeader(module.kopf.getRecKopf().Nummer);
  EXPECT_EQ(shortText(stored.Name), u"AGCW Test"_s);
  EXPECT_EQ(shortText(stored.Call), u"DL1ABC"_s);
  EXPECT_EQ(stored.Teilnahmeart, 2);
  EXPECT_EQ(stored.typ, char(102));
}

// The n-th category is stored as n; reopened, it is checked and the only
// one left. A start date typed before the choice stays.
TEST_F(ConfigurationWindowTest, TheChosenCategoryIsStoredAndTheOnlyOneOnReopening) {
  layout(true);
  // Every round stores a new log and opens that same log again, so one pass covers both writing
  // the category and reading it back.
  for (int n : {1, 5, 12}) {
    SCOPED_TRACE(n);
    // A date a month ahead cannot be mistaken for today's, should the window put in a date of its
    // own.
    const QString typed = dayText(30);
    ASSERT_TRUE(run<TEingContestStdFormQY7>(85, [&](TEingContestStdFormQY7* f) {
      auto* name = find<TvqEdit>(f, u"eName"_s);
      auto* von = find<TvqDatum>(f, u"edatumvon"_s);
      typeText(name, u"BOC %1"_s.arg(n));
      // The selected text is replaced by the typing, and the focus moves on to the name so that
      // the date edit is left before the category is chosen. Choosing the category first would not
      // show that the choice spares a typed date.
      focus(von);
      von->SelectAll();
      typeText(von, typed);
      focus(name);
      click(categoryButton(f, n - 1));
      EXPECT_EQ(von->Text(), typed);
      // A period may not end before it starts.
      find<TvqDatum>(f, u"eDatumBis"_s)->SetText(typed);
      click(find<TRadioButton>(f, u"rZeitUTC"_s));
      click(find<TvqBitBtn>(f, u"btnstart"_s));
    }));
    // Copied before the second run, which loads module.kopf anew.
    const std::int32_t nr = module.kopf.getRecKopf().Nummer;
    EXPECT_EQ(storedHeader(nr).Teilnahmeart, n);
    EXPECT_EQ(oDates->DateToDateString(storedHeader(nr).DatumVon, u"dd.mm.yyyy"_s), typed);

    // A number above 0 makes run open the stored log and call execute with 1. The result is of no
    // interest here, as the window is just looked at and closed.
    run<TEingContestStdFormQY7>(
        85,
        [&](TEingContestStdFormQY7* f) {
          // Buttons count from 0 and categories from 1: for n = 5 the button with index 4 must be
          // visible and checked, and the others neither.
          for (int i = 0; i < ConfigurationWindow::categoryButtons; ++i) {
            EXPECT_EQ(categoryButton(f, i)->Visible(), i == n - 1) << i;
            EXPECT_EQ(categoryButton(f, i)->Checked(), i == n - 1) << i;
          }
          closeWindow(f);
        },
        nr);
  }
}

TEST_F(ConfigurationWindowTest, TwentyFiveCategoriesShowTwentyButtons) {
  layout(true);
  run<TEingContestStdFormQY7>(102, [&](TEingContestStdFormQY7* f) {
    TEingContStdCtrlRec R;
    // The record is first filled from the window, so that putting it back changes the category
    // list and leaves the other fields as they were.
    f->DatenAusForm(R);
    R.eTeilnahmeart_ts.clear();
    for (int i = 1; i <= 25; ++i) R.eTeilnahmeart_ts.append(u"Klasse %1"_s.arg(i));
    R.eTeilnahmeart_e = true;
    f->DatenInForm(R);
    // Index and caption are one apart: button 0 shows "Klasse 1", button 4 shows "Klasse 5".
    // Entries past the last button have no place in the window and must not disturb those before
    // them.
    for (int i = 0; i < ConfigurationWindow::categoryButtons; ++i) {
      EXPECT_TRUE(categoryButton(f, i)->Visible()) << i;
      EXPECT_EQ(categoryButton(f, i)->Caption(), u"Klasse %1"_s.arg(i + 1));
    }
    closeWindow(f);
  });
}

// "QSOs live eintragen" survives a refill only for a contest that starts
// and ends today.
TEST_F(ConfigurationWindowTest, LiveLoggingStaysOnlyForAContestOfToday) {
  layout(true);
  // The first two values are days counted from today. The pair -7 and 7 includes today but spans
  // two weeks, so live logging has to go off there too.
  const struct {
    int von, bis;
    bool live;
  } cases[] = {{0, 0, true}, {-1, 0, false}, {0, 1, false}, {-7, 7, false}};
  run<TEingContestStdFormQY7>(102, [&](TEingContestStdFormQY7* f) {
    // The cases share one open window. The first leaves the live button on, so the second also
    // shows that a refill takes it off again.
    for (const auto& c : cases) {
      TEingContStdCtrlRec R;
      f->DatenAusForm(R);
      R.edatumvon_s = dayText(c.von);
      R.edatumbis_s = dayText(c.bis);
      R.moduslive = 1;
      f->DatenInForm(R);
      EXPECT_EQ(find<TRadioButton>(f, u"rQSOlive"_s)->Checked(), c.live) << c.von << " " << c.bis;
      // A fresh record is read, because R still holds the 1 that was put in and would hide a mode
      // the window has dropped.
      TEingContStdCtrlRec back;
      f->DatenAusForm(back);
      EXPECT_EQ(back.moduslive, c.live ? 1 : 0);
    }
    closeWindow(f);
  });
}

// Escape asks; Yes acts as the close button, No closes without saving,
// Cancel keeps the dialog.
TEST_F(ConfigurationWindowTest, EscapeAsksWhetherToTakeTheChanges) {
  layout(true);
  // The answer given to the question, the name expected in the store afterwards, and whether the
  // window is still open after the key.
  const struct {
    int answer;
    const char16_t* storedName;
    bool staysOpen;
  } cases[] = {{mrYes, u"Neu", false}, {mrNo, u"Alt", false}, {mrCancel, u"Alt", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    // A header of its own for each answer, so the name stored after Yes cannot pass for the result
    // of a later case.
    const std::int32_t nr = addHeader(102, [](TContestKopf& k) {
      setShortText(k.Name, u"Alt"_s);
      setShortText(k.Call, u"DL1ABC"_s);
      k.DatumVon = k.DatumBis = oDates->Today();
      k.Teilnahmeart = 1;
    });
    // The list is emptied so that first() below is this case's question. The answer has to be set
    // before run, since the question comes up while the lambda is pressing the key.
    messages.messages.clear();
    messages.scriptResult(c.answer);
    run<TEingContestStdFormQY7>(
        102,
        [&](TEingContestStdFormQY7* f) {
          find<TvqEdit>(f, u"eName"_s)->SetText(u"Neu"_s);
          click(find<TRadioButton>(f, u"rZeitUTC"_s));
          pressKey(f, Qt::Key_Escape);
          // Compares two truth values: the modal result may stay mrNone for Cancel and must be set
          // for Yes and No.
          EXPECT_EQ(f->ModalResult() == mrNone, c.staysOpen);
          // After Cancel the dialog is still running and has to be closed for run to return. This
          // closing must not store the changed name either, as "Alt" is expected for that case.
          if (c.staysOpen) closeWindow(f);
        },
        nr);
    ASSERT_FALSE(messages.messages.isEmpty());
    EXPECT_EQ(messages.messages.first().caption, u"Contestangaben"_s);
    EXPECT_EQ(messages.messages.first().text, u"Änderungen übernehmen?"_s);
    EXPECT_EQ(shortText(storedHeader(nr).Name), QString::fromUtf16(c.storedName));
  }
}

// Band columns show the contest's bands only, in both layouts; a DOK
// contest asks for the DOK.
TEST_F(ConfigurationWindowTest, BandColumnsFollowTheContestsBands) {
  const struct {
    char16_t typ;
    QStringList bands;
    QString region;
    const char* picture;
  } cases[] = {
      {67, {u"80 m"_s, u"40 m"_s}, u"DOK"_s, "dok"},
      {2, {u"160 m"_s, u"80 m"_s, u"40 m"_s, u"20 m"_s, u"15 m"_s, u"10 m"_s}, u"CQ-Z."_s, "bands"},
  };
  // Takes the base class, so one check serves the windows of both layouts. Index i counts from 0
  // and the component names from 1: i = 0 stands for lQSO1, leQSO1 and lePunkte1.
  const auto check = [](ConfigurationWindow* f, const QStringList& bands, const QString& region) {
    for (int i = 0; i < ConfigurationWindow::bandColumns; ++i) {
      // With the two bands of the first case, columns 1 and 2 are visible and those from i = 2 on
      // are hidden. The caption is compared for used columns alone, as bands[i] does not exist
      // beyond them.
      const bool used = i < bands.size();
      const auto column = [&](const QString& stem) { return find<TLabel>(f, stem + QString::number(i + 1)); };
      EXPECT_EQ(column(u"lQSO"_s)->Visible(), used) << i;
      EXPECT_EQ(column(u"leQSO"_s)->Visible(), used) << i;
      EXPECT_EQ(column(u"lePunkte"_s)->Visible(), used) << i;
      if (used) {
        EXPECT_EQ(column(u"lQSO"_s)->Caption(), bands[i]);
      }
    }
    EXPECT_EQ(find<TLabel>(f, u"leDOK"_s)->Caption(), region);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.typ));
    // Set before run, because the setting decides which window class the controller opens and run
    // waits for the class it is given.
    layout(true);
    run<TEingContestStdFormQY7>(c.typ, [&](TEingContestStdFormQY7* f) {
      check(f, c.bands, c.region);
      saveScreen(f, u"configuration_qy7_%1"_s.arg(QLatin1StringView(c.picture)));
      closeWindow(f);
    });
    layout(false);
    run<TEingContestStdForm>(c.typ, [&](TEingContestStdForm* f) {
      check(f, c.bands, c.region);
      saveScreen(f, u"configuration_classic_%1"_s.arg(QLatin1StringView(c.picture)));
      closeWindow(f);
    });
  }
}

// The IOTA contest's hint under its categories shows both its lines whole
// in both layouts.
TEST_F(ConfigurationWindowTest, TheIotaHintShowsWhole) {
  for (const bool qy7 : {true, false}) {
    layout(qy7);
    // The common base class is named here, so the same lambda drives whichever of the two windows
    // the layout brings up.
    run<ConfigurationWindow>(21, [&](ConfigurationWindow* f) {
      auto* hint = find<TLabel>(f, u"lHinweisCabrillo"_s);
      ASSERT_NE(hint, nullptr);
      // Asks the widget itself: isVisible is true just when its parents are shown as well, so a
      // hint inside a hidden group would fail.
      EXPECT_TRUE(widgetOf(hint)->isVisible());
      EXPECT_TRUE(hint->Caption().endsWith(u"genauer festgelegt."_s));
      // Both lists are taken for the whole window, so a text elsewhere that the hint pushes aside
      // or covers fails the test as well.
      EXPECT_EQ(textOverflows(f), QStringList());
      EXPECT_EQ(textsCutOrCovered(f), QStringList());
      saveScreen(f, qy7 ? u"configuration_qy7_iota"_s : u"configuration_classic_iota"_s);
      closeWindow(f);
    });
  }
}

// The totals of a big log show whole in both layouts: the total column
// takes five-digit counts with their names, the score its seven digits.
TEST_F(ConfigurationWindowTest, TheTotalsOfABigLogShowWhole) {
  const std::int32_t nr = addHeader(102, [](TContestKopf& k) {
    setShortText(k.Name, u"Gross"_s);
    k.NutzeZus.setRaw(255);
  });
  // The three bands add up to the expected labels: 1804 + 2210 + 1397 = 5411 contacts, 214 + 198 +
  // 167 = 579 multipliers and 5412 + 6630 + 4191 = 16233 points. The score is 16233 x 579 =
  // 9398907.
  addExtras(nr, [](TContestKopfZus& z) {
    const int qsos[] = {1804, 2210, 1397}, multis[] = {214, 198, 167}, points[] = {5412, 6630, 4191};
    for (int i = 0; i < 3; ++i) {
      z.datzusQSO[i] = qsos[i];
      z.datzusMulti[i] = multis[i];
      z.datzusPunkte[i] = points[i];
    }
  });
  for (const bool qy7 : {true, false}) {
    layout(qy7);
    run<ConfigurationWindow>(
        102,
        [&](ConfigurationWindow* f) {
          EXPECT_EQ(find<TLabel>(f, u"lQSOtotal"_s)->Caption(), u"5411 QSO"_s);
          EXPECT_EQ(find<TLabel>(f, u"lMultitotal"_s)->Caption(), u"579 Multi x"_s);
          EXPECT_EQ(find<TLabel>(f, u"lpunktetotal"_s)->Caption(), u"16233 Punkte ="_s);
          EXPECT_EQ(find<TLabel>(f, u"lpunktegesamt"_s)->Caption(), u"9398907"_s);
          saveScreen(f, qy7 ? u"configuration_qy7_big_log"_s : u"configuration_classic_big_log"_s);
          closeWindow(f);
        },
        nr);
  }
}

// Seven-digit figures show whole in every band column and total: a log of
// the party with seven bands, each band with a million contacts and as
// many points as the 6 m band of a big VHF log (1,489,311).
TEST_F(ConfigurationWindowTest, SevenDigitBandFiguresShowWhole) {
  const std::int32_t nr = addHeader('P', [](TContestKopf& k) {
    setShortText(k.Name, u"Riesig"_s);
    k.Teilnahmeart = 1;
    k.NutzeZus.setRaw(255);
  });
  addExtras(nr, [](TContestKopfZus& z) {
    // Adding i gives each band a figure of its own, so swapped columns show up. The sums are 7 x
    // 1000000 + 21 = 7000021 contacts and 7 x 1489311 + 21 = 10425198 points.
    for (int i = 0; i < 7; ++i) {
      z.datzusQSO[i] = 1000000 + i;
      z.datzusPunkte[i] = 1489311 + i;
    }
  });
  for (const bool qy7 : {true, false}) {
    layout(qy7);
    run<ConfigurationWindow>(
        'P',
        [&](ConfigurationWindow* f) {
          // The labels count from 1 while the stored bands count from 0, hence the bases one
          // lower: label 1 shows 999999 + 1 = 1000000 contacts. Spaces around the figures do not
          // matter.
          for (int i = 1; i <= 7; ++i) {
            EXPECT_EQ(find<TLabel>(f, u"leQSO%1"_s.arg(i))->Caption().trimmed(), QString::number(999999 + i));
            EXPECT_EQ(find<TLabel>(f, u"lePunkte%1"_s.arg(i))->Caption().trimmed(), QString::number(1489310 + i));
          }
          EXPECT_EQ(find<TLabel>(f, u"lQSOtotal"_s)->Caption(), u"7000021 QSO"_s);
          // No multipliers are set in the extras, and the expected score is the plain sum of the
          // points.
          EXPECT_EQ(find<TLabel>(f, u"lpunktegesamt"_s)->Caption(), u"10425198"_s);
          // The picture fails on a figure its cell cuts.
          saveScreen(f, qy7 ? u"configuration_qy7_seven_digits"_s : u"configuration_classic_seven_digits"_s);
          closeWindow(f);
        },
        nr);
  }
}

// Leaving the call edit of a club contest looks up the call's member
// number.
TEST_F(ConfigurationWindowTest, LeavingTheCallFillsTheMemberNumber) {
  layout(true);
  // The entry has to be in the call book before the focus leaves the call edit, as that is when
  // the number is looked up.
  TdbCall calls(eCallHG);
  calls.Clear();
  calls.SetCall(u"DK2XY"_s);
  calls.SetAGCW(u"1234"_s);
  ASSERT_TRUE(calls.Add(eDBAddStd));
  run<TEingContestStdFormQY7>(102, [&](TEingContestStdFormQY7* f) {
    auto* call = find<TvqEdit>(f, u"eCall_"_s);
    auto* jahre = find<TvqEdit>(f, u"eJahre"_s);
    // The field starts at 0, so the 1234 found later can be told from a value that was there
    // before.
    EXPECT_EQ(jahre->Text(), u"0"_s);
    focus(call);
    call->SelectAll();
    // Typed in small letters on purpose: the edit must show the call in capitals, and the call
    // book entry must still be found.
    typeText(call, u"dk2xy"_s);
    focus(find<TvqEdit>(f, u"eName"_s));
    EXPECT_EQ(call->Text(), u"DK2XY"_s);
    EXPECT_EQ(jahre->Text(), u"1234"_s);
    closeWindow(f);
  });
}

// Typing "U12" into the DOK field must switch eHMja on. The button is checked right after the
// typing, without the test moving the focus, so the answer has to follow the text itself. It is
// off beforehand, which shows that the typing made the change.
TEST_F(ConfigurationWindowTest, TheDistrictDokAnswersTheDistrictQuestion) {
  layout(true);
  run<TEingContestStdFormQY7>(85, [&](TEingContestStdFormQY7* f) {
    auto* ja = find<TRadioButton>(f, u"eHMja"_s);
    auto* dok = find<TvqEdit>(f, u"eDOK"_s);
    EXPECT_FALSE(ja->Checked());
    dok->SelectAll();
    typeText(dok, u"U12"_s);
    EXPECT_TRUE(ja->Checked());
    closeWindow(f);
  });
}

// A log file chosen for import fills the new log and its text, read as
// Windows-1252, goes into the import memo.
TEST_F(ConfigurationWindowTest, AnImportedLogFileIsShownInTheImportMemo) {
  layout(true);
  // Removes the directory with the file in it when it goes out of scope, so it has to outlive the
  // run of the dialog.
  QTemporaryDir dir;
  const QString path = dir.filePath(u"import.cbr"_s);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // In Windows-1252 the ü and the ß are single bytes that do not form valid UTF-8. A reader using
  // the wrong encoding would therefore fail the check on the memo's text.
  file.write(
      cp1252::encode(u"START-OF-LOG: 3.0\nCALLSIGN: DL1ABC\nCONTEST: CQ-WW-SSB\nNAME: Jürgen Groß\n"
                     u"QSO: 14200 PH 2024-10-26 0001 DL1ABC 59 14 K1AA 59 05\nEND-OF-LOG:\n"_s));
  // Closed before the dialog opens, so that the buffered text is on disk when the import reads it.
  file.close();
  // The path is handed over in capitals although the file was created with another spelling. On a
  // file system that tells case apart, the import has to find it all the same.
  module.importName = path.toUpper();
  run<TEingContestStdFormQY7>(2, [&](TEingContestStdFormQY7* f) {
    EXPECT_EQ(find<TvqBitBtn>(f, u"btnstart"_s)->Caption(), u"Contest importieren"_s);
    // The log's name is put together from the file's CALLSIGN and CONTEST lines.
    EXPECT_EQ(find<TvqEdit>(f, u"eName"_s)->Text(), u"DL1ABC CQ-WW-SSB"_s);
    // The expected text runs across a line break: the file ends its lines with \n, the memo gives
    // them back as \r\n.
    EXPECT_TRUE(find<TMemo>(f, u"MemoImportDatei"_s)->Text().contains(u"NAME: Jürgen Groß\r\nQSO: 14200"_s));
    closeWindow(f);
  });
}

// A stored log closes with "Schließen"; while the log window closes, the
// dialog only offers "Beenden", which checks nothing.
TEST_F(ConfigurationWindowTest, AStoredLogClosesAndTheClosingLogEndsWithoutChecks) {
  layout(true);
  const std::int32_t nr = addHeader(102, [](TContestKopf& k) {
    setShortText(k.Name, u"Alt"_s);
    k.Teilnahmeart = 1;
  });
  run<TEingContestStdFormQY7>(
      102,
      [&](TEingContestStdFormQY7* f) {
        auto* ok = find<TvqBitBtn>(f, u"btnOK"_s);
        auto* start = find<TvqBitBtn>(f, u"btnstart"_s);
        EXPECT_EQ(ok->Caption(), u"Schließen"_s);
        EXPECT_TRUE(start->Visible());
        // The close button sits at the right end, the start button left of it.
        EXPECT_EQ(ok->Left() + ok->Width(), find<TPanel>(f, u"panelButtons"_s)->ClientWidth() - 8);
        EXPECT_LT(start->Left(), ok->Left());
        saveScreen(f, u"configuration_qy7_stored"_s);
        closeWindow(f);
      },
      nr);
  // The last argument of run is beimEnde, here true. Ending the dialog this way answers false even
  // though the changed name is stored.
  EXPECT_FALSE(run<TEingContestStdFormQY7>(
      102,
      [&](TEingContestStdFormQY7* f) {
        auto* ok = find<TvqBitBtn>(f, u"btnOK"_s);
        EXPECT_EQ(ok->Caption(), u"Beenden"_s);
        EXPECT_FALSE(find<TvqBitBtn>(f, u"btnstart"_s)->Visible());
        EXPECT_FALSE(find<TGroupBox>(f, u"groupLogFuehrung"_s)->Visible());
        EXPECT_EQ(f->Caption(), u"\""_s + module.rec.Druckcaption + u"\""_s);
        // No gap where the start button was (a log without QSOs has no
        // output button either).
        EXPECT_EQ(ok->Left() + ok->Width(), find<TPanel>(f, u"panelButtons"_s)->ClientWidth() - 8);
        saveScreen(f, u"configuration_qy7_closing"_s);
        find<TvqEdit>(f, u"eName"_s)->SetText(u"Neu"_s);
        // An empty end date is among the gaps that stop the start of a new log. Here it must bring
        // up no message and must not keep the new name from being stored.
        find<TvqDatum>(f, u"eDatumBis"_s)->SetText(QString());
        click(ok);
      },
      nr, true));
  // Nothing clears the list between the two runs, so this covers the plain closing of the first
  // window too.
  EXPECT_TRUE(messages.messages.isEmpty());
  EXPECT_EQ(shortText(storedHeader(nr).Name), u"Neu"_s);
}

// A log with QSOs offers to enter and view them; the longer caption
// widens its button, which stays whole left of the close button.
TEST_F(ConfigurationWindowTest, ALogWithQsosOffersToEnterAndViewThem) {
  layout(true);
  const std::int32_t nr = addHeader(102, [](TContestKopf& k) { setShortText(k.Name, u"Alt"_s); });
  {
    // The block ends the test's own use of the log's contacts before the dialog opens the same
    // log.
    TdbContest qsos(module.kopf.GetQSOTyp(), nr);
    addQSO(qsos, [](TdbContest& q) { q.setclCALL(u"DK2XY"_s); });
  }
  run<TEingContestStdFormQY7>(
      102,
      [&](TEingContestStdFormQY7* f) {
        auto* start = find<TvqBitBtn>(f, u"btnstart"_s);
        auto* druck = find<TvqBitBtn>(f, u"btnDruck"_s);
        EXPECT_EQ(start->Caption(), u"QSOs eintragen / ansehen"_s);
        EXPECT_TRUE(druck->Visible());
        // Together with the next check this fixes the order from the left: output, start, close.
        // Each button's right edge lies before the left edge of the next, so none overlaps
        // another.
        EXPECT_LT(start->Left() + start->Width(), find<TvqBitBtn>(f, u"btnOK"_s)->Left());
        EXPECT_LT(druck->Left() + druck->Width(), start->Left());
        saveScreen(f, u"configuration_qy7_qsos"_s);
        closeWindow(f);
      },
      nr);
}

// A Swiss call may exchange a canton; large locator squares as multipliers
// change the caption and the total.
TEST_F(ConfigurationWindowTest, VhfRegionAndLocatorMultiplierOptions) {
  layout(true);
  // Both tables are loaded before the log is opened, so that the prefix of HB9ABC can be looked up
  // when the window fills.
  ASSERT_TRUE(loadPrefixFixture());
  ASSERT_TRUE(loadPrefixFixture(u"prefix_tables_alps.txt"_s));
  const std::int32_t nr = addHeader(48, [](TContestKopf& k) {
    setShortText(k.Name, u"Fieldday"_s);
    setShortText(k.Call, u"HB9ABC"_s);
    // With 2 points per kilometre, 500 km give the 1000 points expected at first. Once the 4 large
    // squares count as multipliers, the total is 1000 x 4 = 4000.
    k.GesKm = 500;
    k.GrossF = 4;
    k.PunktepKm = 2;
  });
  run<TEingContestStdFormQY7>(
      48,
      [&](TEingContestStdFormQY7* f) {
        EXPECT_EQ(find<TLabel>(f, u"lCaption1"_s)->Caption(), u"Konfiguration für UKW-Contest Fieldday"_s);
        auto* checkdok = find<TvqCheckBox>(f, u"checkdok"_s);
        auto* region = find<TLabel>(f, u"leDOK"_s);
        ASSERT_TRUE(checkdok->Visible());
        EXPECT_EQ(checkdok->Caption(), u"Exchange = DOK (DL)"_s);
        EXPECT_EQ(region->Caption(), u"DOK"_s);
        click(checkdok);
        EXPECT_EQ(region->Caption(), u"Kanton"_s);

        auto* locmulti = find<TvqCheckBox>(f, u"checklocmulti"_s);
        auto* caption = find<TLabel>(f, u"lgrossfeldcaption"_s);
        auto* punkte = find<TLabel>(f, u"lgesamtpunkte"_s);
        EXPECT_EQ(punkte->Caption().trimmed(), u"1000"_s);
        click(locmulti);
        EXPECT_EQ(caption->Caption(), u"Gearbeitete Multi:"_s);
        EXPECT_EQ(punkte->Caption().trimmed(), u"4000"_s);
        // The second click must lead back to 1000, so the total has to be worked out anew from the
        // kilometres and not from the figure on display.
        click(locmulti);
        EXPECT_EQ(caption->Caption(), u"Gearbeitete Großfelder:"_s);
        EXPECT_EQ(punkte->Caption().trimmed(), u"1000"_s);
        saveScreen(f, u"configuration_qy7_vhf_hb9"_s);
        closeWindow(f);
      },
      nr);
}

// A number field holding a text that is not a whole number keeps the
// value it had.
TEST_F(ConfigurationWindowTest, VhfNumbersKeepTheirValueForTextsThatAreNotWholeNumbers) {
  layout(true);
  const std::int32_t nr = addHeader(48, [](TContestKopf& k) {
    k.PunktepKm = 2;
    k.HoeheGrund = 100;
    k.HoeheNN = 300;
  });
  run<TEingContestStdFormQY7>(
      48,
      [&](TEingContestStdFormQY7* f) {
        // "1.5" is a number but not a whole one, so 2 stays; "$ ," is no number, so 100 stays.
        // Blanks around a whole number do no harm: " 12 " replaces 300 by 12.
        find<TvqEdit>(f, u"ePunktekm"_s)->SetText(u"1.5"_s);
        find<TvqEdit>(f, u"ehoehegrund"_s)->SetText(u"$ ,"_s);
        find<TvqEdit>(f, u"ehoehenn"_s)->SetText(u" 12 "_s);
        // Both records are new, so the kept values have to come from the window and not from what
        // the caller passes in.
        TEingContStdCtrlRec R;
        f->DatenAusForm(R);
        TEingContStdCtrlZusatzRec RZ;
        f->DatenAusFormZusatz(RZ);
        EXPECT_EQ(R.punktepkm_i, 2);
        EXPECT_EQ(RZ.ukw_hoehegrund_i, 100);
        EXPECT_EQ(RZ.ukw_hoehenn_i, 12);
        closeWindow(f);
      },
      nr);
}

// The QSL presets of the classic layout stand in one row, each text clear
// of the one before it, also in the larger fonts of the settings.
TEST_F(ConfigurationWindowTest, TheQslPresetsStandApartInEveryFontSize) {
  layout(false);
  for (const int size : {9, 12}) {
    SCOPED_TRACE(size);
    // Works on a copy of the current settings, so the classic layout chosen above stays in force
    // and just the font size changes. It has to be stored before run builds the window.
    auto l = *oSetups->getLayout();
    l.FontSize = size;
    oSetups->setLayout(l);
    run<TEingContestStdForm>(102, [&](TEingContestStdForm* f) {
      const QStringList row{u"lQSLVorgaben"_s, u"lqslw"_s, u"eqslw"_s, u"lqslr"_s, u"eqslr"_s};
      // Starts at 1, as each control is compared with the one before it in the row. Its left edge
      // must lie beyond the other's right edge; merely touching counts as a failure.
      for (qsizetype i = 1; i < row.size(); ++i) {
        const TControl* before = find<TControl>(f, row[i - 1]);
        const TControl* next = find<TControl>(f, row[i]);
        EXPECT_GT(next->Left(), before->Left() + before->Width()) << row[i].toStdString();
      }
      closeWindow(f);
    });
  }
}

// A new log started with gaps names every missing field in one message.
TEST_F(ConfigurationWindowTest, TheClassicLayoutNamesEveryMissingFieldAtOnce) {
  layout(false);
  run<TEingContestStdForm>(102, [&](TEingContestStdForm* f) {
    EXPECT_EQ(f->Caption(), u"\""_s + module.rec.Druckcaption + u"\"  Contest-Konfiguration"_s);
    saveScreen(f, u"configuration_classic"_s);
    // The name of a new log is still empty, so clearing the end date gives at least two gaps at
    // different places in the window.
    find<TvqDatum>(f, u"eDatumBis"_s)->SetText(QString());
    click(find<TvqBitBtn>(f, u"btnstart"_s));
    EXPECT_EQ(f->ModalResult(), mrNone);
    // Both gaps carry the same warning colour, but the focus goes to the name, the field the
    // message lists first.
    EXPECT_EQ(find<TvqEdit>(f, u"eName"_s)->Color(), TColor(0x8080FF));
    EXPECT_EQ(find<TvqDatum>(f, u"eDatumBis"_s)->Color(), TColor(0x8080FF));
    EXPECT_EQ(f->ActiveControl(), find<TvqEdit>(f, u"eName"_s));
    closeWindow(f);
  });
  ASSERT_EQ(messages.messages.size(), 1);
  EXPECT_EQ(messages.messages.first().ueberschrift, u"Eingabedaten unvollständig!"_s);
  const QString text = messages.messages.first().text;
  // The start of the text is fixed and the end date is looked for anywhere after it, as other
  // fields left untouched may be listed in between.
  EXPECT_TRUE(text.startsWith(u"Eingabe in folgende Felder notwendig:\r\nContest-Name, "_s)) << text.toStdString();
  EXPECT_TRUE(text.contains(u"Contest-Datum (bis)"_s)) << text.toStdString();
}

// A period that ends before it starts and an own locator the locator check
// refuses are not stored: the field is marked and named, the dialog stays.
TEST_F(ConfigurationWindowTest, AReversedPeriodOrABadLocatorIsRefusedInBothLayouts) {
  // feld names the component that must be marked, gemeldet is a part of the message that must
  // appear.
  struct Case {
    const char16_t* von;
    const char16_t* bis;
    const char16_t* loc;
    const char16_t* feld;
    const char16_t* gemeldet;
  };
  // Each case has a single fault. The first pairs a period running from the 10th back to the 9th
  // with the valid locator JO31; the second has a proper period but ZZ99, whose letters lie beyond
  // the R at which locator fields end.
  const Case cases[] = {
      {u"10.05.2026", u"09.05.2026", u"JO31", u"eDatumBis", u"liegt vor seinem Beginn"},
      {u"09.05.2026", u"10.05.2026", u"ZZ99", u"eLoc", u"\"ZZ99\" ist kein gültiger Locator"},
  };
  for (bool neu : {true, false}) {
    layout(neu);
    for (const Case& c : cases) {
      SCOPED_TRACE(QString::fromUtf16(c.feld).toStdString() + (neu ? " new" : " classic"));
      messages.messages.clear();
      // Takes the base class, so the one lambda fits the std::function of either window class.
      // Name, category and clock are filled in properly, which leaves the date or the locator as
      // the reason for the refusal.
      const auto fill = [&](ConfigurationWindow* f) {
        typeText(find<TvqEdit>(f, u"eName"_s), u"Test"_s);
        click(categoryButton(f, 1));
        click(find<TRadioButton>(f, u"rZeitUTC"_s));
        find<TvqDatum>(f, u"edatumvon"_s)->SetText(QString::fromUtf16(c.von));
        find<TvqDatum>(f, u"eDatumBis"_s)->SetText(QString::fromUtf16(c.bis));
        find<TvqEdit>(f, u"eLoc"_s)->SetText(QString::fromUtf16(c.loc));
        click(find<TvqBitBtn>(f, u"btnstart"_s));
        EXPECT_EQ(f->ModalResult(), mrNone);
        // The marked field is a date edit in one case and a plain edit in the other, so it is
        // fetched by name and used through their common base.
        auto* feld = dynamic_cast<TControl*>(f->FindComponent(QString::fromUtf16(c.feld)));
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->Color(), TColor(0x8080FF));
        closeWindow(f);
      };
      const bool started = neu ? run<TEingContestStdFormQY7>(102, fill) : run<TEingContestStdForm>(102, fill);
      // The refused start leaves the dialog open and the lambda then closes it, so run must answer
      // false.
      EXPECT_FALSE(started);
      ASSERT_EQ(messages.messages.size(), 1);
      EXPECT_EQ(messages.messages.first().ueberschrift, u"Ungültige Daten!"_s);
      EXPECT_TRUE(messages.messages.first().text.contains(QString::fromUtf16(c.gemeldet)))
          << messages.messages.first().text.toStdString();
    }
  }
}

// A DOK contest started without a DOK asks; "Nein" keeps the dialog.
TEST_F(ConfigurationWindowTest, TheClassicLayoutAsksForAMissingDok) {
  layout(false);
  for (int answer : {mrNo, mrYes}) {
    SCOPED_TRACE(answer);
    messages.messages.clear();
    // Set before the dialog runs, since the question comes up inside the click on the start
    // button. Everything but the DOK is filled in, so no other gap stops the start.
    messages.scriptResult(answer);
    const bool started = run<TEingContestStdForm>(67, [&](TEingContestStdForm* f) {
      typeText(find<TvqEdit>(f, u"eName"_s), u"BBC"_s);
      find<TvqEdit>(f, u"eDOK"_s)->SetText(QString());
      click(categoryButton(f, 0));
      click(find<TRadioButton>(f, u"rZeitUTC"_s));
      click(find<TvqBitBtn>(f, u"btnstart"_s));
      EXPECT_EQ(f->ModalResult() == mrNone, answer == mrNo);
      // "Nein" leaves the dialog open and it has to be closed for run to return; after "Ja" it has
      // already ended with a result.
      if (f->ModalResult() == mrNone) closeWindow(f);
    });
    EXPECT_EQ(started, answer == mrYes);
    ASSERT_FALSE(messages.messages.isEmpty());
    EXPECT_EQ(messages.messages.first().text, u"Kein DOK angegeben. Trotzdem weiter?"_s);
    EXPECT_EQ(messages.messages.first().caption, u"Contestangaben"_s);
  }
}

// The program options of the classic layout show the record's flags and
// give them back unchanged, each its own.
TEST_F(ConfigurationWindowTest, TheClassicProgramOptionsMapOneToOne) {
  layout(false);
  using F = TEingContestStdForm;
  // Pairs each check box with its flag through a pointer to member, so the loops can set and read
  // any flag by its table row. A new option needs just a row here.
  const struct {
    const char* box;
    bool TEingContStdCtrlRec::*flag;
  } options[] = {
      {"edatumauto", &TEingContStdCtrlRec::edatumauto_c},
      {"ezeitauto", &TEingContStdCtrlRec::ezeitauto_c},
      {"eaktrsts", &TEingContStdCtrlRec::eaktrsts_c},
      {"eaktrstr", &TEingContStdCtrlRec::eaktrstr_c},
      {"eBandauto", &TEingContStdCtrlRec::eBandauto_c},
      {"crstsnichtsperren", &TEingContStdCtrlRec::crstsnichtsperren_c},
      {"cdoppelqso", &TEingContStdCtrlRec::cdoppelqso_c},
      {"cPrefixmenue", &TEingContStdCtrlRec::cPrefixmenue_c},
      {"cwebabfrageLoc", &TEingContStdCtrlRec::cwebabfrageLoc_c},
      {"cwebabfrageName", &TEingContStdCtrlRec::cwebabfrageName_c},
      {"clfdnummerauto", &TEingContStdCtrlRec::clfdnummerauto_c},
      {"cmeldungen", &TEingContStdCtrlRec::nmeldungenunterdruecken_b},
  };
  run<F>(102, [&](F* f) {
    // Only the one option set, for each option in turn.
    for (const auto& o : options) {
      TEingContStdCtrlRec R;
      f->DatenAusForm(R);
      // Clears all the listed flags before setting one. Were two boxes wired to the same flag or
      // to each other's, a box other than the expected one would show as checked.
      for (const auto& other : options) R.*other.flag = false;
      R.*o.flag = true;
      // Keeps the group of the options on show; the end of the test sets this flag and expects the
      // group to be hidden.
      R.groupProgramm_notv = false;
      f->DatenInForm(R);
      // Comparing the addresses of the rows is true for the row whose turn it is and false for the
      // other rows, which gives the expected state of every box.
      for (const auto& other : options) EXPECT_EQ(find<TvqCheckBox>(f, QString::fromLatin1(other.box))->Checked(), &other == &o);
      TEingContStdCtrlRec back;
      f->DatenAusForm(back);
      for (const auto& other : options) EXPECT_EQ(back.*other.flag, &other == &o);
    }
    TEingContStdCtrlRec R;
    f->DatenAusForm(R);
    R.groupProgramm_notv = true;
    f->DatenInForm(R);
    EXPECT_FALSE(find<TGroupBox>(f, u"groupProgramm"_s)->Visible());
    closeWindow(f);
  });
}

}  // namespace
}  // namespace qy::test
