/*
 * Carries whole prefix records between the main, own and country-file layouts and drops an
 * object's remembered answers when its table is written. A transfer between layouts reads the
 * source's edited record and fills a zeroed record of the target layout; the Copy methods then
 * pass it to a SetRec method, which sets the current and the edited record alike. If a kind does
 * not fit, the records stay as they are and no error is reported.
 */
#include "refdata/prefix/db_prefix.h"

#include "foundation/dates/vqdates.h"
#include "refdata/prefix/call_analyser.h"

namespace {

template <int N, int M>
void copyText(vqstring<N>& to, const vqstring<M>& from) {
  qy::setShortBytes(to, qy::shortBytes(from));
}

// The fields every transfer into or out of a main-table record carries.
template <class To, class From>
void copyEntity(To& to, const From& from) {
  copyText(to.DXCC, from.DXCC);
  copyText(to.WAZ, from.WAZ);
  copyText(to.ITU, from.ITU);
  copyText(to.Continent, from.Continent);
  copyText(to.Country, from.Country);
  copyText(to.LOC, from.LOC);
  to.istPref = from.istPref;
}

TPrefix mainRecordFrom(const TPrefixEig& e) {
  TPrefix t;
  zeroRecord(t);
  // Only the first part of the key goes over: the own prefix DL0ABCD arrives as DL0ABC.
  copyText(t.Prefix, e.Prefix1);
  copyEntity(t, e);
  copyText(t.WAE, e.WAE);
  copyText(t.Bemerk, e.Bemerk);
  return t;
}

TPrefix mainRecordFrom(const TPrefixCty& c) {
  TPrefix t;
  zeroRecord(t);
  copyText(t.Prefix, c.Prefix);
  copyEntity(t, c);
  return t;
}

void markRemark(TPrefix& t, const char* mark) {
  // The remark "test" becomes "E::test"; an empty one becomes the bare mark.
  qy::setShortBytes(t.Bemerk, QByteArray(mark) + qy::shortBytes(t.Bemerk));
}

}  // namespace

TdbPrefix::TdbPrefix(enumPrefix Typ, enumTreiberTyp TreiberTyp) : TdbPrefixBase(Typ, TreiberTyp) {
  if (Typ == ePrefixAll) rebuildMergedTable();
}

TdbPrefix::~TdbPrefix() = default;

void TdbPrefix::LoescheLetzte() {
  LastResultI = 0;
  LastResultB = false;
  LastPMenue = false;
  LastEigSpec = 0;
  LastFkt.clear();
  LastMenue.clear();
  LastDXCC.clear();
  LastCall.clear();
  LastPrefix.clear();
  LastDatum = 0;
  LastStamps = 0;
}

// The object's own caches go whatever its kind; the lists held by oPrefix go only after a write to
// the main, own or special table.
void TdbPrefix::tableWritten() {
  LoescheLetzte();
  cacheadifdxcc.clear();
  cacheadifnr.clear();
  cachecountrydxcc.clear();
  cachecountryname.clear();
  // The merged table is built from the others and rebuilt by each of its
  // objects.
  if (oPrefix && (GetTyp() == ePrefix || isOwnTable())) oPrefix->forgetTableLists();
}

void TdbPrefix::SetRecPrefixP(const TPrefix& TPref) {
  if (!isMainTable()) return;
  iRecPrefix = TPref;
  neuRecPrefix = TPref;
}

void TdbPrefix::SetRecPrefixES(const TPrefixEig& TPref) {
  if (!isOwnTable()) return;
  iRecPrefixEig = TPref;
  neuRecPrefixEig = TPref;
}

void TdbPrefix::SetRecPrefixCty(const TPrefixCty& TPref) {
  if (GetTyp() != ePrefixCty) return;
  iRecPrefixCty = TPref;
  neuRecPrefixCty = TPref;
}

TPrefix TdbPrefix::GetRecToPrefix() const {
  if (isMainTable()) return neuRecPrefix;
  if (isOwnTable()) return mainRecordFrom(neuRecPrefixEig);
  if (GetTyp() == ePrefixCty) return mainRecordFrom(neuRecPrefixCty);
  TPrefix empty;
  zeroRecord(empty);
  return empty;
}

void TdbPrefix::CopyFromEig(const TdbPrefix& dbPrefixEig) {
  if (!dbPrefixEig.isOwnTable()) return;
  TPrefix t = mainRecordFrom(dbPrefixEig.neuRecPrefixEig);
  markRemark(t, "E::");
  SetRecPrefixP(t);
}

void TdbPrefix::CopyFromCty(const TdbPrefix& dbPrefixCty) {
  if (dbPrefixCty.GetTyp() != ePrefixCty) return;
  TPrefix t = mainRecordFrom(dbPrefixCty.neuRecPrefixCty);
  markRemark(t, "C::");
  SetRecPrefixP(t);
}

void TdbPrefix::CopyToEig(TdbPrefix& dbPrefixEig) const {
  if (!isMainTable()) return;
  TPrefixEig e;
  // Zeroing gives the new record number 0, so the main record's autore does not come along.
  zeroRecord(e);
  copyText(e.Prefix1, neuRecPrefix.Prefix);
  copyEntity(e, neuRecPrefix);
  copyText(e.WAE, neuRecPrefix.WAE);
  dbPrefixEig.SetRecPrefixES(e);
}

// Both limits are themselves valid days, and an end below 1 means none. With today 100, an end of
// 99 or a start of 101 gives true; an end of 100 and a start of 100 give false.
bool TdbPrefix::IstDeleted() {
  const int today = oDates->Today();
  const int last = bis();
  return (last >= 1 && last < today) || seit() > today;
}
