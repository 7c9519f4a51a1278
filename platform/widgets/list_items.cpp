/*
 * Finds the place of a text in a sorted list, and lets a control draw and measure its own items by
 * passing Qt's delegate calls on to two callbacks.
 */
#include "platform/widgets/list_items.h"

#include <QStringList>

#include "platform/widgets/guard.h"
#include "platform/widgets/item_delegate.h"

namespace qy {

// Passes equal texts too: "B" goes to 3 in a, B, b. An empty list gives 0.
int sortedPosition(const QStringList& items, const QString& text) {
  int at = 0;
  while (at < items.size() && items[at].compare(text, Qt::CaseInsensitive) <= 0) ++at;
  return at;
}

ItemDelegate::ItemDelegate(QObject* view, TWinControl* control,
                           std::function<void(int, QRect, TOwnerDrawState)> draw, std::function<int()> height)
    : QStyledItemDelegate(view), control_(control), draw_(std::move(draw)), height_(std::move(height)) {}

void ItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  TOwnerDrawState state = 0;
  if (option.state & QStyle::State_Selected) state |= odSelected;
  if (option.state & QStyle::State_HasFocus) state |= odFocused;
  if (!(option.state & QStyle::State_Enabled)) state |= odDisabled;
  TCanvas* canvas = control_->Canvas();
  const TCanvas::Painting painting(canvas, painter);
  // Font and brush are set anew for each item, so a handler's changes to them do not carry over to
  // the next.
  canvas->Font()->Assign(*control_->Font());
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(state & odSelected ? clHighlight : control_->Color());
  canvas->Font()->SetColor(state & odSelected ? clHighlightText : control_->Font()->Color());
  guarded([&] { draw_(index.row(), option.rect, state); });
}

QSize ItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  // Only the height is the control's; the width stays Qt's.
  size.setHeight(height_());
  return size;
}

}  // namespace qy
