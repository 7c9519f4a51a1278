// The window's keys while a contact is typed.

#include "contest/log/cont_log_alle.h"
#include "logwindow/model/contest_log_model.h"

namespace qy {

using namespace Qt::StringLiterals;

void ContestLogModel::lQSLsClick() { c(Control::lQSLs).text = TContLogAlle::lQSLsClick(contact_.aktqsls); }

bool ContestLogModel::FormKeyDown(int key, bool alt, bool ziffernblock) {
  const bool keyerBarShown = c(Control::panelButtonsC).visible;  // the CW keyer bar takes the function keys
  if (alt) {
    if (key == Qt::Key_Q) {
      lQSLsClick();
      return true;
    }
    if (ziffernblock && key >= Qt::Key_1 && key <= Qt::Key_3) {
      const Control reportField = std::array{Control::eRSTr2, Control::eRSTr3, Control::eRSTr4}[key - Qt::Key_1];
      if (c(reportField).visible) {
        focus_.active = reportField;
        view().focusControl(reportField);
      }
      return true;
    }
    if (key == Qt::Key_F3) return true;
    if (key >= Qt::Key_F4 && key <= Qt::Key_F11 && key != Qt::Key_F10) return FormKeyDown(key, false, false);
    return false;
  }
  if (keyerBarShown && key == Qt::Key_F12) {
    // The keyer bar stores at once, but only a contact that may be stored;
    // else it tells why, as Enter in the last field does.
    if (PruefeVorSpeichern())
      btnSpeichernaClick();
    else
      showNotStored();
    return true;
  }
  switch (key) {
    case Qt::Key_Escape:
      if (c(Control::listband).visible)
        bandModeChoice_.listSchliessen(Control::listband);
      else if (c(Control::listmode).visible)
        bandModeChoice_.listSchliessen(Control::listmode);
      else
        btnCleara1Click(false);
      return true;
    case Qt::Key_F3:
      // The band log, as the caption of its button says.
      view().openTool(ContestLogView::Tool::bandLog);
      return true;
    case Qt::Key_F7:
      if (!keyerBarShown) bandModeChoice_.btnModea1Click();
      return true;
    case Qt::Key_F8:
      if (!keyerBarShown) bandModeChoice_.btnBanda1Click();
      return true;
    case Qt::Key_F9:
      if (c(Control::btnNameqtha).visible) btnNameqthaClick();
      return true;
    case Qt::Key_F4:
    case Qt::Key_F5:
    case Qt::Key_F6:
    case Qt::Key_F11: {
      using Tool = ContestLogView::Tool;
      const bool evaluated = GetTyp() == u'P' || GetTyp() == u'5';
      if (!keyerBarShown && (key != Qt::Key_F11 || evaluated))
        view().openTool(key == Qt::Key_F4   ? Tool::callSearch
                        : key == Qt::Key_F5 ? Tool::logList
                        : key == Qt::Key_F6 ? Tool::notes
                                            : Tool::evaluation);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace qy
