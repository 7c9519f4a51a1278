#pragma once
// How the column values and ISAM key texts of the log-book tables read the
// fields of a record: text(n) of a global column, the text at a field
// index, and the QSL mark of a QSO. The log book's field text access
// installs the full reader at start-up (any file type, computed columns);
// until then the default reads the tagged items of the suite's own format.

#include <QChar>
#include <QString>

#include "logbook/records/logbook_records.h"
#include "platform/hook.h"
#include "settings/projects/field_options.h"

class TdbProject;

namespace qy {

class QsoFieldReader {
 public:
  virtual ~QsoFieldReader() = default;
  // The text of global column n of the record, read for the purpose.
  virtual QString text(TdbProject* p, const TLogbuchHl& r, int n, enumLbWas was) const;
  // The text at field index i of the log's layout, without format.
  virtual QString textAtIndex(TdbProject* p, const TLogbuchHl& r, int i, enumLbWas was) const;
  // The QSL mark of global column n: mark when the text holds it; with the
  // mark #0, "J" for a confirmed (12) or sent (13) QSO; else #0.
  virtual QChar qslMark(TdbProject* p, const TLogbuchHl& r, int n, QChar mark,
                        enumLbWas was) const;
};

// The correction run of a project's log when its table opens; the log
// book's record object installs it. The default does nothing.
class LogCorrection {
 public:
  virtual ~LogCorrection() = default;
  virtual void run(TdbProject* /*p*/, enumTreiberTyp /*TreiberTyp*/) const {}
};

}  // namespace qy
