/*
 * Runs the searches of TdbContest on rows that the tests store themselves, and checks whether a
 * record is found, which one the object then stands on and what condition text the search reports.
 * ContestLog stores five contacts in log 1 before its tests; the tests on ContestSearches add
 * their own headers and contacts. A table object keeps its current record and its latest search,
 * so a check has to follow directly on the search it reads. The last test covers copying records
 * between table objects instead.
 */
#include "tests/fixtures/contest/contest_tables_fixture.h"

namespace qy::test {
namespace {

using ContestSearches = ContestTablesTest;

// A small log: calls on bands, with DOKs, districts, prefixes and serials.
class ContestLog : public ContestTablesTest {
 protected:
  // The rows are chosen for their edge cases: "%" and "'" inside calls have a meaning in SQL, and
  // the DOK Z99ABCDE is long enough to be split over two columns. Changing a row shifts the
  // expected hits of several tests.
  void SetUp() override {
    const struct {
      const char16_t* call;
      char16_t band;
      const char16_t* mode;
      int day;
      int serial;
      const char16_t* dok;
      char16_t district;
      const char16_t* prefix;
      const char16_t* dxcc;
      const char16_t* call2;
    } qsos[] = {
        {u"DL1AAA", u'e', u"CW", 45000, 1, u"B36", u'B', u"DL1", u"DL", u"NM"},
        {u"OK1BBB", u'e', u"SSB", 45000, 2, u"", 0, u"OK1", u"OK", u"OK9X"},
        {u"DL2CCC", u'f', u"CW", 45001, 1, u"Z99ABCDE", u'Z', u"DL2", u"DL", u""},
        {u"DL%1", u'f', u"CW", 45001, 2, u"%X", u'C', u"DL1", u"DL", u""},
        {u"DL'3", u'e', u"CW", 45002, 3, u"C01", u'C', u"DL3", u"DL", u""},
    };
    for (const auto& q : qsos)
      addQSO(log, [&q](TdbContest& t) {
        t.setclCALL(QString::fromUtf16(q.call));
        t.setclBandcode(QChar(q.band));
        t.setclMode(QString::fromUtf16(q.mode));
        t.setclDatum(q.day);
        // One number serves as serial on the band and in the mode, so band f ends at 2 while CW,
        // counted over both bands, ends at 3.
        t.setclNrAufBand(q.serial);
        t.setclNrAufMode(std::uint16_t(q.serial));
        t.setclDOK(QString::fromUtf16(q.dok), QChar(q.district));
        t.setclPrefix(QString::fromUtf16(q.prefix));
        t.setclDXCC(QString::fromUtf16(q.dxcc));
        t.setclCall2(QString::fromUtf16(q.call2));
      });
  }
  // Reads the latest search of log only; another search in between replaces the text.
  QString condition() const { return rendered(log.letzteSuche().condition); }

