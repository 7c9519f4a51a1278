#include "mainwindow/update/zip_package.h"

#include <sys/stat.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "foundation/files/file_transfer.h"

namespace {

struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// A name that could reach outside the folder it is unpacked into.
bool escapes(const QString& name) {
  const QString n = QString(name).replace(u'\\', u'/');
  if (n.startsWith(u'/') || (n.size() >= 2 && n[1] == u':')) return true;
  return n.split(u'/').contains(QStringLiteral(".."));
}

bool isLink(zip_t* z, zip_uint64_t i) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(z, i, 0, &system, &attributes) != 0) return true;
  return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

// A file of the package to unpack: its entry, the name it gets, its size.
struct Entry {
  zip_uint64_t index;
  QString name;
  qint64 size;
};

// Counts what is written and tells it on.
class Reporter {
 public:
  Reporter(const qy::ZipProgress& progress, qint64 total) : progress_(progress), total_(total) {}
  void step(int order, const QString& name = {}, qint64 total = 0) const {
    if (progress_.step) progress_.step(qy::ZipStep{order, name, total, itemPercent_, totalPercent_});
  }
  void startItem(const Entry& e) {
    item_ = e.size;
    itemDone_ = 0;
    itemPercent_ = 0;
    step(0, e.name);
  }
  void wrote(qint64 n) {
    itemDone_ += n;
    done_ += n;
    itemPercent_ = percent(itemDone_, item_);
    totalPercent_ = percent(done_, total_);
    if (progress_.tick) progress_.tick();
    step(1);
  }

 private:
  static int percent(qint64 part, qint64 whole) { return whole > 0 ? int(part * 100 / whole) : 100; }
  const qy::ZipProgress& progress_;
  qint64 total_;
  qint64 done_ = 0;
  qint64 item_ = 0;
  qint64 itemDone_ = 0;
  int itemPercent_ = 0;
  int totalPercent_ = 0;
};

// Writes entry e whole to path; false when it does not come out whole
// (a checksum error shows in the last read).
bool unpackEntry(zip_t* z, const Entry& e, const QString& path, Reporter& reporter) {
  const std::unique_ptr<zip_file_t, ZipFileCloser> in(zip_fopen_index(z, e.index, 0));
  QFile out(path);
  if (!in || !QDir().mkpath(QFileInfo(path).path()) || !out.open(QIODevice::WriteOnly)) return false;
  char buffer[32768];
  qint64 total = 0;
  for (;;) {
    const zip_int64_t n = zip_fread(in.get(), buffer, sizeof buffer);
    if (n < 0) return false;
    if (n == 0) break;
    if (out.write(buffer, n) != n) return false;
    total += n;
    reporter.wrote(n);
  }
  return total == e.size && out.flush();
}

// The files of the package to unpack: the wanted ones (named as in
// wanted), or with none wanted every file under its own name. Empty with
// ok false when an entry is unsafe or cannot be read.
QList<Entry> packageFiles(zip_t* z, const QStringList& wanted, bool& ok) {
  QList<Entry> found;
  ok = false;
  const zip_int64_t count = zip_get_num_entries(z, 0);
  for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
    const char* raw = zip_get_name(z, i, ZIP_FL_ENC_GUESS);
    zip_stat_t stat;
    if (!raw || zip_stat_index(z, i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return {};
    const QString name = QString::fromUtf8(raw);
    if (escapes(name) || isLink(z, i)) return {};
    const qint64 size = qint64(stat.size);
    if (wanted.isEmpty()) {
      const QString own = QString(name).replace(u'\\', u'/');
      if (!own.endsWith(u'/')) found.append({i, own, size});
      continue;
    }
    for (const QString& w : wanted)
      if (name.compare(w, Qt::CaseInsensitive) == 0) found.append({i, w, size});
  }
  ok = true;
  return found;
}

}  // namespace

namespace qy {

bool unpackPackage(const QString& zipPath, const QString& folder, const QStringList& wanted,
                   const ZipProgress& progress) {
  int error = 0;
  const std::unique_ptr<zip_t, ZipCloser> z(zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &error));
  if (!z) return false;
  bool ok = false;
  const QList<Entry> found = packageFiles(z.get(), wanted, ok);
  if (!ok) return false;
  qint64 total = 0;
  for (const Entry& e : found) total += e.size;
  Reporter reporter(progress, total);
  reporter.step(5, QString(), total);
  reporter.step(4, QString(), found.size());
  QTemporaryDir temp(QDir(folder).filePath(QStringLiteral("unpack-XXXXXX")));
  if (!temp.isValid()) return false;
  for (const Entry& e : found) {
    reporter.startItem(e);
    if (!unpackEntry(z.get(), e, temp.filePath(e.name), reporter)) return false;
  }
  // A wanted file the package lacks goes too; every file of a whole
  // package moves in.
  QStringList names = wanted;
  if (names.isEmpty())
    for (const Entry& e : found) names << e.name;
  for (const QString& name : std::as_const(names)) {
    const QString target = QDir(folder).filePath(name);
    const bool inPackage = std::any_of(found.begin(), found.end(), [&](const Entry& e) { return e.name == name; });
    if (inPackage ? !QDir().mkpath(QFileInfo(target).path()) || !moveFileReplacing(temp.filePath(name), target)
                  : QFile::exists(target) && !QFile::remove(target))
      return false;
  }
  reporter.step(3);
  return true;
}

}  // namespace qy
