// The design of the log window's side parts: the splitters of the side
// panels and of the right column, the map and statistics panels, the
// cluster area with its button bar, the log button bar, the keyer bar, the
// quick scaling button and the popup menus of the map, the cluster and the
// log bar.

#include <algorithm>

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/grids/vqsplitter.h"
#include "controls/panels/vqpanel.h"
#include "controls/panels/vqstattabelle.h"
#include "logwindow/window/contest_log_std.h"
#include "logwindow/window/form_parts.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/speed_button.h"

using namespace Qt::StringLiterals;
using qy::build;

namespace {

TvqSplitter* splitter(TComponent* owner, const QString& name, TWinControl* parent, int left, TAlign align, int margin) {
  auto* s = build<TvqSplitter>(owner, name, parent, {left, 0, 10, 0}, align);
  if (margin > 0) {
    s->SetAlignWithMargins(true);
    s->SetMargins(QMargins(margin, 0, margin, 0));
  }
  s->SetVisible(false);
  return s;
}

struct MenuEntry {
  const char16_t* name;  // nullptr: a separator
  const char16_t* caption;
};

TPopupMenu* popup(TComponent* owner, const QString& name, std::initializer_list<MenuEntry> entries) {
  auto* menu = new TPopupMenu(owner);
  menu->SetName(name);
  menu->SetOwnerDraw(true);
  for (const MenuEntry& e : entries) {
    auto* item = new TMenuItem(owner);
    if (e.name) item->SetName(QString::fromUtf16(e.name));
    item->SetCaption(e.name ? QString::fromUtf16(e.caption) : u"-"_s);
    menu->Items()->Add(item);
  }
  return menu;
}

}  // namespace

