#pragma once
// The key values and conditions the log-book searches hand to the driver,
// built apart from the searches so that they can be read as text.

#include <QString>

#include "storage/sqlite/sqlite_driver.h"

class TdbProject;

namespace qy::logbook {

// "dd.mm.yyyy" as "yyyymmdd".
QString ymd(const QString& ddmmyyyy);

// The condition of the records from number nr on: "hRowID >= '120'".
QString fromNumberCondition(int nr);

// The condition of a call in the first column of a column table.
QString columnTableCallCondition(const QString& call);

// One search by call, date and minute with a tolerance in minutes: the
// value of key 5 (base call, date, time) and the condition on mode, band
// and the time window, which may cross midnight.
struct MinuteSearch {
  KeyParts value;
  QString condition;
};
MinuteSearch minuteSearch(TdbProject* p, const QString& call, const QString& datum,
                          const QString& utc, const QString& mode, const QString& band,
                          int tolerance);

}  // namespace qy::logbook
