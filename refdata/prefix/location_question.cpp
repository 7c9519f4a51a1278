/*
 * Builds the question whether a suffix names the place of operation, and passes on the operator's
 * answer. The suffix must first pass the call lookup at the contact's date; the entity found there
 * goes into the text, followed by the contact's own data if there is a contact.
 */
#include "refdata/prefix/location_question.h"

#include "foundation/dates/vqdates.h"
#include "foundation/messages/vqmessage.h"
#include "refdata/prefix/db_prefix.h"

namespace qy {

bool askLocationIndicator(const QString& call, const QString& part, const ContactFields* qso) {
  // Without a contact the day is 0, which findePrefixSteps replaces with today's date in UTC.
  const int datum =
      qso ? oDates->DateStringToDate(qso->LbGet(ContactFields::Date), DefaultDatePicture) : 0;
  TdbPrefix prefixes(ePrefix, eTreiberSQLite);
  bool menue = false;
  // Any code but 0 ends it unasked, including 2 for a prefix outside its validity period.
  if (prefixes.FindePrefix(part, datum, nullptr, menue, nullptr, nullptr, nullptr, 1) != 0)
    return false;
  // German in both languages, like the rest of the lookup's texts.
  QString frage = QStringLiteral("Der Suffix \"") + part + QStringLiteral("\" im Rufzeichen \"") +
                  call + QStringLiteral("\" könnte ein Ortskenner für \"") + prefixes.DXCC() +
                  u'/' + prefixes.Country() +
                  QStringLiteral("\" sein. Soll er für dieses Rufzeichen zur DXCC-Ermittlung "
                                 "genutzt werden?");
  if (qso) {
    const QString dxcc = qso->LbGet(ContactFields::Dxcc);
    TdbPrefix entity(ePrefix, eTreiberSQLite);
    // An unknown entity leaves the country blank; the question is still asked.
    const QString country = entity.FindeDXCC(dxcc, true) == 0 ? entity.Country() : QString();
    frage += QStringLiteral("\nWeitere Infos zum QSO: Datum:") + qso->LbGet(ContactFields::Date) +
             QStringLiteral(" QTH:") + qso->LbGet(ContactFields::Qth) +
             QStringLiteral(" DXCC (bisher):") + dxcc + u'/' + country;
  }
  return oMessages->vqJaNeinFrage(QStringLiteral("Präfixermittlung"),
                                  QStringLiteral("Suffix als Ortskenner?"), frage, false);
}

}  // namespace qy
