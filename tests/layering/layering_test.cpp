#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/layering/layering.h"

namespace {

QStringList folderOrder() {
  return QString::fromLatin1(ORVO_FOLDER_ORDER).split(u',', Qt::SkipEmptyParts);
}

TEST(Layering, NoFileIncludesALaterFolder) {
  const auto violations =
      qy::test::findLayeringViolations(QString::fromLatin1(ORVO_SOURCE_ROOT), folderOrder());
  for (const auto& v : violations) ADD_FAILURE() << v.describe().toStdString();
}

// A scratch tree shows that each kind of wrong include is found and named,
// and that the allowed ones pass.
TEST(Layering, NamesEachWrongIncludeWithItsFileAndLine) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const auto write = [&](const QString& relative, const QByteArray& text) {
    const QString path = root.path() + u'/' + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  };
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
  write(QStringLiteral("controls/scratch.cpp"), "#include \"platform/widgets/form.h\"\n"
                                                "#include \"platform/widgets/qt_access.h\"\n");
  write(QStringLiteral("tests/foundation/scratch_test.cpp"),
        "#include \"platform/widgets/widget_bridge.h\"\n");
  write(QStringLiteral("platform/widgets/scratch.cpp"), "#include \"platform/widgets/widget_bridge.h\"\n");
  write(QStringLiteral("tests/platform/scratch_test.cpp"), "#include \"platform/widgets/qt_access.h\"\n");
  write(QStringLiteral("tests/fixtures/windows/driver.cpp"), "#include \"platform/widgets/qt_access.h\"\n");

  const auto violations = qy::test::findLayeringViolations(root.path(), folderOrder());
  QStringList found;
  for (const auto& v : violations) found << v.describe();
  found.sort();
  EXPECT_EQ(found,
            QStringList({QStringLiteral("controls/scratch.cpp:2 includes platform/widgets/qt_access.h, "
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

}  // namespace
