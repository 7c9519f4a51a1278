#pragma once
// The verdict of the full road on a log's contacts: the same contacts, in
// the order of time with their numbers, without duplicate marks,
// multiplier columns and points, stored in a fresh log of the same
// contest and header, and counted there by the program's own full
// recount (renumbering with every contact judged anew, the counts of all
// bands, the header). What that log then holds and shows is what every
// shorter road must leave.

#include <QChar>
#include <QString>
#include <cstdint>
#include <memory>

#include "contest/rules/contest_fkt.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "storage/table/table_transaction.h"
#include "tests/dialogs/configuration_fixture.h"
#include "tests/logwindow/log_figures.h"
#include "tests/logwindow/log_model_fixture.h"
#include "tests/logwindow/road_driver.h"

namespace qy::test {

using namespace Qt::StringLiterals;

class FullRecount {
 public:
  // module: the facade, standing on the log `log`, whose header the fresh
  // log copies; view: the window side of the recount's model.
  FullRecount(ModuleDouble& module, ContestLogView& view, std::int32_t log);

  // The figures of the full recount of the log's contacts as they are now,
  // the score panel on `band` and `mode`. The facade stands on the log
  // again afterwards.
  LogFigures figures(QChar band, const QString& mode);
  // The fresh log, as the last recount left it.
  std::int32_t log() const { return fresh_; }

 private:
  // The log's contacts, unmarked, into the fresh log; its counts zero.
  void copyContacts();

  ModuleDouble& module_;
  ContestLogView& view_;
  std::int32_t log_ = 0;
  std::int32_t fresh_ = 0;
};

// ---- Definitions

namespace detail {

// The counts a recount writes, zero.
inline void clearCounts(TContestKopf& k) {
  std::fill(std::begin(k.wagKopf1), std::end(k.wagKopf1), 0);
  std::fill(std::begin(k.wagKopf2), std::end(k.wagKopf2), 0);
  std::fill(std::begin(k.zcmultiKopf1), std::end(k.zcmultiKopf1), 0);
  std::fill(std::begin(k.zcmultiKopf2), std::end(k.zcmultiKopf2), 0);
  k.wagKopf1_6_1 = k.wagKopf1_6_2 = k.wagKopf1_7_1 = k.wagKopf1_7_2 = 0;
  k.wagKopf2_6 = k.wagKopf2_7 = 0;
  k.zcmultiKopf1_6 = k.zcmultiKopf2_6 = k.zcmultiKopf1_7 = k.zcmultiKopf2_7 = 0;
}
inline void clearCounts(TContestKopfZus& z) {
  for (auto* a : {&z.datzusQSO, &z.datzusMulti, &z.datzusPunkte}) std::fill(std::begin(*a), std::end(*a), 0);
  for (auto* a : {&z.datzuscmulti1, &z.datzuscmulti2, &z.datzuscmulti3}) std::fill(std::begin(*a), std::end(*a), 0);
}

}  // namespace detail

inline FullRecount::FullRecount(ModuleDouble& module, ContestLogView& view, std::int32_t log)
    : module_(module), view_(view), log_(log) {
  TdbContest kopfTable(eContestKopf, 0);
  EXPECT_TRUE(kopfTable.FindeNr(log));
  TContestKopf k = kopfTable.getRecKopf();
  k.Nummer = 0;
  setShortText(k.Name, u"Nachzählung"_s);
  kopfTable.Clear();
  kopfTable.setRec(k);
  EXPECT_TRUE(kopfTable.Add());
  fresh_ = kopfTable.getRecKopf().Nummer;
  TdbContest zusTable(eContestKopfZus, 0);
  auto z = std::make_unique<TContestKopfZus>(zusTable.FindeNr(log) ? zusTable.getRecKopfZus() : TContestKopfZus{});
  z->Nummer = fresh_;
  zusTable.Clear();
  zusTable.setRec(*z);
  EXPECT_TRUE(zusTable.Add());
}

inline void FullRecount::copyContacts() {
  TdbContest kopfTable(eContestKopf, 0);
  TdbContest zusTable(eContestKopfZus, 0);
  const enumContest kind = module_.kopf.GetQSOTyp();
  TdbContest source(kind, log_);
  TdbContest target(kind, fresh_);
  // One write of the whole copy.
  TableTransaction transaction({&kopfTable, &zusTable, &target});
  ASSERT_FALSE(transaction.failed()) << transaction.failure().toStdString();
  ASSERT_TRUE(kopfTable.FindeNr(fresh_));
  TContestKopf k = kopfTable.getRecKopf();
  detail::clearCounts(k);
  kopfTable.setRec(k);
  EXPECT_TRUE(kopfTable.Change(eDBChangeStd));
  ASSERT_TRUE(zusTable.FindeNr(fresh_));
  auto z = std::make_unique<TContestKopfZus>(zusTable.getRecKopfZus());
  detail::clearCounts(*z);
  zusTable.setRec(*z);
  EXPECT_TRUE(zusTable.Change(eDBChangeStd));

  target.LeereTabelle(false);
  addUnmarked(source, keyDatumZeit, target);
  EXPECT_TRUE(transaction.commit()) << transaction.failure().toStdString();
}

inline LogFigures FullRecount::figures(QChar band, const QString& mode) {
  const TContestRec rules = module_.rec;
  copyContacts();
  module_.kopf.FindeNr(fresh_);
  if (!module_.zus.FindeNr(fresh_)) module_.zus.Clear();
  const TContestKopf k = module_.kopf.getRecKopf();
  oContestFkt->InitContestRec(module_.rec, module_.kopf, QChar(char16_t(static_cast<unsigned char>(k.typ))), false, 1);
  LogFigures f;
  f.panel = RoadDriver::fullRecount(view_, band, mode);
  f.contacts = storedContacts(fresh_, module_.kopf.GetQSOTyp());
  f.header = headerCounts(fresh_);
  module_.kopf.FindeNr(log_);
  if (!module_.zus.FindeNr(log_)) module_.zus.Clear();
  module_.rec = rules;
  return f;
}

}  // namespace qy::test
