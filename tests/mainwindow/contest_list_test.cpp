// The contest list's controller over a list panel: which logs it shows for
// a contest type, its heads, rows and calculated dates, the start of a log
// through the facade, and what its start checks (prefix table, project).

#include "browser/data/brow_dataset.h"
#include "browser/list/vqbrow_dbliste.h"
#include "mainwindow/contestbrow/contest_brow_ctrl.h"
#include "settings/db_setup.h"
#include "settings/setup_load_store.h"
#include "settings/setups.h"
#include "storage/table/dbfkt.h"
#include "tests/fixtures/recording_presenter.h"
#include "tests/fixtures/windows/window_driver.h"
#include "tests/mainwindow/contest_brow_fixture.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// Builds a real form with a list panel and puts the controller on it only in start(), so a test
// can first add logs, prefixes or settings that the start reads.
class ContestList : public ContestBrowTest {
 protected:
  ContestList() {
    oDBFkt->Initialisiere_Datenbanken();
    form = createForm<TvqForm>(Application);
    form->SetBounds(0, 0, 900, 500);
    panel = new TvqBrowPanel(form);
    panel->SetName(u"Brow"_s);
    panel->SetParent(form);
    panel->SetAlign(alClient);
  }
  // The controller was given the panel and the form, so it goes before them. Both go in this body,
  // while the services held by the base class still exist.
  ~ContestList() override {
    ctrl.reset();
    form->Free();
  }
  // Init runs before reset() deletes the previous controller. A test that starts a second time on
  // a new panel therefore empties ctrl first.
  void start(QChar typ) { ctrl.reset(TContestBrowCtrl::Init(panel, typ, form, form)); }
  int rows() { return panel->BrowDBListeCtrl()->GetDataSet()->RecordCount(); }
  // Reads through a table object of its own, so the result is the stored record and not a copy
  // held in memory by the settings.
  static int storedProjectNr() {
    TdbSetup setup(eSetupQy, eTreiberSQLite);
    EXPECT_TRUE(setup.Erste(0, eDBLimitAll));
    return setup.getRecQY().ProjectNr;
  }

  RecordingPresenter presenter;
  TvqForm* form = nullptr;
  TvqBrowPanel* panel = nullptr;
  std::unique_ptr<TContestBrowCtrl> ctrl;
};

TEST_F(ContestList, TheModulesContestOrAllContests) {
  fillPrefixes();
  // addLog sets the end date one day after the start, so this log runs from 04.05.2024 to
  // 05.05.2024. It returns the record reference, which is not the header number.
  const int mitDatum = addLog('f', u"Brisvale 2024"_s, 4, 5, 2024);
  const int ohneDatum = addLog('f', u"ohne Datum"_s);
  addLog('A', u"DTC 2023"_s, 1, 3, 2023);

  start(QChar(102));
  // The range takes in types that begin with 'f'. The two 'f' logs pass and the 'A' log does not,
  // which gives 2 rows.
  EXPECT_EQ(panel->query().GetFDFilter().text, u"((Typ>='f') AND (Typ<'fzzzzz'))"_s);
  EXPECT_EQ(panel->BrowID, 48);
  EXPECT_EQ(panel->GetCurrentKeyNr(), 3);
  EXPECT_EQ(panel->brLayout, ebrLayoutListe1);
  EXPECT_EQ(panel->layouts().brLayoutListe1Name, u"Balken"_s);
  EXPECT_EQ(rows(), 2);
  ASSERT_NE(ctrl->panelsuchetop, nullptr);
  EXPECT_TRUE(presenter.messages.isEmpty());

  ctrl->OnDrawDBListeUeberschrift();
  EXPECT_EQ(panel->layouts().brLayoutListe1Ueberschrift,
            u" ,4,50;Contest-Log,50,300,1;Datum (von),25,120,2-3;Datum (bis),25,120;Name des Contestes,50,1000;"_s);

  // A header without dates: 13 blanks in the string grid's row, empty
  // date columns.
  RowRec row;
  // Only the reference is filled in; the controller has to find the header by it and build the
  // text itself.
  row.Ref = ohneDatum;
  ctrl->DoBrowBuildRow(row);
  TdbContest kopf(eContestKopf, 0);
  ASSERT_TRUE(kopf.reloadRef(ohneDatum));
  const QString blanks(13, u' ');
  // The number is padded to six places, and the name stands between the start date and the end
  // date.
  EXPECT_EQ(row.Row, u" %1 ;"_s.arg(kopf.getRecKopf().Nummer, 6) + blanks + u";ohne Datum ;"_s + blanks);
  EXPECT_TRUE(TContestBrowCtrl::DoBrowGetCalcField(u"DatumVon"_s, kopf.getRecKopf()).isEmpty());
  ASSERT_TRUE(kopf.reloadRef(mitDatum));
  EXPECT_EQ(TContestBrowCtrl::DoBrowGetCalcField(u"DatumVon"_s, kopf.getRecKopf()), u"04.05.2024"_s);
  EXPECT_EQ(TContestBrowCtrl::DoBrowGetCalcField(u"DatumBis"_s, kopf.getRecKopf()), u"05.05.2024"_s);

  // All contests: no filter and no range.
  ctrl.reset();
  oDBFkt->Initialisiere_Datenbanken();
  // The old panel can go only now that its controller is gone; the next start gets a new panel on
  // the same form.
  panel->Free();
  panel = new TvqBrowPanel(form);
  panel->SetParent(form);
  panel->SetAlign(alClient);
  // Type 1 stands for all contests, so the 'A' log is counted too and the list has 3 rows.
  start(QChar(1));
  EXPECT_TRUE(panel->query().GetFDFilter().isEmpty());
  EXPECT_EQ(rows(), 3);
}

