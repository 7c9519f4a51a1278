// Replacing, deleting and inserting; trimming, filling and centring.

#include "foundation/settings_access.h"
#include "foundation/strings/mapped_text.h"
#include "foundation/strings/stored_call.h"
#include "foundation/strings/vqstrings.h"

QString ToStrings::strErsetze(const QString& s, const QString& was, const QString& durch) {
  // QString::replace with an empty search text would insert durch between all characters, so that
  // case leaves s as it is.
  if (was.isEmpty()) return s;
  return QString(s).replace(was, durch);  // copies only when was occurs
}

QString ToStrings::CharReplace(const QString& Source, QChar oldChar, QChar newChar) {
  return QString(Source).replace(oldChar, newChar);  // copies only when oldChar occurs
}

// Positions count from 1: index 2, count 2 turns "abcd" into "ad". An index outside the text
// changes nothing; a count past the end deletes up to the end.
void ToStrings::strDelete1(QString& s, int index, int count) {
  if (index < 1 || index > s.size() || count <= 0) return;
  s.remove(index - 1, count);
}

void ToStrings::strDelete1(QByteArray& s, int index, int count) {
  if (index < 1 || index > s.size() || count <= 0) return;
  s.remove(index - 1, count);
}

void ToStrings::strDeleteIf(QString& s, const QString& s1, int pos) {
  if (strPos1(s1, s) == pos) strDelete1(s, pos, 1);
}

void ToStrings::strinsert1(const QString& was, QString& wohin, int pos) {
  // Position 1 or less puts the text in front, a position past the end appends it.
  wohin.insert(std::clamp<qsizetype>(pos - 1, 0, wohin.size()), was);
}

// Replaces characters one for one, so the length stays: "a/../b" becomes "a____b".
QString ToStrings::Konvert2Filename(const QString& s) {
  QString r = s;
  QChar* c = r.data();
  for (qsizetype i = 0; i < r.size(); ++i) {
    if (c[i] == u'/' || c[i] == u'\\' || c[i] == u':' || c[i].unicode() < 0x20) {
      c[i] = u'_';
    } else if (c[i] == u'.' && i > 0 && c[i - 1] == u'.') {
      // ".." would name the parent folder.
      c[i - 1] = u'_';
      c[i] = u'_';
    }
  }
  return r;
}

// Changes the zeros only while mitNull() is set; EntferneStrichNull turns them back whatever the
// setting.
QString ToStrings::DoStrichNull(const QString& s) {
  return qy::Hook<qy::SettingsAccess>::get().mitNull() ? CharReplace(s, u'0', qy::kSlashedZero) : s;
}

QString ToStrings::EntferneStrichNull(const QString& s) { return CharReplace(s, qy::kSlashedZero, u'0'); }

namespace {

// What a code-page-437 letter looks like when read as Windows-1252, and the
// letter it was.
char16_t dosLetter(char16_t c) {
  // Byte 0xE1 is "ß" in code page 437 but "á" in Windows-1252, hence the first case. Text that was
  // decoded correctly must not pass here: a real "á" would change too.
  switch (c) {
    case u'á': return u'ß';
    case u'û': return u'Y';
    case u'š': return u'Ü';
    case u'Ž': return u'Ä';
    case u'”': return u'ö';
    case u'„': return u'ä';
    case u'™': return u'Ö';
    default: return c;
  }
}

}  // namespace

QString ToStrings::Konv2MW(const QString& s) {
  return qy::mappedText(s, [](QChar c) { return QChar(dosLetter(c.unicode())); });
}

// Cuts spaces and control characters (codes up to 32) at both ends; a no-break space stays. The
// end is cut first, so a blank text stops with both bounds at 0 and gives an empty result.
QString ToStrings::trim(const QString& s) {
  qsizetype from = 0;
  qsizetype to = s.size();
  while (to > 0 && s[to - 1].unicode() <= 32) --to;
  while (from < to && s[from].unicode() <= 32) ++from;
  return (from == 0 && to == s.size()) ? s : s.mid(from, to - from);
}

// Unlike trim, keeps line breaks and other control characters at the end.
QString ToStrings::_TrimLastSpaces(const QString& S) {
  qsizetype to = S.size();
  while (to > 0 && (S[to - 1] == u' ' || S[to - 1] == u'\t')) --to;
  return to == S.size() ? S : S.left(to);
}

// Only ever lengthens: a text of Len or more characters comes back uncut.
QString ToStrings::PadCh(const QString& S, QChar Ch, std::uint8_t Len) {
  return S.size() < Len ? S + QString(Len - S.size(), Ch) : S;
}

QString ToStrings::LeftPadCh(const QString& S, QChar Ch, std::uint8_t Len) {
  return S.size() < Len ? QString(Len - S.size(), Ch) + S : S;
}

vqstring255 ToStrings::CharStr(QChar Ch, std::uint8_t Len) {
  vqstring255 r;
  r.len = Len;
  std::memset(r.s, static_cast<unsigned char>(qy::cp1252::encodeChar(Ch)), Len);
  return r;
}

// A tab or line break counts as content here, although trim would remove it.
bool ToStrings::Empty(const QString& s) {
  for (QChar c : s)
    if (c != u' ' && !c.isNull()) return false;
  return true;
}
