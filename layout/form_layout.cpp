// The layout every window gets when it is created: the settings' colours
// and font, and a fixed treatment of the panels and labels that the window
// names for it ("panelCaption", "panelAllgemein", "panelbuttonsqy4", tag
// 10004, ...), then the fonts of FormQy4.

#include "controls/buttons/zevbtn.h"
#include "controls/vqgrafik.h"
#include "foundation/forms/vqform.h"
#include "foundation/program_hooks.h"
#include "foundation/strings/vqstrings.h"
#include "layout/colour_steps.h"
#include "layout/vqlayout.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_box.h"
#include "settings/setups.h"

namespace {

using qy::layout::contrastColour;
using qy::layout::darker;
using qy::layout::lighter;


// The button-bar look of a panel: the style paints its font and border,
// the colour is the style's button colour (else its own).
void buttonBarColours(const ToLayoutBasis& layout, TPanel* P, bool parentColor) {
  // The client element is left out, so the background shows the panel's own colour set below.
  P->SetStyleElements(seFont | seBorder);
  // Has to come before the colour is read and set, so that the explicit colour has the last word.
  P->SetParentColor(parentColor);
  P->SetColor(layout.ColorSwitch_gc(P->Color(), QStringLiteral("Button"), QStringLiteral("Hintergrund")));
}

}  // namespace

