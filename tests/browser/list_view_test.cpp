// The SQL list view over a table of the sample family: when it reopens its
// statement, where its cursor goes, its calculated columns, and a window
// of thirty rows clicked through the window layer.

#include <cmath>

#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/daten_brow_ctrl.h"
#include "controls/edits/vqedit.h"
#include "controls/grids/vqpaintdbcgrids.h"
#include "layout/suchpanel/vqsuchpanel.h"
#include "platform/widgets/menus.h"
#include "foundation/strings/vqstrings.h"
#include "tests/browser/browser_fixture.h"
#include "tests/fixtures/windows/painted_texts.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

// Drives a list panel over a sample table from the opening of its statement to the painted rows.
// The fixture makes the form and the panel in the short layout; bind() initialises the panel for
// list 47 and fetches view and data, which are null before that. A test that starts in list layout
// 1 sets it before bind(). SetAndUpdateBrowser then opens the statement where needed and places
// the cursor, and the tests read the result from the data set, the headings or the window's
// pixels.
class ListView : public BrowserTest {
 protected:
  ListView() {
    form = createForm<TvqForm>(Application);
    form->SetBounds(100, 100, 480, 360);
    panel = new TvqBrowPanel(form);
    panel->SetName(QStringLiteral("Brow"));
    panel->SetAlign(alClient);
    panel->brLayout = ebrLayoutKurz;
  }
  // This destructor runs before that of the base class, so the form goes while the table its panel
  // shows still exists.
  ~ListView() override { form->Free(); }
  void bind(int key = 1, const QString& low = {}, const QString& high = {}) {
    panel->InitBrowser(47, table.get(), key, false, oStrings->Str2KeyStr(low),
                       oStrings->Str2KeyStr(high), false, form, true, false, false, true);
    // Fetched again on each bind, because a test may initialise the same panel a second time with
    // another key.
    view = panel->BrowDBListeCtrl();
    data = view->GetDataSet();
  }
  QString currentCall() { return data->FieldText(QStringLiteral("Call")); }

  TvqForm* form = nullptr;
  TvqBrowPanel* panel = nullptr;
  TvqBrowDBListeCtrl* view = nullptr;
  TBrowDataSet* data = nullptr;
};

TEST_F(ListView, TheStatementOpensOnceAndTheCursorStillMoves) {
  // Added out of order on purpose: the first row is DL1ABC by the ORDER BY, and G4BBB lies in the
  // middle of the sorted list.
  addCalls({"DL1ABC", "OE3XYZ", "F5AAA", "G4BBB"});
  bind();
  panel->SetAndUpdateBrowser(0, eBrowRefErste, true, QString());
  EXPECT_EQ(data->SQL(), QStringLiteral("select * from QYSAMPLE\n ORDER BY Call"));
  EXPECT_EQ(data->OpenCount(), 1);
  EXPECT_EQ(currentCall(), QStringLiteral("DL1ABC"));

  // The statement is the same as before, so the list just moves its cursor; the open count staying
  // at 1 proves that nothing was read anew.
  panel->SetAndUpdateBrowser(refOf(QStringLiteral("G4BBB")), eBrowRefExakt, false, QString());
  EXPECT_EQ(data->OpenCount(), 1);
  EXPECT_EQ(currentCall(), QStringLiteral("G4BBB"));
  EXPECT_TRUE(view->LastResultLocate);
  EXPECT_EQ(panel->GetCurrentDatRef(), refOf(QStringLiteral("G4BBB")));

  // A filter is another statement; its value stays bound.
  panel->query().SetFDFilter(SqlFragment(QStringLiteral("Name like ?"), {QStringLiteral("%O%")}), false);
  panel->SetAndUpdateBrowser(0, eBrowRefErste, true, QString());
  EXPECT_EQ(data->OpenCount(), 2);
  EXPECT_EQ(data->SQL(), QStringLiteral("select * from QYSAMPLE\n WHERE Name like ?\n ORDER BY Call"));
  EXPECT_EQ(data->RecordCount(), 1);
  // The SQL text is unchanged and just the bound value differs. That must still count as another
  // statement, or the list would go on showing the rows of %O%.
  panel->query().SetFDFilter(SqlFragment(QStringLiteral("Name like ?"), {QStringLiteral("%B%")}), false);
  panel->SetAndUpdateBrowser(0, eBrowRefErste, true, QString());
  EXPECT_EQ(data->OpenCount(), 3);
  EXPECT_EQ(data->RecordCount(), 2);

  // A range and a filter: both, each in brackets.
  panel->query().SetFDFilter(SqlFragment(QStringLiteral("Name <> ?"), {QStringLiteral("x")}), false);
  // DL1ABC sorts before E and OE3XYZ after H, so the range alone leaves two rows. The brackets
  // keep an "or" inside one part from reaching into the other.
  panel->SetLowHighKey(oStrings->Str2KeyStr(QStringLiteral("E")), oStrings->Str2KeyStr(QStringLiteral("H")));
  panel->SetAndUpdateBrowser(0, eBrowRefErste, true, QString());
  EXPECT_TRUE(data->SQL().contains(QStringLiteral("\n WHERE (")));
  EXPECT_TRUE(data->SQL().contains(QStringLiteral(") and (Name <> ?)")));
  EXPECT_EQ(data->RecordCount(), 2);  // F5AAA, G4BBB
}

