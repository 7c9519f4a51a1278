// The design of the main window: its panels, labels, buttons and the list
// panel as the form holds them before the start-up fills them.

#include "browser/panel/vqbrow_panel.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqgradient.h"
#include "controls/panels/vqpaintscrollbox.h"
#include "controls/panels/vqpanel.h"
#include "mainwindow/contestbrow/contest_brow.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/busy_indicator.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/row_list.h"
#include "platform/widgets/shape.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/virtual_image.h"

using namespace Qt::StringLiterals;
using qy::build;

namespace {

// Rectangles here are left, top, width, height. A zero extent, or an empty QRect, leaves that
// measure to the alignment, so alNone needs real numbers.
TvqPaintPanel* flaeche(TComponent* owner, const QString& name, TWinControl* parent, const QRect& r, TAlign align) {
  auto* p = build<TvqPaintPanel>(owner, name, parent, r, align);
  p->SetBevelOuter(bvNone);
  return p;
}

// Every button gets top 5, width 110 and height 35, so callers only choose the left edge; lefts
// 120 apart leave a gap of 10. The tab key skips these buttons.
TvqBitBtn* knopf(TComponent* owner, const QString& name, TWinControl* parent, int left, TvqBitBtnKind kind,
                 const QString& caption) {
  auto* b = build<TvqBitBtn>(owner, name, parent, {left, 5, 110, 35}, caption);
  b->SetvqKindQy5(kind);
  b->SetTabStop(false);
  return b;
}

// Transparent, so that whatever the parent paints shows behind the text.
TLabel* beschriftung(TComponent* owner, const QString& name, TWinControl* parent, const QRect& r,
                     const QString& caption = QString()) {
  auto* l = build<TLabel>(owner, name, parent, r, caption);
  l->SetTransparent(true);
  return l;
}

// A title beside its icon: it fills its panel right of the icon.
TLabel* beschriftung(TComponent* owner, const QString& name, TWinControl* parent, const QRect&, TAlign align,
                     const QString& caption = QString()) {
  // The rectangle argument is ignored; alignment and margins alone give the place.
  auto* l = build<TLabel>(owner, name, parent, QRect(), align, caption);
  l->SetTransparent(true);
  // The label keeps the width its alignment gives it. fitTitle measures the text against that
  // width and shrinks the font while a word is wider.
  l->SetAutoSize(false);
  l->SetLayout(tlCenter);
  l->SetAlignWithMargins(true);
  // The icons stand at 10 and are 32 wide, so they end at 42 and the left margin of 50 leaves 8
  // before the text. fitTitle adds the top and bottom margins to the text height when it sizes the
  // panel.
  l->SetMargins(QMargins(50, 2, 10, 2));
  return l;
}

}  // namespace

