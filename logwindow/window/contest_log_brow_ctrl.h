#pragma once
// TContestLogBrowCtrl: the controller of every list of contacts of a
// contest log (the log list of the log window and the band log). It
// chooses the columns for the contest type, builds the text of each row,
// fills the calculated columns of the SQL views, paints the rows of the
// painted list, sets the header and turns the search bar's text into a
// filter of the list.
//
// Rows are read through a table object of its own on the same QSO table,
// so that building and painting never move the caller's record.

#include <QChar>
#include <memory>
#include <vector>

#include "browser/list/dbliste_text.h"
#include "browser/panel/daten_brow_ctrl.h"
#include "logwindow/model/log_list_rows.h"

namespace qy {
class ContestModuleAccess;
// The contest-module facade, which must be installed.
ContestModuleAccess& contestModule();
}  // namespace qy

class TBrowDataSet;
class TdbContest;
struct TContestRec;

class TContestLogBrowCtrl : public TDatenBrowCtrl {
 public:
  // welcher: the contest type the columns follow (#0: the general layout
  // of the band log). Korr and aktband are kept for the callers' sake and
  // not used.
  TContestLogBrowCtrl(TvqBrowPanel* Brow, std::uint8_t Korr, TdbContest* dbContestQSO, QChar aktband,
                      TvqForm* SkalForm, QChar welcher);
  ~TContestLogBrowCtrl() override;

  void OnDrawDBListeUeberschrift() override;
  void OnDrawDBListePanel(TDBCtrlGrid* grid, int index) override;
  void OnDrawDBListeColors() override;
  void SucheMitRegelManager(TvqSuchRegelManager* mgr, bool b) override;
  void DoBrowBuildRow(RowRec& RR) override;
  void DoBrowSetHeaderFooter() override;
  void DoBrowInitSortList() override {}
  int DoBrowSortList2Key(int i, TKeyStr& LKey, TKeyStr& HKey) override;

  // The display text of a calculated field of the contact current in
  // dbContestLog.
  QString DoBrowGetCalcField(const QString& Fieldname, TdbContest& dbContestLog, TdbContest* dbContestKopf) const;
  // The calculated-fields event of the SQL views.
  void DoBrowCalcFieldsLog(TBrowDataSet* DataSet);

  // The columns of the painted list, as the rows are painted.
  const QList<qy::LogListColumn>& Spalten() const { return columns_; }

  QChar contesttyp;
  TdbContest* dbContestQSO = nullptr;

 private:
  TdbContest& buildrow();
  const TContestRec& rec() const;
  // The pixel widths of the painted list's columns, for the panel's
  // current width.
  void SetzeListeFeldBreiten();

  std::unique_ptr<TdbContest> dbContestQSObuildrow;
  QList<qy::LogListColumn> columns_;
  std::vector<qy::browser::ListField> fields_;
  int gap_ = 0;
  // The panel's width and the list font's character width the fields
  // were fitted to.
  int fieldsPanelWidth_ = 0;
  int fieldsCharWidth_ = 0;
  // Per column, the characters the widest text painted so far needed in
  // a column that must show its texts whole (LogListColumn::wholeText);
  // the fields are fitted anew when a text outgrew its column.
  std::vector<int> textChars_;
  bool textOutgrew_ = false;
};
