// The log list of the log window offscreen: editing with Enter and a
// double click, deleting with Delete, the call search; the band log with
// its band choice; the small call search. Pictures go to <build>/screens/.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontInfo>
#include <QMap>
#include <QRegularExpression>
#include <QScrollBar>

#include "browser/data/brow_dataset.h"
#include "browser/grids/brow_dbgrid.h"
#include "browser/grids/vqbrow_dbgrid.h"
#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/vqbrow_panel.h"
#include "contest/log/cont_log_alle.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/grids/vqpaintdbcgrids.h"
#include "dialogs/configuration_window/dialogs_layer.h"
#include "dialogs/qso_edit_window/contest_eingabe_std2_form.h"
#include "layout/suchpanel/vqsuchpanel.h"
#include "logwindow/window/band_log.h"
#include "logwindow/window/call_search.h"
#include "logwindow/window/contest_log_brow_ctrl.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/row_source.h"
#include "platform/widgets/scroll_box.h"
#include "platform/widgets/speed_button.h"
#include "refdata/bands/baender.h"
#include "settings/setups.h"
#include "tests/fixtures/browser/drawn_rows.h"
#include "tests/fixtures/logwindow/log_window_fixture.h"
#include "tests/fixtures/windows/painted_texts.h"
#include "tests/fixtures/windows/text_contrast.h"

namespace qy::test {
namespace {

class LogListWindow : public LogWindowTest {
 protected:
  ~LogListWindow() override { removeSmallSearch(); }
  // A log on 80 and 40 m holding the contacts, a minute apart, and the
  // window opened on it with its edit dialog recorded; rules and exchange,
  // where given, change the log's rules and the i-th contact's exchange.
  TContestLogStd& openWith(const QList<std::pair<QString, QChar>>& storedContacts,
                           const std::function<void(TContestRec&)>& rules = {},
                           const std::function<void(int i, TdbContest&)>& exchange = {}) {
    TContestRec r = simpleRules(u'b', u"CW"_s);
    r.BandArray[2] = u'c';
    r.BandArray[3] = u'd';
    if (rules) rules(r);
    logNumber = addHeader(u'x', [](TContestKopf& k) {
      setShortText(k.Name, u"Listen-Contest"_s);
      k.kqslw = 'N';
    });
    addExtras(logNumber);
    openLog(logNumber);
    module.rec = r;
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    int minute = 0;
    for (const auto& [call, band] : storedContacts)
      addQSO(t, [&, call = call, band = band](TdbContest& q) {
        q.setclCALL(call);
        q.setclBandcode(band);
        q.setclMode(u"CW"_s);
        q.setclRSTs(u"599"_s);
        q.setclRSTr(u"579"_s);
        q.setclDatum(oDates->DMYtoDate(15, 1, 2024));
        if (exchange) exchange(minute, q);
        q.setclZeit(10 * 3600 + 60 * minute++);
      });
    TContestLogStd& w = openWindow();
    w.QSOAendern = [this](const QsoEditRequest& a, bool& dosetze) {
      edited << a.dbQSO->clCALL();
      dosetze = true;
      return true;
    };
    return w;
  }
  TBrowDataSet* dataSet() const { return ctl<TvqBrowPanel>(u"BrowLogbuch"_s)->BrowDBListeCtrl()->GetDataSet(); }
  int listedRows() const { return dataSet()->RecordCount(); }
  QString currentCall() const { return dataSet()->FieldText(u"Call"_s).trimmed(); }
  int storedContacts() const { return TdbContest(module.kopf.GetQSOTyp(), logNumber).UsedRecs(); }
  // Waits until the list has laid itself out for the window as it stands:
  // the resize its panel arranges a moment after the last change of size,
  // and the paints that follow.
  void waitForListLayout() {
    auto* list = ctl<TvqBrowPanel>(u"BrowLogbuch"_s);
    QApplication::processEvents();
    processEventsUntil([list] { return !list->resizing().TimerResizeEnabled(); });
    QApplication::processEvents();
  }

