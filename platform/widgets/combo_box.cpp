/*
 * Puts the combo box control on a QComboBox, which holds the items, the choice and the text; the
 * control adds only style, sorting and length limit. ComboBoxItems is a view onto the widget's
 * items and keeps no copy. Choices and typing come in through Qt signals and end in Click, Select
 * or Change, while changes of choice or text by the program run with the widget's signals blocked.
 * Calls from Qt into handlers go through qy::guarded.
 */
#include "platform/widgets/combo_box.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>

#include "platform/widgets/item_delegate.h"
#include "platform/widgets/qt_access.h"
#include "platform/widgets/widget_bridge.h"

// The combo box's widget tells when its list opens and closes.
class ComboWidget : public qy::Bridge<QComboBox> {
 public:
  // OnDropDown runs before the list opens, so a handler can still fill the items it will show.
  void showPopup() override {
    if (auto* box = dynamic_cast<TComboBox*>(control()))
      qy::guarded([box] {
        if (box->OnDropDown && !box->Destroying()) box->OnDropDown(box);
      });
    Bridge<QComboBox>::showPopup();
  }
  void hidePopup() override {
    Bridge<QComboBox>::hidePopup();
    // The cast gives null when no control is attached or its TComboBox part is already destroyed,
    // and then no handler is sought.
    if (auto* box = dynamic_cast<TComboBox*>(control()))
      qy::guarded([box] {
        if (box->OnCloseUp && !box->Destroying()) box->OnCloseUp(box);
      });
  }
};

namespace {
QComboBox* comboWidget(const TComboBox* box) { return static_cast<QComboBox*>(qy::qtWidget(box)); }
}  // namespace

class ComboBoxItems : public TStrings {
 public:
  explicit ComboBoxItems(TComboBox* box) : box_(box) {}

  int Count() const override { return comboWidget(box_)->count(); }
  QString Strings(int index) const override { return comboWidget(box_)->itemText(index); }
  void SetStrings(int index, const QString& text) override { comboWidget(box_)->setItemText(index, text); }
  void Insert(int index, const QString& text) override {
    // An index outside the list is moved to its nearer end: with three items, 10 inserts at 3 and
    // -1 at 0.
    keepingText([&] { comboWidget(box_)->insertItem(std::clamp(index, 0, Count()), text); });
  }
  int Add(const QString& text) override {
    // The sorted position is right only while the items are in order already; Insert itself places
    // an item wherever it is told.
    const int at = box_->sorted_ ? qy::sortedPosition(toStringList(), text) : Count();
    Insert(at, text);
    return at;
  }
  void Delete(int index) override {
    keepingText([&] { comboWidget(box_)->removeItem(index); });
  }
  void Clear() override {
    keepingText([&] { comboWidget(box_)->clear(); });
  }

 private:
  // Changing the items leaves an edit's text as it was.
  template <class Fn>
  void keepingText(Fn&& fn) {
    QComboBox* combo = comboWidget(box_);
    // Qt may move the current index when items come or go, and with it the text of the edit, so
    // the text is taken before and put back after.
    const QString text = combo->currentText();
    // The earlier state is restored at the end rather than plain false, so a caller that had
    // blocked the signals keeps them blocked.
    const bool blocked = combo->blockSignals(true);
    fn();
    if (combo->isEditable()) combo->setEditText(text);
    combo->blockSignals(blocked);
  }

  TComboBox* box_;
};

TComboBox::TComboBox(TComponent* AOwner)
    : TWinControl(AOwner, new ComboWidget), items_(std::make_unique<ComboBoxItems>(this)) {
  QComboBox* combo = comboWidget(this);
  // OnClick tells a choice, not every click.
  static_cast<ComboWidget*>(combo)->setClicksOnRelease(false);
  combo->setInsertPolicy(QComboBox::NoInsert);
  SetTabStop(true);
  SetColor(clWindow);
  SetStyle(csDropDown);
  SetBounds(0, 0, 145, 21);
  // Qt emits activated for the user's choice and not for setCurrentIndex, even when the same item
  // is chosen again.
  QObject::connect(combo, &QComboBox::activated, combo, [this] {
    qy::guarded([this] {
      Click();
      Select();
    });
  });
}

