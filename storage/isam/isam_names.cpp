/*
 * Turns a table's one name into its five file names by splitting it at the semicolons and giving
 * each part its extension.
 */
#include "storage/isam/isam_names.h"

#include <QStringList>

namespace qy::isam {

QString withExtension(const QString& base, const QString& ext) {
  const qsizetype dot = base.lastIndexOf(u'.');
  // A dot in a folder name does not count: a.b/c becomes a.b/c.DAT, while a/b.c becomes a/b.DAT.
  if (dot >= 0 && base.indexOf(u'/', dot) < 0) return base.left(dot + 1) + ext;
  return base + u'.' + ext;
}

TableFileNames tableFileNames(const QString& name) {
  const QStringList parts = name.split(u';');
  // split yields at least one part, even for an empty name.
  const QString& data = parts[0];
  const QString& index = parts.size() > 1 ? parts[1] : data;
  TableFileNames names;
  names.separateSave = parts.size() > 2;
  const QString& save = names.separateSave ? parts[2] : data;
  names.data = withExtension(data, QStringLiteral("DAT"));
  names.index = withExtension(index, QStringLiteral("IX"));
  names.dialog = withExtension(data, QStringLiteral("DIA"));
  names.save = withExtension(save, QStringLiteral("SAV"));
  names.message = withExtension(data, QStringLiteral("MSG"));
  return names;
}

}  // namespace qy::isam
