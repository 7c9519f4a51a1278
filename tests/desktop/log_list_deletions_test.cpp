// The log list of the build's own contest while the program is slow on
// purpose: the operator clicks into the list, goes to its top with
// Ctrl+Home, clicks a row and deletes it with Delete, at his pace, again
// and again. Each time the contact of the row he clicked is the one the
// program asks about and deletes, and no other goes.

#include <gtest/gtest.h>

#include "tests/desktop/log_session.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

// Seventeen deletions in a log of twenty contacts, three sessions.
constexpr int contacts = 20;
constexpr int deletions = 17;

class LogListDeletions : public ::testing::TestWithParam<int> {};

TEST_P(LogListDeletions, TheContactOfTheRowClickedIsDeleted) {
  Road road = brisvaleRoad();
  road.slowSeed = quint32(700 + GetParam());
  LogSession log(road, u"log_list_deletions_%1"_s.arg(GetParam()));
  ASSERT_TRUE(log.begin()) << log.error();
  QStringList left;
  for (const Contact& c : otherStations(100 * GetParam(), contacts)) {
    log.typeContact(c.call, c.serial, c.exchange);
    left << c.call;
  }
  ASSERT_TRUE(log.waitForStored(contacts));
  // The rows from the top after Ctrl+Home are the contacts in the order
  // stored; the rows clicked are spread over the dozen the list shows.
  for (int d = 0; d < deletions; ++d) {
    const int row = (GetParam() * 5 + d * 7) % int(std::min<qsizetype>(left.size(), 12));
    const QString clicked = left.takeAt(row);
    ASSERT_TRUE(log.road().deleteAtRow(row)) << log.error();
    const bool gone = log.stored().waitUntil([&](const QStringList& calls) { return calls.size() == left.size(); },
                                             ProgramSession::patienceMs);
    const std::optional<QStringList> stored = log.stored().contacts();
    QStringList calls;
    for (const QString& contact : stored.value_or(QStringList())) calls << contact.section(u' ', 0, 0);
    if (!gone || calls != left) {
      ADD_FAILURE() << "deletion " << d + 1 << ": row " << row << " clicked, the contact " << clicked.toStdString()
                    << "; left: " << calls.join(u", "_s).toStdString() << "\nexpected: " << left.join(u", "_s).toStdString()
                    << " (" << log.session().picture(u"deleted_otherwise"_s).toStdString() << ")";
      break;
    }
  }
  log.close();
}

INSTANTIATE_TEST_SUITE_P(Sessions, LogListDeletions, ::testing::Range(0, 3));

}  // namespace
}  // namespace qy::test::desktop
