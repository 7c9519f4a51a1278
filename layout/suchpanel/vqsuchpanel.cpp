/*
 * Builds the search bar's controls, sets the bar up for its host and colours the input row by
 * focus and text. The constructor creates the controls and wires their events. InitSuche then
 * supplies the host, the search handler and the limits, and every pass through OnSuchpanelResize
 * calls it again with the stored values, so its steps must bear repeating. Sizes go through wx and
 * wy, which scale by the form that skalForm finds. The highlight functions work on shared border
 * and fill fields of the row and the magnifier panel, which are set before the row is told to lay
 * out and repaint.
 */
#include "layout/suchpanel/vqsuchpanel.h"

#include <QScopeGuard>
#include <cmath>

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/panels/vqbrow.h"
#include "controls/pictures/pictures.h"
#include "foundation/forms/vqform.h"
#include "foundation/program_hooks.h"
#include "foundation/screen/screenoop.h"
#include "layout/colour_steps.h"
#include "layout/vqlayout.h"
#include "platform/widgets/bitmap.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/shape.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/virtual_image.h"
#include "settings/setups.h"

using qy::build;
using qy::layout::contrastColour;

namespace {

const QString kSymbolFont = QStringLiteral("Segoe MDL2 Assets");
const QString kLupeGrau = QStringLiteral("weitere\\lupe-links_grau");
const QString kLupeWeiss = QStringLiteral("weitere\\lupe-links_weiss");

// The input row: while its special border is on (the highlight, or a
// border colour of the owner) it draws that border and keeps its children
// inside it. The pattern painter paints no pattern in this program, so
// nothing else would show the border.
// The search field: Enter runs the search (OnesucheKeyDown), it does not
// go to the window's default button.
class SuchFeld : public TvqEdit {
 public:
  using TvqEdit::TvqEdit;
  bool WantsKey(TKeyCode key) const override { return key == VK_RETURN || TvqEdit::WantsKey(key); }
};

// The constructor makes paneleingabe one of these, and the static_casts before each BorderChanged
// call rely on that.
class SuchEingabeZeile : public TvqPaintPanel {
 public:
  explicit SuchEingabeZeile(TComponent* owner) : TvqPaintPanel(owner) {}

  // Lays the children out again after the border changed.
  void BorderChanged() {
    // The children's area depends on frame(), so a repaint alone would leave them under a border
    // that has just appeared, or inset after it has gone.
    Realign();
    Invalidate();
  }

 protected:
  // Zero means no border: either it is switched off or its width is not positive. AlignClientRect
  // and Paint both use this value, so the inset and the drawn border agree.
  int frame() const { return SpezialRahmenfarbeNutzen ? std::max(0, SpezialRahmenBreite) : 0; }
  // A border of 2 takes 2 from each side: an area of 200 by 32 leaves 196 by 28 for the children.
  QRect AlignClientRect() const override {
    const int f = frame();
    return TvqPaintPanel::AlignClientRect().adjusted(f, f, -f, -f);
  }
  void Paint() override {
    TvqPaintPanel::Paint();
    const int f = frame();
    if (f == 0) return;
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(SpezialRahmenfarbe);
    canvas->Brush()->SetStyle(bsSolid);
    // Four filled strips along the top, bottom, left and right. In a row of 200 by 32 with a
    // border of 2, the bottom strip starts at y 30 and the right one at x 198. They overlap in the
    // corners, which does no harm in a single solid colour.
    for (const QRect& edge : {QRect(0, 0, Width(), f), QRect(0, Height() - f, Width(), f), QRect(0, 0, f, Height()),
                              QRect(Width() - f, 0, f, Height())})
      canvas->FillRect(edge);
  }
};

// A flat button that shows a glyph of the symbol font in its caption, or,
// where that font is not installed, the program's own picture of it.
class SuchSymbolButton : public TSpeedButton {
 public:
  SuchSymbolButton(TComponent* owner, char16_t symbol, bool bold) : TSpeedButton(owner) {
    SetFlat(true);
    // Flat on the white input row: the row shows through.
    SetTransparent(true);
    // Either the caption or the picture is filled, and Paint tells the two cases apart by the
    // caption.
    if (oScreenSS && oScreenSS->fontexists(kSymbolFont)) {
      Font()->SetName(kSymbolFont);
      Font()->SetStyle(bold ? TFontStyles(fsBold) : 0);
      SetCaption(QString(QChar(symbol)));
    } else {
      // The picture's name is the font name, a backslash and the code as four upper-case hex
      // digits: 0xE10A gives "Segoe MDL2 Assets\E10A". toUpper applies to the part after the font
      // name only.
      picture_.Assign(qy::hostPicture(kSymbolFont + QStringLiteral("\\%1").arg(int(symbol), 4, 16, QChar(u'0')).toUpper()));
    }
  }

