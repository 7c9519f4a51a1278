// The look of a list panel in both layouts: its sort and view menus,
// selectors, fonts, sizes and rounded frame; the sort menu opened by its
// footer button and driven by keys; leaving and re-entering a window part.

#include <gtest/gtest.h>

#include "controls/buttons/vqbitbtn.h"
#include "foundation/forms/vqform.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menus.h"
#include "tests/fixtures/platform/qt_print.h"
#include "tests/fixtures/windows/window_driver.h"
#include "tests/layout/layout_fixture.h"
#include "tests/layout/list_panel_stand_in.h"

namespace qy::test {
namespace {

class BrowserLayout : public LayoutFixture {
 protected:
  // Row 0 takes the headings and column 0 the row numbers, so data starts at cell (1, 1). Row 3,
  // for example, reads 3, DL3ABC, 03.05.2024, 20m. The sort names carry their group in brackets,
  // which matters only while SortListIstGruppiert is set.
  BrowserLayout() {
    form->SetBounds(50, 50, 520, 340);
    brow->menus().tsSortList = {"Rufzeichen (Allgemein)", "Datum (Allgemein)", "Band (Technik)", "Mode (Technik)"};
    brow->menus().SortListIstGruppiert = true;
    brow->menus().tsAnsicht = {"Details", "Kurzliste", "Bilder"};
    for (int c = 0; c < 4; ++c) brow->BrowStringGrid->SetCells(c, 0, QStringList{"", "Rufzeichen", "Datum", "Band"}[c]);
    for (int r = 1; r < 6; ++r) {
      brow->BrowStringGrid->SetCells(0, r, QString::number(r));
      brow->BrowStringGrid->SetCells(1, r, QStringLiteral("DL%1ABC").arg(r));
      brow->BrowStringGrid->SetCells(2, r, QStringLiteral("0%1.05.2024").arg(r));
      brow->BrowStringGrid->SetCells(3, r, QStringLiteral("20m"));
    }
  }
  // Only the form is freed here. The panel was constructed with the form and must not be deleted a
  // second time by a test.
  ~BrowserLayout() override { form->Free(); }

  // Expected sizes go through the form's own height scaling, so they hold at other resolutions
  // too; at 96 pixels per inch 38 units are 38 pixels.
  int hUnits(int n) { return form->Wert2ScreenX(n, eFontFaktorHeight); }
  // The entries of a menu's columns.
  static QList<int> columns(TPopupMenu* menu) {
    QList<int> counts;
    for (int i = 0; i < menu->Items()->Count(); ++i) {
      // A column starts at each item with a break, and also at the first item, which needs no
      // break of its own. Without the i == 0 case, last() would run on an empty list. Breaks at
      // items 10 and 20 of 25 give 10, 10, 5.
      if (i == 0 || menu->Items()->Items(i)->Break() != mbNone) counts.append(0);
      ++counts.last();
    }
    return counts;
  }

