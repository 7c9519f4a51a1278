// Hints: shown while the pointer rests on a control whose ShowHint is on
// (taken from the parent while ParentShowHint is), the part before "|".

#include "platform/widgets/builder.h"
#include "platform/widgets/button.h"
#include "platform/widgets/panel.h"
#include "tests/platform/layer_fixture.h"

namespace {

using namespace qy::test;
using Hints = LayerTest;

TEST_F(Hints, ShownWithShowHintFromTheControlOrItsParent) {
  auto* bar = qy::build<TPanel>(form, "panelButtons", form, {0, 0, 300, 40});
  auto* doc = qy::build<TButton>(form, "btndoc", bar, {4, 4, 19, 19});
  doc->SetHint("Dokument suchen|Öffnet den Dateidialog");
  showForm(form);
  EXPECT_EQ(restForHint(doc), "");  // ShowHint is off
  bar->SetShowHint(true);
  EXPECT_TRUE(doc->ShowHint());
  EXPECT_EQ(restForHint(doc), "Dokument suchen");
  doc->SetShowHint(false);  // its own now
  bar->SetShowHint(true);
  EXPECT_EQ(restForHint(doc), "");
  doc->SetParentShowHint(true);
  EXPECT_EQ(restForHint(doc), "Dokument suchen");
}

}  // namespace
