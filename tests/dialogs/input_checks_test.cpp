/*
 * Checks which missing entries the configuration controller finds and how it reports them.
 * CheckEingabe and CheckEingabeZusatz collect the gaps in the list Fehler, and ZeigeFehler turns
 * the list into a single message and tells whether the gaps block the action or only serve as a
 * reminder. What is required depends on the contest type, the rules in module.rec and the action,
 * so a table varies these from a complete record. A second test runs the checks with the form
 * open, to see the fields marked.
 */
#include <gtest/gtest.h>

#include "contest/records/multi_typ.h"
#include "tests/fixtures/dialogs/configuration_fixture.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

class InputChecks : public ConfigurationTest {
 protected:
  // A record that passes every check.
  static TEingContStdCtrlRec complete() {
    TEingContStdCtrlRec R;
    typeOwnStation(R);
    R.eName_s = u"Brisvale"_s;
    R.edatumvon_s = u"12.06.2026"_s;
    R.edatumbis_s = u"13.06.2026"_s;
    R.eTeilnahmeart_i = 0;
    // Marks the category as open to choice. Only then is a missing one a gap; with false, an index
    // of -1 is accepted as already stored.
    R.eTeilnahmeart_e = true;
    R.eband_s = u"144 MHz"_s;
    return R;
  }
};

// Closing the dialog asks least; output adds the address, and starting adds what the exchange
// needs. startClosing is a start while the log window closes.
enum Action { close, start, output, startClosing };

