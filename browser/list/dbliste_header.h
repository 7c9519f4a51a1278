#pragma once
// The header above the SQL list: its columns, the painted panel that shows
// them, the section under the mouse, the fields' spacing of list layout 1
// and the header's size. The list view owns the TBrowListHeader and hands
// it out through header().

#include <QString>
#include <array>
#include <functional>

#include "controls/panels/vqpanel.h"

// One header column.
struct TdbListeUeberschrift {
  bool aktiv = false;
  QString caption;
  QString pfeilcaption;
  int width = 0;
  double fontsize = 1.0;
  int marginsleft = 0;
  int marginsright = 0;
  QString schluessel;
  int schluesselindex = -1;
};

// The header above the list: a painted panel that lets the view paint the
// column captions on it.
class TBrowListHeaderPanel : public TvqPaintPanel {
 public:
  explicit TBrowListHeaderPanel(TComponent* AOwner) : TvqPaintPanel(AOwner) {}
  std::function<void()> OnPaintHeader;

 protected:
  void Paint() override {
    TvqPaintPanel::Paint();
    if (OnPaintHeader) OnPaintHeader();
  }
};

class TBrowListHeader {
 public:
  std::array<TdbListeUeberschrift, 101> Ueberschriften;
  TBrowListHeaderPanel* DBListeHeaderPanel = nullptr;
  // Header section under the mouse and the one before (entry + 1, 0 none).
  int HeaderMouseOverIndex = 0;
  int HeaderMouseOverLastIndex = 0;
  // The fields' spacing and the room before the first field in list
  // layout 1, as the header text was computed.
  int DBListeFelderAbstand = 0;
  int DBListeFelderFesterPlatzAmAnfang = 0;
  // The small header (30 rather than 40 design pixels).
  bool headpanelklein = false;
};
