/*
 * Drives the contest rule object through whole table objects, from the call on the screen to the
 * stored record. The note test adds a header and a QSO, lets a stub editor answer with a
 * rectangle, and then reads the header back from the table. The other two tests ask about the
 * operator's district: whether a header counts as a German participant, and which district caption
 * belongs to a call's country. The clock source and the editor hook are process-wide, so each is
 * installed before the call that needs it.
 */
#include <QDateTime>

#include "contest/notes/memo_editor.h"
#include "contest/rules/contest_fkt.h"
#include "foundation/dates/clock.h"
#include "refdata/prefix/call_analyser.h"
#include "tests/fixtures/contest/contest_tables_fixture.h"
#include "tests/fixtures/prefix_fixture.h"

namespace qy::test {
namespace {

// Hands back a fixed rectangle, as an editor that the operator moved.
struct MovedEditor : MemoEditor {
  // Installing in the constructor and clearing in the destructor ties the hook to this object's
  // life, so no pointer to a dead editor stays behind.
  MovedEditor() { Hook<MemoEditor>::install(this); }
  ~MovedEditor() override { Hook<MemoEditor>::install(nullptr); }
  bool EingabeMemo(const QString&, QStringList*, QString& text, const QString&, bool, bool, bool,
                   const QString&, WindowRect* Position, const QString&) const override {
    shownText = text;
    // Right and bottom are the last pixel inside: 129 - 30 + 1 gives width 100, 89 - 40 + 1 gives
    // height 50.
    if (Position) *Position = {30, 40, 129, 89};
    return false;
  }
  mutable QString shownText;
};

using ContestFktLog = ContestTablesTest;

TEST_F(ContestFktLog, NoteStampCarriesTheCurrentCallAndTheHeaderKeepsTheWindow) {
  setClockSource([] { return QDateTime(QDate(2026, 5, 10), QTime(14, 5), Qt::UTC); });
  MovedEditor editor;
  TdbContest kopf(eContestKopf, 0);
  kopf.Clear();
  setShortText(kopf.neuRecContestKopf.Name, u"Fieldday"_s);
  ASSERT_TRUE(kopf.Add());
  const std::int32_t nummer = kopf.getRecKopf().Nummer;
  TdbContest qsos(kopf.GetQSOTyp(), nummer);
  addQSO(qsos, [](TdbContest& q) { q.setclCALL(u"DL1ABC"_s); });

  oContestFkt->ZeigeContestNotiz(u"Fieldday.TXT"_s, kopf, qsos);
  setClockSource({});

  // The call is padded to ten columns, then a blank and "> " follow.
  EXPECT_EQ(editor.shownText, u"10.05.2026 14:05 DL1ABC     > "_s);
  // A second table object reads the stored record, so a window kept only in kopf would not pass.
  TdbContest fresh(eContestKopf, 0);
  ASSERT_TRUE(fresh.FindeNr(nummer));
  const TContestKopf stored = fresh.getRecKopf();
  EXPECT_EQ(
      std::tuple(int(stored.notizleft), int(stored.notiztop), int(stored.notizwidth), int(stored.notizheight)),
      std::tuple(30, 40, 100, 50));
}

TEST_F(ContestFktLog, GermanParticipantFromTheCurrentHeader) {
  TdbContest kopf(eContestKopf, 0);
  kopf.Clear();
  setShortText(kopf.neuRecContestKopf.Call, u"DI1ABC"_s);
  setShortText(kopf.neuRecContestKopf.DOK, u"A01"_s);
  // The header was never added, so the answer comes from the record in kopf. The call stays German
  // throughout; only the DOK decides, "A01" counting and "A1" not.
  EXPECT_TRUE(oContestFkt->DLTeilnehmer(kopf));
  setShortText(kopf.neuRecContestKopf.DOK, u"A1"_s);
  EXPECT_FALSE(oContestFkt->DLTeilnehmer(kopf));
}

TEST_F(ContestFktLog, DistrictCaptionByTheCountryOfTheBaseCallWithoutTheChoiceDialog) {
  ASSERT_TRUE(loadPrefixFixture());
  ASSERT_TRUE(loadPrefixFixture(u"prefix_tables_alps.txt"_s));
  // The flag is set so that the lookup would have reason to ask; it must come back set, and no
  // message may have appeared.
  oPrefix->GlobPrefixMenue = true;
  struct Case {
    const char* call;
    const char* caption;
  };
  for (const Case c : {Case{"HB9ABC", "Kanton"}, Case{"OE1XYZ", "ADL"}, Case{"DL1ABC", "DOK"},
                       Case{"DL1ABC/P", "DOK"}, Case{"F5ABC", "Gebiet"}, Case{"QQ1QQ", "Gebiet"}})
    EXPECT_EQ(oContestFkt->getDOKBezeichnung(QString::fromLatin1(c.call)), QString::fromLatin1(c.caption))
        << c.call;
  EXPECT_TRUE(oPrefix->GlobPrefixMenue);
  EXPECT_TRUE(presenter.messages.isEmpty());
}

}  // namespace
}  // namespace qy::test
