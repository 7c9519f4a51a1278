// Text rules of the SQL list view's painting, measured at 7 pixels a
// character.

#include "browser/list/dbliste_text.h"
#include "tests/browser/browser_fixture.h"

namespace qy::browser {
namespace {

// Checks the functions that make texts, dates, numbers and column widths fit the list. They take
// the text measure as a function, so this fixed measure replaces a real font and the expected
// widths can be worked out by hand: ten characters are 70 pixels.
const TextWidthFn sevenEach = [](const QString& s) { return int(s.size()) * 7; };

TEST(ListText, DatesAndNumbersShortenToFit) {
  EXPECT_EQ(shortenDate(QStringLiteral("24.12.2025"), 60, sevenEach), QStringLiteral("24.12.25"));
  EXPECT_EQ(shortenDate(QStringLiteral("24.12.2025"), 70, sevenEach), QStringLiteral("24.12.2025"));
  struct Case {
    const char* in;
    int w;
    const char* out;
  };
  // Decimals go first, and a separator left at the end goes with them: 3,000 becomes 3. Whole
  // digits are not cut, so 1250 stays although it needs 28 pixels and has 7.
  for (const Case& c : {Case{"12.500", 42, "12.500"}, Case{"12.500", 28, "12.5"},
                        Case{"12.500", 14, "12"}, Case{"3,000", 14, "3"}, Case{"1250", 7, "1250"}})
    EXPECT_EQ(shortenNumber(QString::fromLatin1(c.in), c.w, sevenEach), QString::fromLatin1(c.out))
        << c.in << " in " << c.w;
}

TEST(ListText, ATextTooWideEndsInAnEllipsis) {
  struct Case {
    const char* in;
    int w;
    const char* out;
  };
  // The ellipsis counts as a character: 62 pixels hold eight, seven letters and the mark. A blank
  // before the mark is dropped, and at 6 pixels not even the mark fits.
  for (const Case& c : {Case{"MÜLLER", 42, "MÜLLER"}, Case{"JÖNS-ÅKE BERG", 62, "JÖNS-ÅK…"},
                        Case{"JÖNS ÅKE", 42, "JÖNS…"}, Case{"MÜLLER", 6, ""}})
    EXPECT_EQ(elideText(QString::fromUtf8(c.in), c.w, sevenEach), QString::fromUtf8(c.out)) << c.in << " in " << c.w;
}

using SearchMarking = qy::test::BrowserTest;

TEST_F(SearchMarking, AnyWordOfTheMarkingMarksTheText) {
  // One matching word is enough, in any case of letters.
  EXPECT_TRUE(hasSearchWord(QStringLiteral("Berlin Mitte"), QStringLiteral("XX MITTE")));
  EXPECT_TRUE(hasSearchWord(QStringLiteral("Düsseldorf"), QStringLiteral("DÜSS")));
  EXPECT_FALSE(hasSearchWord(QStringLiteral("Berlin"), QStringLiteral("MITTE")));
}

TEST(ListText, HeadersAndArrows) {
  const auto cols = shortListHeader(QStringLiteral("Call[8]/Name"), 100, 10, sevenEach);
  ASSERT_EQ(cols.size(), 2u);
  EXPECT_EQ(cols[0].caption, QStringLiteral("Call"));
  EXPECT_EQ(cols[0].width, 32);  // 32 % of 100 is below eight "X"
  // Here 32 % would be 128, so the eight characters at 7 pixels, 56, are the smaller value and
  // win.
  EXPECT_EQ(shortListHeader(QStringLiteral("Call[8]/Name"), 400, 10, sevenEach)[0].width, 56);
  EXPECT_EQ(cols[1].caption, QStringLiteral("Name"));
  EXPECT_EQ(cols[1].width, 90);
  EXPECT_TRUE(isListLayoutHeader(QStringLiteral(" ,4,50;Name,50,300,1")));
  EXPECT_FALSE(isListLayoutHeader(QStringLiteral("Name,50,300,1")));
  EXPECT_EQ(sortArrow(true), QStringLiteral("   ▼"));
  EXPECT_EQ(sortArrow(false), QStringLiteral("   ▽"));
}

TEST(ListText, FieldsShrinkFromTheLastNeverBelowTheirMinimum) {
  const auto fields = [] {
    return std::vector<ListField>{{10, 30}, {10, 40}, {10, 50}};
  };
  auto f = fields();
  // The wished widths are 210, 280 and 350, together 840; with the spacing of 14 they exceed 860,
  // so the last field gives up 28.
  EXPECT_EQ(fitListFields(f, 860, 0, 7, 14), 14);
  EXPECT_EQ(f[0].aktwidth, 210);
  EXPECT_EQ(f[1].aktwidth, 280);
  EXPECT_EQ(f[2].aktwidth, 350 - 28);

  auto tight = fields();
  fitListFields(tight, 100, 0, 7, 14);
  for (const ListField& x : tight) EXPECT_GE(x.aktwidth, x.minwidth);
  EXPECT_LT(tight[2].aktwidth, tight[2].optwidth);
  EXPECT_LE(tight[2].optwidth - tight[2].aktwidth + 28, 350);

  std::vector<ListField> none;
  EXPECT_EQ(fitListFields(none, 10, 50, 7, 20), 20);  // a window not yet sized
}

TEST(ListText, FieldsTooWideForThePanelKeepTheirTextsAndHeads) {
  // A heading wider than the field's characters widens it; on a panel too
  // short for the minimum widths the spacing stays that of the texts and
  // the fields run past the panel's edge.
  std::vector<ListField> f{{5, 5}, {3, 6}, {10, 10}};
  // Three characters at 8 pixels would make a minimum of 24; the heading raises it to 40.
  f[1].captionwidth = 60;
  const int abstand = fitListFields(f, 100, 5, 8, 20);
  EXPECT_EQ(abstand, 20);
  EXPECT_EQ(f[0].aktwidth, 40);
  EXPECT_EQ(f[1].minwidth, 40);
  EXPECT_GE(f[1].aktwidth, f[1].minwidth);
  EXPECT_EQ(f[2].aktwidth, 80);
}

}  // namespace
}  // namespace qy::browser
