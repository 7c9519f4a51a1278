// The placement and look of the entry panel that every full build of the
// entry form sets, the left evaluation panel, and the arrangement of the
// multiplier grid.

#include <algorithm>
#include <cmath>

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/panels/vqbrow.h"
#include "controls/panels/vqpanel.h"
#include "controls/vqgrafik.h"
#include "foundation/forms/layout_access.h"
#include "layout/form_colouring.h"
#include "logwindow/model/entry_geometry.h"
#include "logwindow/window/contest_log_std.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/shape.h"
#include "platform/widgets/scroll_box.h"
#include "settings/setups.h"

using namespace Qt::StringLiterals;

namespace {

// The right and bottom edge of a control.
int rechts(const TControl* c) { return c->Left() + c->Width(); }
int unten(const TControl* c) { return c->Top() + c->Height(); }

}  // namespace

void TContestLogStd::PlatziereLabel(TControl* label, int a, int b, int c, int e) {
  label->SetLeft(e + a * Wert2ScreenWidth(8, false));
  label->SetTop(c + b * Wert2ScreenHeight(17, false));
}

void TContestLogStd::PlatziereEdit(TControl* control, int a, int b, int c, int e, int f, int g) {
  control->SetLeft(g + a * Wert2ScreenWidth(8, false));
  control->SetTop(f + b * Wert2ScreenHeight(17, false));
  if (e > 0 || c > 0) control->SetWidth(c + e * Wert2ScreenWidth(8, false));
}

