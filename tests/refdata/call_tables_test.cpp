/*
 * Checks how the kinds of call records map to tables: which database file each opens, which
 * columns it has, which key strings are built from a record, and what is written to and read from
 * a row. A TdbCall opens its table when constructed, while oDatCall opens and closes sets of
 * tables through a driver the caller holds. List and book rows carry the record as bytes, their
 * length in RecSize, and searchable fields in columns of their own. One test alters RecSize by SQL
 * to reach states that a normal write does not produce.
 */
#include <QDir>
#include <QFileInfo>

#include "tests/refdata/callbook_fixture.h"

namespace qy::test {
namespace {

using CallTables = CallbookTest;

QStringList numbered(const QString& prefix) {
  QStringList names;
  for (int m = 1; m <= 10; ++m) names.append(prefix + QString::number(m));
  return names;
}

TEST_F(CallTables, EachKindOpensItsTableInItsDatabase) {
  // The two sets differ: only the list has CD_GebDatum and CD_Kennung, only the book CB_NAME. The
  // comparison is exact, so a column added, dropped or moved in a table definition has to be
  // matched here.
  const QStringList listColumns =
      QStringList{"hrowID",     "Call",  "CD_DIG", "CD_AGCW", "CD_EXCALL",
                  "CD_Kennung", "CD_MF", "CD_DOK", "CD_LDK"} +
      numbered(QStringLiteral("CD_M")) + QStringList{"CD_GebDatum", "Rec", "RecSize"};
  const QStringList bookColumns = QStringList{"hrowID",  "cbCall", "CB_DIG", "CB_AGCW", "CB_EXCALL",
                                              "CB_NAME", "CB_MF",  "CB_DOK", "CB_LDK"} +
                                  numbered(QStringLiteral("CB_M")) + QStringList{"Rec", "RecSize"};
  const struct {
    enumCall kind;
    const char* table;
    enumTreiberTabelleGruppe group;
    const char* file;
    QStringList columns;
  } cases[] = {
      {eCallHG, "QY6CALL", eTreiberTabDaten, "daten.db", listColumns},
      {eCallHG2, "QY5CALL2", eTreiberTabDaten, "daten.db", listColumns},
      {eCallCB, "QY6CBUCH", eTreiberTabUserCalls, "usercalls.db", bookColumns},
      {eCallCB2, "QY5CBUCH2", eTreiberTabUserCalls, "usercalls.db", bookColumns},
      {eCallCBNotiz, "QYCNOTE", eTreiberTabUserCalls, "usercalls.db", {"hrowID", "cnCall", "Rec"}},
      {eCallCBQy2, "QYCBUCH", eTreiberTabUserImport, "userimport.db", {"hrowID", "cbCall", "Rec"}},
      {eCallHGQy2, "QYCALL", eTreiberTabUserImport, "userimport.db", {"hrowID", "Call", "Rec"}},
      {eCallContLoc, "QYCCL", eTreiberTabContest, "contest.db", {"hrowID", "Call", "Rec"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    EXPECT_EQ(ToDatCall::GetDatName(c.kind), QString::fromLatin1(c.table));
    TdbCall t(c.kind);
    ASSERT_TRUE(t.mitopendb);
    ASSERT_TRUE(t.getDB());
    EXPECT_TRUE(QFileInfo::exists(folder.path() + QString::fromLatin1(c.file)));
    EXPECT_EQ(columnNames(c.group, QString::fromLatin1(c.table)), c.columns);
  }
  // This kind has no table, so getDB fails, and it must do so without a message.
  EXPECT_TRUE(ToDatCall::GetDatName(eCallHGUpd).isEmpty());
  TdbCall memoryOnly(eCallHGUpd);
  EXPECT_FALSE(memoryOnly.getDB());
  EXPECT_TRUE(presenter.messages.isEmpty());
}

TEST_F(CallTables, OpenStopsAtTheFirstTableThatFails) {
  // The reference-data database cannot be made: its name is taken by a
  // folder.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("daten.db")));
  std::unique_ptr<TdbTreiber> local;
  // The notes are named first, yet usercalls.db must not appear: the set is worked through in an
  // order of its own, in which the list comes before the notes.
  EXPECT_FALSE(oDatCall->Open(enumsetCall{eCallCBNotiz, eCallHG}, local, eTreiberSQLite));
  EXPECT_FALSE(QFileInfo::exists(folder.path() + QStringLiteral("usercalls.db")));
  EXPECT_FALSE(presenter.messages.isEmpty());

  // The notes alone open.
  EXPECT_TRUE(oDatCall->Open(enumsetCall{eCallCBNotiz}, local, eTreiberSQLite));
  EXPECT_TRUE(QFileInfo::exists(folder.path() + QStringLiteral("usercalls.db")));
  oDatCall->Close(enumsetCall{eCallCBNotiz}, false, local, eTreiberSQLite);
  // Close ends the connection but leaves the driver object with the caller, so local can still be
  // asked here.
  EXPECT_FALSE(local->sqlite());

  // An object whose table fails does not close it, and finds and stores
  // nothing.
  TdbCall list(eCallHG);
  EXPECT_FALSE(list.mitopendb);
  EXPECT_FALSE(list.FindeCall(QStringLiteral("DL1ABC")));
  list.SetCall(QStringLiteral("DL1ABC"));
  EXPECT_FALSE(list.Add(eDBAddStd));
}

TEST_F(CallTables, IsamKeyStrings) {
  CallDat list{};
  qy::setShortText(list.CALL, QStringLiteral("DL1ABCDEFGHIJK"));
  setCallFeld(CallFeldTags::CallList::MF, QStringLiteral("123"), list);
  setCallFeld(CallFeldTags::CallList::DOK, QStringLiteral("P56A"), list);
  setCallFeld(CallFeldTags::CallList::GebDatum, QStringLiteral("7.03."), list);
  setCallFeld(CallFeldTags::CallList::M7, QStringLiteral("m7"), list);

  TCallbuch book{};
  qy::setShortText(book.cbCALL, QStringLiteral("DK2XY"));
  setCallbuchFeld(CallFeldTags::CallBook::MF, QStringLiteral("42"), book);
  TCallbuch withDok = book;
  setCallbuchFeld(CallFeldTags::CallBook::DOK, QStringLiteral("B01"), withDok);

  CallQy2Dat old{};
  qy::setShortText(old.CALL, QStringLiteral("DL2OLD"));
  old.Kennung = 'K';
  qy::setShortText(old.MFNr, QStringLiteral("77"));

  // Key parts have fixed widths: short text is padded with blanks, MF on the left and the others
  // on the right, and longer text is cut. Key 7 of the book is 8 characters of DOK and 10 of call,
  // so B01 gets 5 blanks before DK2XY.
  const struct {
    const char* what;
    enumCall kind;
    const void* rec;
    int key;
    const char* expected;
  } cases[] = {
      {"call cut to 10", eCallHG, &list, 1, "DL1ABCDEFG"},
      {"MF right-aligned", eCallHG, &list, 6, "  123"},
      {"DOK cut to 3", eCallHG, &list, 7, "P56"},
      {"birthday key", eCallHG, &list, 15, "0703"},
      {"free field 7", eCallHG, &list, 16, "m7        "},
      {"empty tag", eCallHG, &list, 2, "     "},
      {"no such key", eCallHG, &list, 20, ""},
      {"book MF right-aligned", eCallCB, &book, 6, "  42"},
      {"DOK and call", eCallCB, &withDok, 7, "B01     DK2XY     "},
      {"no DOK: 8 blanks first", eCallCB, &book, 7, "        DK2XY     "},
      {"older list Kennung", eCallHGQy2, &old, 5, "K"},
      {"older list MF", eCallHGQy2, &old, 6, "   77"},
  };
  for (const auto& c : cases) {
    const FuncBuildKey key = qy::callTableDefinition(c.kind).keyFunc;
    EXPECT_EQ(key(c.rec, c.key), QString::fromLatin1(c.expected)) << c.what;
  }
  // Key widths: the ISAM lengths of the declared keys.
  const auto& bookKeys = qy::callTableDefinition(eCallCB).keys;
  ASSERT_EQ(bookKeys.size(), 18);
  // Key numbers count from 1 and this list from 0, so entry 6 is key 7, and 8 + 10 = 18 is the
  // width of the string built above.
  EXPECT_EQ(bookKeys[6].len, 18);
  EXPECT_EQ(bookKeys[6].sql, QStringLiteral("CB_DOK,cbCall"));
  // With 19 keys in the list, number 20 above has no definition and gives an empty string.
  EXPECT_EQ(qy::callTableDefinition(eCallHG).keys.size(), 19);
  EXPECT_EQ(qy::callTableDefinition(eCallCBQy2).keys.size(), 13);
  EXPECT_FALSE(qy::callTableDefinition(eCallHGQy2).keys[0].dup);
}

TEST_F(CallTables, WritingFillsTheKeyColumnsAndTheStoredLength) {
  TdbCall list(eCallHG);
  add(list, QStringLiteral("DL1ABC"), [](TdbCall& t) {
    t.SetMF(QStringLiteral("123"));
    t.SetDOK(QStringLiteral("P56A"));
    t.SetGebDatum(QStringLiteral("12.3."));
    t.SetName(QString(97, u'n'));  // 5 + 6 + 7 + 99 + 3: 120 bytes of area
    t.SetM10(QStringLiteral("x"));
  });
  ASSERT_EQ(std::int32_t{list.neuRecHG.CDLaenge}, 120);
  const auto listRows =
      rows(eTreiberTabDaten, QStringLiteral("SELECT Call, CD_MF, CD_DOK, CD_GebDatum, CD_M10, "
                                            "CD_DIG, RecSize, length(Rec) FROM QY6CALL"));
  ASSERT_EQ(listRows.size(), 1);
  // The columns hold the whole DOK, not the 3 characters of its ISAM key, but the birthday as its
  // key 1203. Both lengths are 23 + 120 = 143, so only the used part of the record is stored.
  EXPECT_EQ(listRows[0], (QVariantList{"DL1ABC", "123", "P56A", "1203", "x", "", 143, 143}));

  TdbCall book(eCallCB);
  add(book, QStringLiteral("DK2XY"), [](TdbCall& t) {
    t.SetName(QStringLiteral("Eva"));
    t.SetDOK(QStringLiteral("B01"));
  });
  const auto bookRows =
      rows(eTreiberTabUserCalls,
           QStringLiteral("SELECT cbCall, CB_NAME, CB_DOK, RecSize FROM QY6CBUCH"));
  ASSERT_EQ(bookRows.size(), 1);
  EXPECT_EQ(bookRows[0], (QVariantList{"DK2XY", "Eva", "B01", 23 + 5 + 5}));
}

TEST_F(CallTables, RowsAreReadWithTheirStoredPartOnly) {
  TdbCall list(eCallHG);
  add(list, QStringLiteral("DL1LONG"), [](TdbCall& t) {
    // Four entries of 202 bytes, 808 in all, so that plenty could stay behind in the buffer when
    // the short record of 27 bytes is read next.
    for (auto set : {&TdbCall::SetName, &TdbCall::SetQTH, &TdbCall::SetM1, &TdbCall::SetM2})
      (t.*set)(QString(200, u'x'));
  });
  add(list, QStringLiteral("DL2SHORT"), [](TdbCall& t) { t.SetName(QStringLiteral("Bo")); });

  // Read the long record, then the short one: nothing of the long one
  // stays behind the short one's used part.
  TdbCall reader(eCallHG);
  ASSERT_TRUE(reader.FindeCall(QStringLiteral("DL1LONG")));
  ASSERT_TRUE(reader.FindeCall(QStringLiteral("DL2SHORT")));
  EXPECT_EQ(reader.Name(), QStringLiteral("Bo"));
  // The stored 27 bytes followed by zeros up to the full 2023. Comparing raw bytes also finds
  // leftovers behind the used length, which the getters would not show.
  const QByteArray expected = qy::tagged::storedBytes(reader.iRecHG) +
                              QByteArray(2023 - qy::tagged::storedSize(reader.iRecHG), '\0');
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&reader.iRecHG), 2023), expected);

  // A stored length that does not hold the used area: the texts are
  // dropped, the call stays.
  exec(eTreiberTabDaten, QStringLiteral("UPDATE QY6CALL SET RecSize=30 WHERE Call='DL1LONG'"));
  ASSERT_TRUE(reader.FindeCall(QStringLiteral("DL1LONG")));
  EXPECT_EQ(reader.Call(), QStringLiteral("DL1LONG"));
  EXPECT_EQ(std::int32_t{reader.iRecHG.CDLaenge}, 0);
  EXPECT_TRUE(reader.Name().isEmpty());
  // The other extreme: more than the 2023 bytes a record can have.
  exec(eTreiberTabDaten, QStringLiteral("UPDATE QY6CALL SET RecSize=99999 WHERE Call='DL1LONG'"));
  ASSERT_TRUE(reader.FindeCall(QStringLiteral("DL1LONG")));
  EXPECT_TRUE(reader.Name().isEmpty());
}

}  // namespace
}  // namespace qy::test
