// The list grids (the control grid of the data list, the data grid of the
// grid view) and the splitter with its grips.

#include <gtest/gtest.h>

#include <QCursor>
#include <stdexcept>

#include "controls/bildressourcen.h"
#include "controls/grids/vqmousedbgrid.h"
#include "controls/grids/vqpaintdbcgrids.h"
#include "controls/grids/vqsplitter.h"
#include "controls/panels/vqtranspanel.h"
#include "foundation/forms/vqform.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/image.h"
#include "platform/widgets/timer.h"
#include "tests/controls/controls_fixture.h"
#include "tests/fixtures/windows/picture_checks.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

// Drives real controls on a shown form and checks geometry, repaint bookkeeping, mouse handling
// and the drag start. The fixture gives each test a form and a row source of twelve made-up
// records; the two tests that need records hand the grid a pointer to it. That source can be told
// to throw when the record changes, before the record number is touched. Several checks depend on
// order: a control must be painted, shown or aligned before its answer is read, and the real
// cursor is moved as well as mouse events sent.
class Rows : public RowSource {
 public:
  int RecordCount() const override { return 12; }
  int RecNo() const override { return recNo; }
  void SetRecNo(int r) override {
    if (failing) throw std::runtime_error("no data set");
    recNo = r;
  }
  int FieldCount() const override { return 2; }
  QString FieldName(int f) const override { return f == 0 ? QStringLiteral("CALL") : QStringLiteral("BAND"); }
  QString Text(int r, int f) const override { return f == 0 ? QStringLiteral("DL%1XY").arg(r) : QStringLiteral("20m"); }
  int recNo = 0;
  bool failing = false;
};

class ListGrids : public ControlsFixture {
 protected:
  ListGrids() {
    form->SetBounds(40, 40, 640, 420);
    form->SetColor(clWhite);
  }
  // The destructor body runs before the members are destroyed, so the form and the grids on it are
  // gone while rows, whose address some grids hold, still exists.
  ~ListGrids() override { form->Free(); }

  TvqForm* form = createForm<TvqForm>(Application);
  Rows rows;
};

TEST_F(ListGrids, ControlGridFitsItsPanelsAndNotesPanelsForRepainting) {
  auto* grid = new TvqPaintDBCtrlGrid(form);
  grid->SetParent(form);
  grid->SetColCount(3);
  grid->SetPanelHeight(40);
  const struct {
    QSize size;
    int panelWidth, rows;
  } cases[] = {{{300, 200}, 94, 5}, {{300 + 17, 39}, 100, 1}, {{10, 10}, 1, 1}};
  // With vertical orientation 17 pixels go off the width before it is shared by three columns:
  // (300 - 17) / 3 gives 94, (317 - 17) / 3 gives 100. Rows are the height over 40, so 200 gives
  // 5. Width 10 and heights 39 and 10 would come to nothing or less, and both results stop at 1.
  for (const auto& c : cases) {
    grid->SetBounds(0, 0, c.size.width(), c.size.height());
    EXPECT_EQ(grid->PanelWidth(), c.panelWidth) << c.size.width();
    EXPECT_EQ(grid->RowCount(), c.rows) << c.size.width();
  }
  // Turning the grid moves the 17 pixels from the width to the height: 300 / 3 is 100 and (217 -
  // 17) / 40 is 5.
  grid->SetOrientation(goHorizontal);
  grid->SetBounds(0, 0, 300, 200 + 17);
  EXPECT_EQ(grid->PanelWidth(), 100);
  EXPECT_EQ(grid->RowCount(), 5);

  // Each index once, as index + 1; the eleventh is dropped.
  EXPECT_FALSE(grid->DrawIndexVorhanden());
  grid->AddDrawIndex(4);
  // A repeated index must not use up a slot; if it did, drawindex[1] would hold 5 and not 11.
  grid->AddDrawIndex(4);
  for (int i = 10; i < 20; ++i) grid->AddDrawIndex(i);
  EXPECT_TRUE(grid->DrawIndexVorhanden());
  EXPECT_EQ(grid->drawindex[0], 5);
  EXPECT_EQ(grid->drawindex[1], 11);
  EXPECT_EQ(grid->drawindex[9], 19);  // index 18; 19 found no slot
}

