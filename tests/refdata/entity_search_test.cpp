// Entity searches by name and the entity lists, on the fixture prefix
// tables.

#include <QRegularExpression>
#include <algorithm>

#include "refdata/prefix/call_analyser.h"
#include "tests/refdata/prefix_test_support.h"

namespace qy::test {
namespace {

class EntitySearch : public PrefixTablesTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(loadPrefixFixture());
    ASSERT_TRUE(loadPrefixFixture(u"prefix_entities.txt"_s));
  }
  ToPrefix& P = *oPrefix;
};

TEST_F(EntitySearch, NameWordsFindEntitiesInEnglishAndGerman) {
  const struct {
    QString word;
    bool mainOnly;
    QString found;
  } cases[] = {
      {u"AUSTRALIA"_s, true, u"VK;;"_s},  // not the record of no entity
      {u"AUSTRALIEN"_s, true, u"VK;;"_s},
      {u"AUSTRALISCHEN"_s, true, u"VK;;"_s},
      {u"VEREINIGTE STAATEN"_s, true, u"K;;"_s},
      {u"UNITED STATES"_s, false, u"K;AK; K;K;H K;N; K;W;"_s},
      {u"DDR"_s, true, u"Y2;;"_s},  // German spelling of the entity's name
      {u"DEUTSCHLAND"_s, true, u"DL;;"_s},
      {u"SHETLAND"_s, false, u"GM;GM/SH; VP8/H;VP8;H"_s},
      {u"SHETLAND"_s, true, u"VP8/H;;"_s},  // GM/SH is no main record
      {u"INSELN"_s, false, u"FK/C;FK/C; GM;GM/SH;"_s},  // names ending in "Is."
      {u"NOWHERE"_s, false, u""_s},
  };
  for (const auto& c : cases)
    EXPECT_EQ(P.FindeSuchwortInCountrynamen(c.word, c.mainOnly), c.found)
        << c.word.toStdString() << (c.mainOnly ? " main" : "");
}

// The name and entity lists are kept between queries and built again once
// the main table was written.
TEST_F(EntitySearch, NameListsAreKeptUntilTheMainTableIsWritten) {
  const auto mainList = [&] {
    QStringList list;
    P.getPrefixListe(list, false, true, false, false);
    return list;
  };
  EXPECT_EQ(P.FindeSuchwortInCountrynamen(u"JAPAN"_s, true), u"JA;;"_s);
  EXPECT_TRUE(mainList().contains(u"JA;Japan;"_s));
  statements();
  EXPECT_EQ(P.FindeSuchwortInCountrynamen(u"JAPAN"_s, true), u"JA;;"_s);
  EXPECT_TRUE(mainList().contains(u"JA;Japan;"_s));
  EXPECT_TRUE(statements().isEmpty());

  TdbPrefix t(ePrefix, eTreiberSQLite);
  ASSERT_TRUE(t.FindeDXCCPrefix(u"JA"_s, u"JA"_s));
  t.SetCountry(u"Nippon"_s);
  ASSERT_TRUE(t.Change(eDBChangeStd));
  EXPECT_EQ(P.FindeSuchwortInCountrynamen(u"JAPAN"_s, true), u""_s);
  EXPECT_EQ(P.FindeSuchwortInCountrynamen(u"NIPPON"_s, true), u"JA;;"_s);
  ASSERT_TRUE(P.TSDXCCCountry);
  EXPECT_TRUE(P.TSDXCCCountry->contains(u"JA;JA;H;NIPPON;NIPPON"_s));
  EXPECT_TRUE(mainList().contains(u"JA;Nippon;"_s));

  ASSERT_TRUE(t.Loesche());
  EXPECT_EQ(P.FindeSuchwortInCountrynamen(u"NIPPON"_s, true), u""_s);
  EXPECT_FALSE(mainList().join(u'|').contains(u"JA;"_s));
  ASSERT_TRUE(t.LeereTabelle(false));
  EXPECT_TRUE(mainList().isEmpty());
}

