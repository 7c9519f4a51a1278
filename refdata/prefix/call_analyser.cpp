/*
 * Splits a call text at its separators and settles which part is the station's call and which part
 * decides the entity. CallAusCall and PrefAusCall run the same Analysis and differ in the part
 * they return: run normalises and splits the text, SpecialCall and suffixTest pick out fixed units
 * and suffixes, and decision weighs what is left through pairRule and locationQuestion. The runs
 * share the suffix table, the entity numbers built in the constructor, and the list of remembered
 * answers, which InitSpecialCalls must have loaded before it is read or saved.
 */
#include "refdata/prefix/call_analyser.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "foundation/errors.h"
#include "foundation/settings_access.h"
#include "foundation/strings/ascii_chars.h"
#include "foundation/strings/stored_call.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/text/text_file_coding.h"
#include "refdata/prefix/adif_entities.h"
#include "refdata/prefix/location_question.h"

ToPrefix* oPrefix = nullptr;

using namespace Qt::StringLiterals;

namespace {

using qy::isDigit;
using qy::isUpperLetter;

const QString specialCallsFile = QStringLiteral("specialcalls.txt");

// Characters of a call; every other character separates parts.
bool isCallCharacter(QChar c) { return c == u'#' || c == u'-' || isDigit(c) || isUpperLetter(c); }

// Runs of separators shrink to their last one and a trailing separator
// disappears; a leading one stays and makes the first part empty.
QString joinSeparators(const QString& s) {
  QString r;
  r.reserve(s.size());
  for (qsizetype i = 0; i < s.size(); ++i) {
    // A separator is dropped when it is last or another follows it, so "DL1ABC//P/" becomes
    // "DL1ABC/P". Later steps rely on this: only the first part can then be empty.
    if (!isCallCharacter(s[i]) && (i + 1 == s.size() || !isCallCharacter(s[i + 1]))) continue;
    r.append(s[i]);
  }
  return r;
}

QStringList splitParts(const QString& s) {
  // Starts with one empty part, so the result has at least one entry and the callers may read the
  // first without a check.
  QStringList parts(1);
  for (QChar c : s) {
    if (isCallCharacter(c))
      parts.back().append(c);
    else
      parts.append(QString());
  }
  return parts;
}

// Length of the final run of characters of one class.
template <class Pred>
qsizetype finalRun(const QString& s, Pred pred) {
  qsizetype n = 0;
  while (n < s.size() && pred(s[s.size() - 1 - n])) ++n;
  return n;
}

// Whether s ends in three or more capitals, or else in three or more
// digits: the form of a whole call rather than of a prefix or mark.
bool endsLikeCall(const QString& s) {
  return finalRun(s, isUpperLetter) >= 3 || finalRun(s, isDigit) >= 3;
}

// A number, or three or more characters beginning with two digits.
bool isNumberPart(const QString& s) {
  return oStrings->IstZahl(s, false) || (s.size() > 2 && isDigit(s[0]) && isDigit(s[1]));
}

// Lengths are reported in one byte; capping at 255 keeps a longer text from wrapping round to a
// small number.
std::uint8_t byteLength(const QString& s) { return std::uint8_t(std::min<qsizetype>(s.size(), 255)); }

bool oneOf(QChar c, const char* letters) {
  for (const char* p = letters; *p; ++p)
    if (c == QLatin1Char(*p)) return true;
  return false;
}

// Stations whose "/A" is part of their call.
constexpr const char16_t* stationsWithA[] = {u"SV2ASP", u"SV2RSG", u"SV2KBS"};

}  // namespace

// One run of the analysis: the mode, the suffix code it leaves and what
// the location question needs.
class ToPrefix::Analysis {
 public:
  Analysis(ToPrefix& p, bool prefixMode, bool ask, const qy::ContactFields* qso)
      : p_(p), prefixMode_(prefixMode), ask_(ask), qso_(qso) {}

  QString run(const QString& text);
  // Set back to 255 at the start of run and changed by suffixTest, so it is to be read after run
  // has returned.
  std::uint8_t suffixCode = 255;

 private:
  bool suffixTest(const QString& t);
  void pairRule(QString& a, QString& b) const;
  QString decision(const QString& a, const QString& b);
  bool locationQuestion(const QString& part);

  ToPrefix& p_;
  const bool prefixMode_;
  const bool ask_;
  const qy::ContactFields* qso_;
  QString call_;  // the text as normalised, before its separators are joined
};

