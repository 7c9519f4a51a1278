// The SQL list view of a list panel over 50,000 and 1,000 contacts of 216
// bytes (painting left out): binding the list and standing on its last
// record, and the rebuild on a contact just added. Each against one
// prepared SQLite statement reading the same page of rows by key.

#include <sqlite3.h>

#include <functional>

#include <QApplication>
#include <QFile>

#include "bench/bench_start.h"
#include "bench/bench_util.h"
#include "bench/raw_statement.h"
#include "browser/data/brow_dataset.h"
#include "browser/grids/vqbrow_dbgrid.h"
#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/daten_brow_ctrl.h"
#include "controls/grids/vqpaintdbcgrids.h"
#include "controls/controls_layer.h"
#include "foundation/foundation_layer.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "layout/layout_layer.h"
#include "logbook/logbook_layer.h"
#include "platform/widgets/form.h"
#include "settings/settings_layer.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/sample_table_family.h"

namespace {

using qy::test::TdbSample;
using qy::test::ToDatSample;

constexpr int kPage = TBrowDataSet::WindowRows;

// The stored contacts in a mixed order; contacts added later sort after
// them, as a new contact does in a log sorted by date and time.
QString callOf(int i, int stored) {
  return i < stored ? QStringLiteral("C%1").arg((i * 7919) % 1'000'000, 7, 10, QLatin1Char('0'))
                    : QStringLiteral("Z%1").arg(i, 7, 10, QLatin1Char('0'));
}

void fill(TdbSample& t, int n, int from = 0, int stored = 1 << 30) {
  t.StartCache(true);
  for (int i = from; i < from + n; ++i) {
    t.set(callOf(i, stored), QStringLiteral("Name %1").arg(i), i % 300, QStringLiteral("P%1").arg(i % 1000));
    t.Add();
  }
  t.EndCache(true);
}

// One statement reading the page of rows from a key on, prepared once.
double rawPage(sqlite3* db, const char* table, const QString& from) {
  const QByteArray sql =
      QByteArray("SELECT * FROM ") + table + " WHERE Call >= ? ORDER BY Call LIMIT " + QByteArray::number(kPage);
  qy::bench::Raw page(db, sql.constData());
  return qy::bench::medianMicroseconds(200, [&](int) {
    qy::bench::bindText(page.stmt, 1, from);
    while (sqlite3_step(page.stmt) == SQLITE_ROW) qy::bench::keep(sqlite3_column_blob(page.stmt, 7));
    sqlite3_reset(page.stmt);
  });
}

struct Figures {
  double openLast = 0;
  double requery = 0;
  double raw = 0;
  double gridOpenLast = 0;
  double gridJumpEnd = 0;
  double gridThumb = 0;
  double pageDown = 0;
  double jumpEnd = 0;
  double rawMiddle = 0;
};

// Binding a new panel in a layout and standing on the last record, median
// of 21 runs.
double openLast(TdbSample& table, TForm* host, enumbrLayoutInhalt layout) {
  std::vector<double> times;
  for (int run = 0; run < 21; ++run) {
    auto* panel = new TvqBrowPanel(host);
    panel->brLayout = layout;
    const auto start = std::chrono::steady_clock::now();
    panel->InitBrowser(47, &table, 1, false, TKeyStr{}, TKeyStr{}, false, nullptr, true, false, false, true);
    panel->SetAndUpdateBrowser(-1, eBrowRefLetzte, true, QString());
    times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    qy::bench::keep(panel->GetCurrentDatRef());
    panel->Free();
  }
  return qy::bench::median(times);
}

// The data grid view: binding and standing on the last record, Ctrl+End
// from the first page, the thumb dragged to the middle.
void measureGrid(Figures& f, TdbSample& table, TForm* host) {
  f.gridOpenLast = openLast(table, host, ebrLayoutLang);

  auto* panel = new TvqBrowPanel(host);
  panel->brLayout = ebrLayoutLang;
  panel->InitBrowser(47, &table, 1, false, TKeyStr{}, TKeyStr{}, false, nullptr, true, false, false, true);
  panel->SetAndUpdateBrowser(-1, eBrowRefErste, true, QString());
  TvqBrowDBGridCtrl* grid = panel->BrowDBGridCtrl();
  const auto timed = [&](const std::function<void()>& step) {
    std::vector<double> t;
    for (int run = 0; run < 41; ++run) {
      grid->FirstPage();
      const auto start = std::chrono::steady_clock::now();
      step();
      t.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
      qy::bench::keep(panel->GetCurrentDatRef());
    }
    return qy::bench::median(t);
  };
  f.gridJumpEnd = timed([&] { grid->iProcessPostCommand(ssCtrl, VK_END, false); });
  grid->VertScrollMax = 100;
  f.gridThumb = timed([&] {
    int pos = 50;
    grid->OnScroll(scTrack, pos, 100);
  });
  panel->Free();
}

Figures measure(const QString& name, int records, TForm* host, const QString& dir) {
  ToDatSample binder(qy::test::sampleTable(name));
  TdbSample table(binder);
  fill(table, records);
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(table.driver()->database()->path()).constData(), &db,
                  SQLITE_OPEN_READWRITE, nullptr);
  (void)dir;
  Figures f;
  // The baseline reads the last page: from the key of its first row on.
  QString pageStart;
  {
    const QByteArray sql = "SELECT Call FROM " + name.toLatin1() + " ORDER BY Call DESC LIMIT 1 OFFSET " +
                           QByteArray::number(kPage - 1);
    qy::bench::Raw first(db, sql.constData());
    if (sqlite3_step(first.stmt) == SQLITE_ROW)
      pageStart = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(first.stmt, 0)));
  }
  f.raw = rawPage(db, name.toLatin1().constData(), pageStart);

  // Binding and standing on the last record, each time on a new panel.
  f.openLast = openLast(table, host, ebrLayoutKurz);
  std::vector<double> times;

  // The rebuild on a contact just added.
  auto* panel = new TvqBrowPanel(host);
  panel->brLayout = ebrLayoutKurz;
  panel->InitBrowser(47, &table, 1, false, TKeyStr{}, TKeyStr{}, false, nullptr, true, false, false, true);
  panel->SetAndUpdateBrowser(-1, eBrowRefLetzte, true, QString());
  auto ctrl = std::make_unique<TDatenBrowCtrl>(panel, false, &table, nullptr, ebrLayoutKurz);
  times.clear();
  for (int run = 0; run < 41; ++run) {
    fill(table, 1, records + run, records);
    const int ref = table.getWorkRefNr();
    const auto start = std::chrono::steady_clock::now();
    ctrl->NachNeu(true, ref);
    times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    if (panel->GetCurrentDatRef() != ref) std::fprintf(stderr, "not on the new contact\n");
  }
  f.requery = qy::bench::median(times);
  ctrl.reset();

  // Page Down in the middle of the list, and Ctrl+End from its first page,
  // each after the rows were read anew around the place it starts from.
  host->SetBounds(0, 0, 480, 600);
  panel->SetAlign(alClient);
  TvqBrowDBListeCtrl* list = panel->BrowDBListeCtrl();
  list->ResizeBrow();
  std::fprintf(stderr, "%d rows of %d panels\n", list->DBControl->RowCount(), list->DBControl->ColCount());
  TBrowDataSet* data = list->GetDataSet();
  times.clear();
  for (int run = 0; run < 41; ++run) {
    data->SetRecNo(records / 2 + run * 37);
    data->Refresh();
    const auto start = std::chrono::steady_clock::now();
    list->PageDown();
    times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  f.pageDown = qy::bench::median(times);
  f.rawMiddle = rawPage(db, name.toLatin1().constData(), callOf(records / 2, records));
  times.clear();
  for (int run = 0; run < 41; ++run) {
    list->FirstPage();
    data->Refresh();
    TKeyCode key = VK_END;
    const auto start = std::chrono::steady_clock::now();
    panel->commands().BrowKeyDown(key, ssCtrl);
    times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    if (data->RecNo() != data->RecordCount() - 1) std::fprintf(stderr, "not on the last row\n");
  }
  f.jumpEnd = qy::bench::median(times);
  panel->Free();
  measureGrid(f, table, host);
  sqlite3_close(db);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  qy::bench::Start<QApplication> program(argc, argv,
                                         {&qy::foundationLayer, &qy::foundationWindowsLayer, &qy::storageLayer,
                                          &qy::settingsLayer, &qy::logbookLayer, &qy::controlsLayer, &qy::layoutLayer});
  TForm* host = qy::createForm<TForm>(Application);
  const Figures small = measure(QStringLiteral("QYLIST1K"), 1'000, host, program.path());
  const Figures large = measure(QStringLiteral("QYLIST50K"), 50'000, host, program.path());
  qy::bench::report("browser.list_open_last_50k", large.openLast / 1000, "ms", large.raw / 1000);
  qy::bench::report("browser.list_requery_1k", small.requery / 1000, "ms", small.raw / 1000);
  qy::bench::report("browser.list_requery_50k", large.requery / 1000, "ms", large.raw / 1000);
  qy::bench::report("browser.grid_open_last_50k", large.gridOpenLast / 1000, "ms", large.raw / 1000);
  qy::bench::report("browser.grid_jump_end_50k", large.gridJumpEnd / 1000, "ms", large.raw / 1000);
  qy::bench::report("browser.grid_thumb_50k", large.gridThumb / 1000, "ms", large.raw / 1000);
  std::printf("browser.list_requery_50k_to_1k %.2f\n", large.requery / small.requery);
  qy::bench::report("browser.list_page_down_50k", large.pageDown / 1000, "ms", large.rawMiddle / 1000);
  qy::bench::report("browser.list_jump_end_50k", large.jumpEnd / 1000, "ms", large.raw / 1000);
  host->Free();
  return 0;
}
