// Deleting the current record after the safety question, the wheel, the
// SQL grid's scroll bar and the footer's commands, and the quick search.

#include "controls/edits/vqedit.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/tool_bar.h"
#include "tests/browser/bound_list_fixture.h"

namespace qy::test {
namespace {

using ListCommands = BoundList;

TEST_F(ListCommands, DeletionAsksFirstAndStandsOnTheFollowingRecord) {
  addNumbered(6);
  CountingPanel empty(form);
  TdbSample none(binder);
  empty.commands().iLoeschen_Datensatz();  // unbound: nothing to delete
  bind();
  data->SetRecNo(2);

  // The list window says no: nothing is asked.
  panel->events().OnBefore_Loesch = [] { return false; };
  panel->commands().iLoeschen_Datensatz();
  EXPECT_TRUE(presenter.messages.isEmpty());
  panel->events().OnBefore_Loesch = nullptr;

  presenter.scriptResult(7);
  panel->commands().iLoeschen_Datensatz();
  ASSERT_EQ(presenter.messages.size(), 1);
  const MessageRequest& q = presenter.messages[0];
  EXPECT_EQ(q.caption, QStringLiteral("Löschen"));
  EXPECT_EQ(q.ueberschrift, QStringLiteral("Sicherheitsabfrage"));
  EXPECT_EQ(q.text, QStringLiteral("Löschen \"Datensatz\""));
  EXPECT_EQ(data->RecordCount(), 6);
  EXPECT_EQ(currentCall(), QStringLiteral("K0002"));

  panel->events().OnLoesch_Feld = [](QString& name) { name = QStringLiteral("QSO"); };
  presenter.scriptResult(6);
  panel->commands().iLoeschen_Datensatz();
  EXPECT_EQ(presenter.messages.last().text, QStringLiteral("Löschen \"QSO\""));
  EXPECT_EQ(refOf(QStringLiteral("K0002")), 0);
  EXPECT_EQ(data->RecordCount(), 5);
  EXPECT_EQ(currentCall(), QStringLiteral("K0003"));

  // The last row has none to follow: the list ends on the one before.
  data->Last();
  presenter.scriptResult(6);
  panel->commands().iLoeschen_Datensatz();
  EXPECT_EQ(refOf(QStringLiteral("K0005")), 0);
  EXPECT_EQ(data->RecordCount(), 4);
  EXPECT_EQ(currentCall(), QStringLiteral("K0004"));

  // A window that deletes itself is called without the question.
  int own = 0;
  panel->events().OnDatensatz_Loeschen = [&] { return ++own > 0; };
  panel->commands().iLoeschen_Datensatz();
  EXPECT_EQ(own, 1);
  EXPECT_EQ(presenter.messages.size(), 3);
  EXPECT_EQ(data->RecordCount(), 4);

  // On an empty list nothing is asked.
  panel->events().OnDatensatz_Loeschen = nullptr;
  panel->SetLowHighKey(oStrings->Str2KeyStr(QStringLiteral("X")), oStrings->Str2KeyStr(QStringLiteral("Y")));
  panel->SetAndUpdateBrowser(0, eBrowRefErste, true, QString());
  ASSERT_EQ(data->RecordCount(), 0);
  panel->commands().iLoeschen_Datensatz();
  EXPECT_EQ(presenter.messages.size(), 3);
}

// A view of the SQL grid that notes its scroll events.
struct ScrollStandIn : TvqBrowView {
  void OnScroll(TScrollCode code, int& pos, int) override { events.append({code, pos}); }
  QList<std::pair<TScrollCode, int>> events;
};

TEST_F(ListCommands, WheelScrollBarAndFooterCommandsMoveTheList) {
  addNumbered(100);
  bind();
  data->SetRecNo(10);
  bool handled = true;
  panel->commands().BrowMouseWheelDown(panel, 0, QPoint(), handled);
  EXPECT_EQ(row(), 10);  // already handled elsewhere
  EXPECT_TRUE(handled);
  handled = false;
  int scrolled = 0;
  panel->events().OnBrowScroll = [&](TObject*) { ++scrolled; };
  panel->commands().BrowMouseWheel(panel, 0, -120, QPoint(), handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(row(), 10 + view->DBControl->ColCount());
  EXPECT_EQ(scrolled, 1);

  // The more menu's last item goes where the footer's last button does.
  panel->footer().menbrowweitere->Items()->Items(1)->Click();
  EXPECT_EQ(row(), 99);
  panel->footer().btnFooternachoben->Click();
  EXPECT_EQ(row(), 0);
  panel->footer().btnFooternachunten->Click();
  EXPECT_EQ(row(), 99);

  // The SQL grid hears the last of a quick series once, end-of-scroll as track.
  auto grid = std::make_unique<ScrollStandIn>();
  ScrollStandIn* gridView = grid.get();
  panel->SetView(eBrowTypDBGrid, std::move(grid));
  panel->brLayout = ebrLayoutLang;
  for (int pos : {10, 20, 30, 40}) {
    int p = pos;
    panel->commands().ScrollBarVScroll(panel, scTrack, p);
  }
  int last = 55;
  panel->commands().ScrollBarVScroll(panel, scEndScroll, last);
  EXPECT_TRUE(gridView->events.isEmpty());
  EXPECT_EQ(panel->commands().scrolling().scrollvtimer->Interval(), 100);
  panel->commands().scrolling().scrollvtimer->OnTimer(panel->commands().scrolling().scrollvtimer);
  ASSERT_EQ(gridView->events.size(), 1);
  EXPECT_EQ(gridView->events[0], std::make_pair(scTrack, 55));
  EXPECT_FALSE(panel->commands().scrolling().scrollvtimer->Enabled());
}

TEST_F(ListCommands, TheQuickSearchNarrowsTheListAfterItsPause) {
  for (const char* call : {"DA1AA", "DL1ABC", "DL5XY", "DLÜ1", "EA3ZZ", "ON4AA"}) {
    table->set(QString::fromUtf8(call));
    ASSERT_TRUE(table->Add());
  }
  bind(true);
  TvqEdit* field = panel->footer().eFooterSuchFeld;
  field->SetText(QStringLiteral("dl"));
  EXPECT_EQ(panel->footer().suchfeldtimer->Interval(), 700);
  EXPECT_TRUE(panel->footer().suchfeldtimer->Enabled());
  panel->footer().suchfeldtimer->OnTimer(panel->footer().suchfeldtimer);
  EXPECT_FALSE(panel->footer().suchfeldtimer->Enabled());
  EXPECT_EQ(data->RecordCount(), 3);  // DL1ABC, DL5XY and DLÜ1
  EXPECT_EQ(currentCall(), QStringLiteral("DL1ABC"));

  // Five characters search at once; an empty field searches everything.
  field->SetText(QStringLiteral("ON4AA"));
  EXPECT_EQ(panel->footer().suchfeldtimer->Interval(), 10);
  panel->footer().suchfeldtimer->OnTimer(panel->footer().suchfeldtimer);
  EXPECT_EQ(data->RecordCount(), 1);
  TKeyCode escape = VK_ESCAPE;
  panel->footer().SuchfeldKeyDown(field, escape, 0);
  EXPECT_EQ(escape, 0);
  EXPECT_TRUE(field->Text().isEmpty());
  EXPECT_EQ(panel->footer().suchfeldtimer->Interval(), 10);
  panel->footer().suchfeldtimer->OnTimer(panel->footer().suchfeldtimer);
  EXPECT_EQ(data->RecordCount(), 6);

  // After the controller's own search every change waits until reset.
  panel->footer().suchfeldtimerintervallgross = true;
  field->SetText(QStringLiteral("E"));
  EXPECT_EQ(panel->footer().suchfeldtimer->Interval(), 2000);
  panel->footer().btnfootersuchereset->Click();
  EXPECT_FALSE(panel->footer().suchfeldtimerintervallgross);
  EXPECT_EQ(panel->footer().suchfeldtimer->Interval(), 10);
  EXPECT_EQ(panel->footer().btnfootersuchereset->Hint(), QStringLiteral("Suche beenden und alle Einträge anzeigen"));

  // The controller's search and its own key.
  QString asked;
  panel->events().OnSuchFeldChange = [&](const QString& s) {
    asked = s;
    return true;
  };
  panel->events().OnSuchFeld2KeyStr = [] { return oStrings->Str2KeyStr(QStringLiteral("XYZ")); };
  field->SetText(QStringLiteral("abc"));
  panel->footer().suchfeldtimer->OnTimer(panel->footer().suchfeldtimer);
  EXPECT_EQ(asked, QStringLiteral("XYZ"));

  // Ctrl+End reaches the list; End alone stays in the field.
  panel->events().OnSuchFeldChange = nullptr;
  panel->events().OnSuchFeld2KeyStr = nullptr;
  data->SetRecNo(0);
  TKeyCode end = VK_END;
  panel->footer().SuchfeldKeyDown(field, end, 0);
  EXPECT_EQ(end, VK_END);
  EXPECT_EQ(row(), 0);
  panel->footer().SuchfeldKeyDown(field, end, ssCtrl);
  EXPECT_EQ(row(), data->RecordCount() - 1);
}

}  // namespace
}  // namespace qy::test
