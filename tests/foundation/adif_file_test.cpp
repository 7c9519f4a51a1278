// ADIF files of other log books as text: the records of a file, the tags
// and values of a record, the encodings and lengths other programs write,
// and the files refused whole or cut at their end.

#include <gtest/gtest.h>

#include "foundation/adif/adif_file.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// Records of a file's text: header, comments and blank lines, several
// records on one line, what follows the last record.
TEST(AdifFile, RecordsOfAFile) {
  struct Case {
    const char* what;
    QString text;
    QStringList records;
    QString rest;
  };
  const Case cases[] = {
      {"header up to <EOH> dropped, the records after it on its line kept",
       u"ADIF export <ADIF_VER:5>3.1.0\n<PROGRAMID:3>ABC <eoh> <CALL:4>XXXX<EOR>\n<CALL:5>F5ABC <EOR>\n"_s,
       {u" <CALL:4>XXXX<EOR>"_s, u"<CALL:5>F5ABC <EOR>"_s}, {}},
      {"without header its text leads the first record", u"my log\n<call:5>f5abc<eor>\n"_s,
       {u"my log<call:5>f5abc<eor>"_s}, {}},
      {"comment and blank lines skipped, lines joined",
       u"<EOH>\n# note <CALL:3>XXX\n\n \t\n<CALL:5>F5ABC\n<BAND:3>80M<EOR>\n"_s,
       {u"<CALL:5>F5ABC<BAND:3>80M<EOR>"_s},
       {}},
      {"every <EOR> ends a record", u"<EOH>\n<CALL:5>F5ABC<EOR><CALL:5>G4ABC<eor><CALL:5>"_s,
       {u"<CALL:5>F5ABC<EOR>"_s, u"<CALL:5>G4ABC<eor>"_s}, u"<CALL:5>"_s},
      {"a record cut by the end of the file is no record", u"<CALL:5>F5ABC<EOR>\n<CALL:5>G4A"_s,
       {u"<CALL:5>F5ABC<EOR>"_s}, u"<CALL:5>G4A"_s},
  };
  for (const Case& f : cases) {
    QString rest;
    EXPECT_EQ(adifRecordTexts(f.text, &rest), f.records) << f.what;
    EXPECT_EQ(rest, f.rest) << f.what;
  }
}

// Tag names: the part before ":", in capitals, a broken tag skipped up to
// the next "<".
TEST(AdifFile, TagNames) {
  EXPECT_EQ(AdifRecord(u"<Call:5:S>F5ABC <QSO_DATE:8>20240115<EOR>"_s).tagNames(),
            (QStringList{u"CALL"_s, u"QSO_DATE"_s, u"EOR"_s}));
  EXPECT_EQ(AdifRecord(u"<CA<MODE:2>CW <BAND>80M< "_s).tagNames(), (QStringList{u"MODE"_s, u"BAND"_s}));
}

