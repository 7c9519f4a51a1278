// The sort list with its group headings, the selected entry, re-sorting,
// and switching the layout of a list.

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/speed_button.h"
#include "settings/setups.h"
#include "tests/browser/bound_list_fixture.h"

namespace qy::test {
namespace {

// Checks how a list panel's sort menu and view menu follow its state: entries are added under
// headings, the entry matching the current key is ticked, and choosing a layout swaps the view
// that shows the data. Handlers and menus are set before bind(), which fills the sort list through
// OnInitSortList. OnSortList2Key then links an entry's position to a key number, and the tests
// change that key or click entries to see what is ticked or rebuilt.
class SortAndLayout : public BoundList {
 protected:
  QStringList captions() const {
    QStringList c;
    for (int i = 0; i < panel->menus().SortlistMenu->Items()->Count(); ++i)
      c << panel->menus().SortlistMenu->Items()->Items(i)->Caption();
    return c;
  }
  // Counts menu positions, headings included, so in a grouped menu it is not the number of the
  // sort entry.
  TMenuItem* item(int i) const { return panel->menus().SortlistMenu->Items()->Items(i); }
  // Sort entry i is key i + 1.
  void keysByEntry() {
    panel->menus().OnSortList2Key = [](int i, TKeyStr&, TKeyStr&) { return i + 1; };
  }
};

TEST_F(SortAndLayout, GroupedEntriesGoUnderHeadings) {
  panel->menus().SortlistMenu = new TPopupMenu(panel);
  panel->sorting().SortlistItemsadd(QStringLiteral("Datum"), QStringLiteral("A01"));
  panel->sorting().SortlistItemsadd(QStringLiteral("Call"), QStringLiteral("A02"));
  panel->sorting().SortlistItemsadd(QStringLiteral("Band"), QStringLiteral("B03"));
  // The letter of the group picks the heading: both A entries share the first one, and B03 opens
  // the second.
  EXPECT_EQ(captions(), QStringList({"<h>Hauptfelder", "Datum", "Call", "<h>Zusatzfelder", "Band"}));
  EXPECT_FALSE(item(0)->Enabled());
  // The second heading also starts a new menu column.
  EXPECT_EQ(item(3)->Break(), mbBarBreak);
  EXPECT_EQ(item(2)->Break(), mbNone);
  // Tags number the entries without the headings: positions 1, 2 and 4 carry 1, 2 and 3.
  EXPECT_EQ(QList<int>({item(1)->Tag(), item(2)->Tag(), item(4)->Tag()}), QList<int>({1, 2, 3}));
  EXPECT_EQ(panel->menus().tsSortList, QStringList({"Datum", "Call", "Band"}));
  EXPECT_EQ(panel->sorting().SortListItems(3), QStringLiteral("Band"));

  // Ten to a column in an ungrouped menu.
  panel->menus().SortListIstGruppiert = false;
  panel->sorting().Sortlistitemsclear();
  for (int i = 1; i <= 21; ++i) panel->sorting().SortlistItemsadd(QStringLiteral("E%1").arg(i), QString());
  // Positions 10 and 20 are the eleventh and twenty-first entries, so 21 is the smallest number
  // that reaches a third column.
  for (int i = 0; i < 21; ++i) EXPECT_EQ(item(i)->Break() == mbBarBreak, i == 10 || i == 20) << i;

  // Without a menu the group goes into the entry's text.
  TvqBrowPanel bare(form);
  bare.sorting().SortlistItemsadd(QStringLiteral("Datum"), QStringLiteral("A01"));
  EXPECT_EQ(bare.menus().tsSortList, QStringList({"Datum(A01)"}));
  // Asking for the entry gives its plain name again, without the group; the number counts from 1.
  EXPECT_EQ(bare.sorting().SortListItems(1), QStringLiteral("Datum"));
}

TEST_F(SortAndLayout, TheEntryOfTheCurrentKeyIsSelectedAndChoosingItAgainRebuildsNothing) {
  addNumbered(20);
  panel->menus().SortlistMenu = new TPopupMenu(panel);
  panel->events().OnInitSortList = [this] {
    panel->sorting().Sortlistitemsclear();
    for (const char* s : {"Call", "Name", "Datum"})
      panel->sorting().SortlistItemsadd(QString::fromLatin1(s), QString());
  };
  keysByEntry();
  bind();
  EXPECT_TRUE(item(0)->Checked());
  EXPECT_TRUE(panel->sorting().SortlistVisible());
  EXPECT_EQ(panel->btnFooterSortListNeu->Caption(), QStringLiteral("Sortieren nach:|Call"));
  panel->PBrowser->KeyNr = 2;
  // With -1 the panel looks for the entry itself: key 2 belongs to entry 1, as keysByEntry maps i
  // to i + 1.
  panel->SetSortlistItemIndex(-1);
  EXPECT_EQ(panel->sorting().SortlistItemIndex(), 1);
  EXPECT_TRUE(item(1)->Checked());
  // No entry maps to key 7, so every tick has to go.
  panel->PBrowser->KeyNr = 7;
  panel->SetSortlistItemIndex(-1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(item(i)->Checked()) << i;

  panel->PBrowser->KeyNr = 1;
  int headers = 0;
  panel->events().OnSetHeaderFooter = [&] { ++headers; };
  panel->footer().eFooterSuchFeld->SetText(QStringLiteral("K"));
  // No entry is ticked at this point, but entry 0 stands for key 1, which is current again. The
  // click therefore rebuilds nothing and only empties the search field.
  item(0)->Click();
  EXPECT_EQ(headers, 0);
  EXPECT_TRUE(panel->footer().eFooterSuchFeld->Text().isEmpty());
  // Entry 2 stands for key 3, a real change, so the header is set once and the choice is
  // remembered as made by hand.
  item(2)->Click();
  EXPECT_EQ(headers, 1);
  EXPECT_EQ(panel->GetCurrentKeyNr(), 3);
  EXPECT_EQ(panel->sorting().sortlistitemindexmanuell, 2);

  // A list of one order hides its sort button.
  panel->events().OnInitSortList = [this] {
    panel->sorting().Sortlistitemsclear();
    panel->sorting().SortlistItemsadd(QStringLiteral("Call"), QString());
  };
  panel->InitSortList();
  EXPECT_FALSE(panel->sorting().SortlistVisible());
  EXPECT_FALSE(panel->sorting().SortlistEnabled());
  EXPECT_EQ(panel->sorting().SortlistItemIndex(), 0);
}

// A view of the detailed table that notes where it was asked to stand.
struct TableStandIn : TvqBrowView {
  // Only the reference and the mode are noted, which is enough to tell which record the panel
  // wanted to stand on.
  void SetAndUpdateBrowserEx(const QString&, int r, enumBrowRefMode m, bool) override { calls.append({r, m}); }
  QList<std::pair<int, enumBrowRefMode>> calls;
};

TEST_F(SortAndLayout, SwitchingTheLayoutSwitchesTheViewAndBindsAnew) {
  addNumbered(20);
  auto table = std::make_unique<TableStandIn>();
  // The panel takes over the view in SetView, so this plain pointer is kept to read the calls
  // later. The local name table hides the fixture's table up to the end of the test.
  TableStandIn* tableView = table.get();
  panel->SetView(eBrowTypDBGrid, std::move(table));
  panel->brLayout = ebrLayoutLang;
  panel->menus().AnsichtMenu = new TPopupMenu(panel);
  bind();
  panel->InitAnsichtDirekt((1u << ebrLayoutLang) | (1u << ebrLayoutKurz) | (1u << ebrLayoutIcons), ebrLayoutLang);
  // The menu has its own order, in which "Liste" comes before "Details" although the layout shown
  // is "Details".
  EXPECT_EQ(panel->menus().tsAnsicht, QStringList({"Liste", "Details", "Miniaturansicht"}));
  EXPECT_EQ(panel->AnsichtItem(), QStringLiteral("Details"));
  EXPECT_EQ(panel->getBrowTyp(), eBrowTypDBGrid);

  panel->menus().AnsichtMenu->Popup(100, 100);
  ASSERT_TRUE(chooseMenuItem(panel->menus().AnsichtMenu->Items()->Items(0)));
  EXPECT_EQ(panel->brLayout, ebrLayoutKurz);
  EXPECT_EQ(panel->getBrowTyp(), eBrowTypDBliste);
  EXPECT_TRUE(view->DBControl->Visible());
  EXPECT_TRUE(panel->footer().btnFooterbrLayoutKurz->Down());
  EXPECT_TRUE(data->Active());
  EXPECT_EQ(currentCall(), QStringLiteral("K0000"));

  data->SetRecNo(4);
  const int ref = panel->GetCurrentDatRef();
  // Calls noted during binding are dropped, so the last one must come from the switch below.
  tableView->calls.clear();
  panel->ChangebrLayout(ebrLayoutLang, 0, 0, false);
  EXPECT_EQ(panel->getBrowTyp(), eBrowTypDBGrid);
  EXPECT_FALSE(view->DBControl->Visible());
  ASSERT_FALSE(tableView->calls.isEmpty());
  // A reference of 0 in ChangebrLayout keeps the current record; the 7 passed further down
  // overrides it.
  EXPECT_EQ(tableView->calls.last(), std::make_pair(ref, eBrowRefExakt));
  // Back to the short list first, so that the next call is again a change of view.
  panel->ChangebrLayout(ebrLayoutKurz, 0, 0, false);
  panel->ChangebrLayout(ebrLayoutLang, 0, 7, false);
  EXPECT_EQ(tableView->calls.last(), std::make_pair(7, eBrowRefExakt));

  // A screen reader is offered neither the short list nor thumbnails.
  panel->layouts().brLayoutListe1Name = QStringLiteral("Balken");
  // The setting is shared by the whole program and has to be put back below. The check in between
  // is an EXPECT, so a failure there still reaches the reset.
  oSetups->getLayout()->Blinde = true;
  panel->InitAnsichtDirekt(0x3F, ebrLayoutLang);
  EXPECT_EQ(panel->menus().tsAnsicht, QStringList({"Details", "Balken"}));
  oSetups->getLayout()->Blinde = false;
}

TEST_F(SortAndLayout, ASingleOfferedViewIsCheckedAtBinding) {
  addNumbered(3);
  panel->brLayout = ebrLayoutLang;
  panel->menus().AnsichtMenu = new TPopupMenu(panel);
  auto* only = new TMenuItem(panel->menus().AnsichtMenu);
  only->SetCaption(QStringLiteral("Liste"));
  panel->menus().AnsichtMenu->Items()->Add(only);
  // Nothing has called InitAnsichtDirekt, so the panel has only the menu to go by: its single
  // entry "Liste" replaces the detailed layout set above.
  panel->InitBrowser(48, table.get(), 1, false, TKeyStr{}, TKeyStr{}, false, form, true, false, false, false);
  EXPECT_EQ(panel->brLayout, ebrLayoutKurz);
  EXPECT_TRUE(only->Checked());
}

}  // namespace
}  // namespace qy::test
