#pragma once
// What the rule loader hands to the block of one contest type code: the copy
// of the log header (a block reads it and may switch its NutzeZus on; the
// loader hands it back to the header table afterwards) and the values a
// block may read besides it, each in the form the blocks use. The helpers
// below it let a block set its lists as plain sequences of values.

#include <QString>
#include <cstdint>
#include <initializer_list>

#include "contest/records/contest_kopf.h"
#include "contest/records/contest_rec.h"

namespace qy {

class ContestRuleFrame {
 public:
  ContestRuleFrame(TContestKopf& header, QString ownLocator, QString ownName);

  TContestKopf& header;      // the loader's copy of the log header
  const QString ownLocator;  // the station's own locator (settings)
  const QString ownName;     // the operator's own name (settings)

  std::uint8_t teilnahmeart() const { return header.Teilnahmeart; }

  // "yyyy" of the header's first contest day; today's year when the header
  // has no date yet.
  QString contestYear() const;
  QString todaysYear() const;  // "yyyy"
  QString today() const;       // "dd.mm.yyyy"

  // The header's number field ODX, which some contests use for the
  // station's own member number, age or the like: zero-filled to 2 or 5
  // digits, or in plain decimal.
  QString odxTwoDigits() const;
  QString odxFiveDigits() const;
  QString odxText() const;

  // The own call of the current project, trimmed; the second with every
  // character that cannot stand in a file name replaced by "_".
  QString ownCall() const;
  QString ownCallForFileName() const;
};

// The band code of a band name ("80 m").
QChar bandCode(const QString& bandName);

// List settings: entries from 1 on, in the given order.
void setBands(TBandArray& bands, std::initializer_list<QString> bandNames);
void setModes(qy::OneBasedArray<QString, 100>& modes, std::initializer_list<QString> modeNames);

// A band/time window of one day (Datumbis stays empty).
void setBandBisZeit(TBandBisZeit& window, const QString& datumvon, const QString& zeitvon,
                    const QString& zeitbis, std::initializer_list<QString> bandNames);

void setKategorie(TKategorie& kategorie, const QString& s, const QString& sdatei = {},
                  std::uint8_t bandBisZeitRef = 0);

}  // namespace qy