TEST_F(ListView, TheCursorGoesByReferenceModeOrKey) {
  addCalls({"A1", "B1", "C1", "D1", "E1"});
  bind();
  panel->SetAndUpdateBrowser(-1, eBrowRefLetzte, true, QString());  // no fields yet
  EXPECT_EQ(currentCall(), QStringLiteral("E1"));
  panel->SetAndUpdateBrowser(-1, eBrowRefErste, true, QString());
  EXPECT_EQ(currentCall(), QStringLiteral("A1"));

  view->SetAndUpdateBrowserEx(QStringLiteral("C"), 0, eBrowRefExakt, false);
  EXPECT_EQ(currentCall(), QStringLiteral("C1"));  // nearest at or after "C"

  // The reference has to be read while the row exists, since it is looked up by the call.
  const int gone = refOf(QStringLiteral("D1"));
  erase(QStringLiteral("D1"));
  // The requested record is gone; the update still runs, and LastResultLocate is how a caller
  // learns that the cursor is not on the record asked for.
  panel->SetAndUpdateBrowser(gone, eBrowRefExakt, true, QString());
  EXPECT_FALSE(view->LastResultLocate);

  // A key of two columns goes to the nearest row at or after both parts.
  table->set(QStringLiteral("X1"), QString(), 230, QStringLiteral("P7"));
  ASSERT_TRUE(table->Add());
  table->set(QStringLiteral("X2"), QString(), 230, QStringLiteral("P9"));
  ASSERT_TRUE(table->Add());
  bind(2);
  // The two parts are separated by ||. X1 with 230 and P7 lies before 230 and P8, so the first row
  // at or after the key is X2 with P9.
  view->SetAndUpdateBrowserEx(QStringLiteral("230||P8"), 0, eBrowRefExakt, false);
  EXPECT_EQ(currentCall(), QStringLiteral("X2"));

  // A new panel has no earlier cursor position to keep, so eBrowRefNone ends on the first row.
  // Being a local object, it is destroyed before the fixture frees the form.
  TvqBrowPanel fresh(form);
  fresh.brLayout = ebrLayoutKurz;
  fresh.InitBrowser(47, table.get(), 1, false, TKeyStr{}, TKeyStr{}, false, form, true, false,
                    false, true);
  fresh.SetAndUpdateBrowser(-1, eBrowRefNone, true, QString());
  EXPECT_EQ(fresh.BrowDBListeCtrl()->GetDataSet()->FieldText(QStringLiteral("Call")), QStringLiteral("A1"));
}

