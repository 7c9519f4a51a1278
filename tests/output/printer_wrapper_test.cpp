// The printer wrapper: choosing a printer by name or number, the break
// rule and wrapped text, the device mode and its trace, orientation,
// copies, the device metrics, the dialogs, and a range of rich text laid
// out into a rectangle.

#include <QTextDocument>

#include "tests/output/printing_fixture.h"

namespace qy::test {
namespace {

class PrinterWrapper : public PrintingTest {
 protected:
  TPrinterSS& drucker() { return *oPrintSS->drucker; }

  TDeviceMode deviceMode() {
    TDeviceMode dm{};
    EXPECT_TRUE(drucker().GetPrinterSettings(dm));
    return dm;
  }
};

TEST_F(PrinterWrapper, ChoiceOfAPrinterByNameOrNumber) {
  const QString brother = u"Brother HL-L2350DW series Printer"_s;  // 33 characters
  const QString brother29 = u"Brother HL-L2350DW series Pri"_s;    // its first 29
  ASSERT_EQ(brother29.size(), 29);
  printers.list = {brother, u"HP LaserJet"_s, u"HP"_s, brother29, u"Canon"_s};
  printers.standard = u"Canon"_s;
  TPrinterSS& d = drucker();
  EXPECT_EQ(d.getAnzPrinter(), 5);
  EXPECT_EQ(d.getName(), u"Canon"_s);  // the default printer until one is chosen

  const struct {
    QString name;
    int from, expected;
  } cases[] = {
      {u"HP"_s, 0, 2},           // exact, although "HP LaserJet" begins with it
      {u"HP Laser"_s, 0, 1},     // the beginning of a name
      {brother29, 4, 0},         // 29 characters: no exact pass, the first that begins with it
      {u"Brother"_s, 4, 0},      // the first of two with that beginning
      {u""_s, 3, 3},             // empty: no change
      {u"Epson"_s, 1, 1},        // unknown: no change
      {u"hp"_s, 1, 1},           // letter case counts
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    d.setNr(c.from);
    d.setName(c.name);
    EXPECT_EQ(d.getNr(), c.expected);
    EXPECT_EQ(d.getName(), printers.list[c.expected]);
  }
  d.setNr(5);  // not below the number of printers
  EXPECT_EQ(d.getNr(), 1);
  d.setNr(3);
  EXPECT_EQ(d.getName(), brother29);
}

TEST_F(PrinterWrapper, BreakRule) {
  // One pixel per character.
  const auto width = [](const QString& s) { return int(s.size()); };
  const struct {
    QString text;
    int breite;
    QString line;
  } cases[] = {
      {u"abc def ghi"_s, 8, u"abc def "_s},  // the blank stays on the line
      {u"ghi"_s, 8, u"ghi"_s},
      {u"abc def ghi"_s, 11, u"abc def ghi"_s},  // the whole text fits
      {u"abc. def"_s, 4, u"abc."_s},         // a full stop before a blank, the blank does not fit
      {u"x 3.5"_s, 4, u"x "_s},              // no break between digits
      {u"well-known"_s, 6, u"well-"_s},      // after the hyphen
      {u"abc,def;ghi"_s, 9, u"abc,def;"_s},  // comma and semicolon
      {u"abcdefgh"_s, 3, u"abc"_s},          // no break at all: as much as fits
      {u"abc"_s, 0, u"a"_s},                 // not even one character fits: still one
  };
  for (const auto& c : cases)
    EXPECT_EQ(TPrinterSS::FitTextToWidth(c.text, c.breite, width), c.line) << c.text.toStdString();
}

TEST_F(PrinterWrapper, TextInAColumn) {
  toPdf(600);
  TPrinterSS& d = drucker();
  d.setFontParam(u"DejaVu Sans Mono"_s, 10, 0, clBlack);
  const int zeile = d.textheight(u"X"_s);
  const int eight = d.textwidth(u"abc def "_s);
  d.BegindocPrim(u"Spalte"_s);
  const struct {
    QString text;
    int breite;
    bool flexibel;
    int hoehe;
  } cases[] = {
      {u"abc def ghi"_s, eight, true, 2 * (zeile + 7)},
      {u"abc def ghi"_s, eight, false, zeile + 7},
      {u""_s, eight, true, 0},
      {u""_s, eight, false, zeile + 7},
      {u"abc"_s, 1, true, 3 * (zeile + 7)},  // a character a line, and the wrapping ends
  };
  for (const auto& c : cases)
    EXPECT_EQ(d.textoutbreite(0, 0, c.text, c.breite, c.flexibel, 7), c.hoehe)
        << c.text.toStdString() << " " << c.flexibel;
  d.Enddoc();
}

TEST_F(PrinterWrapper, DeviceMode) {
  printers.list = {u"Office Laser"_s, u"DYMO LabelWriter 450"_s};
  TPrinterSS& d = drucker();
  startTrace();

  // A quality level keeps the driver's resolution; a resolution is one.
  d.SetPrinterSettings(-3, 0, 9, 7, false, 0, 0);
  TDeviceMode dm = deviceMode();
  EXPECT_EQ(dm.dmPrintQuality, -3);
  const std::int16_t driverResolution = dm.dmYResolution;
  EXPECT_GT(driverResolution, 0);
  EXPECT_EQ(dm.dmPaperSize, 9);
  d.SetPrinterSettings(600, 0, 9, 7, false, 0, 0);
  EXPECT_EQ(deviceMode().dmYResolution, 600);
  EXPECT_EQ(d.getLogpixelsX(), 600);
  d.SetPrinterSettings(300, 360, 9, 7, false, 0, 0);
  EXPECT_EQ(deviceMode().dmYResolution, 360);

  // A custom size in tenths of a millimetre, halves to the even one.
  d.SetPrinterSettings(600, 0, 9, 4, true, 62.5, 100);
  dm = deviceMode();
  EXPECT_EQ(dm.dmPaperWidth, 625);
  EXPECT_EQ(dm.dmPaperLength, 1000);
  EXPECT_EQ(dm.dmPaperSize, 0);
  EXPECT_EQ(dm.dmDefaultSource, 4);
  EXPECT_EQ(dm.dmFields & (DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_DEFAULTSOURCE | DM_PRINTQUALITY |
                           DM_YRESOLUTION),
            DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_YRESOLUTION);
  // 62.5 x 100 mm at 600 dpi: 1476 x 2362, as exact as the toolkit's
  // paper sizes in whole points.
  EXPECT_NEAR(d.getPhysicalWidth(), 1476, 3);
  EXPECT_NEAR(d.getPhysicalHeight(), 2362, 5);
  d.SetPrinterSettings(600, 0, 9, 4, true, 62.25, 62.75);
  EXPECT_EQ(deviceMode().dmPaperWidth, 622);
  EXPECT_EQ(deviceMode().dmPaperLength, 628);

  // Width 0 keeps the standard size; the earlier custom size is gone.
  d.SetPrinterSettings(600, 0, 11, 4, true, 0, 100);
  dm = deviceMode();
  EXPECT_EQ(dm.dmPaperSize, 11);  // A5
  EXPECT_EQ(dm.dmPaperWidth, 1480);
  EXPECT_NEAR(d.getPhysicalWidth(), 3496, 5);

  // A label printer gets neither a custom size nor a tray.
  d.setNr(1);
  const std::int16_t driverTray = deviceMode().dmDefaultSource;
  d.SetPrinterSettings(300, 0, 9, 4, true, 62.5, 100);
  dm = deviceMode();
  EXPECT_EQ(dm.dmPaperSize, 9);
  EXPECT_EQ(dm.dmDefaultSource, driverTray);
  EXPECT_NE(driverTray, 4);

  // Read back as four numbers.
  int quality = 0, resolution = 0, paper = 0, tray = 0;
  EXPECT_TRUE(oPrintSS->printerChoice().GetPrinterSettings_(quality, resolution, paper, tray));
  EXPECT_EQ(quality, 300);
  EXPECT_EQ(resolution, 300);
  EXPECT_EQ(paper, 9);
  EXPECT_EQ(tray, driverTray);

  const QStringList trace = traceLines();
  EXPECT_TRUE(trace.contains(u"TPrinterSS.SetPrinterSettings in (Name:OFFICE LASER,PrintQuality:600,YResolution:0,"
                             u"Papersize:9,Schacht:4,Benutzerformat:ja,Breite:62,50,Hoehe:100,00"_s))
      << trace.join(u'\n').toStdString();
  EXPECT_EQ(trace.count(u"TPrinterSS.SetPrinterSettings DoChange"_s), 7);
  EXPECT_TRUE(trace.contains(u"TPrinterSS.SetPrinterSettings out (Name:DYMO LABELWRITER 450)"_s));
  EXPECT_TRUE(trace.contains(
      u"TPrintSS.GetPrinterSettings_ out (result:ja,PrintQuality:300,YResolution:300,Papersize:9,Schacht:%1"_s.arg(
          driverTray)));
  EXPECT_TRUE(trace.contains(u"TPrinterSS.GetPrinterSettings out (result:ja)"_s));
}

TEST_F(PrinterWrapper, ReplacingTheDeviceMode) {
  printers.list = {u"Office Laser"_s};
  TPrinterSS& d = drucker();
  TDeviceMode dm = deviceMode();
  dm.dmOrientation = DMORIENT_LANDSCAPE;
  dm.dmCopies = 2;
  startTrace();
  oPrintSS->printerChoice().SetPrinterSettingsPrim(dm);
  EXPECT_FALSE(d.getHochQuer());
  EXPECT_EQ(d.getKopien(), 2);
  oPrintSS->printerChoice().SetPrinterSettingsPrim(dm);  // the same again: nothing to do
  // The page layer's lines around the wrapper's; the second time without
  // a change.
  EXPECT_EQ(traceLines(),
            QStringList({u"TPrintSS.SetPrinterSettingsprim in"_s, u"TPrintSS.SetPrinterSettingsPrim in"_s,
                         u"TPrintSS.SetPrinterSettingsPrim DoChange"_s, u"TPrintSS.SetPrinterSettingsPrim out"_s,
                         u"TPrintSS.SetPrinterSettingsprim out"_s, u"TPrintSS.SetPrinterSettingsprim in"_s,
                         u"TPrintSS.SetPrinterSettingsPrim in"_s, u"TPrintSS.SetPrinterSettingsPrim out"_s,
                         u"TPrintSS.SetPrinterSettingsprim out"_s}));
}

TEST_F(PrinterWrapper, NoPrinterNoDeviceMode) {
  TPrinterSS& d = drucker();
  EXPECT_EQ(d.getAnzPrinter(), 0);
  EXPECT_EQ(d.getNr(), -1);
  EXPECT_EQ(d.getName(), u""_s);
  startTrace();
  TDeviceMode dm{};
  dm.dmCopies = 77;
  EXPECT_FALSE(d.GetPrinterSettings(dm));
  EXPECT_EQ(dm.dmCopies, 77);  // untouched
  int quality = 1, resolution = 2, paper = 3, tray = 4;
  EXPECT_FALSE(oPrintSS->printerChoice().GetPrinterSettings_(quality, resolution, paper, tray));
  EXPECT_EQ(quality + resolution + paper + tray, 10);
  d.SetPrinterSettings(600, 0, 9, 7, false, 0, 0);
  const QStringList trace = traceLines();
  EXPECT_TRUE(trace.contains(u"TPrinterSS.GetPrinterSettings out (result:nein)"_s));
  EXPECT_TRUE(trace.contains(u"TPrinterSS.SetPrinterSettings hdevmode2=0"_s));
  EXPECT_TRUE(trace.contains(u"TPrinterSS.SetPrinterSettings out (Name:)"_s));
}

TEST_F(PrinterWrapper, OrientationCopiesMetricsAndDialogs) {
  printers.list = {u"Office Laser"_s};
  TPrinterSS& d = drucker();
  printerDialogs.confirm = false;
  EXPECT_FALSE(d.DoPrintDialog());
  toPdf(300);
  // A4 at 300 dpi (2480 x 3508) with 5 mm (59) unprintable edges, as
  // exact as the toolkit's paper sizes in whole points.
  EXPECT_EQ(d.getLogpixelsX(), 300);
  EXPECT_NEAR(d.getPhysicalWidth(), 2480, 1);
  EXPECT_NEAR(d.getPhysicalHeight(), 3508, 1);
  EXPECT_NEAR(d.getPhysicalOffsetX(), 59, 1);
  EXPECT_NEAR(d.getPhysicalOffsetY(), 59, 1);
  EXPECT_NEAR(d.getHorzRes(), d.getPhysicalWidth() - 2 * d.getPhysicalOffsetX(), 1);
  EXPECT_EQ(d.getPageHeight(), d.getVertRes());
  EXPECT_EQ(deviceMode().dmYResolution, 300);  // what the dialog set is in the device mode

  EXPECT_TRUE(d.getHochQuer());
  d.setHochQuer(false);
  EXPECT_FALSE(d.getHochQuer());
  EXPECT_NEAR(d.getPhysicalWidth(), 3508, 1);
  EXPECT_EQ(deviceMode().dmOrientation, DMORIENT_LANDSCAPE);
  d.setKopien(3);
  EXPECT_EQ(d.getKopien(), 3);
  EXPECT_EQ(deviceMode().dmCopies, 3);

  EXPECT_FALSE(d.DoPrintSetupDialog());  // cancelled
  printerDialogs.pageSetup = [](QPrinter& p) { p.setPageSize(QPageSize(QPageSize::A5)); };
  EXPECT_TRUE(d.DoPrintSetupDialog());
  EXPECT_EQ(printerDialogs.pageSetupShown, 2);
  EXPECT_EQ(deviceMode().dmPaperSize, 11);
  EXPECT_FALSE(d.getFonts().isEmpty());
}

TEST_F(PrinterWrapper, RectangleOfARichTextRange) {
  // At 600 dpi, unprintable edges 100 and 120 pixels, paper 4960 x 7016.
  const auto rect = [](QRect r, int scaling) {
    return TPrinterSS::richEditRect(r, scaling, 600, 600, 100, 120, 4960, 7016);
  };
  const QRect mm(20, 30, 100, 50);  // millimetres with 2540; right 120, bottom 80
  EXPECT_EQ(rect(mm, 0), mm);
  EXPECT_EQ(rect(mm, 2540), QRect(QPoint(472 - 100, 709 - 120), QPoint(2835 - 100 - 1, 1890 - 120 - 1)));
  // Negative: right and bottom are the distances from the paper's edge.
  EXPECT_EQ(rect(QRect(QPoint(20, 30), QPoint(9, 19)), -2540),
            QRect(QPoint(472 - 100, 709 - 120), QPoint(4960 - 236 - 1, 7016 - 472 - 1)));
}

TEST_F(PrinterWrapper, RichTextRangeIntoARectangle) {
  SKIP_WITHOUT_POPPLER();
  toPdf(300);
  QTextDocument notes;
  QStringList lines;
  for (int i = 1; i <= 30; ++i) lines.append(u"Zeile %1"_s.arg(i));
  notes.setPlainText(lines.join(u'\n'));
  const int end = notes.characterCount() - 1;
  const QRect box(20, 20, 100, 60);  // millimetres: 60 mm high, room for about 25 lines

  TPrinterSS& d = drucker();
  d.BegindocPrim(u"Notiz"_s);
  const int first = d.PrintRichEditIntoRect(notes, box, 2540, 0, -1);
  ASSERT_GT(first, 0);
  ASSERT_LT(first, end);
  EXPECT_EQ(notes.toPlainText().mid(first - 1, 7), u"\nZeile "_s);  // ends at a whole line
  d.newpage();
  EXPECT_EQ(d.PrintRichEditIntoRect(notes, box, 2540, first, -1), end);
  d.Enddoc();

  const int lastOnPage1 = notes.toPlainText().left(first).count(u'\n');
  const QString page1 = pdfPageText(printerDialogs.pdfFile, 1);
  const QString page2 = pdfPageText(printerDialogs.pdfFile, 2);
  EXPECT_TRUE(page1.contains(u"Zeile %1\n"_s.arg(lastOnPage1))) << page1.toStdString();
  EXPECT_FALSE(page1.contains(u"Zeile %1\n"_s.arg(lastOnPage1 + 1)));
  EXPECT_TRUE(page2.contains(u"Zeile %1\n"_s.arg(lastOnPage1 + 1))) << page2.toStdString();
  EXPECT_TRUE(page2.contains(u"Zeile 30"_s));
}

}  // namespace
}  // namespace qy::test
