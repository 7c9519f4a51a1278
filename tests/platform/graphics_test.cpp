// Bitmaps and their canvas (drawing outside any paint event), image lists
// and images.

#include <QImage>

#include "platform/widgets/bitmap.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/custom_control.h"
#include "platform/widgets/image.h"
#include "platform/widgets/image_list.h"
#include "tests/fixtures/platform/qt_print.h"
#include "tests/platform/layer_fixture.h"

namespace {

using namespace qy::test;
using Graphics = LayerTest;

QColor at(const TBitmap& bitmap, int x, int y) { return bitmap.image().pixelColor(x, y); }

TEST_F(Graphics, ABitmapCanvasDrawsAtAnyTime) {
  TBitmap bitmap(100, 60);
  EXPECT_EQ(at(bitmap, 50, 30), QColor(255, 255, 255));  // new bitmaps are white
  TCanvas* canvas = bitmap.Canvas();
  canvas->Brush()->SetColor(clNavy);
  canvas->FillRect(QRect(0, 0, 10, 10));
  canvas->Pen()->SetColor(clRed);
  canvas->Brush()->SetStyle(bsClear);
  canvas->Rectangle(20, 0, 30, 10);
  canvas->MoveTo(0, 20);
  canvas->LineTo(10, 20);
  canvas->FillGradient(QRect(0, 40, 100, 20), clBlack, clWhite, gdHorizontal);
  EXPECT_EQ(at(bitmap, 5, 5), QColor(0, 0, 128));
  EXPECT_EQ(at(bitmap, 20, 5), QColor(255, 0, 0));     // the outline
  EXPECT_EQ(at(bitmap, 25, 5), QColor(255, 255, 255));  // not filled
  EXPECT_EQ(at(bitmap, 9, 20), QColor(255, 0, 0));
  EXPECT_EQ(at(bitmap, 10, 20), QColor(255, 255, 255));  // the end point is left out
  EXPECT_LT(at(bitmap, 2, 50).red(), 20);
  EXPECT_GT(at(bitmap, 97, 50).red(), 235);
  EXPECT_EQ(canvas->Pixel(5, 5), clNavy);
  canvas->SetPixel(50, 10, clLime);
  EXPECT_EQ(canvas->Pixel(50, 10), clLime);

  // Text: measured, drawn with the brush behind it, and laid out in a rectangle.
  canvas->Font()->SetColor(clBlack);
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(clYellow);
  canvas->TextOut(40, 20, "Ab");
  EXPECT_EQ(canvas->PenPos(), QPoint(40 + canvas->TextWidth("Ab"), 20));
  EXPECT_EQ(at(bitmap, 40, 20 + canvas->TextHeight("Ab") - 1), QColor(255, 255, 0));
  QRect needed(0, 0, 40, 0);
  canvas->TextRect(needed, "eins zwei drei", tfWordBreak | tfCalcRect);
  EXPECT_EQ(needed.width(), 40);
  EXPECT_GE(needed.height(), 2 * canvas->TextHeight("X"));  // broken into lines
  QRect oneLine(0, 0, 200, 0);  // on one line it takes its own width
  canvas->TextRect(oneLine, "eins", tfWordBreak | tfCalcRect);
  EXPECT_EQ(oneLine.width(), canvas->TextWidth("eins"));

  // Growing keeps the picture; the new part is white.
  bitmap.SetSize(120, 60);
  EXPECT_EQ(at(bitmap, 5, 5), QColor(0, 0, 128));
  EXPECT_EQ(at(bitmap, 110, 5), QColor(255, 255, 255));
  savePicture(bitmap.image(), QStringLiteral("platform_bitmap_canvas"));
}

TEST_F(Graphics, TransparentBitmapsAndMaskedImagesLeaveTheirKeyColourOut) {
  TBitmap glyph(16, 16);
  glyph.Canvas()->Brush()->SetColor(clFuchsia);
  glyph.Canvas()->FillRect(QRect(0, 0, 16, 16));
  glyph.Canvas()->Brush()->SetColor(clGreen);
  glyph.Canvas()->FillRect(QRect(4, 4, 8, 8));
  glyph.SetTransparent(true);  // the key colour is the bottom-left pixel's
  EXPECT_EQ(glyph.TransparentColor(), clFuchsia);
  EXPECT_EQ(glyph.image().pixelColor(0, 0).alpha(), 0);
  EXPECT_EQ(glyph.image().pixelColor(5, 5), QColor(0, 128, 0));

  TImageList list(nullptr);
  glyph.SetTransparent(false);
  EXPECT_EQ(list.AddMasked(glyph, clDefault), 0);
  TBitmap target(20, 20);
  target.Canvas()->Brush()->SetColor(clWhite);
  list.Draw(target.Canvas(), 2, 2, 0);
  EXPECT_EQ(at(target, 3, 3), QColor(255, 255, 255));  // masked out
  EXPECT_EQ(at(target, 8, 8), QColor(0, 128, 0));
  target.Canvas()->FillRect(QRect(0, 0, 20, 20));
  list.Draw(target.Canvas(), 2, 2, 0, false);  // disabled: grey and faded
  const QColor faded = at(target, 8, 8);
  EXPECT_EQ(faded.red(), faded.green());
  EXPECT_GT(faded.red(), 128);
  TBitmap copy;
  EXPECT_TRUE(list.GetBitmap(0, &copy));
  EXPECT_EQ(QSize(copy.Width(), copy.Height()), QSize(16, 16));
  EXPECT_FALSE(list.GetBitmap(1, &copy));
}

TEST_F(Graphics, ImageFitsStretchesAndCentresItsPicture) {
  auto* image = qy::build<TImage>(form, "imgeinmulti", form, {8, 8, 60, 40});
  TBitmap picture(20, 10);
  picture.Canvas()->Brush()->SetColor(clRed);
  picture.Canvas()->FillRect(QRect(0, 0, 20, 10));
  image->SetPicture(picture);
  image->SetColor(clWhite);
  showForm(form);
  EXPECT_EQ(grab(image).pixelColor(30, 20), QColor(255, 255, 255));
  image->SetStretch(true);
  EXPECT_EQ(grab(image).pixelColor(55, 35), QColor(255, 0, 0));
  image->SetProportional(true);  // 60 x 30, centred
  EXPECT_EQ(grab(image).pixelColor(30, 2), QColor(255, 255, 255));
  EXPECT_EQ(grab(image).pixelColor(30, 20), QColor(255, 0, 0));
  image->SetAutoSize(true);
  EXPECT_EQ(image->BoundsRect(), QRect(8, 8, 20, 10));
}

// A control's canvas draws only while its paint lasts: after a paint whose
// handler failed it holds no painter, so drawing afterwards does nothing
// instead of reaching a painter that is gone; the next paint draws again.
TEST_F(Graphics, AControlCanvasKeepsNoPainterAfterAFailedPaint) {
  auto* box = qy::build<TPaintBox>(form, "box", form, {8, 8, 60, 40});
  bool fail = true;
  int failed = 0;
  box->OnPaint = [&](TObject*) {
    box->Canvas()->Brush()->SetColor(clRed);
    box->Canvas()->FillRect(QRect(0, 0, 60, 40));
    if (fail) {
      ++failed;
      throw std::runtime_error("paint failed");
    }
  };
  showForm(form);
  failed = 0;
  box->Invalidate();
  ASSERT_TRUE(processEventsUntil([&] { return failed > 0; }));
  EXPECT_EQ(box->Canvas()->painter(), nullptr);
  box->Canvas()->FillRect(QRect(0, 0, 10, 10));
  fail = false;
  EXPECT_EQ(grab(box).pixelColor(30, 20), QColor(255, 0, 0));
  EXPECT_EQ(box->Canvas()->painter(), nullptr);
}

}  // namespace