  TvqForm* form = createForm<TvqForm>(Application);
  // Declared after form because members are initialised in declaration order and the panel needs
  // the finished form.
  StandInListPanel* brow = new StandInListPanel(form);
};

TEST_F(BrowserLayout, SortAndViewMenusAreMadeOnceWithGroupsColumnsAndSelectors) {
  brow->menus().tsAnsicht.clear();
  for (int i = 0; i < 25; ++i) brow->menus().tsAnsicht << QStringLiteral("Ansicht %1").arg(i);
  brow->menus().tsansichtindex = 3;
  oLayout->BrowserQy4(brow);

  // Grouped entries go in as name and group.
  EXPECT_TRUE(brow->calls.contains("SortlistItemsadd2 Rufzeichen | Allgemein"));
  EXPECT_TRUE(brow->calls.contains("SortlistItemsadd2 Mode | Technik"));
  TPopupMenu* sort = brow->menus().SortlistMenu;
  ASSERT_NE(sort, nullptr);
  EXPECT_EQ(sort->Owner(), brow);
  EXPECT_TRUE(sort->OwnerDraw());
  EXPECT_EQ(sort->AutoHotkeys(), maManual);
  EXPECT_EQ(brow->btnFooterSortListNeu->vqMenue(), sort);
  EXPECT_EQ(brow->calls.count("InitFooterElemente"), 1);

  // 25 views: three columns of 10, 10 and 5 radio items, the current one
  // checked; a choice reaches the panel.
  TPopupMenu* views = brow->menus().AnsichtMenu;
  ASSERT_NE(views, nullptr);
  EXPECT_EQ(columns(views), QList<int>({10, 10, 5}));
  // Item 10 is the eleventh entry: the break sits on the item that opens the new column, not on
  // the last one of the old column.
  EXPECT_EQ(views->Items()->Items(10)->Break(), mbBarBreak);
  EXPECT_TRUE(views->OwnerDraw());
  for (int i = 0; i < 25; ++i) {
    EXPECT_TRUE(views->Items()->Items(i)->RadioItem());
    EXPECT_EQ(views->Items()->Items(i)->Checked(), i == 3) << i;
  }
  EXPECT_EQ(brow->btnFooterAnsichtNeu->vqMenue(), views);
  // Item 7 is not the checked one, so the click is a real change, and the panel receives the
  // view's name rather than its index.
  views->Items()->Items(7)->Click();
  EXPECT_EQ(brow->calls.last(), "AnsichtChange Ansicht 7");
  EXPECT_TRUE(brow->sortVisible);
  EXPECT_TRUE(brow->viewVisible);

  // A second call keeps the menus as they are.
  brow->menus().tsAnsicht << QStringLiteral("Neu");
  // Both lists change between the calls, yet the view menu stays at 25 items although the list now
  // has 26 names. Only the visibility of the selectors is worked out again, so one remaining sort
  // name hides the sort selector.
  brow->menus().tsSortList = {"Rufzeichen"};
  oLayout->BrowserQy4(brow);
  EXPECT_EQ(brow->menus().SortlistMenu, sort);
  EXPECT_EQ(brow->menus().AnsichtMenu, views);
  EXPECT_EQ(views->Items()->Count(), 25);
  EXPECT_FALSE(brow->sortVisible);  // one sort entry
}

TEST_F(BrowserLayout, UngroupedEntriesStayWholeAndSingleViewsHideTheirSelector) {
  brow->menus().SortListIstGruppiert = false;
  brow->menus().tsAnsicht = {"Details"};
  oLayout->BrowserQy4(brow);
  // The bracketed part stays in the name and the group after the bar is empty.
  EXPECT_TRUE(brow->calls.contains("SortlistItemsadd2 Rufzeichen (Allgemein) | "));
  EXPECT_FALSE(brow->viewVisible);
  EXPECT_TRUE(brow->sortVisible);
}

TEST_F(BrowserLayout, TheSortEntryOfTheCurrentKeyIsSelected) {
  // The callback captures base by reference, so each case changes its answers without installing
  // it again.
  int base = 0;
  QList<bool> quietly;
  brow->menus().OnSortList2Key = [&](int i, TKeyStr& low, TKeyStr& high) {
    // Records whether the suppressing flag was set at the moment of each question; a key lookup
    // must not trigger the action of a real sort change.
    quietly << brow->menus().SortList2KeyOhneAction;
    EXPECT_EQ(low.laenge, 0);
    EXPECT_EQ(high.laenge, 0);
    return base + i;
  };
  // In the third case entry 7 answers 65536 + 7 = 65543, whose low 16 bits are 7, so it matches
  // the current key 7. In the second, entry 101 would match but is never asked.
  const struct {
    int base, current, selected;
  } cases[] = {
      {0, 100, 100},  // the last entry asked
      {0, 101, -1},   // none among the first 101
      {65536, 7, 7},  // key numbers compare as 16-bit values
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current);
    base = c.base;
    brow->currentKey = c.current;
    // Reset before each run, so that -1 afterwards means no entry was selected and not a leftover
    // from the case before.
    brow->sortIndex = -1;
    quietly.clear();
    oLayout->BrowserQy4(brow);
    EXPECT_EQ(brow->sortIndex, c.selected);
    EXPECT_FALSE(quietly.contains(false));
    // The flag has to be down again after the call, or later selections by the user would stay
    // without effect.
    EXPECT_FALSE(brow->menus().SortList2KeyOhneAction);
  }
  // Without the key nothing is asked or selected, and the grids take the
  // settings' font once more.
  brow->currentKey = 3;
  brow->sortIndex = -1;
  brow->calls.clear();
  quietly.clear();
  oLayout->BrowserQy4ohneKey(brow);
  EXPECT_EQ(brow->sortIndex, -1);
  EXPECT_TRUE(quietly.isEmpty());
  EXPECT_EQ(brow->calls.count("GridSetFontSettingsX"), 2);
  EXPECT_EQ(brow->calls.last(), "GridSetFontSettingsX");
}

TEST_F(BrowserLayout, NewAndClassicLook) {
  TStringGrid* grid = brow->BrowStringGrid;
  const TGridOptions lines = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
  for (bool neu : {false, true}) {
    SCOPED_TRACE(neu);
    layout().Layoutqy5_intern = neu ? 1 : 0;
    brow->calls.clear();
    // The panel is reused for both looks, so options and parent fonts are put back before each
    // pass; otherwise a result could stem from the previous one.
    grid->SetOptions(lines | goRowSelect);
    brow->BrowDBGrid->SetOptions(dgColLines | dgRowLines);
    grid->SetParentFont(true);
    brow->SortLabel->SetParentFont(true);
    oLayout->BrowserQy4(brow);
    showForm(form);
    saveScreen(form, neu ? QStringLiteral("layout_list_panel_new") : QStringLiteral("layout_list_panel_classic"));

    EXPECT_EQ(brow->qy5layout, neu);
    // The new look removes just the four line flags. goRowSelect is there to show that other
    // options survive.
    EXPECT_EQ(grid->Options(), neu ? TGridOptions(goRowSelect) : (lines | goRowSelect));
    EXPECT_EQ(brow->BrowDBGrid->Options(), neu ? 0u : TDBGridOptions(dgColLines | dgRowLines));
    EXPECT_EQ(grid->RowHeights(0), neu ? 32 : 20);
    EXPECT_EQ(brow->footerpanelheight, hUnits(38));
    EXPECT_EQ(brow->footerpanelobrand, hUnits(6));
    EXPECT_EQ(brow->footerpanelheight, 38);  // at 96 pixels per inch
    EXPECT_EQ(brow->CaptionPanel->BevelOuter(), bvNone);
    EXPECT_EQ(brow->GridUntergrund->BevelOuter(), bvNone);
    EXPECT_FALSE(grid->ParentFont());
    EXPECT_FALSE(brow->BrowDBGrid->ParentFont());
    EXPECT_FALSE(brow->BrowDBListe->ParentFont());
    EXPECT_TRUE(brow->btnFooterSortListNeu->ParentFont());
    EXPECT_FALSE(brow->DoubleBuffered());
    EXPECT_TRUE(grid->DoubleBuffered());
    EXPECT_TRUE(brow->BrowDBGrid->DoubleBuffered());
    EXPECT_FALSE(grid->DefaultDrawing());
    EXPECT_TRUE(brow->calls.contains("GridSetBorderstyle"));
    // The order counts: the panel is resized first and its sorting switched after that, as the
    // last two steps.
    EXPECT_EQ(brow->calls.mid(brow->calls.size() - 2), QStringList({"Resize", "Wechsle_Sortierung"}));

    TLabel* label = brow->SortLabel;
    EXPECT_EQ(label->Caption(), "S&ortierung:");
    EXPECT_FALSE(label->ParentFont());
    EXPECT_EQ(label->Font()->Name(), oSetups->GetFontName());
    EXPECT_EQ(label->Font()->Size(), form->RemFontX(1, nullptr));
    click(label);
    EXPECT_EQ(brow->calls.last(), "SortListNeuOnClick");
  }
}

TEST_F(BrowserLayout, RoundedCornersKeepMarginsAndRoundTheirPanels) {
  brow->SetBorderStyle(bsSingle);
  oLayout->BrowserQy4(brow);
  EXPECT_EQ(brow->BorderStyle(), bsSingle);  // square corners: untouched
  EXPECT_FALSE(brow->BrowDBGrid->AlignWithMargins());

  brow->brAbgerundet = true;
  oLayout->BrowserQy4(brow);
  EXPECT_EQ(brow->BorderStyle(), bsNone);
  // Margins read left, top, right, bottom. Grid and scroll bars each leave one pixel free on the
  // outer sides they touch, for example left and top for the grid, top and right for the vertical
  // bar, so the rounded frame behind them stays visible.
  const struct {
    TControl* control;
    QMargins margins;
  } cases[] = {
      {brow->BrowDBGrid, QMargins(1, 1, 0, 0)},
      {brow->VertScrollBar, QMargins(0, 1, 1, 0)},
      {brow->HorizScrollBar, QMargins(1, 0, 1, 0)},
      {brow->BrowDBListe, QMargins(0, 2, 0, 0)},
      {brow->FooterPanel, QMargins(0, 0, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control->Name().toStdString());
    EXPECT_TRUE(c.control->AlignWithMargins());
    EXPECT_EQ(c.control->Margins(), c.margins);
  }
  EXPECT_EQ(brow->GridUntergrund->Muster, ePaintPSeitenAbgerundetO);
  EXPECT_EQ(brow->FooterPanel->Muster, ePaintPSeitenAbgerundetU);
  EXPECT_EQ(brow->FooterPanel->BevelOuter(), bvNone);
  EXPECT_EQ(brow->FooterPanel->BevelInner(), bvNone);
}

TEST_F(BrowserLayout, TheSortMenuOpensOnItsFooterButtonAndTakesKeys) {
  layout().Layoutqy5_intern = 1;
  brow->menus().DatumZeichen = true;
  oLayout->BrowserQy4(brow);
  showForm(form);
  click(brow->btnFooterSortListNeu);
  // Item 0 is the heading of the first group, so the first real entry is item 1.
  TMenuItem* first = brow->menus().SortlistMenu->Items()->Items(1);
  QWidget* menu = menuShowing(first);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(columns(brow->menus().SortlistMenu), QList<int>({3, 3}));  // a heading and two entries each
  // Down to the heading, the first and the second entry.
  pressKey(menu, Qt::Key_Down);
  pressKey(menu, Qt::Key_Down);
  pressKey(menu, Qt::Key_Down);
  savePicture(menu->grab().toImage(), QStringLiteral("layout_sort_menu"));
  pressKey(menu, Qt::Key_Return);
  // The third key press reaches menu item 2, but the choice is 1: sort entries are counted from
  // zero without the headings.
  EXPECT_EQ(brow->chosenSort, 1);
  EXPECT_EQ(menuShowing(first), nullptr);

  // The view menu in columns.
  for (int i = 3; i < 25; ++i) brow->menus().tsAnsicht << QStringLiteral("Ansicht %1").arg(i);
  // An existing menu is kept, so the pointer must be cleared before BrowserQy4 builds one from the
  // 25 names.
  brow->menus().AnsichtMenu = nullptr;
  oLayout->BrowserQy4(brow);
  brow->menus().AnsichtMenu->Popup(100, 100);
  QWidget* views = menuShowing(brow->menus().AnsichtMenu->Items()->Items(0));
  ASSERT_NE(views, nullptr);
  savePicture(views->grab().toImage(), QStringLiteral("layout_view_menu"));
  brow->menus().AnsichtMenu->CloseMenu();
}

TEST_F(BrowserLayout, LeavingAndReenteringAWindowPart) {
  auto* edit = build<TEdit>(form, "eCall", form, {10, 312, 100, 20});
  auto* other = build<TEdit>(form, "eName", form, {120, 312, 100, 20});
  showForm(form);
  // Gives the form a known active control, so the checks below can tell an unchanged focus from a
  // moved one.
  focus(other);

  // With no target the panel goes into editing, with the panel itself as target it leaves it. The
  // first call gets only the form, so the panel is reached through that.
  oLayout->AusForm(form, nullptr);
  EXPECT_TRUE(brow->editing);
  oLayout->AusForm(form, brow);
  EXPECT_FALSE(brow->editing);

  oLayout->InForm(form, nullptr);
  // A hidden or disabled control cannot take the focus, so InForm has to leave the active control
  // alone in both states and move it only once the edit is visible and enabled.
  edit->SetVisible(false);
  oLayout->InForm(form, edit);
  EXPECT_EQ(form->ActiveControl(), other);
  edit->SetVisible(true);
  edit->SetEnabled(false);
  oLayout->InForm(form, edit);
  EXPECT_EQ(form->ActiveControl(), other);
  edit->SetEnabled(true);
  oLayout->InForm(form, edit);
  EXPECT_EQ(form->ActiveControl(), edit);
  saveScreen(form, QStringLiteral("layout_edit_mode"));
}

}  // namespace
}  // namespace qy::test
