// Filling the received exchange of the contact being typed from the call
// tables and the member lists.

#include <optional>

#include "contest/checks/call_checks.h"
#include "contest/checks/dok_checks.h"
#include "contest/records/exchange_numbers.h"
#include "contest/log/cont_log_alle.h"
#include "contest/log/member_list.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "refdata/callbook/call_lookup.h"
#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/db_prefix.h"

namespace {

namespace mt = qy::multiTyp;

using CallField = QString (TdbCallBase::*)() const;

// The call book and the call list of one call: each table is searched once,
// when a field is first asked of it, and stays on the call's record for the
// fields asked after.
class CallTables {
 public:
  // Holds references only, so the tables and the base call must outlive this object.
  CallTables(TdbCall& book, TdbCall& list, const QString& baseCall)
      : book_(book), list_(list), call_(baseCall) {}

  // The field of the call book, or of the call list when the book has none.
  QString field(CallField field) {
    // An empty field counts like a missing call: the call list is asked even when the book knows
    // the call but has nothing in this field.
    const QString value = fromBook(field);
    return value.isEmpty() ? fromList(field) : value;
  }
  QString fromBook(CallField field) {
    // No value means not searched yet; a failed search is kept as false and not repeated. The
    // later reads rely on the table still standing on this call's record, so nothing else may
    // search it in between.
    if (!inBook_) inBook_ = book_.FindeCall(call_, false);
    return *inBook_ ? (book_.*field)() : QString();
  }
  QString fromList(CallField field) {
    if (!inList_) inList_ = list_.FindeCall(call_, false);
    return *inList_ ? (list_.*field)() : QString();
  }

 private:
  TdbCall& book_;
  TdbCall& list_;
  const QString& call_;
  std::optional<bool> inBook_;
  std::optional<bool> inList_;
};

// A member number of the MF list as it is entered: "MF" in front of a
// number; "MF" and "MF0" alone are none.
QString mfNumber(QString value) {
  // "123" becomes "MF123" and "MF123" stays, while "0" becomes "MF0" and so ends up empty.
  value = value.trimmed();
  if (!value.isEmpty() && value[0].isDigit()) value.prepend(u"MF");
  return value == u"MF" || value == u"MF0" ? QString() : value;
}

// A member list value; texts holding "OP" stand for no number.
QString memberValue(const QString& value) { return value.contains(u"OP") ? QString() : value; }

}  // namespace

// Splits the received report into its four parts, replaces the one that holds this kind and joins
// them again. If no part holds the kind the parts stay as they were, but the second call field is
// still written when alsCall2 is set.
void TContLogAlle::SetzeWertInRST(const TContestRec& ContestRec, TdbContest* dbContestKopf,
                                  TdbContest* dbContestQSO, const QString& found, std::int32_t kind,
                                  bool alsCall2) {
  // A zone or member number from the tables in the form the contact stores.
  const QString wert = qy::storedNumber(QChar(qy::contestType(dbContestKopf)), kind, found, dbContestQSO->clCALL());
  QString s1, s2, s3, s4;
  ZerlegeRST(dbContestQSO->clRSTr(), s1, s2, s3, s4);
  // The first matching part wins, and in type 87 the value goes into the second part whatever its
  // kind.
  if (kind == ContestRec.ZweitRSTr || qy::contestType(dbContestKopf) == 87)
    s2 = wert;
  else if (kind == ContestRec.DrittRSTr)
    s3 = wert;
  else if (kind == ContestRec.ViertRSTr)
    s4 = wert;
  dbContestQSO->setclRSTr(ErstelleRST(s1, s2, s3, s4));
  if (alsCall2) dbContestQSO->setclCall2(wert);
  const bool dokField = ContestRec.ZweitRSTr == 4 || ContestRec.DrittRSTr == 4 || ContestRec.ViertRSTr == 4;
  // A DOK already on the contact is not overwritten. "B12" is stored with the letter B; a value
  // without a district letter, such as "NM", gets a null character.
  if (kind == 4 && dokField && dbContestQSO->clDOK().isEmpty()) {
    const QString letter = qy::districtLetter(wert, ContestRec.MultiSet);
    dbContestQSO->setclDOK(wert, letter.isEmpty() ? QChar(0) : letter[0]);
  }
}

