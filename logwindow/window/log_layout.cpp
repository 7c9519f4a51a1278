// The log window's layout: the relayout of its three columns after a size
// change, the quick scaling of the entry area, the log list and the other
// parts with the size buttons, the widths of the side panels below the
// entry area and the limits of their splitters, and the narrow forms of
// the button bars below the log.

#include <algorithm>

#include "browser/panel/vqbrow_panel.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/grids/vqsplitter.h"
#include "controls/panels/vqbrow.h"
#include "controls/panels/vqpanel.h"
#include "foundation/program_hooks.h"
#include "foundation/screen/screenoop.h"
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
T* layoutTeil(const TComponent* owner, const QString& name) {
  return dynamic_cast<T*>(owner->FindComponent(name));
}

// The room a splitter takes with its margins.
int splitterRaum(const TSplitter* s) { return s->Width() + s->Margins().left() + s->Margins().right(); }

// Runs fn when it goes out of scope, also on an exception.
template <class F>
struct AmEnde {
  F fn;
  ~AmEnde() { fn(); }
};
template <class F>
AmEnde(F) -> AmEnde<F>;

// Fills the menu of a top bar's fold button with the buttons the row has
// folded away, in their order; each item clicks its button.
void fuelleGefaltetMenue(TComponent* owner, const TvqPanel* leiste, TPopupMenu* menue) {
  QList<TvqBitBtn*> gefaltet;
  for (TControl* c : leiste->controls())
    if (auto* b = dynamic_cast<TvqBitBtn*>(c); b && b->Visible() && b->Align() == alLeft && b->Width() == 0)
      gefaltet << b;
  std::ranges::stable_sort(gefaltet, {}, &TControl::Left);
  menue->Items()->Clear();
  for (TvqBitBtn* b : gefaltet) {
    auto* item = new TMenuItem(owner);
    item->SetCaption(b->Caption().remove(u'&'));
    item->SetEnabled(b->Enabled());
    item->OnClick = [b](TObject*) { b->Click(); };
    menue->Items()->Add(item);
  }
}

}  // namespace

void TContestLogStd::verbindeLayout() {
  FontScaleCtrl = std::make_unique<TFontScaleCtrl>(this);
  pFormContlogStd->OnResize = [this](TObject* s) { pFormContlogStdResize(s); };
  for (const QChar x : {u'a', u'b'}) {
    layoutTeil(this, u"btnSchriftgross"_s + x)->OnClick = [this](TObject* s) { btnSchriftgrossClick(s); };
    layoutTeil(this, u"btnSchriftklein"_s + x)->OnClick = [this](TObject* s) { btnSchriftkleinClick(s); };
    layoutTeil(this, u"btnSchrifteinstellung"_s + x)->OnClick = [this](TObject* s) {
      btnSchrifteinstellungClick(s);
    };
  }
  SplitterDXAlarm->OnCanResize = [this](TObject* s, int& n, bool& a) { SplitterDXAlarmCanResize(s, n, a); };
  SplitterKarte->OnCanResize = [this](TObject* s, int& n, bool& a) { SplitterKarteCanResize(s, n, a); };
  splitterrechts->OnCanResize = SplitterKarte->OnCanResize;
  SplitterStatistik->OnCanResize = [this](TObject* s, int& n, bool& a) { SplitterStatistikCanResize(s, n, a); };
  SplitterKarte->OnMoved = [this](TObject*) { setzeRechteSplitter(); };
  paneluntenrechtsStat->OnResize = [this](TObject*) { setzeRechteSplitter(); };
  paneluntenrechtsKarte->OnResize = [this](TObject*) {
    setzeRechteSplitter();
    // The zoom buttons of the map stay centred near its bottom.
    auto* zoom = layoutTeil(this, u"pcontestkartezoom"_s);
    zoom->SetLeft(paneluntenrechtsKarte->Width() / 2 / 2 - zoom->Width() / 2 / 2);
    zoom->SetTop(paneluntenrechtsKarte->Height() - 2 * zoom->Height());
    zoom->BringToFront();
  };
  panelrechtsmulties->OnResize = [this](TObject*) {
    model_->c(Control::timeranordnen).enabled = true;
    if (auto* t = layoutTeil<TTimer>(this, u"timeranordnen"_s); !t->Enabled()) t->SetEnabled(true);
  };
  for (TvqPanel* leiste : {panelButtonsa, panelButtonsb}) {
    leiste->OnResize = [this, leiste](TObject*) { ordneLeisteAn(leiste, false); };
    auto* menue = layoutTeil<TPopupMenu>(this, u"PopupGefaltet"_s + (leiste == panelButtonsa ? u'a' : u'b'));
    menue->OnPopup = [this, leiste, menue](TObject*) { fuelleGefaltetMenue(this, leiste, menue); };
  }
  panelbuttonslog->OnResize = [this](TObject* s) { panelbuttonslogResize(s); };
  PanelDXOben->OnResize = [this](TObject*) { ordneKopfzeileAn(); };
  sbEingabe->OnResize = [this](TObject*) { passeEingabeAn(); };
  panelbuttonsdxalarm->OnResize = [this](TObject* s) { panelbuttonsdxalarmResize(s); };
  for (const QChar x : {u'a', u'b'}) {
    auto* p = layoutTeil<TvqPanel>(this, u"panelGlobCall"_s + x);
    p->OnResize = [this, p, x](TObject*) {
      for (int i = 1; i <= 3; ++i) layoutTeil(this, u"lglobcall"_s + QString::number(i) + x)->SetWidth(p->Width());
    };
  }
}

