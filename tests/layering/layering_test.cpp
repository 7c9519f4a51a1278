#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include "tests/layering/layering.h"

namespace {

QStringList listOf(const char* commaSeparated) {
  return QString::fromLatin1(commaSeparated).split(u',', Qt::SkipEmptyParts);
}

// The tree as its CMake files build it.
// The parts that include only their own files, as the CMake files name them.
QStringList closedParts() { return listOf(ORVO_CLOSED_DIRS); }

qy::test::LayeringTree sourceTree() {
  return {listOf(ORVO_FOLDER_ORDER), listOf(ORVO_CORE_DIRS), listOf(ORVO_WINDOW_DIRS), listOf(ORVO_FIRST_PARTS)};
}

// The class headers of Qt's window modules, read off the installed headers.
QStringList toolkitClassHeaders() {
  QStringList names;
  const QString headers = QLibraryInfo::path(QLibraryInfo::HeadersPath);
  for (const char* module : {"QtGui", "QtWidgets", "QtPrintSupport"})
    for (const QString& name : QDir(headers + u'/' + QLatin1String(module)).entryList(QDir::Files))
      if (!name.endsWith(u".h")) names << name;
  return names;
}

// Writes a file of a scratch tree, with its folders.
void writeScratch(const QTemporaryDir& root, const QString& relative, const QByteArray& text) {
  const QString path = root.path() + u'/' + relative;
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

TEST(Layering, NoFileIncludesALaterFolder) {
  const qy::test::LayeringTree tree = sourceTree();
  ASSERT_TRUE(tree.coreDirs.contains(QStringLiteral("logwindow/model")));
  ASSERT_TRUE(tree.windowDirs.contains(QStringLiteral("logwindow/window")));
  for (const auto& v : qy::test::findLayeringViolations(QString::fromLatin1(ORVO_SOURCE_ROOT), tree))
    ADD_FAILURE() << v.describe().toStdString();
}

// A scratch tree shows that each kind of wrong include is found and named,
// and that the allowed ones pass.
TEST(Layering, NamesEachWrongIncludeWithItsFileAndLine) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const auto write = [&](const QString& relative, const QByteArray& text) { writeScratch(root, relative, text); };
  write(QStringLiteral("refdata/prefix/scratch.cpp"),
        "#include \"refdata/prefix/db_prefix.h\"\n"
        "#include \"storage/table/dbbase.h\"\n"
        "#include \"platform/hook.h\"\n"
        "#include <QString>\n"
        "#include \"contest/log/cont_log_alle.h\"\n");
  write(QStringLiteral("app/main.cpp"), "#include \"output/anything.h\"\n");
  // A test folder shares only the fixtures: not its own files with a later
  // folder's tests, nor an earlier folder's with its own; the desktop
  // tests, outside the order, see every folder of the program.
  write(QStringLiteral("tests/storage/scratch_test.cpp"),
        "#include \"tests/fixtures/test_support.h\"\n"
        "#include \"tests/storage/storage_test_support.h\"\n"
        "#include \"tests/contest/cont_log_fixture.h\"\n"
        "#include \"refdata/prefix/db_prefix.h\"\n");
  write(QStringLiteral("tests/logwindow/scratch_test.cpp"),
        "#include \"tests/logwindow/own_fixture.h\"\n"
        "#include \"tests/contest/test_doubles.h\"\n"
        "#include \"tests/fixtures/logwindow/log_window_fixture.h\"\n");
  write(QStringLiteral("tests/desktop/scratch_test.cpp"),
        "#include \"contest/log/cont_log_alle.h\"\n"
        "#include \"tests/output/format_readers.h\"\n");
  write(QStringLiteral("tests/fixtures/scratch.h"),
        "#include \"tests/fixtures/windows/window_driver.h\"\n"
        "#include \"tests/logwindow/road_script.h\"\n");
  // Project headers in angle brackets, anywhere; the system's and the
  // libraries' stay in them.
  write(QStringLiteral("contest/log/scratch.cpp"),
        "#include <contest/log/cont_log_alle.h>\n"
        "#include <gtest/gtest.h>\n"
        "#include <QtCore/QString>\n");
  write(QStringLiteral("tests/contest/angled_test.cpp"), "#include <tests/fixtures/test_support.h>\n");
  // The first parts of a folder come before the rest of it, in their
  // order: the contest tables include the records, not the judge; the
  // judge includes both.
  write(QStringLiteral("contest/tables/scratch.h"),
        "#include \"contest/records/contest_rec.h\"\n"
        "#include \"contest/tables/db_contest.h\"\n"
        "#include \"contest/log/log_judge.h\"\n");
  write(QStringLiteral("contest/records/scratch.h"), "#include \"contest/tables/db_contest.h\"\n");
  write(QStringLiteral("contest/log/scratch.h"), "#include \"contest/tables/db_contest.h\"\n");
  // A header named from the file's own place goes past every rule.
  write(QStringLiteral("refdata/prefix/relative.cpp"), "#include \"../../contest/log/cont_log_alle.h\"\n");
  write(QStringLiteral("contest/log/relative.cpp"), "#include \"../tables/db_contest.h\"\n");
  // A library without windows includes no window library's header, of its
  // own folder or another; a window library includes the model.
  write(QStringLiteral("logwindow/model/scratch.cpp"),
        "#include \"logwindow/model/entry_model.h\"\n"
        "#include \"logwindow/window/log_window.h\"\n"
        "#include \"controls/edits/vqedit.h\"\n");
  write(QStringLiteral("logwindow/window/scratch.cpp"), "#include \"logwindow/model/entry_model.h\"\n");
  write(QStringLiteral("mainwindow/scratch.cpp"), "#include \"mainwindow/windows/main_form.h\"\n");
  write(QStringLiteral("mainwindow/windows/scratch.cpp"), "#include \"mainwindow/mainwindow_layer.h\"\n");
  // The Qt side of the window layer: for the layer, its tests and the driver.
  write(QStringLiteral("controls/scratch.cpp"),
        "#include \"platform/widgets/form.h\"\n"
        "#include \"platform/widgets/qt_access.h\"\n");
  write(QStringLiteral("tests/foundation/scratch_test.cpp"), "#include \"platform/widgets/widget_bridge.h\"\n");
  write(QStringLiteral("platform/widgets/scratch.cpp"), "#include \"platform/widgets/widget_bridge.h\"\n");
  write(QStringLiteral("tests/platform/scratch_test.cpp"), "#include \"platform/widgets/qt_access.h\"\n");
  write(QStringLiteral("tests/fixtures/windows/driver.cpp"), "#include \"platform/widgets/qt_access.h\"\n");

  const qy::test::LayeringTree tree{
      listOf(ORVO_FOLDER_ORDER),
      {QStringLiteral("logwindow/model"), QStringLiteral("mainwindow/.")},
      {QStringLiteral("logwindow/window"), QStringLiteral("mainwindow/windows"), QStringLiteral("controls")},
      {QStringLiteral("contest/records"), QStringLiteral("contest/tables")}};
  QStringList found;
  for (const auto& v : qy::test::findLayeringViolations(root.path(), tree)) found << v.describe();
  found.sort();
  const QString later = QStringLiteral(", a folder that comes later");
  const QString otherTests = QStringLiteral(", a file of another test folder (only tests/fixtures is shared)");
  const QString angled = QStringLiteral(", a project header in angle brackets");
  const QString windowPart = QStringLiteral(", a window library's header in a library without windows");
  const QString qtSide = QStringLiteral(", the Qt side of the window layer");
  const QString relative = QStringLiteral(", a header named from the file's own place");
  QStringList expected{
      QStringLiteral("contest/log/scratch.cpp:1 includes contest/log/cont_log_alle.h") + angled,
      QStringLiteral("contest/log/relative.cpp:1 includes ../tables/db_contest.h") + relative,
      QStringLiteral("contest/records/scratch.h:1 includes contest/tables/db_contest.h") + later,
      QStringLiteral("contest/tables/scratch.h:3 includes contest/log/log_judge.h") + later,
      QStringLiteral("refdata/prefix/relative.cpp:1 includes ../../contest/log/cont_log_alle.h") + relative,
      QStringLiteral("controls/scratch.cpp:2 includes platform/widgets/qt_access.h") + qtSide,
      QStringLiteral("logwindow/model/scratch.cpp:2 includes logwindow/window/log_window.h") + windowPart,
      QStringLiteral("logwindow/model/scratch.cpp:3 includes controls/edits/vqedit.h") + windowPart,
      QStringLiteral("mainwindow/scratch.cpp:1 includes mainwindow/windows/main_form.h") + windowPart,
      QStringLiteral("refdata/prefix/scratch.cpp:5 includes contest/log/cont_log_alle.h") + later,
      QStringLiteral("tests/contest/angled_test.cpp:1 includes tests/fixtures/test_support.h") + angled,
      QStringLiteral("tests/desktop/scratch_test.cpp:2 includes tests/output/format_readers.h") + otherTests,
      QStringLiteral("tests/fixtures/scratch.h:2 includes tests/logwindow/road_script.h") + otherTests,
      QStringLiteral("tests/foundation/scratch_test.cpp:1 includes platform/widgets/widget_bridge.h") + qtSide,
      QStringLiteral("tests/logwindow/scratch_test.cpp:2 includes tests/contest/test_doubles.h") + otherTests,
      QStringLiteral("tests/storage/scratch_test.cpp:3 includes tests/contest/cont_log_fixture.h") + otherTests,
      QStringLiteral("tests/storage/scratch_test.cpp:4 includes refdata/prefix/db_prefix.h") + later};
  expected.sort();
  EXPECT_EQ(found, expected);
}

TEST(Layering, FoldersWithoutWindowsIncludeNoToolkitHeader) {
  const QStringList headers = toolkitClassHeaders();
  ASSERT_TRUE(headers.contains(QStringLiteral("QWidget")));
  for (const auto& v :
       qy::test::findToolkitIncludes(QString::fromLatin1(ORVO_SOURCE_ROOT), sourceTree().coreDirs, headers))
    ADD_FAILURE() << v.describe().toStdString();
}

// A toolkit header is found by module path and by class, a window system
// header by its library's folder; a folder's own files only are scanned
// where the library takes only those.
TEST(Layering, NamesEachToolkitIncludeOfAFolderWithoutWindows) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const auto write = [&](const QString& relative, const QByteArray& text) { writeScratch(root, relative, text); };
  write(QStringLiteral("logwindow/model/scratch.cpp"),
        "#include <QString>\n#include <QColor>\n#include <QtWidgets/QWidget>\n#include \"platform/hook.h\"\n");
  write(QStringLiteral("mainwindow/scratch.h"), "#include <QWidget>\n");
  write(QStringLiteral("mainwindow/windows/scratch.cpp"), "#include <QWidget>\n");
  write(QStringLiteral("logwindow/window/scratch.cpp"), "#include <QWidget>\n");
  // The rule of the input queue sees neither the toolkit nor X; its
  // adapter beside it does.
  write(QStringLiteral("platform/input/scratch.cpp"),
        "#include <QList>\n#include <xcb/xcb.h>\n#include <X11/Xlib.h>\n#include <QWindow>\n");
  write(QStringLiteral("platform/input/adapter/scratch.cpp"), "#include <xcb/xcb.h>\n#include <QWindow>\n");

