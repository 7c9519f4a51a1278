#pragma once
// TvqForm: the base of every window of the program. On top of the layer's
// form it keeps the scaling state of the window and its font factors,
// converts design units (pixels at 96 pixels per inch) to screen pixels and
// back, shows dialogs modally over a dimmed caller (ShowTransparentModal),
// fits a dialog anew when it opens on another monitor, and can keep a form
// transparent until it has painted (flicker suppression, off by default).
//
// Write a window as a descendant: build the controls in the constructor,
// create it with qy::createForm<TMyForm>(owner, ...). A descendant that
// overrides the virtual Wert2ScreenX(i, schrift, e) adds
// "using TvqForm::Wert2ScreenX;" to keep the two-argument form visible.

#include "platform/widgets/form.h"
#include "platform/widgets/timer.h"

enum enumFontFaktor {
  eFontFaktorNo,
  eFontFaktorUndef,
  eFontFaktorFont,
  eFontfaktorSchrift,
  eFontFaktorHeight,
  eFontFaktorWidth
};

class TvqForm : public TForm {
 public:
  explicit TvqForm(TComponent* AOwner);

  // The set-up once the descendant's constructor has built the form: notes
  // the scaling flag, the monitor and the setup id and chooses the show
  // handler; then OnCreate.
  void AfterConstruction() override;

  // ---- Scaling state (read and written by the window scaling)
  bool Form_warscaled = false;         // Scaled as it stood after creation
  bool Form_neuscaled = false;         // ToWinskal::ScaleForm has scaled the form
  bool Form_norescale = false;         // keep RescaleForm from fitting it to the screen
  double Form_SkalFaktorFontFont = 0;  // font factors, 0 until computed
  double Form_SkalFaktorFontHeight = 0;
  double Form_SkalFaktorFontWidth = 0;
  int Form_SkalFaktorRescale = 0;  // percentage of the last fit to the screen, 0 for none
  bool Form_origscaled = false;    // Scaled as noted by ToWinskal::Skal10
  bool Form_scale_wie_nosizeable = false;  // scale a sizeable form like a fixed one
  bool Form_HatScrollbox = false;          // the content lies in scroll boxes (layout)
  TWinControl* Form_scrollboxInhalt = nullptr;
  TWinControl* Form_scrollboxMenue = nullptr;
  bool Form_dpiwurdegesetzt = false;  // scaled to the main window's pixels per inch
  int origWidth = 0;                  // size before the first fit to the screen
  int origHeight = 0;
  int SetupID = 0;                   // setup id of the general settings at creation
  TColor Form_BottomBorderColor = 0;  // colour of the bottom frame (layout)

  // ---- Design units and screen pixels
  int Wert2ScreenX(int i, enumFontFaktor eFontFaktor);
  // For the scaling form (GetSkalForm); 0 when the conversion fails.
  virtual int Wert2ScreenX(int i, bool schrift, enumFontFaktor eFontFaktor);
  int Screen2WertX(int i, enumFontFaktor eFontFaktor);
  int Screen2WertX(int i, bool schrift, enumFontFaktor eFontFaktor);
  // The settings font size times d, as a font size for this form (t: the
  // font owner, a canvas or nullptr); 0 when the conversion fails.
  int RemFontX(double d, TObject* t);
  int RemFontXReverse(double d, TObject* t);
  // i times / divided by the scaling form's font factor of kind e; other
  // kinds and factors not above 0 count as 1.
  int MultFontFaktor(int i, enumFontFaktor e);
  int DivFontFaktor(int i, enumFontFaktor e);
  // Compares the settings font with the interface font; true when their
  // widths differ.
  bool BerechneFontFaktor(bool erzwingen);

  // ---- Showing
  // Shows the form modally over a dark, half-transparent sheet on AParent
  // (nullptr: the main form; without one, no sheet) and returns the modal
  // result. A band of 48 design units at the top of a TvqForm caller stays
  // uncovered.
  int ShowTransparentModal(TForm* AParent = nullptr);
  void KeinFlackern(bool FensterZeigen, bool hauptwin);
  void UnterdrueckeFlackern(bool hauptwin);
  // Fits a dialog anew when it opens on another monitor than before.
  void RescaleZweiterMonitor();
  // Gives the form the settings font again.
  virtual void AnpassungNachZoom(bool erzwingen);

  // ---- Others
  TWinControl* FindeNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                                bool CheckParent) const {
    return FindNextControl(CurControl, GoForward, CheckTabStop, CheckParent);
  }
  // The form whose scaling this one follows: itself.
  virtual TvqForm* GetSkalForm() { return this; }
  // Hooks for a controller of a right-hand panel.
  virtual void SetRechtsCtrlAktiv() {}
  virtual void AktualisiereRechtsCtrl() {}
  virtual void SchliesseRechtsCtrl() {}
  // Called around a move to a monitor with other pixels per inch.
  virtual void DoFormAfterMonitorDpiChanged(TObject* Sender, int OldDPI, int NewDPI);
  virtual void DoFormBeforeMonitorDpiChanged(TObject* Sender, int OldDPI, int NewDPI);

 protected:
  // Tells the monitor change around to DoFormBefore/AfterMonitorDpiChanged
  // when the pixels per inch differ.
  void MonitorChanged() override;

 private:
  void TimerOnShowTimer_(TObject* Sender);
  void OnShowFlackern(TObject* Sender);
  void OnShowRescale(TObject* Sender);
  TvqForm* skalForm();

  TTimer* TimerOnShow = nullptr;
  int MonitorNum = 0;
  int monitorPixelsPerInch_ = 96;
};
