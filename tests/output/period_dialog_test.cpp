// The scoring-period dialog of the Europatag: the decision help over the
// log, the proposal, the operator's change and what the cover sheet and
// the list then count; the dialog is driven through the window layer.

#include <QTimer>

#include "controls/edits/vqedit.h"
#include "output/period/zeitraum_dialog.h"
#include "platform/widgets/button.h"
#include "platform/widgets/memo.h"
#include "tests/fixtures/windows/window_driver.h"
#include "tests/output/output_fixture.h"

namespace qy::test {
namespace {

// A log of five contacts worth 32 points, stored before each test body runs. A test first says how
// the dialog is to be answered, then starts a job or the controller that opens it, and finally
// compares the written file or the controller's result with the points inside the chosen period.
class PeriodDialog : public OutputTest {
 protected:
  PeriodDialog() {
    rec.Druckcaption = u"Europatag der Schulstationen"_s;
    rec.BandArray[1] = u'c';
    setHeader('E');
    // 09:10, 09:50 and 10:05 fit into one hour from 09:06 on; the others
    // lie outside every window.
    const struct {
      int hhmm;
      std::uint16_t pkt;
    } contacts[] = {{730, 9}, {910, 5}, {950, 5}, {1005, 4}, {1800, 9}};
    // The call carries the time, 910 giving DL910AA, so a test can tell from the list which
    // contacts were counted.
    for (const auto& c : contacts)
      add({.call = u"DL%1AA"_s.arg(c.hhmm), .band = u'c', .mode = u"SSB"_s, .pkt = c.pkt, .hhmm = c.hhmm});
    headerOn(qso);
    setTotals(32, 0);
  }

  static void retype(TvqEdit* edit, const QString& text) {
    // Emptied first, so that nothing of the proposed time remains beside the typed characters.
    edit->SetText(QString());
    typeText(edit, text);
  }

