/*
 * Checks how the server's update information becomes a TUpdateCtrlRec and how the dates in the
 * setup decide what is loaded. InitUpdateRec takes the stored dates into the record, InfoLaden
 * marks the packages, LadeDateien loads them, and SpeichereUpdateDaten writes the dates back. The
 * stored dates and the server's answers are shared by all steps of a test, so loops set both anew
 * for each case.
 */
#include "tests/mainwindow/update_fixture.h"

namespace qy::test {
namespace {

using UpdateInfoTest = UpdateTest;

TEST_F(UpdateInfoTest, APackageIsMarkedWhenNewerOrNeverLoadedAndOfferedUnlessEmpty) {
  struct Case {
    const char* line;
    const char* letztes;  // nullptr: never updated
    bool checked;
    bool enabled;
  };
  // The name matches in either case but must match whole: QY6PREFIXE does not count as QY6PREFIX-.
  // An equal date is not newer, so 01.03.2024 against 01.03.2024 stays unmarked yet can still be
  // chosen. Size 0 rules out both, even for a package never loaded.
  for (const Case c : {Case{"QY6PREFIX-;01.03.2024;500;Neue Präfixe", nullptr, true, true},
                       Case{"qy6prefix-;01.03.2024;500", "29.02.2024", true, true},
                       Case{"QY6PREFIX-;01.03.2024;500", "01.03.2024", false, true},
                       Case{"QY6PREFIX-;01.03.2024;0", nullptr, false, false},
                       Case{"QY6PREFIX-;01.03.2024;0", "29.02.2024", false, false},
                       Case{"QY6PREFIXE;01.03.2024;500", nullptr, false, false}}) {
    upd().UpdLetztPrefix = c.letztes ? day(c.letztes) : 0;
    // Another package comes first, so the entry has to be found by its name and not by its
    // position.
    serveInfo(QByteArray("PROGHILFEQY6;01.01.2024;100\r\n") + c.line + "\r\n");
    const TUpdateRec e = info().U[UPrefix];
    EXPECT_EQ(e.checked, c.checked) << c.line << " " << (c.letztes ? c.letztes : "");
    EXPECT_EQ(e.enabled, c.enabled) << c.line;
    EXPECT_EQ(e.Status, c.checked ? u"laden"_s : QString()) << c.line;
    // The address is filled in for every case, even when the information does not list the
    // package.
    EXPECT_EQ(e.Webname, server.base() + u"/download/qy6prefix-.zip"_s);
  }
  EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(UpdateInfoTest, TheCallDataTakesNumberAndDateOfTheChangedCalls) {
  struct Case {
    const char* counts;
    const char* size;
    int anz;
    bool checked;
  };
  // The expected sizes fit a tenth of the count, with halves rounded to the even number: 15 gives
  // 2, 25 also gives 2, 35 gives 4. A count of 4 gives 1 instead of 0, and only a count of 0 gives
  // 0. Lines of HTML around the numbers are skipped, and of two data lines the later and newer one
  // counts.
  for (const Case c : {Case{"<html><body>\r\n4;2024-03-05 12:00:00\r\n</body>", "1", 4, true},
                       Case{"15;2024-03-05", "2", 15, true}, Case{"25;2024-03-05", "2", 25, true},
                       Case{"7;2024-01-01\r\n35;2024-03-05", "4", 35, true}, Case{"0;2024-03-05", "0", 0, false}}) {
    serveInfo("QY6CALLUPD;01.01.2024;1\r\n", c.counts);
    const TUpdateRec e = info().U[UCall];
    EXPECT_EQ(QString::number(e.size), QString::fromLatin1(c.size)) << c.counts;
    EXPECT_EQ(e.anz, c.anz) << c.counts;
    // The date comes from the count file, not from the 01.01.2024 of the information, and loses
    // its time of day.
    EXPECT_EQ(e.aktuellesDatum, u"05.03.2024"_s) << c.counts;
    EXPECT_EQ(e.checked, c.checked) << c.counts;
  }
  // The operator wants no call data.
  upd().KeineCallDaten = true;
  // The same counts were marked in the loop above, so only the operator's choice can make the
  // difference.
  serveInfo("QY6CALLUPD;01.01.2024;1\r\n", "15;2024-03-05");
  EXPECT_FALSE(info().U[UCall].checked);
}

TEST_F(UpdateInfoTest, RequestsNameTheNewestChangeTheProgramHas) {
  upd().UpdLetztCallHGAendDatum = u"2024-03-01 10:00"_s;
  // The space and the colon of the stored date must arrive percent-encoded. The answers below are
  // set up under exactly this address.
  const QString since = u"&lDatum=2024-03-01%2010%3A00"_s;
  server.answer(u"/download/updinfoqy6-.txt"_s, QByteArray("QY6CALLUPD;01.01.2024;1\r\n"));
  server.answer(u"/getCalldaten.htm?f=d"_s + since, QByteArray("3;2024-03-05"));
  server.answer(u"/getCalldaten.htm?f=ac&reg=Contest"_s + since, QByteArray("DL1ABC;Hans\r\n"));
  TUpdateCtrlRec r;
  ASSERT_TRUE(TUpdateCtrl().InfoLaden(r, nullptr, nullptr));
  ASSERT_TRUE(TUpdateCtrl().LadeDateien(r, nullptr, nullptr));
  EXPECT_EQ(server.requests(), QStringList({u"/download/updinfoqy6-.txt"_s, u"/getCalldaten.htm?f=d"_s + since,
                                            u"/getCalldaten.htm?f=ac&reg=Contest"_s + since}));
  EXPECT_EQ(upd().UpdLetztCall, oDates->Today());
}

TEST_F(UpdateInfoTest, MissingOrEmptyInformationIsAnError) {
  // The first pass sets up no answer at all, the second an empty one. The order matters because an
  // answer, once set, stays with the server.
  for (const QByteArray& answer : {QByteArray("<missing>"), QByteArray()}) {
    messages.messages.clear();
    if (!answer.startsWith('<')) serveInfo(answer);
    TUpdateCtrlRec r;
    oWebSS->lastineturl.clear();
    EXPECT_FALSE(TUpdateCtrl().InfoLaden(r, nullptr, nullptr));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].kind, MessageRequest::Kind::Error);
    EXPECT_EQ(messages.messages[0].text, u"Die Datei konnte nicht geladen werden. (updinfoqy6-.txt)"_s);
    EXPECT_TRUE(r.U[UPrefix].aktuellesDatum.isEmpty());
  }
}

TEST_F(UpdateInfoTest, TheRecordTakesTheStoredDatesAndWritesThemBack) {
  upd().UpdLetztPrefix = 1000;
  // A negative stored date is taken into the record as 0, and 0 is what gets written back.
  upd().UpdLetztCall = -5;
  upd().UpdExeNeuGroesse = 77;
  upd().UpdLetztCallHGAendDatum = u"2024-01-01"_s;
  TUpdateCtrlRec r;
  TUpdateCtrl().InitUpdateRec(r);
  EXPECT_EQ(r.U[UPrefix].letztesDatum, 1000);
  EXPECT_EQ(r.U[UCall].letztesDatum, 0);
  EXPECT_EQ(r.U[UPrefix].Zielordner, data.path());
  // The program package gets a folder named after the moment of the update: 10.03.2024 12:00:00 on
  // the fixed clock gives 240310120000.
  EXPECT_EQ(r.U[UProgramm].Zielordner, data.path() + u"240310120000/"_s);
  EXPECT_EQ(r.U[UDXCCFotos].Infoname, u"QY6B"_s);
  r.U[UPrefix].letztesDatum = 2000;
  r.U[UIOTA].letztesDatum = 3000;
  TUpdateCtrl().SpeichereUpdateDaten(r);
  EXPECT_EQ(upd().UpdLetztPrefix, 2000);
  EXPECT_EQ(upd().UpdLetztIOTA, 3000);
  EXPECT_EQ(upd().UpdLetztCall, 0);
  EXPECT_EQ(upd().UpdExeNeuGroesse, 0);
  // The record carries no change date yet, so the stored one survives. Only a date set in the
  // record, as below, replaces it.
  EXPECT_EQ(upd().UpdLetztCallHGAendDatum, u"2024-01-01"_s);
  r.lCallHGaendDatum_s = u"2024-03-05"_s;
  TUpdateCtrl().SpeichereUpdateDaten(r);
  EXPECT_EQ(upd().UpdLetztCallHGAendDatum, u"2024-03-05"_s);
}

}  // namespace
}  // namespace qy::test
