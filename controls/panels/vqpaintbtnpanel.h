#pragma once
// TvqPaintBtnPanel: a painted panel that acts as a button, with a button
// pattern (BtnMuster) and a look for each of its states (normal, hot,
// pressed, alternative, disabled). Before it paints with a pattern it hands
// the look of its state to the pattern painter's settings (frame, fill,
// background, rounding) and takes its colour from that look or from its
// parent. The mouse asks for state changes (hot under the pointer, pressed
// while held), which ChangeZustand does not carry out: the panel stays in
// its normal state.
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

enum enumPaintBtnPanelZustand : std::uint8_t {
  ePaintBtnNormal,
  ePaintBtnHot,
  ePaintBtnPressed,
  ePaintBtnAlternativ,
  ePaintBtnDisabled,
};

// The look of one state; everything starts at zero.
struct TPaintBtnPanelLook {
  enumPaintPanelMuster Muster = ePaintPNone;
  int Rahmenbreite = 0;
  TColor RahmenFarbe = 0;
  bool Rahmen = false;
  bool Fuellung = false;
  bool Style = false;
  bool Rundung = false;
  TColor FuellFarbe = 0;
  TColor Font = 0;
  TColor SelfFarbe = 0;
};

class TvqPaintBtnPanel : public TvqPaintPanel {
 public:
  explicit TvqPaintBtnPanel(TComponent* AOwner);

  enumPaintBtnPanelMuster BtnMuster() const { return btnMuster_; }
  void SetBtnMuster(enumPaintBtnPanelMuster muster);
  enumPaintBtnPanelZustand Zustand() const { return zustand_; }
  // Changes the drawn state; nothing carries it out in this program.
  void ChangeZustand(enumPaintBtnPanelZustand /*neu*/, bool /*nurchange*/) {}
  // A press on a child panel, label or static text acts as a press on the
  // panel.
  void SetElementMouseFktGleichMouseFkt();

  // The looks by state (enumPaintBtnPanelZustand).
  TPaintBtnPanelLook Looks[5];
  bool Rundung = false;
  bool FontStyle = false;
  bool FontAuto = false;

 protected:
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  // The panel's settings for the pattern painter from the state's look.
  void takeLook(const TPaintBtnPanelLook& look);
  void pressed();
  void released(const TControl* source, int x, int y);

  enumPaintBtnPanelMuster btnMuster_ = ePaintBtnNone;
  enumPaintBtnPanelZustand zustand_ = ePaintBtnNormal;
};
