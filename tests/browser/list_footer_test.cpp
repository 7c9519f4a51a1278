// The footer of a list in the classic and the new look, the order of its
// buttons, the header text handed to the view, and resizing once after a
// series of resizes.

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/vqgrafik.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/tool_bar.h"
#include "settings/setups.h"
#include "platform/widgets/shape.h"
#include "tests/browser/bound_list_fixture.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// Adds a choice of sort entries and a fixed panel width to the bound list. The tests that need
// sorting call offerSorts before bind, so the handlers are in place when the panel is bound, and
// call arrangeAt afterwards for each width they measure.
class ListFooter : public BoundList {
 protected:
  // The handler clears the sort list before it fills it, so running it again leaves no doubled
  // entries. It holds its own copy of the names because it is called after this method has
  // returned.
  void offerSorts(std::initializer_list<const char*> names) {
    panel->menus().SortlistMenu = new TPopupMenu(panel);
    QStringList entries;
    for (const char* n : names) entries << QString::fromLatin1(n);
    panel->events().OnInitSortList = [this, entries] {
      panel->sorting().Sortlistitemsclear();
      for (const QString& e : entries) panel->sorting().SortlistItemsadd(e, QString());
    };
    // Entry i sorts by key i + 1: with "Call" and "Name" offered, entry 0 gives key 1 and entry 1
    // gives key 2. The two key bounds are left as they come in.
    panel->menus().OnSortList2Key = [](int i, TKeyStr&, TKeyStr&) { return i + 1; };
  }
  // Lays the footer out for a panel of that width.
  void arrangeAt(int width) {
    // The alignment goes first, since an aligned panel takes its size from its parent and would
    // not keep the width given here. AnpassungPanels is called directly because a resize alone is
    // put off until the resize timer fires, and the caller measures at once.
    panel->SetAlign(alNone);
    panel->SetBounds(0, 0, width, 300);
    panel->AnpassungPanels();
  }
};

TEST_F(ListFooter, TheClassicRowGivesWayFromTheRight) {
  addNumbered(3);
  // The set holds one bit per layout. The tests of the classic row leave ebrLayoutListe1 out of
  // it; those of the new look put it in.
  panel->layouts().brLayoutSet = (1u << ebrLayoutLang) | (1u << ebrLayoutKurz);
  offerSorts({"Call", "Name"});
  bind(true);
  arrangeAt(900);
  TvqEdit* field = panel->footer().eFooterSuchFeld;
  // E and T are measured once at a generous width and serve as fixed offsets below: the field
  // starts at E, and the toolbar takes T at the other end.
  const int E = field->Left();
  const int T = panel->footer().ToolbarFooterHR->Width();
  EXPECT_EQ(
      field->Width() + panel->footer().btnfootersuchereset->Width() + panel->footer().btnFootersucheinfo->Width() + 5,
      100);
  // Leaves r pixels for the search group: the width is the field's left edge, r, the toolbar and
  // 20 pixels of spacing. The group is the field, its two buttons and 5 pixels of gaps. It is
  // capped at 100, so room(150) still gives 100, while room(80) gives 80.
  const auto room = [&](int r) { arrangeAt(T + 20 + E + r); };
  const auto fieldRoom = [&] {
    return field->Width() + panel->footer().btnfootersuchereset->Width() + panel->footer().btnFootersucheinfo->Width() +
           5;
  };
  // The sort label stands clear of the sort button, whose caption begins
  // at its left edge.
  const auto labelClear = [&] {
    // A hidden label cannot overlap, so it counts as clear; a visible one must end at least 8
    // pixels before the button.
    return !panel->SortLabel->Visible() ||
           panel->SortLabel->Left() + panel->SortLabel->Width() + 8 <= panel->footer().btnFooterSortListNeuUG->Left();
  };
  EXPECT_TRUE(panel->SortLabel->Visible());
  EXPECT_TRUE(labelClear());
  room(150);
  EXPECT_EQ(fieldRoom(), 100);
  room(80);
  EXPECT_EQ(fieldRoom(), 80);
  EXPECT_TRUE(panel->footer().ImageFooterSchnellsuche_alt->Visible());

  // Narrower: the field keeps 60 and the others give way in turn.
  QStringList gone;
  // Starts one pixel below the group's minimum of 60, so from the first step something else has to
  // yield. The width shrinks by 3 until all four parts have gone or 120 is reached. Each part is
  // noted once, when first seen hidden; parts that vanish in the same step are noted in the order
  // of the array.
  for (int width = T + 20 + E + 59; width > 120 && gone.size() < 4; width -= 3) {
    arrangeAt(width);
    EXPECT_EQ(fieldRoom(), 60) << width;
    EXPECT_TRUE(labelClear()) << width;
    const std::pair<const char*, TControl*> parts[] = {{"quick", panel->footer().ImageFooterSchnellsuche_alt},
                                                       {"sort", panel->footer().ImageFooterSortierung_alt},
                                                       {"label", panel->SortLabel},
                                                       {"toolbar", panel->footer().ToolbarFooterHR}};
    for (const auto& [name, control] : parts)
      if (!control->Visible() && !gone.contains(QString::fromLatin1(name))) gone << QString::fromLatin1(name);
  }
  EXPECT_EQ(gone, QStringList({"quick", "sort", "label", "toolbar"}));

  // The navigation buttons move the list.
  arrangeAt(900);
  // The toolbar hands out plain controls, so the cast is needed to reach Hint and Click. With
  // three records, the end is row 2, counted from 0.
  auto* last = dynamic_cast<TToolButton*>(panel->footer().ToolbarFooterHR->Controls(5));
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Hint(), QStringLiteral("Dateiende"));
  last->Click();
  EXPECT_EQ(row(), 2);
  dynamic_cast<TToolButton*>(panel->footer().ToolbarFooterHR->Controls(0))->Click();
  EXPECT_EQ(row(), 0);
}

