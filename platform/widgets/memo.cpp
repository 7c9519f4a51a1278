/*
 * Wraps a QPlainTextEdit as a multi-line edit whose text lives in the Qt widget alone. Qt
 * separates lines with a single line feed, so text is converted on the way in by SetText and on
 * the way out by Text() and SelText(). MemoLines offers the same text as a list: a change splits
 * the whole text, alters the list and writes all of it back. Typed and set text alike reach
 * Change() through Qt's textChanged signal.
 */
#include "platform/widgets/memo.h"

#include <QPlainTextEdit>
#include <QTextBlock>

#include "platform/widgets/qt_access.h"
#include "platform/widgets/widget_bridge.h"

namespace {

QPlainTextEdit* textEdit(const TMemo* memo) { return static_cast<QPlainTextEdit*>(qy::qtWidget(memo)); }

class MemoLines : public TStrings {
 public:
  explicit MemoLines(TMemo* memo) : memo_(memo) {}

  int Count() const override { return static_cast<int>(lines().size()); }
  // value() gives an empty string for an index out of range.
  QString Strings(int index) const override { return lines().value(index); }
  void SetStrings(int index, const QString& text) override {
    QStringList all = lines();
    if (index < 0 || index >= all.size()) return;
    all[index] = text;
    write(all);
  }
  void Insert(int index, const QString& text) override {
    QStringList all = lines();
    all.insert(std::clamp(index, 0, static_cast<int>(all.size())), text);
    write(all);
  }
  void Delete(int index) override {
    QStringList all = lines();
    if (index < 0 || index >= all.size()) return;
    all.removeAt(index);
    write(all);
  }
  void Clear() override { textEdit(memo_)->setPlainText(QString()); }

 private:
  QStringList lines() const {
    const QString text = textEdit(memo_)->toPlainText();
    if (text.isEmpty()) return {};
    QStringList all = text.split(QLatin1Char('\n'));
    // A final line feed ends the last line and starts no new one: "a", line feed, line feed splits
    // into "a", "" and "", of which "a" and "" remain.
    if (all.last().isEmpty()) all.removeLast();
    return all;
  }
  void write(const QStringList& all) { textEdit(memo_)->setPlainText(all.join(QLatin1Char('\n'))); }

  TMemo* memo_;
};

}  // namespace

TMemo::TMemo(TComponent* AOwner)
    : TWinControl(AOwner, new qy::Bridge<QPlainTextEdit>), lines_(std::make_unique<MemoLines>(this)) {
  QPlainTextEdit* edit = textEdit(this);
  edit->viewport()->setMouseTracking(true);
  SetTabStop(true);
  SetColor(clWindow);
  SetWantTabs(false);
  SetScrollBars(ssNone);
  SetBounds(0, 0, 185, 89);
  // Connected last, so the setup above does not reach Change().
  QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] { qy::guarded([this] { Change(); }); });
}

TMemo::~TMemo() = default;

QString TMemo::Text() const {
  return textEdit(this)->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void TMemo::SetText(const QString& text) {
  QString plain = text;
  // The pairs go first; otherwise CR LF would turn into two line breaks.
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // setPlainText resets the cursor and the undo history, so equal text is left alone and fires no
  // OnChange.
  if (plain != textEdit(this)->toPlainText()) textEdit(this)->setPlainText(plain);
}

bool TMemo::ReadOnly() const { return textEdit(this)->isReadOnly(); }
void TMemo::SetReadOnly(bool readOnly) { textEdit(this)->setReadOnly(readOnly); }

void TMemo::SetWordWrap(bool wordWrap) {
  wordWrap_ = wordWrap;
  textEdit(this)->setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetScrollBars(TScrollStyle scrollBars) {
  scrollBars_ = scrollBars;
  const bool vertical = scrollBars == ssVertical || scrollBars == ssBoth;
  const bool horizontal = scrollBars == ssHorizontal || scrollBars == ssBoth;
  textEdit(this)->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  textEdit(this)->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetWantTabs(bool want) {
  wantTabs_ = want;
  // Qt must hear of it as well as WantsKey(), which reads wantTabs_.
  textEdit(this)->setTabChangesFocus(!want);
}

bool TMemo::WantsKey(TKeyCode key) const {
  return (key == VK_RETURN && wantReturns_) || (key == VK_TAB && wantTabs_);
}

int TMemo::SelStart() const { return textEdit(this)->textCursor().selectionStart(); }

void TMemo::SetSelStart(int start) {
  QTextCursor cursor = textEdit(this)->textCursor();
  // Moves the anchor along, which drops any selection; so set the start before the length.
  cursor.setPosition(start);
  textEdit(this)->setTextCursor(cursor);
}

int TMemo::SelLength() const {
  const QTextCursor cursor = textEdit(this)->textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}

void TMemo::SetSelLength(int length) {
  QTextCursor cursor = textEdit(this)->textCursor();
  const int start = cursor.selectionStart();
  cursor.setPosition(start);
  // The anchor stays at the start while the cursor moves on: start 2 and length 3 select from 2 to
  // 5, and SelStart() still gives 2.
  cursor.setPosition(start + length, QTextCursor::KeepAnchor);
  textEdit(this)->setTextCursor(cursor);
}

QString TMemo::SelText() const {
  // Qt marks line breaks in selected text with the paragraph separator, not with a line feed as in
  // toPlainText().
  return textEdit(this)->textCursor().selectedText().replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
}

void TMemo::SelectAll() { textEdit(this)->selectAll(); }
void TMemo::CopyToClipboard() { textEdit(this)->copy(); }
void TMemo::CutToClipboard() { textEdit(this)->cut(); }
void TMemo::PasteFromClipboard() { textEdit(this)->paste(); }
void TMemo::Undo() { textEdit(this)->undo(); }

void TMemo::Change() {
  if (OnChange && !Destroying()) OnChange(this);
}

void TMemo::ColorChanged() {
  TWinControl::ColorChanged();
  qy::setInputColor(textEdit(this), Color());
}
