// The picture checks every saved window picture passes: each finds what it
// looks for in a small window and leaves alone what reads, scrolls or
// shows nothing on purpose.

#include <QApplication>
#include <QFont>
#include <QPalette>

#include "platform/widgets/builder.h"
#include "platform/widgets/custom_control.h"
#include "platform/widgets/graphics.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/readable_colours.h"
#include "platform/widgets/scroll_box.h"
#include "tests/fixtures/windows/picture_checks.h"
#include "tests/platform/layer_fixture.h"

namespace {

using namespace qy::test;

using PictureChecks = LayerTest;

QStringList namesIn(const QStringList& found) {
  QStringList names;
  for (const QString& f : found) names << f.section(u':', 0, 0);
  names.removeDuplicates();
  names.sort();
  return names;
}

TLabel* label(TForm* form, const QString& name, TWinControl* parent, QPoint at, TColor ink, int pixels = 12,
              bool bold = false) {
  auto* l = qy::build<TLabel>(form, name, parent, {at.x(), at.y(), 0, 0}, QStringLiteral("Rufzeichen"));
  l->Font()->SetHeight(-pixels);
  if (bold) l->Font()->SetStyle(fsBold);
  l->Font()->SetColor(ink);
  return l;
}

// White reads at 1.6:1 on light grey and at 4:1 on mid grey: too little for
// ordinary text, enough for large text (18 points, or 14 points bold). A
// disabled control's text and a lettering that reads through one of its
// layers pass.
TEST_F(PictureChecks, TextsThatReadTooFaintlyOnWhatTheyStandOn) {
  auto* light = qy::build<TPanel>(form, "pLight", form, {0, 0, 420, 100});
  light->SetColor(0xCCCCCC);
  auto* mid = qy::build<TPanel>(form, "pMid", form, {0, 100, 420, 120});
  mid->SetColor(0x808080);
  label(form, "lOnLight", light, {10, 10}, clWhite);
  label(form, "lDisabled", light, {10, 40}, clWhite)->SetEnabled(false);
  for (const int i : {0, 1}) {
    // A grey lettering on the light grey, raised by a black shadow.
    auto* layer = label(form, QStringLiteral("lLettering%1").arg(i), light, {200 + i, 10 + i}, i ? 0xDDDDDD : clBlack);
    layer->SetTransparent(true);
  }
  label(form, "lSmall", mid, {10, 10}, clWhite);
  label(form, "lLarge", mid, {10, 40}, clWhite, 24);
  label(form, "lLargeBold", mid, {10, 80}, clWhite, 19, true);
  showForm(form);
  EXPECT_EQ(namesIn(faintTexts(form, grab(form))), QStringList({"lOnLight", "lSmall"}));
}

// A text the control that paints it cuts at its right edge, where nothing
// scrolls to it; a caption too long for its label is the text-fit check's.
// A list cuts an entry at its edge without a "…" even where its scroll bar
// pages to the rest.
TEST_F(PictureChecks, TextsCutAtTheRightEdgeOfWhatPaintsThem) {
  auto* cells = qy::build<TPaintBox>(form, "pbCells", form, {10, 10, 120, 20});
  cells->OnPaint = [cells](TObject*) { cells->Canvas()->TextOut(60, 2, QStringLiteral("Deutschland")); };
  auto* fits = qy::build<TPaintBox>(form, "pbFits", form, {10, 40, 200, 20});
  fits->OnPaint = [fits](TObject*) { fits->Canvas()->TextOut(4, 2, QStringLiteral("Deutschland")); };
  auto* cut = qy::build<TLabel>(form, "lCut", form, {10, 70, 0, 0}, QStringLiteral("Deutschland"));
  cut->SetAutoSize(false);
  cut->SetWidth(30);
  auto* list = qy::build<TListBox>(form, "lbFolders", form, {10, 100, 90, 80});
  list->Items()->Assign({QStringLiteral("Computer"), QStringLiteral("test_desktop_folder")});
  showForm(form);
  EXPECT_EQ(namesIn(textsCutAtRightEdge(form)), QStringList({"lbFolders", "pbCells"}));
}

// A control that hangs out of its window; one parked wholly outside does
// not show, and the content of a scroll box pages.
TEST_F(PictureChecks, ControlsPartlyOutsideTheirWindow) {
  form->SetClientWidth(300);
  form->SetClientHeight(200);
  qy::build<TPanel>(form, "pHanging", form, {250, 10, 100, 30});
  qy::build<TPanel>(form, "pParked", form, {-500, -500, 100, 30});
  auto* box = qy::build<TScrollBox>(form, "sbPages", form, {10, 60, 150, 100});
  qy::build<TPanel>(form, "pPaged", box, {100, 10, 200, 300});
  showForm(form);
  EXPECT_EQ(namesIn(controlsOutside(form)), QStringList({"pHanging"}));
}

// A panel that shows one colour over most of it, and a list without
// items; content with a margin around it, a list with an item and a panel
// blank by design pass.
TEST_F(PictureChecks, AreasThatShowNothing) {
  form->SetClientWidth(800);
  form->SetClientHeight(300);
  form->SetColor(clWhite);
  qy::build<TPanel>(form, "pEmpty", form, {0, 0, 260, 300})->SetColor(0xE0C0A0);
  auto* framed = qy::build<TPanel>(form, "pFramed", form, {260, 0, 260, 300});
  framed->SetColor(0xE0C0A0);
  qy::build<TPanel>(framed, "pContent", framed, {40, 40, 180, 220});
  auto* blank = qy::build<TPanel>(form, "pBlankByDesign", form, {520, 0, 280, 130});
  blank->SetColor(0xA0C0E0);
  showsNothingByDesign(blank);
  qy::build<TListBox>(form, "lbNoItems", form, {520, 130, 280, 170});
  showForm(form);
  EXPECT_EQ(namesIn(emptyAreas(form, grab(form))), QStringList({"lbNoItems", "pEmpty"}));
  qy::test::find<TListBox>(form, "lbNoItems")->Items()->Add(QStringLiteral("CALL"));
  EXPECT_EQ(namesIn(emptyAreas(form, grab(form))), QStringList({"pEmpty"}));
}

// The ink nearest to a colour that reads on a background, and the shade of
// a background nearest to it on which an ink reads; the layer writes a
// control's text so, and the desktop's selection reads.
TEST_F(PictureChecks, ReadableInksAndBackgroundsAreTheNearestThatRead) {
  const TColor red = qy::readableInk(clRed, clWhite);
  EXPECT_NE(red, clRed);
  EXPECT_GE(qy::contrastOf(red, clWhite), 4.5);
  EXPECT_EQ(qy::toQColor(red).hslHue(), 0);
  EXPECT_GT(qy::toQColor(red).lightness(), 100);  // a red still, a little darker
  EXPECT_EQ(qy::readableInk(clMaroon, clWhite), clMaroon);  // reads already
  const TColor grey = qy::readableBackground(0xBBBBBB, clWhite);
  EXPECT_GE(qy::contrastOf(grey, clWhite), 4.5);
  EXPECT_LT(qy::contrastOf(qy::toQColor(grey).lighter(103).rgb() & 0xFFFFFF, clWhite), 4.5);  // the nearest
  EXPECT_EQ(qy::readableRatio(QFont(QStringLiteral("DejaVu Sans"), 18)), 3.0);
  EXPECT_EQ(qy::readableRatio(QFont(QStringLiteral("DejaVu Sans"), 12)), 4.5);

  auto* on = qy::build<TPanel>(form, "pWhite", form, {0, 0, 420, 100});
  on->SetColor(clWhite);
  auto* grauerWert = label(form, "lGrey", on, {10, 10}, clGray);
  EXPECT_EQ(grauerWert->Font()->Color(), clGray);  // the colour it was given
  EXPECT_GE(qy::contrastOf(grauerWert->ReadableInk(clGray, grauerWert->ShownBackground()), clWhite), 4.5);
  EXPECT_EQ(grauerWert->ReadableInk(clWhite, clWhite), clWhite);  // black and white are the rule's
  showForm(form);
  EXPECT_TRUE(faintTexts(form, grab(form)).isEmpty());

  const QPalette palette = QApplication::palette();
  EXPECT_GE(qy::contrastOf(qy::fromQColor(palette.color(QPalette::Highlight)),
                           qy::fromQColor(palette.color(QPalette::HighlightedText))),
            4.5);
}

}  // namespace
