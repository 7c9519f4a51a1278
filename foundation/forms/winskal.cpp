/*
 * Converts values between design units and screen pixels, scales a form once after creation and
 * fits it to its monitor. The constructor picks SkalMode, and the conversions branch on that mode,
 * on the pixels per inch and on the scaling flags kept in the form. ScaleForm ends in RescaleForm
 * on both of its paths, so a form that needs no scaling is still fitted. The percentage of a fit
 * done by scaling is kept in the form's Form_SkalFaktorRescale, which ReRescaleForm uses to go
 * back. Percentages are whole numbers cut off by integer division, so sizes can miss their target
 * by some pixels.
 */
#include "foundation/forms/winskal.h"

#include <cmath>

#include "foundation/forms/list_panel_grid.h"
#include "foundation/forms/zevlinie.h"
#include "foundation/forms/layout_access.h"
#include "foundation/program_hooks.h"
#include "foundation/screen/screenoop.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/protokoll.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/rich_edit.h"
#include "platform/widgets/scroll_box.h"
#include "platform/widgets/tool_bar.h"

ToWinskal* oWinskal = nullptr;

// ---- Awareness of pixels per inch

namespace {
// -1 means that no level has been requested yet; SetDpiAwareness grants any value from 0 up.
int requestedAwareness = -1;  // R
// Cached answer of GetDpiAwareness. The two query functions set it back to -1 when they make a
// request, so that the answer is worked out anew.
int knownAwareness = -1;      // K

// Qt makes every process aware of each monitor's pixels per inch; a
// request for a level is answered as granted.
bool SetDpiAwareness() { return requestedAwareness >= 0; }
constexpr int kProcessAwareness = 2;
}  // namespace

// A cached level is returned before setzen is even looked at. With setzen and no earlier request
// the result is -1 and nothing is cached, so a later call can still succeed.
int GetDpiAwareness(bool setzen) {
  if (knownAwareness != -1) return knownAwareness;
  if (setzen && !SetDpiAwareness()) return -1;
  knownAwareness = kProcessAwareness;
  return knownAwareness;
}

bool IsPerMonitorDpiAware(bool setzen) {
  if (setzen) {
    requestedAwareness = 2;
    knownAwareness = -1;
  }
  return GetDpiAwareness(setzen) == 2;
}

// The process level is the constant 2, so the comparison with 1 gives false, with or without a
// request.
bool IsSystemDpiAware(bool setzen) {
  if (setzen) {
    requestedAwareness = 2;
    knownAwareness = -1;
  }
  return GetDpiAwareness(setzen) == 1;
}

// ---- ToWinskal

namespace {
// The form is scaled whole, like a window of fixed size.
bool scalesAsFixed(const TvqForm* f) { return !f->Sizeable() || f->Form_scale_wie_nosizeable; }
}  // namespace

ToWinskal::ToWinskal() {
  GlobFontScaleVonWindows = 1;
  InitHighDPI();
}

// Asks for the highest level first and takes the first one granted. Since the process level is 2,
// the first test succeeds and the mode becomes eSkalModeWin10.
void ToWinskal::InitHighDPI() {
  if (IsPerMonitorDpiAware(true))
    SkalMode = eSkalModeWin10;
  else if (IsSystemDpiAware(true))
    SkalMode = eSkalModeWin7;
  else
    SkalMode = eSkalModeNone;
}

int ToWinskal::getBildschirmAufloesungDC() { return Screen ? Screen->PixelsPerInch() : 96; }

// In eSkalModeWin10 the value is read from the screen on each call, because it can change while
// the program runs; in the other modes the first positive reading is kept. The form does not
// influence the result, so callers may pass nullptr.
int ToWinskal::getBildschirmAufloesung(TvqForm*) {
  if (Bildschirmaufloesung <= 0 || SkalMode == eSkalModeWin10)
    Bildschirmaufloesung = getBildschirmAufloesungDC();
  return Bildschirmaufloesung;
}

bool ToWinskal::vergroessert(TvqForm* f) { return getBildschirmAufloesung(f) > 96; }

// Rounds in the current floating-point mode, by default halves to the even neighbour: 10 at 120
// pixels per inch gives 12.5 and so 12. Going back with unscaled, 12 gives 9.6 and so 10.
int ToWinskal::scaled(int i, int ppi) const {
  return static_cast<int>(std::nearbyint(static_cast<double>(i) * ppi / 96.0));
}

int ToWinskal::unscaled(int i, int ppi) const {
  return static_cast<int>(std::nearbyint(static_cast<double>(i) * 96.0 / ppi));
}

