/*
 * Answers font and desktop questions from Screen, suspends painting while controls move, and fits
 * window bounds to the desktop. Lockwindow and Unlockwindow work as a pair on one control. The
 * program-wide lock runs through lockWholeWindow, which remembers the window, while hauptwinlocked
 * makes further locks refuse until UnlockHauptwin or a LockForm call with null clears it.
 */
#include "foundation/screen/screenoop.h"

#include <QCursor>

#include "foundation/program_hooks.h"
#include "foundation/forms/vqform.h"

TScreenSS* oScreenSS = nullptr;

namespace {

// Callers that lock very often and leave no trace line.
bool untraced(const QString& wo) {
  return wo == QStringLiteral("TvqBrow.AnpassungPanels") ||
         wo == QStringLiteral("TvqSeitenschalterPanel.update");
}

// The object's address in decimal, used just to tell windows apart in the trace; null gives 0.
QString handleNumber(const TControl* w) { return QString::number(reinterpret_cast<quintptr>(w)); }

}  // namespace

TScreenSS::TScreenSS() {
  // Screen must exist before this object, since fontexists asks it for the installed fonts.
  // FontUI_6 has to be set before FontUI_7, which falls back to it.
  FontLight = fontexists(QStringLiteral("Segoe UI Semilight")) ? QStringLiteral("Segoe UI Semilight") : QString();
  FontSemibold = fontexists(QStringLiteral("Segoe UI Semibold")) ? QStringLiteral("Segoe UI Semibold") : QString();
  FontUI_6 = fontexists(QStringLiteral("Segoe UI")) ? QStringLiteral("Segoe UI") : QStringLiteral("Arial");
  FontUI_7 = fontexists(QStringLiteral("Segoe UI Variable Text")) ? QStringLiteral("Segoe UI Variable Text") : FontUI_6;
}

bool TScreenSS::IstFontUI(const QString& fname) const { return fname == FontUI_7 || fname == FontUI_6; }

int TScreenSS::alldesktopleft() const { return Screen->DesktopLeft(); }
int TScreenSS::alldesktoptop() const { return Screen->DesktopTop(); }
int TScreenSS::alldesktopwidth() const { return Screen->DesktopWidth(); }
int TScreenSS::alldesktopheight() const { return Screen->DesktopHeight(); }

int TScreenSS::currentwidth(const TForm* win) const {
  return win ? win->Monitor().Width() : Screen->Width();
}

int TScreenSS::currentheight(const TForm* win) const {
  return win ? win->Monitor().Height() : Screen->Height();
}

int TScreenSS::pixelsperinch() const { return Screen->PixelsPerInch(); }

bool TScreenSS::fontexists(const QString& s) const {
  return Screen->Fonts().contains(s, Qt::CaseInsensitive);
}

bool TScreenSS::Lockwindow(TWinControl* handle, const QString& wo) {
  // False means no lock was taken, so the caller must then skip Unlockwindow, which enables redraw
  // without checking.
  if (!handle || hauptwinlocked) return false;
  if (!untraced(wo)) qy::traceLine(QStringLiteral("TScreenSS.Lockwindow ") + wo);
  handle->DisableRedraw();
  return true;
}

void TScreenSS::Unlockwindow(TWinControl* handle, const QString& wo) {
  if (!untraced(wo)) qy::traceLine(QStringLiteral("TScreenSS.unLockwindow ") + wo);
  if (handle) handle->EnableRedraw();
}

void TScreenSS::lockWholeWindow(TWinControl* window) {
  // The previously held window is released before the new one is locked, so each lock taken here
  // is matched by one release. Null releases and locks nothing.
  if (lockedWindow_) lockedWindow_->EnableRedraw();
  lockedWindow_.reset(window);
  if (window) window->DisableRedraw();
}

bool TScreenSS::LockForm(TWinControl* handle, const QString& wo) {
  // A null handle passes even while the lock is held, because it is the request to release it; it
  // returns true also when nothing was locked.
  if (hauptwinlocked && handle) return false;
  qy::traceLine(QStringLiteral("TScreenSS.LockForm Hauptwin ") + wo + QStringLiteral(" ") + handleNumber(handle));
  lockWholeWindow(handle);
  hauptwinlocked = handle != nullptr;
  return true;
}

