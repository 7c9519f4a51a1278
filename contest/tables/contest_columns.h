#pragma once
// The column mappings of the contest tables: before a row is written they
// fill the key columns from the record, after a row is read they correct the
// record from them. Numbers are written as decimal texts, characters as
// one-character texts (empty for the character 0).

#include <QChar>
#include <QString>

#include "contest/records/cont_log.h"
#include "contest/records/cont_log99.h"
#include "contest/records/cont_log_var.h"
#include "storage/sqlite/sqlite_driver.h"

void FelderZuordnenKopf(void* Rec, TSqliteFelder* Felder, bool InBuffer, TSqLiteDriver* Treiber);
void FelderZuordnenKopfZus(void* Rec, TSqliteFelder* Felder, bool InBuffer,
                           TSqLiteDriver* Treiber);
void FelderZuordnenContLog(void* Rec, TSqliteFelder* Felder, bool InBuffer,
                           TSqLiteDriver* Treiber);
// A tagged row is read with the bytes its "RecSize" column names; a row
// whose stored length does not fit the record reads with an empty area.
void FelderZuordnenContLogVar(void* Rec, TSqliteFelder* Felder, bool InBuffer,
                              TSqLiteDriver* Treiber);
void FelderZuordnenContLog99(void* Rec, TSqliteFelder* Felder, bool InBuffer,
                             TSqLiteDriver* Treiber);

namespace qy {

// The columns that the mappings above read a QSO record from (besides its
// number, the row's id): the record bytes, their length and the date text.
inline const QString contestRecordColumns = QStringLiteral("Rec,RecSize,DatumS");

// The character of the key "Bandcode,SD": the district, except that a
// special-DOK mark (neither 0 nor a blank) stands in for a district of 0.
char sdCharacter(char district, char sdok);

}  // namespace qy
