/*
 * Turns an exchange text into one column of report and exchange, for Cabrillo or for STF. Both
 * functions cut the text into an Austausch, fill its empty parts, split a two-part exchange at the
 * slash and let spalte set the width. Contest rules that test for an empty exchange have to run
 * before leereFuellen, which puts a dash there.
 */
#include "output/formats/exchange_columns.h"

#include "foundation/strings/vqstrings.h"
#include "output/engine/contest_types.h"
#include "output/engine/text_fields.h"

namespace qy {
namespace {

const QString kLeererAustausch = QStringLiteral(" -") + QString(15, u' ');

bool onlyDigits(const QString& s) {
  for (const QChar c : s)
    if (!c.isDigit()) return false;
  return true;
}

// Report and exchange of a text, with the steps both formats share: in the
// Christmas and Easter contests a German station's plain number is no
// exchange, and an empty report or exchange is written as "-".
struct Austausch {
  QString rapport;
  QString austausch;

  // Takes characters 4 to 20 as the exchange and drops the rest. In the two contests, 599123 with
  // a call starting with D leaves the exchange empty, so leereFuellen later writes a dash.
  Austausch(const QString& text, const QString& callConcerned, std::uint8_t typ)
      : rapport(text.left(3)), austausch(text.mid(3, 17)) {
    if ((typ == ctyp::weihnacht || typ == ctyp::ostern) && onlyDigits(oStrings->trim(austausch)) &&
        callConcerned.startsWith(u'D'))
      austausch.clear();
  }

  void leereFuellen() {
    if (oStrings->trim(rapport).isEmpty()) rapport = QStringLiteral(" - ");
    if (oStrings->trim(austausch).isEmpty()) austausch = kLeererAustausch;
    rapport = madeWide(rapport, 3);
  }

  QString spalte(int breite) const {
    QString s;
    s.reserve(rapport.size() + 1 + breite);
    s += rapport;
    s += u' ';
    appendWide(s, austausch, breite);
    return s;
  }
};

}  // namespace

QString cabrilloExchange(const QString& text, bool sent, const QString& callConcerned, bool zweiteilig,
                         const ExchangeRules& rules) {
  Austausch a(text, callConcerned, rules.typ);
  QString& x = a.austausch;
  // The header's DOK replaces a leading number or fills a missing first part: with DOK B01, both
  // 12/7 and /7 become B01/7.
  if (sent && rules.typ == ctyp::franken && (rules.teilnahmeart == 3 || rules.teilnahmeart == 4)) {
    const qsizetype slash = x.indexOf(u'/');
    const QString vorne = slash < 0 ? QString() : x.left(slash);
    if (oStrings->trim(x).isEmpty())
      x = rules.dok;
    else if (x.startsWith(u'/'))
      x = rules.dok + x;
    else if (!vorne.isEmpty() && oStrings->IstZahl(vorne, false))
      x = rules.dok + x.mid(slash);
  }
  // Has to precede leereFuellen: after its dash the exchange is no longer empty, and neither NM
  // nor 000 would be written.
  if (!sent && (rules.typ == ctyp::rttyKurz || rules.typ == ctyp::wag || rules.typ == ctyp::ausbildung) &&
      oStrings->trim(x).isEmpty())
    x = callConcerned.startsWith(u'D') ? QStringLiteral("NM") : QStringLiteral("000");
  a.leereFuellen();
  const bool arrl = rules.typ == ctyp::arrl10m;
  // B01/12 becomes B01, two blanks and 12, but just 12 for arrl10m. A lone 12 gets a dash as
  // second part, except for arrl10m.
  if (zweiteilig) {
    const qsizetype slash = x.indexOf(u'/');
    if (slash == 0) {
      x = arrl ? x.mid(1) : QStringLiteral("-    ") + x.mid(1);
    } else if (slash < 0) {
      const QString t = oStrings->trim(x);
      if (t.isEmpty() || t == u"-")
        x = QStringLiteral("-    -");
      else if (!arrl)
        x += QStringLiteral("  -");
    } else {
      x = arrl ? x.mid(slash + 1) : x.replace(u'/', QStringLiteral("  "));
    }
  }
  if (x.startsWith(u'/')) x.remove(0, 1);
  const bool schmal = arrl || rules.typ == ctyp::nordrhein;
  return a.spalte(schmal ? 6 : (sent ? 17 : 22));
}

QString stfExchange(const QString& text, bool sent, const QString& callConcerned, const ExchangeRules& rules) {
  Austausch a(text, callConcerned, rules.typ);
  a.leereFuellen();
  QString& x = a.austausch;
  // Only the first slash turns into a blank: B01/12/3 gives B01 12/3, where cabrilloExchange
  // replaces both.
  if (rules.zweiteilig) {
    const QString t = oStrings->trim(x);
    if (x.startsWith(u'/'))
      x = QStringLiteral("-   ") + x.mid(1);
    else if (!x.contains(u'/') && (t.isEmpty() || t == u"-"))
      x = QStringLiteral("-   -");
    else if (!x.contains(u'/'))
      x += QStringLiteral(" -");
    else
      x.replace(x.indexOf(u'/'), 1, u' ');
  }
  return a.spalte(sent ? 17 : 22);
}

}  // namespace qy
