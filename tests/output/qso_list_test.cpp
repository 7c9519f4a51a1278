// The QSO lists as E-Log and CSV files: column widths, the columns of
// particular contest types, the total lines, and whole files of small logs
// against golden files, read back by column and by record.

#include "tests/fixtures/output/format_readers.h"
#include "tests/fixtures/prefix_fixture.h"
#include "tests/output/output_fixture.h"

namespace qy::test {
namespace {

// The fields of a CSV line; a field in double quotes may hold ";".
QStringList csvFields(const QString& line) { return readers::readCsv(cp1252::encode(line)).value(0); }

// The list writer runs on small logs, and the exact bytes it leaves in the file are checked. The
// three log builders fill rec, the header and the contacts. Where the list ends in totals they
// also set those on oAlleRout, because a direct run takes them from there and does not add up the
// contacts. runList then writes a list directly, while runJob goes through the list driver, which
// needs headerOn and setTotals first. Both ways are compared with the same golden files, so a
// changed golden file affects both kinds of test.
class QsoList : public OutputTest {
 protected:
  // The lines of a file without their line ends.
  static QStringList lines(const QByteArray& bytes) {
    // Latin-1 maps each byte to one character. "a CR LF b CR LF" splits into a, b and an empty
    // rest, which is taken off below; an empty file gives an empty list.
    QStringList result = QString::fromLatin1(bytes).split(u"\r\n"_s);
    EXPECT_EQ(result.takeLast(), u""_s);  // every line ends with CR LF
    return result;
  }
  // The lines of an E-Log list of the log, without the five blanks.
  QStringList eLogList() {
    const QString file = path(u"liste.ALL"_s);
    // EXPECT, since ASSERT returns without a value and cannot stand in a function that returns a
    // list.
    EXPECT_TRUE(runList(eDruckContest_EListe, file));
    QStringList result = lines(read(file));
    for (QString& line : result) {
      EXPECT_TRUE(line.startsWith(u"     "_s)) << line.toStdString();
      line.remove(0, 5);
    }
    return result;
  }

  // Five contacts entered out of order, with two multiplier columns, DOK and DXCC. The lists have
  // to sort them by day and time, not by band or by order of entry: DL9NOD, OE3ABC, DL2XYZ, DKØXX,
  // PA/DL1ZZZ/P.
  void dokContest() {
    rec.Druckcaption = u"DOK-Contest"_s;
    rec.cMultiName = u"DOK"_s;
    rec.cmulti2name = u"DXCC"_s;
    rec.MultiSet.include(4);
    setHeader('D');
    qso = &fixedQso;  // older logs keep ";" in their texts
    add({.call = u"DL2XYZ"_s, .band = u'c', .mode = u"CW"_s, .rsts = u"599001"_s, .rstr = u"599012"_s, .pkt = 1,
         .multi = u"B05"_s, .multi2 = u"DL"_s, .hhmm = 712});
    add({.call = u"OE3ABC"_s, .band = u'e', .mode = u"SSB"_s, .rsts = u"59 002"_s, .rstr = u"59 104"_s, .pkt = 3,
         .multi2 = u"OE"_s, .hhmm = 705});
    // The Ø comes out as the digit 0 in the files. The ";" in the received exchange is the CSV
    // separator and forces that field to be quoted.
    add({.call = u"DKØXX"_s, .band = u'l', .mode = u"FM"_s, .rsts = u"59 003"_s, .rstr = u"59 007;X"_s, .pkt = 12,
         .multi = u"Z99"_s, .multi2 = u"DL"_s, .hhmm = 730});
    // Day 8 puts this contact last although its time, 0001, is the earliest. The double quote in
    // the exchange has to survive the quoting of CSV.
    add({.call = u"PA/DL1ZZZ/P"_s, .band = u'j', .mode = u"RTTY"_s, .rsts = u"599004"_s, .rstr = u"599021\"A"_s,
         .pkt = 2, .multi2 = u"PA"_s, .day = 8, .hhmm = 1});
    // Day 0 sorts before all the other contacts.
    add({.call = u"DL9NOD"_s, .band = u'b', .mode = u"CW"_s, .rsts = u"599005"_s, .rstr = u"599077"_s, .pkt = 1,
         .multi = u"F11"_s, .multi2 = u"DL"_s, .day = 0});
    TAlleRout& e = *oAlleRout;
    // The column totals 12 and 5 add up to the 17 multipliers, so the E-Log list shows them as a
    // formula: (12 + 5) x 340 = 5780. The column with 0 is left out of it.
    e.totals().zcmultiges = 12;
    e.totals().zcmulti2ges = 0;
    e.totals().zcmulti3ges = 5;
    e.totals().pktges = 340;
    e.totals().multges = 17;
  }

