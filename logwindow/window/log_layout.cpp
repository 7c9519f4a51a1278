// The log window's layout: the relayout of its three columns after a size
// change, the quick scaling of the entry area, the log list and the other
// parts with the size buttons, the widths of the side panels below the
// entry area and the limits of their splitters, and the narrow forms of
// the button bars below the log.

#include <algorithm>

#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/vqbrow_panel.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/grids/vqpaintdbcgrids.h"
#include "controls/grids/vqsplitter.h"
#include "controls/panels/vqbrow.h"
#include "controls/panels/vqpanel.h"
#include "foundation/program_hooks.h"
#include "foundation/screen/screenoop.h"
#include "logwindow/model/painting_lock.h"
#include "logwindow/model/quick_scaling.h"
#include "logwindow/window/contest_log_std.h"
#include "platform/widgets/graphics.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/scroll_box.h"
#include "settings/setups.h"

using namespace Qt::StringLiterals;

namespace {

template <class T = TControl>
T* layoutPart(const TComponent* owner, const QString& name) {
  return dynamic_cast<T*>(owner->FindComponent(name));
}

// The room a splitter takes with its margins.
int splitterRoom(const TSplitter* s) { return s->Width() + s->Margins().left() + s->Margins().right(); }

// Runs fn when it goes out of scope, also on an exception.
template <class F>
struct AtScopeEnd {
  F fn;
  ~AtScopeEnd() { fn(); }
};
template <class F>
AtScopeEnd(F) -> AtScopeEnd<F>;

}  // namespace

void TContestLogStd::connectLayout() {
  FontScaleCtrl = std::make_unique<TFontScaleCtrl>(this);
  pFormContlogStd->OnResize = [this](TObject* s) { pFormContlogStdResize(s); };
  for (const QChar x : {u'a', u'b'}) {
    layoutPart(this, u"btnSchriftgross"_s + x)->OnClick = [this](TObject* s) { btnSchriftgrossClick(s); };
    layoutPart(this, u"btnSchriftklein"_s + x)->OnClick = [this](TObject* s) { btnSchriftkleinClick(s); };
    layoutPart(this, u"btnSchrifteinstellung"_s + x)->OnClick = [this](TObject* s) { btnSchrifteinstellungClick(s); };
  }
  SplitterDXAlarm->OnCanResize = [this](TObject* s, int& n, bool& a) { SplitterDXAlarmCanResize(s, n, a); };
  SplitterKarte->OnCanResize = [this](TObject* s, int& n, bool& a) { SplitterKarteCanResize(s, n, a); };
  splitterrechts->OnCanResize = SplitterKarte->OnCanResize;
  SplitterStatistik->OnCanResize = [this](TObject* s, int& n, bool& a) { SplitterStatistikCanResize(s, n, a); };
  SplitterKarte->OnMoved = [this](TObject*) { placeRightSplitters(); };
  paneluntenrechtsStat->OnResize = [this](TObject*) { placeRightSplitters(); };
  paneluntenrechtsKarte->OnResize = [this](TObject*) {
    placeRightSplitters();
    // The zoom buttons of the map stay centred near its bottom.
    auto* zoom = layoutPart(this, u"pcontestkartezoom"_s);
    zoom->SetLeft(paneluntenrechtsKarte->Width() / 2 / 2 - zoom->Width() / 2 / 2);
    zoom->SetTop(paneluntenrechtsKarte->Height() - 2 * zoom->Height());
    zoom->BringToFront();
  };
  panelrechtsmulties->OnResize = [this](TObject*) {
    model_->c(Control::timeranordnen).enabled = true;
    if (auto* t = layoutPart<TTimer>(this, u"timeranordnen"_s); !t->Enabled()) t->SetEnabled(true);
  };
  for (TvqPanel* bar : {panelButtonsa, panelButtonsb}) bars_.connectTopBar(bar);
  panelbuttonslog->OnResize = [this](TObject* s) { panelbuttonslogResize(s); };
  PanelDXOben->OnResize = [this](TObject*) { fitCaptionStrip(); };
  sbEingabe->OnResize = [this](TObject*) { fitEntryPanel(); };
  panelbuttonsdxalarm->OnResize = [this](TObject* s) { panelbuttonsdxalarmResize(s); };
  for (const QChar x : {u'a', u'b'}) {
    auto* p = layoutPart<TvqPanel>(this, u"panelGlobCall"_s + x);
    p->OnResize = [this, p, x](TObject*) {
      for (int i = 1; i <= 3; ++i) layoutPart(this, u"lglobcall"_s + QString::number(i) + x)->SetWidth(p->Width());
    };
  }
}

