/*
 * Maps mode texts to one-letter codes, and codes to names, groups and award classes. The
 * constructor copies the built-in table into the instance; the operator's group words and extra
 * words then change what is recognised. GetModeCode compares with upper-cased copies of both, so
 * changes must go through the setters and setExtraWords, which renew those copies. It tries the
 * extra words first, then the row names, then the fixed words, and the award and digital tests
 * build on its code.
 */
#include "refdata/modes/modi.h"

#include <QLatin1StringView>
#include <algorithm>

#include "foundation/strings/vqstrings.h"

using namespace Qt::StringLiterals;

ToModi* oModi = nullptr;

namespace {

constexpr QChar kNoMode = u' ';

// Slot 0 is 'a' and slot 1 is 'b'; the extra-word slots follow the order of the codes.
QChar codeAt(int slot) { return QChar(char16_t(u'a' + slot)); }

// Whether the upper-cased extra words L name the mode text t: t followed by
// ";", t as the end of L (its first occurrence), t at the start of L
// followed by ",", or t between "," or " " and ",".
bool namedByExtraWords(const QString& L, const QString& t) {
  const qsizetype n = t.size();
  const qsizetype first = L.indexOf(t);
  if (first < 0) return false;
  if (first + n == L.size()) return true;
  // A hit may lie inside a longer word, so the search goes on from the next character: in
  // FT8X,FT8,JS8 the text FT8 is first followed by X and then found between two commas.
  for (qsizetype p = first; p >= 0; p = L.indexOf(t, p + 1)) {
    const QChar after = p + n < L.size() ? L[p + n] : QChar();
    if (after == u';') return true;
    if (after != u',') continue;
    if (p == 0 || L[p - 1] == u',' || L[p - 1] == u' ') return true;
  }
  return false;
}

// The fixed mode words of the recognition, first match taken.
struct ModeWord {
  // Must be upper case, since GetModeCode upper-cases its text before it compares.
  QLatin1StringView word;
  char16_t code;
};

constexpr ModeWord kModeWords[] = {
    {"CW"_L1, u'a'},       {"A1A"_L1, u'a'},         {"A1"_L1, u'a'},
    {"SSB"_L1, u'b'},      {"PHONE"_L1, u'b'},       {"VOICE"_L1, u'b'},
    {"USB"_L1, u'b'},      {"J3E"_L1, u'b'},         {"LSB"_L1, u'b'},
    {"AM"_L1, u'c'},       {"A3E"_L1, u'c'},         {"A3"_L1, u'c'},
    {"FM"_L1, u'd'},       {"F3E"_L1, u'd'},         {"F3"_L1, u'd'},
    {"RTTY"_L1, u'e'},     {"RTTY, HELL, MFSK, FSK, WSJT, FSK441, MT63, RY"_L1, u'e'},
    {"RY"_L1, u'e'},       {"CLOVER"_L1, u'e'},      {"G-TOR"_L1, u'e'},
    {"WINMOR"_L1, u'e'},   {"ROS"_L1, u'e'},         {"WSPR"_L1, u'e'},
    {"TOR"_L1, u'g'},      {"SAT"_L1, u'k'},
    {"PSK"_L1, u'l'},      {"PSK31"_L1, u'l'},       {"PSK-31"_L1, u'l'},
    {"PSK63"_L1, u'l'},    {"PSK125"_L1, u'l'},      {"BPSK31"_L1, u'l'},
    {"BPSK63"_L1, u'l'},   {"BPSK125"_L1, u'l'},     {"DSTAR"_L1, u'l'},
    {"DMR"_L1, u'l'},      {"JT6M"_L1, u'l'},        {"QPSK"_L1, u'l'},
    {"AGSM"_L1, u'l'},     {"AMTOR"_L1, u'l'},       {"APCO25"_L1, u'l'},
    {"C4FM"_L1, u'l'},     {"DIGITALV"_L1, u'l'},    {"DIGITALVOICE"_L1, u'l'},
    {"FREEDV"_L1, u'l'},   {"D4C"_L1, u'l'},         {"FSK31"_L1, u'l'},
    {"JT4"_L1, u'l'},      {"JT65"_L1, u'l'},        {"JT9"_L1, u'l'},
    {"MSK"_L1, u'l'},      {"THROB"_L1, u'l'},
    {"PACKET"_L1, u'm'},   {"PKT"_L1, u'm'},         {"PR"_L1, u'm'},
};

// The older fixed vocabulary, compared exactly.
constexpr ModeWord kY98Words[] = {
    {"CW"_L1, u'a'},  {"A1A"_L1, u'a'}, {"A1"_L1, u'a'},   {"SSB"_L1, u'b'},    {"USB"_L1, u'b'},
    {"J3E"_L1, u'b'}, {"LSB"_L1, u'b'}, {"AM"_L1, u'c'},   {"A3E"_L1, u'c'},    {"A3"_L1, u'c'},
    {"FM"_L1, u'd'},  {"F3E"_L1, u'd'}, {"F3"_L1, u'd'},   {"RTTY"_L1, u'e'},   {"AMTOR"_L1, u'f'},
    {"PACTOR"_L1, u'g'}, {"FAX"_L1, u'h'}, {"ATV"_L1, u'i'}, {"SSTV"_L1, u'j'}, {"SAT"_L1, u'k'},
};

template <std::size_t N>
QChar lookUp(const ModeWord (&words)[N], const QString& t) {
  for (const ModeWord& w : words)
    if (t == w.word) return QChar(w.code);
  return kNoMode;
}

}  // namespace

