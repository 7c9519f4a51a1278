#pragma once
// The string service: the text operations of the whole program, reached
// through its one instance oStrings.
//
// Text is QString. 8-bit text in the code-page coding (Windows-1252) is a
// QByteArray; an 8-bit character is a char. Short strings are the record
// fields vqstring<N>; key strings are TKeyStr. Short-string fields hold
// Windows-1252 bytes, while key strings, fixed character fields and the
// single-character helpers use the byte coding: the low byte of each UTF-16
// unit, and back the UTF-16 unit of the byte's value.
//
// Positions are 1-based. No operation changes its input unless it takes it by
// reference. The most called operations (strPos1, strCopy1, strAb, strBis,
// trim, AnsiUpperCase) allocate nothing but their result.

#include <QByteArray>
#include <algorithm>
#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "foundation/records/record_types.h"
#include "foundation/strings/word_test_kinds.h"

namespace qy {
// Formats of FloatToStrF.
enum class FloatFormat { General, Exponent, Fixed, Number, Currency };
}  // namespace qy

class ToStrings {
 public:
  // Scratch list of the comma-text operations.
  QStringList TSCommaTemp;

  // ---- Short strings, wide strings and single characters ----

  // Text converted to Windows-1252 and cut at 255 bytes.
  vqstring255 Str2vqShortString(const QString& s);
  // Text of a short-string field.
  template <int N>
  QString Str(const vqstring<N>& s) {
    return qy::shortText(s);
  }
  // Stores 8-bit text (already in Windows-1252) into a field: cut at 255
  // bytes, then at capacity (and never beyond the field itself).
  template <int N>
  void Short(vqstring<N>& dest, int capacity, const QByteArray& s) {
    const int n = std::clamp(capacity, 0, N);
    qy::setShortBytes(dest, QByteArray::fromRawData(s.constData(), std::min<qsizetype>(s.size(), n)));
  }

  char Char2vqAnsichar(QChar c) { return char(c.unicode() & 0xFF); }
  QChar vqAnsichar2Char(char b) { return QChar(char16_t(static_cast<unsigned char>(b))); }
  QChar vqAnsichar2Char(QChar c) { return c; }
  QChar vqAnsichar2Char(char16_t c) { return QChar(c); }
  // The character as text; empty for code 0.
  QString char2str(char c);
  QString char2str(QChar c);
  QString char2str(char16_t c) { return char2str(QChar(c)); }
  // First character of s; code 0 for the empty string.
  QChar str2char(const QString& s) { return s.isEmpty() ? QChar() : s.front(); }
  char str2vqansichar(const QString& s) { return s.isEmpty() ? '\0' : Char2vqAnsichar(s.front()); }
  char Chr(std::uint8_t b) { return char(b); }

  int StrLen(const QString& s) { return int(s.size()); }
  template <int N>
  int StrLen(const vqstring<N>& s) {
    return std::min<int>(s.len, N);
  }
  int StrLen(const TKeyStr& k) { return k.laenge; }
  // New bytes of a grown string are zero.
  void SetLenAnsi(QByteArray& S, int NewLength) { S.resize(std::max(NewLength, 0), '\0'); }
  template <int N>
  void SetLenShort(vqstring<N>& S, int NewLength) {
    S.len = std::uint8_t(std::clamp(NewLength, 0, N));
  }

  // ---- Fixed character fields (no length byte) ----

  // The l bytes at a in byte coding, zero bytes read as blanks, trimmed.
  QString dbStr(const void* a, std::uint8_t l);
  // The l raw bytes at a; empty for l <= 0.
  QByteArray dbStrmove(const void* a, int l);
  // Writes s into the l bytes at a: low byte of each character, blanks
  // where s is shorter, s cut at l.
  void putdbStr(void* a, int l, const QString& s);

  // ---- Key strings ----

  template <int N>
  TKeyStr Str2KeyStr(const vqstring<N>& s) {
    TKeyStr k;
    zeroRecord(k);
    k.laenge = std::min<int>(s.len, N);
    std::memcpy(k.s, s.s, std::size_t(k.laenge));
    return k;
  }
  // Text in byte coding, cut at the key's 200 characters.
  TKeyStr Str2KeyStr(const QString& s);
  QString KeyStr2Str(const TKeyStr& k);
  int strCmp(const TKeyStr& s1, const TKeyStr& s2);
  void strDelete1(TKeyStr& s, int index, int count);