void TContestLogStd::platziereFelder(bool qthSichtbar) {
  const auto W = [this](int v) { return Wert2ScreenWidth(v, false); };
  const auto H = [this](int v) { return Wert2ScreenHeight(v, false); };
  const auto ctl = [this](const char16_t* name) {
    return dynamic_cast<TControl*>(FindComponent(QString::fromUtf16(name)));
  };
  const auto setze = [](TControl* c, int left, int top, int width = -1) {
    c->SetLeft(left);
    c->SetTop(top);
    if (width >= 0) c->SetWidth(width);
  };
  const qy::EntryGrid g = qy::entryGrid(model_->contestRec(), qthSichtbar, W, H);

  panelContLog->SetMargins(QMargins(0, H(10), 0, 0));
  // The entry panel on top, the button bars below it.
  panelButtonsa->SetAlign(alBottom);
  panelButtonsb->SetAlign(alBottom);
  sbEingabe->SetAlign(alTop);
  sbEingabe->SetTop(100);
  // The entry area holds the entry panel and the button bars below it.
  const auto eingabeHoehe = [this](int h) {
    panelEingabe->SetHeight(h);
    passeEingabeAn();
  };
  eingabeHoehe(H(165));
  btnAendern->SetLeft(W(1));
  btnLoeschen->SetLeft(rechts(btnAendern) + W(8));
  btnBandliste->SetLeft(rechts(btnLoeschen) + W(8));

  TControl* leNummer = ctl(u"leNummer");
  setze(leNummer, W(20), g.y1);
  auto* lNummer = dynamic_cast<TLabel*>(ctl(u"lNummer"));
  lNummer->SetAutoSize(false);
  lNummer->SetAlignment(taCenter);
  setze(lNummer, leNummer->Left(), unten(leNummer), leNummer->Width());

  setze(ctl(u"leCall"), g.x1, g.y1);
  setze(ctl(u"eCall"), g.x1, g.y2, W(112));
  setze(ctl(u"lcallname"), g.x1, g.y3 - H(5));
  setze(ctl(u"lqsopartner"), g.x1, g.y3 - H(5));
  // A listener log's second call takes its own rows below the partner
  // line, which a duplicate warning fills with two lines.
  const bool swl = model_->contestRec().SWLMode;
  const int call2Oben = swl ? g.y3 - H(5) + 2 * ctl(u"leCall")->Height() + H(2) : g.y3;
  setze(ctl(u"leCall2"), g.x1, call2Oben);
  setze(ctl(u"eCall2"), g.x1, call2Oben + g.y4 - g.y3, W(112));

  setze(ctl(u"lerstr"), g.x2, g.y1);
  struct Reihe {
    const char16_t* edit;
    const char16_t* wert;
    const char16_t* name;
    int x;
    int breite;
  };
  const Reihe empfangen[] = {{u"eRSTr1", u"lRSTr1", nullptr, g.x2, 32},
                             {u"eRSTr2", u"lRSTr2_", u"lRSTr2Name", g.x3, 80},
                             {u"eRSTr3", u"lrstr3", u"lRSTr3Name", g.x4, 80},
                             {u"eRSTr4", u"lrstr4", u"lRSTr4Name", g.x5, 80}};
  const Reihe gesendet[] = {{u"eRSTs1", u"lRSTs1", nullptr, g.xs, 32},
                            {u"eRSTs2", u"lRSTs2_", u"lRSTs2Name_", g.xs2, 80},
                            {u"eRSTs3", nullptr, u"lrsts3Name_", g.xs3, 80},
                            {u"eRSTs4", nullptr, u"lRSTs4Name_", g.xs4, 80}};
  for (const auto& reihe : {empfangen, gesendet})
    for (int i = 0; i < 4; ++i) {
      const Reihe& r = reihe[i];
      setze(ctl(r.edit), r.x, g.y2, W(r.breite));
      if (r.wert) setze(ctl(r.wert), r.x, g.y2, W(r.breite));
      if (r.name) setze(ctl(r.name), r.x, g.y1);
    }
  // The sent group may start closer than a received part's width (the
  // second part's edit shows for a serial number too): such a part ends
  // before the separator of the sent group.
  const int vorGesendet = g.xs - W(20) - W(4);
  for (const Reihe& r : empfangen)
    for (const char16_t* name : {r.edit, r.wert}) {
      TControl* c = ctl(name);
      if (c->Left() < vorGesendet && rechts(c) > vorGesendet) c->SetWidth(vorGesendet - c->Left());
    }
  setze(ctl(u"lersts"), g.xs, g.y1);
  setze(ctl(u"lRSTsName"), g.xs2, g.y1);

  TControl* eFreq = ctl(u"eFreq");
  setze(ctl(u"leFreq"), g.x2, g.y3);
  setze(eFreq, g.x2, g.y4, W(80));
  TControl* freqscan = ctl(u"imgfreqscan");
  setze(freqscan, rechts(eFreq), eFreq->Top() + (eFreq->Height() - freqscan->Height()) / 2);
  TControl* eName = ctl(u"eName");
  setze(ctl(u"leName"), rechts(eFreq) + W(16), g.y3);
  setze(eName, rechts(eFreq) + W(16), g.y4, W(96));
  setze(ctl(u"leQTH"), rechts(eName) + W(16), g.y3);
  setze(ctl(u"eQTH"), rechts(eName) + W(16), g.y4, W(96));

  TControl* leDatum = ctl(u"leDatum");
  setze(leDatum, g.xs, g.y3, W(80) + W(40));
  setze(ctl(u"eDatumD"), g.xs, g.y4, leDatum->Width());
  setze(ctl(u"lDatum"), g.xs, g.y4, leDatum->Width());
  TControl* lezeit = ctl(u"lezeit");
  // Wide enough for "hh:mm" beside the time field's arrows and button.
  setze(lezeit, rechts(leDatum) + W(10), g.y3, W(40) + W(56));
  setze(ctl(u"eZeitD"), lezeit->Left(), g.y4, lezeit->Width());
  setze(ctl(u"lZeit"), lezeit->Left(), g.y4, lezeit->Width());

  TControl* leBand1 = ctl(u"leBand1");
  setze(leBand1, W(10), g.y4);
  setze(ctl(u"leBand2"), rechts(leBand1) + W(5), leBand1->Top());
  TControl* leMode1 = ctl(u"leMode1");
  setze(leMode1, W(10), g.y5 + H(3));
  TControl* leMode2 = ctl(u"leMode2");
  setze(leMode2, rechts(leMode1) + W(5), leMode1->Top());
  TControl* emode = ctl(u"emode");
  setze(emode, rechts(leMode2) + W(5), leMode1->Top(), W(56));
  setze(ctl(u"lband"), emode->Left(), leBand1->Top());
  setze(ctl(u"lMode"), emode->Left() + W(5), leMode1->Top(), emode->Width());

  TControl* lebeam = ctl(u"lebeam");
  TControl* lbeam = ctl(u"lbeam");
  TControl* leqrb = ctl(u"leqrb");
  TControl* leDXCCland = ctl(u"leDXCCland");
  // Beam, distance and country below the call field, in a listener log
  // below the second call, the panel growing to hold them.
  setze(lebeam, g.x1, (swl ? unten(ctl(u"eCall2")) : g.y4) + H(3));
  setze(lbeam, rechts(lebeam) + W(5), lebeam->Top());
  setze(leqrb, lebeam->Left(), unten(lebeam));
  setze(ctl(u"lqrb"), lbeam->Left(), leqrb->Top());
  setze(leDXCCland, lebeam->Left(), unten(leqrb));
  setze(ctl(u"lDXCCLand"), lbeam->Left(), leDXCCland->Top());
  if (swl) eingabeHoehe(std::max(panelEingabe->Height(), unten(leDXCCland) + H(10)));

  passeEingabeAn();
  for (TControl* s : {ctl(u"shTrenner1"), ctl(u"shTrenner2")}) {
    s->SetVisible(true);
    s->SetTop(0);
    s->SetHeight(panelEingabe->Height());
  }
  ctl(u"shTrenner1")->SetLeft(rechts(emode) + W(12));
  ctl(u"shTrenner2")->SetLeft(g.xs - W(20));

  // A listener log places the two report groups on the grid, its columns
  // counted from the received column so that they clear the call field;
  // each part's caption stands just above its edit.
  if (swl) {
    const int links = g.x2 - 20 * W(8);
    const int oben = ctl(u"leCall")->Top();
    PlatziereLabel(ctl(u"lersts"), 20, 0, oben, links);
    const std::pair<const char16_t*, int> sendung[] = {{u"eRSTs1", 27}, {u"lRSTs1", 27}, {u"eRSTs2", 31},
                                                        {u"lRSTs2_", 31}, {u"eRSTs3", 40}, {u"eRSTs4", 48}};
    for (const auto& [name, spalte] : sendung) PlatziereEdit(ctl(name), spalte, 0, 0, 0, oben, links);
    const int oben2 = ctl(u"leCall2")->Top();
    PlatziereLabel(ctl(u"lerstr"), 20, 0, oben2, links);
    PlatziereLabel(ctl(u"lRSTr1"), 27, 0, oben2, links);
    PlatziereLabel(ctl(u"lRSTr2_"), 31, 0, oben2, links);
    const int oben3 = ctl(u"eCall2")->Top();
    PlatziereEdit(ctl(u"eRSTr1"), 27, 0, ctl(u"eRSTs1")->Width(), 0, oben3, links);
    const std::pair<const char16_t*, int> empfang[] = {{u"eRSTr2", 31}, {u"eRSTr3", 40}, {u"eRSTr4", 48}};
    for (const auto& [name, spalte] : empfang)
      PlatziereEdit(ctl(name), spalte, 0, ctl(u"eRSTs2")->Width(), 0, oben3, links);
    // Parts 2 and 3 end before the next part's column, which lies closer
    // than their width.
    for (const Reihe* reihe : {empfangen, gesendet})
      for (int i = 1; i < 3; ++i) {
        TControl* edit = ctl(reihe[i].edit);
        const int naechste = links + (i == 1 ? 40 : 48) * W(8);
        edit->SetWidth(std::min(edit->Width(), naechste - W(4) - edit->Left()));
      }
    for (int i = 1; i < 4; ++i)
      for (const Reihe* reihe : {empfangen, gesendet}) {
        TControl* edit = ctl(reihe[i].edit);
        TControl* name = ctl(reihe[i].name);
        setze(name, edit->Left(), edit->Top() - name->Height());
      }
    model_->c(Control::lrsts3_).text.clear();
    model_->c(Control::lrsts4_).text.clear();
  }
}