  QStringList edited;
};

TEST_F(LogListWindow, EditDeleteAndSearchFromTheList) {
  TContestLogStd& w =
      openWith({{u"DL1ABC"_s, u'b'}, {u"DLX1AA"_s, u'b'}, {u"DL1XY"_s, u'c'}, {u"OK1AB"_s, u'b'}});
  auto* BrowLogbuch = ctl<TvqBrowPanel>(u"BrowLogbuch"_s);
  showForm(caller.get());
  showModal([&] {
    waitForListLayout();
    ASSERT_TRUE(w.BrowCtrlLog);
    EXPECT_EQ(BrowLogbuch->brLayout, ebrLayoutListe1);
    EXPECT_EQ(listedRows(), 4);
    // The list stands on the last contact; its columns are those of a
    // normal log.
    EXPECT_EQ(currentCall(), u"OK1AB"_s);
    QStringList columnList;
    for (const LogListColumn& s : w.BrowCtrlLog->Spalten()) columnList << s.name;
    EXPECT_EQ(columnList, (QStringList{u"Nr"_s, u"Datum"_s, u"UTC"_s, u"Call"_s, u"Band"_s, u"Mode"_s, u"RSTsent"_s,
                                       u"RSTrcvd"_s, u"Punkte"_s, u"Name"_s, u"QTH"_s}));
    // Each column is as wide as its characters, preferred where the panel
    // has the room and at least the minimum where it has not, for the
    // panel's width of the moment; columns that do not fit then run past
    // the right edge and the list pages sideways.
    const auto widthsFit = [&](bool preferred) {
      TvqBrowDBListeCtrl* v = BrowLogbuch->BrowDBListeCtrl();
      waitForListLayout();
      grabClient(v->DBControl);
      const int charWidth = v->DBControl->Canvas()->TextWidth(u"X"_s);
      const QStringList heads =
          BrowLogbuch->layouts().brLayoutListe1Ueberschrift.split(u';', Qt::SkipEmptyParts).mid(1);
      const QList<LogListColumn>& columnList = w.BrowCtrlLog->Spalten();
      ASSERT_EQ(heads.size(), columnList.size());
      int sum = 0;
      for (qsizetype i = 0; i < columnList.size(); ++i) {
        const int wide = heads[i].section(u',', 2).toInt();
        sum += wide;
        EXPECT_EQ(heads[i].section(u',', 0, 0), columnList[i].name);
        const int chars = preferred ? std::max(columnList[i].optzeichen, columnList[i].minZeichen) : columnList[i].minZeichen;
        EXPECT_GE(wide, chars * charWidth) << columnList[i].name.toStdString() << (preferred ? " preferred" : " minimum");
      }
      if (preferred) {
        EXPECT_LE(sum, v->DBControl->PanelWidth());
      }
      EXPECT_EQ(BrowLogbuch->footer().btnFooternachrechts->Enabled(), sum > v->DBControl->Width());
    };
    widthsFit(true);
    saveScreen(&w, u"log_list_window"_s);
    // Narrow enough for the minimum widths, the whole date among them.
    w.SetBounds(w.Left(), w.Top(), 920, w.Height());
    widthsFit(false);
    saveScreen(&w, u"log_list_window_narrow"_s);
    // Paged to the right, the narrow list shows its last columns; enlarged,
    // the window shows the list from its first column again.
    TvqBrowDBListeCtrl* v = BrowLogbuch->BrowDBListeCtrl();
    EXPECT_TRUE(v->ListeNachRechts());
    waitForListLayout();
    saveScreen(&w, u"log_list_window_narrow_paged"_s);
    w.SetBounds(w.Left(), w.Top(), 1400, w.Height());
    widthsFit(true);
    EXPECT_EQ(v->paging().linksstart, 0);

    // Enter and a double click in the list open the edit on the contact
    // under the cursor.
    TWinControl* list = BrowLogbuch->GetDBControl();
    // The "Log" button hands the list the focus; the picture shows the
    // list with it.
    click(ctl(u"btnListea1"_s));
    processEventsUntil([&] { return widgetOf(list)->hasFocus(); });
    EXPECT_TRUE(widgetOf(list)->hasFocus());
    saveScreen(&w, u"log_list_focused"_s);
    // Resting on a row, the mouse brings up the hint of the cell under it
    // after a second: its text whole, readable on the hint's colour.
    moveMouse(list, QPoint(100, 10));
    processEventsUntil([&] { return BrowLogbuch->rowHint().brHintPanel && BrowLogbuch->rowHint().brHintPanel->Visible(); });
    ASSERT_NE(BrowLogbuch->rowHint().brHintPanel, nullptr);
    ASSERT_TRUE(BrowLogbuch->rowHint().brHintPanel->Visible());
    EXPECT_EQ(BrowLogbuch->rowHint().brHintLabel->Caption(), u"15.01.2024"_s);
    // The first row's hint leaves the heads above it in view.
    const QRect heads = placeIn(&w, BrowLogbuch->BrowDBListeCtrl()->header().DBListeHeaderPanel);
    EXPECT_FALSE(placeIn(&w, BrowLogbuch->rowHint().brHintPanel).intersects(heads));
    const QImage hint(saveScreen(&w, u"log_list_row_hint"_s));
    EXPECT_GE(textContrast(hint, placeIn(&w, BrowLogbuch->rowHint().brHintLabel)), 4.5);
    // Leaving the list takes it away (the list's own leave handler: the
    // driver's moves send no leave).
    BrowLogbuch->BrowDBListeCtrl()->BrowGridMouseLeave();
    EXPECT_FALSE(BrowLogbuch->rowHint().brHintPanel->Visible());
    focus(list);
    pressKey(list, Qt::Key_Return);
    EXPECT_EQ(edited.size(), 1);
    doubleClick(list, QPoint(40, 10));
    ASSERT_EQ(edited.size(), 2);
    EXPECT_EQ(edited[0], u"OK1AB"_s);
    // A failing dialog is swallowed; the entry is prepared anew.
    w.QSOAendern = [](const QsoEditRequest&, bool&) -> bool { throw std::runtime_error("dialog"); };
    w.browAendernClick(BrowLogbuch);
    EXPECT_TRUE(w.model().c(Control::eCall).text.isEmpty());

    // Delete asks first; No keeps the contact.
    BrowLogbuch->SetAndUpdateBrowser(-1, eBrowRefLetzte, true, QString());
    focus(list);
    presenter.messages.clear();
    presenter.scriptResult(7);
    pressKey(list, Qt::Key_Delete);
    EXPECT_EQ(storedContacts(), 4);
    ASSERT_EQ(presenter.messages.size(), 1);
    EXPECT_EQ(presenter.messages[0].text, u"Eintrag löschen: OK1AB ?"_s);
    presenter.scriptResult(6);
    focus(list);
    pressKey(list, Qt::Key_Delete);
    EXPECT_EQ(storedContacts(), 3);
    EXPECT_EQ(listedRows(), 3);
    // The empty entry holds no number and shows none.
    EXPECT_EQ(ctl<TLabel>(u"lNummer"_s)->Caption(), u""_s);
    saveScreen(&w, u"log_list_last_deleted"_s);

    // The call search: list mode, the focus in the search bar.
    click(ctl(u"btnCallsuchea1"_s));
    EXPECT_TRUE(ctl<TLabel>(u"lContestCaption"_s)->Caption().endsWith(u" (ESC: zurück zur Eingabe)"_s));
    TvqSuchPanel* search = w.BrowCtrlLog->panelsuchetop;
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->Visible());
    EXPECT_TRUE(search->HatFocus());
    search->SetEingabe(u"DL1"_s);
    search->DoSuche();
    processEventsUntil([&] { return drawnRows(BrowLogbuch->BrowDBListeCtrl()).size() == 2; });
    EXPECT_EQ(listedRows(), 2);
    // The hits are drawn under the search bar, not only counted.
    const QStringList displayed = drawnRows(BrowLogbuch->BrowDBListeCtrl());
    EXPECT_EQ(displayed.size(), 2);
    EXPECT_TRUE(displayed.value(0).contains(u"DL1ABC{"_s)) << displayed.value(0).toStdString();
    EXPECT_TRUE(displayed.value(1).contains(u"DL1XY{"_s)) << displayed.value(1).toStdString();
    // The calls searched for are marked, in the call column alone.
    const auto markedColumns = [&] {
      TvqBrowDBListeCtrl* view = BrowLogbuch->BrowDBListeCtrl();
      const QImage shot = grabClient(view->DBControl);
      QStringList marked;
      int left = view->paging().linksstart;
      for (const TdbListeUeberschrift& u : view->header().Ueberschriften) {
        if (!u.aktiv) continue;
        for (int x = std::max(left, 0); x < std::min(left + u.width, shot.width()) && !marked.contains(u.caption); ++x)
          for (int y = 0; y < shot.height(); ++y)
            if (shot.pixelColor(x, y) == QColor(255, 255, 0)) {
              marked << u.caption;
              break;
            }
        left += u.width;
      }
      return marked;
    };
    EXPECT_EQ(markedColumns(), QStringList{u"Call"_s});
    saveScreen(&w, u"log_list_search"_s);
    // "_" is a character of the call, not a wildcard.
    search->SetEingabe(u"DL_1"_s);
    search->DoSuche();
    EXPECT_EQ(listedRows(), 0);
    // A search that only chooses rows shows those rows, in the list's order.
    // Its words mark nothing in them; a call searched among them is marked.
    const struct {
      QString text;
      QStringList calls;
      QStringList marked;
    } rowChoices[] = {
        {u"letzte 2 QSOs"_s, {u"DLX1AA"_s, u"DL1XY"_s}, {}},
        {u"erste 2 QSOs"_s, {u"DL1ABC"_s, u"DLX1AA"_s}, {}},
        {u"alle QSOs"_s, {u"DL1ABC"_s, u"DLX1AA"_s, u"DL1XY"_s}, {}},
        {u"letzte 2 QSOs mit DL"_s, {u"DLX1AA"_s, u"DL1XY"_s}, {}},
        {u"letzte 2 QSOs mit DL1"_s, {u"DL1ABC"_s, u"DL1XY"_s}, {u"Call"_s}},
    };
    for (const auto& z : rowChoices) {
      search->SetEingabe(z.text);
      search->DoSuche();
      const auto drawnCalls = [&] {
        QStringList calls;
        for (const QString& row : drawnRows(BrowLogbuch->BrowDBListeCtrl()))
          for (const QString& call : {u"DL1ABC"_s, u"DLX1AA"_s, u"DL1XY"_s})
            if (row.contains(call + u'{')) calls << call;
        return calls;
      };
      processEventsUntil([&] { return drawnCalls() == z.calls; });
      EXPECT_EQ(drawnCalls(), z.calls) << z.text.toStdString();
      EXPECT_EQ(markedColumns(), z.marked) << z.text.toStdString();
      if (&z == &rowChoices[0]) saveScreen(&w, u"log_list_last_rows"_s);
    }
    // Back to the entry: the whole log again.
    w.preeingabe(0, false);
    EXPECT_FALSE(search->Visible());
    EXPECT_EQ(listedRows(), 3);
    // Enter in the search field takes the hits into the list, which hides
    // the bar as it takes the focus; Escape there, back to the entry, ends
    // the search all the same: the whole log on its last contact.
    click(ctl(u"btnCallsuchea1"_s));
    search->SetEingabe(u"DL1XY"_s);
    pressKey(QApplication::focusWidget(), Qt::Key_Return);
    processEventsUntil([&] { return listedRows() == 1; });
    EXPECT_EQ(listedRows(), 1);
    EXPECT_EQ(w.ActiveControl(), list);
    pressKey(list, Qt::Key_Escape);
    EXPECT_EQ(w.ActiveControl(), ctl(u"eCall"_s));
    EXPECT_EQ(listedRows(), 3);
    EXPECT_EQ(drawnRows(BrowLogbuch->BrowDBListeCtrl()).size(), 3);
    closeWindow(&w);
  });
}

// A call is found as the entry shows it: a fresh installation shows a zero
// slashed ("Ø"), and the operator types what he sees (or the "ø" of a
// Nordic keyboard) into the search bar; the stored calls hold the digit.
TEST_F(LogListWindow, TheSearchBarFindsACallTypedWithASlashedZero) {
  freshSettings();
  ASSERT_TRUE(oSetups->getWeitere()->MitNull);
  const QStringList stored{u"PA0AAA"_s, u"DL0ABC"_s, u"OK/DL0ABC"_s, u"PA3BB"_s, u"R0AA"_s};
  QList<std::pair<QString, QChar>> contacts;
  for (const QString& call : stored) contacts.append({call, u'b'});
  TContestLogStd& w = openWith(contacts);
  auto* BrowLogbuch = ctl<TvqBrowPanel>(u"BrowLogbuch"_s);
  const auto drawnCalls = [&] {
    QStringList calls;
    for (const QString& row : drawnRows(BrowLogbuch->BrowDBListeCtrl()))
      for (const QString& cell : row.split(u';'))
        if (stored.contains(cell.section(u'{', 0, 0).trimmed())) calls << cell.section(u'{', 0, 0).trimmed();
    return calls;
  };
  const struct {
    QString typed;
    QStringList found;
  } cases[] = {
      {u"PA0AAA"_s, {u"PA0AAA"_s}},
      {u"PAØAAA"_s, {u"PA0AAA"_s}},
      {u"paøaaa"_s, {u"PA0AAA"_s}},
      {u"PAØ"_s, {u"PA0AAA"_s}},
      // Also behind a country prefix.
      {u"DLØABC"_s, {u"DL0ABC"_s, u"OK/DL0ABC"_s}},
      {u"Call DLØABC oder PAØAAA"_s, {u"PA0AAA"_s, u"DL0ABC"_s, u"OK/DL0ABC"_s}},
      {u"letzte 1 QSOs mit DLØ"_s, {u"OK/DL0ABC"_s}},
      // Too short for a call: the beginning of one as typed.
      {u"RØ"_s, {u"R0AA"_s}},
  };
  showForm(caller.get());
  showModal([&] {
    waitForListLayout();
    TvqSuchPanel* search = nullptr;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed.toStdString());
      // F4's button opens the search bar; the operator types and presses
      // Enter, which takes the hits into the list.
      click(ctl(u"btnCallsuchea1"_s));
      search = w.BrowCtrlLog->panelsuchetop;
      ASSERT_NE(search, nullptr);
      auto* field = find<TvqEdit>(search, u"esuche"_s);
      field->SetText(QString());
      typeText(field, c.typed);
      EXPECT_EQ(search->GetEingabe(), c.typed);
      if (&c == &cases[1]) saveScreen(&w, u"log_list_search_typed_slashed_zero"_s);
      pressKey(field, Qt::Key_Return);
      processEventsUntil([&] { return drawnCalls() == c.found; });
      EXPECT_EQ(drawnCalls(), c.found);
      if (&c == &cases[1]) saveScreen(&w, u"log_list_search_slashed_zero"_s);
      w.preeingabe(0, false);
    }
    closeWindow(&w);
  });
}

