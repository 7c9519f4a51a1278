// Where windows stand: a window's place stored as a registry value and
// read back, and the main window's place from the layout settings.

#include "layout/window_positions.h"

#include <optional>

#include "foundation/errors.h"
#include "foundation/forms/vqform.h"
#include "foundation/program_hooks.h"
#include "foundation/screen/screenoop.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/protokoll.h"
#include "layout/vqlayout.h"
#include "settings/setups.h"

namespace {

// The suite's key: program code and version.
const QString kProg = QStringLiteral("QY");
// Both values are part of the registry path that saving and reading share; changing either one
// makes places stored before unreachable.
const QString kVersion = QStringLiteral("6");

// The same factor serves left, top, width and height, so a place written through toUnits comes
// back through toPixels at the window's current scaling.
int toUnits(TvqForm* f, int pixels) { return f->Screen2WertX(pixels, eFontFaktorNo); }
int toPixels(TvqForm* f, int units) { return f->Wert2ScreenX(units, eFontFaktorNo); }

// The four fields left, top, width and height after the flag of a stored
// place (in design units): an empty field is the window's current value, a
// missing one 0. Nothing when a field is no number.
std::optional<TCBounds> storedBounds(TvqForm* f, const QString& value, QChar separator) {
  // The flag goes first: "0*10*20*800*600*" leaves "10*20*800*600*".
  QString rest = value.mid(value.indexOf(separator) + 1);
  // Taken in design units, like the stored numbers, so that an empty field can be filled without a
  // further conversion.
  const int current[4] = {toUnits(f, f->Left()), toUnits(f, f->Top()), toUnits(f, f->Width()),
                          toUnits(f, f->Height())};
  std::int32_t fields[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    // A field counts only when a separator closes it. "0*10*20*800*600" without the last star
    // therefore gives left 10, top 20, width 800 and height 0.
    const qsizetype end = rest.indexOf(separator);
    if (end < 0) break;
    const QString field = rest.left(end);
    rest = rest.mid(end + 1);
    try {
      fields[i] = field.isEmpty() ? current[i] : oStrings->StrToInt(field);
    } catch (const qy::ConversionError&) {
      // One unreadable field discards the whole place, so no caller gets a mix of stored and
      // default numbers.
      return std::nullopt;
    }
  }
  return TCBounds{fields[0], fields[1], fields[2], fields[3]};
}

}  // namespace

void WindowPositions::SpeicherFensterPosition(TvqForm* f, const QString& Kuerzel) const {
  const TWindowState state = f->WindowState();
  // A minimised window gets the flag "0" like a normal one; that it was minimised is not stored.
  QString value = state == wsMaximized ? QStringLiteral("1") : QStringLiteral("0");
  if (state == wsMaximized || state == wsMinimized) {
    // The place of the normal window stays as it was stored.
    QString stored;
    // Only the flag is renewed here. With "0*10*20*800*600*" stored, maximising and saving gives
    // "1*10*20*800*600*", since the present bounds are not those of the normal window.
    oStrings->LeseRegistryString(kProg, kVersion, Kuerzel, stored);
    value += oStrings->strAb(stored, QStringLiteral("*"), true);
  } else {
    value += QLatin1Char('*');
    // The star after the last number is needed: storedBounds reads a field only up to its closing
    // separator.
    for (int pixels : {f->Left(), f->Top(), f->Width(), f->Height()})
      value += QString::number(toUnits(f, pixels)) + QLatin1Char('*');
  }
  oStrings->SchreibeRegistryString(kProg, kVersion, Kuerzel, value, 0);
}

bool WindowPositions::LeseFensterPosition(TvqForm* f, const QString& Kuerzel) const {
  QString value;
  if (!oStrings->LeseRegistryString(kProg, kVersion, Kuerzel, value)) return false;
  const bool maximised = value.startsWith(QLatin1Char('1'));
  // Either separator marks a stored place. The star takes precedence below because a negative
  // coordinate, as in "0*-8*20*800*600*", contains "-" as well.
  if (!value.contains(QLatin1Char('-')) && !value.contains(QLatin1Char('*'))) {
    // A flag without a place can still maximise the window, but the answer stays false because no
    // place was applied.
    if (maximised) f->SetWindowState(wsMaximized);
    return false;
  }
  // The whole value is read before the window changes: one that cannot be
  // read leaves the window as it is.
  const QChar separator = value.contains(QLatin1Char('*')) ? QLatin1Char('*') : QLatin1Char('-');
  const std::optional<TCBounds> units = storedBounds(f, value, separator);
  if (!units) return false;
  f->SetPosition(poDesigned);
  // The window must be normal while its bounds are set; maximising comes last, so that these
  // bounds remain the place it returns to.
  f->SetWindowState(wsNormal);
  TCBounds bounds{toPixels(f, units->left), toPixels(f, units->top), toPixels(f, units->width),
                  toPixels(f, units->height)};
  // The correction changes bounds in place, so it has to run on pixels and before SetBounds.
  oScreenSS->KorrekturFensterKoordinaten(f, bounds);
  f->SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
  if (maximised) f->SetWindowState(wsMaximized);
  return true;
}

