#pragma once
// ToDatQSO, the binder of the log-book tables (oDatQSO). For every kind of
// enumQSO it knows the table's name, database group, record size, keys and
// SQLite columns, and it opens and closes a project's table of the kind for
// a table object (TdbQSOBase).
//
//   "LB6" + no.    eQSOLQY3, eQSOLQy3_2   the project's log    usrlogbuch
//   "QSO" + no.    eQSOQQY3               QSO working list      in memory
//   "QO2" + no.    eQSOQQy3_2             second working list   in memory
//   "LBDXCCAW"     eQSOLDXAW              award evaluation      in memory
//   "LBUNDO"       eQSOLUndo              undo copies           in memory
//   import name    eQSOLY2000             older log             userimport
//   "HQSO20000001" eQSOQY2000             older working list    in memory
//   "QYQSLVIA"     eQSOQSLviaQy2          QSL routes            userimport
//   "QYLNOTE"      eQSOLogNotiz           log notes             usrlogbuch
//
// "no." is the project number with five digits, zero-filled; a label
// project takes the number of the current project, an award evaluation's
// log that of its evaluated log project.
//
// Up to 100 projects per kind have a slot of their own for the log, the
// second log path and the two working lists. A slot holds the kind's shared
// pair for the project; the project object remembers the slot it got for
// each kind (TdbProject::getLogitemindex and the like), and getDat and Close
// reach the table through it. On SQLite every table object keeps a driver
// of its own (its TreiberLocal); the slot's pair stands for the table.
//
// Column values and ISAM key texts read the fields of a record by their
// global field numbers (logbook/fields/qso_text.h).

#include <QString>
#include <array>
#include <memory>

#include "logbook/records/logbook_records.h"
#include "settings/projects/field_options.h"
#include "storage/table/datbase.h"

class TdbProject;

struct LogDriverItem {
  int ProjectNr = -1;  // -1 free, -2 a label project's slot
  QString ProjectName;  // a label project: its group (10) and name (20)
  std::unique_ptr<TdbTreiber> Treiber;
};
inline constexpr int logDriverSlots = 100;
using arrLogDriverItem = std::array<LogDriverItem, logDriverSlots>;  // slot i at [i - 1]

class ToDatQSO : public ToDatBase {
 public:
  ToDatQSO();

  // Opens the tables of the kinds in was for the project, in the order
  // eQSOLQY3, eQSOLQy3_2, eQSOLDXAW, eQSOLUndo, eQSOQSLviaQy2, eQSOLogNotiz,
  // eQSOQQY3, eQSOQQy3_2, eQSOLY2000, eQSOQY2000; the first that fails ends
  // the open with false. DName and TestTreiber are not used.
  bool Open(TdbProject* dbProjectFest, const enumsetQSO& was,
            std::unique_ptr<TdbTreiber>& TreiberLocal, const QString& DName,
            enumTreiberTyp TreiberTyp, bool TestTreiber);
  // Without a project false; else the kind getEnumQSO gives.
  bool Open(TdbProject* dbProjectFest, enumLbWas eLbWas,
            std::unique_ptr<TdbTreiber>& TreiberLocal, enumTreiberTyp TreiberTyp,
            bool TestTreiber);
  // Closes the kinds in was in the same order; nothing without a project or
  // when the driver type's storage is not ready. A slot becomes free when
  // its pair goes (closekomplett).
  void Close(TdbProject* dbProjectFest, const enumsetQSO& was, bool closekomplett,
             std::unique_ptr<TdbTreiber>& TreiberLocal, enumTreiberTyp TreiberTyp,
             bool TestTreiber);
  void Close(TdbProject* dbProjectFest, enumLbWas eLbWas, bool closekomplett,
             std::unique_ptr<TdbTreiber>& TreiberLocal, enumTreiberTyp TreiberTyp,
             bool TestTreiber);

  // The table kind of a purpose: the older kinds for a log whose program is
  // "QUILLORY".
  static enumQSO getEnumQSO(TdbProject* dbProjectFest, enumLbWas eLbWas);

  // The pair of the kind: TreiberLocal when it holds a driver, else the
  // slot the project remembers for a slot kind, the kind's own pair for the
  // others; none for kinds 9 and 10.
  TdbTreiber* getDat(TdbProject* dbProjectFest, enumQSO was, enumTreiberTyp TreiberTyp,
                     std::unique_ptr<TdbTreiber>& TreiberLocal, bool MitMeldung);
  TdbTreiber* getDat(TdbProject* dbProjectFest, enumLbWas eLbWas, enumTreiberTyp TreiberTyp,
                     std::unique_ptr<TdbTreiber>& TreiberLocal, bool MitMeldung);
  // getDat's pair when it has a driver of the type.
  TdbTreiber* getDB(TdbProject* dbProjectFest, enumQSO was, enumTreiberTyp TreiberTyp,
                    std::unique_ptr<TdbTreiber>& TreiberLocal, bool TestTreiber,
                    bool MitMeldung);

