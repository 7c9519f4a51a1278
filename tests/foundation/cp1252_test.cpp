#include <gtest/gtest.h>

#include "foundation/text/cp1252.h"

namespace {

TEST(Cp1252, EveryByteRoundTrips) {
  QByteArray all(256, Qt::Uninitialized);
  for (int i = 0; i < 256; ++i) all[i] = char(i);
  const QString text = qy::cp1252::decode(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(qy::cp1252::encode(text), all);
}

TEST(Cp1252, MapsTheHighCharacters) {
  EXPECT_EQ(qy::cp1252::encode(QStringLiteral("€ŠŸ")), QByteArray("\x80\x8A\x9F"));
  EXPECT_EQ(qy::cp1252::decode(QByteArray("\xE4\xDF")), QStringLiteral("äß"));
  EXPECT_EQ(qy::cp1252::decodeChar(0x80), QChar(0x20AC));
}

TEST(Cp1252, UnmappableCharactersBecomeOneQuestionMarkEach) {
  EXPECT_EQ(qy::cp1252::encode(QStringLiteral("a\u0416b")), QByteArray("a?b"));
  EXPECT_EQ(qy::cp1252::encode(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));
}

}  // namespace
