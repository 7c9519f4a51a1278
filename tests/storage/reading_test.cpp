// Reading the current row into the record buffer, counts and free SELECTs.

#include <sys/wait.h>
#include <unistd.h>

#include "platform/sqlite/connection.h"
#include "tests/storage/storage_test_support.h"

namespace qy::test {
namespace {

// Stores rows and checks what comes back: the record buffer, the columns beside it, counts and
// freely written SELECTs. Each test starts with the rows A, B and C, numbered 1 to 3 and named NA,
// NB and NC. A search or step such as Finde or Naechste chooses the current row, and getPRec then
// brings that row's record into WorkBuffer, with WorkBufferGelesen telling whether the buffer
// holds it. Tests look into the driver through inside() and count statements through the trace.
class Reading : public StorageTest {
 protected:
  void SetUp() override {
    pair_ = openSample();
    ASSERT_TRUE(pair_->sqlite());
    for (const char* call : {"A", "B", "C"}) {
      putSample(d(), QString::fromLatin1(call), QStringLiteral("N") + QString::fromLatin1(call));
      ASSERT_TRUE(d().Add(0, false));
    }
    // Reset after the inserts, so that a test counts only the reads it causes itself.
    sampleReads = 0;
  }
  TSqLiteDriver& d() { return *pair_->sqlite(); }
  std::unique_ptr<TdbTreiber> pair_;
};

TEST_F(Reading, TheRecordIsReadOncePerRowUnlessForced) {
  d().Clear();
  // The pointer is kept for the whole test: later reads fill the same buffer, so rec shows each
  // new row without being fetched again. With no current row the buffer is empty and no read is
  // counted.
  const auto* rec = static_cast<const SampleRec*>(d().getPRec(false));
  EXPECT_EQ(rec->Call.len, 0);
  EXPECT_EQ(sampleReads, 0);
  EXPECT_FALSE(inside(d()).WorkBufferGelesen);

  ASSERT_TRUE(d().Erste(1, false, true));
  d().getPRec(false);
  d().getPRec(false);
  EXPECT_EQ(sampleReads, 1);
  // The forced call reads again although the row hasn't changed, which raises the count from 1 to
  // 2.
  d().getPRec(true);
  EXPECT_EQ(sampleReads, 2);
  EXPECT_EQ(shortText(rec->Name), QStringLiteral("NA"));
  EXPECT_EQ(int(rec->autore), 1);
  EXPECT_EQ(rec->Rest[1], 7 + 1);  // the record bytes as written
}

TEST_F(Reading, ReadsByReference) {
  ASSERT_TRUE(d().getrecbyrefnr(2));
  EXPECT_EQ(sampleCall(d()), QStringLiteral("B"));
  // A number that isn't there must not leave row 2 as the current one, so the reference becomes
  // -1.
  EXPECT_FALSE(d().getrecbyrefnr(99));
  EXPECT_EQ(d().GetWorkRefNr(), -1);

  // Locating in the rows held runs no statement.
  ASSERT_TRUE(d().Erste(1, false, true));
  // Cleared after Erste has fetched the rows, so the zero expected below covers the lookup alone.
  trace.clear();
  // The switch holds for one call: getrecbyrefnr looks among the rows already fetched and sets it
  // back to false. A later lookup selects again unless the switch is set anew.
  inside(d()).Locatestattselect = true;
  ASSERT_TRUE(d().getrecbyrefnr(3));
  EXPECT_EQ(sampleCall(d()), QStringLiteral("C"));
  EXPECT_EQ(traced(QStringLiteral("getrecbyrefnr")), 0);
  EXPECT_FALSE(inside(d()).Locatestattselect);
}

TEST_F(Reading, BlobsLeftOutOfTheRowsAreFetchedForTheRecord) {
  d().FetchBlobs(false);
  ASSERT_TRUE(d().Erste(1, false, true));
  // On to the second row, so that the record has to be fetched for a row other than the one the
  // list started with.
  ASSERT_TRUE(d().Naechste(1));
  EXPECT_EQ(sampleCall(d()), QStringLiteral("B"));
  EXPECT_EQ(static_cast<const SampleRec*>(d().getPRec(false))->Rest[1], 7 + 1);
}

// Another program rewrites a row between the list that read it without its
// record and the read of the record: the row is read whole as it now is,
// its size with its record, and not taken for a damaged one.
TEST_F(Reading, ARowRewrittenAfterTheListIsReadWholeAsItIsNow) {
  auto var = open(QStringLiteral("QYVAR"), {QStringLiteral("Call:string:KEY"), QStringLiteral("Rec:BLOB:")},
                  {QStringLiteral("Call")}, nullptr, 216, true);
  TSqLiteDriver& v = *var->sqlite();
  // The record is five bytes of 1 and RecSize says 5. The rewrite below has to differ in length as
  // well as content, or a stale size would go unnoticed.
  ASSERT_EQ(v.DoExecuteSQL(QStringLiteral("INSERT INTO QYVAR (Call, Rec, RecSize) VALUES ('X', x'0101010101', 5)")), 1);
  v.FetchBlobs(false);
  ASSERT_TRUE(v.Erste(1, true, false));
  const QString path = v.database()->path();
  // A child process with a connection of its own stands in for the other program. It must not
  // touch the driver's connection, as SQLite forbids carrying an open one across a fork; for that
  // reason the path is taken beforehand.
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    sqlite::Connection c;
    // _exit leaves without running destructors or exit handlers, so the child neither closes the
    // parent's database nor goes on with the test run. The update is already committed then,
    // because a statement outside a transaction commits by itself.
    _exit(c.open(path) && c.exec(QStringLiteral("UPDATE QYVAR SET Call = 'Y', Rec = x'0909', RecSize = 2")) ? 0 : 1);
  }
  int status = 0;
  // Waiting puts the rewrite safely before the read. The exit code is 0 only if both the open and
  // the update succeeded.
  ASSERT_EQ(waitpid(other, &status, 0), other);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  presenter.messages.clear();
  v.getPRec(false);
  EXPECT_EQ(errors(), QStringList());
  // The new record is two bytes of 9 with zeros behind it. A 1 at position 2 would come from the
  // old record, and the old size 5 set against two stored bytes would have been reported as
  // damage.
  EXPECT_EQ(inside(v).WorkBuffer[0], 9);
  EXPECT_EQ(inside(v).WorkBuffer[1], 9);
  EXPECT_EQ(inside(v).WorkBuffer[2], 0);
  EXPECT_EQ(v.fields().getWert(QStringLiteral("Call")), QStringLiteral("Y"));
}

TEST_F(Reading, AVariableRecordWithoutSizeKeepsTheBufferButReadsTheColumns) {
  auto var = open(QStringLiteral("QYVAR"),
                  {QStringLiteral("Call:string:KEY"), QStringLiteral("Rec:BLOB:")},
                  {QStringLiteral("Call")}, nullptr, 216, true);
  TSqLiteDriver& v = *var->sqlite();
  // RecSize is NULL, so the row doesn't say how long its record is. The two stored bytes are then
  // not copied.
  ASSERT_EQ(v.DoExecuteSQL(QStringLiteral(
                "INSERT INTO QYVAR (Call, Rec, RecSize) VALUES ('X', x'0102', NULL)")),
            1);
  ASSERT_TRUE(v.Erste(1, true, false));
  // The pattern shows whether the buffer was written at all: neither the stored bytes nor zeros
  // would leave 0xAA in place.
  std::memset(inside(v).WorkBuffer.data(), 0xAA, inside(v).WorkBuffer.size());
  v.getPRec(false);
  EXPECT_EQ(inside(v).WorkBuffer[0], 0xAA);
  EXPECT_EQ(v.fields().getWert(QStringLiteral("Call")), QStringLiteral("X"));
}

// The first value of a statement on the driver's database.
QVariant value(TSqLiteDriver& d, const QString& sql) {
  SqlQuery q(d.database());
  // Any failing step, or a result without rows, gives an invalid QVariant. An expected number
  // doesn't equal that, so a failed statement shows up as a failed comparison.
  if (!q.prepare(sql) || !q.bind({}) || !q.open() || q.isEmpty()) return {};
  return q.valueAt(0, 0);
}

// A record written shorter than the table's records reads with the bytes
// there and zeros behind them, without a report, and is changed like any
// other.
TEST_F(Reading, ARecordWrittenShorterReadsWithTheBytesThere) {
  putSample(d(), QStringLiteral("SHORT"), QStringLiteral("NS"));
  // Taken before Add and the searches, which work on the same buffer.
  const std::vector<unsigned char> written = inside(d()).WorkBuffer;
  // The first argument is the number of record bytes to store; 0, as used elsewhere, stores the
  // whole record.
  ASSERT_TRUE(d().Add(100, false));
  ASSERT_EQ(value(d(), QStringLiteral("SELECT length(Rec) FROM QYSAMPLE WHERE Call='SHORT'")), 100);
  // One byte and 215 bytes are the two ends of "shorter than 216 but not empty". Neither counts as
  // damage in a table of fixed records.
  for (const QString& stored : {QStringLiteral("x'01'"), QStringLiteral("zeroblob(215)")})
    ASSERT_EQ(d().DoExecuteSQL(QStringLiteral("INSERT INTO QYSAMPLE (Call, Rec) VALUES ('CUT', ") +
                               stored + u')'),
              1);

  ASSERT_TRUE(d().Finde(1, QStringLiteral("SHORT"), true, false));
  // Filled with a value other than zero, so the zeros found from byte 100 on must come from the
  // read and not from an earlier state.
  std::fill(inside(d()).WorkBuffer.begin(), inside(d()).WorkBuffer.end(), 0xAA);
  d().getPRec(false);
  EXPECT_TRUE(inside(d()).WorkBufferGelesen);
  const std::vector<unsigned char>& read = inside(d()).WorkBuffer;
  EXPECT_TRUE(std::equal(read.begin() + 4, read.begin() + 100, written.begin() + 4));
  EXPECT_TRUE(std::all_of(read.begin() + 100, read.end(), [](unsigned char b) { return b == 0; }));
  EXPECT_EQ(sampleCall(d()), QStringLiteral("SHORT"));
  setShortText(static_cast<SampleRec*>(d().getPRec(false))->Loc, QStringLiteral("JO62"));
  ASSERT_TRUE(d().Change(0, false));
  // The change wrote the full record, so the row has grown from 100 to 216 bytes.
  EXPECT_EQ(value(d(), QStringLiteral("SELECT length(Rec) FROM QYSAMPLE WHERE Call='SHORT'")), 216);

  // Both CUT rows share one key value, so the walk goes from the first to the second with
  // Naechste. It may run on to SHORT, the next call in key order, and the comparison ends it
  // there.
  for (bool found = d().Finde(1, QStringLiteral("CUT"), true, false); found; found = d().Naechste(1)) {
    if (sampleCall(d()) != u"CUT") break;
    d().getPRec(false);
    EXPECT_TRUE(inside(d()).WorkBufferGelesen);
  }
  EXPECT_TRUE(errors().isEmpty());
}

// A record cut below what its row was written with, or missing, in a table
// of fixed records and in one of variable records (whose row says how long
// its record is), is reported with its table and row, reads as an empty
// record and is never written back over the row.
TEST_F(Reading, DamagedRecordsAreReportedAndNeverWrittenBack) {
  auto var = open(QStringLiteral("QYVAR"), {QStringLiteral("Call:string:KEY"), QStringLiteral("Rec:BLOB:")},
                  {QStringLiteral("Call")}, nullptr, 216, true);
  // The limit differs by table. With fixed records only an empty or missing record is damaged.
  // With variable records the row claims 29 bytes, so everything shorter is, and zeroblob(28)
  // misses by a single byte.
  const struct {
    TSqLiteDriver& driver;
    QString table;
    QString sizeColumn;  // with the length the row claims
    QStringList cuts;    // the stored records
  } tables[] = {
      {d(), QStringLiteral("QYSAMPLE"), QString(),
       {QStringLiteral("x''"), QStringLiteral("NULL")}},
      {*var->sqlite(), QStringLiteral("QYVAR"), QStringLiteral(", 29"),
       {QStringLiteral("x''"), QStringLiteral("x'01'"), QStringLiteral("zeroblob(23)"),
        QStringLiteral("zeroblob(28)"), QStringLiteral("NULL")}},
  };
  for (const auto& t : tables) {
    TSqLiteDriver& v = t.driver;
    for (const QString& cut : t.cuts) {
      SCOPED_TRACE((t.table + u' ' + cut).toStdString());
      // Emptied for each cut, so that the counts of 1 below belong to this row alone.
      presenter.messages.clear();
      const QString columns = t.sizeColumn.isEmpty() ? QStringLiteral("(Call, Rec)")
                                                     : QStringLiteral("(Call, Rec, RecSize)");
      ASSERT_EQ(v.DoExecuteSQL(QStringLiteral("INSERT INTO ") + t.table + columns +
                               QStringLiteral(" VALUES ('CUT', ") + cut + t.sizeColumn + u')'),
                1);
      const QVariant id = value(v, QStringLiteral("SELECT hrowID FROM ") + t.table +
                                       QStringLiteral(" WHERE Call='CUT'"));
      // quote() turns the stored value into its SQL literal, which tells NULL from an empty blob
      // and lets the later comparison notice a change from one to the other.
      const QVariant stored = value(v, QStringLiteral("SELECT quote(Rec) FROM ") + t.table +
                                           QStringLiteral(" WHERE Call='CUT'"));

      ASSERT_TRUE(v.Finde(1, QStringLiteral("CUT"), true, false));
      std::fill(inside(v).WorkBuffer.begin(), inside(v).WorkBuffer.end(), 0xAA);
      v.getPRec(false);
      EXPECT_TRUE(std::all_of(inside(v).WorkBuffer.begin(), inside(v).WorkBuffer.end(),
                              [](unsigned char b) { return b == 0; }));
      // The flag stays false even though getPRec has run: the zeros in the buffer aren't the row's
      // record.
      EXPECT_FALSE(inside(v).WorkBufferGelesen);
      ASSERT_EQ(errors().size(), 1);
      // The blank after the number keeps row 4 from matching a message about row 42.
      EXPECT_TRUE(errors()[0].startsWith(t.table + u' ') &&
                  errors()[0].contains(QStringLiteral("row ") + id.toString() + u' '))
          << errors()[0].toStdString();
      v.getPRec(true);  // reported once
      EXPECT_EQ(errors().size(), 1);

      // An edit of the damaged row is refused and leaves it as it was.
      inside(v).WorkBuffer[10] = 1;
      // Both values of the second argument are tried, so neither way of changing a row gets round
      // the refusal.
      EXPECT_FALSE(v.Change(0, false));
      EXPECT_FALSE(v.Change(0, true));
      EXPECT_EQ(value(v, QStringLiteral("SELECT quote(Rec) FROM ") + t.table +
                             QStringLiteral(" WHERE Call='CUT'")),
                stored);
      // Every cut uses the call CUT, so the row has to go before the next one is stored, or the
      // search and the value() lookups could meet the old one.
      ASSERT_TRUE(v.LoescheSQL(QStringLiteral("Call='CUT'")));
    }
  }
  // Whole records still read as they are.
  ASSERT_TRUE(d().Finde(1, QStringLiteral("B"), true, false));
  EXPECT_EQ(sampleCall(d()), QStringLiteral("B"));
}

TEST_F(Reading, RecordColumnsOnlyReadTheRecordAndLeaveTheRestToReadsByNumber) {
  putSample(d(), QStringLiteral("D"), QStringLiteral("ND"), 230, QStringLiteral("DL"));
  ASSERT_TRUE(d().Add(0, false));
  // The unknown column is left out without a report: the error list is still empty further down.
  d().LeseSpalten(QStringLiteral("Rec,NoSuchColumn"));
  ASSERT_TRUE(d().Finde(2, KeyParts{QStringLiteral("230")}, false, false));
  // The list is completed by what the driver needs itself: hrowID in front and the columns of the
  // key searched with, here DXCC and Prefix for key 2.
  EXPECT_EQ(traced(QStringLiteral("SELECT hrowID,Rec,DXCC,Prefix FROM QYSAMPLE")), 1);
  // Call isn't among the selected columns, so the D can only come out of the record.
  EXPECT_EQ(sampleCall(d()), QStringLiteral("D"));
  EXPECT_TRUE(d().fields().getWert(QStringLiteral("Name")).isEmpty());  // not read
  // A key of other columns reads the row anew.
  EXPECT_EQ(d().BuildKeyWithNumber(4), QStringLiteral("||D"));
  EXPECT_EQ(d().BuildKeyWithNumber(3), QStringLiteral("ND"));

  // A change writes every column, also those not read.
  auto* rec = static_cast<SampleRec*>(d().getPRec(false));
  setShortText(rec->Loc, QStringLiteral("JO62"));
  // Had the change written the columns as they were read, the empty Name would have replaced ND.
  // The search by Loc and the look at Name below check both sides of this.
  ASSERT_TRUE(d().Change(0, false));
  // An empty list goes back to reading whole rows.
  d().LeseSpalten(QString());
  ASSERT_TRUE(d().Finde(4, KeyParts{QStringLiteral("JO62"), QStringLiteral("D")}, true, false));
  d().getPRec(false);
  EXPECT_EQ(d().fields().getWert(QStringLiteral("Name")), QStringLiteral("ND"));

  // Another table copies the whole row.
  auto target = openSample(QStringLiteral("QYTARGET"));
  d().LeseSpalten(QStringLiteral("Rec"));
  ASSERT_TRUE(d().Finde(1, KeyParts{QStringLiteral("D")}, true, false));
  // The source is narrowed to Rec at this point, and the target must still receive Loc and Name.
  ASSERT_TRUE(target->sqlite()->Copy(&d(), QString(), QString()));
  ASSERT_TRUE(target->sqlite()->Finde(3, KeyParts{QStringLiteral("ND")}, true, false));
  target->sqlite()->getPRec(false);
  EXPECT_EQ(target->sqlite()->fields().getWert(QStringLiteral("Loc")), QStringLiteral("JO62"));

  EXPECT_TRUE(errors().isEmpty());
  // A list that isn't made of column names is reported instead of being put into a statement.
  d().LeseSpalten(QStringLiteral("Rec;DROP TABLE QYSAMPLE"));
  EXPECT_EQ(errors().size(), 1);
  ASSERT_TRUE(d().Erste(1, false, true));
  EXPECT_EQ(traced(QStringLiteral("SELECT * FROM QYSAMPLE INDEXED BY")), 1);
}

TEST_F(Reading, NarrowedAndWholeReadsTakingTurnsEachReadTheirOwnColumns) {
  // A walk reading the record alone and a lookup reading whole rows take
  // turns on one table: each read keeps its own columns and places.
  putSample(d(), QStringLiteral("D"), QStringLiteral("ND"), 230, QStringLiteral("DL"));
  ASSERT_TRUE(d().Add(0, false));
  // The second round matters because the narrowed read then follows a whole one on the same table.
  for (int round = 0; round < 2; ++round) {
    trace.clear();
    d().LeseSpalten(QStringLiteral("Rec"));
    ASSERT_TRUE(d().Finde(2, KeyParts{QStringLiteral("230")}, false, false));
    EXPECT_EQ(sampleCall(d()), QStringLiteral("D"));
    EXPECT_TRUE(d().fields().getWert(QStringLiteral("Name")).isEmpty());
    ASSERT_TRUE(d().Finde(1, KeyParts{QStringLiteral("B")}, true, false));
    EXPECT_EQ(sampleCall(d()), QStringLiteral("B"));
    // Each key brings its own columns, so the two narrowed results differ in shape: key 2 adds
    // DXCC and Prefix, key 1 adds Call. A place worked out for one result must not be used on the
    // other.
    EXPECT_EQ(traced(QStringLiteral("SELECT hrowID,Rec,DXCC,Prefix FROM QYSAMPLE")), 1);
    EXPECT_EQ(traced(QStringLiteral("SELECT hrowID,Rec,Call FROM QYSAMPLE")), 1);

    d().LeseSpalten(QString());
    ASSERT_TRUE(d().Finde(1, KeyParts{QStringLiteral("D")}, true, false));
    d().getPRec(false);
    EXPECT_EQ(sampleCall(d()), QStringLiteral("D"));
    // Name was empty after the narrowed search in this round and is filled again now that whole
    // rows are read.
    EXPECT_EQ(d().fields().getWert(QStringLiteral("Name")), QStringLiteral("ND"));
  }
  EXPECT_TRUE(errors().isEmpty());
}

TEST_F(Reading, CountsAndFreeSelections) {
  // Three rows, one of them named NA, leaves 2.
  EXPECT_EQ(d().zaehle(SqlFragment(QStringLiteral("Name <> ?"), {QStringLiteral("NA")}),
                       QStringLiteral("*")),
            2);
  EXPECT_EQ(d().zaehle({}, QStringLiteral("Name")), 3);
  EXPECT_EQ(d().UsedKeys(2), 3);
  // The column is text in the statement and can't be bound, so a string that is no column gives 0
  // and one report.
  EXPECT_EQ(d().zaehle({}, QStringLiteral("Name); DROP TABLE QYSAMPLE; --")), 0);
  EXPECT_EQ(errors().size(), 1);

  // DoSQL already stands on the first row of its result. NaechsteSQL moves on from there and
  // returns false after C, the last.
  ASSERT_TRUE(
      d().DoSQL(SqlFragment(QStringLiteral("SELECT * FROM QYSAMPLE WHERE Call >= ? ORDER BY Call"),
                            {QStringLiteral("B")})));
  EXPECT_EQ(sampleCall(d()), QStringLiteral("B"));
  ASSERT_TRUE(d().NaechsteSQL());
  EXPECT_EQ(sampleCall(d()), QStringLiteral("C"));
  EXPECT_FALSE(d().NaechsteSQL());

  QStringList lines;
  ASSERT_TRUE(d().DoSQLAlsTabelle(
      SqlFragment(
          QStringLiteral("SELECT Call, Name, hrowID FROM QYSAMPLE WHERE Call <> ? ORDER BY Call"),
          {QStringLiteral("B")}),
      lines));
  // One line per row, with a semicolon after every value, the last included.
  EXPECT_EQ(lines, QStringList({QStringLiteral("A;NA;1;"), QStringLiteral("C;NC;3;")}));

  auto empty = openSample(QStringLiteral("QYEMPTY"));
  trace.clear();
  EXPECT_EQ(empty->sqlite()->zaehle({}, QStringLiteral("*")), 0);
  EXPECT_EQ(empty->sqlite()->zaehle({}, QStringLiteral("*")), 0);
  // Two counts leave two entries: the second isn't answered from the first, even though the table
  // hasn't changed.
  EXPECT_EQ(traced(QStringLiteral("zaehle")), 2);
}

TEST_F(Reading, ALinkedQueryOfTheSameRowKeepsTheBuffer) {
  ASSERT_TRUE(d().Finde(1, QStringLiteral("B"), true, false));
  d().getPRec(false);
  SqlQuery view(d().database());
  ASSERT_TRUE(view.prepare(QStringLiteral("SELECT * FROM QYSAMPLE ORDER BY Call")) &&
              view.bind({}) && view.open());
  // Rows count from 0, so 1 is B in the order by Call, the row the driver already holds. Linking
  // the query can then keep the record that was read.
  ASSERT_TRUE(view.moveTo(1));
  d().LinkTable(&view);
  EXPECT_TRUE(inside(d()).WorkBufferGelesen);
  EXPECT_TRUE(d().FeldVorhanden(&view, QStringLiteral("Call")));
  // Unlike the column names in holdsEqual, field names here are matched by case.
  EXPECT_FALSE(d().FeldVorhanden(&view, QStringLiteral("call")));
  // The key is built from the row of the query passed in: DXCC is 0 and Prefix is empty, which
  // gives "0||".
  EXPECT_EQ(d().BuildKeyWithNumberExtern(2, &view), QStringLiteral("0||"));

  view.moveTo(2);
  // Linking after the move makes the driver notice the other row: the flag falls, and the next
  // access reads C.
  d().LinkTable(&view);
  EXPECT_FALSE(inside(d()).WorkBufferGelesen);
  EXPECT_EQ(sampleCall(d()), QStringLiteral("C"));
  // The query is a local of this test while the driver belongs to the fixture and lives longer, so
  // the link has to be released before view is destroyed.
  d().UnLinkTable();
}

}  // namespace
}  // namespace qy::test
