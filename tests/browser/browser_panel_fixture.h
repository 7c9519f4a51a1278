#pragma once
// A list panel on a form of its own, bound to the sample table: the SQL
// list in the short layout, the data grid in the detailed table.

#include "browser/data/brow_dataset.h"
#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/vqbrow_panel.h"
#include "foundation/strings/vqstrings.h"
#include "tests/browser/browser_fixture.h"

namespace qy::test {

class PanelTest : public BrowserTest {
 protected:
  PanelTest() {
    form = createForm<TvqForm>(Application);
    form->SetBounds(100, 100, 480, 360);
    usePanel<TvqBrowPanel>();
  }
  // Puts a panel of class P in place of the form's.
  template <class P>
  P* usePanel() {
    if (panel) panel->Free();
    auto* p = new P(form);
    panel = p;
    panel->SetName(QStringLiteral("Brow"));
    panel->SetAlign(alClient);
    return p;
  }
  ~PanelTest() override { form->Free(); }
  // Binds the panel in a layout and stands on the first row.
  void bind(enumbrLayoutInhalt layout, int key = 1) {
    panel->brLayout = layout;
    panel->InitBrowser(47, table.get(), key, false, TKeyStr{}, TKeyStr{}, false, form, true, false, false, true);
    data = panel->BrowDBListeCtrl()->GetDataSet();
    panel->SetAndUpdateBrowser(-1, eBrowRefErste, true, QString());
  }
  QString currentCall() { return data->FieldText(QStringLiteral("Call")); }
  // Adds calls "C001" ... up to n; their references are 1 ... n.
  void addNumbered(int n) {
    table->StartCache(true);
    for (int i = 1; i <= n; ++i) {
      table->set(QStringLiteral("C%1").arg(i, 3, 10, QChar(u'0')), QStringLiteral("Op %1").arg(i));
      ASSERT_TRUE(table->Add());
    }
    ASSERT_TRUE(table->EndCache(true));
  }

  TvqForm* form = nullptr;
  TvqBrowPanel* panel = nullptr;
  TBrowDataSet* data = nullptr;
};

}  // namespace qy::test
