/*
 * Checks the records of six contest types against a golden text, then how the sent exchange is
 * built from the operator's name and town, the DOK and the category. Each case sets the station
 * data or header first and calls load() afterwards, since the assertions read what that call
 * produced. Values stay set within a test, so later blocks build on earlier ones.
 */
#include <gtest/gtest.h>

#include "tests/contest/golden_rules_fixture.h"

namespace qy::test {
namespace {

using NorthSeaShSwabiaBerlinCologneContests = GoldenRulesTest;

TEST_F(NorthSeaShSwabiaBerlinCologneContests, RecordsAsWrittenInTheRules) {
  expectGoldenText("north_sea_sh_swabia_berlin_cologne_contests.txt",
                   {{73, 3}, {108, 5}, {79, 15}, {81, 5}, {67, 6}, {75, 9}});
}

TEST_F(NorthSeaShSwabiaBerlinCologneContests, NorthSeaDaySendsFirstNameAndTown) {
  struct Case {
    const char* name;
    const char* town;
    const char* sent;
  };
  // A one-word name is sent whole, as the other contests with a name do.
  for (const Case c : {Case{"Anna Maria", "12345 Musterstadt", "Anna Musterstadt"},
                       Case{"Anna", "12345 Musterstadt", "Anna Musterstadt"},
                       Case{"Anna Maria", "Musterstadt", "Anna Musterstadt"}}) {
    oSetups->getEigDaten()->Name_ = QString::fromLatin1(c.name);
    oSetups->getEigDaten()->VOrt = QString::fromLatin1(c.town);
    // The first word of the name is joined to the town without its leading number, so "Anna Maria"
    // and "12345 Musterstadt" give "Anna Musterstadt".
    EXPECT_EQ(shortText(load(108).sDrittRSTs), QString::fromLatin1(c.sent)) << c.name << " / " << c.town;
  }
  // The preset holds at most 255 characters.
  oSetups->getEigDaten()->VOrt = QString(300, u'x');
  // The name is still "Anna Maria" from the last row. "Anna " takes 5 of the 255 characters, which
  // leaves room for 250 of the 300 x.
  EXPECT_EQ(shortText(load(108).sDrittRSTs), "Anna " + QString(250, u'x'));
}

TEST_F(NorthSeaShSwabiaBerlinCologneContests, ShWeekendFitsTheNameBesideDokAndLocator) {
  struct Case {
    const char* name;
    const char* dok;
    std::uint8_t teilnahmeart;
    const char* sent;
  };
  const char* longName = "Maximilianusbertha";  // 18 characters
  for (const Case c : {Case{"Anna Maria Luise", "B36", 1, "Anna"}, Case{longName, "B36", 1, "Maximilianusb"},
                       Case{longName, "B36", 8, "Maximilianusb"}, Case{longName, "", 2, "Maximilianusbe"}}) {
    oSetups->getEigDaten()->Name_ = QString::fromLatin1(c.name);
    setShortText(header.DOK, QString::fromLatin1(c.dok));
    header.Teilnahmeart = c.teilnahmeart;
    // Name and DOK share 16 characters here: "B36" leaves 13 for the name, while the two
    // characters of "NM" leave 14. A name of several words is reduced to its first word, even
    // where more would fit.
    EXPECT_EQ(shortText(load(79).sZweitRSTs), QString::fromLatin1(c.sent)) << c.name << " " << int(c.teilnahmeart);
  }
  EXPECT_EQ(shortText(rec.sDrittRSTs), QStringLiteral("NM"));

  // The VHF categories send a locator too, which leaves 6 characters.
  setShortText(header.DOK, QStringLiteral("B36"));
  for (std::uint8_t t : {3, 5, 7, 10, 12, 14}) {
    header.Teilnahmeart = t;
    EXPECT_EQ(shortText(load(79).sZweitRSTs), QStringLiteral("Maximi")) << int(t);
  }
}

TEST_F(NorthSeaShSwabiaBerlinCologneContests, StationsWithoutDokSendASerialNumber) {
  setShortText(header.DOK, QString());
  for (char16_t typ : {81, 67}) {
    load(typ);
    EXPECT_EQ(rec.ZweitRSTs, 7) << int(typ);
    EXPECT_EQ(rec.ZweitRSTr, 4) << int(typ);
    EXPECT_TRUE(shortText(rec.sZweitRSTs).isEmpty()) << int(typ);
  }
  // The record is still that of type 67, the last one loaded by the loop. Type 81 keeps the
  // caption "DOK" although it sends a number too.
  EXPECT_EQ(rec.RST2caption, QStringLiteral("Nr"));
  EXPECT_EQ(load(81).RST2caption, QStringLiteral("DOK"));

  // The VHF category of the Swabian contest keeps its DOK field.
  header.Teilnahmeart = 4;
  // The DOK is still empty, yet the sent field keeps kind 4 instead of changing to 7, and nothing
  // is preset in it.
  load(81);
  EXPECT_EQ(rec.ZweitRSTs, 4);
  EXPECT_TRUE(shortText(rec.sZweitRSTs).isEmpty());
}

}  // namespace
}  // namespace qy::test
