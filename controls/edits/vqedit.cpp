// The typed edit's values: numbers through the picture mask, texts with
// slashed zeros, the decimal-comma reading, date and time completion, its
// margins and enabled state; and the check box.

#include "controls/edits/vqedit.h"

#include <QLocale>
#include <cmath>

#include "controls/buttons/vqbitbtn.h"
#include "foundation/dates/vqdates.h"
#include "foundation/forms/winskal.h"
#include "foundation/settings_access.h"
#include "foundation/strings/stored_call.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/text/cp1252.h"
#include "platform/widgets/combo_box.h"

namespace qy {
namespace {

// A decimal number as the toolkit reads one: leading blanks and a sign
// allowed, "." the decimal point, nothing after the number.
bool readDecimal(const QString& text, double& value) {
  // Blanks are skipped by hand in front, and a blank at the end is refused, because the Qt
  // conversion would by itself tolerate surrounding white space. On false, value may already have
  // been set to 0 by the conversion, so callers go by the result.
  qsizetype start = 0;
  while (start < text.size() && text.at(start) == u' ') ++start;
  const QString rest = text.mid(start);
  if (rest.isEmpty() || rest.back().isSpace()) return false;
  bool ok = false;
  // The C locale keeps "." as the decimal point whatever the regional settings of the machine are.
  value = QLocale::c().toDouble(rest, &ok);
  return ok;
}

// A 32-bit integer as the toolkit reads one: leading blanks, a sign,
// hexadecimal after "$", "x" or "0x", nothing after the digits.
bool readInteger(const QString& text, std::int32_t& value) {
  // The sign is taken off before the prefix, so "-$10" is read as -16. On false, value is left
  // untouched.
  QString rest = text;
  while (rest.startsWith(u' ')) rest.remove(0, 1);
  bool negative = false;
  if (rest.startsWith(u'-') || rest.startsWith(u'+')) {
    negative = rest.startsWith(u'-');
    rest.remove(0, 1);
  }
  int base = 10;
  for (const QLatin1StringView prefix : {QLatin1StringView("$"), QLatin1StringView("0x"), QLatin1StringView("0X"),
                                         QLatin1StringView("x"), QLatin1StringView("X")})
    if (rest.startsWith(prefix)) {
      base = 16;
      rest.remove(0, prefix.size());
      // One prefix at most is taken off; without the break the loop would go on testing the
      // shortened text.
      break;
    }
  if (rest.isEmpty() || rest.back().isSpace()) return false;
  bool ok = false;
  const qint64 magnitude = rest.toLongLong(&ok, base);
  // toLongLong accepts a sign of its own, so a second one, as in "--5" or "$-5", has to be refused
  // here.
  if (!ok || rest.startsWith(u'+') || rest.startsWith(u'-')) return false;
  const qint64 signedValue = negative ? -magnitude : magnitude;
  // Hexadecimal may fill all 32 bits.
  if (base == 16 && !negative && magnitude <= 0xFFFFFFFFLL) {
    // Reinterprets the bit pattern: "$FFFFFFFF" has the magnitude 4294967295 and becomes -1. With
    // a minus sign the value goes through the range check below instead.
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    return true;
  }
  if (signedValue < INT32_MIN || signedValue > INT32_MAX) return false;
  value = static_cast<std::int32_t>(signedValue);
  return true;
}

// A value as a whole number to cut to a variable's width: a real of
// another kind's edit beyond 64 bits counts as 0.
std::int64_t wholeNumber(long double value) {
  // The limits lie just inside the 64-bit range, since converting a real beyond it to an integer
  // is undefined. A NaN fails both comparisons and gives 0 too. Decimals are cut off, not rounded.
  return value > -9.2e18L && value < 9.2e18L ? static_cast<std::int64_t>(value) : 0;
}

}  // namespace

// The character check comes first because the number conversion alone would accept an exponent:
// "1e5" gives 0 here.
double readDecimalComma(const QString& text) {
  for (const QChar c : text)
    if (c != u' ' && c != u',' && c != u'-' && c != u'.' && !c.isDigit()) return 0;
  QString s = text;
  qsizetype comma = s.indexOf(u',');
  if (comma >= 0 && comma == s.size() - 1) {
    s.chop(1);
    comma = -1;
  }
  double value = 0;
  if (comma < 0) return readDecimal(s, value) ? value : 0;
  // Points before the comma mark thousands.
  const QString before = s.left(comma).remove(u'.');
  const QString after = s.mid(comma + 1);
  double whole = 0, fraction = 0;
  if (!before.trimmed().isEmpty() && !readDecimal(before, whole)) return 0;
  if (!after.isEmpty() && !readDecimal(after, fraction)) return 0;
  // Dividing by ten to the number of decimals keeps their leading zeros: for "1,05" the part "05"
  // reads as 5, and 5 / 100 is 0.05.
  fraction /= std::pow(10.0, double(after.size()));
  // The sign is taken from the text because the number may have lost it: in "-0,5" whole compares
  // equal to 0, yet the result must be 0 - 0.5 = -0.5.
  return before.trimmed().startsWith(u'-') ? whole - fraction : whole + fraction;
}

}  // namespace qy

