#pragma once
// The start of a benchmark program that runs the program's own services: a
// Qt application (on the offscreen platform unless one is named), a data
// folder of its own that is removed at the end, and the service layers it
// names, started in that folder and stopped before it goes.

#include <QTemporaryDir>
#include <QtGlobal>
#include <initializer_list>

#include "foundation/paths/data_folder.h"
#include "foundation/services/service_layers.h"

namespace qy::bench {

template <class Application>
class Start {
 public:
  Start(int& argc, char** argv, std::initializer_list<const services::ServiceLayer*> layers)
      : application_(offscreen(argc), argv), services_((setDataFolder(dir_.path()), layers)) {}

  QString path() const { return dir_.path(); }

 private:
  static int& offscreen(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
  }

  Application application_;
  QTemporaryDir dir_;
  services::ServicesScope services_;
};

}  // namespace qy::bench
