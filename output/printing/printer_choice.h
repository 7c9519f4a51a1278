#pragma once
// The printer choice and device mode of the page layer (TPrintSS), passed
// on to its printer wrapper: which printer, orientation and copies, its
// resolution, the print and setup dialogs, a rich text laid out into a
// rectangle, and the device mode (print quality, resolution, paper, tray).

#include <QRect>
#include <QString>
#include <memory>

#include "platform/widgets/device_mode.h"

class QTextDocument;
class TPrinterSS;

class PrinterChoice {
 public:
  explicit PrinterChoice(TPrinterSS& drucker) : drucker_(drucker) {}

  QString getAktPrinterName();
  void setAktPrinterName(const QString& s);
  int getAktPrinterNr();
  void setAktPrinterNr(int i);
  bool getAktPrinterHochQuer();
  void setAktPrinterHochQuer(bool h);
  int getAktPrinterKopien();
  void setAktPrinterKopien(int i);
  int getAktPrinterLogpixelsX();
  int getAktPrinterLogpixelsY();
  bool DoPrintDialog();
  bool DoPrintSetupDialog();
  int PrintRichEditIntoRect(const QTextDocument& document, const QRect& PageRect, int RectScaling, int StartPos,
                            int EndPos);
  // See TPrinterSS::fittedToWidth.
  std::unique_ptr<QTextDocument> fittedToWidth(const QTextDocument& document, int width, qreal minPoints);
  void SetPrinterSettings_(int PrintQuality, int YResolution, int Papersize, int Schacht, bool Benutzerformat,
                           double Breite, double Hoehe);
  bool GetPrinterSettingsPrim(TDeviceMode& DevMode);
  void SetPrinterSettingsPrim(const TDeviceMode& DevMode);
  // The device mode's print quality, resolution, paper and tray; false
  // (the variables untouched) without a device mode.
  bool GetPrinterSettings_(int& PrintQuality, int& YResolution, int& Papersize, int& Schacht);

 private:
  TPrinterSS& drucker_;
};
