// The band table of the cover sheet (title line, one line per band of the
// contest, separator and sum lines) and the final-score line with the
// scoring formula of the contest.

#include "contest/records/contest_rec.h"
#include "contest/tables/db_contest.h"
#include "foundation/trace/language.h"
#include "output/engine/alle_rout.h"
#include "output/engine/contest_types.h"
#include "output/engine/text_fields.h"
#include "refdata/bands/baender.h"

namespace {

// The lines of the band table and the final-score line all begin with this indent. Title, band and
// sum lines follow it with a first column of 8 characters and then the figures, and they test the
// same multiplier names to decide which columns exist, so a change to one of them has to be made
// in all three.
const QString kZehnBlanks(10, u' ');

// "  " and the number in 7, as the band lines put their figures.
QString figure(qint64 n, const char* gap = "  ") { return QString::fromLatin1(gap) + oStrings->Str(n, 7); }

}  // namespace

// Builds the heading from the columns the contest uses. An empty multiplier name drops its column.
void TAlleRout::Deckblatt_DruckeTabelle_Titelzeile(const TContestRec& contestRec, TdbContest* dbContestKopf) {
  if (qy::contestType(dbContestKopf) == qy::ctyp::ukw) return;
  QString s = kZehnBlanks + qy::madeWide(QStringLiteral("Band"), 8) + QStringLiteral("    QSO  ") +
              (target_.englisch ? QStringLiteral(" Points  ") : QStringLiteral(" Punkte  "));
  // rightJustified does not cut, so a name longer than its width pushes the headings behind it to
  // the right.
  if (!contestRec.cMultiName.isEmpty()) s += contestRec.cMultiName.rightJustified(8);
  if (!contestRec.cmulti2name.isEmpty()) s += contestRec.cmulti2name.rightJustified(10);
  if (!contestRec.cmulti3name.isEmpty()) s += contestRec.cmulti3name.rightJustified(10);
  if (contestRec.MultiMalPunkteProBand) s += QStringLiteral("    Gesamt");
  StrOut(s, true, true);
}

