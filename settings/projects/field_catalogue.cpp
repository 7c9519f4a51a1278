// The log field catalogue: what each global column number 1..87 is called
// (caption, ADIF name, SQL column), how it is formatted and ranked, and
// where a log of another layout keeps it.

#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "foundation/strings/vqstrings.h"
#include "settings/projects/project.h"
#include "settings/setups.h"

namespace {

// How a column is captioned.
enum class CaptionFrom : std::uint8_t {
  Definition,   // FeldName of the project's first definition of the number
  Fixed,        // the row's text
  Dazivezi,     // "DazIvezi" when dazivezi is asked for
  ExtraM,       // Name of entry `extra` of the M fields of the settings, when visible
  ExtraL,       // Name of entry `extra` of the L fields, when visible
  ColumnsOnly,  // the row's text with eProjectFeldSpalten, unshaped
};

// One row of the catalogue (global numbering, file type 9). adif "@DOK" and
// "@LDK" stand for the settings texts ToSetupWeitere.DOK and .LDK. A format
// of `cs` letters "c" where text is null.
struct CatalogueRow {
  // Null when the column has no ADIF name; a request for one then falls through to the caption.
  const char* adif;
  // When set, it replaces the ADIF name in SQL mode; when null, the ADIF name serves as the SQL
  // name too.
  const char* sql;
  // The length to which the ADIF name is padded with dots on request; longer names are never cut.
  int width;
  CaptionFrom caption;
  const char* text;
  int captionWidth;
  // Counts from 1, matching the index used on the settings arrays; 0 in rows that are not
  // additional fields.
  int extra;
  const char* format;
  int cs;
  // A letter and two digits, so plain text comparison gives the order. Ranks are not unique:
  // columns 14 and 16 both have "A11".
  const char* rank;
};

using C = CaptionFrom;
// Columns without a row of their own, such as 39 or 73, keep this value: they have no format or
// rank, and their caption is still looked up in the project's definitions.
constexpr CatalogueRow kNone{nullptr, nullptr, 0, C::Definition, nullptr, 0, 0, nullptr, 0, nullptr};

// For columns whose caption the project itself defines; the SQL name is left null, so the ADIF
// name is used for it.
CatalogueRow def(const char* adif, int width, const char* format, int cs, const char* rank) {
  return {adif, nullptr, width, C::Definition, nullptr, 0, 0, format, cs, rank};
}
CatalogueRow fixed(const char* adif, const char* sql, int width, const char* text, int captionWidth,
                   const char* format, int cs, const char* rank) {
  return {adif, sql, width, C::Fixed, text, captionWidth, 0, format, cs, rank};
}
// The rank passed in is only a placeholder, as the loop at the end of catalogue() sets it from the
// entry number. Without an ADIF name, an L field resolves to its SQL name or its caption, an M
// field always to its caption.
CatalogueRow extra(C from, int entry, const char* sql, int cs, const char* rank) {
  return {nullptr, sql, 0, from, nullptr, 10, entry, nullptr, cs, rank};
}

// Rows 1..87 (index 0 unused).
const std::array<CatalogueRow, 88>& catalogue() {
  // Built on the first call and shared afterwards; initialisation of a local static is
  // thread-safe, and the returned reference stays valid for the rest of the program.
  static const std::array<CatalogueRow, 88> rows = [] {
    std::array<CatalogueRow, 88> r;
    // The array starts out uninitialised, so without this the columns not assigned below would
    // hold indeterminate pointers.
    r.fill(kNone);
    const char* dmy = "dd.mm.yyyy";
    const char* hm = "hh:mm";
    const char* freq = "9999999.9999";
    r[1] = def("QSO_DATE", 8, dmy, 0, "A04");
    r[2] = def("CALL", 16, nullptr, 16, "A02");
    r[3] = def("DXCC_PFX", 6, nullptr, 6, "C04");
    r[4] = def("CQZ", 3, nullptr, 3, "C10");
    r[5] = def("CONT", 4, nullptr, 4, "C12");
    r[6] = def("GRIDSQUARE", 6, nullptr, 7, "C03");
    r[7] = fixed("@DOK", "DOK", 8, "DOK", 8, nullptr, 8, "C05");
    r[8] = def("STATE", 5, nullptr, 5, "C08");
    r[9] = def("CNTY", 25, nullptr, 25, "C07");
    r[10] = def("IOTA", 6, nullptr, 6, "C09");
    r[11] = def("WAE", 6, nullptr, 6, "C13");
    r[12] = def("QSL_RCVD", 3, "c", 0, "A17");
    r[13] = def("QSL_SENT", 3, "c", 0, "A18");
    r[14] = def("MC", 2, nullptr, 0, "A11");
    r[15] = def("BC", 2, nullptr, 0, "A09");
    r[16] = def("MODE", 6, nullptr, 6, "A11");
    r[17] = def(nullptr, 0, nullptr, 4, "A09");  // "Band" in every mode, before all else
    r[18] = def("FREQ", 12, freq, 0, "A09");
    r[19] = def("NAME", 20, nullptr, 20, "C01");
    r[20] = def("QTH", 20, nullptr, 20, "C02");
    r[21] = def("ITUZ", 4, nullptr, 4, "C11");
    r[22] = def(nullptr, 0, nullptr, 0, nullptr);
    r[23] = fixed("EXCALL", nullptr, 10, "EXCALL", 10, nullptr, 10, "C14");
    r[24] = fixed("DIG", nullptr, 6, "DIG", 6, nullptr, 6, "D02");
    r[25] = fixed("AGCW", nullptr, 6, "AGCW", 6, nullptr, 6, "D01");
    r[26] = fixed("MF", nullptr, 4, "MF", 4, nullptr, 4, "D03");
    r[27] = fixed("CALLCOMMENT", nullptr, 120, "Call-Bem", 120, nullptr, 120, "F04");
    r[28] = def(nullptr, 0, hm, 0, "A06");  // resolved as 44
    r[29] = def("COMMENT", 25, nullptr, 25, "F01");
    r[30] = def("RST_SENT", 10, nullptr, 10, "A12");
    r[31] = def("RST_RCVD", 10, nullptr, 10, "A13");
    r[32] = def("TX_PWR", 10, nullptr, 10, "E01");
    r[33] = def("MY_ANT", 10, nullptr, 10, "E02");
    r[34] = def("MY_TRX", 10, nullptr, 10, "E03");
    r[35] = def("SAT_NAME", 6, nullptr, 6, "A15");
    r[36] = def("QSL_VIA", 10, nullptr, 10, "C15");
    r[37] = def("TIME_OFF", 8, hm, 0, "A07");
    r[38] = def("SPECIAL", 10, nullptr, 10, "A16");
    r[40] = def(nullptr, 0, nullptr, 0, nullptr);
    r[41] = def("FREQ_RX", 12, freq, 0, "A10");
    r[42] = def("MY_GRIDSQUARE", 6, nullptr, 7, "E04");
    r[44] = def("TIME_ON", 8, hm, 0, "A06");
    r[45] = def("WKD", 14, nullptr, 14, "A03");
    r[46] = {nullptr, nullptr, 0, C::Dazivezi, "DazIvezi", 6, 0, nullptr, 6, "A01"};
    r[47] = {nullptr, "SEL", 0, C::Definition, nullptr, 0, 0, nullptr, 0, nullptr};
    r[48] = def("RSTWKD", 7, nullptr, 7, "A14");
    r[49] = def(nullptr, 0, nullptr, 0, nullptr);
    r[50] = def("CNTY", 25, nullptr, 0, "C07");
    // Fields 1..6 and 7..10 lie in separate number ranges: M1..M6 are columns 51..56 and M7..M10
    // are 79..82, while L1..L6 are 60..65 and L7..L10 are 75..78. The offsets in these loops and
    // in columnSources must agree.
    for (int m = 1; m <= 6; ++m) r[50 + m] = extra(C::ExtraM, m, nullptr, 10, nullptr);
    r[57] = fixed("CALLNOTIZ", nullptr, 120, "CALLNOTE", 50, nullptr, 50, "F02");
    r[58] = {nullptr, nullptr, 0, C::ColumnsOnly, "CN", 0, 0, "c", 0, nullptr};
    r[59] = def(nullptr, 0, nullptr, 0, "A08");
    for (int l = 1; l <= 6; ++l) r[59 + l] = extra(C::ExtraL, l, nullptr, 10, nullptr);
    r[66] = def("NOTES", 120, nullptr, 50, "F03");
    r[67] = {nullptr, nullptr, 0, C::ColumnsOnly, "LN", 0, 0, "c", 0, nullptr};
    r[68] = def(nullptr, 0, nullptr, 7, "A19");
    r[69] = fixed("@LDK", "LDK", 8, "LDK", 8, nullptr, 0, "C06");
    r[70] = fixed("ENDORSED", nullptr, 12, "Eingereicht", 12, nullptr, 0, "E05");
    r[71] = fixed("CONFIRMED", nullptr, 12, "Bestätigt", 12, nullptr, 0, "E06");
    r[72] = fixed("NOTCONFIRMED", nullptr, 12, "Gesperrt", 12, nullptr, 0, "E07");
    for (int l = 7; l <= 10; ++l) r[68 + l] = extra(C::ExtraL, l, nullptr, 10, nullptr);
    for (int m = 7; m <= 10; ++m) r[72 + m] = extra(C::ExtraM, m, nullptr, 10, nullptr);
    r[83] = {nullptr, "DatumESC", 0, C::Definition, nullptr, 0, 0, nullptr, 0, "A05"};
    // The ranks and SQL names of the additional fields.
    static const char* const ranksM[] = {"D04", "D05", "D06", "D07", "D08", "D09",
                                         "D10", "D11", "D12", "D13"};
    static const char* const ranksL[] = {"B01", "B02", "B03", "B04", "B05",
                                         "B06", "B07", "B08", "B09", "B10"};
    static const char* const sqlL[] = {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10"};
    // Must run after all rows are assigned, and by reference so that the changes stick. Column 75
    // has extra 7 and so gets rank "B07" and SQL name "L7"; column 79, also extra 7 but an M
    // field, gets "D10".
    for (CatalogueRow& row : r) {
      if (row.caption == C::ExtraM) row.rank = ranksM[row.extra - 1];
      if (row.caption == C::ExtraL) {
        row.rank = ranksL[row.extra - 1];
        row.sql = sqlL[row.extra - 1];
      }
    }
    return r;
  }();
  return rows;
}

// The older column numbering (file type 5 of program "QUILLORY"): ADIF
// name, caption (null: the ADIF name), width, format. Columns 38..43 are
// the M fields 1..6.
struct OlderColumn {
  const char* adif;
  const char* caption;
  int width;
  const char* format;
  int cs;
};

const std::array<OlderColumn, 50>& olderColumns() {
  static const std::array<OlderColumn, 50> rows = [] {
    // The braces zero every row, so index 0, which is never set, has null texts and width 0.
    std::array<OlderColumn, 50> r{};
    const auto set = [&r](int col, const char* adif, const char* caption, int width,
                          const char* format, int cs) { r[col] = {adif, caption, width, format, cs}; };
    const char* dmy = "dd.mm.yyyy";
    const char* hm = "hh:mm";
    const char* freq = "9999999.9999";
    set(1, "CALL", "Call", 14, nullptr, 14);
    set(2, "QSO_DATE", "Datum", 8, dmy, 0);
    set(3, "TIME_ON", "UTC", 8, hm, 0);
    set(4, "FREQ", "Freq1", 12, freq, 0);
    set(5, "MODE", "Mode", 6, nullptr, 6);
    set(6, "RST_SENT", "RSTs", 10, nullptr, 10);
    set(7, "RST_RCVD", "RSTr", 10, nullptr, 10);
    set(8, "NAME", "Name", 20, nullptr, 20);
    set(9, "QSL_VIA", "QSL_VIA", 10, nullptr, 10);
    set(10, "COMMENT", "Remarks", 25, nullptr, 25);
    set(11, "TIME_OFF", "ZEnde", 8, hm, 0);
    set(12, "FREQ_RX", "Freq2", 12, freq, 0);
    set(13, "SAT_NAME", "SAT", 6, nullptr, 6);
    set(14, "TX_PWR", "Pow", 10, nullptr, 10);
    set(15, "GRIDSQUARE", "Loc", 6, nullptr, 6);
    set(16, "MY_ANT", "Ant", 10, nullptr, 10);
    set(17, "MY_TRX", "TRX", 10, nullptr, 10);
    set(18, "DOK", nullptr, 8, nullptr, 8);
    set(19, "SPECIAL", "Special", 10, nullptr, 10);
    set(20, "MY_GRIDSQUARE", "EigLoc", 6, nullptr, 6);
    set(21, "QTH", nullptr, 20, nullptr, 20);
    set(22, "QSL_RCVD", "Qr", 3, "c", 0);
    set(23, "QSL_SENT", "Qs", 3, "c", 0);
    set(24, "DXCC_PFX", "DXCC", 6, nullptr, 6);
    set(25, "CNTY", "USCounty", 25, nullptr, 25);
    set(26, "STATE", "USState", 5, nullptr, 5);
    set(27, "IOTA", nullptr, 6, nullptr, 6);
    set(28, "RSTWKD", nullptr, 7, nullptr, 7);
    set(29, "CQZ", "CQ", 3, nullptr, 3);
    set(30, "ITUZ", "ITU", 4, nullptr, 4);
    set(31, "CONT", "Kont", 4, nullptr, 4);
    set(32, "WAE", nullptr, 6, nullptr, 6);
    set(33, "AGCW", nullptr, 6, nullptr, 6);
    set(34, "DIG", nullptr, 6, nullptr, 6);
    set(35, "EXCALL", "ExCall", 10, nullptr, 10);
    set(36, "MF", nullptr, 4, nullptr, 4);
    set(37, "CALL_COMMENT", "Call-Bem", 120, nullptr, 120);
    // Both names stay null because the caption comes from the settings: column 38 reads M entry 1,
    // column 43 entry 6.
    for (int col = 38; col <= 43; ++col) set(col, nullptr, nullptr, 10, nullptr, 10);
    set(44, "LOGNOTE", nullptr, 50, nullptr, 50);
    set(45, "CALLNOTE", nullptr, 50, nullptr, 50);
    set(46, "DazIvezi", nullptr, 6, nullptr, 6);
    set(47, "Band", nullptr, 4, nullptr, 4);
    set(48, "Lognote_exists", "Lognotiz vorh.", 14, "c", 0);
    set(49, "Callnote_exists", "Callnotiz vorh.", 15, "c", 0);
    return r;
  }();
  return rows;
}

// Where a log of another layout keeps a global column: the descriptor
// field (offset and width in TLLogbuch), the column names searched when it
// is 0, and the column of the older numbering.
struct ColumnSource {
  std::size_t offset = 0;
  // Only widths 1 and 4 are understood by descriptorNumber; any other width reads as 0, the same
  // as a column that is not assigned.
  std::uint8_t size = 0;  // 0: no descriptor field
  const char* name = nullptr;
  const char* name2 = nullptr;
  // A column in the older numbering, 0 when there is none. Values above 49 occur here but have no
  // row in olderColumns, so they yield neither a caption nor a format.
  int older = 0;
};

// Expands to two initialisers, offset and size, so a row written with it and three more values
// fills all five members of ColumnSource.
#define QY_LL(field) offsetof(TLLogbuch, field), std::uint8_t(sizeof(TLLogbuch::field))

const std::array<ColumnSource, 88>& columnSources() {
  static const std::array<ColumnSource, 88> rows = [] {
    std::array<ColumnSource, 88> r{};
    r[1] = {QY_LL(DatumNr), nullptr, nullptr, 2};
    r[2] = {QY_LL(RufZNr), nullptr, nullptr, 1};
    r[3] = {QY_LL(DXCCNr), nullptr, nullptr, 24};
    r[4] = {QY_LL(CQNr), nullptr, nullptr, 29};
    r[5] = {QY_LL(KontinentNr), nullptr, nullptr, 31};
    r[6] = {QY_LL(LocatorNr), nullptr, nullptr, 15};
    r[7] = {QY_LL(DOKNr), nullptr, nullptr, 18};
    r[8] = {QY_LL(StateNr), nullptr, nullptr, 26};
    r[9] = {QY_LL(CountyNr), nullptr, nullptr, 25};
    r[10] = {QY_LL(IOTANr), nullptr, nullptr, 27};
    r[11] = {QY_LL(WAENr), nullptr, nullptr, 32};
    r[12] = {QY_LL(QSLrNr), "QSL_RCVD", nullptr, 22};
    r[13] = {QY_LL(QSLsNr), "QSL_SENT", nullptr, 23};
    r[14] = {QY_LL(ModeNr), nullptr, nullptr, 0};
    r[16] = {QY_LL(ModeNr), nullptr, nullptr, 5};
    r[15] = {QY_LL(BandNr), nullptr, nullptr, 0};
    r[17] = {QY_LL(BandNr), nullptr, nullptr, 0};
    r[18] = {QY_LL(FreqNr), nullptr, nullptr, 4};
    r[19] = {QY_LL(NameNr), nullptr, nullptr, 8};
    r[20] = {QY_LL(QTHNr), nullptr, nullptr, 21};
    r[21] = {QY_LL(ITUNr), nullptr, nullptr, 30};
    r[22] = {0, 0, nullptr, nullptr, 52};
    r[23] = {QY_LL(ExCallNr), "EXCALL", nullptr, 0};
    r[24] = {QY_LL(DIGNr), "DIG", nullptr, 0};
    r[25] = {QY_LL(AGCWNr), "AGCW", nullptr, 0};
    r[26] = {QY_LL(MFNr), "MF", nullptr, 0};
    r[27] = {QY_LL(CallRemNr), "CALLCOMMENT", nullptr, 0};
    r[28] = {QY_LL(UTCNr), "TIME_ON", nullptr, 3};
    // Copies the finished row, so it has to follow the assignment of 28; both numbers mean the
    // start time.
    r[44] = r[28];
    r[29] = {QY_LL(RemNr), "COMMENT", nullptr, 10};
    r[30] = {QY_LL(RSTsNr), "RST_SENT", nullptr, 6};
    r[31] = {QY_LL(RSTrNr), "RST_RCVD", nullptr, 7};
    r[32] = {QY_LL(MyPWrNr), "TX_PWR", nullptr, 14};
    r[33] = {QY_LL(MyAntNr), "OWN_ANT", nullptr, 16};
    r[34] = {QY_LL(MyTRXNr), "OWN_TRX", nullptr, 17};
    r[35] = {QY_LL(SATNr), "SAT_NAME", nullptr, 13};
    r[36] = {QY_LL(QSLviaNr), "QSL_VIA", nullptr, 9};
    r[37] = {QY_LL(UTCEndNr), "TIME_OFF", nullptr, 11};
    r[38] = {QY_LL(SpecialNr), "SPECIAL", nullptr, 19};
    r[40] = {QY_LL(Band2Nr), "BAND_RX", nullptr, 12};
    r[41] = {QY_LL(Freq2Nr), "FREQ_RX", nullptr, 12};
    r[42] = {QY_LL(EigLocNr), "OGRIDSQUARE", "OWN_GRIDSQU", 20};
    r[45] = {QY_LL(WKDNr), nullptr, nullptr, 6};
    // A size of 0 marks a column without a descriptor field: it can be located only in file type
    // 5, through the older number.
    r[46] = {0, 0, nullptr, nullptr, 46};
    r[47] = {0, 0, nullptr, nullptr, 51};
    r[48] = {QY_LL(RSTWKDNr), nullptr, nullptr, 28};
    r[49] = {0, 0, nullptr, nullptr, 50};
    r[50] = {0, 0, nullptr, nullptr, 53};
    // The descriptor has separately named members rather than an array, so their offsets are
    // collected to let the loop assign them. The size is fixed at 1, which requires these members
    // to stay one byte wide.
    const std::size_t m1[] = {offsetof(TLLogbuch, M1Nr), offsetof(TLLogbuch, M2Nr),
                              offsetof(TLLogbuch, M3Nr), offsetof(TLLogbuch, M4Nr),
                              offsetof(TLLogbuch, M5Nr), offsetof(TLLogbuch, M6Nr)};
    const std::size_t l1[] = {offsetof(TLLogbuch, L1Nr), offsetof(TLLogbuch, L2Nr),
                              offsetof(TLLogbuch, L3Nr), offsetof(TLLogbuch, L4Nr),
                              offsetof(TLLogbuch, L5Nr), offsetof(TLLogbuch, L6Nr)};
    for (int i = 0; i < 6; ++i) {
      r[51 + i] = {m1[i], 1, nullptr, nullptr, 0};
      r[60 + i] = {l1[i], 1, nullptr, nullptr, 0};
    }
    r[57] = {QY_LL(CallNotizNr), nullptr, nullptr, 0};
    r[59] = {QY_LL(NrNr), nullptr, nullptr, 0};
    r[66] = {QY_LL(LogNotizNr), nullptr, nullptr, 0};
    r[69] = {QY_LL(LDKNr), nullptr, nullptr, 0};
    r[73] = {QY_LL(cprefixnr), nullptr, nullptr, 0};
    r[74] = {QY_LL(csuffixnr), nullptr, nullptr, 0};
    const std::size_t l7[] = {offsetof(TLLogbuch, L7Nr), offsetof(TLLogbuch, L8Nr),
                              offsetof(TLLogbuch, L9Nr), offsetof(TLLogbuch, L10Nr)};
    const std::size_t m7[] = {offsetof(TLLogbuch, M7Nr), offsetof(TLLogbuch, M8Nr),
                              offsetof(TLLogbuch, M9Nr), offsetof(TLLogbuch, M10Nr)};
    for (int i = 0; i < 4; ++i) {
      r[75 + i] = {l7[i], 1, nullptr, nullptr, 0};
      r[79 + i] = {m7[i], 1, nullptr, nullptr, 0};
    }
    r[86] = {QY_LL(SubModeNr), nullptr, nullptr, 0};
    return r;
  }();
  return rows;
}
#undef QY_LL

int descriptorNumber(const TLLogbuch& LL, const ColumnSource& source) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&LL) + source.offset;
  if (source.size == 1) return bytes[0];
  std::int32_t value = 0;
  // memcpy avoids assuming that the member at this offset is aligned for a 32-bit read.
  if (source.size == 4) std::memcpy(&value, bytes, sizeof value);
  return value;
}

