#pragma once
// TvqPaintFkt (oPaintFkt): the pattern painter that painted panels, grids
// and lists ask to paint their background pattern and motif. It paints no
// pattern in this program: Paint answers false, and the caller leaves the
// background to the control's ordinary painting. It answers the corner
// radius and frame width of a pattern.
//
// The toolkit the windows were written for could hand over a device
// context in place of the canvas; here there is only the canvas.

#include <QRect>
#include <cstdint>

#include "controls/vqpainttype.h"

class TCanvas;
class TControl;
class TPanel;
class TWinControl;

class TvqPaintFkt {
 public:
  // Asked to paint the pattern Muster with the motif ThemaMusterID onto the
  // control tw, in the part destausschnitt (nullptr: all of it) shifted by
  // the two offsets. Paints nothing and answers false.
  bool Paint(enumPaintPanelMuster Muster, enumThemaMusterID ThemaMusterID, TControl* tw,
             TCanvas* twcanvas, const QRect* destausschnitt, int destverschiebungx,
             int destverschiebungy);
  // Paints nothing.
  void PaintThemaMuster(TWinControl* tw, TCanvas* twcanvas, const QRect* destausschnitt,
                        int destverschiebungx, int destverschiebungy, enumThemaMusterID musterid,
                        std::uint8_t colornr);
  // The corner radius (4) and frame width (2 for ePaintPColorItemVollFett,
  // else 1) of a pattern.
  void BerechneRundungRahmen(int& rundung, int& rahmen, TPanel* tp, enumPaintPanelMuster Muster);

  // Read by nothing in this program.
  bool forcewechselThemaMuster = false;
};

// Created by the controls layer; nullptr outside it.
extern TvqPaintFkt* oPaintFkt;
