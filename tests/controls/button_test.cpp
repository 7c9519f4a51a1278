#include <gtest/gtest.h>

#include <QWidget>

#include "controls/buttons/vqbitbtn.h"
#include "controls/buttons/zevbtn.h"
#include "foundation/forms/vqform.h"
#include "platform/widgets/panel.h"
#include "tests/controls/controls_fixture.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

class Buttons : public ControlsFixture {
 protected:
  Buttons() {
    form->SetBounds(100, 100, 400, 300);
    showForm(form);
  }
  ~Buttons() override { form->Free(); }

  TvqBitBtn* button(QRect bounds, const QString& caption = QString()) {
    auto* b = new TvqBitBtn(form);
    b->SetParent(form);
    b->SetBoundsRect(bounds);
    b->SetCaption(caption);
    return b;
  }

  TvqForm* form = createForm<TvqForm>(Application);
};

TEST_F(Buttons, AutomaticWidthByCaption) {
  // Measured in the button's own font, by its widest line; the glyph on
  // the left adds 24 and the spacing.
  TvqBitBtn* neu = button({10, 10, 120, 35}, QStringLiteral("&Neu"));
  neu->Font()->SetName(QStringLiteral("Courier New"));
  TCanvas measure;
  measure.Font()->Assign(*neu->Font());
  neu->SetvqautoWidth(10);
  EXPECT_EQ(neu->Width(), 10 + measure.TextWidth(QStringLiteral("Neu")) + 24 + 4);

  // A caption given after a paint is measured anew.
  grab(neu);
  neu->SetCaption(QStringLiteral("Sortieren nach:|Neu"));
  neu->SetvqautoWidth(10);
  EXPECT_EQ(neu->Width(), 10 + measure.TextWidth(QStringLiteral("Sortieren nach:")) + 24 + 4);

  // The default button paints its caption bold.
  neu->SetDefault(true);
  neu->SetvqautoWidth(10);
  measure.Font()->SetStyle(measure.Font()->Style() | fsBold);
  EXPECT_EQ(neu->Width(), 10 + measure.TextWidth(QStringLiteral("Sortieren nach:")) + 24 + 4);

  TvqBitBtn* datei = button({10, 60, 50, 35}, QStringLiteral("als Datei|speichern"));
  measure.Font()->Assign(*datei->Font());
  const int longer = std::max(measure.TextWidth(QStringLiteral("als Datei")), measure.TextWidth(QStringLiteral("speichern")));
  datei->SetvqautoWidth(10);
  EXPECT_EQ(datei->Width(), 10 + longer + 24 + 4);

  // A menu's arrow keeps its room beside the caption.
  auto* menu = new TPopupMenu(form);
  datei->SetvqMenue(menu);
  datei->SetvqautoWidth(10);
  EXPECT_GT(datei->Width(), 10 + longer + 24 + 4 + 14);
  datei->SetvqMenue(nullptr);

  datei->SetvqautoWidth(0);
  EXPECT_EQ(datei->Width(), 24 + 4);
  datei->SetLayout(blGlyphTop);
  datei->SetvqautoWidth(0);
  EXPECT_EQ(datei->Width(), 0);
}

TEST_F(Buttons, HoverFrameFromTwentyPixelsOn) {
  const TColor face = ColorToRGB(form->Color());
  for (int width : {19, 20}) {
    TvqBitBtn* b = button({10, 10, width, 35});
    EXPECT_EQ(pixelAt(grab(b), 0, 17), face);
    moveMouse(b, QPoint(5, 17));
    const bool framed = pixelAt(grab(b), 0, 17) != face;
    EXPECT_EQ(framed, width >= 20) << width;
    leaveMouse(b);
    b->Free();
  }
}

