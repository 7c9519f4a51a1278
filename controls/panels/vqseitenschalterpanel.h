#pragma once
// TvqSeitenschalterPanel: the page-switch bar, a top-aligned panel of three
// flow panels of buttons: the left group (Tag 1), the middle group (Tag 2)
// and the right group (Tag 3, flowing right to left). Update lays them out
// in the parent's width: all three on one row when they fit, otherwise the
// right group takes the rest, the middle and left groups narrowing to two
// rows when the right group would need more rows than allowed.
//
// Fold level (ShowWeitereStufe): 0 folds nothing; 1 folds the right
// group's unwichtig buttons into the menu of a "mehr ..." button and, when
// the groups do not fit on one row, every button that is not wichtig;
// n > 1 lets the right group take n - 1 rows before folding what is not
// wichtig. Folded buttons are hidden and marked unsichtbar; each becomes a
// menu item with its caption (without "&" and "|") and its click handler.
// The "mehr ..." button shows only while its menu has items.
//
// Update is guarded against re-entry (the resizes its own layout causes do
// nothing), locks the panel's painting while it runs and always releases
// it; then the panel paints at once, as Update does for every control.

#include "controls/panels/vqpanel.h"
#include "platform/widgets/component_ref.h"

class TPopupMenu;
class TvqBitBtn;
class TvqForm;
class TvqPaintFlowPanel;

class TvqSeitenschalterPanel : public TvqPaintPanel {
 public:
  explicit TvqSeitenschalterPanel(TComponent* AOwner);

  // Takes the owner form (whose scaling sizes and whose popup look draws
  // the menu), the fold level, whether the parent follows the bar's
  // height and the separators above and below the bar; the panel then
  // lays itself out on every resize: no border, no bevels, the parent's
  // colour, aligned to the top, sized to its groups.
  void Init(TvqForm* ownerform, int ShowWeitereStufe, bool parentanpassen, TControl* bevel1, TControl* bevel2);
  // Lays the groups out, then paints.
  void Update() override;
  // The narrowest width, as the last Update measured the groups, in which
  // no wichtig button of the right group is cut: the left and middle
  // groups on one row beside the widest of them.
  int kleinsteBreite() const;
  // The largest height of the flow panels, each sized to its rows.
  int getAutoheight();
  // Makes the "mehr ..." button once, in tpf, in the look of abtn: hidden
  // until its menu has items.
  void ErstelleBtnWeitere(TvqBitBtn* abtn, TvqPaintFlowPanel* tpf);

  // The groups found by the last Update (nullptr: absent or empty).
  TvqPaintFlowPanel* fpuntenlinks = nullptr;
  TvqPaintFlowPanel* fpuntenmitte = nullptr;
  TvqPaintFlowPanel* fpuntenrechts = nullptr;
  qy::ComponentRef<TvqBitBtn> btnWeitere;
  qy::ComponentRef<TPopupMenu> menueweitere;
  qy::ComponentRef<TvqForm> ownerform;
  qy::ComponentRef<TControl> bevel1;
  qy::ComponentRef<TControl> bevel2;
  bool parentanpassen = false;
  int ShowWeitereStufe = 0;

 protected:
  void Resized() override;

 private:
  void arrange();
  void findGroups();
  // The flow panels among the children.
  QList<TvqPaintFlowPanel*> groups() const;
  // Empties the "mehr ..." menu, or makes it with that owner.
  void newMenu(TComponent* owner);
  // Hides the button into the menu.
  void fold(TvqBitBtn* button);
  // Shows every right-group button that is shown or folded, folding
  // those that fold: answers the last one.
  template <class Folds>
  TvqBitBtn* showRightButtons(Folds folds);
  void showMoreButtonByMenu();
  void foldByFlags();
  void foldByRows();
  void equaliseHeights();
  void finish(bool locked);

  bool inflowpanelresize = false;
  bool initialised_ = false;  // Init ran: resizes lay the panel out
};
