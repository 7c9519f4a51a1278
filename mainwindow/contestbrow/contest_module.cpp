/*
 * Switches the program to another contest by positioning both header tables on its number and
 * taking over its rule record.
 */
#include "mainwindow/contestbrow/contest_module.h"

#include "foundation/program_hooks.h"

namespace qy {

void ContestModule::SetAktContest(int Nr, const TContestRec& contestRec) {
  traceLine(QStringLiteral("TQYModulContestFkt.SetAktContest in (Nr:%1)").arg(Nr));
  if (!aktdbContestKopf) aktdbContestKopf = std::make_unique<TdbContest>(eContestKopf, 0);
  if (!aktdbContestKopfZus) aktdbContestKopfZus = std::make_unique<TdbContest>(eContestKopfZus, 0);
  aktcontestnr = Nr;
  // A table that lacks the number is cleared, so it does not keep the previous contest's record.
  for (TdbContest* table : {aktdbContestKopf.get(), aktdbContestKopfZus.get()})
    if (!table->FindeNr(Nr)) table->Clear();
  // Copied first: contestRec may be AktContestRec itself.
  const TContestRec copy = contestRec;
  AktContestRec = copy;
  traceLine(QStringLiteral("TQYModulContestFkt.SetAktContest out (Nr:%1)").arg(Nr));
}

}  // namespace qy
