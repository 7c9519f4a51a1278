// QSL marks, and the correction and data check that a log gets when it
// opens.

#include <gtest/gtest.h>

#include "foundation/progress_window.h"
#include "logbook/store/db_qso.h"
#include "logbook/tables/dat_qso.h"
#include "settings/setups.h"
#include "tests/logbook/logbook_fixture.h"

namespace qy::test {
namespace {

using namespace qy::logbook;

// Covers two things a log does with its records: changing QSL marks, and correcting old data when
// it opens. The marks are tested on a single record in memory, with the letters taken from the
// setup the fixture fills. The correction has no call of its own here: constructing a TdbQSO runs
// it, unless that project was the last one corrected. Its tests therefore store records, open
// another log, open the first again, and then read the table, the messages and the progress
// windows.
class QslMarks : public LogbookTest {
 protected:
  QslMarks() {
    ToSetupQSL& qsl = *oSetups->getQSL();
    qsl.QSLbestaetigt[1] = u'B';
    qsl.QSLversenden[1] = u'V';
    qsl.QSLgesendet[1] = u'G';
    qsl.BestaetigtZeichen = u"BJ"_s;
  }
};

TEST_F(QslMarks, SettingAndReadingMarks) {
  TdbQSO q(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
  // A set letter is upper-cased and goes to the front, so "D" with b gives "BD"; it replaces N or
  // V, keeps other marks ("VX" becomes "GX") and is not doubled. Without a set letter the B or V
  // is taken out and the rest stays. In the e-mail case the existing "A" is left as it is.
  const struct {
    int field;
    const char* before;
    QChar set;
    QChar clear;
    bool email;
    const char* after;
  } cases[] = {
      {12, "N", u'B', QChar(), false, "B"},  {12, "D", u'b', QChar(), false, "BD"},
      {12, "B", QChar(), QChar(), false, ""}, {12, "NB", QChar(), QChar(), false, "N"},
      {12, "N", u'J', u'N', false, "J"},     {12, "J", u'J', QChar(), false, "J"},
      {13, "N", u'G', QChar(), false, "G"},  {13, "VX", u'G', QChar(), false, "GX"},
      {13, "V", QChar(), QChar(), false, ""}, {13, "A", u'X', QChar(), true, "A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.field << " " << c.before);
    q.Clear();
    ASSERT_TRUE(q.LbSet(std::uint8_t(c.field), QString::fromLatin1(c.before)));
    q.setQSLRS(std::uint8_t(c.field), c.set, c.clear, c.email);
    EXPECT_EQ(q.LbGet(std::uint8_t(c.field)), QString::fromLatin1(c.after));
  }
  q.Clear();
  ASSERT_TRUE(q.LbSet(12, u"j"_s));
  EXPECT_EQ(q.getQSLRS(12, QChar()), u'J');
  EXPECT_EQ(q.getQSLRS(12, u'j'), u'J');
  // Asked for a letter that is not stored, it answers with a null character; without a letter it
  // reports whether there is a mark that counts.
  EXPECT_EQ(q.getQSLRS(12, u'X'), QChar());
  ASSERT_TRUE(q.LbSet(13, u"G"_s));
  // A stored G is reported as J, so the caller need not know the letter configured for field 13.
  EXPECT_EQ(q.getQSLRS(13, QChar()), u'J');
  TLogbuchHl r = record({{13, u"N"_s}});
  // The record handed in decides, not the one in q, which still holds G.
  EXPECT_EQ(q.getQSLRS_Prim(13, QChar(), &r), QChar());
}

class LogCorrectionTest : public LogbookTest {
 protected:
  // ASSERT_TRUE needs a function returning void, and it leaves only this helper: the calling test
  // goes on after a failure.
  void addQSO(TdbQSO& q, const QString& call, const QString& date, const QString& dxcc) {
    q.Clear();
    ASSERT_TRUE(q.LbSet(2, call));
    ASSERT_TRUE(q.LbSet(1, date));
    ASSERT_TRUE(q.LbSet(3, dxcc));
    ASSERT_TRUE(q.Add(eDBAddStd, false));
  }
  // Opens the log through a new record object, which runs the correction
  // unless this project was the last one corrected.
  void openAgain() {
    // Opening a different project makes it the last one corrected. Without this step, opening the
    // test log again would not run the correction.
    auto other = newProject(9, "QUILLORY7", u"Anderes"_s);
    { TdbQSO q(other.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false); }
    TdbQSO q(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
  }
  QStringList dxccs() {
    QStringList list;
    TdbQSO q(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
    // Opens the log once more, but directly after openAgain this project is the last one
    // corrected, so reading changes nothing.
    for (bool found = q.Erste(eKAll, eDBLimitAll); found; found = q.Naechste(false, true))
      list << q.LbGet(3);
    return list;
  }
};

TEST_F(LogCorrectionTest, Z6BeforeTheDateIsCleared) {
  {
    // The block closes this object before the log is opened again. The date limit lies between the
    // two Z6 contacts: the one of the 20th loses its DXCC, the one of the 22nd keeps it, and DL of
    // the same early day is not touched.
    TdbQSO q(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
    addQSO(q, u"Z61A"_s, u"22.01.2018"_s, u"Z6"_s);
    addQSO(q, u"Z61B"_s, u"20.01.2018"_s, u"Z6"_s);
    addQSO(q, u"DL1ABC"_s, u"20.01.2018"_s, u"DL"_s);
  }
  presenter.messages.clear();
  openAgain();
  EXPECT_EQ(dxccs(), (QStringList{u"Z6"_s, QString(), u"DL"_s}));
  // Only messages with this caption are collected, as the data check reports under a different
  // one.
  QStringList hints;
  for (const MessageRequest& m : presenter.messages)
    if (m.caption == u"Quillory") hints << m.ueberschrift + u'|' + m.text;
  EXPECT_EQ(hints, QStringList{u"Logbuch Testlog|Z6: Die DXCC-Zuordnung wurde im aktuellen Log "
                               u"geändert. Bauen Sie über den Menüpunkt \"Statistik\" die "
                               u"Statistik neu auf."_s});
  presenter.messages.clear();
  openAgain();
  EXPECT_EQ(dxccs(), (QStringList{u"Z6"_s, QString(), u"DL"_s}));
  // The second run finds nothing to correct, so neither the hint nor the data check may speak
  // again.
  EXPECT_TRUE(presenter.messages.isEmpty());
}

TEST_F(LogCorrectionTest, DataCheckStoresEveryRecordOnceAndOnlyOnce) {
  struct Windows : ProgressWindows {
    std::unique_ptr<ProgressWindow> Init(const ProgressSetup& setup) const override {
      captions << setup.Caption;
      return std::make_unique<ProgressWindow>();
    }
    // Init is const, so the list it fills has to be mutable.
    mutable QStringList captions;
  } windows;
  // The scope points to windows, which is declared before it and so outlives it.
  Hook<ProgressWindows>::Scope scope(&windows);
  const QString table = qsoTableName(eQSOLQY3, project.get());
  {
    TdbQSO q(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
    for (int i = 0; i < 120; ++i) addQSO(q, u"DL%1ABC"_s.arg(i % 10), u"01.02.2020"_s, u"DL"_s);
  }
  // Columns a table gained since its records were stored are empty.
  exec(eTreiberTabUserLogbuch, u"UPDATE "_s + table + u" SET DXCC_PFX = ''"_s);
  // Temporary tables and triggers in SQLite belong to one connection, so only updates made over
  // this same connection are counted.
  exec(eTreiberTabUserLogbuch, u"CREATE TEMP TABLE stored (id INTEGER)"_s);
  exec(eTreiberTabUserLogbuch, u"CREATE TEMP TRIGGER count_stores AFTER UPDATE ON "_s + table +
                                   u" BEGIN INSERT INTO stored VALUES (new.hrowID); END"_s);
  presenter.messages.clear();
  openAgain();
  EXPECT_EQ(value(eTreiberTabUserLogbuch, u"SELECT count(*) FROM stored"_s), QVariant(120));
  // Both counts are needed: 119 records stored, one of them twice, would also give 120 rows.
  EXPECT_EQ(value(eTreiberTabUserLogbuch, u"SELECT count(DISTINCT id) FROM stored"_s),
            QVariant(120));
  EXPECT_EQ(value(eTreiberTabUserLogbuch,
                  u"SELECT count(*) FROM "_s + table + u" WHERE DXCC_PFX = 'DL'"_s),
            QVariant(120));
  EXPECT_EQ(windows.captions, QStringList{u"Überprüfe Logbuch Testlog ..."_s});
  ASSERT_FALSE(presenter.messages.isEmpty());
  EXPECT_EQ(presenter.messages[0].caption, u"Datenüberprüfung"_s);
  EXPECT_EQ(presenter.messages[0].ueberschrift, u"Das aktuelle Logbuch wird jetzt geprüft."_s);

  // The check ran for this log book: not again.
  openAgain();
  // Still 120 rows, so this opening updated no record at all.
  EXPECT_EQ(value(eTreiberTabUserLogbuch, u"SELECT count(*) FROM stored"_s), QVariant(120));
}

}  // namespace
}  // namespace qy::test
