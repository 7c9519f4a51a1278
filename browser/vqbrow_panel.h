#pragma once
// TvqBrowPanel: the record browser's list panel, the TvqBrow that every
// list window is made of. It binds one table object, keeps a key number
// and a key range in its page engine, chooses its view from the table's
// driver and its layout, and rebuilds itself on a record. Its views are
// reached through TvqBrowView; one not built yet answers as an empty view.
//
// The panel makes its parts when it is created: the head with its caption
// panel, the footer with its sort label, search field and buttons (hidden
// until the footer is arranged), the more menu and the ground that holds
// the views and their scroll bars.

#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "browser/brow_view.h"
#include "browser/kbrowser.h"
#include "browser/vqbrow_select.h"
#include "controls/panels/vqbrow.h"
#include "storage/database/sql_query.h"
#include "storage/dbbase_type.h"

class TImageList;
class TMenuItem;
class TvqBrowDBListeCtrl;
class TvqBrowDBGridCtrl;
class TBrowDBGrid;
class TvqBrowStringGridCtrl;
class TBrowDataSet;
class TDBCtrlGrid;
class TSpeedButton;
class TvqEdit;

// What the view menu offers: bit n for layout n.
using enumsetbrLayoutInhalt = unsigned;

using TBrowSimpleProc = std::function<void()>;
using TBrowSimpleFunc = std::function<bool()>;
using TBuildRowFunc = std::function<void(RowRec&)>;
using TBrowSimpleOProc = std::function<void(TObject*)>;
using TBrowPerformFilterFunc = std::function<bool(RowRec&, bool&)>;

class TvqBrowPanel : public TvqBrow, public TKBrowserOwner {
 public:
  explicit TvqBrowPanel(TComponent* AOwner);
  ~TvqBrowPanel() override;

  // Binds the panel to a table (none: keep the bound one) and starts it.
  // Throws qy::ConversionError("Fehler beim Erstellen der Liste! (FNr n)")
  // with the step that failed.
  bool InitBrowser(int browID, TdbBase* idbFeld, int iStKey, bool iVarRec, const TKeyStr& iLowKey_,
                   const TKeyStr& iHighkey_, bool MitSuche, TvqForm* SkalForm, bool reinitfields,
                   bool MitMax, bool MitHochrunter, bool KeinTestbrlayout);

  enumBrowTyp getBrowTyp() override;
  enumTreiberTyp getBrowTreiberTyp() const { return BrowTreiberTyp; }
  // The view of a kind; the panel owns it. Tests and later views put their
  // own in.
  TvqBrowView* View(enumBrowTyp typ) const { return views_[std::size_t(typ)].get(); }
  void SetView(enumBrowTyp typ, std::unique_ptr<TvqBrowView> view);
  TvqBrowView* ActiveView() { return View(getBrowTyp()); }
  // The SQL list view (nullptr when a test put another in its place).
  TvqBrowDBListeCtrl* BrowDBListeCtrl() const;
  TvqBrowDBGridCtrl* BrowDBGridCtrl() const;
  TvqBrowStringGridCtrl* BrowStringGridCtrl() const;
  // Shows the active view's control and hides the others.
  void showActiveView();

  void Reinit();
  bool CanCallLowBrowser() const;
  bool Init_brDats() { return OnInit_brDats ? OnInit_brDats() : true; }
  void Entf_brDats() {
    if (OnEntf_brDats) OnEntf_brDats();
  }

  void SetAndUpdateBrowser(int NewRef, enumBrowRefMode RefMode, bool updateerzwingen,
                           const QString& Suchmarkierung);
  void SetAndUpdateBrowserEx(const QString& NewKeyStr, int NewRef, enumBrowRefMode RefMode,
                             bool updateerzwingen);
  bool RefreshBrow(bool UpdateFallsFehlgeschlagen);
  void CloseBrow(TObject* Sender, bool& CanClose);

  void SetLowHighKey(const TKeyStr& ALowKey_, const TKeyStr& AHighKey_);
  int GetCurrentKeyNr() override { return PBrowser ? PBrowser->KeyNr : 0; }
  QString GetCurrentKeyStr() const;
  int GetCurrentDatRef();
  int GetCurrentRec();
  bool iAktueller();
  bool GetRef(int& refnr);
  TWinControl* GetDBControl() override;

