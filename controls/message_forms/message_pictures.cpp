/*
 * Paints the dialog pictures at run time with QPainter instead of loading images. messagePicture
 * picks the canvas size, clears it, fills the shape for the requested kind and has drawSign set
 * one character on it. The shape must come first, because the sign is painted over it.
 */
#include "controls/message_forms/message_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace qy {
namespace {

const QColor kBlue(0, 103, 192);
const QColor kOrange(247, 148, 29);
const QColor kRed(209, 32, 39);

// A sign (a character) centred in rect, in a bold face of the given pixel size.
void drawSign(QPainter& p, const QRectF& rect, const QString& sign, int pixelSize, QColor color) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  p.setFont(font);
  p.setPen(color);
  p.drawText(rect, Qt::AlignCenter, sign);
}

// The outline pen, 4 wide, reaches 2 pixels beyond this path: at height 61 the base lies at y 58
// and its outline ends at 60, still inside the image.
QPainterPath triangle(QSizeF size) {
  QPainterPath path;
  path.moveTo(size.width() / 2, 2);
  path.lineTo(size.width() - 2, size.height() - 3);
  path.lineTo(2, size.height() - 3);
  path.closeSubpath();
  return path;
}

}  // namespace

QImage messagePicture(MessagePicture picture) {
  const bool square = picture == MessagePicture::Question || picture == MessagePicture::Hint;
  QImage image(square ? QSize(64, 64) : QSize(60, 61), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels; without the fill the area around the shape would show
  // garbage.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(Qt::NoPen);
  const QRectF all(QPointF(0, 0), QSizeF(image.size()));
  switch (picture) {
    case MessagePicture::Question:
      p.setBrush(kBlue);
      p.drawRoundedRect(all.adjusted(2, 2, -2, -2), 10, 10);
      drawSign(p, all, QStringLiteral("?"), 44, Qt::white);
      break;
    case MessagePicture::Hint:
      p.setBrush(kOrange);
      p.drawEllipse(all.adjusted(2, 2, -2, -2));
      drawSign(p, all, QStringLiteral("i"), 44, Qt::white);
      break;
    case MessagePicture::Attention:
    case MessagePicture::Error: {
      const bool error = picture == MessagePicture::Error;
      p.setBrush(error ? kRed : kOrange);
      p.setPen(QPen(error ? kRed : kOrange, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(triangle(all.size()));
      // Lowering the top edge by 14 moves the sign's centre down 7, to where the triangle is
      // wider.
      drawSign(p, all.adjusted(0, 14, 0, 0), QStringLiteral("!"), 36, error ? Qt::white : Qt::black);
      break;
    }
  }
  return image;
}

}  // namespace qy
