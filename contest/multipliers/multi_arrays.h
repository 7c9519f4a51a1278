#pragma once
// What the multiplier counts and the point recount hand back to the log
// window: the list of worked values per multiplier kind, and the per-band
// counters with the routine that picks a counter's slot.

#include <QChar>
#include <QString>
#include <cstdint>

#include "foundation/records/one_based_array.h"

// One listed multiplier value: at most 8 characters. The counting walk
// writes only s; si belongs to the window.
struct TMultiItem {
  QString s;
  std::uint8_t si = 0;
};

// The worked values of all kinds: kind k keeps its n-th value (n = 1..1000)
// at entry (k - 1) * 1000 + n. Large: callers keep it on the heap.
using TMultiesArray = qy::OneBasedArray<TMultiItem, 100000>;

namespace qy {
// Listed values per kind, and the entry of the n-th value of kind.
inline constexpr int multiesPerKind = 1000;
inline int multiesEntry(std::uint8_t kind, int n) { return (kind - 1) * multiesPerKind + n; }
}  // namespace qy

// Per-band counters (points, QSOs, multipliers), indexed by GetBandIndex.
using TArrLongint255 = qy::OneBasedArray<std::int32_t, 255>;

// The counter slot of a band: 1 for a multiplier slot when multipliers
// count once over all bands (MultiPro neither 0 nor 2), otherwise the low
// byte of the band code. The contest type is not used.
std::uint8_t GetBandIndex(QChar band, std::uint8_t MultiPro, QChar contestTyp, bool multi);