  // "LB6", "QSO", "LB99", "LBDXCCAW", "LBUNDO", "HQSO2000", "QYQSLVIA",
  // "QYLNOTE", "QO2"; empty for kinds 3, 9 and 10.
  static QString GetDatName(enumQSO was);

  // The record buffer of the project's table for the purpose. Without one
  // the hint "Datenbank nicht initialisiert (" + slot + " " + project
  // number + ")" is shown and the answer is none.
  PLogbuchHl getRecLogbuchHl(TdbProject* dbProjectFest, enumLbWas eLbWas,
                             enumTreiberTyp TreiberTyp, std::unique_ptr<TdbTreiber>& TreiberLocal);

  // Runs the log correction (qy::LogCorrection) for the project's log when
  // was holds eQSOLQY3 and eK asks for it; never twice at once.
  void Korrektur(enumDBKorrektur eK, const enumsetQSO& was, TdbProject* dbProjectFest,
                 enumTreiberTyp TreiberTyp, std::unique_ptr<TdbTreiber>& TreiberLocal);

  // The slots of a slot kind; null for the other kinds.
  arrLogDriverItem* slotsOf(enumQSO kind);
  // The project's slot of a slot kind (1..100), without taking a free one;
  // 0 when it has none.
  int findSlot(TdbProject* p, enumQSO kind);

  bool inKorrektur = false;
  // The notice of the data check went out in this run.
  bool checkNoticeShown = false;
  arrLogDriverItem arrTreiberLogbuchHl;
  arrLogDriverItem arrTreiberQSOHl;
  arrLogDriverItem arrTreiberQSO2Hl;
  arrLogDriverItem arrTreiberLogbuchHl_2;
  std::unique_ptr<TdbTreiber> dbTreiberLogbuchHldxaw;
  std::unique_ptr<TdbTreiber> dbTreiberLogbuchHlUndo;
  std::unique_ptr<TdbTreiber> dbTreiberLogbuchY2000Qy;
  std::unique_ptr<TdbTreiber> dbTreiberQSOY2000Qy;
  std::unique_ptr<TdbTreiber> dbTreiberQSLviaQy2;
  std::unique_ptr<TdbTreiber> dbTreiberLogNotiz;

 private:
  bool openKind(TdbProject* p, enumQSO kind, std::unique_ptr<TdbTreiber>& TreiberLocal,
                enumTreiberTyp TreiberTyp);
  void closeKind(TdbProject* p, enumQSO kind, bool closekomplett,
                 std::unique_ptr<TdbTreiber>& TreiberLocal, enumTreiberTyp TreiberTyp);
  // After an ISAM table was opened now: the log's auto key is bound to the
  // record number of the driver's record buffer, and the driver stands on
  // the first record (none: the record number is 0).
  void startIsamTable(enumQSO kind, TdbProject* p, TdbTreiber& pair);
  // The pair of a kind without slots; null for slot kinds and kinds 9, 10.
  std::unique_ptr<TdbTreiber>* ownPair(enumQSO kind);
};

// Created by the log-book layer; nullptr outside it.
extern ToDatQSO* oDatQSO;

namespace qy::logbook {

// Whether the project's log is one of the previous program generation
// (its program "QUILLORY"), kept in the older fixed record.
bool isOlderGeneration(TdbProject* p);

// The project's remembered slot of a slot kind; 0 for other kinds.
int rememberedSlot(TdbProject* p, enumQSO kind);
void rememberSlot(TdbProject* p, enumQSO kind, int slot);

// The name of a project's table of the kind: "LB600042" for the log of
// project 42.
QString qsoTableName(enumQSO kind, TdbProject* p);

// The log descriptor's key count prepared for opening the kind (stored back
// into the project object): LBIndexe / QSOIndexe set or recounted, file
// type 0 made 6.
void prepareKeyCount(TdbProject* p, enumQSO kind);

// The definition of the project's table of the kind for the driver type;
// null for kinds without a table.
std::unique_ptr<TableDefinition> qsoTableDefinition(enumQSO kind, TdbProject* p,
                                                    enumTreiberTyp TreiberTyp);

// The folder of the kind's table, from the directory settings.
QString qsoTableFolder(enumQSO kind);

// The sort keys and SQLite columns of the main tables (log, second log
// path, working lists).
QList<TRecKey> mainTableKeys(enumQSO kind, TdbProject* p, enumTreiberTyp TreiberTyp);
QStringList mainTableColumns(TdbProject* p);

}  // namespace qy::logbook