 protected:
  void Paint() override {
    TSpeedButton::Paint();
    // A caption takes precedence, so a button that shows the glyph never gets a picture drawn over
    // it.
    if (picture_.Empty() || !Caption().isEmpty()) return;
    // The picture is a square of three fifths of the shorter side, centred. A button of 20 by 24
    // gets a side of 12, drawn at (4, 6).
    const int side = std::min(Width(), Height()) * 3 / 5;
    Canvas()->StretchDraw(QRect((Width() - side) / 2, (Height() - side) / 2, side, side), picture_);
  }

 private:
  TBitmap picture_;
};

}  // namespace

TvqSuchPanel::TvqSuchPanel(TComponent* aowner) : TvqPaintPanel(aowner) {
  SetName(QStringLiteral("Suchpanel"));
  // An owner that is not a window control gives a null parent, which is why later code tests
  // Parent() before reading its height.
  SetParent(dynamic_cast<TWinControl*>(aowner));
  SetAlign(alTop);
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);
  SetParentBackground(false);
  SetParentColor(true);
  SetShowCaption(false);
  RegelMgr = std::make_unique<TvqSuchRegelManager>(nullptr, true);

  paneleingabe = new SuchEingabeZeile(this);
  qy::placeControl(paneleingabe, QStringLiteral("paneleingabe"), this, QRect(0, 0, 200, 32), alNone, QString());
  paneleingabe->Muster = rowPattern();
  paneleingabe->SetBevelOuter(bvNone);
  paneleingabe->SetBevelInner(bvNone);
  paneleingabe->SetParentBackground(false);
  paneleingabe->SetParentColor(true);
  paneleingabe->SetShowCaption(false);
  paneleingabe->SetTabOrder(0);
  // Assigned after the row has its starting bounds, so that placing it does not run layoutRow
  // before the controls it arranges exist. From then on a change of the row's size arranges its
  // contents anew.
  paneleingabe->OnResize = [this](TObject*) { layoutRow(); };

  pimgsucheug = build<TvqPaintPanel>(this, QStringLiteral("pimgsucheug"), paneleingabe, QRect(0, 0, wx(20), 0), alLeft);
  pimgsucheug->Muster = paneleingabe->Muster;
  pimgsucheug->SetBevelOuter(bvNone);
  pimgsucheug->SetBevelInner(bvNone);
  pimgsucheug->SetShowCaption(false);
  pimgsucheug->SpezialRechtsUnsichtbar = true;

  TImageCollection* collection = oProgrammFkt ? oProgrammFkt->imagecollectionrechts() : nullptr;
  // Without the program's shared collection the bar keeps its own, filled with just the two
  // magnifier pictures. They are added under the same names that chooseMagnifier later selects by.
  if (!collection) {
    bilder = new TImageCollection(this);
    for (const QString& name : {kLupeGrau, kLupeWeiss}) bilder->Add(name, qy::hostPicture(name));
    collection = bilder;
  }
  imgsuche = build<TVirtualImage>(this, QStringLiteral("imgsuche"), pimgsucheug, QRect(), alClient);
  imgsuche->SetCenter(true);
  imgsuche->SetProportional(true);
  imgsuche->SetImageHeight(wy(17));
  imgsuche->SetImageWidth(wx(17));
  imgsuche->SetImageCollection(collection);
  imgsuche->SetImageName(kLupeGrau);
  imgsuche->SetCursor(crHandPoint);
  imgsuche->SetEnabled(false);
  imgsuche->OnClick = [this](TObject* sender) { OnbtnsucheClick(sender); };

  // A separator line one unit wide. It starts at wx(20), the width the magnifier panel begins
  // with, so that it lies to the right of that panel although both are aligned left.
  shsuche = build<TShape>(this, QStringLiteral("shsuche"), paneleingabe, QRect(wx(20), 0, 1, 0), alLeft);
  shsuche->SetAlignWithMargins(false);

  const QString style = oLayout->UseThemes() ? QString() : QStringLiteral("QY7 Color Main");
  btnreset = new SuchSymbolButton(this, 0xE10A, true);
  // The button's own caption is handed through, because it may hold the glyph set by the button's
  // constructor.
  qy::placeControl(btnreset, QStringLiteral("btnreset"), paneleingabe, QRect(), alNone, btnreset->Caption());
  btnreset->SetHint(QStringLiteral("Suche beenden und alle Einträge anzeigen"));
  btnreset->SetShowHint(true);
  btnreset->SetStyleName(style);
  btnreset->SetVisible(false);
  btnreset->OnClick = [this](TObject*) { Reset(); };

  pnur = build<TPanel>(this, QStringLiteral("pnur"), paneleingabe);
  pnur->SetStyleElements(0);
  pnur->SetBorderStyle(bsNone);
  pnur->SetBevelOuter(bvNone);
  pnur->SetBevelInner(bvNone);
  pnur->SetParentColor(false);
  pnur->SetShowCaption(false);
  pnur->SetVisible(false);
  shnur = build<TShape>(this, QStringLiteral("shnur"), pnur, QRect(0, 0, 1, 0), alLeft);
  shnur->SetAlignWithMargins(true);
  shnur->SetMargins(QMargins(wx(10), 0, 0, 0));
  shnur->Pen()->SetColor(separatorColour());
  CheckBoxNur = build<TvqCheckBox>(this, QStringLiteral("CheckBoxNur"), pnur);
  CheckBoxNur->SetParentFont(true);
  CheckBoxNur->SetParentColor(true);
  CheckBoxNur->SetStyleName(style);
  CheckBoxNur->SetHint(QStringLiteral("Nur Suche entsprechend der aktuellen Sortierung"));
  CheckBoxNur->SetShowHint(true);
  CheckBoxNur->OnClick = [this](TObject* sender) { OnCheckBoxNurClick(sender); };

  // Never shown: it measures the check box's text. SetCheckboxNurCaption_ gives it the same
  // caption, and its automatic width plus wx(40) becomes the width of the check box.
  lnur = build<TLabel>(this, QStringLiteral("lnur"), paneleingabe);
  lnur->SetVisible(false);
  lnur->SetAutoSize(true);
  lnur->SetWordWrap(false);
  lnur->SetParentFont(true);

  btninfo = new SuchSymbolButton(this, 0xE946, false);
  qy::placeControl(btninfo, QStringLiteral("btninfo"), paneleingabe, QRect(), alNone, btninfo->Caption());
  btninfo->SetHint(QStringLiteral("wichtige Informationen zur Suchfunktion"));
  btninfo->SetShowHint(true);
  btninfo->SetStyleName(style);
  btninfo->SetVisible(false);
  btninfo->OnClick = [this](TObject* sender) { OnbtninfoClick(sender); };

  // Never shown: setTextHint gives it the field's font and reads its width to see whether the hint
  // fits. With accelerator characters off, an "&" in the hint is measured as a character of its
  // own.
  lsuchetemp = build<TLabel>(this, QStringLiteral("lsuchetemp"), this);
  lsuchetemp->SetVisible(false);
  lsuchetemp->SetShowAccelChar(false);

  esuche = build<SuchFeld>(this, QStringLiteral("esuche"), paneleingabe, QRect(), alClient);
  esuche->SetAlignWithMargins(true);
  esuche->SetAlignment(taLeftJustify);
  esuche->SetBorderStyle(bsNone);
  esuche->SetParentFont(false);
  esuche->SetStyleElements(0);
  esuche->OnChange = [this](TObject* sender) { OnesucheChange(sender); };
  esuche->OnKeyDown = [this](TObject* sender, TKeyCode& key, TShiftState shift) { OnesucheKeyDown(sender, key, shift); };
  esuche->OnEnter = [this](TObject* sender) { OnesucheEnter(sender); };
  esuche->OnExit = [this](TObject* sender) { OnesucheExit(sender); };
  esuche->OnMouseEnter = [this](TObject*) { highlight(); };
  esuche->OnMouseLeave = [this](TObject*) {
    // Leaving with the mouse ends the highlight only when the field does not have the focus;
    // otherwise the focus keeps it on.
    TvqForm* f = skalForm();
    if (!f || f->ActiveControl() != esuche) endHighlight();
  };

  lsucheAnzahl = build<TLabel>(this, QStringLiteral("lsucheAnzahl"), paneleingabe, QRect(), alRight);
  lsucheAnzahl->SetAutoSize(true);
  lsucheAnzahl->SetLayout(tlCenter);
  lsucheAnzahl->Font()->SetStyle(fsBold);
  lsucheAnzahl->SetAlignWithMargins(true);
  lsucheAnzahl->SetHint(QStringLiteral("Anzahl der gefundenen Einträge"));
  lsucheAnzahl->SetShowHint(true);

  btnsuche = build<TvqBitBtn>(this, QStringLiteral("btnsuche"), paneleingabe, QRect(), alRight);
  btnsuche->SetvqKind(bkNeu);
  btnsuche->SetvqKindQy5(bkLupe);
  btnsuche->SetCaption(QStringLiteral(" "));
  btnsuche->SetDoubleBuffered(true);
  btnsuche->SetVisible(false);
  btnsuche->OnClick = [this](TObject* sender) { OnbtnsucheClick(sender); };

  // The info panel: on the bar's parent, owned by the bar's owner.
  auto* info = build<TPanel>(Owner(), QStringLiteral("pinfo"), Parent());
  info->SetAutoSize(false);
  info->SetShowCaption(false);
  info->SetVisible(false);
  pinfo = info;
  linfoText = build<TLabel>(Owner(), QStringLiteral("linfoText"), info, QRect(), alTop);
  linfoText->SetWordWrap(true);
  linfoText->SetAlignWithMargins(true);
  btninfoschliessen = new SuchSymbolButton(Owner(), 0xE10A, true);
  qy::placeControl(btninfoschliessen, QStringLiteral("btninfoschliessen"), info, QRect(0, 0, 24, 24), alNone,
                   btninfoschliessen->Caption());
  btninfoschliessen->SetHint(QStringLiteral("Infofenster schließen"));
  btninfoschliessen->SetShowHint(true);
  btninfoschliessen->SetStyleName(style);
  // The same handler as the info button: it hides the panel when it is visible, so it serves for
  // closing too.
  btninfoschliessen->OnClick = [this](TObject* sender) { OnbtninfoClick(sender); };
  // Set last, because placeInfoCloseButton uses btninfoschliessen, which has to exist before the
  // first resize is handled.
  info->OnResize = [this](TObject*) { placeInfoCloseButton(); };
}

