// Contacts typed at a keyer's or a macro's pace, 6 ms a key: every key
// lands in the field it was typed for while the program checks the call,
// moves the focus and stores each contact, and every stored field is the
// one typed.

#include <gtest/gtest.h>

#include <QDeadlineTimer>

#include "tests/desktop/operator_road.h"
#include "tests/desktop/stored_contacts.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

TEST(EntryKeys, NoKeyLostAtMachineSpeed) {
  Road road = brisvaleRoad();
  road.name = u"machine_speed"_s;
  OperatorRoad o(road);
  ASSERT_TRUE(o.begin()) << o.error().toStdString();
  ProgramSession& s = o.session();
  XDisplay& x = s.x();
  const int count = 300;
  QStringList expected;
  x.setMsPerKey(6);
  for (int i = 0; i < count; ++i) {
    // German calls of their own: DL1AA, DL1AB, ... with a member number
    // each.
    const QString call = u"DL"_s + QString::number(1 + i / 676 % 9) + QChar(u'A' + i / 26 % 26) + QChar(u'A' + i % 26);
    const QString serial = QString::number(i + 1);
    const QString member = QString::number(2000 + i * 3);
    x.keys(call + u"{Return}"_s + serial + u"{Return}"_s + member + u"{Return}"_s);
    expected << call + u"|599"_s + serial.rightJustified(3, u'0') + u'/' + member;
  }
  x.setMsPerKey(20);
  x.settle(2000);
  s.picture(u"typed"_s);
  o.closeLog();
  const QString folder = s.dataFolder();
  o.quit();
  const QStringList stored = storedContacts(folder);
  EXPECT_EQ(stored.size(), count);
  for (qsizetype i = 0; i < std::max(stored.size(), expected.size()); ++i)
    if (stored.value(i) != expected.value(i)) {
      ADD_FAILURE() << "contact " << i + 1 << ": stored \"" << stored.value(i).toStdString() << "\", typed \""
                    << expected.value(i).toStdString() << "\"";
      break;
    }
}

}  // namespace
}  // namespace qy::test::desktop