// OhneEditMargins still has its default here, so the margins are set; a flag set afterwards takes
// effect when updateEditMargins runs again, as on a font change.
TvqEdit::TvqEdit(TComponent* AOwner) : TEdit(AOwner) { updateEditMargins(); }

void TvqEdit::SetPictureMask(const QString& mask) {
  pictureMask_ = mask;
  pictureMask_.replace(u'9', u'#');
}

void TvqEdit::updateEditMargins() {
  if (OhneEditMargins) {
    SetMargins(0, 0);
    return;
  }
  // Without oWinskal the margin is a plain 4.
  const int margin = oWinskal ? oWinskal->Wert2ScreenX(4, nullptr, false, eFontFaktorNo, nullptr) : 4;
  SetMargins(margin, margin);
}

void TvqEdit::FontChanged() {
  TEdit::FontChanged();
  updateEditMargins();
}

void TvqEdit::SetEnabled(bool enabled) {
  if (btnauswahlbox && btnauswahlbox->Enabled() != enabled) btnauswahlbox->SetEnabled(enabled);
  TEdit::SetEnabled(enabled);
}

// ---- Values in

void TvqEdit::SetValue(const QByteArray& s) { SetValue(qy::cp1252::decode(s)); }

void TvqEdit::SetValue(const QString& s) {
  QString text = s;
  // Done before SetText, so the choice list below also receives the text with its slashed zeros.
  if (MitNull) text.replace(u'0', qy::kSlashedZero);
  SetText(text);
  if (Text().isEmpty() && !LeerErlaubt) {
    ClearAuswahl();
  } else if (auswahlbox) {
    // A list is only extended here, not started: AddAuswahl would make one on first use, hence the
    // test for an existing box.
    AddAuswahl(Text());
    if (auswahlbox) auswahlbox->SetText(Text());
  }
}

// Leaves the choice list alone and does not slash a "0"; GetValue(QChar&) likewise reads the raw
// text.
void TvqEdit::SetValue(QChar c) { SetText(c.isNull() ? QString() : QString(c)); }

void TvqEdit::SetValue(char c) { SetValue(qy::cp1252::decode(QByteArray(1, c)).at(0)); }

void TvqEdit::SetValue(std::uint8_t v) { setNumber(v); }
void TvqEdit::SetValue(std::uint16_t v) { setNumber(v); }
void TvqEdit::SetValue(std::int32_t v) { setNumber(v); }
void TvqEdit::SetValue(const Real48& v) { setNumber(v.value()); }
void TvqEdit::SetValue(long double v) { setNumber(v); }
void TvqEdit::SetValue(double v) { setNumber(v); }
void TvqEdit::SetValue(float v) { setNumber(v); }

// DataType alone chooses the branch, whichever overload was called. For dtString and dtChar the
// number is dropped and the text stays as it is.
void TvqEdit::setNumber(long double value) {
  switch (dataType_) {
    case dtInteger:
    case dtLongint:
    case dtWord:
    case dtByte: {
      // The default mask is stored, so it stays in force for later numbers, even after a change of
      // DataType.
      if (pictureMask_.isEmpty()) SetPictureMask(dataType_ == dtByte ? QStringLiteral("###") : QStringLiteral("########"));
      // A value beyond 32 bits (never passed by the program) counts as 0.
      std::int32_t n = value >= INT32_MIN && value <= INT32_MAX ? static_cast<std::int32_t>(value) : 0;
      if (dataType_ == dtWord) n = static_cast<std::uint16_t>(n);
      // Keeps the low bits: 300 becomes 300 - 256 = 44, and for dtWord above -1 becomes 65535.
      if (dataType_ == dtByte) n = static_cast<std::uint8_t>(n);
      SetText(oStrings->__LongIntForm(pictureMask_, n).trimmed());
      return;
    }
    case dtReal:
    case dtSingle:
    case dtDouble:
    case dtExtended: {
      // start_ is needed because the remembered value begins at 0: without it a first 0 would
      // count as unchanged and never be written.
      if (dataType_ == dtDouble && start_ && static_cast<double>(value) == altdouble_) return;
      if (dataType_ == dtExtended && start_ && value == altextended_) return;
      if (pictureMask_.isEmpty()) SetPictureMask(QStringLiteral("########.##"));
      const QString text = oStrings->__Form(pictureMask_, static_cast<double>(value)).trimmed().left(255);
      if (dataType_ == dtExtended) {
        if (text != Text()) SetText(text);
        // Remembered even when the text was left alone, because two different values can look the
        // same under the mask.
        altextended_ = value;
        start_ = true;
      } else {
        SetText(text);
        if (dataType_ == dtDouble) {
          altdouble_ = static_cast<double>(value);
          start_ = true;
        }
      }
      return;
    }
    case dtString:
    case dtChar: return;
  }
}

