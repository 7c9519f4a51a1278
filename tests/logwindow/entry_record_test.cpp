// The entry fields and the contact record: the fields read into the
// record, the next contact prepared, the clock, and the handlers that keep
// the fields consistent while the operator types.

#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "tests/fixtures/logwindow/log_model_fixture.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;

using EntryRecordTest = LogModelTest;

TEST_F(EntryRecordTest, TheCallIsNormalised) {
  ContestLogModel& m = open(u'x', simpleRules());
  const std::pair<QString, QString> cases[] = {
      {u"DL1ABC-P"_s, u"DL1ABC/P"_s},    {u"dl1abc p"_s, u"DL1ABC/P"_s}, {u"DL1ABC#"_s, u"DL1ABC/p"_s},
      {u"DL/ON4AB P"_s, u"DL/ON4ABP"_s}, {u" DL1ABC "_s, u"DL1ABC"_s},   {u"DL1#ABC"_s, u"DL1#ABC"_s},
  };
  for (const auto& [typedText, saved] : cases) {
    m.setText(Control::eCall, typedText);
    m.QSOausEditor();
    EXPECT_EQ(qso().clCALL(), saved) << typedText.toStdString();
  }
}

// The report is brought to 3 characters and to the mode; the tagged
// record keeps exchange texts without trailing blanks.
TEST_F(EntryRecordTest, ReportsDateAndTimeAreCompleted) {
  struct Case {
    QString mode;
    QString report;
    QString received;
    QString sent;  // with the number the next contact was prepared with
  };
  for (const Case& f : {Case{u"CW"_s, u"57"_s, u"579"_s, u"579001"_s}, Case{u"CW"_s, u"5"_s, u"5"_s, u"5  001"_s},
                        Case{u"SSB"_s, u"599"_s, u"59"_s, u"59 001"_s}, Case{u"FM"_s, u"57"_s, u"57"_s, u"57 001"_s},
                        Case{u"RTTY"_s, u"57"_s, u"57"_s, u"57 001"_s}}) {
    ContestLogModel& m = open(u'x', simpleRules(u'b', f.mode));
    m.setText(Control::eRSTr1, f.report);
    m.setText(Control::eRSTs1, f.report);
    m.setText(Control::eZeitD, u"1234"_s);
    m.setText(Control::eDatumD, u"5"_s);
    m.QSOausEditor();
    EXPECT_EQ(qso().clRSTr(), f.received) << f.mode.toStdString() << " " << f.report.toStdString();
    EXPECT_EQ(qso().clRSTs(), f.sent);
    EXPECT_EQ(qso().clZeit(), 12 * 3600 + 34 * 60);
    EXPECT_EQ(c(Control::eZeitD).text, u"12:34"_s);
    EXPECT_EQ(qso().clDatum(), oDates->DMYtoDate(5, 3, 2024));
    model.reset();
  }
  // An unreadable time and date are stored as -1.
  ContestLogModel& m = open(u'x', simpleRules());
  m.setText(Control::eZeitD, u"99:99"_s);
  m.setText(Control::eDatumD, u"31.02.2024"_s);
  m.QSOausEditor();
  EXPECT_EQ(qso().clZeit(), -1);
  EXPECT_EQ(qso().clDatum(), -1);
}

