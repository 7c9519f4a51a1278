// Contacts typed at a keyer's or a macro's pace, 6 ms a key: every key
// lands in the field it was typed for while the program checks the call,
// moves the focus and stores each contact, and every stored field is the
// one typed.

#include <gtest/gtest.h>

#include "tests/desktop/log_session.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

TEST(EntryKeys, NoKeyLostAtMachineSpeed) {
  LogSession log(brisvaleRoad(), u"machine_speed"_s);
  ASSERT_TRUE(log.begin()) << log.error();
  const int count = 300;
  QStringList typed;
  log.x().setMsPerKey(6);
  for (int i = 0; i < count; ++i) {
    // German calls of their own, DL1AA, DL1AB, ..., each with its member
    // number.
    const QString call = u"DL"_s + QString::number(1 + i / 676 % 9) + QChar(u'A' + i / 26 % 26) + QChar(u'A' + i % 26);
    const QString serial = QString::number(i + 1);
    const QString member = QString::number(2000 + i * 3);
    log.typeContact(call, serial, member);
    typed << call + u"|599"_s + serial.rightJustified(3, u'0') + u'/' + member;
  }
  log.x().setMsPerKey(20);
  // A lost key leaves a contact unstored: the file is judged once it
  // holds them all, or as it stands then.
  log.waitForStored(count);
  log.session().picture(u"typed"_s);
  const QStringList stored = log.closeAndReadStored();
  EXPECT_EQ(stored.size(), count);
  for (qsizetype i = 0; i < std::max(stored.size(), typed.size()); ++i)
    if (stored.value(i) != typed.value(i)) {
      ADD_FAILURE() << "contact " << i + 1 << ": stored \"" << stored.value(i).toStdString() << "\", typed \""
                    << typed.value(i).toStdString() << "\"";
      break;
    }
}

}  // namespace
}  // namespace qy::test::desktop