TEST_F(ListGrids, ThePanelUnderThePointerCountsOnceItIsNoLongerTheHotOne) {
  auto* grid = new TvqPaintDBCtrlGrid(form);
  grid->SetParent(form);
  grid->SetPanelHeight(50);
  grid->SetBounds(10, 10, 317, 300);  // one column of six panels
  grid->SetRowSource(&rows);
  showForm(form);
  const auto pointAt = [grid](int panel) {
    // This moves the real cursor and sends no mouse event. Both arguments of
    // CanDrawZeileUnterMouse stay 0 in every call, so its answer follows the cursor and the last
    // painted state.
    QCursor::setPos(grid->ClientToScreen(grid->GetPanelRect(panel).center()));
  };
  // Panel 0 was painted as hot: the pointer on it asks for nothing.
  grid->hotindex = 0;
  grabClient(grid);
  pointAt(0);
  EXPECT_FALSE(grid->CanDrawZeileUnterMouse(0, 0));
  pointAt(2);
  EXPECT_TRUE(grid->CanDrawZeileUnterMouse(0, 0));
  // The pointer moved to panel 2, which the browser paints as hot now;
  // back on panel 0, that one counts again.
  grid->hotindex = 2;
  grid->DrawZeileUnterMouse(0, 0);
  grabClient(grid);
  EXPECT_FALSE(grid->CanDrawZeileUnterMouse(0, 0));
  pointAt(0);
  EXPECT_TRUE(grid->CanDrawZeileUnterMouse(0, 0));
  // The grid starts at 10, 10 in the form, so this point lies outside both the grid and the form's
  // client area, and no panel can count.
  QCursor::setPos(grid->ClientToScreen(QPoint(-20, -20)));
  EXPECT_FALSE(grid->CanDrawZeileUnterMouse(0, 0));
}

TEST_F(ListGrids, DataGridOpensNoEditorAndKeepsItsRowHeight) {
  auto* grid = new TvqMouseDBGrid(form);
  grid->SetParent(form);
  grid->SetBounds(10, 10, 500, 300);
  grid->SetRowSource(&rows);
  grid->Columns(0)->Title.Alignment = taCenter;
  QStringList seen;
  grid->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { seen << QStringLiteral("down"); };
  grid->OnMouseEnter = [&](TObject*) { seen << QStringLiteral("enter"); };
  showForm(form);
  EXPECT_EQ(grid->ScrollBars(), ssHorizontal);  // never a vertical scroll bar

  clickCell(grid, 1, 3);
  clickCell(grid, 1, 3);  // the current cell again
  // Row 0 holds the titles and record numbers start at 0, so a click in row 3 selects record 2.
  EXPECT_EQ(rows.recNo, 2);
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_EQ(seen, QStringList({QStringLiteral("down"), QStringLiteral("down")}));  // the handler once a press
  // An error of the data set in the grid's own handling stays there.
  rows.failing = true;
  clickCell(grid, 1, 5);
  // The third entry shows that the handler still runs when SetRecNo throws, and reaching this line
  // shows that the exception did not leave the click.
  EXPECT_EQ(seen.size(), 3);
  rows.failing = false;

  grid->SetDefaultRowheightalt(30);
  EXPECT_EQ(grid->DefaultRowHeight(), 30);
  EXPECT_EQ(grid->GetDefaultRowHeight_alt(), 30);
  EXPECT_EQ(grid->RowHeights(0), form->Wert2ScreenX(32, eFontFaktorHeight));
  grid->Columns(1)->SetWidth(120);  // the grid's own layout chooses its heights, the grid puts them back
  EXPECT_EQ(grid->DefaultRowHeight(), 30);
  EXPECT_EQ(grid->RowHeights(0), 32);
  // With this flag set, the height that the layout picks after a width change is kept; while it
  // was false, 30 came back.
  grid->nAnpassungDefaultrowheight = true;
  grid->Columns(1)->SetWidth(140);
  const int chosen = grid->DefaultRowHeight();
  EXPECT_NE(chosen, 30);  // what the grid chose stays
  // The current height is no longer 30 here, so the 30 must come from the value remembered by
  // SetDefaultRowheightalt. The title row now follows it: 30 x 1.2 = 36.
  grid->ReSetDefaultRowHeightalt();
  EXPECT_EQ(grid->DefaultRowHeight(), 30);
  EXPECT_EQ(grid->RowHeights(0), 36);  // 1.2 times

  grid->MouseRow = 4;
  grid->SetEnabled(false);
  moveMouse(grid, QPoint(50, 50));
  EXPECT_EQ(seen.size(), 3);  // no enter while disabled
  grid->SetEnabled(true);
  saveScreen(form, QStringLiteral("controls_mouse_db_grid"));
}

