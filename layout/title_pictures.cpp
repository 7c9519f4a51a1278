// Title pictures, page captions, grouped list items and button image
// names.

#include "layout/title_pictures.h"

#include <cmath>

#include "controls/panels/vqpaintbtnpanel.h"
#include "controls/vqgrafik.h"
#include "foundation/forms/vqform.h"
#include "foundation/program_hooks.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/text/cp1252.h"
#include "layout/vqlayout.h"
#include "platform/widgets/button.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/virtual_image.h"
#include "settings/setups.h"

namespace {

// The pictures of titles: the title text (compared in capitals), whether
// it must equal or only contain it, and the picture's name. Every row that
// matches sets the picture, so a later one wins.
struct TitlePictureRow {
  const char* text;
  bool equal;
  const char* picture;
};
constexpr TitlePictureRow kTitlePictures[] = {
    {"Contest-Logs", true, "Caption\\caption-Contest"},
};

// The title's picture and label among p's children: the last virtual
// image, image and label (a child counts for the first of these it is).
struct TitleParts {
  // The virtual image if there is one, otherwise the plain image; nullptr without either. The
  // pointers refer to children of the panel and own nothing.
  TControl* picture = nullptr;
  TVirtualImage* vimage = nullptr;
  TLabel* label = nullptr;
};

TitleParts titleParts(TWinControl* p) {
  TImage* image = nullptr;
  TitleParts parts;
  for (TControl* child : p->controls()) {
    if (auto* v = dynamic_cast<TVirtualImage*>(child))
      parts.vimage = v;
    else if (auto* i = dynamic_cast<TImage*>(child))
      image = i;
    else if (auto* l = dynamic_cast<TLabel*>(child))
      parts.label = l;
  }
  // A virtual image wins over a plain one even when the plain one comes later among the children.
  parts.picture = parts.vimage ? static_cast<TControl*>(parts.vimage) : image;
  return parts;
}

// Picture and label side by side, w(30) apart, centred in p.
void centreTitle(const TitleParts& parts, TWinControl* p, TvqForm* form) {
  // Without a scaling form the gap is 30 pixels.
  const int gap = form ? form->Wert2ScreenX(30, eFontFaktorWidth) : 30;
  const int total = gap + parts.picture->Width() + parts.label->Width();
  // Both parts must exist. With a client width of 1000, a gap of 30, a picture of 60 and a label
  // of 310, the total is 400, the picture starts at 300 and the label at 390. If the pair is wider
  // than the panel, the picture starts left of its edge.
  parts.picture->SetLeft((p->ClientWidth() - total) / 2);
  parts.label->SetLeft(parts.picture->Left() + parts.picture->Width() + gap);
}

// Climbs the chain of owners, not parents, starting above c, so c itself is not considered.
// Returns nullptr when no owner is a TvqForm.
TvqForm* ownerForm(const TComponent* c) {
  for (TComponent* owner = c ? c->Owner() : nullptr; owner; owner = owner->Owner())
    if (auto* form = dynamic_cast<TvqForm*>(owner)) return form;
  return nullptr;
}

// The last caption found under the caption containers (tag 10013) of a
// page: entry panels tagged 10001 holding caption controls tagged 10003.
QString pageCaption(TWinControl* page) {
  // Searches depth first and stops at the first branch that yields a text. Inside one container
  // the last caption counts, even if it is empty.
  QString found;
  for (TControl* child : page->controls()) {
    if (child->Tag() == 10013) {
      if (auto* container = dynamic_cast<TWinControl*>(child))
        for (TControl* entry : container->controls())
          if (entry->Tag() == 10001)
            if (auto* entryPanel = dynamic_cast<TWinControl*>(entry))
              for (TControl* caption : entryPanel->controls())
                if (caption->Tag() == 10003) found = caption->Caption();
    } else if (auto* windowed = dynamic_cast<TWinControl*>(child)) {
      // Overwriting found loses nothing, as the loop ends as soon as it holds a text.
      found = pageCaption(windowed);
    }
    if (!found.isEmpty()) break;
  }
  return found;
}

// The design value n of the main scaling form, across or down.
int mainUnits(int n, enumFontFaktor e) {
  // The drawing handlers are given no form, so the main form's scaling is used; without one, n is
  // taken as pixels.
  TvqForm* haupt = oProgrammFkt ? oProgrammFkt->GetHauptSkalForm() : nullptr;
  return haupt ? haupt->Wert2ScreenX(n, e) : n;
}

// A bracket decides the kind of item: "Logs" is a heading, "(12)Contest" an entry shown as
// "Contest". An entry without a closing bracket is shown whole, since indexOf gives -1 and the
// text is then taken from 0.
bool isHeading(const QString& item) { return !item.contains(QLatin1Char('(')); }
QString entryText(const QString& item) { return item.mid(item.indexOf(QLatin1Char(')')) + 1); }

// Gives nullptr for controls other than combo and list boxes, which makes the drawing handler
// leave them alone.
TStrings* itemsOf(TWinControl* control) {
  if (auto* combo = dynamic_cast<TComboBox*>(control)) return combo->Items();
  if (auto* list = dynamic_cast<TListBox*>(control)) return list->Items();
  return nullptr;
}

}  // namespace

