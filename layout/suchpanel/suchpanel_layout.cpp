// The sizes of the search bar: its height and the place of the input row
// when the bar or its host changes size, the controls inside the row, the
// bar over a maximised list, and the text hint cut to the entry field.

#include <QScopeGuard>
#include <algorithm>
#include <cmath>

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/panels/vqbrow.h"
#include "foundation/forms/vqform.h"
#include "foundation/screen/screenoop.h"
#include "layout/suchpanel/vqsuchpanel.h"
#include "layout/vqlayout.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/shape.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/virtual_image.h"

void TvqSuchPanel::Resized() {
  TvqPaintPanel::Resized();
  OnSuchpanelResize();
}

void TvqSuchPanel::OnSuchpanelResize() {
  if (!ListBoxSuche || inOnSuchpanelResize) return;
  inOnSuchpanelResize = true;
  const auto done = qScopeGuard([this] { inOnSuchpanelResize = false; });

  paneleingabe->Muster = rowPattern();
  pimgsucheug->Muster = rowPattern();
  if (PixelsPerInch() != Font()->PixelsPerInch() && dynamic_cast<TPanel*>(Parent())) {
    oLayout->AnpassungPixelsPerInch(Parent());
    if (TvqForm* f = skalForm()) Font()->SetSize(f->RemFontX(1.0, this));
  }
  InitSuche(etexthint, nullptr, heightprozent, DoOnBtnSuche, anzfrueher, browid, infotext, MitListe, Brow, false);

  const int hostHeight = hauptpanel ? hauptpanel->Height() : 0;
  const int rowHeight = paneleingabe->Height();
  int h = HoeheBei(hostHeight);
  const int rowTop = minimiert ? 0 : (h - rowHeight) / 2;

  // The row: half the bar, at least 500 units over a list wide enough for
  // them, the whole bar without a height share; centred.
  const int cw = ClientWidth();
  int w = cw / 2;
  if (minimiert && Brow) w = Brow->Width() / 3;
  if (wx(500) > w && Brow) w = std::min({Brow->Width() - wx(40), wx(500), cw});
  // The "nur" check box takes its room from the row, not from the field.
  if (pnur->Visible()) w = std::min(cw, w + wx(10) + CheckBoxNur->Width());
  if (heightprozent == 0) w = cw;
  int left = std::max(0, (cw - w) / 2);
  if (minimiert && Brow) left = Brow->Left();
  paneleingabe->SetBounds(left, rowTop, w, rowHeight);

  listboxMaxHeight = std::max(0, int(std::nearbyint(3.0 * (hostHeight - Top() - rowTop) / 4)));
  placeEarlierSearches(left, rowTop, w, h);
  SetHeight(h);
}

void TvqSuchPanel::placeEarlierSearches(int rowLeft, int rowTop, int rowWidth, int& h) {
  TLabel* caption = lfrueher[0];
  if (!caption) return;
  const int rowHeight = paneleingabe->Height();
  // A maximised list leaves the row alone in a line: the searches go
  // beside it when there is room.
  const bool beside = minimiert && wx(400) < ClientWidth() - rowWidth;
  int top;
  if (beside) {
    top = rowTop + (rowHeight - caption->Height()) / 2;
  } else {
    top = rowTop + rowHeight + wy(10);
    if (minimiert) h = wy(10) + rowHeight + rowTopMargin + caption->Height();
    // The bar grows to show the searches below the row whole.
    else if (anzfrueher >= 1 && !lfrueher[1]->Caption().isEmpty())
      h = std::max(h, top + caption->Height() + wy(2));
  }
  int x = beside ? rowLeft + rowWidth + wx(20) : rowLeft + wx(10);
  int afterLast = x;
  for (int i = 0; i <= anzfrueher; ++i) {
    TLabel* label = lfrueher[i];
    label->SetBounds(x, top, label->Width(), label->Height());
    x = label->Left() + label->Width() + wx(10);
    if (!label->Caption().isEmpty()) afterLast = x;
  }
  // The "more" label follows the last search shown.
  if (TLabel* more = lfrueher[11]) more->SetBounds(afterLast, top, more->Width(), more->Height());
  caption->SetVisible(anzfrueher >= 1 && !lfrueher[1]->Caption().isEmpty());
}

