#include <gtest/gtest.h>

#include "contest/tables/tag_numbers.h"
#include "foundation/text/cp1252.h"
#include "tests/contest/contest_services_fixture.h"

namespace qy::test {
namespace {

using TagNumbers = ContestServicesTest;

// A number read from a tag's stored bytes is the number its decoded text
// holds, whether the bytes are plain digits or need the general conversion.
TEST_F(TagNumbers, StoredBytesReadAsTheirText) {
  const char* const cases[] = {"",          "0",          "42",          "000000042", "0000000042",
                               "123456789", "2147483647", "2147483648",  "99999999999",
                               "-5",        "+5",         " 7",          "$FF",       "0x1F",
                               "1,5",       "12a",        "\xB2",        "\xA0" "3"};
  for (const char* stored : cases) {
    SCOPED_TRACE(stored);
    const QByteArrayView bytes(stored);
    EXPECT_EQ(contest::numberOf(bytes), contest::numberOf(cp1252::decode(bytes.data(), bytes.size())));
  }
  EXPECT_EQ(contest::numberOf(QByteArrayView("000000042")), 42);
  EXPECT_EQ(contest::numberOf(QByteArrayView("2147483647")), 2147483647);
}

}  // namespace
}  // namespace qy::test
