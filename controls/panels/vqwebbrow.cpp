#include "controls/panels/vqwebbrow.h"

#include <QFileInfo>
#include <functional>

#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqgradient.h"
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
  if (auto* parent = dynamic_cast<TWinControl*>(AOwner)) SetParent(parent);
  SetBounds(0, 0, 480, 320);

  shapebuttonswebbrowser = build<TShape>(this, u"shapebuttonswebbrowser"_s, this, {0, 0, 0, 1}, alBottom);
  shapebuttonswebbrowser->Pen()->SetColor(clSilver);
  shapebuttonswebbrowser->SetVisible(false);
  panelbuttonswebbrowser = plainPanel(this, u"panelbuttonswebbrowser"_s, this, {0, 0, 0, kZeile}, alBottom);
  buttonzeile1 = plainPanel(this, u"buttonzeile1"_s, panelbuttonswebbrowser, {0, 0, 0, kZeile}, alTop);
  buttonzeile1->SetVisible(false);
  buttonzeile2 = plainPanel(this, u"buttonzeile2"_s, panelbuttonswebbrowser, {0, 0, 0, kZeile}, alBottom);
  panelewebbrowser = plainPanel(this, u"panelewebbrowser"_s, buttonzeile2, {kAdresseLinks, 0, 229, kZeile}, alNone);

  btnwebbrowserzurueck = barButton(u"btnwebbrowserzurueck"_s, u"Zurück"_s, kZeile, 1);
  btnwebbrowserzurueck->SetvqKind(bkKZurueck);
  btnwebbrowservorwaerts = barButton(u"btnwebbrowservorwaerts"_s, u"Vorwärts"_s, kZeile, 3);
  btnwebbrowservorwaerts->SetvqKind(bkKVorwaerts);
  btnwebbrowserabbruch = barButton(u"btnwebbrowserabbruch"_s, u"Abbrechen"_s, kZeile, 0);
  btnwebbrowserabbruch->SetvqKind(bkKAbbruch);
  BtnWebbrowserSchliessenUnten = barButton(u"BtnWebbrowserSchliessenUnten"_s, u"Browser schliessen"_s, kZeile, 0);
  BtnWebbrowserSchliessenUnten->SetvqKind(bkKSchliessen);
  btnwebbrowserreset = barButton(u"btnwebbrowserreset"_s, u"Aktualisieren"_s, kZeile, 2);
  btnwebbrowserreset->SetvqKind(bkKReset);
  ewebbrowser = build<TComboBox>(this, u"ewebbrowser"_s, panelewebbrowser, {0, 0, 229, 18});
  ewebbrowser->Font()->SetName(u"Arial"_s);
  ewebbrowser->SetTabOrder(4);
  btnwebbrowserfavoriten = barButton(u"btnwebbrowserfavoriten"_s, u"Favoriten"_s, 32, 6);
  btnwebbrowserfavoriten->SetvqKind(bkKFAV);
  btnwebbrowserextern = barButton(u"btnwebbrowserextern"_s, u"großes Webbrowserfenster öffnen"_s, kZeile, 7);
  btnwebbrowsereinstellungen = barButton(u"btnwebbrowsereinstellungen"_s, u"Webbrowser-Einstellungen"_s, 25, 5);
  btnwebbrowsereinstellungen->SetvqKind(bkKOption);
  btnwebbrowseredit =
      barButton(u"btnwebbrowseredit"_s, u"Webbrowser zur Dateneingabe freigeben"_s, kZeile, 7);
  btnwebbrowseredit->SetvqKind(bkKEditUp);

  panelwebbrowseroben = build<TvqPaintPanel>(this, u"panelwebbrowseroben"_s, this, {0, 0, 0, kZeile}, alTop);
  panelwebbrowseroben->SetBevelOuter(bvNone);
  GradientWebbrowserCaption =
      build<TvqGradient>(this, u"GradientWebbrowserCaption"_s, panelwebbrowseroben, {0, 0, 0, 0}, alClient);
  GradientWebbrowserCaption->SetStyle(gsVertical);
  GradientWebbrowserCaption->SetStartColor(clNavy);
  GradientWebbrowserCaption->SetEndColor(clBlue);
  lCaptionWebbrowser =
      build<TLabel>(this, u"lCaptionWebbrowser"_s, panelwebbrowseroben, {6, 4, 0, 0}, u"Webbrowser"_s);
  lCaptionWebbrowser->SetTransparent(true);
  lCaptionWebbrowser->Font()->SetName(u"Arial"_s);
  lCaptionWebbrowser->Font()->SetHeight(-13);
  lCaptionWebbrowser->Font()->SetColor(clYellow);
  ShapeWebbrowserCaption =
      build<TShape>(this, u"ShapeWebbrowserCaption"_s, panelwebbrowseroben, {0, 0, 0, 0}, alClient);
  ShapeWebbrowserCaption->Pen()->SetColor(clRed);
  ShapeWebbrowserCaption->Brush()->SetStyle(bsClear);
  btnWebbrowserObenschliessen = build<TvqBitBtn>(this, u"btnWebbrowserObenschliessen"_s, panelwebbrowseroben,
                                                 {0, 3, 16, 16});
  btnWebbrowserObenschliessen->SetvqKind(bkKSchliessen);
  btnWebbrowserObenschliessen->SetHint(u"Webbrowser schließen"_s);
  btnWebbrowserObenschliessen->SetShowHint(true);
  lwebbrowseraktivieren =
      build<TLabel>(this, u"lwebbrowseraktivieren"_s, panelwebbrowseroben, {0, 4, 0, 0}, u"aktivieren"_s);
  lwebbrowseraktivieren->SetTransparent(true);
  lwebbrowseraktivieren->Font()->SetColor(clWhite);
  lwebbrowseraktivieren->Font()->SetStyle(fsUnderline);

  panelwebbrowseruntergrund = plainPanel(this, u"panelwebbrowseruntergrund"_s, this, {}, alClient);
  paneltrennerlinks = plainPanel(this, u"paneltrennerlinks"_s, panelwebbrowseruntergrund, {0, 0, 1, 0}, alLeft);
  pages = build<TPageControl>(this, u"pages"_s, panelwebbrowseruntergrund, {}, alClient);
  pages->SetStyle(tsFlatButtons);
  tabsheet1 = new TTabSheet(this);
  tabsheet1->SetName(u"tabsheet1"_s);
  tabsheet1->SetPageControl(pages);
  tabsheet1->SetCaption(u"ts1"_s);
  tabsheet1->SetTabVisible(false);
  tabsheet2 = new TTabSheet(this);
  tabsheet2->SetName(u"ts2"_s);
  tabsheet2->SetPageControl(pages);
  tabsheet2->SetTabVisible(false);
  WebBrowser1I_ = build<TPageView>(this, u"Webbrow1"_s, tabsheet1, {}, alClient);
  WebBrowser2I_ = build<TPageView>(this, u"Webbrow2"_s, tabsheet2, {}, alClient);
  pages->SetActivePage(tabsheet1);

  // Clicks.
  // A step of the page area, then the address box shows where it went.
  const auto seite = [this](std::function<void(TPageView*)> schritt) {
    return [this, schritt = std::move(schritt)](TObject*) {
      schritt(WebBrowser1I_);
      navurl = WebBrowser1I_->Source().toString();
      ewebbrowser->SetText(navurl);
    };
  };
  btnwebbrowserzurueck->OnClick = seite([](TPageView* v) { v->Back(); });
  btnwebbrowservorwaerts->OnClick = seite([](TPageView* v) { v->Forward(); });
  btnwebbrowserreset->OnClick = seite([](TPageView* v) { v->Reload(); });
  btnwebbrowsereinstellungen->OnClick = [this](TObject* s) {
    if (onBtnEinstellungenClick) onBtnEinstellungenClick(s);
  };
  const auto schliessen = [this](TObject* s) {
    if (onBtnObenschliessenClick) onBtnObenschliessenClick(s);
  };
  btnWebbrowserObenschliessen->OnClick = schliessen;
  BtnWebbrowserSchliessenUnten->OnClick = schliessen;
  const auto freigeben = [this](TObject*) { FreigabeWebbrowser(!panelwebbrowseruntergrund->Enabled()); };
  btnwebbrowseredit->OnClick = freigeben;
  GradientWebbrowserCaption->OnClick = freigeben;
  lCaptionWebbrowser->OnClick = freigeben;
  ShapeWebbrowserCaption->OnClick = freigeben;
  lwebbrowseraktivieren->OnClick = freigeben;
  ewebbrowser->OnKeyDown = [this](TObject*, TKeyCode& key, TShiftState) {
    if (key != VK_RETURN) return;
    key = 0;
    NavigateTo(ewebbrowser->Text());
  };
  const auto nachLaden = [this](const QUrl& url) { NavigateTo(url.toString()); };
  WebBrowser1I_->OnLinkClicked = nachLaden;
  WebBrowser2I_->OnLinkClicked = nachLaden;
  panelbuttonswebbrowser->OnResize = [this](TObject*) { buttonBarResized(); };
  panelwebbrowseroben->OnResize = [this](TObject*) { titleBarResized(); };

  // Flags: the large window, stop and the bottom close button hidden;
  // everything enabled but the large window.
  const TControl* aus[] = {btnwebbrowserabbruch, btnwebbrowserextern, BtnWebbrowserSchliessenUnten};
  TControl* alle[kFlagCount] = {btnwebbrowserzurueck, btnwebbrowservorwaerts, btnwebbrowserabbruch,
                                btnwebbrowserreset, btnwebbrowserfavoriten, btnwebbrowserextern,
                                btnwebbrowsereinstellungen, btnwebbrowseredit, BtnWebbrowserSchliessenUnten,
                                ewebbrowser};
  for (int f = 0; f < kFlagCount; ++f) {
    const bool versteckt = std::find(std::begin(aus), std::end(aus), alle[f]) != std::end(aus);
    flags_[f] = {alle[f], !versteckt, alle[f] != btnwebbrowserextern};
  }
  rebuildBar();
}