void TContestLogStd::buildSidePanels() {
  // The quick scaling dialog beside the two size buttons.
  for (const QChar x : {u'a', u'b'}) {
    auto* sizeButtons = dynamic_cast<TControl*>(FindComponent(u"panelSchriftgroesse"_s + x));
    sizeButtons->SetWidth(90);
    qy::formKnopf(this, u"btnSchrifteinstellung"_s + x, static_cast<TWinControl*>(sizeButtons), {60, 0, 28, 0}, alLeft,
                  u"..."_s);
  }
  splitterrechts = splitter(this, u"splitterrechts"_s, pFormContlogStd, -10, alRight, 0);

  // The map and statistics panels at the right of the log, each with its
  // splitter on its left side.
  SplitterStatistik = splitter(this, u"SplitterStatistik"_s, panelLog, -10, alRight, 15);
  SplitterKarte = splitter(this, u"SplitterKarte"_s, panelLog, -300, alRight, 15);
  qy::formPanel(this, u"panelKarte"_s, paneluntenrechtsKarte, QRect(), alClient);
  auto* zoom = qy::formPanel(this, u"pcontestkartezoom"_s, paneluntenrechtsKarte, {0, 0, 60, 24}, alNone);
  qy::formKnopf(this, u"btnKarteZoomPlus"_s, zoom, {0, 0, 30, 24}, alLeft, u"+"_s);
  qy::formKnopf(this, u"btnKarteZoomMinus"_s, zoom, {30, 0, 30, 24}, alLeft, u"-"_s);
  qy::formKnopf(this, u"btnKarteMenue_"_s, paneluntenrechtsKarte, {0, 0, 30, 24}, alNone, u"≡"_s);
  auto* stats = qy::formPanel(this, u"panelStatistik"_s, paneluntenrechtsStat, QRect(), alClient);
  StatTabelle = new TvqStatTabelle(this);
  StatTabelle->SetName(u"StatTabelle"_s);
  StatTabelle->SetCaption(u"Hauptlog-Statistik"_s);
  StatTabelle->SetParent(stats);
  StatTabelle->SetAlign(alClient);
  auto* statsHeader = qy::formPanel(this, u"panelStatistikKopf"_s, paneluntenrechtsStat, {0, 0, 0, 26}, alTop);
  build<TCheckBox>(this, u"CheckBoxStatistik"_s, statsHeader, {4, 2, 200, 22}, u"Hauptlog-Statistik anzeigen"_s);
  qy::formKnopf(this, u"btnStatistikMenue"_s, statsHeader, {0, 0, 30, 0}, alRight, u"≡"_s)
      ->SetHint(u"Einstellungen für Statistik"_s);

  // The cluster at the right of the log: its spot list, which stays empty
  // as the program keeps no cluster connection and says so, and its text
  // line.
  SplitterDXAlarm = splitter(this, u"SplitterDXAlarm"_s, paneluntenlinks, -10, alRight, 0);
  auto* spots = build<TStringGrid>(this, u"BrowCluster"_s, panelCluster, QRect(), alClient);
  spots->SetColCount(4);
  spots->SetRowCount(2);
  spots->SetFixedCols(0);
  spots->SetFixedRows(1);
  spots->SetLeftCol(0);
  for (int col = 0; const char16_t* head : {u"UTC", u"Frequenz", u"DX", u"Spotter"})
    spots->SetCells(col++, 0, QString::fromUtf16(head));
  // No spot is current: the empty row is drawn plain.
  spots->OnDrawCell = [spots](TObject*, int, int row, QRect rect, TGridDrawState) {
    if (row == 0) return;
    spots->Canvas()->Brush()->SetColor(spots->Color());
    spots->Canvas()->FillRect(rect);
  };
  spots->OnResize = [spots](TObject*) { spots->SetDefaultColWidth(std::max(40, spots->ClientWidth() / 4 - 1)); };
  auto* noSpots = build<TLabel>(this, u"lClusterKeineSpots"_s, panelCluster, {0, 0, 0, 0}, alTop,
                                u"Keine Spots: das Programm ist mit keinem DX-Cluster verbunden."_s);
  noSpots->SetWordWrap(true);
  noSpots->SetAlignWithMargins(true);
  noSpots->SetMargins(QMargins(5, 5, 5, 5));
  auto* clustertext = qy::formPanel(this, u"panelclustertext"_s, panelCluster, {0, 0, 0, 30}, alBottom);
  build<TLabel>(this, u"Label127"_s, clustertext, {0, 0, 90, 0}, alLeft, u"Eingabe Text:"_s)->SetLayout(tlCenter);
  qy::formKnopf(this, u"btnClustertextsenden"_s, clustertext, {0, 0, 80, 0}, alRight, u"absenden"_s);
  build<TvqEdit>(this, u"eclustertext"_s, clustertext, QRect(), alClient);
  auto* hint = qy::formPanel(this, u"panelHintClustershape"_s, paneluntenlinks, {20, 20, 200, 40}, alNone);
  hint->SetVisible(false);

  // The bottom bar: the log's buttons at the left, the cluster's at the
  // right.
  panelbuttonslog = qy::formPanel(this, u"panelbuttonslog"_s, PanelUnten, QRect(), alClient);
  for (TControl* b : {static_cast<TControl*>(btnAendern), static_cast<TControl*>(btnLoeschen),
                      static_cast<TControl*>(btnBandliste)})
    b->SetParent(panelbuttonslog);
  panelbuttonsdxalarm = qy::formPanel(this, u"panelbuttonsdxalarm"_s, PanelUnten, {0, 0, 560, 0}, alRight);
  panelbuttonsdxalarm->SetVisible(false);
  qy::formKnopf(this, u"btnMonitor"_s, panelbuttonsdxalarm, {20, 15, 80, 30}, alNone, u"Monitor"_s);
  qy::formKnopf(this, u"btnDXSpot"_s, panelbuttonsdxalarm, {100, 15, 80, 30}, alNone, u"DX-Spot"_s);
  qy::formKnopf(this, u"btndxalarm"_s, panelbuttonsdxalarm, {200, 15, 80, 30}, alNone, u"Alarm-Spot"_s);
  // As high as the bar below the log less one pixel, which a bar shrunk to
  // the group keeps, and room for both items.
  auto* radio = build<TRadioGroup>(this, u"radioDXAlarm"_s, panelbuttonsdxalarm, {290, 0, 120, 59});
  radio->Items()->Add(u"Log"_s);
  radio->Items()->Add(u"DX-Cluster"_s);
  radio->SetItemIndex(0);
  qy::formKnopf(this, u"btnClusterMenue"_s, panelbuttonsdxalarm, {0, 0, 30, 0}, alRight, u"≡"_s);
  qy::formKnopf(this, u"btnPauseUG"_s, panelbuttonsdxalarm, {0, 0, 130, 0}, alRight, u"Pause"_s);
  for (const MenuEntry& e : {MenuEntry{u"btnTX", u"TX"}, MenuEntry{u"btnStart", u"Stop"},
                             MenuEntry{u"btnStop", u"Stop"}, MenuEntry{u"btndxeinstellung_alt", u"Einstellung"}})
    qy::formKnopf(this, QString::fromUtf16(e.name), panelbuttonsdxalarm, {0, 0, 60, 30}, alNone,
                QString::fromUtf16(e.caption))
        ->SetVisible(false);

  // The keyer bar: eleven function keys and the keyer texts.
  for (int i = 1; i <= 11; ++i) {
    auto* f = build<TSpeedButton>(this, u"btnkeyerf"_s + QString::number(i), panelButtonsC,
                                  {100 + 50 * (i - 1), 0, 48, 0}, alLeft, u"F"_s + QString::number(i));
    f->SetTag(i);
  }
  qy::formKnopf(this, u"btnCWTexte"_s, panelButtonsC, {0, 0, 90, 0}, alRight, u"Einstellungen"_s);

  PopupContestKarte = popup(this, u"PopupContestKarte"_s,
                            {{u"menContestKarteWelt", u"Welt"},
                             {u"menContestKarte10000", u"Umkreis 10000 km"},
                             {u"menContestKarte6000", u"Umkreis 6000 km"},
                             {u"menContestKarte3000", u"Umkreis 3000 km"},
                             {u"menContestKarte1000", u"Umkreis 1000 km"},
                             {u"menContestKarte500", u"Umkreis 500 km"},
                             {u"menContestKarteMausrad", u"Zoom in der Karte mit Mausrad"},
                             {nullptr, nullptr},
                             {u"menContestKarteLocator", u"Locator anzeigen"},
                             {u"menContestKarteSpots", u"Spots für 15min stehenlassen"},
                             {u"menContestKarteSpotsloeschen", u"Spots löschen"},
                             {nullptr, nullptr},
                             {u"menContestKarteEinstellungen", u"Einstellungen"}});
  PopupClusterschalter = popup(this, u"PopupClusterschalter"_s,
                               {{u"MenuItemClusterMonitor", u"Monitor"},
                                {u"MenuItemClusterDX", u"DX-Spots"},
                                {u"MenuItemClusterAlarm", u"Alarm-Spots"},
                                {nullptr, nullptr},
                                {u"MenuItemClusterEinstellungen", u"Einstellungen"}});
  PopupLogschalter = popup(this, u"PopupLogschalter"_s,
                           {{u"MenuItemLogAendern", u"Ändern [ET]"}, {u"MenuItemLogLoeschen", u"Löschen [Entf]"}});
}
