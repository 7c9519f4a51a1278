/*
 * Places text, lines and pictures on the printed page and hands them to the printer object. Most
 * drawing calls take positions relative to the margins and add the left and top margin themselves.
 * Line-by-line output shares a cursor, whose height counts from the top margin: text is put out
 * one step below it, newln moves it on, and TestNeueSeite, asked before a row, starts a new page
 * and calls the header callback when the room runs out. Millimetres become pixels by the printer's
 * resolution, which differs by direction.
 */
#include "output/printing/print_ss.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/bitmap.h"
#include "platform/widgets/form.h"

using namespace Qt::StringLiterals;

TPrintSS* oPrintSS = nullptr;

// choice_ is bound to the printer object, so drucker has to be initialised first; C++ takes that
// order from the member declarations, not from this list.
TPrintSS::TPrintSS() : drucker(std::make_unique<TPrinterSS>()), choice_(*drucker), measures_(*this) {
  resetPageParam(true);
}

TPrintSS::~TPrintSS() = default;

// Also drops the header callback, so a new job does not call the last one's header; a caller sets
// its own after this. The paper size stays as it was.
void TPrintSS::resetPageParam(bool /*start*/) {
  setup_.DruckLRandmm = 20;
  setup_.DruckRRandmm = 20;
  setup_.DruckORandmm = 25;
  setup_.DruckURandmm = 20;
  setup_.DruckFName = u"Arial"_s;
  setup_.DruckFSize = 10;
  setup_.DruckFColor = 0;
  setup_.DruckFStyle = 0;
  setup_.DruckQuer = false;
  onPrintKopf = nullptr;
}

void TPrintSS::setPageParamPrim(double lrand, double orand, double rrand, double urand, double /*zeilenabstand*/) {
  setup_.DruckLRandmm = lrand;
  setup_.DruckORandmm = orand;
  setup_.DruckRRandmm = rrand;
  setup_.DruckURandmm = urand;
}

void TPrintSS::setPageParam(double lrand, double orand, double rrand, double urand, double zeilenabstand,
                            double pagewidthcm_, double pageheightcm_) {
  setPageParamPrim(lrand, orand, rrand, urand, zeilenabstand);
  setPageWidthcm(pagewidthcm_);
  setPageHeightcm(pageheightcm_);
}

// A size of 0 means not set and yields A4, 21 x 29.7 cm; the setters store the same default.
double TPrintSS::getPageWidthcm() const { return setup_.pagewidthcm == 0 ? 21 : setup_.pagewidthcm; }

void TPrintSS::setPageWidthcm(double d) { setup_.pagewidthcm = d == 0 ? 21 : d; }

double TPrintSS::getPageHeightcm() const { return setup_.pageheightcm == 0 ? 29.7 : setup_.pageheightcm; }

void TPrintSS::setPageHeightcm(double d) { setup_.pageheightcm = d == 0 ? 29.7 : d; }

// In pixels and for the font set at the moment, so the font has to be chosen first: a height of 80
// with a spacing of 1.2 gives 96.
double TPrintSS::getZeilenhoehe(double zeilenabstand) { return getTextHeight(u"X"_s) * zeilenabstand; }

// An empty name or a size of 0 takes the page's default; style and colour are passed on as given.
void TPrintSS::setFontParam(const QString& FontName, int FontSize, TFontStyles FontStyle, TColor FontColor) {
  drucker->setFontParam(FontName.isEmpty() ? setup_.DruckFName : FontName, FontSize == 0 ? setup_.DruckFSize : FontSize,
                        FontStyle, FontColor);
}

void TPrintSS::setPenParam(TColor PColor, int PWidth, TPenStyle PStyle) {
  drucker->setPenParam(PColor, PStyle, PWidth);
}

void TPrintSS::setBrushParam(TColor BColor, TBrushStyle BStyle) { drucker->setBrushParam(BColor, BStyle); }

// ---- Conversions

int TPrintSS::konvmm2Pix(long double e, bool horiz, bool absolut) {
  const int dpi = horiz ? drucker->getLogpixelsX() : drucker->getLogpixelsY();
  // A position counts from the margin, a length does not. At 600 dpi with a left margin of 20 mm,
  // 10 mm is 709 pixels as a position (30 mm) and 236 as a length.
  const long double m = absolut ? 0 : horiz ? setup_.DruckLRandmm : setup_.DruckORandmm;
  // In extended precision, so that a conversion that is exactly half a
  // pixel rounds to the even neighbour.
  return static_cast<int>(std::nearbyint(dpi * (e + m) / 25.4L));
}

// Subtracts no margin, so it reverses the conversion of lengths, not that of positions.
long double TPrintSS::konvPix2mm(int i, bool horiz) {
  const int dpi = horiz ? drucker->getLogpixelsX() : drucker->getLogpixelsY();
  return i * 25.4L / dpi;
}

