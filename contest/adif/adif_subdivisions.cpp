#include "contest/adif/adif_subdivisions.h"

#include <algorithm>
#include <vector>

#include "contest/checks/dok_checks.h"
#include "contest/log/cont_log_alle.h"
#include "contest/records/multi_typ.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

// A list of one country's subdivisions: the fields that give them, the
// values, and the entities of the country's stations.
struct Subdivisions {
  QStringList fields;
  bool (*member)(const QString&);
  QStringList entities;
};

// The lists a received part of that kind takes in contest type typ:
// ARRL 10 m's those of North America, a part of US states the US states,
// a canton part the cantons.
std::vector<const Subdivisions*> subdivisionsOf(QChar typ, int kind) {
  static const Subdivisions usStates{{u"STATE"_s}, &TContLogAlle::IstUSStaat, {u"K"_s, u"KH6"_s, u"KL7"_s}};
  static const Subdivisions provinces{{u"STATE"_s, u"VE_PROV"_s}, &TContLogAlle::IstVEProvinz, {u"VE"_s}};
  static const Subdivisions mexicanStates{{u"STATE"_s}, &TContLogAlle::IstXEStaat, {u"XE"_s}};
  static const Subdivisions cantons{{u"STATE"_s}, &isCanton, {u"HB9"_s}};
  if (typ.unicode() == 15 && kind == multiTyp::memberOrZone) return {&usStates, &provinces, &mexicanStates};
  if (kind == multiTyp::usState) return {&usStates};
  if (kind == multiTyp::dok && takesCantons(typ)) return {&cantons};
  return {};
}

}  // namespace

QStringList adifSubdivisionFields(QChar typ, int kind) {
  QStringList fields;
  for (const Subdivisions* s : subdivisionsOf(typ, kind))
    for (const QString& field : s->fields)
      if (!fields.contains(field)) fields << field;
  return fields;
}

bool adifTakesSubdivision(QChar typ, int kind, const QString& field, const QString& value,
                          const std::function<QString()>& entity) {
  const std::vector<const Subdivisions*> lists = subdivisionsOf(typ, kind);
  const auto ofField = [&](const Subdivisions* s) { return s->fields.contains(field); };
  if (std::none_of(lists.begin(), lists.end(), ofField)) return true;
  return std::any_of(lists.begin(), lists.end(), [&](const Subdivisions* s) {
    return ofField(s) && s->member(value) && s->entities.contains(entity());
  });
}

}  // namespace qy
