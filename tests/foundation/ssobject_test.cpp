// The service-object base: broadcasts to the forms and waiting.

#include "foundation/services/ssobject.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "foundation/dates/vqdates.h"
#include "foundation/foundation_layer.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "platform/widgets/form.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// Members are built in declaration order and destroyed in reverse, so scope must stay first: the
// services then run before ss is constructed and stop only after it is gone.
class ServiceObjectTest : public ::testing::Test {
 protected:
  services::ServicesScope scope{{&foundationLayer, &foundationWindowsLayer}};
  Tssobject ss;
  QStringList received;
};

struct Receiver : TForm {
  Receiver(TComponent* owner, const QString& name, QStringList* log) : TForm(owner), log(log) {
    SetName(name);
  }
  // Logs the message without passing it on to TForm. The text comes last, so an empty one leaves a
  // trailing blank, as in "Erste 33227 1 0 ".
  void WndProc(TMessage& m) override {
    *log << u"%1 %2 %3 %4 %5"_s.arg(Name()).arg(m.Msg).arg(m.WParam).arg(m.LParam).arg(m.Text);
  }
  QStringList* log;
};

TEST_F(ServiceObjectTest, ABroadcastReachesEveryCreatedFormInCreationOrder) {
  ss.ssMeldunganAlle(33227, 1, 0, QString());  // no forms yet: nothing to do
  qy::createForm<Receiver>(Application, u"Erste"_s, &received);
  new Receiver(Application, u"Halb"_s, &received);  // not created yet: left out
  qy::createForm<Receiver>(Application, u"Zweite"_s, &received);

  ss.ssMeldunganAlle(33227, 1, 0, QString());
  ss.ssMeldunganAlle(33232, 2, 7, u" Indexaufbau Datei: x"_s);
  EXPECT_TRUE(received.isEmpty());  // posted, not sent
  Application->ProcessMessages();
  EXPECT_EQ(received, QStringList({u"Erste 33227 1 0 "_s, u"Zweite 33227 1 0 "_s,
                                   u"Erste 33232 2 7  Indexaufbau Datei: x"_s,
                                   u"Zweite 33232 2 7  Indexaufbau Datei: x"_s}));
}

TEST_F(ServiceObjectTest, WaitingRunsTheEventLoop) {
  auto* form = qy::createForm<Receiver>(Application, u"F"_s, &received);
  // The timer can fire only while events are handled, so the logged line proves that waitms(40)
  // ran the event loop instead of just sleeping.
  QTimer::singleShot(5, [form] { form->Perform(1, 0, 0); });
  QElapsedTimer clock;
  clock.start();
  ss.waitms(40);
  EXPECT_GE(clock.elapsed(), 40);
  EXPECT_EQ(received, QStringList({u"F 1 0 0 "_s}));

  // This posted message is the probe: it stays pending through waits of 0 and -5, and the later
  // wait of 1 delivers it, taking the count from 1 to 2.
  ss.ssMeldunganAlle(2, 0, 0, QString());
  ss.waitms(0);
  ss.waitms(-5);
  EXPECT_EQ(received.size(), 1);  // no events handled
  oDates->waitms(1);
  EXPECT_EQ(received.size(), 2);
}

}  // namespace
}  // namespace qy::test
