/*
 * Checks how a log judges calls and exchanges and how it fills a contact from the call tables,
 * member lists and prefix data. The contest type is set in the edited header kopf, which is handed
 * to the log's methods together with a TContestRec built by the test. The contact under test is
 * window: contact() resets it, the log's method writes its results into it, and the test reads
 * them back. Table entries and list files have to be written before the lookup that needs them.
 */
#include <QDir>
#include <QFile>

#include "refdata/callbook/call_lookup.h"
#include "settings/setups.h"
#include "tests/contest/cont_log_fixture.h"
#include "tests/fixtures/prefix_fixture.h"

namespace qy::test {
namespace {

class LogChecks : public ContLogTest {
 protected:
  // Changes the edited record without storing it, which is enough because the log gets &kopf
  // itself. The codes used here, 3 to 122, fit into a char.
  void typ(char16_t code) { kopf.neuRecContestKopf.typ = char(code); }

  // Clear() comes first, as it would wipe a call set before it. A failed ASSERT_TRUE leaves this
  // helper but not the calling test.
  static void addCall(enumCall kind, const QString& call, const std::function<void(TdbCall&)>& fill) {
    TdbCall t(kind);
    t.Clear();
    t.SetCall(call);
    fill(t);
    ASSERT_TRUE(t.Add(eDBAddStd));
  }

