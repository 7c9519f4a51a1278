// The search bar as the operator uses it: typing and the automatic search,
// Enter and the magnifier, the suggestion list, Escape and reset, the
// earlier searches and the info panel.

#include <gtest/gtest.h>

#include <QWidget>

#include "controls/edits/vqedit.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/virtual_image.h"
#include "tests/layout/search_bar_fixture.h"

namespace qy::test {
namespace {

using SearchBar = SearchBarFixture;

// The test does not wait for the timer. It checks that typing has started it and then calls its
// handler directly, so the run is quick and does not depend on the clock.
TEST_F(SearchBar, TypingSearchesAfterAPauseForTheLastTenContactsOfACall) {
  init();
  ASSERT_EQ(list->numbers().size(), 30);
  const QString question = QStringLiteral("letzte 10 QSOs mit N0CALL");
  focus(edit());
  for (const QChar ch : question) {
    typeText(edit(), QString(ch));
    // Every key starts the wait anew; nothing is searched meanwhile.
    ASSERT_TRUE(searchTimer()->Enabled());
  }
  EXPECT_EQ(searchTimer()->Interval(), 2000);
  // Searches made by init are cleared there, so an empty list here means that typing alone did not
  // reach the owner.
  EXPECT_TRUE(searches.empty());

  bar->DoOnTimersuche(searchTimer());
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0].term, question);  // as typed
  EXPECT_EQ(searches[0].limit, -10);
  // The owner notes the cursor while it runs, which shows the hourglass during the search; the
  // next check shows that it is gone afterwards.
  EXPECT_EQ(searches[0].cursor, crHourGlass);
  EXPECT_EQ(Screen->Cursor(), crDefault);
  // N0CALL is found in 16 contacts, number 1 and the even ones. A limit of -10 keeps the last ten,
  // 12 to 30, so the portable call in number 1 drops out.
  EXPECT_EQ(list->numbers(), range(12, 30, 2));
  EXPECT_EQ(hits()->Caption(), QStringLiteral("10 Treffer"));
  // The operator goes on typing where he was; the line of earlier
  // searches follows a little later.
  EXPECT_EQ(edit()->Text(), question);
  EXPECT_EQ(form->ActiveControl(), edit());
  EXPECT_FALSE(searchTimer()->Enabled());
  EXPECT_TRUE(part<TTimer>("TimerlFrueher")->Enabled());
  EXPECT_EQ(part<TTimer>("TimerlFrueher")->Interval(), 5000);
  EXPECT_FALSE(saveScreen(form, QStringLiteral("search_bar_typed")).isEmpty());
}

// Both ways of searching hand over the text in capitals; they differ in where the focus ends up.
TEST_F(SearchBar, EnterSearchesInCapitalsAndGoesIntoTheListTheMagnifierStays) {
  init();
  type(QStringLiteral("n0call"));
  pressInEdit(Qt::Key_Return);
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0].term, QStringLiteral("N0CALL"));
  // Number 1 is PA/N0CALL, which does not start with the typed text but still has to be found; it
  // comes first because the rows are ordered by number.
  EXPECT_EQ(list->numbers(), QList<int>{1} + range(2, 30, 2));
  EXPECT_EQ(form->ActiveControl(), list->grid);
  EXPECT_FALSE(searchTimer()->Enabled());

  // Enter has moved the focus into the grid, so it is put back for the next check to show that the
  // magnifier leaves it alone.
  focus(edit());
  click(part<TVirtualImage>("imgsuche"));
  ASSERT_EQ(searches.size(), 2u);
  EXPECT_EQ(searches[1].term, QStringLiteral("N0CALL"));
  EXPECT_EQ(form->ActiveControl(), edit());
}

