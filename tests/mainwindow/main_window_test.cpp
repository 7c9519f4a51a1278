// The main window offscreen: what it shows over three logs, its keys, a
// double click, the first start on an empty table, the delete of a whole
// log from the list, the import of a log file, the left panel's history,
// its layout, and a start that cannot go on.

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QApplication>
#include <QWidget>

#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/vqbrow_panel.h"
#include "contest/rules/contest_fkt.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/grids/vqpaintdbcgrids.h"
#include "controls/panels/vqpanel.h"
#include "controls/panels/vqseitenschalterpanel.h"
#include "controls/pictures/contest_pictures.h"
#include "foundation/paths/data_folder.h"
#include "layout/suchpanel/vqsuchpanel.h"
#include "mainwindow/contestbrow/contest_brow.h"
#include "mainwindow/contestbrow/contest_brow_ctrl.h"
#include "mainwindow/contestbrow/contest_brow_layout.h"
#include "mainwindow/contestbrow/program_start.h"
#include "mainwindow/windows/wagprogs.h"
#include "platform/widgets/application.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/row_list.h"
#include "platform/widgets/speed_button.h"
#include "storage/table/isam_shell.h"
#include "tests/fixtures/browser/drawn_rows.h"
#include "tests/fixtures/mainwindow/answering_presenter.h"
#include "tests/fixtures/recording_opener.h"
#include "tests/fixtures/recording_presenter.h"
#include "tests/fixtures/scripted_file_chooser.h"
#include "tests/fixtures/windows/painted_texts.h"
#include "tests/fixtures/windows/test_clock.h"
#include "tests/fixtures/windows/text_contrast.h"
#include "tests/fixtures/windows/window_driver.h"
#include "tests/mainwindow/contest_brow_fixture.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// True when the control is what the window shows at its corners and
// centre: nothing lies over it and its parents do not cut it off.
bool showsWhole(TControl* control) {
  QWidget* w = widgetOf(control);
  QWidget* top = w->window();
  const QRect r = w->rect().adjusted(1, 1, -2, -2);
  for (const QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()}) {
    QWidget* hit = top->childAt(w->mapTo(top, p));
    if (hit != w && !w->isAncestorOf(hit)) return false;
  }
  return true;
}

// The height the caption of a button takes in a picture of its window:
// from the first to the last row of the button's place, left of its
// drop-down arrow, that holds a pixel standing out from the button's
// background (its most frequent colour).
int captionInkHeight(const QImage& picture, const QRect& place) {
  const QRect area = QRect(place.left(), place.top(), place.width() * 4 / 5, place.height()) & picture.rect();
  const QRgb background = backgroundColour(picture, area);
  int first = -1, last = -1;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (contrastRatio(background, picture.pixel(x, y)) >= 3) {
        if (first < 0) first = y;
        last = y;
        break;
      }
  return first < 0 ? 0 : last - first + 1;
}

// The bounding box of what stands out from the background in an area of a
// picture: the pixels that differ from its most frequent colour by a
// contrast of 1.5 or more.
QRect inkIn(const QImage& picture, const QRect& place) {
  const QRect area = place & picture.rect();
  const QRgb background = backgroundColour(picture, area);
  QRect ink;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (contrastRatio(background, picture.pixel(x, y)) >= 1.5) ink |= QRect(x, y, 1, 1);
  return ink;
}

// The control's bounds in the main panel's points.
QRect onMainPanel(TContestBrow* window, TControl* control) {
  QWidget* w = widgetOf(control);
  return QRect(w->mapTo(widgetOf(find<TvqPaintPanel>(window, u"pFormContestBrow"_s)), QPoint(0, 0)), w->size());
}

class MainWindow : public ContestBrowTest {
 protected:
  ~MainWindow() override {
    if (window) window->Free();
  }
  TContestBrow* open() {
    window = createForm<TContestBrow>(Application);
    showForm(window);
    processEventsUntil([&] { return !brow()->resizing().TimerResizeEnabled(); });
    return window;
  }
  TvqPaintDBCtrlGrid* grid() { return dynamic_cast<TvqPaintDBCtrlGrid*>(brow()->BrowDBListeCtrl()->DBControl); }
  TvqSeitenschalterPanel* seitenschalter() {
    for (TControl* c : control<TvqPaintPanel>("panelbuttonsQy4")->controls())
      if (auto* bar = dynamic_cast<TvqSeitenschalterPanel*>(c)) return bar;
    return nullptr;
  }
  TvqBitBtn* mehr() { return seitenschalter()->btnWeitere.get(); }
  // The captions of the "mehr ..." menu.
  QStringList gefaltet() {
    QStringList captions;
    TMenuItem* items = seitenschalter()->menueweitere->Items();
    for (int i = 0; i < items->Count(); ++i) captions << items->Items(i)->Caption();
    return captions;
  }
  int current() { return brow()->GetCurrentDatRef(); }
  // The window's control of that name, as the driver finds it.
  template <class T = TControl>
  T* control(const char* name) {
    return find<T>(window, QString::fromLatin1(name));
  }
  TvqBitBtn* button(const char* name) { return control<TvqBitBtn>(name); }
  TvqBrowPanel* brow() { return control<TvqBrowPanel>("Brow"); }
  // The search bar over the list, its entry field with the focus.
  TvqSuchPanel* searchBar() { return window->ContestBrowCtrl->panelsuchetop; }
  TvqEdit* searchEntry() {
    auto* entry = find<TvqEdit>(searchBar(), u"esuche"_s);
    entry->SetFocus();
    processEventsUntil([&] { return searchBar()->HatFocus(); });
    return entry;
  }
  // Types the text over the entry's text and runs the search with Enter.
  void search(const QString& text) {
    TvqEdit* entry = searchEntry();
    entry->SelectAll();
    typeText(entry, text);
    pressKey(entry, Qt::Key_Return);
  }
  // The hits the bar reports.
  QString hits() { return find<TLabel>(searchBar(), u"lsucheAnzahl"_s)->Caption(); }

