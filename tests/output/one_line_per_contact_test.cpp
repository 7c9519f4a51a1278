// Whatever a contact holds (line breaks and other control characters at
// either end of a value or inside it, ";", ":", "<", ">", the longest
// values, letters outside Latin-1), every file for the organisers and the
// printed list keep one line per contact with all its fields, read back as
// the organisers' robots read them.

#include <QRegularExpression>

#include "output/window/edi_station_form.h"
#include "platform/widgets/button.h"
#include "tests/fixtures/output/format_readers.h"
#include "tests/fixtures/windows/window_driver.h"
#include "tests/output/output_fixture.h"

namespace qy::test {
namespace {

namespace rd = readers;

// A text as a file shows it: control characters as blanks, trimmed.
QString shown(const QString& s) {
  QString r = s;
  for (QChar& c : r)
    if (c.category() == QChar::Other_Control) c = u' ';
  return r.trimmed();
}

class OneLinePerContact : public OutputTest {
 protected:
  OneLinePerContact() {
    rec.Druckcaption = u"Test-Contest"_s;
    rec.cMultiName = u"DOK"_s;
    rec.MultiSet.include(4);
    setHeader('D');
  }
};

TEST_F(OneLinePerContact, WhateverAValueHolds) {
  const QString lang(300, u'K');
  const struct {
    const char* what;
    QString call, mode, rsts, rstr, loc, dok, multi, name, qth;
    bool blankFree;  // each value stays one word
    std::int32_t km = 100;
  } rows[] = {
      {"line breaks at the end", u"DL2XYZ\r\n"_s, u"CW\n"_s, u"599001\r\n"_s, u"599012\n"_s, u"JO31\r\n"_s,
       u"B05\r\n"_s, u"B05\n"_s, u"Hans\r\n"_s, u"Kiel\n"_s, true},
      {"control characters in front", u"\tDL3ABC"_s, u"\vSSB"_s, u"\t59002"_s, u"\f59013"_s, u"\tJO40"_s,
       u"\x1f" "B06"_s, u"\tB06"_s, u"\tHans"_s, u"\x1b" "Kiel"_s, true},
      {"DEL and C1 controls", u"DL4ABC\x7f"_s, u"CW\x7f"_s, u"599003\u0081"_s, u"599014\u009d"_s,
       u"JO50\u008d"_s, u"C07\u0090"_s, u"C07\u008f"_s, u"Hans\u0081"_s, u"Kiel\u009d"_s, true},
      {"structure characters and letters outside Latin-1", u"DL5<Ž>"_s, u"CW"_s, u"599004"_s,
       u"599<;:>"_s, u"JO6;AB"_s, u"X;Y"_s, u"Ž€Š"_s, u"Šœ€;<>:"_s, u"Łódź"_s, true, 900},
      {"the longest values", lang, u"CW"_s, u"599"_s + lang, u"599"_s + lang, lang, lang, lang, lang, lang, true},
      {"line breaks inside", u"DL6\nXYZ"_s, u"C\nW"_s, u"599\r\n005"_s, u"599\t016"_s, u"JO\n7AB"_s,
       u"D\n08"_s, u"D\r08"_s, u"Hans\r\nMeier"_s, u"Bad\nTölz"_s, false},
  };
  const int n = int(std::size(rows));

  // Older logs keep a value as it came, the tagged layout trims its ends.
  for (TdbContest* table : {&fixedQso, &taggedQso}) {
    SCOPED_TRACE(table == &fixedQso ? "fixed layout" : "tagged layout");
    headerOn(table);
    qso->LeereTabelle(false);
    int hhmm = 800;
    for (const auto& r : rows)
      add({.call = r.call, .band = u'c', .mode = r.mode, .rsts = r.rsts, .rstr = r.rstr, .pkt = 2,
           .multi = r.multi, .loc = r.loc, .km = r.km, .dok = r.dok, .hhmm = hhmm++, .name = r.name, .qth = r.qth});
    // The calls as the log holds them, in the files' order.
    QStringList calls;
    for (bool found = qso->Erste(keyDatumZeit, eDBLimitAll); found; found = qso->Naechste(true, true))
      calls << shown(qso->clCALL());
    ASSERT_EQ(calls.size(), n);

    ASSERT_TRUE(runJob(eDruckContest_Cabrillo, path(u"log.CBR"_s)));
    const rd::Cabrillo cbr = rd::readCabrillo(read(oAlleRout->target().DateiName));
    EXPECT_EQ(cbr.faults, QStringList());
    ASSERT_EQ(cbr.qsos.size(), n);
    for (int i = 0; i < n; ++i) {
      if (!rows[i].blankFree) continue;
      SCOPED_TRACE(rows[i].what);
      // Frequency, mode, date, time, own call, report, number, call,
      // report, number.
      ASSERT_EQ(cbr.qsos[i].size(), 10) << cbr.qsos[i].join(u' ').toStdString();
      EXPECT_EQ(cbr.qsos[i][7], calls[i].toUpper());
    }

    ASSERT_TRUE(runJob(eDruckContest_STF, path(u"log.STF"_s)));
    const rd::Stf stf = rd::readStf(read(oAlleRout->target().DateiName));
    EXPECT_EQ(stf.faults, QStringList());
    ASSERT_EQ(stf.qsos.size(), n);
    ASSERT_EQ(stf.order.size(), 9);
    for (int i = 0; i < n; ++i) {
      if (!rows[i].blankFree) continue;
      SCOPED_TRACE(rows[i].what);
      ASSERT_EQ(stf.qsos[i].size(), stf.order.size()) << stf.qsos[i].join(u' ').toStdString();
      EXPECT_EQ(stf.qsos[i][stf.order.indexOf(u"CALL"_s)], calls[i].toUpper());
    }

    whenFormShows<Tuhfteilnehmer>([](Tuhfteilnehmer* f) { click(f->btnok); });
    ASSERT_TRUE(runJob(eDruckContest_EDI, path(u"log.EDI"_s)));
    const rd::Edi edi = rd::readEdi(read(oAlleRout->target().DateiName));
    EXPECT_EQ(edi.faults, QStringList());
    ASSERT_EQ(edi.records.size(), n);
    // A value is trimmed before DEL and the C1 controls become blanks.
    for (int i = 0; i < n; ++i) EXPECT_EQ(edi.records[i][2].trimmed(), QString(calls[i]).replace(u';', u' '));
    // The best contact of the head, the farthest, in its three fields.
    EXPECT_EQ(edi.head.value(u"CODXC"_s).split(u';').size(), 3) << edi.head.value(u"CODXC"_s).toStdString();

    ASSERT_TRUE(runJob(eDruckContest_CSV, path(u"log.CSV"_s)));
    const QByteArray csvBytes = read(oAlleRout->target().DateiName);
    const QList<QStringList> csv = rd::readCsv(csvBytes);
    ASSERT_EQ(csv.size(), 1 + n);
    EXPECT_EQ(csvBytes.count("\r\n"), 1 + n);  // no record over two lines
    qsizetype callColumn = 0;
    while (callColumn < csv[0].size() && csv[0][callColumn].trimmed() != u"CALL") ++callColumn;
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(csv[1 + i].size(), csv[0].size()) << csv[1 + i].join(u';').toStdString();
      EXPECT_EQ(csv[1 + i].value(callColumn).trimmed(), calls[i]);
    }

    ASSERT_TRUE(runJob(eDruckContest_ADIF, path(u"log.ADI"_s)));
    const QByteArray adiBytes = read(oAlleRout->target().DateiName);
    const rd::Adif adif = rd::readAdif(adiBytes);
    EXPECT_EQ(adif.faults, QStringList());
    ASSERT_EQ(adif.records.size(), n);
    EXPECT_EQ(adiBytes.count("\r\n"), 2 + n);
    for (int i = 0; i < n; ++i) EXPECT_EQ(rd::Adif::value(adif.records[i], u"CALL"_s).trimmed(), calls[i]);

    // The E-Log list: title, a blank line, the column head, the contacts.
    ASSERT_TRUE(runJob(eDruckContest_EListe, path(u"log.ALL"_s)));
    QStringList faults;
    QStringList elog = rd::fileLines(read(oAlleRout->target().DateiName), faults);
    EXPECT_EQ(faults, QStringList());
    for (QString& l : elog) l.remove(0, 5);
    ASSERT_GE(elog.size(), 3 + n);
    const rd::Table list = rd::readColumns(elog[2], elog.mid(3, n));
    EXPECT_EQ(list.captions, (QStringList{u"Nr"_s, u"DATE"_s, u"UTC"_s, u"CALL"_s, u"BAND"_s, u"MODE"_s,
                                          u"SENT"_s, u"RCVD"_s, u"DOK"_s, u"P"_s}));
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(list.rows[i].value(0), QString::number(i + 1));
      EXPECT_EQ(list.rows[i].value(3), calls[i]);
    }
    EXPECT_TRUE(elog.value(3 + n).trimmed().isEmpty()) << elog.value(3 + n).toStdString();

    // On paper: one printed line per contact under the head.
    if (popplerAvailable()) {
      ASSERT_TRUE(runJob(eDruckContest_PapierListe, QString()));
      static const QRegularExpression contact(u"^\\s*\\d+\\s+(\\d{6}\\s+)?\\d{4}\\s"_s);
      EXPECT_EQ(pdfPageText(printerDialogs.pdfFile, 1).split(u'\n').filter(contact).size(), n);
      if (table == &fixedQso) savePdfPicture(printerDialogs.pdfFile, u"output_paper_list_any_value"_s);
    }
  }
}

}  // namespace
}  // namespace qy::test
