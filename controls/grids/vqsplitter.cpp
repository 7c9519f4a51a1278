/*
 * Lets the operator drag a splitter by small pictures lying on the two panels it separates, and
 * follows with a timer whether the pointer is over it. ErstelleAnfasser finds the panels, builds
 * the grips hidden and places them; ZeigeAnfasser shows them and attaches the press handlers. A
 * press goes through gripPressed, which turns it into a point in the splitter's own coordinates
 * and hands it to StartDrag. Which side a panel lies on follows from the alignment alone, in
 * panelBefore, and both placing and dragging rely on it.
 */
#include "controls/grids/vqsplitter.h"

#include <QCursor>

#include "controls/bildressourcen.h"
#include "controls/panels/vqtranspanel.h"
#include "platform/widgets/image.h"
#include "platform/widgets/timer.h"

namespace {
// The grips' pictures by the splitter's alignment: in the client-aligned
// panel, and in the panel aligned like the splitter.
const char* firstPicture(TAlign align) {
  // firstPicture and secondPicture name opposite pictures for the same alignment, so they must
  // change together; default covers alRight.
  switch (align) {
    case alTop: return "imgbtnanfasseru32";
    case alBottom: return "imgbtnanfassero32";
    case alLeft: return "imgbtnanfasserr32";
    default: return "imgbtnanfasserl32";
  }
}
const char* secondPicture(TAlign align) {
  switch (align) {
    case alTop: return "imgbtnanfassero32";
    case alBottom: return "imgbtnanfasseru32";
    case alLeft: return "imgbtnanfasserl32";
    default: return "imgbtnanfasserr32";
  }
}
}  // namespace

// ---- Hover watch

void TvqSplitter::MitMuster(bool b) {
  MitMuster_b = b;
  if (b) {
    OnMouseEnter = [this](TObject* sender) { DoOnMouseEnter(sender); };
    OnMouseLeave = [this](TObject* sender) { DoOnMouseLeave(sender); };
    SetBeveled(true);
  } else {
    OnMouseEnter = nullptr;
    OnMouseLeave = nullptr;
  }
}

void TvqSplitter::DoOnMouseEnter(TObject*) {
  // The timer is made on the first entry and owned by the splitter; later entries only switch it
  // on again.
  if (!Timer) {
    Timer = new TTimer(this);
    Timer->SetInterval(50);
    Timer->OnTimer = [this](TObject*) { watchTick(); };
  }
  Timer->SetEnabled(true);
}

void TvqSplitter::DoOnMouseLeave(TObject*) {
  // Leaving keeps the watch running: the next tick finds the pointer outside, clears Aktiv, stops
  // the timer and repaints one last time.
  if (Timer) Timer->SetEnabled(true);
}

void TvqSplitter::watchTick() {
  const QPoint at = ScreenToClient(QCursor::pos());
  // Both edges count as inside: in a splitter 5 wide, x from 0 to 5 is a hit.
  Aktiv = at.x() >= 0 && at.y() >= 0 && at.x() <= Width() && at.y() <= Height();
  if (!Aktiv) Timer->SetEnabled(false);
  Repaint();
}

// ---- Grips

void TvqSplitter::findPanels() {
  TWinControl* parent = Parent();
  if (!parent) return;
  const TAlign align = Align();
  const bool edge = align == alTop || align == alBottom || align == alLeft || align == alRight;
  for (TControl* control : parent->controls()) {
    auto* panel = dynamic_cast<TPanel*>(control);
    if (!panel) continue;
    // The first match wins and a panel already set is kept; panel2 is searched only for a splitter
    // aligned to an edge.
    if (!panel1 && panel->Align() == alClient) panel1 = panel;
    if (!panel2 && edge && panel->Align() == align) panel2 = panel;
  }
}

TvqTransPanel* TvqSplitter::makeGrip(TPanel* panel, const char* picture) {
  auto* grip = new TvqTransPanel(panel);
  grip->SetVisible(false);
  grip->SetBevelOuter(bvNone);
  grip->SetShowCaption(false);
  grip->SetParent(panel);
  auto* image = new TImage(grip);
  image->SetParent(grip);
  image->SetAutoSize(true);
  image->SetCursor(crHandPoint);
  // Without the resource form or the picture the grip is still built, with an empty image.
  if (oFormBildressourcen)
    if (TImage* stored = oFormBildressourcen->Bild(QString::fromLatin1(picture))) image->SetPicture(*stored->Picture());
  grip->SetAutoSize(true);
  return grip;
}

