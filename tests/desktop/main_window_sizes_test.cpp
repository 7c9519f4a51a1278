// The main window sized by the window manager, as the operator drags its
// frame: asked for less than its narrowest width it keeps that width, and
// asked for less than its lowest height the height its list needs. There,
// at 640 pixels and widened again from its narrowest, its left panel shows
// the contest's picture whole, its divider unbroken beside the buttons
// below it, and their captions whole, and right of it the list shows its
// row below its search bar, and the bar and the hints below it; the copy
// button of the bar stays in reach in the "mehr ..." menu.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "tests/desktop/program_session.h"
#include "tests/desktop/seeded_logs.h"
#include "tests/fixtures/desktop/screen_text.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

// The divider on the left panel's right edge: the column of the left half
// of the window picture that is black in the most rows from below the
// title to the panel's bottom, a pixel above the window's; its x and
// those rows.
std::pair<int, int> divider(const QImage& window, int top) {
  int best = -1, rows = 0;
  for (int x = 50; x < window.width() / 2; ++x) {
    int black = 0;
    for (int y = top; y < window.height() - 1; ++y) black += qGray(window.pixel(x, y)) < 40;
    if (black > rows) best = x, rows = black;
  }
  return {best, rows};
}

// What the left panel shows in colour (its background and buttons are
// grey): the contest's picture.
QRect colouredIn(const QImage& window, const QRect& area) {
  QRect found;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (QColor(window.pixel(x, y)).hsvSaturation() > 90) found |= QRect(x, y, 1, 1);
  return found;
}

// What is not whole in the picture of the window: the divider broken, the
// contest's picture not in its shape, a caption of the buttons below it
// not read; in a window kept higher than asked (low), right of the divider
// the search bar, the list's row, the bar's buttons or the hints not read.
// The left panel starts below panelTop, its buttons take the buttonRows
// at the bottom.
QStringList shownWhole(const QImage& shown, int panelTop, int buttonRows, bool low) {
  QStringList faults;
  const auto [line, rows] = divider(shown, panelTop);
  if (rows != shown.height() - 1 - panelTop)
    faults << QStringLiteral("the divider is broken at %1: %2 of %3 rows").arg(line).arg(rows).arg(shown.height() - 1 - panelTop);
  // Above the buttons, inside the panel's edges.
  const QRect picture = colouredIn(shown, QRect(2, panelTop, line - 2, shown.height() - buttonRows - panelTop));
  if (picture.isEmpty() || std::abs(double(picture.width()) / std::max(1, picture.height()) - 1.5) > 0.06)
    faults << QStringLiteral("the picture shows %1x%2").arg(picture.width()).arg(picture.height());
  const QString buttons = readScreenText(shown.copy(2, shown.height() - buttonRows, line - 2, buttonRows - 2));
  for (const QString& word : {u"weitere"_s, u"Programme"_s, u"aktualisieren"_s, u"Calldatei"_s})
    if (!screenShows(buttons, word)) faults << word + u" not in \""_s + buttons + u'"';
  if (!low) return faults;
  const QString right = readScreenText(shown.copy(line + 2, panelTop, shown.width() - line - 2, shown.height() - panelTop));
  for (const QString& word : {u"Suchbegriff"_s, u"Brisvale"_s, u"Contest-Infos"_s, u"quillory"_s})
    if (!screenShows(right, word)) faults << word + u" not in \""_s + right + u'"';
  return faults;
}

TEST(MainWindowSizes, NarrowestAndWidenedAgainTheLeftPanelAndTheBarShowWhole) {
  ProgramSession s(u"main_window_sizes"_s, QDateTime(QDate(2024, 5, 4), QTime(9, 0), Qt::UTC));
  ASSERT_TRUE(seedContestLog(s.dataFolder(), 'f', u"Brisvale 2024"_s));
  const QString title = u"^Quillory Contest"_s;
  ASSERT_TRUE(s.start(QRegularExpression(title))) << s.error().toStdString();
  const WindowId main = s.waitFor(title);
  ASSERT_TRUE(main) << s.error().toStdString();
  XDisplay& x = s.x();

  const QSize narrowest = x.resize(main, {586, 700}, ProgramSession::patienceMs);
  EXPECT_GT(narrowest.width(), 586);
  EXPECT_EQ(narrowest.height(), 700);
  // The left panel below the title bar (100 pixels high), and the rows of
  // its three buttons at the bottom.
  constexpr int panelTop = 110, buttonRows = 110;
  const struct {
    QSize asked;
    QString step;
  } steps[] = {
      {narrowest, u"narrowest"_s}, {{640, 700}, u"at_640"_s}, {{586, 700}, u"narrowest_again"_s},
      {{1200, 700}, u"widened"_s},
      // Lower than the window goes: it keeps the height its list needs at
      // its width, more in a narrow window, whose bar and hints wrap.
      {{1200, 300}, u"wide_and_low"_s}, {{586, 400}, u"narrowest_and_low"_s},
  };
  for (const auto& [asked, step] : steps) {
    x.resize(main, asked, ProgramSession::patienceMs);
    const QRect area = s.area(main);
    const bool low = asked.height() < 500;
    // What the window shows once it has laid itself out at that size, read
    // until it is whole: each fault it still shows then is named.
    QStringList faults;
    lookUntil(x, area, [&](const QImage& shown) {
      faults = shownWhole(shown, panelTop, buttonRows, low);
      return faults.isEmpty();
    });
    const QString file = s.picture(step, area);
    const std::string at = step.toStdString() + " (" + file.toStdString() + ")";
    EXPECT_EQ(area.width(), asked.width() < narrowest.width() ? narrowest.width() : asked.width()) << at;
    if (low) {
      EXPECT_GT(area.height(), asked.height()) << at;
    } else {
      EXPECT_EQ(area.height(), asked.height()) << at;
    }
    for (const QString& fault : faults) ADD_FAILURE() << fault.toStdString() << ", " << at;
  }

  // At its narrowest the copy button is in the menu of "mehr ...".
  x.resize(main, narrowest, ProgramSession::patienceMs);
  const QRect area = s.area(main);
  // The bar's rows, above the last lines of the hints, whose yellow throws
  // the reading of the white words over the blue.
  const QRect bar(area.x() + area.width() / 3, area.y() + area.height() - 240, area.width() * 2 / 3, 160);
  QString why;
  const QRect mehr = readWord(x, bar, u"mehr"_s, ProgramSession::patienceMs, &why);
  ASSERT_FALSE(mehr.isEmpty()) << why.toStdString() << " (" << s.picture(u"no_more_button"_s).toStdString() << ")";
  const QList<QRect> before = x.popups();
  x.click(mehr.center());
  const QRect menu = x.waitForPopup(before, ProgramSession::patienceMs);
  ASSERT_FALSE(menu.isEmpty()) << x.error().toStdString();
  const QString items = readUntil(x, menu, [](const QString& text) { return screenShows(text, u"kopieren"_s); });
  const QString file = s.picture(u"more_menu"_s);
  EXPECT_TRUE(screenShows(items, u"kopieren"_s)) << items.toStdString() << " (" << file.toStdString() << ")";
  x.keys(u"{Escape}"_s);
}

}  // namespace
}  // namespace qy::test::desktop
