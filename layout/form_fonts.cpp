// The settings' font for a window: its controls take the font's name, and
// when the font is wider or narrower than the interface font at the
// standard size, their font sizes, bounds, margins and grid measures grow
// or shrink by the window's font factors.

#include <cmath>

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "foundation/forms/vqform.h"
#include "foundation/forms/winskal.h"
#include "foundation/forms/zevlinie.h"
#include "foundation/program_hooks.h"
#include "foundation/screen/screenoop.h"
#include "layout/vqlayout.h"
#include "platform/widgets/button.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/grid_panel.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_box.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/static_text.h"
#include "settings/setups.h"

namespace {

const QString kSuiteStyle = QStringLiteral("QY7 Color Main");

int times(int value, double factor) { return static_cast<int>(std::nearbyint(value * factor)); }

template <class... C>
bool isAnyOf(const TComponent* c) {
  return (dynamic_cast<const C*>(c) || ...);
}

// The controls whose font size follows the font factor.
bool sizesFont(const TComponent* c) {
  return isAnyOf<TRadioButton, TSpeedButton, TButton, TLabel, TEdit, TGroupBox, TListBox, TComboBox, TStaticText,
                 TMemo, TCheckBox, TPanel>(c);
}

// The controls whose "Arial" becomes the settings' interface font.
bool takesInterfaceFont(const TComponent* c) {
  return isAnyOf<TLabel, TRadioButton, TEdit, TGroupBox, TListBox, TStaticText, TPanel, TButton, TSpeedButton,
                 TCheckBox>(c);
}

// The controls that take the settings' font name.
bool takesFontName(const TComponent* c) {
  return isAnyOf<TPanel, TLabel, TEdit, TCheckBox, TCheckListBox, TRadioButton, TRadioGroup, TButton, TSpeedButton,
                 TStringGrid, TStaticText>(c);
}

// The controls the suite's own style paints (its font left alone).
bool paintedBySuiteStyle(const TComponent* c) {
  return isAnyOf<TCheckBox, TRadioButton, TRadioGroup, TScrollBox, TListBox, TDrawGrid>(c) ||
         (isAnyOf<TButton, TSpeedButton>(c) && !dynamic_cast<const TvqBitBtn*>(c));
}

void useSuiteStyle(TControl* control, TStyleElements without) {
  control->SetStyleName(kSuiteStyle);
  control->SetStyleElements(control->StyleElements() & ~without);
}

QMargins scaled(const QMargins& m, double wf, double hf) {
  return QMargins(times(m.left(), wf), times(m.top(), hf), times(m.right(), wf), times(m.bottom(), hf));
}

// The font size of control c by the font factor (ff 0: none), and the
// item heights of lists by the height factor.
void scaleFontSize(TControl* c, double hf, double ff) {
  if (ff > 0 && sizesFont(c) && !c->ParentFont()) c->Font()->SetSize(times(c->Font()->Size(), ff));
  if (auto* list = dynamic_cast<TCheckListBox*>(c)) list->SetItemHeight(times(list->ItemHeight(), hf));
}

// Bounds, margins, paddings and grid measures of c by the width and
// height factors (differ: the factors are not neutral).
void scaleMeasures(TControl* c, double wf, double hf, bool differ) {
  if (differ) {
    c->SetBounds(times(c->Left(), wf), times(c->Top(), hf), times(c->Width(), wf), times(c->Height(), hf));
    c->SetMargins(scaled(c->Margins(), wf, hf));
    if (auto* windowed = dynamic_cast<TWinControl*>(c)) windowed->SetPadding(scaled(windowed->Padding(), wf, hf));
    // Absolute columns and rows alike follow the height factor.
    if (auto* grid = dynamic_cast<TGridPanel*>(c)) {
      for (int i = 0; i < grid->ColumnCount(); ++i)
        if (TCellItem item = grid->Column(i); item.SizeStyle == ssAbsolute) {
          item.Value = times(static_cast<int>(item.Value), hf);
          grid->SetColumn(i, item);
        }
      for (int i = 0; i < grid->RowCount(); ++i)
        if (TCellItem item = grid->Row(i); item.SizeStyle == ssAbsolute) {
          item.Value = times(static_cast<int>(item.Value), hf);
          grid->SetRow(i, item);
        }
    }
  }
  if (auto* button = dynamic_cast<TvqBitBtn*>(c); button && button->Margin() > 0 && wf > 1.2)
    button->SetMargin(oSetups->GetFontsize() * 3 - 27);
  if (dynamic_cast<TZevLinie*>(c)) c->SetHeight(1);
  if (auto* grid = dynamic_cast<TStringGrid*>(c)) {
    if (differ)
      for (int col = 0; col < grid->ColCount(); ++col) grid->SetColWidths(col, times(grid->ColWidths(col), wf));
    grid->Canvas()->Font()->SetSize(grid->Font()->Size());
    grid->SetDefaultRowHeight(times(grid->Canvas()->TextHeight(QStringLiteral("X")), 1.2));
  }
}

}  // namespace