TvqSuchPanel::~TvqSuchPanel() {
  RegelMgr.reset();
  // The suggestion list and the info panel belong to the owner; they go
  // with the bar, whose handlers they call.
  MarkDestroying();
  if (TListBox* list = ListBoxSuche.get()) list->Free();
  if (TPanel* info = pinfo.get()) info->Free();
}

// ---- Scaling

TvqForm* TvqSuchPanel::skalForm() {
  // The form whose scaling applies. The program's main scaling form is only the starting value: a
  // form that owns the suggestion list overrides it. The bar's owner, and then the owner's owner,
  // are asked only while nothing has been found. The result can be null, so callers must test it.
  TvqForm* f = oProgrammFkt ? oProgrammFkt->GetHauptSkalForm() : nullptr;
  if (TListBox* list = ListBoxSuche.get())
    if (auto* owner = dynamic_cast<TvqForm*>(list->Owner())) f = owner->GetSkalForm();
  if (!f)
    if (auto* owner = dynamic_cast<TvqForm*>(Owner())) f = owner->GetSkalForm();
  if (!f && Owner())
    if (auto* second = dynamic_cast<TvqForm*>(Owner()->Owner())) f = second->GetSkalForm();
  return f;
}

// Scales a width; without a scaling form the number is returned unchanged, so wx(20) is then 20.
int TvqSuchPanel::wx(int n) {
  TvqForm* f = skalForm();
  return f ? f->Wert2ScreenX(n, eFontFaktorWidth) : n;
}