TvqBitBtn* TvqWebbrow::barButton(const QString& name, const QString& hint, int width, int tabOrder) {
  auto* b = qy::build<TvqBitBtn>(this, name, buttonzeile2, {0, 0, width, kZeile});
  b->SetHint(hint);
  b->SetShowHint(true);
  b->SetTabOrder(tabOrder);
  return b;
}

// ---- Flags and the bar

bool TvqWebbrow::shown(Flag f) const { return flags_[f].control->Visible(); }
bool TvqWebbrow::enabled(Flag f) const { return flags_[f].control->Enabled(); }

void TvqWebbrow::setShown(Flag f, bool on) {
  flags_[f].visible = on;
  rebuildBar();
}

void TvqWebbrow::setEnabled(Flag f, bool on) {
  flags_[f].enabled = on;
  rebuildBar();
}

void TvqWebbrow::rebuildBar() {
  for (const BarFlags& b : flags_) b.control->SetVisible(b.visible);
  btnwebbrowserabbruch->SetVisible(false);
  for (const BarFlags& b : flags_) b.control->SetEnabled(b.enabled);
  panelbuttonswebbrowser->SetVisible(buttonsVisible_);
  Zeigepanelbuttonswebbrowser();
}

void TvqWebbrow::Zeigepanelbuttonswebbrowser() {
  // The buttons left to right in their order, the bottom close button at
  // the right edge.
  int x = 0;
  for (int f = fZurueck; f <= fEdit; ++f) {
    TControl* b = flags_[f].control;
    if (!b->Visible()) continue;
    b->SetLeft(x);
    x += b->Width();
  }
  buttonBarResized();
}