// The automatic search passes the text as typed and Enter passes capitals, so the terms differ, ü
// against Ü included, while the condition must not.
TEST_F(SearchBar, APauseAndEnterHandTheOwnerTheSameCondition) {
  init();
  type(QStringLiteral("müller"));
  bar->DoOnTimersuche(searchTimer());
  pressInEdit(Qt::Key_Return);
  ASSERT_EQ(searches.size(), 2u);
  EXPECT_EQ(searches[0].term, QStringLiteral("müller"));
  EXPECT_EQ(searches[1].term, QStringLiteral("MÜLLER"));
  // Without this check two empty conditions would count as equal, and the comparison below would
  // prove nothing.
  EXPECT_FALSE(searches[0].where.isEmpty());
  EXPECT_EQ(searches[1].where, searches[0].where);
  // Every fifth contact has the name, which gives 5, 10, 15, 20, 25 and 30.
  EXPECT_EQ(list->numbers(), range(5, 30, 5));
}

TEST_F(SearchBar, TheSearchTimerFollowsTheListAndMitListe) {
  init(10, /*mitListe=*/false, /*withList=*/false);
  // Without a list the wait is 100 instead of the 2000 used with one.
  EXPECT_EQ(searchTimer()->Interval(), 100);
  EXPECT_FALSE(searchTimer()->Enabled());

  // The old bar is freed before the new one is built, so lookups by name can only find the new
  // bar's controls.
  bar->Free();
  bar = new TvqSuchPanel(host);
  init(10, /*mitListe=*/true);
  // With mitListe the timer is not created at all, so typing cannot start a search by itself.
  EXPECT_EQ(searchTimer(), nullptr);
  bar->RegelMgr->AddSuchvorschlag(QStringLiteral("N0CALL"));
  type(QStringLiteral("N0"));
  EXPECT_TRUE(searches.empty());
  // A pick, Enter or the magnifier search.
  clickItem(suggestions(), 0);
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0].term, QStringLiteral("N0CALL"));
}

TEST_F(SearchBar, AListThatReadsAWholeTableGetsTheRangeFormOfBeginsWith) {
  // Set before init, because init attaches the list to the bar and already runs a first search.
  list->dataSet = eBrowDataSetTable;
  init();
  EXPECT_EQ(list->ExternSuchpanel.get(), bar);
  type(QStringLiteral("N0CALL"));
  pressInEdit(Qt::Key_Return);
  ASSERT_EQ(searches.size(), 1u);
  // Only the lower bound is compared as text. The rows checked next cover the condition as a
  // whole, which must still find PA/N0CALL in number 1.
  EXPECT_TRUE(searches[0].where.contains(QStringLiteral("UCASE(Call) >= 'N0CALL'"))) << searches[0].where.toStdString();
  EXPECT_EQ(list->numbers(), QList<int>{1} + range(2, 30, 2));
}