  // Keys of ISAM tables have a fixed width: with isam, S is filled with
  // blanks or cut to Laenge characters; without it S is returned unchanged.
  QString PadCut(const QString& S, std::uint8_t Laenge, bool isam);
  template <int N>
  vqstring255 PadCut(const vqstring<N>& S, std::uint8_t Laenge, bool isam) {
    vqstring255 r;
    const int len = StrLen(S);
    const int n = isam ? Laenge : len;
    std::memcpy(r.s, S.s, std::size_t(std::min(len, n)));
    if (n > len) std::memset(r.s + len, ' ', std::size_t(n - len));
    r.len = std::uint8_t(n);
    return r;
  }
  // Laenge is limited to the key's 200 characters; bytes behind a cut key
  // are zeroed.
  TKeyStr PadCut(const TKeyStr& S, std::uint8_t Laenge, bool isam);
  QString PadCutUpcase(const QString& S, std::uint8_t Laenge, bool isam);
  // The key text that follows every key beginning with s at width b.
  QString IncStr(const QString& s, std::uint8_t b, QChar Leerz);

  // Key of a record number: the five-character number key for ISAM tables,
  // the decimal text for SQLite tables.
  QString int2link(std::int32_t i, bool isam);
  QString link2KeyStr(std::int32_t i, bool isam) { return int2link(i, isam); }
  // As int2link for a number given as text; "" counts as 0, "sonstige"
  // gives the empty key. Throws qy::ConversionError like StrToInt.
  QString str2link(const QString& s, bool isam);
  // Five characters (codes 1..255, byte coding) whose byte order equals the
  // numeric order of v.
  QString LongToKey(std::int32_t v);
  std::int32_t KeyToLong(const QString& s);

  // ---- Search and cut ----

  int strPos1(const QString& s1, const QString& s);
  int ansistrPos1(const QByteArray& s1, const QByteArray& s);
  QString strCopy1(const QString& s, int i1, int i2);
  QByteArray ansistrCopy1(const QByteArray& s, int i1, int i2);
  // The rest of s from the first s1 on (with s1 when inklusive, after it
  // otherwise); s itself when s1 does not occur.
  QString strAb(const QString& s, const QString& s1, bool inklusive);
  QByteArray ansistrAb(const QByteArray& s, const QByteArray& s1, bool inklusive);
  QString strAb(const QString& s, int Zeichen);
  // The start of s up to the first s1 (with s1 when inklusive); empty when
  // s1 does not occur.
  QString strBis(const QString& s, const QString& s1, bool inklusive);
  QByteArray ansistrBis(const QByteArray& s, const QByteArray& s1, bool inklusive);
  QString strBis(const QString& s, int Zeichen);
  QString strZwischen(const QString& s, const QString& s1, const QString& s2, bool inklusive = false);
  // From position i1 up to the character before the first s2 of s.
  QString strZwischen(const QString& s, int i1, const QString& s2);

  // ---- Change and delete ----

  QString strErsetze(const QString& s, const QString& was, const QString& durch);
  QString CharReplace(const QString& Source, QChar oldChar, QChar newChar);
  void strDelete1(QString& s, int index, int count);
  void strDelete1(QByteArray& s, int index, int count);
  // Deletes the one character at pos when the first s1 of s lies there.
  void strDeleteIf(QString& s, const QString& s1, int pos);
  void strinsert1(const QString& was, QString& wohin, int pos);
  // A file name made from text: no folder separators, no drive colon, no
  // control characters and no "..", so it cannot leave its folder.
  QString Konvert2Filename(const QString& s);
  // Zeros shown with a slash (Ø) when the settings ask for it.
  QString DoStrichNull(const QString& s);
  // Every slashed zero "Ø" of a text (a line of a file, an address) as the
  // digit 0; a call's own form is qy::storedCall.
  QString EntferneStrichNull(const QString& s);
  // Repairs text written in code page 437 and read as Windows-1252.
  QString Konv2MW(const QString& s);

  // ---- Trim, fill and centre ----

