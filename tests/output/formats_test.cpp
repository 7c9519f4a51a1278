// The files for contest organisers: Cabrillo, STF, ADIF and EDI of a small
// fixed log against golden files (the clock fixed), each written once step
// by step through the engine and once by the list driver, which must give
// the same bytes, and read back as a reader of the format reads it; the
// faults of the formats mended; the EDI station form driven through the
// window layer.

#include <QStyle>
#include <QWidget>

#include "contest/notes/text_file_lines.h"
#include "contest/rules/contest_fkt.h"
#include "controls/edits/vqedit.h"
#include "output/engine/contest_types.h"
#include "output/formats/edi_station.h"
#include "output/formats/exchange_columns.h"
#include "output/window/edi_station_form.h"
#include "platform/widgets/button.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/memo.h"
#include "refdata/bands/baender.h"
#include "tests/fixtures/output/format_readers.h"
#include "tests/fixtures/prefix_fixture.h"
#include "tests/fixtures/windows/window_driver.h"
#include "tests/output/output_fixture.h"

namespace qy::test {
namespace {

namespace rd = readers;

class Formats : public OutputTest {
 protected:
  Formats() {
    oSetups->GlobCall_ = u"DL1ABC/P"_s;
    ownStation();
    oSetups->getEigDaten()->VEMail = u"dl1abc@example.org"_s;
    rec.Druckcaption = u"Test-Contest"_s;
    rec.Kategorien[1].s = u"Einmann"_s;
  }

  void header(std::uint8_t typ, const std::function<void(TContestKopf&)>& more = {}) {
    setHeader(typ, [&](TContestKopf& k) {
      setShortText(k.Call, u"DL1ABC/P"_s);
      setShortText(k.Name, u"Test-Contest"_s);
      setShortText(k.DOK, u"E12"_s);
      k.Teilnahmeart = 1;
      if (more) more(k);
    });
    headerOn(&taggedQso);
    setTotals(6, 3, 3, 1, 0, 3);
  }

  // The log: a contact without a date, a slashed zero in a call, a
  // contact whose name is the own name.
  void log() {
    add({.call = u"OE3ABC"_s, .band = u'b', .mode = u"CW"_s, .rsts = u"599003"_s, .rstr = u"599007"_s, .pkt = 3,
         .multi = u"OE"_s, .loc = u"JN88CC"_s, .km = 700, .day = 0, .hhmm = 900, .dxcc = u"OE"_s, .cont = u"EU"_s});
    add({.call = u"DL2XYZ"_s, .band = u'c', .mode = u"CW"_s, .rsts = u"599001/HH"_s, .rstr = u"599012/B05"_s,
         .pkt = 2, .multi = u"B05"_s, .multi2 = u"HH"_s, .loc = u"JO31AB"_s, .km = 312, .dok = u"B05"_s,
         .hhmm = 800, .name = u"Jürgen Weiß"_s, .qth = u"Köln"_s, .dxcc = u"DL"_s, .cont = u"EU"_s, .freq = 7.025,
         .qsls = u'j', .qslr = u'N'});
    add({.call = u"DKØXX"_s, .band = u'e', .mode = u"SSB"_s, .rsts = u"59 002"_s, .rstr = u"59"_s, .pkt = 1,
         .km = 95, .hhmm = 805, .dxcc = u"DL"_s, .cont = u"EU"_s});
  }

  // The file written step by step: totals and widths, the head, each
  // contact of key 1 through StrOut, the end.
  QByteArray stepByStep(enumDruckContest job, bool nurRapport = true) {
    TAlleRout& e = *oAlleRout;
    chooser.answer = path(u"steps"_s);
    EXPECT_TRUE(e.InitDrucker(job));
    e.target().englisch = true;
    EXPECT_TRUE(e.InitDatei(job, &kopf, rec, QChar()));
    e.Deckblatt_ZaehleGesamt(rec, &kopf, &kopfZus);
    e.Liste_GetSpaltenbreiten(rec, qso);
    switch (job) {
      case eDruckContest_Cabrillo:
        e.Liste_DruckeKopf_Cabrillo(QString(), rec, &kopf, &kopfZus, qso);
        break;
      case eDruckContest_STF:
        e.Liste_DruckeKopf_STF(QString(), rec, &kopf, &kopfZus);
        break;
      default:
        e.Liste_DruckeKopf_ADIF(rec);
        break;
    }
    for (bool found = qso->Erste(keyDatumZeit, eDBLimitAll); found; found = qso->Naechste(true, true)) {
      switch (job) {
        case eDruckContest_Cabrillo:
          e.StrOut(e.Liste_GetZeile_Cabrillo(rec, &kopf, qso), true, true);
          break;
        case eDruckContest_STF:
          e.StrOut(e.Liste_GetZeile_STF(rec, &kopf, qso), true, true);
          break;
        default:
          e.StrOut(e.Liste_GetZeile_ADIF(nurRapport, rec, &kopf, qso), true, true);
          break;
      }
    }
    if (job == eDruckContest_Cabrillo) e.Liste_DruckeEnde_Cabrillo();
    if (job == eDruckContest_STF) e.Liste_DruckeEnde_STF();
    e.Entferne_Datei(rec);
    return read(e.target().DateiName);
  }

  // Both ways give the golden file.
  void expectFile(enumDruckContest job, const QString& golden) {
    expectGolden(stepByStep(job), golden);
    ASSERT_TRUE(runJob(job, path(u"driver"_s)));
    expectGolden(read(oAlleRout->target().DateiName), golden);
  }