// Converts only in eSkalModeNone, while Wert2Screenalt2 converts only in the other two modes. For
// the same arguments at most one of the pair changes i.
int ToWinskal::Wert2Screenalt(bool FormIstSkaliert, int i, TvqForm* f) {
  const int ppi = getBildschirmAufloesung(f);
  return FormIstSkaliert && ppi != 96 && SkalMode == eSkalModeNone ? scaled(i, ppi) : i;
}

int ToWinskal::Screen2Wertalt(bool FormIstSkaliert, int i, TvqForm* f) {
  const int ppi = getBildschirmAufloesung(f);
  return FormIstSkaliert && ppi != 96 && SkalMode == eSkalModeNone ? unscaled(i, ppi) : i;
}

int ToWinskal::Wert2Screenalt2(bool FormIstSkaliert, int i, TvqForm* f) {
  const int ppi = getBildschirmAufloesung(f);
  return FormIstSkaliert && ppi != 96 && SkalMode != eSkalModeNone ? scaled(i, ppi) : i;
}

int ToWinskal::Screen2Wertalt2(bool FormIstSkaliert, int i, TvqForm* f) {
  const int ppi = getBildschirmAufloesung(f);
  return FormIstSkaliert && ppi != 96 && SkalMode != eSkalModeNone ? unscaled(i, ppi) : i;
}

// Works in two steps: first the pixels per inch, then the form's font factor, which is applied
// even if the first step left i alone. The first step needs one of the four scaling flags. Plain
// lengths are scaled by the screen's value; font sizes of a form with Scaled or Form_origscaled
// stay as they are outside eSkalModeWin7, except for a canvas with a different font resolution.
int ToWinskal::Wert2ScreenX(int i, TvqForm* f, bool schrift, enumFontFaktor eFontFaktor,
                            TObject* fontowner) {
  if (!f && Application) f = dynamic_cast<TvqForm*>(Application->MainForm());
  if (!f) return i;
  int v = i;
  if (f->Scaled() || f->Form_origscaled || f->Form_warscaled || f->Form_neuscaled) {
    const int ppi = getBildschirmAufloesung(f);
    if (ppi == 96) {
      v = i;
    } else if (SkalMode == eSkalModeWin7 || (!f->Scaled() && !f->Form_origscaled) || !schrift) {
      v = scaled(i, ppi);
    } else if (auto* canvas = dynamic_cast<TCanvas*>(fontowner)) {
      // A font size of a scaled form, for a canvas whose font has its own
      // pixels per inch.
      const int p = SkalMode == eSkalModeWin10 ? f->PixelsPerInch() : ppi;
      const int q = canvas->Font()->PixelsPerInch();
      // Example: size 10 with the form at 144 and the canvas font at 96 becomes 15, so the text
      // has the same height on both. A q of 0 or less would make the division meaningless and
      // leaves the size unchanged.
      if (q != p && q > 0) v = static_cast<int>(std::nearbyint(static_cast<double>(i) * p / q));
    }
  }
  return f->MultFontFaktor(v, eFontFaktor);
}

// A null form returns i at once; there is no fallback to the main form as in Wert2ScreenX.
// Otherwise the pixels per inch are taken out first and the font factor is divided out last.
int ToWinskal::Screen2WertX(int i, TvqForm* f, bool schrift, enumFontFaktor eFontFaktor, TObject*) {
  if (!f) return i;
  int v = i;
  if (f->Scaled() || f->Form_origscaled || f->Form_warscaled || f->Form_neuscaled) {
    const int ppi = getBildschirmAufloesung(f);
    if (ppi == 96 || (SkalMode != eSkalModeWin7 && (f->Scaled() || f->Form_origscaled) && schrift))
      v = i;
    else
      v = unscaled(i, ppi);
  }
  return f->DivFontFaktor(v, eFontFaktor);
}

// Form_origscaled must be noted before the caller stores the result in Scaled: in eSkalModeWin10
// the result is false, and the conversions then recognise a scaled form by Form_origscaled alone.
bool ToWinskal::Skal10(TvqForm* f, bool ppianpassungwennaufhauptwin) {
  f->Form_origscaled = f->Scaled();
  const bool result = SkalMode == eSkalModeWin10 ? false : f->Scaled();
  if (ppianpassungwennaufhauptwin) {
    // Without a main window there is nothing to follow.
    if (TvqForm* main = oProgrammFkt ? oProgrammFkt->GetHauptSkalForm() : nullptr) {
      f->ScaleForPPI(main->PixelsPerInch());
      f->Form_dpiwurdegesetzt = true;
    }
  }
  return result;
}

