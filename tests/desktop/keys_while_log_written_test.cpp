// Another program writes the log's file for seconds (its closing
// renumbers a large log) while the operator begins a contact: the call
// typed reaches its field and is checked while the other program still
// writes, the entry's number is held once the file is free, and the
// contact is stored with the number the entry showed.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRegularExpression>

#include "platform/sqlite/connection.h"
#include "platform/sqlite/statement.h"
#include "tests/desktop/log_session.h"
#include "tests/fixtures/desktop/screen_text.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

// The number the programs on the log hold; 0 while none is held.
int heldNumber(const QString& database) {
  sqlite::Connection reader;
  if (!reader.open(database, sqlite::OpenMode::ReadOnly)) return 0;
  sqlite::Statement held(reader, u"SELECT number FROM qy_serials"_s);
  return held.step() == sqlite::StepResult::Row ? held.columnInt(0) : 0;
}

TEST(KeysWhileTheLogIsWritten, TheCallIsTypedAndTheNumberHeldAfterwards) {
  LogSession log(brisvaleRoad(), u"keys_while_written"_s);
  ASSERT_TRUE(log.begin()) << log.error();
  XDisplay& x = log.x();
  const QString database = log.session().dataFolder() + u"usercontest.db"_s;

  // The other program: this test's own connection, holding the write lock.
  sqlite::Connection other;
  ASSERT_TRUE(other.open(database));
  ASSERT_TRUE(other.exec(u"BEGIN IMMEDIATE"_s)) << other.lastError().toStdString();
  QElapsedTimer since;
  since.start();
  x.keys(u"HA5XX"_s);
  // The keys come in their order, and the call check that follows them
  // names the country, while the other program still writes.
  const QString entry = readUntil(x, log.entry(), [](const QString& text) {
    return screenShows(text, u"HA5XX"_s) && text.contains(u"Ungarn"_s);
  });
  const qint64 shownMs = since.elapsed();
  const QString file = log.session().picture(u"typed_while_written"_s);
  EXPECT_TRUE(screenShows(entry, u"HA5XX"_s) && entry.contains(u"Ungarn"_s))
      << "the call typed is not in the entry while the log is written (" << file.toStdString() << "):\n"
      << entry.toStdString();
  EXPECT_TRUE(x.windows(QRegularExpression(LogSession::notices())).isEmpty()) << "a notice came";
  EXPECT_EQ(heldNumber(database), 0) << "a number held while the other program writes";
  // The screen's reading included: the key's own time is the bench's.
  std::printf("the call and its country read on the screen %lld ms after the keys\n", static_cast<long long>(shownMs));
  ASSERT_TRUE(other.exec(u"COMMIT"_s));

  // The file free, the entry's number is held.
  int held = 0;
  for (QDeadlineTimer limit(ProgramSession::patienceMs); !limit.hasExpired() && held == 0; x.settle(100))
    held = heldNumber(database);
  EXPECT_EQ(held, 1) << "the entry's number is not held once the log is free";
  x.keys(u"{Return}7{Return}1001{Return}"_s);
  ASSERT_TRUE(log.waitForStored(1));
  const auto rows = log.stored().rows();
  log.close();
  ASSERT_TRUE(rows && rows->size() == 1);
  EXPECT_EQ(rows->front().call, u"HA5XX"_s);
  EXPECT_EQ(rows->front().sent, u"599001/1234"_s) << "stored with another number than the entry showed";
}

}  // namespace
}  // namespace qy::test::desktop
