#include "settings/setups_settings_access.h"

#include "settings/setups.h"

namespace qy {

bool SetupsSettingsAccess::mitNull() const { return oSetups->getWeitere()->MitNull; }

}  // namespace qy
