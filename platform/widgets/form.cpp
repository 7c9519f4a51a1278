/*
 * Runs a form as a TForm that decides and a Qt window, the FormWidget, that shows. Show, Hide and
 * SetVisible end in FormWidget::setVisible, which fires the handlers and settles place and focus,
 * while the window's close box comes back through closeEvent into Close. A modal run shares
 * modal_, modalResult_ and the window's modalRun: a non-zero result ends the event loop, and
 * ShowModal then asks closeModal whether the form may go. Window flags and size limits are worked
 * out afresh from the form's fields when a property they depend on changes.
 */
#include "platform/widgets/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

#include "platform/widgets/form_widget.h"
#include "platform/widgets/message_event.h"
#include "platform/widgets/modal_run.h"
#include "platform/widgets/qt_access.h"

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, new qy::FormWidget) {
  if (Screen) Screen->addForm(this);
  SetParentFont(false);
  SetColor(clBtnFace);
  applyWindowFlags();
  setVisibleFlag(false);
  SetBounds(0, 0, 320, 240);
}

// Takes the form out of the screen's list and out of the main form's place, so neither keeps a
// dead pointer. A modal run still going is told to quit: ShowModal then finds its guarded pointer
// null and leaves without touching a member.
TForm::~TForm() {
  if (Screen) Screen->removeForm(this);
  if (Application && Application->MainForm() == this) Application->SetMainForm(nullptr);
  if (window()->modalRun) window()->modalRun->quit();
}

qy::FormWidget* TForm::window() const { return static_cast<qy::FormWidget*>(qy::qtWidget(this)); }

void TForm::AfterConstruction() {
  if (created_) return;
  // Set before the handler runs: an OnCreate that shows the form comes back here through
  // setVisible and must not fire a second time.
  created_ = true;
  if (OnCreate) OnCreate(this);
}

void TForm::BeforeDestruction() {
  // Read before the inherited call, so that what that call changes cannot hide that this is the
  // first time.
  const bool first = !Destroying();
  TWinControl::BeforeDestruction();
  if (first && OnDestroy) qy::guarded([this] { OnDestroy(this); });
}

// ---- Showing and closing

void TForm::Show() {
  SetVisible(true);
  BringToFront();
}

void TForm::SetVisible(bool visible) { window()->setVisible(visible); }

// The order matters: OnCreate if it is still due, OnShow, the position, the Qt window, then the
// focus. Handlers can thus fill and resize the form before it is on the screen. Without a form
// behind it the window behaves as a plain Qt widget.
void qy::FormWidget::setVisible(bool visible) {
  TForm* f = form();
  if (!f) {
    QWidget::setVisible(visible);
    return;
  }
  const bool wasVisible = isVisible();
  if (visible && !wasVisible) {
    guarded([f] {
      f->AfterConstruction();
      f->DoShow();
    });
    // Comes after OnShow because centring needs the size the handler left.
    f->applyPosition();
    // A window with nothing to type into, shown beside the one the
    // operator types in (a progress window during a store), never takes
    // the keyboard: the window manager would hand it the keys typed while
    // it shows, and they would be lost.
    const bool takesKeys = f->modal_ || f->FindNextControl(nullptr, true, true, false);
    // Both are set while the window is still hidden, since Qt hides a window whose flags change.
    // They are set either way at each showing, so a form that has gained a control to type in
    // takes the keyboard again.
    setAttribute(Qt::WA_ShowWithoutActivating, !takesKeys);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, !takesKeys);
  }
  if (!visible) {
    blocksOthers = false;
    inputWhileBlocking.reset();
  }
  QWidget::setVisible(visible);
  f->setVisibleFlag(visible);
  if (visible && !wasVisible) {
    // The active control, or else the first control in tab order, has the
    // focus when the form shows.
    if (activeControl)
      activeControl->setFocus(Qt::OtherFocusReason);
    else if (!focusWidget())
      if (TWinControl* first = f->FindNextControl(nullptr, true, true, false)) first->SetFocus();
  }
  // OnHide comes once the window is gone. Hiding a hidden form fires nothing.
  if (!visible && wasVisible) guarded([f] { f->DoHide(); });
}

// A form being destroyed calls no more handlers; DoHide, DoClose and CloseQuery keep the same
// rule.
void TForm::DoShow() {
  if (OnShow && !Destroying()) OnShow(this);
}

void TForm::DoHide() {
  if (OnHide && !Destroying()) OnHide(this);
}

