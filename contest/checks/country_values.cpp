// The country data of the contact being typed, from the prefix lookup, and
// its points.

#include "contest/log/cont_log_alle.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/db_prefix.h"
#include "refdata/prefix/prefix_choice.h"

namespace {

// Entities whose DXCC counts per call area in the WAE contest (type 3).
bool countsPerCallArea(const QString& entity) {
  // Compared whole, so an entity such as "KH6" or "KL7" does not count as "K" here.
  for (const char16_t* e : {u"K", u"VE", u"VK", u"ZL", u"ZS", u"JA", u"PY", u"RA-EU", u"RA-AS"})
    if (entity == QStringView(e)) return true;
  return false;
}

}  // namespace

// Sets entity, continent and WAE mark of the contact from its call and then its points through f.
// A contact whose entity is fixed (clDXCCfest) skips the lookup and only gets its points. False
// comes back only for a call of more than two characters that the lookup does not know in a
// contest without prefix multipliers; the points then stay as they were.
bool TContLogAlle::GetWerteStd(TdbContest* dbContestQSO, TdbContest* dbContestKopf, const TContestRec& contestrec,
                               const TBerechnePunkteFunc& f) {
  const QChar typ(char16_t(qy::contestType(dbContestKopf)));
  const QString call = dbContestQSO->clCALL();
  bool result = true;
  if (!dbContestQSO->clDXCCfest()) {
    // The choice dialog is offered once while the same call is typed on.
    const bool sameCall = !prefixmenuecall.isEmpty() && call.startsWith(prefixmenuecall);
    // Stored only after the comparison above: "DL1A" typed on from "DL1" is the same call, while a
    // shortened or different call may bring the dialog up again.
    prefixmenuecall = call;
    // With warprefmenue already set, no new lookup runs and the values dbprefixintern holds are
    // taken as they stand.
    bool found = warprefmenue;
    if (!found) {
      const qy::ChoiceSwitch choice(dbContestKopf->getRecKopf().MitPrefixMenue && !sameCall);
      found = dbprefixintern->FindePrefix(call, dbContestQSO->clDatum(), nullptr, warprefmenue, nullptr, nullptr,
                                          nullptr, 1) == 0;
    }

    const qy::ByteSet& multi = contestrec.MultiSet;
    const bool prefixKinds =
        multi.contains(qy::multiTyp::prefix) || multi.contains(qy::multiTyp::germanPrefix);
    if (found || prefixKinds) {
      const QString entity = found ? dbprefixintern->DXCC() : QString();
      // The last character of the call's prefix is appended to the entity: "K" with a prefix
      // ending in 6 becomes "K6".
      if (multi.contains(qy::multiTyp::dxcc) && typ == QChar(3) && countsPerCallArea(entity)) {
        const QString wpx = oPrefix->HolePrefixAusCall(call, true);
        dbContestQSO->setclDXCC(entity + (wpx.isEmpty() ? QString() : wpx.right(1)));
      } else if (dbContestQSO->clDXCC() == entity && !prefixKinds) {
        // the contact's entity stands
      } else if (multi.contains(qy::multiTyp::wae)) {
        const QString wae = dbprefixintern->WAE().trimmed();
        dbContestQSO->setclDXCC(wae.isEmpty() ? entity : wae);
      } else if (prefixKinds) {
        if (!call.isEmpty()) {
          const QString prefix = oPrefix->HolePrefixAusCall(call, typ != QChar(33));
          dbContestQSO->setclPrefix(prefix);
          if (multi.contains(qy::multiTyp::dxcc)) dbContestQSO->setclDXCC(prefix);
        }
        // Replaces the prefix that the lines above may have stored as entity by the real one, and
        // keeps the prefix itself for German stations alone.
        if (multi.contains(qy::multiTyp::germanPrefix)) {
          dbContestQSO->setclDXCC(entity);
          if (entity != u"DL") dbContestQSO->setclPrefix(QString());
        }
      } else {
        dbContestQSO->setclDXCC(entity);
      }
      dbContestQSO->setclCont(found ? dbprefixintern->Continent() : QString());
      dbContestQSO->setclWAE(found && !dbprefixintern->WAE().trimmed().isEmpty());
    } else {
      dbContestQSO->setclDXCC(QString());
      dbContestQSO->setclCont(QString());
      dbContestQSO->setclWAE(false);
      // One or two characters are too few to call the prefix unknown, so the contact still passes
      // and is given points.
      result = call.size() <= 2;
    }
  }
  if (result && f) {
    const std::int32_t punkte = f(contestrec, dbContestKopf, dbContestQSO, nullptr, nullptr, nullptr, nullptr);
    dbContestQSO->setclPkt(std::uint16_t(punkte));
  }
  return result;
}
