/*
 * Keeps one QPrinter, an optional stored device mode and the canvas font in step. Settings go to
 * the QPrinter through the setters or applyDeviceMode, and come back from a confirmed dialog
 * through takeDeviceModeFromPrinter. A job lasts as long as painter_ is set, from BeginDoc to
 * EndDoc; meanwhile the setters for printer, orientation, copies and device mode do nothing. Font
 * and text calls reach the canvas through Canvas(), which first adapts the font to the printer's
 * resolution.
 */
#include "platform/widgets/printer.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/widgets/modal_run.h"
#include "platform/widgets/file_listing.h"

TPrinter* Printer = nullptr;

namespace qy {

bool PrinterDialogs::printDialog(QPrinter& printer) const {
  const auto dialog = makePrintDialog(printer, QApplication::activeWindow());
  return execDialog(*dialog) == QDialog::Accepted;
}

bool PrinterDialogs::pageSetupDialog(QPrinter& printer) const {
  QPageSetupDialog dialog(&printer, QApplication::activeWindow());
  dialog.setObjectName(QStringLiteral("pageSetupDialog"));
  return execDialog(dialog) == QDialog::Accepted;
}

QStringList InstalledPrinters::names() const { return QPrinterInfo::availablePrinterNames(); }

QString InstalledPrinters::defaultName() const { return QPrinterInfo::defaultPrinterName(); }

}  // namespace qy

namespace {

// Paper trays: the device mode's numbers (1 upper ... 11 large capacity,
// 14 cassette, 15 form source) and the toolkit's.
constexpr struct {
  // The number kept in dmDefaultSource. 12 and 13 have no entry, so sourceOf finds nothing for
  // them.
  std::int16_t bin;
  QPrinter::PaperSource source;
} kTrays[] = {
    {1, QPrinter::OnlyOne},      {2, QPrinter::Lower},          {3, QPrinter::Middle},
    {4, QPrinter::Manual},       {5, QPrinter::Envelope},       {6, QPrinter::EnvelopeManual},
    {7, QPrinter::Auto},         {8, QPrinter::Tractor},        {9, QPrinter::SmallFormat},
    {10, QPrinter::LargeFormat}, {11, QPrinter::LargeCapacity}, {14, QPrinter::Cassette},
    {15, QPrinter::FormSource},
};

std::int16_t trayOf(QPrinter::PaperSource source) {
  for (const auto& t : kTrays)
    if (t.source == source) return t.bin;
  // A source without an entry is reported as 7, the number of QPrinter::Auto.
  return 7;
}

std::optional<QPrinter::PaperSource> sourceOf(std::int16_t bin) {
  for (const auto& t : kTrays)
    if (t.bin == bin) return t.source;
  // With no source, applyDeviceMode leaves the printer's tray as it is.
  return std::nullopt;
}

// Rounds to the nearest tenth, so 215.9 mm gives 2159. The 16-bit result holds lengths up to
// 3276.7 mm.
std::int16_t tenthsOfMillimetre(qreal millimetres) {
  return static_cast<std::int16_t>(std::nearbyint(millimetres * 10));
}

// The paper fields of dm for a page size.
void setPaper(TDeviceMode& dm, const QPageSize& size) {
  const QSizeF mm = size.size(QPageSize::Millimeter);
  // 0 marks a custom size; applyDeviceMode then goes by width and length instead.
  dm.dmPaperSize = size.id() == QPageSize::Custom ? 0 : static_cast<std::int16_t>(size.windowsId());
  dm.dmPaperWidth = tenthsOfMillimetre(mm.width());
  dm.dmPaperLength = tenthsOfMillimetre(mm.height());
}

// What a printer's driver starts with.
TDeviceMode driverDefault(const QString& name) {
  // A separate printer object, so that changes made to printer_ do not leak into the defaults.
  QPrinter fresh(QPrinter::HighResolution);
  const QPrinterInfo info = QPrinterInfo::printerInfo(name);
  if (!info.isNull()) fresh.setPrinterName(name);
  QPageSize paper = info.isNull() ? QPageSize() : info.defaultPageSize();
  // Covers both an unknown printer and one that reports no default paper.
  if (!paper.isValid()) paper = QPageSize(QPageSize::A4);

  TDeviceMode dm;
  std::memset(&dm, 0, sizeof dm);
  // The copy adds no terminator; after at most 31 units, a zero left by the memset ends the name.
  const QString cut = name.left(31);
  std::copy(cut.utf16(), cut.utf16() + cut.size(), dm.dmDeviceName);
  dm.dmSpecVersion = 0x0401;
  dm.dmSize = sizeof dm;
  // The flags say which fields count: applyDeviceMode passes over a field whose flag is missing.
  dm.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_SCALE | DM_COPIES | DM_DEFAULTSOURCE | DM_PRINTQUALITY |
                DM_COLOR | DM_YRESOLUTION;
  dm.dmOrientation = DMORIENT_PORTRAIT;
  setPaper(dm, paper);
  dm.dmScale = 100;
  dm.dmCopies = 1;
  dm.dmDefaultSource = trayOf(fresh.paperSource());
  dm.dmPrintQuality = static_cast<std::int16_t>(fresh.resolution());
  dm.dmYResolution = dm.dmPrintQuality;
  dm.dmColor = 1;
  return dm;
}

}  // namespace