// The counterpart of wx for heights, using the height factor.
int TvqSuchPanel::wy(int n) {
  TvqForm* f = skalForm();
  return f ? f->Wert2ScreenX(n, eFontFaktorHeight) : n;
}

// ---- InitSuche

void TvqSuchPanel::InitSuche(const QString& etexthint_, TWinControl* hauptpanel_, int heightprozent_,
                             TNotifyEvent DoOnBtnSuche_, int anzfrueher_, int browid_, const QString& infotext_,
                             bool MitListe_, TvqBrow* brow, bool setheight) {
  // Setting heights and refreshing the earlier searches below can lead back here through
  // OnSuchpanelResize. The flag ends such a nested call at once, and the scope guard clears it on
  // every way out.
  if (ininitsuche) return;
  ininitsuche = true;
  const auto done = qScopeGuard([this] { ininitsuche = false; });

  RegelMgr->SetBrowID(browid_);
  DoOnBtnSuche = std::move(DoOnBtnSuche_);
  // The limit of 10 fits the label array: index 0 holds the leading text, 1 to 10 the searches and
  // 11 the "..." label. A larger number would make the loops over the searches run into the "..."
  // label.
  anzfrueher = std::clamp(anzfrueher_, 0, 10);
  browid = browid_;
  heightprozent = heightprozent_;
  if (brow && brow->GetDataSet() != eBrowDataSetNone)
    RegelMgr->SetQueryTable(brow->GetDataSet() != eBrowDataSetTable);
  if (brow) brow->ExternSuchpanel = this;
  Brow = brow;
  // Null keeps the earlier host; OnSuchpanelResize relies on this and passes nullptr.
  if (hauptpanel_) hauptpanel = hauptpanel_;

  setTextHint(etexthint_);
  // The host's share in percent, rounded: 10 percent of a host 804 high gives 80. Without a host
  // it is 0, and raisedHeight then supplies the minimum.
  int h = int(std::nearbyint((hauptpanel ? hauptpanel->Height() : 0) * heightprozent / 100.0));
  MitListe = MitListe_;
  infotext = infotext_;

  applyColours();
  createSuggestionList();
  // Made once, and only for a bar without a suggestion list. The interval follows the Brow of that
  // first call; later calls leave the timer as it is.
  if (!MitListe && !timersuche) {
    timersuche = new TTimer(this);
    timersuche->SetName(QStringLiteral("timersuche"));
    timersuche->SetEnabled(false);
    timersuche->SetInterval(Brow ? 2000 : 100);
    timersuche->OnTimer = [this](TObject* sender) { DoOnTimersuche(sender); };
  }

  // The row: at most 32 high, a little room above it.
  const int parentHeight = Parent() ? Parent()->Height() : 0;
  // With scaling left aside, a parent 100 high gives a row of 32, and one 20 high gives 18.
  // Without a parent the result would be -2 and is raised to 0.
  const int rowHeight = std::max(0, std::min(wy(32), parentHeight - 2 * wy(1)));
  // The margin takes only what the row leaves over: 4 under a parent 100 high, but 2 when the
  // parent is 20 high and the row 18.
  rowTopMargin = std::max(0, std::min(wy(4), parentHeight - rowHeight));
  paneleingabe->SetHeight(rowHeight);
  QMargins rowMargins = paneleingabe->Margins();
  rowMargins.setTop(rowTopMargin);
  paneleingabe->SetMargins(rowMargins);
  // Must follow the row's height and rowTopMargin, since raisedHeight reads both.
  // OnSuchpanelResize passes false because it works out and sets the height itself.
  if (setheight) SetHeight(raisedHeight(h));

  // The margins of the aligned field, not those of its text.
  esuche->TControl::SetMargins(QMargins(std::min(paneleingabe->Width() / 15, wx(40)), wy(6), 0, wy(2)));
  placeHitCount();
  if (TvqForm* f = skalForm()) {
    esuche->Font()->SetSize(f->RemFontX(1.2, esuche));
    // Measured against esuche, not the label itself, so that the hit count is sized like the
    // search text.
    lsucheAnzahl->Font()->SetSize(f->RemFontX(1.2, esuche));
    btnreset->Font()->SetSize(f->RemFontX(1.0, btnreset));
  }
  if (TListBox* list = ListBoxSuche.get()) list->Font()->SetSize(esuche->Font()->Size());
  btnsuche->SetTop(wy(3));
  btnsuche->SetWidth(wx(42));
  btnsuche->SetHeight(wy(26));
  QMargins search = btnsuche->Margins();
  search.setRight(wx(10));
  btnsuche->SetMargins(search);
  oLayout->AnpassungEinButtonQy5(btnsuche, false, skalForm());
  btnsuche->SetCaption(QString());

  // Needed before AktualisiereFrueher, which clears and refills this menu without testing for it.
  // Owner drawing is on because each item added there brings its own measure and draw handlers.
  if (!popupfrueher) {
    popupfrueher = new TPopupMenu(this);
    popupfrueher->SetName(QStringLiteral("popupfrueher"));
    popupfrueher->SetOwnerDraw(true);
  }
  if (anzfrueher > 0) {
    // The labels come first: AktualisiereFrueher writes to labels 0 and 11 without a null test.
    createEarlierSearches();
    AktualisiereFrueher();
  }
}

