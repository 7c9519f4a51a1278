// Adding, changing, copying and deleting rows, and batches of writes.

#include "tests/storage/storage_test_support.h"

namespace qy::test {
namespace {

// Record bytes 0..3 hold the number of bytes a variable-length record uses.
void varFelder(void* buffer, TSqliteFelder* felder, bool inBuffer, TSqLiteDriver*) {
  std::int32_t used;
  std::memcpy(&used, buffer, sizeof used);
  // RecSize is set only when the fields are being filled; with inBuffer true the record is left as
  // it is.
  if (!inBuffer) felder->SetWert(QStringLiteral("RecSize"), QString::number(used));
}

// Each test writes through d() and checks through a second connection, which sees committed data
// only. A value from seen() therefore proves that a write reached the database, not just the
// record in memory or an open transaction.
class Writing : public StorageTest {
 protected:
  void SetUp() override {
    pair_ = openSample();
    // A fatal failure in SetUp() keeps the test body from running, so d() can dereference the
    // driver without a check of its own.
    ASSERT_TRUE(pair_->sqlite());
  }
  TSqLiteDriver& d() { return *pair_->sqlite(); }

  // What another connection (another process) sees.
  QString seen(const QString& sql) {
    // Opened at the first call and then kept, because the path is known only once the sample table
    // is open.
    if (!elsewhere_->isOpen() && !elsewhere_->open(d().database()->path()))
      return QStringLiteral("no db");
    SqlQuery q(elsewhere_);
    // An error comes back as the result, so the comparison in the test fails and prints the
    // reason.
    if (!q.prepare(sql) || !q.bind({}) || !q.open()) return q.errorText();
    return SqlQuery::text(q.value(0));
  }
  QString count() { return seen(QStringLiteral("SELECT COUNT(*) FROM QYSAMPLE")); }