bool TContestLogStd::sperreZeichnen() { return model_->lockPainting(); }

void TContestLogStd::entsperreZeichnen(bool gesperrt) { model_->unlockPainting(gesperrt); }

void TContestLogStd::pFormContlogStdResize(TObject*) {
  if (model_->windowState().keinresize) return;
  inpform_resize = true;
  qy::traceLine(u"TContestLogStd.pFormContlogStdResize in"_s);
  bool gesperrt = sperreZeichnen();
  AmEnde ende{[&] {
    entsperreZeichnen(gesperrt);
    inpform_resize = false;
  }};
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
  const bool hoch = pFormContlogStd->Height() > Wert2ScreenHeight(800, false);
  const int oben = Wert2ScreenHeight(hoch ? 24 : 5, false);
  const int abstand = Wert2ScreenHeight(hoch ? 20 : 5, false);
  QMargins m = MenueBeenden->Margins();
  MenueBeenden->SetMargins(QMargins(m.left(), oben, m.right(), m.bottom()));
  m = panelauswertung->Margins();
  panelauswertung->SetMargins(QMargins(m.left(), abstand, m.right(), m.bottom()));

  entsperreZeichnen(gesperrt);
  gesperrt = false;

  // The right column: the stored width, else a fifth of the window up to
  // W(300); never narrower than its score table, whose columns stand at
  // fixed places.
  splitterrechts->SetVisible(panelrechts->Visible());
  const int gespeichert = oSetups->getContest()->RechtsWidthStd;
  int tabelle = 0;
  TCanvas* canvas = Canvas();
  TFont vorher;
  vorher.Assign(*canvas->Font());
  for (TControl* c : panelrechtsauswertung->controls()) {
    auto* l = dynamic_cast<TLabel*>(c);
    if (!l || !l->Visible()) continue;
    // The blanks that pad a value on its right take no room.
    QString text = l->Caption();
    while (text.endsWith(u' ')) text.chop(1);
    canvas->Font()->Assign(*l->Font());
    tabelle = std::max(tabelle, l->Left() + canvas->TextWidth(text));
  }
  canvas->Font()->Assign(vorher);
  tabelle += Wert2ScreenWidth(8, false) + panelrechts->Width() - panelrechtsauswertung->ClientWidth();
  panelrechts->SetWidth(std::max(tabelle, gespeichert > 0 ? gespeichert
                                                          : std::min(pFormContlogStd->Width() / 5,
                                                                     Wert2ScreenWidth(300, false))));
  ScaleCont();
  for (TvqPanel* leiste : {panelButtonsa, panelButtonsb}) ordneLeisteAn(leiste, false);
  ordneKopfzeileAn();
  // The optional third bar comes first among the bars of the entry area.
  panelButtonsC->SetTop(-10);
  panelButtonsC->SetTop(0);
  qy::traceLine(u"TContestLogStd.pFormContlogStdResize out"_s);
}

