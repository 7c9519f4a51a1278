// The cover sheet: E-Log cover files of contests with different scoring
// against golden files (the clock fixed), the same sheet on paper, and the
// multiplier check list.

#include "contest/notes/station_text_file.h"
#include "foundation/trace/language.h"
#include "tests/output/output_fixture.h"

namespace qy::test {
namespace {

class CoverSheet : public OutputTest {
 protected:
  CoverSheet() {
    ownStation();
    ToSetupEigDaten& eig = *oSetups->getEigDaten();
    eig.VStrasse = u" Hauptstraße 12 "_s;  // trimmed on the sheet
    eig.VLand = u"Deutschland"_s;
    rec.Druckcaption = u"DOK-Contest"_s;
    rec.Kategorien[2].s = u"Einmann, alle Bänder"_s;
  }
  ~CoverSheet() override { Sprache = 1; }

  // Contacts for the counting steps: two locator fields (one empty), three
  // prefixes, the best contact by points.
  void fewContacts() {
    add({.call = u"DL2XYZ"_s, .band = u'c', .mode = u"CW"_s, .rsts = u"599001"_s, .rstr = u"599012"_s, .pkt = 3,
         .loc = u"JO31AB"_s, .hhmm = 800});
    add({.call = u"OE3ABC"_s, .band = u'e', .mode = u"SSB"_s, .rsts = u"59 002"_s, .rstr = u"59 104"_s, .pkt = 7,
         .loc = u"JN88CC"_s, .hhmm = 805});
    add({.call = u"F5ABC"_s, .band = u'e', .mode = u"SSB"_s, .rsts = u"59 003"_s, .rstr = u"59 017"_s, .pkt = 7,
         .hhmm = 810});
  }

  // The E-Log cover file of the log, against its golden file.
  void expectSheet(const QString& golden) {
    const QString file = path(golden);
    ASSERT_TRUE(runJob(eDruckContest_ELogDeckblatt, file));
    expectGolden(read(file), golden);
  }

  // A DOK contest scored band by band on the bands given.
  void perBandContest(std::initializer_list<QChar> bands) {
    rec.MultiSet.include(4);
    rec.MultiMalPunkteProBand = true;
    rec.cMultiName = u"Multi"_s;
    int i = 0;
    for (const QChar b : bands) rec.BandArray[++i] = b;
    setHeader('D');
  }

