/*
 * Checks that the settings objects exist inside a services scope and are gone after it, and that
 * lower folders reach them through hooks. Values set on oSetups are read back through
 * SettingsAccess, while setOwnPosition writes the other way. After the block the same hooks must
 * still answer, with plain fallbacks.
 */
#include <gtest/gtest.h>

#include "foundation/paths/data_folder.h"
#include "foundation/settings_access.h"
#include "settings/directories.h"
#include "settings/projects/current_projects.h"
#include "settings/setups.h"
#include "storage/table/conversion_object.h"
#include "storage/table/dbbase.h"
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
    oSetups->getLayout()->Blinde = true;
    oSetups->getLayout()->FontSize = 12;
    oSetups->getLayout()->FontName_ = QStringLiteral("Tahoma");
    oSetups->keinflackern = true;
    const qy::SettingsAccess& access = qy::Hook<qy::SettingsAccess>::get();
    EXPECT_TRUE(access.mitNull());
    EXPECT_TRUE(access.Blinde());
    EXPECT_EQ(access.GetFontsize(), 12);
    EXPECT_EQ(access.GetFontName(), QStringLiteral("Tahoma"));
    EXPECT_TRUE(access.keinflackern());
    access.setOwnPosition(287.25, -33.5);
    EXPECT_EQ(oSetups->getEigDaten()->eigLaenge, 287.25);
    EXPECT_EQ(oSetups->getEigDaten()->eigBreite, -33.5);
    ToSetupDirs dirs = oSetups->getDirs();
    dirs.DirEtc = services.data.path() + QStringLiteral("etc");
    oSetups->setDirs(dirs);
    // The folder was handed over without a closing slash; it reads back with one.
    EXPECT_EQ(access.DirEtc(), services.data.path() + QStringLiteral("etc/"));
    // The record object a legacy conversion fills is the project holder's.
    TdbBase converted(eTreiberSQLite);
    qy::Hook<qy::ConversionObject>::get().setIsamProject(&converted);
    EXPECT_EQ(oProjecte->IsamProject, &converted);
    // converted is destroyed before services, so the holder is set back to null while both are
    // alive.
    qy::Hook<qy::ConversionObject>::get().setIsamProject(nullptr);
    EXPECT_EQ(oProjecte->IsamProject, nullptr);
  }
  EXPECT_EQ(oSetups, nullptr);
  EXPECT_EQ(oVerzeichnisse, nullptr);
  EXPECT_TRUE(ProgrammPfad.isEmpty());
  // The true and 12 set above are gone: without the layer the hook gives false and size 9.
  EXPECT_FALSE(qy::Hook<qy::SettingsAccess>::get().mitNull());
  EXPECT_FALSE(qy::Hook<qy::SettingsAccess>::get().Blinde());
  EXPECT_EQ(qy::Hook<qy::SettingsAccess>::get().GetFontsize(), 9);
}

}  // namespace