void TForm::DoClose(TCloseAction& action) {
  if (OnClose && !Destroying()) OnClose(this, action);
}

bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery && !Destroying()) OnCloseQuery(this, canClose);
  return canClose;
}

// A modal form only gets its answer here; its OnCloseQuery and OnClose are asked in closeModal
// after the loop has ended. Otherwise caHide holds unless OnClose changes it, and caNone also
// keeps the program running when this is the main form.
void TForm::Close() {
  if (modal_) {
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  DoClose(action);
  switch (action) {
    case caNone: return;
    case caHide: Hide(); break;
    case caMinimize: SetWindowState(wsMinimized); break;
    // Release waits for the event loop, so the form still exists for the main form test below.
    case caFree: Release(); break;
  }
  if (Application && Application->MainForm() == this) Application->Terminate();
}

void TForm::Release() {
  // The window is the timer's context: if it is destroyed before the timer fires, Qt drops the
  // call and the form is not freed twice.
  QTimer::singleShot(0, window(), [this] { Free(); });
}

void qy::FormWidget::closeEvent(QCloseEvent* e) {
  // The form decides itself whether and how it goes away.
  e->ignore();
  if (TForm* f = form()) guarded([f] { f->Close(); });
}

// mrNone does not end a run. A result set outside a run is only stored, and ShowModal clears it
// when it starts.
void TForm::SetModalResult(TModalResult result) {
  modalResult_ = result;
  if (modal_ && result != mrNone && window()->modalRun) window()->modalRun->quit();
}

// Waits for an answer, then lets the form refuse it. With mrOk and an OnCloseQuery that says no,
// closeModal puts mrNone back and the loop waits again; a later mrCancel that is accepted becomes
// the return value.
int TForm::ShowModal() {
  qy::FormWidget* w = window();
  if (modal_ || w->isVisible()) throw std::logic_error("ShowModal: the form is shown already");
  // While the session ends no one answers: the run is cancelled unseen.
  if (!qy::ModalRun::mayBegin()) return mrCancel;
  AfterConstruction();
  // A handler may destroy the form while the loop runs. After that no member may be read, so the
  // pointer and the result returned then, mrCancel, are locals.
  QPointer<QWidget> alive(w);
  TModalResult result = mrCancel;
  {
    qy::ModalRun run(w, [this] { return modalResult_ != mrNone; }, [this] { SetModalResult(mrCancel); });
    modal_ = true;
    modalResult_ = mrNone;
    w->modalRun = &run;
    run.show([this] { Show(); });
    for (;;) {
      // OnShow may have set a result already; its quit came before the loop began, so the loop
      // must not be entered.
      if (modalResult_ == mrNone) run.exec();
      if (!alive) return result;  // the form was destroyed meanwhile
      if (modalResult_ == mrNone) {
        // The event loop was ended from outside: the program is closing.
        modalResult_ = mrCancel;
        // Hides through Qt alone, past FormWidget::setVisible: no OnCloseQuery, OnClose or OnHide
        // runs, and the visible flag has to be set by hand.
        w->QWidget::setVisible(false);
        setVisibleFlag(false);
        break;
      }
      if (closeModal(run.opener())) break;
      // The form stays: the input since the answer is its own.
      run.stays();
      if (Application && Application->SessionEnding()) {
        // The form would stay; the end of the session takes it away.
        modalResult_ = mrCancel;
        Hide();
        break;
      }
    }
  }
  result = modalResult_;
  w->modalRun = nullptr;
  // closeModal has cleared this on the usual way out, but the two cancelled ways have not.
  modal_ = false;
  return result;
}

// A visible form is first hidden through Qt alone, so OnHide does not fire, but Show then counts
// as a new showing with OnShow and positioning. The input run is made before Show, to be in place
// when the window appears, and a repeated call keeps the one it has.
void TForm::ShowBlockingOthers() {
  qy::FormWidget* w = window();
  // Qt takes the modality when the window is shown.
  if (w->isVisible()) w->QWidget::setVisible(false);
  w->setWindowModality(Qt::ApplicationModal);
  // The keys the operator types on meanwhile are the blocked window's:
  // they reach it once this window goes. Escape and the clicks on this
  // window are its own.
  if (!w->inputWhileBlocking)
    w->inputWhileBlocking = std::make_unique<qy::InputRun>(qy::InputRun::BlockingOthers{w});
  Show();
  w->blocksOthers = true;
  w->activateWindow();
}

void TForm::AwaitPainted(int timeoutMs) { qy::awaitPainted(window(), timeoutMs); }

void TForm::CloseModalFormOver() {
  if (QWidget* over = window()->modalOver) over->close();
}

void qy::FormWidget::modalShowsOver(QWidget* window) {
  // Stored before the hook is called, so an override can already use CloseModalFormOver.
  modalOver = window;
  if (TForm* f = form()) f->ModalFormShowsOver();
}

// The action stays caNone when CloseQuery refuses, and OnClose starts from caHide. An action other
// than caNone ends the run with the form hidden; caFree frees it as well.
bool TForm::closeModal(QWidget* keyboardTo) {
  TCloseAction action = caNone;
  qy::guarded([&] {
    if (!CloseQuery()) return;
    action = caHide;
    DoClose(action);
  });
  if (action == caNone) {
    modalResult_ = mrNone;
    return false;
  }
  // Cleared before Hide, so that a Close called from OnHide is not taken for another answer to the
  // run.
  modal_ = false;
  qy::handKeyboardTo(keyboardTo);
  Hide();
  if (action == caFree) Release();
  return true;
}

bool TForm::Active() const { return window()->isActiveWindow(); }

void TForm::SetFocus() {
  qy::FormWidget* w = window();
  w->raise();
  w->activateWindow();
}

void TForm::RequestAttention() { QApplication::alert(window()); }

// ---- Window properties

void TForm::SetBorderStyle(TFormBorderStyle style) {
  borderStyle_ = style;
  applyWindowFlags();
  applySizeLimits();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
  borderIcons_ = icons;
  applyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle style) {
  formStyle_ = style;
  applyWindowFlags();
}

void TForm::applyWindowFlags() {
  Qt::WindowFlags flags;
  switch (borderStyle_) {
    case bsNone: flags = Qt::Window | Qt::FramelessWindowHint; break;
    case bsDialog:
      // CustomizeWindowHint turns off Qt's default set of title bar parts, leaving those named
      // here.
      flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
      break;
    // A tool window's small title carries a close button alone.
    case bsToolWindow:
    case bsSizeToolWin:
      flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
      break;
    default: flags = Qt::Window; break;
  }
  if (formStyle_ == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  // A frameless form is left out, as the title hint would ask for a title bar again.
  if (!(borderIcons_ & biSystemMenu) && borderStyle_ != bsNone) {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags &= ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint);
  }
  qy::FormWidget* w = window();
  const bool shown = w->isVisible();
  w->setWindowFlags(flags);
  // Qt hides a window whose flags change. The plain Qt call brings it back without OnShow or a new
  // position.
  if (shown) w->QWidget::setVisible(true);
}

void TForm::SetMinClientWidth(int width) {
  minClientWidth_ = std::max(0, width);
  applySizeLimits();
}

void TForm::SetMinClientHeight(int height) {
  minClientHeight_ = std::max(0, height);
  applySizeLimits();
}

void TForm::applySizeLimits() {
  qy::FormWidget* w = window();
  if (Sizeable()) {
    w->setMinimumSize(minClientWidth_, minClientHeight_);
    // Lifts the upper limit that setFixedSize leaves behind when the border was a fixed one
    // before.
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    w->setFixedSize(w->size());
  }
}

void TForm::setWidgetBounds(const QRect& bounds) {
  qy::FormWidget* w = window();
  // The bounds include the frame, but Qt's resize does not. With a frame adding 2 by 30, bounds of
  // 320 by 240 leave a client area of 318 by 210.
  const QSize frame = w->frameGeometry().size() - w->size();
  const QSize client(std::max(0, bounds.width() - frame.width()),
                     std::max(0, bounds.height() - frame.height()));
  // A fixed form is still pinned to its old size, so the limits must move first or the resize
  // below would do nothing.
  if (!Sizeable()) w->setFixedSize(client);
  w->move(bounds.topLeft());
  w->resize(client);
  // Laid out at its new size, the form may have changed its limits (a
  // lowest height that follows the width): it takes the size asked for
  // within them.
  if (w->size() != client.expandedTo(w->minimumSize()).boundedTo(w->maximumSize())) w->resize(client);
}

TWindowState TForm::WindowState() const {
  const Qt::WindowStates state = window()->windowState();
  // Tested first, because Qt can keep the maximized state set on a minimized window.
  if (state & Qt::WindowMinimized) return wsMinimized;
  if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) return wsMaximized;
  return wsNormal;
}

