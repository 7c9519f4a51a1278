#include "refdata/prefix/stored_prefixes.h"

#include <gtest/gtest.h>

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

TEST(StoredPrefixes, TellWhichSearchesCouldTakeARecord) {
  const StoredPrefixes stored({u"DL"_s, u"QR"_s, u"QY?"_s, u"R~8"_s, u"K"_s, u"VK9X"_s});
  const struct {
    QString key;
    bool may;
  } cases[] = {
      {u"DL"_s, true},     // equal
      {u"DL1"_s, false},   // nothing as long or longer with its beginning
      {u"DA"_s, true},     // DL: as long, same beginning, last character not below
      {u"DM"_s, false},    // DL lies below
      {u"QY5"_s, true},    // QY?: "?" lies above "5"
      {u"QYA"_s, false},   // and below "A"
      {u"RZ"_s, true},     // R~8: longer, a wildcard where the key ends
      {u"R"_s, false},     // the wildcard of R~8 stands after "R", K lies below
      {u"A"_s, true},      // K: one character, not below A
      {u"VK9A"_s, true},   // VK9X
      {u"VK9Y"_s, false},
      {u"VK9"_s, false},
      {QString(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(stored.mayTake(c.key), c.may) << c.key.toStdString();
}

TEST(StoredPrefixes, BeginningsAndEqualsIgnoreTheCaseOfLetters) {
  const StoredPrefixes stored({u"dl5own"_s, u"4U1UN"_s});
  EXPECT_TRUE(stored.anyBeginsWith(u"DL"));
  EXPECT_TRUE(stored.anyBeginsWith(u"4u"));
  EXPECT_FALSE(stored.anyBeginsWith(u"DM"));
  EXPECT_TRUE(stored.holdsIgnoringCase(u"DL5OWN"));
  EXPECT_FALSE(stored.holdsIgnoringCase(u"DL5OW"));
  EXPECT_TRUE(StoredPrefixes({}).empty());
  EXPECT_FALSE(StoredPrefixes({}).anyBeginsWith(u"D"));
}

}  // namespace
}  // namespace qy::test
