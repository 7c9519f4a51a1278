// The runs over the whole log: contacts, multipliers and points per band
// into the contest header, and the rebuild of the QSO table in time order
// with numbers 1, 2, 3 ..., which judges every contact again as if it were
// entered in that order.

#include <optional>

#include "contest/log/cont_log_alle.h"
#include "contest/log/duplicate_sequence.h"
#include "contest/multipliers/held_rows.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/progress_window.h"
#include "logwindow/model/contest_log_model.h"
#include "logwindow/model/correction_values.h"
#include "logwindow/model/multiplier_kinds.h"
#include "storage/table/table_transaction.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

namespace mt = multiTyp;

std::unique_ptr<ProgressWindow> progressWindow(const QString& line, int max) {
  auto p = Hook<ProgressWindows>::get().Init({QString(), line, max, false, false, false});
  p->Execute();
  return p;
}

}  // namespace

void ContestLogModel::BerechneAlleMultiesUndAnzQSO() {
  trace(u"TContestLogStd.BerechneAlleMultiesUndAnzQSO in"_s);
  TContestRec& rec = contestRec();
  const auto progress = progressWindow(u"Neuberechnung"_s, 500);

  OneBasedArray<std::int32_t, 100> multi;
  OneBasedArray<BandCounts, 100> z;
  // Every count below walks the log's rows read once.
  const multipliers::HeldRows held(*contlogalle, dbContestTempIntern.get(), rec,
                                   {std::begin(countedMultiKinds), std::end(countedMultiKinds)});
  const std::uint8_t savedMulti4 = rec.MultiProAbweichendMulti4;
  const auto bandSum = [&](int i) {
    std::int32_t sum = 0;
    for (std::uint8_t kind : countedMultiKinds) sum += countKind(kind, rec.BandArray[i], false, true, &z[i]);
    return sum;
  };
  if (rec.MultiPro == 0 || rec.MultiPro == 2) {
    if (savedMulti4 == 1) rec.MultiProAbweichendMulti4 = 0;
    for (int i = 1; i <= 100; ++i) {
      const QChar b = rec.BandArray[i];
      if (b >= u'a' && b <= u'z') multi[i] = bandSum(i);
    }
    rec.MultiProAbweichendMulti4 = savedMulti4;
  } else {
    // Once over all bands: the log's multipliers, then the contacts of
    // every band counted as if per band.
    multi[1] = bandSum(1);
    const std::int32_t qso1 = z[1].qso;
    const std::uint8_t savedMultiPro = rec.MultiPro;
    rec.MultiPro = 0;
    for (int i = 1; i <= 100; ++i) {
      if (rec.BandArray[i].isNull()) continue;
      std::int16_t dummy = 0;
      std::int32_t qso = 0;
      contlogalle->_prim_Zaehle_Multi_auf_Band(mt::dxcc, rec.BandArray[i], qso, dummy, dummy, dummy, true, false,
                                               &rec, *multipliers_.Multies, QString(), QString(), &kopf(),
                                               dbContestTempIntern.get(), nullptr);
      z[i].qso = qso;
    }
    if (rec.BandArray[1].isNull()) z[1].qso = qso1;
    rec.MultiPro = savedMultiPro;
  }
  writeHeader(multi, z);
  trace(u"TContestLogStd.BerechneAlleMultiesUndAnzQSO out"_s);
}

