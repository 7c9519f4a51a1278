#pragma once
// The controls of the web panel (TvqWebbrow), by the part of the panel
// they make up: the title bar above, the page area and the bar of
// navigation buttons below. The panel creates and owns them; the parts
// only name them.

class TComboBox;
class TLabel;
class TPageControl;
class TPageView;
class TShape;
class TTabSheet;
class TvqBitBtn;
class TvqGradient;
class TvqPaintPanel;
class TvqPanel;

// The title bar: the caption on a gradient, the link that enables the
// page area, and the close button.
struct WebTitleBar {
  TvqPaintPanel* panelwebbrowseroben = nullptr;
  TvqGradient* GradientWebbrowserCaption = nullptr;
  TLabel* lCaptionWebbrowser = nullptr;
  TLabel* lwebbrowseraktivieren = nullptr;
  TShape* ShapeWebbrowserCaption = nullptr;
  TvqBitBtn* btnWebbrowserObenschliessen = nullptr;
};

// The page area: two pages on hidden tabs on a ground that is disabled
// while the pages take no input.
struct WebPageArea {
  TvqPanel* panelwebbrowseruntergrund = nullptr;
  TvqPanel* paneltrennerlinks = nullptr;
  TPageControl* pages = nullptr;
  TTabSheet* tabsheet1 = nullptr;
  TTabSheet* tabsheet2 = nullptr;
  TPageView* WebBrowser1I_ = nullptr;
  TPageView* WebBrowser2I_ = nullptr;
};

// The bar of navigation buttons with the address box: two rows, the
// first shown only when the panel is too narrow for one.
struct WebButtonBar {
  TShape* shapebuttonswebbrowser = nullptr;
  TvqPanel* panelbuttonswebbrowser = nullptr;
  TvqPanel* buttonzeile1 = nullptr;
  TvqPanel* buttonzeile2 = nullptr;
  TvqPanel* panelewebbrowser = nullptr;
  TvqBitBtn* btnwebbrowserzurueck = nullptr;
  TvqBitBtn* btnwebbrowservorwaerts = nullptr;
  TvqBitBtn* btnwebbrowserabbruch = nullptr;
  TvqBitBtn* BtnWebbrowserSchliessenUnten = nullptr;
  TvqBitBtn* btnwebbrowserreset = nullptr;
  TComboBox* ewebbrowser = nullptr;
  TvqBitBtn* btnwebbrowserfavoriten = nullptr;
  TvqBitBtn* btnwebbrowserextern = nullptr;
  TvqBitBtn* btnwebbrowsereinstellungen = nullptr;
  TvqBitBtn* btnwebbrowseredit = nullptr;
};
