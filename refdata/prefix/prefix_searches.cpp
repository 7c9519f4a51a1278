// The positioning searches of TdbPrefix: exact finds and searches "from" in
// the keys of each table kind.

#include <algorithm>
#include <span>

#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "refdata/prefix/db_prefix.h"
#include "refdata/prefix/prefix_isam_keys.h"
#include "refdata/prefix/prefix_tables.h"
#include "storage/database/sql_conditions.h"

namespace {

// LastFkt holds one of these tags to say which finder filled the memo. Both finders use LastPrefix
// and LastResultB, so the two texts must differ.
const QString memoDXCCPrefix = QStringLiteral("FDP");
const QString memoPrefixMenue = QStringLiteral("FDM");

// Open ends of a country-file date: the text of day 0, the text of an
// invalid day and the zero date.
const QString blankDate = QStringLiteral("    -  -  ");
const QString zeroDate = QStringLiteral("0000-00-00");

QString isoDate(int day) { return oDates->DateToDateString(day, IsoDatePicture); }
QString quoted(const QString& s) { return oStrings->QuotedStr(s); }

}  // namespace

// An own table holds the prefix in two columns: "DL1ABC/P" becomes {"DL1ABC", "/P"} and "DL1ABC"
// becomes {"DL1ABC", ""}. The empty second part is kept on purpose, because findeExact turns it
// into a condition that shuts out "DL1ABC/P".
qy::KeyParts TdbPrefix::prefixParts(const QString& pref) const {
  if (isOwnTable()) return {pref.left(6), pref.mid(6)};
  return {pref};
}

// SQLZusatz takes effect only outside ISAM; a find that needs a further condition there goes
// through findeWhere. On ISAM a text too long for the key counts as not found.
bool TdbPrefix::findeExact(const qy::KeyParts& parts, int index, const qy::SqlFragment& SQLZusatz) {
  if (getTreiberTyp() == eTreiberIsam) {
    const qy::PrefixIsamSearch key = qy::prefixIsamSearch(GetTyp(), index, parts);
    return !key.tooLong && Finde(key.parts, key.keyNr, true, eDBLimit1);
  }
  // The storage layer compares only up to the last non-empty part; an empty
  // part after it must still match an empty column.
  const QStringList columns = qy::prefixKeyColumns(GetTyp(), index);
  QStringList empty;
  // Runs back from the last part and stops at the first one with text, so {"DL1ABC", ""} on
  // Prefix1,PrefixZus adds (PrefixZus = ''). Part 0 never gets a condition. For a kind without key
  // columns the index starts at -1 and the loop does not run.
  for (qsizetype i = std::min(parts.size(), columns.size()) - 1; i > 0 && parts[i].isEmpty(); --i)
    empty.prepend(u'(' + columns[i] + QStringLiteral(" = '')"));
  return Finde(parts, index, true, eDBLimit1,
               qy::bothConditions(empty.join(QStringLiteral(" AND ")), SQLZusatz));
}

// Unlike findeExact, this does not refuse an overlong ISAM text, and it adds no conditions for
// empty trailing parts, since records after the text are wanted too.
bool TdbPrefix::searchFrom(const qy::KeyParts& parts, int index, enumDBLimitTyp dbLimit,
                           enumDBSearch gleich, const qy::SqlFragment& SQLZusatz) {
  if (getTreiberTyp() == eTreiberIsam) {
    const qy::PrefixIsamSearch key = qy::prefixIsamSearch(GetTyp(), index, parts);
    return SearchPrim(key.parts, key.keyNr, dbLimit, gleich);
  }
  if (!qy::holdsLikeWildcard(parts)) return SearchPrim(parts, index, dbLimit, gleich, SQLZusatz);
  // A text holding "%" would become a pattern: compare by range as the
  // search does, the leading parts equal and the last one not below.
  return TdbBase::Erste(
      index, qy::firstReadLimit(dbLimit),
      qy::bothConditions(qy::keyFrom(qy::prefixKeyColumns(GetTyp(), index), parts), SQLZusatz));
}

