#pragma once
// The project tables and their binder ToDatProject (one instance,
// oDatProject). Each kind of project record lives in a table of its own; the
// binder knows each table's name, database group, record size, SQLite
// columns, keys, ISAM key builder and column mapping, and opens and closes
// the tables for the record objects (TdbProjectBase).
//
//   kind                      table            group              record
//   eProjectProject           "QY6PRO"         log book           TRecProject, 14699 + block
//   eProjectProjectQy2        "QYPRO"          import             TRecProject (older edition)
//   eProjectAuswertung        "QYDIPA"         second award db    TAuswertung, 20098
//   eProjectLabel             "QYLABELS"       user labels        TRecLabel, 3317 + block
//   eProjectLabelVorlage      "QYLABELV"       labels             TRecLabel
//   eProjectLabelVorlage2     "QYLABELV2"      labels             TRecLabel
//   eProjectLabelBsp          "QYLABELB"       labels             TRecLabel
//   eProjectLabelTemp         "QYLTEMP"nnnn    in memory          TRecLabel
//   eProjectLabelNotiz        "QYLABELN"       user labels        TRecLabelNotiz, 1016 + text
//   eProjectVorlageNotiz      "QYLABENV"       labels             TRecLabelNotiz
//   eProjectAuswertungNotiz   "QYDIPAN"        second award db    TRecLabelNotiz
//   eProjectProjectTemp       "QY6PRO"         in memory          TRecProject
//
// The log-book and import databases hold project records, and with them the
// passwords of online services in the clear: they are created readable by
// their owner only.

#include <QString>
#include <cstdint>
#include <memory>

#include "foundation/records/set_of.h"
#include "platform/hook.h"
#include "storage/table/datbase.h"

// The kinds of project record (the ordinals are stored and passed on).
enum enumProject : std::uint8_t {
  eProjectProject,
  eProjectProjectQy2,
  eProjectAuswertung,
  eProjectLabel,
  eProjectLabelVorlage,
  eProjectLabelVorlage2,
  eProjectLabelBsp,
  eProjectLabelTemp,
  eProjectLabelNotiz,
  eProjectVorlageNotiz,
  eProjectAuswertungNotiz,
  eProjectProjectTemp,
};
using enumsetProject = qy::SetOf<enumProject, eProjectProjectTemp + 1>;

namespace qy {

// The repair pass of the label records, which the binder runs when label
// tables open or close. By default it runs TdbProject::Korrektur on an
// object of the kind; tests install a stand-in.
class LabelRepair {
 public:
  virtual ~LabelRepair() = default;
  // Runs pass `pass` over every record of the label kind.
  virtual void repair(enumProject kind, std::uint8_t pass, enumTreiberTyp TreiberTyp) const;
};

}  // namespace qy

class ToDatProject : public ToDatBase {
 public:
  // Opens the table of every kind in the set, in the order "QY6PRO" (for
  // eProjectProject or eProjectProjectTemp; in memory when the set holds
  // eProjectProjectTemp), "QYPRO", "QYDIPA", "QYLABELS", "QYLABELV",
  // "QYLABELV2", "QYLABELB", "QYLTEMP"nnnn (Nr as four digits), "QYLABELN",
  // "QYLABENV", "QYDIPAN", and stops at the first that fails. SQLite opens
  // go into TreiberLocal. Opening "QYLABELS" repairs the labels once per run,
  // "QYLABELV" and "QYLABELB" repair their records at every open.
  bool Open(const enumsetProject& was, std::unique_ptr<TdbTreiber>& TreiberLocal, int Nr,
            enumTreiberTyp TreiberTyp);
  // Releases the table of every kind in the set: one use of the shared pair
  // (every use and the pair itself with closekomplett) and the caller's
  // SQLite driver. Nothing while storage of the type is not ready.
  void Close(const enumsetProject& was, bool closekomplett,
             std::unique_ptr<TdbTreiber>& TreiberLocal, enumTreiberTyp TreiberTyp);
  // The pair a record object of the kind works with: the caller's own for
  // SQLite, the table's shared pair otherwise; null when the pair holds no
  // driver of the type, and for a value above eProjectProjectTemp.
  // TestTreiber has no effect.
  TdbTreiber* GetDB(enumProject was, enumTreiberTyp TreiberTyp, TdbTreiber* TreiberLocal,
                    bool TestTreiber = false);
  // The table name of the kind; "QYLTEMP" without its number for
  // eProjectLabelTemp; empty above eProjectProjectTemp.
  static QString GetDatName(enumProject was);
  // The label repair: with eDBKorrekturStartImmer pass 1 for eProjectLabel
  // (once per run), eProjectLabelBsp and eProjectLabelVorlage; with
  // eDBKorrekturClose or eDBKorrekturUpdate pass 2 for eProjectLabel. A call
  // while a repair runs returns at once.
  void Korrektur(enumDBKorrektur eK, const enumsetProject& was, enumTreiberTyp TreiberTyp);

  // True while a repair started by Korrektur runs.
  bool inKorrektur = false;
  // Shared pairs of the tables, created on the first open of each.
  std::unique_ptr<TdbTreiber> dbTreiberProject;  // eProjectProject and eProjectProjectTemp
  std::unique_ptr<TdbTreiber> dbTreiberProjectQy2;
  std::unique_ptr<TdbTreiber> dbTreiberAuswertung;
  std::unique_ptr<TdbTreiber> dbTreiberAuswertungNotiz;
  std::unique_ptr<TdbTreiber> dbTreiberLabel;
  std::unique_ptr<TdbTreiber> dbTreiberLabelTemp;
  std::unique_ptr<TdbTreiber> dbTreiberLabelBsp;
  std::unique_ptr<TdbTreiber> dbTreiberLabelVorlage;
  std::unique_ptr<TdbTreiber> dbTreiberLabelVorlage2;
  std::unique_ptr<TdbTreiber> dbTreiberLabelNotiz;
  std::unique_ptr<TdbTreiber> dbTreiberVorlageNotiz;

 private:
  std::unique_ptr<TdbTreiber>* sharedPair(enumProject was);
  bool openTable(enumProject was, bool inMemory, std::unique_ptr<TdbTreiber>& TreiberLocal,
                 int Nr, enumTreiberTyp TreiberTyp);
  void afterOpen(enumProject was, enumTreiberTyp TreiberTyp);

  // The start-up repair of eProjectLabel has run in this run of the program.
  bool labelsRepaired_ = false;
};

// Created by the settings layer; nullptr outside it.
extern ToDatProject* oDatProject;

namespace qy {

// The definition of the kind's table; for eProjectLabelTemp without the
// number of its name, for eProjectProjectTemp that of "QY6PRO".
const TableDefinition& projectTableDefinition(enumProject was);

}  // namespace qy
