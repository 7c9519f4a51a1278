// Fonts, row heights, column widths and the row hint the panel hands to its
// views, and the column layout text of a list.

#include "platform/widgets/grid.h"
#include "settings/setups.h"
#include "tests/browser/bound_list_fixture.h"

namespace qy::test {
namespace {

using ListSettings = BoundList;

TEST_F(ListSettings, FontsAreRegularAndCourierIsCourierNew) {
  addNumbered(3);
  bind();
  TWinControl* list = view->DBControl;
  for (const auto& [asked, set] : {std::pair{"courier", "Courier New"}, std::pair{"COURIER", "Courier New"},
                                   std::pair{"Courier New", "Courier New"}, std::pair{"Arial", "Arial"}}) {
    panel->GridSetFontSettingsX(QString::fromLatin1(asked), 11, fsBold);
    EXPECT_EQ(list->Font()->Name(), QString::fromLatin1(set)) << asked;
    EXPECT_EQ(list->Font()->Style(), TFontStyles{}) << asked;
    EXPECT_EQ(list->Font()->Size(), 11);
  }
  // No name: the settings' font and size; a zoom scales the size.
  panel->GridSetFontSettingsX(QString(), 0, TFontStyles{});
  EXPECT_EQ(list->Font()->Name(), oSetups->GetFontName());
  EXPECT_EQ(list->Font()->Size(), oSetups->GetFontsize());
  panel->ScaleBrow(2.0);
  EXPECT_EQ(list->Font()->Size(), 2 * oSetups->GetFontsize());
}

TEST_F(ListSettings, TheRowFactorFollowsTheListAndTheSettings) {
  oSetups->getLayout()->Layoutqy5_intern = 1;
  struct Case {
    int id;
    int altUndLog;
    bool grossAllg;
    double factor;
  };
  for (const Case& c : {Case{47, 0, true, 1.25}, Case{47, 1, false, 1.4}, Case{47, 2, false, 1.7},
                        Case{47, 3, false, 2.2}, Case{47, 9, false, 1.0}, Case{48, 2, true, 1.7},
                        Case{48, 2, false, 1.25}}) {
    panel->BrowID = c.id;
    oSetups->getLayout()->zeilenabstandAltUndLog = c.altUndLog;
    oSetups->getLayout()->zeilenabstandgrossAllg = c.grossAllg;
    EXPECT_DOUBLE_EQ(panel->rowSpacing().GetRowHeightFaktor(), c.factor) << c.id << " " << c.altUndLog;
  }
  // The classic look counts every list as narrow.
  oSetups->getLayout()->Layoutqy5_intern = 0;
  panel->BrowID = 48;
  EXPECT_TRUE(panel->rowSpacing().BrowHatEngeZeilen());
}

TEST_F(ListSettings, TheSqlListKeepsNoColumnWidthsAndItsHintFollowsTheRecord) {
  addNumbered(3);
  bind();
  EXPECT_EQ(panel->GridColWidths(5, true, false), 0);
  panel->texts().lwHeader = QStringLiteral("Call;Name");
  EXPECT_EQ(panel->GridColWidths(1, true, true), 0);

  // The hint of a row shows its text and goes when the record is gone.
  const int ref = refOf(QStringLiteral("K0001"));
  view->arrZellen = {TZellenArrayCtrl{1, ref, false, QStringLiteral("K0001{0,80};")}};
  view->hint().HintRef = ref;
  view->hint().lastMouseX = 10;
  panel->rowHint().ShowRowHint(true);
  ASSERT_NE(panel->rowHint().brHintPanel, nullptr);
  EXPECT_TRUE(panel->rowHint().brHintPanel->Visible());
  EXPECT_EQ(panel->rowHint().brHintLabel->Caption(), QStringLiteral("K0001"));
  erase(QStringLiteral("K0001"));
  panel->rowHint().ShowRowHint(true);
  EXPECT_FALSE(panel->rowHint().brHintPanel->Visible());
}

TEST_F(ListSettings, TheColumnLayoutTextNamesKeyLayoutAndWidths) {
  TraceLines trace;
  panel->BrowID = 12;
  panel->brLayout = ebrLayoutLang;
  panel->columnLayout().RegArr.aktKey = 2;
  panel->columnLayout().RegArr.Spalten[1][0] = 80;
  panel->columnLayout().RegArr.Spalten[1][1] = 120;
  // The key is the page engine's; without one the stored key counts.
  QString expected = QStringLiteral("0-0-0-:-80-120-:-");
  for (int k = 3; k <= 50; ++k) expected += QStringLiteral(":-");
  EXPECT_EQ(panel->columnLayout().speicher_in_registry(), expected);
  EXPECT_EQ(1, trace.count(QStringLiteral("InReg Liste12:FS(1)") + expected));
  panel->freeohnespalten = true;
  EXPECT_EQ(panel->columnLayout().speicher_in_registry(), QStringLiteral("0-0-0-"));

  // Reading a text back; a list without id reads and builds nothing.
  panel->freeohnespalten = false;
  panel->columnLayout().lese_aus_registry(QStringLiteral("2-0-0-:-80-120-:-"));
  EXPECT_EQ(panel->columnLayout().RegArr.aktKey, 2);
  EXPECT_EQ(panel->columnLayout().RegArr.Spalten[1][1], 120);
  panel->BrowID = 0;
  panel->columnLayout().lese_aus_registry(QStringLiteral("2-0-0-:-80-"));
  EXPECT_EQ(panel->columnLayout().RegArr.Spalten[1][0], 0);
  EXPECT_TRUE(panel->columnLayout().speicher_in_registry().isEmpty());

  // A list offering list 1 and the short list, not the table, starts in list 1.
  addNumbered(2);
  CountingPanel lists(form);
  lists.layouts().brLayoutSet = (1u << ebrLayoutListe1) | (1u << ebrLayoutKurz);
  lists.InitBrowser(30, table.get(), 1, false, TKeyStr{}, TKeyStr{}, false, form, true, false, false, true);
  EXPECT_EQ(lists.brLayout, ebrLayoutListe1);
}

}  // namespace
}  // namespace qy::test