// Only the table's text is put into capitals here, so callers must pass caption in capitals:
// "CONTEST-LOGS" matches, "Contest-Logs" does not. Without a match the picture keeps its present
// name.
void TitlePictures::SetTitelBildNachCaption(TImage*, TVirtualImage* vimage, const QString& caption) const {
  if (!vimage) return;
  for (const TitlePictureRow& row : kTitlePictures) {
    const QString text = oStrings->AnsiUpperCase(QString::fromUtf8(row.text));
    if (row.equal ? caption == text : caption.contains(text)) vimage->SetImageName(QString::fromUtf8(row.picture));
  }
}

void TitlePictures::TitelPanelOnResize(TWinControl* p) const {
  const TitleParts parts = titleParts(p);
  // Lets this run as a resize handler while the title is still being built and one of the two
  // parts is not there yet.
  if (!parts.picture || !parts.label) return;
  centreTitle(parts, p, ownerForm(p));
}

// Returns true only when sender is a panel with both a picture and a label, that is, when the
// title has really been changed.
bool TitlePictures::paintpanelvollseiteChange(TObject* sender, const QString& caption) const {
  auto* panel = dynamic_cast<TWinControl*>(sender);
  if (!panel) return false;
  const TitleParts parts = titleParts(panel);
  if (!parts.picture || !parts.label) return false;
  const QString upper = oStrings->AnsiUpperCase(caption);
  parts.label->SetCaption(upper);
  if (parts.vimage) SetTitelBildNachCaption(nullptr, parts.vimage, upper);
  // Comes after the new caption, because the label's width decides where both parts go.
  centreTitle(parts, panel, ownerForm(panel));
  return true;
}

void TitlePictures::PagesSetCaption(TForm* f, TWinControl* page, bool qy) const {
  // With qy the titles are updated in every layout, otherwise only when layoutTL5 holds.
  if (!qy && !layout_.layoutTL5()) return;
  const QString caption = qy::cp1252::decode(qy::cp1252::encode(pageCaption(page)));
  // A page without a caption leaves the titles as they are instead of emptying them.
  if (caption.isEmpty()) return;
  for (int i = 0; i < f->ComponentCount(); ++i) {
    TComponent* component = f->Components(i);
    // Matches the labels that ErstelleTitelGradientenQy5 names when titelwechselbar is set. A
    // component called just lCaption1 does not match. The search covers what f owns, at whatever
    // depth it is shown.
    if (!component->Name().startsWith(QStringLiteral("lCaption1l"))) continue;
    if (auto* control = dynamic_cast<TControl*>(component)) control->SetCaption(caption);
  }
}

