// ADIF import without the dialog: the records and tags of a file, the
// assignment of tags to the log's fields, the value of a field, the mode,
// band and period tests, and records stored through the save of a typed
// contact.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "contest/log/cont_log_alle.h"
#include "contest/records/multi_typ.h"
#include "controls/message_forms/message_controllers.h"
#include "controls/message_forms/message_form.h"
#include "logwindow/model/adif_import.h"
#include "logwindow/model/adif_import_reader.h"
#include "platform/sqlite/connection.h"
#include "refdata/bands/baender.h"
#include "storage/database/sql_database.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tests/fixtures/prefix_fixture.h"
#include "tests/fixtures/windows/window_driver.h"
#include "tests/logwindow/multiplier_test_fixture.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;

class AdifImportTest : public MultiplierTest {
 protected:
  AdifImportTest() { EXPECT_TRUE(loadPrefixFixture()); }

  // A file of that text in the test's folder.
  QString adifFile(const QString& text, const QString& name = u"log.adi"_s) {
    const QString pathOf = QDir(testDir()).filePath(name);
    QFile f(pathOf);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
    return pathOf;
  }
  QString testDir() const { return home.path(); }

  // One band, CW only, DXCC multipliers, serial numbers over the log sent
  // and received, a call once per band.
  TContestRec numberRules() {
    TContestRec r = rules(u"b"_s, {mt::dxcc});
    r.ZweitRSTs = mt::serialOverLog;
    r.ZweitRSTr = mt::serialOverLog;
    r.ModeArray[2].clear();
    r.Callbegrenzung = CallBand;
    return r;
  }

  // A stored contact as one line of its fields.
  QStringList listedRows() const {
    QStringList z;
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    for (bool f = t.Erste(keyNummer, eDBLimitCache); f; f = t.Naechste(true, true))
      z << QStringList{t.clCALL(), QString(t.clBandcode()), t.clMode(), oDates->DateToDateString(t.clDatum(), u"dd.mm.yyyy"_s),
                       oDates->TimeToTimeString(t.clZeit(), u"hh:mm"_s), QString::number(t.cllfdNummer()),
                       QString::number(t.clNrAufBand()), QString::number(t.clNrAufMode()), t.clRSTs(),
                       t.clRSTr(), QString::number(t.clPkt()), t.clDXCC()}
                  .join(u" | "_s);
    return z;
  }

  QTemporaryDir home;
};

// The file's tags against the log's fields: the known ones assigned (DOK
// and LOC from DARC_DOK and GRIDSQUARE, whatever the caption's case), the
// own station's and the comment never listed, the rest left over.
TEST_F(AdifImportTest, TagsAssignedToFields) {
  TContestRec r;
  r.RST2caption = u"dok"_s;
  r.RST3caption = u"Loc"_s;
  AdifImportFile d(r, u'x');
  QStringList leftX, rightX;
  const QString pathOf = adifFile(
      u"<EOH>\n<call:5>f5abc <darc_dok:3>b36 <gridsquare:6>jo62qm <Comment:2>hi <my_gridsquare:4>JO62 "
      "<station_callsign:5>DL1AB <qso_date_off:8>20240115 <time_off:4>1000 <app_x:1>1 <freq_rx:5>3.520 <eor>\n"
      "<CALL:5>G4ABC <APP_X:1>2 <EOR>\n"_s);
  EXPECT_TRUE(d.LadeListeLinks(pathOf, leftX, rightX));
  EXPECT_EQ(leftX, (QStringList{u"APP_X"_s, u"FREQ_RX"_s}));
  EXPECT_EQ(rightX, (QStringList{u"CALL (CALL)"_s, u"QSO_DATE"_s, u"TIME_ON"_s, u"RST_SENT"_s, u"RST_RCVD"_s, u"BAND"_s,
                                 u"FREQ"_s, u"MODE"_s, u"dok (DARC_DOK)"_s, u"Loc (GRIDSQUARE)"_s, u"SRX"_s,
                                 u"SRX_STRING"_s, u"STX"_s, u"STX_STRING"_s}));
  ASSERT_TRUE(d.tsadifdatei);
  EXPECT_EQ(d.tsadifdatei->size(), 2);

  // Nothing assigned: false, the right list as it was given.
  QStringList left2, right2{u"CALL (XCALL)"_s};
  EXPECT_FALSE(d.LadeListeLinks(adifFile(u"<XCALL:5>F5ABC<EOR>"_s, u"b.adi"_s), left2, right2));
  EXPECT_EQ(left2, QStringList());
  EXPECT_EQ(right2, QStringList{u"CALL (XCALL)"_s});
}

// Tags come from the fields of records that give a value: not from the
// header text of a file without "<EOH>", not from words written like
// tags inside a comment, not from a field left empty, which would take
// the field another tag is meant for.
TEST_F(AdifImportTest, TagsOnlyFromFieldsOfRecordsThatGiveAValue) {
  AdifImportFile d{TContestRec(), u'x'};
  QStringList left, right;
  EXPECT_TRUE(d.LadeListeLinks(
      adifFile(u"Field logger export <ADIF_VER:5>3.1.4 <PROGRAMID:7>FieldLg <CREATED_TIMESTAMP:15>20240115 101010\n"
               "<CALL:5>F5ABC <SRX_STRING:0> <APP_FIELDLOG_MBR:4>1234 <COMMENT:23>nice <GRIN> S5 <S5> too <EOR>\n"
               "<CALL:5>G4ABC <SRX_STRING:0> <APP_FIELDLOG_MBR:4>2345 <EOR>\n"_s),
      left, right));
  EXPECT_EQ(left, QStringList{u"APP_FIELDLOG_MBR"_s});
  EXPECT_EQ(right.filter(u"("_s), QStringList{u"CALL (CALL)"_s});
  ASSERT_TRUE(d.tsadifdatei);
  EXPECT_EQ(d.tsadifdatei->front().value(u"COMMENT"_s), u"NICE <GRIN> S5 <S5> TOO"_s);
}

TEST_F(AdifImportTest, AMissingFileReadsNothing) {
  AdifImportFile d{TContestRec(), u'x'};
  QStringList leftX{u"X"_s}, rightX;
  EXPECT_FALSE(d.LadeListeLinks(QDir(testDir()).filePath(u"fehlt.adi"_s), leftX, rightX));
  EXPECT_FALSE(d.tsadifdatei);
  EXPECT_TRUE(leftX.isEmpty());
  EXPECT_EQ(rightX.size(), 12);
  ASSERT_EQ(presenter.messages.size(), 1);
  EXPECT_EQ(presenter.messages[0].text, u"Datei existiert nicht"_s);
}

// A file that cannot be imported whole, chosen for the import: the reason
// is shown, nothing is read.
TEST_F(AdifImportTest, AFileThatCannotBeImportedIsNotRead) {
  const QByteArray bytes = "<EOH>\r\n<CALL:5>F5ABC <EOR>\r\n" + QByteArray("<CALL:6>G4\0ABC <EOR>\r\n", 22);
  AdifImportFile d{TContestRec(), u'x'};
  QFile f(QDir(testDir()).filePath(u"cut.adi"_s));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  f.close();
  QStringList left, right;
  EXPECT_FALSE(d.LadeListeLinks(f.fileName(), left, right));
  EXPECT_FALSE(d.tsadifdatei);
  EXPECT_TRUE(left.isEmpty());
  ASSERT_EQ(presenter.messages.size(), 1);
  EXPECT_EQ(presenter.messages[0].text, u"Die Datei kann nicht importiert werden: im Datensatz 2 enthält der Wert von CALL Steuerzeichen."_s);
}


// The closing message of a file cut inside its last record keeps its
// lines and names the cut record last.
TEST_F(AdifImportTest, TheClosingMessageNamesTheCutRecordLast) {
  const QString line =
      u"Datensatz 2 (G4ABC) nicht importiert: die Datei endet im Wert von QSO_DATE, sie ist wohl unvollständig."_s;
  AdifImportCounts counts;
  counts.read = counts.imported = 1;
  counts.cutRecord = line;
  EXPECT_EQ(counts.message(), u"1 Datensatz importiert\r\n1 QSO gespeichert\r\n"_s + line);
}

