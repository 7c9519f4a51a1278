#pragma once
// The window side of the engine's runs: the program's printer as the
// engine's paper, and the file service's save dialog. Installed by the
// output layer.

#include "output/engine/output_paper.h"

namespace qy {

// Writes on the printer object Printer.
class PrinterPaper : public OutputPaper {
 public:
  bool printDialog() override;
  void setFont(const QString& name, int points) override;
  void setStyle(Style style) override;
  bool beginDoc() override;
  void endDoc() override;
  void newPage() override;
  int pageNumber() const override;
  int pageHeight() const override;
  int pixelsPerInch() const override;
  int textHeight(const QString& text) const override;
  void textOut(int x, int y, const QString& text) override;
};

class SaveFileDialog : public OutputFileDialog {
 public:
  QString saveFileName(const QString& folder, const QString& name, const QString& filter,
                       const QString& ext) const override;
};

}  // namespace qy
