// The SQL list view's statement and the names of its calculated columns.

#include "browser/data/dbliste_query.h"
#include "tests/browser/browser_fixture.h"

namespace qy::browser {
namespace {

// Pins down the text rules of the list's SQL as pure string functions, without opening a table.
// One test builds whole statements from their parts and then checks the helpers that supply the
// condition and the order; the other turns heading captions into names for calculated columns.
TEST(ListQuery, StatementsHaveOneClausePerLine) {
  struct Case {
    ListQueryParts parts;
    const char* sql;
  };
  for (const Case& c : {
           // The sign of the limit picks the direction: -100 turns A,B into A DESC,B DESC, 10
           // strips a DESC, and an order already holding one stays under -10. A limit of 0 writes
           // no Limit.
           Case{{"T", "", "", "A,B", -100}, "select * from T\n ORDER BY A DESC,B DESC\n Limit 100"},
           Case{{"T", "", "", "A DESC", 10}, "select * from T\n ORDER BY A\n Limit 10"},
           Case{{"T", "", "", "A DESC,B", -10}, "select * from T\n ORDER BY A DESC,B\n Limit 10"},
           Case{{"T", "Call like ?", "", "A", 0}, "select * from T\n WHERE Call like ?\n ORDER BY A"},
           Case{{"T", "", "DXCC", "", 0}, "select * from T\n GROUP BY DXCC"},
       }) {
    EXPECT_EQ(listStatement(c.parts), QString::fromUtf8(c.sql));
  }
  EXPECT_EQ(joinRangeAndFilter(QString(), QStringLiteral("Name = ?")), QStringLiteral("Name = ?"));
  EXPECT_EQ(joinRangeAndFilter(QStringLiteral("Call >= 'A'"), QStringLiteral("Name = ?")),
            QStringLiteral("(Call >= 'A') and (Name = ?)"));
  EXPECT_EQ(joinRangeAndFilter(QStringLiteral("Call >= 'A'"), QString()), QStringLiteral("Call >= 'A'"));
  EXPECT_EQ(logbookOrder(QStringLiteral("LB60_7"), QStringLiteral("DatumESC,TIME_ON")),
            QStringLiteral("DatumESC,TIME_ON,hrowID DESC"));
  EXPECT_EQ(logbookOrder(QStringLiteral("QYLK7"), QStringLiteral("DatumESC,TIME_ON")),
            QStringLiteral("DatumESC,TIME_ON"));
}

TEST(ListQuery, TheHeaderAsksForCalculatedColumns) {
  const QStringList table{"hrowID", "Rec", "ZeitS", "Band"};
  // UTC is mapped to ZeitS, which the table has, so it needs no calculated column.
  EXPECT_EQ(calculatedColumns(QStringLiteral("Call; ;UTC"), QStringLiteral("UTC:ZeitS"), table),
            QStringList({"Call", "_", "calcfieldunsichtbar"}));
  // Blank captions get one more underscore each time to keep the names distinct.
  EXPECT_EQ(calculatedColumns(QStringLiteral(";"), QString(), table),
            QStringList({"_", "__", "calcfieldunsichtbar"}));
  for (const auto& [name, component] :
       {std::pair{"Datum (von)", "Datum__von_"}, std::pair{"1st", "_1st"},
        std::pair{"mail@home", "mailahome"}, std::pair{"", "_"}, std::pair{"123", "_123"}})
    EXPECT_EQ(componentName(QString::fromUtf8(name)), QString::fromUtf8(component)) << name;
}

}  // namespace
}  // namespace qy::browser
