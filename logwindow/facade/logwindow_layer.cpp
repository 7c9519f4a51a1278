#include "logwindow/facade/logwindow_layer.h"

#include "logwindow/facade/qymodul_contest_fkt.h"

namespace qy {
namespace {

void startLogwindow() {
  oQYModulContestFkt = new TQYModulContestFkt;
  Hook<ContestModule>::install(oQYModulContestFkt);
  Hook<ContestModuleAccess>::install(oQYModulContestFkt);
}

void stopLogwindow() {
  Hook<ContestModuleAccess>::install(nullptr);
  Hook<ContestModule>::install(nullptr);
  delete oQYModulContestFkt;
  oQYModulContestFkt = nullptr;
}

}  // namespace

const services::ServiceLayer logwindowLayer{"logwindow", &startLogwindow, &stopLogwindow};
}  // namespace qy
