/*
 * Shows a menu as a popup window of its own, for menus that are owner-drawn or broken into
 * columns. The constructor measures and places the visible items in layOut(); painting, hit tests
 * and keys then work on entries_ and refer to an item by its index there, with -1 for none. Mouse
 * and keys both move the selection through select() and run items through choose(). A submenu is
 * another MenuPopup, tied to its parent by opener_ and sub_; hiding a popup closes the one below
 * it, so closing the root closes the chain.
 */
#include "platform/widgets/menu_popup.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <algorithm>

#include "platform/widgets/colors.h"
#include "platform/widgets/graphics.h"
#include "platform/widgets/guard.h"
#include "platform/widgets/menus.h"

namespace qy {

namespace {

constexpr int kFrame = 1;  // the window's frame, in pixels

// Decided item by item: one without a handler is painted by the style even in an owner-drawn menu.
bool drawnByHandler(const TMenuItem* item, bool ownerDraw) { return ownerDraw && item->OnDrawItem; }

QStyleOptionMenuItem menuItemOption(const QWidget* menu, const TMenuItem* item, const QRect& rect, bool selected) {
  QStyleOptionMenuItem option;
  option.initFrom(menu);
  option.rect = rect;
  option.menuRect = menu->rect();
  option.text = item->Caption();
  option.menuItemType = item->IsLine()        ? QStyleOptionMenuItem::Separator
                        : item->Count() > 0   ? QStyleOptionMenuItem::SubMenu
                                              : QStyleOptionMenuItem::Normal;
  option.checkType = item->RadioItem() ? QStyleOptionMenuItem::Exclusive
                     : item->Checked() ? QStyleOptionMenuItem::NonExclusive
                                       : QStyleOptionMenuItem::NotCheckable;
  option.checked = item->Checked();
  // Tells the style to leave room for a check mark on every item, so that captions line up.
  option.menuHasCheckableItems = true;
  // initFrom fills the state from the popup window, but enabled and selected must come from the
  // item.
  option.state &= ~(QStyle::State_Selected | QStyle::State_Enabled);
  if (item->Enabled()) option.state |= QStyle::State_Enabled;
  if (selected) option.state |= QStyle::State_Selected;
  return option;
}

}  // namespace

// Looks at this level only; breaks inside a submenu do not count.
bool MenuPopup::needed(const TMenuItem* items, bool ownerDraw) {
  if (ownerDraw) return true;
  for (int i = 0; i < items->Count(); ++i)
    if (items->Items(i)->Break() != mbNone) return true;
  return false;
}

MenuPopup::MenuPopup(TMenuItem* items, bool ownerDraw, MenuPopup* opener)
    : QWidget(opener, Qt::Popup), items_(items), ownerDraw_(ownerDraw), opener_(opener) {
  // openSubmenu() makes popups with new and nothing deletes them by hand, so each goes away when
  // it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  layOut();
}

QSize MenuPopup::itemSize(TMenuItem* item) {
  const QString text = QString(item->Caption()).remove(QLatin1Char('&'));
  const QSize content = item->IsLine() ? QSize(2, 2) : QSize(fontMetrics().horizontalAdvance(text), fontMetrics().height());
  const QStyleOptionMenuItem option = menuItemOption(this, item, QRect(), false);
  QSize size = style()->sizeFromContents(QStyle::CT_MenuItem, &option, content, this);
  // The handler starts from the style's size and may change it; a negative answer becomes 0.
  if (ownerDraw_ && item->OnMeasureItem) {
    int width = size.width(), height = size.height();
    TCanvas canvas(this);
    guarded([&] { item->OnMeasureItem(item, &canvas, width, height); });
    size = QSize(std::max(0, width), std::max(0, height));
  }
  return size;
}

// Works in two passes: the first stacks items into columns and finds each column's widest, the
// second gives items their column's left edge and width. Take items of 80x20, 60x20 and, with
// mbBarBreak, 50x20: the columns are 80 and 50 wide, the bar is at x 81, the second column starts
// at 82 and the window is 133 by 42.
void MenuPopup::layOut() {
  entries_.clear();
  bars_.clear();
  QList<int> columnWidths;
  int y = kFrame, height = 0;
  for (int i = 0; i < items_->Count(); ++i) {
    TMenuItem* item = items_->Items(i);
    if (!item->Visible()) continue;
    const QSize size = itemSize(item);
    // The first visible item opens column 0 whatever its Break says.
    if (columnWidths.isEmpty() || (item->Break() != mbNone && !entries_.isEmpty())) {
      columnWidths.append(0);
      y = kFrame;
    }
    entries_.append({item, QRect(0, y, size.width(), size.height()), int(columnWidths.size()) - 1});
    columnWidths.last() = std::max(columnWidths.last(), size.width());
    y += size.height();
    height = std::max(height, y);
  }
  // Columns side by side, a line before those that start with a bar.
  QList<int> columnLeft;
  int x = kFrame;
  for (int c = 0; c < columnWidths.size(); ++c) {
    // A column is opened only together with an entry, so first is always found.
    const auto first = std::find_if(entries_.begin(), entries_.end(), [c](const Entry& e) { return e.column == c; });
    if (c > 0 && first->item->Break() == mbBarBreak) {
      bars_.append(x);
      x += 1;
    }
    columnLeft.append(x);
    x += columnWidths[c];
  }
  for (Entry& e : entries_) {
    e.rect.moveLeft(columnLeft[e.column]);
    e.rect.setWidth(columnWidths[e.column]);
  }
  // A menu with no visible items still gets 3 by 3 pixels.
  resize(std::max(x + kFrame, 2 * kFrame + 1), std::max(height + kFrame, 2 * kFrame + 1));
}

void MenuPopup::popupAt(QPoint global) {
  const QScreen* screen = QGuiApplication::screenAt(global);
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) {
    const QRect room = screen->availableGeometry();
    // The lower bound is applied last, so a popup larger than the screen keeps its left and top
    // edges in view. On a screen from 0 to 1919, one 200 wide starts at 1720 at most.
    global.setX(std::max(room.left(), std::min(global.x(), room.right() + 1 - width())));
    global.setY(std::max(room.top(), std::min(global.y(), room.bottom() + 1 - height())));
  }
  move(global);
  show();
  setFocus();
}

