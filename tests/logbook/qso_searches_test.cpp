// The log-book searches on a small log book, and the values and conditions
// they hand to the driver.

#include <gtest/gtest.h>

#include "foundation/dates/vqdates.h"
#include "logbook/match/match_qso.h"
#include "logbook/store/db_qso.h"
#include "logbook/store/qso_search_terms.h"
#include "tests/logbook/logbook_fixture.h"

namespace qy::test {
namespace {

using namespace qy::logbook;

// Searches a log of four contacts and reads the hit from the same object: a successful search
// leaves it positioned on the first match, and LbGet then returns that record's fields. Two
// contacts with the same call lie five minutes apart around midnight, and one has no time, which
// gives the time searches their edge cases. The conditions are also checked as text, before they
// reach the driver, with the expected parts built by the same ErstelleSQL.
class QsoSearches : public LogbookTest {
 protected:
  QsoSearches() : log(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false) {
    // The order of these calls fixes the record numbers 1 to 4 that the search by number relies
    // on.
    add(u"DL1ABC"_s, u"20.05.2024"_s, u"23:58"_s, u"CW"_s, u"20m"_s);
    add(u"DL1ABC"_s, u"21.05.2024"_s, u"00:03"_s, u"CW"_s, u"20m"_s);
    add(u"OE1XYZ"_s, u"21.05.2024"_s, QString(), u"SSB"_s, u"40m"_s);
    add(u"DL2AAA"_s, u"22.05.2024"_s, u"12:00"_s, u"CW"_s, u"20m"_s);
  }
  void add(const QString& call, const QString& date, const QString& time, const QString& mode,
           const QString& band) {
    log.Clear();
    ASSERT_TRUE(log.LbSet(2, call));
    ASSERT_TRUE(log.LbSet(1, date));
    // Without this test an empty text would be written; the contact is meant to have no time at
    // all.
    if (!time.isEmpty()) {
      ASSERT_TRUE(log.LbSet(28, time));
    }
    ASSERT_TRUE(log.LbSet(16, mode));
    ASSERT_TRUE(log.LbSet(17, band));
    ASSERT_TRUE(log.Add(eDBAddStd, false));
  }
  // Passes querytable as false, and has to build its parts exactly as minuteSearch does, because
  // the results are compared character by character.
  QString sql(int n, enumMatchOperator op, const QString& v) {
    return oMatchQSO->ErstelleSQL(n, op, v, project.get(), false, eStrNoTest);
  }

