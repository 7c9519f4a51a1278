#include "logwindow/model/band_windows.h"

#include "foundation/dates/vqdates.h"

namespace qy {

bool bandWindowCurrent(const TBandBisZeit& fenster, std::int32_t datum, std::int32_t zeit) {
  const std::int32_t von = oDates->DateStringToDate(fenster.Datumvon, DefaultDatePicture);
  const std::int32_t bis =
      fenster.Datumbis.isEmpty() ? von : oDates->DateStringToDate(fenster.Datumbis, DefaultDatePicture);
  const std::int32_t zeitvon = oDates->TimeStringToTime(fenster.zeitvon, DefaultTimePicture);
  const std::int32_t zeitbis = oDates->TimeStringToTime(fenster.zeitbis, DefaultTimePicture);
  if (von < 0 || bis < 0 || zeitvon < 0 || zeitbis < 0) return false;
  const qint64 jetzt = qint64(datum) * 86400 + zeit;
  return jetzt >= qint64(von) * 86400 + zeitvon && jetzt < qint64(bis) * 86400 + zeitbis;
}

QChar bandByTimeWindows(const TContestRec& rec, QChar aktBand, std::int32_t datum, std::int32_t zeit) {
  for (const TBandBisZeit& fenster : rec.BandBisZeit) {
    if (!bandWindowCurrent(fenster, datum, zeit)) continue;
    for (QChar band : fenster.band)
      if (!band.isNull() && band == aktBand) return aktBand;
    return fenster.band[1].isNull() ? aktBand : fenster.band[1];
  }
  return aktBand;
}

}  // namespace qy