bool TScreenSS::LockHauptWin(const QString& wo) {
  if (hauptwinlocked) return false;
  // Without a main window there is nothing to lock.
  TvqForm* main = oProgrammFkt ? oProgrammFkt->GetHauptSkalForm() : nullptr;
  if (!main) return false;
  qy::traceLine(QStringLiteral("TScreenSS.LockHauptwin ") + wo + QStringLiteral(" ") + handleNumber(main));
  lockWholeWindow(main);
  hauptwinlocked = true;
  return true;
}

void TScreenSS::UnlockHauptwin(const QString& wo) {
  if (!hauptwinlocked) return;
  qy::traceLine(QStringLiteral("TScreenSS.UnLockHauptwin ") + wo + QStringLiteral(" "));
  lockWholeWindow(nullptr);
  hauptwinlocked = false;
}

bool TScreenSS::ForceForegroundWindow(TForm* hwnd) {
  if (!hwnd) return false;
  if (hwnd->WindowState() == wsMinimized) hwnd->SetWindowState(wsNormal);
  if (hwnd->Active()) return true;
  // The desktop may decline the focus change, so Active is asked again before falling back to the
  // attention request.
  hwnd->SetFocus();
  if (hwnd->Active()) return true;
  hwnd->RequestAttention();
  return false;
}

void TScreenSS::SetMouseToControl(TControl* Control) {
  if (!Control) return;
  // The centre is computed in the control's own coordinates and then converted, as QCursor expects
  // screen coordinates.
  QCursor::setPos(Control->ClientToScreen(QPoint(Control->Width() / 2, Control->Height() / 2)));
}

void TScreenSS::InitCBounds(TControl* Control, TCBounds& Bounds) const {
  Bounds = {Control->Left(), Control->Top(), Control->Width(), Control->Height()};
}

void TScreenSS::SetCBounds(TControl* Control, const TCBounds& Bounds, bool) {
  // Each comparison adds 0 or 1. Two or more changes go through one SetBounds call, a single
  // change through its own setter, and equal bounds touch nothing.
  const int differing = (Control->Left() != Bounds.left) + (Control->Top() != Bounds.top) +
                        (Control->Width() != Bounds.width) + (Control->Height() != Bounds.height);
  if (differing == 0) return;
  if (differing > 1) {
    Control->SetBounds(Bounds.left, Bounds.top, Bounds.width, Bounds.height);
  } else if (Control->Left() != Bounds.left) {
    Control->SetLeft(Bounds.left);
  } else if (Control->Top() != Bounds.top) {
    Control->SetTop(Bounds.top);
  } else if (Control->Width() != Bounds.width) {
    Control->SetWidth(Bounds.width);
  } else {
    Control->SetHeight(Bounds.height);
  }
}

void TScreenSS::KorrekturFensterKoordinaten(const TForm* f, TCBounds& abounds) const {
  // Four zeros stand for missing bounds, and the form's present ones replace them.
  if (abounds.left == 0 && abounds.top == 0 && abounds.width == 0 && abounds.height == 0 && f)
    abounds = {f->Left(), f->Top(), f->Width(), f->Height()};
  // The minimum is applied before fitting, so a desktop smaller than 100 pixels still cuts it
  // further.
  abounds.width = std::max(abounds.width, 100);
  abounds.height = std::max(abounds.height, 100);
  // Each axis: the window starts on the desktop and, unless it is larger
  // than the desktop, ends on it; a larger one is cut to the desktop.
  const auto fit = [](std::int32_t& start, std::int32_t& extent, int deskStart, int deskExtent) {
    const int deskEnd = deskStart + deskExtent;
    // On a desktop from 0 to 1920, start 2000 with extent 800 moves to 1120.
    if (deskEnd < start) start = deskEnd - extent;
    if (start < deskStart) start = deskStart;
    if (deskEnd < start + extent) start = deskEnd - extent;
    // Pulling the end back can push the start off the desktop again: start 0 with extent 2500
    // becomes -580, returns to 0 here, and the extent is then cut to 1920.
    if (start < deskStart) start = deskStart;
    if (deskEnd < start + extent) extent = deskEnd - start;
  };
  fit(abounds.left, abounds.width, alldesktopleft(), alldesktopwidth());
  fit(abounds.top, abounds.height, alldesktoptop(), alldesktopheight());
}
