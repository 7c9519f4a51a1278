/*
 * Derives the page's measures from the page layer's margin settings and the printer's device
 * values. Nothing is stored: each call computes afresh, so a changed margin or printer resolution
 * counts from the next call on.
 */
#include "output/printing/page_measures.h"

#include "output/printing/print_ss.h"

// The last argument keeps konvmm2Pix from adding the margin to the length; without it a margin of
// 20 mm would come out as 40 mm.
int PageMeasures::getLRandPix() { return print_.konvmm2Pix(print_.setup().DruckLRandmm, true, true); }
int PageMeasures::getRRandPix() { return print_.konvmm2Pix(print_.setup().DruckRRandmm, true, true); }
int PageMeasures::getORandPix() { return print_.konvmm2Pix(print_.setup().DruckORandmm, false, true); }
int PageMeasures::getURandPix() { return print_.konvmm2Pix(print_.setup().DruckURandmm, false, true); }

int PageMeasures::getPageWidthPix() { return print_.drucker->getPageWidth(); }
int PageMeasures::getPageHeightPix() { return print_.drucker->getPageHeight(); }
// A page 4800 pixels wide with margins of 472 pixels on both sides leaves 3856.
int PageMeasures::getPageWidthInnerPix() { return getPageWidthPix() - getRRandPix() - getLRandPix(); }
int PageMeasures::getPageHeightInnerPix() { return getPageHeightPix() - getORandPix() - getURandPix(); }
long double PageMeasures::getPaperWidthmm() { return print_.konvPix2mm(print_.drucker->getPhysicalWidth(), true); }
long double PageMeasures::getPaperHeightmm() { return print_.konvPix2mm(print_.drucker->getPhysicalHeight(), false); }
long double PageMeasures::getPrintableWidthmm() { return print_.konvPix2mm(print_.drucker->getHorzRes(), true); }
long double PageMeasures::getPrintableHeightmm() { return print_.konvPix2mm(print_.drucker->getVertRes(), false); }
long double PageMeasures::getLeftMarginmm() { return print_.konvPix2mm(print_.drucker->getPhysicalOffsetX(), true); }
long double PageMeasures::getTopMarginmm() { return print_.konvPix2mm(print_.drucker->getPhysicalOffsetY(), false); }
// Derived as the rest of the paper: 210 mm less 203 mm printable and 3 mm on the left leaves 4 mm.
long double PageMeasures::getRightMarginmm() { return getPaperWidthmm() - getPrintableWidthmm() - getLeftMarginmm(); }
long double PageMeasures::getBottomMarginmm() { return getPaperHeightmm() - getPrintableHeightmm() - getTopMarginmm(); }
int PageMeasures::getLeftMarginpix() { return print_.drucker->getPhysicalOffsetX(); }
int PageMeasures::getTopMarginpix() { return print_.drucker->getPhysicalOffsetY(); }
