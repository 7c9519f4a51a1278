// The log-book records: the 8000-byte field area of the suite's own format,
// the foreign layouts, and the frequency of the older record.

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <cstring>

#include "logbook/records/foreign_fields.h"
#include "logbook/records/logbook_records.h"

namespace qy::test {
namespace {

using namespace qy::logbook;
using namespace Qt::StringLiterals;

// Runs the record functions on plain structs, without a database or project. Most tests start from
// a zeroed record, fill it through setItem or writeEntries or copy raw bytes into LB, and then
// check the texts read back as well as the bytes themselves. LBLaenge is the state they share: it
// tells how many bytes of LB count, so tests also set it by hand to see where a reader stops. For
// the foreign layouts one helper supplies the layout and another the bytes, and foreignField
// brings the two together.
TLogbuchHl emptyRecord() {
  TLogbuchHl r;
  zeroRecord(r);
  return r;
}

TEST(LogbookRecords, OlderFrequencyGoesThroughThe48BitReal) {
  TLogBuchY2000 r;
  zeroRecord(r);
  r.amFreq1_r48.set(14.074);
  // The 39-bit mantissa of this format resolves about 1.5e-11 at this size, so 1e-9 leaves room
  // for rounding but not for a lost byte.
  EXPECT_NEAR(r.amFreq1_r48.value(), 14.074, 1e-9);
  EXPECT_EQ(r.amFreq1_r48.bytes[0], 129 + 3);  // 14.074 = 1.759... * 2^3
}

TEST(LogbookRecords, FieldAreaKeepsTextsAsGivenUpTo253Characters) {
  TLogbuchHl r = emptyRecord();
  for (int nr = 1; nr < 256; ++nr) EXPECT_TRUE(item(r, std::uint8_t(nr)).isEmpty());
  ASSERT_TRUE(setItem(r, 22, u" X "_s));
  ASSERT_TRUE(setItem(r, 29, u"a;b"_s));
  EXPECT_EQ(item(r, 22), u" X "_s);  // not trimmed
  EXPECT_EQ(item(r, 29), u"a,b"_s);
  // An item is a length byte, a number byte and its text, and the length counts all three: both
  // texts have 3 characters, so each item takes 3 + 2 = 5 bytes.
  EXPECT_EQ(r.LBLaenge, 5 + 5);

  ASSERT_TRUE(setItem(r, 66, QString(300, u'z')));
  // The length byte ends at 255 and two of those bytes are the item's head, which leaves 253 for
  // text. The rest is cut and the write still reports success.
  EXPECT_EQ(item(r, 66), QString(253, u'z'));
  EXPECT_EQ(r.LB[10], 255);
  EXPECT_EQ(r.LB[11], 66);

  ASSERT_TRUE(setItem(r, 22, QString()));  // removes the item and closes the gap
  EXPECT_EQ(r.LBLaenge, 5 + 255);
  EXPECT_EQ(r.LB[0], 5);
  EXPECT_EQ(r.LB[1], 29);
  // The byte behind the last item is zero after the move, so no rest of the shifted items stands
  // there.
  EXPECT_EQ(r.LB[r.LBLaenge], 0);
}

TEST(LogbookRecords, ScanEndsAtLBLaengeAndNeverLeavesTheArea) {
  TLogbuchHl r = emptyRecord();
  ASSERT_TRUE(setItem(r, 2, u"DL1ABC"_s));
  // A non-zero length byte after the last item: its item would pass LBLaenge.
  r.LB[8] = 5;
  r.LB[9] = 3;
  std::memcpy(r.LB + 10, "DL0", 3);
  // The bytes form a complete item 3, but "DL1ABC" took 6 + 2 = 8 bytes and LBLaenge is still 8,
  // so the scan has to stop before LB[8].
  EXPECT_TRUE(item(r, 3).isEmpty());
  EXPECT_EQ(item(r, 2), u"DL1ABC"_s);

  r.LBLaenge = 0;  // no field at all
  EXPECT_TRUE(item(r, 2).isEmpty());

  // Damaged lengths: random bytes and lengths read and write within the area.
  QRandomGenerator random(34);
  for (int round = 0; round < 200; ++round) {
    TLogbuchHl d;
    random.fillRange(reinterpret_cast<quint32*>(d.LB), sizeof d.LB / 4);
    // Gives -100 to 8999, so lengths below zero and beyond the area both occur.
    d.LBLaenge = std::int32_t(random.bounded(-100, 9000));
    for (int nr = 0; nr < 256; nr += 17) (void)item(d, std::uint8_t(nr));
    const std::int32_t before = d.LBLaenge;
    const bool stored = setItem(d, 7, u"DOK"_s);
    EXPECT_GE(d.LBLaenge, 0);
    EXPECT_LE(d.LBLaenge, LBBytes);
    if (!stored) {
      // A refused write may still cut an oversized length, 8500 to 8000 for example. With the
      // lower bound checked above, a negative length passes only if it was put right.
      EXPECT_EQ(d.LBLaenge, std::min(before, LBBytes));
    }
  }
}

TEST(LogbookRecords, WritesThatWouldPassTheAreaAreRefused) {
  TLogbuchHl r = emptyRecord();
  for (std::uint8_t nr = 1; nr <= 31; ++nr) ASSERT_TRUE(setItem(r, nr, QString(253, u'x')));
  ASSERT_TRUE(setItem(r, 100, QString(10, u's')));
  ASSERT_EQ(r.LBLaenge, 31 * 255 + 12);
  const TLogbuchHl before = r;
  // A replacement by a longer text is refused as an append is: 7917 - 12 +
  // 102 bytes would pass the 8000.
  EXPECT_FALSE(setItem(r, 100, QString(100, u'y')));
  // One byte too many: 7917 + 82 + 2 = 8001.
  EXPECT_FALSE(setItem(r, 101, QString(82, u'y')));
  // The whole record is compared, so a refused replacement must not have removed the old item 100
  // first.
  EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
  EXPECT_TRUE(setItem(r, 100, QString(93, u'y')));  // ends on byte 8000
  EXPECT_EQ(r.LBLaenge, LBBytes);
  EXPECT_EQ(item(r, 100), QString(93, u'y'));
}

TLLogbuch descriptor(int typ, char separator = ';') {
  TLLogbuch ll;
  zeroRecord(ll);
  ll.DateiTyp = std::uint8_t(typ);
  ll.Trennz = separator;
  const int widths[] = {6, 4, 3};
  for (int i = 0; i < 3; ++i) ll.DBBlock[i].anz = std::uint8_t(widths[i]);
  return ll;
}

TLogbuchHl withBytes(const QByteArray& bytes, int used) {
  TLogbuchHl r = emptyRecord();
  std::memcpy(r.LB, bytes.constData(), std::size_t(bytes.size()));
  r.LBLaenge = used;
  return r;
}

TEST(LogbookRecords, FieldsOfTheForeignLayouts) {
  // Type 1 starts its first field at byte 1, so the leading blank belongs to no field. The zero
  // byte in the third field reads as a blank, hence " CW".
  const QByteArray fixed = QByteArray(" DL1ABC1405") + QByteArray(1, '\0') + "CW";
  const QByteArray line = "DL1ABC;14.074;";
  const QByteArray counted = char(line.size()) + line;
  // The leading 12 covers 6 + 4 + 2 characters, so the third field ends after "CW" although its
  // width is 3.
  const QByteArray fixedLine = QByteArray(1, char(12)) + "DL1ABC14.0CW";
  QByteArray entries;
  for (const char* e : {"20200101", "", "OE1XYZ"}) entries += char(std::strlen(e)) + QByteArray(e);
  const struct {
    int typ;
    QByteArray bytes;
    int used;
    int n;
    const char* expected;
  } cases[] = {
      {1, fixed, 0, 1, "DL1ABC"},      {1, fixed, 0, 2, "1405"},
      {1, fixed, 0, 3, " CW"},         {2, counted, 0, 2, "14.074"},
      {2, counted, 0, 3, ""},          {3, fixedLine, 0, 2, "14.0"},
      {3, fixedLine, 0, 3, "CW"},      {6, entries, 0, 1, "20200101"},
      {6, entries, 0, 2, ""},          {6, entries, 0, 3, "OE1XYZ"},
      {7, line, int(line.size()), 1, "DL1ABC"},
      {7, line, int(line.size()), 3, ""},  // the separator ends the line
      {7, line, int(line.size()), 4, ""},
      {14, line, int(line.size()), 2, "14.074"},
      {16, line, 6, 2, ""},             // only the first LBLaenge bytes count
      {0, line, int(line.size()), 1, ""},  {4, line, int(line.size()), 1, ""},
      {8, line, int(line.size()), 1, ""},  {10, line, int(line.size()), 1, ""},
      {13, line, int(line.size()), 1, ""},
  };
  // Types 1, 2, 3 and 6 are read with LBLaenge at 0, so their fields must come out without it.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.typ << " field " << c.n);
    EXPECT_EQ(foreignField(withBytes(c.bytes, c.used), descriptor(c.typ), c.n),
              QString::fromLatin1(c.expected));
  }
}

TEST(LogbookRecords, Type6EntriesAreWrittenAnew) {
  TLogbuchHl r = emptyRecord();
  // The count of 2 drops "D"; the others take a length byte each, 1 + 1 and 1 + 2 bytes.
  writeEntries(r, {u"A"_s, u"BC"_s, u"D"_s}, 2);
  EXPECT_EQ(r.LBLaenge, 2 + 3);
  EXPECT_EQ(entriesOf(r).mid(0, 3), (QStringList{u"A"_s, u"BC"_s, QString()}));
  EXPECT_EQ(storedLength(r, 6), LBHeadBytes + 5);
  r.LBLaenge = 0;  // as taken over from an old file: the entries count
  EXPECT_EQ(storedLength(r, 6), LBHeadBytes + 5 + 48);
  // Type 9 does not fall back on the entries: with LBLaenge at 0 only the head is stored.
  EXPECT_EQ(storedLength(r, 9), LBHeadBytes);
}

}  // namespace
}  // namespace qy::test