  // Returns the first matching line with its outer blanks removed and its inner ones kept. A line
  // that is missing gives an empty string.
  static QString sheetLine(const QByteArray& bytes, const QString& start) {
    for (const QString& l : QString::fromLatin1(bytes).split(u"\r\n"_s))
      if (l.trimmed().startsWith(start)) return l.trimmed();
    return QString();
  }
};

TEST_F(PeriodDialog, ProposesTheBestHourAndTheCoverSheetCountsIt) {
  bool shown = false;
  whenFormShows<TzeitraumeutagForm>([&](TzeitraumeutagForm* form) {
    shown = true;
    EXPECT_EQ(form->Caption(), u"Zeitangabe"_s);
    EXPECT_EQ(form->ClientWidth(), 337);
    EXPECT_EQ(form->ClientHeight(), 388);
    TStrings* memo = form->Memo1->Lines();
    // One window for each minute from 08:00 to 17:00, both included: 9 * 60 + 1 = 541.
    EXPECT_EQ(memo->Count(), 541);
    EXPECT_EQ(memo->Strings(0), u"08:00:00 -> 08:59:59 = 0"_s);
    // Entry 66 starts 66 minutes after 08:00. Its 5 + 5 + 4 = 14 points are also reached by the
    // starts up to 09:10; the earliest is proposed.
    EXPECT_EQ(memo->Strings(66), u"09:06:00 -> 10:05:59 = 14"_s);
    EXPECT_EQ(memo->Strings(540), u"17:00:00 -> 17:59:59 = 0"_s);
    EXPECT_EQ(form->evon->Text(), u"09:06:00"_s);
    EXPECT_EQ(form->ebis->Text(), u"10:05:59"_s);
    saveScreen(form, u"output_period_dialog"_s);
    // Ending at 09:59 drops the contact of 10:05 and its 4 points, which leaves 10.
    retype(form->ebis, u"09:59"_s);
    click(form->Button1);
  });
  ASSERT_TRUE(runJob(eDruckContest_ELogDeckblatt, path(u"log.SUM"_s)));
  // Without this check the expectations inside the callback could be skipped unnoticed.
  ASSERT_TRUE(shown);
  const QByteArray sheet = read(path(u"log.SUM"_s));
  EXPECT_EQ(sheetLine(sheet, u"Wertungszeitraum:"_s), u"Wertungszeitraum: 09:06:00 - 09:59:00"_s);
  EXPECT_EQ(sheetLine(sheet, u"Endergebnis:"_s), u"Endergebnis:  10 Punkte"_s);

  // The list counts the same window.
  whenFormShows<TzeitraumeutagForm>([&](TzeitraumeutagForm* form) {
    retype(form->ebis, u"09:59"_s);
    click(form->Button1);
  });
  ASSERT_TRUE(runJob(eDruckContest_EListe, path(u"log.ALL"_s)));
  const QString list = QString::fromLatin1(read(path(u"log.ALL"_s)));
  EXPECT_TRUE(list.contains(u"DL910AA"_s) && list.contains(u"DL950AA"_s));
  EXPECT_FALSE(list.contains(u"DL1005AA"_s) || list.contains(u"DL730AA"_s));
  EXPECT_TRUE(list.contains(u"     10 Punkte"_s));
}

TEST_F(PeriodDialog, RefusesATimeThatDoesNotRead) {
  whenFormShows<TzeitraumeutagForm>([&](TzeitraumeutagForm* form) {
    retype(form->evon, u"9.06"_s);
    click(form->Button1);
    // Once OK has been refused the dialog is still there.
    QTimer::singleShot(100, [&, form] {
      EXPECT_EQ(presenter.messages.size(), 1);
      // A failed EXPECT does not stop the test, so the list is checked before its first entry is
      // read.
      if (!presenter.messages.isEmpty()) {
        EXPECT_EQ(presenter.messages[0].kind, MessageRequest::Kind::Attention);
        EXPECT_EQ(presenter.messages[0].ueberschrift, u"Ungültige Daten!"_s);
      }
      EXPECT_TRUE(form->Visible());
      retype(form->evon, u"09:06"_s);
      click(form->Button1);
    });
  });
  TzeitraumeutagCtrl ctrl(nullptr, kopf.GetQSOTyp(), kopf.getRecKopf().Nummer);
  ASSERT_TRUE(ctrl.Execute());
  // The typed text comes back as entered, without seconds, while the untouched end keeps those of
  // the proposal.
  EXPECT_EQ(ctrl.ErgebnisVon, u"09:06"_s);
  EXPECT_EQ(ctrl.ErgebnisBis, u"10:05:59"_s);
}

TEST_F(PeriodDialog, WithoutOkNoPeriod) {
  whenFormShows<TzeitraumeutagForm>([](TzeitraumeutagForm* form) { closeWindow(form); });
  ASSERT_TRUE(runJob(eDruckContest_ELogDeckblatt, path(u"log.SUM"_s)));
  const QByteArray sheet = read(path(u"log.SUM"_s));
  // Empty here means that the sheet has no such line; the result below is then the whole log's 32
  // points.
  EXPECT_EQ(sheetLine(sheet, u"Wertungszeitraum:"_s), u""_s);
  EXPECT_EQ(sheetLine(sheet, u"Endergebnis:"_s), u"Endergebnis:  32 Punkte"_s);
}

TEST_F(PeriodDialog, ALogWithoutPointsProposesTheFirstHour) {
  // With no contacts all windows tie at 0, and the first one is proposed.
  qso->LeereTabelle(false);
  whenFormShows<TzeitraumeutagForm>([](TzeitraumeutagForm* form) {
    EXPECT_EQ(form->Memo1->Lines()->Count(), 541);
    EXPECT_EQ(form->evon->Text(), u"08:00:00"_s);
    EXPECT_EQ(form->ebis->Text(), u"08:59:59"_s);
    click(form->Button1);
  });
  TzeitraumeutagCtrl ctrl(nullptr, kopf.GetQSOTyp(), kopf.getRecKopf().Nummer);
  ASSERT_TRUE(ctrl.Execute());
  EXPECT_EQ(ctrl.ErgebnisVon, u"08:00:00"_s);
}

}  // namespace
}  // namespace qy::test