void TvqWebbrow::buttonBarResized() {
  if (resizing_) return;
  resizing_ = true;
  const int breite = panelbuttonswebbrowser->Width();
  BtnWebbrowserSchliessenUnten->SetLeft(std::max(0, breite - BtnWebbrowserSchliessenUnten->Width()));
  int halter = breite - panelewebbrowser->Left() - 10;
  if (BtnWebbrowserSchliessenUnten->Visible())
    halter = breite - panelewebbrowser->Left() - 8 - BtnWebbrowserSchliessenUnten->Width();
  panelewebbrowser->SetWidth(std::max(0, halter));
  if (halter >= 100) {
    // Room in the second row: the box fills its holder, one row.
    ewebbrowser->SetParent(panelewebbrowser);
    ewebbrowser->SetBounds(0, 0, halter, ewebbrowser->Height());
    buttonzeile1->SetVisible(false);
    panelbuttonswebbrowser->SetHeight(buttonzeile1->Height());
    buttonzeile2->SetHeight(buttonzeile1->Height());
  } else {
    // Too narrow: the box takes a first row of its own above the buttons.
    ewebbrowser->SetParent(buttonzeile1);
    ewebbrowser->SetBounds(8, 0, std::max(0, buttonzeile1->Width() - 16), ewebbrowser->Height());
    buttonzeile1->SetVisible(true);
    panelbuttonswebbrowser->SetHeight(buttonzeile1->Height() + buttonzeile2->Height());
  }
  resizing_ = false;
}