TPrinter::TPrinter()
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      canvas_(std::make_unique<TCanvas>(printer_.get())) {
  canvas_->Font()->SetColor(clBlack);
  // The resolution is set before the size, the same order as in followResolution.
  canvas_->Font()->SetPixelsPerInch(printer_->resolution());
  canvas_->Font()->SetName(QStringLiteral("Arial"));
  canvas_->Font()->SetSize(10);
}

// A job still open is closed in EndDoc's order: the canvas lets go of the painter before the
// painter ends.
TPrinter::~TPrinter() {
  canvas_->endPaint();
  if (painter_) painter_->end();
}

// ---- The printers

QStringList TPrinter::Printers() const { return qy::Hook<qy::InstalledPrinters>::get().names(); }

// The list is read anew on each call, so a stored index that no longer fits falls back to the
// default printer. If the default's name is not in the list, indexOf gives -1 and the max turns it
// into 0, the first printer.
int TPrinter::PrinterIndex() const {
  const QStringList names = Printers();
  if (names.isEmpty()) return -1;
  if (selected_ >= 0 && selected_ < names.size()) return selected_;
  return std::max(0, int(names.indexOf(qy::Hook<qy::InstalledPrinters>::get().defaultName())));
}

QString TPrinter::selectedName() const {
  const int index = PrinterIndex();
  return index < 0 ? QString() : Printers().at(index);
}

void TPrinter::SetPrinterIndex(int index) {
  if (Printing() || index < -1 || index >= Printers().size()) return;
  // Stored before selectedName is called, which resolves -1 to the default printer's name.
  selected_ = index;
  const QString name = selectedName();
  // A name the toolkit does not know leaves printer_ on its present printer; the device mode is
  // still reset.
  if (!QPrinterInfo::printerInfo(name).isNull()) printer_->setPrinterName(name);
  ResetDeviceMode();
}

TPrinterOrientation TPrinter::Orientation() const {
  return printer_->pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
}

