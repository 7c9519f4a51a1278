/*
 * Checks the layout object against real forms and controls: the layout generation it reports
 * through a hook, which components styleweg reaches, and how bounds and fonts marked with another
 * pixels per inch return to the form's. The tests build controls with child() on the fixture's
 * form, call oLayout and read the controls back. Owner and parent are chosen separately, because
 * styleweg goes by the owner while fonts are inherited from the parent.
 */
#include <gtest/gtest.h>

#include "platform/widgets/check_box.h"
#include "platform/widgets/form.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/panel.h"
#include "tests/layout/layout_fixture.h"

namespace qy::test {
namespace {

class LayoutObject : public LayoutFixture {
 protected:
  // A destructor body runs before the base class's members are destroyed, so the services in scope
  // are still up while the form frees what it owns.
  ~LayoutObject() override { form->Free(); }

  template <class C>
  C* child(TWinControl* parent, TComponent* owner = nullptr) {
    auto* control = new C(owner ? owner : form);
    control->SetParent(parent);
    return control;
  }

  TForm* form = createForm<TForm>(Application);
};

TEST_F(LayoutObject, IsTheLayoutAccessAndFollowsTheGenerationSetting) {
  EXPECT_EQ(Hook<LayoutAccess>::installed(), oLayout);
  // Any value but 0 counts as on. The setting is changed after the hook was installed, so it has
  // to be read at each call.
  for (std::uint8_t value : {0, 1, 7}) {
    layout().Layoutqy5_intern = value;
    EXPECT_EQ(Hook<LayoutAccess>::get().layoutQy5(), value != 0);
    EXPECT_FALSE(oLayout->layoutTL5());
  }
}

TEST_F(LayoutObject, StylewegWalksOwnershipNotParenthood) {
  auto* owned = child<TPanel>(form);
  auto* menu = new TPopupMenu(form);
  // On the form, but owned elsewhere: not reached.
  TComponent elsewhere(nullptr);
  auto* foreign = child<TPanel>(form, &elsewhere);
  // Owned by the form, but on another form: reached.
  TForm* other = createForm<TForm>(Application);
  auto* away = child<TPanel>(other, form);
  oLayout->styleweg(form);
  EXPECT_FALSE(owned->ParentBackground());
  EXPECT_FALSE(away->ParentBackground());
  EXPECT_TRUE(foreign->ParentBackground());
  EXPECT_EQ(menu->AutoHotkeys(), maManual);
  // elsewhere is a local and ends before the fixture's form does, so its panel is taken off the
  // form first.
  foreign->SetParent(nullptr);
  other->Free();
}

TEST_F(LayoutObject, ChildrenAndFontsTakeTheFormsPixelsPerInch) {
  form->SetBounds(0, 0, 600, 400);
  form->Font()->SetHeight(-12);
  auto* outer = child<TPanel>(form);
  outer->SetBounds(10, 10, 300, 200);
  auto* inner = child<TPanel>(outer);
  inner->SetBounds(20, 20, 100, 50);
  outer->ScaleForPPI(144);  // as if created on a monitor of 144 pixels per inch
  // The factor is 144 / 96 = 1.5: 20 becomes 30, and 100 x 50 becomes 150 x 75.
  ASSERT_EQ(inner->BoundsRect(), QRect(30, 30, 150, 75));
  ASSERT_EQ(inner->PixelsPerInch(), 144);

  oLayout->styleweg(form);  // a form's styleweg ends with AnpassungPixelsPerInch
  EXPECT_EQ(outer->PixelsPerInch(), 96);
  EXPECT_EQ(inner->PixelsPerInch(), 96);
  EXPECT_EQ(outer->BoundsRect(), QRect(10, 10, 300, 200));
  EXPECT_EQ(inner->BoundsRect(), QRect(20, 20, 100, 50));
  EXPECT_EQ(inner->Font()->PixelsPerInch(), 96);
}

TEST_F(LayoutObject, FontsOfAnotherPixelsPerInchAreReinheritedOrRescaled) {
  form->Font()->SetHeight(-12);
  auto* inheriting = child<TPanel>(form);
  auto* own = child<TPanel>(form);
  own->Font()->SetHeight(-16);
  auto* label = child<TLabel>(own);
  label->Font()->SetHeight(-20);
  auto* parentLabel = child<TLabel>(form);
  auto* box = child<TCheckBox>(form);  // no rule for check boxes
  // Only the fonts are marked here. ParentFont has to stay on for inheriting, or it would test the
  // rescaling instead.
  for (TControl* c : QList<TControl*>{inheriting, own, label, parentLabel, box}) c->Font()->SetPixelsPerInch(144);
  ASSERT_TRUE(inheriting->ParentFont());

  oLayout->AnpassungPixelsPerInch(form);
  // Re-inherited: the form's font again.
  EXPECT_EQ(inheriting->Font()->PixelsPerInch(), 96);
  EXPECT_EQ(inheriting->Font()->Height(), -12);
  EXPECT_EQ(parentLabel->Font()->PixelsPerInch(), 96);
  EXPECT_EQ(parentLabel->Font()->Height(), -12);
  // Rescaled: the new pixels per inch, the same pixel height.
  EXPECT_EQ(own->Font()->PixelsPerInch(), 96);
  EXPECT_EQ(own->Font()->Height(), -16);
  EXPECT_EQ(label->Font()->PixelsPerInch(), 96);  // a label nested in a panel
  EXPECT_EQ(label->Font()->Height(), -20);
  EXPECT_EQ(box->Font()->PixelsPerInch(), 144);
}

}  // namespace
}  // namespace qy::test