ToModi::ToModi() {
  for (int i = MinIndex(); i <= MaxIndex(); ++i) {
    const qy::ModeRow& r = qy::kModeRows[std::size_t(i - 1)];
    QY3Mode& m = arrModi[i];
    m.code = QChar(r.code);
    m.Name = QStringView(r.name).toString();
    m.Gruppe = r.group;
    m.Gruppe_ = r.group2;
    for (std::size_t w = 0; w < r.further.size() && r.further[w]; ++w) m.wNamen[w] = QStringView(r.further[w]).toString();
  }
  // Has to follow the loop, because it reads the names just stored there.
  refreshNames();
}

void ToModi::refreshNames() {
  // Rows 5 to 10 are named by the operator's group words.
  const std::array<const QString*, 6> groupWords{&sModeRTTY, &sModeAMTOR, &sModePactor,
                                                 &sModeFAX,  &sModeATV,   &sModeSSTV};
  for (int i = MinIndex(); i <= MaxIndex(); ++i) {
    // Row 5 has the code 'e' and takes the first group word; row 10 has 'j' and takes the last.
    const QString& name = i >= 5 && i <= 10 ? *groupWords[std::size_t(i - 5)] : arrModi[i].Name;
    namesUpper_[std::size_t(i - 1)] = oStrings->AnsiUpperCase(name);
  }
}

// ---- Codes, indexes and groups ----

int ToModi::ModeCode2Index(QChar mc) const {
  for (int i = MinIndex(); i <= MaxIndex(); ++i)
    if (arrModi[i].code == mc) return i;
  // 0 is no row number, so callers can use the result as a truth value.
  return 0;
}

QChar ToModi::Index2ModeCode(int i) const { return TarrQY3Mode::holds(i) ? arrModi[i].code : kNoMode; }

enumModeGruppe ToModi::GetModeGruppe(QChar c) const {
  const int i = ModeCode2Index(c);
  return i ? arrModi[i].Gruppe : eModeGruppeNotDef;
}

void ToModi::SetModeGruppe(QChar c, enumModeGruppe e) {
  // Changes this instance's copy of the table, and with it what groupCodes, GetModeCode2Cab and
  // GetModeCodeAward give. An unknown code is ignored.
  if (const int i = ModeCode2Index(c)) arrModi[i].Gruppe = e;
}

QString ToModi::alleModi() const {
  QString s;
  for (const QY3Mode& m : arrModi) s += m.code;
  return s;
}

// The codes come in row order: with the built-in groups phone gives bcj and digital gives efghilm.
QString ToModi::groupCodes(enumModeGruppe g) const {
  QString s;
  for (const QY3Mode& m : arrModi)
    if (m.Gruppe == g) s += m.code;
  return s;
}

QString ToModi::alleModiDigital() const { return groupCodes(eModeGruppeDigi); }

// ---- Mode texts ----

