/*
 * Defines the five stored prefix tables: their keys, their columns and the functions that copy
 * record fields into columns. A record is stored whole in the column Rec, and the other columns
 * repeat some of its fields so that SQL can search and sort by them. Writing fills these columns
 * from the record; in the other direction only the auto key is copied back. The searches name a
 * key by its place in the key list, counted from 1, so the order of each list is part of the
 * interface. prefixTableDefinition picks the definition for a table kind, and prefixKeyColumns
 * turns a key number into column names.
 */
#include "refdata/prefix/prefix_tables.h"

#include "refdata/prefix/prefix_isam_keys.h"
#include "storage/database/sqlite_felder.h"

namespace qy {
namespace {

// A one-byte character field as column text, empty for code 0.
QString charText(unsigned char c) { return c ? QString(cp1252::decodeChar(c)) : QString(); }

// The columns the main and own tables share under the field's name.
template <class Record>
void setSharedColumns(const Record& r, TSqliteFelder& f) {
  // Works for TPrefix and TPrefixEig alike because both use the same names for these fields. The
  // column names must agree letter by letter with those in the key and column lists below.
  f.SetWert(QStringLiteral("DXCC"), shortText(r.DXCC));
  f.SetWert(QStringLiteral("Menue"), shortText(r.Menue));
  f.SetWert(QStringLiteral("WAZ"), shortText(r.WAZ));
  f.SetWert(QStringLiteral("ITU"), shortText(r.ITU));
  f.SetWert(QStringLiteral("Continent"), shortText(r.Continent));
  f.SetWert(QStringLiteral("Country"), shortText(r.Country));
  f.SetWert(QStringLiteral("WAE"), shortText(r.WAE));
  f.SetWert(QStringLiteral("wiePref"), shortText(r.wiePref));
  f.SetWert(QStringLiteral("DXCC2"), shortText(r.DXCC2));
  f.SetWert(QStringLiteral("ADIFNr"), QString::number(r.ADIFNr));
  f.SetWert(QStringLiteral("autore"), QString::number(r.autore));
}

// The auto key is the one value taken from the columns into the record, so that the record carries
// the number of its row.
template <class Record>
void takeAutore(Record& r, const TSqliteFelder& f) {
  r.autore = f.getWert(QStringLiteral("autore")).toInt();
}

// The prefix comes as an argument because the merged table may have to join it from two fields,
// while the main table takes it as it is.
void mainColumns(const TPrefix& r, TSqliteFelder& f, const QString& prefix) {
  setSharedColumns(r, f);
  f.SetWert(QStringLiteral("Prefix"), prefix);
  f.SetWert(QStringLiteral("QSLBureau"), shortText(r.QSLBureau));
  f.SetWert(QStringLiteral("sel"), charText(r.sel));
  // The record has no field for u; it is worked out from sel at each write. A sel of "*" gives 2,
  // "J" gives 1, and "H" or "D" gives 0, as both lie below "J".
  f.SetWert(QStringLiteral("u"), QString::number(prefixU(r.sel)));
}

void mapMainColumns(void* buffer, TSqliteFelder* f, bool inBuffer, TSqLiteDriver*) {
  auto& r = *static_cast<TPrefix*>(buffer);
  // inBuffer gives the direction: true goes from the columns to the record, false from the record
  // to the columns.
  if (inBuffer) return takeAutore(r, *f);
  mainColumns(r, *f, shortText(r.Prefix));
}

// Own entries keep their whole prefix in the merged table's column.
void mapMergedColumns(void* buffer, TSqliteFelder* f, bool inBuffer, TSqLiteDriver*) {
  auto& r = *static_cast<TPrefix*>(buffer);
  if (inBuffer) return takeAutore(r, *f);
  // In an own entry the bytes of QSLBureau are characters 7 to 14 of the prefix, so "DL1ABC" and
  // "/P" give "DL1ABC/P" in the one column. For other records that field is a real bureau and must
  // stay out of the prefix.
  mainColumns(
      r, *f, holdsOwnEntry(r) ? shortText(r.Prefix) + shortText(r.QSLBureau) : shortText(r.Prefix));
}

void mapOwnColumns(void* buffer, TSqliteFelder* f, bool inBuffer, TSqLiteDriver*) {
  // The cast relies on the table definition: only ownTable and specialTable, both with records of
  // type TPrefixEig, name this function.
  auto& r = *static_cast<TPrefixEig*>(buffer);
  if (inBuffer) return takeAutore(r, *f);
  setSharedColumns(r, *f);
  f->SetWert(QStringLiteral("Prefix1"), shortText(r.Prefix1));
  f->SetWert(QStringLiteral("PrefixZus"), shortText(r.PrefixZus));
  f->SetWert(QStringLiteral("Loc"), shortText(r.LOC));
  f->SetWert(QStringLiteral("u"), QString(QChar(prefixU(r.sel))));
}

void mapCtyColumns(void* buffer, TSqliteFelder* f, bool inBuffer, TSqLiteDriver*) {
  auto& r = *static_cast<TPrefixCty*>(buffer);
  if (inBuffer) return takeAutore(r, *f);
  f->SetWert(QStringLiteral("Prefix"), shortText(r.Prefix));
  f->SetWert(QStringLiteral("DXCC"), shortText(r.DXCC));
  // The zone field WAZ goes to a column named CQ here, unlike in the main and own tables.
  f->SetWert(QStringLiteral("CQ"), shortText(r.WAZ));
  f->SetWert(QStringLiteral("ITU"), shortText(r.ITU));
  f->SetWert(QStringLiteral("Continent"), shortText(r.Continent));
  f->SetWert(QStringLiteral("Country"), shortText(r.Country));
  f->SetWert(QStringLiteral("istPref"), charText(r.istPref));
  f->SetWert(QStringLiteral("ADIFNr"), QString::number(r.ADIFNr));
  f->SetWert(QStringLiteral("autore"), QString::number(r.autore));
  f->SetWert(QStringLiteral("Loc"), shortText(r.LOC));
  // Both dates are stored as the texts they are in the record; FindeCtyPrefix compares them as
  // text and tests for the blank and zero forms.
  f->SetWert(QStringLiteral("seit"), shortText(r.seit));
  f->SetWert(QStringLiteral("bis"), shortText(r.bis));
}

// Append new keys only at the end: the searches use fixed numbers, such as 2 for DXCC,Prefix, 13
// for ADIFNr, 14 for sel,DXCC and 15 for autore. The length of a joined text key is the sum of its
// fields, for example 36 for Country (30) and Prefix (6).
QList<TRecKey> mainKeys() {
  return {{6, true, QStringLiteral("Prefix")},
          {12, true, QStringLiteral("DXCC,Prefix")},
          {9, true, QStringLiteral("Prefix,Menue")},
          {8, true, QStringLiteral("WAZ,Prefix")},
          {8, true, QStringLiteral("ITU,Prefix")},
          {8, true, QStringLiteral("Continent,Prefix")},
          {36, true, QStringLiteral("Country,Prefix")},
          {14, true, QStringLiteral("QSLBureau,Prefix")},
          {13, true, QStringLiteral("WAE")},
          {7, true, QStringLiteral("u,Prefix")},
          {6, true, QStringLiteral("wiePref")},
          {6, true, QStringLiteral("DXCC2")},
          {5, true, QStringLiteral("ADIFNr")},
          {7, true, QStringLiteral("sel,DXCC")},
          {5, true, QStringLiteral("autore AUTOKEY")}};
}

// The first 12 keys match those of the main table one by one, with Prefix1 for Prefix and
// PrefixZus for QSLBureau, so a search can use the same number for both kinds. From 13 on they
// part: 13 is the whole prefix in its two halves and 14 the auto key, which is 15 in the main
// table.
QList<TRecKey> ownKeys(bool autoreDuplicates) {
  return {{6, true, QStringLiteral("Prefix1")},
          {12, true, QStringLiteral("DXCC,Prefix1")},
          {9, true, QStringLiteral("Prefix1,Menue")},
          {8, true, QStringLiteral("WAZ,Prefix1")},
          {8, true, QStringLiteral("ITU,Prefix1")},
          {8, true, QStringLiteral("Continent,Prefix1")},
          {36, true, QStringLiteral("Country,Prefix1")},
          {14, true, QStringLiteral("PrefixZus,Prefix1")},
          {13, true, QStringLiteral("WAE")},
          {7, true, QStringLiteral("u,Prefix1")},
          {6, true, QStringLiteral("wiePref")},
          {6, true, QStringLiteral("DXCC2")},
          {14, false, QStringLiteral("Prefix1,PrefixZus")},
          {5, autoreDuplicates, QStringLiteral("autore AUTOKEY")}};
}

// Shared by the own and the special table. Apart from Rec, these are exactly the columns
// mapOwnColumns fills, so a column added here needs its line there. The mark sel has no column of
// its own; only the derived u can be searched.
QStringList ownColumns() {
  return {QStringLiteral("Menue:string:KEY"),     QStringLiteral("DXCC:string:KEY"),
          QStringLiteral("WAZ:string:KEY"),       QStringLiteral("ITU:string:KEY"),
          QStringLiteral("Continent:string:KEY"), QStringLiteral("Country:string:KEY"),
          QStringLiteral("WAE:string:KEY"),       QStringLiteral("wiePref:string:KEY"),
          QStringLiteral("DXCC2:string:KEY"),     QStringLiteral("ADIFNr:smallint:KEY"),
          QStringLiteral("autore:longint:KEY"),   QStringLiteral("Prefix1:string:KEY"),
          QStringLiteral("PrefixZus:string:KEY"), QStringLiteral("u:ansichar:KEY"),
          QStringLiteral("Loc:string"),           QStringLiteral("Rec:BLOB:")};
}

const TableDefinition mainTable{
    .name = QStringLiteral("QYPREFIX"),
    .sizeRec = int(sizeof(TPrefix)),
    .group = eTreiberTabDaten,
    .keys = mainKeys(),
    .columns = {QStringLiteral("Prefix:string:KEY"), QStringLiteral("Menue:string:KEY"),
                QStringLiteral("DXCC:string:KEY"), QStringLiteral("WAZ:string:KEY"),
                QStringLiteral("ITU:string:KEY"), QStringLiteral("Continent:string:KEY"),
                QStringLiteral("Country:string:KEY"), QStringLiteral("QSLBureau:string:KEY"),
                QStringLiteral("WAE:string:KEY"), QStringLiteral("wiePref:string:KEY"),
                QStringLiteral("DXCC2:string:KEY"), QStringLiteral("ADIFNr:smallint:KEY"),
                QStringLiteral("autore:longint:KEY"), QStringLiteral("sel:ansichar:KEY"),
                QStringLiteral("u:ansichar:KEY"), QStringLiteral("Rec:BLOB:")},
    .zuordnen = &mapMainColumns,
    .keyFunc = &BuildKeyPrefix,
    .konvert = eTreiberKonvertStd,
};

// The shorter key list shifts the numbers: u,Prefix is 4 here and 10 in the main table, wiePref 5
// instead of 11, autore 7 instead of 15. Only the first three agree. The searches choose the
// number by table kind, so a change to this list must be carried over to them.
const TableDefinition mergedTable{
    .name = QStringLiteral("QYPREFIXall"),
    .sizeRec = int(sizeof(TPrefix)),
    .group = eTreiberTabUserTempMem,
    .keys = {{6, true, QStringLiteral("Prefix")},
             {12, true, QStringLiteral("DXCC,Prefix")},
             {9, true, QStringLiteral("Prefix,Menue")},
             {7, true, QStringLiteral("u,Prefix")},
             {6, true, QStringLiteral("wiePref")},
             {6, true, QStringLiteral("DXCC2")},
             {5, true, QStringLiteral("autore AUTOKEY")}},
    // An ISAM file of the merged table has the main table's keys.
    .isamKeys = mainKeys(),
    .columns = {QStringLiteral("Prefix:string:KEY"), QStringLiteral("Menue:string:KEY"),
                QStringLiteral("DXCC:string:KEY"), QStringLiteral("wiePref:string:KEY"),
                QStringLiteral("DXCC2:string:KEY"), QStringLiteral("autore:longint:KEY"),
                QStringLiteral("sel:ansichar:KEY"), QStringLiteral("u:ansichar:KEY"),
                QStringLiteral("Rec:BLOB:")},
    .zuordnen = &mapMergedColumns,
    .keyFunc = &BuildKeyPrefix,
    .konvert = eTreiberKonvertNo,
};

const TableDefinition ownTable{
    .name = QStringLiteral("QYPREFEE"),
    .sizeRec = int(sizeof(TPrefixEig)),
    .group = eTreiberTabUserDaten,
    .keys = ownKeys(true),
    .columns = ownColumns(),
    .zuordnen = &mapOwnColumns,
    .keyFunc = &BuildKeyPrefixEig,
    .konvert = eTreiberKonvertStd,
};

// Differs from ownTable in the name, the group and the flag of the auto key, which is false here.
const TableDefinition specialTable{
    .name = QStringLiteral("QYPREFES"),
    .sizeRec = int(sizeof(TPrefixEig)),
    .group = eTreiberTabDaten,
    .keys = ownKeys(false),
    .columns = ownColumns(),
    .zuordnen = &mapOwnColumns,
    .keyFunc = &BuildKeyPrefixEig,
    .konvert = eTreiberKonvertStd,
};

// Prefix takes up to 14 characters in one column, so it needs no split. FindeCtyPrefix uses key 1
// for entries without an end date and key 2 when a day is given; FindeAutore uses key 3.
const TableDefinition ctyTable{
    .name = QStringLiteral("QYPREFEC"),
    .sizeRec = int(sizeof(TPrefixCty)),
    .group = eTreiberTabDaten,
    .keys = {{14, true, QStringLiteral("Prefix")},
             {34, true, QStringLiteral("Prefix,seit,bis")},
             {5, false, QStringLiteral("autore AUTOKEY")}},
    .columns = {QStringLiteral("Prefix:string:KEY"), QStringLiteral("DXCC:string"),
                QStringLiteral("CQ:string"), QStringLiteral("ITU:string"),
                QStringLiteral("Continent:string"), QStringLiteral("Country:string"),
                QStringLiteral("istPref:string"), QStringLiteral("ADIFNr:smallint"),
                QStringLiteral("autore:longint:KEY"), QStringLiteral("Loc:string"),
                QStringLiteral("seit:string:KEY"), QStringLiteral("bis:string:KEY"),
                QStringLiteral("Rec:BLOB:")},
    .zuordnen = &mapCtyColumns,
    .keyFunc = &BuildKeyPrefixCty,
    .konvert = eTreiberKonvertStd,
};

}  // namespace

// Returns null for map positions and entity colours, which have no table, so the result must be
// tested before use. The definitions are built at program start; initialisers of static objects in
// other source files must not rely on them.
const TableDefinition* prefixTableDefinition(enumPrefix kind) {
  switch (kind) {
    case ePrefix:
      return &mainTable;
    case ePrefixAll:
      return &mergedTable;
    case ePrefixEig:
      return &ownTable;
    case ePrefixSpecial:
      return &specialTable;
    case ePrefixCty:
      return &ctyTable;
    case ePrefixPos:
    case ePrefixADIFFarbe:
      break;
  }
  return nullptr;
}

// Key 13 of an own table gives {"Prefix1", "PrefixZus"}, and key 15 of the main table gives
// {"autore"} once the AUTOKEY mark is removed. An unknown number or a kind without a table gives
// an empty list. The numbers refer to keys, not to isamKeys.
QStringList prefixKeyColumns(enumPrefix kind, int keyNr) {
  const TableDefinition* table = prefixTableDefinition(kind);
  if (!table || keyNr < 1 || keyNr > table->keys.size()) return {};
  QString key = table->keys[keyNr - 1].sql;
  key.remove(QStringLiteral(" AUTOKEY"));
  // The parts are not trimmed, so the key texts above must have no blank after a comma.
  return key.split(u',');
}

}  // namespace qy
