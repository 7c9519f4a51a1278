/*
 * Checks the deletion of a whole log: its header, the header's extra record, its QSOs and its note
 * file. addLog() builds such a log in the tables, the presenter is given its answers in advance,
 * and LoescheContest then asks its two questions and deletes or leaves everything. The tests look
 * at the tables and files afterwards, through kopf and kopfZus or by counting rows in SQL.
 */
#include <QFile>

#include "contest/notes/note_file.h"
#include "contest/rules/contest_fkt.h"
#include "tests/fixtures/contest/contest_tables_fixture.h"

namespace qy::test {
namespace {

// The header and extra tables are shared by all tests of the class as open objects, and addLog()
// leaves kopf on the header it added. A test must therefore read the number of a log before it
// adds the next one.
class LogDeletion : public ContestTablesTest {
 protected:
  // Adds a header named name with one QSO in its log; answers its
  // reference.
  int addLog(const QString& name, bool withExtra) {
    kopf.Clear();
    setShortText(kopf.neuRecContestKopf.Name, name);
    // The number is given on adding, so it can be read only after this. EXPECT is used because a
    // function that returns a value cannot use ASSERT.
    EXPECT_TRUE(kopf.Add());
    // Two handles for one log: ref names the header record for LoescheContest, nummer names the
    // log's QSO table.
    const int ref = kopf.getWorkRefNr();
    const std::int32_t nummer = kopf.getRecKopf().Nummer;
    TdbContest qsos(kopf.GetQSOTyp(), nummer);
    addQSO(qsos, [](TdbContest& q) { q.setclCALL(u"DL1ABC"_s); });
    if (withExtra) {
      EXPECT_TRUE(oContestFkt->TestKopfZus(ref, kopf, kopfZus));
    }
    return ref;
  }

  int qsoCount(std::int32_t nummer) {
    return value(eTreiberTabUserContest,
                 u"SELECT COUNT(*) FROM "_s + contestTableName(eContestQSOVar, nummer))
        .toInt();
  }

  void answerYesTwice() {
    // 6 is yes and 7 is no. One answer is used up per question, so a full deletion needs two.
    presenter.script(MessageAnswer{6, false});
    presenter.script(MessageAnswer{6, false});
  }

