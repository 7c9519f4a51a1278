#pragma once
// The counts behind the contest evaluation charts: contacts per age of the
// worked station's club membership (the QSO parties) and contacts and new
// multipliers per hour of a 24-hour contest that starts at 15:00 UTC. Both
// read the log without changing it.

#include <QString>
#include <array>
#include <cstdint>

class TdbContest;

namespace qy {

// The oldest age with a cell of its own; older ages count under it.
inline constexpr int kOldestAge = 90;

// The cell an age text counts in with steps of 1, 5 or 10 years, or -1
// when it counts nowhere. "XX" is age 1. Other texts count only when they
// are one or two digits (blanks around them aside): negative numbers and
// anything else are no age. Ages of 90 and more count at 90; below that,
// an age counts at the step's multiple at or below it, the cell whose
// label ("s-s+4", "s-s+9") names its years.
int partyAgeCell(const QString& ageText, int step);

// The label under the cell of age a, empty when none is drawn: with a step
// of 1 the number for each multiple of 5, with 5 and 10 "s-e" for each
// multiple of the step; at 90 always "90 und mehr".
QString partyAgeLabel(int a, int step);

// The age text of a received exchange: its 4th and 5th characters (the
// first three are the report).
QString partyAgeText(const QString& rstr);

struct PartyCounts {
  std::array<int, kOldestAge + 1> cells{};
  int largest() const;
};

// Counts the scored contacts of the log by age, walking it by its first
// key; contacts without points are skipped.
PartyCounts countPartyAges(TdbContest& qso, int step);

// The top value of a chart's y axis for its largest count: 0 for 0, at
// least 10, else the next multiple of 10 at or above it.
int chartScale(int largest);

// The 24 hour cells of a contest from 15:00 UTC of its start date (cell 1
// from 15:00 to 15:59, cell 24 from 14:00 to 14:59 on the next day).
struct HourCounts {
  std::array<int, 25> qso{};    // index 1..24
  std::array<int, 25> multi{};  // index 1..24
  int beforeStart = 0;          // contacts before 15:00 UTC of the start date
  bool pastEnd = false;         // a contact lies after the 24 hours
  int largest() const;
};

// The cell of a contact dated day (day number) at seconds (seconds of the
// day) in a contest starting on firstDay: hours since 15:00 UTC of that day
// plus 1; below 1 before the start, above 24 after the end.
int contestHourCell(std::int32_t firstDay, std::int32_t day, std::int32_t seconds);

// Counts the log's contacts and first multipliers per hour, walking it by
// date and time; the count stops at the first contact after the end.
HourCounts countContestHours(TdbContest& qso, std::int32_t firstDay);

}  // namespace qy
