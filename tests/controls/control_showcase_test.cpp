/*
 * Builds one form with the library's buttons and panels in several looks, drives it by mouse and
 * keys, and saves pictures of the form and of the open menu. The constructor places the controls
 * and leaves them in public members, through which the test reaches them. The test is one
 * sequence: focus, hover and the open menu carry over from step to step, so the order of its steps
 * matters.
 */
#include <gtest/gtest.h>

#include "controls/buttons/vqbitbtn.h"
#include "controls/buttons/zevbtn.h"
#include "controls/panels/vqpanel.h"
#include "foundation/forms/vqform.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/label.h"
#include "tests/controls/controls_fixture.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

// A form of the library's buttons and panels, driven by mouse and keys.
class ControlShowcase : public TvqForm {
 public:
  explicit ControlShowcase(TComponent* owner) : TvqForm(owner) {
    SetCaption(QStringLiteral("Schalter und Panels"));
    SetBounds(40, 40, 560, 330);
    SetColor(clWhite);
    top = build<TvqPanel>(this, "top", this, {0, 0, 0, 60}, alTop);
    // Colour values are written blue, green, red: this one has blue F7, green D2 and red C0, a
    // light blue.
    top->SetColor(0x00F7D2C0);
    top->SetBevelOuter(bvRaised);
    top->SetBevelInner(bvLowered);
    top->SetBevelWidth(2);
    top->SetLightColor(0x00FFF0E8);
    top->SetShadowColor(0x00A06040);
    top->SetCaption(QStringLiteral("Panel mit eigenen Kanten"));
    framed = build<TvqPanel>(this, "framed", this, {20, 80, 240, 110});
    framed->SetColor(0x00EFFFFF);
    framed->SetBorderColor(0x00800000);
    framed->SetShadow(true);
    ok = build<TvqBitBtn>(this, "ok", framed, {10, 10, 100, 35});
    ok->SetvqKind(bkOK);
    cancel = build<TvqBitBtn>(this, "cancel", framed, {120, 10, 110, 35});
    cancel->SetvqKind(bkCancel);
    zusatz = build<TvqBitBtn>(this, "zusatz", framed, {10, 60, 120, 40});
    zusatz->SetvqKind(bkZusatz);
    liste = build<TvqBitBtn>(this, "liste", this, {290, 80, 130, 35}, QStringLiteral("&Liste"));
    liste->SetvqKind(bkGListe);
    menu = new TPopupMenu(this);
    for (const char* text : {"nach Datum", "nach Rufzeichen"}) {
      auto* item = new TMenuItem(this);
      item->SetCaption(QString::fromUtf8(text));
      menu->Items()->Add(item);
    }
    liste->SetvqMenue(menu);
    // With a handler set, a press on the main part counts here and the arrow part opens the menu;
    // without one, the main part would open the menu too.
    liste->OnClick = [this](TObject*) { ++listClicks; };
    round = build<TvqBitBtn>(this, "round", this, {290, 130, 130, 35}, QStringLiteral("Flach rund"));
    round->SetvqFlatround(true);
    off = build<TvqBitBtn>(this, "off", this, {430, 80, 110, 35});
    off->SetvqKind(bkLoeschen);
    off->SetEnabled(false);
    zev = build<TZevBtn>(this, "zev", this, {430, 130, 110, 26}, QStringLiteral("Zev"));
    status = build<TLabel>(this, "status", this, {20, 230, 400, 20});
  }

  TvqPanel* top;
  TvqPanel* framed;
  TvqBitBtn *ok, *cancel, *zusatz, *liste, *round, *off;
  TZevBtn* zev;
  TPopupMenu* menu;
  TLabel* status;
  int listClicks = 0;
};

using ControlShowcaseTest = ControlsFixture;

TEST_F(ControlShowcaseTest, ButtonsAndPanelsDrivenByMouseAndKeys) {
  auto* form = createForm<ControlShowcase>(Application);
  showForm(form);
  focus(form->cancel);
  // Tab follows the order in which the buttons were built in the framed panel: ok, cancel, zusatz.
  pressKey(form, Qt::Key_Tab);  // on to the next button
  EXPECT_TRUE(form->zusatz->Focused());
  int zusatzClicks = 0;
  form->zusatz->OnClick = [&](TObject*) { ++zusatzClicks; };
  pressKey(form, Qt::Key_Space);
  EXPECT_EQ(zusatzClicks, 1);
  click(form->liste, QPoint(20, 17));
  EXPECT_EQ(form->listClicks, 1);
  // The mouse has to rest on the button before the picture is saved, or the picture would lack the
  // hover frame.
  moveMouse(form->round, QPoint(30, 17));  // hot: the rounded frame
  EXPECT_FALSE(saveScreen(form, QStringLiteral("controls_buttons_and_panels")).isEmpty());
  click(form->liste, QPoint(125, 17));  // the arrow part opens the menu
  QWidget* shown = menuShowing(form->menu->Items()->Items(0));
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(savePicture(shown->grab().toImage(), QStringLiteral("controls_button_menu")).isEmpty());
  form->menu->CloseMenu();
  // Escape clicks the cancel button, which gives its modal result.
  focus(form->zusatz);
  form->zusatz->OnClick = nullptr;
  pressKey(form, Qt::Key_Escape);
  EXPECT_EQ(form->ModalResult(), mrCancel);
  // The fixture does not free this form, so the test does it after its last check.
  form->Free();
}

}  // namespace
}  // namespace qy::test
