#include "output/printing/print_ss.h"

#include <algorithm>
#include <cmath>

#include "foundation/trace/protokoll.h"
#include "platform/widgets/bitmap.h"
#include "platform/widgets/form.h"

using namespace Qt::StringLiterals;

TPrintSS* oPrintSS = nullptr;

TPrintSS::TPrintSS() : drucker(std::make_unique<TPrinterSS>()) { resetPageParam(true); }

TPrintSS::~TPrintSS() = default;

void TPrintSS::resetPageParam(bool /*start*/) {
  DruckLRandmm = 20;
  DruckRRandmm = 20;
  DruckORandmm = 25;
  DruckURandmm = 20;
  DruckFName = u"Arial"_s;
  DruckFSize = 10;
  DruckFColor = 0;
  DruckFStyle = 0;
  DruckQuer = false;
  onPrintKopf = nullptr;
}

void TPrintSS::setPageParamPrim(double lrand, double orand, double rrand, double urand, double /*zeilenabstand*/) {
  DruckLRandmm = lrand;
  DruckORandmm = orand;
  DruckRRandmm = rrand;
  DruckURandmm = urand;
}

void TPrintSS::setPageParam(double lrand, double orand, double rrand, double urand, double zeilenabstand,
                            double pagewidthcm_, double pageheightcm_) {
  setPageParamPrim(lrand, orand, rrand, urand, zeilenabstand);
  setPageWidthcm(pagewidthcm_);
  setPageHeightcm(pageheightcm_);
}

double TPrintSS::getPageWidthcm() const { return pagewidthcm == 0 ? 21 : pagewidthcm; }

void TPrintSS::setPageWidthcm(double d) { pagewidthcm = d == 0 ? 21 : d; }

double TPrintSS::getPageHeightcm() const { return pageheightcm == 0 ? 29.7 : pageheightcm; }

void TPrintSS::setPageHeightcm(double d) { pageheightcm = d == 0 ? 29.7 : d; }

double TPrintSS::getZeilenhoehe(double zeilenabstand) { return getTextHeight(u"X"_s) * zeilenabstand; }

void TPrintSS::setFontParam(const QString& FontName, int FontSize, TFontStyles FontStyle, TColor FontColor) {
  drucker->setFontParam(FontName.isEmpty() ? DruckFName : FontName, FontSize == 0 ? DruckFSize : FontSize, FontStyle,
                        FontColor);
}

void TPrintSS::setPenParam(TColor PColor, int PWidth, TPenStyle PStyle) {
  drucker->setPenParam(PColor, PStyle, PWidth);
}

void TPrintSS::setBrushParam(TColor BColor, TBrushStyle BStyle) { drucker->setBrushParam(BColor, BStyle); }

// ---- Conversions

int TPrintSS::konvmm2Pix(long double e, bool horiz, bool absolut) {
  const int dpi = horiz ? drucker->getLogpixelsX() : drucker->getLogpixelsY();
  const long double m = absolut ? 0 : horiz ? DruckLRandmm : DruckORandmm;
  // In extended precision, so that a conversion that is exactly half a
  // pixel rounds to the even neighbour.
  return static_cast<int>(std::nearbyint(dpi * (e + m) / 25.4L));
}

long double TPrintSS::konvPix2mm(int i, bool horiz) {
  const int dpi = horiz ? drucker->getLogpixelsX() : drucker->getLogpixelsY();
  return i * 25.4L / dpi;
}

int TPrintSS::getLRandPix() { return konvmm2Pix(DruckLRandmm, true, true); }
int TPrintSS::getRRandPix() { return konvmm2Pix(DruckRRandmm, true, true); }
int TPrintSS::getORandPix() { return konvmm2Pix(DruckORandmm, false, true); }
int TPrintSS::getURandPix() { return konvmm2Pix(DruckURandmm, false, true); }

int TPrintSS::Screen2PrinterX(int screenx, TForm* f) {
  return qy::mulDiv(screenx, drucker->getLogpixelsX(), f->PixelsPerInch());
}

int TPrintSS::Screen2PrinterY(int screeny, TForm* f) {
  return qy::mulDiv(screeny, drucker->getLogpixelsY(), f->PixelsPerInch());
}

// ---- Page and paper