// Decodes UTF-8 in spite of the name, which "Bestätigt" in the catalogue depends on. A null
// pointer becomes an empty string, so callers can test with isEmpty().
QString latin(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

// Lower case, then an upper-case letter a..z at the start and after a
// blank, "#", "-", "." or "_"; other characters stay.
QString capitalised(const QString& text) {
  // Lowering everything first makes the result independent of the input's case: "US-STATE" and
  // "us-state" both become "Us-State".
  QString s = text.toLower();
  for (qsizetype i = 0; i < s.size(); ++i) {
    const bool starts = i == 0 || QStringLiteral(" #-._").contains(s[i - 1]);
    // Subtracting 32 turns a..z into A..Z; the range check keeps digits and accented letters out
    // of that arithmetic.
    if (starts && s[i] >= u'a' && s[i] <= u'z') s[i] = QChar(s[i].unicode() - 32);
  }
  return s;
}

QString shaped(const QString& text, int width, const enumsetProjectFeldOptions& e) {
  // Padding takes precedence over capitalising: with both options set, the text keeps its case.
  // "CALL" at width 16 gets twelve dots, and a text already that long is returned unchanged.
  if (e.contains(eProjectFeldMitPunkt))
    return text.size() >= width ? text : text + QString(width - text.size(), u'.');
  return e.contains(eProjectFeldKlein) ? capitalised(text) : text;
}

// A name of `width`: shaped when shorter, else only capitalised.
QString fitted(const QString& name, int width, const enumsetProjectFeldOptions& e) {
  // Differs from shaped only for a name that fills the width: shaped would return it as it is when
  // padding is asked for, while here the capitalising option still applies.
  if (name.size() < width) return shaped(name, width, e);
  return e.contains(eProjectFeldKlein) ? capitalised(name) : name;
}

QString cFormat(int n) { return QString(n, u'c'); }

// The program generation of a log: 0 "QUILLORY", 3..7 "QUILLORY3" ...,
// -1 another program.
int generationOf(const TLLogbuch& LL) {
  // "QUILLORY4" gives 4, while "QUILLORY8" gives -1 like any unrelated program; a new generation
  // needs the loop's upper bound raised.
  const QString program = qy::shortText(LL.Logbuchprogramm);
  if (program == QStringLiteral("QUILLORY")) return 0;
  for (int g = 3; g <= 7; ++g)
    if (program == QStringLiteral("QUILLORY") + QString::number(g)) return g;
  return -1;
}

ToSetupZusatzfelderRec extraField(CaptionFrom from, int entry) {
  // Without the settings object a default record is returned, which the callers treat like any
  // other field.
  if (!oSetups) return {};
  const ToSetupZusatzfelder& fields = *oSetups->getZusatzfelderP();
  return from == CaptionFrom::ExtraM ? fields.M[entry] : fields.L[entry];
}

QString settingText(const char* adif) {
  if (!oSetups) return {};
  const ToSetupWeitere& weitere = *oSetups->getWeitere();
  // Every text other than "@DOK" yields LDK, so call this only for rows whose ADIF name starts
  // with "@".
  return QString::fromLatin1(adif) == u"@DOK" ? weitere.DOK : weitere.LDK;
}

}  // namespace

