#pragma once
// TvqCalendarView: the drop-down calendar of the date field, a calendar
// view in the layout's colours: weeks from Monday, today's UTC day filled
// darker with white text, Saturdays and Sundays written in their own
// colour, no border and no tab stop.

#include "platform/widgets/calendar_view.h"

class TvqForm;

class TvqCalendarView : public TCalendarView {
 public:
  explicit TvqCalendarView(TComponent* AOwner);

  // Fonts from form f (nullptr: the main scaling window; without one the
  // fonts stay) and colours from the layout's background colour B: the
  // calendar in B, or, unless a style gives the colours, B lightened by
  // 15 % or white when that is light; text in the contrast colour.
  void InitFarben(TvqForm* f);

 private:
  void drawDay(TDrawViewInfoParams& params, const QDate& date) const;
};
