#pragma once
// Title bands, sub-titles, shadow bars and side washes of windows, and the
// title the layout made last. A part of the layout object
// (ToLayoutBasis::titleBands()), whose colours and fonts it uses.

#include <QString>

#include "platform/widgets/component_ref.h"

class TForm;
class TLabel;
class TPanel;
class TvqForm;
class ToLayoutBasis;

class TitleBands {
 public:
  explicit TitleBands(const ToLayoutBasis& layout) : layout_(layout) {}

  // Turns p (nullptr: a new panel on f) into the window's title: a band of
  // two gradients with the title, or with vollseite a tall title with the
  // picture of its text. The window's caption moves into the band unless
  // bigpages or vollseite. tlkopf has no effect.
  void ErstelleTitelGradientenQy5(TvqForm* f, TPanel* p, bool bigpages, bool vollseite, bool mitQy5Logo,
                                  bool titelwechselbar, bool tlkopf) const;
  // A new text for a full-page title (empty: the window's caption).
  void ChangeTitelGradientLabel(TvqForm* f, TLabel* lastgradientlabel, const QString& acaption) const;
  // Fits a plain title bar to a changed zoom. zentriert has no effect.
  void TitelLeisteNachZoomQY2(TvqForm* f, TPanel* p, bool zentriert) const;
  // Styles a sub-title panel. nachuntenversetzen has no effect.
  void ErstelleUntertitelQy5(TForm* f, TPanel* p, bool nachuntenversetzen) const;
  // A separator line along the top (waagerecht) or left edge of p and,
  // without a style, a soft shadow; schalterverschieben moves p's controls
  // away from that edge. schwach has no effect.
  void SchattenLeiste(TvqForm* f, TPanel* p, bool waagerecht, bool schalterverschieben, bool schwach) const;
  // Fills a side panel with a colour wash, or with Bild the stretched
  // gradient picture.
  void ImageLinksQy5(TForm* f, TPanel* p, bool Bild) const;
  // The panel and the label of the most recent title; nullptr once their
  // window is gone.
  mutable qy::ComponentRef<TPanel> LastGradientPanel;
  mutable qy::ComponentRef<TLabel> LastGradientLabel;

 private:
  const ToLayoutBasis& layout_;
};