// Resolves a caption along one of three paths chosen by file type: type 5 uses the older table,
// type 9 the catalogue and then the project's definitions, and any other type the field names
// stored in the log's own descriptor. An empty result means that the column has no caption to
// show.
QString TdbProject::GlobCNr2Feldname(int GlobCNr, bool dazivezi, const enumsetProjectFeldOptions& e,
                                     bool EGB, bool GlobCUmsetzungBeiADIF) {
  const TLLogbuch LL = getLL_();
  if (LL.DateiTyp == 5) {
    if (generationOf(LL) != 0 || GlobCNr < 1 || GlobCNr > 49) return {};
    const OlderColumn& col = olderColumns()[std::size_t(GlobCNr)];
    const TLogVorgabe* defaults = getLogVorgabeP();
    QString name;
    // This case comes first, so in SWL mode column 6 is called "WKD" even when the ADIF name was
    // asked for.
    if (GlobCNr == 6 && defaults && defaults->swlmode)
      name = QStringLiteral("WKD");
    else if (GlobCNr >= 38 && GlobCNr <= 43)
      name = extraField(CaptionFrom::ExtraM, GlobCNr - 37).Name;
    else if (e.contains(eProjectFeldADIF) || !col.caption)
      name = latin(col.adif);
    else
      name = latin(col.caption);
    // The empty check must precede shaped, which would otherwise turn a missing name into a row of
    // dots.
    return name.isEmpty() ? QString() : shaped(name, col.width, e);
  }
  if (LL.DateiTyp != 9) {
    // With the conversion on, GlobCNr is translated into this log's column first; without it, the
    // number is taken as that column already. A column that cannot be located comes back as 0 and
    // is rejected by the range check.
    const int column = GlobCUmsetzungBeiADIF ? GlobCNr2Feldindex(GlobCNr) : GlobCNr;
    if (column < 1 || column > 52) return {};
    const DBFeld& field = LL.DBBlock[column - 1];
    return fitted(qy::shortText(field.s), field.anz, e);
  }

  if (GlobCNr == 17) return QStringLiteral("Band");
  // Both numbers share one row and one definition lookup from here on.
  if (GlobCNr == 28) GlobCNr = 44;
  if (GlobCNr < 1 || GlobCNr > 87) return {};
  const CatalogueRow& row = catalogue()[std::size_t(GlobCNr)];
  QString result;
  if (e.contains(eProjectFeldADIF) || e.contains(eProjectFeldSQL)) {
    if (row.adif)
      result = shaped(row.adif[0] == '@' ? settingText(row.adif) : latin(row.adif), row.width, e);
    // Overrides the ADIF name and is not padded or capitalised. In SQL mode column 7 gives "DOK"
    // whatever the settings text says, while column 2 has no SQL name and keeps "CALL".
    if (e.contains(eProjectFeldSQL) && row.sql) result = latin(row.sql);
  }
  // Columns with neither name, such as 59, go on to the caption even in ADIF or SQL mode.
  if (!result.isEmpty()) return result;
  switch (row.caption) {
    case CaptionFrom::Fixed:
      return shaped(latin(row.text), row.captionWidth, e);
    case CaptionFrom::Dazivezi:
      return dazivezi ? shaped(latin(row.text), row.captionWidth, e) : QString();
    case CaptionFrom::ExtraM:
    case CaptionFrom::ExtraL: {
      const ToSetupZusatzfelderRec field = extraField(row.caption, row.extra);
      // A hidden additional field has no caption, but an L field's SQL name was already returned
      // above regardless of visibility.
      return field.vis ? shaped(field.Name, row.captionWidth, e) : QString();
    }
    case CaptionFrom::ColumnsOnly:
      return e.contains(eProjectFeldSpalten) ? latin(row.text) : QString();
    case CaptionFrom::Definition:
      break;
  }
  const int nr = GlobCNr2LBFeldNr(GlobCNr, EGB);
  const TLBFeld* feld = nr > 0 ? getLBFeldP(nr, EGB) : nullptr;
  // Covers three cases alike: no definition for the number, no record behind it, and a definition
  // marked as internal.
  if (!feld || feld->intern == 1) return {};
  int width = feld->FeldLaenge;
  // FeldLaenge goes up to 255 in the default definitions, so padding is limited: "Name" gets 46
  // dots instead of 251. Without padding the full length is kept for the comparison in fitted.
  if (e.contains(eProjectFeldMitPunkt)) width = std::min(width, 50);
  return fitted(qy::shortText(feld->FeldName), width, e);
}

