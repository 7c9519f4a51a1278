/*
 * Shows a caption in a QLabel after resolving its ampersands and line ends. displayText() feeds
 * both the label and the automatic size, so the measured text is the one shown. The label wraps
 * words, while the measurement breaks only at the caption's own line ends.
 */
#include "platform/widgets/static_text.h"

#include <QFontMetrics>
#include <QLabel>

#include "platform/widgets/qt_access.h"
#include "platform/widgets/widget_bridge.h"

namespace {
// The cast relies on the constructor handing the base class a Bridge<QLabel>.
QLabel* textLabel(const TStaticText* control) { return static_cast<QLabel*>(qy::qtWidget(control)); }
}  // namespace

TStaticText::TStaticText(TComponent* AOwner) : TWinControl(AOwner, new qy::Bridge<QLabel>) {
  SetParentColor(true);
  QLabel* label = textLabel(this);
  // Keeps Qt from reading markup in a caption, so "<b>" appears literally.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  SetBounds(0, 0, 65, 17);
  SetAutoSize(true);
}

// "Save && &Quit" becomes "Save & Quit", and a lone "&" at the end vanishes. CR LF is replaced
// before CR, otherwise each pair would turn into two line breaks.
QString TStaticText::displayText() const {
  QString text;
  const QString caption = Caption();
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&')) {
      if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) text += caption[++i];
      continue;
    }
    text += caption[i];
  }
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

void TStaticText::CaptionChanged() {
  const QString text = displayText();
  textLabel(this)->setText(text);
  textLabel(this)->setAccessibleName(text);
}

QSize TStaticText::AutoSizeExtent() const {
  const QString text = displayText();
  const QFontMetrics metrics(Font()->qfont(), textLabel(this));
  // The huge rectangle leaves the width unrestricted, and a blank stands in for an empty text so
  // that it still has a line's height.
  const QRect bounds = metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, text.isEmpty() ? QStringLiteral(" ") : text);
  const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
  return QSize(bounds.width(), std::max(bounds.height(), lines * metrics.height()));
}

void TStaticText::SetTransparent(bool transparent) {
  transparent_ = transparent;
  SetFillsBackground(!transparent);
  Invalidate();
}
