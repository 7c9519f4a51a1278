#pragma once
// Fixture of the rule loader tests: the services the contest rules read
// (dates, bands, settings), a clock standing at noon on 10 May 2026 in a
// zone of UTC+1, an own call with a "/" in it, and a zeroed log header.

#include <gtest/gtest.h>

#include <QDateTime>

#include "contest/records/contest_kopf.h"
#include "contest/records/contest_rec.h"
#include "contest/rules/contest_rule_loader.h"
#include "foundation/dates/clock.h"
#include "foundation/dates/vqdates.h"
#include "foundation/foundation_layer.h"
#include "foundation/services/service_layers.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "tests/fixtures/test_support.h"

namespace qy::test {

class RuleLoaderTest : public ::testing::Test {
 protected:
  RuleLoaderTest() {
    setUtcOffsetSeconds(3600);
    oSetups->GlobCall_ = QStringLiteral(" DL1ABC/P ");
    zeroRecord(header);
  }
  ~RuleLoaderTest() override { setClockSource({}); }

  void setUtcOffsetSeconds(int seconds) {
    setClockSource([seconds] {
      return QDateTime(QDate(2026, 5, 10), QTime(12, 0), Qt::OffsetFromUTC, seconds);
    });
  }

  // Fills rec for the code, as the loader does for a caller with wie 1.
  const TContestRec& load(char16_t typ, std::uint8_t wie = 1) {
    fillContestRec(rec, header, QChar(typ), wie);
    return rec;
  }

  static std::int32_t day(int d, int m, int y) { return oDates->DMYtoDate(d, m, y); }

  TempDataFolder data;
  services::ServicesScope scope{{&foundationLayer, &refdataLayer, &settingsLayer}};
  TContestKopf header;
  TContestRec rec;
};

}  // namespace qy::test
