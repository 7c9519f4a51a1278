#pragma once
// Window scaling (oWinskal). Windows are designed in pixels at 96 pixels
// per inch (design units). The scaling service converts single values
// between design units and screen pixels for a form, scales a form once
// after its creation (ScaleForm) and fits a form to its monitor
// (RescaleForm): with the newer layout a fixed-size dialog grows by up to
// 15 %, and any fixed-size form larger than its monitor shrinks to it.
// Sizeable windows are left alone.
//
// Qt scales every window to its screen itself, so the process counts as
// aware of each monitor's pixels per inch (eSkalModeWin10) and design units
// map to Qt's logical pixels; the screen's pixels per inch are 96 unless Qt
// leaves the scaling to the program.

#include "foundation/forms/vqform.h"

class TPanel;

enum enumSkalMode { eSkalModeNone, eSkalModeWin7, eSkalModeWin10 };

// The process's awareness of pixels per inch: 0 unaware, 1 system aware,
// 2 aware of each monitor, -1 unknown. setzen asks for awareness of each
// monitor first.
bool IsPerMonitorDpiAware(bool setzen);
bool IsSystemDpiAware(bool setzen);
int GetDpiAwareness(bool setzen);

class ToWinskal {
 public:
  ToWinskal();

  enumSkalMode SkalMode = eSkalModeNone;
  // Stored here by the settings; not read by the scaling.
  quint8 GlobFontScaleVonWindows = 1;

  void InitHighDPI();
  int getBildschirmAufloesungDC();
  int getBildschirmAufloesung(TvqForm* f);
  bool vergroessert(TvqForm* f);

  // i scaled by the screen's pixels per inch (…2 in the modes aware of
  // pixels per inch, the others when unaware), for a scaled form.
  int Wert2Screenalt(bool FormIstSkaliert, int i, TvqForm* f);
  int Screen2Wertalt(bool FormIstSkaliert, int i, TvqForm* f);
  int Wert2Screenalt2(bool FormIstSkaliert, int i, TvqForm* f);
  int Screen2Wertalt2(bool FormIstSkaliert, int i, TvqForm* f);
  // The conversions of forms that the system scales itself: i unchanged.
  int Wert2Screenalt10(int i, TvqForm*) { return i; }
  int Screen2Wertalt10(int i, TvqForm*) { return i; }
  int Screen2Wertalt0(bool /*FormIstSkaliert*/, int i) { return i; }
  // For a font dialog over the window f: i scaled by the pixels per inch
  // of the monitor nearest to f (unless the process is unaware of them).
  int Wert2ScreenFontdialog(int i, const TControl* f);
  int Screen2WertFontdialog(int i, const TControl* f);

  // Design units to pixels for f (nullptr: the main form; without one, i)
  // and back; schrift marks a font size, fontowner the canvas it is for.
  int Wert2ScreenX(int i, TvqForm* f, bool schrift, enumFontFaktor eFontFaktor, TObject* fontowner);
  int Screen2WertX(int i, TvqForm* f, bool schrift, enumFontFaktor eFontFaktor, TObject* fontowner);

  // The value a form gives its Scaled flag in its creation handler.
  bool Skal10(TvqForm* f, bool ppianpassungwennaufhauptwin);
  // Scales a form once after creation; whether it was scaled.
  bool ScaleForm(TvqForm* f, bool mitscaleauto, TPanel* testobject);
  // Fits a form to its monitor.
  void RescaleForm(TvqForm* f);
  // Takes back the last fit to the monitor (Form_SkalFaktorRescale).
  void ReRescaleForm(TvqForm* f);
  // After a move to a monitor with other pixels per inch: fits the form
  // to the new monitor.
  void AfterMonitorDpiChanged(TvqForm* f, int OldDpi, int NewDpi);
  // Scales f, its fonts and its children by m / d.
  void FormChangeScale(TvqForm* f, int m, int d);
  // Aware of each monitor's pixels per inch, the font size of every rich
  // edit below f goes back to design units.
  void ScaleRichEditInForm(TvqForm* f);
  // The controls that follow a monitor change by themselves: nothing to do.
  void RescaleBrowInForm(TvqForm*) {}
  void RescaleRTFTextInForm(TvqForm*, int /*OldDpi*/, int /*NewDpi*/) {}
  void RescaleTRadioButtonInForm(TvqForm*, int /*OldDpi*/, int /*NewDpi*/) {}
  void RescaleTCheckboxInForm(TvqForm*, int /*OldDpi*/, int /*NewDpi*/) {}
  void RescaleMonthCalenderInForm(TvqForm*, int /*OldDpi*/, int /*NewDpi*/) {}
  void RescaleTreeviewInForm(TvqForm*, int /*OldDpi*/, int /*NewDpi*/) {}
  void RescaleGroupboxInForm(TvqForm*, int /*OldDpi*/, int /*NewDpi*/) {}

 private:
  int scaled(int i, int ppi) const;
  int unscaled(int i, int ppi) const;

  int Bildschirmaufloesung = 0;
};

extern ToWinskal* oWinskal;
