// Combo boxes, list boxes and check list boxes: which changes tell their
// handlers and in which order, sorting, and owner-drawn items.

#include <QImage>

#include "platform/widgets/builder.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/list_box.h"
#include "tests/fixtures/platform/qt_print.h"
#include "tests/platform/layer_fixture.h"

namespace {

using namespace qy::test;
using ListControls = LayerTest;

// Sets changes made by the program, which stay silent, against choices made by the operator, which
// run the handlers. The list closes before the choice is told, so a handler of click or change
// already finds it closed.
TEST_F(ListControls, ComboBoxTellsTheOperatorsChoicesOnly) {
  auto* combo = qy::build<TComboBox>(form, "cbBand", form, {8, 8, 120, 0});
  combo->SetStyle(csDropDownList);
  combo->Items()->SetText("80m\r\n40m\r\n20m");
  combo->OnClick = noting("click");
  combo->OnChange = noting("change");
  combo->OnDropDown = noting("drop down");
  combo->OnCloseUp = noting("close up");
  showForm(form);

  combo->SetItemIndex(0);  // the program's choice: nothing told
  EXPECT_TRUE(log.isEmpty());
  chooseItem(combo, 2);
  EXPECT_EQ(combo->Text(), "20m");
  EXPECT_EQ(log, QStringList({"drop down", "close up", "click", "change"}));

  log.clear();
  // OnChange is still assigned, so its absence from the log below shows that OnSelect replaces it
  // and does not run beside it.
  combo->OnSelect = noting("select");  // OnSelect takes the place of OnChange
  focus(combo);
  pressKey(combo, Qt::Key_Up);
  EXPECT_EQ(combo->ItemIndex(), 1);
  // The key moves the choice from 2 to 1 without opening the list, so neither drop down nor close
  // up is told.
  EXPECT_EQ(log, QStringList({"click", "select"}));
}

TEST_F(ListControls, EditableComboBoxTypesAndKeepsItsTextOverItemChanges) {
  auto* combo = qy::build<TComboBox>(form, "cbMode", form, {8, 8, 120, 0});
  combo->SetSorted(true);
  for (const QString& mode : {QStringLiteral("SSB"), QStringLiteral("cw"), QStringLiteral("RTTY"), QStringLiteral("CW")})
    combo->Items()->Add(mode);
  // The order ignores case: by character codes cw would come last, after SSB. Two entries that
  // differ in case alone are both kept.
  EXPECT_EQ(combo->Items()->toStringList(), QStringList({"cw", "CW", "RTTY", "SSB"}));
  combo->OnChange = noting("change");
  showForm(form);
  focus(combo);
  typeText(combo, "FT8");
  EXPECT_EQ(combo->Text(), "FT8");
  // One change for each character typed, not one for the finished text.
  EXPECT_EQ(log, QStringList({"change", "change", "change"}));
  // The typed text belongs to no item, so taking an item away must leave it alone.
  combo->Items()->Delete(0);
  EXPECT_EQ(combo->Text(), "FT8");
  combo->SetText("PSK");
  EXPECT_EQ(log.size(), 3);  // set by the program: not told
}

TEST_F(ListControls, ListBoxClicksSelectionsAndPositions) {
  auto* list = qy::build<TListBox>(form, "listband", form, {8, 8, 120, 120});
  list->Items()->AddStrings({"160m", "80m", "40m"});
  list->OnClick = noting("click");
  list->OnDblClick = noting("dblclick");
  showForm(form);

  list->SetItemIndex(1);
  EXPECT_TRUE(log.isEmpty());
  clickItem(list, 2);
  EXPECT_EQ(list->ItemIndex(), 2);
  // Moving the selection by key is told as a click too, the second one in the log.
  pressKey(list, Qt::Key_Up);
  EXPECT_EQ(list->ItemIndex(), 1);
  doubleClick(list, list->ItemRect(0).center());
  // The double click adds two entries, a click for its first press and then the double click
  // itself.
  EXPECT_EQ(log, QStringList({"click", "click", "click", "dblclick"}));
  EXPECT_EQ(list->ItemAtPos(list->ItemRect(2).center(), true), 2);
  // The point lies below the last item. Asked for existing items alone, the list answers -1;
  // otherwise it answers 3, the position just after the last item, where a new one would go.
  EXPECT_EQ(list->ItemAtPos(QPoint(5, 110), true), -1);
  EXPECT_EQ(list->ItemAtPos(QPoint(5, 110), false), 3);

  list->SetMultiSelect(true);
  list->SetSelected(0, true);
  list->SetSelected(2, true);
  // In a multiple selection SetSelected adds to what is selected, so item 2 does not replace item
  // 0, and item 1 is not counted.
  EXPECT_EQ(list->SelCount(), 2);
}

// A press selects before it is told: the new selection follows the press,
// so a handler of the press can mark where the selection came from. Items
// the program takes away tell nothing.
TEST_F(ListControls, ListBoxTellsAPressedSelectionAfterThePressAndNoProgramChange) {
  auto* list = qy::build<TListBox>(form, "listcall", form, {8, 8, 120, 120});
  list->Items()->AddStrings({"DL1ABC", "N0CALL", "OE3XYZ"});
  list->OnClick = noting("click");
  list->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { log << "down"; };
  showForm(form);
  clickItem(list, 1);
  EXPECT_EQ(log, QStringList({"down", "click"}));

  log.clear();
  // This takes away the very item the click selected, so the selection is lost without OnClick
  // being run.
  list->Items()->Delete(1);
  list->SetItemIndex(0);
  list->Clear();
  EXPECT_TRUE(log.isEmpty());
}

// The mouse held down over other items: a list that drags its items keeps
// the item the press took up, and hears the moves; a plain list follows.
TEST_F(ListControls, ListBoxThatDragsKeepsThePressedItemWhileTheMouseIsHeld) {
  auto* list = qy::build<TListBox>(form, "listtags", form, {8, 8, 120, 120});
  list->Items()->AddStrings({"APP_LOG_MBR", "STATE", "CQZ", "ITUZ"});
  list->OnMouseMove = [this](TObject*, TShiftState, int, int) { log << "move"; };
  showForm(form);
  // Both modes run on the same list. The drag mode goes first and leaves item 0 selected, and the
  // press of the second pass starts on item 0 again.
  for (const TDragMode mode : {dmAutomatic, dmManual}) {
    SCOPED_TRACE(mode == dmAutomatic ? "dmAutomatic" : "dmManual");
    log.clear();
    list->SetDragMode(mode);
    // The end point is moved sideways but stays level with item 3, so the row under the mouse is
    // still that item's.
    drag(list, list->ItemRect(0).center(), list->ItemRect(3).center() + QPoint(40, 0));
    // An automatic drag keeps the pressed item 0, while the plain list follows the mouse to item
    // 3.
    EXPECT_EQ(list->ItemIndex(), mode == dmAutomatic ? 0 : 3);
    // The moves are heard in both modes, so a drag in progress does not swallow them.
    EXPECT_EQ(log, QStringList({"move", "move"}));
  }
}

TEST_F(ListControls, CheckListBoxTogglesByClickAndSpace) {
  auto* list = qy::build<TCheckListBox>(form, "clFelder", form, {8, 8, 120, 120});
  list->Items()->AddStrings({"CALL", "RST", "QTH"});
  list->OnClickCheck = noting("check");
  showForm(form);
  // The handler is already attached here, so a notice from this call would show up as a second
  // "check" in the log.
  list->SetChecked(2, true);  // the program's: not told
  focus(list);
  // Space toggles the item at the index, so the index is set first. Item 1 stays unchecked and
  // item 2 keeps the mark the program gave it.
  list->SetItemIndex(0);
  pressKey(list, Qt::Key_Space);
  EXPECT_TRUE(list->Checked(0));
  EXPECT_FALSE(list->Checked(1));
  EXPECT_TRUE(list->Checked(2));
  EXPECT_EQ(log, QStringList({"check"}));
}

TEST_F(ListControls, OwnerDrawnItemsAreDrawnByTheHandler) {
  auto* list = qy::build<TListBox>(form, "list", form, {8, 8, 120, 100});
  list->SetStyle(lbOwnerDrawFixed);
  list->SetItemHeight(20);
  list->Items()->AddStrings({"(1)Berlin", "Heading"});
  QList<int> drawn;
  // The handler fills the whole item and writes no text, so the centre of each item shows the
  // plain fill colour when the picture is read below.
  list->OnDrawItem = [&](TWinControl* control, int index, QRect rect, TOwnerDrawState) {
    drawn << index;
    TCanvas* canvas = control->Canvas();
    canvas->Brush()->SetColor(index == 0 ? clYellow : clAqua);
    canvas->FillRect(rect);
  };
  showForm(form);
  const QImage picture = grabClient(list);
  EXPECT_EQ(list->ItemRect(1).height(), 20);
  // Asks just whether both items were drawn, since showing the form and taking the picture may
  // each paint them.
  EXPECT_TRUE(drawn.contains(0) && drawn.contains(1));
  EXPECT_EQ(picture.pixelColor(list->ItemRect(0).center()), QColor(255, 255, 0));
  EXPECT_EQ(picture.pixelColor(list->ItemRect(1).center()), QColor(0, 255, 255));
}

}  // namespace
