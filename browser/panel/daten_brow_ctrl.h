#pragma once
// TDatenBrowCtrl: the base of the per-table browser controllers. A
// controller couples a list panel with the table object it shows and
// supplies the table's parts of the list (row text, column heads, sort
// entries and their key ranges, calculated fields, the painting of the
// list layouts, the reaction to the search bar). The base registers its
// painting and colour operations with the panel, so that a descendant's
// override is what the list calls; offers the hooks before and after new,
// change, delete and search, which put the list on the record concerned;
// and creates the search bar above the list, whose text hint names the
// sort order.

#include <QString>
#include <QStringList>

#include "browser/panel/vqbrow_panel.h"
#include "platform/widgets/basic_types.h"

class TDBCtrlGrid;
class TdbProject;
class TvqSuchPanel;
class TvqSuchRegelManager;

class TDatenBrowCtrl {
 public:
  TDatenBrowCtrl(TvqBrowPanel* Brow, bool Uebernahme, TdbBase* dbFeld, TvqForm* SkalForm,
                 enumbrLayoutInhalt ebrLayout);
  virtual ~TDatenBrowCtrl();
  TDatenBrowCtrl(const TDatenBrowCtrl&) = delete;
  TDatenBrowCtrl& operator=(const TDatenBrowCtrl&) = delete;

  // ---- What the descendants supply
  // The header above the list layouts, before their panels are painted.
  virtual void OnDrawDBListeUeberschrift() {}
  // Paints one panel of the list layouts.
  virtual void OnDrawDBListePanel(TDBCtrlGrid* /*grid*/, int /*index*/) {}
  // The colour sets of the rows.
  virtual void OnDrawDBListeColors();
  virtual void SucheMitRegelManager(TvqSuchRegelManager* /*mgr*/, bool /*b*/) {}
  virtual bool DoOnSuchfeldchange(const QString& text);
  virtual void DoBrowBuildRow(RowRec& /*RR*/) {}
  virtual void DoBrowSetHeaderFooter() {}
  virtual void DoBrowInitSortList() {}
  virtual int DoBrowSortList2Key(int /*i*/, TKeyStr& /*LKey*/, TKeyStr& /*HKey*/) { return 1; }
  virtual void Zeilendruck() {}
  virtual TKeyStr DoBrowSuchFeld2KeyStr();
  virtual void DoBrowTextausZelle(TObject* /*sender*/, int /*ACol*/, int /*ARow*/,
                                  const QString& /*Value*/) {}
  virtual bool DoBrowTextSelectCell(TObject* /*sender*/, int /*ACol*/, int /*ARow*/,
                                    const QString& /*Header*/) {
    return false;
  }

  // ---- The hooks around new, change, delete and search
  virtual bool GetRef(int& aref);
  // The references to delete: the marked rows (their marks then go), or
  // the current one. False without a current record.
  virtual bool VorLoeschen(QStringList& TS);
  virtual void NachLoeschen(bool ok);
  virtual bool VorAendern(int& aref);
  virtual void NachAendern(bool ok, int aref);
  virtual bool VorNeu() { return true; }
  virtual void NachNeu(bool ok, int aref);
  virtual bool VorSuche() { return true; }
  virtual void NachSuche(bool ok, int aref);
  virtual void SchreibeSpalten() {}

  void UpdateBrow();
  // Creates (once) and shows the search bar above the list.
  void InitSuche(const QString& text, int id, const QString& infotext, int anzfrueher,
                 int heightprozent);
  void AktualisiereListenVonRechts(bool MitSpalten, bool Log, bool LE, bool Update,
                                   TdbProject* dbProject);
  // Keeps the search bar's text hint naming the sort order.
  void UpdateNachSetKeynr();
  void NachSuchPanelSuche(TObject* Sender);
  // The search bar's hit count as the list now holds it: after a search,
  // and after a record left the list.
  void ZeigeTrefferzahl();
  void MarkierteRefsInListe(QStringList& TS);

  TvqBrowPanel* brow = nullptr;
  TvqForm* SkalForm = nullptr;
  TvqSuchPanel* panelsuchetop = nullptr;
  TNotifyEvent DoNachBtnSuche;
  bool Uebernahme = false;

 protected:
  TdbBase* browdbFeld = nullptr;

 private:
  void repositionExactly(bool ok, int aref);
};

// The caption of a sort entry as a search hint: everything from " ESC" on
// goes; "Suchbegriff" alone when nothing is left.
QString suchHinweis(const QString& sortCaption);