void TContestLogStd::ScaleCont() {
  if (!model_->windowState().InitContLogPrimok || !FontScaleCtrl) return;
  qy::traceLine(u"TContestLogStd.ScaleCont in"_s);
  const bool gesperrt = sperreZeichnen();
  AmEnde ende{[&] { entsperreZeichnen(gesperrt); }};
  ScaleEingabe();
  const ToSetupLayout& layout = *oSetups->getLayout();
  BrowLogbuch->ScaleBrow(qy::logListScale(layout));
  model_->scaleOtherParts(qy::otherPartsScale(layout));
  // Lime frames show in which direction the window is scaled.
  const int p = layout.ContScalei == 0 ? 100 : layout.ContScalei;
  for (const QChar x : {u'a', u'b'}) {
    layoutTeil<TvqBitBtn>(this, u"btnSchriftgross"_s + x)->SetvqnichtTransparentRahmenColor(p > 100 ? clLime : clBlack);
    layoutTeil<TvqBitBtn>(this, u"btnSchriftklein"_s + x)->SetvqnichtTransparentRahmenColor(p < 100 ? clLime : clBlack);
  }
  // The multiplier grid is arranged anew for the new factor shortly after.
  model_->c(Control::timeranordnen).enabled = true;
  if (auto* t = layoutTeil<TTimer>(this, u"timeranordnen"_s); !t->Enabled()) t->SetEnabled(true);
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
  if (f <= 10 && !FontScaleCtrl->getGeaendert(layoutTeil(this, u"eCall"_s))) return;
  // From the design state by the factor of the font size; the entry fields
  // never shrink below their design.
  const double a = TFontScaleCtrl::getAfaktor(f);
  TFontScaleCtrl::Ausnahmen aus;
  aus.ausser[0] = panelButtonsa;
  aus.ausser[1] = panelButtonsb;
  aus.ausser[2] = panelButtonsC;
  aus.ausser[3] = layoutTeil(this, u"lenter"_s);
  FontScaleCtrl->ResetEinWC(panelObenUntergrund, true, true, aus);
  FontScaleCtrl->SetEinWC(panelObenUntergrund, a, a, true, true, aus);
  // The entry panel's resize placed the enter hint and the QSL label before
  // its children were scaled; the QSL label stands above the hint again.
  passeEingabeAn();
}

void TContestLogStd::EinstellungenAnwenden(bool increate) {
  imModell([&] { model_->InitContLogPrim(true); });
  if (!increate) return;
  pFormContlogStdResize(this);
  imModell([this] { model_->AktualisiereMultiesUndPunkteImEditor(true); });
}

void TContestLogStd::btnSchriftgrossClick(TObject*) { schriftSchritt(true); }

void TContestLogStd::btnSchriftkleinClick(TObject*) { schriftSchritt(false); }

void TContestLogStd::schriftSchritt(bool groesser) {
  speicherLogSpalten();
  ToSetupLayout layout = *oSetups->getLayout();
  qy::stepQuickScale(layout, groesser);
  oSetups->setLayout(layout);
  ScaleCont();
}

void TContestLogStd::btnSchrifteinstellungClick(TObject*) {
  speicherLogSpalten();
  if (FontScaleCtrl->Einstellung(0, nullptr)) ScaleCont();
}

void TContestLogStd::ResetPanelwidths(bool beistart) {
  const int q = panelLog->Width() / 4;
  int stat = q - splitterRaum(SplitterStatistik);
  int karte = q - splitterRaum(SplitterKarte);
  const ToSetupContest& c = *oSetups->getContest();
  if (beistart) {
    if (c.StatWidth > 0) stat = c.StatWidth;
    if (c.KarteWidth > 0) karte = c.KarteWidth;
  }
  paneluntenrechtsStat->SetWidth(stat);
  paneluntenrechtsKarte->SetWidth(karte);
  SplitterDXAlarm->SetVisible(panelCluster->Visible());
  SplitterKarte->SetVisible(paneluntenrechtsKarte->Visible());
  SplitterStatistik->SetVisible(paneluntenrechtsStat->Visible());
  setzeRechteSplitter();
  // The cluster pane holds no spot list, only its text line: it takes the
  // quarter's share at the right and the log fills the rest, so a wider
  // window widens the log. A log width the operator set stays at the start.
  if (panelCluster->Visible()) {
    int cluster = q - splitterRaum(SplitterDXAlarm);
    // The splitter stands without margins between the two.
    if (beistart && c.LogWidth > 0) cluster = paneluntenlinks->ClientWidth() - SplitterDXAlarm->Width() - c.LogWidth;
    panelCluster->SetWidth(std::max(cluster, Wert2ScreenWidth(200, false)));
    paneluntenlinks->Realign();
    SplitterDXAlarm->SetLeft(panelCluster->Left());
    paneluntenlinks->Realign();
  }
}

