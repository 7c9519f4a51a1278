#pragma once
// A small reader of rich-text (RTF) files for showing them: text,
// paragraphs, line breaks, tabs, bold and italic, "\'xx" characters in
// Windows-1252 and "\uN" characters. Font, colour, style and information
// tables, pictures and "\*" destinations are skipped, as is every control
// word it does not know. Nesting deeper than a fixed limit ends reading.

#include <QByteArray>

class QTextDocument;

namespace qy {

// Whether bytes are an RTF file (they begin "{\rtf").
bool isRtf(const QByteArray& bytes);

// Fills document (emptied first) with the text of the RTF bytes.
void readRtf(const QByteArray& bytes, QTextDocument& document);

}  // namespace qy