QString ToPrefix::Analysis::run(const QString& text) {
  suffixCode = 255;
  call_ = oStrings->AnsiUpperCase(qy::storedCall(text));
  // A call of one part, as most are, is its own answer.
  if (std::ranges::all_of(call_, isCallCharacter)) return call_;
  const QString s = joinSeparators(call_);
  const QStringList P = splitParts(s);
  std::uint8_t laenge = 0;
  const QString slash = QStringLiteral("/");
  switch (P.size()) {
    case 1:
      return s;
    case 2:
      // The fixed units come before the suffix table: "VK9ABC/X" stays whole in both modes, and
      // its "X" is not looked up as a suffix.
      if (p_.SpecialCall(P[0], P[1], laenge, false)) return P[0] + slash + P[1];
      if (suffixTest(P[1])) return P[0];
      return decision(P[0], P[1]);
    case 3:
      if (p_.SpecialCall(P[0], P[1], laenge, false)) {
        const QString j = P[0] + slash + P[1];
        return suffixTest(P[2]) ? j : decision(j, P[2]);
      }
      // The last part is tested before the middle one, so with two table suffixes the middle one's
      // code remains. In "DL1ABC/P/QRP" the "QRP" matches without a code, "P" sets its own, and
      // the result is "DL1ABC".
      if (suffixTest(P[2])) return suffixTest(P[1]) ? P[0] : decision(P[0], P[1]);
      if (suffixTest(P[1]))
        return p_.SpecialCall(P[0], P[2], laenge, false) ? P[0] + slash + P[2]
                                                          : decision(P[0], P[2]);
      return decision(P[0], P[1]);
    default:
      break;
  }
  QString a = P[0];
  QString b = P[1];
  // Four or more parts go straight to pairRule, so the location question is not put here. With
  // four parts whose first two form a unit, the third is weighed against it, or the fourth when
  // the third alone is a suffix; otherwise the first two parts count.
  if (P.size() == 4 && p_.SpecialCall(P[0], P[1], laenge, true)) {
    a = P[0] + P[1];
    if (suffixTest(P[3]))
      b = P[2];
    else
      b = suffixTest(P[2]) ? P[3] : P[2];
  }
  pairRule(a, b);
  return prefixMode_ ? b : a;
}

bool ToPrefix::Analysis::suffixTest(const QString& t) {
  const QString trimmed = oStrings->trim(t);
  // Must come before the loop, because the unused table entries are empty and would match an empty
  // part.
  if (trimmed.isEmpty()) return false;
  for (const TCallSuffix& entry : p_.CallSuffixe) {
    if (qy::shortText(entry.C) == trimmed) {
      suffixCode = entry.D;
      return true;
    }
  }
  // "QRP" counts as a suffix even without a table entry, but leaves suffixCode as it was.
  return trimmed == u"QRP";
}

// Reorders the pair in place so that a holds the call and b the entity part; an empty b means the
// two belong together or that one part stands alone. decision reads the outcome from what happened
// to b.
void ToPrefix::Analysis::pairRule(QString& a, QString& b) const {
  QString ta = oStrings->trim(a);
  const QString tb = oStrings->trim(b);
  if (ta.isEmpty()) {
    a = tb;
    b.clear();
    return;
  }
  if (tb.isEmpty()) return;
  // Reached with a number when the first two parts already form a unit: "VK9ABC/X" with "7"
  // becomes "VK9ABC/X/7" and b is emptied.
  if (isNumberPart(tb)) {
    a += u'/' + b;
    b.clear();
    return;
  }
  if (ta.size() > tb.size()) {
    if (endsLikeCall(tb)) {
      a += u'/' + b;
      b.clear();
    } else if (p_.DXCC2ADIFNr(a) != 0) {
      // A longer first part that is itself an entity prefix cannot be the call, so the shorter
      // part takes that place.
      std::swap(a, b);
    }
    return;
  }
  // The longer part becomes the call, unless it is an entity prefix.
  if (endsLikeCall(ta)) ta.clear();
  // "HB9" and "DL1ABC" become a = "DL1ABC" and b = "HB9". Parts of equal length also come this
  // way.
  a = tb;
  b = ta;
  if (p_.DXCC2ADIFNr(a) != 0) {
    a = ta;
    b = tb;
  }
}

QString ToPrefix::Analysis::decision(const QString& a, const QString& b) {
  QString ca = a;
  QString cb = b;
  pairRule(ca, cb);
  enum { Whole, Swapped, Location } outcome;
  // An unchanged b means the order written was accepted, as in "DL1ABC/HB9", and only then is the
  // location question needed. An emptied b keeps the text whole, and any other change means the
  // parts were swapped. The results are built from the original a and b, not from the reordered
  // copies.
  if (cb != b)
    outcome = cb.isEmpty() ? Whole : Swapped;
  else
    outcome = locationQuestion(b) ? Location : Whole;
  switch (outcome) {
    case Whole:
      break;
    case Swapped:
      return prefixMode_ ? a : b;
    case Location:
      return prefixMode_ ? b : a;
  }
  return a + u'/' + b;
}