int TPrintSS::getPageWidthPix() { return drucker->getPageWidth(); }
int TPrintSS::getPageHeightPix() { return drucker->getPageHeight(); }
int TPrintSS::getPageWidthInnerPix() { return getPageWidthPix() - getRRandPix() - getLRandPix(); }
int TPrintSS::getPageHeightInnerPix() { return getPageHeightPix() - getORandPix() - getURandPix(); }
long double TPrintSS::getPaperWidthmm() { return konvPix2mm(drucker->getPhysicalWidth(), true); }
long double TPrintSS::getPaperHeightmm() { return konvPix2mm(drucker->getPhysicalHeight(), false); }
long double TPrintSS::getPrintableWidthmm() { return konvPix2mm(drucker->getHorzRes(), true); }
long double TPrintSS::getPrintableHeightmm() { return konvPix2mm(drucker->getVertRes(), false); }
long double TPrintSS::getLeftMarginmm() { return konvPix2mm(drucker->getPhysicalOffsetX(), true); }
long double TPrintSS::getTopMarginmm() { return konvPix2mm(drucker->getPhysicalOffsetY(), false); }
long double TPrintSS::getRightMarginmm() { return getPaperWidthmm() - getPrintableWidthmm() - getLeftMarginmm(); }
long double TPrintSS::getBottomMarginmm() { return getPaperHeightmm() - getPrintableHeightmm() - getTopMarginmm(); }
int TPrintSS::getLeftMarginpix() { return drucker->getPhysicalOffsetX(); }
int TPrintSS::getTopMarginpix() { return drucker->getPhysicalOffsetY(); }

// ---- Cursor and lines

void TPrintSS::setlnParam(int start, int step) {
  aktypix = start;
  aktzeilenhoehe = step;
}

void TPrintSS::setlnParammm(double start, double step, bool flexibel, double zeilenabstand) {
  aktypix = konvmm2Pix(start, false, true);
  aktzeilenhoehe = konvmm2Pix(step, false, true);
  zeilenhoeheflexibel = flexibel;
  flexzeilenabstand = zeilenabstand;
}

long double TPrintSS::getAktYmm() { return konvPix2mm(aktypix, false); }

void TPrintSS::setAktYmm(double mm) { aktypix = konvmm2Pix(mm, false, true); }

void TPrintSS::incAktYmm(double mm) { aktypix += konvmm2Pix(mm, false, true); }

void TPrintSS::incAktYPix(int p) { aktypix += p; }

void TPrintSS::newln() {
  aktypix += flexzeilenhoehe > aktzeilenhoehe ? flexzeilenhoehe : aktzeilenhoehe;
  flexzeilenhoehe = 0;
}

bool TPrintSS::TestNeueSeite(int AnzZeilen, bool NewPage) {
  const int frei = getPageHeightPix() - getORandPix() - getURandPix();
  if (frei >= aktypix + AnzZeilen * aktzeilenhoehe) return false;
  if (NewPage) newpage();
  aktypix = 0;
  if (onPrintKopf) onPrintKopf();
  return true;
}

// ---- Text

void TPrintSS::textoutxypix(int x, int y, const QString& s) {
  drucker->textout(x + getLRandPix(), y + getORandPix(), s);
}

void TPrintSS::textoutxpix(int x, const QString& s) {
  drucker->textout(x + getLRandPix(), getORandPix() + aktypix + aktzeilenhoehe, s);
}

void TPrintSS::textoutxpixln(int x, const QString& s) {
  textoutxpix(x, s);
  newln();
}

void TPrintSS::textrectxpix(const QRect& tr, int x, int y, const QString& s) {
  const int dy = getORandPix() + aktypix;
  drucker->textrect(tr.translated(getLRandPix(), dy), x + getLRandPix(), y + dy, s);
}

void TPrintSS::textoutxymm(double x, double y, const QString& s) {
  drucker->textout(konvmm2Pix(x, true, false), konvmm2Pix(y, false, false), s);
}

void TPrintSS::textoutxmm(double x, const QString& s, double breite) {
  const int px = konvmm2Pix(x, true, true) + getLRandPix();
  const int py = getORandPix() + aktypix + aktzeilenhoehe;
  if (breite <= 0) {
    drucker->textout(px, py, s);
    return;
  }
  const int hoehe = drucker->textoutbreite(px, py, s, konvmm2Pix(breite, true, true), zeilenhoeheflexibel,
                                           konvmm2Pix(flexzeilenabstand, false, true));
  if (hoehe > aktzeilenhoehe && hoehe > flexzeilenhoehe) flexzeilenhoehe = hoehe;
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
  drucker->MoveTo(x1 + getLRandPix(), y1 + getORandPix());
  drucker->LineTo(x2 + getLRandPix(), y2 + getORandPix());
}

void TPrintSS::linemm(double x1, double y1, double x2, double y2) {
  drucker->MoveTo(konvmm2Pix(x1, true, false), konvmm2Pix(y1, false, false));
  drucker->LineTo(konvmm2Pix(x2, true, false), konvmm2Pix(y2, false, false));
}

