/*
 * Checks how a TZevLinie places and colours itself from the controls and the parent it is given.
 * Each test starts from a fresh form with a label, a field and the line on one panel, sets the
 * line's owners or parent, and reads back its bounds or pen colour.
 */
#include <gtest/gtest.h>

#include "foundation/forms/zevlinie.h"
#include "platform/widgets/form.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "tests/fixtures/foundation/window_fixture.h"
#include "tests/fixtures/platform/qt_print.h"

namespace {

class LineShape : public qy::test::WindowFixture {
 protected:
  LineShape() {
    panel->SetParent(form);
    panel->SetBounds(0, 0, 400, 200);
    label->SetParent(panel);
    // Before the bounds, so that the text and font can't change the 80 by 13 the expected numbers
    // rest on.
    label->SetAutoSize(false);
    label->SetBounds(16, 40, 80, 13);
    field->SetParent(panel);
    field->SetBounds(120, 40, 150, 21);
    line->SetParent(panel);
  }

  // Must stay the first member: the initializers below run in declaration order and pass it on.
  TForm* form = qy::createForm<TForm>(Application);
  TPanel* panel = new TPanel(form);
  TLabel* label = new TLabel(form);
  TPanel* field = new TPanel(form);
  TZevLinie* line = new TZevLinie(form);
};

constexpr TColor kLightGrey = static_cast<TColor>(0x02EFEFEF);

TEST_F(LineShape, TiesTheLabelToItsField) {
  line->SetOwnerLeft(label);
  line->SetOwnerRight(field);
  // Moved from 40: 4 pixels are now free above and below the label within the field's 21.
  EXPECT_EQ(label->Top(), 44);
  // Ends at 16 + 98 = 114, 6 before the field.
  EXPECT_EQ(line->BoundsRect(), QRect(16, 60, 98, 1));

  line->SetOwnerRight(nullptr);  // the label alone: its width and 10 more
  EXPECT_EQ(line->BoundsRect(), QRect(16, 60, 90, 1));
  line->SetOwnerLeft(nullptr);
  line->SetOwnerRight(field);  // the field alone: from 10 before it
  EXPECT_EQ(line->BoundsRect(), QRect(110, 60, 160, 1));

  // Made 2 high by the window scaling, 1 again at the next placing.
  line->SetHeight(2);
  line->SetOwnerLeft(label);
  EXPECT_EQ(line->Height(), 1);
}

TEST_F(LineShape, SilverOnAWhitePanelLightGreyElsewhere) {
  line->Update();
  EXPECT_EQ(line->Pen()->Color(), kLightGrey);
  panel->SetColor(clWhite);
  line->Update();
  EXPECT_EQ(line->Pen()->Color(), clSilver);
  auto* box = new TGroupBox(form);
  box->SetParent(form);
  box->SetColor(clWhite);
  line->SetParent(box);
  line->Update();
  EXPECT_EQ(line->Pen()->Color(), clSilver);
  line->SetParent(form);
  form->SetColor(clWhite);  // a white form is neither panel nor group box
  line->Update();
  EXPECT_EQ(line->Pen()->Color(), kLightGrey);
}

TEST_F(LineShape, ForgetsAControlThatIsDestroyed) {
  line->SetOwnerLeft(label);
  line->SetOwnerRight(field);
  field->Free();
  EXPECT_EQ(line->OwnerRight(), nullptr);
  line->Update();
  // Same as for the label alone, which stays at 44.
  EXPECT_EQ(line->BoundsRect(), QRect(16, 60, 90, 1));
}

}  // namespace