  // Seven bands and an eighth in the contest; figures in the first header
  // layout: 340 points, 17 multipliers.
  void germanMultiplied(std::uint8_t typ = 'D') {
    rec.MultiSet.include(4);
    rec.cMultiName = u"DOK"_s;
    const QChar bands[] = {u'a', u'b', u'c', u'e', u'g', u'i', u'k', u'l'};
    for (int i = 0; i < 8; ++i) rec.BandArray[i + 1] = bands[i];
    setHeader(typ, [](TContestKopf& k) {
      setShortText(k.DOK, u"E12"_s);
      k.Teilnahmeart = 2;
      const std::uint16_t qsos[] = {50, 40, 30, 20, 15};
      const std::uint16_t multis[] = {4, 3, 3, 2, 2};
      const std::int32_t punkte[] = {100, 80, 60, 40, 30};
      for (int i = 0; i < 5; ++i) {
        k.wagKopf1[i] = qsos[i];
        k.wagKopf1[5 + i] = multis[i];
        k.wagKopf2[i] = punkte[i];
        k.zcmultiKopf1[i] = std::int16_t(multis[i]);
      }
      k.wagKopf1_6_1 = 10;
      k.wagKopf1_6_2 = 2;
      k.wagKopf2_6 = 20;
      k.zcmultiKopf1_6 = 2;
      k.wagKopf1_7_1 = 5;
      k.wagKopf1_7_2 = 1;
      k.wagKopf2_7 = 10;
      k.zcmultiKopf1_7 = 1;
    });
  }
};

TEST_F(CoverSheet, MultipliedGermanContest) {
  germanMultiplied();
  fewContacts();
  headerOn(qso);
  expectSheet(u"cover_multiplied.SUM"_s);
  const QString sheet = QString::fromLatin1(read(path(u"cover_multiplied.SUM"_s)));
  EXPECT_TRUE(sheet.contains(u"          Endergebnis:  340 Punkte x 17 Multi = 5780 Punkte\r\n"_s));
  EXPECT_FALSE(sheet.contains(u"Unterschrift"_s));
}

TEST_F(CoverSheet, PointsTimesMultipliersBandByBand) {
  perBandContest({u'c', u'e', u'g'});
  setTotals(20, 3, 3, 0, 0, 10);
  TContestKopfZus z = kopfZus.getRecKopfZus();
  z.datzusQSO[1] = 5;
  z.datzusPunkte[1] = 10;  // no multiplier on this band: its plain points
  kopfZus.setRec(z);
  expectSheet(u"cover_per_band.SUM"_s);
}

TEST_F(CoverSheet, WaeWeightsTheFirstBands) {
  rec.Druckcaption = u"WAEDC-Contest"_s;
  rec.MultiSet.include(14);
  const QChar bands[] = {u'b', u'c', u'e', u'g', u'i', u'a'};
  for (int i = 0; i < 6; ++i) rec.BandArray[i + 1] = bands[i];
  setHeader(3);
  setTotals(0, 0);
  TContestKopfZus z = kopfZus.getRecKopfZus();
  const std::int32_t multis[] = {10, 8, 6, 4, 2, 9};
  for (int i = 0; i < 6; ++i) {
    z.datzusMulti[i] = multis[i];
    z.datzusPunkte[i] = 10 * (i + 1);
    z.datzusQSO[i] = 5 * (i + 1);
  }
  kopfZus.setRec(z);
  expectSheet(u"cover_wae.SUM"_s);
  // 10 x 4 + 8 x 3 + (6 + 4 + 2) x 2 multipliers, 210 points.
  EXPECT_TRUE(QString::fromLatin1(read(path(u"cover_wae.SUM"_s))).contains(u"210 Punkte x 88 Multi = 18480 Punkte"_s));
}

TEST_F(CoverSheet, GenericVhfContest) {
  rec.Druckcaption = u"UKW"_s;
  rec.BandArray[1] = u'k';
  setHeader('0', [](TContestKopf& k) {
    setShortText(k.Name, u"Aktivitätsabend"_s);
    setShortText(k.DOK, u"E12"_s);
    TdbContest::SetKopfBand(k, u"144MHz"_s);
    k.EinMann.set(true);
    k.PunktepKm = 2;
    setShortText(k.TRX, u"IC-9700"_s);
    setShortText(k.PWR, u"100 W"_s);
    setShortText(k.ANT, u"9 el. Yagi"_s);
    k.HoeheGrund = 12;
    k.HoeheNN = 85;
    // What the judge keeps of the log: 792 km in two squares of two
    // countries, the farthest contact 480 km away.
    k.GrossF = 2;
    k.Laender = 2;
    k.PunktepQSO = 1;
    k.Verbindg = 2;
    k.ODX = 480;
    k.GesKm = 792;
  });
  // The total is the log's score: two points for each km the header keeps.
  expectSheet(u"cover_vhf.SUM"_s);
}

TEST_F(CoverSheet, TelegraphyContestShowsTheLdk) {
  rec.Druckcaption = u"Deutscher Telegraphie-Contest"_s;
  rec.MultiSet.include(17);
  rec.MultiPro = 1;  // no band table
  setHeader('A', [](TContestKopf& k) { setShortText(k.LDK, u"NW"_s); });
  setTotals(120, 15);
  expectSheet(u"cover_dtc.SUM"_s);
}

TEST_F(CoverSheet, ListeningLog) {
  rec.SWLMode = true;
  rec.Druckcaption = u"SWL-Contest"_s;
  rec.BandArray[1] = u'c';
  rec.Kategorien[4].s = u"SWL"_s;
  setHeader('S', [](TContestKopf& k) { k.Teilnahmeart = 4; });
  setTotals(42, 0, 0, 0, 0, 42);
  expectSheet(u"cover_swl.SUM"_s);
}

TEST_F(CoverSheet, EnglishSheetWithStationFile) {
  Sprache = 2;
  rec.Druckcaption = u"Original-QRP-Contest"_s;
  rec.MultiSet.include(2);
  rec.MultiPro = 1;
  setHeader('b', [](TContestKopf& k) { k.ODX = 2; });
  setTotals(300, 12);
  ASSERT_TRUE(folder.write(stationTextFileName(u"OQRP"_s, 1), "FT-817, 5 W\r\nDipol\r\n"));
  expectSheet(u"cover_english.SUM"_s);
}

// Output of a poppler tool.
QString pdfText(const QString& pdf) {
  QProcess p;
  p.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(CoverSheet, OnPaper) {
  germanMultiplied('b');
  oSetups->getEigDaten()->VOrt = u"20095 Hamburg-Altstadt am Ufer der Binnenalster, gleich hinter dem Rathaus"_s;
  // The station file exists but holds nothing: no heading.
  ASSERT_TRUE(folder.write(stationTextFileName(u"OQRP"_s, 1), ""));
  ASSERT_TRUE(runJob(eDruckContest_PapierDeckblatt, QString()));
  const QString text = pdfText(printerDialogs.pdfFile);
  EXPECT_TRUE(text.contains(u"Unterschrift _______________"_s)) << text.toStdString();
  EXPECT_FALSE(text.contains(u"Angaben zur Station"_s));
  // The long town pushes the date onto a line of its own.
  const QStringList rows = text.split(u'\n');
  const auto at = [&](const QString& start) {
    for (const QString& r : rows)
      if (r.trimmed().startsWith(start)) return r.simplified();
    return QString();
  };
  EXPECT_EQ(at(u"Ort:"_s), u"Ort: 20095 Hamburg-Altstadt am Ufer der Binnenalster, gleich hinter dem Rathaus"_s);
  EXPECT_TRUE(at(u"Datum:"_s).startsWith(u"Datum: 14.03.2026 Call: DL1ABC"_s)) << at(u"Datum:"_s).toStdString();

  QDir().mkpath(QStringLiteral(ORVO_SCREENS_FOLDER));
  QProcess::execute(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"80"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-singlefile"_s,
                                    printerDialogs.pdfFile, QStringLiteral(ORVO_SCREENS_FOLDER "/output_cover_sheet")});
  EXPECT_TRUE(QFile::exists(QStringLiteral(ORVO_SCREENS_FOLDER "/output_cover_sheet.png")));
}

// Seven-digit figures print whole on paper: a contest scored band by band
// with 1,489,311 points and 3 multipliers on 6 m and 250,000 points
// without a multiplier on 2 m.
TEST_F(CoverSheet, SevenDigitFiguresOnPaper) {
  perBandContest({u'j', u'k'});
  setTotals(1489311, 3, 3, 0, 0, 1204);
  TContestKopfZus z = kopfZus.getRecKopfZus();
  z.datzusQSO[1] = 2210;
  z.datzusPunkte[1] = 250000;
  kopfZus.setRec(z);
  ASSERT_TRUE(runJob(eDruckContest_PapierDeckblatt, QString()));
  const QString text = pdfText(printerDialogs.pdfFile);
  // Each band line with what it adds to the final score, 4,467,933 +
  // 250,000.
  for (const QString& line : {u"6 m 1204 1489311 3 4467933"_s, u"2 m 2210 250000 0 250000"_s,
                              u"Endergebnis: 4717933"_s}) {
    bool found = false;
    for (const QString& row : text.split(u'\n')) found = found || row.simplified() == line;
    EXPECT_TRUE(found) << line.toStdString() << "\n" << text.toStdString();
  }
  QDir().mkpath(QStringLiteral(ORVO_SCREENS_FOLDER));
  QProcess::execute(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"80"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-singlefile"_s,
                                    printerDialogs.pdfFile,
                                    QStringLiteral(ORVO_SCREENS_FOLDER "/output_cover_sheet_seven_digits")});
  EXPECT_TRUE(QFile::exists(QStringLiteral(ORVO_SCREENS_FOLDER "/output_cover_sheet_seven_digits.png")));
}

}  // namespace
}  // namespace qy::test
