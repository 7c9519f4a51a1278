#pragma once
// Fields of the semicolon-separated files.

#include <QString>

namespace qy {

// The field as it stands, or in double quotes (a double quote inside
// doubled) when it holds ";" or a double quote, so that it stays one field.
QString csvField(const QString& s);

}  // namespace qy