TEST_F(ListView, TheHeaderAsksForCalculatedColumnsFilledPerRow) {
  addCalls({"DL1ABC", "OE3XYZ"});
  bind();
  // The handler reads the data set's current row, so each row gets its own value: DL for DL1ABC,
  // and OE after the move to the last row.
  panel->events().OnCalcFields = [](TBrowDataSet* ds) {
    ds->SetCalcValue(QStringLiteral("Info"), ds->FieldText(QStringLiteral("Call")).left(2));
  };
  panel->SetAndUpdateBrowser(0, eBrowRefErste, true, QString());
  const int opens = data->OpenCount();
  // Nummer is mapped to DXCC, a column of the table, and needs no calculated one. Info has no such
  // mapping, and the empty caption becomes the underscore; the invisible column follows at the
  // end.
  view->SetHeaderFooterPrim(QStringLiteral("Info;;Nummer"), QString(), true,
                            QStringLiteral("Nummer : DXCC"), false, true);
  EXPECT_EQ(data->CalcFields(), QStringList({"Info", "_", "calcfieldunsichtbar"}));
  EXPECT_EQ(view->FDAnzCalcFields, 3);
  EXPECT_EQ(view->FDCalcFields, QStringLiteral(";Info;_;calcfieldunsichtbar"));
  EXPECT_EQ(data->SQL(), QStringLiteral("select * from QYSAMPLE\n ORDER BY Call"));
  // Calculated columns are not part of the SQL text, yet a change of them reopens the data set
  // once, although the statement reads the same as before.
  EXPECT_EQ(data->OpenCount(), opens + 1);
  EXPECT_EQ(data->FieldText(QStringLiteral("Info")), QStringLiteral("DL"));
  data->Last();
  EXPECT_EQ(data->FieldText(QStringLiteral("Info")), QStringLiteral("OE"));
}

TEST_F(ListView, ALongTableIsReadAroundTheCursor) {
  // The 650 rows are added between StartCache and EndCache, and the list is bound after EndCache
  // has reported success.
  table->StartCache(true);
  for (int i = 0; i < 650; ++i) {
    table->set(QStringLiteral("K%1").arg(i, 4, 10, QChar(u'0')));
    ASSERT_TRUE(table->Add());
  }
  ASSERT_TRUE(table->EndCache(true));
  bind();
  panel->SetAndUpdateBrowser(-1, eBrowRefLetzte, true, QString());
  EXPECT_EQ(data->RecordCount(), 650);
  // Row numbers start at 0, so the last of 650 rows is 649. The digits in each call equal its row
  // number, which lets the checks below tell a wrongly read row at once.
  EXPECT_EQ(data->RecNo(), 649);
  EXPECT_EQ(currentCall(), QStringLiteral("K0649"));
  // The position of Call is searched by name because select * leaves the order of the columns to
  // the table.
  int call = 0;
  while (call < data->FieldCount() && data->FieldName(call) != u"Call") ++call;
  // The numbers jump far ahead and back again and step across 199 to 200 and 300 to 299, so a row
  // taken from the wrong stretch of the table would show the wrong digits.
  for (int recNo : {0, 199, 200, 401, 648, 300, 299})
    EXPECT_EQ(data->Text(recNo, call), QStringLiteral("K%1").arg(recNo, 4, 10, QChar(u'0')));
  ASSERT_TRUE(data->Locate(refOf(QStringLiteral("K0321"))));
  EXPECT_EQ(data->RecNo(), 321);
  // From row 321 back by 122 is row 199.
  data->MoveBy(-122);
  EXPECT_EQ(currentCall(), QStringLiteral("K0199"));
  // K0499 sorts before K05 and K0500 after it, so K0500 is the nearest row at or after the key.
  ASSERT_TRUE(data->LocateNearest({QStringLiteral("K05")}));
  EXPECT_EQ(currentCall(), QStringLiteral("K0500"));
}

// A controller that paints list layout 1 as its rows: the call and name.
class CallController : public TDatenBrowCtrl {
 public:
  using TDatenBrowCtrl::TDatenBrowCtrl;
  void OnDrawDBListePanel(TDBCtrlGrid*, int index) override {
    // Counted before the early return, so the number tells how often painting was asked for, even
    // where no row was drawn.
    ++painted;
    TvqBrowDBListeCtrl* v = brow->BrowDBListeCtrl();
    int aref = 0;
    if (!v->PaintPanelBeginnen(index, aref)) return;
    int left = 0;
    TBrowDataSet* ds = v->GetDataSet();
    // The pairs 40, 200 and 60, 300 match the Call and Name entries of the heading text in the
    // tests; the two have to agree for the texts to stand under their headings.
    v->DoText(ds->FieldText(QStringLiteral("Call")), left, 40, 200, true, false, 0, false, false);
    v->DoText(ds->FieldText(QStringLiteral("Name")), left, 60, 300, false, false, 0, false, false);
  }
  int painted = 0;
};

