#pragma once
// The table files that an update package replaces, moved aside into the
// temporary folder before the package is unpacked and brought back when
// the package did not bring its own: "<name>.DAT" and "<name>.DB" become
// "<name>.DALT", "<name>.CSV" becomes "<name>.CALT", and the index
// "<name>.IX" is removed (it is rebuilt from the table). Names are found
// without regard to letter case.

#include <QList>
#include <QString>
#include <QStringList>

namespace qy {

class ReplacedTableFiles {
 public:
  // Moves the files of name in folder aside into temp.
  ReplacedTableFiles(const QString& folder, const QString& temp, const QString& name);

  // Brings back every file moved aside that folder lacks now, under the
  // name it had; answers the names brought back. A ".DALT" goes back only
  // under the name it was made from, so a ".DAT" never returns as a ".DB".
  QStringList restoreMissing() const;

 private:
  struct Moved {
    QString original;  // the file's name in folder
    QString backup;    // its path in temp
  };
  QString folder_;
  QList<Moved> moved_;
};

}  // namespace qy