// A wrong locator or the special DOK form is reported only when Enter
// would leave its field; the field keeps the focus. Typing, and a refresh
// from another field, stay silent.
TEST_F(EntryRecordTest, LocatorAndDokChecksSpeakOnlyInTheirField) {
  TContestRec r = simpleRules();
  r.ZweitRSTr = mt::dok;
  r.DrittRSTr = mt::locator6;
  ContestLogModel& m = open(u'x', r);
  m.setText(Control::eCall, u"DL1XYZ"_s);
  m.setText(Control::eRSTr2, u"B36"_s);
  m.setText(Control::eRSTr3, u"JN58TD"_s);
  EXPECT_EQ(qso().clDOK(), u"B36"_s);
  EXPECT_EQ(qso().clDistrikt(), u'B');
  EXPECT_EQ(qso().clLOC(), u"JN58TD"_s);
  EXPECT_GT(qso().clkm(), 400);
  EXPECT_EQ(c(Control::lqrb).text.trimmed().right(2), u"km"_s);
  EXPECT_TRUE(c(Control::lbeam).visible);

  // From another field: silent, and the record keeps what it had.
  m.setText(Control::eRSTr3, u"J#58"_s);
  m.setText(Control::eRSTr2, u"J12"_s);
  EXPECT_TRUE(attentions().isEmpty());
  EXPECT_GT(qso().clkm(), 400);
  // In the field: the distance 0 at once, the message at Enter, which
  // does not move on.
  m.focus().active = Control::eRSTr3;
  m.QSOausEditor();
  EXPECT_TRUE(attentions().isEmpty());
  EXPECT_EQ(qso().clkm(), 0);
  EXPECT_TRUE(m.eCallKeyDown(Control::eRSTr3, false));
  EXPECT_FALSE(m.eCallKeyDown(Control::eRSTr3, true));
  EXPECT_EQ(attentions(), QStringList{u"Ungültige Daten! | Fehler bei Locator-Angabe"_s});
  EXPECT_EQ(m.callCheck().GetLastCommand, 0);
  m.focus().active = Control::eRSTr2;
  EXPECT_FALSE(m.eCallKeyDown(Control::eRSTr2, true));
  EXPECT_EQ(attentions(), QStringList{u"Ungültige Daten! | Fehler bei DOK-Angabe"_s});
  // A right one moves on.
  m.setText(Control::eRSTr3, u"JN58TD"_s);
  EXPECT_TRUE(m.eCallKeyDown(Control::eRSTr3, true));
  // A valid locator text of under 4 characters stores nothing.
  m.focus().active.reset();
  m.setText(Control::eRSTr3, u"JO"_s);
  EXPECT_EQ(qso().clLOC(), u"JN58TD"_s);
}

// In a mixed category with its digital modes chosen, Enter in the last
// exchange field moves on into the mode edit: there Enter takes only a
// digital mode, in any letters; anything else (the next call typed on as
// in CW, a number, a mode of another group, nothing) is named in a notice,
// keeps the field and is never stored as the contact's mode, nor by the
// keyer bar's save. The same in a contest of digital modes alone, and of
// machine-made modes alone.
TEST_F(EntryRecordTest, TheModeEditTakesOnlyADigitalMode) {
  TContestRec mixed = simpleRules(u'b', u"CW"_s);
  mixed.ModeArray[2] = u"SSB"_s;
  mixed.ModeArray[3] = u"DIGITAL"_s;
  const struct {
    QString text;
    bool taken;
  } cases[] = {{u"DL1ABC"_s, false}, {u"599"_s, false}, {u"SSB"_s, false}, {QString(), false},
               {u"DIGI"_s, false},   {u"MGM"_s, false}, {u"rtty"_s, true}, {u"Ft8"_s, true}};
  for (const TContestRec& rec : {mixed, simpleRules(u'b', u"DIGITAL"_s), simpleRules(u'b', u"MGM"_s)}) {
    ContestLogModel& m = open(u'x', rec);
    if (!c(Control::emode).visible) {
      m.bandModeChoice().btnModea1Click();
      m.bandModeChoice().selectListItem(Control::listmode, 2);
      m.bandModeChoice().listmodeDblClick();
    }
    ASSERT_TRUE(c(Control::emode).visible);
    m.setText(Control::eCall, u"OZ1ABC"_s);
    m.setText(Control::eDatumD, u"07.03.2024"_s);
    m.setText(Control::eZeitD, u"12:30"_s);
    for (const auto& k : cases) {
      SCOPED_TRACE(k.text.toStdString());
      m.setText(Control::emode, k.text);
      m.QSOausEditor();
      EXPECT_EQ(m.PruefeVorSpeichern(), k.taken);
      EXPECT_EQ(m.eCallKeyDown(Control::emode, true), k.taken);
      const QStringList told = attentions();
      if (k.taken) {
        EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
        EXPECT_EQ(qso().clMode(), k.text.toUpper());
        continue;
      }
      ASSERT_EQ(told.size(), 1);
      EXPECT_TRUE(told[0].startsWith(u"Ungültige Daten! | Fehler bei Betriebsart-Angabe"_s)) << told[0].toStdString();
      EXPECT_TRUE(told[0].contains(k.text.isEmpty() ? u"Keine Betriebsart"_s : u'"' + k.text + u'"'))
          << told[0].toStdString();
      EXPECT_EQ(m.callCheck().GetLastCommand, 0);
      // The keyer bar's save tells why it does not store.
      m.c(Control::panelButtonsC).visible = true;
      EXPECT_TRUE(m.FormKeyDown(Qt::Key_F12, false, false));
      m.c(Control::panelButtonsC).visible = false;
      EXPECT_TRUE(c(Control::lqsopartner).text.contains(u"Betriebsart fehlt oder unbekannt"_s));
    }
    EXPECT_TRUE(listedRows(logNumber, module.kopf.GetQSOTyp()).isEmpty());
    model.reset();
  }
}

