#pragma once
// Conditions for the WHERE of a table search, built as SqlFragments: the
// values travel bound to "?" placeholders, the column names come from the
// table definitions.

#include <QString>
#include <QStringList>

#include "storage/database/sql_query.h"

namespace qy {

// "(column=?)" with value bound; it holds column equal to value.
SqlFragment columnEquals(const QString& column, const QString& value);

// "(column like ? ESCAPE '\')": every text that begins with value, value
// taken literally.
SqlFragment columnBeginsWith(const QString& column, const QString& value);

// a joined to b by joiner (" AND ", " and ", ...); when either is empty the
// other alone. Joined by AND, a side with an OR outside brackets is put in
// brackets (andOperand), and the result holds the columns equal that a and
// b hold equal.
SqlFragment joinConditions(const SqlFragment& a, const QString& joiner, const SqlFragment& b);

// The condition as one side of an AND: in brackets when it holds an OR
// outside brackets, string literals and quoted names, which would bind
// weaker than the AND; else as it stands.
QString andOperand(const QString& condition);

// a AND b; when either is empty the other alone.
SqlFragment bothConditions(const SqlFragment& a, const SqlFragment& b);

// Whether condition holds column equal to value.
bool holdsEqual(const SqlFragment& condition, const QString& column, const QString& value);

// Whether a key value holds "%": a table search takes such a value as a
// LIKE pattern.
bool holdsLikeWildcard(const QStringList& parts);

// Where a key is not below parts, compared literally: the leading parts
// equal, the last non-empty one (or the first) not below. columns: the
// key's columns in order, each possibly followed by " DESC" or another mark
// after a space.
SqlFragment keyFrom(const QStringList& columns, const QStringList& parts);

}  // namespace qy
