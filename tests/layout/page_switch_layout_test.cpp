// The frame of a window around a list panel and the page-switch bar the
// layout object makes of its button panel.

#include <gtest/gtest.h>

#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqgradient.h"
#include "controls/panels/vqpaintflowpanel.h"
#include "controls/panels/vqseitenschalterpanel.h"
#include "controls/vqgrafik.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/readable_colours.h"
#include "tests/layout/form_fixture.h"
#include "tests/layout/list_panel_stand_in.h"

namespace qy::test {
namespace {

// The contest list's window as the main window builds it: a title panel
// with its gradients and caption, the list panel, side margins, and at the
// bottom the frame panel with the button bar of three groups: "Neu",
// "Ändern" and "Löschen" on a panel at the left, "Suche" in the middle,
// five commands on the right.
class ListWindow : public TvqForm {
 public:
  explicit ListWindow(TComponent* owner) : TvqForm(owner) {
    SetCaption(QStringLiteral("Contest-Logs"));
    SetBounds(20, 20, 1100, 520);
    pForm = build<TvqPaintPanel>(this, "pForm", this, {}, alClient);
    oben = build<TPanel>(this, "paneloben", pForm, {0, 0, 0, 50}, alTop);
    gradientOben = build<TvqGradient>(this, "gradientoben", oben, {0, 0, 0, 10}, alTop);
    gradientUnten = build<TvqGradient>(this, "gradientunten", oben, {0, 40, 0, 10}, alBottom);
    lcaption = build<TLabel>(this, "lcaption", oben, {20, 14, 200, 20}, QStringLiteral("Contest-Logs"));
    unten = build<TvqPaintPanel>(this, "panelunten", pForm, {0, 0, 0, 100}, alBottom);
    bevel1 = build<TBevel>(this, "bevelunten", unten, {0, 0, 100, 2});
    bevel2 = build<TBevel>(this, "bevelunten2", unten, {0, 0, 100, 2});
    bar = build<TvqPaintPanel>(this, "panelbuttonsqy4", unten, {0, 5, 1060, 60});
    bar->SetBevelOuter(bvNone);
    links = build<TPanel>(this, "panelLinks", bar, {0, 0, 400, 45});
    // Placed out of order: the conversion takes the rightmost first.
    aendern = button("btnAendern", links, 100, "&Ändern");
    neu = button("btnNeu", links, 10, "&Neu");
    loeschen = button("btnLoeschen", links, 200, "&Löschen");
    suche = button("btnSuche", bar, 420, "&Suche");
    for (const char* caption : {"&Export", "&Drucken", "S&tatistik", "&Optionen", "&Hilfe"})
      rechts << button(QStringLiteral("btn%1").arg(rechts.size()), bar, 500, caption);
    rechtsPanel = build<TPanel>(this, "panelRechts", bar, {700, 0, 100, 45});
    button("btnInfo", rechtsPanel, 0, "&Info");
    panelalle = build<TPanel>(this, "panelalle", pForm, {}, alClient);
    randLinks = build<TvqPaintPanel>(this, "browrandlinks", panelalle, {0, 0, 12, 0}, alLeft);
    randRechts = build<TvqPaintPanel>(this, "browrandrechts", panelalle, {0, 0, 12, 0}, alRight);
    abstand = build<TPanel>(this, "panelabstand", panelalle, {0, 0, 0, 8}, alTop);
    brow = new StandInListPanel(this);
    brow->SetParent(panelalle);
    brow->SetAlign(alClient);
    brow->HeadPanel = build<TvqMousePanel>(this, "HeadPanel", brow, {0, 0, 0, 30}, alTop);
  }

  TvqBitBtn* button(const QString& name, TWinControl* parent, int left, const char* caption) {
    auto* b = build<TvqBitBtn>(this, name, parent, {left, 5, 90, 35}, QString::fromUtf8(caption));
    b->OnClick = [this, b](TObject*) { clicked << b->Name(); };
    return b;
  }

