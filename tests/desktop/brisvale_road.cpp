// The road of the build's own contest (type 102), with serial and member
// numbers and multipliers per band, in a log made new through "Neu".

#include "tests/desktop/operator_road.h"

namespace qy::test::desktop {
namespace brisvale {

using namespace Qt::StringLiterals;

const QStringList calls{u"DL1AA"_s, u"DL2BB"_s, u"F5DD"_s,  u"G4EE"_s,  u"OK1FF"_s, u"DL7GG"_s, u"SP9HH"_s,
                        u"DF2II"_s, u"ON4JJ"_s, u"DJ6KK"_s, u"PA3LL"_s, u"OE1MM"_s, u"DK3NN"_s, u"HB9OO"_s,
                        u"DO4PP"_s, u"OZ5QQ"_s, u"DL8RR"_s, u"SM6SS"_s, u"DG9TT"_s, u"I2UU"_s,  u"DH1VV"_s,
                        u"EA3WW"_s, u"DM2XX"_s, u"LY2YY"_s, u"DB5ZZ"_s, u"S51AB"_s, u"DC7CD"_s, u"YL2EF"_s};

// A run on the first band with two duplicates, then the second band (where
// calls of the first are new), a duplicate there, then the third band. The
// operator opens the mode list once; CW is the contest's only mode.
const Plan plan{{20, 34}, {25}, 12, u"LA9XX"_s};

}  // namespace brisvale

Road brisvaleRoad() {
  using namespace brisvale;
  Road r;
  r.name = u"brisvale"_s;
  r.logName = u"Brisvale Desktop"_s;
  r.start = QDateTime(QDate(2025, 1, 1), QTime(9, 0), Qt::UTC);
  r.category = 0;
  r.ownNumber = u"1234"_s;
  r.ownLocator = u"JO62QM"_s;
  // Each call has one member number.
  r.typed = typedLog(calls, plan, {u"80 m"_s, u"40 m"_s, u"20 m"_s}, {u"CW"_s}, [](int i, const QString& call) {
    return std::pair{QString::number(i + 3), QString::number(1000 + calls.indexOf(call) * 7)};
  });
  r.exchangeKeys = [](const Contact& c) { return c.serial + u"{Return}"_s + c.exchange + u"{Return}"_s; };
  r.rules = brisvaleRules();
  r.corrected = 9;
  r.correctedCall = u"DL9ZZ"_s;
  r.looked = 14;
  r.deleted = 6;
  r.imported = {{u"DL5ABC"_s, u"20 m"_s, u"CW"_s, u"101"_s, u"4711"_s}, {u"OK2DEF"_s, u"20 m"_s, u"CW"_s, u"102"_s, u"815"_s}};
  r.exports = {{u"CBR"_s, u"Cabrillo-Datei"_s}, {u"ADI"_s, u"ADIF-"_s}, {u"CSV"_s, u"CSV-"_s}};
  return r;
}

}  // namespace qy::test::desktop
