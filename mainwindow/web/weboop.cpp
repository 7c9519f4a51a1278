#include "mainwindow/web/weboop.h"

#include <QFile>
#include <QFileInfo>

#include "foundation/strings/vqstrings.h"
#include "mainwindow/web/getinetsys.h"

TWebSS* oWebSS = nullptr;

namespace {
// Posted to every window when a download has ended.
constexpr std::uint32_t downloadEnded = 33227;
}  // namespace

bool TWebSS::servedFromMemo(const QString& FileName) {
  if (FileName == lastinetfile) return true;
  // A file of the new name stays: then the download replaces it.
  if (!QFile::rename(lastinetfile, FileName)) return false;
  lastinetfile = FileName;
  return true;
}

bool TWebSS::ReadFile(const QString& fileURL, const QString& FileName, int mittimeout,
                      qy::ProgressText* lFortschritt, qy::ProgressBar* Fortschritt, int asize,
                      bool Neulesenerzwingen) {
  const QString url = fileURL.toLower();
  if (!Neulesenerzwingen && !lastineturl.isEmpty() && lastineturl == url &&
      QFileInfo::exists(lastinetfile) && servedFromMemo(FileName))
    return true;
  const bool ok =
      oInetSS && oInetSS->_GetInetFile(fileURL, FileName, mittimeout, lFortschritt, Fortschritt, asize);
  lastineturl = ok ? url : QString();
  lastinetfile = ok ? FileName : QString();
  ssMeldunganAlle(downloadEnded, ok ? 1 : 0, 0, QString());
  return ok;
}

void TWebSS::Go2Internet(const QString& s) const {
  try {
    qy::WebAccess::Go2Internet(oStrings->EntferneStrichNull(s));
  } catch (...) {
    // Opening an address never fails towards the caller.
  }
}
