/*
 * Shows the rows of a SQL statement in a grid of panels with a header panel above it, and keeps
 * the list on the wanted record when the statement changes. SetDataQuery builds order and
 * condition from the driver, the key bounds and the filter, and remembers them for
 * EnableControls_. SetDataQueryPrim then opens, rereads or keeps the result and lets position move
 * the cursor. The members beginning with alt describe the statement last used and decide which of
 * these happens, so InitDataSource clears them on a new binding. Holds that quiet events meanwhile
 * are shared through the owner.
 */
#include "browser/list/vqbrow_dbliste.h"

#include "browser/data/dbliste_query.h"
#include "browser/panel/vqbrow_panel.h"
#include "browser/panel/vqbrow_select.h"
#include "controls/grids/vqpaintdbcgrids.h"
#include "foundation/errors.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/program_hooks.h"
#include "foundation/strings/vqstrings.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/timer.h"
#include "storage/table/dbbase.h"
#include "storage/table/dbtreiber.h"

namespace {

// Null while the panel has no browser or the browser no driver. Callers test for it before they
// touch the statement or the table name.
TSqLiteDriver* listDriver(TvqBrowPanel* p) {
  return p->PBrowser && p->PBrowser->UsedDriver ? p->PBrowser->UsedDriver->sqlite() : nullptr;
}

void listTrace(const QString& method, const char* inOut) {
  qy::traceLine(QStringLiteral("TvqBrowDBListeCtrl.") + method + u' ' + QString::fromLatin1(inOut));
}

}  // namespace

// Both controls are built invisible on the owner's GridUntergrund and published through the
// owner's pointers. Their handlers capture this object, and the grid reads its rows straight from
// the member dataSet_.
TvqBrowDBListeCtrl::TvqBrowDBListeCtrl(TvqBrowPanel* aowner) : owner(aowner) {
  DBControl = qy::build<TvqPaintDBCtrlGrid>(owner, QStringLiteral("BrowDBListe"),
                                            owner->GridUntergrund, QRect(), alClient);
  DBControl->SetParentFont(true);
  DBControl->SetColor(clWhite);
  DBControl->SetRowCount(20);
  DBControl->SetPanelBorder(gbNone);
  DBControl->SetShowFocus(false);
  DBControl->SetAlignWithMargins(true);
  DBControl->SetMargins(QMargins(1, 0, 1, 0));
  DBControl->SetRowSource(&dataSet_);
  DBControl->SetVisible(false);
  DBControl->OnPaintPanel = [this](TDBCtrlGrid* grid, int index) {
    // Painting code gets only the grid and the panel index and reads its fields from dataSet_, so
    // the panel's record is made the active one first. The -1 afterwards ends this; without it
    // later reads would still refer to the panel painted last.
    dataSet_.SetActiveRecord(grid->RecordOfPanel(index));
    if (painting().OnPaintPanel)
      painting().OnPaintPanel(grid, index);
    else
      BrowListeOnPaintPanel(grid, index);
    dataSet_.SetActiveRecord(-1);
    pagingButtonsAfterPaint();
  };
  DBControl->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState shift, int x, int y) {
    BrowGridMouseDown(b, shift, x, y);
  };
  DBControl->OnMouseMove = [this](TObject*, TShiftState shift, int x, int y) { BrowGridMouseMove(shift, x, y); };
  DBControl->OnMouseLeave = [this](TObject*) { BrowGridMouseLeave(); };
  DBControl->OnResize = [this](TObject*) { gridResized(); };
  // A release ends the rectangle; with Shift held it marks up to the row
  // under the mouse.
  DBControl->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
    owner->Browinternselect->LoescheImg();
    // A negative ref means that no row lies under the mouse, and nothing is marked.
    if (const int ref = getRefFromXY(x, y); (s & ssShift) && ref >= 0)
      owner->Browinternselect->MarkiereAktuelleZeile(ref, 0, b, s);
  };
  owner->brAbgerundet = true;
  owner->BrowDBListe = DBControl;

  header_.DBListeHeaderPanel = qy::build<TBrowListHeaderPanel>(owner, QStringLiteral("header_.DBListeHeaderPanel"),
                                                               owner->GridUntergrund, QRect(0, 0, 0, 40), alTop);
  header_.DBListeHeaderPanel->SetAlignWithMargins(true);
  header_.DBListeHeaderPanel->SetMargins(QMargins(2, 3, 2, 0));
  header_.DBListeHeaderPanel->SetBevelOuter(bvNone);
  header_.DBListeHeaderPanel->SetParentColor(true);
  header_.DBListeHeaderPanel->SetVisible(false);
  header_.DBListeHeaderPanel->OnPaintHeader = [this] { paintHeader(); };
  header_.DBListeHeaderPanel->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, int x, int) {
    if (b != mbLeft) return;
    // Section and position of the press are kept because the release passes only its own x to
    // headerMouseUp.
    headerDragFrom_ = HeaderSectionAt(x);
    headerDragX_ = x;
  };
  header_.DBListeHeaderPanel->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, int x, int) {
    if (b == mbLeft) headerMouseUp(x);
  };
  header_.DBListeHeaderPanel->OnMouseMove = [this](TObject*, TShiftState, int x, int) { HeaderMouseMove(x); };
  header_.DBListeHeaderPanel->OnMouseLeave = [this](TObject*) { HeaderMouseLeave(); };
  owner->DBListeHeaderPanel = header_.DBListeHeaderPanel;

  // The owner's handler is looked up at each call, so a controller may set or replace it after the
  // list has been built.
  dataSet_.OnCalcFields = [this](TBrowDataSet* ds) {
    if (owner->events().OnCalcFields) owner->events().OnCalcFields(ds);
  };
  dataSet_.AfterScroll = [this] { DataSourceDataChange(); };
  timerinvalidate = new TTimer(owner);
  // Built stopped: timerinvalidatetimer runs only once the timer has been enabled, after an
  // interval of 100 ms.
  timerinvalidate->SetEnabled(false);
  timerinvalidate->SetInterval(100);
  timerinvalidate->OnTimer = [this](TObject*) { timerinvalidatetimer(); };
}

