// The log window's button bars: the top bars' rows fitted to their width
// with a fold menu for what does not fit, and the narrow form of the bar
// below the log.

#include "logwindow/window/button_bars.h"

#include <algorithm>

#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqpanel.h"
#include "foundation/forms/vqform.h"
#include "platform/widgets/graphics.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menus.h"

using namespace Qt::StringLiterals;

namespace qy {

namespace {

template <class T = TControl>
T* part(const TComponent& owner, const QString& name) {
  return dynamic_cast<T*>(owner.FindComponent(name));
}

// Fills the menu of a top bar's fold button with the buttons the bar has
// folded away, those of the row and then those of its right end, in their
// order; each item clicks its button.
void fillFoldMenu(TComponent& owner, const TvqPanel* bar, TPopupMenu* menu) {
  QList<TvqBitBtn*> folded;
  for (TControl* c : bar->controls())
    if (auto* b = dynamic_cast<TvqBitBtn*>(c);
        b && b->Visible() && (b->Align() == alLeft || b->Align() == alRight) && b->Width() == 0)
      folded << b;
  std::ranges::stable_sort(folded, {}, &TControl::Left);
  menu->Items()->Clear();
  for (TvqBitBtn* b : folded) {
    auto* item = new TMenuItem(&owner);
    item->SetCaption(b->Caption().remove(u'&'));
    item->SetEnabled(b->Enabled());
    item->OnClick = [b](TObject*) { b->Click(); };
    menu->Items()->Add(item);
  }
}

}  // namespace

int ButtonBars::width(int value) const { return form_.Wert2ScreenX(value, false, eFontFaktorWidth); }

void ButtonBars::connectTopBar(TvqPanel* bar) {
  bar->OnResize = [this, bar](TObject*) { fitTopBar(bar, false); };
  auto* menu = part<TPopupMenu>(form_, u"PopupGefaltet"_s + bar->Name().back());
  menu->OnPopup = [this, bar, menu](TObject*) { fillFoldMenu(form_, bar, menu); };
}

void ButtonBars::fitTopBar(TvqPanel* bar, bool always) {
  if (!bar->Visible()) return;
  const QChar x = bar->Name().back();
  TControl* ownCall = part(form_, u"panelGlobCall"_s + x);
  auto* fold = part<TvqBitBtn>(form_, u"btnGefaltet"_s + x);
  QString state = QString::number(bar->ClientWidth());
  for (TControl* c : bar->controls())
    if (c != ownCall && c != fold && c->Visible() && (c->Align() == alLeft || c->Align() == alRight))
      state += u' ' + c->Name();
  if (!always && fitted_.value(bar) == state) return;
  fitted_.insert(bar, state);
  // The own call at its full width first.
  if (!ownCallWidth_.contains(bar)) ownCallWidth_.insert(bar, ownCall->Width());
  const int ownCallWidth = ownCallWidth_.value(bar);
  ownCall->SetWidth(ownCallWidth);
  ownCall->SetVisible(true);
  fold->SetVisible(false);

  // The buttons of the row and those at the right end at their own widths
  // first.
  const auto room = [](const TControl* c) {
    const QMargins m = c->AlignWithMargins() ? c->Margins() : QMargins();
    return m.left() + c->Width() + m.right();
  };
  QList<TvqBitBtn*> row, ends;
  int taken = 0;
  for (TControl* c : bar->controls()) {
    if (!c->Visible() || (c->Align() != alLeft && c->Align() != alRight)) continue;
    auto* b = dynamic_cast<TvqBitBtn*>(c);
    if (b && b->vqautoWidth() > 0) {
      b->SetAlignWithMargins(true);
      b->SetvqautoWidth(b->vqautoWidth());
      (c->Align() == alLeft ? row : ends) << b;
    }
    taken += room(c);
  }
  // The narrowest a button of the bar gets: its caption and a small margin.
  TCanvas* canvas = form_.Canvas();
  TFont before;
  before.Assign(*canvas->Font());
  const auto narrowest = [this, canvas](const TvqBitBtn* b) {
    canvas->Font()->Assign(*b->Font());
    QString text = b->Caption();
    text.remove(u'&');
    return canvas->TextWidth(text) + width(8);
  };
  // Buttons give up the room beside their captions in proportion to what
  // they have of it, down to the narrowest; the excess left is answered.
  const auto narrow = [&](const QList<TvqBitBtn*>& buttons, int excess) {
    QList<int> slack;
    int sum = 0;
    for (TvqBitBtn* b : buttons) {
      slack << std::max(0, b->Width() - narrowest(b));
      sum += slack.last();
    }
    const int over = excess;
    for (qsizetype i = 0; i < buttons.size() && sum > 0 && excess > 0; ++i) {
      const int cut = std::min({slack[i], excess,
                                static_cast<int>((static_cast<qint64>(slack[i]) * over + sum - 1) / sum)});
      buttons[i]->SetWidth(buttons[i]->Width() - cut);
      excess -= cut;
    }
    return excess;
  };
  // Too narrow: first the row's buttons and then those at the right end
  // keep only the room their captions need.
  int excess = taken - bar->ClientWidth();
  const int squeezed = excess;
  if (excess > 0) excess = narrow(row, excess);
  if (excess > 0) excess = narrow(ends, excess);
  // Where even the shortest row does not fit, the buttons at its end fold
  // away, then those at the bar's right end, and at last the own call,
  // rather than show cut or push the buttons at the right out of the bar;
  // they come back when the bar is wide enough again. The fold button at
  // the row's end, whose menu holds the folded buttons, takes its room
  // from them too.
  const bool folds = excess > 0 && !(row.isEmpty() && ends.isEmpty());
  if (folds) {
    fold->SetWidth(narrowest(fold) + width(8));
    excess += room(fold);
  }
  qsizetype shown = row.size();
  // A folded button keeps no width and no margins.
  const auto foldAway = [&](TvqBitBtn* b) {
    excess -= room(b);
    b->SetWidth(0);
    b->SetAlignWithMargins(false);
  };
  while (shown > 0 && excess > 0) foldAway(row[--shown]);
  // Then the own call keeps only the room of its lettering (three labels,
  // each a pixel further).
  if (excess > 0) {
    auto* lettering = part<TLabel>(form_, u"lglobcall1"_s + x);
    canvas->Font()->Assign(*lettering->Font());
    const int least = std::min(ownCallWidth, canvas->TextWidth(lettering->Caption()) + 2 + width(8));
    excess -= ownCallWidth - least;
    ownCall->SetWidth(least);
  }
  qsizetype endsShown = ends.size();
  while (endsShown > 0 && excess > 0) foldAway(ends[--endsShown]);
  if (excess > 0) {
    excess -= room(ownCall);
    ownCall->SetVisible(false);
    // The own call's room takes back the buttons it can, at their
    // narrowest: those of the right end first, then the row's in its order.
    const auto takeBack = [&](TvqBitBtn* b) {
      const QMargins m = b->Margins();
      if (m.left() + narrowest(b) + m.right() > -excess) return false;
      b->SetAlignWithMargins(true);
      b->SetWidth(narrowest(b));
      excess += room(b);
      return true;
    };
    while (endsShown < ends.size() && takeBack(ends[endsShown])) ++endsShown;
    while (endsShown == ends.size() && shown < row.size() && takeBack(row[shown])) ++shown;
  }
  canvas->Font()->Assign(before);
  // The own call's room may have taken back every folded button.
  const bool foldShown = folds && (shown < row.size() || endsShown < ends.size());
  if (folds && !foldShown) excess -= room(fold);
  // Folded buttons have no width to keep them apart: the row is put in
  // its order again, the fold button at its end.
  for (TvqBitBtn* b : row) b->SetLeft(10000);
  if (foldShown) {
    fold->SetLeft(10000);
    fold->SetVisible(true);
  }
  // The room a squeeze left over leaves no gap in the bar.
  if (squeezed > 0 && excess < 0) giveBack(-excess, row.mid(0, shown), foldShown ? fold : nullptr, ends.mid(0, endsShown));
  // The right end from the outside in: CAT, keyer, size buttons. Each one
  // placed far right goes to the end, so the innermost comes first.
  for (const QString& name : {u"panelSchriftgroesse"_s + x, u"btnkeying"_s + x, u"btnCAT"_s})
    if (auto* c = part(form_, name); c && c->Parent() == bar && c->Align() == alRight) c->SetLeft(10000);
}


void ButtonBars::giveBack(int spare, const QList<TvqBitBtn*>& shown, TvqBitBtn* fold, const QList<TvqBitBtn*>& ends) {
  for (TvqBitBtn* b : ends) {
    const int had = b->Width();
    b->SetvqautoWidth(b->vqautoWidth());
    const int back = std::min(spare, b->Width() - had);
    b->SetWidth(had + back);
    spare -= back;
  }
  QList<TvqBitBtn*> sharing = shown;
  if (sharing.isEmpty() && fold) sharing << fold;
  for (qsizetype i = 0; i < sharing.size() && spare > 0; ++i) {
    const int share = spare / int(sharing.size() - i);
    sharing[i]->SetWidth(sharing[i]->Width() + share);
    spare -= share;
  }
}

void ButtonBars::fitLogBar(TvqPanel* bar) {
  auto* change = part<TvqBitBtn>(form_, u"btnAendern"_s);
  auto* remove = part<TvqBitBtn>(form_, u"btnLoeschen"_s);
  auto* bandLog = part<TvqBitBtn>(form_, u"btnBandliste"_s);
  const int gap = width(8);
  const int wide = width(20) + width(100) + remove->Width() + bandLog->Width() + 2 * gap;
  const bool narrow = bar->Width() < wide;
  change->SetCaption(narrow ? u"Aktion"_s : u"Ändern [ET]"_s);
  change->SetImageIndex(narrow ? -1 : 22);
  change->SetLeft(width(narrow ? 5 : 20));
  change->SetWidth(width(narrow ? 50 : 100));
  remove->SetVisible(!narrow);
  remove->SetLeft(change->Left() + change->Width() + gap);
  bandLog->SetLeft(narrow ? remove->Left() : remove->Left() + remove->Width() + gap);
  if (narrow == changeAsMenu_) return;
  changeAsMenu_ = narrow;
  if (narrow) {
    // The change command of the wide button is kept for its return.
    changeClick_ = change->OnClick;
    change->OnClick = [this, change](TObject*) {
      const QPoint p = change->ClientToScreen(QPoint(change->Width(), 0));
      part<TPopupMenu>(form_, u"PopupLogschalter"_s)->Popup(p.x(), p.y());
    };
  } else {
    change->OnClick = changeClick_;
  }
}

void ButtonBars::clickChange() {
  if (changeClick_) changeClick_(part(form_, u"btnAendern"_s));
}

}  // namespace qy
