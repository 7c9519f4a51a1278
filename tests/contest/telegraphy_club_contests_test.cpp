/*
 * Loads telegraphy contests by number and checks the record the rules build from the header. A
 * test sets header fields first and then calls load, which works out captions, sent presets,
 * bands, power class and file names anew. The fields of rec show the latest load, so checks after
 * a loop see its last case. Header changes stay in force for later loads of the same test.
 */
#include <gtest/gtest.h>

#include "contest/rules/module_titles.h"
#include "tests/contest/rule_loader_fixture.h"

namespace qy::test {
namespace {

using TelegraphyContests = RuleLoaderTest;

// The band codes of a list, empty entries left out.
template <int N>
QString bands(const qy::OneBasedArray<QChar, N>& a) {
  // The codes keep the order of the array, so two lists of the same bands in a different order
  // give different strings.
  QString s;
  for (QChar c : a)
    if (c != QChar(0)) s += c;
  return s;
}

TEST_F(TelegraphyContests, Brisvale) {
  // The year 2025 in the caption and in the file names below comes from this date.
  header.DatumVon = day(1, 1, 2025);
  header.ODX = 1234;
  load(buildContestTyp);  // the contest this build is titled for

  EXPECT_EQ(rec.Druckcaption, QStringLiteral("Brisvale-Contest 2025"));
  EXPECT_EQ(rec.Kategorien[1].s, QStringLiteral("1: über 150W Output (300W Input)"));
  // The slash of the call becomes an underscore in this contest's file names, while contests 65
  // and 10 keep DL1ABC/P.
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(rec.Kategorien[k].sdatei, QStringLiteral("BVLC2025-DL1ABC_P")) << k;
  EXPECT_TRUE(rec.Kategorien[4].s.isEmpty());
  EXPECT_EQ(bands(rec.BandArray), QStringLiteral("bce"));
  EXPECT_EQ(rec.ModeArray[1], QStringLiteral("CW"));
  EXPECT_TRUE(rec.ModeArray[2].isEmpty());
  EXPECT_EQ(rec.Callbegrenzung, CallBandNurMeldung);
  EXPECT_EQ(rec.ZweitRSTs, 7);
  EXPECT_EQ(rec.DrittRSTs, 16);
  EXPECT_EQ(shortText(rec.sDrittRSTs), QStringLiteral("1234"));
  EXPECT_EQ(rec.MultiSet, qy::ByteSet{16});
  EXPECT_EQ(rec.Drucken, (qy::ByteSet{1, 2, 4, 5, 6, 7, 9}));
  EXPECT_EQ(rec.CabrilloName, QStringLiteral("AGCW BVL"));
  EXPECT_EQ(rec.Hilfeindex, 500010401);
  EXPECT_EQ(rec.imgtitelcaption, QStringLiteral("Brisvale"));
  EXPECT_EQ(header.NutzeZus.b, 255);

  // Zero and a negative number both leave the field empty, where 1234 was sent above.
  for (std::int32_t odx : {0, -1}) {
    header.ODX = odx;
    EXPECT_TRUE(shortText(load(102).sDrittRSTs).isEmpty()) << odx;
  }

  // Without a date in the header the year is today's.
  header.DatumVon = 0;
  // The record follows the header only at a load, so the cleared date needs a new one.
  load(102);
  EXPECT_EQ(rec.Druckcaption, QStringLiteral("Brisvale-Contest 2026"));
  EXPECT_EQ(rec.Kategorien[2].sdatei, QStringLiteral("BVLC2026-DL1ABC_P"));
}

TEST_F(TelegraphyContests, BrisvalePowerClassByCategory) {
  struct Case {
    std::uint8_t teilnahmeart;
    const char* power;
    bool swl;
  };
  // Category 4 alone turns on SWLMode. The values 0 and 5 get the same power class as category 1.
  for (const Case c : {Case{0, "1", false}, Case{1, "1", false}, Case{2, "2", false}, Case{3, "3", false},
                       Case{4, "4", true}, Case{5, "1", false}}) {
    header.Teilnahmeart = c.teilnahmeart;
    load(102);
    EXPECT_EQ(rec.CabrilloPower, QString::fromLatin1(c.power)) << int(c.teilnahmeart);
    EXPECT_EQ(rec.SWLMode, c.swl) << int(c.teilnahmeart);
  }
}

TEST_F(TelegraphyContests, DeutscherTelegraphieContestByCategory) {
  // The sent exchange is taken from this field, so it has to be set before the loads below.
  qy::setShortText(header.LDK, QStringLiteral("NW"));
  header.DatumVon = day(3, 10, 2024);
  struct Case {
    std::uint8_t teilnahmeart;
    const char* power;
    bool swl;
    bool exchange;
  };
  // Category 0 acts like 1. Category 4 has no power class but keeps bands, mode and exchange,
  // while 5 leaves all of these empty.
  for (const Case c : {Case{0, "QRP", false, true}, Case{1, "QRP", false, true}, Case{2, "LOW", false, true},
                       Case{3, "HIGH", false, true}, Case{4, "", true, true}, Case{5, "", false, false}}) {
    SCOPED_TRACE(int(c.teilnahmeart));
    header.Teilnahmeart = c.teilnahmeart;
    load(65);
    EXPECT_EQ(rec.CabrilloPower, QString::fromLatin1(c.power));
    EXPECT_EQ(rec.SWLMode, c.swl);
    EXPECT_EQ(bands(rec.BandArray), c.exchange ? QStringLiteral("bc") : QString());
    EXPECT_EQ(rec.ModeArray[1], c.exchange ? QStringLiteral("CW") : QString());
    EXPECT_EQ(rec.ZweitRSTr, c.exchange ? 17 : 0);
    EXPECT_EQ(rec.RST2caption, c.exchange ? QStringLiteral("LDK") : QString());
    EXPECT_EQ(shortText(rec.sZweitRSTs), c.exchange ? QStringLiteral("NW") : QString());
  }
  // The record is now that of category 5: its caption and file names are filled although its bands
  // and exchange are empty. The caption's year 2024 is that of the header date.
  EXPECT_EQ(rec.Druckcaption, QStringLiteral("Deutscher Telegraphie-Contest 2024"));
  // The file name part takes today's year and the call as it stands.
  EXPECT_EQ(rec.Kategorien[4].sdatei, QStringLiteral("DTC2026-DL1ABC/P"));
  EXPECT_TRUE(rec.MultiSet.empty());
  EXPECT_EQ(header.NutzeZus.b, 0);
}

TEST_F(TelegraphyContests, SchlackertastenabendSendsTheYearNumber) {
  struct Case {
    std::int32_t odx;
    const char* sent;
  };
  // The number is padded to two digits, so 7 is sent as 07. Zero is a valid number here and gives
  // 00; only the negative case gives XX.
  for (const Case c : {Case{-1, "XX"}, Case{7, "07"}, Case{0, "00"}, Case{53, "53"}}) {
    header.ODX = c.odx;
    EXPECT_EQ(shortText(load(10).sDrittRSTs), QString::fromLatin1(c.sent)) << c.odx;
  }
  EXPECT_EQ(rec.Kategorien[1].s, QStringLiteral("alle"));
  EXPECT_EQ(rec.Kategorien[1].sdatei, QStringLiteral("BUG2026-DL1ABC/P"));
  EXPECT_EQ(rec.RST2caption, QStringLiteral("lfd.Nr"));
  EXPECT_EQ(rec.RST3caption, QStringLiteral("Jahr"));
  EXPECT_EQ(rec.DrittRSTr, 99);
  EXPECT_EQ(rec.zeitbis, QStringLiteral("20:30:00"));
  EXPECT_EQ(header.NutzeZus.b, 0);
}

TEST_F(TelegraphyContests, HscContestWindowsAndPowerClasses) {
  // The header number is still as the fixture left it, which gives NM; the 345 set further down is
  // sent as it is.
  load(54);
  EXPECT_EQ(shortText(rec.sZweitRSTs), QStringLiteral("NM"));
  EXPECT_EQ(rec.CabrilloPower, QStringLiteral("LOW"));
  EXPECT_EQ(rec.Druckcaption, QStringLiteral("HSC-CW-Contest"));
  EXPECT_EQ(rec.MultiSet, (qy::ByteSet{2, 3}));
  // The references 1 and 2 are the indices of the two dated windows checked below.
  EXPECT_EQ(rec.Kategorien[3].BandBisZeitRef, 1);
  EXPECT_EQ(rec.Kategorien[4].BandBisZeitRef, 2);
  EXPECT_TRUE(rec.Kategorien[6].sdatei.isEmpty());
  EXPECT_EQ(rec.BandBisZeit[1].Datumvon, QStringLiteral("25.02.2024"));
  EXPECT_EQ(rec.BandBisZeit[2].Datumvon, QStringLiteral("03.11.2024"));
  EXPECT_TRUE(rec.BandBisZeit[2].Datumbis.isEmpty());
  // This window names the same five bands as BandArray but in another order, which the helper
  // keeps; hence bcgei here and bcegi there.
  EXPECT_EQ(bands(rec.BandBisZeit[2].band), QStringLiteral("bcgei"));
  EXPECT_EQ(bands(rec.BandArray), QStringLiteral("bcegi"));
  EXPECT_EQ(header.NutzeZus.b, 255);

  header.ODX = 345;
  EXPECT_EQ(shortText(load(54).sZweitRSTs), QStringLiteral("345"));

  // The index is the category, from 0 to 7, so the table must keep one entry for each pass of the
  // loop.
  const char* power[] = {"LOW", "HIGH", "HIGH", "QRP", "HIGH", "HIGH", "QRP", "LOW"};
  for (std::uint8_t t = 0; t <= 7; ++t) {
    header.Teilnahmeart = t;
    EXPECT_EQ(load(54).CabrilloPower, QString::fromLatin1(power[t])) << int(t);
  }
}

TEST_F(TelegraphyContests, AgcwQrpPartyClassAndTimesWithoutSeconds) {
  // Indexed by category: 0 falls into class A like 1, and 3 has no class.
  const char* klasse[] = {"A", "A", "B", ""};
  for (std::uint8_t t = 0; t <= 3; ++t) {
    header.Teilnahmeart = t;
    EXPECT_EQ(shortText(load(115).sDrittRSTs), QString::fromLatin1(klasse[t])) << int(t);
  }
  EXPECT_EQ(rec.zeitvon, QStringLiteral("13:00"));
  EXPECT_EQ(rec.zeitbis, QStringLiteral("19:00"));
  EXPECT_EQ(rec.Kategorien[2].sdatei, QStringLiteral("Klasse B 20W"));
  EXPECT_TRUE(rec.MultiMalPunkteProBand);
  EXPECT_EQ(rec.Drucken, (qy::ByteSet{1, 2, 3, 4, 5, 6, 7, 10}));
  EXPECT_TRUE(rec.CabrilloName.isEmpty());
  EXPECT_EQ(header.NutzeZus.b, 255);
}

TEST_F(TelegraphyContests, AgcwDlQrpContestClassByCategory) {
  // No category is set yet, and the class and the Cabrillo fields stay empty.
  load(119);
  EXPECT_TRUE(shortText(rec.sDrittRSTs).isEmpty());
  EXPECT_TRUE(rec.CabrilloPower.isEmpty() && rec.CabrilloAssi.isEmpty() && rec.CabrilloOperator.isEmpty() &&
              rec.CabrilloMode.isEmpty());
  EXPECT_EQ(shortText(rec.sViertRSTs), QStringLiteral("NM"));
  EXPECT_EQ(rec.Kategorien[3].s, QStringLiteral("MP    (25W out / 50W in)"));
  EXPECT_EQ(rec.zeitvon, QStringLiteral("14:00"));
  EXPECT_EQ(header.NutzeZus.b, 0);

  // With a number in the header, the fourth field sends 3001 in place of NM.
  header.ODX = 3001;
  const char* klasse[] = {"VLP", "QRP", "MP", "QRO"};
  for (std::uint8_t t = 1; t <= 4; ++t) {
    SCOPED_TRACE(int(t));
    header.Teilnahmeart = t;
    load(119);
    // The categories start at 1 and the table at 0, so category 3 reads entry 2, MP. The same word
    // serves as sent class and as Cabrillo power.
    EXPECT_EQ(shortText(rec.sDrittRSTs), QString::fromLatin1(klasse[t - 1]));
    EXPECT_EQ(rec.CabrilloPower, QString::fromLatin1(klasse[t - 1]));
    EXPECT_EQ(rec.CabrilloAssi, QStringLiteral("NON-ASSISTED"));
    EXPECT_EQ(rec.CabrilloOperator, QStringLiteral("SINGLE-OP"));
    EXPECT_EQ(rec.CabrilloMode, QStringLiteral("CW"));
    EXPECT_EQ(shortText(rec.sViertRSTs), QStringLiteral("3001"));
  }
  // This load follows that of category 4, so it also shows that QRO is not carried over into the
  // next record.
  header.Teilnahmeart = 5;
  EXPECT_TRUE(load(119).CabrilloPower.isEmpty());
}

}  // namespace
}  // namespace qy::test
