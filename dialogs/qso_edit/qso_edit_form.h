#pragma once
// How the controller of "QSO ändern" reaches its form and the prefix list.
// The window library installs a factory that builds the real form; until it
// does, the default form is never shown and nothing is stored. The prefix
// list's pick service is reached through PrefixPick, whose default picks
// nothing.

#include <QString>
#include <memory>

#include "platform/hook.h"

class TContestEingabeStd2Ctrl;
struct TContestEingabeStd2CtrlRec;

namespace qy {

// The modal result with which the form closes; every way of closing the
// shown dialog answers it.
inline constexpr int qsoEditClosed = 1;

class QsoEditForm {
 public:
  virtual ~QsoEditForm() = default;
  virtual void DatenInForm(const TContestEingabeStd2CtrlRec& R) = 0;
  virtual void DatenAusForm(TContestEingabeStd2CtrlRec& R) = 0;
  // Shows the form modally; its modal result.
  virtual int ShowTransparentModal() = 0;
};

class QsoEditFormFactory {
 public:
  virtual ~QsoEditFormFactory() = default;
  virtual std::unique_ptr<QsoEditForm> create(TContestEingabeStd2Ctrl& ctrl);
};

// Picks an entity from the prefix list (modal, in pick mode, without a
// locator). Default: nothing is picked.
class PrefixPick {
 public:
  virtual ~PrefixPick() = default;
  // The picked record's DXCC prefix; empty when nothing was picked. The
  // pick starts on the entity aktuell when there is one.
  virtual QString HoleDXCC(const QString& aktuell) {
    (void)aktuell;
    return {};
  }
};

}  // namespace qy
