#include "platform/widgets/static_text.h"

#include <QFontMetrics>

TStaticText::TStaticText(TComponent* AOwner) : QtControl(AOwner) {
  SetParentColor(true);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(true);
  SetBounds(0, 0, 65, 17);
  SetAutoSize(true);
}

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
  setText(text);
  setAccessibleName(text);
}

QSize TStaticText::AutoSizeExtent() const {
  const QString text = displayText();
  const QFontMetrics metrics(Font()->qfont(), qtWidget());
  const QRect bounds = metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, text.isEmpty() ? QStringLiteral(" ") : text);
  const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
  return QSize(bounds.width(), std::max(bounds.height(), lines * metrics.height()));
}
