#pragma once
// Fixture of the string service tests: the foundation services run for the
// duration of each test.

#include <gtest/gtest.h>

#include "foundation/foundation_layer.h"
#include "foundation/strings/vqstrings.h"

namespace qy::test {

using namespace Qt::StringLiterals;

class StringsTest : public ::testing::Test {
 protected:
  services::ServicesScope scope{{&foundationLayer}};
  ToStrings& S = *oStrings;
};

// Texts of the byte values given, in byte coding.
inline QString bytesText(std::initializer_list<int> codes) {
  QString r;
  for (int c : codes) r += QChar(char16_t(c));
  return r;
}

}  // namespace qy::test
