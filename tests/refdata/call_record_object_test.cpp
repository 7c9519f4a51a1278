/*
 * Checks how TdbCall keeps the fields of one record in memory, mostly without touching a table.
 * Setters write into the edited copy for the object's kind, and getters read from it. The newer
 * layouts hold a run of tagged entries, each made of a length byte, a tag byte and the text, while
 * the older ones hold fields at set offsets, texts with a length byte in front. Two tables of
 * getter and setter pointers drive the same checks over many fields; the remaining tests cover
 * cutting, removal, and full or damaged areas.
 */
#include "tests/refdata/callbook_fixture.h"

namespace qy::test {
namespace {

using CallRecordObject = CallbookTest;
using Getter = QString (TdbCallBase::*)() const;
using Setter = void (TdbCallBase::*)(const QString&);

// One field with its tag in each of the two record types, so that one loop can check both.
struct TaggedField {
  const char* name;
  Getter get;
  Setter set;
  int listTag;  // 0: the call list has no such field
  int bookTag;  // 0: the call book has no such field
};

// FIELD(Loc) gives the text "Loc" and pointers to Loc and SetLoc, the first three members of a
// row, so a name cannot be paired with another field's accessors.
#define FIELD(name) #name, &TdbCallBase::name, &TdbCallBase::Set##name
// The nonzero tags run from 1 to 26 for the list and from 1 to 42 for the book, each used once.
// The two numberings differ, and neither is regular: M6 and M7 are 20 and 22 in the list, 13 and
// 32 in the book.
const TaggedField kTaggedFields[] = {
    {FIELD(Loc), 10, 7},       {FIELD(DIG), 1, 1},         {FIELD(AGCW), 2, 2},
    {FIELD(ExCall), 3, 3},     {FIELD(Kennung), 4, 0},     {FIELD(Name), 5, 4},
    {FIELD(MF), 6, 5},         {FIELD(DOK), 7, 6},         {FIELD(ExCall2), 8, 0},
    {FIELD(ExCall3), 9, 0},    {FIELD(GebDatum), 11, 18},  {FIELD(EMailwww), 12, 19},
    {FIELD(Mitglied), 13, 20}, {FIELD(GebJahr), 14, 21},   {FIELD(M1), 15, 8},
    {FIELD(M2), 16, 9},        {FIELD(M3), 17, 10},        {FIELD(M4), 18, 11},
    {FIELD(M5), 19, 12},       {FIELD(M6), 20, 13},        {FIELD(M7), 22, 32},
    {FIELD(M8), 23, 33},       {FIELD(M9), 24, 34},        {FIELD(M10), 25, 35},
    {FIELD(LDK), 21, 14},      {FIELD(QTH), 26, 15},       {FIELD(QSLvia), 0, 16},
    {FIELD(CallBem), 0, 17},   {FIELD(Op1), 0, 22},        {FIELD(Op2), 0, 23},
    {FIELD(Op3), 0, 24},       {FIELD(Op4), 0, 25},        {FIELD(Op5), 0, 26},
    {FIELD(Op6), 0, 27},       {FIELD(Op7), 0, 28},        {FIELD(Op8), 0, 29},
    {FIELD(Op9), 0, 30},       {FIELD(Op10), 0, 31},       {FIELD(USStaat), 0, 36},
    {FIELD(USCounty), 0, 37},  {FIELD(IOTA), 0, 38},       {FIELD(ITU), 0, 39},
    {FIELD(CQ), 0, 40},        {FIELD(DatenDatum), 0, 41}, {FIELD(EMail), 0, 42},
};
#undef FIELD

TEST_F(CallRecordObject, TaggedFieldsUseTheTagsOfTheirRecord) {
  TdbCall list(eCallHG2);
  TdbCall book(eCallCB2);
  for (const TaggedField& f : kTaggedFields) {
    SCOPED_TRACE(f.name);
    const QString value = QStringLiteral("v") + QString::fromLatin1(f.name);
    for (TdbCall* t : {&list, &book}) {
      const bool isList = t == &list;
      const int tag = isList ? f.listTag : f.bookTag;
      // Empties the area, so that the length checked below is that of this one entry: "vLoc" takes
      // 4 + 2 = 6 bytes, the blanks around it being trimmed.
      t->Clear();
      (t->*f.set)(QStringLiteral("  ") + value + u' ');
      const std::int32_t used = isList ? t->neuRecHG.CDLaenge : t->neuRecCB.CBLaenge;
      if (tag == 0) {
        EXPECT_EQ(used, 0);
        EXPECT_TRUE((t->*f.get)().isEmpty());
        continue;
      }
      EXPECT_EQ(used, value.size() + 2);
      // Reads by tag number, past the getter. A setter and getter that shared the same wrong tag
      // would still agree with each other.
      EXPECT_EQ(isList ? getCallFeld(std::uint8_t(tag), t->neuRecHG)
                       : getCallbuchFeld(std::uint8_t(tag), t->neuRecCB),
                value);
      EXPECT_EQ((t->*f.get)(), value);
    }
  }
}

TEST_F(CallRecordObject, FixedFieldsOfTheOlderLayouts) {
  struct FixedCase {
    const char* what;
    enumCall kind;
    Getter get;
    Setter set;
    int offset;    // in the record; -1: the layout has no such field
    int capacity;  // 0: one character
  };
  const FixedCase cases[] = {
      {"Y2000 Loc", eCallCBQy2, &TdbCallBase::Loc, &TdbCallBase::SetLoc, 15, 6},
      {"Y2000 DIG", eCallCBQy2, &TdbCallBase::DIG, &TdbCallBase::SetDIG, 29, 6},
      {"Y2000 Name", eCallCBQy2, &TdbCallBase::Name, &TdbCallBase::SetName, 43, 20},
      {"Y2000 QTH", eCallCBQy2, &TdbCallBase::QTH, &TdbCallBase::SetQTH, 64, 20},
      {"Y2000 QSLvia", eCallCBQy2, &TdbCallBase::QSLvia, &TdbCallBase::SetQSLvia, 85, 10},
      {"Y2000 MF", eCallCBQy2, &TdbCallBase::MF, &TdbCallBase::SetMF, 107, 4},
      {"Y2000 CallBem", eCallCBQy2, &TdbCallBase::CallBem, &TdbCallBase::SetCallBem, 112, 120},
      {"Y2000 M6", eCallCBQy2, &TdbCallBase::M6, &TdbCallBase::SetM6, 288, 10},
      {"Y2000 DOK", eCallCBQy2, &TdbCallBase::DOK, &TdbCallBase::SetDOK, 299, 8},
      {"Y2000 Kennung", eCallCBQy2, &TdbCallBase::Kennung, &TdbCallBase::SetKennung, -1, 0},
      {"Y2000 M7", eCallCBQy2, &TdbCallBase::M7, &TdbCallBase::SetM7, -1, 0},
      {"Qy2 DIG", eCallHGQy2, &TdbCallBase::DIG, &TdbCallBase::SetDIG, 15, 5},
      {"Qy2 ExCall", eCallHGQy2, &TdbCallBase::ExCall, &TdbCallBase::SetExCall, 27, 9},
      {"Qy2 Kennung", eCallHGQy2, &TdbCallBase::Kennung, &TdbCallBase::SetKennung, 37, 0},
      {"Qy2 Name", eCallHGQy2, &TdbCallBase::Name, &TdbCallBase::SetName, 38, 20},
      {"Qy2 DOK", eCallHGQy2, &TdbCallBase::DOK, &TdbCallBase::SetDOK, 65, 5},
      {"Qy2 Loc", eCallHGQy2, &TdbCallBase::Loc, &TdbCallBase::SetLoc, -1, 0},
      {"ContLoc Loc", eCallContLoc, &TdbCallBase::Loc, &TdbCallBase::SetLoc, 19, 6},
      {"ContLoc Name", eCallContLoc, &TdbCallBase::Name, &TdbCallBase::SetName, -1, 0},
  };
  // 147 characters, more than the largest capacity of 120, so each text field has to cut it. The
  // leading blank shows that fixed fields are not trimmed: a capacity of 6 keeps " abcde".
  const QString text = QStringLiteral(" abcdefghijklmnopqrstuvwxyz") + QString(120, u'z');
  for (const FixedCase& c : cases) {
    SCOPED_TRACE(c.what);
    TdbCall t(c.kind);
    t.Clear();
    (t.*c.set)(text);
    const auto* bytes = reinterpret_cast<const unsigned char*>(
        c.kind == eCallCBQy2   ? static_cast<const void*>(&t.neuRecCBQy2)
        : c.kind == eCallHGQy2 ? static_cast<const void*>(&t.neuRecHGQy2)
                               : static_cast<const void*>(&t.neuRecContLoc));
    if (c.offset < 0) {
      EXPECT_TRUE((t.*c.get)().isEmpty());
      continue;
    }
    if (c.capacity == 0) {
      // The field is a single character without a length byte and takes the first character of the
      // text, here the blank.
      EXPECT_EQ(bytes[c.offset], ' ');
      EXPECT_EQ((t.*c.get)(), QStringLiteral(" "));
      (t.*c.set)(QString());  // an empty text keeps the character
      EXPECT_EQ(bytes[c.offset], ' ');
      continue;
    }
    // Stored cut to the capacity, read untrimmed.
    EXPECT_EQ(bytes[c.offset], c.capacity);
    EXPECT_EQ((t.*c.get)(), text.left(c.capacity));
  }
}

TEST_F(CallRecordObject, SetCallStoresUpperCaseCutToTheKindsCallField) {
  const struct {
    enumCall kind;
    int capacity;
  } cases[] = {{eCallHG, 14},    {eCallCB, 14},    {eCallCBNotiz, 10},
               {eCallCBQy2, 10}, {eCallHGQy2, 10}, {eCallContLoc, 14}};
  for (const auto& c : cases) {
    TdbCall t(c.kind);
    // Nine characters fit the smallest field, so only the upper case is tested, umlaut included.
    // The second call has 20 and is cut to 10 or 14 by kind, at 10 to AB3CDEFGHI.
    t.SetCall(QStringLiteral("dl1abc/äp"));
    EXPECT_EQ(t.Call(), QStringLiteral("DL1ABC/ÄP")) << int(c.kind);
    t.SetCall(QStringLiteral("ab3cdefghijklmnopqrs"));
    EXPECT_EQ(t.Call(), QStringLiteral("AB3CDEFGHIJKLMNOPQRS").left(c.capacity)) << int(c.kind);
  }
}

TEST_F(CallRecordObject, NoteKeepsTheLowByteOfEachCharacterAndAnEndMark) {
  TdbCall note(eCallCBNotiz);
  note.Clear();
  note.SetNotiz(QString(300, u'n'));
  EXPECT_EQ(note.Notiz(), QString(282, u'n'));
  // After a note of the full 282 characters the end mark, byte 26, stands in cnAdresse instead of
  // cnNote.
  EXPECT_EQ(note.neuRecCBNotiz.cnAdresse, 26);

  note.SetNotiz(QStringLiteral("Preis 5€"));  // € is U+20AC: its low byte is kept
  // The text fills bytes 0 to 7 and its end mark goes to 8, where Notiz has to stop reading.
  EXPECT_EQ(note.neuRecCBNotiz.cnNote[7], 0xAC);
  EXPECT_EQ(note.neuRecCBNotiz.cnNote[8], 26);
  EXPECT_EQ(note.neuRecCBNotiz.cnNote[9], 'n');  // behind the end mark the old bytes stay
  EXPECT_EQ(note.Notiz(), QStringLiteral("Preis 5\u00AC"));

  TdbCall list(eCallHG);
  list.SetNotiz(QStringLiteral("x"));
  EXPECT_TRUE(list.Notiz().isEmpty());
}

TEST_F(CallRecordObject, BirthdayPlaceholdersReadEmpty) {
  TdbCall list(eCallHG);
  for (const char* placeholder : {"01.01.1600", "00.01.1600", "2000"}) {
    list.SetGebDatum(QString::fromLatin1(placeholder));
    EXPECT_TRUE(list.GebDatum().isEmpty()) << placeholder;
  }
  list.SetGebDatum(QStringLiteral("12.03.1970"));
  EXPECT_EQ(list.GebDatum(), QStringLiteral("12.03.1970"));
}

TEST_F(CallRecordObject, SettersChangeTheEditedCopyUntilStoredAndClearEmptiesBoth) {
  TdbCall book(eCallCB);
  book.SetCall(QStringLiteral("DL1ABC"));
  book.SetName(QStringLiteral("  Hans  "));
  EXPECT_EQ(book.Name(), QStringLiteral("Hans"));
  EXPECT_EQ(book.Zaehle({}, QStringLiteral("*")), 0);
  // The name already takes 4 + 2 = 6 bytes in neuRecCB, but iRecCB, the stored state, stays empty
  // until Add succeeds.
  EXPECT_EQ(std::int32_t{book.iRecCB.CBLaenge}, 0);

  ASSERT_TRUE(book.Add(eDBAddStd));
  EXPECT_EQ(std::memcmp(&book.iRecCB, &book.neuRecCB, sizeof book.iRecCB), 0);
  EXPECT_EQ(book.Zaehle({}, QStringLiteral("*")), 1);

  book.Clear();
  EXPECT_TRUE(book.Call().isEmpty());
  for (const TaggedField& f : kTaggedFields) EXPECT_TRUE((book.*f.get)().isEmpty()) << f.name;
  const TCallbuch zero{};
  EXPECT_EQ(std::memcmp(&book.iRecCB, &zero, sizeof zero), 0);
  EXPECT_EQ(std::memcmp(&book.neuRecCB, &zero, sizeof zero), 0);
}

TEST_F(CallRecordObject, TaggedTextsAreCleanedAndCut) {
  TdbCall book(eCallCB);
  book.Clear();
  book.SetName(QStringLiteral("Hans;Emil"));
  book.SetCallBem(QString(300, u'b'));
  EXPECT_EQ(book.Name(), QStringLiteral("Hans,Emil"));
  // The length byte counts itself and the tag, so its largest value, 255, leaves 253 characters
  // for a text.
  EXPECT_EQ(book.CallBem(), QString(253, u'b'));
  EXPECT_EQ(book.neuRecCB.cbDaten[11], 255);  // the remark's entry follows the name's 11 bytes
  EXPECT_EQ(std::int32_t{book.neuRecCB.CBLaenge}, 11 + 255);

  const TCallbuch before = book.neuRecCB;
  // Setting blanks for a field that has no entry must not add an empty one.
  book.SetQTH(QStringLiteral("   "));
  EXPECT_EQ(std::memcmp(&book.neuRecCB, &before, sizeof before), 0);
  book.SetName(QString());
  // An empty text removes the entry. The 11 bytes of the name are closed up, so the remark's
  // length byte moves from index 11 to 0.
  EXPECT_EQ(book.neuRecCB.cbDaten[0], 255);
  EXPECT_EQ(book.CallBem(), QString(253, u'b'));
}

TEST_F(CallRecordObject, AFullAreaStoresAndReadsBackItsLastEntry) {
  TdbCall list(eCallHG);
  list.Clear();
  list.SetCall(QStringLiteral("DL1FULL"));
  // Free fields M1 to M8 of 246 characters: 8 entries of 248 bytes = 1984,
  // then a name of 4 characters: 1990 bytes in use.
  for (auto set : {&TdbCall::SetM1, &TdbCall::SetM2, &TdbCall::SetM3, &TdbCall::SetM4,
                   &TdbCall::SetM5, &TdbCall::SetM6, &TdbCall::SetM7, &TdbCall::SetM8})
    (list.*set)(QString(246, u'm'));
  list.SetName(QStringLiteral("Hans"));
  ASSERT_EQ(std::int32_t{list.neuRecHG.CDLaenge}, 1990);

  // Nine characters need 11 bytes, and 1990 + 11 = 2001 is one more than the area holds. The text
  // is left out whole, not shortened to fit. Eight characters need 10 bytes and fill the area
  // exactly.
  list.SetQTH(QStringLiteral("ABCDEFGHI"));
  EXPECT_TRUE(list.QTH().isEmpty());
  EXPECT_EQ(std::int32_t{list.neuRecHG.CDLaenge}, 1990);
  list.SetQTH(QStringLiteral("ABCDEFGH"));
  EXPECT_EQ(std::int32_t{list.neuRecHG.CDLaenge}, 2000);
  ASSERT_TRUE(list.Add(eDBAddStd));

  TdbCall reader(eCallHG);
  ASSERT_TRUE(reader.FindeCall(QStringLiteral("DL1FULL")));
  EXPECT_EQ(reader.QTH(), QStringLiteral("ABCDEFGH"));
  EXPECT_EQ(reader.Name(), QStringLiteral("Hans"));
}

TEST_F(CallRecordObject, DamagedLengthBytesEndTheArea) {
  TdbCall list(eCallHG);
  list.Clear();
  list.SetName(QStringLiteral("Hans"));
  list.SetQTH(QStringLiteral("Bonn"));
  // An entry is at least 2 bytes long, its length byte and its tag. A search that stepped on by 0
  // would never advance, so such a length ends the area: entries before it are still read, those
  // from it on are not.
  for (unsigned char damaged : {0, 1}) {
    CallDat& rec = list.neuRecHG;
    const unsigned char kept = rec.cDaten[6];
    rec.cDaten[6] = damaged;  // the length byte of the second entry
    EXPECT_EQ(list.Name(), QStringLiteral("Hans"));
    EXPECT_TRUE(list.QTH().isEmpty()) << int(damaged);
    rec.cDaten[6] = kept;
  }
  EXPECT_EQ(list.QTH(), QStringLiteral("Bonn"));
}

}  // namespace
}  // namespace qy::test