TEST_F(ListGrids, SplitterGripsSitOnBothPanelsAndStartTheDrag) {
  const struct {
    TAlign align;
    const char* first;   // the client-aligned panel's grip
    const char* second;  // the other panel's grip
    // The 0 marks the direction along the splitter, where the test puts in the grip's middle; the
    // other part is the fixed distance across it.
    QPoint firstPress, secondPress;  // where a press starts the drag, across the splitter
  } cases[] = {
      {alTop, "imgbtnanfasseru32", "imgbtnanfassero32", {0, -2}, {0, 2}},
      {alBottom, "imgbtnanfassero32", "imgbtnanfasseru32", {0, 2}, {0, -2}},
      {alLeft, "imgbtnanfasserr32", "imgbtnanfasserl32", {-2, 0}, {2, 0}},
      {alRight, "imgbtnanfasserl32", "imgbtnanfasserr32", {2, 0}, {-2, 0}},
  };
  auto* store = createForm<TFormBildressourcen>(Application);
  for (const auto& c : cases) {
    auto* host = build<TPanel>(form, "host", form, {}, alClient);
    auto* side = build<TPanel>(form, "side", host, {0, 0, 150, 120}, c.align);
    auto* splitter = build<TvqSplitter>(form, "splitter", host);
    // Alignment is switched off so that the splitter can be moved inward past the side panel, and
    // then on again so that it docks beside that panel. With alTop, for example, the panel ends at
    // 120 and the splitter comes from 300.
    splitter->SetAlign(alNone);
    splitter->SetBounds(300, 300, 5, 5);
    splitter->SetAlign(c.align);
    auto* client = build<TPanel>(form, "client", host, {}, alClient);
    showForm(form);
    splitter->ErstelleAnfasser();
    ASSERT_EQ(splitter->panel1.get(), client);
    ASSERT_EQ(splitter->panel2.get(), side);
    TvqTransPanel* p1 = splitter->p1;
    TvqTransPanel* p2 = splitter->p2;
    ASSERT_TRUE(p1 && p2);
    EXPECT_EQ(p1->Parent(), client);
    // The cast is unchecked: the grip's first child has to be its TImage, which is also the
    // control clicked further down.
    const auto picture = [](TvqTransPanel* grip) { return static_cast<TImage*>(grip->Controls(0))->Picture()->image(); };
    EXPECT_EQ(picture(p1), store->Bild(QString::fromLatin1(c.first))->Picture()->image());
    EXPECT_EQ(picture(p2), store->Bild(QString::fromLatin1(c.second))->Picture()->image());
    EXPECT_EQ(p1->BoundsRect().size(), QSize(32, 32));
    // Each grip at the far end of its panel's edge, touching the splitter.
    const QRect splitterOnScreen(splitter->ClientToScreen(QPoint(0, 0)), splitter->BoundsRect().size());
    for (TvqTransPanel* grip : {p1, p2}) {
      const QRect onScreen(grip->ClientToScreen(QPoint(0, 0)), grip->BoundsRect().size());
      // A top or bottom splitter runs across the window, so its grips are measured at the right
      // edge; the others are measured at the bottom edge.
      const bool across = c.align == alTop || c.align == alBottom;
      EXPECT_EQ(across ? onScreen.right() : onScreen.bottom(),
                across ? grip->Parent()->ClientToScreen(QPoint(grip->Parent()->Width() - 1, 0)).x()
                       : grip->Parent()->ClientToScreen(QPoint(0, grip->Parent()->Height() - 1)).y());
      // Neighbouring rectangles share no pixel: a panel ending at 119 and a splitter starting at
      // 120 do not intersect. Growing the grip by one pixel makes touching count.
      EXPECT_TRUE(onScreen.adjusted(-1, -1, 1, 1).intersects(splitterOnScreen)) << c.align;
    }

    EXPECT_FALSE(p1->Visible());
    splitter->ZeigeAnfasser(true);
    EXPECT_TRUE(p1->Showing() && p2->Showing());
    for (bool first : {true, false}) {
      TvqTransPanel* grip = first ? p1 : p2;
      click(grip->Controls(0));
      ASSERT_TRUE(splitter->Dragging()) << c.align;
      const QPoint middle = splitter->ScreenToClient(grip->ClientToScreen(QPoint(16, 16)));
      const QPoint press = first ? c.firstPress : c.secondPress;
      // For alTop the client's grip gives (middle.x, -2), for alLeft (-2, middle.y), in the
      // splitter's coordinates.
      const QPoint expected = press.x() == 0 ? QPoint(middle.x(), press.y()) : QPoint(press.x(), middle.y());
      EXPECT_EQ(splitter->DragOrigin(), expected) << c.align;
      click(splitter);  // let go
    }
    if (c.align == alTop) {
      showsNothingByDesign(client);  // the panels stand in for a window's parts
      saveScreen(form, QStringLiteral("controls_splitter_grips"));
    }
    // The grips are hidden first, as otherwise the refused call below could not be told from one
    // that showed them.
    splitter->ZeigeAnfasser(false);
    EXPECT_FALSE(p2->Visible());
    side->Hide();
    splitter->ZeigeAnfasser(true);  // refused while a panel is hidden
    EXPECT_FALSE(p1->Visible());
    splitter->EntferneAnfasser();
    // The splitter's own pointer is asked, since the local p1 still holds the old address.
    EXPECT_EQ(splitter->p1.get(), nullptr);
    // Freeing the host takes its child panels and the splitter along, so the next alignment starts
    // on an empty form.
    host->Free();
  }
  store->Free();
}