// The Enter hint and the QSL state in the bottom right corner of the entry
// panel; in a narrow panel they keep right of the fields and labels beside
// them rather than cover them.
void TContestLogStd::panelEingabeResize(TObject*) {
  auto* lenter = dynamic_cast<TControl*>(FindComponent(u"lenter"_s));
  auto* lQSLs = dynamic_cast<TControl*>(FindComponent(u"lQSLs"_s));
  const int breite = std::max(lenter->Width(), lQSLs->Width());
  const int top = panelEingabe->Height() - lenter->Height() - Wert2ScreenHeight(10, false);
  const int oben = top - lQSLs->Height();
  int links = panelEingabe->Width() - lenter->Width() - Wert2ScreenWidth(20, false);
  for (bool verschoben = true; verschoben;) {
    verschoben = false;
    const QRect hinweis(links, oben, breite, top + lenter->Height() - oben);
    for (TControl* c : panelEingabe->controls()) {
      if (c == lenter || c == lQSLs || !c->Visible() || dynamic_cast<TShape*>(c)) continue;
      if (auto* l = dynamic_cast<TLabel*>(c); l && l->Caption().isEmpty()) continue;
      if (c->BoundsRect().intersects(hinweis)) {
        links = rechts(c) + Wert2ScreenWidth(10, false);
        verschoben = true;
      }
    }
  }
  lenter->SetLeft(links);
  lenter->SetTop(top);
  lQSLs->SetLeft(links);
  lQSLs->SetTop(oben);
}

