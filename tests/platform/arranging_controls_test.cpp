// Flow panels and splitters: controls that arrange other controls.

#include "platform/widgets/builder.h"
#include "platform/widgets/flow_panel.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/splitter.h"
#include "tests/platform/layer_fixture.h"

namespace {

using namespace qy::test;
using Arranging = LayerTest;

QList<QPoint> places(const QList<TControl*>& controls) {
  QList<QPoint> result;
  for (TControl* c : controls) result << QPoint(c->Left(), c->Top());
  return result;
}

TEST_F(Arranging, FlowPanelFillsRowsInEitherDirectionAndFollowsItsChildren) {
  auto* flow = qy::build<TFlowPanel>(form, "flow", form, {0, 0, 200, 10});
  flow->SetBevelOuter(bvNone);
  flow->SetAutoSize(true);
  QList<TControl*> boxes;
  for (int i = 0; i < 4; ++i) boxes << qy::build<TPanel>(form, QStringLiteral("b%1").arg(i), flow, {0, 0, 60, 20 + i});
  // 60 + 60 + 60 fit, the fourth wraps below the highest of the row.
  EXPECT_EQ(places(boxes), QList<QPoint>({{0, 0}, {60, 0}, {120, 0}, {0, 22}}));
  EXPECT_EQ(flow->Height(), 22 + 23);
  EXPECT_EQ(flow->Width(), 200);  // AutoSize keeps the width

  flow->SetFlowStyle(fsRightLeftTopBottom);
  EXPECT_EQ(places(boxes), QList<QPoint>({{140, 0}, {80, 0}, {20, 0}, {140, 22}}));

  // A hidden child takes no room; a wider one pushes the others on.
  boxes[1]->Hide();
  EXPECT_EQ(places({boxes[0], boxes[2], boxes[3]}), QList<QPoint>({{140, 0}, {80, 0}, {20, 0}}));
  EXPECT_EQ(flow->Height(), 23);
  boxes[0]->SetWidth(150);
  EXPECT_EQ(places({boxes[0], boxes[2], boxes[3]}), QList<QPoint>({{50, 0}, {140, 20}, {80, 20}}));

  // Margins count for children aligned with margins; without wrapping
  // one row runs on past the edge.
  boxes[2]->SetAlignWithMargins(true);
  boxes[2]->SetMargins(QMargins(5, 4, 5, 4));
  flow->SetFlowStyle(fsLeftRightTopBottom);
  EXPECT_EQ(places({boxes[0], boxes[2], boxes[3]}), QList<QPoint>({{0, 0}, {5, 24}, {70, 20}}));
  flow->SetAutoWrap(false);
  EXPECT_EQ(places({boxes[0], boxes[2], boxes[3]}), QList<QPoint>({{0, 0}, {155, 4}, {220, 0}}));

  // A new child joins the flow; a narrower panel flows anew.
  flow->SetAutoWrap(true);
  auto* late = qy::build<TPanel>(form, "late", flow, {0, 0, 30, 10});
  EXPECT_EQ(places({late}), QList<QPoint>({{130, 20}}));
  flow->SetWidth(150);
  EXPECT_EQ(places({late}), QList<QPoint>({{0, 50}}));
}

TEST_F(Arranging, SplitterResizesTheControlBesideItWithinItsLimits) {
  const struct {
    TAlign align;
    QPoint drag;    // pointer movement in the parent
    int expected;  // the resized control's width or height
  } cases[] = {
      {alLeft, {40, 0}, 140},   {alLeft, {-90, 0}, 30},    // MinSize
      {alRight, {40, 0}, 60},   {alTop, {0, 30}, 130},
      {alBottom, {0, -500}, 267},                          // the client control keeps MinSize
  };
  for (const auto& c : cases) {
    auto* host = qy::build<TPanel>(form, "host", form, {0, 0, 400, 300});
    host->SetBevelOuter(bvNone);
    const bool across = c.align == alTop || c.align == alBottom;
    auto* side = qy::build<TPanel>(form, "side", host, {0, 0, 100, 100}, c.align);
    auto* splitter = qy::build<TSplitter>(form, "splitter", host);
    // A splitter lies after its control in the alignment's order; it comes
    // aligned to the left.
    splitter->SetAlign(alNone);
    splitter->SetBounds(200, 200, 3, 3);
    splitter->SetAlign(c.align);
    if (across) splitter->SetHeight(3);
    auto* client = qy::build<TPanel>(form, "client", host, {}, alClient);
    showForm(form);
    ASSERT_EQ(splitter->ResizeControl(), side) << c.align;
    EXPECT_EQ(splitter->Cursor(), across ? crVSplit : crHSplit);
    int moved = 0;
    splitter->OnMoved = [&](TObject*) { ++moved; };

    splitter->StartDrag(1, 1);
    EXPECT_TRUE(splitter->Dragging());
    EXPECT_EQ(splitter->DragOrigin(), QPoint(1, 1));
    moveMouse(splitter, QPoint(1, 1) + c.drag);
    EXPECT_EQ(across ? side->Height() : side->Width(), c.expected) << c.align;
    EXPECT_GE(across ? client->Height() : client->Width(), 30) << c.align;
    EXPECT_EQ(moved, 0);
    click(splitter, QPoint(1, 1));  // the release ends the drag (the press starts another)
    EXPECT_EQ(moved, 1);
    host->Free();
  }
}

TEST_F(Arranging, SplitterWithoutNeighbourDoesNotDrag) {
  auto* splitter = qy::build<TSplitter>(form, "splitter", form, {10, 0, 3, 100});
  showForm(form);
  splitter->StartDrag(1, 1);
  EXPECT_FALSE(splitter->Dragging());
  EXPECT_EQ(splitter->ResizeControl(), nullptr);
}

}  // namespace
