/*
 * Compares five contests with their golden text, then checks the dates and the name, town and age
 * presets, which are worked out at each load from header, clock and the station's own data.
 */
#include <gtest/gtest.h>

#include "tests/contest/golden_rules_fixture.h"

namespace qy::test {
namespace {

using YlYouthSpecialEventContests = GoldenRulesTest;

TEST_F(YlYouthSpecialEventContests, RecordsAsWrittenInTheRules) {
  expectGoldenText("yl_youth_special_event_contests.txt", {{114, 3}, {6, 3}, {46, 9}, {19, 3}, {11, 8}});
}

TEST_F(YlYouthSpecialEventContests, DaysInTheYearOfTheContest) {
  // Contest 114 runs over two days with one window for each.
  header.DatumVon = day(14, 3, 2026);
  load(114);
  EXPECT_EQ(rec.DatumVon, QStringLiteral("14.03.2026"));
  EXPECT_EQ(rec.Datumbis, QStringLiteral("15.03.2026"));
  EXPECT_EQ(rec.BandBisZeit[1].Datumvon, QStringLiteral("14.03.2026"));
  EXPECT_EQ(rec.BandBisZeit[2].Datumvon, QStringLiteral("15.03.2026"));

  header.DatumVon = 0;  // no date yet: the clock's year
  // Contest 6 lasts a single day, so start and end are equal.
  load(6);
  EXPECT_EQ(rec.DatumVon, QStringLiteral("08.03.2026"));
  EXPECT_EQ(rec.Datumbis, QStringLiteral("08.03.2026"));
  EXPECT_EQ(rec.Druckcaption, QStringLiteral("YL-Party 2026"));
  EXPECT_EQ(load(114).BandBisZeit[1].Datumvon, QStringLiteral("14.03.2026"));
}

TEST_F(YlYouthSpecialEventContests, NamePresets) {
  struct Case {
    const char* name;
    const char* town;
    const char* ylName;  // 114 and 6
    const char* heritageName;
    const char* heritageTown;
  };
  // The name ends at its first blank, so a leading blank leaves nothing for 114 and 6, while 19
  // keeps that name whole. The town starts after its first blank; with nothing behind it, as in
  // "12345 ", the text stays whole.
  for (const Case c : {Case{"Anna Maria", "12345 Musterstadt", "Anna", "Name Anna ", " QTH Musterstadt"},
                       Case{"Anna", "Musterstadt", "Anna", "Name Anna ", " QTH Musterstadt"},
                       Case{" Anna", "12345 ", "", "Name  Anna ", " QTH 12345 "}}) {
    oSetups->getEigDaten()->Name_ = QString::fromLatin1(c.name);
    oSetups->getEigDaten()->VOrt = QString::fromLatin1(c.town);
    for (char16_t typ : {114, 6})
      EXPECT_EQ(shortText(load(typ).sZweitRSTs), QString::fromLatin1(c.ylName)) << int(typ) << " " << c.name;
    load(19);
    EXPECT_EQ(shortText(rec.sZweitRSTs), QString::fromLatin1(c.heritageName)) << c.name;
    EXPECT_EQ(shortText(rec.sDrittRSTs), QString::fromLatin1(c.heritageTown)) << c.town;
  }
}

TEST_F(YlYouthSpecialEventContests, AgePresets) {
  struct Case {
    char16_t typ;
    std::int32_t odx;
    const char* preset;
  };
  // Contest 46 pads to two digits, so 7 gives 07 and 0 gives 00. Contest 11 does not pad and turns
  // -1 into 99.
  for (const Case c : {Case{46, 7, "07"}, Case{46, 0, "00"}, Case{11, -1, "99"}, Case{11, 0, "0"},
                       Case{11, 17, "17"}}) {
    header.ODX = c.odx;
    EXPECT_EQ(shortText(load(c.typ).sZweitRSTs), QString::fromLatin1(c.preset)) << int(c.typ) << " " << c.odx;
  }
}

}  // namespace
}  // namespace qy::test
