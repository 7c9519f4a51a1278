// The model's controls, their texts and change handlers, the tab order of
// the entry panel, and its link to the contest-module facade.

#include "logwindow/model/contest_log_model.h"

#include <stdexcept>

#include "contest/log/cont_log_alle.h"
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
const QStringList designTabFolge{
    u"eCall"_s,  u"eRSTr1"_s, u"eRSTr2"_s, u"eRSTr3"_s,  u"eRSTr4"_s, u"eFreq"_s,
    u"eName"_s,  u"eQTH"_s,   u"eRSTs1"_s, u"eRSTs2"_s,  u"eRSTs3"_s, u"eRSTs4"_s,
    u"eDatumD"_s, u"eZeitD"_s, u"emode"_s, u"eCall2"_s,
};

// The other controls whose state the rules decide on.
const QStringList weitereControls{
    // Value labels of the entry panel.
    u"lRSTs1"_s, u"lRSTs2_"_s, u"lrsts3_"_s, u"lrsts4_"_s, u"lRSTr1"_s, u"lRSTr2_"_s, u"lrstr3"_s,
    u"lrstr4"_s, u"lZeit"_s, u"lDatum"_s, u"lMode"_s, u"lband"_s, u"lNummer"_s,
    // Caption labels.
    u"leCall"_s, u"leCall2"_s, u"lersts"_s, u"lerstr"_s, u"lRSTr2Name"_s, u"lRSTr3Name"_s,
    u"lRSTr4Name"_s, u"lRSTs2Name_"_s, u"lrsts3Name_"_s, u"lRSTs4Name_"_s, u"lRSTsName"_s, u"leFreq"_s,
    u"leName"_s, u"leQTH"_s, u"leMode1"_s, u"leBand1"_s, u"leDatum"_s, u"lezeit"_s, u"leNummer"_s,
    u"lenter"_s, u"lQSLs"_s, u"checkboxmulti"_s,
    // Call, beam, distance and country below the call.
    u"lcallname"_s, u"lqsopartner"_s, u"lebeam"_s, u"lbeam"_s, u"leqrb"_s, u"lqrb"_s,
    u"leDXCCland"_s, u"lDXCCLand"_s,
    // Single-multiplier display and the entry area's score lines.
    u"leinmulti"_s, u"leinmultiname"_s, u"imgeinmulti"_s, u"leqso_"_s, u"lemulti_"_s, u"lePunkte_"_s,
    // Captions of the window.
    u"lContestCaption"_s, u"lCopyright"_s, u"lglobcall1a"_s, u"lglobcall2a"_s, u"lglobcall3a"_s,
    u"lglobcall1b"_s, u"lglobcall2b"_s, u"lglobcall3b"_s,
    // Left evaluation: headings and multiplier labels.
    u"Label11"_s, u"Label24"_s, u"lMultiMulti"_s, u"lMulti1_"_s, u"lMulti2_"_s, u"lMulti3_"_s,
    u"lMulti4_"_s, u"lMulti5_"_s, u"lMulti6_"_s, u"lmulti7_"_s, u"leMulti1_"_s, u"leMulti2_"_s,
    u"leMulti3_"_s, u"leMulti4_"_s, u"leMulti5_"_s, u"leMulti6_"_s, u"leMulti7_"_s,
    // Buttons.
    u"btnBanda1"_s, u"btnBanda2"_s, u"btnBandb1"_s, u"btnBandb2"_s, u"btnModea1"_s, u"btnModea2"_s,
    u"btnModeb1"_s, u"btnModeb2"_s, u"btnauswertunga"_s, u"btnauswertungb"_s, u"btnLDKDiplom"_s,
    u"btnweitere"_s, u"btnNameqtha"_s, u"btnkeyinga"_s, u"btnCAT"_s,
    // The band and mode lists, panels and the multiplier grid.
    u"listband"_s, u"listmode"_s, u"GridMulties"_s, u"panelrechtsmulties"_s, u"peinmulti"_s, u"panelButtonsC"_s,
    // The items of the field-choice menu.
    u"menueFeldauswahlLive"_s, u"menueFeldauswahlManuell"_s, u"menueFeldauswahlNachtrag"_s,
    // Timers.
    u"timerzeit"_s, u"TimerCallChange"_s, u"timeranordnen"_s, u"TimerMultiInScrollboxsichtbar"_s,
    u"TimerUpdatealles"_s, u"TimerImportBeiShow"_s, u"TimerCAT"_s, u"TimerCATUeberwachung"_s,
    u"TimerShowDXAlarm"_s, u"TimerHintClustershape"_s,
};

// Controls hidden in the form's design.
const QStringList verborgen{
    u"eCall2"_s, u"leCall2"_s, u"eFreq"_s, u"leFreq"_s, u"eName"_s, u"leName"_s, u"eQTH"_s, u"leQTH"_s,
    u"emode"_s, u"lcallname"_s, u"listband"_s, u"listmode"_s, u"btnLDKDiplom"_s, u"btnweitere"_s, u"panelButtonsC"_s,
};

// Timers not running at creation.
const QStringList ruhendeTimer{
    u"TimerCallChange"_s, u"timeranordnen"_s, u"TimerMultiInScrollboxsichtbar"_s, u"TimerUpdatealles"_s,
    u"TimerImportBeiShow"_s, u"TimerCAT"_s, u"TimerShowDXAlarm"_s, u"TimerHintClustershape"_s,
};

}  // namespace

