// The contest-module facade as the program installs it: the current
// contest it holds, what it opens for a header of type "0", a cancelled
// configuration, and the roads from the main window's "Neu" and from its
// import of a log file through the configuration window to the log
// window, driven offscreen.

#include <gtest/gtest.h>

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
#include "tests/browser/drawn_rows.h"
#include "tests/fixtures/recording_presenter.h"
#include "tests/fixtures/scripted_file_chooser.h"
#include "tests/fixtures/test_support.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

class Facade : public ::testing::Test {
 protected:
  Facade() {
    Screen->SimulateMonitors({TMonitor(0, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), 96, true)});
  }
  // A header of contest type typ with its extras; answers its number.
  static std::int32_t addLog(char typ, const QString& name) {
    TdbContest kopf(eContestKopf, 0);
    kopf.Clear();
    TContestKopf k = kopf.getRecKopf();
    k.typ = typ;
    setShortText(k.Name, name);
    kopf.setRec(k);
    EXPECT_TRUE(kopf.Add());
    const std::int32_t nummer = kopf.getRecKopf().Nummer;
    TdbContest zus(eContestKopfZus, 0);
    EXPECT_TRUE(oContestFkt->TestKopfZus(kopf.getWorkRefNr(), kopf, zus));
    return nummer;
  }

  // What the main window finds at its start: the prefixes, the own station
  // and the new layout in the stored settings, and one earlier log.
  void prepareStart() {
    ASSERT_TRUE(installStartPrefixes(fixturePath(u"cty_excerpt.dat"_s)));
    oSetups->GlobCall_ = u"DL1ABC"_s;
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
  const std::int32_t nummer = addLog('f', u"Brisvale 2024"_s);
  facade.AktContestRec().Druckcaption = u"Brisvale-Contest"_s;
  facade.SetAktContest(nummer, facade.AktContestRec());
  EXPECT_EQ(facade.AktContestRec().Druckcaption, u"Brisvale-Contest"_s);
  EXPECT_EQ(facade.aktcontestnr, nummer);
  EXPECT_EQ(facade.aktdbContestKopf().getRecKopf().Nummer, nummer);
  EXPECT_EQ(facade.aktdbContestKopfZus().getRecKopfZus().Nummer, nummer);

  // A number that is not there: both tables cleared.
  facade.SetAktContest(nummer + 50, facade.AktContestRec());
  EXPECT_EQ(facade.aktdbContestKopf().getRecKopf().Nummer, 0);
  EXPECT_EQ(facade.aktdbContestKopfZus().getRecKopfZus().Nummer, 0);
}

TEST_F(Facade, AHeaderOfTypeZeroOpensNeitherWindow) {
  const std::int32_t nummer = addLog('0', u"UKW"_s);
  facade.SetAktContest(nummer, facade.AktContestRec());
  facade.ZeigeContLog(nullptr);
  EXPECT_EQ(facade.ContestLogStd, nullptr);
  EXPECT_EQ(facade.ZeigeKonfigurationsfensterConteste(u'0', 1, false), 0);
  EXPECT_EQ(pendingModalWaits(), 0);
  EXPECT_EQ(facade.aktdbContestKopf().getRecKopf().Nummer, nummer);
}

