/*
 * Checks how a semicolon-separated list file is loaded, searched and read by column, and how lines
 * are added in memory. Each test gets a fresh temporary directory and an empty list, and write()
 * stores raw bytes, so the test itself decides on line ends and encoding. Columns count from 1 and
 * lines from 0; a failed search gives -1, a missing field an empty text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "contest/log/member_list.h"
#include "foundation/foundation_layer.h"
#include "foundation/text/cp1252.h"

namespace {

using namespace Qt::StringLiterals;

class MemberListFile : public ::testing::Test {
 protected:
  // The file is closed when f goes out of scope, so load() finds all the bytes. A failed open ends
  // this function but not the calling test.
  void write(const QString& name, const QByteArray& bytes) {
    QFile f(QDir(dir.path()).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  // Declared before list, so the services exist before it is built and outlast it.
  qy::services::ServicesScope scope{{&qy::foundationLayer}};
  QTemporaryDir dir;
  qy::MemberList list;
};

TEST_F(MemberListFile, ColumnsAreTrimmedTextsBetweenSemicolons) {
  // A control character inside a line is dropped.
  write(u"QCWA.CSV"_s, "DL1ABC ; Hans ; 12345\r\nDK2\aXY;;OP\r\n" + qy::cp1252::encode(u"OE3ÄÖ;Jörg"_s));
  list.load(dir.path(), u"qcwa.csv"_s);  // the name is found whatever its case

  ASSERT_EQ(list.size(), 3);
  EXPECT_EQ(list.find(1, u"DL1ABC"_s), 0);
  EXPECT_EQ(list.find(1, u"DK2XY"_s), 1);
  EXPECT_EQ(list.find(1, u"DL9ZZZ"_s), -1);
  EXPECT_EQ(list.find(3, u"12345"_s), 0);
  EXPECT_EQ(list.column(2, 0), u"Hans"_s);
  EXPECT_EQ(list.column(3, 0), u"12345"_s);
  EXPECT_EQ(list.column(2, 1), QString());
  EXPECT_EQ(list.column(4, 0), QString());   // a line without the column
  EXPECT_EQ(list.column(2, 3), QString());   // a line that does not exist
  EXPECT_EQ(list.column(2, -1), QString());
  EXPECT_EQ(list.column(2, 2), u"Jörg"_s);  // Windows-1252 text
}

TEST_F(MemberListFile, MissingFileGivesAnEmptyList) {
  list.load(dir.path(), u"hsc.csv"_s);
  EXPECT_EQ(list.size(), 0);
  EXPECT_EQ(list.find(1, QString()), -1);
}

TEST_F(MemberListFile, AppendedLineHoldsTheValueInItsColumn) {
  // Column 3 leaves column 2 empty, hence the two semicolons in "DL1ABC;;4711".
  list.append(u"DL1ABC"_s, 3, u"4711"_s);
  list.append(u"DL2XYZ"_s, 2, u"Anna"_s);
  EXPECT_EQ(list.lines(), QStringList({u"DL1ABC;;4711"_s, u"DL2XYZ;Anna"_s}));
  EXPECT_EQ(list.find(1, u"DL2XYZ"_s), 1);
  EXPECT_EQ(list.column(3, 0), u"4711"_s);
}

}  // namespace
