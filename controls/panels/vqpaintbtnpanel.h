#pragma once
// TvqPaintBtnPanel: a painted panel that acts as a button, with a button
// pattern (BtnMuster). The patterns are kept for the windows and the layout
// object that set them; the panel paints as a painted panel.

#include <cstdint>

#include "controls/panels/vqpanel.h"

enum enumPaintBtnPanelMuster : std::uint8_t {
  ePaintBtnNone,
  ePaintBtnGruenAufSeite,
  ePaintBtnGruenAufHG,
  ePaintBtnHellGruenAufSeite,
  ePaintBtnHellGruenAufHG,
  ePaintBtnUebersichtGross,
  ePaintBtnUebersichtUeberschrift,
  ePaintBtnUebersichtBtns,
  ePaintBtnLabeldruck,
  ePaintBtnGruppe0Rechts,
  ePaintBtnGruppeXRechts,
  ePaintBtnKapitelRechtsZu,
  ePaintBtnKapitelRechtsAuf,
  ePaintBtnVirtGruppe0Rechts,
  ePaintBtnVirtGruppeXRechts,
  ePaintBtnVirtKapitelRechtsZu,
  ePaintBtnVirtKapitelRechtsAuf,
  ePaintBtnGruppeText0Rechts,
  ePaintBtnGruppeTextXRechts,
  ePaintBtnVirtZeileRechts,
};

class TvqPaintBtnPanel : public TvqPaintPanel {
 public:
  explicit TvqPaintBtnPanel(TComponent* AOwner);

  enumPaintBtnPanelMuster BtnMuster() const { return btnMuster_; }
  void SetBtnMuster(enumPaintBtnPanelMuster muster);

 private:
  enumPaintBtnPanelMuster btnMuster_ = ePaintBtnNone;
};
