/*
 * Maps a band code to its counter slot, 'A' giving 65.
 */
#include "contest/multipliers/multi_arrays.h"

std::uint8_t GetBandIndex(QChar band, std::uint8_t MultiPro, QChar, bool multi) {
  if (multi && MultiPro != 0 && MultiPro != 2) return 1;
  return std::uint8_t(band.unicode() & 0xFF);
}