TvqBrowDBListeCtrl::~TvqBrowDBListeCtrl() {
  // The controls are the panel's and may outlive the view.
  if (DBControl && !DBControl->Destroying()) {
    // The row source is a member of this object, so a grid that lives on must not keep the pointer
    // to it.
    DBControl->SetRowSource(nullptr);
    DBControl->OnPaintPanel = nullptr;
    DBControl->OnMouseUp = nullptr;
    DBControl->OnResize = nullptr;
  }
  // A timer may be missing, hence the null test. One that is already being destroyed is left
  // alone.
  for (TTimer* timer : {timerinvalidate, pagingButtonsTimer_})
    if (timer && !timer->Destroying()) timer->OnTimer = nullptr;
  if (header_.DBListeHeaderPanel && !header_.DBListeHeaderPanel->Destroying())
    header_.DBListeHeaderPanel->OnPaintHeader = nullptr;
  // dataSet_ is destroyed only after this body has run. With its callbacks cleared, it can no
  // longer call into the half-destroyed view.
  dataSet_.OnCalcFields = nullptr;
  dataSet_.AfterScroll = nullptr;
}

TWinControl* TvqBrowDBListeCtrl::control() { return DBControl; }

// Forgets the calculated columns together with the header they were built for. With altFDHeader
// empty, the next open under a non-empty header finds a difference and builds them again. While
// fieldsExist_ is false, SetDataQueryPrim compares no keys or record numbers with the current row.
void TvqBrowDBListeCtrl::ReinitFields() {
  dataSet_.Close();
  dataSet_.ClearCalcFields();
  fieldsExist_ = false;
  altFDHeader.clear();
}

// ---- Binding

void TvqBrowDBListeCtrl::InitDataSource(bool reinit) {
  // With the old statement forgotten and the data set closed, the next SetDataQueryPrim cannot
  // take its statement for the one already open and builds it anew.
  altsqltext.clear();
  altlimit = 0;
  altgroupby.clear();
  owner->query().FDFelder.clear();
  owner->query().FDHeader.clear();
  altFDHeader.clear();
  FDAnzCalcFields = 0;
  FDCalcFields.clear();
  naechsterRefMode = eBrowRefExakt;
  owner->holds().keineAktualisierung_bei_wechslesortierung = false;
  dataSet_.Close();
  if (reinit) ReinitFields();
  if (TSqLiteDriver* d = listDriver(owner)) {
    dataSet_.SetConnection(d->database());
    QTableName = d->tableName();
  }
}