void TForm::SetWindowState(TWindowState state) {
  qy::FormWidget* w = window();
  Qt::WindowStates qtState = w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (state == wsMinimized) qtState |= Qt::WindowMinimized;
  if (state == wsMaximized) qtState |= Qt::WindowMaximized;
  w->setWindowState(qtState);
}

void TForm::ColorChanged() {
  TWinControl::ColorChanged();
  window()->setAutoFillBackground(true);
}

void TForm::CaptionChanged() { window()->setWindowTitle(Caption()); }

TMonitor TForm::Monitor() const {
  return Screen ? Screen->MonitorFromRect(BoundsRect()) : TMonitor();
}

TMonitor TForm::centringMonitor() const {
  if (!Screen) return TMonitor();
  const TForm* active = Screen->ActiveForm();
  if (!active && Application) active = Application->MainForm();
  return active && active != this ? active->Monitor() : Screen->PrimaryMonitor();
}

void TForm::SetAlphaBlend(bool on) {
  alphaBlend_ = on;
  window()->setWindowOpacity(on ? alphaBlendValue_ / 255.0 : 1.0);
}

void TForm::SetAlphaBlendValue(int value) {
  // Keeps the opacity between 0 and 1: 128 gives about 0.5, and 300 becomes 255, fully opaque.
  alphaBlendValue_ = std::clamp(value, 0, 255);
  if (alphaBlend_) window()->setWindowOpacity(alphaBlendValue_ / 255.0);
}

