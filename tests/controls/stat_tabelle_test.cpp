/*
 * Drives the statistics panel inside a real form and checks its layout, tab pages, legend, fonts,
 * colours, mouse handling and folding bottom part. The fixture enlarges the form's font factors,
 * creates the panel on it and shows it, and each test then starts from a freshly built panel.
 * Expected sizes go through the form's own conversion, so they are given in design units and not
 * in pixels. The timers of the bottom part are fired by hand, which keeps the animation tests free
 * of real waiting. Several tests set a flag or show a part first, so that the later check proves
 * that the call under test changed it.
 */
#include <gtest/gtest.h>

#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqhorizsplitview.h"
#include "controls/panels/vqmouseimage.h"
#include "controls/panels/vqstattabelle.h"
#include "controls/vqgrafik.h"
#include "foundation/forms/vqform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/scroll_box.h"
#include "platform/widgets/timer.h"
#include "tests/controls/controls_fixture.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

// The panel filling a window whose font is wider and taller than the
// interface font, so that every design size is converted.
class StatTabelle : public ControlsFixture {
 protected:
  // The font factors have to be in place before the panel is created, so that the panel and the
  // expected values from W, H and F are converted with the same factors. With equal factors for
  // width and height, a mix-up of the two directions would go unnoticed.
  StatTabelle() {
    form->SetCaption(QStringLiteral("Hauptlog-Statistik"));
    form->SetBounds(40, 40, 660, 480);
    form->Form_SkalFaktorFontWidth = 1.1;
    form->Form_SkalFaktorFontHeight = 1.2;
    stat = new TvqStatTabelle(form);
    stat->SetAlign(alClient);
    showForm(form);
  }
  // The simulated pointer position belongs to the global Screen and would otherwise reach into the
  // next test. The panel is not freed on its own, because it was created with the form as its
  // owner and goes with it.
  ~StatTabelle() override {
    Screen->SimulateCursorPos(std::nullopt);
    form->Free();
  }

  // These return whole pixels, so sums have to be built from converted parts: H(25) + H(17) can
  // differ by a pixel from H(42).
  int W(int n) { return form->Wert2ScreenX(n, eFontFaktorWidth); }
  int H(int n) { return form->Wert2ScreenX(n, eFontFaktorHeight); }
  int F(int n) { return form->Wert2ScreenX(n, eFontfaktorSchrift); }
  // Runs the bottom part's delay and animation to their end.
  void settle() {
    // Calling the handlers directly replaces waiting for the timers. The start timer is fired only
    // if a delay is pending, and the animation is stepped until it switches its own timer off. The
    // limit of 100 steps turns an animation that never ends into a failed expectation instead of a
    // hanging test.
    TvqHorizSplitView* view = stat->panelStatUnten_;
    if (view->StartTimer()->Enabled()) view->StartTimer()->OnTimer(view->StartTimer());
    for (int i = 0; i < 100 && view->AnimationTimer()->Enabled(); ++i) view->AnimationTimer()->OnTimer(nullptr);
  }

  // Initialised before the constructor body runs, which already needs the form to set its factors
  // and to own the panel.
  TvqForm* form = createForm<TvqForm>(Application);
  TvqStatTabelle* stat = nullptr;
};

