#pragma once
// Printing into a PDF file for the output tests: a print dialog that, when
// confirmed, chooses a printer and directs the printer into a PDF file (A4, margins of 5 mm, a
// resolution the test chooses), a page-setup dialog that answers from the
// test, a printer list the test gives, and the poppler tools that read a
// printed PDF file back.

#include <gtest/gtest.h>

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <functional>

#include "platform/widgets/printer.h"

namespace qy::test {

class PdfPrinterDialogs : public PrinterDialogs {
 public:
  PdfPrinterDialogs() { Hook<PrinterDialogs>::install(this); }
  ~PdfPrinterDialogs() override { Hook<PrinterDialogs>::install(nullptr); }

  bool printDialog(QPrinter& printer) const override {
    ++shown;
    if (!confirm) return false;
    if (!choose.isEmpty()) Printer->SetPrinterIndex(int(Printer->Printers().indexOf(choose)));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfFile);
    printer.setResolution(resolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                      QPageLayout::Millimeter));
    return true;
  }

  bool pageSetupDialog(QPrinter& printer) const override {
    ++pageSetupShown;
    if (!pageSetup) return false;
    pageSetup(printer);
    return true;
  }

  bool confirm = true;
  // The installed printer the operator chooses in the print dialog; none:
  // the choice stays.
  QString choose;
  QString pdfFile;
  int resolution = 300;
  // The page-setup dialog's changes when confirmed; none: cancelled.
  std::function<void(QPrinter&)> pageSetup;
  mutable int shown = 0;
  mutable int pageSetupShown = 0;
};

class ScriptedPrinters : public InstalledPrinters {
 public:
  ScriptedPrinters() { Hook<InstalledPrinters>::install(this); }
  ~ScriptedPrinters() override { Hook<InstalledPrinters>::install(nullptr); }
  QStringList names() const override { return list; }
  QString defaultName() const override { return standard; }

  QStringList list;
  QString standard;
};

// Whether the poppler tools are there to read a PDF file back.
inline bool popplerAvailable() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

#define SKIP_WITHOUT_POPPLER()                                                                     \
  if (!::qy::test::popplerAvailable())                                                             \
  GTEST_SKIP() << "pdftotext is not installed (Debian package poppler-utils): the printed PDF file " \
                  "cannot be read back"

// Output of a poppler tool.
inline QString poppler(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
    return QString();
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of one page, laid out as printed.
inline QString pdfPageText(const QString& pdf, int page) {
  return poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                               QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
}

// Keeps page 1 of a PDF file as <build>/screens/<name>.png.
inline void savePdfPicture(const QString& pdf, const QString& name) {
  QDir().mkpath(QStringLiteral(ORVO_SCREENS_FOLDER));
  poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                       QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                       QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                                       QStringLiteral(ORVO_SCREENS_FOLDER "/") + name});
}

}  // namespace qy::test
