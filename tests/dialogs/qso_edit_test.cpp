// The controller of "QSO ändern" with a scripted form: the record it fills
// from a stored contact, what it stores back after a change (serial
// numbers, DOK and locator checks, prefix, DXCC and points), that a look
// stores nothing, when it asks the log window for a full recount, and what
// a failed store answers.

#include <stdexcept>

#include "contest/records/multi_typ.h"
#include "refdata/bands/baender.h"
#include "tests/fixtures/dialogs/qso_edit_fixture.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;

// A rule record change: the bands 80, 40 and 20 m, the modes CW and SSB,
// the received parts 2 to 4 of these kinds, these multiplier kinds.
std::function<void(TContestRec&)> kinds(int zweit, int dritt, int viert, std::initializer_list<std::uint8_t> multis = {}) {
  return [=](TContestRec& r) {
    r.BandArray = {};
    r.BandArray[1] = u'b';
    r.BandArray[2] = u'c';
    r.BandArray[3] = u'e';
    r.ModeArray = {};
    r.ModeArray[1] = u"CW"_s;
    r.ModeArray[2] = u"SSB"_s;
    r.ZweitRSTr = zweit;
    r.DrittRSTr = dritt;
    r.ViertRSTr = viert;
    r.MultiSet = ByteSet(multis);
  };
}

TEST_F(QsoEditTest, TheRecordShowsTheContactAndTheContestsLists) {
  openLog(u'x', [](TContestRec& r) {
    r.ModeArray = {};
    r.ModeArray[1] = u"SSB"_s;
    r.ModeArray[2] = u"CW"_s;
    r.BandArray = {};
    r.BandArray[1] = u'b';
    r.BandArray[2] = u'e';
    r.MultiSet = ByteSet{mt::dxcc};
  }, [](TdbContest& q) {
    q.setclName(u"Jean"_s);
    q.setclDXCC(u"F"_s);
    q.setclqsls(u'Y');
  });
  form.result = 0;  // looked at, not stored
  EXPECT_FALSE(run());
  const TContestEingabeStd2CtrlRec& R = form.shown;
  EXPECT_EQ(R.eCall_s, u"F5ABC"_s);
  EXPECT_EQ(R.eDatum_s, u"07.03.2024"_s);
  EXPECT_EQ(R.ezeit_s, u"12:34"_s);
  // The number the log list shows (the contact's row), not the serial
  // number 12 it sent.
  EXPECT_EQ(R.lnummer_s, u"Nummer:   1"_s);
  EXPECT_EQ(R.eRSTs1_s + u"|"_s + R.eRSTs2_s, u"599|012"_s);
  EXPECT_EQ(R.eRSTr1_s + u"|"_s + R.eRSTr2_s, u"579|034"_s);
  EXPECT_EQ(R.lerstr_s, u"RSTr"_s);
  EXPECT_FALSE(R.eCall2_v);
  EXPECT_EQ(R.mode_ts, (QStringList{u"SSB"_s, u"CW"_s}));
  EXPECT_EQ(R.mode_i, 1);
  EXPECT_EQ(R.band_ts, (QStringList{oBaender->Code2BandName(u'b', false), oBaender->Code2BandName(u'e', false)}));
  EXPECT_EQ(R.band_i, 1);
  EXPECT_FALSE(R.mitdigital);
  EXPECT_DOUBLE_EQ(R.eFreq_si, 14.025);
  EXPECT_EQ(R.eMulti_s + u"|"_s + R.lemulti_s, u"F|DXCC"_s);
  EXPECT_EQ(R.eName_s, u"Jean"_s);
  EXPECT_EQ(R.eQSLw_c, u'Y');
  EXPECT_EQ(stored().clCALL(), u"F5ABC"_s);
}

