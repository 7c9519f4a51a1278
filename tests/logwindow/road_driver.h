#pragma once
// The operator's roads through the log window, as the window drives its
// model: every call of the differential test into the model is here, so
// that a change of the model's interface is followed in this one file.
//
// The driver opens the model over the log the contest-module facade
// stands on, as the facade opens the window; going, it leaves the log as
// the last step left it (the window is not closed).

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "dialogs/qso_edit/contest_eingabe_std2_ctrl.h"
#include "foundation/dates/vqdates.h"
#include "logwindow/model/adif_import.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/bands/baender.h"
#include "tests/dialogs/qso_edit_fixture.h"
#include "tests/logwindow/log_model_fixture.h"
#include "tests/logwindow/road_script.h"
#include "tests/logwindow/road_values.h"

namespace qy::test {

using namespace Qt::StringLiterals;

// What the score panel and the entry's counters show.
struct PanelFigures {
  // The band rows (band name, contacts, multipliers, points), the totals
  // and the score, as their labels read.
  QStringList scorePanel;
  // The counters of the current band above the entry, the number (or
  // serial number) it shows for the next contact, and the values the
  // multiplier grid lists.
  QStringList entryCounters;
  QString nextNumber;
  QStringList gridValues;
};

class RoadDriver {
 public:
  explicit RoadDriver(ContestLogView& view);
  ~RoadDriver();
  RoadDriver(const RoadDriver&) = delete;
  RoadDriver& operator=(const RoadDriver&) = delete;

  // The window closed as the operator closes it, which finishes the log
  // (recount, header), and opened anew over the log the facade stands on.
  void close();
  void open();

  // The heard contact typed at the day and time (hh:mm) into the entry's
  // fields, each ended by Enter; the last Enter stores it when the check
  // passes, else the entry is cleared (Escape).
  void type(const HeardContact& heard, std::int32_t day, std::int32_t seconds);
  // The band (its code) or the mode chosen from its list (F8, F7); a mode
  // of the digital group takes the sub-mode typed before.
  void chooseBand(QChar band);
  void chooseMode(const QString& mode, const QString& subMode);
  // A frequency (MHz) typed into the entry's frequency field, which shows
  // with name and QTH (F9), and the field left.
  void typeFrequency(double mhz);
  // "QSO ändern" on the stored contact of reference ref, as the log list
  // runs it; change alters what the dialog shows. False when the dialog
  // stored nothing.
  bool correct(int ref, const std::function<void(TContestEingabeStd2CtrlRec&)>& change);
  // The stored contact of reference ref deleted from the log list, the
  // questions answered with what they offer (yes, delete; no, do not give
  // a deleted last number to the next contact).
  bool remove(int ref);
  // The records of an ADIF file read into the log with every field of the
  // log assigned to the tag of its own name; answers how many were stored.
  int importAdif(const QString& text);
  // The log the facade stands on counted by the full road, in a model of
  // its own (created, not shown) whose entry is set to band and mode as
  // they are given (without the steps of a change): renumbered, every
  // contact judged anew in the order of time, the counts of every band
  // and the header written. Answers the figures the model shows then.
  static PanelFigures fullRecount(ContestLogView& view, QChar band, const QString& mode);

  // The current band and mode, and the figures shown now.
  QChar band() const;
  QString mode() const;
  PanelFigures panel() const;

