// The number of a stored contact, in every window that shows it, is the
// number the log list shows for it: the log list, its search, the band log
// and "QSO ändern" opened from the list, the search and the band log. The
// operator types five contacts by keys, deletes the third and enters one
// late before the second; then closes the log, which a log without serial
// numbers numbers anew in time order, and opens it again.

#include <QRegularExpression>

#include "browser/data/brow_dataset.h"
#include "browser/grids/brow_dbgrid.h"
#include "browser/grids/vqbrow_dbgrid.h"
#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/vqbrow_panel.h"
#include "controls/buttons/vqbitbtn.h"
#include "dialogs/qso_edit_window/contest_eingabe_std2_form.h"
#include "layout/suchpanel/vqsuchpanel.h"
#include "logwindow/window/band_log.h"
#include "logwindow/window/call_search.h"
#include "logwindow/window/contest_log_brow_ctrl.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "tests/fixtures/browser/drawn_rows.h"
#include "tests/output/operator_road_fixture.h"

namespace qy::test {
namespace {

struct LogKind {
  const char* name;
  char16_t typ;
  QString day;
  QTime start;
  // The received exchange of the i-th contact as typed.
  std::function<QString(int i, const QString& call)> exchange;
};

const LogKind logKinds[] = {
    // The Christmas contest: no serial numbers, a DOK or a number received.
    {"without serial numbers", char16_t(88), u"26.12.2024"_s, QTime(8, 31),
     [](int i, const QString& call) { return call.startsWith(u'D') ? u"A01"_s : QString::number(i + 1); }},
    // The prefix contest: a serial number over the log.
    {"with serial numbers", char16_t(5), u"25.05.2024"_s, QTime(10, 0),
     [](int, const QString&) { return u"5"_s; }},
};

class ContactNumberWindows : public OperatorRoadTest {
 protected:
  // The contact typed by keys, made minute minutes after the first.
  void typeContact(const LogKind& kind, int i, const QString& call, int minute) {
    const QString time = kind.start.addSecs(60 * minute).toString(u"hh:mm"_s);
    tippe(call + u"{Enter}{Pause}"_s + kind.exchange(i, call) + u"{Enter}"_s + kind.day + u"{Enter}"_s + time +
          u"{Enter}"_s);
    advanceClock(20 * 1000);
  }
  TvqBrowPanel* logList() const { return ctl<TvqBrowPanel>(u"BrowLogbuch"_s); }
  // The log list's search bar with text: "alle QSOs" lists the whole log.
  void search(const QString& text) {
    click(ctl(u"btnCallsuchea1"_s));
    TvqSuchPanel* bar = window_->BrowCtrlLog->panelsuchetop;
    bar->SetEingabe(text);
    bar->DoSuche();
    processEventsFor(20);
  }
  // The number the painted log list shows for each call, as the operator
  // sees it.
  QMap<QString, QString> listedNumbers() {
    static const QRegularExpression cell(u"([^{;]*)\\{-?\\d+,-?\\d+\\};"_s);
    QMap<QString, QString> numbers;
    for (const QString& row : drawnRows(logList()->BrowDBListeCtrl())) {
      QStringList cells;
      for (auto m = cell.globalMatch(row); m.hasNext();) cells << m.next().captured(1).trimmed();
      if (cells.size() > 3) numbers.insert(cells[3], cells[0]);
    }
    return numbers;
  }
  // "QSO ändern" opened by Enter in list on its current row: the number
  // the dialog shows, without "Nummer:". The dialog closes with Escape.
  QString editedNumber(TWinControl* list, const QString& picture) {
    QString shown;
    whenFormShows<TContestEingabeStd2Form>([&](TContestEingabeStd2Form* f) {
      shown = f->lnummer->Caption();
      if (!picture.isEmpty()) saveScreen(f, picture);
      pressKey(f, Qt::Key_Escape);
    });
    pressKey(list, Qt::Key_Return);
    EXPECT_EQ(pendingModalWaits(), 0);
    return shown.startsWith(u"Nummer:"_s) ? shown.mid(7).trimmed() : shown;
  }

