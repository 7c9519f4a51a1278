/*
 * Reads and writes single texts in the tagged area of the two variable-length records, and builds
 * the day-and-month key from a birthday text.
 */
#include "refdata/callbook/call_records.h"

#include "foundation/text/cp1252.h"

QString getCallFeld(std::uint8_t tag, const CallDat& rec) {
  return qy::tagged::field(tag, rec.CDLaenge, rec.cDaten);
}

QString getCallbuchFeld(std::uint8_t tag, const TCallbuch& rec) {
  return qy::tagged::field(tag, rec.CBLaenge, rec.cbDaten);
}

bool setCallFeld(std::uint8_t tag, const QString& text, CallDat& rec) {
  const auto result = qy::tagged::setField(tag, text, rec.CDLaenge, rec.cDaten);
  // The new length must go back into the record, since it bounds what getCallFeld searches and
  // what is stored.
  rec.CDLaenge = result.used;
  return result.stored;
}

bool setCallbuchFeld(std::uint8_t tag, const QString& text, TCallbuch& rec) {
  const auto result = qy::tagged::setField(tag, text, rec.CBLaenge, rec.cbDaten);
  rec.CBLaenge = result.used;
  return result.stored;
}

namespace qy {

QString birthdayKey(const QString& gebDatum) {
  QByteArray text = cp1252::encode(gebDatum);
  // The emptied text runs through the steps below and is padded to four blanks, which sort before
  // any digit.
  if (text == "01.01.1600" || text == "2000") text.clear();
  QByteArray date = tagged::trimmed(text.left(6));
  // A one-digit month ("12.3.") or day ("7.03.") of a date without year
  // gets its leading zero.
  if (date.size() == 5 && date[4] == '.') {
    // Points at 2 and 4 mean a short month: "12.3." becomes "12.03.". Points at 1 and 4 mean a
    // short day: "7.03." becomes "07.03.".
    if (date[2] == '.')
      date.insert(3, '0');
    else if (date[1] == '.')
      date.prepend('0');
  }
  const QByteArray key = date.left(2) + date.mid(3, 2);
  return cp1252::decode(key.leftJustified(4, ' ', true));
}

QString birthdayKey(const CallDat& rec) {
  return birthdayKey(getCallFeld(CallFeldTags::CallList::GebDatum, rec));
}

}  // namespace qy