TEST_F(EntitySearch, WordTestsLookEntitiesAndPrefixesUp) {
  const struct {
    enumStrTest kind;
    QString word;
    int result;
    QString sresult;
    bool search = false;
  } cases[] = {
      {eStrDXCC, u"japan"_s, 1, u"JA"_s},
      {eStrDXCC4, u"Deutschland"_s, 1, u"DL"_s},
      {eStrDXCC, u"DDR"_s, 0, u"?"_s},
      {eStrDXCC3, u"DDR"_s, 1, u"Y2"_s},
      {eStrDXCC3, u"GDR"_s, 0, u""_s},  // looked up, but no name holds it
      {eStrDXCC, u"Atlantis"_s, 0, u""_s},  // the empty search result
      // With the search: an entity prefix first, a call's prefix at today.
      {eStrDXCC, u"vp8/g"_s, 1, u"VP8/G"_s, true},
      {eStrDXCC, u"ra-as"_s, 1, u"RA-AS"_s, true},
      {eStrDXCC, u"japan"_s, 1, u"JA"_s, true},
      {eStrPrefix, u"DL1"_s, 1, u"DL1"_s, true},  // the prefix as the call shows it
      {eStrPrefix, u"n5"_s, 1, u"N"_s, true},
      {eStrPrefix, u"VK9X"_s, 0, u"VK9X"_s},  // four characters
      {eStrPrefix, u"vk9x"_s, 1, u"VK9X"_s, true},  // but an entity's prefix
      {eStrPrefix, u"RA-AS"_s, 0, u"RA-AS"_s, true},
      {eStrPrefix, u"QX1"_s, 1, u"QX1"_s, true},  // valid form, no entity
      // Calls with "/" parts are tested as the station's call.
      {eStrCall, u"dl1abc/p"_s, 2, u"DL1ABC"_s},
      {eStrCall, u"QX1ABC/MM"_s, 2, u"QX1ABC"_s},
  };
  for (const auto& c : cases) {
    QString sresult = u"?"_s;
    EXPECT_EQ(P.strTest(c.kind, c.word, sresult, c.search), c.result) << c.word.toStdString();
    EXPECT_EQ(sresult, c.sresult) << c.word.toStdString();
  }
}

TEST_F(EntitySearch, SearchWordGivesItsEntitiesWithExactlyTheirPrefixes) {
  const struct {
    QString word;
    QString adxcc;
    QString prefixe;
  } cases[] = {
      // The entity itself: all its records, also one that sorts before the
      // entity's own prefix, and none of the next entity (EA).
      {u"dl"_s, u"DL;DL;H;"_s, u"DA0,DL,DR,"_s},
      {u"K"_s, u"K;K;H;"_s, u"AK,K,N,W,"_s},
      // Name words: the records found, and the record without an entity
      // that counts like VK.
      {u"australia"_s, u"VK;VK;H"_s, u"AX,VK,"_s},
      {u"Vereinigte Staaten"_s, u"K;AK; K;K;H K;N; K;W;"_s, u"AK,K,N,W,"_s},
      {u"Shetland"_s, u"GM;GM/SH; VP8/H;VP8;H"_s, u"GM/SH,VP8,"_s},
      {u"QX"_s, u""_s, u""_s},  // too short for a name word
      {u"Atlantis"_s, u""_s, u""_s},
  };
  for (const auto& c : cases) {
    QString adxcc = u"?"_s;
    QString prefixe = u"?"_s;
    P.FindeAlleDXCCAusSuchwort(c.word, adxcc, prefixe);
    EXPECT_EQ(adxcc, c.adxcc) << c.word.toStdString();
    EXPECT_EQ(prefixe, c.prefixe) << c.word.toStdString();
  }
}

