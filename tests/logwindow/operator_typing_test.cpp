// The log window as an operator types it: key events only, through the
// window test driver, into three kinds of contest, on a clock that moves
// on only when the operator pauses; each case asserts the contacts the log
// then holds, the entry's labels and the dialogs met. Dialogs are the real
// message forms, each closed by a key of its own.

#include <QApplication>

#include "contest/records/call_begrenzung.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "refdata/callbook/call_lookup.h"
#include "tests/fixtures/logwindow/log_window_fixture.h"
#include "tests/fixtures/mainwindow/answering_presenter.h"
#include "tests/fixtures/prefix_fixture.h"
#include "tests/fixtures/windows/test_clock.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;

// Four logs as the operator meets them.
enum class Log {
  Member,   // a member-number contest with its own rules (DIG, SSB on HF)
  Dok,      // DOK in part 2, the same station again on another band
  Locator,  // 2 m: serial number and locator, a station worked once a band
  Zone,     // the IARU HF championship: the ITU zone, prefilled for the call
};

struct Case {
  const char* name;
  Log log;
  // Keys: characters as typed; {Tab}, {Enter}, {Esc}, {F7}, {F8}, {Down},
  // {Back}; {Leeren} clicks the clear button; {Pause}: the operator
  // stops typing for a moment and the window's timers run; <text> is
  // typed ahead: it waits in the queue while the next key is handled.
  // The notices met are closed with Enter, or with Escape where the case
  // says so.
  QString keys;
  // The contacts of the log: call, band code and received exchange.
  QStringList saved;
  // Captions of labels after the last key.
  QList<std::pair<QString, QString>> labels;
  // The message forms met, "heading: text".
  QStringList notices;
  // The texts of entry fields after the last key.
  QList<std::pair<QString, QString>> fields = {};
  int answerKey = Qt::Key_Return;
  // Typed while the program works on the first notice, before it shows.
  QString typedAsNoticeComes = {};
};

class OperatorTyping : public LogWindowTest {
 protected:
  OperatorTyping() {
    EXPECT_TRUE(loadPrefixFixture());
    EXPECT_TRUE(loadPrefixFixture(u"prefix_tables_alps.txt"_s));
    Hook<MessagePresenter>::install(&dialogs);
    // A station the call database knows with its DOK and its locator.
    TdbCall cb(eCallCB);
    cb.Clear();
    cb.SetCall(u"DL7XYZ"_s);
    cb.SetDOK(u"F05"_s);
    cb.SetLoc(u"JN58TD"_s);
    EXPECT_TRUE(cb.Add(eDBAddStd));
  }
  ~OperatorTyping() override {
    Hook<MessagePresenter>::install(&presenter);
    // The window goes before the clock that runs its timers.
    if (window_) window_->Free();
    window_ = nullptr;
  }

  TContestLogStd& openTypedLog(Log log) {
    if (log == Log::Member) return openLogWindow(u'7', [](TContestKopf& k) { k.Teilnahmeart = 0; });
    // A single operator in SSB, in zone 28 in Europe.
    if (log == Log::Zone)
      return openLogWindow(char16_t(7), [](TContestKopf& k) {
        k.Teilnahmeart = 1;
        setShortText(k.DOK, u"28"_s);
        setShortText(k.ANT, u"DL"_s);
        setShortText(k.ODXLoc, u"EU"_s);
      });
    TContestRec r = simpleRules(log == Log::Locator ? u'k' : u'b', u"CW"_s);
    if (log == Log::Dok) {
      r.BandArray[2] = u'c';
      r.ZweitRSTr = mt::dok;
      r.MultiSet.include(mt::dok);
      r.ModeArray[2] = u"SSB"_s;
      r.Callbegrenzung = CallBandModeNurMeldung;
    } else {
      r.BandArray[2] = u'l';
      r.ZweitRSTr = mt::serialOverLog;
      r.DrittRSTr = mt::locator6;
      r.ZweitRSTs = mt::serialOverLog;
      r.MultiSet.include(mt::locator4);
      r.Callbegrenzung = CallBand;
    }
    return openLogWindow(u'x', {}, &r);
  }

