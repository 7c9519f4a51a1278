// Owner-drawn menu items: their size from the settings' font, and their
// look (background, accent bar, text, markers) checked on the pixels of
// items drawn into a bitmap.

#include <gtest/gtest.h>

#include "controls/vqgrafik.h"
#include "foundation/forms/vqform.h"
#include "platform/widgets/bitmap.h"
#include "platform/widgets/menus.h"
#include "tests/layout/layout_fixture.h"

namespace qy::test {
namespace {

// A TColor is 0x00BBGGRR, so this is a blue: red 0x20, green 0x50, blue 0xA0. It differs from the
// white, black, grey and silver the tests look for.
constexpr TColor kAccent = 0x00A05020;
constexpr QRect kItem(0, 0, 300, 30);

class MenuItems : public LayoutFixture {
 protected:
  MenuItems() { layout().EingCaptionPanelColor_gc = kAccent; }
  ~MenuItems() override { form->Free(); }

  // Expected positions go through the form's own conversion from units to pixels, so the checks
  // don't depend on the scale of the screen.
  int w(int n) { return form->Wert2ScreenX(n, eFontFaktorWidth); }
  int h(int n) { return form->Wert2ScreenX(n, eFontFaktorHeight); }

  TMenuItem* item(const QString& caption, bool enabled = true, bool checked = false) {
    // The form owns the item and frees it in the fixture's destructor, so tests can pass the
    // result straight on.
    auto* it = new TMenuItem(form);
    it->SetCaption(caption);
    it->SetEnabled(enabled);
    it->SetChecked(checked);
    return it;
  }

  QImage draw(TMenuItem* it, bool selected) {
    TBitmap bitmap(kItem.width(), kItem.height());
    oLayout->menuItems().GlobPopupDrawItem(it, bitmap.Canvas(), kItem, selected, form);
    return bitmap.image();
  }

  // The width of a text in the items' font (the settings' font at 1.1
  // times its size).
  int textWidth(const QString& text) {
    TBitmap bitmap(10, 10);
    TCanvas* c = bitmap.Canvas();
    c->Font()->SetName(oSetups->GetFontName());
    c->Font()->SetSize(form->RemFontX(1.1, c));
    return c->TextWidth(text);
  }

  // The first and last column in [from, to) holding a pixel that differs
  // from the background; -1, -1 for none.
  static std::pair<int, int> inkColumns(const QImage& image, int from, int to, TColor background) {
    int first = -1, last = -1;
    // The range is half open, and one differing pixel is enough for a column to count, hence the
    // break.
    for (int x = from; x < to; ++x)
      for (int y = 0; y < image.height(); ++y)
        if (pixelAt(image, x, y) != background) {
          if (first < 0) first = x;
          last = x;
          break;
        }
    return {first, last};
  }

  // Per column from the first to the last one with ink, the number of
  // pixels that differ from the background: the text's shape wherever it
  // stands.
  static QList<int> inkProfile(const QImage& image, int from, int to, TColor background) {
    QList<int> profile;
    for (int x = from; x < to; ++x) {
      int ink = 0;
      for (int y = 0; y < image.height(); ++y) ink += pixelAt(image, x, y) != background;
      // Blank columns before the first ink are left out, those between letters are kept as 0, and
      // the loop below drops the trailing ones. Columns 0 0 3 0 2 0 give 3 0 2.
      if (ink > 0 || !profile.isEmpty()) profile.append(ink);
    }
    while (!profile.isEmpty() && profile.last() == 0) profile.removeLast();
    return profile;
  }

  // The profile of a text in the items' font, black on white.
  QList<int> textProfile(const QString& text) {
    TBitmap bitmap(kItem.width(), kItem.height());
    TCanvas* c = bitmap.Canvas();
    c->Font()->SetName(oSetups->GetFontName());
    c->Font()->SetSize(form->RemFontX(1.1, c));
    c->Font()->SetColor(clBlack);
    // The position is of no matter as long as the text fits, since the profile drops the blank
    // columns on both sides and counts ink per column, not per row.
    c->TextOut(4, 2, text);
    return inkProfile(bitmap.image(), 0, kItem.width(), clWhite);
  }

  static bool holdsColour(const QImage& image, TColor colour) {
    for (int x = 0; x < image.width(); ++x)
      for (int y = 0; y < image.height(); ++y)
        if (pixelAt(image, x, y) == colour) return true;
    return false;
  }

  static TColor pixelAt(const QImage& image, int x, int y) { return fromQColor(image.pixelColor(x, y)); }