void TContestLogStd::pFormContlogStdResize(TObject*) {
  if (model_->windowState().keinresize) return;
  inpform_resize = true;
  AtScopeEnd endResize{[&] { inpform_resize = false; }};
  qy::traceLine(u"TContestLogStd.pFormContlogStdResize in"_s);
  qy::PaintingLock painting{*model_};
  const int CH = pFormContlogStd->ClientHeight();

  // The left column from its bottom: further programs, maker's label,
  // ADIF import, LDK award.
  if (btnweitere->Visible()) {
    btnweitere->SetTop(CH - btnweitere->Height() - Wert2ScreenHeight(5, false));
    lCopyright->SetTop(btnweitere->Top() - lCopyright->Height() - Wert2ScreenHeight(10, false));
  } else {
    lCopyright->SetTop(CH - lCopyright->Height() - Wert2ScreenHeight(10, false));
  }
  lCopyright->SetVisible(true);
  btnadifimport->SetTop(lCopyright->Top() - btnadifimport->Height() - Wert2ScreenHeight(10, false));
  btnLDKDiplom->SetTop(btnadifimport->Top() - btnLDKDiplom->Height() - 10);

  // The left column from its top: a tall window keeps more room above.
  MenueBeenden->SetHeight(Wert2ScreenHeight(20, false));
  const bool tall = pFormContlogStd->Height() > Wert2ScreenHeight(800, false);
  const int top = Wert2ScreenHeight(tall ? 24 : 5, false);
  const int gap = Wert2ScreenHeight(tall ? 20 : 5, false);
  QMargins m = MenueBeenden->Margins();
  MenueBeenden->SetMargins(QMargins(m.left(), top, m.right(), m.bottom()));
  m = panelauswertung->Margins();
  panelauswertung->SetMargins(QMargins(m.left(), gap, m.right(), m.bottom()));

  painting.release();

  // The right column: the stored width, else a fifth of the window up to
  // W(300); never narrower than its score table, whose columns stand at
  // fixed places.
  splitterrechts->SetVisible(panelrechts->Visible());
  const int stored = oSetups->getContest()->RechtsWidthStd;
  int table = 0;
  TCanvas* canvas = Canvas();
  TFont before;
  before.Assign(*canvas->Font());
  for (TControl* c : panelrechtsauswertung->controls()) {
    auto* l = dynamic_cast<TLabel*>(c);
    if (!l || !l->Visible()) continue;
    // The blanks that pad a value on its right take no room.
    QString text = l->Caption();
    while (text.endsWith(u' ')) text.chop(1);
    canvas->Font()->Assign(*l->Font());
    table = std::max(table, l->Left() + canvas->TextWidth(text));
  }
  canvas->Font()->Assign(before);
  table += Wert2ScreenWidth(8, false) + panelrechts->Width() - panelrechtsauswertung->ClientWidth();
  panelrechts->SetWidth(
      std::max(table, stored > 0 ? stored : std::min(pFormContlogStd->Width() / 5, Wert2ScreenWidth(300, false))));
  // A label whose padding would run past a narrow column drops it, also
  // in the model that holds its text.
  for (TControl* c : panelrechtsauswertung->controls())
    if (auto* l = dynamic_cast<TLabel*>(c); l && l->Left() + l->Width() > panelrechtsauswertung->ClientWidth()) {
      l->SetCaption(l->Caption().trimmed());
      if (const std::optional<Control> bound = qy::controlNamed(l->Name())) model_->c(*bound).text = l->Caption();
    }
  ScaleCont();
  for (TvqPanel* bar : {panelButtonsa, panelButtonsb}) bars_.fitTopBar(bar, false);
  fitLogRoom();
  // The optional third bar comes first among the bars of the entry area.
  panelButtonsC->SetTop(-10);
  panelButtonsC->SetTop(0);
  qy::traceLine(u"TContestLogStd.pFormContlogStdResize out"_s);
}

