/*
 * Builds the panels and the bottom button bar for tool dialogs; the caller names the controls and
 * attaches its own click handlers.
 */
#include "output/tools/tool_form_parts.h"

#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqpanel.h"
#include "platform/widgets/builder.h"

using namespace Qt::StringLiterals;

namespace qy {

TvqPanel* toolPanel(TComponent* owner, const QString& name, TWinControl* parent, const QRect& bounds, TAlign align) {
  auto* panel = build<TvqPanel>(owner, name, parent, bounds, align);
  panel->SetBevelOuter(bvNone);
  panel->SetBevelInner(bvNone);
  return panel;
}

ToolButtonBar toolButtonBar(TComponent* owner, TWinControl* form, const QString& barName, int height,
                            const QString& abbruchName, const QString& okName, int buttonWidth) {
  ToolButtonBar b;
  b.bar = toolPanel(owner, barName, form, {0, 0, 0, height}, alBottom);
  // Width for both buttons and their gaps: at 105 each, 224 pixels, with cancel at 4 to 109, OK at
  // 114 to 219 and 5 left over.
  b.schalter = toolPanel(owner, u"panelschalter"_s, b.bar, {0, 0, 2 * buttonWidth + 14, 0}, alRight);
  // Centres the 30-pixel buttons: a height of 48 gives 9 above and below.
  const int top = (height - 30) / 2;
  b.abbruch = build<TvqBitBtn>(owner, abbruchName, b.schalter, {4, top, buttonWidth, 30});
  b.abbruch->SetvqKind(bkCancel);
  b.abbruch->SetCaption(u"&Abbrechen"_s);
  b.abbruch->SetCancel(true);
  b.abbruch->SetModalResult(mrCancel);
  b.ok = build<TvqBitBtn>(owner, okName, b.schalter, {buttonWidth + 9, top, buttonWidth, 30});
  b.ok->SetvqKind(bkOK);
  b.ok->SetCaption(u"&OK"_s);
  b.ok->SetDefault(true);
  return b;
}

}  // namespace qy
