/*
 * Prints a range of grid rows as a table. DruckeListe prepares font, job and column widths, then
 * steps through the range, whose Check decides whether a row is printed, passed over or ends the
 * run. Kopf, Zeile and Linien draw from the members that DruckeListe fills beforehand, so they
 * work only during its run.
 */
#include "output/printing/liste_druck.h"

#include <QScopeGuard>
#include <algorithm>

#include "controls/panels/vqbrow.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/screen/screenoop.h"
#include "foundation/strings/vqstrings.h"
#include "output/printing/print_ss.h"
#include "output/printing/zd_von_bis.h"
#include "settings/setups.h"

using namespace Qt::StringLiterals;

TToolsListeDruckFkt* oToolsListeDruckFkt = nullptr;

bool TToolsListeDruckFkt::DruckeListe(TZDVonBis* ZDVonBis, const PFortschrittListendruck& OnFortschritt,
                                      bool Liniensenkrecht) {
  TvqBrow* brow = ZDVonBis->brow;
  if (brow->brLayout != ebrLayoutLang) {
    oMessages->vqHinweis(u"Drucken"_s, u"Druck nur in der Detailansicht möglich"_s,
                         u"Um die Liste auszudrucken, ändern Sie die Ansicht der Liste in \"Details\"."_s, false);
    return false;
  }
  TPrintSS& p = *oPrintSS;
  range_ = ZDVonBis;
  linien_ = Liniensenkrecht;
  bool abbruch = false;
  const auto fortschritt = [&](enumListendruckFortschritt mode, const QString& zeile) {
    if (OnFortschritt) OnFortschritt(mode, zeile, abbruch);
  };
  fortschritt(eListendruckFInit, QString());
  // The job ends, and the caller hears of it, also after an exception.
  const auto ende = qScopeGuard([&] {
    // The hook points into this object and the printer object is shared, so it is removed before
    // the job ends; otherwise another job would get this list's header.
    p.onPrintKopf = nullptr;
    p.Enddoc();
    fortschritt(eListendruckFEnd, QString());
  });
  p.setFontParam(p.setup().DruckFName, p.setup().DruckFSize, p.setup().DruckFStyle, p.setup().DruckFColor);
  // From the grid's font to the print font (at least half of it), and from
  // the screen to the printer.
  const int gridSize = brow->GridFontSize();
  double f = std::max(0.5, gridSize > 0 ? double(p.setup().DruckFSize) / gridSize : 1.0);
  f *= p.printerChoice().getAktPrinterLogpixelsX();
  if (f < 1) f *= 100;
  p.BegindocPrim(QString());
  // This early return also runs the guard above, so the caller still gets its closing report.
  if (!p.IsPrinting()) return false;
  Zeilenschritt = int(p.getTextHeight(u"X"_s) * 1.1);
  ersteSpalte_ = oSetups->getAnimation().Flaggenlist && ZDVonBis->PVBConst > 0 ? 2 : 1;
  const int spalten = std::min(kSpalten + 1, brow->GridColCount());
  const int screen = oScreenSS->pixelsperinch();
  // Clears the widths of an earlier run. Columns beyond the grid's count stay at 0, which Kopf,
  // Zeile and Linien take as "not printed".
  Spaltenbreite.fill(0);
  bool eine = false;
  for (int c = ersteSpalte_; c < spalten; ++c) {
    // With grid font 8, print font 10 and a printer of 600 dpi, f is 1.25 * 600 = 750; a column of
    // 96 pixels on a 96 dpi screen becomes 96 * 750 / 105.6, cut to 681.
    Spaltenbreite[c] = int(brow->GridColWidths(c, false, false) * f / (screen * 1.1));
    eine = eine || Spaltenbreite[c] >= 1;
  }
  // Reached for example when the printer reports 0 dpi, which makes f and so every width 0.
  if (!eine)
    for (int c = ersteSpalte_; c < spalten; ++c) Spaltenbreite[c] = 200;
  bereich_.clear();
  if (!ZDVonBis->VStr.isEmpty() || !ZDVonBis->BStr.isEmpty())
    bereich_ = ZDVonBis->FrageName + u"  "_s + ZDVonBis->VStr + u'-' + ZDVonBis->BStr;

  // Later pages get their header through the hook, without the range text; the first page gets it
  // from the direct call below.
  p.onPrintKopf = [this] { Kopf(false); };
  Kopf(true);
  RowRec RR;
  for (bool weiter = ZDVonBis->Erste(); weiter && !abbruch;) {
    switch (ZDVonBis->Check(RR)) {
      // The row is reported but not printed, and Naechste is not called, so Check itself has to
      // move on or the loop would not end.
      case kVonBisWeiter:
        fortschritt(eListendruckFProgress1, RR.Row);
        break;
      case kVonBisEnde:
        fortschritt(eListendruckFProgress1, RR.Row);
        weiter = false;
        break;
      case kVonBisAbbruch:
        weiter = false;
        break;
      default:
        fortschritt(eListendruckFProgress2, RR.Row);
        // Leaves only the switch; the loop then stops on abbruch, with this row unprinted.
        if (abbruch) break;
        Zeile(RR.Row);
        weiter = ZDVonBis->Naechste();
    }
  }
  // Also reached after a cancel: true means that the job was started, not that all rows are on
  // paper.
  return true;
}

