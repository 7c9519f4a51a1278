// The decorations of the newer layout on panels a window already has: the
// title band (two gradients and the title), the full-page title with its
// picture, sub-titles, shadow bars and the colour wash of a side panel.

#include "layout/title_gradients.h"

#include <QImage>
#include <algorithm>
#include <cmath>

#include "controls/bildressourcen.h"
#include "controls/panels/vqgradient.h"
#include "controls/panels/vqpanel.h"
#include "controls/vqgrafik.h"
#include "foundation/forms/vqform.h"
#include "foundation/forms/winskal.h"
#include "foundation/program_hooks.h"
#include "foundation/screen/screenoop.h"
#include "foundation/text/cp1252.h"
#include "layout/colour_steps.h"
#include "layout/vqlayout.h"
#include "platform/widgets/readable_colours.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/shape.h"
#include "platform/widgets/virtual_image.h"
#include "settings/setups.h"

namespace {

using qy::layout::contrastColour;
using qy::layout::darker;
using qy::layout::lighter;

// Halves go to the even neighbour in the default rounding mode, so 19.5 gives 20 but 16.5 gives
// 16.
int rnd(double x) { return static_cast<int>(std::nearbyint(x)); }
// These three turn design values into pixels or font sizes of form f. The factor decides whether a
// value follows the form's height, width or font scaling, so a height passed through wUnits would
// scale with the wrong one.
int hUnits(TvqForm* f, int n) { return f->Wert2ScreenX(n, eFontFaktorHeight); }
int wUnits(TvqForm* f, int n) { return f->Wert2ScreenX(n, eFontFaktorWidth); }
int fontUnits(TvqForm* f, int n) { return f->Wert2ScreenX(n, eFontfaktorSchrift); }

// A text as it comes through the 8-bit code page.
QString throughCodePage(const QString& text) { return qy::cp1252::decode(qy::cp1252::encode(text)); }

// The height of a full-page title in design units: t, but no more than a
// fifteenth of the available height when that is below 1000 units.
int fullPageTitleHeight(TvqForm* f, int t) {
  // The visible main window sets the limit; without one, the height of the screen f is on does.
  TvqForm* haupt = oProgrammFkt ? oProgrammFkt->GetHauptSkalForm() : nullptr;
  const int screenHeight = haupt && haupt->Visible() ? haupt->Height() : oScreenSS->currentheight(f);
  // The pixel height is converted back to design units to be comparable with t. The result is
  // therefore in design units too, and callers pass it through hUnits before use.
  const int available = f->Screen2WertX(screenHeight, eFontFaktorHeight);
  // With t = 100, an available height of 900 gives min(100, 60) = 60, while 1200 leaves 100.
  return available < 1000 ? std::min(t, available / 15) : t;
}

// Makes a gradient owned by f and shown on parent. Height and colours are left to the caller,
// which sets them differently for the plain band and the full page.
TvqGradient* verticalGradient(TvqForm* f, TPanel* parent, TAlign align) {
  auto* gradient = new TvqGradient(f);
  gradient->SetParent(parent);
  gradient->SetAlign(align);
  gradient->SetBuffered(true);
  gradient->SetDirection(gdDownRight);
  gradient->SetStepWidth(1);
  gradient->SetStyle(gsVertical);
  return gradient;
}

// The label's font colour: readable on its parent, black softened. Where
// that colour reads below the guidelines' ratio for the title's size (white
// is picked from 1.9:1 on), the band it stands on takes the shade of its
// colour nearest to it on which it reads.
void titleFontColour(TLabel* label, TWinControl* band) {
  const TColor back = label->Parent() ? label->Parent()->Color() : clBtnFace;
  // A result of 0 is black, which is then lightened by 10; another colour is used as it comes.
  TColor colour = oGrafik->GetColorSchwarzWeiss_gc(back, 0);
  if (colour == 0) colour = lighter(0, 10);
  label->Font()->SetColor(colour);
  // The band is recoloured only when the label's parent has the band's colour, since otherwise the
  // text does not stand on that colour. The inner panel of a full-page title passes this test
  // because it takes its colour from the band.
  if (label->Parent() && label->Parent()->Color() == band->Color())
    band->SetColor(qy::readableBackground(band->Color(), colour, qy::readableRatio(label->Font()->qfont())));
}

// The last child of class C among p's children.
template <class C>
C* lastChild(TWinControl* p) {
  C* found = nullptr;
  for (TControl* child : p->controls())
    if (auto* c = dynamic_cast<C*>(child)) found = c;
  return found;
}

// Places the title picture of a full-page title of height R: 60 % of it,
// a fifth from the top, w(30) from the left.
void placeTitlePicture(TvqForm* f, TVirtualImage* image, int R) {
  // R is already in pixels, so only the left margin is scaled. R = 100 gives a square of 60 at top
  // 20, which leaves 20 below it.
  const int size = rnd(R * 0.6);
  image->SetBounds(wUnits(f, 30), rnd(R * 0.2), size, size);
  image->SetImageWidth(size);
  image->SetImageHeight(size);
}

int bigTitleFontSize(TvqForm* f) {
  // An enlarged form gets the smaller factor: a font size of 10 becomes 18 instead of 22 before
  // the font scaling.
  const double factor = oWinskal && oWinskal->vergroessert(f) ? 1.8 : 2.2;
  return fontUnits(f, rnd(oSetups->GetFontsize() * factor));
}

}  // namespace