void TContestLogStd::ScaleCont() {
  if (!model_->windowState().InitContLogPrimok || !FontScaleCtrl) return;
  qy::traceLine(u"TContestLogStd.ScaleCont in"_s);
  qy::PaintingLock painting{*model_};
  ScaleEingabe();
  const ToSetupLayout& layout = *oSetups->getLayout();
  BrowLogbuch->ScaleBrow(qy::logListScale(layout));
  LEScaleAlle = qy::otherPartsScale(layout);
  // Lime frames show in which direction the window is scaled.
  const int p = layout.ContScalei == 0 ? 100 : layout.ContScalei;
  for (const QChar x : {u'a', u'b'}) {
    layoutPart<TvqBitBtn>(this, u"btnSchriftgross"_s + x)->SetvqnichtTransparentRahmenColor(p > 100 ? clLime : clBlack);
    layoutPart<TvqBitBtn>(this, u"btnSchriftklein"_s + x)->SetvqnichtTransparentRahmenColor(p < 100 ? clLime : clBlack);
  }
  // The multiplier grid is arranged anew for the new factor shortly after.
  model_->c(Control::timeranordnen).enabled = true;
  if (auto* t = layoutPart<TTimer>(this, u"timeranordnen"_s); !t->Enabled()) t->SetEnabled(true);
  qy::traceLine(u"TContestLogStd.ScaleCont out"_s);
}

void TContestLogStd::reinitFontScale() {
  if (FontScaleCtrl) FontScaleCtrl->reinit();
}

void TContestLogStd::ScaleEingabe() {
  // The design geometry is recorded once, at the first scaling after the
  // entry form was built.
  if (!FontScaleCtrl->notiert()) FontScaleCtrl->NotiereEinWC(panelObenUntergrund);
  const int f = TFontScaleCtrl::getFSize(0, 10, nullptr, true);
  if (f <= 10 && !FontScaleCtrl->getGeaendert(layoutPart(this, u"eCall"_s))) return;
  // From the design state by the factor of the font size; the entry fields
  // never shrink below their design.
  const double a = TFontScaleCtrl::getAfaktor(f);
  TFontScaleCtrl::Exclusions untouched;
  untouched.ausser[0] = panelButtonsa;
  untouched.ausser[1] = panelButtonsb;
  untouched.ausser[2] = panelButtonsC;
  untouched.ausser[3] = layoutPart(this, u"lenter"_s);
  FontScaleCtrl->ResetEinWC(panelObenUntergrund, true, true, untouched);
  FontScaleCtrl->SetEinWC(panelObenUntergrund, a, a, true, true, untouched);
  // The enter hint keeps the place its resize rule gives it, but is written
  // as large as the QSL line above it, as at the design size.
  layoutPart(this, u"lenter"_s)->Font()->SetSize(layoutPart(this, u"lQSLs"_s)->Font()->Size());
  // The entry panel's resize placed the enter hint and the QSL label before
  // its children were scaled; the QSL label stands above the hint again.
  fitEntryPanel();
}

void TContestLogStd::EinstellungenAnwenden(bool increate) {
  inModel([&] { model_->InitContLogPrim(true); });
  if (!increate) return;
  pFormContlogStdResize(this);
  inModel([this] { model_->AktualisiereMultiesUndPunkteImEditor(true); });
}

void TContestLogStd::btnSchriftgrossClick(TObject*) { stepQuickScaling(true); }

void TContestLogStd::btnSchriftkleinClick(TObject*) { stepQuickScaling(false); }

void TContestLogStd::stepQuickScaling(bool larger) {
  speicherLogSpalten();
  ToSetupLayout layout = *oSetups->getLayout();
  qy::stepQuickScale(layout, larger);
  oSetups->setLayout(layout);
  ScaleCont();
}

void TContestLogStd::btnSchrifteinstellungClick(TObject*) {
  speicherLogSpalten();
  if (FontScaleCtrl->Einstellung(0, nullptr)) ScaleCont();
}

void TContestLogStd::ResetPanelwidths(bool beistart) {
  const int q = panelLog->Width() / 4;
  int stats = q - splitterRoom(SplitterStatistik);
  int map = q - splitterRoom(SplitterKarte);
  const ToSetupContest& c = *oSetups->getContest();
  if (beistart) {
    if (c.StatWidth > 0) stats = c.StatWidth;
    if (c.KarteWidth > 0) map = c.KarteWidth;
  }
  paneluntenrechtsStat->SetWidth(stats);
  paneluntenrechtsKarte->SetWidth(map);
  SplitterDXAlarm->SetVisible(panelCluster->Visible());
  SplitterKarte->SetVisible(paneluntenrechtsKarte->Visible());
  SplitterStatistik->SetVisible(paneluntenrechtsStat->Visible());
  placeRightSplitters();
  // The cluster pane holds no spot list, only its text line: it takes the
  // quarter's share at the right and the log fills the rest, so a wider
  // window widens the log. A log width the operator set stays at the start.
  if (panelCluster->Visible()) {
    int cluster = q - splitterRoom(SplitterDXAlarm);
    // The splitter stands without margins between the two.
    if (beistart && c.LogWidth > 0) cluster = paneluntenlinks->ClientWidth() - SplitterDXAlarm->Width() - c.LogWidth;
    panelCluster->SetWidth(std::max(cluster, Wert2ScreenWidth(200, false)));
    paneluntenlinks->Realign();
    SplitterDXAlarm->SetLeft(panelCluster->Left());
    paneluntenlinks->Realign();
  }
}