TEST_F(InputChecks, EveryGapIsListedOnceInOrder) {
  namespace mt = multiTyp;
  struct Case {
    const char* name;
    char16_t typ;
    Action action;
    // Changes the contest rules, such as multipliers or print formats, that decide whether a field
    // is needed.
    std::function<void(TContestRec&)> rules;
    // Takes entries away from a complete record, or sets special ones, to create the gaps.
    std::function<void(TEingContStdCtrlRec&, TEingContStdCtrlZusatzRec&)> gaps;
    // The expected captions in the order found; a field asked for by two checks appears twice, as
    // "Name" does for type 23.
    QStringList captions;
    // The expected answer of ZeigeFehler. A reminder has captions and false; one required field is
    // enough for true.
    bool blocks;
  };
  const auto noRules = [](TContestRec&) {};
  const auto dokContest = [](TContestRec& r) { r.MultiSet = {mt::dok}; };
  const auto clearNumber = [](TEingContStdCtrlRec&, TEingContStdCtrlZusatzRec& RZ) {
    RZ.ejahre_s.clear();
  };
  const auto clearText = [](TEingContStdCtrlRec&, TEingContStdCtrlZusatzRec& RZ) {
    RZ.memogroupzusatz3_s.clear();
  };
  const Case cases[] = {
      {"complete", 102, output, noRules, [](auto&, auto&) {}, {}, false},
      {"a plain close checks name, call, dates, clock, category", 102, close, noRules,
       [](TEingContStdCtrlRec& R, auto&) { R = TEingContStdCtrlRec{}; R.eTeilnahmeart_i = -1;
                                           // A fresh record drops every entry, the clock choice
                                           // included, so the category has to be reopened here to
                                           // count as missing.
                                           R.eTeilnahmeart_e = true; },
       {u"Contest-Name"_s, u"Rufzeichen"_s, u"Contest-Datum (von)"_s, u"Contest-Datum (bis)"_s,
        u"PC-Zeitzone"_s, u"Teilnahmeart"_s},
       true},
      {"a listener number stands for the call", 102, close, noRules,
       [](TEingContStdCtrlRec& R, auto&) { R.eCall_s.clear(); R.eSWL_s = u"DE1234"_s; }, {}, false},
      {"an output needs the address", 102, output, noRules,
       [](TEingContStdCtrlRec& R, auto&) {
         // The captions follow the order of the checks, postcode, town, name and street, and not
         // the order of clearing here.
         R.eplz_s.clear(); R.eort_s.clear(); R.estrasse_s.clear(); R.ecname_s.clear(); },
       {u"PLZ"_s, u"Ort"_s, u"Name"_s, u"Straße"_s}, true},
      {"type 23 asks for the name twice", 23, output, noRules,
       [](TEingContStdCtrlRec& R, auto&) { R.ecname_s.clear(); }, {u"Name"_s, u"Name"_s}, true},
      {"an e-mail for Cabrillo", 102, output, [](TContestRec& r) { r.Drucken = {9}; },
       [](TEingContStdCtrlRec& R, auto&) { R.eemail_s.clear(); }, {u"EMail-Adresse"_s}, true},
      {"no e-mail needed for paper", 102, output, [](TContestRec& r) { r.Drucken = {5}; },
       [](TEingContStdCtrlRec& R, auto&) { R.eemail_s.clear(); }, {}, false},
      {"a locator exchange needs the own locator", 102, start,
       [](TContestRec& r) { r.DrittRSTs = mt::locator6; },
       [](TEingContStdCtrlRec& R, auto&) { R.eLoc_s.clear(); }, {u"Standort-Locator"_s}, true},
      {"a DOK contest only reminds", 102, start, dokContest,
       [](TEingContStdCtrlRec& R, auto&) { R.edok_s.clear(); }, {u"DOK"_s}, false},
      {"no reminder while the log window closes", 102, startClosing, dokContest,
       [](TEingContStdCtrlRec& R, auto&) { R.edok_s.clear(); }, {}, false},
      {"no DOK reminder when the region is an area", 102, start,
       [](TContestRec& r) { r.MultiSet = {mt::dok, mt::area}; },
       [](TEingContStdCtrlRec& R, auto&) { R.edok_s.clear(); }, {}, false},
      {"a Swiss participant needs the canton", 16, start, noRules,
       [](TEingContStdCtrlRec& R, TEingContStdCtrlZusatzRec& RZ) {
         // The DOK field doubles as the canton for this type, once the additional choice
         // rZusatz21_c is set.
         R.edok_s.clear(); RZ.rZusatz21_c = true; },
       {u"Kanton"_s}, true},
      {"a foreign participant does not", 122, start, noRules,
       [](TEingContStdCtrlRec& R, TEingContStdCtrlZusatzRec& RZ) {
         R.edok_s.clear(); RZ.rZusatz22_c = true; },
       {}, false},
      {"an LDK contest", 102, start, [](TContestRec& r) { r.MultiSet = {mt::ldk}; },
       [](TEingContStdCtrlRec& R, auto&) { R.edok_s.clear(); }, {u"LDK"_s}, true},
      {"VHF needs its band, not a category", 48, start, noRules,
       [](TEingContStdCtrlRec& R, auto&) { R.eband_s.clear(); R.eTeilnahmeart_i = -1; },
       {u"Band"_s}, true},
      {"a stored category is not asked again", 102, close, noRules,
       [](TEingContStdCtrlRec& R, auto&) { R.eTeilnahmeart_i = -1; R.eTeilnahmeart_e = false; },
       {}, false},
      {"the preset age is no age", 11, start, noRules,
       [](auto&, TEingContStdCtrlZusatzRec& RZ) { RZ.ejahre_s = u"99"_s; }, {u"Lebensalter"_s},
       false},
      {"the first paddle year", 10, close, noRules, clearNumber,
       {u"Jahr, seit dem Sie erstmalig eine halbautomatische Taste gemeistert haben"_s}, true},
      {"the DARC age", 80, close, noRules, clearNumber, {u"DARC-Alter"_s}, true},
      {"a member number only reminds", 102, close, noRules, clearNumber,
       {u"AGCW-Mitgliedschaft"_s}, false},
      {"club members of the fifth category need no code", 105, close, noRules,
       [](TEingContStdCtrlRec& R, TEingContStdCtrlZusatzRec& RZ) {
         // The index counts from 0, so 4 is the fifth category; with the index 0 of the complete
         // record, the next case gets its reminder.
         R.eTeilnahmeart_i = 4; RZ.ejahre_s.clear(); },
       {}, false},
      {"a club code otherwise", 105, close, noRules, clearNumber,
       {u"Naval-Mitgliedschaft"_s}, false},
      {"the station", 98, close, noRules, clearText, {u"Angaben zur Station"_s}, true},
      {"school and age", 69, close, noRules, clearText, {u"Angaben zur Schule und Alter"_s}, true},
      {"the preset text only reminds", 20, close, noRules, clearText,
       {u"RST-Vorgabetext"_s}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // module.rec is shared by all cases, so the rules of the previous one must be wiped before the
    // new ones are applied.
    module.rec = TContestRec{};
    c.rules(module.rec);
    TEingContStdCtrlRec R = complete();
    TEingContStdCtrlZusatzRec RZ;
    // Both additional fields start filled, so that a type which asks for them finds a gap only
    // where the case makes one.
    RZ.ejahre_s = u"1234"_s;
    RZ.memogroupzusatz3_s = u"FT-817"_s;
    // Runs last, because it has to override the complete values set above.
    c.gaps(R, RZ);
    TEingContStdCtrl ctrl{QChar(c.typ)};
    // A start while closing sets both the start and the closing flag, so the checks of a start
    // apply, without the DOK reminder.
    EXPECT_TRUE(ctrl.CheckEingabe(R, RZ, c.action == output, c.action == start || c.action == startClosing,
                                  c.action == startClosing));
    // Has to come second: CheckEingabe begins a new list, and this call adds to it. Both answer
    // true even with gaps, so the result lies in Fehler alone.
    EXPECT_TRUE(ctrl.CheckEingabeZusatz(R, RZ));
    QStringList captions;
    for (const TFehlerRec& f : ctrl.Fehler) captions.append(f.s);
    EXPECT_EQ(captions, c.captions);
    presenter.messages.clear();
    EXPECT_EQ(ctrl.ZeigeFehler(), c.blocks);
    // However many gaps there are, the user sees one message, and none when the list is empty.
    EXPECT_EQ(presenter.messages.size(), c.captions.isEmpty() ? 0 : 1);
  }
}

TEST_F(InputChecks, OneMessageNamesAndMarksEveryField) {
  TEingContStdCtrlRec R = complete();
  R.eplz_s.clear();
  R.eort_s.clear();
  module.rec.MultiSet = {multiTyp::dok};
  R.edok_s.clear();
  TEingContStdCtrl ctrl{QChar(102)};
  // The checks run while execute has the form open, since marking fields needs a form to mark them
  // in.
  form.whileShown = [&](TEingContStdCtrl& c) {
    // Output and start together ask for the address and the DOK, so required fields and a reminder
    // meet in one list; the required ones make ZeigeFehler answer true.
    c.CheckEingabe(R, {}, true, true, false);
    EXPECT_TRUE(c.ZeigeFehler());
  };
  ctrl.execute(1, false);

  ASSERT_EQ(presenter.messages.size(), 1);
  const MessageRequest& m = presenter.messages[0];
  EXPECT_EQ(m.kind, MessageRequest::Kind::Attention);
  EXPECT_EQ(m.ueberschrift, u"Eingabedaten unvollständig!"_s);
  EXPECT_EQ(m.text, u"Eingabe in folgende Felder notwendig:\r\nPLZ, Ort, DOK"_s);
  // Fields are marked by the names of their controls, in the order of the captions, the DOK that
  // only reminds included.
  EXPECT_EQ(form.marked, (QStringList{u"ePLZ"_s, u"eOrt"_s, u"eDOK"_s}));
  EXPECT_EQ(form.markColour, 0x8080FF);

  // The list is rebuilt by the next check.
  ctrl.CheckEingabe(complete(), {}, true, true, false);
  // The DOK rule still applies here; the list is empty because the complete record has a DOK and
  // the old gaps were dropped.
  EXPECT_TRUE(ctrl.Fehler.empty());
}

}  // namespace
}  // namespace qy::test
