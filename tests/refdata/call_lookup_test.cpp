/*
 * Exercises TdbCall as a table object: finding records by call, prefix or birthday, writing them
 * back, copying them between objects, and the repair that clears values shared by too many
 * records. Data goes from the setters into the edited record, through Add or Change into a SQLite
 * table, and back through FindeCall, which fills both the edited and the last read copy. Many
 * results are checked through a second object or plain SQL, so that a correct buffer cannot hide a
 * wrong row. The last test drives the shared oDatCall.
 */
#include "tests/refdata/callbook_fixture.h"

namespace qy::test {
namespace {

using CallLookup = CallbookTest;

TEST_F(CallLookup, FindeCallFindsTheCallInAnyLetterCase) {
  TdbCall book(eCallCB);
  add(book, QStringLiteral("DL1ABC"), [](TdbCall& t) { t.SetName(QStringLiteral("Hans")); });
  add(book, QStringLiteral("DK2XY"), [](TdbCall& t) { t.SetName(QStringLiteral("Eva")); });

  TdbCall lookup(eCallCB);
  ASSERT_TRUE(lookup.FindeCall(QStringLiteral("dl1abc"), true));
  EXPECT_EQ(lookup.Call(), QStringLiteral("DL1ABC"));
  EXPECT_EQ(lookup.Name(), QStringLiteral("Hans"));

  // An empty call finds nothing and leaves both buffers as they were.
  const TCallbuch before = lookup.neuRecCB;
  EXPECT_FALSE(lookup.FindeCall(QString(), true));
  EXPECT_EQ(std::memcmp(&lookup.neuRecCB, &before, sizeof before), 0);
  EXPECT_EQ(std::memcmp(&lookup.iRecCB, &before, sizeof before), 0);

  // A call that is not there empties both buffers.
  EXPECT_FALSE(lookup.FindeCall(QStringLiteral("DL9NONE"), true));
  EXPECT_TRUE(lookup.Call().isEmpty());
  EXPECT_TRUE(lookup.Name().isEmpty());
}

TEST_F(CallLookup, ChangeStoresOverTheFoundRecordAndAddRefusesRecordsWithoutCall) {
  TdbCall book(eCallCB);
  add(book, QStringLiteral("DL1ABC"), [](TdbCall& t) { t.SetName(QStringLiteral("Hans")); });

  // The log window's road: look up, set what the contact brought, store.
  TdbCall window(eCallCB);
  ASSERT_TRUE(window.FindeCall(QStringLiteral("DL1ABC"), false));
  window.SetDOK(QStringLiteral("B01"));
  window.SetDIG(QStringLiteral("1234"));
  ASSERT_TRUE(window.Change(eDBChangeStd));

  TdbCall reader(eCallCB);
  ASSERT_TRUE(reader.FindeCall(QStringLiteral("DL1ABC")));
  // The name was not set on window; it survives because the lookup loaded the whole record before
  // Change wrote it back.
  EXPECT_EQ(reader.Name(), QStringLiteral("Hans"));
  EXPECT_EQ(reader.DOK(), QStringLiteral("B01"));
  EXPECT_EQ(reader.DIG(), QStringLiteral("1234"));

  reader.Clear();
  reader.SetName(QStringLiteral("Nobody"));
  EXPECT_FALSE(reader.Add(eDBAddStd));
  // Change needs a found record to write over. With one in place, the refusal below can only come
  // from the blank call.
  ASSERT_TRUE(reader.FindeCall(QStringLiteral("DL1ABC")));
  reader.SetCall(QStringLiteral("   "));
  reader.SetName(QStringLiteral("Changed"));
  EXPECT_FALSE(reader.Change(eDBChangeStd));
  EXPECT_EQ(reader.Zaehle({}, QStringLiteral("*")), 1);
  ASSERT_TRUE(reader.FindeCall(QStringLiteral("DL1ABC")));
  EXPECT_EQ(reader.Name(), QStringLiteral("Hans"));
}

// A lookup of the call looked up last may be answered from it: what was
// written, moved or typed since must still show.
TEST_F(CallLookup, ARepeatedLookupSeesEveryWriteAndMoveSinceTheLastOne) {
  TdbCall book(eCallCB);
  add(book, QStringLiteral("DL1ABC"), [](TdbCall& t) { t.SetName(QStringLiteral("Hans")); });
  add(book, QStringLiteral("DK2XY"), [](TdbCall& t) { t.SetName(QStringLiteral("Eva")); });
  // Reads with a fresh object each time, which has no earlier lookup to answer from, so the result
  // is the row as it stands in the table.
  const auto nameOf = [](const QString& call) {
    TdbCall reader(eCallCB);
    return reader.FindeCall(call) ? reader.Name() : QStringLiteral("not there");
  };

  TdbCall lookup(eCallCB);
  ASSERT_TRUE(lookup.FindeCall(QStringLiteral("DL1ABC")));
  // Changes the edited copy only. The same lookup again must drop it, or text that was never
  // stored would pass for the record.
  lookup.SetName(QStringLiteral("Typed"));
  ASSERT_TRUE(lookup.FindeCall(QStringLiteral("DL1ABC")));
  EXPECT_EQ(lookup.Name(), QStringLiteral("Hans"));
  EXPECT_EQ(std::memcmp(&lookup.neuRecCB, &lookup.iRecCB, sizeof lookup.iRecCB), 0);

  // Another object's writes.
  TdbCall other(eCallCB);
  ASSERT_TRUE(other.FindeCall(QStringLiteral("DL1ABC")));
  other.SetName(QStringLiteral("Otto"));
  ASSERT_TRUE(other.Change(eDBChangeStd));
  ASSERT_TRUE(lookup.FindeCall(QStringLiteral("DL1ABC")));
  EXPECT_EQ(lookup.Name(), QStringLiteral("Otto"));
  // A miss must not be remembered either: the other object adds this call, and then it has to be
  // found.
  EXPECT_FALSE(lookup.FindeCall(QStringLiteral("DL9NEW")));
  add(other, QStringLiteral("DL9NEW"));
  EXPECT_TRUE(lookup.FindeCall(QStringLiteral("DL9NEW")));

  // Moved to another record, or emptied, in between: a change after the
  // lookup still writes over the call's record.
  ASSERT_TRUE(lookup.FindeCall(QStringLiteral("DL1ABC")));
  // The prefix search moves lookup to DK2XY. If the next FindeCall answered from memory without
  // moving back, Change would write over that row, which the check for Eva below would show.
  ASSERT_TRUE(lookup.SearchCall(QStringLiteral("DK"), eDBSearchAlle));
  ASSERT_TRUE(lookup.FindeCall(QStringLiteral("DL1ABC")));
  lookup.SetName(QStringLiteral("Written"));
  ASSERT_TRUE(lookup.Change(eDBChangeStd));
  ASSERT_TRUE(lookup.FindeCall(QStringLiteral("DL1ABC")));
  lookup.Clear();
  ASSERT_TRUE(lookup.FindeCall(QStringLiteral("DL1ABC")));
  lookup.SetQTH(QStringLiteral("Berlin"));
  ASSERT_TRUE(lookup.Change(eDBChangeStd));
  EXPECT_EQ(nameOf(QStringLiteral("DL1ABC")), QStringLiteral("Written"));
  EXPECT_EQ(nameOf(QStringLiteral("DK2XY")), QStringLiteral("Eva"));
  TdbCall reader(eCallCB);
  ASSERT_TRUE(reader.FindeCall(QStringLiteral("DL1ABC")));
  EXPECT_EQ(reader.QTH(), QStringLiteral("Berlin"));
  EXPECT_EQ(reader.Zaehle({}, QStringLiteral("*")), 3);
}

TEST_F(CallLookup, SearchesByCallAndByBirthday) {
  TdbCall list(eCallHG);
  const struct {
    const char* call;
    const char* birthday;
  } calls[] = {{"DL1AAA", "12.03.1970"},
               {"DL1BBB", "7.03."},
               {"DL1CCC", "01.01.1600"},
               {"DL1DDD", "24.12."}};
  for (const auto& c : calls)
    add(list, QString::fromLatin1(c.call),
        [&](TdbCall& t) { t.SetGebDatum(QString::fromLatin1(c.birthday)); });

  // The search takes the first key at or after the given one. The keys, day before month, are
  // 0703, 1203 and 2412, plus blanks for the 1600 date, so 0704 lands on 1203 and 2500 finds
  // nothing.
  EXPECT_TRUE(list.SearchGebDatum(QStringLiteral("0704"), eDBLimit1, eDBSearchAlle));
  EXPECT_EQ(list.Call(), QStringLiteral("DL1AAA"));  // key 1203
  EXPECT_TRUE(list.SearchGebDatum(QStringLiteral("0703"), eDBLimit1, eDBSearchAlle));
  EXPECT_EQ(list.Call(), QStringLiteral("DL1BBB"));
  EXPECT_FALSE(list.SearchGebDatum(QStringLiteral("2500"), eDBLimit1, eDBSearchAlle));

  EXPECT_TRUE(list.SearchCall(QStringLiteral("DL1B"), eDBSearchAlle));
  EXPECT_EQ(list.Call(), QStringLiteral("DL1BBB"));

  TdbCall book(eCallCB);
  add(book, QStringLiteral("DL1AAA"), [](TdbCall& t) { t.SetGebDatum(QStringLiteral("12.03.")); });
  // The call book's table has no birthday column, so the search fails even though the record above
  // has a birthday.
  EXPECT_FALSE(book.SearchGebDatum(QString(), eDBLimit1, eDBSearchAlle));
}

TEST_F(CallLookup, CopyFromTakesTheEditedCallListRecordOfAnotherCallListObject) {
  // This kind has no table of its own; the record exists only in the object's buffers until list
  // copies and stores it.
  TdbCall update(eCallHGUpd);
  update.SetCall(QStringLiteral("DL1NEW"));
  update.SetName(QStringLiteral("Neu"));

  TdbCall list(eCallHG);
  ASSERT_TRUE(list.copyFrom(&update, eDBcopyAdd, true));
  ASSERT_TRUE(list.FindeCall(QStringLiteral("DL1NEW")));
  EXPECT_EQ(list.Name(), QStringLiteral("Neu"));

  update.SetName(QStringLiteral("Anders"));
  EXPECT_TRUE(list.copyFrom(&update, eDBcopyPrim, false));  // copied, not stored
  EXPECT_EQ(list.Name(), QStringLiteral("Anders"));
  ASSERT_TRUE(list.copyFrom(&update, eDBcopyChange, false));
  TdbCall reader(eCallHG);
  ASSERT_TRUE(reader.FindeCall(QStringLiteral("DL1NEW")));
  EXPECT_EQ(reader.Name(), QStringLiteral("Anders"));

  TdbCall book(eCallCB);
  book.SetCall(QStringLiteral("DL1BOOK"));
  EXPECT_FALSE(list.copyFrom(&book, eDBcopyAdd, false));
  EXPECT_FALSE(book.copyFrom(&update, eDBcopyAdd, false));
  EXPECT_EQ(list.Call(), QStringLiteral("DL1NEW"));
  EXPECT_EQ(list.Zaehle({}, QStringLiteral("*")), 1);
  EXPECT_EQ(book.Zaehle({}, QStringLiteral("*")), 0);
  EXPECT_FALSE(list.copyFrom(nullptr, eDBcopyAdd, false));
}

// Call-book records: `dok` of them with the DOK "P56", the first `bothEpc`
// of these also with the DIG number "EPC", and `epcOnly` further ones with
// the DIG number "EPC" and another DOK.
void addRepairCases(TdbCall& book, int dok, int bothEpc, int epcOnly) {
  // Calls run DL0X, DL1X and so on. With 31, 10 and 25, records 0 to 9 get P56 and EPC, 10 to 30
  // only P56, and 31 to 55 X01 and EPC. A failed ASSERT in here leaves this helper, not the
  // calling test.
  book.StartCache(true);
  for (int i = 0; i < dok + epcOnly; ++i) {
    // Needed each round: SetDIG is skipped for some records, which would otherwise keep the EPC of
    // the one before.
    book.Clear();
    book.SetCall(QStringLiteral("DL%1X").arg(i));
    book.SetDOK(i < dok ? QStringLiteral("P56") : QStringLiteral("X01"));
    if (i < bothEpc || i >= dok) book.SetDIG(QStringLiteral("EPC"));
    ASSERT_TRUE(book.Add(eDBAddFast));
  }
  ASSERT_TRUE(book.EndCache(true));
}

// Counts by SQL on the key columns, past the buffers of any TdbCall. A query without a result
// gives -1, which no expected count can equal.
int countWhere(const QString& condition) {
  const auto result = CallbookTest::rows(
      eTreiberTabUserCalls, QStringLiteral("SELECT COUNT(*) FROM QY6CBUCH WHERE ") + condition);
  return result.isEmpty() ? -1 : result[0][0].toInt();
}

TEST_F(CallLookup, RepairClearsValuesHeldByMoreThanThirtyRecords) {
  {
    TdbCall book(eCallCB);
    addRepairCases(book, 30, 5, 0);
    book.Korrektur();
    EXPECT_EQ(countWhere(QStringLiteral("CB_DOK='P56'")), 30);
    EXPECT_EQ(countWhere(QStringLiteral("CB_DIG='EPC'")), 5);
    book.LeereTabelle(false);
  }
  TdbCall book(eCallCB);
  // EPC starts with 10 + 25 = 35 records, above the limit. It survives in 25 only because the DOK
  // is repaired first and takes the DIG of its records along; the other order would clear all 35.
  addRepairCases(book, 31, 10, 25);
  book.Korrektur();
  EXPECT_EQ(countWhere(QStringLiteral("CB_DOK='P56'")), 0);
  // The 10 records that had both values lost both; the 25 other EPC
  // records are not more than 30.
  EXPECT_EQ(countWhere(QStringLiteral("CB_DIG='EPC'")), 25);
  EXPECT_EQ(countWhere(QStringLiteral("CB_DOK='X01'")), 25);
  // Record 0 had both values. Reading it through the object shows that the texts in the stored
  // record are gone too, not just the key columns.
  ASSERT_TRUE(book.FindeCall(QStringLiteral("DL0X")));
  EXPECT_TRUE(book.DOK().isEmpty());
  EXPECT_TRUE(book.DIG().isEmpty());

  TdbCall note(eCallCBNotiz);
  note.Korrektur();  // no repair for other kinds: nothing to fail
}

TEST_F(CallLookup, RepairChangesAtMost5000RecordsAPass) {
  TdbCall book(eCallCB);
  addRepairCases(book, 6000, 0, 0);
  book.Korrektur();
  // 6000 - 5000 = 1000 are left, still more than 30, so the second pass finds the value again and
  // clears the rest.
  EXPECT_EQ(countWhere(QStringLiteral("CB_DOK='P56'")), 1000);
  book.Korrektur();
  EXPECT_EQ(countWhere(QStringLiteral("CB_DOK='P56'")), 0);
}

TEST_F(CallLookup, ACompleteCloseRepairsFirstAndRepairsNeverNest) {
  TdbCall book(eCallCB);
  addRepairCases(book, 31, 0, 0);

  std::unique_ptr<TdbTreiber> local;
  ASSERT_TRUE(oDatCall->Open(enumsetCall{eCallCB}, local, eTreiberSQLite));
  oDatCall->Close(enumsetCall{eCallCB}, false, local, eTreiberSQLite);
  EXPECT_EQ(countWhere(QStringLiteral("CB_DOK='P56'")), 31);

  oDatCall->Korrektur(eDBKorrekturStartPrim, enumsetCall{eCallCB}, eTreiberSQLite);
  EXPECT_EQ(countWhere(QStringLiteral("CB_DOK='P56'")), 31);
  oDatCall->inKorrektur = true;
  oDatCall->Korrektur(eDBKorrekturUpdate, enumsetCall{eCallCB}, eTreiberSQLite);
  EXPECT_EQ(countWhere(QStringLiteral("CB_DOK='P56'")), 31);
  // The flag belongs to the shared oDatCall, so it is put back before the close that is expected
  // to repair.
  oDatCall->inKorrektur = false;

  ASSERT_TRUE(oDatCall->Open(enumsetCall{eCallCB}, local, eTreiberSQLite));
  oDatCall->Close(enumsetCall{eCallCB, eCallCBNotiz}, true, local, eTreiberSQLite);
  EXPECT_EQ(countWhere(QStringLiteral("CB_DOK='P56'")), 0);
  EXPECT_FALSE(oDatCall->inKorrektur);
  EXPECT_FALSE(oDatCall->dbTreiberCallBuch);
}

}  // namespace
}  // namespace qy::test
