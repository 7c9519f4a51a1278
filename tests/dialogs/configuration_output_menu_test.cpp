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
#include "settings/setup_load_store.h"
#include "settings/setups.h"
#include "tests/dialogs/configuration_window_fixture.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

using ConfigurationOutputMenuTest = ConfigurationWindowTest;

TEST_F(ConfigurationOutputMenuTest, AVhfLogOffersItsFourOutputs) {
  layout(true);
  run<TEingContestStdFormQY7>(48, [&](TEingContestStdFormQY7* f) {
    EXPECT_EQ(find<TLabel>(f, u"lCaption1"_s)->Caption(), u"Konfiguration für UKW-Contest "_s);
    saveScreen(f, u"configuration_qy7_vhf"_s);
    typeText(find<TvqEdit>(f, u"eName"_s), u"Fieldday"_s);
    chooseItem(find<TComboBox>(f, u"eband"_s), 1);
    find<TvqDatum>(f, u"edatumvon"_s)->SetText(u"01.06.2024"_s);
    find<TvqDatum>(f, u"eDatumBis"_s)->SetText(u"02.06.2024"_s);
    click(find<TRadioButton>(f, u"rZeitUTC"_s));
    click(find<TvqBitBtn>(f, u"btnDruck"_s));
    EXPECT_FALSE(menuEntry(f, "DruckCabrillo")->Visible());
    EXPECT_FALSE(menuEntry(f, "DruckSTF")->Visible());
    for (const char* name : {"DruckEDI", "DruckADIF", "DruckCSV", "DruckPapierListe"})
      EXPECT_TRUE(menuEntry(f, name)->Visible() && menuEntry(f, name)->Enabled()) << name;
    for (const char* name : {"ELogGesamtdatei1", "DruckELogListe", "DruckPapierDeckblatt", "DruckPapierBandliste"})
      EXPECT_FALSE(menuEntry(f, name)->Visible()) << name;
    chooseFromMenu(menuEntry(f, "DruckCSV"));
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
    typeText(find<TvqEdit>(f, u"eName"_s), u"AGCW Test"_s);
    click(categoryButton(f, 0));
    click(find<TRadioButton>(f, u"rZeitUTC"_s));
    click(find<TvqBitBtn>(f, u"btnDruck"_s));
    ASSERT_NE(menuShowing(menuEntry(f, "DruckADIF")), nullptr);
    // Each entry is enabled by the outputs the contest accepts.
    const struct {
      const char* item;
      std::initializer_list<int> accepted;
    } entries[] = {
        {"DruckCabrillo", {9}},         {"DruckSTF", {3}},           {"DruckEDI", {13}},
        {"ELogGesamtdatei1", {1, 2}},   {"DruckELogDeckblatt", {1}}, {"DruckELogListe", {2}},
        {"DruckEBandliste", {10}},      {"DruckEMultiliste", {12}},  {"DruckADIF", {4}},
        {"DruckPapierDeckblatt", {5}},  {"DruckPapierListe", {6}},   {"DruckPapierBandliste", {7}},
        {"DruckPapierMultiListe", {8}},
    };
    for (const auto& e : entries) {
      bool accepted = false;
      for (int member : e.accepted) accepted = accepted || module.rec.Drucken.contains(std::uint8_t(member));
      EXPECT_TRUE(menuEntry(f, e.item)->Visible()) << e.item;
      EXPECT_EQ(menuEntry(f, e.item)->Enabled(), accepted) << e.item;
    }
    EXPECT_TRUE(menuEntry(f, "DruckCSV")->Enabled());
    EXPECT_FALSE(menuEntry(f, "DruckSTF")->Enabled());
    EXPECT_EQ(menuEntry(f, "DruckSTF")->Caption(), u"STF-Datei"_s);
    EXPECT_TRUE(menuEntry(f, "DruckCabrillo")->Enabled());
    EXPECT_EQ(menuEntry(f, "DruckCabrillo")->Caption(), u"Cabrillo-Datei (empfohlen)"_s);
    if (QWidget* menu = menuShowing(menuEntry(f, "DruckADIF")))
      savePicture(menu->grab().toImage(), u"configuration_menu"_s);
    messages.messages.clear();
    chooseFromMenu(menuEntry(f, "DruckADIF"));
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
      typeText(find<TvqEdit>(f, u"eName"_s), u"AGCW Test"_s);
      click(categoryButton(f, 0));
      click(find<TRadioButton>(f, u"rZeitUTC"_s));
      auto* edit = find<TvqEdit>(f, QString::fromLatin1(field));
      edit->SetText(QString());
      click(find<TvqBitBtn>(f, u"btnDruck"_s));
      processEventsUntil([&] { return edit->Color() == missingInputColour; });
      EXPECT_EQ(menuShowing(menuEntry(f, "DruckCSV")), nullptr);
      EXPECT_EQ(edit->Color(), missingInputColour);
      closeWindow(f);
    });
  }
  EXPECT_TRUE(jobs.kinds.isEmpty());
}

