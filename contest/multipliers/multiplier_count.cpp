// The counting walk: whether a value was worked on a band, or how many
// multipliers of a kind a band holds, along the kind's key of the QSO
// table.
//
// Counting steps from one value straight to the first record of the next
// value, so that a count costs about one search per distinct value. The
// next value is found by searching for the smallest key above the whole
// current key text, so values that share their first characters are each
// seen. The walk reads record by record where it must: while counting the
// contacts of a band, while looking for one value, under a received-
// exchange keyword, in the contests that count every contact, and past
// records of another mode when multipliers count per band and mode or
// past a duplicate.
//
// A contact marked as a duplicate brings no multiplier: it neither makes
// its value present nor counts it, so that every count equals the
// multipliers the contacts are marked with. Nor does a contact for which
// its kind refuses its value (a district by the contact's whole DOK, a
// state of a station of another entity): the value stays new for the
// next contact that brings it.

#include <QChar>
#include <QString>
#include <optional>

#include "contest/checks/dok_checks.h"
#include "contest/log/cont_log_alle.h"
#include "contest/multipliers/held_rows.h"
#include "contest/multipliers/multiplier_rules.h"
#include "contest/records/count_mode.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "contest/tables/kind_columns.h"
#include "foundation/progress_window.h"
#include "refdata/modes/modi.h"

namespace {

namespace mt = qy::multiTyp;

// The smallest text above s.
QString justAbove(const QString& s) { return s + QChar(1); }

// The smallest text above every text that begins with s; empty when there
// is none.
QString aboveAllBeginningWith(QString s) {
  while (!s.isEmpty() && s.back().unicode() == 0xFFFF) s.chop(1);
  if (!s.isEmpty()) s.back() = QChar(char16_t(s.back().unicode() + 1));
  return s;
}

}  // namespace

int qy::multipliers::perBandKey(std::uint8_t multi) { return qy::kindColumns(multi).bandKey; }

QString qy::multipliers::countedValue(std::uint8_t multi, const TdbContest& q, const TContestRec& rec) {
  const qy::KindColumns& kind = qy::kindColumns(multi);
  if (!kind.keyText) return {};
  // The kinds whose value is not their key column's text.
  switch (multi) {
    case mt::usState:
      return q.clUSStaat();
    case mt::district: {
      const QString dok = q.clDOK();
      return dok.isEmpty() ? QString() : qy::districtLetter(dok, rec.MultiSet);
    }
    case mt::germanPrefix:
      return q.clDXCC() == u"DL" ? q.clPrefix() : QString();
    default: {
      const QString text = kind.keyText(q);
      return kind.valueWidth > 0 ? text.left(kind.valueWidth) : text;
    }
  }
}

bool qy::multipliers::counted(std::uint8_t multi, const TContestRec& rec, bool mitZaehlen) {
  const qy::ByteSet& set = rec.MultiSet;
  return set.contains(multi) || (multi == mt::dxcc && mitZaehlen) ||
         (multi == mt::dok && (set.contains(mt::area) || set.contains(mt::ldk)));
}

struct TContLogAlle::MultiplierWalk {
  MultiplierWalk(TContLogAlle& log, std::uint8_t multi, QChar aband, PContestRec rec,
                 TdbContest* kopf, TdbContest* qso, const QString& SuchMulti,
                 const QString& Suchmode, bool mitZaehlen, qy::ProgressWindow* progress,
                 std::optional<qy::CountMode> counting)
      : log(log),
        multi(multi),
        aband(aband),
        rec(rec),
        kopf(kopf),
        qso(qso),
        SuchMulti(SuchMulti),
        Suchmode(Suchmode),
        mitZaehlen(mitZaehlen),
        progress(progress),
        mode(counting.value_or(qy::testMode(*rec, multi))) {}

  TContLogAlle& log;
  std::uint8_t multi;
  QChar aband;
  PContestRec rec;
  TdbContest* kopf;
  TdbContest* qso;
  const QString& SuchMulti;
  const QString& Suchmode;
  bool mitZaehlen;
  qy::ProgressWindow* progress;
  int typ = qy::contestType(kopf);
  const qy::KindColumns& art = qy::kindColumns(multi);
  // How the kind counts on this walk: as it is tested, unless the caller
  // counts it otherwise (the log's counts, count_mode.h).
  qy::CountMode mode;
  bool proBand = qy::perBand(mode);
  bool perMode = mode == qy::CountMode::perBandAndMode;
  QString previous;
  QString current;
  int steps = 0;
  // The band's rows in key order when the log's rows are held in memory
  // (held_rows.h), and the place in them.
  const std::vector<int>* heldOrder = nullptr;
  std::size_t heldAt = 0;
  // A count of one value alone (wertAllein): the walk stays on the value's
  // records and passes over the contact of row ohneRef as if it were not
  // in the log.
  const QString* wertAllein = nullptr;
  int ohneRef = 0;

