#pragma once
// Title pictures and their centring, page captions, grouped list items,
// button image names and overview panels; the splitter grips and access
// key marks, which this program does not show. A part of the layout
// object (ToLayoutBasis::titlePictures()), whose colours it uses.

#include <QRect>
#include <QString>

#include "platform/widgets/list_items.h"

class TControl;
class TForm;
class TImage;
class TObject;
class TVirtualImage;
class TWinControl;
class TvqPaintBtnPanel;
class ToLayoutBasis;

class TitlePictures {
 public:
  explicit TitlePictures(const ToLayoutBasis& layout) : layout_(layout) {}

  // Gives the virtual image the picture of a title text (in capitals).
  void SetTitelBildNachCaption(TImage* image, TVirtualImage* vimage, const QString& caption) const;
  // Centres the title picture and text in panel p; its OnResize handler.
  void TitelPanelOnResize(TWinControl* p) const;
  // A new title text on a full-page title panel; false without picture or
  // label.
  bool paintpanelvollseiteChange(TObject* sender, const QString& caption) const;
  // Copies a page's caption into the window's caption labels.
  void PagesSetCaption(TForm* f, TWinControl* page, bool qy) const;
  // Owner drawing of grouped combo and list boxes: "(key)text" entries
  // show their text, other items are headings.
  void GruppenFeldOnDrawItem(TWinControl* Control, int Index, const QRect& Rect, TOwnerDrawState State) const;
  void GruppenFeldOnDrawItem2(TWinControl* Control, int Index, const QRect& Rect, TOwnerDrawState State) const;
  // Gives a button the host's image list and the image names of its
  // states.
  void SetBtnImagesUndName(TControl* Btn, const QString& imgname, int groesse, const QString& hotimgname,
                           const QString& pressedimgname, const QString& selectedimgname,
                           const QString& disabledimgname) const;
  void panelUebersichtInitPanel(TvqPaintBtnPanel* pUebersicht, TvqPaintBtnPanel* pUeberschrift) const;
  // Splitter grips and accelerator marks are not shown in this program.
  void panelAllUebersichtOnMouseLeave(TObject* /*sender*/) const {}
  void ZeigeSplitterAnfasser(TControl* /*f*/) const {}
  void AktualisiereSplitterAnfasser(TControl* /*f*/) const {}
  void EntferneSplitterAnfasser(TControl* /*f*/) const {}
  void ErstellePAccChars(TWinControl* /*f*/) const {}
  void EntfernePAccChars(TWinControl* /*f*/) const {}
  void ZeigePAccChars(TWinControl* /*f*/, bool /*b*/) const {}

 private:
  const ToLayoutBasis& layout_;
};
