// The SQL list view's painting around the mouse: the row under the
// pointer, the panels a mouse-over repaint waits for, the sort column of
// list layout 1, the thumbnails drawn once, the header's hover and drag,
// the cells of a marking rectangle and the header's height.

#include <QCursor>
#include <vector>

#include "browser/panel/vqbrow_select.h"
#include "controls/vqgrafik.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/timer.h"
#include "settings/setups.h"
#include "tests/browser/bound_list_fixture.h"

namespace qy::test {
namespace {

constexpr TColor kPlain = clWhite;
constexpr TColor kMouseOver = RGB(0, 200, 200);
constexpr TColor kMarked = RGB(0, 0, 128);

class ListPainting : public BoundList {
 protected:
  void colourRows(bool sortColumn = false) {
    std::array<TDBListeColorSet, 5> sets;
    sets[3].rectbrush = kMouseOver;
    sets[4].rectbrush = kMarked;
    sets[4].font = clWhite;
    view->SetDBListeColor(sets, false, false, sortColumn);
  }
  // List layout 1 with that header, sorted by "Call" (key 1) or "Name"
  // (key 3).
  void listOne(const QString& header) {
    panel->brLayout = ebrLayoutListe1;
    panel->layouts().brLayoutListe1ItemHeight = 50;
    panel->menus().tsSortList = QStringList({"Call", "Name"});
    panel->menus().OnSortList2Key = [](int i, TKeyStr&, TKeyStr&) { return i == 0 ? 1 : 3; };
    panel->layouts().brLayoutListe1Ueberschrift = header;
  }
  void show() {
    showForm(form);
    processEventsUntil([&] { return !view->arrZellen.isEmpty(); });
    grid = view->DBControl;
  }
  // The colour near the top right corner of a panel, away from its text.
  TColor colourOf(int panelIndex) {
    const QRect r = grid->GetPanelBounds(panelIndex);
    return fromQColor(grabClient(grid).pixelColor(r.right() - 5, r.top() + 2));
  }
  void pointAt(int panelIndex) {
    const QPoint at = grid->GetPanelBounds(panelIndex).center();
    QCursor::setPos(grid->ClientToScreen(at));
    moveMouse(grid, at);
  }
  void fireRepaint() {
    ASSERT_TRUE(view->timerinvalidate->Enabled());
    view->timerinvalidate->OnTimer(view->timerinvalidate);
  }

