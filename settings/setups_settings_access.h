#pragma once
// The settings source of the lower folders, answered from oSetups.

#include "foundation/settings_access.h"

namespace qy {

class SetupsSettingsAccess : public SettingsAccess {
 public:
  bool mitNull() const override;
};

}  // namespace qy
