/*
 * Downloads one address into a file with libcurl and shows the progress while the data arrives.
 * _GetInetFile checks the address, sets up the handle and runs the transfer, blocking until it
 * ends. Meanwhile libcurl hands each block to Transfer::receive, which counts it, refreshes the
 * display and writes it to a QSaveFile. The target is replaced only by the commit at the end.
 */
#include "mainwindow/web/getinetsys.h"

#include <curl/curl.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

TInetSS* oInetSS = nullptr;

namespace {

bool isLoopbackHost(const QString& host) {
  if (host == u"localhost" || host == u"::1") return true;
  const QStringList parts = host.split(u'.');
  if (parts.size() != 4 || parts.front() != u"127") return false;
  return std::all_of(parts.begin(), parts.end(), [](const QString& part) {
    bool ok = false;
    const int n = part.toInt(&ok);
    return ok && n >= 0 && n <= 255;
  });
}

// One transfer in progress: the file it writes, the byte counts and what
// it shows.
struct Transfer {
  CURL* curl = nullptr;
  QSaveFile* file = nullptr;
  qy::ProgressText* label = nullptr;
  qy::ProgressBar* bar = nullptr;
  qint64 total = 0;
  // Starts as the caller's estimate, gives way to the server's length and grows if more data
  // arrives.
  qint64 expected = 0;
  // 0 also means that nothing has been shown yet, so the first block always refreshes.
  qint64 lastShown = 0;
  bool lengthKnown = false;

  // Called at the first block, when the answer's headers are in. A missing or zero length leaves
  // the estimate in place.
  void takeContentLength() {
    lengthKnown = true;
    curl_off_t length = -1;
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
        length > 0) {
      expected = length;
      if (bar) bar->setMax(expected);
    }
  }

  // Large downloads refresh only every 10,000 bytes, unless forced.
  void show(bool force = false) {
    // With 500,000 bytes expected and 16,000 last shown, a total of 26,000 is passed over and
    // 26,001 is shown.
    if (!force && lastShown != 0 && total - lastShown <= 10000 && expected >= 100000) return;
    if (bar) bar->setPosition(total);
    if (label)
      label->setText(QString::number(total) + QStringLiteral(" von ") + QString::number(expected) +
                     QStringLiteral(" Byte"));
    // Keeps the window alive during the blocking transfer. Other event handlers can therefore run
    // in the middle of a download.
    QCoreApplication::processEvents();
    lastShown = total;
  }

  // libcurl's write callback: a block of the body.
  static size_t receive(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const qint64 n = qint64(size * count);
    if (!t->lengthKnown) t->takeContentLength();
    t->total += n;
    // Raises the maximum along with the count, so the position cannot pass the end of the bar.
    if (t->total > t->expected) {
      t->expected = t->total;
      if (t->bar) t->bar->setMax(t->expected);
    }
    t->show();
    // A short write makes libcurl end the transfer with an error.
    return t->file->write(data, n) == n ? size_t(n) : 0;
  }
};

}  // namespace

namespace qy {
bool mayFetchFrom(const QString& url) {
  const QUrl u(url, QUrl::StrictMode);
  if (!u.isValid() || u.host().isEmpty()) return false;
  const QString scheme = u.scheme().toLower();
  return scheme == u"https" || (scheme == u"http" && isLoopbackHost(u.host().toLower()));
}
}  // namespace qy

// Sets up libcurl for the whole process and is paired with the cleanup in the destructor, so the
// object must outlive its transfers.
TInetSS::TInetSS() { curl_global_init(CURL_GLOBAL_DEFAULT); }

TInetSS::~TInetSS() { curl_global_cleanup(); }

bool TInetSS::_GetInetFile(const QString& fileURL, const QString& FileName, int mittimeout,
                           qy::ProgressText* lFortschritt, qy::ProgressBar* Fortschritt, int asize) {
  long timeout = mittimeout > 0 ? mittimeout : 60000;
  if (fileURL.toLower().contains(u"qrz")) timeout = 50000;
  Transfer t;
  t.label = lFortschritt;
  t.bar = Fortschritt;
  // 250 gives 250,000 bytes. Widening to qint64 before multiplying avoids an int overflow.
  t.expected = qint64(asize == 0 ? 10 : asize) * 1000;
  if (t.label) t.label->setText(QString());
  if (t.bar) {
    t.bar->setPosition(0);
    t.bar->setMax(t.expected);
  }
  bool ok = false;
  // A refused address leaves curl null: the block below is skipped, no file is opened and the
  // result is false.
  CURL* curl = qy::mayFetchFrom(fileURL) ? curl_easy_init() : nullptr;
  // Without a commit, the destructor discards the temporary file and the target stays untouched.
  QSaveFile file(FileName);
  if (curl && file.open(QIODevice::WriteOnly)) {
    t.curl = curl;
    t.file = &file;
    const QByteArray url = QUrl(fileURL, QUrl::StrictMode).toEncoded();
    const QByteArray scheme = QUrl(fileURL).scheme().toLower().toLatin1();
    const QByteArray agent = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
    headers = curl_slist_append(headers, "Pragma: no-cache");
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // Only the scheme of the address itself is allowed for the first request.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, scheme.constData());
    // Plain http goes only to this machine, never through a proxy.
    if (scheme == "http") curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // A redirect may lead only to https, even when the first address was plain http on this
    // machine.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Ends the transfer when it stays below one byte per second for this long; a long but steady
    // download has no limit. 60,000 ms give 60 seconds; 500 ms would give 0, which switches the
    // check off, hence the minimum of 1.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, std::max(1L, timeout / 1000));
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    long status = 0;
    // CURLOPT_FAILONERROR covers answers from 400 on; the range test also refuses others outside
    // 2xx, such as a 304.
    ok = curl_easy_perform(curl) == CURLE_OK &&
         curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status >= 200 &&
         status < 300;
    // Commits only a good transfer; a failing commit turns the result to false.
    ok = ok && file.commit();
    // The last bytes of a large download may have come without a refresh.
    if (t.total > t.lastShown) t.show(true);
    // libcurl does not copy the header list, so it may be freed only after the transfer.
    curl_slist_free_all(headers);
  }
  if (curl) curl_easy_cleanup(curl);
  if (t.bar) t.bar->setPosition(t.total > 0 ? t.bar->max() : 0);
  return ok;
}