TEST_F(ListView, AWindowOfThirtyRowsIsClickedThroughTheWindowLayer) {
  for (int i = 1; i <= 30; ++i) {
    // The number is padded to two digits, so the order by call equals the order of adding: panel
    // index 2 shows DL03XY.
    table->set(QStringLiteral("DL%1XY").arg(i, 2, 10, QChar(u'0')), QStringLiteral("Operator %1").arg(i));
    ASSERT_TRUE(table->Add());
  }
  panel->brLayout = ebrLayoutListe1;
  auto ctrl = std::make_unique<CallController>(panel, false, table.get(), form, ebrLayoutListe1);
  // Nothing has set these yet except the controller's constructor, which supplies the name and the
  // row height for layout 1.
  EXPECT_EQ(panel->layouts().brLayoutListe1Name, QStringLiteral("Balken"));
  EXPECT_EQ(panel->layouts().brLayoutListe1ItemHeight, 50);
  panel->layouts().brLayoutListe1Ueberschrift = QStringLiteral(" ,4,20;Call,40,200,1;Name,60,300");
  bind();
  ctrl->OnDrawDBListeColors();
  auto* grid = dynamic_cast<TvqPaintDBCtrlGrid*>(view->DBControl);
  ASSERT_NE(grid, nullptr);
  showForm(form);
  panel->SetAndUpdateBrowser(-1, eBrowRefErste, true, QString());
  // Painting comes through the event loop, so the test has to let events run before it looks at
  // the window.
  processEventsUntil([&] { return ctrl->painted > 0; });
  EXPECT_EQ(view->header().DBListeHeaderPanel->Height(), 40);
  EXPECT_TRUE(view->header().DBListeHeaderPanel->Visible());
  EXPECT_GT(ctrl->painted, 0);

  const QRect third = grid->GetPanelBounds(2);
  click(grid, third.center());
  processEventsUntil([&] { return panel->GetCurrentDatRef() == refOf(QStringLiteral("DL03XY")); });
  EXPECT_EQ(panel->GetCurrentDatRef(), refOf(QStringLiteral("DL03XY")));
  const QImage picture = grabClient(grid);
  // Taken three pixels from the right edge, to compare backgrounds and not texts. Rows 2 and 4 are
  // both even, so a shading of every other row would not make them differ.
  const QColor row = picture.pixelColor(third.right() - 3, third.center().y());
  const QColor other = picture.pixelColor(grid->GetPanelBounds(4).right() - 3, grid->GetPanelBounds(4).center().y());
  EXPECT_NE(row, other);
  EXPECT_FALSE(saveScreen(form, QStringLiteral("browser_list_layout1")).isEmpty());

  // The words of the search marking are drawn on yellow.
  const auto yellowIn = [&](int panelIndex) {
    // A new picture for every call, because the wait below repeats this test until the repainting
    // has happened.
    const QImage shot = grabClient(grid);
    // A row may reach below the visible part of the grid; the cut keeps the loops inside the
    // picture.
    const QRect r = grid->GetPanelBounds(panelIndex).intersected(shot.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (shot.pixelColor(x, y) == QColor(255, 255, 0)) return true;
    return false;
  };
  // Shows that row 1 has no yellow beforehand, so the yellow found later comes from the marking.
  EXPECT_FALSE(yellowIn(1));
  // The cursor stays on DL03XY while the marking names DL02XY, in small letters. Row 1 must turn
  // yellow although it is not the current one, and row 3, DL04XY, must not.
  panel->SetAndUpdateBrowser(refOf(QStringLiteral("DL03XY")), eBrowRefExakt, true, QStringLiteral("dl02xy"));
  processEventsUntil([&] { return yellowIn(1); });
  EXPECT_TRUE(yellowIn(1));
  EXPECT_FALSE(yellowIn(3));

  panel->brLayout = ebrLayoutKurz;
  panel->layouts().brLayoutUeberschriftKurz = QStringLiteral("Call[8]/Name");
  panel->events().OnBuildRow = [this](RowRec& RR) {
    // A table object of its own looks up the record, so building a row does not move the record of
    // the table the list is bound to.
    TdbSample probe(binder);
    probe.FindByRef(RR.Ref);
    RR.Row = probe.call() + QStringLiteral("[8]") + qy::shortText(probe.SampleRec_.Name);
  };
  ctrl.reset();  // the short list paints itself
  panel->SetAndUpdateBrowser(refOf(QStringLiteral("DL10XY")), eBrowRefExakt, true, QString());
  processEventsUntil([&] { return panel->GetCurrentDatRef() == refOf(QStringLiteral("DL10XY")); });
  EXPECT_FALSE(saveScreen(form, QStringLiteral("browser_short_list")).isEmpty());
}

// A name wider than its column ends in "…" there, and the row's hint
// tells it whole; the window's picture passes the text-fit check.
TEST_F(ListView, ATextWiderThanItsColumnEndsInAnEllipsisAndTheHintTellsItWhole) {
  const QString name = QStringLiteral("Jöns-Åke Bergström, Ängelholm");
  // Narrower than the fixture's 480 pixels, so that the Name column cannot hold the whole name.
  form->SetWidth(300);
  table->set(QStringLiteral("SM7ABC"), name);
  ASSERT_TRUE(table->Add());
  panel->brLayout = ebrLayoutListe1;
  auto ctrl = std::make_unique<CallController>(panel, false, table.get(), form, ebrLayoutListe1);
  panel->layouts().brLayoutListe1Ueberschrift = QStringLiteral(" ,4,20;Call,40,200,1;Name,60,300");
  bind();
  ctrl->OnDrawDBListeColors();
  showForm(form);
  panel->SetAndUpdateBrowser(-1, eBrowRefErste, true, QString());
  processEventsUntil([&] { return ctrl->painted > 0; });
  QStringList shown;
  for (const PaintedText& t : paintedTexts(qtWidget(view->DBControl))) shown << t.text;
  EXPECT_FALSE(shown.contains(name)) << shown.join(u" | ").toStdString();
  // Both ends are checked: the start of the name must survive and the last character must be the
  // ellipsis, so a text merely clipped at the column's edge would fail.
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const QString& t) {
    return t.startsWith(QStringLiteral("Jöns-Åke")) && t.endsWith(QChar(0x2026));
  })) << shown.join(u" | ").toStdString();
  // The last pixel of the panel lies in the Name column, and the text returned for that place is
  // the full one, not the shortened one that was painted.
  EXPECT_EQ(view->GetText(view->DBControl->PanelWidth() - 1, refOf(QStringLiteral("SM7ABC"))), name);
  EXPECT_FALSE(saveScreen(form, QStringLiteral("browser_list_name_elided")).isEmpty());
}

