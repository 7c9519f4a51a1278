// The call check while typing: the call timer, the duplicate rules with
// their dialogs and captions, the unknown prefix, the frequency segments.

#include "contest/records/call_begrenzung.h"
#include "contest/records/multi_typ.h"
#include "tests/fixtures/prefix_fixture.h"
#include "tests/logwindow/multiplier_test_fixture.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;

class CallCheckTest : public MultiplierTest {
 protected:
  CallCheckTest() { EXPECT_TRUE(loadPrefixFixture()); }

  // A log with DL1ABC worked on 80 m in CW on 15 January 2024 at 10:05.
  ContestLogModel& logWithDL1ABC(char16_t contestType, enumCallBegrenzung rule) {
    TContestRec r = rules(u"bc"_s, {});
    r.Callbegrenzung = rule;
    open(contestType, r);
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    addQSO(t, [](TdbContest& q) {
      q.setclCALL(u"DL1ABC"_s);
      q.setclBandcode(u'b');
      q.setclMode(u"CW"_s);
      q.setclDatum(oDates->DMYtoDate(15, 1, 2024));
      q.setclZeit(oDates->HMStoTime(10, 5, 0));
    });
    model.reset();
    return create(0);
  }
  // The call typed and the call field left, on band and mode.
  void typeCallInto(const QString& call, QChar band = u'b', const QString& mode = u"CW"_s) {
    if (model->bandMode().aktBand != band) model->WechsleBand(band, true);
    if (model->bandMode().aktMode != mode) model->WechsleMode(mode);
    model->setText(Control::eDatumD, u"16.01.2024"_s);
    model->setText(Control::eZeitD, u"11:00"_s);
    model->setText(Control::eCall, call);
    model->eCallExit(Control::eCall);
  }
};

// Typing a call key by key processes it once, after the last key; during an
// import every change is processed at once.
TEST_F(CallCheckTest, TheCallTimer) {
  ContestLogModel& m = open(u'x', rules(u"b"_s, {}));
  const int runs = c(Control::TimerCallChange).tag;
  QString call;
  for (QChar ch : u"DL1ABC"_s) m.setText(Control::eCall, call += ch);
  EXPECT_EQ(m.callCheck().callChanges, 0);
  EXPECT_TRUE(c(Control::TimerCallChange).enabled);
  EXPECT_EQ(c(Control::TimerCallChange).tag, runs + 6);
  m.TimerCallChangeTimer();
  EXPECT_EQ(m.callCheck().callChanges, 1);
  EXPECT_FALSE(c(Control::TimerCallChange).enabled);
  EXPECT_EQ(qso().clDXCC(), u"DL"_s);

  m.useCallTimer(false);
  m.setText(Control::eCall, u"F5"_s);
  m.setText(Control::eCall, u"F5A"_s);
  EXPECT_EQ(m.callCheck().callChanges, 3);
  EXPECT_EQ(qso().clDXCC(), u"F"_s);
  // One character: no prefix.
  qso().setclDXCC(QString());
  m.setText(Control::eCall, u"Q"_s);
  EXPECT_EQ(m.callCheck().callChanges, 4);
  EXPECT_EQ(qso().clDXCC(), QString());
  EXPECT_TRUE(attentions().isEmpty());
}

// A call that replaces another takes nothing of it but what the operator
// typed: the exchange part filled in for the first call goes, a part typed
// by hand stays.
TEST_F(CallCheckTest, AReplacedCallLeavesOnlyWhatWasTyped) {
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed);
    TContestRec r = rules(u"b"_s, {});
    r.ZweitRSTr = mt::dok;
    r.DrittRSTr = mt::locator6;
    ContestLogModel& m = open(u'x', r);
    m.useCallTimer(false);
    m.setText(Control::eCall, u"DL1ABC"_s);
    m.eCallExit(Control::eCall);
    // As the log or the call tables fill them in for DL1ABC.
    m.setText(Control::eRSTr2, u"F05"_s);
    if (typed)
      m.typeInto(Control::eRSTr3, u"JN58TD"_s);
    else
      m.setText(Control::eRSTr3, u"JN58TD"_s);
    m.setText(Control::eCall, u"OE1XYZ"_s);
    m.eCallExit(Control::eCall);
    EXPECT_EQ(c(Control::eRSTr2).text, QString());
    EXPECT_EQ(c(Control::eRSTr3).text, typed ? u"JN58TD"_s : QString());
    EXPECT_EQ(qso().clLOC(), typed ? u"JN58TD"_s : QString());
    EXPECT_EQ(qso().clDOK(), QString());
    model.reset();
  }
}

