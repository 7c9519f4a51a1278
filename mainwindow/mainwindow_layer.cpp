/*
 * Ties three global service pointers to one layer table, in which the web hook follows the service
 * it installs.
 */
#include "mainwindow/mainwindow_layer.h"

#include "mainwindow/update/update_fkt.h"
#include "mainwindow/web/getinetsys.h"
#include "mainwindow/web/weboop.h"

namespace qy {
using namespace services;

const ServiceLayer mainwindowLayer{
    "mainwindow",
    {owned<TInetSS>(oInetSS), owned<TWebSS>(oWebSS), hookedOwned<WebAccess>(oWebSS), owned<TUpdateFkt>(oUpdateFkt)}};
}  // namespace qy
