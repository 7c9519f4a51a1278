/*
 * Sets up the window, contact table and search callback that the search bar tests drive. The
 * constructor fills an in-memory table and builds the form, host panel, bar and list; a test then
 * calls init, which hands ownerSearch to the bar as its callback. A search started in the bar
 * lands in ownerSearch, which turns the rule manager's answer into SQL, fills the grid and reports
 * the row count back. Tests read the outcome from searches and from the grid cells. The form has
 * to go before the monitor simulation ends.
 */
#include "tests/layout/search_bar_fixture.h"

#include <stdexcept>

#include "controls/bildressourcen.h"
#include "controls/controls_layer.h"
#include "controls/edits/vqedit.h"
#include "foundation/foundation_layer.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "layout/layout_layer.h"
#include "logbook/logbook_layer.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/timer.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "storage/database/sql_query.h"
#include "storage/storage_layer.h"

namespace qy::test {

ContactList::ContactList(TComponent* owner, TWinControl* parent) : TvqBrow(owner) {
  placeControl(this, QStringLiteral("brow"), parent, QRect(), alClient, QString());
  SetBevelOuter(bvNone);
  SetShowCaption(false);
  grid = build<TStringGrid>(owner, QStringLiteral("grid"), this, QRect(), alClient);
  grid->SetColCount(2);
  grid->SetDefaultRowHeight(18);
  grid->SetColWidths(0, 60);
  grid->SetColWidths(1, 160);
  grid->SetTabStop(true);
}

TWinControl* ContactList::GetDBControl() { return grid; }

void ContactList::show(const QList<std::pair<int, QString>>& rows) {
  // One row more than there are contacts, for the headings: an empty result leaves that single
  // row, and numbers, which starts at row 1, returns an empty list.
  grid->SetRowCount(int(rows.size()) + 1);
  grid->SetCells(0, 0, QStringLiteral("Nr"));
  grid->SetCells(1, 0, QStringLiteral("Rufzeichen"));
  for (int r = 0; r < rows.size(); ++r) {
    grid->SetCells(0, r + 1, QString::number(rows[r].first));
    grid->SetCells(1, r + 1, rows[r].second);
  }
}

QList<int> ContactList::numbers() const {
  QList<int> result;
  for (int r = 1; r < grid->RowCount(); ++r) result << grid->Cells(0, r).toInt();
  return result;
}

SearchBarFixture::SearchBarFixture()
    : scope({&foundationLayer, &foundationWindowsLayer, &controlsLayer, &storageLayer, &refdataLayer,
             &settingsLayer, &logbookLayer, &layoutLayer}) {
  // The monitor is fixed so that pixel positions do not depend on the machine; it stays simulated
  // until the destructor ends it.
  Screen->SimulateMonitors({TMonitor(0, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), 96, true)});
  oSetups->getWeitere()->letzteSuchbegriffe_anzeigen = true;

  // 30 contacts: every even one with N0CALL, the first one with a
  // portable form of it, every fifth with a Müller.
  EXPECT_TRUE(contacts->open(QStringLiteral(":memory:")));
  SqlQuery q(contacts);
  EXPECT_TRUE(q.prepare(QStringLiteral("create table QSO (Nr integer primary key, Call text, Name text)")) &&
              q.execute());
  SqlQuery add(contacts);
  // Prepared once and bound anew for each contact. The checks are EXPECT because ASSERT returns
  // from its function, which a constructor does not allow.
  EXPECT_TRUE(add.prepare(QStringLiteral("insert into QSO values (?, ?, ?)")));
  for (int nr = 1; nr <= 30; ++nr) {
    // The first matching case wins: 1 is PA/N0CALL, the 15 even numbers are N0CALL, the odd
    // multiples of 3 (3, 9, 15, 21, 27) are OE3XYZ, and the rest take their last digit, so 11
    // becomes DL1ABC. Expected lists in the tests rest on this pattern.
    const QString call = nr == 1 ? QStringLiteral("PA/N0CALL")
                         : nr % 2 == 0 ? QStringLiteral("N0CALL")
                         : nr % 3 == 0 ? QStringLiteral("OE3XYZ")
                                       : QStringLiteral("DL%1ABC").arg(nr % 10);
    const QString name = nr % 5 == 0 ? QStringLiteral("Müller") : QStringLiteral("Schmidt");
    SqlBindings values;
    values.positional = {nr, call, name};
    EXPECT_TRUE(add.bind(values) && add.execute());
  }

