#pragma once
// The paper of the engine's printer runs and the save dialog of its file
// runs: the engine asks the window side for both through these interfaces,
// which the output folder's window library installs (the printer object and
// the file service). Without them a printer run does not start and a file
// run has no file.

#include <QString>

#include "platform/hook.h"

namespace qy {

// The printed document, in printer pixels from the top left of the
// printable area; pages counted from 1.
class OutputPaper {
 public:
  enum class Style { normal, bold, boldUnderline };

  virtual ~OutputPaper() = default;
  // The print dialog; true when confirmed.
  virtual bool printDialog() = 0;
  // A fixed-pitch font of points size (a fixed-pitch face stands in when
  // name is not installed), in the normal style.
  virtual void setFont(const QString& name, int points) = 0;
  virtual void setStyle(Style style) = 0;
  // Starts the document on page 1; false when the printer cannot be opened.
  virtual bool beginDoc() = 0;
  virtual void endDoc() = 0;
  virtual void newPage() = 0;
  virtual int pageNumber() const = 0;
  virtual int pageHeight() const = 0;
  virtual int pixelsPerInch() const = 0;
  virtual int textHeight(const QString& text) const = 0;
  virtual void textOut(int x, int y, const QString& text) = 0;
};

// The save dialog of a file run.
class OutputFileDialog {
 public:
  virtual ~OutputFileDialog() = default;
  // The chosen file, starting in folder with name proposed; empty when
  // cancelled. filter is "title(*.ext)|name".
  virtual QString saveFileName(const QString& folder, const QString& name, const QString& filter,
                               const QString& ext) const = 0;
};

}  // namespace qy
