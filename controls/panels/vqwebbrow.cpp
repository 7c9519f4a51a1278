/*
 * Builds the web panel in its constructor and then steers it along two paths. For layout, a setter
 * writes a flag, rebuildBar copies the flags to the controls, Zeigepanelbuttonswebbrowser lines
 * the buttons up and buttonBarResized gives the address box the room that is left; a resize of the
 * bar enters at that last step. For navigation, the address box, a clicked link or a caller ends
 * in NavigateTo, which stores the address in navurl and tries the first page view before the web
 * access. Back, forward and reload act on that view directly and copy its source into navurl and
 * the box.
 */
#include "controls/panels/vqwebbrow.h"

#include <QFileInfo>
#include <functional>

#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqgradient.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/web_access.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/label.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_edit.h"
#include "platform/widgets/shape.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kZeile = 22;          // height of a button row and of the title bar
constexpr int kAdresseLinks = 188;  // the address holder in the second row

// Without bevels and in the parent's colour, the nested rows and holders leave no frames of their
// own on the panel.
TvqPanel* plainPanel(TComponent* owner, const QString& name, TWinControl* parent, const QRect& bounds, TAlign align) {
  auto* p = qy::build<TvqPanel>(owner, name, parent, bounds, align);
  p->SetBevelOuter(bvNone);
  p->SetBevelInner(bvNone);
  p->SetParentColor(true);
  return p;
}

}  // namespace

