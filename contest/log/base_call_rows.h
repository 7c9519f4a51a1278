#pragma once
// The QSOs of a log by the base call of their station. The QSO table keeps
// each call as it was logged ("DL1ABC/P", "PA/DL1ABC"), so an exact search
// on the call never finds another form of the same station. This finds
// them through the table's index on the call and one that it adds on the
// part after the first "/". A base call is either the start of a stored
// call or the part after its first "/", so two index range searches give
// every stored text that may belong to it;
// those whose base call (ToPrefix::CallAusCall) is the one asked for are
// kept, and the QSOs are then selected by their exact texts.

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>

#include "storage/database/sql_query.h"

class TdbBase;
class TSqLiteDriver;

namespace qy {

class BaseCallRows {
 public:
  // log: a table object on a log's QSO table, which the walk positions.
  explicit BaseCallRows(TdbBase& log) : log_(log) {}

  // Positions the table object on the first QSO (by date and time) whose
  // base call is basisCall, on band code band unless band is the character
  // 0. False when there is none (also for an empty basisCall).
  bool erste(const QString& basisCall, QChar band);
  // The next QSO of the same selection; false after the last.
  bool naechste();

  // The stored call texts of the log whose base call is basisCall: the base
  // call itself and every other form of it that the log holds.
  QStringList callTexts(const QString& basisCall);

  // While the contacts of a log are judged one after another on a view of
  // those made before each (this object's log), the texts of a base call
  // are taken from the whole log (whole, null: no longer): a superset of
  // the view's, whose other texts find no row of it. Each base call's are
  // read once and kept until this is called again (a call written anew):
  // the view moves on with every contact, and reading them from it each
  // time would read every contact of a station worked many times.
  void takeTextsFrom(TdbBase* whole);

  // Makes the index the searches take on log's own table where it is
  // missing, as the first search on it does: a walk of a view of the log
  // (the contacts made before one) searches through the table's index,
  // and without it each search reads the whole table.
  static void index(TdbBase& log);

 private:
  // The last answer of callTexts, which holds while the log's change stamp
  // stands still: the call check, the check before the save and the save
  // ask for the same call in turn.
  struct Answer {
    QString table;
    const void* database = nullptr;
    quint64 generation = 0;
    quint64 stamp = 0;
    QString basisCall;
    QStringList texts;
  };

  // Reads the page of rows rows from the row read_ on; positions on its
  // first row.
  bool readPage(int rows);
  // The texts of basisCall in the table of driver.
  static QStringList readTexts(TSqLiteDriver& driver, const QString& basisCall);

  // A walk reads its rows in pages, the first of two rows (the checks
  // mostly end at the first row that is not the contact itself), each next
  // one twice as long as the one before.
  static constexpr int firstPage = 2;

  TdbBase& log_;
  bool indexed_ = false;  // the index was made (or found) on this table
  Answer last_;
  // The walk: its statement without the page, the rows read and the page.
  SqlFragment selection_;
  int read_ = 0;
  int pageRows_ = 0;
  int pageEnd_ = 0;
  // The whole log whose texts stand for this one's, and those read of it.
  TdbBase* whole_ = nullptr;
  QHash<QString, QStringList> wholeTexts_;
};

}  // namespace qy
