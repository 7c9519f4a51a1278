// The engine's run start on paper, its text primitives and the end of a
// printer run.

#include "output/engine/alle_rout.h"

#include <QSaveFile>
#include <algorithm>

#include "foundation/messages/vqmessage.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/text/cp1252.h"
#include "output/engine/output_jobs.h"
#include "output/engine/output_paper.h"
#include "refdata/prefix/db_prefix.h"

TAlleRout* oAlleRout = nullptr;

TAlleRout::TAlleRout() = default;

TAlleRout::~TAlleRout() = default;

bool TAlleRout::InitDrucker(enumDruckContest job) {
  position_.printerpixelsperinch = 1.0;
  position_.linksrand = 1;
  position_.lineheight = 1;
  target_.wasdrucken = job;
  storeFailed_ = false;
  adifPrefix_.reset();
  if (const qy::OutputJob* j = qy::outputJob(job)) target_.Drucker = j->target;
  bool result = true;
  if (target_.Drucker == ePrinterContest_Papier) {
    qy::OutputPaper* p = paper();
    if (!p || !p->printDialog()) {
      result = false;
    } else {
      p->setFont(QStringLiteral("Courier New"), qy::printerFontSize(job));
      if (!p->beginDoc()) {
        // The platform cannot open the chosen printer: say so rather than
        // end the command without a word.
        oMessages->vqFehler(QStringLiteral("Der Druck konnte nicht begonnen werden."));
        result = false;
      } else {
        position_.printerpixelsperinch = p->pixelsPerInch();
        position_.linksrand = std::int32_t(position_.printerpixelsperinch * 1.4 / 2.54);
        position_.lineheight = std::int32_t(1.1 * p->textHeight(QStringLiteral("XygW")));
      }
    }
  }
  SetTopXY();
  return result;
}

void TAlleRout::Entferne_Drucker() {
  qy::OutputPaper* p = paper();
  if (!p) return;
  setNormal();
  p->endDoc();
}

qy::OutputPaper* TAlleRout::paper() const {
  return target_.Drucker == ePrinterContest_Papier ? qy::Hook<qy::OutputPaper>::installed() : nullptr;
}

void TAlleRout::newPage() {
  if (qy::OutputPaper* p = paper()) p->newPage();
}

QString TAlleRout::pageMark() const {
  const qy::OutputPaper* p = paper();
  return p ? QStringLiteral("Page :") + QString::number(p->pageNumber()) : QString();
}

bool TAlleRout::separated() const {
  return target_.Drucker == ePrinterContest_ADIF || target_.Drucker == ePrinterContest_CSV ||
         target_.Drucker == ePrinterContest_CSV_UKW;
}

namespace {

// Control characters (C0, DEL, C1) as blanks: a value from the call
// database or a dialog that holds a line break must neither split its line
// nor shift a column, and a reader of the code page refuses the C1 bytes.
// One character for one keeps every width and every ADIF length.
QString withoutControls(const QString& s) {
  const auto control = [](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0); };
  if (std::none_of(s.cbegin(), s.cend(), control)) return s;
  QString r = s;
  std::replace_if(r.begin(), r.end(), control, QChar(u' '));
  return r;
}

}  // namespace

void TAlleRout::StrOut(const QString& s, bool neuzeile, bool linefeed) {
  if (neuzeile) position_.aktpixx = position_.linksrand;
  const QString clean = withoutControls(s);
  const QString text = (target_.Drucker == ePrinterContest_STF || target_.Drucker == ePrinterContest_Cabrillo)
                           ? oStrings->AnsiUpperCase(clean)
                           : clean;
  if (target_.Drucker == ePrinterContest_Papier) {
    if (qy::OutputPaper* p = paper()) p->textOut(position_.aktpixx, position_.aktpixy, text);
  } else if (target_.Drucker == ePrinterContest_ELog) {
    writeLine(QStringLiteral("     ") + text);
  } else {
    writeLine(text);
  }
  if (linefeed) position_.aktpixy += position_.lineheight;
}

void TAlleRout::writeLine(const QString& s) {
  if (!Datei) return;
  // A failed write is remembered by the file and fails the run's end.
  Datei->write(qy::cp1252::encode(s));
  Datei->write("\r\n", 2);
}

QString TAlleRout::FS(const QString& s, std::uint8_t b) {
  return separated() ? oStrings->trim(s) : oStrings->PadCut(s, b, true);
}

void TAlleRout::SetTopXY() {
  position_.aktpixy = std::int32_t(position_.printerpixelsperinch / 2.54);
  position_.aktpixx = position_.linksrand;
}

bool TAlleRout::TestSeitenende() {
  qy::OutputPaper* p = paper();
  if (!p) return false;
  position_.aktpixx = position_.linksrand;
  if (p->pageHeight() >= position_.aktpixy + 2 * position_.lineheight) return false;
  p->newPage();
  return true;
}

void TAlleRout::setBold() { setStyle(qy::OutputPaper::Style::bold); }

void TAlleRout::setBoldUnderline() { setStyle(qy::OutputPaper::Style::boldUnderline); }

void TAlleRout::setNormal() { setStyle(qy::OutputPaper::Style::normal); }

void TAlleRout::setStyle(qy::OutputPaper::Style style) {
  if (qy::OutputPaper* p = paper()) p->setStyle(style);
}