TEST_F(ListFooter, OneSortEntryAndANarrowFooterWithCloseButton) {
  addNumbered(3);
  panel->layouts().brLayoutSet = (1u << ebrLayoutLang) | (1u << ebrLayoutKurz);
  // A single entry leaves nothing to choose, so the sort picture and label are expected to be
  // hidden and the sort button moves to the left edge.
  offerSorts({"Call"});
  bind(true);
  arrangeAt(600);
  EXPECT_FALSE(panel->footer().ImageFooterSortierung_alt->Visible());
  EXPECT_FALSE(panel->SortLabel->Visible());
  EXPECT_EQ(panel->footer().btnFooterSortListNeuUG->Left(), 2);
  EXPECT_EQ(panel->footer().eFooterSuchFeld->Width() + panel->footer().btnfootersuchereset->Width() +
                panel->footer().btnFootersucheinfo->Width() + 5,
            100);

  // An empty handler is enough here: the test looks at where the close button stands, not at what
  // it does. At 190 the toolbar has gone and the button lines up with the search field.
  panel->events().OnBrowCloseBtnKlick = [](TObject*) {};
  arrangeAt(190);
  EXPECT_FALSE(panel->footer().ToolbarFooterHR->Visible());
  EXPECT_TRUE(panel->footer().Closebutton2->Visible());
  EXPECT_EQ(panel->footer().Closebutton2->Left(), panel->footer().eFooterSuchFeld->Left());
  EXPECT_LE(panel->footer().Closebutton2->Width(), 70);
}

