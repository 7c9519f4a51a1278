// The main window's layout routine: it places the picture, the list area,
// the left panel and the update buttons for the window's size.

#include <algorithm>
#include <cmath>
#include <tuple>

#include "browser/panel/vqbrow_panel.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqpaintscrollbox.h"
#include "controls/panels/vqpanel.h"
#include "foundation/program_hooks.h"
#include "foundation/screen/screenoop.h"
#include "layout/suchpanel/vqsuchpanel.h"
#include "layout/vqlayout.h"
#include "mainwindow/contestbrow/contest_brow.h"
#include "mainwindow/contestbrow/contest_brow_ctrl.h"
#include "mainwindow/contestbrow/contest_brow_layout.h"
#include "platform/widgets/graphics.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/virtual_image.h"

using namespace Qt::StringLiterals;

namespace {

// Releases the redraw lock of the main panel the routine took, also when
// it fails; a lock an outer step holds (locked already set) stays.
class RedrawLock {
 public:
  RedrawLock(bool& locked, TWinControl* panel) : locked_(locked), panel_(panel) {
    if (locked_) return;
    locked_ = oScreenSS && oScreenSS->Lockwindow(panel_, u"pFormContestBrow"_s);
    taken_ = locked_;
  }
  ~RedrawLock() {
    if (!taken_) return;
    oScreenSS->Unlockwindow(panel_, u"pFormContestBrow"_s);
    locked_ = false;
  }
  RedrawLock(const RedrawLock&) = delete;
  RedrawLock& operator=(const RedrawLock&) = delete;

 private:
  bool& locked_;
  TWinControl* panel_;
  bool taken_ = false;
};

}  // namespace