// Raises a wanted height to what the bar needs. With a row of 32 and a margin of 4 the minimum is
// 36. When earlier searches are kept, the setting shows them and the bar is not minimised, it is 3
// * 32 + 4 = 100, so a wanted 80 becomes 100.
int TvqSuchPanel::raisedHeight(int h) {
  const int row = paneleingabe->Height() + rowTopMargin;
  h = std::max(h, row);
  if (anzfrueher > 0 && !minimiert && oSetups && oSetups->getWeitere()->letzteSuchbegriffe_anzeigen)
    h = std::max(h, 3 * paneleingabe->Height() + rowTopMargin);
  return h;
}

// ---- Colours and the highlight

enumPaintPanelMuster TvqSuchPanel::rowPattern() const {
  return Muster == ePaintPSeiten ? ePaintPSeitenAbgerundet : ePaintPAbgerundetUG;
}

TColor TvqSuchPanel::separatorColour() const {
  return oLayout->ColorSwitch_gc(TColor(0x02C0C0C0), QStringLiteral("Edit"), QStringLiteral("Hintergrund"));
}

void TvqSuchPanel::applyColours() {
  paneleingabe->Muster = rowPattern();
  SetStyleElements(0);
  paneleingabe->SetColor(oLayout->ColorSwitch_gc(clWhite, QStringLiteral("Panel"), QStringLiteral("Hintergrund")));
  paneleingabe->SpezialRahmenfarbeNutzen = false;
  static_cast<SuchEingabeZeile*>(paneleingabe)->BorderChanged();
  // Copies the row's colour and border settings, so it has to run after they are set above.
  magnifierLikeRow();
  shsuche->Pen()->SetColor(separatorColour());
  shsuche->Invalidate();
  esuche->SetStyleElements(0);
  esuche->SetColor(oLayout->ColorSwitch_gc(clWhite, QStringLiteral("Panel"), QStringLiteral("Hintergrund")));
  // Worked out from the colour the field has just been given, so that the text stays readable when
  // the layout changes that colour.
  esuche->Font()->SetColor(contrastColour(esuche->Color()));
  // InitSuche runs again on every resize: a field with the focus stays
  // highlighted, and an active search keeps its filled magnifier.
  TvqForm* f = skalForm();
  if (f && f->ActiveControl() == esuche)
    highlight();
  else if (!esuche->Text().isEmpty())
    fillMagnifier();
}