// ---- Header and footer

void TvqBrowDBListeCtrl::SetHeaderFooterPrim(const QString& AHeader, const QString& AFooter,
                                             bool start, const QString& sFelder,
                                             bool updateerzwingen, bool aktualisierebrowser) {
  // Without a driver the call has no effect at all: header and footer texts keep their old values
  // too.
  if (!listDriver(owner)) return;
  owner->texts().lwHeader = AHeader;
  if (DBControl) {
    // Fields and header must be stored before SetHeaderFooterPrim2, since SetDataQuery reads the
    // header from the owner's query. The current key and record go along so that the list stays
    // where it was.
    owner->query().FDFelder = QString(sFelder).remove(u' ');
    owner->query().FDHeader = owner->texts().lwHeader;
    SetHeaderFooterPrim2(start, owner->GetCurrentKeyStr(), owner->GetCurrentDatRef(), eBrowRefExakt,
                         updateerzwingen, aktualisierebrowser);
  }
  owner->texts().setFooter(AFooter);
  if (painting().OnGetueberschrift) painting().OnGetueberschrift();
}

void TvqBrowDBListeCtrl::SetHeaderFooterPrim2(bool, const QString& NewKeyStr, int NewRef,
                                              enumBrowRefMode RefMode, bool updateerzwingen,
                                              bool aktualisierebrowser) {
  if (!DBControl) return;
  if (aktualisierebrowser) {
    try {
      SetDataQuery(updateerzwingen, NewKeyStr, NewRef, RefMode);
    } catch (...) {
      // A failed requery leaves the list as it was.
    }
  }
  // The grid is told even when no requery was wanted or the requery failed, because the header may
  // have changed.
  DBControl->DataChanged();
}

void TvqBrowDBListeCtrl::SetAndUpdateBrowserEx(const QString& NewKeyStr, int NewRef,
                                               enumBrowRefMode RefMode, bool updateerzwingen) {
  listTrace(QStringLiteral("SetAndUpdateBrowserEx"), "in");
  ResizeBrow();
  // StartOhneAktualisierung holds back the requery only; the resize and the grid's notice still
  // take place.
  SetHeaderFooterPrim2(true, NewKeyStr, NewRef, RefMode, updateerzwingen, !owner->holds().StartOhneAktualisierung);
  listTrace(QStringLiteral("SetAndUpdateBrowserEx"), "out");
}

// ---- The statement

void TvqBrowDBListeCtrl::SetDataQuery(bool updateerzwingen, const QString& NewKeyStr, int NewRef,
                                      enumBrowRefMode RefMode) {
  // While access is locked nothing is remembered either, so EnableControls_ would repeat the last
  // statement that got past this point.
  if (owner->holds().Datenzugriff_gesperrt) return;
  TSqLiteDriver* d = listDriver(owner);
  if (!d) return;
  // naechsterRefMode overrides the caller's mode for one query and is then spent. eBrowRefExakt
  // stands for "no override" here, so that mode cannot be forced this way.
  if (naechsterRefMode != eBrowRefExakt) {
    RefMode = naechsterRefMode;
    naechsterRefMode = eBrowRefExakt;
  }
  const int k = owner->GetCurrentKeyNr();
  const QString sordert = d->AufbauOrder(k, QString(), false, false);
  const QString sorderq = d->AufbauOrder(k, QString(), false, true);
  // The bounds reach SQL only through the driver's quoting; the filter's
  // values stay bound.
  const QString range = d->AufbauWhere(k, oStrings->KeyStr2Str(owner->PBrowser->LowKey_),
                                       oStrings->KeyStr2Str(owner->PBrowser->HighKey_), false);
  const qy::SqlFragment& filter = owner->query().GetFDFilter();
  const qy::SqlFragment swhere(qy::browser::joinRangeAndFilter(range, filter.text), filter.values);
  // All arguments of the call are kept, with the filter's bound values inside swhere, so that
  // EnableControls_ can repeat it without asking driver or owner again.
  lastdataquery_sordert = sordert;
  lastdataquery_sorderq = sorderq;
  lastdataquery_orderstandard = true;
  lastdataquery_swhere = swhere;
  lastdataquery_fdheader = owner->query().FDHeader;
  lastdataquery_NewKeyStr = NewKeyStr;
  lastdataquery_NewRef = NewRef;
  lastdataquery_RefMode = RefMode;
  SetDataQueryPrim(sordert, sorderq, true, swhere, owner->query().FDHeader, updateerzwingen, NewKeyStr, NewRef,
                   RefMode);
}