// Where the exchange and the second call show, by log kind and contest
// type; the multiplier field by the multiplier kinds.
TEST_F(QsoEditTest, TheRowsFollowTheListenerModeAndTheContestType) {
  const struct {
    char16_t typ;
    bool swl;
    QString call2;
    QString oben, unten;  // report and parts 2 to 4 of each row
    QString lerstr;
  } cases[] = {
      {u'x', true, u"DL1XYZ"_s, u"579|034||"_s, u"599|012||"_s, u"RST2"_s},
      {u'f', false, u"DL7QQ"_s, u"599|012||"_s, u"579|034|DL7QQ|"_s, u"RSTr"_s},
      {u'7', false, u"ABC"_s, u"599|012||"_s, u"579|ABC||"_s, u"RSTr"_s},
      {u'n', false, u"IBFD"_s, u"599|012||"_s, u"579|F5ABC||"_s, u"RSTr"_s},
      {u'w', false, u"X1"_s, u"599|012||"_s, u"579|034||X1"_s, u"RSTr"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString(QChar(c.typ)).toStdString());
    openLog(c.typ, [&](TContestRec& r) { r.SWLMode = c.swl; }, [&](TdbContest& q) { q.setclCall2(c.call2); });
    form.result = 0;
    run();
    const TContestEingabeStd2CtrlRec& R = form.shown;
    EXPECT_EQ(QStringList({R.eRSTs1_s, R.eRSTs2_s, R.eRSTs3_s, R.eRSTs4_s}).join(u'|'), c.oben);
    EXPECT_EQ(QStringList({R.eRSTr1_s, R.eRSTr2_s, R.eRSTr3_s, R.eRSTr4_s}).join(u'|'), c.unten);
    EXPECT_EQ(R.lerstr_s, c.lerstr);
    EXPECT_EQ(R.eCall2_v, c.swl);
    EXPECT_EQ(R.eCall2_s, c.call2);
  }
}

TEST_F(QsoEditTest, PrefixMultipliersShowThePrefixAndACallChangeDerivesIt) {
  for (std::uint8_t kind : {mt::prefix, mt::germanPrefix, mt::dxcc}) {
    SCOPED_TRACE(int(kind));
    openLog(u'x', kinds(0, 0, 0, {kind}), [](TdbContest& q) {
      q.setclPrefix(u"F5"_s);
      q.setclDXCC(u"F"_s);
    });
    form.result = 0;
    run();
    TContestEingabeStd2CtrlRec R = form.shown;
    const bool prefix = kind != mt::dxcc;
    EXPECT_EQ(R.lemulti_s, prefix ? u"Präfix"_s : u"DXCC"_s);
    EXPECT_EQ(R.eMulti_s, prefix ? u"F5"_s : u"F"_s);
    R.eCall_s = u"DL1XYZ"_s;
    ctrl->CallChange(R);
    EXPECT_EQ(R.eMulti_s, prefix ? u"DL1"_s : u"DL"_s);
  }
}

TEST_F(QsoEditTest, TheChangedContactIsStoredWithItsPoints) {
  openLog(u'x', kinds(mt::serialOverLog, 0, 0, {mt::dxcc}), {});
  EXPECT_TRUE(run([this](TContestEingabeStd2CtrlRec& R) {
    R.eCall_s = u"G3ABC"_s;
    ctrl->CallChange(R);
    R.eDatum_s = u"08.03.2024"_s;
    R.ezeit_s = u"09:05"_s;
    R.eName_s = u"John"_s;
    R.eQTH_s = u"London"_s;
    R.eFreq_si = 3.5255;
    R.band_tss = oBaender->Code2BandName(u'b', false);
    R.mode_tss = u"SSB"_s;
    R.eRSTs1_s = u"59"_s;
    R.eRSTr1_s = u"57"_s;
    R.eQSLw_c = u'N';
    R.eqslr_c = u'Y';
  }));
  TdbContest& q = stored();
  EXPECT_EQ(q.clCALL(), u"G3ABC"_s);
  EXPECT_EQ(q.clDXCC(), u"G"_s);
  EXPECT_EQ(q.clDatum(), oDates->DMYtoDate(8, 3, 2024));
  EXPECT_EQ(q.clZeit(), 9 * 3600 + 5 * 60);
  EXPECT_EQ(q.clName() + u"|"_s + q.clQTH(), u"John|London"_s);
  EXPECT_DOUBLE_EQ(q.clfreq(), 3.5255);
  EXPECT_EQ(q.clBandcode(), u'b');
  EXPECT_EQ(q.clMode(), u"SSB"_s);
  EXPECT_EQ(q.clRSTs(), u"59 012"_s);
  EXPECT_EQ(q.clRSTr(), u"57 034"_s);
  EXPECT_EQ(q.clqsls(), u'N');
  EXPECT_EQ(q.clQSLr(), u'Y');
  EXPECT_EQ(q.clPkt(), 7);
  EXPECT_TRUE(ctrl->dosetze);
}