// A log without contacts paints no row, and still shows each head whole
// over a column worked out for the list's width.
// The narrowest window (its client area 636 x 476), with and without the
// right column, still shows a few rows of the log list: the bar below
// gives up its room beside the buttons and the exit label, repeated in
// the left column, its line below the caption. A wider window has both
// again.
TEST_F(LogListWindow, TheNarrowestWindowShowsRowsOfTheLog) {
  QList<std::pair<QString, QChar>> storedContacts;
  for (int i = 1; i <= 6; ++i) storedContacts.append({u"DL%1AA"_s.arg(i), u'b'});
  TContestLogStd& w = openWith(storedContacts);
  auto* BrowLogbuch = ctl<TvqBrowPanel>(u"BrowLogbuch"_s);
  auto* panelrechts = ctl<TvqPanel>(u"panelrechts"_s);
  auto* lzurueck = ctl<TLabel>(u"lzurueck"_s);
  showForm(caller.get());
  showModal([&] {
    for (const bool right : {false, true}) {
      panelrechts->SetVisible(right);
      w.SetClientWidth(636);
      w.SetClientHeight(476);
      w.pFormContlogStdResize(nullptr);
      processEventsUntil([&] { return !BrowLogbuch->resizing().TimerResizeEnabled(); });
      const QStringList rows = drawnRows(BrowLogbuch->BrowDBListeCtrl());
      EXPECT_GE(rows.size(), 3) << (right ? "with" : "without") << " the right column";
      EXPECT_EQ(textsCutOrCovered(&w), QStringList());
      // The entry area scrolls sideways to the call field typed into.
      auto* sbEingabe = ctl<TScrollBox>(u"sbEingabe"_s);
      const QRect view(placeIn(&w, sbEingabe).topLeft(), QSize(sbEingabe->ClientWidth(), sbEingabe->ClientHeight()));
      EXPECT_TRUE(view.contains(placeIn(&w, ctl(u"eCall"_s)))) << (right ? "with" : "without") << " the right column";
      if (right) saveScreen(&w, u"log_window_narrowest"_s);
    }
    panelrechts->SetVisible(false);
    w.SetBounds(0, 0, 1400, 820);
    w.pFormContlogStdResize(nullptr);
    EXPECT_TRUE(lzurueck->Visible());
    EXPECT_EQ(ctl(u"PanelUnten"_s)->Height(), 60);
    closeWindow(&w);
  });
}