  static QStringList lines(const QByteArray& bytes) {
    QStringList l = QString::fromLatin1(bytes).split(u"\r\n"_s);
    l.removeLast();
    return l;
  }
};

TEST_F(Formats, CabrilloAndStfOfFourContests) {
  const struct {
    std::uint8_t typ;
    bool swl;
    const char* name;
  } contests[] = {{'J', false, "hamburg"}, {'W', false, "wag"}, {'X', false, "xmas"}, {'S', true, "swl"}};
  for (const auto& c : contests) {
    SCOPED_TRACE(c.name);
    qso = &taggedQso;
    qso->LeereTabelle(false);
    rec.SWLMode = c.swl;
    rec.MultiSet = {};
    if (c.typ != 'S') rec.MultiSet.include(4);
    header(c.typ, [&](TContestKopf& k) {
      if (c.typ == 'W') k.ODX = oDates->DMYtoDate(1, 4, 1985);
    });
    log();
    if (c.swl) {
      qso->Erste(keyDatumZeit, eDBLimitAll);
      qso->setclCall2(u"PA3ZZZ"_s);
      ASSERT_TRUE(qso->Change());
    }
    expectFile(eDruckContest_Cabrillo, u"log_%1.CBR"_s.arg(QString::fromLatin1(c.name)));
    const rd::Cabrillo cbr = rd::readCabrillo(read(oAlleRout->target().DateiName));
    expectFile(eDruckContest_STF, u"log_%1.STF"_s.arg(QString::fromLatin1(c.name)));
    const rd::Stf stf = rd::readStf(read(oAlleRout->target().DateiName));

    // Read back: the head, and each contact of the log in its line.
    EXPECT_EQ(cbr.faults, QStringList());
    EXPECT_EQ(cbr.tag(u"CALLSIGN"_s), c.swl ? u"DE-1234"_s : u"DL1ABC/P"_s);
    EXPECT_EQ(cbr.tag(u"CONTEST"_s), u"TEST-CONTEST"_s);
    EXPECT_EQ(stf.faults, QStringList());
    EXPECT_EQ(stf.header.value(u"MYCALL"_s), c.swl ? u"DE-1234"_s : u"DL1ABC/P"_s);
    EXPECT_EQ(stf.header.value(u"CLAIMEDQSO"_s), u"3"_s);
    const struct {
      QString call, time, freq, cabMode, cabDate, stfDate, band, mode;
    } contacts[] = {
        {u"OE3ABC"_s, u"0900"_s, u"3500"_s, u"CW"_s, {}, u"-"_s, u"80"_s, u"CW"_s},
        {u"DL2XYZ"_s, u"0800"_s, u"7000"_s, u"CW"_s, u"2026-03-07"_s, u"20260307"_s, u"40"_s, u"CW"_s},
        {u"DK0XX"_s, u"0805"_s, u"14000"_s, u"PH"_s, u"2026-03-07"_s, u"20260307"_s, u"20"_s, u"SSB"_s},
    };
    ASSERT_EQ(cbr.qsos.size(), 3);
    ASSERT_EQ(stf.qsos.size(), 3);
    for (int i = 0; i < 3; ++i) {
      const auto& k = contacts[i];
      SCOPED_TRACE(k.call.toStdString());
      const QStringList& q = cbr.qsos[i];
      EXPECT_EQ(q.mid(0, 2), (QStringList{k.freq, k.cabMode}));
      if (!k.cabDate.isEmpty()) {
        EXPECT_EQ(q.value(2), k.cabDate);
      }
      EXPECT_TRUE(q.contains(k.time) && q.contains(k.call)) << q.join(u' ').toStdString();
      // The listening log's lines carry the second call, which its column
      // order does not name.
      if (!c.swl) {
        EXPECT_EQ(stf.qsos[i].size(), stf.order.size());
      }
      const auto column = [&](const char* name) {
        return stf.qsos[i].value(stf.order.indexOf(QString::fromLatin1(name)));
      };
      EXPECT_EQ(column("DATE"), k.stfDate);
      EXPECT_EQ(column("TIME"), k.time);
      EXPECT_EQ(column("CALL"), k.call);
      EXPECT_EQ(column("BAND"), k.band);
      EXPECT_EQ(column("MODE"), k.mode);
    }
  }
}

TEST_F(Formats, CabrilloHead) {
  header('D', [](TContestKopf& k) { setShortText(k.DOK, QString()); });
  const auto head = [&] { return lines(stepByStep(eDruckContest_Cabrillo)); };
  QStringList l = head();
  for (const char* s : {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-BAND: ALL", "CATEGORY-MODE: MIXED",
                        "CATEGORY-POWER: HIGH", "CATEGORY-TRANSMITTER: ONE", "CATEGORY-ASSISTED: NON-ASSISTED",
                        "ADDRESS: GERMANY", "NAME: JÜRGEN WEIß", "CATEGORY-STATION: PORTABLE"})
    EXPECT_TRUE(l.contains(QString::fromUtf8(s))) << s;
  EXPECT_TRUE(l.filter(u"CATEGORY-TIME"_s).isEmpty());
  EXPECT_TRUE(l.filter(u"CLUB:"_s).isEmpty());

  // A contest of digital modes only is "DIGI" in Cabrillo 3.0.
  rec.CabrilloMode = u"DIGITAL"_s;
  EXPECT_TRUE(head().contains(u"CATEGORY-MODE: DIGI"_s));
  rec.CabrilloMode = u"SSB"_s;
  EXPECT_TRUE(head().contains(u"CATEGORY-MODE: SSB"_s));
  rec.CabrilloMode.clear();
  EXPECT_EQ(l.filter(u"SOAPBOX: "_s).size(), 2);

  // The station kind by the parts of the call.
  const struct {
    QString call, station;
  } calls[] = {{u"DL/PA3ABC"_s, u"FIXED"_s},     {u"DL/M0ABC"_s, u"FIXED"_s},
               {u"DL1ABC/M"_s, u"MOBILE"_s},     {u"DL1ABC/M/P"_s, u"PORTABLE"_s},
               {u"DL1ABC/P"_s, u"PORTABLE"_s}};
  for (const auto& c : calls) {
    header('D', [&](TContestKopf& k) { setShortText(k.Call, c.call); });
    EXPECT_TRUE(head().contains(u"CATEGORY-STATION: "_s + c.station)) << c.call.toStdString();
  }

  // The claimed score: the points; the multipliers times the points; the
  // band slots' multipliers times their points; in contest 17 scored by
  // large squares, the points times the distinct locator fields, which a
  // duplicate or a contact without a locator does not bring.
  add({.call = u"DL2XYZ"_s, .band = u'c', .mode = u"CW"_s, .loc = u"JO31AB"_s});
  add({.call = u"DL3XYZ"_s, .band = u'c', .mode = u"CW"_s, .loc = u"JO31XY"_s});
  add({.call = u"OE3ABC"_s, .band = u'c', .mode = u"CW"_s, .loc = u"JN88CC"_s});
  add({.call = u"OE3ABC"_s, .band = u'c', .mode = u"CW"_s, .loc = u"KN08AA"_s, .doppelt = true});
  add({.call = u"OK1ABC"_s, .band = u'c', .mode = u"CW"_s});
  const struct {
    bool multi, proBand;
    std::uint8_t typ, teilnahmeart;
    QString score;
  } scores[] = {
      {false, false, 'D', 1, u"CLAIMED-SCORE: 10"_s}, {true, false, 'D', 1, u"CLAIMED-SCORE: 40"_s},
      {true, true, 'D', 1, u"CLAIMED-SCORE: 22"_s},   {false, false, 17, 4, u"CLAIMED-SCORE: 20"_s},
      {true, false, 17, 1, u"CLAIMED-SCORE: 40"_s},
  };
  for (const auto& s : scores) {
    SCOPED_TRACE(s.score.toStdString());
    rec.MultiSet = {};
    if (s.multi) rec.MultiSet.include(4);
    rec.MultiMalPunkteProBand = s.proBand;
    header(s.typ, [&](TContestKopf& k) { k.Teilnahmeart = s.teilnahmeart; });
    TContestKopfZus z = kopfZus.getRecKopfZus();
    z.datzusPunkte[1] = 4;
    z.datzusMulti[1] = 1;
    kopfZus.setRec(z);
    EXPECT_TRUE(head().contains(s.score));
  }
}

// The Nordrhein activity: narrow columns, two blanks after "QSO:", and
// whether the contact brought a multiplier at the end.
TEST_F(Formats, CabrilloOfTheNordrheinActivity) {
  header('a');
  add({.call = u"DL2XYZ"_s, .band = u'c', .mode = u"CW"_s, .rsts = u"599001"_s, .rstr = u"599012"_s,
       .multi = u"G01"_s, .hhmm = 800});
  add({.call = u"DL3XYZ"_s, .band = u'c', .mode = u"CW"_s, .rsts = u"599002"_s, .rstr = u"599013"_s, .hhmm = 801});
  const QStringList l = lines(stepByStep(eDruckContest_Cabrillo));
  const QStringList qsos = l.filter(u"QSO:"_s);
  ASSERT_EQ(qsos.size(), 2);
  EXPECT_EQ(qsos[0], u"QSO:  7000 CW 2026-03-07 0800 DL1ABC/P      599 001    DL2XYZ        599 012    1"_s);
  EXPECT_EQ(qsos[1], u"QSO:  7000 CW 2026-03-07 0801 DL1ABC/P      599 002    DL3XYZ        599 013    0"_s);
}

TEST_F(Formats, StfHead) {
  oSetups->getEigDaten()->VOrt = u"Hamburg"_s;
  header('P');
  const QStringList l = lines(stepByStep(eDruckContest_STF));
  EXPECT_TRUE(l.contains(u"MYCALL       DL1ABC/P"_s));
  EXPECT_TRUE(l.contains(u"#DATA WRITTEN \"14.03.2026  10:30\""_s));
  EXPECT_TRUE(l.filter(u"CLAIMEDSCORE"_s).isEmpty());
  EXPECT_TRUE(l.filter(u"CLAIMEDMULT"_s).isEmpty());
  const QStringList mail = l.filter(u"MAILADDRESS"_s);
  ASSERT_EQ(mail.size(), 5);
  EXPECT_EQ(mail[2], u"MAILADDRESS  HAMBURG"_s);
  EXPECT_EQ(mail[3], u"MAILADDRESS  "_s);
  EXPECT_EQ(mail[4], u"MAILADDRESS  GERMANY"_s);
}

TEST_F(Formats, StfBandOfSixCentimetres) {
  header('D');
  add({.call = u"DL2XYZ"_s, .band = u'p', .mode = u"CW"_s, .rsts = u"599001"_s, .rstr = u"599002"_s});
  const QStringList l = lines(stepByStep(eDruckContest_STF));
  ASSERT_GE(l.size(), 2);
  EXPECT_TRUE(l[l.size() - 2].startsWith(u"20260307 1200 5    CW     DL2XYZ"_s)) << l[l.size() - 2].toStdString();
  EXPECT_EQ(l.last(), u"ENDQSOLIST"_s);
}

TEST_F(Formats, AdifOfANormalLog) {
  ASSERT_TRUE(loadPrefixFixture());
  ASSERT_TRUE(loadPrefixFixture(u"prefix_tables_alps.txt"_s));
  header('D');
  log();
  add({.call = u"F5ABC"_s, .band = u'e', .mode = u"FT8"_s, .rsts = u"-10"_s, .rstr = u"-12"_s, .pkt = 1,
       .loc = u"JN18AA"_s, .hhmm = 1000, .dxcc = u"F"_s});
  add({.call = u"G4ABC"_s, .band = u'e', .mode = u"MFSK"_s, .rsts = u"-05"_s, .rstr = u"+02"_s, .pkt = 1,
       .loc = u"IO91AA"_s, .hhmm = 1010, .dxcc = u"G"_s});
  add({.call = u"DL3PR"_s, .band = u'c', .mode = u"PR"_s, .rsts = u"599004"_s, .rstr = u"599abc"_s, .pkt = 1,
       .hhmm = 1020});
  expectFile(eDruckContest_ADIF, u"log.ADI"_s);

  // Every field of every record reads back with the value written.
  const QStringList l = lines(read(oAlleRout->target().DateiName));
  ASSERT_EQ(l.size(), 2 + 6);
  static const QRegularExpression field(u"<([A-Z_]+):(\\d+)>"_s);
  for (const QString& row : l.mid(2)) {
    SCOPED_TRACE(row.toStdString());
    ASSERT_TRUE(row.endsWith(u"<EOR>"_s));
    int fields = 0;
    for (qsizetype at = 0; at < row.size() - 5; ++fields) {
      const QRegularExpressionMatch m = field.match(row, at);
      ASSERT_TRUE(m.hasMatch() && m.capturedStart() == at);
      const QString value = row.mid(m.capturedEnd(), m.captured(2).toInt());
      EXPECT_EQ(oStrings->FindeWertADIFs(m.captured(1), row, QString()), value) << m.captured(1).toStdString();
      at = m.capturedEnd() + value.size() + 1;
    }
    EXPECT_GE(fields, 10);
  }
  // And as a reader of the format takes it: a record per contact.
  const rd::Adif adif = rd::readAdif(read(oAlleRout->target().DateiName));
  EXPECT_EQ(adif.faults, QStringList());
  QStringList calls;
  for (const rd::Adif::Record& r : adif.records) calls << rd::Adif::value(r, u"CALL"_s);
  EXPECT_EQ(calls, (QStringList{u"OE3ABC"_s, u"DL2XYZ"_s, u"DK0XX"_s, u"F5ABC"_s, u"G4ABC"_s, u"DL3PR"_s}));
  EXPECT_EQ(rd::Adif::value(adif.records[1], u"STX_STRING"_s), u"001/HH"_s);

  // Answered No: the whole exchange texts in the report fields.
  const QStringList ganz = lines(stepByStep(eDruckContest_ADIF, false));
  EXPECT_TRUE(ganz[3].contains(u"<RST_SENT:9>599001/HH <RST_RCVD:10>599012/B05 <BAND:3>40m "_s)) << ganz[3].toStdString();
}

TEST_F(Formats, AdifDokTagByMultiplierKind) {
  const struct {
    int kind;
    QString tag;
  } cases[] = {{8, u"<AREA:3>B05 "_s}, {17, u"<LDK:3>B05 "_s}, {4, u"<DARC_DOK:3>B05 "_s}};
  for (const auto& c : cases) {
    rec.MultiSet = {};
    rec.MultiSet.include(std::uint8_t(c.kind));
    header('D');
    qso->LeereTabelle(false);
    add({.call = u"DL2XYZ"_s, .band = u'c', .mode = u"CW"_s, .rsts = u"599001"_s, .dok = u"B05"_s});
    EXPECT_TRUE(lines(stepByStep(eDruckContest_ADIF)).last().contains(c.tag)) << c.tag.toStdString();
  }
}

TEST_F(Formats, CabrilloExchangeColumns) {
  const struct {
    std::uint8_t typ, teilnahmeart;
    bool sent, zweiteilig;
    QString text, call, column;
  } cases[] = {
      // An empty received exchange in the WAG: "NM" for a German call.
      {'W', 0, false, false, u"59"_s, u"DL2XYZ"_s, u"59  NM"_s},
      {'W', 0, false, false, u"59"_s, u"OE3ABC"_s, u"59  000"_s},
      // The DOK in front of the sent exchange of the Franconia contest.
      {'F', 3, true, false, u"599"_s, u"DL1ABC"_s, u"599 E12"_s},
      {'F', 3, true, false, u"599/X"_s, u"DL1ABC"_s, u"599 E12/X"_s},
      {'F', 4, true, false, u"59912/X"_s, u"DL1ABC"_s, u"599 E12/X"_s},
      {'F', 1, true, false, u"59912/X"_s, u"DL1ABC"_s, u"599 12/X"_s},
      // Two-part exchanges; type 15 keeps the part after the slash.
      {'J', 0, true, true, u"599/HH"_s, u"DL1ABC"_s, u"599 -    HH"_s},
      {'J', 0, true, true, u"59912"_s, u"DL1ABC"_s, u"599 12  -"_s},
      {15, 0, true, true, u"599/HH"_s, u"DL1ABC"_s, u"599 HH"_s},
      {15, 0, true, true, u"59912/HH"_s, u"DL1ABC"_s, u"599 HH"_s},
      {'D', 0, true, false, u""_s, u"DL1ABC"_s, u"-   -"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    ExchangeRules rules;
    rules.typ = c.typ;
    rules.teilnahmeart = c.teilnahmeart;
    rules.dok = u"E12"_s;
    EXPECT_EQ(cabrilloExchange(c.text, c.sent, c.call, c.zweiteilig, rules).trimmed(), c.column);
  }
}

// The report column, a blank and the exchange column, each padded to its
// width or cut to it.
TEST_F(Formats, CabrilloExchangeColumnWidths) {
  ExchangeRules rules;
  rules.typ = 'D';
  EXPECT_EQ(cabrilloExchange(u"599001"_s, true, u"DL1ABC"_s, false, rules), u"599 001"_s + QString(14, u' '));
  EXPECT_EQ(cabrilloExchange(u"59"_s, false, u"DL1ABC"_s, false, rules), u"59   - "_s + QString(19, u' '));
  EXPECT_EQ(cabrilloExchange(u"599"_s + QString(30, u'9'), false, u"DL1ABC"_s, false, rules),
            u"599 "_s + QString(17, u'9') + QString(5, u' '));
  rules.typ = ctyp::arrl10m;  // narrow columns
  EXPECT_EQ(cabrilloExchange(u"599123456789"_s, true, u"DL1ABC"_s, false, rules), u"599 123456"_s);
}

class Edi : public Formats {
 protected:
  void vhfLog(std::uint8_t typ) {
    rec.Druckcaption = u"Nord-Contest"_s;
    rec.Kategorien[1].s = u"Einmann 2m"_s;
    header(typ, [](TContestKopf& k) {
      setShortText(k.Name, u"Aktivitätsabend"_s);
      k.DatumVon = oDates->DMYtoDate(7, 3, 2026);
      k.DatumBis = oDates->DMYtoDate(7, 3, 2026);
      setShortText(k.MLOC, u"JO53AN"_s);
      setShortText(k.TRX, u"IC-9700"_s);
      k.HoeheGrund = 12;
      k.HoeheNN = 85;
      k.EinMann.set(true);
      TdbContest::SetKopfBand(k, u"144MHz"_s);
      k.PunktepKm = 1;  // as the configuration presets it
    });
    add({.call = u"DL2XYZ"_s, .band = u'k', .mode = u"SSB"_s, .rsts = u"59 001"_s, .rstr = u"59 012/B05"_s,
         .pkt = 312, .loc = u"JO31AB"_s, .km = 312, .dok = u"B05"_s, .hhmm = 1800, .dxcc = u"DL"_s});
    add({.call = u"DKØXX"_s, .band = u'k', .mode = u"CW"_s, .rsts = u"599002"_s, .rstr = u"599044"_s, .pkt = 95,
         .loc = u"JO40AA"_s, .km = 95, .dok = u"X;Y"_s, .hhmm = 1805, .dxcc = u"DL"_s});
    add({.call = u"OK1ABC"_s, .band = u'l', .mode = u"FM"_s, .rsts = u"59 003"_s, .rstr = u"59 007"_s, .pkt = 480,
         .loc = u"JO70XX"_s, .km = 480, .hhmm = 1810, .dxcc = u"OK"_s});
    // Without a country prefix: the Nord-Contest's head counts it as a
    // prefix of its own, the VHF contest's as no country.
    add({.call = u"SP1AB"_s, .band = u'k', .mode = u"FT8"_s, .rsts = u"-10004"_s, .rstr = u"-12"_s, .pkt = 510,
         .loc = u"JO73AA"_s, .km = 510, .hhmm = 1815});
    add({.call = u"DL9QX"_s, .band = u'k', .mode = u"HELL"_s, .rsts = u"599005"_s, .rstr = u"599006"_s, .pkt = 5,
         .loc = u"JO30AA"_s, .km = 5, .hhmm = 1820, .dxcc = u"DL"_s});
    // Without a date: first in key order, with an empty date field.
    add({.call = u"DL7NO"_s, .band = u'k', .mode = u"CW"_s, .rsts = u"599006"_s, .rstr = u"599008"_s, .pkt = 250,
         .loc = u"JO62AA"_s, .km = 250, .dok = u"D01"_s, .day = 0, .hhmm = 1900, .dxcc = u"DL"_s});
    // The header's totals are the log's: every contact scores its distance.
    setTotals(1652, 3, 3, 1, 0, 6);
  }

  // An EDI job whose form is confirmed as it opens.
  QStringList ediJob(QChar band = QChar()) {
    whenFormShows<Tuhfteilnehmer>([](Tuhfteilnehmer* form) { click(form->btnok); });
    EXPECT_TRUE(runJob(eDruckContest_EDI, path(u"log.EDI"_s), band));
    return lines(read(oAlleRout->target().DateiName));
  }
};

TEST_F(Edi, GoldenFilesOfTwoContests) {
  for (const std::uint8_t typ : {std::uint8_t('0'), std::uint8_t('e')}) {
    SCOPED_TRACE(typ);
    qso = &taggedQso;
    qso->LeereTabelle(false);
    vhfLog(typ);
    QFile::remove(QDir(oSetups->DirTemp()).filePath(u"editemp.txt"_s));
    ediJob();
    const QByteArray bytes = read(oAlleRout->target().DateiName);
    expectGolden(bytes, typ == '0' ? u"log_vhf.EDI"_s : u"log_nord.EDI"_s);

    // Read back: the head's counts are those of the contact lines.
    const rd::Edi edi = rd::readEdi(bytes);
    EXPECT_EQ(edi.faults, QStringList());
    EXPECT_EQ(edi.head.value(u"PCall"_s), u"DL1ABC/P"_s);
    EXPECT_EQ(edi.head.value(u"CQSOs"_s), u"%1;1"_s.arg(edi.records.size()));
    EXPECT_EQ(edi.head.value(u"CQSOP"_s), QString::number(edi.pointSum()));
    QStringList calls;
    for (const QStringList& r : edi.records) calls << r[2];
    EXPECT_EQ(calls, (QStringList{u"DL7NO"_s, u"DL2XYZ"_s, u"DK0XX"_s, u"OK1ABC"_s, u"SP1AB"_s, u"DL9QX"_s}));
  }
}

// A duplicate in a 2 m log is listed with no points and REG1TEST's mark
// "D", so that the points of the lines add up to the head's; also when the
// duplicate kept points from before it was marked.
TEST_F(Edi, ADuplicateScoresNothing) {
  for (const std::uint16_t kept : {std::uint16_t(0), std::uint16_t(312)}) {
    SCOPED_TRACE(kept);
    qso = &taggedQso;
    qso->LeereTabelle(false);
    vhfLog('0');
    add({.call = u"DL2XYZ"_s, .band = u'k', .mode = u"SSB"_s, .rsts = u"59 007"_s, .rstr = u"59 013/B05"_s,
         .pkt = kept, .loc = u"JO31AB"_s, .km = 312, .dok = u"B05"_s, .hhmm = 1830, .dxcc = u"DL"_s,
         .doppelt = true});
    const QStringList l = ediJob(u'k');
    const rd::Edi file = rd::readEdi(read(oAlleRout->target().DateiName));
    EXPECT_EQ(file.faults, QStringList());
    EXPECT_EQ(file.head.value(u"CQSOP"_s), u"1172"_s);
    EXPECT_EQ(file.pointSum(), 1172);
    EXPECT_TRUE(l.contains(u"260307;1830;DL2XYZ;1;59;007;59;013;;JO31AB;0;;;;D"_s));
    for (const QStringList& r : file.records) EXPECT_EQ(r[14], r[1] == u"1830" ? u"D"_s : u""_s);
  }
}

// The station form chooses the band the category names, however it is
// spelt, the highest when it names two; a band of another word or number
// is none.
TEST_F(Edi, TheCategoryChoosesTheBand) {
  const struct {
    QString kategorie, band;
  } cases[] = {
      {u"Einmann 2m"_s, u"145 MHz"_s},
      {u"C - 2 m (SSB/CW/FM)"_s, u"145 MHz"_s},
      {u"C: 144 MHz CW, SSB"_s, u"145 MHz"_s},
      {u"Sektion A - 144MHz"_s, u"145 MHz"_s},
      {u"A: bis 5 Watt Output VHF 2m"_s, u"145 MHz"_s},
      {u"Ausbildungscontest SSB,FM/2m"_s, u"145 MHz"_s},
      {u"D=70 cm CW, SSB, FM"_s, u"435 MHz"_s},
      {u"70cm_CW_SSB"_s, u"435 MHz"_s},
      {u"Sektion B - 432MHz"_s, u"435 MHz"_s},
      {u"Klasse G:23cm SSB/CW"_s, u"1,3 GHz"_s},
      {u"I: 2m,70cm SSB,CW"_s, u"435 MHz"_s},
      {u"Klasse 12m"_s, u""_s},
      {u"B: 5-50W Output"_s, u""_s},
      {u"Einmann"_s, u""_s},
  };
  vhfLog('e');
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kategorie.toStdString());
    rec.Kategorien[1].s = c.kategorie;
    QString chosen = u"(not shown)"_s;
    whenFormShows<Tuhfteilnehmer>([&](Tuhfteilnehmer* f) {
      chosen = f->pband->Text();
      click(f->btnok);
    });
    ASSERT_TRUE(runJob(eDruckContest_EDI, path(u"log.EDI"_s)));
    EXPECT_EQ(chosen, c.band);
    EXPECT_TRUE(lines(read(oAlleRout->target().DateiName)).contains(u"PBand="_s + c.band));
  }
}

// Where no category names the band, the station form still opens with
// it: the band of a band's file, else the contest's only band (the 2 m
// contests whose categories are classes of operators); a contest on
// several bands leaves the choice to the operator.
TEST_F(Edi, TheFileOrTheContestGivesTheBand) {
  const struct {
    std::uint8_t typ;
    QChar file;
    QString band;
  } cases[] = {
      {18, QChar(), u"145 MHz"_s},  // IARU-Region-1 145MHz Contest, "Single Operator"
      {12, QChar(), u"145 MHz"_s},  // the training contest on 2 m
      {14, u'l', u"435 MHz"_s},     // the VHF summer field day's 70 cm file
      {14, QChar(), u""_s},
  };
  vhfLog('e');
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.typ));
    header(c.typ, [](TContestKopf& k) { k.Teilnahmeart = 1; });
    oContestFkt->InitContestRec(rec, kopf, QChar(c.typ), false, 1);
    QString chosen = u"(not shown)"_s;
    whenFormShows<Tuhfteilnehmer>([&](Tuhfteilnehmer* f) {
      chosen = f->pband->Text();
      click(f->btnok);
    });
    ASSERT_TRUE(runJob(eDruckContest_EDI, path(u"log.EDI"_s), c.file));
    EXPECT_EQ(chosen, c.band);
    EXPECT_TRUE(lines(read(oAlleRout->target().DateiName)).contains(u"PBand="_s + c.band));
  }
}

