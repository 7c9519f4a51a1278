// The band and mode lists of the entry: opened, moved on, chosen from and
// closed.

#include "logwindow/model/band_mode_choice.h"

#include "contest/tables/db_contest.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/bands/baender.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

// Names that stand for a group of modes. For these the mode actually used is the text of the emode
// field.
bool isDigitalGroupMode(const QString& m) { return m == u"DIGITAL" || m == u"DIGI" || m == u"MGM"; }

}  // namespace

void BandModeChoice::btnBanda1Click() {
  BandModeLists& l = lists_;
  m_.c(Control::listmode).visible = false;
  ControlState& liste = m_.c(Control::listband);
  if (!liste.visible) {
    // Stays -1 when no item's code equals the current band. Codes are compared because aktBand
    // holds a code, while the list holds names.
    l.listbandIndex = -1;
    for (int i = 0; i < l.listband.size(); ++i)
      if (oBaender->BandName2Code(l.listband[i]) == m_.bandMode().aktBand) {
        l.listbandIndex = i;
        break;
      }
    // Remembered only on opening, so further presses that move the selection leave the field to
    // return to unchanged.
    l.vorband = m_.focus_.active;
  } else if (!l.listband.isEmpty()) {
    // Wraps at the end: with three items 2 goes to 0, and -1 also goes to 0. The check for an
    // empty list prevents a division by zero.
    l.listbandIndex = (l.listbandIndex + 1) % int(l.listband.size());
  }
  liste.visible = true;
  m_.view().focusControl(Control::listband);
}

void BandModeChoice::btnModea1Click() {
  BandModeLists& l = lists_;
  m_.c(Control::listband).visible = false;
  ControlState& liste = m_.c(Control::listmode);
  if (!liste.visible) {
    // indexOf gives -1 for a mode not in the list, which is the value for no selection.
    l.listmodeIndex = int(l.listmode.indexOf(m_.bandMode().aktMode));
    l.vorband = m_.focus_.active;
  } else if (!l.listmode.isEmpty()) {
    l.listmodeIndex = (l.listmodeIndex + 1) % int(l.listmode.size());
  }
  liste.visible = true;
  m_.view().focusControl(Control::listmode);
}

void BandModeChoice::listSchliessen(Control liste) {
  m_.c(liste).visible = false;
  if (const std::optional<Control> vorband = lists_.vorband) {
    m_.focus_.active = vorband;
    m_.view().focusControl(*vorband);
  }
}

// The index is stored unchecked; the double click handlers test its range before they use it.
void BandModeChoice::selectListItem(Control liste, int index) {
  (liste == Control::listband ? lists_.listbandIndex : lists_.listmodeIndex) = index;
}

void BandModeChoice::listbandDblClick() {
  const BandModeLists& l = lists_;
  if (l.listbandIndex >= 0 && l.listbandIndex < l.listband.size()) {
    // The typed fields must be in the record before WechsleBand() copies it, or the QSOinEditor()
    // below would overwrite them with older values.
    m_.QSOausEditor();
    const QChar b = oBaender->BandName2Code(l.listband[l.listbandIndex]);
    if (b != m_.bandMode().aktBand) m_.WechsleBand(b, true);
    m_.QSOinEditor();
  }
  listSchliessen(Control::listband);
}

void BandModeChoice::listmodeDblClick() {
  const BandModeLists& l = lists_;
  if (l.listmodeIndex < 0 || l.listmodeIndex >= l.listmode.size()) {
    // Nothing chosen (a contest without modes): the list closes and the
    // field it was opened from gets the focus back, as after a choice.
    listSchliessen(Control::listmode);
    return;
  }
  m_.QSOausEditor();
  QString m = l.listmode[l.listmodeIndex];
  // The field's visibility is settled before WechsleMode(), which reads it to choose the default
  // report. With "DIGI" chosen and "FT8" in the field, the mode becomes "FT8" and the field is
  // shown.
  m_.c(Control::emode).visible = false;
  if (isDigitalGroupMode(m)) {
    m = m_.c(Control::emode).text;
    m_.c(Control::emode).visible = true;
  }
  if (m != m_.bandMode().aktMode) {
    m_.WechsleMode(m);
    if (m_.GetTyp() != u'j') {
      TdbContest& q = *m_.dbContestQSO;
      const QString bericht = m == u"CW" || m_.c(Control::emode).visible ? u"599"_s : u"59 "_s;
      // Replaces just the three characters of the report and keeps the exchange behind them: going
      // from CW to SSB, "599012" becomes "59 012".
      if (m_.RSTsEditierbar()) q.setclRSTs(bericht + q.clRSTs().mid(3));
      if (m_.RSTrEditierbar()) q.setclRSTr(bericht + q.clRSTr().mid(3));
    }
  }
  m_.QSOinEditor();
  listSchliessen(Control::listmode);
}

}  // namespace qy