// Makes the magnifier panel look like part of the row. It copies the row's present state, so a
// caller changes the row first.
void TvqSuchPanel::magnifierLikeRow() {
  pimgsucheug->SetColor(paneleingabe->Color());
  pimgsucheug->Muster = paneleingabe->Muster;
  pimgsucheug->SetStyleElements(paneleingabe->StyleElements());
  pimgsucheug->SpezialRahmenfarbe = paneleingabe->SpezialRahmenfarbe;
  pimgsucheug->SpezialRahmenBreite = paneleingabe->SpezialRahmenBreite;
  pimgsucheug->SpezialRahmenfarbeNutzen = paneleingabe->SpezialRahmenfarbeNutzen;
  pimgsucheug->SpezialUntergrundfarbe = Color();
  pimgsucheug->SpezialFuellfarbe = paneleingabe->Color();
  chooseMagnifier(pimgsucheug->SpezialFuellfarbe);
}

void TvqSuchPanel::chooseMagnifier(TColor colour) {
  // The white picture is used where white is the contrasting colour, that is on a dark ground; any
  // other result takes the grey one.
  imgsuche->SetImageName(contrastColour(colour) == clWhite ? kLupeWeiss : kLupeGrau);
}

TColor TvqSuchPanel::highlightColour() const {
  return oLayout->ColorSwitch_gc(clHighlight, QStringLiteral("All"), QStringLiteral("clHighlight"));
}

