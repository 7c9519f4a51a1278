#pragma once
// Fixture of the output tests: the services up to the output folder, a
// contest header, header extras and a QSO table, a scripted file
// chooser, a recording notes editor and a print dialog that directs the
// printer into a PDF file at 300 pixels per inch on A4 paper. runList runs
// one list job the way the output command and its list driver do.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>

#include "contest/contest_layer.h"
#include "contest/records/contest_rec.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "controls/controls_layer.h"
#include "dialogs/configuration/output_job.h"
#include "foundation/dates/clock.h"
#include "foundation/dates/vqdates.h"
#include "foundation/foundation_layer.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "layout/layout_layer.h"
#include "output/engine/alle_rout.h"
#include "output/engine/drivers.h"
#include "output/window/output_layer.h"
#include "platform/widgets/printer.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/platform/qt_print.h"
#include "tests/fixtures/recording_memo_editor.h"
#include "tests/fixtures/scripted_file_chooser.h"
#include "tests/fixtures/table_sql_fixture.h"
#include "tests/output/pdf_printer.h"

namespace qy::test {

using namespace Qt::StringLiterals;

class OutputTest : public TableSqlTest {
 protected:
  OutputTest()
      : TableSqlTest({&foundationLayer, &foundationWindowsLayer, &controlsLayer, &storageLayer, &refdataLayer,
                      &settingsLayer, &contestLayer, &layoutLayer, &outputLayer}) {
    oSetups->GlobCall_ = u"DL1ABC"_s;
    oSetups->getEigDaten()->SWLNr = u"DE-1234"_s;
    printerDialogs.pdfFile = path(u"druck.pdf"_s);
    setHeader(0);
  }

  QString path(const QString& name) const { return folder.path() + name; }

  // The own station of the sheets and files: name, street, town, locator,
  // and the program's title.
  void ownStation() {
    ToSetupEigDaten& eig = *oSetups->getEigDaten();
    eig.Name_ = u"Jürgen Weiß"_s;
    eig.VStrasse = u"Hauptstraße 12"_s;
    eig.VOrt = u"20095 Hamburg"_s;
    eig.EigLoc = u"JO53AN"_s;
    rec.Progname = u"Quillory Contest"_s;
  }

  static QByteArray read(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }

  // The header of the log: own call DL1ABC, contest type typ.
  void setHeader(std::uint8_t typ, const std::function<void(TContestKopf&)>& more = {}) {
    TContestKopf k;
    zeroRecord(k);
    k.Nummer = 1;
    k.typ = char(typ);
    setShortText(k.Call, u"DL1ABC"_s);
    if (more) more(k);
    kopf.setRec(k);
  }

  // A contact of the log; date as day, month, year (day 0: no date) and
  // time as "hhmm".
  struct Contact {
    QString call{};
    QChar band{};
    QString mode{};
    QString rsts{};
    QString rstr{};
    std::uint16_t pkt = 0;
    QString multi{}, multi2{}, multi3{};
    QString call2{};
    QString loc{};
    std::int32_t km = 0;
    QString dok{};
    int day = 7, month = 3, year = 2026;
    int hhmm = 1200;
    QString name{}, qth{};
    QString dxcc{}, cont{};
    double freq = 0;
    QChar qsls{}, qslr{};
    bool doppelt = false;  // a duplicate
  };
  void add(const Contact& c) {
    qso->Clear();
    qso->setclCALL(c.call);
    qso->setclBandcode(c.band);
    qso->setclMode(c.mode);
    qso->setclRSTs(c.rsts);
    qso->setclRSTr(c.rstr);
    qso->setclPkt(c.pkt);
    qso->setclMulti(c.multi);
    qso->setclmulti2(c.multi2);
    if (!c.multi3.isEmpty()) qso->setclMulti3(c.multi3);
    if (!c.call2.isEmpty()) qso->setclCall2(c.call2);
    qso->setclLOC(c.loc);
    qso->setclkm(c.km);
    qso->setclDOK(c.dok, u'1');
    qso->setclName(c.name);
    qso->setclQTH(c.qth);
    qso->setclDXCC(c.dxcc);
    qso->setclCont(c.cont);
    if (c.freq > 0) qso->setclfreq(c.freq);
    qso->setclqsls(c.qsls);
    qso->setclQSLr(c.qslr);
    qso->setclistdoppelt(c.doppelt);
    qso->setclDatum(c.day == 0 ? 0 : oDates->DMYtoDate(c.day, c.month, c.year));
    qso->setclZeit(oDates->HMStoTime(std::uint8_t(c.hhmm / 100), std::uint8_t(c.hhmm % 100), 0));
    ASSERT_TRUE(qso->Add());
  }