// Parents are built before their children, since each build call takes the parent's pointer.
// pFormContestBrowResize uses Brow, PanelUnten and the left panel's controls without a null check,
// so the layout may run only after this method is through.
void TContestBrow::baueFormular() {
  SetName(u"ContestBrow"_s);
  SetCaption(u"Contest - Modul"_s);
  SetBounds(0, 0, 1200, 780);
  SetKeyPreview(true);

  pFormContestBrow = flaeche(this, u"pFormContestBrow"_s, this, QRect(), alClient);

  panelContestTitel = build<TPanel>(this, u"panelContestTitel"_s, pFormContestBrow, {0, 0, 0, 50}, alTop);
  panelContestTitel->SetBevelOuter(bvNone);
  // The two 8 high strips leave 8 to 42 of the 50 high title free; the label, from 14 to 38, lies
  // between them.
  gradientTiteloben = build<TvqGradient>(this, u"gradientTiteloben"_s, panelContestTitel, {0, 0, 0, 8}, alTop);
  gradientTitelunten =
      build<TvqGradient>(this, u"gradientTitelunten"_s, panelContestTitel, {0, 42, 0, 8}, alBottom);
  lAktualisierenTitel = beschriftung(this, u"lAktualisierenTitel"_s, panelContestTitel, {20, 14, 300, 24},
                                     u"Contest-Logs"_s);
  lAktualisierenTitel->SetTag(99);

  Image2 = build<TImage>(this, u"Image2"_s, pFormContestBrow, {0, 0, 10, 0}, alLeft);
  Image2->SetVisible(false);
  // Only its first parent: placeLeftPanel moves the picture into pBildContest and aligns it there.
  imglinks_ = build<TImage>(this, u"imglinks_"_s, pFormContestBrow, {32, 80, 200, 150});
  imglinks_->SetVisible(false);
  imgtitelsseparat = beschriftung(this, u"imgtitelsseparat"_s, pFormContestBrow, {300, 10, 100, 20}, u"Orvo"_s);
  lCall = beschriftung(this, u"lCall"_s, pFormContestBrow, {10, 10, 0, 20});
  lUtils = beschriftung(this, u"lUtils"_s, pFormContestBrow, {10, 10, 0, 20});
  lworked = beschriftung(this, u"lworked"_s, pFormContestBrow, {10, 10, 100, 20});
  lCopyright = beschriftung(this, u"lCopyright"_s, pFormContestBrow, {10, 600, 300, 16});
  lCopyright->SetTag(98);
  lCopyright->SetCursor(crHandPoint);
  // A sibling of the title panel, not its child, so the layout has to bring it to the front to
  // keep it visible over the title.
  MenueBeenden = beschriftung(this, u"MenueBeenden"_s, pFormContestBrow, {10, 14, 120, 24},
                              u"    zum Hauptmenü     "_s);
  MenueBeenden->SetTag(800);
  MenueBeenden->SetCursor(crHandPoint);

  PanelDXOben = build<TPanel>(this, u"PanelDXOben"_s, pFormContestBrow, {0, 0, 0, 30}, alTop);
  beschriftung(this, u"lCallListCaption"_s, PanelDXOben, {10, 5, 200, 20}, u"Liste der Conteste"_s);

  // The tops only hold until placeLeftPanel stacks the three buttons from the bottom, this one
  // lowest. With a client height of 780 and h(5) = 5 they land at 750, 720 and 690. Their captions
  // also count towards the window's smallest width.
  btncallupdate = build<TSpeedButton>(this, u"btncallupdate"_s, pFormContestBrow, {20, 600, 200, 25},
                                      u"Calldatei aktualisieren"_s);
  btnprefixupdate = build<TSpeedButton>(this, u"btnprefixupdate"_s, pFormContestBrow, {20, 570, 200, 25},
                                        u"Präfixdatei aktualisieren"_s);
  btnweitereProgs = build<TSpeedButton>(this, u"btnweitereProgs"_s, pFormContestBrow, {20, 540, 200, 25},
                                        u"weitere AFU-Programme"_s);
  lhinweisupdate = beschriftung(this, u"lhinweisupdate"_s, pFormContestBrow, {240, 600, 600, 16});
  // The layout sets a width and reads back the wrapped height to decide where the list ends;
  // without wrapping, a narrow window would not raise that edge.
  lhinweisupdate->SetWordWrap(true);
  lhinweisupdate2 = beschriftung(
      this, u"lhinweisupdate2"_s, pFormContestBrow, {240, 620, 600, 16},
      u"Installieren Sie neue Versionen immer in ein neues leeres Verzeichnis oder tauschen Sie nur die "
      u"EXE-Dateien aus."_s);
  lhinweisupdate2->SetWordWrap(true);

  baueLinkesPanel();

  // Unaligned because berechnePlatz works out its bounds; an alignment would compete with them.
  panelContest = flaeche(this, u"panelContest"_s, pFormContestBrow, {300, 60, 800, 500}, alNone);
  panelContest->SetTag(7);
  // The list area: the list above its button bar.
  PanelUnten = flaeche(this, u"PanelUnten"_s, panelContest, {0, 0, 0, 120}, alBottom);
  bevelunten = build<TBevel>(this, u"bevelunten"_s, PanelUnten, {0, 0, 100, 2});
  bevelunten2 = build<TBevel>(this, u"bevelunten2"_s, PanelUnten, {0, 4, 100, 2});
  panelbuttonsQy4 = flaeche(this, u"panelbuttonsQy4"_s, PanelUnten, {30, 10, 1100, 60}, alNone);
  btninfo = knopf(this, u"btninfo"_s, panelbuttonsQy4, 10, bkGInfo, u"Contest-Infos"_s);
  // Starts 30 right of btninfo, which ends at 120. The last button ends at 840, inside the width
  // of 900.
  panelbuttonsrechtsQy4 = build<TPanel>(this, u"panelbuttonsrechtsQy4"_s, panelbuttonsQy4, {150, 0, 900, 45});
  panelbuttonsrechtsQy4->SetBevelOuter(bvNone);
  // The layout adds up the widths of btnHilfeQy4, btnNeuqy4, btnAendernQy4, btnLoeschenQy4 and
  // btnendeQy4 as the list's least width. A button added here counts only when it is also named in
  // that loop.
  btnHilfeQy4 = knopf(this, u"btnHilfeQy4"_s, panelbuttonsrechtsQy4, 10, bkGHelp, u"Hilfe"_s);
  btnNeuqy4 = knopf(this, u"btnNeuqy4"_s, panelbuttonsrechtsQy4, 130, bkGNeu, u"Neu"_s);
  btnAendernQy4 = knopf(this, u"btnAendernQy4"_s, panelbuttonsrechtsQy4, 250, bkGStart, u"Starten"_s);
  btnLoeschenQy4 = knopf(this, u"btnLoeschenQy4"_s, panelbuttonsrechtsQy4, 370, bkGLoeschen, u"Löschen"_s);
  btnKopieqy4 =
      knopf(this, u"btnKopieqy4"_s, panelbuttonsrechtsQy4, 490, bkGExport, u"in aktives Haupt-Log kopieren"_s);
  btnImport = knopf(this, u"btnImport"_s, panelbuttonsrechtsQy4, 610, bkGInfo, u"Import"_s);
  btnImport->SetVisible(false);
  // Stands on the main panel, 30 above btnweitereProgs, but placeLeftPanel does not restack it
  // with the three buttons below.
  btnimportstfcabrillo = build<TvqBitBtn>(this, u"btnimportstfcabrillo"_s, pFormContestBrow, {20, 510, 200, 25},
                                          u"Import STF, Cabrillo , ADIF, EDI"_s);
  btnimportstfcabrillo->SetVisible(false);
  btnendeQy4 = knopf(this, u"btnendeQy4"_s, panelbuttonsrechtsQy4, 730, bkGClose, u"Beenden"_s);

  Brow = new TvqBrowPanel(this);
  Brow->SetName(u"Brow"_s);
  Brow->SetParent(panelContest);
  // The list takes what PanelUnten leaves: of the 500 designed, 380 before margins.
  Brow->SetAlign(alClient);
}

