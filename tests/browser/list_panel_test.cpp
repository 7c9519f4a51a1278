// The list panel: its parts, the choice of its view, binding a table,
// rebuilding on a record, refreshing and the close question; the program
// hooks it calls.

#include "browser/panel/vqbrow_panel.h"
#include "controls/edits/vqedit.h"
#include "controls/pictures/pictures.h"
#include "platform/widgets/db_ctrl_grid.h"
#include "platform/widgets/image_list.h"
#include "foundation/program_hooks.h"
#include "foundation/strings/vqstrings.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/speed_button.h"
#include "tests/browser/browser_fixture.h"
#include "tests/fixtures/windows/text_contrast.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

// A view that notes what it was asked.
struct ViewStandIn : TvqBrowView {
  // One rebuild as the view received it. The fourth argument of SetAndUpdateBrowserEx is not kept.
  struct Call {
    QString key;
    int ref;
    enumBrowRefMode mode;
  };
  // The call is noted before the callback runs, so a nested rebuild is listed after the one that
  // caused it, and a call that throws is still on record.
  void SetAndUpdateBrowserEx(const QString& k, int r, enumBrowRefMode m, bool) override {
    calls.append({k, r, m});
    if (during) during();
  }
  // A false answer makes RefreshBrow fall back to a full rebuild.
  bool refresh_Position(bool) override {
    ++refreshes;
    return refreshOk;
  }
  int GetCurrentDatRef() override { return current; }
  // Answers 0 while there is a current record and 1 when there is none. The panel's treatment of
  // reference 0 in an exact rebuild depends on it.
  int GetCurrentRec() override { return current > 0 ? 0 : 1; }
  QList<Call> calls;
  // Runs in the middle of a rebuild, so a test can look at the panel's state there, start another
  // rebuild or throw.
  std::function<void()> during;
  int refreshes = 0;
  bool refreshOk = true;
  int current = 0;
};

// A panel on a form with a recording view in place of the real list. Tests drive the panel and
// then read from the view what reached it; the panel stays unbound until a test calls bind().
class ListPanel : public BrowserTest {
 protected:
  ListPanel() {
    form = createForm<TvqForm>(Application);
    form->SetBounds(100, 100, 480, 300);
    panel = new TvqBrowPanel(form);
    panel->SetName(QStringLiteral("Brow"));
    panel->SetAlign(alClient);
    auto v = std::make_unique<ViewStandIn>();
    // The plain pointer has to be taken before the view is moved into the panel, which owns it
    // from then on.
    view = v.get();
    panel->brLayout = ebrLayoutKurz;
    panel->SetView(eBrowTypDBliste, std::move(v));
  }
  // Runs after the test body, so whatever the panel still refers to at this point must outlive the
  // body's local variables.
  ~ListPanel() override { form->Free(); }
  // keinTest skips the check of the layout against the view menu, which most tests here do not set
  // up.
  void bind(bool keinTest = true) {
    panel->InitBrowser(47, table.get(), 1, false, TKeyStr{}, TKeyStr{}, false, form, true, false,
                       false, keinTest);
  }

  TvqForm* form = nullptr;
  TvqBrowPanel* panel = nullptr;
  ViewStandIn* view = nullptr;
  // Collects the trace lines, from which the tests count how often the window was locked and
  // unlocked.
  TraceLines trace;
};

