/*
 * Checks that writing a contest's station text replaces its file on disk, and that the result
 * tells whether the write worked.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "contest/notes/station_text_file.h"
#include "contest/notes/station_text_writing.h"
#include "tests/contest/contest_services_fixture.h"

namespace qy::test {
namespace {

using StationTextWriting = ContestServicesTest;

TEST_F(StationTextWriting, ReplacesTheFileInWindows1252AndReadsBack) {
  writeFile("OQRP    12.stn", "alt\r\nalt\r\nalt\r\n");  // the same file in other letters
  const QStringList lines{QStringLiteral("Bausatz f\u00fcr 80 m"), QString(), QStringLiteral("5 W")};
  ASSERT_TRUE(writeStationText(QStringLiteral("OQRP"), 12, lines));
  // Each line ends in CR LF, the empty one too, and ü is the single byte FC.
  EXPECT_EQ(readFile("OQRP    12.stn"), QByteArray("Bausatz f\xfcr 80 m\r\n\r\n5 W\r\n"));
  EXPECT_EQ(readStationText(QStringLiteral("OQRP"), 12), lines);
}

TEST_F(StationTextWriting, FalseWhenTheFileCannotBeWritten) {
  writeFile("mrr     3.STN", "FT-817\r\n");
  // A directory that already has the target's name keeps the file from being written.
  ASSERT_TRUE(QDir(data.path()).mkdir(QStringLiteral("mrr     4.STN")));
  EXPECT_FALSE(writeStationText(QStringLiteral("mrr"), 4, {QStringLiteral("x")}));
  // An empty list still counts as a write and empties the file.
  EXPECT_TRUE(writeStationText(QStringLiteral("mrr"), 3, {}));
  EXPECT_EQ(readFile("mrr     3.STN"), QByteArray());
}

}  // namespace
}  // namespace qy::test
