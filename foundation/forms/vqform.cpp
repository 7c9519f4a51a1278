/*
 * Adds unit conversion, font factors, flicker-free showing and rescaling on another monitor to the
 * plain form. AfterConstruction records the monitor and its pixels per inch and may install an
 * OnShow handler; the later checks compare against these values. To avoid flicker, the form is
 * shown fully transparent and a timer tick makes it opaque. Conversions go through oWinskal with
 * the form that skalForm names, and without oWinskal they return their input.
 */
#include "foundation/forms/vqform.h"

#include <cmath>
#include <functional>
#include <memory>

#include "foundation/forms/winskal.h"
#include "foundation/forms/layout_access.h"
#include "foundation/program_hooks.h"
#include "foundation/settings_access.h"
#include "platform/widgets/dimming_sheet.h"
#include "platform/widgets/label.h"

namespace {

QString yesNo(bool b) { return b ? QStringLiteral("ja") : QStringLiteral("nein"); }

}  // namespace

TvqForm::TvqForm(TComponent* AOwner) : TForm(AOwner) {}

void TvqForm::AfterConstruction() {
  if (Created()) return;
  Form_warscaled = Scaled();
  MonitorNum = Monitor().MonitorNum();
  monitorPixelsPerInch_ = Monitor().PixelsPerInch();
  SetupID = qy::Hook<qy::SettingsAccess>::get().setupid();
  // A form that already has its own OnShow gets neither this handler nor the one below.
  if (qy::Hook<qy::SettingsAccess>::get().keinflackern() && qy::Hook<qy::LayoutAccess>::get().UseThemes() && !OnShow) {
    TimerOnShow = new TTimer(this);
    TimerOnShow->SetEnabled(false);
    TimerOnShow->SetInterval(1);
    TimerOnShow->OnTimer = [this](TObject* sender) { TimerOnShowTimer_(sender); };
    OnShow = [this](TObject* sender) { OnShowFlackern(sender); };
  }
  // OnShowFlackern ends with the same rescaling, so a dialog that got it above needs no second
  // handler.
  if (!OnShow && BorderStyle() == bsDialog) OnShow = [this](TObject* sender) { OnShowRescale(sender); };
  TForm::AfterConstruction();
}

// ---- Design units and screen pixels

TvqForm* TvqForm::skalForm() {
  // A form without a separate scaling form scales by its own values.
  TvqForm* form = GetSkalForm();
  return form ? form : this;
}

int TvqForm::Wert2ScreenX(int i, enumFontFaktor eFontFaktor) {
  const bool schrift = eFontFaktor == eFontfaktorSchrift;
  // eFontfaktorSchrift is no factor of its own here: it becomes the schrift flag, with
  // eFontFaktorNo as the factor.
  return Wert2ScreenX(i, schrift, schrift ? eFontFaktorNo : eFontFaktor);
}

int TvqForm::Wert2ScreenX(int i, bool schrift, enumFontFaktor eFontFaktor) {
  try {
    // An exception from the scaler ends as 0, not as the unscaled value.
    return oWinskal ? oWinskal->Wert2ScreenX(i, skalForm(), schrift, eFontFaktor, nullptr) : i;
  } catch (const std::exception&) {
    return 0;
  }
}

int TvqForm::Screen2WertX(int i, enumFontFaktor eFontFaktor) {
  const bool schrift = eFontFaktor == eFontfaktorSchrift;
  return Screen2WertX(i, schrift, schrift ? eFontFaktorNo : eFontFaktor);
}

// Unlike in Wert2ScreenX, an exception from the scaler reaches the caller.
int TvqForm::Screen2WertX(int i, bool schrift, enumFontFaktor eFontFaktor) {
  return oWinskal ? oWinskal->Screen2WertX(i, skalForm(), schrift, eFontFaktor, nullptr) : i;
}

int TvqForm::RemFontX(double d, TObject* t) {
  try {
    // d is a multiple of the font size in the settings. By default nearbyint rounds halves to the
    // even number: 9 times 1.5 is 13.5 and gives 14, 10 times 1.25 is 12.5 and gives 12.
    const int size = static_cast<int>(std::nearbyint(qy::Hook<qy::SettingsAccess>::get().GetFontsize() * d));
    return oWinskal ? oWinskal->Wert2ScreenX(size, skalForm(), true, eFontFaktorNo, t) : size;
  } catch (const std::exception&) {
    return 0;
  }
}

int TvqForm::RemFontXReverse(double d, TObject* t) {
  try {
    const int size = static_cast<int>(std::nearbyint(qy::Hook<qy::SettingsAccess>::get().GetFontsize() * d));
    return oWinskal ? oWinskal->Screen2WertX(size, skalForm(), true, eFontFaktorNo, t) : size;
  } catch (const std::exception&) {
    return 0;
  }
}

namespace {
double fontFactor(const TvqForm* form, enumFontFaktor e) {
  double factor = 1;
  switch (e) {
    case eFontFaktorFont: factor = form->Form_SkalFaktorFontFont; break;
    case eFontFaktorHeight: factor = form->Form_SkalFaktorFontHeight; break;
    case eFontFaktorWidth: factor = form->Form_SkalFaktorFontWidth; break;
    default: break;
  }
  // Zero or a negative factor counts as 1, which also keeps DivFontFaktor from dividing by zero.
  return factor > 0 ? factor : 1;
}
}  // namespace