  TvqPaintDBCtrlGrid* grid = nullptr;
};

TEST_F(ListPainting, TheRowUnderThePointerIsPaintedInTheMouseOverColours) {
  addNumbered(10);
  bind();
  colourRows();
  show();
  click(grid, grid->GetPanelBounds(0).center());  // the grid takes the focus
  EXPECT_EQ(colourOf(0), kMarked);
  EXPECT_EQ(colourOf(3), kPlain);

  pointAt(3);
  EXPECT_EQ(view->timerinvalidate->Interval(), 10);
  fireRepaint();
  EXPECT_EQ(colourOf(3), kMouseOver);
  EXPECT_EQ(grid->hotindex, 3);
  EXPECT_FALSE(grid->DrawIndexVorhanden());  // emptied by the paint

  pointAt(5);
  fireRepaint();
  EXPECT_EQ(colourOf(3), kPlain);
  EXPECT_EQ(colourOf(5), kMouseOver);
  EXPECT_EQ(colourOf(0), kMarked);  // the current row stays marked under no pointer
  saveScreen(form, QStringLiteral("browser_list_mouse_over"));

  // Resting on the hot panel only asks for the late full repaint.
  moveMouse(grid, grid->GetPanelBounds(5).center() + QPoint(1, 0));
  EXPECT_EQ(view->timerinvalidate->Interval(), 1000);

  leaveMouse(grid);
  fireRepaint();
  EXPECT_EQ(colourOf(5), kPlain);
}

TEST_F(ListPainting, WhileMouseOverPanelsAreNotedOnlyTheyAndTheCurrentOneArePainted) {
  addNumbered(10);
  QList<int> built;
  panel->events().OnBuildRow = [&](RowRec& RR) {
    built.append(RR.Ref);
    RR.Row = QStringLiteral("row %1").arg(RR.Ref);
  };
  bind();
  show();
  ASSERT_EQ(grid->PanelIndex(), 0);
  ASSERT_GE(grid->PanelCount(), 5);
  built.clear();
  grid->AddDrawIndex(3);
  grabClient(grid);
  std::vector<int> painted(built.cbegin(), built.cend());
  std::sort(painted.begin(), painted.end());
  EXPECT_EQ(painted, (std::vector<int>{refOf(QStringLiteral("K0000")), refOf(QStringLiteral("K0003"))}));
  EXPECT_FALSE(grid->DrawIndexVorhanden());

  built.clear();
  grabClient(grid);  // nothing noted: every panel
  EXPECT_GE(built.size(), 5);
}

TEST_F(ListPainting, TheSortColumnOfListOneIsHighlighted) {
  addNumbered(10);
  listOne(QStringLiteral(" ,4,20;Call,40,200,1;Name,40,200,3"));
  const TColor column = RGB(255, 220, 120);
  oSetups->getLayout()->SpaltenColor_ = std::int32_t(column);
  bind();
  colourRows(true);
  show();
  saveScreen(form, QStringLiteral("browser_list_sort_column"));
  ASSERT_TRUE(view->header().Ueberschriften[1].aktiv);
  const int callMiddle = view->header().Ueberschriften[0].width + view->header().Ueberschriften[1].width / 2;
  const int nameMiddle =
      callMiddle + view->header().Ueberschriften[1].width / 2 + view->header().Ueberschriften[2].width / 2;
  const QImage shot = grabClient(grid);
  const auto at = [&](int x, int panelIndex) {
    return fromQColor(shot.pixelColor(x, grid->GetPanelBounds(panelIndex).top() + 2));
  };
  EXPECT_EQ(at(callMiddle, 2), column);
  // The texts are written on the strip, not on a background of their own.
  EXPECT_EQ(fromQColor(shot.pixelColor(callMiddle, grid->GetPanelBounds(2).center().y())), column);
  EXPECT_EQ(at(nameMiddle, 2), kPlain);
  EXPECT_EQ(at(callMiddle, 0), oGrafik->GetSchattenHSL(column, 0.8f));  // on the current row
  EXPECT_EQ(at(nameMiddle, 0), kMarked);
}

TEST_F(ListPainting, ThumbnailsAreDrawnOnceAndThenCopied) {
  addNumbered(6);
  form->SetBounds(100, 100, 480, 600);
  panel->brLayout = ebrLayoutIcons;
  int built = 0;
  panel->events().OnBuildRow = [&](RowRec& RR) {
    ++built;
    RR.Row = QStringLiteral("K%1[8]Name").arg(RR.Ref);
  };
  bind();
  show();
  ASSERT_GT(built, 0);
  EXPECT_EQ(view->arrBitmap.size(), built);
  const int first = built;
  grid->Invalidate();
  const QImage shot = grabClient(grid);
  EXPECT_EQ(built, first);
  // The copy shows the drawn picture: dark text on the white picture.
  const QRect picture = grid->GetPanelBounds(1);
  ASSERT_TRUE(shot.rect().contains(picture));
  bool ink = false;
  for (int y = picture.top(); y <= picture.bottom() && !ink; ++y)
    for (int x = picture.left(); x <= picture.right() && !ink; ++x) ink = shot.pixelColor(x, y).lightness() < 100;
  EXPECT_TRUE(ink);
  saveScreen(form, QStringLiteral("browser_thumbnails"));

  // Read anew, records may have changed: drawn again.
  panel->SetAndUpdateBrowser(-1, eBrowRefErste, true, QString());
  grabClient(grid);
  EXPECT_GT(built, first);
}

TEST_F(ListPainting, TheHeaderShowsTheSectionUnderThePointerAndHandsOnADraggedSection) {
  addNumbered(3);
  listOne(QStringLiteral(" ,4,20;Call,30,200,1;Name,30,200,3;Loc,30,200"));
  bind();
  show();
  TBrowListHeaderPanel* header = view->header().DBListeHeaderPanel;
  ASSERT_TRUE(header->Visible());
  const auto sectionPoint = [&](int entry) {
    int left = view->paging().linksstart;
    for (int i = 0; i < entry; ++i) left += view->header().Ueberschriften[std::size_t(i)].width;
    return QPoint(left + 3, 3);
  };
  const auto colourAt = [&](int entry) { return fromQColor(grabClient(header).pixelColor(sectionPoint(entry))); };
  const TColor plain = colourAt(3);

  moveMouse(header, sectionPoint(2));
  EXPECT_EQ(view->header().HeaderMouseOverIndex, 3);
  // A sorting column: the blue, in its shade on which white reads.
  EXPECT_EQ(colourAt(2), oGrafik->readableBackground(RGB(28, 163, 236)));
  EXPECT_GE(oGrafik->contrastRatio(colourAt(2), clWhite), 4.5);
  saveScreen(form, QStringLiteral("browser_list_header_hover"));
  moveMouse(header, sectionPoint(3));
  EXPECT_EQ(view->header().HeaderMouseOverLastIndex, 3);
  EXPECT_EQ(colourAt(3), plain);  // no order and no moving of columns
  view->SpaltenverschiebenErlaubt();
  header->Invalidate();
  EXPECT_NE(colourAt(3), plain);
  leaveMouse(header);
  EXPECT_EQ(view->header().HeaderMouseOverIndex, 0);
  EXPECT_EQ(colourAt(2), plain);

  // A dragged section goes to the controller; the list is not re-sorted.
  std::vector<std::pair<int, int>> moves;
  view->HeaderDragDrop = [&](int from, int to) { moves.emplace_back(from, to); };
  drag(header, sectionPoint(2) + QPoint(5, 0), sectionPoint(1) + QPoint(5, 0));
  EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{2, 1}}));
  EXPECT_EQ(panel->GetCurrentKeyNr(), 1);
  EXPECT_TRUE(view->header().Ueberschriften[2].aktiv);  // rebuilt
  click(header, sectionPoint(2) + QPoint(5, 0));  // a click still sorts
  EXPECT_EQ(panel->GetCurrentKeyNr(), 3);
}

