// The contest-module facade as the program installs it: the current
// contest it holds, what it opens for a header of type "0", a cancelled
// configuration, and the roads from the main window's "Neu" and from its
// import of a log file through the configuration window to the log
// window, driven offscreen.

#include <gtest/gtest.h>

#include <QDir>

#include "browser/panel/vqbrow_panel.h"
#include "contest/contest_layer.h"
#include "contest/records/contest_kopf.h"
#include "contest/rules/contest_fkt.h"
#include "contest/tables/db_contest.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/controls_layer.h"
#include "controls/edits/vqdatum.h"
#include "controls/edits/vqedit.h"
#include "controls/grids/vqpaintdbcgrids.h"
#include "dialogs/configuration_window/dialogs_layer.h"
#include "dialogs/configuration_window/eing_contest_std_form_qy7.h"
#include "foundation/dates/vqdates.h"
#include "foundation/foundation_layer.h"
#include "foundation/records/record_types.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "layout/layout_layer.h"
#include "logbook/logbook_layer.h"
#include "logwindow/facade/logwindow_layer.h"
#include "logwindow/facade/qymodul_contest_fkt.h"
#include "logwindow/window/adif_import_form.h"
#include "logwindow/window/contest_log_std.h"
#include "mainwindow/contestbrow/contest_brow.h"
#include "mainwindow/first_start/start_prefixes.h"
#include "mainwindow/mainwindow_layer.h"
#include "mainwindow/windows/mainwindow_windows_layer.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/screen.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "settings/setup_load_store.h"
#include "settings/setups.h"
#include "storage/storage_layer.h"
#include "storage/table/dbfkt.h"
#include "tests/fixtures/browser/drawn_rows.h"
#include "tests/fixtures/recording_presenter.h"
#include "tests/fixtures/scripted_file_chooser.h"
#include "tests/fixtures/test_support.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// Runs the contest facade on the real service layers in a temporary folder and drives its windows
// as a user would. A modal window holds up the call that opens it, so a test that expects one
// first leaves a handler with whenFormShows and then makes the call. Handlers nest where one
// window opens the next, and what they see comes back through captured locals. The members depend
// on their order: the folder stands before the services start, and facade is bound to the object
// oQYModulContestFkt points to once scope is built.
class Facade : public ::testing::Test {
 protected:
  Facade() {
    // One simulated 1920 x 1080 monitor, whose work area is 40 pixels lower than the screen, gives
    // the windows the same room whatever display the machine has. The services are members and so
    // already run when this body is entered.
    Screen->SimulateMonitors({TMonitor(0, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), 96, true)});
  }
  // A header of contest type contestType with its extras; answers its number.
  static std::int32_t addLog(char contestType, const QString& name) {
    TdbContest header(eContestKopf, 0);
    header.Clear();
    TContestKopf k = header.getRecKopf();
    k.typ = contestType;
    setShortText(k.Name, name);
    header.setRec(k);
    EXPECT_TRUE(header.Add());
    // The number is read back from the table after Add, because the record handed over came from a
    // cleared header and carried none.
    const std::int32_t logNumber = header.getRecKopf().Nummer;
    TdbContest zus(eContestKopfZus, 0);
    // The extras are a second record kept beside the header and found by the header's record
    // reference, so this has to follow Add. SetAktContest positions a table on each of the two.
    EXPECT_TRUE(oContestFkt->TestKopfZus(header.getWorkRefNr(), header, zus));
    return logNumber;
  }

  // What the main window finds at its start: the prefixes, the own station
  // and the new layout in the stored settings, and one earlier log.
  void prepareStart() {
    ASSERT_TRUE(installStartPrefixes(fixturePath(u"cty_excerpt.dat"_s)));
    oSetups->GlobCall_ = u"DL1ABC"_s;
    // The layout is changed in a copy and handed back through setLayout. SpeichereSetup comes
    // last, as it stores the settings made up to that point.
    auto layout = *oSetups->getLayout();
    layout.Layoutqy5_intern = 1;
    oSetups->setLayout(layout);
    ASSERT_TRUE(SpeichereSetup(false));
    addLog('f', u"Brisvale 2023"_s);
  }

  TempDataFolder data;
  services::ServicesScope scope{{&foundationLayer, &foundationWindowsLayer, &controlsLayer, &storageLayer,
                                 &refdataLayer, &settingsLayer, &contestLayer, &logbookLayer, &layoutLayer,
                                 &mainwindowLayer, &mainwindowWindowsLayer, &dialogsLayer, &logwindowLayer}};
  RecordingPresenter presenter;
  TQYModulContestFkt& facade = *oQYModulContestFkt;
};

