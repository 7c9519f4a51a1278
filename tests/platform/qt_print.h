/*
 * Gives GoogleTest a PrintTo for Qt rectangles, sizes and strings, so a failed comparison shows
 * text such as (8,8 200x100).
 */
#pragma once
// Readable test output for Qt's geometry types.

#include <QRect>
#include <QSize>
#include <ostream>

inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << "(" << r.left() << "," << r.top() << " " << r.width() << "x" << r.height() << ")";
}

inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }

#include <QString>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