TEST_F(ListPainting, AMarkingRectangleCollectsThePanelsItTouches) {
  addNumbered(8);
  bind();
  TvqPaintDBCtrlGrid* g = view->DBControl;
  g->SetColCount(2);
  const int pw = g->PanelWidth(), ph = g->PanelHeight();
  view->arrZellen.clear();
  for (int i = 0; i < 6; ++i) view->arrZellen.append(TZellenArrayCtrl{i, 100 + i, false, {}});
  struct Case {
    QRect max, now;
    std::vector<std::pair<int, bool>> cells;  // hrowID, in the current rectangle
  };
  const QRect none(-50, -50, 1, 1);
  for (const Case& c : {Case{QRect(5, 5, 10, 10), none, {{100, false}}},
                        Case{QRect(5, 5, 10, 2 * ph - 10), QRect(5, ph + 5, 10, 10), {{100, false}, {102, true}}},
                        Case{QRect(pw - 5, 5, 10, 10), QRect(pw - 5, 5, 10, 10), {{100, true}, {101, true}}},
                        Case{none, none, {}}}) {
    std::vector<std::pair<int, bool>> got;
    for (const TZellenArrayCtrl& z :
         view->ErstelleArrMarkierungImBereich(c.max.left(), c.max.top(), c.max.right(), c.max.bottom(), c.now.left(),
                                              c.now.top(), c.now.right(), c.now.bottom()))
      got.emplace_back(z.hrowID, z.mark);
    EXPECT_EQ(got, c.cells) << c.max.left() << "," << c.max.top();
  }
}