void TitlePictures::GruppenFeldOnDrawItem(TWinControl* Control, int Index, const QRect& Rect, TOwnerDrawState) const {
  TStrings* items = itemsOf(Control);
  if (!items) return;
  const int d = dynamic_cast<TComboBox*>(Control) ? mainUnits(5, eFontFaktorWidth) : mainUnits(10, eFontFaktorWidth);
  const QString item = items->Strings(Index);
  TCanvas* canvas = Control->Canvas();
  // Only headings get their own colours; entries keep those already set on the canvas, such as the
  // ones for a selected item. The brush must be set before FillRect, which paints the background
  // with it.
  if (isHeading(item)) {
    canvas->Brush()->SetColor(layout_.eFarbNrFarbe(eFarbNrQSO, eFarbNrBereichDunkel));
    canvas->Font()->SetColor(oGrafik->GetColorSchwarzWeiss_gc(canvas->Brush()->Color(), 0));
  }
  canvas->FillRect(Rect);
  if (!isHeading(item)) {
    canvas->TextOut(Rect.left() + d, Rect.top(), entryText(item));
    return;
  }
  const int size = canvas->Font()->Size();
  // A heading is drawn at 80 % of the font size, 10 becoming 8, and 3 units lower to balance the
  // smaller letters. The size is put back afterwards because the canvas also serves the following
  // items.
  canvas->Font()->SetSize(static_cast<int>(std::nearbyint(size * 0.8)));
  canvas->TextOut(Rect.left() + d, Rect.top() + mainUnits(3, eFontFaktorHeight), oStrings->AnsiUpperCase(item));
  canvas->Font()->SetSize(size);
}

// Differs from GruppenFeldOnDrawItem in that it serves list boxes only and draws headings in
// black, at full size and as written.
void TitlePictures::GruppenFeldOnDrawItem2(TWinControl* Control, int Index, const QRect& Rect, TOwnerDrawState) const {
  auto* list = dynamic_cast<TListBox*>(Control);
  if (!list) return;
  const QString item = list->Items()->Strings(Index);
  TCanvas* canvas = Control->Canvas();
  if (isHeading(item)) {
    canvas->Brush()->SetColor(layout_.eFarbNrFarbe(eFarbNrQSO, eFarbNrBereichDunkel));
    canvas->Font()->SetColor(clBlack);
  }
  canvas->FillRect(Rect);
  canvas->TextOut(Rect.left() + mainUnits(10, eFontFaktorWidth), Rect.top(),
                  isHeading(item) ? item : entryText(item));
}

void TitlePictures::SetBtnImagesUndName(TControl* Btn, const QString& imgname, int groesse, const QString& hotimgname,
                                        const QString& pressedimgname, const QString& selectedimgname,
                                        const QString& disabledimgname) const {
  if (!Btn || !oProgrammFkt) return;
  auto* form = dynamic_cast<TvqForm*>(GetParentForm(Btn));
  // A button on a window without scaling uses the main form, whose scaling then determines the
  // size of the image list.
  if (!form) form = oProgrammFkt->GetHauptSkalForm();
  if (!form) return;
  TImageList* list = oProgrammFkt->GetImageListRechts(form, groesse, eFontFaktorHeight);
  // Empty optional names stay empty and are not looked up; imgname is looked up in any case.
  const auto checked = [list](const QString& name) {
    return name.isEmpty() ? name : oProgrammFkt->CheckImagenameRechts(list, name);
  };
  const TImageNames names{oProgrammFkt->CheckImagenameRechts(list, imgname), checked(hotimgname),
                          checked(pressedimgname), checked(selectedimgname), checked(disabledimgname)};
  const auto apply = [&](auto* button) {
    // The old names belong to the old list. Clearing them makes the comparison below see a
    // difference, so the names are set again for the new list even if their text is the same.
    if (button->NamedImages() != list) {
      button->SetNamedImages(list);
      button->SetImageNames(TImageNames{});
    }
    // Names that have not changed are not set again, which makes repeated calls cheap.
    if (button->ImageNames() != names) button->SetImageNames(names);
  };
  if (auto* speed = dynamic_cast<TSpeedButton*>(Btn)) apply(speed);
  if (auto* button = dynamic_cast<TButton*>(Btn)) apply(button);
}

void TitlePictures::panelUebersichtInitPanel(TvqPaintBtnPanel* pUebersicht, TvqPaintBtnPanel* pUeberschrift) const {
  pUebersicht->SetBtnMuster(ePaintBtnUebersichtGross);
  pUeberschrift->SetBtnMuster(ePaintBtnUebersichtUeberschrift);
}
