// A serial number received with its number sign ("#5") on each of the
// operator's roads: typed into the entry, put in by "QSO ändern" and read
// from another program's file, it is stored in the serial's form.

#include "contest/records/exchange_parts.h"
#include "tests/fixtures/logwindow/contest_type_fixture.h"
#include "tests/fixtures/logwindow/road_driver.h"

namespace qy::test {
namespace {

using SignedSerial = ContestTypeTest;

TEST_P(SignedSerial, EveryRoadStoresItInTheSerialsForm) {
  RoadDriver window(view);
  window.type({u"DL1AA"_s, {}, {u"#5"_s, u"34"_s, {}}}, roadDay(), nextMinutes());
  window.type({u"DL2BB"_s, {}, {u"1"_s, u"34"_s, {}}}, roadDay(), nextMinutes());
  const QList<StoredContact> typed = qy::test::storedContacts(logNumber, module.kopf.GetQSOTyp());
  ASSERT_EQ(typed.size(), 2);
  EXPECT_TRUE(window.correct(typed[1].ref, [](TContestEingabeStd2CtrlRec& R) { R.eRSTr2_s = u"#7"_s; }));
  nextMinutes();
  EXPECT_EQ(window.importAdif(adifAtNow(u"DL3CC"_s, {{u"MODE"_s, window.mode()}, {u"SRX_STRING"_s, u"#6 34"_s}})), 1);
  QStringList serials;
  for (const StoredContact& s : qy::test::storedContacts(logNumber, module.kopf.GetQSOTyp()))
    serials << splitExchange(s.received).part2;
  EXPECT_EQ(serials, (QStringList{u"005"_s, u"007"_s, u"006"_s}));
}

// The build's own contest: a serial number, then the AGCW number.
INSTANTIATE_TEST_SUITE_P(SerialAndNumber, SignedSerial, ::testing::Values(u'f'), contestTypeCode);

}  // namespace
}  // namespace qy::test
