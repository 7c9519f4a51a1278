// Which values may count as multipliers: the DOK, district and call lists
// of the rule record, the keyword in the received exchange, the extra
// worth of a new multiplier and the multiplier column of each kind.

#include <QStringView>
#include <algorithm>
#include <array>

#include "contest/log/cont_log_alle.h"
#include "contest/multipliers/multiplier_rules.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"

namespace {

namespace mt = qy::multiTyp;
using namespace qy::multipliers;
using qy::isDigit;
using qy::isUpperLetter;

// The special-event stations of the STAYHOME event whose calls count as
// call multipliers although they carry none of its words.
constexpr QStringView kStayhomePortable = u"DL0CVD/P";
constexpr QStringView kStayhomeSpecial = u"DQ19COVID";

// The organiser's club stations of the DSW contest.
constexpr std::array<QStringView, 4> kDswClubStations{u"DL0DSW", u"DK0DSW", u"DF0DSW", u"DA0DSW"};

// The captions of the multiplier columns that show a kind, separated by
// "|".
QStringView columnNamesOf(std::uint8_t multi) {
  switch (multi) {
    case mt::prefix:
    case mt::germanPrefix:
      return u"Prefix";
    case mt::dxcc:
      return u"DXCC|Prefix|WAE";
    case mt::dok:
      return u"DOK|Area|LDK|Kanton";
    case mt::locator4:
    case mt::locator6:
      return u"Loc";
    case mt::callMulti:
      return u"Callmulti";
    case mt::usState:
      return u"US-State";
    case mt::wae:
      return u"WAE";
    case mt::postcodeOrAge:
      return u"PLZ|AGE|Alter";
    case mt::memberOrZone:
      return u"DIG|IBFD|AGCW|QCWA|CQ-Zone|Multi|State-Multi";
    case mt::district:
      return u"DOK|Distrikt";
    case mt::clubNumber:
      return u"Naval|QCWA|DSW|MRR|ITU/HQ|EUR";
    default:
      return {};
  }
}

}  // namespace

bool TContLogAlle::CheckMultiNamen(std::uint8_t multi, std::uint8_t Nr, PContestRec contestRec) {
  QString name;
  switch (Nr) {
    case 1:
      name = contestRec->cMultiName;
      break;
    case 2:
      name = contestRec->cmulti2name;
      break;
    case 3:
      name = contestRec->cmulti3name;
      break;
    default:
      return false;
  }
  if (name.isEmpty()) return false;
  for (QStringView n : columnNamesOf(multi).tokenize(u'|'))
    if (n == name) return true;
  return false;
}

bool TContLogAlle::DistriktMultiErlaubt(const QString& s, PContestRec contestrec,
                                        TdbContest* dbContestKopf) {
  const bool beliebig = contestrec->MultiSet.contains(mt::anyDistrictText);
  if (s.isEmpty() || (!beliebig && s.size() > 3) || s == u"NM") return false;
  const int typ = qy::contestType(dbContestKopf);
  if (typ == 'u')
    return s.size() == 3 && isUpperLetter(s[0]) && s[0] != u'J' && digitsAtTwoAndThree(s);
  if ((typ == 'W' || typ == 8) && beliebig) return true;
  const auto& distrikte = contestrec->DistriktMultiErlaubtArray;
  if (std::find(distrikte.begin(), distrikte.end(), s[0]) == distrikte.end()) return false;
  return digitsAtTwoAndThree(s) && !(typ == 'o' && s.startsWith(u'Z'));
}

bool TContLogAlle::CallMultiErlaubt(const QString& s, PContestRec contestrec,
                                    TdbContest* dbContestKopf) {
  const int typ = qy::contestType(dbContestKopf);
  QString call = s;
  bool result = true;
  if (typ == 23) result = call.startsWith(u"DN9");
  if (typ == '.') {
    result = call == kStayhomePortable;
    call = call.section(u'/', 0, 0);
    if (!result)
      result = call.contains(u"STAY") || call.contains(u"HOME") || call == kStayhomeSpecial;
  }
  call = call.section(u'/', 0, 0);
  if (!contestrec->CallMultiErlaubtArray[1].isEmpty())
    result = inList(contestrec->CallMultiErlaubtArray, call);
  return result;
}

bool TContLogAlle::TestKennwortInRSTr(PContestRec contestRec, TdbContest* dbContestQSO) {
  const QString& kennwort = contestRec->KennwortInRSTrMulti;
  const QString rstr = dbContestQSO->clRSTr();
  if (kennwort != u"Naval") return rstr.contains(kennwort);
  // Naval stations send their member number after the report; others a
  // text beginning with a letter, or "NM" for no member.
  if (rstr.mid(3) == u"NM") return false;
  return rstr.size() >= 4 && !isDigit(rstr[3]);
}

bool TContLogAlle::KennwortInRSTr_LeerOderErfuellt(PContestRec contestRec,
                                                   TdbContest* dbContestQSO) {
  return contestRec->KennwortInRSTrMulti.isEmpty() || TestKennwortInRSTr(contestRec, dbContestQSO);
}

bool TContLogAlle::KennwortInRSTr_DaUndNichtErfuellt(PContestRec contestRec,
                                                     TdbContest* dbContestQSO) {
  return !contestRec->KennwortInRSTrMulti.isEmpty() &&
         !TestKennwortInRSTr(contestRec, dbContestQSO);
}

std::int32_t TContLogAlle::ZusatzMultiPunkte(std::uint8_t multi, TdbContest* dbContest,
                                             TdbContest* dbContestKopf, PContestRec) {
  const int typ = qy::contestType(dbContestKopf);
  if (multi == mt::locator4 && typ == '2') return 2;
  if (multi == mt::dok) {
    const QString dok = dbContest->clDOK();
    if (typ == '1') return dok == u"NM" ? -1 : 0;
    if (typ == '2') {
      if (dok == u"WN") return 5;
      return (dok.size() == 2 || dok.size() == 3) && dok.endsWith(u'N') ? 2 : 0;
    }
    if (typ == 'U') {
      // Home-built stations and the UKW DOKs score one more, but not both.
      static constexpr std::array<QStringView, 11> kVhfDoks{
          u"Z16", u"Z44", u"Z64", u"Z76", u"BBT", u"DB0", u"DVU", u"YLU", u"NOTU", u"50U", u"AJWU"};
      const bool ukw = dok.startsWith(u'U') ||
                       std::find(kVhfDoks.begin(), kVhfDoks.end(), QStringView(dok)) != kVhfDoks.end();
      const bool eigenbau = dbContestKopf->neuRecContestKopf.stdeigenbau_ukwrstsnichtsperren;
      return eigenbau != ukw ? 1 : 0;
    }
  }
  if (multi == mt::clubNumber && typ == 'p') {
    const QString call = dbContest->clCALL();
    if (std::find(kDswClubStations.begin(), kDswClubStations.end(), QStringView(call)) !=
        kDswClubStations.end())
      return 9;
    return MitgliedsnummerInListe(dbContest->clCall2()) ? 4 : 0;
  }
  return 0;
}