  // Contacts heard rather than made: call2 holds the second station of each. No multiplier set is
  // given, and the total of 3 is the sum of the points 1 and 2.
  void listeningLog() {
    rec.Druckcaption = u"SWL-Contest"_s;
    rec.SWLMode = true;
    setHeader('S');
    add({.call = u"DL2XYZ"_s, .band = u'e', .mode = u"SSB"_s, .rsts = u"59 012/B05/LONG"_s, .rstr = u"57 004"_s,
         .pkt = 1, .call2 = u"OE3ABC"_s, .hhmm = 900});
    add({.call = u"F5ÄB"_s, .band = u'l', .mode = u"CW"_s, .rsts = u"599 7"_s, .rstr = u"579 81"_s, .pkt = 2,
         .call2 = u"ON4XX"_s, .hhmm = 915});
    oAlleRout->totals().pktges = 3;
  }

  // A Swiss station's log. One DOK holds the separator, "X;Y", and the last contact has none, so
  // quoted and empty fields are both covered.
  void vhfContest() {
    rec.Druckcaption = u"UKW-Contest: Test"_s;
    setHeader('0', [](TContestKopf& k) {
      setShortText(k.Call, u"HB9ABC"_s);
      setShortText(k.ODXLoc, u"JN47AB"_s);
    });
    qso = &fixedQso;
    add({.call = u"DL1XYZ"_s, .band = u'k', .mode = u"CW"_s, .rsts = u"599001"_s, .rstr = u"599012/"_s, .pkt = 312,
         .loc = u"JO31AB"_s, .km = 312, .dok = u"B05"_s, .hhmm = 1400});
    add({.call = u"OK1ABC"_s, .band = u'l', .mode = u"SSB"_s, .rsts = u"59 002"_s, .rstr = u"57 044"_s, .pkt = 480,
         .loc = u"JO70XX"_s, .km = 480, .dok = u"X;Y"_s, .hhmm = 1410});
    add({.call = u"HB9ØZZ"_s, .band = u'k', .mode = u"FM"_s, .rsts = u"59 003"_s, .rstr = u"59 1"_s, .pkt = 12,
         .loc = u"JN47CD"_s, .km = 12, .hhmm = 1420});
  }
};

TEST_F(QsoList, WidthsOfAShortLogWithoutPoints) {
  rec.Druckcaption = u"Test"_s;
  rec.cMultiName = u"DOK"_s;
  rec.cmulti2name = u"LONGNAME"_s;
  // No points are given, so they count as 0 and need one character. The five characters of "B05XY"
  // outgrow the caption "DOK", while "LONGNAME" outgrows "DL": each column takes the longer of the
  // two.
  add({.call = u"DL1A"_s, .band = u'e', .mode = u"CW"_s, .rsts = u"599"_s, .rstr = u"599"_s, .multi = u"B05XY"_s,
       .multi2 = u"DL"_s});
  oAlleRout->Liste_GetSpaltenbreiten(rec, qso);
  TAlleRout& e = *oAlleRout;
  EXPECT_EQ(e.widths().MaxCall, 8);
  EXPECT_EQ(e.widths().MaxRSTs, 9);
  EXPECT_EQ(e.widths().MaxRSTr, 9);
  EXPECT_EQ(e.widths().MaxPkt, 1);
  EXPECT_EQ(e.widths().MaxCMulti, 6);   // its longest value and one blank
  EXPECT_EQ(e.widths().MaxCMulti2, 9);  // its caption and one blank
  EXPECT_EQ(e.widths().MaxCMulti3, 1);  // no third column

  const QString file = path(u"kurz.CSV"_s);
  ASSERT_TRUE(runList(eDruckContest_CSV, file));
  EXPECT_EQ(lines(read(file)),
            (QStringList{u"DATE  ;UTC ;CALL    ;BAND;MODE  ;SENT     ;RCVD     ;DOK   ;LONGNAME ;P"_s,
                         u"07.03.2026;12:00;DL1A    ;20;CW;599      ;599      ;B05XY ;DL       ;0"_s}));

  // Points of three digits get the caption "Pkt".
  add({.call = u"DL1B"_s, .band = u'e', .mode = u"CW"_s, .pkt = 120});
  // The widths follow the log as it stands at the call, so they are measured again after the new
  // contact.
  e.Liste_GetSpaltenbreiten(rec, qso);
  EXPECT_EQ(e.widths().MaxPkt, 3);
  ASSERT_TRUE(runList(eDruckContest_CSV, file));
  EXPECT_TRUE(lines(read(file)).first().endsWith(u";Pkt"_s));
}

TEST_F(QsoList, ColumnsOfContestTypes) {
  // The part of the head and of the contact line that all types share; only what follows the
  // received exchange depends on the type.
  const QString head = u"Nr    DATE   UTC  CALL     BAND MODE   SENT      RCVD      "_s;
  const QString line = u"    1 070326 1200 DL2XYZ   20   CW     599 001   599 012   "_s;
  const struct {
    std::uint8_t typ;
    QString name, qth;
    // Goes into slot 3 of the list of allowed calls for type 'k'. The other types leave it empty.
    QString erlaubt;  // a listed call of the third multiplier column
    QString headEnd, lineEnd;
  } cases[] = {
      {23, {}, {}, {}, u"   km  P"_s, u"   57  5"_s},
      {'I', u"Hans"_s, u"Kiel"_s, {}, u"P Name/QTH"_s, u"5 Hans/Kiel"_s},
      {'l', u"Hans"_s, {}, {}, u"P Name/QTH"_s, u"5 Hans"_s},
      {'l', {}, u"Kiel"_s, {}, u"P Name/QTH"_s, u"5"_s},
      {'0', {}, {}, {}, u"P Loc"_s, u"5 JO31AB"_s},
      {'k', {}, {}, u"DL2XYZ"_s, u"QCWA    P"_s, u"DL2XYZ  5"_s},
      {'k', {}, {}, u"DK0AA"_s, u"QCWA    P"_s, u"        5"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typ);
    // Contacts of the case before would otherwise move the line at index 3 and its number 1.
    qso->LeereTabelle(false);
    rec = TContestRec();
    rec.Druckcaption = u"Typ"_s;
    if (c.typ == 'k') {
      rec.cmulti3name = u"QCWA"_s;
      // Slot 2 stays unset, so the hit in slot 3 is found only if the search goes on past a gap.
      // In the last case both slots hold DK0AA, and DL2XYZ is not printed although the contact has
      // it as its multi3.
      rec.CallMultiErlaubtArray[1] = u"DK0AA"_s;
      rec.CallMultiErlaubtArray[3] = c.erlaubt;
    }
    setHeader(c.typ);
    add({.call = u"DL2XYZ"_s, .band = u'e', .mode = u"CW"_s, .rsts = u"599001"_s, .rstr = u"599012"_s, .pkt = 5,
         .multi3 = c.typ == 'k' ? u"DL2XYZ"_s : QString(), .loc = u"JO31AB"_s, .km = 57, .name = c.name,
         .qth = c.qth});
    const QStringList list = eLogList();
    // Stops before the indexes below run past the end of a list that is too short.
    ASSERT_GE(list.size(), 4);
    EXPECT_EQ(list[2], head + c.headEnd);
    EXPECT_EQ(list[3], line + c.lineEnd);
  }
}

TEST_F(QsoList, TotalLines) {
  const struct {
    const char* what;
    int multiSet;  // 0: none
    // nMultiMal prints the points alone, 1234, despite 9 multipliers; multiSindPunkte prints the 9
    // alone. multiMalPunkteProBand multiplies band by band from the header's additional record and
    // ignores both totals.
    bool nMultiMal, multiMalPunkteProBand, multiSindPunkte;
    std::uint8_t typ;
    // The three column totals, the points and the multipliers. The columns are shown only when
    // they add up to mult; otherwise mult stands alone, as 27 x 15 = 405. A mult of 0 does not
    // wipe out the points: 340 stays 340.
    std::int32_t zc1, zc2, zc3, pkt, mult;
    // The first line is this many blanks, but at least one. The others are set flush right to it,
    // as the 30 characters of the formula case show, and are not cut when they are longer.
    int width;
    QStringList lines;
  } cases[] = {
      {"formula", 4, false, false, false, 'D', 12, 0, 5, 340, 17, 30,
       {u"                              "_s, u"     (   12 +     5) x     340"_s, u" "_s,
        u"                   5780 Punkte"_s}},
      {"no column totals", 4, false, false, false, 'D', 0, 0, 0, 340, 0, 10,
       {u"          "_s, u"  x     340"_s, u" "_s, u"    340 Punkte"_s}},
      // The WAE contest weighs its first bands' multipliers: the column
      // counts 9 of them, the total is made with 27.
      {"multipliers the columns do not add up to", 4, false, false, false, 3, 9, 0, 0, 15, 27, 0,
       {u" "_s, u" (   27) x      15"_s, u" "_s, u"    405 Punkte"_s}},
      {"points only", 0, false, false, false, 'D', 3, 0, 0, 1234, 9, 20,
       {u"                    "_s, u"         1234 Punkte"_s}},
      {"multipliers times nothing", 4, true, false, false, 'D', 3, 0, 0, 1234, 9, 0, {u" "_s, u"   1234 Punkte"_s}},
      {"multipliers are points", 4, false, false, true, 'D', 3, 0, 0, 1234, 9, 0, {u" "_s, u"      9 Punkte"_s}},
      {"per band", 4, false, true, false, 'D', 3, 0, 0, 1234, 9, 0, {u" "_s, u"     66 Punkte"_s}},
      {"postcode areas", 4, false, false, false, '5', 4, 0, 0, 50, 4, 0,
       {u" "_s, u" (    4) x      50"_s, u" "_s, u"    200 Punkte"_s, u"      4 PLZ-Bereiche"_s}},
  };
  TContestKopfZus zus;
  zeroRecord(zus);
  // Two bands far apart in the record: 3 x 10 + 4 x 9 = 66, the result of the case "per band".
  zus.datzusMulti[0] = 3;
  zus.datzusPunkte[0] = 10;
  zus.datzusMulti[99] = 4;
  zus.datzusPunkte[99] = 9;
  kopfZus.setRec(zus);
  TAlleRout& e = *oAlleRout;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    rec = TContestRec();
    if (c.multiSet) rec.MultiSet.include(std::uint8_t(c.multiSet));
    rec.nMultiMal = c.nMultiMal;
    rec.MultiMalPunkteProBand = c.multiMalPunkteProBand;
    rec.MultiSindPunkte = c.multiSindPunkte;
    setHeader(c.typ);
    e.totals().zcmultiges = c.zc1;
    e.totals().zcmulti2ges = c.zc2;
    e.totals().zcmulti3ges = c.zc3;
    e.totals().pktges = c.pkt;
    e.totals().multges = c.mult;
    const QString file = path(u"ende.ALL"_s);
    // The same name serves every case, so each run has to replace the file of the one before.
    chooser.answer = file;
    ASSERT_TRUE(e.InitDrucker(eDruckContest_EListe));
    // The expected lines say "Punkte" all the same.
    e.target().englisch = true;
    ASSERT_TRUE(e.InitDatei(eDruckContest_EListe, &kopf, rec, QChar()));
    e.Liste_DruckeEnde_Papier_ELog(c.width, rec, &kopf, &kopfZus);
    // The output is ended before the file is read; despite the name, the file stays on the disk.
    e.Entferne_Datei(rec);
    QStringList expected;
    for (const QString& l : c.lines) expected << u"     "_s + l;
    EXPECT_EQ(lines(read(file)), expected);
  }
}

TEST_F(QsoList, DokContestFiles) {
  dokContest();
  ASSERT_TRUE(runList(eDruckContest_EListe, path(u"dok.ALL"_s)));
  expectGolden(read(path(u"dok.ALL"_s)), u"dok_contest.ALL"_s);
  ASSERT_TRUE(runList(eDruckContest_CSV, path(u"dok.CSV"_s)));
  const QByteArray csv = read(path(u"dok.CSV"_s));
  expectGolden(csv, u"dok_contest.CSV"_s);
  // An exchange holding ";" or a double quote stays one field.
  const QStringList rows = lines(csv);
  // Ten fields in the head as well, so an unquoted ";" would show up as an eleventh.
  for (const QString& row : rows) EXPECT_EQ(csvFields(row).size(), 10) << row.toStdString();
  // Row 0 is the head, so row 4 is the fourth contact in time. The report is padded to three
  // characters before the blank, which makes two blanks after "59", and the field is padded to the
  // column width.
  EXPECT_EQ(csvFields(rows[4])[6], u"59  007;X "_s);
  EXPECT_EQ(csvFields(rows[5])[6], u"599 021\"A "_s);

  // Both read back: a record, or a row under the column head, per contact.
  const QStringList calls{u"DL9NOD"_s, u"OE3ABC"_s, u"DL2XYZ"_s, u"DK0XX"_s, u"PA/DL1ZZZ/P"_s};
  const QList<QStringList> records = readers::readCsv(csv);
  // The head and one record per contact: the CSV file has no total lines.
  ASSERT_EQ(records.size(), 1 + calls.size());
  for (qsizetype i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(records[1 + i][2].trimmed(), calls[i]);
    EXPECT_EQ(records[1 + i][9].trimmed(), QString::number(QList<int>{1, 3, 1, 12, 2}[i]));
  }
  const QStringList list = eLogList();
  // The column head is the third line and the contacts follow it; the total lines after them are
  // kept out of the table.
  const readers::Table table = readers::readColumns(list[2], list.mid(3, calls.size()));
  EXPECT_EQ(table.captions, (QStringList{u"Nr"_s, u"DATE"_s, u"UTC"_s, u"CALL"_s, u"BAND"_s, u"MODE"_s, u"SENT"_s,
                                         u"RCVD"_s, u"DOK"_s, u"DXCC"_s, u"P"_s}));
  ASSERT_EQ(table.rows.size(), calls.size());
  // "Nr" numbers the lines 1, 2, 3 ..., whatever numbers the contacts
  // have; the serial numbers sent stand in the sent column.
  const QStringList sent{u"599 005"_s, u"59  002"_s, u"599 001"_s, u"59  003"_s, u"599 004"_s};
  for (qsizetype i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(table.rows[i][0], QString::number(i + 1));
    EXPECT_EQ(table.rows[i][6], sent[i]);
    EXPECT_EQ(table.rows[i][3], calls[i]);
    // The E-Log list has "Nr" in front, so its column 10 is the CSV file's column 9.
    EXPECT_EQ(table.rows[i][10], records[1 + i][9].trimmed());
  }
  EXPECT_EQ(table.rows[3][7], u"59  007;X"_s);
  EXPECT_TRUE(list.last().endsWith(u" 5780 Punkte"_s));
}

TEST_F(QsoList, ListeningLogFiles) {
  listeningLog();
  ASSERT_TRUE(runList(eDruckContest_EListe, path(u"swl.ALL"_s)));
  expectGolden(read(path(u"swl.ALL"_s)), u"listening_log.ALL"_s);
  ASSERT_TRUE(runList(eDruckContest_CSV, path(u"swl.CSV"_s)));
  expectGolden(read(path(u"swl.CSV"_s)), u"listening_log.CSV"_s);
}

TEST_F(QsoList, VhfCsvFiles) {
  vhfContest();
  ASSERT_TRUE(runList(eDruckContest_CSV_UKW, path(u"vhf.CSV"_s)));
  const QByteArray csv = read(path(u"vhf.CSV"_s));
  expectGolden(csv, u"vhf.CSV"_s);
  for (const QString& row : lines(csv)) EXPECT_EQ(csvFields(row).size(), 12) << row.toStdString();
  // The last argument asks for the Swiss form, which has nine fields a row instead of twelve.
  ASSERT_TRUE(runList(eDruckContest_CSV_UKW, path(u"vhf_ch.CSV"_s), true));
  const QStringList schweiz = lines(read(path(u"vhf_ch.CSV"_s)));
  expectGolden(read(path(u"vhf_ch.CSV"_s)), u"vhf_schweiz.CSV"_s);
  // The first line is left out of the count and is checked by the golden file alone.
  for (const QString& row : schweiz.mid(1)) EXPECT_EQ(csvFields(row).size(), 9) << row.toStdString();
}

// The list driver, run as the configuration runs a job, writes the same
// files from the header's totals; a Swiss station of the VHF contest is
// found by its call.
TEST_F(QsoList, TheListDriverWritesTheSameFiles) {
  dokContest();
  headerOn(&fixedQso);
  // Points, multipliers and the three column totals, the same numbers as in dokContest.
  setTotals(340, 17, 12, 0, 5);
  ASSERT_TRUE(runJob(eDruckContest_EListe, path(u"d.ALL"_s)));
  expectGolden(read(path(u"d.ALL"_s)), u"dok_contest.ALL"_s);
  ASSERT_TRUE(runJob(eDruckContest_CSV, path(u"d.CSV"_s)));
  expectGolden(read(path(u"d.CSV"_s)), u"dok_contest.CSV"_s);

  // listeningLog sets only part of the record and does not choose a table, so the DOK contest's
  // multiplier set and fixedQso would otherwise remain in use.
  rec = TContestRec();
  qso = &taggedQso;
  listeningLog();
  headerOn(&taggedQso);
  setTotals(3, 0);
  ASSERT_TRUE(runJob(eDruckContest_EListe, path(u"s.ALL"_s)));
  expectGolden(read(path(u"s.ALL"_s)), u"listening_log.ALL"_s);
  ASSERT_TRUE(runJob(eDruckContest_CSV, path(u"s.CSV"_s)));
  expectGolden(read(path(u"s.CSV"_s)), u"listening_log.CSV"_s);
}

TEST_F(QsoList, TheListDriverFindsASwissStation) {
  // The driver needs the prefix tables to tell the country from the call HB9ABC.
  ASSERT_TRUE(loadPrefixFixture());
  ASSERT_TRUE(loadPrefixFixture(u"prefix_tables_alps.txt"_s));
  vhfContest();
  headerOn(&fixedQso);
  ASSERT_TRUE(runJob(eDruckContest_CSV_UKW, path(u"v.CSV"_s)));
  expectGolden(read(path(u"v.CSV"_s)), u"vhf.CSV"_s);
  TContestKopf k = kopf.getRecKopf();
  // The call alone does not decide: the same log gave the ordinary file above and gives the Swiss
  // one only with this header switch set.
  k.stdInsideDL_ukwndlDOK.set(true);
  kopf.setRec(k);
  ASSERT_TRUE(runJob(eDruckContest_CSV_UKW, path(u"v.CSV"_s)));
  expectGolden(read(path(u"v.CSV"_s)), u"vhf_schweiz.CSV"_s);
}

}  // namespace
}  // namespace qy::test
