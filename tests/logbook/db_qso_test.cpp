// The log-book record objects: the copies and writes of TdbQSOBase, the
// project counters, the search keys and setting fields with their side
// effects.

#include <gtest/gtest.h>

#include "foundation/dates/vqdates.h"
#include "logbook/store/db_qso.h"
#include "logbook/tables/dat_qso.h"
#include "refdata/bands/baender.h"
#include "refdata/locator/locator.h"
#include "tests/logbook/logbook_fixture.h"

namespace qy::test {
namespace {

// Access to the copies of a record object.
struct Probe : TdbQSO {
  using TdbQSO::TdbQSO;
  // Returned by reference, so a test can put values straight into the record and bypass LbSet with
  // its side effects on other fields.
  TLogbuchHl& edited() { return neuRecQy3; }
  TLogbuchHl& read() { return iRecQy3; }
  TLogNotiz& note() { return neuRecLognotiz; }
  TLogBuchY2000& older() { return iRecY2000; }
};

class DbQSO : public LogbookTest {
 protected:
  // The project as stored.
  int storedCounter(bool log) {
    // A second project object is loaded from the database by number, so the result is what was
    // stored. The counters of the shared project object may already be ahead of it.
    TdbProject stored(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    EXPECT_TRUE(stored.FindeNr(project->autore()));
    return log ? stored.LogbuchAnzahl() : stored.QSOAnzahl();
  }
  // The assertions need a void function, and a failure in them ends only this helper, not the
  // calling test. Clear comes first so that no field of the previous contact is carried into the
  // new one.
  void addQSO(TdbQSO& q, const QString& call, bool mitProjectChange = false) {
    q.Clear();
    ASSERT_TRUE(q.LbSet(2, call));
    ASSERT_TRUE(q.Add(eDBAddStd, mitProjectChange));
  }
};

TEST_F(DbQSO, TaggedRecordsAreWrittenWithTheirUsedBytesAndNumbered) {
  Probe q(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
  q.Clear();
  ASSERT_TRUE(logbook::setItem(q.edited(), 29, QString(98, u'x')));
  // An item takes two bytes besides its text, so 98 characters give a used length of 100.
  ASSERT_EQ(q.edited().LBLaenge, 100);
  ASSERT_TRUE(q.Add(eDBAddStd, false));
  const QString table = logbook::qsoTableName(eQSOLQY3, project.get());
  // The stored size is 23 bytes plus the used length: 23 + 100 = 123. The unused rest of the
  // record is not written.
  EXPECT_EQ(value(eTreiberTabUserLogbuch, u"SELECT length(Rec), RecSize FROM "_s + table),
            QVariant(123));
  const int rowId = value(eTreiberTabUserLogbuch, u"SELECT hrowID FROM "_s + table).toInt();
  // After the add, the edited copy, the read copy and getAutore() must all carry the row number
  // the database gave.
  EXPECT_EQ(q.edited().autore, rowId);
  EXPECT_EQ(q.read().autore, rowId);
  EXPECT_EQ(q.getAutore(), rowId);

  ASSERT_TRUE(q.Erste(eKAll, eDBLimit1));
  EXPECT_EQ(q.LbGet(29), QString(98, u'x'));
  ASSERT_TRUE(q.LbSet(29, u"kurz"_s));
  ASSERT_TRUE(q.Change(eDBChangeStd));
  // A shorter text shrinks the stored record too: "kurz" takes 4 + 2 = 6 bytes. A change that kept
  // the old size would still show 123.
  EXPECT_EQ(value(eTreiberTabUserLogbuch, u"SELECT RecSize FROM "_s + table), QVariant(23 + 6));
}

TEST_F(DbQSO, KindsWithoutRecordsOfTheirOwn) {
  for (enumQSO kind : {eQSOLB6, eQSOImportY98}) {
    SCOPED_TRACE(int(kind));
    Probe q(project.get(), kind, eDBFlushNein, QString(), eTreiberSQLite, false);
    // Different marks in the two copies show which of them a call touches. Add, Change and reload_
    // must leave the 7 alone for both kinds; Clear resets both copies for eQSOLB6 and neither for
    // eQSOImportY98.
    q.edited().LBLaenge = 7;
    q.read().LBLaenge = 8;
    EXPECT_FALSE(q.Change(eDBChangeStd));
    EXPECT_FALSE(q.Add(eDBAddStd, false));
    q.reload_(true, true, true);
    EXPECT_EQ(q.edited().LBLaenge, 7);
    q.Clear();
    EXPECT_EQ(q.edited().LBLaenge, kind == eQSOLB6 ? 0 : 7);
    EXPECT_EQ(q.read().LBLaenge, kind == eQSOLB6 ? 0 : 8);
  }
}

TEST_F(DbQSO, MainKeysAndNotes) {
  Probe older(project.get(), eQSOQY2000, eDBFlushNein, QString(), eTreiberSQLite, false);
  setShortText(older.older().amCall, u"OE/DL1ABC"_s);
  older.older().amDatum = 5;
  older.older().amUTCf = 60;
  EXPECT_EQ(older.getHauptKeyNr(), 2);
  // The key joins call, date and time with "||". The call goes in without its prefix, so OE/DL1ABC
  // becomes DL1ABC.
  EXPECT_EQ(older.getHauptKeyStr(), u"DL1ABC||5||60"_s);

  Probe note(project.get(), eQSOLogNotiz, eDBFlushNein, QString(), eTreiberSQLite, false);
  // The note is a length byte followed by the text, here 15 + 1 + 4 = 20 bytes. Reading stops at
  // the 0x1a character although the length byte covers "Rest" as well. The escape ends after 1a
  // because R is not a hex digit; a following digit or a letter from A to F would be taken into
  // it.
  const QByteArray text = "Gute Verbindung\x1aRest";
  note.note().lnNote[0] = std::uint8_t(text.size());
  std::memcpy(note.note().lnNote + 1, text.constData(), std::size_t(text.size()));
  EXPECT_EQ(note.getLogNotiz(), u"Gute Verbindung"_s);
}

TEST_F(DbQSO, CountersFollowThePurpose) {
  const struct {
    enumLbWas was;
    int log;  // the change of LogbuchAnzahl after one add
    int qso;  // of QSOAnzahl
  } cases[] = {{eLbLog, 1, 0},    {eLbLogLCS, 1, 0}, {eLbQSO, 0, 1},
               {eLbQSO2, 0, 0},   {eLbFiGesamt, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.was));
    // The counters are read anew for each purpose, and each pass deletes the contact it added, so
    // the cases do not depend on each other's totals.
    const int log = project->LogbuchAnzahl();
    const int qso = project->QSOAnzahl();
    TdbQSO q(project.get(), c.was, eDBFlushNein, QString(), eTreiberSQLite, false);
    addQSO(q, u"DL1ABC"_s);
    EXPECT_EQ(project->LogbuchAnzahl(), log + c.log);
    EXPECT_EQ(project->QSOAnzahl(), qso + c.qso);
    ASSERT_TRUE(q.Erste(eKAll, eDBLimit1));
    ASSERT_TRUE(q.Loesche());
    EXPECT_EQ(project->LogbuchAnzahl(), log);  // the delete counts where the add did
    EXPECT_EQ(project->QSOAnzahl(), qso);
  }
}

TEST_F(DbQSO, CountersAreStoredOnlyWhenAsked) {
  TdbQSO q(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
  addQSO(q, u"DL1ABC"_s, false);
  EXPECT_EQ(project->LogbuchAnzahl(), 1);
  // Without mitProjectChange the add raises the counter in memory only. The next add asks for
  // storing and writes the whole total, so the stored value goes from 0 to 2, not to 1.
  EXPECT_EQ(storedCounter(true), 0);
  addQSO(q, u"DL2ABC"_s, true);
  EXPECT_EQ(storedCounter(true), 2);

  // The counter is set to 0 while two contacts still exist, so the delete would take it to -1 if
  // it were not held at 0.
  project->setLogbuchAnzahl(0);
  ASSERT_TRUE(q.Erste(eKAll, eDBLimit1));
  ASSERT_TRUE(q.Loesche());
  EXPECT_EQ(project->LogbuchAnzahl(), 0);  // never below 0

  project->setLogbuchAnzahl(7);
  // One contact is left. A count with a condition only returns its result and leaves the 7
  // standing; a count without one covers the whole table and therefore corrects the counter to 1,
  // in memory and in the database.
  EXPECT_EQ(q.Zaehle(SqlFragment{u"hrowID > 0"_s, {}}, u"*"_s), 1);
  EXPECT_EQ(project->LogbuchAnzahl(), 7);
  EXPECT_EQ(q.Zaehle({}, u"*"_s), 1);
  EXPECT_EQ(project->LogbuchAnzahl(), 1);
  EXPECT_EQ(storedCounter(true), 1);
}

TEST_F(DbQSO, ATemporaryProjectServesItsQSOList) {
  for (const char* program : {"QUILLORY7", "QUILLORY"}) {
    TdbProject temp(eProjectProjectTemp, 0, eDBFlushNein, eTreiberSQLite);
    temp.Clear();
    temp.InitProjectQY3();
    // The comparison goes through std::string so that the texts are compared; two plain char
    // pointers would be compared by address.
    temp.neuRecProject.LL.DateiTyp = program == std::string("QUILLORY") ? 5 : 9;
    setShortText(temp.neuRecProject.LL.Logbuchprogramm, QString::fromLatin1(program));
    for (enumLbWas was : {eLbLog, eLbQSO2, eLbDXAW}) {
      TdbQSO q(&temp, was, eDBFlushNein, QString(), eTreiberSQLite, false);
      // Whatever purpose is asked for, an object on a temporary project ends up as eLbQSO. The
      // record kind still follows the project's program and file type.
      EXPECT_EQ(q.getLbWas(), eLbQSO);
      EXPECT_EQ(q.GetTyp(), program == std::string("QUILLORY") ? eQSOQY2000 : eQSOQQY3);
    }
  }
}

TEST_F(DbQSO, SearchKeys) {
  TdbQSO q(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
  EXPECT_EQ(q.Schluessel2key(eKAll), 1);
  EXPECT_EQ(q.Schluessel2key(eKCall), project->GlobCNr2KeyNr_neu(2, false));
  EXPECT_EQ(q.Schluessel2key(eKDatum), project->GlobCNr2KeyNr_neu(1, false));
  EXPECT_EQ(q.Schluessel2key(eKDxccQSLrMCBCDatum), 3);

  auto older = newProject(5, "QUILLORY", u"Alt"_s);
  TdbQSO o(older.get(), eLbQSO, eDBFlushNein, QString(), eTreiberSQLite, false);
  // A project of the older program has fixed key numbers. A result of 0 means that there is no key
  // for the search.
  EXPECT_EQ(o.Schluessel2key(eKIOTA), 16);
  EXPECT_EQ(o.Schluessel2key(eKLDK), 0);
}

TEST_F(DbQSO, ForeignLayoutsGetTheKeyColumnsTheySearchBy) {
  auto foreign = newProject(7, "OTHERLOG", u"Fremd"_s);
  TLLogbuch LL = foreign->getLL_();
  const char* names[] = {"CALL", "QSO_DATE", "TIME_ON", "BAND", "MODE", "RST", "DXCC_PFX",
                         "NAME", "QTH"};
  for (int i = 0; i < 9; ++i) {
    setShortText(LL.DBBlock[i].s, QString::fromLatin1(names[i]));
    LL.DBBlock[i].anz = 10;
  }
  LL.Trennz = ';';
  foreign->setLL(LL);
  TdbQSO q(foreign.get(), eLbQSO, eDBFlushNein, QString(), eTreiberSQLite, false);
  // The layout is fetched again after q was opened, so that setLL puts back the project's present
  // values and not the copy taken before.
  LL = foreign->getLL_();
  std::memset(LL._QSOSchluessel, 0, sizeof LL._QSOSchluessel);
  // The places hold column numbers counted from 1: 3 is TIME_ON and 9 is QTH. The third place
  // stays free for the key that the search will add.
  LL._QSOSchluessel[0] = 3;
  LL._QSOSchluessel[1] = 9;
  LL.QSOIndexe = 3;
  foreign->setLL(LL);

  // Checked beforehand, so that the same check after the search proves that Schluessel2key brought
  // in the key.
  EXPECT_NE(q.getDB()->sqlite()->sortKeys().value(3), u"DXCC_PFX"_s);
  // DXCC_PFX has index 6 and is therefore column 7, which goes into the free place at index 2. Key
  // 1 comes before the places, so index 2 gives key 2 + 2 = 4, found at index 3 of sortKeys().
  EXPECT_EQ(q.Schluessel2key(eKDXCC), 4);
  EXPECT_EQ(foreign->getLL_()._QSOSchluessel[2], 7);
  // The table was opened again with the new key.
  EXPECT_EQ(q.getDB()->sqlite()->sortKeys().value(3), u"DXCC_PFX"_s);

  // The next time the key is there: the table stays open, with its position.
  q.Clear();
  ASSERT_TRUE(q.Add(eDBAddStd, false));
  ASSERT_TRUE(q.Erste(eKAll, eDBLimit1));
  const int row = q.getWorkRefNr();
  ASSERT_GT(row, 0);
  EXPECT_EQ(q.Schluessel2key(eKDXCC), 4);
  EXPECT_EQ(q.getWorkRefNr(), row);
  EXPECT_EQ(q.Schluessel2key(eKSpecial), 0);

  // With every place taken nothing is added.
  LL = foreign->getLL_();
  // Every byte becomes 1, so no place is zero and free. The first eKWAE search runs before this
  // test has named a WAE column, the second with one at index 9; both must give 0 and leave the
  // open table at its row.
  std::memset(LL._QSOSchluessel, 1, sizeof LL._QSOSchluessel);
  foreign->setLL(LL);
  EXPECT_EQ(q.Schluessel2key(eKWAE), 0);
  setShortText(LL.DBBlock[9].s, u"WAE"_s);
  foreign->setLL(LL);
  EXPECT_EQ(q.Schluessel2key(eKWAE), 0);
  EXPECT_EQ(q.getWorkRefNr(), row);
}

TEST_F(DbQSO, SettingFieldsOfTheOwnFormat) {
  Probe q(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
  q.Clear();
  ASSERT_TRUE(q.LbSet(2, u"DL1ABC"_s));
  ASSERT_TRUE(q.LbSet(16, u"CW"_s));
  const TLogbuchHl before = q.edited();
  EXPECT_TRUE(q.LbSet(2, u"DL1ABC"_s));  // already there: nothing written
  EXPECT_EQ(std::memcmp(&before, &q.edited(), sizeof before), 0);

  EXPECT_TRUE(q.LbSet(18, u"14.074"_s));
  // The decimal point is stored as a comma.
  EXPECT_EQ(logbook::item(q.edited(), 18), u"14,074"_s);
  EXPECT_TRUE(q.LbSet(17, u"20m"_s));
  // Setting the band replaces the frequency entered just before by the one belonging to band and
  // mode. Item 16 must therefore be set earlier, here to CW.
  EXPECT_EQ(logbook::item(q.edited(), 18), oBaender->BandName2FreqS(u"20m"_s, u"CW"_s));
  EXPECT_TRUE(q.LbSet(28, u"09:05"_s));
  // The time in item 28 also fills item 44, with the seconds added as 00.
  EXPECT_EQ(logbook::item(q.edited(), 44), u"09:05:00"_s);
  EXPECT_TRUE(q.LbSet(66, QString(300, u'n')));
  // An overlong text is cut to 250 characters, and LbSet still reports success.
  EXPECT_EQ(logbook::item(q.edited(), 66).size(), 250);
}

TEST_F(DbQSO, DistanceFollowsTheLocators) {
  Probe q(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
  q.Clear();
  double km = 0, beam = 0;
  ASSERT_TRUE(oLocator->LocLoc2Entf(u"JO40HD"_s, u"JO62QK"_s, km, beam, QString()));
  // The expected text is built as the field holds it: whole kilometres, rounded, 6 wide.
  const QString distance = oStrings->Str(std::int32_t(std::nearbyint(km)), 6);
  ASSERT_TRUE(q.LbSet(42, u"JO40HD"_s));
  ASSERT_TRUE(q.LbSet(6, u"JO62QK"_s));
  EXPECT_EQ(logbook::item(q.edited(), 68), distance);
  EXPECT_EQ(q.LbGet(68), distance);
  ASSERT_TRUE(q.LbSet(6, u"JO51"_s));
  // A four-character locator is too coarse for a distance, so the old value is cleared and not
  // left beside the new locator.
  EXPECT_TRUE(logbook::item(q.edited(), 68).isEmpty());
  // The word "longpath" in item 29 makes the next locator entry take the long way round, 40000 km
  // less the short distance. The note is set first so that it is there when item 6 triggers the
  // calculation.
  ASSERT_TRUE(q.LbSet(29, u"via longpath"_s));
  ASSERT_TRUE(q.LbSet(6, u"JO62QK"_s));
  EXPECT_EQ(logbook::item(q.edited(), 68),
            oStrings->Str(std::int32_t(std::nearbyint(40000 - km)), 6));
}

TEST_F(DbQSO, CopyingRecordsIntoAList) {
  TdbQSO log(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
  addQSO(log, u"DL1ABC"_s);
  addQSO(log, u"DL2ABC"_s);
  const int source = log.getAutore();
  TdbQSO list(project.get(), eLbQSO, eDBFlushNein, QString(), eTreiberSQLite, false);
  const int qsos = project->QSOAnzahl();
  // Only the contact the log currently holds is copied, the second one added, so the list's
  // counter rises by 1.
  ASSERT_TRUE(list.CopyFrom(&log, eDBcopyAdd, false, QString(), true));
  EXPECT_EQ(project->QSOAnzahl(), qsos + 1);
  ASSERT_TRUE(list.Erste(eKAll, eDBLimit1));
  EXPECT_EQ(list.LbGet(2), u"DL2ABC"_s);
  EXPECT_EQ(list.getAutore(), source);  // a list of the own format keeps the log's number
  EXPECT_FALSE(list.CopyFrom(nullptr, eDBcopyAdd, false, QString(), true));
}

TEST_F(DbQSO, ForeignFieldByColumnName) {
  auto foreign = newProject(7, "OTHERLOG", u"Fremd"_s);
  TLLogbuch LL = foreign->getLL_();
  setShortText(LL.DBBlock[0].s, u"CALL"_s);
  setShortText(LL.DBBlock[1].s, u"Gridsquare"_s);
  LL.Trennz = ';';
  foreign->setLL(LL);
  Probe q(foreign.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
  const QByteArray line = "DL1ABC;JO62QK";
  std::memcpy(q.edited().LB, line.constData(), std::size_t(line.size()));
  // The line is copied without a terminating zero, so the length, 13 here, tells where it ends.
  q.edited().LBLaenge = int(line.size());
  // The column is called "Gridsquare" in the layout, so the name is matched without regard to
  // case. The second part of the line, split at the semicolon, is the value; an unknown name gives
  // an empty text.
  EXPECT_EQ(q.getADIFPrim(u"GRIDSQUARE"_s), u"JO62QK"_s);
  EXPECT_EQ(q.getADIFPrim(u"NAME"_s), QString());
}

}  // namespace
}  // namespace qy::test
