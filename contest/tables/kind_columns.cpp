/*
 * Maps a multiplier kind to one static row of keys, widths and SQL column, and builds from that
 * row the query that finds the contacts carrying a value. Both public functions go through the
 * same switch, so the walk over keys and the SQL search cannot disagree about a kind's column. How
 * the column is compared depends on the row's held mode, which picks the condition and the values
 * bound to it.
 */
#include "contest/tables/kind_columns.h"

#include <QVariantList>

#include "contest/records/multi_typ.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "contest/tables/log_numbers.h"
#include "storage/database/sql_query.h"
#include "storage/sqlite/sqlite_driver.h"

namespace qy {

using namespace Qt::StringLiterals;

namespace {

namespace mt = multiTyp;

// How the SQL column of a kind holds a value.
enum class Held { equal, dok, firstCharacter, beginning };

// The public columns plus what only the SQL search needs. A default row has a null sqlColumn,
// which is how rowsWithValue recognises a kind it cannot search.
struct KindRow {
  KindColumns columns;
  const char16_t* sqlColumn = nullptr;
  Held held = Held::equal;
};

QString prefixText(const TdbContest& q) { return q.clPrefix(); }
QString dxccText(const TdbContest& q) { return q.clDXCC(); }
QString dokText(const TdbContest& q) { return q.clDOK(); }
QString locatorText(const TdbContest& q) { return q.clLOC(); }
QString callText(const TdbContest& q) { return q.clCALL(); }
QString zoneFieldText(const TdbContest& q) { return q.clWAZ(); }
QString call2Text(const TdbContest& q) { return q.clCall2(); }
QString districtText(const TdbContest& q) {
  // A null QChar would make a string of length one, not an empty one, so it is turned into an
  // empty text first.
  return q.clDistrikt().isNull() ? QString() : QString(q.clDistrikt());
}

// The rows are function statics, so the references handed out stay valid until the program ends.
const KindRow& rowOf(std::uint8_t kind) {
  static const KindRow none{};
  static const KindRow prefix{{keyBandcodePrefix, keyPrefix, 4, 0, prefixText}, u"Prefix"};
  static const KindRow dxcc{{keyBandcodeDXCC, keyDXCC, 8, 0, dxccText}, u"DXCC"};
  static const KindRow dok{{keyBandcodeDOK, keyDOK, 8, 0, dokText}, u"DOK1", Held::dok};
  static const KindRow locator4{{keyBandcodeLoc, keyLocDatumZeit, 4, 4, locatorText}, u"Loc", Held::beginning};
  // Same keys and column as locator4; only the widths differ, six characters instead of four.
  static const KindRow locator6{{keyBandcodeLoc, keyLocDatumZeit, 6, 6, locatorText}, u"Loc", Held::beginning};
  static const KindRow call{{keyBandcodeCallMode, keyCallDatumZeit, 14, 0, callText}, u"Call"};
  static const KindRow zoneField{{keyBandcodeWAZ, keyWAZ, 2, 0, zoneFieldText}, u"WAZ_USStaat"};
  static const KindRow member{{keyBandcodeCall2, keyCall2, 4, 0, call2Text}, u"Call2"};
  static const KindRow club{{keyBandcodeCall2, keyCall2, 6, 0, call2Text}, u"Call2"};
  static const KindRow district{{keyBandcodeDistrict, keyDistrictSDOK, 1, 0, districtText}, u"District",
                                Held::firstCharacter};
  switch (kind) {
    case mt::prefix:
    case mt::germanPrefix: return prefix;
    case mt::dxcc: return dxcc;
    case mt::dok: return dok;
    case mt::locator4: return locator4;
    case mt::locator6: return locator6;
    case mt::callMulti: return call;
    case mt::usState:
    case mt::postcodeOrAge: return zoneField;
    case mt::memberOrZone: return member;
    case mt::clubNumber: return club;
    case mt::district: return district;
    default: return none;
  }
}

}  // namespace

const KindColumns& kindColumns(std::uint8_t kind) { return rowOf(kind).columns; }

// rows is emptied before anything can fail, so a false return leaves no rows of an earlier search.
// False also comes back for a kind without a column.
bool rowsWithValue(TdbContest& log, std::uint8_t kind, const QString& value, QChar band, std::vector<int>& rows) {
  rows.clear();
  const KindRow& k = rowOf(kind);
  TSqLiteDriver* driver = sqliteOf(log);
  if (!driver || !k.sqlColumn) return false;
  const QString column = QString::fromUtf16(k.sqlColumn);
  QString condition;
  QVariantList bound;
  switch (k.held) {
    case Held::equal:
      condition = column + u"=?"_s;
      bound << value;
      break;
    case Held::dok:
      // The DOK is kept in two columns, its first six characters and the
      // rest.
      condition = u"DOK1=? AND DOK2=?"_s;
      // An eight-character value ABCDEFGH is bound as ABCDEF and GH.
      bound << value.left(6) << value.mid(6);
      break;
    case Held::firstCharacter:
      condition = column + u"=?"_s;
      bound << value.left(1);
      break;
    case Held::beginning:
      condition = column + u">=? AND "_s + column + u"<?"_s;
      // The half-open range finds longer texts too: JO62 takes in JO62QM, while JO63 lies beyond
      // the upper bound.
      bound << value << value + QChar(0xFFFF);
      break;
  }
  if (!band.isNull()) {
    condition += u" AND Bandcode=?"_s;
    // Bound last because its placeholder is appended last; the order of bound must follow the
    // order of the question marks.
    bound << QString(band);
  }
  SqlQuery q(driver->database());
  if (!q.prepare(u"SELECT hrowID FROM "_s + driver->tableName() + u" WHERE "_s + condition +
                 u" ORDER BY Datum, Zeit, hrowID"_s) ||
      !q.bind({{}, bound}) || !q.open(true))
    return false;
  rows.reserve(std::size_t(q.recordCount()));
  for (int row = 0; row < q.recordCount(); ++row) rows.push_back(q.valueAt(row, 0).toInt());
  return true;
}

}  // namespace qy