TvqWebbrow::TvqWebbrow(TComponent* AOwner) : TvqPanel(AOwner) {
  using qy::build;
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);
  SetParentColor(true);
  // An owner that is a window control also becomes the parent; otherwise this line sets none and
  // the caller has to.
  if (auto* parent = dynamic_cast<TWinControl*>(AOwner)) SetParent(parent);
  SetBounds(0, 0, 480, 320);

  bar_.shapebuttonswebbrowser = build<TShape>(this, u"shapebuttonswebbrowser"_s, this, {0, 0, 0, 1}, alBottom);
  bar_.shapebuttonswebbrowser->Pen()->SetColor(clSilver);
  bar_.shapebuttonswebbrowser->SetVisible(false);
  bar_.panelbuttonswebbrowser = plainPanel(this, u"panelbuttonswebbrowser"_s, this, {0, 0, 0, kZeile}, alBottom);
  bar_.buttonzeile1 = plainPanel(this, u"buttonzeile1"_s, bar_.panelbuttonswebbrowser, {0, 0, 0, kZeile}, alTop);
  bar_.buttonzeile1->SetVisible(false);
  // This row has to exist before the first barButton call, which hangs its button on it.
  bar_.buttonzeile2 = plainPanel(this, u"buttonzeile2"_s, bar_.panelbuttonswebbrowser, {0, 0, 0, kZeile}, alBottom);
  // At the widths given below, the buttons from back to edit, without the stop button that stays
  // hidden, take at most 22 + 22 + 22 + 32 + 22 + 25 + 22 = 167 pixels, so a holder that starts at
  // 188 clears them. A wider or additional button has to keep within that limit.
  bar_.panelewebbrowser =
      plainPanel(this, u"panelewebbrowser"_s, bar_.buttonzeile2, {kAdresseLinks, 0, 229, kZeile}, alNone);

  bar_.btnwebbrowserzurueck = barButton(u"btnwebbrowserzurueck"_s, u"Zurück"_s, kZeile, 1);
  bar_.btnwebbrowserzurueck->SetvqKind(bkKZurueck);
  bar_.btnwebbrowservorwaerts = barButton(u"btnwebbrowservorwaerts"_s, u"Vorwärts"_s, kZeile, 3);
  bar_.btnwebbrowservorwaerts->SetvqKind(bkKVorwaerts);
  bar_.btnwebbrowserabbruch = barButton(u"btnwebbrowserabbruch"_s, u"Abbrechen"_s, kZeile, 0);
  bar_.btnwebbrowserabbruch->SetvqKind(bkKAbbruch);
  bar_.BtnWebbrowserSchliessenUnten = barButton(u"BtnWebbrowserSchliessenUnten"_s, u"Browser schliessen"_s, kZeile, 0);
  bar_.BtnWebbrowserSchliessenUnten->SetvqKind(bkKSchliessen);
  bar_.btnwebbrowserreset = barButton(u"btnwebbrowserreset"_s, u"Aktualisieren"_s, kZeile, 2);
  bar_.btnwebbrowserreset->SetvqKind(bkKReset);
  bar_.ewebbrowser = build<TComboBox>(this, u"ewebbrowser"_s, bar_.panelewebbrowser, {0, 0, 229, 18});
  bar_.ewebbrowser->Font()->SetName(u"Arial"_s);
  bar_.ewebbrowser->SetTabOrder(4);
  bar_.btnwebbrowserfavoriten = barButton(u"btnwebbrowserfavoriten"_s, u"Favoriten"_s, 32, 6);
  bar_.btnwebbrowserfavoriten->SetvqKind(bkKFAV);
  bar_.btnwebbrowserextern = barButton(u"btnwebbrowserextern"_s, u"großes Webbrowserfenster öffnen"_s, kZeile, 7);
  bar_.btnwebbrowsereinstellungen = barButton(u"btnwebbrowsereinstellungen"_s, u"Webbrowser-Einstellungen"_s, 25, 5);
  bar_.btnwebbrowsereinstellungen->SetvqKind(bkKOption);
  bar_.btnwebbrowseredit = barButton(u"btnwebbrowseredit"_s, u"Webbrowser zur Dateneingabe freigeben"_s, kZeile, 7);
  bar_.btnwebbrowseredit->SetvqKind(bkKEditUp);

  title_.panelwebbrowseroben = build<TvqPaintPanel>(this, u"panelwebbrowseroben"_s, this, {0, 0, 0, kZeile}, alTop);
  title_.panelwebbrowseroben->SetBevelOuter(bvNone);
  title_.GradientWebbrowserCaption =
      build<TvqGradient>(this, u"GradientWebbrowserCaption"_s, title_.panelwebbrowseroben, {0, 0, 0, 0}, alClient);
  title_.GradientWebbrowserCaption->SetStyle(gsVertical);
  title_.GradientWebbrowserCaption->SetStartColor(clNavy);
  title_.GradientWebbrowserCaption->SetEndColor(clBlue);
  title_.lCaptionWebbrowser =
      build<TLabel>(this, u"lCaptionWebbrowser"_s, title_.panelwebbrowseroben, {6, 4, 0, 0}, u"Webbrowser"_s);
  title_.lCaptionWebbrowser->SetTransparent(true);
  title_.lCaptionWebbrowser->Font()->SetName(u"Arial"_s);
  title_.lCaptionWebbrowser->Font()->SetHeight(-13);
  title_.lCaptionWebbrowser->Font()->SetColor(clYellow);
  title_.ShapeWebbrowserCaption =
      build<TShape>(this, u"ShapeWebbrowserCaption"_s, title_.panelwebbrowseroben, {0, 0, 0, 0}, alClient);
  title_.ShapeWebbrowserCaption->Pen()->SetColor(clRed);
  // The clear brush leaves the gradient visible inside the red outline, although the shape covers
  // the same area.
  title_.ShapeWebbrowserCaption->Brush()->SetStyle(bsClear);
  title_.btnWebbrowserObenschliessen =
      build<TvqBitBtn>(this, u"btnWebbrowserObenschliessen"_s, title_.panelwebbrowseroben, {0, 3, 16, 16});
  title_.btnWebbrowserObenschliessen->SetvqKind(bkKSchliessen);
  title_.btnWebbrowserObenschliessen->SetHint(u"Webbrowser schließen"_s);
  title_.btnWebbrowserObenschliessen->SetShowHint(true);
  title_.lwebbrowseraktivieren =
      build<TLabel>(this, u"lwebbrowseraktivieren"_s, title_.panelwebbrowseroben, {0, 4, 0, 0}, u"aktivieren"_s);
  title_.lwebbrowseraktivieren->SetTransparent(true);
  title_.lwebbrowseraktivieren->Font()->SetColor(clWhite);
  title_.lwebbrowseraktivieren->Font()->SetStyle(fsUnderline);

  pageArea_.panelwebbrowseruntergrund = plainPanel(this, u"panelwebbrowseruntergrund"_s, this, {}, alClient);
  pageArea_.paneltrennerlinks =
      plainPanel(this, u"paneltrennerlinks"_s, pageArea_.panelwebbrowseruntergrund, {0, 0, 1, 0}, alLeft);
  pageArea_.pages = build<TPageControl>(this, u"pages"_s, pageArea_.panelwebbrowseruntergrund, {}, alClient);
  pageArea_.pages->SetStyle(tsFlatButtons);
  pageArea_.tabsheet1 = new TTabSheet(this);
  pageArea_.tabsheet1->SetName(u"tabsheet1"_s);
  pageArea_.tabsheet1->SetPageControl(pageArea_.pages);
  pageArea_.tabsheet1->SetCaption(u"ts1"_s);
  pageArea_.tabsheet1->SetTabVisible(false);
  pageArea_.tabsheet2 = new TTabSheet(this);
  pageArea_.tabsheet2->SetName(u"ts2"_s);
  pageArea_.tabsheet2->SetPageControl(pageArea_.pages);
  pageArea_.tabsheet2->SetTabVisible(false);
  pageArea_.WebBrowser1I_ = build<TPageView>(this, u"Webbrow1"_s, pageArea_.tabsheet1, {}, alClient);
  pageArea_.WebBrowser2I_ = build<TPageView>(this, u"Webbrow2"_s, pageArea_.tabsheet2, {}, alClient);
  // With both tabs hidden the user cannot switch pages, so the page to show is chosen here.
  pageArea_.pages->SetActivePage(pageArea_.tabsheet1);

  // Clicks.
  // A step of the page area, then the address box shows where it went.
  const auto seite = [this](std::function<void(TPageView*)> schritt) {
    // The address is read back from the view after the step, not taken from the box. If the last
    // address had been handed to the desktop's browser, the box returns to the page that the view
    // really holds.
    return [this, schritt = std::move(schritt)](TObject*) {
      schritt(pageArea_.WebBrowser1I_);
      navurl = pageArea_.WebBrowser1I_->Source().toString();
      bar_.ewebbrowser->SetText(navurl);
    };
  };
  bar_.btnwebbrowserzurueck->OnClick = seite([](TPageView* v) { v->Back(); });
  bar_.btnwebbrowservorwaerts->OnClick = seite([](TPageView* v) { v->Forward(); });
  bar_.btnwebbrowserreset->OnClick = seite([](TPageView* v) { v->Reload(); });
  bar_.btnwebbrowsereinstellungen->OnClick = [this](TObject* s) {
    if (onBtnEinstellungenClick) onBtnEinstellungenClick(s);
  };
  // Both close buttons end in the same event. The panel does not hide or close itself; without a
  // handler the click does nothing.
  const auto schliessen = [this](TObject* s) {
    if (onBtnObenschliessenClick) onBtnObenschliessenClick(s);
  };
  title_.btnWebbrowserObenschliessen->OnClick = schliessen;
  bar_.BtnWebbrowserSchliessenUnten->OnClick = schliessen;
  // Toggles the page area from its present state. The edit button and the title controls lie
  // outside panelwebbrowseruntergrund, so they still take the click that enables it again. The
  // title's stacked controls share the handler, whichever of them receives the click.
  const auto freigeben = [this](TObject*) { FreigabeWebbrowser(!pageArea_.panelwebbrowseruntergrund->Enabled()); };
  bar_.btnwebbrowseredit->OnClick = freigeben;
  title_.GradientWebbrowserCaption->OnClick = freigeben;
  title_.lCaptionWebbrowser->OnClick = freigeben;
  title_.ShapeWebbrowserCaption->OnClick = freigeben;
  title_.lwebbrowseraktivieren->OnClick = freigeben;
  bar_.ewebbrowser->OnKeyDown = [this](TObject*, TKeyCode& key, TShiftState) {
    if (key != VK_RETURN) return;
    // Zeroing the key marks it as handled, so that Return is not processed further by the control.
    key = 0;
    NavigateTo(bar_.ewebbrowser->Text());
  };
  // A link clicked in either view goes through NavigateTo and therefore loads in the first view or
  // leaves the panel.
  const auto nachLaden = [this](const QUrl& url) { NavigateTo(url.toString()); };
  pageArea_.WebBrowser1I_->OnLinkClicked = nachLaden;
  pageArea_.WebBrowser2I_->OnLinkClicked = nachLaden;
  // Attached after the controls are built, because both resize handlers dereference several of
  // them.
  bar_.panelbuttonswebbrowser->OnResize = [this](TObject*) { buttonBarResized(); };
  title_.panelwebbrowseroben->OnResize = [this](TObject*) { titleBarResized(); };

  // Flags: the large window, stop and the bottom close button hidden;
  // everything enabled but the large window.
  const TControl* aus[] = {bar_.btnwebbrowserabbruch, bar_.btnwebbrowserextern, bar_.BtnWebbrowserSchliessenUnten};
  // The order here must be that of the enum Flag: the index becomes the Flag with which the
  // setters reach flags_, and the buttons are laid out in the same order. A swapped pair would
  // make one property switch the other's control.
  TControl* alle[kFlagCount] = {bar_.btnwebbrowserzurueck,         bar_.btnwebbrowservorwaerts,
                                bar_.btnwebbrowserabbruch,         bar_.btnwebbrowserreset,
                                bar_.btnwebbrowserfavoriten,       bar_.btnwebbrowserextern,
                                bar_.btnwebbrowsereinstellungen,   bar_.btnwebbrowseredit,
                                bar_.BtnWebbrowserSchliessenUnten, bar_.ewebbrowser};
  for (int f = 0; f < kFlagCount; ++f) {
    const bool versteckt = std::find(std::begin(aus), std::end(aus), alle[f]) != std::end(aus);
    flags_[f] = {alle[f], !versteckt, alle[f] != bar_.btnwebbrowserextern};
  }
  // Up to here the flags are merely stored; this first rebuild brings the controls in line with
  // them and lays out the bar.
  rebuildBar();
}

