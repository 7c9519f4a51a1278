/*
 * Drives real edit controls on a form and checks both directions of their conversion: SetValue
 * formats a typed value into the text, and GetValue or GetValueX reads the text back into a
 * variable. The data type given to an edit picks its mask, and the mask fixes the decimals and the
 * number of places. Typed text survives as long as it still stands for the value being set. The
 * last tests cover date and time completion and the pixel density a check box reports.
 */
#include <gtest/gtest.h>

#include "controls/edits/vqedit.h"
#include "foundation/dates/vqdates.h"
#include "platform/widgets/form.h"
#include "tests/controls/controls_fixture.h"

namespace qy::test {
namespace {

class EditValues : public ControlsFixture {
 protected:
  // The edits and check boxes are created with the form as owner, so freeing it is the only
  // cleanup a test needs.
  ~EditValues() override { form->Free(); }
  TvqEdit* edit(vqeditdatatype type) {
    auto* e = new TvqEdit(form);
    e->SetParent(form);
    e->SetDataType(type);
    return e;
  }
  TForm* form = createForm<TForm>(Application);
};

TEST_F(EditValues, RealsKeepWhatTheOperatorTyped) {
  TvqEdit* e = edit(dtDouble);
  e->SetValue(3.5);
  EXPECT_EQ(e->Text(), QStringLiteral("3.50"));
  EXPECT_EQ(e->PictureMask(), QStringLiteral("########.##"));
  e->SetText(QStringLiteral("3,5"));  // as typed
  double value = 0;
  e->GetValueX(value);
  EXPECT_EQ(value, 3.5);
  e->SetValue(3.5);  // the value read back: the text stays
  EXPECT_EQ(e->Text(), QStringLiteral("3,5"));
  e->SetValue(4.0);
  EXPECT_EQ(e->Text(), QStringLiteral("4.00"));

  // An extended value that formats to the text there changes nothing.
  TvqEdit* x = edit(dtExtended);
  // 2.25 is set first so that the typed 2.00 really differs from the stored value. The handler is
  // attached after SetText, so it counts only what SetValue causes.
  x->SetValue(2.25L);
  x->SetText(QStringLiteral("2.00"));
  int changes = 0;
  x->OnChange = [&](TObject*) { ++changes; };
  x->SetValue(2.0L);
  EXPECT_EQ(changes, 0);
  x->SetValue(3.0L);
  EXPECT_EQ(x->Text(), QStringLiteral("3.00"));
  EXPECT_EQ(changes, 1);
}

TEST_F(EditValues, IntegersThroughTheMaskAndCutToTheirWidth) {
  TvqEdit* l = edit(dtLongint);
  l->SetValue(std::int32_t(-5));
  EXPECT_EQ(l->Text(), QStringLiteral("-5"));
  EXPECT_EQ(l->PictureMask(), QStringLiteral("########"));
  l->SetValue(std::int32_t(12345678));
  EXPECT_EQ(l->Text(), QStringLiteral("12345678"));
  l->SetValue(std::int32_t(123456789));  // more digits than places
  EXPECT_EQ(l->Text(), QStringLiteral("********"));

  TvqEdit* b = edit(dtByte);
  b->SetValue(std::uint8_t(7));
  EXPECT_EQ(b->PictureMask(), QStringLiteral("###"));
  // Integers are read whole and then cut to their width: 300 - 256 = 44 in a byte, and -1 is 65535
  // in a word. A leading blank is accepted but a trailing one gives 0, as does a number beyond 32
  // bits; $ and x introduce hexadecimal digits.
  const struct {
    vqeditdatatype type;
    const char* text;
    std::int32_t expected;
  } reads[] = {
      {dtByte, "300", 44},      {dtWord, "-1", 65535}, {dtLongint, " 12", 12}, {dtLongint, "12 ", 0},
      {dtLongint, "$1F", 31},   {dtInteger, "x10", 16}, {dtInteger, "3,5", 0},  {dtLongint, "99999999999", 0},
      {dtInteger, "-2147483648", INT32_MIN},
  };
  for (const auto& r : reads) {
    TvqEdit* e = edit(r.type);
    e->SetText(QString::fromLatin1(r.text));
    // The start values match no expected result, so a read that stores nothing fails.
    std::int32_t n = -1;
    std::uint16_t w = 1;
    std::uint8_t by = 1;
    if (r.type == dtByte) {
      e->GetValueX(by);
      n = by;
    } else if (r.type == dtWord) {
      e->GetValueX(w);
      n = w;
    } else {
      e->GetValueX(n);
    }
    EXPECT_EQ(n, r.expected) << r.text;
  }
  TvqEdit* m = edit(dtDouble);
  m->SetPictureMask(QStringLiteral("999.99"));
  EXPECT_EQ(m->PictureMask(), QStringLiteral("###.##"));
}

TEST_F(EditValues, DecimalCommaReading) {
  // Points before a comma group thousands, but a single point without a comma is the decimal sign.
  // A second comma, or several points without a comma, gives 0.
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"-1,5", -1.5}, {"-0,5", -0.5}, {"1,05", 1.05},  {"5,", 5},      {",5", 0.5},     {"1,2,3", 0},
      {"abc", 0},     {"", 0},        {"2.5", 2.5},    {" 7,25", 7.25}, {"1.234,5", 1234.5}, {"-1.234,5", -1234.5},
      {"1.2.3", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(readDecimalComma(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST_F(EditValues, TextsCharactersAndSlashedZeros) {
  TvqEdit* e = edit(dtString);
  e->MitNull = true;
  e->SetValue(QStringLiteral("A0B0"));
  EXPECT_EQ(e->Text(), QString::fromUtf8("AØBØ"));
  QString text;
  e->GetValue(text);
  EXPECT_EQ(text, QStringLiteral("A0B0"));
  e->SetValue(QChar(u'0'));  // a character is shown as it is
  EXPECT_EQ(e->Text(), QStringLiteral("0"));

  e->MitNull = false;
  e->SetValue(QStringLiteral("ABCDEFG"));
  vqstring5 five{};
  e->GetValue(five);
  EXPECT_EQ(shortText(five), QStringLiteral("ABCDE"));
  vqstring5 again{};
  e->GetValueX(again);
  EXPECT_EQ(shortText(again), QStringLiteral("ABCDE"));

  // A character read skips leading blanks; a text of blanks gives the null character.
  QChar c;
  e->SetValue(QStringLiteral("  x "));
  e->GetValue(c);
  EXPECT_EQ(c, QChar(u'x'));
  e->SetValue(QStringLiteral("   "));
  e->GetValue(c);
  EXPECT_TRUE(c.isNull());
  e->SetValue(QChar());
  EXPECT_EQ(e->Text(), QString());
}

TEST_F(EditValues, DateAndTimeCompletion) {
  TvqEdit* e = edit(dtString);
  e->SetValue(QStringLiteral("5"));
  e->KorrekturDatumEingabe();
  // The expected date comes from the same service, so the test holds on any day; the next check
  // pins the day itself.
  EXPECT_EQ(e->Text(), oDates->VervollstaendigeDatum(QStringLiteral("5"), false));
  EXPECT_TRUE(e->Text().startsWith(QStringLiteral("05.")));
  e->SetValue(QStringLiteral("1430"));
  e->KorrekturZeitEingabe();
  EXPECT_EQ(e->Text(), QStringLiteral("14:30"));
}

TEST_F(EditValues, CheckBoxPixelsPerInchFollowTheFontScale) {
  auto* box = new TvqCheckBox(form);
  box->SetParent(form);
  const struct {
    int ppi, reported;
  } cases[] = {{96, 96}, {110, 96}, {120, 144}, {144, 144}, {168, 192}, {192, 192}, {72, 72}};
  // From 96 up the reported value moves in half steps of 96: 110 / 96 = 1.15 falls to 1, while
  // 1.25 (120) and 1.75 (168) rise to 1.5 and 2. 72 is reported unchanged.
  for (const auto& c : cases) {
    box->SetPixelsPerInch(c.ppi);
    EXPECT_EQ(box->CurrentPPI(), c.reported) << c.ppi;
  }
}

}  // namespace
}  // namespace qy::test