TComboBox::~TComboBox() = default;

int TComboBox::ItemIndex() const { return comboWidget(this)->currentIndex(); }

void TComboBox::SetItemIndex(int index) {
  QComboBox* combo = comboWidget(this);
  const bool blocked = combo->blockSignals(true);
  // An index outside the list clears the choice, as -1 does.
  combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
  combo->blockSignals(blocked);
}

QString TComboBox::Text() const { return comboWidget(this)->currentText(); }

void TComboBox::SetText(const QString& text) {
  QComboBox* combo = comboWidget(this);
  const bool blocked = combo->blockSignals(true);
  // Without an edit the text has to be one of the items: it is matched whole, ignoring case, and
  // no match clears the choice.
  if (combo->isEditable())
    combo->setEditText(text);
  else
    combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString));
  combo->blockSignals(blocked);
}

void TComboBox::SetStyle(TComboBoxStyle style) {
  style_ = style;
  QComboBox* combo = comboWidget(this);
  combo->setEditable(style == csDropDown);
  if (QLineEdit* line = combo->lineEdit()) {
    // A maxLength_ of 0 means no limit set, for which the edit gets QLineEdit's own default of
    // 32767.
    line->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
    QObject::connect(line, &QLineEdit::textEdited, combo, [this] { qy::guarded([this] { Change(); }); });
  }
  if (style == csOwnerDrawFixed)
    combo->view()->setItemDelegate(new qy::ItemDelegate(
        combo->view(), this, [this](int index, QRect rect, TOwnerDrawState state) { DrawItem(index, rect, state); },
        [this] { return QFontMetrics(Font()->qfont()).height() + 2; }));
}

// Turning sorting on orders the present items once, and Add keeps the order from then on. Turning
// it off leaves them where they are.
void TComboBox::SetSorted(bool sorted) {
  sorted_ = sorted;
  if (sorted) comboWidget(this)->model()->sort(0);
}

int TComboBox::DropDownCount() const { return comboWidget(this)->maxVisibleItems(); }
void TComboBox::SetDropDownCount(int count) { comboWidget(this)->setMaxVisibleItems(std::max(1, count)); }

bool TComboBox::DroppedDown() const { return comboWidget(this)->view()->isVisible(); }

void TComboBox::SetDroppedDown(bool dropped) {
  // Asking for the state the list is in already does nothing, so OnDropDown and OnCloseUp do not
  // fire for it.
  if (dropped == DroppedDown()) return;
  if (dropped)
    comboWidget(this)->showPopup();
  else
    comboWidget(this)->hidePopup();
}

void TComboBox::SetMaxLength(int length) {
  // Kept in the member as well, since a style without an edit has nowhere to put it; SetStyle
  // applies it once there is an edit.
  maxLength_ = std::max(0, length);
  if (QLineEdit* line = comboWidget(this)->lineEdit()) line->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

void TComboBox::Change() {
  if (OnChange && !Destroying()) OnChange(this);
}

void TComboBox::Select() {
  if (Destroying()) return;
  if (OnSelect)
    OnSelect(this);
  else
    Change();
}

void TComboBox::DrawItem(int index, QRect rect, TOwnerDrawState state) {
  if (OnDrawItem && !Destroying()) {
    OnDrawItem(this, index, rect, state);
    return;
  }
  Canvas()->FillRect(rect);
  Canvas()->TextOut(rect.left() + 2, rect.top(), Items()->Strings(index));
}

// A new caption becomes the text; in a list without an edit it therefore chooses the item of that
// name.
void TComboBox::CaptionChanged() { SetText(Caption()); }

void TComboBox::ColorChanged() {
  TWinControl::ColorChanged();
  qy::setInputColor(comboWidget(this), Color());
}
