#include "contest/adif/adif_power_classes.h"

#include <array>

namespace qy {

using namespace Qt::StringLiterals;
namespace {

struct PowerClass {
  double upToWatts;
  const char16_t* name;
};

// The classes of a contest from the lowest up, each up to its output
// power; the last one of the AGCW-DL QRP contest takes every power above.
struct PowerClasses {
  char16_t typ;
  std::array<PowerClass, 4> classes;
};

constexpr double noLimit = 1e12;
constexpr PowerClasses contests[] = {
    // AGCW-DL QRP Contest: VLP 1 W, QRP 5 W, MP 25 W, QRO above.
    {119, {{{1, u"VLP"}, {5, u"QRP"}, {25, u"MP"}, {noLimit, u"QRO"}}}},
    // Original-QRP-Contest: VLP 1 W, QRP 5 W, MP 20 W; no class above.
    {98, {{{1, u"VLP"}, {5, u"QRP"}, {20, u"MP"}, {0, nullptr}}}},
};

const PowerClasses* classesOf(QChar typ) {
  for (const PowerClasses& c : contests)
    if (c.typ == typ.unicode()) return &c;
  return nullptr;
}

}  // namespace

bool adifTakesPowerClass(QChar typ, const QString& caption) {
  return caption == u"Klasse" && classesOf(typ) != nullptr;
}

QString adifPowerClass(QChar typ, const QString& watts) {
  const PowerClasses* c = classesOf(typ);
  if (c == nullptr) return {};
  QString text = watts.trimmed();
  if (text.endsWith(u'W', Qt::CaseInsensitive)) text.chop(1);
  bool number = false;
  const double w = text.trimmed().replace(u',', u'.').toDouble(&number);
  if (!number || w <= 0) return {};
  for (const PowerClass& p : c->classes)
    if (p.name != nullptr && w <= p.upToWatts) return QString::fromUtf16(p.name);
  return {};
}

}  // namespace qy
