/*
 * Reads a record's field as text: the column number passes straight through as the field index,
 * file type 9 is read from tagged items and other types through the foreign layout, and a missing
 * project or an index outside 1 to 255 gives an empty string.
 */
#include "logbook/tables/qso_field_reader.h"

#include "logbook/records/foreign_fields.h"
#include "settings/projects/project.h"

namespace qy {

QString QsoFieldReader::text(TdbProject* p, const TLogbuchHl& r, int n, enumLbWas was) const {
  return textAtIndex(p, r, n, was);
}

QString QsoFieldReader::textAtIndex(TdbProject* p, const TLogbuchHl& r, int i,
                                    enumLbWas) const {
  if (!p || i < 1 || i > 255) return {};
  const TLLogbuch LL = p->getLL_();
  return LL.DateiTyp == 9 ? logbook::item(r, std::uint8_t(i)) : logbook::foreignField(r, LL, i);
}

QChar QsoFieldReader::qslMark(TdbProject* p, const TLogbuchHl& r, int n, QChar mark,
                              enumLbWas was) const {
  const QString s = text(p, r, n, was);
  return !mark.isNull() && s.contains(mark) ? mark : QChar(0);
}

}  // namespace qy
