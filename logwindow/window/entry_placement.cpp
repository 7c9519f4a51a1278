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
int rightOf(const TControl* c) { return c->Left() + c->Width(); }
int bottomOf(const TControl* c) { return c->Top() + c->Height(); }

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

void TContestLogStd::placeFields(bool qthShown) {
  const auto W = [this](int v) { return Wert2ScreenWidth(v, false); };
  const auto H = [this](int v) { return Wert2ScreenHeight(v, false); };
  const auto ctl = [this](const char16_t* name) {
    return dynamic_cast<TControl*>(FindComponent(QString::fromUtf16(name)));
  };
  const auto place = [](TControl* c, int left, int top, int width = -1) {
    c->SetLeft(left);
    c->SetTop(top);
    if (width >= 0) c->SetWidth(width);
  };
  const qy::EntryGrid g = qy::entryGrid(model_->contestRec(), qthShown, W, H);

  panelContLog->SetMargins(QMargins(0, H(10), 0, 0));
  // The entry panel on top, the button bars below it.
  panelButtonsa->SetAlign(alBottom);
  panelButtonsb->SetAlign(alBottom);
  sbEingabe->SetAlign(alTop);
  sbEingabe->SetTop(100);
  // The entry area holds the entry panel and the button bars below it.
  const auto setEntryHeight = [this](int h) {
    panelEingabe->SetHeight(h);
    fitEntryPanel();
  };
  setEntryHeight(H(165));
  btnAendern->SetLeft(W(1));
  btnLoeschen->SetLeft(rightOf(btnAendern) + W(8));
  btnBandliste->SetLeft(rightOf(btnLoeschen) + W(8));

  TControl* leNummer = ctl(u"leNummer");
  place(leNummer, W(20), g.y1);
  auto* lNummer = dynamic_cast<TLabel*>(ctl(u"lNummer"));
  lNummer->SetAutoSize(false);
  lNummer->SetAlignment(taCenter);
  place(lNummer, leNummer->Left(), bottomOf(leNummer), leNummer->Width());

  place(ctl(u"leCall"), g.x1, g.y1);
  place(ctl(u"eCall"), g.x1, g.y2, W(112));
  place(ctl(u"lcallname"), g.x1, g.y3 - H(5));
  place(ctl(u"lqsopartner"), g.x1, g.y3 - H(5));
  // A listener log's second call takes its own rows below the partner
  // line, which a duplicate warning fills with two lines.
  const bool swl = model_->contestRec().SWLMode;
  const int call2Top = swl ? g.y3 - H(5) + 2 * ctl(u"leCall")->Height() + H(2) : g.y3;
  place(ctl(u"leCall2"), g.x1, call2Top);
  place(ctl(u"eCall2"), g.x1, call2Top + g.y4 - g.y3, W(112));

  place(ctl(u"lerstr"), g.x2, g.y1);
  struct ExchangeRow {
    const char16_t* edit;
    const char16_t* value;
    const char16_t* name;
    int x;
    int width;
  };
  const ExchangeRow received[] = {{u"eRSTr1", u"lRSTr1", nullptr, g.x2, 32},
                                  {u"eRSTr2", u"lRSTr2_", u"lRSTr2Name", g.x3, 80},
                                  {u"eRSTr3", u"lrstr3", u"lRSTr3Name", g.x4, 80},
                                  {u"eRSTr4", u"lrstr4", u"lRSTr4Name", g.x5, 80}};
  const ExchangeRow sent[] = {{u"eRSTs1", u"lRSTs1", nullptr, g.xs, 32},
                              {u"eRSTs2", u"lRSTs2_", u"lRSTs2Name_", g.xs2, 80},
                              {u"eRSTs3", nullptr, u"lrsts3Name_", g.xs3, 80},
                              {u"eRSTs4", nullptr, u"lRSTs4Name_", g.xs4, 80}};
  for (const auto& rows : {received, sent})
    for (int i = 0; i < 4; ++i) {
      const ExchangeRow& r = rows[i];
      place(ctl(r.edit), r.x, g.y2, W(r.width));
      if (r.value) place(ctl(r.value), r.x, g.y2, W(r.width));
      if (r.name) place(ctl(r.name), r.x, g.y1);
    }
  // The sent group may start closer than a received part's width (the
  // second part's edit shows for a serial number too): such a part ends
  // before the separator of the sent group.
  const int beforeSent = g.xs - W(20) - W(4);
  for (const ExchangeRow& r : received)
    for (const char16_t* name : {r.edit, r.value}) {
      TControl* c = ctl(name);
      if (c->Left() < beforeSent && rightOf(c) > beforeSent) c->SetWidth(beforeSent - c->Left());
    }
  place(ctl(u"lersts"), g.xs, g.y1);
  place(ctl(u"lRSTsName"), g.xs2, g.y1);

  TControl* eFreq = ctl(u"eFreq");
  place(ctl(u"leFreq"), g.x2, g.y3);
  place(eFreq, g.x2, g.y4, W(80));
  TControl* freqscan = ctl(u"imgfreqscan");
  place(freqscan, rightOf(eFreq), eFreq->Top() + (eFreq->Height() - freqscan->Height()) / 2);
  TControl* eName = ctl(u"eName");
  place(ctl(u"leName"), rightOf(eFreq) + W(16), g.y3);
  place(eName, rightOf(eFreq) + W(16), g.y4, W(96));
  place(ctl(u"leQTH"), rightOf(eName) + W(16), g.y3);
  place(ctl(u"eQTH"), rightOf(eName) + W(16), g.y4, W(96));

  TControl* leDatum = ctl(u"leDatum");
  place(leDatum, g.xs, g.y3, W(80) + W(40));
  place(ctl(u"eDatumD"), g.xs, g.y4, leDatum->Width());
  place(ctl(u"lDatum"), g.xs, g.y4, leDatum->Width());
  TControl* lezeit = ctl(u"lezeit");
  // Wide enough for "hh:mm" beside the time field's arrows and button.
  place(lezeit, rightOf(leDatum) + W(10), g.y3, W(40) + W(56));
  place(ctl(u"eZeitD"), lezeit->Left(), g.y4, lezeit->Width());
  place(ctl(u"lZeit"), lezeit->Left(), g.y4, lezeit->Width());

  TControl* leBand1 = ctl(u"leBand1");
  place(leBand1, W(10), g.y4);
  place(ctl(u"leBand2"), rightOf(leBand1) + W(5), leBand1->Top());
  TControl* leMode1 = ctl(u"leMode1");
  place(leMode1, W(10), g.y5 + H(3));
  TControl* leMode2 = ctl(u"leMode2");
  place(leMode2, rightOf(leMode1) + W(5), leMode1->Top());
  TControl* emode = ctl(u"emode");
  place(emode, rightOf(leMode2) + W(5), leMode1->Top(), W(56));
  place(ctl(u"lband"), emode->Left(), leBand1->Top());
  place(ctl(u"lMode"), emode->Left() + W(5), leMode1->Top(), emode->Width());

  TControl* lebeam = ctl(u"lebeam");
  TControl* lbeam = ctl(u"lbeam");
  TControl* leqrb = ctl(u"leqrb");
  TControl* leDXCCland = ctl(u"leDXCCland");
  // Beam, distance and country below the call field, in a listener log
  // below the second call, the panel growing to hold them.
  place(lebeam, g.x1, (swl ? bottomOf(ctl(u"eCall2")) : g.y4) + H(3));
  place(lbeam, rightOf(lebeam) + W(5), lebeam->Top());
  place(leqrb, lebeam->Left(), bottomOf(lebeam));
  place(ctl(u"lqrb"), lbeam->Left(), leqrb->Top());
  place(leDXCCland, lebeam->Left(), bottomOf(leqrb));
  place(ctl(u"lDXCCLand"), lbeam->Left(), leDXCCland->Top());
  if (swl) setEntryHeight(std::max(panelEingabe->Height(), bottomOf(leDXCCland) + H(10)));

  fitEntryPanel();
  for (TControl* s : {ctl(u"shTrenner1"), ctl(u"shTrenner2")}) {
    s->SetVisible(true);
    s->SetTop(0);
    s->SetHeight(panelEingabe->Height());
  }
  ctl(u"shTrenner1")->SetLeft(rightOf(emode) + W(12));
  ctl(u"shTrenner2")->SetLeft(g.xs - W(20));

  // A listener log places the two report groups on the grid, its columns
  // counted from the received column so that they clear the call field;
  // each part's caption stands just above its edit.
  if (swl) {
    const int left = g.x2 - 20 * W(8);
    const int upper = ctl(u"leCall")->Top();
    PlatziereLabel(ctl(u"lersts"), 20, 0, upper, left);
    const std::pair<const char16_t*, int> sentParts[] = {{u"eRSTs1", 27},  {u"lRSTs1", 27}, {u"eRSTs2", 31},
                                                         {u"lRSTs2_", 31}, {u"eRSTs3", 40}, {u"eRSTs4", 48}};
    for (const auto& [name, column] : sentParts) PlatziereEdit(ctl(name), column, 0, 0, 0, upper, left);
    const int upper2 = ctl(u"leCall2")->Top();
    PlatziereLabel(ctl(u"lerstr"), 20, 0, upper2, left);
    PlatziereLabel(ctl(u"lRSTr1"), 27, 0, upper2, left);
    PlatziereLabel(ctl(u"lRSTr2_"), 31, 0, upper2, left);
    const int upper3 = ctl(u"eCall2")->Top();
    PlatziereEdit(ctl(u"eRSTr1"), 27, 0, ctl(u"eRSTs1")->Width(), 0, upper3, left);
    const std::pair<const char16_t*, int> receivedParts[] = {{u"eRSTr2", 31}, {u"eRSTr3", 40}, {u"eRSTr4", 48}};
    for (const auto& [name, column] : receivedParts)
      PlatziereEdit(ctl(name), column, 0, ctl(u"eRSTs2")->Width(), 0, upper3, left);
    // Parts 2 and 3 end before the next part's column, which lies closer
    // than their width.
    for (const ExchangeRow* rows : {received, sent})
      for (int i = 1; i < 3; ++i) {
        TControl* edit = ctl(rows[i].edit);
        const int nextColumn = left + (i == 1 ? 40 : 48) * W(8);
        edit->SetWidth(std::min(edit->Width(), nextColumn - W(4) - edit->Left()));
      }
    for (int i = 1; i < 4; ++i)
      for (const ExchangeRow* rows : {received, sent}) {
        TControl* edit = ctl(rows[i].edit);
        TControl* name = ctl(rows[i].name);
        place(name, edit->Left(), edit->Top() - name->Height());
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
  const int width = std::max(lenter->Width(), lQSLs->Width());
  const int top = panelEingabe->Height() - lenter->Height() - Wert2ScreenHeight(10, false);
  const int upper = top - lQSLs->Height();
  int left = panelEingabe->Width() - lenter->Width() - Wert2ScreenWidth(20, false);
  for (bool moved = true; moved;) {
    moved = false;
    const QRect hintArea(left, upper, width, top + lenter->Height() - upper);
    for (TControl* c : panelEingabe->controls()) {
      if (c == lenter || c == lQSLs || !c->Visible() || dynamic_cast<TShape*>(c)) continue;
      if (auto* l = dynamic_cast<TLabel*>(c); l && l->Caption().isEmpty()) continue;
      if (c->BoundsRect().intersects(hintArea)) {
        left = rightOf(c) + Wert2ScreenWidth(10, false);
        moved = true;
      }
    }
  }
  lenter->SetLeft(left);
  lenter->SetTop(top);
  lQSLs->SetLeft(left);
  lQSLs->SetTop(upper);
}

void TContestLogStd::fitEntryPanel() {
  if (!sbEingabe || fittingEntry_) return;
  fittingEntry_ = true;
  auto* lenter = dynamic_cast<TControl*>(FindComponent(u"lenter"_s));
  auto* lQSLs = dynamic_cast<TControl*>(FindComponent(u"lQSLs"_s));
  const int rand = Wert2ScreenWidth(20, false);
  int width = 0;
  for (TControl* c : panelEingabe->controls()) {
    if (c == lenter || c == lQSLs || !c->Visible() || dynamic_cast<TShape*>(c)) continue;
    if (auto* l = dynamic_cast<TLabel*>(c); l && l->Caption().trimmed().isEmpty()) continue;
    width = std::max(width, rightOf(c) + rand);
  }
  // The Enter hint and the QSL state keep right of the fields beside them
  // (the panel's resize places them): the panel grows once more to hold
  // them where that puts them past its edge.
  // The box spans the entry area (its own width lags while the area is
  // scaled).
  width = std::max(panelObenUntergrund->ClientWidth(), width);
  panelEingabe->SetWidth(width);
  panelEingabeResize(panelEingabe);
  panelEingabe->SetWidth(std::max({width, rightOf(lenter) + rand, rightOf(lQSLs) + rand}));
  const bool scrolls = panelEingabe->Width() > panelObenUntergrund->ClientWidth();
  // The box's sideways bar is this decision's, not the box's own: the box
  // decides after a change of its sizes is handled, and a window widened
  // from a width that scrolled kept the bar over the panel's last line
  // until then, the box's height already without it.
  sbEingabe->HorzScrollBar()->SetVisible(scrolls);
  sbEingabe->SetHeight(panelEingabe->Height() + (scrolls ? sbEingabe->HorzScrollBar()->Thickness() : 0));
  panelObenUntergrund->SetHeight(sbEingabe->Height() + panelButtonsa->Height() +
                                 (panelButtonsC->Visible() ? panelButtonsC->Height() : 0));
  fittingEntry_ = false;
}

// The left evaluation: without multipliers, and with multipliers counted
// once, the point column and the totals move up into the multiplier
// column's room.
void TContestLogStd::placeEvaluation() {
  const TContestRec& rec = model_->contestRec();
  const auto ctl = [this](const QString& name) { return dynamic_cast<TControl*>(FindComponent(name)); };
  const auto numbered = [](const QString& stem, int i) {
    return (i == 7 && stem == u"lMulti" ? u"lmulti"_s : stem) + QString::number(i) + u'_';
  };
  QList<TControl*> points{ctl(u"Label27"_s), ctl(u"Label30_"_s)};
  for (int i = 1; i <= 7; ++i) points << ctl(numbered(u"lePunkte"_s, i)) << ctl(numbered(u"lPunkte"_s, i));
  const QList<TControl*> totals{ctl(u"Label22"_s), ctl(u"ltotalqso"_s), ctl(u"ltotalmulti"_s), ctl(u"ltotalpunkte"_s),
                                ctl(u"ltotal"_s)};
  // Every full build starts again from the design's places.
  if (evaluationTops_.isEmpty()) {
    for (TControl* c : panelauswertung->controls()) evaluationTops_.insert(c, c->Top());
    evaluationHeight_ = panelauswertung->Height();
  }
  for (auto it = evaluationTops_.begin(); it != evaluationTops_.end(); ++it) it.key()->SetTop(it.value());
  panelauswertung->SetHeight(evaluationHeight_);
  // With multipliers counted once over all bands, and without any, the
  // point column takes the multiplier column's places and the totals follow
  // right below its seventh row rather than over the band rows.
  const int h115 = Wert2ScreenHeight(115, false);
  if (rec.MultiSet.empty() || rec.MultiPro == 1 || rec.MultiPro == 3) {
    for (TControl* c : points + totals) c->SetTop(c->Top() - h115);
    panelauswertung->SetHeight(panelauswertung->Height() - h115);
  }
  // Without multipliers the totals stand centred, the score under the
  // contacts as well.
  if (rec.MultiSet.empty()) {
    for (const QString& name : {u"Label22"_s, u"ltotalqso"_s, u"ltotal"_s}) {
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

void TContestLogStd::styleEntryArea() {
  // The classic colouring first, with the left column as the extra control;
  // the copyright label keeps the contest's own caption.
  const QString copyright = lCopyright->Caption();
  SetzeFormLayout(this, nullptr, lCopyright, panellinks);
  lCopyright->SetCaption(copyright);
  // Exit label, buttons and copyright line read on the left column's colour.
  const TColor leftReadable = oGrafik->GetColorSchwarzWeiss_gc(panellinks);
  for (TControl* c : panellinks->controls())
    if (c != panelauswertung) c->Font()->SetColor(leftReadable);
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
  const TColor stripReadable = oGrafik->GetColorSchwarzWeiss_gc(PanelDXOben->Color(), 0);
  lContestCaption->Font()->SetColor(stripReadable);
  lContestCaption->Font()->SetStyle(0);
  lzurueck->Font()->SetColor(stripReadable);
  lzurueck->SetVisible(true);

  const auto label = [this](const char16_t* name) { return dynamic_cast<TLabel*>(FindComponent(QString::fromUtf16(name))); };
  const TColor readable = oGrafik->GetColorSchwarzWeiss_gc(panelEingabe);
  static const char16_t* const captions[] = {
      u"leCall",      u"leCall2",     u"lersts",      u"lerstr",    u"lRSTr2Name", u"lRSTr3Name", u"lRSTr4Name",
      u"lRSTs2Name_", u"lrsts3Name_", u"lRSTs4Name_", u"lRSTsName", u"leFreq",     u"leName",     u"leQTH",
      u"leMode1",     u"leMode2",     u"leBand1",     u"leBand2",   u"leDatum",    u"lezeit",     u"leNummer",
      u"lenter",      u"lQSLs",       u"lebeam",      u"leqrb",     u"leDXCCland", u"lcallname"};
  for (const char16_t* name : captions) {
    TLabel* l = label(name);
    l->Font()->SetColor(readable);
    l->Font()->SetStyle(0);
  }
  for (const char16_t* name : {u"leCall", u"leCall2", u"lersts", u"lerstr"}) label(name)->Font()->SetStyle(fsBold);
  const TColor grey = readable == clWhite ? TColor(0xC0C0C0) : TColor(0x808080);
  for (const char16_t* name : {u"lZeit", u"lDatum", u"lMode", u"lband", u"lRSTs1", u"lRSTs2_", u"lrsts3_", u"lrsts4_",
                               u"lRSTr1", u"lRSTr2_", u"lrstr3", u"lrstr4", u"lqsopartner"}) {
    label(name)->Font()->SetColor(grey);
    label(name)->Font()->SetStyle(0);
  }
  label(u"lNummer")->Font()->SetColor(clRed);
  for (const char16_t* name : {u"lbeam", u"lqrb", u"lDXCCLand"}) {
    label(name)->Font()->SetColor(clBlue);
    label(name)->Font()->SetSize(label(u"leFreq")->Font()->Size());
  }

  const bool withZero = oSetups->getWeitere()->MitNull;
  const bool themes = qy::Hook<qy::LayoutAccess>::get().UseThemes();
  for (int i = 0; i < panelEingabe->ControlCount(); ++i)
    if (auto* e = dynamic_cast<TvqEdit*>(panelEingabe->Controls(i))) {
      if (!themes) e->SetStyleName(u"QY7 Color Main"_s);
      const QString name = e->Name();
      if (name == u"eCall" || name == u"eCall2" || name == u"eRSTr1" || name == u"eRSTs1") e->MitNull = withZero;
    }
}

void TContestLogStd::styleBars() {
  // Light grey on a light layout; on a dark one a grey on which the own
  // call's white lettering and the size buttons read.
  const TColor barColor = oGrafik->readableBackground(
      oGrafik->GetColorSchwarzWeiss_gc(oSetups->HintergrundColor_gc(false), 0) == clBlack ? TColor(0xCCCCCC)
                                                                                          : TColor(0xBBBBBB));
  panelButtonsa->SetColor(barColor);
  panelButtonsb->SetColor(barColor);
  panelButtonsC->SetColor(clBtnFace);
  const TColor globCallColors[] = {clWhite, TColor(0x02EA8655), TColor(0x02F4C4AC)};
  for (int i = 1; i <= 3; ++i)
    for (const QChar x : {QChar(u'a'), QChar(u'b')})
      dynamic_cast<TControl*>(FindComponent(u"lglobcall"_s + QString::number(i) + x))
          ->Font()
          ->SetColor(globCallColors[i - 1]);
  const int fontSize = dynamic_cast<TLabel*>(FindComponent(u"leCall"_s))->Font()->Size();
  const TColor barReadable = oGrafik->GetColorSchwarzWeiss_gc(barColor, 0);
  for (TvqPanel* p : {panelButtonsa, panelButtonsb}) {
    for (TControl* c : p->controls()) {
      auto* b = dynamic_cast<TvqBitBtn*>(c);
      if (!b) continue;
      b->Font()->SetSize(fontSize);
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
        dynamic_cast<TControl*>(FindComponent(name))->Font()->SetColor(barReadable);
  }
  auto* cat = dynamic_cast<TvqBitBtn*>(FindComponent(u"btnCAT"_s));
  cat->SetvqnichtFlat(false);
  cat->Font()->SetColor(dynamic_cast<TControl*>(FindComponent(u"btnCleara1"_s))->Font()->Color());
  for (const QString& name : {u"btnkeyinga"_s, u"btnkeyingb"_s})
    dynamic_cast<TvqBitBtn*>(FindComponent(name))->SetvqautoWidth(Wert2ScreenWidth(32, false));
  for (const QString& name : {u"btnKorrektura"_s, u"btnKorrekturb"_s, u"btnHilfea"_s, u"btnHilfeb"_s})
    dynamic_cast<TControl*>(FindComponent(name))->SetVisible(false);
  if (BrowLogbuch->SortLabel) BrowLogbuch->SortLabel->SetVisible(false);
  for (TvqPanel* bar : {panelButtonsa, panelButtonsb}) bars_.fitTopBar(bar, true);
}

void TContestLogStd::OrdneMultiesAn() {
  const TContestRec& rec = model_->contestRec();
  const int w = qy::multiCellWidth(
      model_->GetTyp(), rec.MultiSet, LEScaleAlle,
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
  const QString wanted = model_->multipliers().lastmulti.left(8);
  for (int r = 0; r < GridMulties->RowCount(); ++r)
    for (int c = 0; c < GridMulties->ColCount(); ++c)
      if (GridMulties->Cells(c, r) == wanted) {
        GridMulties->SetRow(r);
        return;
      }
}