QChar ToModi::GetModeCode(const QString& Mode) const {
  QString t = oStrings->FastUpperCase(oStrings->trim(Mode));
  // A leading 2x is dropped, so 2xSSB is read as SSB.
  if (t.startsWith(u"2X")) t.remove(0, 2);
  // "2x" alone names no mode.
  if (t.isEmpty()) return kNoMode;

  // Extra words win over the names and fixed words below, so the operator can move a mode to
  // another code. When several slots name the text, the lowest one takes it.
  for (int slot = 0; slot < AnzModiZus(); ++slot)
    if (!zusUpper_[std::size_t(slot)].isEmpty() && namedByExtraWords(zusUpper_[std::size_t(slot)], t))
      return codeAt(slot);

  QChar code = kNoMode;
  // Without a break the later row wins if two bear the same name. AMTOR gives 'f' while row 6 is
  // called so, and falls through to 'l' in kModeWords when no row has that name.
  for (int i = MinIndex(); i <= MaxIndex(); ++i)
    if (t == namesUpper_[std::size_t(i - 1)]) code = arrModi[i].code;
  if (code != kNoMode) return code;

  code = lookUp(kModeWords, t);
  if (t == sModeAMTOR) code = u'f';
  if (t == sModePactor) code = u'g';
  if (t == sModeFAX) code = u'h';
  if (t == sModeATV) code = u'i';
  if (t == sModeSSTV) code = u'j';
  return code;
}

// The text is trimmed but not upper-cased, so cw finds nothing. The operator's words play no part:
// AMTOR is 'f' here in any case.
QChar ToModi::GetModeCodeY98(const QString& mode) const { return lookUp(kY98Words, oStrings->trim(mode)); }

QString ToModi::GetModeCode2string(QChar mode, const QString&) const {
  switch (mode.unicode()) {
    case u'a':
      return u"CW"_s;
    case u'b':
      return u"SSB"_s;
    case u'c':
      return u"AM"_s;
    case u'd':
      return u"FM"_s;
    case u'e':
      // The group word may be a list such as RTTY,HELL; the plain name then stands for the whole
      // list.
      return sModeRTTY.contains(u',') ? u"RTTY"_s : sModeRTTY;
    case u'f':
      return sModeAMTOR;
    case u'g':
      return sModePactor;
    case u'h':
      return sModeFAX;
    case u'i':
      return sModeATV;
    case u'j':
      return sModeSSTV;
    case u'k':
      return u"sonstige"_s;
    case u'l':
      return u"PSK"_s;
    case u'm':
      return u"PKT"_s;
    default:
      return QString();
  }
}

QString ToModi::GetModeCode2Cab(QChar c) const {
  // The group decides, not the single mode: with the built-in groups SSTV ('j') gives PH and PSK
  // ('l') gives RY.
  switch (GetModeGruppe(c)) {
    case eModeGruppeCW:
      return u"CW"_s;
    case eModeGruppeFM:
      return u"FM"_s;
    case eModeGruppePhone:
      return u"PH"_s;
    case eModeGruppeDigi:
      return u"RY"_s;
    default:
      return QString();
  }
}

namespace {

// Digital modes beside the mode table's words: whole names, and the
// beginnings of the names of a family (FT8, PSK63, JT65, VARA HF).
constexpr QLatin1StringView kDigitalWords[] = {"HELL"_L1,  "MFSK"_L1,  "FSK"_L1,    "WSJT"_L1,
                                               "FSK441"_L1, "MT63"_L1, "THROB"_L1,  "RTTYM"_L1,
                                               "OLIVIA"_L1, "CONTESTIA"_L1, "ISCAT"_L1};
constexpr QLatin1StringView kDigitalStarts[] = {"VARA"_L1, "FT4"_L1, "FT8"_L1,  "PSK"_L1, "BPSK"_L1,
                                                "QPSK"_L1, "FSK"_L1, "MFSK"_L1, "JT"_L1};

}  // namespace

// Besides the two word lists, a text counts when its code belongs to the digital group, as PACKET
// does through 'm' with the built-in groups.
bool ToModi::isDigitalMode(const QString& mode) const {
  const QString t = oStrings->FastUpperCase(oStrings->trim(mode));
  // A family's beginning counts as a whole name only: calls begin so too
  // (FT8WW, JT1CO).
  const auto named = [&t](QLatin1StringView w) { return t == w; };
  return std::ranges::any_of(kDigitalWords, named) || std::ranges::any_of(kDigitalStarts, named) ||
         GetModeGruppe(GetModeCode(t)) == eModeGruppeDigi;
}