TEST_F(Facade, ACancelledConfigurationSavesNothingAndKeepsTheStartMode) {
  facade.startmitlive = 2;
  facade.aktdbContestKopf().Clear();
  whenFormShows<TForm>([](TForm* f) { closeWindow(f); });
  EXPECT_EQ(facade.ZeigeKonfigurationsfensterConteste(QChar(102), 0, false), 0);
  EXPECT_EQ(facade.startmitlive, 2);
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
    whenFormShows<TContestLogStd>([&](TContestLogStd* log) {
      logWindow = log;
      EXPECT_EQ(log->VonForm, window);
      EXPECT_EQ(facade.ContestLogStd, log);
      saveScreen(log, u"main_window_log_window"_s);
      closeWindow(log);
    });
    click(find<TvqBitBtn>(f, u"btnstart"_s));
  });
  click(find<TvqBitBtn>(window, u"btnNeuqy4"_s));
  EXPECT_NE(logWindow, nullptr);
  EXPECT_EQ(facade.ContestLogStd, nullptr);
  ASSERT_FALSE(presenter.messages.isEmpty());
  EXPECT_EQ(presenter.messages[0].ueberschrift, u"Versionsprüfung"_s);

  // The new log is current and the list stands on it.
  const TContestKopf neu = facade.aktdbContestKopf().getRecKopf();
  EXPECT_EQ(shortText(neu.Name), u"Brisvale 2025"_s);
  EXPECT_EQ(facade.aktcontestnr, neu.Nummer);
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
  std::int32_t nummer = 0;
  int gespeichert = -1;
  whenFormShows<TEingContestStdFormQY7>([&](TEingContestStdFormQY7* f) {
    // The configuration is set up for the import and shows the file.
    EXPECT_EQ(find<TvqBitBtn>(f, u"btnstart"_s)->Caption(), u"Contest importieren"_s);
    EXPECT_TRUE(find<TMemo>(f, u"MemoImportDatei"_s)->Text().contains(u"<CALL:5>DL2BB"_s));
    typeText(find<TvqEdit>(f, u"eName"_s), u"Import 2025"_s);
    click(find<TRadioButton>(f, u"RadioButton1"_s));
    saveScreen(f, u"main_window_import_configuration"_s);
    whenFormShows<TContestLogStd>([&](TContestLogStd* log) {
      nummer = facade.aktdbContestKopf().getRecKopf().Nummer;
      // The log window's ADIF import reads the chosen file at once.
      whenFormShows<TContestAdifimportForm>([&](TContestAdifimportForm* d) {
        EXPECT_FALSE(d->btndatei->Visible());
        EXPECT_EQ(d->ldatei->Caption(), adif);
        EXPECT_EQ(d->ListeLinks->Items()->toStringList(), QStringList{u"NAME"_s});
        const int feld = d->ListeRechtsLB->Items()->IndexOf(u"SRX_STRING"_s);
        ASSERT_GE(feld, 0);
        d->ListeRechtsLB->SetTopIndex(feld);
        drag(d->ListeLinks, d->ListeLinks->ItemRect(0).center(), d->ListeRechtsLB,
             d->ListeRechtsLB->ItemRect(feld).center());
        EXPECT_TRUE(d->btnimportstart->Enabled());
        click(d->btnimportstart);
      });
      click(log->btnadifimport);
      gespeichert = TdbContest(facade.aktdbContestKopf().GetQSOTyp(), nummer).UsedRecs();
      closeWindow(log);
    });
    click(find<TvqBitBtn>(f, u"btnstart"_s));
  });
  find<TvqBitBtn>(window, u"btnImport"_s)->Click();
  EXPECT_EQ(facade.ImportDateiname(), adif);
  EXPECT_GT(nummer, 0);
  EXPECT_EQ(gespeichert, 2);
  EXPECT_EQ(shortText(facade.aktdbContestKopf().getRecKopf().Name), u"Import 2025"_s);
  window->Free();
}

TEST_F(Facade, TheImportOfACabrilloFilePrefillsTheNewLogFromItsHeader) {
  prepareStart();
  const QString cabrillo = data.path() + u"dl1abc.cbr"_s;
  ASSERT_TRUE(data.write(u"dl1abc.cbr"_s,
                         "START-OF-LOG: 3.0\r\nCALLSIGN: DL1ABC\r\nCONTEST: Brisvale\r\nNAME: Hans Muster\r\n"
                         "QSO: 3525 CW 2025-03-01 1005 DL1ABC 599 001 DL2BB 599 001\r\n"
                         "QSO: 3525 CW 2025-03-01 1110 DL1ABC 599 002 DL3CC 599 001\r\nEND-OF-LOG:\r\n"));
  ScriptedChooser chooser;
  chooser.answer = cabrillo;
  auto* window = createForm<TContestBrow>(Application);
  showForm(window);
  bool gezeigt = false;
  whenFormShows<TEingContestStdFormQY7>([&](TEingContestStdFormQY7* f) {
    gezeigt = true;
    EXPECT_EQ(find<TvqEdit>(f, u"eName"_s)->Text(), u"DL1ABC BRISVALE"_s);
    EXPECT_EQ(find<TvqEdit>(f, u"ecname"_s)->Text(), u"HANS MUSTER"_s);
    EXPECT_EQ(find<TvqBitBtn>(f, u"btnstart"_s)->Caption(), u"Contest importieren"_s);
    closeWindow(f);
  });
  find<TvqBitBtn>(window, u"btnImport"_s)->Click();
  EXPECT_TRUE(gezeigt);
  window->Free();
}

