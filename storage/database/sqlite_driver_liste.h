#pragma once
// The open databases of the process, one per table group. A group's
// database is opened when the first table of the group opens, in the folder
// of that table's file path, and is shared by every later table of the
// group for the rest of the run (or until SchliesseConnections).

#include <QSet>
#include <QString>
#include <array>
#include <memory>

#include "storage/database/sql_database.h"
#include "storage/database/table_groups.h"

class ToSQLiteDriverListe {
 public:
  ToSQLiteDriverListe() = default;
  // Closes every connection.
  ~ToSQLiteDriverListe();
  ToSQLiteDriverListe(const ToSQLiteDriverListe&) = delete;
  ToSQLiteDriverListe& operator=(const ToSQLiteDriverListe&) = delete;

  QString GetDateiName(enumTreiberTabelleGruppe TreiberTab) const {
    return qy::tableGroupFileName(TreiberTab);
  }

  // The group's database, opened on first use: DateiPfad is the path of a
  // table of the group, of which only the folder counts (the data folder
  // when it names none). A missing database file is created empty. When the
  // file cannot be created or opened, the error is reported and the answer
  // is nullptr; the next call tries again.
  std::shared_ptr<qy::SqlDatabase> InitConnection(enumTreiberTabelleGruppe TreiberTab,
                                                  const QString& DateiPfad);

  // The group's database when it is open, else nullptr.
  std::shared_ptr<qy::SqlDatabase> connection(enumTreiberTabelleGruppe TreiberTab) const {
    return FDConnection[TreiberTab];
  }

  // Closes connections: unless nurextern those of the base, app and company
  // groups; always those of the Extern groups. With nichtmem the in-memory
  // databases of the UserTempMem groups stay open (and keep their tables).
  void SchliesseConnections(bool nichtmem, bool nurextern);

 private:
  std::array<std::shared_ptr<qy::SqlDatabase>, qy::tableGroupCount> FDConnection;
  // Folders whose databases opened for reading only, told once each run.
  QSet<QString> readOnlyFolders_;
};

// Created by the storage layer; nullptr outside it.
extern ToSQLiteDriverListe* oSQLiteDriverListe;