void TContestLogStd::setzeRechteSplitter() {
  SplitterKarte->SetLeft(paneluntenrechtsKarte->Left());
  SplitterStatistik->SetLeft(paneluntenrechtsStat->Left());
  panelLog->Realign();
}

void TContestLogStd::SplitterDXAlarmCanResize(TObject*, int& NewSize, bool& Accept) {
  const int min = Wert2ScreenWidth(200, false);
  Accept = !(paneluntenlinks->ClientWidth() - NewSize - splitterRaum(SplitterDXAlarm) < min || NewSize < min);
}

void TContestLogStd::SplitterKarteCanResize(TObject*, int& NewSize, bool& Accept) {
  const int min = Wert2ScreenWidth(200, false);
  const int karte = paneluntenrechtsKarte->Width();
  Accept = !((panelCluster->Visible() && panelCluster->Width() + karte - NewSize < min) ||
             paneluntenlinks->Width() + karte - NewSize < min || NewSize < min);
}

void TContestLogStd::SplitterStatistikCanResize(TObject*, int& NewSize, bool& Accept) {
  const int min = Wert2ScreenWidth(200, false);
  const int stat = paneluntenrechtsStat->Width();
  const bool karteDa = paneluntenrechtsKarte->Visible();
  Accept = !((karteDa && layoutTeil(this, u"panelKarte"_s)->Width() + stat - NewSize < min) ||
             (karteDa && panelCluster->Visible() && panelCluster->Width() + stat - NewSize < min) ||
             paneluntenlinks->Width() + paneluntenrechtsKarte->Width() - NewSize < min || NewSize < min);
}

void TContestLogStd::panelbuttonslogResize(TObject*) {
  // Too narrow for the three buttons side by side, the change button
  // becomes a menu of both commands and the band log button moves up
  // beside it.
  const int abstand = Wert2ScreenWidth(8, false);
  const int breit = Wert2ScreenWidth(20, false) + Wert2ScreenWidth(100, false) + btnLoeschen->Width() +
                    btnBandliste->Width() + 2 * abstand;
  const bool schmal = panelbuttonslog->Width() < breit;
  btnAendern->SetCaption(schmal ? u"Aktion"_s : u"Ändern [ET]"_s);
  btnAendern->SetImageIndex(schmal ? -1 : 22);
  btnAendern->SetLeft(Wert2ScreenWidth(schmal ? 5 : 20, false));
  btnAendern->SetWidth(Wert2ScreenWidth(schmal ? 50 : 100, false));
  btnLoeschen->SetVisible(!schmal);
  btnLoeschen->SetLeft(btnAendern->Left() + btnAendern->Width() + abstand);
  btnBandliste->SetLeft(schmal ? btnLoeschen->Left() : btnLoeschen->Left() + btnLoeschen->Width() + abstand);
  if (schmal == aendernAlsMenue_) return;
  aendernAlsMenue_ = schmal;
  if (schmal) {
    // The change command of the wide button is kept for its return.
    aendernKlick_ = btnAendern->OnClick;
    btnAendern->OnClick = [this](TObject*) {
      const QPoint p = btnAendern->ClientToScreen(QPoint(btnAendern->Width(), 0));
      PopupLogschalter->Popup(p.x(), p.y());
    };
  } else {
    btnAendern->OnClick = aendernKlick_;
  }
}

