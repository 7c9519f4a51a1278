// The checks of the contest log object on the call, DOK, district and US
// state of a contact, its distance and the name and QTH of the call tables.

#include <cmath>

#include "contest/checks/call_checks.h"
#include "contest/checks/dok_checks.h"
#include "contest/records/eu_members.h"
#include "contest/log/cont_log_alle.h"
#include "contest/tables/db_contest.h"
#include "foundation/strings/vqstrings.h"
#include "refdata/callbook/call_lookup.h"
#include "refdata/locator/locator.h"
#include "refdata/prefix/call_analyser.h"
#include "settings/setups.h"

namespace {

// The district and call checks take the contest type as a character, so the number is converted
// here once for the wrappers below.
QChar contestTyp(TdbContest* dbContestKopf) {
  return QChar(char16_t(qy::contestType(dbContestKopf)));
}

}  // namespace

// The form is judged on the base call, after outer blanks are removed.
std::uint8_t TContLogAlle::Callok(const QString& s) {
  return qy::callForm(oPrefix->CallAusCall(s.trimmed(), false, nullptr));
}

bool TContLogAlle::IstDLCall(const QString& s, TdbContest* dbContestKopf) {
  return qy::isGermanCall(s, contestTyp(dbContestKopf));
}

bool TContLogAlle::IstEuropaeischeUnion(const QString& dxcc, bool max) { return qy::isEuropeanUnion(dxcc, max); }

bool TContLogAlle::DOKok(const QString& s, TdbContest* dbContestKopf) {
  return qy::dokOk(s, contestTyp(dbContestKopf));
}

// Unlike DOKok this applies the general rule in type 72 too, where DOKok expects a Holyland area
// reference.
bool TContLogAlle::DOKokalle(const QString& s, TdbContest* dbContestKopf) {
  return qy::dokOkAlle(s, contestTyp(dbContestKopf));
}

bool TContLogAlle::dokokholyland(const QString& s) { return qy::dokOkHolyland(s); }

QString TContLogAlle::GetDistriktBuchstabe(const QString& s, const TContestRec& Contestrec) {
  return qy::districtLetter(s, Contestrec.MultiSet);
}

QString TContLogAlle::USStaatok(const QString& s) {
  QString code;
  // A result of 0 from strTest means that no state matched; the caller then gets an empty text.
  return oStrings->strTest(eStrUSStaat, s, code) != 0 ? code : QString();
}

// Distance from the station's own locator to Loc, rounded to a whole number: 412.6 gives 413. A
// failed calculation and a result that is not finite both give 0, so callers cannot tell these
// from a distance of zero.
std::int32_t TContLogAlle::GetContEntf(const QString& Loc, TdbContest*) {
  double entf = 0;
  double beam = 0;
  if (!oLocator->LocLoc2Entf(oSetups->getEigDaten()->EigLoc, Loc, entf, beam, QString())) return 0;
  return std::isfinite(entf) ? std::int32_t(std::nearbyint(entf)) : 0;
}

// Both results are cleared first, so a call in neither table returns empty texts and not the
// values of the call before.
void TContLogAlle::GetNameQTH(const QString& call, QString& wagcallname, QString& wagcallqth) {
  wagcallname.clear();
  wagcallqth.clear();
  const QString baseCall = oPrefix->CallAusCall(call, false, nullptr);
  const bool inBook = dbCallCBintern->FindeCall(baseCall, false);
  if (inBook) {
    wagcallname = dbCallCBintern->Name();
    wagcallqth = dbCallCBintern->QTH();
  }
  // The call list is asked when the book lacks the call or has no name for it. Name and QTH are
  // then both taken from the list, replacing a QTH from the book; a missing QTH alone does not
  // lead here.
  if ((!inBook || wagcallname.isEmpty()) && dbCallHGintern->FindeCall(baseCall, false)) {
    wagcallname = dbCallHGintern->Name();
    wagcallqth = dbCallHGintern->QTH();
  }
}