// With the fixed record the name in part 2 is cut so that part 3 still
// fits the exchange field.
TEST_F(EntryRecordTest, TheNameIsCutForTheFixedRecord) {
  TContestRec r = simpleRules();
  r.ZweitRSTr = mt::name;
  r.DrittRSTr = mt::dok;
  ContestLogModel& m = open(u'x', r, [](TContestKopf& k) { k.QSOStruktur = 0; });
  ASSERT_EQ(qso().GetTyp(), eContestQSO);
  m.setText(Control::eRSTr3, u"A01"_s);
  m.setText(Control::eRSTr2, u"ABCDEFGHIJKLMNOPQRST"_s);
  EXPECT_EQ(qso().clRSTr(), u"599ABCDEFGHIJKL/A01"_s);
  EXPECT_EQ(c(Control::eRSTr2).text, u"ABCDEFGHIJKL"_s);
  model.reset();

  // The tagged record keeps the whole name.
  ContestLogModel& n = open(u'x', r);
  n.setText(Control::eRSTr3, u"A01"_s);
  n.setText(Control::eRSTr2, u"ABCDEFGHIJKLMNOPQRST"_s);
  EXPECT_EQ(qso().clRSTr(), u"599ABCDEFGHIJKLMNOPQRST/A01"_s);
  EXPECT_EQ(qso().clName(), u"ABCDEFGHIJKLMNOPQRST"_s);
}

