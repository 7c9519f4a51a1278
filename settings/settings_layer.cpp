/*
 * Builds the table of start and stop steps for the settings services. Each entry pairs what runs
 * on creation with what runs on teardown, and teardown goes from the last entry to the first. The
 * two hooked objects are static here, so they outlast the layer's entries.
 */
#include "settings/settings_layer.h"

#include "foundation/paths/data_folder.h"
#include "foundation/settings_access.h"
#include "settings/directories.h"
#include "settings/list_colours.h"
#include "settings/projects/current_projects.h"
#include "settings/projects/project_tables.h"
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
  // Does nothing while oProjecte is null, before its entry has run.
  void setIsamProject(TdbBase* object) override {
    if (oProjecte) oProjecte->IsamProject = object;
  }
};
ProjectConversionObject conversionObject;

}  // namespace

using namespace services;

// The entry with EntferneTreiber uses oProjecte unchecked, so it must stay below oProjecte's
// entry; being below oDatProject as well, it runs first on teardown.
const ServiceLayer settingsLayer{"settings",
                                 {{[] { ProgrammPfad = dataFolder(); }, [] { ProgrammPfad.clear(); }},
                                  owned<ToVerzeichnisse>(oVerzeichnisse),
                                  owned<ToProjecte>(oProjecte),
                                  owned<ToDatSetup>(oDatSetup),
                                  owned<ToSetups>(oSetups),
                                  owned<ToDatProject>(oDatProject),
                                  // The current project objects go before the project tables close.
                                  {{}, [] { oProjecte->EntferneTreiber(); }},
                                  {&resetListColours, {}},
                                  hooked<SettingsAccess>(&setupsAccess),
                                  hooked<ConversionObject>(&conversionObject)}};
}  // namespace qy
