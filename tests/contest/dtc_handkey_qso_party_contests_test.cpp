/*
 * Compares the loaded records of contests 68, 113, 53 and 80 with a golden text, then checks how
 * the sent presets follow from the header, the call list and the operator's name.
 */
#include <gtest/gtest.h>

#include "tests/contest/golden_rules_fixture.h"

namespace qy::test {
namespace {

using DtcHandKeyQsoPartyContests = GoldenRulesTest;

TEST_F(DtcHandKeyQsoPartyContests, RecordsAsWrittenInTheRules) {
  expectGoldenText("dtc_handkey_qso_party_contests.txt", {{68, 5}, {113, 9}, {53, 6}, {80, 5}});
}

TEST_F(DtcHandKeyQsoPartyContests, DtcContestWithoutHeaderDokOrCallList) {
  setShortText(header.DOK, QString());
  setCallList(68, {});
  load(68);
  // NM is the preset sent when the header names no DOK.
  EXPECT_EQ(shortText(rec.sDrittRSTs), QStringLiteral("NM"));
  EXPECT_TRUE(shortText(rec.sZweitRSTs).isEmpty());
  EXPECT_EQ(rec.MultiSet, (qy::ByteSet{2, 3, 4}));
  EXPECT_EQ(rec.cmulti3name, QStringLiteral("Callmulti"));
}

TEST_F(DtcHandKeyQsoPartyContests, HandKeyPartySendsTheFirstNameAndTheAge) {
  struct Case {
    const char* name;
    std::int32_t odx;
    const char* sent;
  };
  // Only the first word of the name is sent, and the age follows after a slash if it is above
  // zero. An empty name still sends the age, as /30.
  for (const Case c : {Case{"Anna Maria", 42, "Anna/42"}, Case{"Anna Maria", 0, "Anna"}, Case{"Anna", -1, "Anna"},
                       Case{"", 30, "/30"}, Case{"", 0, ""}}) {
    oSetups->getEigDaten()->Name_ = QString::fromUtf8(c.name);
    header.ODX = c.odx;
    EXPECT_EQ(shortText(load(113).sViertRSTs), QString::fromUtf8(c.sent)) << c.name << " " << c.odx;
  }
}

TEST_F(DtcHandKeyQsoPartyContests, QsoPartiesPresetPostcodeAreaAndNumber) {
  struct Case {
    const char* postcode;
    const char* sent;
  };
  // The first two digits are sent, or the whole text if it is shorter.
  for (const Case c : {Case{"34127", "34"}, Case{"3", "3"}, Case{"", ""}}) {
    setShortText(header.stdPLZ_ukwmodevorgabe, QString::fromLatin1(c.postcode));
    EXPECT_EQ(shortText(load(53).sZweitRSTs), QString::fromLatin1(c.sent)) << c.postcode;
  }

  struct NumberCase {
    std::int32_t odx;
    const char* sent;
  };
  // Here 0 is a real number and is sent as 00. Only the negative value gives XX.
  for (const NumberCase c : {NumberCase{-1, "XX"}, NumberCase{7, "07"}, NumberCase{0, "00"}, NumberCase{24, "24"}}) {
    header.ODX = c.odx;
    EXPECT_EQ(shortText(load(80).sZweitRSTs), QString::fromLatin1(c.sent)) << c.odx;
  }
}

}  // namespace
}  // namespace qy::test
