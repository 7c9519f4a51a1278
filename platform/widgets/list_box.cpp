/*
 * Wraps a QListWidget as a list control that reads items, selection and check marks straight from
 * the Qt widget, so no second copy can drift from it. Text goes in through ListBoxItems, which
 * calls ItemAdded after an insertion so that a check list can prepare the new item. Qt's selection
 * signal leads to Click() unless settingByProgram_ is set, and ListBoxWidget holds it back while a
 * press is being handled; settingCheck_ mutes the check signal in the same way. Owner drawing runs
 * from an ItemDelegate back into the virtual DrawItem.
 */
#include "platform/widgets/list_box.h"

#include <QFontMetrics>
#include <QListWidget>
#include <functional>
#include <utility>

#include "platform/widgets/item_delegate.h"
#include "platform/widgets/qt_access.h"
#include "platform/widgets/widget_bridge.h"

namespace {
// The cast holds because TListBox's constructor hands a ListBoxWidget to TWinControl.
QListWidget* listWidget(const TListBox* box) { return static_cast<QListWidget*>(qy::qtWidget(box)); }

// A press selects before the control hears of the press; the new selection
// is told (OnClick) after OnMouseDown, in the toolkit's order.
class ListBoxWidget : public qy::Bridge<QListWidget> {
 public:
  // Runs tell at once, or after the press being handled.
  void selectionChanged(const std::function<void()>& tell) {
    // If one press changes the selection more than once, the last notice replaces the earlier ones
    // and a single one is told.
    if (pressing_)
      pending_ = tell;
    else
      tell();
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    pressing_ = true;
    qy::Bridge<QListWidget>::mousePressEvent(e);
    pressing_ = false;
    // pressing_ is cleared and pending_ emptied before the call, so a selection change during the
    // handler is not queued behind this press and the notice cannot run twice.
    if (const std::function<void()> tell = std::exchange(pending_, nullptr)) tell();
  }
  // A list that drags its items keeps the item taken up selected: the
  // held mouse is told, but does not select.
  void mouseMoveEvent(QMouseEvent* e) override {
    auto* box = static_cast<TListBox*>(control());
    // Leaving out Qt's own move handling is what keeps the selection still.
    if (box && box->DragMode() == dmAutomatic && (e->buttons() & Qt::LeftButton))
      qy::guarded([box, e] { qy::ControlEvents::mouseMove(box, e); });
    else
      qy::Bridge<QListWidget>::mouseMoveEvent(e);
  }

 private:
  bool pressing_ = false;
  std::function<void()> pending_;
};
}  // namespace

// Stands outside the unnamed namespace because TListBox names it as a friend: it uses sorted_,
// settingByProgram_ and ItemAdded.
class ListBoxItems : public TStrings {
 public:
  explicit ListBoxItems(TListBox* box) : box_(box) {}

  int Count() const override { return listWidget(box_)->count(); }
  QString Strings(int index) const override {
    const QListWidgetItem* item = listWidget(box_)->item(index);
    return item ? item->text() : QString();
  }
  void SetStrings(int index, const QString& text) override {
    if (QListWidgetItem* item = listWidget(box_)->item(index)) item->setText(text);
  }
  void Insert(int index, const QString& text) override {
    // An index beyond the ends goes to the nearest end. The second clamp runs after the count has
    // grown: with 3 items, index 10 inserts at 3, Count() becomes 4 and ItemAdded gets 3.
    listWidget(box_)->insertItem(std::clamp(index, 0, Count()), text);
    box_->ItemAdded(std::clamp(index, 0, Count() - 1));
  }
  int Add(const QString& text) override {
    // Only Add looks for the sorted place; Insert puts the text where it is told even while
    // sorted_ is on.
    const int at = box_->sorted_ ? qy::sortedPosition(toStringList(), text) : Count();
    Insert(at, text);
    return at;
  }
  // The program taking the selected item away tells no new selection.
  void Delete(int index) override {
    // takeItem hands the item to the caller, who must delete it; a bad index gives null and
    // nothing is deleted.
    byProgram([&] { delete listWidget(box_)->takeItem(index); });
  }
  void Clear() override {
    byProgram([&] { listWidget(box_)->clear(); });
  }

 private:
  template <class F>
  void byProgram(F change) {
    // Puts the former value back rather than false, so a change made inside another muted stretch
    // does not end the muting early.
    const bool before = std::exchange(box_->settingByProgram_, true);
    change();
    box_->settingByProgram_ = before;
  }

  TListBox* box_;
};

TListBox::TListBox(TComponent* AOwner)
    : TWinControl(AOwner, new ListBoxWidget), items_(std::make_unique<ListBoxItems>(this)) {
  QListWidget* list = listWidget(this);
  // OnClick tells a new selection, not every click.
  static_cast<qy::Bridge<QListWidget>*>(list)->setClicksOnRelease(false);
  // Without tracking, Qt reports moves only while a button is down.
  list->viewport()->setMouseTracking(true);
  list->setUniformItemSizes(true);
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 121, 97);
  QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this, list] {
    if (settingByProgram_) return;
    static_cast<ListBoxWidget*>(list)->selectionChanged([this] { qy::guarded([this] { Click(); }); });
  });
}

