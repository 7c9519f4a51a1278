#pragma once
// Fixture of the golden checks of the contest blocks: fixed own data (call
// "DL1ABC/P", locator "JO31OX", name "Anna Maria", town "12345 Musterstadt"),
// a header with the same call and locator, the DOK "B36", the own exchange
// text (ODXLoc) "K1234", the island "EU-005" in its ANT and a first contest
// day in 2024 while the clock stands in 2026, and call multiplier lists in
// the settings for the contests that count club and special-event stations.
//
// A golden text holds, per contest type code, the record of category 1 as
// the fields that differ from the rules of a code without block, then for 0,
// every further category and one value beyond the last, the fields that
// differ from category 1. Lines starting with "#" are notes for the reader.

#include <QStringList>
#include <initializer_list>

#include "tests/contest/rule_loader_fixture.h"

namespace qy::test {

class GoldenRulesTest : public RuleLoaderTest {
 protected:
  GoldenRulesTest();

  struct GoldenCode {
    char16_t typ;
    std::uint8_t beyondLast;  // one value beyond the last category
  };

  // The text of the codes, as the golden texts hold it.
  QString rulesText(std::initializer_list<GoldenCode> codes);
  // Compares the text of the codes with the golden text of that name below
  // tests/fixtures/contest_rules/.
  void expectGoldenText(const QString& fileName, std::initializer_list<GoldenCode> codes);

  // The call lists in the settings, by code.
  static void setCallList(char16_t typ, const QStringList& calls);
};

}  // namespace qy::test