ContestLogModel::ContestLogModel(std::uint8_t start, ContestLogView* view) : view_(view) {
  // A model without a window answers with the view's defaults.
  static ContestLogView ohneFenster;
  if (!view_) view_ = &ohneFenster;
  for (const QString& name : designTabFolge + weitereControls + scorePanelControls())
    controls_.insert(name, ControlState{});
  Multies = std::make_unique<TMultiesArray>();
  for (const QString& name : verborgen) controls_[name].visible = false;
  for (const QString& name : ruhendeTimer) controls_[name].enabled = false;
  controls_[u"eCall"_s].tag = 1;
  controls_[u"lQSLs"_s].text = u"&QSL senden: nein"_s;
  controls_[u"menueFeldauswahlManuell"_s].checked = true;
  controls_[u"checkboxmulti"_s].checked = true;
  controls_[u"imgeinmulti"_s].text = u"contest-multileer"_s;
  tabFolge_ = designTabFolge;

  // initDirekt: the start mode; a quick scaling survives the opening only
  // when the operator asked for that.
  StartMitLive = start;
  ToSetupLayout& layout = *oSetups->getLayout();
  if (!layout.ContScaleSpeichern) {
    layout.ContScalei = 100;
    oSetups->setLayout(layout);
  }
}

ContestLogModel::~ContestLogModel() = default;

ControlState& ContestLogModel::c(const QString& name) {
  // A copy of the controls taken meanwhile would have the next change move
  // them: they are moved now, and the kept places forgotten.
  if (!controls_.isDetached()) {
    controls_.detach();
    gefunden_.forget();
  }
  if (ControlState* gefunden = gefunden_.find(name)) return *gefunden;
  const auto it = controls_.find(name);
  if (it == controls_.end()) throw std::logic_error("unknown control " + name.toStdString());
  gefunden_.keep(name, &*it);
  return *it;
}

const ControlState& ContestLogModel::c(const QString& name) const {
  return const_cast<ContestLogModel*>(this)->c(name);
}

namespace {

// The change handlers of the controls.
enum class Handler : std::uint8_t { keiner, austausch, name, mode, call, freq };

// What the form makes of a text set into a control: the edits in
// capitals, some with a maximum length, and the handler that runs when
// the text changes.
struct Verhalten {
  bool gross = false;
  int maxLength = 0;
  Handler handler = Handler::keiner;
};

// Looked up once per text set, instead of comparing the name with every
// edit's.
const QHash<QString, Verhalten>& verhaltenDerControls() {
  static const QHash<QString, Verhalten> verhalten{
      {u"eCall"_s, {true, 14, Handler::call}},       {u"eCall2"_s, {true, 14, Handler::keiner}},
      {u"eRSTs1"_s, {true, 3, Handler::keiner}},     {u"eRSTs2"_s, {true, 0, Handler::austausch}},
      {u"eRSTs3"_s, {true, 0, Handler::austausch}},  {u"eRSTs4"_s, {true, 0, Handler::austausch}},
      {u"eRSTr1"_s, {true, 3, Handler::keiner}},     {u"eRSTr2"_s, {true, 0, Handler::austausch}},
      {u"eRSTr3"_s, {true, 0, Handler::austausch}},  {u"eRSTr4"_s, {true, 0, Handler::austausch}},
      {u"eFreq"_s, {true, 10, Handler::freq}},       {u"emode"_s, {true, 6, Handler::mode}},
      {u"eName"_s, {false, 0, Handler::name}},
  };
  return verhalten;
}

}  // namespace

void ContestLogModel::setText(const QString& name, const QString& text) {
  const Verhalten v = verhaltenDerControls().value(name);
  ControlState& s = c(name);
  if (v.gross) {
    QString neu = text.toUpper();
    if (v.maxLength > 0) neu.truncate(v.maxLength);
    if (s.text == neu) return;
    s.text = std::move(neu);
  } else {
    if (s.text == text) return;
    s.text = text;
  }
  ++eingabeStand_;
  // The change handler of the control, as the control runs it.
  switch (v.handler) {
    case Handler::austausch: eRSTr2Change(name); break;
    case Handler::name: eNameChange(); break;
    case Handler::mode: emodeChange(); break;
    case Handler::call: eCallChange(); break;
    case Handler::freq: eFreqChange(); break;
    case Handler::keiner: break;
  }
}

void ContestLogModel::SetTabOrder(const QString& name, int pos) {
  if (!tabFolge_.removeOne(name)) return;
  tabFolge_.insert(std::clamp<qsizetype>(pos, 0, tabFolge_.size()), name);
}

TContestRec& ContestLogModel::contestRec() const { return Hook<ContestModuleAccess>::installed()->AktContestRec(); }
TdbContest& ContestLogModel::kopf() const { return Hook<ContestModuleAccess>::installed()->aktdbContestKopf(); }
TdbContest& ContestLogModel::kopfZus() const {
  return Hook<ContestModuleAccess>::installed()->aktdbContestKopfZus();
}

QChar ContestLogModel::GetTyp() const { return QChar(char16_t(std::uint8_t(kopf().getRecKopf().typ))); }

void ContestLogModel::trace(const QString& line) const { traceLine(line); }

}  // namespace qy
