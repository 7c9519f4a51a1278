/*
 * Builds the frame around a statistics drawing and keeps it laid out in scaled units. The
 * constructor creates tabs, name strip, image and bottom part, then runs layoutStep once; resizing
 * the scroll box and ScaleWin lead back to it. The long legend has a second layout, legendLayout,
 * driven by the resizing of its own scroll box. The table itself is not drawn here: tab changes
 * and layout passes clear statgezeichnet, and mouse and click events go to callbacks where these
 * are set. The build methods place controls on one another's panels, so their order matters.
 */
#include "controls/panels/vqstattabelle.h"

#include <algorithm>
#include <iterator>

#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqhorizsplitview.h"
#include "controls/panels/vqmouseimage.h"
#include "controls/vqgrafik.h"
#include "foundation/forms/layout_access.h"
#include "foundation/forms/vqform.h"
#include "foundation/forms/winskal.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/label.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/scroll_box.h"

namespace {

const qy::LayoutAccess& statLayout() { return qy::Hook<qy::LayoutAccess>::get(); }

// The tabs: component name and caption.
constexpr struct {
  // getactivepagename returns this name and setactivepagename compares with it exactly, so a
  // changed name changes the strings that callers exchange. The order of the entries becomes the
  // order of the pages and of the list tabs.
  const char* name;
  const char* caption;
} kStatTabs[] = {
    {"ptabCall", "Call"},          {"ptabDXCC", "DXCC"},       {"ptabDOK", "DOK/Gebiet1"},
    {"ptabWAE", "WAE"},            {"ptabCQ", "WAZ"},          {"ptabIOTA", "IOTA"},
    {"ptabUSStaat", "State"},      {"ptabLocator", "Locator"}, {"ptabSpecial", "Special"},
    {"ptabCounty", "County"},      {"ptabLDK", "LDK/Gebiet2"}, {"ptabITU", "ITU"},
    {"ptabLog1", "Log1"},          {"ptabLog2", "Log2"},       {"ptabLog3", "Log3"},
    {"ptabLog4", "Log4"},          {"ptabLog5", "Log5"},       {"ptabLog6", "Log6"},
    {"ptabLog7", "Log7"},          {"ptabLog8", "Log8"},       {"ptabLog9", "Log9"},
    {"ptabLog10", "Log10"},
};

// The long legend: swatch and label names, design positions of the
// swatch and of its label (16 to the right of it) and the word.
constexpr struct {
  const char* swatch;
  const char* label;
  // Design units. layoutStep scales them for the first placing; legendLayout ignores them and
  // flows the visible entries when the legend's scroll box is resized.
  int left, top, labelTop;
  const char* word;
} kLegende[] = {
    {"plegendegearbeitet", "llegendegearbeitet", 8, 4, 2, "gearbeitet"},
    {"plegendebestaetigt1", "llegendebestaetigt1", 8, 20, 16, "bestätigt"},
    {"plegendebestaetigt2", "llegendebestaetigt2", 96, 4, 2, "bestätigt"},
    {"plegendebestaetigt3", "llegendebestaetigt3", 96, 20, 16, "bestätigt"},
    {"plegendebestaetigt4", "llegendebestaetigt4", 184, 4, 2, "bestätigt"},
    {"plegendebestaetigt5", "llegendebestaetigt5", 184, 20, 16, "bestätigt"},
};
constexpr int kLegendeCount = 6;
static_assert(std::size(kLegende) == kLegendeCount);

// The colour of a legend entry: the first is worked, the others confirmed.
TColor legendColour(int index) { return index == 0 ? clGreen : clRed; }

// Places an auto-sized label.
void placeLabel(TControl* c, int left, int top) { c->SetBounds(left, top, c->Width(), c->Height()); }

// The words contain an umlaut and need UTF-8, while the component names are plain ASCII and go
// through Latin-1.
QString legendCaption(const char* word) { return QStringLiteral("= ") + QString::fromUtf8(word); }


// A panel without bevels.
template <class P>
P* plainPanel(TComponent* owner, const char* name, TWinControl* parent, TAlign align) {
  auto* p = qy::build<P>(owner, QString::fromLatin1(name), parent, QRect(), align);
  p->SetBevelOuter(bvNone);
  p->SetBevelInner(bvNone);
  return p;
}

}  // namespace

