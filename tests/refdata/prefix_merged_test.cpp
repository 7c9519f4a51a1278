/*
 * Checks what the merged prefix table holds once a TdbPrefix of kind ePrefixAll is made over the
 * main, special and own records. Each test loads the fixture and, where it needs more own records,
 * stores them through an ePrefixEig object before it makes the merged one, so that the expected
 * counts can include them. The result is then read back by plain SQL and by the finders.
 */
#include "tests/refdata/prefix_test_support.h"

namespace qy::test {
namespace {

using MergedPrefixTable = PrefixTablesTest;

// Every record of the merged table as its prefix column and remark, in the
// order of the column.
QStringList merged(TdbPrefix& t, const QString& where = {}) {
  // hrowID settles the order of equal prefixes, so the main VK is listed before the own VK.
  return rows(t,
              u"SELECT Prefix, DXCC FROM QYPREFIXall "_s + where + u" ORDER BY Prefix, hrowID"_s);
}

TEST_F(MergedPrefixTable, HoldsMainSpecialAndOwnRecordsWithOwnRealPrefixesFirst) {
  ASSERT_TRUE(loadPrefixFixture());
  {
    // An own entry that is no real prefix stands beside the main record.
    TdbPrefix own(ePrefixEig, eTreiberSQLite);
    own.SetPrefix(u"VK"_s);
    own.SetDXCC(u"VK9X"_s);
    ASSERT_TRUE(own.Add(eDBAddStd));
  }
  TdbPrefix all(ePrefixAll, eTreiberSQLite);
  TdbPrefix main(ePrefix, eTreiberSQLite);
  // 3 special and 4 own records join the main ones, and one record gives way to an own real
  // prefix: 26 + 3 + 4 - 1 = 32.
  EXPECT_EQ(all.Zaehle({}, u"*"_s), main.Zaehle({}, u"*"_s) + 3 + 4 - 1);
  EXPECT_EQ(merged(all, u"WHERE Prefix LIKE 'QX9%'"_s), QStringList{u"QX9|G"_s});
  EXPECT_EQ(merged(all, u"WHERE Prefix = 'VK'"_s), (QStringList{u"VK|VK"_s, u"VK|VK9X"_s}));

  ASSERT_TRUE(all.FindePrefixPrim(u"QX1ABC"_s));
  EXPECT_EQ(all.Bemerk(), u"E::club station"_s);
  ASSERT_TRUE(all.FindePrefixPrim(u"4U1UN"_s));
  EXPECT_EQ(all.DXCC(), u"4U1U"_s);
  EXPECT_TRUE(all.Bemerk().startsWith(u"E::"_s));

  // The records are numbered anew and the indexes are back.
  EXPECT_EQ(rows(all, u"SELECT MIN(hrowID), MAX(hrowID), COUNT(*) FROM QYPREFIXall"_s),
            QStringList{u"1|33|32"_s});
  EXPECT_EQ(rows(all,
                 u"SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND "
                 "tbl_name='QYPREFIXall' AND name LIKE '%\\_index%' ESCAPE '\\'"_s),
            QStringList{u"6"_s});
  // A new object finds the buffers empty.
  TdbPrefix again(ePrefixAll, eTreiberSQLite);
  EXPECT_TRUE(again.Prefix().isEmpty());
  EXPECT_TRUE(errors().isEmpty()) << errors().join(u'\n').toStdString();
}

TEST_F(MergedPrefixTable, OwnEntriesKeepTheirWholeTextAndTheirDates) {
  ASSERT_TRUE(loadPrefixFixture());
  TdbPrefix all(ePrefixAll, eTreiberSQLite);
  // The exact search compares the whole own text, so its first six characters alone find nothing.
  EXPECT_FALSE(all.FindePrefixPrim(u"DL2024"_s));
  ASSERT_TRUE(all.FindePrefixPrim(u"DL2024WRTC"_s));
  EXPECT_EQ(all.Prefix(), u"DL2024WRTC"_s);
  EXPECT_EQ(all.seit(), day("2024-07-01"));
  EXPECT_EQ(all.bis(), day("2024-07-31"));
  EXPECT_TRUE(all.QSLBureau().isEmpty());
  ASSERT_TRUE(all.SearchPrefixPrim(u"DL2"_s, eDBLimit1, false, eDBSearchAlle));
  EXPECT_EQ(all.Prefix(), u"DL2024WRTC"_s);
}

TEST_F(MergedPrefixTable, AnOwnRealPrefixRemovesOnlyWhatBeginsWithItLiterally) {
  ASSERT_TRUE(loadPrefixFixture());
  {
    TdbPrefix own(ePrefixEig, eTreiberSQLite);
    // As LIKE patterns D_ would match DL and DR, and % every prefix. Taken literally they remove
    // nothing more, so the count below still loses only one record.
    for (const QString& prefix : {u"D_"_s, u"%"_s}) {
      own.Clear();
      own.SetPrefix(prefix);
      own.SetDXCC(u"F"_s);
      own.SetIstPref(u'J');
      ASSERT_TRUE(own.Add(eDBAddStd));
    }
  }
  TdbPrefix all(ePrefixAll, eTreiberSQLite);
  EXPECT_EQ(merged(all, u"WHERE Prefix LIKE 'D%'"_s),
            (QStringList{u"D_|F"_s, u"DL|DL"_s, u"DL2024WRTC|DL"_s, u"DR|DL"_s}));
  TdbPrefix main(ePrefix, eTreiberSQLite);
  EXPECT_EQ(all.Zaehle({}, u"*"_s), main.Zaehle({}, u"*"_s) + 3 + 5 - 1);
}

}  // namespace
}  // namespace qy::test
