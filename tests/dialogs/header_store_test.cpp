/*
 * Runs the contest configuration controller against stored logs and reads back the header, the
 * extras record and the own-station settings to see what a save leaves behind. Tests go one of two
 * ways: saved() calls InitDatenRec and SpeichereKopf directly, while others call execute with a
 * scripted form, where form.edit alters the record, form.result says how the dialog ends and
 * form.whileShown acts while it is open. The mode wie decides between adding a log (0) and
 * changing the open one (1); a successful save of a new log switches it to 1. Failed saves are
 * observed through presenter.messages.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "contest/rules/contest_fkt.h"
#include "foundation/dates/vqdates.h"
#include "foundation/errors.h"
#include "settings/setup_load_store.h"
#include "tests/fixtures/dialogs/configuration_fixture.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// Template and helper are protected members because each TEST_F body is compiled as a class
// derived from this one.
class HeaderStore : public ConfigurationTest {
 protected:
  // The offsets at which two stored records differ.
  template <class Record>
  static std::string differingBytes(const Record& a, const Record& b) {
    // The records are compared as raw memory, so unused bytes behind a short text and padding
    // count too, not just the values a field comparison would see.
    const auto* x = reinterpret_cast<const std::uint8_t*>(&a);
    const auto* y = reinterpret_cast<const std::uint8_t*>(&b);
    QStringList offsets;
    for (std::size_t i = 0; i < sizeof(Record); ++i)
      if (x[i] != y[i]) offsets << QString::number(i);
    // Equal records give an empty string; otherwise the offsets, such as "4 17", appear in the
    // failure message and can be looked up in the record's layout.
    return offsets.join(u' ').toStdString();
  }
  // Saves R, changed by edit, over the open log (or a new one with wie 0).
  TContestKopf saved(char16_t typ, std::uint8_t wie,
                     const std::function<void(TEingContStdCtrlRec&)>& edit) {
    TEingContStdCtrl ctrl{QChar(typ)};
    ctrl.wie = wie;
    TEingContStdCtrlRec R;
    // The record is filled with its defaults before edit runs, so a test states only the fields it
    // cares about; the other way round its changes could be overwritten.
    ctrl.InitDatenRec(R);
    edit(R);
    EXPECT_TRUE(ctrl.SpeichereKopf(R));
    // Holds for both modes: a new log, saved with wie 0, has become the open log, so a further
    // save would change it and not add another.
    EXPECT_EQ(ctrl.wie, 1);
    // The number comes from the header in memory, which must carry the new log's number after the
    // save; the returned header is then looked up in the store by that number.
    return storedHeader(module.kopf.getRecKopf().Nummer);
  }
};

TEST_F(HeaderStore, WritesHeaderOwnStationAndContestSettings) {
  oSetups->callsWithSuffixEdit = {u"DL1ABC"_s};
  // Takes effect through rZeitOrt_c below: with local time chosen, this offset becomes
  // UTCVersatzStunden.
  module.rec.UTCVersatz = -2;
  const TContestKopf k = saved(102, 0, [](TEingContStdCtrlRec& R) {
    R.eName_s = u"brisvale-contest 2026 der AGCW-DL"_s;
    R.eCallsuffix_s = u"P"_s;
    // Postcode and town are kept as one text joined by a blank, so an empty postcode leaves "
    // Berlin" with the blank in front.
    R.eplz_s.clear();
    R.eort_s = u"Berlin"_s;
    R.edok_s = u"X 33"_s;
    R.eLoc_s = u"JO40AB"_s;
    R.edatumvon_s = u"12.06.2026"_s;
    R.ezeitvon_s = u"13:00"_s;
    // The start date is typed with dots and the end date in year-month-day order; both forms have
    // to be understood.
    R.edatumbis_s = u"2026-06-13"_s;
    R.ezeitbis_s = u"12:59"_s;
    R.eqslw_s = u"J"_s;
    // The choice counts from 0 while the header counts from 1, hence the stored 3.
    R.eTeilnahmeart_i = 2;
    R.rZeitOrt_c = true;
    R.clfdnummerauto_c = false;
    R.elfdnummer_s = u"12345"_s;
    R.moduslive = 2;
  });
  // The first letter is raised and the rest cut: "Brisvale-contest" has 16 characters, " 2026"
  // makes 21 and " der" 25.
  EXPECT_EQ(shortText(k.Name), u"Brisvale-contest 2026 der"_s);  // 25 characters
  EXPECT_EQ(shortText(k.Call), u"DL1ABC/P"_s);
  EXPECT_EQ(oSetups->GlobCall_, u"DL1ABC/P"_s);
  EXPECT_EQ(shortText(k.DOK), u"X33"_s);
  EXPECT_EQ(shortText(k.MLOC), u"JO40AB"_s);
  EXPECT_EQ(k.DatumVon, oDates->DMYtoDate(12, 6, 2026));
  EXPECT_EQ(k.DatumBis, oDates->DMYtoDate(13, 6, 2026));
  // Times are held as seconds since midnight: 13:00 is 46800 and 12:59 is 46740.
  EXPECT_EQ(k.ZeitVon, 13 * 3600);
  EXPECT_EQ(k.ZeitBis, 12 * 3600 + 59 * 60);
  EXPECT_EQ(k.kqslw, 'J');
  EXPECT_EQ(k.Teilnahmeart, 3);
  EXPECT_EQ(k.Kategorie, 'D');
  EXPECT_EQ(shortText(k.stdPLZ_ukwmodevorgabe), QString());

  // A copy of the settings in memory; whether they also reached the store is checked separately at
  // the end.
  const ToSetupEigDaten eig = *oSetups->getEigDaten();
  EXPECT_EQ(eig.VOrt, u" Berlin"_s);
  EXPECT_EQ(eig.VDOK, u"X33"_s);
  EXPECT_EQ(eig.EigLoc, u"JO40AB"_s);
  EXPECT_EQ(oSetups->getContest()->NaechsteLfdNr, 0);  // beyond 9999
  EXPECT_EQ(oSetups->getContest()->ModusLive, 2);
  EXPECT_EQ(UTCVersatzStunden, -2);

  // All of it went to the settings store.
  oSetups->GlobCall_ = u"DL9ZZZ"_s;
  // GlobCall_ has just been overwritten, so the saved call can only come back if LadeSetup reads
  // it from the store.
  LadeSetup();
  EXPECT_EQ(oSetups->GlobCall_, u"DL1ABC/P"_s);
  EXPECT_EQ(oSetups->getEigDaten()->VOrt, u" Berlin"_s);
}

// The log the first start makes, with the settings of a fresh installation
// (no own station yet), holds every field typed into its configuration,
// field by field as a log made afterwards through "Neu" does; a contest
// that sends the own locator sends the one typed.
TEST_F(HeaderStore, TheFirstStartsLogHoldsEveryFieldTyped) {
  LadeSetup();
  // Kept as a copy because the first save fills in the own station; each round of the loop starts
  // again from this state.
  const ToSetupEigDaten fresh = *oSetups->getEigDaten();
  const struct {
    char16_t typ;
    int category;  // from 0
  } cases[] = {{102, 0}, {8, 4}};  // the build's own contest; Kassel's 2 m category
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.typ));
    // Without this reset the second contest type would find the station the first one stored, and
    // would no longer be a first start.
    oSetups->setEigDaten(fresh);
    oSetups->GlobCall_.clear();
    // The returned edit function runs later, inside execute, when the parameter logName is gone;
    // it therefore holds its own copy, while the loop's variables may be held by reference.
    const auto typed = [&](const QString& logName) {
      return [&, logName](TEingContStdCtrlRec& R) {
        typeOwnStation(R);
        R.eName_s = logName;
        R.eTeilnahmeart_i = c.category;
      };
    };
    // The contest's rules, as the facade loads them for a new log.
    const auto rulesLoaded = [&] {
      // Clearing the header first keeps the log of the previous round or step from being taken as
      // the open one while the rules are loaded for a new log.
      module.kopf.Clear();
      oContestFkt->InitContestRec(module.rec, module.kopf, QChar(c.typ), false, 0);
    };
    form.result = configurationStart;
    form.edit = typed(u"Erster Start"_s);
    // The rules must be in module.rec before the controller runs, since its checks and its save
    // work with them.
    rulesLoaded();
    TEingContStdCtrl first{QChar(c.typ)};
    ASSERT_TRUE(first.execute(0, false));
    const TContestKopf atFirstStart = storedHeader(first.getDBRef());
    EXPECT_EQ(shortText(atFirstStart.MLOC), u"JO62QM"_s);
    EXPECT_EQ(shortText(atFirstStart.Call), u"DL1ABC"_s);
    EXPECT_EQ(shortText(atFirstStart.DOK), u"D01"_s);
    EXPECT_EQ(shortText(atFirstStart.stdPLZ_ukwmodevorgabe), u"10115"_s);
    const ToSetupEigDaten own = *oSetups->getEigDaten();
    // Compared as one list, so that a failure shows all five settings together.
    EXPECT_EQ(QStringList({own.EigLoc, own.Name_, own.VStrasse, own.VOrt, own.VEMail}),
              QStringList({u"JO62QM"_s, u"Hans Muster"_s, u"Hauptstr. 1"_s, u"10115 Berlin"_s,
                           u"dl1abc@example.org"_s}));
    // Checked for this type alone, whose exchange contains the own locator; it must be the typed
    // one although no locator was stored when the rules were loaded.
    if (c.typ == 8) {
      EXPECT_EQ(shortText(module.rec.sDrittRSTs), u"JO62QM"_s) << "the locator the 2 m category sends";
    }

    form.edit = typed(u"Neu"_s);
    // This time the own station is already in the settings, so a field that the first start took
    // from there and not from the record would show up as a difference.
    rulesLoaded();
    TEingContStdCtrl later{QChar(c.typ)};
    ASSERT_TRUE(later.execute(0, false));
    TContestKopf viaNew = storedHeader(later.getDBRef());
    // Number and name differ between the two logs by design; they are made equal so that any
    // remaining difference is a fault of the first start.
    viaNew.Nummer = atFirstStart.Nummer;
    viaNew.Name = atFirstStart.Name;
    EXPECT_EQ(differingBytes(atFirstStart, viaNew), "") << "header bytes the first start left otherwise";
    const std::unique_ptr<TContestKopfZus> extrasAtFirstStart = storedExtras(first.getDBRef());
    const std::unique_ptr<TContestKopfZus> extrasViaNew = storedExtras(later.getDBRef());
    // The extras carry the number of their log, which differs for the same reason.
    extrasViaNew->Nummer = extrasAtFirstStart->Nummer;
    EXPECT_EQ(differingBytes(*extrasAtFirstStart, *extrasViaNew), "") << "extra bytes the first start left otherwise";
  }
}

TEST_F(HeaderStore, RunningNumberClockAndALongCall) {
  oSetups->callsWithSuffixEdit = {u"DL1ABC"_s};
  const TContestKopf k = saved(102, 0, [](TEingContStdCtrlRec& R) {
    R.clfdnummerauto_c = false;
    R.elfdnummer_s = u"123"_s;
    R.rZeitUTC_c = true;
    R.eCall_s = u"DL1ABCDEFG"_s;
    R.eCallsuffix_s = u"QRP"_s;
  });
  EXPECT_EQ(oSetups->getContest()->NaechsteLfdNr, 123);
  // With UTC chosen no offset remains, in contrast to the -2 that local time gives in the first
  // test.
  EXPECT_EQ(UTCVersatzStunden, 0);
  // Call, slash and suffix are joined first and then cut to 12 characters: "DL1ABCDEFG/QRP" has
  // 14, so "RP" is lost. The setting holds the same shortened call as the header.
  EXPECT_EQ(shortText(k.Call), u"DL1ABCDEFG/Q"_s);
  EXPECT_EQ(oSetups->GlobCall_, u"DL1ABCDEFG/Q"_s);
}

// The own call is stored as every call is: a zero typed slashed, as the
// log window shows it, is the digit.
TEST_F(HeaderStore, TheOwnCallIsStoredWithTheDigitZero) {
  const TContestKopf k = saved(102, 0, [](TEingContStdCtrlRec& R) { R.eCall_s = u"DKØXY"_s; });
  EXPECT_EQ(shortText(k.Call), u"DK0XY"_s);
  EXPECT_EQ(oSetups->GlobCall_, u"DK0XY"_s);
}

// For this contest type the DOK field takes an island reference, which goes to ANT in the header
// and VExCall4 in the settings, both without the dash.
TEST_F(HeaderStore, IslandReferenceWithoutDash) {
  const TContestKopf k = saved(21, 0, [](TEingContStdCtrlRec& R) { R.edok_s = u"EU-005"_s; });
  EXPECT_EQ(shortText(k.ANT), u"EU005"_s);
  EXPECT_EQ(oSetups->getEigDaten()->VExCall4, u"EU005"_s);
}

TEST_F(HeaderStore, VhfBandAndSquares) {
  const TContestKopf k = saved(48, 0, [](TEingContStdCtrlRec& R) {
    R.eband_s = u"MIXED"_s;
    R.punktepkm_i = 3;
    R.locmulti_b = true;
    R.checkdok_b = false;
    R.eLoc_s = u"JO40AB"_s;
  });
  EXPECT_EQ(shortText(k.BandS), u"MIXED"_s);
  EXPECT_EQ(k.FreqAnzeigen, 1);
  EXPECT_EQ(k.PunktepKm, 3);
  EXPECT_TRUE(k.stdBandauto_ukwlocmulti);
  // The meaning is turned round on the way to the header: the box was left unticked above, and the
  // stored flag is true.
  EXPECT_TRUE(k.stdInsideDL_ukwndlDOK);
  EXPECT_EQ(shortText(k.MLOC), u"JO40AB"_s);
  EXPECT_TRUE(storedExtras(k.Nummer)->ukwmitbandnr);
}

TEST_F(HeaderStore, StartSavesAndAnswersTrue) {
  form.result = configurationStart;
  form.edit = [](TEingContStdCtrlRec& R) {
    R.eName_s = u"Brisvale"_s;
    R.rZeitUTC_c = true;
    R.crstsnichtsperren_c = true;
  };
  TEingContStdCtrl ctrl{QChar(102)};
  EXPECT_TRUE(ctrl.execute(0, false));
  EXPECT_EQ(form.fills, 1);
  // execute gives up the form before it returns, so what the dialog showed has to be read from the
  // fixture's form.
  EXPECT_FALSE(ctrl.Form);
  ASSERT_EQ(headerCount(), 1);
  ASSERT_EQ(extrasCount(), 1);
  const int ref = ctrl.getDBRef();
  EXPECT_GT(ref, 0);
  EXPECT_EQ(shortText(storedHeader(ref).Name), u"Brisvale"_s);
  // The setting crstsnichtsperren_c has its place in the extras record, not in the header.
  EXPECT_TRUE(storedExtras(ref)->stdshowRSTs);
  EXPECT_TRUE(presenter.messages.isEmpty());
}

// The answer of execute tells whether the contest is to start, not whether the save worked:
// closing stores the changes and still answers false.
TEST_F(HeaderStore, CloseSavesAndAnswersFalse) {
  const std::int32_t nr = addHeader(102, [](TContestKopf& k) { setShortText(k.Name, u"Alt"_s); });
  addExtras(nr);
  // Mode 1 works on the open log, so the stored header has to be opened before execute is called.
  openLog(nr);
  form.result = configurationSaved;
  form.edit = [](TEingContStdCtrlRec& R) { R.eName_s = u"neu"_s; };
  TEingContStdCtrl ctrl{QChar(102)};
  EXPECT_FALSE(ctrl.execute(1, false));
  EXPECT_EQ(shortText(storedHeader(nr).Name), u"Neu"_s);
  EXPECT_EQ(headerCount(), 1);
  EXPECT_EQ(ctrl.getDBRef(), nr);
}

TEST_F(HeaderStore, CancelWritesNothing) {
  const std::int32_t nr = addHeader(102, [](TContestKopf& k) { setShortText(k.Name, u"Alt"_s); });
  openLog(nr);
  form.result = configurationCancelled;
  form.edit = [](TEingContStdCtrlRec& R) {
    R.eName_s = u"Neu"_s;
    R.eCall_s = u"DL9ZZZ"_s;
  };
  TEingContStdCtrl ctrl{QChar(102)};
  EXPECT_FALSE(ctrl.execute(1, false));
  EXPECT_EQ(shortText(storedHeader(nr).Name), u"Alt"_s);
  EXPECT_EQ(oSetups->GlobCall_, u"DL1ABC"_s);
  EXPECT_EQ(oSetups->getEigDaten()->VOrt, u"10115 Berlin"_s);

  // The same cancel for a log not yet stored: the count stays at the one header added above, and
  // no extras appear.
  TEingContStdCtrl neu{QChar(102)};
  EXPECT_FALSE(neu.execute(0, false));
  EXPECT_EQ(headerCount(), 1);
  EXPECT_EQ(extrasCount(), 0);
}

TEST_F(HeaderStore, AnEarlySaveAddsTheNewLogOnce) {
  form.whileShown = [](TEingContStdCtrl& ctrl) {
    // Saves while the dialog is still open. It turns wie from 0 to 1, and so the save at the end
    // of execute updates this log; if it stayed 0, a second log would be added.
    EXPECT_TRUE(ctrl.SpeichernUndInit());
    EXPECT_EQ(ctrl.wie, 1);
  };
  form.edit = [](TEingContStdCtrlRec& R) { R.eName_s = u"Brisvale"_s; };
  form.result = configurationStart;
  TEingContStdCtrl ctrl{QChar(102)};
  EXPECT_TRUE(ctrl.execute(0, false));
  EXPECT_EQ(form.fills, 2);  // filled again after the early save
  // Filled again with wie 1, the form still offers to start the contest, because it was opened for
  // a new log.
  EXPECT_EQ(form.shown.btnstart_s, u"Contest starten"_s);
  EXPECT_EQ(headerCount(), 1);
  EXPECT_EQ(extrasCount(), 1);
  EXPECT_EQ(storedExtras(ctrl.getDBRef())->Nummer, ctrl.getDBRef());
}

// The trigger makes the database refuse the extras, which are written after the header, so the
// header has to be taken back as well.
TEST_F(HeaderStore, ANewLogIsStoredWholeOrNotAtAll) {
  exec(eTreiberTabUserContest,
       u"CREATE TRIGGER refuse BEFORE INSERT ON QYKZ BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
  form.result = configurationStart;
  form.edit = [](TEingContStdCtrlRec& R) { R.eName_s = u"Brisvale"_s; };
  // The first of two failing tries; the second is the save that execute makes when the form ends
  // with start.
  form.whileShown = [](TEingContStdCtrl& ctrl) {
    EXPECT_FALSE(ctrl.SpeichernUndInit());
    EXPECT_EQ(ctrl.wie, 0);
  };
  TEingContStdCtrl ctrl{QChar(102)};
  EXPECT_FALSE(ctrl.execute(0, false));
  EXPECT_EQ(headerCount(), 0);  // the header went back with its extras
  EXPECT_EQ(presenter.messages.size(), 2);  // once for each try
  // The number in memory must be reset too, or the retry below would refer to a header that no
  // longer exists.
  EXPECT_EQ(std::int32_t{module.kopf.getRecKopf().Nummer}, 0);

  // Once the table takes it, the same controller adds the log once.
  exec(eTreiberTabUserContest, u"DROP TRIGGER refuse"_s);
  // Drops the early save, whose expectations only fit a refused insert; form.edit and form.result
  // stay as set.
  form.whileShown = {};
  presenter.messages.clear();
  EXPECT_TRUE(ctrl.execute(0, false));
  EXPECT_EQ(headerCount(), 1);
  EXPECT_EQ(extrasCount(), 1);
  EXPECT_TRUE(presenter.messages.isEmpty());
}

TEST_F(HeaderStore, AFailedSaveNeverStarts) {
  // The station file of the new log cannot be written: a folder has its name.
  ASSERT_TRUE(QDir(folder.path()).mkdir(u"mssprint     1.STN"_s));
  form.result = configurationStart;
  // The type is one whose new log comes with a station file, so the blocked file name makes this
  // save fail.
  TEingContStdCtrl ctrl{QChar(106)};
  EXPECT_FALSE(ctrl.execute(0, false));
  ASSERT_EQ(presenter.messages.size(), 1);
  EXPECT_TRUE(presenter.messages[0].text.contains(u"mssprint     1.STN"_s));

  // An exception while the records are read back.
  presenter.messages.clear();
  // Stands for input that cannot be converted: execute must catch the exception, report its text
  // once and answer false.
  form.edit = [](TEingContStdCtrlRec&) { throw ConversionError(u"'1.5' is not a number"_s); };
  TEingContStdCtrl other{QChar(102)};
  EXPECT_FALSE(other.execute(0, false));
  ASSERT_EQ(presenter.messages.size(), 1);
  EXPECT_TRUE(presenter.messages[0].text.contains(u"'1.5' is not a number"_s));
  EXPECT_FALSE(other.Form);
}

}  // namespace
}  // namespace qy::test
