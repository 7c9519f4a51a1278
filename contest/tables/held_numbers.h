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
// epoch, on the computer's clock, the same for every program on the log
// whatever moment a program's own clock stands at). A hold that its
// program has not renewed for lifeSecs is its leftover (the program ended
// without emptying its entry) and holds nothing any more; the next hold of
// any program clears it. The table is made where it is missing, and never
// written where a table or view of its name is another's.
//
// Holding writes the log's file, which another program may be writing for
// seconds (its closing renumbers a large log): a hold, its renewal and its
// giving back wait for nobody. Each is done in a transaction of its own
// that begins only where no other program writes, and is tried again
// later where one does; until then the entry shows the numbers it showed,
// and a number sent twice all the same is told at the save. The writes
// count as this table's, so that they leave the log's own change stamp
// standing.
//
//   HeldNumbers holds(logTable);
//   holds.take({heldScope(multiTyp::serialOverLog, band, mode)}, nextStored, isStored);
//   ... holds.number(scope) ...
//   holds.giveBack();

#include <QChar>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class TdbContest;
class TSqLiteDriver;

namespace qy {

// The kind of number a hold is of: a contact's row (serialKind 0), or its
// serial number of kind serialKind (multiTyp::serialOverLog, serialPerBand
// on band, serialPerMode in mode).
QString heldScope(int serialKind, QChar band, const QString& mode);

class HeldNumbers {
 public:
  // The holds on the log of the QSO table object log, which outlives this
  // object; a table not kept in SQLite holds nothing.
  explicit HeldNumbers(TdbContest& log);

  // How long a hold not renewed lasts, in seconds, and the computer's
  // clock the holds are taken at (seconds since the epoch); a test may
  // replace both.
  qint64 lifeSecs = 600;
  std::function<qint64()> clock;

  // The number after the highest one the programs on the log hold of
  // scope; 0 when none is held. Notes when the earliest of those holds
  // runs out (countedRanOut).
  std::int32_t above(const QString& scope);
  // Whether a hold above() counted has run out since, so that a number
  // read with it may be free again; forgetCounted() after reading anew.
  bool countedRanOut() const;
  void forgetCounted() { countedRunsOut_ = 0; }

  enum class Outcome { held, busy, refused };
  // This program holds a number of each of scopes, in a transaction of its
  // own: the number it holds already where no other program holds it and
  // no stored contact has it (stored), or the next one that neither the
  // stored contacts (storedNext) nor another program's hold has; its holds
  // of other scopes end. busy: another program writes the log, nothing was
  // done (try again). refused: the holds cannot be written (a file that
  // cannot be written, a table of the name that is another's).
  Outcome take(const std::vector<QString>& scopes, const std::function<std::int32_t(const QString&)>& storedNext,
               const std::function<bool(const QString&, std::int32_t)>& stored);
  // The number this program holds of scope; 0 when none.
  std::int32_t number(const QString& scope) const;
  bool holdsAny() const { return !mine_.empty(); }
  // Gives back what this program holds; where another program writes the
  // log, waiting for it, or, without waiting, the next tend() tries again.
  void giveBack(bool waiting = false);
  // Renews the holds once a minute, so that they are not taken for the
  // leftovers of a program that ended, and gives back what could not be
  // given back before; nothing where another program writes the log (the
  // next tend() tries again). True where this program's holds are gone
  // from the table (another tool dropped or emptied it): the entry is to
  // take them again.
  bool tend();
  // Whether holds of this program are gone from the table (another tool
  // dropped or emptied it): cheap enough for every tick of the entry's
  // hold timer, which takes them again before the operator sends a
  // number.
  bool lost();
  // Inside a write transaction of the caller on the log (the save of the
  // contact that held the numbers): the holds end. After its commit,
  // handedOver().
  bool handOver();
  void handedOver();

 private:
  // Inside a write transaction: the table made where it is missing; false
  // where a table of its name is another's.
  bool keepTable();
  // Ends this program's holds, inside a write transaction.
  bool dropMine();
  // The program holding number of scope; empty when none does.
  QString holderOf(TSqLiteDriver& log, const QString& scope, std::int32_t number);
  // This program's name in the holds: its process and a name of its own.
  const QString& owner();

  TdbContest& log_;
  QString owner_;
  std::map<QString, std::int32_t> mine_;
  qint64 renewed_ = 0;
  // Holds of this program may stand in the table although it holds
  // nothing: a giving back that found the log written.
  bool leftToGiveBack_ = false;
  // When the earliest hold counted by above() runs out (0: none).
  qint64 countedRunsOut_ = 0;
};

}  // namespace qy
