/*
 * Checks the table object of the contest log, whose accessors give one set of fields over several
 * record layouts: fixed, tagged and import. Setters fill the edited copy, the neuRec members; Add
 * and Change store it and bring the read copy, the iRec members, up to date. The tests compare
 * accessors with raw record fields to pin how each layout splits, cuts or leaves out a value. An
 * object opened on the headers has no contact fields, and its setters for them do nothing.
 */
#include "settings/setups.h"
#include "tests/fixtures/contest/contest_tables_fixture.h"

namespace qy::test {
namespace {

using ContestAccess = ContestTablesTest;

// Every accessor of a layout reads back what its setter stored, after the
// record went through the table.
TEST_F(ContestAccess, FieldsRoundTripOnEveryLayout) {
  for (enumContest kind : qsoLayouts) {
    SCOPED_TRACE(int(kind));
    const bool fixed = kind == eContestQSO;
    const bool import = kind == eContestQSO99;
    TdbContest t(kind, kind);  // a log has one layout: one log per layout
    addQSO(t, [](TdbContest& q) {
      q.setclCALL(u"DL1ABC"_s);
      q.setclLOC(u"JO31OX"_s);
      q.setclDatum(45000);
      // This is 12:34:56 in seconds: 43200 + 2040 + 56.
      q.setclZeit(45296);
      q.setclMode(u"CW"_s);
      q.setclRSTs(u"599 001"_s);
      q.setclRSTr(u"579 002 B36"_s);
      q.setclmulti2(u"M2"_s);
      q.setclkm(1234);
      q.setclPrefix(u"DL1"_s);
      q.setclDXCC(u"DL"_s);
      q.setclName(u"Hans"_s);
      q.setclQTH(u"Essen"_s);
      q.setclselektiert(1);
      q.setclWAZ(u"14"_s);
      q.setclITU(u"28"_s);
      q.setclCont(u"EU"_s);
      q.setclDOK(u"B36"_s, u'B');
      q.setclBandcode(u'e');
      q.setclNrAufBand(17);
      q.setclPkt(300);
      q.setclQSLr(u'J');
      q.setclCall2(u"DL2XYZ"_s);
      q.setclMulti(u"M1"_s);
      q.setclwagBandNrIntern_alt(9);
      q.setclDXCCfest(true);
      q.setclZuBand_alt(u'f');
      q.setcllfdNummer(42);
      q.setclSDOK(u'S');
      q.setclWAE(true);
      q.setclqsls(u'Q');
      q.setclfreq(14.025);
      q.setclNrAufMode(5);
      q.setclistdoppelt(true);
    });
    ASSERT_TRUE(t.FindeCall(u"DL1ABC"_s));
    EXPECT_EQ(t.clNummer(), 1);
    EXPECT_EQ(t.clCALL(), u"DL1ABC"_s);
    EXPECT_EQ(t.clLOC(), u"JO31OX"_s);
    EXPECT_EQ(t.clDatum(), 45000);
    EXPECT_EQ(t.clZeit(), 45296);
    EXPECT_EQ(t.clMode(), u"CW"_s);
    EXPECT_EQ(t.clRSTs(), u"599 001"_s);
    EXPECT_EQ(t.clRSTr(), u"579 002 B36"_s);
    // The import layout has no place for some fields; there the setter's value is lost and the
    // getter gives an empty one.
    EXPECT_EQ(t.clmulti2(), import ? QString() : u"M2"_s);
    EXPECT_EQ(t.clkm(), 1234);
    EXPECT_EQ(t.clPrefix(), u"DL1"_s);
    EXPECT_EQ(t.clDXCC(), u"DL"_s);
    EXPECT_EQ(t.clName(), import ? QString() : u"Hans"_s);
    EXPECT_EQ(t.clQTH(), import ? QString() : u"Essen"_s);
    EXPECT_EQ(t.clselektiert(), 1);
    EXPECT_EQ(t.clWAZ(), u"14"_s);
    // No setter of its own was called: outside the import layout it reads the text stored as WAZ.
    EXPECT_EQ(t.clUSStaat(), import ? QString() : u"14"_s);
    EXPECT_EQ(t.clITU(), u"28"_s);
    EXPECT_EQ(t.clCont(), u"EU"_s);
    EXPECT_EQ(t.clDOK(), u"B36"_s);
    // This too is a second name for a stored value, as is clMulti3 for clCall2 below.
    EXPECT_EQ(t.clLDK(), u"B36"_s);
    EXPECT_EQ(t.clDistrikt(), QChar(u'B'));
    EXPECT_EQ(t.clBandcode(), QChar(u'e'));
    EXPECT_EQ(t.clNrAufBand(), 17);
    EXPECT_EQ(t.clPkt(), 300);
    // The import record keeps these read only.
    EXPECT_EQ(t.clQSLr(), import ? QChar() : QChar(u'J'));
    EXPECT_EQ(t.clCall2(), import ? QString() : u"DL2XYZ"_s);
    EXPECT_EQ(t.clMulti3(), t.clCall2());
    EXPECT_EQ(t.clDXCCfest(), !import);
    EXPECT_EQ(t.clZuBand_alt(), import ? QChar() : QChar(u'f'));
    EXPECT_EQ(t.clWAE(), !import);
    EXPECT_EQ(t.clMulti(), import ? QString() : u"M1"_s);
    EXPECT_EQ(t.clwagBandNrIntern_alt(), 9);
    EXPECT_EQ(t.cllfdNummer(), 42);
    EXPECT_EQ(t.clSDOK(), QChar(u'S'));
    EXPECT_EQ(t.clqsls(), QChar(u'Q'));
    // The fixed layout keeps the frequency in single precision, so the expected value goes through
    // float as well; 14.025 itself would not match.
    EXPECT_DOUBLE_EQ(t.clfreq(), import ? 0.0 : fixed ? double(14.025f) : 14.025);
    EXPECT_EQ(t.clNrAufMode(), import ? 0 : 5);
    EXPECT_EQ(t.clistdoppelt(), !import);
  }
}

TEST_F(ContestAccess, ExchangesSplitOverTheirFields) {
  TdbContest fixed(eContestQSO, 1);
  fixed.Clear();
  fixed.setclRSTs(u"599 001 AB"_s);
  // The main field holds 9 characters, and the tenth goes into the additional field. The getter
  // joins the two again.
  EXPECT_EQ(qy::shortText(fixed.neuRecContestQSO._wrsts), u"599 001 A"_s);
  EXPECT_EQ(qy::shortText(fixed.neuRecContestQSO.wrstsZus), u"B"_s);
  EXPECT_EQ(fixed.clRSTs(), u"599 001 AB"_s);
  // Of these 26 characters 24 are kept: 13 in earlier fields, 7 in RSTr and 4 in wrstrZus3. "PQ"
  // is dropped without an error.
  fixed.setclRSTr(u"123456789ABCDEFGHIJKLMNOPQ"_s);
  EXPECT_EQ(qy::shortText(fixed.neuRecContestQSO.RSTr), u"EFGHIJK"_s);
  EXPECT_EQ(qy::shortText(fixed.neuRecContestQSO.wrstrZus3), u"LMNO"_s);
  EXPECT_EQ(fixed.clRSTr(), u"123456789ABCDEFGHIJKLMNO"_s);

  TdbContest tagged(eContestQSOVar, 1);
  tagged.Clear();
  tagged.setclRSTs(u"599 001 AB"_s);
  EXPECT_EQ(getVarFeld(tagRSTs, tagged.neuRecContestQSOVar), u"599 001 AB"_s);

  TdbContest import(eContestQSO99, 1);
  import.Clear();
  import.setclRSTs(u"599 001 ABCDEFGHI"_s);
  // The import layout has room for 9 + 7 characters, so the seventeenth, "I", is lost.
  EXPECT_EQ(qy::shortText(import.neuRecContestQSO99.wrsts), u"599 001 A"_s);
  EXPECT_EQ(qy::shortText(import.neuRecContestQSO99.RSTs), u"BCDEFGH"_s);
  EXPECT_EQ(import.clRSTs(), u"599 001 ABCDEFGH"_s);
}

TEST_F(ContestAccess, NameAndQthShareOneField) {
  TdbContest t(eContestQSO, 1);
  t.Clear();
  // One field holds name and QTH with a semicolon between them, so setting either must keep the
  // other part.
  qy::setShortText(t.neuRecContestQSO.NameQTH, u"Bravo;Charlie"_s);
  t.setclName(u"Alpha"_s);
  EXPECT_EQ(qy::shortText(t.neuRecContestQSO.NameQTH), u"Alpha;Charlie"_s);
  qy::setShortText(t.neuRecContestQSO.NameQTH, u"Alpha"_s);
  // Without a semicolon the whole text is the name, and the QTH is empty.
  EXPECT_EQ(t.clQTH(), QString());
  t.setclQTH(u"Delta"_s);
  EXPECT_EQ(qy::shortText(t.neuRecContestQSO.NameQTH), u"Alpha;Delta"_s);
  EXPECT_EQ(t.clName(), u"Alpha"_s);
  // "Alpha;" and 30 letters would make 36 characters; the field is cut to 25.
  t.setclQTH(QString(30, u'x'));
  EXPECT_EQ(qy::shortText(t.neuRecContestQSO.NameQTH).size(), 25);
}

TEST_F(ContestAccess, LocatorLettersAndDigitsPutRight) {
  const struct {
    const char16_t* typed;
    const char16_t* stored;
  } cases[] = {{u"J0310X", u"JO31OX"}, {u"jo31", u"jo31"}, {u"0O", u"OO"}, {u"JOO0", u"JO00"}};
  for (enumContest kind : qsoLayouts) {
    TdbContest t(kind, 1);
    t.Clear();
    // The place decides: 0 becomes O where a letter belongs and O becomes 0 where a digit does, so
    // J0310X turns into JO31OX. Small letters stay small.
    for (const auto& c : cases) {
      t.setclLOC(QString::fromUtf16(c.typed));
      EXPECT_EQ(t.clLOC(), QString::fromUtf16(c.stored)) << int(kind);
    }
  }
}

TEST_F(ContestAccess, DokSetsTheDistrictUnlessAskedToLeaveIt) {
  for (enumContest kind : qsoLayouts) {
    SCOPED_TRACE(int(kind));
    TdbContest t(kind, 1);
    t.Clear();
    t.setclDistrikt(u'X');
    // The '1' asks to leave the district alone, so X survives; a letter such as B replaces it.
    // setclLDK writes the same DOK field without touching the district.
    t.setclDOK(u"B36"_s, u'1');
    EXPECT_EQ(t.clDistrikt(), QChar(u'X'));
    t.setclDOK(u"B36"_s, u'B');
    EXPECT_EQ(t.clDistrikt(), QChar(u'B'));
    t.setclLDK(u"ABCDEFGH"_s);
    EXPECT_EQ(t.clDOK(), u"ABCDEFGH"_s);
    EXPECT_EQ(t.clDistrikt(), QChar(u'B'));
  }
}

TEST_F(ContestAccess, TaggedFlagsAndFrequencyAsTexts) {
  TdbContest t(eContestQSOVar, 1);
  t.Clear();
  t.setclistdoppelt(true);
  EXPECT_EQ(getVarFeld(tagistdoppelt, t.neuRecContestQSOVar), u"1"_s);
  t.setclistdoppelt(false);
  EXPECT_FALSE(t.clistdoppelt());
  // A false flag is stored as no entry at all, which brings the used length back to 0.
  EXPECT_EQ(std::int32_t{t.neuRecContestQSOVar.CLLaenge}, 0);  // the entry is gone

  t.setclNrAufBand(7);
  t.setclNummer(3);
  // Numbers are stored as texts filled with zeros, the band number to 5 digits and the contact
  // number to 10.
  EXPECT_EQ(getVarFeld(tagNrAufBand, t.neuRecContestQSOVar), u"00007"_s);
  EXPECT_EQ(getVarFeld(tagNummer, t.neuRecContestQSOVar), u"0000000003"_s);

  // Seven decimals, cut to the decimals of the settings (4 by default).
  t.setclfreq(14.0255);
  EXPECT_EQ(getVarFeld(tagfreq, t.neuRecContestQSOVar), u"14,0255"_s);
  // With the setting at 0 nothing is cut, and all seven decimals stay, after a decimal comma.
  oSetups->getWeitere()->AnzNachkomma = 0;
  t.setclfreq(7.5);
  EXPECT_EQ(getVarFeld(tagfreq, t.neuRecContestQSOVar), u"7,5000000"_s);
  EXPECT_DOUBLE_EQ(t.clfreq(), 7.5);

  // The fixed layout stores flags as 255.
  TdbContest fixed(eContestQSO, 1);
  fixed.setclWAE(true);
  EXPECT_EQ(fixed.neuRecContestQSO.WAE.b, 255);
}

TEST_F(ContestAccess, HeaderObjectHasNoQSOFields) {
  TdbContest t(eContestKopf, 0);
  t.Clear();
  // The copy lets the comparison below cover the whole record, so a setter that changed even one
  // byte would be noticed.
  const TContestKopf before = t.neuRecContestKopf;
  t.setclCALL(u"DL1ABC"_s);
  t.setclNummer(5);
  t.setclistdoppelt(true);
  t.setclDOK(u"B36"_s, u'B');
  EXPECT_EQ(std::memcmp(&before, &t.neuRecContestKopf, sizeof before), 0);
  EXPECT_EQ(t.clCALL(), QString());
  EXPECT_EQ(t.clNummer(), 0);
  EXPECT_EQ(t.clBandcode(), QChar());
  EXPECT_FALSE(t.clistdoppelt());
  EXPECT_EQ(t.clfreq(), 0.0);
}

TEST_F(ContestAccess, NewHeaderIsStoredTaggedWithItsNumberInBothCopies) {
  TdbContest t(eContestKopf, 0);
  for (int n = 1; n <= 2; ++n) {
    t.Clear();
    // Clear already chooses the tagged structure for a new header, and GetQSOTyp reports it once
    // the header is found again.
    EXPECT_EQ(t.neuRecContestKopf.QSOStruktur, 1);
    ASSERT_TRUE(t.Add());
    EXPECT_EQ(std::int32_t{t.neuRecContestKopf.Nummer}, n);
    EXPECT_EQ(std::int32_t{t.iRecContestKopf.Nummer}, n);
    EXPECT_EQ(t.getHauptKeyStr(), QString::number(n));
  }
  ASSERT_TRUE(t.FindeNr(1));
  EXPECT_EQ(t.iRecContestKopf.QSOStruktur, 1);
  EXPECT_EQ(t.GetQSOTyp(), eContestQSOVar);
  EXPECT_EQ(t.UsedRecs(), 2);
}

TEST_F(ContestAccess, DeletedLogsNumberIsNeverGivenAgain) {
  TdbContest headers(eContestKopf, 0);
  for (int n = 0; n < 3; ++n) {
    headers.Clear();
    ASSERT_TRUE(headers.Add());
  }
  {
    // The contact is stored under log 3, and the object goes out of scope before that log is
    // deleted.
    TdbContest qsos(eContestQSOVar, 3);
    addQSO(qsos, [](TdbContest& q) { q.setclCALL(u"DL1OLD"_s); });
  }
  ASSERT_TRUE(headers.FindeNr(3));
  ASSERT_TRUE(headers.Loesche());
  headers.Clear();
  ASSERT_TRUE(headers.Add());
  // Logs 1 and 2 are left, but the next number is 4 and not 3. The new log thus starts empty and
  // cannot pick up contacts stored under the old number.
  EXPECT_EQ(std::int32_t{headers.neuRecContestKopf.Nummer}, 4);
  TdbContest qsos(eContestQSOVar, headers.neuRecContestKopf.Nummer);
  EXPECT_EQ(qsos.UsedRecs(), 0);
}

TEST_F(ContestAccess, ChangeWritesTheEditedCopyAndRefreshesTheReadCopy) {
  for (enumContest kind : qsoLayouts) {
    SCOPED_TRACE(int(kind));
    TdbContest t(kind, kind);
    addQSO(t, [](TdbContest& q) { q.setclCALL(u"DL1ABC"_s); });
    addQSO(t, [](TdbContest& q) { q.setclCALL(u"DL2ABC"_s); });
    ASSERT_TRUE(t.FindeCall(u"DL1ABC"_s));
    t.setclPkt(7);
    t.setclMode(u"SSB"_s);
    ASSERT_TRUE(t.Change());
    EXPECT_EQ(t.getHauptKeyStr(), u"1"_s);
    // A second object reads from the table, so it sees only what Change really wrote. The count of
    // 2 shows that the record was replaced and not added.
    TdbContest other(kind, kind);
    ASSERT_TRUE(other.FindeCall(u"DL1ABC"_s));
    EXPECT_EQ(other.clPkt(), 7);
    EXPECT_EQ(other.clMode(), u"SSB"_s);
    EXPECT_EQ(other.UsedRecs(), 2);
  }
}

TEST_F(ContestAccess, RecordsAreSetOnlyOnTheirOwnKind) {
  TdbContest headers(eContestKopf, 0);
  TContLog qso;
  zeroRecord(qso);
  qso.Nummer = 9;
  // A contact record given to a header object is ignored, so the number stays 0; the header record
  // below is taken into the read copy.
  headers.setRec__(qso);
  EXPECT_EQ(std::int32_t{headers.iRecContestQSO.Nummer}, 0);
  TContestKopf kopf;
  zeroRecord(kopf);
  kopf.typ = 'f';
  headers.setRec(kopf);
  EXPECT_EQ(headers.getRecKopf().typ, 'f');
  EXPECT_EQ(headers.iRecContestKopf.typ, 'f');
}

}  // namespace
}  // namespace qy::test
