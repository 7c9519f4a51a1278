/*
 * Quotes a field holding ; or ", doubling inner quotes before adding the outer pair: a"b becomes
 * "a""b".
 */
#include "output/formats/csv_field.h"

#include <algorithm>

namespace qy {

QString csvField(const QString& s) {
  if (std::none_of(s.cbegin(), s.cend(), [](QChar c) { return c == u';' || c == u'"'; })) return s;
  QString quoted = s;
  quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

}  // namespace qy
