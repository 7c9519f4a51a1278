#pragma once
// The start of a benchmark program that runs the program's own services: a
// Qt application (on the offscreen platform unless one is named), a data
// folder of its own that is removed at the end, and the service layers it
// names, started in that folder and stopped before it goes. Messages the
// services raise for an operator get their default answer unprinted, so
// that the program prints nothing but its figures.

#include <QTemporaryDir>
#include <QtGlobal>
#include <initializer_list>

#include "foundation/messages/message_presenter.h"
#include "foundation/paths/data_folder.h"
#include "foundation/services/service_layers.h"
#include "platform/hook.h"

namespace qy::bench {

template <class Application>
class Start {
 public:
  // folder: the data folder of another program of the run, shared;
  // empty for a folder of its own.
  Start(int& argc, char** argv, std::initializer_list<const services::ServiceLayer*> layers,
        const QString& folder = QString())
      : application_(offscreen(argc), argv),
        folder_(folder.isEmpty() ? dir_.path() : folder),
        services_((setDataFolder(folder_), layers)) {}

  QString path() const { return folder_; }

 private:
  static int& offscreen(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
  }

  struct QuietMessages : MessagePresenter {
    MessageAnswer present(const MessageRequest& request) override { return defaultAnswer(request); }
    bool waitsForOperator() const override { return false; }
  };

  Application application_;
  QuietMessages quiet_;
  Hook<MessagePresenter>::Scope quietScope_{&quiet_};
  QTemporaryDir dir_;
  QString folder_;
  services::ServicesScope services_;
};

}  // namespace qy::bench
