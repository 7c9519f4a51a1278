/*
 * Keeps a tree of menu items as plain data and turns it into a window when the menu is shown.
 * TPopupMenu::Popup closes the previous window, lets OnPopup edit the items, then shows either a
 * MenuPopup or a QMenu that fillMenu builds from the tree. The items hold no window; each QMenu
 * action carries its item's address, by which menuShowing finds the window that shows an item.
 */
#include "platform/widgets/menus.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QPointer>

#include "platform/widgets/guard.h"
#include "platform/widgets/menu_popup.h"
#include "platform/widgets/qt_access.h"

// ---- TMenuItem

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

// Leaves the parent's list, which would otherwise keep a dangling pointer. The sub-items are not
// freed here; they forget this parent, or their own destructors would call Remove on a dead item.
TMenuItem::~TMenuItem() {
  if (parent_) parent_->Remove(this);
  for (TMenuItem* item : items_) item->parent_ = nullptr;
}

void TMenuItem::SetChecked(bool checked) {
  checked_ = checked;
  if (checked && radioItem_ && parent_)
    for (TMenuItem* sibling : parent_->items_)
      if (sibling != this && sibling->radioItem_) sibling->checked_ = false;
}

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item || item == this) return;
  // Taken out first, so the index counts places without the item: in A, B, C, Insert(3, A) leaves
  // B, C, and 3 is clamped to 2, giving B, C, A.
  if (item->parent_) item->parent_->Remove(item);
  items_.insert(std::clamp(index, 0, Count()), item);
  item->parent_ = this;
  FreeNotification(item);
}

void TMenuItem::Remove(TMenuItem* item) {
  if (!items_.removeOne(item)) return;
  item->parent_ = nullptr;
  RemoveFreeNotification(item);
}

void TMenuItem::Delete(int index) {
  if (index >= 0 && index < Count()) Remove(items_.at(index));
}

void TMenuItem::Clear() {
  while (!items_.isEmpty()) {
    TMenuItem* item = items_.takeLast();
    // Unlinked before it is freed, so its destructor finds no parent and does not reach back into
    // this list.
    item->parent_ = nullptr;
    item->Free();
  }
}

void TMenuItem::Click() {
  if (OnClick && !Destroying()) OnClick(this);
}

void TMenuItem::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // The component may be half destroyed: compared, not cast.
  if (Operation == opRemove) items_.removeIf([AComponent](const TMenuItem* item) { return item == AComponent; });
}

// ---- The Qt side: plain menus are Qt's menus; owner-drawn ones and those
// with columns are the layer's own popup windows.

namespace {

constexpr char kItemProperty[] = "qy_menuItem";

TMenuItem* menuItemOf(const QAction* action) {
  return action ? reinterpret_cast<TMenuItem*>(action->property(kItemProperty).value<quintptr>()) : nullptr;
}

void fillMenu(QMenu* menu, TMenuItem* parent) {
  QActionGroup* radios = nullptr;
  for (int i = 0; i < parent->Count(); ++i) {
    TMenuItem* item = parent->Items(i);
    if (!item->Visible()) continue;
    QAction* action;
    if (item->IsLine()) {
      action = menu->addSeparator();
    } else if (item->Count() > 0) {
      auto* sub = new QMenu(menu);
      sub->setTitle(item->Caption());
      fillMenu(sub, item);
      action = menu->addMenu(sub);
    } else {
      action = menu->addAction(item->Caption());
      action->setCheckable(item->Checked() || item->RadioItem());
      action->setChecked(item->Checked());
      if (item->RadioItem()) {
        // One group per menu level, made at the first radio item; SetChecked likewise works among
        // the sub-items of one parent.
        if (!radios) radios = new QActionGroup(menu);
        radios->addAction(action);
      }
      QObject::connect(action, &QAction::triggered, menu, [item] { qy::guarded([item] { item->Click(); }); });
    }
    action->setEnabled(item->Enabled());
    action->setProperty(kItemProperty, QVariant::fromValue(reinterpret_cast<quintptr>(item)));
  }
}

}  // namespace

namespace qy {

QWidget* menuShowing(const TMenuItem* item, QRect* itemRect) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // fillMenu makes the QMenus of all submenus in advance, so a hidden one can hold the item too.
    if (!window->isVisible()) continue;
    QRect rect;
    if (auto* popup = dynamic_cast<MenuPopup*>(window)) {
      rect = popup->itemRect(item);
    } else if (auto* menu = qobject_cast<QMenu*>(window)) {
      for (QAction* action : menu->actions())
        if (menuItemOf(action) == item) rect = menu->actionGeometry(action);
    }
    if (rect.isEmpty()) continue;
    if (itemRect) *itemRect = rect;
    return window;
  }
  return nullptr;
}

}  // namespace qy

// ---- TPopupMenu

struct TPopupMenu::Shown {
  QPointer<QWidget> menu;
};

TPopupMenu::TPopupMenu(TComponent* AOwner)
    : TComponent(AOwner), items_(std::make_unique<TMenuItem>(nullptr)), shown_(std::make_unique<Shown>()) {}

// The window is closed in the body, while the items it points to still exist.
TPopupMenu::~TPopupMenu() { CloseMenu(); }

void TPopupMenu::SetPopupComponent(TComponent* component) {
  if (popupComponent_) RemoveFreeNotification(popupComponent_);
  popupComponent_ = component;
  if (component) FreeNotification(component);
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == popupComponent_) popupComponent_ = nullptr;
}

void TPopupMenu::Popup(int X, int Y) {
  CloseMenu();
  // Runs before needed() is asked, since the handler may change what decides between the two kinds
  // of window.
  if (OnPopup && !Destroying()) OnPopup(this);
  if (qy::MenuPopup::needed(items_.get(), ownerDraw_)) {
    auto* popup = new qy::MenuPopup(items_.get(), ownerDraw_);
    shown_->menu = popup;
    popup->popupAt(QPoint(X, Y));
    return;
  }
  auto* menu = new QMenu;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  fillMenu(menu, items_.get());
  // QMenu hides before it emits triggered for the chosen action, so it is deleted later from the
  // event loop, not at once; the QPointer in Shown then becomes null.
  QObject::connect(menu, &QMenu::aboutToHide, menu, [menu] { menu->deleteLater(); });
  shown_->menu = menu;
  menu->popup(QPoint(X, Y));
}

void TPopupMenu::CloseMenu() {
  if (shown_->menu) delete shown_->menu.data();
}