TvqBitBtn* TvqWebbrow::barButton(const QString& name, const QString& hint, int width, int tabOrder) {
  // The button starts at the left edge; its real position comes from Zeigepanelbuttonswebbrowser,
  // which uses the width given here.
  auto* b = qy::build<TvqBitBtn>(this, name, bar_.buttonzeile2, {0, 0, width, kZeile});
  b->SetHint(hint);
  b->SetShowHint(true);
  b->SetTabOrder(tabOrder);
  return b;
}

// ---- Flags and the bar

bool TvqWebbrow::shown(Flag f) const { return flags_[f].control->Visible(); }
bool TvqWebbrow::enabled(Flag f) const { return flags_[f].control->Enabled(); }

void TvqWebbrow::setShown(Flag f, bool on) {
  // The flag has to be written, not just the control: the next rebuildBar sets Visible from the
  // flags and would undo a direct change.
  flags_[f].visible = on;
  rebuildBar();
}

void TvqWebbrow::setEnabled(Flag f, bool on) {
  flags_[f].enabled = on;
  rebuildBar();
}

void TvqWebbrow::rebuildBar() {
  // Visibility comes before the layout, since Zeigepanelbuttonswebbrowser skips hidden buttons and
  // buttonBarResized reserves room for a visible bottom close button.
  for (const BarFlags& b : flags_) b.control->SetVisible(b.visible);
  // Keeps the stop button hidden whatever its flag holds.
  bar_.btnwebbrowserabbruch->SetVisible(false);
  for (const BarFlags& b : flags_) b.control->SetEnabled(b.enabled);
  bar_.panelbuttonswebbrowser->SetVisible(buttonsVisible_);
  Zeigepanelbuttonswebbrowser();
}