void TContestLogStd::panelbuttonsdxalarmResize(TObject*) {
  auto* btnMonitor = layoutTeil(this, u"btnMonitor"_s);
  auto* btnDXSpot = layoutTeil(this, u"btnDXSpot"_s);
  auto* btndxalarm = layoutTeil(this, u"btndxalarm"_s);
  auto* btnPauseUG = layoutTeil(this, u"btnPauseUG"_s);
  auto* btnClusterMenue = layoutTeil(this, u"btnClusterMenue"_s);
  const bool schmal = panelbuttonsdxalarm->Width() < Wert2ScreenWidth(400, false);
  btnMonitor->SetCaption(schmal ? u"Liste"_s : u"Monitor"_s);
  btnMonitor->SetLeft(Wert2ScreenWidth(schmal ? 5 : 20, false));
  btnMonitor->SetWidth(Wert2ScreenWidth(schmal ? 50 : 80, false));
  if (schmal)
    btnMonitor->OnClick = [this, btnMonitor](TObject*) {
      const QPoint p = btnMonitor->ClientToScreen(QPoint(btnMonitor->Width(), 0));
      PopupClusterschalter->Popup(p.x(), p.y());
    };
  else
    btnMonitor->OnClick = [this](TObject* s) { btnMonitorClick(s); };
  btnDXSpot->SetVisible(!schmal);
  btndxalarm->SetVisible(!schmal);
  if (!schmal) {
    btnDXSpot->SetLeft(100);
    btndxalarm->SetLeft(200);
  }
  // "Pause" goes to the right end, after the menu button, and takes at
  // most the room the buttons on the left leave free. Its width is not
  // measured from its own place, which after the first run lies right of
  // the menu button and would shrink it to nothing.
  int links = 0;
  for (TControl* c : panelbuttonsdxalarm->controls())
    if (c->Visible() && c->Align() != alRight) links = std::max(links, c->Left() + c->Width());
  const int frei = panelbuttonsdxalarm->ClientWidth() - links - btnClusterMenue->Width();
  btnPauseUG->SetWidth(std::clamp(frei, 0, Wert2ScreenWidth(130, false)));
  btnPauseUG->SetLeft(1000);
}

void TContestLogStd::ordneLeisteAn(TvqPanel* leiste, bool immer) {
  if (!leiste->Visible()) return;
  const QChar x = leiste == panelButtonsa ? u'a' : u'b';
  TControl* eigenerRuf = layoutTeil(this, u"panelGlobCall"_s + x);
  auto* gefaltet = layoutTeil<TvqBitBtn>(this, u"btnGefaltet"_s + x);
  QString stand = QString::number(leiste->ClientWidth());
  for (TControl* c : leiste->controls())
    if (c != eigenerRuf && c != gefaltet && c->Visible() && (c->Align() == alLeft || c->Align() == alRight))
      stand += u' ' + c->Name();
  if (!immer && leisteStand_.value(leiste) == stand) return;
  leisteStand_.insert(leiste, stand);
  // The right end from the outside in: CAT, keyer, size buttons. Each one
  // placed far right goes to the end, so the innermost comes first.
  for (const QString& name : {u"panelSchriftgroesse"_s + x, u"btnkeying"_s + x, u"btnCAT"_s})
    if (auto* c = layoutTeil(this, name); c && c->Parent() == leiste && c->Align() == alRight) c->SetLeft(10000);
  eigenerRuf->SetVisible(true);
  gefaltet->SetVisible(false);

  // The buttons of the row at their own widths first.
  const auto raum = [](const TControl* c) {
    const QMargins m = c->AlignWithMargins() ? c->Margins() : QMargins();
    return m.left() + c->Width() + m.right();
  };
  QList<TvqBitBtn*> reihe;
  int belegt = 0;
  for (TControl* c : leiste->controls()) {
    if (!c->Visible() || (c->Align() != alLeft && c->Align() != alRight)) continue;
    auto* b = dynamic_cast<TvqBitBtn*>(c);
    if (b && c->Align() == alLeft && b->vqautoWidth() > 0) {
      b->SetvqautoWidth(b->vqautoWidth());
      reihe << b;
    }
    belegt += raum(c);
  }
  // The narrowest a button of the bar gets: its caption and a small margin.
  TCanvas* canvas = Canvas();
  TFont vorher;
  vorher.Assign(*canvas->Font());
  const auto knapp = [this, canvas](const TvqBitBtn* b) {
    canvas->Font()->Assign(*b->Font());
    QString text = b->Caption();
    text.remove(u'&');
    return canvas->TextWidth(text) + Wert2ScreenWidth(8, false);
  };
  int zuviel = belegt - leiste->ClientWidth();
  if (zuviel > 0) {
    // Too narrow: the row's buttons give up the room beside their captions
    // in proportion to what they have of it, down to the narrowest. The
    // buttons at the right end keep their widths.
    QList<int> spiel;
    int summe = 0;
    for (TvqBitBtn* b : reihe) {
      spiel << std::max(0, b->Width() - knapp(b));
      summe += spiel.last();
    }
    const int ueber = zuviel;
    for (qsizetype i = 0; i < reihe.size() && summe > 0; ++i) {
      const int weg =
          std::min(spiel[i], static_cast<int>((static_cast<qint64>(spiel[i]) * ueber + summe - 1) / summe));
      reihe[i]->SetWidth(reihe[i]->Width() - weg);
      zuviel -= weg;
    }
  }
  // Where even the shortest row does not fit, the buttons at its end fold
  // away, and at last the own call, rather than show cut or push the
  // buttons at the right out of the bar; they come back when the bar is
  // wide enough again. The fold button at the row's end, whose menu holds
  // the folded buttons, takes its room from them too; where only the
  // buttons at the right fit, it stays hidden.
  const bool faltet = zuviel > 0 && !reihe.isEmpty();
  if (faltet) {
    gefaltet->SetWidth(knapp(gefaltet) + Wert2ScreenWidth(8, false));
    zuviel += raum(gefaltet);
  }
  canvas->Font()->Assign(vorher);
  for (qsizetype i = reihe.size() - 1; i >= 0 && zuviel > 0; --i) {
    zuviel -= reihe[i]->Width();
    reihe[i]->SetWidth(0);
  }
  if (zuviel > 0) {
    zuviel -= raum(eigenerRuf);
    eigenerRuf->SetVisible(false);
  }
  if (faltet && zuviel <= 0) {
    gefaltet->SetLeft(10000);
    gefaltet->SetVisible(true);
  }
}

