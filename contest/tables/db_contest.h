#pragma once
// TdbContest, the contest table object that windows, controllers and rule
// checks create: TdbContestBase with the searches of the contest tables.
//
// Each search turns its arguments into a key on one of the sort keys of the
// table (contest_keys.h) and, for SQLite tables, a condition. Key values
// travel as a list of parts, condition values bound to "?" placeholders;
// LIKE patterns take the typed text literally ("%" and "_" escaped). A
// search positions on the first record whose key is not below the key and
// that meets the condition, and reloads both record copies; it answers
// whether a record was found.

#include <QString>

#include "contest/tables/db_contest_base.h"
#include "storage/database/sql_query.h"
#include "storage/sqlite/sqlite_driver.h"

namespace qy {

// What a search asked of the table (the last one is kept for tracing).
struct ContestSuche {
  bool exakt = false;  // a find of an equal key (Finde) rather than a search
  int index = 0;       // key number
  KeyParts key;
  enumDBLimitTyp dbLimit = eDBLimit1;
  enumDBSearch gleich = eDBSearchAlle;
  SqlFragment condition;
};

}  // namespace qy

class TdbContest : public TdbContestBase {
 public:
  using TdbContestBase::TdbContestBase;

  // ---- Finds of an equal key ----

  // On a header object the header, on an extra object the extra of log Nr;
  // false on any other object.
  bool FindeNr(int Nr);
  bool FindeCall(const QString& Call);
  bool FindeDOK(const QString& dok);
  bool FindeBCNr(QChar bc, int Nr);
  bool FindeBCCallMode(QChar bc, const QString& call, const QString& mode);

  // ---- Searches on one value ----
  // The condition is built only for eDBSearchCheckedGleich, unless said
  // otherwise.

  bool SearchCall(const QString& Call, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  // The locators beginning with Loc.
  bool SearchLoc(const QString& Loc, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  bool SearchDXCC(const QString& DXCC, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  bool SearchDistrikt(const QString& distrikt, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  // DOK1 compared with characters 1-6 of dok, DOK2 with the rest.
  bool SearchDOK(const QString& dok, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  // Without eDBSearchCheckedGleich the rows whose Call2 is "NM" are skipped.
  bool SearchCall2(const QString& Call2, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  bool SearchWAZ_USStaat(const QString& WAZ_USStaat, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  // With nurDL only German stations (DXCC "DL").
  bool SearchPrefix(const QString& Prefix, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                    bool nurDL);

  // ---- Searches by band code ----
  // An empty value finds the first record of the band.

  bool SearchBCCall(QChar bc, const QString& Call, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  bool SearchBCDXCC(QChar bc, const QString& DXCC, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  // The character 0 counts as no district.
  bool SearchBCDistrict(QChar bc, QChar district, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  bool SearchBCDistrikt(QChar bc, const QString& Distrikt, enumDBLimitTyp dbLimit,
                        enumDBSearch gleich);
  bool SearchBCSDOK(QChar bc, const QString& sdok, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  // A one-character DOK finds every DOK beginning with it.
  bool SearchBCDOK(QChar bc, const QString& DOK, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  bool SearchBCPrefix(QChar bc, const QString& Prefix, enumDBLimitTyp dbLimit,
                      enumDBSearch gleich, bool nurDL);
  bool SearchBCLoc(QChar bc, const QString& Loc, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  bool SearchBCWAZ_USStaat(QChar bc, const QString& WAZ_USStaat, enumDBLimitTyp dbLimit,
                           enumDBSearch gleich);
  bool SearchBCCall2(QChar bc, const QString& Call2, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  bool SearchBCNr(QChar bc, enumDBLimitTyp dbLimit, enumDBSearch gleich);

  // ---- Highest serial numbers ----
  // The keys sort the numbers descending: with Nr 0 the search lands on the
  // record with the highest number of the band (of the mode); the caller
  // checks that the record found belongs to it.

  bool SearchBCNr_ESC(QChar bc, int Nr, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  bool SearchBCINr_ESC(QChar bc, int Nr, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  bool SearchModeNr_ESC(const QString& Mode, int Nr, enumDBLimitTyp dbLimit, enumDBSearch gleich);

  // A QSO with this call on this day; with bc not the character 0 on this
  // band, with a mode on this mode.
  bool SearchCallTag(const QString& call, int datum, QChar bc, const QString& mode);

  // ---- Copies, headers ----

  // The current QSO of d into this object, both of the same layout (fixed
  // or tagged): added (eDBcopyAdd, eDBcopyAddFastChecked) with Fast,
  // written over the current record (eDBcopyChange), or only taken into
  // both copies (eDBcopyPrim). False for d of another layout or null.
  bool copyFrom(TdbBase* d, enumDBcopyWie wie, enumDBAddTyp Fast);
  // Copies rows from db2's table into this one through SQL (SQLite only);
  // zusatz as the storage layer's row copy takes it.
  bool CopyAddSQL(TdbContest* db2, const QString& zusatz);

  // The header's band text without blanks, a cut "MH" or "GH" of a
  // five-character text completed to "MHz" / "GHz"; mitLeerzeichen puts a
  // blank before the unit.
  QString GetKopfBand(bool mitLeerzeichen);
  // s without blanks, cut to 6 characters, into akopf's band text.
  static void SetKopfBand(TContestKopf& akopf, const QString& s);
  // The earliest header of the contest type.
  bool SearchContestTyp(const QString& contesttyp);
  // The QSO table kind of the edited header's log (tagged unless its
  // QSOStruktur is 0), and the temporary kind of the same layout.
  enumContest GetQSOTyp() const;
  enumContest GetQSOTypTemp() const;

  const qy::ContestSuche& letzteSuche() const { return letzteSuche_; }

 private:
  bool isam() const { return TreiberTyp == eTreiberIsam; }
  QString pad(const QString& s, int width) const;
  QString link(int nr) const;
  bool run(qy::ContestSuche suche);
  bool searchOne(int index, const qy::KeyParts& key, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                 enumDBSearch passed, const qy::SqlFragment& condition);
  bool searchBand(QChar bc, int index, const qy::KeyParts& value, enumDBLimitTyp dbLimit,
                  enumDBSearch gleich, enumDBSearch passed, const qy::SqlFragment& condition,
                  const qy::SqlFragment& leer = {});

  qy::ContestSuche letzteSuche_;
};

namespace qy {

// The contest type code of the current header of a header object; 0
// without a header object.
inline std::uint8_t contestType(const TdbContest* kopf) {
  return kopf ? std::uint8_t(kopf->neuRecContestKopf.typ) : 0;
}

}  // namespace qy