bool TdbPrefix::FindePrefixPrim(const QString& pref) {
  if (getTreiberTyp() == eTreiberSQLite) {
    // Asking again for the prefix already current needs no read, but the edited record may have
    // been changed since, so it is refilled from the current one.
    if (!pref.isEmpty() && currentPrefix() == pref) {
      ++cache0;
      std::ranges::copy(currentRecord(), editedRecord().begin());
      return true;
    }
    if (tscache_) {
      const std::vector<QString>& c = *tscache_;
      const auto compare = [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive);
      };
      // cachedummy is the place where the last binary search ended. A text strictly between that
      // entry and the one before it is missing too: with DA, DL, F a search for "DM" ends at F,
      // and "EA" is then refused here without a new search. The first and the end position have no
      // such pair and always search again.
      if (cachedummy > 0 && cachedummy < int(c.size()) &&
          compare(c[std::size_t(cachedummy)], pref) > 0 &&
          compare(c[std::size_t(cachedummy - 1)], pref) < 0) {
        ++cache1;
        return false;
      }
      // The list must be sorted without regard to case, as compare does, or the binary search
      // misses entries. A hit only proves that the prefix exists; the record itself is still read
      // by findeExact below.
      const auto at = std::ranges::lower_bound(
          c, pref, [&](const QString& a, const QString& b) { return compare(a, b) < 0; });
      cachedummy = int(at - c.begin());
      if (at == c.end() || compare(*at, pref) != 0) return false;
      ++cache3;
    }
  }
  return findeExact(prefixParts(pref), prefixKey());
}

bool TdbPrefix::SearchPrefixPrim(const QString& pref, enumDBLimitTyp dbLimit, bool auchnachfolgende,
                                 enumDBSearch gleich) {
  if (!isMainTable() && !auchnachfolgende && getTreiberTyp() == eTreiberIsam) {
    // A key text of a whole prefix begins with the prefix's characters, so
    // the first key not below them is the first whose prefix begins with
    // them, when there is one.
    return SearchPrim(qy::KeyParts{pref}, prefixKey(), dbLimit, gleich) &&
           currentPrefix().startsWith(pref);
  }
  if (!isMainTable() && !auchnachfolgende) {
    // Every record whose whole prefix begins with pref, the prefix taken
    // literally, in the order of the prefix key.
    const QStringList columns = qy::prefixKeyColumns(GetTyp(), prefixKey());
    // With more than 6 characters the first half must match in full and only the rest is a
    // beginning: "DL1ABC/" asks for Prefix1 "DL1ABC" and a PrefixZus that begins with "/". Up to 6
    // characters the first column alone decides.
    const qy::SqlFragment begins =
        isOwnTable() && pref.size() > 6
            ? qy::bothConditions(qy::columnEquals(columns[0], pref.left(6)),
                                 qy::columnBeginsWith(columns[1], pref.mid(6)))
            : qy::columnBeginsWith(columns[0], pref);
    return TdbBase::Erste(prefixKey(), qy::firstReadLimit(dbLimit), begins);
  }
  return searchFrom(prefixParts(pref), prefixKey(), dbLimit, gleich);
}

bool TdbPrefix::SearchUPrefixPrim(const QString& pref, enumDBLimitTyp dbLimit,
                                  enumDBSearch gleich) {
  if (GetTyp() == ePrefixCty) return false;
  // The text carries the parts of the key "u,Prefix" joined by "||", so "1||DL" starts at u 1 and
  // prefix DL. That key is number 4 in the merged table and 10 in the main and own tables.
  return searchFrom(pref.split(QStringLiteral("||")), GetTyp() == ePrefixAll ? 4 : 10, dbLimit,
                    gleich);
}

void TdbPrefix::keepFinderMemo(const QString& fkt, bool found) {
  // This call comes before the new values are set, so that it cannot wipe them. For the same
  // reason the finders store their search texts only after keepFinderMemo returns.
  LoescheLetzte();
  LastFkt = fkt;
  LastResultB = found;
  const std::span<const std::byte> current = currentRecord();
  // A copy of the record and not just its number: the remembered result holds only while the table
  // still stands on the same bytes, also after a find that failed.
  finderRecord.assign(current.begin(), current.end());
}

bool TdbPrefix::onFinderRecord() { return std::ranges::equal(currentRecord(), finderRecord); }

bool TdbPrefix::FindeDXCCPrefix(const QString& dxcc, const QString& prefix) {
  if (LastFkt == memoDXCCPrefix && LastDXCC == dxcc && LastPrefix == prefix && onFinderRecord())
    return LastResultB;
  bool found = false;
  if (isMainOrOwn()) {
    if (dxcc.isEmpty() && prefix.isEmpty())
      Clear();
    else
      found = findeExact({dxcc, prefix}, 2);
  }
  keepFinderMemo(memoDXCCPrefix, found);
  LastDXCC = dxcc;
  LastPrefix = prefix;
  return found;
}

