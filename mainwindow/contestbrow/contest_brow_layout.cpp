// The main window's layout routine: it places the picture, the list area,
// the left panel and the update buttons for the window's size.

#include <algorithm>
#include <cmath>

#include "browser/vqbrow_panel.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqpanel.h"
#include "foundation/program_hooks.h"
#include "foundation/screen/screenoop.h"
#include "mainwindow/contestbrow/contest_brow.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/virtual_image.h"

using namespace Qt::StringLiterals;

namespace {

// Releases the redraw lock the routine took, also when it fails.
class RedrawLock {
 public:
  RedrawLock(TContestBrow* w) : w_(w) {
    if (w_->allwindowlocked) return;
    w_->allwindowlocked = oScreenSS && oScreenSS->Lockwindow(w_->pFormContestBrow, u"pFormContestBrow"_s);
    taken_ = w_->allwindowlocked;
  }
  ~RedrawLock() {
    if (!taken_) return;
    oScreenSS->Unlockwindow(w_->pFormContestBrow, u"pFormContestBrow"_s);
    w_->allwindowlocked = false;
  }
  RedrawLock(const RedrawLock&) = delete;
  RedrawLock& operator=(const RedrawLock&) = delete;

 private:
  TContestBrow* w_;
  bool taken_ = false;
};

}  // namespace

void TContestBrow::pFormContestBrowResize(TObject*) {
  if (keinResize) return;
  qy::traceLine(u"TContestBrow.pFormContestBrowResize in"_s);
  {
    RedrawLock lock(this);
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
      virtimglinks->SetBounds(virtimglinks->Left(), virtimglinks->Top(), imglinks_->Width(), imglinks_->Height());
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

    // The list area.
    const int areaTop = u(20) + titelH;
    const int areaH = clientH - areaTop - h(30);
    int areaLeft = 0, areaW = 0;
    if (w(900) < pFormContestBrow->Width()) {
      imglinks_->SetLeft(w(100));
      areaLeft = w(30) + imglinks_->Left() + imglinks_->Width();
      areaW = clientW - areaLeft - w(60);
    } else {
      imglinks_->SetLeft(w(32));
      areaLeft = w(10) + imglinks_->Left() + imglinks_->Width();
      areaW = clientW - areaLeft - w(30);
    }
    virtimglinks->SetLeft(imglinks_->Left());
    int mindestens = w(10);
    for (TvqBitBtn* b : {btnHilfeQy4, btnNeuqy4, btnAendernQy4, btnLoeschenQy4, btnendeQy4}) mindestens += b->Width();
    if (areaW < mindestens) {
      areaW = mindestens;
      areaLeft = clientW - areaW - w(10);
    }
    const int bildW = BildBreite();
    if (bildW > 0 && areaLeft < bildW + imglinks_->Left() + w(20)) {
      const double f = double(areaLeft - imglinks_->Left() - w(20)) / bildW;
      imglinks_->SetWidth(int(std::lround(imglinks_->Width() * f)));
      imglinks_->SetHeight(int(std::lround(imglinks_->Height() * f)));
    }
    imglinks_->SetTop(h(20) + areaTop);
    if (imglinks_->Top() + imglinks_->Height() > areaTop + areaH - h(20))
      imglinks_->SetTop(areaTop + areaH - imglinks_->Height());
    if (imglinks_->Top() < h(50)) {
      imglinks_->SetTop(h(50));
      imglinks_->SetHeight(areaTop + areaH - h(50));
    }

    // The left panel and the list beside it.
    const int linksW = std::min(w(500), clientW / 3);
    panellinks->SetBounds(0, titelH + 1, linksW, clientH - titelH - 2);
    panelContest->SetBounds(linksW, areaTop, clientW - linksW - w(20), areaH);
    Brow->Resize();
    imglinks_->SetParent(pBildContest);
    imglinks_->SetAlign(alClient);
    imglinks_->SetCenter(true);
    imglinks_->SetProportional(true);
    imglinks_->SetAlignWithMargins(true);
    imglinks_->SetMargins(QMargins(w(55), 0, 0, 0));
    panellinksinner->SetMargins(
        QMargins(0, std::max(0, (panellinks->Height() - panellinksinner->Height()) / 2), 0, 0));

    // The update buttons stack from the bottom left.
    lhinweisupdate2->Font()->SetColor(clYellow);
    btncallupdate->SetTop(clientH - btncallupdate->Height() - h(5));
    btnprefixupdate->SetTop(btncallupdate->Top() - btnprefixupdate->Height() - h(5));
    btnweitereProgs->SetTop(btnprefixupdate->Top() - btnweitereProgs->Height() - h(5));
    lhinweisupdate->SetWidth(clientW - lhinweisupdate->Left() - w(30));
    lhinweisupdate->SetTop(btncallupdate->Top());
    lhinweisupdate2->SetLeft(lhinweisupdate->Left());
    lhinweisupdate2->SetTop(lhinweisupdate->Top() + lhinweisupdate->Height());
    lCopyright->SetTop(btnweitereProgs->Top() - lCopyright->Height() - h(10));
    lCopyright->SetVisible(false);
  }
  qy::traceLine(u"TContestBrow.pFormContestBrowResize paint"_s);
  pFormContestBrow->Invalidate();
  qy::traceLine(u"TContestBrow.pFormContestBrowResize out"_s);
}