TEST_F(Edi, PerBandFileHoldsItsBand) {
  vhfLog('0');
  const QStringList l = ediJob(u'k');
  EXPECT_TRUE(l.contains(u"[QSORecords;5]"_s));
  EXPECT_TRUE(l.contains(u"CQSOs=5;1"_s));
  const qsizetype start = l.indexOf(u"[QSORecords;5]"_s);
  EXPECT_EQ(l.size() - start - 1, 5);
  EXPECT_TRUE(l.filter(u"OK1ABC"_s).isEmpty());
}

TEST_F(Edi, PeriodAndResponsibleCall) {
  const struct {
    QString call, rcall;
    bool endDay;
    QString tdate;
  } cases[] = {
      {u"DL1ABC/P"_s, u"RCall=DL1ABC"_s, true, u"TDate=20260307;20260308"_s},
      {u"DL/PA3ABC"_s, u"RCall=DL/PA3ABC"_s, true, u"TDate=20260307;20260308"_s},
      {u"PA3ABC/DL/P"_s, u"RCall=PA3ABC"_s, false, u"TDate=0;0"_s},
  };
  vhfLog('0');
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call.toStdString());
    TContestKopf k = kopf.getRecKopf();
    setShortText(k.Call, c.call);
    k.DatumBis = c.endDay ? oDates->DMYtoDate(8, 3, 2026) : 0;
    kopf.setRec(k);
    const QStringList l = ediJob();
    EXPECT_TRUE(l.contains(c.rcall));
    EXPECT_TRUE(l.contains(c.tdate));
  }
}

