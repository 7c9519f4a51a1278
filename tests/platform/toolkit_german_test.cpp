// The toolkit's own dialogs speak German: the file, print and font
// dialogs with Qt's German translations, the chooser's sizes and dates
// as German writes them whatever the desktop's language, the calendar
// with German month and weekday names.

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QUrl>
#include <QFile>
#include <QLibraryInfo>
#include <QMap>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

#include "platform/widgets/builder.h"
#include "platform/widgets/calendar_view.h"
#include "platform/widgets/font_dialog.h"
#include "platform/widgets/printer.h"
#include "platform/widgets/standard_dialogs.h"
#include "tests/fixtures/windows/painted_texts.h"
#include "tests/platform/layer_fixture.h"

namespace {

using namespace qy::test;
using namespace Qt::StringLiterals;
using ToolkitGerman = LayerTest;

// The captions of a dialog's buttons without their accelerator marks.
QStringList buttonCaptions(QWidget* dialog) {
  QStringList captions;
  for (const QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
    for (const QAbstractButton* button : box->buttons()) captions << button->text().remove(u'&');
  return captions;
}

TEST_F(ToolkitGerman, FilePrintAndFontDialogsShowGermanCaptions) {
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
    GTEST_SKIP() << "Qt's German translations are not installed (package qt6-translations-l10n)";
  showForm(form);
  const struct {
    const char* picture;
    std::function<void()> open;
    QStringList captions;
  } cases[] = {
      {"file_dialog", [] { qy::runFileDialog(qy::FileDialogRequest{}); }, {"Öffnen", "Abbrechen"}},
      {"print_dialog",
       [] {
         QPrinter printer;
         qy::PrinterDialogs().printDialog(printer);
       },
       {"Drucken", "Abbrechen"}},
      {nullptr,  // pictured by the layout's tests
       [] {
         TFontDialog fonts(nullptr);
         fonts.Execute();
       },
       {"OK", "Abbrechen"}},
  };
  for (const auto& c : cases) {
    QStringList shown;
    whenModalShows([&](QWidget* dialog) {
      shown = buttonCaptions(dialog);
      if (c.picture) saveDialog(dialog, QString::fromLatin1(c.picture));
      dialog->close();
    });
    c.open();
    for (const QString& caption : c.captions)
      EXPECT_TRUE(shown.contains(caption)) << (c.picture ? c.picture : "font dialog") << ": "
                                           << shown.join(u", ").toStdString();
  }
}

// A folder with two small files and a folder in it, listed: the size in
// German ("3 Bytes", a folder none), the time as the program writes
// dates, each type of file in the program's words alone (the patterns
// the program names in them, not the toolkit's list behind; a type the
// toolkit knows by its ending too). The list of places shows a place
// whole or ends it in "…".
TEST_F(ToolkitGerman, TheChooserWritesSizesDatesAndTypesAsTheProgram) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const QString& name : {u"klein.adi"_s, u"quelle.cpp"_s}) {
    QFile small(folder.filePath(name));
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    small.write("<A>");
  }
  ASSERT_TRUE(QDir(folder.path()).mkdir(u"Ordner"_s));
  const QString longPlace = folder.filePath(u"Contest-Logbücher der Jahre 2020 bis 2026 mit Kopien"_s);
  ASSERT_TRUE(QDir().mkdir(longPlace));
  showForm(form);
  QStringList types;
  QMap<QString, QStringList> rows;
  whenModalShows([&](QWidget* window) {
    auto* chooser = static_cast<QFileDialog*>(window);
    if (auto* combo = chooser->findChild<QComboBox*>(u"fileTypeCombo"_s))
      for (int i = 0; i < combo->count(); ++i) types << combo->itemText(i);
    chooser->setSidebarUrls({QUrl(u"file:"_s), QUrl::fromLocalFile(longPlace)});
    chooser->selectNameFilter(chooser->nameFilters().value(1));
    auto* details = chooser->findChild<QTreeView*>(u"treeView"_s);
    QAbstractItemModel* shown = details ? details->model() : nullptr;
    if (shown && processEventsUntil([&] { return shown->rowCount(details->rootIndex()) == 4; }))
      for (int row = 0; row < 4; ++row) {
        QStringList columns;
        for (int column = 0; column < shown->columnCount(details->rootIndex()); ++column)
          columns << shown->index(row, column, details->rootIndex()).data().toString();
        rows.insert(columns.value(0), columns);
      }
    saveDialog(chooser, u"chooser_sizes_dates_types"_s);
    chooser->close();
  });
  qy::runFileDialog({true, {}, folder.path(), {},
                     u"ADIF-Datei (*.adi, *.adif)|*.adi;*.ADI;*.adif;*.ADIF|Alle Dateien|*"_s, {}, true});
  const QRegularExpression date(u"^\\d\\d\\.\\d\\d\\.20\\d\\d \\d\\d:\\d\\d$"_s);
  ASSERT_EQ(rows.size(), 4) << QStringList(rows.keys()).join(u", "_s).toStdString();
  EXPECT_EQ(rows[u"klein.adi"_s].value(1), u"3 Bytes"_s);
  EXPECT_EQ(rows[u"Ordner"_s].value(1), QString());
  EXPECT_EQ(rows[u"klein.adi"_s].value(2), u"ADI-Datei"_s);
  EXPECT_EQ(rows[u"quelle.cpp"_s].value(2), u"CPP-Datei"_s);
  for (const QStringList& columns : rows)
    EXPECT_TRUE(date.match(columns.value(3)).hasMatch()) << columns.join(u" | "_s).toStdString();
  EXPECT_EQ(types, (QStringList{u"ADIF-Datei (*.adi, *.adif)"_s, u"Alle Dateien"_s}));
}

TEST_F(ToolkitGerman, TheCalendarNamesMonthsAndWeekdaysInGerman) {
  auto* calendar = qy::build<TCalendarView>(form, "Calendar", form, {10, 10, 260, 220});
  calendar->SetFirstDayOfWeek(dwMonday);
  calendar->SetDate(QDate(2025, 3, 14));
  showForm(form);
  auto* widget = static_cast<QCalendarWidget*>(widgetOf(calendar));
  auto* month = widget->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
  ASSERT_NE(month, nullptr);
  EXPECT_EQ(month->text(), QStringLiteral("März"));
  // The button shows the month's name and, clear of it at its right, its
  // menu arrow: a column of background between the two.
  QRect name;
  for (const PaintedText& t : paintedTexts(month))
    if (t.text == QStringLiteral("März")) name = t.rect;
  ASSERT_FALSE(name.isEmpty());
  const QImage picture = month->grab().toImage();
  const QRgb background = picture.pixel(1, 1);
  const auto blank = [&](int x) {
    for (int y = 0; y < picture.height(); ++y)
      if (picture.pixel(x, y) != background) return false;
    return true;
  };
  int arrow = name.right() + 1;
  while (arrow < picture.width() && blank(arrow)) ++arrow;
  EXPECT_LT(arrow, picture.width());      // the arrow shows
  EXPECT_GT(arrow, name.right() + 1);     // clear of the name
  auto* days = widget->findChild<QTableView*>();
  ASSERT_NE(days, nullptr);
  EXPECT_EQ(days->model()->data(days->model()->index(0, 0)).toString(), QStringLiteral("Mo."));
  saveScreen(calendar, QStringLiteral("platform_calendar_german"));
}

}  // namespace