  // Made after the base class, so the services it needs are already up. It is a TvqForm because
  // the conversions w, h and RemFontX are asked of it.
  TvqForm* form = createForm<TvqForm>(Application);
};

TEST_F(MenuItems, SizeFollowsTheSettingsFontAtOneAndATenth) {
  TBitmap bitmap(10, 10);
  const QString longCaption = QStringLiteral("Sortieren nach Rufzeichen und Datum");
  const struct {
    // A height of -1 stands for one text line plus 8 units. It can only be worked out after the
    // call, from the font the measuring left on the canvas.
    QString caption;
    int width;
    int height;
  } cases[] = {
      {longCaption, w(20) + textWidth(longCaption) + w(40), -1},
      {QStringLiteral("Neu"), w(120), -1},  // a short caption still gets 120 units
      {QStringLiteral("-"), w(120), h(20)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    int width = 0, height = 0;
    oLayout->menuItems().GlobPopupMeasureItemallg(item(c.caption), bitmap.Canvas(), width, height, form);
    EXPECT_EQ(bitmap.Canvas()->Font()->Size(), 10);  // 1.1 x 9, rounded
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height >= 0 ? c.height : h(8) + bitmap.Canvas()->TextHeight("X"));
  }
  // The main-menu variant measures at the settings' size: 120 + 30 units
  // for a short caption, 1.3 lines high.
  int width = 0, height = 0;
  oLayout->menuItems().GlobHauptmenueMeasureItem(item("Neu"), bitmap.Canvas(), width, height, form);
  EXPECT_EQ(bitmap.Canvas()->Font()->Size(), 9);
  EXPECT_EQ(width, w(150));
  EXPECT_EQ(height, qRound(1.3 * bitmap.Canvas()->TextHeight("X")));
}

// Each row gives the item's state and what must be seen: the colour behind the text, whether the
// accent bar stands at the left, and the text colour. A disabled item that is selected gets the
// bar but keeps the white background and grey text.
TEST_F(MenuItems, BackgroundBarAndTextColoursByState) {
  const TColor light60 = oGrafik->GetColorProzent_gc(kAccent, 60);
  const TColor light70 = oGrafik->GetColorProzent_gc(kAccent, 70);
  const struct {
    const char* what;
    bool selected, enabled, checked;
    TColor background;  // right of the bar
    bool bar;
    TColor text;
  } cases[] = {
      {"plain", false, true, false, clWhite, false, clBlack},
      {"checked", false, true, true, light70, true, clBlack},
      {"selected", true, true, false, light60, true, oGrafik->GetColorSchwarzWeiss_gc(light60, 0)},
      {"disabled and selected", true, false, false, clWhite, true, clGray},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QImage picture = draw(item("Rufzeichen", c.enabled, c.checked), c.selected);
    // The sample lies between the 10 units of the bar and the text, which starts at 32 units, so
    // neither can hide the background.
    EXPECT_EQ(pixelAt(picture, w(20), 2), c.background);
    EXPECT_EQ(pixelAt(picture, 2, 2), c.bar ? kAccent : c.background);
    EXPECT_EQ(pixelAt(picture, w(10), 2), c.background);  // the bar is 10 units wide
    // One pixel of the pure text colour is enough, as smoothed edges of letters may have mixed
    // colours.
    EXPECT_TRUE(holdsColour(picture, c.text));
  }
}

TEST_F(MenuItems, CaptionMarkupDecidesTheText) {
  // The text starts at 32 units, and the submenu arrow has the last 21 units to itself. Looking at
  // the two ranges apart keeps the arrow out of the text's profile.
  const int textLeft = w(32), arrowLeft = kItem.width() - w(1) - w(20);
  const struct {
    // The markup is taken off before drawing: <h> gives capitals, and a closing > becomes the
    // arrow, but not on a heading. Datum gets a triangle, which points down with Esc behind it; a
    // trailing space keeps the triangle away.
    QString caption;
    bool selected;
    QString shown;
    bool arrow;
  } cases[] = {
      {"<h>Auswahl", true, "AUSWAHL", false},  // never highlighted
      {"Neu>", false, "Neu", true},
      {"<h>Neu>", false, "NEU", false},
      {"Datum", false, QStringLiteral("Datum \u25B3"), false},
      {"Datum Esc", false, QStringLiteral("Datum \u25BD"), false},
      {"Datum ", false, "Datum", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    const QImage picture = draw(item(c.caption), c.selected);
    EXPECT_EQ(pixelAt(picture, 2, 2), clWhite);  // no bar
    // Two pixels are allowed for the blank edge a font may leave before its first letter.
    EXPECT_LE(inkColumns(picture, textLeft, arrowLeft, clWhite).first - textLeft, 2);
    EXPECT_EQ(inkProfile(picture, textLeft, arrowLeft, clWhite), textProfile(c.shown));
    const auto arrow = inkColumns(picture, arrowLeft, kItem.width(), clWhite);
    EXPECT_EQ(arrow.first >= 0, c.arrow);
  }
  // The list panel's variant shows the marker whatever DatumZeichen says.
  TBitmap bitmap(kItem.width(), kItem.height());
  // The whole pictures are compared. The loop above has already shown that the one from draw
  // carries the triangle.
  oLayout->menuItems().GlobPopupDrawItemallg(item("Datum"), bitmap.Canvas(), kItem, false, form, false);
  EXPECT_EQ(bitmap.image(), draw(item("Datum"), false));
}

TEST_F(MenuItems, MainMenuItems) {
  // Only the second look takes its background from this setting, so it gets a colour of its own
  // that can't be confused with the accent.
  layout().Hintergrund_gc = 0x00604020;
  using Draw = void (MenuItemLook::*)(TObject*, TCanvas*, const QRect&, bool, TvqForm*) const;
  // The three drawing methods have the same signature, so a member pointer in each row lets one
  // loop check them all.
  const struct {
    const char* what;
    Draw draw;
    const char* caption;
    bool selected;
    TColor inside, edge;
  } cases[] = {
      {"plain", &MenuItemLook::GlobHauptmenueDrawItem, "Optionen", false, clWhite, clWhite},
      {"selected", &MenuItemLook::GlobHauptmenueDrawItem, "Optionen", true, oGrafik->GetColorProzent_gc(kAccent, 30),
       oGrafik->GetColorProzent_gc(kAccent, -20)},
      {"second look", &MenuItemLook::GlobHauptmenueDrawItem2, "Optionen", false,
       oGrafik->GetColorProzent_gc(0x00604020, 90), oGrafik->GetColorProzent_gc(0x00604020, 90)},
      {"button face", &MenuItemLook::GlobHauptmenueDrawItemw, "&Datei", false, ColorToRGB(clBtnFace),
       ColorToRGB(clBtnFace)},
      {"button face, selected", &MenuItemLook::GlobHauptmenueDrawItemw, "&Datei", true, kAccent, kAccent},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TBitmap bitmap(kItem.width(), kItem.height());
    (oLayout->menuItems().*c.draw)(item(QString::fromUtf8(c.caption)), bitmap.Canvas(), kItem, c.selected, form);
    const QImage picture = bitmap.image();
    // One sample lies near the right end, clear of the caption, the other on the corner. Only the
    // selected item of the first look has a frame that differs from its inside.
    EXPECT_EQ(pixelAt(picture, kItem.width() - 3, 3), c.inside);
    EXPECT_EQ(pixelAt(picture, 0, 0), c.edge);
  }
  TBitmap bitmap(kItem.width(), kItem.height());
  // With blanks around it the dash still counts as a separator here, drawn as a silver line
  // through the middle.
  oLayout->menuItems().GlobHauptmenueDrawItem(item(" - "), bitmap.Canvas(), kItem, false, form);
  EXPECT_EQ(pixelAt(bitmap.image(), kItem.width() / 2, kItem.height() / 2), clSilver);
}

TEST_F(MenuItems, DisabledHeadingSeparatorAndForeignSender) {
  // A disabled heading: the highlight colour on white, no bar.
  const QImage heading = draw(item("<h>Auswahl", false), true);
  EXPECT_EQ(pixelAt(heading, 2, 2), clWhite);
  EXPECT_TRUE(holdsColour(heading, ColorToRGB(clHighlight)));

  // A separator: a silver line from 12 units on, nothing else.
  const QImage line = draw(item("-"), true);
  const TColor selected = oGrafik->GetColorProzent_gc(kAccent, 60);
  // The line is centred in the item less one unit at top and bottom. At one pixel per unit that is
  // 1 + (30 - 2) / 2 = 15.
  const int middle = h(1) + (kItem.height() - 2 * h(1)) / 2;
  EXPECT_EQ(pixelAt(line, w(12), middle), clSilver);
  EXPECT_EQ(pixelAt(line, w(12) - 1, middle), selected);
  EXPECT_EQ(pixelAt(line, w(40), middle - 2), selected);
  // The search starts at 10 units to leave out the accent bar. At one pixel per unit the line runs
  // from column 12 to column 298, one unit short of the right edge.
  EXPECT_EQ(inkColumns(line, w(10), kItem.width(), selected), std::make_pair(w(12), kItem.width() - w(1) - 1));

  TBitmap bitmap(10, 10);
  int width = 0, height = 0;
  // The sender has to be a menu item. A form in its place must end in an exception, not in a size
  // left at 0.
  EXPECT_THROW(oLayout->menuItems().GlobPopupMeasureItem(form, bitmap.Canvas(), width, height, form), std::bad_cast);
}

}  // namespace
}  // namespace qy::test
