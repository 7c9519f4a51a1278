/*
 * Picks the captions of the two district settings by the entity of the user's own call. The entity
 * is looked up in the prefix table, kept in oSetups and then compared with a small table of
 * captions.
 */
#include "settings/mapping/district_labels.h"

#include "foundation/dates/vqdates.h"
#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/prefix_choice.h"
#include "refdata/prefix/db_prefix.h"
#include "settings/setups.h"

namespace qy {
namespace {

struct DistrictLabels {
  const char* dxcc;
  const char* dok;
  const char* dokLang;
  const char* ldk;
  const char* ldkLang;
};

constexpr DistrictLabels kLabels[] = {
    {"DL", "DOK", "DOK/Gebiet1", "LDK", "LDK/Gebiet2"},
    {"OE", "ADL", "ADL/Gebiet1", "Gebiet2", "Gebiet2"},
    {"HB9", "Kanton", "Kanton/Gebiet1", "Gebiet2", "Gebiet2"},
};
// Used when no row matches; its empty entity is never compared.
constexpr DistrictLabels kOtherEntity{"", "Gebiet1", "Gebiet1", "Gebiet2", "Gebiet2"};

}  // namespace

void setDistrictLabels(ToSetupWeitere& weitere) {
  if (oPrefix) {
    const ChoiceSwitch noDialog(false);
    TdbPrefix prefixes(ePrefix, eTreiberSQLite);
    bool menue = false;
    // Zero means found. Otherwise, or without oPrefix, the entity stored earlier stays and decides
    // the captions.
    if (prefixes.FindePrefix(oSetups->GetGlobCall(false, false), oDates->Today(), nullptr, menue,
                             nullptr, nullptr, nullptr, 1) == 0)
      oSetups->_GlobDOKDXCC = prefixes.DXCC();
  }
  // Starts from the fallback, so "HB9" ends with "Kanton" and an unlisted entity with "Gebiet1".
  const DistrictLabels* labels = &kOtherEntity;
  for (const DistrictLabels& l : kLabels)
    if (oSetups->_GlobDOKDXCC == QLatin1StringView(l.dxcc)) labels = &l;
  weitere.DOK = QString::fromLatin1(labels->dok);
  weitere.DOKLang = QString::fromLatin1(labels->dokLang);
  weitere.LDK = QString::fromLatin1(labels->ldk);
  weitere.LDKLang = QString::fromLatin1(labels->ldkLang);
}

}  // namespace qy