namespace qy {
namespace {

// The left panel: a third of the window, at most W(500).
int linksBreite(const ContestBrowMasse& m, int clientWidth) { return std::min(m.w(500), clientWidth / 3); }

// The button bar's width: the window frame sets it W(35) inside the list's
// area, which runs from the left panel to W(20) before the edge.
int leistenBreite(const ContestBrowMasse& m, int clientWidth) {
  return std::max(0, clientWidth - linksBreite(m, clientWidth) - m.w(20) - 2 * m.w(35));
}

// The left panel's buttons: W(20) from its left edge and W(10) before its
// divider, W(200) wide where the panel has room (wider when a caption
// needs it).
int linkeKnopfBreite(const ContestBrowMasse& m, int clientWidth) {
  return std::clamp(linksBreite(m, clientWidth) - m.w(30), 0, std::max(m.w(200), m.linkerKnopf));
}

}  // namespace

int kleinsteBreite(const ContestBrowMasse& m, int leiste) {
  // Bar and left panel widen with the window: the narrowest width is
  // found between one too narrow (the bar alone) and one wide enough (the
  // bar beside the widest left panel and the edges, or a left panel wide
  // enough for the buttons, a third of the window).
  const auto reicht = [&](int breite) {
    return leistenBreite(m, breite) >= leiste && linkeKnopfBreite(m, breite) >= m.linkerKnopf;
  };
  int schmal = leiste - 1;
  int breit = std::max(leiste + m.w(500) + m.w(20) + 2 * m.w(35), 3 * (m.linkerKnopf + m.w(30)));
  while (breit - schmal > 1) {
    const int mitte = schmal + (breit - schmal) / 2;
    (reicht(mitte) ? breit : schmal) = mitte;
  }
  return breit;
}

int kleinsteHoehe(const ContestBrowHoehen& h) {
  // The search bar grows with the window, less than the window does: the
  // room beside it grows with the window's height, and the lowest height
  // is found between one too low and one high enough.
  const int fest = h.ueberListe + h.liste + h.unterListe;
  const auto reicht = [&](int hoehe) { return hoehe >= h.links && hoehe - (h.suche ? h.suche(hoehe) : 0) >= fest; };
  int niedrig = -1, hoch = std::max({fest, h.links, 1});
  while (!reicht(hoch) && hoch < (1 << 20)) {
    niedrig = hoch;
    hoch *= 2;
  }
  while (hoch - niedrig > 1) {
    const int mitte = niedrig + (hoch - niedrig) / 2;
    (reicht(mitte) ? hoch : niedrig) = mitte;
  }
  return hoch;
}

QSize pictureInRoom(QSize picture, int width, QSize room) {
  if (picture.isEmpty()) return {};
  QSize size = picture;
  if (width > 0) size = QSize(width, int(std::lround(double(picture.height()) * width / picture.width())));
  if (size.width() > room.width() || size.height() > room.height())
    size = size.scaled(room.expandedTo(QSize(0, 0)), Qt::KeepAspectRatio);
  return size;
}

ContestBrowPlatz berechnePlatz(const ContestBrowMasse& m) {
  ContestBrowPlatz p;
  QRect& bild = p.bild;
  bild.setSize(m.bild);
  // The list area below the title; the picture left of it, with wider
  // margins in a wide window.
  const int areaTop = m.u(20) + m.titelHeight;
  // The hints lie right of the left panel in the strip below the list;
  // when a narrow window wraps them, the list ends higher.
  const int linksW = linksBreite(m, m.clientWidth);
  const int hinweisLeft = linksW + m.w(35);
  const int hinweisW = leistenBreite(m, m.clientWidth);
  const int hinweisH = m.hinweisHoehe ? m.hinweisHoehe(hinweisW) : 0;
  // Their last line keeps clear of the window's edge.
  const int hinweisTop = std::min(m.clientHeight - m.h(30), m.clientHeight - hinweisH - m.h(6));
  p.hinweis = QRect(hinweisLeft, hinweisTop, hinweisW, hinweisH);
  const int areaH = hinweisTop - areaTop;
  int areaLeft = 0, areaW = 0;
  if (m.w(900) < m.panelWidth) {
    bild.moveLeft(m.w(100));
    areaLeft = m.w(30) + bild.left() + bild.width();
    areaW = m.clientWidth - areaLeft - m.w(60);
  } else {
    bild.moveLeft(m.w(32));
    areaLeft = m.w(10) + bild.left() + bild.width();
    areaW = m.clientWidth - areaLeft - m.w(30);
  }
  // Room for the buttons at least.
  if (const int mindestens = m.w(10) + m.knopfBreiten; areaW < mindestens) {
    areaW = mindestens;
    areaLeft = m.clientWidth - areaW - m.w(10);
  }
  // A picture wider than the room left of the list shrinks.
  if (m.bildBreite > 0 && areaLeft < m.bildBreite + bild.left() + m.w(20)) {
    const double f = double(areaLeft - bild.left() - m.w(20)) / m.bildBreite;
    bild.setWidth(int(std::lround(bild.width() * f)));
    bild.setHeight(int(std::lround(bild.height() * f)));
  }
  bild.moveTop(m.h(20) + areaTop);
  if (bild.bottom() + 1 > areaTop + areaH - m.h(20)) bild.moveTop(areaTop + areaH - bild.height());
  if (bild.top() < m.h(50)) {
    bild.moveTop(m.h(50));
    bild.setHeight(areaTop + areaH - m.h(50));
  }
  p.liste = QRect(areaLeft, areaTop, areaW, areaH);
  p.links = QRect(0, m.titelHeight + 1, linksW, m.clientHeight - m.titelHeight - 2);
  p.contest = QRect(linksW, areaTop, m.clientWidth - linksW - m.w(20), areaH);
  p.knopfLeft = m.w(20);
  p.knopfBreite = linkeKnopfBreite(m, m.clientWidth);
  return p;
}

}  // namespace qy