// The control pointers have no initial value, so a method that reads them must not run before the
// part is built. The layout handlers are therefore attached after the controls they touch exist.
TvqStatTabelle::TvqStatTabelle(TComponent* AOwner) : TvqPanel(AOwner) {
  using qy::build;
  if (auto* parent = dynamic_cast<TWinControl*>(AOwner)) SetParent(parent);
  const bool themes = statLayout().UseThemes();
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);
  SetParentColor(true);
  SetParentFont(false);
  Font()->SetName(QStringLiteral("Arial"));
  // The in-class initialiser has already run, so this is 9, unscaled, until setifontsize sets a
  // size converted by F.
  Font()->SetSize(iFontSize2);
  Font()->SetStyle(0);

  pcStat = build<TPageControl>(this, QStringLiteral("pcStat"), this, QRect(), alTop);
  // The tabs keep their own widths (ragged right): the layer never
  // stretches them.
  pcStat->SetStyle(themes ? tsTabs : tsFlatButtons);
  pcStat->OnChange = [this](TObject*) { statgezeichnet = false; };
  panelobensname = plainPanel<TPanel>(this, "panelobensname", this, alNone);
  // The strip is built unaligned and gets its Top from the height of the tabs before it becomes
  // alTop, so that it joins the top-aligned controls below pcStat and not above it.
  panelobensname->SetTop(pcStat->Height());
  panelobensname->SetAlign(alTop);
  lLogname = build<TLabel>(this, QStringLiteral("lLogname"), panelobensname, QRect(), alRight);
  lLogname->SetAlignment(taRightJustify);
  lStatsname = build<TLabel>(this, QStringLiteral("lStatsname"), panelobensname, QRect(), alClient);
  lStatsname->SetAlignment(taCenter);
  lStatsname->SetAlignWithMargins(true);

  paintScrollbox = build<TScrollBox>(this, QStringLiteral("paintScrollbox"), this,
                                     QRect(0, panelobensname->Top() + panelobensname->Height(), 0, 0), alClient);
  paintScrollbox->SetBorderStyle(bsNone);
  paintScrollbox->HorzScrollBar()->SetVisible(true);
  paintScrollbox->VertScrollBar()->SetVisible(true);
  if (!themes) paintScrollbox->SetStyleName(QStringLiteral("QY7 Color Main"));
  PaintImage = build<TvqMouseImage>(this, QStringLiteral("PaintImage"), paintScrollbox, QRect(), alClient);
  PaintImage->SetStretch(false);
  PaintImage->SetTransparent(false);
  PaintImage->OnMouseEnter = [this](TObject* sender) { imageMouseEnter(sender); };
  PaintImage->OnMouseLeave = [this](TObject* sender) { imageMouseLeave(sender); };

  for (const auto& tab : kStatTabs) {
    // Built without a parent; SetPageControl makes it a page. Appending in the same pass keeps the
    // list tabs in page order.
    auto* sheet = build<TTabSheet>(this, QString::fromLatin1(tab.name), nullptr, QRect(), QString::fromLatin1(tab.caption));
    sheet->SetPageControl(pcStat);
    tabs << sheet;
  }

  // buildBottom has to come first: the other two place their controls on panelbuttonsStatQy4 and
  // panelstatuntenmin_, which it creates.
  buildBottom();
  buildLegends();
  buildButtons();

  btnaktbandmode = build<TvqBitBtn>(this, QStringLiteral("btnAktBandMode"), paintScrollbox);
  btnaktbandmode->SetVisible(false);
  btnaktbandmode->SetvqnichtTransparent(true);
  btnaktbandmode->SetvqnichtTransparentColor(clPurple);
  btnaktbandmode->SetStyleName(QStringLiteral("Windows"));
  btnaktbandmode->SetCaption(QString());
  btnaktbandmode->SetCursor(crHandPoint);

  ZeilenRand = AllRand = Panelrand = W(2);
  Anzzeichen = 3;
  // Attached this late because layoutStep touches parts from all three build methods and
  // btnaktbandmode as well.
  paintScrollbox->OnResize = [this](TObject*) { layoutStep(); };
  layoutStep();
}