  // A count of every multiplier of the band walks the held rows in its
  // key's order, when the log holds its rows for this table object.
  const std::vector<int>* heldBandOrder() const {
    qy::multipliers::HeldRows* held = log.heldRows_;
    if (!held || held->table() != qso || !mitZaehlen || !SuchMulti.isEmpty() || !proBand || wertAllein)
      return nullptr;
    return held->bandOrder(art.bandKey, aband, multi == mt::germanPrefix);
  }

  bool loadHeld() {
    if (heldAt >= heldOrder->size()) return false;
    log.heldRows_->load((*heldOrder)[heldAt]);
    return true;
  }

  bool onBand() const { return qso->clBandcode() == aband; }

  QString modeCode() const { return QString(oModi->GetModeCode(qso->clMode())); }

  // The value of the kind that the current record carries.
  QString GetMultiWert() const { return qy::multipliers::countedValue(multi, *qso, *rec); }

  // The kind's per-band or all-band search for the records of value v.
  bool searchValue(const QString& v) {
    const enumDBLimitTyp l = eDBLimitAll;
    const enumDBSearch g = eDBSearchCheckedGleich;
    switch (multi) {
      case mt::prefix:
      case mt::germanPrefix:
        return proBand ? qso->SearchBCPrefix(aband, v, l, g, multi == mt::germanPrefix)
                       : qso->SearchPrefix(v, l, g, multi == mt::germanPrefix);
      case mt::dxcc:
        return proBand ? qso->SearchBCDXCC(aband, v, l, g) : qso->SearchDXCC(v, l, g);
      case mt::dok:
        return proBand ? qso->SearchBCDOK(aband, v, l, g) : qso->SearchDOK(v, l, g);
      case mt::locator4:
      case mt::locator6:
        return proBand ? qso->SearchBCLoc(aband, v, l, g) : qso->SearchLoc(v, l, g);
      case mt::callMulti:
        return proBand ? qso->SearchBCCall(aband, v, l, g) : qso->SearchCall(v, l, g);
      case mt::usState:
      case mt::postcodeOrAge:
        return proBand ? qso->SearchBCWAZ_USStaat(aband, v, l, g) : qso->SearchWAZ_USStaat(v, l, g);
      case mt::memberOrZone:
      case mt::clubNumber:
        return proBand ? qso->SearchBCCall2(aband, v, l, g) : qso->SearchCall2(v, l, g);
      case mt::district:
        return proBand ? qso->SearchBCDistrikt(aband, v, l, g) : qso->SearchDistrikt(v, l, g);
      default:
        return false;
    }
  }

  // The first record at or after the key text k of the kind's key (parts
  // after the band).
  bool searchFrom(const qy::KeyParts& k) {
    qy::KeyParts key = k;
    if (proBand) key.prepend(QString(aband));
    const qy::SqlFragment germanOnly = multi == mt::germanPrefix
                                           ? qy::SqlFragment(QStringLiteral("(DXCC='DL')"))
                                           : qy::SqlFragment();
    return qso->SearchPrim(key, proBand ? art.bandKey : art.allKey, eDBLimitAll, eDBSearchAlle,
                           germanOnly);
  }

  bool ErsterMultiSatz() {
    bool found;
    heldOrder = heldBandOrder();
    if (heldOrder) {
      heldAt = 0;
      found = loadHeld() && onBand();
    } else if (wertAllein) {
      return searchValue(*wertAllein) && (!proBand || onBand()) && GetMultiWert() == *wertAllein;
    } else if (proBand) {
      found = searchValue(SuchMulti) && onBand();
    } else if (!SuchMulti.isEmpty()) {
      found = searchValue(SuchMulti) && (typ == 'i' || typ == 5 || onBand());
    } else {
      found = qso->Erste(art.allKey, eDBLimitCache);
    }
    return found && (SuchMulti.isEmpty() || GetMultiWert() == SuchMulti);
  }

