#pragma once
// TvqSuchPanel: the search bar above a list. A rounded input row holds the
// magnifier, the entry field, the number of hits, a reset and an info
// button and the optional "nur" check box; below the row a line of earlier
// searches, under the entry field a drop-down list of suggestions.
//
// The bar does not filter anything itself. It owns a TvqSuchRegelManager,
// hands it the typed text, and calls its owner's search routine
// (DoOnBtnSuche, given to InitSuche) whenever a search is to run: after a
// pause of typing (the search timer), on Enter, on a pick from the
// suggestions or the earlier searches, on a click on the magnifier. The
// owner asks the manager for its WHERE text and row limit, filters its list
// and reports the hits with setAnzahl.
//
// It lives in the layout folder because its look comes from the layout
// object (colours, the restyled search button, owner-drawn menus).
//
// The work is spread over four files:
//   vqsuchpanel.cpp        creation, InitSuche, colours, the magnifier
//                          highlight, the small operations;
//   suchpanel_layout.cpp   sizes: the bar's resize handling, the inner
//                          layout of the row, the maximised list, the
//                          shortened text hint;
//   suchpanel_eingabe.cpp  typing, keys, the suggestion list, the search
//                          run and its timer, Reset and CloseSuche;
//   suchpanel_frueher.cpp  earlier searches, the "nur" check box, the info
//                          panel.

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "controls/panels/vqpanel.h"
#include "logbook/search/such_regel_manager.h"
#include "platform/widgets/component_ref.h"

class TImageCollection;
class TLabel;
class TListBox;
class TPopupMenu;
class TShape;
class TSpeedButton;
class TTimer;
class TVirtualImage;
class TvqBitBtn;
class TvqBrow;
class TvqCheckBox;
class TvqEdit;
class TvqForm;

class TvqSuchPanel : public TvqPaintPanel {
 public:
  // Builds the bar on aowner, which is also its parent.
  explicit TvqSuchPanel(TComponent* aowner);
  ~TvqSuchPanel() override;

  // Attaches the bar to a list: the text hint, the host whose height the
  // bar's height is heightprozent percent of (nullptr keeps the previous
  // one), the owner's search routine, how many earlier searches show (at
  // most 10), the list's id for the rule manager, the info text (empty: the
  // info button opens nothing), MitListe (no search after a pause of
  // typing), the list panel served (may be nullptr) and whether the bar's
  // height is set. May run again with new values.
  void InitSuche(const QString& etexthint, TWinControl* hauptpanel, int heightprozent,
                 TNotifyEvent DoOnBtnSuche, int anzfrueher, int browid, const QString& infotext,
                 bool MitListe, TvqBrow* brow, bool setheight);

  QString GetEingabe() const;
  // Sets the entry field's text, which reacts as to typing.
  void SetEingabe(const QString& s);
  // Runs the search now, as a click on the magnifier.
  void DoSuche();
  // A key-down handler for another control of the host: the key goes to
  // the suggestion list's handling, then to the entry field's.
  void OnSucheKeyDown(TObject* Sender, TKeyCode& Key, TShiftState Shift);
  // Shows the "nur" check box captioned "nur " + s; hides it for an empty s.
  void SetCheckboxNurCaption_(const QString& s);
  bool Checkboxnur_checked() const;
  // Follows the list panel's maximised state: only the input row shows.
  void AnpassungMaxMin();
  // The bar's height in a host hostHeight high: its share of the host,
  // raised so that its row (and the line of earlier searches when it
  // shows) fits; its row alone over a maximised list.
  int HoeheBei(int hostHeight);
  // Escape in a list window: true when the bar used the key.
  bool CloseSuche();
  // The entry field or the suggestion list has the focus.
  bool HatFocus();
  void VisibleUndFocus(bool v);
  void ResetLetzteSucheSichtbar() { OnSuchpanelResize(); }
  void setOnEditEnter(TNotifyEvent e) { OnEditEnter = std::move(e); }
  // Refills the line and the menu of earlier searches.
  void AktualisiereFrueher();
  // Ends the search: empty field, the owner shows all records.
  void Reset();
  // The entry field's text hint, cut back word by word to fit.
  void setTextHint(const QString& s);
  // "<i> Treffer"; nothing for a negative i.
  void setAnzahl(int i);
  void setRahmenfarbe(TColor tc);
  // Fill of the magnifier while the bar is highlighted (0: the highlight
  // border's colour).
  void setLupeFarbe(TColor tc) { LupeFarbe = tc; }

  // ---- Ticks of the two timers (the timers call them)
  // The automatic search after typing stopped.
  void DoOnTimersuche(TObject* Sender);
  // The line of earlier searches is refreshed after an automatic search.
  void DoOnTimerFrueher(TObject* Sender);