// The duplicate rules: refused calls clear the entry, warned ones are marked.
TEST_F(CallCheckTest, DuplicateRules) {
  const QString earlier = u"DL1ABC 15.01.2024 10:05 80 m CW"_s;
  {
    ContestLogModel& m = logWithDL1ABC(u'x', CallBandMode);
    typeCallInto(u"DL1ABC"_s);
    EXPECT_EQ(attentions(), QStringList{u" | Call bereits auf Band/Mode vorhanden: DL1ABC\r\n"_s + earlier});
    EXPECT_EQ(c(Control::eCall).text, QString());
    EXPECT_EQ(c(Control::eDatumD).text, u"16.01.2024"_s);
    EXPECT_EQ(m.bandMode().aktBand, u'b');
    EXPECT_EQ(m.bandMode().aktMode, u"CW"_s);
    EXPECT_FALSE(m.callCheck().wagcallchecked);
    // Another mode is accepted.
    typeCallInto(u"DL1ABC"_s, u'b', u"SSB"_s);
    EXPECT_TRUE(attentions().isEmpty());
    EXPECT_EQ(c(Control::eCall).text, u"DL1ABC"_s);
    model.reset();
  }
  {
    ContestLogModel& m = logWithDL1ABC(u'x', CallBandModeNurMeldung);
    typeCallInto(u"DL1ABC"_s);
    EXPECT_EQ(attentions().size(), 1);
    EXPECT_EQ(c(Control::lqsopartner).text, u"SCHON GEARBEITET: \n15.01.2024 10:05 80 m CW"_s);
    EXPECT_EQ(c(Control::lqsopartner).fontColor, 0x0000FF);
    EXPECT_TRUE(qso().clistdoppelt());
    EXPECT_EQ(c(Control::eCall).text, u"DL1ABC"_s);
    ASSERT_TRUE(m.btnSpeichernaClick());
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    ASSERT_TRUE(goTo(t, 2));
    EXPECT_TRUE(t.clistdoppelt());
    EXPECT_EQ(t.clPkt(), 0);
    // The entry cleared for the next contact warns no more.
    EXPECT_EQ(c(Control::lqsopartner).text, u"QSO-Partner"_s);
    EXPECT_EQ(c(Control::lqsopartner).fontColor, -1);
    model.reset();
  }
  {
    // Contest type 57: the same base call with another prefix is accepted.
    logWithDL1ABC(u'9', CallBand);
    typeCallInto(u"F/DL1ABC"_s);
    EXPECT_TRUE(attentions().isEmpty());
    EXPECT_EQ(c(Control::eCall).text, u"F/DL1ABC"_s);
    model.reset();
  }
  {
    // The band-and-day rule tests nothing in the entry: the same call on
    // the same band and day is taken and stored unmarked.
    ContestLogModel& m = logWithDL1ABC(u'x', CallBandTag);
    m.setText(Control::eDatumD, u"15.01.2024"_s);
    m.setText(Control::eZeitD, u"11:00"_s);
    m.setText(Control::eCall, u"DL1ABC"_s);
    m.eCallExit(Control::eCall);
    EXPECT_TRUE(attentions().isEmpty());
    EXPECT_FALSE(c(Control::lqsopartner).text.contains(u"SCHON GEARBEITET"_s));
    EXPECT_FALSE(qso().clistdoppelt());
    ASSERT_TRUE(m.PruefeVorSpeichern());
    ASSERT_TRUE(m.btnSpeichernaClick());
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    ASSERT_TRUE(goTo(t, 2));
    EXPECT_FALSE(t.clistdoppelt());
    model.reset();
  }
  {
    // The band rule without a message tells the earlier contact by date
    // and time alone, while typing and again when the save checks it.
    ContestLogModel& m = logWithDL1ABC(u'x', CallBandKeineMeldung);
    typeCallInto(u"DL1ABC"_s);
    const QString brief = u"SCHON GEARBEITET: \n15.01.2024 10:05"_s;
    EXPECT_TRUE(attentions().isEmpty());
    EXPECT_EQ(c(Control::lqsopartner).text, brief);
    EXPECT_TRUE(qso().clistdoppelt());
    EXPECT_TRUE(m.PruefeVorSpeichern());
    EXPECT_EQ(c(Control::lqsopartner).text, brief);
    model.reset();
  }
  {
    // Suppressed messages hide the dialog only.
    oSetups->getContest()->MeldungenUnterdruecken = true;
    logWithDL1ABC(u'x', CallBandMode);
    typeCallInto(u"DL1ABC"_s);
    EXPECT_TRUE(attentions().isEmpty());
    EXPECT_EQ(c(Control::eCall).text, QString());
    oSetups->getContest()->MeldungenUnterdruecken = false;
  }
}