// The four split view handlers show the button panel once the view is open and hide it while the
// view moves and when it has closed. They read pointers that are set further down, so the view
// must not open or close before this method ends.
void TvqStatTabelle::buildBottom() {
  panelStatUnten_ = plainPanel<TvqHorizSplitView>(this, "panelStatUnten_", this, alNone);
  panelStatUnten_->SetPlacement(hsvpBottom);
  panelStatUnten_->SetParentColor(true);
  panelStatUnten_->OnClosing = [this](TObject*) {
    panelstatuntenmin_->Hide();
    panelbuttonsStatQy4->Hide();
  };
  panelStatUnten_->OnClosed = [this](TObject*) { panelbuttonsStatQy4->Hide(); };
  panelStatUnten_->OnOpening = [this](TObject*) {
    panelstatuntenmin_->Hide();
    panelbuttonsStatQy4->Hide();
  };
  panelStatUnten_->OnOpened = [this](TObject*) {
    panelstatuntenmin_->Hide();
    panelbuttonsStatQy4->Show();
  };

  beveluntenstat = qy::build<TBevel>(this, QStringLiteral("beveluntenstat"), panelStatUnten_);
  beveluntenstat->SetShape(bsBottomLine);
  beveluntenstat->SetVisible(false);
  panelstatuntenmin_ = plainPanel<TvqMousePanel>(this, "panelstatuntenmin_", panelStatUnten_, alTop);
  panelstatuntenmin_->SetParentColor(true);
  panelstatuntenmin_->SetParentFont(false);
  panelstatuntenmin_->SetVisible(false);
  panelstatuntenmin_->OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
    // The callback is read when the click arrives, so a window can set it after construction;
    // without one the click is dropped.
    if (onMousedown) onMousedown(sender, button, shift, x, y);
  };
  paneluntenstattrenner = plainPanel<TPanel>(this, "paneluntenstattrenner", panelStatUnten_, alTop);
  paneluntenstattrenner->SetVisible(false);
  panelbuttonsStatQy4 = plainPanel<TvqMousePanel>(this, "panelbuttonsStatQy4", panelStatUnten_, alRight);
  panelbuttonsStatQy4->SetParentColor(true);
  panelstatuntenrandlinks = plainPanel<TPanel>(this, "panelstatuntenrandlinks", panelbuttonsStatQy4, alLeft);
  panelstatuntenrandlinks->SetVisible(false);
}

// Creates the long legend in a scroll box on the button panel and the short one on the thin strip,
// using the same two helpers for both. No positions are given here; layoutStep sets them.
void TvqStatTabelle::buildLegends() {
  using qy::build;
  const bool themes = statLayout().UseThemes();
  panellegendeS = build<TScrollBox>(this, QStringLiteral("panellegendeS"), panelbuttonsStatQy4);
  panellegendeS->SetBorderStyle(bsNone);
  panellegendeS->SetParentFont(true);
  panellegendeS->SetParentColor(true);
  panellegendeS->SetVisible(false);
  panellegendeS->SetAlign(alClient);
  panellegendeS->HorzScrollBar()->SetVisible(false);
  panellegendeS->VertScrollBar()->SetTracking(true);
  panellegendeS->OnMouseWheel = [](TObject* sender, TShiftState shift, int delta, QPoint at, bool& handled) {
    statLayout().ScrollBoxMouseWheel(sender, shift, delta, at, handled);
  };
  if (!themes) panellegendeS->SetStyleName(QStringLiteral("QY7 Color Main"));
  panellegendeSinner = plainPanel<TPanel>(this, "panellegendeSinner", panellegendeS, alTop);
  panellegendeSinner->SetAutoSize(false);
  // Set here and again in legendLayout, so a later colour change of the button panel reaches this
  // inner panel at the next legend layout.
  panellegendeSinner->SetColor(panelbuttonsStatQy4->Color());
  if (!themes) panellegendeSinner->SetStyleName(QStringLiteral("Windows"));

  const auto swatch = [this](const QString& name, TWinControl* parent, TColor colour) {
    auto* p = build<TvqPanel>(this, name, parent);
    p->SetColor(colour);
    return p;
  };
  const auto legendLabel = [this](const QString& name, TWinControl* parent, const QString& caption) {
    auto* l = build<TLabel>(this, name, parent, QRect(), caption);
    l->SetAutoSize(true);
    l->SetTransparent(true);
    return l;
  };
  for (int i = 0; i < kLegendeCount; ++i) {
    const auto& entry = kLegende[i];
    // Swatch and label of an entry share one index in both lists and in kLegende. layoutStep and
    // legendLayout rely on that, so the lists must grow together.
    legendeSwatches << swatch(QString::fromLatin1(entry.swatch), panellegendeSinner, legendColour(i));
    legendeLabels << legendLabel(QString::fromLatin1(entry.label), panellegendeSinner, legendCaption(entry.word));
  }
  // Looks like a link, blue and underlined, but gets no click handler here. layoutStep places it
  // and legendLayout hides it.
  llegendeeinstellungen = legendLabel(QStringLiteral("llegendeeinstellungen"), panellegendeSinner,
                                      QStringLiteral("Farben"));
  llegendeeinstellungen->Font()->SetColor(clBlue);
  llegendeeinstellungen->Font()->SetStyle(fsUnderline);
  llegendeeinstellungen->SetCursor(crHandPoint);
  // Attached after the lists and llegendeeinstellungen are complete, since legendLayout goes
  // through them.
  panellegendeS->OnResize = [this](TObject*) { legendLayout(); };

  // The short legend of the thin strip.
  for (int i = 0; i < kLegendeCount; ++i) {
    // The names are those of the long legend with a k at the end: index 0 gives
    // plegendegearbeitetk, index 3 gives plegendebestaetigt3k.
    const QString number = i == 0 ? QString() : QString::number(i);
    const QString stem = i == 0 ? QStringLiteral("legendegearbeitet") : QStringLiteral("legendebestaetigt");
    TvqPanel* p = swatch(QStringLiteral("p") + stem + number + QStringLiteral("k"), panelstatuntenmin_,
                         legendColour(i));
    // Keeps a style from painting over the swatch, whose colour is its whole meaning.
    p->SetStyleElements(0);
    legendeSwatchesKurz << p;
    legendeLabelsKurz << legendLabel(QStringLiteral("l") + stem + number + QStringLiteral("k"), panelstatuntenmin_,
                                     i == 0 ? QStringLiteral("gearb.") : QStringLiteral("best."));
  }
}

