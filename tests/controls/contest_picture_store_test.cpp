/*
 * Checks that a store built for two organisers holds one picture of the fixed contest size under
 * each name, that the two differ, and that the global pointer to the store is set and cleared with
 * it.
 */
#include <gtest/gtest.h>

#include "controls/bildressourcen_contest.h"
#include "controls/pictures/contest_pictures.h"
#include "platform/widgets/form.h"
#include "platform/widgets/virtual_image.h"
#include "tests/controls/controls_fixture.h"

namespace qy::test {
namespace {

using ContestPictureStore = ControlsFixture;

TEST_F(ContestPictureStore, HoldsADistinctPictureForEachOrganiserWhileItLives) {
  auto* store = new TFormBildressourcenContest(Application, {QStringLiteral("AGCW"), QStringLiteral("DARC")});
  ASSERT_EQ(oFormBildressourcenContest, store);
  const TImageCollection* pictures = store->ImageCollection1;
  for (const char* name : {"AGCW", "DARC"}) {
    ASSERT_TRUE(pictures->Contains(QString::fromLatin1(name))) << name;
    EXPECT_EQ(pictures->Picture(QString::fromLatin1(name)).size(), QSize(contestPictureWidth, contestPictureHeight))
        << name;
  }
  EXPECT_FALSE(pictures->Contains(QStringLiteral("USKA")));
  // Each organiser has a look of its own, the same on every run.
  EXPECT_NE(pictures->Picture(QStringLiteral("AGCW")), pictures->Picture(QStringLiteral("DARC")));
  EXPECT_EQ(pictures->Picture(QStringLiteral("AGCW")), contestPicture(QStringLiteral("AGCW")));
  // An empty name yields a null picture instead of a drawn one.
  EXPECT_TRUE(contestPicture(QString()).isNull());

  // The collection was reached through the store, so its last use has to come before this call.
  store->Free();
  EXPECT_EQ(oFormBildressourcenContest, nullptr);
}

}  // namespace
}  // namespace qy::test
