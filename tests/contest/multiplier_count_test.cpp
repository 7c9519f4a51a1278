#include <gtest/gtest.h>

#include "tests/contest/multiplier_fixture.h"
#include "tests/fixtures/contest/test_doubles.h"

namespace {

using namespace Qt::StringLiterals;
using qy::test::MultiplierTest;
using qy::test::RecordingProgress;

TEST_F(MultiplierTest, ADokCountsOncePerBand) {
  rec.MultiSet = {4};
  storeDok(u'e', u"DL1AA"_s, u"A01"_s);
  storeDok(u'e', u"DL1AB"_s, u"A01"_s);
  storeDok(u'e', u"DL1AC"_s, u"B02"_s);
  storeDok(u'f', u"DL1AD"_s, u"A01"_s);
  EXPECT_EQ(count(4, u'e'), 2);
  EXPECT_EQ(count(4, u'f'), 1);
  EXPECT_EQ(count(4, u'g'), 0);
  EXPECT_EQ(count(4, u'e', u"A01"_s), 1);
  EXPECT_EQ(count(4, u'g', u"A01"_s), 0);
  EXPECT_EQ(count(4, u'e', u"C03"_s), 0);
  // Counted once over all bands.
  rec.MultiPro = 1;
  EXPECT_EQ(count(4, u'e'), 2);
  // The same switched on by the area kinds without kind 4 itself.
  rec.MultiSet = {8};
  rec.MultiPro = 0;
  EXPECT_EQ(count(4, u'e'), 2);
  rec.MultiSet = {2};
  EXPECT_EQ(count(4, u'e'), 0);
  // Contest type 76 counts every contact with an allowed DOK.
  rec.MultiSet = {4};
  setTyp('L');
  EXPECT_EQ(count(4, u'e'), 3);
}

// A duplicate carries no multiplier: its value is neither present for the
// test of a later contact nor counted, also where it comes first among the
// contacts of its value.
TEST_F(MultiplierTest, MarkedDuplicatesNeitherMakeAValuePresentNorCount) {
  rec.MultiSet = {4};
  store(u'e', u"DL1AA"_s, [](TdbContest& t) {
    t.setclDOK(u"C03"_s, u'1');
    t.setclistdoppelt(true);
  });
  EXPECT_EQ(count(4, u'e', u"C03"_s), 0);
  for (bool mitZaehlen : {false, true}) EXPECT_EQ(count(4, u'e', {}, {}, mitZaehlen), 0) << mitZaehlen;
  storeDok(u'e', u"DL1AB"_s, u"C03"_s);
  EXPECT_EQ(count(4, u'e', u"C03"_s), 1);
  for (bool mitZaehlen : {false, true}) {
    EXPECT_EQ(count(4, u'e', {}, {}, mitZaehlen, true), 1) << mitZaehlen;
    EXPECT_EQ((*multies)[qy::multiesEntry(4, 1)].s, u"C03     "_s);
  }
  // The duplicate is still one of the band's contacts.
  rec.MultiSet = {2, 4};
  count(2, u'e', {}, {}, true);
  EXPECT_EQ(qsos, 2);
}

TEST_F(MultiplierTest, ValuesSharingTheirFirstCharactersAreEachCounted) {
  rec.MultiSet = {1, 4, 5};
  const QStringList prefixes{u"SN1"_s, u"SN100"_s, u"SN101"_s, u"SN1000"_s, u"SN2"_s};
  const QStringList doks{u"ABCDEF"_s, u"ABCDEFGH1"_s, u"ABCDEFGH2"_s, u"ABCDEG"_s, u"ABC"_s};
  const QStringList locators{u"JO62QM"_s, u"JO62AA"_s, u"JO63"_s, u"JO6"_s, u"JO62"_s};
  for (int i = 0; i < 5; ++i)
    store(u'e', u"DL1A"_s + QChar(u'A' + i), [&](TdbContest& t) {
      t.setclPrefix(prefixes[i]);
      t.setclDOK(doks[i], u'1');
      t.setclLOC(locators[i]);
    });
  for (bool mitZaehlen : {false, true}) {
    SCOPED_TRACE(mitZaehlen);
    EXPECT_EQ(count(1, u'e', {}, {}, mitZaehlen), 5);
    EXPECT_EQ(count(4, u'e', {}, {}, mitZaehlen), 5);
    EXPECT_EQ(count(5, u'e', {}, {}, mitZaehlen), 3);  // JO62, JO63, JO6
  }
  EXPECT_EQ(count(1, u'e', u"SN100"_s), 1);
  EXPECT_EQ(count(1, u'e', u"SN10"_s), 0);
  EXPECT_EQ(count(4, u'e', u"ABCDEFGH2"_s), 1);
  EXPECT_EQ(count(4, u'e', u"ABCDEFGH"_s), 0);
  // The same along the keys over all bands.
  rec.MultiPro = 1;
  EXPECT_EQ(count(1, u'e'), 5);
  EXPECT_EQ(count(4, u'e'), 5);
  EXPECT_EQ(count(5, u'e'), 3);
}

// Districts counted once over all bands walk the district key from its
// first record: a district sorting before the first band's district is
// seen, and one worked on two bands counts once.
TEST_F(MultiplierTest, DistrictsOverAllBandsCountEachDistrictOnce) {
  rec.MultiSet = {18};
  rec.MultiPro = 1;
  rec.DistriktMultiErlaubtArray[1] = u'B';
  rec.DistriktMultiErlaubtArray[2] = u'F';
  for (auto [band, call, dok] : {std::tuple{u'b', u"DL1AA", u"F01"},  // 80 m
                                 {u'c', u"DL1AB", u"B02"},             // 40 m
                                 {u'c', u"DL1AC", u"F03"}})
    store(QChar(band), QString::fromUtf16(call),
          [dok = dok](TdbContest& t) { t.setclDOK(QString::fromUtf16(dok), QChar(dok[0])); });
  for (bool mitZaehlen : {false, true}) {
    EXPECT_EQ(count(18, u'b', {}, {}, mitZaehlen), 2) << mitZaehlen;
    EXPECT_EQ(count(18, u'c', {}, {}, mitZaehlen), 2) << mitZaehlen;
  }
}

TEST_F(MultiplierTest, PerBandAndModeLooksOnlyAtTheMode) {
  rec.MultiSet = {4};
  rec.MultiPro = 2;
  storeDok(u'e', u"DL1AA"_s, u"A01"_s, u"CW"_s);
  storeDok(u'e', u"DL1AB"_s, u"B02"_s, u"CW"_s);
  EXPECT_EQ(count(4, u'e', u"A01"_s, u"a"_s), 1);
  EXPECT_EQ(count(4, u'e', u"A01"_s, u"b"_s), 0);  // not worked in SSB
  EXPECT_EQ(count(4, u'e', {}, u"a"_s), 2);
  EXPECT_EQ(count(4, u'e', {}, u"b"_s), 0);
  storeDok(u'e', u"DL1AC"_s, u"A01"_s, u"SSB"_s);
  EXPECT_EQ(count(4, u'e', {}, u"b"_s), 1);
  EXPECT_EQ(count(4, u'e', u"A01"_s, u"b"_s), 1);
}

TEST_F(MultiplierTest, GermanPrefixesCountOnlyGermanStations) {
  rec.MultiSet = {22};
  for (auto [call, prefix, dxcc] : {std::tuple{u"DL1AA", u"DL1", u"DL"}, {u"F1AA", u"F1", u"F"},
                                    {u"DK2AA", u"DK2", u"DL"}, {u"G3AA", u"G3", u"G"},
                                    {u"DL1AB", u"DL1", u"DL"}})
    store(u'e', QString::fromUtf16(call), [prefix = prefix, dxcc = dxcc](TdbContest& t) {
      t.setclPrefix(QString::fromUtf16(prefix));
      t.setclDXCC(QString::fromUtf16(dxcc));
    });
  EXPECT_EQ(count(22, u'e'), 2);
  EXPECT_EQ(count(22, u'e', u"F1"_s), 0);
}

TEST_F(MultiplierTest, CountingFillsColumnsValueListAndProgress) {
  rec.MultiSet = {2, 4};
  rec.cMultiName = u"DOK"_s;
  rec.cmulti3name = u"Distrikt"_s;
  window.StartCache(false);
  for (int i = 0; i < 1003; ++i)
    store(u'e', u"DL1ABC"_s, [&](TdbContest& t) {
      t.setclDOK(QStringLiteral("X%1").arg(i, 4, 10, QChar(u'0')), u'1');
      t.setclDXCC(i % 2 ? u"DL"_s : u"F"_s);
    });
  ASSERT_TRUE(window.EndCache(true));

  RecordingProgress recorder;
  qy::ProgressWindow* const noProgress = progress;
  std::unique_ptr<qy::ProgressWindow> w = recorder.Init({});
  progress = w.get();
  EXPECT_EQ(count(4, u'e', {}, {}, true, true), 1003);
  EXPECT_EQ(multi1, 1003);
  EXPECT_EQ(multi2, 0);
  EXPECT_EQ(multi3, 0);
  // At most 1000 values a kind are listed, padded to the kind's width.
  EXPECT_EQ((*multies)[qy::multiesEntry(4, 1)].s, u"X0000   "_s);
  EXPECT_EQ((*multies)[qy::multiesEntry(4, 1000)].s, u"X0999   "_s);
  EXPECT_TRUE((*multies)[qy::multiesEntry(5, 1)].s.isEmpty());
  // The progress window moves every tenth step, within 0..499.
  ASSERT_EQ(recorder.positions.size(), 100);
  EXPECT_EQ(recorder.positions[0], 10);
  EXPECT_EQ(recorder.positions[49], 0);
  EXPECT_EQ(recorder.positions[50], 10);

  // DXCC counting counts the band's contacts too, even without kind 2.
  rec.MultiSet = {4};
  progress = noProgress;
  EXPECT_EQ(count(2, u'e', {}, {}, true), 0);
  EXPECT_EQ(qsos, 1003);
  rec.MultiSet = {2, 3};
  EXPECT_EQ(count(2, u'e', {}, {}, true), 2);
}

}  // namespace
