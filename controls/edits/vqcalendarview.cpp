/*
 * Derives the calendar's colours from the layout's background colour. InitFarben sets the fonts
 * and the colours of the calendar as a whole, while drawDay, reached through OnDrawDayItem,
 * recolours single days as they are drawn. Both read the background anew and share lightLayout, so
 * after a change of layout InitFarben has to run again to keep the two in step.
 */
#include "controls/edits/vqcalendarview.h"

#include "controls/control_look.h"
#include "controls/vqgrafik.h"
#include "foundation/dates/clock.h"
#include "foundation/dates/vqdates.h"
#include "foundation/forms/layout_access.h"
#include "foundation/forms/vqform.h"
#include "foundation/program_hooks.h"
#include "foundation/settings_access.h"
#include "platform/widgets/readable_colours.h"

namespace {
TColor layoutBackground() { return qy::Hook<qy::ControlLook>::get().background(); }
TColor shadeOf(TColor colour, float percent) { return oGrafik->GetColorProzent_gc(colour, percent); }
TColor textOn(TColor colour) { return oGrafik->GetColorSchwarzWeiss_gc(colour, 0); }
// The background counts as light when black reads better than white on
// its lighter shade, the calendar's colour (white is picked from 1.9:1 on
// otherwise, and would not read on a mid-tone calendar).
bool lightLayout(TColor b) {
  const TColor calendar = shadeOf(b, 15);
  return oGrafik->contrastRatio(calendar, clBlack) > oGrafik->contrastRatio(calendar, clWhite);
}
}  // namespace

TvqCalendarView::TvqCalendarView(TComponent* AOwner) : TCalendarView(AOwner) {
  SetBorderStyle(bsNone);
  SetFirstDayOfWeek(dwMonday);
  // drawDay marks today itself.
  SetHighlightToday(false);
  SetNumberOfWeeksInView(5);
  OnDrawDayItem = [this](TObject*, TDrawViewInfoParams& params, QDate date) { drawDay(params, date); };
  SetDate(qy::readClock().date());
  SetTabStop(false);
  InitFarben(nullptr);
}

void TvqCalendarView::InitFarben(TvqForm* f) {
  // Without a main scaling window either, f stays null and sizes and names of the fonts are left
  // alone.
  if (!f && oProgrammFkt) f = oProgrammFkt->GetHauptSkalForm();
  SetStyleElements(0);
  SetParentFont(true);
  if (f) {
    HeaderFont()->SetSize(f->RemFontX(1.2, nullptr));
    for (TFont* font : {HeaderFont(), DaysOfWeekFont(), Font()}) font->SetName(f->Font()->Name());
    for (TFont* font : {DaysOfWeekFont(), Font()}) font->SetSize(f->Font()->Size());
  }
  const TColor b = layoutBackground();
  const bool light = lightLayout(b);
  // A style comes first and gets the plain background; otherwise a light layout gives white and a
  // dark one the lighter shade.
  const TColor colour = qy::Hook<qy::LayoutAccess>::get().UseThemes() ? b : light ? clWhite : shadeOf(b, 15);
  SetColor(colour);
  // The text colour is picked against the colour just set, not against the background b.
  for (TFont* font : {Font(), DaysOfWeekFont(), HeaderFont()}) font->SetColor(textOn(colour));
  SetDisabledColor(shadeOf(b, light ? 80 : 30));
  SetFocusedColor(0x6D9CC6);  // RGB 198, 156, 109
  SetHeaderHighlightFontColor(shadeOf(b, light ? -15 : 40));
  SetHighlightColor(light ? clBlack : clWhite);
  SetSelectionColor(shadeOf(b, light ? -5 : 40));
  SetTodayColor(shadeOf(b, -5));
  SetBorderColor(colour);
  SetBorderStyle(bsNone);
}

void TvqCalendarView::drawDay(TDrawViewInfoParams& params, const QDate& date) const {
  const std::int32_t day = oDates->DMYtoDate(date.day(), date.month(), date.year());
  const TColor b = layoutBackground();
  // Tested first, so today keeps its own look even when it is also selected or falls on a weekend.
  if (day == oDates->TodayUTC()) {
    params.BkColor = qy::readableBackground(shadeOf(b, -15), clWhite);
    params.ForegroundColor = clWhite;
    return;
  }
  // The selected day, lighter than the calendar, takes black where white
  // would not read on it.
  if (date == Date()) {
    // From a contrast of 4.5 on, the colours the calendar chose are kept.
    if (oGrafik->contrastRatio(params.BkColor, params.ForegroundColor) < 4.5)
      params.ForegroundColor = oGrafik->betterOfBlackAndWhite(params.BkColor);
    return;
  }
  const DayType weekday = oDates->DayOfWeek(day);
  if (weekday != Saturday && weekday != Sunday) return;
  params.ForegroundColor = qy::Hook<qy::SettingsAccess>::get().Kontrast() ? textOn(shadeOf(b, 15)) : shadeOf(b, 60);
  // Comes last and replaces either choice above, because a lighter shade would fade on a light
  // calendar.
  if (lightLayout(b)) params.ForegroundColor = shadeOf(b, -15);
}
