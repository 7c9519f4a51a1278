#pragma once
// The printer object (global Printer): one QPrinter for the whole program,
// the list of installed printers with the selected one, its device mode
// (device_mode.h), its print and page-setup dialogs, and one print document
// at a time drawn through the printer's canvas. Coordinates are device
// pixels of the printer with the origin at the top left of the printable
// area; pages are counted from 1.
//
// The dialogs come through qy::PrinterDialogs and the printer list through
// qy::InstalledPrinters, so that tests can answer the dialogs, direct the
// printer into a PDF file at a fixed resolution and give printer names.
//
// Choosing a printer loads its driver's default device mode: A4 (or the
// printer's default paper), portrait, one copy and the resolution the
// toolkit gives that printer. Changes of orientation and copies, and what a
// confirmed dialog changes, are written back into the device mode.

#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/hook.h"
#include "platform/widgets/device_mode.h"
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
  // The toolkit's page-setup dialog over printer; true when confirmed.
  virtual bool pageSetupDialog(QPrinter& printer) const;
};

class InstalledPrinters {
 public:
  virtual ~InstalledPrinters() = default;
  // The names of the installed printers, in the system's order.
  virtual QStringList names() const;
  // The name of the system's default printer; empty when there is none.
  virtual QString defaultName() const;
};

}  // namespace qy

enum TPrinterOrientation { poPortrait, poLandscape };

class TPrinter {
 public:
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // ---- The printers
  QStringList Printers() const;
  // The place of the selected printer in Printers(): until one is chosen
  // the default printer's (else the first); -1 without printers.
  int PrinterIndex() const;
  // Chooses the printer at index with its driver's default device mode;
  // -1 chooses the default printer; other indexes outside the list are
  // ignored. Not while a document is printing.
  void SetPrinterIndex(int index);
  TPrinterOrientation Orientation() const;
  void SetOrientation(TPrinterOrientation orientation);
  int Copies() const;
  void SetCopies(int copies);

  // ---- Dialogs (see qy::PrinterDialogs); true when confirmed
  bool PrintDialog();
  bool PageSetupDialog();

  // ---- The device mode of the selected printer
  // Copies it into dm; false (dm untouched) without a printer.
  bool GetDeviceMode(TDeviceMode& dm) const;
  // Selects the printer again without a device mode: its driver's default
  // replaces every change.
  void ResetDeviceMode();
  // Selects the printer with dm and applies it (nothing without a printer
  // or while a document is printing).
  void SetDeviceMode(const TDeviceMode& dm);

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
  // The printable area.
  int PageWidth() const;
  int PageHeight() const;
  int LogPixelsX() const;
  int LogPixelsY() const;
  // The unprintable left and top edge.
  int PhysicalOffsetX() const;
  int PhysicalOffsetY() const;
  // The paper.
  int PhysicalWidth() const;
  int PhysicalHeight() const;

  // ---- Canvas, font and text
  // The printer's canvas: its font, pen and brush, and drawing while a
  // document is printing. Font sizes are points at the printer's
  // resolution.
  TCanvas* Canvas() const;
  // The canvas font asked for by name; with fixedPitch a fixed-pitch face
  // stands in when the name is not installed. points is the size in points.
  void SetFont(const QString& name, int points, bool fixedPitch);
  void SetFontStyle(TFontStyles style);
  TFontStyles FontStyle() const;
  int FontSize() const;
  // The canvas font as the toolkit's font, sized in points.
  QFont Font() const;
  int TextHeight(const QString& text) const;
  int TextWidth(const QString& text) const;
  // text with its top left corner at (x, y); nothing outside a job.
  void TextOut(int x, int y, const QString& text);

  // The toolkit's printer, for the printing layers above.
  QPrinter& qprinter() { return *printer_; }

 private:
  QString selectedName() const;
  void applyDeviceMode(const TDeviceMode& dm);
  // Takes what the toolkit's printer now holds (after a dialog) into the
  // device mode.
  void takeDeviceModeFromPrinter();
  // Keeps the canvas font's size in points when the resolution changes.
  void followResolution() const;

  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<TCanvas> canvas_;
  int selected_ = -1;  // -1: the default printer
  std::optional<TDeviceMode> deviceMode_;
  int pageNumber_ = 0;
  QString title_;
};

// Created by the output folder's service layer; nullptr outside it.
extern TPrinter* Printer;