TEST_F(ListPainting, ARectangleDraggedOverTheListMarksTheRowsItCovers) {
  addNumbered(10);
  bind();
  panel->Browinternselect->internselect = eInternSelectIntern;
  show();
  TvqBrowSelect& select = *panel->Browinternselect;
  click(grid, grid->GetPanelBounds(0).center());
  EXPECT_EQ(panel->modes, QList<int>({3}));  // the clicked row is marked
  const int clearedBefore = panel->cleared;
  drag(grid, grid->GetPanelBounds(1).center(), grid->GetPanelBounds(3).center());
  EXPECT_GT(panel->cleared, clearedBefore);  // a press on an unmarked row starts afresh
  EXPECT_EQ(select.anzmarkiert(), 3);
  for (const char* call : {"K0001", "K0002", "K0003"}) EXPECT_TRUE(select.istmarkiert_FindRef(refOf(QString::fromLatin1(call)))) << call;
  EXPECT_FALSE(select.istmarkiert_FindRef(refOf(QStringLiteral("K0004"))));
  EXPECT_FALSE(select.internselect_rect_vis);  // the release ended the rectangle

  // Down to the fourth row and back up to the third while the button is
  // held: the fourth leaves the rectangle and its mark goes.
  const auto centre = [&](int i) { return grid->GetPanelBounds(i).center(); };
  view->BrowGridMouseDown(mbLeft, ssLeft, centre(5).x(), centre(5).y());
  view->BrowGridMouseMove(ssLeft, centre(7).x(), centre(7).y());
  EXPECT_TRUE(select.istmarkiert_FindRef(refOf(QStringLiteral("K0007"))));
  view->BrowGridMouseMove(ssLeft, centre(6).x(), centre(6).y());
  EXPECT_TRUE(select.istmarkiert_FindRef(refOf(QStringLiteral("K0006"))));
  EXPECT_FALSE(select.istmarkiert_FindRef(refOf(QStringLiteral("K0007"))));
}

// Sized to the height the panel names for some rows, list layout 1 shows
// that many rows between its heads and its footer; a pixel lower, one
// row fewer.
TEST_F(ListPainting, ThePanelsHeightForRowsShowsThemBetweenHeadsAndFooter) {
  addNumbered(10);
  listOne(QStringLiteral(" ,4,20;Call,40,200,1;Name,60,300"));
  bind();
  show();
  panel->SetAlign(alNone);
  for (const int rows : {2, 3, 6}) {
    const int height = panel->HoeheFuerZeilen(rows);
    for (const auto& [h, shown] : {std::pair{height, rows}, std::pair{height - 1, rows - 1}}) {
      panel->SetBounds(0, 0, panel->Width(), h);
      processEventsUntil([&] { return !panel->resizing().TimerResizeEnabled(); });
      EXPECT_EQ(view->DBControl->RowCount(), shown) << h;
      EXPECT_GE(view->DBControl->ClientHeight(), shown * view->DBControl->PanelHeight()) << h;
      EXPECT_TRUE(view->header().DBListeHeaderPanel->Visible()) << h;
    }
  }
}

TEST_F(ListPainting, TheHeaderIsLargeOrFollowsTheRowHeight) {
  addNumbered(3);
  bind();
  struct Case {
    bool large;
    int rowHeight;
    double factor, scale;
    int height;
  };
  for (const Case& c : {Case{true, 20, 1.25, 1.0, 40}, Case{false, 0, 1.0, 1.0, 30}, Case{false, 20, 1.0, 1.0, 30},
                        Case{false, 20, 1.25, 1.0, 38}, Case{false, 20, 1.25, 1.2, 45}}) {
    view->SetDefaultRowHeightFaktor(c.rowHeight, c.scale, c.factor);
    const int before = view->header().DBListeHeaderPanel->Height();
    bool resized = false;
    view->SetDBListeHeaderPanelGroesse(c.large, resized);
    EXPECT_EQ(view->header().DBListeHeaderPanel->Height(), c.height) << c.large << " " << c.factor << " " << c.scale;
    EXPECT_EQ(resized, before != c.height);
    EXPECT_EQ(view->header().headpanelklein, !c.large);
  }
  EXPECT_FALSE(find<TSpeedButton>(panel, QStringLiteral("Closebutton"))->Glyph().isNull());
  EXPECT_FALSE(panel->footer().Closebutton2->Glyph().isNull());
}

}  // namespace
}  // namespace qy::test
