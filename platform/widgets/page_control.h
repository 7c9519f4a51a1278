#pragma once
// Page controls: a row of tabs over pages (TTabSheet), one page shown at a
// time. A page joins a page control through SetPageControl (which makes it
// a child filling the area below the tabs); its Caption is the tab's text
// and PageIndex its place. A click on a tab asks OnChanging (which can
// refuse), shows the page and fires OnChange; a program setting
// ActivePage fires neither. Pages with TabVisible off have no tab; without
// any tab the pages fill the whole control. Style draws the tabs as tabs or
// as buttons (flat: without the line under them); TabHeight fixes their
// height (0: as the font needs).

#include <QList>

#include "platform/widgets/custom_control.h"

class TPageControl;

class TTabSheet : public TCustomControl {
 public:
  explicit TTabSheet(TComponent* AOwner);
  ~TTabSheet() override;

  TPageControl* PageControl() const { return pageControl_; }
  void SetPageControl(TPageControl* pageControl);
  int PageIndex() const;
  void SetPageIndex(int index);
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool visible);

 protected:
  void CaptionChanged() override;

 private:
  friend class TPageControl;
  TPageControl* pageControl_ = nullptr;
  bool tabVisible_ = true;
};

enum TTabStyle { tsTabs, tsButtons, tsFlatButtons };

using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TComponent* AOwner);
  ~TPageControl() override;

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int index) const { return pages_.at(index); }
  TTabSheet* ActivePage() const { return active_; }
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const { return active_ ? PageIndexOf(active_) : -1; }
  void SetActivePageIndex(int index);
  int PageIndexOf(const TTabSheet* page) const { return static_cast<int>(pages_.indexOf(page)); }
  // The next (or previous) page with a tab after the active one.
  void SelectNextPage(bool goForward);
  TTabStyle Style() const { return style_; }
  void SetStyle(TTabStyle style);
  int TabHeight() const { return tabHeight_; }
  void SetTabHeight(int height);

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

 protected:
  // Asks OnChanging; true when the change may happen.
  virtual bool CanChange();
  virtual void Change();
  QRect AlignClientRect() const override;
  void Resized() override;
  void FontChanged() override;

 private:
  friend class TTabSheet;
  friend class PageTabs;
  void insertPage(TTabSheet* page);
  void removePage(TTabSheet* page);
  void movePage(TTabSheet* page, int index);
  // The tabs shown for the pages, and the page of a tab.
  void updateTabs();
  TTabSheet* pageOfTab(int tab) const;
  // A click on a tab.
  void tabClicked(int tab);

  QList<TTabSheet*> pages_;
  TTabSheet* active_ = nullptr;
  bool updatingTabs_ = false;
  TTabStyle style_ = tsTabs;
  int tabHeight_ = 0;
};
