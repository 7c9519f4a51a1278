// A contest database that cannot be read, as the operator meets it: the
// program names the file and what is wrong with it, then the list it
// cannot build, and ends with exit code 1 once both messages are
// answered, leaving the file as it was; put back sound, the file serves
// the next start, whose list shows the log.

#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>
#include <algorithm>

#include "tests/desktop/log_session.h"
#include "tests/desktop/seeded_logs.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

QByteArray readBytes(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Waits for a notice other than those given, reads it until it shows the
// texts, saves its picture and answers it with Return; its window, or 0
// failing the test.
WindowId answerNotice(ProgramSession& session, const QStringList& texts, const QString& step,
                      const QList<WindowId>& besides = {}) {
  const WindowId notice = session.waitFor(LogSession::notices(), ProgramSession::patienceMs, besides);
  if (!notice) {
    ADD_FAILURE() << "no notice \"" << texts.join(u" … "_s).toStdString() << "\": " << session.error().toStdString();
    return 0;
  }
  const auto showsAll = [&](const QString& t) {
    return std::all_of(texts.begin(), texts.end(), [&](const QString& text) { return t.contains(text); });
  };
  const QString shown = readUntil(session.x(), session.area(notice), showsAll);
  const QString file = session.picture(step);
  EXPECT_TRUE(showsAll(shown)) << "the notice (" << file.toStdString() << ") reads:\n" << shown.toStdString();
  session.x().keys(u"{Return}"_s);
  return notice;
}

TEST(DamagedDatabase, TheProgramNamesItAndEndsWithExitCodeOne) {
  ProgramSession session(u"damaged_contest_database"_s, QDateTime(QDate(2025, 1, 1), QTime(9, 0), Qt::UTC));
  ASSERT_TRUE(seedContestLog(session.dataFolder(), 'f', u"Brisvale 2024"_s));
  const QString file = session.dataFolder() + u"usercontest.db"_s;
  const QByteArray sound = readBytes(file);
  ASSERT_FALSE(sound.isEmpty());
  const QByteArray damaged = sound.left(16) + QByteArray(84, '\xff') + sound.mid(100);
  ASSERT_TRUE(writeBytes(file, damaged));

  ASSERT_TRUE(session.start(QRegularExpression(LogSession::notices()))) << session.error().toStdString();
  // The file's name, and what is wrong with it in the program's words.
  const WindowId first =
      answerNotice(session, {u"usercontest"_s, u"keine Datenbank des Programms"_s}, u"database_message"_s);
  ASSERT_NE(first, 0u);
  ASSERT_NE(answerNotice(session, {u"Erstellen der Liste"_s}, u"list_message"_s, {first}), 0u);
  const int code = session.waitForEnd(ProgramSession::patienceMs);
  EXPECT_EQ(code, 1) << (code < 0 ? "the program ran on: " : "the program ended otherwise: ")
                     << session.programLog().toStdString();
  EXPECT_EQ(readBytes(file), damaged);

  ASSERT_TRUE(writeBytes(file, sound));
  ASSERT_TRUE(session.start(QRegularExpression(u"^Quillory Contest"_s))) << session.error().toStdString();
  const WindowId main = session.waitFor(u"^Quillory Contest"_s);
  ASSERT_NE(main, 0u) << session.error().toStdString();
  const QRect list(session.area(main).topLeft() + QPoint(402, 281), QSize(760, 120));
  const QString listed = readUntil(session.x(), list, [](const QString& t) { return t.contains(u"Brisvale"_s); });
  const QString picture = session.picture(u"log_listed"_s);
  EXPECT_TRUE(listed.contains(u"Brisvale"_s)) << "the list (" << picture.toStdString() << ") reads:\n"
                                             << listed.toStdString();
  ASSERT_EQ(::kill(session.pid(), SIGTERM), 0);
  EXPECT_EQ(session.waitForEnd(ProgramSession::patienceMs), 0);
}

}  // namespace
}  // namespace qy::test::desktop