int TvqForm::MultFontFaktor(int i, enumFontFaktor e) {
  // The factor is read from skalForm(), while BerechneFontFaktor stores it in the form it is
  // called on. With 1.25, 7 becomes 9, and DivFontFaktor turns 9 back into 7.
  return static_cast<int>(std::nearbyint(i * fontFactor(skalForm(), e)));
}

int TvqForm::DivFontFaktor(int i, enumFontFaktor e) {
  return static_cast<int>(std::nearbyint(i / fontFactor(skalForm(), e)));
}

bool TvqForm::BerechneFontFaktor(bool erzwingen) {
  // Factors already worked out are kept unless erzwingen is set. A font size of 9 gives exactly 1
  // and is therefore measured anew at each call.
  if (Form_SkalFaktorFontFont != 0 && Form_SkalFaktorFontFont != 1 && !erzwingen) return true;
  Form_SkalFaktorFontFont = Form_SkalFaktorFontHeight = Form_SkalFaktorFontWidth = 1;
  const int ppi = PixelsPerInch() > 0 ? PixelsPerInch() : 96;
  const int fontSize = qy::Hook<qy::SettingsAccess>::get().GetFontsize();
  // An invisible label does the measuring: with AutoSize its width and height follow font and
  // caption. It is deleted on return.
  std::unique_ptr<TLabel> label(new TLabel(this));
  label->SetVisible(false);
  label->SetParent(this);
  label->SetAutoSize(true);
  label->SetCaption(QStringLiteral("ABCDEFGHIJKLmnopqrstuvwxyz"));
  label->Font()->SetPixelsPerInch(ppi);
  label->Font()->SetName(qy::Hook<qy::SettingsAccess>::get().GetFontNameUI());
  label->Font()->SetStyle(0);
  // This is 9 points at 96 pixels per inch, converted so that the height in pixels stays about the
  // same: size 9 at 96, size 6 at 144.
  label->Font()->SetSize(static_cast<int>(std::nearbyint(864.0 / ppi)));
  const int uiWidth = label->Width();
  const int uiHeight = label->Height();
  // The configured font is converted in the same way, so the ratios below compare the fonts and
  // not the monitors.
  label->Font()->SetSize(static_cast<int>(std::nearbyint(fontSize * 96.0 / ppi)));
  label->Font()->SetName(qy::Hook<qy::SettingsAccess>::get().GetFontName());
  // Bold may widen the text, so contrast is applied only after the reference size has been read.
  qy::Hook<qy::LayoutAccess>::get().CheckStyleKontrast(label->Font());
  const int width = label->Width();
  const int height = label->Height();
  // When nothing could be measured, the factor stays at the 1 set above.
  if (uiWidth > 0) Form_SkalFaktorFontWidth = static_cast<double>(width) / uiWidth;
  if (uiHeight > 0) Form_SkalFaktorFontHeight = static_cast<double>(height) / uiHeight;
  // Taken from the sizes alone, not from the measurement: size 12 gives about 1.33.
  Form_SkalFaktorFontFont = fontSize / 9.0;
  // Tells whether the widths differ; a change in height alone gives false.
  return width != uiWidth;
}

// ---- Showing

int TvqForm::ShowTransparentModal(TForm* AParent) {
  // Without a caller the main form is dimmed; with neither, the form is shown as a plain modal
  // one.
  TForm* parent = AParent ? AParent : (Application ? Application->MainForm() : nullptr);
  if (!parent) return ShowModal();
  // The sheet is a child of the caller, so the client origin is 0, 0.
  const auto area = [parent] {
    auto* vqParent = dynamic_cast<TvqForm*>(parent);
    if (!vqParent) return parent->ClientRect();
    const int v40 = vqParent->Wert2ScreenX(40, eFontFaktorNo);
    const int v8 = vqParent->Wert2ScreenX(8, eFontFaktorNo);
    // With unscaled values and a client height of 600, the area starts at 48 in a normal window
    // and at 32 in a maximized one, 552 high in both.
    const int top = parent->WindowState() == wsMaximized ? v40 - v8 : v40 + v8;
    return QRect(0, top, parent->ClientWidth(), std::max(0, parent->ClientHeight() - v40 - v8));
  };
  // The sheet has to live until ShowModal returns, so it must stay a named local.
  const qy::DimmingSheet sheet(parent, area);
  return ShowModal();
}