TEST_F(Facade, SetAktContestPositionsBothTablesAndKeepsItsOwnRecord) {
  const std::int32_t logNumber = addLog('f', u"Brisvale 2024"_s);
  facade.AktContestRec().Druckcaption = u"Brisvale-Contest"_s;
  // The facade gets its own record back as the argument, so source and target can be one object
  // here. The caption set above must survive that, which it would not if the target were emptied
  // before the source is read.
  facade.SetAktContest(logNumber, facade.AktContestRec());
  EXPECT_EQ(facade.AktContestRec().Druckcaption, u"Brisvale-Contest"_s);
  EXPECT_EQ(facade.aktcontestnr, logNumber);
  EXPECT_EQ(facade.aktdbContestKopf().getRecKopf().Nummer, logNumber);
  EXPECT_EQ(facade.aktdbContestKopfZus().getRecKopfZus().Nummer, logNumber);

  // A number that is not there: both tables cleared.
  facade.SetAktContest(logNumber + 50, facade.AktContestRec());
  // The folder holds a single header, so its number plus 50 matches nothing. A failed search has
  // to leave Nummer at 0 in both tables; a number left over from the contest before would let
  // later code work on the wrong log.
  EXPECT_EQ(facade.aktdbContestKopf().getRecKopf().Nummer, 0);
  EXPECT_EQ(facade.aktdbContestKopfZus().getRecKopfZus().Nummer, 0);
}

TEST_F(Facade, AHeaderOfTypeZeroOpensNeitherWindow) {
  const std::int32_t logNumber = addLog('0', u"UKW"_s);
  facade.SetAktContest(logNumber, facade.AktContestRec());
  // No whenFormShows handler is set here, since neither this call nor the configuration below may
  // open a window that would have to be closed.
  facade.ZeigeContLog(nullptr);
  EXPECT_EQ(facade.ContestLogStd, nullptr);
  EXPECT_EQ(facade.ZeigeKonfigurationsfensterConteste(u'0', 1, false), 0);
  EXPECT_EQ(pendingModalWaits(), 0);
  EXPECT_EQ(facade.aktdbContestKopf().getRecKopf().Nummer, logNumber);
}

TEST_F(Facade, ACancelledConfigurationSavesNothingAndKeepsTheStartMode) {
  // The 2 is set beforehand so that a cancelled configuration which resets or overwrites the start
  // mode shows up below.
  facade.startmitlive = 2;
  facade.aktdbContestKopf().Clear();
  whenFormShows<TForm>([](TForm* f) { closeWindow(f); });
  // QChar(102) is 'f', the type the other tests give their logs. The call returns after the
  // handler has closed the window, and 0 is its answer for a configuration that was not confirmed.
  EXPECT_EQ(facade.ZeigeKonfigurationsfensterConteste(QChar(102), 0, false), 0);
  EXPECT_EQ(facade.startmitlive, 2);
  // This test does without prepareStart, so the header table starts empty and a count of 0 proves
  // that nothing was added, not even a half-filled header.
  EXPECT_EQ(TdbContest(eContestKopf, 0).UsedRecs(), 0);
}

