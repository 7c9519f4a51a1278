#include "output/printing/printer_ss.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <cmath>
#include <cstring>
#include <memory>

#include "foundation/strings/vqstrings.h"
#include "foundation/trace/protokoll.h"
#include "platform/widgets/bitmap.h"
#include "platform/widgets/printer.h"

using namespace Qt::StringLiterals;

int TPrinterSS::textheight(const QString& s) { return Printer->TextHeight(s); }

int TPrinterSS::textwidth(const QString& s) { return Printer->TextWidth(s); }

// ---- The printer

QString TPrinterSS::getName() {
  const int i = Printer->PrinterIndex();
  return i < 0 ? QString() : Printer->Printers().at(i);
}

void TPrinterSS::setName(const QString& s) {
  const QStringList names = Printer->Printers();
  // An exact name first, but only a short one: a name of 29 characters or
  // more may be cut, so it is found by its beginning.
  for (qsizetype i = 0; i < names.size(); ++i)
    if (names[i] == s && names[i].size() < 29) {
      Printer->SetPrinterIndex(int(i));
      return;
    }
  if (s.isEmpty()) return;
  for (qsizetype i = 0; i < names.size(); ++i)
    if (names[i].startsWith(s)) {
      Printer->SetPrinterIndex(int(i));
      return;
    }
}

int TPrinterSS::getNr() { return Printer->PrinterIndex(); }

void TPrinterSS::setNr(int i) {
  if (i < getAnzPrinter()) Printer->SetPrinterIndex(i);
}

int TPrinterSS::getAnzPrinter() { return int(Printer->Printers().size()); }

bool TPrinterSS::getHochQuer() { return Printer->Orientation() == poPortrait; }

void TPrinterSS::setHochQuer(bool hoch) { Printer->SetOrientation(hoch ? poPortrait : poLandscape); }

int TPrinterSS::getKopien() { return Printer->Copies(); }

void TPrinterSS::setKopien(int i) { Printer->SetCopies(i); }

// ---- Device metrics

int TPrinterSS::getLogpixelsX() { return Printer->LogPixelsX(); }
int TPrinterSS::getLogpixelsY() { return Printer->LogPixelsY(); }
int TPrinterSS::getPhysicalOffsetX() { return Printer->PhysicalOffsetX(); }
int TPrinterSS::getPhysicalOffsetY() { return Printer->PhysicalOffsetY(); }
int TPrinterSS::getPhysicalWidth() { return Printer->PhysicalWidth(); }
int TPrinterSS::getPhysicalHeight() { return Printer->PhysicalHeight(); }
int TPrinterSS::getHorzRes() { return Printer->PageWidth(); }
int TPrinterSS::getVertRes() { return Printer->PageHeight(); }
int TPrinterSS::getPageWidth() { return Printer->PageWidth(); }
int TPrinterSS::getPageHeight() { return Printer->PageHeight(); }

// ---- The job

void TPrinterSS::BegindocPrim(const QString& titel) {
  if (!titel.isEmpty()) Printer->SetTitle(titel);
  Printer->BeginDoc();
}

void TPrinterSS::setTitel(const QString& s) { Printer->SetTitle(s); }
void TPrinterSS::Enddoc() { Printer->EndDoc(); }
void TPrinterSS::newpage() { Printer->NewPage(); }
bool TPrinterSS::Printing() { return Printer->Printing(); }
int TPrinterSS::getPageNumber() { return Printer->PageNumber(); }

// ---- Canvas

TCanvas* TPrinterSS::getCanvas() { return Printer->Canvas(); }

QStringList TPrinterSS::getFonts() { return QFontDatabase::families(); }

void TPrinterSS::setFontParam(const QString& FontName, int FontSize, TFontStyles FontStyle, TColor FontColor) {
  TFont* font = Printer->Canvas()->Font();
  if (!FontName.isEmpty()) font->SetName(FontName);
  if (FontSize > 0) font->SetSize(FontSize);
  font->SetStyle(FontStyle);
  font->SetColor(FontColor);
}

void TPrinterSS::setPenParam(TColor PColor, TPenStyle PStyle, int PWidth) {
  TPen* pen = Printer->Canvas()->Pen();
  pen->SetColor(PColor);
  pen->SetWidth(PWidth);
  pen->SetStyle(PStyle);
}

void TPrinterSS::setBrushParam(TColor BColor, TBrushStyle BStyle) {
  TBrush* brush = Printer->Canvas()->Brush();
  brush->SetColor(BColor);
  brush->SetStyle(BStyle);
}

// ---- Drawing