  TvqPaintPanel *pForm, *unten, *bar, *randLinks, *randRechts;
  TPanel *oben, *links, *rechtsPanel, *panelalle, *abstand;
  TvqGradient *gradientOben, *gradientUnten;
  TLabel* lcaption;
  TBevel *bevel1, *bevel2;
  TvqBitBtn *neu, *aendern, *loeschen, *suche;
  QList<TvqBitBtn*> rechts;
  StandInListPanel* brow;
  QStringList clicked;
};

class PageSwitchLayout : public FormFixture {
 protected:
  PageSwitchLayout() {
    layout().Layoutqy5_intern = 1;
    layout().HGColorEingFenster_gc = 0x00F4ECE4;
    layout().UeberschriftColorKlassisch_gc = 0x00804000;
    oSetups->globBrowColorqy5_gc = 0x00E8DCD0;
  }

  void frame(ListWindow* w, bool hgcolor) {
    oLayout->pageSwitch().AnpassungLayoutBrow(w, w->pForm, w->panelalle, w->oben, w->unten, w->brow, w->gradientOben,
                                              w->gradientUnten, w->bevel1, w->bevel2, w->lcaption, w->abstand, w->bar,
                                              40, w->randRechts, w->randLinks, w->randRechts, w->randLinks, true, true,
                                              hgcolor, 0);
  }
  void convert(ListWindow* w, int stufe) {
    oLayout->pageSwitch().AnpassunglayoutSeitenschalterQY7(w, w->bar, w->bevel1, w->bevel2, w->links, nullptr, nullptr,
                                                           w->suche, nullptr, nullptr, w->rechts[0], w->rechts[1],
                                                           w->rechts[2], stufe, true);
  }
  static QList<TControl*> childrenOf(TWinControl* parent) { return parent->controls(); }
  static TvqSeitenschalterPanel* barOf(TPanel* panel) {
    for (TControl* c : panel->controls())
      if (auto* bar = dynamic_cast<TvqSeitenschalterPanel*>(c)) return bar;
    return nullptr;
  }
};

TEST_F(PageSwitchLayout, BrowserWindowFrameTakesTheLayoutsColours) {
  const TColor bg = oSetups->HintergrundColor_gc(false);
  for (bool hgcolor : {true, false}) {
    auto* w = newForm<ListWindow>();
    frame(w, hgcolor);
    const TColor C = hgcolor ? layout().HGColorEingFenster_gc : bg;
    EXPECT_EQ(w->panelalle->Color(), C);
    EXPECT_EQ(w->brow->Color(), C);
    // The bottom stays on the background, in the shade on which its
    // readable colour reads.
    EXPECT_EQ(w->unten->Color(), oGrafik->readableBackground(bg));
    EXPECT_EQ(w->unten->Font()->Color(), oGrafik->GetColorSchwarzWeiss_gc(w->unten->Color(), 0));
    EXPECT_GE(oGrafik->contrastRatio(w->unten->Color(), w->unten->Font()->Color()), 4.5);
    // The title band is the background, or its shade on which the title
    // in its readable colour reads.
    const TLabel* title = oLayout->titleBands().LastGradientLabel.get();
    ASSERT_NE(title, nullptr);
    const double ratio = qy::readableRatio(title->Font()->qfont());
    EXPECT_GE(oGrafik->contrastRatio(w->oben->Color(), title->Font()->Color()), ratio);
    EXPECT_EQ(w->oben->Color(), qy::readableBackground(bg, title->Font()->Color(), ratio));
    EXPECT_EQ(w->brow->CaptionPanel->Color(), C);
    for (TPanel* p : {static_cast<TPanel*>(w->brow->HeadPanel), static_cast<TPanel*>(w->brow->FooterPanel)})
      EXPECT_EQ(p->Color(), oSetups->globBrowColorqy5_gc);
    EXPECT_EQ(w->brow->HeadPanel->Height(), 20);
    EXPECT_EQ(w->brow->SortLabel->Font()->Color(), oGrafik->GetColorSchwarzWeiss_gc(oSetups->globBrowColorqy5_gc, 0));
    EXPECT_TRUE(w->brow->freeohnespalten);
    EXPECT_TRUE(w->brow->calls.contains(QStringLiteral("GridSetBorderstyle")));
    EXPECT_EQ(w->brow->CaptionPanel->Align(), alClient);
    EXPECT_EQ(w->brow->CaptionPanel->Muster, ePaintPSeiten);
    EXPECT_EQ(w->gradientOben->StartColor(), oGrafik->GetColorProzent_gc(bg, 50));
    EXPECT_EQ(w->gradientOben->EndColor(), bg);
    EXPECT_EQ(w->gradientUnten->EndColor(), oGrafik->GetColorProzent_gc(bg, 50));
    EXPECT_EQ(w->lcaption->Font()->Color(), layout().UeberschriftColorKlassisch_gc);
    EXPECT_FALSE(w->abstand->Visible());
    EXPECT_EQ(w->randLinks->Muster, ePaintPSeiten);  // the list's margins come last
    EXPECT_TRUE(w->randLinks->Visible());
    // The bevels were laid along the bottom panel, then the new frame hides them.
    EXPECT_EQ(w->bevel2->Top(), 6 + 40 - 2);
    EXPECT_FALSE(w->bevel1->Visible());
    // The frame of the new layout: the default bottom height, the bar in it.
    EXPECT_EQ(w->unten->Height(), 120);
    EXPECT_EQ(w->bar->Top(), 32);
    EXPECT_EQ(w->bar->Color(), w->unten->Color());
    EXPECT_TRUE(w->bar->Visible());
    EXPECT_EQ(w->pForm->Muster, ePaintPSeiten);
  }
}

TEST_F(PageSwitchLayout, ConversionMovesTheGroupsIntoTheBarOnce) {
  auto* w = newForm<ListWindow>();
  for (TControl* rest : {static_cast<TControl*>(w->rechtsPanel), static_cast<TControl*>(w->rechts[3]),
                         static_cast<TControl*>(w->rechts[4])})
    rest->Hide();
  EXPECT_EQ(oLayout->pageSwitch().GetHeightSeitenschalterQY7(w->bar), 0);  // no bar yet
  convert(w, 1);
  TvqSeitenschalterPanel* bar = barOf(w->bar);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->ShowWeitereStufe, 1);
  EXPECT_EQ(bar->bevel2.get(), w->bevel2);
  TvqPaintFlowPanel *left = bar->fpuntenlinks, *middle = bar->fpuntenmitte, *right = bar->fpuntenrechts;
  ASSERT_TRUE(left && middle && right);
  EXPECT_EQ(left->FlowStyle(), fsLeftRightTopBottom);
  EXPECT_EQ(right->FlowStyle(), fsRightLeftTopBottom);
  EXPECT_EQ(right->Muster(), ePaintPSeiten);
  // The left panel gave its buttons, the rightmost first, and hid.
  EXPECT_EQ(childrenOf(left), QList<TControl*>({w->loeschen, w->aendern, w->neu}));
  EXPECT_FALSE(w->links->Visible());
  EXPECT_EQ(w->links->ControlCount(), 0);
  EXPECT_EQ(childrenOf(middle), QList<TControl*>({w->suche}));
  // The first right button was announced before it moved: the "mehr ..."
  // button stands before it. A panel of one button moves whole.
  ASSERT_NE(bar->btnWeitere.get(), nullptr);
  EXPECT_EQ(childrenOf(right), QList<TControl*>({bar->btnWeitere.get(), w->rechts[0], w->rechts[1], w->rechts[2]}));
  EXPECT_EQ(bar->btnWeitere->Owner(), w);
  EXPECT_EQ(w->bar->Align(), alTop);
  EXPECT_TRUE(w->bar->AutoSize());
  EXPECT_TRUE(w->unten->AutoSize());  // the bottom panel follows
  EXPECT_EQ(oLayout->pageSwitch().GetHeightSeitenschalterQY7(w->bar), 35);
  EXPECT_EQ(w->bar->Height(), 35);

