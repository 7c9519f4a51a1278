// The page layer: millimetres to printer pixels, margins, the page size in
// centimetres, the text cursor and its line step, the page break with its
// header callback, and text, lines, pictures and the page number placed
// on paper, read back from the printed PDF file.

#include <QImage>
#include <QRegularExpression>

#include "platform/widgets/application.h"
#include "platform/widgets/bitmap.h"
#include "platform/widgets/form.h"
#include "tests/output/printing_fixture.h"

namespace qy::test {
namespace {

using PageLayer = PrintingTest;

TEST_F(PageLayer, MillimetresToPixels) {
  TPrintSS& p = *oPrintSS;
  toPdf(600);
  EXPECT_EQ(p.konvmm2Pix(25.4, true, true), 600);
  EXPECT_EQ(p.konvmm2Pix(10, true, false), 709);  // with the left margin of 20 mm: 708.66
  EXPECT_EQ(p.konvmm2Pix(10, false, false), 827);  // with the top margin of 25 mm: 826.77
  EXPECT_EQ(p.konvmm2Pix(0.5, true, true), 12);   // 11.81
  EXPECT_DOUBLE_EQ(double(p.konvPix2mm(600, false)), 25.4);

  auto* form = createForm<TForm>(Application);
  form->SetPixelsPerInch(96);
  EXPECT_EQ(p.Screen2PrinterX(100, form), 625);
  EXPECT_EQ(p.Screen2PrinterY(10, form), 63);  // 62.5
  delete form;

  // Half pixels round to the even neighbour.
  toPdf(254);
  EXPECT_EQ(p.konvmm2Pix(0.25, true, true), 2);  // 2.5
  EXPECT_EQ(p.konvmm2Pix(0.75, true, true), 8);  // 7.5

  toPdf(300);
  EXPECT_EQ(p.measures().getLRandPix(), 236);
  EXPECT_EQ(p.measures().getRRandPix(), 236);
  EXPECT_EQ(p.measures().getORandPix(), 295);
  EXPECT_EQ(p.measures().getURandPix(), 236);
  EXPECT_EQ(p.measures().getPageWidthInnerPix(), p.measures().getPageWidthPix() - 472);
  EXPECT_EQ(p.measures().getPageHeightInnerPix(), p.measures().getPageHeightPix() - 531);
  // The paper less its printable area and its left edge: the right edge.
  EXPECT_NEAR(double(p.measures().getLeftMarginmm()), 5, 0.2);
  EXPECT_NEAR(double(p.measures().getRightMarginmm()), 5, 0.2);
  EXPECT_NEAR(double(p.measures().getPaperHeightmm()), 297, 0.3);
}

TEST_F(PageLayer, SettingsAndTheirDefaults) {
  TPrintSS& p = *oPrintSS;
  EXPECT_EQ(p.getPageHeightcm(), 29.7);
  EXPECT_EQ(p.getPageWidthcm(), 21);
  p.setPageWidthcm(0);
  EXPECT_EQ(p.setup().pagewidthcm, 21);
  p.setPageParam(10, 11, 12, 13, 1, 14.8, 0);
  EXPECT_EQ(p.setup().DruckLRandmm, 10);
  EXPECT_EQ(p.setup().DruckORandmm, 11);
  EXPECT_EQ(p.setup().DruckRRandmm, 12);
  EXPECT_EQ(p.setup().DruckURandmm, 13);
  EXPECT_EQ(p.setup().pagewidthcm, 14.8);
  EXPECT_EQ(p.setup().pageheightcm, 29.7);

  p.setup().DruckFName = u"Courier New"_s;
  p.setup().DruckFSize = 12;
  p.setup().DruckQuer = true;
  p.onPrintKopf = [] {};
  p.setlnParam(5, 6);
  p.resetPageParam(false);
  EXPECT_EQ(p.setup().DruckLRandmm, 20);
  EXPECT_EQ(p.setup().DruckRRandmm, 20);
  EXPECT_EQ(p.setup().DruckORandmm, 25);
  EXPECT_EQ(p.setup().DruckURandmm, 20);
  EXPECT_EQ(p.setup().DruckFName, u"Arial"_s);
  EXPECT_EQ(p.setup().DruckFSize, 10);
  EXPECT_EQ(p.setup().DruckFColor, 0);
  EXPECT_EQ(p.setup().DruckFStyle, 0);
  EXPECT_FALSE(p.setup().DruckQuer);
  EXPECT_FALSE(p.onPrintKopf);
  EXPECT_EQ(p.cursor().aktypix, 5);  // the cursor stays
  EXPECT_EQ(p.setup().pagewidthcm, 14.8);

  // An empty name and size 0 take the print font's; the fields stay.
  p.setup().DruckFName = u"DejaVu Serif"_s;
  p.setFontParam(QString(), 0, fsBold, clRed);
  TFont* font = p.getCanvas()->Font();
  EXPECT_EQ(font->Name(), u"DejaVu Serif"_s);
  EXPECT_EQ(font->Size(), 10);
  EXPECT_EQ(font->Style(), fsBold);
  EXPECT_EQ(font->Color(), clRed);
  p.setFontParam(u"DejaVu Sans"_s, 14, 0, clBlack);
  EXPECT_EQ(font->Name(), u"DejaVu Sans"_s);
  EXPECT_EQ(p.setup().DruckFName, u"DejaVu Serif"_s);
  QStringList fonts{u"vorher"_s};
  p.getFontsTS(&fonts);
  EXPECT_EQ(fonts.front(), u"vorher"_s);
  EXPECT_TRUE(fonts.contains(u"DejaVu Sans"_s));
  p.getFontsTS(nullptr);
}

TEST_F(PageLayer, NewLinePassesTheTallestWrappedBlock) {
  TPrintSS& p = *oPrintSS;
  toPdf(600);
  p.setFontParam(u"DejaVu Sans Mono"_s, 10, 0, clBlack);
  p.setlnParammm(10, 6, true, 1);
  EXPECT_EQ(p.cursor().aktypix, 236);
  EXPECT_EQ(p.cursor().aktzeilenhoehe, 142);
  EXPECT_NEAR(double(p.getAktYmm()), 10, 0.05);

  const int zeile = p.getTextHeight(u"X"_s) + p.konvmm2Pix(1, false, true);
  const double breite = double(p.konvPix2mm(p.getTextWidth(u"aaa "_s) + 1, true));
  p.BegindocPrim(u"Zeilen"_s);
  p.textoutxmm(0, u"aaa bbb ccc"_s, breite);  // three lines
  p.textoutxmm(40, u"aaa bbb"_s, breite);     // two lines beside them
  EXPECT_EQ(p.cursor().flexzeilenhoehe, 3 * zeile);
  p.newln();
  EXPECT_EQ(p.cursor().aktypix, 236 + 3 * zeile);
  EXPECT_EQ(p.cursor().flexzeilenhoehe, 0);
  ASSERT_LT(zeile, 142);
  p.textoutxmmln(0, u"kurz"_s, 50);  // one line, lower than a step
  EXPECT_EQ(p.cursor().aktypix, 236 + 3 * zeile + 142);
  p.textoutxmmln(0, u"ohne Spalte"_s, 0);
  EXPECT_EQ(p.cursor().aktypix, 236 + 3 * zeile + 284);
  p.incAktYPix(4);
  p.incAktYmm(25.4);
  EXPECT_EQ(p.cursor().aktypix, 236 + 3 * zeile + 284 + 604);
  p.setAktYmm(25.4);
  EXPECT_EQ(p.cursor().aktypix, 600);
  p.Enddoc();
}

TEST_F(PageLayer, PageBreakAndHeaderCallback) {
  TPrintSS& p = *oPrintSS;
  toPdf(300);
  int koepfe = 0;
  p.onPrintKopf = [&] { ++koepfe; };
  p.BegindocPrim(u"Umbruch"_s);
  p.setlnParam(0, 100);
  const int frei = p.measures().getPageHeightPix() - p.measures().getORandPix() - p.measures().getURandPix();

  p.cursor().aktypix = frei - 200;  // two more steps fit exactly
  EXPECT_FALSE(p.TestNeueSeite(2, true));
  EXPECT_EQ(koepfe, 0);
  p.cursor().aktypix = frei;  // no step: only the cursor itself must fit
  EXPECT_FALSE(p.TestNeueSeite(0, true));
  ++p.cursor().aktypix;
  EXPECT_TRUE(p.TestNeueSeite(0, true));
  EXPECT_EQ(p.getPageNumber(), 2);
  EXPECT_EQ(p.cursor().aktypix, 0);
  EXPECT_EQ(koepfe, 1);

  p.cursor().aktypix = frei - 199;
  EXPECT_TRUE(p.TestNeueSeite(2, false));  // due, but no new page asked for
  EXPECT_EQ(p.getPageNumber(), 2);
  EXPECT_EQ(p.cursor().aktypix, 0);
  EXPECT_EQ(koepfe, 2);
  p.Enddoc();
}

// Words of a printed page with their boxes in points: xMin, yMin, xMax,
// yMax.
QList<std::pair<QString, QRectF>> pdfWords(const QString& pdf, int page) {
  const QString html = poppler(u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, QString::number(page), u"-l"_s,
                                                QString::number(page), pdf, u"-"_s});
  static const QRegularExpression word(
      uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
  QList<std::pair<QString, QRectF>> words;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    words.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                        QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
  }
  return words;
}

QRectF wordBox(const QList<std::pair<QString, QRectF>>& words, const QString& text) {
  for (const auto& [w, box] : words)
    if (w == text) return box;
  ADD_FAILURE() << "no word " << text.toStdString();
  return QRectF();
}

TEST_F(PageLayer, TextLinesPictureAndPageNumberOnPaper) {
  SKIP_WITHOUT_POPPLER();
  TPrintSS& p = *oPrintSS;
  toPdf(300);
  p.setFontParam(u"DejaVu Sans"_s, 10, 0, clBlack);
  p.BegindocPrim(u"Seiten"_s);
  for (int page = 1; page < 12; ++page) p.newpage();
  ASSERT_EQ(p.getPageNumber(), 12);
  p.setlnParam(100, 50);
  p.textoutxymm(10, 20, u"Millimeter"_s);  // 30 mm and 45 mm from the printable corner
  p.textoutxpix(0, u"Cursor"_s);            // one step below the cursor
  p.linemm(0, 0, 50, 0);
  TBitmap bild(100, 50);
  bild.Canvas()->Brush()->SetColor(clRed);
  bild.Canvas()->FillRect(QRect(0, 0, 100, 50));
  // Not moved by the margins; 1000 x 500, centred in height.
  p.DruckeBildInRechteckPix(QRect(1000, 1500, 1000, 1000), &bild);
  p.printPageNumber(false);
  const int innerW = p.measures().getPageWidthInnerPix();
  const int innerH = p.measures().getPageHeightInnerPix();
  const int left = p.measures().getLeftMarginpix() + p.measures().getLRandPix();
  const int top = p.measures().getTopMarginpix() + p.measures().getORandPix();
  p.Enddoc();

  const auto words = pdfWords(printerDialogs.pdfFile, 12);
  const double pt = 72.0 / 300;
  // The page number: half a millimetre inside the right margin, one text
  // height above the bottom margin.
  const QRectF number = wordBox(words, u":12"_s);
  EXPECT_NEAR(number.right(), (left + innerW - p.konvmm2Pix(0.5, true, true)) * pt, 1.0);
  EXPECT_NEAR(number.bottom(), (top + innerH) * pt, 2.5);
  EXPECT_NEAR(wordBox(words, u"Seite"_s).bottom(), number.bottom(), 0.1);
  EXPECT_NEAR(wordBox(words, u"Millimeter"_s).left(), (p.measures().getLeftMarginpix() + 354) * pt, 1.0);
  EXPECT_NEAR(wordBox(words, u"Millimeter"_s).top(), (p.measures().getTopMarginpix() + 531) * pt, 2.5);
  EXPECT_NEAR(wordBox(words, u"Cursor"_s).left(), left * pt, 1.0);
  EXPECT_NEAR(wordBox(words, u"Cursor"_s).top(), (top + 150) * pt, 2.5);

  // The picture as the page shows it at 30 dpi (a tenth of the printer's).
  const QString png = folder.path() + u"seite12"_s;
  poppler(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"30"_s, u"-f"_s, u"12"_s, u"-l"_s, u"12"_s, u"-singlefile"_s,
                          printerDialogs.pdfFile, png});
  const QImage page(png + u".png"_s);
  ASSERT_FALSE(page.isNull());
  // 1000 x 500 from (1000, 1750) of the printable area.
  const int x = (p.measures().getLeftMarginpix() + 1500) / 10, y = p.measures().getTopMarginpix() / 10;
  const auto reddish = [&](int py) {
    const QColor c = page.pixelColor(x, py);
    return c.red() > 240 && c.green() < 16 && c.blue() < 16;
  };
  EXPECT_FALSE(reddish(y + 160));  // above the picture
  EXPECT_TRUE(reddish(y + 200));   // its middle
  EXPECT_FALSE(reddish(y + 240));  // below it
}

}  // namespace
}  // namespace qy::test
