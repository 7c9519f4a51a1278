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

#include "browser/panel/brow_column_layout.h"
#include "browser/panel/brow_commands.h"
#include "browser/panel/brow_events.h"
#include "browser/panel/brow_footer.h"
#include "browser/panel/brow_holds.h"
#include "browser/panel/brow_layouts.h"
#include "browser/panel/brow_query.h"
#include "browser/panel/brow_resizing.h"
#include "browser/panel/brow_row_hint.h"
#include "browser/panel/brow_row_spacing.h"
#include "browser/panel/brow_sortlist.h"
#include "browser/panel/brow_texts.h"
#include "browser/panel/brow_view.h"
#include "browser/panel/kbrowser.h"
#include "browser/panel/vqbrow_select.h"
#include "controls/panels/vqbrow.h"
#include "foundation/forms/list_panel_grid.h"
#include "storage/dbbase_type.h"

class TMenuItem;
class TvqBrowDBListeCtrl;
class TvqBrowDBGridCtrl;
class TBrowDBGrid;
class TvqBrowStringGridCtrl;
class TSpeedButton;
class TTimer;

class TvqBrowPanel : public TvqBrow, public TKBrowserOwner, public qy::ListPanelGrid {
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

  bool CanCallLowBrowser() const;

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

  // The query parts of the SQL views.
  TBrowQuery& query() { return query_; }

  void SperreNachUebernahme();

  // The filtered record count of the active SQL view; 0 for the string grid.
  int GetFilterCount();
  // ---- Marking, by the marking object. Removing every mark acts only
  // while the panel marks internally, and then tells OnInternselect.
  virtual void internselect_LoescheAlleMarker();
  // Marks the current row by mode: OnAddSelectRow when assigned, else the
  // marking object while the panel marks internally.
  virtual void AddSelectRow_Current(int mode);

  // ---- Sort list
  // The entries, the selected one and the sort list's visibility.
  TBrowSortState& sorting() { return sorting_; }
  virtual void InitSortList();
  void SetKeyNr(int Value, bool mitanpassungSchalter);
  void ResetBrow(int sortlistindex, int KeyNr, const QString& Lkey, const QString& HKey,
                 bool aktualisierebrowser, bool resetkeys, enumBrowRefMode RefMode);
  // The sort entry of a column of the detailed table, -1 for none.
  virtual int GetCol2KeyVis(int acol);

  // ---- Layouts
  TBrowLayouts& layouts() { return layouts_; }
  QString AnsichtItem() const;
  // Offers the layouts of aset (not the short list and thumbnails to a
  // screen reader) and selects t.
  void InitAnsichtDirekt(enumsetbrLayoutInhalt aset, enumbrLayoutInhalt t);
  // Editmodus 2 binds the detailed table anew; aid is the record to stand
  // on back in the table (0: the current one).
  void ChangebrLayout(enumbrLayoutInhalt neu, int Editmodus, int aid, bool keinTestbrlayout);

  // ---- Footer and arrangement
  // The footer's controls and the quick search's state.
  TBrowFooter& footer() { return footer_; }
  void AnpassungPanels();
  // The panel's height in which its list shows zeilen rows between the
  // heads above and the footer below them.
  int HoeheFuerZeilen(int zeilen);
  // The footer's buttons that show stand in the order they were made,
  // whichever of them were shown or hidden since.
  void stackFooterButtons();
  TBrowResizing& resizing() { return resizing_; }
  // The short layout drops the bracketed parts of the header.
  void SetHeaderFooter(const QString& AHeader, const QString& AFooter);

  // ---- Column layout
  TBrowColumnLayout& columnLayout() { return columnLayout_; }
  // The width of "X" in the panel's font, scaled for its form: the SQL
  // views and the string grid size their columns in these units.
  int brzBreite();

  // ---- Grid settings
  // The row spacing of this list by the settings.
  TBrowRowSpacing rowSpacing() const { return TBrowRowSpacing(BrowID); }
  // No name: the settings' font, "-" the grid's; size 0 the settings',
  // -1 the grid's. The list fonts are always regular.
  void GridSetFontSettingsX(const QString& fname, int fsize, TFontStyles fstyle);
  // The SQL list gives column 0 and the reference under the point.
  void GridMouseToCell(int x, int y, int& acol, int& arow);
  // The SQL list's hint for the row under the mouse.
  TBrowRowHint& rowHint() { return rowHint_; }