void TvqWebbrow::Zeigepanelbuttonswebbrowser() {
  // The buttons left to right in their order, the bottom close button at
  // the right edge.
  int x = 0;
  // Relies on the enum's order: the range ends at fEdit, so the bottom close button and the
  // address box, which buttonBarResized places, are left out. With the constructor's flags and
  // widths the lefts are 0, 22, 44, 66, 98 and 123; hidden buttons leave no gap.
  for (int f = fZurueck; f <= fEdit; ++f) {
    TControl* b = flags_[f].control;
    if (!b->Visible()) continue;
    b->SetLeft(x);
    x += b->Width();
  }
  buttonBarResized();
}

void TvqWebbrow::buttonBarResized() {
  // Changing the bar's height below can raise OnResize for the same panel; the flag makes that
  // nested call return at once. An early return added further down would have to clear it, or the
  // bar would no longer adapt.
  if (resizing_) return;
  resizing_ = true;
  const int breite = bar_.panelbuttonswebbrowser->Width();
  bar_.BtnWebbrowserSchliessenUnten->SetLeft(std::max(0, breite - bar_.BtnWebbrowserSchliessenUnten->Width()));
  // The room right of the holder's left edge less a margin. A bar 480 pixels wide gives 480 - 188
  // - 10 = 282; with a bottom close button of 22 pixels it is 480 - 188 - 8 - 22 = 262.
  int halter = breite - bar_.panelewebbrowser->Left() - 10;
  if (bar_.BtnWebbrowserSchliessenUnten->Visible())
    halter = breite - bar_.panelewebbrowser->Left() - 8 - bar_.BtnWebbrowserSchliessenUnten->Width();
  bar_.panelewebbrowser->SetWidth(std::max(0, halter));
  // At 100 pixels or more the box stays beside the buttons. That needs a bar of 298 pixels, or 318
  // with a visible bottom close button of 22 pixels. The test uses the unclamped value, so a
  // negative one also leads to two rows.
  if (halter >= 100) {
    // Room in the second row: the box fills its holder, one row.
    bar_.ewebbrowser->SetParent(bar_.panelewebbrowser);
    bar_.ewebbrowser->SetBounds(0, 0, halter, bar_.ewebbrowser->Height());
    bar_.buttonzeile1->SetVisible(false);
    bar_.panelbuttonswebbrowser->SetHeight(bar_.buttonzeile1->Height());
    bar_.buttonzeile2->SetHeight(bar_.buttonzeile1->Height());
  } else {
    // Too narrow: the box takes a first row of its own above the buttons.
    bar_.ewebbrowser->SetParent(bar_.buttonzeile1);
    bar_.ewebbrowser->SetBounds(8, 0, std::max(0, bar_.buttonzeile1->Width() - 16), bar_.ewebbrowser->Height());
    bar_.buttonzeile1->SetVisible(true);
    // Two rows make the bar 22 + 22 = 44 pixels high, taken from the page area above it.
    bar_.panelbuttonswebbrowser->SetHeight(bar_.buttonzeile1->Height() + bar_.buttonzeile2->Height());
  }
  resizing_ = false;
}

