#pragma once
// The band service: the table of the 25 amateur bands and the conversions
// between band codes ('a' ... 'y'), band names, band values in metres and
// frequencies. '0' stands for all bands, a blank for no band.

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/records/one_based_array.h"
#include "refdata/bands/band_rows.h"

struct TQy5Band {
  QChar cCode;
  QString sName;
  QString Gruppe;
  QString sNameADIF;
  double dWert = 0;
  double dWertAlt1 = -1;
  double dWertAlt2 = -1;
  QString sFreqName;
  double dFreqWert = 0;
  double dFreqMin = 0;
  double dFreqMax = 0;
  double dFreqMin1 = 0;
  double dFreqMin2 = 0;
  double dFreqMin3 = 0;
  double dFreqMax1 = 0;
  double dFreqMax2 = 0;
  double dFreqMax3 = 0;
  QString sNameCAB;
  QString sFreqCAB;
  std::array<QString, 20> sNameAlt;
};

using TarrQy5Band = std::array<TQy5Band, 25>;

enum enumBandname : std::uint8_t {
  eBandnameADIF,
  eBandname5Zeichen,
  eBandName4Zeichen,
  eBandnameOhneLZ,
  eBandnameMitFrageZeichen,
  eBandnameNormal,
  eBandnameMin
};

class ToBaender {
 public:
  TarrQy5Band arrBaender;
  qy::OneBasedArray<qy::DialFrequency, 30> FT8Freqs;  // slots 1 to 22 filled
  qy::OneBasedArray<qy::DialFrequency, 20> FT4Freqs;  // slots 1 to 10 filled

  // Copies the built-in table with the region-1 limits active.
  ToBaender();

  // ---- Lookups by band code or row ----

  int MinIndex() const { return 0; }
  int MaxIndex() const { return 24; }
  QChar Index2BandCode(int i) const;
  // Row of the code; -1 when no row has it.
  int BandCode2Index(QChar c) const;
  int BandC2Index(QChar c) const { return BandCode2Index(c); }
  QString Index2Bandname(int i, enumBandname e) const;
  QString BandCode2Freqname(QChar c) const;
  // "all" for '0', "???" for a code no row has.
  QString Code2BandName(QChar c, bool adif) const;
  // "ALL" for '0', "-" for a code no row has.
  QString Code2CabName(QChar c, bool Freq) const;
  // Default frequency in MHz of the band for a mode code; 0 without a row.
  double Code2Freq(QChar c, QChar modecode) const;
  double GetFreqWert(int index, const QString& mode) const;
  bool Mitband(QChar) const { return true; }
  QString alleBaender() const;
  // The frequency names of the bands from 50 MHz up.
  void getListeFreqnamen(QStringList& ts) const;

  // ---- Conversions from numbers ----

  // Band of a frequency in MHz (lower limit excluded); blank when none.
  QChar Freq2Code(double r) const;
  QChar FreqS2Code(const QString& s) const;
  // Band in metres of a frequency in MHz (both limits included); 0 when none.
  double Freq2Band(double f) const;
  QString Freq2BandName(double d, enumBandname Mode) const;
  QString Freq2BandName(const QString& s, enumBandname Mode) const;
  QChar Band2Code(double b) const;
  QString Band2Name(double B, bool adif) const;
  double Band2Freq(double B, const QString& mode) const;
  // A typed frequency or band value normalised to MHz.
  double FreqGrenzen(double f, bool zehn, const QString& Mode) const;
  QString FreqGrenzenStr(const QString& fs, bool zehn, const QString& Mode) const;
  bool TestFT8Freq(double KHz) const;
  bool TestFT4Freq(double KHz) const;
  // The nearest dial frequency in kHz.
  double RoundFT8Freq(double KHz) const;
  double RoundFT4Freq(double KHz) const;

  // ---- Conversions from texts ----

  QChar BandName2Code(const QString& s) const;
  QString BandName2Gruppe(const QString& s) const;
  double BandName2Freq(const QString& band, const QString& mode) const;
  // BandName2Freq with "," as decimal mark; empty for 0.
  QString BandName2FreqS(const QString& band, const QString& mode) const;
  QString FreqName2BandName(const QString& s) const;
  double FreqName2Freq(const QString& s) const;
  QChar CabName2Code(const QString& s) const;

  // ---- Band lists and search terms ----

  // A comma-separated band list shortened for display (group names for
  // complete groups).
  QString VerkuerzeBandliste(const QString& Baender, bool testkomplett) const;
  // Band term of the free-text search: 0 no band, 1 one band given by
  // digits only, 2 one band given otherwise or a band group; sresult
  // receives the band codes.
  std::uint8_t strTest(const QString& s, QString& sresult) const;

  // Active band limits of IARU region 1, 2 or 3 (0 counts as 1).
  void SetBandgrenzenIARU(std::uint8_t region);

 private:
  const TQy5Band* rowOf(QChar c) const;
  // Row of a frequency with the lower limit excluded, including the
  // 60 m rule for 5.25 to 5.45 MHz; null when none.
  const TQy5Band* rowOfFreq(double d) const;
  // Codes, in row order, of the bands whose display name has the group.
  QString groupCodes(const QString& gruppe) const;

  // The frequencies BandName2FreqS wrote, with their texts: contact after
  // contact asks for one of the few bands of a contest.
  mutable std::vector<std::pair<double, QString>> freqTexts_;
};

extern ToBaender* oBaender;