void TContestBrow::pFormContestBrowResize(TObject*) {
  qy::traceLine(u"TContestBrow.pFormContestBrowResize in"_s);
  {
    RedrawLock lock(allwindowlocked, pFormContestBrow);
    const auto w = [this](int n) { return Wert2ScreenX(n, eFontFaktorWidth); };
    const auto h = [this](int n) { return Wert2ScreenX(n, eFontFaktorHeight); };
    const auto u = [this](int n) { return Wert2ScreenX(n, eFontFaktorNo); };
    const int clientW = pFormContestBrow->ClientWidth();
    const int clientH = pFormContestBrow->ClientHeight();
    const int titelH = panelContestTitel->Visible() ? panelContestTitel->Height() : 0;

    // The picture: a quarter of the width beside a list sorted by number.
    if (Brow->GetCurrentKeyNr() == 3) {
      imglinks_->SetAutoSize(false);
      imglinks_->SetStretch(true);
      imglinks_->SetProportional(true);
      imglinks_->SetCenter(true);
      imglinks_->SetWidth(pFormContestBrow->Width() / 4);
      if (imglinks_->Picture()->Width() > 0)
        imglinks_->SetHeight(int(std::lround(double(imglinks_->Picture()->Height()) * imglinks_->Width() /
                                             imglinks_->Picture()->Width())));
    } else {
      imglinks_->SetAutoSize(true);
    }

    // The hidden labels of the old design stay on the title line.
    lCall->SetBounds(u(30), u(20), lCall->Width(), lCall->Height());
    lUtils->SetBounds(lCall->Left() + lCall->Width() + u(20), u(20), lUtils->Width(), lUtils->Height());
    imgtitelsseparat->SetLeft((clientW - imgtitelsseparat->Width()) / 2);
    imgtitelsseparat->SetTop(u(48));
    lworked->SetLeft((clientW - lworked->Width()) / 2);
    lworked->SetTop(imgtitelsseparat->Top() + imgtitelsseparat->Height() + u(10));
    lworked->Font()->SetColor(clSilver);

    qy::ContestBrowMasse m;
    m.clientWidth = clientW;
    m.clientHeight = clientH;
    m.panelWidth = pFormContestBrow->Width();
    m.titelHeight = titelH;
    m.bild = QSize(imglinks_->Width(), imglinks_->Height());
    m.bildBreite = BildBreite();
    for (TvqBitBtn* b : {btnHilfeQy4, btnNeuqy4, btnAendernQy4, btnLoeschenQy4, btnendeQy4}) m.knopfBreiten += b->Width();
    m.hinweisHoehe = [this](int width) {
      int hoehe = 0;
      for (TLabel* hinweis : {lhinweisupdate, lhinweisupdate2}) {
        hinweis->SetWidth(width);
        hinweis->SetAutoSize(true);  // fits the height to the wrapped text
        hoehe += hinweis->Height();
      }
      return hoehe;
    };
    m.w = w;
    m.h = h;
    m.u = u;
    const qy::ContestBrowPlatz platz = qy::berechnePlatz(m);
    imglinks_->SetBounds(platz.bild.left(), platz.bild.top(), platz.bild.width(), platz.bild.height());
    panelContest->SetBounds(platz.contest.left(), platz.contest.top(), platz.contest.width(), platz.contest.height());
    // The search bar over the list takes its share of the window's height.
    if (TvqSuchPanel* suche = ContestBrowCtrl ? ContestBrowCtrl->panelsuchetop : nullptr)
      suche->SetHeight(suche->HoeheBei(pFormContestBrow->Height()));
    // The list stands over the button bar, as wide as it.
    const QMargins bar = PanelUnten->Margins();
    Brow->SetAlignWithMargins(PanelUnten->AlignWithMargins());
    Brow->SetMargins(QMargins(bar.left(), Brow->Margins().top(), bar.right(), Brow->Margins().bottom()));
    Brow->Resize();
    placeLeftPanel(platz);

    lhinweisupdate2->Font()->SetColor(clYellow);
    lhinweisupdate->SetBounds(platz.hinweis.left(), platz.hinweis.top(), platz.hinweis.width(),
                              lhinweisupdate->Height());
    lhinweisupdate2->SetBounds(platz.hinweis.left(), lhinweisupdate->Top() + lhinweisupdate->Height(),
                               platz.hinweis.width(), lhinweisupdate2->Height());
    lCopyright->SetTop(btnweitereProgs->Top() - lCopyright->Height() - h(10));
    lCopyright->SetVisible(false);
    // The update buttons lie over the left panel's bottom, the closing
    // label over the title.
    for (TControl* c : std::initializer_list<TControl*>{btncallupdate, btnprefixupdate, btnweitereProgs,
                                                         lhinweisupdate, lhinweisupdate2, MenueBeenden})
      c->BringToFront();
  }
  SetzeKleinsteHoehe();
  qy::traceLine(u"TContestBrow.pFormContestBrowResize paint"_s);
  pFormContestBrow->Invalidate();
  qy::traceLine(u"TContestBrow.pFormContestBrowResize out"_s);
}

