#pragma once
// The multiplier lists and score counters of the log window: the worked
// values per kind, what the test of the contact being typed entered as
// new, the merged list the grid shows, and the contacts, points and
// multipliers per band with the score. The contest log model owns it and
// changes it through its operations; others read it.

#include <QString>
#include <algorithm>
#include <cstdint>
#include <memory>

#include "contest/multipliers/multi_arrays.h"
#include "foundation/records/one_based_array.h"

namespace qy {

struct MultiplierState {
  // The per-band counts of all bands are known.
  bool MultiesInitialisiert = false;
  TArrLongint255 arrQSO;
  TArrLongint255 arrPunkte;
  TArrLongint255 arrMulties;
  // The multiplier lists of the current band (or of the whole log where
  // multipliers count once), 1000 slots a kind.
  std::unique_ptr<TMultiesArray> Multies = std::make_unique<TMultiesArray>();
  // Slot i (1 ... multiesPerKind) of the list of a kind.
  TMultiItem& item(std::uint8_t kind, int i) { return (*Multies)[multiesEntry(kind, i)]; }
  const TMultiItem& item(std::uint8_t kind, int i) const { return (*Multies)[multiesEntry(kind, i)]; }
  // Per kind, the value the last test entered as new; empty: none.
  OneBasedArray<QString, 100> NeuMulties;
  // The merged list the grid shows, and as it showed it last.
  OneBasedArray<TMultiItem, 1000> allMulties;
  OneBasedArray<TMultiItem, 1000> altallMulties;
  // The value last marked new or repeated; the grid scrolls to it.
  QString lastmulti;
  std::int32_t wagMulti = 0;    // multipliers on aktBand
  std::int32_t wagPunkte = 0;   // points on aktBand
  std::int32_t wagQSOBand = 0;  // contacts on aktBand
  std::int32_t wagQSO = 0;      // the number the contact being typed is stored with
  // The score of the score panel.
  std::int64_t score = 0;

  // What the last test added for a kind: the amount, whether wagMulti
  // took it, and the slot of arrMulties; what taking back removes exactly.
  struct Addition {
    std::int32_t amount = 0;
    bool onCurrentBand = false;
    std::uint8_t slot = 0;
  };
  OneBasedArray<Addition, 100> added;
  // The band (and mode code) whose values the lists hold; empty: none.
  QString listsFor;

  // The multipliers of the stored contacts alone, without what the test of
  // the contact being typed added: of a slot of arrMulties, of all slots,
  // and on aktBand.
  std::int32_t storedMultipliers(int slot) const {
    std::int32_t m = arrMulties[slot];
    for (const Addition& a : added)
      if (a.slot == slot) m -= a.amount;
    return std::max(0, m);
  }
  TArrLongint255 storedMultipliers() const {
    TArrLongint255 m = arrMulties;
    for (const Addition& a : added)
      if (a.slot > 0) m[a.slot] = std::max(0, m[a.slot] - a.amount);
    return m;
  }
  std::int32_t storedMultipliersOnBand() const {
    std::int32_t m = wagMulti;
    for (const Addition& a : added)
      if (a.onCurrentBand) m -= a.amount;
    return std::max(0, m);
  }
};

}  // namespace qy
