#include "platform/widgets/form.h"

#include <QCloseEvent>
#include <QTimer>
#include <stdexcept>

#include "platform/widgets/application.h"
#include "platform/widgets/message_event.h"

TForm::TForm(TComponent* AOwner) : QtControl(AOwner) {
  if (Screen) {
    Screen->addForm(this);
    pixelsPerInch_ = Screen->PixelsPerInch();
    Font()->SetPixelsPerInch(pixelsPerInch_);
  }
  SetParentFont(false);
  SetColor(clBtnFace);
  applyWindowFlags();
  setVisibleFlag(false);
  SetBounds(0, 0, 320, 240);
}

TForm::~TForm() {
  if (Screen) Screen->removeForm(this);
  if (Application && Application->MainForm() == this) Application->SetMainForm(nullptr);
  if (modalLoop_) modalLoop_->quit();
}

void TForm::AfterConstruction() {
  if (created_) return;
  created_ = true;
  if (OnCreate) OnCreate(this);
}

void TForm::BeforeDestruction() {
  const bool first = !Destroying();
  TWinControl::BeforeDestruction();
  if (first && OnDestroy) qy::guarded([this] { OnDestroy(this); });
}

// ---- Showing and closing

void TForm::Show() {
  SetVisible(true);
  BringToFront();
}

void TForm::SetVisible(bool visible) { qtWidget()->setVisible(visible); }

void TForm::setVisible(bool visible) {
  const bool wasVisible = isVisible();
  if (visible && !wasVisible) {
    qy::guarded([this] {
      AfterConstruction();
      DoShow();
    });
    applyPosition();
  }
  QWidget::setVisible(visible);
  setVisibleFlag(visible);
  if (visible && !wasVisible) {
    // The active control, or else the first control in tab order, has the
    // focus when the form shows.
    if (activeControl_)
      activeControl_->setFocus(Qt::OtherFocusReason);
    else if (!focusWidget())
      if (TWinControl* first = FindNextControl(nullptr, true, true, false)) first->SetFocus();
  }
  if (!visible && wasVisible) qy::guarded([this] { DoHide(); });
}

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
    case caFree: Release(); break;
  }
  if (Application && Application->MainForm() == this) Application->Terminate();
}

void TForm::Release() {
  QTimer::singleShot(0, qtWidget(), [this] { Free(); });
}

void TForm::closeEvent(QCloseEvent* e) {
  // The form decides itself whether and how it goes away.
  e->ignore();
  qy::guarded([this] { Close(); });
}

void TForm::SetModalResult(TModalResult result) {
  modalResult_ = result;
  if (modal_ && result != mrNone && modalLoop_) modalLoop_->quit();
}

int TForm::ShowModal() {
  if (modal_ || isVisible()) throw std::logic_error("ShowModal: the form is shown already");
  AfterConstruction();
  QPointer<QWidget> alive(qtWidget());
  QEventLoop loop;
  modal_ = true;
  modalResult_ = mrNone;
  modalLoop_ = &loop;
  setWindowModality(Qt::ApplicationModal);
  Show();
  // The modal form takes the keyboard: the active control, or the first
  // control in tab order, has the focus.
  activateWindow();
  TModalResult result = mrCancel;
  for (;;) {
    if (modalResult_ == mrNone) loop.exec(QEventLoop::DialogExec);
    if (!alive) return result;  // the form was destroyed meanwhile
    if (modalResult_ == mrNone) {
      // The event loop was ended from outside: the program is closing.
      modalResult_ = mrCancel;
      QWidget::setVisible(false);
      setVisibleFlag(false);
      break;
    }
    if (closeModal()) break;
  }
  result = modalResult_;
  modalLoop_ = nullptr;
  modal_ = false;
  setWindowModality(Qt::NonModal);
  return result;
}

bool TForm::closeModal() {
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
  modal_ = false;
  Hide();
  if (action == caFree) Release();
  return true;
}

// ---- Window properties

void TForm::SetBorderStyle(TFormBorderStyle style) {
  borderStyle_ = style;
  applyWindowFlags();
  applySizeLimits();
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
      flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
      break;
    case bsToolWindow:
    case bsSizeToolWin: flags = Qt::Tool; break;
    default: flags = Qt::Window; break;
  }
  if (formStyle_ == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  const bool shown = isVisible();
  setWindowFlags(flags);
  if (shown) QWidget::setVisible(true);
}