// Relies on makeGrip having put the image in as the grip's first child.
TImage* TvqSplitter::imageOf(TvqTransPanel* grip) const {
  return grip && grip->ControlCount() > 0 ? dynamic_cast<TImage*>(grip->Controls(0)) : nullptr;
}

void TvqSplitter::ErstelleAnfasser() {
  // One existing grip is enough to stop here, so EntferneAnfasser has to run before grips can be
  // built anew.
  if (p1 || p2) return;
  if (!panel1 || !panel2) findPanels();
  if (panel1) p1 = makeGrip(panel1, firstPicture(Align()));
  if (panel2) p2 = makeGrip(panel2, secondPicture(Align()));
  PositioniereAnfasser();
}

// The client-aligned panel lies before a splitter aligned to the bottom or right, the other panel
// on the opposite side. For alTop the left side is false, so the first grip gives false (after)
// and the second true (before).
bool TvqSplitter::panelBefore(bool first) const { return (Align() == alBottom || Align() == alRight) == first; }

void TvqSplitter::placeGrip(TvqTransPanel* grip, TPanel* panel, bool first) {
  if (!grip || !panel) return;
  const TAlign align = Align();
  if (align != alTop && align != alBottom && align != alLeft && align != alRight) return;
  // Along the splitter at the far end of the edge, across against the
  // splitter: at the panel's bottom (right) edge when the panel lies
  // before the splitter, else at its top (left) edge.
  const int farRight = panel->Width() - grip->Width(), farBottom = panel->Height() - grip->Height();
  // Example for alBottom and a 20 by 20 grip in a 300 by 200 panel: the first grip has far true
  // and goes to left 280, top 180; the second has far false and goes to left 280, top 0.
  const bool far = panelBefore(first);
  const bool across = align == alTop || align == alBottom;
  const int left = across ? farRight : far ? farRight : 0;
  const int top = across ? (far ? farBottom : 0) : farBottom;
  if (grip->Left() != left) grip->SetLeft(left);
  if (grip->Top() != top) grip->SetTop(top);
}

void TvqSplitter::PositioniereAnfasser() {
  placeGrip(p1, panel1, true);
  placeGrip(p2, panel2, false);
}

void TvqSplitter::ZeigeAnfasser(bool b) {
  // Only showing can be refused; hiding works whatever is visible.
  if (b && (!Visible() || (panel1 && !panel1->Visible()) || (panel2 && !panel2->Visible()))) return;
  for (TvqTransPanel* grip : {p1.get(), p2.get()})
    if (grip && grip->Visible() != b) grip->SetVisible(b);
  if (p1) p1->BringToFront();
  if (p2) p2->Repaint();
  // The handler stores only which grip it belongs to, so gripPressed looks the grip up at the time
  // of the press.
  for (bool first : {true, false})
    if (TImage* image = imageOf(first ? p1.get() : p2.get()))
      image->OnMouseDown = [this, first](TObject*, TMouseButton button, TShiftState, int, int) {
        if (button == mbLeft) gripPressed(first);
      };
}

void TvqSplitter::gripPressed(bool first) {
  TvqTransPanel* grip = first ? p1.get() : p2.get();
  if (!grip) return;
  // Along the splitter: the middle of the grip; across: 2 pixels into the
  // splitter for a grip before it, 2 pixels before it for one after it.
  const QPoint middle = ScreenToClient(grip->ClientToScreen(QPoint(grip->Width() / 2, grip->Height() / 2)));
  const int across = panelBefore(first) ? 2 : -2;
  const bool horizontal = Align() == alTop || Align() == alBottom;
  // With a bottom-aligned splitter and the first grip's middle at x 150, the drag starts at (150,
  // 2).
  StartDrag(horizontal ? middle.x() : across, horizontal ? across : middle.y());
}

void TvqSplitter::EntferneAnfasser() {
  // Freed before the references are dropped, as these are what leads to the grips; the emptied
  // references let ErstelleAnfasser build again.
  for (TvqTransPanel* grip : {p1.get(), p2.get()})
    if (grip) grip->Free();
  p1.reset();
  p2.reset();
}
