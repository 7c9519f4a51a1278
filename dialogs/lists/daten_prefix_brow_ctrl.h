#pragma once
// TDatenPrefixBrowCtrl: the browser controller of the prefix list. It
// gives the list of DXCC entities its column heads, row texts (details,
// short list, thumbnails and the painted list layout), calculated columns
// (German name, heading and distance from the station's own locator),
// the sort entries "DXCC" and "Land" with their key ranges, and the
// search through the rule manager.

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "browser/panel/daten_brow_ctrl.h"
#include "platform/widgets/grid.h"

class TColumn;
class TBrowDataSet;
class TvqBrowDBListeCtrl;
class TdbPrefix;

class TDatenPrefixBrowCtrl : public TDatenBrowCtrl {
 public:
  TDatenPrefixBrowCtrl(TvqBrowPanel* brow, bool Uebernahme, const QString& VonLoc, int Keynr, bool Karte,
                       TdbBase* dbFeld, TvqForm* Skalform, enumbrLayoutInhalt ebrLayout, bool klein);
  ~TDatenPrefixBrowCtrl() override;

  void OnDrawDBListeUeberschrift() override;
  void OnDrawDBListePanel(TDBCtrlGrid* grid, int index) override;
  void SucheMitRegelManager(TvqSuchRegelManager* mgr, bool b) override;
  void DoBrowBuildRow(RowRec& RR) override;
  void DoBrowSetHeaderFooter() override;
  void DoBrowInitSortList() override;
  int DoBrowSortList2Key(int i, TKeyStr& LKey, TKeyStr& HKey) override;
  TKeyStr DoBrowSuchFeld2KeyStr() override;

  // Binds the list panel again, starting with that key.
  void reinit(int Keynr);
  // A calculated column of the record; empty for a name it does not know.
  QString DoBrowGetCalcField(const QString& Fieldname, TdbPrefix& dbPrefix);
  void DoBrowCalcFields(TBrowDataSet* ds);
  void PrefixBrowOnDrawColumnCell(QRect Rect, int DataCol, TColumn* Column, TGridDrawState State);
  // The text of a row of the current view and key, for the record.
  QString rowText(TdbPrefix& p);

  QString VonLoc;
  int ID = 52;
  bool inDXCCBrowDrawCell = false;
  bool AufKarteWin = false;
  bool klein = false;

 private:
  TdbPrefix& buildRow();
  // Heading and distance from the own locator; false without a locator or
  // when it cannot be worked out.
  bool headingAndDistance(TdbPrefix& p, QString& heading, QString& distance);
  // List layout 1: the texts of prefix, entity and country of a record,
  // and the widest of each in the table (bold, for the list's font).
  using ListCells = std::array<QString, 3>;
  static ListCells listCells(TdbPrefix& p);
  void measureListCells(TvqBrowDBListeCtrl* v);
  // A column's width: its widest text and the gap after it.
  int listCellWidth(std::size_t cell) const;
  // A text of a row of list layout 1 as the list writes it: its share of
  // the row in per cent (100: its width in pixels) and at most that many
  // design units, bold for the keys it sorts by.
  struct RowPiece {
    QString text;
    int prozent;
    int breite;
    bool fett;
  };
  // The texts of the record's row in list layout 1, in their order;
  // without a record those of the widest row, every detail present.
  std::vector<RowPiece> rowPieces(TvqBrowDBListeCtrl& v, TdbPrefix* p);
  std::array<int, 3> listCellWidths_{};
  int listCellsFont_ = 0;
  int listCellsRows_ = -1;
  std::unique_ptr<TdbPrefix> dbPrefixBuildrow;
  std::function<void(TObject*, QRect, int, TColumn*, TGridDrawState)> gridPainting_;
};

namespace qy {
// The calls of the maker's own stations (the setting "Herstellerrufzeichen",
// calls separated by ";", empty by default): their prefix list runs
// without key ranges, and only they may export the whole prefix table.
bool istHerstellerCall();
}  // namespace qy
