// Whether a value brings a multiplier for the contact being entered, and
// whether a DOK may count as one.

#include <QCryptographicHash>
#include <algorithm>

#include "contest/records/exchange_numbers.h"
#include "contest/log/cont_log_alle.h"
#include "contest/multipliers/multiplier_rules.h"
#include "contest/points/prefix_heute.h"
#include "contest/records/multi_typ.h"
#include "contest/rules/contest_fkt.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "refdata/locator/locator.h"
#include "refdata/prefix/db_prefix.h"
#include "refdata/modes/modi.h"
#include "storage/database/sql_query.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbtreiber.h"

using namespace qy::multipliers;
using namespace Qt::StringLiterals;
using qy::isUpperLetter;

namespace {

namespace mt = qy::multiTyp;

}  // namespace

QString TContLogAlle::entityToday(const QString& call) {
  // A count asks for every contact's call, each a search of several
  // prefix tables: each call is resolved once while the day and every
  // table the resolution reads (the prefixes, the own choices, the special
  // calls, the country file) stay as they are.
  EntitiesToday& known = *entitiesToday_;
  const std::pair<std::int32_t, quint64> now{TdbPrefix::today(), prefixStamps()};
  if (known.at != now) {
    known.byCall.clear();
    known.at = now;
  }
  // The test is for presence, not for content, so a call that resolved to an empty entity is not
  // searched again either.
  if (const auto it = known.byCall.constFind(call); it != known.byCall.cend()) return *it;
  const QString entity = qy::dxccToday(call, dbprefixintern.get(), dbPrefixEigintern.get(),
                                       dbPrefixSpezialintern.get(), dbPrefixCtyintern.get());
  known.byCall.insert(call, entity);
  return entity;
}

// One stamp over all four prefix tables. entityToday and prefixTablesState both compare it to tell
// whether what they keep is still valid.
quint64 TContLogAlle::prefixStamps() {
  return dbprefixintern->lookupStamps(dbPrefixEigintern.get(), dbPrefixSpezialintern.get(), dbPrefixCtyintern.get(),
                                      1);
}

// Returns a hex digest of the state of the four prefix tables, computed again only after their
// common stamp has changed.
QString TContLogAlle::prefixTablesState() {
  const quint64 stamps = prefixStamps();
  // A finished digest is never empty, so an empty text means that none has been computed yet,
  // whatever the stamp says.
  if (!prefixTablesState_.second.isEmpty() && prefixTablesState_.first == stamps) return prefixTablesState_.second;
  QCryptographicHash h(QCryptographicHash::Sha1);
  // The order of the tables is part of the digest and must stay fixed. A table without an SQLite
  // driver, or whose query fails, adds nothing.
  for (TdbPrefix* table : {dbprefixintern.get(), dbPrefixEigintern.get(), dbPrefixSpezialintern.get(),
                           dbPrefixCtyintern.get()}) {
    TdbTreiber* db = table->getDB();
    TSqLiteDriver* driver = db ? db->sqlite() : nullptr;
    if (!driver) continue;
    qy::SqlQuery q(driver->database());
    // The operator's own choices are few, and one may be changed in place.
    const bool whole = table == dbPrefixEigintern.get();
    q.setFetchBlobs(whole);
    const QString sql = whole ? u"SELECT hrowID, Rec FROM "_s + driver->tableName() + u" ORDER BY hrowID"_s
                              : u"SELECT COUNT(*), IFNULL(MAX(hrowID), 0) FROM "_s + driver->tableName();
    if (!q.prepare(sql) || !q.bind({}) || !q.open()) continue;
    for (int row = 0; row < q.recordCount(); ++row) {
      // The separators keep neighbouring numbers apart: 3 rows with highest number 17 give
      // "3,17;", while without the comma 31 and 7 would feed the same digits.
      h.addData(QByteArray::number(q.valueAt(row, 0).toLongLong()) + ',');
      h.addData(whole ? q.valueAt(row, 1).toByteArray() : QByteArray::number(q.valueAt(row, 1).toLongLong()));
      h.addData(QByteArrayView(";"));
    }
  }
  prefixTablesState_ = {stamps, QString::fromLatin1(h.result().toHex())};
  return prefixTablesState_.second;
}