void TPrinterSS::textout(int x, int y, const QString& s) { Printer->Canvas()->TextOut(x, y, s); }

void TPrinterSS::textrect(const QRect& tr, int x, int y, const QString& s) {
  Printer->Canvas()->TextRect(tr, x, y, s);
}

QString TPrinterSS::FitTextToWidth(const QString& s, int breite, const std::function<int(const QString&)>& width) {
  const qsizetype n = s.size();
  const auto fits = [&](qsizetype i) { return width(s.left(i)) <= breite; };
  for (qsizetype i = n; i >= 1; --i) {
    const QChar c = s[i - 1];
    const bool breakAfter = c == u' ' || c == u',' || c == u';' || i == n ||
                            (c == u'.' && i < n && s[i] == u' ') || (c == u'-' && i < n);
    if (breakAfter && fits(i)) return s.left(i);
  }
  // No break fits: as many characters as fit, at least one.
  qsizetype i = 1;
  while (i < n && fits(i + 1)) ++i;
  return s.left(i);
}

int TPrinterSS::textoutbreite(int x, int y, const QString& s, int breite, bool flexibel, int flexzeilenabstand) {
  const int zeile = textheight(QStringLiteral("X")) + flexzeilenabstand;
  if (!flexibel) {
    textrect(QRect(x, y, breite, zeile), x, y, s);
    return zeile;
  }
  const auto width = [this](const QString& t) { return textwidth(t); };
  int hoehe = 0;
  for (QString rest = s; !rest.isEmpty();) {
    const QString line = FitTextToWidth(rest, breite, width);
    rest = rest.mid(line.size());
    textout(x, y + hoehe, line);
    hoehe += zeile;
  }
  return hoehe;
}

void TPrinterSS::Draw(int x, int y, const TBitmap& bitmap) { Printer->Canvas()->Draw(x, y, bitmap); }

void TPrinterSS::StretchDraw(const QRect& T, const TBitmap& bitmap) { Printer->Canvas()->StretchDraw(T, bitmap); }

void TPrinterSS::MoveTo(int x, int y) { Printer->Canvas()->MoveTo(x, y); }

void TPrinterSS::LineTo(int x, int y) { Printer->Canvas()->LineTo(x, y); }

void TPrinterSS::rectangle(int x1, int y1, int x2, int y2) { Printer->Canvas()->Rectangle(x1, y1, x2, y2); }

void TPrinterSS::Fillrect(const QRect& r) { Printer->Canvas()->FillRect(r); }

// ---- Dialogs

bool TPrinterSS::DoPrintDialog() { return Printer->PrintDialog(); }

bool TPrinterSS::DoPrintSetupDialog() { return Printer->PageSetupDialog(); }

// ---- The device mode

void TPrinterSS::SetPrinterSettings(int PrintQuality, int YResolution, int Papersize, int Schacht,
                                    bool Benutzerformat, double Breite, double Hoehe) {
  const QString name = getName().toUpper();
  Protokoll(u"TPrinterSS.SetPrinterSettings in (Name:"_s + name + u",PrintQuality:"_s +
            QString::number(PrintQuality) + u",YResolution:"_s + QString::number(YResolution) +
            u",Papersize:"_s + QString::number(Papersize) + u",Schacht:"_s + QString::number(Schacht) +
            u",Benutzerformat:"_s + (Benutzerformat ? u"ja"_s : u"nein"_s) + u",Breite:"_s +
            oStrings->Str(Breite, 0, 2, u',') + u",Hoehe:"_s + oStrings->Str(Hoehe, 0, 2, u','));
  Protokoll(u"TPrinterSS.SetPrinterSettings DoChange"_s);
  Printer->ResetDeviceMode();
  TDeviceMode dm;
  if (!Printer->GetDeviceMode(dm)) {
    Protokoll(u"TPrinterSS.SetPrinterSettings hdevmode2=0"_s);
  } else {
    // The 16-bit fields take the low 16 bits.
    dm.dmPrintQuality = static_cast<std::int16_t>(PrintQuality);
    if (YResolution != 0)
      dm.dmYResolution = static_cast<std::int16_t>(YResolution);
    else if (PrintQuality > 100)
      dm.dmYResolution = static_cast<std::int16_t>(PrintQuality);
    dm.dmFields |= DM_PRINTQUALITY | DM_YRESOLUTION;
    dm.dmPaperSize = static_cast<std::int16_t>(Papersize);
    dm.dmFields |= DM_PAPERSIZE;
    if (!name.contains(u"DYMO"_s)) {
      if (Benutzerformat && Breite > 0) {
        dm.dmPaperWidth = static_cast<std::int16_t>(std::nearbyint(Breite * 10));
        dm.dmPaperLength = static_cast<std::int16_t>(std::nearbyint(Hoehe * 10));
        dm.dmPaperSize = 0;
        dm.dmFields |= DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH;
      }
      dm.dmDefaultSource = static_cast<std::int16_t>(Schacht);
      dm.dmFields |= DM_DEFAULTSOURCE;
    }
    Printer->SetDeviceMode(dm);
  }
  Protokoll(u"TPrinterSS.SetPrinterSettings out (Name:"_s + name + u')');
}