  // ---- Keys, wheel, scroll bar, footer navigation and deletion
  TBrowCommands& commands() { return commands_; }
  // The maximise button: the SQL list sizes its rows anew and the search
  // bar above the list follows.
  void Setbrowmax();
  // The right button's menu over a row.
  TPopupMenu* brRowMenue = nullptr;

  // ---- State
  std::unique_ptr<TKBrowser> PBrowser;
  // The marking object, with the way the panel marks rows.
  std::unique_ptr<TvqBrowSelect> Browinternselect;
  int BrowID = 0;
  bool MitSuche = false;
  bool CloseFrage = false;
  // What holds parts of the panel's work off for a while.
  TBrowHolds& holds() { return holds_; }
  // The header, footer and search word around the rows.
  TBrowTexts& texts() { return texts_; }

  // ---- Parts besides those of TvqBrow
  TvqPaintPanel* DBListeHeaderPanel = nullptr;

  // ---- Events
  TBrowEvents& events() { return events_; }
  // Drops every callback a controller set: a panel that outlives its
  // window while that window is torn down calls nothing of it any more.
  void LoeseRueckrufe();

  // ---- The base's operations, as the SQL views do them
  TWinControl* GetDBControl() override;
  // Marking, by the marking object.
  bool internselect_markiert() override { return Browinternselect->markiert(); }
  bool internselect_erste() override { return Browinternselect->erste(); }
  bool internselect_naechste() override { return Browinternselect->naechste(); }
  bool internselect_getDBFeld() override { return Browinternselect->getDBFeld(); }
  void internselect_ZeichneImg(TCanvas* acanvas, const QRect& LeftTop) override {
    Browinternselect->ZeichneImg(acanvas, LeftTop);
  }
  // What printing asks: the SQL views' columns are those of the header
  // (column 0 is the row marker's), their widths those the list asks of
  // OnBrowColWidths, else those of the list's header, else 100 pixels.
  int GridColCount() override;
  int GridColWidths(int index, bool fuerSpeichern, bool formskaliert) override;
  QString GridColTitle(int index) override;
  // -1 selects the entry of the current key number.
  void SetSortlistItemIndex(int Value) override;
  void SetSortlistVisible(bool b) override;
  void Wechsle_Sortierung(bool aktualisierebrowser) override;
  // A series of resizes is arranged once, 100 ms after the last.
  void Resize() override;
  // A new zoom of the panel: fonts at the settings' size times the scale,
  // and the SQL list's rows sized anew.
  void ScaleBrow(double ascale) override;

 private:
  enumBrowDataSet GetDataSet() override;

  // ---- Binding and views
  // Shows the active view's control and hides the others.
  void showActiveView();
  void Reinit();
  bool Init_brDats() { return events().OnInit_brDats ? events().OnInit_brDats() : true; }
  void Entf_brDats() {
    if (events().OnEntf_brDats) events().OnEntf_brDats();
  }
  void UpdateNachSetKeyNr() {
    if (events().OnUpdateNachSetKeyNr) events().OnUpdateNachSetKeyNr();
  }
  void rebuildOnCurrentRecord();
  void rebind(bool keinTestbrlayout);
  void testLayout();
  void initBrowserSteps(int browID, TdbBase* idbFeld, int iStKey, const TKeyStr& iLowKey_, const TKeyStr& iHighkey_,
                        bool reinitfields, bool KeinTestbrlayout, QString& step);

  // ---- Rows and printing, asked through the base and the page engine
  bool internselect_istmarkiert_ColRow(int acol, int arow) { return Browinternselect->istmarkiert_ColRow(acol, arow); }
  void BuildRow(RowRec& RR) override;
  int GridFontSize() override;
  int BrowBuildRow(RowRec& RR) override;
  bool BrowHasFilter() const override { return bool(events_.OnPerformFilter); }
  int BrowPerformFilter(RowRec& RR, bool& UseIt) override;
  TBrowDBGrid* printedGrid();

