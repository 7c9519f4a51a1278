#pragma once
// TvqBrowDBListeCtrl: the owner-drawn SQL list view of a list panel (the
// short list, thumbnails and the named list layouts). It shows the rows of
// one statement as painted panels of a control grid: the statement is
// built from the panel's key order, key range, filter, grouping and row
// limit and reopened only when one of them or the header changed; after
// that the cursor goes onto a record, the first, the last or a key.
//
// Painting: the view paints the short list and thumbnails itself; for the
// list layouts a browser controller paints each panel through
// PaintPanelBeginnen (VorbereitungPaintPanel and PaintPanelVorTextout)
// and DoText. The header
// above the list shows the columns of the short list or of list layout 1.

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "browser/data/brow_dataset.h"
#include "browser/list/dbliste_header.h"
#include "browser/list/dbliste_hint.h"
#include "browser/list/dbliste_paging.h"
#include "browser/list/dbliste_painting.h"
#include "browser/list/dbliste_text.h"
#include "browser/panel/brow_view.h"
#include "controls/panels/vqpanel.h"
#include "platform/widgets/basic_types.h"

class TCanvas;
class TTimer;
class TvqBrowPanel;
class TvqPaintDBCtrlGrid;
class TDBCtrlGrid;

// One painted panel: the row it shows and the texts written into it.
struct TZellenArrayCtrl {
  int index = 0;
  int hrowID = 0;
  bool mark = false;
  QString text;
};

// A thumbnail drawn once: the record, its row text and the picture.
struct TBitmapArrayCtrl {
  int nr = 0;
  QString s;
  QImage tb;
};

// The colours of one kind of row.
struct TDBListeColorSet {
  TColor rectbrush = clWhite;
  TColor rectpen = clWhite;
  TColor sline = clSilver;
  TColor wline = clSilver;
  TColor font = clBlack;
};


class TvqBrowDBListeCtrl : public TvqBrowView {
 public:
  explicit TvqBrowDBListeCtrl(TvqBrowPanel* owner);
  ~TvqBrowDBListeCtrl() override;

  // ---- Data (query and positioning)
  void InitDataSource(bool reinit) override;
  // Forgets the statement's fields and calculated columns: the next
  // statement finds them anew.
  void ReinitFields();
  void SetHeaderFooterPrim(const QString& AHeader, const QString& AFooter, bool start,
                           const QString& sFelder, bool updateerzwingen, bool aktualisierebrowser);
  void SetAndUpdateBrowserEx(const QString& NewKeyStr, int NewRef, enumBrowRefMode RefMode,
                             bool updateerzwingen) override;
  void SetDataQuery(bool updateerzwingen, const QString& NewKeyStr, int NewRef,
                    enumBrowRefMode RefMode);
  bool refresh_Position(bool neueinlesen) override;
  void refresh_Position2();
  int GetCurrentDatRef() override;
  int GetCurrentRec() override;
  TBrowDataSet* GetDataSet() { return &dataSet_; }
  TWinControl* control() override;

  // ---- Moves, keys, scroll bar, mouse and sizes
  void FirstPage() override;
  void LastPage() override;
  // By (rows - 1) x cols panels, a line by cols panels.
  void PageDown() override;
  void PageUp() override;
  void LineDown() override;
  void LineUp() override;
  bool iProcessPostCommand(TShiftState BS, TKeyCode BK, bool Status) override;
  // The vertical scroll bar's event with its maximum; the thumb's
  // position maps onto the rows of the query and back.
  void OnScroll(TScrollCode ScrollCode, int& ScrollPos, int Max) override;
  int ScrollPosOfRow(int Max) const;
  // The reference of the row at a point of the grid; below the last panel
  // that of the panel painted last, -1 when none was painted.
  int getRefFromXY(int x, int y);
  // The hint text at panel position x of the row ref.
  QString GetText(int x, int ref);
  void ShowHint(bool vis);
  // A press focuses the list and opens the row menu on the right button;
  // a move notes the row under the mouse and starts the hint timer.
  void BrowGridMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  void BrowGridMouseMove(TShiftState Shift, int X, int Y);
  // The pointer left the grid: no row is under the mouse any more.
  void BrowGridMouseLeave();
  // The panels whose cells lie in the marking rectangle (mark false) or in
  // the current rectangle (mark true).
  QList<TZellenArrayCtrl> ErstelleArrMarkierungImBereich(int maxleft, int maxtop, int maxright, int maxbottom, int aktleft,
                                      int akttop, int aktright, int aktbottom);
  // Lets the operator drag a header section onto another; the view keeps
  // its columns and hands the move to HeaderDragDrop.
  void SpaltenverschiebenErlaubt();
  std::function<void(int from, int to)> HeaderDragDrop;
  // The header panel's height: 40 large, 30 small or from the row height.
  void SetDBListeHeaderPanelGroesse(bool grossklein, bool& resized);
  // The panel size of the layout in design pixels, then the grid.
  void Reinit_();
  void ResizeBrow();
  // Column paging of list layout 1 by 200 design pixels: back towards the
  // first column, or on while texts lie beyond the right edge; false when
  // nothing moved.
  bool ListeNachLinks();
  bool ListeNachRechts();
  // The footer's paging buttons: shown while there is something to page,
  // each enabled while it can move. The controller works its heads, and
  // with them the width of its rows, out for the list's width first: the
  // buttons come with the layout, whether the rows have painted yet or
  // not.
  void SetLinksRechtsVisible();
  // After a panel is painted: where its texts, as wide as the controller
  // painted them, call for other paging buttons, they follow once the
  // paint is over (the footer is not laid out while the list paints).
  void pagingButtonsAfterPaint();

