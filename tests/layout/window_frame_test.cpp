// The frame of a list window in the new layout: the bottom panel's height
// and the button bar's place by screen, the frame's patterns and margins,
// the bar's buttons and the host's picture names.

#include <gtest/gtest.h>

#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqpanel.h"
#include "controls/vqgrafik.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/image_list.h"
#include "platform/widgets/virtual_image.h"
#include "tests/fixtures/windows/text_contrast.h"
#include "tests/layout/form_fixture.h"

namespace qy::test {
namespace {

// A list window's frame: the page panel with the title panel on top and,
// inside a frame panel at the bottom, the bottom panel with its bevels
// and button bar of two buttons.
class FrameWindow : public TvqForm {
 public:
  explicit FrameWindow(TComponent* owner) : TvqForm(owner) {
    SetCaption(QStringLiteral("Contest-Logs"));
    SetBounds(40, 40, 700, 420);
    pForm = build<TvqPaintPanel>(this, "pForm", this, {}, alClient);
    oben = build<TPanel>(this, "panelCallListoben", pForm, {0, 0, 0, 60}, alTop);
    rahmen = build<TPanel>(this, "panelRahmen", pForm, {0, 0, 0, 200}, alBottom);
    unten = build<TvqPaintPanel>(this, "panelunten", rahmen, {0, 0, 0, 100}, alBottom);
    bevel1 = build<TBevel>(this, "bevelunten", unten, {0, 0, 600, 2});
    bevel2 = build<TBevel>(this, "bevelunten2", unten, {0, 60, 600, 2});
    bar = build<TvqPaintPanel>(this, "panelbuttonsqy4", unten, {0, 10, 600, 50});
    neu = build<TvqBitBtn>(this, "btnNeu", bar, {10, 5, 100, 40}, QStringLiteral("&Neu"));
    loeschen = build<TvqBitBtn>(this, "btnLoeschen", bar, {120, 5, 100, 40}, QStringLiteral("&Löschen"));
  }

