#pragma once
// Fixed-width pieces of the output lines: a text made n characters wide,
// a contact's day, and the maker's web address that the files and sheets
// name. A number right-aligned in a width is ToStrings::Str (a wider number
// takes the room it needs).

#include <QString>
#include <algorithm>

#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "settings/setups.h"

namespace qy {

// Padded with blanks on the right to width characters, or cut to them.
inline QString madeWide(const QString& s, int width) {
  return oStrings->PadCut(s, std::uint8_t(std::clamp(width, 0, 255)), true);
}

// The same appended to a line being built, without a text of its own.
inline void appendWide(QString& line, QStringView s, int width) {
  width = std::clamp(width, 0, 255);
  const qsizetype taken = std::min<qsizetype>(s.size(), width);
  line.append(s.first(taken));
  if (taken < width) line.resize(line.size() + (width - taken), u' ');
}

// A contact's day in picture, or none for a contact without a date.
inline QString dayText(std::int32_t day, const QString& picture, const QString& none) {
  return day < 1 ? none : oDates->DateToDateString(day, picture);
}

// The suite's web site, and the page the program is downloaded from.
inline QString makerWebAddress() { return oSetups->DomainHTTPS(true, false); }
inline QString downloadPage() { return makerWebAddress() + QStringLiteral("/download"); }

}  // namespace qy
