// The log list paints only its own rows: after a click on a call and
// moves down the list with the keys, no box with the call of the row
// clicked stands over the rows; a hint, if one shows, is the one of the
// row under the resting pointer.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "tests/desktop/log_session.h"
#include "tests/fixtures/desktop/screen_text.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

// A row hint stands in strong blue over the rows: its box in the picture,
// or an empty one.
QRect hintBox(const QImage& shown) {
  QRect box;
  for (int py = 0; py < shown.height(); ++py)
    for (int px = 0; px < shown.width(); ++px) {
      const QColor c = shown.pixelColor(px, py);
      if (c.blue() > 150 && c.red() < 130 && c.blue() - c.red() > 60) box |= QRect(px, py, 1, 1);
    }
  return box.width() > 10 && box.height() > 10 ? box : QRect();
}

TEST(LogList, PaintsOnlyItsOwnRows) {
  LogSession log(brisvaleRoad(), u"log_list_rows"_s);
  ASSERT_TRUE(log.begin()) << log.error();
  ProgramSession& s = log.session();
  XDisplay& x = log.x();
  const auto call = [](int i) { return u"DL"_s + QString::number(1 + i % 9) + QChar(u'A' + i / 9) + QChar(u'K' + i % 9); };
  for (int i = 0; i < 32; ++i) log.typeContact(call(i), QString::number(i + 1), QString::number(3000 + i));
  ASSERT_TRUE(log.waitForStored(32));
  const QRect window = log.window();
  // The list's rows from the first (under its head) down, 26 pixels each;
  // the call stands in the column around x 429.
  const QPoint firstCall(429, 296);
  const int rowHeight = 26;
  const QRect rows(window.x() + 172, window.y() + firstCall.y() - 12, window.width() - 200, 16 * rowHeight);
  s.picture(u"list_typed"_s);
  // The list from its first contact, then row 16, the last it shows.
  log.clickIn(firstCall);
  x.keys(u"{Ctrl+Home}"_s);
  const QRect firstRow(window.x() + firstCall.x() - 60, window.y() + firstCall.y() - 12, 140, rowHeight);
  ASSERT_TRUE(screenShows(readUntil(x, firstRow, [&](const QString& text) { return screenShows(text, call(0)); }),
                          call(0)))
      << "Ctrl+Home did not show the first contact (" << s.picture(u"list_not_at_top"_s).toStdString() << ")";
  log.clickIn(firstCall + QPoint(0, 15 * rowHeight));
  const QImage clicked = x.grabStill(rows);
  s.picture(u"list_clicked"_s);
  for (int i = 0; i < 13; ++i) x.keys(u"{Down}"_s);
  // The list scrolls with the cursor; a hint would show a second after the
  // pointer came to rest, and is waited for a while.
  ASSERT_FALSE(x.waitForChange(rows, clicked, ProgramSession::patienceMs).isNull())
      << "the list did not move with the keys (" << s.picture(u"list_not_moved"_s).toStdString() << ")";
  const QImage shown = lookUntil(x, rows, [](const QImage& seen) { return !hintBox(seen).isEmpty(); }, 5000);
  const QString file = s.picture(u"list_moved"_s);
  // Any other call in the hint is a row painted where it does not stand.
  if (!shown.isNull()) {
    QImage hint = shown.copy(hintBox(shown));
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