bool ToPrefix::Analysis::locationQuestion(const QString& part) {
  p_.InitSpecialCalls();
  QStringList& list = *p_.TSSpecialCalls;
  // The key holds the whole normalised call and the part, so "DL1ABC/HB9" is stored as
  // "DL1ABC/HB9-HB9+" for yes and with a final "-" for no. A yes wins if both are listed.
  const QString yes = call_ + u'-' + part + u'+';
  const QString no = call_ + u'-' + part + u'-';
  if (list.contains(yes, Qt::CaseInsensitive)) return true;
  if (list.contains(no, Qt::CaseInsensitive)) return false;
  // Stored answers are used even when asking is off. This default yes is not stored, so the
  // operator can still be asked in a later run.
  if (!p_.GlobPrefixMenue || !ask_) return true;
  const bool answer = qy::askLocationIndicator(call_, part, qso_);
  list.append(answer ? yes : no);
  p_.saveSpecialCalls();
  return answer;
}

// ---- ToPrefix ----

ToPrefix::ToPrefix() {
  for (int n = 1; n <= AdifNr.count; ++n) {
    const QString prefix = QString::fromLatin1(qy::adifEntityPrefix(n));
    AdifNr[n] = prefix.leftJustified(5, u' ');
    // The map takes the unpadded prefix, while AdifNr keeps the padded one. Where several numbers
    // share a prefix, try_emplace keeps the lowest; numbers without a prefix stay out, so an empty
    // text finds nothing.
    if (!prefix.isEmpty()) adifNumbers_.try_emplace(prefix, n);
  }
  resetCallSuffix();
}

void ToPrefix::setCallSuffix(int i, const TCallSuffix& cs) {
  if (CallSuffixe.holds(i)) CallSuffixe[i] = cs;
}

TCallSuffix ToPrefix::getCallSuffix(int i) const {
  return CallSuffixe[CallSuffixe.holds(i) ? i : CallSuffixe.count];
}

void ToPrefix::forgetTableLists() {
  TSCacheAdifCountry.clear();
  TSDXCCCountry.reset();
  PrefixListeMitDel.clear();
  PrefixListeOhneDel.clear();
}

void ToPrefix::resetCallSuffix() { CallSuffixe = qy::defaultCallSuffixes(); }

QString ToPrefix::CallAusCall(const QString& s, bool abfrageDXCCSuffixErlaubt,
                              const qy::ContactFields* dbQSO) {
  return Analysis(*this, false, abfrageDXCCSuffixErlaubt, dbQSO).run(s);
}

QString ToPrefix::PrefAusCall(const QString& s, bool abfrageDXCCSuffixErlaubt,
                              const qy::ContactFields* dbQSO) {
  return Analysis(*this, true, abfrageDXCCSuffixErlaubt, dbQSO).run(s);
}

bool ToPrefix::SpecialCall(const QString& c1, const QString& c2, std::uint8_t& Laenge,
                           bool vorne) const {
  Laenge = byteLength(c1);
  if (c2.size() == 1) {
    const QChar ch = c2[0];
    const QString f2 = c1.left(2);
    const QString f3 = c1.left(3);
    // Laenge is set before each group of tests because a match returns at once: "VK9ABC" with "X"
    // leaves 3, "SV9ABC" with "A" leaves 2.
    Laenge = 2;
    if ((f2 == u"SV" && ch == u'A') || (f2 == u"JW" && oneOf(ch, "BS")) ||
        (f2 == u"3Y" && oneOf(ch, "BP")) || (f2 == u"FR" && oneOf(ch, "BEGJT")) ||
        (f2 == u"FT" && oneOf(ch, "GJTWXZ")) || (f2 == u"FK" && ch == u'C') ||
        (f2 == u"FO" && oneOf(ch, "ACFM")) || (f2 == u"E5" && oneOf(ch, "NS")) ||
        (f2 == u"JD" && oneOf(ch, "MO")))
      return true;
    Laenge = 3;
    if ((f3 == u"3D2" && oneOf(ch, "CR")) || (f3 == u"VQ9" && oneOf(ch, "ADF")) ||
        (f3 == u"ZK1" && oneOf(ch, "NS")) || (f3 == u"KH8" && ch == u'S') ||
        (f3 == u"VK9" && oneOf(ch, "CLMNWX")))
      return true;
    // Back to the full length of c1 for the general letters and for the number test at the end,
    // which would otherwise report the 3 set above.
    Laenge = byteLength(c1);
    // The second set of letters joins only when nothing follows: "DL1ABC/F" is a unit, but not
    // with vorne set.
    if (oneOf(ch, "BCDEHJLNOQSTUVXYZ") || (!vorne && oneOf(ch, "FGIKMNRW"))) return true;
  } else if (c2.size() == 2) {
    Laenge = 2;
    if (c1.startsWith(u"GM") && (c2 == u"SH" || c2 == u"SC")) return true;
    Laenge = byteLength(c1);
    static const QStringList twoLetterParts{u"F1"_s, u"FD"_s, u"FF"_s, u"LS"_s, u"ND"_s,
                                            u"RD"_s, u"RP"_s, u"SA"_s, u"SD"_s, u"SQ"_s,
                                            u"XA"_s, u"XB"_s, u"XC"_s, u"XP"_s, u"XL"_s};
    if (twoLetterParts.contains(c2)) return true;
  }
  if (oStrings->IstZahl(c2, false) || (c2.size() >= 3 && isDigit(c2[0]) && isDigit(c2[1])))
    return true;
  Laenge = 0;
  return false;
}

