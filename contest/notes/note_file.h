#pragma once
// The note file of a contest log: a text file in the data folder to which
// every opening adds a stamp line at the top, for the operator to write
// behind it.

#include <QString>

namespace qy {

// The note file of a log named logName: the name reduced to blanks, "+",
// "-", "_", digits and the letters A to Z and a to z, followed by ".TXT".
QString noteFileName(const QString& logName);

// Where the note file named name lies: its file name part in the data
// folder (a name cannot reach out of it).
QString noteFilePath(const QString& name);

// "dd.mm.yyyy hh:mm " (UTC, one clock reading), call padded or cut to 10
// characters, and " > ".
QString noteStampLine(const QString& call);

// Puts line in front of the lines of the file at path (created when it
// does not exist), keeping the file's encoding. False when the file cannot
// be read or written; it is then left as it was.
bool prependNoteLine(const QString& path, const QString& line);

}  // namespace qy