TEST_F(ListView, TheControllerCollectsWhatToDeleteAndRepositions) {
  addCalls({"A1", "B1", "C1"});
  // Marks of the panel, as the marking will keep them.
  class MarkingPanel : public TvqBrowPanel {
   public:
    using TvqBrowPanel::TvqBrowPanel;
    // A single mark on the current record does not count as a marking; two marks do, and so does
    // one on another record.
    bool internselect_markiert() override { return marks.size() >= 2 || (marks.size() == 1 && marks[0] != GetCurrentDatRef()); }
    bool internselect_erste() override { return walk(0); }
    bool internselect_naechste() override { return walk(at + 1); }
    bool internselect_getDBFeld() override { return dbFeld && dbFeld->FindByRef(marks[at]); }
    void internselect_LoescheAlleMarker() override { marks.clear(); }
    bool walk(int i) {
      // The position is stored even when it lies past the end. internselect_getDBFeld indexes with
      // it, so it may be called only after a walk that returned true.
      at = i;
      return i < marks.size();
    }
    QList<int> marks;
    int at = 0;
  };
  auto* marking = new MarkingPanel(form);
  marking->brLayout = ebrLayoutKurz;
  marking->InitBrowser(47, table.get(), 1, false, TKeyStr{}, TKeyStr{}, false, form, true, false,
                       false, true);
  TDatenBrowCtrl ctrl(marking, false, table.get(), form, ebrLayoutKurz);
  marking->SetAndUpdateBrowser(refOf(QStringLiteral("B1")), eBrowRefExakt, true, QString());

  // The cursor is on B1, but the marks decide: A1 and C1 are collected, B1 is not, and the marks
  // are cleared afterwards.
  marking->marks = {refOf(QStringLiteral("A1")), refOf(QStringLiteral("C1"))};
  QStringList refs;
  ASSERT_TRUE(ctrl.VorLoeschen(refs));
  EXPECT_EQ(refs, QStringList({QString::number(refOf(QStringLiteral("A1"))), QString::number(refOf(QStringLiteral("C1")))}));
  EXPECT_TRUE(marking->marks.isEmpty());

  // The one mark is on the current record, so the controller takes the current record by itself
  // and leaves the mark in place.
  marking->marks = {refOf(QStringLiteral("B1"))};
  refs.clear();
  ASSERT_TRUE(ctrl.VorLoeschen(refs));
  EXPECT_EQ(refs, QStringList({QString::number(refOf(QStringLiteral("B1")))}));
  EXPECT_EQ(marking->marks.size(), 1);

  TBrowDataSet* ds = marking->BrowDBListeCtrl()->GetDataSet();
  const int opens = ds->OpenCount();
  ctrl.NachLoeschen(false);
  EXPECT_EQ(ds->FieldText(QStringLiteral("Call")), QStringLiteral("B1"));

  table->set(QStringLiteral("AA9"));
  ASSERT_TRUE(table->Add());
  // The record was added behind the open list. Its reference brings the cursor to it and the row
  // count rises from 3 to 4, while the open count stays the same.
  ctrl.NachNeu(true, table->getWorkRefNr());
  EXPECT_EQ(ds->FieldText(QStringLiteral("Call")), QStringLiteral("AA9"));
  EXPECT_EQ(ds->RecordCount(), 4);
  EXPECT_EQ(ds->OpenCount(), opens);
  ctrl.NachAendern(true, refOf(QStringLiteral("C1")));
  EXPECT_EQ(ds->FieldText(QStringLiteral("Call")), QStringLiteral("C1"));
}