// Works in a fixed order: read the old title and hide the old contents, size the panel, add the
// gradients, then the label and, for a full page, the picture. The font colour comes last because
// it depends on the label's parent and its final font size.
void TitleBands::ErstelleTitelGradientenQy5(TvqForm* f, TPanel* p, bool bigpages, bool vollseite, bool mitQy5Logo,
                                            bool titelwechselbar, bool) const {
  TPanel* T = p;
  if (!T) {
    T = new TPanel(f);
    T->SetParent(f);
    T->SetParentBackground(false);
  }
  LastGradientPanel.reset(T);

  QString title;
  bool firstLabel = true;
  // Old labels, panels and gradients are hidden, not deleted, so a band from an earlier call no
  // longer shows. With vollseite the first label supplies the title; if its caption is empty,
  // later labels are not asked and the window's caption is used.
  for (TControl* child : T->controls()) {
    auto* label = dynamic_cast<TLabel*>(child);
    if (label && vollseite && firstLabel) title = throughCodePage(label->Caption());
    if (label) firstLabel = false;
    if (label || dynamic_cast<TPanel*>(child) || dynamic_cast<TvqGradient*>(child)) child->SetVisible(false);
  }

  // A panel used with bigpages or vollseite keeps the alignment it came with.
  if (!bigpages && !vollseite) T->SetAlign(alTop);
  T->SetHeight(hUnits(f, 40));
  T->SetBevelInner(bvNone);
  T->SetBevelOuter(bvNone);
  T->SetBorderStyle(bsNone);

  TWinControl* labelParent = T;
  TvqPaintPanel* inner = nullptr;
  if (vollseite) {
    // Asks for 120 units with the logo and 100 without. On a low screen both can end at the same
    // height: 900 available units give 60 in either case.
    const int t = fullPageTitleHeight(f, (mitQy5Logo ? 80 : 60) + 40);
    T->SetHeight(hUnits(f, t));
    // Picture and label both become children of this panel, because TitelPanelOnResize looks for
    // the two among the children of the one panel it is given.
    inner = new TvqPaintPanel(f);
    inner->SetParent(T);
    inner->SetParentColor(true);
    inner->SetAlign(alClient);
    inner->SetBevelInner(bvNone);
    inner->SetBevelOuter(bvNone);
    inner->Muster = ePaintPSeitenHell;
    // The handler keeps a plain pointer to this object, which must therefore live as long as the
    // panel can be resized. A resize before label and picture have been added does nothing.
    inner->OnResize = [this, inner](TObject*) { layout_.titlePictures().TitelPanelOnResize(inner); };
    labelParent = inner;
  }

  const TColor C = layout_.ColorSwitch_gc(oSetups->getLayout()->EingCaptionPanelColor_gc, QStringLiteral("Menu"),
                                          QStringLiteral("ItemHighlight"));
  const TColor background = oSetups->HintergrundColor_gc(false);
  TvqGradient* upper = verticalGradient(f, T, alTop);
  TvqGradient* lower = verticalGradient(f, T, alClient);
  // For a full page both gradients stay invisible, and the inner panel, which fills the same area,
  // gives the title its look. The plain band shows them as a narrow upper strip and a lower part
  // taking the rest.
  if (vollseite) {
    upper->SetHeight(T->Height() / 2);
    upper->SetStartColor(lighter(background, 40));
    upper->SetEndColor(lighter(background, 10));
    upper->SetVisible(false);
    lower->SetHeight(T->Height() / 2);
    lower->SetStartColor(background);
    lower->SetEndColor(lighter(background, 10));
    lower->SetVisible(false);
  } else {
    upper->SetHeight(hUnits(f, 13));
    upper->SetEndColor(lighter(C, 25));
    upper->SetStartColor(lighter(C, 80));
    upper->SetTop(hUnits(f, 10));
    lower->SetHeight(hUnits(f, 26));
    lower->SetEndColor(lighter(C, 40));
    lower->SetStartColor(lighter(darker(C, 0.1f), 40));
  }

  auto* L = new TLabel(f);
  LastGradientLabel.reset(L);
  // seFont is left out so that an active style does not replace the font colour chosen by
  // titleFontColour.
  L->SetStyleElements(seClient | seBorder);
  L->SetParent(labelParent);
  L->SetTransparent(true);

  // A plain band looks for its title in this order: the component lCaption1, then the child panels
  // whose first control is a label, up to the first text that is not empty. The window's caption
  // is the last resort.
  if (!vollseite) {
    if (auto* named = dynamic_cast<TLabel*>(f->FindComponent(QStringLiteral("lCaption1"))))
      title = named->Caption();
    if (title.isEmpty()) {
      for (TControl* child : T->controls()) {
        auto* panel = dynamic_cast<TPanel*>(child);
        if (!panel) continue;
        if (panel->ControlCount() > 0)
          if (auto* label = dynamic_cast<TLabel*>(panel->Controls(0))) title = label->Caption();
        if (!title.isEmpty()) break;
      }
    }
  }
  if (title.isEmpty()) title = f->Caption();
  // Must come after the caption has been read as a possible title. It is cleared even when the
  // title came from a label, so that the text does not stand in both places.
  if (!bigpages && !vollseite) f->SetCaption(QString());

  L->SetLeft(bigpages ? wUnits(f, 20) : p ? wUnits(f, 16) : wUnits(f, 20));
  L->SetTop(hUnits(f, 8));
  const int size = rnd(oSetups->GetFontsize() * 1.5);
  // The plain band divides the font scaling of the settings out of the size again. The size for a
  // full page is only provisional and is replaced further down.
  L->Font()->SetSize(vollseite ? fontUnits(f, size) : rnd(fontUnits(f, size) / oSetups->getFontSkalFaktor()));
  L->Font()->SetStyle(0);
  L->Font()->SetName(oSetups->GetFontNameUI());
  // PagesSetCaption finds the titles it may change by this name prefix, so both places must keep
  // the same text.
  if (titelwechselbar) L->SetName(QStringLiteral("lCaption1l") + T->Name());

  if (vollseite) {
    auto* image = new TImage(f);
    auto* vimage = new TVirtualImage(f);
    const QString upperTitle = title.toUpper();
    // The title is passed in capitals because the picture table is compared that way. A title
    // without a matching row leaves the picture's name unset.
    layout_.titlePictures().SetTitelBildNachCaption(image, vimage, upperTitle);
    vimage->SetParent(inner);
    vimage->SetProportional(true);
    vimage->SetCenter(true);
    placeTitlePicture(f, vimage, T->Height());
    vimage->SetImageCollection(oProgrammFkt ? oProgrammFkt->imagecollectionrechts() : nullptr);
    L->Font()->SetName(oSetups->GetFontNameLight());
    L->Font()->SetSize(bigTitleFontSize(f));
    L->SetTop(T->Height() - L->Height() - hUnits(f, 2));
    L->SetLeft(wUnits(f, 16) + vimage->Left() + vimage->Width());
    L->SetCaption(upperTitle);
    // Centres picture and label as a pair, replacing the left positions set above. It needs the
    // final font and caption, since it reads the label's width.
    layout_.titlePictures().TitelPanelOnResize(inner);
    // The label is centred on the picture's height: a picture 60 high at top 20 and a label 30
    // high give (60 - 30) / 2 + 20 = 35. Without a picture height the whole panel counts.
    L->SetTop(vimage->Height() > 0 ? (vimage->Height() - L->Height()) / 2 + vimage->Top()
                                   : (T->Height() - L->Height()) / 2);
  } else {
    L->SetCaption(title);
  }
  titleFontColour(L, T);
}

