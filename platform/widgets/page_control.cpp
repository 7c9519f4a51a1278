/*
 * Keeps an ordered list of pages with at most one active, and mirrors it in a QTabBar. Adding,
 * moving or removing a page and changing a caption or the tab style call updateTabs, which builds
 * the tabs anew and realigns the pages beneath them. Tab numbers and page indexes differ once a
 * page has no tab, so clicks go through pageOfTab. Clicks and SelectNextPage ask CanChange, call
 * SetActivePage and then Change.
 */
#include "platform/widgets/page_control.h"

#include <QTabBar>
#include <algorithm>

#include "platform/widgets/qt_access.h"
#include "platform/widgets/widget_bridge.h"

// The tabs of a page control: a tab bar at the top of its widget.
class PageTabs : public QTabBar {
 public:
  explicit PageTabs(QWidget* parent) : QTabBar(parent) {
    setDrawBase(true);
    setExpanding(false);
    setFocusPolicy(Qt::NoFocus);
  }
  int fixedHeight = 0;

 protected:
  QSize tabSizeHint(int index) const override {
    QSize size = QTabBar::tabSizeHint(index);
    if (fixedHeight > 0) size.setHeight(fixedHeight);
    return size;
  }
};

namespace {
PageTabs* tabsOf(const TPageControl* pages) {
  // Direct children only, so that a page control nested in a page does not give its own tabs.
  return qy::qtWidget(pages)->findChild<PageTabs*>(QString(), Qt::FindDirectChildrenOnly);
}
}  // namespace

// ---- TTabSheet

TTabSheet::TTabSheet(TComponent* AOwner) : TCustomControl(AOwner) {
  SetVisible(false);
  SetParentColor(true);
}

TTabSheet::~TTabSheet() { SetPageControl(nullptr); }

void TTabSheet::SetPageControl(TPageControl* pageControl) {
  if (pageControl == pageControl_) return;
  // The order matters: removePage works while the page still belongs to the old control, and
  // insertPage may activate the page, which SetActivePage refuses unless pageControl_ is already
  // the new control.
  if (pageControl_) pageControl_->removePage(this);
  pageControl_ = pageControl;
  if (pageControl) pageControl->insertPage(this);
}

int TTabSheet::PageIndex() const { return pageControl_ ? pageControl_->PageIndexOf(this) : -1; }

void TTabSheet::SetPageIndex(int index) {
  if (pageControl_) pageControl_->movePage(this, index);
}

void TTabSheet::SetTabVisible(bool visible) {
  tabVisible_ = visible;
  if (pageControl_) pageControl_->updateTabs();
}

void TTabSheet::CaptionChanged() {
  if (pageControl_) pageControl_->updateTabs();
}

// ---- TPageControl

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner, new qy::Bridge<QWidget>) {
  QWidget* widget = qy::qtWidget(this);
  auto* tabs = new PageTabs(widget);
  QObject::connect(tabs, &QTabBar::tabBarClicked, widget,
                   [this](int tab) { qy::guarded([this, tab] { tabClicked(tab); }); });
  SetTabStop(true);
  SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
  // The pages go with the control (they are its children); they no longer
  // need to leave it one by one.
  for (TTabSheet* page : pages_) page->pageControl_ = nullptr;
  pages_.clear();
  active_ = nullptr;
}

void TPageControl::insertPage(TTabSheet* page) {
  pages_.append(page);
  page->SetParent(this);
  page->SetAlign(alClient);
  updateTabs();
  if (!active_) SetActivePage(page);
}

void TPageControl::removePage(TTabSheet* page) {
  const bool wasActive = page == active_;
  pages_.removeAll(page);
  if (wasActive) active_ = nullptr;
  if (!Destroying() && !page->Destroying()) page->SetParent(nullptr);
  updateTabs();
  if (wasActive && !pages_.isEmpty()) SetActivePage(pages_.first());
}

