#pragma once
// The fields of a log taken over from another logging program, read from
// and written into the raw record that the field area LB of TLogbuchHl
// holds. The log descriptor (TLLogbuch) says how: its file type DateiTyp,
// its column table DBBlock (width anz of each column) and its separator
// Trennz.
//
//   1            a dBase-style fixed record: byte 1 the deletion flag, the
//                columns follow in DBBlock order, each anz bytes wide
//   2            one delimited line: byte 1 its length, the line follows
//   3            one fixed-width line: byte 1 its length, the line follows
//   6            up to 50 entries [length byte][text] from byte 1
//   7, 14 to 16  one delimited line over the first LBLaenge bytes
//
// Columns count from 1; a column a record does not reach reads empty, and
// nothing is read or written outside the 8000 bytes.

#include <QString>
#include <QStringList>

#include "logbook/records/logbook_records.h"
#include "settings/projects/log_descriptor.h"

namespace qy::logbook {

// The number of entries of a file-type-6 record.
inline constexpr int type6Entries = 50;

// Whether the file type keeps its fields in one of the foreign layouts.
bool isForeignLayout(int dateiTyp);

// The text of column n as it stands in the record: type 1 with every zero
// byte read as a blank, untrimmed; empty for file types without a foreign
// layout and for columns outside 1..52 (1..50 for type 6).
QString foreignField(const TLogbuchHl& r, const TLLogbuch& ll, int n);

// The 50 entries of a file-type-6 record, in order; missing ones empty.
QStringList entriesOf(const TLogbuchHl& r);
// Writes entries 1 to count anew from byte 1 as [length byte][text], each
// cut to 255 bytes, and sets LBLaenge to the bytes written; the rest of the
// area becomes zero.
void writeEntries(TLogbuchHl& r, const QStringList& entries, int count);

// Writes text into the anz bytes of column n of a file-type-1 record,
// blank-filled or cut; nothing for a column outside 1..52 or outside the
// area.
void setFixedField(TLogbuchHl& r, const TLLogbuch& ll, int n, const QString& text);

}  // namespace qy::logbook
