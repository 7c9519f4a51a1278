#pragma once
// The file names of a table. The engine is given one name per table: the
// part before the first ";" is the base name of the data and dialog files,
// the part after it (up to a further ";") the base name of the index file,
// and a third part names where the rebuild keeps its save file; without
// ";" every file uses the one base name. Folders are separated by "/".

#include <QString>

namespace qy::isam {

// base with its extension: when base holds a "." with no "/" after the
// last one, everything behind that "." is replaced by ext; otherwise "."
// and ext are appended.
QString withExtension(const QString& base, const QString& ext);

struct TableFileNames {
  QString data;               // base.DAT
  QString index;              // index base.IX
  QString dialog;             // base.DIA
  QString save;               // save base.SAV (beside the data file without a third part)
  QString message;            // base.MSG (the rebuild's scratch file and rejection log)
  bool separateSave = false;  // a third part named the save location
};

TableFileNames tableFileNames(const QString& name);

}  // namespace qy::isam