  // The list shows its head, at least three rows and its footer with its
  // buttons whole. Each column lies in view or the footer's paging button
  // brings it there, and each head shows whole where it is in view; paged
  // to its end, the list shows its last column (a picture of it saved as
  // paged when named and paged at all), and paged back its first.
  void expectListWhole(const std::string& at, const QString& paged) {
    TvqBrowDBListeCtrl* v = brow()->BrowDBListeCtrl();
    TvqPaintPanel* head = v->header().DBListeHeaderPanel;
    EXPECT_TRUE(head->Visible() && showsWhole(head)) << at;
    EXPECT_GE(grid()->RowCount(), 3) << at;
    EXPECT_GE(widgetOf(grid())->height(), 3 * grid()->PanelHeight()) << at;
    EXPECT_TRUE(showsWhole(grid())) << at;
    EXPECT_TRUE(showsWhole(brow()->FooterPanel)) << at;
    for (QWidget* w : widgetOf(brow()->FooterPanel)->findChildren<QWidget*>()) {
      if (auto* b = dynamic_cast<TSpeedButton*>(controlOfWidget(w)); b && w->isVisible()) {
        EXPECT_TRUE(showsWhole(b)) << b->Name().toStdString() << " " << at;
      }
    }

    TSpeedButton* rechts = brow()->footer().btnFooternachrechts;
    TSpeedButton* linksHin = brow()->footer().btnFooternachlinks;
    const auto pagesOn = [&] { return rechts->Visible() && rechts->Enabled(); };
    const auto pagesBack = [&] { return linksHin->Visible() && linksHin->Enabled(); };
    // The columns beyond an edge of the list that no paging brings into
    // view, and the heads and texts cut at its right edge with nothing to
    // page them into view.
    const auto unreached = [&] {
      // The heads as they paint now, for the list's width.
      grab(head);
      QStringList found;
      const int width = widgetOf(head)->width();
      int x = v->paging().linksstart;
      for (const TdbListeUeberschrift& u : v->header().Ueberschriften) {
        if (!u.aktiv) continue;
        if ((x >= width && !pagesOn()) || (x + u.width <= 0 && !pagesBack())) found << u.caption;
        x += u.width;
      }
      // The rows end at the grid's scroll bar.
      for (QWidget* shows : {widgetOf(head), widgetOf(grid())}) {
        const int right = shows == widgetOf(grid()) ? grid()->ClientWidth() : shows->width();
        for (const PaintedText& t : paintedTexts(shows))
          if (t.unclipped.right() >= right && t.unclipped.left() < right && !pagesOn()) found << t.text + u" cut"_s;
      }
      return found;
    };
    EXPECT_EQ(unreached(), QStringList()) << at;
    QString last;
    for (const TdbListeUeberschrift& u : v->header().Ueberschriften)
      if (u.aktiv) last = u.caption;
    int seiten = 0;
    for (; seiten < 20 && pagesOn(); ++seiten) click(rechts);
    EXPECT_FALSE(pagesOn()) << at;
    EXPECT_EQ(unreached(), QStringList()) << "paged to the end, " << at;
    const auto shows = [&](const QString& caption) {
      for (const PaintedText& t : paintedTexts(widgetOf(head)))
        if (t.text == caption && t.rect == t.unclipped) return true;
      return false;
    };
    EXPECT_TRUE(shows(last)) << last.toStdString() << " paged to the end, " << at;
    if (seiten > 0 && !paged.isEmpty()) saveScreen(window, paged);
    for (int i = 0; i < 20 && pagesBack(); ++i) click(linksHin);
    EXPECT_EQ(v->paging().linksstart, 0) << at;
    EXPECT_TRUE(shows(u"Contest-Log"_s)) << at;
  }

  TContestBrow* window = nullptr;
};

TEST_F(MainWindow, ShowsItsLogsAndButtonsAndClosesAfterTheQuestion) {
  fillPrefixes();
  addLog('f', u"Brisvale 2022"_s, 7, 5, 2022);
  addLog('f', u"Brisvale 2023"_s, 6, 5, 2023);
  const int letzte = addLog('f', u"Brisvale 2024"_s, 4, 5, 2024);
  AnsweringPresenter presenter;
  Hook<MessagePresenter>::Scope presenterScope{&presenter};
  open();

  QChar typ;
  QString caption, credit;
  oContestFkt->InitTypCaptionTitelImg(typ, caption, credit);
  EXPECT_EQ(window->Caption(), caption);
  EXPECT_EQ(window->Left(), 0);
  EXPECT_EQ(window->Top(), 0);
  EXPECT_EQ(window->ContestTyp_.unicode(), 102);
  for (const auto& [name, text] : {std::pair{"btnNeuqy4", "Neu"}, std::pair{"btnAendernQy4", "Contest-Log öffnen"},
                                   std::pair{"btninfo", "Contest-Infos"}}) {
    auto* b = find<TvqBitBtn>(window, QString::fromUtf8(name));
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(b->Caption(), QString::fromUtf8(text));
    EXPECT_TRUE(b->Visible()) << name;
  }
  for (const auto& [name, text] : {std::pair{"btncallupdate", "Calldatei aktualisieren"},
                                   std::pair{"btnprefixupdate", "Präfixdatei aktualisieren"},
                                   std::pair{"btnweitereProgs", "weitere AFU-Programme"}}) {
    auto* b = find<TSpeedButton>(window, QString::fromUtf8(name));
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(b->Caption(), QString::fromUtf8(text));
    EXPECT_TRUE(b->Visible()) << name;
  }
  // The bar's buttons show whole, each caption on one line beside the
  // button's picture; the less important ones lie in "mehr ...".
  for (TvqBitBtn* b : {button("btninfo"), button("btnNeuqy4"), button("btnAendernQy4"), mehr()}) {
    EXPECT_TRUE(showsWhole(b)) << b->Name().toStdString();
    EXPECT_GE(b->Width(), QFontMetrics(widgetOf(b)->font()).horizontalAdvance(b->Caption()) + 24)
        << b->Name().toStdString();
  }
  EXPECT_EQ(control<TLabel>("MenueBeenden")->Caption(), u"    Beenden"_s);
  EXPECT_TRUE(control<TLabel>("MenueBeenden")->Visible());
  EXPECT_EQ(control<TLabel>("lTitelContest")->Caption(), u"Contest : \"Brisvale-Contest\""_s);
  EXPECT_EQ(brow()->BrowDBListeCtrl()->GetDataSet()->RecordCount(), 3);
  EXPECT_EQ(current(), letzte);
  EXPECT_TRUE(presenter.shown.isEmpty());
  processEventsUntil(
      [&] { return !brow()->resizing().TimerResizeEnabled(); });  // the list arranges itself after the last resize
  const QImage bild(saveScreen(window, u"main_window"_s));
  // The footer's buttons and hints read on what is painted behind them,
  // the captions (right of the buttons' pictures) as well as the yellow
  // hint.
  for (TControl* c :
       std::initializer_list<TControl*>{button("btninfo"), button("btnNeuqy4"), button("btnAendernQy4"), mehr()}) {
    const QRect r = placeIn(window, c);
    EXPECT_GE(textContrast(bild, r.adjusted(r.width() / 3, 4, -4, -4)), 4.5) << c->Name().toStdString();
  }
  for (TControl* c :
       std::initializer_list<TControl*>{control<TLabel>("lhinweisupdate"), control<TLabel>("lhinweisupdate2")})
    EXPECT_GE(textContrast(bild, placeIn(window, c)), 4.5) << c->Name().toStdString();

  // A double click on a row configures that log (wie 1); the stand-in
  // cancels, so no log window opens.
  const QRect first = grid()->GetPanelBounds(0);
  doubleClick(grid(), first.center());
  processEventsUntil([&] { return !module.dialogs.isEmpty(); });
  EXPECT_EQ(module.dialogs, QStringList{u"102/1/0"_s});
  EXPECT_TRUE(module.logWindows.isEmpty());

  // The maker's other programs open behind their button. The test's clock
  // holds the window's timer, so that its second window, a second later,
  // does not come before the window is closed on a busy machine.
  bool programme = false;
  {
    TestClock clock(QDateTime(QDate(2024, 3, 7), QTime(10, 0), Qt::UTC));
    whenFormShows<Twagprogramme>([&](Twagprogramme* f) {
      programme = true;
      closeWindow(f);
    });
    click(control<TSpeedButton>("btnweitereProgs"));
  }
  EXPECT_TRUE(programme);

  // Escape asks; Enter answers Yes; the window closes the ordinary way.
  pressKey(window, Qt::Key_Escape);
  processEventsUntil([&] { return !window->Visible(); });
  EXPECT_EQ(presenter.shown, QStringList{u": Programm beenden?"_s});
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(window->ContestBrowCtrl, nullptr);
  EXPECT_FALSE(module.aktdbContestKopf);
}