TEST_F(ListFooter, TheNewLookMakesRoomThroughTheFurtherFunctionsButton) {
  addNumbered(3);
  panel->layouts().brLayoutSet = (1u << ebrLayoutListe1) | (1u << ebrLayoutLang) | (1u << ebrLayoutKurz);
  offerSorts({"Call", "Name"});
  bind(true);
  arrangeAt(450);
  EXPECT_EQ(panel->FooterPanel->Height(), 40);
  EXPECT_TRUE(panel->footer().btnFooterbrowweitere->Visible());
  // Beside its arrow it shows the picture of the view it sets.
  EXPECT_FALSE(panel->footer().btnFooterbrowweitere->Glyph().isNull());
  EXPECT_EQ(panel->footer().btnFooterbrowweitere->Caption(), QStringLiteral("▼"));
  EXPECT_FALSE(panel->footer().btnFooterbrLayoutDetails->Visible());
  EXPECT_FALSE(panel->footer().btnFooternachoben->Visible());
  EXPECT_EQ(panel->btnFooterSortListNeu->Caption(), QStringLiteral("Sortieren nach:|Call"));

  // Without the search the same 450 pixels hold the single layout buttons, and at 350 they no
  // longer fit. The change shows after the next arrangement, hence the repeated arrangeAt.
  panel->MitSuche = false;
  arrangeAt(450);
  EXPECT_FALSE(panel->footer().btnFooterbrowweitere->Visible());
  EXPECT_TRUE(panel->footer().btnFooterbrLayoutDetails->Visible());
  EXPECT_TRUE(panel->footer().btnFooterbrLayoutKurz->Visible());
  EXPECT_TRUE(panel->footer().btnFooterbrLayoutListe->Visible());
  EXPECT_FALSE(panel->footer().btnFooterbrLayoutIcons->Visible());
  arrangeAt(350);
  EXPECT_TRUE(panel->footer().btnFooterbrowweitere->Visible());

  // A list of list 1 alone has no layout buttons; with the table two.
  arrangeAt(800);
  // The width stays at 800, so a button missing below is due to the layout set and not to lack of
  // room.
  panel->layouts().brLayoutSet = 1u << ebrLayoutListe1;
  panel->AnpassungPanels();
  for (TSpeedButton* b : {panel->footer().btnFooterbrLayoutDetails, panel->footer().btnFooterbrLayoutKurz,
                          panel->footer().btnFooterbrLayoutListe, panel->footer().btnFooterbrLayoutIcons,
                          panel->footer().btnFooterbrowweitere})
    EXPECT_FALSE(b->Visible()) << b->Name().toStdString();
  panel->layouts().brLayoutSet = (1u << ebrLayoutListe1) | (1u << ebrLayoutLang);
  panel->AnpassungPanels();
  EXPECT_TRUE(panel->footer().btnFooterbrLayoutDetails->Visible());
  EXPECT_TRUE(panel->footer().btnFooterbrLayoutListe->Visible());
  EXPECT_FALSE(panel->footer().btnFooterbrLayoutKurz->Visible());

  // The buttons show pictures, white ones on a dark footer.
  const auto whiteIn = [](const QImage& glyph) {
    // One fully opaque, nearly white pixel is enough. Half-transparent edge pixels are passed
    // over, as their colour says little about the picture's own.
    for (int y = 0; y < glyph.height(); ++y)
      for (int x = 0; x < glyph.width(); ++x)
        if (qAlpha(glyph.pixel(x, y)) == 255 && glyph.pixelColor(x, y).lightness() > 240) return true;
    return false;
  };
  for (TSpeedButton* b : {panel->footer().btnFooterbrLayoutDetails, panel->footer().btnFooternachoben,
                          panel->footer().btnFooterbrowmax}) {
    EXPECT_FALSE(b->Glyph().isNull()) << b->Name().toStdString();
    EXPECT_TRUE(b->Caption().isEmpty()) << b->Name().toStdString();
  }
  EXPECT_FALSE(panel->btnFooterSortListNeu->Glyph().Empty());
  // The starting colour is not assumed: white as the contrasting colour means the footer is dark.
  // The footer is then turned to the opposite shade, so both cases are covered whichever comes
  // first.
  const bool darkFooter = oGrafik->GetColorSchwarzWeiss_gc(panel->FooterPanel->Color(), 0) == clWhite;
  EXPECT_EQ(whiteIn(panel->footer().btnFooterbrLayoutDetails->Glyph()), darkFooter);
  panel->FooterPanel->SetColor(darkFooter ? clWhite : clNavy);
  panel->AnpassungPanels();
  EXPECT_EQ(whiteIn(panel->footer().btnFooterbrLayoutDetails->Glyph()), !darkFooter);
}

TEST_F(ListFooter, TheSearchInformationStandsOnTheSearchFrame) {
  addNumbered(3);
  panel->layouts().brLayoutSet = (1u << ebrLayoutLang) | (1u << ebrLayoutKurz);
  offerSorts({"Call", "Name"});
  bind(true);
  arrangeAt(600);
  TvqPaintPanel* info = panel->footer().pFootersucheinfo;
  ASSERT_NE(info, nullptr);
  click(panel->footer().btnFootersucheinfo);  // no list sets an information text: nothing shows
  EXPECT_FALSE(info->Visible());

  panel->footer().sfootersucheinfotext = QStringLiteral("x");
  panel->footer().SuchinfoKlick(panel->footer().btnFootersucheinfo);
  ASSERT_TRUE(info->Visible());
  const QRect frame = panel->footer().shapefootersucheklein->BoundsRect();
  // Both corners are compared on the screen, as each is given in its own control's coordinates.
  // Left plus width is used because QRect::right() is one pixel less. The panel's bottom right
  // corner meets the frame's top right one, so the panel stands directly above the frame.
  const QPoint frameCorner = panel->FooterPanel->ClientToScreen(QPoint(frame.left() + frame.width(), frame.top()));
  EXPECT_EQ(info->ClientToScreen(QPoint(info->Width(), info->Height())), frameCorner);
  EXPECT_EQ(info->Width(), frame.width());
  EXPECT_EQ(
      panel->footer().btnFootersucheinfoschliessen->Left() + panel->footer().btnFootersucheinfoschliessen->Width(),
      info->ClientWidth());
  EXPECT_FALSE(panel->footer().lFootersucheinfotext->Caption().isEmpty());
  panel->footer().SuchinfoKlick(panel->footer().btnFootersucheinfoschliessen);
  EXPECT_FALSE(info->Visible());

  // The consent label switches the learning search on and goes.
  oSetups->getWeitere()->iSuchesenden = false;
  // The setting was switched off just before, so a true value afterwards comes from this call.
  panel->footer().DatenschutzKlick(panel->footer().lFootersucheinfodatenschutz);
  EXPECT_TRUE(oSetups->getWeitere()->iSuchesenden);
  EXPECT_FALSE(panel->footer().lFootersucheinfodatenschutz->Visible());
}

