// The output menu of the configuration window, opened by its button and
// chosen from with the mouse; each entry hands its kind to the output
// jobs, which a recording stand-in takes.

#include "contest/records/contest_kopf_zus.h"
#include "contest/tables/db_contest.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqdatum.h"
#include "controls/edits/vqedit.h"
#include "dialogs/configuration_window/eing_contest_std_form.h"
#include "dialogs/configuration_window/eing_contest_std_form_qy7.h"
#include "foundation/dates/vqdates.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/menus.h"
#include "refdata/bands/baender.h"
#include "tests/dialogs/configuration_window_fixture.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

using ConfigurationOutputMenuTest = ConfigurationWindowTest;

TEST_F(ConfigurationOutputMenuTest, AVhfLogOffersItsFourOutputs) {
  layout(true);
  run<TEingContestStdFormQY7>(48, [&](TEingContestStdFormQY7* f) {
    EXPECT_EQ(f->lCaption1->Caption(), u"Konfiguration für UKW-Contest "_s);
    saveScreen(f, u"configuration_qy7_vhf"_s);
    typeText(f->eName, u"Fieldday"_s);
    chooseItem(f->eband, 1);
    f->edatumvon->SetText(u"01.06.2024"_s);
    f->eDatumBis->SetText(u"02.06.2024"_s);
    click(f->rZeitUTC);
    click(f->btnDruck);
    EXPECT_FALSE(f->DruckCabrillo->Visible());
    EXPECT_FALSE(f->DruckSTF->Visible());
    for (TMenuItem* i : {f->DruckEDI, f->DruckADIF, f->DruckCSV, f->DruckPapierListe})
      EXPECT_TRUE(i->Visible() && i->Enabled()) << i->Caption().toStdString();
    for (TMenuItem* i : {f->ELogGesamtdatei1, f->DruckELogListe, f->DruckPapierDeckblatt, f->DruckPapierBandliste})
      EXPECT_FALSE(i->Visible()) << i->Caption().toStdString();
    choose(f->DruckCSV);
    closeWindow(f);
  });
  ASSERT_EQ(jobs.kinds.size(), 1);
  EXPECT_EQ(jobs.kinds[0], int(eDruckContest_CSV_UKW));
}

// A contest without STF: the entry loses its recommendation and is
// disabled. ADIF first asks the operator to mind the rules.
TEST_F(ConfigurationOutputMenuTest, EntriesFollowTheContestAndAdifWarnsFirst) {
  layout(true);
  run<TEingContestStdFormQY7>(102, [&](TEingContestStdFormQY7* f) {
    typeText(f->eName, u"AGCW Test"_s);
    click(f->RadioButton[0]);
    click(f->rZeitUTC);
    click(f->btnDruck);
    ASSERT_NE(menuShowing(f->DruckADIF), nullptr);
    // Each entry is enabled by the outputs the contest accepts.
    const struct {
      TMenuItem* item;
      std::initializer_list<int> accepted;
    } entries[] = {
        {f->DruckCabrillo, {9}},         {f->DruckSTF, {3}},           {f->DruckEDI, {13}},
        {f->ELogGesamtdatei1, {1, 2}},   {f->DruckELogDeckblatt, {1}}, {f->DruckELogListe, {2}},
        {f->DruckEBandliste, {10}},      {f->DruckEMultiliste, {12}},  {f->DruckADIF, {4}},
        {f->DruckPapierDeckblatt, {5}},  {f->DruckPapierListe, {6}},   {f->DruckPapierBandliste, {7}},
        {f->DruckPapierMultiListe, {8}},
    };
    for (const auto& e : entries) {
      bool accepted = false;
      for (int member : e.accepted) accepted = accepted || module.rec.Drucken.contains(std::uint8_t(member));
      EXPECT_TRUE(e.item->Visible()) << e.item->Name().toStdString();
      EXPECT_EQ(e.item->Enabled(), accepted) << e.item->Name().toStdString();
    }
    EXPECT_TRUE(f->DruckCSV->Enabled());
    EXPECT_FALSE(f->DruckSTF->Enabled());
    EXPECT_EQ(f->DruckSTF->Caption(), u"STF-Datei"_s);
    EXPECT_TRUE(f->DruckCabrillo->Enabled());
    EXPECT_EQ(f->DruckCabrillo->Caption(), u"Cabrillo-Datei (empfohlen)"_s);
    if (QWidget* menu = menuShowing(f->DruckADIF)) savePicture(menu->grab().toImage(), u"configuration_menu"_s);
    messages.messages.clear();
    choose(f->DruckADIF);
    closeWindow(f);
  });
  ASSERT_EQ(jobs.kinds, QList<int>{int(eDruckContest_ADIF)});
  ASSERT_EQ(messages.messages.size(), 1);
  const MessageRequest& hint = messages.messages.first();
  EXPECT_EQ(hint.caption, u"Contest"_s);
  EXPECT_EQ(hint.ueberschrift, u"Exportdatei"_s);
  EXPECT_EQ(hint.text,
            u"Achtung: Bitte die Ausschreibung beachten, ob ADIF-Dateien erwünscht sind und akzeptiert werden."_s);
  EXPECT_EQ(jobs.messagesBefore.first(), 1);
}