// The main window's "Ändern" road: a period changed in the configuration
// and saved with "Schließen" shows in the list's row at once.
TEST_F(Facade, AChangedPeriodShowsInTheMainWindowsListAtOnce) {
  prepareStart();
  addLog('f', u"Brisvale 2026"_s);
  {
    TdbContest kopf(eContestKopf, 0);
    ASSERT_TRUE(kopf.Letzte(3, eDBLimitAll));
    TContestKopf k = kopf.getRecKopf();
    k.DatumVon = oDates->DMYtoDate(7, 3, 2026);
    k.DatumBis = oDates->DMYtoDate(8, 3, 2026);
    k.Teilnahmeart = 1;
    setShortText(k.Call, u"DL1ABC"_s);
    kopf.setRec(k);
    ASSERT_TRUE(kopf.Change(eDBChangeStd));
  }
  auto* window = createForm<TContestBrow>(Application);
  showForm(window);
  processEventsFor(50);
  const auto zeile = [&] {
    const QStringList zeilen = drawnRows(find<TvqBrowPanel>(window, u"Brow"_s)->BrowDBListeCtrl());
    return zeilen.filter(u"Brisvale 2026"_s).value(0);
  };
  ASSERT_TRUE(zeile().contains(u"07.03.2026"_s)) << zeile().toStdString();

  // Saved with "Schließen", and confirmed with the start button, which
  // opens the log window before the list is seen again.
  const struct {
    const char16_t *von, *bis;
    bool starten;
  } faelle[] = {{u"14.03.2026", u"15.03.2026", false}, {u"21.03.2026", u"22.03.2026", true}};
  for (const auto& fall : faelle) {
    const QString von = QString::fromUtf16(fall.von), bis = QString::fromUtf16(fall.bis);
    bool gezeigt = false;
    whenFormShows<TEingContestStdFormQY7>([&](TEingContestStdFormQY7* f) {
      gezeigt = true;
      for (const auto& [name, text] : {std::pair{u"edatumvon"_s, von}, std::pair{u"eDatumBis"_s, bis}}) {
        auto* edit = find<TvqDatum>(f, name);
        focus(edit);
        edit->SelectAll();
        typeText(edit, text);
      }
      if (fall.starten) whenFormShows<TContestLogStd>([](TContestLogStd* log) { closeWindow(log); });
      auto* knopf = find<TvqBitBtn>(f, fall.starten ? u"btnstart"_s : u"btnOK"_s);
      EXPECT_EQ(knopf->Caption(), fall.starten ? u"Contest starten"_s : u"Schließen"_s);
      click(knopf);
      if (f->ModalResult() == 0) {
        ADD_FAILURE() << "the configuration stays open: "
                      << (presenter.messages.isEmpty() ? std::string() : presenter.messages.last().text.toStdString());
        f->SetModalResult(2);
      }
    });
    click(find<TvqBitBtn>(window, u"btnAendernQy4"_s));
    EXPECT_TRUE(gezeigt);
    EXPECT_TRUE(presenter.messages.isEmpty()) << presenter.messages.value(0).text.toStdString();
    EXPECT_EQ(facade.aktdbContestKopf().getRecKopf().DatumVon, oDates->DateStringToDate(von, u"dd.mm.yyyy"_s));
    processEventsFor(50);
    const QString gezeichnet = zeile();
    EXPECT_TRUE(gezeichnet.contains(von)) << gezeichnet.toStdString();
    EXPECT_TRUE(gezeichnet.contains(bis)) << gezeichnet.toStdString();
  }
  saveScreen(window, u"main_window_changed_period"_s);
  window->Free();
}

}  // namespace
}  // namespace qy::test
