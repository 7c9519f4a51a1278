// Fonts after a zoom, the wheel of the content scroll boxes, the overflow
// of a main-menu bar, the list panel's grid fonts and the font dialog.

#include <memory>

#include "controls/panels/browser_data_grid.h"
#include "controls/panels/vqbrow.h"
#include "foundation/forms/vqform.h"
#include "foundation/program_hooks.h"
#include "layout/vqlayout.h"
#include "platform/widgets/button.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/font_dialog.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/scroll_box.h"
#include "platform/widgets/speed_button.h"
#include "settings/setups.h"

namespace {

// A menu text as the overflow rule compares it: without "&", trimmed.
QString plainMenuText(const QString& text) { return QString(text).remove(QLatin1Char('&')).trimmed(); }

// The overflow button is recognised by this caption alone; a menu bar whose last entry reads
// otherwise is never adjusted.
const QString kOverflowEntry = QStringLiteral("•••");

}  // namespace

// Works down the tree from tw and gives the handled kinds of control the font size of f. The
// control ausser is left out with everything below it, and so are the children of kinds not named
// here.
void ToLayoutBasis::AnpassungFontsizeNachZoom(TForm* f, TWinControl* tw, TControl* ausser) const {
  if (tw == ausser) return;
  const auto takeFont = [this, f](TControl* c, bool withName) {
    // A control that follows its parent's font is not touched; it changes along with the parent.
    if (c->ParentFont()) return;
    c->Font()->SetSize(f->Font()->Size());
    if (withName) c->Font()->SetName(f->Font()->Name());
    CheckStyleKontrast(c->Font());
  };
  for (TControl* c : tw->controls()) {
    if (c == ausser) continue;
    if (dynamic_cast<TLabel*>(c) || dynamic_cast<TButton*>(c) || dynamic_cast<TSpeedButton*>(c)) {
      const QString name = c->Font()->Name();
      // In these two fonts the characters are symbols. Another font name would turn them into
      // letters or empty boxes, so only the size follows.
      takeFont(c, name != QStringLiteral("Segoe MDL2 Assets") && name != QStringLiteral("Symbol"));
    } else if (auto* edit = dynamic_cast<TEdit*>(c)) {
      takeFont(c, true);
      // The edit's height follows its new font.
      const bool autoSize = edit->AutoSize();
      // Switching AutoSize on forces the new height; the old setting is then restored, so an edit
      // of fixed height can be sized by hand again.
      edit->SetAutoSize(true);
      edit->SetAutoSize(autoSize);
    } else if (dynamic_cast<TCheckBox*>(c) || dynamic_cast<TRadioButton*>(c) || dynamic_cast<TListBox*>(c) ||
               dynamic_cast<TComboBox*>(c)) {
      takeFont(c, true);
    } else if (auto* brow = dynamic_cast<TvqBrow*>(c)) {
      // The children are done before ScaleBrow, which then works on the new fonts. The data grid's
      // font name comes from the settings, not from f, and an FScale of 0 counts as 1.
      AnpassungFontsizeNachZoom(f, brow, ausser);
      if (brow->BrowDBGrid) brow->BrowDBGrid->Font()->SetName(oSetups->GetFontName());
      brow->ScaleBrow(brow->FScale == 0 ? 1 : brow->FScale);
    } else if (dynamic_cast<TPanel*>(c) || dynamic_cast<TScrollBox*>(c) || dynamic_cast<TPageControl*>(c) ||
               dynamic_cast<TTabSheet*>(c)) {
      takeFont(c, true);
      AnpassungFontsizeNachZoom(f, static_cast<TWinControl*>(c), ausser);
    }
  }
}

