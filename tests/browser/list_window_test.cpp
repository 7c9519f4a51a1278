// A bound list offscreen, driven through the window layer: its layouts
// through the view menu and keys, and its footer in both looks with the
// search field, the reset button and Delete.

#include "controls/edits/vqedit.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/timer.h"
#include "tests/browser/bound_list_fixture.h"

namespace qy::test {
namespace {

// Binds a list panel to generated records, shows it in a form, and works it as a user would,
// through menus, keys and clicks. The helpers only store captions and handlers in the panel, and
// the tests call them before bind(), which is when the panel reads them. Actions that finish
// through timers or queued events are followed by processEventsUntil, and only then are the panel,
// the data set and the stored records compared.
class ListWindow : public BoundList {
 protected:
  // Each row is built from its reference alone: a separate TdbSample looks up RR.Ref, so building
  // rows does not depend on the record the test's own table object holds.
  void rowsShowCallAndName() {
    panel->layouts().brLayoutUeberschriftKurz = QStringLiteral("Call[8]/Name");
    panel->events().OnBuildRow = [this](RowRec& RR) {
      TdbSample probe(binder);
      probe.FindByRef(RR.Ref);
      RR.Row = probe.call() + QStringLiteral("[8]") + qy::shortText(probe.SampleRec_.Name);
    };
  }
  void twoSortEntries() {
    panel->menus().SortlistMenu = new TPopupMenu(panel);
    panel->events().OnInitSortList = [this] {
      // The handler runs again at each binding, and the footer test binds twice, so without
      // clearing first the entries would double.
      panel->sorting().Sortlistitemsclear();
      panel->sorting().SortlistItemsadd(QStringLiteral("Call"), QString());
      panel->sorting().SortlistItemsadd(QStringLiteral("Name"), QString());
    };
    // Entry 0 sorts by key 1 and entry 1 by key 3; the two numberings are not the same.
    panel->menus().OnSortList2Key = [](int i, TKeyStr&, TKeyStr&) { return i == 0 ? 1 : 3; };
  }
  // Finds the entry by its caption, since its position depends on which layouts are offered. An
  // ASSERT in here leaves only this helper, so callers check brLayout again themselves.
  void chooseView(const QString& caption, enumbrLayoutInhalt layout) {
    TMenuItem* items = panel->menus().AnsichtMenu->Items();
    panel->menus().AnsichtMenu->Popup(150, 150);
    for (int i = 0; i < items->Count(); ++i)
      if (items->Items(i)->Caption() == caption) {
        ASSERT_TRUE(chooseMenuItem(items->Items(i)));
      }
    processEventsUntil([&] { return panel->brLayout == layout; });
  }
};

TEST_F(ListWindow, LayoutsThroughTheViewMenuAndPagingByKeys) {
  addNumbered(120);
  rowsShowCallAndName();
  panel->layouts().brLayoutListe1Name = QStringLiteral("Balken");
  panel->layouts().brLayoutListe1ItemHeight = 50;
  panel->menus().AnsichtMenu = new TPopupMenu(panel);
  bind();
  // Each offered layout is one bit of the mask. The list starts in ebrLayoutKurz and that case
  // comes last in the loop, so every choice is a real change of layout.
  panel->InitAnsichtDirekt((1u << ebrLayoutKurz) | (1u << ebrLayoutIcons) | (1u << ebrLayoutListe1), ebrLayoutKurz);
  showForm(form);
  struct Case {
    const char* view;
    enumbrLayoutInhalt layout;
    const char* picture;
  };
  for (const Case& c : {Case{"Miniaturansicht", ebrLayoutIcons, "browser_layout_thumbnails"},
                        Case{"Balken", ebrLayoutListe1, "browser_layout_list1"},
                        Case{"Liste", ebrLayoutKurz, "browser_layout_short"}}) {
    chooseView(QString::fromLatin1(c.view), c.layout);
    EXPECT_EQ(panel->brLayout, c.layout) << c.view;
    // All three layouts are drawn by the same kind of view, which is why view->DBControl serves
    // for each of them.
    EXPECT_EQ(panel->getBrowTyp(), eBrowTypDBliste);
    data->SetRecNo(0);
    focus(view->DBControl);
    // Page Down keeps one row in sight. With 6 rows of 3 columns it moves (6 - 1) * 3 = 15
    // records, and Down adds one row of 3, giving 18 and so K0018. The 120 records must outnumber
    // rows times columns.
    const int page = (view->DBControl->RowCount() - 1) * view->DBControl->ColCount();
    pressKey(view->DBControl, Qt::Key_PageDown);
    pressKey(view->DBControl, Qt::Key_Down);
    const int expected = page + view->DBControl->ColCount();
    EXPECT_EQ(panel->GetCurrentDatRef(), refOf(QStringLiteral("K%1").arg(expected, 4, 10, QChar(u'0')))) << c.view;
    pressKey(view->DBControl, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(panel->GetCurrentDatRef(), refOf(QStringLiteral("K0119"))) << c.view;
    pressKey(view->DBControl, Qt::Key_Home, Qt::ControlModifier);
    // Waiting for the first record also puts the list back at its top before the picture is taken.
    processEventsUntil([&] { return panel->GetCurrentDatRef() == refOf(QStringLiteral("K0000")); });
    EXPECT_FALSE(saveScreen(form, QString::fromLatin1(c.picture)).isEmpty());
  }
}

TEST_F(ListWindow, TheFooterInBothLooksSearchesResetsAndDeletes) {
  addNumbered(25);
  rowsShowCallAndName();
  twoSortEntries();
  panel->layouts().brLayoutListe1Name = QStringLiteral("Balken");
  for (bool neu : {false, true}) {
    // Apart from the form's width, this mask is the only setting that differs between the two
    // passes.
    panel->layouts().brLayoutSet = neu ? 0x3Fu : (1u << ebrLayoutLang) | (1u << ebrLayoutKurz);
    bind(true);
    showForm(form);
    panel->resizing().resizeerzwingen = true;
    form->SetBounds(100, 100, 520 + (neu ? 100 : 0), 360);
    processEventsUntil([&] { return panel->footer().eFooterSuchFeld->Visible(); });
    TvqEdit* field = panel->footer().eFooterSuchFeld;
    ASSERT_TRUE(field->Visible());

    focus(field);
    EXPECT_EQ(panel->footer().suchfeldgross, neu);  // the new look enlarges the focused field
    typeText(field, QStringLiteral("k001"));
    EXPECT_EQ(panel->footer().suchfeldtimer->Interval(), 700);
    // The lower-case "k001" finds K0010 to K0019. The record deleted in the first pass lies
    // outside that range, so both passes expect ten.
    processEventsUntil([&] { return data->RecordCount() == 10; });  // after the search timer
    EXPECT_EQ(data->RecordCount(), 10) << neu;  // K0010 ... K0019
    EXPECT_EQ(currentCall(), QStringLiteral("K0010"));
    // A picture taken while the resize timer is still pending could show the footer half arranged.
    processEventsUntil([&] { return !panel->resizing().TimerResizeEnabled(); });
    EXPECT_FALSE(saveScreen(form, neu ? QStringLiteral("browser_footer_new") : QStringLiteral("browser_footer_classic"))
                     .isEmpty());
    if (neu) {
      // One frame around picture, field and buttons: its top edge runs
      // unbroken, and the field inside draws no edge of its own.
      const QImage footer = grab(panel->FooterPanel);
      const QRect frame = panel->footer().shapefootersucheklein->BoundsRect();
      // QRect::right() is the last column inside the frame, so both corner columns are left out:
      // with left 10 and width 50, columns 11 to 58 are compared.
      for (int x = frame.left() + 1; x < frame.right(); ++x)
        ASSERT_EQ(footer.pixelColor(x, frame.top()), footer.pixelColor(frame.left() + 1, frame.top())) << x;
      EXPECT_EQ(field->BorderStyle(), bsNone);
    } else {
      // The one-line classic row: the button shows the entry alone after
      // its label "Sortierung:".
      EXPECT_EQ(panel->btnFooterSortListNeu->Caption(), QStringLiteral("Call"));
    }

    ASSERT_TRUE(panel->footer().btnfootersuchereset->Visible());
    click(panel->footer().btnfootersuchereset);
    // The table is not refilled between the passes, so the second one starts with 24 records after
    // the first one's deletion.
    processEventsUntil([&] { return data->RecordCount() == 25 - (neu ? 1 : 0); });
    EXPECT_TRUE(field->Text().isEmpty());
    EXPECT_EQ(data->RecordCount(), 25 - (neu ? 1 : 0));

    // Delete on the list asks, and Yes removes the record.
    focus(view->DBControl);
    data->SetRecNo(3);
    // Kept before the key press, because afterwards the current row is a different record.
    const QString call = currentCall();
    // The answer must be waiting before Delete is pressed, as the question is asked and answered
    // within pressKey.
    presenter.scriptResult(6);
    pressKey(view->DBControl, Qt::Key_Delete);
    ASSERT_FALSE(presenter.messages.isEmpty());
    EXPECT_EQ(presenter.messages.last().text, QStringLiteral("Löschen \"Datensatz\""));
    EXPECT_EQ(refOf(call), 0);
    EXPECT_EQ(data->RecordCount(), 24 - (neu ? 1 : 0));
  }
}

}  // namespace
}  // namespace qy::test
