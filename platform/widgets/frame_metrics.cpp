/*
 * Works out title bar and frame sizes by scaling figures for 96 pixels per inch to the form's own:
 * a caption bar of 23 becomes 46 at 192.
 */
#include "platform/widgets/frame_metrics.h"

#include "platform/widgets/form.h"

#include <QApplication>
#include <QFontMetrics>

namespace qy {

int captionBarHeight(const TForm* form) { return mulDiv(23, form->PixelsPerInch(), 96); }

int frameBorderHeight(const TForm* form) {
  return mulDiv(form->Sizeable() ? 4 : 3, form->PixelsPerInch(), 96);
}

int captionBarWidth(const TForm* form) {
  QFont font = QApplication::font();
  font.setBold(true);
  // The desktop shows the program's name behind the caption.
  QString title = form->Caption();
  if (const QString program = QGuiApplication::applicationDisplayName(); !program.isEmpty())
    title += QStringLiteral(" \u2014 ") + program;
  // Room for four caption bar squares and a small gap is added to the bold title's width.
  return QFontMetrics(font).horizontalAdvance(title) + 4 * captionBarHeight(form) +
         mulDiv(12, form->PixelsPerInch(), 96);
}

}  // namespace qy