// The value of a field in one record.
TEST_F(AdifImportTest, ValuesOfARecord) {
  const QString record =
      u"<freq_rx:5>3.520 <FREQ:5>3.5250 <QSO_DATE_OFF:8>20240116 <qso_date:8>20240115 <TIME_ON:6>123456 "
      "<CALL:3>f5abcde   <NAME:4>Jo\tn <DOK:3>B36 <X_DOK:3>C01 <SHORT:6>240115 <T4:4>0930 <EMPTY:0> <EOR>"_s;
  const QStringList fields{u"CALL (CALL)"_s, u"QSO_DATE (QSO_DATE)"_s, u"TIME_ON (TIME_ON)"_s, u"FREQ (FREQ)"_s,
                           u"MODE"_s,        u"DOK (X_DOK)"_s,         u"NAMEN (DOK)"_s};
  struct Case {
    QString name;
    QString preset;
    QString val;
    bool withFields;
  };
  const Case cases[] = {
      {u"FREQ"_s, {}, u"3.5250"_s, true},        // not FREQ_RX, which comes first
      {u"QSO_DATE"_s, {}, u"15.01.2024"_s, true},  // not QSO_DATE_OFF; the century kept
      {u"TIME_ON"_s, {}, u"12:34"_s, true},
      {u"CALL"_s, {}, u"F5ABCDE"_s, true},       // longer than declared, in capitals
      {u"name"_s, {}, u"JON"_s, true},            // not in the list: its own tag; no control characters
      {u"MODE"_s, u"CW"_s, QString(), true},      // unassigned: empty, without the default
      {u"DOK"_s, {}, u"C01"_s, true},             // the tag it is assigned
      {u"dok"_s, {}, u"C01"_s, true},
      {u"NAME"_s, {}, u"JON"_s, true},            // "NAMEN" is another field
      {u"EMPTY"_s, u"ssb"_s, u"SSB"_s, true},     // empty value: the default
      {u"MISSING"_s, u"x"_s, u"X"_s, false},
      {QString(), u"x"_s, QString(), false},
      {u"DOK"_s, {}, u"B36"_s, false},
  };
  for (const Case& f : cases)
    EXPECT_EQ(LeseADIFWert(record, f.name, f.preset, f.withFields ? &fields : nullptr), f.val) << f.name.toStdString();
  // Dates and times of the other lengths.
  const QStringList own{u"QSO_DATE (SHORT)"_s, u"TIME_ON (T4)"_s};
  EXPECT_EQ(LeseADIFWert(record, u"QSO_DATE"_s, {}, &own), u"15.01.24"_s);
  EXPECT_EQ(LeseADIFWert(record, u"TIME_ON"_s, {}, &own), u"09:30"_s);
  // A list changed in place between two reads assigns anew.
  QStringList changed{u"DOK (X_DOK)"_s};
  EXPECT_EQ(LeseADIFWert(record, u"DOK"_s, {}, &changed), u"C01"_s);
  changed[0] = u"DOK (DOK)"_s;
  EXPECT_EQ(LeseADIFWert(record, u"DOK"_s, {}, &changed), u"B36"_s);
  // A long value is cut.
  EXPECT_EQ(LeseADIFWert(u"<NAME:60>"_s + QString(60, u'a'), u"NAME"_s, {}, nullptr), QString(40, u'A'));

  // One record read once answers every field as a reading of its own
  // would: a name that only starts the sought one, a broken tag before
  // the real one, a broken tag alone, a tag without ">", the first of two.
  struct Record {
    QString text;
    QString tag;
    QString val;
  };
  const Record records[] = {
      {u"<CALLX:1>A <CALL:1>B"_s, u"CALL"_s, u"B"_s},
      {u"<CA<CALL:3>abc<EOR>"_s, u"CALL"_s, u"ABC"_s},
      {u"<CALL:3 x<y>Z1 <EOR>"_s, u"CALL"_s, QString()},
      {u"<NAME:2>AB <CALL"_s, u"CALL"_s, QString()},
      {u"<CALL:2>G1 <CALL:2>G2"_s, u"CALL"_s, u"G1"_s},
      {u"<CALL>  F5ABC  "_s, u"CALL"_s, u"F5ABC"_s},
      // Control characters go before the blanks around the value are cut.
      {u"<CALL:10>\x01 DL1ABC"_s, u"CALL"_s, u"DL1ABC"_s},
      {u"<CALL:9>DL1ABC\0 \x7f<EOR>"_s, u"CALL"_s, u"DL1ABC"_s},
      {u"<CALL:7>DL\x1b"_s + u"1ABC"_s, u"CALL"_s, u"DL1ABC"_s},
  };
  const AdifFieldMap withoutList(nullptr);
  for (const Record& f : records) {
    const AdifRecord recordOnce(f.text);
    EXPECT_EQ(recordOnce.value(f.tag), f.val) << f.text.toStdString();
    EXPECT_EQ(adifFieldValue(recordOnce, withoutList, f.tag, {}), f.val) << f.text.toStdString();
  }
  // The assignment read once gives each field its tag in every record.
  const AdifFieldMap mapping(&fields);
  for (const QString& text : {record, u"<X_DOK:3>D01 <DOK:3>E01"_s}) {
    const AdifRecord s(text);
    for (const QString& field : {u"DOK"_s, u"MODE"_s, u"NAME"_s})
      EXPECT_EQ(adifFieldValue(s, mapping, field, u"v"_s), LeseADIFWert(text, field, u"v"_s, &fields));
  }
  EXPECT_EQ(adifFieldValue(AdifRecord(u"<X_DOK:3>D01 <DOK:3>E01"_s), mapping, u"dok"_s, {}), u"D01"_s);
  // Names made anew for each read, more than are kept at once: each reads
  // its own tag, in either case, also when asked again.
  QString plenty;
  for (int i = 0; i < 100; ++i) plenty += u"<F%1:3>W%2 "_s.arg(i).arg(i, 2, 10, QChar(u'0'));
  const AdifRecord manyRecord(plenty);
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 100; ++i) {
      const QString name = (round ? u"f%1"_s : u"F%1"_s).arg(i);
      EXPECT_EQ(adifFieldValue(manyRecord, withoutList, name, {}), u"W%1"_s.arg(i, 2, 10, QChar(u'0'))) << i;
    }
  EXPECT_EQ(adifFieldValue(AdifRecord(u"<QSO_DATE:8>20240115"_s), withoutList, u"qso_date"_s, {}), u"15.01.2024"_s);
}

TEST_F(AdifImportTest, ModeBandAndPeriodTests) {
  TContestRec r;
  r.ModeArray[1] = u"CW"_s;
  r.ModeArray[2] = u"DIGITAL"_s;
  r.BandArray[1] = u'b';
  for (const auto& [mode, ok] : {std::pair{u"CW"_s, true}, {u"RTTY"_s, true}, {u"FT8"_s, true}, {u"SSB"_s, false}})
    EXPECT_EQ(ModeErlaubt(r, mode, true), ok) << mode.toStdString();
  EXPECT_TRUE(ModeErlaubt(r, u"SSB"_s, false));

  struct Band {
    QString band, freq;
    bool ok;
  };
  for (const Band& b : {Band{{}, u"3.525"_s, true}, Band{{}, u"3,525"_s, true}, Band{u"80M"_s, {}, true},
                        Band{u"80 m"_s, {}, true}, Band{u"40M"_s, u"7.010"_s, false}, Band{{}, {}, false},
                        Band{u"40M"_s, u"3.525"_s, true}})
    EXPECT_EQ(BandErlaubt(r, b.band, b.freq, true), b.ok) << b.band.toStdString() << " " << b.freq.toStdString();
  EXPECT_TRUE(BandErlaubt(r, u"40M"_s, {}, false));

  AdifPeriod p{oDates->DMYtoDate(15, 1, 2024), oDates->DMYtoDate(16, 1, 2024), 10 * 3600, 9 * 3600 + 59 * 60};
  struct TimeCase {
    QString dateValue, clockTime;
    bool ok;
  };
  for (const TimeCase& z : {TimeCase{u"15.01.24"_s, u"10:00"_s, true}, TimeCase{u"15.01.24"_s, u"09:59"_s, false},
                        TimeCase{u"16.01.24"_s, u"09:59"_s, true}, TimeCase{u"16.01.24"_s, u"10:00"_s, false},
                        TimeCase{u"15.01.2024"_s, u"23:00"_s, true}, TimeCase{u"17.01.24"_s, u"00:00"_s, false},
                        TimeCase{u"14.01.24"_s, u"23:00"_s, false}, TimeCase{u""_s, u"12:00"_s, false}})
    EXPECT_EQ(DatumZeitImZeitraum(p, z.dateValue, z.clockTime, true), z.ok) << z.dateValue.toStdString() << " " << z.clockTime.toStdString();
  EXPECT_TRUE(DatumZeitImZeitraum(p, u"17.01.24"_s, u"00:00"_s, false));
  // Times not set (as the configuration shows them empty) limit nothing.
  p.startSeconds = -1;
  p.endSeconds = 0;
  EXPECT_TRUE(DatumZeitImZeitraum(p, u"15.01.24"_s, u"00:00"_s, true));
  EXPECT_TRUE(DatumZeitImZeitraum(p, u"16.01.24"_s, u"23:59"_s, true));
  p.lastDay = 0;
  EXPECT_FALSE(DatumZeitImZeitraum(p, u"15.01.24"_s, u"12:00"_s, true));
  p.firstDay = -1;
  EXPECT_TRUE(DatumZeitImZeitraum(p, u"15.01.24"_s, u"12:00"_s, true));
}