TListBox::~TListBox() = default;

int TListBox::ItemIndex() const { return listWidget(this)->currentRow(); }

void TListBox::SetItemIndex(int index) {
  settingByProgram_ = true;
  QListWidget* list = listWidget(this);
  // An index outside the items means none. Qt keeps selection and current row apart, and
  // ItemIndex() reads the latter, so both are cleared.
  if (index < 0 || index >= Count()) {
    list->clearSelection();
    list->setCurrentRow(-1);
  } else {
    // Leaves just this item selected, also when MultiSelect allows several.
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  }
  settingByProgram_ = false;
}

void TListBox::SetMultiSelect(bool multiSelect) {
  multiSelect_ = multiSelect;
  listWidget(this)->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                                 : QAbstractItemView::SingleSelection);
}

bool TListBox::Selected(int index) const {
  const QListWidgetItem* item = listWidget(this)->item(index);
  return item && item->isSelected();
}

void TListBox::SetSelected(int index, bool selected) {
  settingByProgram_ = true;
  if (QListWidgetItem* item = listWidget(this)->item(index)) item->setSelected(selected);
  settingByProgram_ = false;
}

int TListBox::SelCount() const { return static_cast<int>(listWidget(this)->selectedItems().size()); }

void TListBox::SetSorted(bool sorted) {
  sorted_ = sorted;
  // Sorts what is there now; later texts are placed by Add. Turning sorting off leaves the order
  // as it is.
  if (sorted) listWidget(this)->sortItems();
}

// Finds the item under a point just inside the top left corner; an empty list gives -1.
int TListBox::TopIndex() const { return listWidget(this)->indexAt(QPoint(1, 1)).row(); }

void TListBox::SetTopIndex(int index) {
  if (QListWidgetItem* item = listWidget(this)->item(index))
    listWidget(this)->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

int TListBox::ItemAtPos(QPoint pos, bool existing) const {
  const int row = listWidget(this)->indexAt(pos).row();
  if (row >= 0 || existing) return row;
  return Count();
}

QRect TListBox::ItemRect(int index) const {
  const QListWidgetItem* item = listWidget(this)->item(index);
  return item ? listWidget(this)->visualItemRect(item) : QRect();
}

// Three rows of 16 pixels and a frame of 1 give 3 * 16 + 2 * 1 = 50; an empty list gives the frame
// alone.
int TListBox::HeightForItems() const {
  const QListWidget* list = listWidget(this);
  int rows = 0;
  for (int i = 0; i < list->count(); ++i) rows += list->sizeHintForRow(i);
  return rows + 2 * list->frameWidth();
}

void TListBox::SetStyle(TListBoxStyle style) {
  style_ = style;
  QListWidget* list = listWidget(this);
  // The callbacks ask DrawItem and ItemHeight() at the time of drawing or measuring, so a later
  // SetItemHeight needs no new delegate. The list owns the delegate as its parent.
  if (style == lbOwnerDrawFixed)
    list->setItemDelegate(new qy::ItemDelegate(
        list, this, [this](int index, QRect rect, TOwnerDrawState state) { DrawItem(index, rect, state); },
        [this] { return ItemHeight(); }));
  else
    list->setItemDelegate(new QStyledItemDelegate(list));
  list->doItemsLayout();
}

int TListBox::ItemHeight() const {
  // Zero or less means unset: a font 14 pixels high then gives 16.
  return itemHeight_ > 0 ? itemHeight_ : QFontMetrics(Font()->qfont()).height() + 2;
}

void TListBox::SetItemHeight(int height) {
  itemHeight_ = height;
  listWidget(this)->doItemsLayout();
}

void TListBox::DrawItem(int index, QRect rect, TOwnerDrawState state) {
  if (OnDrawItem && !Destroying()) {
    OnDrawItem(this, index, rect, state);
    return;
  }
  Canvas()->FillRect(rect);
  Canvas()->TextOut(rect.left() + 2, rect.top(), Items()->Strings(index));
}

void TListBox::ColorChanged() {
  TWinControl::ColorChanged();
  qy::setInputColor(listWidget(this), Color());
}

void TListBox::ItemAdded(int) {}

// ---- TCheckListBox

TCheckListBox::TCheckListBox(TComponent* AOwner) : TListBox(AOwner) {
  QListWidget* list = listWidget(this);
  // itemChanged also reports flags and check states set by code, hence the test of settingCheck_.
  QObject::connect(list, &QListWidget::itemChanged, list, [this] {
    if (!settingCheck_) qy::guarded([this] {
        if (OnClickCheck && !Destroying()) OnClickCheck(this);
      });
  });
}

void TCheckListBox::ItemAdded(int index) {
  settingCheck_ = true;
  if (QListWidgetItem* item = listWidget(this)->item(index)) {
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Qt draws a check box only for an item that has a check state; the flag alone would not show
    // one.
    item->setCheckState(Qt::Unchecked);
  }
  settingCheck_ = false;
}

bool TCheckListBox::Checked(int index) const {
  const QListWidgetItem* item = listWidget(this)->item(index);
  return item && item->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int index, bool checked) {
  settingCheck_ = true;
  if (QListWidgetItem* item = listWidget(this)->item(index)) item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  settingCheck_ = false;
}