QString TdbProject::GlobCNr2Feldrang(int GlobCNr, bool dazivezi) {
  if (getLL_().DateiTyp != 9 || GlobCNr < 1 || GlobCNr > 87) return {};
  // Column 46 has a rank in the table, but it counts only when the caller asks for this column, in
  // step with its caption in GlobCNr2Feldname.
  if (GlobCNr == 46 && !dazivezi) return {};
  return latin(catalogue()[std::size_t(GlobCNr)].rank);
}

QString TdbProject::getFormatString(int index) {
  const TLLogbuch LL = getLL_();
  if (LL.DateiTyp == 6) return {};
  if (LL.DateiTyp == 5 || LL.DateiTyp == 9) {
    // For types 5 and 9 the numbering follows from the program name rather than the file type:
    // generations 3..7 use the catalogue, generation 0 the older table, and an unknown program
    // gets no format.
    const int generation = generationOf(LL);
    if (generation >= 3 && index >= 1 && index <= 87) {
      const CatalogueRow& row = catalogue()[std::size_t(index)];
      // Index 1 gives "dd.mm.yyyy" and index 3 six letters "c". Where cs is 0 and there is no
      // format, as for column 22, the result is empty.
      return row.format ? latin(row.format) : cFormat(row.cs);
    }
    if (generation == 0 && index >= 1 && index <= 49) {
      const OlderColumn& col = olderColumns()[std::size_t(index)];
      return col.format ? latin(col.format) : cFormat(col.cs);
    }
    return {};
  }
  if (index < 1 || index > 52) return {};
  const DBFeld& field = LL.DBBlock[index - 1];
  QString format = qy::shortText(field.Format);
  const int type = LL.DateiTyp;
  // A 'D' field always gets a fixed date format in place of its stored one, chosen by file type.
  // Time fields are replaced only for the types named here, so a 'T' field in another type keeps
  // its stored format.
  if (field.typ == 'D')
    format = type == 14 ? QStringLiteral("yyyy-mm-dd")
             : type == 15 ? QStringLiteral("yyyymmdd")
             : type == 16 ? QStringLiteral("yymmdd")
                          : QStringLiteral("dd.mm.yyyy");
  else if (field.typ == 'T' && type == 7)
    format = QStringLiteral("hh:mm:ss");
  else if (field.typ == 'T' && type >= 14 && type <= 16)
    format = QStringLiteral("hhmm");
  else if (field.typ == 't' && type == 7)
    format = QStringLiteral("hh:mm");
  // A field with no format of its own gets one "c" per character of its width: anz 5 gives
  // "ccccc".
  return format.isEmpty() ? cFormat(field.anz) : format;
}