// Four-digit serials beside four-digit member numbers, in a log numbered
// past 9999: the number and exchange columns grow to their texts, since a
// cut "599 7072/123" or "1022" reads as another number, and the window's
// other columns give the room.
TEST_F(LogListWindow, FourDigitSerialsAreShownWhole) {
  TContestLogStd& w = openWith(
      {{u"DL1ABC"_s, u'b'}, {u"OK1AB"_s, u'b'}, {u"DL2XY"_s, u'b'}},
      [](TContestRec& r) {
        r.ZweitRSTs = r.ZweitRSTr = multiTyp::serialOverLog;
        r.DrittRSTs = r.DrittRSTr = multiTyp::memberOrZone;
      },
      [](int i, TdbContest& q) {
        q.setclRSTs(u"599%1/1234"_s.arg(7072 + i));
        q.setclRSTr(u"599%1/8071"_s.arg(9072 + i));
      });
  // The log's numbers past 9999, as a long log has them.
  TdbContest log(module.kopf.GetQSOTyp(), logNumber);
  for (int ref : {3, 2, 1}) {
    ASSERT_TRUE(log.FindByRef(ref));
    log.setclNummer(ref + 10220);
    ASSERT_TRUE(log.Change(eDBChangeStd));
  }
  auto* BrowLogbuch = ctl<TvqBrowPanel>(u"BrowLogbuch"_s);
  BrowLogbuch->RefreshBrow(true);
  showForm(caller.get());
  showModal([&] {
    w.SetBounds(w.Left(), w.Top(), 1045, 715);
    w.pFormContlogStdResize(nullptr);
    waitForListLayout();
    QStringList cells;
    for (const QString& row : drawnRows(BrowLogbuch->BrowDBListeCtrl())) cells << row;
    EXPECT_TRUE(cells.join(u' ').contains(u"599 7074/1234"_s)) << cells.join(u'\n').toStdString();
    EXPECT_TRUE(cells.join(u' ').contains(u"10223"_s)) << cells.join(u'\n').toStdString();
    saveScreen(&w, u"log_list_four_digit_serials"_s);
    closeWindow(&w);
  });
}

