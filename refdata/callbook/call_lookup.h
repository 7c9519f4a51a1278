#pragma once
// TdbCall, the callsign table object that the rest of the program creates
// whenever it needs the callsign database. A caller creates it for one kind
// (eCallHG call list, eCallCB call book, eCallCBNotiz notes), looks a call
// up with FindeCall, then reads fields, or sets fields and stores them with
// Change when the call was found, or Clear, SetCall, set fields and Add when
// it was not:
//
//   TdbCall book(eCallCB);
//   if (!book.FindeCall(call, false)) {
//     book.Clear();
//     book.SetCall(call);
//   }
//   book.SetDOK(dok);
//   found ? book.Change(eDBChangeStd) : book.Add(eDBAddStd);
//
// A record without call sign is never stored.

#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "refdata/callbook/call_record_object.h"

namespace qy {
class SqlDatabase;

// TdbCall's last lookup: the call, its answer, the state of the database
// and the driver's row it met, and the current record it left. It stands
// outside the class because a nested struct with member initialisers is not
// yet default-constructible where the class declares its optional member.
struct LastCallLookup {
  QString call;
  bool found = false;
  std::weak_ptr<SqlDatabase> database;
  quint64 generation = 0;
  quint64 state = 0;
  int row = 0;
  std::vector<std::byte> record;
};
}  // namespace qy

class TdbCall : public TdbCallBase {
 public:
  // flush is the flush mode of the object's writes; Version is not used.
  explicit TdbCall(enumCall aTyp, enumTreiberTyp TreiberTyp = eTreiberSQLite,
                   enumDBFlushMode flush = eDBFlushNein, const QString& Version = QString());

  // Positions on the record of the call sign s, reloading both buffers; in
  // SQLite the call compares without regard to case, in ISAM the key is s
  // padded or cut to 10 characters in upper case. An empty s clears the
  // driver's work record and answers false. CacheErlaubt has no effect.
  //
  // In SQLite a lookup of the call the last one looked up is answered from
  // that one, putting back the records it left, while the database has not
  // changed and the object has neither moved nor written since.
  bool FindeCall(const QString& s, bool CacheErlaubt = true);
  // Positions on the first record whose call is not below s.
  bool SearchCall(const QString& s, enumDBSearch gleich);
  // Positions on the first call-list record whose birthday key ("ddmm") is
  // not below s; false at once for every kind but eCallHG.
  bool SearchGebDatum(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich);

  // Refused (false, nothing written) without a driver pair or when the
  // edited record has no call sign; the writes use the object's flush mode.
  bool Add(enumDBAddTyp Fast) override;
  bool Change(enumDBChangeTyp Fast) override;

  // Copies the edited call-list record of another call-list object (kinds
  // eCallHG and eCallHGUpd on both sides) into this one; eDBcopyAdd clears
  // this object first and adds the record (fast with schnell), eDBcopyChange
  // writes it over the current one, any other wie only copies. False for
  // another kind on either side.
  bool copyFrom(TdbBase* d, enumDBcopyWie wie, bool schnell);
  bool FindeAutore(int) { return false; }

  // The repair step after an update of the call data: in the call list
  // (eCallHG) and the call book (eCallCB) the DOK "P56" and the DIG member
  // number "EPC" are cleared wherever more than 30 records carry them, at
  // most 5000 records per value and pass; other kinds are left alone.
  void Korrektur();

  enumDBFlushMode flush;

 protected:
  void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;

 private:
  // One pass of the repair step: the DOK (dok) or the DIG number.
  void clearRepairValue(bool dok);

  using LastLookup = qy::LastCallLookup;
  bool answersAgain(const LastLookup& last, const QString& s,
                    const std::shared_ptr<qy::SqlDatabase>& database, quint64 state);
  std::optional<LastLookup> last_;
  bool looking_ = false;
};
