/*
 * Tests scoring against real contest tables: copying the current record into a contact, searching
 * the log for a DOK worked before, looking up a call's country, and the point function that joins
 * these for a log window. Scoring works on the record the log stands on, so FindeCall() comes
 * first. Searches and lookups must leave that position and the global choice dialog switch as they
 * found them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "contest/log/cont_log_alle.h"
#include "contest/points/berechne_punkte.h"
#include "contest/points/contact_from_table.h"
#include "contest/points/prefix_heute.h"
#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/prefix_choice.h"
#include "tests/fixtures/contest/contest_tables_fixture.h"
#include "tests/fixtures/contest/test_doubles.h"
#include "tests/fixtures/prefix_fixture.h"

namespace qy::test {
namespace {

// Fills the log with three contacts, of which DL1AAA and DL3CCC share the DOK U01. This makes
// DL3CCC the repeat, while DL2BBB has a DOK of its own.
class PointFunction : public ContestTablesTest {
 protected:
  PointFunction() {
    for (const auto& [call, dok] : {std::pair{u"DL1AAA", u"U01"}, {u"DL2BBB", u"U02"}, {u"DL3CCC", u"U01"}})
      addQSO(log, [call = call, dok = dok](TdbContest& t) {
        t.setclCALL(QString::fromUtf16(call));
        t.setclDOK(QString::fromUtf16(dok), u'U');
        t.setclRSTr(u"59912/YL"_s);
        t.setclkm(42);
      });
  }

  TdbContest log{eContestQSOVar, 1};
};

TEST_F(PointFunction, ContactIsReadFromTheCurrentRecord) {
  ASSERT_TRUE(log.FindeCall(u"DL2BBB"_s));
  const ScoredContact c = scoredContact(log);
  EXPECT_EQ(c.clCALL, u"DL2BBB"_s);
  EXPECT_EQ(c.clDOK, u"U02"_s);
  EXPECT_EQ(c.clRSTr, u"59912/YL"_s);
  EXPECT_EQ(c.clkm, 42);
  EXPECT_EQ(c.clNummer, log.clNummer());
  EXPECT_FALSE(c.clistdoppelt);
}

TEST_F(PointFunction, DokWorkedBeforeCountsOnlyOtherContacts) {
  TdbContest zweite(eContestQSOVar, 1);
  struct {
    const char16_t* call;
    bool vorher;
  } const cases[] = {{u"DL1AAA", false}, {u"DL2BBB", false}, {u"DL3CCC", true}};
  for (const auto& c : cases) {
    const QString call = QString::fromUtf16(c.call);
    ASSERT_TRUE(log.FindeCall(call));
    // DL1AAA yields false although DL3CCC has the same DOK, because that contact was added later.
    // The answer must be the same with a second table passed in and with null.
    EXPECT_EQ(DOKSchonGearbeitet(log, &zweite), c.vorher) << call.toStdString();
    EXPECT_EQ(DOKSchonGearbeitet(log, nullptr), c.vorher) << call.toStdString() << " on a table of its own";
    EXPECT_EQ(log.clCALL(), call) << "the scored contact keeps its place";
  }
}

TEST_F(PointFunction, PrefixLookupForToday) {
  ASSERT_TRUE(loadPrefixFixture());
  TdbPrefix prefix(ePrefix, eTreiberSQLite);
  for (bool menue : {true, false}) {
    oPrefix->GlobPrefixMenue = menue;
    EXPECT_EQ(dxccToday(u"DL1ABC"_s, nullptr, nullptr, nullptr, nullptr), u"DL"_s);
    EXPECT_EQ(dxccToday(u"W1AW"_s, &prefix, nullptr, nullptr, nullptr), u"K"_s);
    EXPECT_EQ(dxccToday(u"DL1ABC"_s, &prefix, nullptr, nullptr, nullptr), u"DL"_s);
    // The lookup before this one found DL, so a result left over from it would show up here.
    EXPECT_EQ(dxccToday(u"0"_s, &prefix, nullptr, nullptr, nullptr), QString()) << "not the last lookup's entity";
    EXPECT_EQ(oPrefix->GlobPrefixMenue, menue);
  }
}

TEST_F(PointFunction, ChoiceDialogSwitchComesBackOnEveryWayOut) {
  oPrefix->GlobPrefixMenue = true;
  try {
    // The guard must be a named object, since a temporary would end at once and put the old value
    // back. Throwing inside its scope checks that stack unwinding restores the switch.
    const ChoiceSwitch aus(false);
    EXPECT_FALSE(oPrefix->GlobPrefixMenue);
    throw std::runtime_error("lookup failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(oPrefix->GlobPrefixMenue);
}

TEST_F(PointFunction, ScoresTheContactOfTheWindow) {
  ASSERT_TRUE(loadPrefixFixture());
  for (const auto& [call, dxcc] : {std::pair{u"DL9XYZ", u"DL"}, {u"F5ABC", u"F"}})
    addQSO(log, [call = call, dxcc = dxcc](TdbContest& t) {
      t.setclCALL(QString::fromUtf16(call));
      t.setclDXCC(QString::fromUtf16(dxcc));
      t.setclCont(u"EU"_s);
      t.setclBandcode(u'c');
    });
  TdbContest kopf(eContestKopf, 0);
  kopf.Clear();
  // Replaces the own call and DOK in the header, while ANT and ODXLoc stay at DL and EU, the own
  // country and continent for the point rules.
  const auto eigene = [&](const QString& call, const QString& dok) {
    TContestKopf k = kopf.getRecKopf();
    setShortText(k.Call, call);
    setShortText(k.DOK, dok);
    setShortText(k.ANT, u"DL"_s);
    setShortText(k.ODXLoc, u"EU"_s);
    kopf.setRec(k);
  };
  TdbContest temp(eContestQSOVar, 1);
  LogWindow fenster;
  fenster.temp = &temp;
  const TContestRec rec;
  // The function is created once, before typ is set, yet it scores by the typ the window holds at
  // each call. It therefore depends on the window, which must outlive it.
  const TBerechnePunkteFunc f = pointFunction(fenster);
  const auto punkte = [&](char16_t typ, const QString& call) {
    fenster.typ = QChar(typ);
    EXPECT_TRUE(log.FindeCall(call));
    return f(rec, &kopf, &log, nullptr, nullptr, nullptr, nullptr);
  };

  eigene(u"DL1ABC"_s, u"U01"_s);
  for (bool menue : {true, false}) {
    oPrefix->GlobPrefixMenue = menue;
    // The WPX rule looks the call up: a German contact is the own country.
    EXPECT_EQ(punkte(5, u"DL9XYZ"_s), 1);
    EXPECT_EQ(punkte(5, u"F5ABC"_s), 2);
    EXPECT_EQ(oPrefix->GlobPrefixMenue, menue);
  }
  // The European Union test of the contest log object.
  EXPECT_EQ(punkte(4, u"F5ABC"_s), 10);
  // The own DOK once, searched on the window's second table.
  EXPECT_EQ(punkte(u'U', u"DL1AAA"_s), 1);
  // DL3CCC has the own DOK U01, but DL1AAA already brought it, so the rule gives 0. The search
  // behind this must not move the log away from DL3CCC.
  EXPECT_EQ(punkte(u'U', u"DL3CCC"_s), 0);
  EXPECT_EQ(log.clCALL(), u"DL3CCC"_s);
  // A foreign station scores only German contacts in FUNK.TAG.
  EXPECT_EQ(punkte(8, u"F5ABC"_s), 1);
  // ANT still says DL, so the change from 1 to 0 for F5ABC comes from the new call and the empty
  // DOK.
  eigene(u"F1ABC"_s, QString());
  EXPECT_EQ(punkte(8, u"F5ABC"_s), 0);
  EXPECT_EQ(punkte(8, u"DL9XYZ"_s), 1);

  ASSERT_TRUE(log.FindeCall(u"DL9XYZ"_s));
  // The type is still 8 and this contact scored 1 just before, so the duplicate mark alone brings
  // it down to 0.
  log.setclistdoppelt(true);
  EXPECT_EQ(f(rec, &kopf, &log, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(f(rec, nullptr, &log, nullptr, nullptr, nullptr, nullptr), 0);
}

}  // namespace
}  // namespace qy::test
