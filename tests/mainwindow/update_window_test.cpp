// The update buttons pressed on a form through the window layer, with the
// message forms the operator meets.

#include "foundation/windows/foundation_windows_layer.h"
#include "mainwindow/windows/update_buttons_binding.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/button.h"
#include "platform/widgets/form.h"
#include "tests/fixtures/mainwindow/answering_presenter.h"
#include "tests/mainwindow/update_fixture.h"

namespace qy::test {
namespace {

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
  operatorSees.pictures = QStringList{u"update_call_start"_s, u"update_info_missing"_s};
  click(callButton);
  EXPECT_EQ(operatorSees.shown.size(), 2);
  EXPECT_EQ(operatorSees.shown.last(), u"Fehlermeldung:: Die Datei konnte nicht geladen werden. (updinfoqy6-.txt)"_s);
  EXPECT_EQ(callButton->Caption(), u"Calldatei aktualisieren"_s);
  saveScreen(form.get(), u"update_buttons"_s);
}

// While the operator reads a message, the button tells how far the update
// got.
TEST_F(UpdateWindowTest, TheCaptionTellsHowFarTheUpdateGot) {
  QStringList captions;
  operatorSees.eachShow = [&] {
    captions << prefixButton->Caption();
    if (prefixButton->Caption() == u"Speichere Daten ..."_s) saveScreen(form.get(), u"update_buttons_storing"_s);
  };
  // A package the server lacks: the error comes while the data are stored.
  serveInfo("QY6PREFIX-;09.03.2024;250\r\n");
  operatorSees.pictures = QStringList{QString(), u"update_package_missing"_s};
  click(prefixButton);
  ASSERT_EQ(operatorSees.shown.size(), 2);
  EXPECT_TRUE(operatorSees.shown[1].contains(u"(qy6prefix-.zip)"_s)) << operatorSees.shown[1].toStdString();
  EXPECT_EQ(captions, QStringList({u"Präfixdatei aktualisieren"_s, u"Speichere Daten ..."_s}));
  EXPECT_EQ(prefixButton->Caption(), u"Präfixdatei aktualisieren"_s);
  EXPECT_EQ(upd().UpdLetztPrefix, 0);

  // Nothing newer than the last update.
  upd().UpdLetztPrefix = day("09.03.2024");
  operatorSees.shown.clear();
  captions.clear();
  operatorSees.pictures = QStringList{QString(), u"update_nothing_new"_s};
  click(prefixButton);
  EXPECT_EQ(operatorSees.shown.value(1), u"Update Präfix-Datei: Kein neues Update vorhanden."_s);
  EXPECT_EQ(captions, QStringList({u"Präfixdatei aktualisieren"_s, u"Lade Daten ..."_s}));
  EXPECT_EQ(prefixButton->Caption(), u"Präfixdatei ist aktuell"_s);
}

}  // namespace
}  // namespace qy::test
