#pragma once
// Forms: the program's windows. A form is built in its constructor (its
// controls, properties and handlers) and created with qy::createForm<F>(...),
// which runs AfterConstruction once the constructors are done: the form
// base's set-up and OnCreate. Forms are destroyed with Free() or Release()
// (OnDestroy first) or by their owner.
//
//   auto* form = qy::createForm<TMyForm>(Application);
//   if (form->ShowModal() == mrOk) ...
//
// A form made for one modal run is created, filled, shown and freed by
// qy::runModal (below).
//
// ShowModal shows the form over all other windows and runs an event loop
// until ModalResult becomes non-zero and the form agrees to close
// (OnCloseQuery, OnClose); closing the window means mrCancel. With
// KeyPreview the form's OnKeyDown, OnKeyPress and OnKeyUp see every key
// before the focused control does. Numbered window messages arrive in
// WndProc.

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/widgets/application.h"
#include "platform/widgets/control.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/screen.h"

namespace qy {
class FormWidget;
}

// The colours of a window's own title bar. The desktop draws the title
// bar here, so they are only kept; SystemColors: the desktop's colours.
struct TTitleBar {
  bool SystemColors = true;
  TColor BackgroundColor = clActiveCaption;
  TColor ForegroundColor = clCaptionText;
  TColor InactiveBackgroundColor = clInactiveCaption;
  TColor InactiveForegroundColor = clInactiveCaptionText;
  TColor ButtonBackgroundColor = clActiveCaption;
  TColor ButtonForegroundColor = clCaptionText;
  TColor ButtonHoverBackgroundColor = clActiveCaption;
  TColor ButtonHoverForegroundColor = clCaptionText;
  TColor ButtonPressedBackgroundColor = clActiveCaption;
  TColor ButtonPressedForegroundColor = clCaptionText;
  TColor ButtonInactiveBackgroundColor = clInactiveCaption;
  TColor ButtonInactiveForegroundColor = clInactiveCaptionText;
};