// The settings are taken as pixels, or converted from design units with alt. The window opens
// normal when HauptWinState is not 0 and the rectangle fits the desktop; otherwise it is given a
// place first and then maximised.
void WindowPositions::InitFensterGroesseHauptwin(TvqForm* hwin, bool alt, bool komplett) const {
  qy::traceLine(QStringLiteral("ToLayoutBasis.InitFensterGroesseHauptwin in"));
  const ToSetupLayout& layout = *oSetups->getLayout();
  TCBounds r{layout.HauptWinLeftNormal, layout.HauptWinTopNormal, layout.HauptWinWidth, layout.HauptWinHeight};
  if (alt) r = {toPixels(hwin, r.left), toPixels(hwin, r.top), toPixels(hwin, r.width), toPixels(hwin, r.height)};
  const int right = r.left + r.width, bottom = r.top + r.height;
  const int deskLeft = oScreenSS->alldesktopleft(), deskWidth = oScreenSS->alldesktopwidth(),
            deskHeight = oScreenSS->alldesktopheight();
  // Up to 50 pixels of overhang are accepted: on a desktop from 0 to 1920 a right edge of 1970
  // still opens normal, 1971 maximised.
  if (layout.HauptWinState != 0 && right <= deskLeft + deskWidth + 50 && bottom <= deskHeight + 50) {
    hwin->SetWindowState(wsNormal);
    if (alt) oScreenSS->KorrekturFensterKoordinaten(hwin, r);
    hwin->SetBounds(r.left, r.top, r.width, r.height);
    // The top from the settings stands in brackets beside the applied one, unconverted even with
    // alt.
    const QString line = QStringLiteral("QYF:%1/%2/(%3)/%4/%5")
                             .arg(r.left)
                             .arg(r.top)
                             .arg(layout.HauptWinTopNormal)
                             .arg(r.width)
                             .arg(r.height);
    Protokoll(line);
    oScreenSS->ssProt(QStringLiteral("qyhaupt ") + line, false);
  } else {
    if (alt) {
      // A width or height of 0 or less is not applied; the window then keeps its present bounds.
      if (r.width > 0 && r.height > 0) hwin->SetBounds(r.left, r.top, r.width, r.height);
      if (right > deskWidth + 50 || r.left > deskLeft + deskWidth - 100) hwin->SetLeft(0);
      if (bottom > deskHeight + 50) hwin->SetTop(0);
    } else {
      hwin->SetWindowState(wsNormal);
      // Moving the window to the left edge of its maximised place first makes Monitor() answer for
      // the monitor it is to be maximised on.
      hwin->SetLeft(layout.HauptWinLeftMax);
      const TMonitor monitor = hwin->Monitor();
      // Keeps the normal coordinate only when it lies on that monitor, the far edge excluded. With
      // max 1920 and extent 1920, 2000 stays and 100 becomes 1920.
      const auto within = [](int normal, int max, int extent) {
        return max <= normal && normal < max + extent ? normal : max;
      };
      r.left = within(layout.HauptWinLeftNormal, layout.HauptWinLeftMax, monitor.Width());
      r.top = within(layout.HauptWinTopNormal, layout.HauptWinTopMax, monitor.Height());
      oScreenSS->KorrekturFensterKoordinaten(hwin, r);
      hwin->SetLeft(r.left);
      hwin->SetTop(r.top);
      // Without komplett only the place is taken over and the window keeps its size.
      if (komplett) hwin->SetBounds(r.left, r.top, r.width, r.height);
    }
    hwin->SetWindowState(wsMaximized);
  }
  qy::traceLine(QStringLiteral("ToLayoutBasis.InitFensterGroesseHauptwin out"));
}

void WindowPositions::ResetFensterGroesseHauptwin(TvqForm* hwin) const {
  // A maximised window has no normal bounds to fit, so it is left alone.
  if (hwin->WindowState() == wsMaximized) return;
  qy::traceLine(QStringLiteral("TQYHauptControlLayout.ResetFensterGroesse in"));
  const TCBounds before{hwin->Left(), hwin->Top(), hwin->Width(), hwin->Height()};
  TCBounds r = before;
  oScreenSS->KorrekturFensterKoordinaten(hwin, r);
  const bool moved = r.left != before.left || r.top != before.top;
  const bool resized = r.width != before.width || r.height != before.height;
  if (!moved && !resized) {
    // The resize handler runs even when nothing had to be corrected, so a caller can rely on it
    // here; a mere move does not call it from this method.
    if (hwin->OnResize) hwin->OnResize(hwin);
  } else if (!resized) {
    hwin->SetLeft(r.left);
    hwin->SetTop(r.top);
  } else {
    // Past the check above this can still be minimised, so the state is kept and put back after
    // the bounds are set and the handler has run on the normal window.
    const TWindowState state = hwin->WindowState();
    hwin->SetWindowState(wsNormal);
    hwin->SetBounds(r.left, r.top, r.width, r.height);
    if (hwin->OnResize) hwin->OnResize(hwin);
    hwin->SetWindowState(state);
  }
  qy::traceLine(QStringLiteral("TQYHauptControlLayout.ResetFensterGroesse out"));
}
