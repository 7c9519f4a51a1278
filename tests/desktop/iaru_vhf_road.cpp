// The road of the IARU Region 1 contest on 2 m (type 18): serial numbers
// and locators, the distance as the points, the EDI file. Its log was left
// in the shared data folder by a build titled for that contest.

#include "tests/desktop/operator_road.h"

namespace qy::test::desktop {
namespace vhf {

using namespace Qt::StringLiterals;

// Each call with its locator.
const QList<std::pair<QString, QString>> stations{
    {u"OK1KHL"_s, u"JO70FD"_s}, {u"DL0GTH"_s, u"JO50WS"_s}, {u"SP6KBL"_s, u"JO81CK"_s}, {u"DK0NA"_s, u"JN59NM"_s},
    {u"OE3XUA"_s, u"JN88EC"_s}, {u"DF0MU"_s, u"JO31VX"_s},  {u"PA6VHF"_s, u"JO22KB"_s}, {u"DR1A"_s, u"JO42GE"_s},
    {u"OZ7UHF"_s, u"JO65DQ"_s}, {u"DL7QY"_s, u"JO62PK"_s},  {u"S59DEM"_s, u"JN76JG"_s}, {u"OK2KKW"_s, u"JN99AJ"_s},
    {u"DB0FHR"_s, u"JO43SF"_s}, {u"HG6KVB"_s, u"JN97QV"_s}, {u"DM7A"_s, u"JO61UQ"_s},  {u"SK7MW"_s, u"JO65SN"_s},
    {u"DA0FF"_s, u"JO40JA"_s},  {u"OL7Q"_s, u"JN69RU"_s},  {u"ON4KST"_s, u"JO20EU"_s}, {u"DL6WU"_s, u"JO63SH"_s},
    {u"9A5Y"_s, u"JN75XG"_s},   {u"DL0HEU"_s, u"JO51IJ"_s}, {u"OM3KII"_s, u"JN88NE"_s}, {u"SP3KEY"_s, u"JO82MG"_s},
    {u"DK0BN"_s, u"JO30LR"_s},  {u"LY2WR"_s, u"KO24PR"_s}, {u"DL3YEE"_s, u"JO62KL"_s}, {u"F6KMB"_s, u"JN18CS"_s}};

const QStringList calls = callsOf(stations);

// Phone, then CW from the twenty-first contact on: on one band a call
// worked in either mode is a duplicate. The band list has 2 m alone.
const Plan plan{{8}, {20}, 12, u"DL1YBL"_s};

}  // namespace vhf

Road iaruVhfRoad() {
  using namespace vhf;
  Road r;
  r.name = u"vhf"_s;
  r.logName = u"Zweimeter Desktop"_s;
  r.seededType = 18;
  // Made where the other build's operator was then.
  r.seededLocator = u"JO31JK"_s;
  r.start = QDateTime(QDate(2024, 9, 7), QTime(14, 0), Qt::UTC);
  r.category = 0;  // "Single Operator"
  r.ownLocator = u"JO62QM"_s;
  r.typed = typedLog(calls, plan, {u"2 m"_s}, {u"SSB"_s, u"CW"_s}, [](int i, const QString& call) {
    const qsizetype at = calls.indexOf(call);
    return std::pair{QStringLiteral("%1").arg(i * 3 + 5, 3, 10, QChar(u'0')),
                     at < 0 ? u"JO52BH"_s : stations[at].second};
  });
  // A locator misheard: the program does not take it, and the operator
  // types the right one over it.
  Typed& misheard = r.typed[5];
  misheard.mistyped = misheard.contact.serial + u"{Return}JO9XAA{Return}"_s;
  misheard.correction = u"{Ctrl+a}"_s + misheard.contact.exchange + u"{Return}"_s;
  r.exchangeKeys = [](const Contact& c) { return c.serial + u"{Return}"_s + c.exchange + u"{Return}"_s; };
  r.rules = iaruVhfRules(r.ownLocator);
  r.corrected = 9;
  r.correctedCall = u"DL7QZ"_s;
  r.looked = 14;
  r.deleted = 6;
  r.imported = {{u"DL5ABC"_s, u"2 m"_s, u"CW"_s, u"101"_s, u"JO53AB"_s},
                {u"OK2DEF"_s, u"2 m"_s, u"SSB"_s, u"044"_s, u"JN89CD"_s}};
  r.adifExchangeTag = "GRIDSQUARE";
  r.exports = {{u"EDI"_s, u"EDI-"_s}, {u"ADI"_s, u"ADIF-"_s}, {u"CSV"_s, u"CSV-"_s}};
  return r;
}

}  // namespace qy::test::desktop
