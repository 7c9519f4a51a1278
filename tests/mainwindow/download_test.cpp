#include "mainwindow/web/getinetsys.h"
#include "mainwindow/web/weboop.h"
#include "tests/mainwindow/web_fixture.h"

namespace qy::test {
namespace {

using DownloadTest = WebTest;

// Each answer once into a new file and once over an older file: only a
// complete 2xx answer replaces it, and only then is the download
// announced as a success.
TEST_F(DownloadTest, OnlyACompleteSuccessfulAnswerReplacesTheFile) {
  struct Case {
    const char* name;
    LocalHttpServer::Answer answer;
    bool ok;
  };
  const Case cases[] = {
      {"/ok", {200, "3;DL1ABC\r\n"}, true},
      {"/empty", {200, ""}, true},
      {"/missing", {404, "<html>not here</html>"}, false},
      {"/broken", {500, "<html>broken</html>"}, false},
      {"/short", {200, "12345", 1000}, false},
  };
  for (const Case& c : cases) {
    server.answer(QString::fromLatin1(c.name), c.answer);
    const QString url = server.base() + QString::fromLatin1(c.name);
    for (const bool older : {false, true}) {
      const QString target = file(u"target.txt"_s);
      QFile::remove(target);
      if (older) writeAll(target, "older");
      windows.sent.clear();
      oWebSS->lastineturl.clear();
      const bool ok = oWebSS->ReadFile(url, target, 0, nullptr, nullptr, 0, false);
      EXPECT_EQ(ok, c.ok) << c.name;
      const QByteArray expected = c.ok ? c.answer.body : older ? QByteArray("older") : "<none>";
      EXPECT_EQ(readAll(target), expected) << c.name << (older ? " over an older file" : "");
      EXPECT_EQ(windows.sent, QStringList{c.ok ? u"33227 1"_s : u"33227 0"_s}) << c.name;
    }
  }
  // Nothing listens: no file either.
  const QString target = file(u"closed.txt"_s);
  windows.sent.clear();
  EXPECT_FALSE(oWebSS->ReadFile(u"http://127.0.0.1:%1/x"_s.arg(LocalHttpServer::closedPort()), target, 0,
                                nullptr, nullptr, 0, false));
  EXPECT_FALSE(QFile::exists(target));
  EXPECT_EQ(windows.sent, QStringList{u"33227 0"_s});
  // A folder that does not exist cannot take the file.
  EXPECT_FALSE(oWebSS->ReadFile(server.base() + u"/ok"_s, file(u"missing/x.txt"_s), 0, nullptr, nullptr,
                                0, false));
}

TEST_F(DownloadTest, OnlyHttpsLeavesThisMachine) {
  for (const char* url : {"https://www.example.org/a", "http://127.0.0.1:8080/a", "http://localhost/a",
                          "http://[::1]/a", "http://127.1.2.3/a"})
    EXPECT_TRUE(mayFetchFrom(QString::fromLatin1(url))) << url;
  for (const char* url : {"http://www.example.org/a", "ftp://127.0.0.1/a", "file:///etc/passwd",
                          "http://127.0.0.1.example.org/a", "http://128.0.0.1/a", "https:///a", "a/b"})
    EXPECT_FALSE(mayFetchFrom(QString::fromLatin1(url))) << url;
  EXPECT_FALSE(oInetSS->_GetInetFile(u"http://www.example.org/a"_s, file(u"a"_s), 0, nullptr, nullptr, 0));
  EXPECT_FALSE(QFile::exists(file(u"a"_s)));
}

TEST_F(DownloadTest, ProgressCountsTheBytesAgainstTheAnnouncedSize) {
  server.answer(u"/small"_s, QByteArray(25000, 'x'));
  RecordingText label;
  RecordingBar bar;
  ASSERT_TRUE(oInetSS->_GetInetFile(server.base() + u"/small"_s, file(u"small"_s), 0, &label, &bar, 0));
  EXPECT_EQ(label.texts.front(), QString());
  EXPECT_EQ(label.texts.back(), u"25000 von 25000 Byte"_s);
  EXPECT_EQ(bar.max(), 25000);
  EXPECT_EQ(bar.positions.back(), 25000);

  // A large download refreshes only every 10,000 bytes, and shows its last
  // bytes at the end; a failed one leaves the bar at 0.
  server.answer(u"/large"_s, QByteArray(400000, 'y'));
  RecordingText large;
  ASSERT_TRUE(oInetSS->_GetInetFile(server.base() + u"/large"_s, file(u"large"_s), 0, &large, nullptr, 0));
  EXPECT_LE(large.texts.size(), 42);
  EXPECT_EQ(large.texts.back(), u"400000 von 400000 Byte"_s);
  RecordingBar failed;
  EXPECT_FALSE(oInetSS->_GetInetFile(server.base() + u"/none"_s, file(u"none"_s), 0, nullptr, &failed, 7));
  EXPECT_EQ(failed.max(), 7000);
  EXPECT_EQ(failed.positions.back(), 0);
}

TEST_F(DownloadTest, TheMemoServesARepeatedAddressFromItsFile) {
  server.answer(u"/info.txt"_s, QByteArray("info"));
  const QString url = server.base() + u"/info.txt"_s;
  ASSERT_TRUE(oWebSS->ReadFile(url, file(u"a.txt"_s), 0, nullptr, nullptr, 0, false));
  windows.sent.clear();
  // The same address again, in other letters: nothing fetched, nothing
  // announced.
  EXPECT_TRUE(oWebSS->ReadFile(url.toUpper().replace(u"HTTP"_s, u"http"_s), file(u"a.txt"_s), 0, nullptr,
                               nullptr, 0, false));
  // Under another name the file moves there.
  EXPECT_TRUE(oWebSS->ReadFile(url, file(u"b.txt"_s), 0, nullptr, nullptr, 0, false));
  EXPECT_FALSE(QFile::exists(file(u"a.txt"_s)));
  EXPECT_EQ(readAll(file(u"b.txt"_s)), "info");
  EXPECT_EQ(server.requests(), QStringList{u"/info.txt"_s});
  EXPECT_TRUE(windows.sent.isEmpty());
  // Forced, or once the file is gone, it is fetched again.
  EXPECT_TRUE(oWebSS->ReadFile(url, file(u"b.txt"_s), 0, nullptr, nullptr, 0, true));
  QFile::remove(file(u"b.txt"_s));
  EXPECT_TRUE(oWebSS->ReadFile(url, file(u"b.txt"_s), 0, nullptr, nullptr, 0, false));
  EXPECT_EQ(server.requests().size(), 3);
  // A failed download clears the memo.
  EXPECT_FALSE(oWebSS->ReadFile(server.base() + u"/gone"_s, file(u"c.txt"_s), 0, nullptr, nullptr, 0, false));
  EXPECT_TRUE(oWebSS->lastineturl.isEmpty());
}

}  // namespace
}  // namespace qy::test
