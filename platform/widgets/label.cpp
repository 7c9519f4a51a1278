/*
 * Measures and draws a caption with the same font and line breaks, so that an automatically sized
 * label fits its text. Setters that affect the layout go through layoutChanged, which adjusts the
 * size before repainting. displayText and textFlags supply what Paint draws; AutoSizeExtent builds
 * its own flags, so a new flag that affects the extent must be added there too.
 */
#include "platform/widgets/label.h"
#include "platform/widgets/text_fit.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include "platform/widgets/qt_access.h"

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetParentColor(true);
  SetBounds(0, 0, 65, 17);
  SetAutoSize(true);
}

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  layoutChanged();
}

void TLabel::SetLayout(TTextLayout layout) {
  layout_ = layout;
  layoutChanged();
}

void TLabel::SetWordWrap(bool wordWrap) {
  wordWrap_ = wordWrap;
  layoutChanged();
}

void TLabel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  SetFillsBackground(!transparent);
}

void TLabel::SetShowAccelChar(bool show) {
  showAccelChar_ = show;
  layoutChanged();
}

void TLabel::layoutChanged() {
  AdjustSize();
  Invalidate();
}

void TLabel::CaptionChanged() {
  // The accessible name goes without accelerator marks: "&Save" is announced as "Save".
  qy::qtWidget(this)->setAccessibleName(QString(Caption()).remove(QLatin1Char('&')));
  Invalidate();
}

QString TLabel::displayText() const {
  QString text = Caption();
  // The pairs must go first; otherwise "\r\n" would turn into two line breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

int TLabel::textFlags() const {
  // Without this flag an ampersand is drawn as it stands instead of underlining the next
  // character.
  int flags = showAccelChar_ ? Qt::TextShowMnemonic : 0;
  if (wordWrap_) flags |= Qt::TextWordWrap;
  switch (alignment_) {
    case taLeftJustify: flags |= Qt::AlignLeft; break;
    case taRightJustify: flags |= Qt::AlignRight; break;
    case taCenter: flags |= Qt::AlignHCenter; break;
  }
  switch (layout_) {
    case tlTop: flags |= Qt::AlignTop; break;
    case tlCenter: flags |= Qt::AlignVCenter; break;
    case tlBottom: flags |= Qt::AlignBottom; break;
  }
  return flags;
}

QSize TLabel::AutoSizeExtent() const {
  QString text = displayText();
  // An empty label keeps the height of one line.
  if (text.isEmpty() || (showAccelChar_ && text == QStringLiteral("&"))) text += QLatin1Char(' ');
  const QFontMetrics metrics(Font()->qfont(), qy::qtWidget(this));
  // Alignment is left out, as only the extent counts here.
  const int flags = (showAccelChar_ ? Qt::TextShowMnemonic : 0) | (wordWrap_ ? Qt::TextWordWrap : 0);
  // Wrapped text is measured at the present width and only its height follows; unwrapped text gets
  // a width so large that it does not limit the line.
  const int width = wordWrap_ ? std::max(1, Width()) : 100000;
  const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 100000), flags, text);
  const int lines = std::max(1, static_cast<int>(text.count(QLatin1Char('\n'))) + 1);
  // Unwrapped text gets at least the full font height per line: 3 lines at 17 pixels make 51, even
  // if the bounding rectangle is lower.
  const int height = std::max(bounds.height(), wordWrap_ ? 0 : lines * metrics.height());
  return QSize(wordWrap_ ? Width() : bounds.width(), height);
}

void TLabel::Paint() {
  QPainter* painter = Canvas()->painter();
  painter->setFont(Font()->qfont());
  painter->setPen(qy::toQColor(Enabled() ? ReadableInk(Font()->Color(), ShownBackground()) : clGrayText));
  // Takes the same rectangle, flags and text as the drawText call below; keep the two in step.
  qy::noteTextDrawn(painter, ClientRect(), textFlags(), displayText());
  painter->drawText(ClientRect(), textFlags(), displayText());
}
