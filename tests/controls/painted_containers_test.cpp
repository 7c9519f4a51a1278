// The painted scroll box and the button panel.

#include <gtest/gtest.h>

#include "controls/panels/vqpaintbtnpanel.h"
#include "controls/panels/vqpaintscrollbox.h"
#include "foundation/forms/vqform.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/label.h"
#include "tests/controls/controls_fixture.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

class PaintedContainers : public ControlsFixture {
 protected:
  PaintedContainers() { form->SetBounds(40, 40, 420, 320); }
  ~PaintedContainers() override { form->Free(); }
  TvqForm* form = createForm<TvqForm>(Application);
};

TEST_F(PaintedContainers, ScrollBoxTellsEachScrollAndScrollsByTheWheel) {
  auto* box = build<TvqPaintScrollBox>(form, "box", form, {0, 0, 200, 150});
  build<TPanel>(form, "far", box, {300, 400, 50, 50});
  box->SetMuster(ePaintPSeiten);
  EXPECT_EQ(box->Muster(), ePaintPSeiten);
  EXPECT_TRUE(box->DoubleBuffered());
  QStringList seen;
  box->OnScrollVert = [&](TObject* sender) { seen << (sender == box ? QStringLiteral("vert") : QString()); };
  box->OnScrollHorz = [&](TObject*) { seen << QStringLiteral("horz"); };
  showForm(form);
  box->VertScrollBar()->SetPosition(40);
  box->HorzScrollBar()->SetPosition(30);
  turnWheel(box, -120);
  EXPECT_GT(box->VertScrollBar()->Position(), 40);
  EXPECT_EQ(seen, QStringList({QStringLiteral("vert"), QStringLiteral("horz"), QStringLiteral("vert")}));
}

TEST_F(PaintedContainers, ButtonPanelPaintsWithTheLookOfItsState) {
  auto* parent = build<TvqPaintPanel>(form, "parent", form, {0, 0, 300, 200});
  parent->SpezialFuellfarbe = 0x00C08040;
  auto* panel = build<TvqPaintBtnPanel>(form, "panel", parent, {10, 10, 120, 60});
  auto* label = build<TLabel>(form, "label", panel, {5, 5, 60, 20}, QStringLiteral("Übersicht"));
  showForm(form);

  // Without a button pattern: a painted panel, nothing taken.
  grab(panel);
  EXPECT_EQ(panel->SpezialFuellfarbe, 0);

  panel->SetBtnMuster(ePaintBtnVirtGruppe0Rechts);
  panel->SetStyleElements(seClient | seBorder);
  TPaintBtnPanelLook& normal = panel->Looks[ePaintBtnNormal];
  normal.Rahmen = true;
  normal.Rahmenbreite = 2;
  grab(panel);
  EXPECT_TRUE(panel->SpezialRahmenfarbeNutzen);
  EXPECT_EQ(panel->SpezialRahmenBreite, 2);
  EXPECT_EQ(panel->SpezialFuellfarbe, 0x123456);  // no fill
  EXPECT_EQ(panel->Color(), 0x00C08040);                // the parent's fill
  EXPECT_EQ(panel->SpezialUntergrundfarbe, 0x00C08040);
  EXPECT_FALSE(panel->RundungOhneRahmen);  // set for the painting only
  EXPECT_FALSE(panel->StyleElements() & seClient);
  EXPECT_TRUE(panel->OhneFontcolor);
  EXPECT_TRUE(panel->Font()->Style() & fsBold);  // a virtual pattern without the style's font

  // Disabled it paints with the disabled look; an own colour wins.
  panel->SetEnabled(false);
  panel->Looks[ePaintBtnDisabled].SelfFarbe = 0x00E0E0E0;
  panel->Looks[ePaintBtnDisabled].Fuellung = true;
  panel->Looks[ePaintBtnDisabled].FuellFarbe = 0x00808080;
  panel->Looks[ePaintBtnDisabled].Style = true;
  grab(panel);
  EXPECT_EQ(panel->Color(), 0x00E0E0E0);
  EXPECT_EQ(panel->SpezialFuellfarbe, 0x00808080);
  EXPECT_EQ(panel->SpezialRahmenBreite, -1);
  EXPECT_TRUE(panel->StyleElements() & seClient);
  EXPECT_EQ(panel->Zustand(), ePaintBtnNormal);  // the state stays

  // A press on a child acts as a press on the panel, whose state stays normal.
  panel->SetEnabled(true);
  panel->SetElementMouseFktGleichMouseFkt();
  EXPECT_TRUE(label->OnMouseDown && label->OnMouseUp);
  click(label);
  EXPECT_EQ(panel->Zustand(), ePaintBtnNormal);
}

}  // namespace
}  // namespace qy::test