  std::unique_ptr<TdbTreiber> pair_;
  std::shared_ptr<SqlDatabase> elsewhere_ = std::make_shared<SqlDatabase>();
};

TEST_F(Writing, AddMakesTheNewRowCurrentAndWritesItsNumberIntoTheRecord) {
  // The same number serves as part of the call and as the expected auto key: DL1 gets 1, DL2 gets
  // 2.
  for (int expected : {1, 2}) {
    putSample(d(), QStringLiteral("DL%1").arg(expected));
    ASSERT_TRUE(d().Add(0, false));
    EXPECT_EQ(d().GetWorkRefNr(), expected);
    EXPECT_EQ(int(static_cast<SampleRec*>(d().getPRec(false))->autore), expected);
  }
  EXPECT_EQ(sampleCall(d()), QStringLiteral("DL2"));
  // Emptying restarts the numbers.
  ASSERT_TRUE(d().Leeretabelle(false));
  EXPECT_EQ(count(), QStringLiteral("0"));
  putSample(d(), QStringLiteral("DL9"));
  // The emptied table had reached 2, yet the next row gets 1 again.
  ASSERT_TRUE(d().Add(0, false));
  EXPECT_EQ(d().GetWorkRefNr(), 1);
  // With true the table itself is dropped, so sqlite_master no longer lists it.
  ASSERT_TRUE(d().Leeretabelle(true));
  EXPECT_EQ(seen(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name='QYSAMPLE'")),
            QStringLiteral("0"));
}

TEST_F(Writing, TheRecordBlobHoldsTheWriteLength) {
  putSample(d(), QStringLiteral("A"));
  // The first argument is the number of record bytes to store: 100 stores 100, 0 stores the whole
  // record of 216, and 999 is cut to 216.
  ASSERT_TRUE(d().Add(100, false));
  putSample(d(), QStringLiteral("B"));
  ASSERT_TRUE(d().Add(0, false));
  putSample(d(), QStringLiteral("C"));
  ASSERT_TRUE(d().Add(999, false));
  EXPECT_EQ(seen(QStringLiteral(
                "SELECT group_concat(length(Rec)) FROM (SELECT Rec FROM QYSAMPLE ORDER BY Call)")),
            QStringLiteral("100,216,216"));

  auto var = open(QStringLiteral("QYVAR"),
                  {QStringLiteral("Call:string:KEY"), QStringLiteral("Rec:BLOB:")},
                  {QStringLiteral("Call")}, &varFelder, 216, true);
  TSqLiteDriver& v = *var->sqlite();
  // RecSize is not among the columns passed to open(); it is added behind them and found as the
  // last field.
  EXPECT_EQ(v.fields().get(v.fields().getLen())->Name, QStringLiteral("RecSize"));
  // Here the length comes from the record itself although Add() is given 0. 50 is stored as 50,
  // while 999 exceeds the record, so both the blob and RecSize end up at 216.
  for (std::int32_t used : {50, 999}) {
    v.Clear();
    std::memcpy(v.getPRec(false), &used, sizeof used);
    ASSERT_TRUE(v.Add(0, false));
  }
  EXPECT_EQ(seen(QStringLiteral("SELECT group_concat(length(Rec) || '/' || RecSize) FROM "
                                "(SELECT * FROM QYVAR ORDER BY hrowID)")),
            QStringLiteral("50/50,216/216"));
}

TEST_F(Writing, OnlyTheOutermostEndOfABatchCommits) {
  auto second = openSample();  // another table object on the same database
  ASSERT_TRUE(d().StartCache(true));
  // A repeated start on the same table object does not add a level: the single d().EndCache() that
  // follows the writes ends the batch.
  ASSERT_TRUE(d().StartCache(true));
  // The second table object joins the transaction that d() opened on their shared database, so its
  // own EndCache() must not commit.
  ASSERT_TRUE(second->sqlite()->StartCache(true));
  putSample(*second->sqlite(), QStringLiteral("A"));
  ASSERT_TRUE(second->sqlite()->Add(0, false));
  ASSERT_TRUE(second->sqlite()->EndCache());
  putSample(d(), QStringLiteral("B"));
  ASSERT_TRUE(d().Add(0, false));
  // Both rows are written by now, but the other connection still counts 0 because the transaction
  // is open.
  EXPECT_EQ(count(), QStringLiteral("0"));
  EXPECT_TRUE(d().isCached());
  ASSERT_TRUE(d().EndCache());
  EXPECT_EQ(count(), QStringLiteral("2"));
  EXPECT_FALSE(d().isCached());
  // Ending with no batch open is harmless: it answers true and leaves one trace line.
  EXPECT_TRUE(d().EndCache());
  EXPECT_EQ(traced(QStringLiteral("endcache out (notTrans)")), 1);
}

TEST_F(Writing, AFailedCommitRollsTheBatchBackAndLaterWritesStay) {
  auto& connection = d().database()->connection();
  ASSERT_TRUE(connection.exec(QStringLiteral(
      "PRAGMA foreign_keys=ON; CREATE TABLE parent(id INTEGER PRIMARY KEY); "
      "CREATE TABLE child(p INTEGER REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED)")));
  ASSERT_TRUE(d().StartCache(true));
  putSample(d(), QStringLiteral("lost"));
  ASSERT_TRUE(d().Add(0, false));
  // No parent has the id 42, yet the insert succeeds and reports one row; the violation surfaces
  // in EndCache().
  ASSERT_EQ(d().DoExecuteSQL(QStringLiteral("INSERT INTO child VALUES (42)")), 1);
  EXPECT_FALSE(d().EndCache());
  ASSERT_EQ(errors().size(), 1);
  EXPECT_TRUE(errors().front().startsWith(QStringLiteral("QYSAMPLE FOREIGN KEY")));
  // SQLite keeps a transaction open when its commit fails on a deferred key, so EndCache() has to
  // roll back itself. Otherwise the next Add() would land in the same transaction and stay unseen
  // by others.
  EXPECT_FALSE(d().inTransaction());
  EXPECT_FALSE(d().isCached());

  putSample(d(), QStringLiteral("kept"));
  ASSERT_TRUE(d().Add(0, false));
  EXPECT_EQ(seen(QStringLiteral("SELECT group_concat(Call) FROM QYSAMPLE")),
            QStringLiteral("kept"));
}

TEST_F(Writing, ChangeWritesBackIntoTheRowItWasReadFromAndNoOther) {
  for (const char* call : {"A", "B"}) {
    putSample(d(), QString::fromLatin1(call));
    ASSERT_TRUE(d().Add(0, false));
  }
  ASSERT_TRUE(d().Finde(1, QStringLiteral("B"), true, false));
  auto* rec = static_cast<SampleRec*>(d().getPRec(false));
  setShortText(rec->Name, QStringLiteral("changed"));
  ASSERT_TRUE(d().Change(0, false));
  // Read again, the row shows the change.
  EXPECT_EQ(shortText(static_cast<SampleRec*>(d().getPRec(false))->Name),
            QStringLiteral("changed"));
  // The pointer is fetched again because the row was read anew after the change.
  rec = static_cast<SampleRec*>(d().getPRec(false));
  setShortText(rec->Name, QStringLiteral("fast"));
  ASSERT_TRUE(d().Change(0, true));
  EXPECT_EQ(seen(QStringLiteral("SELECT Name FROM QYSAMPLE WHERE Call='B'")),
            QStringLiteral("fast"));

  // A table without an auto key, on a slot that stands on no row.
  auto plain = open(QStringLiteral("QYPLAIN"),
                    {QStringLiteral("Call:string:KEY"), QStringLiteral("Rec:BLOB:")},
                    {QStringLiteral("Call")}, &sampleFelder);
  TSqLiteDriver& p = *plain->sqlite();
  putSample(p, QStringLiteral("A"));
  ASSERT_TRUE(p.Add(0, false));
  ASSERT_TRUE(p.Finde(1, QStringLiteral("A"), true, false));
  // Loads row A into the record first; then slot 1 is reset and made current, so there is data to
  // write but no row to write it to.
  p.getPRec(false);
  p.InitQuery(1);
  p.setAktFDQuery(1);
  putSample(p, QStringLiteral("overwrite"));
  // With neither a current row nor an auto key, nothing says which row is meant. Both ways must
  // refuse, or A would be overwritten.
  EXPECT_FALSE(p.Change(0, true));
  EXPECT_FALSE(p.Change(0, false));
  EXPECT_EQ(seen(QStringLiteral("SELECT group_concat(Call) FROM QYPLAIN")), QStringLiteral("A"));
}

// A change writes the columns whose values differ from the ones the row
// was read with (or last written), so it leaves alone what another writer
// changed in the others meanwhile, and a value set back is written again.
TEST_F(Writing, ChangeWritesTheColumnsThatDifferFromTheRowAsRead) {
  putSample(d(), QStringLiteral("A"), QStringLiteral("first"), 0, QStringLiteral("DL"));
  ASSERT_TRUE(d().Add(0, false));
  ASSERT_TRUE(d().Finde(1, QStringLiteral("A"), true, false));
  auto* rec = static_cast<SampleRec*>(d().getPRec(false));
  // Besides checking the start value, this call opens elsewhere_, which the update below uses
  // directly.
  ASSERT_EQ(seen(QStringLiteral("SELECT Prefix FROM QYSAMPLE")), QStringLiteral("DL"));
  {
    SqlQuery other(elsewhere_);
    ASSERT_TRUE(other.prepare(QStringLiteral("UPDATE QYSAMPLE SET Prefix='OK'")) &&
                other.bind({}) && other.execute());
  }
  // Both ways of changing must behave alike. The first round ends with the name set back to
  // "first", so the second starts from the same state.
  for (const bool fast : {false, true}) {
    setShortText(rec->Name, QStringLiteral("second"));
    ASSERT_TRUE(d().Change(0, fast));
    // The record was read with the prefix DL and still differs only in Name, so the OK from the
    // other connection survives.
    EXPECT_EQ(seen(QStringLiteral("SELECT Name||' '||Prefix FROM QYSAMPLE")),
              QStringLiteral("second OK"));
    // The comparison must be with the last written "second". Measured against the name first read,
    // "first" would look unchanged and the database would keep "second".
    setShortText(rec->Name, QStringLiteral("first"));
    ASSERT_TRUE(d().Change(0, fast));
    EXPECT_EQ(seen(QStringLiteral("SELECT Name||' '||Prefix FROM QYSAMPLE")),
              QStringLiteral("first OK"));
  }
  // Unchanged, the row is still found and the answer stays true.
  EXPECT_TRUE(d().Change(0, false));
  EXPECT_EQ(seen(QStringLiteral("SELECT Name||' '||Prefix FROM QYSAMPLE")),
            QStringLiteral("first OK"));
}

TEST_F(Writing, DeleteMovesOnToTheFollowingRow) {
  for (const char* call : {"A", "B", "C"}) {
    putSample(d(), QString::fromLatin1(call));
    ASSERT_TRUE(d().Add(0, false));
  }
  ASSERT_TRUE(d().Erste(1, false, true));
  ASSERT_TRUE(d().Naechste(1));
  // Stands on B, deletes it and moves on to C.
  ASSERT_TRUE(d().Loesche(true, 1));
  EXPECT_EQ(sampleCall(d()), QStringLiteral("C"));
  // False means that no row follows, not that the deletion failed: the count of 1 shows that C is
  // gone too.
  EXPECT_FALSE(d().Loesche(true, 1));  // C was the last one
  EXPECT_EQ(count(), QStringLiteral("1"));
  ASSERT_TRUE(d().Erste(1, true, false));
  // Without the request to move on, the answer is true even for the last row, and -1 shows that no
  // row is current afterwards.
  EXPECT_TRUE(d().Loesche(false, 1));
  EXPECT_EQ(d().GetWorkRefNr(), -1);
  EXPECT_EQ(count(), QStringLiteral("0"));
}

TEST_F(Writing, FreeStatementsTakeTheirValuesBound) {
  // The second call contains quotes and a condition; as a bound value it is an ordinary key.
  for (const char* call : {"A", "x' OR 'a'='a", "C"}) {
    putSample(d(), QString::fromLatin1(call));
    ASSERT_TRUE(d().Add(0, false));
  }
  const SqlFragment set(QStringLiteral("Name = ?"), {QStringLiteral("x")});
  // The answer is the number of rows changed: all three except A, so 2.
  EXPECT_EQ(
      d().DoExecuteSQL(SqlFragment(QStringLiteral("UPDATE QYSAMPLE SET Name = ? WHERE Call <> ?"),
                                   {QStringLiteral("n"), QStringLiteral("A")})),
      2);
  EXPECT_EQ(d().DoExecuteSQL(QStringLiteral("UPDATE QYSAMPLE SET Loc = 1")), 3);
  // Repeating the update still answers 3, because SQLite counts the rows matched, even if their
  // values stay the same.
  EXPECT_EQ(d().DoExecuteSQL(QStringLiteral("UPDATE QYSAMPLE SET Loc = 1")), 3);
  // The fragment brings its own value, x, which is bound together with the key value A.
  ASSERT_TRUE(d().ChangeSQL(1, KeyParts{QStringLiteral("A")}, set));
  EXPECT_EQ(seen(QStringLiteral("SELECT Name FROM QYSAMPLE WHERE Call='A'")), QStringLiteral("x"));
  // Only the row with exactly this call goes, leaving 2. Read as part of the statement, the text
  // would match every row.
  ASSERT_TRUE(
      d().LoescheSQL(SqlFragment(QStringLiteral("Call = ?"), {QStringLiteral("x' OR 'a'='a")})));
  EXPECT_EQ(count(), QStringLiteral("2"));
  EXPECT_TRUE(errors().isEmpty());
}

TEST_F(Writing, CopyTakesTheOtherTablesCurrentRowAndTheExtraValues) {
  auto source = openSample(QStringLiteral("QYSOURCE"));
  TSqLiteDriver& s = *source->sqlite();
  putSample(s, QStringLiteral("DL1ABC"), QStringLiteral("Name"), 230, QStringLiteral("DL"));
  ASSERT_TRUE(s.Add(0, false));
  // Copy() reads the current row of the source, so the source must stand on one first.
  ASSERT_TRUE(s.Erste(1, true, false));
  // The extra values are column:value pairs separated by semicolons, and they win over the copied
  // ones: Name and Loc come from here, Call and DXCC from the source row.
  ASSERT_TRUE(d().Copy(&s, QString(), QStringLiteral("Name:copied;Loc:JO62")));
  EXPECT_EQ(d().GetWorkRefNr(), 1);
  EXPECT_EQ(seen(QStringLiteral("SELECT Call || '/' || Name || '/' || DXCC || '/' || Loc || '/' || "
                                "length(Rec) FROM QYSAMPLE")),
            QStringLiteral("DL1ABC/copied/230/JO62/216"));
}

}  // namespace
}  // namespace qy::test
