// Check boxes, radio buttons and radio groups: every change of state tells
// OnClick, whether the operator or the program made it.

#include "platform/widgets/builder.h"
#include "platform/widgets/check_box.h"
#include "tests/fixtures/platform/qt_print.h"
#include "tests/fixtures/windows/picture_checks.h"
#include "tests/platform/layer_fixture.h"

namespace {

using namespace qy::test;
using ChoiceControls = LayerTest;

TEST_F(ChoiceControls, CheckBoxTellsEveryChangeAndTakesClicksAnywhere) {
  auto* box = qy::build<TCheckBox>(form, "checkboxmulti", form, {8, 8, 200, 17}, "unterstrichen");
  box->OnClick = noting("click");
  showForm(form);
  box->SetChecked(true);
  box->SetChecked(true);  // no change, nothing told
  click(box, {190, 8});   // far right of the short caption
  EXPECT_FALSE(box->Checked());
  focus(box);
  pressKey(box, Qt::Key_Space);
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(log, QStringList({"click", "click", "click"}));

  box->SetAllowGrayed(true);
  box->SetState(cbGrayed);
  EXPECT_EQ(box->State(), cbGrayed);
  EXPECT_FALSE(box->Checked());
}

TEST_F(ChoiceControls, RadioButtonsOfOneParentExcludeEachOther) {
  auto* live = qy::build<TRadioButton>(form, "rbLive", form, {8, 8, 0, 0}, "Live");
  auto* late = qy::build<TRadioButton>(form, "rbNachtrag", form, {8, 30, 0, 0}, "Nachtrag");
  live->OnClick = noting("live");
  late->OnClick = noting("late");
  showForm(form);
  live->SetChecked(true);
  click(late);
  EXPECT_FALSE(live->Checked());
  EXPECT_TRUE(late->Checked());
  EXPECT_EQ(log, QStringList({"live", "late"}));
}

TEST_F(ChoiceControls, RadioGroupItemsColumnsAndItemIndex) {
  auto* group = qy::build<TRadioGroup>(form, "rgTeilnahmeart", form, {8, 8, 300, 90}, "Teilnahmeart");
  group->Items()->AddStrings({"Single-OP", "Multi-OP", "SWL", "Checklog"});
  group->SetColumns(2);
  group->OnClick = noting("click");
  showForm(form);
  EXPECT_EQ(group->ItemIndex(), -1);
  group->SetItemIndex(2);
  group->SetItemIndex(2);
  group->SetItemIndex(9);  // beyond the items: none
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_EQ(log, QStringList({"click", "click"}));
  group->Items()->Delete(3);
  EXPECT_EQ(group->Items()->Count(), 3);
  showsNothingByDesign(form);  // a window for the one group
  saveScreen(form, QStringLiteral("platform_radio_group"));
}

}  // namespace
