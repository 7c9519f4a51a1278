#pragma once
// The tests an ADIF import runs on each record (mode, band, period), the
// band and frequency of a record, and the numbers other loggers write.

#include <QChar>
#include <QString>
#include <cstdint>

#include "contest/records/contest_kopf.h"
#include "contest/records/contest_rec.h"

namespace qy {

// The tests of a record; each passes everything when its check is off.
bool ModeErlaubt(const TContestRec& rec, const QString& mode, bool check);
bool BandErlaubt(const TContestRec& rec, const QString& band, const QString& freq, bool check);
// The period of the open log as its header keeps it: day numbers and
// seconds. A day below 1, a start time below 0 and an end time below 1
// are not set, as the log's configuration shows them.
struct AdifPeriod {
  std::int32_t firstDay = 0;
  std::int32_t lastDay = 0;
  std::int32_t startSeconds = -1;
  std::int32_t endSeconds = 0;
};
AdifPeriod logPeriod(const TContestKopf& kopf);
// date dd.mm.yy or dd.mm.yyyy, timeText hh:mm: inside the period, its first
// and last moment included. Without start and end day everything passes;
// with a start day alone nothing does.
bool DatumZeitImZeitraum(const AdifPeriod& period, const QString& date, const QString& timeText, bool check);
// A number with "." or "," as decimal mark; 0 when it is none.
double StrZuZahl(const QString& text);

// The band and frequency of a record from its BAND and FREQ texts. The
// band is the one BAND names; where it names none, the one the frequency
// lies on. FREQ is read in MHz, or in kHz where only that reading lies on
// a band (or on the band BAND names): other loggers write "144168" and
// "3525". A frequency off the band BAND names is not taken (offBand).
// band is blank where neither tells a band; mhz is 0 where no frequency
// on the band was given.
struct AdifBand {
  QChar band = u' ';
  double mhz = 0;
  bool offBand = false;
};
AdifBand adifBand(const QString& bandName, const QString& freq);

}  // namespace qy