// Follows one list of suggestions through keys, Enter and mouse. The count in searches grows step
// by step, so each block depends on those before it.
TEST_F(SearchBar, CursorDownGoesIntoTheSuggestionsWhichSearchAsTheyAreChosen) {
  init();
  for (const char* call : {"N0CALL", "N0CALL/P", "DL1ABC"}) bar->RegelMgr->AddSuchvorschlag(QString::fromLatin1(call));
  type(QStringLiteral("N0"));
  TListBox* shown = suggestions();
  ASSERT_TRUE(shown->Visible());
  // DL1ABC is left out because it does not fit N0.
  EXPECT_EQ(shown->Items()->toStringList(), QStringList({"N0CALL", "N0CALL/P"}));
  EXPECT_EQ(shown->Height(), 3 * shown->ItemHeight());
  // Under the row, beside the magnifier.
  const QPoint rowCorner =
      host->ScreenToClient(bar->paneleingabe->ClientToScreen(QPoint(0, bar->paneleingabe->Height())));
  // The list is placed in the host and not in the row, so the row's lower left corner is converted
  // to host coordinates before comparing.
  EXPECT_EQ(shown->Top(), rowCorner.y());
  EXPECT_EQ(shown->Left(), rowCorner.x() + part<TvqPaintPanel>("pimgsucheug")->Width());
  EXPECT_FALSE(saveScreen(form, QStringLiteral("search_bar_suggestions")).isEmpty());

  pressInEdit(Qt::Key_Down);
  EXPECT_EQ(shown->ItemIndex(), 0);
  EXPECT_EQ(form->ActiveControl(), shown);
  // The chosen entry is already the search text, but the first step down only starts the timer.
  // The owner is not called until the next key moves the choice.
  EXPECT_EQ(bar->RegelMgr->GetSuchbegriff(), QStringLiteral("N0CALL"));
  EXPECT_TRUE(searchTimer()->Enabled());
  EXPECT_TRUE(searches.empty());

  // The keys move the choice: each entry is searched, the field keeps what
  // was typed.
  pressKey(shown, Qt::Key_Down);
  ASSERT_EQ(searches.size(), 1u);
  // The first entry was never searched: the choice moved on before its wait had ended.
  EXPECT_EQ(searches[0].term, QStringLiteral("N0CALL/P"));
  EXPECT_EQ(edit()->Text(), QStringLiteral("N0"));
  EXPECT_TRUE(shown->Visible());

  // Enter takes the chosen entry into the field and searches it.
  pressKey(shown, Qt::Key_Return);
  // Enter searches again although the same entry was searched a moment ago, so the count rises
  // from 1 to 2.
  ASSERT_EQ(searches.size(), 2u);
  EXPECT_EQ(edit()->Text(), QStringLiteral("N0CALL/P"));
  EXPECT_EQ(searches[1].term, QStringLiteral("N0CALL/P"));
  EXPECT_FALSE(shown->Visible());

  // The mouse puts the entry into the field first.
  bar->SetEingabe(QStringLiteral("N0"));
  ASSERT_TRUE(shown->Visible());
  clickItem(shown, 0);
  ASSERT_EQ(searches.size(), 3u);
  EXPECT_EQ(edit()->Text(), QStringLiteral("N0CALL"));
  EXPECT_EQ(searches[2].term, QStringLiteral("N0CALL"));
  EXPECT_FALSE(shown->Visible());

  // Without suggestions cursor down goes into the list.
  focus(edit());
  // No suggestion fits once XY is typed, so there is no list to step into.
  typeText(edit(), QStringLiteral("XY"));
  pressInEdit(Qt::Key_Down);
  EXPECT_EQ(form->ActiveControl(), list->grid);
}

// Ending a search takes two steps: the first closes the suggestions and keeps the text, the second
// empties the field and shows all contacts. CloseSuche returns true as long as it had something to
// close.
TEST_F(SearchBar, EscapeClosesTheSuggestionsThenEndsTheSearch) {
  init();
  bar->RegelMgr->AddSuchvorschlag(QStringLiteral("N0CALL"));
  type(QStringLiteral("N0C"));
  ASSERT_TRUE(suggestions()->Visible());
  // Escape in the field closes the suggestions and goes no further.
  pressInEdit(Qt::Key_Escape);
  EXPECT_FALSE(suggestions()->Visible());
  typeText(edit(), QStringLiteral("A"));
  // N0CA finds the 16 contacts with N0CALL, fewer than 30, so the second step has a filtered list
  // to undo.
  bar->DoOnTimersuche(searchTimer());
  ASSERT_LT(list->numbers().size(), 30);
  ASSERT_TRUE(suggestions()->Visible());

  EXPECT_TRUE(bar->CloseSuche());
  EXPECT_FALSE(suggestions()->Visible());
  EXPECT_EQ(edit()->Text(), QStringLiteral("N0CA"));
  // Still the one search from the timer: closing the suggestions does not call the owner.
  EXPECT_EQ(searches.size(), 1u);

  EXPECT_TRUE(bar->CloseSuche());
  EXPECT_EQ(edit()->Text(), QString());
  ASSERT_EQ(searches.size(), 2u);
  EXPECT_EQ(searches[1].term, QString());
  EXPECT_EQ(list->numbers().size(), 30);
  // Ending the search also takes the focus out of the field, so it is set again below.
  EXPECT_EQ(form->ActiveControl(), nullptr);

  // Nothing left to end; nor with the focus elsewhere.
  focus(edit());
  EXPECT_FALSE(bar->CloseSuche());
  typeText(edit(), QStringLiteral("DL"));
  // The field still holds DL, so it is the focus in the grid alone that makes CloseSuche return
  // false.
  focus(list->grid);
  EXPECT_FALSE(bar->CloseSuche());
}

