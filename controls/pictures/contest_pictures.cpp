/*
 * Paints a badge from nothing but the name: a hue computed from its characters colours the
 * gradient and border, then a white mast and the name go on top.
 */
#include "controls/pictures/contest_pictures.h"

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace qy {
namespace {

// A hue that only depends on the name's letters, not on the process.
int organiserHue(const QString &name) {
  // Unsigned arithmetic wraps on long names instead of overflowing. "DARC" adds up to 2090862, and
  // the remainder by 360 gives hue 342.
  unsigned sum = 0;
  for (QChar c : name) sum = sum * 31u + c.unicode();
  return int(sum % 360u);
}

}  // namespace

QImage contestPicture(const QString &name) {
  if (name.isEmpty()) return QImage();
  QImage picture(contestPictureWidth, contestPictureHeight, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor base = QColor::fromHsv(organiserHue(name), 150, 170);
  const QRectF badge(2, 2, contestPictureWidth - 4, contestPictureHeight - 4);
  QLinearGradient fill(badge.topLeft(), badge.bottomLeft());
  fill.setColorAt(0, base.lighter(140));
  fill.setColorAt(1, base.darker(130));
  QPainterPath outline;
  outline.addRoundedRect(badge, 14, 14);
  p.fillPath(outline, fill);
  p.setPen(QPen(base.darker(180), 2));
  p.drawPath(outline);

  // A mast with its waves above the name.
  const QPointF top(contestPictureWidth / 2.0, 18);
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(top, top + QPointF(-12, 34));
  p.drawLine(top, top + QPointF(12, 34));
  p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
  for (int r : {10, 18}) {
    const QRectF arc(top.x() - r, top.y() - r, 2 * r, 2 * r);
    // Qt counts arc angles in sixteenths of a degree: this one spans -40 to 40 degrees on the
    // right, the next 140 to 220 on the left.
    p.drawArc(arc, -40 * 16, 80 * 16);
    p.drawArc(arc, 140 * 16, 80 * 16);
  }

  QFont font(QStringLiteral("Arial"));
  font.setBold(true);
  // Names of more than six characters get the smaller type to fit the width.
  font.setPixelSize(name.size() > 6 ? 20 : 28);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(6, 58, contestPictureWidth - 12, 52), Qt::AlignCenter, name);
  return picture;
}

}  // namespace qy
