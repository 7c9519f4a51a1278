// The model's controls, their texts and change handlers, the tab order of
// the entry panel, and its link to the contest-module facade.

#include "logwindow/model/contest_log_model.h"

#include <iterator>

#include "contest/log/cont_log_alle.h"
#include "contest/log/log_judge.h"
#include "contest/tables/db_contest.h"
#include "dialogs/configuration/contest_module_access.h"
#include "foundation/program_hooks.h"
#include "refdata/callbook/call_lookup.h"
#include "refdata/prefix/db_prefix.h"
#include "settings/setups.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

// The windowed controls of the entry panel in the tab order of the form's
// design: the order of a normal log.
constexpr Control designTabOrder[]{
    Control::eCall,  Control::eRSTr1, Control::eRSTr2,  Control::eRSTr3, Control::eRSTr4, Control::eFreq,
    Control::eName,  Control::eQTH,   Control::eRSTs1,  Control::eRSTs2, Control::eRSTs3, Control::eRSTs4,
    Control::eDatumD, Control::eZeitD, Control::emode, Control::eCall2,
};

// Controls hidden in the form's design.
constexpr Control hiddenInDesign[]{
    Control::eCall2,      Control::leCall2,    Control::eFreq,     Control::leFreq,   Control::eName,
    Control::leName,      Control::eQTH,       Control::leQTH,     Control::emode,    Control::lcallname,
    Control::listband,    Control::listmode,   Control::btnLDKDiplom, Control::btnweitere, Control::panelButtonsC,
};

// Timers not running at creation.
constexpr Control stoppedAtStart[]{
    Control::TimerCallChange,  Control::timeranordnen, Control::TimerMultiInScrollboxsichtbar,
    Control::TimerUpdatealles, Control::TimerImportBeiShow, Control::TimerCAT,
    Control::TimerShowDXAlarm, Control::TimerHintClustershape, Control::TimerHoldNumbers,
};

}  // namespace

ContestLogModel::ContestLogModel(std::uint8_t start, ContestLogView* view) : view_(view) {
  // A model without a window answers with the view's defaults.
  static ContestLogView windowless;
  if (!view_) view_ = &windowless;
  for (const Control k : hiddenInDesign) c(k).visible = false;
  for (const Control k : stoppedAtStart) c(k).enabled = false;
  c(Control::eCall).tag = 1;
  c(Control::lQSLs).text = u"&QSL senden: nein"_s;
  c(Control::menueFeldauswahlManuell).checked = true;
  c(Control::checkboxmulti).checked = true;
  c(Control::imgeinmulti).text = u"contest-multileer"_s;
  focus_.tabOrder_ = QList<Control>(std::begin(designTabOrder), std::end(designTabOrder));

  // initDirekt: the start mode; a quick scaling survives the opening only
  // when the operator asked for that.
  window_.StartMitLive = start;
  ToSetupLayout& layout = *oSetups->getLayout();
  if (!layout.ContScaleSpeichern) {
    layout.ContScalei = 100;
    oSetups->setLayout(layout);
  }
}

ContestLogModel::~ContestLogModel() = default;

namespace {

// The change handlers of the controls.
enum class Handler : std::uint8_t { none, exchange, name, mode, call, freq };

// What the form makes of a text set into a control: the edits in
// capitals, some with a maximum length, and the handler that runs when
// the text changes.
struct TextBehaviour {
  bool upperCase = false;
  int maxLength = 0;
  Handler handler = Handler::none;
};

constexpr TextBehaviour behaviourOf(Control k) {
  switch (k) {
    case Control::eCall: return {true, 14, Handler::call};
    case Control::eCall2: return {true, 14, Handler::none};
    case Control::eRSTs1:
    case Control::eRSTr1: return {true, 3, Handler::none};
    case Control::eRSTs2:
    case Control::eRSTs3:
    case Control::eRSTs4:
    case Control::eRSTr2:
    case Control::eRSTr3:
    case Control::eRSTr4: return {true, 0, Handler::exchange};
    case Control::eFreq: return {true, 10, Handler::freq};
    case Control::emode: return {true, 6, Handler::mode};
    case Control::eName: return {false, 0, Handler::name};
    default: return {};
  }
}

}  // namespace

void ContestLogModel::setText(Control name, const QString& text) {
  const TextBehaviour v = behaviourOf(name);
  ControlState& s = c(name);
  if (v.upperCase) {
    QString upper = text.toUpper();
    if (v.maxLength > 0) upper.truncate(v.maxLength);
    if (s.text == upper) return;
    s.text = std::move(upper);
  } else {
    if (s.text == text) return;
    s.text = text;
  }
  ++entryVersion_;
  // The change handler of the control, as the control runs it.
  switch (v.handler) {
    case Handler::exchange: eRSTr2Change(name); break;
    case Handler::name: eNameChange(); break;
    case Handler::mode: emodeChange(); break;
    case Handler::call: eCallChange(); break;
    case Handler::freq: eFreqChange(); break;
    case Handler::none: break;
  }
}

std::array<Control, 3> ContestLogModel::receivedPartFields() const {
  // In SWL mode the rows of edits change roles.
  return contestRec().SWLMode ? std::array{Control::eRSTs2, Control::eRSTs3, Control::eRSTs4}
                              : std::array{Control::eRSTr2, Control::eRSTr3, Control::eRSTr4};
}

void ContestLogModel::typeInto(Control name, const QString& text) {
  const std::array<Control, 3> parts = receivedPartFields();
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (parts[i] == name) contact_.partTyped[i] = true;
  setText(name, text);
}

void ContestLogModel::SetTabOrder(Control name, int pos) {
  if (!focus_.tabOrder_.removeOne(name)) return;
  focus_.tabOrder_.insert(std::clamp<qsizetype>(pos, 0, focus_.tabOrder_.size()), name);
}

TContestRec& ContestLogModel::contestRec() const { return Hook<ContestModuleAccess>::installed()->AktContestRec(); }
TdbContest& ContestLogModel::kopf() const { return Hook<ContestModuleAccess>::installed()->aktdbContestKopf(); }
TdbContest& ContestLogModel::kopfZus() const {
  return Hook<ContestModuleAccess>::installed()->aktdbContestKopfZus();
}

QChar ContestLogModel::GetTyp() const { return QChar(char16_t(std::uint8_t(kopf().getRecKopf().typ))); }

void ContestLogModel::trace(const QString& line) const { traceLine(line); }

}  // namespace qy
