#include <gtest/gtest.h>

#include "foundation/paths/data_folder.h"
#include "foundation/settings_access.h"
#include "settings/directories.h"
#include "settings/setups.h"
#include "tests/settings/settings_fixture.h"

namespace {

TEST(SettingsLayer, ServicesLiveWithTheLayerAndFeedTheLowerFolders) {
  {
    qy::test::SettingsServices services;
    ASSERT_NE(oSetups, nullptr);
    ASSERT_NE(oVerzeichnisse, nullptr);
    EXPECT_EQ(ProgrammPfad, qy::dataFolder());
    EXPECT_EQ(ProgrammPfad, services.data.path());
    oSetups->getWeitere()->MitNull = true;
    EXPECT_TRUE(qy::settingsAccess().mitNull());
  }
  EXPECT_EQ(oSetups, nullptr);
  EXPECT_EQ(oVerzeichnisse, nullptr);
  EXPECT_TRUE(ProgrammPfad.isEmpty());
  EXPECT_FALSE(qy::settingsAccess().mitNull());
}

}  // namespace