  // Removes the characters of codes 0 to 32 at both ends.
  QString trim(const QString& s);
  // Removes blanks and tabs at the end, then at the start.
  template <int N>
  vqstring<N> _TrimSpaces(const vqstring<N>& S) {
    return trimmedField(S, " \t", " \t");
  }
  // Removes blanks and tabs at the end.
  QString _TrimLastSpaces(const QString& S);
  template <int N>
  vqstring<N> _TrimLastSpaces(const vqstring<N>& S) {
    return trimmedField(S, " \t", "");
  }
  // Removes blanks at the end, then blanks and zero bytes at the start.
  template <int N>
  vqstring<N> TrimSpacesmit0(const vqstring<N>& S) {
    return trimmedField(S, " ", std::string_view(" \0", 2));
  }
  // Ch appended (PadCh) or put in front (LeftPadCh) up to Len characters;
  // a longer S is never cut.
  QString PadCh(const QString& S, QChar Ch, std::uint8_t Len);
  QString Pad(const QString& S, std::uint8_t Len) { return PadCh(S, u' ', Len); }
  QString LeftPadCh(const QString& S, QChar Ch, std::uint8_t Len);
  QString LeftPad(const QString& S, std::uint8_t Len) { return LeftPadCh(S, u' ', Len); }
  vqstring255 CharStr(QChar Ch, std::uint8_t Len);
  // S centred in Width copies of Ch; an odd surplus puts the extra fill
  // character on the right. S of Width or more characters is unchanged.
  template <int N>
  vqstring255 CenterCh(const vqstring<N>& S, QChar Ch, std::uint8_t Width) {
    const int len = StrLen(S);
    vqstring255 r = CharStr(Ch, std::max<int>(Width, len));
    std::memcpy(r.s + (r.len - len) / 2, S.s, std::size_t(len));
    return r;
  }
  template <int N>
  vqstring255 Center(const vqstring<N>& S, std::uint8_t Width) {
    return CenterCh(S, u' ', Width);
  }
  // True when s holds nothing but blanks and zero characters.
  bool Empty(const QString& s);

  // ---- Case ----

  // Upper or lower case character by character: umlauts change, "ß" stays,
  // the length never changes.
  QString AnsiUpperCase(const QString& S);
  template <int N>
  vqstring255 AnsiUpperCase(const vqstring<N>& S) {
    return caseMappedField(S, true);
  }
  QString AnsiLowerCase(const QString& S);
  template <int N>
  vqstring255 StUpcase(const vqstring<N>& S) {
    return caseMappedField(S, true);
  }
  template <int N>
  vqstring255 StLocase(const vqstring<N>& S) {
    return caseMappedField(S, false);
  }
  // Only the ASCII letters change.
  QString FastUpperCase(const QString& S);
  QString FastLowerCase(const QString& S);
  QChar UpCase(QChar c) { return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c; }

  // ---- Compare ----

  // -1, 0 or 1 by the UTF-16 code units; a proper prefix sorts first.
  int strCmp(const QString& s1, const QString& s2);
  // Same length and equal with the ASCII letters compared without case.
  bool strEqual(const QString& s1, const QString& s2);

  // ---- Quote, split and join ----

  // An SQL string literal: s in single quotes, inner quotes doubled. A NUL
  // character would cut the statement short, so it throws
  // qy::ConversionError.
  QString QuotedStr(const QString& s);
  // "s1 op s2" when both are non-empty, else the non-empty one (or s2).
  QString strCombine(const QString& op, const QString& s1, const QString& s2);
  // Splits s at every trenner into ts; an empty part is skipped while ts is
  // still empty, the rest after the last trenner is always added.
  void explode(const QString& trenner, const QString& s, QStringList* ts);
  // Every line followed by trenner, the last one too.
  QString implode(const QString& trenner, const QStringList& ts);
  // Reads a text file into aStrings (encoding by byte-order mark, else
  // Windows-1252; lines end at CR LF, LF or CR). Throws qy::ConversionError
  // when the file cannot be read.
  void LoadIntoStringsReadOnly(const QString& aFileName, QStringList& aStrings);

  // ---- Numbers ----