// Puts the footer buttons on a right-aligned panel within the button panel and btnStatBtnMax on
// the thin strip. The click callbacks are read at the time of the event and skipped when unset.
void TvqStatTabelle::buildButtons() {
  panelbuttonsStatrechtsQy4 = plainPanel<TvqMousePanel>(this, "panelbuttonsStatrechtsQy4", panelbuttonsStatQy4, alRight);
  panelbuttonsStatrechtsQy4->SetAutoSize(false);
  panelbuttonsStatrechtsQy4->SetParentColor(true);

  // The buttons lie right-aligned in the order of their design lefts.
  const auto button = [this](const char* name, TWinControl* parent, QRect bounds, TvqBitBtnKind kind,
                             const QString& caption) {
    auto* b = qy::build<TvqBitBtn>(this, QString::fromLatin1(name), parent, bounds);
    b->SetvqKind(kind);
    b->SetvqKindQy5(kind);
    // An empty caption is not passed on, which leaves the one that comes with the kind.
    if (!caption.isEmpty()) b->SetCaption(caption);
    b->SetAlign(alRight);
    return b;
  };
  const auto footerButton = [&](const char* name, int left, TvqBitBtnKind kind, TvqBitBtnKind kindQy5,
                                const QString& caption) {
    TvqBitBtn* b = button(name, panelbuttonsStatrechtsQy4, QRect(W(left), 0, W(60), 0), kind, caption);
    b->SetvqKindQy5(kindQy5);
    b->SetLayout(blGlyphTop);
    return b;
  };
  const auto callMouseDown = [this](TObject* sender, TMouseButton mb, TShiftState shift, int x, int y) {
    if (onMousedown) onMousedown(sender, mb, shift, x, y);
  };
  // Unlike the next two buttons, this one does not forward to onMousedown; a window attaches its
  // handler directly to the button.
  btnLogListeQy4 = footerButton("btnLogListeQy4", 0, bkAendern, bkListe, QStringLiteral("Log alle"));
  btnstatlisteQy4 = footerButton("btnstatlisteQy4", 100, bkAendern, bkListe, QStringLiteral("Log Bnd/Mod"));
  btnstatlisteQy4->SetVisible(false);
  btnstatlisteQy4->OnMouseDown = callMouseDown;
  btnStatSetupQy4 = footerButton("btnStatSetupQy4", 200, bkOption, bkOption, QStringLiteral("Optionen"));
  btnStatSetupQy4->OnMouseDown = callMouseDown;
  btnStatObenschliessen = footerButton("btnStatObenschliessen", 300, bkGClose, bkKClose, QString());
  // Passing an empty caption to footerButton sets nothing, so the caption has to be cleared
  // explicitly for a button with a glyph alone.
  btnStatObenschliessen->SetCaption(QString());
  btnStatObenschliessen->SetHint(QStringLiteral("Statistik schließen"));
  btnStatObenschliessen->SetVisible(false);
  btnStatObenschliessen->OnClick = [this](TObject* sender) {
    if (onbtnStatObenschliessenClick) onbtnStatObenschliessenClick(sender);
  };
  // Its kind gives its caption.
  btnEndeqy4 = footerButton("btnEndeqy4", 368, bkClose, bkClose, QString());
  // As cancel and default button it answers both Escape and Enter. On a modal form mrCancel also
  // ends the form; elsewhere the effect comes from onbtnEndeQy4Click.
  btnEndeqy4->SetCancel(true);
  btnEndeqy4->SetDefault(true);
  btnEndeqy4->SetModalResult(mrCancel);
  btnEndeqy4->OnClick = [this](TObject* sender) {
    if (onbtnEndeQy4Click) onbtnEndeQy4Click(sender);
  };

  btnStatBtnMax = button("btnStatBtnMax", panelstatuntenmin_, QRect(), bkKOption, QStringLiteral("Einstellungen"));
  btnStatBtnMax->SetHint(QStringLiteral("Einstellungen"));
  btnStatBtnMax->OnClick = [this](TObject* sender) {
    if (onbtnStatBtnMaxClick) onbtnStatBtnMaxClick(sender);
  };
}