void TPrintSS::rectangle(int x1, int y1, int x2, int y2) {
  const int l = getLRandPix(), o = getORandPix();
  drucker->rectangle(x1 + l, y1 + o, x2 + l, y2 + o);
}

void TPrintSS::Fillrectpix(const QRect& r) { drucker->Fillrect(r); }

void TPrintSS::Drawxypix(int x, int y, const TBitmap& tb) { drucker->Draw(x + getLRandPix(), y + getORandPix(), tb); }

void TPrintSS::StretchDrawpix(const QRect& T, const TBitmap& tb) { drucker->StretchDraw(T, tb); }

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
  const int y = obenunten ? 0 : getPageHeightInnerPix() - getTextHeight(u"S"_s);
  const int x = getPageWidthInnerPix() - getTextWidth(text) - konvmm2Pix(0.5, true, true);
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

void TPrintSS::getFontsTS(QStringList* ts) {
  if (ts) ts->append(drucker->getFonts());
}

// ---- Printer choice and device mode

QString TPrintSS::getAktPrinterName() { return drucker->getName(); }
void TPrintSS::setAktPrinterName(const QString& s) { drucker->setName(s); }
int TPrintSS::getAktPrinterNr() { return drucker->getNr(); }
void TPrintSS::setAktPrinterNr(int i) { drucker->setNr(i); }
bool TPrintSS::getAktPrinterHochQuer() { return drucker->getHochQuer(); }
void TPrintSS::setAktPrinterHochQuer(bool h) { drucker->setHochQuer(h); }
int TPrintSS::getAktPrinterKopien() { return drucker->getKopien(); }
void TPrintSS::setAktPrinterKopien(int i) { drucker->setKopien(i); }
int TPrintSS::getAktPrinterLogpixelsX() { return drucker->getLogpixelsX(); }
int TPrintSS::getAktPrinterLogpixelsY() { return drucker->getLogpixelsY(); }
bool TPrintSS::DoPrintDialog() { return drucker->DoPrintDialog(); }
bool TPrintSS::DoPrintSetupDialog() { return drucker->DoPrintSetupDialog(); }

int TPrintSS::PrintRichEditIntoRect(const QTextDocument& document, const QRect& PageRect, int RectScaling,
                                    int StartPos, int EndPos) {
  return drucker->PrintRichEditIntoRect(document, PageRect, RectScaling, StartPos, EndPos);
}

void TPrintSS::SetPrinterSettings_(int PrintQuality, int YResolution, int Papersize, int Schacht, bool Benutzerformat,
                                   double Breite, double Hoehe) {
  Protokoll(u"TPrintSS.SetPrinterSettings_ in"_s);
  drucker->SetPrinterSettings(PrintQuality, YResolution, Papersize, Schacht, Benutzerformat, Breite, Hoehe);
  Protokoll(u"TPrintSS.SetPrinterSettings_ out"_s);
}

bool TPrintSS::GetPrinterSettingsPrim(TDeviceMode& DevMode) {
  Protokoll(u"TPrintSS.GetPrinterSettingsprim in"_s);
  const bool result = drucker->GetPrinterSettings(DevMode);
  Protokoll(u"TPrintSS.GetPrinterSettingsprim out"_s);
  return result;
}

void TPrintSS::SetPrinterSettingsPrim(const TDeviceMode& DevMode) {
  Protokoll(u"TPrintSS.SetPrinterSettingsprim in"_s);
  const TDeviceMode copy = DevMode;
  drucker->SetPrinterSettingsPrim(copy);
  Protokoll(u"TPrintSS.SetPrinterSettingsprim out"_s);
}

bool TPrintSS::GetPrinterSettings_(int& PrintQuality, int& YResolution, int& Papersize, int& Schacht) {
  Protokoll(u"TPrintSS.GetPrinterSettings_ in"_s);
  TDeviceMode dm;
  const bool result = drucker->GetPrinterSettings(dm);
  if (result) {
    PrintQuality = dm.dmPrintQuality;
    YResolution = dm.dmYResolution;
    Papersize = dm.dmPaperSize;
    Schacht = dm.dmDefaultSource;
  }
  Protokoll(u"TPrintSS.GetPrinterSettings_ out (result:"_s + (result ? u"ja"_s : u"nein"_s) + u",PrintQuality:"_s +
            QString::number(PrintQuality) + u",YResolution:"_s + QString::number(YResolution) + u",Papersize:"_s +
            QString::number(Papersize) + u",Schacht:"_s + QString::number(Schacht));
  return result;
}
