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
