/*
 * Exercises PrefixRecordBuffers without a database: one set of getters and setters serves every
 * enumPrefix kind and maps each call to the field that the kind's record has, if there is one. The
 * tests set a value through the object and look at the raw neuRec record behind it, or fill the
 * raw record and read it through the object. Only the date test needs the service scope, since it
 * calls oDates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "foundation/dates/vqdates.h"
#include "foundation/foundation_layer.h"
#include "foundation/services/service_layers.h"
#include "refdata/prefix/prefix_record_buffers.h"

namespace {

using qy::PrefixRecordBuffers;

// The field length of the kind decides how much of the 16 characters survives: 6 in the short
// form, 6 + 8 = 14 where a second part or a longer field exists, none for a kind without a prefix.
TEST(PrefixRecords, PrefixTextPerKind) {
  const QString sixteen = QStringLiteral("DL1ABCDEFGHIJKLM");
  const struct {
    enumPrefix kind;
    QString stored;
  } cases[] = {
      {ePrefix, QStringLiteral("DL1ABC")},
      {ePrefixAll, QStringLiteral("DL1ABC")},
      {ePrefixEig, QStringLiteral("DL1ABCDEFGHIJK")},
      {ePrefixSpecial, QStringLiteral("DL1ABCDEFGHIJK")},
      {ePrefixCty, QStringLiteral("DL1ABCDEFGHIJK")},
      {ePrefixPos, QStringLiteral("DL1ABC")},
      {ePrefixADIFFarbe, QString()},
  };
  for (const auto& c : cases) {
    PrefixRecordBuffers b(c.kind);
    b.SetPrefix(sixteen);
    EXPECT_EQ(b.Prefix(), c.stored) << int(c.kind);
  }

  // Own entries keep the two halves in their own fields.
  PrefixRecordBuffers own(ePrefixEig);
  own.SetPrefix(sixteen);
  EXPECT_EQ(qy::shortText(own.neuRecPrefixEig.Prefix1), QStringLiteral("DL1ABC"));
  EXPECT_EQ(qy::shortText(own.neuRecPrefixEig.PrefixZus), QStringLiteral("DEFGHIJK"));
  // A shorter text has to empty the second half too, or DL would read back with the old DEFGHIJK
  // behind it.
  own.SetPrefix(QStringLiteral("DL"));
  EXPECT_EQ(own.neuRecPrefixEig.PrefixZus.len, 0);
  EXPECT_EQ(own.Prefix(), QStringLiteral("DL"));
}

TEST(PrefixRecords, FieldsTheKindLacksReadEmptyAndStoreNothing) {
  PrefixRecordBuffers own(ePrefixEig);
  own.SetPrefix(QStringLiteral("DL0ABCXYZ"));
  // The copy lets the whole record be compared, so a setter that strays into a neighbouring field
  // shows up as well.
  const TPrefixEig before = own.neuRecPrefixEig;
  own.SetQSLBureau(QStringLiteral("DARC"));  // PrefixZus lies where the bureau would
  own.SetPosOffsetX(5);
  own.SetFarbe(3);
  EXPECT_EQ(std::memcmp(&before, &own.neuRecPrefixEig, sizeof before), 0);
  EXPECT_TRUE(own.QSLBureau().isEmpty());

  PrefixRecordBuffers pos(ePrefixPos);
  qy::setShortText(pos.neuRecPrefixPos.Menue, QStringLiteral("M1"));
  // The record has the field, but for this kind its number is read through Nummer, while autore
  // answers 0.
  pos.neuRecPrefixPos.autore = 42;
  EXPECT_TRUE(pos.Menue().isEmpty());
  EXPECT_EQ(pos.autore(), 0);
  EXPECT_EQ(pos.Nummer(), 42);
  EXPECT_EQ(pos.Sel(), QChar(0));

  PrefixRecordBuffers cty(ePrefixCty);
  cty.SetCountry(QStringLiteral("Federal Republic of Germany"));
  // The field takes 20 characters, and the cut keeps the trailing blank.
  EXPECT_EQ(cty.Country(), QStringLiteral("Federal Republic of "));
  cty.SetWAE(QStringLiteral("IT9"));
  EXPECT_TRUE(cty.WAE().isEmpty());
}

TEST(PrefixRecords, NumbersFlagsAndCharactersInTheirStoredForm) {
  PrefixRecordBuffers main(ePrefix);
  main.SetInOff(true);
  EXPECT_EQ(main.neuRecPrefix.inoff.b, 255);
  // True is written as 255, but a stored 1 reads as true as well.
  main.neuRecPrefix.inoff.b = 1;
  EXPECT_TRUE(main.InOff());
  main.SetADIFNr(70000);  // 16-bit field: the low 16 bits
  EXPECT_EQ(main.ADIFNr(), 70000 - 65536);
  main.SetSel(QLatin1Char('H'));
  EXPECT_EQ(main.neuRecPrefix.sel, 'H');
  // The character is stored as one byte in the Windows-1252 code, where the euro sign is 0x80, and
  // is turned back on reading.
  main.SetIstPref(QChar(0x20AC));
  EXPECT_EQ(main.neuRecPrefix.istPref, 0x80);
  EXPECT_EQ(main.IstPref(), QChar(0x20AC));
  main.SetSeit(154000);
  main.setAutore(-5);
  EXPECT_EQ(std::int32_t(main.neuRecPrefix.seit), 154000);
  EXPECT_EQ(main.autore(), -5);

  PrefixRecordBuffers pos(ePrefixPos);
  pos.SetADIFNr(70000);
  pos.SetLong(13.25);
  pos.SetLat(-52.5);
  // This kind has a wider number field, so 70000 stays whole where the main record keeps 4464.
  EXPECT_EQ(pos.ADIFNr(), 70000);
  EXPECT_EQ(float(pos.neuRecPrefixPos.long_), 13.25f);
  EXPECT_DOUBLE_EQ(pos.Lat(), -52.5);

  PrefixRecordBuffers colour(ePrefixADIFFarbe);
  colour.SetADIFNr(230);
  colour.SetFarbe(9);
  EXPECT_EQ(std::int32_t(colour.neuRecADIF.Nr), 230);
  EXPECT_EQ(colour.Farbe(), 9);
}

TEST(PrefixRecords, DerivedSelectionValue) {
  const struct {
    unsigned char sel;
    int u;
  } cases[] = {{'H', 0}, {'D', 0}, {0, 0}, {'I', 0}, {'J', 1}, {'X', 1}, {0xE9, 1}, {'*', 2}};
  for (const auto& c : cases) EXPECT_EQ(qy::prefixU(c.sel), c.u) << int(c.sel);
}

TEST(PrefixRecords, RecordBytesAndClearFollowTheKind) {
  const struct {
    enumPrefix kind;
    std::size_t size;
  } cases[] = {{ePrefix, 181},    {ePrefixAll, 181}, {ePrefixEig, 181},      {ePrefixSpecial, 181},
               {ePrefixCty, 142}, {ePrefixPos, 59},  {ePrefixADIFFarbe, 509}};
  for (const auto& c : cases) {
    PrefixRecordBuffers b(c.kind);
    EXPECT_EQ(b.currentRecord().size(), c.size);
    EXPECT_EQ(b.editedRecord().size(), c.size);
    EXPECT_EQ(qy::prefixRecordSize(c.kind), int(c.size));
    // Both records get non-zero bytes first, so the check fails if clearing reaches only one of
    // them or stops short of the kind's size.
    std::ranges::fill(b.currentRecord(), std::byte{0x5A});
    std::ranges::fill(b.editedRecord(), std::byte{0xA5});
    b.clearBuffers();
    const auto zero = [](std::byte x) { return x == std::byte{0}; };
    EXPECT_TRUE(std::ranges::all_of(b.currentRecord(), zero));
    EXPECT_TRUE(std::ranges::all_of(b.editedRecord(), zero));
  }
}

TEST(PrefixRecords, CountryFileDatesAreTexts) {
  qy::services::ServicesScope scope{&qy::foundationLayer};
  PrefixRecordBuffers cty(ePrefixCty);
  const int march3 = oDates->DMYtoDate(3, 3, 2021);
  cty.SetSeit(march3);
  EXPECT_EQ(qy::shortText(cty.neuRecPrefixCty.seit), QStringLiteral("2021-03-03"));
  EXPECT_EQ(cty.seit(), march3);
  // An open date may be stored as zeros, as blanks between the dashes or as an empty text; all
  // three read as BadDate.
  for (const char* open : {"0000-00-00", "    -  -  ", ""}) {
    qy::setShortText(cty.neuRecPrefixCty.bis, QString::fromLatin1(open));
    EXPECT_EQ(cty.bis(), BadDate) << open;
  }
  // The day numbers of the other kinds stay numbers.
  PrefixRecordBuffers main(ePrefix);
  main.SetBis(march3);
  EXPECT_EQ(std::int32_t(main.neuRecPrefix.bis), march3);
}

TEST(PrefixRecords, OwnEntriesOfTheMergedTableKeepTheirWholePrefix) {
  PrefixRecordBuffers merged(ePrefixAll);
  merged.SetQSLBureau(QStringLiteral("DARC"));
  merged.SetPrefix(QStringLiteral("DL2024WRTC"));
  EXPECT_EQ(merged.Prefix(), QStringLiteral("DL2024"));  // a main record: 6 characters
  EXPECT_EQ(merged.QSLBureau(), QStringLiteral("DARC"));

  // The mark E:: in the remark makes this an own entry, so it has to be set before the prefix. The
  // rest of the prefix, WRTC, then takes the place of the bureau, which reads empty and ignores
  // later writes.
  merged.SetBemerk(QStringLiteral("E::event"));
  merged.SetPrefix(QStringLiteral("DL2024WRTC"));
  EXPECT_EQ(merged.Prefix(), QStringLiteral("DL2024WRTC"));
  EXPECT_TRUE(merged.QSLBureau().isEmpty());
  merged.SetQSLBureau(QStringLiteral("DARC"));
  EXPECT_EQ(merged.Prefix(), QStringLiteral("DL2024WRTC"));

  // The main table knows no such entries.
  PrefixRecordBuffers main(ePrefix);
  main.SetBemerk(QStringLiteral("E::event"));
  main.SetPrefix(QStringLiteral("DL2024WRTC"));
  EXPECT_EQ(main.Prefix(), QStringLiteral("DL2024"));
}

}  // namespace
