// The ADIF import from the log window: the dialog opened by the window's
// button, a file chosen, a tag dragged onto a field, the import started,
// the contacts in the log and in the score, the closing message.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "browser/data/brow_dataset.h"
#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/vqbrow_panel.h"
#include "contest/records/multi_typ.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/message_forms/message_controllers.h"
#include "controls/progress/fortschritt.h"
#include "foundation/text/cp1252.h"
#include "foundation/trace/protokoll.h"
#include "logwindow/model/adif_import.h"
#include "logwindow/window/adif_import_form.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/timer.h"
#include "tests/fixtures/logwindow/log_window_fixture.h"
#include "tests/fixtures/mainwindow/answering_presenter.h"
#include "tests/fixtures/prefix_fixture.h"
#include "tests/fixtures/scripted_file_chooser.h"
#include "tests/fixtures/windows/text_contrast.h"

namespace qy::test {
namespace {

class AdifImportWindowTest : public LogWindowTest {
 protected:
  AdifImportWindowTest() { EXPECT_TRUE(loadPrefixFixture()); }

  QString adifFile(const QString& name, const QString& text) {
    const QString pathOf = QDir(home.path()).filePath(name);
    QFile f(pathOf);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
    return pathOf;
  }
  static QStringList entries(TListBox* list) { return list->Items()->toStringList(); }
  // A file of n contacts in CW on 80 m, one a minute from 10:00, each of a
  // call of its own but every every-th from the first-th (from 0), which
  // repeats the call of the contact 17 records before; stored gets the
  // calls that are not repeats, in file order.
  static QString fileWithRepeats(int n, int every, int first, QStringList& stored) {
    const auto call = [](int i) {
      return u"DL%1%2%3%4"_s.arg(i % 10)
          .arg(QChar(u'A' + i / 260 % 26))
          .arg(QChar(u'A' + i / 10 % 26))
          .arg(QChar(u'A' + i % 7));
    };
    QString text = u"<EOH>\n"_s;
    for (int i = 0; i < n; ++i) {
      const bool repeat = i % every == first;
      const QString c = repeat ? call(i - 17) : call(i);
      if (!repeat) stored << c;
      const QString clockTime = u"%1%2"_s.arg(10 + i / 60, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0'));
      text += u"<CALL:%1>%2<QSO_DATE:8>20260314<TIME_ON:4>%3<MODE:2>CW<FREQ:5>3.520<RST_RCVD:3>599<EOR>\n"_s
                  .arg(c.size())
                  .arg(c, clockTime);
    }
    return text;
  }
  // Opens the import from the log window's button, chooses the file and
  // starts the import, which runs before this returns.
  void importFile(const QString& file) {
    whenFormShows<TContestAdifimportForm>([&](TContestAdifimportForm* d) {
      chooser.answer = file;
      click(d->btndatei);
      click(d->btnimportstart);
    });
    click(ctl<TvqBitBtn>(u"btnadifimport"_s));
  }
  QStringList storedCalls() {
    QStringList calls;
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    for (bool f = t.Erste(keyNummer, eDBLimitCache); f; f = t.Naechste(true, true)) calls << t.clCALL();
    return calls;
  }

  // Opens the log window on a new log of the given name and rules, shown
  // in front of its caller; a log asks for no QSL unless qslSpalte.
  TContestLogStd& openLogWindowWith(const TContestRec& r, const QString& name, bool qslColumn = false) {
    logNumber = addHeader(u'x', [&](TContestKopf& k) {
      setShortText(k.Name, name);
      if (!qslColumn) k.kqslw = 'N';
    });
    addExtras(logNumber);
    openLog(logNumber);
    module.rec = r;
    TContestLogStd& w = openWindow();
    showForm(caller.get());
    return w;
  }

  QTemporaryDir home;
  ScriptedChooser chooser;
};

TEST_F(AdifImportWindowTest, ImportThroughTheDialog) {
  TContestRec r = simpleRules(u'b', u"CW"_s);
  r.RST2caption = u"DOK"_s;
  r.ZweitRSTr = multiTyp::dok;
  r.ZweitRSTs = multiTyp::serialOverLog;
  r.MultiSet.include(multiTyp::dok);
  r.Callbegrenzung = CallBand;
  TContestLogStd& w = openLogWindowWith(r, u"DOK-Contest"_s);
  auto* btnadifimport = ctl<TvqBitBtn>(u"btnadifimport"_s);

  const QString known = adifFile(u"bekannt.adi"_s, u"<CALL:5>F5ABC<MODE:2>CW<EOR>\n"_s);
  const QString adif = adifFile(u"fremd.ADIF"_s,
                             u"Export\n<EOH>\n"
                             "<call:5>dl1aa <qso_date:8>20240115 <time_on:4>1000 <mode:2>CW <band:3>80m "
                             "<x_dok:3>b36 <comment:4>test <eor>\n"
                             "<CALL:5>DL2BB<QSO_DATE:8>20240115<TIME_ON:4>1005<MODE:2>CW<FREQ:5>3.525<X_DOK:3>C01<EOR>"
                             "<CALL:5>DL3CC<QSO_DATE:8>20240115<TIME_ON:4>1010<MODE:2>CW<BAND:3>80M<X_DOK:3>B36<EOR>\n"
                             "<CALL:5>DL1AA<QSO_DATE:8>20240115<TIME_ON:4>1015<MODE:2>CW<BAND:3>80M<X_DOK:3>B36<EOR>\n"_s);

  showModal([&] {
    int rowsBefore = -1;
    whenFormShows<TContestAdifimportForm>([&](TContestAdifimportForm* d) {
      EXPECT_EQ(d->Caption(), u"ADIF-Import"_s);
      EXPECT_EQ(d->ClientWidth(), 521);
      EXPECT_EQ(d->ClientHeight(), 426);
      EXPECT_EQ(d->btndatei->Caption(), u"ADIF-Datei auswählen"_s);
      EXPECT_TRUE(d->btndatei->Visible());
      EXPECT_EQ(d->TabSheet1->Caption(), u"Feldzuordnung"_s);
      EXPECT_EQ(entries(d->ListeRechtsLB),
                (QStringList{u"CALL"_s, u"QSO_DATE"_s, u"TIME_ON"_s, u"RST_SENT"_s, u"RST_RCVD"_s, u"BAND"_s, u"FREQ"_s,
                             u"MODE"_s, u"DOK"_s, u"SRX"_s, u"SRX_STRING"_s, u"STX"_s, u"STX_STRING"_s}));
      EXPECT_FALSE(d->btnimportstart->Enabled());

      // A file whose tags all find their fields.
      chooser.answer = known;
      click(d->btndatei);
      ASSERT_EQ(chooser.fileRequests.size(), 1);
      EXPECT_TRUE(chooser.fileRequests[0].filter.contains(u"*.ADIF"_s));
      EXPECT_TRUE(chooser.fileRequests[0].filter.contains(u"*.adif"_s));
      ASSERT_FALSE(presenter.messages.isEmpty());
      EXPECT_EQ(presenter.messages.last().caption, u"Conteste"_s);
      EXPECT_EQ(presenter.messages.last().ueberschrift, u"Import"_s);
      EXPECT_EQ(presenter.messages.last().text, u"Alle Felder zugeordnet"_s);
      presenter.messages.clear();

      // The file to import: its own DOK tag is left for the operator.
      chooser.answer = adif;
      click(d->btndatei);
      EXPECT_TRUE(presenter.messages.isEmpty());
      EXPECT_TRUE(d->btnimportstart->Enabled());
      EXPECT_EQ(entries(d->ListeLinks), QStringList{u"X_DOK"_s});
      EXPECT_EQ(d->ListeRechtsLB->Items()->Strings(0), u"CALL (CALL)"_s);
      EXPECT_EQ(d->ListeRechtsLB->Items()->Strings(8), u"DOK"_s);
      // The file by its name beside the button; both lists as read.
      EXPECT_EQ(d->ldatei->Caption(), QFileInfo(adif).fileName());
      // Its buttons show their edges: each differs from the window along
      // its left side, where a bare text would leave the window's colour.
      const QImage picture = grab(d);
      for (TControl* button : {static_cast<TControl*>(d->btnimportstart), static_cast<TControl*>(d->BitBtn1)}) {
        const QRect r = placeIn(d, button);
        EXPECT_NE(picture.pixel(r.left(), r.center().y()), picture.pixel(r.left() - 3, r.center().y()))
            << button->Name().toStdString();
      }
      saveScreen(d, u"adif_import_dialog"_s);

      // Dropped below the last field: nothing changes.
      const QStringList before = entries(d->ListeRechtsLB);
      const QRect latest = d->ListeRechtsLB->ItemRect(d->ListeRechtsLB->Count() - 1);
      ASSERT_LT(latest.bottom() + 2, d->ListeRechtsLB->ClientHeight()) << "no room below the last field";
      drag(d->ListeLinks, d->ListeLinks->ItemRect(0).center(), d->ListeRechtsLB,
           QPoint(latest.center().x(), (latest.bottom() + d->ListeRechtsLB->ClientHeight()) / 2));
      EXPECT_EQ(entries(d->ListeRechtsLB), before);
      EXPECT_EQ(entries(d->ListeLinks), QStringList{u"X_DOK"_s});
      // Dropped onto an assigned field: nothing changes either.
      drag(d->ListeLinks, d->ListeLinks->ItemRect(0).center(), d->ListeRechtsLB,
           d->ListeRechtsLB->ItemRect(0).center());
      EXPECT_EQ(entries(d->ListeRechtsLB), before);
      // Onto the DOK field.
      d->ListeRechtsLB->SetTopIndex(0);
      drag(d->ListeLinks, d->ListeLinks->ItemRect(0).center(), d->ListeRechtsLB,
           d->ListeRechtsLB->ItemRect(8).center());
      EXPECT_EQ(d->ListeRechtsLB->Items()->Strings(8), u"DOK (X_DOK)"_s);
      EXPECT_TRUE(entries(d->ListeLinks).isEmpty());
      click(d->checkkeincheckModeBand);
      click(d->checkkeincheckDatumZeit);
      rowsBefore = TdbContest(module.kopf.GetQSOTyp(), logNumber).UsedRecs();
      click(d->btnimportstart);
    });
    w.model().c(Control::timerzeit).enabled = true;
    click(btnadifimport);
    EXPECT_EQ(pendingModalWaits(), 0);
    EXPECT_EQ(rowsBefore, 0);

    // Three contacts stored, the repeated call refused.
    ASSERT_FALSE(presenter.messages.isEmpty());
    EXPECT_EQ(presenter.messages.last().text, u"4 Datensätze importiert\r\n1 Calls doppelt\r\n3 QSOs gespeichert\r\n"
                                              "Nicht gespeichert:\r\nCalls doppelt:\r\nDatensatz 4 (DL1AA)"_s);
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    EXPECT_EQ(t.UsedRecs(), 3);
    QStringList dokRows;
    for (bool f = t.Erste(keyNummer, eDBLimitCache); f; f = t.Naechste(true, true))
      dokRows << t.clCALL() + u' ' + t.clRSTr() + u' ' + t.clDOK().trimmed() + u' ' + oDates->TimeToTimeString(t.clZeit(), u"hh:mm"_s);
    EXPECT_EQ(dokRows, (QStringList{u"DL1AA 599B36 B36 10:00"_s, u"DL2BB 599C01 C01 10:05"_s, u"DL3CC 599B36 B36 10:10"_s}));
    EXPECT_EQ(w.model().multipliers().arrQSO[u'b'], 3);
    EXPECT_EQ(w.model().multipliers().arrMulties[u'b'], 2);
    EXPECT_EQ(ctl(u"ltotalqso"_s)->Caption(), u"3 QSO"_s);
    EXPECT_TRUE(w.model().c(Control::timerzeit).enabled);
    EXPECT_TRUE(dynamic_cast<TTimer*>(w.FindComponent(u"timerzeit"_s))->Enabled());
    saveScreen(&w, u"adif_import_log_window"_s);

    // Cancelled: nothing imported, no message.
    presenter.messages.clear();
    whenFormShows<TContestAdifimportForm>([&](TContestAdifimportForm* d) { click(d->BitBtn1); });
    click(btnadifimport);
    EXPECT_TRUE(presenter.messages.isEmpty());
    EXPECT_EQ(TdbContest(module.kopf.GetQSOTyp(), logNumber).UsedRecs(), 3);
    click(ctl(u"MenueBeenden"_s));
  });
}

// Every field and tag of both lists is read whole, a long tag assigned to
// a long field too: the lists widen, and the form with them.
TEST_F(AdifImportWindowTest, EveryEntryIsShownWhole) {
  TContestRec r = simpleRules(u'b', u"CW"_s);
  r.RST2caption = u"lfd.Nr. / DOK"_s;
  r.ZweitRSTr = multiTyp::serialOverLog;
  openLogWindowWith(r, u"Feld-Contest"_s);
  const QString adif = adifFile(u"feldlog.adi"_s, u"<EOH>\n<CALL:5>DL1AA <QSO_DATE:8>20240115 <TIME_ON:4>1000 "
                                                  "<APP_FIELDLOG_MEMBER_NUMBER:4>1234 <APP_FIELDLOG_RIG:6>IC7300 <EOR>\n"_s);
  showModal([&] {
    whenFormShows<TContestAdifimportForm>([&](TContestAdifimportForm* d) {
      chooser.answer = adif;
      click(d->btndatei);
      const int srxString = d->ListeRechtsLB->Items()->IndexOf(u"SRX_STRING"_s);
      ASSERT_GE(srxString, 0);
      d->ListeRechtsLB->SetTopIndex(srxString);
      drag(d->ListeLinks, d->ListeLinks->ItemRect(0).center(), d->ListeRechtsLB,
           d->ListeRechtsLB->ItemRect(srxString).center());
      ASSERT_EQ(d->ListeRechtsLB->Items()->Strings(srxString), u"SRX_STRING (APP_FIELDLOG_MEMBER_NUMBER)"_s);
      d->ListeRechtsLB->SetTopIndex(0);
      for (TListBox* list : {d->ListeLinks, d->ListeRechtsLB}) {
        const QFontMetrics metrics(list->Font()->qfont());
        for (int i = 0; i < list->Count(); ++i)
          EXPECT_LE(metrics.horizontalAdvance(list->Items()->Strings(i)) + 6, list->ItemRect(i).width())
              << list->Items()->Strings(i).toStdString();
      }
      EXPECT_LE(d->BitBtn1->Left() + d->BitBtn1->Width(), d->ClientWidth());
      saveScreen(d, u"adif_import_long_entries"_s);
      click(d->BitBtn1);
    });
    click(ctl<TvqBitBtn>(u"btnadifimport"_s));
    click(ctl(u"MenueBeenden"_s));
  });
}

// An import of a long file whose duplicate warnings the operator answers
// at once with Enter, faster than the program works: the next Enter is
// typed before the next warning shows. Every record is stored or refused,
// the log window takes none of those keys meanwhile, and the log and its
// totals are whole after the import.
TEST_F(AdifImportWindowTest, DuplicateWarningsAnsweredAtOnce) {
  TContestRec r = simpleRules(u'b', u"CW"_s);
  r.Callbegrenzung = CallBand;
  TContestLogStd& w = openLogWindowWith(r, u"Schnell-Contest"_s);

  // 500 records, every 40th from the 20th on repeating an earlier call.
  QStringList wanted;
  const QString adif = adifFile(u"lang.adi"_s, fileWithRepeats(500, 40, 20, wanted));
  ASSERT_EQ(wanted.size(), 488);
  ASSERT_EQ(QSet<QString>(wanted.begin(), wanted.end()).size(), 488);

  AnsweringPresenter dialogs;
  Hook<MessagePresenter>::install(&dialogs);
  dialogs.eachShow = [&] {
    if (dialogs.shown.last().contains(u"Call bereits auf Band vorhanden"_s)) typeAhead(&w, u"\r"_s);
  };
  showModal([&] {
    // The operator was typing into the entry, then clicks the button.
    focus(ctl<TWinControl>(u"eCall"_s));
    importFile(adif);
    QApplication::processEvents();
    EXPECT_EQ(pendingModalWaits(), 0);
    ASSERT_FALSE(dialogs.shown.isEmpty());
    EXPECT_EQ(dialogs.shown.last(),
              u"Hinweis:: 500 Datensätze importiert\r\n12 Calls doppelt\r\n488 QSOs gespeichert\r\n"
              "Nicht gespeichert:\r\nCalls doppelt:\r\n"
              "Datensätze 21 (DL3AAD), 61 (DL3AEB), 101 (DL3AIG), 141 (DL3AME),\r\n"
              "181 (DL3AQC) und 7 weitere"_s);
    EXPECT_EQ(dialogs.shown.filter(u"Call bereits auf Band vorhanden"_s).size(), 12);
    EXPECT_EQ(storedCalls(), wanted);
    EXPECT_EQ(w.model().multipliers().arrQSO[u'b'], 488);
    EXPECT_EQ(ctl(u"ltotalqso"_s)->Caption(), u"488 QSO"_s);
    click(ctl(u"MenueBeenden"_s));
  });
  Hook<MessagePresenter>::install(&presenter);
}

// An import whose duplicate notices come every 70 records: while the
// first notice waits, the progress window beside it names the notice's
// record and the rate on the way to it, and the operator clicks its
// "Abbrechen". The click closes the notice and stops the import after the
// record in hand; the log holds the contacts before it and nothing more,
// and the closing message says so.
TEST_F(AdifImportWindowTest, AbbrechenBesideANoticeStopsTheImport) {
  TContestRec r = simpleRules(u'b', u"CW"_s);
  r.Callbegrenzung = CallBand;
  openLogWindowWith(r, u"Halt-Contest"_s);
  QStringList calls;
  const QString adif = adifFile(u"wiederholt.adi"_s, fileWithRepeats(300, 70, 35, calls));

  AnsweringPresenter dialogs;
  Hook<MessagePresenter>::install(&dialogs);
  // At the first duplicate notice, the click on "Abbrechen" beside it
  // closes it.
  bool clicked = false;
  dialogs.eachShow = [&] {
    if (clicked || !dialogs.shown.last().contains(u"Call bereits auf Band vorhanden"_s)) return;
    clicked = true;
    auto* notice = dynamic_cast<MessageForm*>(controlOfWidget(QApplication::activeModalWidget()));
    TFortschrittWinForm* progress = shownProgressWindow();
    ASSERT_TRUE(notice && progress);
    saveScreen(notice, u"adif_import_notice_beside_progress"_s);
    saveScreen(progress, u"adif_import_progress_beside_notice"_s);
    EXPECT_EQ(progress->lfortschritt->Caption(), u"Datensatz 36 von 300"_s);
    EXPECT_EQ(progress->fortschritt->Position(), 35);
    const QString rateText = progress->Label1->Caption();
    const QRegularExpressionMatch rate = QRegularExpression(u"^(\\d+(,\\d)?) QSOs pro sec$"_s).match(rateText);
    EXPECT_TRUE(rate.hasMatch() && rate.captured(1).replace(u',', u'.').toDouble() > 0) << rateText.toStdString();
    clickThroughWindow(progress->Button1);
    EXPECT_EQ(notice->ModalResult(), mrCancel) << "the click did not reach \"Abbrechen\" beside the notice";
  };
  showModal([&] {
    importFile(adif);
    QApplication::processEvents();
    EXPECT_EQ(pendingModalWaits(), 0);
    EXPECT_EQ(dialogs.shown.filter(u"Call bereits auf Band vorhanden"_s).size(), 1);
    ASSERT_FALSE(dialogs.shown.isEmpty());
    EXPECT_EQ(dialogs.shown.last(), u"Hinweis:: 36 Datensätze importiert\r\n1 Calls doppelt\r\n35 QSOs gespeichert"
                                    u"\r\nImport nach 36 von 300 Datensätzen abgebrochen\r\n"
                                    u"Nicht gespeichert:\r\nCalls doppelt:\r\nDatensatz 36 (DL8ABE)"_s);
    EXPECT_EQ(storedCalls(), calls.mid(0, 35));
    EXPECT_EQ(ctl(u"ltotalqso"_s)->Caption(), u"35 QSO"_s);
    click(ctl(u"MenueBeenden"_s));
  });
  Hook<MessagePresenter>::install(&presenter);
}

// A long file of another log book whose GRIDSQUARE is in every third
// record no locator, and whose every 40th record names no band: the
// closing message counts each kind of doubt and names its first records
// by their number in the file and their call, with the value the file
// gave; the trace names every one. On a laptop's screen the hint shows
// whole inside the room the desktop's panels leave, with its button.
TEST_F(AdifImportWindowTest, TheClosingMessageCountsEveryDoubt) {
  TContestRec r = simpleRules(u'k', u"CW"_s);
  r.ZweitRSTs = r.ZweitRSTr = multiTyp::serialOverLog;
  r.DrittRSTr = multiTyp::locator6;
  r.RST3caption = u"LOC"_s;
  openLogWindowWith(r, u"Locator-Contest"_s);
  QString text = u"<EOH>\n"_s;
  QStringList traced;
  int refused = 0, changed = 0;
  for (int i = 0; i < 600; ++i) {
    const QString call = u"OK%1%2%3"_s.arg(i % 10).arg(QChar(u'A' + i / 10 % 26)).arg(QChar(u'A' + i / 260 % 26));
    const bool noBand = i % 40 == 39, noLocator = i % 3 == 1;
    const QString locator = noLocator ? u"JZ12AB"_s : u"JO%1AB"_s.arg(i % 100, 2, 10, QChar(u'0'));
    text += u"<CALL:%1>%2<QSO_DATE:8>20260314<TIME_ON:4>%3<MODE:2>CW%4<RST_RCVD:3>599<SRX:3>%5"
            "<GRIDSQUARE:6>%6<EOR>\n"_s.arg(call.size())
                .arg(call, u"%1%2"_s.arg(10 + i / 60, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0')),
                     noBand ? u"<FREQ:4>1442"_s : u"<BAND:2>2M<FREQ:7>144.050"_s)
                .arg(i + 1, 3, 10, QChar(u'0'))
                .arg(locator);
    if (noBand) {
      ++refused;
      traced << u"Datensatz %1 (%2) nicht gespeichert: fehlende oder falsche Bandangaben"_s.arg(i + 1).arg(call);
    } else if (noLocator) {
      ++changed;
      traced << u"Datensatz %1 (%2): GRIDSQUARE „JZ12AB“: kein gültiger Locator, ohne Locator gespeichert"_s
                    .arg(i + 1)
                    .arg(call);
    }
  }
  const QString adif = adifFile(u"locator.adi"_s, text);
  {
    QFile trace(protokollPath());
    ASSERT_TRUE(trace.open(QIODevice::WriteOnly));
  }
  ProtokollStatus = 0;
  QString message;
  showModal([&] {
    importFile(adif);
    EXPECT_FALSE(presenter.messages.isEmpty());
    message = presenter.messages.value(presenter.messages.size() - 1).text;
    click(ctl(u"MenueBeenden"_s));
  });
  EXPECT_EQ(message.split(u"\r\n"_s),
            (QStringList{u"600 Datensätze importiert"_s, u"%1 fehlende oder falsche Bandangaben"_s.arg(refused),
                         u"%1 QSOs gespeichert"_s.arg(600 - refused), u"Nicht gespeichert:"_s,
                         u"fehlende oder falsche Bandangaben:"_s,
                         u"Datensätze 40 (OK9DA), 80 (OK9HA), 120 (OK9LA), 160 (OK9PA),"_s,
                         u"200 (OK9TA) und %1 weitere"_s.arg(refused - 5), u"%1 QSOs mit geänderten Angaben gespeichert:"_s.arg(changed),
                         u"GRIDSQUARE „JZ12AB“: %1 Datensätze, kein gültiger Locator, ohne Locator gespeichert"_s.arg(changed),
                         u"Datensätze 2 (OK1AA), 5 (OK4AA), 8 (OK7AA), 11 (OK0BA), 14 (OK3BA)"_s,
                         u"und %1 weitere"_s.arg(changed - 5)}));
  QFile trace(protokollPath());
  ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
  QStringList traceLines;
  for (const QString& line : cp1252::decode(trace.readAll()).split(u'\n'))
    if (const qsizetype at = line.indexOf(u"ADIF-Import: "_s); at >= 0) traceLines << line.mid(at + 13).trimmed();
  EXPECT_EQ(traceLines, traced);
  EXPECT_EQ(storedCalls().size(), 600 - refused);

  const QRect room(0, 0, 1366, 728);
  Screen->SimulateMonitors({TMonitor(0, QRect(0, 0, 1366, 768), room, 96, true)});
  THinweisWinCtrl hint(QString(), QString(), message, false, false);
  whenFormShows<MessageForm>([&](MessageForm* form) {
    EXPECT_TRUE(room.contains(form->BoundsRect())) << form->Top() << " " << form->Height();
    EXPECT_TRUE(!form->textBox || !form->textBox->Visible());
    saveScreen(form, u"adif_import_every_doubt_counted"_s);
    pressKey(form, Qt::Key_Return);
  });
  hint.Execute(true, false);
  Screen->SimulateMonitors({});
}

// The program's progress windows, each watched as the import updates it.
struct WatchedProgress : ProgressWindows {
  struct Watch : ProgressWindow {
    Watch(std::unique_ptr<ProgressWindow> window, const WatchedProgress& by) : inner(std::move(window)), owner(by) {}
    bool Execute() override { return inner->Execute(); }
    void noteProgress(const QString& zeile, int pos) override { inner->noteProgress(zeile, pos); }
    // The watcher looks at the window as the update left it; what it
    // clicked there counts for this update.
    void UpdateAnzeige(const QString& zeile, int pos, bool& Abbruch, int max) override {
      inner->UpdateAnzeige(zeile, pos, Abbruch, max);
      if (!owner.onUpdate) return;
      owner.onUpdate(*dynamic_cast<TFortschrittWinCtrl*>(inner.get())->Form(), zeile);
      inner->UpdateAnzeige(zeile, pos, Abbruch, max);
    }
    std::unique_ptr<ProgressWindow> inner;
    const WatchedProgress& owner;
  };
  std::unique_ptr<ProgressWindow> Init(const ProgressSetup& setup) const override {
    setups << setup;
    return std::make_unique<Watch>(real.Init(setup), *this);
  }
  FortschrittWindows real;
  Hook<ProgressWindows>::Scope installed{this};
  mutable QList<ProgressSetup> setups;
  std::function<void(TFortschrittWinForm&, const QString&)> onUpdate;
};

// While it imports, the log window shows the progress window, which alone
// takes the operator's input; its "Abbrechen" stops the import after the
// record in hand, what was stored stays, the log list shows it and the
// closing message says where the import stopped.
TEST_F(AdifImportWindowTest, TheImportShowsItsProgressAndStopsWhenAsked) {
  TContestRec r = simpleRules(u'b', u"CW"_s);
  r.ZweitRSTs = multiTyp::serialOverLog;
  TContestLogStd& w = openLogWindowWith(r, u"Fortschritt"_s);
  QString text = u"<EOH>\n"_s;
  for (int i = 0; i < 300; ++i)
    text += u"<CALL:6>DL%1A%2<QSO_DATE:8>20260314<TIME_ON:4>%3<MODE:2>CW<FREQ:5>3.520<STX:3>%4<EOR>\n"_s
                .arg(i % 10)
                .arg(QChar(u'A' + i / 10 % 26))
                .arg(1000 + i / 60 * 100 + i % 60)
                .arg(i + 1, 3, 10, QChar(u'0'));
  const QString adif = adifFile(u"lang.adi"_s, text);
  WatchedProgress progress;
  QStringList lines;
  progress.onUpdate = [&](TFortschrittWinForm& shown, const QString& line) {
    if (!lines.isEmpty()) return;
    lines << line;
    EXPECT_EQ(shown.Caption(), u"ADIF-Import"_s);
    EXPECT_TRUE(shown.Button1->Visible());
    // The progress window takes the input, the log window none.
    EXPECT_EQ(QApplication::activeModalWidget(), widgetOf(&shown));
    saveScreen(&shown, u"adif_import_progress"_s);
    saveScreen(&w, u"adif_import_log_window_while_importing"_s);
    click(shown.Button1);
  };
  showModal([&] {
    importFile(adif);
    // The import's window; the count of the log that ends the import may
    // show its own.
    QList<ProgressSetup> imports;
    for (const ProgressSetup& s : progress.setups)
      if (s.Caption == u"ADIF-Import"_s) imports << s;
    ASSERT_EQ(imports.size(), 1);
    EXPECT_EQ(imports[0].Progressmax, 300);
    EXPECT_TRUE(imports[0].MitAbbruch);
    EXPECT_EQ(lines, QStringList{u"Datensatz 1 von 300"_s});
    ASSERT_FALSE(presenter.messages.isEmpty());
    EXPECT_EQ(presenter.messages.last().text,
              u"1 Datensatz importiert\r\n1 QSO gespeichert\r\nImport nach 1 von 300 Datensätzen abgebrochen"_s);
    // The progress window is gone, the log window takes input again.
    EXPECT_EQ(QApplication::activeModalWidget(), widgetOf(&w));
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    ASSERT_EQ(t.UsedRecs(), 1);
    ASSERT_TRUE(t.Erste(keyNummer, eDBLimitCache));
    EXPECT_EQ(t.clCALL(), u"DL0AA"_s);
    EXPECT_EQ(t.clRSTs(), u"599001"_s);
    EXPECT_EQ(ctl<TvqBrowPanel>(u"BrowLogbuch"_s)->BrowDBListeCtrl()->GetDataSet()->RecordCount(), 1);
    EXPECT_EQ(ctl(u"ltotalqso"_s)->Caption(), u"1 QSO"_s);
    click(ctl(u"MenueBeenden"_s));
  });
}

// A file preset by the import of a log file is read as the dialog opens;
// the file button is hidden and "Start" waits for a tag dropped on a field.
TEST_F(AdifImportWindowTest, APresetFileIsReadAtOnce) {
  TContestRec r = simpleRules(u'b', u"CW"_s);
  r.RST2caption = u"DOK"_s;
  open(u'x', r);
  module.importName = adifFile(u"log.adi"_s, u"<CALL:5>F5ABC<X_DOK:3>B36<EOR>"_s);
  TContestAdifimportCtrl ctrl(Application, r);
  whenFormShows<TContestAdifimportForm>([&](TContestAdifimportForm* d) {
    EXPECT_FALSE(d->btndatei->Visible());
    EXPECT_EQ(entries(d->ListeLinks), QStringList{u"X_DOK"_s});
    EXPECT_EQ(d->ListeRechtsLB->Items()->Strings(0), u"CALL (CALL)"_s);
    EXPECT_FALSE(d->btnimportstart->Enabled());
    drag(d->ListeLinks, d->ListeLinks->ItemRect(0).center(), d->ListeRechtsLB, d->ListeRechtsLB->ItemRect(8).center());
    EXPECT_TRUE(d->btnimportstart->Enabled());
    click(d->btnimportstart);
  });
  ASSERT_TRUE(ctrl.Execute());
  EXPECT_EQ(ctrl.tsadiffelder.value(8), u"DOK (X_DOK)"_s);
  EXPECT_EQ(ctrl.tsadifdatei->size(), 1);
}

// The operator drags the file's first tag diagonally from the top of the
// left list onto a field further down, across the other tags: the field
// takes the tag the drag began on. Dragged back onto the left list the
// assignment is taken back.
TEST_F(AdifImportWindowTest, ADragAssignsTheTagItBeganOnAndIsTakenBack) {
  TContestRec r = simpleRules(u'b', u"CW"_s);
  r.RST2caption = u"Nr"_s;
  open(u'x', r);
  const QString file = adifFile(u"fieldlog.adi"_s,
                                u"<EOH>\n<CALL:5>DL1AB <QSO_DATE:8>20240115 <TIME_ON:4>1000 <APP_FIELDLOG_MBR:4>1234 <STATE:2>NW <CQZ:2>14 <ITUZ:2>28 <CONT:2>EU "
                                "<PFX:3>DL1 <DXCC:3>230 <APP_FIELDLOG_RIG:1>1 <MY_STATE:2>BY <EOR>\n"_s);
  const QStringList tags{u"APP_FIELDLOG_MBR"_s, u"STATE"_s, u"CQZ"_s,  u"ITUZ"_s,    u"CONT"_s,
                         u"PFX"_s,              u"DXCC"_s,  u"APP_FIELDLOG_RIG"_s, u"MY_STATE"_s};
  TContestAdifimportCtrl ctrl(Application, r);
  whenFormShows<TContestAdifimportForm>([&](TContestAdifimportForm* d) {
    chooser.answer = file;
    click(d->btndatei);
    presenter.messages.clear();
    ASSERT_EQ(entries(d->ListeLinks), tags);
    const int field = d->ListeRechtsLB->Items()->IndexOf(u"SRX_STRING"_s);
    ASSERT_GE(field, 0);
    const QPoint from(4, d->ListeLinks->ItemRect(0).center().y());
    const QPoint to = d->ListeRechtsLB->ItemRect(field).center();
    // Halfway the pointer is over another tag of the left list.
    const QPoint halfway = (from + d->ListeLinks->ScreenToClient(d->ListeRechtsLB->ClientToScreen(to))) / 2;
    ASSERT_GT(d->ListeLinks->ItemAtPos(halfway, true), 0) << "the drag does not cross the other tags";
    drag(d->ListeLinks, from, d->ListeRechtsLB, to);
    EXPECT_EQ(d->ListeRechtsLB->Items()->Strings(field), u"SRX_STRING (APP_FIELDLOG_MBR)"_s);
    EXPECT_EQ(entries(d->ListeLinks), tags.mid(1));
    saveScreen(d, u"adif_import_dragged_diagonally"_s);

    // Back onto the left list: the field is free, the tag listed again.
    drag(d->ListeRechtsLB, to, d->ListeLinks, d->ListeLinks->ItemRect(2).center());
    EXPECT_EQ(d->ListeRechtsLB->Items()->Strings(field), u"SRX_STRING"_s);
    EXPECT_EQ(entries(d->ListeLinks), tags.mid(1) << tags[0]);
    // A field without a tag has nothing to take back.
    const int free = d->ListeRechtsLB->Items()->IndexOf(u"RST_SENT"_s);
    ASSERT_GE(free, 0);
    drag(d->ListeRechtsLB, d->ListeRechtsLB->ItemRect(free).center(), d->ListeLinks,
         d->ListeLinks->ItemRect(0).center());
    EXPECT_EQ(d->ListeRechtsLB->Items()->Strings(free), u"RST_SENT"_s);
    EXPECT_EQ(entries(d->ListeLinks).size(), tags.size());

    // Dragged again from the foot of the left list, straight across.
    const int last = d->ListeLinks->Count() - 1;
    drag(d->ListeLinks, d->ListeLinks->ItemRect(last).center(), d->ListeRechtsLB, to);
    click(d->btnimportstart);
  });
  ASSERT_TRUE(ctrl.Execute());
  EXPECT_EQ(ctrl.tsadiffelder.filter(u"("_s),
            (QStringList{u"CALL (CALL)"_s, u"QSO_DATE (QSO_DATE)"_s, u"TIME_ON (TIME_ON)"_s,
                         u"SRX_STRING (APP_FIELDLOG_MBR)"_s}));
}

// The fields of the ADIF description that fill a part of their kind (a
// US logger's STATE and VE_PROV in ARRL 10 m) are shown as read: each
// assigned to the log's field that reads it for the part, not left among
// the file's tags. The operator's assignment is what the import does: a
// field taken back is not read.
TEST_F(AdifImportWindowTest, FieldsOfAPartsKindAreShownAsRead) {
  EXPECT_TRUE(loadPrefixFixture(u"prefix_tables_world.txt"_s));
  openLogWindow(15);
  const QString file = adifFile(
      u"us_logger.adi"_s,
      u"<EOH>\n<CALL:4>W1AW <QSO_DATE:8>20240115 <TIME_ON:4>1000 <MODE:2>CW <BAND:3>10M <STATE:2>CT <PFX:2>W1 <EOR>\n"
      "<CALL:6>VE3ABC <QSO_DATE:8>20240115 <TIME_ON:4>1001 <MODE:2>CW <BAND:3>10M <VE_PROV:2>ON <PFX:3>VE3 <EOR>\n"_s);
  const QString state = u"STATE für State,ITU,Nr"_s, province = u"VE_PROV für State,ITU,Nr"_s;
  showModal([&] {
    whenFormShows<TContestAdifimportForm>([&](TContestAdifimportForm* d) {
      EXPECT_EQ(entries(d->ListeRechtsLB).mid(8), (QStringList{u"State,ITU,Nr"_s, u"SRX"_s, u"SRX_STRING"_s, u"STX"_s,
                                                               u"STX_STRING"_s, state, province}));
      chooser.answer = file;
      click(d->btndatei);
      EXPECT_EQ(entries(d->ListeLinks), QStringList{u"PFX"_s});
      EXPECT_EQ(entries(d->ListeRechtsLB).mid(13), (QStringList{state + u" (STATE)"_s, province + u" (VE_PROV)"_s}));
      const int last = d->ListeRechtsLB->Count() - 1;
      d->ListeRechtsLB->SetTopIndex(last);
      saveScreen(d, u"adif_import_fields_of_a_parts_kind"_s);
      // VE_PROV taken back: its field is free, the tag listed again.
      drag(d->ListeRechtsLB, d->ListeRechtsLB->ItemRect(last).center(), d->ListeLinks,
           d->ListeLinks->ItemRect(0).center());
      EXPECT_EQ(d->ListeRechtsLB->Items()->Strings(last), province);
      EXPECT_EQ(entries(d->ListeLinks), (QStringList{u"PFX"_s, u"VE_PROV"_s}));
      click(d->btnimportstart);
    });
    click(ctl<TvqBitBtn>(u"btnadifimport"_s));
    ASSERT_FALSE(presenter.messages.isEmpty());
    EXPECT_TRUE(presenter.messages.last().text.contains(
        u"State,ITU,Nr: 1 Datensatz, nicht im Datensatz, leer gespeichert\r\nDatensatz 2 (VE3ABC)"_s))
        << presenter.messages.last().text.toStdString();
    click(ctl(u"MenueBeenden"_s));
  });
  QStringList rows;
  TdbContest t(module.kopf.GetQSOTyp(), logNumber);
  for (bool f = t.Erste(keyNummer, eDBLimitCache); f; f = t.Naechste(true, true)) rows << t.clCALL() + u' ' + t.clRSTr();
  EXPECT_EQ(rows, (QStringList{u"W1AW 599CT"_s, u"VE3ABC 599"_s}));
}

// Two imports, the second before a typed contact, then the window
// maximised and restored: the contacts typed after that are stored, and
// the running number shown follows the stored contacts.
TEST_F(AdifImportWindowTest, TheLogTakesContactsAfterImportsAndAResize) {
  TContestRec r = simpleRules(u'b', u"CW"_s);
  r.ZweitRSTs = r.ZweitRSTr = multiTyp::serialOverLog;
  now = QDateTime(QDate(2024, 1, 15), QTime(12, 0, 0), Qt::UTC);
  TContestLogStd& w = openLogWindowWith(r, u"Nummern"_s, true);
  const auto listedRows = [&] { return TdbContest(module.kopf.GetQSOTyp(), logNumber).UsedRecs(); };
  const auto adifFile = [](const QString& clockTime, const QString& call) {
    return adifRecords(u"<EOH>\n<CALL:5>"_s + call + u"<QSO_DATE:8>20240115<TIME_ON:4>"_s + clockTime +
                       u"<MODE:2>CW<BAND:3>80M<EOR>\n"_s);
  };
  showModal([&] {
    const auto typeCall = [&](const QString& call) {
      const int before = listedRows();
      for (const auto& [field, text] : {std::pair{u"eDatumD"_s, u"15.01.2024"_s}, std::pair{u"eZeitD"_s, u"12:00"_s}}) {
        focus(ctl<TWinControl>(field));
        ctl<TEdit>(field)->SelectAll();
        typeText(ctl(field), text);
      }
      focus(ctl<TWinControl>(u"eCall"_s));
      typeText(ctl(u"eCall"_s), call);
      for (int i = 0; i < 6 && listedRows() == before; ++i) pressKey(ctl(u"eCall"_s), Qt::Key_Return);
      EXPECT_EQ(listedRows(), before + 1) << call.toStdString() << " " << ctl(u"lqsopartner"_s)->Caption().toStdString();
      EXPECT_EQ(ctl(u"lNummer"_s)->Caption(), u""_s) << call.toStdString();
    };
    typeCall(u"F5ABC"_s);
    importAdif(w.model(), adifFile(u"1300"_s, u"G4AAA"_s), {}, false, false);
    typeCall(u"F5ABD"_s);
    importAdif(w.model(), adifFile(u"0900"_s, u"G4BBB"_s), {}, false, false);
    ASSERT_EQ(listedRows(), 4);
    const int width = w.Width();
    w.SetWindowState(wsMaximized);
    processEventsUntil([&] { return w.Width() != width; });
    w.SetWindowState(wsNormal);
    processEventsUntil([&] { return w.Width() == width; });
    presenter.messages.clear();
    typeCall(u"F6XYZ"_s);
    typeCall(u"G3XYZ"_s);
    EXPECT_TRUE(presenter.messages.isEmpty());
    EXPECT_EQ(listedRows(), 6);
    saveScreen(&w, u"log_after_imports_and_resize"_s);
    click(ctl(u"MenueBeenden"_s));
  });
}

// A call typed and not yet saved is the operator's: the import does not
// start over it, says why, and leaves the entry as he left it; once the
// entry is cleared it runs, and the numbers the file sent are those
// stored, none named twice.
TEST_F(AdifImportWindowTest, TheImportWaitsForTheContactTheOperatorBegan) {
  TContestRec r = simpleRules(u'b', u"CW"_s);
  r.ZweitRSTs = r.ZweitRSTr = multiTyp::serialOverLog;
  now = QDateTime(QDate(2024, 1, 15), QTime(12, 0, 0), Qt::UTC);
  TContestLogStd& w = openLogWindowWith(r, u"Nummern"_s);
  const QString file = adifFile(u"andere.adi"_s,
                                u"<EOH>\n<CALL:5>G4AAA<QSO_DATE:8>20240115<TIME_ON:4>1001<MODE:2>CW<BAND:3>80M<STX:1>5<SRX:1>1<EOR>\n"
                                "<CALL:5>G4BBB<QSO_DATE:8>20240115<TIME_ON:4>1002<MODE:2>CW<BAND:3>80M<STX:1>6<SRX:1>2<EOR>\n"_s);
  showModal([&] {
    focus(ctl<TWinControl>(u"eCall"_s));
    typeText(ctl(u"eCall"_s), u"DL2MAA"_s);
    focus(ctl<TWinControl>(u"eRSTr2"_s));
    typeText(ctl(u"eRSTr2"_s), u"17"_s);
    presenter.messages.clear();
    bool dialogShown = false;
    whenFormShows<TContestAdifimportForm>([&](TContestAdifimportForm* d) {
      dialogShown = true;
      click(d->BitBtn1);
    });
    click(ctl<TvqBitBtn>(u"btnadifimport"_s));
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(presenter.messages.size(), 1);
    EXPECT_EQ(presenter.messages.value(0).text,
              u"In der Eingabe steht noch ein QSO mit DL2MAA, das nicht gespeichert ist.\r\n"
              "Bitte speichern Sie es oder leeren Sie die Eingabe, bevor Sie den Import starten."_s);
    EXPECT_EQ(ctl<TvqEdit>(u"eCall"_s)->Text(), u"DL2MAA"_s);
    EXPECT_EQ(ctl<TvqEdit>(u"eRSTr2"_s)->Text(), u"17"_s);
    saveScreen(&w, u"adif_import_refused_over_an_entry"_s);

    click(ctl(u"btnCleara1"_s));
    presenter.messages.clear();
    importFile(file);
    EXPECT_EQ(presenter.messages.value(presenter.messages.size() - 1).text,
              u"2 Datensätze importiert\r\n2 QSOs gespeichert"_s);
    QStringList sent;
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    for (bool f = t.Erste(keyNummer, eDBLimitCache); f; f = t.Naechste(true, true))
      sent << t.clCALL() + u' ' + QString::number(t.cllfdNummer()) + u' ' + t.clRSTs();
    EXPECT_EQ(sent, (QStringList{u"G4AAA 5 599005"_s, u"G4BBB 6 599006"_s}));
    click(ctl(u"MenueBeenden"_s));
  });
}

}  // namespace
}  // namespace qy::test
