// The score panel: the band table with contacts, multipliers and points
// per band, the totals and the score by the contest's formula, in the left
// evaluation and copied into the right one.

#include "contest/records/count_mode.h"
#include "contest/score/distance_summary.h"
#include "contest/tables/db_contest.h"
#include "foundation/trace/language.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/bands/baender.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

// The colours hold red in the lowest byte and blue in the highest: 0x00FFFF is red 255 and green
// 255 with no blue, hence yellow.
constexpr std::int32_t silver = 0xC0C0C0;
constexpr std::int32_t yellow = 0x00FFFF;
constexpr std::int32_t black = 0x000000;
constexpr std::int32_t orange = 0x71B8FF;  // RGB 255, 184, 113

// Pads with blanks on the left and never cuts: 42 becomes three blanks and "42", while a number of
// six digits stays whole and makes the text longer.
QString fiveWide(std::int64_t v) { return QString::number(v).rightJustified(5, u' '); }

}  // namespace

// Gives the index into BandArray for row n of the table, or 0 when the row stays empty. Up to
// seven bands map row to slot directly, so an empty slot comes back as a null band that the caller
// hides. With more bands than rows, only those with contacts get a row, in the order of BandArray:
// with contacts at slots 2, 5 and 8 alone, rows 1 to 3 return 2, 5 and 8, and row 4 returns 0.
int ContestLogModel::BandDerZeile(int n) const {
  const TContestRec& rec = contestRec();
  int baender = 0;
  for (int i = 1; i <= 100; ++i)
    if (!rec.BandArray[i].isNull()) ++baender;
  if (baender <= 7) return n;
  int found = 0;
  for (int i = 1; i <= 100; ++i) {
    const QChar b = rec.BandArray[i];
    if (b.isNull() || multipliers_.arrQSO[GetBandIndex(b, rec.MultiPro, GetTyp(), false)] <= 0) continue;
    // The count stops at the n-th worked band, so an eighth worked band gets no row; its contacts
    // still enter the totals.
    if (++found == n) return i;
  }
  return 0;
}

