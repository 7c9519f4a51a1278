#pragma once
// TvqStatTabelle: the frame of a statistics table of worked and confirmed
// entities. From the top: a row of 22 tabs that choose the statistic
// (pcStat), a strip with the statistic's and the log's name, the image the
// table is drawn into (PaintImage, in a scroll box), and at the bottom a
// split view (TvqHorizSplitView) with the buttons ("Log alle", "Optionen",
// the close button), a colour legend and a thin strip with a short legend.
//
// The panel draws no statistics and asks for no data: choosing a tab only
// marks the table as not drawn (statgezeichnet), and the list, setup and
// legend-colour buttons do nothing of their own; windows hang their
// handlers on the events. The two legends are laid out but never shown by
// the panel itself.
//
// Sizes are design units converted for the owner's scaling form (when the
// owner is a TvqForm). Create the panel with a windowed owner: it places
// itself on it.

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

#include "controls/panels/vqpanel.h"

class TBevel;
class TLabel;
class TPageControl;
class TScrollBox;
class TTabSheet;
class TvqBitBtn;
class TvqForm;
class TvqHorizSplitView;
class TvqMouseImage;

// The statistic kinds.
enum enumStatTyp : std::uint8_t {
  stDXCC, stDOK, stCounty, stState, stIOTA, stLoc2, stLoc4, stLoc6, stCQ, stWAE, stCont, stSpecial, stLDK, stITU,
  stLog1, stLog2, stLog3, stLog4, stLog5, stLog6, stListLang, stListKurz, stUebersicht, stEuropa,
  stLog7, stLog8, stLog9, stLog10, stCall, stNone,
};

// Where the panel is used.
enum enumStatTab : std::uint8_t {
  eStatTabLE,
  eStatTabClusterHaupt,
  eStatTabStatistikQSO,
  eStatTabStatistikEine,
  eStatTabWAG,
  eStatTabClusterEine,
  eStatTabLECluster,
  eStatTabEule,
};

enum enumAktStatDBRefTyp : std::uint8_t { eAktStatCluster, eAktStatLog, eAktStatNone };

// One statistic request.
struct TaktStatRec {
  QChar bandcode, modecode;
  QString mode, statname, dxcc, caption, lecall, ledok, leldk, lewae, lecqz, leiota, lestate, leituz, lecountyn,
      lespecial, lel1, lel2, lel3, lel4, lel5, lel6, lel7, lel8, lel9, lel10, leloc4, lekontinent;
  std::int32_t dbref_ = 0;
  enumAktStatDBRefTyp dbRefTyp = eAktStatNone;
  enumStatTyp stattyp = stNone;
};

using TGetStatDatenEvent = std::function<void(enumStatTyp typ, TaktStatRec& akt, bool erzwingen)>;

class TvqStatTabelle : public TvqPanel {
 public:
  explicit TvqStatTabelle(TComponent* AOwner);

  // Non-zero sizes replace the legend and button size (i) and the panel's
  // size (i2); then every font is set anew: the legend labels one point
  // smaller than i, the buttons in btnfont, btncolor and btnstyle.
  void setifontsize(int i, int i2, const QString& btnfont, TColor btncolor, TFontStyles btnstyle);
  int getiFontsize() const { return iFontSize; }
  int getiFontsize2() const { return iFontSize2; }
  // Non-zero colours: the bottom part's (Buttons), the table's (through
  // the style lookup) and the grey one (the table colour lightened under
  // a style).
  void SetColor(TColor Buttons, TColor aBlauColor_gc, TColor aGrauColor_gc);
  using TvqPanel::SetColor;
  // eStatTabEule hides tabs and name strip and is not kept; any other
  // place is kept.
  void SeteTyp(enumStatTab e);
  // No setup button; the list button reads "alle Log-Einträge".
  void HideSetup();
  // The component name of the active tab; activating one by its exact
  // name (an unknown name keeps the tab). Both mark the table not drawn.
  QString getactivepagename() const;
  void setactivepagename(const QString& s);
  void ScaleWin(double ascale);
  // Opens the bottom part at once (btnMax) or after its delay; closes it
  // after its delay.
  void AnimationEnter(bool btnMax);
  void AnimationLeave();
  // Kept for the windows that call them; no effect.
  void ReinitTabs() {}
  void setDatenManuell(const TaktStatRec& /*akt*/) {}

  int iFontSize = 9;
  int iFontSize2 = 9;
  double FScale = 1.0;
  enumStatTab eTyp = eStatTabLE;
  TColor BlauColor_gc = 0;
  TColor GrauColor_gc = 0;
  bool statgezeichnet = false;
  bool inresize = false;
  bool keinresize = false;
  int ZeilenRand = 0, AllRand = 0, Panelrand = 0;
  int Anzzeichen = 3;

  TPageControl* pcStat;
  QList<TTabSheet*> tabs;  // in the order of pcStat's pages
  TPanel* panelobensname;
  TLabel *lStatsname, *lLogname;
  TScrollBox* paintScrollbox;
  TvqMouseImage* PaintImage;
  TvqHorizSplitView* panelStatUnten_;
  TBevel* beveluntenstat;
  TvqMousePanel* panelbuttonsStatQy4;
  TPanel* panelstatuntenrandlinks;
  TvqMousePanel* panelstatuntenmin_;
  TPanel* paneluntenstattrenner;
  TScrollBox* panellegendeS;
  TPanel* panellegendeSinner;
  // The long legend: "gearbeitet", then "bestätigt" 1 to 5.
  QList<TvqPanel*> legendeSwatches;
  QList<TLabel*> legendeLabels;
  TLabel* llegendeeinstellungen;
  TvqMousePanel* panelbuttonsStatrechtsQy4;
  TvqBitBtn *btnLogListeQy4, *btnstatlisteQy4, *btnStatSetupQy4, *btnStatObenschliessen, *btnEndeqy4;
  // The short legend of the thin strip, in the same order.
  QList<TvqPanel*> legendeSwatchesKurz;
  QList<TLabel*> legendeLabelsKurz;
  TvqBitBtn* btnStatBtnMax;
  TvqBitBtn* btnaktbandmode;

  TGetStatDatenEvent onGetDaten;
  TMouseEvent onMousedown;
  TNotifyEvent onbtnStatObenschliessenClick;
  TNotifyEvent onbtnStatBtnMaxClick;
  TNotifyEvent onbtnEndeQy4Click;
  // The pointer entering and leaving the table's image (not the panel:
  // these hide the layer's events of the same name).
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

 private:
  // Design units for the owner's scaling form: widths, heights, font sizes.
  TvqForm* skalForm() const;
  int W(int n) const;
  int H(int n) const;
  int F(int n) const;
  void buildBottom();
  void buildLegends();
  void buildButtons();
  // Sizes and places the parts; skipped while keinresize.
  void layoutStep();
  // Flows the long legend's entries in rows of the legend's width.
  void legendLayout();
  void imageMouseEnter(TObject* sender);
  void imageMouseLeave(TObject* sender);
};
