/*
 * Builds check boxes, radio buttons and radio groups on Qt's buttons. The single controls keep
 * their state in the Qt widget alone, and its change signals lead to Click(). A group instead
 * keeps its own texts and item index: edits through Items() go to RadioGroupItems, which changes
 * the texts and calls rebuild() to make new buttons, and arrange() then places them. User clicks
 * and program calls both change the index through SetItemIndex(), which ends in Click().
 */
#include "platform/widgets/check_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QRadioButton>

#include "platform/widgets/qt_access.h"
#include "platform/widgets/widget_bridge.h"

namespace {

// A click anywhere on the control counts, not only on box and caption.
template <class W>
class WholeAreaButton : public qy::Bridge<W> {
 public:
  WholeAreaButton() { this->setClicksOnRelease(false); }

 protected:
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

QCheckBox* checkWidget(const TCheckBox* box) { return static_cast<QCheckBox*>(qy::qtWidget(box)); }
QRadioButton* radioWidget(const TRadioButton* button) { return static_cast<QRadioButton*>(qy::qtWidget(button)); }

// Width of an indicator with its caption, for AutoSize.
QSize captionExtent(QAbstractButton* button, int height) { return QSize(button->sizeHint().width(), height); }

}  // namespace

// ---- TCheckBox

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner, new WholeAreaButton<QCheckBox>) {
  QCheckBox* box = checkWidget(this);
  // The box fills with its colour, as other controls do, not with the
  // style's button colour.
  box->setBackgroundRole(QPalette::Window);
  SetTabStop(true);
  SetParentColor(true);
  SetBounds(0, 0, 97, 17);
  // The signal comes from user and program alike, but only on a real change: setting the state the
  // box already has does not reach Click().
  QObject::connect(box, &QCheckBox::stateChanged, box, [this] { qy::guarded([this] { Click(); }); });
}

TCheckBoxState TCheckBox::State() const {
  switch (checkWidget(this)->checkState()) {
    case Qt::Checked: return cbChecked;
    case Qt::PartiallyChecked: return cbGrayed;
    default: return cbUnchecked;
  }
}

void TCheckBox::SetState(TCheckBoxState state) {
  const Qt::CheckState qtState = state == cbChecked  ? Qt::Checked
                                 : state == cbGrayed ? Qt::PartiallyChecked
                                                     : Qt::Unchecked;
  // Setting Qt::PartiallyChecked also switches the Qt box to three states, so AllowGrayed()
  // returns true after SetState(cbGrayed).
  checkWidget(this)->setCheckState(qtState);
}

bool TCheckBox::AllowGrayed() const { return checkWidget(this)->isTristate(); }
void TCheckBox::SetAllowGrayed(bool allow) { checkWidget(this)->setTristate(allow); }

void TCheckBox::CaptionChanged() { checkWidget(this)->setText(Caption()); }

// Only the width follows the caption; the height is handed back as it is.
QSize TCheckBox::AutoSizeExtent() const { return captionExtent(checkWidget(this), Height()); }

// ---- TRadioButton

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner, new WholeAreaButton<QRadioButton>) {
  QRadioButton* button = radioWidget(this);
  button->setBackgroundRole(QPalette::Window);
  SetTabStop(true);
  SetParentColor(true);
  SetBounds(0, 0, 113, 17);
  QObject::connect(button, &QRadioButton::toggled, button, [this](bool on) {
    // When the choice moves, both the old and the new button toggle. Only the one going on calls
    // Click(), so one change does not count twice.
    if (on) qy::guarded([this] { Click(); });
  });
}

bool TRadioButton::Checked() const { return radioWidget(this)->isChecked(); }
void TRadioButton::SetChecked(bool checked) { radioWidget(this)->setChecked(checked); }

void TRadioButton::CaptionChanged() { radioWidget(this)->setText(Caption()); }

QSize TRadioButton::AutoSizeExtent() const { return captionExtent(radioWidget(this), Height()); }

// ---- TRadioGroup

class RadioGroupItems : public TStrings {
 public:
  explicit RadioGroupItems(TRadioGroup* group) : group_(group) {}

  int Count() const override { return static_cast<int>(group_->texts_.size()); }
  // value() gives an empty string for an index out of range, so reading needs no check of its own.
  QString Strings(int index) const override { return group_->texts_.value(index); }
  void SetStrings(int index, const QString& text) override {
    if (index < 0 || index >= Count()) return;
    group_->texts_[index] = text;
    group_->rebuild();
  }
  void Insert(int index, const QString& text) override {
    // An index out of range is pulled to the nearest end: 99 in a list of three appends, -1 puts
    // the text first.
    group_->texts_.insert(std::clamp(index, 0, Count()), text);
    group_->rebuild();
  }
  void Delete(int index) override {
    if (index < 0 || index >= Count()) return;
    group_->texts_.removeAt(index);
    group_->rebuild();
  }
  void Clear() override {
    group_->texts_.clear();
    group_->rebuild();
  }

