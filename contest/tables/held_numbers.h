#pragma once
// The numbers that the entries of the programs on a contest log hold: a
// contact being typed holds the numbers its entry shows, from the first
// key in its call until it is stored or its entry is emptied, so that an
// entry that begins meanwhile, in another program on the same log, shows
// the next number no other entry holds.
//
// The holds stand in the table "qy_serials" of the log's own file, one row
// a number: the log's table, the kind of number (heldScope), the number,
// the program holding it and when it last said so (seconds since the
// epoch). A hold that its program has not renewed for a while is its
// leftover (the program ended without emptying its entry) and holds
// nothing any more. The reads here; the judge makes the table and writes
// it.

#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>

class TSqLiteDriver;

namespace qy {

inline const QString heldNumbersTable = QStringLiteral("qy_serials");
// The columns of the table, in order.
const QStringList& heldNumbersColumns();

// The kind of number a hold is of: a contact's row (serialKind 0), or its
// serial number of kind serialKind (multiTyp::serialOverLog, serialPerBand
// on band, serialPerMode in mode).
QString heldScope(int serialKind, QChar band, const QString& mode);

// The highest number of scope that holds taken at since or later hold in
// the log of table log (0: none, also where the table is missing or not
// the program's own), and the earliest moment among those holds was taken.
struct HighestHeld {
  std::int32_t number = 0;
  qint64 earliestTaken = 0;
};
HighestHeld highestHeld(TSqLiteDriver& log, const QString& scope, qint64 since);

}  // namespace qy