TEST_F(EntitySearch, DxccListsShowEntitiesWithNameAndDeletionMark) {
  QStringList main;
  P.getPrefixListe(main, false, true, true, true);
  EXPECT_EQ(main, (QStringList{u"4O;Montenegro;"_s, u"9Q;Dem. Rep. of the Congo;"_s,
                               u"DL;Fed. Rep. of Germany;"_s, u"EA;Spain;"_s, u"F;France;"_s,
                               u"G;England;"_s, u"I;Italy;"_s, u"JA;Japan;"_s,
                               u"K;United States;"_s, u"KH6;Hawaii;"_s,
                               u"RA-AS;Asiatic Russia;"_s, u"RA-EU;European Russia;"_s,
                               u"VK;Australia;"_s, u"VK9X;Christmas Island;"_s,
                               u"VP8;Falkland Islands;"_s, u"VP8/G;South Georgia Island;"_s,
                               u"VP8/H;South Shetland Islands;"_s, u"YU;Serbia;"_s,
                               u"Z8;South Sudan;"_s}));

  QStringList all;
  P.getPrefixListe(all, true, true, false, false);
  EXPECT_TRUE(all.contains(u"Y2;German Democratic Republic;(-)"_s));
  EXPECT_TRUE(all.contains(u"4U1V;Vienna Intl Centre;(-)"_s));
  EXPECT_TRUE(all.contains(u"DL;Fed. Rep. of Germany;"_s));
  EXPECT_EQ(all.count(u"DL;Fed. Rep. of Germany;"_s), 1);
  // Scotland has no record of its own prefix and no main record yet;
  // Chesterfield is listed by its own prefix, as deleted.
  EXPECT_FALSE(all.join(u'|').contains(u"GM;"_s));
  EXPECT_TRUE(all.contains(u"FK/C;Chesterfield Is.;(-)"_s));

  // The second call answers from the kept list, sorted.
  QStringList again;
  P.getPrefixListe(again, true, true, false, false);
  EXPECT_EQ(again.size(), all.size());
  EXPECT_TRUE(std::is_sorted(again.begin(), again.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  }));
  int at = -1;
  EXPECT_TRUE(P.FindeInPrefixListe(u" DL "_s, again, at, false));
  EXPECT_EQ(again[at], u"DL;Fed. Rep. of Germany;"_s);
  EXPECT_FALSE(P.FindeInPrefixListe(u"XX"_s, again, at, false));
  EXPECT_FALSE(P.FindeInPrefixListe(u"ZZZ"_s, again, at, true));
  EXPECT_EQ(at, again.size());
}

TEST_F(EntitySearch, CorrectionMakesScotlandAndChesterfieldMainRecords) {
  P.KorrekturPrefixDateiQY();
  TdbPrefix t(ePrefix, eTreiberSQLite);
  for (const auto& [dxcc, prefix] : {std::pair{u"GM"_s, u"GM/SC"_s}, {u"GM"_s, u"GM/SH"_s},
                                     {u"FK/C"_s, u"FK/C"_s}}) {
    ASSERT_TRUE(t.FindeDXCCPrefix(dxcc, prefix)) << prefix.toStdString();
    EXPECT_EQ(t.Sel(), u'H') << prefix.toStdString();
  }
  // Scotland is listed under GM; Shetland, a WAE entity only, is not.
  QStringList main;
  P.getPrefixListe(main, false, true, false, false);
  EXPECT_TRUE(main.contains(u"FK/C;Chesterfield Is.;"_s));
  EXPECT_EQ(main.filter(QRegularExpression(u"^GM;"_s)), QStringList{u"GM;Scotland;"_s});
}

TEST_F(EntitySearch, WaeListShowsEachWaeEntityOnce) {
  QStringList current;
  P.getPrefixListe(current, false, false, false, false);
  EXPECT_EQ(current, (QStringList{u"GM/S;Shetland Is.;"_s, u"IT9;Italy;"_s}));
  QStringList withDeleted;
  P.getPrefixListe(withDeleted, true, false, false, false);
  EXPECT_EQ(withDeleted,
            (QStringList{u"4U1V;Vienna Intl Centre;(-)"_s, u"GM/S;Shetland Is.;"_s,
                         u"IT9;Italy;"_s}));
}

}  // namespace
}  // namespace qy::test