void TContestLogStd::placeRightSplitters() {
  SplitterKarte->SetLeft(paneluntenrechtsKarte->Left());
  SplitterStatistik->SetLeft(paneluntenrechtsStat->Left());
  panelLog->Realign();
}

void TContestLogStd::SplitterDXAlarmCanResize(TObject*, int& NewSize, bool& Accept) {
  const int min = Wert2ScreenWidth(200, false);
  Accept = !(paneluntenlinks->ClientWidth() - NewSize - splitterRoom(SplitterDXAlarm) < min || NewSize < min);
}

void TContestLogStd::SplitterKarteCanResize(TObject*, int& NewSize, bool& Accept) {
  const int min = Wert2ScreenWidth(200, false);
  const int map = paneluntenrechtsKarte->Width();
  Accept = !((panelCluster->Visible() && panelCluster->Width() + map - NewSize < min) ||
             paneluntenlinks->Width() + map - NewSize < min || NewSize < min);
}

void TContestLogStd::SplitterStatistikCanResize(TObject*, int& NewSize, bool& Accept) {
  const int min = Wert2ScreenWidth(200, false);
  const int stats = paneluntenrechtsStat->Width();
  const bool mapShown = paneluntenrechtsKarte->Visible();
  Accept = !((mapShown && layoutPart(this, u"panelKarte"_s)->Width() + stats - NewSize < min) ||
             (mapShown && panelCluster->Visible() && panelCluster->Width() + stats - NewSize < min) ||
             paneluntenlinks->Width() + paneluntenrechtsKarte->Width() - NewSize < min || NewSize < min);
}

void TContestLogStd::panelbuttonslogResize(TObject*) { bars_.fitLogBar(panelbuttonslog); }

void TContestLogStd::panelbuttonsdxalarmResize(TObject*) {
  auto* btnMonitor = layoutPart(this, u"btnMonitor"_s);
  auto* btnDXSpot = layoutPart(this, u"btnDXSpot"_s);
  auto* btndxalarm = layoutPart(this, u"btndxalarm"_s);
  auto* btnPauseUG = layoutPart(this, u"btnPauseUG"_s);
  auto* btnClusterMenue = layoutPart(this, u"btnClusterMenue"_s);
  const bool narrow = panelbuttonsdxalarm->Width() < Wert2ScreenWidth(400, false);
  btnMonitor->SetCaption(narrow ? u"Liste"_s : u"Monitor"_s);
  btnMonitor->SetLeft(Wert2ScreenWidth(narrow ? 5 : 20, false));
  btnMonitor->SetWidth(Wert2ScreenWidth(narrow ? 50 : 80, false));
  if (narrow)
    btnMonitor->OnClick = [this, btnMonitor](TObject*) {
      const QPoint p = btnMonitor->ClientToScreen(QPoint(btnMonitor->Width(), 0));
      PopupClusterschalter->Popup(p.x(), p.y());
    };
  else
    btnMonitor->OnClick = [this](TObject* s) { btnMonitorClick(s); };
  btnDXSpot->SetVisible(!narrow);
  btndxalarm->SetVisible(!narrow);
  if (!narrow) {
    btnDXSpot->SetLeft(100);
    btndxalarm->SetLeft(200);
  }
  // "Pause" goes to the right end, after the menu button, and takes at
  // most the room the buttons on the left leave free. Its width is not
  // measured from its own place, which after the first run lies right of
  // the menu button and would shrink it to nothing.
  int leftEnd = 0;
  for (TControl* c : panelbuttonsdxalarm->controls())
    if (c->Visible() && c->Align() != alRight) leftEnd = std::max(leftEnd, c->Left() + c->Width());
  const int spare = panelbuttonsdxalarm->ClientWidth() - leftEnd - btnClusterMenue->Width();
  btnPauseUG->SetWidth(std::clamp(spare, 0, Wert2ScreenWidth(130, false)));
  btnPauseUG->SetLeft(1000);
}

