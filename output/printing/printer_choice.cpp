/*
 * Hands the page layer's printer choice, dialogs and rich text printing to the one TPrinterSS it
 * holds by reference, which must outlive it. Nothing is cached here, so a getter asks the printer
 * anew at each call. The device mode methods also write a trace line before and after the call, so
 * an "in" without its "out" marks a call that did not return.
 */
#include "output/printing/printer_choice.h"

#include "foundation/trace/protokoll.h"
#include "output/printing/printer_ss.h"

using namespace Qt::StringLiterals;

QString PrinterChoice::getAktPrinterName() { return drucker_.getName(); }
void PrinterChoice::setAktPrinterName(const QString& s) { drucker_.setName(s); }
int PrinterChoice::getAktPrinterNr() { return drucker_.getNr(); }
void PrinterChoice::setAktPrinterNr(int i) { drucker_.setNr(i); }
bool PrinterChoice::getAktPrinterHochQuer() { return drucker_.getHochQuer(); }
// true means portrait, the reverse sense of PrintSetup::DruckQuer.
void PrinterChoice::setAktPrinterHochQuer(bool h) { drucker_.setHochQuer(h); }
int PrinterChoice::getAktPrinterKopien() { return drucker_.getKopien(); }
void PrinterChoice::setAktPrinterKopien(int i) { drucker_.setKopien(i); }
int PrinterChoice::getAktPrinterLogpixelsX() { return drucker_.getLogpixelsX(); }
int PrinterChoice::getAktPrinterLogpixelsY() { return drucker_.getLogpixelsY(); }
bool PrinterChoice::DoPrintDialog() { return drucker_.DoPrintDialog(); }
bool PrinterChoice::DoPrintSetupDialog() { return drucker_.DoPrintSetupDialog(); }

int PrinterChoice::PrintRichEditIntoRect(const QTextDocument& document, const QRect& PageRect, int RectScaling,
                                         int StartPos, int EndPos) {
  // The result serves as StartPos of the next page. A rectangle lower than the first line gives
  // StartPos back, so a paging loop must check that it advances.
  return drucker_.PrintRichEditIntoRect(document, PageRect, RectScaling, StartPos, EndPos);
}

std::unique_ptr<QTextDocument> PrinterChoice::fittedToWidth(const QTextDocument& document, int width,
                                                            qreal minPoints) {
  return drucker_.fittedToWidth(document, width, minPoints);
}

void PrinterChoice::SetPrinterSettings_(int PrintQuality, int YResolution, int Papersize, int Schacht,
                                        bool Benutzerformat, double Breite, double Hoehe) {
  Protokoll(u"TPrintSS.SetPrinterSettings_ in"_s);
  // With PrintQuality 600 and YResolution 0, both fields are set to 600; with quality 100 or less,
  // the default resolution stays.
  drucker_.SetPrinterSettings(PrintQuality, YResolution, Papersize, Schacht, Benutzerformat, Breite, Hoehe);
  Protokoll(u"TPrintSS.SetPrinterSettings_ out"_s);
}

bool PrinterChoice::GetPrinterSettingsPrim(TDeviceMode& DevMode) {
  Protokoll(u"TPrintSS.GetPrinterSettingsprim in"_s);
  const bool result = drucker_.GetPrinterSettings(DevMode);
  Protokoll(u"TPrintSS.GetPrinterSettingsprim out"_s);
  return result;
}

void PrinterChoice::SetPrinterSettingsPrim(const TDeviceMode& DevMode) {
  Protokoll(u"TPrintSS.SetPrinterSettingsprim in"_s);
  // The wrapper resets the device mode before it writes the new one; the copy keeps the values
  // even if DevMode refers to storage which that reset changes.
  const TDeviceMode copy = DevMode;
  drucker_.SetPrinterSettingsPrim(copy);
  Protokoll(u"TPrintSS.SetPrinterSettingsprim out"_s);
}

bool PrinterChoice::GetPrinterSettings_(int& PrintQuality, int& YResolution, int& Papersize, int& Schacht) {
  Protokoll(u"TPrintSS.GetPrinterSettings_ in"_s);
  TDeviceMode dm;
  const bool result = drucker_.GetPrinterSettings(dm);
  // Without a device mode the trace below shows the caller's own values, so they must be
  // initialised before the call.
  if (result) {
    PrintQuality = dm.dmPrintQuality;
    YResolution = dm.dmYResolution;
    Papersize = dm.dmPaperSize;
    Schacht = dm.dmDefaultSource;
  }
  Protokoll(u"TPrintSS.GetPrinterSettings_ out (result:"_s + (result ? u"ja"_s : u"nein"_s) + u",PrintQuality:"_s +
            QString::number(PrintQuality) + u",YResolution:"_s + QString::number(YResolution) + u",Papersize:"_s +
            QString::number(Papersize) + u",Schacht:"_s + QString::number(Schacht));
  return result;
}
