#include "mainwindow/update/zip_package.h"

#include <sys/stat.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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

// Writes entry i whole to path; false when it does not come out whole
// (a checksum error shows in the last read).
bool unpackEntry(zip_t* z, zip_uint64_t i, const QString& path) {
  zip_stat_t stat;
  if (zip_stat_index(z, i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return false;
  const std::unique_ptr<zip_file_t, ZipFileCloser> in(zip_fopen_index(z, i, 0));
  QFile out(path);
  if (!in || !out.open(QIODevice::WriteOnly)) return false;
  char buffer[32768];
  zip_uint64_t total = 0;
  for (;;) {
    const zip_int64_t n = zip_fread(in.get(), buffer, sizeof buffer);
    if (n < 0) return false;
    if (n == 0) break;
    if (out.write(buffer, n) != n) return false;
    total += zip_uint64_t(n);
  }
  return total == stat.size && out.flush();
}

}  // namespace

namespace qy {

bool unpackPackage(const QString& zipPath, const QString& folder, const QStringList& wanted) {
  int error = 0;
  const std::unique_ptr<zip_t, ZipCloser> z(zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &error));
  if (!z) return false;
  const zip_int64_t count = zip_get_num_entries(z.get(), 0);
  // The wanted files, by the index of their entry.
  QList<std::pair<zip_uint64_t, QString>> found;
  for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
    const char* raw = zip_get_name(z.get(), i, ZIP_FL_ENC_GUESS);
    if (!raw) return false;
    const QString name = QString::fromUtf8(raw);
    if (escapes(name) || isLink(z.get(), i)) return false;
    for (const QString& w : wanted)
      if (name.compare(w, Qt::CaseInsensitive) == 0) found.append({i, w});
  }
  QTemporaryDir temp(QDir(folder).filePath(QStringLiteral("unpack-XXXXXX")));
  if (!temp.isValid()) return false;
  for (const auto& [index, name] : std::as_const(found))
    if (!unpackEntry(z.get(), index, temp.filePath(name))) return false;
  for (const QString& w : wanted) {
    const QString target = QDir(folder).filePath(w);
    const bool inPackage = std::any_of(found.begin(), found.end(), [&](const auto& f) { return f.second == w; });
    if (inPackage ? !moveFileReplacing(temp.filePath(w), target) : QFile::exists(target) && !QFile::remove(target))
      return false;
  }
  return true;
}

}  // namespace qy