  form = createForm<TvqForm>(Application);
  form->SetName(QStringLiteral("Liste"));
  form->SetBounds(40, 40, 820, 440);
  // The client size is set after the outer bounds and so has the last word; tests compute from it,
  // such as 15 % of 400 giving a bar 60 high.
  form->SetClientWidth(800);
  form->SetClientHeight(400);
  host = build<TPanel>(form, QStringLiteral("host"), form, QRect(), alClient);
  host->SetBevelOuter(bvNone);
  host->SetShowCaption(false);
  bar = new TvqSuchPanel(host);
  list = new ContactList(form, host);
}

SearchBarFixture::~SearchBarFixture() {
  form->Free();
  Screen->EndSimulation();
}

void SearchBarFixture::init(int anzfrueher, bool mitListe, bool withList, const QString& infotext,
                            int heightprozent) {
  bar->InitSuche(QStringLiteral("Suchbegriff"), host, heightprozent, [this](TObject*) { ownerSearch(); },
                 anzfrueher, 7, infotext, mitListe, withList ? list : nullptr, true);
  ownerSearch();  // the list shows everything at first
  // Drops the search just made, so a test counts its own searches from zero.
  searches.clear();
  // The list window shows once its bar is attached.
  if (!form->Visible()) showForm(form);
}

void SearchBarFixture::ownerSearch() {
  TvqSuchRegelManager& m = *bar->RegelMgr;
  // The callback runs once per search, so the columns are cleared before they are registered
  // again.
  m.ResetFelder();
  m.AddFeld(0, QStringLiteral("Call"), eMatchBeginntMit, eStrCall, false, QString(), false);
  m.AddFeld(0, QStringLiteral("Name"), eMatchEnthaelt, eStrName, false, QString(), false);
  Search s;
  s.term = m.GetSuchbegriff();
  s.where = m.execute(QStringLiteral("Call,Rufzeichen,QSO,QSOs"), s.limit, QString());
  s.cursor = Screen->Cursor();
  // Noted before the failure below, so a search that throws still counts.
  searches.push_back(s);
  if (ownerFails) throw std::runtime_error("the list cannot be read");

  SqlQuery q(contacts);
  const QString sql = QStringLiteral("select Nr, Call from QSO") +
                      (s.where.isEmpty() ? QString() : QStringLiteral(" where ") + s.where) +
                      QStringLiteral(" order by Nr");
  ASSERT_TRUE(q.prepare(sql) && q.bind({}) && q.open()) << sql.toStdString();
  QList<std::pair<int, QString>> rows;
  for (int r = 0; r < q.recordCount(); ++r) rows.append({q.valueAt(r, 0).toInt(), q.valueAt(r, 1).toString()});
  // A positive limit keeps the first rows, a negative one the last.
  if (s.limit > 0 && rows.size() > s.limit) rows = rows.first(s.limit);
  // For -10 and the 16 contacts found for N0CALL this keeps 12, 14 and so on up to 30.
  if (s.limit < 0 && rows.size() > -s.limit) rows = rows.last(-s.limit);
  list->show(rows);
  bar->setAnzahl(int(rows.size()));
}

QList<int> SearchBarFixture::range(int from, int to, int step) {
  // Both ends count: range(12, 30, 2) gives ten numbers. The step has to be positive for the loop
  // to end.
  QList<int> numbers;
  for (int nr = from; nr <= to; nr += step) numbers << nr;
  return numbers;
}

// These look the control up by name on each call, so they still work after a test has replaced the
// bar; a control that was not created comes back as nullptr.
TvqEdit* SearchBarFixture::edit() const { return part<TvqEdit>("esuche"); }
TListBox* SearchBarFixture::suggestions() const { return part<TListBox>("ListBoxSuche"); }
TLabel* SearchBarFixture::hits() const { return part<TLabel>("lsucheAnzahl"); }
TTimer* SearchBarFixture::searchTimer() const { return part<TTimer>("timersuche"); }

void SearchBarFixture::type(const QString& text) {
  // A field that already has the focus is not focused again, so text typed in several calls
  // continues.
  if (form->ActiveControl() != edit()) focus(edit());
  typeText(edit(), text);
}

void SearchBarFixture::pressInEdit(int qtKey) { pressKey(edit(), qtKey); }

}  // namespace qy::test