  // Every window against the log list.
  void checkWindows(const LogKind& kind, const QString& when) {
    SCOPED_TRACE(when.toStdString());
    search(u"alle QSOs"_s);
    const QMap<QString, QString> listed = listedNumbers();
    ASSERT_EQ(listed.size(), 5) << QStringList(listed.keys()).join(u' ').toStdString();
    TWinControl* list = logList()->GetDBControl();
    const QString picture = u"ContactNumberWindows.%1.%2"_s.arg(int(kind.typ)).arg(when);
    // The search for each call, and "QSO ändern" from it.
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
      SCOPED_TRACE(it.key().toStdString());
      search(it.key());
      EXPECT_EQ(listedNumbers(), (QMap<QString, QString>{{it.key(), it.value()}})) << "the search";
      focus(list);
      // The picture of the contact entered late, whose number moves.
      EXPECT_EQ(editedNumber(list, it.key() == u"SP9LL" ? picture + u".edit"_s : QString()), it.value())
          << "QSO ändern";
    }
    // The band log, and "QSO ändern" from it, on every row.
    whenFormShows<Tstdband>([&](Tstdband* choice) {
      whenFormShows<TKorrekturstd>([&](TKorrekturstd* k) {
        // The band log lays itself out by its resize timer, which runs on
        // the test's clock.
        advanceClock(100);
        EXPECT_FALSE(k->Brow->resizing().TimerResizeEnabled());
        saveScreen(k, picture + u".bandlog"_s);
        TBrowDBGrid* grid = k->Brow->BrowDBGridCtrl()->DBControl;
        int nr = -1, callColumn = -1;
        for (int c = 0; c < grid->ColumnCount(); ++c) {
          const QString title = grid->Columns(c)->Title.Caption.trimmed();
          if (title == u"Nr") nr = grid->Columns(c)->Field();
          if (title == u"Call") callColumn = grid->Columns(c)->Field();
        }
        TWinControl* rows = k->Brow->GetDBControl();
        focus(rows);
        const int count = nr >= 0 && callColumn >= 0 ? grid->RowSource()->RecordCount() : 0;
        EXPECT_EQ(count, 5);
        for (int r = 0; r < count; ++r) {
          pressKey(rows, Qt::Key_Home);
          for (int down = 0; down < r; ++down) pressKey(rows, Qt::Key_Down);
          const int current = grid->RowSource()->RecNo();
          EXPECT_EQ(current, r);
          const QString call = grid->RowSource()->Text(current, callColumn).trimmed();
          const QString shown = grid->RowSource()->Text(current, nr).trimmed();
          EXPECT_EQ(shown, listed.value(call)) << "the band log, " << call.toStdString();
          EXPECT_EQ(editedNumber(rows, QString()), listed.value(call)) << "QSO ändern from the band log, "
                                                                        << call.toStdString();
        }
        pressKey(k, Qt::Key_Escape);
      });
      pressKey(choice->listband, Qt::Key_Return);
    });
    click(ctl(u"btnListea1"_s));
    click(ctl(u"btnBandliste"_s));
    EXPECT_EQ(pendingModalWaits(), 0);
  }

  void openAgain() {
    window_->Free();
    window_ = nullptr;
    openLog(logNumber);
    openWindow().QSOAendern = qy::runQsoEditDialog;
  }
};

TEST_F(ContactNumberWindows, EveryWindowShowsTheNumberTheListShows) {
  for (const LogKind& kind : logKinds) {
    SCOPED_TRACE(kind.name);
    oSetups->getContest()->MeldungenUnterdruecken = true;
    openLogWindow(kind.typ, [](TContestKopf& k) {
      setShortText(k.Call, u"DL1ABC"_s);
      k.Teilnahmeart = 1;
    });
    window_->QSOAendern = qy::runQsoEditDialog;
    showForm(caller.get());
    showModal([&] {
      focus(ctl<TWinControl>(u"eCall"_s));
      const QString calls[] = {u"DL1AA"_s, u"DL2BB"_s, u"F5CC"_s, u"G4DD"_s, u"OK1EE"_s};
      for (int i = 0; i < 5; ++i) typeContact(kind, i, calls[i], 2 * i);
      EXPECT_EQ(TdbContest(module.kopf.GetQSOTyp(), logNumber).UsedRecs(), 5);
      // The third deleted from the list.
      search(u"F5CC"_s);
      focus(logList()->GetDBControl());
      presenter.scriptResult(6);
      pressKey(logList()->GetDBControl(), Qt::Key_Delete);
      EXPECT_EQ(TdbContest(module.kopf.GetQSOTyp(), logNumber).UsedRecs(), 4);
      // One made between the first and the second, entered late.
      focus(ctl<TWinControl>(u"eCall"_s));
      typeContact(kind, 5, u"SP9LL"_s, 1);
      EXPECT_EQ(TdbContest(module.kopf.GetQSOTyp(), logNumber).UsedRecs(), 5);
      checkWindows(kind, u"typed"_s);
      click(ctl(u"MenueBeenden"_s));
    });
    if (HasFatalFailure()) return;
    openAgain();
    showModal([&] {
      checkWindows(kind, u"reopened"_s);
      click(ctl(u"MenueBeenden"_s));
    });
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace qy::test