TEST_F(MainWindow, EnterAndF10OpenTheLogUnlessTheSearchBarHasTheFocus) {
  fillPrefixes();
  addLog('f', u"Brisvale 2024"_s, 4, 5, 2024);
  RecordingPresenter presenter;
  open();
  module.configAnswer = [] { return 0; };
  pressKey(window, Qt::Key_Return);
  pressKey(window, Qt::Key_F10);
  EXPECT_EQ(module.dialogs, (QStringList{u"102/1/0"_s, u"102/1/0"_s}));

  TvqSuchPanel* bar = window->ContestBrowCtrl->panelsuchetop;
  auto* entry = find<TWinControl>(bar, u"esuche"_s);
  ASSERT_NE(entry, nullptr);
  entry->SetFocus();
  processEventsUntil([&] { return bar->HatFocus(); });
  ASSERT_TRUE(bar->HatFocus());
  pressKey(window, Qt::Key_Return);
  EXPECT_EQ(module.dialogs.size(), 2);

  // Escape with a search typed ends the search, and asks nothing.
  entry->SetFocus();
  processEventsUntil([&] { return bar->HatFocus(); });
  typeText(entry, u"Bris"_s);
  pressKey(window, Qt::Key_Escape);
  EXPECT_TRUE(bar->GetEingabe().isEmpty());
  EXPECT_TRUE(presenter.messages.isEmpty());
  EXPECT_TRUE(window->Visible());
}

TEST_F(MainWindow, F1OpensTheLocalHelpPageWhenThereIsOne) {
  fillPrefixes();
  addLog('f', u"Brisvale 2024"_s, 4, 5, 2024);
  RecordingOpener desktop;
  open();
  pressKey(window, Qt::Key_F1);
  EXPECT_TRUE(desktop.opened.isEmpty());
  ASSERT_TRUE(QDir(data.path()).mkpath(u"hilfe"_s));
  ASSERT_TRUE(data.write(u"hilfe/310110018.htm"_s, "<html><body>Hilfe</body></html>"));
  pressKey(window, Qt::Key_F1);
  EXPECT_EQ(desktop.opened, QStringList{QUrl::fromLocalFile(data.path() + u"hilfe/310110018.htm"_s).toString()});
}

// The first start asks for a new log with the main window finished
// behind the questions: its list heads whole, its bar's buttons readable.
TEST_F(MainWindow, TheFirstStartAsksForANewLogAndShowsAllContestsWhenCancelled) {
  AnsweringPresenter presenter;
  Hook<MessagePresenter>::Scope presenterScope{&presenter};
  module.configAnswer = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* behind = dynamic_cast<TContestBrow*>(controlOfWidget(w)); behind && w->isVisible()) {
        processEventsFor(200);
        saveScreen(behind, u"main_window_first_start"_s);
      }
    return 0;
  };
  open();
  ASSERT_EQ(presenter.shown.size(), 2);
  EXPECT_TRUE(presenter.shown[0].contains(u"Achtung: Die Präfixdatei konnte nicht gefunden werden"_s));
  EXPECT_TRUE(presenter.shown[1].startsWith(u"Versionsprüfung: Bitte überprüfen Sie vor dem Contest"_s));
  EXPECT_EQ(module.dialogs, QStringList{u"102/0/0"_s});
  EXPECT_TRUE(brow()->query().GetFDFilter().isEmpty());
  EXPECT_EQ(window->ContestTyp_.unicode(), 1);
  EXPECT_TRUE(control<TvqPaintPanel>("pHistory")->Visible());
  EXPECT_EQ(control<TLabel>("lTitelHistory")->Caption(),
            u"History meiner bisher erstellten Contest-Logs zum \"Brisvale-Contest\""_s);
  // "Neu" from the list of all contests still configures a log of the
  // module's contest, not one without a contest.
  click(button("btnNeuqy4"));
  EXPECT_EQ(module.dialogs, (QStringList{u"102/0/0"_s, u"102/0/0"_s}));
  EXPECT_EQ(window->ContestTyp_.unicode(), 1);
}

// A log changed elsewhere (its configuration confirmed) shows its new
// values in the list once the list updates, though it was painted before.
TEST_F(MainWindow, TheListShowsALogChangedElsewhere) {
  fillPrefixes();
  const int ref = addLog('f', u"Ohne Datum"_s);
  open();
  const auto row = [&] {
    const QStringList rows = drawnRows(brow()->BrowDBListeCtrl());
    return rows.isEmpty() ? QString() : rows.first();
  };
  EXPECT_FALSE(row().contains(u"07.09.2024"_s)) << row().toStdString();
  {
    TdbContest kopf(eContestKopf, 0);
    ASSERT_TRUE(kopf.reloadRef(ref));
    TContestKopf k = kopf.getRecKopf();
    k.DatumVon = oDates->DMYtoDate(7, 9, 2024);
    k.DatumBis = oDates->DMYtoDate(8, 9, 2024);
    kopf.setRec(k);
    ASSERT_TRUE(kopf.Change());
  }
  brow()->SetAndUpdateBrowser(ref, eBrowRefExakt, true, QString());
  processEventsUntil([&] { return row().contains(u"07.09.2024"_s); });
  EXPECT_TRUE(row().contains(u"07.09.2024"_s)) << row().toStdString();
}

TEST_F(MainWindow, DeleteInTheListRemovesTheWholeLogAfterTwoQuestions) {
  fillPrefixes();
  addLog('f', u"Brisvale 2023"_s, 6, 5, 2023);
  const int ref = addLog('f', u"Brisvale 2024"_s, 4, 5, 2024);
  TdbContest kopf(eContestKopf, 0);
  ASSERT_TRUE(kopf.reloadRef(ref));
  const int nummer = kopf.getRecKopf().Nummer;
  {
    TdbContest zus(eContestKopfZus, 0);
    ASSERT_TRUE(oContestFkt->TestKopfZus(ref, kopf, zus));
    TdbContest qso(kopf.GetQSOTyp(), nummer);
    qso.Clear();
    qso.setclCALL(u"DL1ABC"_s);
    ASSERT_TRUE(qso.Add());
  }
  RecordingPresenter presenter;
  open();
  ASSERT_EQ(current(), ref);
  presenter.scriptResult(6);
  presenter.scriptResult(6);
  pressKey(grid(), Qt::Key_Delete);
  processEventsUntil([&] { return presenter.messages.size() == 2; });
  EXPECT_EQ(presenter.messages.size(), 2);
  EXPECT_FALSE(TdbContest(eContestKopf, 0).reloadRef(ref));
  TdbContest zus(eContestKopfZus, 0);
  EXPECT_FALSE(zus.FindeNr(nummer));
  TdbContest qso(kopf.GetQSOTyp(), nummer);
  EXPECT_FALSE(qso.Erste(0, eDBLimit1));
  EXPECT_EQ(brow()->BrowDBListeCtrl()->GetDataSet()->RecordCount(), 1);
}

