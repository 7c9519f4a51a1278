// Long random runs of adds and deletes against an ordered model, checked by
// a reader that takes the index file apart as the layout describes it.

#include <map>
#include <random>
#include <set>

#include "storage/isam/btree.h"
#include "storage/isam/page_cache.h"
#include "tests/storage/isam/isam_test_support.h"

namespace qy::test::isam {
namespace {

using namespace Qt::StringLiterals;
using namespace qy::isam;

struct RunCase {
  KeyShape key;
  int operations;
  int buffers;
};

class IsamTreeRun : public IsamTest, public ::testing::WithParamInterface<RunCase> {};

// The ordered pairs the tree must hold: equal strings by record number with
// duplicates, one record per string without.
using Model = std::set<std::pair<std::string, std::int32_t>>;

std::vector<RawEntry> entriesOf(const Model& model) {
  std::vector<RawEntry> entries;
  for (const auto& [k, r] : model) entries.push_back({k, r});
  return entries;
}

TEST_P(IsamTreeRun, AgreesWithAnOrderedModel) {
  const RunCase c = GetParam();
  const std::vector<KeyShape> shape{c.key};
  KeyTable table(path(u"t.IX"_s), shape, c.buffers);
  IsamFileBlock& fb = table.fb;
  std::mt19937 random(4711u + unsigned(c.key.pageItems) + (c.key.allowDups ? 1u : 0u));
  // Short strings over a small alphabet make prefixes and equal strings common.
  auto randomKey = [&] {
    std::string s(std::size_t(random() % unsigned(c.key.keyLen + 1)), ' ');
    for (char& ch : s) ch = char("aAz\x01\xff"[random() % 5]);
    return s;
  };
  Model model;
  std::map<std::string, std::int32_t> byKey;  // without duplicates
  std::int32_t nextRef = 1;
  auto check = [&](const char* when) {
    const RawKey raw = readRawKey((flushPages(fb, false), readAll(path(u"t.IX"_s))), shape, 1);
    ASSERT_TRUE(raw.faults.empty()) << when << ": " << raw.faults.front();
    ASSERT_EQ(raw.entries, entriesOf(model)) << when;
  };
  for (int op = 0; op < c.operations; ++op) {
    // Grow during the first half, shrink during the second.
    const bool growing = op < c.operations / 2;
    const bool add = model.empty() || random() % 100 < (growing ? 70u : 25u);
    clearError();
    if (add) {
      const std::string k = randomKey();
      const std::int32_t ref = nextRef++;
      const bool present = !c.key.allowDups && byKey.count(k);
      const bool ok = addKey(fb, 1, ref, QByteArray::fromStdString(k));
      ASSERT_EQ(ok, !present) << op;
      if (present) {
        ASSERT_EQ(IsamErrorNr, 10230);
        continue;
      }
      model.insert({k, ref});
      if (!c.key.allowDups) byKey[k] = ref;
    } else {
      auto it = model.begin();
      std::advance(it, random() % model.size());
      const auto [k, ref] = *it;
      ASSERT_TRUE(deleteKey(fb, 1, ref, QByteArray::fromStdString(k))) << op << " " << IsamErrorNr;
      model.erase(it);
      byKey.erase(k);
      ASSERT_FALSE(deleteKey(fb, 1, ref, QByteArray::fromStdString(k)));
      ASSERT_EQ(IsamErrorNr, 10220);
    }
    ASSERT_EQ(fb.descr(1).KeyCount, std::int32_t(model.size()));
    if (op == c.operations / 2 - 1) check("at the largest");
  }
  check("at the end");
  // The engine's own walk agrees too, forwards and backwards.
  clearKey(fb, 1);
  std::vector<RawEntry> walked;
  QByteArray k;
  std::int32_t ref = 0;
  while (nextKey(fb, 1, ref, k)) walked.push_back({k.toStdString(), ref});
  EXPECT_EQ(IsamErrorNr, 10250);
  EXPECT_EQ(walked, entriesOf(model));
  clearKey(fb, 1);
  std::size_t back = 0;
  while (prevKey(fb, 1, ref, k)) ++back;
  EXPECT_EQ(back, model.size());
}

INSTANTIATE_TEST_SUITE_P(Shapes, IsamTreeRun,
                         ::testing::Values(RunCase{{6, 62, true}, 40000, 8},
                                           RunCase{{6, 62, false}, 40000, 8},
                                           RunCase{{5, 4, true}, 12000, 8},
                                           RunCase{{5, 5, false}, 12000, 160}));

}  // namespace
}  // namespace qy::test::isam
