/*
 * Holds the date service's shared state: the instance pointer, the standard pictures and names,
 * and the UTC and second-clock offsets, which one function returns to their start values.
 */
#include "foundation/dates/vqdates.h"

#include "foundation/dates/clock.h"

using namespace Qt::StringLiterals;

ToDates* oDates = nullptr;

const QString DefaultDatePicture = u"dd.mm.yyyy"_s;
const QString IsoDatePicture = u"yyyy-mm-dd"_s;
const DateString ShortDatePicture = u"dd.mm.yy"_s;
const DateString DefaultTimePicture = u"hh:mm:ss"_s;
const qy::OneBasedArray<QString, 12> MonthNames{{u"January"_s, u"February"_s, u"March"_s, u"April"_s,
                                                 u"May"_s, u"June"_s, u"July"_s, u"August"_s, u"September"_s,
                                                 u"October"_s, u"November"_s, u"December"_s}};
// Indexed from 0 like DayType, unlike the one-based MonthNames; DayOfWeek's 7 for BadDate lies
// past the end.
const std::array<QString, 7> DayNames{u"Sunday"_s,   u"Monday"_s, u"Tuesday"_s, u"Wednesday"_s,
                                      u"Thursday"_s, u"Friday"_s, u"Saturday"_s};

std::int32_t UTCVersatzStunden = -2;
std::int32_t LokalVersatzStunden = 0;
bool UTCVersatzAusWindows = true;

namespace qy {
void resetDateGlobals() {
  // These values repeat the initialisers above, so change both together.
  UTCVersatzStunden = -2;
  LokalVersatzStunden = 0;
  UTCVersatzAusWindows = true;
  setClockSource({});
}
}  // namespace qy
