// File-name helpers of the file service. "/" and "\" both separate folders,
// and "X:" at the start is a drive (paths of the program's predecessor).

#include "foundation/file_service/filebaseoop.h"

namespace {

bool isSeparator(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }

// A drive colon: "X:" at the start of the name.
bool isDriveColon(const QString& s, qsizetype i) {
  // The test for 1 comes first, so s[0] and s[1] are read only when i, which must be a valid
  // index, proves that both exist.
  return i == 1 && s[1] == QLatin1Char(':') && s[0].isLetter();
}

bool isDelimiter(const QString& s, qsizetype i) { return isSeparator(s[i]) || isDriveColon(s, i); }

// Index of the last separator or drive colon, -1 for none.
qsizetype lastDelimiter(const QString& s) {
  for (qsizetype i = s.size() - 1; i >= 0; --i)
    if (isDelimiter(s, i)) return i;
  // Callers add 1 to the result, so -1 becomes 0: the whole string is the name and the path is
  // empty.
  return -1;
}

}  // namespace

// Splits at the same place as ExtractFilePath, so path and name joined give the input again:
// "X:a.txt" is "X:" and "a.txt".
QString TFileBaseSS::ExtractFileName(const QString& FileName) { return FileName.mid(lastDelimiter(FileName) + 1); }

QString TFileBaseSS::ExtractFilePath(const QString& FileName) { return FileName.left(lastDelimiter(FileName) + 1); }

// "/a/b.txt" gives "/a", "/b.txt" gives "/" and "X:\b.txt" gives "X:\". In "a//b" both separators
// stay.
QString TFileBaseSS::ExtractFileDir(const QString& FileName) {
  qsizetype i = lastDelimiter(FileName);
  // The separator goes unless it belongs to a root ("/", "X:\").
  if (i > 0 && isSeparator(FileName[i]) && !isDelimiter(FileName, i - 1)) --i;
  return FileName.left(i + 1);
}

QString TFileBaseSS::ExtractFilePathOhneLW(const QString& FileName) {
  const QString path = ExtractFilePath(FileName);
  const qsizetype colon = path.indexOf(QLatin1Char(':'));
  return colon < 0 ? path : path.mid(colon + 1);
}

bool TFileBaseSS::HasExtension(const QString& Name, std::uint16_t& DotPos) {
  const qsizetype dot = Name.lastIndexOf(QLatin1Char('.'));
  // Set even when the result is false: "a.b/c" gives 2, though that dot belongs to the folder.
  DotPos = static_cast<std::uint16_t>(dot + 1);
  if (dot < 0) return false;
  for (qsizetype i = dot + 1; i < Name.size(); ++i)
    if (isSeparator(Name[i])) return false;
  return true;
}

QString TFileBaseSS::JustExtension(const QString& Name) {
  std::uint16_t dotPos = 0;
  // The 1-based dot position is also the 0-based index of the character after it: "bild.jpeg" has
  // 5, and three characters from there are "jpe".
  return HasExtension(Name, dotPos) ? Name.mid(dotPos, 3) : QString();
}

QString TFileBaseSS::changeextension(const QString& filename, const QString& newext) {
  std::uint16_t dotPos = 0;
  // dotPos - 1 leaves out the old dot: "a.txt" with ".bak" keeps "a" and becomes "a.bak". An empty
  // newext removes the extension.
  return HasExtension(filename, dotPos) ? filename.left(dotPos - 1) + newext : filename + newext;
}

QString TFileBaseSS::JustPathname(const QString& PathName) {
  const qsizetype i = lastDelimiter(PathName);
  if (i < 0) return QString();
  if (i == 0) return PathName.left(1);
  // Unlike ExtractFileDir this looks back for a drive colon only, so "a//b" gives "a/".
  if (isSeparator(PathName[i]) && !isDriveColon(PathName, i - 1)) return PathName.left(i);
  return PathName.left(i + 1);
}

QString TFileBaseSS::AddBackSlash(const QString& DirName) {
  // An empty name stays empty, as a separator would turn it into the root.
  if (DirName.isEmpty() || isDelimiter(DirName, DirName.size() - 1)) return DirName;
  return DirName + QLatin1Char('/');
}

bool TFileBaseSS::IstRootDir(const QString& adir) {
  // A single leading "\" does not count, while "X:a" does.
  return adir.startsWith(QLatin1Char('/')) || adir.startsWith(QStringLiteral("\\\\")) ||
         (adir.size() >= 2 && isDriveColon(adir, 1));
}

QString TFileBaseSS::GetNurDateiname(const QString& Dateiname) {
  const QString name = ExtractFileName(Dateiname);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot < 0) return name;
  // Cuts where the last extension first occurs: "a.txt.txt" gives "a", but "a.tar.gz" gives
  // "a.tar".
  return name.left(name.indexOf(name.mid(dot)));
}