bool ToPrefix::CallhatPrefix(const QString& s) {
  // Both runs are made without asking, so no dialog appears and no answer is saved. "HB9/DL1ABC"
  // gives "HB9" against "DL1ABC" and is true; "DL1ABC/P" gives "DL1ABC" twice and is false.
  const QString prefix = PrefAusCall(s, false, nullptr);
  return !prefix.isEmpty() && prefix != CallAusCall(s, false, nullptr);
}

std::uint8_t ToPrefix::GetCallSuffixNoStat(const QString& c) {
  const qsizetype slash = c.indexOf(u'/');
  // Compares the text as passed, before any normalising, so it needs capitals and exactly "A"
  // after the first slash.
  if (slash >= 0 && c.mid(slash + 1) == u"A" &&
      std::ranges::any_of(stationsWithA,
                          [&](const char16_t* station) { return c.left(slash) == QStringView(station); }))
    return 255;
  Analysis analysis(*this, true, false, nullptr);
  // Run for its side effect on suffixCode; the returned part is not needed.
  analysis.run(c);
  return analysis.suffixCode;
}

QString ToPrefix::HolePrefixAusCall(const QString& slashed, bool wpxkonform) const {
  const QString Call = qy::storedCall(slashed);
  if (Call.isEmpty()) return QString();
  QString r = Call.left(1);
  bool inDigits = false;
  for (qsizetype i = 1; i < Call.size(); ++i) {
    const QChar c = Call[i];
    if (isDigit(c)) {
      r.append(c);
      // With wpxkonform false, "HB90XY" stops at "HB9", otherwise it gives "HB90". "A71AB" gives
      // "A71" either way, since its digits start at the second character. A call without a later
      // digit is returned whole.
      if (!inDigits && !wpxkonform && r.size() == 3) break;
      inDigits = true;
    } else {
      if (inDigits) break;
      r.append(c);
    }
  }
  return r;
}

bool ToPrefix::HatStateCounty(const QString& DXCC) const {
  static const QStringList withStates{u"K"_s, u"KL7"_s, u"KH6"_s,
                                      u"KP5"_s, u"KP2"_s, u"KP4"_s};
  return withStates.contains(DXCC);
}

void ToPrefix::InitSpecialCalls() {
  if (TSSpecialCalls) return;
  // Created before the file is looked for, so a missing file leaves an empty list rather than null
  // and is not looked for again.
  TSSpecialCalls = std::make_unique<QStringList>();
  const QString file = QDir(qy::Hook<qy::SettingsAccess>::get().DirDaten()).filePath(specialCallsFile);
  if (!QFileInfo::exists(file)) return;
  try {
    oStrings->LoadIntoStringsReadOnly(file, *TSSpecialCalls);
  } catch (const qy::ConversionError&) {
    // Drops lines read before the failure, so the analysis goes on as if no answers were stored.
    TSSpecialCalls->clear();
  }
}

void ToPrefix::saveSpecialCalls() const {
  // Needs InitSpecialCalls to have run, as the list is dereferenced. QSaveFile replaces the old
  // file at commit, so a failed write leaves it intact; the answer then lasts in memory for this
  // run of the program.
  QSaveFile file(QDir(qy::Hook<qy::SettingsAccess>::get().DirDaten()).filePath(specialCallsFile));
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(qy::textfile::encodeLines(*TSSpecialCalls, qy::textfile::Encoding::Ansi));
  file.commit();
}

int ToPrefix::DXCC2ADIFNr(const QString& dxcc) const {
  const auto it = adifNumbers_.find(oStrings->trim(dxcc));
  return it == adifNumbers_.end() ? 0 : it->second;
}