// ---- Sizes

TvqForm* TvqStatTabelle::skalForm() const {
  // Gives null when the owner is no TvqForm; W, H and F hand that on to Wert2ScreenX as it is.
  auto* form = dynamic_cast<TvqForm*>(Owner());
  return form ? form->GetSkalForm() : nullptr;
}

// W, H and F share one conversion and differ in the factor they name, F also in the flag. Convert
// design values once: a result of W put through W again would be scaled twice.
int TvqStatTabelle::W(int n) const { return oWinskal->Wert2ScreenX(n, skalForm(), false, eFontFaktorWidth, nullptr); }
int TvqStatTabelle::H(int n) const { return oWinskal->Wert2ScreenX(n, skalForm(), false, eFontFaktorHeight, nullptr); }
int TvqStatTabelle::F(int n) const { return oWinskal->Wert2ScreenX(n, skalForm(), true, eFontfaktorSchrift, nullptr); }

void TvqStatTabelle::layoutStep() {
  // Setting sizes below can resize the scroll box, whose handler calls this method again; the flag
  // ends that recursion. It is public, so a caller can also hold back layouts with it, and
  // statgezeichnet then stays unchanged.
  if (keinresize) return;
  // Reset at the end of the method. A return added in between would block every later layout.
  keinresize = true;
  statgezeichnet = false;

  pcStat->SetTabHeight(H(20));
  pcStat->SetHeight(H(25));
  panelobensname->SetHeight(H(17));
  lStatsname->SetMargins(QMargins(W(5), 0, 0, 0));
  for (TLabel* l : {lStatsname, lLogname}) {
    l->SetHeight(H(15));
    l->Font()->SetSize(F(10));
  }

  // The compact height of 17 equals the height of panelstatuntenmin_ below, so the closed view has
  // room for just the thin strip. Change the two together.
  panelStatUnten_->SetOpenedHeight(H(63));
  panelStatUnten_->SetCompactHeight(H(17));
  const int splitWidth = panelStatUnten_->Width();
  beveluntenstat->SetBounds(beveluntenstat->Left(), H(10), splitWidth, H(2));
  panelbuttonsStatQy4->SetBounds(W(32), H(33), splitWidth, panelbuttonsStatQy4->Height());
  panelstatuntenrandlinks->SetBounds(0, 0, W(3), H(53));
  panelstatuntenmin_->SetBounds(0, 0, W(406), H(17));
  paneluntenstattrenner->SetBounds(0, H(17), W(406), 1);
  panellegendeS->SetWidth(W(217));

  for (qsizetype i = 0; i < legendeSwatches.size(); ++i) {
    const auto& entry = kLegende[i];
    legendeSwatches[i]->SetBounds(W(entry.left), H(entry.top), W(10), H(10));
    // The 16 is added before scaling, so that the sum is converted in one go: the third entry has
    // its swatch at W(96) and its label at W(112).
    placeLabel(legendeLabels[i], W(entry.left + 16), H(entry.labelTop));
  }
  placeLabel(llegendeeinstellungen, W(8), H(40));
  llegendeeinstellungen->Font()->SetSize(F(8));

  for (qsizetype i = 0; i < legendeSwatchesKurz.size(); ++i) {
    // Entries lie 60 units apart in a single row: the last, index 5, has its swatch at 2 + 300 =
    // 302 and its label at 318.
    const int left = 2 + 60 * static_cast<int>(i);
    legendeSwatchesKurz[i]->SetBounds(W(left), H(4), W(10), H(10));
    placeLabel(legendeLabelsKurz[i], W(left + 16), H(2));
    legendeLabelsKurz[i]->Font()->SetSize(F(iFontSize));
  }
  btnaktbandmode->SetBounds(W(10), H(10), W(10), H(10));
  btnStatBtnMax->SetWidth(W(105));
  btnStatBtnMax->SetHeight(H(17));
  btnStatBtnMax->Font()->SetSize(F(iFontSize));

  for (TvqBitBtn* b : {btnLogListeQy4, btnstatlisteQy4, btnStatSetupQy4}) {
    b->Font()->SetSize(F(9));
    b->SetvqautoWidth(W(16));
  }
  btnEndeqy4->SetvqautoWidth(W(16));
  // The button panel holds its visible buttons side by side.
  int buttonsWidth = 0;
  // Hidden buttons add nothing, such as btnstatlisteQy4 and btnStatObenschliessen after
  // construction. Whoever shows or hides one has to run a layout afterwards to fit the panel to
  // it.
  for (TControl* b : panelbuttonsStatrechtsQy4->controls())
    if (b->Visible()) buttonsWidth += b->Width();
  panelbuttonsStatrechtsQy4->SetWidth(buttonsWidth);
  keinresize = false;
}