namespace {

// The pixels per inch of the monitor nearest to the control.
int monitorPixelsPerInch(const TControl* f) {
  if (!Screen || !f) return 96;
  return Screen->MonitorFromRect(QRect(f->ClientToScreen(QPoint(0, 0)), f->BoundsRect().size())).PixelsPerInch();
}

// Every rich edit below c, not looking into rich edits themselves.
void collectRichEdits(const TWinControl* c, QList<TRichEdit*>& found) {
  for (TControl* child : c->controls()) {
    if (auto* rich = dynamic_cast<TRichEdit*>(child))
      found << rich;
    else if (auto* windowed = dynamic_cast<TWinControl*>(child))
      collectRichEdits(windowed, found);
  }
}

}  // namespace

// Uses the resolution of the monitor under the control, not the screen-wide value the other
// conversions use. A null control or a missing Screen counts as 96, which leaves i unchanged.
int ToWinskal::Wert2ScreenFontdialog(int i, const TControl* f) {
  const int p = monitorPixelsPerInch(f);
  return p != 96 && SkalMode != eSkalModeNone ? scaled(i, p) : i;
}

int ToWinskal::Screen2WertFontdialog(int i, const TControl* f) {
  const int p = monitorPixelsPerInch(f);
  return p != 96 && SkalMode != eSkalModeNone ? unscaled(i, p) : i;
}

// Each call converts the current size again: at 144 pixels per inch a size of 15 becomes 10, and a
// second call would make it 7. It must therefore run once per scaling.
void ToWinskal::ScaleRichEditInForm(TvqForm* f) {
  if (SkalMode != eSkalModeWin10) return;
  const bool FormIstSkaliert = f->Form_neuscaled || f->Scaled() || f->Form_origscaled;
  QList<TRichEdit*> richEdits;
  collectRichEdits(f, richEdits);
  for (TRichEdit* rich : richEdits)
    rich->Font()->SetSize(Screen2Wertalt2(FormIstSkaliert, rich->Font()->Size(), nullptr));
}

// A recorded 115 scales the form by 100/115. Clearing the factor afterwards matters twice: a
// second call does nothing, and RescaleForm may shrink the form again, which it does only while
// the factor is 0.
void ToWinskal::ReRescaleForm(TvqForm* f) {
  if (f->Form_SkalFaktorRescale == 0) return;
  f->ScaleBy(100, f->Form_SkalFaktorRescale);
  f->Form_SkalFaktorRescale = 0;
}

void ToWinskal::AfterMonitorDpiChanged(TvqForm* f, int, int) { RescaleForm(f); }

void ToWinskal::FormChangeScale(TvqForm* f, int m, int d) { f->ChangeScale(m, d); }