void TvqForm::KeinFlackern(bool FensterZeigen, bool hauptwin) {
  qy::traceLine(QStringLiteral("vqForm ") + Name() + QStringLiteral(" KeinFlackern in (") +
                yesNo(FensterZeigen) + QStringLiteral(")"));
  if (qy::Hook<qy::SettingsAccess>::get().keinflackern() && !FensterZeigen &&
      (hauptwin || qy::Hook<qy::LayoutAccess>::get().UseThemes())) {
    // The value is set before blending is switched on, so the window does not appear with an older
    // value.
    SetAlphaBlendValue(0);
    SetAlphaBlend(true);
    for (TControl* control : controls())
      if (auto* panel = dynamic_cast<TPanel*>(control)) panel->SetDoubleBuffered(true);
  }
  // Runs whatever the settings say, so a form hidden earlier becomes visible even if they have
  // changed since. Blending itself stays switched on.
  if (FensterZeigen) SetAlphaBlendValue(255);
  qy::traceLine(QStringLiteral("vqForm ") + Name() + QStringLiteral(" KeinFlackern out"));
}

void TvqForm::UnterdrueckeFlackern(bool hauptwin) {
  qy::traceLine(QStringLiteral("TvqForm.UnterdrueckeFlackern in"));
  // Creates the timer just once; a form prepared in AfterConstruction already has one.
  if (qy::Hook<qy::SettingsAccess>::get().keinflackern() && (hauptwin || qy::Hook<qy::LayoutAccess>::get().UseThemes()) && OnShow &&
      !TimerOnShow) {
    TimerOnShow = new TTimer(this);
    TimerOnShow->SetEnabled(false);
    TimerOnShow->SetInterval(1);
    TimerOnShow->SetTag(hauptwin ? 1 : 0);
    TimerOnShow->OnTimer = [this](TObject* sender) { TimerOnShowTimer_(sender); };
  }
  KeinFlackern(false, hauptwin);
  // Started only after the form was made transparent, so the tick that shows it cannot come first.
  if (TimerOnShow) TimerOnShow->SetEnabled(true);
  qy::traceLine(QStringLiteral("TvqForm.UnterdrueckeFlackern out"));
}

void TvqForm::TimerOnShowTimer_(TObject*) {
  qy::traceLine(QStringLiteral("TvqForm.TimerOnShowTimer_ in (Flackern)"));
  // Stopped at the first tick, so each showing makes the form opaque once.
  TimerOnShow->SetEnabled(false);
  KeinFlackern(true, TimerOnShow->Tag() == 1);
  qy::traceLine(QStringLiteral("TvqForm.TimerOnShowTimer_ out (Flackern)"));
}

void TvqForm::OnShowFlackern(TObject* Sender) {
  qy::traceLine(QStringLiteral("TvqForm.OnShowFlackern in"));
  UnterdrueckeFlackern(false);
  OnShowRescale(Sender);
  qy::traceLine(QStringLiteral("TvqForm.OnShowFlackern out"));
}

void TvqForm::OnShowRescale(TObject*) {
  qy::traceLine(QStringLiteral("TvqForm.OnShowRescale in"));
  RescaleZweiterMonitor();
  qy::traceLine(QStringLiteral("TvqForm.OnShowRescale out"));
}

void TvqForm::RescaleZweiterMonitor() {
  const int current = Monitor().MonitorNum();
  // Only dialogs are rescaled, and only when the monitor differs from the one last recorded.
  if (current == MonitorNum || BorderStyle() != bsDialog) return;
  qy::traceLine(QStringLiteral("TvqForm.RescaleZweiterMonitor in"));
  // Recorded before scaling, so another call on the same monitor returns at once.
  MonitorNum = current;
  if (oWinskal) oWinskal->RescaleForm(this);
  qy::traceLine(QStringLiteral("TvqForm.RescaleZweiterMonitor out"));
}

void TvqForm::AnpassungNachZoom(bool) {
  qy::traceLine(QStringLiteral("TvqForm.AnpassungNachZoom in (") + Name() + QStringLiteral(")"));
  // The size in the settings is in design units and needs the font scaling before use.
  const int size = Wert2ScreenX(qy::Hook<qy::SettingsAccess>::get().GetFontsize(), eFontfaktorSchrift);
  Font()->SetSize(size);
  Font()->SetName(qy::Hook<qy::SettingsAccess>::get().GetFontName());
  // The canvas has its own font, which would otherwise keep the size from before the zoom.
  Canvas()->Font()->SetSize(size);
  qy::Hook<qy::LayoutAccess>::get().AnpassungButtonsQy5(this, this);
  qy::traceLine(QStringLiteral("TvqForm.AnpassungNachZoom out (") + Name() + QStringLiteral(")"));
}

// ---- Monitors with other pixels per inch

void TvqForm::DoFormAfterMonitorDpiChanged(TObject*, int, int) {}
void TvqForm::DoFormBeforeMonitorDpiChanged(TObject*, int, int) {}

void TvqForm::MonitorChanged() {
  const int newDpi = Monitor().PixelsPerInch();
  const int oldDpi = monitorPixelsPerInch_;
  // A move between monitors of equal density needs no adjustment, so neither hook is called.
  if (newDpi == oldDpi) return;
  DoFormBeforeMonitorDpiChanged(this, oldDpi, newDpi);
  // The stored value changes between the two hooks: going from 96 to 144, the first still finds 96
  // in it and the second finds 144.
  monitorPixelsPerInch_ = newDpi;
  DoFormAfterMonitorDpiChanged(this, oldDpi, newDpi);
}