  // ---- Painting services for the controllers
  // The start of a controller's panel of a list layout: the panel is
  // prepared and its background painted by the row's state; aref is the
  // row's reference. False when nothing is to be written into the panel.
  bool PaintPanelBeginnen(int Index, int& aref);
  void DoText(const QString& s, int& left, int prozent, int maxwidth, bool fett, bool umbruch,
              int aktabstand, bool rechtsbuendig, bool mittig);
  // A column's width: its share of the row in per cent, at most maxwidth
  // design units.
  int GetTextLinks(int prozent, int maxwidth) const;
  // How far a text written with DoText moves the next one on where the
  // texts run past the right edge (paging().breiteSpalten): a controller
  // works the width of its rows out with it before they paint.
  int TextAdvance(int prozent, int maxwidth) const;
  // The width a head takes in its section: its caption after the
  // section's indent, and a cell's gap after it.
  int KopfBreite(const QString& caption);
  void SetDBListeColor(const std::array<TDBListeColorSet, 5>& sets, bool aliniens, bool alinienw,
                       bool mitcolorspalte);
  // The header columns of the short list or of list layout 1, rebuilt
  // when the text, key, width or font changed.
  void AnpassungUeberschriften();
  // The header text of list layout 1 from the fields' widths.
  QString BerechneDBListeFeldBreiten(std::vector<qy::browser::ListField>& fields, const QStringList& captions,
                                     int FesterPlatzAmAnfang, int& abstand);

  // ---- State
  TvqPaintDBCtrlGrid* DBControl = nullptr;
  QString QTableName;
  int FDAnzCalcFields = 0;
  QString FDCalcFields;
  int FilterCount = 0;
  bool LastResultLocate = false;
  bool bookmarkvergleichgesperrt = false;
  QList<TZellenArrayCtrl> arrZellen;
  // The thumbnails drawn so far, for one picture size and panel height.
  QList<TBitmapArrayCtrl> arrBitmap;
  // Paging sideways.
  TBrowListPaging& paging() { return paging_; }
  // What a controller paints the list with.
  TBrowListPainting& painting() { return painting_; }
  // The header above the list: its columns, panel and hot section.
  TBrowListHeader& header() { return header_; }
  const TBrowListHeader& header() const { return header_; }
  // The row hint and the mouse's last place.
  TBrowListHint& hint() { return hint_; }
  // Marking, mouse and sizes.
  TTimer* timerinvalidate = nullptr;
  int AktListeItemWidth = 0, AktListeItemHeight = 0;
  // The row factor the panel's grid settings hand over.
  void SetDefaultRowHeightFaktor(int h_unskaliert, double FScale, double Rowheightfaktor);