// Prints one band from one of three sources: the arrays counted for the naval type, the extra
// counter record, or the counters in the header itself. i is the place in BandArray and starts at
// 1, while the counter arrays start at 0.
void TAlleRout::Deckblatt_DruckeTabelle_Bandzeile(int i, const TContestRec& contestRec, const TInt255& arrqsoanz,
                                                  const TInt255& arrpts, const TInt255& arrmulti,
                                                  TdbContest* dbContestKopf, TdbContest* dbContestKopfZus) {
  const std::uint8_t typ = qy::contestType(dbContestKopf);
  const QChar band = contestRec.BandArray[i];
  // A place without a band prints no line at all, so the driver can run through all 100 places.
  if (typ == qy::ctyp::ukw || band.isNull()) return;
  const TContestKopf k = dbContestKopf->getRecKopf();
  QString s = kZehnBlanks;
  // Such a band still gets a line of blanks, so it keeps its place in the table.
  if (!k.NutzeZus && i >= 8) {
    // The first header layout has counters for seven bands only.
    StrOut(s, true, true);
    return;
  }
  s += qy::madeWide(oBaender->Code2BandName(band, false), 8);
  const bool m1 = !contestRec.cMultiName.isEmpty();
  const bool m2 = !contestRec.cmulti2name.isEmpty();
  const bool m3 = !contestRec.cmulti3name.isEmpty();
  // The naval figures come from the contacts, counted by Deckblatt_Vorbereitung_Naval. Their
  // multiplier column is printed whether or not the contest names a multiplier.
  if (k.NutzeZus && typ == qy::ctyp::naval) {
    const std::size_t b = band.unicode() & 0xFF;
    s += figure(arrqsoanz[b]) + figure(arrpts[b]) + figure(arrmulti[b], "   ");
  } else if (k.NutzeZus) {
    const TContestKopfZus z = dbContestKopfZus->getRecKopfZus();
    // Band place 1 is counter 0, band place 100 counter 99.
    const int n = i - 1;
    s += figure(z.datzusQSO[n]) + figure(z.datzusPunkte[n]);
    if (m1) s += figure(z.datzuscmulti1[n], "   ");
    if (m2) s += figure(z.datzuscmulti2[n], "   ");
    if (m3) s += figure(z.datzuscmulti3[n], "   ");
    // What the band adds to the final score, which the column adds up to.
    if (contestRec.MultiMalPunkteProBand)
      s += QStringLiteral("  ") + oStrings->Str(qint64(qy::bandScore({z.datzusMulti[n], z.datzusPunkte[n]})), 6);
  } else {
    std::int32_t qso, pkt, zc1, zc2;
    // Bands 1 to 5 lie in arrays, so i = 3 reads place 2; bands 6 and 7 have single fields. This
    // is the same split that Deckblatt_ZaehleGesamt adds up.
    if (i <= 5) {
      qso = k.wagKopf1[i - 1];
      pkt = k.wagKopf2[i - 1];
      zc1 = k.zcmultiKopf1[i - 1];
      zc2 = k.zcmultiKopf2[i - 1];
    } else if (i == 6) {
      qso = k.wagKopf1_6_1;
      pkt = k.wagKopf2_6;
      zc1 = k.zcmultiKopf1_6;
      zc2 = k.zcmultiKopf2_6;
    } else {
      qso = k.wagKopf1_7_1;
      pkt = k.wagKopf2_7;
      zc1 = k.zcmultiKopf1_7;
      zc2 = k.zcmultiKopf2_7;
    }
    s += figure(qso) + figure(pkt);
    // The header layout gives no third multiplier counter, so there is no third column to fill
    // here.
    if (m1) s += figure(zc1, "   ");
    if (m2) s += figure(zc2, "   ");
  }
  StrOut(s, true, true);
}

void TAlleRout::Deckblatt_DruckeLinie(const TContestRec& contestRec, TdbContest*) {
  // The 8 extra characters match the score column of a band line: two blanks and a figure in 6.
  StrOut(kZehnBlanks + QString(contestRec.MultiMalPunkteProBand ? 55 : 47, u'_'), true, true);
}

// Prints the sums held in totals_, so the counting steps must have run. When a scoring period was
// counted, pktges holds the points inside it and can be lower than the sum of the points column
// above.
void TAlleRout::Deckblatt_DruckeSummenzeile(const TContestRec& contestRec, TdbContest* dbContestKopf) {
  if (qy::contestType(dbContestKopf) == qy::ctyp::ukw) return;
  // The sum figures stand behind their blanks, two places left of the band
  // figures above them.
  QString s = kZehnBlanks + qy::madeWide(QStringLiteral("Summe"), 8) + oStrings->Str(qint64(totals_.qsoges), 7) +
              QStringLiteral("  ") + oStrings->Str(qint64(totals_.pktges), 7) + QStringLiteral("  ");
  if (!contestRec.cMultiName.isEmpty()) s += oStrings->Str(qint64(totals_.zcmultiges), 7) + QStringLiteral("   ");
  if (!contestRec.cmulti2name.isEmpty()) s += oStrings->Str(qint64(totals_.zcmulti2ges), 7) + QStringLiteral("   ");
  if (!contestRec.cmulti3name.isEmpty()) s += oStrings->Str(qint64(totals_.zcmulti3ges), 7) + QStringLiteral("   ");
  StrOut(s, true, true);
}