TEST_F(ListView, HeaderColumnsCarryTheSortArrows) {
  addCalls({"A1"});
  panel->brLayout = ebrLayoutListe1;
  panel->menus().tsSortList = QStringList({"Call", "Name"});
  // Sort entry 0 leads to key 1 and entry 1 to key 3, the numbers that end the Call and Name
  // headings below.
  panel->menus().OnSortList2Key = [](int i, TKeyStr&, TKeyStr&) { return i == 0 ? 1 : 3; };
  bind();
  panel->layouts().brLayoutListe1Ueberschrift = QStringLiteral(" ,4,20;Call,40,200,1;Name,60,300,3;Loc,20,100");
  view->AnpassungUeberschriften();
  EXPECT_EQ(view->header().Ueberschriften[1].caption, QStringLiteral("Call"));
  // The filled arrow marks the column of the key in use, here key 1 from bind(); the hollow one
  // marks a column that could sort. Loc names no key and gets no arrow.
  EXPECT_EQ(view->header().Ueberschriften[1].pfeilcaption, QStringLiteral("   ▼"));
  EXPECT_EQ(view->header().Ueberschriften[2].pfeilcaption, QStringLiteral("   ▽"));
  EXPECT_TRUE(view->header().Ueberschriften[3].pfeilcaption.isEmpty());

  // A click on the heading of a sorting column sorts by it.
  int left = view->paging().linksstart;
  // Adds the widths of the blank column and of Call to the list's left start, which gives the left
  // edge of Name; the click lands five pixels inside it.
  for (int i = 0; i < 2; ++i) left += view->header().Ueberschriften[std::size_t(i)].width;
  click(view->header().DBListeHeaderPanel, QPoint(left + 5, 10));
  EXPECT_EQ(panel->GetCurrentKeyNr(), 3);
  EXPECT_EQ(panel->sorting().sortlistitemindexmanuell, 1);
  click(view->header().DBListeHeaderPanel,
        QPoint(left + view->header().Ueberschriften[2].width + 5, 10));  // Loc: no order
  EXPECT_EQ(panel->GetCurrentKeyNr(), 3);

  panel->layouts().brLayoutListe1Ueberschrift = QStringLiteral("Call,40,200,1");  // no leading blank
  view->AnpassungUeberschriften();
  EXPECT_FALSE(view->header().Ueberschriften[0].aktiv);
}