// A search typed into the bar over the list filters the logs by their
// names and reports the hits; the list keeps to its contest type, and
// Escape shows all logs again.
TEST_F(MainWindow, TheSearchBarFiltersTheLogsAndCountsTheHits) {
  fillPrefixes();
  addLog('f', u"Abend 2023"_s, 6, 5, 2023);
  addLog('f', u"Abend 2024"_s, 4, 5, 2024);
  addLog('f', u"Morgen 2024"_s, 7, 6, 2024);
  addLog('g', u"Abend anderer Contest"_s, 8, 6, 2024);
  RecordingPresenter presenter;
  open();
  const auto listed = [&] {
    QStringList names;
    for (const QString& row : drawnRows(brow()->BrowDBListeCtrl())) names << row.section(u'{', 0, 0);
    names.sort();
    return names;
  };
  const struct {
    QString typed, hits;
    QStringList names;
  } cases[] = {
      {u"Abend"_s, u"2 Treffer"_s, {u"Abend 2023"_s, u"Abend 2024"_s}},
      {u"xyzq"_s, u"0 Treffer"_s, {}},
      {u"abend 2024"_s, u"1 Treffer"_s, {u"Abend 2024"_s}},
      {u"2024"_s, u"2 Treffer"_s, {u"Abend 2024"_s, u"Morgen 2024"_s}},
  };
  for (const auto& c : cases) {
    search(c.typed);
    processEventsUntil([&] { return hits() == c.hits; });
    EXPECT_EQ(hits(), c.hits) << c.typed.toStdString();
    EXPECT_EQ(brow()->BrowDBListeCtrl()->GetDataSet()->RecordCount(), c.names.size()) << c.typed.toStdString();
    processEventsUntil([&] { return listed() == c.names; });
    EXPECT_EQ(listed(), c.names) << c.typed.toStdString();
  }
  saveScreen(window, u"main_window_search"_s);
  // Escape ends the search: the module's logs all show again, uncounted.
  searchEntry();
  pressKey(window, Qt::Key_Escape);
  processEventsUntil([&] { return brow()->BrowDBListeCtrl()->GetDataSet()->RecordCount() == 3; });
  EXPECT_EQ(brow()->BrowDBListeCtrl()->GetDataSet()->RecordCount(), 3);
  EXPECT_TRUE(hits().isEmpty());
  EXPECT_TRUE(presenter.messages.isEmpty());
}

// The search bar's hit count (the logs the list shows) follows a deletion.
TEST_F(MainWindow, TheSearchBarCountsTheLogsLeftAfterADeletion) {
  fillPrefixes();
  addLog('f', u"Abend 2023"_s, 6, 5, 2023);
  addLog('f', u"Abend 2024"_s, 4, 5, 2024);
  addLog('f', u"Morgen 2024"_s, 7, 6, 2024);
  RecordingPresenter presenter;
  open();
  search(u"Abend"_s);
  processEventsUntil([&] { return hits() == u"2 Treffer"_s; });
  ASSERT_EQ(hits(), u"2 Treffer"_s);
  presenter.scriptResult(6);
  presenter.scriptResult(6);
  pressKey(grid(), Qt::Key_Delete);
  processEventsUntil([&] { return brow()->BrowDBListeCtrl()->GetDataSet()->RecordCount() == 1; });
  EXPECT_EQ(presenter.messages.size(), 2);
  EXPECT_EQ(brow()->BrowDBListeCtrl()->GetDataSet()->RecordCount(), 1);
  EXPECT_EQ(hits(), u"1 Treffer"_s);
}

// The button bar folds its less important buttons into "mehr ...": the
// delete button always (help and end, which the window hides, stay
// hidden), in a narrow window every one but the important "Neu" and
// "Starten". Chosen from the menu, a folded button does its work.
TEST_F(MainWindow, TheBarFoldsButtonsIntoItsMoreMenu) {
  fillPrefixes();
  addLog('f', u"Brisvale 2023"_s, 6, 5, 2023);
  const int ref = addLog('f', u"Brisvale 2024"_s, 4, 5, 2024);
  RecordingPresenter presenter;
  open();
  ASSERT_NE(mehr(), nullptr);
  EXPECT_EQ(mehr()->Caption(), u"mehr ..."_s);
  EXPECT_TRUE(showsWhole(mehr()));
  // Its caption stays on one line beside the arrow its menu brings.
  TCanvas measure;
  measure.Font()->Assign(*mehr()->Font());
  const int ink = captionInkHeight(grab(window), placeIn(window, mehr()));
  EXPECT_GT(ink, 0);
  EXPECT_LE(ink, measure.TextHeight(mehr()->Caption()));
  // The bar does not hold the copy button beside the others with the gap
  // it keeps around each of its groups: it folds with the delete button.
  for (TvqBitBtn* b : {button("btnNeuqy4"), button("btnAendernQy4")})
    EXPECT_TRUE(showsWhole(b)) << b->Name().toStdString();
  EXPECT_FALSE(button("btnKopieqy4")->Visible());
  EXPECT_FALSE(button("btnLoeschenQy4")->Visible());
  EXPECT_EQ(gefaltet(), (QStringList{button("btnKopieqy4")->Caption(), u"Löschen"_s}));

  // Too narrow for the important buttons on one row: they never fold but
  // wrap to a further row of the bar, all inside the window.
  window->SetBounds(0, 0, 700, 700);
  processEventsUntil([&] { return !button("btnKopieqy4")->Visible(); });
  EXPECT_FALSE(button("btnKopieqy4")->Visible());
  for (TvqBitBtn* b : {button("btnNeuqy4"), button("btnAendernQy4"), mehr()})
    EXPECT_TRUE(showsWhole(b)) << b->Name().toStdString();
  EXPECT_FALSE(gefaltet().contains(button("btnAendernQy4")->Caption()));
  EXPECT_FALSE(gefaltet().contains(button("btnNeuqy4")->Caption()));
  const QRect neu = onMainPanel(window, button("btnNeuqy4")), oeffnen = onMainPanel(window, button("btnAendernQy4"));
  // A row of their own, in their order.
  EXPECT_NE(neu.top(), onMainPanel(window, mehr()).top());
  EXPECT_EQ(neu.top(), oeffnen.top());
  EXPECT_LT(neu.right(), oeffnen.left());
  const QRect panel = widgetOf(control<TvqPaintPanel>("pFormContestBrow"))->rect();
  for (TvqBitBtn* b : {button("btnNeuqy4"), button("btnAendernQy4"), mehr(), button("btninfo")})
    EXPECT_TRUE(panel.contains(onMainPanel(window, b))) << b->Name().toStdString();
  saveScreen(window, u"main_window_narrow"_s);

  window->SetBounds(0, 0, 1920, 1040);
  processEventsUntil([&] { return button("btnKopieqy4")->Visible(); });
  EXPECT_TRUE(button("btnKopieqy4")->Visible());
  EXPECT_EQ(gefaltet(), (QStringList{u"Löschen"_s}));

  ASSERT_EQ(current(), ref);
  presenter.scriptResult(6);
  presenter.scriptResult(6);
  click(mehr());
  ASSERT_TRUE(chooseMenuItem(seitenschalter()->menueweitere->Items()->Items(0)));
  processEventsUntil([&] { return presenter.messages.size() == 2; });
  EXPECT_EQ(presenter.messages.size(), 2);
  EXPECT_FALSE(TdbContest(eContestKopf, 0).reloadRef(ref));
}