  // One list job as the output command runs it, into file (or onto the
  // PDF printer): start, English texts, file, widths, head, a line per
  // contact in key-1 order numbered 1, 2, 3 ... with a new head on every
  // new page, the total lines on paper and in E-Log lists, end. False when
  // a dialog was cancelled or the file could not be created.
  bool runList(enumDruckContest job, const QString& file, bool schweiz = false) {
    TAlleRout& e = *oAlleRout;
    chooser.answer = file;
    if (!e.InitDrucker(job)) return false;
    e.target().englisch = true;
    if (!e.InitDatei(job, &kopf, rec, QChar())) return false;
    e.Liste_GetSpaltenbreiten(rec, qso);
    const bool vhf = e.target().Drucker == ePrinterContest_CSV_UKW;
    const auto head = [&] {
      e.SetTopXY();
      if (vhf)
        e.Liste_DruckeKopf_CSV_UKW(rec, &kopf, schweiz);
      else
        e.Liste_DruckeKopf_Papier(rec, &kopf, QChar());
    };
    head();
    qsizetype longest = 0;
    int lfdnr = 0;
    for (bool found = qso->Erste(keyDatumZeit, eDBLimitAll); found; found = qso->Naechste(true, true)) {
      if (e.TestSeitenende()) head();
      const QString line = vhf ? e.Liste_GetZeile_CSV_UKW(rec, &kopf, qso, schweiz)
                               : e.Liste_GetZeile_Papier_ELog_CSV(++lfdnr, rec, &kopf, qso);
      e.StrOut(line, true, true);
      longest = std::max(longest, oStrings->trim(line).size());
    }
    if (e.target().Drucker == ePrinterContest_Papier || e.target().Drucker == ePrinterContest_ELog) {
      if (e.TestSeitenende()) head();
      e.Liste_DruckeEnde_Papier_ELog(int(longest), rec, &kopf, &kopfZus);
    }
    e.Entferne_Drucker();
    e.Entferne_Datei(rec);
    return true;
  }

  // The header's log is the QSO table q of the fixture (its number and
  // layout), so that the drivers open that table.
  void headerOn(TdbContest* q) {
    TContestKopf k = kopf.getRecKopf();
    k.Nummer = q->GetLogNummer();
    k.QSOStruktur = q->GetTyp() == eContestQSOVar ? 1 : 0;
    kopf.setRec(k);
    qso = q;
  }

  // Totals in the header extras (second header layout, band slot 1), as
  // the drivers count them.
  void setTotals(std::int32_t pkt, std::int32_t mult, std::int32_t zc1 = 0, std::int32_t zc2 = 0,
                 std::int32_t zc3 = 0, std::int32_t qsos = 0) {
    TContestKopf k = kopf.getRecKopf();
    k.NutzeZus.set(true);
    kopf.setRec(k);
    TContestKopfZus z = kopfZus.getRecKopfZus();
    z.datzusPunkte[0] = pkt;
    z.datzusMulti[0] = mult;
    z.datzuscmulti1[0] = std::int16_t(zc1);
    z.datzuscmulti2[0] = std::int16_t(zc2);
    z.datzuscmulti3[0] = std::int16_t(zc3);
    z.datzusQSO[0] = qsos;
    kopfZus.setRec(z);
  }

  // One job as the configuration hands it over, into file (empty: the
  // file dialog is cancelled).
  bool runJob(enumDruckContest kind, const QString& file, QChar band = QChar()) {
    chooser.answer = file;
    return Hook<OutputJobs>::get().run({kind, band, &rec, &kopf, &kopfZus, nullptr});
  }

  // The clock stands at 14 March 2026, 10:30:00 for the whole test.
  struct FixedClock {
    FixedClock() { setClockSource([] { return QDateTime(QDate(2026, 3, 14), QTime(10, 30)); }); }
    ~FixedClock() { setClockSource({}); }
  };

  // Compares bytes with the golden file tests/fixtures/output/<name>; on a
  // difference the bytes are kept in <build>/output-actual/<name>.
  static void expectGolden(const QByteArray& bytes, const QString& name) {
    const QByteArray golden = read(fixturePath(u"output/"_s + name));
    if (bytes == golden) return;
    const QString actual = QStringLiteral(ORVO_SCREENS_FOLDER "/../output-actual/");
    QDir().mkpath(actual);
    QFile f(actual + name);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    ADD_FAILURE() << name.toStdString() << " differs from its golden file; written to "
                  << (actual + name).toStdString();
  }

  FixedClock clock;
  TdbContest kopf{eContestKopf, 0};
  TdbContest kopfZus{eContestKopfZus, 0};
  // The log's QSO table: tagged, or the fixed layout of older logs.
  TdbContest taggedQso{eContestQSOVar, 1};
  TdbContest fixedQso{eContestQSO, 2};
  TdbContest* qso = &taggedQso;
  TContestRec rec;
  ScriptedChooser chooser;
  RecordingMemoEditor editor;
  PdfPrinterDialogs printerDialogs;
};

}  // namespace qy::test
