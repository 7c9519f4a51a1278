// The quick scaling's arithmetic: the percentage steps of the size
// buttons, the scaled font size of the entry fields and the enlargement
// factor it gives.

#include <gtest/gtest.h>

#include "logwindow/model/quick_scaling.h"
#include "tests/fixtures/logwindow/log_model_fixture.h"

namespace qy::test {
namespace {

// From 100 %, six steps each way; at 2 and 1 % the smaller step stays.
TEST(QuickScaleSteps, GrowAndShrinkByAFifthRoundingHalvesToEven) {
  struct Case {
    int start;
    bool larger;
    std::vector<int> expected;
  };
  for (const Case& f : {Case{100, true, {120, 144, 173, 208}}, Case{100, false, {83, 69, 58, 48}},
                        Case{2, false, {2, 2}}, Case{1, false, {1, 1}}, Case{0, true, {120}}}) {
    ToSetupLayout layout;
    layout.ContScalei = f.start;
    layout.ContScaleListe = true;
    std::vector<int> got;
    for (size_t i = 0; i < f.expected.size(); ++i) {
      stepQuickScale(layout, f.larger);
      got.push_back(layout.ContScalei);
    }
    EXPECT_EQ(got, f.expected) << "from " << f.start << (f.larger ? " larger" : " smaller");
  }
}

// Without any switch the step starts from 100 % for the entry fields.
TEST(QuickScaleSteps, WithoutSwitchesTheEntryFieldsAreScaledFrom100) {
  ToSetupLayout layout;
  layout.ContScalei = 250;
  stepQuickScale(layout, true);
  EXPECT_EQ(layout.ContScalei, 120);
  EXPECT_TRUE(layout.ContScaleFelder);
}

TEST(QuickScaleFactors, EnlargementStartsAboveTen) {
  for (const auto& [fsize, a] : std::vector<std::pair<int, double>>{{0, 0}, {10, 0}, {11, 0.08}, {12, 0.16},
                                                                    {15, 0.4}, {20, 0.8}})
    EXPECT_DOUBLE_EQ(getAfaktor(fsize), a) << fsize;
}

TEST(QuickScaleFactors, OtherPartsAndListFollowTheirSwitches) {
  ToSetupLayout layout;
  layout.ContScalei = 144;
  EXPECT_DOUBLE_EQ(otherPartsScale(layout), 1.0);
  EXPECT_DOUBLE_EQ(logListScale(layout), 1.0);
  layout.ContScaleAndere = layout.ContScaleListe = true;
  EXPECT_DOUBLE_EQ(otherPartsScale(layout), 1.44);
  EXPECT_DOUBLE_EQ(logListScale(layout), 1.44);
  layout.ContScalei = 0;
  EXPECT_DOUBLE_EQ(otherPartsScale(layout), 1.0);
  EXPECT_DOUBLE_EQ(logListScale(layout), 1.0);
}

class FontSizeTest : public LogModelTest {};

// The log window's source follows ContScalei only while the entry fields
// are scaled; a project's source its own switches.
TEST_F(FontSizeTest, ScaledByTheChosenSource) {
  ToSetupLayout& layout = *oSetups->getLayout();
  struct Case {
    bool fields;
    int percent;
    int fsize;
    bool edit;
    int expected;
  };
  for (const Case& f : {Case{false, 144, 10, true, 10}, Case{true, 120, 10, true, 12}, Case{true, 144, 10, true, 14},
                        Case{true, 125, 10, true, 12}, Case{true, 150, 0, false, 14}, Case{true, 150, 0, true, 15},
                        Case{true, 0, 10, true, 10}, Case{true, -5, 9, true, 9}}) {
    layout.ContScaleFelder = f.fields;
    layout.ContScalei = f.percent;
    EXPECT_EQ(getFSize(0, f.fsize, nullptr, f.edit), f.expected) << f.percent << " " << f.fsize;
  }
  layout.ContScaleFelder = true;
  layout.ContScalei = 200;
  ProjectScale project;
  project.LEScaleI = 130;
  EXPECT_EQ(getFSize(1, 10, &project, true), 10);
  project.LEScaleFelder = true;
  EXPECT_EQ(getFSize(1, 10, &project, true), 13);
  EXPECT_EQ(getFSize(1, 10, nullptr, true), 10);
  EXPECT_EQ(getFSize(2, 10, &project, true), 10);
}

}  // namespace
}  // namespace qy::test