void TForm::applySizeLimits() {
  if (Sizeable()) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    setFixedSize(size());
  }
}

void TForm::setWidgetBounds(const QRect& bounds) {
  const QSize frame = frameGeometry().size() - size();
  const QSize client(std::max(0, bounds.width() - frame.width()),
                     std::max(0, bounds.height() - frame.height()));
  if (!Sizeable()) setFixedSize(client);
  move(bounds.topLeft());
  resize(client);
}

TWindowState TForm::WindowState() const {
  const Qt::WindowStates state = windowState();
  if (state & Qt::WindowMinimized) return wsMinimized;
  if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) return wsMaximized;
  return wsNormal;
}

void TForm::SetWindowState(TWindowState state) {
  Qt::WindowStates qtState = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (state == wsMinimized) qtState |= Qt::WindowMinimized;
  if (state == wsMaximized) qtState |= Qt::WindowMaximized;
  setWindowState(qtState);
}

void TForm::ColorChanged() {
  TWinControl::ColorChanged();
  setAutoFillBackground(true);
}

void TForm::ScaleForPPI(int newPPI) {
  if (newPPI <= 0 || newPPI == pixelsPerInch_) return;
  ScaleBy(newPPI, pixelsPerInch_);
  pixelsPerInch_ = newPPI;
  Font()->SetPixelsPerInch(newPPI);
}

TMonitor TForm::Monitor() const {
  return Screen ? Screen->MonitorFromRect(BoundsRect()) : TMonitor();
}

void TForm::SetAlphaBlend(bool on) {
  alphaBlend_ = on;
  setWindowOpacity(on ? alphaBlendValue_ / 255.0 : 1.0);
}

void TForm::SetAlphaBlendValue(int value) {
  alphaBlendValue_ = std::clamp(value, 0, 255);
  if (alphaBlend_) setWindowOpacity(alphaBlendValue_ / 255.0);
}

TWinControl* TForm::ActiveControl() const {
  for (QWidget* w = focusWidget(); w && w != this; w = w->parentWidget())
    if (auto* control = dynamic_cast<TWinControl*>(qy::controlOf(w))) return control;
  return activeControl_ ? dynamic_cast<TWinControl*>(qy::controlOf(activeControl_.data())) : nullptr;
}

void TForm::SetActiveControl(TWinControl* control) {
  activeControl_ = control ? control->qtWidget() : nullptr;
  if (control && isVisible()) control->SetFocus();
}

void TForm::applyPosition() {
  if (!Screen || WindowState() != wsNormal) return;
  QRect area;
  switch (position_) {
    case poScreenCenter: {
      const TForm* active = Screen ? Screen->ActiveForm() : nullptr;
      if (!active && Application) active = Application->MainForm();
      area = (active && active != this ? active->Monitor() : Screen->PrimaryMonitor()).BoundsRect();
      break;
    }
    case poDesktopCenter: area = Screen->DesktopRect(); break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
      const TForm* centre = position_ == poOwnerFormCenter ? dynamic_cast<TForm*>(Owner()) : nullptr;
      if (!centre && Application) centre = Application->MainForm();
      area = centre && centre != this ? centre->BoundsRect() : Screen->PrimaryMonitor().BoundsRect();
      break;
    }
    default: return;
  }
  SetBounds(area.left() + (area.width() - Width()) / 2, area.top() + (area.height() - Height()) / 2,
            Width(), Height());
}

// ---- Messages

void TForm::WndProc(TMessage&) {}

qintptr TForm::Perform(unsigned msg, unsigned wParam, qintptr lParam, const QString& text) {
  TMessage message{msg, wParam, lParam, text, 0};
  WndProc(message);
  return message.Result;
}

bool TForm::event(QEvent* e) {
  if (e->type() == qy::MessageEvent::type()) {
    qy::guarded([this, e] { WndProc(static_cast<qy::MessageEvent*>(e)->message); });
    return true;
  }
  return QtControl::event(e);
}