// The AGCW contest: sections A, B and C, the exchange after the first
// slash, each contact's points as the log counts them; the address is
// stored from a contest other than the generic one.
TEST_F(Edi, AgcwContest) {
  vhfLog('8');
  add({.call = u"DL4AB"_s, .band = u'k', .mode = u"CW"_s, .rsts = u"599007"_s, .rstr = u"599009/AB/CD"_s,
       .pkt = 80, .loc = u"JO41AA"_s, .km = 80, .hhmm = 1830});
  whenFormShows<Tuhfteilnehmer>([](Tuhfteilnehmer* f) {
    QStringList sect;
    for (int i = 0; i < f->psect->Items()->Count(); ++i) sect << f->psect->Items()->Strings(i);
    EXPECT_EQ(sect, (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(f->pclub1->Text(), u"DARC"_s);  // no station values kept yet
    f->rname->SetText(QString());
    typeText(f->rname, u"Hans Meier"_s);
    click(f->cspeichern);
    click(f->btnok);
  });
  ASSERT_TRUE(runJob(eDruckContest_EDI, path(u"log.EDI"_s)));
  const QStringList l = lines(read(oAlleRout->target().DateiName));
  EXPECT_TRUE(l.contains(u"260307;1800;DL2XYZ;1;59;001;59;012;B05;JO31AB;312;;;;"_s));
  EXPECT_TRUE(l.contains(u"260307;1830;DL4AB;2;599;007;599;009;AB;JO41AA;80;;;;"_s));
  EXPECT_TRUE(l.contains(u";1900;DL7NO;2;599;006;599;008;;JO62AA;250;;;;"_s));
  EXPECT_EQ(oSetups->getEigDaten()->Name_, u"Hans Meier"_s);
}

TEST_F(Edi, StationForm) {
  vhfLog('0');
  ToSetupEigDaten& eig = *oSetups->getEigDaten();
  eig.VDOK = u"E12"_s;
  ASSERT_TRUE(writeTextFileLines(QDir(oSetups->DirTemp()).filePath(u"editemp.txt"_s),
                                 {u"VFDB"_s, u"Z99"_s, u"op@example.org"_s, u"50 W"_s, u"FT-991"_s, u"Dipol"_s},
                                 textfile::Encoding::Ansi));
  bool shown = false;
  whenFormShows<Tuhfteilnehmer>([&](Tuhfteilnehmer* f) {
    shown = true;
    EXPECT_EQ(f->Caption(), u"Quillory Contest"_s);
    QStringList sect, band;
    for (int i = 0; i < f->psect->Items()->Count(); ++i) sect << f->psect->Items()->Strings(i);
    EXPECT_EQ(sect, (QStringList{u"SINGLE"_s, u"MULTI"_s, u"Checklog"_s, u"LOW POWER"_s, u"6 HOURS"_s, u""_s}));
    QStringList freqnamen;
    oBaender->getListeFreqnamen(freqnamen);
    for (int i = 0; i < f->pband->Items()->Count(); ++i) band << f->pband->Items()->Strings(i);
    EXPECT_EQ(band, freqnamen);
    EXPECT_EQ(f->pclub1->Text(), u"VFDB"_s);  // from editemp.txt
    EXPECT_EQ(f->pclub2->Text(), u"E12"_s);   // type '0': the configuration's DOK
    EXPECT_EQ(f->rtrx->Text(), u"IC-9700"_s);
    EXPECT_EQ(f->rcoun->Text(), u""_s);
    EXPECT_EQ(f->rpoco->Text(), u"20095"_s);
    EXPECT_EQ(f->rcity->Text(), u"Hamburg"_s);
    EXPECT_EQ(f->psect->Text(), u"SINGLE"_s);
    saveScreen(f, u"output_edi_station_form"_s);
    f->rname->SetText(QString());
    typeText(f->rname, u"Hans Meier"_s);
    f->rcity->SetText(QString());
    typeText(f->rcity, u"Altona"_s);
    typeText(f->mope1, u"DL1AAA;DL2BBB"_s);
    f->rpower->SetText(QString());
    typeText(f->rpower, u"100 W"_s);
    f->rremarks->SetText(u"Zeile 1\nZeile 2"_s);
    click(f->CheckBoxDOK);
    click(f->cspeichern);
    click(f->btnok);
  });
  ASSERT_TRUE(runJob(eDruckContest_EDI, path(u"log.EDI"_s)));
  ASSERT_TRUE(shown);
  const QByteArray bytes = read(oAlleRout->target().DateiName);
  EXPECT_TRUE(bytes.contains("[Remarks]\r\nZeile 1\r\nZeile 2\r\n[QSORecords;6]\r\n"));
  const QStringList l = lines(bytes);
  EXPECT_TRUE(l.contains(u"RName=Hans Meier"_s));
  EXPECT_TRUE(l.contains(u"RCity=Altona"_s));
  EXPECT_TRUE(l.contains(u"MOpe1=DL1AAA;DL2BBB"_s));
  EXPECT_TRUE(l.contains(u"SPowe=100 W"_s));
  // mitdok: the DOK or the part after the slash in field 9.
  EXPECT_TRUE(l.contains(u"260307;1800;DL2XYZ;1;59;001;59;012;B05;JO31AB;312;;;;"_s));
  EXPECT_EQ(eig.Name_, u"Hans Meier"_s);
  EXPECT_EQ(eig.VOrt, u"20095 Altona"_s);
  QStringList gemerkt;
  ASSERT_TRUE(readTextFileLines(QDir(oSetups->DirTemp()).filePath(u"editemp.txt"_s), gemerkt));
  EXPECT_EQ(gemerkt, (QStringList{u"VFDB"_s, u"E12"_s, u"op@example.org"_s, u"100 W"_s, u"IC-9700"_s, u""_s}));

  // Closed without OK: the head is written all the same, without the DOK.
  whenFormShows<Tuhfteilnehmer>([](Tuhfteilnehmer* f) {
    click(f->CheckBoxDOK);
    closeWindow(f);
  });
  ASSERT_TRUE(runJob(eDruckContest_EDI, path(u"log.EDI"_s)));
  const QStringList ohne = lines(read(oAlleRout->target().DateiName));
  EXPECT_TRUE(ohne.contains(u"[REG1TEST;1]"_s));
  EXPECT_TRUE(ohne.contains(u"260307;1800;DL2XYZ;1;59;001;59;012;;JO31AB;312;;;;"_s));
}

// The responsible operator's country shows whole in its field.
TEST_F(Edi, StationFormShowsTheWholeCountry) {
  oSetups->getEigDaten()->VLand = u"Deutschland"_s;
  vhfLog('e');
  whenFormShows<Tuhfteilnehmer>([](Tuhfteilnehmer* f) {
    EXPECT_EQ(f->rcoun->Text(), u"Deutschland"_s);
    const QWidget* edit = widgetOf(f->rcoun);
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    // The text, the frame and the edit's own margin of two on each side.
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(f->rcoun->Text()) + 2 * frame + 4, edit->width());
    saveScreen(f, u"output_edi_station_form_country"_s);
    click(f->btnok);
  });
  ASSERT_TRUE(runJob(eDruckContest_EDI, path(u"log.EDI"_s)));
  EXPECT_TRUE(lines(read(oAlleRout->target().DateiName)).contains(u"RCoun=Deutschland"_s));
}

// Older logs keep ";" in their texts; EDI has no quoting, so it becomes a
// blank and every line keeps its fifteen fields.
TEST_F(Edi, ASemicolonShiftsNoField) {
  vhfLog('0');
  qso = &fixedQso;
  headerOn(&fixedQso);
  add({.call = u"DL9Q;X"_s, .band = u'k', .mode = u"CW"_s, .rsts = u"599;05"_s, .rstr = u"599006/A;B"_s, .pkt = 5,
       .loc = u"JO30A;"_s, .km = 5, .dok = u"X;Y"_s, .hhmm = 1820});
  whenFormShows<Tuhfteilnehmer>([](Tuhfteilnehmer* f) {
    click(f->CheckBoxDOK);
    click(f->btnok);
  });
  ASSERT_TRUE(runJob(eDruckContest_EDI, path(u"log.EDI"_s)));
  const QStringList l = lines(read(oAlleRout->target().DateiName));
  EXPECT_EQ(l.last(), u"260307;1820;DL9Q X;2;599;05;599;006;A B;JO30A;5;;;;"_s);
  EXPECT_EQ(l.last().count(u';'), 14);
}

// The head is written from a filled station, with no form anywhere: each
// field under its key, the DOK before the club, the remarks line by line.
// Without the station form a job writes the station as prefilled and
// counts it as not confirmed: no DOK in the lines, nothing stored.
TEST_F(Edi, HeadFromAFilledStationWithoutAWindow) {
  vhfLog('0');
  const Hook<EdiStationDialog>::Scope noForm(nullptr);
  EdiStation station;
  station.pcall = u"DL1ABC/P"_s;
  station.ploc = u"JO53AN"_s;
  station.padr1 = u"Hauptstraße 12"_s;
  station.padr2 = u"20095 Hamburg"_s;
  station.psect = u"SINGLE"_s;
  station.pband = u"145 MHz"_s;
  station.pclub2 = u"E12"_s;
  station.remail = u"dl1abc@example.org"_s;
  station.rname = u"Jürgen Weiß"_s;
  station.radr1 = u"Hauptstraße 12"_s;
  station.rpoco = u"20095"_s;
  station.rcity = u"Hamburg"_s;
  station.mope1 = u"DL1AAA;DL2BBB"_s;
  station.rtrx = u"FT-991"_s;
  station.rant = u"Dipol"_s;
  station.rpower = u"100 W"_s;
  station.rremarks = u"Zeile 1\nZeile 2"_s;
  TAlleRout& e = *oAlleRout;
  chooser.answer = path(u"station.EDI"_s);
  ASSERT_TRUE(e.InitDrucker(eDruckContest_EDI));
  ASSERT_TRUE(e.InitDatei(eDruckContest_EDI, &kopf, rec, QChar()));
  e.writeEdiHead(rec, &kopf, station, QChar());
  e.Entferne_Datei(rec);
  EXPECT_EQ(lines(read(path(u"station.EDI"_s))),
            (QStringList{u"[REG1TEST;1]"_s,        u"TName=Aktivitätsabend"_s,
                         u"TDate=20260307;20260307"_s, u"PCall=DL1ABC/P"_s,
                         u"PWWLo=JO53AN"_s,        u"PExch="_s,
                         u"PAdr1=Hauptstraße 12"_s, u"PAdr2=20095 Hamburg"_s,
                         u"PSect=SINGLE"_s,        u"PBand=145 MHz"_s,
                         u"PClub=E12"_s,           u"RName=Jürgen Weiß"_s,
                         u"RCall=DL1ABC"_s,        u"RAdr1=Hauptstraße 12"_s,
                         u"RAdr2="_s,              u"RPoCo=20095"_s,
                         u"RCity=Hamburg"_s,       u"RCoun=DL"_s,
                         u"RPhon="_s,              u"RHBBS=dl1abc@example.org"_s,
                         u"MOpe1=DL1AAA;DL2BBB"_s, u"MOpe2="_s,
                         u"STXEq=IC-9700"_s,       u"SPowe=100 W"_s,
                         u"SRXEq=FT-991"_s,        u"SAnte=Dipol"_s,
                         u"SAntH=12;85"_s,         u"CQSOs=6;1"_s,
                         u"CQSOP=1652"_s,          u"CWWLs=6;0;1"_s,
                         u"CWWLB=0"_s,             u"CExcs=3;0;1"_s,
                         u"CExcB="_s,              u"CDXCs=2;0;1"_s,
                         u"CDXCB=0"_s,             u"CToSc=1652"_s,
                         u"CODXC=SP1AB;JO73AA;510"_s, u"[Remarks]"_s,
                         u"Zeile 1"_s,             u"Zeile 2"_s,
                         u"[QSORecords;6]"_s}));

  const QString name = oSetups->getEigDaten()->Name_;
  ASSERT_TRUE(runJob(eDruckContest_EDI, path(u"log.EDI"_s)));
  const QStringList l = lines(read(oAlleRout->target().DateiName));
  EXPECT_TRUE(l.contains(u"PCall=DL1ABC/P"_s));
  EXPECT_TRUE(l.contains(u"PSect=SINGLE"_s));
  EXPECT_TRUE(l.contains(u"260307;1800;DL2XYZ;1;59;001;59;012;;JO31AB;312;;;;"_s));
  EXPECT_EQ(oSetups->getEigDaten()->Name_, name);
}

// The VHF CSV file of the same log: the contact without a date gets an
// empty date field, the others their day.
using VhfCsv = Edi;

TEST_F(VhfCsv, AContactWithoutADateHasAnEmptyDateField) {
  vhfLog('0');
  ASSERT_TRUE(runJob(eDruckContest_CSV_UKW, path(u"log.CSV"_s)));
  const QStringList l = lines(read(oAlleRout->target().DateiName));
  const auto zeile = [&](const QString& call) {
    for (const QString& z : l)
      if (z.section(u';', 2, 2) == call) return z;
    return QString();
  };
  EXPECT_TRUE(zeile(u"DL7NO"_s).startsWith(u";19:00;DL7NO;"_s)) << zeile(u"DL7NO"_s).toStdString();
  EXPECT_TRUE(zeile(u"DL2XYZ"_s).startsWith(u"07.03.2026;18:00;DL2XYZ;"_s)) << zeile(u"DL2XYZ"_s).toStdString();
}

}  // namespace
}  // namespace qy::test