TEST_F(LogListWindow, AnEmptyLogShowsWholeHeads) {
  TContestLogStd& w = openWith({});
  auto* BrowLogbuch = ctl<TvqBrowPanel>(u"BrowLogbuch"_s);
  showForm(caller.get());
  showModal([&] {
    waitForListLayout();
    TvqBrowDBListeCtrl* v = BrowLogbuch->BrowDBListeCtrl();
    EXPECT_EQ(listedRows(), 0);
    grabClient(v->header().DBListeHeaderPanel);
    TCanvas* c = v->header().DBListeHeaderPanel->Canvas();
    QStringList heads;
    int rightX = 0;
    for (const TdbListeUeberschrift& u : v->header().Ueberschriften) {
      if (!u.aktiv || u.caption.isEmpty()) continue;
      heads << u.caption;
      EXPECT_GE(u.width, c->TextWidth(u.caption) + 5) << u.caption.toStdString();
      rightX += u.width;
    }
    EXPECT_EQ(heads, (QStringList{u"Nr"_s, u"Datum"_s, u"UTC"_s, u"Call"_s, u"Band"_s, u"Mode"_s, u"RSTsent"_s,
                                  u"RSTrcvd"_s, u"Punkte"_s, u"Name"_s, u"QTH"_s}));
    EXPECT_LE(rightX, v->DBControl->PanelWidth());
    saveScreen(&w, u"log_list_empty"_s);
    closeWindow(&w);
  });
}

// Enter in the list runs "QSO ändern" on the contact under the cursor;
// what the dialog stores is in the log afterwards: a time typed over the
// one Tab selected, a name typed into the field clicked.
TEST_F(LogListWindow, EnterEditsTheContactInTheQsoEditDialog) {
  services::ServicesScope dialogs{{&dialogsLayer}};
  TContestLogStd& w = openWith({{u"DL1ABC"_s, u'b'}, {u"OK1AB"_s, u'b'}});
  auto* BrowLogbuch = ctl<TvqBrowPanel>(u"BrowLogbuch"_s);
  w.QSOAendern = qy::runQsoEditDialog;
  showForm(caller.get());
  showModal([&] {
    waitForListLayout();
    TWinControl* list = BrowLogbuch->GetDBControl();
    const int ref = BrowLogbuch->GetCurrentDatRef();
    whenFormShows<TContestEingabeStd2Form>([](TContestEingabeStd2Form* f) {
      EXPECT_EQ(f->eCall->Text(), u"OK1AB"_s);
      // Tab into the time selects it: the time typed replaces it.
      for (int i = 0; i < 20 && f->ActiveControl() != f->ezeit; ++i) pressKey(f, Qt::Key_Tab);
      typeText(f->ezeit, u"12:05"_s);
      focus(f->eName);
      typeText(f->eName, u"Jan"_s);
      pressKey(f, Qt::Key_Escape);
    });
    focus(list);
    pressKey(list, Qt::Key_Return);
    EXPECT_EQ(pendingModalWaits(), 0);
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    ASSERT_TRUE(t.reloadRef(ref));
    EXPECT_EQ(t.clCALL(), u"OK1AB"_s);
    EXPECT_EQ(t.clName(), u"Jan"_s);
    EXPECT_EQ(t.clZeit(), 12 * 3600 + 5 * 60);
    closeWindow(&w);
  });
  // The window goes before the dialogs' services it used.
  window_->Free();
  window_ = nullptr;
}

TEST_F(LogListWindow, BandLog) {
  TContestLogStd& w = openWith({{u"DL1ABC"_s, u'b'}, {u"DL2AA"_s, u'c'}, {u"DL3AA"_s, u'c'}, {u"OK1AB"_s, u'b'}});
  auto* btnBandliste = ctl<TvqBitBtn>(u"btnBandliste"_s);
  showForm(caller.get());
  showModal([&] {
    ASSERT_EQ(w.model().bandMode().aktBand, u'b');
    QRect place;
    QStringList displayed;
    whenFormShows<Tstdband>([&](Tstdband* choice) {
      EXPECT_EQ(choice->Caption(), u"Band"_s);
      TListBox* list = choice->listband;
      for (int i = 0; i < list->Items()->Count(); ++i) displayed << list->Items()->Strings(i);
      EXPECT_EQ(list->ItemIndex(), 0);
      // Every band shows, with no empty room below the last.
      const QRect last = list->ItemRect(list->Count() - 1);
      EXPECT_LE(last.bottom(), list->ClientHeight());
      EXPECT_LT(list->ClientHeight() - last.bottom(), last.height());
      saveScreen(choice, u"band_choice"_s);
      whenFormShows<TKorrekturstd>([&](TKorrekturstd* k) {
        // The list arranges its footer once its resize timer has run.
        processEventsUntil([&] { return !k->Brow->resizing().TimerResizeEnabled(); });
        EXPECT_EQ(k->Caption(), u"Band - Log (Ändern mit Eingabetaste oder Doppelklick)"_s);
        EXPECT_EQ(k->band, u'c');
        // The band's contacts in the order they were made.
        EXPECT_EQ(k->Brow->GetCurrentKeyNr(), keyDatumZeit);
        TdbContest t(module.kopf.GetQSOTyp(), logNumber);
        ASSERT_TRUE(t.reloadRef(k->Brow->GetCurrentDatRef()));
        EXPECT_EQ(t.clCALL(), u"DL3AA"_s);
        // The detailed table draws the heads of the log list, and in them
        // the band's contacts.
        TBrowDBGrid* grid = k->Brow->BrowDBGridCtrl()->DBControl;
        QStringList heads;
        for (int c = 0; c < grid->ColumnCount(); ++c) {
          heads << grid->Columns(c)->Title.Caption;
          EXPECT_GT(grid->Columns(c)->Width(), 0) << c;
        }
        QStringList wanted = logListHeader(module.rec, QChar(0)).split(u';');
        for (QString& header : wanted) header = header.trimmed();
        EXPECT_EQ(heads, wanted);
        // Columns never sized take their kind's width: the window shows
        // them up to Mode whole.
        int untilMode = 0;
        for (int c = 0; c <= heads.indexOf(u"Mode"_s); ++c) untilMode += grid->Columns(c)->Width();
        EXPECT_LT(untilMode, grid->ClientWidth());
        const auto drawn = [&](const QString& header) {
          QStringList textList;
          const qsizetype c = heads.indexOf(header);
          const int field = c < 0 ? -1 : grid->Columns(int(c))->Field();
          for (int r = 0; field >= 0 && r < grid->RowSource()->RecordCount(); ++r)
            textList << grid->RowSource()->Text(r, field).trimmed();
          return textList;
        };
        EXPECT_EQ(drawn(u"Call"_s), (QStringList{u"DL2AA"_s, u"DL3AA"_s}));
        EXPECT_EQ(drawn(u"Band"_s), QStringList(2, oBaender->Code2BandName(u'c', false)));
        saveScreen(k, u"band_log"_s);
        k->SetBounds(120, 90, 600, 260);
        QApplication::processEvents();  // the window takes its new place before it closes
        place = k->BoundsRect();
        pressKey(k, Qt::Key_Escape);
      });
      clickItem(choice->listband, 1);
      pressKey(choice->listband, Qt::Key_Return);
    });
    click(ctl(u"btnListea1"_s));
    EXPECT_TRUE(btnBandliste->Enabled());
    click(btnBandliste);
    EXPECT_EQ(pendingModalWaits(), 0);
    EXPECT_EQ(displayed, (QStringList{oBaender->Code2BandName(u'b', false), oBaender->Code2BandName(u'c', false),
                                      oBaender->Code2BandName(u'd', false)}));
    // The band log's column widths went into the header.
    EXPECT_GT(TContLogAlle::gespeicherteLogSpalte(module.kopf.getRecKopf(), 1), 0);

    // Opened again at its last place, and again without drifting; a
    // double click on a band confirms.
    QList<QRect> again;
    for (int n = 0; n < 2; ++n) {
      whenFormShows<Tstdband>([&](Tstdband* choice) {
        whenFormShows<TKorrekturstd>([&](TKorrekturstd* k) {
          QApplication::processEvents();
          again << k->BoundsRect();
          EXPECT_EQ(k->band, u'b');
          pressKey(k, Qt::Key_Escape);
        });
        doubleClick(choice->listband, QPoint(10, 5));
      });
      click(ctl(u"btnListea1"_s));
      click(btnBandliste);
      EXPECT_EQ(pendingModalWaits(), 0);
    }
    ASSERT_EQ(again.size(), 2);
    EXPECT_EQ(again[0].topLeft(), place.topLeft());
    EXPECT_EQ(again[0].size(), place.size());
    EXPECT_EQ(again[1], again[0]);

    // Escape in the band choice: no band log.
    whenFormShows<Tstdband>([&](Tstdband* choice) { pressKey(choice, Qt::Key_Escape); });
    click(ctl(u"btnListea1"_s));
    click(btnBandliste);
    EXPECT_EQ(cancelModalWaits(), 0);
    closeWindow(&w);
  });
}

