#include "mainwindow/mainwindow_layer.h"

#include "mainwindow/update/update_fkt.h"
#include "mainwindow/web/getinetsys.h"
#include "mainwindow/web/weboop.h"

namespace qy {
namespace {
void startMainwindow() {
  oInetSS = new TInetSS;
  oWebSS = new TWebSS;
  Hook<WebAccess>::install(oWebSS);
  oUpdateFkt = new TUpdateFkt;
}

void stopMainwindow() {
  delete oUpdateFkt;
  oUpdateFkt = nullptr;
  Hook<WebAccess>::install(nullptr);
  delete oWebSS;
  oWebSS = nullptr;
  delete oInetSS;
  oInetSS = nullptr;
}
}  // namespace

const services::ServiceLayer mainwindowLayer{"mainwindow", &startMainwindow, &stopMainwindow};
}  // namespace qy
