// What the operator sees of downloads and mail hand-off: a download's
// progress on a window's label and bar, and the message forms of sending a
// file by mail.

#include "foundation/windows/foundation_windows_layer.h"
#include "mainwindow/web/getinetsys.h"
#include "mainwindow/web/weboop.h"
#include "mainwindow/windows/progress_controls.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "tests/fixtures/mainwindow/answering_presenter.h"
#include "tests/mainwindow/mail_program.h"
#include "tests/mainwindow/web_fixture.h"

namespace qy::test {
namespace {

// Two end-to-end checks against what the operator sees. One downloads from the fixture's local
// server through a label and a bar on a real form, then repeats the call for a path that was given
// no answer. The other sends mail twice, first with a file that does not exist and then with one
// that does. Messages raised on the way go to the hooked presenter, which records them for the
// assertions.
class WebWindowTest : public WebTest {
 protected:
  services::ServicesScope windowsLayer{{&foundationWindowsLayer}};
  AnsweringPresenter operatorSees;
  // Declared after operatorSees because it holds its address: members are destroyed in reverse
  // order, so the scope ends while the presenter still exists.
  Hook<MessagePresenter>::Scope dialogScope{&operatorSees};
};

// The label's text, kept as a picture of the form the first time it shows
// a download under way.
struct WatchedLabel : LabelProgressText {
  WatchedLabel(TLabel* label, TForm* form) : LabelProgressText(label), form_(form) {}
  void setText(const QString& text) override {
    LabelProgressText::setText(text);
    texts << text;
    // Takes the first text with " von " whose count is not yet the full size. "400000 von 400000
    // Byte" is passed over, so underWay stays empty if the label only ever shows the end state.
    if (underWay.isEmpty() && text.contains(u" von "_s) && !text.startsWith(u"400000 "_s)) {
      underWay = text;
      saveScreen(form_, u"download_progress"_s);
    }
  }
  TForm* form_;
  QStringList texts;
  QString underWay;
};

TEST_F(WebWindowTest, ADownloadShowsItsBytesOnTheWindow) {
  std::unique_ptr<TForm> form{new TForm(nullptr)};
  form->SetCaption(u"Download"_s);
  form->SetBounds(100, 100, 360, 90);
  auto* label = build<TLabel>(form.get(), u"lanzbyte"_s, form.get(), {20, 15, 320, 20});
  auto* bar = build<TProgressBar>(form.get(), u"progress"_s, form.get(), {20, 45, 320, 18});
  showForm(form.get());
  WatchedLabel text(label, form.get());
  ProgressBarControl progress(bar);

  server.answer(u"/large"_s, QByteArray(400000, 'y'));
  ASSERT_TRUE(oInetSS->_GetInetFile(server.base() + u"/large"_s, file(u"large"_s), 0, &text, &progress, 0));
  EXPECT_FALSE(text.underWay.isEmpty());
  EXPECT_EQ(label->Caption(), u"400000 von 400000 Byte"_s);
  EXPECT_EQ(bar->Max(), 400000);
  EXPECT_EQ(bar->Position(), 400000);
  saveScreen(form.get(), u"download_done"_s);

  // A failed download leaves the bar empty.
  EXPECT_FALSE(oInetSS->_GetInetFile(server.base() + u"/none"_s, file(u"none"_s), 0, &text, &progress, 7));
  // The bar is the one the first download filled, so a leftover 400000 would show here. The call
  // passes 7 as its last argument, where the first passed 0.
  EXPECT_EQ(bar->Max(), 7000);
  EXPECT_EQ(bar->Position(), 0);
}

TEST_F(WebWindowTest, SendingAFileShowsItsMessageForms) {
  MailProgram mail(u"evolution %U"_s);
  const QString log = file(u"DL1ABC.adi"_s);
  writeAll(log, "QSO");
  operatorSees.pictures = QStringList{u"mail_file_missing"_s, u"mail_paste_hint"_s};
  EXPECT_FALSE(oWebSS->SendMail(u"Log"_s, QString(), {}, {}, {}, u"dl1abc@example.org"_s, file(u"gone.adi"_s), {},
                                {}, {}, true, false));
  EXPECT_TRUE(oWebSS->SendMail(u"Log"_s, u"Hallo"_s, {}, {}, {}, u"dl1abc@example.org"_s, log, {}, {}, {}, true,
                               true));
  // Stops the test here on a wrong count, because the next lines index both entries.
  ASSERT_EQ(operatorSees.shown.size(), 2);
  EXPECT_EQ(operatorSees.shown[0], u"Hinweis:: Datei nicht gefunden \""_s + file(u"gone.adi"_s) + u'"');
  EXPECT_TRUE(operatorSees.shown[1].startsWith(u"Datei versenden: Im sich jetzt öffnenden EMail-Fenster"_s));
  // One entry in all: the refused first call must not have opened a mail window.
  EXPECT_EQ(desktop.opened, QStringList{u"mailto:dl1abc@example.org?subject=Log&Body=Hallo"_s});
}

}  // namespace
}  // namespace qy::test
