// The phrase stage of the free-text search: which words, alone or in
// groups of two or three, can be a value of which searchable field, how
// strongly (weight 1 possible, 2 sure, 3 a station kind, 4 a sure station
// kind), and which operator word stands in front of them.

#include <algorithm>
#include <map>

#include "foundation/strings/vqstrings.h"
#include "logbook/search/such_regel_manager.h"
#include "refdata/prefix/call_analyser.h"

namespace {

// Added to a word of words_ once it has served as a field word or as BEGINNTMIT or ENDETMIT. The
// mark stays for all later fields and lengths, keeps the word out of new candidates and makes
// exact comparisons with it fail.
const QString usedMark = QStringLiteral("[-]");

bool isUsed(const QString& w) { return w.endsWith(usedMark); }

// Raises possible to sure within either pair, 1 to 2 and 3 to 4; 0, 2 and 4 stay, so a second rise
// changes nothing.
std::uint8_t stronger(std::uint8_t w) { return w == 1 ? 2 : w == 3 ? 4 : w; }

bool hasDigit(const QString& s) {
  return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

// Keywords whose emptiness a field of the kind can be asked about.
QStringList emptinessKeywords(enumStrTest kind) {
  switch (kind) {
    case eStrCall: return {"CALL", "RUFZ", "RUFZEICHEN"};
    case eStrITU: return {"ITU", "ITUZ", "ITU-ZONE"};
    case eStrCQ: return {"CQ", "WAZ", "CQZ", "CQ-ZONE"};
    case eStrUSStaat: return {"STATE", "USSTATE", "US-STATE"};
    case eStrUSCounty: return {"COUNTY", "USCOUNTY", "US-COUNTY"};
    case eStrDatumStd: return {"DATUM", "DATE"};
    case eStrDXCC:
    case eStrDXCC3:
    case eStrDXCC4: return {"DXCC", "COUNTRY", "LAND"};
    case eStrBand: return {"BAND", "QRB", "FREQUENZ", "FREQ1", "FREQUENCY"};
    case eStrSat: return {"SAT", "SATNAME", "SAT-NAME"};
    case estrIOTAName:
    case eStrIOTA: return {"IOTA", "IOTA-NR"};
    case eStrMode: return {"MODE", "2-WAY", "BETRIEBSART"};
    case eStrDOK: return {"DOK", "GEBIET1"};
    case eStrLDK: return {"LDK", "GEBIET2"};
    case eStrQSLS: return {"QSLS", "QSLSENT", "QS", "QSL-SENT"};
    case eStrQSLR: return {"QSLR", "QSLRCVD", "QR", "QSL-RCVD"};
    case eStrName: return {"NAME"};
    case estrQTH: return {"QTH", "ORT"};
    case estrDIG: return {"DIG-"};
    case estrAGCW: return {"AGCW-"};
    case eStrMF: return {"MF-"};
    case eStrLoc: return {"LOC", "LOCATOR", "GRID", "GRIDSQUARE"};
    case estrKontinent: return {"KONT", "KONTINENT", "CONT", "CONTINENT"};
    default: return {};
  }
}

// Field words that may stand in front of "BEGINNTMIT" and "ENDETMIT".
QStringList beginsWithWords(enumStrTest kind) {
  switch (kind) {
    case eStrCall: return {"CALL", "RUFZEICHEN", "RUFZ"};
    case eStrUSCounty: return {"COUNTY", "USCOUNTY", "US-COUNTY"};
    case eStrDXCC:
    case eStrDXCC3:
    case eStrDXCC4:
    case eStrDXCCalle: return {"DXCC"};
    case eStrPrefix: return {"PREFIX"};
    case eStrDOK: return {"DOK", "OV", "KLUB", "CLUB"};
    case eStrLDK: return {"LDK"};
    case eStrName: return {"NAME"};
    case estrQTH: return {"QTH", "ORT"};
    case eStrOrt: return {"ORT", "STADT", "CITY"};
    default: return {};
  }
}

// How a kind's values are recognised.
enum class ValueTest { None, AsTyped, Digits, Strings, Prefix };
// Describes how ErkenneSchluesselwort treats one field kind: which candidates it drops at once,
// which test decides on the rest, and with which word table ErkenneFeldname weighs the result.
struct ValueRule {
  // A candidate must be longer than this: with 2, a call needs at least three characters.
  int minimum = 1;
  bool oneWord = false;
  ValueTest how = ValueTest::None;
  // May differ from the field's own kind: estrQTH values are tested as eStrName but weighed with
  // the words of estrQTH.
  enumStrTest test = eStrNoTest;     // the kind handed to the word test
  enumStrTest wordsOf = eStrNoTest;  // whose field words weigh the value
  bool orForComma = false;           // "," read as " ODER " first
};

ValueRule valueRule(enumStrTest kind) {
  using V = ValueTest;
  switch (kind) {
    case eStrNoTest: return {1, false, V::AsTyped, kind, eStrName};
    case eStrString: return {2, false, V::AsTyped, kind, eStrName};
    case eStrDatenStreng: return {1, true, V::Strings, kind, eStrName};
    case eStrInt:
    case estrDIG:
    case estrAGCW:
    case eStrMF: return {1, false, V::Digits, kind, eStrInt};
    case eStrCall: return {2, true, V::Strings, eStrCall, eStrCall};
    case eStrITU:
    case eStrCQ:
    case eStrUSStaat: return {1, false, V::Strings, kind, kind};
    case eStrUSCounty: return {3, true, V::Strings, kind, kind};
    case eStrDatumStd: return {1, false, V::Strings, kind, kind, true};
    case eStrDXCC:
    case eStrDXCC3:
    case eStrDXCC4: return {1, false, V::Prefix, kind, eStrDXCC};
    case eStrDXCCalle: return {1, false, V::Prefix, eStrDXCC3, eStrDXCC};
    case eStrBand: return {1, false, V::Strings, kind, kind};
    case estrIOTAName: return {1, true, V::Strings, eStrDatenStreng, eStrName};
    case eStrMode: return {1, false, V::Strings, eStrMode, eStrMode, true};
    case eStrPrefix: return {1, false, V::Prefix, kind, kind};
    case eStrDOK:
    case eStrLDK:
    case eStrQSLS:
    case eStrQSLR:
    case eStrLoc:
    case eStrIOTA:
    case estrKontinent:
    case estrLighthouse: return {1, false, V::Strings, kind, kind};
    case eStrName: return {2, true, V::Strings, kind, kind};
    case estrQTH: return {3, true, V::Strings, eStrName, estrQTH};
    case eStrOrt: return {4, false, V::Strings, kind, kind};
    default:
      // Covers estrM1 to estrM10 as one range, which relies on their being consecutive in the
      // enum. A kind outside it keeps ValueTest::None and gives no value phrase.
      if (kind >= estrM1 && kind <= estrM10) return {3, false, V::AsTyped, kind, kind};
      return {};
  }
}

// One entry of a kind's field-word table: a field word (flags a: also two
// words back, b: only for a value that is no number unless a) or a reject
// word.
struct FieldWord {
  const char* word;
  bool a = false;
  bool b = false;
  bool reject = false;
};
using Entries = std::vector<FieldWord>;

Entries rejects(std::initializer_list<const char*> words) {
  Entries e;
  for (const char* w : words) e.push_back({w, false, false, true});
  return e;
}
// The order is kept, and ErkenneFeldname runs the entries in it: a reject word stops the field
// words after it, not those before, which may already be used up.
Entries operator+(Entries a, const Entries& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
Entries words(std::initializer_list<FieldWord> list) { return Entries(list); }

const Entries& fieldWords(enumStrTest kind) {
  // Built once at the first call and returned by reference afterwards. The words may be written in
  // mixed case since ErkenneFeldname puts them in capitals; a trailing "-" asks for a beginning
  // instead of the whole word, so "Band-" also fits "BANDS".
  static const std::map<enumStrTest, Entries> table = [] {
    std::map<enumStrTest, Entries> t;
    const Entries amByVomZum = rejects({"am", "by", "vom", "zum"});
    const Entries intRejects = rejects({"am", "aus", "by", "from", "to", "von", "vom", "zu", "zum"});
    t[eStrInt] = words({{"Nr"}, {"Nummer"}, {"Number"}, {"No."}, {"Nr."}}) + intRejects;
    t[estrDIG] = words({{"DIG-"}}) + intRejects;
    t[estrAGCW] = words({{"AGCW-"}}) + intRejects;
    t[eStrMF] = words({{"MF-"}}) + intRejects;
    // "mit" has to stay in front of the reject words, because its branch in ErkenneFeldname can
    // set the weight to 1 and would otherwise undo a refusal.
    t[eStrCall] = words({{"Call", true}, {"Rufzeichen", true}, {"Rufz.", true}, {"Rufz", true},
                         {"mit"}}) +
                  rejects({"am", "aus", "by", "vom", "zu", "zum"});
    t[eStrITU] = words({{"ITU-", true}}) + amByVomZum;
    t[eStrCQ] = words({{"CQ-", true}, {"WAZ-", true}}) + amByVomZum;
    t[eStrUSStaat] = words({{"State", true}, {"US-State", true}, {"US-Staat", true},
                            {"USStaat", true}, {"Counties", true}, {"US-Counties", true},
                            {"USCounties", true}, {"Countis", true}, {"Countys", true},
                            {"aus"}, {"in"}, {"von"}}) +
                     amByVomZum;
    t[eStrUSCounty] = words({{"County", true}, {"US-County", true}, {"USCounty", true},
                             {"aus", false, true}, {"in", false, true}, {"von", false, true}}) +
                      amByVomZum;
    t[eStrModeCodeAward] = words({{"Mode", true}});
    t[eStrRemarks] = words({{"Rem", true}, {"Remarks", true}, {"Bemerkung", true},
                            {"QSL-Message", true}, {"QSL-Bemerkung", true}});
    const Entries dates = words({{"Datum", true}, {"Date", true}, {"Date_on", true}, {"am", true},
                                 {"vom", true}, {"zum", true}, {"seit", true}}) +
                          rejects({"aus", "by", "mit"});
    t[eStrDatumStd] = t[eStrDatumYMD] = t[eStrDatumDate] = dates;
    const Entries dxcc = words({{"DXCC", true}, {"DXCCs", true}, {"DX", true}, {"Land", true},
                                {"Länder", true}, {"Country", true}, {"Countries", true},
                                {"aus", false, true}, {"from", false, true}, {"von", false, true},
                                {"in", false, true}}) +
                         amByVomZum;
    t[eStrDXCC] = t[eStrDXCC3] = t[eStrDXCC4] = t[eStrDXCCalle] = t[eStrLand] = dxcc;
    const Entries band = words({{"Band-", true}, {"Bänder", true}, {"QRB", true}, {"Freq-", true},
                                {"auf", true}, {"in"}}) +
                         rejects({"am", "aus", "by", "vom", "zum"});
    t[eStrBand] = t[estrBandCode] = t[eStrFreq] = band;
    const Entries mode = words({{"Mode", true}, {"Modi", true}, {"Modes", true},
                                {"Betriebsart", true}, {"Betriebsarten", true},
                                {"in", false, true}, {"2WAY", true}, {"2-WAY", true}}) +
                         intRejects;
    t[eStrMode] = t[eStrModeCode] = mode;
    t[eStrPrefix] = words({{"Prefix", true}, {"Prefixe", true}, {"CallPrefix", true},
                           {"CallPrefixe", true}, {"aus", false, true}, {"in", false, true},
                           {"von", false, true}, {"from", false, true}}) +
                    rejects({"am", "by", "to", "vom", "zu", "zum"});
    t[eStrDOK] = words({{"DOK", true},      {"DOKS", true},         {"DOK's", true},
                        {"OV", true},       {"OVS", true},          {"OV's", true},
                        {"Klub", true},     {"Klubs", true},        {"Club", true},
                        {"Clubs", true},    {"Gebiet"},             {"Gebiete"},
                        {"ADL", true},      {"ADLS", true},         {"Kanton", true},
                        {"Kantone", true},  {"Ortsverband", true},  {"Ortsverbände", true},
                        {"aus"},            {"in", false, true},    {"von", false, true},
                        {"from", false, true}}) +
                 amByVomZum;
    t[eStrLDK] = words({{"LDK", true}, {"Gebiet"}, {"aus"}, {"in", false, true},
                        {"von", false, true}, {"from", false, true}}) +
                 amByVomZum;
    t[eStrWAE] = words({{"WAE", true}});
    // Used twice: as reject words of eStrQSLS and as field words of eStrQSLR, so a word added here
    // separates both kinds at once. The list sent works only as a refusal for eStrQSLR; the field
    // words of eStrQSLS are written out separately and need the same change.
    const std::initializer_list<const char*> received = {
        "QSLr", "QSLrcvd", "QSL_rcvd", "QSL-rcvd", "empfangen", "empfangene", "empfangenen",
        "bestätigt", "bestätigte", "bestätigten", "eingegangene", "eingegangenen", "confirmed"};
    const std::initializer_list<const char*> sent = {"QSLs", "QSLsent", "QSL_sent", "QSL-sent",
                                                     "sent", "Qs", "versendet"};
    t[eStrQSLS] = words({{"QSLs", true}, {"QSLsent", true}, {"QSL_sent", true},
                         {"QSL-sent", true}, {"sent"}, {"Qs"}, {"versendet", true}}) +
                  rejects(received) + words({{"to", false, true}, {"zu", false, true}}) +
                  rejects({"am", "by", "from", "von", "vom", "zum"});
    Entries qslr;
    for (const char* w : received) qslr.push_back({w, true});
    t[eStrQSLR] = qslr + rejects(sent) +
                  words({{"from", false, true}, {"von", false, true}, {"by", false, true}}) +
                  rejects({"am", "to", "vom", "zu", "zum"});
    t[eStrName] = words({{"Name", true}, {"titel", true}, {"Bezeichnung", true}}) +
                  rejects({"am", "aus", "from", "in", "vom", "zum"});
    t[estrQTH] = words({{"QTH", true}, {"Ort", true}, {"from", false, true}, {"von", false, true},
                        {"aus"}, {"in", false, true}}) +
                 amByVomZum;
    const Entries loc = words({{"Loc", true}, {"Locator", true}, {"Gridsquare", true},
                               {"Grid", true}, {"aus", false, true}, {"in", false, true},
                               {"von", false, true}, {"from", false, true}}) +
                        amByVomZum;
    t[eStrLoc4] = t[eStrLoc6] = t[eStrLoc] = loc;
    t[eStrIOTA] = words({{"Insel", true}, {"Isle", true}, {"Island", true}, {"IOTA-", true},
                         {"aus", false, true}, {"von", false, true}, {"auf", false, true},
                         {"from", false, true}}) +
                  amByVomZum;
    t[estrKontinent] = words({{"Kont", true}, {"Kontinent", true}, {"Kont.", true},
                              {"Cont.", true}, {"Continent", true}, {"from", false, true},
                              {"von", false, true}, {"aus", false, true}, {"in", false, true}}) +
                       amByVomZum;
    t[eStrOrt] = words({{"Ort", true}, {"City", true}, {"town", true}, {"Stadt", true},
                        {"from", false, true}, {"von", false, true}, {"aus", false, true},
                        {"in", false, true}}) +
                 amByVomZum;
    t[estrLighthouse] = words({{"LH", true}, {"Lighthouse", true}, {"Leuchtturm", true},
                               {"aus", false, true}, {"von", false, true}, {"from", false, true},
                               {"in", false, true}}) +
                        amByVomZum;
    return t;
  }();
  static const Entries none;
  const auto it = table.find(kind);
  return it == table.end() ? none : it->second;
}

bool isKeinWert(const QString& candidate, enumStrTest kind, int minimum) {
  const QString u = searchUpper(candidate);
  if (kind == eStrCall && (u == u"AIR" || u == u"QRP")) return false;
  if (candidate.size() <= minimum) return true;
  // These words steer the search and are no values. The whole candidate is compared, so a group of
  // words that merely contains one of them passes.
  static const QStringList never{"ZWISCHEN", "ENTHÄLT", "NICHT", "AUS", "UND", "IN", "FROM",
                                 "MIT", "VON", "TO", "BEGINNTMIT", "ENDETMIT"};
  if (never.contains(u)) return true;
  if (u == u"GESENDET" && kind != eStrQSLS) return true;
  return u == u"EMPFANGEN" && kind != eStrQSLR;
}

// The length bounds of a field: "min-max" (either may be missing) or an
// exact length.
bool withinBounds(const QString& bounds, int length) {
  // "3-10" takes 3 to 10 characters, "4-" at least 4, "-6" at most 6 and "5" exactly 5; empty
  // bounds take every length.
  if (bounds.isEmpty()) return true;
  if (!bounds.contains(u'-')) return length == bounds.toInt();
  const QString low = bounds.section(u'-', 0, 0);
  const QString high = bounds.section(u'-', 1);
  return (low.isEmpty() || length >= low.toInt()) && (high.isEmpty() || length <= high.toInt());
}

// LEER and NLEER are listed although setOperatorFields clears them: found as the nearest word,
// they keep it from going on to the word before.
const QStringList operatorWords{"<=", "-", "<", "+", "UND", "ODER", ",", "ZWISCHEN", ">=", "SEIT",
                                ">", "NICHT", "!=", "ALLE", "LEER", "NLEER", "BEGINNTMIT", "ENDETMIT"};

}  // namespace

// Fills Phrasen from the current search text. Each field tries the groups of three words, then of
// two, then single words, so the longest reading comes first. Marks set for one field remain for
// the next, which makes the order of Felder part of the result. words_ keeps its length throughout
// the loops, so positions stored in phrases stay valid.
void TvqSuchRegelManager::ErstellePhrasen() {
  Phrasen.clear();
  collapseBlanks();
  words_ = Arbeitssuchbegriff.split(u' ', Qt::SkipEmptyParts);
  for (int f = 0; f < int(Felder.size()); ++f)
    for (int laenge = 3; laenge >= 1; --laenge)
      for (int pos = 0; pos + laenge <= words_.size(); ++pos) ErkenneSchluesselwort(laenge, pos, f);
}

// Removes phrases with exactly this span, where the word at to no longer belongs to it; a phrase
// that merely overlaps stays.
void TvqSuchRegelManager::removePhrasesCovering(int from, int to) {
  std::erase_if(Phrasen, [&](const TSuchPhrase& p) { return p.iVonWort == from && p.iBisWort == to; });
}

// Recognises a question about whether a field is filled: "QTH LEER" or "NICHT QTH" gives LEER,
// "MIT QTH" or "QTH NICHT LEER" gives NLEER. value is set only when the answer is true.
bool TvqSuchRegelManager::emptinessPhrase(int feld, const QString& candidate, const QString& P,
                                          QString& value) const {
  const QString c = searchUpper(candidate);
  for (const QString& keyword : emptinessKeywords(Felder[std::size_t(feld)].test)) {
    if (c == keyword) return false;
    // A keyword with a dash is cut to its stem and then only has to be contained: "IOTA-NR"
    // becomes "IOTA", and "NICHT IOTA-NR" matches through "NICHT IOTA". "2-WAY" is exempt, as its
    // stem would be just "2".
    const bool partial = keyword.contains(u'-') && keyword != u"2-WAY";
    const QString K = partial ? keyword.section(u'-', 0, 0) : keyword;
    const QStringList negative{QStringLiteral("NICHT ") + K, QStringLiteral("NICHT MIT ") + K,
                               K + QStringLiteral(" LEER"), K + QStringLiteral(" IST LEER")};
    QStringList positive{K + QStringLiteral(" NICHT LEER"), K + QStringLiteral(" IST NICHT LEER")};
    // In "NICHT MIT QTH" the shorter candidate "MIT QTH" must not be read as filled; the group of
    // three gives LEER.
    if (P != u"NICHT") positive << QStringLiteral("MIT ") + K;
    const auto matches = [&](const QStringList& forms) {
      return std::any_of(forms.begin(), forms.end(), [&](const QString& form) {
        return partial ? c.contains(form) : c == form;
      });
    };
    // The negative forms go first because a contained form can fit both: "NICHT MIT DIG" also
    // contains "MIT DIG".
    if (matches(negative)) {
      value = QStringLiteral("LEER");
      return true;
    }
    if (matches(positive)) {
      value = QStringLiteral("NLEER");
      return true;
    }
  }
  return false;
}

// Sets operator, negation and range state of a phrase from the word in front, or failing that the
// one before it, and from the last phrase of the same field. It has to run before x joins Phrasen,
// or x would find itself.
void TvqSuchRegelManager::setOperatorFields(TSuchPhrase& x, const QString& P,
                                            const QString& PP) {
  QString op = operatorWords.contains(P) ? P : PP;
  if (!operatorWords.contains(op) || op == u"LEER" || op == u"NLEER") op.clear();
  x.VorWortOP = op;
  const TSuchFeld& field = Felder[std::size_t(x.FeldNr)];
  for (auto it = Phrasen.rbegin(); it != Phrasen.rend(); ++it) {
    const TSuchFeld& other = Felder[std::size_t(it->FeldNr)];
    if (other.GLOBCNr != field.GLOBCNr || other.Feldname != field.Feldname) continue;
    // After "ZWISCHEN 10" the next phrase of the field is the upper end.
    if (it->zwischen_folgt == eZwischenVon) x.zwischen_folgt = eZwischenBis;
    // 2 marks a negation taken over from an earlier phrase, 1 one typed directly: in "NICHT A , B"
    // A gets 1 and B gets 2.
    if (it->ist_nicht != 0) x.ist_nicht = 2;
    break;
  }
  const auto comparison = [](enumWortOP o) {
    return o == eWortGroesserGleich || o == eWortGroesserAls || o == eWortKleinerGleich ||
           o == eWortKleinerAls;
  };
  // A dash or "<=" closes a range: in "10 - 20" the second phrase becomes at most 20, and the
  // earlier phrase of the field is changed to at least 10 unless it already has a comparison of
  // its own. A negation taken over is dropped.
  if (op == u"<=" || op == u"-") {
    if (x.zwischen_folgt == eZwischenBis) x.zwischen_folgt = eZwischenUngueltig;
    x.op = eWortKleinerGleich;
    x.ist_nicht = 0;
    for (auto it = Phrasen.rbegin(); it != Phrasen.rend(); ++it) {
      const TSuchFeld& other = Felder[std::size_t(it->FeldNr)];
      if (other.GLOBCNr != field.GLOBCNr || other.Feldname != field.Feldname) continue;
      if (!comparison(it->op)) it->op = eWortGroesserGleich;
      break;
    }
  } else if (op == u"<") {
    if (x.zwischen_folgt != eZwischenNo) x.zwischen_folgt = eZwischenUngueltig;
    x.op = eWortKleinerAls;
    x.ist_nicht = 0;
  } else if (op == u"+" || op == u"UND") {
    x.op = eWortUnd;
  } else if (op == u"ODER") {
    x.op = eWortOder;
  } else if (op == u",") {
    x.op = eWortKomma;
  } else if (op == u"ZWISCHEN") {
    // Opens a range; the phrase found next for this field becomes its upper end through the
    // backward search above.
    x.op = eWortGroesserAls;
    x.zwischen_folgt = eZwischenVon;
  } else if (op == u">=" || op == u"SEIT" || op == u">") {
    if (x.zwischen_folgt == eZwischenBis) x.zwischen_folgt = eZwischenUngueltig;
    x.op = op == u">" ? eWortGroesserAls : eWortGroesserGleich;
  } else if (op == u"NICHT" || op == u"!=" || op == u"ALLE") {
    if (x.zwischen_folgt == eZwischenBis) x.zwischen_folgt = eZwischenUngueltig;
    x.op = eWortOPNone;
    x.ist_nicht = op == u"ALLE" ? 0 : 1;
  } else if (x.zwischen_folgt == eZwischenBis) {
    // An upper end without one of the words handled above is read as at most; with "UND" it keeps
    // eWortUnd and is known by zwischen_folgt alone.
    x.op = eWortKleinerGleich;
  }
}

// Tests laenge words from position as the value of one field and appends a phrase on success.
// Three routes are tried in turn: a question about emptiness, a typed beginning or ending, and a
// value that passes the test of its kind. Only the last weighs the words in front through
// ErkenneFeldname.
void TvqSuchRegelManager::ErkenneSchluesselwort(int laenge, int position, int feld) {
  const QStringList part = words_.mid(position, laenge);
  if (std::any_of(part.begin(), part.end(), isUsed)) return;
  const QString candidate = part.join(u' ');
  const auto word = [&](int i) { return i >= 0 && i < words_.size() ? searchUpper(words_[i]) : QString(); };
  QString P = word(position - 1);
  QString PP = word(position - 2);
  const QString N = word(position + laenge);
  const TSuchFeld& field = Felder[std::size_t(feld)];
  const enumStrTest kind = field.test;

  TSuchPhrase x;
  x.FeldNr = feld;
  x.origtext = candidate;
  x.iVonWort = position;
  x.iBisWort = position + laenge;
  QString value;
  std::uint8_t weight = 0;
  // The question must end the text or be followed by "UND" or "ODER"; in "NICHT QTH Berlin" the
  // words "NICHT QTH" therefore do not count as one.
  if ((N.isEmpty() || N == u"UND" || N == u"ODER") && emptinessPhrase(feld, candidate, P, value)) {
    weight = 2;
    // setOperatorFields then finds LEER or NLEER as the nearest word and clears it, so no word in
    // front of the phrase acts as its operator.
    P = value;
    PP.clear();
  } else if ((P == u"BEGINNTMIT" || P == u"ENDETMIT") && beginsWithWords(kind).contains(PP)) {
    // In "CALL BEGINNTMIT DL" the text "DL" is taken as typed, without a value test. P and PP were
    // copied before the marks below are set, so setOperatorFields still sees the operator word.
    value = candidate;
    weight = 2;
    removePhrasesCovering(position - 1, position);
    removePhrasesCovering(position - 2, position - 1);
    removePhrasesCovering(position - 2, position);
    words_[position - 1] += usedMark;
    words_[position - 2] += usedMark;
  } else {
    const ValueRule rule = valueRule(kind);
    if (rule.how == ValueTest::None || !withinBounds(field.vonbisBuchstabe, int(candidate.size())))
      return;
    if (rule.oneWord && laenge > 1) return;
    if (isKeinWert(candidate, kind, rule.minimum)) return;
    QString tested = candidate;
    // Only the text handed to the test changes: "CW,SSB" is tested as "CW ODER SSB", while
    // origtext keeps the typed form.
    if (rule.orForComma) tested.replace(u',', QStringLiteral(" ODER "));
    switch (rule.how) {
      case ValueTest::AsTyped:
        value = candidate;
        weight = 1;
        break;
      case ValueTest::Digits:
        if (!std::all_of(candidate.begin(), candidate.end(), [](QChar c) { return c.isDigit(); }))
          return;
        value = candidate;
        weight = 1;
        break;
      case ValueTest::Strings: {
        const enumStrTest test = kind == eStrMode && dbprojectfest ? eStrModeCode : rule.test;
        weight = oStrings->strTest(test, tested, value);
        break;
      }
      case ValueTest::Prefix:
        weight = oPrefix ? oPrefix->strTest(rule.test, tested, value, true) : 0;
        break;
      case ValueTest::None:
        return;
    }
    if (weight == 0) return;
    // May refuse the value with 0, and moves iVonWort back to a field word it uses, so the phrase
    // then covers that word while origtext holds the value alone.
    weight = ErkenneFeldname(feld, rule.wordsOf, weight, candidate, value, x.iVonWort);
    if (weight == 0) return;
    P = word(position - 1);
    PP = word(position - 2);
  }
  x.Wertigkeit = weight;
  x.suchwort = value;
  x.usuchwort = searchUpper(value);
  setOperatorFields(x, P, PP);
  Phrasen.push_back(x);
}

// Weighs a value by the one or two words in front of it: a reject word gives 0, a field word
// raises the weight and is used up. first comes in as the position of the value and goes out as
// the start of the phrase.
std::uint8_t TvqSuchRegelManager::ErkenneFeldname(int feld, enumStrTest kind,
                                                  std::uint8_t weight, const QString& candidate,
                                                  const QString& value, int& first) {
  const int position = first;
  const auto word = [&](int i) { return i >= 0 && i < words_.size() ? searchUpper(words_[i]) : QString(); };
  const QString P = word(position - 1);
  const QString PP = word(position - 2);
  const bool number = !candidate.isEmpty() && std::all_of(candidate.begin(), candidate.end(),
                                                          [](QChar c) { return c.isDigit(); });
  const QString normal = searchUpper(value);
  if (P.isEmpty() && PP.isEmpty()) {
    // A DOK candidate of four or more characters of which the test left only "D" or "E" is
    // refused; behind other words a similar check follows the loop.
    if (kind == eStrDOK && candidate.size() > 3 && (normal == u"D" || normal == u"E")) weight = 0;
  } else {
    // Uses up a field word: the phrase now starts there, and a phrase that had taken the word
    // itself for a value is removed.
    const auto use = [&](int at, int back) {
      weight = stronger(weight);
      first = position - back;
      words_[at] += usedMark;
      removePhrasesCovering(at, at + 1);
    };
    Entries entries = fieldWords(kind);
    if (kind == eStrDOK && candidate.size() == 1)
      entries = entries + words({{"Distrikt", true, true}, {"Distrikte", true, true},
                                 {"District", true, true}, {"Districts", true, true}});
    for (const FieldWord& e : entries) {
      const QString W = searchUpper(QString::fromUtf8(e.word));
      const bool dash = W.endsWith(u'-');
      const QString stem = dash ? W.chopped(1) : W;
      const bool atP = dash ? P.startsWith(stem) : P == W;
      const bool atPP = dash ? PP.startsWith(stem) : PP == W;
      if (e.reject) {
        // The loop goes on, but weight 0 keeps later field words from being used up.
        if (atP || (!dash && PP == W)) weight = 0;
        continue;
      }
      // Runs for every such candidate, whether or not "mit" stands in front: a text without a
      // digit stays a possible call of weight 1, and "mit" is not used up.
      if (kind == eStrCall && W == u"MIT" && candidate.size() > 2 && !hasDigit(candidate)) {
        weight = 1;
        continue;
      }
      // The b flag bars numbers: "in 40" gives no support to 40 as a DXCC value.
      if (weight == 0 || (e.b && number && !e.a)) continue;
      // The mark has to be tested here, since a word fitted by its beginning still fits after
      // being marked: "BAND[-]" starts with "BAND".
      if (atP && !isUsed(words_[position - 1])) {
        use(position - 1, 1);
      } else if (e.a && atPP && position >= 2 && !isUsed(words_[position - 2])) {
        // With the field word two back, as in "DOK ist X01", the phrase starts there and spans the
        // word between.
        use(position - 2, 2);
      }
    }
    if (kind == eStrDOK && candidate.size() >= 4 && (normal == u"D" || normal == u"E") &&
        P != u"DISTRIKT" && P != u"DISTRICT")
      weight = 0;
  }
  // A field marked as preferred gains one step; a weight that is already sure stays as it is.
  if (weight != 0 && Felder[std::size_t(feld)].bevorzugt) weight = stronger(weight);
  return weight;
}
