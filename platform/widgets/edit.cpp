/*
 * Puts the control's interface over a QLineEdit, which itself holds the text, the selection, the
 * hint and the read-only state. Text set by the program passes through cased(), typed characters
 * through KeyPress, and the widget's textChanged signal leads to Change. How the focus came is
 * noted in focusInEvent and used in DoEnter.
 */
#include "platform/widgets/edit.h"

#include <QFocusEvent>
#include <QLineEdit>

#include "platform/widgets/qt_access.h"
#include "platform/widgets/widget_bridge.h"

namespace {

// The line edit, which remembers why it got the focus last: the control
// selects its text on entering unless a mouse click brought the focus.
class LineEdit : public qy::Bridge<QLineEdit> {
 public:
  bool byMouse = false;

 protected:
  void focusInEvent(QFocusEvent* e) override {
    // Noted before the base handler runs, so that DoEnter finds the reason of this focus and not
    // of the last one.
    byMouse = e->reason() == Qt::MouseFocusReason;
    qy::Bridge<QLineEdit>::focusInEvent(e);
  }
};

// The cast is unchecked: it holds because the constructor gives the control a LineEdit.
LineEdit* lineEdit(const TEdit* edit) { return static_cast<LineEdit*>(qy::qtWidget(edit)); }

}  // namespace

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner, new LineEdit) {
  QLineEdit* line = lineEdit(this);
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 121, 21);
  QObject::connect(line, &QLineEdit::textChanged, line, [this] { qy::guarded([this] { Change(); }); });
}

QString TEdit::Text() const { return lineEdit(this)->text(); }

void TEdit::SetText(const QString& text) {
  const QString shown = cased(text);
  // Setting the same text again would move the caret to the end and drop the selection.
  if (shown != Text()) lineEdit(this)->setText(shown);
}

bool TEdit::ReadOnly() const { return lineEdit(this)->isReadOnly(); }
void TEdit::SetReadOnly(bool readOnly) { lineEdit(this)->setReadOnly(readOnly); }

void TEdit::SetMaxLength(int length) {
  maxLength_ = std::max(0, length);
  // 32767 is Qt's own default limit, so 0 or a negative length brings that back.
  lineEdit(this)->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

void TEdit::SetCharCase(TEditCharCase charCase) {
  charCase_ = charCase;
  // Text already there is converted too; going back to ecNormal leaves it as it stands.
  SetText(Text());
}

QString TEdit::cased(const QString& text) const {
  switch (charCase_) {
    case ecUpperCase: return text.toUpper();
    case ecLowerCase: return text.toLower();
    default: return text;
  }
}

void TEdit::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  const Qt::Alignment horizontal = alignment == taRightJustify ? Qt::AlignRight
                                   : alignment == taCenter     ? Qt::AlignHCenter
                                                               : Qt::AlignLeft;
  lineEdit(this)->setAlignment(horizontal | Qt::AlignVCenter);
}

void TEdit::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  lineEdit(this)->setFrame(style != bsNone);
}

QString TEdit::TextHint() const { return lineEdit(this)->placeholderText(); }
void TEdit::SetTextHint(const QString& hint) { lineEdit(this)->setPlaceholderText(hint); }

void TEdit::SetMargins(int left, int right) { lineEdit(this)->setTextMargins(left, 0, right, 0); }

int TEdit::SelStart() const {
  QLineEdit* line = lineEdit(this);
  // Qt reports -1 as the selection's start when nothing is selected, so the caret's position
  // stands in.
  return line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
}

void TEdit::SetSelStart(int start) { lineEdit(this)->setCursorPosition(start); }

int TEdit::SelLength() const { return lineEdit(this)->selectionLength(); }

// The start must be set first: SetSelStart(2), then SetSelLength(3) selects the characters 2 to 4.
void TEdit::SetSelLength(int length) { lineEdit(this)->setSelection(SelStart(), length); }

QString TEdit::SelText() const { return lineEdit(this)->selectedText(); }

void TEdit::SelectAll() { lineEdit(this)->selectAll(); }

void TEdit::DoEnter() {
  // Qt selects on Tab by itself; the edit decides alone.
  LineEdit* line = lineEdit(this);
  // After a mouse click neither branch runs, so the caret stays where the click puts it.
  if (!line->byMouse) {
    if (autoSelect_)
      line->selectAll();
    else
      line->deselect();
  }
  TWinControl::DoEnter();
}

void TEdit::Change() {
  // A handler is not called with a sender that is already being taken down.
  if (OnChange && !Destroying()) OnChange(this);
}

void TEdit::KeyPress(QChar& key) {
  // The base goes first, so a key it replaces is converted as well.
  TWinControl::KeyPress(key);
  if (charCase_ == ecUpperCase) key = key.toUpper();
  if (charCase_ == ecLowerCase) key = key.toLower();
}

void TEdit::CaptionChanged() { SetText(Caption()); }

void TEdit::ColorChanged() {
  TWinControl::ColorChanged();
  qy::setInputColor(lineEdit(this), Color());
}