  // 0 for an empty text or one with a comma; otherwise leading blanks, an
  // optional sign and decimal digits or "$"/"0x" hexadecimal. Throws
  // qy::ConversionError for anything else and for values out of range.
  std::int32_t StrToInt(const QString& S);
  QString IntToStr(std::int32_t Value) { return QString::number(Value); }
  QString IntToStr(qint64 Value) { return QString::number(Value); }
  QString IntToHex(std::int32_t Value, int Digits);
  // The user's number format (decimal and group separators of QLocale()).
  QString FloatToStr(double Value);
  QString FloatToStrF(double Value, qy::FloatFormat Format, int Precision, int Digits);
  QString GetStringPreis(double d) { return FloatToStrF(d, qy::FloatFormat::Number, 8, 2); }
  // Reads either decimal mark (one thousands mark of the other kind is
  // dropped); 0 for blank text. Throws qy::ConversionError for text that is
  // not a number.
  double StrToFloat(const QString& S);
  // Digits only (streng) or digits, blanks, "$", "," and ".".
  bool IstZahl(const QString& s, bool streng);
  double Str2Double(const QString& s);
  double Str2Double1000000(const QString& s);
  // Lenient number reader with "," or "." as decimal mark.
  bool vals(const QString& s, double& r);
  // Reads a value given in millions (a frequency in MHz) and answers it as
  // a whole number of units (Hz).
  bool vals1000000e(const QString& s, double& r);

  // Right-aligned in width characters (width counts the integer places),
  // blank-filled; width 0 gives the plain number, a negative width the
  // empty string. A number wider than its width keeps all its digits.
  QString Str(std::int32_t i, int width);
  QString Str(std::uint8_t i, int width);
  QString Str(qint64 i, int width);
  // As Str, zero-filled (zero fill shows no minus sign).
  QString NullStr(std::int32_t i, int width);
  QString NullStr(qint64 i, int width);
  // width integer places (0: up to 11, trimmed), decimals places after
  // Komma; decimals -1 shows up to 4 places without trailing zeros. A
  // number with more integer places keeps them all.
  QString Str(double e, int width, int decimals, QChar Komma);
  QString NullStr(double e, int width, int decimals, QChar Komma);
  QString Double2Str(double d) { return Str(d, 0, 7, u','); }
  QString Str(bool b, const QString& ja, const QString& nein) { return b ? ja : nein; }

  // Picture formatting: the digits of R merged into the mask. "#", "@", "*"
  // and "$" are digit places (blank, zero or asterisk fill, floating "$"),
  // "+" and "-" sign places, the last "," or "." the decimal mark. The mask
  // holds at most 255 characters, and so does the result.
  QString __Form(const QString& sMask, double R);
  // __Form without decimals.
  QString __LongIntForm(const QString& sMask, std::int32_t L);
  // __Form on a mask of any length.
  QString _Formansi(const QString& Mask, double R);

  // ---- CSV, comma-list and ADIF fields ----
  // Columns count from 1. A CSV line holds values separated by ";"; a line
  // containing "\";\"" (or made of one quoted value and ";") holds quoted
  // values, one containing "\",\"" quoted values separated by commas.

  // The value of column Spalte, trimmed and without its enclosing quotes;
  // without dotrim one leading blank stays when the value has more than two
  // characters. In a line of quoted values separated by ";" a quoted value
  // is taken exactly as it stands between its quotes (";" and blanks
  // included), a doubled quote in it read as one. da tells whether the
  // column was found.
  void FindeWertCSVPrim(int Spalte, const QString& s, QString& result, bool dotrim, bool& da);
  QString FindeWertCSV(int Spalte, const QString& s, bool dotrim);
  // Plain lines only: the raw text between the separators around column
  // Spalte (quotes and blanks kept); empty when the line is shorter.
  QString FindeWertCSVFast(int Spalte, const QString& s);
  // Sets column Spalte (adding empty columns up to it); every other column
  // is kept. The line is rebuilt with each value followed by ";"; when one
  // value holds ";" or a quote or begins or ends with a blank, all values
  // are quoted, with inner quotes doubled, so that each reads back exactly.
  // Spalte below 1 changes nothing.
  void SetzeWertCSV(int Spalte, const QString& wert, QString& s);
  // The column as a whole number ("1.234" is 1234); 0 for anything else.
  std::int32_t GetIntCSV(int Spalte, const QString& s);
  // The column as a real ("." or "," as the decimal mark); 0 for anything
  // that is no number.
  double GetFloatCSV(int i, const QString& s);

