// A contact stored without a part of its exchange counts nothing for that
// part on every road that stores it (a correction, an import): the row's
// multiplier columns and the fields that keep a member number follow the
// stored exchange alone, never what the call check found for the station
// in an earlier contact.

#include "contest/records/exchange_parts.h"
#include "tests/fixtures/logwindow/contest_type_fixture.h"
#include "tests/fixtures/logwindow/road_driver.h"

namespace qy::test {
namespace {

using StoredExchangeMultipliers = ContestTypeTest;

TEST_P(StoredExchangeMultipliers, APartStoredEmptyCountsNothing) {
  RoadDriver window(view);
  window.type({u"DL5LTN"_s, {}, {u"1"_s, u"4889"_s, {}}}, roadDay(), nextMinutes());
  window.type({u"DL6LTN"_s, {}, {u"2"_s, u"4890"_s, {}}}, roadDay(), nextMinutes());
  // The member number of the second contact taken out, and the station
  // of the first worked again on another band with its exchange in a
  // comment, where the import does not read it.
  const QList<StoredContact> typed = qy::test::storedContacts(logNumber, module.kopf.GetQSOTyp());
  ASSERT_EQ(typed.size(), 2);
  EXPECT_TRUE(window.correct(typed[1].ref, [](TContestEingabeStd2CtrlRec& R) { R.eRSTr3_s.clear(); }));
  nextMinutes();
  const QString other = oBaender->Code2BandName(rules.BandArray[2], true);
  EXPECT_EQ(window.importAdif(adifAtNow(
                u"DL5LTN"_s, {{u"MODE"_s, u"CW"_s}, {u"BAND"_s, other}, {u"COMMENT"_s, u"599 003 4889"_s}})),
            1);
  QStringList rows;
  for (const StoredContact& s : qy::test::storedContacts(logNumber, module.kopf.GetQSOTyp()))
    rows << QStringList{s.call, s.band, splitExchange(s.received).part3, s.call2, s.multi1}.join(u' ');
  EXPECT_EQ(rows, (QStringList{u"DL5LTN 80 m 4889 4889 4889"_s, u"DL6LTN 80 m   "_s, u"DL5LTN 40 m   "_s}));
  // Three contacts of a point each, one member number: what the window
  // shows, and what a count of the whole log gives.
  EXPECT_TRUE(window.panel().scorePanel.contains(u"ltotal: 3 Pkt."_s)) << window.panel().scorePanel.join(u'\n').toStdString();
  EXPECT_EQ(RoadDriver::fullRecount(view, window.band(), window.mode()).scorePanel, window.panel().scorePanel);
}

// The build's own contest: a serial number, then the AGCW number.
INSTANTIATE_TEST_SUITE_P(SerialAndNumber, StoredExchangeMultipliers, ::testing::Values(u'f'), contestTypeCode);

}  // namespace
}  // namespace qy::test