// A pause on a worked call checks it: where the duplicate notice shows and
// the contact may be logged, the operator's answer to it moves the entry on
// as Enter does. Without a notice, or where the call is refused and the
// entry cleared, the entry stays in the call field.
TEST_F(CallCheckTest, TheDuplicateNoticeOfAPauseMovesTheEntryOn) {
  const struct {
    const char* name;
    enumCallBegrenzung rule;
    bool suppressed;
    bool movesOn;
  } cases[] = {
      {"warned with the notice", CallBandModeNurMeldung, false, true},
      {"warned, the notices suppressed", CallBandModeNurMeldung, true, false},
      {"warned without a notice", CallBandModeHinweis, false, false},
      {"refused", CallBandMode, false, false},
  };
  for (const auto& f : cases) {
    SCOPED_TRACE(f.name);
    oSetups->getContest()->MeldungenUnterdruecken = f.suppressed;
    ContestLogModel& m = logWithDL1ABC(u'x', f.rule);
    m.setText(Control::eDatumD, u"16.01.2024"_s);
    m.setText(Control::eZeitD, u"11:00"_s);
    m.focus().active = Control::eCall;
    view.movedOnFrom.clear();
    m.setText(Control::eCall, u"DL1ABC"_s);
    m.TimerCallChangeTimer();
    EXPECT_EQ(attentions().size(), f.suppressed || f.rule == CallBandModeHinweis ? 0 : 1);
    // (Two empty lists are not compared: Qt compares their null data
    // with memcmp.)
    if (f.movesOn)
      EXPECT_EQ(view.movedOnFrom, QList{Control::eCall});
    else
      EXPECT_TRUE(view.movedOnFrom.isEmpty());
    // The call field left, the call is not checked again.
    m.eCallExit(Control::eCall);
    EXPECT_TRUE(attentions().isEmpty());
    EXPECT_EQ(view.movedOnFrom.size(), f.movesOn ? 1 : 0);
    model.reset();
  }
  oSetups->getContest()->MeldungenUnterdruecken = false;
  // A notice the call field's Enter brought: the focus is on its way to
  // the next field already.
  ContestLogModel& m = logWithDL1ABC(u'x', CallBandModeNurMeldung);
  view.movedOnFrom.clear();
  m.focus().active = Control::eCall;
  typeCallInto(u"DL1ABC"_s);
  EXPECT_EQ(attentions().size(), 1);
  EXPECT_TRUE(view.movedOnFrom.isEmpty());
}

// A call whose prefix is unknown beeps and says so without heading; the
// contact stays.
TEST_F(CallCheckTest, UnknownPrefix) {
  open(u'x', rules(u"b"_s, {}));
  typeCallInto(u"QQ1QQ"_s);
  EXPECT_EQ(attentions(), QStringList{u" | Präfix unbekannt"_s});
  EXPECT_EQ(c(Control::eCall).text, u"QQ1QQ"_s);
}

// The frequency segments of the contests; the band-plan hint once a window.
TEST_F(CallCheckTest, FrequencySegments) {
  struct Case {
    char16_t contestType;
    QChar band;
    const char16_t* mode;
    const char16_t* freq;
    bool ok;
  };
  const Case cases[] = {
      {u'W', u'b', u"CW", u"3.580", false},  {u'W', u'b', u"CW", u"3.550", true},
      {u'W', u'b', u"SSB", u"3.660", false}, {char16_t(3), u'c', u"CW", u"7.100", false},
      {u'u', u'b', u"CW", u"3.530", false},  {u'u', u'c', u"SSB", u"7.150", false},
      {u'z', u'b', u"CW", u"3.580", true},   {u'x', u'b', u"CW", u"3.530", true},
      {u'x', u'b', u"CW", u"3.580", false},  {u'x', u'b', u"SSB", u"3.620", true},
      {u'x', u'e', u"SSB", u"14.100", false}, {u'x', u'c', u"CW", u"7.100", true},
  };
  for (const Case& f : cases) {
    ContestLogModel& m = open(f.contestType, rules(u"bce"_s, {}));
    ModelProbe::bandMode(m).aktBand = f.band;
    ModelProbe::bandMode(m).aktMode = QString::fromUtf16(f.mode);
    m.c(Control::eFreq).text = QString::fromUtf16(f.freq);
    EXPECT_EQ(ModelProbe::PruefeFrequenz(m), f.ok)
        << char(f.contestType) << " " << m.c(Control::eFreq).text.toStdString();
    model.reset();
  }
  ContestLogModel& m = open(u'W', rules(u"b"_s, {}));
  m.setText(Control::eFreq, u"3.58"_s);
  EXPECT_EQ(c(Control::eFreq).fontColor, 0x0000FF);
  m.eCallExit(Control::eCall);
  m.eCallExit(Control::eCall);
  int hints = 0;
  for (const MessageRequest& r : presenter.messages)
    if (r.kind == MessageRequest::Kind::Hint) {
      ++hints;
      EXPECT_EQ(r.caption, u"Contest"_s);
      EXPECT_EQ(r.ueberschrift, u"Frequenzbereich verlassen"_s);
      EXPECT_EQ(r.text, u"Bitte beachten Sie die Bandplanempfehlungen in der Contest-Ausschreibung."_s);
    }
  EXPECT_EQ(hints, 1);
}

}  // namespace
}  // namespace qy::test