void TContestLogStd::ordneKopfzeileAn() {
  // The design: one line 33 high, the exit label as wide as its text at
  // the right.
  const int zeile = 33;
  const int rand = Wert2ScreenWidth(4, false);
  TCanvas* canvas = Canvas();
  TFont vorher;
  vorher.Assign(*canvas->Font());
  const auto breiteVon = [canvas](TLabel* l) {
    canvas->Font()->Assign(*l->Font());
    return canvas->TextWidth(l->Caption()) + 1;
  };
  const int text = breiteVon(lzurueck);
  const int titel = breiteVon(lContestCaption);
  canvas->Font()->Assign(vorher);
  // The caption breaks into lines where the strip is narrower than it.
  lContestCaption->SetAutoSize(false);
  const int titelRaum = PanelDXOben->ClientWidth() - lContestCaption->Left() - rand;
  lContestCaption->SetWordWrap(titel > titelRaum);
  lContestCaption->SetWidth(std::max(1, std::min(titel, titelRaum)));
  lContestCaption->SetAutoSize(true);
  const int frei = PanelDXOben->ClientWidth() - (lContestCaption->Left() + lContestCaption->Width()) -
                   Wert2ScreenWidth(10, false);
  if (text <= frei) {
    lzurueck->SetAutoSize(false);
    lzurueck->SetWordWrap(false);
    lzurueck->SetAlignment(taLeftJustify);
    lzurueck->SetAlign(alRight);
    lzurueck->SetAutoSize(true);
    PanelDXOben->SetHeight(zeile);
    return;
  }
  // Below the caption, at the right, broken into lines where even the
  // whole strip is too narrow.
  lzurueck->SetAlign(alNone);
  lzurueck->SetAutoSize(false);
  lzurueck->SetAlignment(taRightJustify);
  lzurueck->SetWordWrap(true);
  const int weite = std::max(1, std::min(text, PanelDXOben->ClientWidth() - 2 * rand));
  lzurueck->SetWidth(weite);
  lzurueck->SetAutoSize(true);
  lzurueck->SetLeft(PanelDXOben->ClientWidth() - weite - rand);
  lzurueck->SetTop(lContestCaption->Top() + lContestCaption->Height() + Wert2ScreenHeight(2, false));
  PanelDXOben->SetHeight(std::max(zeile, lzurueck->Top() + lzurueck->Height() + Wert2ScreenHeight(4, false)));
}
