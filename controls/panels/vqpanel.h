#pragma once
// The panel family of the control library.
//
// TvqPanel: the suite's panel. Besides the layer's panel it has its own
// border colour (a one-pixel frame; 0: none), its own bevel colours, an
// optional drop shadow of two strips (TvqShadowWindow) on the right and
// below, and a slide-in opening next to another control (AnimOpen, which
// finds room on the side asked for or the next side that has it) with the
// matching slide-out (AnimClose).
//
// TvqMousePanel fires OnMouseEnter / OnMouseLeave only while it is
// enabled. TvqPaintPanel carries the pattern settings that the pattern
// painter (oPaintFkt) is asked to honour; it paints as TvqPanel.

#include <cstdint>

#include "controls/vqpainttype.h"
#include "platform/widgets/panel.h"

class TvqShadowWindow;

// The side on which a panel opens next to its dock control.
enum enumAnimRichtung : std::uint8_t {
  eAnimRichtungNachLinks,
  eAnimRichtungNachOben,
  eAnimRichtungNachRechts,
  eAnimRichtungNachUnten,
};

class TvqPanel : public TPanel {
 public:
  explicit TvqPanel(TComponent* AOwner);

  TColor BorderColor() const { return borderColor_; }
  // A new colour takes the bevels away; a colour other than 0 draws a
  // one-pixel frame, inside which the aligned children lie.
  void SetBorderColor(TColor color);
  TColor LightColor() const { return lightColor_; }
  void SetLightColor(TColor color);
  TColor ShadowColor() const { return shadowColor_; }
  void SetShadowColor(TColor color);
  // A drop shadow while the panel is visible.
  bool Shadow() const { return shadow_; }
  void SetShadow(bool shadow);
  // Shows the two shadow strips (made on first use) beside the panel as it
  // stands now; nothing without Shadow.
  virtual void ShowShadow();
  virtual void HideShadow();
  TvqShadowWindow* RightShadow() const { return rightShadow_; }
  TvqShadowWindow* BottomShadow() const { return bottomShadow_; }

  void SetVisible(bool visible) override;
  void ChangeScale_(int M, int D) { ScaleBy(M, D); }

  // Minimum height and width of AnimOpen in design units.
  void SetMinHoeheBreite(int h, int b);
  int MinHoehe = 250;
  int MinBreite = 300;
  // Opens the panel beside DockControl (both in the same window): on the
  // side asked for when it has room, else on the first side with room in
  // a fixed order (the last one taken without test); at least the minimum
  // size, within the parent. Slides in, then shows with its shadow.
  void AnimOpen(enumAnimRichtung eRichtung, TControl* DockControl);
  // Slides the panel out towards where it came from and hides it.
  void AnimClose();
  // The side of the last AnimOpen.
  enumAnimRichtung animRichtung = eAnimRichtungNachLinks;

 protected:
  void Paint() override;
  QRect AlignClientRect() const override;
  TColor BevelHighlight() const override { return lightColor_; }
  TColor BevelShadow() const override { return shadowColor_; }

 private:
  TColor borderColor_ = 0;
  TColor lightColor_ = clBtnHighlight;
  TColor shadowColor_ = clBtnShadow;
  TvqShadowWindow* bottomShadow_ = nullptr;
  TvqShadowWindow* rightShadow_ = nullptr;
  bool shadow_ = false;
};

class TvqMousePanel : public TvqPanel {
 public:
  explicit TvqMousePanel(TComponent* AOwner) : TvqPanel(AOwner) {}

 protected:
  void MouseEnter() override;
  void MouseLeave() override;
};

class TvqPaintPanel : public TvqMousePanel {
 public:
  explicit TvqPaintPanel(TComponent* AOwner) : TvqMousePanel(AOwner) {}

  TCanvas* getCanvas() { return Canvas(); }
  // The motif is not painted in this program.
  void SetThemaMusterID(enumThemaMusterID /*id*/, bool /*MitPaint*/) {}
  // Paints again at once, then OnZeichneNeu.
  void ZeichneNeu();
  // Corner radius and frame width of the pattern (the pattern painter).
  int RundungGezeichnet();
  int RahmenGezeichnet();
  // Calls OnResize.
  void ForceOnResize();

  // Settings for the pattern painter, set by descendants and the layout.
  bool forcewechsel = false;
  bool ListItemAktivFarbNrKeinSchalter = false;
  bool RundungOhneRahmen = false;
  TColor SpezialUntergrundfarbe = 0;
  TColor SpezialFuellfarbe = 0;
  TColor SpezialRahmenfarbe = 0;
  int SpezialRahmenBreite = 0;  // -1: no frame
  bool SpezialLinksGlatt = false;
  bool SpezialRechtsGlatt = false;
  bool SpezialLinksUnsichtbar = false;
  bool SpezialRechtsUnsichtbar = false;
  bool SpezialRahmenfarbeNutzen = false;
  enumPaintPanelMuster Muster = ePaintPNone;
  TNotifyEvent OnZeichneNeu;
  bool OhneFontcolor = false;
  bool Rundunggross = false;
};