void TvqSuchPanel::layoutRow() {
  TvqForm* f = skalForm();
  if (!f) return;
  OnSuchpanelResize();
  const int rowWidth = paneleingabe->Width(), rowHeight = paneleingabe->Height();
  pimgsucheug->SetWidth(wx(30));
  imgsuche->SetImageHeight(wy(17));
  imgsuche->SetImageWidth(wx(17));
  btnsuche->SetVisible(false);

  pnur->SetTop(wy(2));
  pnur->SetHeight(rowHeight - wy(4));
  CheckBoxNur->Font()->SetSize(f->RemFontX(1.0, CheckBoxNur));
  lnur->Font()->SetSize(f->RemFontX(1.0, lnur));
  CheckBoxNur->SetBounds(wx(17), (pnur->Height() - lnur->Height()) / 2, wx(40) + lnur->Width(), lnur->Height());
  pnur->SetWidth(CheckBoxNur->Left() + CheckBoxNur->Width());
  QMargins separator = shnur->Margins();
  separator.setTop(pnur->Top() + CheckBoxNur->Top());
  separator.setBottom(pnur->Top() + CheckBoxNur->Top());
  shnur->SetMargins(separator);

  const int top = wy(4), side = wx(20), height = rowHeight - 2 * wy(4);
  btnreset->SetBounds(rowWidth - 2 * side - wx(10), top, side, height);
  btninfo->SetBounds(rowWidth - side - wx(10), top, side, height);
  btnreset->Font()->SetSize(f->RemFontX(1.0, btnreset));
  btninfo->Font()->SetSize(f->RemFontX(1.0, btninfo));
  pnur->SetLeft(btnreset->Left() - pnur->Width() - wx(5));
  placeHitCount();
  setTextHint(etexthint);
}

void TvqSuchPanel::placeHitCount() {
  int right = wx(80);
  if (pnur->Visible()) right = std::max(right, paneleingabe->Width() - pnur->Left() + wx(5));
  QMargins count = lsucheAnzahl->Margins();
  count.setRight(right);
  lsucheAnzahl->SetMargins(count);
}

int TvqSuchPanel::HoeheBei(int hostHeight) {
  if (minimiert) return paneleingabe->Height() + rowTopMargin;
  return raisedHeight(heightprozent == 0 ? (Parent() ? Parent()->Height() : 0)
                                         : int(std::nearbyint(heightprozent * hostHeight / 100.0)));
}

void TvqSuchPanel::AnpassungMaxMin() {
  if (!Brow) return;
  TWinControl* host = hauptpanel.get();
  const QString wo = QStringLiteral("TvqSuchPanel.AnpassungMaxMin");
  const bool locked = host && oScreenSS && oScreenSS->Lockwindow(host, wo);
  minimiert = Brow->browmax;
  if (minimiert)
    SetHeight(paneleingabe->Height() + 4);
  else
    SetHeight(int(std::nearbyint(heightprozent * (host ? host->Height() : 0) / 100.0)));
  // Lays the host out anew.
  if (host) {
    host->SetWidth(host->Width() + 1);
    host->SetWidth(host->Width() - 1);
  }
  if (locked) oScreenSS->Unlockwindow(host, wo);
}

void TvqSuchPanel::setTextHint(const QString& s) {
  etexthint = s;
  lsuchetemp->Font()->SetName(esuche->Font()->Name());
  lsuchetemp->Font()->SetSize(esuche->Font()->Size());
  lsuchetemp->Font()->SetStyle(esuche->Font()->Style());
  QString hint = s;
  lsuchetemp->SetCaption(hint);
  // Cut back before the last blank, "(" or "," until the hint fits; a
  // hint without these is left whole.
  while (lsuchetemp->Width() > esuche->Width() - wx(20)) {
    const qsizetype cut = std::max({hint.lastIndexOf(u' '), hint.lastIndexOf(u'('), hint.lastIndexOf(u',')});
    if (cut < 0) break;
    hint.truncate(cut);
    lsuchetemp->SetCaption(hint);
  }
  esuche->SetTextHint(hint != s ? hint + QStringLiteral(" ...") : s);
}