void TvqBrowDBListeCtrl::EnableControls_() {
  // DisableControls_ is passed as updateerzwingen: if the controls were disabled, the rows are
  // reread even under an unchanged statement. The flag may therefore be cleared only after the
  // call.
  SetDataQueryPrim(lastdataquery_sordert, lastdataquery_sorderq, lastdataquery_orderstandard,
                   lastdataquery_swhere, lastdataquery_fdheader, DisableControls_,
                   lastdataquery_NewKeyStr, lastdataquery_NewRef, lastdataquery_RefMode);
  DisableControls_ = false;
}

// The current row's key in the form that NewKeyStr is compared with; empty without a driver.
QString TvqBrowDBListeCtrl::currentKeyText() const {
  TSqLiteDriver* d = listDriver(owner);
  auto* self = const_cast<TvqBrowDBListeCtrl*>(this);
  return d ? d->BuildKeyWithNumberExtern(owner->GetCurrentKeyNr(), self->dataSet_.CurrentRowQuery())
           : QString();
}

// Works in three steps: decide whether the cursor will have to move, bring the result up to date,
// then position. The result is opened anew for another statement or header, reread when
// updateerzwingen asks for it, and otherwise kept as it is.
void TvqBrowDBListeCtrl::SetDataQueryPrim(const QString&, const QString& sorderq,
                                          bool orderstandard, const qy::SqlFragment& swhere,
                                          const QString& fdheader, bool updateerzwingen,
                                          const QString& NewKeyStr, int NewRef,
                                          enumBrowRefMode RefMode) {
  LastResultLocate = false;
  const bool haveFields = fieldsExist_ && dataSet_.Active();
  // Whether the cursor is expected to move.
  bool E = false;
  QString current;
  bool currentKnown = false;
  // A record number takes precedence over a key. With the list on record 12, NewRef 15 sets E and
  // NewRef 12 does not. With neither number nor key a move is assumed.
  if (NewRef >= 1 && haveFields) {
    E = dataSet_.RowId() != NewRef;
  } else if (!NewKeyStr.isEmpty() && haveFields) {
    if (RefMode == eBrowRefErste || RefMode == eBrowRefLetzte) {
      E = true;
    } else if (RefMode == eBrowRefExakt || RefMode == eBrowRefNaechste) {
      current = currentKeyText();
      currentKnown = true;
      E = current != NewKeyStr;
    }
  } else if (haveFields) {
    E = true;
  }
  owner->holds().sperrecalcfields = E;
  // The value found on entry is put back at the end, so a hold that the caller has already set is
  // not lost.
  const bool afterScrollBefore = owner->holds().sperreafterscroll;
  owner->holds().sperreafterscroll = true;
  bool rebuilt = false;
  bool opened = false;
  const int limit = owner->query().GetFDLimit();
  const QString group = owner->query().GetFDGroupBy();
  // The bound values are compared apart from the text: a filter whose value changes from 5 to 7
  // keeps the same text but needs another result. A closed data set never counts as the same
  // statement.
  const bool sameStatement = sorderq + swhere.text == altsqltext && swhere.values == altvalues_ &&
                             limit == altlimit && group == altgroupby && dataSet_.Active();
  qint64 relocateId = 0;
  try {
    // Thumbnails drawn from the old rows would show changed records as
    // they were.
    if (!sameStatement || updateerzwingen) arrBitmap.clear();
    if (!sameStatement) {
      arrZellen.clear();
      E = true;
      rebuilt = true;
      altsqltext = sorderq + swhere.text;
      altvalues_ = swhere.values;
      altlimit = limit;
      altgroupby = group;
      // Only the standard order passes through logbookOrder; any other order is used as given.
      const QString order = orderstandard ? qy::browser::logbookOrder(QTableName, sorderq) : sorderq;
      dataSet_.SetQuery(QTableName, swhere, group, order, limit);
      openQuery(fdheader);
      opened = true;
    } else if (altFDHeader != fdheader) {
      // A new header alone: the calculated columns anew on the same statement.
      openQuery(fdheader);
      opened = true;
    }
    // Set only after the branches above: openQuery compares the old altFDHeader with the new
    // header to see whether the calculated columns must be rebuilt.
    altFDHeader = fdheader;
    if (!opened && updateerzwingen) {
      // Going to another record next: read anew without finding the old one.
      if (E && NewRef >= 1 && RefMode != eBrowRefNone) {
        // The record number has to be read before Refresh(false), as it is the way back if NewRef
        // is missing from the new rows.
        relocateId = dataSet_.RowId();
        dataSet_.Refresh(false);
      }
      else
        refresh_Position(true);
      // A reread counts as opened only if no move is expected. position then leaves a cursor that
      // already stands on NewRef alone; in the other case it goes and looks for the record.
      opened = !E;
    }
    // Must come before the Unplaced test, which asks whether this search found a place. If the old
    // record is gone as well, the record number decides.
    position(opened, rebuilt, NewKeyStr, NewRef, RefMode, currentKnown ? current : QString(),
             currentKnown);
    // The record asked for is gone: back on the one the list stood on.
    if (dataSet_.Unplaced() && !dataSet_.Locate(relocateId)) dataSet_.SetRecNo(dataSet_.RecNo());
  } catch (const std::exception& e) {
    if (oMessages) oMessages->vqFehler(QTableName + u' ' + QString::fromUtf8(e.what()));
  }
  // Reached after a reported error too, as the handler above does not throw again. Otherwise the
  // holds would stay set and the grid would not learn of the change.
  owner->holds().sperrecalcfields = false;
  owner->holds().sperreafterscroll = afterScrollBefore;
  if (DBControl) DBControl->DataChanged();
}