  QStringList found;
  for (const auto& v : qy::test::findToolkitIncludes(
           root.path(),
           {QStringLiteral("logwindow/model"), QStringLiteral("mainwindow/."), QStringLiteral("platform/input/.")},
           {QStringLiteral("QColor"), QStringLiteral("QWidget"), QStringLiteral("QWindow")}))
    found << v.describe();
  found.sort();
  const QString what = QStringLiteral(", a window toolkit header in a folder without windows");
  const QString system = QStringLiteral(", a window system header in a folder without windows");
  EXPECT_EQ(found, QStringList({QStringLiteral("logwindow/model/scratch.cpp:2 includes QColor") + what,
                                QStringLiteral("logwindow/model/scratch.cpp:3 includes QtWidgets/QWidget") + what,
                                QStringLiteral("mainwindow/scratch.h:1 includes QWidget") + what,
                                QStringLiteral("platform/input/scratch.cpp:2 includes xcb/xcb.h") + system,
                                QStringLiteral("platform/input/scratch.cpp:3 includes X11/Xlib.h") + system,
                                QStringLiteral("platform/input/scratch.cpp:4 includes QWindow") + what}));
}

}  // namespace

namespace {

TEST(Layering, TheInputRuleIncludesOnlyItsOwnFiles) {
  ASSERT_TRUE(closedParts().contains(QStringLiteral("platform/input/.")));
  for (const auto& v : qy::test::findIncludesOutsideOwnPart(QString::fromLatin1(ORVO_SOURCE_ROOT), closedParts()))
    ADD_FAILURE() << v.describe().toStdString();
}

// Its own files pass; its adapter beside it, the window layer and any other
// folder are found, also where the toolkit check sees nothing.
TEST(Layering, NamesEachIncludeOutsideTheInputRule) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  writeScratch(root, QStringLiteral("platform/input/scratch.cpp"),
               "#include \"platform/input/input_event.h\"\n"
               "#include \"platform/input/adapter/input_adapter.h\"\n"
               "#include \"platform/widgets/form.h\"\n"
               "#include \"foundation/strings/vqstrings.h\"\n"
               "#include <QList>\n");
  writeScratch(root, QStringLiteral("platform/input/adapter/scratch.cpp"), "#include \"platform/widgets/form.h\"\n");
  QStringList found;
  for (const auto& v : qy::test::findIncludesOutsideOwnPart(root.path(), {QStringLiteral("platform/input/.")}))
    found << v.describe();
  const QString what = QStringLiteral(", a header outside the part, which sees only its own files");
  EXPECT_EQ(found, QStringList({QStringLiteral("platform/input/scratch.cpp:2 includes platform/input/adapter/input_adapter.h") + what,
                                QStringLiteral("platform/input/scratch.cpp:3 includes platform/widgets/form.h") + what,
                                QStringLiteral("platform/input/scratch.cpp:4 includes foundation/strings/vqstrings.h") + what}));
}

}  // namespace
