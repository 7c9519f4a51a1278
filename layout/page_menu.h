#pragma once
// The menu column of a page form: hover, selection, hiding and showing of
// its items, clicks and arrow keys (the page form and its items are
// described with ToLayoutBasis::FormLayoutPages). A part of the layout
// object (ToLayoutBasis::pageMenu()), whose colours it uses.

#include "platform/widgets/basic_types.h"

class TForm;
class TObject;
class TPageControl;
class TTabSheet;
class ToLayoutBasis;

class PageMenu {
 public:
  explicit PageMenu(const ToLayoutBasis& layout) : layout_(layout) {}

  // The pointer over an item panel, an item label or a paint box on an
  // item: the item under it lights up, every other one is reset.
  void pagesMenueMouseMove(TForm* f, TObject* sender) const;
  // Page sender became active: its item is highlighted (in the new layout
  // framed by the pieces FormLayoutPages made), every other one reset.
  // A sheet with tag 0 changes nothing; else menuechanged becomes true.
  void PagesSetMenueColor(TForm* f, TTabSheet* sender, bool& menuechanged) const;
  // Hides or shows the item, its label and its page of tag atag (new
  // layout only; tag 0 changes nothing). A page that is not the active
  // one stays as the page control keeps it.
  void PagesHideMenuePunkt(TForm* f, int atag) const;
  void PagesShowMenuePunkt(TForm* f, int atag) const;
  // A click on an item panel or label shows the page of its tag; with the
  // settings' keinflackern the page control's parent panel is hidden
  // meanwhile.
  void pagesMenueClick(TForm* f, TPageControl* pages, TObject* sender) const;
  // The arrow keys step through the pages by tag: down past the last page
  // to tag 1000 (else 1001), up no further than the first.
  void pagesIncActivePage(TForm* f, TPageControl* pages, TKeyCode key) const;

 private:
  const ToLayoutBasis& layout_;
};
