#pragma once
// TContestBrowCtrl drives the main window's list of contest logs: it binds
// the list panel to the facade's header table, restricts it to one contest
// type (a key range of the type and, for the SQL views, a filter on it),
// narrows it to the logs whose names hold the search bar's text, supplies the heads, row texts, calculated dates and the painted rows, and
// carries the list's actions: new log, change a log, start a log and delete
// a log. Its start loads the settings and the current project and checks
// the prefix table; its end frees the facade's header tables, stores the
// settings and closes the databases.

#include <QChar>
#include <QString>
#include <memory>

#include "browser/panel/daten_brow_ctrl.h"
#include "storage/database/sql_query.h"

class TBrowDataSet;
class TdbContest;
class TvqForm;
struct TContestKopf;

namespace qy {
class ContestModule;
}

class TContestBrowCtrl : public TDatenBrowCtrl {
 public:
  // The controller of list Brow on window form for contest type welcher
  // (102 the module's contest, 1 all contests). A database that cannot be
  // opened is told once, however many of its tables fail, before the list
  // that cannot be built on it throws.
  static TContestBrowCtrl* Init(TvqBrowPanel* Brow, QChar welcher, TvqForm* form, TvqForm* SkalForm);
  TContestBrowCtrl(TvqBrowPanel* Brow, QChar welcher, TvqForm* form, TvqForm* SkalForm);
  ~TContestBrowCtrl() override;

  // Shows contest type c; the same type only fills the rule record again.
  void ResetContestTyp(QChar c);
  // Configures a new log (with mitMeldung after the version hint): the
  // reference of the new header, 0 when cancelled.
  int Neu(bool mitMeldung);
  // Configures the log of header aref; true when the dialog was confirmed.
  bool Aendern(int aref);
  // Opens the log window for header aref, then positions both header
  // tables on that log again.
  void Start(int aref, bool neu);
  // Deletes the whole log of header aRef after the rule object's two
  // questions.
  bool Loesche(int aRef);

  // The header's date of the calculated field Fieldname ("DatumVon" or
  // "DatumBis") as "dd.mm.yyyy", empty when not set.
  static QString DoBrowGetCalcField(const QString& Fieldname, const TContestKopf& kopf);
  // Fills the calculated date columns of the data set's current row.
  void DoBrowCalcFieldsBrow(TBrowDataSet* DataSet);

  void OnDrawDBListeUeberschrift() override;
  void OnDrawDBListePanel(TDBCtrlGrid* grid, int index) override;
  void SucheMitRegelManager(TvqSuchRegelManager* mgr, bool b) override;
  void DoBrowBuildRow(RowRec& RR) override;
  void DoBrowSetHeaderFooter() override;
  void DoBrowInitSortList() override {}
  int DoBrowSortList2Key(int i, TKeyStr& LKey, TKeyStr& HKey) override;

  QChar contesttyp;
  TvqForm* Form = nullptr;

 private:
  qy::ContestModule& modul() const;
  void bindPanel(bool MitMax);
  // The facade's header tables, made when missing, and the list panel
  // bound to them, restricted to the contest type and positioned.
  void bindeListe();
  // The panel lets go of the header tables and of this controller's
  // handlers; the facade's header tables are freed.
  void loeseListeUndTabellen();
  void ladeEinstellungenUndProjekt();
  void pruefePraefixe();
  // The header of row reference ref, read through the second table object.
  bool leseZeile(int ref);
  bool sortiertNachNummer() const;

  std::unique_ptr<TdbContest> dbContestbuildrow;
  // The list's filter without the search, and with it as the last search
  // set it.
  qy::SqlFragment ohneSuche_;
  qy::SqlFragment suchFilter_;
};