void TContestLogStd::passeEingabeAn() {
  if (!sbEingabe || passtEingabeAn_) return;
  passtEingabeAn_ = true;
  auto* lenter = dynamic_cast<TControl*>(FindComponent(u"lenter"_s));
  auto* lQSLs = dynamic_cast<TControl*>(FindComponent(u"lQSLs"_s));
  const int rand = Wert2ScreenWidth(20, false);
  int breite = 0;
  for (TControl* c : panelEingabe->controls()) {
    if (c == lenter || c == lQSLs || !c->Visible() || dynamic_cast<TShape*>(c)) continue;
    if (auto* l = dynamic_cast<TLabel*>(c); l && l->Caption().trimmed().isEmpty()) continue;
    breite = std::max(breite, rechts(c) + rand);
  }
  // The Enter hint and the QSL state keep right of the fields beside them
  // (the panel's resize places them): the panel grows once more to hold
  // them where that puts them past its edge.
  // The box spans the entry area (its own width lags while the area is
  // scaled).
  breite = std::max(panelObenUntergrund->ClientWidth(), breite);
  panelEingabe->SetWidth(breite);
  panelEingabeResize(panelEingabe);
  panelEingabe->SetWidth(std::max({breite, rechts(lenter) + rand, rechts(lQSLs) + rand}));
  const bool blaettert = panelEingabe->Width() > panelObenUntergrund->ClientWidth();
  sbEingabe->SetHeight(panelEingabe->Height() + (blaettert ? sbEingabe->HorzScrollBar()->Thickness() : 0));
  panelObenUntergrund->SetHeight(sbEingabe->Height() + panelButtonsa->Height() +
                                 (panelButtonsC->Visible() ? panelButtonsC->Height() : 0));
  passtEingabeAn_ = false;
}