// A reminder that does not block (the youngsters' contest with the age at
// its preset) is shown, and the output goes on: in both layouts the menu
// opens and its entry hands the job over.
TEST_F(ConfigurationOutputMenuTest, AReminderDoesNotStopTheOutput) {
  for (const bool neu : {true, false}) {
    SCOPED_TRACE(neu ? "new layout" : "classic layout");
    layout(neu);
    messages.messages.clear();
    jobs.kinds.clear();
    const auto drive = [&](ConfigurationWindow* f) {
      typeText(find<TvqEdit>(f, u"eName"_s), u"YOTA Test"_s);
      click(categoryButton(f, 0));
      click(find<TRadioButton>(f, u"rZeitUTC"_s));
      EXPECT_EQ(find<TvqEdit>(f, u"eJahre"_s)->Text(), u"99"_s);
      click(find<TvqBitBtn>(f, u"btnDruck"_s));
      chooseFromMenu(menuEntry(f, "DruckCabrillo"));
      closeWindow(f);
    };
    if (neu)
      run<TEingContestStdFormQY7>(11, drive);
    else
      run<TEingContestStdForm>(11, drive);
    ASSERT_FALSE(messages.messages.isEmpty());
    EXPECT_EQ(messages.messages.first().text, u"Eingabe in folgende Felder notwendig:\r\nLebensalter"_s);
    EXPECT_EQ(jobs.kinds, QList<int>{int(eDruckContest_Cabrillo)});
  }
}

// The classic output button opens the menu whatever the accept step found.
TEST_F(ConfigurationOutputMenuTest, TheClassicOutputButtonOpensTheMenuDespiteMissingInput) {
  layout(false);
  run<TEingContestStdForm>(102, [&](TEingContestStdForm* f) {
    EXPECT_EQ(find<TvqBitBtn>(f, u"btnDruck"_s)->Caption(), u"Drucken / E-Log"_s);
    click(find<TvqBitBtn>(f, u"btnDruck"_s));
    chooseFromMenu(menuEntry(f, "DruckCSV"));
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
          click(find<TRadioButton>(f, u"rZeitUTC"_s));
          click(find<TvqBitBtn>(f, u"btnDruck"_s));
          chooseFromMenu(menuEntry(f, "DruckEDI"));
          closeWindow(f);
        },
        nr);
    EXPECT_EQ(jobs.bands, c.jobBands);
  }
}

// What the operator changes in the form is stored when he takes it, not
// before: a file written from the output menu carries the form, and the
// window closed by its close box leaves the log's header and the own
// station as they were stored, with the menu used or not, in the stored
// settings as in the running program. "OK" stores the change.
TEST_F(ConfigurationOutputMenuTest, LeavingWithoutTakingTheChangesKeepsWhatWasStored) {
  // Call, category and name: a log stored before its category was chosen.
  const QStringList stored{u"DL1ABC"_s, u"0"_s, u"Hans Muster"_s};
  const QStringList changed{u"DL9ZZZ"_s, u"1"_s, u"Max Beispiel"_s};
  const struct {
    bool neu;
    bool menu;
    bool taken;
  } cases[] = {{true, true, false}, {true, false, false}, {false, true, false}, {true, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "newer layout " << c.neu << ", menu " << c.menu << ", taken " << c.taken);
    layout(c.neu);
    jobs.carried.clear();
    ToSetupEigDaten eig = *oSetups->getEigDaten();
    eig.Name_ = stored[2];
    oSetups->setEigDaten(eig);
    ASSERT_TRUE(SpeichereSetup(false));
    const std::int32_t nr = addHeader(102, [](TContestKopf& k) {
      setShortText(k.Name, u"AGCW Test"_s);
      setShortText(k.Call, u"DL1ABC"_s);
      k.DatumVon = k.DatumBis = oDates->Today();
    });
    addExtras(nr);
    const auto drive = [&](ConfigurationWindow* f) {
      for (const auto& [name, text] : {std::pair{u"eCall_"_s, changed[0]}, std::pair{u"ecname"_s, changed[2]}}) {
        auto* edit = find<TvqEdit>(f, name);
        focus(edit);
        edit->SelectAll();
        typeText(edit, text);
      }
      click(categoryButton(f, 0));
      click(find<TRadioButton>(f, u"rZeitUTC"_s));
      if (c.menu) {
        click(find<TvqBitBtn>(f, u"btnDruck"_s));
        saveScreen(f, u"ConfigurationOutputMenuTest.LeavingWithoutTakingTheChanges.%1"_s.arg(f->Name()));
        chooseFromMenu(menuEntry(f, "DruckCabrillo"));
      }
      if (c.taken)
        click(find<TvqBitBtn>(f, u"btnOK"_s));
      else
        closeWindow(f);
    };
    if (c.neu)
      run<TEingContestStdFormQY7>(102, drive, nr);
    else
      run<TEingContestStdForm>(102, drive, nr);
    if (c.menu) {
      EXPECT_EQ(jobs.carried.value(0).join(u',').toStdString(), changed.join(u',').toStdString());
    }
    const QString expected = (c.taken ? changed : stored).join(u',');
    const auto now = [nr] {
      const TContestKopf kopf = storedHeader(nr);
      return QStringList{shortText(kopf.Call), QString::number(kopf.Teilnahmeart), oSetups->getEigDaten()->Name_}
          .join(u',');
    };
    EXPECT_EQ(now().toStdString(), expected.toStdString()) << "in the running program";
    LadeSetup();
    EXPECT_EQ(now().toStdString(), expected.toStdString()) << "as stored";
  }
}

}  // namespace
}  // namespace qy::test