// The band and frequency of a record: the band BAND names, else the one
// the frequency lies on; FREQ in MHz, or in kHz where that is the reading
// on a band; a frequency off the band BAND names is not taken.
TEST_F(AdifImportTest, BandOfARecord) {
  struct Case {
    QString band, freq;
    char16_t code;
    double mhz;
    bool offBand;
  };
  const Case cases[] = {
      {u"2m"_s, u"144168"_s, u'k', 144.168, false},    {u"80M"_s, u"3525"_s, u'b', 3.525, false},
      {{}, u"3525"_s, u'b', 3.525, false},             {{}, u"7015.5"_s, u'c', 7.0155, false},
      {{}, u"14.025"_s, u'e', 14.025, false},          {u"70CM"_s, u"432200"_s, u'l', 432.2, false},
      {u"40M"_s, u"3525"_s, u'c', 0, true},            {u"2m"_s, u"432.2000"_s, u'k', 0, true},
      {u"20M"_s, {}, u'e', 0, false},                  {u"XYZ"_s, u"7,010"_s, u'c', 7.01, false},
      {{}, u"1442"_s, u' ', 0, false},                 {{}, {}, u' ', 0, false},
  };
  for (const Case& c : cases) {
    const AdifBand b = adifBand(c.band, c.freq);
    const std::string what = c.band.toStdString() + " " + c.freq.toStdString();
    EXPECT_EQ(b.band, QChar(c.code)) << what;
    EXPECT_NEAR(b.mhz, c.mhz, 1e-9) << what;
    EXPECT_EQ(b.offBand, c.offBand) << what;
  }
}

// The closing message counts the records read, refused by reason and
// stored, and says where the import stopped; then it names every refused
// record by its reason and every record stored with a change by the
// file's field and what was done, with the value the file gave.
TEST_F(AdifImportTest, ClosingMessage) {
  AdifImportCounts ten;
  for (int record = 1; record <= 10; ++record) {
    ++ten.read;
    if (record == 4 || record == 7)
      ten.refuse(AdifRefusal::callfalsch, u"DL%1X"_s.arg(record));
    else
      ++ten.imported;
  }
  EXPECT_EQ(ten.message(), u"10 Datensätze importiert\r\n2 Calls doppelt\r\n8 QSOs gespeichert\r\n"
                           "Nicht gespeichert:\r\nCalls doppelt:\r\nDatensätze 4 (DL4X), 7 (DL7X)"_s);
  AdifImportCounts every;
  for (const AdifRefusal reason : {AdifRefusal::zeitfalsch, AdifRefusal::callfehlt, AdifRefusal::modefalsch,
                                   AdifRefusal::bandfalsch, AdifRefusal::callfalsch, AdifRefusal::zeitfalsch}) {
    ++every.read;
    every.refuse(reason, reason == AdifRefusal::callfehlt ? QString() : u"OK%1A"_s.arg(every.read));
  }
  every.read = 1500;
  every.imported = 1494;
  every.cancelledOf = 2000;
  EXPECT_EQ(every.message(),
            u"1500 Datensätze importiert\r\n1 Calls doppelt\r\n1 fehlende oder falsche Bandangaben\r\n"
            "1 fehlende oder falsche Modeangaben\r\n2 fehlende oder falsche Zeitangaben\r\n1 fehlende Rufzeichen\r\n"
            "1494 QSOs gespeichert\r\nImport nach 1500 von 2000 Datensätzen abgebrochen\r\n"
            "Nicht gespeichert:\r\nCalls doppelt:\r\nDatensatz 5 (OK5A)\r\n"
            "fehlende oder falsche Bandangaben:\r\nDatensatz 4 (OK4A)\r\n"
            "fehlende oder falsche Modeangaben:\r\nDatensatz 3 (OK3A)\r\n"
            "fehlende oder falsche Zeitangaben:\r\nDatensätze 1 (OK1A), 6 (OK6A)\r\n"
            "fehlende Rufzeichen:\r\nDatensatz 2"_s);
  EXPECT_EQ(every.refused.front(), (AdifImportCounts::Refused{1, u"OK1A"_s, AdifRefusal::zeitfalsch}));

  // Records stored with a change: grouped by field and what was done, with
  // their count and the value where all give the same (a long one cut),
  // the first five named, several to a line; the changes that only spell
  // a value otherwise after the others.
  AdifImportCounts changed;
  changed.read = changed.imported = 500;
  const QString locatorWrong = u"kein gültiger Locator, ohne Locator gespeichert"_s;
  for (int record = 10; record <= 130; record += 10) {
    changed.changed.push_back({record, u"DL%1X"_s.arg(record), u"RST_SENT"_s, u"5NN"_s, u"als 599 gespeichert"_s, true});
    changed.changed.push_back({record, u"DL%1X"_s.arg(record), u"GRIDSQUARE"_s, u"JZ12AB"_s, locatorWrong});
  }
  changed.changed.push_back({130, u"DL130X"_s, u"SRX_STRING"_s, u"071 JO70FD 5 AND A LONG TAIL"_s,
                             u"passt nicht zum Austausch des Logs, nicht übernommen"_s});
  changed.changed.push_back({140, u"DL140X"_s, u"SRX_STRING"_s, u"X1"_s,
                             u"passt nicht zum Austausch des Logs, nicht übernommen"_s});
  EXPECT_EQ(changed.message().split(u"\r\n"_s).mid(2),
            (QStringList{u"14 QSOs mit geänderten Angaben gespeichert:"_s,
                         u"GRIDSQUARE „JZ12AB“: 13 Datensätze, kein gültiger Locator, ohne Locator gespeichert"_s,
                         u"Datensätze 10 (DL10X), 20 (DL20X), 30 (DL30X), 40 (DL40X), 50 (DL50X)"_s,
                         u"und 8 weitere"_s,
                         u"SRX_STRING: 2 Datensätze, passt nicht zum Austausch des Logs, nicht übernommen"_s,
                         u"Datensätze 130 (DL130X) „071 JO70FD 5 AND A LONG…“, 140 (DL140X) „X1“"_s,
                         u"RST_SENT „5NN“: 13 Datensätze, als 599 gespeichert"_s,
                         u"Datensätze 10 (DL10X), 20 (DL20X), 30 (DL30X), 40 (DL40X), 50 (DL50X)"_s,
                         u"und 8 weitere"_s}));

  // A long file's many refused and changed records: each group counted,
  // its first records named, the message a few dozen lines long.
  AdifImportCounts many;
  for (int record = 1; record <= 5000; ++record) {
    ++many.read;
    const QString call = u"OK%1ABC"_s.arg(record);
    if (record % 40 == 0) {
      many.refuse(AdifRefusal::callfalsch, call);
    } else if (record == 203) {
      many.refuse(AdifRefusal::callfehlt, {});
    } else {
      ++many.imported;
      many.changed.push_back({record, call, u"RST_SENT"_s, u"5NN"_s, u"als 599 gespeichert"_s, true});
      if (record % 11 == 7)
        many.changed.push_back(
            {record, call, u"GRIDSQUARE"_s, u"JZ%1AB"_s.arg(record % 100, 2, 10, QChar(u'0')), locatorWrong});
    }
  }
  const QStringList manyLines = many.message().split(u"\r\n"_s);
  EXPECT_EQ(manyLines,
            (QStringList{u"5000 Datensätze importiert"_s, u"125 Calls doppelt"_s, u"1 fehlende Rufzeichen"_s,
                         u"4874 QSOs gespeichert"_s, u"Nicht gespeichert:"_s, u"Calls doppelt:"_s,
                         u"Datensätze 40 (OK40ABC), 80 (OK80ABC), 120 (OK120ABC), 160 (OK160ABC),"_s,
                         u"200 (OK200ABC) und 120 weitere"_s, u"fehlende Rufzeichen:"_s, u"Datensatz 203"_s,
                         u"4874 QSOs mit geänderten Angaben gespeichert:"_s,
                         u"GRIDSQUARE: 442 Datensätze, kein gültiger Locator, ohne Locator gespeichert"_s,
                         u"Datensätze 7 (OK7ABC) „JZ07AB“, 18 (OK18ABC) „JZ18AB“,"_s,
                         u"29 (OK29ABC) „JZ29AB“, 51 (OK51ABC) „JZ51AB“, 62 (OK62ABC) „JZ62AB“"_s,
                         u"und 437 weitere"_s, u"RST_SENT „5NN“: 4874 Datensätze, als 599 gespeichert"_s,
                         u"Datensätze 1 (OK1ABC), 2 (OK2ABC), 3 (OK3ABC), 4 (OK4ABC), 5 (OK5ABC)"_s,
                         u"und 4869 weitere"_s}));

  // The hint form shows every line whole.
  THinweisWinCtrl hint(QString(), QString(), changed.message(), false, false);
  whenFormShows<MessageForm>([](MessageForm* form) {
    saveScreen(form, u"adif_import_changes_named"_s);
    pressKey(form, Qt::Key_Return);
  });
  hint.Execute(true, false);
}

