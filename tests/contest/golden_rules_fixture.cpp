/*
 * Writes loaded contest rule records as text and compares them with stored golden files. The
 * constructor fixes the station data, the header and the call lists that the records are filled
 * from. rulesText loads a code once per category and keeps only the fields that differ;
 * expectGoldenText cuts both texts into titled sections and compares them pair by pair.
 */
#include "tests/contest/golden_rules_fixture.h"

#include <QFile>
#include <algorithm>
#include <utility>
#include <vector>

#include "tests/contest/rule_record_text.h"

namespace qy::test {
namespace {

// A file that cannot be opened gives a message without any "== " line, so sections finds nothing
// in it and expectGoldenText stops at its first check.
QString goldenFileText(const QString& fileName) {
  QFile file(fixturePath(QStringLiteral("contest_rules/") + fileName));
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("cannot read ") + file.fileName();
  QString text;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
    if (!line.startsWith(u'#')) text += line + u'\n';
  return text.trimmed() + u'\n';
}

// The text split at its "== " lines: section title to its lines.
std::vector<std::pair<QString, QStringList>> sections(const QString& text) {
  // A vector of pairs keeps the order of the sections, which the comparison relies on. Lines
  // before the first title are dropped.
  std::vector<std::pair<QString, QStringList>> result;
  for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
    if (line.startsWith(QStringLiteral("== ")))
      result.push_back({line, {}});
    else if (!result.empty())
      result.back().second << line;
  }
  return result;
}

// The lines of one list that the other lacks, in order.
QStringList linesNotIn(const QStringList& lines, const QStringList& other) {
  // This tests membership only. If a failure lists no line on either side, the same lines stand in
  // another order or a different number of times.
  QStringList missing;
  for (const QString& line : lines)
    if (!other.contains(line)) missing << line;
  return missing;
}

}  // namespace

GoldenRulesTest::GoldenRulesTest() {
  oSetups->GlobCall_ = QStringLiteral("DL1ABC/P");
  PoSetupEigDaten own = oSetups->getEigDaten();
  own->EigLoc = QStringLiteral("JO31OX");
  own->Name_ = QStringLiteral("Anna Maria");
  own->VOrt = QStringLiteral("12345 Musterstadt");
  setShortText(header.DOK, QStringLiteral("B36"));
  setShortText(header.Call, QStringLiteral("DL1ABC/P"));
  setShortText(header.MLOC, QStringLiteral("JO31OX"));
  setShortText(header.ODXLoc, QStringLiteral("K1234"));
  setShortText(header.ANT, QStringLiteral("EU-005"));
  header.DatumVon = day(16, 3, 2024);
  // Codes 82 and 104 hold the same eleven calls in opposite order, so a record filled from the
  // other code's list would differ.
  setCallList(82, {"DK0RP", "DL0RPA", "DL0RPB", "DL0RPC", "DL0RPD", "DL0RPE", "DL0RPF", "DL0RPG", "DL0RPH",
                   "DL0RPI", "DL0RPK"});
  setCallList(104, {"DL0RPK", "DL0RPI", "DL0RPH", "DL0RPG", "DL0RPF", "DL0RPE", "DL0RPD", "DL0RPC", "DL0RPB",
                    "DL0RPA", "DK0RP"});
  setCallList(68, {"DK0DTC", "DL0DTC"});
  setCallList(33, {"DA0VFD", "DB0VFD", "DF0VFD", "DK0VFD", "DL0VFD", "DM0VFD", "DN0VFD", "DO0VFD", "DP0VFD"});
  setCallList(107, {"DL0QCW", "DK0QCW", "DF0QCW"});
}

void GoldenRulesTest::setCallList(char16_t typ, const QStringList& calls) { oSetups->setContestCallList(typ, calls); }

QString GoldenRulesTest::rulesText(std::initializer_list<GoldenCode> codes) {
  // Each load starts from the same header: blocks switch its NutzeZus on.
  auto fields = [this](char16_t typ, std::uint8_t teilnahmeart) {
    TContestKopf h = header;
    h.Teilnahmeart = teilnahmeart;
    // Each load overwrites the shared rec, so the fields are returned as a list of their own that
    // can be compared after later loads.
    fillContestRec(rec, h, QChar(typ), 1);
    return ruleRecordFields(rec, h);
  };
  const std::vector<RuleField> base = fields(9, 0);  // a code without block
  QString text;
  for (const GoldenCode& code : codes) {
    const std::vector<RuleField> first = fields(code.typ, 1);
    auto section = [&](std::uint8_t t, const QString& lines) {
      // The title must begin with "== ", because sections splits the text there, as in "== 57
      // Teilnahmeart 1".
      text += QStringLiteral("== %1 Teilnahmeart %2\n").arg(int(code.typ)).arg(t);
      text += lines.isEmpty() ? QStringLiteral("same as Teilnahmeart 1\n") : lines;
      text += u'\n';
    };
    // Category 1 comes first because the others are compared with it. For {14, 2} the sections are
    // 1, 0, 2.
    section(1, fieldDifferences(first, base));
    for (int t = 0; t <= code.beyondLast; ++t)
      if (t != 1) section(std::uint8_t(t), fieldDifferences(fields(code.typ, std::uint8_t(t)), first));
  }
  return text.trimmed() + u'\n';
}

void GoldenRulesTest::expectGoldenText(const QString& fileName, std::initializer_list<GoldenCode> codes) {
  // Section by section, naming the lines that differ, so that a failure
  // points at the field to check against the rules.
  const auto expected = sections(goldenFileText(fileName));
  const auto actual = sections(rulesText(codes));
  ASSERT_FALSE(expected.empty()) << "no golden text " << fileName.toStdString();
  // Running to the longer count reaches a section that only one side has. A wrong title ends the
  // test, since the later pairs would no longer match; differing lines only fail their own
  // section.
  for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
    const QString title = i < expected.size() ? expected[i].first : actual[i].first;
    ASSERT_TRUE(i < expected.size() && i < actual.size() && expected[i].first == actual[i].first)
        << fileName.toStdString() << ": sections differ at " << title.toStdString();
    EXPECT_TRUE(expected[i].second == actual[i].second)
        << fileName.toStdString() << " " << title.toStdString() << "\n  golden only:\n    "
        << linesNotIn(expected[i].second, actual[i].second).join(QStringLiteral("\n    ")).toStdString()
        << "\n  loaded only:\n    "
        << linesNotIn(actual[i].second, expected[i].second).join(QStringLiteral("\n    ")).toStdString();
  }
}

}  // namespace qy::test
