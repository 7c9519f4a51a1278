// The printer object: the print dialog through its hook, one document with
// counted pages, and the fixed-pitch stand-in for a font that is missing.

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/widgets/printer.h"

namespace {

// Stands in for the print dialog while it lives: the constructor installs it as the hook and the
// destructor takes it out again, so it must stay in scope for as long as PrintDialog() is called.
struct ScriptedPrintDialog : qy::PrinterDialogs {
  ScriptedPrintDialog() { qy::Hook<qy::PrinterDialogs>::install(this); }
  ~ScriptedPrintDialog() override { qy::Hook<qy::PrinterDialogs>::install(nullptr); }
  bool printDialog(QPrinter& printer) const override {
    if (!confirm) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setResolution(600);
    return true;
  }
  // False plays a cancelled dialog: printDialog returns before it touches the printer.
  bool confirm = true;
  QString file;
};

TEST(Printer, DialogDocumentAndPages) {
  QTemporaryDir dir;
  ScriptedPrintDialog dialog;
  dialog.file = dir.filePath(QStringLiteral("p.pdf"));
  TPrinter printer;

  dialog.confirm = false;
  EXPECT_FALSE(printer.PrintDialog());
  dialog.confirm = true;
  ASSERT_TRUE(printer.PrintDialog());
  // The 600 was set inside the hook, so the dialog's choices reach the printer object that is
  // asked here.
  EXPECT_EQ(printer.LogPixelsX(), 600);
  EXPECT_EQ(printer.PageNumber(), 0);
  printer.TextOut(10, 10, QStringLiteral("outside"));  // no document: nothing happens
  printer.NewPage();
  EXPECT_FALSE(printer.Printing());

  ASSERT_TRUE(printer.BeginDoc());
  EXPECT_TRUE(printer.Printing());
  EXPECT_EQ(printer.PageNumber(), 1);
  printer.SetFont(QStringLiteral("Courier New"), 10, true);
  printer.TextOut(0, 0, QStringLiteral("Seite 1"));
  printer.NewPage();
  printer.NewPage();
  // BeginDoc opens page 1 and each of the two NewPage calls adds one; the earlier call outside a
  // document left no trace in the count.
  EXPECT_EQ(printer.PageNumber(), 3);
  printer.EndDoc();
  EXPECT_FALSE(printer.Printing());
  EXPECT_EQ(printer.PageNumber(), 0);
  EXPECT_GT(QFile(dialog.file).size(), 0);
}

TEST(Printer, FixedPitchStandsInForAMissingFont) {
  TPrinter printer;
  printer.SetFont(QStringLiteral("No Such Typewriter Font"), 9, true);
  // QFontInfo describes the font actually matched, whereas QFont alone would just repeat the
  // request.
  EXPECT_TRUE(QFontInfo(printer.Font()).fixedPitch());
  printer.SetFontStyle(fsBold | fsUnderline);
  EXPECT_TRUE(printer.Font().bold());
  EXPECT_TRUE(printer.Font().underline());
  EXPECT_EQ(printer.Font().pointSize(), 9);
  // At 10 points a line is about 10/72 inch high.
  printer.SetFont(QStringLiteral("Courier New"), 10, true);
  // The bounds are nine tenths and one and a half times the nominal height. At 600 pixels per inch
  // that is 600 * 10 / 72 = 83, so between 74 and 124.
  const int height = printer.TextHeight(QStringLiteral("XygW"));
  EXPECT_GT(height, printer.LogPixelsY() * 10 / 72 * 9 / 10);
  EXPECT_LT(height, printer.LogPixelsY() * 10 / 72 * 3 / 2);
}

}  // namespace