void TPrinterSS::SetPrinterSettingsPrim(const TDeviceMode& DevMode) {
  Protokoll(u"TPrintSS.SetPrinterSettingsPrim in"_s);
  TDeviceMode current;
  const bool hat = Printer->GetDeviceMode(current);
  if (!hat) Protokoll(u"TPrintSS.SetPrinterSettingsPrim hdevmode=0"_s);
  if (!hat || std::memcmp(&current, &DevMode, sizeof current) != 0) {
    Protokoll(u"TPrintSS.SetPrinterSettingsPrim DoChange"_s);
    Printer->ResetDeviceMode();
    Printer->SetDeviceMode(DevMode);
  }
  Protokoll(u"TPrintSS.SetPrinterSettingsPrim out"_s);
}

bool TPrinterSS::GetPrinterSettings(TDeviceMode& DeviceMode) {
  Protokoll(u"TPrinterSS.GetPrinterSettings in"_s);
  const bool result = Printer->GetDeviceMode(DeviceMode);
  Protokoll(u"TPrinterSS.GetPrinterSettings out (result:"_s + (result ? u"ja"_s : u"nein"_s) + u')');
  return result;
}

// ---- Rich text into a rectangle

QRect TPrinterSS::richEditRect(const QRect& PageRect, int RectScaling, int logPixelsX, int logPixelsY, int offsetX,
                               int offsetY, int paperWidth, int paperHeight) {
  if (RectScaling == 0) return PageRect;
  const int px = logPixelsX * 100;
  const int py = logPixelsY * 100;
  const int d = std::abs(RectScaling);
  // Sides as the other toolkit keeps them: right and bottom are the
  // coordinates just past the rectangle.
  const int left = qy::mulDiv(PageRect.left(), px, d) - offsetX;
  const int top = qy::mulDiv(PageRect.top(), py, d) - offsetY;
  const int right = PageRect.left() + PageRect.width();
  const int bottom = PageRect.top() + PageRect.height();
  if (RectScaling > 0)
    return QRect(QPoint(left, top),
                 QPoint(qy::mulDiv(right, px, d) - offsetX - 1, qy::mulDiv(bottom, py, d) - offsetY - 1));
  return QRect(QPoint(left, top),
               QPoint(paperWidth - qy::mulDiv(right, px, d) - 1, paperHeight - qy::mulDiv(bottom, py, d) - 1));
}

namespace {

// The pixels of the screen a rich edit shows its text in: a text of 13
// pixels prints at 9.75 points, the size it has on the screen, as the
// rich edit renders its range in twips.
constexpr qreal screenPixelsPerInch = 96;

// Every piece of document's text whose format change alters: change
// answers whether it did.
void changeFormats(QTextDocument& document, const std::function<bool(QTextCharFormat&)>& change) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      QTextCharFormat format = fragment.charFormat();
      if (!change(format)) continue;
      QTextCursor c(&document);
      c.setPosition(fragment.position());
      c.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      c.setCharFormat(format);
    }
}

// Text of a size in pixels takes the size in points it has on the screen:
// laid out for the printer, a pixel is one of the printer's, and a log of
// thousands of lines would print in type a few tenths of a millimetre
// high.
void screenSizesInPoints(QTextDocument& document) {
  QFont font = document.defaultFont();
  if (font.pixelSize() > 0) {
    font.setPointSizeF(font.pixelSize() * 72 / screenPixelsPerInch);
    document.setDefaultFont(font);
  }
  changeFormats(document, [](QTextCharFormat& format) {
    if (!format.hasProperty(QTextFormat::FontPixelSize)) return false;
    format.setFontPointSize(format.intProperty(QTextFormat::FontPixelSize) * 72 / screenPixelsPerInch);
    format.clearProperty(QTextFormat::FontPixelSize);
    return true;
  });
}

