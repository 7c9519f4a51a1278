#pragma once
// A calendar view: one month of days under a bar that steps the month, the
// weekday names above the days. Each day cell is filled in Color (the
// selected day in SelectionColor, with HighlightToday today's in
// TodayColor) and its number written in the Font's colour (days of the
// neighbouring months in DisabledColor, the selected day on the desktop's
// selection colour in its selection text colour); OnDrawDayItem may change
// both before the cell is drawn, and a number in a colour that reads too
// faintly on its cell is written in the nearest colour that reads. A click on a day selects it and fires OnClick;
// a double click (or Enter) fires OnDblClick. The month bar is written in
// the header font on Color; the weekday names in the days-of-week font,
// shortened to their first letter where the columns are too narrow. Month
// and weekday names are German.

#include <QDate>
#include <functional>

#include "platform/widgets/control.h"

enum TDaysOfWeek { dwSunday, dwMonday, dwTuesday, dwWednesday, dwThursday, dwFriday, dwSaturday };

// The look of one day cell, for OnDrawDayItem to change.
struct TDrawViewInfoParams {
  TColor BkColor = clWindow;
  TColor ForegroundColor = clWindowText;
};
using TDrawDayItemEvent = std::function<void(TObject* Sender, TDrawViewInfoParams& DrawParams, QDate Date)>;

class TCalendarView : public TWinControl {
 public:
  explicit TCalendarView(TComponent* AOwner);

  // The selected day.
  QDate Date() const;
  void SetDate(const QDate& date);
  TDaysOfWeek FirstDayOfWeek() const { return firstDayOfWeek_; }
  void SetFirstDayOfWeek(TDaysOfWeek day);
  // Weeks in view (4 to 6): from the month's first week on, as far down as
  // the selected day needs.
  int NumberOfWeeksInView() const { return weeksInView_; }
  void SetNumberOfWeeksInView(int weeks);
  bool HighlightToday() const { return highlightToday_; }
  void SetHighlightToday(bool on);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);

  // Colours of the cells and the frame.
  TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(TColor color);
  TColor DisabledColor() const { return disabledColor_; }
  void SetDisabledColor(TColor color);
  TColor FocusedColor() const { return focusedColor_; }
  void SetFocusedColor(TColor color);
  TColor HighlightColor() const { return highlightColor_; }
  void SetHighlightColor(TColor color);
  TColor SelectionColor() const { return selectionColor_; }
  void SetSelectionColor(TColor color);
  TColor TodayColor() const { return todayColor_; }
  void SetTodayColor(TColor color);
  // The fonts of the month bar and of the weekday names, and the colour of
  // the month bar's text under the pointer.
  TFont* HeaderFont() { return &headerFont_; }
  TFont* DaysOfWeekFont() { return &daysOfWeekFont_; }
  TColor HeaderHighlightFontColor() const { return headerHighlightFontColor_; }
  void SetHeaderHighlightFontColor(TColor color);

  TDrawDayItemEvent OnDrawDayItem;

 protected:
  void ColorChanged() override;
  void FontChanged() override;
  void Resized() override;

 private:
  friend class CalendarWidget;
  // The look of a day before OnDrawDayItem.
  TDrawViewInfoParams dayLook(const QDate& date, int shownMonth) const;
  void applyLook();
  void showWeeks();

  TDaysOfWeek firstDayOfWeek_ = dwSunday;
  int weeksInView_ = 6;
  bool highlightToday_ = true;
  TBorderStyle borderStyle_ = bsSingle;
  TColor borderColor_ = clBtnShadow;
  TColor disabledColor_ = clGrayText;
  TColor focusedColor_ = clHighlight;
  TColor highlightColor_ = clHighlight;
  TColor selectionColor_ = clHighlight;
  TColor todayColor_ = clHighlight;
  TColor headerHighlightFontColor_ = clHighlight;
  TFont headerFont_;
  TFont daysOfWeekFont_;
};