 private:
  TRadioGroup* group_;
};

namespace {
QList<QRadioButton*> groupButtons(const TRadioGroup* group) {
  // Direct children only, so that radio buttons nested deeper in the group are left out. They come
  // in the order of creation, which rebuild() makes the order of texts_.
  return qy::qtWidget(group)->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
}
}  // namespace

// items_ is declared before texts_ and so is built first; the RadioGroupItems constructor may
// store the group's pointer but not use the texts yet.
TRadioGroup::TRadioGroup(TComponent* AOwner) : TGroupBox(AOwner), items_(std::make_unique<RadioGroupItems>(this)) {
  SetTabStop(true);
}

TRadioGroup::~TRadioGroup() = default;

// Replaces the buttons with new ones made from texts_. Font and enabled state are copied by hand,
// as they are on later changes, because these are plain Qt buttons and not controls of the
// toolkit.
void TRadioGroup::rebuild() {
  QWidget* frame = qy::qtWidget(this);
  for (QRadioButton* button : groupButtons(this)) delete button;
  // The button group is made once and used again; deleted buttons leave it by themselves.
  auto* exclusive = frame->findChild<QButtonGroup*>();
  if (!exclusive) exclusive = new QButtonGroup(frame);
  for (qsizetype i = 0; i < texts_.size(); ++i) {
    auto* button = new QRadioButton(texts_[i], frame);
    button->setFont(Font()->qfont());
    button->setEnabled(Enabled());
    exclusive->addButton(button, static_cast<int>(i));
    // Listens to clicked, which setChecked() does not emit, so marking a button from code does not
    // come back into SetItemIndex().
    QObject::connect(button, &QRadioButton::clicked, button, [this, i] {
      qy::guarded([this, i] { SetItemIndex(static_cast<int>(i)); });
    });
    button->show();
  }
  // An index past the end of a shortened list falls back to none. Neither this nor the marking
  // below calls Click().
  if (itemIndex_ >= texts_.size()) itemIndex_ = -1;
  if (itemIndex_ >= 0) groupButtons(this).at(itemIndex_)->setChecked(true);
  arrange();
}

void TRadioGroup::arrange() {
  // The items fill the inside of the frame in columns, top to bottom.
  const QList<QRadioButton*> buttons = groupButtons(this);
  // Without buttons rows would be 0, and the placing below divides by it.
  if (buttons.isEmpty()) return;
  const QRect inside = AlignClientRect().adjusted(6, 0, -2, -2);
  const int columns = std::max(1, columns_);
  // Rounds up: five items in two columns give (5 + 1) / 2 = 3 rows, so items 0 to 2 fill the first
  // column and 3 and 4 the second.
  const int rows = static_cast<int>((buttons.size() + columns - 1) / columns);
  const int width = inside.width() / columns;
  // A row is never lower than a line of text plus 4, so in a small frame the buttons run past the
  // bottom instead of overlapping.
  const int height = std::max(QFontMetrics(Font()->qfont()).height() + 4, inside.height() / std::max(1, rows));
  for (qsizetype i = 0; i < buttons.size(); ++i) {
    const int column = static_cast<int>(i) / rows, row = static_cast<int>(i) % rows;
    buttons[i]->setGeometry(inside.left() + column * width, inside.top() + row * height, width, height);
  }
}

void TRadioGroup::SetItemIndex(int index) {
  if (index < -1 || index >= texts_.size()) index = -1;
  // Choosing the current item again ends here, without a Click().
  if (index == itemIndex_) return;
  // Stored before Click(), so that a handler reading ItemIndex() gets the new value.
  itemIndex_ = index;
  const QList<QRadioButton*> buttons = groupButtons(this);
  auto* exclusive = qy::qtWidget(this)->findChild<QButtonGroup*>();
  if (index < 0 && exclusive) {
    // An exclusive group does not let its checked button be unchecked, so exclusion is lifted
    // while the buttons are cleared.
    exclusive->setExclusive(false);
    for (QRadioButton* button : buttons) button->setChecked(false);
    exclusive->setExclusive(true);
  } else if (index >= 0) {
    buttons.at(index)->setChecked(true);
  }
  Click();
}

void TRadioGroup::SetColumns(int columns) {
  // At least one column and at most 16; only the places change, so the buttons are kept.
  columns_ = std::clamp(columns, 1, 16);
  arrange();
}

void TRadioGroup::Resized() {
  arrange();
  TGroupBox::Resized();
}

void TRadioGroup::FontChanged() {
  TGroupBox::FontChanged();
  for (QRadioButton* button : groupButtons(this)) button->setFont(Font()->qfont());
  arrange();
}

void TRadioGroup::EnabledChanged() {
  for (QRadioButton* button : groupButtons(this)) button->setEnabled(Enabled());
}