void TitleBands::ChangeTitelGradientLabel(TvqForm* f, TLabel* label, const QString& acaption) const {
  if (!label || !label->Parent()) return;
  TWinControl* R = label->Parent();
  // A label on the inner panel of a full-page title leads to the outer panel, which carries the
  // height; the inner one only fills it.
  if (R->Align() == alClient && dynamic_cast<TPanel*>(R->Parent())) R = R->Parent();
  const int t = fullPageTitleHeight(f, 100);
  R->SetHeight(hUnits(f, t));
  label->SetCaption(acaption.isEmpty() ? f->Caption() : acaption);
  label->SetLeft(wUnits(f, 16));
  label->SetTop(hUnits(f, 8));
  label->Font()->SetSize(fontUnits(f, rnd(oSetups->GetFontsize() * 1.5)));

  TWinControl* holder = label->Parent();
  auto* vimage = lastChild<TVirtualImage>(holder);
  auto* image = lastChild<TImage>(holder);
  // The picture is sought beside the label, not on the outer panel. A virtual image goes before a
  // plain one, and with neither the label starts at the left margin.
  TControl* picture = vimage ? static_cast<TControl*>(vimage) : image;
  if (vimage) {
    placeTitlePicture(f, vimage, R->Height());
  } else if (image) {
    const int pictureHeight = image->Picture()->Height();
    image->SetTop(image->Picture()->Empty() ? 0 : hUnits(f, (t - pictureHeight) / 2));
    image->SetLeft(wUnits(f, 30));
  }
  label->Font()->SetSize(bigTitleFontSize(f));
  label->SetTop(R->Height() - label->Height() - hUnits(f, 2));
  label->SetLeft(wUnits(f, 16) + (picture ? picture->Left() + picture->Width() : 0));
  label->SetCaption(label->Caption().toUpper());
  // Runs after the change to capitals, because centring uses the label's width and capitals are
  // usually wider.
  if (vimage) layout_.titlePictures().TitelPanelOnResize(holder);
  label->SetTop(vimage && vimage->Height() > 0 ? (vimage->Height() - label->Height()) / 2 + vimage->Top()
                                               : (R->Height() - label->Height()) / 2);
  titleFontColour(label, R);
}

