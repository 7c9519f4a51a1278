#pragma once
// How a choice group (one prefix standing for several entities) is settled
// when the call lookup lands on it. The window layer installs the dialog
// that asks the operator; until it does, and whenever the dialog switch
// oPrefix->GlobPrefixMenue is off, the group's default member is taken.

#include <QString>

#include "platform/hook.h"

class TdbPrefix;

namespace qy {

class PrefixChoice {
 public:
  virtual ~PrefixChoice() = default;
  // Settles the group of db's current record: true when a member was taken
  // (db's current record holds it). A choice that takes none empties db's
  // current record. aCall, aName, aQTH and aDXCC are the contact's ("" when
  // there is none); Datum the day of the lookup, ohneDatum true when that is
  // today because no date was given.
  virtual bool ZeigePrefAuswahl(TdbPrefix& db, const QString& aCall, const QString& aName,
                                const QString& aQTH, const QString& aDXCC, int Datum,
                                bool ohneDatum) = 0;
};

// The default member of the group of db's current record: the member
// marked "-", else the one marked "1", else the first record from the
// group's prefix on. Answers false: nobody chose.
bool takeDefaultMember(TdbPrefix& db);

// Sets the dialog switch for its lifetime and restores it on every way out.
class ChoiceSwitch {
 public:
  explicit ChoiceSwitch(bool on);
  ~ChoiceSwitch();
  ChoiceSwitch(const ChoiceSwitch&) = delete;
  ChoiceSwitch& operator=(const ChoiceSwitch&) = delete;

 private:
  bool saved_;
};

}  // namespace qy
