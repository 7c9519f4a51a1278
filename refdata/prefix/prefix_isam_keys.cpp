#include "refdata/prefix/prefix_isam_keys.h"

#include "foundation/strings/vqstrings.h"
#include "foundation/text/cp1252.h"
#include "refdata/prefix/prefix_records.h"
#include "refdata/prefix/prefix_tables.h"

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

// The width of a column's field in the key texts; 0 for the number
// columns, whose link keys are passed ready.
int isamWidth(enumPrefix kind, const QString& column) {
  if (column == u"Prefix") return kind == ePrefixCty ? 14 : 6;
  if (column == u"PrefixZus" || column == u"QSLBureau") return 8;
  if (column == u"Menue") return 3;
  if (column == u"WAZ" || column == u"ITU" || column == u"Continent") return 2;
  if (column == u"Country") return 30;
  if (column == u"seit" || column == u"bis") return 10;
  if (column == u"u" || column == u"sel") return 1;
  if (column == u"autore" || column == u"ADIFNr") return 0;
  return 6;  // Prefix1, DXCC, WAE, wiePref, DXCC2
}

// The key of the main table's list with the columns of key keyNr of the
// merged table.
int mainKeyOf(int keyNr) {
  const QStringList columns = qy::prefixKeyColumns(ePrefixAll, keyNr);
  for (int k = 1;; ++k) {
    const QStringList main = qy::prefixKeyColumns(ePrefix, k);
    if (main.isEmpty() || main == columns) return main.isEmpty() ? keyNr : k;
  }
}

}  // namespace

namespace qy {

PrefixIsamSearch prefixIsamSearch(enumPrefix kind, int keyNr, const QStringList& parts) {
  PrefixIsamSearch search;
  search.keyNr = kind == ePrefixAll ? mainKeyOf(keyNr) : keyNr;
  const QStringList columns = prefixKeyColumns(kind, keyNr);
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString column = i < columns.size() ? columns[i] : QString();
    QString part = parts[i];
    // The table's column "u" of the main and merged tables holds the
    // digit; the key holds the character of that code.
    if (column == u"u" && part.size() == 1 && part[0] >= u'0' && part[0] <= u'2')
      part = QChar(char16_t(part[0].unicode() - u'0'));
    const int width = isamWidth(kind, column);
    if (width > 0 && part.size() > width) {
      search.parts << part.left(width) + QChar(char16_t(255));
      search.tooLong = true;
      break;
    }
    search.parts << (column == u"Country" ? oStrings->PadCutUpcase(part, std::uint8_t(width), true)
                     : width > 0          ? oStrings->PadCut(part, std::uint8_t(width), true)
                                          : part);
  }
  return search;
}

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
