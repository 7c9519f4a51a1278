// The log's running evaluation in the main record: the band columns and
// the totals of QSOs, multipliers and points.

#include <cstdint>

#include "contest/records/contest_kopf.h"
#include "contest/records/contest_kopf_zus.h"
#include "contest/records/contest_rec.h"
#include "contest/score/distance_summary.h"
#include "dialogs/configuration/eing_cont_std_ctrl.h"
#include "foundation/strings/vqstrings.h"

namespace {

// Turns the stored header and extras into the texts of the configuration form. NutzeZus decides
// the source: the extras with up to 100 slots, or the header with seven columns. Both are read
// into BandValues, so the same code fills the columns and adds the totals. The multiplier count
// and the score then follow from the totals and the contest rules, and the closing texts are put
// together last.
constexpr int bandColumns = 7;
constexpr int bandSlots = 100;

int bandCount(const TContestRec& rec) {
  int n = 0;
  for (const QChar band : rec.BandArray)
    if (!band.isNull()) ++n;
  return n;
}

// The band slot of column i (1 to 7): i itself, unless the contest has more
// bands than columns and keeps its values in the header extras; then the
// i-th slot that holds QSOs. 0: the column has no slot.
int bandSlot(int i, const TContestRec& rec, const TContestKopf& kopf, const TContestKopfZus& zus) {
  if (bandCount(rec) <= bandColumns || !kopf.NutzeZus) return i;
  int seen = 0;
  // The loop counts just the slots with QSOs. With QSOs in slots 2, 5 and 9, column 2 gets slot 5,
  // and column 4 gets 0.
  for (int slot = 1; slot <= bandSlots; ++slot)
    if (zus.datzusQSO[slot - 1] > 0 && ++seen == i) return slot;
  return 0;
}

struct BandValues {
  std::int64_t qso = 0;
  std::int64_t multi = 0;
  std::int64_t punkte = 0;
};

// Column i of a header that keeps its values itself.
BandValues headerColumn(const TContestKopf& k, int i) {
  // wagKopf1 holds the QSOs of five columns, then their multipliers: column 3 reads indices 2 and
  // 7, and its points are index 2 of wagKopf2.
  if (i <= 5) return {k.wagKopf1[i - 1], k.wagKopf1[i + 4], k.wagKopf2[i - 1]};
  if (i == 6) return {k.wagKopf1_6_1, k.wagKopf1_6_2, k.wagKopf2_6};
  return {k.wagKopf1_7_1, k.wagKopf1_7_2, k.wagKopf2_7};
}

// Slots count from 1, so callers must sort out slot 0 first.
BandValues extrasSlot(const TContestKopfZus& z, int slot) {
  return {z.datzusQSO[slot - 1], z.datzusMulti[slot - 1], z.datzusPunkte[slot - 1]};
}

QString number(std::int64_t v) { return QString::number(v); }

}  // namespace

int TEingContStdCtrl::BandSpalte(int i) {
  const TContestKopfZus zus = kopfZusTab().getRecKopfZus();
  return bandSlot(i, rules(), kopfTab().getRecKopf(), zus);
}