// The closing message's counts agree with their number: one record, one
// QSO, two records, two QSOs. The reasons keep their texts.
TEST_F(AdifImportTest, TheClosingMessagesCountsAgreeWithTheirNumber) {
  const QString locatorWrong = u"kein gültiger Locator, ohne Locator gespeichert"_s;
  for (const int stored : {1, 2}) {
    AdifImportCounts counts;
    counts.read = counts.imported = stored;
    counts.changed.push_back({1, u"DL1X"_s, u"GRIDSQUARE"_s, u"JZ12AB"_s, locatorWrong});
    const QString qsos = stored == 1 ? u"QSO"_s : u"QSOs"_s;
    const QString records = stored == 1 ? u"Datensatz"_s : u"Datensätze"_s;
    EXPECT_EQ(counts.message().split(u"\r\n"_s),
              (QStringList{u"%1 %2 importiert"_s.arg(stored).arg(records), u"%1 %2 gespeichert"_s.arg(stored).arg(qsos),
                           u"1 QSO mit geänderten Angaben gespeichert:"_s,
                           u"GRIDSQUARE „JZ12AB“: 1 Datensatz, "_s + locatorWrong, u"Datensatz 1 (DL1X)"_s}));
  }
}

// Records stored as typed contacts: their own date and time, serial
// numbers, points and multipliers as if typed one by one; refused records
// counted by reason; clock and call timer back as before.
TEST_F(AdifImportTest, RecordsStoredAsTypedContacts) {
  TContestRec r = numberRules();
  // The log's own period; the rule record's example dates lie elsewhere.
  r.DatumVon = r.Datumbis = u"10.03.2019"_s;
  const auto period = [](TContestKopf& k) {
    k.DatumVon = k.DatumBis = oDates->DMYtoDate(15, 1, 2024);
    k.ZeitVon = 10 * 3600;
    k.ZeitBis = 11 * 3600;
  };
  struct Contact {
    QString call, dateValue, clockTime, rstr2;
  };
  const Contact storedContacts[] = {{u"F5ABC"_s, u"15.01.2024"_s, u"10:00"_s, u"012"_s},
                                    {u"G4ABC"_s, u"15.01.2024"_s, u"10:30"_s, u"007"_s},
                                    {u"F6XYZ"_s, u"15.01.2024"_s, u"11:00"_s, u"003"_s}};
  // Typed one by one.
  ContestLogModel& typedText = open(u'x', r, period);
  for (const Contact& k : storedContacts) {
    typedText.setText(Control::eDatumD, k.dateValue);
    typedText.setText(Control::eZeitD, k.clockTime);
    typedText.setText(Control::eCall, k.call);
    typedText.setText(Control::eRSTr2, k.rstr2);
    typedText.TimerCallChangeTimer();
    ASSERT_TRUE(typedText.btnSpeichernaClick(true));
  }
  const QStringList wanted = listedRows();
  const auto sums = std::tuple{typedText.multipliers().arrQSO[u'b'], typedText.multipliers().arrMulties[u'b'],
                               typedText.multipliers().score, typedText.contact().aktlfdnummer};
  ASSERT_EQ(wanted.size(), 3);
  model.reset();

  ContestLogModel& m = open(u'x', r, period);
  m.c(Control::timerzeit).enabled = true;
  m.useCallTimer(true);
  const QString adif =
      u"<EOH>\n"
      "<CALL:5>F5ABC<QSO_DATE:8>20240115<TIME_ON:6>100000<MODE:2>CW<FREQ:5>3.525<RST_RCVD:3>599<SRX:2>12<EOR>\n"
      "<CALL:5>G4ABC<QSO_DATE:8>20240115<TIME_ON:4>1030<MODE:2>CW<BAND:3>80m<RST_RCVD:3>599<SRX_STRING:1>7<EOR>"
      "<CALL:5>F5ABC<QSO_DATE:8>20240115<TIME_ON:4>1040<MODE:2>CW<BAND:3>80M<EOR>\n"
      "<CALL:5>DL1XX<QSO_DATE:8>20240115<TIME_ON:4>1041<MODE:3>SSB<BAND:3>80M<EOR>\n"
      "<CALL:5>DL2XX<QSO_DATE:8>20240115<TIME_ON:4>1042<MODE:2>CW<BAND:3>40M<EOR>\n"
      "<CALL:5>DL3XX<QSO_DATE:8>20240115<TIME_ON:4>1101<MODE:2>CW<BAND:3>80M<EOR>\n"
      "<CALL:5>F6XYZ<QSO_DATE:8>20240115<TIME_ON:4>1100<MODE:2>CW<BAND:3>80M<RST_RCVD:6>599003<EOR>\n"_s;
  const QStringList fields = adifFieldNames(r).replaceInStrings(QRegularExpression(u"^(.*)$"_s), u"\\1 (\\1)"_s);
  const AdifImportCounts z = importAdif(m, adifRecords(adif), fields, true, true);
  EXPECT_EQ(z.imported, 3);
  EXPECT_EQ(z.callfalsch, 1);
  EXPECT_EQ(z.modefalsch, 1);
  EXPECT_EQ(z.bandfalsch, 1);
  EXPECT_EQ(z.zeitfalsch, 1);
  EXPECT_EQ(listedRows(), wanted);
  EXPECT_EQ((std::tuple{m.multipliers().arrQSO[u'b'], m.multipliers().arrMulties[u'b'], m.multipliers().score,
                        m.contact().aktlfdnummer}),
            sums);
  EXPECT_TRUE(m.c(Control::timerzeit).enabled);
  EXPECT_TRUE(m.callCheck().MitTimerCallchange);

  // With the checks off the same refused records pass but the duplicate.
  model.reset();
  ContestLogModel& without = open(u'x', r);
  const AdifImportCounts z2 = importAdif(without, adifRecords(adif), fields, false, false);
  EXPECT_EQ(z2.imported, 6);
  EXPECT_EQ(z2.callfalsch, 1);
  EXPECT_EQ(z2.message(), u"7 Datensätze importiert\r\n1 Calls doppelt\r\n6 QSOs gespeichert\r\n"
                          "Nicht gespeichert:\r\nCalls doppelt:\r\nDatensatz 3 (F5ABC)\r\n"
                          "3 QSOs mit geänderten Angaben gespeichert:\r\n"
                          "lfd.Nr.: 3 Datensätze, nicht im Datensatz, leer gespeichert\r\n"
                          "Datensätze 4 (DL1XX), 5 (DL2XX), 6 (DL3XX)"_s);
  // A record of another band without FREQ does not take the frequency of
  // the contact before it.
  EXPECT_TRUE(listedRows().filter(u"DL2XX"_s).value(0).startsWith(u"DL2XX | c | CW"_s)) << listedRows().join(u'\n').toStdString();
}

// A call of the file written with a slashed zero or in small letters is
// the station of the typed call: stored as the typed one is, and a
// duplicate of it on the same band.
TEST_F(AdifImportTest, ACallWithASlashedZeroIsTheCallWithTheDigit) {
  TContestRec r = numberRules();
  ContestLogModel& m = open(u'x', r);
  m.setText(Control::eCall, u"PA0AAA"_s);
  m.setText(Control::eRSTr2, u"001"_s);
  m.TimerCallChangeTimer();
  ASSERT_TRUE(m.btnSpeichernaClick(true));
  const QString adif = u"<EOH><CALL:6>PAØAAA<QSO_DATE:8>20240115<TIME_ON:4>1001<MODE:2>CW<BAND:3>80M<SRX:1>2<EOR>"
                       "<CALL:6>pa0bbb<QSO_DATE:8>20240115<TIME_ON:4>1002<MODE:2>CW<BAND:3>80M<SRX:1>3<EOR>"
                       "<CALL:6>DLØXYZ<QSO_DATE:8>20240115<TIME_ON:4>1003<MODE:2>CW<BAND:3>80M<SRX:1>4<EOR>"_s;
  const QStringList fields = adifFieldNames(r).replaceInStrings(QRegularExpression(u"^(.*)$"_s), u"\\1 (\\1)"_s);
  const AdifImportCounts z = importAdif(m, adifRecords(adif), fields, false, false);
  EXPECT_EQ(z.imported, 2) << z.message().toStdString();
  EXPECT_EQ(z.callfalsch, 1);
  QStringList calls;
  for (const QString& row : listedRows()) calls << row.section(u" | "_s, 0, 0);
  EXPECT_EQ(calls, (QStringList{u"PA0AAA"_s, u"PA0BBB"_s, u"DL0XYZ"_s}));
}

