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
#include "platform/widgets/virtual_image.h"
#include "refdata/callbook/call_lookup.h"
#include "tests/dialogs/configuration_window_fixture.h"
#include "tests/fixtures/prefix_fixture.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

QString dayText(int offset) { return oDates->DateToDateString(oDates->Today() + offset, QStringLiteral("dd.mm.yyyy")); }

TEST_F(ConfigurationWindowTest, ANewLogStartsWithTheSecondCategoryOnUtcAndIsStored) {
  layout(true);
  const bool started = run<TEingContestStdFormQY7>(102, [&](TEingContestStdFormQY7* f) {
    EXPECT_EQ(f->lCaption1->Caption(), u"Konfiguration für "_s + module.rec.Druckcaption);
    EXPECT_TRUE(module.rec.Druckcaption.startsWith(u"Brisvale-Contest"_s));
    EXPECT_EQ(f->btnstart->Caption(), u"Contest starten"_s);
    EXPECT_EQ(f->grouputc->Caption(), u"PC läuft mit"_s);
    EXPECT_EQ(f->groupLogFuehrung->Caption(), u"Log-Führung"_s);
    EXPECT_EQ(f->btnDruck->Caption(), u"Log-Datei für Auswerter erstellen / drucken"_s);
    ASSERT_TRUE(f->RadioButton[1]->Visible());
    // The organiser's picture comes from the contest picture store.
    ASSERT_NE(oFormBildressourcenContest, nullptr);
    EXPECT_TRUE(f->VirtualImageAuswertung->Visible());
    EXPECT_EQ(f->VirtualImageAuswertung->ImageName(), u"AGCW"_s);
    typeText(f->eName, u"AGCW Test"_s);
    click(f->RadioButton[1]);
    click(f->rZeitUTC);
    saveScreen(f, u"configuration_qy7_standard"_s);
    click(f->btnstart);
  });
  EXPECT_TRUE(started);
  ASSERT_EQ(headerCount(), 1);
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
  for (int n : {1, 5, 12}) {
    SCOPED_TRACE(n);
    const QString typed = dayText(30);
    ASSERT_TRUE(run<TEingContestStdFormQY7>(85, [&](TEingContestStdFormQY7* f) {
      typeText(f->eName, u"BOC %1"_s.arg(n));
      focus(f->edatumvon);
      f->edatumvon->SelectAll();
      typeText(f->edatumvon, typed);
      focus(f->eName);
      click(f->RadioButton[n - 1]);
      EXPECT_EQ(f->edatumvon->Text(), typed);
      // A period may not end before it starts.
      f->eDatumBis->SetText(typed);
      click(f->rZeitUTC);
      click(f->btnstart);
    }));
    const std::int32_t nr = module.kopf.getRecKopf().Nummer;
    EXPECT_EQ(storedHeader(nr).Teilnahmeart, n);
    EXPECT_EQ(oDates->DateToDateString(storedHeader(nr).DatumVon, u"dd.mm.yyyy"_s), typed);

    run<TEingContestStdFormQY7>(
        85,
        [&](TEingContestStdFormQY7* f) {
          for (int i = 0; i < ConfigurationWindow::categoryButtons; ++i) {
            EXPECT_EQ(f->RadioButton[i]->Visible(), i == n - 1) << i;
            EXPECT_EQ(f->RadioButton[i]->Checked(), i == n - 1) << i;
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
    f->DatenAusForm(R);
    R.eTeilnahmeart_ts.clear();
    for (int i = 1; i <= 25; ++i) R.eTeilnahmeart_ts.append(u"Klasse %1"_s.arg(i));
    R.eTeilnahmeart_e = true;
    f->DatenInForm(R);
    for (int i = 0; i < ConfigurationWindow::categoryButtons; ++i) {
      EXPECT_TRUE(f->RadioButton[i]->Visible()) << i;
      EXPECT_EQ(f->RadioButton[i]->Caption(), u"Klasse %1"_s.arg(i + 1));
    }
    closeWindow(f);
  });
}

// "QSOs live eintragen" survives a refill only for a contest that starts
// and ends today.
TEST_F(ConfigurationWindowTest, LiveLoggingStaysOnlyForAContestOfToday) {
  layout(true);
  const struct {
    int von, bis;
    bool live;
  } cases[] = {{0, 0, true}, {-1, 0, false}, {0, 1, false}, {-7, 7, false}};
  run<TEingContestStdFormQY7>(102, [&](TEingContestStdFormQY7* f) {
    for (const auto& c : cases) {
      TEingContStdCtrlRec R;
      f->DatenAusForm(R);
      R.edatumvon_s = dayText(c.von);
      R.edatumbis_s = dayText(c.bis);
      R.moduslive = 1;
      f->DatenInForm(R);
      EXPECT_EQ(f->rQSOlive->Checked(), c.live) << c.von << " " << c.bis;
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
  const struct {
    int answer;
    const char16_t* storedName;
    bool staysOpen;
  } cases[] = {{mrYes, u"Neu", false}, {mrNo, u"Alt", false}, {mrCancel, u"Alt", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    const std::int32_t nr = addHeader(102, [](TContestKopf& k) {
      setShortText(k.Name, u"Alt"_s);
      setShortText(k.Call, u"DL1ABC"_s);
      k.DatumVon = k.DatumBis = oDates->Today();
      k.Teilnahmeart = 1;
    });
    messages.messages.clear();
    messages.scriptResult(c.answer);
    run<TEingContestStdFormQY7>(
        102,
        [&](TEingContestStdFormQY7* f) {
          f->eName->SetText(u"Neu"_s);
          click(f->rZeitUTC);
          pressKey(f, Qt::Key_Escape);
          EXPECT_EQ(f->ModalResult() == mrNone, c.staysOpen);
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
  const auto check = [](ConfigurationWindow* f, const QStringList& bands, const QString& region) {
    for (int i = 0; i < ConfigurationWindow::bandColumns; ++i) {
      const bool used = i < bands.size();
      EXPECT_EQ(f->lQSO[i]->Visible(), used) << i;
      EXPECT_EQ(f->leQSO[i]->Visible(), used) << i;
      EXPECT_EQ(f->lePunkte[i]->Visible(), used) << i;
      if (used) {
        EXPECT_EQ(f->lQSO[i]->Caption(), bands[i]);
      }
    }
    EXPECT_EQ(f->leDOK->Caption(), region);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.typ));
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

// Leaving the call edit of a club contest looks up the call's member
// number.
TEST_F(ConfigurationWindowTest, LeavingTheCallFillsTheMemberNumber) {
  layout(true);
  TdbCall calls(eCallHG);
  calls.Clear();
  calls.SetCall(u"DK2XY"_s);
  calls.SetAGCW(u"1234"_s);
  ASSERT_TRUE(calls.Add(eDBAddStd));
  run<TEingContestStdFormQY7>(102, [&](TEingContestStdFormQY7* f) {
    EXPECT_EQ(f->eJahre->Text(), u"0"_s);
    focus(f->eCall_);
    f->eCall_->SelectAll();
    typeText(f->eCall_, u"dk2xy"_s);
    focus(f->eName);
    EXPECT_EQ(f->eCall_->Text(), u"DK2XY"_s);
    EXPECT_EQ(f->eJahre->Text(), u"1234"_s);
    closeWindow(f);
  });
}

TEST_F(ConfigurationWindowTest, TheDistrictDokAnswersTheDistrictQuestion) {
  layout(true);
  run<TEingContestStdFormQY7>(85, [&](TEingContestStdFormQY7* f) {
    EXPECT_FALSE(f->eHMja->Checked());
    f->eDOK->SelectAll();
    typeText(f->eDOK, u"U12"_s);
    EXPECT_TRUE(f->eHMja->Checked());
    closeWindow(f);
  });
}

// A log file chosen for import fills the new log and its text, read as
// Windows-1252, goes into the import memo.
TEST_F(ConfigurationWindowTest, AnImportedLogFileIsShownInTheImportMemo) {
  layout(true);
  QTemporaryDir dir;
  const QString path = dir.filePath(u"import.cbr"_s);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      cp1252::encode(u"START-OF-LOG: 3.0\nCALLSIGN: DL1ABC\nCONTEST: CQ-WW-SSB\nNAME: Jürgen Groß\n"
                     u"QSO: 14200 PH 2024-10-26 0001 DL1ABC 59 14 K1AA 59 05\nEND-OF-LOG:\n"_s));
  file.close();
  module.importName = path.toUpper();
  run<TEingContestStdFormQY7>(2, [&](TEingContestStdFormQY7* f) {
    EXPECT_EQ(f->btnstart->Caption(), u"Contest importieren"_s);
    EXPECT_EQ(f->eName->Text(), u"DL1ABC CQ-WW-SSB"_s);
    EXPECT_TRUE(f->MemoImportDatei->Text().contains(u"NAME: Jürgen Groß\r\nQSO: 14200"_s));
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
        EXPECT_EQ(f->btnOK->Caption(), u"Schließen"_s);
        EXPECT_TRUE(f->btnstart->Visible());
        // The close button sits at the right end, the start button left of it.
        EXPECT_EQ(f->btnOK->Left() + f->btnOK->Width(), f->panelButtons->ClientWidth() - 8);
        EXPECT_LT(f->btnstart->Left(), f->btnOK->Left());
        saveScreen(f, u"configuration_qy7_stored"_s);
        closeWindow(f);
      },
      nr);
  EXPECT_FALSE(run<TEingContestStdFormQY7>(
      102,
      [&](TEingContestStdFormQY7* f) {
        EXPECT_EQ(f->btnOK->Caption(), u"Beenden"_s);
        EXPECT_FALSE(f->btnstart->Visible());
        EXPECT_FALSE(f->groupLogFuehrung->Visible());
        EXPECT_EQ(f->Caption(), u"\""_s + module.rec.Druckcaption + u"\""_s);
        // No gap where the start button was (a log without QSOs has no
        // output button either).
        EXPECT_EQ(f->btnOK->Left() + f->btnOK->Width(), f->panelButtons->ClientWidth() - 8);
        saveScreen(f, u"configuration_qy7_closing"_s);
        f->eName->SetText(u"Neu"_s);
        f->eDatumBis->SetText(QString());
        click(f->btnOK);
      },
      nr, true));
  EXPECT_TRUE(messages.messages.isEmpty());
  EXPECT_EQ(shortText(storedHeader(nr).Name), u"Neu"_s);
}

// A log with QSOs offers to enter and view them; the longer caption
// widens its button, which stays whole left of the close button.
TEST_F(ConfigurationWindowTest, ALogWithQsosOffersToEnterAndViewThem) {
  layout(true);
  const std::int32_t nr = addHeader(102, [](TContestKopf& k) { setShortText(k.Name, u"Alt"_s); });
  {
    TdbContest qsos(module.kopf.GetQSOTyp(), nr);
    addQSO(qsos, [](TdbContest& q) { q.setclCALL(u"DK2XY"_s); });
  }
  run<TEingContestStdFormQY7>(
      102,
      [&](TEingContestStdFormQY7* f) {
        EXPECT_EQ(f->btnstart->Caption(), u"QSOs eintragen / ansehen"_s);
        EXPECT_TRUE(f->btnDruck->Visible());
        EXPECT_LT(f->btnstart->Left() + f->btnstart->Width(), f->btnOK->Left());
        EXPECT_LT(f->btnDruck->Left() + f->btnDruck->Width(), f->btnstart->Left());
        saveScreen(f, u"configuration_qy7_qsos"_s);
        closeWindow(f);
      },
      nr);
}

// A Swiss call may exchange a canton; large locator squares as multipliers
// change the caption and the total.
TEST_F(ConfigurationWindowTest, VhfRegionAndLocatorMultiplierOptions) {
  layout(true);
  ASSERT_TRUE(loadPrefixFixture());
  ASSERT_TRUE(loadPrefixFixture(u"prefix_tables_alps.txt"_s));
  const std::int32_t nr = addHeader(48, [](TContestKopf& k) {
    setShortText(k.Name, u"Fieldday"_s);
    setShortText(k.Call, u"HB9ABC"_s);
    k.GesKm = 500;
    k.GrossF = 4;
    k.PunktepKm = 2;
  });
  run<TEingContestStdFormQY7>(
      48,
      [&](TEingContestStdFormQY7* f) {
        EXPECT_EQ(f->lCaption1->Caption(), u"Konfiguration für UKW-Contest Fieldday"_s);
        ASSERT_TRUE(f->checkdok->Visible());
        EXPECT_EQ(f->checkdok->Caption(), u"Exchange = DOK (DL)"_s);
        EXPECT_EQ(f->leDOK->Caption(), u"DOK"_s);
        click(f->checkdok);
        EXPECT_EQ(f->leDOK->Caption(), u"Kanton"_s);

        EXPECT_EQ(f->lgesamtpunkte->Caption().trimmed(), u"1000"_s);
        click(f->checklocmulti);
        EXPECT_EQ(f->lgrossfeldcaption->Caption(), u"Gearbeitete Multi:"_s);
        EXPECT_EQ(f->lgesamtpunkte->Caption().trimmed(), u"4000"_s);
        click(f->checklocmulti);
        EXPECT_EQ(f->lgrossfeldcaption->Caption(), u"Gearbeitete Großfelder:"_s);
        EXPECT_EQ(f->lgesamtpunkte->Caption().trimmed(), u"1000"_s);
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
        f->ePunktekm->SetText(u"1.5"_s);
        f->ehoehegrund->SetText(u"$ ,"_s);
        f->ehoehenn->SetText(u" 12 "_s);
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

// A new log started with gaps names every missing field in one message.
TEST_F(ConfigurationWindowTest, TheClassicLayoutNamesEveryMissingFieldAtOnce) {
  layout(false);
  run<TEingContestStdForm>(102, [&](TEingContestStdForm* f) {
    EXPECT_EQ(f->Caption(), u"\""_s + module.rec.Druckcaption + u"\"  Contest-Konfiguration"_s);
    saveScreen(f, u"configuration_classic"_s);
    f->eDatumBis->SetText(QString());
    click(f->btnstart);
    EXPECT_EQ(f->ModalResult(), mrNone);
    EXPECT_EQ(f->eName->Color(), TColor(0x8080FF));
    EXPECT_EQ(f->eDatumBis->Color(), TColor(0x8080FF));
    EXPECT_EQ(f->ActiveControl(), f->eName);
    closeWindow(f);
  });
  ASSERT_EQ(messages.messages.size(), 1);
  EXPECT_EQ(messages.messages.first().ueberschrift, u"Eingabedaten unvollständig!"_s);
  const QString text = messages.messages.first().text;
  EXPECT_TRUE(text.startsWith(u"Eingabe in folgende Felder notwendig:\r\nContest-Name, "_s)) << text.toStdString();
  EXPECT_TRUE(text.contains(u"Contest-Datum (bis)"_s)) << text.toStdString();
}

// A period that ends before it starts and an own locator the locator check
// refuses are not stored: the field is marked and named, the dialog stays.
TEST_F(ConfigurationWindowTest, AReversedPeriodOrABadLocatorIsRefusedInBothLayouts) {
  struct Case {
    const char16_t* von;
    const char16_t* bis;
    const char16_t* loc;
    const char16_t* feld;
    const char16_t* gemeldet;
  };
  const Case cases[] = {
      {u"10.05.2026", u"09.05.2026", u"JO31", u"eDatumBis", u"liegt vor seinem Beginn"},
      {u"09.05.2026", u"10.05.2026", u"ZZ99", u"eLoc", u"\"ZZ99\" ist kein gültiger Locator"},
  };
  for (bool neu : {true, false}) {
    layout(neu);
    for (const Case& c : cases) {
      SCOPED_TRACE(QString::fromUtf16(c.feld).toStdString() + (neu ? " new" : " classic"));
      messages.messages.clear();
      const auto fill = [&](ConfigurationWindow* f) {
        typeText(f->eName, u"Test"_s);
        click(f->RadioButton[1]);
        click(f->rZeitUTC);
        f->edatumvon->SetText(QString::fromUtf16(c.von));
        f->eDatumBis->SetText(QString::fromUtf16(c.bis));
        f->eLoc->SetText(QString::fromUtf16(c.loc));
        click(f->btnstart);
        EXPECT_EQ(f->ModalResult(), mrNone);
        auto* feld = dynamic_cast<TControl*>(f->FindComponent(QString::fromUtf16(c.feld)));
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->Color(), TColor(0x8080FF));
        closeWindow(f);
      };
      const bool started = neu ? run<TEingContestStdFormQY7>(102, fill) : run<TEingContestStdForm>(102, fill);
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
    messages.scriptResult(answer);
    const bool started = run<TEingContestStdForm>(67, [&](TEingContestStdForm* f) {
      typeText(f->eName, u"BBC"_s);
      f->eDOK->SetText(QString());
      click(f->RadioButton[0]);
      click(f->rZeitUTC);
      click(f->btnstart);
      EXPECT_EQ(f->ModalResult() == mrNone, answer == mrNo);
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
  const struct {
    TvqCheckBox* F::*box;
    bool TEingContStdCtrlRec::*flag;
  } options[] = {
      {&F::edatumauto, &TEingContStdCtrlRec::edatumauto_c},
      {&F::ezeitauto, &TEingContStdCtrlRec::ezeitauto_c},
      {&F::eaktrsts, &TEingContStdCtrlRec::eaktrsts_c},
      {&F::eaktrstr, &TEingContStdCtrlRec::eaktrstr_c},
      {&F::eBandauto, &TEingContStdCtrlRec::eBandauto_c},
      {&F::crstsnichtsperren, &TEingContStdCtrlRec::crstsnichtsperren_c},
      {&F::cdoppelqso, &TEingContStdCtrlRec::cdoppelqso_c},
      {&F::cPrefixmenue, &TEingContStdCtrlRec::cPrefixmenue_c},
      {&F::cwebabfrageLoc, &TEingContStdCtrlRec::cwebabfrageLoc_c},
      {&F::cwebabfrageName, &TEingContStdCtrlRec::cwebabfrageName_c},
      {&F::clfdnummerauto, &TEingContStdCtrlRec::clfdnummerauto_c},
      {&F::cmeldungen, &TEingContStdCtrlRec::nmeldungenunterdruecken_b},
  };
  run<F>(102, [&](F* f) {
    // Only the one option set, for each option in turn.
    for (const auto& o : options) {
      TEingContStdCtrlRec R;
      f->DatenAusForm(R);
      for (const auto& other : options) R.*other.flag = false;
      R.*o.flag = true;
      R.groupProgramm_notv = false;
      f->DatenInForm(R);
      for (const auto& other : options) EXPECT_EQ((f->*other.box)->Checked(), &other == &o);
      TEingContStdCtrlRec back;
      f->DatenAusForm(back);
      for (const auto& other : options) EXPECT_EQ(back.*other.flag, &other == &o);
    }
    TEingContStdCtrlRec R;
    f->DatenAusForm(R);
    R.groupProgramm_notv = true;
    f->DatenInForm(R);
    EXPECT_FALSE(f->groupProgramm->Visible());
    closeWindow(f);
  });
}

}  // namespace
}  // namespace qy::test
