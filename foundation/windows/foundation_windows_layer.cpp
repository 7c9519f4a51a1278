/*
 * Ties the window toolkit to the foundation as one service layer. The layer lists the toolkit's
 * start and stop pair, three objects it owns and two hooks. Calls that arrive through the
 * WindowServices hook pass through an adapter without state of its own to the form messages,
 * Application, oScreenSS and oWinskal.
 */
#include "foundation/windows/foundation_windows_layer.h"

#include "foundation/file_service/file_chooser.h"
#include "foundation/file_service/filebaseoop.h"
#include "foundation/forms/winskal.h"
#include "foundation/screen/screenoop.h"
#include "foundation/services/window_services.h"
#include "platform/widgets/application.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/window_layer.h"

namespace qy {
namespace {

class ToolkitWindowServices : public WindowServices {
 public:
  void broadcast(unsigned msg, unsigned wParam, qintptr lParam, const QString& text) const override {
    postMessageToAllForms(msg, wParam, lParam, text);
  }
  void sendToAll(unsigned msg, unsigned wParam, qintptr lParam, const QString& text) const override {
    sendMessageToAllForms(msg, wParam, lParam, text);
  }
  void beep() const override { messageBeep(); }
  // With no Application object the answer is false, so callers need not know whether it exists
  // yet.
  bool terminating() const override { return Application && Application->Terminated(); }
  // The font, screen and scale methods read oScreenSS or oWinskal without a null test, so they
  // need those objects to exist when called.
  QString fontUI7() const override { return oScreenSS->FontUI_7; }
  QString fontSemibold() const override { return oScreenSS->FontSemibold; }
  QString fontLight() const override { return oScreenSS->FontLight; }
  bool isFontUI(const QString& name) const override { return oScreenSS->IstFontUI(name); }
  int screenHeight() const override { return oScreenSS->currentheight(nullptr); }
  quint8 fontScaleFromSystem() const override { return oWinskal->GlobFontScaleVonWindows; }
  void setFontScaleFromSystem(quint8 value) override { oWinskal->GlobFontScaleVonWindows = value; }
};

// Both objects have static storage, so the addresses hooked in below stay valid whether or not the
// layer is running.
ToolkitWindowServices toolkitServices;
FileServiceChoosers fileServiceChoosers;

}  // namespace

using namespace services;

const ServiceLayer foundationWindowsLayer{"foundation windows",
                                          {{&startWindowLayer, &stopWindowLayer},
                                           owned<TScreenSS>(oScreenSS),
                                           owned<ToWinskal>(oWinskal),
                                           owned<TFileBaseSS>(oFileBaseSS),
                                           hooked<ProgramChoosers>(&fileServiceChoosers),
                                           hooked<WindowServices>(&toolkitServices)}};
}  // namespace qy