TEST_F(ListPanel, CreationMakesTheFooterAndAPanelThatAnswersNothing) {
  EXPECT_EQ(panel->CaptionPanel->Height(), 15);
  // The product is cut to a whole number before the 4 is added: a label 13 high gives 19 + 4 = 23.
  EXPECT_EQ(panel->footerpanelheight, int(panel->SortLabel->Height() * 1.5) + 4);
  EXPECT_EQ(panel->FooterPanel->Height(), panel->footerpanelheight);
  EXPECT_EQ(panel->SortLabel->Caption(), QStringLiteral("Sortierung:"));
  EXPECT_FALSE(panel->footer().btnFooternachoben->Visible());
  EXPECT_EQ(panel->footer().btnFooternachoben->Hint(), QStringLiteral("zum ersten Datensatz"));
  EXPECT_EQ(panel->footer().btnFooternachunten->Hint(), QStringLiteral("zum letzten Datensatz"));
  EXPECT_EQ(panel->footer().ImageList->Count(), 4);
  EXPECT_EQ(panel->footer().ImageListHR->Count(), 6);
  for (const char* name : {"SUCH", "BTNENDR", "BTNCLOSE", "BTNCLOSE2"})
    EXPECT_FALSE(resourceBitmap(QString::fromLatin1(name)).isNull()) << name;
  EXPECT_EQ(resourceBitmap(QStringLiteral("BTNCLOSE2")).size(), QSize(60, 15));
  QStringList more;
  // The separator counts as an entry and shows up as a dash.
  for (int i = 0; i < panel->footer().menbrowweitere->Items()->Count(); ++i)
    more << panel->footer().menbrowweitere->Items()->Items(i)->Caption();
  EXPECT_EQ(more, QStringList({"zu erstem Datensatz springen", "zu letztem Datensatz springen", "-",
                               "Ansicht: kurze Liste", "Ansicht: Tabelle", "Ansicht: Liste",
                               "Ansicht: Miniaturbilder"}));

  EXPECT_EQ(panel->GetCurrentKeyNr(), 0);
  EXPECT_EQ(panel->GetCurrentDatRef(), 0);
  // Starts at -1 to show that GetRef writes 0 even when it returns false.
  int ref = -1;
  EXPECT_FALSE(panel->GetRef(ref));
  EXPECT_EQ(ref, 0);
  // Without a table the rebuild ends before it reaches the view or locks the window, as the two
  // checks below confirm.
  panel->SetAndUpdateBrowser(1, eBrowRefExakt, true, QStringLiteral("x"));
  EXPECT_TRUE(view->calls.isEmpty());
  EXPECT_EQ(trace.count(QStringLiteral("Lockwindow")), 0);
}

TEST_F(ListPanel, TheViewFollowsTheDriverAndTheLayout) {
  struct Case {
    enumTreiberTyp driver;
    enumbrLayoutInhalt layout;
    enumBrowTyp view;
  };
  // An ISAM table gets the string grid whatever the layout. With SQLite the layout decides: the
  // long one takes the data grid, the others shown here the list.
  for (const Case& c : {Case{eTreiberIsam, ebrLayoutLang, eBrowTypStringgrid},
                        Case{eTreiberIsam, ebrLayoutKurz, eBrowTypStringgrid},
                        Case{eTreiberSQLite, ebrLayoutLang, eBrowTypDBGrid},
                        Case{eTreiberSQLite, ebrLayoutKurz, eBrowTypDBliste},
                        Case{eTreiberSQLite, ebrLayoutIcons, eBrowTypDBliste},
                        Case{eTreiberSQLite, ebrLayoutListe2, eBrowTypDBliste}}) {
    // Table and panel are made anew for each case, so no view chosen earlier can carry over. The
    // panel is declared last and therefore destroyed before the table it is bound to.
    ToDatSample isamBinder(sampleTable(QStringLiteral("QYISAM")), folder.path());
    TdbSample isam(isamBinder, eTreiberIsam);
    TvqBrowPanel p(form);
    p.brLayout = c.layout;
    // Reports success for the first binding step, so binding goes on to the choice of the view.
    p.events().OnInit_brDats = [] { return true; };
    TdbBase* t = c.driver == eTreiberIsam ? static_cast<TdbBase*>(&isam) : table.get();
    try {
      p.InitBrowser(1, t, 1, false, TKeyStr{}, TKeyStr{}, false, form, true, false, false, true);
    } catch (const std::exception&) {
      // an ISAM table that could not be opened still chose its view
    }
    EXPECT_EQ(p.getBrowTyp(), c.view) << int(c.driver) << " " << int(c.layout);
  }
}