// A zone comes from the record's exchange, or from its zone field (ITUZ in
// the IARU HF championship, CQZ in CQ-WWDX), which stands over the zone the
// call check prefills; stored in its one form whatever form the file
// writes, it counts once. A zone that is none of its list is not stored,
// nor counted, and the closing message names it.
TEST_F(AdifImportTest, AZoneOfTheFileIsStoredInItsOneForm) {
  const struct {
    char16_t typ;
    QString field;
    // The zone of W3ABC in the zone field, of K1ABD in the exchange, of
    // W6XYZ in the zone field (another than the call check's), and one
    // that is none of the list.
    QString zone, exchange, other, none;
    QString rows;
  } contests[] = {
      {7, u"ITUZ"_s, u"8"_s, u"008"_s, u"6"_s, u"91"_s,
       u"W3ABC 59 08 08 | K1ABD 59 08  | W6XYZ 59 06 06 | N2XYZ 59  | K5ABC 59 08 "_s},
      {2, u"CQZ"_s, u"05"_s, u"5"_s, u"3"_s, u"41"_s,
       u"W3ABC 59 05 05 | K1ABD 59 05  | W6XYZ 59 03 03 | N2XYZ 59  | K5ABC 59 05 "_s},
  };
  for (const auto& c : contests) {
    SCOPED_TRACE(int(c.typ));
    ContestLogModel& m = openWithRules(c.typ, [](TContestKopf& k) { k.Teilnahmeart = 1; });
    const auto record = [&](const QString& call, const QString& time, const QString& tag, const QString& value) {
      return u"<CALL:%1>%2<QSO_DATE:8>20240115<TIME_ON:4>%3<MODE:3>SSB<BAND:3>20M<%4:%5>%6<EOR>\n"_s.arg(call.size())
          .arg(call, time, tag)
          .arg(value.size())
          .arg(value);
    };
    // K5ABC gives no zone: the call check's stands.
    const QString adif = u"<EOH>\n"_s + record(u"W3ABC"_s, u"1000"_s, c.field, c.zone) +
                         record(u"K1ABD"_s, u"1001"_s, u"SRX_STRING"_s, c.exchange) +
                         record(u"W6XYZ"_s, u"1002"_s, c.field, c.other) + record(u"N2XYZ"_s, u"1003"_s, c.field, c.none) +
                         record(u"K5ABC"_s, u"1004"_s, u"NAME"_s, u"Joe"_s);
    const QStringList fields =
        adifFieldNames(m.contestRec()).replaceInStrings(QRegularExpression(u"^(.*)$"_s), u"\\1 (\\1)"_s);
    const AdifImportCounts z = importAdif(m, adifRecords(adif), fields, false, false);
    EXPECT_EQ(z.imported, 5) << z.message().toStdString();
    QStringList rows;
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    for (bool f = t.Erste(keyNummer, eDBLimitCache); f; f = t.Naechste(true, true))
      rows << t.clCALL() + u' ' + t.clRSTr() + u' ' + t.clMulti();
    EXPECT_EQ(rows.join(u" | "_s), c.rows);
    ASSERT_EQ(z.changed.size(), 1u) << z.message().toStdString();
    EXPECT_EQ(z.changed[0].line(),
              u"Datensatz 4 (N2XYZ): "_s + c.field + u" „"_s + c.none + u"“: keine Zone, ohne Zone gespeichert"_s);
    model.reset();
  }
}

// The import tells its progress after each record; stopped there, it
// keeps what it stored and says where it stopped.
TEST_F(AdifImportTest, AnImportStoppedAfterARecordKeepsWhatItStored) {
  TContestRec r = numberRules();
  ContestLogModel& m = open(u'x', r);
  m.c(Control::timerzeit).enabled = true;
  QString adif;
  for (int i = 0; i < 5; ++i)
    adif += u"<CALL:5>F%1ABC<QSO_DATE:8>20240115<TIME_ON:4>10%2<MODE:2>CW<BAND:3>80M<SRX:1>%1<EOR>\n"_s.arg(i).arg(10 + i);
  const QStringList fields = adifFieldNames(r).replaceInStrings(QRegularExpression(u"^(.*)$"_s), u"\\1 (\\1)"_s);
  QList<std::pair<int, int>> told;
  const AdifImportCounts z = importAdif(m, adifRecords(adif), fields, true, false, [&](int done, int total) {
    told << std::pair{done, total};
    return done < 2;
  });
  EXPECT_EQ(told, (QList<std::pair<int, int>>{{1, 5}, {2, 5}}));
  EXPECT_EQ(z.message(),
            u"2 Datensätze importiert\r\n2 QSOs gespeichert\r\nImport nach 2 von 5 Datensätzen abgebrochen"_s);
  EXPECT_EQ(listedRows().size(), 2);
  EXPECT_TRUE(m.c(Control::eCall).text.isEmpty());
  EXPECT_TRUE(m.c(Control::timerzeit).enabled);
  // Told the last record, the import has ended, not stopped.
  model.reset();
  ContestLogModel& whole = open(u'x', r);
  EXPECT_EQ(importAdif(whole, adifRecords(adif), fields, true, false, [](int done, int total) { return done < total; })
                .cancelledOf,
            0);
}

// A batch whose commit fails (here a deferred constraint that every stored
// contact breaks) keeps none of its contacts: the closing message counts
// none as stored, after the failure was told.
TEST_F(AdifImportTest, ContactsOfAFailedCommitAreNotCountedAsStored) {
  TContestRec r = numberRules();
  ContestLogModel& m = open(u'x', r);
  TSqLiteDriver& log = *qso().getDB()->sqlite();
  sqlite::Connection& connection = log.database()->connection();
  ASSERT_TRUE(connection.exec(
      u"PRAGMA foreign_keys=ON; CREATE TABLE owner(id INTEGER PRIMARY KEY);"
      "CREATE TABLE owned(id INTEGER REFERENCES owner(id) DEFERRABLE INITIALLY DEFERRED);"
      "CREATE TRIGGER breaks AFTER INSERT ON %1 BEGIN INSERT INTO owned VALUES(99); END;"_s.arg(log.tableName())));
  QString adif;
  for (int i = 0; i < 3; ++i)
    adif += u"<CALL:5>F%1ABC<QSO_DATE:8>20240115<TIME_ON:4>10%2<MODE:2>CW<BAND:3>80M<EOR>\n"_s.arg(i).arg(10 + i);
  const QStringList fields = adifFieldNames(r).replaceInStrings(QRegularExpression(u"^(.*)$"_s), u"\\1 (\\1)"_s);
  presenter.messages.clear();
  const AdifImportCounts z = importAdif(m, adifRecords(adif), fields, true, false);
  EXPECT_EQ(z.message(), u"3 Datensätze importiert\r\n0 QSOs gespeichert"_s);
  EXPECT_TRUE(listedRows().isEmpty());
  EXPECT_FALSE(presenter.messages.isEmpty());
}

// An import stores in batches and refreshes once at the end; the log and
// every counter and list equal those of the same records saved one by one
// over two bands with refused records between them and at the end.
TEST_F(AdifImportTest, BatchEqualsSavesOneByOne) {
  TContestRec r = rules(u"bc"_s, {mt::dxcc, mt::prefix});
  r.ModeArray[2].clear();
  r.Callbegrenzung = CallBand;
  QString adif = u"<EOH>\n"_s;
  const QStringList calls{u"F5ABC"_s, u"G4ABC"_s, u"I2XYZ"_s, u"F6XYZ"_s, u"EA3AA"_s, u"G4ABC"_s,
                          u"OK1AB"_s, u"F5ABC"_s, u"SP9ZZ"_s, u"I2XYZ"_s, u"F5ABC"_s};
  for (int i = 0; i < calls.size(); ++i) {
    const QString band = i % 3 == 1 ? u"40M"_s : u"80M"_s;
    const QString mode = i == 4 ? u"SSB"_s : u"CW"_s;
    adif += u"<CALL:5>"_s + calls[i] + u"<QSO_DATE:8>20240115<TIME_ON:4>10"_s + QString::number(10 + i) +
            u"<MODE:2>"_s + mode + u"<BAND:3>"_s + band + u"<RST_RCVD:3>599<EOR>\n"_s;
  }
  const QStringList fields = adifFieldNames(r).replaceInStrings(QRegularExpression(u"^(.*)$"_s), u"\\1 (\\1)"_s);
  const std::vector<AdifRecord> records = adifRecords(adif);

  struct State {
    QStringList listedRows, listen;
    TArrLongint255 qso, scorePoints, multies;
    std::int32_t wagMulti, wagQSO, lfd;
    std::int64_t score;
    AdifImportCounts z;
  };
  const auto state = [&](ContestLogModel& m, const AdifImportCounts& z) {
    const MultiplierState& s = m.multipliers();
    State st{listedRows(), {}, s.arrQSO, s.arrPunkte, s.arrMulties, s.wagMulti, s.wagQSO, m.contact().aktlfdnummer,
             s.score,      z};
    for (std::uint8_t k : {mt::dxcc, mt::prefix})
      for (int i = 1; i <= multiesPerKind && !s.item(k, i).s.isEmpty(); ++i)
        st.listen << s.item(k, i).s + QString::number(s.item(k, i).si);
    st.listen << m.c(Control::lmulti_).text << m.c(Control::leinmulti).text << QString(m.bandMode().aktBand);
    return st;
  };

  ContestLogModel& single = open(u'x', r);
  single.useCallTimer(false);
  single.c(Control::timerzeit).enabled = false;
  AdifImportCounts ze;
  const AdifFieldMap fieldMap(&fields);
  for (const AdifRecord& record : records) ImportEinQSOADIF(single, record, true, false, ze, fieldMap);
  const State wanted = state(single, ze);
  ASSERT_EQ(ze.imported, 8);
  ASSERT_EQ(ze.callfalsch, 2);
  model.reset();

  ContestLogModel& batch = open(u'x', r);
  const State st = state(batch, importAdif(batch, records, fields, true, false));
  EXPECT_EQ(st.listedRows, wanted.listedRows);
  EXPECT_EQ(st.listen, wanted.listen);
  EXPECT_TRUE(st.qso == wanted.qso);
  EXPECT_TRUE(st.scorePoints == wanted.scorePoints);
  EXPECT_TRUE(st.multies == wanted.multies);
  EXPECT_EQ((std::tuple{st.wagMulti, st.wagQSO, st.lfd, st.score, st.z.message()}),
            (std::tuple{wanted.wagMulti, wanted.wagQSO, wanted.lfd, wanted.score, wanted.z.message()}));
}

