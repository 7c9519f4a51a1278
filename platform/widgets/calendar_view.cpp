/*
 * Dresses Qt's calendar widget as a control that paints its own day cells. For each cell
 * paintCell() takes colours from dayLook(), lets OnDrawDayItem change them and then draws. Weekday
 * names, month bar and frame are styled by applyLook() through text formats and style sheets, so
 * setters for those parts call it, while a colour read only by dayLook() needs just a repaint.
 * showWeeks() hides week rows and runs again whenever page, selection, first weekday or number of
 * weeks changes.
 */
#include "platform/widgets/calendar_view.h"

#include <QCalendarWidget>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>
#include <algorithm>

#include "platform/widgets/qt_access.h"
#include "platform/widgets/widget_bridge.h"

// Stands outside the unnamed namespace because the header names it as a friend; inside, it would
// be a different class without access to dayLook().
class CalendarWidget : public qy::Bridge<QCalendarWidget> {
 protected:
  void paintCell(QPainter* painter, const QRect& rect, QDate date) const override {
    auto* view = dynamic_cast<TCalendarView*>(control());
    if (!view) return;
    // A fresh copy for each cell, so what the handler changes does not carry over to the next cell
    // or paint.
    TDrawViewInfoParams look = view->dayLook(date, monthShown());
    if (view->OnDrawDayItem && !view->Destroying())
      qy::guarded([view, &look, date] { view->OnDrawDayItem(view, look, date); });
    painter->save();
    painter->fillRect(rect, qy::toQColor(look.BkColor));
    painter->setFont(view->Font()->qfont());
    // The ink is checked after the handler has run, so that colours set by the handler are made
    // readable too.
    painter->setPen(qy::toQColor(view->ReadableInk(look.ForegroundColor, look.BkColor)));
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    painter->restore();
  }
};

namespace {
CalendarWidget* calendarOf(const TCalendarView* view) { return static_cast<CalendarWidget*>(qy::qtWidget(view)); }
}  // namespace

TCalendarView::TCalendarView(TComponent* AOwner) : TWinControl(AOwner, new CalendarWidget) {
  QCalendarWidget* calendar = calendarOf(this);
  calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar->setGridVisible(false);
  // Month and weekday names of the German interface.
  calendar->setLocale(QLocale(QLocale::German, QLocale::Germany));
  // The fonts are handed out by pointer and change without a setter of this class; these hooks are
  // what brings such a change to the screen.
  headerFont_.OnChange = [this] { applyLook(); };
  daysOfWeekFont_.OnChange = [this] { applyLook(); };
  QObject::connect(calendar, &QCalendarWidget::clicked, calendar, [this] { qy::guarded([this] { Click(); }); });
  QObject::connect(calendar, &QCalendarWidget::activated, calendar, [this] { qy::guarded([this] { DblClick(); }); });
  QObject::connect(calendar, &QCalendarWidget::currentPageChanged, calendar, [this] { showWeeks(); });
  QObject::connect(calendar, &QCalendarWidget::selectionChanged, calendar, [this] { showWeeks(); });
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 320, 320);
  applyLook();
}

QDate TCalendarView::Date() const { return calendarOf(this)->selectedDate(); }

void TCalendarView::SetDate(const QDate& date) {
  QCalendarWidget* calendar = calendarOf(this);
  calendar->setSelectedDate(date);
  // The page is set as well, so that the date's month comes into view even if that day was already
  // selected and the user had paged elsewhere.
  calendar->setCurrentPage(date.year(), date.month());
}

void TCalendarView::SetFirstDayOfWeek(TDaysOfWeek day) {
  firstDayOfWeek_ = day;
  // Sunday is 0 in TDaysOfWeek but 7 in Qt; Monday to Saturday are 1 to 6 in both, so only Sunday
  // needs a case of its own.
  calendarOf(this)->setFirstDayOfWeek(day == dwSunday ? Qt::Sunday : static_cast<Qt::DayOfWeek>(day));
  showWeeks();
}

void TCalendarView::SetNumberOfWeeksInView(int weeks) {
  weeksInView_ = std::clamp(weeks, 4, 6);
  showWeeks();
}

// Picks the run of weeksInView_ rows to show and hides the others. Example: the month starts on a
// Wednesday, weeks start on Sunday, four weeks are in view and the 28th is selected. Then before
// is 3, the 1st lies in row 0 and the 28th in row (3 + 27) / 7 = 4, so top becomes 4 - 3 = 1 and
// rows 1 to 4 show.
void TCalendarView::showWeeks() {
  QCalendarWidget* calendar = calendarOf(this);
  auto* days = calendar->findChild<QTableView*>();
  if (!days) return;
  // The toolkit lays a month out in six week rows under the weekday names;
  // a month whose first day opens a week starts in the second row.
  const QDate first(calendar->yearShown(), calendar->monthShown(), 1);
  // The difference of two weekdays runs from -6 to 6; adding 7 keeps the remainder from going
  // negative.
  const int column = (first.dayOfWeek() - calendar->firstDayOfWeek() + 7) % 7;
  const int before = column == 0 ? 7 : column;
  const auto weekOf = [before](int day) { return (before + day - 1) / 7; };
  // The weeks in view start with the month's first and move down as far as
  // the selected day needs; the days of a sixth week are also the first
  // row of the next month.
  int top = weekOf(1);
  const QDate selected = calendar->selectedDate();
  // A selected day outside the month shown does not move the view.
  if (selected.year() == first.year() && selected.month() == first.month())
    top = std::max(top, weekOf(selected.day()) - (weeksInView_ - 1));
  // Keeps the run within the six rows: with five weeks in view top is at most 1, with six it is 0
  // and no row is hidden.
  top = std::min(top, 6 - weeksInView_);
  // The weekday names take up row 0 of the same table, so week rows are shifted by one while they
  // show.
  const int names = calendar->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
  for (int week = 0; week < 6; ++week) days->setRowHidden(names + week, week < top || week >= top + weeksInView_);
}