void TvqWebbrow::titleBarResized() {
  // A hidden close button is not moved, which is why SetShowBtnSchliessen calls this after
  // changing its visibility.
  if (title_.btnWebbrowserObenschliessen->Visible())
    title_.btnWebbrowserObenschliessen->SetLeft(title_.panelwebbrowseroben->ClientWidth() -
                                                title_.btnWebbrowserObenschliessen->Width() - 2);
  // The link's right edge ends 70 pixels before the bar's, which keeps it clear of the close
  // button: on a bar 480 pixels wide it ends at 410.
  title_.lwebbrowseraktivieren->SetLeft(title_.panelwebbrowseroben->Width() - title_.lwebbrowseraktivieren->Width() -
                                        70);
}

// ---- Properties

void TvqWebbrow::SetPopupfavoriten(TPopupMenu* menu) {
  popupfavoriten_ = menu;
  bar_.btnwebbrowserfavoriten->SetvqMenue(menu);
}
bool TvqWebbrow::ShowButtons() const { return bar_.panelbuttonswebbrowser->Visible(); }
void TvqWebbrow::SetShowButtons(bool on) {
  // Kept in a field because rebuildBar sets the bar's visibility from it; a value set on the panel
  // alone would be lost at the next flag change.
  buttonsVisible_ = on;
  rebuildBar();
}
bool TvqWebbrow::ShowTitel() const { return title_.panelwebbrowseroben->Visible(); }
void TvqWebbrow::SetShowTitel(bool on) { title_.panelwebbrowseroben->SetVisible(on); }
bool TvqWebbrow::ShowBtnSchliessen() const { return title_.btnWebbrowserObenschliessen->Visible(); }
void TvqWebbrow::SetShowBtnSchliessen(bool on) {
  title_.btnWebbrowserObenschliessen->SetVisible(on);
  titleBarResized();
}
bool TvqWebbrow::ShowBtnEinstellungen() const { return shown(fEinstellungen); }
void TvqWebbrow::SetShowBtnEinstellungen(bool on) { setShown(fEinstellungen, on); }
bool TvqWebbrow::ShowBtnFavoriten() const { return shown(fFavoriten); }
void TvqWebbrow::SetShowBtnFavoriten(bool on) { setShown(fFavoriten, on); }
bool TvqWebbrow::ShowBtnEdit() const { return shown(fEdit); }
void TvqWebbrow::SetShowBtnEdit(bool on) { setShown(fEdit, on); }
void TvqWebbrow::SetShowBtnExtern(bool on) { setShown(fExtern, on); }
bool TvqWebbrow::ShowBtnReset() const { return shown(fReset); }
void TvqWebbrow::SetShowBtnReset(bool on) { setShown(fReset, on); }
bool TvqWebbrow::ShowBtnAbbruch() const { return shown(fAbbruch); }
// Ignores the argument and stores false, but still rebuilds the bar.
void TvqWebbrow::SetShowBtnAbbruch(bool) { setShown(fAbbruch, false); }
bool TvqWebbrow::ShowBtnSchliessenUnten() const { return shown(fSchliessenUnten); }
void TvqWebbrow::SetShowBtnSchliessenUnten(bool on) { setShown(fSchliessenUnten, on); }
bool TvqWebbrow::ShowBtnVorwaerts() const { return shown(fVorwaerts); }
void TvqWebbrow::SetShowBtnVorwaerts(bool on) { setShown(fVorwaerts, on); }
bool TvqWebbrow::ShowBtnzurueck() const { return shown(fZurueck); }
void TvqWebbrow::SetShowBtnzurueck(bool on) { setShown(fZurueck, on); }
bool TvqWebbrow::ShoweWebbrowser() const { return shown(fAdresse); }
void TvqWebbrow::SetShoweWebbrowser(bool on) { setShown(fAdresse, on); }
bool TvqWebbrow::EnableBtnEinstellungen() const { return enabled(fEinstellungen); }
void TvqWebbrow::SetEnableBtnEinstellungen(bool on) {
  // Sets the flag and the control together without a rebuild. The flag is still needed, as the
  // next rebuild would otherwise restore the old state.
  flags_[fEinstellungen].enabled = on;
  bar_.btnwebbrowsereinstellungen->SetEnabled(on);
}
bool TvqWebbrow::EnableBtnFavoriten() const { return enabled(fFavoriten); }
void TvqWebbrow::SetEnableBtnFavoriten(bool on) { setEnabled(fFavoriten, on); }
bool TvqWebbrow::EnableBtnEdit() const { return enabled(fEdit); }
void TvqWebbrow::SetEnableBtnEdit(bool on) { setEnabled(fEdit, on); }
bool TvqWebbrow::EnableBtnReset() const { return enabled(fReset); }
void TvqWebbrow::SetEnableBtnReset(bool on) { setEnabled(fReset, on); }
bool TvqWebbrow::EnableBtnAbbruch() const { return enabled(fAbbruch); }
void TvqWebbrow::SetEnableBtnAbbruch(bool on) { setEnabled(fAbbruch, on); }
bool TvqWebbrow::EnableBtnSchliessenUnten() const { return enabled(fSchliessenUnten); }
void TvqWebbrow::SetEnableBtnSchliessenUnten(bool on) { setEnabled(fSchliessenUnten, on); }
bool TvqWebbrow::EnableBtnVorwaerts() const { return enabled(fVorwaerts); }
void TvqWebbrow::SetEnableBtnVorwaerts(bool on) { setEnabled(fVorwaerts, on); }
bool TvqWebbrow::EnableBtnzurueck() const { return enabled(fZurueck); }
void TvqWebbrow::SetEnableBtnzurueck(bool on) { setEnabled(fZurueck, on); }
bool TvqWebbrow::EnableeWebbrowser() const { return enabled(fAdresse); }
void TvqWebbrow::SetEnableeWebbrowser(bool on) { setEnabled(fAdresse, on); }

