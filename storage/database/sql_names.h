#pragma once
// The safe forms of text that goes into SQL statements besides bound values
// and quoted literals (ToStrings::QuotedStr).

#include <QString>
#include <QStringList>

namespace qy {

// Table and column names come only from table definitions; they are written
// into statements unquoted, so each must be a plain name:
// [A-Za-z_][A-Za-z0-9_]*.
bool isSqlName(const QString& name);

// The mark after a column of a sort key or column list that sorts it
// descending.
inline const QString descendingMark = QStringLiteral(" DESC");

// Checks a column list such as "DXCC,Prefix" or "Bandcode,wagBandNr DESC":
// plain names joined by ",", each optionally followed by " DESC".
bool isSqlColumnList(const QString& columns);

// Whether the SQL text names `name` as a whole word, without regard to case:
// "Bandcode" in "(Bandcode=?)", but not "Rec" in "RecSize".
bool mentionsName(const QString& sql, const QString& name);

// The escape character of the LIKE patterns the storage layer builds from
// literal text (each such LIKE carries ESCAPE '\'). A pattern that a caller
// gives as a search value is used as it stands, without an escape character.
inline constexpr char16_t likeEscape = u'\\';

// A LIKE pattern that matches text exactly as given: "%", "_" and the escape
// character itself lose their wildcard meaning. Append "%" to match every
// text that begins with it.
QString escapeLike(const QString& text);

}  // namespace qy
