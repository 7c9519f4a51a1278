#pragma once
// TBrowFooter: the controls and state of a list panel's footer, which the
// panel owns and reaches through footer(): the classic navigation toolbar
// and pictures, the sort button, the layout and paging buttons, the more
// menu, and the quick search field with its companions (reset button, hit
// count, info panel) and its timer. The panel creates, arranges and
// handles them.

#include <QString>

class TImage;
class TLabel;
class TMenuItem;
class TPopupMenu;
class TShape;
class TSpeedButton;
class TTimer;
class TToolBar;
class TvqEdit;
class TvqPaintPanel;

class TBrowFooter {
 public:
  // ---- Arrangement and pictures
  int footerpanelfestheight = 0;
  bool btnAnsichtneu_visible = false;
  TToolBar* ToolbarFooterHR = nullptr;
  TImage* ImageFooterSchnellsuche_alt = nullptr;
  TImage* ImageFooterSortierung_alt = nullptr;
  TLabel* tlfootersortlist_alt = nullptr;
  TvqPaintPanel* btnFooterSortListNeuUG = nullptr;

  // ---- Buttons and the more menu
  TvqPaintPanel* pFooterpanelButtons = nullptr;
  TSpeedButton* btnFooterbrowmax = nullptr;
  TSpeedButton* btnFooterbrLayoutListe = nullptr;
  TSpeedButton* btnFooterbrLayoutDetails = nullptr;
  TSpeedButton* btnFooterbrLayoutKurz = nullptr;
  TSpeedButton* btnFooterbrLayoutIcons = nullptr;
  TSpeedButton* btnFooternachlinks = nullptr;
  TSpeedButton* btnFooternachrechts = nullptr;
  TSpeedButton* btnFooternachoben = nullptr;
  TSpeedButton* btnFooternachunten = nullptr;
  TSpeedButton* btnFooterbrowweitere = nullptr;
  TPopupMenu* menbrowweitere = nullptr;
  TMenuItem* menbrLayoutListe = nullptr;
  TMenuItem* menbrLayoutDetails = nullptr;
  TMenuItem* menbrLayoutKurz = nullptr;
  TMenuItem* menbrLayoutIcons = nullptr;

  // ---- Quick search field and its companions
  TvqEdit* eFooterSuchFeld = nullptr;
  TImage* imgFootersucheneu = nullptr;
  TShape* shapefootersucheklein = nullptr;
  TSpeedButton* btnfootersuchereset = nullptr;
  TLabel* lFootersucheanzahl = nullptr;
  TSpeedButton* btnFootersucheinfo = nullptr;
  TvqPaintPanel* pFootersucheinfo = nullptr;
  TLabel* lFootersucheinfotext = nullptr;
  TLabel* lFootersucheinfodatenschutz = nullptr;  // consent to the learning search; never shown
  TSpeedButton* btnFootersucheinfoschliessen = nullptr;
  TTimer* suchfeldtimer = nullptr;
  QString suchfelds;
  bool suchfeldtimerintervallgross = false;
  bool Suchfelddontchange = false;
  bool suchfeldgross = false;
  QString sfootersucheinfotext;
  // The number of hits of the last search (negative: none).
  int sucheAnzahl = -1;
};