// Takes one of two paths. A form with Form_warscaled or Scaled set only gets its rich edits
// corrected and is fitted; any other form is scaled here by hand when the resolution differs from
// 96. At 96 it returns false, though the fit still runs. mitscaleauto only appears in the trace.
bool ToWinskal::ScaleForm(TvqForm* f, bool mitscaleauto, TPanel* testobject) {
  qy::traceLine(QStringLiteral("ToWinskal.ScaleForm in (") + f->Name() + QStringLiteral(",auto:") +
                (mitscaleauto ? QStringLiteral("ja") : QStringLiteral("nein")) + QStringLiteral(")"));
  const int H = oScreenSS ? oScreenSS->currentheight(f) : f->Monitor().Height();
  const int ppi = getBildschirmAufloesung(f);
  // Indexed by SkalMode, so the order must match enumSkalMode.
  static const char* const modeWords[] = {" None ", " 7 ", " 10 "};
  Protokoll(QStringLiteral("ScaleF: ") + f->Name() + QString::fromLatin1(modeWords[SkalMode]) +
          (f->Scaled() ? QStringLiteral(" s ") : QString()) +
          (f->Form_warscaled ? QStringLiteral(" w ") : QString()) + QString::number(ppi) +
          QStringLiteral(" ") + QString::number(f->PixelsPerInch()) + QStringLiteral(" 96 ") +
          QString::number(f->Monitor().PixelsPerInch()) + QStringLiteral(" ") +
          QString::number(f->Width()) + QStringLiteral(" ") + QString::number(f->Height()));
  bool result = false;
  if (f->Form_warscaled || f->Scaled()) {
    f->Form_neuscaled = true;
    ScaleRichEditInForm(f);
    RescaleForm(f);
    result = true;
  } else {
    if (ppi != 96) {
      // State and bounds are taken before any scaling, since the steps below change the form and
      // both are needed at the end.
      const TWindowState state = f->WindowState();
      const QRect bounds = f->BoundsRect();
      // The tool bars' buttons by their tops: "top;name".
      QStringList toolButtons;
      for (int i = 0; i < f->ComponentCount(); ++i)
        if (auto* bar = dynamic_cast<TToolBar*>(f->Components(i)))
          for (TControl* button : bar->controls())
            toolButtons << oStrings->NullStr(double(button->Top()), 8, 0, u',') + u';' + button->Name();
      toolButtons.sort();
      const int t = testobject ? testobject->Height() : 1;
      // Whole percentage, cut off: 144 gives 150, 120 gives 125, 110 gives 114.
      const int r = ppi * 100 / 96;
      // A fixed form is scaled together with its outer size. For a sizeable one only the controls
      // are scaled, and its bounds are set separately further down.
      const bool fixed = scalesAsFixed(f);
      const auto scaleBy = [f, fixed](int m, int d) {
        if (fixed)
          f->ScaleBy(m, d);
        else
          f->ScaleControls(m, d);
      };
      scaleBy(r, 100);
      if (testobject &&
          testobject->Height() > static_cast<int>(std::nearbyint(r * t * 1.1 / 100.0))) {
        // The fonts grew more than the resolution: take back half the excess.
        const int grown = static_cast<int>(
            std::nearbyint(testobject->Height() / (t * r / 100.0) * 100.0));
        // Example: a test panel of 40 at r = 150 should reach 60, and up to 66 is tolerated. At
        // 72, grown is 120 and c is 10, so everything is scaled by 100/110.
        const int c = static_cast<int>(std::nearbyint((grown - 100) / 2.0));
        scaleBy(100, 100 + c);
      }
      // Data grids and tool bars keep their design size; a tool bar's
      // buttons go back to its top row.
      for (int i = 0; i < f->ComponentCount(); ++i) {
        TComponent* component = f->Components(i);
        if (auto* grid = dynamic_cast<qy::ListPanelGrid*>(component)) {
          grid->ScaleDataGridKeepingRows(100, r);
        } else if (auto* bar = dynamic_cast<TToolBar*>(component)) {
          bar->ScaleBy(100, r);
          // The list holds the buttons of all the form's tool bars, so an entry takes effect only
          // where this bar has a button of that name. The entries are worked through from the last
          // in sort order to the first.
          for (auto entry = toolButtons.crbegin(); entry != toolButtons.crend(); ++entry) {
            const QString name = oStrings->FindeWertCSV(2, *entry, true);
            for (TControl* button : bar->controls())
              if (button->Name() == name) button->SetTop(0);
          }
        }
      }
      if (state == wsMaximized) f->SetWindowState(wsMaximized);
      f->Form_neuscaled = true;
      // Keeps 50 pixels of the screen height free. With H = 1080 and a form height of 1200 the
      // percentage is 85, giving about 1020. This step is not entered in Form_SkalFaktorRescale,
      // so ReRescaleForm does not take it back.
      if (f->Height() > H - 50 && fixed) f->ScaleBy((H - 50) * 100 / f->Height(), 100);
      for (int i = 0; i < f->ComponentCount(); ++i) {
        TComponent* component = f->Components(i);
        if (auto* grid = dynamic_cast<qy::ListPanelGrid*>(component)) {
          // The grid was set back to design size above, so its columns are widened here on their
          // own: a width of 80 at 144 pixels per inch becomes 120.
          for (int col = 0; col < grid->GridColCount(); ++col)
            grid->GridSetColwidths(col, ppi * grid->GridColWidths(col, false, false) / 96, false,
                                   false);
        } else if (auto* line = dynamic_cast<TZevLinie*>(component)) {
          // The scaling also thickened the separator lines; a fixed height of 2 keeps them thin.
          line->SetHeight(2);
        }
      }
      // Computed from the bounds saved at the start, position included: a left edge of 100 at 144
      // pixels per inch moves to 150. A maximized or minimized window is left out.
      if (!fixed && f->WindowState() == wsNormal)
        f->SetBounds(bounds.left() * ppi / 96, bounds.top() * ppi / 96, bounds.width() * ppi / 96,
                     bounds.height() * ppi / 96);
      result = true;
    }
    RescaleForm(f);
  }
  Protokoll(QStringLiteral("ScaleF out:") + QString::number(f->Width()) + QStringLiteral(" ") +
          QString::number(f->Height()));
  qy::traceLine(QStringLiteral("ToWinskal.ScaleForm out"));
  return result;
}