// A value ends where its field ends, whatever tag of a legal name follows
// it: a name holds any character but , : < > { }, and a length may be
// written with blanks or a sign. A "<" of another shape inside a value is
// text of it.
TEST(AdifFile, AValueEndsWhereItsFieldEnds) {
  struct Case {
    const char* what;
    QString record;
    QStringList fields;
  };
  const Case cases[] = {
      {"a name with \"-\"", u"<NAME:4>John<APP_TEST_MY-FIELD:3>abc<QTH:4>Bonn<EOR>"_s,
       {u"NAME JOHN"_s, u"APP_TEST_MY-FIELD ABC"_s, u"QTH BONN"_s}},
      {"names with \"#\", \".\" and a blank", u"<NAME:4>John<APP_N1MM_#RADIO:1>2<MY.RIG:2>ft<APP LOG:3>xyz<EOR>"_s,
       {u"NAME JOHN"_s, u"APP_N1MM_#RADIO 2"_s, u"MY.RIG FT"_s, u"APP LOG XYZ"_s}},
      {"a length with a blank", u"<NAME:4>John<QTH: 5>Essen<EOR>"_s, {u"NAME JOHN"_s, u"QTH ESSEN"_s}},
      {"a length with a plus", u"<NAME:4>John<QTH:+5>Essen<EOR>"_s, {u"NAME JOHN"_s, u"QTH ESSEN"_s}},
      {"a negative length reads up to the next tag", u"<NAME:4>John<QTH:-1>Essen <EOR>"_s,
       {u"NAME JOHN"_s, u"QTH ESSEN"_s}},
      {"a length larger than any file", u"<NAME:99999999999>Hans <QTH:4>Bonn<EOR>"_s, {u"NAME HANS"_s, u"QTH BONN"_s}},
      {"no tag: a name with a blank before it, braces or a comma, a length of letters",
       u"<NAME:38>Jo < 3:1> {<x}:1> <a,b:1> <see: below> <QTH:3>Ulm<EOR>"_s,
       {u"NAME JO < 3:1> {<X}:1> <A,B:1> <SEE: BELOW>"_s, u"QTH ULM"_s}},
  };
  for (const Case& c : cases) {
    const AdifRecord r(c.record);
    QStringList fields;
    for (const QString& tag : r.tagNames())
      if (tag != u"EOR") fields << tag + u' ' + r.value(tag);
    EXPECT_EQ(fields, c.fields) << c.what;
  }
}

// A file that cannot be imported whole is refused with its reason before
// anything is read from it: no records, so nothing of it is stored.
TEST(AdifFile, FilesThatCannotBeImported) {
  const QByteArray record = "<CALL:5>F5ABC <QSO_DATE:8>20260314 <TIME_ON:4>1400 <EOR>\r\n";
  struct Case {
    const char* what;
    QByteArray bytes;
    QString reason;
  };
  const QString noRecords = u"sie enthält keine ADIF-Datensätze (keinen, der mit <EOR> endet)."_s;
  const Case cases[] = {
      {"empty", "", u"sie ist leer."_s},
      {"blanks alone", " \r\n\t\r\n", u"sie ist leer."_s},
      {"a PDF",
       "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\nstream\n" +
           QByteArray("\0\x01\x02", 3) + "\nendstream\n%%EOF\n",
       noRecords},
      {"a header alone", "<ADIF_VER:5>3.1.4 <EOH>\r\n", noRecords},
      {"one record, cut", "<EOH>\r\n<CALL:5>G4ABC <QSO_DATE:8>2026", noRecords},
      {"a NUL in a value", "<EOH>\r\n" + record + QByteArray("<CALL:6>G4\0ABC <EOR>\r\n", 22),
       u"im Datensatz 2 enthält der Wert von CALL Steuerzeichen."_s},
      {"an escape in a value", "<EOH>\r\n" + record + record + "<CALL:5>G4ABC <NAME:4>Jo\x1bn <EOR>\r\n",
       u"im Datensatz 3 enthält der Wert von NAME Steuerzeichen."_s},
  };
  for (const Case& f : cases) {
    const AdifFileContents read = readAdifFile(f.bytes);
    EXPECT_EQ(read.fault, u"Die Datei kann nicht importiert werden: "_s + f.reason) << f.what;
    EXPECT_TRUE(read.records.empty()) << f.what;
  }
  // A tab is white space, a Ctrl-Z after the last record the end of an old
  // file: neither is a fault.
  const AdifFileContents read = readAdifFile("<CALL:5>F5ABC\t<NAME:4>Jo\tn\t<EOR>\r\n\x1a");
  EXPECT_TRUE(read.fault.isEmpty());
  ASSERT_EQ(read.records.size(), 1u);
  EXPECT_EQ(read.records[0].value(u"NAME"_s), u"JON"_s);
}