  // Positions on the first record whose key text is above the current one
  // (for a value made of the column's first characters: above every text
  // that begins with the current value).
  bool SpringeZumNaechstenWert() {
    previous = current;
    const QString k = art.keyText(*qso);
    if (multi == mt::dok && k.size() >= 6) {
      // The DOK is kept in two columns, its first six characters and the rest.
      return searchFrom({k.left(6), justAbove(k.mid(6))}) ||
             searchFrom({justAbove(k.left(6))});
    }
    if (art.valueWidth > 0 && k.size() > art.valueWidth) {
      const QString next = aboveAllBeginningWith(k.left(art.valueWidth));
      return !next.isEmpty() && searchFrom({next});
    }
    return searchFrom({justAbove(k)});
  }

  bool NaechsterMultiSatz(bool oneByOne) {
    if (mitZaehlen) {
      ++steps;
      if (progress && steps % 10 == 0) {
        bool cancel = false;
        progress->UpdateAnzeige(QString(), steps % 500, cancel, 0);
      }
    }
    const bool recordByRecord = oneByOne || mitZaehlen || !SuchMulti.isEmpty() || typ == 'L' ||
                           typ == '6' || log.KennwortInRSTr_DaUndNichtErfuellt(rec, qso);
    bool found;
    if (heldOrder) {
      ++heldAt;
      found = loadHeld();
    } else if (wertAllein) {
      // A step to the next value leaves the value.
      return recordByRecord && qso->Naechste(true, true) && (!proBand || onBand()) &&
             GetMultiWert() == *wertAllein;
    } else {
      found = recordByRecord ? qso->Naechste(true, true) : SpringeZumNaechstenWert();
    }
    if (found && proBand) found = onBand();
    if (found && !SuchMulti.isEmpty()) found = GetMultiWert() == SuchMulti;
    return found;
  }

  // The counting twin of TestMulti, for the current record: the rules of
  // its kind with the previous value as the one that does not count again,
  // and the keyword; the rule for foreign stations of contest type 8 is not
  // applied here.
  bool MultiZaehlt() {
    // Only a DOK may count again with the value of the record before it
    // (contest type 76, other modes); every other kind counts a value once,
    // even where its own test does not look at the previous value (DXCC).
    if (multi != mt::dok && (current.isEmpty() || current == previous)) return false;
    bool a;
    if (multi == mt::district) {
      a = !current.isEmpty() && current != previous && log.DistriktMultiErlaubt(qso->clDOK(), rec, kopf);
    } else if (multi == mt::clubNumber && typ == 2 && !mitZaehlen) {
      // The zones of contest type 2 were checked when the contact was typed.
      a = !current.isEmpty() && current != previous &&
          !(rec->MultiSet.contains(mt::callMulti) &&
            log.CallMultiErlaubt(current.trimmed(), rec, kopf));
    } else {
      a = log.kindAccepts(multi, current, previous, rec, Suchmode, mitZaehlen, kopf, qso);
    }
    return a && log.KennwortInRSTr_LeerOderErfuellt(rec, qso);
  }

