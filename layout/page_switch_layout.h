#pragma once
// The frame of a window around a list panel and the page-switch bars of
// its buttons. A part of the layout object (ToLayoutBasis::pageSwitch()),
// whose colours and window frame it uses.

class TBevel;
class TControl;
class TLabel;
class TPanel;
class TvqBrow;
class TvqForm;
class TvqGradient;
class TvqPaintPanel;
class ToLayoutBasis;

class PageSwitchLayout {
 public:
  explicit PageSwitchLayout(const ToLayoutBasis& layout) : layout_(layout) {}

  // Every control argument may be nullptr and is then skipped.

  // Colours and arranges the frame of a window around a list panel
  // (panels, bevels, gradients, caption, side margins), then
  // FormLayoutQy5 with its button bar. hgcolor: the outer panels take the
  // entry windows' background instead of the layout's. mitlogo has no
  // effect.
  void AnpassungLayoutBrow(TvqForm* tf, TvqPaintPanel* pForm, TPanel* panelalle, TPanel* paneloben,
                           TvqPaintPanel* panelunten, TvqBrow* brow, TvqGradient* gradientoben,
                           TvqGradient* gradientunten, TBevel* bevelunten, TBevel* bevelunten2, TLabel* lcaption,
                           TPanel* panelabstand, TvqPaintPanel* panelbuttonsqy4, int btnheight,
                           TvqPaintPanel* btnRandrechts, TvqPaintPanel* btnRandlinks, TvqPaintPanel* browrandrechts,
                           TvqPaintPanel* browrandlinks, bool mitlogo, bool mitMuster, bool hgcolor,
                           int untenheight) const;
  // Turns a button panel into a page-switch bar (once per panel): the
  // left, middle and right groups of controls move into its three flow
  // panels (a panel of several buttons gives its buttons, the rightmost
  // first, and hides), then the bar lays itself out.
  void AnpassunglayoutSeitenschalterQY7(TvqForm* tf, TPanel* panelbuttonsqy4all, TControl* beveloben,
                                        TControl* bevelunten, TControl* controlslinks1, TControl* controlslinks2,
                                        TControl* controlslinks3, TControl* controlsmitte1, TControl* controlsmitte2,
                                        TControl* controlsmitte3, TControl* controlsrechts1, TControl* controlsrechts2,
                                        TControl* controlsrechts3, int ShowWeitereStufe, bool parentanpassen) const;
  // Lays out every page-switch bar directly inside the panel again.
  void UpdateSeitenschalterQY7(TPanel* panelbuttonsqy4all) const;
  // The height of the last page-switch bar directly inside the panel, 0
  // without one.
  int GetHeightSeitenschalterQY7(TPanel* panelbuttonsqy4all) const;
  // The narrowest width of the last page-switch bar directly inside the
  // panel in which none of its wichtig buttons is cut, 0 without one.
  int GetKleinsteBreiteSeitenschalterQY7(TPanel* panelbuttonsqy4all) const;

 private:
  const ToLayoutBasis& layout_;
};