// With DXCC_DLD the digital names are decided before the group is asked, and FM counts as phone.
// Without it the group alone decides, and FM falls into the class of other modes.
enumDXAwMode ToModi::GetModeCodeAward(const QString& mode, bool DXCC_DLD) const {
  if (DXCC_DLD) {
    const QString t = oStrings->trim(mode);
    for (QLatin1StringView w : kDigitalWords)
      if (t == w) return eDXawModeDigital;
    // A beginning is enough here, unlike in isDigitalMode: VARA HF is digital because it starts
    // with VARA.
    for (QLatin1StringView w : kDigitalStarts)
      if (mode.startsWith(w)) return eDXawModeDigital;
  }
  switch (GetModeGruppe(GetModeCode(mode))) {
    case eModeGruppeCW:
      return eDXAWModeCW;
    case eModeGruppePhone:
      return eDXAWModePhone;
    case eModeGruppeDigi:
      return eDXawModeDigital;
    case eModeGruppeFM:
      return DXCC_DLD ? eDXAWModePhone : eDXAWModeAndere;
    default:
      return eDXAWModeAndere;
  }
}

QChar ToModi::DXAwMode2Char(enumDXAwMode e) const {
  switch (e) {
    case eDXAWModeCW:
      return u'2';
    case eDXAWModePhone:
      return u'1';
    case eDXAWModeAndere:
      return u'9';
    case eDXawModeDigital:
      return u'3';
    default:
      return u'0';
  }
}

enumDXAwMode ToModi::Char2DXAwMode(QChar c) const {
  switch (c.unicode()) {
    case u'1':
      return eDXAWModePhone;
    case u'2':
      return eDXAWModeCW;
    case u'3':
      return eDXawModeDigital;
    // '4' is read as the same class as '9', but DXAwMode2Char writes that class as '9'.
    case u'4':
    case u'9':
      return eDXAWModeAndere;
    default:
      return eDXAwModeKeiner;
  }
}

bool ToModi::InMode(const QString& m1, const QString& m2) const {
  if (m2.isEmpty()) return true;
  QString a = oStrings->AnsiUpperCase(oStrings->trim(m1));
  const QString b = oStrings->AnsiUpperCase(oStrings->trim(m2));
  // Only the part before a slash is compared, so SSB/USB counts as SSB.
  if (const qsizetype slash = a.indexOf(u'/'); slash >= 0) a.truncate(slash);
  if (a == b) return true;

  // Equivalent names of a mode, and the code whose extra words also count.
  static const struct {
    QLatin1StringView m1;
    std::array<QLatin1StringView, 3> same;
    int extraSlot;
  } kSame[] = {
      {"CW"_L1, {"A1A"_L1, "A1"_L1}, 0},           {"AM"_L1, {"A3E"_L1, "A3"_L1}, 2},
      {"FM"_L1, {"F3E"_L1, "F3"_L1}, 3},           {"SSB"_L1, {"USB"_L1, "LSB"_L1, "J3E"_L1}, 1},
      {"A1A"_L1, {"CW"_L1, "A1"_L1}, -1},          {"A3E"_L1, {"AM"_L1, "A3"_L1}, -1},
      {"F3E"_L1, {"FM"_L1, "F3"_L1}, -1},          {"USB"_L1, {"SSB"_L1, "LSB"_L1, "J3E"_L1}, -1},
      {"A1"_L1, {"A1A"_L1, "CW"_L1}, -1},          {"A3"_L1, {"A3E"_L1, "AM"_L1}, -1},
      {"F3"_L1, {"F3E"_L1, "FM"_L1}, -1},          {"LSB"_L1, {"USB"_L1, "SSB"_L1, "J3E"_L1}, -1},
      {"J3E"_L1, {"USB"_L1, "SSB"_L1, "LSB"_L1}, -1},
  };
  for (const auto& row : kSame) {
    if (a != row.m1) continue;
    for (QLatin1StringView w : row.same)
      if (!w.isEmpty() && b == w) return true;
    // The row for the first name settles the answer. CW, AM, FM and SSB also look into their extra
    // words by substring; an empty b is kept out because it is contained in every text.
    return row.extraSlot >= 0 && !b.isEmpty() && zusUpper_[std::size_t(row.extraSlot)].contains(b);
  }
  return false;
}

