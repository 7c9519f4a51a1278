#pragma once
// The contest module's facade as the main window sees it: it holds the
// current contest for the whole run (its rule record, the two header table
// objects positioned on it, the import file's name, the start mode chosen
// last) and opens the configuration dialog and the contest log window,
// which live in later folders. The facade (TQYModulContestFkt) installs
// itself as qy::Hook<ContestModule>; the main window and its list
// controller reach it through installed().
//
// The two table objects are created by the contest list controller when it
// starts (or by SetAktContest when still missing) and freed by the
// controller; the facade only holds them.

#include <QChar>
#include <QString>
#include <cstdint>
#include <memory>

#include "contest/records/contest_rec.h"
#include "contest/tables/db_contest.h"
#include "platform/hook.h"

class TvqForm;

namespace qy {

class ContestModule {
 public:
  virtual ~ContestModule() = default;

  // Makes contest number Nr current: both table objects (created when
  // missing) are positioned on it, a table object that does not find it is
  // cleared; AktContestRec becomes a copy of contestRec, which may be
  // AktContestRec itself.
  void SetAktContest(int Nr, const TContestRec& contestRec);
  // Opens the contest log window modally over VonForm for the current
  // header, unless that header's contest type is "0".
  virtual void ZeigeContLog(TvqForm* VonForm) = 0;
  // Runs the configuration dialog for a new (ewie 0) or a changed (1) log
  // of ContestTyp: the reference of the saved header, 0 when cancelled and
  // for type "0" (no dialog then).
  virtual int ZeigeKonfigurationsfensterConteste(QChar ContestTyp, std::uint8_t ewie, bool ende) = 0;

  // The number of the current header (0 without one).
  int aktKopfNummer() const { return aktdbContestKopf ? aktdbContestKopf->getRecKopf().Nummer : 0; }

  int aktcontestnr = 0;
  std::uint8_t startmitlive = 0;
  TContestRec AktContestRec;
  std::unique_ptr<TdbContest> aktdbContestKopf;
  std::unique_ptr<TdbContest> aktdbContestKopfZus;
  // Full name of a log file chosen for import, with its case as chosen
  // (the name upper-cased would name no file on a case-sensitive file
  // system); empty when none.
  QString ImportDateiname;
  // Last place of the log window's evaluations window, kept for the run.
  int posauswx = 0, posauswy = 0, posauswwidth = 0, posauswheight = 0;
};

}  // namespace qy