TEST_F(SearchBar, TheResetButtonShowsEverythingAgain) {
  init();
  type(QStringLiteral("N0CALL"));
  pressInEdit(Qt::Key_Return);
  // Enter has left the focus in the grid; the button is used from the field.
  focus(edit());
  auto* reset = part<TSpeedButton>("btnreset");
  ASSERT_TRUE(reset->Visible());
  click(reset);
  EXPECT_EQ(edit()->Text(), QString());
  EXPECT_EQ(list->numbers().size(), 30);
  EXPECT_EQ(searches.back().term, QString());
  // Emptying the field by the button searches at once and must not leave a second, automatic
  // search waiting.
  EXPECT_FALSE(searchTimer()->Enabled());
  // The field was left empty: its buttons go.
  EXPECT_FALSE(reset->Visible());
  EXPECT_FALSE(part<TSpeedButton>("btninfo")->Visible());
}

TEST_F(SearchBar, AnErrorOfTheOwnerIsSwallowedAndTheCursorComesBack) {
  init();
  type(QStringLiteral("N0CALL"));
  // Set only after init, whose own first search has to succeed.
  ownerFails = true;
  EXPECT_NO_THROW(bar->DoSuche());
  // ownerSearch notes the search before it throws, so one entry shows that the failure happened
  // inside the owner and not before it.
  EXPECT_EQ(searches.size(), 1u);
  EXPECT_EQ(Screen->Cursor(), crDefault);
  // The search still counts among the earlier ones.
  EXPECT_EQ(bar->Fruehere(), QStringList{QStringLiteral("N0CALL")});
}

TEST_F(SearchBar, WithoutEarlierSearchesThereAreNoLabelsAndNoSecondTimer) {
  init(0);
  // The lookups must give nullptr: with a count of 0 the controls are not created, not merely
  // hidden.
  EXPECT_EQ(part<TLabel>("lfrueher0"), nullptr);
  EXPECT_EQ(part<TLabel>("lfrueher11"), nullptr);
  EXPECT_EQ(part<TTimer>("TimerlFrueher"), nullptr);
  type(QStringLiteral("N0CALL"));
  pressInEdit(Qt::Key_Return);
  EXPECT_TRUE(bar->Fruehere().isEmpty());
}

