/*
 * Checks the import of changed calls from the download to the stored record. The fixture stores
 * calls, lets the local server answer with a semicolon-separated list, runs the updater and reads
 * the records back as one joined string. One test calls the import directly on a file it wrote, so
 * that the progress texts and positions can be compared exactly.
 */
#include "tests/mainwindow/update_fixture.h"

namespace qy::test {
namespace {

class CallImportTest : public UpdateTest {
 protected:
  static void add(const QString& call, const QString& name, const QString& dig) {
    TdbCall t(eCallHG);
    t.Clear();
    t.SetCall(call);
    t.SetName(name);
    t.SetDIG(dig);
    // Every stored call starts with the DOK X99, so a test can tell an overwritten or emptied DOK
    // from an untouched one.
    t.SetDOK(u"X99"_s);
    ASSERT_TRUE(t.Add(eDBAddStd));
  }
  // The stored fields of a call: name, DOK, locator, DIG, QTH.
  static QString stored(const QString& call) {
    TdbCall t(eCallHG);
    if (!t.FindeCall(call, false)) return u"<none>"_s;
    return QStringList{t.Name(), t.DOK(), t.Loc(), t.DIG(), t.QTH()}.join(u'|');
  }
  static int calls() { return TdbCall(eCallHG).UsedRecs(); }
  // Serves the call data as changed calls of the information.
  void serveCalls(const QByteArray& csv) {
    serveInfo("QY6CALLUPD;01.01.2024;1\r\n", "3;2024-03-05");
    server.answer(u"/getCalldaten.htm?f=ac&reg=Contest&lDatum="_s, csv);
  }
  // The record belongs to the caller, which can then read the newest change date that the run
  // writes into it.
  bool update(TUpdateCtrlRec& r) {
    r = info();
    return TUpdateCtrl().LadeDateien(r, nullptr, nullptr);
  }
};

TEST_F(CallImportTest, ChangedCallsKeepWhatTheLineLeavesEmpty) {
  add(u"DL1ABC"_s, u"Hans"_s, u"EPC"_s);
  add(u"DL2XYZ"_s, u"Udo"_s, u"1234"_s);
  // The lines cover a call to be normalised ("dl2 xyz" finds DL2XYZ), a new call, and text, markup
  // and an empty call that must not become records. Two stored calls plus DL3NEW make 3.
  serveCalls("DL1ABC;;b 12 ;jo51ab;01.02.1960;;;;;;;;;;;2024-03-01 10:00:00\r\n"
             "dl2 xyz;Eva;;;;;;;;;;;;;;2024-03-05 08:00:00\r\n"
             "Der  Vorstand des DARC e.V.;;;\r\n"
             "Diese  Liste  ist vertraulich\r\n"
             "Nachdruck  oder Weitergabe\r\n"
             "Offizielle  Mitgliederliste\r\n"
             "<tr><td>\r\n"
             ";Niemand\r\n"
             "DL3NEW;Otto;B01;;;;;;;;;;;;Berlin;2024-02-01\r\n");
  TUpdateCtrlRec r;
  ASSERT_TRUE(update(r));
  // An empty name keeps the stored one, the DOK is always set (upper case,
  // no blanks), an empty seventh column clears only "EPC".
  EXPECT_EQ(stored(u"DL1ABC"_s), u"Hans|B12|JO51AB||"_s);
  EXPECT_EQ(stored(u"DL2XYZ"_s), u"Eva|||1234|"_s);
  EXPECT_EQ(stored(u"DL3NEW"_s), u"Otto|B01|||Berlin"_s);
  EXPECT_EQ(calls(), 3);
  // The newest date wins, not the last one read: the DL3NEW line comes last but carries
  // 2024-02-01.
  EXPECT_EQ(r.lCallHGaendDatum_s, u"2024-03-05 08:00:00"_s);
  EXPECT_EQ(upd().UpdLetztCallHGAendDatum, u"2024-03-05 08:00:00"_s);
  EXPECT_EQ(upd().UpdLetztCall, oDates->Today());
  EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(CallImportTest, NothingIsImportedOrDatedWhenTheDownloadFails) {
  add(u"DL1ABC"_s, u"Hans"_s, u"EPC"_s);
  // An earlier file in the update folder does not pass for this download.
  writeAll(file(u"qy6callupd.csv"_s), "DL1ABC;Fritz\r\nDL9OLD;Alt\r\n");
  serveInfo("QY6CALLUPD;01.01.2024;1\r\n", "3;2024-03-05");
  server.answer(u"/getCalldaten.htm?f=ac&reg=Contest&lDatum="_s, LocalHttpServer::Answer{500, "error"});
  TUpdateCtrlRec r;
  EXPECT_FALSE(update(r));
  EXPECT_EQ(stored(u"DL1ABC"_s), u"Hans|X99||EPC|"_s);
  // Importing the older file would have added DL9OLD and made this 2.
  EXPECT_EQ(calls(), 1);
  EXPECT_EQ(upd().UpdLetztCall, 0);
  EXPECT_EQ(texts(), QStringList{u"Die Datei konnte nicht geladen werden. (qy6callupd.csv)\r\n"
                                 u"Nehmen Sie mit der Hotline Kontakt auf."_s});
}

TEST_F(CallImportTest, TheLabelCountsTheImportedCalls) {
  QByteArray csv;
  for (int i = 0; i < 250; ++i) csv += "DL" + QByteArray::number(1000 + i) + ";Name\r\n";
  writeAll(file(u"qy6callupd.csv"_s), csv);
  RecordingText label;
  RecordingBar bar;
  // The starting "x" shows that the import resets the value: no line has a date column, so it
  // comes back empty.
  QString newest = u"x"_s;
  ASSERT_TRUE(oUpdateFkt->ImportiereCalls(data.path(), &label, newest, 300, &bar));
  // The total of 300 is only the caller's estimate. The label reports each full hundred, then the
  // 250 lines read, and closes on the total, while the bar stops at 250.
  EXPECT_EQ(label.texts, QStringList({u"Initialisiere Datenbank ..."_s, u"100 von 300"_s, u"200 von 300"_s,
                                      u"250 von 300"_s, u"300 von 300"_s}));
  EXPECT_EQ(bar.positions, QList<qint64>({0, 100, 200, 250}));
  EXPECT_EQ(newest, QString());
  EXPECT_EQ(calls(), 250);
}

}  // namespace
}  // namespace qy::test