// Translates a global column number into the column of this log, with 0 for not found. Type 9 logs
// already use the global numbering, so the number is returned as it is, without a range check.
int TdbProject::GlobCNr2Feldindex(int GlobCNr) {
  const TLLogbuch LL = getLL_();
  if (LL.DateiTyp == 9) return GlobCNr;
  if (GlobCNr < 1 || GlobCNr > 87) return 0;
  const ColumnSource& source = columnSources()[std::size_t(GlobCNr)];
  if (LL.DateiTyp == 5) return source.older;
  if (source.size == 0) return 0;
  const int column = descriptorNumber(LL, source);
  // A number in the descriptor wins; the field names are searched only when it is 0.
  if (column != 0) return column;
  // The first name is tried against all 52 fields before the second: column 42 looks for
  // "OGRIDSQUARE" everywhere and only then for "OWN_GRIDSQU". Columns without a name skip both
  // rounds and end at 0.
  for (const char* name : {source.name, source.name2}) {
    if (!name) continue;
    const QString wanted = QString::fromLatin1(name);
    for (int i = 1; i <= 52; ++i) {
      const QString candidate = qy::shortText(LL.DBBlock[i - 1].s);
      // Only a whole-name match counts, in any case: "comment" matches "COMMENT", but "COMMENT2"
      // does not. Of several equal names the lowest column is taken.
      if (candidate.size() == wanted.size() &&
          candidate.compare(wanted, Qt::CaseInsensitive) == 0)
        return i;
    }
  }
  return 0;
}
