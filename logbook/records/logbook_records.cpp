/*
 * Keeps the length of the field area in step with its contents. Item access goes through the
 * tagged functions, which get LBLaenge and LB, and setItem writes the new length back.
 */
#include "logbook/records/logbook_records.h"

#include <algorithm>
#include <cstring>

namespace qy::logbook {

int usedLength(const TLogbuchHl& r) { return tagged::usedLength(r.LBLaenge, areaShape); }

QString item(const TLogbuchHl& r, std::uint8_t nr) {
  return tagged::field(nr, r.LBLaenge, r.LB, areaShape);
}

bool setItem(TLogbuchHl& r, std::uint8_t nr, const QString& text) {
  const tagged::Stored result = tagged::setField(nr, text, r.LBLaenge, r.LB, areaShape);
  r.LBLaenge = result.used;
  return result.stored;
}

int storedLength(const TLogbuchHl& r, int dateiTyp) {
  if (dateiTyp != 6 || r.LBLaenge != 0) return LBHeadBytes + usedLength(r);
  int pos = 0;
  for (int i = 0; i < 50 && pos < LBBytes && pos + 1 + r.LB[pos] <= LBBytes; ++i)
    pos += 1 + r.LB[pos];
  return LBHeadBytes + pos;
}

void fromStoredBytes(TLogbuchHl& r, int stored) {
  stored = std::clamp<int>(stored, 0, sizeof r);
  std::memset(reinterpret_cast<unsigned char*>(&r) + stored, 0, sizeof r - std::size_t(stored));
  // Of 100 stored bytes 77 belong to LB, so LBLaenge is held to 0..77; a record cut inside its
  // head gets 0.
  r.LBLaenge = stored < LBHeadBytes ? 0 : std::clamp(r.LBLaenge, 0, stored - LBHeadBytes);
}

}  // namespace qy::logbook
