/*
 * Scales a container's controls around a remembered design state. A recursive walk writes a text
 * line per control, sorted by name; restoring looks controls up there and converts the numbers
 * back to pixels, while enlarging ignores the record and multiplies the present bounds. Callers
 * record first, then restore before each enlargement, since enlarging twice in a row compounds.
 */
#include "logwindow/window/font_scale_ctrl.h"

#include <algorithm>

#include "foundation/forms/vqform.h"
#include "logwindow/window/font_scale_dialog.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rich_edit.h"

using namespace Qt::StringLiterals;

namespace {

bool hasFont(const TControl* c) {
  // Recording, restoring and enlarging share this test, so a control with a recorded font size is
  // also one whose size is put back.
  return dynamic_cast<const TLabel*>(c) || dynamic_cast<const TEdit*>(c) || dynamic_cast<const TRichEdit*>(c);
}

// A windowed control whose children are its own parts (edits) is not
// looked into.
TWinControl* withChildren(TControl* c) {
  if (dynamic_cast<TEdit*>(c) || dynamic_cast<TRichEdit*>(c)) return nullptr;
  return dynamic_cast<TWinControl*>(c);
}

bool less(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

}  // namespace

void TFontScaleCtrl::NotiereEinWC(TWinControl* c) {
  if (!tsorigpos) tsorigpos.emplace();
  notiere(c);
  // Sorted only after the whole walk, because zeile bisects the list and needs this very order.
  std::stable_sort(tsorigpos->begin(), tsorigpos->end(), less);
}

void TFontScaleCtrl::notiere(TWinControl* c) {
  for (TControl* k : c->controls()) {
    const auto value = [this](int v, enumFontFaktor e) { return QString::number(LEContestForm->Screen2WertX(v, e)); };
    QString line = u'-' + k->Name() + u';' + value(k->Top(), eFontFaktorHeight) + u';' +
                   value(k->Height(), eFontFaktorHeight) + u';' + value(k->Left(), eFontFaktorWidth) + u';' +
                   value(k->Width(), eFontFaktorWidth) + u';';
    // Without a font, field 5 stays empty and lineField yields none instead of 0.
    if (hasFont(k)) line += value(k->Font()->Size(), eFontfaktorSchrift);
    tsorigpos->append(line);
    if (TWinControl* w = withChildren(k)) notiere(w);
  }
}

QString TFontScaleCtrl::zeile(const TControl* c) const {
  if (!tsorigpos) return QString();
  const QString kopf = u'-' + c->Name() + u';';
  // A header such as "-eCall;" sorts directly before the lines that start with it, so the bound
  // lands on the control's line; the semicolon keeps eCall2 from matching. Names should be unique,
  // as just one line is returned.
  const auto it = std::lower_bound(tsorigpos->begin(), tsorigpos->end(), kopf, less);
  return it != tsorigpos->end() && it->contains(kopf, Qt::CaseInsensitive) ? *it : QString();
}

std::optional<int> TFontScaleCtrl::lineField(const QString& line, int i) {
  bool ok = false;
  // Field 0 is the name: in "-eCall;10;20;5;80;9" field 2 is the height, 20.
  const int v = line.section(u';', i, i).toInt(&ok);
  return ok ? std::optional<int>(v) : std::nullopt;
}

bool TFontScaleCtrl::skipped(const TControl* c, const Exclusions& a) {
  if (a.ausserohnename && c->Name().isEmpty()) return true;
  return std::find(std::begin(a.ausser), std::end(a.ausser), c) != std::end(a.ausser);
}

void TFontScaleCtrl::ResetEinWC(TWinControl* c, bool MitFontSize, bool MitLeftWidth, const Exclusions& a) {
  for (TControl* k : c->controls()) {
    // This also passes over everything inside the skipped control.
    if (skipped(k, a)) continue;
    const QString line = zeile(k);
    if (!line.isEmpty()) {
      const auto screen = [this](int v, enumFontFaktor e) { return LEContestForm->Wert2ScreenX(v, e); };
      // Starts from the present bounds, so a value that is excluded or has no number stays. Moving
      // an edge keeps the size, which lets position and size be set in turn.
      QRect r = k->BoundsRect();
      if (k != a.topausser1 && k != a.topausser2)
        if (auto top = lineField(line, 1)) r.moveTop(screen(*top, eFontFaktorHeight));
      if (auto h = lineField(line, 2)) r.setHeight(screen(*h, eFontFaktorHeight));
      if (MitLeftWidth) {
        if (auto left = lineField(line, 3)) r.moveLeft(screen(*left, eFontFaktorWidth));
        if (auto w = lineField(line, 4)) r.setWidth(screen(*w, eFontFaktorWidth));
      }
      k->SetBounds(r.left(), r.top(), r.width(), r.height());
      // A rich edit keeps its recorded font size in any case.
      if (hasFont(k) && (MitFontSize || dynamic_cast<TRichEdit*>(k)))
        if (auto size = lineField(line, 5)) k->Font()->SetSize(screen(*size, eFontfaktorSchrift));
    }
    if (TWinControl* w = withChildren(k)) ResetEinWC(w, MitFontSize, MitLeftWidth, a);
  }
}

void TFontScaleCtrl::SetEinWC(TWinControl* c, double afaktor, double wfaktor, bool MitFontSize, bool MitLeftWidth,
                              const Exclusions& a) {
  // With afaktor 0.1 a height of 21 becomes 23 (23.1 cut off), but a font size of 9 becomes 10
  // (9.9 rounded).
  const double fa = 1 + afaktor;
  const double fw = 1 + wfaktor;
  for (TControl* k : c->controls()) {
    if (skipped(k, a)) continue;
    int top = k->Top(), left = k->Left(), width = k->Width(), height = k->Height();
    if (k != a.topausser1 && k != a.topausser2) top = static_cast<int>(top * fa);
    // An image keeps its height: its picture is not stretched.
    if (!dynamic_cast<TImage*>(k)) height = static_cast<int>(fa * height);
    if (MitLeftWidth) {
      left = static_cast<int>(left * fw);
      width = static_cast<int>(fw * width);
    }
    k->SetBounds(left, top, width, height);
    // Must match the condition in ResetEinWC: a size enlarged but not restored would grow with
    // each scaling.
    if (hasFont(k) && (MitFontSize || dynamic_cast<TRichEdit*>(k)))
      k->Font()->SetSize(static_cast<int>(std::nearbyint(fa * k->Font()->Size())));
    if (TWinControl* w = withChildren(k)) SetEinWC(w, afaktor, wfaktor, MitFontSize, MitLeftWidth, a);
  }
}

bool TFontScaleCtrl::getGeaendert(const TControl* c) const {
  const QString line = zeile(c);
  if (line.isEmpty()) return true;
  return lineField(line, 2).value_or(-1) != c->Height();
}

bool TFontScaleCtrl::Einstellung(std::uint8_t vonwo, const qy::ProjectScale* project) {
  return oLogFkt().ZeigeFontScaleEinstellung(vonwo, project, LEContestForm);
}