void TCalendarView::SetHighlightToday(bool on) {
  highlightToday_ = on;
  Invalidate();
}

void TCalendarView::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  applyLook();
}

void TCalendarView::SetBorderColor(TColor color) {
  borderColor_ = color;
  applyLook();
}
void TCalendarView::SetDisabledColor(TColor color) {
  disabledColor_ = color;
  Invalidate();
}
void TCalendarView::SetFocusedColor(TColor color) {
  focusedColor_ = color;
  Invalidate();
}
void TCalendarView::SetHighlightColor(TColor color) {
  highlightColor_ = color;
  applyLook();
}
void TCalendarView::SetSelectionColor(TColor color) {
  selectionColor_ = color;
  Invalidate();
}
void TCalendarView::SetTodayColor(TColor color) {
  todayColor_ = color;
  Invalidate();
}
void TCalendarView::SetHeaderHighlightFontColor(TColor color) {
  headerHighlightFontColor_ = color;
  applyLook();
}

// Later rules win: the selection colour covers today's colour. Comparing months without the year
// is enough, since the six weeks of a page reach only into the neighbouring months.
TDrawViewInfoParams TCalendarView::dayLook(const QDate& date, int shownMonth) const {
  TDrawViewInfoParams look;
  look.BkColor = Color();
  look.ForegroundColor = date.month() == shownMonth ? Font()->Color() : disabledColor_;
  if (highlightToday_ && date == QDate::currentDate()) look.BkColor = todayColor_;
  if (date == Date()) {
    look.BkColor = selectionColor_;
    // On the desktop's selection colour, in its selection text colour.
    if (selectionColor_ == clHighlight) look.ForegroundColor = clHighlightText;
  }
  return look;
}

void TCalendarView::ColorChanged() {
  TWinControl::ColorChanged();
  applyLook();
}

void TCalendarView::FontChanged() {
  TWinControl::FontChanged();
  applyLook();
}

void TCalendarView::Resized() {
  TWinControl::Resized();
  // The width decides between short weekday names and single letters, so a new size needs the
  // whole look again.
  applyLook();
}

void TCalendarView::applyLook() {
  QCalendarWidget* calendar = calendarOf(this);
  // Short weekday names where a column has room for them, else letters.
  const int column = QFontMetrics(daysOfWeekFont_.qfont()).horizontalAdvance(QStringLiteral("Wed."));
  // If the sample name measures 30 pixels, seven columns need 210: a control 320 wide gets short
  // names, one 200 wide gets letters.
  calendar->setHorizontalHeaderFormat(7 * column <= Width() ? QCalendarWidget::ShortDayNames
                                                            : QCalendarWidget::SingleLetterDayNames);
  QTextCharFormat weekdays;
  weekdays.setFont(daysOfWeekFont_.qfont());
  weekdays.setForeground(qy::toQColor(daysOfWeekFont_.Color()));
  weekdays.setBackground(qy::toQColor(Color()));
  calendar->setHeaderTextFormat(weekdays);
  // The weekend's own text formats would override the header's colours.
  for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) calendar->setWeekdayTextFormat(day, weekdays);
  const QString background = qy::toQColor(Color()).name(), text = qy::toQColor(headerFont_.Color()).name();
  const QString hot = qy::toQColor(headerHighlightFontColor_).name();
  // The bar is found by the object name Qt gives it inside its calendar; if no such child exists,
  // this styling is skipped and the rest still applies.
  if (QWidget* bar = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"))) {
    bar->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(background, text));
    for (QToolButton* button : bar->findChildren<QToolButton*>()) {
      button->setFont(headerFont_.qfont());
      // The month button's menu arrow takes room of its own right of the
      // month's name instead of standing over its last letter.
      const int arrow = QFontMetrics(headerFont_.qfont()).height() / 2 + 4;
      // The first arg() call fills %1 to %3 together, the second fills %4. A font height of 16
      // gives a padding of 16 / 2 + 4 = 12 pixels.
      button->setStyleSheet(QStringLiteral("QToolButton { color: %1; background-color: %2; border: none; }"
                                           "QToolButton:hover { color: %3; }"
                                           "QToolButton#qt_calendar_monthbutton { padding-right: %4px; }"
                                           "QToolButton::menu-indicator { subcontrol-origin: padding;"
                                           " subcontrol-position: right center; }")
                                .arg(text, background, hot)
                                .arg(arrow));
    }
  }
  showWeeks();
  // The type selector keeps the border on the calendar itself; a bare rule would pass it on to the
  // child widgets. An empty sheet takes an earlier border away.
  calendar->setStyleSheet(borderStyle_ == bsNone
                              ? QString()
                              : QStringLiteral("QCalendarWidget { border: 1px solid %1; }")
                                    .arg(qy::toQColor(borderColor_).name()));
  calendar->update();
}