bool TdbPrefix::SearchDXCC(const QString& dxcc, enumDBLimitTyp dbLimit, enumDBSearch gleich) {
  if (!isMainOrOwn()) return false;
  // A checked search asks for the record whose prefix equals its entity, so "DL" becomes DXCC "DL"
  // with Prefix "DL". Other searches start at the first record of the entity.
  return searchFrom(
      gleich == eDBSearchCheckedGleich ? qy::KeyParts{dxcc, dxcc} : qy::KeyParts{dxcc}, 2, dbLimit,
      gleich);
}

bool TdbPrefix::FindePrefixMenue(const QString& prefix, const QString& menue) {
  if (LastFkt == memoPrefixMenue && LastPrefix == prefix && LastMenue == menue && onFinderRecord())
    return LastResultB;
  // An empty menue is a real condition on the SQL side: it finds the record of the prefix without
  // a choice-group mark.
  const bool found = isMainOrOwn() && findeExact({prefix, menue}, 3);
  keepFinderMemo(memoPrefixMenue, found);
  LastPrefix = prefix;
  LastMenue = menue;
  return found;
}

bool TdbPrefix::SearchPrefixMenue(const QString& prefix, const QString& menue,
                                  enumDBLimitTyp dbLimit, enumDBSearch gleich) {
  return isMainOrOwn() && searchFrom({prefix, menue}, 3, dbLimit, gleich);
}

// A given first day (seit) wins over datum. With neither, only an entry without an end date is
// accepted. findeCtyPrefixIsam repeats these three cases, so a change here must be made there as
// well.
bool TdbPrefix::FindeCtyPrefix(const QString& Call, int datum, int seit) {
  if (GetTyp() != ePrefixCty) return false;
  if (getTreiberTyp() == eTreiberIsam) return findeCtyPrefixIsam(Call, datum, seit);
  if (seit >= 1)
    return Finde(qy::KeyParts{Call}, 2, true, eDBLimit1,
                 QStringLiteral("(seit=") + quoted(isoDate(seit)) + u')');
  if (datum >= 1) {
    // The dates are compared as texts, which works because "yyyy-mm-dd" sorts by date. For
    // 2020-05-01 an entry from 2019-01-01 to 2020-12-31 fits, and so does one ending in
    // "0000-00-00". A blank start sorts below every digit and therefore passes seit<= as well.
    const QString day = quoted(isoDate(datum));
    return Finde(qy::KeyParts{Call}, 2, true, eDBLimit1,
                 QStringLiteral("(seit<=") + day + QStringLiteral(") AND ((bis>=") + day +
                     QStringLiteral(") OR (bis=") + quoted(isoDate(0)) +
                     QStringLiteral(") or  (bis=") + quoted(blankDate) +
                     QStringLiteral(") or  (bis=") + quoted(zeroDate) + QStringLiteral("))"));
  }
  // The alternatives in parentheses: the key condition comes before them
  // with AND.
  return Finde(qy::KeyParts{Call}, 1, true, eDBLimit1,
               QStringLiteral("((bis=") + quoted(blankDate) + QStringLiteral(") or  (bis=") +
                   quoted(zeroDate) + QStringLiteral("))"));
}

// Stands in for an SQL condition on ISAM: it walks the key forward from the first match and tests
// each record with meets, which must read the current record afresh at every call.
bool TdbPrefix::findeWhere(const qy::KeyParts& parts, int index,
                           const std::function<bool()>& meets) {
  const qy::PrefixIsamSearch key = qy::prefixIsamSearch(GetTyp(), index, parts);
  if (key.tooLong) return false;
  // The key texts read back as their bytes.
  const QString begin = oStrings->KeyStr2Str(oStrings->Str2KeyStr(key.parts.join(QString())));
  for (bool on = SearchPrim(key.parts, key.keyNr, eDBLimitAll, eDBSearchAlle); on;
       on = Naechste(false, true)) {
    // The keys are in order, so the first one that no longer begins with the searched text ends
    // the walk.
    if (!getCurrentKeyStr(std::uint8_t(key.keyNr)).startsWith(begin)) break;
    if (meets()) return true;
  }
  // Without this the table would stay on the last record tested, although nothing was found.
  Clear();
  return false;
}

bool TdbPrefix::findeCtyPrefixIsam(const QString& Call, int datum, int seit) {
  // The same conditions on the date texts as the table's own search.
  const auto dates = [this] {
    // The cast holds only for the country file, which FindeCtyPrefix has checked before it comes
    // here.
    const auto* r = reinterpret_cast<const TPrefixCty*>(currentRecord().data());
    return std::pair{qy::shortText(r->seit), qy::shortText(r->bis)};
  };
  const auto open = [](const QString& bis, bool dayZero) {
    return bis == blankDate || bis == zeroDate || (dayZero && bis == isoDate(0));
  };
  if (seit >= 1) return findeWhere({Call}, 2, [&] { return dates().first == isoDate(seit); });
  if (datum >= 1) {
    const QString day = isoDate(datum);
    return findeWhere({Call}, 2, [&] {
      const auto [from, to] = dates();
      return from <= day && (to >= day || open(to, true));
    });
  }
  return findeWhere({Call}, 1, [&] { return open(dates().second, false); });
}