void TvqStatTabelle::legendLayout() {
  // Resizing the inner panel below may resize the scroll box and lead back here; the flag stops
  // that.
  if (inresize) return;
  inresize = true;
  const int L = panellegendeS->Width();
  // These three places get a tighter legend: swatches of 9 instead of 10 and rows 12 apart instead
  // of 14.
  const bool klein = eTyp == eStatTabClusterHaupt || eTyp == eStatTabWAG || eTyp == eStatTabClusterEine;
  const int s = klein ? 9 : 10, r = klein ? 12 : 14;
  int x = W(8), y = H(4);
  // Too narrow for a second column: one entry a row, from the top edge.
  const auto newRow = [&] { return L - W(20) < 2 * W(88) + x; };
  if (newRow()) y = 0;
  for (qsizetype i = 0; i < legendeSwatches.size(); ++i) {
    // A hidden entry takes no place, so the following ones move up without a gap.
    if (!legendeSwatches[i]->Visible()) continue;
    legendeSwatches[i]->SetBounds(x, y, W(s), H(s));
    placeLabel(legendeLabels[i], x + W(16), y - H(2));
    if (newRow()) {
      x = W(8);
      y += H(r);
    } else {
      x += W(88);
    }
  }
  llegendeeinstellungen->SetVisible(false);
  panellegendeSinner->SetWidth(panellegendeS->ClientWidth());
  // At least as high as the visible area, so its colour fills the box; with more rows it grows
  // beyond that and the box scrolls. Six entries in two columns end at y = 4 + 3 * 14 = 46.
  panellegendeSinner->SetHeight(std::max(panellegendeS->ClientHeight(), y));
  panellegendeSinner->SetColor(panelbuttonsStatQy4->Color());
  inresize = false;
}

// ---- Operations

void TvqStatTabelle::setifontsize(int i, int i2, const QString& btnfont, TColor btncolor, TFontStyles btnstyle) {
  // The stored sizes stay unscaled and F converts them at each use, so they remain valid when the
  // scaling changes. A call with 0 and 11 changes the panel's size and keeps the legend's.
  if (i != 0) iFontSize = i;
  if (i2 != 0) iFontSize2 = i2;
  for (const QList<TLabel*>& labels : {legendeLabels, legendeLabelsKurz})
    for (TLabel* l : labels) l->Font()->SetSize(F(iFontSize - 1));
  // btnEndeqy4 is not in this list: it takes name, colour and style below but keeps its size.
  for (TvqBitBtn* b : {btnStatBtnMax, btnStatSetupQy4, btnstatlisteQy4, btnLogListeQy4})
    b->Font()->SetSize(F(iFontSize));
  Font()->SetSize(F(iFontSize2));
  Canvas()->Font()->SetSize(F(iFontSize2));
  for (TvqBitBtn* b : {btnStatBtnMax, btnEndeqy4, btnStatSetupQy4, btnstatlisteQy4, btnLogListeQy4}) {
    b->Font()->SetName(btnfont);
    b->Font()->SetColor(btncolor);
    b->Font()->SetStyle(btnstyle);
  }
  pcStat->SetTabHeight(H(20));
}