void ToLayoutBasis::ScrollBoxMouseWheel(TObject* sender, TShiftState, int WheelDelta, QPoint, bool& Handled) const {
  if (auto* box = dynamic_cast<TScrollBox*>(sender)) {
    TControlScrollBar* bar = box->VertScrollBar();
    TvqForm* haupt = oProgrammFkt ? oProgrammFkt->GetHauptSkalForm() : nullptr;
    // The increment is scaled like the main window; without a main window it is used as it is.
    const int step = haupt ? haupt->Wert2ScreenX(bar->Increment(), eFontFaktorHeight) : bar->Increment();
    // Only the direction counts: a delta of 120 and one of 240 both move up by one step, and 0
    // moves nothing.
    const int sign = (WheelDelta > 0) - (WheelDelta < 0);
    bar->SetPosition(bar->Position() - sign * step);
  }
  // Set for any sender, also when it is no scroll box, so the event counts as dealt with.
  Handled = true;
}

// Hides the entries that no longer fit and shows their counterparts in the overflow menu. With
// three entries 100 wide and a maxwidth of 250 the sums are 100, 200 and 300, so the third is
// hidden and the overflow button appears.
void ToLayoutBasis::HauptmenueBarOnResize(TActionManager* ActionManager, int maxwidth, TvqForm*) const {
  if (!ActionManager || ActionManager->ActionBars.isEmpty()) return;
  const QList<TActionClientItem>& items = ActionManager->ActionBars.constFirst();
  if (items.isEmpty()) return;
  const TActionClientItem& overflow = items.constLast();
  if (!overflow.Control || overflow.Control->Caption().trimmed() != kOverflowEntry) return;
  int sum = 0;
  for (qsizetype i = 0; i + 1 < items.size(); ++i) {
    TControl* control = items[i].Control;
    if (!control) continue;
    // Entries already hidden are counted too, so the sum never shrinks and the last pass decides
    // whether the overflow button shows.
    sum += control->Width();
    control->SetVisible(sum < maxwidth);
    overflow.Control->SetVisible(sum >= maxwidth);
    // Only the text ties an entry to its overflow counterpart; renaming one without the other
    // breaks the pair.
    const QString text = plainMenuText(control->Caption());
    for (TMenuItem* sub : overflow.Items)
      if (plainMenuText(sub->Caption()) == text) sub->SetVisible(!control->Visible());
  }
}

void ToLayoutBasis::ResetBrowFontsizealt(TvqBrow* brow, bool mitRow) const {
  // The data grid of the layer draws its columns in its own font, which
  // keeps the canvas font's size.
  if (brow->BrowDBGrid) brow->BrowDBGrid->Font()->SetSize(brow->BrowDBGrid->Canvas()->Font()->Size());
  // The text height is measured with the font the canvas holds now. Only the string grid gets a
  // new row height; mitRow does nothing for the data grid.
  if (mitRow && brow->BrowStringGrid)
    brow->GridSetDefaultRowHeightalt(brow->BrowStringGrid->Canvas()->TextHeight(QStringLiteral("X")),
                                     1 / oSetups->getFontSkalFaktor());
}

bool ToLayoutBasis::SchriftDialog(QString& fontname, int& fontsize, TFontStyles& fontstyle, TColor& fontcolor,
                                  TvqForm* skalform, bool MitFarbe) const {
  const std::unique_ptr<TFontDialog> dialog(new TFontDialog(nullptr));
  dialog->Font()->SetName(fontname.isEmpty() ? oSetups->GetFontNameUI() : fontname);
  dialog->Font()->SetStyle(fontstyle);
  dialog->Font()->SetColor(fontcolor);
  // A size of 0 stands for "not set" and opens the dialog at 9.
  dialog->Font()->SetSize(fontsize == 0 ? 9 : fontsize);
  if (!MitFarbe) dialog->SetOptions(dialog->Options() & ~fdEffects);
  // On cancel the four in-out parameters keep the caller's values.
  if (!dialog->Execute()) return false;
  fontname = dialog->Font()->Name();
  fontstyle = dialog->Font()->Style();
  fontcolor = dialog->Font()->Color();
  // The size goes back in the units of skalform, which must therefore be given.
  fontsize = skalform->Screen2WertX(dialog->Font()->Size(), eFontfaktorSchrift);
  return true;
}