// Label 0 holds the heading, 1 to 10 the searches and 11 the dots that open the menu. The line
// leaves out long searches, while the menu lists them all.
TEST_F(SearchBar, EarlierSearchesShowInTheLineAndTheMenuAndSearchAgain) {
  init();
  for (int i = 0; i <= 10; ++i) ASSERT_NE(part<TLabel>(QStringLiteral("lfrueher%1").arg(i).toLatin1().constData()), nullptr) << i;
  TLabel* more = part<TLabel>("lfrueher11");
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(more->Hint(), QStringLiteral("mehr vergangene Suchanfragen"));
  EXPECT_EQ(more->Cursor(), crHandPoint);
  EXPECT_EQ(part<TLabel>("lfrueher0")->Caption(), QString());

  const auto search = [this](const QString& text) {
    // Each Enter moves the focus into the grid, and the field keeps its text, so both are reset
    // before the next search.
    focus(edit());
    edit()->SetText(QString());
    typeText(edit(), text);
    pressInEdit(Qt::Key_Return);
  };
  search(QStringLiteral("N0CALL"));
  EXPECT_EQ(part<TLabel>("lfrueher0")->Caption(), QStringLiteral("Letzte Suche:  "));
  EXPECT_TRUE(part<TLabel>("lfrueher0")->Visible());
  EXPECT_EQ(part<TLabel>("lfrueher1")->Caption(), QStringLiteral("N0CALL"));
  EXPECT_EQ(more->Caption(), QStringLiteral("..."));
  EXPECT_TRUE(more->Font()->Style() & fsBold);

  search(QStringLiteral("letzte 10 QSOs mit N0CALL"));  // four words
  search(QStringLiteral("DL, OE"));
  search(QStringLiteral("davon DL1ABC"));
  // Newest first. The search starting with davon is not kept, so four searches leave three
  // entries.
  EXPECT_EQ(bar->Fruehere(), QStringList({"DL, OE", "letzte 10 QSOs mit N0CALL", "N0CALL"}));
  EXPECT_EQ(part<TLabel>("lfrueher1")->Caption(), QStringLiteral("DL, OE"));
  // The long question is second in the list but gets no label, so N0CALL moves up to label 2.
  // Label numbers and positions in Fruehere therefore differ.
  EXPECT_EQ(part<TLabel>("lfrueher2")->Caption(), QStringLiteral("N0CALL"));
  EXPECT_EQ(part<TLabel>("lfrueher3")->Caption(), QString());
  // The labels stand in one line below the row.
  EXPECT_EQ(part<TLabel>("lfrueher1")->Top(), part<TLabel>("lfrueher0")->Top());
  EXPECT_GT(part<TLabel>("lfrueher0")->Top(), bar->paneleingabe->Top() + bar->paneleingabe->Height());
  EXPECT_GT(part<TLabel>("lfrueher2")->Left(), part<TLabel>("lfrueher1")->Left());

  // A click on a label searches its text.
  click(part<TLabel>("lfrueher2"));
  EXPECT_EQ(edit()->Text(), QStringLiteral("N0CALL"));
  EXPECT_EQ(searches.back().term, QStringLiteral("N0CALL"));
  // Searching an earlier text again moves it to the front instead of adding it twice.
  EXPECT_EQ(bar->Fruehere().first(), QStringLiteral("N0CALL"));

  // "..." opens all of them; an item searches its text.
  click(more);
  auto* menu = part<TPopupMenu>("popupfrueher");
  // After that move the order is N0CALL, then DL, OE, then the long question, which is why it is
  // item 2, counted from 0.
  ASSERT_EQ(menu->Items()->Count(), 3);
  TMenuItem* longOne = menu->Items()->Items(2);
  EXPECT_EQ(longOne->Caption(), QStringLiteral("letzte 10 QSOs mit N0CALL"));
  // The picture has to be taken while the menu is open, so this comes before the item is chosen.
  QWidget* popup = menuShowing(longOne);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(savePicture(popup->grab().toImage(), QStringLiteral("search_bar_earlier_menu")).isEmpty());
  ASSERT_TRUE(chooseMenuItem(longOne));
  EXPECT_EQ(edit()->Text(), QStringLiteral("letzte 10 QSOs mit N0CALL"));
  // The limit shows that the text from the menu went through the rule manager like typed text.
  EXPECT_EQ(searches.back().limit, -10);
  EXPECT_FALSE(saveScreen(form, QStringLiteral("search_bar_earlier")).isEmpty());
}

