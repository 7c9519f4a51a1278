// The key texts of the contest records in ISAM files: the parts of a key
// back to back, texts padded with blanks or cut to their width, numbers as
// five-character link keys, days and times as four-character sort keys.
// Keys 11, 12 and 24 store 99999999 minus the serial number, so that the
// newest number comes first.

#include <algorithm>
#include <cstdint>

#include "contest/records/cont_log.h"
#include "contest/records/cont_log99.h"
#include "contest/records/contest_kopf.h"
#include "contest/records/contest_kopf_zus.h"
#include "contest/tables/contest_columns.h"
#include "contest/tables/contest_keys.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/text/cp1252.h"
#include "refdata/modes/modi.h"
#include "refdata/prefix/call_analyser.h"

namespace {

constexpr std::int64_t descendingBase = 99999999;

QString raw(char c) { return QString(qy::cp1252::decodeChar(static_cast<unsigned char>(c))); }
QString link(std::int32_t n) { return oStrings->int2link(n, true); }
// 99999999 minus n, computed wide and held to the 32-bit numbers a link key
// shows, so that a damaged serial number cannot overflow.
QString descendingLink(std::int32_t n) {
  return link(std::int32_t(std::clamp<std::int64_t>(descendingBase - n, INT32_MIN, INT32_MAX)));
}
QString padded(const QString& s, int width) {
  return oStrings->PadCut(s, std::uint8_t(width), true);
}
template <int N>
QString padded(const vqstring<N>& field, int width) {
  return padded(qy::shortText(field), width);
}
QString day(std::int32_t d) { return oDates->DateToSortString(d, true); }
QString time(std::int32_t t) { return oDates->TimeToSortString(t, true); }

// The call without its "/" parts.
template <int N>
QString baseCall(const vqstring<N>& call) {
  const QString text = qy::shortText(call);
  return oPrefix ? oPrefix->CallAusCall(text, false, nullptr) : text;
}

const vqstring6& locatorOf(const TContLog& r) { return r.LOC_; }
const vqstring6& locatorOf(const TContLog99& r) { return r.LOC; }
std::int32_t internalBandNumber(const TContLog& r) { return r.wagBandNrIntern_alt; }
std::int32_t internalBandNumber(const TContLog99& r) { return r.wagBandNrIntern; }

// Key k of a fixed or an import QSO (the import record has keys 1 to 18).
template <class Rec>
QString qsoKey(const Rec& r, int k) {
  const QString band = raw(r.Bandcode);
  const QString dok = padded((qy::shortText(r.DOK1) + qy::shortText(r.DOK2)).left(8), 8);
  switch (k) {
    case qy::keyDatumZeit:
      return day(r.Datum) + time(r.Zeit);
    case qy::keyCallDatumZeit:
      return padded(baseCall(r.CALL), 14) + day(r.Datum) + time(r.Zeit);
    case qy::keyLocDatumZeit:
      return padded(locatorOf(r), 6) + day(r.Datum) + time(r.Zeit);
    case qy::keyNummer:
      return link(r.Nummer);
    case qy::keyDXCC:
      return padded(r.DXCC, 6);
    case qy::keyCall:
      return padded(baseCall(r.CALL), 14);
    case qy::keySel:
      return r.selektiert == 1 ? QStringLiteral("1") : QStringLiteral(" ");
    case qy::keyBandcodeBandNrIntern:
      return band + link(internalBandNumber(r));
    case qy::keyBandcodeCallMode:
      return band + padded(baseCall(r.CALL), 14) + padded(r.Mode, 6);
    case qy::keyBandcodeDXCC:
      return band + padded(r.DXCC, 6);
    case qy::keyBandcodeBandNrDesc:
      return band + descendingLink(r.NrAufBand);
    case qy::keyBandcodeBandNrInternDesc:
      return band + descendingLink(internalBandNumber(r));
    case qy::keyLfdNummer:
      return link(r.lfdNummer);
    case qy::keyBandcodeDistrict:
      return band + raw(r.District);
    case qy::keyBandcodeSDOK:
      return band + raw(r.SDOK);
    case qy::keyDistrictSDOK:
      return raw(r.District) + raw(r.SDOK);
    case qy::keyBandcodeSD:
      return band + raw(qy::sdCharacter(r.District, r.SDOK));
    case qy::keyDOK:
      return dok;
  }
  if constexpr (std::is_same_v<Rec, TContLog>) {
    switch (k) {
      case qy::keyCMulti:
        return padded(r.CMulti, 6);
      case qy::keyCall2:
        return padded(r.Call2, 6);
      case qy::keyBandcodeDOK:
        return band + dok;
      case qy::keyBandcodePrefix:
        return band + padded(r.Prefix, 6);
      case qy::keyBandcodeLoc:
        return band + padded(r.LOC_, 6);
      case qy::keyModeNrDesc:
        return QString(oModi ? oModi->GetModeCode(qy::shortText(r.Mode)) : QChar(u' ')) +
               descendingLink(r.NrAufMode);
      case qy::keyBandcodeWAZ:
        return band + padded(r.WAZ_USStaat, 2);
      case qy::keyWAZ:
        return padded(r.WAZ_USStaat, 2);
      case qy::keyBandcodeCall2:
        return band + padded(r.Call2, 6);
      case qy::keyPrefix:
        return padded(r.Prefix, 6);
    }
  }
  return {};
}

// Headers: type and name, type and start day, number, work mark, name.
QString BuildKeyKopf(const void* Rec, int KeyNr) {
  const auto& r = *static_cast<const TContestKopf*>(Rec);
  switch (KeyNr) {
    case 1:
      return raw(r.typ) + padded(r.Name, 25);
    case 2:
      return raw(r.typ) + day(r.DatumVon);
    case 3:
      return link(r.Nummer);
    case 4:
      return raw(char(r._InArbeit));
    case 5:
      return padded(r.Name, 25);
  }
  return {};
}

QString BuildKeyKopfZus(const void* Rec, int KeyNr) {
  return KeyNr == 1 ? link(static_cast<const TContestKopfZus*>(Rec)->Nummer) : QString();
}

QString BuildKeyContLog(const void* Rec, int KeyNr) {
  return qsoKey(*static_cast<const TContLog*>(Rec), KeyNr);
}

QString BuildKeyContLogTemp(const void* Rec, int KeyNr) {
  return KeyNr == 1 ? link(static_cast<const TContLog*>(Rec)->Nummer) : QString();
}

QString BuildKeyContLog99(const void* Rec, int KeyNr) {
  return KeyNr <= 18 ? qsoKey(*static_cast<const TContLog99*>(Rec), KeyNr) : QString();
}

}  // namespace

namespace qy {

FuncBuildKey contestKeyBuilder(enumContest kind) {
  switch (kind) {
    case eContestKopf:
      return &BuildKeyKopf;
    case eContestKopfZus:
      return &BuildKeyKopfZus;
    case eContestQSO:
      return &BuildKeyContLog;
    case eContestQSOTemp:
      return &BuildKeyContLogTemp;
    case eContestQSO99:
      return &BuildKeyContLog99;
    default:
      return nullptr;  // tagged records have no ISAM key builder
  }
}

}  // namespace qy