TEST_F(StatTabelle, ShowsTabsNameStripImageAndTheBottomPart) {
  EXPECT_EQ(stat->Parent(), form);
  QStringList captions, names;
  // Captions and names are collected separately because they differ: the page at index 6 reads
  // State but is named ptabUSStaat. Code that selects a page goes by the name, so a changed
  // caption is harmless there and a changed name is not.
  for (int i = 0; i < stat->pcStat->PageCount(); ++i) {
    captions << stat->pcStat->Pages(i)->Caption();
    names << stat->pcStat->Pages(i)->Name();
  }
  EXPECT_EQ(captions, QStringList({"Call", "DXCC", "DOK/Gebiet1", "WAE", "WAZ", "IOTA", "State", "Locator",
                                   "Special", "County", "LDK/Gebiet2", "ITU", "Log1", "Log2", "Log3", "Log4", "Log5",
                                   "Log6", "Log7", "Log8", "Log9", "Log10"}));
  EXPECT_EQ(names.first(), QStringLiteral("ptabCall"));
  EXPECT_EQ(names[6], QStringLiteral("ptabUSStaat"));
  EXPECT_EQ(names.last(), QStringLiteral("ptabLog10"));
  EXPECT_EQ(stat->getactivepagename(), QStringLiteral("ptabCall"));
  EXPECT_EQ(stat->pcStat->Style(), tsFlatButtons);
  EXPECT_EQ(stat->pcStat->TabHeight(), H(20));
  // From here the parts are checked from top to bottom without gaps: the tabs take H(25), the name
  // strip H(17) below them, and the table starts at the sum of both.
  EXPECT_EQ(stat->pcStat->BoundsRect(), QRect(0, 0, stat->Width(), H(25)));
  EXPECT_EQ(stat->panelobensname->BoundsRect(), QRect(0, H(25), stat->Width(), H(17)));
  EXPECT_EQ(stat->lStatsname->Font()->Size(), F(10));
  EXPECT_EQ(stat->paintScrollbox->Top(), H(25) + H(17));
  EXPECT_EQ(stat->PaintImage->Parent(), stat->paintScrollbox);
  EXPECT_EQ(stat->Font()->Name(), QStringLiteral("Arial"));

  TvqHorizSplitView* bottom = stat->panelStatUnten_;
  EXPECT_TRUE(bottom->Opened());
  EXPECT_EQ(bottom->Placement(), hsvpBottom);
  EXPECT_EQ(bottom->OpenedHeight(), H(63));
  EXPECT_EQ(bottom->CompactHeight(), H(17));
  EXPECT_EQ(bottom->BoundsRect(), QRect(0, stat->Height() - H(63), stat->Width(), H(63)));
  // The table fills what the name strip and the opened bottom part leave, so its lower edge has to
  // meet the upper edge of the bottom part.
  EXPECT_EQ(stat->paintScrollbox->Top() + stat->paintScrollbox->Height(), bottom->Top());
  EXPECT_TRUE(stat->panelbuttonsStatQy4->Visible());
  EXPECT_EQ(stat->panelbuttonsStatQy4->Width(), bottom->Width());

  // The long legend, laid out but not shown.
  EXPECT_FALSE(stat->panellegendeS->Visible());
  QStringList legend;
  // Labels and swatches are parallel lists: entry i of one belongs to entry i of the other, here
  // green for worked and red for the five confirmed kinds.
  for (TLabel* l : stat->legendeLabels) legend << l->Caption();
  EXPECT_EQ(legend, QStringList({"= gearbeitet", "= bestätigt", "= bestätigt", "= bestätigt", "= bestätigt",
                                 "= bestätigt"}));
  QList<TColor> colours;
  for (TvqPanel* p : stat->legendeSwatches) colours << p->Color();
  EXPECT_EQ(colours, QList<TColor>({clGreen, clRed, clRed, clRed, clRed, clRed}));
  EXPECT_FALSE(stat->panelstatuntenmin_->Visible());
  EXPECT_EQ(stat->legendeLabelsKurz.first()->Caption(), QStringLiteral("gearb."));
  EXPECT_EQ(stat->btnStatBtnMax->Caption(), QStringLiteral("Einstellungen"));

  // The buttons, right-aligned in the order of their design places.
  struct {
    TvqBitBtn* button;
    const char* caption;
    bool visible;
  } const buttons[] = {{stat->btnLogListeQy4, "Log alle", true},
                       {stat->btnstatlisteQy4, "Log Bnd/Mod", false},
                       {stat->btnStatSetupQy4, "Optionen", true},
                       {stat->btnStatObenschliessen, "", false},
                       {stat->btnEndeqy4, nullptr, true}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.button->Name().toStdString());
    EXPECT_EQ(b.button->Visible(), b.visible);
    // A null caption means that the text is not checked for this button, while an empty string is
    // a real expectation of no text.
    if (b.caption) {
      EXPECT_EQ(b.button->Caption(), QString::fromUtf8(b.caption));
    }
    EXPECT_EQ(b.button->Layout(), blGlyphTop);
  }
  EXPECT_LT(stat->btnLogListeQy4->Left(), stat->btnStatSetupQy4->Left());
  EXPECT_LT(stat->btnStatSetupQy4->Left(), stat->btnEndeqy4->Left());
  EXPECT_EQ(stat->btnStatObenschliessen->Hint(), QStringLiteral("Statistik schließen"));
  EXPECT_EQ(stat->btnStatObenschliessen->vqKindQy5(), bkKClose);
  EXPECT_TRUE(stat->btnEndeqy4->Cancel());
  EXPECT_TRUE(stat->btnEndeqy4->Default());
  EXPECT_EQ(stat->btnEndeqy4->ModalResult(), mrCancel);
  const TvqMousePanel* buttonPanel = stat->panelbuttonsStatrechtsQy4;
  // Only the three visible buttons count towards the width. The two hidden ones must leave no gap,
  // or the last button would not end at the panel's right edge.
  EXPECT_EQ(buttonPanel->Width(),
            stat->btnLogListeQy4->Width() + stat->btnStatSetupQy4->Width() + stat->btnEndeqy4->Width());
  EXPECT_EQ(stat->btnEndeqy4->Left() + stat->btnEndeqy4->Width(), buttonPanel->Width());

  EXPECT_FALSE(stat->btnaktbandmode->Visible());
  EXPECT_EQ(stat->btnaktbandmode->BoundsRect(), QRect(W(10), H(10), W(10), H(10)));
  EXPECT_EQ(stat->ZeilenRand, W(2));
  // A window would name the statistic and the log.
  stat->lStatsname->SetCaption(QStringLiteral("DXCC"));
  stat->lLogname->SetCaption(QStringLiteral("DL0ABC"));
  saveScreen(form, QStringLiteral("controls_stat_tabelle"));
}

