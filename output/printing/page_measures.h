#pragma once
// The measures of the page the page layer (TPrintSS) prints on: the
// printable page and the area inside the margins in pixels, the paper,
// its printable area and unprintable edges in millimetres, and the
// margins in pixels.

class TPrintSS;

class PageMeasures {
 public:
  explicit PageMeasures(TPrintSS& print) : print_(print) {}

  // The margins as lengths in pixels.
  int getLRandPix();
  int getRRandPix();
  int getORandPix();
  int getURandPix();

  int getPageWidthPix();
  int getPageHeightPix();
  // Inside the margins.
  int getPageWidthInnerPix();
  int getPageHeightInnerPix();
  long double getPaperWidthmm();
  long double getPaperHeightmm();
  long double getPrintableWidthmm();
  long double getPrintableHeightmm();
  // The unprintable edges.
  long double getLeftMarginmm();
  long double getTopMarginmm();
  long double getRightMarginmm();
  long double getBottomMarginmm();
  int getLeftMarginpix();
  int getTopMarginpix();

 private:
  TPrintSS& print_;
};
