#pragma once
// The frame of a list window in the new layout: the page pattern, the
// bottom panel with its button bar and its height by screen and scaling,
// the buttons of the bar, and the name check of the host's pictures. A
// part of the layout object (ToLayoutBasis::windowFrame()), whose colours
// and title bands it uses.

#include <QString>

class TBevel;
class TImageCollection;
class TImageList;
class TPanel;
class TvqForm;
class TvqPaintPanel;
class TWinControl;
class ToLayoutBasis;

class WindowFrame {
 public:
  explicit WindowFrame(const ToLayoutBasis& layout) : layout_(layout) {}

  // H(n) and W(n) are n height and width units of window f.

  // The frame of a list window: the page pattern on pForm (mitMuster), the
  // bevels hidden, the bottom panel's height and button bar
  // (AnpassungPanelUnten, changebtn), and the full-page title on
  // panelCalllIstoben (nullptr: a new panel). f must be given, and
  // panelbuttonsqy4 with panelunten; the others may be nullptr.
  // paneluntenheight 0 is H(120).
  void FormLayoutQy5(TBevel* bevelunten, TBevel* bevelunten2, TvqPaintPanel* panelunten, TvqPaintPanel* panelbuttonsqy4,
                     int paneluntenheight, TvqPaintPanel* pForm, TPanel* panelCalllIstoben, TvqForm* f, bool mitQy5Logo,
                     bool mitMuster, bool TLKopf) const;
  // The bottom panel's height and the button bar's place from the
  // requested height: a small window (a screen below H(900) or a scaled
  // window) takes H(80), H(140), H(150) for H(120), 170, 180; the bar is
  // V - H(45) high at H(32), or moves up to H(10) for the heights that
  // ask for it. Nil panels are skipped.
  void AnpassungPanelUnten(TvqForm* f, int paneluntenheight, TPanel* panelunten, TPanel* panelbuttonsqy4) const;
  // Restyles every library button inside tp, at any depth: the page
  // background with mitmuster, the font size (0: kept), the font colour
  // against the panel (or the layout's background), and the picture name
  // without its colour suffix for the host's pictures.
  void changebtn(TvqForm* f, TWinControl* tp, bool mitmuster, int fontsize) const;
  // The name when the collection holds it (or its part after the first
  // "\") and an image list is given; else empty.
  QString CheckImagenameRechts(TImageCollection* imagecollectionrechts, TImageList* images, const QString& name) const;

 private:
  const ToLayoutBasis& layout_;
};
