// WHERE, ORDER BY, INDEXED BY and GROUP BY texts built from sort keys.

#include "storage/database/sql_conditions.h"
#include "storage/database/sql_names.h"
#include "tests/storage/storage_test_support.h"

namespace qy::test {
namespace {

// Checks the SQL text built from a key number and a search value, without storing a row: each test
// compares strings, or the values kept beside them. The fixture opens one table whose keys are
// numbered from 1 in the order SetUp lists them, and the index argument of the tests is that
// number. Key 5 is the AUTOKEY one and appears in the texts as hrowID. The numbers 0 and 6 name no
// key and give an empty text.
class QueryBuilding : public StorageTest {
 protected:
  void SetUp() override {
    // The order of the key list matters: moving an entry changes what every index number below
    // stands for. Key 3 carries a DESC so that the tests can see how a direction inside a key is
    // handled.
    pair_ = open(QStringLiteral("T"),
                 {QStringLiteral("DXCC:string:KEY"), QStringLiteral("Prefix:string:KEY"),
                  QStringLiteral("Call:string:KEY"), QStringLiteral("Bandcode:string:KEY"),
                  QStringLiteral("wagBandNr:longint:KEY"), QStringLiteral("QSO_DATE:string:KEY"),
                  QStringLiteral("TIME_ON:string:KEY"), QStringLiteral("autore:longint:KEY"),
                  QStringLiteral("Rec:BLOB:")},
                 {QStringLiteral("DXCC,Prefix"), QStringLiteral("Call"),
                  QStringLiteral("Bandcode,wagBandNr DESC"), QStringLiteral("QSO_DATE,TIME_ON"),
                  QStringLiteral("autore AUTOKEY")});
    // A fatal failure here makes GoogleTest skip the test body, so d() doesn't dereference a null
    // driver.
    ASSERT_TRUE(pair_->sqlite());
  }
  TSqLiteDriver& d() { return *pair_->sqlite(); }
  std::unique_ptr<TdbTreiber> pair_;
};

// A key search and the WHERE text it gives.
struct WhereCase {
  int index;
  const char* was;
  const char* gg;
  const char* where;
};

// The search value is split at "||" into at most as many parts as the key has columns, so
// "A||B||C" on the two columns of key 1 gives 'A' and 'B||C'. Parts before the last are compared
// with "=", the last with the operator passed in. An empty part at the end drops out: "D||" gives
// the same text as "D". Blanks and tabs at the end of the value are cut, while the single blank in
// " ||P" stays a value.
TEST_F(QueryBuilding, WhereComparesLeadingColumnsByEqualityAndTheLastGivenByTheOperator) {
  // For "DL||[" the last value becomes X'', an empty blob. SQLite sorts every text before any
  // blob, so Prefix <= X'' holds for all text values and the search is open at its upper end.
  const WhereCase cases[] = {
      {1, "D||P", ">=", " WHERE (DXCC = 'D') AND (Prefix >= 'P')"},
      {1, "D", ">=", " WHERE (DXCC >= 'D')"},
      {1, "D||", ">=", " WHERE (DXCC >= 'D')"},
      {1, "", ">=", " WHERE (Prefix >= '')"},
      {1, "||P", "=", " WHERE (DXCC = '') AND (Prefix = 'P')"},
      {1, "A||B||C", "=", " WHERE (DXCC = 'A') AND (Prefix = 'B||C')"},
      {1, "O'B||x \t ", "=", " WHERE (DXCC = 'O''B') AND (Prefix = 'x')"},
      {1, " ||P", "=", " WHERE (DXCC = ' ') AND (Prefix = 'P')"},
      // A value with the wildcard mark is literal but for the mark, the
      // last value a pattern as it stands.
      {1, "DLzzzzzzz||P\\%", "like",
       " WHERE (DXCC like 'DL%' ESCAPE '\\') AND (Prefix like 'P\\%')"},
      {1, "5_\\zzzzzzz||P", "like",
       " WHERE (DXCC like '5\\_\\\\%' ESCAPE '\\') AND (Prefix like 'P')"},
      {1, "DL||[", "<=", " WHERE (DXCC = 'DL') AND (Prefix <= X'')"},
      {2, "DL1ABC", "=", " WHERE (Call = 'DL1ABC')"},
      {3, "B||7", "=", " WHERE (Bandcode = 'B') AND (wagBandNr = '7')"},
      {5, "12", "=", " WHERE (hrowID = '12')"},
      {0, "D", "=", ""},
      {6, "D", "=", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(
        d().AufbauWhere(c.index, QString::fromUtf8(c.was), true, QString::fromLatin1(c.gg), false),
        QString::fromUtf8(c.where))
        << c.was;
  // This case stands outside the table because fromUtf8 on a C string would stop at the zero
  // character. A first part made of that character alone counts as an empty value, and the part
  // after it is still read.
  EXPECT_EQ(d().AufbauWhere(1, QString(QChar(0)) + QStringLiteral("||P"), true, QStringLiteral("="),
                            false),
            QStringLiteral(" WHERE (DXCC = '') AND (Prefix = 'P')"));
  // With the third argument false only the keyword goes. The leading blank stays, so the text can
  // be appended directly to a statement.
  EXPECT_EQ(d().AufbauWhere(1, QStringLiteral("D||P"), false, QStringLiteral(">="), false),
            QStringLiteral(" (DXCC = 'D') AND (Prefix >= 'P')"));
}

// With KeyParts the caller has already separated the values, so nothing is split: 'A||B' stays
// whole in the first column. The same characters as one string, "A||B||C", would be divided after
// A.
TEST_F(QueryBuilding, KeyPartsMayHoldTheSeparator) {
  EXPECT_EQ(d().AufbauWhere(1, KeyParts{QStringLiteral("A||B"), QStringLiteral("C")}, true,
                            QStringLiteral("="), false),
            QStringLiteral(" WHERE (DXCC = 'A||B') AND (Prefix = 'C')"));
}

TEST_F(QueryBuilding, ParametersKeepTheTextAndChangeOnlyTheValues) {
  // The last argument switches from literals to named parameters. Each placeholder carries its
  // column's name, and the values go to arrwhere under the number of the current query slot, here
  // 0.
  const QString text = d().AufbauWhere(1, QStringLiteral("D||P"), true, QStringLiteral(">="), true);
  EXPECT_EQ(text, QStringLiteral(" WHERE (DXCC = :DXCC) AND (Prefix >= :Prefix)"));
  ASSERT_EQ(inside(d()).arrwhere[0].size(), 2);
  EXPECT_EQ(inside(d()).arrwhere[0][0].value, QStringLiteral("D"));
  EXPECT_EQ(inside(d()).arrwhere[0][1].value, QStringLiteral("P"));
  // The text equals the one for "D||P", so it doesn't depend on these values. The quote in O'B is
  // kept single because a bound value isn't part of the SQL text; as a literal it has to be
  // doubled.
  EXPECT_EQ(d().AufbauWhere(1, QStringLiteral("O'B||Q"), true, QStringLiteral(">="), true), text);
  EXPECT_EQ(inside(d()).arrwhere[0][0].value, QStringLiteral("O'B"));

  // A search with another number of values gives what a first search with
  // that text gives on a fresh slot.
  const QString again = d().AufbauWhere(1, QStringLiteral("X"), true, QStringLiteral(">="), true);
  // A copy, to be set against what slot 1 collects from the same search. Slot 0 held two values
  // before this search, so a leftover second one would show in the size.
  const auto values = inside(d()).arrwhere[0];
  d().InitQuery(1);
  d().setAktFDQuery(1);
  EXPECT_EQ(d().AufbauWhere(1, QStringLiteral("X"), true, QStringLiteral(">="), true), again);
  EXPECT_EQ(again, QStringLiteral(" WHERE (DXCC >= :DXCC)"));
  ASSERT_EQ(values.size(), inside(d()).arrwhere[1].size());
  EXPECT_EQ(values[0].value, inside(d()).arrwhere[1][0].value);
}

// Searches taking turns on one slot: each gets its own text, in the first
// round as in the rounds after it.
TEST_F(QueryBuilding, ParameterTextsOfSearchesTakingTurnsStayTheirOwn) {
  // Neighbouring cases differ in as little as the operator, the number of parts or the key. The
  // two "like" cases share all three and still need different texts, because the mark in DLzzzzzzz
  // turns the first comparison into a pattern with ESCAPE. A text kept for reuse therefore can't
  // be looked up by key, operator and number of parts alone.
  const WhereCase cases[] = {
      {1, "D||P", ">=", " WHERE (DXCC = :DXCC) AND (Prefix >= :Prefix)"},
      {2, "DL1ABC", "=", " WHERE (Call = :Call)"},
      {1, "D", ">=", " WHERE (DXCC >= :DXCC)"},
      {1, "D||P", "=", " WHERE (DXCC = :DXCC) AND (Prefix = :Prefix)"},
      {1, "DLzzzzzzz||P", "like",
       " WHERE (DXCC like :DXCC ESCAPE '\\') AND (Prefix like :Prefix)"},
      {1, "DL||P", "like", " WHERE (DXCC = :DXCC) AND (Prefix like :Prefix)"},
      {3, "B||7", ">=", " WHERE (Bandcode = :Bandcode) AND (wagBandNr >= :wagBandNr)"},
  };
  // From the second round on, every search meets a slot that has already served all the others.
  for (int round = 0; round < 3; ++round)
    for (const auto& c : cases)
      EXPECT_EQ(
          d().AufbauWhere(c.index, QString::fromUtf8(c.was), true, QString::fromLatin1(c.gg), true),
          QString::fromUtf8(c.where))
          << round << " " << c.was << " " << c.gg;
  // Without WHERE the same elements give the text without it.
  EXPECT_EQ(d().AufbauWhere(2, QStringLiteral("DL1ABC"), false, QStringLiteral("="), true),
            QStringLiteral(" (Call = :Call)"));
}

// This overload takes a lower and an upper bound, and its last argument decides about the WHERE
// keyword. Two bounds give two bracketed conditions joined by AND, and a null bound leaves just
// the other one.
TEST_F(QueryBuilding, RangeConditions) {
  EXPECT_EQ(d().AufbauWhere(2, QStringLiteral("a"), QStringLiteral("b"), true),
            QStringLiteral(" WHERE ( (Call >= 'a')) AND ( (Call <= 'b'))"));
  EXPECT_EQ(d().AufbauWhere(2, QStringLiteral("a"), QStringLiteral("b"), false),
            QStringLiteral("( (Call >= 'a')) AND ( (Call <= 'b'))"));
  EXPECT_EQ(d().AufbauWhere(2, QStringLiteral("a"), QString(), true),
            QStringLiteral(" WHERE (Call >= 'a')"));
  EXPECT_EQ(d().AufbauWhere(2, QString(), QStringLiteral("b"), true),
            QStringLiteral(" WHERE (Call <= 'b')"));
  // The same pattern as both bounds gives a single "like" instead of a pair of comparisons, which
  // would take the % as an ordinary character.
  EXPECT_EQ(d().AufbauWhere(2, QStringLiteral("DL%"), QStringLiteral("DL%"), true),
            QStringLiteral(" WHERE ( (Call like 'DL%'))"));
}

TEST_F(QueryBuilding, OrderIndexAndGroupClauses) {
  // "<" reverses every column of the key, so "Bandcode,wagBandNr DESC" becomes "Bandcode
  // DESC,wagBandNr", while ">=" keeps the key's own order. "<Q" reverses both columns of key 4 but
  // only the last one of key 1. With orderIndexed false the result names the index instead. Index
  // names count from 0, so key 3 is T_index2, and key 5 has none to name.
  const struct {
    int index;
    const char* gg;
    bool mitOrderBy;
    bool orderIndexed;
    const char* text;
  } cases[] = {
      {1, "", true, true, " ORDER BY DXCC,Prefix"},
      {1, "<", true, true, " ORDER BY DXCC DESC,Prefix DESC"},
      {1, ">=", true, true, " ORDER BY DXCC,Prefix"},
      {3, "", true, true, " ORDER BY Bandcode,wagBandNr DESC"},
      {3, "<", true, true, " ORDER BY Bandcode DESC,wagBandNr"},
      {4, "<Q", true, true, " ORDER BY QSO_DATE DESC,TIME_ON DESC"},
      {1, "<Q", true, true, " ORDER BY DXCC,Prefix DESC"},
      {5, "", true, true, " ORDER BY hrowID"},
      {5, "<", true, true, " ORDER BY hrowID DESC"},
      {1, "", false, true, "DXCC,Prefix"},
      {3, "", true, false, " INDEXED BY T_index2"},
      {3, "", false, false, "T_index2"},
      {5, "", true, false, ""},
      {0, "", true, true, ""},
      {6, "", true, false, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(d().AufbauOrder(c.index, QString::fromLatin1(c.gg), c.mitOrderBy, c.orderIndexed),
              QString::fromLatin1(c.text))
        << c.index << c.gg;

  // Grouping uses the first column of the key alone: key 3 gives Bandcode without wagBandNr.
  EXPECT_EQ(d().AufbauGroupBy(1), QStringLiteral(" GROUP BY DXCC"));
  EXPECT_EQ(d().AufbauGroupBy(3), QStringLiteral(" GROUP BY Bandcode"));
  EXPECT_EQ(d().AufbauGroupBy(5), QStringLiteral(" GROUP BY hrowID"));
  EXPECT_EQ(d().AufbauGroupBy(0), QString());
  // Key 3 contains the longint column wagBandNr, key 1 has string columns only, and 9 lies beyond
  // the last key and gives false.
  EXPECT_TRUE(d().KeyIstNr(3));
  EXPECT_FALSE(d().KeyIstNr(1));
  EXPECT_FALSE(d().KeyIstNr(9));
}

TEST(LikePatterns, EscapeMakesWildcardsLiteral) {
  // The backslash is escaped as well as % and _, since it is itself the escape character:
  // "50%_a\b" becomes "50\%\_a\\b".
  EXPECT_EQ(escapeLike(QStringLiteral("50%_a\\b")), QStringLiteral("50\\%\\_a\\\\b"));
  // Names can't be bound as parameters and have to go into the statement as text, so their form is
  // checked. A direction word is allowed, a trailing comma or a quote isn't.
  EXPECT_TRUE(isSqlColumnList(QStringLiteral("Bandcode,wagBandNr DESC")));
  EXPECT_FALSE(isSqlColumnList(QStringLiteral("A,")));
  EXPECT_FALSE(isSqlName(QStringLiteral("Call'")));
}

TEST(Conditions, KeyFromComparesTheLeadingPartsAndTheLastGivenOne) {
  // The DESC belongs to the key's order and must not reach the comparison: the expected texts name
  // plain wagBandNr.
  const QStringList columns = {QStringLiteral("Bandcode"), QStringLiteral("wagBandNr DESC"),
                               QStringLiteral("Call")};
  struct Case {
    QStringList parts;
    const char* text;
    QVariantList values;
  };
  const Case cases[] = {
      {{QStringLiteral("f")}, "(Bandcode >= ?)", {QStringLiteral("f")}},
      {{QStringLiteral("f"), QStringLiteral("7")},
       "(Bandcode = ?) AND (wagBandNr >= ?)",
       {QStringLiteral("f"), QStringLiteral("7")}},
      // Empty parts at the end are left out; the first part always counts.
      {{QStringLiteral("f"), QString(), QString()}, "(Bandcode >= ?)", {QStringLiteral("f")}},
      {{QString()}, "(Bandcode >= ?)", {QString()}},
      // Parts beyond the key's columns are ignored.
      {{QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("D%"), QStringLiteral("x")},
       "(Bandcode = ?) AND (wagBandNr = ?) AND (Call >= ?)",
       {QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("D%")}},
  };
  for (const Case& c : cases) {
    // Text and values are built together, so the number of question marks has to equal the number
    // of values. For f and 7 that is two of each, with the ">=" on the second.
    const SqlFragment range = keyFrom(columns, c.parts);
    EXPECT_EQ(range.text, QString::fromLatin1(c.text)) << c.parts.join(u'|').toStdString();
    EXPECT_EQ(range.values, c.values) << c.text;
  }
  // One part with a % is enough. An underscore doesn't count, although LIKE treats it as a
  // wildcard too.
  EXPECT_TRUE(holdsLikeWildcard({QStringLiteral("a"), QStringLiteral("D%")}));
  EXPECT_FALSE(holdsLikeWildcard({QStringLiteral("a_b"), QString()}));
}

TEST(Conditions, JoinedConditionsKeepTheirValuesInTextOrder) {
  const SqlFragment a = columnEquals(QStringLiteral("Call"), QStringLiteral("O'B"));
  // The wildcards in the given text are escaped before the closing % is added: JO_1% becomes
  // JO\_1\%%, where only the last % is a pattern character.
  const SqlFragment b = columnBeginsWith(QStringLiteral("Loc"), QStringLiteral("JO_1%"));
  EXPECT_EQ(a, SqlFragment(QStringLiteral("(Call=?)"), {QStringLiteral("O'B")}));
  EXPECT_EQ(b.values, QVariantList{QStringLiteral("JO\\_1\\%%")});
  const SqlFragment ab = bothConditions(a, b);
  EXPECT_EQ(ab.text, QStringLiteral("(Call=?) AND (Loc like ? ESCAPE '\\')"));
  EXPECT_EQ(ab.values, a.values + b.values);
  // The joining word goes in as passed, blanks included, and the order of the arguments is the
  // order in the text.
  EXPECT_EQ(joinConditions(b, QStringLiteral(" or "), a).text,
            QStringLiteral("(Loc like ? ESCAPE '\\') or (Call=?)"));
  // What holds a column equal to a value: an equality, and every part
  // joined by AND; an OR holds nothing.
  EXPECT_TRUE(holdsEqual(ab, QStringLiteral("call"), QStringLiteral("O'B")));
  // Column names match in any case, as "call" does above, but the value has to match in full.
  EXPECT_FALSE(holdsEqual(ab, QStringLiteral("Call"), QStringLiteral("O'")));
  EXPECT_FALSE(holdsEqual(ab, QStringLiteral("Loc"), QStringLiteral("JO_1%")));
  EXPECT_TRUE(holdsEqual(joinConditions(b, QStringLiteral(" and "), a), QStringLiteral("Call"),
                         QStringLiteral("O'B")));
  // Both sides demand the same value here and the answer is still false: the joining OR decides,
  // not what the sides say.
  EXPECT_FALSE(holdsEqual(joinConditions(a, QStringLiteral(" or "), a), QStringLiteral("Call"),
                          QStringLiteral("O'B")));
  // An empty side leaves the other as it is.
  EXPECT_EQ(bothConditions({}, b), b);
  EXPECT_EQ(bothConditions(a, {}), a);
  EXPECT_TRUE(bothConditions({}, {}).isEmpty());
}

// Joined by AND, a side is put in brackets where an OR in it would bind
// weaker than that AND, and only there: every other text stays as it is.
TEST(Conditions, AnAndBracketsASideOnlyWhereItsOrWouldBindWeaker) {
  // An OR counts only as a word of its own outside quotes and brackets. It is found in
  // "(a=1)Or(b=2)" without blanks around it, but not in ORT or COLOR, in a string with a doubled
  // quote, or in a quoted name. In "(a=1 OR b=2) AND c=3" it is already bracketed, so nothing is
  // added.
  const struct {
    const char* side;
    const char* joined;  // (Call=?) AND side
  } cases[] = {
      {"(a=?) OR (b=?)", "(Call=?) AND ((a=?) OR (b=?))"},
      {"a=1 or b=2", "(Call=?) AND (a=1 or b=2)"},
      {"(a=1)Or(b=2)", "(Call=?) AND ((a=1)Or(b=2))"},
      {"(a=?) AND (b=?)", "(Call=?) AND (a=?) AND (b=?)"},
      {"(a=1 OR b=2) AND c=3", "(Call=?) AND (a=1 OR b=2) AND c=3"},
      {"Name = ' OR ' AND \"x OR\"=1", "(Call=?) AND Name = ' OR ' AND \"x OR\"=1"},
      {"Name = 'it''s OR not'", "(Call=?) AND Name = 'it''s OR not'"},
      {"ORT = 'x' AND COLOR = 1", "(Call=?) AND ORT = 'x' AND COLOR = 1"},
      {"a = 1 or (b = 2)", "(Call=?) AND (a = 1 or (b = 2))"},
  };
  const SqlFragment call = columnEquals(QStringLiteral("Call"), QStringLiteral("DL1ABC"));
  for (const auto& c : cases)
    EXPECT_EQ(bothConditions(call, SqlFragment(QString::fromLatin1(c.side))).text, QString::fromLatin1(c.joined))
        << c.side;
  // An AND however spelled.
  EXPECT_EQ(joinConditions(call, QStringLiteral("and "), SqlFragment(QStringLiteral("a=1 OR b=2"))).text,
            QStringLiteral("(Call=?)and (a=1 OR b=2)"));
  // Joined by OR nothing changes: the brackets come where it is joined by
  // an AND in turn.
  const SqlFragment a = columnEquals(QStringLiteral("a"), QStringLiteral("1"));
  // No brackets are needed round the right side, since AND binds tighter than OR anyway.
  const SqlFragment anOr = joinConditions(a, QStringLiteral(" OR "), SqlFragment(QStringLiteral("b=2 AND c=3")));
  EXPECT_EQ(anOr.text, QStringLiteral("(a=?) OR b=2 AND c=3"));
  EXPECT_EQ(bothConditions(anOr, call).text, QStringLiteral("((a=?) OR b=2 AND c=3) AND (Call=?)"));
  // Brackets change the text only. The values keep their order, and "b=2 AND c=3" contributes
  // none.
  EXPECT_EQ(bothConditions(anOr, call).values, a.values + call.values);
}

}  // namespace
}  // namespace qy::test