  // The earlier searches, newest first, for the bar's life.
  const QStringList& Fruehere() const { return frueher_; }

  TvqPaintPanel* paneleingabe = nullptr;  // the rounded input row
  TvqCheckBox* CheckBoxNur = nullptr;
  std::unique_ptr<TvqSuchRegelManager> RegelMgr;

 protected:
  void Resized() override;

  // The owner's search routine, called with the bar as sender.
  TNotifyEvent DoOnBtnSuche;

 private:
  // ---- vqsuchpanel.cpp
  // The scaling form of every size, font and focus change, or nullptr.
  TvqForm* skalForm();
  // A design value across (wx) or down (wy) in pixels of the scaling form.
  int wx(int n);
  int wy(int n);
  // The input row's pattern for the bar's pattern.
  enumPaintPanelMuster rowPattern() const;
  void applyColours();
  // The magnifier area as the row: colour, pattern and border.
  void magnifierLikeRow();
  // The magnifier picture, white or grey by contrast with colour.
  void chooseMagnifier(TColor colour);
  TColor separatorColour() const;
  TColor highlightColour() const;
  // Fills the magnifier area (LupeFarbe, else the highlight colour).
  void fillMagnifier();
  void highlight();
  void endHighlight();

  // ---- suchpanel_layout.cpp
  void OnSuchpanelResize();
  // The bar's height h raised so that the row, and the line of earlier
  // searches when it shows, fit.
  int raisedHeight(int h);
  void layoutRow();
  // The hit count's right margin: clear of the reset and info buttons
  // and, while it shows, of the "nur" holder.
  void placeHitCount();
  void placeEarlierSearches(int rowLeft, int rowTop, int rowWidth, int& h);

  // ---- suchpanel_eingabe.cpp
  void OnesucheChange(TObject* Sender);
  void OnesucheKeyDown(TObject* Sender, TKeyCode& Key, TShiftState Shift);
  void OnesucheEnter(TObject* Sender);
  void OnesucheExit(TObject* Sender);
  void OnlistboxsucheClick(TObject* Sender);
  void OnlistboxsucheDblClick(TObject* Sender);
  void OnListboxSucheKeyDown(TObject* Sender, TKeyCode& Key, TShiftState Shift);
  void OnbtnsucheClick(TObject* Sender);
  void DoOnBtnSuchePrim();
  void placeSuggestions();
  void hideSuggestions();
  void restartSearchTimer();
  void createSuggestionList();

  // ---- suchpanel_frueher.cpp
  void createEarlierSearches();
  void chooseEarlierSearch(const QString& s);
  void OnCheckBoxNurClick(TObject* Sender);
  void OnbtninfoClick(TObject* Sender);
  void placeInfoCloseButton();

  TVirtualImage* imgsuche = nullptr;
  TImageCollection* bilder = nullptr;  // the magnifiers, when the host has none
  TSpeedButton* btnreset = nullptr;
  TSpeedButton* btninfo = nullptr;
  // The info panel lies on the bar's parent and belongs to the bar's owner.
  qy::ComponentRef<TPanel> pinfo;
  TLabel* linfoText = nullptr;
  TSpeedButton* btninfoschliessen = nullptr;
  TShape* shsuche = nullptr;
  TvqEdit* esuche = nullptr;
  TLabel* lsucheAnzahl = nullptr;
  TvqBitBtn* btnsuche = nullptr;
  TvqPaintPanel* pimgsucheug = nullptr;
  bool sucheoffen = false;
  bool listboxsuche_clickvonmaus = false;
  // The suggestion list lies on the host and belongs to the bar's owner.
  qy::ComponentRef<TListBox> ListBoxSuche;
  int listboxMaxHeight = 0;  // 0: none
  int anzfrueher = 0;
  std::array<TLabel*, 12> lfrueher{};
  TPopupMenu* popupfrueher = nullptr;
  int browid = 0;
  int heightprozent = 0;
  bool MitListe = false;
  TTimer* timersuche = nullptr;
  qy::ComponentRef<TvqBrow> Brow;
  TLabel* lnur = nullptr;
  TPanel* pnur = nullptr;
  TShape* shnur = nullptr;
  QString etexthint;
  TTimer* TimerlFrueher = nullptr;
  bool minimiert = false;
  bool inOnSuchpanelResize = false;
  TNotifyEvent OnEditEnter;
  bool ininitsuche = false;
  qy::ComponentRef<TWinControl> hauptpanel;
  QString infotext;
  TColor LupeFarbe = 0;
  TLabel* lsuchetemp = nullptr;
  int rowTopMargin = 0;
  // The earlier searches, newest first, at most anzfrueher.
  QStringList frueher_;
};