void TPrinter::SetOrientation(TPrinterOrientation orientation) {
  if (Printing()) return;
  printer_->setPageOrientation(orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  // A stored device mode must follow, or GetDeviceMode would hand out the old orientation.
  if (deviceMode_) {
    deviceMode_->dmOrientation = orientation == poLandscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    deviceMode_->dmFields |= DM_ORIENTATION;
  }
}

int TPrinter::Copies() const { return printer_->copyCount(); }

void TPrinter::SetCopies(int copies) {
  if (Printing()) return;
  printer_->setCopyCount(std::max(1, copies));
  if (deviceMode_) {
    // Reads the count back from the printer, so the device mode holds what was accepted.
    deviceMode_->dmCopies = static_cast<std::int16_t>(printer_->copyCount());
    deviceMode_->dmFields |= DM_COPIES;
  }
}

// ---- Dialogs

bool TPrinter::PrintDialog() {
  // The dialog works on printer_ directly; when it is cancelled, neither the selection nor the
  // device mode is touched.
  if (!qy::Hook<qy::PrinterDialogs>::get().printDialog(*printer_)) return false;
  const int chosen = int(Printers().indexOf(printer_->printerName()));
  // Set before takeDeviceModeFromPrinter, which looks up the selected printer. A name outside the
  // list keeps the earlier selection.
  if (chosen >= 0) selected_ = chosen;
  takeDeviceModeFromPrinter();
  return true;
}

bool TPrinter::PageSetupDialog() {
  if (!qy::Hook<qy::PrinterDialogs>::get().pageSetupDialog(*printer_)) return false;
  takeDeviceModeFromPrinter();
  return true;
}

// ---- The device mode

bool TPrinter::GetDeviceMode(TDeviceMode& dm) const {
  const QString name = selectedName();
  if (name.isEmpty()) return false;
  // Without a stored mode the defaults are built for this call and not kept.
  dm = deviceMode_ ? *deviceMode_ : driverDefault(name);
  return true;
}

void TPrinter::ResetDeviceMode() {
  const QString name = selectedName();
  if (name.isEmpty()) return;
  applyDeviceMode(driverDefault(name));
}

void TPrinter::SetDeviceMode(const TDeviceMode& dm) {
  if (selectedName().isEmpty()) return;
  applyDeviceMode(dm);
}

// Stores dm whole but passes on just the flagged fields; for the others the printer keeps its
// present setting.
void TPrinter::applyDeviceMode(const TDeviceMode& dm) {
  if (Printing()) return;
  // Comes before the paper step, which corrects the measures in the stored copy.
  deviceMode_ = dm;
  if (dm.dmFields & DM_ORIENTATION)
    printer_->setPageOrientation(dm.dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
  if (dm.dmFields & DM_PAPERSIZE) {
    QPageSize paper;
    // A paper number wins over the measures. With number 0, a width of 1000 and a length of 1500
    // give a custom paper of 100 by 150 mm.
    if (dm.dmPaperSize > 0) {
      paper = QPageSize(QPageSize::id(dm.dmPaperSize));
    } else if (dm.dmPaperWidth > 0 && dm.dmPaperLength > 0) {
      // ExactMatch keeps a size that is merely close to a standard paper from being turned into
      // that paper.
      paper = QPageSize(QSizeF(dm.dmPaperWidth / 10.0, dm.dmPaperLength / 10.0), QPageSize::Millimeter, QString(),
                        QPageSize::ExactMatch);
    }
    // An unknown number or missing measures leave the printer's paper unchanged.
    if (paper.isValid()) {
      printer_->setPageSize(paper);
      // As a driver does, the paper's measures follow its number.
      if (dm.dmPaperSize > 0) setPaper(*deviceMode_, paper);
    }
  }
  if (dm.dmFields & DM_COPIES) printer_->setCopyCount(std::max<int>(1, dm.dmCopies));
  if (dm.dmFields & DM_DEFAULTSOURCE)
    if (const auto source = sourceOf(dm.dmDefaultSource)) printer_->setPaperSource(*source);
  // One resolution for both axes: the print quality when it is one (a
  // negative quality is a level, not dots per inch), else the vertical.
  const int x = (dm.dmFields & DM_PRINTQUALITY) ? dm.dmPrintQuality : 0;
  const int y = (dm.dmFields & DM_YRESOLUTION) ? dm.dmYResolution : 0;
  // Quality 300 with vertical 600 gives 300; quality -4 with vertical 600 gives 600; with neither
  // positive the resolution stays.
  if (x > 0 || y > 0) printer_->setResolution(x > 0 ? x : y);
  followResolution();
}

// The reverse of applyDeviceMode. It starts from the stored mode, so fields not read back here,
// such as scale and colour, keep their values.
void TPrinter::takeDeviceModeFromPrinter() {
  // Comes before the early return, since the font must follow a changed resolution even without a
  // selected printer.
  followResolution();
  const QString name = selectedName();
  if (name.isEmpty()) return;
  TDeviceMode dm = deviceMode_ ? *deviceMode_ : driverDefault(name);
  dm.dmOrientation = Orientation() == poLandscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  setPaper(dm, printer_->pageLayout().pageSize());
  // A custom paper has no number, so its measures are flagged as valid.
  if (dm.dmPaperSize == 0) dm.dmFields |= DM_PAPERLENGTH | DM_PAPERWIDTH;
  dm.dmCopies = static_cast<std::int16_t>(printer_->copyCount());
  dm.dmDefaultSource = trayOf(printer_->paperSource());
  // A negative quality level is kept; the resolution then travels in dmYResolution, where
  // applyDeviceMode finds it.
  if (dm.dmPrintQuality > 0) dm.dmPrintQuality = static_cast<std::int16_t>(printer_->resolution());
  dm.dmYResolution = static_cast<std::int16_t>(printer_->resolution());
  dm.dmFields |= DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_DEFAULTSOURCE | DM_YRESOLUTION;
  deviceMode_ = dm;
}

// ---- The document

bool TPrinter::BeginDoc() {
  // A second call during a job succeeds without starting another or resetting the page number.
  if (painter_) return true;
  followResolution();
  // The name is handed over before the painter opens the job, so a title set later counts for the
  // next one.
  printer_->setDocName(title_);
  // Held locally until begin succeeds, because a set painter_ means that a job is running.
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(printer_.get())) return false;
  painter_ = std::move(painter);
  canvas_->beginPaint(painter_.get());
  pageNumber_ = 1;
  return true;
}

void TPrinter::EndDoc() {
  if (!painter_) return;
  // The canvas must let go of the painter before it is ended and destroyed.
  canvas_->endPaint();
  painter_->end();
  painter_.reset();
  pageNumber_ = 0;
}

void TPrinter::NewPage() {
  // The number goes up only when the printer really started a page.
  if (painter_ && printer_->newPage()) ++pageNumber_;
}

void TPrinter::SetTitle(const QString& title) { title_ = title; }

// ---- Device metrics

int TPrinter::PageWidth() const { return printer_->pageLayout().paintRectPixels(printer_->resolution()).width(); }

int TPrinter::PageHeight() const {
  return printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
}

int TPrinter::LogPixelsX() const { return printer_->logicalDpiX(); }

int TPrinter::LogPixelsY() const { return printer_->logicalDpiY(); }

int TPrinter::PhysicalOffsetX() const {
  return printer_->pageLayout().paintRectPixels(printer_->resolution()).left();
}

int TPrinter::PhysicalOffsetY() const {
  return printer_->pageLayout().paintRectPixels(printer_->resolution()).top();
}

// Letter paper in portrait at 600 dots per inch is 5100 pixels wide; with quarter-inch margins
// PhysicalOffsetX is 150 and PageWidth 4800.
int TPrinter::PhysicalWidth() const { return printer_->pageLayout().fullRectPixels(printer_->resolution()).width(); }

int TPrinter::PhysicalHeight() const {
  return printer_->pageLayout().fullRectPixels(printer_->resolution()).height();
}

// ---- Canvas, font and text

void TPrinter::followResolution() const {
  TFont* font = canvas_->Font();
  const int resolution = printer_->resolution();
  if (font->PixelsPerInch() == resolution) return;
  // Read before the resolution changes and set again after it, so the points stay and the pixels
  // follow: 10 points are about 83 pixels at 600 dots per inch and 167 at 1200.
  const int points = font->Size();
  font->SetPixelsPerInch(resolution);
  font->SetSize(points);
}

TCanvas* TPrinter::Canvas() const {
  followResolution();
  return canvas_.get();
}

void TPrinter::SetFont(const QString& name, int points, bool fixedPitch) {
  TFont* font = Canvas()->Font();
  // Without fixedPitch a missing name is passed on as it is, and the choice of a substitute is
  // left to the font system.
  font->SetName(fixedPitch && !QFontDatabase::hasFamily(name)
                    ? QFontDatabase::systemFont(QFontDatabase::FixedFont).family()
                    : name);
  font->SetSize(points);
}

void TPrinter::SetFontStyle(TFontStyles style) { Canvas()->Font()->SetStyle(style); }

TFontStyles TPrinter::FontStyle() const { return Canvas()->Font()->Style(); }

int TPrinter::FontSize() const { return Canvas()->Font()->Size(); }

QFont TPrinter::Font() const {
  QFont font = Canvas()->Font()->qfont();
  // A QFont holds either a pixel or a point size; setting points drops any pixel size from this
  // copy.
  font.setPointSize(FontSize());
  return font;
}

int TPrinter::TextHeight(const QString& text) const { return Canvas()->TextHeight(text); }

int TPrinter::TextWidth(const QString& text) const { return Canvas()->TextWidth(text); }

void TPrinter::TextOut(int x, int y, const QString& text) {
  if (painter_) Canvas()->TextOut(x, y, text);
}