  // Creates the folder if needed. The file is closed when f goes out of scope, so its bytes are
  // complete before the log reads it.
  void writeContestFile(const QString& name, const QByteArray& bytes) {
    const QString dir = oSetups->getDirs().DirContest;
    QFile f(QDir(dir).filePath(name));
    ASSERT_TRUE(QDir().mkpath(dir) && f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  // A new contact with this call in the window.
  void contact(const QString& call, const QString& rstr = u"599"_s) {
    // Without the reset, values such as a fixed DXCC would carry over from the contact before.
    window.Clear();
    window.setclCALL(call);
    window.setclRSTr(rstr);
  }

  TdbContest kopf{eContestKopf, 0};
};

TEST_F(LogChecks, CallIsJudgedByItsBaseCall) {
  EXPECT_EQ(log.Callok(u"  DL1ABC/P "_s), 0);
  // A bare prefix with /P gets the same code 1 as an empty text, while DLA1/P gets 2; 0 stands for
  // a good call.
  EXPECT_EQ(log.Callok(u"DL/P"_s), 1);
  EXPECT_EQ(log.Callok(u""_s), 1);
  EXPECT_EQ(log.Callok(u"DLA1/P"_s), 2);
  EXPECT_EQ(log.Callok(u"DL0STAYHOME"_s), 0);
}

TEST_F(LogChecks, RulesFollowTheHeadersContestType) {
  kopf.Clear();
  typ(72);
  EXPECT_TRUE(log.DOKok(u"F12TA"_s, &kopf));
  EXPECT_FALSE(log.DOKok(u"A01"_s, &kopf));
  // DOKokalle is the wider check here: it takes A01 under type 72, where DOKok has just refused
  // it.
  EXPECT_TRUE(log.DOKokalle(u"A01"_s, &kopf));
  typ(122);
  EXPECT_TRUE(log.DOKok(u"ZH"_s, &kopf));
  EXPECT_FALSE(log.DOKok(u"A01"_s, &kopf));
  EXPECT_TRUE(log.IstDLCall(u"HB9ABC"_s, &kopf));
  typ(49);
  EXPECT_TRUE(log.DOKokalle(u"NM"_s, &kopf));
  EXPECT_FALSE(log.DOKokalle(u"M26"_s, &kopf));
  EXPECT_FALSE(log.IstDLCall(u"HB9ABC"_s, &kopf));
  TContestRec r;
  r.MultiSet = ByteSet{21};
  // The letter is found behind the digit and raised to upper case: 1n gives N.
  EXPECT_EQ(log.GetDistriktBuchstabe(u"1n"_s, r), u"N"_s);
  EXPECT_TRUE(log.IstEuropaeischeUnion(u"OE"_s, false));
}

TEST_F(LogChecks, NameAndQthFromTheCallBookElseTheCallList) {
  // This entry has no name, so name and QTH both come from the other table: Hans and Essen, not
  // Hans and Bonn.
  addCall(eCallCB, u"DL1ABC"_s, [](TdbCall& t) { t.SetQTH(u"Bonn"_s); });
  addCall(eCallHG, u"DL1ABC"_s, [](TdbCall& t) {
    t.SetName(u"Hans"_s);
    t.SetQTH(u"Essen"_s);
  });
  addCall(eCallCB, u"DK2XY"_s, [](TdbCall& t) {
    t.SetName(u"Anna"_s);
    t.SetQTH(u"Kiel"_s);
  });
  QString name = u"alt"_s, qth = u"alt"_s;
  log.GetNameQTH(u"DL1ABC/P"_s, name, qth);
  EXPECT_EQ(std::pair(name, qth), std::pair(u"Hans"_s, u"Essen"_s));
  log.GetNameQTH(u"DK2XY"_s, name, qth);
  EXPECT_EQ(std::pair(name, qth), std::pair(u"Anna"_s, u"Kiel"_s));
  // An unknown call empties both texts; Anna and Kiel from the lookup before must not remain.
  log.GetNameQTH(u"F5ABC"_s, name, qth);
  EXPECT_EQ(std::pair(name, qth), std::pair(QString(), QString()));
}

TEST_F(LogChecks, DistanceFromTheOwnLocator) {
  oSetups->getEigDaten()->EigLoc = u"JO31"_s;
  EXPECT_EQ(log.GetContEntf(u"JO31"_s, &kopf), 0);
  EXPECT_GT(log.GetContEntf(u"JO62QM"_s, &kopf), 300);
  // An unusable locator gives 0, the same answer as the own square, so 0 alone does not prove a
  // short distance.
  EXPECT_EQ(log.GetContEntf(u"XX"_s, &kopf), 0);
}

TEST_F(LogChecks, UsStateByCodeOrName) {
  struct Case {
    const char* text;
    const char* code;
  };
  // Codes and full names are matched apart: WA is the state, while WASHINGTON gives DC. Case and
  // outer blanks do not matter, but a part of a name such as TEX finds nothing.
  for (const Case c : {Case{"tx", "TX"}, Case{" Texas ", "TX"}, Case{"WASHINGTON", "DC"}, Case{"WA", "WA"},
                       Case{"New York", "NY"}, Case{"TEX", ""}, Case{"ON", ""}, Case{"", ""}})
    EXPECT_EQ(log.USStaatok(QString::fromLatin1(c.text)), QString::fromLatin1(c.code)) << c.text;
}

TEST_F(LogChecks, CountryValuesByMultiplierKindsThenThePoints) {
  ASSERT_TRUE(loadPrefixFixture());
  kopf.Clear();
  typ(3);
  TContestRec r;
  r.MultiSet = ByteSet{2};
  // The points name the DXCC they were given for, so a call that comes too
  // early is seen.
  QStringList scored;
  // Stands in for the contest's scoring. The fixed 7 shows up in clPkt if the log called it and
  // stored its answer.
  const TBerechnePunkteFunc punkte = [&](const TContestRec& rec, TdbContest* k, TdbContest* q, TdbPrefix* p1,
                                        TdbPrefix* p2, TdbPrefix* p3, TdbPrefix* p4) {
    EXPECT_EQ(&rec, &r);
    EXPECT_EQ(k, &kopf);
    EXPECT_EQ(q, &window);
    EXPECT_TRUE(!p1 && !p2 && !p3 && !p4);
    scored.append(q->clDXCC());
    return std::int32_t(7);
  };
  struct Case {
    const char* call;
    bool ok;
    const char* dxcc;
    const char* cont;
  };
  // In the WAE contest the big countries count per call area.
  for (const Case c : {Case{"JA1ABC", true, "JA1", "AS"}, Case{"W6XYZ", true, "K6", "NA"},
                       Case{"DL1ABC", true, "DL", "EU"}, Case{"QQ1QQ", false, "", ""}, Case{"QQ", true, "", ""}}) {
    contact(QString::fromLatin1(c.call));
    // A wrong country is planted so that a value left standing would show. QQ1QQ must lose it and
    // gets no points, whereas QQ also ends without a country but is still accepted and scored.
    window.setclDXCC(u"XX"_s);
    scored.clear();
    EXPECT_EQ(log.GetWerteStd(&window, &kopf, r, punkte), c.ok) << c.call;
    EXPECT_EQ(window.clDXCC(), QString::fromLatin1(c.dxcc)) << c.call;
    EXPECT_EQ(window.clCont(), QString::fromLatin1(c.cont)) << c.call;
    EXPECT_EQ(scored, c.ok ? QStringList{QString::fromLatin1(c.dxcc)} : QStringList()) << c.call;
    EXPECT_EQ(window.clPkt(), c.ok ? 7 : 0) << c.call;
  }

  contact(u"QQ1QQ"_s);
  window.setclDXCC(u"DL"_s);
  // A fixed DXCC is kept and not looked up anew, so QQ1QQ, refused in the loop above, now passes
  // as DL and scores. The flag is set after contact(), which clears the record.
  window.setclDXCCfest(true);
  EXPECT_TRUE(log.GetWerteStd(&window, &kopf, r, punkte));
  EXPECT_EQ(window.clDXCC(), u"DL"_s);
  EXPECT_EQ(window.clPkt(), 7);

  typ(9);
  r.MultiSet = ByteSet{14};
  contact(u"IT9ABC"_s);
  EXPECT_TRUE(log.GetWerteStd(&window, &kopf, r, punkte));
  EXPECT_EQ(window.clDXCC(), u"IT9"_s);
  EXPECT_TRUE(window.clWAE());

  r.MultiSet = ByteSet{22};
  contact(u"DL1ABC"_s);
  EXPECT_TRUE(log.GetWerteStd(&window, &kopf, r, punkte));
  EXPECT_EQ(std::pair(window.clDXCC(), window.clPrefix()), std::pair(u"DL"_s, u"DL1"_s));
  // The prefix is filled for DL1ABC but stays empty for F5ABC, although both countries are found.
  contact(u"F5ABC"_s);
  EXPECT_TRUE(log.GetWerteStd(&window, &kopf, r, punkte));
  EXPECT_EQ(std::pair(window.clDXCC(), window.clPrefix()), std::pair(u"F"_s, QString()));
  EXPECT_TRUE(presenter.messages.isEmpty());
}

TEST_F(LogChecks, ExchangeFilledFromTheCallTables) {
  addCall(eCallCB, u"DL1ABC"_s, [](TdbCall& t) {
    t.SetDOK(u"g20"_s);
    t.SetLoc(u"JO30AB"_s);
    t.SetName(u"Hans"_s);
  });
  kopf.Clear();
  typ(9);
  TContestRec r;
  // The codes choose what is filled in, in this order: 4 gives the DOK, 20 the name and 6 the
  // locator, hence g20/Hans/JO30AB behind the report.
  r.ZweitRSTr = 4;
  r.DrittRSTr = 20;
  r.ViertRSTr = 6;
  QString aLoc;
  contact(u"DL1ABC/P"_s);
  log.TrageDOKEin(&r, &kopf, &window, aLoc, QString(), false, false);
  EXPECT_EQ(window.clRSTr(), u"599g20/Hans/JO30AB"_s);
  EXPECT_EQ(window.clDOK(), u"g20"_s);
  // The district is the DOK's first letter in upper case, while the DOK itself stays as stored.
  EXPECT_EQ(window.clDistrikt(), u'G');
  EXPECT_EQ(aLoc, u"JO30AB"_s);

  // A typed locator and name stay; an unknown call changes nothing.
  contact(u"DL1ABC"_s, u"599/Fritz/JO31"_s);
  log.TrageDOKEin(&r, &kopf, &window, aLoc, u"JO31"_s, true, false);
  EXPECT_EQ(window.clRSTr(), u"599g20/Fritz/JO31"_s);
  // aLoc still held JO30AB from the call before; it is emptied because the typed JO31 was used.
  EXPECT_TRUE(aLoc.isEmpty());
  contact(u"F5ABC"_s, u"599B01"_s);
  log.TrageDOKEin(&r, &kopf, &window, aLoc, QString(), false, false);
  EXPECT_EQ(window.clRSTr(), u"599B01"_s);

  // Without a received locator the locator goes to the contact.
  r.DrittRSTr = 0;
  r.ViertRSTr = 0;
  contact(u"DL1ABC"_s);
  log.TrageDOKEin(&r, &kopf, &window, aLoc, QString(), false, false);
  EXPECT_EQ(window.clLOC(), u"JO30AB"_s);
}

TEST_F(LogChecks, MemberNumbersFromTheCallBookAndTheMemberLists) {
  addCall(eCallCB, u"DL1ABC"_s, [](TdbCall& t) { t.SetMF(u"123"_s); });
  addCall(eCallCB, u"DK2XY"_s, [](TdbCall& t) { t.SetMF(u"MF0"_s); });
  addCall(eCallHG, u"DK2XY"_s, [](TdbCall& t) { t.SetMF(u"77"_s); });
  // The number is in the third column. It has to be plain digits: 1234 is taken, OP 99 leaves the
  // report at 599.
  writeContestFile(u"qcwa.csv"_s, "DL1ABC;Hans;1234\r\nDK2XY;Anna;OP 99\r\n");
  kopf.Clear();
  TContestRec r;
  r.ZweitRSTr = 19;
  QString aLoc;
  // A log reads its member list once, whichever file a later call names.
  typ(107);
  contact(u"DL1ABC"_s);
  log.TrageDOKEin(&r, &kopf, &window, aLoc, QString(), false, false);
  EXPECT_EQ(window.clRSTr(), u"5991234"_s);
  EXPECT_EQ(window.clCall2(), u"1234"_s);
  contact(u"DK2XY"_s);
  log.TrageDOKEin(&r, &kopf, &window, aLoc, QString(), false, false);
  EXPECT_EQ(window.clRSTr(), u"599"_s);
  typ(105);
  // This type takes the number from the call tables and puts MF before it. DK2XY has MF0 in the
  // first table, which counts as none, so 77 comes from the second.
  for (const auto& [call, mf] : {std::pair(u"DL1ABC"_s, u"599MF123"_s), std::pair(u"DK2XY"_s, u"599MF77"_s)}) {
    contact(call);
    log.TrageDOKEin(&r, &kopf, &window, aLoc, QString(), false, false);
    EXPECT_EQ(window.clRSTr(), mf);
    EXPECT_EQ(window.clCall2(), mf.mid(3));
  }
}

}  // namespace
}  // namespace qy::test