// A file whose last record is refused leaves the entry as a file without
// that record does: ready for the next contact, nothing of the refused one.
TEST_F(AdifImportTest, AnImportEndingInARefusedRecordLeavesAFreshEntry) {
  TContestRec r = numberRules();
  const QString saved =
      u"<CALL:5>F5ABC<QSO_DATE:8>20240115<TIME_ON:4>1000<MODE:2>CW<BAND:3>80M<RST_RCVD:6>599012<NAME:3>JEAN<EOR>\n"
      "<CALL:5>G4ABC<QSO_DATE:8>20240115<TIME_ON:4>1005<MODE:2>CW<BAND:3>80M<RST_RCVD:6>599013<EOR>\n"_s;
  const Control fields[] = {Control::eCall, Control::eRSTr1, Control::eRSTr2,      Control::eRSTs1,   Control::eRSTs2,
                            Control::eName, Control::eQTH,   Control::lqsopartner, Control::lDXCCLand};
  const QStringList mapping = adifFieldNames(r).replaceInStrings(QRegularExpression(u"^(.*)$"_s), u"\\1 (\\1)"_s);
  const auto entry = [&](const QString& adif, const QString& wanted) {
    ContestLogModel& m = open(u'x', r);
    EXPECT_EQ(importAdif(m, adifRecords(adif), mapping, true, false).message(), wanted);
    QStringList textList;
    for (const Control field : fields) textList << controlName(field).toString() + u'=' + m.c(field).text;
    model.reset();
    return textList;
  };
  const QStringList fresh = entry(saved, u"2 Datensätze importiert\r\n2 QSOs gespeichert"_s);
  EXPECT_TRUE(fresh.contains(u"eCall="_s));
  for (const auto& [refused, reason, named] :
       {std::tuple{u"<CALL:5>F5ABC<QSO_DATE:8>20240115<TIME_ON:4>1010<MODE:2>CW<BAND:3>80M"
                   "<RST_RCVD:6>599014<NAME:4>PAUL<EOR>"_s,
                   u"Calls doppelt"_s, u"Datensatz 3 (F5ABC)"_s},
        std::tuple{u"<CALL:5>DL1XX<QSO_DATE:8>20240115<TIME_ON:4>1011<MODE:3>SSB<BAND:3>80M<RST_RCVD:6>599015<EOR>"_s,
                   u"fehlende oder falsche Modeangaben"_s, u"Datensatz 3 (DL1XX)"_s},
        std::tuple{u"<QSO_DATE:8>20240115<TIME_ON:4>1012<MODE:2>CW<BAND:3>80M<RST_RCVD:6>599016<NAME:4>PAUL<EOR>"_s,
                   u"fehlende Rufzeichen"_s, u"Datensatz 3"_s}})
    EXPECT_EQ(entry(saved + refused, u"3 Datensätze importiert\r\n1 %1\r\n2 QSOs gespeichert\r\n"
                                     "Nicht gespeichert:\r\n%1:\r\n%2"_s.arg(reason, named)),
              fresh)
        << refused.toStdString();
}

// An imported contact is stored with the points and padded numbers a typed
// one gets and a count of the whole log gives it, also where its rule looks
// for the contact's DOK in the log: a station of the own DOK counts once,
// in a new log too.
TEST_F(AdifImportTest, ImportedContactsScoreAsTypedOnes) {
  struct Case {
    const char* what;
    char16_t contestType;
    QStringList scorePoints;
  };
  const Case cases[] = {
      {"a station of the own DOK counts once", u'U', {u"1"_s, u"0"_s, u"1"_s, u"0"_s}},
      {"received serial numbers padded", u'x', {u"0"_s, u"0"_s, u"0"_s, u"0"_s}},
  };
  const std::pair<QString, QString> storedContacts[] = {
      {u"DL1AAA"_s, u"7/B36"_s}, {u"DL2BBB"_s, u"12/B36"_s}, {u"DL3CCC"_s, u"3/C01"_s}, {u"DL4DDD"_s, u"5/B36"_s}};
  for (const Case& f : cases) {
    TContestRec r = rules(u"b"_s, {});
    r.ZweitRSTr = r.ZweitRSTs = mt::serialOverLog;
    r.DrittRSTr = mt::dok;
    r.RST2caption = u"Nr"_s;
    r.RST3caption = u"DOK"_s;
    const auto ownDok = [](TContestKopf& k) { setShortText(k.DOK, u"B36"_s); };
    ContestLogModel& typedText = open(f.contestType, r, ownDok);
    for (const auto& [call, parts] : storedContacts) {
      typedText.setText(Control::eDatumD, u"07.03.2024"_s);
      typedText.setText(Control::eZeitD, u"10:05"_s);
      typedText.setText(Control::eCall, call);
      typedText.eCallExit(Control::eCall);
      typedText.setText(Control::eRSTr2, parts.section(u'/', 0, 0));
      typedText.setText(Control::eRSTr3, parts.section(u'/', 1));
      ASSERT_TRUE(typedText.btnSpeichernaClick()) << f.what;
    }
    const QStringList wanted = listedRows();
    QStringList scorePoints;
    for (const QString& row : wanted) scorePoints << row.section(u" | "_s, 10, 10);
    EXPECT_EQ(scorePoints, f.scorePoints) << f.what;
    model.reset();

    ContestLogModel& imported = open(f.contestType, r, ownDok);
    QString adif = u"<EOH>\n"_s;
    for (const auto& [call, parts] : storedContacts)
      adif += u"<CALL:6>"_s + call + u"<QSO_DATE:8>20240307<TIME_ON:4>1005<MODE:2>CW<BAND:3>80M<SRX_STRING:5>"_s +
              parts + u"<EOR>\n"_s;
    const QStringList fields{u"SRX_STRING (SRX_STRING)"_s};
    EXPECT_EQ(importAdif(imported, adifRecords(adif), fields, false, false).imported, 4) << f.what;
    EXPECT_EQ(listedRows(), wanted) << f.what;
    // A count of the whole log gives every contact the points its save gave.
    imported.countAllAnew();
    EXPECT_EQ(listedRows(), wanted) << f.what;
    model.reset();
  }
}

// The exchange of a record into the parts of the stored contact.
TEST_F(AdifImportTest, ExchangeParts) {
  TContestRec r = rules(u"b"_s, {});
  r.RST2caption = u"Nr"_s;
  r.RST3caption = u"DOK"_s;
  r.ZweitRSTr = mt::serialOverLog;
  r.DrittRSTr = mt::dok;
  r.ZweitRSTs = mt::serialOverLog;
  r.DrittRSTs = mt::dok;
  open(u'x', r);
  const QStringList fields{u"RST_SENT (RST_SENT)"_s, u"RST_RCVD (RST_RCVD)"_s, u"SRX_STRING (SRX_STRING)"_s,
                           u"DOK (DARC_DOK)"_s, u"Nr"_s};
  struct Case {
    QString record;
    QStringList sent, received;
  };
  const Case cases[] = {
      {u"<CALL:5>F5ABC<RST_SENT:6>599001<RST_RCVD:3>599<SRX_STRING:4>12/A"_s, {u"599"_s, u"001"_s, u""_s},
       {u"599"_s, u"012"_s, u"A"_s}},
      {u"<CALL:5>G4ABC<RST_SENT:9>59912/B36<RST_RCVD:6>599004"_s, {u"599"_s, u"012"_s, u"B36"_s},
       {u"599"_s, u"004"_s, u""_s}},
      // No sent exchange: the log's next number, above the 12 sent before.
      {u"<CALL:5>F6XYZ<RST_RCVD:3>579<DARC_DOK:3>C01"_s, {u"599"_s, u"013"_s, u""_s}, {u"579"_s, u""_s, u"C01"_s}},
  };
  int number = 0;
  for (const Case& f : cases) {
    AdifImportCounts z;
    ImportEinQSOADIF(*model, u"<QSO_DATE:8>20240115<TIME_ON:4>1000<MODE:2>CW<BAND:3>80M"_s + f.record, false, false, z,
                     fields);
    ASSERT_EQ(z.imported, 1) << f.record.toStdString();
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    ASSERT_TRUE(goTo(t, ++number));
    QString s1, s2, s3, s4;
    TContLogAlle::ZerlegeRST(t.clRSTs(), s1, s2, s3, s4);
    EXPECT_EQ((QStringList{s1, s2, s3}), f.sent) << f.record.toStdString();
    TContLogAlle::ZerlegeRST(t.clRSTr(), s1, s2, s3, s4);
    EXPECT_EQ((QStringList{s1, s2, s3}), f.received) << f.record.toStdString();
  }
}

