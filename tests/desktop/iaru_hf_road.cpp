// The road of the IARU HF championship (type 7) in SSB: the station's ITU
// zone, which the entry prefills for the call; the operator keeps it, or
// types the zone over it as heard ("8", "008"). Points by zone and
// continent, the zones and headquarters per band. Its log was left in the
// shared data folder by a build titled for that contest.

#include "tests/desktop/operator_road.h"

namespace qy::test::desktop {
namespace iaruHf {

using namespace Qt::StringLiterals;

// Each call with its zone as the operator hears it: "08" where the entry's
// prefill is kept (the United States' first four call areas lie in zone
// 8), a society's short name for a headquarters station.
const QList<std::pair<QString, QString>> stations{
    {u"W3ABC"_s, u"08"_s},  {u"K1ABD"_s, u"8"_s},   {u"DL1AAA"_s, u"28"_s}, {u"G3XYZ"_s, u"27"_s},
    {u"N2XYZ"_s, u"008"_s}, {u"F5ABC"_s, u"27"_s},  {u"OE1ABC"_s, u"28"_s}, {u"JA1ABC"_s, u"45"_s},
    {u"DA0HQ"_s, u"DARC"_s}, {u"OK1XYZ"_s, u"28"_s}, {u"W4AAA"_s, u"8"_s},  {u"EA3ABC"_s, u"37"_s},
    {u"SP5ABC"_s, u"28"_s}, {u"K2ABC"_s, u"08"_s},  {u"ON4ABC"_s, u"27"_s}, {u"PA3ABC"_s, u"27"_s},
    {u"SM5ABC"_s, u"18"_s}, {u"I2ABC"_s, u"28"_s},  {u"HB9ABC"_s, u"28"_s}, {u"PY2ABC"_s, u"15"_s},
    {u"N3ABC"_s, u"8"_s},   {u"W1XYZ"_s, u"08"_s},  {u"G4ABC"_s, u"27"_s},  {u"DL2BBB"_s, u"28"_s},
    {u"K3XYZ"_s, u"008"_s}, {u"VK2ABC"_s, u"59"_s}, {u"F6XYZ"_s, u"27"_s},  {u"W2ABC"_s, u"8"_s}};

const QStringList calls = callsOf(stations);

// The continents of the calls above, by their first letters.
QString continent(const QString& call) {
  if (call.startsWith(u'K') || call.startsWith(u'W') || call.startsWith(u'N')) return u"NA"_s;
  if (call.startsWith(u"JA"_s)) return u"AS"_s;
  if (call.startsWith(u"PY"_s)) return u"SA"_s;
  if (call.startsWith(u"VK"_s)) return u"OC"_s;
  return u"EU"_s;
}

// A run on 15 m with duplicates, then 10 m (where the calls of 15 m are
// new); SSB is the category's only mode.
const Plan plan{{22}, {}, 12, u"DL1YBL"_s};

}  // namespace iaruHf

Road iaruHfRoad() {
  using namespace iaruHf;
  Road r;
  r.name = u"iaru_hf"_s;
  r.logName = u"Kurzwelle Desktop"_s;
  r.seededType = 7;
  r.start = QDateTime(QDate(2024, 7, 13), QTime(12, 0), Qt::UTC);
  r.category = 0;  // "Single operator, Phone"
  r.ownDok = u"28"_s;  // the own ITU zone
  r.ownLocator = u"JO62QM"_s;
  r.typed = typedLog(calls, plan, {u"15 m"_s, u"10 m"_s}, {u"SSB"_s}, [](int, const QString& call) {
    const qsizetype at = calls.indexOf(call);
    return std::pair{QString(), at < 0 ? u"28"_s : stations[at].second};
  });
  // From 160 m, the first band of the contest, to 15 m.
  r.typed[0].before = u"{F8}{Down}{Down}{Down}{Down}{Return}"_s;
  // A zone misheard: the program does not take it, and the operator types
  // the right one over it.
  Typed& misheard = r.typed[10];  // OK1XYZ, zone 28
  misheard.mistyped = u"91{Return}"_s;
  misheard.correction = u"{Ctrl+a}"_s + misheard.contact.exchange + u"{Return}"_s;
  // The prefilled zone is kept with Return, any other typed over it.
  r.exchangeKeys = [](const Contact& c) {
    return (c.exchange == u"08" ? QString() : c.exchange) + u"{Return}"_s;
  };
  r.rules = iaruHfRules(r.ownDok, u"EU"_s, continent);
  r.corrected = 11;  // W4AAA, zone 8
  r.correctedCall = u"W4ZZZ"_s;
  r.looked = 14;
  r.deleted = 6;
  // The file's zones in its own field, in the forms other programs write.
  r.imported = {{u"W2XYZ"_s, u"10 m"_s, u"SSB"_s, {}, u"8"_s}, {u"K4ABC"_s, u"10 m"_s, u"SSB"_s, {}, u"08"_s}};
  r.adifExchangeTag = "ITUZ";
  r.exports = {{u"CBR"_s, u"Cabrillo-Datei"_s}, {u"ADI"_s, u"ADIF-"_s}};
  return r;
}

}  // namespace qy::test::desktop
