#pragma once
// TBrowFooter: the controls and state of a list panel's footer, which the
// panel owns and reaches through footer(): the classic navigation toolbar
// and pictures, the sort button, the layout and paging buttons, the more
// menu, and the quick search field with its companions (reset button, hit
// count, info panel) and its timer. The panel creates, arranges and
// handles them; the quick search's handlers are the footer's own.

#include <QString>

#include "foundation/records/record_types.h"
#include "platform/widgets/basic_types.h"

class TImage;
class TImageList;
class TLabel;
class TMenuItem;
class TPopupMenu;
class TShape;
class TSpeedButton;
class TTimer;
class TToolBar;
class TObject;
class TvqBrowPanel;
class TvqEdit;
class TvqPaintPanel;

class TBrowFooter {
 public:
  explicit TBrowFooter(TvqBrowPanel& panel) : panel_(panel) {}
  TBrowFooter(const TBrowFooter&) = delete;
  TBrowFooter& operator=(const TBrowFooter&) = delete;

  // ---- Quick search
  // The field's text as a key (upper case), or OnSuchFeld2KeyStr's.
  TKeyStr SuchFeld2KeyStr();
  void SuchfeldChange(TObject* Sender);
  void SuchfeldTimerTimer(TObject* Sender);
  void SuchfeldChangePrim(const QString& ss);
  void SuchfeldKeyDown(TObject* Sender, TKeyCode& Key, TShiftState Shift);
  void SuchfeldResetKlick(TObject* Sender);
  // The new look shows the field white and larger while it has the focus.
  void SuchfeldEnter(TObject* Sender);
  void SuchfeldExit(TObject* Sender);
  void SuchinfoKlick(TObject* Sender);
  // Switches the learning search on (a further setting) and hides its label.
  void DatenschutzKlick(TObject* Sender);
  // The number of hits of the last search (negative: none).
  void SetSucheAnzahl(int i);
  // Empties the search field without searching.
  void LeereSuchfeld();

  // ---- Arrangement and pictures
  int footerpanelfestheight = 0;
  // The tool pictures (32 x 16: search, sort, delete, refresh).
  TImageList* ImageList = nullptr;
  // The classic toolbar's arrows (10 x 10: first, page and line up; line,
  // page and last down).
  TImageList* ImageListHR = nullptr;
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
  // The close button where the footer is too narrow for the toolbar.
  TSpeedButton* Closebutton2 = nullptr;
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

 private:
  bool suchfeldFarbig() const;

  TvqBrowPanel& panel_;
};