// A file cut inside its last record (another program still writing it)
// gives its whole records; the cut one is named, with its call where the
// file holds it whole, and is not read.
TEST(AdifFile, AFileCutInsideItsLastRecord) {
  const QByteArray record = "<CALL:5>F5ABC <QSO_DATE:8>20260314 <TIME_ON:4>1400 <EOR>\r\n";
  const struct {
    const char* what;
    QByteArray bytes;
    std::size_t records;
    QString line;
  } cases[] = {
      {"inside a value", "<EOH>\r\n" + record + "<CALL:5>G4ABC <QSO_DATE:8>2026", 1,
       u"Datensatz 2 (G4ABC) nicht importiert: die Datei endet im Wert von QSO_DATE, sie ist wohl unvollständig."_s},
      {"after a value", "<EOH>\r\n" + record + record + "<CALL:5>G4ABC <QSO_DATE:8>20260314 ", 2,
       u"Datensatz 3 (G4ABC) nicht importiert: die Datei endet vor seinem <EOR>, sie ist wohl unvollständig."_s},
      {"inside its call", "<EOH>\r\n" + record + "<QSO_DATE:8>20260314 <CALL:5>G4A", 1,
       u"Datensatz 2 nicht importiert: die Datei endet im Wert von CALL, sie ist wohl unvollständig."_s},
      {"a length past the end, UTF-8", "<EOH>\r\n" + record + "<CALL:5>G4ABC <NAME:7>J\xc3\xbcrg", 1,
       u"Datensatz 2 (G4ABC) nicht importiert: die Datei endet im Wert von NAME, sie ist wohl unvollständig."_s},
  };
  for (const auto& c : cases) {
    const AdifFileContents read = readAdifFile(c.bytes);
    EXPECT_TRUE(read.fault.isEmpty()) << c.what;
    EXPECT_EQ(read.records.size(), c.records) << c.what;
    EXPECT_EQ(read.cutRecord, c.line) << c.what;
  }
}

// A UTF-8 file cut inside a character of its last record is UTF-8 still:
// its whole records tell, with the file's mark or without, and are read as
// what they are (not as Windows-1252, where some of those bytes are control
// characters that refused the file); a Windows-1252 file cut so stays one.
TEST(AdifFile, AFileCutInsideACharacter) {
  const QByteArray cut = "<CALL:5>G4ABC <QTH:7>L\xc3";
  const QString cutLine =
      u"Datensatz 2 (G4ABC) nicht importiert: die Datei endet im Wert von QTH, sie ist wohl unvollständig."_s;
  const struct {
    const char* what;
    QByteArray bytes;
    QString qth;
  } cases[] = {
      {"UTF-8", "<EOH>\r\n<CALL:5>F5ABC <QTH:5>K\xc3\xb6ln <EOR>\r\n" + cut, u"KÖLN"_s},
      {"UTF-8 with its mark", "\xef\xbb\xbf<EOH>\r\n<CALL:5>F5ABC <QTH:5>K\xc3\xb6ln <EOR>\r\n" + cut, u"KÖLN"_s},
      {"a letter whose second byte Windows-1252 lacks", "<EOH>\r\n<CALL:5>F5ABC <QTH:6>\xc3\x81vila <EOR>\r\n" + cut,
       u"ÁVILA"_s},
      {"Windows-1252", "<EOH>\r\n<CALL:5>F5ABC <QTH:4>K\xf6ln <EOR>\r\n<CALL:5>G4ABC <QTH:7>L\xfc", u"KÖLN"_s},
  };
  for (const auto& c : cases) {
    const AdifFileContents read = readAdifFile(c.bytes);
    EXPECT_EQ(read.fault, QString()) << c.what;
    ASSERT_EQ(read.records.size(), 1u) << c.what;
    EXPECT_EQ(read.records[0].value(u"QTH"_s), c.qth) << c.what;
    EXPECT_EQ(read.cutRecord, cutLine) << c.what;
  }
}

