/*
 * Checks two services of the contest log object: the next serial numbers, worked out from the
 * contacts in the table, and the member lists, read from CSV files. The contacts are stored
 * through the window's table object, which is also passed to the number query. A member list is
 * read from its file once and then searched and extended in the log object's memory, so a file
 * must exist before the first search.
 */
#include <QDir>
#include <QFile>

#include "settings/setups.h"
#include "tests/contest/cont_log_fixture.h"

namespace qy::test {
namespace {

using SerialNumbers = ContLogTest;
using MemberLists = ContLogTest;

TEST_F(SerialNumbers, StartAtOneAndFollowTheHighestNumbers) {
  std::int32_t maxnr = 0, aufBand = 0, aufMode = 0;
  // An empty log gives 1 for all three numbers.
  log._prim_get_Maxnummern(true, u'e', u"CW"_s, maxnr, aufBand, aufMode, &window);
  EXPECT_EQ(maxnr, 1);
  EXPECT_EQ(aufBand, 1);
  EXPECT_EQ(aufMode, 1);

  const struct {
    QChar band;
    const char16_t* mode;
    int lfd, nrBand, nrMode;
  } qsos[] = {{u'e', u"CW", 1, 1, 1}, {u'e', u"CW", 2, 2, 2}, {u'c', u"SSB", 3, 1, 1},
              {u'e', u"SSB", 4, 3, 2}};
  for (const auto& q : qsos)
    addQSO(window, [&](TdbContest& t) {
      t.setclCALL(u"DL1ABC"_s);
      t.setclBandcode(q.band);
      t.setclMode(QString::fromUtf16(q.mode));
      t.setcllfdNummer(q.lfd);
      t.setclNrAufBand(q.nrBand);
      t.setclNrAufMode(std::uint16_t(q.nrMode));
    });

  // Each number is one above the highest stored: 4 overall gives 5, 3 on band e gives 4, and 2 in
  // CW gives 3.
  log._prim_get_Maxnummern(true, u'e', u"CW"_s, maxnr, aufBand, aufMode, &window);
  EXPECT_EQ(maxnr, 5);
  EXPECT_EQ(aufBand, 4);
  EXPECT_EQ(aufMode, 3);
  // A new band and mode start at 1 while the running number continues;
  // without MitMaxNr the running number is left alone.
  maxnr = 77;
  log._prim_get_Maxnummern(false, u'k', u"FM"_s, maxnr, aufBand, aufMode, &window);
  EXPECT_EQ(maxnr, 77);
  EXPECT_EQ(aufBand, 1);
  EXPECT_EQ(aufMode, 1);
  // Band and mode are counted apart: band c has reached 1, while SSB has reached 2 through the
  // contact on band e.
  log._prim_get_Maxnummern(true, u'c', u"SSB"_s, maxnr, aufBand, aufMode, &window);
  EXPECT_EQ(maxnr, 5);
  EXPECT_EQ(aufBand, 2);
  EXPECT_EQ(aufMode, 3);
}

TEST_F(MemberLists, ReadOnceFoundByBaseCallAndExtendedInMemoryOnly) {
  const QString dir = oSetups->getDirs().DirContest;
  const QString path = QDir(dir).filePath(u"qcwa.csv"_s);
  {
    // The block closes the file, so its buffered bytes are on disk before the first search reads
    // it.
    QFile f(path);
    ASSERT_TRUE(QDir().mkpath(dir) && f.open(QIODevice::WriteOnly));
    f.write("DK2XY;Anna;1234\r\nDL1ABC;Hans;OP 99\r\n");
  }
  // Rows count from 0 and columns from 1, and the "/P" is ignored, so DL1ABC is row 1. Column 1,
  // the call itself, is not handed out and reads as empty; a call not in the list gives -1.
  EXPECT_EQ(log.SucheInMitgliederliste(u"qcwa.csv"_s, u"DL1ABC/P"_s, 1), 1);
  EXPECT_EQ(log.MitgliederlistenSpalte(3, 1, 1), u"OP 99"_s);
  EXPECT_EQ(log.MitgliederlistenSpalte(2, 0, 1), u"Anna"_s);
  EXPECT_EQ(log.MitgliederlistenSpalte(1, 0, 1), QString());
  EXPECT_EQ(log.SucheInMitgliederliste(u"qcwa.csv"_s, u"DL9ZZ"_s, 1), -1);

  // List 1 is loaded: another file name does not replace it.
  EXPECT_FALSE(log.LadeMitgliederliste(u"dsw.csv"_s, 1));
  // DK2XY is found in row 0 of the list already in memory, whatever file is named.
  EXPECT_EQ(log.SucheInMitgliederliste(u"dsw.csv"_s, u"DK2XY"_s, 1), 0);
  // A missing file gives an empty list 2.
  EXPECT_TRUE(log.LadeMitgliederliste(u"mrr-rig.csv"_s, 2));
  EXPECT_EQ(log.SucheInMitgliederliste(u"mrr-rig.csv"_s, u"DK2XY"_s, 2), -1);

  // The new station becomes row 2, with the text in column 3 and column 2 left empty. Its call is
  // given in small letters and is still found in capitals.
  log.open_und_add_zu_Datei(u"4711"_s, u"qcwa.csv"_s, u"dl9zz/p"_s, 3, 1);
  log.open_und_add_zu_Datei(u"9999"_s, u"qcwa.csv"_s, u"DK2XY"_s, 3, 1);  // known: no line
  const int added = log.SucheInMitgliederliste(u"qcwa.csv"_s, u"DL9ZZ/P"_s, 1);
  EXPECT_EQ(added, 2);
  EXPECT_EQ(log.MitgliederlistenSpalte(2, added, 1), QString());
  EXPECT_EQ(log.MitgliederlistenSpalte(3, added, 1), u"4711"_s);
  // The known station keeps its number: 9999 did not replace 1234.
  EXPECT_EQ(log.MitgliederlistenSpalte(3, 0, 1), u"1234"_s);
  EXPECT_EQ(log.SucheInMitgliederliste(u"qcwa.csv"_s, u"DL9ZZ"_s, 2), -1);

  // The file stays as it was, so a log opened anew does not know the
  // station.
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("DK2XY;Anna;1234\r\nDL1ABC;Hans;OP 99\r\n"));
  // A second log object has its own lists and reads the file afresh.
  TContLogAlle reopened(eContestQSOVar, 1);
  EXPECT_EQ(reopened.SucheInMitgliederliste(u"qcwa.csv"_s, u"DL9ZZ"_s, 1), -1);
  EXPECT_EQ(reopened.SucheInMitgliederliste(u"qcwa.csv"_s, u"DL1ABC"_s, 1), 1);
}

TEST_F(MemberLists, OnlyListsOneAndTwoExist) {
  // Other list numbers are refused quietly: loading gives false, searching -1, adding does nothing
  // and a column reads as empty.
  EXPECT_FALSE(log.LadeMitgliederliste(u"qcwa.csv"_s, 3));
  EXPECT_EQ(log.SucheInMitgliederliste(u"qcwa.csv"_s, u"DL1ABC"_s, 0), -1);
  log.open_und_add_zu_Datei(u"1"_s, u"qcwa.csv"_s, u"DL1ABC"_s, 2, 3);
  EXPECT_EQ(log.MitgliederlistenSpalte(2, 0, 3), QString());
}

}  // namespace
}  // namespace qy::test
