/*
 * Pattern painting that draws nothing, with Paint returning false, and fixed frame measures.
 */
#include "controls/vqpaintfkt.h"

TvqPaintFkt* oPaintFkt = nullptr;

bool TvqPaintFkt::Paint(enumPaintPanelMuster, enumThemaMusterID, TControl*, TCanvas*, const QRect*, int, int) {
  return false;
}

void TvqPaintFkt::PaintThemaMuster(TWinControl*, TCanvas*, const QRect*, int, int, enumThemaMusterID,
                                   std::uint8_t) {}

// Overwrites both incoming values; the frame is 2 for ePaintPColorItemVollFett, otherwise 1.
void TvqPaintFkt::BerechneRundungRahmen(int& rundung, int& rahmen, TPanel*, enumPaintPanelMuster Muster) {
  rundung = 4;
  rahmen = Muster == ePaintPColorItemVollFett ? 2 : 1;
}