TEST_F(ListFooter, TheShortLayoutDropsBracketedPartsOfTheHeader) {
  addNumbered(3);
  bind();
  struct Case {
    enumbrLayoutInhalt layout;
    const char* header;
    const char* seen;
  };
  // A bracketed part goes together with its brackets: "Call[8]/Name[20]" loses "[8]" and "[20]". A
  // bracket that is never closed stays, so "Call[8]/Name[" becomes "Call/Name[". List 1 keeps the
  // header whole.
  for (const Case& c : {Case{ebrLayoutKurz, "Call[8]/Name[20]", "Call/Name"},
                        Case{ebrLayoutKurz, "Call[8]/Name[", "Call/Name["},
                        Case{ebrLayoutKurz, "Call/Name", "Call/Name"},
                        Case{ebrLayoutListe1, "Call[8]/Name[20]", "Call[8]/Name[20]"}}) {
    panel->brLayout = c.layout;
    // The layout is set beforehand because it decides how the header is cut. A footer consisting
    // of character 254 leaves the footer text empty.
    panel->SetHeaderFooter(QString::fromLatin1(c.header), QString(QChar(254)));
    EXPECT_EQ(panel->texts().lwHeader, QString::fromLatin1(c.seen)) << c.header;
    EXPECT_TRUE(panel->texts().lwFooter.isEmpty());
  }
}

// Shown and hidden in any order, the new look's buttons keep one order:
// the views', then the paging of the columns.
TEST_F(ListFooter, TheNewLooksButtonsKeepTheirOrderWhicheverShow) {
  addNumbered(3);
  panel->layouts().brLayoutSet = (1u << ebrLayoutListe1) | (1u << ebrLayoutLang);
  bind();
  arrangeAt(800);
  panel->brLayout = ebrLayoutListe1;
  const auto order = [&] {
    QList<TControl*> shown;
    for (TControl* b : panel->footer().pFooterpanelButtons->controls())
      if (b->Visible()) shown << b;
    // The container's own sequence need not match what is seen, so the visible buttons are sorted
    // by their left edges.
    std::sort(shown.begin(), shown.end(), [](TControl* a, TControl* b) { return a->Left() < b->Left(); });
    QStringList names;
    for (TControl* b : shown) names << b->Name();
    return names;
  };
  const QStringList all{u"btnFooterbrLayoutListe"_s, u"btnFooterbrLayoutDetails"_s, u"btnFooternachlinks"_s,
                        u"btnFooternachrechts"_s};
  // Text 150 pixels wider than the list needs the paging buttons; text that just fits hides them,
  // leaving the first two names. The third round brings them back, where a wrong order would show.
  // The order is checked after SetLinksRechtsVisible and again after a full arrangement, since
  // both must agree.
  for (const int more : {150, 0, 150}) {
    view->paging().Alltextwidth = view->DBControl->ClientWidth() + more;
    view->SetLinksRechtsVisible();
    EXPECT_EQ(order(), more > 0 ? all : all.mid(0, 2)) << more;
    panel->AnpassungPanels();
    EXPECT_EQ(order(), more > 0 ? all : all.mid(0, 2)) << more;
  }
}

TEST_F(ListFooter, ASeriesOfResizesIsArrangedOnce) {
  addNumbered(3);
  bind();
  int arranged = 0;
  panel->OnResize = [&](TObject*) { ++arranged; };
  panel->SetAlign(alNone);
  // Five widths, 300 to 340, follow one another without OnResize being called; they leave one
  // pending timer.
  for (int w = 300; w < 350; w += 10) panel->SetBounds(0, 0, w, 200);
  EXPECT_EQ(arranged, 0);
  ASSERT_TRUE(panel->resizing().TimerResizeEnabled());
  EXPECT_EQ(panel->resizing().TimerResize->Interval(), 100);
  // The timer's handler is called by hand, so the test need not wait the 100 milliseconds. It
  // reports the whole series once and switches the timer off.
  panel->resizing().TimerResize->OnTimer(panel->resizing().TimerResize);
  EXPECT_EQ(arranged, 1);
  EXPECT_FALSE(panel->resizing().TimerResizeEnabled());
  // With this flag set, the next change of bounds is arranged at once, so the count reaches 2
  // without the timer.
  panel->resizing().resizeerzwingen = true;
  panel->SetBounds(0, 0, 400, 200);
  EXPECT_EQ(arranged, 2);
}

}  // namespace
}  // namespace qy::test