void TvqStatTabelle::SetColor(TColor Buttons, TColor aBlauColor_gc, TColor aGrauColor_gc) {
  const qy::LayoutAccess& layout = statLayout();
  // Zero means "leave as it is" for all three colours, so black, whose value is 0, cannot be set
  // through this method.
  if (Buttons != 0) panelStatUnten_->SetColor(Buttons);
  if (aBlauColor_gc != 0) {
    BlauColor_gc = layout.ColorSwitch_gc(aBlauColor_gc, QStringLiteral("Panel"), QStringLiteral("Hintergrund"));
    // With themes a new table colour replaces the grey that was passed in; the passed grey counts
    // without themes or when aBlauColor_gc is 0.
    if (layout.UseThemes()) aGrauColor_gc = oGrafik->GetColorProzent_gc(BlauColor_gc, 30);
  }
  if (aGrauColor_gc != 0) GrauColor_gc = aGrauColor_gc;
}

void TvqStatTabelle::SeteTyp(enumStatTab e) {
  // eTyp keeps its former value here, so the legend goes on using the sizes of the earlier place.
  // For the other places the new sizes show at the next legend layout, as none is started here.
  if (e == eStatTabEule) {
    pcStat->SetVisible(false);
    panelobensname->SetVisible(false);
  } else {
    eTyp = e;
  }
}

void TvqStatTabelle::HideSetup() {
  // The button panel keeps its width until layoutStep next adds up the visible buttons.
  btnStatSetupQy4->SetVisible(false);
  btnLogListeQy4->SetCaption(QStringLiteral("alle Log-Einträge"));
  btnLogListeQy4->SetvqautoWidth(10);
}

QString TvqStatTabelle::getactivepagename() const {
  // Empty when no page is active. This is a plain read and leaves statgezeichnet alone.
  return pcStat->ActivePage() ? pcStat->ActivePage()->Name() : QString();
}

void TvqStatTabelle::setactivepagename(const QString& s) {
  for (TTabSheet* sheet : tabs)
    if (sheet->Name() == s) pcStat->SetActivePage(sheet);
  // Cleared here and not left to OnChange, which answers the user's choice of a tab; it also
  // happens when the name matches no tab.
  statgezeichnet = false;
}

void TvqStatTabelle::ScaleWin(double ascale) {
  // Kept for readers of the field; layoutStep does not use it but takes its factors from the
  // scaling form, which must have its new scale before this call.
  FScale = ascale;
  layoutStep();
}

// The buttons do not appear through this call itself but through the OnOpened handler set in
// buildBottom.
void TvqStatTabelle::AnimationEnter(bool btnMax) { panelStatUnten_->Open(btnMax); }
void TvqStatTabelle::AnimationLeave() { panelStatUnten_->Close(false); }

void TvqStatTabelle::imageMouseEnter(TObject* sender) {
  // Shown before the callback runs, so the callback finds the button visible and can still change
  // that.
  btnaktbandmode->Show();
  if (OnMouseEnter) OnMouseEnter(sender);
}

void TvqStatTabelle::imageMouseLeave(TObject* sender) {
  // The pointer may have left the image for the band-and-mode button that
  // lies on it.
  const QPoint at = btnaktbandmode->ScreenToClient(Screen->CursorPos());
  // Positions 1 to Width - 1 count as inside: for a button 10 wide, x = 1 to 9. OnMouseLeave is
  // passed on in both cases, even when the pointer is on the button and it stays visible.
  if (!(at.x() > 0 && at.y() > 0 && at.x() < btnaktbandmode->Width() && at.y() < btnaktbandmode->Height()))
    btnaktbandmode->Hide();
  if (OnMouseLeave) OnMouseLeave(sender);
}
