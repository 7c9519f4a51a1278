// The log list of the log window offscreen: editing with Enter and a
// double click, deleting with Delete, the call search; the band log with
// its band choice; the small call search. Pictures go to <build>/screens/.

#include <QAbstractScrollArea>
#include <QMap>
#include <QRegularExpression>
#include <QScrollBar>

#include "browser/data/brow_dataset.h"
#include "browser/grids/brow_dbgrid.h"
#include "browser/grids/vqbrow_dbgrid.h"
#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/vqbrow_panel.h"
#include "contest/log/cont_log_alle.h"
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
#include "platform/widgets/speed_button.h"
#include "refdata/bands/baender.h"
#include "settings/setups.h"
#include "tests/browser/drawn_rows.h"
#include "tests/fixtures/windows/text_contrast.h"
#include "tests/logwindow/log_window_fixture.h"

namespace qy::test {
namespace {

class LogListWindow : public LogWindowTest {
 protected:
  ~LogListWindow() override { EntferneSucheKlein(); }
  // A log on 80 and 40 m holding the contacts, a minute apart, and the
  // window opened on it with its edit dialog recorded.
  TContestLogStd& oeffneMit(const QList<std::pair<QString, QChar>>& kontakte) {
    TContestRec r = einfacheRegeln(u'b', u"CW"_s);
    r.BandArray[2] = u'c';
    r.BandArray[3] = u'd';
    nummer = addHeader(u'x', [](TContestKopf& k) {
      setShortText(k.Name, u"Listen-Contest"_s);
      k.kqslw = 'N';
    });
    addExtras(nummer);
    openLog(nummer);
    module.rec = r;
    TdbContest t(module.kopf.GetQSOTyp(), nummer);
    int minute = 0;
    for (const auto& [call, band] : kontakte)
      addQSO(t, [&](TdbContest& q) {
        q.setclCALL(call);
        q.setclBandcode(band);
        q.setclMode(u"CW"_s);
        q.setclRSTs(u"599"_s);
        q.setclRSTr(u"579"_s);
        q.setclDatum(oDates->DMYtoDate(15, 1, 2024));
        q.setclZeit(10 * 3600 + 60 * minute++);
      });
    TContestLogStd& w = oeffneFenster();
    w.QSOAendern = [this](const QsoEditAufruf& a, bool& dosetze) {
      bearbeitet << a.dbQSO->clCALL();
      dosetze = true;
      return true;
    };
    return w;
  }
  TBrowDataSet* daten() const { return fenster->BrowLogbuch->BrowDBListeCtrl()->GetDataSet(); }
  int zeilen() const { return daten()->RecordCount(); }
  QString aktuellerCall() const { return daten()->FieldText(u"Call"_s).trimmed(); }
  int kontakte() const { return TdbContest(module.kopf.GetQSOTyp(), nummer).UsedRecs(); }