// Marks an active search or a highlighted field. A LupeFarbe of 0 counts as not set and gives way
// to the highlight colour.
void TvqSuchPanel::fillMagnifier() {
  // The pattern painter paints nothing here: the fill shows as the colour.
  const TColor fill = LupeFarbe != 0 ? LupeFarbe : highlightColour();
  pimgsucheug->SpezialFuellfarbe = fill;
  pimgsucheug->SetColor(fill);
  pimgsucheug->SpezialRahmenfarbeNutzen = false;
  chooseMagnifier(fill);
  // The separator takes the row's colour and so disappears beside the filled magnifier;
  // applyColours and endHighlight give it its own colour back.
  shsuche->Pen()->SetColor(paneleingabe->Color());
  pimgsucheug->Repaint();
}

// The border fields are set before BorderChanged, because the new layout reads them through
// frame(). The width of 2 is not scaled.
void TvqSuchPanel::highlight() {
  paneleingabe->SpezialRahmenBreite = 2;
  paneleingabe->SpezialRahmenfarbe = highlightColour();
  paneleingabe->SpezialRahmenfarbeNutzen = true;
  fillMagnifier();
  static_cast<SuchEingabeZeile*>(paneleingabe)->BorderChanged();
  paneleingabe->Repaint();
}

void TvqSuchPanel::endHighlight() {
  if (!skalForm()) return;
  // Switched off before magnifierLikeRow, which copies this flag to the magnifier panel and would
  // otherwise carry the border over.
  paneleingabe->SpezialRahmenfarbeNutzen = false;
  // With a text the magnifier stays filled: a search is active.
  if (esuche->Text().isEmpty()) {
    magnifierLikeRow();
    shsuche->Pen()->SetColor(separatorColour());
  }
  static_cast<SuchEingabeZeile*>(paneleingabe)->BorderChanged();
  paneleingabe->Repaint();
}