// The text of a file: UTF-8 when it is, with its mark or without, else
// Windows-1252; a tag's length counts bytes or, where that does not fit,
// characters; a length that fits neither reads up to the next tag.
TEST(AdifFile, EncodingsAndLengths) {
  struct Case {
    const char* what;
    QByteArray bytes;
    QString name, qth;
  };
  const Case cases[] = {
      {"UTF-8, lengths in bytes", "<NAME:7>J\xc3\xbcrgen<QTH:7>Z\xc3\xbcrich<EOR>", u"JÜRGEN"_s, u"ZÜRICH"_s},
      {"UTF-8, lengths in characters", "<NAME:6>J\xc3\xbcrgen<QTH:6>Z\xc3\xbcrich <EOR>", u"JÜRGEN"_s, u"ZÜRICH"_s},
      {"UTF-8 with its mark", "\xef\xbb\xbf<NAME:6>Malm\xc3\xb6<QTH:4>Ume\xc3\xa5<EOR>", u"MALMÖ"_s, u"UMEÅ"_s},
      {"Windows-1252 behind a UTF-8 mark", "\xef\xbb\xbf<NAME:4>J\xf6rg<QTH:4>K\xf6ln<EOR>", u"JÖRG"_s, u"KÖLN"_s},
      {"Windows-1252", "<NAME:6>J\xfcrgen<QTH:6>Z\xfcrich<EOR>", u"JÜRGEN"_s, u"ZÜRICH"_s},
      {"a value holding a \"<\"", "<NAME:6>Jo <3 <QTH:3>Ulm<EOR>", u"JO <3"_s, u"ULM"_s},
      {"a length longer than the value", "<NAME:12>Hans <QTH:4>Bonn<EOR>", u"HANS"_s, u"BONN"_s},
      {"a length over the next tag", "<NAME:16>Hans <QTH:4>Bonn <EOR>", u"HANS"_s, u"BONN"_s},
      {"a word cut by the length read to its end", "<NAME:3>Hans (op) <QTH:4>Bonn<EOR>", u"HANS"_s, u"BONN"_s},
      {"UTF-8, one record, lengths in characters", "<NAME:4>\xc3\x84\xc3\x84 X<QTH:3>Ulm<EOR>", u"ÄÄ X"_s, u"ULM"_s},
      {"a letter and its accent apart", "<NAME:6>Jose\xcc\x81<QTH:5>Ume\xc3\xa5 <EOR>", u"JOSÉ"_s, u"UMEÅ"_s},
      {"letters whose capitals the records lack", "<NAME:6>\xc2\xb5\xc3\x9f\xc3\xbf<QTH:2>\xc5\x81\xc3\xb3 <EOR>",
       u"µßŸ"_s, u"ŁÓ"_s},
  };
  for (const Case& f : cases) {
    const AdifFileContents read = readAdifFile(f.bytes);
    ASSERT_EQ(read.records.size(), 1u) << f.what;
    EXPECT_EQ(read.records[0].value(u"NAME"_s), f.name) << f.what;
    EXPECT_EQ(read.records[0].value(u"QTH"_s), f.qth) << f.what;
  }
  // Whether lengths count bytes or characters is one answer for the whole
  // file. These count characters, and the values of their last record are
  // read whole, although their lengths read as bytes would end early: at a
  // blank, or at a "<" that begins no tag (only a whole tag ends a value).
  const Case files[] = {
      {"a name that ends at its blank as bytes",
       "<NAME:6>J\xc3\xbcrgen<QTH:6>Z\xc3\xbcrich<EOR>\r\n<NAME:5>\xc3\x85s\xc3\xb8 B<QTH:4>Ume\xc3\xa5<EOR>\r\n",
       u"ÅSØ B"_s, u"UMEÅ"_s},
      {"a name that ends at a \"<\" as bytes", "<NAME:3>\xc3\x84" "A<<QTH:4>\xc3\x84\xc3\x84 X<EOR>\r\n", u"ÄA<"_s,
       u"ÄÄ X"_s},
  };
  for (const Case& f : files) {
    const AdifFileContents read = readAdifFile(f.bytes);
    ASSERT_FALSE(read.records.empty()) << f.what;
    EXPECT_EQ(read.records.back().value(u"NAME"_s), f.name) << f.what;
    EXPECT_EQ(read.records.back().value(u"QTH"_s), f.qth) << f.what;
  }
}