void TContestBrow::baueLinkesPanel() {
  // Top 51 is the title's height of 50 plus 1, the same rule berechnePlatz uses for this panel.
  panellinks = flaeche(this, u"panellinks"_s, pFormContestBrow, {0, 51, 400, 500}, alNone);
  Shape1 = build<TShape>(this, u"Shape1"_s, panellinks, {0, 0, 1, 0}, alRight);
  scrollboxlinks = build<TvqPaintScrollBox>(this, u"scrollboxlinks"_s, panellinks, QRect(), alClient);
  // The fixed height lets the content scroll in a low window and be centred in a high one:
  // placeLeftPanel sets the top margin to half the spare height, 60 when the scroll box is 600
  // high and 0 when it is 400.
  panellinksinner = flaeche(this, u"panellinksinner"_s, scrollboxlinks, {0, 0, 0, 480}, alTop);
  panellinksinner->SetAlignWithMargins(true);

  // The tops 0, 40 and 220 follow from the heights above them and give the sections' order. The
  // history list gets the remaining 220, which shrinks when fitTitle makes a title higher.
  pTitelContest = flaeche(this, u"pTitelContest"_s, panellinksinner, {0, 0, 0, 40}, alTop);
  pTitelContest->SetHint(u"Nach Mausklick zeigt die rechte Contestliste den Contest an"_s);
  // Top 4 and height 32 give the title panel its least height in fitTitle: 2 * 4 + 32 = 40.
  imgTitelContest = build<TVirtualImage>(this, u"imgTitelContest"_s, pTitelContest, {10, 4, 32, 32});
  lTitelContest = beschriftung(this, u"lTitelContest"_s, pTitelContest, QRect(), alClient);
  lTitelContest->SetWordWrap(true);  // a long name in a narrow window

  pBildContest = flaeche(this, u"pBildContest"_s, panellinksinner, {0, 40, 0, 180}, alTop);
  // Placeholder bounds: placeLeftPanel replaces them with the size pictureInRoom finds for the
  // picture's own shape.
  virtimglinks = build<TVirtualImage>(this, u"virtimglinks"_s, pBildContest, {55, 0, 200, 180});
  virtimglinks->SetVisible(false);

  pTitelHistory = flaeche(this, u"pTitelHistory"_s, panellinksinner, {0, 220, 0, 40}, alTop);
  imgTitelHistory = build<TVirtualImage>(this, u"imgTitelHistory"_s, pTitelHistory, {10, 4, 32, 32});
  lTitelHistory = beschriftung(this, u"lTitelHistory"_s, pTitelHistory, QRect(), alClient, u"History"_s);
  // fitTitle measures with word breaks, so the label has to wrap too, or the panel's height would
  // not match the drawn text.
  lTitelHistory->SetWordWrap(true);

  pHistory = flaeche(this, u"pHistory"_s, panellinksinner, QRect(), alClient);
  ControlListHistory = build<TRowList>(this, u"ControlListHistory"_s, pHistory, QRect(), alClient);
  // At 25 a row, the designed 220 show eight whole rows.
  ControlListHistory->SetItemHeight(25);
  ControlListHistory->SetItemMargins(55, 5, 5);
  ControlListHistory->Font()->SetSize(8);
  // Unaligned, so it lies on the list's area without taking room from it.
  ActivityIndicatorHistory = build<TBusyIndicator>(this, u"ActivityIndicatorHistory"_s, pHistory, {0, 0, 24, 24});
  ActivityIndicatorHistory->SetVisible(false);
}