TEST_F(EntryRecordTest, TheNextContactIsPrepared) {
  struct Case {
    char16_t contestType;
    QString mode;
    int secondRSTs;
    int preset;
    QString sent;
    QString received;
  };
  const Case cases[] = {
      // A serial number sent is shown once the entry holds it; a preset
      // one at once.
      {u'x', u"CW"_s, mt::serialOverLog, 0, u"599"_s, u"599"_s},
      {u'x', u"SSB"_s, mt::serialOverLog, 0, u"59"_s, u"59"_s},
      {u'x', u"CW"_s, mt::serialOverLog, 7, u"599007"_s, u"599"_s},
      {u'x', u"CW"_s, mt::serialPerBand, 7, u"599007"_s, u"599"_s},
      // Without sent parts the running number; none in types '7' and 'p'.
      {u'x', u"CW"_s, 0, 0, u"599001"_s, u"599"_s},
      {u'7', u"CW"_s, 0, 0, u"599"_s, u"599"_s},
      {u'9', u"CW"_s, 0, 0, u"599001"_s, u"599000"_s},
  };
  for (const Case& f : cases) {
    oSetups->getContest()->NaechsteLfdNr = f.preset;
    TContestRec r = simpleRules(u'b', f.mode);
    r.ZweitRSTs = f.secondRSTs;
    open(f.contestType, r, [](TContestKopf& k) { k.kqslw = 'N'; });
    const std::string testCase = std::to_string(f.contestType) + " " + f.mode.toStdString() + " " + std::to_string(f.secondRSTs);
    EXPECT_EQ(qso().clRSTs(), f.sent) << testCase;
    EXPECT_EQ(qso().clRSTr(), f.received) << testCase;
    EXPECT_EQ(qso().cllfdNummer(), f.preset && f.secondRSTs != mt::serialPerBand ? f.preset : 1) << testCase;
    EXPECT_EQ(qso().clNrAufBand(), f.secondRSTs == mt::serialPerBand ? f.preset : 1) << testCase;
    EXPECT_EQ(qso().clMode(), f.mode);
    EXPECT_EQ(qso().clBandcode(), u'b');
    EXPECT_EQ(qso().clDatum(), -1);
    EXPECT_EQ(c(Control::lQSLs).text, u"&QSL senden: nein"_s);
    EXPECT_EQ(c(Control::imgeinmulti).text, u"contest-multileer"_s);
    model.reset();
  }
  oSetups->getContest()->NaechsteLfdNr = 0;
}

TEST_F(EntryRecordTest, NumbersFollowTheLogAndTheEntryGetsTheFocus) {
  TContestRec r = simpleRules();
  r.ZweitRSTs = mt::serialOverLog;
  open(u'x', r, [](TContestKopf& k) { k.kqslw = 'Y'; });
  model.reset();
  addContact(u"DL1AAA"_s, u'b', u"CW"_s, 1);
  addContact(u"DL2BBB"_s, u'c', u"CW"_s, 2);
  view.focused.clear();
  ContestLogModel& m = create(0);
  EXPECT_EQ(m.contact().aktlfdnummer, 3);
  // The log opens on the band of its last contact.
  EXPECT_EQ(m.bandMode().aktBand, u'c');
  EXPECT_EQ(m.contact().aktnraufband, 3);
  EXPECT_EQ(m.contact().aktnraufmode, 3);
  EXPECT_EQ(qso().clRSTs(), u"599"_s);
  EXPECT_EQ(c(Control::eRSTs2).text, u""_s);
  EXPECT_EQ(c(Control::lQSLs).text, u"&QSL senden: ja"_s);
  EXPECT_EQ(m.contact().aktqsls, u'Y');
  EXPECT_EQ(view.focused, QList<Control>{Control::eCall});
  EXPECT_EQ(m.focus().active, Control::eCall);
  EXPECT_TRUE(view.entryModes.last());
  // The first key in the call holds the number: the sent part shows it.
  m.setText(Control::eCall, u"F"_s);
  m.holdTimerTick();
  EXPECT_EQ(qso().clRSTs(), u"599003"_s);
  EXPECT_EQ(c(Control::eRSTs2).text, u"003"_s);
  EXPECT_EQ(c(Control::lRSTs2_).text, u"003"_s);
}

