#include "tests/layering/layering.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace qy::test {
namespace {

struct FolderRule {
  qsizetype position = 0;  // the place of the file's folder in the order
  bool isTest = false;     // a file below tests/<folder>/
};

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

void scanFolder(const QString& root, const QString& relative, const FolderRule& rule,
                const QStringList& order, std::vector<LayeringViolation>& out) {
  static const QRegularExpression includeLine(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""));
  const QString base = root + u'/' + relative;
  if (!QDir(base).exists()) return;
  QDirIterator it(base, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
    int number = 0;
    while (!file.atEnd()) {
      ++number;
      const QString line = QString::fromUtf8(file.readLine());
      const QRegularExpressionMatch m = includeLine.match(line);
      if (m.hasMatch() && !allowed(rule, m.captured(1), order))
        out.push_back({QDir(root).relativeFilePath(path), number, m.captured(1)});
    }
  }
}

}  // namespace

QString LayeringViolation::describe() const {
  return QStringLiteral("%1:%2 includes %3, a folder that comes later")
      .arg(file)
      .arg(line)
      .arg(included);
}

std::vector<LayeringViolation> findLayeringViolations(const QString& root,
                                                      const QStringList& order) {
  std::vector<LayeringViolation> out;
  for (qsizetype i = 0; i < order.size(); ++i) {
    scanFolder(root, order[i], {i, false}, order, out);
    scanFolder(root, QStringLiteral("tests/") + order[i], {i, true}, order, out);
  }
  return out;
}

}  // namespace qy::test