// A part the file gives by its caption (the DOK in DARC_DOK) is the
// contact's, whatever the call check found for the station before: the
// same station sent another DOK on the second band.
TEST_F(AdifImportTest, TheFilesExchangeStandsOverWhatTheCallCheckFound) {
  TContestRec r = rules(u"bc"_s, {});
  r.ModeArray[2].clear();
  r.RST2caption = u"Nr"_s;
  r.RST3caption = u"DOK"_s;
  r.ZweitRSTr = r.ZweitRSTs = mt::serialOverLog;
  r.DrittRSTr = mt::dok;
  r.Callbegrenzung = CallBand;
  ContestLogModel& m = open(u'x', r);
  const QString adif =
      u"<CALL:6>DL8XXX<QSO_DATE:8>20240115<TIME_ON:4>1000<MODE:2>CW<BAND:3>80M<SRX:2>23<DARC_DOK:3>R09<EOR>\n"
      "<CALL:6>DL8XXX<QSO_DATE:8>20240115<TIME_ON:4>1005<MODE:2>CW<BAND:3>40M<SRX:1>5<DARC_DOK:3>G20<EOR>\n"_s;
  QStringList left, right = adifFieldNames(r);
  right.replaceInStrings(QRegularExpression(u"^(.*)$"_s), u"\\1 (\\1)"_s);
  right.replaceInStrings(u"DOK (DOK)"_s, u"DOK (DARC_DOK)"_s);
  ASSERT_EQ(importAdif(m, adifRecords(adif), right, false, false).imported, 2);
  QStringList received;
  TdbContest t(module.kopf.GetQSOTyp(), logNumber);
  for (bool f = t.Erste(keyNummer, eDBLimitCache); f; f = t.Naechste(true, true)) received << t.clRSTr();
  EXPECT_EQ(received, (QStringList{u"599023/R09"_s, u"599005/G20"_s}));
}

// The fields of another log book's record as the stored contact holds
// them: the serial number in SRX or STX and the rest of the exchange in
// SRX_STRING or STX_STRING go to their parts, the log's own "001/100"
// splits at "/", NAME and QTH are stored.
TEST_F(AdifImportTest, FieldsOfOtherLogBooks) {
  struct Case {
    const char* what;
    int secondary, third;  // received and sent parts 2 and 3
    QString record;
    QStringList received, sent;
    QString name, qth;
  };
  const int serial = mt::serialOverLog;
  const Case cases[] = {
      {"serial in SRX, DOK in SRX_STRING", serial, mt::dok, u"<SRX:1>7<SRX_STRING:3>b36<STX:1>4<STX_STRING:3>C01"_s,
       {u"599"_s, u"007"_s, u"B36"_s}, {u"599"_s, u"004"_s, u"C01"_s}, {}, {}},
      {"the text before the number", mt::dok, serial, u"<SRX_STRING:3>B36<SRX:2>12<STX_STRING:3>C01<STX:2>12"_s,
       {u"599"_s, u"B36"_s, u"012"_s}, {u"599"_s, u"C01"_s, u"012"_s}, {}, {}},
      {"the log's own form splits at /", serial, mt::dok, u"<SRX:1>9<SRX_STRING:7>001/100<STX_STRING:7>005/A01"_s,
       {u"599"_s, u"001"_s, u"100"_s}, {u"599"_s, u"005"_s, u"A01"_s}, {}, {}},
      {"a serial alone", serial, mt::dok, u"<SRX:2>12"_s, {u"599"_s, u"012"_s, u""_s}, {u"599"_s, u"001"_s, u""_s}, {}, {}},
      {"a text alone", serial, mt::dok, u"<SRX_STRING:2>12"_s, {u"599"_s, u"012"_s, u""_s}, {u"599"_s, u"001"_s, u""_s},
       {}, {}},
      {"a log without a serial takes the text", mt::dok, mt::none, u"<SRX:1>5<SRX_STRING:3>B36"_s,
       {u"599"_s, u"B36"_s, u""_s}, {u"599"_s, u"001"_s, u""_s}, {}, {}},
      {"a log of serials alone takes the number", serial, mt::none, u"<SRX:1>5<SRX_STRING:3>005"_s,
       {u"599"_s, u"005"_s, u""_s}, {u"599"_s, u"001"_s, u""_s}, {}, {}},
      {"name and QTH", serial, mt::dok, u"<SRX:1>3<SRX_STRING:3>B36<NAME:4>Jean<QTH:5>Paris"_s,
       {u"599"_s, u"003"_s, u"B36"_s}, {u"599"_s, u"001"_s, u""_s}, u"JEAN"_s, u"PARIS"_s},
  };
  for (const Case& f : cases) {
    TContestRec r = rules(u"b"_s, {});
    r.RST2caption = u"Nr"_s;
    r.RST3caption = u"DOK"_s;
    r.ZweitRSTr = r.ZweitRSTs = f.secondary;
    r.DrittRSTr = r.DrittRSTs = f.third;
    ContestLogModel& m = open(u'x', r);
    const QStringList fields = adifFieldNames(r).replaceInStrings(QRegularExpression(u"^(.*)$"_s), u"\\1 (\\1)"_s);
    const QString adif =
        u"<CALL:5>F5ABC<QSO_DATE:8>20240115<TIME_ON:4>1000<MODE:2>CW<BAND:3>80M"_s + f.record + u"<EOR>"_s;
    ASSERT_EQ(importAdif(m, adifRecords(adif), fields, false, false).imported, 1) << f.what;
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    ASSERT_TRUE(t.Erste(keyNummer, eDBLimitCache)) << f.what;
    QString s1, s2, s3, s4;
    TContLogAlle::ZerlegeRST(t.clRSTr(), s1, s2, s3, s4);
    EXPECT_EQ((QStringList{s1, s2, s3}), f.received) << f.what;
    TContLogAlle::ZerlegeRST(t.clRSTs(), s1, s2, s3, s4);
    EXPECT_EQ((QStringList{s1, s2, s3}), f.sent) << f.what;
    EXPECT_EQ(t.clName(), f.name) << f.what;
    EXPECT_EQ(t.clQTH(), f.qth) << f.what;
    model.reset();
  }
}

// The period test asks the open log's own period, not the example dates
// of the rule record; an import that stores nothing leaves the entry on
// its band and frequency.
TEST_F(AdifImportTest, PeriodOfTheOpenLog) {
  TContestRec r = rules(u"bc"_s, {});
  r.DatumVon = r.Datumbis = u"10.03.2019"_s;
  r.zeitvon = u"08:00:00"_s;
  r.zeitbis = u"09:00:00"_s;
  ContestLogModel& m = open(u'x', r, [](TContestKopf& k) {
    k.DatumVon = oDates->DMYtoDate(14, 3, 2026);
    k.DatumBis = oDates->DMYtoDate(15, 3, 2026);
    k.ZeitVon = 14 * 3600;
    k.ZeitBis = 13 * 3600 + 59 * 60;
  });
  m.WechsleBand(u'c', false);
  m.preeingabe(0, false);
  m.setText(Control::eFreq, u"7,012"_s);
  const auto record = [](const QString& call, const QString& dateValue, const QString& clockTime) {
    return u"<CALL:%1>%2<QSO_DATE:8>%3<TIME_ON:4>%4<MODE:2>CW<BAND:3>80M<EOR>\n"_s.arg(call.size())
        .arg(call, dateValue, clockTime);
  };
  const QStringList fields = adifFieldNames(r).replaceInStrings(QRegularExpression(u"^(.*)$"_s), u"\\1 (\\1)"_s);

  // Every record outside: nothing stored, the entry stays on 40 m.
  const QString outside = record(u"DL1AA"_s, u"20190310"_s, u"0830"_s) + record(u"DL2BB"_s, u"20260314"_s, u"1359"_s) +
                          record(u"DL3CC"_s, u"20260315"_s, u"1400"_s);
  EXPECT_EQ(importAdif(m, adifRecords(outside), fields, false, true).message(),
            u"3 Datensätze importiert\r\n3 fehlende oder falsche Zeitangaben\r\n0 QSOs gespeichert\r\n"
            "Nicht gespeichert:\r\nfehlende oder falsche Zeitangaben:\r\nDatensätze 1 (DL1AA), 2 (DL2BB), 3 (DL3CC)"_s);
  EXPECT_EQ(m.bandMode().aktBand, u'c');
  EXPECT_EQ(m.c(Control::eFreq).text, u"7,012"_s);
  EXPECT_TRUE(listedRows().isEmpty());

  // Inside, its first and last moment included.
  const QString inside = record(u"DL1AA"_s, u"20260314"_s, u"1400"_s) + record(u"DL2BB"_s, u"20260315"_s, u"1359"_s);
  EXPECT_EQ(importAdif(m, adifRecords(inside), fields, false, true).message(),
            u"2 Datensätze importiert\r\n2 QSOs gespeichert"_s);
  EXPECT_EQ(listedRows().size(), 2);
  EXPECT_EQ(m.bandMode().aktBand, u'b');
}

