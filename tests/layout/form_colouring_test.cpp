#include <gtest/gtest.h>

#include <cmath>

#include "controls/vqgrafik.h"
#include "layout/form_colouring.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "tests/layout/form_fixture.h"

namespace qy::test {
namespace {

class FormColouring : public FormFixture {
 protected:
  FormColouring() {
    layout().Hintergrund_gc = 0x203040;
    layout().HGColorEingFenster_gc = 0x405060;
    layout().SchriftColor = 0x000080;
    layout().UeberschriftColorKlassisch_gc = 0x008000;
    layout().MenueColor_gc = 0xC08040;
    // Created here rather than in the member's initialiser, so the settings are already in place
    // when the form comes into being.
    form = newForm();
    form->SetBounds(50, 50, 600, 400);
  }
  TLabel* label(int tag, int width, const QString& caption) {
    auto* l = build<TLabel>(form, QStringLiteral("l%1").arg(form->ControlCount()), form, {200, 10, width, 20},
                            caption);
    // Auto-sizing is switched off before the width is set again, since it would otherwise fit the
    // label to its caption and the width rules could not be tested.
    l->SetAutoSize(false);
    l->SetWidth(width);
    l->SetTag(tag);
    l->Font()->SetColor(0x123456);
    return l;
  }
  TvqForm* form = nullptr;
};

TEST_F(FormColouring, LabelsFollowTheirTags) {
  struct Case {
    int tag;
    int width;
    const char16_t* caption;
    TColor colour;
    int widthAfter;
    const char16_t* captionAfter;
  };
  // Tags of zero or less take the text colour, 99 the heading colour, 98 neither. The tags from
  // 150 to 300 get a width of 156, and a label that was wider than that may have its caption cut:
  // to the words in brackets, or by its last word. Full hundreds also lose all but one leading
  // blank. At 150 wide the long caption stays although the width still becomes 156, and tag 2000
  // is beyond the range.
  const Case cases[] = {
      {98, 80, u"x", 0x123456, 80, u"x"},
      {99, 80, u"x", 0x008000, 80, u"x"},
      {0, 80, u"x", 0x000080, 80, u"x"},
      {-5, 80, u"x", 0x000080, 80, u"x"},
      {200, 160, u"    Backup", 0x123456, 156, u" Backup"},
      {250, 160, u"    Backup", 0x123456, 156, u"    Backup"},  // not a hundred: indentation stays
      {150, 200, u"Datensicherung (Restore)", 0x123456, 156, u"Restore"},
      {150, 150, u"Datensicherung (Restore)", 0x123456, 156, u"Datensicherung (Restore)"},
      {300, 200, u"Logbuch als Liste öffnen", 0x123456, 156, u"Logbuch als Liste"},
      {2000, 200, u"Datensicherung (Backup)", 0x123456, 200, u"Datensicherung (Backup)"},
  };
  QList<TLabel*> labels;
  for (const Case& c : cases) labels << label(c.tag, c.width, QString::fromUtf16(c.caption));
  SetzeFormLayout(form, nullptr, nullptr, nullptr);
  EXPECT_EQ(form->Color(), TColor(0x203040));
  for (qsizetype i = 0; i < labels.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(labels[i]->Font()->Color(), c.colour) << c.tag;
    EXPECT_EQ(labels[i]->Width(), c.widthAfter) << c.tag;
    EXPECT_EQ(labels[i]->Caption(), QString::fromUtf16(c.captionAfter)) << c.tag;
  }
}

TEST_F(FormColouring, PanelsTaggedPanelsAndTheExtraControl) {
  // The nesting is form, pOuter, pTagged, pDeep, pDeeper. A panel directly on the form is coloured
  // without a tag, deeper ones need tag 99, and pPlain shows the case without it.
  auto* outer = build<TPanel>(form, "pOuter", form, {0, 0, 300, 300});
  auto* tagged = build<TPanel>(form, "pTagged", outer, {0, 0, 200, 200});
  tagged->SetTag(99);
  tagged->SetColor(0x111111);
  auto* plain = build<TPanel>(form, "pPlain", outer, {0, 200, 100, 50});
  plain->SetColor(0x222222);
  auto* deep = build<TPanel>(form, "pDeep", tagged, {0, 0, 50, 50});
  deep->SetTag(99);
  deep->SetColor(0x333333);
  auto* deeper = build<TPanel>(form, "pDeeper", deep, {0, 0, 20, 20});
  deeper->SetTag(99);
  deeper->SetColor(0x444444);
  // Also lies directly on the form, yet ends in the darker menu colour: being passed as the side
  // panel outranks the general panel rule.
  auto* side = build<TPanel>(form, "pSide", form, {300, 0, 100, 300});
  auto* copyright = build<TLabel>(form, "lCopyright", form, {0, 300, 400, 20});
  copyright->SetTag(98);

  SetzeFormLayout(form, nullptr, copyright, side);
  EXPECT_EQ(outer->Color(), TColor(0x405060));
  EXPECT_EQ(tagged->Color(), TColor(0x405060));
  EXPECT_EQ(plain->Color(), TColor(0x222222));
  EXPECT_EQ(deep->Color(), TColor(0x405060));
  EXPECT_EQ(deeper->Color(), TColor(0x444444));  // below the grandchildren nothing changes
  const TColor c = oGrafik->GetColorProzent_gc(0xC08040, -30);
  EXPECT_EQ(side->Color(), c);
  EXPECT_EQ(side->StyleElements(), 0u);
  EXPECT_EQ(copyright->Caption(), copyrightCaption());
  // The width is that of the closing text alone, not of the whole caption.
  EXPECT_EQ(copyright->Width(), copyright->Canvas()->TextWidth(copyrightClosing()));
}

TEST_F(FormColouring, TheSidePictureCarriesItsRampLines) {
  auto* image = build<TImage>(form, "imgSeite", form, {0, 0, 40, 40});
  SetzeFormLayout(form, image, nullptr, nullptr);
  EXPECT_EQ(image->Width(), 170);
  EXPECT_EQ(image->Height(), form->ClientHeight());
  const QImage picture = image->Picture()->image();
  // The image grows to the form's height, but its picture is just 14 pixels high. The size is
  // asserted first because the pixel reads below depend on it.
  ASSERT_EQ(picture.size(), QSize(170, 14));
  const TColor c = oGrafik->GetColorProzent_gc(0xC08040, -30);
  // TColor keeps red in the lowest byte: 0x203040 is red 40, green 30, blue 20.
  const auto rgb = [](TColor col) { return qRgb(int(col & 0xFF), int((col >> 8) & 0xFF), int((col >> 16) & 0xFF)); };
  // Entry i of the ramp from a to b, per channel, halves to even.
  const auto ramp = [](TColor a, TColor b, int i) {
    TColor r = 0;
    for (int s : {0, 8, 16}) {
      const int x = int((a >> s) & 0xFF), y = int((b >> s) & 0xFF);
      r |= TColor(int(std::nearbyint(x + (y - x) * (i - 1) / 255.0))) << s;
    }
    return r;
  };
  EXPECT_EQ(picture.pixel(5, 7), rgb(0x203040));
  EXPECT_EQ(picture.pixel(165, 7), rgb(0x203040));
  EXPECT_EQ(picture.pixel(80, 7), rgb(c));
  EXPECT_EQ(picture.pixel(153, 0), rgb(c));
  // On the left, entries 175 to 250 close in on the bar's colour in steps of 25; on the right,
  // three entries start darkening it towards black. Between them, from 20 to 153, lies the plain
  // bar.
  const std::pair<int, TColor> lines[] = {{16, ramp(clWhite, c, 175)}, {17, ramp(clWhite, c, 200)},
                                          {18, ramp(clWhite, c, 225)}, {19, ramp(clWhite, c, 250)},
                                          {154, ramp(c, clBlack, 25)}, {155, ramp(c, clBlack, 50)},
                                          {156, ramp(c, clBlack, 75)}};
  // The top and bottom pixel rows are read to show that the lines run over the full height.
  for (const auto& [x, colour] : lines)
    for (int y : {0, 13}) EXPECT_EQ(picture.pixel(x, y), rgb(colour)) << x << "," << y;
  EXPECT_EQ(picture.pixel(157, 7), rgb(0x203040));
}

}  // namespace
}  // namespace qy::test