// The left evaluation: without multipliers, and with multipliers counted
// once, the point column and the totals move up into the multiplier
// column's room.
void TContestLogStd::platziereAuswertung() {
  const TContestRec& rec = model_->contestRec();
  const auto ctl = [this](const QString& name) { return dynamic_cast<TControl*>(FindComponent(name)); };
  const auto reihe = [](const QString& stamm, int i) {
    return (i == 7 && stamm == u"lMulti" ? u"lmulti"_s : stamm) + QString::number(i) + u'_';
  };
  QList<TControl*> punkte{ctl(u"Label27"_s), ctl(u"Label30_"_s)};
  for (int i = 1; i <= 7; ++i) punkte << ctl(reihe(u"lePunkte"_s, i)) << ctl(reihe(u"lPunkte"_s, i));
  const QList<TControl*> summen{ctl(u"Label22"_s), ctl(u"ltotalqso"_s), ctl(u"ltotalmulti"_s),
                                ctl(u"ltotalpunkte"_s), ctl(u"ltotal"_s)};
  // Every full build starts again from the design's places.
  if (auswertungOben_.isEmpty()) {
    for (TControl* c : panelauswertung->controls()) auswertungOben_.insert(c, c->Top());
    auswertungHoehe_ = panelauswertung->Height();
  }
  for (auto it = auswertungOben_.begin(); it != auswertungOben_.end(); ++it) it.key()->SetTop(it.value());
  panelauswertung->SetHeight(auswertungHoehe_);
  // With multipliers counted once over all bands, and without any, the
  // point column takes the multiplier column's places and the totals follow
  // right below its seventh row rather than over the band rows.
  const int h115 = Wert2ScreenHeight(115, false);
  if (rec.MultiSet.empty() || rec.MultiPro == 1 || rec.MultiPro == 3) {
    for (TControl* c : punkte + summen) c->SetTop(c->Top() - h115);
    panelauswertung->SetHeight(panelauswertung->Height() - h115);
  }
  if (rec.MultiSet.empty()) {
    for (const QString& name : {u"Label22"_s, u"ltotalqso"_s}) {
      auto* l = dynamic_cast<TLabel*>(ctl(name));
      l->SetAutoSize(false);
      l->SetLeft(Wert2ScreenWidth(5, false));
      l->SetWidth(panelauswertung->ClientWidth() - Wert2ScreenWidth(10, false));
      l->SetAlignment(taCenter);
    }
  }
  // Without multipliers the score table takes the top of the right column.
  if (rec.MultiSet.empty()) {
    panelrechtsauswertung->SetAlign(alTop);
    panelrechtsauswertung->SetAlignWithMargins(true);
    panelrechtsauswertung->SetMargins(QMargins(0, Wert2ScreenHeight(30, false), 0, 0));
  } else {
    panelrechtsauswertung->SetAlign(alBottom);
  }
}

