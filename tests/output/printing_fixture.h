#pragma once
// Fixture of the tests of the printing layer and its dialogs: a fresh data
// folder, the services up to the output folder (with the log book, the
// controls and the layout object for the dialogs), the window test
// switches, a printer list the test gives, and a print dialog that directs
// the printer into a PDF file at 300 pixels per inch on A4 paper with 5 mm
// unprintable edges.

#include <gtest/gtest.h>

#include <QFile>

#include "controls/controls_layer.h"
#include "foundation/foundation_layer.h"
#include "foundation/trace/protokoll.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "layout/layout_layer.h"
#include "logbook/logbook_layer.h"
#include "output/printing/print_ss.h"
#include "output/window/output_layer.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/platform/qt_print.h"
#include "tests/fixtures/table_sql_fixture.h"
#include "tests/output/pdf_printer.h"

namespace qy::test {

using namespace Qt::StringLiterals;

class PrintingTest : public TableSqlTest {
 protected:
  PrintingTest()
      : TableSqlTest({&foundationLayer, &foundationWindowsLayer, &controlsLayer, &storageLayer, &refdataLayer,
                      &settingsLayer, &logbookLayer, &layoutLayer, &outputLayer}) {
    oSetups->GlobCall_ = u"DL1ABC"_s;
    printerDialogs.pdfFile = folder.path() + u"druck.pdf"_s;
  }

  // The printer writes into the PDF file at that resolution.
  void toPdf(int resolution = 300) {
    printerDialogs.confirm = true;
    printerDialogs.resolution = resolution;
    ASSERT_TRUE(oPrintSS->printerChoice().DoPrintDialog());
  }

  // Traces from now on into a fresh trace file; its lines so far.
  static void startTrace() {
    QFile f(protokollPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ProtokollStatus = 0;
  }
  static QStringList traceLines() {
    QFile f(protokollPath());
    QStringList lines;
    if (!f.open(QIODevice::ReadOnly)) return lines;
    // Each line: " dd.mm hh:mm:ss text".
    for (const QByteArray& line : f.readAll().split('\n'))
      if (line.size() > 16) lines.append(QString::fromLatin1(line.mid(16)).trimmed());
    return lines;
  }

  PdfPrinterDialogs printerDialogs;
  ScriptedPrinters printers;
};

}  // namespace qy::test