// Closes first, because the calculated columns are changed between closing and opening. A failed
// open is thrown to SetDataQueryPrim, which reports it with the table name; FilterCount is taken
// only from a result that did open.
void TvqBrowDBListeCtrl::openQuery(const QString& fdheader) {
  dataSet_.Close();
  if (altFDHeader != fdheader) FDQueryBeforeOpen();
  if (!dataSet_.Open()) throw qy::ConversionError(dataSet_.errorText());
  fieldsExist_ = true;
  FilterCount = dataSet_.RecordCount();
}

// The calculated columns the header asks for: each header column that the
// table has no column of, mapped through the field map.
void TvqBrowDBListeCtrl::FDQueryBeforeOpen() {
  // The flag keeps a nested call from rebuilding the columns while they are being built. An
  // unchanged header keeps the columns it has.
  if (inqueryopen_ || altFDHeader == owner->query().FDHeader) return;
  inqueryopen_ = true;
  altFDHeader = owner->query().FDHeader;
  QStringList columns;
  if (TSqLiteDriver* d = listDriver(owner)) {
    qy::SqlQuery probe(d->database());
    // "limit 0" yields the column names of the table without reading a row.
    if (probe.prepare(QStringLiteral("select * from ") + QTableName + QStringLiteral(" limit 0")) &&
        probe.bind({}) && probe.open())
      columns = probe.fieldNames();
  }
  dataSet_.ClearCalcFields();
  const QStringList calc = qy::browser::calculatedColumns(owner->query().FDHeader, owner->query().FDFelder, columns);
  for (const QString& n : calc) dataSet_.AddCalcField(n);
  FDAnzCalcFields = int(calc.size());
  // Each name has a ";" before it: columns A and B give ";A;B", and no columns give an empty text.
  FDCalcFields = calc.isEmpty() ? QString() : u';' + calc.join(u';');
  inqueryopen_ = false;
}