// Works out the score once and then chooses how to show it: as the bare result, as points and
// multipliers side by side, or as the full formula. It may overwrite totals_.multges so that the
// printed multiplier is the one the score uses.
void TAlleRout::Deckblatt_DruckeEndergebnis(const TContestRec& contestRec, TdbContest* dbContestKopf,
                                            TdbContest* dbContestKopfZus, TdbContest*) {
  const std::uint8_t typ = qy::contestType(dbContestKopf);
  if (typ == qy::ctyp::ukw) return;
  const bool multis = !contestRec.MultiSet.empty();
  // Taken before totals_.multges is changed below, because scoreCounts reads that field.
  const qy::ScoreCounts counts = scoreCounts(contestRec, dbContestKopf, dbContestKopfZus);
  const bool byFields = counts.locatorFields > 0;
  // Where locator fields multiply, their number takes the place of the counted multipliers in the
  // printed formula.
  if (byFields) totals_.multges = std::int32_t(counts.locatorFields);
  const qint64 e = qy::logScore(contestRec, counts);
  // Points before the first multiplier: the line shows the one multiplier
  // they count with.
  if (multis && !contestRec.nMultiMal && !contestRec.MultiSindPunkte && !contestRec.MultiMalPunkteProBand)
    totals_.multges = std::int32_t(qy::appliedMultipliers(counts));
  StrOut(QStringLiteral(" "), true, true);

  const auto n = [](qint64 v) { return QString::number(v); };
  const QString punkte = TextDeutschEnglisch(QStringLiteral(" Punkte"), QStringLiteral("  Points"));
  const QString mal = TextDeutschEnglisch(QStringLiteral(" Punkte x "), QStringLiteral(" Points x "));
  QString rest;
  // The order of the tests matters. Scoring band by band comes first, because no single product
  // describes it, and the two contest types with their own wording come before the general
  // nMultiMal case that would also match them.
  if (contestRec.MultiMalPunkteProBand) {
    rest = oStrings->Str(qint64(e), 6);
  } else if (multis && contestRec.nMultiMal && typ == qy::ctyp::funkertag) {
    // This type and the next show points and multipliers side by side, without a computed result.
    rest = n(totals_.pktges) + TextDeutschEnglisch(QStringLiteral(" Punkte /  "), QStringLiteral(" Points /  ")) +
           n(totals_.multges) + QStringLiteral(" PLZ-Bereiche");
  } else if (multis && contestRec.nMultiMal && typ == qy::ctyp::februar) {
    rest = n(totals_.pktges) + TextDeutschEnglisch(QStringLiteral(" Punkte   "), QStringLiteral(" Points   ")) +
           n(totals_.multges) + QStringLiteral(" Präfixe");
  } else if (multis && contestRec.nMultiMal) {
    // The multipliers do not multiply: the points are the score.
    rest = oStrings->Str(qint64(totals_.pktges), 5) +
           TextDeutschEnglisch(QStringLiteral(" Punkte ("), QStringLiteral(" Points (")) + n(totals_.multges) +
           QStringLiteral(" Multi) = ") + n(e) + punkte;
  } else if (multis && contestRec.MultiSindPunkte) {
    // The multipliers are themselves the points, so a product would mislead and the result stands
    // alone.
    rest = n(e) + punkte;
  } else if (multis) {
    // With 120 points, 8 multipliers and a score of 960, the German line reads 120 Punkte x 8
    // Multi = 960 Punkte.
    rest = n(totals_.pktges) + mal + n(totals_.multges) + QStringLiteral(" Multi = ") + n(e) + punkte;
  } else if (byFields) {
    // Reached only with an empty MultiSet, the one case in which scoreCounts counts locator
    // fields.
    rest = n(totals_.pktges) + mal + n(totals_.multges) + QStringLiteral(" Large Loc Square = ") + n(e) + punkte;
  } else {
    // No multiplier of either kind: the score is printed without a formula.
    rest = n(e) + punkte;
  }
  const QString label = target_.englisch ? QStringLiteral("Final Score:") : QStringLiteral("Endergebnis:");
  StrOut(kZehnBlanks + label + QStringLiteral("  ") + rest, true, true);
}
