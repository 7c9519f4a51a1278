// Popup menus: opened by a right click on their control, items chosen by
// the mouse, radio items, and owner-drawn items measured and drawn by their
// handlers.

#include <QImage>
#include <QWidget>

#include "platform/widgets/builder.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/qt_access.h"
#include "tests/fixtures/platform/qt_print.h"
#include "tests/platform/layer_fixture.h"

namespace {

using namespace qy::test;

class Menus : public LayerTest {
 protected:
  Menus() {
    panel = qy::build<TPanel>(form, "panelCluster", form, {8, 8, 200, 100});
    menu = new TPopupMenu(form);
    for (const char* caption : {"Live-Eingabe", "-", "Nachtrag von QSOs", "Meine Voreinstellungen"}) {
      auto* item = new TMenuItem(form);
      item->SetCaption(QString::fromUtf8(caption));
      item->SetRadioItem(true);
      item->OnClick = [this, item](TObject*) { log << QStringLiteral("click ") + item->Caption(); };
      menu->Items()->Add(item);
    }
    menu->OnPopup = noting("popup");
    panel->SetPopupMenu(menu);
    showForm(form);
  }
  TMenuItem* item(int index) { return menu->Items()->Items(index); }

  TPanel* panel;
  TPopupMenu* menu;
};

TEST_F(Menus, ARightClickOpensTheMenuAndAChoiceClicksTheItem) {
  rightClick(panel, {20, 20});
  EXPECT_EQ(menu->PopupComponent(), panel);
  ASSERT_TRUE(chooseMenuItem(item(2)));
  EXPECT_EQ(menuShowing(item(2)), nullptr);  // closed by the choice
  EXPECT_EQ(log, QStringList({"popup", "click Nachtrag von QSOs"}));

  // Checking a radio item unchecks its siblings; hidden and disabled items.
  item(0)->SetChecked(true);
  item(3)->SetChecked(true);
  EXPECT_FALSE(item(0)->Checked());
  item(0)->SetVisible(false);
  item(2)->SetEnabled(false);
  rightClick(panel);
  EXPECT_FALSE(chooseMenuItem(item(0)));  // not shown
  ASSERT_TRUE(chooseMenuItem(item(2)));   // shown, but does nothing
  EXPECT_EQ(log.count("click Nachtrag von QSOs"), 1);
  menu->CloseMenu();
}

TEST_F(Menus, OwnerDrawnItemsTakeTheirSizeAndLookFromTheirHandlers) {
  menu->SetOwnerDraw(true);
  for (int i = 0; i < menu->Items()->Count(); ++i) {
    item(i)->OnMeasureItem = [](TObject* sender, TCanvas*, int& width, int& height) {
      width = 150;
      height = static_cast<TMenuItem*>(sender)->IsLine() ? 20 : 30;
    };
    item(i)->OnDrawItem = [](TObject* sender, TCanvas* canvas, QRect rect, bool selected) {
      auto* self = static_cast<TMenuItem*>(sender);
      canvas->Brush()->SetColor(selected ? clYellow : self->IsLine() ? clSilver : clWhite);
      canvas->FillRect(rect);
      canvas->TextOut(rect.left() + 30, rect.top() + 6, self->Caption());
    };
  }
  rightClick(panel);
  QWidget* shown = menuShowing(item(0));
  ASSERT_NE(shown, nullptr);
  const QImage picture = shown->grab().toImage();
  savePicture(picture, QStringLiteral("platform_owner_drawn_menu"));
  EXPECT_GE(shown->height(), 30 + 20 + 30 + 30);
  // Each item is drawn by its handler: the separator in silver under the
  // first item, the others white.
  bool silver = false, white = false;
  for (int y = 0; y < picture.height(); ++y) {
    const QColor c = picture.pixelColor(picture.width() / 2, y);
    silver = silver || c == QColor(192, 192, 192);
    white = white || c == QColor(255, 255, 255);
  }
  EXPECT_TRUE(silver && white);
  ASSERT_TRUE(chooseMenuItem(item(3)));
  EXPECT_EQ(log.last(), "click Meine Voreinstellungen");
}

TEST_F(Menus, ItemsThatBreakStartColumnsWhichTheArrowKeysCross) {
  menu->Items()->Clear();
  for (int i = 0; i < 25; ++i) {
    auto* entry = new TMenuItem(form);
    entry->SetCaption(i == 24 ? QStringLiteral("&Zuletzt") : QStringLiteral("Ansicht %1").arg(i));
    entry->SetRadioItem(true);
    if (i > 0 && i % 10 == 0) entry->SetBreak(mbBarBreak);
    entry->OnClick = [this, entry](TObject*) { log << entry->Caption(); };
    menu->Items()->Add(entry);
  }
  rightClick(panel);
  QRect first, tenth, eleventh, last;
  QWidget* shown = qy::menuShowing(item(0), &first);
  ASSERT_NE(shown, nullptr);
  qy::menuShowing(item(9), &tenth);
  qy::menuShowing(item(10), &eleventh);
  qy::menuShowing(item(24), &last);
  EXPECT_EQ(eleventh.top(), first.top());
  EXPECT_GT(eleventh.left(), tenth.right());
  EXPECT_EQ(last.left() - eleventh.left(), eleventh.left() - first.left());  // three columns alike
  EXPECT_EQ(tenth.width(), first.width());
  savePicture(shown->grab().toImage(), QStringLiteral("platform_menu_columns"));

  // Down to the first item, Right into the next column beside it, Up
  // wraps to the last item, Left back beside it; Enter chooses.
  pressKey(shown, Qt::Key_Down);
  pressKey(shown, Qt::Key_Right);
  pressKey(shown, Qt::Key_Right);
  pressKey(shown, Qt::Key_Left);
  pressKey(shown, Qt::Key_Return);
  EXPECT_EQ(log.last(), "Ansicht 10");
  EXPECT_EQ(menuShowing(item(0)), nullptr);

  rightClick(panel);
  shown = menuShowing(item(0));
  pressKey(shown, Qt::Key_Up);
  pressKey(shown, Qt::Key_Left);
  pressKey(shown, Qt::Key_Space);
  EXPECT_EQ(log.last(), "Ansicht 14");
  rightClick(panel);
  pressKey(menuShowing(item(0)), Qt::Key_Z);  // the access key
  EXPECT_EQ(log.last(), "&Zuletzt");
  rightClick(panel);
  pressKey(menuShowing(item(0)), Qt::Key_Escape);
  EXPECT_EQ(menuShowing(item(0)), nullptr);
}

TEST_F(Menus, SubItemsLeaveTheirParentWhenFreed) {
  auto* sub = new TMenuItem(form);
  item(3)->Add(sub);
  EXPECT_EQ(sub->Parent(), item(3));
  sub->Free();
  EXPECT_EQ(item(3)->Count(), 0);
  menu->Items()->Clear();
  EXPECT_EQ(menu->Items()->Count(), 0);
  EXPECT_EQ(form->ComponentCount(), 2);  // the panel and the menu are left
}

}  // namespace