void TContestLogStd::gestalteEingabe() {
  // The classic colouring first, with the left column as the extra control;
  // the copyright label keeps the contest's own caption.
  const QString copyright = lCopyright->Caption();
  SetzeFormLayout(this, nullptr, lCopyright, panellinks);
  lCopyright->SetCaption(copyright);
  // Exit label, buttons and copyright line read on the left column's colour.
  const TColor linksLesbar = oGrafik->GetColorSchwarzWeiss_gc(panellinks);
  for (TControl* c : panellinks->controls())
    if (c != panelauswertung) c->Font()->SetColor(linksLesbar);
  const ToSetupLayout& layout = *oSetups->getLayout();
  SetColor(oSetups->HintergrundColor_gc(false));
  for (TControl* p : {static_cast<TControl*>(PanelUnten), static_cast<TControl*>(panelObenUntergrund),
                      static_cast<TControl*>(panelContLog), static_cast<TControl*>(pFormContlogStd)})
    p->SetColor(layout.HGColorEingFenster_gc);
  panelauswertung->SetColor(layout.MenueColor_gc);
  for (TControl* c : panelauswertung->controls()) c->Font()->SetColor(oGrafik->GetColorSchwarzWeiss_gc(panelauswertung));
  panelEingabe->SetColor(layout.EingPanelColor_gc);

  // The caption strip keeps the colour of its column, and its labels read
  // on that colour.
  const TColor streifenLesbar = oGrafik->GetColorSchwarzWeiss_gc(PanelDXOben->Color(), 0);
  lContestCaption->Font()->SetColor(streifenLesbar);
  lContestCaption->Font()->SetStyle(0);
  lzurueck->Font()->SetColor(streifenLesbar);
  lzurueck->SetVisible(true);

  const auto label = [this](const char16_t* name) { return dynamic_cast<TLabel*>(FindComponent(QString::fromUtf16(name))); };
  const TColor lesbar = oGrafik->GetColorSchwarzWeiss_gc(panelEingabe);
  static const char16_t* const beschriftungen[] = {
      u"leCall", u"leCall2", u"lersts", u"lerstr", u"lRSTr2Name", u"lRSTr3Name", u"lRSTr4Name", u"lRSTs2Name_",
      u"lrsts3Name_", u"lRSTs4Name_", u"lRSTsName", u"leFreq", u"leName", u"leQTH", u"leMode1", u"leMode2",
      u"leBand1", u"leBand2", u"leDatum", u"lezeit", u"leNummer", u"lenter", u"lQSLs", u"lebeam", u"leqrb",
      u"leDXCCland", u"lcallname"};
  for (const char16_t* name : beschriftungen) {
    TLabel* l = label(name);
    l->Font()->SetColor(lesbar);
    l->Font()->SetStyle(0);
  }
  for (const char16_t* name : {u"leCall", u"leCall2", u"lersts", u"lerstr"}) label(name)->Font()->SetStyle(fsBold);
  const TColor grau = lesbar == clWhite ? TColor(0xC0C0C0) : TColor(0x808080);
  for (const char16_t* name : {u"lZeit", u"lDatum", u"lMode", u"lband", u"lRSTs1", u"lRSTs2_", u"lrsts3_", u"lrsts4_",
                               u"lRSTr1", u"lRSTr2_", u"lrstr3", u"lrstr4", u"lqsopartner"}) {
    label(name)->Font()->SetColor(grau);
    label(name)->Font()->SetStyle(0);
  }
  label(u"lNummer")->Font()->SetColor(clRed);
  for (const char16_t* name : {u"lbeam", u"lqrb", u"lDXCCLand"}) {
    label(name)->Font()->SetColor(clBlue);
    label(name)->Font()->SetSize(label(u"leFreq")->Font()->Size());
  }

  const bool mitNull = oSetups->getWeitere()->MitNull;
  const bool themes = qy::Hook<qy::LayoutAccess>::get().UseThemes();
  for (int i = 0; i < panelEingabe->ControlCount(); ++i)
    if (auto* e = dynamic_cast<TvqEdit*>(panelEingabe->Controls(i))) {
      if (!themes) e->SetStyleName(u"QY7 Color Main"_s);
      const QString name = e->Name();
      if (name == u"eCall" || name == u"eCall2" || name == u"eRSTr1" || name == u"eRSTs1") e->MitNull = mitNull;
    }
}

