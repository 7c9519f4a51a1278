#pragma once
// The printer object (global Printer): one QPrinter for the whole program,
// its print dialog, and one print document at a time on which text is drawn
// at pixel positions. Coordinates are device pixels of the printer with the
// origin at the top left of the printable area; pages are counted from 1.
//
// The print dialog comes through qy::PrinterDialogs, so that tests can
// confirm or cancel it and direct the printer into a PDF file at a fixed
// resolution.

#include <QFont>
#include <QString>
#include <memory>

#include "platform/hook.h"
#include "platform/widgets/graphics.h"

class QPainter;
class QPrinter;

namespace qy {

class PrinterDialogs {
 public:
  virtual ~PrinterDialogs() = default;
  // The toolkit's print dialog over printer, which it may change; true when
  // confirmed.
  virtual bool printDialog(QPrinter& printer) const;
};

}  // namespace qy

class TPrinter {
 public:
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // The print dialog (see qy::PrinterDialogs); true when confirmed.
  bool PrintDialog();

  // ---- The document
  // Starts the print job on page 1; false when the printer cannot be
  // opened (nothing is printing then).
  bool BeginDoc();
  // Ends the job; the printer then prints (or writes) it.
  void EndDoc();
  // Starts the next page of the running job.
  void NewPage();
  bool Printing() const { return painter_ != nullptr; }
  // The current page, 0 outside a job.
  int PageNumber() const { return pageNumber_; }
  QString Title() const { return title_; }
  void SetTitle(const QString& title);

  // ---- Device metrics, in printer pixels
  int PageWidth() const;
  int PageHeight() const;
  int LogPixelsX() const;
  int LogPixelsY() const;

  // ---- Font and text
  // The font asked for by name; with fixedPitch a fixed-pitch face stands
  // in when the name is not installed. points is the size in points.
  void SetFont(const QString& name, int points, bool fixedPitch);
  void SetFontStyle(TFontStyles style);
  TFontStyles FontStyle() const { return style_; }
  int FontSize() const { return points_; }
  // The font as the printer uses it.
  QFont Font() const;
  int TextHeight(const QString& text) const;
  int TextWidth(const QString& text) const;
  // text with its top left corner at (x, y); nothing outside a job.
  void TextOut(int x, int y, const QString& text);

  // The toolkit's printer, for the printing layers above.
  QPrinter& qprinter() { return *printer_; }

 private:
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  int pageNumber_ = 0;
  QString title_;
  QString fontName_;
  int points_ = 10;
  bool fixedPitch_ = false;
  TFontStyles style_ = 0;
};

// Created by the output folder's service layer; nullptr outside it.
extern TPrinter* Printer;