  // Comma lists (through TSCommaTemp): items separated by commas and,
  // outside double quotes, blanks and control characters.
  QString FindeWertComma(int Spalte, const QString& s);
  // Replaces item Spalte when there is one; s comes back in the list's
  // normalised form either way.
  void SetzeWertComma(int Spalte, const QString& wert, QString& s);
  // a;b becomes "a","b".
  void Semikolon2Komma(QStringList& TS);
  // Back: "," becomes ";", the first character goes, the first remaining
  // quote-comma becomes ";" (so "a","b", becomes a;b;).
  void Komma2Semikolon(QStringList& TS);

  // One ADIF field with a blank behind: <head:length[:typ]>value, the value
  // trimmed.
  QString StrADIFs(const QString& head, const QString& wert, const QString& typ);
  // The same field appended to r, which a record is built in.
  void AppendADIFs(QString& r, QLatin1StringView head, const QString& wert, const QString& typ);
  // The value of the field strADIFVarName (found without regard to case)
  // in strLine, taken from strLineorig when that is given (the same line as
  // read). Exactly the declared number of characters, trimmed; a field
  // without a readable length runs up to the next "<".
  QString FindeWertADIFs(const QString& strADIFVarName, const QString& strLine, const QString& strLineorig);

  // ---- Registry values (foundation/registry) ----
  // prog "QY" names the suite's key "Software\Kelmar\Quillory\" + version,
  // "TM" and "TL" the sibling programs' keys "Software\Kelmar\Tessmap\" and
  // "Software\Kelmar\Tesslabel\" + version; any other prog is the whole key
  // path itself. Reading asks the user's file first, then the machine's.

  // The value was under prog's key; when that gives nothing, the key of the
  // version before (only one step back; a version that is no number throws
  // qy::ConversionError then). True when a non-empty value was found.
  bool LeseRegistryString(const QString& prog, const QString& version, const QString& was,
                          QString& ergebnis);
  // The value was under key: the user's when it is not empty, else the
  // machine's; true when the value found is not empty. ergebnis keeps its
  // text when neither file holds the key.
  bool LeseRegistryStringPrim(const QString& key, const QString& was, QString& ergebnis);
  // Writes the value was under prog's key (no fallback version): the number
  // iwert when it is 1 or more, else the text wert. Only the user's file is
  // written; false when it cannot be.
  bool SchreibeRegistryString(const QString& prog, const QString& version, const QString& was,
                              const QString& wert, std::int32_t iwert);
  bool SchreibeRegistryStringPrim(const QString& key, const QString& was, const QString& wert,
                                  std::int32_t iwert);

  // ---- Word tests ----
  // Whether the word sorig (upper-cased and trimmed) is a value of the field
  // kind e, and its stored form in sresult (cleared first): 0 not accepted,
  // 1 accepted as free text, 2 a value of the kind with its code, 3 an IOTA
  // continent alone, 4 a four-character locator. Dates go to the date
  // service (ToDates::strTest), calls, prefixes, entities, bands, modes and
  // locators to the reference data (see reference_word_tests.h); their codes
  // are passed on.
  std::uint8_t strTest(enumStrTest e, const QString& sorig, QString& sresult);

 private:
  template <int N>
  static vqstring<N> trimmedField(const vqstring<N>& S, std::string_view atEnd, std::string_view atStart) {
    vqstring<N> r = S;
    int from = 0;
    int to = std::min<int>(S.len, N);
    while (to > 0 && atEnd.find(char(S.s[to - 1])) != std::string_view::npos) --to;
    while (from < to && atStart.find(char(S.s[from])) != std::string_view::npos) ++from;
    std::memmove(r.s, S.s + from, std::size_t(to - from));
    r.len = std::uint8_t(to - from);
    return r;
  }
  template <int N>
  static vqstring255 caseMappedField(const vqstring<N>& S, bool upper) {
    vqstring255 r;
    r.len = std::uint8_t(std::min<int>(S.len, N));
    mapCase(r.s, S.s, r.len, upper);
    return r;
  }
  // Windows-1252 bytes to upper or lower case; a letter whose other case
  // the code page lacks stays as it is.
  static void mapCase(unsigned char* dest, const unsigned char* src, int n, bool upper);
};

extern ToStrings* oStrings;