TEST_F(StatTabelle, TheLongLegendFlowsInRowsOfItsWidth) {
  struct Case {
    int width;  // design units
    enumStatTab typ;
    int perRow, top, size, rowStep;
  };
  // Read as follows: at width 300 with eStatTabLE, entry 4 falls in column 1 of row 1 (4 % 3 and 4
  // / 3), so its swatch is expected at x = W(8) + W(88) and y = H(4) + H(14).
  const Case cases[] = {
      {200, eStatTabLE, 1, 0, 10, 14},     // under 204: a row each, from the top edge
      {217, eStatTabLE, 2, 4, 10, 14},     // the panel's own width
      {300, eStatTabLE, 3, 4, 10, 14},
      {300, eStatTabWAG, 3, 4, 9, 12},     // small swatches and rows
      {500, eStatTabClusterEine, 5, 4, 9, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " " << c.typ);
    stat->SeteTyp(c.typ);
    // Going one pixel too wide first guarantees a real change of width, also between the two
    // neighbouring cases of 300. The legend is then laid out anew for the type just set, and not
    // left as the previous case had it.
    stat->panellegendeS->SetWidth(W(c.width) + 1);
    stat->panellegendeS->SetWidth(W(c.width));
    int lastY = 0;
    for (int i = 0; i < 6; ++i) {
      // The converted step is multiplied, not the design step: rounding W(88) once and repeating
      // it keeps all columns equally far apart.
      const int x = W(8) + (i % c.perRow) * W(88);
      const int y = H(c.top) + (i / c.perRow) * H(c.rowStep);
      EXPECT_EQ(stat->legendeSwatches[i]->BoundsRect(), QRect(x, y, W(c.size), H(c.size))) << i;
      EXPECT_EQ(stat->legendeLabels[i]->Left(), x + W(16)) << i;
      EXPECT_EQ(stat->legendeLabels[i]->Top(), y - H(2)) << i;
      lastY = y;
    }
    EXPECT_FALSE(stat->llegendeeinstellungen->Visible());
    EXPECT_EQ(stat->panellegendeSinner->Width(), stat->panellegendeS->ClientWidth());
    // After the loop lastY is the top of the last row, which the inner panel has to reach at
    // least.
    EXPECT_GE(stat->panellegendeSinner->Height(), lastY);
  }
  // For a look: the legend as a window could show it.
  stat->SeteTyp(eStatTabLE);
  stat->panellegendeS->Show();
  saveScreen(form, QStringLiteral("controls_stat_tabelle_legend"));
}

