/*
 * Brings reports to the mode and keeps frequency and band list consistent by comparing band codes
 * from the band table, never band names, so that differently written names of one band still
 * match.
 */
#include "dialogs/qso_edit/qso_entry_rules.h"

#include "refdata/bands/baender.h"

namespace qy {

QString reportForMode(const QString& report, bool cw) {
  QString s = report;
  if (cw) {
    if (s.size() >= 3 && s[2] == u' ')
      s[2] = u'9';
    else if (s.size() == 2)
      s += u'9';
  } else if (s.size() >= 3 && s[2] == u'9') {
    s[2] = u' ';
  }
  return s;
}

namespace {

// Default frequency of the band of that name; 0 for an unknown name.
double defaultFrequency(const QString& band) { return oBaender->Code2Freq(oBaender->BandName2Code(band), QChar()); }

// The band table can answer a frequency outside the bands with a null character or a blank; both
// count as no band.
bool inNoBand(QChar code) { return code.isNull() || code == u' '; }

}  // namespace

FrequencyAndBand frequencyLeft(double typed, const QStringList& bands, int selected) {
  FrequencyAndBand r;
  r.mhz = oBaender->FreqGrenzen(typed, false, QString());
  const QChar code = oBaender->Freq2Code(r.mhz);
  if (inNoBand(code)) {
    // The early return leaves bandIndex at -1, so the list keeps its selection and only the
    // frequency moves. An index out of range gives value() an empty name.
    r.mhz = defaultFrequency(bands.value(selected));
    return r;
  }
  if (code != oBaender->BandName2Code(bands.value(selected))) {
    for (int i = 0; i < bands.size(); ++i)
      if (oBaender->BandName2Code(bands[i]) == code) r.bandIndex = i;
  }
  return r;
}

double frequencyForBand(double mhz, const QString& band) {
  return oBaender->Freq2Code(mhz) == oBaender->BandName2Code(band) ? mhz : defaultFrequency(band);
}

}  // namespace qy
