/*
 * Keeps a table's columns in the order they were added and derives from them the lists that SQL
 * statements are built from. Values are reached by number, or by name through indexOf, which asks
 * a memo of recent texts before the hash. Adding a column or setting a type moves the shape on and
 * drops the cached lists, while a change of value touches neither.
 */
#include "storage/database/sqlite_felder.h"

#include "foundation/strings/vqstrings.h"

using qy::autoKeyType;
using qy::blobType;
using qy::rowIdColumn;

void TSqliteFelder::add(const QString& Name, const QString& FeldTyp, const QString& Schluessel) {
  TSqLiteFeld feld;
  feld.Name = Name;
  feld.Feldtyp = FeldTyp;
  feld.Schluessel = Schluessel;
  const std::size_t capacity = arr.capacity();
  arr.push_back(feld);
  // The memo points into arr, and a vector moves its elements when its capacity grows. With 100
  // places reserved by the constructor, this first happens at the 101st column.
  if (arr.capacity() != capacity) found_.forget();
  const int index = getLen();
  // A repeated name keeps the number of its first column; the later one can be reached by number
  // only.
  if (!numbers_.contains(Name)) numbers_.insert(Name, index);
  if (FeldTyp == blobType && Name != u"Image" && Name != u"Thumb") {
    arr.back().Wert = QStringLiteral(":Rec");
    BlobVorhanden = true;
  }
  if (FeldTyp == autoKeyType) FeldIndexAutoKey = index;
  if (Name == rowIdColumn) FeldIndexrowID = index;
  ++shape_;
  sAlleFelder.clear();
  sAlleParams.clear();
}

TSqLiteFeld* TSqliteFelder::get(int index) {
  return index >= 1 && index <= getLen() ? &arr[std::size_t(index - 1)] : nullptr;
}

const TSqLiteFeld* TSqliteFelder::get(int index) const {
  return index >= 1 && index <= getLen() ? &arr[std::size_t(index - 1)] : nullptr;
}

void TSqliteFelder::SetWert(int index, const QString& Wert) {
  if (TSqLiteFeld* feld = get(index)) feld->Wert = Wert;
}

QString TSqliteFelder::getWert(int index) const {
  const TSqLiteFeld* feld = get(index);
  return feld ? feld->Wert : QString();
}

int TSqliteFelder::indexOf(const QString& Name) const {
  // The families name their columns with the same constant texts on every
  // read and write: a text seen before is known by where its characters lie,
  // without hashing it again. Columns are only ever added, so a column once
  // found stays the first of its name.
  if (const TSqLiteFeld* feld = found_.find(Name)) return int(feld - arr.data()) + 1;
  // Numbers start at 1, so 0 stands for an unknown name, which get() then answers with nullptr.
  // Misses are not kept in the memo, because a later add() may bring the name.
  const int index = numbers_.value(Name, 0);
  if (index > 0) found_.keep(Name, &arr[std::size_t(index - 1)]);
  return index;
}

void TSqliteFelder::SetWert(const QString& Name, const QString& Wert) {
  SetWert(indexOf(Name), Wert);
}

QString TSqliteFelder::getWert(const QString& Name) const { return getWert(indexOf(Name)); }

void TSqliteFelder::SetTyp(int index, const QString& Typ) {
  TSqLiteFeld* feld = get(index);
  if (!feld) return;
  feld->Feldtyp = Typ;
  if (Typ == autoKeyType) FeldIndexAutoKey = index;
  ++shape_;
  sAlleFelder.clear();
  sAlleParams.clear();
}

// Marks add up over several calls: a column left out by one list stays out when a later list names
// it, until a call with an empty text.
void TSqliteFelder::SetInaktiv(const QString& AktNamen) {
  for (TSqLiteFeld& feld : arr) {
    if (AktNamen.isEmpty())
      feld.inaktiv = false;
    else if (!AktNamen.contains(feld.Name))
      feld.inaktiv = true;
  }
}

// The index is not checked here; callers pass 1 to getLen().
bool TSqliteFelder::inLists(int index) const {
  const TSqLiteFeld& feld = arr[std::size_t(index - 1)];
  return feld.Feldtyp != autoKeyType && feld.Name != rowIdColumn;
}

QString TSqliteFelder::AlleFelder() {
  // Empty means not built since the last change. Columns hrowID, Call and Datum give "Call,Datum"
  // here and ":Call,:Datum" in AlleParams.
  if (sAlleFelder.isEmpty()) {
    QStringList names;
    for (int i = 1; i <= getLen(); ++i)
      if (inLists(i)) names.append(arr[std::size_t(i - 1)].Name);
    sAlleFelder = names.join(u',');
  }
  return sAlleFelder;
}

QString TSqliteFelder::AlleParams() {
  if (sAlleParams.isEmpty()) {
    QStringList names;
    for (int i = 1; i <= getLen(); ++i)
      if (inLists(i)) names.append(u':' + arr[std::size_t(i - 1)].Name);
    sAlleParams = names.join(u',');
  }
  return sAlleParams;
}

// Built anew on each call, since values change without moving the shape. It skips the same columns
// as AlleFelder, so names and values pair up by position.
QString TSqliteFelder::AlleWerte() const {
  QStringList values;
  for (int i = 1; i <= getLen(); ++i)
    if (inLists(i)) values.append(oStrings->QuotedStr(arr[std::size_t(i - 1)].Wert));
  return values.join(u',');
}
