#pragma once
// TvqSplitter: a splitter that can show grips on the two panels it
// separates (the client-aligned panel and the first panel aligned like the
// splitter) and, with MitMuster, watches the pointer while it hovers
// (Aktiv). A press on a grip starts the splitter's own drag at a point on
// the grip's side of the splitter, so the operator drags the splitter by
// its grip.

#include "platform/widgets/component_ref.h"
#include "platform/widgets/splitter.h"

class TImage;
class TPanel;
class TTimer;
class TvqTransPanel;

class TvqSplitter : public TSplitter {
 public:
  explicit TvqSplitter(TComponent* AOwner) : TSplitter(AOwner) {}

  // On: the splitter watches the pointer from entering it and is drawn
  // beveled; off: it watches no more.
  void MitMuster(bool b);
  bool HatMuster() const { return MitMuster_b; }
  void DoOnMouseEnter(TObject* sender);
  void DoOnMouseLeave(TObject* sender);

  // Makes the grips once (in panel1 and panel2, found when missing) and
  // places them.
  void ErstelleAnfasser();
  // Each grip at the far end of its panel's edge along the splitter,
  // touching the splitter.
  void PositioniereAnfasser();
  // Shows or hides the grips; not shown while the splitter or one of its
  // panels is hidden.
  void ZeigeAnfasser(bool b);
  void EntferneAnfasser();

  qy::ComponentRef<TvqTransPanel> p1, p2;  // grip holders on panel1 and panel2
  qy::ComponentRef<TPanel> panel1;          // the client-aligned panel
  qy::ComponentRef<TPanel> panel2;          // the panel aligned like the splitter
  TTimer* Timer = nullptr;                  // the hover watch, made on first use
  bool Aktiv = false;                       // the pointer lies on the splitter

 private:
  void findPanels();
  TvqTransPanel* makeGrip(TPanel* panel, const char* picture);
  // Whether the panel of the first (second) grip lies before the splitter:
  // above or left of it.
  bool panelBefore(bool first) const;
  void placeGrip(TvqTransPanel* grip, TPanel* panel, bool first);
  void gripPressed(bool first);
  void watchTick();
  TImage* imageOf(TvqTransPanel* grip) const;

  bool MitMuster_b = false;
};