  TdbContest log{eContestQSOVar, 1};
};

TEST_F(ContestLog, BandSearchWithoutValueFindsTheBandsFirstQSO) {
  ASSERT_TRUE(log.SearchBCCall(u'f', QString(), eDBLimit1, eDBSearchCheckedGleich));
  EXPECT_EQ(condition(), u"(Bandcode='f')"_s);
  // Equality was asked for, but without a value there is nothing to compare, so the search reports
  // the mode for all records of the band.
  EXPECT_EQ(log.letzteSuche().gleich, eDBSearchCheckedAlle);
  EXPECT_EQ(log.clCALL(), u"DL%1"_s);  // "%" sorts before the digits
  EXPECT_FALSE(log.SearchBCCall(u'g', QString(), eDBLimit1, eDBSearchCheckedGleich));

  ASSERT_TRUE(log.SearchBCCall(u'e', u"OK1BBB"_s, eDBLimit1, eDBSearchCheckedGleich));
  // The condition names only the call; the band takes effect through the key, which is why the
  // same call is not found on band f below.
  EXPECT_EQ(condition(), u"(Call='OK1BBB')"_s);
  EXPECT_EQ(log.letzteSuche().key, (KeyParts{u"e"_s, u"OK1BBB"_s}));
  EXPECT_FALSE(log.SearchBCCall(u'f', u"OK1BBB"_s, eDBLimit1, eDBSearchCheckedGleich));
}

TEST_F(ContestLog, ConditionsAsTheyRead) {
  // The search is an argument, so it has finished before the body runs and condition() reads the
  // text of that very search.
  const auto check = [&](bool found, const QString& expected) {
    EXPECT_TRUE(found) << expected.toStdString();
    EXPECT_EQ(condition(), expected);
  };
  check(log.SearchDXCC(u"OK"_s, eDBLimit1, eDBSearchCheckedGleich), u"(DXCC='OK')"_s);
  check(log.SearchPrefix(u"DL1"_s, eDBLimit1, eDBSearchCheckedGleich, true),
        u"(Prefix='DL1') AND (DXCC='DL')"_s);
  // With an empty prefix the Prefix part drops out, while the band and DXCC parts remain.
  check(log.SearchBCPrefix(u'e', QString(), eDBLimit1, eDBSearchCheckedGleich, true),
        u"(Bandcode='e') AND (DXCC='DL')"_s);
  check(log.SearchDistrikt(u"Z"_s, eDBLimit1, eDBSearchCheckedGleich), u"(District='Z')"_s);
  EXPECT_EQ(log.letzteSuche().gleich, eDBSearchCheckedAlle);
  check(log.SearchBCNr(u'e', eDBLimit1, eDBSearchAlle), u"(Bandcode='e')"_s);
  // A null band and an empty mode leave their parts out; the call never shows up in this condition
  // text.
  check(log.SearchCallTag(u"DL1AAA"_s, 45000, QChar(), QString()), u"(Datum = '45000')"_s);
  check(log.SearchCallTag(u"DL1AAA"_s, 45000, u'e', u"CW"_s),
        u"(Datum = '45000')AND (Bandcode='e')AND (Mode='CW')"_s);
  EXPECT_FALSE(log.SearchContestTyp(u"f"_s));  // not a header table
  // Without eDBSearchCheckedGleich the value gives no condition.
  check(log.SearchDXCC(u"DL"_s, eDBLimit1, eDBSearchAlle), QString());
}

TEST_F(ContestLog, DokSearchesCompareBothDokParts) {
  ASSERT_TRUE(log.SearchBCDOK(u'e', u"B"_s, eDBLimit1, eDBSearchCheckedGleich));
  // A single letter is searched as the beginning of a DOK, so "B" finds B36.
  EXPECT_EQ(condition(), u"(DOK1 like 'B%' ESCAPE '\\')"_s);
  EXPECT_EQ(log.clCALL(), u"DL1AAA"_s);
  ASSERT_TRUE(log.SearchBCDOK(u'f', u"Z99ABCDE"_s, eDBLimit1, eDBSearchCheckedGleich));
  // A long DOK is split after six characters: Z99ABCDE becomes Z99ABC in DOK1 and DE in DOK2.
  EXPECT_EQ(condition(), u"(DOK1='Z99ABC') and (DOK2='DE')"_s);
  EXPECT_EQ(log.clCALL(), u"DL2CCC"_s);
  ASSERT_TRUE(log.SearchDOK(u"Z99ABCDE"_s, eDBLimit1, eDBSearchCheckedGleich));
  EXPECT_EQ(log.clCALL(), u"DL2CCC"_s);
  EXPECT_TRUE(log.FindeDOK(u"Z99ABCDE"_s));
  // Differs from the stored DOK only in the second part, so a comparison of DOK1 alone would
  // wrongly find it.
  EXPECT_FALSE(log.FindeDOK(u"Z99ABCDX"_s));
  // A typed "%" is no wildcard.
  ASSERT_TRUE(log.SearchBCDOK(u'f', u"%"_s, eDBLimit1, eDBSearchCheckedGleich));
  EXPECT_EQ(log.clCALL(), u"DL%1"_s);
  // This is the telling case: as a wildcard "%" would match B36 on band e, but no DOK there begins
  // with a percent sign.
  EXPECT_FALSE(log.SearchBCDOK(u'e', u"%"_s, eDBLimit1, eDBSearchCheckedGleich));
}

TEST_F(ContestLog, CallsWithQuotesAndPercentSignsAreFoundExactly) {
  // An unescaped quote in the call would end the SQL text early.
  ASSERT_TRUE(log.SearchCall(u"DL'3"_s, eDBLimit1, eDBSearchCheckedGleich));
  EXPECT_EQ(log.clCALL(), u"DL'3"_s);
  ASSERT_TRUE(log.SearchCall(u"DL%1"_s, eDBLimit1, eDBSearchCheckedGleich));
  EXPECT_EQ(log.clCALL(), u"DL%1"_s);
  // "DL%" is no pattern: no QSO has this call on that day.
  EXPECT_FALSE(log.SearchCallTag(u"DL%"_s, 45000, QChar(), QString()));
  EXPECT_FALSE(log.SearchCall(u"DL%"_s, eDBLimit1, eDBSearchCheckedGleich));
  // Searching from "DL%" lands on the first call not below it.
  ASSERT_TRUE(log.SearchCall(u"DL%"_s, eDBLimit1, eDBSearchAlle));
  // In character order "%" comes before "'" and both before the digits, so DL%1 precedes DL'3 and
  // DL1AAA.
  EXPECT_EQ(log.clCALL(), u"DL%1"_s);
  EXPECT_TRUE(log.FindeCall(u"DL'3"_s));
  EXPECT_TRUE(log.FindeBCCallMode(u'f', u"DL%1"_s, u"CW"_s));
  EXPECT_FALSE(log.FindeBCCallMode(u'e', u"DL%1"_s, u"CW"_s));
}

TEST_F(ContestLog, CallOnTheDayOnBandAndMode) {
  EXPECT_TRUE(log.SearchCallTag(u"DL1AAA"_s, 45000, QChar(), QString()));
  EXPECT_TRUE(log.SearchCallTag(u"DL1AAA"_s, 45000, u'e', u"CW"_s));
  // Each of the three failing searches changes a single part of a matching one: the band, the mode
  // or the day.
  EXPECT_FALSE(log.SearchCallTag(u"DL1AAA"_s, 45000, u'f', QString()));
  EXPECT_FALSE(log.SearchCallTag(u"DL1AAA"_s, 45000, u'e', u"SSB"_s));
  EXPECT_FALSE(log.SearchCallTag(u"DL1AAA"_s, 45001, QChar(), QString()));
}

TEST_F(ContestLog, Call2SearchSkipsNonMembersUnlessAskedForEqual) {
  ASSERT_TRUE(log.SearchCall2(QString(), eDBLimit1, eDBSearchAlle));
  EXPECT_EQ(condition(), u"(Call2 <> 'NM')"_s);
  // Three contacts have an empty Call2 and one has OK9X, so the check only rules out NM.
  EXPECT_NE(log.clCall2(), u"NM"_s);
  ASSERT_TRUE(log.SearchCall2(u"NM"_s, eDBLimit1, eDBSearchCheckedGleich));
  EXPECT_EQ(log.clCALL(), u"DL1AAA"_s);
}

TEST_F(ContestLog, HighestSerialOfBandAndMode) {
  ASSERT_TRUE(log.SearchBCNr_ESC(u'e', 0, eDBLimit1, eDBSearchAlle));
  EXPECT_EQ(log.clNrAufBand(), 3);
  ASSERT_TRUE(log.SearchBCNr_ESC(u'f', 0, eDBLimit1, eDBSearchAlle));
  EXPECT_EQ(log.clNrAufBand(), 2);
  ASSERT_TRUE(log.SearchModeNr_ESC(u"CW"_s, 0, eDBLimit1, eDBSearchAlle));
  // The CW contacts carry 1, 1, 2 and 3 across both bands.
  EXPECT_EQ(log.clNrAufMode(), 3);
  // A QSO without a serial counts as 0, not above every number.
  addQSO(log, [](TdbContest& t) {
    t.setclCALL(u"DL9NEW"_s);
    t.setclBandcode(u'e');
  });
  ASSERT_TRUE(log.SearchBCNr_ESC(u'e', 0, eDBLimit1, eDBSearchAlle));
  EXPECT_EQ(log.clNrAufBand(), 3);
}

TEST_F(ContestSearches, HeaderSearchesAndBandText) {
  TdbContest headers(eContestKopf, 0);
  const struct {
    char typ;
    int von;
    const char16_t* band;
  } logs[] = {{'f', 45100, u"432MH"}, {'0', 45000, u"1296MH"}, {'f', 45050, u"2.3 GH"}};
  // Nummer is not set here; the numbers 1 to 3 expected below follow the order of adding.
  for (const auto& l : logs) {
    headers.Clear();
    headers.neuRecContestKopf.typ = l.typ;
    headers.neuRecContestKopf.DatumVon = l.von;
    TdbContest::SetKopfBand(headers.neuRecContestKopf, QString::fromUtf16(l.band));
    ASSERT_TRUE(headers.Add());
  }
  ASSERT_TRUE(headers.SearchContestTyp(u"f"_s));
  EXPECT_EQ(rendered(headers.letzteSuche().condition), u"(Typ='f')"_s);
  // Headers 1 and 3 are of type f, and 45050 lies before 45100.
  EXPECT_EQ(std::int32_t{headers.neuRecContestKopf.Nummer}, 3);  // the earliest of type f

  // The stored text has no spaces. 432MH gets its z back, and a space before the unit on request;
  // 1296MH already fills six characters and comes back unchanged both ways.
  const struct {
    int nr;
    const char16_t* band;
    const char16_t* spaced;
  } bands[] = {{1, u"432MHz", u"432 MHz"}, {2, u"1296MH", u"1296MH"}, {3, u"2.3GHz", u"2.3 GHz"}};
  for (const auto& b : bands) {
    ASSERT_TRUE(headers.FindeNr(b.nr));
    EXPECT_EQ(headers.GetKopfBand(false), QString::fromUtf16(b.band));
    EXPECT_EQ(headers.GetKopfBand(true), QString::fromUtf16(b.spaced));
  }
  TContestKopf k;
  zeroRecord(k);
  TdbContest::SetKopfBand(k, u" 2 3 c m  x y z"_s);
  // Spaces go first, then the text is cut to six characters: 23cmxyz loses its z.
  EXPECT_EQ(qy::shortText(k.BandS), u"23cmxy"_s);

  // The QSO table kind follows from the header record in memory, so nothing has to be stored for
  // this check.
  headers.neuRecContestKopf.QSOStruktur = 0;
  EXPECT_EQ(headers.GetQSOTyp(), eContestQSO);
  EXPECT_EQ(headers.GetQSOTypTemp(), eContestQSOTemp);
  headers.neuRecContestKopf.QSOStruktur = 1;
  EXPECT_EQ(headers.GetQSOTypTemp(), eContestQSOVarTemp);

  TdbContest extras(eContestKopfZus, 0);
  extras.Clear();
  extras.neuRecContestKopfZus.Nummer = 2;
  ASSERT_TRUE(extras.Add());
  EXPECT_TRUE(extras.FindeNr(2));
  EXPECT_FALSE(extras.FindeNr(3));
  TdbContest qsos(eContestQSO, 2);
  EXPECT_FALSE(qsos.FindeNr(1));
}

TEST_F(ContestSearches, CopyFromMovesAQSOBetweenTablesOfOneLayout) {
  TdbContest log(eContestQSO, 1);
  TdbContest temp(eContestQSOTemp, 1);
  TdbContest tagged(eContestQSOVarTemp, 1);
  addQSO(temp, [](TdbContest& t) { t.setclCALL(u"DL1ABC"_s); });

  ASSERT_TRUE(log.copyFrom(&temp, eDBcopyAdd, eDBAddStd));
  EXPECT_EQ(log.UsedRecs(), 1);
  EXPECT_TRUE(log.FindeCall(u"DL1ABC"_s));

  // Changes only the record in memory of temp; the copy then overwrites the row log stands on
  // instead of adding one.
  temp.setclPkt(9);
  ASSERT_TRUE(log.copyFrom(&temp, eDBcopyChange, eDBAddStd));
  // A second object has to read the row from the table, which shows that the change was stored and
  // not just held by log.
  TdbContest again(eContestQSO, 1);
  ASSERT_TRUE(again.FindeCall(u"DL1ABC"_s));
  EXPECT_EQ(again.clPkt(), 9);

  temp.setclCALL(u"DL2XYZ"_s);
  // This kind of copy fills iRecContestQSO and writes no row, so the count stays at 1.
  ASSERT_TRUE(log.copyFrom(&temp, eDBcopyPrim, eDBAddStd));
  EXPECT_EQ(qy::shortText(log.iRecContestQSO.CALL), u"DL2XYZ"_s);
  EXPECT_EQ(log.UsedRecs(), 1);

  // A refused copy, from another layout or from no source, must leave the record in memory
  // unchanged byte for byte.
  const TContLog before = log.neuRecContestQSO;
  EXPECT_FALSE(log.copyFrom(&tagged, eDBcopyAdd, eDBAddStd));
  EXPECT_FALSE(log.copyFrom(nullptr, eDBcopyAdd, eDBAddStd));
  EXPECT_EQ(std::memcmp(&before, &log.neuRecContestQSO, sizeof before), 0);
  EXPECT_EQ(log.UsedRecs(), 1);
}

}  // namespace
}  // namespace qy::test
