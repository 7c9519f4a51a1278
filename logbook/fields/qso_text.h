#pragma once
// Any field of a log-book record as text, by its field index in the log's
// layout (GetQSOStr, SetQSOStr) or by its global field number
// (GetQSOStrGlob), whatever format the log has: the tagged items of the
// suite's own format (file type 9), the raw records of logs taken over from
// other programs (1, 2, 3, 6, 7, 14 to 16), the fixed record of the
// previous generation (5). Some numbers live in the callbook under the
// QSO's base call (23 to 27, 51 to 57, 79 to 82), some are computed (14
// mode code, 15 band code, 17 and 40 bands, 28 start time hh:mm, 58 call
// note mark, 59 record number, 68 distance padded).
//
// The record read is the one handed in, else the table object's current
// record. The format texts "__QSLManager__" and "__Bureau__" select the
// pseudo fields of the QSL manager (empty) and the QSL bureau.

#include <QChar>
#include <QString>

#include "logbook/records/logbook_records.h"
#include "settings/projects/field_options.h"

class TdbCall;
class TdbProject;
class TdbQSO;

namespace qy::logbook {

// One read: the project and table object (either may be missing), the
// record (none: the table object's current one), the callbook objects to
// use (none: temporary ones), the purpose.
struct QsoRead {
  TdbProject* project = nullptr;
  TdbQSO* db = nullptr;
  const TLogbuchHl* rec = nullptr;
  TdbCall* dbCall = nullptr;
  TdbCall* dbCallNotiz = nullptr;
  enumLbWas was = eLbLog;
};

// The text at field index n, through the date and time conversion and the
// format; IstDatum and IstDatumWert tell whether it turned out a date.
QString GetQSOStr(const QsoRead& read, int n, bool& IstDatum, int& IstDatumWert,
                  const QString& FormatString = {});
// The text of global column n; any failure gives the empty text.
QString GetQSOStrGlob(const QsoRead& read, int n);
// GetQSOStr of the field index of global column n, without format.
QString GetQSOStrFeldindex(const QsoRead& read, int n);

// Stores text T at field index n of rec (a copy the caller keeps) or of
// the table object's record, which it stores back into the object. True
// when the field was stored (the older record's indexes 44 to 49 answer
// false), false when the write was refused.
bool SetQSOStr(TdbProject* p, TdbQSO* db, int n, TdbCall* dbCall, TLogbuchHl* rec,
               enumLbWas was, const QString& T);

// The QSL mark of global column c: mark when its text holds it; with the
// mark #0, "J" for a confirmed QSO (12) or a sent one (13); else #0.
QChar GetQSLMarke(const QsoRead& read, int c, QChar mark);

// The QSL route of a contact: the callbook's when asked, else empty.
QString GetQSLviaQSO(const QString& call, int datum, int zeit, bool mitCallbook);

// The base call of a call sign.
QString baseCall(const QString& call);

}  // namespace qy::logbook
