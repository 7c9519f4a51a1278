#pragma once
// Fixture of the search bar tests: a window whose host panel holds the
// search bar above a list of 30 contacts, as a list window has it. The
// contacts lie in an SQLite table; the owner's search routine registers
// the call and name columns with the bar's rule manager, runs the WHERE
// text and row limit it answers on that table, shows the rows in the list
// and reports the hits to the bar, and notes every search.

#include <gtest/gtest.h>

#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "controls/panels/vqbrow.h"
#include "foundation/forms/vqform.h"
#include "foundation/program_hooks.h"
#include "foundation/services/service_layers.h"
#include "layout/suchpanel/vqsuchpanel.h"
#include "platform/widgets/screen.h"
#include "storage/database/sql_database.h"
#include "tests/fixtures/test_support.h"
#include "tests/fixtures/windows/window_driver.h"

class TStringGrid;
class TLabel;
class TListBox;
class TTimer;
class TvqEdit;

namespace qy::test {

// A list panel that shows its rows' calls in a string grid, its data
// control.
class ContactList : public TvqBrow {
 public:
  ContactList(TComponent* owner, TWinControl* parent);

  TWinControl* GetDBControl() override;
  enumBrowDataSet GetDataSet() override { return dataSet; }

  // The contact numbers and calls shown, one row each.
  void show(const QList<std::pair<int, QString>>& rows);
  // The numbers shown, top down.
  QList<int> numbers() const;

  enumBrowDataSet dataSet = eBrowDataSetNone;
  TStringGrid* grid = nullptr;
};

// Keeps the trace lines.
struct TraceLines : TraceMonitor {
  TraceLines() : scope(this) {}
  void SchreibeZeile(const QString& s) override { lines << s; }
  QStringList lines;
  Hook<TraceMonitor>::Scope scope;
};

class SearchBarFixture : public ::testing::Test {
 protected:
  SearchBarFixture();
  ~SearchBarFixture() override;

  // What the owner saw of one search.
  struct Search {
    QString term;   // the rule manager's search text
    QString where;  // what it made of it
    std::int32_t limit = 0;
    TCursor cursor = crDefault;  // the screen cursor meanwhile
  };

  // Attaches the bar: host height share 15 %, 10 earlier searches, the
  // list panel (nullptr: none), no info text unless given; then shows the
  // window when it does not show yet.
  void init(int anzfrueher = 10, bool mitListe = false, bool withList = true, const QString& infotext = QString(),
            int heightprozent = 15);
  // The owner's search routine.
  void ownerSearch();
  // The contacts of the table with these numbers, in order.
  static QList<int> range(int from, int to, int step = 1);

  // The bar's children by name.
  template <class T>
  T* part(const char* name) const {
    return find<T>(form, QString::fromLatin1(name));
  }
  TvqEdit* edit() const;
  TListBox* suggestions() const;
  TLabel* hits() const;
  TTimer* searchTimer() const;

  // Types into the entry field key by key, as the operator does.
  void type(const QString& text);
  void pressInEdit(int qtKey);

  TempDataFolder data;
  services::ServicesScope scope;
  std::shared_ptr<SqlDatabase> contacts = std::make_shared<SqlDatabase>();
  TvqForm* form = nullptr;
  TPanel* host = nullptr;
  TvqSuchPanel* bar = nullptr;
  ContactList* list = nullptr;
  std::vector<Search> searches;
  bool ownerFails = false;
};

}  // namespace qy::test