TEST_F(ListView, TheSearchBarNamesTheSortOrder) {
  addCalls({"A1"});
  bind();
  TDatenBrowCtrl ctrl(panel, false, table.get(), form, ebrLayoutKurz);
  ctrl.InitSuche(QString(), 47, QString(), 0, 15);
  ASSERT_NE(ctrl.panelsuchetop, nullptr);
  TvqSuchPanel* bar = ctrl.panelsuchetop;
  auto* entry = find<TvqEdit>(bar, QStringLiteral("esuche"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->TextHint(), QStringLiteral("Suchbegriff"));
  EXPECT_FALSE(panel->MitSuche);
  // A second call keeps the existing bar, so pointers to it and to its entry field stay usable.
  ctrl.InitSuche(QStringLiteral("Contest,Name,Datum"), 47, QString(), 0, 15);
  EXPECT_EQ(ctrl.panelsuchetop, bar);

  // A grouped sort menu: the entry of the index, not a group heading.
  panel->menus().SortlistMenu = new TPopupMenu(panel);
  // Each group heading shares its tag with the entry below it and comes first. Index 1 is the
  // telling case: a search by tag alone would stop at Rufzeichen instead of Call.
  for (const auto& [caption, tag] : {std::pair{"<h>Datum", 0}, std::pair{"Datum ESC neu zuerst", 0},
                                     std::pair{"<h>Rufzeichen", 1}, std::pair{"Call", 1}}) {
    auto* item = new TMenuItem(panel->menus().SortlistMenu);
    item->SetCaption(QString::fromUtf8(caption));
    item->SetTag(tag);
    panel->menus().SortlistMenu->Items()->Add(item);
  }
  panel->menus().SortListIstGruppiert = true;
  panel->sorting().tssortlistindex = 0;
  // Changing the index does not touch the bar by itself; this call carries the new caption into
  // the hint.
  ctrl.UpdateNachSetKeynr();
  EXPECT_EQ(entry->TextHint(), QStringLiteral("Suchbegriff   (Datum)"));
  panel->sorting().tssortlistindex = 1;
  ctrl.UpdateNachSetKeynr();
  EXPECT_EQ(entry->TextHint(), QStringLiteral("Suchbegriff   (Call)"));
}

TEST_F(ListView, OverTheMaximisedListTheSearchBarKeepsOnlyItsRow) {
  addCalls({"A1", "B1"});
  // With the maximise button in the footer.
  panel->InitBrowser(47, table.get(), 1, false, TKeyStr{}, TKeyStr{}, false, form, true, true, false, true);
  TDatenBrowCtrl ctrl(panel, false, table.get(), form, ebrLayoutKurz);
  ctrl.InitSuche(QString(), 47, QString(), 0, 30);
  TvqSuchPanel* bar = ctrl.panelsuchetop;
  ASSERT_NE(bar, nullptr);
  showForm(form);
  // Unless maximised, the bar takes its share of the window's height.
  const int normal = int(std::nearbyint(30 * form->Height() / 100.0));
  ASSERT_TRUE(panel->footer().btnFooterbrowmax->Visible());
  click(panel->footer().btnFooterbrowmax);
  EXPECT_TRUE(panel->browmax);
  EXPECT_EQ(bar->Height(), bar->paneleingabe->Height() + 4);
  EXPECT_LT(bar->Height(), normal);
  // The same button undoes the maximising, and the bar must return to exactly the height it had.
  click(panel->footer().btnFooterbrowmax);
  EXPECT_FALSE(panel->browmax);
  EXPECT_EQ(bar->Height(), normal);
  // Maximised by the program, as the list window does for its last state.
  panel->Setbrowmax();
  EXPECT_EQ(bar->Height(), bar->paneleingabe->Height() + 4);
}

TEST(SearchHint, TheSortCaptionEndsBeforeEsc) {
  EXPECT_EQ(suchHinweis(QStringLiteral("Datum ESC absteigend")), QStringLiteral("Suchbegriff   (Datum)"));
  // Nothing is left before the esc, so the hint drops the brackets as well; small letters are
  // recognised too.
  EXPECT_EQ(suchHinweis(QStringLiteral(" esc")), QStringLiteral("Suchbegriff"));
  EXPECT_EQ(suchHinweis(QStringLiteral("Call")), QStringLiteral("Suchbegriff   (Call)"));
}

}  // namespace
}  // namespace qy::test
