#pragma once
// TPrinterSS: the thin layer between the page layer (TPrintSS) and the
// printer object Printer. Every operation works on that one printer and
// keeps no state of its own: the choice of a printer by index or name,
// orientation and copies, the device metrics, the device mode (print
// quality, resolution, paper, custom paper size, tray), font, pen and
// brush, text (also wrapped into a column), lines, rectangles, pictures,
// the print and page-setup dialogs, and a range of a rich text laid out
// into a rectangle. Coordinates are device pixels of the printer canvas,
// whose origin is the top left of the printable area.
//
// The one instance belongs to oPrintSS (print_ss.h).

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/widgets/device_mode.h"
#include "platform/widgets/graphics.h"

class QTextDocument;
class TBitmap;

class TPrinterSS {
 public:
  int textheight(const QString& s);
  int textwidth(const QString& s);

  // ---- The printer
  // The selected printer's name; empty without printers.
  QString getName();
  // Chooses the first printer named exactly s (when s is shorter than 29
  // characters), else the first whose name begins with s; no match keeps
  // the choice.
  void setName(const QString& s);
  int getNr();
  // Ignores an index not below the number of printers.
  void setNr(int i);
  int getAnzPrinter();
  // true = portrait.
  bool getHochQuer();
  void setHochQuer(bool hoch);
  int getKopien();
  void setKopien(int i);

  // ---- Device metrics, pixels
  int getLogpixelsX();
  int getLogpixelsY();
  int getPhysicalOffsetX();
  int getPhysicalOffsetY();
  int getPhysicalWidth();
  int getPhysicalHeight();
  int getHorzRes();
  int getVertRes();
  int getPageWidth();
  int getPageHeight();

  // ---- The job
  // A titel that is not empty becomes the document title; then the job
  // starts.
  void BegindocPrim(const QString& titel);
  void setTitel(const QString& s);
  void Enddoc();
  void newpage();
  bool Printing();
  int getPageNumber();

  // ---- Canvas
  TCanvas* getCanvas();
  // The font families the printer can use.
  QStringList getFonts();
  // The name only when not empty, the size only above 0; style and colour
  // always.
  void setFontParam(const QString& FontName, int FontSize, TFontStyles FontStyle, TColor FontColor);
  void setPenParam(TColor PColor, TPenStyle PStyle, int PWidth);
  void setBrushParam(TColor BColor, TBrushStyle BStyle);

  // ---- Drawing
  void textout(int x, int y, const QString& s);
  // s at (x, y) clipped to tr.
  void textrect(const QRect& tr, int x, int y, const QString& s);
  // s in a column breite wide at (x, y), wrapped into lines by the break
  // rule (flexibel) or clipped to one line; lines are the height of "X"
  // plus flexzeilenabstand apart. The height used: the lines' (0 for an
  // empty text) or one line's when not flexibel.
  int textoutbreite(int x, int y, const QString& s, int breite, bool flexibel, int flexzeilenabstand);
  void Draw(int x, int y, const TBitmap& bitmap);
  void StretchDraw(const QRect& T, const TBitmap& bitmap);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void rectangle(int x1, int y1, int x2, int y2);
  void Fillrect(const QRect& r);

  // ---- Dialogs; true when confirmed
  bool DoPrintDialog();
  bool DoPrintSetupDialog();

  // ---- The device mode
  // Starts from the driver's default and writes print quality, resolution
  // (the given one, else the quality when that is above 100), paper size
  // and, unless the printer's name holds "DYMO", the custom size Breite x
  // Hoehe in millimetres (when Benutzerformat and Breite > 0) and the tray.
  void SetPrinterSettings(int PrintQuality, int YResolution, int Papersize, int Schacht, bool Benutzerformat,
                          double Breite, double Hoehe);
  // Replaces the device mode by DevMode unless it is the same already.
  void SetPrinterSettingsPrim(const TDeviceMode& DevMode);
  // Copies the device mode; false (DeviceMode untouched) without one.
  bool GetPrinterSettings(TDeviceMode& DeviceMode);

  // Lays out the characters StartPos up to EndPos of document (EndPos
  // below 0: to its end) into PageRect and draws them; the position of the
  // first character that did not fit (the end when all did). RectScaling
  // 0: PageRect in pixels; d > 0: in units of which d/100 make an inch
  // (2540: millimetres), from the paper's top left corner; d < 0: the
  // same, with right and bottom measured from the paper's right and
  // bottom edge. Text sized in pixels prints at the size it has on the
  // screen (13 pixels as 9.75 points), as a rich edit renders in twips; a
  // line wider than the rectangle breaks, as in a rich edit, so that
  // nothing of it falls beside the paper.
  int PrintRichEditIntoRect(const QTextDocument& document, const QRect& PageRect, int RectScaling, int StartPos,
                            int EndPos);
  // A copy of document in the sizes it prints at (see above), its type
  // made smaller where its widest line is wider than width (printer
  // pixels), but not below minPoints: a log of long lines prints each on
  // a line of its own at a size that is read.
  std::unique_ptr<QTextDocument> fittedToWidth(const QTextDocument& document, int width, qreal minPoints);

  // ---- Helpers of the above, for their tests

  // The first line of s in breite pixels by the break rule: the whole text
  // when it fits, else up to the last blank, "," or ";" (kept on the line),
  // full stop followed by a blank, or hyphen that still fits; else as many
  // characters as fit, but at least one, so that wrapping always ends.
  static QString FitTextToWidth(const QString& s, int breite, const std::function<int(const QString&)>& width);
  // PageRect in device pixels by RectScaling (see PrintRichEditIntoRect).
  static QRect richEditRect(const QRect& PageRect, int RectScaling, int logPixelsX, int logPixelsY, int offsetX,
                            int offsetY, int paperWidth, int paperHeight);
};