// A free mode text replaces the listed mode; the multiplier field
// overrides the derived value.
TEST_F(QsoEditTest, FreeModeTextAndTypedMultiplierWin) {
  openLog(u'x', kinds(0, 0, 0, {mt::prefix}), {});
  ASSERT_TRUE(run([](TContestEingabeStd2CtrlRec& R) {
    R.emode_s = u"FT8"_s;
    R.eMulti_s = u"TM5"_s;
  }));
  EXPECT_EQ(stored().clMode(), u"FT8"_s);
  EXPECT_EQ(stored().clPrefix(), u"TM5"_s);
}

// Serial numbers are stored in at least three digits in both rows, as a
// save stores them: "#" before one is its number sign, and a row without
// a number gets none. A listener log's rows are the two stations' sent
// exchanges, each with its serial number.
TEST_F(QsoEditTest, SerialNumbersArePaddedToThreePlaces) {
  const struct {
    bool swl;
    QString typed;
    QString rsts, rstr;
  } cases[] = {
      {false, u"7"_s, u"599007"_s, u"579007"_s},
      {false, u"1234"_s, u"5991234"_s, u"5791234"_s},
      {false, u"#7"_s, u"599007"_s, u"579007"_s},
      {false, u""_s, u"599"_s, u"579"_s},
      {false, u" 42 "_s, u"599042"_s, u"579042"_s},
      {true, u"7"_s, u"599007"_s, u"579007"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    openLog(u'x', [&](TContestRec& r) {
      kinds(mt::serialOverLog, 0, 0)(r);
      r.ZweitRSTs = mt::serialOverLog;
      r.SWLMode = c.swl;
    }, {});
    ASSERT_TRUE(run([&](TContestEingabeStd2CtrlRec& R) {
      R.eRSTs2_s = c.typed;
      R.eRSTr2_s = c.typed;
    }));
    EXPECT_EQ(stored().clRSTs(), c.rsts);
    EXPECT_EQ(stored().clRSTr(), c.rstr);
  }
}

// The DOK of a German station is checked in every received part by the
// contact's own call; a refused one clears the DOK.
TEST_F(QsoEditTest, TheDokOfAGermanCallIsChecked) {
  const struct {
    int part;
    QString call, typed;
    QString dok;
    QChar district;
    bool message;
  } cases[] = {
      {2, u"DL1XYZ"_s, u"B36"_s, u"B36"_s, u'B', false},
      {2, u"DL1XYZ"_s, u"J12"_s, u"P01"_s, u'P', true},
      {2, u"DL1XYZ"_s, u"1"_s, u""_s, QChar(), false},
      {2, u"F5ABC"_s, u"B36"_s, u"P01"_s, u'P', false},
      {3, u"DL1XYZ"_s, u"C10"_s, u"C10"_s, u'C', false},
      {4, u"DL1XYZ"_s, u"J12"_s, u"P01"_s, u'P', true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.call + u" "_s + c.typed + u" in "_s + QString::number(c.part)).toStdString());
    openLog(u'x', kinds(c.part == 2 ? mt::dok : 0, c.part == 3 ? mt::dok : 0, c.part == 4 ? mt::dok : 0),
            [](TdbContest& q) { q.setclDOK(u"P01"_s, u'P'); });
    ASSERT_TRUE(run([&](TContestEingabeStd2CtrlRec& R) {
      R.eCall_s = c.call;
      (c.part == 2 ? R.eRSTr2_s : c.part == 3 ? R.eRSTr3_s : R.eRSTr4_s) = c.typed;
    }));
    EXPECT_EQ(stored().clDOK(), c.dok);
    EXPECT_EQ(stored().clDistrikt(), c.district);
    EXPECT_EQ(attentions(), c.message ? QStringList{u"Ungültige Daten! | Fehler bei DOK-Angabe"_s} : QStringList());
  }
}