// Moves the cursor by record number if there is one, else by key, else to one end of the list.
// eBrowRefNone leaves it in place in all three cases.
void TvqBrowDBListeCtrl::position(bool opened, bool rebuilt, const QString& NewKeyStr, int NewRef,
                                  enumBrowRefMode RefMode, const QString& current,
                                  bool currentKnown) {
  if (!dataSet_.Active()) return;
  if (NewRef >= 1) {
    const qint64 h = dataSet_.RowId();
    // A freshly read result that already stands on NewRef needs no move. Exceptions are a rebuilt
    // statement with eBrowRefErste or with a single record, where the mode is applied all the
    // same.
    if (h != NewRef || !opened || (rebuilt && RefMode == eBrowRefErste) ||
        (rebuilt && dataSet_.RecordCount() == 1)) {
      switch (RefMode) {
        case eBrowRefErste: dataSet_.First(); break;
        case eBrowRefLetzte: dataSet_.Last(); break;
        case eBrowRefExakt:
        // The one place that sets LastResultLocate; moves to either end and searches by key leave
        // it false, as SetDataQueryPrim set it.
        case eBrowRefNaechste: LastResultLocate = dataSet_.Locate(NewRef); break;
        case eBrowRefNone: break;
      }
    }
  } else if (!NewKeyStr.isEmpty()) {
    switch (RefMode) {
      case eBrowRefErste: dataSet_.First(); break;
      case eBrowRefLetzte: dataSet_.Last(); break;
      case eBrowRefExakt:
      case eBrowRefNaechste:
        if ((currentKnown ? current : currentKeyText()) != NewKeyStr)
          dataSet_.LocateNearest(NewKeyStr.split(QStringLiteral("||")));
        break;
      case eBrowRefNone: break;
    }
  } else {
    // With no target, eBrowRefExakt acts like eBrowRefErste and eBrowRefNaechste like
    // eBrowRefLetzte.
    switch (RefMode) {
      case eBrowRefExakt:
      case eBrowRefErste: dataSet_.First(); break;
      case eBrowRefLetzte:
      case eBrowRefNaechste: dataSet_.Last(); break;
      case eBrowRefNone: break;
    }
  }
}

// ---- Refresh and the current row

bool TvqBrowDBListeCtrl::refresh_Position(bool neueinlesen) {
  // Rereads the rows if asked and returns to the record the list stood on. The result is true only
  // if the list ends on that record; a list of fewer than two records is always reread and gives
  // true without a comparison.
  owner->holds().sperreafterscroll = true;
  bool result = true;
  if (dataSet_.RecordCount() < 2) {
    dataSet_.Refresh();
  } else {
    const qint64 before = dataSet_.RowId();
    if (neueinlesen) dataSet_.Refresh();
    // If the list stood on 12 and is on 15 after the reread, 12 is searched for. With
    // bookmarkvergleichgesperrt set the search is left out, and the next line then returns false.
    if (dataSet_.RowId() != before && !bookmarkvergleichgesperrt) result = dataSet_.Locate(before);
    result = result && dataSet_.RowId() == before;
  }
  FilterCount = dataSet_.RecordCount();
  owner->holds().sperreafterscroll = false;
  if (DBControl) DBControl->DataChanged();
  return result;
}

// Goes back by bookmark, and only if that is above 0 and still valid; otherwise the list stays
// where Refresh left it. Unlike refresh_Position it sets no hold on scroll events and does not
// report whether the record was found.
void TvqBrowDBListeCtrl::refresh_Position2() {
  const qint64 bookmark = dataSet_.Bookmark();
  dataSet_.Refresh();
  if (bookmark > 0 && dataSet_.BookmarkValid(bookmark)) dataSet_.GotoBookmark(bookmark);
  FilterCount = dataSet_.RecordCount();
  if (DBControl) DBControl->DataChanged();
}

// 0 means "no record number" and fits the callers, which treat only numbers from 1 up as a target.
int TvqBrowDBListeCtrl::GetCurrentDatRef() {
  return dataSet_.HasField(QStringLiteral("hrowID")) ? int(dataSet_.RowId()) : 0;
}

// Not a position: 1 says that there is no current record, 0 that there is one.
int TvqBrowDBListeCtrl::GetCurrentRec() {
  if (dataSet_.FieldCount() == 0 || dataSet_.RowId() <= 0) return 1;
  return 0;
}

// An unknown field gives an empty text, just as an empty field does, so callers cannot tell the
// two apart.
QString TvqBrowDBListeCtrl::GetFeldWert(const QString& Feldname) {
  return dataSet_.HasField(Feldname) ? dataSet_.FieldText(Feldname) : QString();
}