TEST_F(Buttons, ADisabledButtonShowsItsPictureFaded) {
  QImage png(16, 16, QImage::Format_ARGB32);
  png.fill(QColor(255, 0, 0, 255));
  TvqBitBtn* b = button({10, 10, 40, 40});
  b->SetImageNormal(png);
  b->SetEnabled(false);
  EXPECT_EQ(qAlpha(b->ImageDisabled().pixel(3, 3)), 85);
  const QColor face = toQColor(form->Color());
  const QColor shown = grab(b).pixelColor(20, 20);  // the picture is centred: 12..27
  EXPECT_NEAR(shown.red(), face.red() + (255 - face.red()) / 3, 2);
  EXPECT_NEAR(shown.green(), face.green() * 2 / 3, 2);

  // A palette picture is left as it is.
  QImage palette = png.convertToFormat(QImage::Format_Indexed8);
  b->SetImageNormal(palette);
  EXPECT_EQ(b->ImageDisabled().format(), QImage::Format_Indexed8);
  EXPECT_EQ(b->ImageDisabled().pixel(3, 3), palette.pixel(3, 3));
}

// A picture above its caption keeps its own room: it lies whole inside
// the button and above the text.
TEST_F(Buttons, APictureAboveTheCaptionKeepsItsRoom) {
  QImage png(32, 32, QImage::Format_ARGB32);
  png.fill(QColor(255, 0, 0, 255));
  TvqBitBtn* b = button({10, 10, 120, 70}, QStringLiteral("Infos"));
  b->SetLayout(blGlyphTop);
  b->SetImageNormal(png);
  const QImage shot = grab(b);
  int top = -1, bottom = -1;
  for (int y = 0; y < shot.height(); ++y)
    if (shot.pixelColor(60, y) == QColor(255, 0, 0)) {
      if (top < 0) top = y;
      bottom = y;
    }
  ASSERT_GE(top, 0);
  EXPECT_EQ(bottom - top + 1, 32);
  EXPECT_LT(bottom, 70 - QFontMetrics(b->Font()->qfont()).height());
}

TEST_F(Buttons, MenuButtonsClicksAndTheCloseKind) {
  auto* menu = new TPopupMenu(form);
  auto* item = new TMenuItem(form);
  item->SetCaption(QStringLiteral("Eins"));
  menu->Items()->Add(item);
  TvqBitBtn* b = button({10, 10, 100, 35}, QStringLiteral("Liste"));
  b->SetvqMenue(menu);
  int clicks = 0;
  b->OnClick = [&](TObject*) {
    ++clicks;
    b->Click();  // a click inside the same click is ignored
  };

  click(b, QPoint(95, 17));  // the arrow part: the menu
  EXPECT_NE(menuShowing(item), nullptr);
  EXPECT_EQ(clicks, 0);
  menu->CloseMenu();
  click(b, QPoint(50, 17));  // the main part: a click
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(menuShowing(item), nullptr);
  b->SetvqMenue(nullptr);
  doubleClick(b);  // two presses, two clicks
  EXPECT_EQ(clicks, 3);

  // Without a click handler every press opens the menu at the lower left.
  b->OnClick = nullptr;
  b->SetvqMenue(menu);
  click(b, QPoint(20, 17));
  QWidget* shown = menuShowing(item);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->pos(), b->ClientToScreen(QPoint(0, b->Height())));
  menu->CloseMenu();

  TvqBitBtn* close = button({150, 10, 100, 35});
  close->SetvqKind(bkClose);
  ASSERT_TRUE(form->Visible());
  click(close);
  EXPECT_FALSE(form->Visible());
}

TEST_F(Buttons, ZevButtonPaintsSilverWhileDisabled) {
  auto* zev = new TZevBtn(form);
  zev->SetParent(form);
  zev->SetBounds(10, 10, 60, 24);
  zev->SetCaption(QStringLiteral("X"));
  EXPECT_EQ(pixelAt(grab(zev), 1, 12), clBlack);
  zev->SetEnabled(false);
  EXPECT_EQ(pixelAt(grab(zev), 1, 12), clSilver);
}

}  // namespace
}  // namespace qy::test
