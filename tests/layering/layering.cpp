#include "tests/layering/layering.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <optional>

namespace qy::test {
namespace {

struct FolderRule {
  qsizetype position = 0;   // the place of the file's folder in the order
  QString testFolder;       // below tests/: the test folder the file is in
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

// The place of a path (relative to the root) among the parts its folder
// builds first; -1 for a path in none of them (the rest of a folder comes
// after its first parts).
qsizetype firstPartOf(const QString& path, const QStringList& firstParts) {
  for (qsizetype i = 0; i < firstParts.size(); ++i)
    if (path.startsWith(firstParts[i] + u'/')) return i;
  return -1;
}

// Whether a path (relative to the root) lies in one of the parts.
bool inParts(const QString& path, const QStringList& parts) {
  const QString folder = path.section(u'/', 0, -2);
  for (const QString& part : parts)
    if (part.endsWith(u"/.") ? folder == part.chopped(2) : path.startsWith(part + u'/')) return true;
  return false;
}

// What is wrong with a quoted include of a file of that rule, if anything.
std::optional<LayeringViolation::Kind> wrongQuoted(const FolderRule& rule, const QString& file, const QString& included,
                                                   const LayeringTree& tree) {
  using Kind = LayeringViolation::Kind;
  if (included.startsWith(u"../") || included.contains(u"/../")) return Kind::relative;
  const QString target = includedFolder(included, tree.order);
  if (target == u"tests") {
    if (rule.testFolder.isEmpty()) return Kind::laterFolder;
    const QString sub = included.section(u'/', 1, 1);
    if (sub != u"fixtures" && sub != rule.testFolder) return Kind::otherTests;
  } else if (!target.isEmpty() && target != u"platform" && tree.order.indexOf(target) > rule.position) {
    return Kind::laterFolder;
  } else if (const qsizetype own = firstPartOf(file, tree.firstParts);
             own >= 0 && target == file.section(u'/', 0, 0)) {
    const qsizetype part = firstPartOf(included, tree.firstParts);
    if (part < 0 || part > own) return Kind::laterFolder;
  }
  if (inParts(file, tree.coreDirs) && inParts(included, tree.windowDirs)) return Kind::windowPart;
  if (isQtSide(included) && !rule.seesQtSide) return Kind::qtSide;
  return std::nullopt;
}

// Calls found(line number, included name, whether in angle brackets) for
// each include of the file.
template <class Found>
void forEachInclude(const QString& path, Found found) {
  static const QRegularExpression includeLine(QStringLiteral("^\\s*#\\s*include\\s*([<\"])([^>\"]+)[>\"]"));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  int number = 0;
  while (!file.atEnd()) {
    ++number;
    const QRegularExpressionMatch m = includeLine.match(QString::fromUtf8(file.readLine()));
    if (m.hasMatch()) found(number, m.captured(2), m.captured(1) == u"<");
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

void scanFolder(const QString& root, const QString& relative, const FolderRule& rule, const LayeringTree& tree,
                std::vector<LayeringViolation>& out) {
  forEachSource(root + u'/' + relative, true, [&](const QString& path) {
    const QString file = QDir(root).relativeFilePath(path);
    forEachInclude(path, [&](int number, const QString& included, bool angled) {
      if (angled) {
        if (!includedFolder(included, tree.order).isEmpty())
          out.push_back({file, number, included, LayeringViolation::Kind::angled});
      } else if (const auto kind = wrongQuoted(rule, file, included, tree)) {
        out.push_back({file, number, included, *kind});
      }
    });
  });
}

// A header of the X window system's client libraries.
bool isWindowSystemHeader(const QString& included) {
  return included.startsWith(u"xcb/") || included.startsWith(u"X11/");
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
  const auto what = [this] {
    switch (kind) {
      case Kind::laterFolder: return QStringLiteral("a folder that comes later");
      case Kind::otherTests: return QStringLiteral("a file of another test folder (only tests/fixtures is shared)");
      case Kind::angled: return QStringLiteral("a project header in angle brackets");
      case Kind::windowPart: return QStringLiteral("a window library's header in a library without windows");
      case Kind::qtSide: return QStringLiteral("the Qt side of the window layer");
      case Kind::toolkit: return QStringLiteral("a window toolkit header in a folder without windows");
      case Kind::windowSystem: return QStringLiteral("a window system header in a folder without windows");
      case Kind::relative: return QStringLiteral("a header named from the file's own place");
      case Kind::outsidePart: return QStringLiteral("a header outside the part, which sees only its own files");
    }
    return QString();
  };
  return QStringLiteral("%1:%2 includes %3, %4").arg(file).arg(line).arg(included, what());
}

std::vector<LayeringViolation> findLayeringViolations(const QString& root, const LayeringTree& tree) {
  std::vector<LayeringViolation> out;
  for (qsizetype i = 0; i < tree.order.size(); ++i)
    scanFolder(root, tree.order[i], {i, QString(), tree.order[i] == u"platform"}, tree, out);
  // Every test folder: those of the order's folders see the folders up to
  // theirs, the others (the desktop tests, the fixtures, ...) all of them.
  for (const QString& sub : QDir(root + QStringLiteral("/tests")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const qsizetype position = tree.order.contains(sub) ? tree.order.indexOf(sub) : tree.order.size();
    scanFolder(root, QStringLiteral("tests/") + sub, {position, sub, sub == u"platform" || sub == u"fixtures"}, tree,
               out);
  }
  return out;
}

std::vector<LayeringViolation> findToolkitIncludes(const QString& root, const QStringList& coreFolders,
                                                   const QStringList& classHeaders) {
  std::vector<LayeringViolation> out;
  for (const QString& folder : coreFolders) {
    const bool ownFilesOnly = folder.endsWith(u"/.");
    const QString base = root + u'/' + (ownFilesOnly ? folder.chopped(2) : folder);
    forEachSource(base, !ownFilesOnly, [&](const QString& path) {
      forEachInclude(path, [&](int number, const QString& included, bool angled) {
        if (!angled) return;
        const QString file = QDir(root).relativeFilePath(path);
        if (isToolkitHeader(included, classHeaders))
          out.push_back({file, number, included, LayeringViolation::Kind::toolkit});
        else if (isWindowSystemHeader(included))
          out.push_back({file, number, included, LayeringViolation::Kind::windowSystem});
      });
    });
  }
  return out;
}

std::vector<LayeringViolation> findIncludesOutsideOwnPart(const QString& root, const QStringList& closedParts) {
  std::vector<LayeringViolation> out;
  for (const QString& part : closedParts) {
    const bool ownFilesOnly = part.endsWith(u"/.");
    forEachSource(root + u'/' + (ownFilesOnly ? part.chopped(2) : part), !ownFilesOnly, [&](const QString& path) {
      forEachInclude(path, [&](int number, const QString& included, bool angled) {
        if (angled || inParts(included, {part})) return;
        out.push_back({QDir(root).relativeFilePath(path), number, included, LayeringViolation::Kind::outsidePart});
      });
    });
  }
  return out;
}

}  // namespace qy::test