QRect MenuPopup::itemRect(const TMenuItem* item) const {
  for (const Entry& e : entries_)
    if (e.item == item) return e.rect;
  return QRect();
}

int MenuPopup::entryAt(QPoint point) const {
  for (int i = 0; i < entries_.size(); ++i)
    if (entries_[i].rect.contains(point)) return i;
  return -1;
}

bool MenuPopup::selectable(int index) const {
  // A disabled item can be selected, though choose() ignores it; a line cannot.
  return index >= 0 && index < entries_.size() && !entries_[index].item->IsLine();
}

void MenuPopup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  painter.setPen(toQColor(clBtnShadow));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  for (int x : bars_) painter.drawLine(x, kFrame, x, height() - kFrame - 1);
  TCanvas canvas(this);
  canvas.beginPaint(&painter);
  for (int i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    const bool selected = i == selected_;
    if (drawnByHandler(e.item, ownerDraw_)) {
      // Keeps the clip, and whatever the handler sets on the painter, from reaching the next item.
      painter.save();
      painter.setClipRect(e.rect);
      guarded([&] { e.item->OnDrawItem(e.item, &canvas, e.rect, selected); });
      painter.restore();
    } else {
      const QStyleOptionMenuItem option = menuItemOption(this, e.item, e.rect, selected);
      style()->drawControl(QStyle::CE_MenuItem, &option, &painter, this);
    }
  }
  canvas.endPaint();
}

void MenuPopup::select(int index, bool openSub) {
  if (index != selected_) {
    // An open submenu belongs to the selected entry, so it closes before the selection moves on.
    // Mouse moves within one item leave it open.
    closeSubmenu();
    selected_ = index;
    update();
  }
  if (openSub) openSubmenu();
}