// However narrow the operator makes the window, it keeps the width in
// which the bar shows its important buttons whole, their captions on one
// line in the font they are painted in (bold for a default button).
TEST_F(MainWindow, AtItsNarrowestTheBarKeepsItsImportantButtonsWhole) {
  fillPrefixes();
  addLog('f', u"Brisvale 2024"_s, 4, 5, 2024);
  open();
  window->SetBounds(0, 0, 300, 700);
  processEventsUntil([&] { return !brow()->resizing().TimerResizeEnabled(); });
  EXPECT_GT(window->MinClientWidth(), 300);
  EXPECT_EQ(window->ClientWidth(), window->MinClientWidth());
  const QRect bar = onMainPanel(window, control("panelbuttonsQy4"));
  for (TvqBitBtn* b : {button("btnNeuqy4"), button("btnAendernQy4"), mehr(), button("btninfo")}) {
    const auto name = b->Name().toStdString();
    EXPECT_TRUE(b->Visible()) << name;
    EXPECT_TRUE(showsWhole(b)) << name;
    EXPECT_TRUE(bar.contains(onMainPanel(window, b))) << name;
    QFont painted = widgetOf(b)->font();
    painted.setBold(b->Default());
    EXPECT_GE(b->Width(), QFontMetrics(painted).horizontalAdvance(b->Caption()) + 24) << name;
  }
  saveScreen(window, u"main_window_narrowest"_s);
}

// Asked for any size, below its narrowest and lowest too, and resized
// back and forth, the window shows every control whole: the bar's buttons
// inside the bar, the copy button there or in "mehr ...", the left
// panel's buttons inside it beside its divider, the contest's picture in
// its own shape, the longest title of all contests on all its lines, and
// the list with its head, a few rows, its footer and every column.
TEST_F(MainWindow, AtAnySizeAndResizedBackEveryControlShowsWhole) {
  fillPrefixes();
  addLog('f', u"Brisvale 2023"_s, 6, 5, 2023);
  addLog('f', u"Brisvale 2024"_s, 4, 5, 2024);
  open();
  // The list of all contests, with the history under the picture.
  brow()->query().SetFDFilter(SqlFragment(), false);
  window->ZeigealleConteste();
  processEventsUntil([&] { return control<TvqPaintPanel>("pHistory")->Visible(); });
  QString titel, bild, bildname;
  oContestFkt->GetListeCaptionLinksImg(QChar(79), titel, bild, bildname, true);
  control<TLabel>("lTitelContest")->SetCaption(u"Contest : "_s + titel);
  control<TLabel>("lTitelHistory")->SetCaption(u"History meiner bisher erstellten Contest-Logs zum "_s + titel);
  const QSize logo = qy::contestPicture(u"AGCW"_s).size();

  const struct {
    int asked, high;
    QString picture;
  } steps[] = {
      {586, 700, u"main_window_at_its_narrowest"_s}, {640, 700, u"main_window_at_640"_s}, {586, 700, QString()},
      {1200, 700, u"main_window_widened_from_its_narrowest"_s},
      // Lower, the left panel's content scrolls above its buttons.
      {616, 600, QString()}, {900, 700, u"main_window_at_900"_s},
      // Lower than the window goes: it keeps its lowest height.
      {616, 400, u"main_window_at_616x400"_s}, {1200, 300, u"main_window_at_1200x300"_s},
      {300, 200, u"main_window_at_its_smallest"_s}, {1200, 700, u"main_window_enlarged_from_its_smallest"_s},
      {616, 500, QString()}, {900, 700, QString()},
  };
  for (const auto& step : steps) {
    window->SetBounds(0, 0, step.asked, step.high);
    processEventsUntil([&] { return !brow()->resizing().TimerResizeEnabled(); });
    const std::string at = std::to_string(step.asked) + "x" + std::to_string(step.high);
    EXPECT_GE(window->ClientWidth(), window->MinClientWidth()) << at;
    if (step.asked < window->MinClientWidth()) {
      EXPECT_EQ(window->ClientWidth(), window->MinClientWidth()) << at;
    }
    EXPECT_GE(window->ClientHeight(), window->MinClientHeight()) << at;
    if (step.high < window->MinClientHeight()) {
      EXPECT_EQ(window->ClientHeight(), window->MinClientHeight()) << at;
    }
    const QRect client = widgetOf(control<TvqPaintPanel>("pFormContestBrow"))->rect();

    const QRect bar = onMainPanel(window, control("panelbuttonsQy4"));
    EXPECT_TRUE(client.contains(bar)) << at;
    std::vector<TvqBitBtn*> inBar{button("btninfo"), button("btnNeuqy4"), button("btnAendernQy4"), mehr()};
    if (button("btnKopieqy4")->Visible())
      inBar.push_back(button("btnKopieqy4"));
    else
      EXPECT_TRUE(gefaltet().contains(button("btnKopieqy4")->Caption())) << at;
    for (TvqBitBtn* b : inBar) {
      EXPECT_TRUE(b->Visible() && showsWhole(b)) << b->Name().toStdString() << " " << at;
      EXPECT_TRUE(bar.contains(onMainPanel(window, b))) << b->Name().toStdString() << " " << at;
    }
    for (const char* hinweis : {"lhinweisupdate", "lhinweisupdate2"})
      EXPECT_TRUE(client.contains(onMainPanel(window, control(hinweis)))) << hinweis << " " << at;

    const QRect links = onMainPanel(window, control("panellinks"));
    const QRect trenner = onMainPanel(window, control("Shape1"));
    EXPECT_EQ(trenner.right(), links.right()) << at;
    for (const char* name : {"btnweitereProgs", "btnprefixupdate", "btncallupdate"}) {
      const QRect r = onMainPanel(window, control(name));
      EXPECT_TRUE(showsWhole(control(name))) << name << " " << at;
      EXPECT_TRUE(links.contains(r) && r.right() < trenner.left()) << name << " " << at;
      // Nothing of the panel's content lies under them.
      EXPECT_FALSE(r.intersects(onMainPanel(window, control("scrollboxlinks")))) << name << " " << at;
    }

    const QImage shown = grab(window);
    const QRect bildFlaeche = placeIn(window, control("pBildContest"));
    const QRect ink = inkIn(shown, bildFlaeche);
    EXPECT_TRUE(control("virtimglinks")->Visible()) << at;
    EXPECT_TRUE(bildFlaeche.contains(placeIn(window, control("virtimglinks")))) << at;
    EXPECT_LT(ink.right(), placeIn(window, control("Shape1")).left()) << at;
    // Whole, it keeps the shape of the picture.
    EXPECT_NEAR(double(ink.width()) / ink.height(), double(logo.width()) / logo.height(), 0.05)
        << at << " " << ink.width() << "x" << ink.height();

    EXPECT_TRUE(client.contains(onMainPanel(window, brow()))) << at;
    expectListWhole(at, step.picture.isEmpty() ? QString() : step.picture + u"_paged"_s);

    EXPECT_EQ(textOverflows(window), QStringList()) << at;
    EXPECT_EQ(textsCutOrCovered(window), QStringList()) << at;
    if (!step.picture.isEmpty()) saveScreen(window, step.picture);
  }
}

