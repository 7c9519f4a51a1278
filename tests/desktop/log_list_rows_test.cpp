// The log list paints only its own rows: after a click on a call and
// moves down the list with the keys, no box with the call of the row
// clicked stands over the rows; a hint, if one shows, is the one of the
// row under the resting pointer.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "tests/desktop/log_session.h"
#include "tests/desktop/screen_text.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

TEST(LogList, PaintsOnlyItsOwnRows) {
  LogSession log(brisvaleRoad(), u"log_list_rows"_s);
  ASSERT_TRUE(log.begin()) << log.error();
  ProgramSession& s = log.session();
  XDisplay& x = log.x();
  for (int i = 0; i < 32; ++i)
    log.typeContact(u"DL"_s + QString::number(1 + i % 9) + QChar(u'A' + i / 9) + QChar(u'K' + i % 9),
                    QString::number(i + 1), QString::number(3000 + i));
  x.settle(1000);
  const QRect window = log.window();
  // The list's rows from the first (under its head) down, 26 pixels each;
  // the call stands in the column around x 429.
  const QPoint firstCall(429, 296);
  const int rowHeight = 26;
  s.picture(u"list_typed"_s);
  // The list from its first contact, then row 16, the last it shows.
  log.clickIn(firstCall);
  x.keys(u"{Ctrl+Home}"_s);
  x.settle(300);
  log.clickIn(firstCall + QPoint(0, 15 * rowHeight));
  s.picture(u"list_clicked"_s);
  for (int i = 0; i < 13; ++i) x.keys(u"{Down}"_s);
  // Past the second after which a row hint would show.
  x.settle(1800);
  const QString file = s.picture(u"list_moved"_s);
  // A row hint stands in strong blue over the rows, just above the row it
  // is for: the row under the resting pointer. Any other call in it is a
  // row painted where it does not stand.
  const QRect rows(window.x() + 172, window.y() + firstCall.y() - 12, window.width() - 200, 16 * rowHeight);
  const QImage shown = x.grab(rows);
  QRect box;
  for (int py = 0; py < shown.height(); ++py)
    for (int px = 0; px < shown.width(); ++px) {
      const QColor c = shown.pixelColor(px, py);
      if (c.blue() > 150 && c.red() < 130 && c.blue() - c.red() > 60) box |= QRect(px, py, 1, 1);
    }
  if (box.width() > 10 && box.height() > 10) {
    QImage hint = shown.copy(box);
    hint.invertPixels();
    const QString hintText = readScreenText(hint).simplified();
    const QRect pointed(firstCall.x() - 60, firstCall.y() - 12 + 15 * rowHeight, 140, rowHeight);
    const QString rowText = readScreenText(x.grab(pointed.translated(window.topLeft()))).simplified();
    EXPECT_TRUE(!hintText.isEmpty() && screenShows(rowText, hintText))
        << "the box over the rows shows \"" << hintText.toStdString() << "\", the row under the pointer \""
        << rowText.toStdString() << "\" (" << file.toStdString() << ")";
  }
  log.close();
}

}  // namespace
}  // namespace qy::test::desktop
