/*
 * Finds the caption of the district field for a call: the call is cut to its base call, looked up
 * in a prefix table opened just for this, and the entity found selects the caption. A guard object
 * holds the global dialog switch at false meanwhile and puts the former value back when the
 * function is left.
 */
#include "contest/checks/dok_checks.h"

#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/db_prefix.h"

namespace qy {
namespace {

// Keeps the choice dialog of the prefix lookup shut while it lives.
class PrefixMenueOff {
 public:
  PrefixMenueOff() : saved_(oPrefix->GlobPrefixMenue) { oPrefix->GlobPrefixMenue = false; }
  ~PrefixMenueOff() { oPrefix->GlobPrefixMenue = saved_; }
  // A copy would write the saved value back a second time.
  PrefixMenueOff(const PrefixMenueOff&) = delete;
  PrefixMenueOff& operator=(const PrefixMenueOff&) = delete;

 private:
  bool saved_;
};

}  // namespace

QString dokBezeichnungForCall(const QString& call) {
  const PrefixMenueOff menueOff;
  TdbPrefix prefix(ePrefix, eTreiberSQLite);
  const QString baseCall = oPrefix->CallAusCall(call, false, nullptr);
  const bool found = prefix.FindePrefixHeute(baseCall, false, nullptr, nullptr, nullptr, 0) == 0;
  return dokBezeichnung(found ? prefix.DXCC() : QString());
}

}  // namespace qy