// Gives the row and the magnifier panel a border colour chosen by the caller. The width is not
// touched, so the border is drawn as wide as SpezialRahmenBreite says at that moment.
void TvqSuchPanel::setRahmenfarbe(TColor tc) {
  if (!paneleingabe) return;
  paneleingabe->SpezialRahmenfarbe = tc;
  paneleingabe->SpezialRahmenfarbeNutzen = true;
  pimgsucheug->SpezialRahmenfarbe = tc;
  pimgsucheug->SpezialRahmenfarbeNutzen = true;
  pimgsucheug->SpezialUntergrundfarbe = tc;
  static_cast<SuchEingabeZeile*>(paneleingabe)->BorderChanged();
}

// ---- Small operations

QString TvqSuchPanel::GetEingabe() const { return esuche->Text(); }

// A negative number clears the text, while zero is a real result: -1 shows nothing, 0 shows "0
// Treffer".
void TvqSuchPanel::setAnzahl(int i) {
  lsucheAnzahl->SetCaption(i < 0 ? QString() : QString::number(i) + QStringLiteral(" Treffer"));
}

bool TvqSuchPanel::Checkboxnur_checked() const { return CheckBoxNur->Checked(); }

// An empty text hides the check box. The prefix "nur " matters beyond display: OnCheckBoxNurClick
// takes what follows the first blank for the field's hint, so "nur Datum" yields "Datum". Without
// a scaling form nothing is changed.
void TvqSuchPanel::SetCheckboxNurCaption_(const QString& s) {
  if (!skalForm()) return;
  const QString caption = QStringLiteral("nur ") + s;
  // Set before the width is read below, since this label is what measures the caption.
  lnur->SetCaption(caption);
  CheckBoxNur->SetCaption(caption);
  CheckBoxNur->SetWidth(wx(40) + lnur->Width());
  pnur->SetColor(paneleingabe->Color());
  pnur->Font()->SetColor(contrastColour(pnur->Color()));
  pnur->SetVisible(!s.isEmpty());
  pnur->BringToFront();
  // Comes after the visibility is set, because the row's width and the margin of the hit count
  // both depend on whether pnur is visible.
  layoutRow();
}

bool TvqSuchPanel::HatFocus() {
  // The bar's own window: the scaling form may be another one (the main
  // window while the bar sits in a list window).
  TForm* f = GetParentForm(this);
  if (!f) return false;
  TWinControl* active = f->ActiveControl();
  // The suggestion list counts as part of the bar. The test of active comes first so that no
  // active control and no list, both null, are not taken for a match.
  return active && (active == esuche || active == ListBoxSuche.get());
}

// Shows or hides the bar and, when showing it, moves the focus to the field. The order matters:
// CanFocus is asked only once the bar has been made visible.
void TvqSuchPanel::VisibleUndFocus(bool v) {
  SetVisible(v);
  if (!v || !esuche->CanFocus()) return;
  if (TvqForm* f = skalForm()) f->SetActiveControl(esuche);
}
