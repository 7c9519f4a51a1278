/*
 * Walks the log's contacts in date and time order and sorts each into a numbered cell of a fixed
 * array, by age or by contest hour. The cell functions are pure and signal contacts outside the
 * range through their return value, which the counting loops test before they index. Both loops
 * move the table's current record. The label and scale functions turn cells and largest counts
 * into chart text and axis height.
 */
#include "logwindow/model/evaluation_counts.h"

#include <algorithm>

#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"

using namespace Qt::StringLiterals;

namespace qy {

int partyAgeCell(const QString& ageText, int step) {
  const QString t = ageText.trimmed();
  int age = 1;
  if (t != u"XX") {
    if (t.isEmpty() || t.size() > 2 || !std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
      return -1;
    age = t.toInt();
  }
  if (age >= kOldestAge) return kOldestAge;
  // Rounds down to the step: 47 with step 5 gives 45. The step must not be 0.
  return age - age % step;
}

QString partyAgeLabel(int a, int step) {
  // Tested first, since step 10 would otherwise label this cell "90-99".
  if (a == kOldestAge) return u"90 und mehr"_s;
  if (step == 1) return a % 5 == 0 ? QString::number(a) : QString();
  if (a % step != 0) return QString();
  return QString::number(a) + u'-' + QString::number(a + step - 1);
}

QString partyAgeText(const QString& rstr) { return rstr.mid(3, 2); }

int PartyCounts::largest() const { return *std::max_element(cells.begin(), cells.end()); }

PartyCounts countPartyAges(TdbContest& qso, int step) {
  PartyCounts counts;
  for (bool f = qso.Erste(keyDatumZeit, eDBLimitCache); f; f = qso.Naechste(true, true)) {
    if (qso.clPkt() == 0) continue;
    const int cell = partyAgeCell(partyAgeText(qso.clRSTr()), step);
    if (cell >= 0) ++counts.cells[cell];
  }
  return counts;
}

int chartScale(int largest) {
  if (largest <= 0) return 0;
  if (largest < 10) return 10;
  // 41 gives 50, while 40 stays 40.
  return (largest + 9) / 10 * 10;
}

int HourCounts::largest() const { return *std::max_element(qso.begin(), qso.end()); }

int contestHourCell(std::int32_t firstDay, std::int32_t day, std::int32_t seconds) {
  const qint64 sinceStart = (qint64(day) - firstDay) * 86400 + seconds - 15 * 3600;
  // Floor division: a contact before the start lies in a cell below 1.
  const qint64 hours = sinceStart >= 0 ? sinceStart / 3600 : -((-sinceStart + 3599) / 3600);
  // Clamping keeps far-off dates within int, yet still below 1 or above 24.
  return static_cast<int>(std::clamp<qint64>(hours + 1, -1, 26));
}

HourCounts countContestHours(TdbContest& qso, std::int32_t firstDay) {
  HourCounts counts;
  for (bool f = qso.Erste(keyDatumZeit, eDBLimitCache); f; f = qso.Naechste(true, true)) {
    const int cell = contestHourCell(firstDay, qso.clDatum(), qso.clZeit());
    if (cell < 1) {
      ++counts.beforeStart;
      continue;
    }
    if (cell > 24) {
      counts.pastEnd = true;
      // Stopping here relies on the key's order: whatever follows is later still.
      break;
    }
    ++counts.qso[cell];
    if (!qso.clMulti().isEmpty()) ++counts.multi[cell];
  }
  return counts;
}

}  // namespace qy