  // The walk itself (see the header).
  std::int32_t count(std::int32_t& qsoCount, std::int16_t& multi1, std::int16_t& multi2,
                      std::int16_t& multi3, TMultiesArray* Multies) {
    std::int32_t result = 0;
    int n = 0;
    if (mitZaehlen && multi == mt::dxcc) qsoCount = 0;
    if (!qy::multipliers::counted(multi, *rec, mitZaehlen) || art.bandKey == 0) return 0;

    // A search that looks for one value, or positions on the next value,
    // uses its first row or few: short pages keep it from reading rows it
    // does not need. One value is mostly settled by its first record (the
    // second row spares a page read when that one does not count); the
    // steps from value to value read a few more. Counting record by record
    // keeps the usual pages, but for one value alone, which mostly ends at
    // its first record. Every walk reads the record columns alone: the
    // rules look at nothing else, and a row of every column costs a
    // conversion per column.
    std::optional<qy::multipliers::PageLength> pages;
    const qy::multipliers::RecordColumnsOnly columns(qso);
    if (!mitZaehlen || wertAllein) pages.emplace(qso, SuchMulti.isEmpty() ? 8 : 2);
    bool found = ErsterMultiSatz();
    while (found) {
      // Records moved to another band by an older program version are
      // passed over one by one, so that the records of their value after
      // them are still seen.
      if (!qso->clZuBand_alt().isNull() || (ohneRef > 0 && qso->getWorkRefNr() == ohneRef)) {
        found = NaechsterMultiSatz(true);
        continue;
      }
      current = GetMultiWert();
      bool oneByOne = false;
      if (!SuchMulti.isEmpty()) {
        // A value worked is one a contact brought: a contact for which its
        // value did not count (a duplicate, a value its kind refuses for
        // the contact's station) leaves it new for the next.
        const bool counts = !qso->clistdoppelt() && !(perMode && modeCode() != Suchmode) &&
                            log.TestMulti(multi, current.trimmed(), QString(), rec, QString(), false, kopf, qso);
        if (counts && (typ != '6' || qy::multipliers::exchangePartCounts(qso->clRSTr()))) {
          result = 1;
          break;
        }
      } else if (MultiZaehlt()) {
        if (qso->clistdoppelt()) {
          // A duplicate carries no multiplier: its value counts where
          // another contact brings it, which may be the next record of the
          // value.
          oneByOne = true;
        } else if (perMode && modeCode() != Suchmode) {
          oneByOne = true;
        } else {
          const std::int32_t worth = log.ZusatzMultiPunkte(multi, qso, kopf, rec) + 1;
          result += worth;
          if (mitZaehlen) {
            if (CheckMultiNamen(multi, 1, rec)) multi1 = std::int16_t(multi1 + worth);
            if (CheckMultiNamen(multi, 2, rec)) multi2 = std::int16_t(multi2 + worth);
            if (CheckMultiNamen(multi, 3, rec)) multi3 = std::int16_t(multi3 + worth);
          }
          if (Multies && n < qy::multiesPerKind) {
            ++n;
            // In contest type 49 a contact without DOK cancels a multiplier
            // and has no value to list.
            if (!(multi == mt::dok && current == u"NM" && typ == '1'))
              (*Multies)[qy::multiesEntry(multi, n)].s = listedValue();
          }
          if (log.KennwortInRSTr_LeerOderErfuellt(rec, qso)) previous = current;
          // A value counts once in a walk: the rest of its records add
          // nothing, but in contest type 76, where every contact with a DOK
          // counts.
          if (wertAllein && previous == current && !(multi == mt::dok && typ == 'L')) break;
        }
      }
      if (mitZaehlen && multi == mt::dxcc) ++qsoCount;
      found = NaechsterMultiSatz(oneByOne);
    }
    return result;
  }

  // The current value as the value list keeps it.
  QString listedValue() const { return TContLogAlle::MultiListenWert(multi, current); }
};

QString TContLogAlle::MultiListenWert(std::uint8_t multi, const QString& wert) {
  const int width = qy::kindColumns(multi).listWidth;
  return wert.left(width).leftJustified(width, u' ').left(8);
}

std::int32_t TContLogAlle::_prim_Zaehle_Multi_auf_Band(
    std::uint8_t multi, QChar aband, std::int32_t& qso, std::int16_t& multi1, std::int16_t& multi2,
    std::int16_t& multi3, bool mitZaehlen, bool mitMulties, PContestRec contestRec,
    TMultiesArray& Multies, const QString& SuchMulti, const QString& Suchmode,
    TdbContest* dbContestKopf, TdbContest* dbContestQSO, qy::ProgressWindow* FortschrittWinCtrl,
    std::optional<qy::CountMode> zaehlweise) {
  MultiplierWalk walk(*this, multi, aband, contestRec, dbContestKopf, dbContestQSO, SuchMulti,
                      Suchmode, mitZaehlen, FortschrittWinCtrl, zaehlweise);
  return walk.count(qso, multi1, multi2, multi3, mitMulties ? &Multies : nullptr);
}

std::int32_t TContLogAlle::_prim_Zaehle_Wert_auf_Band(std::uint8_t multi, QChar aband, const QString& wert,
                                                      int ohneRef, std::int16_t& multi1, std::int16_t& multi2,
                                                      std::int16_t& multi3, bool mitZaehlen, PContestRec contestRec,
                                                      const QString& Suchmode, TdbContest* dbContestKopf,
                                                      TdbContest* dbContestQSO, std::optional<qy::CountMode> zaehlweise) {
  const QString keiner;
  MultiplierWalk walk(*this, multi, aband, contestRec, dbContestKopf, dbContestQSO, keiner, Suchmode, mitZaehlen,
                      nullptr, zaehlweise);
  if (wert.isEmpty()) return 0;
  walk.wertAllein = &wert;
  walk.ohneRef = ohneRef;
  std::int32_t qso = 0;
  return walk.count(qso, multi1, multi2, multi3, nullptr);
}