// Laid out at any width, whether its rows and heads have painted yet or
// not (a busy machine paints after the layout), the list reaches every
// column: one beyond its right edge or under its scroll bar is brought
// into view by the footer's arrows. So the module's logs at 616 pixels
// show the last digit of their dates, and the list of all contests at 696
// its "Name des Contestes".
TEST_F(MainWindow, ItsListReachesEveryColumnAtEveryWidthFromTheLayoutOn) {
  fillPrefixes();
  addLog('f', u"Brisvale 2023"_s, 6, 5, 2023);
  addLog('f', u"Brisvale 2024"_s, 4, 5, 2024);
  open();
  const auto sweep = [&](const QString& list) {
    QList<int> widths{616, 696, 1200, 696, 616};
    for (int w = 586; w <= 800; w += 6) widths << w;
    for (const int asked : widths) {
      const std::string at = list.toStdString() + " at " + std::to_string(asked);
      QWidget* rows = widgetOf(grid());
      QWidget* heads = widgetOf(brow()->BrowDBListeCtrl()->header().DBListeHeaderPanel);
      rows->setUpdatesEnabled(false);
      heads->setUpdatesEnabled(false);
      window->SetBounds(0, 0, asked, 700);
      processEventsUntil([&] { return !brow()->resizing().TimerResizeEnabled(); });
      rows->setUpdatesEnabled(true);
      heads->setUpdatesEnabled(true);
      const bool named = asked == 616 || asked == 696;
      const QString picture = u"main_window_%1_at_%2"_s.arg(list).arg(asked);
      expectListWhole(at, named ? picture + u"_paged"_s : QString());
      EXPECT_EQ(textOverflows(window), QStringList()) << at;
      EXPECT_EQ(textsCutOrCovered(window), QStringList()) << at;
      if (named) saveScreen(window, picture);
    }
  };
  sweep(u"own_logs"_s);
  // Sorted by name, the dates are the last column.
  brow()->SetKeyNr(1, true);
  brow()->SetAndUpdateBrowser(0, eBrowRefErste, true, QString());
  sweep(u"by_name"_s);
  brow()->query().SetFDFilter(SqlFragment(), false);
  window->ZeigealleConteste();
  processEventsUntil([&] { return !brow()->resizing().TimerResizeEnabled(); });
  sweep(u"all_logs"_s);
}

TEST_F(MainWindow, TheHistoryListsTheModulesLogsByDateAndPutsTheListOnOne) {
  fillPrefixes();
  const int spaet = addLog('f', u"Brisvale; Abend"_s, 4, 5, 2024);
  const int frueh = addLog('f', u"Brisvale 2023"_s, 6, 5, 2023);
  addLog('g', u"Nordsee 2022"_s, 1, 8, 2022);
  open();
  EXPECT_FALSE(control<TvqPaintPanel>("pHistory")->Visible());
  processEventsUntil([&] { return !brow()->resizing().TimerResizeEnabled(); });
  saveScreen(window, u"main_window_contest"_s);

  // As after a cancelled new log: no filter, all contests.
  brow()->query().SetFDFilter(SqlFragment(), false);
  window->ZeigealleConteste();
  processEventsUntil([&] { return control<TvqPaintPanel>("pHistory")->Visible(); });
  EXPECT_TRUE(control<TvqPaintPanel>("pHistory")->Visible());
  EXPECT_EQ(window->tscontrollisthistory,
            (QStringList{u"06.05.2023;Brisvale 2023;%1"_s.arg(frueh), u"04.05.2024;Brisvale, Abend;%1"_s.arg(spaet)}));
  EXPECT_EQ(control<TRowList>("ControlListHistory")->ItemCount(), 2);
  EXPECT_EQ(brow()->BrowDBListeCtrl()->GetDataSet()->RecordCount(), 3);
  processEventsUntil([&] { return !brow()->resizing().TimerResizeEnabled(); });
  saveScreen(window, u"main_window_all_contests"_s);

  // Sorted by name, a click on a line still finds its log.
  brow()->SetKeyNr(1, true);
  brow()->SetAndUpdateBrowser(0, eBrowRefErste, true, QString());
  for (const int line : {0, 1}) {
    click(control<TRowList>("ControlListHistory"), control<TRowList>("ControlListHistory")->ItemRect(line).center());
    processEventsUntil([&] { return current() == (line == 0 ? frueh : spaet); });
    EXPECT_EQ(current(), line == 0 ? frueh : spaet);
  }
}

TEST_F(MainWindow, WithoutACurrentLogTheLeftPanelShowsTheModulesContest) {
  fillPrefixes();
  addLog('f', u"Brisvale 2024"_s, 4, 5, 2024);
  open();
  EXPECT_TRUE(button("btnAendernQy4")->Visible());
  // Filters under which the list stands on no log.
  for (const char* filter : {"((Typ>='x') AND (Typ<'xzzzzz'))", "Name='niemand'"}) {
    brow()->query().SetFDFilter(SqlFragment(QString::fromUtf8(filter)), false);
    brow()->SetAndUpdateBrowser(0, eBrowRefLetzte, true, QString());
    control<TLabel>("lTitelContest")->SetCaption(QString());
    window->AktualisiereSchalter();
    ASSERT_EQ(current(), 0) << filter;
    EXPECT_EQ(control<TLabel>("lTitelContest")->Caption(), u"Contest : \"Brisvale-Contest\""_s) << filter;
    EXPECT_TRUE(control<TvqPaintPanel>("panellinks")->Visible()) << filter;
  }
}

TEST_F(MainWindow, TheLayoutReleasesOnlyTheRedrawLockItTook) {
  fillPrefixes();
  addLog('f', u"Brisvale 2024"_s, 4, 5, 2024);
  open();
  window->pFormContestBrowResize(nullptr);
  EXPECT_FALSE(window->allwindowlocked);
  window->allwindowlocked = true;  // held by an outer step
  window->pFormContestBrowResize(nullptr);
  EXPECT_TRUE(window->allwindowlocked);
  window->allwindowlocked = false;
}

