#pragma once
// The Qt side of owner-drawn items (for the layer's own .cpp files): a
// delegate that lets a list or combo box draw each item on its canvas.

#include <QStyledItemDelegate>
#include <functional>

#include "platform/widgets/control.h"
#include "platform/widgets/list_items.h"

namespace qy {

class ItemDelegate : public QStyledItemDelegate {
 public:
  // draw: the control's drawing of one item (Canvas() is ready);
  // height: the height of an item. The view owns the delegate.
  ItemDelegate(QObject* view, TWinControl* control, std::function<void(int, QRect, TOwnerDrawState)> draw,
               std::function<int()> height);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  TWinControl* control_;
  std::function<void(int, QRect, TOwnerDrawState)> draw_;
  std::function<int()> height_;
};

}  // namespace qy
