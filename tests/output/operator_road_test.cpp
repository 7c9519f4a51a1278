// The operator's whole road, for three kinds of contest (serial numbers;
// DOK and prefix multipliers per band and mode; distance points on 2 m with
// locators): a log typed by keys into the log window as the contest's
// time passes, contacts corrected in the QSO edit dialog from the log list
// and one deleted there, the window closed; then Cabrillo, ADIF, CSV (and
// EDI for the 2 m log) written by the output jobs and read back by the
// format readers. Each file holds
// the contacts of a recount of the stored contacts, in the order they were
// made, with their exchanges and points, and claims the recount's score.

#include "logwindow/model/adif_import.h"
#include "logwindow/model/adif_import_reader.h"
#include "platform/widgets/combo_box.h"
#include "tests/fixtures/logwindow/imported_rows.h"
#include "tests/fixtures/output/format_readers.h"
#include "tests/output/operator_road_fixture.h"

namespace qy::test {
namespace {

namespace rd = readers;

// A correction in the QSO edit dialog: the contact typed as number nr
// (1, 2, ...) gets a new call, time, or the next band of the list.
struct Korrektur {
  enum Was { call, zeit, band } was;
  int nr;
  QString neu = {};
};

struct Art {
  const char* name;
  char16_t typ;
  QString datum;  // a day of the contest's period, as typed
  QTime beginn;   // the first contact's time
  // The exchange of contact i as typed, each field ended by Enter.
  std::function<QString(int i, const QString& call)> austausch;
  // Keys typed before contact i: band (F8) and mode (F7) changes.
  std::function<QString(int i)> wechsel;
  QList<Korrektur> korrekturen;
  int geloescht;  // the contact deleted, by typed number
  bool edi;
};

const QString calls[] = {u"DL1AA"_s, u"DL2BB"_s, u"F5DD"_s,  u"DL1AA"_s, u"G4EE"_s,
                         u"OK1FF"_s, u"DL7GG"_s, u"SP9HH"_s, u"DF2II"_s, u"ON4JJ"_s,
                         u"DJ6KK"_s, u"PA3LL"_s, u"DL2BB"_s, u"OE1MM"_s, u"G4EE"_s};
constexpr int anzahl = int(std::size(calls));

QList<Art> arten() {
  static const QString doks[] = {u"A01"_s, u"B36"_s, u"C03"_s, u"F05"_s, u"P01"_s, u"R09"_s, u"Z99"_s};
  static const QString locs[] = {u"JO31AA"_s, u"JO62QM"_s, u"JN58TD"_s, u"JO40HC"_s, u"JN49CK"_s, u"JO73AA"_s};
  return {
      // The prefix contest: serial numbers, one band after another.
      {"serial numbers", char16_t(5), u"25.05.2024"_s, QTime(10, 0),
       [](int i, const QString&) { return QString::number(i + 1) + u"{Enter}"_s; },
       [](int i) { return i == 9 ? u"{F8}{Down}{Enter}"_s : QString(); },
       // DL2BB becomes G4EE: the later G4EE on that band is a duplicate
       // now; DF2II moves before F5DD; OK1FF goes to the next band.
       {{Korrektur::call, 2, u"G4EE"_s}, {Korrektur::zeit, 9, u"10:07"_s}, {Korrektur::band, 6}},
       7, false},
      // The Christmas contest: DOK (or a number from abroad) and prefix
      // multipliers per band and mode.
      {"DOK and prefix per band and mode", char16_t(88), u"26.12.2024"_s, QTime(8, 31),
       [](int i, const QString& call) {
         return (call.startsWith(u'D') ? doks[i % 7] : u"%1"_s.arg(i + 1, 3, 10, QChar(u'0'))) + u"{Enter}"_s;
       },
       [](int i) { return i == 6 ? u"{F7}{Down}{Enter}"_s : i == 10 ? u"{F8}{Down}{Enter}"_s : QString(); },
       {{Korrektur::call, 13, u"DL1AA"_s}, {Korrektur::zeit, 12, u"08:33"_s}, {Korrektur::band, 1}},
       5, false},
      // The training contest on 2 m: serial number and locator, points by
      // distance.
      {"distance points on 2 m", char16_t(12), u"25.08.2024"_s, QTime(9, 0),
       [](int i, const QString&) {
         return QString::number(i + 1) + u"{Enter}"_s + locs[i % 6] + u"{Enter}"_s;
       },
       [](int i) { return i == 8 ? u"{F7}{Down}{Enter}"_s : QString(); },
       {{Korrektur::call, 2, u"DL1AA"_s}, {Korrektur::zeit, 11, u"09:04"_s}, {Korrektur::call, 14, u"OE1ZZ"_s}},
       10, true},
  };
}

class OperatorRoad : public OperatorRoadTest {
 protected:
  void korrigiere(const Korrektur& k, const QString& call, const QString& zeit) {
    SCOPED_TRACE(call.toStdString());
    inQsoAendern(call, zeit, [&](TContestEingabeStd2Form* f) {
      if (k.was == Korrektur::call) {
        focus(f->eCall);
        f->eCall->SelectAll();
        typeText(f->eCall, k.neu);
      } else if (k.was == Korrektur::zeit) {
        focus(f->ezeit);
        f->ezeit->SelectAll();
        typeText(f->ezeit, k.neu);
      } else {
        chooseItem(f->comboband, f->comboband->ItemIndex() + 1);
      }
    });
  }
};

// The parts of a recount's row: number, call, band, mode, received
// exchange, duplicate mark, multipliers, points.
QStringList teile(const QString& zeile) { return zeile.split(u'|'); }
// An exchange as its characters, without the blanks and slashes that part
// its fields in one format or another.
QString ohneTrenner(QString s) { return s.remove(u' ').remove(u'/'); }

TEST_F(OperatorRoad, TypedCorrectedExportedAndReadBack) {
  for (const Art& art : arten()) {
    SCOPED_TRACE(art.name);
    // The single operator's category, whose rules the kinds are.
    openLogWindow(art.typ, [](TContestKopf& k) {
      setShortText(k.Call, u"DL1ABC"_s);
      k.Teilnahmeart = 1;
    });
    const TContestRec rec = module.rec;
    QStringList zeiten;
    showForm(caller.get());
    showModal([&] {
      TContestLogStd& w = *window_;
      window_->QSOAendern = qy::runQsoEditDialog;
      focus(ctl<TWinControl>(u"eCall"_s));
      for (int i = 0; i < anzahl; ++i) {
        const QString zeit = art.beginn.addSecs(180 * i).toString(u"hh:mm"_s);
        zeiten << zeit;
        // The operator hears the exchange after the call: the window has
        // looked the call up before the next field is typed.
        const QString tasten = art.wechsel(i) + calls[i] + u"{Enter}{Pause}"_s + art.austausch(i, calls[i]) +
                               art.datum + u"{Enter}"_s + zeit + u"{Enter}"_s;
        tippe(tasten);
        EXPECT_EQ(TdbContest(module.kopf.GetQSOTyp(), logNumber).UsedRecs(), i + 1)
            << tasten.toStdString() << ": " << ctl(u"lqsopartner"_s)->Caption().toStdString();
        if (HasFailure()) break;
        // The next station calls twenty seconds later.
        advanceClock(20 * 1000);
      }
      saveScreen(&w, u"OperatorRoad.%1"_s.arg(int(art.typ)));
      if (!HasFailure()) {
        for (const Korrektur& k : art.korrekturen) {
          korrigiere(k, calls[k.nr - 1], zeiten[k.nr - 1]);
          advanceClock(60 * 1000);
        }
        loesche(calls[art.geloescht - 1], zeiten[art.geloescht - 1]);
        EXPECT_EQ(TdbContest(module.kopf.GetQSOTyp(), logNumber).UsedRecs(), anzahl - 1);
      }
      click(ctl(u"MenueBeenden"_s));
    });
    if (HasFailure()) return;

    // The stored marks equal a recount; the files hold the recount.
    const QStringList gespeichert = listedRows(logNumber, module.kopf.GetQSOTyp());
    const Figures soll = recounted(rec, art.typ, false);
    EXPECT_EQ(gespeichert, soll.listedRows);
    ASSERT_EQ(soll.listedRows.size(), anzahl - 1);
    QStringList sollCalls, sollAustausch, sollPunkte;
    for (const QString& z : soll.listedRows) {
      sollCalls << teile(z)[0];
      sollAustausch << ohneTrenner(teile(z)[3]);
      sollPunkte << teile(z)[7];
    }

    const rd::Cabrillo cbr = rd::readCabrillo(exportiere(eDruckContest_Cabrillo, u"log.CBR"_s));
    EXPECT_EQ(cbr.faults, QStringList());
    EXPECT_EQ(cbr.tag(u"CLAIMED-SCORE"_s), QString::number(soll.score));
    QStringList cbrCalls, cbrAustausch;
    for (const QStringList& q : cbr.qsos) {
      // Frequency, mode, date and time, then the sent call and exchange
      // and the received call and exchange, the two halves alike.
      const qsizetype empfangen = 4 + (q.size() - 4) / 2;
      cbrCalls << q.value(empfangen);
      cbrAustausch << ohneTrenner(q.mid(empfangen + 1).join(QString()));
    }
    EXPECT_EQ(cbrCalls, sollCalls);
    EXPECT_EQ(cbrAustausch, sollAustausch);

    const rd::Adif adif = rd::readAdif(exportiere(eDruckContest_ADIF, u"log.ADI"_s));
    EXPECT_EQ(adif.faults, QStringList());
    QStringList adifCalls, adifAustausch;
    for (const rd::Adif::Record& r : adif.records) {
      adifCalls << rd::Adif::value(r, u"CALL"_s);
      // The received exchange as text, or the number alone.
      const QString text = rd::Adif::value(r, u"SRX_STRING"_s);
      adifAustausch << ohneTrenner(rd::Adif::value(r, u"RST_RCVD"_s) +
                                   (text.isEmpty() ? rd::Adif::value(r, u"SRX"_s) : text));
    }
    EXPECT_EQ(adifCalls, sollCalls);
    EXPECT_EQ(adifAustausch, sollAustausch);

    const QList<QStringList> csv = rd::readCsv(exportiere(eDruckContest_CSV, u"log.CSV"_s));
    ASSERT_FALSE(csv.isEmpty());
    const QStringList kopf = csv[0];
    // The field under the first of the headings found.
    const auto spalte = [&](const QStringList& r, const QStringList& namen) {
      qsizetype i = 0;
      while (i < kopf.size() && !namen.contains(kopf[i].trimmed())) ++i;
      return r.value(i).trimmed();
    };
    QStringList csvCalls, csvAustausch, csvPunkte;
    for (const QStringList& r : csv.mid(1)) {
      csvCalls << spalte(r, {u"CALL"_s});
      csvAustausch << ohneTrenner(spalte(r, {u"RCVD"_s}));
      csvPunkte << spalte(r, {u"P"_s, u"Pkt"_s});
    }
    EXPECT_EQ(csvCalls, sollCalls);
    EXPECT_EQ(csvAustausch, sollAustausch);
    EXPECT_EQ(csvPunkte, sollPunkte);

    if (art.edi) {
      const rd::Edi edi = rd::readEdi(exportiere(eDruckContest_EDI, u"log.EDI"_s));
      EXPECT_EQ(edi.faults, QStringList());
      EXPECT_EQ(edi.head.value(u"CToSc"_s), QString::number(soll.score));
      // The station form named the contest's only band.
      EXPECT_EQ(edi.head.value(u"PBand"_s), u"145 MHz"_s);
      QStringList ediCalls, ediAustausch, ediPunkte;
      for (const QStringList& r : edi.records) {
        ediCalls << r.value(2);
        // Report and number received, the exchange, the locator.
        ediAustausch << r.value(6) + r.value(7) + r.value(8) + r.value(9);
        ediPunkte << r.value(10);
      }
      EXPECT_EQ(ediCalls, sollCalls);
      EXPECT_EQ(ediAustausch, sollAustausch);
      EXPECT_EQ(ediPunkte, sollPunkte);
    }
    window_->Free();
    window_ = nullptr;
  }
}

// An ADIF file of another log book imported, the log written as ADIF and
// that file imported into a new log: the second log holds the contacts of
// the first as they were (umlauts, sent and received serial numbers,
// exchanges, bands and modes), whichever answer the export's question
// whether to write the report alone gets.
TEST_F(OperatorRoad, AdifImportedExportedAndImportedAgain) {
  const TContestRec rules = dokContest();
  const auto importInto = [&](const QString& file) {
    openLogWindow(dokContestType, {}, &rules);
    AdifImportFile reader(rules, QChar(dokContestType));
    QStringList left, right;
    reader.LadeListeLinks(file, left, right);
    EXPECT_TRUE(reader.tsadifdatei);
    if (reader.tsadifdatei) importAdif(window_->model(), *reader.tsadifdatei, right, false, false);
    const QStringList rows = importedRows(module.kopf, logNumber);
    window_->Free();
    window_ = nullptr;
    return rows;
  };
  for (const bool reportAlone : {false, true}) {
    SCOPED_TRACE(reportAlone ? "report alone" : "whole exchange");
    const QStringList first = importInto(fixturePath(u"adif/contest_logger.adi"_s));
    // Without the checks all but the repeated call and the record without
    // a call are stored.
    EXPECT_EQ(first.size(), 12);
    presenter.scriptResult(reportAlone ? mrYes : mrNo);
    const QByteArray exported = exportiere(eDruckContest_ADIF, u"log.ADI"_s);
    QFile file(folder.path() + u"again.adi"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(exported);
    file.close();
    EXPECT_EQ(importInto(file.fileName()), first);
  }
}

}  // namespace
}  // namespace qy::test
