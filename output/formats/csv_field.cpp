#include "output/formats/csv_field.h"

namespace qy {

QString csvField(const QString& s) {
  if (!s.contains(u';') && !s.contains(u'"')) return s;
  QString quoted = s;
  quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

}  // namespace qy