// The function keys typed in the call field open the window's tools: F3
// the band log its button names, F4 the list's call search, F5 the list.
TEST_F(LogListWindow, FunctionKeysInTheCallFieldOpenTheTools) {
  TContestLogStd& w = openWith({{u"DL1ABC"_s, u'b'}, {u"DL2AA"_s, u'c'}});
  auto* eCall = ctl<TWinControl>(u"eCall"_s);
  TWinControl* list = ctl<TvqBrowPanel>(u"BrowLogbuch"_s)->GetDBControl();
  showForm(caller.get());
  showModal([&] {
    focus(eCall);
    QChar shownBand;
    whenFormShows<Tstdband>([&](Tstdband* choice) {
      whenFormShows<TKorrekturstd>([&](TKorrekturstd* k) {
        shownBand = k->band;
        pressKey(k, Qt::Key_Escape);
      });
      pressKey(choice->listband, Qt::Key_Return);
    });
    pressKey(eCall, Qt::Key_F3);
    EXPECT_EQ(pendingModalWaits(), 0);
    EXPECT_EQ(shownBand, u'b');
    EXPECT_EQ(w.ActiveControl(), eCall);

    pressKey(eCall, Qt::Key_F5);
    EXPECT_EQ(w.ActiveControl(), list);
    EXPECT_TRUE(ctl<TLabel>(u"lContestCaption"_s)->Caption().endsWith(u" (ESC: zurück zur Eingabe)"_s));

    pressKey(list, Qt::Key_Escape);
    EXPECT_EQ(w.ActiveControl(), eCall);
    pressKey(eCall, Qt::Key_F4);
    ASSERT_TRUE(w.BrowCtrlLog->panelsuchetop);
    EXPECT_TRUE(w.BrowCtrlLog->panelsuchetop->Visible());
    EXPECT_TRUE(w.BrowCtrlLog->panelsuchetop->HatFocus());
    closeWindow(&w);
  });
}

// What the band log's grid paints: the calls of the data rows it draws, top
// to bottom, while its window is grabbed.
QStringList paintedCalls(TBrowDBGrid* grid) {
  QMap<int, QString> rows;
  TDrawColumnCellEvent painter = grid->OnDrawColumnCell;
  grid->OnDrawColumnCell = [&](TObject* s, QRect r, int c, TColumn* col, TGridDrawState st) {
    painter(s, r, c, col, st);
    int gc = -1, gr = -1;
    grid->MouseToCell(r.center().x(), r.center().y(), gc, gr);
    if (col && col->Title.Caption == u"Call"_s && gr >= grid->FixedRows())
      rows[gr] = grid->RowSource()->Text(gr - grid->FixedRows(), col->Field()).trimmed();
  };
  grab(grid);
  grid->OnDrawColumnCell = painter;
  return rows.values();
}

