// The road of the DARC training contest (type 117): German stations send
// their DOK, stations abroad a serial number in the same field; DXCC
// entities and districts count per band. Its log was left in the shared
// data folder by a build titled for that contest.

#include "tests/desktop/operator_road.h"

namespace qy::test::desktop {
namespace training {

using namespace Qt::StringLiterals;

// Each call with its DOK; an empty DOK: a station abroad, which sends its
// serial number. Calls beginning with DO or DN score two points.
const QList<std::pair<QString, QString>> stations{
    {u"DL1AA"_s, u"A01"_s}, {u"DO2BB"_s, u"B12"_s}, {u"F5DD"_s, {}},       {u"DK3CC"_s, u"C05"_s},
    {u"OK1FF"_s, {}},       {u"DN4EE"_s, u"E22"_s}, {u"DL7GG"_s, u"G07"_s}, {u"DF2II"_s, u"I31"_s},
    {u"ON4JJ"_s, {}},       {u"DJ6KK"_s, u"K18"_s}, {u"PA3LL"_s, {}},       {u"DO1MM"_s, u"M04"_s},
    {u"DK3NN"_s, u"N13"_s}, {u"HB9OO"_s, {}},       {u"DB4PP"_s, u"P20"_s}, {u"OZ5QQ"_s, {}},
    {u"DL8RR"_s, u"R01"_s}, {u"SM6SS"_s, {}},       {u"DG9TT"_s, u"T08"_s}, {u"I2UU"_s, {}},
    {u"DH1VV"_s, u"V15"_s}, {u"EA3WW"_s, {}},       {u"DM2XX"_s, u"X31"_s}, {u"LY2YY"_s, {}},
    {u"DN5ZZ"_s, u"Z22"_s}, {u"S51AB"_s, {}},       {u"DC7CD"_s, u"H05"_s}, {u"YL2EF"_s, {}}};

const QStringList calls = callsOf(stations);

// The DXCC entity of the calls above: every D call is German, the others
// are named by the letters before their first digit.
QString entity(const QString& call) {
  if (call.startsWith(u'D')) return u"DL"_s;
  qsizetype digit = 1;
  while (digit < call.size() && !call[digit].isDigit()) ++digit;
  return call.left(digit);
}

// Phone on 80 m with a duplicate, CW on 80 m (where the phone contacts are
// new) with a duplicate, then CW on 40 m.
const Plan plan{{29}, {15}, 12, u"DN7XY"_s};

}  // namespace training

Road darcTrainingRoad() {
  using namespace training;
  Road r;
  r.name = u"training"_s;
  r.logName = u"Ausbildung Desktop"_s;
  r.seededType = 'u';
  r.start = QDateTime(QDate(2024, 10, 19), QTime(12, 0), Qt::UTC);
  r.category = 1;  // "Fortgeschrittene": the own call is neither DO nor DN
  r.ownDok = u"F05"_s;
  r.ownLocator = u"JO40HE"_s;
  r.typed = typedLog(calls, plan, {u"80 m"_s, u"40 m"_s}, {u"SSB"_s, u"CW"_s}, [](int i, const QString& call) {
    const qsizetype at = calls.indexOf(call);
    const QString dok = at < 0 ? u"W34"_s : stations[at].second;
    return std::pair{QString(), dok.isEmpty() ? QStringLiteral("%1").arg(i + 2, 3, 10, QChar(u'0')) : dok};
  });
  r.exchangeKeys = [](const Contact& c) { return c.exchange + u"{Return}"_s; };
  r.rules = darcTrainingRules(entity);
  r.corrected = 10;  // DJ6KK, who sent K18
  r.correctedCall = u"DK9ZZ"_s;
  r.looked = 14;
  r.deleted = 6;
  r.imported = {{u"DL5ABC"_s, u"40 m"_s, u"CW"_s, {}, u"U17"_s}, {u"OK2DEF"_s, u"40 m"_s, u"CW"_s, {}, u"044"_s}};
  r.exports = {{u"CBR"_s, u"Cabrillo-Datei"_s}, {u"CSV"_s, u"CSV-"_s}};
  return r;
}

}  // namespace qy::test::desktop