  void typeCall(const QString& keys) {
    TContestLogStd& w = *window_;
    for (qsizetype i = 0; i < keys.size(); ++i) {
      const QChar ch = keys[i];
      if (ch == u'{') {
        const qsizetype ending = keys.indexOf(u'}', i);
        const QString name = keys.mid(i + 1, ending - i - 1);
        i = ending;
        static const QHash<QString, int> keyNames{
            {u"Tab"_s, Qt::Key_Tab}, {u"Enter"_s, Qt::Key_Return}, {u"Esc"_s, Qt::Key_Escape},
            {u"F7"_s, Qt::Key_F7},   {u"F8"_s, Qt::Key_F8},         {u"F9"_s, Qt::Key_F9},
            {u"Down"_s, Qt::Key_Down}, {u"BackTab"_s, Qt::Key_Backtab},
            {u"Back"_s, Qt::Key_Backspace}};
        if (name == u"Leeren")
          click(ctl(u"btnCleara1"_s));
        else if (name == u"Pause")
          advanceClock(400);
        else
          pressKey(&w, keyNames.value(name), name == u"BackTab"_s ? Qt::ShiftModifier : Qt::NoModifier);
      } else if (ch == u'<') {
        const qsizetype ending = keys.indexOf(u'>', i);
        typeAhead(&w, keys.mid(i + 1, ending - i - 1));
        i = ending;
        continue;  // the next key is handled with these waiting
      } else if (QWidget* focused = widgetOf(&w)->focusWidget()) {
        typeText(controlOfWidget(focused), QString(ch));
      }
      QApplication::processEvents();
    }
  }

  QStringList savedContacts() const {
    QStringList listedRows;
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    for (bool ok = t.Erste(qy::keyNummer, eDBLimitCache); ok; ok = t.Naechste(true, true))
      listedRows << t.clCALL() + u'|' + t.clBandcode() + u'|' + t.clRSTr();
    return listedRows;
  }

  // Tab until the named field has the focus.
  void tabUntil(const QString& field) {
    for (int i = 0; i < 20 && window_->ActiveControl() != ctl(field); ++i) typeCall(u"{Tab}"_s);
    EXPECT_EQ(window_->ActiveControl(), ctl(field)) << field.toStdString();
  }

  AnsweringPresenter dialogs;
  TestClock clock{now};
};

// F9 shows the name and QTH fields; what the operator types into them is
// the contact's name and QTH, over what the call tables know of the call.
TEST_F(OperatorTyping, NameAndQthTypedIntoTheirFields) {
  TdbCall cb(eCallCB);
  cb.Clear();
  cb.SetCall(u"OE3XYZ"_s);
  cb.SetName(u"Franz"_s);
  cb.SetQTH(u"Linz"_s);
  EXPECT_TRUE(cb.Add(eDBAddStd));
  const struct {
    const char* name;
    QString call;
    QString saved;
  } cases[] = {
      {"a call the tables do not know", u"dl1abc"_s, u"DL1ABC|Hans|Wien"_s},
      {"a call the tables know", u"oe3xyz"_s, u"OE3XYZ|Hans|Wien"_s},
  };
  for (const auto& f : cases) {
    SCOPED_TRACE(f.name);
    openTypedLog(Log::Dok);
    showModal([&] {
      focus(ctl<TWinControl>(u"eCall"_s));
      typeCall(u"{F9}"_s + f.call + u"{Enter}f05"_s);
      tabUntil(u"eName"_s);
      typeCall(u"Hans"_s);
      tabUntil(u"eQTH"_s);
      typeCall(u"Wien"_s);
      tabUntil(u"eDatumD"_s);
      typeCall(u"7.3.24{Enter}12:00{Enter}"_s);
      QStringList listedRows;
      TdbContest t(module.kopf.GetQSOTyp(), logNumber);
      for (bool ok = t.Erste(qy::keyNummer, eDBLimitCache); ok; ok = t.Naechste(true, true))
        listedRows << t.clCALL() + u'|' + t.clName() + u'|' + t.clQTH();
      EXPECT_EQ(listedRows, QStringList{f.saved});
      click(ctl(u"MenueBeenden"_s));
    });
    window_->Free();
    window_ = nullptr;
  }
}