void ContestLogModel::writeHeader(const OneBasedArray<std::int32_t, 100>& multi,
                                  const OneBasedArray<BandCounts, 100>& z) {
  const TContestRec& rec = contestRec();
  const QChar typ = GetTyp();
  TContestKopf k = kopf().getRecKopf();
  const auto extra = std::make_unique<TContestKopfZus>(kopfZus().getRecKopfZus());
  const auto points = [&](int i) {
    const QChar b = rec.BandArray[i];
    return b.isNull() ? 0 : multipliers_.arrPunkte[GetBandIndex(b, rec.MultiPro, typ, false)];
  };
  if (!k.NutzeZus) {
    std::fill(std::begin(k.wagKopf1), std::end(k.wagKopf1), 0);
    k.wagKopf1_6_1 = k.wagKopf1_6_2 = k.wagKopf1_7_1 = k.wagKopf1_7_2 = 0;
    for (int i = 1; i <= 5; ++i) k.wagKopf2[i - 1] = points(i);
    k.wagKopf2_6 = points(6);
    k.wagKopf2_7 = points(7);
  } else {
    std::fill(std::begin(extra->datzusQSO), std::end(extra->datzusQSO), 0);
    for (int i = 1; i <= 100; ++i) extra->datzusPunkte[i - 1] = points(i);
  }
  if (!k.NutzeZus) {
    const bool perBand = rec.MultiPro == 0 || rec.MultiPro == 2;
    for (int i = 1; i <= 5; ++i) {
      k.wagKopf1[i - 1] = std::uint16_t(z[i].qso);
      if (perBand) {
        k.wagKopf1[4 + i] = std::uint16_t(multi[i]);
        k.zcmultiKopf1[i - 1] = z[i].m1;
        k.zcmultiKopf2[i - 1] = z[i].m2;
      }
    }
    k.wagKopf1_6_1 = std::uint16_t(z[6].qso);
    k.wagKopf1_7_1 = std::uint16_t(z[7].qso);
    if (perBand) {
      k.wagKopf1_6_2 = std::uint16_t(multi[6]);
      k.wagKopf1_7_2 = std::uint16_t(multi[7]);
      k.zcmultiKopf1_6 = z[6].m1;
      k.zcmultiKopf2_6 = z[6].m2;
      k.zcmultiKopf1_7 = z[7].m1;
      k.zcmultiKopf2_7 = z[7].m2;
    } else {
      k.wagKopf1[5] = std::uint16_t(multi[1]);
      k.zcmultiKopf1[0] = z[1].m1;
      k.zcmultiKopf2[0] = z[1].m2;
    }
  } else {
    for (int i = 1; i <= 100; ++i) {
      extra->datzusMulti[i - 1] = multi[i];
      extra->datzusQSO[i - 1] = z[i].qso;
      extra->datzuscmulti1[i - 1] = z[i].m1;
      extra->datzuscmulti2[i - 1] = z[i].m2;
      extra->datzuscmulti3[i - 1] = z[i].m3;
    }
  }
  kopf().setRec(k);
  if (k.Nummer >= 1)
    kopf().Change(eDBChangeStd);
  else
    kopf().Clear();
  kopfZus().setRec(*extra);
  if (extra->Nummer >= 1)
    kopfZus().Change(eDBChangeStd);
  else
    kopfZus().Clear();
  lastCount_.headerMulti = multi;
  lastCount_.headerCounts = z;
}

