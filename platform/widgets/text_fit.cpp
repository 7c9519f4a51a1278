#include "platform/widgets/text_fit.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace qy {

namespace {

TextFitWatch* watch = nullptr;

const QWidget* paintedWidget(QPainter* painter) { return dynamic_cast<const QWidget*>(painter->device()); }

// A pixel of advance or line spacing beyond the area cuts no glyph; an
// area without width is a column or control hidden on purpose.
bool cut(const QRect& area, QSize needed) {
  return area.width() > 0 && (needed.width() > area.width() + 1 || needed.height() > area.height() + 1);
}

}  // namespace

TextFitWatch::TextFitWatch() { watch = this; }

TextFitWatch::~TextFitWatch() { watch = nullptr; }

void noteOverflow(TextOverflow overflow) {
  if (watch) watch->overflows_.push_back(std::move(overflow));
}

void noteTextPlaced(QPainter* painter, const QRect& rect, const QString& text) {
  if (!watch || !painter || text.trimmed().isEmpty() || rect.isEmpty()) return;
  watch->placed_.push_back({paintedWidget(painter), text, painter->transform().mapRect(rect)});
}

void noteTextDrawn(QPainter* painter, const QRect& area, int qtFlags, const QString& text) {
  if (!watch || !painter || text.trimmed().isEmpty()) return;
  const QRect needed = painter->boundingRect(area, qtFlags, text);
  if (cut(area, needed.size())) noteOverflow({paintedWidget(painter), text, area, needed.size()});
  if (text.contains(u'\n') && (qtFlags & Qt::TextWordWrap))
    if (const QRect lines = painter->boundingRect(area, qtFlags & ~Qt::TextWordWrap, text); cut(area, {lines.width(), 0}))
      watch->linesBroken_.push_back({paintedWidget(painter), text, area, lines.size()});
  // What is painted of it: the text is clipped to its area; blanks that
  // pad a line on one side take no room.
  QRect glyphs = needed;
  if (!text.contains(u'\n') && !(qtFlags & Qt::TextWordWrap)) {
    const QFontMetrics metrics = painter->fontMetrics();
    qsizetype leading = 0;
    while (leading < text.size() && text[leading] == u' ') ++leading;
    qsizetype trailing = 0;
    while (trailing < text.size() - leading && text[text.size() - 1 - trailing] == u' ') ++trailing;
    glyphs.adjust(metrics.horizontalAdvance(text.left(leading)), 0, -metrics.horizontalAdvance(text.right(trailing)), 0);
  }
  noteTextPlaced(painter, qtFlags & Qt::TextDontClip ? glyphs : glyphs & area, text);
}

void noteTextClipped(QPainter* painter, const QRect& area, int x, const QString& text) {
  if (!watch || !painter || text.trimmed().isEmpty()) return;
  const int width = painter->fontMetrics().horizontalAdvance(text);
  // The text as wide as the area would need to be to show it whole from x.
  const int needs = std::max(x + width, area.left() + area.width()) - std::min(x, area.left());
  const QSize needed(needs, area.height());
  if (cut(area, needed)) noteOverflow({paintedWidget(painter), text, area, needed});
  noteTextPlaced(painter, QRect(x, area.top(), width, area.height()) & area, text);
}

}  // namespace qy
