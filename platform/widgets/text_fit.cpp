#include "platform/widgets/text_fit.h"

#include <QPainter>
#include <QWidget>

namespace qy {

namespace {

TextFitWatch* watch = nullptr;

const QWidget* paintedWidget(QPainter* painter) { return dynamic_cast<const QWidget*>(painter->device()); }

}  // namespace

TextFitWatch::TextFitWatch() { watch = this; }

TextFitWatch::~TextFitWatch() { watch = nullptr; }

void noteOverflow(TextOverflow overflow) {
  if (watch) watch->overflows_.push_back(std::move(overflow));
}

void noteTextDrawn(QPainter* painter, const QRect& area, int qtFlags, const QString& text) {
  if (!watch || !painter || text.trimmed().isEmpty()) return;
  const QRect needed = painter->boundingRect(area, qtFlags, text);
  if (needed.width() > area.width() || needed.height() > area.height())
    noteOverflow({paintedWidget(painter), text, area, needed.size()});
}

void noteTextClipped(QPainter* painter, const QRect& area, int x, const QString& text) {
  if (!watch || !painter || text.trimmed().isEmpty()) return;
  const int width = painter->fontMetrics().horizontalAdvance(text);
  if (x < area.left() || x + width > area.left() + area.width())
    noteOverflow({paintedWidget(painter), text, area, QSize(width + x - area.left(), area.height())});
}

}  // namespace qy
