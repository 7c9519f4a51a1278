// The page engine over an SQLite table: pages of the call key between
// bounds, rows that vanish, and growing and shrinking the screen.

#include "browser/panel/kbrowser.h"
#include "foundation/strings/vqstrings.h"
#include "tests/browser/browser_fixture.h"

namespace qy::test {
namespace {

// The owner of the engine: a row's text is its call.
class CallRows : public TKBrowserOwner {
 public:
  explicit CallRows(TdbTreiber* pair) : pair_(pair) {}
  // Reports success with 0 and an unreadable row with 1. For a readable row it takes the text from
  // the pair's record buffer, so the engine must have loaded that row's record before calling.
  int BrowBuildRow(RowRec& RR) override {
    if (RR.Status != 0) {
      RR.Row = TKBrowser::nichtLesbar();
      return 1;
    }
    // The cast is unchecked and holds only for a pair that belongs to the sample table.
    RR.Row = shortText(static_cast<const SampleRec*>(pair_->trGetPRec(false))->Call);
    return 0;
  }
  // Called once the keys of a page are known but before its rows are read, which lets a test
  // change the table between those two steps.
  int BrowPreCompletePage() override {
    if (beforeCompletion) beforeCompletion();
    return 0;
  }
  std::function<void()> beforeCompletion;