 private:
  // ---- Data
  void SetHeaderFooterPrim2(bool start, const QString& NewKeyStr, int NewRef,
                            enumBrowRefMode RefMode, bool updateerzwingen, bool aktualisierebrowser);
  void SetDataQueryPrim(const QString& sordert, const QString& sorderq, bool orderstandard,
                        const qy::SqlFragment& swhere, const QString& fdheader,
                        bool updateerzwingen, const QString& NewKeyStr, int NewRef,
                        enumBrowRefMode RefMode);
  void EnableControls_();
  QString GetFeldWert(const QString& Feldname);
  void SetRefMode(enumBrowRefMode mode) { naechsterRefMode = mode; }
  // ---- Moves, keys, mouse, header and repaints
  // Outside the thumbnails the columns of a list layout page first; when
  // they did not move, one row back / forward.
  void PageLeft();
  void PageRight();
  void TimerHintTimer();
  // The repaint timer: repaints the whole grid once the mouse-over
  // painting of single panels is done.
  void timerinvalidatetimer();
  // The record moved: the grid and its scroll bar follow it.
  void DataSourceDataChange();
  // A click on the header re-sorts the list on the column's sort entry.
  void HeaderSectionClick(int x);
  // The header entry at x of the header panel, -1 outside every entry.
  int HeaderSectionAt(int x) const;
  // The pointer over the header: the section under it is painted hot.
  void HeaderMouseMove(int x);
  void HeaderMouseLeave();
  void HeaderSectionEndDrag();
  void Neuzeichnen();
  // ---- Painting
  bool VorbereitungPaintPanel(bool standard, int Index, int& aref, TColor& markcolor,
                              bool& selected, QRect& brect, int& topz1, int& topz2, int& topzm);
  bool PaintPanelVorTextout(int aref, bool selected, TColor markcolor, const QRect& brect,
                            int aktabstand, int index);
  // The room DoText keeps free on each side of a cell's text.
  int cellGap() const { return scaled(10); }
  // Where the row being painted ends on the screen, in the painter's
  // coordinates.
  int visibleRowEnd() const;
  bool IstAktSpalte(int i) const;
  void BrowListeOnPaintPanel(TDBCtrlGrid* grid, int Index);
  // ---- State of the statement, the painting and the mouse
  QString altsqltext;
  int altlimit = 0;
  QString altgroupby;
  QString altFDHeader;
  QString lastdataquery_sordert, lastdataquery_sorderq, lastdataquery_fdheader;
  qy::SqlFragment lastdataquery_swhere;
  bool lastdataquery_orderstandard = true;
  QString lastdataquery_NewKeyStr;
  int lastdataquery_NewRef = 0;
  enumBrowRefMode lastdataquery_RefMode = eBrowRefExakt;
  enumBrowRefMode naechsterRefMode = eBrowRefExakt;
  bool DisableControls_ = false;
  QString aktitemtext;  // row text of the thumbnail being drawn
  std::array<TDBListeColorSet, 5> colors;  // allg1, allg2, current, mouseover, mark
  bool liniens = false;
  bool linienw = false;
  bool colorsuebergeben = false;
  bool MitColorSpalte = false;
  // The sort column's highlight: plain, on a current or marked row, and
  // under the mouse; aktcolorspalte is the one of the panel painted.
  TColor colorspalte = clWhite;
  TColor colorspaltemarkiert = clWhite;
  TColor colorspaltemouseover = clWhite;
  TColor aktcolorspalte = clWhite;
  int aktspalte = 0;
  int aktindexzellen = -1;
  // Header mouse moves after a click that repaint the whole header.
  int unterdrueckeinvalidaterect = 0;
  bool spaltenverschieben = false;
  bool nutzecache = false;
  int LastIndexMouseover = -1;
  bool inMousedown = false;
  bool inreinit = false;
  bool CellcountsInitialisiert = false;
  int DefaultrowheightUnskaliert = 0;
  double LiRowheightfaktor = 0;
  double RowheightScale = 0;

  void moveBy(int rows);
  void openQuery(const QString& fdheader);
  void FDQueryBeforeOpen();
  void position(bool opened, bool rebuilt, const QString& NewKeyStr, int NewRef,
                enumBrowRefMode RefMode, const QString& current, bool currentKnown);
  void paintHeader();
  // The heads are written in the list's font at the size of its rows.
  void headerFont(TCanvas* c) const;
  void headerMouseUp(int x);
  // The grid changed size, also when its parent aligned it: its panels
  // follow at once, so that rows are not drawn for a size the grid no
  // longer has until the panel's deferred resize runs.
  void gridResized();
  // Column count, panel height, panel width and row count for the grid's
  // size and the layout's panel size.
  void fitPanels();
  bool inGridResized_ = false;
  bool inPaintHeader_ = false;
  int headerDragFrom_ = -1;
  int headerDragX_ = 0;
  int scaled(int n) const;
  // SetLinksRechtsVisible asks the controller for its heads, which may
  // ask for the buttons in turn.
  bool inPagingHeads_ = false;
  // Whether a repaint of panel Index waits for the noted panels of a
  // mouse-over repaint, emptying the note list after the last panel.
  bool panelWaitsForMouseOver(int Index);
  void paintSortColumn(const QRect& brect);
  void restartInvalidateTimer(int ms);
  void afterColumnPaging();
  // The row text the panel's OnBuildRow gives, else the reference.
  QString rowText(int aref);
  void paintThumbnail(int aref, bool highlighted, TColor markcolor, const QRect& brect);
  QString currentKeyText() const;
  TDBListeColorSet& set(int i) { return colors[std::size_t(i)]; }

  TvqBrowPanel* owner;
  TBrowDataSet dataSet_;
  TBrowListHeader header_;
  TBrowListHint hint_;
  TBrowListPaging paging_;
  TTimer* pagingButtonsTimer_ = nullptr;
  TBrowListPainting painting_;
  bool fieldsExist_ = false;
  bool inqueryopen_ = false;
  // The bound values of the last statement's condition: another search
  // text is another statement though its text is the same.
  QVariantList altvalues_;
  // The last header build: text, key, width and font size.
  QString uebS_;
  int uebNr_ = -1, uebBreite_ = -1, uebFont_ = -1;
  // Painting of the current panel.
  int topz1_ = 0, topzm_ = 0, zeilenabstand_ = 0;
  int panelWidth_ = 0, panelHeight_ = 0;
  // The picture size and panel height the thumbnails were drawn for.
  QSize bitmapSize_;
  int bitmapPanelHeight_ = 0;
};
