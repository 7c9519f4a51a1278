#pragma once
// The column list of an SQLite table: each column's name, SQL type and key
// mark, and its value in the row being read or written. Values are text in
// both directions; the table family's FelderZuordnenProc copies them between
// the record buffer and the list (SetWert before a write, getWert after a
// read). Column numbers are 1-based.

#include <QHash>
#include <QString>
#include <vector>

#include "foundation/text/text_place_memo.h"

namespace qy {

// The row-id column of every table, the type that marks the auto-key column
// (whose value is the row id) and the type of a blob column.
inline const QString rowIdColumn = QStringLiteral("hrowID");
inline const QString autoKeyType = QStringLiteral("AUTOKEY");
inline const QString blobType = QStringLiteral("BLOB");

}  // namespace qy

struct TSqLiteFeld {
  QString Name;
  // SQL type ("INTEGER", "VARCHAR COLLATE NOCASE", "BLOB", ...) or "AUTOKEY"
  // for the column whose value is the row id.
  QString Feldtyp;
  // "KEY", empty, or for hrowID its constraint text.
  QString Schluessel;
  // Value in the current row; ":Rec" for the record blob column.
  QString Wert;
  // Left out of the values read (SetInaktiv).
  bool inaktiv = false;
};

class TSqliteFelder {
 public:
  TSqliteFelder() { arr.reserve(100); }

  // Appends a column with an empty value. A "BLOB" column other than
  // "Image" and "Thumb" holds the record: its value becomes ":Rec" and
  // BlobVorhanden is set. "AUTOKEY" makes it the auto-key column; the name
  // "hrowID" makes it the row-id column. Names and types compare exactly.
  void add(const QString& Name, const QString& FeldTyp, const QString& Schluessel);

  // The column, nullptr for a number outside 1..getLen().
  TSqLiteFeld* get(int index);
  const TSqLiteFeld* get(int index) const;
  int getLen() const { return int(arr.size()); }

  // Value by number or by exact name; out of range or unknown: nothing
  // set, empty result.
  void SetWert(int index, const QString& Wert);
  QString getWert(int index) const;
  void SetWert(const QString& Name, const QString& Wert);
  QString getWert(const QString& Name) const;
  // Number of the first column with exactly this name, 0 when none.
  int indexOf(const QString& Name) const;

  // Sets a column's type; "AUTOKEY" also makes it the auto-key column.
  void SetTyp(int index, const QString& Typ);

  // Empty AktNamen: every column active again. Otherwise every column whose
  // name does not occur in AktNamen (a comma-separated list, searched as
  // text) becomes inactive; the others keep their mark.
  void SetInaktiv(const QString& AktNamen);

  // The column names joined by ",", without the auto-key column and
  // hrowID; AlleParams the same as ":" + name. AlleWerte: their values as
  // quoted SQL literals, joined by "," (throws qy::ConversionError for a
  // value holding a NUL character).
  QString AlleFelder();
  QString AlleParams();
  QString AlleWerte() const;

  int MaxIndex() const { return getLen(); }

  // Moves on whenever a column is added or its type set: what is built from
  // the names and types (statement texts, column lists) stays valid while
  // it stands still. Never 0: a shape of 0 kept with something built says
  // that it was never built.
  quint64 shape() const { return shape_; }

  bool BlobVorhanden = false;
  int FeldIndexAutoKey = 0;
  int FeldIndexrowID = 0;

 private:
  bool inLists(int index) const;

  std::vector<TSqLiteFeld> arr;
  QHash<QString, int> numbers_;  // the first column of each name
  // The columns of names looked up lately. The answers point into arr: they
  // are forgotten when add() moves it, and a copy of the list starts
  // without them.
  using Memo = qy::TextPlaceMemo<const TSqLiteFeld, 127>;
  struct Found : Memo {
    Found() = default;
    Found(const Found&) : Memo() {}
    Found& operator=(const Found&) {
      forget();
      return *this;
    }
  };
  mutable Found found_;
  QString sAlleFelder;
  QString sAlleParams;
  quint64 shape_ = 1;
};
