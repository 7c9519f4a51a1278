// The first start of a fresh installation: the configuration that opens by
// itself after the version notice, every field typed, "Contest starten".
// The log's header holds every field typed that a log keeps (its locator
// among them, which the files and the contests that send it read from
// there), and the own station every other one, as a log made later
// through "Neu" has them.

#include <gtest/gtest.h>

#include "contest/records/contest_kopf.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "foundation/records/record_types.h"
#include "settings/setup_load_store.h"
#include "settings/setups.h"
#include "tests/desktop/log_session.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

TEST(FirstStart, TheLogKeepsEveryFieldOfItsConfiguration) {
  Road road = brisvaleRoad();
  road.refusals = 0;
  road.ownDok = u"D01"_s;
  LogSession log(road, u"first_start_header"_s);
  ASSERT_TRUE(log.begin()) << log.error();
  const QStringList stored = log.closeAndRead([](QStringList& lines) {
    LadeSetup();
    TdbContest kopf(eContestKopf, 0);
    if (!kopf.Erste(keyNummer, eDBLimitCache)) return;
    const TContestKopf& k = kopf.getRecKopf();
    const ToSetupEigDaten& own = *oSetups->getEigDaten();
    lines << u"Name="_s + shortText(k.Name).trimmed() << u"Call="_s + shortText(k.Call)
          << u"MLOC="_s + shortText(k.MLOC) << u"DOK="_s + shortText(k.DOK)
          << u"PLZ="_s + shortText(k.stdPLZ_ukwmodevorgabe) << u"Nummer="_s + QString::number(k.ODX)
          << u"Teilnahmeart="_s + QString::number(k.Teilnahmeart) << u"own call="_s + oSetups->GlobCall_
          << u"own name="_s + own.Name_ << u"own street="_s + own.VStrasse << u"own town="_s + own.VOrt
          << u"own mail="_s + own.VEMail << u"own locator="_s + own.EigLoc << u"own DOK="_s + own.VDOK;
  });
  const QStringList expected{u"Name="_s + road.logName,
                             u"Call="_s + own::call,
                             u"MLOC="_s + road.ownLocator,
                             u"DOK="_s + road.ownDok,
                             u"PLZ="_s + own::postcode,
                             u"Nummer="_s + road.ownNumber,
                             u"Teilnahmeart=1"_s,
                             u"own call="_s + own::call,
                             u"own name="_s + own::name,
                             u"own street="_s + own::street,
                             u"own town="_s + own::postcode + u' ' + own::town,
                             u"own mail="_s + own::mail,
                             u"own locator="_s + road.ownLocator,
                             u"own DOK="_s + road.ownDok};
  EXPECT_EQ(stored.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

}  // namespace
}  // namespace qy::test::desktop