TWinControl* TForm::ActiveControl() const {
  qy::FormWidget* w = window();
  // The focus may sit in an inner widget of a control, so the walk goes up until a widget belongs
  // to one. It stops short of the window, so the form does not name itself.
  for (QWidget* focus = w->focusWidget(); focus && focus != w; focus = focus->parentWidget())
    if (auto* control = dynamic_cast<TWinControl*>(qy::controlOf(focus))) return control;
  return w->activeControl ? dynamic_cast<TWinControl*>(qy::controlOf(w->activeControl.data())) : nullptr;
}

void TForm::SetActiveControl(TWinControl* control) {
  window()->activeControl = qy::qtWidget(control);
  // While hidden the control is only remembered; FormWidget::setVisible gives it the focus.
  if (!window()->isVisible()) return;
  // None: the form itself takes the focus, so the control that had it is
  // left.
  if (control)
    control->SetFocus();
  else
    window()->setFocus();
}

void TForm::applyPosition() {
  if (!Screen || WindowState() != wsNormal) return;
  QRect area;
  switch (position_) {
    case poScreenCenter: area = centringMonitor().BoundsRect(); break;
    case poDesktopCenter: area = Screen->DesktopRect(); break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
      // An owner that is not a form gives null here, and the main form takes its place.
      const TForm* centre = position_ == poOwnerFormCenter ? dynamic_cast<TForm*>(Owner()) : nullptr;
      if (!centre && Application) centre = Application->MainForm();
      area = centre && centre != this ? centre->BoundsRect() : Screen->PrimaryMonitor().BoundsRect();
      break;
    }
    default: return;
  }
  // In an area 1920 wide starting at 0, a form 400 wide gets left 760. One 2000 wide gets -40 and
  // juts out equally on both sides.
  SetBounds(area.left() + (area.width() - Width()) / 2, area.top() + (area.height() - Height()) / 2,
            Width(), Height());
}

// ---- Messages and window events

void TForm::WndProc(TMessage&) {}

qintptr TForm::Perform(unsigned msg, unsigned wParam, qintptr lParam, const QString& text) {
  // Result starts at 0, which is the answer when WndProc leaves the message alone.
  TMessage message{msg, wParam, lParam, text, 0};
  WndProc(message);
  return message.Result;
}

bool qy::FormWidget::event(QEvent* e) {
  TForm* f = form();
  if (!f) return Bridge<QWidget>::event(e);
  switch (e->type()) {
    case QEvent::WindowActivate:
      guarded([f] {
        if (f->OnActivate && !f->Destroying()) f->OnActivate(f);
      });
      break;
    case QEvent::WindowDeactivate:
      guarded([f] {
        if (f->OnDeactivate && !f->Destroying()) f->OnDeactivate(f);
      });
      break;
    case QEvent::ScreenChangeInternal: guarded([f] { f->MonitorChanged(); }); break;
    default:
      if (e->type() == MessageEvent::type()) {
        guarded([f, e] { f->WndProc(static_cast<MessageEvent*>(e)->message); });
        // A posted message ends here, while the other events go on to the bridge after their
        // handlers.
        return true;
      }
      break;
  }
  return Bridge<QWidget>::event(e);
}