bool ContestLogModel::NeuNummerierung(bool erzwingen, bool cmultianpassen) {
  trace(u"TContestLogStd.NeuNummerierung in"_s);
  struct TraceOut {
    const ContestLogModel& m;
    ~TraceOut() { m.trace(u"TContestLogStd.NeuNummerierung out"_s); }
  } traceOut{*this};
  NimmNeuMultiesZurueck();
  for (TMultiItem& item : *multipliers_.Multies) item = TMultiItem{};
  multipliers_.listsFor.clear();
  TContestRec& rec = contestRec();
  const QChar typ = GetTyp();
  const bool withNumbers = sendsSerialOverLog(rec);
  TdbContest& q = *dbContestQSO;
  TdbContest& source = *dbContestTempIntern;
  if (withNumbers) {
    // An empty log restarts its numbering. Asked and emptied in one write
    // transaction: another program on the same log may be adding its
    // first contacts. Where that fails, the numbers merely go on.
    TableTransaction transaction(q);
    if (q.UsedRecs() == 0) {
      static_cast<void>(q.LeereTabelle(false) && transaction.commit());
      return true;
    }
  }
  const int count = q.UsedRecs();
  const auto progress = progressWindow(u"Neunummerierung"_s, count);
  bool needed = erzwingen || typ == QChar(7);
  if (!needed && !withNumbers) {
    std::int32_t previous = 0;
    for (bool f = source.Erste(keyNummer, eDBLimitCache); f && !needed; f = source.Naechste(true, true)) {
      needed = source.clNummer() > previous + 1;
      previous = source.clNummer();
    }
  }
  // Without a rebuild the lists are counted by the caller's count of the
  // current band; a test of every contact would leave nothing behind.
  if (!needed) return true;

  // The QSO table read, emptied and filled again in one write transaction:
  // a failed write leaves the log as it was, and another program on the
  // same log waits with its contacts until the rebuild is stored (read
  // before it, they would be emptied away with the table). A failure rolls
  // it back before the message, which would hold the others meanwhile.
  std::optional<TableTransaction> transaction(std::in_place, q);
  if (transaction->failed()) {
    oMessages->vqFehler(u"Fehler beim Neuaufbau des Contest-Logs: das Log bleibt, wie es war."_s);
    return false;
  }

  // The contacts in their new order into the temporary table.
  // Both kinds of log in the order the contacts were made (date, time,
  // then number): a log with serial numbers keeps each contact's number.
  TdbContest t1(kopf().GetQSOTypTemp(), kopf().getRecKopf().Nummer, eTreiberSQLite);
  TdbContest t2(kopf().GetQSOTypTemp(), kopf().getRecKopf().Nummer, eTreiberSQLite);
  QList<std::int32_t> oldNumbers;
  bool ok;
  {
    TableTransaction fill(t1);
    ok = t1.LeereTabelle(false);
    for (bool f = source.Erste(keyDatumZeit, eDBLimitCache); f && ok; f = source.Naechste(true, true)) {
      ok = t1.copyFrom(&source, eDBcopyAdd, eDBAddStd);
      oldNumbers.append(source.clNummer());
    }
    ok = ok && fill.commit();
  }
  if (!ok) {
    transaction.reset();
    oMessages->vqFehler(u"Fehler beim Aufbau der temporären Datenbank"_s);
    return false;
  }

  // The contact being typed lives in the table object's record, which the
  // adds go through: it is kept aside.
  TdbContest typed(kopf().GetQSOTyp(), kopf().getRecKopf().Nummer, eTreiberSQLite);
  typed.copyFrom(&q, eDBcopyPrim, eDBAddStd);
  struct Restore {
    TdbContest& q;
    TdbContest& typed;
    ~Restore() {
      q.Clear();
      q.copyFrom(&typed, eDBcopyPrim, eDBAddStd);
    }
  } restore{q, typed};
  multipliers_.arrMulties = {};
  // The duplicate rule judges each contact on the contacts before it, which
  // are all the table holds when it comes; on a record without a row, so
  // that no row of the log counts as the contact itself.
  TdbContest judge(kopf().GetQSOTyp(), kopf().getRecKopf().Nummer, eTreiberSQLite);
  struct Unmute {
    TContLogAlle& log;
    ~Unmute() { log.leise = false; }
  } unmute{*contlogalle};
  contlogalle->leise = true;
  forgetWriteStamp();
  ok = q.LeereTabelle(false);
  int i = 0;
  for (bool f = t1.Erste(keyNummer, eDBLimitCache); f && ok; f = t1.Naechste(true, true), ++i) {
    const QString oldMulti = t1.clMulti();
    const QString dok = t1.clDOK();
    if (!dok.trimmed().isEmpty()) {
      const QString d = contlogalle->GetDistriktBuchstabe(dok, rec);
      t1.setclDistrikt(d.isEmpty() ? QChar() : d[0]);
    }
    judge.Clear();
    judge.copyFrom(&t1, eDBcopyPrim, eDBAddStd);
    judge.setclistdoppelt(false);
    const DuplicateOutcome d =
        checkDuplicate(*contlogalle, t1.clCALL(), t1.clBandcode(), t1.clMode(), t1.clDatum(), &rec, &judge, typ);
    t1.setclistdoppelt(d.refused || d.marked);
    PruefeMulties(&t1, &t2);
    if (!cmultianpassen && !(oldMulti.isEmpty() && (typ == u'E' || typ == QChar(7)))) t1.setclMulti(oldMulti);
    multipliers_.NeuMulties = {};
    multipliers_.added = {};
    ok = q.copyFrom(&t1, eDBcopyAdd, eDBAddStd);
    if (ok && withNumbers && i < oldNumbers.size()) {
      q.setclNummer(oldNumbers[i]);
      ok = q.Change(eDBChangeStd);
    }
  }
  clearMarks();
  if (ok) ok = transaction->commit();
  if (!ok) {
    transaction.reset();
    for (TMultiItem& item : *multipliers_.Multies) item = TMultiItem{};
    multipliers_.MultiesInitialisiert = false;
    oMessages->vqFehler(u"Fehler beim Neuaufbau des Contest-Logs: das Log bleibt, wie es war."_s);
    return false;
  }
  return true;
}

}  // namespace qy
