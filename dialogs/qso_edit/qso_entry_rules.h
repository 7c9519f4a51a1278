#pragma once
// The rules behind the edits of "QSO ändern" that need no window: a report
// brought to the mode, and the coupling of the frequency with the band
// list.

#include <QString>
#include <QStringList>

namespace qy {

// A report for CW (cw) or phone: for CW a third character that is a blank
// becomes "9" and a two-character report gets "9" appended ("57 " → "579",
// "59" → "599"); for phone a third character "9" becomes a blank ("599" →
// "59 "). Other reports stay.
QString reportForMode(const QString& report, bool cw);

// Where the frequency edit and the band list stand after the frequency
// was left.
struct FrequencyAndBand {
  double mhz = 0;      // the frequency to show
  int bandIndex = -1;  // the band list entry to select; -1: leave it
};
// typed (MHz, or what the operator typed for it) normalised; a frequency
// in no band becomes the default frequency of the selected band; one in
// another band than the selected one selects the last entry of bands
// naming its band.
FrequencyAndBand frequencyLeft(double typed, const QStringList& bands, int selected);
// The frequency after the band list changed to band: kept when it lies in
// that band, else the band's default frequency.
double frequencyForBand(double mhz, const QString& band);

}  // namespace qy
