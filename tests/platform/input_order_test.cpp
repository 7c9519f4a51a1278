// The order of held keys and clicks, apart from the window system: what
// goes on when, as keys handed back come in.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "platform/widgets/input_order.h"

namespace {

using namespace Qt::StringLiterals;

struct Input {
  quint32 serial = 0;
  bool click = false;
};

// Runs a script on an order: "k3" holds key 3, "c4" holds click 4, "n"
// hands on what is due, "n1" at most one key, "a3" tells that key 3 came
// in, "w5" asks whether input 5 waits behind those held. Returns what each
// step answered.
QString run(const QString& script) {
  qy::InputOrder<Input> order;
  QStringList answers;
  for (const QString& step : script.split(u' ', Qt::SkipEmptyParts)) {
    const QChar op = step.at(0);
    const auto serial = quint32(step.mid(1).toUInt());
    if (op == u'k' || op == u'c') {
      order.hold({serial, op == u'c'});
    } else if (op == u'n') {
      QStringList out;
      for (const Input& in : order.next(step.size() > 1 ? qsizetype(serial) : -1))
        out << (in.click ? u"c"_s : u"k"_s) + QString::number(in.serial);
      answers << (out.isEmpty() ? u"-"_s : out.join(u','));
    } else if (op == u'a') {
      order.arrived(serial);
    } else if (op == u'w') {
      answers << (order.waitsBehind(serial) ? u"waits"_s : u"passes"_s);
    }
  }
  return answers.join(u" | ");
}

TEST(InputOrder, KeysAndClicksGoOnInTheOrderGiven) {
  const struct {
    const char* name;
    QString script;
    QString answers;
  } cases[] = {
      {"keys go on in a batch up to a click, which waits for them to come in",
       u"k1 k2 c3 k4 n n a1 n a2 n n"_s, u"k1,k2 | - | - | c3 | k4"_s},
      {"held late, an input takes its place by its serial", u"k2 c4 k1 k3 n"_s, u"k1,k2,k3"_s},
      {"a click with no key on its way goes at once", u"c1 k2 n n"_s, u"c1 | k2"_s},
      {"a key typed after the click is no reason for it to wait", u"k1 c2 k3 n a1 n n"_s, u"k1 | c2 | k3"_s},
      {"a key handed back that never comes in is passed by a later one", u"k1 k2 c3 n a2 n"_s,
       u"k1,k2 | c3"_s},
      {"one key at a time when asked", u"k1 k2 n1 a1 n1"_s, u"k1 | k2"_s},
      {"an input after one held or on its way waits; before, it passes", u"k3 w2 w4 n w4 a3 w4"_s,
       u"passes | waits | k3 | waits | passes"_s},
      {"serials that wrap keep their order", u"k4294967295 c0 k1 n a4294967295 n n"_s,
       u"k4294967295 | c0 | k1"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run(c.script), c.answers);
  }
}

}  // namespace
