/*
 * Checks the contest-specific extra fields of the log configuration: what TEingContStdCtrl puts
 * into a TEingContStdCtrlZusatzRec for a contest type, and what of it ends up in the log header or
 * in a station text file. Most tests follow one path: add a header, open that log, look at the
 * filled record, save an edited one through store, then compare the stored header or reopen the
 * log and look again. The open log in module is shared state, so openLog has to come before
 * filledZusatz and store. Other tests run the whole dialog through form, look up member numbers in
 * the call list, or change the participation category.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "contest/notes/station_text_file.h"
#include "foundation/dates/vqdates.h"
#include "refdata/callbook/call_lookup.h"
#include "tests/fixtures/dialogs/configuration_fixture.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

class ContestExtras : public ConfigurationTest {
 protected:
  // Stores RZ, changed by edit, for the open log of type typ.
  void store(char16_t typ, const std::function<void(TEingContStdCtrlZusatzRec&)>& edit) {
    // The record is first filled from the open log and only then edited, so a field that edit
    // leaves alone is saved with the value shown. An empty edit therefore means "saved as shown",
    // which the HSC test relies on.
    TEingContStdCtrl ctrl{QChar(typ)};
    ctrl.wie = 1;
    TEingContStdCtrlZusatzRec RZ;
    ctrl.InitDatenRecZusatz(RZ);
    edit(RZ);
    EXPECT_TRUE(ctrl.SpeichereKopfZusatz(RZ));
  }
  // Opened without the text flag, so line ends arrive as they are on disk and CR LF can be
  // compared. A file that can't be opened gives an empty array, which fails against any expected
  // text.
  static QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(ContestExtras, ShownStoredAndShownAgain) {
  // One row is one round trip: header prepares the stored log, shown checks the first display,
  // edit changes the record, stored checks the saved header and shownAgain the display after
  // reopening. Only shown and shownAgain are tested for being empty before the call. A row without
  // edit or stored would throw std::bad_function_call.
  struct Case {
    const char* name;
    char16_t typ;
    std::function<void(TContestKopf&)> header;
    std::function<void(const TEingContStdCtrlZusatzRec&)> shown;
    std::function<void(TEingContStdCtrlZusatzRec&)> edit;
    std::function<void(const TContestKopf&)> stored;
    std::function<void(const TEingContStdCtrlZusatzRec&)> shownAgain;
  };
  // The closures built by number and shows keep just the pointer. That works because the rows pass
  // string literals, which live as long as the program; a pointer into a temporary QString would
  // dangle by the time the loop runs.
  const auto number = [](const char16_t* text) {
    return [text](TEingContStdCtrlZusatzRec& RZ) { RZ.ejahre_s = QString::fromUtf16(text); };
  };
  const auto odx = [](std::int32_t v) { return [v](TContestKopf& k) { k.ODX = v; }; };
  const auto odxIs = [](std::int32_t v) {
    return [v](const TContestKopf& k) { EXPECT_EQ(std::int32_t{k.ODX}, v); };
  };
  const auto shows = [](const char16_t* text) {
    return [text](const TEingContStdCtrlZusatzRec& RZ) {
      EXPECT_EQ(RZ.ejahre_s, QString::fromUtf16(text));
    };
  };
  // Many rows use the one header field ODX, but each contest type reads it in its own way: as an
  // age, a year, a member number, a choice or a date. The value for "none" also differs on screen:
  // -1 appears as "99" for type 11, "XX" for type 10 and "0" for type 52.
  const Case cases[] = {
      {"an age below four is the preset", 11, odx(3),
       [](const TEingContStdCtrlZusatzRec& RZ) {
         EXPECT_TRUE(RZ.GroupZusatz_v);
         EXPECT_EQ(RZ.label15_s, QString());
         EXPECT_EQ(RZ.label16_s, u"Lebensalter:"_s);
         EXPECT_EQ(RZ.ejahre_zlaenge, 2);
         EXPECT_EQ(RZ.ejahre_s, u"99"_s);
       },
       number(u"99"), odxIs(-1), shows(u"99")},
      {"an age", 11, odx(7), shows(u"07"), number(u"45 Jahre"), odxIs(45), shows(u"45")},
      {"a paddle year", 10, odx(-1), shows(u"XX"), number(u"85"), odxIs(85), shows(u"85")},
      {"a member number", 52, odx(-1), shows(u"0"), number(u"123"), odxIs(123), shows(u"123")},
      {"no AGCW number", 119, odx(77), shows(u"77"), number(u""), odxIs(-1), shows(u"0")},
      {"a text that is no number", 109, odx(-1), shows(u"0"), number(u"abc"), odxIs(0),
       shows(u"0")},
      {"a club code", 105, [](TContestKopf& k) { setShortText(k.ODXLoc, u"NC12"_s); },
       [](const TEingContStdCtrlZusatzRec& RZ) {
         // For this type the text field ejahre_s is bound to ODXLoc instead of ODX. Six characters
         // are kept, so "NCDL1234" is stored and shown again as "NCDL12".
         EXPECT_EQ(RZ.label15_s, u"Naval Club-Kürzel und Nr:"_s);
         EXPECT_EQ(RZ.label16_s, u"(max.6 Zeichen)"_s);
         EXPECT_EQ(RZ.ejahre_s, u"NC12"_s);
       },
       number(u"NCDL1234"), [](const TContestKopf& k) { EXPECT_EQ(shortText(k.ODXLoc), u"NCDL12"_s); },
       shows(u"NCDL12")},
      {"an MRR number is cut to six", 118, {},
       [](const TEingContStdCtrlZusatzRec& RZ) {
         // The same group box serves two purposes. Here the check boxes are hidden and a caption
         // with an input field is visible, while type 98 below shows the two check boxes in it.
         EXPECT_EQ(RZ.GroupZusatz3_s, u"RIG"_s);
         EXPECT_FALSE(RZ.checkboxgroupzusatz3_v || RZ.checkboxgroupzusatz3_2_v);
         EXPECT_TRUE(RZ.lgroupzusatz3_v && RZ.egroupzusatz3_v);
         EXPECT_EQ(RZ.lgroupzusatz3_s, u"MRR-Nr:"_s);
       },
       [](TEingContStdCtrlZusatzRec& RZ) { RZ.egroupzusatz3_s = u"1234567"_s; },
       [](const TContestKopf& k) { EXPECT_EQ(shortText(k.ODXLoc), u"123456"_s); },
       [](const TEingContStdCtrlZusatzRec& RZ) { EXPECT_EQ(RZ.egroupzusatz3_s, u"123456"_s); }},
      {"both station boxes", 98, odx(0),
       [](const TEingContStdCtrlZusatzRec& RZ) {
         EXPECT_EQ(RZ.GroupZusatz3_s, u"Station"_s);
         EXPECT_TRUE(RZ.checkboxgroupzusatz3_v && RZ.checkboxgroupzusatz3_2_v);
         EXPECT_FALSE(RZ.checkboxgroupzusatz3_c || RZ.checkboxgroupzusatz3_2_c);
       },
       [](TEingContStdCtrlZusatzRec& RZ) {
         // Both boxes ticked are stored as 3. On reopening, 3 ticks the second box alone, so this
         // row expects a display that differs from what was entered.
         RZ.checkboxgroupzusatz3_c = true;
         RZ.checkboxgroupzusatz3_2_c = true;
       },
       odxIs(3),
       [](const TEingContStdCtrlZusatzRec& RZ) {
         EXPECT_FALSE(RZ.checkboxgroupzusatz3_c);
         EXPECT_TRUE(RZ.checkboxgroupzusatz3_2_c);
       }},
      {"a participant group", 89, odx(1),
       [](const TEingContStdCtrlZusatzRec& RZ) {
         // The radio buttons count from 0: ODX 0 is rZusatz21, 1 is rZusatz22 and 2 is rZusatz23.
         // The record holds plain flags that don't exclude each other, so an edit has to clear the
         // old button before it sets the new one.
         EXPECT_TRUE(RZ.GroupZusatz2_v && RZ.rZusatz23_v);
         EXPECT_EQ(RZ.rZusatz22_s, u"Gäste"_s);
         EXPECT_TRUE(RZ.rZusatz22_c);
       },
       [](TEingContStdCtrlZusatzRec& RZ) {
         RZ.rZusatz22_c = false;
         RZ.rZusatz23_c = true;
       },
       odxIs(2), [](const TEingContStdCtrlZusatzRec& RZ) { EXPECT_TRUE(RZ.rZusatz23_c); }},
      {"no group chosen keeps the stored one", 89, odx(1), {},
       [](TEingContStdCtrlZusatzRec& RZ) { RZ.rZusatz22_c = false; }, odxIs(1), {}},
      {"Swiss or foreign", 122, odx(0),
       [](const TEingContStdCtrlZusatzRec& RZ) {
         // With two choices instead of three the third button is hidden. The stored numbers keep
         // the same meaning, so moving from the first to the second button turns ODX from 0 into
         // 1.
         EXPECT_TRUE(RZ.MitDOK);
         EXPECT_EQ(RZ.leDOK_s, u"Kanton"_s);
         EXPECT_FALSE(RZ.rZusatz23_v || RZ.label12_v || RZ.label13_v);
         EXPECT_TRUE(RZ.rZusatz21_c);
       },
       [](TEingContStdCtrlZusatzRec& RZ) {
         RZ.rZusatz21_c = false;
         RZ.rZusatz22_c = true;
       },
       odxIs(1), [](const TEingContStdCtrlZusatzRec& RZ) { EXPECT_TRUE(RZ.rZusatz22_c); }},
      {"a licence date", 87, odx(0),
       [](const TEingContStdCtrlZusatzRec& RZ) {
         // The date is kept in ODX as the day number that DMYtoDate returns, and 0 stands for no
         // date, shown as empty text.
         EXPECT_TRUE(RZ.GroupboxDatum_v);
         EXPECT_EQ(RZ.eLizDatum_s, QString());
       },
       [](TEingContStdCtrlZusatzRec& RZ) { RZ.eLizDatum_s = u"01.02.1990"_s; },
       [](const TContestKopf& k) { EXPECT_EQ(static_cast<std::int32_t>(k.ODX), oDates->DMYtoDate(1, 2, 1990)); },
       [](const TEingContStdCtrlZusatzRec& RZ) { EXPECT_EQ(RZ.eLizDatum_s, u"01.02.1990"_s); }},
      {"an IPARC member", 90, {},
       [](const TEingContStdCtrlZusatzRec& RZ) {
         // Yes and no are two separate flags. The edit sets eHMja_c and leaves eHMnein_c ticked as
         // it was shown, and the answer is still stored as yes, so eHMja_c decides.
         EXPECT_EQ(RZ.label4_s, u"IPARC-Mitglied ?"_s);
         EXPECT_TRUE(RZ.eHMnein_c && !RZ.eHMja_c);
       },
       [](TEingContStdCtrlZusatzRec& RZ) { RZ.eHMja_c = true; },
       [](const TContestKopf& k) { EXPECT_TRUE(k.stdeigenbau_ukwrstsnichtsperren); },
       [](const TEingContStdCtrlZusatzRec& RZ) { EXPECT_TRUE(RZ.eHMja_c); }},
      {"the VHF station", 48, {}, {},
       [](TEingContStdCtrlZusatzRec& RZ) {
         RZ.ukw_trx_s = u"IC-9700"_s;
         RZ.ukw_pwr_s = u"100"_s;
         RZ.ukw_ant_s = u"2x 10 el."_s;
         RZ.ukw_hoehegrund_i = 12;
         RZ.ukw_hoehenn_i = 830;
       },
       [](const TContestKopf& k) {
         EXPECT_EQ(shortText(k.TRX), u"IC-9700"_s);
         EXPECT_EQ(k.HoeheNN, 830);
       },
       [](const TEingContStdCtrlZusatzRec& RZ) {
         EXPECT_EQ(RZ.ukw_ant_s, u"2x 10 el."_s);
         EXPECT_EQ(RZ.ukw_hoehegrund_i, 12);
       }},
  };
  // Each row gets a log of its own, so values from an earlier row can't leak in. The log is opened
  // a second time after the save, so that shownAgain sees the stored header and not just the
  // buffer the save worked on.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t nr = addHeader(c.typ, c.header);
    openLog(nr);
    if (c.shown) c.shown(filledZusatz(c.typ));
    store(c.typ, c.edit);
    c.stored(storedHeader(nr));
    openLog(nr);
    if (c.shownAgain) c.shownAgain(filledZusatz(c.typ));
  }
}

// Saving the unchanged display swaps the two stored values: -1 is shown as "NM", which is stored
// as 0, and 0 is shown as "0", which is stored as -1.
TEST_F(ContestExtras, UnknownHscNumberGoesRoundToNone) {
  const std::int32_t nr = addHeader(54, [](TContestKopf& k) { k.ODX = -1; });
  openLog(nr);
  EXPECT_EQ(filledZusatz(54).ejahre_s, u"NM"_s);
  store(54, [](TEingContStdCtrlZusatzRec&) {});  // saved as shown
  EXPECT_EQ(storedHeader(nr).ODX, 0);
  EXPECT_EQ(filledZusatz(54).ejahre_s, u"0"_s);
  store(54, [](TEingContStdCtrlZusatzRec&) {});
  EXPECT_EQ(storedHeader(nr).ODX, -1);
}

// As long as no answer is stored, filling the record works one out from the DOK: U12 and Z64 give
// yes, B01 gives no. A stored yes takes precedence, as the last step shows with B01.
TEST_F(ContestExtras, DistrictAnswerFollowsTheDok) {
  const std::int32_t u12 = addHeader(85, [](TContestKopf& k) { setShortText(k.DOK, u"U12"_s); });
  openLog(u12);
  TEingContStdCtrlZusatzRec RZ = filledZusatz(85);
  EXPECT_EQ(RZ.GroupFrage_s, u"Distrikt"_s);
  EXPECT_EQ(RZ.label4_s, u"Teilnehmer aus Distrikt U?"_s);
  EXPECT_TRUE(RZ.eHMja_c && !RZ.eHMnein_c);
  EXPECT_TRUE(module.kopf.getRecKopf().stdeigenbau_ukwrstsnichtsperren);  // in the buffer only
  EXPECT_FALSE(storedHeader(u12).stdeigenbau_ukwrstsnichtsperren);

  openLog(addHeader(85, [](TContestKopf& k) { setShortText(k.DOK, u"Z64"_s); }));
  EXPECT_TRUE(filledZusatz(85).eHMja_c);

  const std::int32_t b01 = addHeader(85, [](TContestKopf& k) { setShortText(k.DOK, u"B01"_s); });
  openLog(b01);
  RZ = filledZusatz(85);
  EXPECT_TRUE(RZ.eHMnein_c && !RZ.eHMja_c);
  store(85, [](TEingContStdCtrlZusatzRec& R) { R.eHMja_c = true; });
  openLog(b01);
  EXPECT_TRUE(filledZusatz(85).eHMja_c);  // answered before
}

TEST_F(ContestExtras, StationTextIsKeptInAFileOfTheLog) {
  std::int32_t nr = 0;
  // Twelve logs are added so that the number has two digits, which shows how it is padded with
  // blanks in the file name.
  for (int i = 0; i < 12; ++i) nr = addHeader(98);
  ASSERT_EQ(nr, 12);
  openLog(nr);
  store(98, [](TEingContStdCtrlZusatzRec& RZ) {
    RZ.memogroupzusatz3_s = u"Bausatz für 80 m\nEigenbau"_s;
  });
  const QString path = folder.path() + u"OQRP    12.STN"_s;
  // On disk the umlaut is the single byte FC, and each line, the last one too, ends in CR LF.
  // Reading it back gives plain line feeds and drops the final line end, so the text equals what
  // was typed.
  EXPECT_EQ(fileBytes(path), QByteArray("Bausatz f\xfcr 80 m\r\nEigenbau\r\n"));

  openLog(nr);
  const TEingContStdCtrlZusatzRec RZ = filledZusatz(98);
  EXPECT_EQ(RZ.memogroupzusatz3_datei, path);
  EXPECT_EQ(RZ.memogroupzusatz3_s, u"Bausatz für 80 m\nEigenbau"_s);
}

TEST_F(ContestExtras, ANewLogWritesItsStationFileUnderItsNewNumber) {
  // This log takes number 1, so the new one becomes 2. A station file written under any other
  // number would be missing at the path checked below.
  addHeader(102);
  form.result = configurationStart;
  form.edit = [](TEingContStdCtrlRec& R) {
    R.eName_s = u"MS-Sprint"_s;
    R.rZeitUTC_c = true;
  };
  form.editZusatz = [](TEingContStdCtrlZusatzRec& RZ) { RZ.memogroupzusatz3_s = u"FT-817, 5 W"_s; };
  TEingContStdCtrl ctrl{QChar(106)};
  // The first argument 0 starts a new log, while the 1 used further down edits the open one. The
  // edits given to form stand for what the operator types before the log has its number.
  ASSERT_TRUE(ctrl.execute(0, false));
  EXPECT_EQ(form.shownZusatz.GroupZusatz3_s, u"Station"_s);
  EXPECT_TRUE(form.shownZusatz.mitRST);
  EXPECT_EQ(ctrl.getDBRef(), 2);
  EXPECT_EQ(fileBytes(stationTextFilePath(u"mssprint"_s, 2)), QByteArray("FT-817, 5 W\r\n"));

  // Shown again when the log is opened anew.
  form.result = configurationCancelled;
  openLog(2);
  TEingContStdCtrl again{QChar(106)};
  again.execute(1, false);
  EXPECT_EQ(form.shownZusatz.memogroupzusatz3_s, u"FT-817, 5 W"_s);
}

TEST_F(ContestExtras, MemberNumberFromTheCallList) {
  {
    TdbCall calls(eCallHG);
    calls.Clear();
    calls.SetCall(u"DL1ABC"_s);
    calls.SetDIG(u"4711"_s);
    // "NM" is stored in the list as text, so a lookup for an AGCW contest finds the call but no
    // usable number and has to leave "0" standing.
    calls.SetAGCW(u"NM"_s);
    ASSERT_TRUE(calls.Add(eDBAddStd));
    calls.Clear();
    calls.SetCall(u"DK2XY"_s);
    calls.SetAGCW(u"815"_s);
    ASSERT_TRUE(calls.Add(eDBAddStd));
    calls.Clear();
    calls.SetCall(u"DL0AG"_s);
    calls.SetAGCW(u"1000"_s);
    ASSERT_TRUE(calls.Add(eDBAddStd));
  }
  struct Case {
    char16_t typ;
    std::int32_t odx;
    const char16_t* call;
    const char16_t* shown;
    const char16_t* result;
  };
  // The list is asked only if the field, with blanks trimmed, is "0" and the open log's ODX isn't
  // -1. Type 55 then takes the DIG number, types 102 and 119 the AGCW number; otherwise the shown
  // text comes back.
  const Case cases[] = {
      {55, 0, u"DL1ABC", u"0", u"4711"},
      {55, 0, u"DL1ABC", u" 0 ", u"4711"},
      {102, 0, u"DK2XY", u"0", u"815"},
      {102, 0, u"DLØAG", u"0", u"1000"},  // typed as the log window shows it
      {119, 0, u"DL1ABC", u"0", u"0"},     // "NM" is no number
      {102, 0, u"DL9ZZZ", u"0", u"0"},     // not in the list
      {55, 0, u"DL1ABC", u"12", u"12"},    // typed already
      {55, -1, u"DL1ABC", u"0", u"0"},     // stored as none
      {52, 0, u"DL1ABC", u"0", u"0"},      // another contest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.call).toStdString() + " " + std::to_string(c.typ));
    openLog(addHeader(c.typ, [&](TContestKopf& k) { k.ODX = c.odx; }));
    TEingContStdCtrl ctrl{QChar(c.typ)};
    EXPECT_EQ(ctrl.memberNumberForCall(QString::fromUtf16(c.call), QString::fromUtf16(c.shown)),
              QString::fromUtf16(c.result));
  }
}

// A new log's call is the own one, filled in: its member number is there
// from the start, as if the call had been typed.
TEST_F(ContestExtras, ANewLogShowsTheOwnMemberNumber) {
  // The order matters: the entry added in the second pass stays in the list, so the pass without
  // it has to run first.
  for (const bool known : {false, true}) {
    SCOPED_TRACE(known);
    if (known) {
      TdbCall calls(eCallHG);
      calls.Clear();
      calls.SetCall(u"DL1ABC"_s);
      calls.SetAGCW(u"3877"_s);
      ASSERT_TRUE(calls.Add(eDBAddStd));
    }
    module.kopf.Clear();
    TEingContStdCtrl ctrl{QChar(102)};
    ctrl.execute(0, false);
    EXPECT_EQ(form.shownZusatz.label16_s, u"AGCW-Nr:"_s);
    EXPECT_EQ(form.shownZusatz.ejahre_s, known ? u"3877"_s : u"0"_s);
  }
}

// The category passed in counts from 0 but Kategorien from 1: choice 2 reads Kategorien[3], whose
// reference leads to BandBisZeit[2]. That window names no end date, so its start date serves as
// the end, and its times are cut to hours and minutes.
TEST_F(ContestExtras, CategoryChoiceAdaptsPeriodAndCaption) {
  TBandBisZeit& w = module.rec.BandBisZeit[2];
  w.Datumvon = u"14.06.2026"_s;
  w.zeitvon = u"06:00:00"_s;
  w.zeitbis = u"10:00:00"_s;
  module.rec.Kategorien[3].BandBisZeitRef = 2;
  const std::int32_t nr = addHeader(7, [](TContestKopf& k) { k.DatumZeitFest = datumVonFest; });
  openLog(nr);
  TEingContStdCtrl ctrl{QChar(7)};
  QString dok, von = u"01.01.2026"_s, bis, zeitvon, zeitbis;
  ctrl.Anpassung_nach_AuswahlTeilnahmeArt(2, dok, von, bis, zeitvon, zeitbis, false);
  EXPECT_EQ(von, u"01.01.2026"_s);  // typed by hand
  EXPECT_EQ(bis, u"14.06.2026"_s);  // the window's one day
  EXPECT_EQ(zeitvon, u"06:00"_s);
  EXPECT_EQ(zeitbis, u"10:00"_s);
  EXPECT_EQ(dok, u"ITU"_s);
  ctrl.Anpassung_nach_AuswahlTeilnahmeArt(7, dok, von, bis, zeitvon, zeitbis, false);
  EXPECT_EQ(dok, u"IARU-HQ"_s);
  ctrl.Anpassung_nach_AuswahlTeilnahmeArt(-1, dok, von, bis, zeitvon, zeitbis, false);
  // With no category chosen (-1) the caption names both possibilities, while choice 2 gives "ITU"
  // and choice 7 "IARU-HQ".
  EXPECT_EQ(dok, u"ITU/HQ"_s);
  EXPECT_TRUE(presenter.messages.isEmpty());
}

TEST_F(ContestExtras, CategoryChoiceHints) {
  module.rec.SWLMode = true;
  TEingContStdCtrl wag{QChar(87)};
  QString dok, von, bis, zeitvon, zeitbis;
  // The last argument tells a category set by the form from one picked by the operator. Hints
  // appear only for the latter, and messages keeps growing, so the later checks look at index 1.
  wag.Anpassung_nach_AuswahlTeilnahmeArt(0, dok, von, bis, zeitvon, zeitbis, true);
  EXPECT_TRUE(presenter.messages.isEmpty());  // set by the form itself
  wag.Anpassung_nach_AuswahlTeilnahmeArt(0, dok, von, bis, zeitvon, zeitbis, false);
  ASSERT_EQ(presenter.messages.size(), 1);
  EXPECT_EQ(presenter.messages[0].caption, u"WAG-Contest"_s);
  EXPECT_EQ(presenter.messages[0].ueberschrift, u"SWL-Mode"_s);
  EXPECT_TRUE(presenter.messages[0].text.startsWith(
      u"Bei diesem Contest können SWL-QSOs geloggt werden. Die Multiplikator-Berechnung"_s));

  TEingContStdCtrl perBand{QChar(74)};
  perBand.Anpassung_nach_AuswahlTeilnahmeArt(4, dok, von, bis, zeitvon, zeitbis, false);
  ASSERT_EQ(presenter.messages.size(), 2);
  EXPECT_EQ(presenter.messages[1].ueberschrift, u"Vorbereitung"_s);
  EXPECT_EQ(presenter.messages[1].text,
            u"Legen Sie für jedes gewünschte Band bereits vor dem Contest ein eigenes Log an."_s);
}

}  // namespace
}  // namespace qy::test