// Runs a growing step and then a shrinking step, both for fixed-size forms without AutoSize only.
// Forms with scroll boxes are cut to the monitor and scroll; the others are scaled as a whole.
void ToWinskal::RescaleForm(TvqForm* f) {
  const int H = oScreenSS ? oScreenSS->currentheight(f) : f->Monitor().Height();
  const int W = oScreenSS ? oScreenSS->currentwidth(f) : f->Monitor().Width();
  const int Hx = H - 50;
  Protokoll(QStringLiteral("wsrf1:") + QString::number(f->Width()) + QStringLiteral(" ") +
          QString::number(f->Height()));
  const bool fixed = scalesAsFixed(f) && !f->AutoSize();
  // A form cut to its monitor scrolls its menu and its content.
  const auto showScrollBars = [f] {
    // Either box may be null; the cast then yields null and the box is skipped.
    for (TWinControl* box : {f->Form_scrollboxMenue, f->Form_scrollboxInhalt})
      if (auto* scrollBox = dynamic_cast<TScrollBox*>(box)) {
        scrollBox->VertScrollBar()->SetVisible(true);
        scrollBox->HorzScrollBar()->SetVisible(true);
      }
  };
  // Combines successive percentages into one, so that ReRescaleForm can undo them in a single
  // step: 115 followed by 87 is stored as 100.
  const auto record = [f](int p) {
    f->Form_SkalFaktorRescale =
        f->Form_SkalFaktorRescale <= 0 ? p : f->Form_SkalFaktorRescale * p / 100;
  };

  // Growing, with the newer layout.
  if (!f->Form_norescale && (f->Height() < Hx || f->Width() < W) && qy::Hook<qy::LayoutAccess>::get().layoutQy5() &&
      fixed) {
    // Target height: 15 % more, but at most Hx. With H = 1080 a form of 600 aims at 690 and grows
    // by 115 %; one of 1000 stops at 1030 and grows by 103 %. Gains of 20 pixels or less are not
    // worth a rescale and are skipped below.
    const int l = std::min(Hx, static_cast<int>(std::nearbyint(f->Height() * 1.15)));
    if (f->Form_HatScrollbox) {
      const bool cut = f->Height() > Hx || f->Width() > W;
      if (f->Height() > Hx) f->SetHeight(Hx);
      if (f->Width() > W) f->SetWidth(W);
      if (cut) showScrollBars();
      if (!cut && l - f->Height() > 20) {
        if (f->origHeight == 0) f->origHeight = f->Height();
        const int p = l * 100 / f->Height();
        f->ScaleBy(p, 100);
        f->Form_SkalFaktorRescale = p;
      }
    } else if (f->Height() > H + 50) {
      const int p = Hx * 100 / f->Height();
      f->ScaleBy(p, 100);
      record(p);
    } else if (l - f->Height() > 20) {
      const int p = l * 100 / f->Height();
      f->ScaleBy(p, 100);
      f->Form_SkalFaktorRescale = p;
    }
    // Checked after the height, because growing also widens the form and can push it past the
    // monitor.
    if (f->Width() > W) {
      const int p = W * 100 / f->Width();
      f->ScaleBy(p, 100);
      record(p);
    }
  }

  // Shrinking to the monitor.
  if ((f->Height() > Hx || f->Width() > W) && f->Form_SkalFaktorRescale == 0 && fixed) {
    if (f->Form_HatScrollbox) {
      if (f->Height() > Hx) {
        // Only the first cut notes the original size; later cuts must not overwrite it with an
        // already reduced one. Form_SkalFaktorRescale stays 0 here because nothing is scaled.
        if (f->origHeight == 0) f->origHeight = f->Height();
        f->SetHeight(Hx);
      }
      if (f->Width() > W) {
        if (f->origWidth == 0) f->origWidth = f->Width();
        f->SetWidth(W);
      }
      showScrollBars();
    } else {
      if (f->Height() > Hx) {
        const int p = Hx * 100 / f->Height();
        f->ScaleBy(p, 100);
        f->Form_SkalFaktorRescale = p;
      }
      // Measures the width anew, since fitting the height may already have made it small enough.
      if (f->Width() > W) {
        const int p = W * 100 / f->Width();
        f->ScaleBy(p, 100);
        record(p);
      }
    }
  }
  Protokoll(QStringLiteral("wsrf2:") + QString::number(f->Width()) + QStringLiteral(" ") +
          QString::number(f->Height()));
}