void TContestLogStd::gestalteLeisten() {
  const TColor leiste = oGrafik->GetColorSchwarzWeiss_gc(oSetups->HintergrundColor_gc(false), 0) == clBlack
                            ? TColor(0xCCCCCC)
                            : TColor(0xBBBBBB);
  panelButtonsa->SetColor(leiste);
  panelButtonsb->SetColor(leiste);
  panelButtonsC->SetColor(clBtnFace);
  const TColor globcall[] = {clWhite, TColor(0x02EA8655), TColor(0x02F4C4AC)};
  for (int i = 1; i <= 3; ++i)
    for (const QChar x : {QChar(u'a'), QChar(u'b')})
      dynamic_cast<TControl*>(FindComponent(u"lglobcall"_s + QString::number(i) + x))->Font()->SetColor(globcall[i - 1]);
  const int schrift = dynamic_cast<TLabel*>(FindComponent(u"leCall"_s))->Font()->Size();
  const TColor leisteLesbar = oGrafik->GetColorSchwarzWeiss_gc(leiste, 0);
  for (TvqPanel* p : {panelButtonsa, panelButtonsb}) {
    for (TControl* c : p->controls()) {
      auto* b = dynamic_cast<TvqBitBtn*>(c);
      if (!b) continue;
      b->Font()->SetSize(schrift);
      b->SetvqnichtTransparent(true);
      b->SetAlignWithMargins(true);
      b->SetMargins(QMargins(Wert2ScreenWidth(1, false), Wert2ScreenHeight(2, false), 0, Wert2ScreenHeight(1, false)));
      b->SetLayout(blGlyphLeft);
      b->SetSpacing(Wert2ScreenWidth(5, false));
      b->SetvqautoWidth(Wert2ScreenWidth(20, false));
      if (b->Align() != alLeft && b->Align() != alRight) {
        b->SetAlign(alLeft);
        b->SetLeft(1000);
      }
    }
    for (const QChar x : {QChar(u'a'), QChar(u'b')})
      for (const QString& name : {u"btnSchriftgross"_s + x, u"btnSchriftklein"_s + x})
        dynamic_cast<TControl*>(FindComponent(name))->Font()->SetColor(leisteLesbar);
  }
  auto* cat = dynamic_cast<TvqBitBtn*>(FindComponent(u"btnCAT"_s));
  cat->SetvqnichtFlat(false);
  cat->Font()->SetColor(dynamic_cast<TControl*>(FindComponent(u"btnCleara1"_s))->Font()->Color());
  for (const QString& name : {u"btnkeyinga"_s, u"btnkeyingb"_s})
    dynamic_cast<TvqBitBtn*>(FindComponent(name))->SetvqautoWidth(Wert2ScreenWidth(32, false));
  for (const QString& name : {u"btnKorrektura"_s, u"btnKorrekturb"_s, u"btnHilfea"_s, u"btnHilfeb"_s})
    dynamic_cast<TControl*>(FindComponent(name))->SetVisible(false);
  if (BrowLogbuch->SortLabel) BrowLogbuch->SortLabel->SetVisible(false);
  for (TvqPanel* p : {panelButtonsa, panelButtonsb}) ordneLeisteAn(p, true);
}

void TContestLogStd::OrdneMultiesAn() {
  const TContestRec& rec = model_->contestRec();
  const int w = qy::multiCellWidth(
      model_->GetTyp(), rec.MultiSet, model_->windowState().LEScaleAlle,
      [this](int v) { return Wert2ScreenWidth(v, false); }, [this](int v) { return Wert2ScreenWidth(v, true); });
  const qy::MultiGridArrangement a = qy::arrangeMultiGrid(GridMulties->ClientWidth(), w, Wert2ScreenWidth(4, false));
  GridMulties->SetColCount(a.columns);
  for (int c = 0; c + 1 < a.columns; ++c) GridMulties->SetColWidths(c, a.columnWidth);
  GridMulties->SetColWidths(a.columns - 1, a.lastColumnWidth);
  GridMulties->SetRowCount(a.rows);
  GridMulties->SetDefaultRowHeight(Wert2ScreenHeight(17, true) + 2 * Wert2ScreenHeight(2, true));
  model_->AktualisiereMultiesUndPunkteImEditor(true);
}

void TContestLogStd::ZeigeLetztenMulti() {
  const QString gesucht = model_->multipliers().lastmulti.left(8);
  for (int r = 0; r < GridMulties->RowCount(); ++r)
    for (int c = 0; c < GridMulties->ColCount(); ++c)
      if (GridMulties->Cells(c, r) == gesucht) {
        GridMulties->SetRow(r);
        return;
      }
}