void TPageControl::movePage(TTabSheet* page, int index) {
  if (!pages_.removeOne(page)) return;
  // The page is out of the list by now, so PageCount() is its last possible place: with three
  // pages, index 5 becomes 2.
  pages_.insert(std::clamp(index, 0, PageCount()), page);
  updateTabs();
}

void TPageControl::updateTabs() {
  PageTabs* tabs = tabsOf(this);
  updatingTabs_ = true;
  while (tabs->count() > 0) tabs->removeTab(0);
  for (TTabSheet* page : pages_)
    if (page->TabVisible()) {
      const int tab = tabs->addTab(page->Caption());
      if (page == active_) tabs->setCurrentIndex(tab);
    }
  updatingTabs_ = false;
  tabs->setVisible(tabs->count() > 0);
  tabs->setGeometry(0, 0, ClientWidth(), tabs->count() > 0 ? tabs->sizeHint().height() : 0);
  // AlignClientRect reads the bar's height, so the bar gets its geometry before the pages are
  // realigned.
  Realign();
}

void TPageControl::SetStyle(TTabStyle style) {
  style_ = style;
  tabsOf(this)->setDrawBase(style == tsTabs);
  tabsOf(this)->setDocumentMode(style == tsFlatButtons);
  updateTabs();
}

void TPageControl::SetTabHeight(int height) {
  tabHeight_ = std::max(0, height);
  tabsOf(this)->fixedHeight = tabHeight_;
  updateTabs();
}

TTabSheet* TPageControl::pageOfTab(int tab) const {
  // Only pages with a tab count down: with A, B without a tab, and C, tab 1 drops to 0 at A, skips
  // B and returns C. Qt reports a click beside the tabs as -1, which never meets 0 and gives null.
  for (TTabSheet* page : pages_)
    if (page->TabVisible() && tab-- == 0) return page;
  return nullptr;
}

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && page->pageControl_ != this) return;
  if (page == active_) return;
  TTabSheet* old = active_;
  active_ = page;
  if (page) page->SetVisible(true);
  if (old) old->SetVisible(false);
  updateTabs();
}

void TPageControl::SetActivePageIndex(int index) {
  // An index out of range selects no page and hides the active one.
  SetActivePage(index >= 0 && index < PageCount() ? pages_.at(index) : nullptr);
}

void TPageControl::SelectNextPage(bool goForward) {
  const int count = PageCount();
  if (count == 0) return;
  int index = ActivePageIndex();
  for (int step = 0; step < count; ++step) {
    // Adding count - 1 steps back without a negative remainder: of 4 pages, 0 goes to (0 + 3) % 4
    // = 3. When only the active page has a tab, the walk ends on it again and OnChanging is not
    // asked.
    index = (index + (goForward ? 1 : count - 1)) % count;
    if (pages_.at(index)->TabVisible()) break;
  }
  TTabSheet* next = pages_.at(index);
  if (next == active_ || !CanChange()) return;
  SetActivePage(next);
  Change();
}

void TPageControl::tabClicked(int tab) {
  TTabSheet* page = pageOfTab(tab);
  if (!page || page == active_ || !CanChange()) return;
  SetActivePage(page);
  Change();
}

bool TPageControl::CanChange() {
  bool allow = true;
  if (OnChanging && !Destroying()) OnChanging(this, allow);
  return allow;
}

void TPageControl::Change() {
  if (OnChange && !Destroying()) OnChange(this);
}

QRect TPageControl::AlignClientRect() const {
  const PageTabs* tabs = tabsOf(this);
  // isVisibleTo tells whether the bar itself is hidden, even while the control is not on screen;
  // isVisible would be false then and let the pages cover the tabs.
  const int top = tabs && tabs->isVisibleTo(qy::qtWidget(this)) ? tabs->height() : 0;
  return ClientRect().adjusted(0, top, 0, 0);
}

void TPageControl::Resized() {
  if (PageTabs* tabs = tabsOf(this)) tabs->setGeometry(0, 0, ClientWidth(), tabs->height());
  TWinControl::Resized();
}

void TPageControl::FontChanged() {
  TWinControl::FontChanged();
  if (tabsOf(this)) updateTabs();
}
