// The runs over the whole log, which the judge makes: the counts per band
// into the contest header, and the full road that judges every contact
// again in time order.

#include "contest/log/log_judge.h"
#include "foundation/progress_window.h"
#include "logwindow/model/contest_log_model.h"

namespace qy {

using namespace Qt::StringLiterals;

void ContestLogModel::BerechneAlleMultiesUndAnzQSO() {
  trace(u"TContestLogStd.BerechneAlleMultiesUndAnzQSO in"_s);
  {
    const auto progress = Hook<ProgressWindows>::get().Init({QString(), u"Neuberechnung"_s, 500, false, false, false});
    progress->Execute();
    judge().close();
  }
  trace(u"TContestLogStd.BerechneAlleMultiesUndAnzQSO out"_s);
}

bool ContestLogModel::NeuNummerierung(bool erzwingen, bool /*cmultianpassen*/) {
  trace(u"TContestLogStd.NeuNummerierung in"_s);
  NimmNeuMultiesZurueck();
  for (TMultiItem& item : *multipliers_.Multies) item = TMultiItem{};
  multipliers_.listsFor.clear();
  multipliers_.MultiesInitialisiert = false;
  const bool ok = erzwingen ? judge().recount() : judge().open();
  trace(u"TContestLogStd.NeuNummerierung out"_s);
  return ok;
}

}  // namespace qy