void TContestBrow::placeLeftPanel(const qy::ContestBrowPlatz& platz) {
  const auto w = [this](int n) { return Wert2ScreenX(n, eFontFaktorWidth); };
  const auto h = [this](int n) { return Wert2ScreenX(n, eFontFaktorHeight); };
  const int clientH = pFormContestBrow->ClientHeight();
  panellinks->SetBounds(platz.links.left(), platz.links.top(), platz.links.width(), platz.links.height());

  // The update buttons stack from the bottom left, inside the panel
  // beside its divider; its content scrolls above them.
  for (TSpeedButton* b : {btncallupdate, btnprefixupdate, btnweitereProgs})
    b->SetBounds(platz.knopfLeft, b->Top(), platz.knopfBreite, b->Height());
  btncallupdate->SetTop(clientH - btncallupdate->Height() - h(5));
  btnprefixupdate->SetTop(btncallupdate->Top() - btnprefixupdate->Height() - h(5));
  btnweitereProgs->SetTop(btnprefixupdate->Top() - btnweitereProgs->Height() - h(5));
  scrollboxlinks->SetAlignWithMargins(true);
  scrollboxlinks->SetMargins(
      QMargins(0, 0, 0, std::max(0, panellinks->Top() + panellinks->Height() - btnweitereProgs->Top() + h(5))));

  imglinks_->SetParent(pBildContest);
  imglinks_->SetAlign(alClient);
  imglinks_->SetCenter(true);
  imglinks_->SetProportional(true);
  imglinks_->SetAlignWithMargins(true);
  imglinks_->SetMargins(QMargins(w(55), 0, 0, 0));
  // The named picture in its own shape, whole in the room right of its
  // left edge (a quarter of the window wide beside a list sorted by
  // number); drawn at the size it takes.
  const int bildLeft = platz.bild.left();
  const QSize bild = qy::pictureInRoom(
      QSize(BildBreite(), BildHoehe()), Brow->GetCurrentKeyNr() == 3 ? pFormContestBrow->Width() / 4 : 0,
      QSize(pBildContest->ClientWidth() - bildLeft - w(10), pBildContest->ClientHeight()));
  virtimglinks->SetBounds(bildLeft, 0, bild.width(), bild.height());
  virtimglinks->SetImageWidth(bild.width());
  virtimglinks->SetImageHeight(bild.height());
  virtimglinks->SetProportional(true);

  panellinksinner->SetMargins(
      QMargins(0, std::max(0, (scrollboxlinks->ClientHeight() - panellinksinner->Height()) / 2), 0, 0));
}

void TContestBrow::fitTitles() {
  fitTitle(pTitelContest, lTitelContest, imgTitelContest);
  fitTitle(pTitelHistory, lTitelHistory, imgTitelHistory);
}

void TContestBrow::fitTitle(TvqPaintPanel* panel, TLabel* titel, TVirtualImage* bild) {
  // The smallest font a title takes to fit a long word into a narrow panel.
  constexpr int kleinsteSchrift = 7;
  TCanvas* canvas = titel->Canvas();
  QRect text;
  const auto messen = [&] {
    canvas->Font()->Assign(*titel->Font());
    text = QRect(0, 0, titel->Width(), 0);
    canvas->TextRect(text, titel->Caption(), tfCalcRect | tfWordBreak);
  };
  // In the panel's font, smaller while a word is wider than the title.
  titel->SetParentFont(true);
  for (messen(); text.width() > titel->Width() && titel->Font()->Size() > kleinsteSchrift; messen())
    titel->Font()->SetSize(titel->Font()->Size() - 1);
  const QMargins rand = titel->Margins();
  panel->SetHeight(std::max(2 * bild->Top() + bild->Height(), text.height() + rand.top() + rand.bottom()));
}

void TContestBrow::SetzeKleinsteBreite() {
  qy::ContestBrowMasse m;
  m.w = [this](int n) { return Wert2ScreenX(n, eFontFaktorWidth); };
  // A caption with room for the button's edges on both sides.
  for (TSpeedButton* b : {btncallupdate, btnprefixupdate, btnweitereProgs}) {
    b->Canvas()->Font()->Assign(*b->Font());
    m.linkerKnopf = std::max(m.linkerKnopf, b->Canvas()->TextWidth(b->Caption()) + 2 * m.w(8));
  }
  SetMinClientWidth(qy::kleinsteBreite(m, oLayout->pageSwitch().GetKleinsteBreiteSeitenschalterQY7(panelbuttonsQy4)));
}

void TContestBrow::SetzeKleinsteHoehe() {
  // Three rows of the list at least, between its heads and its footer.
  constexpr int kZeilen = 3;
  const int clientH = pFormContestBrow->ClientHeight();
  qy::ContestBrowHoehen hoehen;
  hoehen.ueberListe = panelContest->Top();
  hoehen.unterListe = clientH - lhinweisupdate->Top();
  hoehen.liste = panelContest->Height() - panelContest->ClientHeight() + PanelUnten->AlignedHeight() +
                 Brow->AlignedHeight() - Brow->Height() + Brow->HoeheFuerZeilen(kZeilen);
  hoehen.links = panellinks->Top() + clientH - btnweitereProgs->Top() + Wert2ScreenX(5, eFontFaktorHeight) +
                 pTitelContest->AlignedHeight() + pBildContest->AlignedHeight();
  if (TvqSuchPanel* suche = ContestBrowCtrl ? ContestBrowCtrl->panelsuchetop : nullptr; suche && suche->Visible())
    hoehen.suche = [suche](int hoehe) { return suche->AlignedHeight() - suche->Height() + suche->HoeheBei(hoehe); };
  SetMinClientHeight(qy::kleinsteHoehe(hoehen));
}