// Goes through the kinds of the received exchange one after the other and enters what the call
// book, the call list, the prefix data or a member list gives for the call. Later steps may
// replace what earlier ones entered, so their order matters. aLoc returns the locator found in the
// tables, or empty.
void TContLogAlle::TrageDOKEin(PContestRec ContestRec, TdbContest* dbContestKopf, TdbContest* dbContestQSO,
                               QString& aLoc, const QString& manuellloc, bool enamemanuell, bool eqthmanuell) {
  const TContestRec& r = *ContestRec;
  const char16_t typ = char16_t(qy::contestType(dbContestKopf));
  const QString call = dbContestQSO->clCALL();
  const QString baseCall = oPrefix->CallAusCall(call, false, nullptr);
  CallTables tables(*dbCallCBintern, *dbCallHGintern, baseCall);
  const auto received = [&r](std::int32_t kind) {
    return r.ZweitRSTr == kind || r.DrittRSTr == kind || r.ViertRSTr == kind;
  };
  // Leaves out the fourth part, so a kind standing only there is not filled by the steps that ask
  // this.
  const auto receivedFirst = [&r](std::int32_t kind) { return r.ZweitRSTr == kind || r.DrittRSTr == kind; };
  // An empty value ends here, so a failed lookup does not wipe a part that is already filled.
  const auto set = [&](const QString& wert, std::int32_t kind, bool alsCall2 = false) {
    if (!wert.isEmpty()) SetzeWertInRST(r, dbContestKopf, dbContestQSO, wert, kind, alsCall2);
  };
  // The list must be loaded under its number before the search and the column read use that
  // number. The search takes the call as typed, not the base call.
  const auto member = [&](const QString& file, int nr, int column) {
    LadeMitgliederliste(file, nr);
    return MitgliederlistenSpalte(column, SucheInMitgliederliste(file, call, nr), nr);
  };

  aLoc.clear();
  if ((IstDLCall(call, dbContestKopf) && (received(mt::dok) || received(mt::district))) || typ == 87) {
    QString dok = tables.field(&TdbCallBase::DOK);
    // In these types a table value that dokOkAlle rejects is dropped: in 16 and 122 a German DOK
    // such as "B12" is no canton and leaves the part unfilled.
    if ((typ == 16 || typ == 33 || typ == 122) && !DOKokalle(dok, dbContestKopf)) dok.clear();
    set(dok, mt::dok);
  }
  // A locator typed by hand stops the lookup, and aLoc then stays empty.
  if (manuellloc.isEmpty()) {
    aLoc = tables.field(&TdbCallBase::Loc);
    // Both forms are offered and each lands only in a part of its own kind: from "JO62QM" a
    // six-character part gets the whole text, a four-character part "JO62".
    if ((received(mt::locator4) || received(mt::locator6)) && !aLoc.isEmpty()) {
      set(aLoc, mt::locator6);
      set(aLoc.left(4), mt::locator4);
    } else if (!aLoc.isEmpty()) {
      // The exchange has no locator part, so the locator goes to the contact's own field and not
      // into the report.
      dbContestQSO->setclLOC(aLoc);
    }
  }
  if (receivedFirst(mt::area)) set(tables.fromBook(&TdbCallBase::DOK), mt::area);
  if (receivedFirst(mt::ldk)) set(tables.field(&TdbCallBase::LDK), mt::ldk);
  if (receivedFirst(mt::name) && !enamemanuell)
    set(tables.field(&TdbCallBase::Name), mt::name);
  if (receivedFirst(mt::qth) && !eqthmanuell) set(tables.fromBook(&TdbCallBase::QTH), mt::qth);
  if ((r.ZweitRSTr == mt::memberOrZone && (typ == 55 || typ == 102)) ||
      (r.DrittRSTr == mt::memberOrZone && typ == 102)) {
    // Type 55 takes the DIG number, type 102 the AGCW number; only 102 may have it in the third
    // part.
    const CallField number = typ == 55 ? &TdbCallBase::DIG : &TdbCallBase::AGCW;
    set(tables.field(number), mt::memberOrZone, true);
  }

  const std::int32_t zweit = r.ZweitRSTr;
  if (zweit == mt::clubNumber && typ == 105) {
    // The tables are asked one by one because field() would stop at a book entry "MF0", which is
    // not empty but stands for no number.
    QString mf = mfNumber(tables.fromBook(&TdbCallBase::MF));
    if (mf.isEmpty()) mf = mfNumber(tables.fromList(&TdbCallBase::MF));
    set(mf, mt::clubNumber, true);
  }
  if ((zweit == mt::clubNumber && typ == 7) || (zweit == mt::memberOrZone && typ == 2)) {
    const bool found = dbprefixintern->FindePrefixHeute(call, false, nullptr, nullptr, nullptr, 0) == 0;
    // Type 7 receives the ITU zone, type 2 the WAZ zone; an unknown prefix enters nothing.
    if (found) set(typ == 7 ? dbprefixintern->ITU() : dbprefixintern->WAZ(), zweit, true);
  }
  if (zweit == mt::clubNumber && typ == 107)
    set(memberValue(member(QStringLiteral("qcwa.csv"), 1, 3)), mt::clubNumber, true);
  if (zweit == mt::memberOrZone && typ == 110)
    set(memberValue(member(QStringLiteral("ibfd.csv"), 1, 3)), mt::memberOrZone, true);
  if (zweit == mt::freeText && typ == 54) {
    // A station without a usable number in the list is entered as "NM", so this part is always
    // given a value.
    const QString value = memberValue(member(QStringLiteral("hsc.csv"), 1, 2));
    set(value.isEmpty() ? QStringLiteral("NM") : value, mt::freeText);
  }
  if (typ == 118) {
    if (zweit == mt::clubNumber) set(member(QStringLiteral("mrr.csv"), 1, 2), mt::clubNumber);
    if (r.DrittRSTr == mt::freeText) set(member(QStringLiteral("mrr-rig.csv"), 2, 2), mt::freeText);
  }
  // Runs after the table lookup for the same contest type, so a number from this list replaces the
  // one entered above. The search goes by base call in column 2, and a negative line means no
  // entry.
  if (zweit == mt::clubNumber && typ == 105) {
    LadeMitgliederliste(QStringLiteral("naval.csv"), 1);
    const qy::MemberList& naval = **mitgliederliste(1);
    const int line = naval.find(2, baseCall);
    if (line >= 0) set(QStringLiteral("MF") + naval.column(1, line), mt::clubNumber);
  }
  if (zweit == mt::clubNumber && typ == 112) {
    LadeMitgliederliste(QStringLiteral("dsw.csv"), 1);
    const int line = SucheInMitgliederliste(QStringLiteral("dsw.csv"), call, 1);
    set(MitgliederlistenSpalte(3, line, 1), mt::clubNumber);
    const QString name = MitgliederlistenSpalte(2, line, 1);
    // Written only for a station found with a name, so a missing entry does not blank the name on
    // the contact.
    if (line >= 0 && !name.isEmpty()) dbContestQSO->setclName(name);
  }
}