void TitleBands::TitelLeisteNachZoomQY2(TvqForm* f, TPanel* p, bool) const {
  p->SetHeight(hUnits(f, 34));
  for (TControl* child : p->controls()) {
    if (auto* label = dynamic_cast<TLabel*>(child)) {
      label->Font()->SetSize(rnd(f->Font()->Size() * 1.2));
      label->SetAlign(alNone);
      label->SetAutoSize(false);
      const int left = wUnits(f, 24);
      // Alignment and automatic size are switched off first, as either could override these
      // bounds. The margin applies on both sides: a panel 1000 wide with a margin of 48 leaves 904
      // for the text.
      label->SetBounds(left, 0, p->Width() - 2 * left, p->Height());
      label->SetLayout(tlCenter);
      label->BringToFront();
    } else if (auto* gradient = dynamic_cast<TvqGradient*>(child)) {
      gradient->SetHeight(hUnits(f, 10));
      gradient->SendToBack();
    }
  }
  // Raising the labels again after all gradients have been handled keeps them in front, whatever
  // order the children came in.
  for (TControl* child : p->controls())
    if (dynamic_cast<TLabel*>(child)) child->BringToFront();
}

void TitleBands::ErstelleUntertitelQy5(TForm* f, TPanel* p, bool) const {
  auto* form = dynamic_cast<TvqForm*>(f);
  // Without oWinskal the design value is used unchanged. form is nullptr when f is not a TvqForm
  // and is handed on like that.
  const auto unscaled = [form](int n, bool schrift) {
    return oWinskal ? oWinskal->Wert2ScreenX(n, form, schrift, eFontFaktorNo, nullptr) : n;
  };
  const int x15 = unscaled(15, false), x10 = unscaled(10, false), s13 = unscaled(13, true);
  p->SetParentColor(true);
  p->SetBorderStyle(bsNone);
  p->SetBorderWidth(0);
  p->Font()->SetColor(darker(oSetups->getLayout()->HGColorEingFenster_gc, 60));
  // Moves the left edge in and keeps the right one: with x15 = 15, a panel at 5 and 300 wide
  // becomes 15 and 290, still ending at 305.
  if (p->Left() < x15) p->SetBounds(x15, p->Top(), p->Width() + p->Left() - x15, p->Height());
  for (TControl* child : p->controls()) {
    auto* label = dynamic_cast<TLabel*>(child);
    if (!label) continue;
    label->SetAlign(alLeft);
    label->Font()->SetSize(s13);
    label->Font()->SetStyle(0);
    // The panel grows only if it has a label, and only the first label is styled. Every further
    // call on the same panel adds x10 again.
    p->SetHeight(p->Height() + x10);
    break;
  }
}