  // Query parts of the SQL views. The filter carries its values bound.
  void SetFDFilter(const qy::SqlFragment& Filter, bool NoCase) {
    FDFilter = Filter;
    FilterNoCase = NoCase;
  }
  const qy::SqlFragment& GetFDFilter() const { return FDFilter; }
  void SetFDLimit(int alimit) { FDLimit = alimit; }
  int GetFDLimit() const { return FDLimit; }
  void SetFDGroupBy(const QString& agroupby) { FDGroupBy = agroupby; }
  QString GetFDGroupBy() const { return FDGroupBy; }

  void SperreNachUebernahme();

  // ---- Sort list, search and marks, as far as the list and its
  // controller reach them; the sort list, quick search and marking fill
  // them in.
  void SetSortlistItemIndex(int i) override { tssortlistindex = i; }
  virtual void InitSortList() {
    if (OnInitSortList) OnInitSortList();
  }
  virtual void InitAnsicht() {
    if (OnInitAnsicht) OnInitAnsicht();
  }
  // The filtered record count of the active SQL view; 0 for the string grid.
  int GetFilterCount();
  // The number of hits of the last search (negative: none).
  virtual void SetSucheAnzahl(int i) { sucheAnzahl = i; }
  // ---- Marking, by the marking object. Removing every mark acts only
  // while the panel marks internally, and then tells OnInternselect.
  virtual void internselect_LoescheAlleMarker();
  bool internselect_markiert() override { return Browinternselect->markiert(); }
  int internselect_anzmarkiert() { return Browinternselect->anzmarkiert(); }
  bool internselect_erste() override { return Browinternselect->erste(); }
  bool internselect_naechste() override { return Browinternselect->naechste(); }
  bool internselect_getDBFeld() override { return Browinternselect->getDBFeld(); }
  bool internselect_istmarkiert_FindRef(int aref) { return Browinternselect->istmarkiert_FindRef(aref); }
  bool internselect_istmarkiert_ColRow(int acol, int arow) { return Browinternselect->istmarkiert_ColRow(acol, arow); }
  void internselect_ZeichneImg(TCanvas* acanvas, const QRect& LeftTop) override {
    Browinternselect->ZeichneImg(acanvas, LeftTop);
  }
  // Marks the current row by mode: OnAddSelectRow when assigned, else the
  // marking object while the panel marks internally.
  virtual void AddSelectRow_Current(int mode);
  // The panel's own handling of a key its views did not take; true when
  // handled.
  virtual bool ProcessPostCommand(TShiftState /*BS*/, TKeyCode /*BK*/, bool /*Status*/) { return false; }
  // The sort entry of a grid column, -1 for none.
  virtual int GetCol2KeyVis(int /*acol*/) { return -1; }
  void SetOnUpdateNachSetKeynr(TBrowSimpleProc p) { OnUpdateNachSetKeyNr = std::move(p); }
  void UpdateNachSetKeyNr() {
    if (OnUpdateNachSetKeyNr) OnUpdateNachSetKeyNr();
  }
  // The painting, header and colour callbacks of the SQL list view.
  void GridsetOnDrawDBListePanel(std::function<void(TDBCtrlGrid*, int)> p);
  void GridsetOnDrawDBListeUeberschrift(TBrowSimpleProc p);
  void GridsetOnDrawDBListeColors(TBrowSimpleProc p);
  void BuildRow(RowRec& RR) override;
  // What printing asks: the SQL views' columns are those of the header
  // (column 0 is the row marker's), their widths those the list asks of
  // OnBrowColWidths, else those of the list's header, else 100 pixels.
  int GridColCount() override;
  int GridColWidths(int index, bool fuerSpeichern, bool formskaliert) override;
  QString GridColTitle(int index) override;
  int GridFontSize() override;
  enumBrowDataSet GetDataSet() override;
  // The page engine's questions.
  int BrowBuildRow(RowRec& RR) override;
  bool BrowHasFilter() const override { return bool(OnPerformFilter); }
  int BrowPerformFilter(RowRec& RR, bool& UseIt) override;