// Scales by the ratio of the resolutions: 100 pixels on a 96 dpi form are 625 on a 600 dpi
// printer.
int TPrintSS::Screen2PrinterX(int screenx, TForm* f) {
  return qy::mulDiv(screenx, drucker->getLogpixelsX(), f->PixelsPerInch());
}

int TPrintSS::Screen2PrinterY(int screeny, TForm* f) {
  return qy::mulDiv(screeny, drucker->getLogpixelsY(), f->PixelsPerInch());
}

// ---- Cursor and lines

void TPrintSS::setlnParam(int start, int step) {
  cursor_.aktypix = start;
  cursor_.aktzeilenhoehe = step;
}

// start counts from the top margin, so it is converted as a length; the output calls add the
// margin later.
void TPrintSS::setlnParammm(double start, double step, bool flexibel, double zeilenabstand) {
  cursor_.aktypix = konvmm2Pix(start, false, true);
  cursor_.aktzeilenhoehe = konvmm2Pix(step, false, true);
  cursor_.zeilenhoeheflexibel = flexibel;
  cursor_.flexzeilenabstand = zeilenabstand;
}

long double TPrintSS::getAktYmm() { return konvPix2mm(cursor_.aktypix, false); }

void TPrintSS::setAktYmm(double mm) { cursor_.aktypix = konvmm2Pix(mm, false, true); }

// Each call rounds on its own: at 600 dpi ten steps of 1 mm move the cursor 240 pixels, one step
// of 10 mm moves it 236.
void TPrintSS::incAktYmm(double mm) { cursor_.aktypix += konvmm2Pix(mm, false, true); }

void TPrintSS::incAktYPix(int p) { cursor_.aktypix += p; }

// Moves on by the tallest wrapped text of the row, or by the fixed step if that is larger. The
// height is then cleared, so that it does not stretch the next row.
void TPrintSS::newln() {
  cursor_.aktypix +=
      cursor_.flexzeilenhoehe > cursor_.aktzeilenhoehe ? cursor_.flexzeilenhoehe : cursor_.aktzeilenhoehe;
  cursor_.flexzeilenhoehe = 0;
}

bool TPrintSS::TestNeueSeite(int AnzZeilen, bool NewPage) {
  const int frei = measures_.getPageHeightPix() - measures_.getORandPix() - measures_.getURandPix();
  // A row that ends exactly at the bottom margin still fits: with 6000 pixels free, the cursor at
  // 5900 and a step of 100, one row stays and two need a new page.
  if (frei >= cursor_.aktypix + AnzZeilen * cursor_.aktzeilenhoehe) return false;
  if (NewPage) newpage();
  // The cursor is reset before the header is called, so the header starts at the top margin and
  // the rows go on from where it leaves the cursor. This happens without NewPage too; only the
  // page feed is left out.
  cursor_.aktypix = 0;
  if (onPrintKopf) onPrintKopf();
  return true;
}

// ---- Text

void TPrintSS::textoutxypix(int x, int y, const QString& s) {
  drucker->textout(x + measures_.getLRandPix(), y + measures_.getORandPix(), s);
}

// One step below the cursor, unlike textrectxpix, which starts at the cursor itself.
void TPrintSS::textoutxpix(int x, const QString& s) {
  drucker->textout(x + measures_.getLRandPix(), measures_.getORandPix() + cursor_.aktypix + cursor_.aktzeilenhoehe, s);
}

void TPrintSS::textoutxpixln(int x, const QString& s) {
  textoutxpix(x, s);
  newln();
}

void TPrintSS::textrectxpix(const QRect& tr, int x, int y, const QString& s) {
  const int dy = measures_.getORandPix() + cursor_.aktypix;
  drucker->textrect(tr.translated(measures_.getLRandPix(), dy), x + measures_.getLRandPix(), y + dy, s);
}

void TPrintSS::textoutxymm(double x, double y, const QString& s) {
  drucker->textout(konvmm2Pix(x, true, false), konvmm2Pix(y, false, false), s);
}

void TPrintSS::textoutxmm(double x, const QString& s, double breite) {
  const int px = konvmm2Pix(x, true, true) + measures_.getLRandPix();
  const int py = measures_.getORandPix() + cursor_.aktypix + cursor_.aktzeilenhoehe;
  // No width means no wrapping, and the row keeps its fixed step.
  if (breite <= 0) {
    drucker->textout(px, py, s);
    return;
  }
  const int hoehe = drucker->textoutbreite(px, py, s, konvmm2Pix(breite, true, true), cursor_.zeilenhoeheflexibel,
                                           konvmm2Pix(cursor_.flexzeilenabstand, false, true));
  // Keeps the greatest height among the texts of one row: with a step of 50, columns 90 and 140
  // high make newln move by 140.
  if (hoehe > cursor_.aktzeilenhoehe && hoehe > cursor_.flexzeilenhoehe) cursor_.flexzeilenhoehe = hoehe;
}