void TEingContStdCtrl::fillEvaluation(TEingContStdCtrlRec& R, const TContestKopf& kopf,
                                      const TContestKopfZus& zus) {
  const TContestRec& rec = rules();
  const bool zusatz = kopf.NutzeZus;

  BandValues total;
  if (zusatz) {
    // The extras are summed over all slots, not over the columns, so bands without a column still
    // count in the totals.
    for (int slot = 1; slot <= bandSlots; ++slot) {
      const BandValues v = extrasSlot(zus, slot);
      total = {total.qso + v.qso, total.multi + v.multi, total.punkte + v.punkte};
    }
  }
  for (int i = 1; i <= bandColumns; ++i) {
    if (!zusatz) {
      const BandValues v = headerColumn(kopf, i);
      total = {total.qso + v.qso, total.multi + v.multi, total.punkte + v.punkte};
    }
    const int slot = bandSlot(i, rec, kopf, zus);
    // The texts of a column without a slot stay as the caller passed them.
    if (slot == 0) continue;
    const BandValues v = zusatz ? extrasSlot(zus, slot) : headerColumn(kopf, i);
    R.leQSO_s[i] = oStrings->Str(qint64(v.qso), 5);
    R.leMulti_s[i] = oStrings->Str(qint64(v.multi), 5);
    R.lePunkte_s[i] = oStrings->Str(qint64(v.punkte), 5);
  }
  R.KeineMultis = rec.MultiSet.empty();
  R.KeineMultisProBand = rec.MultiPro != 0 && rec.MultiPro != 2;
  R.KeinePunkte = rec.MultiSindPunkte;
  R.KeineQSOs = rec.MultiSindPunkte;

  std::int64_t M = total.multi;
  const std::int64_t P = total.punkte;
  // With MultiPro 1 the first multiplier value replaces the sum: values of 12 and 3 give 12, not
  // 15.
  if (rec.MultiPro == 1) M = zusatz ? zus.datzusMulti[0] : kopf.wagKopf1[5];
  if (zusatz) {
    const auto m = [&](int i) {
      const int slot = bandSlot(i, rec, kopf, zus);
      return slot > 0 ? std::int64_t(zus.datzusMulti[slot - 1]) : std::int64_t(0);
    };
    // A weighed count, where there is one, overrides both the sum and the MultiPro choice. Columns
    // without a slot enter it as 0.
    if (const auto weighed = qy::weighedMultipliers(std::uint8_t(kopf.typ), {m(1), m(2), m(3), m(4), m(5)}))
      M = *weighed;
  }
  R.crstsnichtsperren_c = zusatz ? bool(zus.stdshowRSTs) : bool(kopf.stdeigenbau_ukwrstsnichtsperren);
  // Saving writes 1 for a ticked box and 2 for an empty one; a stored 0 also shows as ticked.
  R.cdoppelqso_c = kopf.doppelqso < 2;

  const bool multis = !rec.MultiSet.empty();
  // The score must be taken before the next line changes M, which afterwards serves the shown
  // texts alone.
  const std::int64_t S = qy::logScore(rec, qy::scoreCountsOf(kopf, {P, M, qy::extraBands(zus), 0}));
  if (multis) M = qy::appliedMultipliers({P, M, {}, 0});

  R.lQSOtotal_s = number(total.qso) + QStringLiteral(" QSO");
  if (multis) {
    // The texts read as one calculation, such as "12 Multi x", "340 Punkte =" and then the score.
    // The names without the "x" are for rules that do not multiply this way.
    QString name = QStringLiteral(" Multi x");
    if (rec.nMultiMal || rec.MultiMalPunkteProBand) {
      if (rec.cMultiName == u"PLZ")
        name = QStringLiteral(" PLZ");
      else if (rec.cMultiName == u"Prefix")
        name = QStringLiteral(" Präfixe");
      else
        name = QStringLiteral(" Multi");
    }
    R.lMultitotal_s = number(M) + name;
  }
  R.lpunktetotal_v = true;
  if (rec.MultiMalPunkteProBand) {
    R.lpunktetotal_s = number(P) + QStringLiteral(" Punkte");
    R.lpunktetotal_v = false;
  } else if (multis && rec.MultiSindPunkte) {
    // Here the multipliers are the points, so M moves to the points text and the multiplier text
    // is emptied.
    R.lMultitotal_s.clear();
    R.lpunktetotal_s = number(M) + QStringLiteral(" Punkte =");
  } else if (multis) {
    R.lpunktetotal_s = number(P) + QStringLiteral(" Punkte =");
  }
  R.lpunktegesamt_s = number(S) + QStringLiteral(" Pkt.");
  R.lpunktegesamt_v = true;
  // This must stay last, as it overwrites the first column and the points text set above.
  if (typ() == 53 && rec.cMultiName == u"PLZ") {
    R.lpunktegesamt_v = false;
    R.leMulti_s[1] = QStringLiteral("    0");
    R.lpunktetotal_s = number(P) + QStringLiteral(" Punkte");
  }
}
