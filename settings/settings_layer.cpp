#include "settings/settings_layer.h"

#include "foundation/paths/data_folder.h"
#include "foundation/settings_access.h"
#include "settings/directories.h"
#include "settings/projects/current_projects.h"
#include "settings/projects/project_tables.h"
#include "settings/list_colours.h"
#include "settings/records/setup_tables.h"
#include "settings/setups.h"
#include "settings/setups_settings_access.h"
#include "storage/table/conversion_object.h"

namespace qy {
namespace {
SetupsSettingsAccess setupsAccess;

// The project holder hears which record object a legacy conversion fills.
class ProjectConversionObject : public ConversionObject {
 public:
  void setIsamProject(TdbBase* object) override {
    if (oProjecte) oProjecte->IsamProject = object;
  }
};
ProjectConversionObject conversionObject;

void startSettings() {
  ProgrammPfad = dataFolder();
  oVerzeichnisse = new ToVerzeichnisse;
  oProjecte = new ToProjecte;
  oDatSetup = new ToDatSetup;
  oSetups = new ToSetups;
  oDatProject = new ToDatProject;
  resetListColours();
  Hook<SettingsAccess>::install(&setupsAccess);
  Hook<ConversionObject>::install(&conversionObject);
}

void stopSettings() {
  Hook<ConversionObject>::install(nullptr);
  Hook<SettingsAccess>::install(nullptr);
  // The current project objects go before the project tables close.
  oProjecte->EntferneTreiber();
  delete oDatProject;
  oDatProject = nullptr;
  delete oSetups;
  oSetups = nullptr;
  delete oDatSetup;
  oDatSetup = nullptr;
  delete oProjecte;
  oProjecte = nullptr;
  delete oVerzeichnisse;
  oVerzeichnisse = nullptr;
  ProgrammPfad.clear();
}
}  // namespace

const services::ServiceLayer settingsLayer{"settings", &startSettings, &stopSettings};
}  // namespace qy