TEST_F(MainWindow, TheHintsLieBelowTheListRightOfTheLeftPanel) {
  fillPrefixes();
  addLog('f', u"Brisvale 2024"_s, 4, 5, 2024);
  open();
  // Wide enough for one line each, and narrow enough to wrap them.
  for (const int width : {1700, 1200, 800}) {
    window->SetWidth(width);
    processEventsUntil([&] { return !brow()->resizing().TimerResizeEnabled(); });
    const QRect client = widgetOf(control<TvqPaintPanel>("pFormContestBrow"))->rect();
    const QRect links = onMainPanel(window, control<TvqPaintPanel>("panellinks"));
    const QRect liste = onMainPanel(window, control<TvqPaintPanel>("panelContest"));
    for (TLabel* hint : {control<TLabel>("lhinweisupdate"), control<TLabel>("lhinweisupdate2")}) {
      const QRect r = onMainPanel(window, hint);
      const auto name = hint->Name().toStdString();
      EXPECT_TRUE(client.contains(r)) << name << " " << width;
      // High enough for all its lines.
      EXPECT_GE(r.height(), QFontMetrics(widgetOf(hint)->font())
                                .boundingRect(QRect(0, 0, r.width(), 10000), Qt::TextWordWrap, hint->Caption())
                                .height())
          << name << " " << width;
      EXPECT_FALSE(r.intersects(links)) << name << " " << width;
      EXPECT_FALSE(r.intersects(liste)) << name << " " << width;
      for (const char* b : {"btncallupdate", "btnprefixupdate", "btnweitereProgs"})
        EXPECT_FALSE(r.intersects(onMainPanel(window, control(b)))) << name << " " << width;
    }
    EXPECT_EQ(onMainPanel(window, control("lhinweisupdate2")).top(),
              onMainPanel(window, control("lhinweisupdate")).bottom() + 1);
    // The hints share the edges of the button bar above them, which stands
    // inside the list's area, and so does the list; the last line keeps
    // clear of the window's bottom edge.
    const QRect bar = onMainPanel(window, control("panelbuttonsQy4"));
    EXPECT_TRUE(liste.contains(bar)) << width;
    for (const char* part : {"lhinweisupdate", "lhinweisupdate2", "Brow"}) {
      const QRect r = onMainPanel(window, control(part));
      EXPECT_EQ(r.left(), bar.left()) << part << " " << width;
      EXPECT_EQ(r.right(), bar.right()) << part << " " << width;
    }
    EXPECT_GE(client.bottom() - onMainPanel(window, control("lhinweisupdate2")).bottom(), 5) << width;
    // The list draws its log in the room it has now, before the panel's
    // deferred resize.
    const QStringList zeilen = drawnRows(brow()->BrowDBListeCtrl());
    EXPECT_EQ(zeilen.size(), 1) << width;
    EXPECT_TRUE(zeilen.value(0).startsWith(u"Brisvale 2024{"_s)) << zeilen.value(0).toStdString() << " " << width;
    // Each column the row shows has its head where its cells start, or a
    // few pixels before (the heads step aside for their separators).
    const TvqBrowDBListeCtrl* ctrl = brow()->BrowDBListeCtrl();
    int kopf = ctrl->header().Ueberschriften[0].width;
    const QStringList zellen = zeilen.value(0).split(u';', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < zellen.size() && ctrl->header().Ueberschriften[std::size_t(i + 1)].aktiv; ++i) {
      const int links = zellen[i].section(u'{', 1).section(u',', 0, 0).toInt();
      if (links >= ctrl->DBControl->PanelWidth()) break;
      EXPECT_GE(links, kopf) << zellen[i].toStdString() << " head at " << kopf << " " << width;
      EXPECT_LE(links - kopf, 5) << zellen[i].toStdString() << " head at " << kopf << " " << width;
      kopf += ctrl->header().Ueberschriften[std::size_t(i + 1)].width;
    }
  }
  saveScreen(window, u"main_window_narrow_hints"_s);
}

TEST_F(MainWindow, TheImportOfALogFileConfiguresANewLogFromIt) {
  fillPrefixes();
  addLog('f', u"Brisvale 2024"_s);
  const QString cabrillo = data.path() + u"dl1abc.cbr"_s;
  {
    QFile f(cabrillo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("START-OF-LOG: 3.0\r\nCALLSIGN: DL1ABC\r\n");
  }
  AnsweringPresenter presenter;
  Hook<MessagePresenter>::Scope presenterScope{&presenter};
  ScriptedChooser chooser;
  open();
  presenter.shown.clear();

  // Cancelled at the file, or a file that is not there: nothing more.
  for (const QString& answer : {QString(), data.path() + u"fehlt.cbr"_s}) {
    chooser.answer = answer;
    button("btnImport")->Click();
  }
  EXPECT_EQ(presenter.shown.size(), 2);
  EXPECT_TRUE(module.ImportDateiname.isEmpty());
  EXPECT_TRUE(module.dialogs.isEmpty());

  presenter.shown.clear();
  presenter.pictures = {u"main_window_import_hint"_s, u"main_window_import_contest"_s};
  chooser.answer = cabrillo;
  button("btnImport")->Click();
  ASSERT_EQ(chooser.fileRequests.size(), 3);
  const FileDialogRequest& dialog = chooser.fileRequests.last();
  EXPECT_TRUE(dialog.open);
  EXPECT_EQ(dialog.title, u"Importdatei"_s);
  EXPECT_EQ(toolkitFileFilter(dialog.filter).split(u";;"_s).size(), 5);
  EXPECT_TRUE(dialog.filter.startsWith(u"alle Dateien (*.adi,*.cbr,*.edi,*.stf)|*.adi;*.cbr;*.edi;*.stf|"_s));
  EXPECT_EQ(presenter.shown,
            QStringList({u"Import von QSO-Dateien: Mit dieser Funktionen können ADIF-, STF-, Cabrillo- und "
                         u"EDI-Dateien als Contestlog übernommen werden.\r\nIm folgenden Dialog ist die "
                         u"Importdatei auszuwählen."_s,
                         u"Contest bestimmen: Wähle im folgenden Dialog den Contesttyp aus, für den diese QSOs "
                         u"gewertet werden sollen"_s}));
  // The name reaches the facade before the configuration of a new log of
  // the module's contest, asked without the button's message.
  EXPECT_EQ(module.ImportDateiname, cabrillo);
  EXPECT_EQ(module.dialogs, QStringList{u"102/0/0"_s});
}

// A file manager that does not start.
struct BrokenShell : IsamShell {
  int errorClass() const override { return 3; }
};

TEST_F(MainWindow, WithoutTheDatabaseLayerTheProgramEndsWithExitCodeOne) {
  BrokenShell broken;
  Hook<IsamShell>::Scope shell{&broken};
  RecordingPresenter presenter;
  const QString vorher = QDir::currentPath();
  SessionEnd sessionEnd({});
  EXPECT_EQ(runContestProgram(sessionEnd), 1);
  QDir::setCurrent(vorher);
  ASSERT_EQ(presenter.messages.size(), 1);
  EXPECT_EQ(presenter.messages[0].text, u"Dateiverwaltung konnte nicht initialisiert werden"_s);
  EXPECT_EQ(Application->MainForm(), nullptr);
}

// A contest database that cannot be read: the list cannot be built on its
// header table. After the storage layer's message naming the file, once
// for all the tables that fail on it, the program names the list that
// failed and ends with exit code 1, no window shown and the damaged file
// left as it was, for the operator to rescue.
TEST_F(MainWindow, AContestDatabaseThatCannotBeReadEndsTheProgramWithExitCodeOne) {
  fillPrefixes();
  const QByteArray damaged(8192, 'Z');
  ASSERT_TRUE(data.write(u"usercontest.db"_s, damaged));
  RecordingPresenter presenter;
  const QString vorher = QDir::currentPath();
  SessionEnd sessionEnd({});
  EXPECT_EQ(runContestProgram(sessionEnd), 1);
  QDir::setCurrent(vorher);
  QStringList errors;
  for (const MessageRequest& m : presenter.messages) errors << m.text;
  ASSERT_EQ(errors.size(), 2) << errors.join(u" / "_s).toStdString();
  EXPECT_TRUE(errors[0].endsWith(u"usercontest.db ist keine Datenbank des Programms oder ist beschädigt."_s)) << errors[0].toStdString();
  EXPECT_EQ(errors[1], u"Fehler beim Erstellen der Liste! (FNr 2)"_s);
  EXPECT_EQ(Application->MainForm(), nullptr);
  QFile file(data.path() + u"usercontest.db"_s);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), damaged);
}