void TToolsListeDruckFkt::Kopf(bool ersteSeite) {
  TPrintSS& p = *oPrintSS;
  p.setlnParam(0, Zeilenschritt);
  p.printPageNumber(true);
  p.textoutxpixln(0, range_->browheader + u"  ("_s + oSetups->GetGlobCall(false, false) + u')');
  p.newln();
  if (ersteSeite && !bereich_.isEmpty()) {
    p.textoutxpixln(0, bereich_);
    p.newln();
  }
  int x = 0;
  for (int c = ersteSpalte_; c <= kSpalten; ++c) {
    if (Spaltenbreite[c] <= 0) continue;
    // Zeile and Linien step by the same width plus 10, and the three have to stay alike. Widths of
    // 100 and 60 start at 0 and 110, with lines at 105 and 175.
    const int naechste = x + Spaltenbreite[c] + 10;
    p.textrectxpix(QRect(QPoint(x, 0), QPoint(naechste - 3, Zeilenschritt - 1)), x, 0, range_->brow->GridColTitle(c));
    x = naechste;
  }
  if (linien_) Linien();
  p.newln();
  p.newln();
}

void TToolsListeDruckFkt::Zeile(const QString& row) {
  TPrintSS& p = *oPrintSS;
  p.TestNeueSeite(2, true);  // a new page brings its header (onPrintKopf)
  int x = 0;
  for (int c = ersteSpalte_; c <= kSpalten; ++c) {
    if (Spaltenbreite[c] <= 0) continue;
    const int naechste = x + Spaltenbreite[c] + 10;
    const QString zelle = oStrings->trim(oStrings->FindeWertCSV(c, row, true));
    // An empty cell draws nothing, but x still moves on, so the cells after it keep their columns.
    if (!zelle.isEmpty())
      p.textrectxpix(QRect(QPoint(x, 0), QPoint(naechste - 3, Zeilenschritt - 1)), x, 0, zelle);
    x = naechste;
  }
  if (linien_) Linien();
  p.newln();
}

void TToolsListeDruckFkt::Linien() {
  TPrintSS& p = *oPrintSS;
  int x = 0;
  for (int c = ersteSpalte_; c <= kSpalten; ++c) {
    if (Spaltenbreite[c] <= 0) continue;
    x += Spaltenbreite[c] + 10;
    // Draws from the current line downwards by one line step, so it has to be called before newln.
    p.linepix(x - 5, p.cursor().aktypix, x - 5, p.cursor().aktypix + Zeilenschritt);
  }
}
