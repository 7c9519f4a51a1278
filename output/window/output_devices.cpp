/*
 * Passes the engine's page calls on to the global Printer and its request for a file name to the
 * file service. Only printDialog tests Printer for null; the other calls need it to exist.
 */
#include "output/window/output_devices.h"

#include "foundation/file_service/filebaseoop.h"
#include "platform/widgets/printer.h"

namespace qy {

// Without a printer object the answer is false, the same as for a dialog not confirmed.
bool PrinterPaper::printDialog() { return Printer && Printer->PrintDialog(); }

// Choosing a font also clears the style, so setStyle has to come after setFont.
void PrinterPaper::setFont(const QString& name, int points) {
  Printer->SetFont(name, points, true);
  Printer->SetFontStyle(0);
}

// Each case sets the whole style instead of adding to it: bold after boldUnderline drops the
// underline.
void PrinterPaper::setStyle(Style style) {
  switch (style) {
    case Style::normal:
      Printer->SetFontStyle(0);
      break;
    case Style::bold:
      Printer->SetFontStyle(fsBold);
      break;
    case Style::boldUnderline:
      Printer->SetFontStyle(fsBold | fsUnderline);
      break;
  }
}

bool PrinterPaper::beginDoc() { return Printer->BeginDoc(); }
void PrinterPaper::endDoc() { Printer->EndDoc(); }
void PrinterPaper::newPage() { Printer->NewPage(); }
int PrinterPaper::pageNumber() const { return Printer->PageNumber(); }
int PrinterPaper::pageHeight() const { return Printer->PageHeight(); }
int PrinterPaper::pixelsPerInch() const { return Printer->LogPixelsX(); }
int PrinterPaper::textHeight(const QString& text) const { return Printer->TextHeight(text); }
void PrinterPaper::textOut(int x, int y, const QString& text) { Printer->TextOut(x, y, text); }

QString SaveFileDialog::saveFileName(const QString& folder, const QString& name, const QString& filter,
                                     const QString& ext) const {
  return oFileBaseSS->SaveDateinameDlg(QString(), folder, name, filter, ext);
}

}  // namespace qy
