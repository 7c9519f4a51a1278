// Walking, finding and searching in key order over the query slots.

#include "storage/database/sql_conditions.h"
#include "tests/storage/storage_test_support.h"

namespace qy::test {
namespace {

// Tests moving through a table with the SQLite driver: first, last, next and previous row, exact
// finds, searches from a key or by pattern, and counts. Each test gets a fresh pair from SetUp and
// works on its driver through d(). Rows are written by filling the driver's work record and
// calling Add, and read back from that same record after a positioning call. Results are fetched
// in pages and held per query slot, so many tests also check the traced SQL or the slot's state,
// to prove when held rows are reused and when they are read again.
class Navigation : public StorageTest {
 protected:
  void SetUp() override {
    pair_ = openSample();
    ASSERT_TRUE(pair_->sqlite());
  }
  // Relies on the ASSERT in SetUp: when that fails, the test body does not run and the pointer is
  // not followed.
  TSqLiteDriver& d() { return *pair_->sqlite(); }

  // Adds calls C000 ... in a scrambled order.
  void fill(int n) {
    // Adds the rows between StartCache and EndCache; the two calls must stay paired, or the rows
    // would be left in an unfinished batch.
    ASSERT_TRUE(d().StartCache(true));
    for (int i = 0; i < n; ++i) {
      // Multiplying by 37 visits each number below n once only while n is no multiple of 37. With
      // n = 120 the order starts 0, 37, 74, 111, 28; with n = 37 every call would be C000.
      putSample(d(), QStringLiteral("C%1").arg((i * 37) % n, 3, 10, QLatin1Char('0')));
      ASSERT_TRUE(d().Add(0, false));
    }
    ASSERT_TRUE(d().EndCache());
  }
  // Three padded digits make text order equal number order (C009 before C010), which holds up to
  // 999.
  static QString call(int i) { return QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')); }

  std::unique_ptr<TdbTreiber> pair_;
};

TEST_F(Navigation, WalksEveryRowInKeyOrderAcrossPagesAndBack) {
  fill(120);
  ASSERT_TRUE(d().Erste(1, false, true));
  // One page of 50 rows is fetched at first; the statement checked below goes on from there with
  // LIMIT 50,50.
  EXPECT_EQ(inside(d()).aktqref[0], 50);
  EXPECT_EQ(sampleCall(d()), call(0));
  for (int i = 1; i < 120; ++i) {
    ASSERT_TRUE(d().Naechste(1)) << i;
    ASSERT_EQ(sampleCall(d()), call(i));
  }
  EXPECT_FALSE(d().Naechste(1));
  // Running off the end leaves no current row, which the driver reports as -1.
  EXPECT_EQ(d().GetWorkRefNr(), -1);
  // The first further page starts behind the rows fetched so far.
  EXPECT_EQ(traced(QStringLiteral(
                "SELECT * FROM QYSAMPLE INDEXED BY QYSAMPLE_index0 ORDER BY Call LIMIT 50,50;")),
            1);

  ASSERT_TRUE(d().Letzte(1, true, false));
  EXPECT_EQ(sampleCall(d()), call(119));
  EXPECT_FALSE(d().Naechste(1));
  // The failed Naechste gave up the position, so the walk back needs the last row set again.
  ASSERT_TRUE(d().Letzte(1, true, false));
  for (int i = 118; i >= 0; --i) {
    ASSERT_TRUE(d().Vorige(1)) << i;
    ASSERT_EQ(sampleCall(d()), call(i));
  }
  EXPECT_FALSE(d().Vorige(1));
}

TEST_F(Navigation, LongWalksOverDuplicateKeysVisitEveryRowOnceBothWays) {
  ASSERT_TRUE(d().StartCache(true));
  // 2500 rows share seven names, n0 to n6. As 2500 is 7 * 357 + 1, n0 has 358 rows and the others
  // 357 each, so runs of equal keys are far longer than a page.
  for (int i = 0; i < 2500; ++i) {
    putSample(d(), QStringLiteral("C%1").arg(i), QStringLiteral("n%1").arg(i % 7));
    ASSERT_TRUE(d().Add(0, false));
  }
  ASSERT_TRUE(d().EndCache());
  QList<std::pair<QString, int>> forward;
  for (bool found = d().Erste(3, false, true); found; found = d().Naechste(3)) {
    d().getPRec(false);
    forward.append({d().fields().getWert(QStringLiteral("Name")), d().GetWorkRefNr()});
  }
  ASSERT_EQ(forward.size(), 2500);
  // Strictly rising pairs of name and row id rule out a row visited twice; together with the count
  // of 2500, none can be missing either.
  for (int i = 1; i < forward.size(); ++i)
    ASSERT_TRUE(forward[i - 1] < forward[i]) << i;  // key order, ties by row id
  // Deep in the walk, rows come after the last one held.
  EXPECT_GE(traced(QStringLiteral("WHERE (Name,hrowID) > (?,?) ORDER BY Name,hrowID LIMIT")), 1);

  QList<std::pair<QString, int>> backward;
  for (bool found = d().Letzte(3, true, false); found; found = d().Vorige(3)) {
    d().getPRec(false);
    // Prepending turns the backward walk round, so that it can be compared with the forward list
    // directly.
    backward.prepend({d().fields().getWert(QStringLiteral("Name")), d().GetWorkRefNr()});
  }
  EXPECT_EQ(backward, forward);

  // With conditions of the selection.
  int n = 0;
  // A search from n3 runs on through n4, n5 and n6, hence four names of 357 rows.
  for (bool found = d().Search(3, QStringLiteral("n3"), false, false); found;
       found = d().Naechste(3))
    ++n;
  EXPECT_EQ(n, 4 * 357);
  n = 0;
  // Exactly one row is called C7, so 2499 remain. The condition has to be repeated in the
  // statements that fetch later pages, next to the bound on name and row id.
  const SqlFragment notC7(QStringLiteral("Call <> ?"), {QStringLiteral("C7")});
  for (bool found = d().Erste(3, false, true, notC7); found; found = d().Naechste(3)) ++n;
  EXPECT_EQ(n, 2499);
  EXPECT_GE(traced(QStringLiteral("WHERE (Call <> ?) AND (Name,hrowID) > (?,?)")), 1);
}

TEST_F(Navigation, StepsBackOverAPageBoundary) {
  fill(120);
  ASSERT_TRUE(d().Erste(1, false, true));
  // Sixty steps lead to C060, inside the second page, which holds C050 to C099.
  for (int i = 1; i <= 60; ++i) ASSERT_TRUE(d().Naechste(1));
  // A write to the database makes the rows held stale: going back past the
  // page runs a page statement.
  auto other = openSample(QStringLiteral("QYOTHER"));
  putSample(*other->sqlite(), QStringLiteral("B"));
  ASSERT_TRUE(other->sqlite()->Add(0, false));
  trace.clear();
  // The way from C059 down to C040 crosses the page boundary between C050 and C049.
  for (int i = 59; i >= 40; --i) {
    ASSERT_TRUE(d().Vorige(1));
    ASSERT_EQ(sampleCall(d()), call(i));
  }
  EXPECT_EQ(inside(d()).FDQuery[0]->sql(),
            QStringLiteral(
                "SELECT * FROM QYSAMPLE INDEXED BY QYSAMPLE_index0 ORDER BY Call LIMIT 0,50;"));
}

TEST_F(Navigation, FindsValuesExactlyWhateverCharactersTheyHold) {
  // Each name could be mistaken for others: a quote ends an SQL text, || separates key parts, and
  // as patterns 50% would also match 500, and 5_0 would also match 500 and 5x0. A is the beginning
  // of A||B.
  const QStringList names = {QStringLiteral("O'Brien"), QStringLiteral("A||B"),
                             QStringLiteral("50%"),     QStringLiteral("500"),
                             QStringLiteral("5_0"),     QStringLiteral("5x0"),
                             QStringLiteral("A")};
  for (const QString& name : names) {
    putSample(d(), QStringLiteral("K") + name, name);
    ASSERT_TRUE(d().Add(0, false));
  }
  for (const QString& name : names) {
    ASSERT_TRUE(d().Finde(3, KeyParts{name}, false, false)) << name.toStdString();
    // A count of 1 proves an exact comparison; a pattern match would select the lookalikes too.
    EXPECT_EQ(d().RecordCount(), 1) << name.toStdString();
    EXPECT_EQ(sampleCall(d()), QStringLiteral("K") + name);
  }
  // Key parts are not split at a separator inside a value.
  putSample(d(), QStringLiteral("X"));
  // Set after putSample, which fills the record and takes no value for Loc here.
  setShortText(static_cast<SampleRec*>(d().getPRec(false))->Loc, QStringLiteral("A||B"));
  ASSERT_TRUE(d().Add(0, false));
  putSample(d(), QStringLiteral("B||X"));
  setShortText(static_cast<SampleRec*>(d().getPRec(false))->Loc, QStringLiteral("A"));
  ASSERT_TRUE(d().Add(0, false));
  // Key 4 is made of Loc and Call. The two rows are (A||B, X) and (A, B||X), which read the same
  // once joined with ||; only separate parts can name the first.
  ASSERT_TRUE(d().Finde(4, KeyParts{QStringLiteral("A||B"), QStringLiteral("X")}, true, false));
  EXPECT_EQ(sampleCall(d()), QStringLiteral("X"));
  // A joined text is split at the first separator and the last column takes the rest: A and B||X.
  ASSERT_TRUE(d().Finde(4, QStringLiteral("A||B||X"), true, false));
  EXPECT_EQ(sampleCall(d()), QStringLiteral("B||X"));
  EXPECT_EQ(d().BuildKeyPartsWithNumber(4),
            (KeyParts{QStringLiteral("A"), QStringLiteral("B||X")}));
  EXPECT_TRUE(errors().isEmpty());
}

TEST_F(Navigation, FindeOnLeadingColumnsAndSearchFromAKeyOrByPattern) {
  for (const auto& [dxcc, prefix] : {std::pair{230, "DM"}, {230, "DL"}, {291, "K"}, {281, "EA"}}) {
    putSample(d(), QStringLiteral("C") + QString::fromLatin1(prefix), QString(), dxcc,
              QString::fromLatin1(prefix));
    ASSERT_TRUE(d().Add(0, false));
  }
  // Only the first column of the key is given, so both rows of 230 match, ordered by prefix: DL
  // before DM, although DM was added first.
  ASSERT_TRUE(d().Finde(2, QStringLiteral("230"), false, false));
  EXPECT_EQ(sampleCall(d()), QStringLiteral("CDL"));
  ASSERT_TRUE(d().Naechste(2));
  EXPECT_EQ(sampleCall(d()), QStringLiteral("CDM"));
  EXPECT_FALSE(d().Naechste(2));
  // A find does not slide on to a neighbour: there is no 230 with DX, so it fails.
  EXPECT_FALSE(d().Finde(2, QStringLiteral("230||DX"), true, false));

  // A search does move on: no row has 250, and the next one above it is 281 with EA.
  ASSERT_TRUE(d().Search(2, QStringLiteral("250"), true, false));
  EXPECT_EQ(sampleCall(d()), QStringLiteral("CEA"));
  ASSERT_TRUE(d().Search(1, QStringLiteral("CD%"), false, false));
  EXPECT_EQ(d().RecordCount(), 2);
}

// A search whose condition holds the searched column at the searched value
// is run as a find of that value, which SQLite seeks instead of walking
// every row above it; other conditions leave it a search from the key.
TEST_F(Navigation, ASearchItsConditionHoldsToItsValueSelectsThatValueAlone) {
  // Two rows share 230 and DL. The row with 291 and DL matches the conditions on the prefix but
  // lies outside the searched DXCC, so it must never be counted.
  for (const auto& [dxcc, prefix] : {std::pair{230, "DL"}, {230, "DM"}, {230, "DL"}, {291, "DL"}}) {
    putSample(d(), QStringLiteral("C") + QString::fromLatin1(prefix), QString(), dxcc,
              QString::fromLatin1(prefix));
    ASSERT_TRUE(d().Add(0, false));
  }
  const KeyParts key{QStringLiteral("230"), QStringLiteral("DL")};
  // The operator tells how the search was run. With the key 230 and DL, "=" selects the two equal
  // rows. With ">=" the DXCC stays at 230 and only the prefix runs upward, so a prefix beginning
  // with D gives DL, DL and DM: 3 rows, not 4. The first case writes the column in lower case, as
  // column names are compared without regard to case.
  const struct {
    SqlFragment condition;
    const char* op;
    int rows;
  } cases[] = {
      {columnEquals(QStringLiteral("prefix"), QStringLiteral("DL")), "=", 2},
      {bothConditions(columnEquals(QStringLiteral("Name"), QString()),
                      columnEquals(QStringLiteral("Prefix"), QStringLiteral("DL"))),
       "=", 2},
      {columnEquals(QStringLiteral("Prefix"), QStringLiteral("DM")), ">=", 1},
      {columnEquals(QStringLiteral("Prefix"), QStringLiteral("DA")), ">=", 0},
      {columnBeginsWith(QStringLiteral("Prefix"), QStringLiteral("D")), ">=", 3},
      {joinConditions(columnEquals(QStringLiteral("Prefix"), QStringLiteral("DL")), QStringLiteral(" OR "),
                      columnEquals(QStringLiteral("Prefix"), QStringLiteral("DM"))),
       ">=", 3},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so that the count of 1 below belongs to this search alone.
    trace.clear();
    EXPECT_EQ(d().Search(2, key, false, false, c.condition), c.rows > 0) << c.condition.text.toStdString();
    if (c.rows > 0) {
      EXPECT_EQ(d().RecordCount(), c.rows) << c.condition.text.toStdString();
    }
    EXPECT_EQ(traced(QStringLiteral("findesearch [") + QString::fromLatin1(c.op) + u']'), 1)
        << c.condition.text.toStdString();
  }
  EXPECT_TRUE(errors().isEmpty());
}

// A condition of any shape, joined to another or to the key's bounds,
// selects within those bounds exactly the rows its own SQL text selects: an
// OR in it binds no weaker than the AND it is joined by.
TEST_F(Navigation, ConditionsWithOrSelectWithinTheKeyWhatTheirTextSelects) {
  // Two rows of every DXCC, prefix and name.
  for (const int dxcc : {230, 291})
    for (const char* prefix : {"DL", "DM", "F"})
      for (const char* name : {"a", "b"})
        for (const int copy : {1, 2}) {
          const QString p = QString::fromLatin1(prefix);
          // DXCC, name and copy number make each call unique, such as DL230a1, so lists of calls
          // identify rows.
          putSample(d(), p + QString::number(dxcc) + QString::fromLatin1(name) + QString::number(copy),
                    QString::fromLatin1(name), dxcc, p);
          ASSERT_TRUE(d().Add(0, false));
        }
  const auto is = [](const char* column, const char* value) {
    return columnEquals(QString::fromLatin1(column), QString::fromLatin1(value));
  };
  const SqlFragment dlOrDm = joinConditions(is("Prefix", "DL"), QStringLiteral(" OR "), is("Prefix", "DM"));
  // The bracketing matters because AND binds tighter than OR in SQL. The condition written by
  // hand, joined bare to DXCC = 230, would read as (DXCC = 230 AND Prefix = 'F') OR Name = 'b' and
  // give 14 rows instead of 8. The last case has its OR inside a quoted text, where it is no
  // operator.
  const struct {
    const char* what;
    SqlFragment condition;
  } conditions[] = {
      {"an OR", dlOrDm},
      {"an OR and an equality", bothConditions(dlOrDm, is("Name", "a"))},
      {"an equality and an OR", joinConditions(is("Name", "a"), QStringLiteral(" and "), dlOrDm)},
      {"an OR of an AND", joinConditions(bothConditions(is("Prefix", "DL"), is("Name", "a")), QStringLiteral(" OR "),
                                         is("Prefix", "F"))},
      {"an AND of two ORs",
       bothConditions(dlOrDm, joinConditions(is("Name", "b"), QStringLiteral(" or "), is("Prefix", "F")))},
      {"an OR written by hand", SqlFragment(QStringLiteral("Prefix = 'F' or Name = 'b'"))},
      {"an OR in brackets already", SqlFragment(QStringLiteral("(Prefix = 'F' OR Name = 'b') AND DXCC > 0"))},
      {"an OR in a text", SqlFragment(QStringLiteral("Name <> ' OR ' AND Prefix = 'F'"))},
  };
  // The rows a text selects as a plain statement; the key's bounds taken
  // by the DXCC alone.
  const auto selectedBy = [&](const SqlFragment& condition, const std::function<bool(int)>& inKey) {
    QStringList lines;
    EXPECT_TRUE(d().DoSQLAlsTabelle(
        SqlFragment(QStringLiteral("SELECT Call, DXCC FROM QYSAMPLE WHERE ") + condition.text, condition.values),
        lines));
    QStringList calls;
    for (const QString& line : std::as_const(lines))
      if (inKey(line.section(u';', 1, 1).toInt())) calls.append(line.section(u';', 0, 0));
    // The plain statement has no order and the walk follows the key, so both lists are sorted
    // before they are compared.
    calls.sort();
    return calls;
  };
  // Takes the answer of a positioning call, already made when this runs, and walks on from the row
  // it left current.
  const auto walked = [&](bool found) {
    QStringList calls;
    for (; found; found = d().Naechste(2)) calls.append(sampleCall(d()));
    calls.sort();
    return calls;
  };
  for (const auto& c : conditions) {
    SCOPED_TRACE(c.what);
    const QStringList equal = selectedBy(c.condition, [](int dxcc) { return dxcc == 230; });
    // Of the two DXCC values only 291 is at or above 250.
    const QStringList from = selectedBy(c.condition, [](int dxcc) { return dxcc >= 250; });
    const QStringList all = selectedBy(c.condition, [](int) { return true; });
    // Without this, a search that wrongly finds nothing would agree with an empty expectation.
    ASSERT_FALSE(equal.isEmpty());
    EXPECT_EQ(walked(d().Finde(2, QStringLiteral("230"), false, true, c.condition)), equal);
    EXPECT_EQ(walked(d().Search(2, QStringLiteral("250"), false, true, c.condition)), from);
    EXPECT_EQ(walked(d().Erste(2, false, false, c.condition)), all);
    // Joined to an equality on the key's column, alone and within the key.
    EXPECT_EQ(walked(d().Erste(2, false, false, bothConditions(is("DXCC", "230"), c.condition))), equal);
    // The search from 200 admits both DXCC values; only the joined equality narrows it to 291,
    // which gives the same rows as the search from 250.
    EXPECT_EQ(walked(d().Search(2, QStringLiteral("200"), false, true,
                                joinConditions(c.condition, QStringLiteral(" AND "), is("DXCC", "291")))),
              from);
  }
  EXPECT_TRUE(errors().isEmpty());
}

// An operator's own pattern is taken as it stands, so a "\\" in it matches
// itself; a prefix the program searches by is taken literally, "\\", "%"
// and "_" included.
TEST_F(Navigation, OwnPatternsAndLiteralPrefixesFindTheirRows) {
  for (const char* name : {"back\\slash", "backslash", "back_x", "back%y"}) {
    putSample(d(), QString::fromLatin1(name));
    ASSERT_TRUE(d().Add(0, false));
  }
  const auto calls = [&] {
    QStringList found;
    for (int i = 0; i < d().RecordCount(); ++i) {
      found.append(sampleCall(d()));
      // After the last row this step fails and its answer is ignored, so no row is current once
      // the list is made.
      d().Naechste(1);
    }
    return found;
  };
  // The C++ text stands for back\s%. If the backslash escaped the s, the pattern would find
  // backslash instead.
  ASSERT_TRUE(d().Search(1, QStringLiteral("back\\s%"), false, false));
  EXPECT_EQ(calls(), QStringList{QStringLiteral("back\\slash")});
  // Here the underscore stands for one character of any kind, so all four names match.
  ASSERT_TRUE(d().Search(1, QStringLiteral("back_%"), false, false));
  EXPECT_EQ(d().RecordCount(), 4);

  // Taken literally, each prefix fits a single row; as a pattern, back_ or back% with something
  // after it would match the others too.
  for (const char* prefix : {"back\\", "back_", "back%"}) {
    ASSERT_TRUE(d().Erste(1, false, true,
                          columnBeginsWith(QStringLiteral("Call"), QString::fromLatin1(prefix))));
    EXPECT_EQ(d().RecordCount(), 1) << prefix;
    EXPECT_TRUE(sampleCall(d()).startsWith(QString::fromLatin1(prefix))) << prefix;
  }
  EXPECT_TRUE(errors().isEmpty());
}

TEST_F(Navigation, TheUpperSentinelLeavesTheBoundOpen) {
  // In byte order "[" comes right after "Z", so a real upper bound of "[" would drop the rows
  // beginning with "{" and with the two-byte letter. That letter's bytes stand in a literal of
  // their own, because the B after them would otherwise be read as a further hex digit.
  for (const char* prefix : {"A", "ZZZZZZZZZZZ", "{x",
                             "\xc3\x9c"
                             "B"}) {
    putSample(d(), QString::fromUtf8(prefix), QString(), 1, QString::fromUtf8(prefix));
    ASSERT_TRUE(d().Add(0, false));
  }
  // A row of DXCC 2, which the open upper bound must not let in: the count stays 4 because the
  // first key part still holds at 1.
  putSample(d(), QStringLiteral("other"), QString(), 2, QStringLiteral("A"));
  ASSERT_TRUE(d().Add(0, false));
  ASSERT_TRUE(d().DoSQL(QStringLiteral("SELECT * FROM QYSAMPLE") +
                        d().AufbauWhere(2, QStringLiteral("1||"), QStringLiteral("1||["), true)));
  EXPECT_EQ(d().RecordCount(), 4);
}

TEST_F(Navigation, SelectionsAndCountsAreFreshAfterWritesElsewhere) {
  fill(3);
  int calls = 0;
  // The function returns its argument, so the condition is true for each of these rows, while the
  // counter shows whether SQLite really ran the selection again.
  ASSERT_TRUE(d().database()->connection().createScalarFunction(QStringLiteral("COUNTING"), 1,
                                                                  [&](const QVariantList& a) {
                                                                    ++calls;
                                                                    return a.value(0);
                                                                  }));
  const SqlFragment condition(QStringLiteral("COUNTING(Call) = Call"));
  ASSERT_TRUE(d().Erste(1, false, true, condition));
  const int once = calls;
  ASSERT_TRUE(d().Erste(1, false, true, condition));
  EXPECT_EQ(calls, once);  // nothing changed: the rows held are the answer
  EXPECT_EQ(d().zaehle({}, QStringLiteral("*")), 3);
  EXPECT_EQ(d().zaehle({}, QStringLiteral("*")), 3);
  // Two equal counts leave a single traced statement, so the second was answered from memory.
  EXPECT_EQ(traced(QStringLiteral("zaehle (0)")), 1);

  // Another table object on the same table writes.
  auto other = openSample();
  putSample(*other->sqlite(), QStringLiteral("C100"));
  ASSERT_TRUE(other->sqlite()->Add(0, false));
  EXPECT_EQ(d().zaehle({}, QStringLiteral("*")), 4);
  ASSERT_TRUE(d().Erste(1, false, true, condition));
  EXPECT_EQ(d().RecordCount(), 4);

  // Another connection (another process) writes.
  SqlDatabase elsewhere;
  ASSERT_TRUE(elsewhere.open(d().database()->path()));
  ASSERT_TRUE(elsewhere.connection().exec(
      QStringLiteral("INSERT INTO QYSAMPLE (Call, Rec) VALUES ('C200', x'00')")));
  EXPECT_EQ(d().zaehle({}, QStringLiteral("*")), 5);
  ASSERT_TRUE(d().Erste(1, false, true, condition));
  EXPECT_EQ(d().RecordCount(), 5);
  // The distinct column is part of what is remembered.
  EXPECT_EQ(d().zaehle({}, QStringLiteral("Name")), 1);
}

TEST_F(Navigation, FindKeyAndRefStandsOnTheRowOrFailsWhenItIsGone) {
  fill(120);
  ASSERT_TRUE(d().Finde(1, QStringLiteral("C070"), true, false));
  const int ref70 = d().GetWorkRefNr();
  ASSERT_TRUE(d().Finde(1, QStringLiteral("C090"), true, false));
  const int ref90 = d().GetWorkRefNr();
  d().Clear();

  // Only the row id is given; the call fills in the key that belongs to it.
  int ref = ref70;
  QString key;
  ASSERT_TRUE(d().FindKeyAndRef(1, ref, key, 0));
  EXPECT_EQ(ref, ref70);
  EXPECT_EQ(key, QStringLiteral("C070"));
  ASSERT_TRUE(d().NextKey(1, ref, key));
  EXPECT_EQ(key, QStringLiteral("C071"));
  ASSERT_TRUE(d().PrevKey(1, ref, key));
  // The first step back returns to C070, the second reaches C069.
  ASSERT_TRUE(d().PrevKey(1, ref, key));
  EXPECT_EQ(key, QStringLiteral("C069"));

  ASSERT_TRUE(d().getrecbyrefnr(ref90));
  ASSERT_TRUE(d().Loesche(false, 1));
  // The row of this id has just been deleted and the key is empty, so nothing else names a place.
  // The call must fail and leave no current row, not stop on a neighbour.
  ref = ref90;
  key.clear();
  EXPECT_FALSE(d().FindKeyAndRef(1, ref, key, 0));
  EXPECT_EQ(d().GetWorkRefNr(), -1);

  // Without a row id the key alone decides. C0895 sorts after C089 and before C090, and as C090 is
  // deleted, the next row is C091.
  ref = 0;
  key = QStringLiteral("C0895");
  ASSERT_TRUE(d().FindKeyAndRef(1, ref, key, 0));
  EXPECT_EQ(key, QStringLiteral("C091"));
}

TEST_F(Navigation, SlotsKeepTheirOwnPositions) {
  fill(120);
  // Slot 5 cannot be chosen at this point, and the attempt leaves slot 0 current.
  d().setAktFDQuery(5);
  EXPECT_EQ(inside(d()).aktFDQuery, 0);
  ASSERT_TRUE(d().Erste(1, false, true));
  // The walk stops on C049, the last row of the first page. The next step in slot 0 therefore
  // needs a new page, after slot 1 has run a statement of its own.
  for (int i = 1; i <= 49; ++i) ASSERT_TRUE(d().Naechste(1));
  d().InitQuery(1);
  d().setAktFDQuery(1);
  ASSERT_TRUE(d().Finde(1, QStringLiteral("C100"), true, false));
  d().setAktFDQuery(0);
  ASSERT_TRUE(d().Naechste(1));
  EXPECT_EQ(sampleCall(d()), call(50));
}

TEST_F(Navigation, AWalkThatChangesItsCurrentRowGoesOnWithTheWrittenValues) {
  fill(120);
  const auto rest = [&] { return static_cast<SampleRec*>(d().getPRec(false))->Rest[0]; };
  // Held rows count as current while no write has come since their statement was opened, which the
  // two serial numbers show.
  const auto heldRowsCurrent = [&] {
    return inside(d()).FDQuery[0]->writeSerialAtOpen() == d().database()->writeSerial();
  };
  auto other = openSample();
  ASSERT_TRUE(d().StartCache(true));
  ASSERT_TRUE(d().Erste(1, false, true));
  for (int i = 0; i < 120; ++i) {
    ASSERT_EQ(sampleCall(d()), call(i));
    auto* rec = static_cast<SampleRec*>(d().getPRec(false));
    // Values run from 200 to 249 and so fit a byte; row 30 gets 230 and row 119 gets 219.
    rec->Rest[0] = static_cast<unsigned char>(200 + i % 50);
    // Name belongs to key 3, while the walk follows key 1, so the renamed row keeps its place in
    // the walk.
    if (i == 30) setShortText(rec->Name, QStringLiteral("renamed"));  // a key column
    ASSERT_TRUE(d().Change(0, false));
    // Only the record changed: the rows held stay current and hold it.
    // A changed key column makes them stale (they are read anew by id).
    if (i <= 30) {
      EXPECT_EQ(heldRowsCurrent(), i != 30) << i;
    }
    EXPECT_EQ(rest(), 200 + i % 50);
    // The new value must be there both in the record at hand and after getPRec(true).
    ASSERT_TRUE(d().getPRec(true));
    EXPECT_EQ(rest(), 200 + i % 50);
    if (i == 60) {
      // Another table object changes the next row: the walk sees it.
      ASSERT_TRUE(other->sqlite()->Finde(1, call(61), true, false));
      setShortText(static_cast<SampleRec*>(other->sqlite()->getPRec(false))->Name,
                   QStringLiteral("elsewhere"));
      ASSERT_TRUE(other->sqlite()->Change(0, false));
    }
    const bool next = d().Naechste(1);
    ASSERT_EQ(next, i < 119) << i;
    if (i == 60) {
      EXPECT_EQ(shortText(static_cast<SampleRec*>(d().getPRec(false))->Name),
                QStringLiteral("elsewhere"));
    }
  }
  ASSERT_TRUE(d().EndCache());

  // A second walk after EndCache reads the values back, to show that they were stored and not just
  // kept in the work record.
  ASSERT_TRUE(d().Erste(1, false, true));
  for (int i = 0; i < 120; ++i) {
    EXPECT_EQ(rest(), 200 + i % 50) << i;
    ASSERT_EQ(d().Naechste(1), i < 119);
  }
  // Finding the row by its new name shows that the index of key 3 followed the change.
  ASSERT_TRUE(d().Finde(3, QStringLiteral("renamed"), true, false));
  EXPECT_EQ(sampleCall(d()), call(30));
}

TEST_F(Navigation, ErrorsAreReportedAndAnsweredWithFalse) {
  fill(2);
  EXPECT_FALSE(d().Erste(1, false, true, QStringLiteral("NoSuchColumn = 1")));
  // ASSERT, because front() on an empty list is undefined.
  ASSERT_EQ(errors().size(), 1);
  EXPECT_TRUE(errors().front().startsWith(QStringLiteral("QYSAMPLE no such column")));
  EXPECT_EQ(d().GetWorkRefNr(), -1);
  // After the failed selection there is no row to go on from, so the next step answers false as
  // well.
  EXPECT_FALSE(d().Naechste(1));
}

}  // namespace
}  // namespace qy::test
