// The multiplier grid: the lists of all kinds merged into one sorted list,
// the look of its cells, and the row of the value marked last.

#include "contest/log/log_judge.h"
#include "contest/records/counted_multi_kinds.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "foundation/strings/vqstrings.h"
#include "logwindow/model/contest_log_model.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

namespace mt = multiTyp;

// The order in which lists equal to the smallest value give it to the
// merged list: equal values of several kinds appear once for each, the
// DXCC first.
constexpr std::uint8_t gridOrder[] = {mt::dxcc,         mt::locator4,     mt::locator6, mt::callMulti,
                                      mt::prefix,       mt::germanPrefix, mt::usState,  mt::postcodeOrAge,
                                      mt::memberOrZone, mt::clubNumber,   mt::district, mt::dok};

// Values of the kinds are kept at their own widths; they are compared
// brought to 8 characters, so that a country and a prefix of the same
// letters are one value.
QString eightWide(const QString& s) { return s.leftJustified(8, u' ').left(8); }

// Cell colours (0x00BBGGRR).
constexpr std::int32_t white = 0xFFFFFF;
constexpr std::int32_t newBackground = 0x5E5EFF;     // RGB 255, 94, 94
constexpr std::int32_t workedBackground = 0x35BE18;  // RGB 24, 190, 53

}  // namespace

bool ContestLogModel::showsNumber(int kind) const {
  const std::vector<int> held = heldKinds();
  const bool preset = kind != 0 && std::find(held.begin(), held.end(), kind) == held.end();
  return preset || contact_.unheld ||
         (contact_.begun && judge_ && judge().holds().number(heldScope(kind, bandMode_.aktBand, bandMode_.aktMode)) > 0);
}

QString ContestLogModel::sentSerial(int kind) const {
  return showsNumber(kind) ? oStrings->NullStr(contact_.serialNumber(kind), 3) : QString();
}

void ContestLogModel::showEntryNumber() {
  const TContestRec& rec = contestRec();
  // The number shown: the serial number the contact sends, else its
  // number in the log (kind 0).
  const auto sendsKind = [&rec](int k) { return rec.ZweitRSTs == k || rec.DrittRSTs == k; };
  int kind = 0;
  if (!rec.SWLMode && dbContestQSO)
    for (const int k : {mt::serialOverLog, mt::serialPerBand, mt::serialPerMode})
      if (sendsKind(k)) {
        kind = k;
        break;
      }
  if (!showsNumber(kind)) {
    c(Control::lNummer).text.clear();
    return;
  }
  c(Control::lNummer).text = QString::number(kind == mt::serialOverLog   ? dbContestQSO->cllfdNummer()
                                             : kind == mt::serialPerBand ? dbContestQSO->clNrAufBand()
                                             : kind == mt::serialPerMode ? dbContestQSO->clNrAufMode()
                                                                         : multipliers_.wagQSO);
}

void ContestLogModel::AktualisiereMultiesUndPunkteImEditor(bool erzwingen) {
  if (batch_.isOpen()) return;
  scoreLineCaptions();
  c(Control::lPunkte_).text = QString::number(multipliers_.wagPunkte);
  c(Control::lmulti_).text = QString::number(multipliers_.storedMultipliersOnBand());
  c(Control::lqso_).text = QString::number(multipliers_.wagQSOBand);
  showEntryNumber();

  // The merged list: each list has its read position.
  OneBasedArray<int, 100> readPos;
  readPos.items.fill(1);
  const auto current = [&](std::uint8_t k) -> const TMultiItem* {
    if (readPos[k] > multiesPerKind) return nullptr;
    const TMultiItem& item = multipliers_.item(k, readPos[k]);
    return item.s.isEmpty() ? nullptr : &item;
  };
  bool changed = false;
  for (int slot = 1; slot <= 1000; ++slot) {
    QString candidate;
    for (std::uint8_t k : countedMultiKinds)
      if (const TMultiItem* item = current(k); item && (candidate.isEmpty() || eightWide(item->s) < candidate))
        candidate = eightWide(item->s);
    TMultiItem merged;
    if (!candidate.isEmpty()) {
      for (std::uint8_t k : gridOrder) {
        if (const TMultiItem* item = current(k); item && eightWide(item->s) == candidate) {
          merged = *item;
          ++readPos[k];
          break;
        }
      }
    }
    multipliers_.allMulties[slot] = merged;
    if (merged.s.left(8) != multipliers_.altallMulties[slot].s || merged.si != multipliers_.altallMulties[slot].si)
      changed = true;
  }
  if (erzwingen || changed) {
    bool anyMarked = false;
    for (int slot = 1; slot <= 1000; ++slot) {
      multipliers_.altallMulties[slot] =
          TMultiItem{multipliers_.allMulties[slot].s.left(8), multipliers_.allMulties[slot].si};
      anyMarked = anyMarked || multipliers_.allMulties[slot].si != 0;
    }
    if (!anyMarked) {
      c(Control::imgeinmulti).text = u"contest-multileer"_s;
      c(Control::leinmulti).text.clear();
      c(Control::leinmultiname).text.clear();
    }
    // The grid reads the merged list when it draws.
    ++c(Control::GridMulties).tag;
  }
  ZeigePunkte();
}

MultiCellLook ContestLogModel::GridMultiesZelle(int col, int row, int colCount, bool unterstrichen) const {
  const int slot = row * colCount + col + 1;
  const TMultiItem item = slot >= 1 && slot <= 1000 ? multipliers_.allMulties[slot] : TMultiItem{};
  MultiCellLook look;
  // An empty slot shows its dot in a row of values; the rows past the last
  // value stay blank rather than fill the grid with dots.
  const int rowStart = row * colCount + 1;
  const bool rowHoldsValues = rowStart >= 1 && rowStart <= 1000 && !multipliers_.allMulties[rowStart].s.isEmpty();
  look.text = !item.s.isEmpty() ? item.s : rowHoldsValues ? u"."_s : QString();
  const QChar typ = GetTyp();
  const bool schlicht = typ == u'H' || typ == u'k' || typ == u'p';
  if (item.si == 0) {
    look.bold = !schlicht;
    return look;
  }
  if (unterstrichen) {
    look.underline = true;
    look.bold = !schlicht;
  } else {
    look.fontColor = white;
    look.background = item.si == 1 ? newBackground : workedBackground;
    look.bold = !schlicht;
  }
  return look;
}

}  // namespace qy