TEST_F(QsoEditTest, ALocatorIsCheckedAndGivesTheDistance) {
  const struct {
    QString typed;
    QString loc;
    std::int32_t km;  // -1: the distance of the own locator to loc
    bool message;
  } cases[] = {
      {u"JO3"_s, u"JN18"_s, 321, false},
      {u"JO62ZZ"_s, u"JN18"_s, 0, true},
      {u"JO31OX"_s, u"JO31OX"_s, -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    openLog(u'x', kinds(0, 0, mt::locator6), [](TdbContest& q) {
      q.setclLOC(u"JN18"_s);
      q.setclkm(321);
    });
    ASSERT_TRUE(run([&](TContestEingabeStd2CtrlRec& R) { R.eRSTr4_s = c.typed; }));
    EXPECT_EQ(stored().clLOC(), c.loc);
    const std::int32_t km = c.km >= 0 ? c.km : log->GetContEntf(c.loc, &module.kopf);
    if (c.km < 0) {
      EXPECT_GT(km, 0);
    }
    EXPECT_EQ(stored().clkm(), km);
    EXPECT_EQ(attentions(), c.message ? QStringList{u"Ungültige Daten! | Fehler bei Locator-Angabe"_s} : QStringList());
  }
}

TEST_F(QsoEditTest, ExchangePartsOfOtherKindsFillTheirFields) {
  openLog(u'x', kinds(mt::usState, mt::clubNumber, 0), {});
  ASSERT_TRUE(run([](TContestEingabeStd2CtrlRec& R) {
    R.eRSTr2_s = u"CA"_s;
    R.eRSTr3_s = u"DE1234X"_s;
  }));
  EXPECT_EQ(stored().clUSStaat(), u"CA"_s);
  EXPECT_EQ(stored().clCall2(), u"DE1234"_s);

  openLog(u'x', kinds(mt::usState, mt::ldk, mt::memberOrZone), [](TdbContest& q) {
    q.setclUSStaat(u"NY"_s);
    q.setclDistrikt(u'K');
  });
  ASSERT_TRUE(run([](TContestEingabeStd2CtrlRec& R) {
    R.eRSTr2_s = u"XX"_s;
    R.eRSTr3_s = u"HH"_s;
    R.eRSTr4_s = u"1234567"_s;
  }));
  EXPECT_EQ(stored().clUSStaat(), u""_s);
  EXPECT_EQ(stored().clDOK(), u"HH"_s);
  EXPECT_EQ(stored().clDistrikt(), u'K');
  EXPECT_EQ(stored().clCall2(), u"1234"_s);

  // A blank zone leaves the stored one.
  for (const QString& typed : {u"14"_s, u"  "_s}) {
    openLog(u'x', kinds(mt::postcodeOrAge, 0, 0), [](TdbContest& q) { q.setclWAZ(u"05"_s); });
    ASSERT_TRUE(run([&](TContestEingabeStd2CtrlRec& R) { R.eRSTr2_s = typed; }));
    EXPECT_EQ(stored().clWAZ(), typed == u"14" ? u"14"_s : u"05"_s);
  }
}

// When the change can alter multipliers, duplicates or numbers.
TEST_F(QsoEditTest, DosetzeTellsWhetherTheLogNeedsAFullRecount) {
  const struct {
    const char* what;
    char16_t typ;
    std::initializer_list<std::uint8_t> multis;
    std::function<void(TContestEingabeStd2CtrlRec&)> edit;
    bool dosetze;
  } cases[] = {
      {"name only", u'x', {mt::prefix}, [](auto& R) { R.eName_s = u"Jean"_s; }, false},
      {"frequency in band", u'x', {mt::dxcc}, [](auto& R) { R.eFreq_si = 14.030; }, false},
      {"call, prefix multipliers", u'x', {mt::prefix}, [](auto& R) { R.eCall_s = u"F6XYZ"_s; }, true},
      {"call, call multipliers", u'x', {mt::callMulti}, [](auto& R) { R.eCall_s = u"F5ABD"_s; }, true},
      {"call, same DXCC", u'x', {mt::dxcc}, [](auto& R) { R.eCall_s = u"F5ABD"_s; }, true},
      {"call, other DXCC", u'x', {mt::dxcc}, [](auto& R) { R.eCall_s = u"G3ABC"_s; R.eMulti_s = u"G"_s; }, true},
      {"received exchange", u'x', {mt::dxcc}, [](auto& R) { R.eRSTr2_s = u"035"_s; }, true},
      {"sent exchange", u'x', {mt::dxcc}, [](auto& R) { R.eRSTs2_s = u"013"_s; }, false},
      {"band", u'x', {mt::dxcc}, [](auto& R) { R.band_tss = oBaender->Code2BandName(u'c', false); }, true},
      {"mode", u'x', {mt::dxcc}, [](auto& R) { R.mode_tss = u"SSB"_s; }, true},
      {"type 7, name only", u'7', {mt::prefix}, [](auto& R) { R.eName_s = u"Jean"_s; }, true},
      {"type E, name only", u'E', {}, [](auto& R) { R.eName_s = u"Jean"_s; }, true},
      {"time", u'x', {mt::dxcc}, [](auto& R) { R.ezeit_s = u"12:35"_s; }, true},
      {"date", u'x', {mt::dxcc}, [](auto& R) { R.eDatum_s = u"08.03.2024"_s; }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    openLog(c.typ, kinds(0, 0, 0, c.multis), {});
    ASSERT_TRUE(run(c.edit));
    EXPECT_EQ(ctrl->dosetze, c.dosetze);
  }
}

TEST_F(QsoEditTest, AChangedCallLosesItsDuplicateMark) {
  for (bool changed : {false, true}) {
    openLog(u'x', kinds(0, 0, 0, {mt::dxcc}), [](TdbContest& q) { q.setclistdoppelt(true); });
    ASSERT_TRUE(run([&](TContestEingabeStd2CtrlRec& R) {
      R.eName_s = u"Jean"_s;
      if (changed) R.eCall_s = u"F5ABD"_s;
    }));
    EXPECT_EQ(stored().clistdoppelt(), !changed);
    EXPECT_EQ(ctrl->dosetze, changed);
  }
}

// The dialog shows the time to the minute: a minute left alone keeps the
// stored seconds, a changed one is stored as typed.
TEST_F(QsoEditTest, AnUnchangedMinuteKeepsTheSeconds) {
  const std::int32_t zeit = 12 * 3600 + 34 * 60 + 56;
  for (const auto& [getippt, gespeichert] :
       {std::pair{u"12:34"_s, zeit}, std::pair{u"12:40"_s, 12 * 3600 + 40 * 60}}) {
    openLog(u'x', kinds(0, 0, 0, {mt::dxcc}), [&](TdbContest& q) { q.setclZeit(zeit); });
    ASSERT_TRUE(run([getippt = getippt](TContestEingabeStd2CtrlRec& R) {
      EXPECT_EQ(R.ezeit_s, u"12:34"_s);
      R.ezeit_s = getippt;
      R.eName_s = u"Jean"_s;
    }));
    EXPECT_EQ(stored().clZeit(), gespeichert);
    EXPECT_EQ(stored().clName(), u"Jean"_s);
  }
}

// A date or time that does not exist is never stored: the field is named
// and the contact stays as it was.
TEST_F(QsoEditTest, ADateOrTimeThatDoesNotExistIsRefused) {
  const struct {
    QString datum, zeit, meldung;
  } faelle[] = {
      {u"31.02.2026"_s, u"12:34"_s, u"Ungültige Daten! | Kein gültiges Datum im Feld \"Datum\": 31.02.2026"_s},
      {u"07.03.2024"_s, u"25:61"_s, u"Ungültige Daten! | Keine gültige Zeit im Feld \"UTC\": 25:61"_s},
  };
  for (const auto& f : faelle) {
    openLog(u'x', kinds(0, 0, 0, {mt::dxcc}), {});
    EXPECT_FALSE(run([&](TContestEingabeStd2CtrlRec& R) {
      R.eDatum_s = f.datum;
      R.ezeit_s = f.zeit;
      R.eCall_s = u"G3ABC"_s;
    }));
    EXPECT_EQ(attentions(), QStringList{f.meldung});
    EXPECT_EQ(stored().clCALL(), u"F5ABC"_s);
    EXPECT_EQ(stored().clDatum(), oDates->DMYtoDate(7, 3, 2024));
    EXPECT_EQ(stored().clZeit(), 12 * 3600 + 34 * 60);
  }
}

// A zone changed to none of its list (IARU HF: ITU zones and societies'
// short names; CQ-WWDX: CQ zones) is refused as the entry refuses it, and
// the contact stays as it was; a zone in another form of the same number
// is stored in its one form, as is a zone left as it was.
TEST_F(QsoEditTest, AZoneIsOneOfItsListAndStoredInItsForm) {
  const struct {
    char16_t typ;
    int kind;
    QString typed;
    QString received;  // as stored after the dialog
    QString message;
  } cases[] = {
      {7, mt::clubNumber, u"8"_s, u"59 08"_s, {}},
      {7, mt::clubNumber, u"0008"_s, u"59 08"_s, {}},
      {7, mt::clubNumber, u"DARC"_s, u"59 DARC"_s, {}},
      {7, mt::clubNumber, u"91"_s, u"59 28"_s, u"Ungültige Daten! | Keine gültige Zone im Feld \"ITU/HQ\": 91"_s},
      {7, mt::clubNumber, u"8A"_s, u"59 28"_s, u"Ungültige Daten! | Keine gültige Zone im Feld \"ITU/HQ\": 8A"_s},
      {7, mt::clubNumber, u""_s, u"59 28"_s, u"Ungültige Daten! | Keine gültige Zone im Feld \"ITU/HQ\": "_s},
      {2, mt::memberOrZone, u"5"_s, u"59 05"_s, {}},
      {2, mt::memberOrZone, u"41"_s, u"59 28"_s, u"Ungültige Daten! | Keine gültige Zone im Feld \"CQ-Zone\": 41"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.typ)) + " " + c.typed.toStdString());
    openLog(c.typ, {}, [](TdbContest& q) {
      q.setclMode(u"SSB"_s);
      q.setclRSTr(u"59 28"_s);
      q.setclCall2(u"28"_s);
    });
    EXPECT_EQ(run([&](TContestEingabeStd2CtrlRec& R) { R.eRSTr2_s = c.typed; }), c.message.isEmpty());
    EXPECT_EQ(stored().clRSTr(), c.received);
    EXPECT_EQ(stored().clCall2(), c.received.mid(3));
    EXPECT_EQ(attentions(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
  }
}

// A store that fails answers false, so the log window recounts nothing,
// and tells the operator; the stored contact stays as it was.
TEST_F(QsoEditTest, AFailedStoreAnswersFalse) {
  openLog(u'x', kinds(0, 0, 0, {mt::prefix}), {});
  punkte = [](const TContestRec&, TdbContest*, TdbContest*, TdbPrefix*, TdbPrefix*, TdbPrefix*,
              TdbPrefix*) -> std::int32_t { throw std::runtime_error("disk full"); };
  EXPECT_FALSE(run([](TContestEingabeStd2CtrlRec& R) { R.eCall_s = u"G3ABC"_s; }));
  EXPECT_FALSE(ctrl->dosetze);
  ASSERT_EQ(presenter.messages.size(), 1);
  EXPECT_EQ(presenter.messages[0].kind, MessageRequest::Kind::Error);
  EXPECT_TRUE(presenter.messages[0].text.contains(u"disk full"_s));
  EXPECT_EQ(stored().clCALL(), u"F5ABC"_s);
  EXPECT_EQ(qsos->clCALL(), u"F5ABC"_s);
}

// A contact on a band and in a mode the contest does not list keeps both
// when another field is changed.
TEST_F(QsoEditTest, AnUnlistedBandAndModeAreKept) {
  openLog(u'x', kinds(0, 0, 0), [](TdbContest& q) {
    q.setclBandcode(u'a');
    q.setclMode(u"RTTY"_s);
  });
  ASSERT_TRUE(run([](TContestEingabeStd2CtrlRec& R) { R.eName_s = u"Jean"_s; }));
  EXPECT_EQ(form.shown.band_ts.last(), oBaender->Code2BandName(u'a', false));
  EXPECT_EQ(form.shown.mode_ts.last(), u"RTTY"_s);
  EXPECT_EQ(stored().clBandcode(), u'a');
  EXPECT_EQ(stored().clMode(), u"RTTY"_s);
}

// A look changes nothing: closed without a change, or with the changes
// taken back, the dialog stores nothing, whatever the contest recounts
// and whatever date and time the contact holds (an imported contact may
// have none, or a time past the day's end, which the dialog shows as they
// are).
TEST_F(QsoEditTest, ALookStoresNothing) {
  const struct {
    const char* what;
    char16_t typ;
    std::function<void(TdbContest&)> fill;
    std::function<void(TContestEingabeStd2CtrlRec&)> edit;
    QString datum, zeit;
  } cases[] = {
      {"nothing changed", u'x', {}, {}, u"07.03.2024"_s, u"12:34"_s},
      {"a contest that recounts on every change", u'E', {}, {}, u"07.03.2024"_s, u"12:34"_s},
      {"a name typed and taken back", u'x', {},
       [](auto& R) {
         R.eName_s = u"Jean"_s;
         R.eName_s.clear();
       },
       u"07.03.2024"_s, u"12:34"_s},
      {"seconds the dialog does not show", u'x', [](TdbContest& q) { q.setclZeit(12 * 3600 + 34 * 60 + 56); }, {},
       u"07.03.2024"_s, u"12:34"_s},
      {"no date and no time", u'x',
       [](TdbContest& q) {
         q.setclDatum(-1);
         q.setclZeit(-1);
       },
       {}, u""_s, u""_s},
      {"a time past the day's end", u'x', [](TdbContest& q) { q.setclZeit(25 * 3600 + 61 * 60); }, {},
       u"07.03.2024"_s, u"26:01"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    openLog(c.typ, kinds(0, 0, 0, {mt::prefix}), c.fill);
    const QStringList before = storedContacts(module.kopf.GetQSOTyp(), nummer);
    EXPECT_FALSE(run(c.edit));
    EXPECT_EQ(form.shown.eDatum_s, c.datum);
    EXPECT_EQ(form.shown.ezeit_s, c.zeit);
    EXPECT_FALSE(ctrl->dosetze);
    EXPECT_EQ(storedContacts(module.kopf.GetQSOTyp(), nummer), before);
    EXPECT_TRUE(presenter.messages.isEmpty());
  }
}

TEST_F(QsoEditTest, WithoutAWindowNothingIsStored) {
  openLog(u'x', kinds(0, 0, 0), {});
  Hook<QsoEditFormFactory>::Scope keinFenster{nullptr};
  EXPECT_FALSE(run([](TContestEingabeStd2CtrlRec& R) { R.eCall_s = u"G3ABC"_s; }));
  EXPECT_EQ(stored().clCALL(), u"F5ABC"_s);
}

}  // namespace
}  // namespace qy::test