// A band log with more contacts than rows: every move by key, footer
// button and wheel shows the current contact among the painted rows, on
// the screen too, and the vertical scroll bar offers the rest.
TEST_F(LogListWindow, BandLogScrollsThroughManyContacts) {
  QList<std::pair<QString, QChar>> storedContacts;
  for (int i = 1; i <= 30; ++i) storedContacts.append({u"DL%1AA"_s.arg(i), u'c'});
  TContestLogStd& w = openWith(storedContacts);
  auto* btnBandliste = ctl<TvqBitBtn>(u"btnBandliste"_s);
  showForm(caller.get());
  showModal([&] {
    whenFormShows<Tstdband>([&](Tstdband* choice) {
      whenFormShows<TKorrekturstd>([&](TKorrekturstd* k) {
        // The list arranges its footer once its resize timer has run.
        processEventsUntil([&] { return !k->Brow->resizing().TimerResizeEnabled(); });
        TBrowDBGrid* grid = k->Brow->BrowDBGridCtrl()->DBControl;
        TBrowDataSet* ds = k->Brow->BrowDBGridCtrl()->GetDataSet();
        QWidget* gw = widgetOf(grid);
        auto* area = qobject_cast<QAbstractScrollArea*>(gw);
        ASSERT_NE(area, nullptr);
        const auto current = [&] { return ds->FieldText(u"Call"_s).trimmed(); };
        const auto shows = [&](const QString& call, const char* stage) {
          processEventsUntil([&] { return paintedCalls(grid).contains(call); });
          EXPECT_EQ(current(), call) << stage;
          const QStringList painted = paintedCalls(grid);
          EXPECT_TRUE(painted.contains(call)) << stage << ": " << painted.join(u' ').toStdString();
          EXPECT_LT(painted.size(), 30) << stage;
          // The scroll bar shows where the painted rows stand.
          EXPECT_EQ(area->verticalScrollBar()->value(), grid->TopRow() - grid->FixedRows()) << stage;
          // And the screen shows them, not the picture before the move.
          EXPECT_TRUE(showsAsPainted(grid)) << stage << ": the screen shows an earlier picture";
        };
        ASSERT_EQ(ds->RecordCount(), 30);
        EXPECT_TRUE(area->verticalScrollBar()->isVisible());
        EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
        shows(u"DL30AA"_s, "opened");
        saveScreen(k, u"band_log_many"_s);
        TWinControl* list = k->Brow->GetDBControl();
        focus(list);
        // On the last contact already: Ctrl+End still shows it.
        pressKey(list, Qt::Key_End, Qt::ControlModifier);
        shows(u"DL30AA"_s, "Ctrl+End");
        pressKey(list, Qt::Key_Home, Qt::ControlModifier);
        shows(u"DL1AA"_s, "Ctrl+Home");
        // A larger window and back keeps the current contact in view.
        k->SetBounds(k->Left(), k->Top(), k->Width(), k->Height() + 300);
        shows(u"DL1AA"_s, "taller");
        pressKey(list, Qt::Key_End, Qt::ControlModifier);
        k->SetBounds(k->Left(), k->Top(), k->Width(), k->Height() - 300);
        shows(u"DL30AA"_s, "shorter");
        click(k->Brow->footer().btnFooternachoben);
        shows(u"DL1AA"_s, "first button");
        for (int i = 0; i < 12; ++i) pressKey(list, Qt::Key_Down);
        shows(u"DL13AA"_s, "Down");
        for (int i = 0; i < 3; ++i) pressKey(list, Qt::Key_Up);
        shows(u"DL10AA"_s, "Up");
        click(k->Brow->footer().btnFooternachunten);
        shows(u"DL30AA"_s, "last button");
        for (int i = 0; i < 20; ++i) turnWheel(list, 120);
        shows(u"DL10AA"_s, "wheel up");
        for (int i = 0; i < 5; ++i) turnWheel(list, -120);
        shows(u"DL15AA"_s, "wheel down");
        // The scroll bar moves the painted rows.
        area->verticalScrollBar()->setValue(0);
        processEventsUntil([&] { return paintedCalls(grid).value(0) == u"DL1AA"_s; });
        EXPECT_EQ(paintedCalls(grid).value(0), u"DL1AA"_s);
        pressKey(k, Qt::Key_Escape);
      });
      clickItem(choice->listband, 1);
      pressKey(choice->listband, Qt::Key_Return);
    });
    click(ctl(u"btnListea1"_s));
    click(btnBandliste);
    EXPECT_EQ(pendingModalWaits(), 0);
    closeWindow(&w);
  });
}

// A+ with the list switched on makes the list's text larger, and its
// columns' room for text wider with it (the spacing between them gives
// way first where the panel is short of room).
TEST_F(LogListWindow, TheLargerSizeButtonWidensTheListsColumns) {
  ToSetupLayout l = *oSetups->getLayout();
  l.ContScalei = 100;
  l.ContScaleFelder = false;
  l.ContScaleListe = true;
  l.ContScaleAndere = false;
  oSetups->setLayout(l);
  TContestLogStd& w = openWith({{u"DL1ABC"_s, u'b'}, {u"OK1AB"_s, u'b'}});
  auto* BrowLogbuch = ctl<TvqBrowPanel>(u"BrowLogbuch"_s);
  showForm(caller.get());
  showModal([&] {
    w.SetBounds(w.Left(), w.Top(), 1900, 900);
    waitForListLayout();
    TvqBrowDBListeCtrl* v = BrowLogbuch->BrowDBListeCtrl();
    const auto widths = [&] {
      waitForListLayout();
      grabClient(v->DBControl);
      QList<int> b;
      for (const QString& header :
           BrowLogbuch->layouts().brLayoutListe1Ueberschrift.split(u';', Qt::SkipEmptyParts).mid(1))
        b << header.section(u',', 2).toInt() - v->header().DBListeFelderAbstand;
      return b;
    };
    const QList<int> before = widths();
    const int charsBefore = v->DBControl->Canvas()->TextWidth(u"X"_s);
    click(ctl(u"btnSchriftgrossa"_s));
    click(ctl(u"btnSchriftgrossa"_s));
    ASSERT_EQ(oSetups->getLayout()->ContScalei, 144);
    const QList<int> afterwards = widths();
    const int charsAfter = v->DBControl->Canvas()->TextWidth(u"X"_s);
    EXPECT_GT(charsAfter, charsBefore);
    ASSERT_EQ(afterwards.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
      EXPECT_GT(afterwards[i], before[i]) << "column " << i;
      EXPECT_GE(afterwards[i], before[i] / charsBefore * charsAfter) << "column " << i;
    }
    // The heads are written at the rows' size.
    const auto sizeOf = [&](TControl* in, const QString& text) {
      for (const qy::test::PaintedText& t : qy::test::paintedTexts(widgetOf(&w)))
        if (t.widget == widgetOf(in) && t.text.trimmed() == text) return QFontInfo(t.font).pixelSize();
      return 0;
    };
    const int head = sizeOf(v->header().DBListeHeaderPanel, u"Datum"_s);
    EXPECT_GT(head, 0);
    EXPECT_EQ(head, sizeOf(v->DBControl, u"15.01.2024"_s));
    saveScreen(&w, u"log_list_scaled_144"_s);
    closeWindow(&w);
  });
}