// The date and time fields complete what was typed as the operator leaves
// them, and their captions, marked while a field has the focus, read as
// before once it is left, contact after contact.
TEST_F(OperatorTyping, DateAndTimeFieldsCompleteAndGiveTheirCaptionsBack) {
  openTypedLog(Log::Dok);
  showModal([&] {
    const auto look = [&] {
      QList<std::tuple<int, bool, QRect>> a;
      for (const QString& name : {u"leDatum"_s, u"lezeit"_s}) {
        auto* l = ctl<TLabel>(name);
        a << std::tuple(l->Font()->Size(), (l->Font()->Style() & fsBold) != 0, l->BoundsRect());
      }
      return a;
    };
    const auto before = look();
    focus(ctl<TWinControl>(u"eCall"_s));
    typeCall(u"dl1abc{Enter}f05{Enter}7.3.24{Tab}"_s);
    EXPECT_EQ(ctl<TEdit>(u"eDatumD"_s)->Text(), u"07.03.2024"_s);
    typeCall(u"1200{Enter}dl2abc{Enter}b36{Enter}7.3.24{Enter}1201{Enter}"_s);
    EXPECT_EQ(savedContacts(), (QStringList{u"DL1ABC|b|599F05"_s, u"DL2ABC|b|599B36"_s}));
    EXPECT_EQ(look(), before);
    click(ctl(u"MenueBeenden"_s));
  });
}

// The caption under the call warns in red of a duplicate while that
// contact is in the entry; the entry cleared for the next contact, it reads
// "QSO-Partner" in its own colour again, also while the next is typed,
// whether the duplicate was stored or cleared away.
TEST_F(OperatorTyping, TheCaptionUnderTheCallWarnsOnlyWhileTheDuplicateIsInTheEntry) {
  for (const QString& duplicate : {u"dl1abc{Enter}f05{Enter}{Enter}{Enter}"_s, u"dl1abc{Enter}{Leeren}"_s}) {
    SCOPED_TRACE(duplicate.toStdString());
    openTypedLog(Log::Dok);
    dialogs.shown.clear();
    showModal([&] {
      const TLabel* partner = ctl<TLabel>(u"lqsopartner"_s);
      const TColor own = partner->Font()->Color();
      focus(ctl<TWinControl>(u"eCall"_s));
      typeCall(u"dl1abc{Enter}f05{Enter}7.3.24{Enter}12:00{Enter}dl1abc{Enter}"_s);
      EXPECT_TRUE(partner->Caption().startsWith(u"SCHON GEARBEITET"_s)) << partner->Caption().toStdString();
      EXPECT_EQ(partner->Font()->Color(), clRed);
      typeCall(duplicate.mid(u"dl1abc{Enter}"_s.size()));
      EXPECT_EQ(partner->Caption(), u"QSO-Partner"_s);
      EXPECT_EQ(partner->Font()->Color(), own);
      typeCall(u"dl2xyz{Enter}b3"_s);
      EXPECT_EQ(partner->Font()->Color(), own);
      if (duplicate.contains(u"Leeren"_s)) saveScreen(window_, u"OperatorTyping.CaptionAfterADuplicate"_s);
      click(ctl(u"MenueBeenden"_s));
    });
    EXPECT_EQ(dialogs.shown.size(), 1);
    window_->Free();
    window_ = nullptr;
  }
}

// A worked call whose prefix is unknown brings two notices in one check:
// the duplicate's, closed with Escape, and "Präfix unbekannt", answered
// with Return. Escape on the duplicate notice keeps the operator in the
// call, selected: the call typed next replaces it, and its exchange lands
// in its own field.
TEST_F(OperatorTyping, EscapeOnTheDuplicateNoticeHoldsOverANoticeAfterIt) {
  openTypedLog(Log::Dok);
  int answered = 0;
  dialogs.eachShow = [&] { dialogs.answerKey = answered++ == 1 ? Qt::Key_Escape : Qt::Key_Return; };
  showModal([&] {
    focus(ctl<TWinControl>(u"eCall"_s));
    typeCall(u"xq9abc{Enter}f05{Enter}7.3.24{Enter}12:00{Enter}xq9abc{Pause}dl2xyz{Enter}b36{Enter}{Enter}{Enter}"_s);
    EXPECT_EQ(savedContacts(), (QStringList{u"XQ9ABC|b|599F05"_s, u"DL2XYZ|b|599B36"_s}));
    click(ctl(u"MenueBeenden"_s));
  });
  EXPECT_EQ(dialogs.shown,
            (QStringList{u"Achtung:: Präfix unbekannt"_s, u"Achtung:: Call bereits auf Band/Mode vorhanden: XQ9ABC\r\nXQ9ABC 07.03.2024 12:00 80 m CW"_s,
                         u"Achtung:: Präfix unbekannt"_s}));
}