void TvqWebbrow::titleBarResized() {
  if (btnWebbrowserObenschliessen->Visible())
    btnWebbrowserObenschliessen->SetLeft(panelwebbrowseroben->ClientWidth() - btnWebbrowserObenschliessen->Width() -
                                         2);
  lwebbrowseraktivieren->SetLeft(panelwebbrowseroben->Width() - lwebbrowseraktivieren->Width() - 70);
}

// ---- Properties

void TvqWebbrow::SetPopupfavoriten(TPopupMenu* menu) {
  popupfavoriten_ = menu;
  btnwebbrowserfavoriten->SetvqMenue(menu);
}
bool TvqWebbrow::ShowButtons() const { return panelbuttonswebbrowser->Visible(); }
void TvqWebbrow::SetShowButtons(bool on) {
  buttonsVisible_ = on;
  rebuildBar();
}
bool TvqWebbrow::ShowTitel() const { return panelwebbrowseroben->Visible(); }
void TvqWebbrow::SetShowTitel(bool on) { panelwebbrowseroben->SetVisible(on); }
bool TvqWebbrow::ShowBtnSchliessen() const { return btnWebbrowserObenschliessen->Visible(); }
void TvqWebbrow::SetShowBtnSchliessen(bool on) {
  btnWebbrowserObenschliessen->SetVisible(on);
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
  flags_[fEinstellungen].enabled = on;
  btnwebbrowsereinstellungen->SetEnabled(on);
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
  QString adresse = url.trimmed();
  adresse.replace(u'Ø', u'0');
  if (adresse.startsWith(u"www."_s, Qt::CaseInsensitive)) adresse.prepend(u"http://"_s);
  if (adresse.isEmpty()) return;
  navurl = adresse;
  ewebbrowser->SetText(adresse);
  const QUrl lokal = QFileInfo(adresse).isAbsolute() ? QUrl::fromLocalFile(adresse) : QUrl(adresse);
  if (WebBrowser1I_->Navigate(lokal)) {
    if (onDocumentComplete) onDocumentComplete(this);
    return;
  }
  qy::Hook<qy::WebAccess>::get().Go2Internet(adresse);
}

void TvqWebbrow::FreigabeWebbrowser(bool frei) {
  panelwebbrowseruntergrund->SetEnabled(frei);
  btnwebbrowseredit->SetvqnichtTransparent(frei);
  if (onFreigabeWebbrowser) onFreigabeWebbrowser(this, frei);
}

void TvqWebbrow::setTitle(const QString& s) { lCaptionWebbrowser->SetCaption(s); }