// ---- Values out

QString TvqEdit::textOut() const {
  const QString text = Text().left(255);
  return MitNull ? oStrings->EntferneStrichNull(text) : text;
}

std::uint16_t TvqEdit::GetValue(QByteArray& s) {
  s = qy::cp1252::encode(textOut());
  return 0;
}

std::uint16_t TvqEdit::GetValue(QString& s) {
  s = textOut();
  return 0;
}

std::uint16_t TvqEdit::GetValue(QChar& c) {
  const QString text = Text().left(255);
  qsizetype first = 0;
  while (first < text.size() && (text.at(first) == u' ' || text.at(first).isNull())) ++first;
  qsizetype last = text.size();
  while (last > first && text.at(last - 1) == u' ') --last;
  c = first < last ? text.at(first) : QChar();
  return 0;
}

std::uint16_t TvqEdit::GetValue(char& c) {
  QChar q;
  GetValue(q);
  c = q.isNull() ? '\0' : qy::cp1252::encode(QString(q)).at(0);
  return 0;
}

long double TvqEdit::numberByDataType() {
  const QString text = Text().left(255);
  switch (dataType_) {
    case dtInteger:
    case dtLongint:
    case dtWord:
    case dtByte: {
      std::int32_t n = 0;
      if (!qy::readInteger(text, n)) return 0;
      if (dataType_ == dtWord) return static_cast<std::uint16_t>(n);
      if (dataType_ == dtByte) return static_cast<std::uint8_t>(n);
      return n;
    }
    case dtReal:
    case dtSingle:
    case dtDouble:
    case dtExtended: {
      const double value = qy::readDecimalComma(text);
      // Remembering the value read protects the operator's typing: once a number has been written,
      // "1,5" read as 1.5 and put back as 1.5 is not reformatted by setNumber.
      if (dataType_ == dtDouble) altdouble_ = value;
      if (dataType_ == dtExtended) altextended_ = value;
      return value;
    }
    case dtChar: {
      QChar c;
      GetValue(c);
      return c.unicode();
    }
    case dtString: return 0;
  }
  return 0;
}

// Two steps decide the result in the integer overloads: DataType converts the text, then the
// variable's width cuts it. With dtDouble "3,7" gives 3; with dtInteger "300" gives 44 in this
// 8-bit variable.
std::uint16_t TvqEdit::GetValueX(std::uint8_t& v) {
  v = static_cast<std::uint8_t>(qy::wholeNumber(numberByDataType()));
  return 0;
}

std::uint16_t TvqEdit::GetValueX(std::uint16_t& v) {
  v = static_cast<std::uint16_t>(qy::wholeNumber(numberByDataType()));
  return 0;
}

std::uint16_t TvqEdit::GetValueX(std::int32_t& v) {
  v = static_cast<std::int32_t>(qy::wholeNumber(numberByDataType()));
  return 0;
}

std::uint16_t TvqEdit::GetValueX(Real48& v) {
  v.set(static_cast<double>(numberByDataType()));
  return 0;
}

std::uint16_t TvqEdit::GetValueX(long double& v) {
  v = numberByDataType();
  return 0;
}

std::uint16_t TvqEdit::GetValueX(double& v) {
  v = static_cast<double>(numberByDataType());
  return 0;
}

std::uint16_t TvqEdit::GetValueX(float& v) {
  v = static_cast<float>(numberByDataType());
  return 0;
}

// ---- Completion and events

void TvqEdit::KorrekturDatumEingabe() {
  QString text;
  // GetValue turns slashed zeros back into "0" before the completion sees them, and SetValue
  // slashes them again. Going through SetValue also adds the completed date to an existing choice
  // list.
  GetValue(text);
  SetValue(oDates->VervollstaendigeDatum(text, false));
}

void TvqEdit::KorrekturZeitEingabe() {
  QString text;
  GetValue(text);
  SetValue(oDates->VervollstaendigeUhrzeit(text));
}

// The handlers call virtual methods, so a derived field's eonenter and eonexit run. Handlers
// already assigned win, and a second call changes nothing.
void TvqEdit::InitEnterExit() {
  if (!OnEnter) OnEnter = [this](TObject* sender) { eonenter(sender); };
  if (!OnExit) OnExit = [this](TObject* sender) { eonexit(sender); };
}

// ---- TvqCheckBox

int TvqCheckBox::CurrentPPI() const {
  const int p = PixelsPerInch();
  // The scaled value s only picks the step: 96 at a factor of 1.25 gives 120 and so reports 144.
  // Up to 96 the unscaled p is returned.
  const int s = static_cast<int>(std::nearbyint(p * qy::Hook<qy::SettingsAccess>::get().getFontSkalFaktor()));
  if (s <= 96) return p;
  if (s < 120) return 96;
  return s <= 160 ? 144 : 192;
}
