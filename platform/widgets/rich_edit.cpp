/*
 * Puts two Qt text widgets behind the control interface, a QTextEdit for editing and a
 * QTextBrowser for showing pages. Each constructor hands TWinControl a bridge of its Qt class, and
 * the accessors below cast it back, so text, caret and page history live in the Qt widget and no
 * second copy has to be kept in step. Plain text set or read as a whole changes its line breaks on
 * the way: LF inside, CR LF outside. Qt signals come back through qy::guarded to the program's
 * handlers. Pages asked for by the program and links clicked pass the same test for a local file.
 */
#include "platform/widgets/rich_edit.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <algorithm>

#include "platform/widgets/qt_access.h"
#include "platform/widgets/widget_bridge.h"

namespace {

// The cast is unchecked and holds only because the constructor passes a bridge of this same Qt
// class; change both together.
QTextEdit* richEdit(const TRichEdit* edit) { return static_cast<QTextEdit*>(qy::qtWidget(edit)); }
QTextBrowser* pageView(const TPageView* view) { return static_cast<QTextBrowser*>(qy::qtWidget(view)); }

// The fragment is no part of the path tested, so page.html#part passes when page.html exists. A
// folder or a missing file fails.
bool isLocalPage(const QUrl& url) {
  return url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile();
}

}  // namespace

// ---- TRichEdit

TRichEdit::TRichEdit(TComponent* AOwner) : TWinControl(AOwner, new qy::Bridge<QTextEdit>) {
  QTextEdit* edit = richEdit(this);
  // Pasted text loses its formatting; SetDocument still brings formatting in, as it inserts
  // through a cursor.
  edit->setAcceptRichText(false);
  edit->setTabChangesFocus(true);
  edit->viewport()->setMouseTracking(true);
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 185, 89);
  // With edit as the context object the connection ends with the widget, and the Destroying test
  // keeps the handler from being called while the control is torn down.
  QObject::connect(edit, &QTextEdit::textChanged, edit, [this] {
    qy::guarded([this] {
      if (OnChange && !Destroying()) OnChange(this);
    });
  });
}

TRichEdit::~TRichEdit() = default;

QString TRichEdit::Text() const {
  return richEdit(this)->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void TRichEdit::SetText(const QString& text) {
  QString plain = text;
  // The pairs must go first: replacing single CRs first would turn one CR LF into two line breaks.
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  richEdit(this)->document()->setDefaultFont(richEdit(this)->font());
  richEdit(this)->setPlainText(plain);
}

QStringList TRichEdit::Lines() const {
  const QString text = richEdit(this)->toPlainText();
  // Splitting an empty string would give one empty entry, not an empty list.
  if (text.isEmpty()) return {};
  QStringList all = text.split(QLatin1Char('\n'));
  // Just one empty entry goes: "a\nb\n" gives a and b, while "a\n\n" gives a and an empty line.
  if (all.last().isEmpty()) all.removeLast();
  return all;
}

void TRichEdit::SetDocument(const QTextDocument& document) {
  // The edit keeps its own document; the content is copied in.
  QTextDocument* own = richEdit(this)->document();
  own->clear();
  QTextCursor(own).insertFragment(QTextDocumentFragment(&document));
  // The insertion counts as an edit, so without this Undo would take the loaded content away
  // again.
  own->clearUndoRedoStacks();
}

const QTextDocument& TRichEdit::Document() const { return *richEdit(this)->document(); }

bool TRichEdit::ReadOnly() const { return richEdit(this)->isReadOnly(); }
void TRichEdit::SetReadOnly(bool readOnly) { richEdit(this)->setReadOnly(readOnly); }

void TRichEdit::SetScrollBars(TScrollStyle scrollBars) {
  const bool vertical = scrollBars == ssVertical || scrollBars == ssBoth;
  const bool horizontal = scrollBars == ssHorizontal || scrollBars == ssBoth;
  richEdit(this)->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  richEdit(this)->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // Lines wrap at the control's width unless a horizontal bar is there to reach their ends.
  richEdit(this)->setLineWrapMode(horizontal ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
}

int TRichEdit::SelStart() const { return richEdit(this)->textCursor().selectionStart(); }

void TRichEdit::SetSelStart(int start) {
  QTextCursor cursor = richEdit(this)->textCursor();
  // characterCount includes the closing paragraph mark: "abc" counts 4, so the last caret position
  // is 3, and an empty document allows only 0. Moving the cursor this way also drops a selection.
  cursor.setPosition(std::clamp(start, 0, richEdit(this)->document()->characterCount() - 1));
  richEdit(this)->setTextCursor(cursor);
}

QString TRichEdit::SelText() const {
  // Qt separates paragraphs in a selection by U+2029, not by LF as toPlainText does.
  return richEdit(this)->textCursor().selectedText().replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
}

void TRichEdit::SelectAll() { richEdit(this)->selectAll(); }
void TRichEdit::CopyToClipboard() { richEdit(this)->copy(); }
void TRichEdit::CutToClipboard() { richEdit(this)->cut(); }
void TRichEdit::PasteFromClipboard() { richEdit(this)->paste(); }
void TRichEdit::Undo() { richEdit(this)->undo(); }

void TRichEdit::FontChanged() {
  TWinControl::FontChanged();
  richEdit(this)->document()->setDefaultFont(richEdit(this)->font());
}

bool TRichEdit::WantsKey(TKeyCode key) const { return key == VK_RETURN; }

// ---- TPageView

TPageView::TPageView(TComponent* AOwner) : TWinControl(AOwner, new qy::Bridge<QTextBrowser>) {
  QTextBrowser* view = pageView(this);
  // Links are followed here only to local files; the rest is handed out.
  view->setOpenLinks(false);
  view->setOpenExternalLinks(false);
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 185, 89);
  QObject::connect(view, &QTextBrowser::anchorClicked, view, [this](const QUrl& link) {
    qy::guarded([this, link] {
      const QUrl url = pageView(this)->source().resolved(link);
      if (isLocalPage(url))
        Navigate(url);
      else if (OnLinkClicked)
        OnLinkClicked(url);
    });
  });
}

TPageView::~TPageView() = default;

bool TPageView::Navigate(const QUrl& url) {
  // A refused address leaves the page shown and the history as they were.
  if (!isLocalPage(url)) return false;
  pageView(this)->setSource(url);
  return true;
}

QUrl TPageView::Source() const { return pageView(this)->source(); }
QString TPageView::PlainText() const { return pageView(this)->toPlainText(); }
void TPageView::Back() { pageView(this)->backward(); }
void TPageView::Forward() { pageView(this)->forward(); }
void TPageView::Reload() { pageView(this)->reload(); }