  // ---- State
  std::unique_ptr<TKBrowser> PBrowser;
  std::unique_ptr<TvqBrowSelect> Browinternselect;
  enumInternSelectType internselect = eInternSelectNone;
  int brLastComm = 0;  // the command of the last key
  TPopupMenu* brRowMenue = nullptr;  // the row menu of the right button
  int BrowID = 0;
  bool MitSuche = false;
  bool StartOhneAktualisierung = false;
  int tssortlistindex = -1;
  int sucheAnzahl = -1;
  bool CloseFrage = false;
  bool InClose = false;
  bool Datenzugriff_gesperrt = false;
  bool BrowWindowLocked = false;
  bool keineAktualisierung_bei_wechslesortierung = false;
  bool sperreafterscroll = false;
  bool sperrecalcfields = false;
  QString Suchmarkierung;
  QString lwHeader;
  QString lwFooter;
  QString FDHeader;
  QString FDFelder;
  bool FilterNoCase = false;
  enumsetbrLayoutInhalt brLayoutSet = 0x3F;
  QString brLayoutListe1Name, brLayoutListe2Name, brLayoutListe3Name;
  int brLayoutListe1ItemWidth = 0, brLayoutListe1ItemHeight = 0;
  int brLayoutListe2ItemWidth = 0, brLayoutListe2ItemHeight = 0;
  int brLayoutListe3ItemWidth = 0, brLayoutListe3ItemHeight = 0;
  QString brLayoutUeberschriftKurz;
  QString brLayoutListe1Ueberschrift, brLayoutListe2Ueberschrift, brLayoutListe3Ueberschrift;
  std::array<std::uint8_t, 50> brCol2Key{};
  std::array<std::uint8_t, 50> brFormat{};

  // ---- Parts besides those of TvqBrow
  // The tool pictures (32 x 16: search, sort, delete, refresh) and the
  // arrows (10 x 10: first, page and line up; line, page and last down).
  TImageList* ImageList = nullptr;
  TImageList* ImageListHR = nullptr;
  TSpeedButton* Closebutton = nullptr;
  TSpeedButton* Closebutton2 = nullptr;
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
  TvqEdit* eFooterSuchFeld = nullptr;
  TvqPaintPanel* DBListeHeaderPanel = nullptr;

  // ---- Events
  TBuildRowFunc OnBuildRow;
  TBrowSimpleFunc OnInit_brDats;
  TBrowSimpleProc OnEntf_brDats;
  TBrowSimpleOProc OnBrowCloseBtnKlick;
  TBrowPerformFilterFunc OnPerformFilter;
  TBrowSimpleProc OnInitSortList;
  TBrowSimpleProc OnInitAnsicht;
  // The width of column i, asked by the grids and printing.
  std::function<int(int)> OnBrowColWidths;
  // The same with the column's head; asked first by the data grid.
  std::function<int(int, const QString&)> OnBrowColWidthsEx;
  // Marking: the current row by mode (the table keeps its own marks), and
  // after marks changed.
  std::function<void(int)> OnAddSelectRow;
  TBrowSimpleProc OnInternselect;
  // Quick search on an SQL table; true when handled.
  std::function<bool(const QString&)> OnSuchFeldChange;
  // Calculated columns of the SQL views' data sets: the window fills them
  // for the current row.
  std::function<void(TBrowDataSet*)> OnCalcFields;

 private:
  TSpeedButton* footerButton(const QString& name, const QString& hint);
  TMenuItem* moreItem(const QString& caption);
  void testLayout();
  void initBrowserSteps(int browID, TdbBase* idbFeld, int iStKey, const TKeyStr& iLowKey_,
                        const TKeyStr& iHighkey_, bool reinitfields, bool KeinTestbrlayout,
                        QString& step);

  TBrowDBGrid* printedGrid();

  TBrowSimpleProc OnUpdateNachSetKeyNr;
  enumTreiberTyp BrowTreiberTyp = eTreiberSQLite;
  bool inInitBrowser = false;
  bool lwFInitDone = false;
  bool MitMax = false;
  bool MitHochrunter = false;
  qy::SqlFragment FDFilter;
  int FDLimit = 0;
  QString FDGroupBy;
  std::array<std::unique_ptr<TvqBrowView>, 4> views_;
};
