#include "platform/widgets/menus.h"

#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "platform/widgets/graphics.h"
#include "platform/widgets/guard.h"
#include "platform/widgets/qt_access.h"

// ---- TMenuItem

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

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

// ---- The Qt side: a menu whose items can be measured and drawn by their
// handlers.

namespace {
constexpr char kItemProperty[] = "qy_menuItem";
}  // namespace

namespace qy {

TMenuItem* menuItemOf(const QAction* action) {
  return action ? reinterpret_cast<TMenuItem*>(action->property(kItemProperty).value<quintptr>()) : nullptr;
}

class ItemMenu : public QMenu {
 public:
  // The item that the style is asked about now.
  mutable TMenuItem* current = nullptr;

 protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override {
    QMenu::initStyleOption(option, action);
    current = menuItemOf(action);
  }
};

class ItemStyle : public QProxyStyle {
 public:
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* menu = dynamic_cast<const ItemMenu*>(widget);
    TMenuItem* item = menu ? menu->current : nullptr;
    if (type != CT_MenuItem || !item || !item->OnMeasureItem) return result;
    int width = result.width(), height = result.height();
    TCanvas canvas(const_cast<QWidget*>(widget));
    qy::guarded([&] { item->OnMeasureItem(item, &canvas, width, height); });
    return QSize(width, height);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* menu = dynamic_cast<const ItemMenu*>(widget);
    TMenuItem* item = menu ? menu->current : nullptr;
    if (element != CE_MenuItem || !item || !item->OnDrawItem) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    TCanvas canvas(const_cast<QWidget*>(widget));
    canvas.beginPaint(painter);
    const bool selected = option->state & State_Selected;
    qy::guarded([&] { item->OnDrawItem(item, &canvas, option->rect, selected); });
    canvas.endPaint();
  }
};

}  // namespace qy

namespace {

using qy::ItemMenu;
using qy::ItemStyle;

void fillMenu(QMenu* menu, TMenuItem* parent, bool ownerDraw, QStyle* style) {
  for (int i = 0; i < parent->Count(); ++i) {
    TMenuItem* item = parent->Items(i);
    if (!item->Visible()) continue;
    QAction* action;
    if (item->IsLine() && !(ownerDraw && item->OnDrawItem)) {
      action = menu->addSeparator();
    } else if (item->Count() > 0) {
      auto* sub = new ItemMenu;
      sub->setParent(menu, sub->windowFlags());
      if (style) sub->setStyle(style);
      sub->setTitle(item->Caption());
      fillMenu(sub, item, ownerDraw, style);
      action = menu->addMenu(sub);
    } else {
      action = menu->addAction(item->Caption());
      action->setCheckable(item->Checked());
      action->setChecked(item->Checked());
      QObject::connect(action, &QAction::triggered, menu, [item] { qy::guarded([item] { item->Click(); }); });
    }
    action->setEnabled(item->Enabled());
    action->setProperty(kItemProperty, QVariant::fromValue(reinterpret_cast<quintptr>(item)));
  }
}

}  // namespace

// ---- TPopupMenu

struct TPopupMenu::Shown {
  QPointer<QMenu> menu;
  std::unique_ptr<ItemStyle> style;
};

TPopupMenu::TPopupMenu(TComponent* AOwner)
    : TComponent(AOwner), items_(std::make_unique<TMenuItem>(nullptr)), shown_(std::make_unique<Shown>()) {}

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
  if (OnPopup && !Destroying()) OnPopup(this);
  auto* menu = new ItemMenu;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  if (ownerDraw_) {
    if (!shown_->style) shown_->style = std::make_unique<ItemStyle>();
    menu->setStyle(shown_->style.get());
  }
  fillMenu(menu, items_.get(), ownerDraw_, ownerDraw_ ? shown_->style.get() : nullptr);
  QObject::connect(menu, &QMenu::aboutToHide, menu, [menu] { menu->deleteLater(); });
  shown_->menu = menu;
  menu->popup(QPoint(X, Y));
}

void TPopupMenu::CloseMenu() {
  if (shown_->menu) delete shown_->menu.data();
}
