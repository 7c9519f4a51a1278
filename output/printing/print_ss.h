#pragma once
// TPrintSS (oPrintSS): the printing layer of the tool dialogs. It keeps the
// page margins in millimetres and a print font, converts millimetres to
// printer pixels, keeps a text cursor (aktypix, pixels below the top
// margin) with a line step, prints text by millimetre or pixel position
// (also wrapped into a column), draws lines, rectangles and pictures,
// starts a new page when the next lines would not fit and then calls the
// page-header callback, and prints the page number. Printer choice, device
// mode and dialogs pass through to its TPrinterSS (drucker) by
// printerChoice(); the page's and paper's measures are read by measures().
//
// Margins are measured from the top left corner of the printable area,
// not from the paper's edge. A non-absolute conversion gives a position
// that includes the left or top margin; an absolute one a length.

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "foundation/services/ssobject.h"
#include "output/printing/page_measures.h"
#include "output/printing/print_state.h"
#include "output/printing/printer_choice.h"
#include "output/printing/printer_ss.h"

class TForm;

// The page-header callback, called after every page break.
using TonPrintKopf = std::function<void()>;

class TPrintSS : public Tssobject {
 public:
  TPrintSS();
  ~TPrintSS() override;

  // Margins 20/20/25/20 mm (left, right, top, bottom), font "Arial" 10
  // points black without style, portrait, no header callback. Cursor,
  // line step, wrapping and page size stay.
  void resetPageParam(bool start);
  void setPageParamPrim(double lrand, double orand, double rrand, double urand, double zeilenabstand);
  void setPageParam(double lrand, double orand, double rrand, double urand, double zeilenabstand, double pagewidthcm_,
                    double pageheightcm_);
  // 0 stands for 21 (width) and 29.7 (height).
  double getPageWidthcm() const;
  void setPageWidthcm(double d);
  double getPageHeightcm() const;
  void setPageHeightcm(double d);
  // The height of "X" in pixels times zeilenabstand.
  double getZeilenhoehe(double zeilenabstand);
  // The printer font; an empty name means the setup's DruckFName, size 0
  // its DruckFSize. The setup stays as it is.
  void setFontParam(const QString& FontName, int FontSize, TFontStyles FontStyle, TColor FontColor);
  void setPenParam(TColor PColor, int PWidth, TPenStyle PStyle);
  void setBrushParam(TColor BColor, TBrushStyle BStyle);

  // ---- Conversions
  // Millimetres to pixels of the printer's horizontal or vertical
  // resolution, rounded halves to even; not absolut adds the left or top
  // margin.
  int konvmm2Pix(long double e, bool horiz, bool absolut);
  long double konvPix2mm(int i, bool horiz);
  // Screen pixels of form f to printer pixels.
  int Screen2PrinterX(int screenx, TForm* f);
  int Screen2PrinterY(int screeny, TForm* f);

  // ---- Cursor and lines
  void setlnParam(int start, int step);
  void setlnParammm(double start, double step, bool flexibel, double zeilenabstand);
  int getAktYPix() const { return cursor_.aktypix; }
  long double getAktYmm();
  void setAktYmm(double mm);
  void incAktYmm(double mm);
  void incAktYPix(int p);
  // The cursor moves past the tallest wrapped block of the line, at least
  // one line step.
  void newln();
  // Whether AnzZeilen more line steps would not fit below the cursor; then
  // (with NewPage) a new page, the cursor to 0 and onPrintKopf.
  bool TestNeueSeite(int AnzZeilen, bool NewPage);

  // ---- Text; x, y are pixels from the margins unless named mm
  void textoutxypix(int x, int y, const QString& s);
  // One line step below the cursor.
  void textoutxpix(int x, const QString& s);
  void textoutxpixln(int x, const QString& s);
  // tr and the text moved by the margins and the cursor.
  void textrectxpix(const QRect& tr, int x, int y, const QString& s);
  void textoutxymm(double x, double y, const QString& s);
  // s one line step below the cursor, x mm from the left margin, wrapped
  // into a column breite mm wide (when breite > 0).
  void textoutxmm(double x, const QString& s, double breite);
  void textoutxmmln(double x, const QString& s, double breite);
  int getTextHeight(const QString& s);
  int getTextWidth(const QString& s);
  long double getTextHeightmm(const QString& s);
  long double getTextWidthmm(const QString& s);

  // ---- Drawing
  void linepix(int x1, int y1, int x2, int y2);
  void linemm(double x1, double y1, double x2, double y2);
  void rectangle(int x1, int y1, int x2, int y2);
  void Fillrectpix(const QRect& r);
  void Drawxypix(int x, int y, const TBitmap& tb);
  void StretchDrawpix(const QRect& T, const TBitmap& tb);
  // The picture as large as fits into tr, keeping its proportions, centred
  // in the direction where room is left.
  void DruckeBildInRechteckPix(const QRect& tr, const TBitmap* tb);

  // ---- The page frame
  // " Seite :n" right-aligned half a millimetre inside the right margin, at
  // the top (obenunten) or bottom of the inner area.
  void printPageNumber(bool obenunten);
  int getPageNumber();
  void newpage();
  void BegindocPrim(const QString& titel);
  void Enddoc();
  void setTitel(const QString& s);
  bool IsPrinting();
  TCanvas* getCanvas();
  int getAnzPrinter();
  // Appends the printer's font names to ts (nothing without a list).
  void getFontsTS(QStringList* ts);

  // ---- Parts
  PrintSetup& setup() { return setup_; }
  const PrintSetup& setup() const { return setup_; }
  PrintCursor& cursor() { return cursor_; }
  const PrintCursor& cursor() const { return cursor_; }
  PageMeasures& measures() { return measures_; }
  // Printer choice and device mode, passed on to drucker.
  PrinterChoice& printerChoice() { return choice_; }

  std::unique_ptr<TPrinterSS> drucker;
  TonPrintKopf onPrintKopf;

 private:
  PrintSetup setup_;
  PrintCursor cursor_;
  PrinterChoice choice_;
  PageMeasures measures_;
};

// Created by the output folder's service layer; nullptr outside it.
extern TPrintSS* oPrintSS;