void TContestLogStd::fitCaptionStrip() {
  // The design: one line 33 high, the exit label as wide as its text at
  // the right.
  const int line = 33;
  const int margin = Wert2ScreenWidth(4, false);
  TCanvas* canvas = Canvas();
  TFont before;
  before.Assign(*canvas->Font());
  const auto widthOf = [canvas](TLabel* l) {
    canvas->Font()->Assign(*l->Font());
    return canvas->TextWidth(l->Caption()) + 1;
  };
  const int text = widthOf(lzurueck);
  const int title = widthOf(lContestCaption);
  canvas->Font()->Assign(before);
  // The caption breaks into lines where the strip is narrower than it.
  lContestCaption->SetAutoSize(false);
  const int titleRoom = PanelDXOben->ClientWidth() - lContestCaption->Left() - margin;
  lContestCaption->SetWordWrap(title > titleRoom);
  lContestCaption->SetWidth(std::max(1, std::min(title, titleRoom)));
  lContestCaption->SetAutoSize(true);
  const int spare =
      PanelDXOben->ClientWidth() - (lContestCaption->Left() + lContestCaption->Width()) - Wert2ScreenWidth(10, false);
  if (!lzurueck->Visible()) {
    PanelDXOben->SetHeight(
        std::max(line, lContestCaption->Top() + lContestCaption->Height() + Wert2ScreenHeight(4, false)));
    return;
  }
  if (text <= spare) {
    lzurueck->SetAutoSize(false);
    lzurueck->SetWordWrap(false);
    lzurueck->SetAlignment(taLeftJustify);
    lzurueck->SetAlign(alRight);
    lzurueck->SetAutoSize(true);
    PanelDXOben->SetHeight(line);
    return;
  }
  // Below the caption, at the right, broken into lines where even the
  // whole strip is too narrow.
  lzurueck->SetAlign(alNone);
  lzurueck->SetAutoSize(false);
  lzurueck->SetAlignment(taRightJustify);
  lzurueck->SetWordWrap(true);
  const int wrapWidth = std::max(1, std::min(text, PanelDXOben->ClientWidth() - 2 * margin));
  lzurueck->SetWidth(wrapWidth);
  lzurueck->SetAutoSize(true);
  lzurueck->SetLeft(PanelDXOben->ClientWidth() - wrapWidth - margin);
  lzurueck->SetTop(lContestCaption->Top() + lContestCaption->Height() + Wert2ScreenHeight(2, false));
  PanelDXOben->SetHeight(std::max(line, lzurueck->Top() + lzurueck->Height() + Wert2ScreenHeight(4, false)));
}

void TContestLogStd::fitLogRoom() {
  constexpr int kRows = 3;
  // The rows the log list's view has room for.
  const auto rows = [this] {
    TvqBrowDBListeCtrl* view = BrowLogbuch->BrowDBListeCtrl();
    TDBCtrlGrid* grid = view ? view->DBControl : nullptr;
    return grid && grid->PanelHeight() > 0 ? grid->ClientHeight() / grid->PanelHeight() : kRows;
  };
  // The design first: the log's buttons 15 below the bar's top edge, the
  // exit label beside or below the caption.
  const auto placeLogButtons = [this](int top) {
    for (TControl* b : {static_cast<TControl*>(btnAendern), static_cast<TControl*>(btnLoeschen),
                        static_cast<TControl*>(btnBandliste)})
      b->SetTop(top);
  };
  const bool clusterButtons = panelbuttonsdxalarm->Visible();
  if (!clusterButtons) {
    PanelUnten->SetHeight(60);
    placeLogButtons(15);
  }
  lzurueck->SetVisible(true);
  fitCaptionStrip();
  if (rows() >= kRows) return;
  // The bar below keeps only the room of its buttons.
  if (!clusterButtons) {
    const int margin = Wert2ScreenHeight(5, false);
    placeLogButtons(margin);
    PanelUnten->SetHeight(btnAendern->Height() + 2 * margin);
    if (rows() >= kRows) return;
  }
  // The exit label on lines of its own gives them up: the left column's
  // "Contest beenden" does the same.
  if (lzurueck->Align() == alNone) {
    lzurueck->SetVisible(false);
    fitCaptionStrip();
  }
}