bool ToLayoutBasis::FormQy4(TvqForm* f, bool autosize, bool mitscaleall, bool mitscaleauto,
                            TPanel* testobject) const {
  qy::traceLine(QStringLiteral("ToLayoutBasis.FormQy4 in (") + f->Name() + QStringLiteral(")"));
  f->Font()->SetSize(oSetups->GetFontsize());
  f->Canvas()->Font()->SetSize(oSetups->GetFontsize());
  const int size = f->RemFontX(1, nullptr);
  f->Font()->SetSize(size);
  f->Canvas()->Font()->SetSize(size);

  const bool differ = f->BerechneFontFaktor(false);
  const double ff = f->Form_SkalFaktorFontFont, wf = f->Form_SkalFaktorFontWidth,
               hf = f->Form_SkalFaktorFontHeight;

  const QString fontName = oSetups->GetFontName();
  const QString semibold = oScreenSS->FontSemibold;
  f->Font()->SetName(fontName);
  f->Canvas()->Font()->SetName(fontName);
  CheckStyleKontrast(f->Font());
  CheckStyleKontrast(f->Canvas()->Font());

  QList<TControl*> controls;
  for (int i = 0; i < f->ComponentCount(); ++i)
    if (auto* control = dynamic_cast<TControl*>(f->Components(i))) controls << control;

  if (autosize && differ)
    for (TControl* c : controls) scaleFontSize(c, hf, ff);

  if (autosize) {
    if (differ) {
      f->SetClientWidth(times(f->ClientWidth(), wf));
      f->SetClientHeight(times(f->ClientHeight(), hf));
    }
    const bool interfaceFont = oScreenSS->IstFontUI(fontName);
    for (TControl* c : controls) {
      if (interfaceFont && takesInterfaceFont(c) && c->Font()->Name() == QStringLiteral("Arial")) {
        c->Font()->SetName(fontName);
        // The semibold face carries the weight of a bold text, where the
        // desktop has one; without it the text stays bold.
        if (c->Font()->Style() == fsBold && !semibold.isEmpty()) {
          c->Font()->SetStyle(0);
          c->Font()->SetName(semibold);
        }
      }
      scaleMeasures(c, wf, hf, differ);
    }
    if (f->WindowState() != wsMaximized && f->Sizeable()) {
      const int width = oScreenSS->alldesktopwidth() - 50, height = oScreenSS->alldesktopheight() - 50;
      if (f->Width() > width) f->SetWidth(width);
      if (f->Height() > height) f->SetHeight(height);
    }
  }

  const bool themes = UseThemes();
  for (TControl* c : controls) {
    if (takesFontName(c) && c->Font()->Name() != fontName) {
      // A text that leaves the semibold face keeps its weight as bold.
      if (!semibold.isEmpty() && c->Font()->Name() == semibold && c->Font()->Style() == 0)
        c->Font()->SetStyle(fsBold);
      c->Font()->SetName(fontName);
    }
    if (!themes && paintedBySuiteStyle(c)) useSuiteStyle(c, seFont);
    if (auto* edit = dynamic_cast<TvqEdit*>(c)) edit->InitEnterExit();
    if (!themes && isAnyOf<TEdit, TComboBox, TMemo>(c)) useSuiteStyle(c, UseEditThemes() ? seFont : seFont | seClient);
    if (auto* text = dynamic_cast<TStaticText*>(c)) text->SetTransparent(themes);
  }

  if (!autosize)
    for (TControl* c : controls)
      if (auto* button = dynamic_cast<TvqBitBtn*>(c)) button->SetvqautoWidth(f->Wert2ScreenX(16, eFontFaktorWidth));

  AnpassungButtonsQy5(f, f);
  styleweg(f);
  const bool result = mitscaleall && oWinskal && oWinskal->ScaleForm(f, mitscaleauto, testobject);
  qy::traceLine(QStringLiteral("ToLayoutBasis.FormQy4 out"));
  return result;
}

void ToLayoutBasis::SkaliereElementeAufPanel(TWinControl* tw, double faktorb, double faktorh, double faktorf) const {
  for (TControl* child : tw->controls()) scaleFontSize(child, faktorh, faktorf);
  for (TControl* child : tw->controls()) scaleMeasures(child, faktorb, faktorh, true);
  for (TControl* child : tw->controls())
    if (auto* windowed = dynamic_cast<TWinControl*>(child)) SkaliereElementeAufPanel(windowed, faktorb, faktorh, faktorf);
}
