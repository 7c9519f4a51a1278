/*
 * Builds the texts by which ISAM files order log-book records. qsoKeyBuilder picks a plain
 * callback for a table kind; the callback casts the untyped record, finds the project where fields
 * depend on one, and hands over to the matching text function. Parts are padded to fixed widths
 * and dates and times become sortable strings, so comparing whole texts compares part by part. Key
 * numbers start at 1 and must agree, in order and width, with the key lists of qso_tables.cpp. A
 * number without a key gives an empty text.
 */
#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "logbook/records/foreign_fields.h"
#include "logbook/tables/qso_columns.h"
#include "logbook/fields/qso_text.h"
#include "refdata/bands/baender.h"
#include "refdata/modes/modi.h"
#include "refdata/prefix/call_analyser.h"
#include "settings/projects/current_projects.h"
#include "settings/projects/project.h"
#include "settings/setups.h"

namespace qy::logbook {
namespace {

constexpr int maxKeyText = 255;

// The width is narrowed to eight bits, so n must stay within 0 to 255.
QString pad(const QString& s, int n) { return oStrings->PadCut(s, std::uint8_t(n), true); }
QString dateSort(std::int32_t day) { return oDates->DateToSortString(day, true); }
QString timeSort(std::int32_t t) { return oDates->TimeToSortString(t, true); }
QString dateSort(const QString& ddmmyyyy) {
  return dateSort(oDates->DateStringToDate(ddmmyyyy, QStringLiteral("dd.mm.yyyy")));
}
std::int32_t secondsOf(const QString& hhmmss) {
  return oDates->TimeStringToTime(hhmmss, QStringLiteral("hh:mm:ss"));
}
QString first(const QString& s) { return s.left(1); }
// A #0 still gives a string of length one, so an unset mark keeps its place and the parts after it
// do not shift.
QString charText(QChar c) { return QString(c); }

// The project whose fields the key texts read: the one of a running
// conversion, else the current one.
TdbProject* keyProject() {
  if (!oProjecte) return nullptr;
  if (auto* p = dynamic_cast<TdbProject*>(oProjecte->IsamProject)) return p;
  return oProjecte->getAktProject();
}

// The field definitions with a key of their own, in order: keys 5 onwards.
const TLBFeld* keyDefinition(TdbProject* p, int key) {
  // Keys 1 to 4 are fixed, so counting starts at 4 and a definition without key length uses up no
  // number. With lengths on definitions 1 and 3 but not on 2, definition 3 is key 6. Definitions
  // 48 to 50 count here too, as they do for ISAM in mainTableKeys.
  int k = 4;
  for (int d = 1; d <= 55; ++d) {
    const TLBFeld* feld = p->getLBFeldP(d, false);
    if (feld && feld->keylen != 0 && ++k == key) return feld;
  }
  return nullptr;
}

// Key 2 reads the first of the 52 list places and key 53 the last. Each place holds a 1-based
// number into DBBlock. A place without a valid column still yields one blank, matching the width 1
// that mainTableKeys gives it; the clamp to 36 must stay the same in both.
QString foreignKeyText(const TLogbuchHl& r, int key, TdbProject* p, enumQSO kind) {
  const TLLogbuch LL = p->getLL_();
  if (LL.DateiTyp == 5 || LL.DateiTyp == 6 || key < 2 || key > 53) return {};
  const bool log = kind == eQSOLQY3 || kind == eQSOLQy3_2;
  const int field = (log ? LL._LBSchluessel : LL._QSOSchluessel)[key - 2];
  const DBFeld* column = field >= 1 && field <= 52 ? &LL.DBBlock[field - 1] : nullptr;
  const int width = std::clamp<int>(column ? column->anz : 1, 1, 36);
  if (!column) return QString(width, u' ');
  return oStrings->PadCutUpcase(foreignField(r, LL, field), std::uint8_t(width), true);
}

// The driver's callback receives only the record and the key number, so the table kind is bound as
// a template argument.
template <enumQSO kind>
QString mainKey(const void* Rec, int key) {
  TdbProject* p = keyProject();
  return p ? mainKeyText(*static_cast<const TLogbuchHl*>(Rec), key, p, kind) : QString();
}

template <enumLbWas was>
QString awardKey(const void* Rec, int key) {
  TdbProject* p = keyProject();
  return p ? awardKeyText(*static_cast<const TLogbuchHl*>(Rec), key, p, was) : QString();
}

QString olderKey(const void* Rec, int key) {
  return olderKeyText(*static_cast<const TLogBuchY2000*>(Rec), key);
}
QString qslViaKey(const void* Rec, int key) {
  return qslViaKeyText(*static_cast<const TQSLvia*>(Rec), key);
}
QString logNoteKey(const void* Rec, int key) {
  return logNoteKeyText(*static_cast<const TLogNotiz*>(Rec), key);
}

}  // namespace

QString mainKeyText(const TLogbuchHl& r, int key, TdbProject* p, enumQSO kind) {
  // The record number needs no project field, so key 1 is the same for own and foreign file types.
  if (key == 1) return oStrings->int2link(r.autore, true);
  if (p->getLL_().DateiTyp != 9) return foreignKeyText(r, key, p, kind).left(maxKeyText);
  const enumLbWas was = kind == eQSOQQY3 ? eLbQSO : kind == eQSOQQy3_2 ? eLbQSO2 : eLbLog;
  const QsoRead read{p, nullptr, &r, nullptr, nullptr, was};
  const auto text = [&](int n) { return GetQSOStrGlob(read, n); };
  QChar mark(0);
  // Only the log purpose passes the configured mark; the working lists pass #0 to GetQSLMarke.
  if (was == eLbLog && oSetups) mark = oSetups->getQSL()->QSLbestaetigt[1];
  const QString qsl = charText(GetQSLMarke(read, 12, mark));
  QString result;
  // Keys 2 and 3 hold the same parts with band and mode swapped, which groups by band first or by
  // mode first. Six characters, one each for mark, band and mode, and the sortable date make up
  // the 13 declared in mainTableKeys.
  switch (key) {
    case 2:
      result = pad(text(3), 6) + qsl + first(text(15)) + awardModeChar(text(16), true) +
               dateSort(text(1));
      break;
    case 3:
      result = pad(text(3), 6) + qsl + awardModeChar(text(16), true) + first(text(15)) +
               dateSort(text(1));
      break;
    case 4:
      result = pad(text(7), 8) + qsl + first(text(15)) + awardModeChar(text(16), false) +
               dateSort(text(1));
      break;
    default:
      if (const TLBFeld* feld = keyDefinition(p, key)) {
        // Date and time close every key from 5 onwards except the reversed one, so records with
        // equal field text stay in time order.
        const QString dt = dateSort(text(1)) + timeSort(secondsOf(text(44)));
        switch (feld->Wert) {
          case 1:
            result = dt;
            break;
          case 2:
            result = pad(baseCall(text(2)), feld->keylen) + dt;
            break;
          case 83:
            // Subtracting from a fixed upper value turns the order round, so later contacts sort
            // first: 23:59:59 is second 86399 and becomes 0, while 00:00:00 becomes 86399.
            result = dateSort(876581 - oDates->DateStringToDate(text(1), QStringLiteral("dd.mm.yyyy"))) +
                     timeSort(86399 - secondsOf(text(44)));
            break;
          default:
            result = pad(text(feld->Wert), feld->keylen) + dt;
        }
      }
  }
  return result.left(maxKeyText);
}

QString awardKeyText(const TLogbuchHl& r, int key, TdbProject* p, enumLbWas was) {
  if (key == 1) return oStrings->int2link(r.autore, true);
  const QsoRead read{p, nullptr, &r, nullptr, nullptr, was};
  const auto text = [&](int n) { return GetQSOStrGlob(read, n); };
  const QString confirming = p->DXCCSetupQSLr();
  QChar mark(0);
  // One character of column 12 found among the project's confirming characters is enough for J;
  // otherwise the mark stays #0 and still takes up one position.
  for (QChar c : text(12))
    if (confirming.contains(c)) mark = u'J';
  const QString band = first(text(15));
  const QString mode = charText(awardModeChar(text(16), true));
  if (key == 2) return pad(text(3), 6) + mark + band + mode + dateSort(text(1));
  if (key == 3) return pad(text(3), 6) + mark + mode + band + dateSort(text(1));
  return {};
}

// Key texts for the older record layout, read directly from its members without a project. The
// widths must match the list in olderKeys: key 2 is 14 for the call plus 4 each for date and time,
// which is 22. Keys 17 to 19 are declared there for eQSOQY2000 only.
QString olderKeyText(const TLogBuchY2000& r, int key) {
  const QString call = qy::shortText(r.amCall);
  const QString modeText = qy::shortText(r.amMode);
  // Without the mode or band tables a blank stands in, so the key keeps its length.
  const QString mode = charText(oModi ? oModi->GetModeCode(modeText) : QChar(u' '));
  const QString band = charText(oBaender ? oBaender->Freq2Code(r.amFreq1_r48.value()) : QChar(u' '));
  QChar markChar = oStrings->vqAnsichar2Char(r.amQSL_r);
  // Y and J are folded into one mark, so that records carrying either sort together in keys 12, 13
  // and 15.
  if (markChar == u'Y') markChar = u'J';
  const QString mark = charText(markChar);
  const auto award = [&](bool dld) { return charText(awardModeChar(modeText, dld)); };
  const QString ds = dateSort(r.amDatum);
  const QString ts = timeSort(r.amUTCf);
  const QString base14 = pad(baseCall(call), 14);
  const auto field = [](const auto& s, int n) { return pad(qy::shortText(s), n); };
  switch (key) {
    case 1: return ds + ts;
    case 2: return base14 + ds + ts;
    case 3: return field(r.amDOK8, 8) + mode + band + ds + ts;
    case 4: return field(r.amDXCC, 6) + mode + band + ds + ts;
    case 5: return charText(QChar(char16_t(r.selektiert)));
    case 6: return field(r.amWAE, 6) + mode + band + ds + ts;
    case 7: return field(r.amState, 2) + mode + band;
    case 8: return field(r.amLOC, 6) + mode + band;
    case 9: return field(r.amCountyKZ, 6) + mode + band;
    case 10: return field(r.amWAZ, 2) + mode + band;
    case 11: return field(r.amContinent, 2) + mode + band;
    case 12: return field(r.amDXCC, 6) + mark + band + award(true) + ds;
    case 13: return field(r.amDXCC, 6) + mark + award(true) + band + ds;
    case 14: return field(r.amCall, 14) + ds;
    case 15: return field(r.amDOK8, 8) + mark + band + award(false) + ds;
    case 16: return field(r.amIOTANr, 6) + mode + band;
    case 17: return field(r.lcZus, 6) + ds + ts + base14;
    case 18: return ds + ts + base14;
    case 19: return field(r.amCall, 14) + ds + ts;
    default: return {};
  }
}

QString qslViaKeyText(const TQSLvia& r, int key) {
  if (key != 1) return {};
  return pad(qy::shortText(r.qvCall), 14) + dateSort(r.qvDatum) + timeSort(r.qvZeit);
}

// Key 1 is key 2 with the log number in front: 5 characters plus 22 give the 27 declared in
// qsoKeys.
QString logNoteKeyText(const TLogNotiz& r, int key) {
  const QString rest = pad(qy::shortText(r.lnCall), 14) + dateSort(r.lnDate) + timeSort(r.lnTime);
  if (key == 1) return oStrings->int2link(r.lnLogB, true) + rest;
  return key == 2 ? rest : QString();
}

FuncBuildKey qsoKeyBuilder(enumQSO kind) {
  switch (kind) {
    // Both log kinds can share one callback because mainKeyText and foreignKeyText treat them
    // alike.
    case eQSOLQY3:
    case eQSOLQy3_2:
      return &mainKey<eQSOLQY3>;
    case eQSOQQY3:
      return &mainKey<eQSOQQY3>;
    case eQSOQQy3_2:
      return &mainKey<eQSOQQy3_2>;
    case eQSOLDXAW:
      return &awardKey<eLbDXAW>;
    case eQSOLUndo:
      return &awardKey<eLbUndo>;
    case eQSOLY2000:
    case eQSOQY2000:
      return &olderKey;
    case eQSOQSLviaQy2:
      return &qslViaKey;
    case eQSOLogNotiz:
      return &logNoteKey;
    default:
      return nullptr;
  }
}

}  // namespace qy::logbook
