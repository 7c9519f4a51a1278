// The update buttons pressed on a form through the window layer, with the
// message forms the operator meets.

#include "foundation/message_forms/dialog_presenter.h"
#include "foundation/message_forms/message_form.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "mainwindow/windows/update_buttons_binding.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/button.h"
#include "platform/widgets/form.h"
#include "tests/fixtures/windows/window_driver.h"
#include "tests/mainwindow/update_fixture.h"

namespace qy::test {
namespace {

// The message forms as the operator meets them: each shows, is noted
// (heading and text), kept as a picture when named, then answered with
// Enter, and onShow runs while it is on the screen.
struct AnsweringPresenter : MessagePresenter {
  MessageAnswer present(const MessageRequest& request) override {
    whenFormShows<MessageForm>([this](MessageForm* f) {
      shown << f->Label1->Caption() + u": "_s + f->Label2->Caption();
      if (const QString name = pictures.isEmpty() ? QString() : pictures.takeFirst(); !name.isEmpty())
        saveScreen(f, name);
      if (onShow) std::exchange(onShow, {})();
      pressKey(f, Qt::Key_Return);
    });
    return dialogs.present(request);
  }
  DialogPresenter dialogs;
  QStringList shown;
  QStringList pictures;
  std::function<void()> onShow;
};

class UpdateWindowTest : public UpdateTest {
 protected:
  UpdateWindowTest() {
    form->SetCaption(u"Contest - Modul"_s);
    form->SetBounds(100, 100, 440, 110);
    bindUpdateButtons(callButton, prefixButton);
    showForm(form.get());
  }

  services::ServicesScope windows{{&foundationWindowsLayer}};
  AnsweringPresenter operatorSees;
  Hook<MessagePresenter>::Scope dialogScope{&operatorSees};
  std::unique_ptr<TForm> form{new TForm(nullptr)};
  TButton* callButton = build<TButton>(form.get(), u"btncallupdate"_s, form.get(), {20, 30, 190, 40},
                                       u"Calldatei aktualisieren"_s);
  TButton* prefixButton = build<TButton>(form.get(), u"btnprefixupdate"_s, form.get(), {230, 30, 190, 40},
                                         u"Präfixdatei aktualisieren"_s);
};

TEST_F(UpdateWindowTest, ButtonsRunTheUpdateAndAPressDuringItDoesNothing) {
  serveInfo("QY6PREFIX-;09.03.2024;250\r\n");
  server.answer(u"/download/qy6prefix-.zip"_s,
                makeZip({{u"ri6vuvavi.dur"_s, "DL;DL;;14;28;EU;Germany;;JO51AA;0;0;0;0;0;10;;51;;230;;;1;;0;;;H;J\r\n"}}));
  // While the hint before loading shows, a press of the other button does
  // nothing.
  operatorSees.onShow = [this] { click(callButton); };
  operatorSees.pictures = QStringList{u"update_start"_s, u"update_finished"_s};
  click(prefixButton);
  EXPECT_EQ(operatorSees.shown,
            QStringList({u"Update Präfix-Datei: Das Programm lädt jetzt von 127.0.0.1 ein Update der Präfix-Datei."_s,
                         u"Update Präfix-Datei: Update beendet."_s}));
  EXPECT_EQ(prefixButton->Caption(), u"Präfixdatei ist aktuell"_s);
  EXPECT_EQ(callButton->Caption(), u"Calldatei aktualisieren"_s);
  EXPECT_EQ(upd().UpdLetztPrefix, oDates->Today());

  // Without the information on the server: the error, and the button as it
  // was.
  server.answer(u"/download/updinfoqy6-.txt"_s, LocalHttpServer::Answer{404, "gone"});
  oWebSS->lastineturl.clear();
  operatorSees.shown.clear();
  operatorSees.pictures = QStringList{QString(), u"update_info_missing"_s};
  click(callButton);
  EXPECT_EQ(operatorSees.shown.size(), 2);
  EXPECT_EQ(operatorSees.shown.last(), u"Fehlermeldung:: Die Datei konnte nicht geladen werden. (updinfoqy6-.txt)"_s);
  EXPECT_EQ(callButton->Caption(), u"Calldatei aktualisieren"_s);
  saveScreen(form.get(), u"update_buttons"_s);
}

}  // namespace
}  // namespace qy::test