 private:
  ContestLogView& view_;
  std::unique_ptr<ContestLogModel> model_;
};

// ---- Definitions

namespace detail {

PanelFigures panelOf(const ContestLogModel& m);

}  // namespace detail

inline RoadDriver::RoadDriver(ContestLogView& view) : view_(view) { open(); }

inline void RoadDriver::open() {
  // As the facade opens the window: created, the first contact prepared,
  // shown.
  model_ = std::make_unique<ContestLogModel>(0, &view_);
  model_->FormCreate(1080);
  model_->preeingabe(0, false);
  model_->DoOnFormShow();
}

inline void RoadDriver::close() {
  if (model_->FormCloseQuery()) model_->PreFormDestroy();
  model_.reset();
}

inline RoadDriver::~RoadDriver() = default;

inline void RoadDriver::type(const HeardContact& heard, std::int32_t day, std::int32_t seconds) {
  ContestLogModel& m = *model_;
  // In a listener log the upper row of exchange fields holds what the
  // heard station received.
  const bool swl = m.contestRec().SWLMode;
  const Control received[] = {swl ? Control::eRSTs2 : Control::eRSTr2, swl ? Control::eRSTs3 : Control::eRSTr3,
                              swl ? Control::eRSTs4 : Control::eRSTr4};
  std::map<Control, QString> texts{{Control::eCall, heard.call},
                                   {Control::eDatumD, oDates->DateToDateString(day, DefaultDatePicture)},
                                   {Control::eZeitD, oDates->TimeToTimeString(seconds, u"hh:mm"_s)}};
  if (!heard.call2.isEmpty()) texts[Control::eCall2] = heard.call2;
  for (int i = 0; i < 3; ++i)
    if (!heard.parts[i].isEmpty()) texts[received[i]] = heard.parts[i];
  // Enter moves on to the shown field of the next tag; Enter in the last
  // one stores the contact when the check passes.
  QList<Control> fields;
  for (const Control f : m.focus().tabOrder())
    if (m.c(f).visible && m.c(f).enabled) fields << f;
  std::stable_sort(fields.begin(), fields.end(), [&m](Control a, Control b) { return m.c(a).tag < m.c(b).tag; });
  for (const Control f : fields) {
    m.focus().active = f;
    if (const auto t = texts.find(f); t != texts.end()) m.setText(f, t->second);
    m.eCallKeyDown(f, true);
    m.eCallExit(f);
    // A refused call has emptied the entry.
    if (f == Control::eCall && m.c(Control::eCall).text.isEmpty()) return;
  }
  // A stored contact has emptied the entry for the next one.
  if (!m.c(Control::eCall).text.isEmpty()) m.btnCleara1Click(false);
}

inline void RoadDriver::chooseBand(QChar band) {
  BandModeChoice& lists = model_->bandModeChoice();
  lists.btnBanda1Click();
  const QStringList& items = lists.lists().listband;
  const auto item = std::find_if(items.begin(), items.end(),
                                 [band](const QString& name) { return oBaender->BandName2Code(name) == band; });
  lists.selectListItem(Control::listband, item == items.end() ? -1 : int(item - items.begin()));
  lists.listbandDblClick();
}

inline void RoadDriver::chooseMode(const QString& mode, const QString& subMode) {
  if (isDigitalGroupMode(mode)) model_->setText(Control::emode, subMode);
  BandModeChoice& lists = model_->bandModeChoice();
  lists.btnModea1Click();
  lists.selectListItem(Control::listmode, int(lists.lists().listmode.indexOf(mode)));
  lists.listmodeDblClick();
}

inline void RoadDriver::typeFrequency(double mhz) {
  ContestLogModel& m = *model_;
  // The frequency field shows with name and QTH (F9).
  const bool shown = m.c(Control::eFreq).visible;
  if (!shown) m.btnNameqthaClick();
  m.focus().active = Control::eFreq;
  m.setText(Control::eFreq, QString::number(mhz, 'f', 3).replace(u'.', u','));
  m.eCallKeyDown(Control::eFreq, false);
  m.eCallExit(Control::eFreq);
  if (!shown) m.btnNameqthaClick();
}

inline bool RoadDriver::correct(int ref, const std::function<void(TContestEingabeStd2CtrlRec&)>& change) {
  ContestLogModel& m = *model_;
  if (!m.LadeKontakt(ref)) return false;
  QsoFormScript script;
  script.edit = change;
  const ScriptedQsoForms forms{script};
  TContestEingabeStd2Ctrl ctrl(*m.dbContestQSO, m.c(Control::eRSTr2).visible, m.c(Control::eRSTr3).visible,
                               m.c(Control::eRSTr4).visible, *m.contlogalle, m.punkteFunktion());
  // The window writes the change with the log judged again.
  ctrl.store = [&m](bool dosetze) { return m.speichereKorrektur(dosetze); };
  const bool stored = ctrl.Execute();
  if (stored) m.NachAendern(ctrl.dosetze);
  m.dbContestQSO->Clear();
  m.preeingabe(0, false);
  return stored;
}

inline bool RoadDriver::remove(int ref) {
  const bool deleted = model_->LoeschenPrim(ref);
  model_->preeingabe(0, false);
  return deleted;
}

inline int RoadDriver::importAdif(const QString& text) {
  static const QRegularExpression wholeName(u"^(.*)$"_s);
  const QStringList fields = adifFieldNames(model_->contestRec()).replaceInStrings(wholeName, u"\\1 (\\1)"_s);
  return qy::importAdif(*model_, adifRecords(text), fields, true, false).imported;
}

inline PanelFigures RoadDriver::fullRecount(ContestLogView& view, QChar band, const QString& mode) {
  ContestLogModel m(0, &view);
  m.FormCreate(1080);
  ModelProbe::bandMode(m).aktBand = band;
  ModelProbe::bandMode(m).aktMode = mode;
  ModelProbe::NachLogAenderung(m);
  m.preeingabe(0, false);
  return detail::panelOf(m);
}

inline QChar RoadDriver::band() const { return model_->bandMode().aktBand; }
inline QString RoadDriver::mode() const { return model_->bandMode().aktMode; }

inline PanelFigures RoadDriver::panel() const { return detail::panelOf(*model_); }

namespace detail {

inline PanelFigures panelOf(const ContestLogModel& m) {
  const auto shown = [&m](Control k) { return m.c(k).visible ? m.c(k).text.trimmed() : u"-"_s; };
  PanelFigures f;
  for (int n = 1; n <= 7; ++n) {
    QStringList row;
    for (const Control first : {Control::lQSO1_, Control::leQSO1_, Control::leMulti1_, Control::lePunkte1_})
      row << shown(rowControl(first, n));
    f.scorePanel << u"row %1: "_s.arg(n) + row.join(u' ');
  }
  for (const Control k : {Control::ltotalqso, Control::ltotalmulti, Control::ltotalpunkte, Control::ltotal})
    f.scorePanel << QString::fromUtf16(controlName(k).utf16(), controlName(k).size()) + u": "_s + shown(k);
  for (const Control k : {Control::lqso_, Control::lmulti_, Control::lPunkte_})
    f.entryCounters << QString::fromUtf16(controlName(k).utf16(), controlName(k).size()) + u": "_s + shown(k);
  f.nextNumber = shown(Control::lNummer);
  for (const TMultiItem& item : m.multipliers().allMulties)
    if (!item.s.trimmed().isEmpty()) f.gridValues << item.s.trimmed();
  return f;
}

}  // namespace detail

}  // namespace qy::test
