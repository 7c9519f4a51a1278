// The up-down control, the calendar view and the time picker.

#include <QApplication>
#include <QCalendarWidget>
#include <QMouseEvent>
#include <QTableView>

#include "platform/widgets/builder.h"
#include "platform/widgets/calendar_view.h"
#include "platform/widgets/time_picker.h"
#include "platform/widgets/up_down.h"
#include "tests/platform/layer_fixture.h"

namespace {

using namespace qy::test;
using DateControls = LayerTest;

TEST_F(DateControls, UpDownStepsByItsArrowsWithinItsRange) {
  auto* upDown = qy::build<TUpDown>(form, "UpDown", form, {10, 10, 14, 24});
  upDown->SetMax(3);
  upDown->SetPosition(2);
  QList<TUDBtnType> pressed;
  upDown->OnClick = [&](TObject*, TUDBtnType button) { pressed << button; };
  showForm(form);
  click(upDown, QPoint(7, 3));  // the upper arrow
  click(upDown, QPoint(7, 3));
  EXPECT_EQ(upDown->Position(), 3);  // at Max
  click(upDown, QPoint(7, 20));
  EXPECT_EQ(upDown->Position(), 2);
  EXPECT_EQ(pressed, QList<TUDBtnType>({btNext, btNext, btPrev}));
  upDown->SetWrap(true);
  upDown->SetPosition(3);
  upDown->Step(btNext);
  EXPECT_EQ(upDown->Position(), 0);
  saveScreen(upDown, QStringLiteral("platform_up_down"));
}

TEST_F(DateControls, CalendarViewLetsItsHandlerColourTheDaysAndTellsClicks) {
  auto* calendar = qy::build<TCalendarView>(form, "Calendar", form, {10, 10, 260, 220});
  calendar->SetFirstDayOfWeek(dwMonday);
  calendar->SetColor(clWhite);
  calendar->SetSelectionColor(clAqua);
  calendar->SetDate(QDate(2024, 12, 24));
  calendar->OnDrawDayItem = [](TObject*, TDrawViewInfoParams& params, QDate date) {
    if (date.day() == 1 && date.month() == 12) params.BkColor = clRed;
  };
  QStringList seen;
  calendar->OnClick = [&](TObject*) { seen << QStringLiteral("click"); };
  calendar->OnDblClick = [&](TObject*) { seen << QStringLiteral("dblclick"); };
  showForm(form);

  auto* widget = static_cast<QCalendarWidget*>(widgetOf(calendar));
  EXPECT_EQ(widget->firstDayOfWeek(), Qt::Monday);
  auto* view = widget->findChild<QTableView*>();
  ASSERT_NE(view, nullptr);
  // 1 December 2024 is a Sunday: the last column of the first week.
  const QModelIndex first = view->model()->index(1, 6);
  const QRect cell = view->visualRect(first);
  const QImage days = view->viewport()->grab().toImage();
  EXPECT_EQ(qy::fromQColor(days.pixelColor(cell.topLeft() + QPoint(2, 2))), clRed);
  const QRect selected = view->visualRect(view->model()->index(5, 1));  // Tuesday the 24th
  EXPECT_EQ(qy::fromQColor(days.pixelColor(selected.topLeft() + QPoint(2, 2))), clAqua);
  saveScreen(calendar, QStringLiteral("platform_calendar_view"));

  // A click on a day selects it; a double click tells as well.
  const QPoint at = cell.center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &e);
  }
  EXPECT_EQ(calendar->Date(), QDate(2024, 12, 1));
  QMouseEvent twice(QEvent::MouseButtonDblClick, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &twice);
  EXPECT_EQ(seen, QStringList({QStringLiteral("click"), QStringLiteral("dblclick")}));
}

// Five weeks in view: from the month's first week on, moved down as far
// as the selected day needs. The toolkit's rows under the weekday names
// are weeks 1 to 6.
TEST_F(DateControls, CalendarViewShowsItsWeeksFromTheMonthsFirst) {
  auto* calendar = qy::build<TCalendarView>(form, "Calendar", form, {10, 10, 260, 220});
  calendar->SetFirstDayOfWeek(dwMonday);
  calendar->SetNumberOfWeeksInView(5);
  showForm(form);
  auto* view = static_cast<QCalendarWidget*>(widgetOf(calendar))->findChild<QTableView*>();
  ASSERT_NE(view, nullptr);
  const struct {
    QDate selected;
    int firstWeek;
  } cases[] = {
      {QDate(2025, 3, 14), 1},  // March 2025 needs six weeks: 1 March in the first
      {QDate(2025, 3, 31), 2},  // the 31st in the sixth
      {QDate(2025, 9, 10), 2},  // 1 September opens a week: the toolkit starts it in the second
      {QDate(2024, 12, 24), 1},
  };
  for (const auto& c : cases) {
    calendar->SetDate(c.selected);
    QList<int> shown;
    for (int week = 1; week <= 6; ++week)
      if (!view->isRowHidden(week)) shown << week;
    QList<int> expected;
    for (int week = c.firstWeek; week < c.firstWeek + 5; ++week) expected << week;
    EXPECT_EQ(shown, expected) << c.selected.toString(Qt::ISODate).toStdString();
    EXPECT_FALSE(view->isRowHidden(0));  // the weekday names
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_TRUE(shown.contains(selected.first().row())) << c.selected.toString(Qt::ISODate).toStdString();
  }
  calendar->SetDate(QDate(2025, 3, 14));
  saveScreen(calendar, QStringLiteral("platform_calendar_five_weeks"));
}

TEST_F(DateControls, TimePickerTellsWhenTheOperatorIsDone) {
  auto* picker = qy::build<TTimePicker>(form, "Picker", form, {10, 10, 100, 23});
  picker->SetTime(QTime(23, 59, 0));
  int closed = 0;
  picker->OnCloseUp = [&](TObject*) { ++closed; };
  showForm(form);
  focus(picker);
  pressKey(picker, Qt::Key_Return);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(picker->Time(), QTime(23, 59, 0));
}

}  // namespace