TEST_F(StatTabelle, TabsMarkTheTableNotDrawn) {
  // The flag is set by hand before each action, so finding it false afterwards shows that this
  // very action asked for a new drawing.
  stat->statgezeichnet = true;
  clickTab(stat->pcStat, 5);
  EXPECT_EQ(stat->getactivepagename(), QStringLiteral("ptabIOTA"));
  EXPECT_FALSE(stat->statgezeichnet);

  const struct {
    const char* name;
    // The cases share one panel, so each begins on the page the one before left active.
    // ptabNirgends selects nothing and ptabWAE stays active, but the table is marked as not drawn
    // all the same.
    const char* active;
  } cases[] = {{"ptabWAE", "ptabWAE"}, {"ptabwae", "ptabWAE"}, {"ptabNirgends", "ptabWAE"}, {"ptabLog10", "ptabLog10"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    stat->statgezeichnet = true;
    stat->setactivepagename(QString::fromLatin1(c.name));
    EXPECT_EQ(stat->getactivepagename(), QString::fromLatin1(c.active));
    EXPECT_FALSE(stat->statgezeichnet);
  }
  stat->statgezeichnet = true;
  stat->ScaleWin(1.5);
  EXPECT_EQ(stat->FScale, 1.5);
  EXPECT_FALSE(stat->statgezeichnet);
}

TEST_F(StatTabelle, TheOwlPlaceHidesTabsAndNameStripAndIsNotKept) {
  stat->SeteTyp(eStatTabWAG);
  EXPECT_EQ(stat->eTyp, eStatTabWAG);
  // The owl type changes what is visible but not eTyp, which still holds eStatTabWAG from the call
  // before. With tabs and name strip hidden, the table moves up to the top edge.
  stat->SeteTyp(eStatTabEule);
  EXPECT_EQ(stat->eTyp, eStatTabWAG);
  EXPECT_FALSE(stat->pcStat->Visible());
  EXPECT_FALSE(stat->panelobensname->Visible());
  EXPECT_EQ(stat->paintScrollbox->Top(), 0);
}

TEST_F(StatTabelle, FontSizesChangeOnlyWhenGiven) {
  // A size of 0 keeps the current one, here 9 for both, while font name, colour and style are
  // applied in the same call.
  stat->setifontsize(0, 0, QStringLiteral("Verdana"), clMaroon, fsBold);
  EXPECT_EQ(stat->getiFontsize(), 9);
  EXPECT_EQ(stat->getiFontsize2(), 9);
  EXPECT_EQ(stat->btnEndeqy4->Font()->Name(), QStringLiteral("Verdana"));
  EXPECT_EQ(stat->btnStatSetupQy4->Font()->Color(), clMaroon);
  EXPECT_EQ(stat->btnLogListeQy4->Font()->Style(), fsBold);

  stat->setifontsize(11, 12, QStringLiteral("Arial"), clBlack, 0);
  EXPECT_EQ(stat->getiFontsize(), 11);
  EXPECT_EQ(stat->getiFontsize2(), 12);
  // The new sizes go to different places: the first (11) to btnStatBtnMax, the second (12) to the
  // panel's own font. The legend labels stay at 10 and the tab height at 20 design units, whatever
  // is passed.
  for (const QList<TLabel*>& labels : {stat->legendeLabels, stat->legendeLabelsKurz})
    for (TLabel* l : labels) EXPECT_EQ(l->Font()->Size(), F(10)) << l->Name().toStdString();
  EXPECT_EQ(stat->btnStatBtnMax->Font()->Size(), F(11));
  EXPECT_EQ(stat->Font()->Size(), F(12));
  EXPECT_EQ(stat->pcStat->TabHeight(), H(20));
}

TEST_F(StatTabelle, HideSetupRenamesTheListButton) {
  stat->HideSetup();
  EXPECT_FALSE(stat->btnStatSetupQy4->Visible());
  EXPECT_EQ(stat->btnLogListeQy4->Caption(), QStringLiteral("alle Log-Einträge"));
  EXPECT_EQ(stat->btnLogListeQy4->vqautoWidth(), 10);
}

TEST_F(StatTabelle, ColoursComeThroughTheStyleLookup) {
  stat->SetColor(clNavy, 0, 0);
  // The colour has to reach the bottom part as its own, with ParentColor off, or it would follow
  // its parent's colour again.
  EXPECT_EQ(stat->panelStatUnten_->Color(), clNavy);
  EXPECT_FALSE(stat->panelStatUnten_->ParentColor());
  // Without a style the table and grey colours are taken over exactly as passed.
  stat->SetColor(0, 0x804020, 0x808080);
  EXPECT_EQ(stat->BlauColor_gc, 0x804020);
  EXPECT_EQ(stat->GrauColor_gc, 0x808080);

  // Under a style the table colour is the style's and the grey one its
  // lighter shade.
  struct Styled : TestLayout {
    bool UseThemes() const override { return true; }
    // Only the pair Panel and Hintergrund gets the table colour. A lookup under other keys yields
    // clFuchsia and so fails the comparison below.
    TColor ColorSwitch_gc(TColor, const QString& e, const QString& t) const override {
      return e == QStringLiteral("Panel") && t == QStringLiteral("Hintergrund") ? 0x203040 : clFuchsia;
    }
  } styled;
  // Declared after the layout it points to, so the scope ends first and the hook does not outlive
  // its target.
  Hook<LayoutAccess>::Scope scope(&styled);
  // The same arguments as before now give other results: 0x804020 yields to the style's 0x203040,
  // and the grey is worked out from that with 30 percent, not from the 0x808080 passed in.
  stat->SetColor(0, 0x804020, 0x808080);
  EXPECT_EQ(stat->BlauColor_gc, 0x203040);
  EXPECT_EQ(stat->GrauColor_gc, oGrafik->GetColorProzent_gc(0x203040, 30));
  stat->SetColor(0, 0, 0);
  EXPECT_EQ(stat->BlauColor_gc, 0x203040);
}

TEST_F(StatTabelle, TheOperatorHoversAndClicks) {
  QStringList seen;
  // All handlers write into one list, so the comparison at the end checks their order as well as
  // their number.
  stat->OnMouseEnter = [&](TObject*) { seen << QStringLiteral("enter"); };
  stat->OnMouseLeave = [&](TObject*) { seen << QStringLiteral("leave"); };
  stat->onMousedown = [&](TObject* sender, TMouseButton, TShiftState, int, int) {
    seen << QStringLiteral("down ") + static_cast<TComponent*>(sender)->Name();
  };
  stat->onbtnStatObenschliessenClick = [&](TObject*) { seen << QStringLiteral("schliessen"); };
  stat->onbtnStatBtnMaxClick = [&](TObject*) { seen << QStringLiteral("max"); };

  // The band-and-mode button shows while the pointer is on the table, and
  // stays when the pointer leaves the table for it.
  moveMouse(stat->PaintImage, QPoint(40, 40));
  EXPECT_TRUE(stat->btnaktbandmode->Visible());
  saveScreen(form, QStringLiteral("controls_stat_tabelle_hover"));
  // The pointer is placed before the leave event because the panel decides by where the pointer
  // now is: over the button it stays, at (80, 80) on the table it goes. OnMouseLeave is reported
  // in both cases.
  Screen->SimulateCursorPos(stat->btnaktbandmode->ClientToScreen(QPoint(3, 3)));
  leaveMouse(stat->PaintImage);
  EXPECT_TRUE(stat->btnaktbandmode->Visible());
  moveMouse(stat->PaintImage, QPoint(40, 40));
  Screen->SimulateCursorPos(stat->PaintImage->ClientToScreen(QPoint(80, 80)));
  leaveMouse(stat->PaintImage);
  EXPECT_FALSE(stat->btnaktbandmode->Visible());

  click(stat->btnStatSetupQy4);
  click(stat->btnLogListeQy4);  // does nothing of its own
  // This button starts hidden, as does the strip below, so both are shown before they are clicked.
  stat->btnStatObenschliessen->Show();
  click(stat->btnStatObenschliessen);
  stat->panelstatuntenmin_->Show();
  click(stat->btnStatBtnMax);
  click(stat->panelstatuntenmin_, QPoint(3, 3));
  // The list button leaves no entry, while the setup button and the strip each report the press
  // under their own name.
  EXPECT_EQ(seen, QStringList({"enter", "leave", "enter", "leave", "down btnStatSetupQy4", "schliessen", "max",
                               "down panelstatuntenmin_"}));
  EXPECT_TRUE(form->Visible());
}

TEST_F(StatTabelle, TheBottomPartShrinksToItsStripAndOpensAgain) {
  TvqHorizSplitView* bottom = stat->panelStatUnten_;
  // Shown on purpose, so that finding it hidden after closing is an effect of the closing.
  stat->panelstatuntenmin_->Show();
  // Leaving only starts the delay, so the part still counts as opened until settle() fires the
  // start timer and runs the animation.
  stat->AnimationLeave();
  EXPECT_TRUE(bottom->Opened());  // after the delay
  settle();
  EXPECT_EQ(bottom->State(), hsvsClosed);
  EXPECT_EQ(bottom->Height(), 0);  // collapses: the panel never asks for the strip
  EXPECT_FALSE(stat->panelbuttonsStatQy4->Visible());
  EXPECT_FALSE(stat->panelstatuntenmin_->Visible());

  // The new close style acts on the already closed part at once: its height goes from 0 to the
  // compact 17 design units without a timer.
  bottom->SetCloseStyle(hsvcCompact);
  EXPECT_EQ(bottom->Height(), H(17));
  // With true the opening begins without the delay. The buttons stay hidden while the part grows
  // and appear only when it is fully open.
  stat->AnimationEnter(true);  // at once
  EXPECT_EQ(bottom->State(), hsvsOpening);
  EXPECT_FALSE(stat->panelbuttonsStatQy4->Visible());
  settle();
  EXPECT_TRUE(bottom->Opened());
  EXPECT_EQ(bottom->Height(), H(63));
  EXPECT_TRUE(stat->panelbuttonsStatQy4->Visible());
  EXPECT_EQ(bottom->Top() + bottom->Height(), stat->Height());
}

}  // namespace
}  // namespace qy::test