void TPrintSS::textoutxmmln(double x, const QString& s, double breite) {
  textoutxmm(x, s, breite);
  newln();
}

int TPrintSS::getTextHeight(const QString& s) { return drucker->textheight(s); }
int TPrintSS::getTextWidth(const QString& s) { return drucker->textwidth(s); }
long double TPrintSS::getTextHeightmm(const QString& s) { return konvPix2mm(getTextHeight(s), false); }
long double TPrintSS::getTextWidthmm(const QString& s) { return konvPix2mm(getTextWidth(s), true); }

// ---- Drawing

void TPrintSS::linepix(int x1, int y1, int x2, int y2) {
  drucker->MoveTo(x1 + measures_.getLRandPix(), y1 + measures_.getORandPix());
  drucker->LineTo(x2 + measures_.getLRandPix(), y2 + measures_.getORandPix());
}

// The conversion adds the margins here, so they must not be added again as in linepix.
void TPrintSS::linemm(double x1, double y1, double x2, double y2) {
  drucker->MoveTo(konvmm2Pix(x1, true, false), konvmm2Pix(y1, false, false));
  drucker->LineTo(konvmm2Pix(x2, true, false), konvmm2Pix(y2, false, false));
}

void TPrintSS::rectangle(int x1, int y1, int x2, int y2) {
  const int l = measures_.getLRandPix(), o = measures_.getORandPix();
  drucker->rectangle(x1 + l, y1 + o, x2 + l, y2 + o);
}

// Takes page coordinates as they are; no margin is added, unlike in rectangle. The same holds for
// StretchDrawpix.
void TPrintSS::Fillrectpix(const QRect& r) { drucker->Fillrect(r); }

void TPrintSS::Drawxypix(int x, int y, const TBitmap& tb) {
  drucker->Draw(x + measures_.getLRandPix(), y + measures_.getORandPix(), tb);
}

void TPrintSS::StretchDrawpix(const QRect& T, const TBitmap& tb) { drucker->StretchDraw(T, tb); }

// Fits the picture into the rectangle with its proportions kept and centres it. A 400 x 200 bitmap
// in a 100 x 100 rectangle is scaled by 0.25 to 100 x 50 and moved down by 25. A missing or empty
// bitmap draws nothing, which also avoids dividing by zero.
void TPrintSS::DruckeBildInRechteckPix(const QRect& tr, const TBitmap* tb) {
  if (!tb || tb->Width() <= 0 || tb->Height() <= 0) return;
  const double s = std::min(double(tr.width()) / tb->Width(), double(tr.height()) / tb->Height());
  QRect ziel(tr.topLeft(), QSize(int(tb->Width() * s), int(tb->Height() * s)));
  if (ziel.height() < tr.height() && tr.top() >= 0) ziel.translate(0, (tr.height() - ziel.height()) / 2);
  if (ziel.width() < tr.width() && tr.left() >= 0) ziel.translate((tr.width() - ziel.width()) / 2, 0);
  StretchDrawpix(ziel, *tb);
}

// ---- The page frame

void TPrintSS::printPageNumber(bool obenunten) {
  const QString text = u" "_s + u"Seite"_s + u" :"_s + QString::number(getPageNumber());
  const int y = obenunten ? 0 : measures_.getPageHeightInnerPix() - getTextHeight(u"S"_s);
  // Right-aligned with a gap of half a millimetre: at 600 dpi an inner width of 4000 and a text of
  // 300 give 4000 - 300 - 12 = 3688. The text is measured in the current font.
  const int x = measures_.getPageWidthInnerPix() - getTextWidth(text) - konvmm2Pix(0.5, true, true);
  textoutxypix(x, y, text);
}

int TPrintSS::getPageNumber() { return drucker->getPageNumber(); }
void TPrintSS::newpage() { drucker->newpage(); }
void TPrintSS::BegindocPrim(const QString& titel) { drucker->BegindocPrim(titel); }
void TPrintSS::Enddoc() { drucker->Enddoc(); }
void TPrintSS::setTitel(const QString& s) { drucker->setTitel(s); }
bool TPrintSS::IsPrinting() { return drucker->Printing(); }
TCanvas* TPrintSS::getCanvas() { return drucker->getCanvas(); }
int TPrintSS::getAnzPrinter() { return drucker->getAnzPrinter(); }

// Appends to the list without clearing it; a null list is ignored.
void TPrintSS::getFontsTS(QStringList* ts) {
  if (ts) ts->append(drucker->getFonts());
}