  // ---- Sort list
  void SortlistItemsadd2(const QString& s, const QString& i) override;
  // Checks the selected entry and labels the sort button with it: 1 when
  // the button's width changed, 2 when the menu had no items; p is the
  // selected item's place (-1: none).
  int AktualisiereSortButton(int& p);
  void SortListNeuOnClick(TObject* Sender) override;
  void SortListChange(TObject* Sender);
  void SortListChangePrim(TObject* sender, bool updatebrowser, bool resetkeys, bool aktualisierebrowser);
  bool GetCol2CurKeyVis(int acol);
  void menuItemDrawing(TMenuItem* item);
  // Every menu item the panel makes is measured and drawn in the layout's
  // look of popup items, for the panel's scaling form.
  void MenuItemallgDrawItem(TObject* Sender, TCanvas* ACanvas, QRect ARect, bool Selected) override;
  void MenuItemallgMeasureItem(TObject* Sender, TCanvas* ACanvas, int& Width, int& Height) override;

  // ---- Layouts
  virtual void InitAnsicht() {
    if (events().OnInitAnsicht) events().OnInitAnsicht();
  }
  // The view entry of a layout: "Liste", "Details", "Miniaturansicht" or
  // a named list's name.
  QString LayoutEntry(enumbrLayoutInhalt l) const;
  // The layout of a view entry; Lang for an entry of no layout.
  enumbrLayoutInhalt layoutOfEntry(const QString& entry) const;
  void Ansichtitemsclear();
  void AnsichtItemsadd(const QString& s);
  void SetAnsichtItem(const QString& value);
  void AnsichtChange(TObject* Sender) override;
  void SetzebrLayout(enumbrLayoutInhalt value);
  bool MitMaxButton() const;

  // ---- Footer and arrangement
  void InitFooterElemente(bool increate) override;
  void ResizePrim(bool vonTimer);
  void Resized() override;
  TSpeedButton* footerButton(const QString& name, const QString& hint);
  TMenuItem* moreItem(const QString& caption);
  // The footer buttons' pictures by the footer's contrast, the states of
  // the buttons and the look; drawn again only when one of them changed.
  void SetFooterPictures(TvqForm* f);
  // The footer's paging buttons page the columns of list layout 1.
  void ListeNachLinksClick(TObject* Sender);
  void ListeNachRechtsClick(TObject* Sender);
  void arrangeClassic(TvqForm* f);
  void arrangeNew(TvqForm* f);
  void placeSearchField(TvqForm* f, int left, int width);
  // What follows a change of browmax: the SQL list's rows, the search bar.
  void followMaximised();
  void BrowMaxKlick(TObject* Sender);

  // ---- Grid settings
  void GridSetFontSettingsX(TFont* font, int size, TFontStyles style) override;
  // "courier" in any case is "Courier New".
  static QString ListFontName(const QString& fname);
  void GridSetFontSettingsalt(const QString& fname, int fsize, double fskal, TFontStyles fstyle);
  void GridSetDefaultRowHeightalt(int ZH_skaliert, double SkalFaktor) override;
  void GridSetColwidths(int index, int width, bool ausLaden, bool formskaliert) override;
  void ScaleDataGridKeepingRows(int M, int D) override;

  enumTreiberTyp BrowTreiberTyp = eTreiberSQLite;
  bool inInitBrowser = false;
  bool insetkeynr = false;
  bool lwFInitDone = false;
  bool MitMax = false;
  bool MitHochrunter = false;
  bool inanpassungpanel = false;
  bool sperreheaderfooter = false;
  TSpeedButton* Closebutton = nullptr;
  QString footerPicturesKey_;  // the footer pictures' last choice
  TBrowEvents events_;
  TBrowLayouts layouts_;
  TBrowSortState sorting_;
  TBrowFooter footer_;
  TBrowQuery query_;
  TBrowResizing resizing_;
  TBrowHolds holds_;
  TBrowTexts texts_;
  TBrowCommands commands_{*this};
  TBrowColumnLayout columnLayout_{*this};
  TBrowRowHint rowHint_{*this};
  std::array<std::unique_ptr<TvqBrowView>, 4> views_;
};
