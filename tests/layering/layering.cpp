#include "tests/layering/layering.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace qy::test {
namespace {

struct FolderRule {
  qsizetype position = 0;   // the place of the file's folder in the order
  bool isTest = false;      // a file below tests/<folder>/
  bool seesQtSide = false;  // may include the window layer's Qt side
};

// The headers through which the window layer reaches its Qt widgets.
bool isQtSide(const QString& included) {
  static const QStringList headers = {
      QStringLiteral("platform/widgets/qt_access.h"), QStringLiteral("platform/widgets/widget_bridge.h"),
      QStringLiteral("platform/widgets/form_widget.h"), QStringLiteral("platform/widgets/item_delegate.h")};
  return headers.contains(included);
}

// The first path component of an include that names one of our folders, or
// empty for any other include.
QString includedFolder(const QString& included, const QStringList& order) {
  const QString first = included.section(u'/', 0, 0);
  if (first == u"tests" || order.contains(first)) return first;
  return QString();
}

bool allowed(const FolderRule& rule, const QString& included, const QStringList& order) {
  const QString target = includedFolder(included, order);
  if (target.isEmpty() || target == u"platform") return true;
  if (target == u"tests") {
    const QString sub = included.section(u'/', 1, 1);
    return rule.isTest && (sub == u"fixtures" || order.indexOf(sub) <= rule.position);
  }
  return order.indexOf(target) <= rule.position;
}

// Calls found(line number, included name) for each include of the file
// that `includeLine` captures.
template <class Found>
void forEachInclude(const QString& path, const QRegularExpression& includeLine, Found found) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  int number = 0;
  while (!file.atEnd()) {
    ++number;
    const QRegularExpressionMatch m = includeLine.match(QString::fromUtf8(file.readLine()));
    if (m.hasMatch()) found(number, m.captured(1));
  }
}

// Calls visit(path) for each header and source below base (or only in it).
template <class Visit>
void forEachSource(const QString& base, bool below, Visit visit) {
  if (!QDir(base).exists()) return;
  QDirIterator it(base, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                  below ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
  while (it.hasNext()) visit(it.next());
}

void scanFolder(const QString& root, const QString& relative, const FolderRule& rule, const QStringList& order,
                std::vector<LayeringViolation>& out) {
  static const QRegularExpression includeLine(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""));
  forEachSource(root + u'/' + relative, true, [&](const QString& path) {
    forEachInclude(path, includeLine, [&](int number, const QString& included) {
      const QString file = QDir(root).relativeFilePath(path);
      if (!allowed(rule, included, order))
        out.push_back({file, number, included, LayeringViolation::Kind::laterFolder});
      else if (isQtSide(included) && !rule.seesQtSide)
        out.push_back({file, number, included, LayeringViolation::Kind::qtSide});
    });
  });
}

bool isToolkitHeader(const QString& included, const QStringList& classHeaders) {
  static const QStringList modules = {QStringLiteral("QtGui/"), QStringLiteral("QtWidgets/"),
                                      QStringLiteral("QtPrintSupport/")};
  for (const QString& module : modules)
    if (included.startsWith(module)) return true;
  return classHeaders.contains(included);
}

}  // namespace

QString LayeringViolation::describe() const {
  return QStringLiteral("%1:%2 includes %3, %4")
      .arg(file)
      .arg(line)
      .arg(included)
      .arg(kind == Kind::qtSide    ? QStringLiteral("the Qt side of the window layer")
           : kind == Kind::toolkit ? QStringLiteral("a window toolkit header in a folder without windows")
                                   : QStringLiteral("a folder that comes later"));
}

std::vector<LayeringViolation> findLayeringViolations(const QString& root, const QStringList& order) {
  std::vector<LayeringViolation> out;
  for (qsizetype i = 0; i < order.size(); ++i) {
    const bool platform = order[i] == u"platform";
    scanFolder(root, order[i], {i, false, platform}, order, out);
    scanFolder(root, QStringLiteral("tests/") + order[i], {i, true, platform}, order, out);
  }
  scanFolder(root, QStringLiteral("tests/fixtures"), {order.size(), true, true}, order, out);
  return out;
}

std::vector<LayeringViolation> findToolkitIncludes(const QString& root, const QStringList& coreFolders,
                                                   const QStringList& classHeaders) {
  static const QRegularExpression includeLine(QStringLiteral("^\\s*#\\s*include\\s+<([^>]+)>"));
  std::vector<LayeringViolation> out;
  for (const QString& folder : coreFolders) {
    const bool ownFilesOnly = folder.endsWith(u"/.");
    const QString base = root + u'/' + (ownFilesOnly ? folder.chopped(2) : folder);
    forEachSource(base, !ownFilesOnly, [&](const QString& path) {
      forEachInclude(path, includeLine, [&](int number, const QString& included) {
        if (isToolkitHeader(included, classHeaders))
          out.push_back({QDir(root).relativeFilePath(path), number, included, LayeringViolation::Kind::toolkit});
      });
    });
  }
  return out;
}

}  // namespace qy::test
