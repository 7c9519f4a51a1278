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

// Mostly-ASCII lines with one other character anywhere, and texts of every
// short length: each character keeps its place.
TEST(Cp1252, OneHighCharacterAnywhereInALine) {
  for (int length = 0; length <= 11; ++length) {
    const QString ascii = QString(length, u'a');
    EXPECT_EQ(qy::cp1252::encode(ascii), QByteArray(length, 'a'));
    EXPECT_EQ(qy::cp1252::decode(QByteArray(length, 'a')), ascii);
    for (int at = 0; at < length; ++at) {
      SCOPED_TRACE(QStringLiteral("length %1 at %2").arg(length).arg(at).toStdString());
      QString text = ascii;
      text[at] = QChar(0x20AC);
      QByteArray bytes(length, 'a');
      bytes[at] = '\x80';
      EXPECT_EQ(qy::cp1252::encode(text), bytes);
      EXPECT_EQ(qy::cp1252::decode(bytes), text);
      text[at] = QChar(0x0416);
      bytes[at] = '?';
      EXPECT_EQ(qy::cp1252::encode(text), bytes);
      text[at] = QChar(0x00E4);
      bytes[at] = '\xE4';
      EXPECT_EQ(qy::cp1252::encode(text), bytes);
      EXPECT_EQ(qy::cp1252::decode(bytes), text);
    }
  }
}

// A letter the code page lacks becomes the nearest one it has, never a
// "?": names of every language stay readable in the stored records and in
// every file written from them.
TEST(Cp1252, LettersTheCodePageLacksBecomeTheirNearest) {
  const struct {
    const char* text;  // UTF-8
    QByteArray bytes;  // Windows-1252
  } cases[] = {
      {"\xC5\x81ukasz", "Lukasz"},                               // Ł: a stroke, no decomposition
      {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "L\xF3" "dz"},           // Łódź: ó kept, ź -> z
      {"Ji\xC5\x99\xC3\xAD", "Jir\xED"},                         // Jiří: ř -> r, í kept
      {"JI\xC5\x98\xC3\x8D", "JIR\xCD"},                         // in capitals
      {"\xC5\x9Ei\xC5\x9Fli", "Sisli"},                          // Şişli: a cedilla
      {"\xC4\x90or\xC4\x91" "e", "Dorde"},                        // Đorđe
      {"Stra\xC3\x9F" "e \xE1\xBA\x9E", "Stra\xDF" "e \xDF"},      // ß stays, ẞ becomes ß
      {"\xC3\x85" "ke \xC3\x98ystein", "\xC5" "ke \xD8ystein"},   // letters the code page has
      {"\xC7\x96", "\xFC"},                                     // ǖ: ü with a macron -> ü
      {"\xC4\xB1\xC4\xA7", "ih"},                                // ı, ħ
      {"Nguy\xE1\xBB\x85n", "Nguy\xEAn"},                         // ễ: ê and a tilde -> ê
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(qy::cp1252::encode(QString::fromUtf8(c.text)), c.bytes);
  }
}

TEST(Cp1252, UnmappableCharactersBecomeOneQuestionMarkEach) {
  EXPECT_EQ(qy::cp1252::encode(QStringLiteral("a\u0416b")), QByteArray("a?b"));
  EXPECT_EQ(qy::cp1252::encode(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));
}

// Only a letter takes its nearest letter. A sign the code page lacks is
// "?", also where Unicode writes it as one the code page has and a mark:
// "≠" is not "=", nor ";" the Greek question mark.
TEST(Cp1252, SignsTheCodePageLacksBecomeQuestionMarks) {
  const struct {
    const char* text;  // UTF-8
    QByteArray bytes;  // Windows-1252
  } cases[] = {
      {"a \xE2\x89\xA0 b", "a ? b"},                        // ≠: = and a stroke
      {"\xE2\x89\xAE\xE2\x89\xAF", "??"},                     // ≮ ≯
      {"\xE2\x88\x89", "?"},                                  // ∉
      {"\xCD\xBE", "?"},                                       // Greek question mark: ";"
      {"\xCE\x87", "?"},                                       // Greek ano teleia: "·"
      {"\xE2\x84\xAA \xE2\x84\xAB", "K \xC5"},                 // the Kelvin and Angstrom signs are letters
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(qy::cp1252::encode(QString::fromUtf8(c.text)), c.bytes);
  }
}

}  // namespace