  TvqPaintPanel *pForm, *unten, *bar;
  TPanel *oben, *rahmen;
  TBevel *bevel1, *bevel2;
  TvqBitBtn *neu, *loeschen;
};

class WindowFrame : public FormFixture {};

TEST_F(WindowFrame, BottomPanelAndButtonBarFollowTheRequestedHeightAndTheScreen) {
  const struct {
    int screenHeight, requested;
    int panel, barTop, barHeight;
  } cases[] = {
      {1080, 120, 120, 32, 75},  {800, 120, 80, 10, 70},    {1080, 130, 130, 10, 120},
      {1080, 121, 121, 32, 89},  {1080, 200, 200, 32, 155}, {1080, 170, 170, 32, 125},
      {800, 170, 140, 32, 108},  {800, 180, 150, 10, 140},  {800, 160, 160, 10, 115},
  };
  for (const auto& c : cases) {
    useDesktop(1920, c.screenHeight);
    auto* form = newForm<TvqForm>();
    auto* panel = build<TPanel>(form, "panelunten", form, {0, 0, 400, 10});
    auto* bar = build<TPanel>(form, "panelbuttonsqy4", panel, {0, 0, 400, 10});
    oLayout->windowFrame().AnpassungPanelUnten(form, c.requested, panel, bar);
    EXPECT_EQ(panel->Height(), c.panel) << c.screenHeight << " " << c.requested;
    EXPECT_EQ(bar->Top(), c.barTop) << c.screenHeight << " " << c.requested;
    EXPECT_EQ(bar->Height(), c.barHeight) << c.screenHeight << " " << c.requested;
    // Without a bar only the panel changes; without a panel only the bar.
    oLayout->windowFrame().AnpassungPanelUnten(form, c.requested, panel, nullptr);
    oLayout->windowFrame().AnpassungPanelUnten(form, c.requested, nullptr, bar);
    EXPECT_EQ(bar->Height(), c.barHeight);
  }
}

TEST_F(WindowFrame, FormLayoutQy5GivesTheFrameItsPatternsMarginsAndTitle) {
  layout().Layoutqy5_intern = 1;
  auto* form = newForm<FrameWindow>();
  oLayout->windowFrame().FormLayoutQy5(form->bevel1, form->bevel2, form->unten, form->bar, 0, form->pForm, form->oben,
                                       form, false, true, false);
  showForm(form);
  EXPECT_EQ(form->pForm->Muster, ePaintPSeiten);
  EXPECT_FALSE(form->bevel1->Visible());
  EXPECT_FALSE(form->bevel2->Visible());
  // Inside a panel the bottom panel keeps margins to the page around it.
  EXPECT_EQ(form->unten->Muster, ePaintPSeiten);
  EXPECT_EQ(form->bar->Muster, ePaintPSeiten);
  EXPECT_TRUE(form->unten->AlignWithMargins());
  EXPECT_EQ(form->unten->Margins(), QMargins(35, 15, 35, 5));
  EXPECT_EQ(form->unten->Height(), 120);  // the default height on a large screen
  EXPECT_EQ(form->bar->Top(), 32);
  EXPECT_EQ(form->bar->Height(), 75);
  // The bar's buttons show the bar around their faces, and their captions
  // read on it in the picture.
  const TColor text = oGrafik->GetColorSchwarzWeiss_gc(form->bar->Color(), 0);
  for (TvqBitBtn* b : {form->neu, form->loeschen}) {
    EXPECT_EQ(b->zeigehauptuntergrund_startseiten, eButtonUntergrund_AllPseiten);
    EXPECT_EQ(b->Font()->Color(), text);
  }
  EXPECT_EQ(oLayout->titleBands().LastGradientPanel.get(), form->oben);  // the full-page title
  const QImage picture(saveScreen(form, QStringLiteral("layout_window_frame")));
  for (TvqBitBtn* b : {form->neu, form->loeschen})
    EXPECT_GE(textContrast(picture, placeIn(form, b).adjusted(6, 6, -6, -6)), 4.5) << b->Name().toStdString();

  // Directly on the window, with the pattern but a title head: the light
  // pattern and no margins.
  auto* second = newForm<FrameWindow>();
  second->unten->SetParent(second);
  oLayout->windowFrame().FormLayoutQy5(nullptr, nullptr, second->unten, second->bar, 0, nullptr, second->oben, second,
                                       false, true, false);
  EXPECT_EQ(second->unten->Muster, ePaintPSeitenHell);
  EXPECT_EQ(second->bar->Muster, ePaintPSeitenHell);
  EXPECT_FALSE(second->unten->AlignWithMargins());
}

TEST_F(WindowFrame, ChangebtnRestylesTheBarsButtonsAtAnyDepth) {
  auto* form = newForm<FrameWindow>();
  form->bar->SetColor(clWhite);
  auto* inner = build<TPanel>(form, "inner", form->bar, {240, 5, 200, 40});
  inner->SetColor(clNavy);
  auto* deep = build<TvqBitBtn>(form, "btnDeep", inner, {0, 0, 100, 40});
  TImageList list(form);
  const struct {
    TvqBitBtn* button;
    TvqBitBtnKind kind;
    QString before, after;
  } cases[] = {
      {form->neu, bkCustom, QStringLiteral("Neu_b_schwarz"), QStringLiteral("Schalter\\Neu_schwarz")},
      {form->loeschen, bkCustom, QStringLiteral("Loeschen"), QStringLiteral("Loeschen_schwarz")},
      {deep, bkCustom, QStringLiteral("Export_k_weiss_n"), QStringLiteral("Schalter\\Export_weiss")},
  };
  for (const auto& c : cases) {
    c.button->SetvqKind(c.kind);
    c.button->SetNamedImages(&list);
    TImageNames names;
    names.Image = c.before;
    c.button->SetImageNames(names);
  }
  deep->SetLayout(blGlyphTop);
  oLayout->windowFrame().changebtn(form, form->bar, true, 11);
  for (const auto& c : cases) {
    EXPECT_EQ(c.button->ImageNames().Image, c.after) << c.before.toStdString();
    EXPECT_EQ(c.button->Font()->Size(), 11);
  }
  // The pattern paints no page behind the buttons: the font reads on the
  // panel each stands on, black on the white bar and white on the navy one,
  // and the pictures match the font.
  EXPECT_EQ(form->neu->Font()->Color(), clBlack);
  EXPECT_EQ(deep->Font()->Color(), clWhite);
  EXPECT_EQ(deep->Spacing(), 12);  // a glyph above the caption
  EXPECT_EQ(form->neu->Spacing(), 4);

  // Without the pattern too the font follows its panel; a button of a kind
  // of its own keeps its picture name.
  auto* ok = build<TvqBitBtn>(form, "btnOK", inner, {100, 0, 100, 40});
  ok->SetvqKind(bkOK);
  ok->SetNamedImages(&list);
  TImageNames okNames;
  okNames.Image = QStringLiteral("OK_b_weiss");
  ok->SetImageNames(okNames);
  oLayout->windowFrame().changebtn(form, form->bar, false, 0);
  EXPECT_EQ(ok->Font()->Color(), clWhite);
  EXPECT_EQ(ok->ImageNames().Image, QStringLiteral("OK_b_weiss"));
  EXPECT_EQ(form->neu->Font()->Color(), clBlack);
  EXPECT_EQ(form->neu->Font()->Size(), 11);
}

TEST_F(WindowFrame, ImageNamesAreCheckedAgainstTheCollection) {
  TImageCollection collection(nullptr);
  collection.Add(QStringLiteral("Neu"), QImage(8, 8, QImage::Format_ARGB32));
  TImageList list(nullptr);
  const struct {
    TImageCollection* collection;
    TImageList* list;
    QString name, result;
  } cases[] = {
      {&collection, &list, QStringLiteral("Neu"), QStringLiteral("Neu")},
      {&collection, &list, QStringLiteral("Schalter\\Neu"), QStringLiteral("Schalter\\Neu")},
      {&collection, &list, QStringLiteral("Alt"), QString()},
      {&collection, nullptr, QStringLiteral("Neu"), QString()},
      {nullptr, &list, QStringLiteral("Neu"), QString()},
  };
  for (const auto& c : cases)
    EXPECT_EQ(oLayout->windowFrame().CheckImagenameRechts(c.collection, c.list, c.name), c.result)
        << c.name.toStdString();
}

}  // namespace
}  // namespace qy::test
