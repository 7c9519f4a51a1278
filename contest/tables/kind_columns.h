#pragma once
// Where a multiplier kind's value stands in a contest QSO table: the key
// column a contact carries it in, the keys the count of the kind walks
// (per band, and over all bands), the widths of a value in the walk and in
// the value list, and the finder of the rows that carry a value. The one
// table from a kind to its columns; a kind the count does not take has
// none (bandKey 0).

#include <QChar>
#include <QString>
#include <cstdint>
#include <vector>

class TdbContest;

namespace qy {

struct KindColumns {
  // The keys of contest_keys.h the count of the kind walks: per band, and
  // over all bands (its first record starts a walk without a value).
  int bandKey = 0;
  int allKey = 0;
  // The width a listed value is cut or filled to.
  int listWidth = 0;
  // How many leading characters of the key column make the value (0: the
  // whole column).
  int valueWidth = 0;
  // The text of the key column that orders the contact in the kind's key.
  QString (*keyText)(const TdbContest&) = nullptr;
};

const KindColumns& kindColumns(std::uint8_t kind);

// The rows of the log whose column of kind kind may hold value (on band;
// on every band where band is null), in the order the contacts were made
// (date, time, row): a few more than those of the value (texts compare
// without case, a district's contacts by its letter, a locator square by
// its beginning), which the caller sorts out by the value it reads. False
// where they cannot be read (a table not kept in SQLite).
bool rowsWithValue(TdbContest& log, std::uint8_t kind, const QString& value, QChar band, std::vector<int>& rows);

}  // namespace qy