 private:
  TdbTreiber* pair_;
};

class PageEngine : public BrowserTest {
 protected:
  // Leaving out both bounds gives the whole table. The engine works on the fixture's own pair, so
  // it must not outlive the table.
  std::unique_ptr<TKBrowser> engine(int rows, const QString& low = {}, const QString& high = {}) {
    auto e = std::make_unique<TKBrowser>(table->pair(), 1, 250, 1, oStrings->Str2KeyStr(low),
                                         oStrings->Str2KeyStr(high), false, false);
    e->SetNrOfDSRows(rows);
    return e;
  }
  // Screen rows count from 1, and a row with reference 0 is an unfilled slot. Six records on a
  // ten-row screen therefore give six strings.
  static QStringList shown(TKBrowser& e) {
    QStringList rows;
    for (int i = 1; i <= e.NrOfDSRows(); ++i)
      if (e.Row(i).Ref != 0) rows.append(e.Row(i).Row);
    return rows;
  }
};

TEST_F(PageEngine, EmptyRangesGiveAnEmptyScreen) {
  addCalls({"DL1AAA", "OE1XYZ"});
  struct Case {
    const char* low;
    const char* high;
    bool last;
  };
  // X to Y lies behind both calls and A to B before them, so the search runs off either end of the
  // key.
  for (const Case& c : {Case{"X", "Y", false}, Case{"X", "Y", true}, Case{"A", "B", false}}) {
    SCOPED_TRACE(c.low);
    auto e = engine(5, QString::fromLatin1(c.low), QString::fromLatin1(c.high));
    CallRows owner(table->pair());
    bool changed = false;
    EXPECT_EQ(c.last ? e->BuildLastPage(&owner, changed) : e->BuildFirstPage(&owner, changed), 1);
    EXPECT_EQ(e->LastDSRow(), 0);
    // First row 6 and last row 0 on a five-row screen: a loop from first to last does not run at
    // all.
    EXPECT_EQ(e->FirstDSRow(), e->NrOfDSRows() + 1);
    EXPECT_EQ(e->GetCurrentDatRef_(), 0);
    EXPECT_TRUE(e->GetCurrentKeyStr().isEmpty());
  }
}

TEST_F(PageEngine, PagesFollowTheKeyBetweenItsBounds) {
  addCalls({"BERLIN", "BEA", "BES", "ALPHA", "BERG", "ZULU"});
  CallRows owner(table->pair());
  bool changed = false;

  auto all = engine(10);
  EXPECT_EQ(all->BuildFirstPage(&owner, changed), 0);
  EXPECT_EQ(shown(*all), QStringList({"ALPHA", "BEA", "BERG", "BERLIN", "BES", "ZULU"}));
  // Starting from -1 shows that the engine itself writes the 0.
  int moved = -1;
  EXPECT_EQ(all->BuildNextPage(&owner, 3, moved, true, 1, changed), 0);
  EXPECT_EQ(moved, 0);
  // All six records already fit, so nothing scrolls and the cursor goes to the last filled row.
  EXPECT_EQ(all->CurDSRow(), 6);

  // The upper bound includes everything that begins with it: BERG and BERLIN are in, BES is out.
  auto ber = engine(10, QStringLiteral("BER"), QStringLiteral("BER"));
  EXPECT_EQ(ber->BuildFirstPage(&owner, changed), 0);
  EXPECT_EQ(shown(*ber), QStringList({"BERG", "BERLIN"}));
  EXPECT_EQ(ber->BuildLastPage(&owner, changed), 0);
  EXPECT_EQ(shown(*ber), QStringList({"BERG", "BERLIN"}));
  EXPECT_EQ(ber->Row(ber->CurDSRow()).Row, QStringLiteral("BERLIN"));

  auto last = engine(3);
  EXPECT_EQ(last->BuildLastPage(&owner, changed), 0);
  EXPECT_EQ(shown(*last), QStringList({"BERLIN", "BES", "ZULU"}));
  EXPECT_EQ(last->GetCurrentKeyStr(), QStringLiteral("ZULU"));
  // The screen stood on records 4 to 6 of the key order; two rows back it shows 2 to 4.
  EXPECT_EQ(last->BuildPrevPage(&owner, 2, moved, true, 2, changed), 0);
  EXPECT_EQ(moved, 2);
  EXPECT_EQ(shown(*last), QStringList({"BEA", "BERG", "BERLIN"}));
}

TEST_F(PageEngine, NewPagesOutsideTheRangeShowItsEnds) {
  addCalls({"AAA", "BERA", "BERB", "BERC", "BERD", "ZZZ"});
  CallRows owner(table->pair());
  struct Case {
    const char* key;
    QStringList rows;
    const char* current;
  };
  // A key below the range lands on its first record, one above it on its last, and a key inside is
  // found exactly.
  for (const Case& c : {Case{"A", {"BERA", "BERB", "BERC"}, "BERA"},
                        Case{"ZZ", {"BERB", "BERC", "BERD"}, "BERD"},
                        Case{"BERC", {"BERB", "BERC", "BERD"}, "BERC"}}) {
    SCOPED_TRACE(c.key);
    auto e = engine(3, QStringLiteral("BER"), QStringLiteral("BER"));
    EXPECT_EQ(e->BuildNewPage(&owner, 1, QString::fromLatin1(c.key), 0, 1, 3), 0);
    EXPECT_EQ(shown(*e), c.rows);
    EXPECT_EQ(e->Row(e->CurDSRow()).Row, QString::fromLatin1(c.current));
  }
}

TEST_F(PageEngine, ThisPageAfterADeletionStandsOnTheNeighbour) {
  addCalls({"A1", "A2", "A3", "A4", "A5"});
  CallRows owner(table->pair());
  bool changed = false;
  auto e = engine(3);
  ASSERT_EQ(e->BuildFirstPage(&owner, changed), 0);
  e->SetCurDSRow(2);  // A2
  erase(QStringLiteral("A2"));
  EXPECT_EQ(e->BuildThisPage(&owner, changed), 0);
  // The record after the deleted one takes over the cursor.
  EXPECT_EQ(e->Row(e->CurDSRow()).Row, QStringLiteral("A3"));
  EXPECT_EQ(shown(*e).size(), 3);

  ASSERT_EQ(e->BuildLastPage(&owner, changed), 0);  // A3 A4 A5, on A5
  erase(QStringLiteral("A5"));
  EXPECT_EQ(e->BuildThisPage(&owner, changed), 0);
  // With no record after A5 the cursor falls back to A4, and A1 moves in at the top to keep three
  // rows filled.
  EXPECT_EQ(e->Row(e->CurDSRow()).Row, QStringLiteral("A4"));
  EXPECT_EQ(shown(*e), QStringList({"A1", "A3", "A4"}));
}

TEST_F(PageEngine, ShrinkingDropsRowsAtTheTop) {
  for (int i = 0; i < 25; ++i) {
    table->set(QStringLiteral("C%1").arg(i, 2, 10, QChar(u'0')));
    ASSERT_TRUE(table->Add());
  }
  CallRows owner(table->pair());
  bool changed = false;
  auto e = engine(20);
  ASSERT_EQ(e->BuildFirstPage(&owner, changed), 0);
  e->SetCurDSRow(15);
  EXPECT_EQ(e->ShrinkPage(&owner, 10), 0);
  EXPECT_EQ(e->NrOfDSRows(), 10);
  // Row 15 held C14. Five rows go at the top, so C14 becomes row 10 and C05 row 1; the rows below
  // the cursor are cut off as well.
  EXPECT_EQ(e->CurDSRow(), 10);
  EXPECT_EQ(e->Row(10).Row, QStringLiteral("C14"));
  EXPECT_EQ(e->Row(1).Row, QStringLiteral("C05"));
}

TEST_F(PageEngine, AVanishedRowStopsTheCompletionAndTheNextRequestRebuilds) {
  addCalls({"A1", "A2", "A3", "A4"});
  CallRows owner(table->pair());
  bool changed = false;
  auto e = engine(4);
  e->HBuildFirstPage(&owner, changed);
  ASSERT_TRUE(e->StatusOK);

  // A3 goes between fetching the keys of a rebuilt page and reading rows.
  e->SetCurDSRow(1);
  owner.beforeCompletion = [&] {
    owner.beforeCompletion = nullptr;
    erase(QStringLiteral("A3"));
  };
  // The key of A3 is already on the page when the record is erased, so row 3 stays in place but is
  // marked unreadable.
  e->HBuildThisPage(&owner, changed);
  EXPECT_FALSE(e->StatusOK);
  EXPECT_EQ(e->Row(3).Row, TKBrowser::nichtLesbar());
  EXPECT_EQ(e->Row(3).Status, -1);

  int moved = 0;
  // After a failed page the request to move on is replaced by a rebuild, which OtherAction reports
  // to the caller.
  e->HBuildNextPage(&owner, 1, moved, true, 1, changed);
  EXPECT_TRUE(e->OtherAction);
  EXPECT_TRUE(e->StatusOK);
  EXPECT_EQ(shown(*e), QStringList({"A1", "A2", "A4"}));
}

}  // namespace
}  // namespace qy::test
