#pragma once
// TBrowEvents: the events a list panel publishes, through which a list
// window or its controller fills and steers the list (row text, column
// widths, sort list, search, deletion, marks, calculated fields). The
// panel owns them and hands them out through events(); an unassigned
// event leaves the panel's own behaviour.

#include <QString>
#include <functional>

#include "foundation/records/record_types.h"

class TBrowDataSet;
class TObject;
class TvqBrowPanel;
struct RowRec;

using TBrowSimpleProc = std::function<void()>;
using TBrowSimpleFunc = std::function<bool()>;
using TBuildRowFunc = std::function<void(RowRec&)>;
using TBrowSimpleOProc = std::function<void(TObject*)>;
using TBrowPerformFilterFunc = std::function<bool(RowRec&, bool&)>;

class TBrowEvents {
 public:
  // ---- Rows, data and columns
  TBuildRowFunc OnBuildRow;
  TBrowSimpleFunc OnInit_brDats;
  TBrowSimpleProc OnEntf_brDats;
  TBrowPerformFilterFunc OnPerformFilter;
  // The width of column i, asked by the grids and printing.
  std::function<int(int)> OnBrowColWidths;
  // The same with the column's head; asked first by the data grid.
  std::function<int(int, const QString&)> OnBrowColWidthsEx;
  // Calculated columns of the SQL views' data sets: the window fills them
  // for the current row.
  std::function<void(TBrowDataSet*)> OnCalcFields;

  // ---- Sort list, layouts, header and footer
  TBrowSimpleProc OnInitSortList;
  // After a change of the key number, the sort list and the range.
  TBrowSimpleProc OnUpdateNachSetKeyNr;
  TBrowSimpleProc OnInitAnsicht;
  TBrowSimpleProc OnSetHeaderFooter;
  std::function<void(TvqBrowPanel*)> OnChangebrLayout;
  std::function<void(TvqBrowPanel*)> OnDoBrowMax;
  TBrowSimpleOProc OnBrowCloseBtnKlick;

  // ---- Quick search
  std::function<TKeyStr()> OnSuchFeld2KeyStr;
  // Quick search on an SQL table; true when handled.
  std::function<bool(const QString&)> OnSuchFeldChange;
  TBrowSimpleProc OnUpdateNachSuche;

  // ---- Commands, keys and deletion
  TBrowSimpleOProc OnBrowScroll;
  TBrowSimpleProc OnBrowEnter;
  TBrowSimpleProc OnBrowSuchfeldEnter;
  TBrowSimpleProc OnBrowDoppelKlick;
  TBrowSimpleFunc OnProcessPostCommand;
  TBrowSimpleFunc OnBefore_Loesch;
  std::function<void(QString&)> OnLoesch_Feld;
  TBrowSimpleFunc OnDatensatz_Loeschen;

  // ---- Marking: the current row by mode (the table keeps its own marks),
  // and after marks changed.
  std::function<void(int)> OnAddSelectRow;
  TBrowSimpleProc OnInternselect;
};
