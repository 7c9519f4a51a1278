#pragma once
// The rule record as text, for the golden checks of the contest blocks: one
// line per field, "name = value", lists entry by entry with their numbers,
// band codes by band name, the duplicate rule by name, texts in double
// quotes. The loader's header copy closes it with its NutzeZus.

#include <QString>
#include <vector>

#include "contest/records/contest_kopf.h"
#include "contest/records/contest_rec.h"

namespace qy::test {

struct RuleField {
  QString name;
  QString value;
};

// Every field of the record, whatever its value, always in the same order.
std::vector<RuleField> ruleRecordFields(const TContestRec& r, const TContestKopf& header);

// The lines "name = value" of the fields whose value differs from was (a
// record of the same layout), in field order.
QString fieldDifferences(const std::vector<RuleField>& fields, const std::vector<RuleField>& was);

}  // namespace qy::test
