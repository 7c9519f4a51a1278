// The 10 m contest (type 15) counts the states of the US, the provinces of
// Canada and the states of Mexico of stations of those entities, and the
// country of every other station: New Mexico ("NM") is a state, a state
// given by a station of another entity counts nothing and leaves the state
// new for the next station of the entity, and the entity of a call follows
// the prefix tables as they stand, the operator's own choice of entity
// included. Each step compares the window's score with a full recount
// and with the multipliers the rules give.

#include "refdata/prefix/db_prefix.h"
#include "tests/fixtures/logwindow/contest_type_fixture.h"
#include "tests/fixtures/logwindow/road_driver.h"

namespace qy::test {
namespace {

class TenMetreStates : public ContestTypeTest {
 protected:
  TenMetreStates() { EXPECT_TRUE(loadPrefixFixture(u"prefix_tables_mexico.txt"_s)); }

  // The multipliers the window's panel shows.
  static QString multipliersShown(const PanelFigures& f) {
    for (const QString& line : f.scorePanel)
      if (line.startsWith(u"ltotalmulti: "_s)) return line.mid(13).section(u' ', 0, 0);
    return {};
  }
  void expectScore(RoadDriver& window, int multipliers, const char* step) {
    SCOPED_TRACE(step);
    const PanelFigures shown = window.panel();
    EXPECT_EQ(multipliersShown(shown).toStdString(), std::to_string(multipliers))
        << shown.scorePanel.join(u'\n').toStdString();
    EXPECT_EQ(RoadDriver::fullRecount(view, window.band(), window.mode()).scorePanel, shown.scorePanel);
  }
  int refOf(const QString& call) {
    for (const StoredContact& s : qy::test::storedContacts(logNumber, module.kopf.GetQSOTyp()))
      if (s.call == call) return s.ref;
    return 0;
  }
};

TEST_P(TenMetreStates, StatesAndCountriesFollowTheEntityOfTheCall) {
  RoadDriver window(view);
  // New Mexico from a US station; a country.
  window.type({u"W5NMA"_s, {}, {u"NM"_s, {}, {}}}, roadDay(), nextMinutes());
  window.type({u"DL1AA"_s, {}, {u"001"_s, {}, {}}}, roadDay(), nextMinutes());
  expectScore(window, 2, "New Mexico and Germany");
  // Tabasco from a station filed under the Revillagigedo islands brings
  // their country, not the state; from a Mexican station it is new.
  window.type({u"XE4AAA"_s, {}, {u"TAB"_s, {}, {}}}, roadDay(), nextMinutes());
  expectScore(window, 3, "Revillagigedo");
  window.type({u"XE1AAA"_s, {}, {u"TAB"_s, {}, {}}}, roadDay(), nextMinutes());
  expectScore(window, 4, "Tabasco");
  // The operator chooses Mexico for XE4 (the DXCC choice writes it into
  // the own prefix table), then corrects XE4AAA's contact: it brings
  // Tabasco first, and the islands no longer count.
  {
    TdbPrefix own(ePrefixEig, eTreiberSQLite);
    own.Clear();
    for (const auto& [field, value] : {std::pair{u"Prefix"_s, u"XE4"_s}, {u"DXCC"_s, u"XE"_s},
                                       {u"Continent"_s, u"NA"_s}, {u"Country"_s, u"Mexico"_s},
                                       {u"IstPref"_s, u"J"_s}})
      ASSERT_TRUE(setPrefixField(own, field, value));
    ASSERT_TRUE(own.Add(eDBAddStd));
  }
  ASSERT_TRUE(window.correct(refOf(u"XE4AAA"_s), [](TContestEingabeStd2CtrlRec& R) {
    R.ezeit_s = oDates->TimeToTimeString(oDates->TimeStringToTime(R.ezeit_s, u"hh:mm"_s) + 60, u"hh:mm"_s);
  }));
  expectScore(window, 3, "XE4 chosen as Mexico");
  window.close();
  window.open();
  expectScore(window, 3, "opened again");
}

INSTANTIATE_TEST_SUITE_P(ArrlTenMetres, TenMetreStates, ::testing::Values(char16_t(15)), contestTypeCode);

}  // namespace
}  // namespace qy::test
