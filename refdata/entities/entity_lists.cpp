// Display lists of entities, and the correction of the main prefix table
// that makes three entities main records.

#include <algorithm>

#include "foundation/strings/vqstrings.h"
#include "refdata/entities/sorted_texts.h"
#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/db_prefix.h"

namespace {

// A list ends here at the latest.
constexpr int maxListLines = 10000;

}  // namespace

// With dxcc_wae the lines are keyed by DXCC entity and kept in one cache for each value of mitDel;
// the WAE list is read from the table on every call.
void ToPrefix::getPrefixListe(QStringList& ts, bool mitDel, bool dxcc_wae, bool, bool) {
  QStringList& cache = mitDel ? PrefixListeMitDel : PrefixListeOhneDel;
  if (dxcc_wae && !cache.isEmpty()) {
    ts = cache;
    return;
  }
  ts.clear();
  TdbPrefix db(ePrefix, eTreiberSQLite);
  bool more = false;
  if (!dxcc_wae)
    more = db.SearchWAEPrim(QStringLiteral("1"), eDBLimitAll, eDBSearchAlle);
  else if (mitDel)
    more = db.SearchDXCC(QStringLiteral("1"), eDBLimitAll, eDBSearchAlle);
  else
    more = db.SearchHauptDXCC(QString(), eDBLimitAll, eDBSearchAlle);
  QString listed;  // the key of the line added last
  int lines = 0;
  while (more) {
    const QChar sel = db.Sel();
    QString prefix = db.Prefix();
    QString name = db.Country();
    const QString key = dxcc_wae ? db.DXCC() : db.WAE();
    bool skip = false;
    if (!dxcc_wae) {
      skip = key == listed || (!mitDel && db.IstDeleted());
    } else if (mitDel) {
      // A record stands for its entity if its prefix is the key, the key with "-" behind it, or if
      // it is marked H. Further records of the key listed last are dropped.
      skip = (prefix != key && prefix != key + u'-' && sel != u'H') || key == listed;
    } else if (sel != u'H') {
      // This list takes only records marked H, so the first other one ends the walk.
      break;
    }
    if (dxcc_wae && !skip) {
      // Shetland and Bear Island are no DXCC entities; Scotland and
      // Svalbard stand under their own prefixes.
      if (prefix == u"GM/SH" || prefix == u"JW/S") {
        // A skipped record leaves listed unchanged, so passing over GM/SH does not keep GM/SC from
        // giving the line "GM;Scotland;".
        skip = true;
      } else if (prefix == u"GM/SC") {
        prefix = QStringLiteral("GM");
        name = QStringLiteral("Scotland");
      } else if (prefix == u"JW/B") {
        prefix = QStringLiteral("JW");
      }
    }
    if (!skip) {
      const bool deleted =
          sel == u'D' || (dxcc_wae && sel != u'H' && prefix != u"GM" && prefix != u"JW");
      ts.append(key + u';' + name + u';' + (deleted ? QStringLiteral("(-)") : QString()));
      listed = key;
      if (++lines > maxListLines) break;
    }
    // The DXCC lists step record by record; the WAE list searches again from a text raised from
    // the key, to get past the key's other records.
    if (dxcc_wae)
      more = db.Naechste(false, true);
    else
      more = db.SearchWAEPrim(oStrings->IncStr(key, 6, u' '), eDBLimitAll, eDBSearchAlle);
  }
  if (dxcc_wae && cache.isEmpty()) {
    cache = ts;
    std::stable_sort(cache.begin(), cache.end(), [](const QString& a, const QString& b) {
      return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
  }
}

bool ToPrefix::FindeInPrefixListe(const QString& name, const QStringList& tsprefixe,
                                  int& prefindex, bool mitDel) {
  // The ";" keeps "GM" from matching a longer key that begins with it. prefindex is set even
  // without a hit and may then equal the list size.
  const QString key = oStrings->trim(name) + u';';
  qsizetype index = 0;
  qy::findSortedText(tsprefixe, key, index);
  if (index < tsprefixe.size() && mitDel && !tsprefixe[index].startsWith(key)) ++index;
  prefindex = int(index);
  return index < tsprefixe.size() && tsprefixe[index].startsWith(key);
}

void ToPrefix::KorrekturPrefixDateiQY() {
  // getPrefixListe selects records by the mark H set here. A missing record is skipped, and a
  // repeated run sets the same mark again.
  TdbPrefix db(ePrefix, eTreiberSQLite);
  const std::pair<const char16_t*, const char16_t*> mainRecords[] = {
      {u"FK/C", u"FK/C"}, {u"GM", u"GM/SH"}, {u"GM", u"GM/SC"}};
  for (const auto& [dxcc, prefix] : mainRecords) {
    if (!db.FindeDXCCPrefix(QString::fromUtf16(dxcc), QString::fromUtf16(prefix))) continue;
    db.SetSel(u'H');
    db.Change(eDBChangeFast);
  }
}
