#pragma once
// A list panel for the layout tests, standing in for the record browser's:
// the parts the browser makes, and the operations the layout object calls,
// which note what they were asked. Its string grid paints its cells through
// the layout object, the current row being the grid's and the hot row
// hotindex; its sort menu has a heading for each new group.

#include <QStringList>
#include <functional>

#include "controls/panels/browser_data_grid.h"
#include "controls/panels/vqbrow.h"

class TvqForm;

namespace qy::test {

// A data grid whose data set answers as the test says.
class StandInDataGrid : public BrowserDataGrid {
 public:
  explicit StandInDataGrid(TComponent* owner) : BrowserDataGrid(owner) {}
  bool CurrentRecordMarked() const override { return marked ? marked() : false; }
  std::function<bool()> marked;
};

class StandInListPanel : public TvqBrow {
 public:
  // A panel of 480 x 300 on the form, with a string grid of 4 columns
  // (one fixed) and 8 rows (one fixed) of 20 pixels.
  explicit StandInListPanel(TvqForm* form);

  // What the layout object asked, in order.
  QStringList calls;
  int currentKey = 0;      // GetCurrentKeyNr
  int sortIndex = -1;      // the selected sort entry
  int chosenSort = -1;     // the sort entry the operator chose in the menu
  bool sortVisible = true;
  bool viewVisible = true;
  bool editing = true;
  int sortKeyColumn = 1;   // the header column shown pressed
  bool rightAligned = true;
  int markingImages = 0;   // cells the marking image was asked for

  int GetCurrentKeyNr() override { return currentKey; }
  void SortlistItemsadd2(const QString& s, const QString& group) override;
  void SetSortlistItemIndex(int i) override;
  void SetSortlistVisible(bool b) override { sortVisible = b; }
  void SetAnsichtVisible(bool b) override { viewVisible = b; }
  void SortListNeuOnClick(TObject*) override { calls << QStringLiteral("SortListNeuOnClick"); }
  void AnsichtChange(TObject* sender) override;
  void Wechsle_Sortierung(bool) override { calls << QStringLiteral("Wechsle_Sortierung"); }
  void InitFooterElemente(bool b) override;
  void Resize() override { calls << QStringLiteral("Resize"); }
  void GridSetDefaultdrawing(bool b) override;
  void GridSetFontSettingsX(TFont*, int, TFontStyles) override { calls << QStringLiteral("GridSetFontSettingsX"); }
  void GridSetBorderstyle(TBorderStyle) override { calls << QStringLiteral("GridSetBorderstyle"); }
  void SetEditorModus(bool b) override { editing = b; }
  void internselect_ZeichneImg(TCanvas*, const QRect&) override { ++markingImages; }
  void MenuItemallgDrawItem(TObject* Sender, TCanvas* ACanvas, QRect ARect, bool Selected) override;
  void MenuItemallgMeasureItem(TObject* Sender, TCanvas* ACanvas, int& Width, int& Height) override;

 private:
  void bindMenuDrawing(TMenuItem* item);
  QString lastGroup_;
  int entries_ = 0;
};

}  // namespace qy::test