// Every size of document's text multiplied by factor.
void scaleSizes(QTextDocument& document, qreal factor) {
  QFont font = document.defaultFont();
  font.setPointSizeF(font.pointSizeF() * factor);
  document.setDefaultFont(font);
  changeFormats(document, [factor](QTextCharFormat& format) {
    if (!format.hasProperty(QTextFormat::FontPointSize)) return false;
    format.setFontPointSize(format.fontPointSize() * factor);
    return true;
  });
}

// The characters from up to to of document as a document of their own,
// in the sizes they print at.
std::unique_ptr<QTextDocument> printedRange(const QTextDocument& document, int from, int to) {
  auto range = std::make_unique<QTextDocument>();
  range->setDefaultFont(document.defaultFont());
  range->setDefaultTextOption(document.defaultTextOption());
  QTextCursor source(const_cast<QTextDocument*>(&document));
  source.setPosition(from);
  source.setPosition(to, QTextCursor::KeepAnchor);
  QTextCursor(range.get()).insertFragment(source.selection());
  screenSizesInPoints(*range);
  QTextOption option = range->defaultTextOption();
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  range->setDefaultTextOption(option);
  return range;
}

}  // namespace

std::unique_ptr<QTextDocument> TPrinterSS::fittedToWidth(const QTextDocument& document, int width, qreal minPoints) {
  std::unique_ptr<QTextDocument> fitted(document.clone());
  screenSizesInPoints(*fitted);
  // The widest line as the printer lays it out, no line broken.
  QTextOption unbroken = fitted->defaultTextOption();
  unbroken.setWrapMode(QTextOption::NoWrap);
  fitted->setDefaultTextOption(unbroken);
  fitted->documentLayout()->setPaintDevice(&Printer->qprinter());
  fitted->setDocumentMargin(0);
  // Type does not shrink in proportion to the last pixel: measured again
  // after each step, a little under the width.
  for (int step = 0; step < 8; ++step) {
    const qreal widest = fitted->idealWidth();
    const qreal points = fitted->defaultFont().pointSizeF();
    if (widest <= width || points <= minPoints) break;
    scaleSizes(*fitted, std::max(0.99 * width / widest, minPoints / points));
  }
  return fitted;
}

int TPrinterSS::PrintRichEditIntoRect(const QTextDocument& document, const QRect& PageRect, int RectScaling,
                                      int StartPos, int EndPos) {
  const int textEnd = document.characterCount() - 1;
  const int from = std::clamp(StartPos, 0, textEnd);
  const int to = EndPos < 0 ? textEnd : std::clamp(EndPos, from, textEnd);
  const QRect rect = richEditRect(PageRect, RectScaling, getLogpixelsX(), getLogpixelsY(), getPhysicalOffsetX(),
                                  getPhysicalOffsetY(), getPhysicalWidth(), getPhysicalHeight());

  // The range laid out for the printer at the rectangle's width, a piece
  // that more than fills the rectangle: a page of a long log costs its
  // own lines, not the whole log's.
  std::unique_ptr<QTextDocument> range;
  int fitted = to, pieceEnd = to;
  qreal usedHeight = 0;
  for (int piece = 16384;; piece *= 4) {
    pieceEnd = int(std::min<qint64>(to, qint64(from) + piece));
    range = printedRange(document, from, pieceEnd);
    range->documentLayout()->setPaintDevice(&Printer->qprinter());
    range->setDocumentMargin(0);
    range->setTextWidth(rect.width());
    range->documentLayout()->documentSize();  // lays the range out
    // The lines that fit from the top; the first that does not ends the
    // page.
    fitted = pieceEnd;
    usedHeight = 0;
    for (QTextBlock block = range->begin(); block.isValid() && fitted == pieceEnd; block = block.next()) {
      const QTextLayout* layout = block.layout();
      for (int l = 0; l < layout->lineCount(); ++l) {
        const QTextLine line = layout->lineAt(l);
        const qreal bottom = layout->position().y() + line.y() + line.height();
        if (bottom > rect.height()) {
          fitted = from + block.position() + line.textStart();
          break;
        }
        usedHeight = bottom;
      }
    }
    if (fitted < pieceEnd || pieceEnd == to) break;
  }

  // Only what fits is drawn: text outside a clip would still be in the
  // printed document.
  QTextCursor cut(range.get());
  cut.setPosition(fitted - from);
  cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cut.removeSelectedText();
  if (QPainter* painter = Printer->Canvas()->painter()) {
    painter->save();
    painter->translate(rect.topLeft());
    range->drawContents(painter, QRectF(0, 0, rect.width(), usedHeight));
    painter->restore();
  }
  return fitted;
}