TEST_F(EntryRecordTest, TheClockFillsDateAndTime) {
  ContestLogModel& m = open(u'x', simpleRules(), [](TContestKopf& k) {
    k.ZeitAuto.set(true);
    k.DatumAuto.set(true);
  });
  m.timerzeitTimer();
  EXPECT_EQ(c(Control::lZeit).text, u"12:34:56"_s);
  EXPECT_EQ(c(Control::eZeitD).text, u"12:34"_s);
  EXPECT_EQ(c(Control::lDatum).text, u"07.03.2024"_s);
  EXPECT_EQ(c(Control::eDatumD).text, u"07.03.2024"_s);
  EXPECT_EQ(qso().clZeit(), 12 * 3600 + 34 * 60 + 56);
  EXPECT_EQ(qso().clDatum(), oDates->DMYtoDate(7, 3, 2024));
  model.reset();

  // Without the header's switches the typed date and time stay.
  ContestLogModel& n = open(u'x', simpleRules());
  n.setText(Control::eZeitD, u"10:00"_s);
  n.timerzeitTimer();
  EXPECT_EQ(c(Control::eZeitD).text, u"10:00"_s);
  EXPECT_EQ(c(Control::lDatum).text, QString());
}

// Band automatic follows a band/time window that becomes current, but only
// while no call is typed.
TEST_F(EntryRecordTest, TheClockChangesTheBandOnlyWithoutACall) {
  TContestRec r = simpleRules();
  r.BandArray[2] = u'c';
  r.BandBisZeit[1].Datumvon = u"07.03.2024"_s;
  r.BandBisZeit[1].zeitvon = u"13:00:00"_s;
  r.BandBisZeit[1].zeitbis = u"14:00:00"_s;
  r.BandBisZeit[1].band[1] = u'c';
  ContestLogModel& m = open(u'x', r, [](TContestKopf& k) { k.stdBandauto_ukwlocmulti.set(true); });
  m.timerzeitTimer();
  EXPECT_EQ(m.bandMode().aktBand, u'b');

  now = now.addSecs(45 * 60);
  m.setText(Control::eCall, u"DL1ABC"_s);
  m.timerzeitTimer();
  EXPECT_EQ(m.bandMode().aktBand, u'b');
  EXPECT_EQ(c(Control::eCall).text, u"DL1ABC"_s);

  m.setText(Control::eCall, QString());
  m.timerzeitTimer();
  EXPECT_EQ(m.bandMode().aktBand, u'c');
  EXPECT_EQ(c(Control::lband).text, u"40 m"_s);
  EXPECT_EQ(qso().clBandcode(), u'c');
  EXPECT_EQ(c(Control::lePunkte_).text, u"Punkte 40 m"_s);
}

TEST_F(EntryRecordTest, HandlersKeepTheFieldsConsistent) {
  // The digital mode typed in emode sets the mode and its report.
  TContestRec digi = simpleRules(u'b', u"DIGITAL"_s);
  ContestLogModel& m = open(u'x', digi);
  m.setText(Control::emode, u"ft8"_s);
  EXPECT_EQ(m.bandMode().aktMode, u"FT8"_s);
  EXPECT_EQ(c(Control::eRSTr1).text, u"-01"_s);
  EXPECT_EQ(c(Control::lRSTs1).text, u"-01"_s);
  m.QSOausEditor();
  EXPECT_EQ(qso().clMode(), u"FT8"_s);
  model.reset();

  // The name typed in eName goes into the received name part.
  TContestRec r = simpleRules();
  r.ZweitRSTr = mt::name;
  r.DrittRSTr = mt::qth;
  ContestLogModel& n = open(u'x', r);
  n.btnNameqthaClick();
  n.setText(Control::eQTH, u"Bonn"_s);
  n.setText(Control::eName, u"Hans"_s);
  EXPECT_EQ(c(Control::eRSTr2).text, u"HANS"_s);
  EXPECT_EQ(c(Control::eRSTr3).text, u"BONN"_s);
  EXPECT_EQ(qso().clRSTr(), u"599HANS/BONN"_s);

  // A blank in a received field is taken, except in types 105 and 20.
  QChar key = u' ';
  n.eRSTr3KeyPress(key);
  EXPECT_TRUE(key.isNull());
  model.reset();
  open(char16_t(105), r);
  key = u' ';
  model->eRSTr3KeyPress(key);
  EXPECT_EQ(key, u' ');
}

}  // namespace
}  // namespace qy::test