  QStringList bearbeitet;
};

TEST_F(LogListWindow, EditDeleteAndSearchFromTheList) {
  TContestLogStd& w =
      oeffneMit({{u"DL1ABC"_s, u'b'}, {u"DLX1AA"_s, u'b'}, {u"DL1XY"_s, u'c'}, {u"OK1AB"_s, u'b'}});
  showForm(aufrufer.get());
  zeigeModal([&] {
    processEventsFor(150);
    ASSERT_TRUE(w.BrowCtrlLog);
    EXPECT_EQ(w.BrowLogbuch->brLayout, ebrLayoutListe1);
    EXPECT_EQ(zeilen(), 4);
    // The list stands on the last contact; its columns are those of a
    // normal log.
    EXPECT_EQ(aktuellerCall(), u"OK1AB"_s);
    QStringList spalten;
    for (const LogListColumn& s : w.BrowCtrlLog->Spalten()) spalten << s.name;
    EXPECT_EQ(spalten, (QStringList{u"Nr"_s, u"Datum"_s, u"UTC"_s, u"Call"_s, u"Band"_s, u"Mode"_s, u"RSTsent"_s,
                                    u"RSTrcvd"_s, u"Punkte"_s, u"Name"_s, u"QTH"_s}));
    // Each column is as wide as its characters, preferred where the panel
    // has the room and at least the minimum where it has not, for the
    // panel's width of the moment; columns that do not fit then run past
    // the right edge and the list pages sideways.
    const auto breitenPassen = [&](bool bevorzugt) {
      TvqBrowDBListeCtrl* v = w.BrowLogbuch->BrowDBListeCtrl();
      processEventsFor(50);
      grabClient(v->DBControl);
      const int zw = v->DBControl->Canvas()->TextWidth(u"X"_s);
      const QStringList koepfe =
          w.BrowLogbuch->layouts().brLayoutListe1Ueberschrift.split(u';', Qt::SkipEmptyParts).mid(1);
      const QList<LogListColumn>& spalten = w.BrowCtrlLog->Spalten();
      ASSERT_EQ(koepfe.size(), spalten.size());
      int summe = 0;
      for (qsizetype i = 0; i < spalten.size(); ++i) {
        const int breite = koepfe[i].section(u',', 2).toInt();
        summe += breite;
        EXPECT_EQ(koepfe[i].section(u',', 0, 0), spalten[i].name);
        const int zeichen = bevorzugt ? std::max(spalten[i].optzeichen, spalten[i].minZeichen) : spalten[i].minZeichen;
        EXPECT_GE(breite, zeichen * zw) << spalten[i].name.toStdString() << (bevorzugt ? " preferred" : " minimum");
      }
      if (bevorzugt) {
        EXPECT_LE(summe, v->DBControl->PanelWidth());
      }
      EXPECT_EQ(w.BrowLogbuch->footer().btnFooternachrechts->Enabled(), summe > v->DBControl->Width());
    };
    breitenPassen(true);
    saveScreen(&w, u"log_list_window"_s);
    // Narrow enough for the minimum widths, the whole date among them.
    w.SetBounds(w.Left(), w.Top(), 920, w.Height());
    breitenPassen(false);
    saveScreen(&w, u"log_list_window_narrow"_s);
    // Paged to the right, the narrow list shows its last columns; enlarged,
    // the window shows the list from its first column again.
    TvqBrowDBListeCtrl* v = w.BrowLogbuch->BrowDBListeCtrl();
    EXPECT_TRUE(v->ListeNachRechts());
    processEventsFor(50);
    saveScreen(&w, u"log_list_window_narrow_paged"_s);
    w.SetBounds(w.Left(), w.Top(), 1400, w.Height());
    breitenPassen(true);
    EXPECT_EQ(v->paging().linksstart, 0);

    // Enter and a double click in the list open the edit on the contact
    // under the cursor.
    TWinControl* liste = w.BrowLogbuch->GetDBControl();
    // The "Log" button hands the list the focus; the picture shows the
    // list with it.
    click(ctl(u"btnListea1"_s));
    processEventsFor(50);
    EXPECT_TRUE(widgetOf(liste)->hasFocus());
    saveScreen(&w, u"log_list_focused"_s);
    // Resting on a row, the mouse brings up the hint of the cell under it
    // after a second: its text whole, readable on the hint's colour.
    moveMouse(liste, QPoint(100, 10));
    processEventsFor(1200);
    TvqBrowPanel* panel = w.BrowLogbuch;
    ASSERT_NE(panel->brHintPanel, nullptr);
    ASSERT_TRUE(panel->brHintPanel->Visible());
    EXPECT_EQ(panel->brHintLabel->Caption(), u"15.01.2024"_s);
    const QImage hinweis(saveScreen(&w, u"log_list_row_hint"_s));
    EXPECT_GE(textContrast(hinweis, placeIn(&w, panel->brHintLabel)), 4.5);
    // Leaving the list takes it away (the list's own leave handler: the
    // driver's moves send no leave).
    panel->BrowDBListeCtrl()->BrowGridMouseLeave();
    EXPECT_FALSE(panel->brHintPanel->Visible());
    focus(liste);
    pressKey(liste, Qt::Key_Return);
    EXPECT_EQ(bearbeitet.size(), 1);
    doubleClick(liste, QPoint(40, 10));
    ASSERT_EQ(bearbeitet.size(), 2);
    EXPECT_EQ(bearbeitet[0], u"OK1AB"_s);
    // A failing dialog is swallowed; the entry is prepared anew.
    w.QSOAendern = [](const QsoEditAufruf&, bool&) -> bool { throw std::runtime_error("dialog"); };
    w.browAendernClick(w.BrowLogbuch);
    EXPECT_TRUE(w.model().c(Control::eCall).text.isEmpty());

    // Delete asks first; No keeps the contact.
    w.BrowLogbuch->SetAndUpdateBrowser(-1, eBrowRefLetzte, true, QString());
    focus(liste);
    presenter.messages.clear();
    presenter.scriptResult(7);
    pressKey(liste, Qt::Key_Delete);
    EXPECT_EQ(kontakte(), 4);
    ASSERT_EQ(presenter.messages.size(), 1);
    EXPECT_EQ(presenter.messages[0].text, u"Eintrag löschen: OK1AB ?"_s);
    presenter.scriptResult(6);
    focus(liste);
    pressKey(liste, Qt::Key_Delete);
    EXPECT_EQ(kontakte(), 3);
    EXPECT_EQ(zeilen(), 3);

    // The call search: list mode, the focus in the search bar.
    click(ctl(u"btnCallsuchea1"_s));
    EXPECT_TRUE(w.lContestCaption->Caption().endsWith(u" (ESC: zurück zur Eingabe)"_s));
    TvqSuchPanel* suche = w.BrowCtrlLog->panelsuchetop;
    ASSERT_NE(suche, nullptr);
    EXPECT_TRUE(suche->Visible());
    EXPECT_TRUE(suche->HatFocus());
    suche->SetEingabe(u"DL1"_s);
    suche->DoSuche();
    processEventsFor(50);
    EXPECT_EQ(zeilen(), 2);
    // The hits are drawn under the search bar, not only counted.
    const QStringList gezeigt = drawnRows(w.BrowLogbuch->BrowDBListeCtrl());
    EXPECT_EQ(gezeigt.size(), 2);
    EXPECT_TRUE(gezeigt.value(0).contains(u"DL1ABC{"_s)) << gezeigt.value(0).toStdString();
    EXPECT_TRUE(gezeigt.value(1).contains(u"DL1XY{"_s)) << gezeigt.value(1).toStdString();
    saveScreen(&w, u"log_list_search"_s);
    // "_" is a character of the call, not a wildcard.
    suche->SetEingabe(u"DL_1"_s);
    suche->DoSuche();
    EXPECT_EQ(zeilen(), 0);
    // A search that only chooses rows shows those rows, in the list's order.
    const struct {
      QString text;
      QStringList calls;
    } zeilenwahl[] = {
        {u"letzte 2 QSOs"_s, {u"DLX1AA"_s, u"DL1XY"_s}},
        {u"erste 2 QSOs"_s, {u"DL1ABC"_s, u"DLX1AA"_s}},
        {u"alle QSOs"_s, {u"DL1ABC"_s, u"DLX1AA"_s, u"DL1XY"_s}},
        {u"letzte 2 QSOs mit DL"_s, {u"DLX1AA"_s, u"DL1XY"_s}},
    };
    for (const auto& z : zeilenwahl) {
      suche->SetEingabe(z.text);
      suche->DoSuche();
      processEventsFor(50);
      QStringList calls;
      for (const QString& zeile : drawnRows(w.BrowLogbuch->BrowDBListeCtrl()))
        for (const QString& call : {u"DL1ABC"_s, u"DLX1AA"_s, u"DL1XY"_s})
          if (zeile.contains(call + u'{')) calls << call;
      EXPECT_EQ(calls, z.calls) << z.text.toStdString();
      if (&z == &zeilenwahl[0]) saveScreen(&w, u"log_list_last_rows"_s);
    }
    // Back to the entry: the whole log again.
    w.preeingabe(0, false);
    EXPECT_FALSE(suche->Visible());
    EXPECT_EQ(zeilen(), 3);
    closeWindow(&w);
  });
}

// A log without contacts paints no row, and still shows each head whole
// over a column worked out for the list's width.
TEST_F(LogListWindow, AnEmptyLogShowsWholeHeads) {
  TContestLogStd& w = oeffneMit({});
  showForm(aufrufer.get());
  zeigeModal([&] {
    processEventsFor(150);
    TvqBrowDBListeCtrl* v = w.BrowLogbuch->BrowDBListeCtrl();
    EXPECT_EQ(zeilen(), 0);
    grabClient(v->header().DBListeHeaderPanel);
    TCanvas* c = v->header().DBListeHeaderPanel->Canvas();
    QStringList koepfe;
    int rechts = 0;
    for (const TdbListeUeberschrift& u : v->header().Ueberschriften) {
      if (!u.aktiv || u.caption.isEmpty()) continue;
      koepfe << u.caption;
      EXPECT_GE(u.width, c->TextWidth(u.caption) + 5) << u.caption.toStdString();
      rechts += u.width;
    }
    EXPECT_EQ(koepfe, (QStringList{u"Nr"_s, u"Datum"_s, u"UTC"_s, u"Call"_s, u"Band"_s, u"Mode"_s, u"RSTsent"_s,
                                   u"RSTrcvd"_s, u"Punkte"_s, u"Name"_s, u"QTH"_s}));
    EXPECT_LE(rechts, v->DBControl->PanelWidth());
    saveScreen(&w, u"log_list_empty"_s);
    closeWindow(&w);
  });
}

// Enter in the list runs "QSO ändern" on the contact under the cursor;
// what the dialog stores is in the log afterwards: a time typed over the
// one Tab selected, a name typed into the field clicked.
TEST_F(LogListWindow, EnterEditsTheContactInTheQsoEditDialog) {
  services::ServicesScope dialoge{{&dialogsLayer}};
  TContestLogStd& w = oeffneMit({{u"DL1ABC"_s, u'b'}, {u"OK1AB"_s, u'b'}});
  w.QSOAendern = qy::runQsoEditDialog;
  showForm(aufrufer.get());
  zeigeModal([&] {
    processEventsFor(100);
    TWinControl* liste = w.BrowLogbuch->GetDBControl();
    const int ref = w.BrowLogbuch->GetCurrentDatRef();
    whenFormShows<TContestEingabeStd2Form>([](TContestEingabeStd2Form* f) {
      EXPECT_EQ(f->eCall->Text(), u"OK1AB"_s);
      // Tab into the time selects it: the time typed replaces it.
      for (int i = 0; i < 20 && f->ActiveControl() != f->ezeit; ++i) pressKey(f, Qt::Key_Tab);
      typeText(f->ezeit, u"12:05"_s);
      focus(f->eName);
      typeText(f->eName, u"Jan"_s);
      pressKey(f, Qt::Key_Escape);
    });
    focus(liste);
    pressKey(liste, Qt::Key_Return);
    EXPECT_EQ(pendingModalWaits(), 0);
    TdbContest t(module.kopf.GetQSOTyp(), nummer);
    ASSERT_TRUE(t.reloadRef(ref));
    EXPECT_EQ(t.clCALL(), u"OK1AB"_s);
    EXPECT_EQ(t.clName(), u"Jan"_s);
    EXPECT_EQ(t.clZeit(), 12 * 3600 + 5 * 60);
    closeWindow(&w);
  });
  // The window goes before the dialogs' services it used.
  fenster->Free();
  fenster = nullptr;
}

TEST_F(LogListWindow, BandLog) {
  TContestLogStd& w = oeffneMit({{u"DL1ABC"_s, u'b'}, {u"DL2AA"_s, u'c'}, {u"DL3AA"_s, u'c'}, {u"OK1AB"_s, u'b'}});
  showForm(aufrufer.get());
  zeigeModal([&] {
    ASSERT_EQ(w.model().aktBand, u'b');
    QRect stelle;
    QStringList gezeigt;
    whenFormShows<Tstdband>([&](Tstdband* wahl) {
      EXPECT_EQ(wahl->Caption(), u"Band"_s);
      for (int i = 0; i < wahl->listband->Items()->Count(); ++i) gezeigt << wahl->listband->Items()->Strings(i);
      EXPECT_EQ(wahl->listband->ItemIndex(), 0);
      whenFormShows<TKorrekturstd>([&](TKorrekturstd* k) {
        processEventsFor(100);
        EXPECT_EQ(k->Caption(), u"Band - Log (Ändern mit Eingabetaste oder Doppelklick)"_s);
        EXPECT_EQ(k->band, u'c');
        // The band's contacts in the order they were made.
        EXPECT_EQ(k->Brow->GetCurrentKeyNr(), keyDatumZeit);
        TdbContest t(module.kopf.GetQSOTyp(), nummer);
        ASSERT_TRUE(t.reloadRef(k->Brow->GetCurrentDatRef()));
        EXPECT_EQ(t.clCALL(), u"DL3AA"_s);
        // The detailed table draws the heads of the log list, and in them
        // the band's contacts.
        TBrowDBGrid* grid = k->Brow->BrowDBGridCtrl()->DBControl;
        QStringList koepfe;
        for (int c = 0; c < grid->ColumnCount(); ++c) {
          koepfe << grid->Columns(c)->Title.Caption;
          EXPECT_GT(grid->Columns(c)->Width(), 0) << c;
        }
        QStringList erwartet = logListHeader(module.rec, QChar(0)).split(u';');
        for (QString& kopf : erwartet) kopf = kopf.trimmed();
        EXPECT_EQ(koepfe, erwartet);
        // Columns never sized take their kind's width: the window shows
        // them up to Mode whole.
        int bisMode = 0;
        for (int c = 0; c <= koepfe.indexOf(u"Mode"_s); ++c) bisMode += grid->Columns(c)->Width();
        EXPECT_LT(bisMode, grid->ClientWidth());
        const auto gezeichnet = [&](const QString& kopf) {
          QStringList texte;
          const qsizetype c = koepfe.indexOf(kopf);
          const int feld = c < 0 ? -1 : grid->Columns(int(c))->Field();
          for (int r = 0; feld >= 0 && r < grid->RowSource()->RecordCount(); ++r)
            texte << grid->RowSource()->Text(r, feld).trimmed();
          return texte;
        };
        EXPECT_EQ(gezeichnet(u"Call"_s), (QStringList{u"DL2AA"_s, u"DL3AA"_s}));
        EXPECT_EQ(gezeichnet(u"Band"_s), QStringList(2, oBaender->Code2BandName(u'c', false)));
        saveScreen(k, u"band_log"_s);
        k->SetBounds(120, 90, 600, 260);
        processEventsFor(20);
        stelle = k->BoundsRect();
        pressKey(k, Qt::Key_Escape);
      });
      clickItem(wahl->listband, 1);
      pressKey(wahl->listband, Qt::Key_Return);
    });
    click(ctl(u"btnListea1"_s));
    EXPECT_TRUE(w.btnBandliste->Enabled());
    click(w.btnBandliste);
    EXPECT_EQ(pendingModalWaits(), 0);
    EXPECT_EQ(gezeigt, (QStringList{oBaender->Code2BandName(u'b', false), oBaender->Code2BandName(u'c', false),
                                    oBaender->Code2BandName(u'd', false)}));
    // The band log's column widths went into the header.
    EXPECT_GT(TContLogAlle::gespeicherteLogSpalte(module.kopf.getRecKopf(), 1), 0);

    // Opened again at its last place, and again without drifting; a
    // double click on a band confirms.
    QList<QRect> wieder;
    for (int n = 0; n < 2; ++n) {
      whenFormShows<Tstdband>([&](Tstdband* wahl) {
        whenFormShows<TKorrekturstd>([&](TKorrekturstd* k) {
          processEventsFor(20);
          wieder << k->BoundsRect();
          EXPECT_EQ(k->band, u'b');
          pressKey(k, Qt::Key_Escape);
        });
        doubleClick(wahl->listband, QPoint(10, 5));
      });
      click(ctl(u"btnListea1"_s));
      click(w.btnBandliste);
      EXPECT_EQ(pendingModalWaits(), 0);
    }
    ASSERT_EQ(wieder.size(), 2);
    EXPECT_EQ(wieder[0].topLeft(), stelle.topLeft());
    EXPECT_EQ(wieder[0].size(), stelle.size());
    EXPECT_EQ(wieder[1], wieder[0]);

    // Escape in the band choice: no band log.
    whenFormShows<Tstdband>([&](Tstdband* wahl) { pressKey(wahl, Qt::Key_Escape); });
    click(ctl(u"btnListea1"_s));
    click(w.btnBandliste);
    EXPECT_EQ(cancelModalWaits(), 0);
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
// button and wheel shows the current contact among the painted rows, and
// the vertical scroll bar offers the rest.
TEST_F(LogListWindow, BandLogScrollsThroughManyContacts) {
  QList<std::pair<QString, QChar>> kontakte;
  for (int i = 1; i <= 30; ++i) kontakte.append({u"DL%1AA"_s.arg(i), u'c'});
  TContestLogStd& w = oeffneMit(kontakte);
  showForm(aufrufer.get());
  zeigeModal([&] {
    whenFormShows<Tstdband>([&](Tstdband* wahl) {
      whenFormShows<TKorrekturstd>([&](TKorrekturstd* k) {
        processEventsFor(100);
        TBrowDBGrid* grid = k->Brow->BrowDBGridCtrl()->DBControl;
        TBrowDataSet* ds = k->Brow->BrowDBGridCtrl()->GetDataSet();
        QWidget* gw = widgetOf(grid);
        auto* area = qobject_cast<QAbstractScrollArea*>(gw);
        ASSERT_NE(area, nullptr);
        const auto aktuell = [&] { return ds->FieldText(u"Call"_s).trimmed(); };
        const auto zeigt = [&](const QString& call, const char* schritt) {
          processEventsFor(20);
          EXPECT_EQ(aktuell(), call) << schritt;
          const QStringList gemalt = paintedCalls(grid);
          EXPECT_TRUE(gemalt.contains(call)) << schritt << ": " << gemalt.join(u' ').toStdString();
          EXPECT_LT(gemalt.size(), 30) << schritt;
          // The scroll bar shows where the painted rows stand.
          EXPECT_EQ(area->verticalScrollBar()->value(), grid->TopRow() - grid->FixedRows()) << schritt;
        };
        ASSERT_EQ(ds->RecordCount(), 30);
        EXPECT_TRUE(area->verticalScrollBar()->isVisible());
        EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
        zeigt(u"DL30AA"_s, "opened");
        saveScreen(k, u"band_log_many"_s);
        TWinControl* liste = k->Brow->GetDBControl();
        focus(liste);
        // On the last contact already: Ctrl+End still shows it.
        pressKey(liste, Qt::Key_End, Qt::ControlModifier);
        zeigt(u"DL30AA"_s, "Ctrl+End");
        pressKey(liste, Qt::Key_Home, Qt::ControlModifier);
        zeigt(u"DL1AA"_s, "Ctrl+Home");
        // A larger window and back keeps the current contact in view.
        k->SetBounds(k->Left(), k->Top(), k->Width(), k->Height() + 300);
        zeigt(u"DL1AA"_s, "taller");
        pressKey(liste, Qt::Key_End, Qt::ControlModifier);
        k->SetBounds(k->Left(), k->Top(), k->Width(), k->Height() - 300);
        zeigt(u"DL30AA"_s, "shorter");
        click(k->Brow->footer().btnFooternachoben);
        zeigt(u"DL1AA"_s, "first button");
        for (int i = 0; i < 12; ++i) pressKey(liste, Qt::Key_Down);
        zeigt(u"DL13AA"_s, "Down");
        for (int i = 0; i < 3; ++i) pressKey(liste, Qt::Key_Up);
        zeigt(u"DL10AA"_s, "Up");
        click(k->Brow->footer().btnFooternachunten);
        zeigt(u"DL30AA"_s, "last button");
        for (int i = 0; i < 20; ++i) turnWheel(liste, 120);
        zeigt(u"DL10AA"_s, "wheel up");
        for (int i = 0; i < 5; ++i) turnWheel(liste, -120);
        zeigt(u"DL15AA"_s, "wheel down");
        // The scroll bar moves the painted rows.
        area->verticalScrollBar()->setValue(0);
        processEventsFor(20);
        EXPECT_EQ(paintedCalls(grid).value(0), u"DL1AA"_s);
        pressKey(k, Qt::Key_Escape);
      });
      clickItem(wahl->listband, 1);
      pressKey(wahl->listband, Qt::Key_Return);
    });
    click(ctl(u"btnListea1"_s));
    click(w.btnBandliste);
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
  TContestLogStd& w = oeffneMit({{u"DL1ABC"_s, u'b'}, {u"OK1AB"_s, u'b'}});
  showForm(aufrufer.get());
  zeigeModal([&] {
    w.SetBounds(w.Left(), w.Top(), 1900, 900);
    processEventsFor(100);
    TvqBrowDBListeCtrl* v = w.BrowLogbuch->BrowDBListeCtrl();
    const auto breiten = [&] {
      processEventsFor(50);
      grabClient(v->DBControl);
      QList<int> b;
      for (const QString& kopf :
           w.BrowLogbuch->layouts().brLayoutListe1Ueberschrift.split(u';', Qt::SkipEmptyParts).mid(1))
        b << kopf.section(u',', 2).toInt() - v->header().DBListeFelderAbstand;
      return b;
    };
    const QList<int> vorher = breiten();
    const int zeichenVorher = v->DBControl->Canvas()->TextWidth(u"X"_s);
    click(ctl(u"btnSchriftgrossa"_s));
    click(ctl(u"btnSchriftgrossa"_s));
    ASSERT_EQ(oSetups->getLayout()->ContScalei, 144);
    const QList<int> nachher = breiten();
    const int zeichenNachher = v->DBControl->Canvas()->TextWidth(u"X"_s);
    EXPECT_GT(zeichenNachher, zeichenVorher);
    ASSERT_EQ(nachher.size(), vorher.size());
    for (qsizetype i = 0; i < vorher.size(); ++i) {
      EXPECT_GT(nachher[i], vorher[i]) << "column " << i;
      EXPECT_GE(nachher[i], vorher[i] / zeichenVorher * zeichenNachher) << "column " << i;
    }
    saveScreen(&w, u"log_list_scaled_144"_s);
    closeWindow(&w);
  });
}

// In a maximised log window each head stands over its column: a head's
// section starts where its column's cells start.
TEST_F(LogListWindow, HeadsStandOverTheirColumnsInAMaximisedWindow) {
  TContestLogStd& w = oeffneMit({{u"DL1ABC"_s, u'b'}, {u"OK1AB"_s, u'b'}});
  showForm(aufrufer.get());
  zeigeModal([&] {
    processEventsFor(100);
    TvqBrowDBListeCtrl* v = w.BrowLogbuch->BrowDBListeCtrl();
    const auto stehenUeber = [&](const char* fenster) {
      processEventsFor(100);
      grabClient(v->header().DBListeHeaderPanel);
      QList<int> koepfe;
      int x = v->paging().linksstart;
      for (const TdbListeUeberschrift& u : v->header().Ueberschriften) {
        if (u.aktiv && !u.caption.isEmpty()) koepfe << x;
        if (u.aktiv) x += u.width;
      }
      const QStringList zeilen = drawnRows(v);
      ASSERT_FALSE(zeilen.isEmpty()) << fenster;
      // "text{left,width};" per cell; the first row's cells, left to right.
      QList<int> spalten;
      static const QRegularExpression zelle(u"\\{(-?\\d+),(-?\\d+)\\};"_s);
      for (auto m = zelle.globalMatch(zeilen[0]); m.hasNext();) spalten << m.next().captured(1).toInt();
      ASSERT_EQ(spalten.size(), koepfe.size()) << fenster << ' ' << zeilen[0].toStdString();
      // Each head starts on the panel, at most the list's leading space
      // before its column's cells.
      const int vorlauf = v->header().DBListeFelderFesterPlatzAmAnfang;
      for (qsizetype i = 0; i < koepfe.size(); ++i) {
        const int zelle = spalten[i] + v->paging().linksstart;
        EXPECT_GE(koepfe[i], 0) << fenster << " column " << i;
        EXPECT_LE(koepfe[i], zelle) << fenster << " column " << i;
        EXPECT_LE(zelle - koepfe[i], vorlauf) << fenster << " column " << i;
      }
    };
    stehenUeber("normal");
    // Wide: the columns stand ten characters apart.
    w.SetBounds(w.Left(), w.Top(), 1900, 900);
    stehenUeber("wide");
    saveScreen(&w, u"log_list_wide"_s);
    w.SetWindowState(wsMaximized);
    stehenUeber("maximised");
    w.SetWindowState(wsNormal);
    stehenUeber("restored");
    closeWindow(&w);
  });
}

// A new entry from elsewhere: the list goes back to the band's contacts by
// band key and the entry is empty. A pending return band is exchanged with
// the band and the new entry returns to it at once: the band stays and
// nothing is pending any more.
TEST_F(LogListWindow, ANewEntryGoesBackToTheBandList) {
  TContestLogStd& w = oeffneMit({{u"DL1ABC"_s, u'b'}, {u"DL2AA"_s, u'c'}, {u"DL3AA"_s, u'c'}, {u"OK1AB"_s, u'b'}});
  showForm(aufrufer.get());
  zeigeModal([&] {
    w.BrowLogbuch->ResetBrow(0, keyNummer, QString(), QString(), true, true, eBrowRefLetzte);
    ASSERT_EQ(zeilen(), 4);
    w.model().lastBand = u'c';
    focus(ctl<TWinControl>(u"eCall"_s));
    typeText(ctl(u"eCall"_s), u"OE1ABC"_s);
    w.btnNeuClick(nullptr);
    EXPECT_EQ(w.BrowLogbuch->GetCurrentKeyNr(), keyBandcodeBandNrIntern);
    EXPECT_EQ(zeilen(), 2);
    EXPECT_EQ(aktuellerCall(), u"OK1AB"_s);
    EXPECT_EQ(w.model().aktBand, u'b');
    EXPECT_TRUE(w.model().lastBand.isNull());
    EXPECT_EQ(ctl<TEdit>(u"eCall"_s)->Text(), QString());
    click(ctl(u"MenueBeenden"_s));
  });
}

TEST_F(LogListWindow, SmallCallSearch) {
  TContestLogStd& w = oeffneMit({{u"DL1ABC"_s, u'b'}, {u"DL1ABD"_s, u'b'}, {u"DK2XX"_s, u'b'}});
  showForm(aufrufer.get());
  zeigeModal([&] {
    whenFormShows<TSucheQE_>([&](TSucheQE_* d) {
      EXPECT_EQ(d->Caption(), u"Suche"_s);
      typeText(d->eSuche, u"dl1abc/p"_s);
      saveScreen(d, u"small_call_search"_s);
      click(d->btnendeqy4);
    });
    ZeigeSucheKlein(w.BrowLogbuch, nullptr, true);
    EXPECT_EQ(w.BrowLogbuch->GetCurrentKeyNr(), keyCall);
    EXPECT_EQ(zeilen(), 1);
    EXPECT_EQ(aktuellerCall(), u"DL1ABC"_s);
    // Kept for the next search; a log-book list sorts by key 5.
    TSucheQE_* gehalten = gehalteneSucheKlein();
    whenFormShows<TSucheQE_>([&](TSucheQE_* d) {
      EXPECT_EQ(d, gehalten);
      EXPECT_TRUE(d->qe_);
      pressKey(d, Qt::Key_Escape);
    });
    ZeigeSucheKlein(w.BrowLogbuch, nullptr, false);
    EXPECT_EQ(zeilen(), 1);
    closeWindow(&w);
  });
}

}  // namespace
}  // namespace qy::test
