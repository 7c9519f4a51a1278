// The log window's helpers without controls: the clock of the entry, the
// QSL-sent toggle, the list caption of the two modes, the stored column
// widths and the note file.

#include <QDateTime>
#include <QtEndian>

#include "contest/log/cont_log_alle.h"
#include "foundation/dates/clock.h"
#include "foundation/dates/vqdates.h"
#include "tests/fixtures/contest/contest_tables_fixture.h"
#include "tests/fixtures/recording_memo_editor.h"

namespace qy::test {
namespace {

using EntryHelpersTest = ContestTablesTest;

TEST(EntryHelpers, QslToggle) {
  const std::pair<QChar, QChar> faelle[] = {{u'j', u'N'}, {u'J', u'N'}, {u's', u'N'}, {u'Y', u'N'},
                                            {u'N', u'Y'}, {u'n', u'Y'}, {u'X', u'Y'}, {QChar(), u'Y'}};
  for (const auto& [vorher, nachher] : faelle) {
    QChar flag = vorher;
    const QString text = TContLogAlle::lQSLsClick(flag);
    EXPECT_EQ(flag, nachher) << int(vorher.unicode());
    EXPECT_EQ(text, nachher == u'N' ? u"&QSL senden: nein"_s : u"&QSL senden: ja"_s);
  }
}

TEST(EntryHelpers, TheListModeHintComesAndGoesOnce) {
  const QString hinweis = u"Log (ESC: zurück zur Eingabe)"_s;
  EXPECT_EQ(TContLogAlle::listenCaption(u"Log"_s, false), hinweis);
  EXPECT_EQ(TContLogAlle::listenCaption(hinweis, false), hinweis);
  EXPECT_EQ(TContLogAlle::listenCaption(hinweis, true), u"Log"_s);
  EXPECT_EQ(TContLogAlle::listenCaption(u"Log"_s, true), u"Log"_s);
}

TEST_F(EntryHelpersTest, TheClockFillsWhatTheHeaderAsks) {
  setClockSource([] { return QDateTime(QDate(2024, 3, 7), QTime(23, 59, 58), Qt::UTC); });
  TdbContest kopf(eContestKopf, 0);
  TdbContest qso(eContestQSOVar, 1);
  kopf.Clear();
  qso.Clear();
  TContLogAlle::EingabeUhr uhr = TContLogAlle::alleZeitTimer(kopf, qso, false);
  EXPECT_FALSE(uhr.datum || uhr.zeit);
  EXPECT_EQ(qso.clDatum(), 0);

  uhr = TContLogAlle::alleZeitTimer(kopf, qso, true);
  EXPECT_TRUE(uhr.zeit);
  EXPECT_FALSE(uhr.datum);
  EXPECT_EQ(uhr.zeitEdit, u"23:59"_s);
  EXPECT_EQ(uhr.zeitLabel, u"23:59:58"_s);
  EXPECT_EQ(qso.clZeit(), 86398);

  kopf.neuRecContestKopf.DatumAuto.set(true);
  uhr = TContLogAlle::alleZeitTimer(kopf, qso, false);
  EXPECT_EQ(uhr.datumText, u"07.03.2024"_s);
  EXPECT_EQ(qso.clDatum(), oDates->DMYtoDate(7, 3, 2024));
  setClockSource({});
}

// At most 20 widths are kept; a column without one answers 0.
TEST_F(EntryHelpersTest, ColumnWidthsOfTheLogList) {
  TdbContest kopf(eContestKopf, 0);
  kopf.Clear();
  ASSERT_TRUE(kopf.Add());
  QList<int> breiten;
  for (int i = 1; i <= 22; ++i) breiten.append(10 * i);
  TContLogAlle::speicherLogSpalten(breiten, false, false, kopf);
  TdbContest fresh(eContestKopf, 0);
  ASSERT_TRUE(fresh.FindeNr(kopf.getRecKopf().Nummer));
  const TContestKopf k = fresh.getRecKopf();
  EXPECT_EQ(TContLogAlle::gespeicherteLogSpalte(k, 1), 10);
  EXPECT_EQ(TContLogAlle::gespeicherteLogSpalte(k, 20), 200);
  EXPECT_EQ(TContLogAlle::gespeicherteLogSpalte(k, 21), 0);
  EXPECT_EQ(qFromLittleEndian<std::int16_t>(k.KopfSpalten_ + 38), 200);

  // A list in a layout of its own, or with a zoom pending, stores nothing.
  TContLogAlle::speicherLogSpalten({5}, true, false, kopf);
  TContLogAlle::speicherLogSpalten({5}, false, true, kopf);
  EXPECT_EQ(TContLogAlle::gespeicherteLogSpalte(kopf.getRecKopf(), 1), 10);
  // A shorter list leaves the later slots.
  TContLogAlle::speicherLogSpalten({7}, false, false, kopf);
  EXPECT_EQ(TContLogAlle::gespeicherteLogSpalte(kopf.getRecKopf(), 1), 7);
  EXPECT_EQ(TContLogAlle::gespeicherteLogSpalte(kopf.getRecKopf(), 2), 20);

  // A header without a number is not stored.
  TdbContest neu(eContestKopf, 0);
  neu.Clear();
  TContLogAlle::speicherLogSpalten({9}, false, false, neu);
  EXPECT_EQ(value(eTreiberTabUserContest, u"SELECT COUNT(*) FROM QYKK"_s).toInt(), 1);
}

// The note file is named after the log; without a call in the contact the
// log goes to its last contact first.
TEST_F(EntryHelpersTest, TheNoteFileOfTheLog) {
  RecordingMemoEditor editor;
  TdbContest kopf(eContestKopf, 0);
  kopf.Clear();
  setShortText(kopf.neuRecContestKopf.Name, u"CQ WW/DX: 2024+ä"_s);
  ASSERT_TRUE(kopf.Add());
  kopf.Clear();
  setShortText(kopf.neuRecContestKopf.Name, u"Zweiter"_s);
  ASSERT_TRUE(kopf.Add());
  ASSERT_TRUE(kopf.FindeNr(1));
  TdbContest qso(kopf.GetQSOTyp(), 1);
  addQSO(qso, [](TdbContest& q) { q.setclCALL(u"DL1AAA"_s); q.setcllfdNummer(1); });
  addQSO(qso, [](TdbContest& q) { q.setclCALL(u"DL2BBB"_s); q.setcllfdNummer(2); });

  qso.Clear();
  EXPECT_TRUE(TContLogAlle::btnNotizClick(kopf, qso));
  ASSERT_EQ(editor.calls.size(), 1);
  EXPECT_TRUE(editor.calls[0].Dateiname.endsWith(u"/CQ WWDX 2024+.TXT"_s)) << editor.calls[0].Dateiname.toStdString();
  EXPECT_TRUE(editor.calls[0].text.contains(u"DL2BBB"_s));
  EXPECT_EQ(kopf.getRecKopf().Nummer, 1);

  qso.setclCALL(u"DL3CCC"_s);
  EXPECT_FALSE(TContLogAlle::btnNotizClick(kopf, qso));
  EXPECT_TRUE(editor.calls[1].text.contains(u"DL3CCC"_s));
}

}  // namespace
}  // namespace qy::test