void TitleBands::SchattenLeiste(TvqForm* f, TPanel* p, bool waagerecht, bool schalterverschieben, bool) const {
  // The controls are moved before line and shadow exist, since these become children of p too and
  // must stay at the edge.
  if (schalterverschieben) {
    for (TControl* child : p->controls()) {
      const int position = waagerecht ? child->Top() : child->Left();
      // Controls touching the edge move further than the others: one at 0 by 7 units, one at 10
      // pixels by 5.
      const int by = position < 2 ? wUnits(f, 7) : wUnits(f, 5);
      if (waagerecht)
        child->SetTop(child->Top() + by);
      else
        child->SetLeft(child->Left() + by);
    }
  }
  auto* line = new TShape(f);
  line->SetParent(p);
  line->SetAlign(waagerecht ? alTop : alLeft);
  if (waagerecht)
    line->SetHeight(1);
  else
    line->SetWidth(1);
  line->Pen()->SetColor(darker(f->Color(), 20));
  if (layout_.UseThemes()) return;
  auto* shadow = new TvqGradient(f);
  shadow->SetParent(p);
  shadow->SetAlign(waagerecht ? alTop : alLeft);
  if (waagerecht) {
    shadow->SetHeight(hUnits(f, 7));
    shadow->SetStyle(gsVertical);
  } else {
    shadow->SetWidth(wUnits(f, 7));
    shadow->SetStyle(gsHorizontal);
  }
  shadow->SetBuffered(true);
  shadow->SetDirection(gdDownRight);
  shadow->SetStepWidth(1);
  // The fade ends in the panel's own colour, so the shadow runs out without a visible edge.
  shadow->SetStartColor(darker(p->Color(), 1));
  shadow->SetEndColor(p->Color());
  // Line and shadow share one alignment; a position beyond the line's single pixel places the
  // shadow on its inner side.
  if (waagerecht)
    shadow->SetTop(hUnits(f, 10));
  else
    shadow->SetLeft(wUnits(f, 10));
}

void TitleBands::ImageLinksQy5(TForm* f, TPanel* p, bool Bild) const {
  if (layout_.UseThemes()) return;
  const int W = p->Width(), H = p->Height();
  // The wash below divides by W and H. The panel needs its size before the call, because the
  // picture is made once for that size and later only stretched.
  if (W <= 0 || H <= 0) return;
  TBitmap bitmap(W, H);
  if (Bild) {
    bitmap.Canvas()->Brush()->SetColor(p->Color());
    // The panel's colour is laid down first, so it remains when the gradient picture is not
    // available.
    bitmap.Canvas()->FillRect(QRect(0, 0, W, H));
    if (oFormBildressourcen)
      if (TImage* verlauf = oFormBildressourcen->Bild(QStringLiteral("imgverlauf")))
        bitmap.Canvas()->StretchDraw(QRect(0, 0, W, H), *verlauf->Picture());
  } else {
    QImage wash(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        // The wash is lightest towards the lower left. Both steps apply in turn to the same value:
        // a raw 20 stays 20, 50 becomes 67, and 69 becomes 86 and then 56, which produces visible
        // bands instead of an even fade.
        double v = double((W - x) * 50) / W + double(y * 70) / H;
        if (v > 20) v += 17;
        if (v > 85) v -= 30;
        wash.setPixelColor(x, y, qy::toQColor(lighter(p->Color(), static_cast<float>(v))));
      }
    bitmap.Assign(wash);
  }
  auto* image = new TImage(f);
  image->SetParent(p);
  image->SetPicture(bitmap);
  image->SetStretch(true);
  image->SetAlign(alClient);
  // Behind the panel's other controls, as a picture lies under them.
  image->SendToBack();
}