// What the save itself puts right in the entry (a missing received number
// becoming "000") reaches the stored contact.
TEST_F(AdifImportTest, TheSavesNormalisedExchangeIsStored) {
  TContestRec r = rules(u"b"_s, {});
  r.ZweitRSTr = mt::serialOverLog;
  r.ZweitRSTs = mt::serialOverLog;
  r.LfdNr000 = true;
  open(u'x', r);
  const QStringList fields{u"RST_RCVD (RST_RCVD)"_s, u"SRX (SRX)"_s};
  const struct {
    const char16_t* record;
    const char16_t* logNumber;
  } cases[] = {{u"<CALL:5>F5ABC<RST_RCVD:3>599", u"000"}, {u"<CALL:5>G4ABC<RST_RCVD:3>579<SRX:2>12", u"012"}};
  int number = 0;
  for (const auto& f : cases) {
    const QString record = QString::fromUtf16(f.record);
    AdifImportCounts z;
    ImportEinQSOADIF(*model, u"<QSO_DATE:8>20240115<TIME_ON:4>1000<MODE:2>CW<BAND:3>80M"_s + record, false, false, z,
                     fields);
    ASSERT_EQ(z.imported, 1) << record.toStdString();
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    ASSERT_TRUE(goTo(t, ++number));
    QString s1, s2, s3, s4;
    TContLogAlle::ZerlegeRST(t.clRSTr(), s1, s2, s3, s4);
    EXPECT_EQ(s2, QString::fromUtf16(f.logNumber)) << record.toStdString();
  }
}

// A record with a band and no frequency takes the frequency the entry
// takes on that band for its mode, so leaving the call field of the next
// contact brings no band-plan hint.
TEST_F(AdifImportTest, ABandWithoutAFrequencyTakesTheEntrysFrequencyForItsMode) {
  const TContestRec r = rules(u"bce"_s, {});
  ContestLogModel& m = open(u'x', r);
  const QStringList fields = adifFieldNames(r).replaceInStrings(QRegularExpression(u"^(.*)$"_s), u"\\1 (\\1)"_s);
  // Each record on another band than the one before it.
  const struct {
    const char16_t *call, *band, *mode;
    char16_t code;
    double freq;
  } cases[] = {{u"F5ABC", u"20M", u"SSB", u'e', 14.126},
               {u"F6ABC", u"80M", u"SSB", u'b', 3.61},
               {u"F7ABC", u"40M", u"CW", u'c', 7.0},
               {u"F8ABC", u"80M", u"CW", u'b', 3.52}};
  for (const auto& f : cases) {
    const QString call = QString::fromUtf16(f.call), mode = QString::fromUtf16(f.mode);
    const QString record = u"<CALL:5>%1<QSO_DATE:8>20240115<TIME_ON:4>1000<MODE:%2>%3<BAND:3>%4<EOR>"_s.arg(
        call, QString::number(mode.size()), mode, QString::fromUtf16(f.band));
    ASSERT_EQ(importAdif(m, adifRecords(record), fields, true, false).imported, 1) << call.toStdString();
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    ASSERT_TRUE(goTo(t, t.UsedRecs())) << call.toStdString();
    EXPECT_EQ(t.clCALL(), call);
    EXPECT_EQ(t.clBandcode(), QChar(f.code)) << call.toStdString();
    EXPECT_DOUBLE_EQ(t.clfreq(), f.freq) << call.toStdString();
    EXPECT_EQ(oBaender->Freq2Code(t.clfreq()), QChar(f.code)) << call.toStdString();
    m.eCallExit(Control::eCall);
    EXPECT_TRUE(presenter.messages.isEmpty()) << call.toStdString() << " "
                                              << presenter.messages.value(0).ueberschrift.toStdString();
  }
}

// A value the entry would not take (a locator that is none, a youth DOK
// of a German station) is not stored, an exchange text whose words do not
// fit the log's parts is not taken, a GRIDSQUARE that says otherwise than
// the locator received neither; the contact is stored, and the closing
// message names the record, the file's field and its value, and what was
// done.
TEST_F(AdifImportTest, ValuesNotStoredAsTheFileGivesThemAreNamed) {
  struct Case {
    int kind;  // of the received part 3, after a serial number
    QString record, received;
    QStringList named;  // the closing message's lines of the change
  };
  const QString date = u"<QSO_DATE:8>20240115<TIME_ON:4>1000<MODE:2>CW<BAND:2>2M"_s;
  const Case cases[] = {
      {mt::locator6, u"<CALL:6>OK1KHL<SRX:2>33<SRX_STRING:3>033<GRIDSQUARE:6>JZ12AB"_s, u"599033"_s,
       {u"GRIDSQUARE „JZ12AB“: 1 Datensatz, kein gültiger Locator, ohne Locator gespeichert"_s,
        u"Datensatz 1 (OK1KHL)"_s}},
      {mt::locator6, u"<CALL:6>DL0GTH<SRX_STRING:10>012 JZ12AB"_s, u"599012"_s,
       {u"SRX_STRING „JZ12AB“: 1 Datensatz, kein gültiger Locator, ohne Locator gespeichert"_s,
        u"Datensatz 1 (DL0GTH)"_s}},
      {mt::locator6, u"<CALL:6>SP6KBL<SRX:2>71<SRX_STRING:12>071 JO70FD X1"_s, u"599071/JO70FD"_s,
       {u"SRX_STRING „X1“: 1 Datensatz, passt nicht zum Austausch des Logs, nicht übernommen"_s,
        u"Datensatz 1 (SP6KBL)"_s}},
      {mt::locator6, u"<CALL:6>DK0NA<SRX_STRING:10>140 JN59NM<GRIDSQUARE:6>JN59NN"_s, u"599140/JN59NM"_s,
       {u"GRIDSQUARE „JN59NN“: 1 Datensatz, anders als in SRX_STRING, nicht übernommen"_s, u"Datensatz 1 (DK0NA)"_s}},
      {mt::dok, u"<CALL:6>DL2XYZ<SRX:1>4<DARC_DOK:3>J01"_s, u"599004"_s,
       {u"DARC_DOK „J01“: 1 Datensatz, kein gültiger DOK, ohne DOK gespeichert"_s, u"Datensatz 1 (DL2XYZ)"_s}},
      // Letters the stored records' code page has not are stored as "?".
      {mt::locator6, u"<CALL:6>UA1ABC<SRX:2>33<GRIDSQUARE:6>KO59AB<NAME:8>Владимир"_s, u"599033/KO59AB"_s,
       {u"NAME „ВЛАДИМИР“: 1 Datensatz, Zeichen, die das Log nicht speichern kann, als „????????“ gespeichert"_s,
        u"Datensatz 1 (UA1ABC)"_s}},
      {mt::locator6, u"<CALL:5>G4TOM<SRX:2>33<GRIDSQUARE:6>IO91AB<NAME:6>Tom 📻"_s, u"599033/IO91AB"_s,
       {u"NAME „TOM 📻“: 1 Datensatz, Zeichen, die das Log nicht speichern kann, als „TOM ?“ gespeichert"_s,
        u"Datensatz 1 (G4TOM)"_s}},
  };
  for (const Case& c : cases) {
    TContestRec r = rules(u"k"_s, {});
    r.ZweitRSTr = r.ZweitRSTs = mt::serialOverLog;
    r.DrittRSTr = c.kind;
    r.RST3caption = c.kind == mt::dok ? u"DOK"_s : u"LOC"_s;
    ContestLogModel& m = open(u'x', r);
    QStringList fields = adifFieldNames(r).replaceInStrings(QRegularExpression(u"^(.*)$"_s), u"\\1 (\\1)"_s);
    fields.replaceInStrings(u"LOC (LOC)"_s, u"LOC (GRIDSQUARE)"_s)
        .replaceInStrings(u"DOK (DOK)"_s, u"DOK (DARC_DOK)"_s);
    const AdifImportCounts z = importAdif(m, adifRecords(date + c.record + u"<EOR>"_s), fields, false, false);
    const std::string what = c.record.toStdString();
    ASSERT_EQ(z.imported, 1) << what;
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    ASSERT_TRUE(t.Erste(keyNummer, eDBLimitCache));
    EXPECT_EQ(t.clRSTr(), c.received) << what;
    EXPECT_EQ(t.clLOC(), c.received.section(u'/', 1)) << what;
    EXPECT_EQ(t.clDOK().trimmed(), QString()) << what;
    EXPECT_EQ(z.message().split(u"\r\n"_s).mid(2),
              QStringList{u"1 QSO mit geänderten Angaben gespeichert:"_s} + c.named);
    model.reset();
  }
}

}  // namespace
}  // namespace qy::test