TEST_F(Facade, NeuConfiguresANewLogAndOpensItsLogWindowOverTheMainWindow) {
  prepareStart();

  auto* window = createForm<TContestBrow>(Application);
  showForm(window);
  TContestLogStd* logWindow = nullptr;
  QString typed;
  whenFormShows<TEingContestStdFormQY7>([&](TEingContestStdFormQY7* f) {
    typeText(find<TvqEdit>(f, u"eName"_s), u"Brisvale 2025"_s);
    click(find<TRadioButton>(f, u"RadioButton1"_s));
    click(find<TRadioButton>(f, u"rZeitUTC"_s));
    // The handler for the log window is set inside the one for the configuration, before the start
    // button is clicked, because that click opens the log window and comes back after it has
    // closed.
    whenFormShows<TContestLogStd>([&](TContestLogStd* log) {
      logWindow = log;
      EXPECT_EQ(log->VonForm, window);
      EXPECT_EQ(facade.ContestLogStd, log);
      // A live log shows the clock's date and time under their captions.
      for (const char16_t* value : {u"lDatum", u"lZeit"}) {
        auto* label = find<TLabel>(log, QString::fromUtf16(value));
        EXPECT_TRUE(label->Showing()) << label->Name().toStdString();
        EXPECT_FALSE(label->Caption().isEmpty()) << label->Name().toStdString();
      }
      saveScreen(log, u"main_window_log_window"_s);
      closeWindow(log);
    });
    click(find<TvqBitBtn>(f, u"btnstart"_s));
  });
  // This one click runs the whole chain: configuration, log window, and the closing of both. The
  // checks after it therefore see the state the main window returns to.
  click(find<TvqBitBtn>(window, u"btnNeuqy4"_s));
  // The pointer is compared with null and not followed, as the log window is closed by now. It
  // tells whether the inner handler ran at all; without it the checks in there could be skipped
  // unnoticed.
  EXPECT_NE(logWindow, nullptr);
  EXPECT_EQ(facade.ContestLogStd, nullptr);
  ASSERT_FALSE(presenter.messages.isEmpty());
  EXPECT_EQ(presenter.messages[0].ueberschrift, u"Versionsprüfung"_s);

  // The new log is current and the list stands on it.
  const TContestKopf newHeader = facade.aktdbContestKopf().getRecKopf();
  EXPECT_EQ(shortText(newHeader.Name), u"Brisvale 2025"_s);
  EXPECT_EQ(facade.aktcontestnr, newHeader.Nummer);
  // The list is compared by record reference, not by the contest's number: GetCurrentDatRef and
  // getWorkRefNr both name the record's place in the header table.
  EXPECT_EQ(find<TvqBrowPanel>(window, u"Brow"_s)->GetCurrentDatRef(), facade.aktdbContestKopf().getWorkRefNr());
  window->Free();
}

TEST_F(Facade, TheImportOfALogFileSetsUpANewLogThatTakesTheFilesContacts) {
  prepareStart();
  const QString adif = data.path() + u"Fremdlog.adi"_s;
  ASSERT_TRUE(data.write(u"Fremdlog.adi"_s,
                         "<CALL:5>DL2BB<QSO_DATE:8>20250301<TIME_ON:4>1005<MODE:2>CW<BAND:3>80M<NAME:4>Hans<EOR>\n"
                         "<CALL:5>DL3CC<QSO_DATE:8>20250301<TIME_ON:4>1010<MODE:2>CW<BAND:3>80M<NAME:3>Udo<EOR>\n"));
  ScriptedChooser chooser;
  chooser.answer = adif;

  auto* window = createForm<TContestBrow>(Application);
  showForm(window);
  std::int32_t logNumber = 0;
  // Starting at -1 keeps a handler that never ran apart from an import that stored no contact,
  // which would give 0.
  int saved = -1;
  whenFormShows<TEingContestStdFormQY7>([&](TEingContestStdFormQY7* f) {
    // The configuration is set up for the import and shows the file.
    EXPECT_EQ(find<TvqBitBtn>(f, u"btnstart"_s)->Caption(), u"Contest importieren"_s);
    EXPECT_TRUE(find<TMemo>(f, u"MemoImportDatei"_s)->Text().contains(u"<CALL:5>DL2BB"_s));
    typeText(find<TvqEdit>(f, u"eName"_s), u"Import 2025"_s);
    click(find<TRadioButton>(f, u"RadioButton1"_s));
    // The total stands on its caption's line, right of it; the computer
    // clock's choice, which every time logged after the import follows,
    // shows.
    auto* caption = find<TLabel>(f, u"lGesamt"_s);
    auto* total = find<TLabel>(f, u"lpunktegesamt"_s);
    EXPECT_GT(total->Left(), caption->Left() + caption->Width());
    // Together with the next check this asks that the two labels overlap in height, not that their
    // tops are equal, so labels of different font sizes still count as standing on one line.
    EXPECT_LT(total->Top(), caption->Top() + caption->Height());
    EXPECT_GT(total->Top() + total->Height(), caption->Top());
    EXPECT_TRUE(find<TControl>(f, u"grouputc"_s)->Showing());
    EXPECT_TRUE(find<TRadioButton>(f, u"rZeitOrt"_s)->Checked());
    saveScreen(f, u"main_window_import_configuration"_s);
    whenFormShows<TContestLogStd>([&](TContestLogStd* log) {
      // The number is taken while the log window is open, when the new header is already the
      // current one; the count of contacts below needs it.
      logNumber = facade.aktdbContestKopf().getRecKopf().Nummer;
      // The log window's ADIF import reads the chosen file at once.
      whenFormShows<TContestAdifimportForm>([&](TContestAdifimportForm* d) {
        EXPECT_FALSE(d->btndatei->Visible());
        EXPECT_EQ(d->ldatei->Caption(), u"Fremdlog.adi"_s);
        EXPECT_EQ(d->ldatei->Hint(), QDir::toNativeSeparators(adif));
        // Of the fields in the file NAME alone is left for the user to place. CALL, QSO_DATE,
        // TIME_ON, MODE and BAND are not offered here.
        EXPECT_EQ(d->ListeLinks->Items()->toStringList(), QStringList{u"NAME"_s});
        const int field = d->ListeRechtsLB->Items()->IndexOf(u"SRX_STRING"_s);
        ASSERT_GE(field, 0);
        // The list is scrolled to the target field first, so that ItemRect gives a spot inside the
        // visible part where the drag can end.
        d->ListeRechtsLB->SetTopIndex(field);
        drag(d->ListeLinks, d->ListeLinks->ItemRect(0).center(), d->ListeRechtsLB,
             d->ListeRechtsLB->ItemRect(field).center());
        EXPECT_TRUE(d->btnimportstart->Enabled());
        click(d->btnimportstart);
      });
      click(find<TvqBitBtn>(log, u"btnadifimport"_s));
      // The contacts are counted through a table object of their own, opened by contest type and
      // log number, so the figure comes from storage and not from what the log window shows.
      saved = TdbContest(facade.aktdbContestKopf().GetQSOTyp(), logNumber).UsedRecs();
      closeWindow(log);
    });
    click(find<TvqBitBtn>(f, u"btnstart"_s));
  });
  find<TvqBitBtn>(window, u"btnImport"_s)->Click();
  EXPECT_EQ(facade.ImportDateiname(), adif);
  EXPECT_GT(logNumber, 0);
  EXPECT_EQ(saved, 2);
  EXPECT_EQ(shortText(facade.aktdbContestKopf().getRecKopf().Name), u"Import 2025"_s);
  window->Free();
}