// Asks the rules of the kind first, then the conditions that hold for every kind. Each later step
// can only turn a yes into a no, and is skipped once the answer is no.
bool TContLogAlle::TestMulti(std::uint8_t Multi, const QString& aMulti, const QString& altMulti,
                             PContestRec contestRec, const QString& Modi, bool MitZaehlen,
                             TdbContest* dbContestKopf, TdbContest* dbContestQSO) {
  bool a = kindAccepts(Multi, aMulti, altMulti, contestRec, Modi, MitZaehlen, dbContestKopf,
                       dbContestQSO) &&
           KennwortInRSTr_LeerOderErfuellt(contestRec, dbContestQSO);
  // Stations outside Germany count only their German contacts.
  if (a && qy::contestType(dbContestKopf) == 8 && !oContestFkt->DLTeilnehmer(*dbContestKopf))
    a = entityToday(dbContestQSO->clCALL()) == u"DL";
  return a;
}

bool TContLogAlle::kindAccepts(std::uint8_t Multi, const QString& aMulti, const QString& altMulti,
                               PContestRec contestRec, const QString& Modi, bool MitZaehlen,
                               TdbContest* dbContestKopf, TdbContest* dbContestQSO) {
  const int typ = qy::contestType(dbContestKopf);
  const qy::ByteSet& set = contestRec->MultiSet;
  // The general test: a value is there and differs from altMulti. Most cases below narrow it; dxcc
  // and dok make their own test instead.
  bool a = !aMulti.isEmpty() && aMulti != altMulti;
  // Where the exchange is a zone, only a zone of its list counts.
  if (!qy::zoneAccepted(QChar(char16_t(typ)), Multi, aMulti)) return false;
  switch (Multi) {
    case mt::dxcc: {
      // Replaces the general test, so a value equal to altMulti still passes here; only contest
      // type 19 compares the two again below.
      a = !aMulti.isEmpty() && set.contains(mt::dxcc);
      // "DL" needs its own entry in the set besides the one for the kind.
      if (a && aMulti == u"DL") a = set.contains(mt::dxccWithDL);
      const bool europe = dbContestQSO->clCont() == u"EU";
      // With neither continent entry every continent passes, and with dxccEuropeOnly only "EU"
      // does. dxccOutsideEurope wins when both are set: this test is then skipped and the next one
      // refuses "EU".
      if (a && !set.contains(mt::dxccOutsideEurope))
        a = !set.contains(mt::dxccEuropeOnly) || europe;
      if (a && set.contains(mt::dxccOutsideEurope)) a = !europe;
      if (a && typ == '6') a = exchangePartCounts(dbContestQSO->clRSTr());
      // A station that sends a state brings the state, not its country.
      if (a && typ == 'Z') a = dbContestQSO->clWAZ().trimmed().isEmpty();
      if (a && typ == 19 && aMulti != altMulti) a = IstEuropaeischeUnion(aMulti, false);
      if (a && typ == 15) {
        // North American stations bring their state or province instead,
        // maritime mobile stations their zone.
        const QString call = dbContestQSO->clCALL();
        // The stations refused here are taken up by the type 15 branch of memberOrZone, which
        // accepts their state, province or zone.
        a = !call.contains(u"/MM") && !sendsStateOrProvince(entityToday(call));
      }
      return a;
    }
    case mt::dok:
      if (aMulti.isEmpty()) return false;
      // A DOK equal to altMulti is refused except in contest type 'L', or when MultiPro is 2 and
      // Modi does not contain the code of this contact's mode.
      if (aMulti == altMulti &&
          !(typ == 'L' || (contestRec->MultiPro == 2 &&
                           !Modi.contains(oModi->GetModeCode(dbContestQSO->clMode())))))
        return false;
      return DOKMultiErlaubt(aMulti, contestRec, dbContestKopf);
    case mt::locator4:
    case mt::locator6:
      return a && oLocator->CheckLocPrim(aMulti);
    case mt::callMulti:
      return a && CallMultiErlaubt(aMulti, contestRec, dbContestKopf);
    case mt::postcodeOrAge:
      // In the full count the value must also be the one stored in the contact; blanks around
      // either do not matter.
      return a && (!MitZaehlen || aMulti.trimmed() == dbContestQSO->clMulti().trimmed());
    case mt::memberOrZone:
      if (typ == 15) {
        // The call is resolved only where the value's kind asks for it.
        const QString call = dbContestQSO->clCALL();
        const auto entityIs = [&](std::initializer_list<const char16_t*> entities) {
          const QString entity = entityToday(call);
          return std::any_of(entities.begin(), entities.end(), [&](const char16_t* e) { return entity == e; });
        };
        // Value and station must fit together: a value known only as a Canadian province is
        // refused when the call resolves to "K". The value is tested first in each pair, so
        // entityToday runs only after a match.
        a = a && ((IstUSStaat(aMulti) && entityIs({u"K", u"KH6", u"KL7"})) ||
                  (IstVEProvinz(aMulti) && entityIs({u"VE"})) || (IstXEStaat(aMulti) && entityIs({u"XE"})) ||
                  (IstITUZone(aMulti) && call.contains(u"/MM")));
      } else if ((set.contains(mt::callMulti) &&
                  CallMultiErlaubt(aMulti.trimmed(), contestRec, dbContestKopf)) ||
                 aMulti == u"NM") {
        // A value that already counts as a call multiplier must not count a second time under this
        // kind.
        a = false;
      }
      return a && (!MitZaehlen || isOwnExtraMultiplier(aMulti, dbContestQSO));
    case mt::district:
      // The value is the district letter; whether the district counts is
      // told by the contact's whole DOK, as the count of the log tells it.
      return a && DistriktMultiErlaubt(dbContestQSO->clDOK(), contestRec, dbContestKopf);
    case mt::clubNumber:
      // As for memberOrZone, what counts as a call multiplier is left to that kind.
      if (set.contains(mt::callMulti) &&
          CallMultiErlaubt(aMulti.trimmed(), contestRec, dbContestKopf))
        return false;
      // The full count ends here, so the list and zone checks by contest type below apply only
      // when MitZaehlen is false.
      if (MitZaehlen) return a && isOwnExtraMultiplier(aMulti, dbContestQSO);
      if (typ == 'p') return a && MitgliedsnummerInListe(aMulti);
      if (typ == 4) return a && IstEUKennung(aMulti);
      if (typ == 2) return a && IstCQZone(aMulti) && IstITUZoneOderHQ(aMulti);
      return a;
    case mt::germanPrefix:
      // Reads the entity stored in the contact, not the one entityToday would resolve.
      return a && dbContestQSO->clDXCC() == u"DL";
    default:
      return a;
  }
}

