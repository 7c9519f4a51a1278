/*
 * Checks how station text files are named, found on disk and read back up to a size limit.
 */
#include <gtest/gtest.h>

#include "contest/notes/station_text_file.h"
#include "foundation/paths/data_folder.h"
#include "tests/contest/contest_services_fixture.h"

namespace qy::test {
namespace {

using StationTextFile = ContestServicesTest;

TEST_F(StationTextFile, NamedByPrefixAndLogNumberInSixPlaces) {
  // The number is padded on the left with blanks: 12 gets four, while 123456 fills all six places.
  EXPECT_EQ(stationTextFileName("mountainday", 12), QStringLiteral("mountainday    12.STN"));
  EXPECT_EQ(stationTextFileName("OQRP", 123456), QStringLiteral("OQRP123456.STN"));
  EXPECT_EQ(stationTextFilePath("mrr", 3), dataFolder() + "mrr     3.STN");
}

TEST_F(StationTextFile, FoundWithoutRegardToLetterCase) {
  writeFile("MRR     3.stn", "FT-817\r\n");
  EXPECT_EQ(stationTextFilePath("mrr", 3), dataFolder() + "MRR     3.stn");
  EXPECT_EQ(readStationText("mrr", 3), QStringList{"FT-817"});
  EXPECT_TRUE(readStationText("mrr", 4).isEmpty());
}

TEST_F(StationTextFile, ReadUpToItsBound) {
  const QByteArray line = QByteArray(99, 'x') + '\n';
  writeFile("mrr     3.STN", line.repeated(1000));  // about 100 KiB
  const QStringList lines = readStationText("mrr", 3);
  // A line takes 100 bytes with its line feed, so the division counts the whole lines and the 1
  // adds the partial line at the limit.
  EXPECT_EQ(lines.size(), kStationTextReadLimit / line.size() + 1);  // the last one cut
  EXPECT_EQ(lines.first(), QString(99, u'x'));
}

}  // namespace
}  // namespace qy::test