// The buttons of a window's title bar: combine with "|". Without
// biSystemMenu the title bar has no buttons at all.
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
using TBorderIcons = unsigned;

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  // Runs once after the constructors: fires OnCreate. Descendants that
  // extend it call the inherited one last.
  virtual void AfterConstruction();
  void BeforeDestruction() override;

  void Show();
  void Hide() { SetVisible(false); }
  void SetVisible(bool visible) override;
  int ShowModal();
  // Shows the form over all other windows, which take no input while it
  // is shown, and returns at once: the caller runs on and lets the events
  // be handled now and then (a long run beside its progress window), so
  // that only this form answers the operator meanwhile. A form shown
  // modally over it (a notice of the run) leaves it usable: the operator
  // can stop the run while the notice waits. Hiding or freeing the form
  // ends it.
  void ShowBlockingOthers();
  // Once the form is shown (Show, ShowBlockingOthers), comes back when the
  // screen shows it painted: the window system's answer to the showing
  // (the window mapped and exposed) is taken in, and the form paints at
  // once. A run that handles no events after showing a window (a progress
  // window without cancel button) would leave its body unpainted, the
  // screen showing what was below it, for the whole run. Meanwhile no
  // key, click or timer of the program is handled, and keys typed ahead
  // of a form that closed just before wait; after timeoutMs without an
  // answer the form paints when events are handled next (a second call
  // tries again).
  void AwaitPainted(int timeoutMs);
  // Closes the modal form or toolkit dialog shown over this one while it
  // blocks the others, as its close box would (cancelled); nothing when
  // none shows.
  void CloseModalFormOver();
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result);
  // Whether the form runs in ShowModal now.
  bool Modal() const { return modal_; }
  // Asks the form to close: OnCloseQuery, then OnClose with caHide; a modal
  // form gets mrCancel instead. Closing the main form ends the program.
  void Close();
  virtual bool CloseQuery();
  // Frees the form once the events waiting now are handled.
  void Release();

  // Whether the form's window is the active one; SetFocus activates it.
  bool Active() const;
  void SetFocus() override;
  // Asks the desktop to draw the operator's attention to the window.
  void RequestAttention();

  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool keyPreview) { keyPreview_ = keyPreview; }
  // The control that has, or will get when the form shows, the focus;
  // setting none gives the focus to the form itself.
  TWinControl* ActiveControl() const;
  void SetActiveControl(TWinControl* control);

  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons icons);
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle style);
  TWindowState WindowState() const;
  void SetWindowState(TWindowState state);
  // The border lets the user change the size.
  bool Sizeable() const { return borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin; }
  // The narrowest and the lowest client area a sizeable form takes,
  // however it is sized (the toolkit's Constraints.MinWidth and MinHeight,
  // without the frame); 0: none.
  int MinClientWidth() const { return minClientWidth_; }
  void SetMinClientWidth(int width);
  int MinClientHeight() const { return minClientHeight_; }
  void SetMinClientHeight(int height);

  // Scaled: the form follows the screen's pixels per inch (PixelsPerInch
  // and ScaleForPPI, control.h).
  bool Scaled() const { return scaled_; }
  void SetScaled(bool scaled) { scaled_ = scaled; }
  TMonitor Monitor() const;
  // The monitor a form centred on the screen shows on: that of the active
  // form (or of the main form), else the primary one.
  TMonitor centringMonitor() const;

  TTitleBar* CustomTitleBar() { return &titleBar_; }

  // Translucency of the whole window, 0 (invisible) to 255.
  bool AlphaBlend() const { return alphaBlend_; }
  void SetAlphaBlend(bool on);
  int AlphaBlendValue() const { return alphaBlendValue_; }
  void SetAlphaBlendValue(int value);

  // Handles one numbered message; Result is the answer to a sent one.
  virtual void WndProc(TMessage& Message);
  // Sends a message to this form alone and returns its answer.
  qintptr Perform(unsigned msg, unsigned wParam, qintptr lParam, const QString& text = QString());
  // Whether AfterConstruction has run (only such forms get broadcasts).
  bool Created() const { return created_; }

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnDestroy;
  TCloseQueryEvent OnCloseQuery;
  TCloseEvent OnClose;

 protected:
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoClose(TCloseAction& action);
  // The window moved to another monitor.
  virtual void MonitorChanged() {}
  // A form is about to show modally over this one while this one blocks
  // the others (ShowBlockingOthers): a notice of the run this one follows,
  // which then waits beside it.
  virtual void ModalFormShowsOver() {}
  // Places the form by its Position as it shows, after OnShow; a form
  // that must keep clear of another window moves itself on from there.
  virtual void applyPosition();

  void setWidgetBounds(const QRect& bounds) override;
  void ColorChanged() override;
  // The caption is the window title.
  void CaptionChanged() override;

 private:
  friend class qy::FormWidget;
  friend class qy::ControlEvents;

  qy::FormWidget* window() const;
  void applyWindowFlags();
  void applySizeLimits();
  bool closeModal(QWidget* keyboardTo);

  bool created_ = false;
  bool modal_ = false;
  TModalResult modalResult_ = mrNone;
  bool keyPreview_ = false;
  TPosition position_ = poDesigned;
  int minClientWidth_ = 0;
  int minClientHeight_ = 0;
  TFormBorderStyle borderStyle_ = bsSizeable;
  TFormStyle formStyle_ = fsNormal;
  TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  bool scaled_ = true;
  TTitleBar titleBar_;
  bool alphaBlend_ = false;
  int alphaBlendValue_ = 255;
};

namespace qy {

// Creates a form and runs its AfterConstruction; a form whose creation
// throws is freed and the exception passes on.
template <class F, class... Args>
F* createForm(Args&&... args) {
  F* form = new F(std::forward<Args>(args)...);
  try {
    form->AfterConstruction();
  } catch (...) {
    form->Free();
    throw;
  }
  return form;
}

// One modal run of a form made for it: run(*form) fills the form, shows it
// and reads it back; the form is freed afterwards, also when an exception
// passes. A run that returns nothing shows the form with ShowModal. The
// result is the modal result.
//
//   return qy::runModal(qy::createForm<TFehlerForm>(Application, this), [&](TFehlerForm& form) {
//     form.DatenInForm(R);
//     return form.ShowTransparentModal();
//   });
template <class F, class Run>
int runModal(F* form, Run&& run) {
  struct FreeForm {
    void operator()(F* f) const { f->Free(); }
  };
  const std::unique_ptr<F, FreeForm> owner(form);
  if constexpr (std::is_void_v<std::invoke_result_t<Run, F&>>) {
    std::forward<Run>(run)(*form);
    return form->ShowModal();
  } else {
    return std::forward<Run>(run)(*form);
  }
}

template <class F>
int runModal(F* form) {
  return runModal(form, [](F&) {});
}

}  // namespace qy
