// The frame of a list window in the new layout.

#include "layout/window_frame.h"

#include <algorithm>
#include <initializer_list>

#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqpanel.h"
#include "controls/vqgrafik.h"
#include "foundation/forms/vqform.h"
#include "foundation/screen/screenoop.h"
#include "layout/vqlayout.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/virtual_image.h"

// Sets up the bottom of a list window in a fixed order: style effects off, bevels hidden, bottom
// panel and button bar sized, then patterned, then the buttons restyled, and the title band last.
// The bottom part runs only when both panels are given; the title band is made either way.
// paneluntenheight is in screen pixels already, and 0 stands for the scaled 120.
void WindowFrame::FormLayoutQy5(TBevel* bevelunten, TBevel* bevelunten2, TvqPaintPanel* panelunten,
                                TvqPaintPanel* panelbuttonsqy4, int paneluntenheight, TvqPaintPanel* pForm,
                                TPanel* panelCalllIstoben, TvqForm* f, bool mitQy5Logo, bool mitMuster,
                                bool TLKopf) const {
  const auto H = [f](int n) { return f->Wert2ScreenX(n, eFontFaktorHeight); };
  const auto W = [f](int n) { return f->Wert2ScreenX(n, eFontFaktorWidth); };
  if (paneluntenheight == 0) paneluntenheight = H(120);
  layout_.styleweg(f);
  if (mitMuster && pForm) pForm->Muster = ePaintPSeiten;
  for (TBevel* bevel : {bevelunten, bevelunten2})
    if (bevel) bevel->SetVisible(false);
  // The bottom panel comes with its button bar.
  if (panelunten && panelbuttonsqy4) {
    AnpassungPanelUnten(f, paneluntenheight, panelunten, panelbuttonsqy4);
    if (mitMuster && !TLKopf) {
      panelunten->Muster = ePaintPSeitenHell;
      panelbuttonsqy4->Muster = ePaintPSeitenHell;
    }
    // A bottom panel that sits inside another panel gets margins, and its pattern replaces the one
    // chosen above, whatever mitMuster and TLKopf say.
    if (dynamic_cast<TPanel*>(panelunten->Parent())) {
      panelbuttonsqy4->Muster = ePaintPSeiten;
      panelunten->SetAlignWithMargins(true);
      panelunten->SetMargins(QMargins(W(35), H(15), W(35), H(5)));
      panelunten->Muster = ePaintPSeiten;
    }
    changebtn(f, panelbuttonsqy4, mitMuster, 0);
  }
  layout_.titleBands().ErstelleTitelGradientenQy5(f, panelCalllIstoben, false, true, mitQy5Logo, false, TLKopf);
}

// Picks the panel height first, then places the button bar inside it. With both factors at 1 and
// the default 120, a tall screen gives a bar at top 32, height 75; a screen 800 high shrinks the
// panel to 80 and gives top 10, height 70.
void WindowFrame::AnpassungPanelUnten(TvqForm* f, int paneluntenheight, TPanel* panelunten,
                                      TPanel* panelbuttonsqy4) const {
  const auto H = [f](int n) { return f->Wert2ScreenX(n, eFontFaktorHeight); };
  const bool scaled = f->Wert2ScreenX(100, eFontFaktorWidth) != 100;
  // A scaled window counts as small even on a tall screen.
  const bool small = oScreenSS->currentheight(f) < H(900) || scaled;
  const auto oneOf = [](int v, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), v) != values.end();
  };
  int V = paneluntenheight;
  bool changed = false;

  int height = V;
  if (small) {
    // The tests read V, not height, so a height already reduced is not reduced a second time.
    if (V == H(120)) height = H(80);
    if (V == 170 || V == H(170)) height = H(140);
    if (V == 180 || V == H(180)) height = H(150);
  }
  if (height != V) {
    V = height;
    changed = true;
  }
  if (panelunten) panelunten->SetHeight(height);
  if (!panelbuttonsqy4) return;

  panelbuttonsqy4->SetHeight(V - H(45));
  panelbuttonsqy4->SetTop(H(32));
  int T = H(32);
  // Heights are matched exactly; one outside both lists, such as 125 unscaled, leaves the bar at
  // H(32).
  const bool upAlways = oneOf(V, {160, 130, H(130), 121, H(121)});
  const bool upWhenSmall = oneOf(V, {120, H(120), 170, H(170), 150, H(150), 80, H(80)});
  if (upAlways || (upWhenSmall && small)) {
    T = H(10);
    // Unscaled, 121 goes back to the lower position, but still counts as changed below: top 32,
    // height 89.
    if (!scaled && oneOf(V, {121, H(121)})) T = H(32);
    panelbuttonsqy4->SetTop(T);
    if (oneOf(V, {130, H(130), 121, H(121)})) changed = true;
  }
  // A changed height lets the bar reach the panel's bottom edge. Otherwise the H(45) deduction
  // stays: 160 on a tall screen gives top 10, height 115.
  if (changed) panelbuttonsqy4->SetHeight(V - T);
}

// Walks the whole control tree under tp. A fontsize of 0 keeps the font sizes, and only buttons
// directly on a TPanel get a new font colour.
void WindowFrame::changebtn(TvqForm* f, TWinControl* tp, bool mitmuster, int fontsize) const {
  for (TControl* control : tp->controls()) {
    if (auto* button = dynamic_cast<TvqBitBtn*>(control)) {
      if (mitmuster) button->zeigehauptuntergrund_startseiten = eButtonUntergrund_AllPseiten;
      if (fontsize > 0) button->Font()->SetSize(fontsize);
      // The caption reads on the panel's colour, which is what shows
      // behind the button: the pattern painter paints no page under it.
      if (dynamic_cast<TPanel*>(tp)) button->Font()->SetColor(oGrafik->GetColorSchwarzWeiss_gc(tp->Color(), 0));
      // This comes after the font colour is set, because SetzeBtnBildname chooses the picture name
      // by that colour.
      if (button->NamedImages()) {
        QString name = button->ImageNames().Image;
        const QString before = name;
        // Strips the colour and state endings to get the base name: "save_k_weiss" becomes "save",
        // then "Schalter\save".
        for (const char* suffix : {"_b_weiss", "_b_schwarz", "_k_weiss", "_k_schwarz", "_n"})
          name.remove(QLatin1StringView(suffix));
        if (name != before) name.prepend(QStringLiteral("Schalter\\"));
        if (!name.isEmpty()) layout_.SetzeBtnBildname(f, button, name, 32);
        // The name is read again here, since the call above may have changed it.
        if (mitmuster && button->Layout() == blGlyphTop && !button->ImageNames().Image.isEmpty())
          button->SetSpacing(f->Wert2ScreenX(12, eFontFaktorHeight));
      }
    }
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) changebtn(f, windowed, mitmuster, fontsize);
  }
}

// Answers name unchanged when the collection holds it, with or without the part up to the first
// backslash, so "Schalter\save" also matches an entry "save". Without a collection, a match or an
// image list the answer is empty.
QString WindowFrame::CheckImagenameRechts(TImageCollection* imagecollectionrechts, TImageList* images,
                                          const QString& name) const {
  if (!imagecollectionrechts) return QString();
  const qsizetype slash = name.indexOf(u'\\');
  const bool held = imagecollectionrechts->Contains(name) ||
                    (slash >= 0 && imagecollectionrechts->Contains(name.mid(slash + 1)));
  // The layer's image lists hold no names: a list given takes the name.
  return held && images ? name : QString();
}