  // A second conversion changes nothing.
  convert(w, 2);
  int bars = 0;
  for (TControl* c : w->bar->controls()) bars += dynamic_cast<TvqSeitenschalterPanel*>(c) != nullptr;
  EXPECT_EQ(bars, 1);
  EXPECT_EQ(bar->ShowWeitereStufe, 1);
  EXPECT_EQ(childrenOf(left).size(), 3);

  // A one-button panel moves whole; a middle button is not announced.
  auto* other = newForm<ListWindow>();
  oLayout->pageSwitch().AnpassunglayoutSeitenschalterQY7(other, other->bar, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                         other->rechtsPanel, other->rechts[0], nullptr, nullptr,
                                                         nullptr, nullptr, 1, false);
  TvqSeitenschalterPanel* otherBar = barOf(other->bar);
  EXPECT_EQ(other->rechtsPanel->Parent(), otherBar->fpuntenmitte);
  EXPECT_TRUE(other->rechtsPanel->Visible());
  EXPECT_EQ(otherBar->btnWeitere.get(), nullptr);
  EXPECT_EQ(otherBar->fpuntenlinks, nullptr);  // empty groups count as absent
}

TEST_F(PageSwitchLayout, AGroupGivenNoControlsLiesOverNoOther) {
  // The main window's bar: a left and a right group, no middle one.
  auto* w = newForm<ListWindow>();
  oLayout->pageSwitch().AnpassunglayoutSeitenschalterQY7(w, w->bar, nullptr, nullptr, w->links, nullptr, nullptr,
                                                         nullptr, nullptr, nullptr, w->rechts[0], w->rechts[1], nullptr,
                                                         0, true);
  showForm(w);
  QList<TControl*> shown;
  for (TControl* group : barOf(w->bar)->controls())
    if (group->Visible()) shown << group;
  EXPECT_EQ(shown.size(), 2);
  for (TControl* a : shown)
    for (TControl* b : shown)
      if (a != b) {
        EXPECT_FALSE(a->BoundsRect().intersects(b->BoundsRect()));
      }
}

TEST_F(PageSwitchLayout, ClassicLayoutLaysTheBevelsAlongTheBar) {
  layout().Layoutqy5_intern = 0;
  auto* w = newForm<ListWindow>();
  convert(w, 0);
  for (TBevel* bevel : {w->bevel1, w->bevel2}) {
    EXPECT_EQ(bevel->Align(), alTop);
    EXPECT_EQ(bevel->Height(), 2);
  }
  // Along the bar, the lower one below it.
  EXPECT_LT(w->bevel1->Top(), w->bar->Top());
  EXPECT_GE(w->bevel2->Top(), w->bar->Top() + w->bar->Height());
}

TEST_F(PageSwitchLayout, TheMainWindowsBarFoldsAsTheWindowNarrows) {
  auto* w = newForm<ListWindow>();
  w->rechtsPanel->Hide();
  frame(w, false);
  w->rechts[3]->unwichtig = true;
  for (int i = 3; i < 5; ++i) w->rechts[i]->SetParent(w->rechts[2]->Parent());
  oLayout->pageSwitch().AnpassunglayoutSeitenschalterQY7(w, w->bar, w->bevel1, w->bevel2, w->links, nullptr, nullptr,
                                                         w->suche, nullptr, nullptr, w->rechts[0], w->rechts[1],
                                                         w->rechts[2], 1, true);
  oLayout->pageSwitch().AnpassunglayoutSeitenschalterQY7(w, w->bar, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                         nullptr, nullptr, nullptr, w->rechts[3], w->rechts[4], nullptr,
                                                         1, true);
  // The second call changed nothing: move the last two by hand as the
  // window would have placed them.
  TvqSeitenschalterPanel* bar = barOf(w->bar);
  for (int i = 3; i < 5; ++i) w->rechts[i]->SetParent(bar->fpuntenrechts);
  oLayout->pageSwitch().UpdateSeitenschalterQY7(w->bar);
  showForm(w);
  EXPECT_FALSE(w->rechts[3]->Visible());  // unimportant: in the menu at once
  EXPECT_TRUE(bar->btnWeitere->Visible());
  saveScreen(w, QStringLiteral("layout_page_switch_wide"));

  w->SetClientWidth(560);
  int shown = 0;
  for (TvqBitBtn* b : w->rechts) shown += b->Visible();
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(bar->menueweitere->Items()->Count(), 5);
  EXPECT_EQ(bar->menueweitere->Items()->Items(2)->Caption(), QStringLiteral("Statistik"));
  saveScreen(w, QStringLiteral("layout_page_switch_narrow"));

  // The menu is drawn in the layout's popup look and runs the buttons' clicks.
  click(bar->btnWeitere);
  TMenuItem* statistik = bar->menueweitere->Items()->Items(2);
  if (QWidget* shownMenu = menuShowing(statistik)) savePicture(shownMenu->grab().toImage(), "layout_page_switch_menu");
  ASSERT_TRUE(chooseMenuItem(statistik));
  processEventsUntil([&] { return !w->clicked.isEmpty(); });
  EXPECT_EQ(w->clicked, QStringList({QStringLiteral("btn2")}));

  w->SetClientWidth(1100);
  EXPECT_TRUE(w->rechts[0]->Visible());
  EXPECT_FALSE(w->rechts[3]->Visible());
}

}  // namespace
}  // namespace qy::test
