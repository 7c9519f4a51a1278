// The QSO list on paper: margins and line height from the printer, the new
// page when fewer than two line heights remain, and a log over three pages
// printed to PDF, read back with pdftotext; page 1 is kept as a picture in
// <build>/screens.

#include "tests/output/output_fixture.h"

namespace qy::test {
namespace {

TEST_F(OutputTest, PaperRunTakesItsMeasuresFromThePrinter) {
  TAlleRout& e = *oAlleRout;
  ASSERT_TRUE(e.InitDrucker(eDruckContest_PapierListe));
  EXPECT_EQ(e.position().printerpixelsperinch, 300);
  EXPECT_EQ(e.position().linksrand, 165);  // 1.4 cm
  EXPECT_EQ(e.position().aktpixy, 118);    // 1 cm
  EXPECT_EQ(e.position().aktpixx, 165);
  EXPECT_EQ(e.position().lineheight, int(1.1 * Printer->TextHeight(u"XygW"_s)));
  EXPECT_TRUE(QFontInfo(Printer->Font()).fixedPitch());

  // Two more lines fit exactly: same page. One pixel lower: a new page.
  e.position().aktpixx = 999;
  e.position().aktpixy = Printer->PageHeight() - 2 * e.position().lineheight;
  EXPECT_FALSE(e.TestSeitenende());
  EXPECT_EQ(e.position().aktpixx, 165);
  EXPECT_EQ(Printer->PageNumber(), 1);
  ++e.position().aktpixy;
  EXPECT_TRUE(e.TestSeitenende());
  EXPECT_EQ(Printer->PageNumber(), 2);
  e.Entferne_Drucker();
  EXPECT_EQ(poppler(u"pdfinfo"_s, {printerDialogs.pdfFile}).contains(QRegularExpression(u"Pages:\\s+2\\n"_s)), true);
}

TEST_F(OutputTest, CancelledPrintDialogPrintsNothing) {
  printerDialogs.confirm = false;
  EXPECT_FALSE(oAlleRout->InitDrucker(eDruckContest_PapierListe));
  EXPECT_EQ(printerDialogs.shown, 1);
  EXPECT_FALSE(Printer->Printing());
  EXPECT_FALSE(QFile::exists(printerDialogs.pdfFile));
  EXPECT_TRUE(presenter.messages.isEmpty());
}

TEST_F(OutputTest, LogOverThreePages) {
  rec.Druckcaption = u"DOK-Contest"_s;
  rec.cMultiName = u"DOK"_s;
  rec.MultiSet.include(4);
  setHeader('D');
  TAlleRout& e = *oAlleRout;

  // As many contacts as fill two and a half pages at the printer's measures.
  ASSERT_TRUE(e.InitDrucker(eDruckContest_PapierListe));
  const int perPage = (Printer->PageHeight() - e.position().aktpixy) / e.position().lineheight;
  e.Entferne_Drucker();
  qso->StartCache(false);
  const QChar bands[] = {u'b', u'c', u'e', u'g', u'i'};
  for (int i = 0; i < perPage * 5 / 2; ++i)
    add({.call = u"DL%1ABC"_s.arg(i % 10) + QChar(u'A' + i % 26), .band = bands[i % 5], .mode = u"CW"_s,
         .rsts = u"599%1"_s.arg(i + 1, 3, 10, QChar(u'0')), .rstr = u"599%1"_s.arg(700 - i, 3, 10, QChar(u'0')),
         .pkt = std::uint16_t(1 + i % 3), .multi = u"B%1"_s.arg(i % 40, 2, 10, QChar(u'0')), .hhmm = 800 + i % 60 + i / 60 * 100});
  ASSERT_TRUE(qso->EndCache(true));
  e.totals().zcmultiges = 40;
  e.totals().pktges = perPage * 5;
  e.totals().multges = 40;

  ASSERT_TRUE(runList(eDruckContest_PapierListe, QString()));
  const QString pdf = printerDialogs.pdfFile;
  ASSERT_TRUE(poppler(u"pdfinfo"_s, {pdf}).contains(QRegularExpression(u"Pages:\\s+3\\n"_s)));
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    const QString text =
        poppler(u"pdftotext"_s, {u"-layout"_s, u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), pdf,
                                 u"-"_s});
    const QStringList rows = text.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows[0].simplified(), u"DOK-Contest - QSO-Liste CALL: DL1ABC Page :%1"_s.arg(page));
    EXPECT_TRUE(rows[1].simplified().startsWith(u"Nr DATE UTC CALL BAND MODE SENT RCVD DOK P"_s))
        << rows[1].toStdString();
  }
  const QString last = poppler(u"pdftotext"_s, {u"-layout"_s, u"-f"_s, u"3"_s, u"-l"_s, u"3"_s, pdf, u"-"_s});
  // pdftotext spaces the columns by the glyphs' positions, so only the
  // words are compared.
  EXPECT_TRUE(last.simplified().contains(u"( 40) x "_s)) << last.toStdString();
  EXPECT_TRUE(last.contains(u"Punkte"_s));

  // Page 1 as a picture for a person to look at.
  QDir().mkpath(QStringLiteral(ORVO_SCREENS_FOLDER));
  poppler(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"80"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-singlefile"_s, pdf,
                          QStringLiteral(ORVO_SCREENS_FOLDER "/output_paper_list")});
  EXPECT_TRUE(QFile::exists(QStringLiteral(ORVO_SCREENS_FOLDER "/output_paper_list.png")));
}

// Serial numbers past 999 and 9999, a contact's points and the totals are
// printed with all their digits.
TEST_F(OutputTest, NumbersPast9999PrintWhole) {
  rec.Druckcaption = u"Serial-Contest"_s;
  for (const auto& [call, sent, rcvd] : {std::tuple{u"DL1AAA"_s, u"999"_s, u"1000"_s},
                                         std::tuple{u"DL1BBB"_s, u"10000"_s, u"12000"_s}})
    add({.call = call, .band = u'b', .mode = u"CW"_s, .rsts = u"599 "_s + sent, .rstr = u"599 "_s + rcvd,
         .pkt = 12345});
  oAlleRout->totals().pktges = 12345678;
  oAlleRout->totals().multges = 1234;

  ASSERT_TRUE(runList(eDruckContest_PapierListe, QString()));
  const QString text = poppler(u"pdftotext"_s, {u"-layout"_s, printerDialogs.pdfFile, u"-"_s});
  EXPECT_FALSE(text.contains(u"***"_s)) << text.toStdString();
  for (const QString& number : {u"999"_s, u"1000"_s, u"10000"_s, u"12000"_s, u"12345"_s, u"12345678"_s})
    EXPECT_TRUE(text.contains(QRegularExpression(u"\\b"_s + number + u"\\b"_s))) << number.toStdString();
}

}  // namespace
}  // namespace qy::test
