#include "platform/widgets/printer.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

TPrinter* Printer = nullptr;

namespace qy {

bool PrinterDialogs::printDialog(QPrinter& printer) const {
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  dialog.setObjectName(QStringLiteral("printDialog"));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace qy

TPrinter::TPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

TPrinter::~TPrinter() {
  if (painter_) painter_->end();
}

bool TPrinter::PrintDialog() { return qy::Hook<qy::PrinterDialogs>::get().printDialog(*printer_); }

bool TPrinter::BeginDoc() {
  if (painter_) return true;
  printer_->setDocName(title_);
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(printer_.get())) return false;
  painter_ = std::move(painter);
  pageNumber_ = 1;
  return true;
}

void TPrinter::EndDoc() {
  if (!painter_) return;
  painter_->end();
  painter_.reset();
  pageNumber_ = 0;
}

void TPrinter::NewPage() {
  if (painter_ && printer_->newPage()) ++pageNumber_;
}

void TPrinter::SetTitle(const QString& title) { title_ = title; }

int TPrinter::PageWidth() const { return printer_->pageLayout().paintRectPixels(printer_->resolution()).width(); }

int TPrinter::PageHeight() const {
  return printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
}

int TPrinter::LogPixelsX() const { return printer_->logicalDpiX(); }

int TPrinter::LogPixelsY() const { return printer_->logicalDpiY(); }

void TPrinter::SetFont(const QString& name, int points, bool fixedPitch) {
  fontName_ = name;
  points_ = points;
  fixedPitch_ = fixedPitch;
}

void TPrinter::SetFontStyle(TFontStyles style) { style_ = style; }

QFont TPrinter::Font() const {
  QFont font(fontName_);
  if (fixedPitch_) {
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
  }
  font.setPointSize(points_);
  font.setBold(style_ & fsBold);
  font.setItalic(style_ & fsItalic);
  font.setUnderline(style_ & fsUnderline);
  font.setStrikeOut(style_ & fsStrikeOut);
  return font;
}

int TPrinter::TextHeight(const QString&) const { return QFontMetrics(Font(), printer_.get()).height(); }

int TPrinter::TextWidth(const QString& text) const {
  return QFontMetrics(Font(), printer_.get()).horizontalAdvance(text);
}

void TPrinter::TextOut(int x, int y, const QString& text) {
  if (!painter_) return;
  const QFont font = Font();
  painter_->setFont(font);
  painter_->setPen(Qt::black);
  painter_->drawText(QPoint(x, y + QFontMetrics(font, printer_.get()).ascent()), text);
}