TEST_F(ListPanel, BindingFailuresNameTheirStep) {
  int released = 0;
  panel->events().OnEntf_brDats = [&] { ++released; };
  panel->events().OnInit_brDats = [] { return false; };
  // Set beforehand to show that a failed binding takes the hold back; left standing, it would
  // outlast the error.
  panel->holds().StartOhneAktualisierung = true;
  try {
    bind();
    // Reached only if binding succeeds against expectation; without it the test would pass
    // silently when no exception comes.
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Fehler beim Erstellen der Liste! (FNr 1)");
  }
  // The failed step still calls the release hook, exactly once.
  EXPECT_EQ(released, 1);
  EXPECT_FALSE(panel->holds().StartOhneAktualisierung);

  // A table object without a driver pair.
  class NoDriver : public TdbBase {
   public:
    NoDriver() : TdbBase(eTreiberSQLite) {}
  } none;
  // With the failing hook gone the first step passes, and the error comes from the second, as the
  // number in the message shows.
  panel->events().OnInit_brDats = nullptr;
  try {
    panel->InitBrowser(1, &none, 1, false, TKeyStr{}, TKeyStr{}, false, form, true, false, false,
                       true);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Fehler beim Erstellen der Liste! (FNr 2)");
  }
  EXPECT_FALSE(panel->CanCallLowBrowser());
  // The hook refers to the local counter and dbFeld could still point at the local table object.
  // The panel is freed only after both are gone, so the two links are cut here.
  panel->events().OnEntf_brDats = nullptr;
  panel->dbFeld = nullptr;
}

TEST_F(ListPanel, BindingTestsTheLayoutAgainstTheViewMenuUnlessToldNot) {
  panel->menus().AnsichtMenu = new TPopupMenu(panel);
  for (const char* entry : {"Details", "Balken"}) {
    auto* item = new TMenuItem(panel->menus().AnsichtMenu);
    item->SetCaption(QString::fromLatin1(entry));
    panel->menus().AnsichtMenu->Items()->Add(item);
  }
  // The menu has no entry for the thumbnails. Binding without the test leaves the layout alone,
  // binding with it falls back to the long layout.
  panel->brLayout = ebrLayoutIcons;
  bind(true);
  EXPECT_EQ(panel->brLayout, ebrLayoutIcons);
  bind(false);
  EXPECT_EQ(panel->brLayout, ebrLayoutLang);
  // The first list layout is matched by its configured name. Named like the second menu entry it
  // is kept, and that entry gets the check mark.
  panel->layouts().brLayoutListe1Name = QStringLiteral("Balken");
  panel->brLayout = ebrLayoutListe1;
  bind(false);
  EXPECT_EQ(panel->brLayout, ebrLayoutListe1);
  EXPECT_TRUE(panel->menus().AnsichtMenu->Items()->Items(1)->Checked());
}

TEST_F(ListPanel, RebuildingPassesKeyReferenceAndModeToTheView) {
  addCalls({"DL1ABC", "OE3XYZ"});
  bind();
  // Only the reference is given; the panel looks up the record's key itself, here the call of
  // record 2. The search text is stored in capitals for the marking.
  panel->SetAndUpdateBrowser(2, eBrowRefExakt, true, QStringLiteral("oe3 dl"));
  ASSERT_EQ(view->calls.size(), 1);
  EXPECT_EQ(view->calls[0].key, QStringLiteral("OE3XYZ"));
  EXPECT_EQ(view->calls[0].ref, 2);
  EXPECT_EQ(panel->texts().Suchmarkierung, QStringLiteral("OE3 DL"));

  // For the last record no reference is needed: the -1 reaches the view as 0 with an empty key.
  panel->SetAndUpdateBrowser(-1, eBrowRefLetzte, true, QString());
  EXPECT_TRUE(view->calls[1].key.isEmpty());
  EXPECT_EQ(view->calls[1].ref, 0);
  EXPECT_EQ(view->calls[1].mode, eBrowRefLetzte);

  // No current record: an exact rebuild on reference 0 goes nowhere.
  panel->SetAndUpdateBrowser(0, eBrowRefExakt, true, QString());
  EXPECT_EQ(view->calls[2].mode, eBrowRefNone);
  EXPECT_EQ(view->calls[2].ref, 0);
  // With a current record the same call keeps its exact mode, so reference 0 alone does not cancel
  // the positioning.
  view->current = 1;
  panel->SetAndUpdateBrowser(0, eBrowRefExakt, true, QString());
  EXPECT_EQ(view->calls[3].mode, eBrowRefExakt);
}

