#pragma once
// ToDatContest, the binder of the contest tables (oDatContest): for each
// kind of enumContest it knows the table's name, database group, record
// size, keys and SQLite columns, and it opens and closes the kind's table
// for a table object (TdbContestBase). On SQLite every object keeps a driver
// of its own (its TreiberLocal); the shared pair of a kind only stands for
// the table.
//
//   "QYKK"             eContestKopf        TContestKopf, 379 bytes
//   "QYKZ"             eContestKopfZus     TContestKopfZus, 11,608 bytes
//   "QYLK" + log no.   eContestQSO         TContLog, 216 bytes
//                      eContestQSOVar      TContLogVar, 23..2,023 bytes
//   "QYLKTEMP"         eContestQSOTemp     TContLog, in memory
//                      eContestQSOVarTemp  TContLogVar, in memory
//   "QYLKJUDGE(V)"     eContestQSO(Var)    the scratch log (qy::scratchLog),
//                                          in memory
//   "QYLKVOR" + log no. eContestQSO(Var)   the log's contacts before one
//                                          (qy::madeBeforeLog), a view
//   "KLMK" + number    eContestQSO99       TContLog99, 215 bytes
//
// The log number is written with four digits, zero-filled. Headers, header
// extras and the logs' QSO tables live in "usercontest.db" in the contest
// folder, the import tables in "userimport.db" in the import folder. The
// fixed and the tagged QSO table of one log have the same name: a log uses
// one of them, as its header's QSOStruktur says.

#include <QString>
#include <memory>

#include "contest/records/enum_contest.h"
#include "storage/table/datbase.h"

class ToDatContest : public ToDatBase {
 public:
  // Opens the table of every kind in was for log number Nr, in the order
  // eContestKopf, eContestKopfZus, eContestQSO, eContestQSOVar,
  // eContestQSOTemp, eContestQSOVarTemp, eContestQSO99; the first that fails
  // ends the open with false and the ones after it are not tried.
  bool Open(const enumsetContest& was, int Nr, std::unique_ptr<TdbTreiber>& TreiberLocal,
            enumTreiberTyp TreiberTyp);
  // Releases the table of every kind in was for one object, in the same
  // order; with closekomplett also the shared pairs.
  void Close(const enumsetContest& was, bool closekomplett,
             std::unique_ptr<TdbTreiber>& TreiberLocal, enumTreiberTyp TreiberTyp);
  // The pair an object of the kind works on: its own for SQLite, the kind's
  // shared one otherwise; null when that pair holds no driver of the type.
  TdbTreiber* GetDB(enumContest was, enumTreiberTyp TreiberTyp, TdbTreiber* TreiberLocal);
  // "QYKK" for the headers, "QYKZ" for the header extras, empty for the
  // QSO kinds (whose names depend on the log).
  static QString GetDatName(enumContest was);

  std::unique_ptr<TdbTreiber> dbTreiberContestKopf;
  std::unique_ptr<TdbTreiber> dbTreiberContestKopfZus;
  std::unique_ptr<TdbTreiber> dbTreiberContLog;
  std::unique_ptr<TdbTreiber> dbTreiberContLogVar;
  std::unique_ptr<TdbTreiber> dbTreiberContLogTemp;
  std::unique_ptr<TdbTreiber> dbTreiberContLogVarTemp;
  std::unique_ptr<TdbTreiber> dbTreiberContLog99;

 private:
  // The shared pair of the kind; null for a value outside enumContest.
  std::unique_ptr<TdbTreiber>* shared(enumContest kind);
  // After a kind's ISAM file was opened now: the number field "Nummer" of
  // the record buffer is the auto key of the headers (key 3), of the fixed
  // and the import QSOs (key 4) and of the temporary fixed QSOs (key 1);
  // every fixed kind writes through.
  void startIsamTable(enumContest kind);
};

// Created by the contest layer; nullptr outside it.
extern ToDatContest* oDatContest;

namespace qy {

// The table of the kind for log number Nr (ignored by the header, extra and
// temporary kinds); null for a value outside enumContest.
std::unique_ptr<TableDefinition> contestTableDefinition(enumContest kind, int Nr);

// The sort keys of the kind: key k is entry k-1.
QList<TRecKey> contestKeys(enumContest kind);

// The table name of the kind for log number Nr: "QYLK0007" for the QSOs of
// log 7, "KLMK0012" for import 12.
QString contestTableName(enumContest kind, int Nr);

// The log number of a scratch log: a QSO table with a log's layout and keys
// in the in-memory database of the run, named "QYLKJUDGE" (fixed records)
// or "QYLKJUDGEV" (tagged ones), names no log's table has. The judge keeps
// earlier contacts there to judge a contact on them.
inline constexpr int scratchLog = -1;
bool isScratchLog(enumContest kind, int Nr);

// The log number of the contacts of log `log` made before the contact the
// full road judges: a view of the log's table in the temporary schema of
// the log's database, named "QYLKVOR" and the log's number, which the judge
// makes and moves on from contact to contact (qy::LogJudge).
inline constexpr int madeBeforeLog(int log) { return -2 - log; }
bool isMadeBeforeLog(enumContest kind, int Nr);

// The folder of the kind's table (and of its database): the contest, the
// temporary or the import folder of the settings, each with a trailing "/";
// empty (the data folder) without settings.
QString contestTableFolder(enumContest kind);

}  // namespace qy