// Colours the window first, then treats each component by its name, tag or type, and finally hands
// over to FormQy4, whose result it returns. The last parameter is not used.
bool ToLayoutBasis::FormLayout(TvqForm* f, bool mitscaleall, bool) const {
  qy::traceLine(QStringLiteral("ToLayoutBasis.FormLayout in"));
  const ToSetupLayout& settings = *oSetups->getLayout();
  const bool qy5 = layoutQy5();
  const bool themes = UseThemes();
  const QString fontName = oSetups->GetFontName();
  // Both turn design units into pixels of this window, h by its height factor and w by its width
  // factor.
  const auto h = [f](int n) { return f->Wert2ScreenX(n, eFontFaktorHeight); };
  const auto w = [f](int n) { return f->Wert2ScreenX(n, eFontFaktorWidth); };
  // The contrast option makes a control's text bold; a text the window
  // writes in bold (a message's heading) stays bold without it.
  const auto contrastKeepingBold = [this](TFont* font) {
    const bool bold = font->Style() & fsBold;
    CheckStyleKontrast(font);
    if (bold) font->SetStyle(font->Style() | fsBold);
  };

  styleweg(f);
  f->SetColor(settings.HGColorEingFenster_gc);
  f->Font()->SetName(fontName);
  CheckStyleKontrast(f->Font());
  if (themes) f->SetColor(ColorSwitch_gc(f->Color(), QStringLiteral("Panel"), QStringLiteral("Hintergrund")));
  f->Font()->SetColor(contrastColour(settings.HGColorEingFenster_gc));

  // The content scroll box around a content panel P: it scrolls by the
  // wheel, P grows with its content.
  const auto wrapInScrollBox = [&](TPanel* P) {
    if (!themes) P->SetStyleName(QStringLiteral("Windows"));
    // The window owns the box and frees it. That also adds it to the component list the loop below
    // is walking.
    auto* box = new TScrollBox(f);
    f->Form_scrollboxInhalt = box;
    // The box takes the panel's place in its parent. This must happen before the panel moves into
    // the box, as its Parent() is the box from then on.
    box->SetParent(P->Parent());
    if (qy5) {
      box->SetParentColor(false);
      box->SetColor(P->Color());
    } else {
      box->SetParentColor(true);
    }
    box->SetBorderStyle(bsNone);
    box->SetAlign(alClient);
    // The handler holds on to this layout object, which therefore has to live as long as the
    // window can receive wheel events.
    box->OnMouseWheel = [this](TObject* sender, TShiftState shift, int delta, QPoint at, bool& handled) {
      ScrollBoxMouseWheel(sender, shift, delta, at, handled);
    };
    box->VertScrollBar()->SetTracking(true);
    box->HorzScrollBar()->SetTracking(true);
    box->VertScrollBar()->SetIncrement(30);
    box->HorzScrollBar()->SetIncrement(50);
    // The bars stay hidden, but their increments and tracking are set all the same.
    box->VertScrollBar()->SetVisible(false);
    box->HorzScrollBar()->SetVisible(false);
    if (!themes) box->SetStyleElements(seBorder);
    P->SetParent(box);
    // Replaces any client alignment. Aligned to the top, the panel can get its height from its
    // content through the auto size below; filling the box, it would be held to the box's height
    // and there would be nothing to scroll.
    P->SetAlign(alTop);
    if (!qy5) {
      P->SetAlignWithMargins(true);
      P->SetMargins(QMargins(w(8), 0, w(8), 0));
      // The present padding is read first, so that only the bottom edge changes.
      QMargins padding = P->Padding();
      padding.setBottom(h(2));
      P->SetPadding(padding);
    }
    P->SetAutoSize(true);
  };

  // The controls the rules create (title labels, scroll boxes) are not
  // visited themselves.
  const int count = f->ComponentCount();
  for (int i = 0; i < count; ++i) {
    TComponent* X = f->Components(i);
    if (auto* P = dynamic_cast<TPanel*>(X)) {
      const QString name = P->Name();
      const QString lower = oStrings->AnsiLowerCase(name);
      // An empty font name in the settings leaves the panel's font as it is.
      if (!fontName.isEmpty()) P->Font()->SetName(fontName);
      contrastKeepingBold(P->Font());
      if (name == QStringLiteral("panelAllgemein") || P->Tag() == 10010) {
        P->SetColor(settings.EingPanelColor_gc);
        P->Font()->SetColor(settings.EingSchriftColor_gc);
        // Cuts the tie to the parent's font, so that the entry text colour just set is not
        // replaced by a later change there.
        P->SetParentFont(false);
        // Lasts only in windows that have their own scroll box; wrapping the panel aligns it to
        // the top again.
        if (qy5) P->SetAlign(alClient);
        if (!f->Form_HatScrollbox) wrapInScrollBox(P);
        P->Update();
      }
      // The name counts in both layouts, tag 10004 only in the Qy5 layout.
      if (name == QStringLiteral("panelCaption2") || (P->Tag() == 10004 && qy5)) {
        P->SetColor(darker(settings.EingPanelColor_gc, 10));
        // Measured against the darkened colour just set, so the two lines cannot be swapped.
        P->Font()->SetColor(contrastColour(P->Color()));
        if (qy5) titleBands().ErstelleUntertitelQy5(f, P, true);
        P->Update();
      }
      if (name == QStringLiteral("panelCaptions")) {
        P->SetColor(settings.EingPanelColor_gc);
        P->SetAlign(alTop);
        if (!qy5) {
          P->SetAlignWithMargins(true);
          P->SetMargins(QMargins(w(8), h(8), w(8), 0));
        }
      }
      if (name == QStringLiteral("panelCaption") && qy5)
        titleBands().ErstelleTitelGradientenQy5(f, P, false, false, true, false, false);
      if (name == QStringLiteral("panelCaption1")) {
        P->SetColor(settings.EingCaptionPanelColor_gc);
        // The Qy5 layout hides this caption panel, while the other layout shows it in the caption
        // colour.
        if (qy5) P->SetVisible(false);
      }
      // The button panels are compared in lower case, so their spelling may vary between windows;
      // the caption panels above must match exactly.
      if (lower == QStringLiteral("panelbuttonsqy3")) P->SetVisible(false);
      // Applies only directly inside the button bar, so that the inner panel matches the bar. The
      // parent is tested before its name is read.
      if (lower == QStringLiteral("panelschalter") && P->Parent() &&
          oStrings->AnsiLowerCase(P->Parent()->Name()) == QStringLiteral("panelbuttonsqy4"))
        buttonBarColours(*this, P, !themes);
      if (lower == QStringLiteral("panelbuttonsqy4")) {
        P->SetAlign(alBottom);
        P->SetVisible(true);
        P->SetParentFont(false);
        if (qy5) {
          // A minimum and not a fixed height: where h(57) gives 57 pixels, a bar of 40 grows to 57
          // and one of 70 stays.
          if (P->Height() < h(57)) P->SetHeight(h(57));
          if (themes) titleBands().SchattenLeiste(f, P, true, true, false);
        }
        buttonBarColours(*this, P, !themes);
        f->Form_BottomBorderColor = 0;
      }
      // Unlike the bar above, this panel is changed only while themes are in use, and it never
      // takes its parent's colour.
      if (lower == QStringLiteral("panelbuttons") && themes) buttonBarColours(*this, P, false);
    } else if (auto* L = dynamic_cast<TLabel*>(X)) {
      if (!fontName.isEmpty()) L->Font()->SetName(fontName);
      contrastKeepingBold(L->Font());
      // Uses the same settings colour that panelCaption1 is filled with, so the caption stays
      // readable on it.
      if (L->Name() == QStringLiteral("lCaption1")) L->Font()->SetColor(contrastColour(settings.EingCaptionPanelColor_gc));
      // Labels directly in a subtitle panel, moved to its left edge. This comes after the rule for
      // lCaption1 and wins where both apply.
      if (qy5 && L->Parent() && L->Parent()->Tag() == 10004 && dynamic_cast<TPanel*>(L->Parent())) {
        L->Font()->SetColor(darker(settings.HGColorEingFenster_gc, 60));
        L->SetLeft(0);
      }
    } else if (auto* zev = dynamic_cast<TZevBtn*>(X)) {
      zev->zevcolor = settings.SchalterColor_gc;
    } else if (auto* button = dynamic_cast<TButton*>(X); button && button->Default()) {
      // Puts the default button first in the tab order of its parent. If several buttons there are
      // marked as default, the one visited last comes first.
      button->SetTabOrder(0);
    }
  }

  // Runs last because it collects the components anew and so also reaches the title labels and
  // scroll boxes created above. The result is true only if mitscaleall was asked for and the
  // scaling of the form reports success.
  const bool result = FormQy4(f, true, mitscaleall, true, nullptr);
  qy::traceLine(QStringLiteral("ToLayoutBasis.FormLayout out"));
  return result;
}