// Adds the mode to the extra words of its group, so that GetModeCode can find it there, and to the
// table of mode names. A group that matches no slot skips the first step only.
void ToModi::ModeHinzufuegen(const QString& NeuerMode, const QString& Gruppe) {
  if (NeuerMode.isEmpty()) return;
  int slot = -1;
  // RTTY also means slot 4 when sModeRTTY is a list, because GetModeCode2string shows the list
  // under that name.
  if (Gruppe == u"CW")
    slot = 0;
  else if (Gruppe == u"SSB")
    slot = 1;
  else if (Gruppe == u"AM")
    slot = 2;
  else if (Gruppe == u"FM")
    slot = 3;
  else if ((Gruppe == u"RTTY" && sModeRTTY.contains(u',')) || Gruppe == sModeRTTY)
    slot = 4;
  else if (Gruppe == sModeAMTOR)
    slot = 5;
  else if (Gruppe == sModePactor)
    slot = 6;
  else if (Gruppe == sModeFAX)
    slot = 7;
  else if (Gruppe == sModeATV)
    slot = 8;
  else if (Gruppe == sModeSSTV)
    slot = 9;
  if (slot >= 0) {
    const QString& words = arrModiZus[std::size_t(slot)];
    if (!words.contains(NeuerMode)) setExtraWords(slot, words.isEmpty() ? NeuerMode : words + u',' + NeuerMode);
  }

  // The names are gathered before the table is cleared. An empty table is first given the default
  // names, so that the new mode does not stand there alone.
  QStringList names;
  for (const QString& n : arrModiZusTab)
    if (!n.isEmpty()) names.append(n);
  if (names.isEmpty())
    names = {u"CW"_s,   u"SSB"_s, u"AM"_s,  u"FM"_s,       u"RTTY"_s, u"AMTOR"_s, u"PACTOR"_s,
             u"FAX"_s,  u"ATV"_s, u"SSTV"_s, u"sonstige"_s, u"PSK"_s,  u"PACKET"_s};
  names.append(NeuerMode);
  ClearModiZusTab();
  for (const QString& n : names) AddModiZusTab(n);
}

// ---- Operator lists ----

void ToModi::setModeRTTY(const QString& s) {
  sModeRTTY = s;
  // The row names hold an upper-cased copy of the group word; without this call GetModeCode would
  // go on recognising the old one.
  refreshNames();
}
void ToModi::setModeAMTOR(const QString& s) {
  sModeAMTOR = s;
  refreshNames();
}
void ToModi::setModePactor(const QString& s) {
  sModePactor = s;
  refreshNames();
}
void ToModi::setModeSSTV(const QString& s) {
  sModeSSTV = s;
  refreshNames();
}
void ToModi::setModeATV(const QString& s) {
  sModeATV = s;
  refreshNames();
}
void ToModi::setModeFAX(const QString& s) {
  sModeFAX = s;
  refreshNames();
}

// i must lie between 0 and AnzModiZus() - 1; it is not tested here, the callers see to it.
void ToModi::setExtraWords(int i, const QString& s) {
  arrModiZus[std::size_t(i)] = s;
  zusUpper_[std::size_t(i)] = oStrings->AnsiUpperCase(s);
}

QString ToModi::GetModiZus(int i) const { return i >= 0 && i < AnzModiZus() ? arrModiZus[std::size_t(i)] : QString(); }

void ToModi::ClearModiZus() {
  for (int i = 0; i < AnzModiZus(); ++i) setExtraWords(i, QString());
}

void ToModi::AddModiZus(const QString& s, int i) {
  // Replaces the words of the slot instead of appending to them; a slot out of range is ignored.
  if (i >= 0 && i < AnzModiZus()) setExtraWords(i, s);
}

QString ToModi::GetModiZusTab(int i) const {
  return i >= 0 && i < AnzModiZusTab() ? arrModiZusTab[std::size_t(i)] : QString();
}

void ToModi::ClearModiZusTab() { arrModiZusTab.fill(QString()); }

void ToModi::AddModiZusTab(const QString& s) {
  // The first empty slot takes the text. One already met before it is not stored twice, an empty
  // text changes nothing, and when no slot is free the text is dropped.
  for (QString& slot : arrModiZusTab) {
    if (slot == s) return;
    if (slot.isEmpty()) {
      slot = s;
      return;
    }
  }
}

QString ToModi::GetEinzelModiAlt(int i) const {
  return i >= 0 && i < AnzEinzelModiAlt() ? tsEinzelModi[i] : QString();
}

void ToModi::AddEinzelModiAlt(const QString& s) {
  // The comparison respects case, so FT8 and ft8 are two entries.
  if (!tsEinzelModi.contains(s)) tsEinzelModi.append(s);
}