// In a maximised log window each head stands over its column: a head's
// section starts where its column's cells start.
TEST_F(LogListWindow, HeadsStandOverTheirColumnsInAMaximisedWindow) {
  TContestLogStd& w = openWith({{u"DL1ABC"_s, u'b'}, {u"OK1AB"_s, u'b'}});
  auto* BrowLogbuch = ctl<TvqBrowPanel>(u"BrowLogbuch"_s);
  showForm(caller.get());
  showModal([&] {
    waitForListLayout();
    TvqBrowDBListeCtrl* v = BrowLogbuch->BrowDBListeCtrl();
    const auto standOver = [&](const char* shape) {
      waitForListLayout();
      grabClient(v->header().DBListeHeaderPanel);
      QList<int> heads;
      int x = v->paging().linksstart;
      for (const TdbListeUeberschrift& u : v->header().Ueberschriften) {
        if (u.aktiv && !u.caption.isEmpty()) heads << x;
        if (u.aktiv) x += u.width;
      }
      const QStringList listedRows = drawnRows(v);
      ASSERT_FALSE(listedRows.isEmpty()) << shape;
      // "text{left,width};" per cell; the first row's cells, left to right.
      QList<int> columnList;
      static const QRegularExpression gridCell(u"\\{(-?\\d+),(-?\\d+)\\};"_s);
      for (auto m = gridCell.globalMatch(listedRows[0]); m.hasNext();) columnList << m.next().captured(1).toInt();
      ASSERT_EQ(columnList.size(), heads.size()) << shape << ' ' << listedRows[0].toStdString();
      // Each head starts on the panel, at most the list's leading space
      // before its column's cells.
      const int lead = v->header().DBListeFelderFesterPlatzAmAnfang;
      for (qsizetype i = 0; i < heads.size(); ++i) {
        const int gridCell = columnList[i] + v->paging().linksstart;
        EXPECT_GE(heads[i], 0) << shape << " column " << i;
        EXPECT_LE(heads[i], gridCell) << shape << " column " << i;
        EXPECT_LE(gridCell - heads[i], lead) << shape << " column " << i;
      }
    };
    standOver("normal");
    // Wide: the columns stand ten characters apart.
    w.SetBounds(w.Left(), w.Top(), 1900, 900);
    standOver("wide");
    saveScreen(&w, u"log_list_wide"_s);
    w.SetWindowState(wsMaximized);
    standOver("maximised");
    w.SetWindowState(wsNormal);
    standOver("restored");
    closeWindow(&w);
  });
}

// A new entry from elsewhere: the list goes back to the band's contacts by
// band key and the entry is empty. A pending return band is exchanged with
// the band and the new entry returns to it at once: the band stays and
// nothing is pending any more.
TEST_F(LogListWindow, ANewEntryGoesBackToTheBandList) {
  TContestLogStd& w = openWith({{u"DL1ABC"_s, u'b'}, {u"DL2AA"_s, u'c'}, {u"DL3AA"_s, u'c'}, {u"OK1AB"_s, u'b'}});
  auto* BrowLogbuch = ctl<TvqBrowPanel>(u"BrowLogbuch"_s);
  showForm(caller.get());
  showModal([&] {
    BrowLogbuch->ResetBrow(0, keyNummer, QString(), QString(), true, true, eBrowRefLetzte);
    ASSERT_EQ(listedRows(), 4);
    ModelProbe::bandMode(w.model()).lastBand = u'c';
    focus(ctl<TWinControl>(u"eCall"_s));
    typeText(ctl(u"eCall"_s), u"OE1ABC"_s);
    w.btnNeuClick(nullptr);
    EXPECT_EQ(BrowLogbuch->GetCurrentKeyNr(), keyBandcodeBandNrIntern);
    EXPECT_EQ(listedRows(), 2);
    EXPECT_EQ(currentCall(), u"OK1AB"_s);
    EXPECT_EQ(w.model().bandMode().aktBand, u'b');
    EXPECT_TRUE(w.model().bandMode().lastBand.isNull());
    EXPECT_EQ(ctl<TEdit>(u"eCall"_s)->Text(), QString());
    click(ctl(u"MenueBeenden"_s));
  });
}

TEST_F(LogListWindow, SmallCallSearch) {
  TContestLogStd& w = openWith({{u"DL1ABC"_s, u'b'}, {u"DL1ABD"_s, u'b'}, {u"DK2XX"_s, u'b'}});
  auto* BrowLogbuch = ctl<TvqBrowPanel>(u"BrowLogbuch"_s);
  showForm(caller.get());
  showModal([&] {
    whenFormShows<TSucheQE_>([&](TSucheQE_* d) {
      EXPECT_EQ(d->Caption(), u"Suche"_s);
      typeText(d->eSuche, u"dl1abc/p"_s);
      saveScreen(d, u"small_call_search"_s);
      click(d->btnendeqy4);
    });
    ZeigeSucheKlein(BrowLogbuch, nullptr, true);
    EXPECT_EQ(BrowLogbuch->GetCurrentKeyNr(), keyCall);
    EXPECT_EQ(listedRows(), 1);
    EXPECT_EQ(currentCall(), u"DL1ABC"_s);
    // Kept for the next search; a log-book list sorts by key 5.
    TSucheQE_* kept = keptSmallSearch();
    whenFormShows<TSucheQE_>([&](TSucheQE_* d) {
      EXPECT_EQ(d, kept);
      EXPECT_TRUE(d->qe_);
      pressKey(d, Qt::Key_Escape);
    });
    ZeigeSucheKlein(BrowLogbuch, nullptr, false);
    EXPECT_EQ(listedRows(), 1);
    closeWindow(&w);
  });
}

}  // namespace
}  // namespace qy::test