TEST_F(ListPanel, NestedRebuildsLockTheWindowOnce) {
  addCalls({"DL1ABC"});
  bind();
  // The trace line names the method and the panel, so locks taken elsewhere do not enter the
  // count.
  const QString lock = QStringLiteral("TScreenSS.Lockwindow TvqBrow.SetAndUpdateBrowser (Brow)");
  const QString unlock = QStringLiteral("TScreenSS.unLockwindow TvqBrow.SetAndUpdateBrowser (Brow)");
  view->during = [&] {
    EXPECT_TRUE(panel->holds().BrowWindowLocked);
    view->during = nullptr;
    panel->SetAndUpdateBrowser(1, eBrowRefExakt, true, QString());
    EXPECT_TRUE(panel->holds().BrowWindowLocked);
    // The inner rebuild has returned, yet the window must stay locked until the outer one is done.
    EXPECT_EQ(trace.count(unlock), 0);
  };
  panel->SetAndUpdateBrowser(1, eBrowRefExakt, true, QString());
  EXPECT_EQ(trace.count(lock), 1);
  EXPECT_EQ(trace.count(unlock), 1);
  EXPECT_FALSE(panel->holds().BrowWindowLocked);

  view->during = [] { throw std::runtime_error("view failed"); };
  EXPECT_THROW(panel->SetAndUpdateBrowser(1, eBrowRefExakt, true, QString()), std::runtime_error);
  // The first unlock belongs to the rebuild above, the second to this one: the lock is released
  // even when the view throws.
  EXPECT_EQ(trace.count(unlock), 2);
  EXPECT_FALSE(panel->holds().BrowWindowLocked);
}

TEST_F(ListPanel, RefreshAndTheCloseQuestion) {
  addCalls({"DL1ABC"});
  bind();
  // While data access is barred, a refresh reports success without asking the view.
  panel->holds().Datenzugriff_gesperrt = true;
  EXPECT_TRUE(panel->RefreshBrow(true));
  EXPECT_EQ(view->refreshes, 0);
  panel->holds().Datenzugriff_gesperrt = false;

  view->current = 1;
  view->refreshOk = false;
  EXPECT_FALSE(panel->RefreshBrow(true));
  // The view could not keep its position, so the panel rebuilds on the current record, while
  // RefreshBrow still returns false.
  ASSERT_EQ(view->calls.size(), 1);
  EXPECT_EQ(view->calls[0].ref, 1);
  EXPECT_EQ(view->calls[0].mode, eBrowRefExakt);

  // Starts as false so that the true below must come from CloseBrow, which agrees without a
  // question while CloseFrage is off.
  bool canClose = false;
  panel->CloseBrow(nullptr, canClose);
  EXPECT_TRUE(canClose);
  EXPECT_TRUE(presenter.messages.isEmpty());
  panel->SetCaption(QStringLiteral("Logbuch"));
  panel->CloseFrage = true;
  // The scripted answer 7 refuses the closing.
  presenter.scriptResult(7);
  panel->CloseBrow(nullptr, canClose);
  EXPECT_FALSE(canClose);
  // The flag is dropped once the question has been put, even though the answer was a refusal.
  EXPECT_FALSE(panel->CloseFrage);
  ASSERT_EQ(presenter.messages.size(), 1);
  EXPECT_EQ(presenter.messages[0].caption, QStringLiteral("Beenden"));
  EXPECT_EQ(presenter.messages[0].text, QStringLiteral("Modul \"Logbuch\" beenden"));
  EXPECT_TRUE(presenter.messages[0].vorgabe);
}

