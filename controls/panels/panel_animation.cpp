// Opening a panel next to a dock control by sliding it in, and sliding it
// out again.

#include <QThread>
#include <algorithm>
#include <array>

#include "controls/panels/vqpanel.h"
#include "foundation/forms/vqform.h"
#include "foundation/screen/screenoop.h"
#include "platform/widgets/form.h"

namespace {

constexpr int kOpenMilliseconds = 200;
constexpr int kCloseMilliseconds = 10;
constexpr int kSlideSteps = 10;

// The edge a slide grows from: the panel shows more and more of itself
// away from it (or less and less towards it when it hides).
enum class Edge { Left, Top, Right, Bottom };

// The bounds of the panel when only part of it (0 < part < 1) shows.
QRect partShown(const QRect& full, Edge from, double part) {
  const int w = std::max(1, int(full.width() * part)), h = std::max(1, int(full.height() * part));
  switch (from) {
    case Edge::Left: return QRect(full.left(), full.top(), w, full.height());
    case Edge::Right: return QRect(full.left() + full.width() - w, full.top(), w, full.height());
    case Edge::Top: return QRect(full.left(), full.top(), full.width(), h);
    case Edge::Bottom: return QRect(full.left(), full.top() + full.height() - h, full.width(), h);
  }
  return full;
}

// Slides the control in (or out) over its bounds within the given time,
// showing each step at once, and ends with its full bounds.
void slide(TControl* control, Edge from, bool in, int milliseconds) {
  const QRect full = control->BoundsRect();
  control->Show();
  for (int step = 1; step < kSlideSteps; ++step) {
    const double part = double(in ? step : kSlideSteps - step) / kSlideSteps;
    control->SetBoundsRect(partShown(full, from, part));
    control->Repaint();
    QThread::usleep(static_cast<unsigned long>(milliseconds) * 1000 / kSlideSteps);
  }
  control->SetBoundsRect(full);
}

// The side a panel opens on grows from the edge next to its dock control.
Edge openingEdge(enumAnimRichtung r) {
  switch (r) {
    case eAnimRichtungNachLinks: return Edge::Right;
    case eAnimRichtungNachOben: return Edge::Bottom;
    case eAnimRichtungNachRechts: return Edge::Left;
    case eAnimRichtungNachUnten: return Edge::Top;
  }
  return Edge::Left;
}

}  // namespace

void TvqPanel::AnimOpen(enumAnimRichtung eRichtung, TControl* DockControl) {
  TWinControl* parent = Parent();
  if (!parent || !DockControl) return;
  QRect D = DockControl->BoundsRect();
  if (DockControl->Parent())
    D.moveTopLeft(parent->ScreenToClient(DockControl->Parent()->ClientToScreen(D.topLeft())));
  const QRect P = BoundsRect();
  const int Aw = parent->ClientWidth(), Ah = parent->ClientHeight();
  auto* form = dynamic_cast<TvqForm*>(GetParentForm(parent));
  const int mw = form ? form->Wert2ScreenX(MinBreite, eFontFaktorWidth) : MinBreite;
  const int mh = form ? form->Wert2ScreenX(MinHoehe, eFontFaktorHeight) : MinHoehe;

  const auto hasRoom = [&](enumAnimRichtung r) {
    switch (r) {
      case eAnimRichtungNachLinks: return D.left() >= mw;
      case eAnimRichtungNachOben: return D.top() >= mh;
      case eAnimRichtungNachRechts: return Aw - (D.left() + D.width()) >= mw;
      case eAnimRichtungNachUnten: return Ah - (D.top() + D.height()) >= mh;
    }
    return false;
  };
  // The sides tried after the one asked for; the last one without test.
  const auto order = [](enumAnimRichtung r) -> std::array<enumAnimRichtung, 3> {
    switch (r) {
      case eAnimRichtungNachLinks: return {eAnimRichtungNachRechts, eAnimRichtungNachUnten, eAnimRichtungNachOben};
      case eAnimRichtungNachOben: return {eAnimRichtungNachUnten, eAnimRichtungNachRechts, eAnimRichtungNachLinks};
      case eAnimRichtungNachRechts: return {eAnimRichtungNachLinks, eAnimRichtungNachUnten, eAnimRichtungNachOben};
      case eAnimRichtungNachUnten: return {eAnimRichtungNachOben, eAnimRichtungNachRechts, eAnimRichtungNachLinks};
    }
    return {};
  };
  enumAnimRichtung side = eRichtung;
  if (!hasRoom(side)) {
    const auto next = order(eRichtung);
    side = hasRoom(next[0]) ? next[0] : hasRoom(next[1]) ? next[1] : next[2];
  }

  TCBounds b;
  const auto sideways = [&] {
    b.height = std::max(std::min(P.height(), Ah), mh);
    b.top = std::min(std::max(D.top() + D.height() / 2 - b.height / 2, 0), Ah - b.height);
  };
  // Above or below: right-aligned with the dock control when there is more
  // room on its left.
  const auto across = [&] {
    if (Aw - (D.left() + D.width()) < D.left()) {
      b.width = std::min(b.width, D.left() + D.width());
      b.left = D.left() + D.width() - b.width;
    } else {
      b.width = std::min(b.width, Aw - D.left());
      b.left = D.left();
    }
  };
  switch (side) {
    case eAnimRichtungNachLinks:
      b.width = std::max(std::min(P.width(), D.left()), mw);
      b.left = std::max(D.left() - b.width, 0);
      sideways();
      break;
    case eAnimRichtungNachRechts:
      b.width = std::max(std::min(P.width(), Aw - (D.left() + D.width())), mw);
      b.left = D.left() + D.width();
      sideways();
      break;
    case eAnimRichtungNachOben:
      b.width = std::max(std::min(P.width(), Aw), mw);
      across();
      b.height = std::min(std::max(P.height(), mh), D.top());
      b.top = D.top() - b.height;
      break;
    case eAnimRichtungNachUnten:
      b.width = std::min(std::max(P.width(), mw), Aw);
      across();
      b.height = std::min(std::max(P.height(), mh), Ah - (D.top() + D.height()));
      b.top = D.top() + D.height();
      break;
  }
  animRichtung = side;
  oScreenSS->SetCBounds(this, b, false);
  BringToFront();
  slide(this, openingEdge(side), true, kOpenMilliseconds);
  SetShadow(true);
  SetVisible(true);
}

void TvqPanel::AnimClose() {
  // Out towards where it came from: it shrinks towards its opening edge.
  slide(this, openingEdge(animRichtung), false, kCloseMilliseconds);
  SetVisible(false);
}
