// Entities found by a word of their names, and the prefixes of the entities
// a search word names.

#include <algorithm>

#include "foundation/strings/vqstrings.h"
#include "refdata/entities/country_names.h"
#include "refdata/entities/sorted_texts.h"
#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/db_prefix.h"

namespace {

QString joinFields(const QStringList& fields) { return fields.join(u';'); }

// The selection mark as text; an unset mark is the empty text.
QString selText(QChar sel) { return sel.isNull() ? QString() : QString(sel); }

// Adds the prefix of every record of entity dxcc: the records from the
// first one of the entity in "DXCC,Prefix" order while the entity stays.
void addEntityPrefixes(TdbPrefix& db, const QString& dxcc, qy::SortedTexts& prefixes) {
  if (dxcc.isEmpty()) return;
  for (bool more = db.SearchDXCC(dxcc, eDBLimitAll, eDBSearchAlle); more && db.DXCC() == dxcc;
       more = db.Naechste(false, true))
    prefixes.add(db.Prefix());
}

}  // namespace

QString ToPrefix::FindeSuchwortInCountrynamen(const QString& suchwort, bool nurhauptdxcc) {
  if (!TSDXCCCountry) {
    TSDXCCCountry = std::make_unique<QStringList>();
    TdbPrefix db(ePrefix, eTreiberSQLite);
    for (bool more = db.SearchCountry(QStringLiteral("0")); more; more = db.Naechste(false, true))
      TSDXCCCountry->append(joinFields({db.DXCC(), db.Prefix(), selText(db.Sel()),
                                        oStrings->AnsiUpperCase(db.Country()),
                                        oStrings->AnsiUpperCase(PrefixDeutsch(db.Country()))}));
  }
  qy::SortedTexts words;
  words.add(suchwort);
  for (const qy::CountryNamePair& pair : qy::countryNamePairs())
    if (pair.germanUpper.contains(suchwort)) words.add(pair.englishUpper);
  qy::SortedTexts found;
  for (const QString& line : std::as_const(*TSDXCCCountry)) {
    const QStringList& w = words.items();
    if (std::none_of(w.begin(), w.end(), [&](const QString& word) { return line.contains(word); }))
      continue;
    const QString dxcc = line.section(u';', 0, 0);
    if (dxcc == u"-") continue;
    const QString sel = line.section(u';', 2, 2);
    if (!nurhauptdxcc)
      found.add(line.section(u';', 0, 2));
    else if (sel == u"H" || sel == u"D")
      found.add(dxcc + QStringLiteral(";;"));
  }
  return found.items().join(u' ');
}

void ToPrefix::FindeAlleDXCCAusSuchwort(const QString& suchwort, QString& adxcc,
                                        QString& prefixe) {
  TdbPrefix db(ePrefix, eTreiberSQLite);
  const QString upper = oStrings->AnsiUpperCase(suchwort);
  adxcc.clear();
  prefixe.clear();
  if (db.FindeDXCC(upper, true) == 0)
    adxcc = joinFields({db.DXCC(), db.Prefix(), selText(db.Sel()), QString()});
  if (adxcc.isEmpty() && suchwort.size() > 2) adxcc = FindeSuchwortInCountrynamen(upper, false);
  if (adxcc.isEmpty()) return;
  qy::SortedTexts prefixes;
  const QStringList words = (upper + u' ' + adxcc).split(u' ', Qt::SkipEmptyParts);
  for (const QString& word : words) {
    if (!word.contains(u';')) {
      addEntityPrefixes(db, word, prefixes);
      continue;
    }
    const QString dxcc = oStrings->FindeWertCSV(1, word, true);
    const QString prefix = oStrings->FindeWertCSV(2, word, true);
    if (dxcc == prefix)
      addEntityPrefixes(db, dxcc, prefixes);
    else if (db.FindeDXCCPrefix(dxcc, prefix))
      prefixes.add(prefix);
  }
  // Records without an entity of their own count like the prefix they name.
  if (!prefixes.items().isEmpty()) {
    const qy::SqlFragment noEntity(QStringLiteral("ifnull (DXCC,'') = ''"));
    for (bool more = db.Erste(2, eDBLimitAll, noEntity); more; more = db.Naechste(false, true))
      if (prefixes.contains(db.wiePref())) prefixes.add(db.Prefix());
  }
  for (const QString& prefix : prefixes.items()) prefixe += prefix + u',';
}
