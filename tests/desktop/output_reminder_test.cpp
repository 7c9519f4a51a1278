// A reminder that does not block never blocks: the youngsters' contest
// (type 11) asks for the operator's age, preset 99. The configuration
// reminds of it when the log starts and again when "Drucken" is clicked;
// answered, the log starts and the output menu opens, and the files are
// written and claim the score the window showed, on a real X display as
// the operator answers with Return.

#include <gtest/gtest.h>

#include "tests/desktop/operator_road.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

// The points of a contact: by the partner's age (13 under 12, 12 up to 16,
// 11 up to 21, 10 up to 25); the ages count per band as multipliers.
ContestRules youngstersRules() {
  return {[](const Contact& a, const Contact& b) { return a.call == b.call && a.band == b.band && a.mode == b.mode; },
          [](const Contact& c) {
            const int age = c.exchange.toInt();
            return age < 12 ? 13LL : age <= 16 ? 12LL : age <= 21 ? 11LL : 10LL;
          },
          [](const Contact& c) { return QStringList{c.band + u'|' + c.exchange}; }};
}

// A log of the contest left in the data folder, configured with the age at
// its preset, two contacts typed and the files written.
Road youngstersRoad() {
  Road r;
  r.name = u"age_reminder"_s;
  r.logName = u"Jugend Desktop"_s;
  r.seededType = 11;
  r.start = QDateTime(QDate(2024, 7, 20), QTime(10, 0), Qt::UTC);
  r.category = 0;  // "a.Single OP 3 Bands (open)"
  r.ownLocator = u"JO62QM"_s;
  for (const auto& [call, age] : {std::pair{u"DL1AA"_s, u"15"_s}, std::pair{u"DK3CC"_s, u"19"_s}}) {
    Typed t;
    t.contact = {call, u"80 m"_s, u"SSB"_s, {}, age};
    r.typed << t;
  }
  r.exchangeKeys = [](const Contact& c) { return c.exchange + u"{Return}"_s; };
  r.rules = youngstersRules();
  r.exports = {{u"CBR"_s, u"Cabrillo-Datei"_s}, {u"CSV"_s, u"CSV-"_s}};
  r.reminder = true;
  return r;
}

TEST(OutputReminder, TheAgeLeftAtItsPresetRemindsAndTheFilesAreWritten) {
  takeSession(youngstersRoad(), [](OperatorRoad& o) {
    o.typeTheLog();
    o.checkScorePanel();
    o.closeLog();
    o.exportAndReadBack();
    o.quit();
  });
}

}  // namespace
}  // namespace qy::test::desktop