  TdbQSO log;
};

TEST_F(QsoSearches, ByNumberAndCall) {
  EXPECT_EQ(fromNumberCondition(120), u"hRowID >= '120'"_s);
  ASSERT_TRUE(log.SearchAbNr(3, eDBLimitAll));
  EXPECT_EQ(log.LbGet(2), u"OE1XYZ"_s);
  // There are only four records, so a search from number 5 on finds nothing.
  EXPECT_FALSE(log.SearchAbNr(5, eDBLimitAll));
  ASSERT_TRUE(log.FindeNr(2));
  EXPECT_EQ(log.LbGet(1), u"21.05.2024"_s);
  // A quote in a call is doubled, so it stays inside the SQL text.
  EXPECT_EQ(columnTableCallCondition(u"O'X"_s), u"(Fe1='O''X')"_s);

  // The log holds the call without "/P"; the search still reaches it.
  ASSERT_TRUE(log.SearchCall_(u"OE1XYZ/P"_s, eDBLimitAll, eDBSearchAlle, {}));
  EXPECT_EQ(log.LbGet(2), u"OE1XYZ"_s);
  // No contact was given a DXCC, and an empty one is a valid thing to search for.
  ASSERT_TRUE(log.SearchDXCC(QString(), eDBLimit1, eDBSearchAlle, {}));
  // An end date of 0 is accepted; here the only contact from the 22nd on is found.
  ASSERT_TRUE(log.SearchDatum(oDates->DMYtoDate(22, 5, 2024), 0, eDBLimit1, eDBSearchAlle));
  EXPECT_EQ(log.LbGet(2), u"DL2AAA"_s);
  EXPECT_FALSE(log.SearchDatum(oDates->DMYtoDate(23, 5, 2024), oDates->DMYtoDate(23, 5, 2024),
                               eDBLimit1, eDBSearchAlle));
}

TEST_F(QsoSearches, ExactFindByCallDateAndTime) {
  ASSERT_TRUE(log.FindeCallDatumUTC(u"DL1ABC"_s, u"21.05.2024"_s, u"00:03"_s));
  EXPECT_EQ(log.LbGet(28), u"00:03"_s);
  // One minute off is already no hit: this search has no tolerance.
  EXPECT_FALSE(log.FindeCallDatumUTC(u"DL1ABC"_s, u"21.05.2024"_s, u"00:04"_s));
  // At 00:00 a contact stored without a time is found.
  ASSERT_TRUE(log.FindeCallDatumUTC(u"OE1XYZ"_s, u"21.05.2024"_s, u"00:00"_s));
  EXPECT_EQ(log.LbGet(16), u"SSB"_s);
}

TEST_F(QsoSearches, MinuteWithToleranceAcrossMidnight) {
  const MinuteSearch exact =
      minuteSearch(project.get(), u"DL1ABC"_s, u"20.05.2024"_s, u"23:55"_s, u"CW"_s, u"20m"_s, 0);
  // Without tolerance call, date and minute all go into the key values. The condition then takes
  // times from 2355 to below 2356, which as text also covers a time with seconds such as 235530.
  EXPECT_EQ(exact.value, (KeyParts{u"DL1ABC"_s, u"20240520"_s, u"2355"_s}));
  EXPECT_EQ(exact.condition, sql(16, eMatchGleich, u"CW"_s) + u" AND "_s +
                                 sql(17, eMatchGleich, u"20m"_s) + u" AND "_s +
                                 sql(28, eMatchGroesserGleich, u"2355"_s) + u" AND "_s +
                                 sql(28, eMatchKleinerAls, u"2356"_s));
  const MinuteSearch around =
      minuteSearch(project.get(), u"DL1ABC"_s, u"20.05.2024"_s, u"23:55"_s, u"CW"_s, u"20m"_s, 10);
  // With 10 minutes the window runs from 23:45 to 00:05 of the next day. One date can no longer be
  // part of the key, so only the call remains there and the condition gets one half for each day.
  EXPECT_EQ(around.value, KeyParts{u"DL1ABC"_s});
  EXPECT_EQ(around.condition,
            sql(16, eMatchGleich, u"CW"_s) + u" AND "_s + sql(17, eMatchGleich, u"20m"_s) +
                u" AND (("_s + sql(1, eMatchGleich, u"20240520"_s) + u" AND "_s +
                sql(28, eMatchGroesserGleich, u"2345"_s) + u") or ("_s +
                sql(1, eMatchGleich, u"20240521"_s) + u" AND "_s +
                sql(28, eMatchKleinerGleich, u"0005"_s) + u"))"_s);

  // 01:30 with 100 minutes reaches back to 23:50 of the day before.
  const MinuteSearch early =
      minuteSearch(project.get(), u"DL1ABC"_s, u"21.05.2024"_s, u"01:30"_s, u"CW"_s, u"20m"_s, 100);
  // Only the start of the window is checked; it ends at 03:10 on the 21st.
  EXPECT_TRUE(early.condition.contains(sql(1, eMatchGleich, u"20240520"_s)));
  EXPECT_TRUE(early.condition.contains(sql(28, eMatchGroesserGleich, u"2350"_s)));

  ASSERT_TRUE(log.SearchCallDatumUTCminuteModeBand(u"DL1ABC"_s, u"20.05.2024"_s, u"23:55"_s,
                                                   u"CW"_s, u"20m"_s, eDBLimitAll, 10));
  // The window also takes in the contact at 00:03; the one at 23:58 comes first.
  EXPECT_EQ(log.LbGet(28), u"23:58"_s);
  // Nothing is stored at 23:55 itself, so without tolerance the same search fails.
  EXPECT_FALSE(log.SearchCallDatumUTCminuteModeBand(u"DL1ABC"_s, u"20.05.2024"_s, u"23:55"_s,
                                                    u"CW"_s, u"20m"_s, eDBLimitAll, 0));
  ASSERT_TRUE(log.SearchCallDatumUTCminuteModeBand(u"DL1ABC"_s, u"21.05.2024"_s, u"01:30"_s,
                                                   u"CW"_s, u"20m"_s, eDBLimitAll, 100));
  // A call with "/" and a digit is also searched without them.
  ASSERT_TRUE(log.SearchCallDatumUTCminuteModeBand(u"DL2AAA/5"_s, u"22.05.2024"_s, u"12:00"_s,
                                                   u"CW"_s, u"20m"_s, eDBLimitAll, 0));
  EXPECT_EQ(log.LbGet(2), u"DL2AAA"_s);
}

}  // namespace
}  // namespace qy::test
