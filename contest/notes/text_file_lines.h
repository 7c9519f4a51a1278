#pragma once
// Reading and writing the lines of text files that the contest services
// show or keep: rules files and member lists come from outside, so a read
// takes at most a fixed number of bytes and drops control characters; the
// log's note file is written whole in one step.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "foundation/text/text_file_coding.h"

namespace qy {

// The most bytes of a text file that are read for showing it.
inline constexpr std::int64_t kTextFileReadLimit = 4 * 1024 * 1024;

// The lines of the file at path (each in the encoding it is written in,
// see textfile::decode), from at most maxBytes of it (a character the
// limit ends inside left out), with every control character except the
// tab removed. False (and no lines) when it cannot be read.
bool readTextFileLines(const QString& path, QStringList& lines,
                       std::int64_t maxBytes = kTextFileReadLimit);

// Replaces the file at path with lines in encoding, in one step: the old
// file stays whole when writing fails. False on failure.
bool writeTextFileLines(const QString& path, const QStringList& lines, textfile::Encoding encoding);

}  // namespace qy
