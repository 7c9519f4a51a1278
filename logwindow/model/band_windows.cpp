/*
 * Finds the band a contest's time windows prescribe for a given moment. One function tests a
 * single window, and the other walks the windows in their stored order and lets the first current
 * one decide, so that order matters where windows overlap.
 */
#include "logwindow/model/band_windows.h"

#include "foundation/dates/vqdates.h"

namespace qy {

bool bandWindowCurrent(const TBandBisZeit& window, std::int32_t day, std::int32_t seconds) {
  const std::int32_t firstDay = oDates->DateStringToDate(window.Datumvon, DefaultDatePicture);
  const std::int32_t lastDay =
      window.Datumbis.isEmpty() ? firstDay : oDates->DateStringToDate(window.Datumbis, DefaultDatePicture);
  const std::int32_t startSeconds = oDates->TimeStringToTime(window.zeitvon, DefaultTimePicture);
  const std::int32_t endSeconds = oDates->TimeStringToTime(window.zeitbis, DefaultTimePicture);
  if (firstDay < 0 || lastDay < 0 || startSeconds < 0 || endSeconds < 0) return false;
  // Day and time are joined into one count of seconds, so a window may run past midnight. In 32
  // bits the product would overflow after day 24855.
  const qint64 moment = qint64(day) * 86400 + seconds;
  return moment >= qint64(firstDay) * 86400 + startSeconds && moment < qint64(lastDay) * 86400 + endSeconds;
}

QChar bandByTimeWindows(const TContestRec& rec, QChar aktBand, std::int32_t day, std::int32_t seconds) {
  for (const TBandBisZeit& window : rec.BandBisZeit) {
    if (!bandWindowCurrent(window, day, seconds)) continue;
    for (QChar band : window.band)
      if (!band.isNull() && band == aktBand) return aktBand;
    return window.band[1].isNull() ? aktBand : window.band[1];
  }
  return aktBand;
}

}  // namespace qy
