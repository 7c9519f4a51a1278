// The memory of the entry area's design geometry and the quick scaling
// dialog, alone and from the log window's settings button.

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/panels/vqpanel.h"
#include "foundation/settings_access.h"
#include "logwindow/window/font_scale_dialog.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/image.h"
#include "settings/setups.h"
#include "tests/fixtures/logwindow/log_window_fixture.h"

namespace qy::test {
namespace {

// Checks how the entry area is scaled, from the bare arithmetic up to the button that starts it.
// TFontScaleCtrl notes a line of design geometry for each control below a container, enlarges from
// it and returns to it; the first test follows this on a small form with known bounds. The other
// two run the quick scaling dialog, which works on the stored layout settings, first alone and
// then from an open log window. The dialog is held by oLogFkt() between calls, so both of them let
// go of it at the end.
class FontScaleTest : public LogWindowTest {
 protected:
  FontScaleTest() {
    form = std::make_unique<TvqForm>(nullptr);
    form->SetBounds(0, 0, 400, 300);
    panel = build<TvqPanel>(form.get(), u"panel"_s, form.get(), {0, 0, 400, 300});
    label = build<TLabel>(form.get(), u"lName"_s, panel, {10, 20, 60, 16}, u"Name"_s);
    // With AutoSize on, the label would follow its caption and font. It is switched off and the
    // bounds are set once more, so that the design is exactly 60 x 16.
    label->SetAutoSize(false);
    label->SetBounds(10, 20, 60, 16);
    label->Font()->SetSize(9);
    inner = build<TvqPanel>(form.get(), u"inner"_s, panel, {100, 40, 200, 100});
    // The edit sits one panel deeper than the label, so the test sees whether nested containers
    // are covered too.
    edit = build<TvqEdit>(inner, u"eName"_s, inner, {10, 10, 120, 23});
    edit->Font()->SetSize(10);
    image = build<TImage>(form.get(), u"img"_s, panel, {300, 10, 32, 32});
  }
  std::unique_ptr<TvqForm> form;
  TvqPanel* panel = nullptr;
  TLabel* label = nullptr;
  TvqPanel* inner = nullptr;
  TvqEdit* edit = nullptr;
  TImage* image = nullptr;
};

TEST_F(FontScaleTest, RecordsRestoresAndEnlargesTheControlsBelowAContainer) {
  TFontScaleCtrl ctrl(form.get());
  // Restoring before recording changes nothing.
  ctrl.ResetEinWC(panel, true, true, {});
  EXPECT_EQ(label->BoundsRect(), QRect(10, 20, 60, 16));
  EXPECT_FALSE(ctrl.notiert());

  ctrl.NotiereEinWC(panel);
  // A line reads name, top, height, left, width and font size: bounds (10, 20, 60, 16) with size 9
  // give 20;16;10;60;9. The panel's line ends with an empty font field.
  EXPECT_EQ(ctrl.zeile(label), u"-lName;20;16;10;60;9"_s);
  EXPECT_EQ(ctrl.zeile(inner), u"-inner;40;100;100;200;"_s);
  EXPECT_EQ(ctrl.zeile(edit), u"-eName;10;23;10;120;10"_s);
  EXPECT_FALSE(ctrl.getGeaendert(edit));

  ctrl.SetEinWC(panel, 0.5, 0.25, true, true, {});
  // The first factor works on top, height and font, the second on left and width, each as an
  // addition to 1: top 20 x 1.5 = 30, width 60 x 1.25 = 75. Halves go to the even neighbour, so
  // left 12.5 becomes 12 and the edit's height 34.5 becomes 34.
  EXPECT_EQ(label->BoundsRect(), QRect(12, 30, 75, 24));
  EXPECT_EQ(label->Font()->Size(), 14);  // 13.5 to the even neighbour
  EXPECT_EQ(edit->BoundsRect(), QRect(12, 15, 150, 34));
  // An image keeps its height; its top, left and width change.
  EXPECT_EQ(image->BoundsRect(), QRect(375, 15, 40, 32));
  EXPECT_TRUE(ctrl.getGeaendert(edit));

  // The skipped controls stay; the others return to the design.
  TFontScaleCtrl::Exclusions off;
  off.ausser[0] = image;
  off.topausser1 = label;
  ctrl.ResetEinWC(panel, true, true, off);
  // A control in ausser is skipped altogether, while topausser1 keeps its top alone: the label
  // stays at 30, but left, width and height return to 10, 60 and 16.
  EXPECT_EQ(label->BoundsRect(), QRect(10, 30, 60, 16));
  EXPECT_EQ(label->Font()->Size(), 9);
  EXPECT_EQ(edit->BoundsRect(), QRect(10, 10, 120, 23));
  EXPECT_EQ(image->BoundsRect(), QRect(375, 15, 40, 32));
  // A control without a line is left alone.
  auto* newLabel = build<TLabel>(form.get(), u"lNeu"_s, panel, {5, 5, 20, 10});
  ctrl.ResetEinWC(panel, true, true, {});
  EXPECT_EQ(newLabel->BoundsRect(), QRect(5, 5, 20, 10));
  // A control that was never noted counts as changed although nothing moved it, so true is no
  // proof that it was scaled.
  EXPECT_TRUE(ctrl.getGeaendert(newLabel));
}

struct NextSetupId : SettingsAccess {
  int setupid() const override { return 7; }
};

// The dialog shows the log window's switches; "Skalierung entfernen"
// stores them with the scaling back at 100 %, Cancel changes nothing, and
// a changed setup makes the held dialog anew.
TEST_F(FontScaleTest, TheQuickScalingDialog) {
  ToSetupLayout l = *oSetups->getLayout();
  l.ContScalei = 144;
  l.ContScaleFelder = true;
  l.ContScaleListe = false;
  l.ContScaleSpeichern = true;
  oSetups->setLayout(l);

  ComponentRef<TLEFontscaleForm> first;
  whenFormShows<TLEFontscaleForm>([&](TLEFontscaleForm* d) {
    first = d;
    EXPECT_EQ(d->Caption(), u"DXCluster"_s);
    EXPECT_EQ(d->lUeberschrift->Caption(), u"Schrifteinstellung"_s);
    EXPECT_EQ(d->lUnterueberschrift->Caption(), u"Schnelle Skalierung"_s);
    EXPECT_EQ(d->cFelder->Caption(), u"QSO-Eingabefelder"_s);
    EXPECT_EQ(d->cListe->Caption(), u"QSO-Liste"_s);
    EXPECT_EQ(d->cSpeichern->Caption(), u"Skalierung speichern"_s);
    EXPECT_TRUE(d->cFelder->Checked());
    EXPECT_FALSE(d->cListe->Checked());
    EXPECT_TRUE(d->cSpeichern->Checked());
    EXPECT_FALSE(d->cAndere->Visible());
    EXPECT_FALSE(d->Label4->Visible());
    saveScreen(d, u"quick_scaling_dialog"_s);
    click(d->cListe);
    click(d->btnabbruchqy4);
  });
  EXPECT_FALSE(oLogFkt().ZeigeFontScaleEinstellung(0, nullptr, form.get()));
  EXPECT_EQ(oSetups->getLayout()->ContScalei, 144);
  EXPECT_FALSE(oSetups->getLayout()->ContScaleListe);

  whenFormShows<TLEFontscaleForm>([&](TLEFontscaleForm* d) {
    // The same dialog object comes back, yet its box is clear again: the switches are read from
    // the settings at each showing, and the cancelled click is not carried over.
    EXPECT_EQ(d, first.get());
    EXPECT_FALSE(d->cListe->Checked());
    click(d->cListe);
    click(d->Button1);
  });
  EXPECT_TRUE(oLogFkt().ZeigeFontScaleEinstellung(0, nullptr, form.get()));
  const ToSetupLayout& later = *oSetups->getLayout();
  EXPECT_EQ(later.ContScalei, 100);
  // Removing the scaling also switches off its saving, though the box was ticked; the other two
  // switches are stored as they stand.
  EXPECT_FALSE(later.ContScaleSpeichern);
  EXPECT_TRUE(later.ContScaleListe);
  EXPECT_TRUE(later.ContScaleFelder);

  NextSetupId newLabel;
  // From here the settings answer with setup 7. The held dialog belongs to the setup before, so it
  // is freed and first turns null.
  Hook<SettingsAccess>::Scope scope(&newLabel);
  whenFormShows<TLEFontscaleForm>([&](TLEFontscaleForm* d) { click(d->btnEndeqy4); });
  EXPECT_TRUE(oLogFkt().ZeigeFontScaleEinstellung(0, nullptr, form.get()));
  EXPECT_EQ(first.get(), nullptr);
  oLogFkt().LEFontscaleCtrl.reset();
}

// The settings button of the log window runs the dialog and scales the
// window with what it stored.
TEST_F(FontScaleTest, TheLogWindowsSettingsButton) {
  ToSetupLayout l = *oSetups->getLayout();
  l.ContScalei = 144;
  l.ContScaleFelder = false;
  l.ContScaleSpeichern = true;
  oSetups->setLayout(l);
  TContestLogStd& w = openLogWindow(u'P');
  showForm(caller.get());
  showModal([&] {
    TControl* eCall = ctl(u"eCall"_s);
    // The stored value is 144, but the fields' switch is off, so this height is still the unscaled
    // one.
    const int design = eCall->Height();
    whenFormShows<TLEFontscaleForm>([&](TLEFontscaleForm* d) {
      click(d->cFelder);
      click(d->btnEndeqy4);
    });
    click(ctl(u"btnSchrifteinstellunga"_s));
    EXPECT_TRUE(oSetups->getLayout()->ContScaleFelder);
    EXPECT_GT(eCall->Height(), design);
    EXPECT_EQ(ctl<TvqBitBtn>(u"btnSchriftgrossa"_s)->vqnichtTransparentRahmenColor(), clLime);
    click(ctl(u"MenueBeenden"_s));
  });
  (void)w;
  oLogFkt().LEFontscaleCtrl.reset();
}

}  // namespace
}  // namespace qy::test