// A record another program appended in its own encoding is read in it,
// and says so; the others are read in the file's. Its tags' lengths count
// its own bytes.
TEST(AdifFile, ARecordInAnotherEncodingThanTheFile) {
  const QByteArray utf8 = "<EOH>\r\n<CALL:5>DL1AB <NAME:6>J\xc3\xb6rg <EOR>\r\n<CALL:5>DL2CD <NAME:5>\xc3\x85sa <EOR>\r\n";
  const struct {
    const char* what;
    QByteArray bytes;
    QStringList names, encodings;
  } cases[] = {
      {"UTF-8, a Windows-1252 record appended", utf8 + "<CALL:6>DL3JUE <NAME:6>J\xfcrgen <EOR>\r\n",
       {u"JÖRG"_s, u"ÅSA"_s, u"JÜRGEN"_s}, {QString(), QString(), u"Windows-1252"_s}},
      {"UTF-8 with its mark, a Windows-1252 record in the middle",
       "\xef\xbb\xbf<EOH>\r\n<CALL:5>DL1AB <NAME:5>J\xc3\xb6rg <EOR>\r\n<CALL:6>DL3JUE <NAME:6>J\xfcrgen <EOR>\r\n"
       "<CALL:5>DL2CD <NAME:5>\xc3\x85sa <EOR>\r\n",
       {u"JÖRG"_s, u"JÜRGEN"_s, u"ÅSA"_s}, {QString(), u"Windows-1252"_s, QString()}},
      {"Windows-1252, a UTF-8 record appended",
       "<CALL:5>DL1AB <NAME:4>J\xf6rg <EOR>\r\n<CALL:5>DL2CD <NAME:3>\xc5sa <EOR>\r\n"
       "<CALL:6>DL3JUE <NAME:7>J\xc3\xbcrgen <EOR>\r\n",
       {u"JÖRG"_s, u"ÅSA"_s, u"JÜRGEN"_s}, {QString(), QString(), u"UTF-8"_s}},
      {"UTF-8, a record of ASCII alone", utf8 + "<CALL:5>DL4EF <NAME:3>Udo <EOR>\r\n",
       {u"JÖRG"_s, u"ÅSA"_s, u"UDO"_s}, {QString(), QString(), QString()}},
  };
  for (const auto& c : cases) {
    const AdifFileContents read = readAdifFile(c.bytes);
    EXPECT_EQ(read.fault, QString()) << c.what;
    QStringList names, encodings;
    for (const AdifRecord& r : read.records) {
      names << r.value(u"NAME"_s);
      encodings << r.otherEncoding;
    }
    EXPECT_EQ(names, c.names) << c.what;
    EXPECT_EQ(encodings, c.encodings) << c.what;
  }
}

// A file joined from two, each with its byte-order mark and the second
// with its header: the records of both, no mark in a value.
TEST(AdifFile, AFileJoinedFromTwo) {
  const QByteArray first = "\xef\xbb\xbf" "ADIF export\r\n<EOH>\r\n<CALL:5>DL1AB <NAME:5>J\xc3\xb6rg <EOR>\r\n";
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"the second with its header", first + "\xef\xbb\xbf" "ADIF export\r\n<EOH>\r\n<CALL:5>DL2CD <NAME:4>\xc3\x85sa <EOR>\r\n"},
      {"the second without a header", first + "\xef\xbb\xbf<CALL:5>DL2CD <NAME:4>\xc3\x85sa <EOR>\r\n"},
      {"the first without a line end at its end",
       first.chopped(2) + "\xef\xbb\xbf<CALL:5>DL2CD <NAME:4>\xc3\x85sa <EOR>\r\n"},
  };
  for (const auto& c : cases) {
    const AdifFileContents read = readAdifFile(c.bytes);
    EXPECT_EQ(read.fault, QString()) << c.what;
    QStringList calls;
    for (const AdifRecord& r : read.records) calls << r.tagNames().join(u' ') + u": "_s + r.value(u"CALL"_s) + u' ' + r.value(u"NAME"_s);
    EXPECT_EQ(calls, (QStringList{u"CALL NAME EOR: DL1AB JÖRG"_s, u"CALL NAME EOR: DL2CD ÅSA"_s})) << c.what;
  }
}

