// The search bar's look: the input row's pattern, the bar's height and the
// row's place over the list, the highlight of the magnifier, the texts of
// the field and the hit count, the "nur" check box and the hints.

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "controls/edits/vqedit.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/virtual_image.h"
#include "settings/setups.h"
#include "tests/layout/search_bar_fixture.h"

namespace qy::test {
namespace {

using SearchBarLook = SearchBarFixture;

TEST_F(SearchBarLook, TheRowsPatternFollowsTheBars) {
  const struct {
    enumPaintPanelMuster bar, row;
  } cases[] = {{ePaintPSeiten, ePaintPSeitenAbgerundet},
               {ePaintPNone, ePaintPAbgerundetUG},
               {ePaintPSeitenHell, ePaintPAbgerundetUG}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.bar));
    bar->Muster = c.bar;
    init();
    EXPECT_EQ(bar->paneleingabe->Muster, c.row);
    EXPECT_EQ(part<TvqPaintPanel>("pimgsucheug")->Muster, c.row);
  }
}

TEST_F(SearchBarLook, TheHeightIsAShareOfTheHostRaisedForTheEarlierSearches) {
  ASSERT_EQ(host->Height(), 400);
  const struct {
    int anzfrueher;
    bool shown;  // the setting that shows earlier searches
    int height;
    int at1000;    // in a host 1000 high
  } cases[] = {{0, true, 60, 150}, {10, false, 60, 150}, {10, true, 3 * 32 + 4, 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    bar->Free();
    bar = new TvqSuchPanel(host);
    oSetups->getWeitere()->letzteSuchbegriffe_anzeigen = c.shown;
    init(c.anzfrueher);
    EXPECT_EQ(bar->Height(), c.height);
    EXPECT_EQ(bar->HoeheBei(400), c.height);
    EXPECT_EQ(bar->HoeheBei(1000), c.at1000);
    EXPECT_EQ(bar->paneleingabe->Height(), 32);
    EXPECT_EQ(bar->paneleingabe->Top(), (c.height - 32) / 2);
    // The list takes the rest of the host.
    EXPECT_EQ(list->Top(), c.height);
  }
}

TEST_F(SearchBarLook, TheRowIsCentredAtMost500WideOverAList) {
  const struct {
    bool withList;
    int heightprozent;
    int left, width;
  } cases[] = {{true, 15, 150, 500}, {false, 15, 200, 400}, {true, 0, 0, 800}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    bar->Free();
    bar = new TvqSuchPanel(host);
    init(0, false, c.withList, QString(), c.heightprozent);
    ASSERT_EQ(bar->ClientWidth(), 800);
    EXPECT_EQ(bar->paneleingabe->Left(), c.left);
    EXPECT_EQ(bar->paneleingabe->Width(), c.width);
  }
  // Without a height share the bar fills the host.
  EXPECT_EQ(bar->Height(), 400);
}

TEST_F(SearchBarLook, OverAMaximisedListOnlyTheRowShows) {
  init(0);
  list->browmax = true;
  bar->AnpassungMaxMin();
  EXPECT_EQ(bar->Height(), 32 + 4);
  EXPECT_EQ(bar->HoeheBei(1000), 32 + 4);
  EXPECT_EQ(bar->paneleingabe->Top(), 0);
  EXPECT_EQ(bar->paneleingabe->Left(), list->Left());
  EXPECT_EQ(bar->paneleingabe->Width(), 500);
  list->browmax = false;
  bar->AnpassungMaxMin();
  EXPECT_EQ(bar->Height(), 60);
  EXPECT_EQ(bar->paneleingabe->Left(), 150);
}

TEST_F(SearchBarLook, TheMagnifierIsFilledWhileTheFieldIsHighlighted) {
  init();
  focus(list->grid);
  auto* ground = part<TvqPaintPanel>("pimgsucheug");
  auto* magnifier = part<TVirtualImage>("imgsuche");
  const TColor row = bar->paneleingabe->Color();
  EXPECT_EQ(row, clWhite);
  EXPECT_EQ(ground->Color(), row);
  EXPECT_EQ(magnifier->ImageName(), QStringLiteral("weitere\\lupe-links_grau"));
  EXPECT_FALSE(magnifier->Enabled());  // nothing to search yet

  const struct {
    TColor lupe;
    const char* picture;
  } cases[] = {{0x800000, "weitere\\lupe-links_weiss"}, {0x00FFFF, "weitere\\lupe-links_grau"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    bar->setLupeFarbe(c.lupe);
    moveMouse(edit(), QPoint(5, 5));
    EXPECT_TRUE(bar->paneleingabe->SpezialRahmenfarbeNutzen);
    EXPECT_EQ(bar->paneleingabe->SpezialRahmenBreite, 2);
    EXPECT_EQ(bar->paneleingabe->SpezialRahmenfarbe, clHighlight);
    EXPECT_EQ(ground->Color(), c.lupe);
    EXPECT_EQ(magnifier->ImageName(), QString::fromLatin1(c.picture));
    // The pointer leaves a field without the focus: the row is plain again.
    leaveMouse(edit());
    EXPECT_FALSE(bar->paneleingabe->SpezialRahmenfarbeNutzen);
    EXPECT_EQ(ground->Color(), row);
    EXPECT_EQ(magnifier->ImageName(), QStringLiteral("weitere\\lupe-links_grau"));
  }

  // Without a colour of its own the magnifier takes the border's; with a
  // text it stays filled when the field is left.
  bar->setLupeFarbe(0);
  type(QStringLiteral("N0CALL"));
  EXPECT_EQ(ground->Color(), clHighlight);
  EXPECT_TRUE(magnifier->Enabled());
  EXPECT_FALSE(saveScreen(form, QStringLiteral("search_bar_highlighted")).isEmpty());
  focus(list->grid);
  EXPECT_FALSE(bar->paneleingabe->SpezialRahmenfarbeNutzen);
  EXPECT_EQ(ground->Color(), clHighlight);
  // Laid out anew, the bar keeps the marker of the active search, and a
  // search by the magnifier the highlight of the field.
  form->SetClientWidth(700);
  ASSERT_EQ(bar->ClientWidth(), 700);
  EXPECT_EQ(ground->Color(), clHighlight);
  focus(edit());
  click(magnifier);
  EXPECT_EQ(searches.size(), 1u);
  EXPECT_TRUE(bar->paneleingabe->SpezialRahmenfarbeNutzen);
  EXPECT_EQ(ground->Color(), clHighlight);
}

TEST_F(SearchBarLook, ATooWideTextHintIsCutWordByWord) {
  init();
  auto* field = edit();
  ASSERT_GT(field->Width(), 100);
  EXPECT_EQ(field->TextHint(), QStringLiteral("Suchbegriff"));

  const QString wide =
      QStringLiteral("Suchbegriff   (Contest,Name,Datum,Band,Mode,Rufzeichen,Locator,DOK,Bemerkung,Land,Kontinent,Zone)");
  bar->setTextHint(wide);
  const QString hint = field->TextHint();
  ASSERT_TRUE(hint.endsWith(QStringLiteral(" ..."))) << hint.toStdString();
  const QString kept = hint.chopped(4);
  EXPECT_TRUE(wide.startsWith(kept));
  EXPECT_TRUE(QStringLiteral(" (,").contains(wide.at(kept.size())));
  EXPECT_LE(field->Canvas()->TextWidth(kept), field->Width());
  EXPECT_GT(kept.size(), QStringLiteral("Suchbegriff").size());

  // A hint that cannot be cut stays whole.
  const QString oneWord = QString(120, u'X');
  bar->setTextHint(oneWord);
  EXPECT_EQ(field->TextHint(), oneWord);
}

TEST_F(SearchBarLook, TheHitCountReadsTreffer) {
  init();
  const struct {
    int count;
    const char* shown;
  } cases[] = {{0, "0 Treffer"}, {12, "12 Treffer"}, {-1, ""}};
  for (const auto& c : cases) {
    bar->setAnzahl(c.count);
    EXPECT_EQ(hits()->Caption(), QString::fromUtf8(c.shown));
  }
  // Typing empties it.
  bar->setAnzahl(3);
  type(QStringLiteral("D"));
  EXPECT_EQ(hits()->Caption(), QString());
}

TEST_F(SearchBarLook, TheNurCheckBoxNamesTheSortOrderInTheHintAndSearchesAgain) {
  init();
  auto* holder = part<TPanel>("pnur");
  EXPECT_FALSE(holder->Visible());
  bar->SetCheckboxNurCaption_(QStringLiteral("Datum"));
  ASSERT_TRUE(holder->Visible());
  EXPECT_EQ(bar->CheckBoxNur->Caption(), QStringLiteral("nur Datum"));
  EXPECT_LT(holder->Left() + holder->Width(), part<TSpeedButton>("btnreset")->Left());

  type(QStringLiteral("letzte 10 QSOs mit N0CALL"));
  pressInEdit(Qt::Key_Return);
  ASSERT_EQ(searches.size(), 1u);
  click(bar->CheckBoxNur);
  EXPECT_TRUE(bar->Checkboxnur_checked());
  EXPECT_EQ(edit()->TextHint(), QStringLiteral("Suchbegriff   (Datum)"));
  ASSERT_EQ(searches.size(), 2u);
  EXPECT_EQ(searches[1].term, searches[0].term);
  EXPECT_EQ(searches[1].limit, -10);
  EXPECT_EQ(list->numbers().size(), 10);
  // The hit count and the holder share the row without covering each
  // other, and the field ends before both.
  ASSERT_FALSE(hits()->Caption().isEmpty());
  EXPECT_FALSE(hits()->BoundsRect().intersects(holder->BoundsRect()));
  EXPECT_LE(edit()->Left() + edit()->Width(), hits()->Left());
  // The row grows by the check box, so the typed text is shown whole.
  EXPECT_LE(QFontMetrics(edit()->Font()->qfont()).horizontalAdvance(edit()->Text()), edit()->ClientWidth() - 4);
  EXPECT_FALSE(saveScreen(form, QStringLiteral("search_bar_nur")).isEmpty());
  // The ticked box lies whole in its part of the row.
  EXPECT_EQ(textsCutOrCovered(form), QStringList());

  click(bar->CheckBoxNur);
  EXPECT_EQ(edit()->TextHint(), QStringLiteral("Suchbegriff"));
  EXPECT_EQ(searches.size(), 3u);

  bar->SetCheckboxNurCaption_(QString());
  EXPECT_FALSE(holder->Visible());
}

TEST_F(SearchBarLook, HintsOfTheControls) {
  init(10, false, true, QStringLiteral("Sortierung"));
  const struct {
    const char* control;
    const char* hint;
  } cases[] = {
      {"btnreset", "Suche beenden und alle Einträge anzeigen"},
      {"btninfo", "wichtige Informationen zur Suchfunktion"},
      {"lsucheAnzahl", "Anzahl der gefundenen Einträge"},
      {"CheckBoxNur", "Nur Suche entsprechend der aktuellen Sortierung"},
      {"btninfoschliessen", "Infofenster schließen"},
      {"lfrueher11", "mehr vergangene Suchanfragen"},
  };
  for (const auto& c : cases) {
    TControl* control = part<TControl>(c.control);
    ASSERT_NE(control, nullptr) << c.control;
    EXPECT_EQ(control->Hint(), QString::fromUtf8(c.hint)) << c.control;
  }
}

TEST_F(SearchBarLook, ShownTheFieldTakesTheFocus) {
  init();
  QList<TObject*> entered;
  bar->setOnEditEnter([&entered](TObject* sender) { entered << sender; });
  bar->VisibleUndFocus(false);
  EXPECT_FALSE(bar->Visible());
  EXPECT_FALSE(bar->HatFocus());
  bar->VisibleUndFocus(true);
  EXPECT_TRUE(bar->Visible());
  EXPECT_EQ(form->ActiveControl(), edit());
  EXPECT_TRUE(bar->HatFocus());
  EXPECT_EQ(entered, QList<TObject*>{edit()});
  focus(list->grid);
  EXPECT_FALSE(bar->HatFocus());
}

}  // namespace
}  // namespace qy::test