TEST_F(ConfigurationOutputMenuTest, MissingAddressOpensNoMenu) {
  layout(true);
  for (const char* field : {"ePLZ", "eOrt"}) {
    SCOPED_TRACE(field);
    run<TEingContestStdFormQY7>(102, [&](TEingContestStdFormQY7* f) {
      typeText(f->eName, u"AGCW Test"_s);
      click(f->RadioButton[0]);
      click(f->rZeitUTC);
      auto* edit = find<TvqEdit>(f, QString::fromLatin1(field));
      edit->SetText(QString());
      click(f->btnDruck);
      processEventsUntil([&] { return edit->Color() == missingInputColour; });
      EXPECT_EQ(menuShowing(f->DruckCSV), nullptr);
      EXPECT_EQ(edit->Color(), missingInputColour);
      closeWindow(f);
    });
  }
  EXPECT_TRUE(jobs.kinds.isEmpty());
}

// The classic output button opens the menu whatever the accept step found.
TEST_F(ConfigurationOutputMenuTest, TheClassicOutputButtonOpensTheMenuDespiteMissingInput) {
  layout(false);
  run<TEingContestStdForm>(102, [&](TEingContestStdForm* f) {
    EXPECT_EQ(f->btnDruck->Caption(), u"Drucken / E-Log"_s);
    click(f->btnDruck);
    choose(f->DruckCSV);
    closeWindow(f);
  });
  EXPECT_TRUE(messages.messages.first().text.startsWith(u"Eingabe in folgende Felder notwendig:\r\nContest-Name"_s));
  EXPECT_EQ(jobs.kinds, QList<int>{int(eDruckContest_CSV)});
}

// A mixed VHF log writes one EDI file per band, in the order of the log's
// band key; a single-band log one file for the whole log.
TEST_F(ConfigurationOutputMenuTest, AMixedVhfLogGetsOneEdiJobPerBand) {
  layout(true);
  const QChar b2m = oBaender->BandName2Code(u"2 m"_s), b70 = oBaender->BandName2Code(u"70 cm"_s),
              b23 = oBaender->BandName2Code(u"23 cm"_s);
  QList<QChar> keyOrder{b2m, b70, b23};
  std::sort(keyOrder.begin(), keyOrder.end());
  const struct {
    bool mixed;
    QList<QChar> qsoBands;
    QList<QChar> jobBands;
  } cases[] = {
      {true, {b70, b2m, b23, b2m, b70}, keyOrder},
      {false, {b2m, b2m}, {QChar()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mixed);
    jobs.bands.clear();
    const std::int32_t nr = addHeader(48, [&](TContestKopf& k) {
      setShortText(k.Name, u"Fieldday"_s);
      setShortText(k.Call, u"DL1ABC"_s);
      TdbContest::SetKopfBand(k, c.mixed ? u"MIXED"_s : oBaender->BandCode2Freqname(b2m));
      k.DatumVon = k.DatumBis = oDates->Today();
    });
    addExtras(nr, [&](TContestKopfZus& z) { z.ukwmitbandnr.set(c.mixed); });
    openLog(nr);
    {
      TdbContest qso(module.kopf.GetQSOTyp(), nr);
      int lfd = 0;
      for (QChar band : c.qsoBands)
        addQSO(qso, [&](TdbContest& q) {
          q.setclCALL(u"DL%1AAA"_s.arg(++lfd));
          q.setclBandcode(band);
          q.setcllfdNummer(lfd);
        });
    }
    run<TEingContestStdFormQY7>(
        48,
        [&](TEingContestStdFormQY7* f) {
          click(f->rZeitUTC);
          click(f->btnDruck);
          choose(f->DruckEDI);
          closeWindow(f);
        },
        nr);
    EXPECT_EQ(jobs.bands, c.jobBands);
  }
}

}  // namespace
}  // namespace qy::test
