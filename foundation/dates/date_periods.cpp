// Periods named by the canonical date terms of the free-text search.

#include "foundation/dates/vqdates.h"
#include "foundation/strings/ascii_chars.h"

void ToDates::GetZeitraum(const QString& su, std::int32_t& dvon, std::int32_t& dbis) {
  const std::int32_t T = TodayUTC();
  std::int32_t d = 0, m = 0, y = 0;
  DateToDMY(T, d, m, y);
  const std::int32_t monday = T - (DayOfWeek(T) + 6) % 7;
  const std::int32_t firstOfMonth = DMYtoDate(1, m, y);
  // The last day of the month that begins on first.
  const auto monthEnd = [this](std::int32_t first) { return IncDate(first, 0, 1, 0) - 1; };
  // Both days, or neither when the term names no valid date.
  const auto set = [&](std::int32_t from, std::int32_t to) {
    if (from == BadDate || to == BadDate) return;
    dvon = from;
    dbis = to;
  };

  if (su == u"AKTWOCHE") {
    set(monday, monday + 6);
  } else if (su == u"VORWOCHE") {
    set(monday - 7, monday - 1);
  } else if (su == u"AKTMONAT") {
    set(firstOfMonth, monthEnd(firstOfMonth));
  } else if (su == u"VORMONAT") {
    // From the 1st, so that the month before is reached from every day.
    set(IncDate(firstOfMonth, 0, -1, 0), firstOfMonth - 1);
  } else if (su == u"AKTJAHR") {
    set(DMYtoDate(1, 1, y), DMYtoDate(31, 12, y));
  } else if (su == u"VORJAHR") {
    set(DMYtoDate(1, 1, y - 1), DMYtoDate(31, 12, y - 1));
  } else if (su.startsWith(u"VBJAHR") && qy::allDigits(QStringView(su).mid(6))) {
    const QStringView years(QStringView(su).mid(6));
    const std::int32_t from = years.left(4).toInt();
    const std::int32_t to = years.size() > 4 ? years.mid(4, 4).toInt() : from;
    set(DMYtoDate(1, 1, from), DMYtoDate(31, 12, to));
  } else if (su.startsWith(u"VBMONAT") && su.size() >= 9 && qy::allDigits(QStringView(su).mid(7, 2))) {
    const QStringView yearText = QStringView(su).mid(9, 4);
    const std::int32_t first =
        DMYtoDate(1, QStringView(su).mid(7, 2).toInt(), qy::allDigits(yearText) ? yearText.toInt() : y);
    set(first, first == BadDate ? BadDate : monthEnd(first));
  }
}
