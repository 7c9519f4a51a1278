/*
 * Checks which caption, picture path and short picture name belong to a contest code, and how the
 * build titles itself. Each lookup goes through a helper that fills the three outputs with old
 * text first, so an output left unwritten shows up. Picture paths depend on the contest folder in
 * the settings, which the tests change through the shared setups object.
 */
#include <gtest/gtest.h>

#include "contest/rules/contest_fkt.h"
#include "foundation/foundation_layer.h"
#include "foundation/services/service_layers.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "tests/fixtures/test_support.h"

namespace qy::test {
namespace {

class ContestListCaptions : public ::testing::Test {
 protected:
  struct Texts {
    QString caption, img, imgqy7;
  };
  Texts texts(char16_t typ) {
    Texts t{"old", "old", "old"};
    fkt.GetListeCaptionLinksImg(QChar(typ), t.caption, t.img, t.imgqy7, true);
    return t;
  }
  void setContestFolder(const QString& folder) {
    // The directories are read as a set, changed in one entry and written back, so the other
    // entries keep their values.
    ToSetupDirs dirs = oSetups->getDirs();
    dirs.DirContest = folder;
    oSetups->setDirs(dirs);
  }

  // Members are built in this order and destroyed in reverse: the services start after the data
  // folder exists, and fkt goes before them.
  TempDataFolder data;
  services::ServicesScope scope{{&foundationLayer, &refdataLayer, &settingsLayer}};
  TContestFkt fkt;
};

TEST_F(ContestListCaptions, RowsOfTheTable) {
  setContestFolder(data.path() + "bilder");
  struct Case {
    char16_t typ;
    const char* caption;
    QString img;
    const char* imgqy7;
  };
  // The folder is set without a trailing slash, yet the expected paths have one: the lookup has to
  // add it.
  const QString folder = data.path() + "bilder/";
  // Code 106 gets a bare file name without the folder. The last three codes have no entry, and all
  // their outputs must be emptied instead of keeping "old".
  const Case cases[]{
      {102, "\"Brisvale-Contest\"", folder + "agcw.bmp", "AGCW"},
      {88, "DARC-Weihnachtswettbewerb", "", "XMAS"},
      {116, "DARC-Ostercontest", "", "Ostern"},
      {105, "\"Naval-Contest\"", "", ""},
      {106, "\"MMMonVHF MS SPRINT CONTEST\"", "orvomssprint.bmp", "MMM"},
      {55, "\"DIG-QSO-Party\" und Kurzconteste", folder + "digparty.bmp", "DIG"},
      {118, "\" Military on the Air Aktivität der MRR\"", folder + "MRR-Siegel.bmp", "MRR"},
      {6, "\"World Woman's Day\"", folder + "womansday.bmp", ""},
      {48, "", "", ""},
      {9, "", "", ""},
      {120, "", "", ""},
  };
  for (const Case& c : cases) {
    const Texts t = texts(c.typ);
    EXPECT_EQ(t.caption, QString::fromUtf8(c.caption)) << int(c.typ);
    EXPECT_EQ(t.img, c.img) << int(c.typ);
    EXPECT_EQ(t.imgqy7, QString::fromUtf8(c.imgqy7)) << int(c.typ);
  }
}

TEST_F(ContestListCaptions, PictureFolderReadOnEveryCall) {
  // Two different folders with the same code show that the path is not cached after the first
  // lookup.
  setContestFolder("/srv/eins");
  EXPECT_EQ(texts(57).img, QStringLiteral("/srv/eins/fieldday.bmp"));
  setContestFolder("/srv/zwei");
  EXPECT_EQ(texts(57).img, QStringLiteral("/srv/zwei/fieldday.bmp"));
}

TEST_F(ContestListCaptions, TheBuildIsTitledForItsOwnContest) {
  // The code passed in is overwritten: 'A' is 65 and comes back as 102.
  QChar typ = u'A';
  QString caption, credit;
  fkt.InitTypCaptionTitelImg(typ, caption, credit);
  EXPECT_EQ(typ.unicode(), 102);
  EXPECT_FALSE(caption.isEmpty());
  EXPECT_FALSE(credit.isEmpty());
  EXPECT_NE(caption, credit);
}

}  // namespace
}  // namespace qy::test