// A value is as long as its tag says: a note another logger writes
// between fields belongs to no value, after whatever field it stands;
// only a UTF-8 value whose length counts characters where the file's
// count bytes, and which then ends right before the next field, is read
// by its characters ("ÄÄ X").
TEST(AdifFile, TextBetweenFieldsIsNoPartOfAValue) {
  const QByteArray record =
      "<CALL:6>DL1ABC {op Tom} <QSO_DATE:8>20260314 {sun} <TIME_ON:4>1402 {late} <BAND:3>23CM {2nd rig} "
      "<MODE:2>CW {rain scatter} <RST_RCVD:3>599 {beam NE} <SRX:3>012 {#} <SRX_STRING:7>012 202 {ok} "
      "<NAME:4>HANS (op) <QTH:7>M\xc3\xbcnster nice <GRIDSQUARE:6>JO31AB<EOR>\r\n";
  const AdifFileContents read = readAdifFile(record);
  ASSERT_EQ(read.records.size(), 1u);
  const AdifRecord& r = read.records[0];
  const std::pair<const char*, QString> values[] = {
      {"CALL", u"DL1ABC"_s},   {"QSO_DATE", u"20260314"_s}, {"TIME_ON", u"1402"_s},
      {"BAND", u"23CM"_s},     {"MODE", u"CW"_s},           {"RST_RCVD", u"599"_s},
      {"SRX", u"012"_s},       {"SRX_STRING", u"012 202"_s}, {"NAME", u"HANS"_s},
      {"QTH", u"MÜNSTER"_s},   {"GRIDSQUARE", u"JO31AB"_s},
  };
  for (const auto& [tag, value] : values) EXPECT_EQ(r.value(QString::fromLatin1(tag)), value) << tag;

  // In a file whose lengths count bytes a value counted in characters is
  // read whole where it ends right before the next field; a note after a
  // value counted in bytes stays out.
  const QByteArray bytes =
      "<NAME:7>J\xc3\xbcrgen (op) <QTH:7>Z\xc3\xbcrich<EOR>\r\n"
      "<NAME:4>\xc3\x84\xc3\x84 X <QTH:4>K\xc3\x96LN<EOR>\r\n"
      "<NAME:5>J\xc3\xb6rg {QSB} <QTH:3>Ulm<EOR>\r\n";
  const AdifFileContents file = readAdifFile(bytes);
  ASSERT_EQ(file.records.size(), 3u);
  const QString names[] = {u"JÜRGEN"_s, u"ÄÄ X"_s, u"JÖRG"_s}, qths[] = {u"ZÜRICH"_s, u"KÖLN"_s, u"ULM"_s};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(file.records[i].value(u"NAME"_s), names[i]) << i;
    EXPECT_EQ(file.records[i].value(u"QTH"_s), qths[i]) << i;
  }
}

// Every value of a tag a record holds twice, in the record's order.
TEST(AdifFile, ATagTwiceInARecord) {
  const AdifRecord r(u"<CALL:5>DL1AB <QTH:4>BONN <call:5>DL2CD <EOR>"_s);
  EXPECT_EQ(r.value(u"CALL"_s), u"DL1AB"_s);
  EXPECT_EQ(r.values(u"CALL"_s), (QStringList{u"DL1AB"_s, u"DL2CD"_s}));
  EXPECT_EQ(r.values(u"QTH"_s), QStringList{u"BONN"_s});
  EXPECT_EQ(r.values(u"NAME"_s), QStringList());
}

}  // namespace
}  // namespace qy::test