// ---- Operations

void TvqWebbrow::NavigateTo(const QString& url) {
  QString adresse = oStrings->EntferneStrichNull(url.trimmed());
  if (adresse.startsWith(u"www."_s, Qt::CaseInsensitive)) adresse.prepend(u"http://"_s);
  // An empty address leaves navurl, the box and the page as they were.
  if (adresse.isEmpty()) return;
  // Stored before the attempt to show it, so getURL also reports an address that ends up in the
  // desktop's browser.
  navurl = adresse;
  bar_.ewebbrowser->SetText(adresse);
  // An absolute path needs fromLocalFile: parsed as a plain URL, the drive letter of "C:\a.html"
  // would be read as a scheme.
  const QUrl lokal = QFileInfo(adresse).isAbsolute() ? QUrl::fromLocalFile(adresse) : QUrl(adresse);
  // A true result ends the matter and reports completion at once; false means the view did not
  // take the address, and it goes to the web access without that event.
  if (pageArea_.WebBrowser1I_->Navigate(lokal)) {
    if (onDocumentComplete) onDocumentComplete(this);
    return;
  }
  qy::Hook<qy::WebAccess>::get().Go2Internet(adresse);
}

void TvqWebbrow::FreigabeWebbrowser(bool frei) {
  // The event comes last, so its handler already finds the page area and the button in the new
  // state.
  pageArea_.panelwebbrowseruntergrund->SetEnabled(frei);
  bar_.btnwebbrowseredit->SetvqnichtTransparent(frei);
  if (onFreigabeWebbrowser) onFreigabeWebbrowser(this, frei);
}

void TvqWebbrow::setTitle(const QString& s) { title_.lCaptionWebbrowser->SetCaption(s); }
