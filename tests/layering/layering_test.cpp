#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include "tests/layering/layering.h"

namespace {

QStringList folderOrder() { return QString::fromLatin1(ORVO_FOLDER_ORDER).split(u',', Qt::SkipEmptyParts); }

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
  const auto violations = qy::test::findLayeringViolations(QString::fromLatin1(ORVO_SOURCE_ROOT), folderOrder());
  for (const auto& v : violations) ADD_FAILURE() << v.describe().toStdString();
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
  write(QStringLiteral("tests/storage/scratch_test.cpp"),
        "#include \"tests/fixtures/test_support.h\"\n"
        "#include \"tests/storage/storage_test_support.h\"\n"
        "#include \"tests/contest/cont_log_fixture.h\"\n"
        "#include \"refdata/prefix/db_prefix.h\"\n");
  write(QStringLiteral("app/main.cpp"), "#include \"output/anything.h\"\n");
  // The Qt side of the window layer: for the layer, its tests and the driver.
  write(QStringLiteral("controls/scratch.cpp"),
        "#include \"platform/widgets/form.h\"\n"
        "#include \"platform/widgets/qt_access.h\"\n");
  write(QStringLiteral("tests/foundation/scratch_test.cpp"), "#include \"platform/widgets/widget_bridge.h\"\n");
  write(QStringLiteral("platform/widgets/scratch.cpp"), "#include \"platform/widgets/widget_bridge.h\"\n");
  write(QStringLiteral("tests/platform/scratch_test.cpp"), "#include \"platform/widgets/qt_access.h\"\n");
  write(QStringLiteral("tests/fixtures/windows/driver.cpp"), "#include \"platform/widgets/qt_access.h\"\n");

  const auto violations = qy::test::findLayeringViolations(root.path(), folderOrder());
  QStringList found;
  for (const auto& v : violations) found << v.describe();
  found.sort();
  EXPECT_EQ(found, QStringList({QStringLiteral("controls/scratch.cpp:2 includes platform/widgets/qt_access.h, "
                                               "the Qt side of the window layer"),
                                QStringLiteral("refdata/prefix/scratch.cpp:5 includes "
                                               "contest/log/cont_log_alle.h, a folder that comes later"),
                                QStringLiteral("tests/foundation/scratch_test.cpp:1 includes "
                                               "platform/widgets/widget_bridge.h, the Qt side of the window layer"),
                                QStringLiteral("tests/storage/scratch_test.cpp:3 includes "
                                               "tests/contest/cont_log_fixture.h, a folder that comes later"),
                                QStringLiteral("tests/storage/scratch_test.cpp:4 includes "
                                               "refdata/prefix/db_prefix.h, a folder that comes later")}));
}

TEST(Layering, FoldersWithoutWindowsIncludeNoToolkitHeader) {
  const QStringList headers = toolkitClassHeaders();
  ASSERT_TRUE(headers.contains(QStringLiteral("QWidget")));
  const QStringList core = QString::fromLatin1(ORVO_CORE_DIRS).split(u',', Qt::SkipEmptyParts);
  ASSERT_TRUE(core.contains(QStringLiteral("logwindow/model")));
  for (const auto& v : qy::test::findToolkitIncludes(QString::fromLatin1(ORVO_SOURCE_ROOT), core, headers))
    ADD_FAILURE() << v.describe().toStdString();
}

// A toolkit header is found by module path and by class; a folder's own
// files only are scanned where the library takes only those.
TEST(Layering, NamesEachToolkitIncludeOfAFolderWithoutWindows) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const auto write = [&](const QString& relative, const QByteArray& text) { writeScratch(root, relative, text); };
  write(QStringLiteral("logwindow/model/scratch.cpp"),
        "#include <QString>\n#include <QColor>\n#include <QtWidgets/QWidget>\n#include \"platform/hook.h\"\n");
  write(QStringLiteral("mainwindow/scratch.h"), "#include <QWidget>\n");
  write(QStringLiteral("mainwindow/windows/scratch.cpp"), "#include <QWidget>\n");
  write(QStringLiteral("logwindow/window/scratch.cpp"), "#include <QWidget>\n");

  QStringList found;
  for (const auto& v :
       qy::test::findToolkitIncludes(root.path(), {QStringLiteral("logwindow/model"), QStringLiteral("mainwindow/.")},
                                     {QStringLiteral("QColor"), QStringLiteral("QWidget")}))
    found << v.describe();
  found.sort();
  const QString what = QStringLiteral(", a window toolkit header in a folder without windows");
  EXPECT_EQ(found, QStringList({QStringLiteral("logwindow/model/scratch.cpp:2 includes QColor") + what,
                                QStringLiteral("logwindow/model/scratch.cpp:3 includes QtWidgets/QWidget") + what,
                                QStringLiteral("mainwindow/scratch.h:1 includes QWidget") + what}));
}

}  // namespace