TEST_F(Facade, TheImportOfACabrilloFilePrefillsTheNewLogFromItsHeader) {
  prepareStart();
  const QString cabrillo = data.path() + u"dl1abc.cbr"_s;
  // The header lines matter here: CALLSIGN and CONTEST together become the log's name and NAME the
  // operator's, both in capitals, as in "Brisvale" to "DL1ABC BRISVALE".
  ASSERT_TRUE(data.write(u"dl1abc.cbr"_s,
                         "START-OF-LOG: 3.0\r\nCALLSIGN: DL1ABC\r\nCONTEST: Brisvale\r\nNAME: Hans Muster\r\n"
                         "QSO: 3525 CW 2025-03-01 1005 DL1ABC 599 001 DL2BB 599 001\r\n"
                         "QSO: 3525 CW 2025-03-01 1110 DL1ABC 599 002 DL3CC 599 001\r\nEND-OF-LOG:\r\n"));
  ScriptedChooser chooser;
  chooser.answer = cabrillo;
  auto* window = createForm<TContestBrow>(Application);
  showForm(window);
  bool displayed = false;
  whenFormShows<TEingContestStdFormQY7>([&](TEingContestStdFormQY7* f) {
    displayed = true;
    EXPECT_EQ(find<TvqEdit>(f, u"eName"_s)->Text(), u"DL1ABC BRISVALE"_s);
    EXPECT_EQ(find<TvqEdit>(f, u"ecname"_s)->Text(), u"HANS MUSTER"_s);
    EXPECT_EQ(find<TvqBitBtn>(f, u"btnstart"_s)->Caption(), u"Contest importieren"_s);
    closeWindow(f);
  });
  find<TvqBitBtn>(window, u"btnImport"_s)->Click();
  // The expectations stand in the handler, so a window that never opened would let them pass
  // unseen; this flag catches that.
  EXPECT_TRUE(displayed);
  window->Free();
}