void MenuPopup::openSubmenu() {
  if (!selectable(selected_) || sub_) return;
  TMenuItem* item = entries_[selected_].item;
  if (item->Count() == 0 || !item->Enabled()) return;
  sub_ = new MenuPopup(item, ownerDraw_, this);
  // topRight() is the item's last pixel; one further puts the submenu right beside it.
  sub_->popupAt(mapToGlobal(entries_[selected_].rect.topRight() + QPoint(1, 0)));
}

void MenuPopup::closeSubmenu() {
  if (sub_) sub_->close();
}

// Picks the selectable item of the column step away whose middle is nearest in height to the
// selected one's, or -1. Of two equally near, the earlier wins.
int MenuPopup::besideInColumn(int step) const {
  if (!selectable(selected_)) return -1;
  const int column = entries_[selected_].column + step;
  const int middle = entries_[selected_].rect.center().y();
  int best = -1;
  for (int i = 0; i < entries_.size(); ++i) {
    if (entries_[i].column != column || !selectable(i)) continue;
    if (best < 0 || std::abs(entries_[i].rect.center().y() - middle) < std::abs(entries_[best].rect.center().y() - middle))
      best = i;
  }
  return best;
}

void MenuPopup::choose(int index) {
  if (!selectable(index)) return;
  TMenuItem* item = entries_[index].item;
  if (!item->Enabled()) return;
  if (item->Count() > 0) {
    select(index, true);
    return;
  }
  MenuPopup* root = this;
  while (root->opener_) root = root->opener_;
  // The whole chain closes before the item's click runs.
  root->close();
  // The popups delete themselves on closing, so the click relies on item alone, read out before
  // the close.
  guarded([item] { item->Click(); });
}

void MenuPopup::mouseMoveEvent(QMouseEvent* event) {
  const int index = entryAt(event->position().toPoint());
  // Over a line or the frame the selection stays, and with it an open submenu.
  if (index >= 0 && selectable(index)) select(index, true);
}

void MenuPopup::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int index = entryAt(event->position().toPoint());
  if (index >= 0) choose(index);
}

void MenuPopup::keyPressEvent(QKeyEvent* event) {
  const int n = int(entries_.size());
  const auto step = [this, n](int direction) {
    for (int k = 1; k <= n; ++k) {
      // With nothing selected, Down starts from -1 and reaches 0, Up starts from 0 and reaches n -
      // 1. Adding 2 * n keeps the sum from going negative: with n = 4 and item 0 selected, Up
      // gives (0 - 1 + 8) % 4 = 3. Counting k up to n comes back to the start, so a lone item
      // stays selected; with n = 0 the loop does not run.
      const int i = ((selected_ < 0 ? (direction > 0 ? -1 : 0) : selected_) + direction * k + 2 * n) % n;
      if (selectable(i)) return i;
    }
    return -1;
  };
  switch (event->key()) {
    case Qt::Key_Down: select(step(+1), false); return;
    case Qt::Key_Up: select(step(-1), false); return;
    case Qt::Key_Right:
      // A neighbouring column goes before a submenu, which opens only if no item is found there.
      if (const int i = besideInColumn(+1); i >= 0)
        select(i, false);
      else
        openSubmenu();
      return;
    case Qt::Key_Left:
      // Without a column to the left, a submenu closes but the first menu stays open.
      if (const int i = besideInColumn(-1); i >= 0)
        select(i, false);
      else if (opener_)
        close();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: choose(selected_); return;
    case Qt::Key_Escape: close(); return;
    default: break;
  }
  for (int i = 0; i < n; ++i) {
    const QKeySequence key = QKeySequence::mnemonic(entries_[i].item->Caption());
    // mnemonic() gives Alt with the letter; key() drops the Alt, so the plain letter works. The
    // first enabled match is chosen.
    if (!key.isEmpty() && key[0].key() == event->key() && entries_[i].item->Enabled()) {
      choose(i);
      return;
    }
  }
}

void MenuPopup::hideEvent(QHideEvent* event) {
  closeSubmenu();
  // Makes the opener the active window again, so that keys go on to it.
  if (opener_) opener_->activateWindow();
  QWidget::hideEvent(event);
}

}  // namespace qy