TEST_F(ListGrids, SplitterWatchesThePointerWhileItHovers) {
  auto* host = build<TPanel>(form, "host", form, {}, alClient);
  build<TPanel>(form, "side", host, {0, 0, 150, 120}, alLeft);
  auto* splitter = build<TvqSplitter>(form, "splitter", host);
  splitter->SetLeft(200);
  showForm(form);
  splitter->MitMuster(true);
  EXPECT_TRUE(splitter->HatMuster());
  EXPECT_TRUE(splitter->Beveled());
  // Cursor and mouse event are put at the same point, so the splitter sees the pointer over it
  // whether it reads the event or the cursor.
  QCursor::setPos(splitter->ClientToScreen(QPoint(1, 10)));
  moveMouse(splitter, QPoint(1, 10));
  ASSERT_NE(splitter->Timer, nullptr);
  EXPECT_EQ(splitter->Timer->Interval(), 50);
  // Aktiv changes on a timer tick, so the event loop has to run before it can be checked.
  EXPECT_TRUE(processEventsUntil([&] { return splitter->Aktiv; }));
  QCursor::setPos(splitter->ClientToScreen(QPoint(40, 10)));
  leaveMouse(splitter);
  EXPECT_TRUE(processEventsUntil([&] { return !splitter->Aktiv; }));
  EXPECT_FALSE(splitter->Timer->Enabled());
  splitter->MitMuster(false);
  EXPECT_FALSE(splitter->OnMouseEnter);
}

}  // namespace
}  // namespace qy::test