TEST_F(ContestList, AScreenReaderGetsTheLongTable) {
  fillPrefixes();
  // The start loads the stored settings.
  oSetups->getLayout()->Blinde = true;
  ASSERT_TRUE(SpeichereSetup(false));
  start(QChar(102));
  EXPECT_EQ(panel->brLayout, ebrLayoutLang);
  // Only the flag in memory is put back; nothing is saved again here.
  oSetups->getLayout()->Blinde = false;
}

TEST_F(ContestList, StartOpensTheLogAndPositionsBothTablesAgain) {
  fillPrefixes();
  // With two logs in the list, opening the one added first shows that the tables move to the
  // requested record and do not just stay on the latest.
  const int erste = addLog('f', u"Brisvale 2023"_s, 6, 5, 2023);
  const int zweite = addLog('f', u"Brisvale 2024"_s, 4, 5, 2024);
  start(QChar(102));
  module.ImportDateiname.clear();
  // Start takes the record reference, while the log window and the module work with the header
  // number, which is read separately below.
  ctrl->Start(erste, true);
  TdbContest kopf(eContestKopf, 0);
  ASSERT_TRUE(kopf.reloadRef(erste));
  const int nummer = kopf.getRecKopf().Nummer;
  // The recorder notes the module's current header number at the moment the window is asked for,
  // so the header must already be positioned by then.
  EXPECT_EQ(module.logWindows, QList<int>{nummer});
  EXPECT_EQ(module.aktcontestnr, nummer);
  EXPECT_EQ(module.aktdbContestKopf->getWorkRefNr(), erste);
  // The header's extras were made for it, and the table stands on them.
  EXPECT_EQ(module.aktdbContestKopfZus->getRecKopfZus().Nummer, nummer);
  (void)zweite;
}

TEST_F(ContestList, AnEmptyPrefixTableIsReportedAndTheStartGoesOn) {
  // The prefix table is left unfilled here, which is what triggers the message. The filter checked
  // at the end shows that the list was still set up.
  start(QChar(102));
  ASSERT_EQ(presenter.messages.size(), 1);
  EXPECT_TRUE(presenter.messages[0].text.startsWith(
      u"Achtung: Die Präfixdatei konnte nicht gefunden werden bzw. ist leer. Ohne diese Datei kann das "
      u"Programm nicht korrekt arbeiten!"_s));
  EXPECT_EQ(panel->query().GetFDFilter().text, u"((Typ>='f') AND (Typ<'fzzzzz'))"_s);
}

TEST_F(ContestList, AStoredProjectThatIsGoneIsNotKept) {
  fillPrefixes();
  {
    // The block ends the life of this table object before the controller starts and reads the
    // settings.
    TdbSetup setup(eSetupQy, eTreiberSQLite);
    // A fresh data folder may have no setup record yet, so one is added before it can be changed.
    if (!setup.Erste(0, eDBLimitAll)) {
      setup.Clear();
      ASSERT_TRUE(setup.Add());
    }
    TSetupQy rec = setup.getRecQY();
    // The test creates no projects, so 999 refers to nothing. The start must write 0 back to the
    // stored record, not just ignore the number.
    rec.ProjectNr = 999;
    setup.setRec(rec);
    ASSERT_TRUE(setup.Change(eDBChangeStd));
  }
  start(QChar(102));
  EXPECT_EQ(storedProjectNr(), 0);
}

}  // namespace
}  // namespace qy::test
