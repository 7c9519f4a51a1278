#include "refdata/prefix/prefix_isam_keys.h"

#include "foundation/strings/vqstrings.h"
#include "foundation/text/cp1252.h"
#include "refdata/prefix/prefix_records.h"

namespace {

template <int N>
QString padded(const vqstring<N>& field, int width) {
  return oStrings->PadCut(qy::shortText(field), std::uint8_t(width), true);
}
QString link(std::int32_t n) { return oStrings->int2link(n, true); }
QString character(unsigned char c) { return QString(qy::cp1252::decodeChar(c)); }

// The keys that the main and the own records share, with the record's
// prefix (its first six characters) and the field at offset 62 (the QSL
// bureau of a main record, characters 7 to 14 of an own prefix); empty for
// the keys of their own.
template <class Record, int N>
QString sharedKey(const Record& r, const vqstring6& prefix, const vqstring<N>& at62, int k) {
  const QString p = padded(prefix, 6);
  switch (k) {
    case 1:
      return p;
    case 2:
      return padded(r.DXCC, 6) + p;
    case 3:
      return p + padded(r.Menue, 3);
    case 4:
      return padded(r.WAZ, 2) + p;
    case 5:
      return padded(r.ITU, 2) + p;
    case 6:
      return padded(r.Continent, 2) + p;
    case 7:
      return oStrings->PadCutUpcase(qy::shortText(r.Country), 30, true) + p;
    case 8:
      return padded(at62, 8) + p;
    case 9:
      return padded(r.WAE, 6);
    case 10:
      return QString(QChar(char16_t(qy::prefixU(r.sel)))) + p;
    case 11:
      return padded(r.wiePref, 6);
    case 12:
      return padded(r.DXCC2, 6);
  }
  return {};
}

}  // namespace

namespace qy {

QString BuildKeyPrefix(const void* Rec, int KeyNr) {
  const auto& r = *static_cast<const TPrefix*>(Rec);
  switch (KeyNr) {
    case 13:
      return link(r.ADIFNr);
    case 14:
      return character(r.sel) + padded(r.DXCC, 6);
    case 15:
      return link(r.autore);
  }
  return sharedKey(r, r.Prefix, r.QSLBureau, KeyNr);
}

QString BuildKeyPrefixEig(const void* Rec, int KeyNr) {
  const auto& r = *static_cast<const TPrefixEig*>(Rec);
  switch (KeyNr) {
    case 13:
      return padded(r.Prefix1, 6) + padded(r.PrefixZus, 8);
    case 14:
      return link(r.autore);
  }
  return sharedKey(r, r.Prefix1, r.PrefixZus, KeyNr);
}

QString BuildKeyPrefixCty(const void* Rec, int KeyNr) {
  const auto& r = *static_cast<const TPrefixCty*>(Rec);
  switch (KeyNr) {
    case 1:
      return padded(r.Prefix, 14);
    case 2:
      return padded(r.Prefix, 14) + padded(r.seit, 10) + padded(r.bis, 10);
    case 3:
      return link(r.autore);
  }
  return {};
}

}  // namespace qy