// As the program starts: only the services of the message dialogs run.
TEST(ProgramStart, ADataFolderThatCannotBeMadeIsNamedInAnErrorWindow) {
  TempDataFolder data;
  const QString home = data.path();
  // A file stands where the folder's parent would have to be.
  const QString blocker = home + u"blocker"_s;
  {
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  services::ServicesScope scope{{&foundationLayer, &foundationWindowsLayer, &controlsLayer}};
  const QString folder = blocker + u"/quillory/"_s;
  setDataFolder(folder);
  AnsweringPresenter presenter;
  presenter.pictures = {u"main_window_no_data_folder"_s};
  Hook<MessagePresenter>::Scope presenterScope{&presenter};
  EXPECT_FALSE(prepareDataFolder());
  setDataFolder(home);
  ASSERT_EQ(presenter.shown.size(), 1);
  EXPECT_TRUE(presenter.shown[0].contains(u"Der Datenordner "_s + folder + u" kann nicht angelegt werden."_s))
      << presenter.shown[0].toStdString();

  AnsweringPresenter silent;
  Hook<MessagePresenter>::Scope silentScope{&silent};
  EXPECT_TRUE(prepareDataFolder());
  EXPECT_TRUE(silent.shown.isEmpty());
}

// Design units as pixels; a picture of 200 x 100, buttons 490 wide.
ContestBrowMasse masse(int width) {
  ContestBrowMasse m;
  m.clientWidth = width;
  m.clientHeight = 700;
  m.panelWidth = width;
  m.titelHeight = 50;
  m.bild = QSize(200, 100);
  m.bildBreite = 200;
  m.knopfBreiten = 490;
  m.w = m.h = m.u = [](int n) { return n; };
  return m;
}

TEST(MainWindowLayout, PlacesPictureListAndLeftPanelForTheWindowsWidth) {
  struct Case {
    int width;
    int bildLeft, bildWidth, listeLeft, listeWidth, linksWidth;
    int linkerKnopf, knopfBreite;  // the left panel's buttons: needed, given
  };
  const Case cases[] = {
      {1600, 100, 200, 330, 1210, 500, 100, 200},  // wide: w 100, w 30 beyond, w 60 right
      {1200, 100, 200, 330, 810, 400, 100, 200},   // a third of the width is below w 500
      // Not wider than w 900: w 32, w 10, w 30; the picture then leaves no
      // w 20 before the list and shrinks.
      {900, 32, 242 - 32 - 20, 242, 628, 300, 100, 200},
      // Too narrow for the buttons: the list widens to the left, and the
      // picture shrinks to the room left of it.
      {600, 32, 90 - 32 - 20, 90, 500, 200, 100, 170},
      // The left panel's buttons: w 20 from its edge, w 10 before its
      // divider, w 200 wide or as wide as a caption needs.
      {1600, 100, 200, 330, 1210, 500, 240, 240},
      {900, 32, 242 - 32 - 20, 242, 628, 300, 290, 270},
  };
  for (const Case& c : cases) {
    ContestBrowMasse m = masse(c.width);
    m.linkerKnopf = c.linkerKnopf;
    const ContestBrowPlatz p = berechnePlatz(m);
    EXPECT_EQ(p.knopfLeft, 20) << c.width;
    EXPECT_EQ(p.knopfBreite, c.knopfBreite) << c.width << " " << c.linkerKnopf;
    EXPECT_EQ(p.liste.left(), c.listeLeft) << c.width;
    EXPECT_EQ(p.liste.width(), c.listeWidth) << c.width;
    EXPECT_EQ(p.links.width(), c.linksWidth) << c.width;
    EXPECT_EQ(p.contest.left(), c.linksWidth) << c.width;
    EXPECT_EQ(p.liste.top(), 70) << c.width;
    EXPECT_EQ(p.liste.height(), 700 - 70 - 30) << c.width;
    EXPECT_EQ(p.bild.left(), c.bildLeft) << c.width;
    EXPECT_EQ(p.bild.width(), c.bildWidth) << c.width;
  }
}

TEST(MainWindowLayout, TheNarrowestWidthIsTheFirstThatGivesTheBarAndTheLeftButtonsTheirWidths) {
  // The bar decides, beside a left panel a third of the window or at its
  // widest, or the captions of the left panel's buttons do.
  for (const auto& [leiste, knopf] : {std::pair{100, 0}, std::pair{321, 0}, std::pair{900, 0}, std::pair{1500, 0},
                                      std::pair{321, 150}, std::pair{100, 170}, std::pair{321, 240}}) {
    ContestBrowMasse m = masse(0);
    m.linkerKnopf = knopf;
    const auto reicht = [&m, leiste = leiste, knopf = knopf](int width) {
      ContestBrowMasse at = m;
      at.clientWidth = at.panelWidth = width;
      const ContestBrowPlatz p = berechnePlatz(at);
      return p.hinweis.width() >= leiste && p.knopfBreite >= knopf;
    };
    const int breite = kleinsteBreite(m, leiste);
    EXPECT_TRUE(reicht(breite)) << leiste << " " << knopf;
    EXPECT_FALSE(reicht(breite - 1)) << leiste << " " << knopf;
  }
}

TEST(MainWindowLayout, TheLowestHeightGivesEachPartItsHeightBesideTheSearchBarsShare) {
  // The search bar: 15 per cent of the window, at least 100 pixels.
  const auto suche = [](int hoehe) { return std::max(100, int(std::lround(hoehe * 0.15))); };
  const struct {
    int ueberListe, liste, unterListe, links;
    bool mitSuche;
    int hoehe;
  } cases[] = {
      {120, 300, 60, 0, false, 480},   // the list's side alone
      {120, 300, 60, 0, true, 580},    // beside the search bar at its least
      {120, 500, 60, 0, true, 800},    // beside its share: 680 / 0.85
      {120, 300, 60, 700, true, 700},  // the left panel decides
  };
  for (const auto& c : cases) {
    ContestBrowHoehen h;
    h.ueberListe = c.ueberListe;
    h.liste = c.liste;
    h.unterListe = c.unterListe;
    h.links = c.links;
    if (c.mitSuche) h.suche = suche;
    EXPECT_EQ(kleinsteHoehe(h), c.hoehe) << c.liste << " " << c.links;
  }
}

TEST(MainWindowLayout, ThePictureTakesItsShapeWholeInTheRoomItHas) {
  const struct {
    int width;
    QSize room, size;
  } cases[] = {
      {0, {300, 200}, {180, 120}},    // its own size
      {0, {90, 180}, {90, 60}},       // narrower room
      {0, {300, 60}, {90, 60}},       // lower room
      {300, {400, 300}, {300, 200}},  // a width asked for
      {300, {287, 180}, {270, 180}},
      {0, {-5, 180}, {0, 0}},  // no room
  };
  for (const auto& c : cases)
    EXPECT_EQ(pictureInRoom({180, 120}, c.width, c.room), c.size) << c.width << " " << c.room.width();
  EXPECT_TRUE(pictureInRoom({}, 0, {300, 200}).isEmpty());
}

TEST(MainWindowLayout, TheHintsTakeTheStripBelowTheListOrMoreWhenWrapped) {
  // Under the button bar: w 35 inside the list's area, which runs from the
  // left panel (400) to w 20 before the edge.
  for (const auto& [hoehe, hinweisTop] : {std::pair{16, 670}, std::pair{28, 666}, std::pair{42, 652}}) {
    ContestBrowMasse m = masse(1200);
    int gefragt = 0;
    m.hinweisHoehe = [&gefragt, hoehe = hoehe](int width) {
      gefragt = width;
      return hoehe;
    };
    const ContestBrowPlatz p = berechnePlatz(m);
    EXPECT_EQ(gefragt, 1200 - 20 - 35 - 435);
    EXPECT_EQ(p.hinweis, QRect(435, hinweisTop, 710, hoehe)) << hoehe;
    EXPECT_EQ(p.liste.bottom() + 1, hinweisTop) << hoehe;  // the list ends above them
  }
}

}  // namespace
}  // namespace qy::test
