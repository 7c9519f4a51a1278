#pragma once
// The layer's own popup window for menus that Qt's menu cannot show: owner-
// drawn items and items that start a column (menus.h tells the behaviour).
// It lays the items of one menu level out in columns, paints each by its
// handler or in the menu's look, and answers the mouse and the keys; an item
// with sub-items opens another such window beside it.

#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

class TMenuItem;

namespace qy {

class MenuPopup : public QWidget {
 public:
  // The visible sub-items of items; ownerDraw lets item handlers measure
  // and draw. opener is the popup that opens this one as a submenu.
  MenuPopup(TMenuItem* items, bool ownerDraw, MenuPopup* opener = nullptr);

  // Shows the window with its top left corner at a screen point, moved
  // onto the screen where it would reach beyond it.
  void popupAt(QPoint global);
  // The item's rectangle in the window; empty when it does not show it.
  QRect itemRect(const TMenuItem* item) const;
  // Whether the menu has items that need this window.
  static bool needed(const TMenuItem* items, bool ownerDraw);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  struct Entry {
    TMenuItem* item;
    QRect rect;
    int column;
  };

  void layOut();
  QSize itemSize(TMenuItem* item);
  // The entry at a point, or -1.
  int entryAt(QPoint point) const;
  bool selectable(int index) const;
  // Selects an entry (-1: none) and opens its submenu when it has one and
  // openSub is set.
  void select(int index, bool openSub);
  void openSubmenu();
  void closeSubmenu();
  // The entry of the next column to the side (+1 right, -1 left) nearest
  // in height to the selected one, or -1.
  int besideInColumn(int step) const;
  // Closes every popup of the chain and clicks the item.
  void choose(int index);

  TMenuItem* items_;
  bool ownerDraw_;
  MenuPopup* opener_;
  QPointer<MenuPopup> sub_;
  QList<Entry> entries_;
  QList<int> bars_;  // x of a line between two columns
  int selected_ = -1;
};

}  // namespace qy