// Works in three passes whose order matters: the left rows, then totals and score, then the right
// panel, which reads back the texts, visibility and colours the first two left in the controls. It
// also sets multipliers_.score, which therefore keeps its former value while a batch is open.
void ContestLogModel::ZeigePunkte() {
  // A batch shows the score once at its end.
  if (batch_.isOpen()) return;
  const TContestRec& rec = contestRec();
  const QChar typ = GetTyp();
  const bool noMultipliers = rec.MultiSet.empty();
  const bool perBand = countsPerBand(rec);

  // Rows.
  OneBasedArray<std::int64_t, 7> zeilenMultis;
  for (int n = 1; n <= 7; ++n) {
    const int index = BandDerZeile(n);
    const QChar band = index > 0 ? rec.BandArray[index] : QChar();
    const bool present = !band.isNull();
    const QString name = present ? oBaender->Code2BandName(band, false) : QString();
    // An absent band must not reach GetBandIndex, so its counts are plain zeros. Contacts and
    // points are looked up with false as the last argument, multipliers with true.
    const std::int32_t q = present ? multipliers_.arrQSO[GetBandIndex(band, rec.MultiPro, typ, false)] : 0;
    const std::int32_t m = present ? multipliers_.storedMultipliers(GetBandIndex(band, rec.MultiPro, typ, true)) : 0;
    const std::int32_t p = present ? multipliers_.arrPunkte[GetBandIndex(band, rec.MultiPro, typ, false)] : 0;
    // Kept by row for weighedMultipliers below, which takes the first five.
    zeilenMultis[n] = m;
    for (const Control l :
         {rowControl(Control::lQSO1_, n), rowControl(Control::lMulti1_, n), rowControl(Control::lPunkte1_, n)}) {
      c(l).text = name;
      c(l).visible = present;
    }
    c(rowControl(Control::leQSO1_, n)).text = fiveWide(q);
    c(rowControl(Control::leQSO1_, n)).visible = present;
    c(rowControl(Control::leMulti1_, n)).text = fiveWide(m);
    c(rowControl(Control::lePunkte1_, n)).text = fiveWide(rec.MultiSindPunkte ? m : p);
    c(rowControl(Control::lePunkte1_, n)).visible = present;
    // Overrides the visibility the loop above gave the multiplier label, so it has to come after
    // that loop.
    const bool multiplierRow = present && perBand && !rec.MultiSindPunkte && !noMultipliers;
    c(rowControl(Control::leMulti1_, n)).visible = multiplierRow;
    c(rowControl(Control::lMulti1_, n)).visible = multiplierRow;
    // The yellow is also a mark: the right panel finds the current band by comparing the font
    // colour with it.
    const std::int32_t colour = present && band == bandMode_.aktBand ? yellow : silver;
    for (const Control l :
         {rowControl(Control::lQSO1_, n), rowControl(Control::leQSO1_, n), rowControl(Control::lMulti1_, n),
          rowControl(Control::leMulti1_, n), rowControl(Control::lPunkte1_, n), rowControl(Control::lePunkte1_, n)})
      c(l).fontColor = colour;
  }
  c(Control::lePunkte_).visible = c(Control::lPunkte_).visible = !rec.MultiSindPunkte;
  if (rec.MultiSindPunkte) {
    c(Control::lemulti_).text = u"Punkte"_s;
    // Must follow the row loop, which makes the points cells of every present band visible again
    // on each call.
    if (rec.MultiPro != 0) {
      c(Control::Label27).visible = c(Control::Label30_).visible = false;
      for (int n = 1; n <= 7; ++n)
        c(rowControl(Control::lPunkte1_, n)).visible = c(rowControl(Control::lePunkte1_, n)).visible = false;
    }
  }
  if (noMultipliers) c(Control::Label11).visible = c(Control::Label24).visible = false;

  // Totals and score.
  ScoreCounts counts;
  std::int64_t Q = 0;
  // Sums over all band indexes, not over the seven rows, so bands without a row count too. Index i
  // lands at position i - 1 of counts.bands.
  for (int i = 1; i <= 255; ++i) {
    const BandScore band{multipliers_.storedMultipliers(i), multipliers_.arrPunkte[i]};
    counts.multipliers += band.multipliers;
    counts.points += band.points;
    counts.bands.push_back(band);
    Q += multipliers_.arrQSO[i];
  }
  // A weighed count replaces only the sum; the entries in counts.bands keep the plain multipliers.
  if (const auto weighed = weighedMultipliers(
          std::uint8_t(typ.unicode()),
          {zeilenMultis[1], zeilenMultis[2], zeilenMultis[3], zeilenMultis[4], zeilenMultis[5]}))
    counts.multipliers = *weighed;
  // Read after the weighing, so the text shows the same multiplier count that goes into the score.
  const std::int64_t M = counts.multipliers, P = counts.points;
  multipliers_.score = logScore(rec, scoreCountsOf(kopf().getRecKopf(), counts));

  c(Control::ltotalqso).text = QString::number(Q) + u" QSO"_s;
  QString multi;
  if (!noMultipliers) {
    multi = QString::number(M);
    // The labels read as one line of arithmetic: 57 multipliers and 1200 points give "57 Multi x"
    // and "1200 Punkte =". The "x" is left out where the rules do not use that simple form.
    if (rec.nMultiMal || rec.MultiMalPunkteProBand) {
      const QString name = rec.cMultiName.trimmed();
      multi += name == u"PLZ" ? u" PLZ"_s : name == u"Prefix" ? u" Präfixe"_s : u" Multi"_s;
    } else if (!rec.MultiSindPunkte) {
      multi += u" Multi x"_s;
    }
  }
  c(Control::ltotalmulti).text = multi;
  // Shown again first, because an earlier call may have hidden it in the branch below.
  c(Control::ltotalpunkte).visible = true;
  if (rec.MultiMalPunkteProBand) {
    c(Control::ltotalpunkte).text = QString::number(P) + u" Punkte"_s;
    c(Control::ltotalpunkte).visible = false;
  } else if (noMultipliers) {
    c(Control::ltotalpunkte).text.clear();
  } else if (rec.MultiSindPunkte) {
    // The multiplier count moves into the points label here, so the text set above is dropped.
    c(Control::ltotalmulti).text.clear();
    c(Control::ltotalpunkte).text = QString::number(M) + u" Punkte ="_s;
  } else {
    c(Control::ltotalpunkte).text = QString::number(P) + u" Punkte ="_s;
  }
  c(Control::ltotal).text = QString::number(multipliers_.score) + u" Pkt."_s;

  // The right panel copies the rows; the current band's row in orange.
  const std::int32_t headingColour = c(Control::lrechtsauswertungueberschrift).fontColor;
  int shownBands = 0;
  for (int n = 1; n <= 7; ++n) {
    ControlState& band = c(rowControl(Control::lqso1b, n));
    ControlState& qso = c(rowControl(Control::leQSO1b, n));
    ControlState& multis = c(rowControl(Control::leMulti1b, n));
    ControlState& points = c(rowControl(Control::lePunkte1b, n));
    band.text = c(rowControl(Control::lQSO1_, n)).text;
    band.visible = c(rowControl(Control::lQSO1_, n)).visible;
    qso.text = c(rowControl(Control::leQSO1_, n)).text;
    qso.visible = c(rowControl(Control::leQSO1_, n)).visible;
    // Visibility comes from the left cell, so a row without multipliers is copied as an empty text
    // and not as a zero.
    multis.text = c(rowControl(Control::leMulti1_, n)).visible ? c(rowControl(Control::leMulti1_, n)).text : QString();
    // An emptied label shows nothing; hidden, it takes no room below the
    // rows shown.
    multis.visible = c(rowControl(Control::leMulti1_, n)).visible;
    points.text = c(rowControl(Control::lePunkte1_, n)).text + u"      "_s;
    points.visible = c(rowControl(Control::lePunkte1_, n)).visible;
    const bool currentBand = c(rowControl(Control::leQSO1_, n)).fontColor == yellow;
    for (ControlState* s : {&band, &qso, &multis, &points}) {
      s->opaque = currentBand;
      s->background = currentBand ? orange : -1;
      s->fontColor = currentBand ? black : headingColour;
    }
    if (band.visible) ++shownBands;
  }
  // The table's height in design pixels.
  c(Control::GridPanelBandauswertung).tag = 25 + 20 * shownBands;
  // Keeps only what stands before the first blank: "68400 Pkt." becomes "68400".
  c(Control::ltotalb).text = c(Control::ltotal).text.section(u' ', 0, 0);
  c(Control::ltotalqsob).text = c(Control::ltotalqso).text;
  c(Control::ltotalmultib).text = c(Control::ltotalmulti).text;
  c(Control::ltotalpunkteb).text = c(Control::ltotalpunkte).text;
  for (const auto& [left, right] : {std::pair{Control::ltotal, Control::ltotalb},
                                    std::pair{Control::ltotalqso, Control::ltotalqsob},
                                    std::pair{Control::ltotalmulti, Control::ltotalmultib},
                                    std::pair{Control::ltotalpunkte, Control::ltotalpunkteb}})
    c(right).visible = c(left).visible;
}

}  // namespace qy