TEST_F(ListPanel, ProgramHooksAnswerAsAProgramWithoutHost) {
  ASSERT_NE(oProgrammFkt, nullptr);
  EXPECT_EQ(oProgrammFkt->GetHauptSkalForm(), nullptr);
  // This call and the next have no result to check; they only have to return without a host behind
  // them.
  oProgrammFkt->SchliesseRechtsCtrl();
  oProgrammFkt->SendeSuchabfrage(47, QStringLiteral("DL"), QStringLiteral("Call like ?"));
  EXPECT_EQ(oProgrammFkt->imagecollectionrechts(), nullptr);
  EXPECT_EQ(oProgrammFkt->GetImageListRechts(form, 16, 0), nullptr);
  // With no image list to look in, the name comes back unchanged.
  EXPECT_EQ(oProgrammFkt->CheckImagenameRechts(nullptr, QStringLiteral("lupe")), QStringLiteral("lupe"));
  oProgrammFkt->SQLMonitor(QStringLiteral("before the main window"));
  oProgrammFkt->setHauptSkalForm(form);
  EXPECT_EQ(oProgrammFkt->GetHauptSkalForm(), form);
  // Taken back because the form is freed with the fixture, while the hooks object is not part of
  // it.
  oProgrammFkt->setHauptSkalForm(nullptr);
  oProgrammFkt->SQLMonitor(QStringLiteral("after the main window"));
  // Replaces the trace monitor with none until the end of the scope, so the last call has nowhere
  // to write and must cope with that.
  Hook<TraceMonitor>::Scope none(nullptr);
  oProgrammFkt->SQLMonitor(QStringLiteral("without a monitor"));
}

}  // namespace
}  // namespace qy::test

namespace qy::test {
namespace {

TEST_F(ListPanel, ABoundPanelOpensOffscreen) {
  addCalls({"DL1ABC", "OE3XYZ", "F5AAA"});
  // A panel of its own with its own list view, in the short list.
  panel->SetVisible(false);
  auto* shown = new TvqBrowPanel(form);
  shown->SetName(QStringLiteral("BrowLog"));
  shown->SetAlign(alClient);
  shown->brLayout = ebrLayoutKurz;
  shown->InitBrowser(47, table.get(), 1, false, TKeyStr{}, TKeyStr{}, false, form, true, false,
                     false, true);
  shown->SetCaption(QStringLiteral("Logbuch"));
  shown->layouts().brLayoutUeberschriftKurz = QStringLiteral("Call[10]/Name");
  // A table object of its own for the row texts, so looking up a row does not move the one the
  // panel is bound to.
  TdbSample rows(binder);
  shown->events().OnBuildRow = [&rows](RowRec& RR) {
    // The marker [10] between call and name matches the one in the heading above. A reference that
    // is not found gives an empty row.
    RR.Row = rows.FindByRef(RR.Ref) ? rows.call() + QStringLiteral("[10]") + shortText(rows.SampleRec_.Name)
                                    : QString();
  };
  showForm(form);
  shown->SetAndUpdateBrowser(refOf(QStringLiteral("F5AAA")), eBrowRefExakt, true, QString());
  processEventsUntil([&] { return shown->GetDBControl()->Showing(); });
  EXPECT_TRUE(shown->GetDBControl()->Showing());
  EXPECT_EQ(shown->GetCurrentDatRef(), refOf(QStringLiteral("F5AAA")));
  const QImage picture(saveScreen(form, QStringLiteral("browser_list_panel")));
  ASSERT_FALSE(picture.isNull());
  // The selected row's texts read on its mark colour as well as the
  // others on white.
  auto* grid = dynamic_cast<TDBCtrlGrid*>(shown->GetDBControl());
  // GetDBControl returns a more general type; the test must stop here if the view's control is not
  // a panel grid.
  ASSERT_NE(grid, nullptr);
  // Panel bounds count from the grid's corner but the picture shows the whole form, so they are
  // shifted by the grid's place in it. Two pixels are then taken off each side to keep the panel's
  // edge out of the measurement.
  const QPoint at = placeIn(form, grid).topLeft();
  for (int row = 0; row < 3; ++row)
    EXPECT_GE(textContrast(picture, grid->GetPanelBounds(row).translated(at).adjusted(2, 2, -2, -2)), 4.5)
        << "row " << row << (row == grid->PanelIndex() ? " (selected)" : "");
  // The callback refers to the local table object, which is gone before the form frees this panel.
  shown->events().OnBuildRow = nullptr;
}

}  // namespace
}  // namespace qy::test