// The merged table has no WAE key.
bool TdbPrefix::FindeWAEPrim(const QString& wae) {
  return (GetTyp() == ePrefix || isOwnTable()) && findeExact({wae}, 9);
}

bool TdbPrefix::SearchWAEPrim(const QString& wae, enumDBLimitTyp dbLimit, enumDBSearch gleich) {
  return (GetTyp() == ePrefix || isOwnTable()) && searchFrom({wae}, 9, dbLimit, gleich);
}

// The merged table has the key "wiePref" as its key 5.
bool TdbPrefix::SearchWiePref(const QString& wiepref, enumDBLimitTyp dbLimit, enumDBSearch gleich) {
  return isMainOrOwn() && searchFrom({wiepref}, GetTyp() == ePrefixAll ? 5 : 11, dbLimit, gleich);
}

bool TdbPrefix::FindeHauptDXCC(const QString& dxcc) {
  return GetTyp() == ePrefix && findeExact({QStringLiteral("H"), dxcc}, 14);
}

bool TdbPrefix::SearchHauptDXCC(const QString& dxcc, enumDBLimitTyp dbLimit, enumDBSearch gleich) {
  return GetTyp() == ePrefix && searchFrom({QStringLiteral("H"), dxcc}, 14, dbLimit, gleich);
}

bool TdbPrefix::FindeCountry(const QString& country, bool) {
  // Not an exact find: it positions from the text just as SearchCountry does, and differs from it
  // only in the limit of one record.
  return GetTyp() == ePrefix && searchFrom({country}, 7, eDBLimit1, eDBSearchAlle);
}

bool TdbPrefix::SearchCountry(const QString& country) {
  return GetTyp() == ePrefix && searchFrom({country}, 7, eDBLimitAll, eDBSearchAlle);
}

bool TdbPrefix::FindeAutore(int i) {
  // The auto key stands at a different place in each table's key list, hence the numbers below;
  // they must follow the lists in prefix_tables.cpp.
  const QString key = oStrings->link2KeyStr(i, getTreiberTyp() == eTreiberIsam);
  switch (GetTyp()) {
    case ePrefix:
      return findeExact({key}, 15);
    case ePrefixAll:
      return findeExact({key}, 7);
    case ePrefixEig:
    case ePrefixSpecial:
      return findeExact({key}, 14);
    case ePrefixCty:
      return findeExact({key}, 3);
    case ePrefixPos:
    case ePrefixADIFFarbe:
      break;
  }
  return false;
}

bool TdbPrefix::FindeADIF(int i) {
  if (GetTyp() != ePrefix) return false;
  if (getTreiberTyp() == eTreiberIsam) {
    // The entity's main record first, else any record of the number.
    const qy::KeyParts key{oStrings->int2link(i, true)};
    return findeWhere(key, 13, [this] { return Sel() == u'H'; }) || findeExact(key, 13);
  }
  const QString nr = QString::number(i);
  // Several records can share one entity number, so the one marked "H" is tried first. A deleted
  // entity has its main record under "D", and the second find still reaches it.
  return findeExact({nr}, 13, QStringLiteral("(sel=") + quoted(QStringLiteral("H")) + u')') ||
         findeExact({nr}, 13);
}

bool TdbPrefix::SearchADIF(int i) {
  if (GetTyp() != ePrefix) return false;
  const QString nr = QString::number(i);
  // The search from the number would run on into higher ones; on the SQL side the condition keeps
  // it to this number.
  return searchFrom({oStrings->int2link(i, getTreiberTyp() == eTreiberIsam)}, 13, eDBLimitAll,
                    eDBSearchAlle, QStringLiteral("(ADIFNr=") + quoted(nr) + u')');
}

// Key 1 is the prefix key. The text is not split here, so in an own table it is compared with
// Prefix1 alone.
bool TdbPrefix::FindeNr(const QString& s) { return findeExact({s}, 1); }

bool TdbPrefix::FindeNr(int i) {
  return GetTyp() == ePrefixPos &&
         findeExact({oStrings->link2KeyStr(i, getTreiberTyp() == eTreiberIsam)}, 1);
}