// With room for two, the list goes from DL1ABC to OE3XYZ, DL1ABC, then N0CALL, OE3XYZ; the
// repeated OE3XYZ moves to the front and pushes nothing out.
TEST_F(SearchBar, EarlierSearchesKeepTheNewestUpToTheirNumber) {
  init(2);
  for (const char* text : {"DL1ABC", "OE3XYZ", "N0CALL", "OE3XYZ"}) {
    bar->SetEingabe(QString::fromLatin1(text));
    bar->DoSuche();
  }
  EXPECT_EQ(bar->Fruehere(), QStringList({"OE3XYZ", "N0CALL"}));
  // An automatic search refreshes the line when its own timer ticks.
  bar->SetEingabe(QStringLiteral("DL1ABC"));
  bar->DoOnTimersuche(searchTimer());
  // The automatic search has run, but the list stays as it was until the second timer's handler is
  // called; then DL1ABC comes first and N0CALL falls out.
  EXPECT_EQ(bar->Fruehere(), QStringList({"OE3XYZ", "N0CALL"}));
  bar->DoOnTimerFrueher(nullptr);
  EXPECT_EQ(bar->Fruehere(), QStringList({"DL1ABC", "OE3XYZ"}));
  EXPECT_FALSE(part<TTimer>("TimerlFrueher")->Enabled());
}

TEST_F(SearchBar, TheInfoPanelOpensUnderTheRowsRightEndOnlyWithAnInfoText) {
  init();
  focus(edit());
  auto* info = part<TSpeedButton>("btninfo");
  click(info);
  EXPECT_FALSE(part<TPanel>("pinfo")->Visible());

  bar->Free();
  bar = new TvqSuchPanel(host);
  init(10, false, true, QStringLiteral("Sortierung"));
  focus(edit());
  // Looked up again, since the earlier pointer belonged to the freed bar.
  info = part<TSpeedButton>("btninfo");
  click(info);
  auto* panel = part<TPanel>("pinfo");
  ASSERT_TRUE(panel->Visible());
  // The text given to init is only the word Sortierung; the bar answers with the full explanation
  // for it.
  EXPECT_EQ(part<TLabel>("linfoText")->Caption(),
            QStringLiteral("Gebe hier einen Suchbegriff ein, der der aktuellen Sortierung entspricht. Ist die Liste "
                           "z.B. nach Datum sortiert, kann hier also ein Datum eingetragen werden."));
  const QPoint corner = host->ScreenToClient(
      bar->paneleingabe->ClientToScreen(QPoint(bar->paneleingabe->Width(), bar->paneleingabe->Height())));
  // Right edges are compared in host coordinates. As the panel is also as wide as the row, the
  // left edges meet too.
  EXPECT_EQ(panel->Left() + panel->Width(), corner.x());
  EXPECT_EQ(panel->Top(), corner.y());
  EXPECT_EQ(panel->Width(), bar->paneleingabe->Width());
  auto* close = part<TSpeedButton>("btninfoschliessen");
  EXPECT_EQ(close->Left() + close->Width(), panel->Width());
  EXPECT_EQ(close->Top(), 0);
  EXPECT_FALSE(saveScreen(form, QStringLiteral("search_bar_info")).isEmpty());
  click(close);
  EXPECT_FALSE(panel->Visible());
}

TEST_F(SearchBar, EnterIsTracedStepByStep) {
  init();
  type(QStringLiteral("dl"));
  // Tracing starts after init and typing, so the lines hold what Enter causes and nothing earlier.
  TraceLines trace;
  pressInEdit(Qt::Key_Return);
  // Enter arrives as key code 13 and runs through the same click handler as the magnifier. The
  // calls are nested, so they end in reverse order, and the text is in capitals from the click
  // handler on. The whole list is compared, so one more or one fewer trace line fails the test.
  EXPECT_EQ(trace.lines, QStringList({"TvqSuchPanel.OnesucheKeyDown in 13", "TvqSuchPanel.OnbtnsucheClick in",
                                                "TvqSuchPanel.OnbtnsucheClick /SB:DL",
                                                "TvqSuchPanel.DoOnBtnSuchePrim in", "TvqSuchPanel.DoOnBtnSuchePrim out",
                                                "TvqSuchPanel.OnbtnsucheClick out /SB:DL",
                                                "TvqSuchPanel.OnesucheKeyDown out 13/SB:DL"}));
}

}  // namespace
}  // namespace qy::test