// The main window's "Ändern" road: a period changed in the configuration
// and saved with "Schließen" shows in the list's row at once.
TEST_F(Facade, AChangedPeriodShowsInTheMainWindowsListAtOnce) {
  prepareStart();
  addLog('f', u"Brisvale 2026"_s);
  {
    TdbContest header(eContestKopf, 0);
    // Letzte moves to the last header, the one just added, and not the earlier log from
    // prepareStart. The block ends before the window is made, so this table object is gone by
    // then.
    ASSERT_TRUE(header.Letzte(3, eDBLimitAll));
    TContestKopf k = header.getRecKopf();
    k.DatumVon = oDates->DMYtoDate(7, 3, 2026);
    k.DatumBis = oDates->DMYtoDate(8, 3, 2026);
    k.Teilnahmeart = 1;
    setShortText(k.Call, u"DL1ABC"_s);
    header.setRec(k);
    ASSERT_TRUE(header.Change(eDBChangeStd));
  }
  auto* window = createForm<TContestBrow>(Application);
  showForm(window);
  // The row is looked up anew at each call, since the list redraws after a change. With no
  // matching row value(0) gives an empty string, which the waits below take as not drawn yet.
  const auto row = [&] {
    const QStringList listedRows = drawnRows(find<TvqBrowPanel>(window, u"Brow"_s)->BrowDBListeCtrl());
    return listedRows.filter(u"Brisvale 2026"_s).value(0);
  };
  processEventsUntil([&] { return !row().isEmpty(); });
  ASSERT_TRUE(row().contains(u"07.03.2026"_s)) << row().toStdString();

  // Saved with "Schließen", and confirmed with the start button, which
  // opens the log window before the list is seen again.
  const struct {
    const char16_t *from, *until;
    bool starts;
  } cases[] = {{u"14.03.2026", u"15.03.2026", false}, {u"21.03.2026", u"22.03.2026", true}};
  // The second case starts from the period the first one saved. Each case has dates of its own, so
  // a row that was not redrawn cannot pass for a changed one.
  for (const auto& testCase : cases) {
    const QString from = QString::fromUtf16(testCase.from), until = QString::fromUtf16(testCase.until);
    bool displayed = false;
    whenFormShows<TEingContestStdFormQY7>([&](TEingContestStdFormQY7* f) {
      displayed = true;
      for (const auto& [name, text] : {std::pair{u"edatumvon"_s, from}, std::pair{u"eDatumBis"_s, until}}) {
        auto* edit = find<TvqDatum>(f, name);
        focus(edit);
        // The old date is selected so that the typed one replaces it instead of being added to it.
        edit->SelectAll();
        typeText(edit, text);
      }
      // The handler is set in the starting case alone; with "Schließen" no log window opens and it
      // would be left waiting.
      if (testCase.starts) whenFormShows<TContestLogStd>([](TContestLogStd* log) { closeWindow(log); });
      auto* button = find<TvqBitBtn>(f, testCase.starts ? u"btnstart"_s : u"btnOK"_s);
      EXPECT_EQ(button->Caption(), testCase.starts ? u"Contest starten"_s : u"Schließen"_s);
      click(button);
      // A ModalResult still at 0 means the button did not accept the input. The failure is noted
      // with the last message, and a result other than 0 then ends the modal window, so the test
      // fails instead of hanging.
      if (f->ModalResult() == 0) {
        ADD_FAILURE() << "the configuration stays open: "
                      << (presenter.messages.isEmpty() ? std::string() : presenter.messages.last().text.toStdString());
        f->SetModalResult(2);
      }
    });
    click(find<TvqBitBtn>(window, u"btnAendernQy4"_s));
    EXPECT_TRUE(displayed);
    EXPECT_TRUE(presenter.messages.isEmpty()) << presenter.messages.value(0).text.toStdString();
    EXPECT_EQ(facade.aktdbContestKopf().getRecKopf().DatumVon, oDates->DateStringToDate(from, u"dd.mm.yyyy"_s));
    processEventsUntil([&] { return row().contains(from); });
    // One copy of the row serves both checks, so the two dates are read from the same drawing.
    const QString drawn = row();
    EXPECT_TRUE(drawn.contains(from)) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains(until)) << drawn.toStdString();
  }
  saveScreen(window, u"main_window_changed_period"_s);
  window->Free();
}

}  // namespace
}  // namespace qy::test
