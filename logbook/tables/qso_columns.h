#pragma once
// What the drivers call back while they store log-book records: the
// column filling of the SQLite tables and the key texts of the ISAM files,
// one of each per table family. Both read the record's fields through the
// log-book field reader for the purpose of the table kind: the log
// (eLbLog), the working lists (eLbQSO, eLbQSO2), the award and undo tables
// (eLbDXAW, eLbUndo).

#include <QString>

#include "logbook/records/logbook_records.h"
#include "settings/projects/field_options.h"
#include "storage/table/datbase.h"

class TdbProject;

namespace qy::logbook {

// The option of the project's SQL column names.
inline const enumsetProjectFeldOptions sqlNames{eProjectFeldSQL};

FelderZuordnenProc qsoColumnFiller(enumQSO kind);
FuncBuildKey qsoKeyBuilder(enumQSO kind);

// The key texts (ISAM) of a record, read for the project.
QString mainKeyText(const TLogbuchHl& r, int key, TdbProject* p, enumQSO kind);
QString awardKeyText(const TLogbuchHl& r, int key, TdbProject* p, enumLbWas was);
QString olderKeyText(const TLogBuchY2000& r, int key);
QString qslViaKeyText(const TQSLvia& r, int key);
QString logNoteKeyText(const TLogNotiz& r, int key);

// The award mode character of a mode text.
QChar awardModeChar(const QString& mode, bool DXCC_DLD);

}  // namespace qy::logbook