TEST_F(OperatorTyping, KeysIntoTheLog) {
  const Case cases[] = {
      // A field filled in from the call database is selected when Enter
      // reaches it: the number typed again replaces it.
      {"member again on another band", Log::Member,
       u"oe1abc{Enter}1890{Enter}7.3.24{Enter}12:00{Enter}{F8}{Down}{Enter}oe1abc{Enter}1890{Enter}{Enter}{Enter}"_s,
       {u"OE1ABC|b|59 1890"_s, u"OE1ABC|c|59 1890"_s},
       {{u"ltotalqso"_s, u"2 QSO"_s}}, {}},
      // The call was checked as Enter left its field: a pause in the
      // time field leaves the half-typed time alone.
      {"a pause in the time field", Log::Member, u"oe1abc{Enter}1890{Enter}7.3.24{Enter}12:0{Pause}0{Enter}"_s,
       {u"OE1ABC|b|59 1890"_s}, {{u"ltotalqso"_s, u"1 QSO"_s}}, {}},
      // Enter on a contact that cannot be stored says why.
      {"a call too short", Log::Member, u"d{Enter}{Enter}7.3.24{Enter}12:00{Enter}"_s, {},
       {{u"lqsopartner"_s, u"NICHT GESPEICHERT: \nRufzeichen fehlt oder zu kurz"_s}}, {}},
      {"the country, heading and distance of a call", Log::Member, u"ja1abc{Tab}"_s, {},
       {{u"lDXCCLand"_s, u" JA (Japan)"_s}}, {}},
      // A wrong locator is told at Enter in its field, every time, and
      // not at a key in the middle of it, which would take the keys
      // typed on; the text stays to be corrected.
      {"a wrong locator in a 2 m log", Log::Locator, u"dl1abc{Enter}001{Enter}jz12ab{Enter}{Enter}"_s, {}, {},
       {u"Ungültige Daten!: Fehler bei Locator-Angabe"_s, u"Ungültige Daten!: Fehler bei Locator-Angabe"_s},
       {{u"eRSTr3"_s, u"JZ12AB"_s}}},
      // Country, heading and distance: a German call has no locator of
      // its country, so only the country shows.
      {"a German call", Log::Member, u"dl1abc{Tab}"_s, {},
       {{u"lDXCCLand"_s, u" DL (Fed. Rep. of Deutschland)"_s}, {u"lbeam"_s, u""_s}, {u"lqrb"_s, u""_s}}, {}},
      {"an Austrian call", Log::Member, u"oe1abc{Tab}"_s, {},
       {{u"lDXCCLand"_s, u" OE (Österreich)"_s}, {u"lbeam"_s, u" 167,3 °"_s}, {u"lqrb"_s, u" 568 km"_s}}, {}},
      {"a US call", Log::Member, u"w1aw{Tab}"_s, {},
       {{u"lDXCCLand"_s, u" K (Vereinigte Staaten)"_s}, {u"lbeam"_s, u" 301,9 °"_s}, {u"lqrb"_s, u" 7122 km"_s}}, {}},
      // A DOK in the call field and two calls run together pass the call
      // check: neither starts with two digits or three letters.
      {"calls that are not calls", Log::Member,
       u"g27{Enter}1890{Enter}7.3.24{Enter}12:00{Enter}dl2abcdk3xy{Enter}1891{Enter}7.3.24{Enter}12:01{Enter}"_s,
       {u"G27|b|59 1890"_s, u"DL2ABCDK3XY|b|59 1891"_s}, {}, {}},
      // The duplicate notice shows as Enter leaves the call field; the DOK
      // typed on meanwhile waits for it and lands in its own field, over
      // the DOK filled in from the earlier contact: "F05", not "F05F05".
      {"a duplicate notice with keys typed ahead", Log::Dok,
       u"dl1abc{Enter}f05{Enter}7.3.24{Enter}12:00{Enter}dl1abc<f05>{Enter}{Enter}{Enter}{Enter}"_s,
       {u"DL1ABC|b|599F05"_s, u"DL1ABC|b|599F05"_s}, {},
       {u"Achtung:: Call bereits auf Band/Mode vorhanden: DL1ABC\r\nDL1ABC 07.03.2024 12:00 80 m CW"_s},
       {}},
      // A pause on a worked call brings up the duplicate notice; the
      // operator's one Enter answers it and moves on, and the DOK typed next
      // is the duplicate's, which is stored.
      {"one Enter after the notice of a pause", Log::Dok,
       u"dl1abc{Enter}f05{Enter}7.3.24{Enter}12:00{Enter}dl1abc{Pause}b36{Enter}{Enter}{Enter}"_s,
       {u"DL1ABC|b|599F05"_s, u"DL1ABC|b|599B36"_s}, {},
       {u"Achtung:: Call bereits auf Band/Mode vorhanden: DL1ABC\r\nDL1ABC 07.03.2024 12:00 80 m CW"_s}, {}},
      // Enter and the DOK typed on while the notice comes up wait for it:
      // Enter leaves the call, the DOK lands in its field, the keys after
      // them follow; the notice's answer moves on no further.
      {"a DOK typed as the duplicate notice comes", Log::Dok,
       u"dl1abc{Enter}f05{Enter}7.3.24{Enter}12:00{Enter}dl1abc{Pause}6{Enter}{Enter}{Enter}"_s,
       {u"DL1ABC|b|599F05"_s, u"DL1ABC|b|599B36"_s}, {},
       {u"Achtung:: Call bereits auf Band/Mode vorhanden: DL1ABC\r\nDL1ABC 07.03.2024 12:00 80 m CW"_s},
       {}, Qt::Key_Return, u"\rb3"_s},
      // The call corrected while its notice comes up, before the operator
      // can have read it: the notice is void and goes unanswered, the keys
      // correct the call, which is checked again and is no duplicate.
      {"a worked call corrected as its notice comes", Log::Dok,
       u"dl1abc{Enter}f05{Enter}7.3.24{Enter}12:00{Enter}dl1abc{Pause}{Pause}{Enter}b36{Enter}7.3.24{Enter}12:01{Enter}"_s,
       {u"DL1ABC|b|599F05"_s, u"DL1ABD|b|599B36"_s}, {}, {}, {}, Qt::Key_Return, u"\bd"_s},
      // So also where the rule refuses the worked call: the call the
      // operator corrects stays his, and is checked anew.
      {"a refused call corrected as its notice comes", Log::Locator,
       u"dl1abc{Enter}001{Enter}jn58td{Enter}7.3.24{Enter}12:00{Enter}dl1abc{Pause}{Pause}{Enter}002{Enter}jn58td{Enter}"
       u"7.3.24{Enter}12:01{Enter}"_s,
       {u"DL1ABC|k|599001/JN58TD"_s, u"DL1ABD|k|599002/JN58TD"_s}, {}, {}, {}, Qt::Key_Return, u"\bd"_s},
      // Closed with Escape, the notice leaves the call selected, and the
      // call typed replaces it.
      {"a call typed after the duplicate notice", Log::Dok,
       u"dl1abc{Enter}f05{Enter}7.3.24{Enter}12:00{Enter}dl1abc{Pause}dl2xyz{Enter}b36{Enter}{Enter}{Enter}"_s,
       {u"DL1ABC|b|599F05"_s, u"DL2XYZ|b|599B36"_s}, {},
       {u"Achtung:: Call bereits auf Band/Mode vorhanden: DL1ABC\r\nDL1ABC 07.03.2024 12:00 80 m CW"_s}, {},
       Qt::Key_Escape},
      // A call that replaces one worked before starts clean: nothing the
      // log or the call tables filled in for the worked call stays with
      // it, nor what the entry told of that call.
      {"a call replacing a worked one after the notice", Log::Dok,
       u"dl1abc{Enter}f05{Enter}7.3.24{Enter}12:00{Enter}dl1abc{Pause}oe1xyz{Tab}"_s,
       {u"DL1ABC|b|599F05"_s}, {{u"lqsopartner"_s, u"QSO-Partner"_s}, {u"lDXCCLand"_s, u" OE (Österreich)"_s}},
       {u"Achtung:: Call bereits auf Band/Mode vorhanden: DL1ABC\r\nDL1ABC 07.03.2024 12:00 80 m CW"_s},
       {{u"eCall"_s, u"OE1XYZ"_s}, {u"eRSTr2"_s, u""_s}}, Qt::Key_Escape},
      {"a member number after the notice", Log::Member,
       u"oe1abc{Enter}1890{Enter}7.3.24{Enter}12:00{Enter}oe1abc{Pause}ja1abc{Tab}"_s,
       {u"OE1ABC|b|59 1890"_s}, {{u"lqsopartner"_s, u"QSO-Partner"_s}, {u"lDXCCLand"_s, u" JA (Japan)"_s}},
       {u"Achtung:: Call bereits auf Band/Mode vorhanden: OE1ABC\r\nOE1ABC 07.03.2024 12:00 80 m SSB"_s},
       {{u"eCall"_s, u"JA1ABC"_s}, {u"eRSTr2"_s, u""_s}}, Qt::Key_Escape},
      // Typed at once after the notice, the next call is not checked yet;
      // already the entry shows nothing that the worked call brought:
      // neither its warning, nor its country, nor its DOK or member number.
      {"a worked call replaced before the next is checked", Log::Dok,
       u"dl1abc{Enter}f05{Enter}7.3.24{Enter}12:00{Enter}dl1abc{Pause}oe1xyz"_s, {u"DL1ABC|b|599F05"_s},
       {{u"lqsopartner"_s, u"QSO-Partner"_s}, {u"lDXCCLand"_s, u""_s}},
       {u"Achtung:: Call bereits auf Band/Mode vorhanden: DL1ABC\r\nDL1ABC 07.03.2024 12:00 80 m CW"_s},
       {{u"eCall"_s, u"OE1XYZ"_s}, {u"eRSTr2"_s, u""_s}}, Qt::Key_Escape},
      {"a member number replaced before the next call is checked", Log::Member,
       u"oe1abc{Enter}1890{Enter}7.3.24{Enter}12:00{Enter}oe1abc{Pause}ja1abc"_s, {u"OE1ABC|b|59 1890"_s},
       {{u"lqsopartner"_s, u"QSO-Partner"_s}, {u"lDXCCLand"_s, u""_s}},
       {u"Achtung:: Call bereits auf Band/Mode vorhanden: OE1ABC\r\nOE1ABC 07.03.2024 12:00 80 m SSB"_s},
       {{u"eCall"_s, u"JA1ABC"_s}, {u"eRSTr2"_s, u""_s}}, Qt::Key_Escape},
      // A warning that the call's prefix is unknown keeps the call field,
      // with the call selected: the call typed next replaces it.
      {"a call typed after a warning", Log::Member, u"xq9abc{Pause}oe1abc"_s, {}, {},
       {u"Achtung:: Präfix unbekannt"_s}, {{u"eCall"_s, u"OE1ABC"_s}}, Qt::Key_Escape},
      // F7 opens the mode list; Down and Enter take the next mode.
      {"mode changed by F7", Log::Dok, u"{F7}{Down}{Enter}"_s, {}, {{u"lMode"_s, u"SSB"_s}}, {}},
      // The DOK the call database holds for the call is filled in and
      // selected when Enter reaches it: typed again it is "F05", not
      // "F05F05".
      {"a DOK from the call database", Log::Dok, u"dl7xyz{Enter}f05{Enter}7.3.24{Enter}12:00{Enter}"_s,
       {u"DL7XYZ|b|599F05"_s}, {}, {}},
      // A German call whose locator the call database knows: heading and
      // distance from that locator, not from its country.
      {"a call with a locator of its own", Log::Dok, u"dl7xyz{Tab}"_s, {},
       {{u"lDXCCLand"_s, u" DL (Fed. Rep. of Deutschland)"_s}, {u"lbeam"_s, u" 195,0 °"_s}, {u"lqrb"_s, u" 502 km"_s}}, {},
       {{u"eRSTr2"_s, u"F05"_s}}},
      // The zone prefilled for the call (W3ABC: 08) kept, typed over as
      // heard ("8") and with zeros ("008"): one zone, stored as prefilled,
      // one multiplier; 5 points a contact with another continent.
      {"a zone prefilled, typed as heard and with zeros", Log::Zone,
       u"w3abc{Enter}{Enter}7.3.24{Enter}12:00{Enter}k1abd{Enter}8{Enter}7.3.24{Enter}12:01{Enter}"
       u"n2xyz{Enter}008{Enter}7.3.24{Enter}12:02{Enter}"_s,
       {u"W3ABC|a|59 08"_s, u"K1ABD|a|59 08"_s, u"N2XYZ|a|59 08"_s},
       {{u"ltotalmulti"_s, u"1 Multi x"_s}, {u"ltotal"_s, u"15 Pkt."_s}}, {}},
      // A zone that is none of the ITU's is told at Enter in its field and
      // not stored, nor counted, until the operator puts it right.
      {"zones that are none", Log::Zone,
       u"w3abc{Enter}0{Enter}{Back}{Back}00{Enter}{Back}{Back}91{Enter}{Back}{Back}8a{Enter}{Back}{Back}{Enter}"
       u"8{Enter}7.3.24{Enter}12:00{Enter}"_s,
       {u"W3ABC|a|59 08"_s}, {{u"ltotalmulti"_s, u"1 Multi x"_s}, {u"ltotal"_s, u"5 Pkt."_s}},
       QStringList(5, u"Ungültige Daten!: Fehler bei Zonen-Angabe"_s)},
      // A refused zone or locator is selected once the notice is answered:
      // the value typed next replaces it.
      {"a refused zone typed over", Log::Zone,
       u"w3abc{Enter}0{Enter}8a{Enter}8{Enter}7.3.24{Enter}12:00{Enter}"_s, {u"W3ABC|a|59 08"_s}, {},
       QStringList(2, u"Ungültige Daten!: Fehler bei Zonen-Angabe"_s)},
      {"a refused locator typed over", Log::Locator,
       u"dl1abc{Enter}001{Enter}jz12ab{Enter}jn58td{Enter}7.3.24{Enter}12:00{Enter}"_s, {u"DL1ABC|k|599001/JN58TD"_s},
       {}, {u"Ungültige Daten!: Fehler bei Locator-Angabe"_s}},
      // The clear button empties the entry as Escape does.
      {"Leeren clicked", Log::Member, u"oe1abc{Tab}1890{Leeren}"_s, {}, {}, {},
       {{u"eCall"_s, u""_s}, {u"eRSTr2"_s, u""_s}}},
  };
  for (const Case& f : cases) {
    SCOPED_TRACE(f.name);
    TContestLogStd& w = openTypedLog(f.log);
    dialogs.shown.clear();
    dialogs.answerKey = f.answerKey;
    if (!f.typedAsNoticeComes.isEmpty()) dialogs.onAsk = [&] { typeAhead(window_, f.typedAsNoticeComes); };
    showModal([&] {
      focus(ctl<TWinControl>(u"eCall"_s));
      typeCall(f.keys);
      EXPECT_EQ(savedContacts(), f.saved);
      for (const auto& [label, text] : f.labels) EXPECT_EQ(ctl(label)->Caption(), text) << label.toStdString();
      for (const auto& [field, text] : f.fields) EXPECT_EQ(ctl<TEdit>(field)->Text(), text) << field.toStdString();
      EXPECT_EQ(dialogs.shown, f.notices);
      if (&f == &cases[0]) saveScreen(window_, u"OperatorTyping.KeysIntoTheLog"_s);
      click(ctl(u"MenueBeenden"_s));
    });
    (void)w;
    window_->Free();
    window_ = nullptr;
  }
}

}  // namespace
}  // namespace qy::test
