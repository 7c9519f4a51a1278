#pragma once
// A list panel on a form, bound to the sample table of the browser tests:
// the panel counts the marking calls its keys make.

#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/vqbrow_panel.h"
#include "controls/grids/vqpaintdbcgrids.h"
#include "foundation/strings/vqstrings.h"
#include "tests/browser/browser_fixture.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {

// A panel that notes what its views ask of the marking.
class CountingPanel : public TvqBrowPanel {
 public:
  using TvqBrowPanel::TvqBrowPanel;
  void internselect_LoescheAlleMarker() override { ++cleared; }
  void AddSelectRow_Current(int mode) override { modes.append(mode); }
  int cleared = 0;
  QList<int> modes;
};

class BoundList : public BrowserTest {
 protected:
  BoundList() {
    form = createForm<TvqForm>(Application);
    form->SetBounds(100, 100, 480, 360);
    panel = new CountingPanel(form);
    panel->SetName(QStringLiteral("Brow"));
    panel->SetAlign(alClient);
    panel->brLayout = ebrLayoutKurz;
  }
  ~BoundList() override { form->Free(); }
  // Records K0000, K0001, ... in key order.
  void addNumbered(int n) {
    table->StartCache(true);
    for (int i = 0; i < n; ++i) {
      table->set(QStringLiteral("K%1").arg(i, 4, 10, QChar(u'0')), QStringLiteral("Name %1").arg(i));
      ASSERT_TRUE(table->Add());
    }
    ASSERT_TRUE(table->EndCache(true));
  }
  void bind(bool mitSuche = false) {
    panel->InitBrowser(48, table.get(), 1, false, TKeyStr{}, TKeyStr{}, mitSuche, form, true, false, false,
                       true);
    view = panel->BrowDBListeCtrl();
    data = view->GetDataSet();
    panel->SetAndUpdateBrowser(-1, eBrowRefErste, true, QString());
  }
  int row() const { return data->RecNo(); }
  QString currentCall() { return data->FieldText(QStringLiteral("Call")); }

  TvqForm* form = nullptr;
  CountingPanel* panel = nullptr;
  TvqBrowDBListeCtrl* view = nullptr;
  TBrowDataSet* data = nullptr;
};

}  // namespace qy::test