  TdbContest kopf{eContestKopf, 0};
  TdbContest kopfZus{eContestKopfZus, 0};
};

TEST_F(LogDeletion, HeaderExtraIsAddedOnce) {
  const int ref = addLog(u"Fieldday"_s, false);
  const std::int32_t nummer = kopf.getRecKopf().Nummer;
  EXPECT_FALSE(kopfZus.FindeNr(nummer));
  EXPECT_TRUE(oContestFkt->TestKopfZus(ref, kopf, kopfZus));
  // A second call, here with reference 0, succeeds as well but adds nothing, as the count of 1
  // below shows.
  EXPECT_TRUE(oContestFkt->TestKopfZus(0, kopf, kopfZus));
  EXPECT_TRUE(kopfZus.FindeNr(nummer));
  EXPECT_EQ(kopfZus.getRecKopfZus().Nummer, nummer);
  EXPECT_EQ(value(eTreiberTabUserContest, u"SELECT COUNT(*) FROM QYKZ"_s).toInt(), 1);
}

TEST_F(LogDeletion, NoToEitherQuestionChangesNothing) {
  const QString name = u"Fieldday 2026 Nachmittags"_s;  // 25 characters, shown whole
  const int ref = addLog(name, true);
  const std::int32_t nummer = kopf.getRecKopf().Nummer;
  // The first round stops at the first question, the second at the last one. The two-answer round
  // has to come last, since the texts checked after the loop are those of its two messages.
  for (const QList<int>& answers : {QList<int>{7}, QList<int>{6, 7}}) {
    presenter.messages.clear();
    for (const int a : answers) presenter.script(MessageAnswer{a, false});
    EXPECT_FALSE(oContestFkt->LoescheContest(kopf, kopfZus, ref));
    ASSERT_EQ(presenter.messages.size(), answers.size());
    EXPECT_TRUE(kopf.FindeNr(nummer));
    EXPECT_TRUE(kopfZus.FindeNr(nummer));
    EXPECT_EQ(qsoCount(nummer), 1);
  }
  const MessageRequest& second = presenter.messages[1];
  EXPECT_EQ(presenter.messages[0].text, u"Logbuch "_s + name + u" löschen?"_s);
  EXPECT_EQ(second.text, u"Komplettes Logbuch "_s + name + u" unwiederbringlich löschen?"_s);
  EXPECT_EQ(second.kind, MessageRequest::Kind::Question);
  EXPECT_EQ(second.caption, u"Löschen"_s);
  EXPECT_EQ(second.ueberschrift, u"Sicherheitsabfrage"_s);
  EXPECT_FALSE(second.vorgabe);
}

TEST_F(LogDeletion, YesTwiceRemovesHeaderExtraAndQsosOfThatLogOnly) {
  const int keptRef = addLog(u"Bleibt"_s, true);
  const std::int32_t kept = kopf.getRecKopf().Nummer;
  const int ref = addLog(u"Weg"_s, false);  // its extra is missing
  const std::int32_t gone = kopf.getRecKopf().Nummer;
  answerYesTwice();
  EXPECT_TRUE(oContestFkt->LoescheContest(kopf, kopfZus, ref));

  EXPECT_FALSE(kopf.FindeNr(gone));
  EXPECT_FALSE(kopfZus.FindeNr(gone));
  // Only the rows are deleted; counting would fail if the table were dropped.
  EXPECT_EQ(qsoCount(gone), 0);  // the table stays, empty
  EXPECT_TRUE(kopf.FindeNr(kept));
  EXPECT_TRUE(kopfZus.FindeNr(kept));
  EXPECT_EQ(qsoCount(kept), 1);
  // The one row left is the extra of the kept log.
  EXPECT_EQ(value(eTreiberTabUserContest, u"SELECT COUNT(*) FROM QYKZ"_s).toInt(), 1);
  EXPECT_NE(keptRef, ref);
}

// The note file goes with its log; one that another log of the same name
// still writes to stays, and goes with the last of them.
TEST_F(LogDeletion, TheNoteFileGoesWithTheLog) {
  const auto notiz = [](const QString& log) {
    const QString pfad = noteFilePath(noteFileName(log));
    EXPECT_TRUE(prependNoteLine(pfad, u"Notiz"_s));
    return pfad;
  };
  const QString bleibt = notiz(u"Bleibt"_s);
  // The slash would split the path if it went into the file name unchanged, so this also covers
  // the way noteFileName treats it.
  const QString weg = notiz(u"Weg/2026"_s);
  addLog(u"Bleibt"_s, true);
  const int erster = addLog(u"Weg/2026"_s, true);
  const int zweiter = addLog(u"Weg/2026"_s, true);
  answerYesTwice();
  ASSERT_TRUE(oContestFkt->LoescheContest(kopf, kopfZus, erster));
  // The second log of this name still exists, so the shared file has to survive the first
  // deletion.
  EXPECT_TRUE(QFile::exists(weg));
  answerYesTwice();
  ASSERT_TRUE(oContestFkt->LoescheContest(kopf, kopfZus, zweiter));
  EXPECT_FALSE(QFile::exists(weg));
  EXPECT_TRUE(QFile::exists(bleibt));
}

TEST_F(LogDeletion, UnknownHeaderAsksNothing) {
  addLog(u"Bleibt"_s, true);
  // With a single log in the table, 999 matches no header; the refusal comes before any question,
  // so no answers are prepared.
  EXPECT_FALSE(oContestFkt->LoescheContest(kopf, kopfZus, 999));
  EXPECT_TRUE(presenter.messages.isEmpty());
  EXPECT_EQ(value(eTreiberTabUserContest, u"SELECT COUNT(*) FROM QYKK"_s).toInt(), 1);
}

}  // namespace
}  // namespace qy::test
