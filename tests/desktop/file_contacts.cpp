/*
 * Reads a whole ADIF fixture and turns its records, in file order, into contacts. Band, serial and
 * exchange are worked out in that order, as the exchange is what the serial leaves of SRX_STRING
 * unless a locator replaces it. A record without a band is dropped; one without a serial or
 * exchange stays, with that field empty.
 */
#include "tests/desktop/file_contacts.h"

#include <QFile>
#include <QRegularExpression>

#include "tests/fixtures/test_support.h"
#include "tests/output/format_readers.h"

namespace qy::test::desktop {

using namespace Qt::StringLiterals;
namespace rd = readers;

QList<Contact> fileContacts(const QString& name) {
  QFile file(fixturePath(u"adif/"_s + name + u".adi"_s));
  // A file that does not open gives an empty list, just as one without usable records does.
  if (!file.open(QIODevice::ReadOnly)) return {};
  struct Band {
    const char16_t* name;
    double low, high;
  };
  static const Band bands[] = {{u"80m", 3.5, 3.8},     {u"40m", 7.0, 7.2},   {u"20m", 14.0, 14.35},
                               {u"15m", 21.0, 21.45},  {u"10m", 28.0, 29.7}, {u"2m", 144.0, 146.0},
                               {u"70cm", 430.0, 440.0}};
  const auto bandOf = [](double mhz) {
    for (const Band& b : bands)
      if (mhz >= b.low && mhz <= b.high) return QString::fromUtf16(b.name);
    return QString();
  };
  static const QRegularExpression locator(u"^[A-R]{2}[0-9]{2}[A-X]{2}$"_s);
  QList<Contact> contacts;
  for (const rd::Adif::Record& r : rd::readAdif(file.readAll()).records) {
    const auto value = [&r](const QString& tag) { return rd::Adif::value(r, tag).toUpper(); };
    const double freq = value(u"FREQ"_s).toDouble();
    QString band = value(u"BAND"_s).toLower();
    // MHz is tried first: 14025 lies on no band, 14.025 on 20m. A missing FREQ reads as 0 and
    // finds none.
    if (band.isEmpty()) band = bandOf(freq).isEmpty() ? bandOf(freq / 1000) : bandOf(freq);
    if (band.isEmpty()) continue;
    QStringList words = rd::words(value(u"SRX_STRING"_s));
    // SRX where it is a number ("B36" is none), else the first word.
    static const QRegularExpression number(u"^[0-9]+$"_s);
    const QString serial = number.match(value(u"SRX"_s)).hasMatch() ? value(u"SRX"_s) : words.value(0);
    // Compared as numbers, so SRX 1 drops the "001" of "001 B36" and leaves B36.
    if (!words.isEmpty() && words[0].toInt() == serial.toInt()) words.removeFirst();
    QString exchange = words.value(0);
    // A locator of eight or ten characters counts by its first six.
    for (const QString& l : {value(u"GRIDSQUARE"_s), words.value(0)})
      if ((l.size() == 6 || l.size() == 8 || l.size() == 10) && l[0].isLetter() && l[2].isDigit()) {
        // A malformed locator such as JZ62QM empties the exchange rather than passing as a DOK.
        exchange = locator.match(l.left(6)).hasMatch() ? l.left(6) : QString();
        break;
      }
    contacts << Contact{value(u"CALL"_s), band, value(u"MODE"_s), serial, exchange};
  }
  return contacts;
}

}  // namespace qy::test::desktop