// Decides in stages. The early returns are final, while a no from the DOK list or the district
// letters can still be turned into a yes by the type 'O' and AlleSDOKalsMulti stages near the end.
bool TContLogAlle::DOKMultiErlaubt(const QString& s, PContestRec contestrec,
                                   TdbContest* dbContestKopf) {
  const int typ = qy::contestType(dbContestKopf);
  const qy::ByteSet& set = contestrec->MultiSet;
  if (typ == 'H') return dokokholyland(s);
  if (set.contains(mt::area) || set.contains(mt::ldk)) return true;
  if (!s.isEmpty() && s == contestrec->DOKMultiNichtErlaubt) return false;

  // An empty first entry means that there is no list, and then the list refuses nothing.
  const bool withDokList = !contestrec->DOKMultiErlaubtArray[1].isEmpty();
  bool result = !withDokList || inList(contestrec->DOKMultiErlaubtArray, s);
  // With a DOK list the district letters are a second chance for a DOK it lacks; without one they
  // decide alone. If the list lacks "Z12" but the letters hold 'Z', "Z12" passes once
  // digitsAtTwoAndThree accepts it.
  if (!contestrec->DistriktMultiErlaubtArray[1].isNull() && (!withDokList || !result)) {
    result = false;
    if (s.size() == 3 && digitsAtTwoAndThree(s)) {
      const auto& districts = contestrec->DistriktMultiErlaubtArray;
      result = std::find(districts.begin(), districts.end(), s[0]) != districts.end();
      // These three are refused even when 'M' is an allowed letter. If the DOK list itself names
      // one, this block is not reached and it stays allowed.
      if (s == u"M26" || s == u"M29" || s == u"M36") result = false;
      if (typ == 'o' && !s.startsWith(u'Z')) result = false;
    }
  }
  // Stands before the two exceptions below so that neither can let "NM" back in.
  if (s == u"NM") return false;
  // Second chance in contest type 'O': the operator's own DOK must begin with 'M' or be in the DOK
  // list, and DOKokalle must accept the value.
  if (typ == 'O' && !result) {
    const QString ownDokText = ownDok(dbContestKopf);
    if (ownDokText.startsWith(u'M'))
      result = DOKokalle(s, dbContestKopf);
    else
      result = inList(contestrec->DOKMultiErlaubtArray, ownDokText) && DOKokalle(s, dbContestKopf);
  }
  if (contestrec->AlleSDOKalsMulti && !result) {
    // An ordinary DOK is a capital letter followed by two digits, such as "B05", and gets no
    // second chance here. Any other form, such as "ABC", is left to DOKokalle.
    const bool ordinary = s.size() == 3 && isUpperLetter(s[0]) && digitsAtTwoAndThree(s);
    result = !ordinary && DOKokalle(s, dbContestKopf);
  }
  return result;
}
