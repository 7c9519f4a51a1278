#pragma once
// What the rule loader hands to the block of one contest type code: the copy
// of the log header (a block reads it and may switch its NutzeZus on; the
// loader hands it back to the header table afterwards) and the values a
// block may read besides it, each in the form the blocks use.

#include <QString>
#include <cstdint>

#include "contest/records/contest_kopf.h"

namespace qy {

class ContestRuleFrame {
 public:
  ContestRuleFrame(TContestKopf& header, QString ownLocator, QString ownName, QString ownTown);

  TContestKopf& header;      // the loader's copy of the log header
  const QString ownLocator;  // the station's own locator (settings)
  const QString ownName;     // the operator's own name (settings)
  const QString ownTown;     // the station's town, often after its postcode (settings)

  std::uint8_t teilnahmeart() const { return header.Teilnahmeart; }

  // The header's DOK as it stands; the second gives "NM" (no member) for a
  // header without DOK, the text a station without DOK sends.
  QString headerDok() const;
  QString headerDokOrNM() const;
  // The header's DOK, or "-" when it has none: the contests whose DOK field
  // holds a zone, a canton or another own exchange send this.
  QString headerDokOrDash() const;

  // The first four characters of the own locator (the whole locator when it
  // is shorter).
  QString ownLocator4() const;
  // The own name up to its first blank; the whole name when it has none.
  QString ownFirstName() const;
  // The same without trimming the name first: empty for a name that begins
  // with a blank.
  QString ownNameBeforeBlank() const;
  // The own town after its first blank (a postcode in front falls away);
  // the whole town when it has no blank or nothing follows the blank.
  QString ownPlace() const;

  // "yyyy" of the header's first contest day; today's year when the header
  // has no date yet.
  QString contestYear() const;
  QString todaysYear() const;   // "yyyy"
  QString todaysMonth() const;  // "yyyymm"
  QString today() const;        // "dd.mm.yyyy"

  // The header's number field ODX, which some contests use for the
  // station's own member number, age or the like: zero-filled to 2 or 5
  // digits, or in plain decimal. The last gives "XX" for the -1 with which
  // the configuration marks "no number".
  QString odxTwoDigits() const;
  QString odxFiveDigits() const;
  QString odxText() const;
  QString odxTwoDigitsOrXX() const;
  // The plain decimal text of ODX when it is above 0; empty otherwise.
  QString positiveOdxText() const;

  // The own call of the current project, trimmed; the second with every
  // character that cannot stand in a file name replaced by "_".
  QString ownCall() const;
  QString ownCallForFileName() const;
  // A file name part of the month of loading: the prefix, today's "yyyymm",
  // "-", the own call in its file name form and the suffix.
  QString fileNameOfTheMonth(const QString& prefix, const QString& suffix) const;
};

}  // namespace qy
